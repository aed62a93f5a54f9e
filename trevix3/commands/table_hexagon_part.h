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
// variables, 17 to 31 its local functions.
enum Cell : int {
  last_result = 1,
  step_value,
  items,
  action_ran,
  use_operation,
  parameter_objects,
  prompt_table,
  closing_value,
  target,
  choice_entries,
  entry_specs,
  pending_param,
  position,
  second_items,
  variant,
  row,
  reset_cell,
  load_values_cell,
  store_items_cell,
  store_second_items_cell,
  set_target_cell,
  set_position_cell,
  set_items_cell,
  set_second_items_cell,
  set_variant_cell,
  set_row_cell,
  apply_cell,
  store_entry_cell,
  action_cell,
  release_items_cell,
  idle_cell,
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 5302;
inline constexpr int form_symbol = 5968;   // table_hexagon_part_form
inline constexpr int build_symbol = 5969;  // table_hexagon_part_build

// Its parameters and their select tokens; the target, the item list, the
// variant (choice_param) and the closing are the module's shared ones.
inline constexpr int target_param = direct_entry::target_object_param;
inline constexpr int position_param = mk::part_position_param;
inline constexpr int items_param = 2511;  // item_list_param
inline constexpr int second_items_param = 5306;
inline constexpr int variant_param = 2497;  // choice_param
inline constexpr int row_param = 5308;
inline constexpr int closing_param = mk::closing_param;
inline constexpr int target_token = direct_entry::target_object_token;
inline constexpr int position_token = mk::part_position_token;
inline constexpr int items_token = 2526;  // item_list_token
inline constexpr int second_items_token = 5307;
inline constexpr int variant_token = k::choice_keyword;
inline constexpr int row_token = 5309;

// The parameters' form entries and panel fields.
namespace form_entry {
inline constexpr int target = 5358;
inline constexpr int position = 5359;
inline constexpr int items = 5360;
inline constexpr int second_items = 5361;
inline constexpr int variant = 5362;
inline constexpr int row = 5363;
inline constexpr int closing = 5364;
}  // namespace form_entry
namespace field {
inline constexpr int target = 5365;
inline constexpr int position = 5366;
inline constexpr int items = 5367;
inline constexpr int second_items = 5368;
inline constexpr int variant = 5369;
inline constexpr int row = 5370;
inline constexpr int closing = 5371;
}  // namespace field
// Their specs: the prompt table's entries and the field entries' second
// elements.
namespace spec {
inline constexpr int target = 5310;
inline constexpr int position = 5311;
inline constexpr int items = 5312;
inline constexpr int second_items = 5313;
inline constexpr int variant = 5314;
inline constexpr int row = 5315;
inline constexpr int closing = 5316;
}  // namespace spec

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
