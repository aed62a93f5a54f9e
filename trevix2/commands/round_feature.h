// round_feature_command: its cells, closures and step machine.  The main
// function and the step machine are in round_feature_command.cpp, the
// closure kit in round_feature_closures.cpp.
#pragma once

#include "kit/command.h"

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

}  // namespace trevix2::round_feature
