// table_hexagon_part_command: what its files share and what it exports.  The
// part builder whose sizes come from host tables: it asks for the target
// object, a picked position, two item lists (each through a list request
// after a panel insert), a variant (a choice field) and a row (an option list
// whose options follow the variant).  Its apply reads the hexagon width, two
// profile amounts and an axis offset at the row, each from one of two
// tables that the variant picks, and runs table_hexagon_part_build with them
// while a change is pending.  Its command, machine and closures are in
// table_hexagon_part_command.cpp, its handlers in
// table_hexagon_part_handlers.cpp and its form in table_hexagon_part_form.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix3/commands/direct_entry_family.h"

namespace trevix3::table_hexagon_part {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 16 are its
// variables, 17 to 31 its local functions.  The cells of the family's roles
// carry its words; the command also calls the parameter table its prompt
// table, the choice lists its choice entries, the choice sources its entry
// specs, the start its reset, the field writer its load values, the choice
// store its store entry and the alternative finisher its release of the
// items.
enum Cell : int {
  current_value = 1,
  step_result,
  items,
  operation_begun,
  record_operation,
  parameter_objects,  // each item list's host object, under its parameter
  parameter_table,
  closing_value,
  target,
  choice_lists,
  choice_sources,
  pending_pick,
  position,
  second_items,
  variant,
  row,
  init_values_cell,  // the reset
  fill_fields_cell,  // the load values
  store_items_cell,
  store_second_items_cell,
  set_target_cell,
  set_position_cell,
  set_items_cell,
  set_second_items_cell,
  set_variant_cell,
  set_row_cell,
  apply_cell,
  store_choice_cell,  // the store entry
  action_cell,
  clear_selection_cell,  // the release of the items
  idle_cell,
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 5302;
inline constexpr int form_symbol = 5968;   // table_hexagon_part_form
inline constexpr int build_symbol = 5969;  // table_hexagon_part_build

// The seven parameters, in the order of the prompt table; columns as in
// kit::family::Parameter.  The entry is the parameter's spec (the prompt
// table's entry and the field entry's second element).  The target, the
// position, the item list, the variant (the choice parameter, whose token is
// the choice keyword) and the closing are the module's shared parameters;
// the row converts to an option list where the variant converts to a choice.
// clang-format off
using kit::family::Parameter;
using kit::family::StartLock;
namespace de = direct_entry;
//                                            key                      token                    variable       field type                choice plain record start             entry setter state form  choices choice type
inline constexpr Parameter target_param       {de::target_object_param, de::target_object_token, target,        5365, 0,                  false, 0,    0,     StartLock::none,  5310, 0,     0,    5358};
inline constexpr Parameter position_param     {mk::part_position_param, mk::part_position_token, position,      5366, mk::field_alt_type, false, 0,    0,     StartLock::none,  5311, 0,     0,    5359};
inline constexpr Parameter items_param        {2511,                    2526,                    items,         5367, 0,                  false, 0,    0,     StartLock::none,  5312, 0,     0,    5360};
inline constexpr Parameter second_items_param {5306,                    5307,                    second_items,  5368, 0,                  false, 0,    0,     StartLock::none,  5313, 0,     0,    5361};
inline constexpr Parameter variant_param      {2497,                    k::choice_keyword,       variant,       5369, 0,                  true,  0,    0,     StartLock::none,  5314, 0,     0,    5362};
inline constexpr Parameter row_param          {5308,                    5309,                    row,           5370, 0,                  true,  0,    0,     StartLock::none,  5315, 0,     0,    5363, 0,      mk::option_list_field_type};
inline constexpr Parameter closing_param      {mk::closing_param,       mk::closing_token,       closing_value, 5371, 0,                  false, 0,    0,     StartLock::none,  5316, 0,     0,    5364};
inline constexpr Parameter parameters[] = {target_param, position_param, items_param, second_items_param,
                                           variant_param, row_param, closing_param};
// clang-format on

// The option records of the variant and the row.
inline constexpr int variant_text = 5372;
inline constexpr int variant_value = 5373;
inline constexpr int variant_alt_value = 5374;
inline constexpr int variant_option = 5375;
inline constexpr int row_text = 5376;
inline constexpr int row_choice = 5377;

namespace key {
enum : int {
  close = 5420,
  open = 5422,
  show_all = 5357,
  tag_first = 5463,
  tag_second = 5465,
  step_1 = 5320,
  step_2 = 5321,
  step_3 = 5331,
  step_4 = 5322,
  step_5 = 5332,
  step_6 = 5334,
  step_7 = 5323,
  step_8 = 5335,
  step_9 = 5337,
  step_10 = 5324,
  step_11 = 5340,
  step_12 = 5342,
  step_13 = 5326,
  step_14 = 5346,
  step_15 = 5348,
  step_16 = 5327,
  step_17 = 5351,
  step_18 = 5353,
  step_19 = 5329,
  step_20 = 5354,
  step_21 = 5356,
  step_22 = 5330,
  // signalled without a handler
  extra_1 = 5325,  // the item list's request answered
  extra_2 = 5328,  // its store gave the alternative result
  extra_3 = 5333,  // the second item list's request answered
  extra_4 = 5336,  // its store gave the alternative result
};
}  // namespace key

inline constexpr int handler_count = 27;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // table_hexagon_part_handlers.cpp
void form_function();                                                       // table_hexagon_part_form.cpp
extern const kit::CommandDefinition definition;                             // table_hexagon_part_command.cpp

}  // namespace trevix3::table_hexagon_part
