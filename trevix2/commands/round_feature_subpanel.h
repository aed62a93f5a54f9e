// round_feature_subpanel_command: its cells, closures and step machine, and
// the constants its machine and its closure kit share.  The main function
// and the step machine are in round_feature_subpanel_command.cpp, the closure
// kit in round_feature_subpanel_closures.cpp; what the four feature commands
// share is in feature_family.h and command_family.h.
#pragma once

#include "trevix2/commands/feature_family.h"

namespace trevix2::round_feature_subpanel {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 25 are its
// variables, 26 to 52 its closures.
enum Cell : int {
  current_value = 1,
  step_result,
  selection_value,
  marked_value,
  object_value,
  position_value,
  second_profile_value,
  second_size_value,
  raw_entries,
  main_size_value,
  forwarded_value,
  locked_keys,
  operation_begun,
  record_operation,
  parameter_objects,
  amount_value,
  type_value,
  parameter_table,
  closing_value,
  unmarked_keys,
  kept_values,
  choice_lists,
  window_value,
  pending_pick,
  end_profile_value,
  init_values_cell,           // round_feature_subpanel_init_values
  fill_fields_cell,           // round_feature_subpanel_fill_fields
  set_locked_cell,            // round_feature_subpanel_set_locked
  may_change_cell,            // round_feature_subpanel_may_change
  filter_input_cell,          // round_feature_subpanel_filter_input
  apply_forwarded_cell,       // round_feature_subpanel_apply_forwarded
  pick_object_cell,           // round_feature_subpanel_pick_object
  pick_marked_cell,           // round_feature_subpanel_pick_marked
  pick_selection_cell,        // round_feature_subpanel_pick_selection
  keep_window_cell,           // round_feature_subpanel_keep_window
  touch_object_cell,          // round_feature_subpanel_touch_object
  touch_position_cell,        // round_feature_subpanel_touch_position
  use_marked_cell,            // round_feature_subpanel_use_marked
  use_selection_cell,         // round_feature_subpanel_use_selection
  switch_type_cell,           // round_feature_subpanel_switch_type
  touch_main_size_cell,       // round_feature_subpanel_touch_main_size
  touch_amount_cell,          // round_feature_subpanel_touch_amount
  touch_end_profile_cell,     // round_feature_subpanel_touch_end_profile
  touch_second_size_cell,     // round_feature_subpanel_touch_second_size
  touch_second_profile_cell,  // round_feature_subpanel_touch_second_profile
  run_build_cell,             // round_feature_subpanel_run_build
  show_window_cell,           // round_feature_subpanel_show_window
  entry_property_cell,        // round_feature_subpanel_entry_property
  action_cell,                // round_feature_subpanel_action
  clear_selection_cell,       // round_feature_subpanel_clear_selection
  idle_cell,                  // round_feature_subpanel_idle
  forward_value_cell,         // round_feature_subpanel_forward_value
  cell_count = forward_value_cell,
};

inline constexpr int command_symbol = 791;

// The twelve parameters: property-list keys of the command's tables, in the
// order of parameter_table.
inline constexpr int window_param = 801;
inline constexpr int object_param = 148;
inline constexpr int position_param = 150;
inline constexpr int marked_param = 152;
inline constexpr int selection_param = 154;
inline constexpr int type_param = 132;
inline constexpr int main_size_param = 808;
inline constexpr int amount_param = 159;
inline constexpr int end_profile_param = 161;
inline constexpr int second_size_param = 812;
inline constexpr int second_profile_param = 340;  // round_feature_second_profile_amount, a key here
inline constexpr int closing_param = 165;

// The state fields of the parameters that can be switched off.
inline constexpr int selection_state_field = 822;
inline constexpr int marked_state_field = 823;
inline constexpr int amount_state_field = 829;

// The value both second sizes take unless the type is 2, when the host
// accepts it (round_feature_subpanel_second_default).
inline constexpr int second_default = 888;
// The type for which the build draws the second circle.
inline constexpr int second_circle_type = 2;

// The closure kit: each is a closure body over the command's cells.
void round_feature_subpanel_init_values(LAOBJ** cells);
void round_feature_subpanel_fill_fields(LAOBJ** cells);
void round_feature_subpanel_set_locked(LAOBJ** cells);
void round_feature_subpanel_may_change(LAOBJ** cells);
void round_feature_subpanel_filter_input(LAOBJ** cells);
void round_feature_subpanel_apply_forwarded(LAOBJ** cells);
void round_feature_subpanel_pick_object(LAOBJ** cells);
void round_feature_subpanel_pick_marked(LAOBJ** cells);
void round_feature_subpanel_pick_selection(LAOBJ** cells);
void round_feature_subpanel_keep_window(LAOBJ** cells);
void round_feature_subpanel_touch_object(LAOBJ** cells);
void round_feature_subpanel_touch_position(LAOBJ** cells);
void round_feature_subpanel_use_marked(LAOBJ** cells);
void round_feature_subpanel_use_selection(LAOBJ** cells);
void round_feature_subpanel_switch_type(LAOBJ** cells);
void round_feature_subpanel_touch_main_size(LAOBJ** cells);
void round_feature_subpanel_touch_amount(LAOBJ** cells);
void round_feature_subpanel_touch_end_profile(LAOBJ** cells);
void round_feature_subpanel_touch_second_size(LAOBJ** cells);
void round_feature_subpanel_touch_second_profile(LAOBJ** cells);
void round_feature_subpanel_run_build(LAOBJ** cells);
void round_feature_subpanel_show_window(LAOBJ** cells);
void round_feature_subpanel_entry_property(LAOBJ** cells);
void round_feature_subpanel_action(LAOBJ** cells);
void round_feature_subpanel_clear_selection(LAOBJ** cells);
void round_feature_subpanel_idle(LAOBJ** cells);
void round_feature_subpanel_forward_value(LAOBJ** cells);
// Made by the step machine for each object request.
void round_feature_subpanel_selection_callback(LAOBJ** cells);

void round_feature_subpanel_step_machine(LAOBJ** cells);

// The command as a member of the command family.
// clang-format off
inline constexpr family::Member command{
    .cell_count = cell_count,
    .cells = {
        .current_value     = current_value,
        .step_result       = step_result,
        .selection_value   = selection_value,
        .marked_value      = marked_value,
        .object_value      = object_value,
        .raw_entries       = raw_entries,
        .operation_begun   = operation_begun,
        .record_operation  = record_operation,
        .parameter_objects = parameter_objects,
        .amount_value      = amount_value,
        .end_profile_value = end_profile_value,
        .window_value      = window_value,
        .parameter_table   = parameter_table,
        .unmarked_keys     = unmarked_keys,
        .kept_values       = kept_values,
        .choice_lists      = choice_lists,
        .pending_pick      = pending_pick,
        .init_values       = init_values_cell,
        .fill_fields       = fill_fields_cell,
        .pick_object       = pick_object_cell,
        .pick_marked       = pick_marked_cell,
        .pick_selection    = pick_selection_cell,
        .touch_object      = touch_object_cell,
        .use_marked        = use_marked_cell,
        .use_selection     = use_selection_cell,
        .touch_amount      = touch_amount_cell,
        .touch_end_profile = touch_end_profile_cell,
        .run_build         = run_build_cell,
        .show_window       = show_window_cell,
        .entry_property    = entry_property_cell,
        .action            = action_cell,
        .clear_selection   = clear_selection_cell,
        .locked_keys       = locked_keys,
        .forwarded_value   = forwarded_value,
        .set_locked        = set_locked_cell,
        .filter_input      = filter_input_cell,
        .apply_forwarded   = apply_forwarded_cell,
        .forward_value     = forward_value_cell,
    },
    .command_symbol         = command_symbol,
    .object_param           = object_param,
    .marked_param           = marked_param,
    .selection_param        = selection_param,
    .amount_param           = amount_param,
    .end_profile_param      = end_profile_param,
    .marked_state_field     = marked_state_field,
    .selection_state_field  = selection_state_field,
    .amount_state_field     = amount_state_field,
    .object_request_unit    = 841,
    .marked_request_unit    = 849,
    .selection_request_unit = 854,
    .selection_callback     = round_feature_subpanel_selection_callback,
    .last_window            = 790,  // round_feature_subpanel_last_window
    .aux_window             = 927,
    .choice_store_gives_nil = true,
};
// clang-format on

}  // namespace trevix2::round_feature_subpanel
