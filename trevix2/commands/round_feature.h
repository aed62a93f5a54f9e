// round_feature_command: its cells, closures and step machine.  The main
// function and the step machine are in round_feature_command.cpp, the
// closure kit in round_feature_closures.cpp; what the four feature commands
// share is in feature_family.h and command_family.h.
#pragma once

#include "trevix2/commands/feature_family.h"

namespace trevix2::round_feature {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 24 are its
// variables, 25 to 47 its closures.
enum Cell : int {
  current_value = 1,
  step_result,
  selection_value,
  marked_value,
  object_value,
  position_value,
  raw_entries,
  operation_begun,
  record_operation,
  parameter_objects,
  extra_circle_value,
  amount_value,
  size_value,
  type_value,
  parameter_table,
  closing_value,
  unmarked_keys,
  kept_values,
  choice_lists,
  choice_sources,
  window_value,
  pending_pick,
  end_profile_value,
  angle_value,
  init_values_cell,        // round_feature_init_values
  fill_fields_cell,        // round_feature_fill_fields
  pick_object_cell,        // round_feature_pick_object
  pick_marked_cell,        // round_feature_pick_marked
  pick_selection_cell,     // round_feature_pick_selection
  keep_window_cell,        // round_feature_keep_window
  touch_object_cell,       // round_feature_touch_object
  touch_position_cell,     // round_feature_touch_position
  use_marked_cell,         // round_feature_use_marked
  use_selection_cell,      // round_feature_use_selection
  switch_angle_cell,       // round_feature_switch_angle
  keep_size_cell,          // round_feature_keep_size
  keep_type_cell,          // round_feature_keep_type
  touch_amount_cell,       // round_feature_touch_amount
  touch_end_profile_cell,  // round_feature_touch_end_profile
  keep_extra_circle_cell,  // round_feature_keep_extra_circle
  run_build_cell,          // round_feature_run_build
  show_window_cell,        // round_feature_show_window
  store_choice_cell,       // round_feature_store_choice
  entry_property_cell,     // round_feature_entry_property
  action_cell,             // round_feature_action
  clear_selection_cell,    // round_feature_clear_selection
  idle_cell,               // round_feature_idle
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 107;

// The twelve parameters: property-list keys of the command's tables, in the
// order of parameter_table.
inline constexpr int window_param = 146;
inline constexpr int object_param = 148;
inline constexpr int position_param = 150;
inline constexpr int marked_param = 152;
inline constexpr int selection_param = 154;
inline constexpr int angle_param = 115;
inline constexpr int size_param = 128;
inline constexpr int type_param = 132;
inline constexpr int amount_param = 159;
inline constexpr int end_profile_param = 161;
inline constexpr int extra_circle_param = 163;
inline constexpr int closing_param = 165;

// The state fields of the three parameters that can be switched off.
inline constexpr int marked_state_field = 186;
inline constexpr int selection_state_field = 183;
inline constexpr int amount_state_field = 200;

// The closure kit: each is a closure body over the command's cells.
void round_feature_init_values(LAOBJ** cells);
void round_feature_fill_fields(LAOBJ** cells);
void round_feature_pick_object(LAOBJ** cells);
void round_feature_pick_marked(LAOBJ** cells);
void round_feature_pick_selection(LAOBJ** cells);
void round_feature_keep_window(LAOBJ** cells);
void round_feature_touch_object(LAOBJ** cells);
void round_feature_touch_position(LAOBJ** cells);
void round_feature_use_marked(LAOBJ** cells);
void round_feature_use_selection(LAOBJ** cells);
void round_feature_switch_angle(LAOBJ** cells);
void round_feature_keep_size(LAOBJ** cells);
void round_feature_keep_type(LAOBJ** cells);
void round_feature_touch_amount(LAOBJ** cells);
void round_feature_touch_end_profile(LAOBJ** cells);
void round_feature_keep_extra_circle(LAOBJ** cells);
void round_feature_run_build(LAOBJ** cells);
void round_feature_show_window(LAOBJ** cells);
void round_feature_store_choice(LAOBJ** cells);
void round_feature_entry_property(LAOBJ** cells);
void round_feature_action(LAOBJ** cells);
void round_feature_clear_selection(LAOBJ** cells);
void round_feature_idle(LAOBJ** cells);
// Made by the step machine for each object request.
void round_feature_selection_callback(LAOBJ** cells);

void round_feature_step_machine(LAOBJ** cells);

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
        .choice_sources    = choice_sources,
        .store_choice      = store_choice_cell,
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
    .object_request_unit    = 220,
    .marked_request_unit    = 235,
    .selection_request_unit = 242,
    .selection_callback     = round_feature_selection_callback,
    .last_window            = 106,  // round_feature_last_window
    .aux_window             = 343,
    .choice_store_rereads_input = true,
};
// clang-format on

}  // namespace trevix2::round_feature
