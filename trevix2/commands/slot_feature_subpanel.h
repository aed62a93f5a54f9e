// slot_feature_subpanel_command: its cells, closures and step machine, and
// the constants its machine and its closure kit share.  The main function
// and the step machine are in slot_feature_subpanel_command.cpp, the closure
// kit in slot_feature_subpanel_closures.cpp; what the four feature commands
// share is in feature_family.h and command_family.h.
#pragma once

#include "trevix2/commands/feature_family.h"

namespace trevix2::slot_feature_subpanel {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 26 are its
// variables, 27 to 54 its closures.
// clang-format off
enum Cell : int {
  current_value = 1,     // what the machine last put into state_current_input
  step_result,           // the announcement value; after a pick, the pick's result
  selection_value,       // selection_param
  reference_value,       // parameter 152
  object_value,          // parameter 148
  end_amount_value,      // parameter 340
  second_width_value,    // parameter 812
  raw_entries,           // per converted parameter (266 raw 267 second)
  width_value,           // parameter 808
  forwarded_value,       // what forward_callback_value answered for the last filtered input
  disabled_keys,         // parameters that may not be set
  operation_begun,       // T once the action got past begin_operation
  record_operation,      // the action records the operation when non-NIL
  parameter_objects,     // the selection's host object under selection_param
  amount_value,          // parameter 159
  slot_type_value,       // parameter 132
  parameter_table,       // parameter -> its entry field
  closing_value,         // closing_param
  active_keys,           // the parameters of the exclusive pairs that are in use
  first_point_value,     // parameter 1333
  second_point_value,    // parameter 1335
  saved_values,          // the last value of 152, selection_param and 159
  choice_lists,          // (132 choices): the slot type's choice description
  aux_flag_value,        // parameter 1907, the auxiliary window flag
  pending_pick,          // the parameter whose option request is open
  flag_value,            // parameter 161
  start_cell,            // slot_feature_subpanel_start
  load_fields_cell,      // slot_feature_subpanel_load_fields
  set_enabled_cell,      // slot_feature_subpanel_set_enabled
  check_enabled_cell,    // slot_feature_subpanel_check_enabled
  filter_input_cell,     // slot_feature_subpanel_filter_input
  apply_forwarded_cell,  // slot_feature_subpanel_apply_forwarded
  select_object_cell,    // slot_feature_subpanel_select_object
  select_reference_cell, // slot_feature_subpanel_select_reference
  select_selection_cell, // slot_feature_subpanel_select_selection
  store_aux_flag_cell,   // slot_feature_subpanel_store_aux_flag
  set_object_cell,       // slot_feature_subpanel_set_object
  set_first_point_cell,  // slot_feature_subpanel_set_first_point
  set_second_point_cell, // slot_feature_subpanel_set_second_point
  set_reference_cell,    // slot_feature_subpanel_set_reference
  set_selection_cell,    // slot_feature_subpanel_set_selection
  set_slot_type_cell,    // slot_feature_subpanel_set_slot_type
  set_width_cell,        // slot_feature_subpanel_set_width
  set_amount_cell,       // slot_feature_subpanel_set_amount
  set_flag_cell,         // slot_feature_subpanel_set_flag
  set_second_width_cell, // slot_feature_subpanel_set_second_width
  set_end_amount_cell,   // slot_feature_subpanel_set_end_amount
  apply_cell,            // slot_feature_subpanel_apply
  show_aux_window_cell,  // slot_feature_subpanel_show_aux_window
  get_entry_value_cell,  // slot_feature_subpanel_get_entry_value
  action_cell,           // slot_feature_subpanel_action
  alt_finish_cell,       // slot_feature_subpanel_alt_finish
  idle_cell,             // slot_feature_subpanel_idle
  forward_value_cell,    // slot_feature_subpanel_forward_value
  cell_count = forward_value_cell,
};
// clang-format on

inline constexpr int command_symbol = 1897;

// The thirteen parameters: property-list keys of the command's tables, in the
// order of parameter_table.
inline constexpr int aux_flag_param = 1907;
inline constexpr int object_param = 148;
inline constexpr int first_point_param = 1333;
inline constexpr int second_point_param = 1335;
inline constexpr int reference_param = 152;
inline constexpr int selection_param = 154;
inline constexpr int slot_type_param = 132;
inline constexpr int width_param = 808;
inline constexpr int amount_param = 159;
inline constexpr int flag_param = 161;
inline constexpr int second_width_param = 812;
inline constexpr int end_amount_param = 340;
inline constexpr int closing_param = 165;

// The option fields of the exclusive pairs: field_state_unmarked while the
// parameter is in use, field_state_marked while it is switched off.
inline constexpr int selection_option_field = 1928;
inline constexpr int reference_option_field = 1929;
inline constexpr int amount_option_field = 1934;

// The value the second width and the end amount take unless the slot type is
// 2, when the host accepts it as an entered value.
inline constexpr int second_default = 888;
// The slot type whose second outline needs its widths entered afresh.
inline constexpr int second_outline_type = 2;

// The closure kit: each is a closure body over the command's cells.
void slot_feature_subpanel_start(LAOBJ** cells);
void slot_feature_subpanel_load_fields(LAOBJ** cells);
void slot_feature_subpanel_set_enabled(LAOBJ** cells);
void slot_feature_subpanel_check_enabled(LAOBJ** cells);
void slot_feature_subpanel_filter_input(LAOBJ** cells);
void slot_feature_subpanel_apply_forwarded(LAOBJ** cells);
void slot_feature_subpanel_select_object(LAOBJ** cells);
void slot_feature_subpanel_select_reference(LAOBJ** cells);
void slot_feature_subpanel_select_selection(LAOBJ** cells);
void slot_feature_subpanel_store_aux_flag(LAOBJ** cells);
void slot_feature_subpanel_set_object(LAOBJ** cells);
void slot_feature_subpanel_set_first_point(LAOBJ** cells);
void slot_feature_subpanel_set_second_point(LAOBJ** cells);
void slot_feature_subpanel_set_reference(LAOBJ** cells);
void slot_feature_subpanel_set_selection(LAOBJ** cells);
void slot_feature_subpanel_set_slot_type(LAOBJ** cells);
void slot_feature_subpanel_set_width(LAOBJ** cells);
void slot_feature_subpanel_set_amount(LAOBJ** cells);
void slot_feature_subpanel_set_flag(LAOBJ** cells);
void slot_feature_subpanel_set_second_width(LAOBJ** cells);
void slot_feature_subpanel_set_end_amount(LAOBJ** cells);
void slot_feature_subpanel_apply(LAOBJ** cells);
void slot_feature_subpanel_show_aux_window(LAOBJ** cells);
void slot_feature_subpanel_get_entry_value(LAOBJ** cells);
void slot_feature_subpanel_action(LAOBJ** cells);
void slot_feature_subpanel_alt_finish(LAOBJ** cells);
void slot_feature_subpanel_idle(LAOBJ** cells);
void slot_feature_subpanel_forward_value(LAOBJ** cells);
// Made by the step machine for each object request.
void slot_feature_subpanel_on_selection(LAOBJ** cells);

void slot_feature_subpanel_step_machine(LAOBJ** cells);

// The command as a member of the command family: its reference is the
// family's marked value, its flag the family's end profile, its disabled
// keys the family's locked keys and its active keys the unmarked ones.
// clang-format off
inline constexpr family::Member command{
    .cell_count = cell_count,
    .cells = {
        .current_value     = current_value,
        .step_result       = step_result,
        .selection_value   = selection_value,
        .marked_value      = reference_value,
        .object_value      = object_value,
        .raw_entries       = raw_entries,
        .operation_begun   = operation_begun,
        .record_operation  = record_operation,
        .parameter_objects = parameter_objects,
        .amount_value      = amount_value,
        .end_profile_value = flag_value,
        .window_value      = aux_flag_value,
        .parameter_table   = parameter_table,
        .unmarked_keys     = active_keys,
        .kept_values       = saved_values,
        .choice_lists      = choice_lists,
        .pending_pick      = pending_pick,
        .init_values       = start_cell,
        .fill_fields       = load_fields_cell,
        .pick_object       = select_object_cell,
        .pick_marked       = select_reference_cell,
        .pick_selection    = select_selection_cell,
        .touch_object      = set_object_cell,
        .use_marked        = set_reference_cell,
        .use_selection     = set_selection_cell,
        .touch_amount      = set_amount_cell,
        .touch_end_profile = set_flag_cell,
        .run_build         = apply_cell,
        .show_window       = show_aux_window_cell,
        .entry_property    = get_entry_value_cell,
        .action            = action_cell,
        .clear_selection   = alt_finish_cell,
        .locked_keys       = disabled_keys,
        .forwarded_value   = forwarded_value,
        .set_locked        = set_enabled_cell,
        .filter_input      = filter_input_cell,
        .apply_forwarded   = apply_forwarded_cell,
        .forward_value     = forward_value_cell,
    },
    .command_symbol         = command_symbol,
    .object_param           = object_param,
    .marked_param           = reference_param,
    .selection_param        = selection_param,
    .amount_param           = amount_param,
    .end_profile_param      = flag_param,
    .marked_state_field     = reference_option_field,
    .selection_state_field  = selection_option_field,
    .amount_state_field     = amount_option_field,
    .object_request_unit    = 1945,
    .marked_request_unit    = 1956,
    .selection_request_unit = 1961,
    .selection_callback     = slot_feature_subpanel_on_selection,
    .last_window            = 1896,  // the auxiliary window flag that outlives the command
    .aux_window             = 2034,
};
// clang-format on

}  // namespace trevix2::slot_feature_subpanel
