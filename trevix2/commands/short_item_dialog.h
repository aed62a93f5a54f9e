// short_item_dialog_command: its cells, local functions and step machine.
// The main function and the step machine are in
// short_item_dialog_command.cpp, the local functions in
// short_item_dialog_closures.cpp; what the item dialogs share is in
// item_dialog_family.h and command_family.h.
#pragma once

#include "trevix2/commands/item_dialog_family.h"

namespace trevix2::short_item_dialog {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 20 are its
// variables, 21 to 39 its local functions.
enum Cell : int {
  step_value = 1,
  step_result,
  amount_value,     // parameter 2483
  selection_value,  // selection_param
  marked_value,     // parameter 152
  object_value,     // parameter 148
  position_value,   // parameter 150
  converted_entries,
  action_ran,
  records_operation,
  parameter_objects,
  choice_value,  // parameter 128, the size choice
  parameter_fields,
  closing_value,  // closing_param
  active_parameters,
  kept_values,
  choice_table,
  aux_window_flag,  // parameter 2476
  open_request,
  amount_override_flag,      // parameter 161
  start_cell,                // short_item_dialog_start
  load_fields_cell,          // short_item_dialog_load_fields
  select_object_cell,        // short_item_dialog_select_object
  select_marked_cell,        // short_item_dialog_select_marked
  select_selection_cell,     // short_item_dialog_select_selection
  set_aux_window_flag_cell,  // short_item_dialog_set_aux_window_flag
  set_object_cell,           // short_item_dialog_set_object
  set_position_cell,         // short_item_dialog_set_position
  set_marked_cell,           // short_item_dialog_set_marked
  set_selection_cell,        // short_item_dialog_set_selection
  set_choice_cell,           // short_item_dialog_set_choice
  set_amount_cell,           // short_item_dialog_set_amount
  set_override_cell,         // short_item_dialog_set_override
  apply_cell,                // short_item_dialog_apply
  show_aux_window_cell,      // short_item_dialog_show_aux_window
  get_converted_cell,        // short_item_dialog_get_converted
  action_cell,               // short_item_dialog_action
  alt_finish_cell,           // short_item_dialog_alt_finish
  idle_cell,                 // short_item_dialog_idle
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 2450;

// The parameters: property-list keys of the command's tables.  Only the
// auxiliary window flag is its own.
inline constexpr int aux_window_param = 2476;
inline constexpr int object_param = item_dialog::object_param;
inline constexpr int position_param = item_dialog::position_param;
inline constexpr int marked_param = item_dialog::marked_param;
inline constexpr int selection_param = item_dialog::selection_param;
inline constexpr int size_param = item_dialog::size_param;  // its value is choice_value
inline constexpr int amount_param = item_dialog::amount_param;
inline constexpr int override_param = item_dialog::override_param;
inline constexpr int closing_param = item_dialog::closing_param;

// The option fields of the three optional parameters.
inline constexpr int marked_option_field = 2494;
inline constexpr int selection_option_field = 2493;
inline constexpr int amount_option_field = 2499;

// The global that remembers the auxiliary window flag for the next run (NIL
// at load).
inline constexpr int last_aux_window = 2449;

// The local functions: closure bodies over the command's cells.
void short_item_dialog_start(LAOBJ** cells);
void short_item_dialog_load_fields(LAOBJ** cells);
void short_item_dialog_select_object(LAOBJ** cells);
void short_item_dialog_select_marked(LAOBJ** cells);
void short_item_dialog_select_selection(LAOBJ** cells);
void short_item_dialog_set_aux_window_flag(LAOBJ** cells);
void short_item_dialog_set_object(LAOBJ** cells);
void short_item_dialog_set_position(LAOBJ** cells);
void short_item_dialog_set_marked(LAOBJ** cells);
void short_item_dialog_set_selection(LAOBJ** cells);
void short_item_dialog_set_choice(LAOBJ** cells);
void short_item_dialog_set_amount(LAOBJ** cells);
void short_item_dialog_set_override(LAOBJ** cells);
void short_item_dialog_apply(LAOBJ** cells);
void short_item_dialog_show_aux_window(LAOBJ** cells);
void short_item_dialog_get_converted(LAOBJ** cells);
void short_item_dialog_action(LAOBJ** cells);
void short_item_dialog_alt_finish(LAOBJ** cells);
void short_item_dialog_idle(LAOBJ** cells);
// Made by the step machine for each object request.
void short_item_dialog_on_selection(LAOBJ** cells);

void short_item_dialog_step_machine(LAOBJ** cells);

// The command as a member of the command family.  Its step value is the
// family's current value, its open request the pending pick, its field
// writer fill_fields, its select functions the pick closures, its amount
// override the end profile, its converted entries the raw entries, its
// active parameters the unmarked keys and its alternative finisher
// clear_selection.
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
    .object_request_unit    = 2508,
    .marked_request_unit    = 2516,
    .selection_request_unit = 2521,
    .selection_callback     = short_item_dialog_on_selection,
    .last_window            = last_aux_window,
    .aux_window             = 2553,
    .choice_store_rereads_input = true,
    .remembered_value_read_back = true,
    .dotted_pick_reads_nil      = true,
    .prompt_before_context      = true,
};
// clang-format on

}  // namespace trevix2::short_item_dialog
