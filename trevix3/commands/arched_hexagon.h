// arched_hexagon_command: what its files share and what it exports.  The
// table-sized command on a placement and a reference or an item list: it
// asks for the window flag, the target object, the placement, the reference
// or the item list, a choice that picks its mode's table and the table row
// (an answer), and builds with arched_hexagon_build while a change is
// pending.  Its command, machine and closures are in
// arched_hexagon_command.cpp, its handlers in arched_hexagon_handlers.cpp
// and its form in arched_hexagon_form.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix3/commands/table_sized_family.h"

namespace trevix3::arched_hexagon {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 18 are its
// variables, 19 to 33 its local functions; those of the family's roles by
// the role's word.
enum Cell : int {
  current_value = 1,  // the step value
  step_result,        // the last step's result
  item_list_value,
  reference_value,  // the selection's alternative: its reference
  placement_value,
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
  mark_changed_cell,
  apply_cell,
  show_window_cell,  // the aux window
  action_cell,
  clear_selection_cell,  // release items: the finisher without action
  idle_cell,
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 3650;
inline constexpr int form_symbol = 5960;  // arched_hexagon_form
inline constexpr int mode_helper_symbol = 3798;
inline constexpr int mode_action = 3646;

using namespace table_sized;

// The eight parameters, in the order of the parameter table; columns as in
// kit::family::Parameter (field: the first the field writer writes; plain:
// the second; state: an alternative's option field).  Only the window flag's
// key and token are the command's own.
// clang-format off
//                                      key                                token                              variable             field type                choice plain record start            entry setter                  state form  choices
inline constexpr Parameter window      {3665,                              3677,                              window_value,        3724, 0,                  false, 3725, 0,     StartLock::none, 3666, aux_flag_changed_cell,  0,    3757};
inline constexpr Parameter target      {direct_entry::target_object_param, direct_entry::target_object_token, target_object_value, 3726, 0,                  false, 3727, 0,     StartLock::none, 3667, 0,                      0,    3762};
inline constexpr Parameter placement   {placement_param,                   placement_token,                   placement_value,     3728, mk::field_alt_type, false, 3729, 0,     StartLock::none, 3668, mark_pick_changed_cell, 0,    3767};
inline constexpr Parameter reference   {reference_param,                   reference_token,                   reference_value,     3730, 0,                  false, 3731, 0,     StartLock::none, 3669, 0,                      3682, 3769};
inline constexpr Parameter items       {item_list_param,                   item_list_token,                   item_list_value,     3732, 0,                  false, 3733, 0,     StartLock::none, 3670, 0,                      3681, 3771};
inline constexpr Parameter table_choice{choice_param,                      k::choice_keyword,                 choice_value,        3734, 0,                  true,  3651, 0,     StartLock::none, 3671, choice_changed_cell,    0,    3775, 3711};
inline constexpr Parameter table_row   {table_row_param,                   table_row_token,                   table_row_value,     3735, 0,                  false, 3736, 0,     StartLock::none, 3673, mark_changed_cell,      0,    3777};
inline constexpr Parameter closing     {mk::closing_param,                 mk::closing_token,                 closing_value,       3737, 0,                  false, 3738, 0,     StartLock::none, 3674, 0,                      0,    3779};
inline constexpr Parameter parameters[] = {window, target, placement, reference, items, table_choice, table_row, closing};
// clang-format on

namespace key {
enum : int {
  close = 3782,
  open = 3784,
  show_all = 3719,
  tag_first = 3834,
  tag_second = 3836,
  step_1 = 3675,
  step_2 = 3676,
  step_3 = 3689,
  step_4 = 3678,
  step_5 = 3690,
  step_6 = 3691,
  step_7 = 3693,
  step_8 = 3679,
  step_9 = 3694,
  step_10 = 3696,
  step_11 = 3680,
  step_12 = 3697,
  step_13 = 3699,
  step_14 = 3683,
  step_15 = 3702,
  step_16 = 3704,
  step_17 = 3684,
  step_18 = 3707,
  step_19 = 3709,
  step_20 = 3685,
  step_21 = 3713,
  step_22 = 3715,
  step_23 = 3687,
  step_24 = 3716,
  step_25 = 3718,
  step_26 = 3688,
  reference_made = 3701,
  items_made = 3706,
  items_retry = 3710,
};
}  // namespace key

inline constexpr int handler_count = 31;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // arched_hexagon_handlers.cpp
void form_function();                                                       // arched_hexagon_form.cpp
extern const kit::CommandDefinition definition;                             // arched_hexagon_command.cpp
void mode_helper();                                                         // arched_hexagon_command.cpp

}  // namespace trevix3::arched_hexagon
