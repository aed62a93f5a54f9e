// four_variant_round_command: what its files share and what it exports.  The
// table-sized command with two choices: it asks for the window flag, the
// target object, the placement, the reference or the item list, two choices
// that together pick one of four modes and the table row (an answer), and
// draws two concentric circles with four_variant_round_build while a change
// is pending.  Its command, machine and closures are in
// four_variant_round_command.cpp, its handlers in
// four_variant_round_handlers.cpp and its form in four_variant_round_form.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix3/commands/table_sized_family.h"

namespace trevix3::four_variant_round {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 19 are its
// variables, 20 to 35 its local functions; those of the family's roles by
// the role's word.
enum Cell : int {
  current_value = 1,  // the step value
  step_result,        // the last step's result
  item_list_value,
  reference_value,  // the selection's alternative: its reference
  placement_value,
  second_choice_value,
  operation_begun,    // whether the operation ran
  record_operation,   // whether the operation is recorded
  parameter_objects,  // the item list's host object under its parameter
  parameter_table,
  closing_value,
  active_alternatives,
  target_object_value,
  kept_alternative_values,
  choice_lists,  // the choice table
  window_value,  // the window flag (aux flag)
  table_row_value,
  pending_pick,  // the pending store's key
  choice_value,
  init_values_cell,  // the reset
  fill_fields_cell,  // the field writer (write fields)
  store_selection_cell,
  store_items_cell,
  aux_flag_changed_cell,
  mark_pick_changed_cell,
  use_selection_cell,
  use_items_cell,
  choice_changed_cell,
  second_choice_changed_cell,
  mark_changed_cell,
  apply_cell,
  show_window_cell,  // the aux window
  action_cell,
  clear_selection_cell,  // release items: the finisher without action
  idle_cell,
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 3986;
inline constexpr int form_symbol = 5962;  // four_variant_round_form
inline constexpr int mode_helper_symbol = 4160;
inline constexpr int mode_action = 3983;

using namespace table_sized;

// The nine parameters, in the order of the parameter table; columns as in
// kit::family::Parameter (field: the first the field writer writes; plain:
// the second; state: an alternative's option field).  The two choices
// (first_variant, second_variant) together pick one of the four modes; the
// window flag's and the second choice's keys and tokens are the command's
// own.
// clang-format off
//                                        key                                token                              variable             field type                choice plain record start            entry setter                      state form  choices
inline constexpr Parameter window        {4015,                              4027,                              window_value,        4079, 0,                  false, 4080, 0,     StartLock::none, 4016, aux_flag_changed_cell,      0,    4115};
inline constexpr Parameter target        {direct_entry::target_object_param, direct_entry::target_object_token, target_object_value, 4081, 0,                  false, 4082, 0,     StartLock::none, 4017, 0,                          0,    4120};
inline constexpr Parameter placement     {placement_param,                   placement_token,                   placement_value,     4083, mk::field_alt_type, false, 4084, 0,     StartLock::none, 4018, mark_pick_changed_cell,     0,    4125};
inline constexpr Parameter reference     {reference_param,                   reference_token,                   reference_value,     4085, 0,                  false, 4086, 0,     StartLock::none, 4019, 0,                          4032, 4127};
inline constexpr Parameter items         {item_list_param,                   item_list_token,                   item_list_value,     4087, 0,                  false, 4088, 0,     StartLock::none, 4020, 0,                          4031, 4129};
inline constexpr Parameter first_variant {choice_param,                      k::choice_keyword,                 choice_value,        4089, 0,                  true,  3987, 0,     StartLock::none, 4021, choice_changed_cell,        0,    4133, 4061};
inline constexpr Parameter second_variant{57,                                85,                                second_choice_value, 4090, 0,                  true,  3988, 0,     StartLock::none, 4022, second_choice_changed_cell, 0,    4135, 4066};
inline constexpr Parameter table_row     {table_row_param,                   table_row_token,                   table_row_value,     4091, 0,                  false, 4092, 0,     StartLock::none, 4023, mark_changed_cell,          0,    4137};
inline constexpr Parameter closing       {mk::closing_param,                 mk::closing_token,                 closing_value,       4093, 0,                  false, 4094, 0,     StartLock::none, 4024, 0,                          0,    4139};
inline constexpr Parameter parameters[] = {window, target, placement, reference, items, first_variant, second_variant, table_row, closing};
// clang-format on

namespace key {
enum : int {
  close = 4142,
  open = 4144,
  show_all = 4074,
  tag_first = 4203,
  tag_second = 4205,
  step_1 = 4025,
  step_2 = 4026,
  step_3 = 4039,
  step_4 = 4028,
  step_5 = 4040,
  step_6 = 4041,
  step_7 = 4043,
  step_8 = 4029,
  step_9 = 4044,
  step_10 = 4046,
  step_11 = 4030,
  step_12 = 4047,
  step_13 = 4049,
  step_14 = 4033,
  step_15 = 4052,
  step_16 = 4054,
  step_17 = 4034,
  step_18 = 4057,
  step_19 = 4059,
  step_20 = 4035,
  step_21 = 4063,
  step_22 = 4065,
  step_23 = 4036,
  step_24 = 4068,
  step_25 = 4070,
  step_26 = 4037,
  step_27 = 4071,
  step_28 = 4073,
  step_29 = 4038,
  reference_made = 4051,
  items_made = 4056,
  items_retry = 4060,
};
}  // namespace key

inline constexpr int handler_count = 34;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // four_variant_round_handlers.cpp
void form_function();                                                       // four_variant_round_form.cpp
extern const kit::CommandDefinition definition;                             // four_variant_round_command.cpp
void mode_helper();                                                         // four_variant_round_command.cpp

}  // namespace trevix3::four_variant_round
