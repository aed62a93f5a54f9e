// refreshing_item_dialog_command: its cells, local functions and step
// machine.  The main function and the step machine are in
// refreshing_item_dialog_command.cpp, the local functions in
// refreshing_item_dialog_closures.cpp; what the item dialogs share is in
// item_dialog_family.h and command_family.h.
#pragma once

#include "trevix2/commands/item_dialog_family.h"

namespace trevix2::refreshing_item_dialog {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 25 are its
// variables, 26 to 53 its local functions.
enum Cell : int {
  step_value = 1,
  step_result,
  amount_value,        // parameter 2483
  selection_value,     // selection_param
  marked_value,        // parameter 152
  object_value,        // parameter 148
  position_value,      // parameter 150
  form_closing_value,  // form_closing_param
  converted_entries,
  forwarded_value,
  disabled_parameters,
  action_ran,
  records_operation,
  parameter_objects,
  choice_value,  // parameter 128
  parameter_fields,
  closing_value,  // closing_param
  active_parameters,
  kept_values,
  choice_table,
  store_option_table,
  aux_window_flag,  // parameter 2788
  open_request,
  amount_override_flag,      // parameter 161
  choice_param_value,        // choice_param
  start_cell,                // refreshing_item_dialog_start
  load_fields_cell,          // refreshing_item_dialog_load_fields
  set_enabled_cell,          // refreshing_item_dialog_set_enabled
  check_enabled_cell,        // refreshing_item_dialog_check_enabled
  filter_input_cell,         // refreshing_item_dialog_filter_input
  apply_forwarded_cell,      // refreshing_item_dialog_apply_forwarded
  select_object_cell,        // refreshing_item_dialog_select_object
  select_marked_cell,        // refreshing_item_dialog_select_marked
  select_selection_cell,     // refreshing_item_dialog_select_selection
  set_aux_window_flag_cell,  // refreshing_item_dialog_set_aux_window_flag
  set_object_cell,           // refreshing_item_dialog_set_object
  set_position_cell,         // refreshing_item_dialog_set_position
  set_marked_cell,           // refreshing_item_dialog_set_marked
  set_selection_cell,        // refreshing_item_dialog_set_selection
  set_choice_param_cell,     // refreshing_item_dialog_set_choice_param
  set_choice_cell,           // refreshing_item_dialog_set_choice
  set_amount_cell,           // refreshing_item_dialog_set_amount
  set_override_cell,         // refreshing_item_dialog_set_override
  set_form_closing_cell,     // refreshing_item_dialog_set_form_closing
  apply_cell,                // refreshing_item_dialog_apply
  show_aux_window_cell,      // refreshing_item_dialog_show_aux_window
  set_choices_cell,          // refreshing_item_dialog_set_choices
  get_converted_cell,        // refreshing_item_dialog_get_converted
  action_cell,               // refreshing_item_dialog_action
  alt_finish_cell,           // refreshing_item_dialog_alt_finish
  idle_cell,                 // refreshing_item_dialog_idle
  update_state_cell,         // refreshing_item_dialog_update_state
  forward_value_cell,        // refreshing_item_dialog_forward_value
  cell_count = forward_value_cell,
};

inline constexpr int command_symbol = 2761;

// The eleven parameters: property-list keys of the command's tables, in the
// order of its tables.
inline constexpr int aux_window_param = 2788;
inline constexpr int object_param = item_dialog::object_param;
inline constexpr int position_param = item_dialog::position_param;
inline constexpr int marked_param = item_dialog::marked_param;
inline constexpr int selection_param = item_dialog::selection_param;
inline constexpr int choice_param = item_dialog::choice_param;
inline constexpr int size_param = item_dialog::size_param;
inline constexpr int amount_param = item_dialog::amount_param;
inline constexpr int override_param = item_dialog::override_param;
inline constexpr int form_closing_param = item_dialog::form_closing_param;
inline constexpr int closing_param = item_dialog::closing_param;

// The option fields of the three optional parameters.
inline constexpr int marked_option_field = 2807;
inline constexpr int selection_option_field = 2806;
inline constexpr int amount_option_field = 2812;

// The global that remembers the auxiliary window flag for the next run.
inline constexpr int last_aux_window = 2760;

// The local functions: closure bodies over the command's cells.
void refreshing_item_dialog_start(LAOBJ** cells);
void refreshing_item_dialog_load_fields(LAOBJ** cells);
void refreshing_item_dialog_set_enabled(LAOBJ** cells);
void refreshing_item_dialog_check_enabled(LAOBJ** cells);
void refreshing_item_dialog_filter_input(LAOBJ** cells);
void refreshing_item_dialog_apply_forwarded(LAOBJ** cells);
void refreshing_item_dialog_select_object(LAOBJ** cells);
void refreshing_item_dialog_select_marked(LAOBJ** cells);
void refreshing_item_dialog_select_selection(LAOBJ** cells);
void refreshing_item_dialog_set_aux_window_flag(LAOBJ** cells);
void refreshing_item_dialog_set_object(LAOBJ** cells);
void refreshing_item_dialog_set_position(LAOBJ** cells);
void refreshing_item_dialog_set_marked(LAOBJ** cells);
void refreshing_item_dialog_set_selection(LAOBJ** cells);
void refreshing_item_dialog_set_choice_param(LAOBJ** cells);
void refreshing_item_dialog_set_choice(LAOBJ** cells);
void refreshing_item_dialog_set_amount(LAOBJ** cells);
void refreshing_item_dialog_set_override(LAOBJ** cells);
void refreshing_item_dialog_set_form_closing(LAOBJ** cells);
void refreshing_item_dialog_apply(LAOBJ** cells);
void refreshing_item_dialog_show_aux_window(LAOBJ** cells);
void refreshing_item_dialog_set_choices(LAOBJ** cells);
void refreshing_item_dialog_get_converted(LAOBJ** cells);
void refreshing_item_dialog_action(LAOBJ** cells);
void refreshing_item_dialog_alt_finish(LAOBJ** cells);
void refreshing_item_dialog_idle(LAOBJ** cells);
void refreshing_item_dialog_update_state(LAOBJ** cells);
void refreshing_item_dialog_forward_value(LAOBJ** cells);
// Made by the step machine for each object request.
void refreshing_item_dialog_on_selection(LAOBJ** cells);

void refreshing_item_dialog_step_machine(LAOBJ** cells);

// The command as a member of the command family.  Its step value is the
// family's current value, its open request the pending pick, its field
// writer fill_fields, its select functions the pick closures, its amount
// override the end profile, its converted entries the raw entries, its
// active parameters the unmarked keys, its store option table the choice
// sources, its disabled parameters the locked keys and its alternative
// finisher clear_selection.
// clang-format off
inline constexpr family::Member dialog{
    .cell_count = cell_count,
    .cells = {
        .current_value     = step_value,
        .step_result       = step_result,
        .selection_value   = selection_value,
        .marked_value      = marked_value,
        .object_value      = object_value,
        .raw_entries       = converted_entries,
        .operation_begun   = action_ran,
        .record_operation  = records_operation,
        .parameter_objects = parameter_objects,
        .amount_value      = amount_value,
        .end_profile_value = amount_override_flag,
        .window_value      = aux_window_flag,
        .parameter_table   = parameter_fields,
        .unmarked_keys     = active_parameters,
        .kept_values       = kept_values,
        .choice_lists      = choice_table,
        .pending_pick      = open_request,
        .init_values       = start_cell,
        .fill_fields       = load_fields_cell,
        .pick_object       = select_object_cell,
        .pick_marked       = select_marked_cell,
        .pick_selection    = select_selection_cell,
        .touch_object      = set_object_cell,
        .use_marked        = set_marked_cell,
        .use_selection     = set_selection_cell,
        .touch_amount      = set_amount_cell,
        .touch_end_profile = set_override_cell,
        .run_build         = apply_cell,
        .show_window       = show_aux_window_cell,
        .entry_property    = get_converted_cell,
        .action            = action_cell,
        .clear_selection   = alt_finish_cell,
        .choice_sources    = store_option_table,
        .store_choice      = set_choices_cell,
        .locked_keys       = disabled_parameters,
        .forwarded_value   = forwarded_value,
        .set_locked        = set_enabled_cell,
        .filter_input      = filter_input_cell,
        .apply_forwarded   = apply_forwarded_cell,
        .forward_value     = forward_value_cell,
    },
    .command_symbol         = command_symbol,
    .object_param           = object_param,
    .marked_param           = marked_param,
    .selection_param        = selection_param,
    .amount_param           = amount_param,
    .end_profile_param      = override_param,
    .marked_state_field     = marked_option_field,
    .selection_state_field  = selection_option_field,
    .amount_state_field     = amount_option_field,
    .object_request_unit    = 2822,
    .marked_request_unit    = 2830,
    .selection_request_unit = 2835,
    .selection_callback     = refreshing_item_dialog_on_selection,
    .last_window            = last_aux_window,
    .aux_window             = 2888,
    .choice_store_rereads_input = true,
    .remembered_value_read_back = true,
    .dotted_pick_reads_nil      = true,
    .prompt_before_context      = true,
};
// clang-format on

}  // namespace trevix2::refreshing_item_dialog
