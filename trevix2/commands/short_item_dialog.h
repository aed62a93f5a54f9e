// short_item_dialog_command: its cells, local functions and step machine.
// The main function and the step machine are in
// short_item_dialog_command.cpp, the local functions in
// short_item_dialog_closures.cpp; what the item dialogs share is in
// item_dialog_family.h.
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

// The command as a member of the item dialog family.
// clang-format off
inline constexpr item_dialog::Dialog dialog{
    .cell_count = cell_count,
    .cells = {
        .step_result       = step_result,
        .object_value      = object_value,
        .marked_value      = marked_value,
        .selection_value   = selection_value,
        .converted_entries = converted_entries,
        .action_ran        = action_ran,
        .records_operation = records_operation,
        .parameter_objects = parameter_objects,
        .parameter_fields  = parameter_fields,
        .active_parameters = active_parameters,
        .kept_values       = kept_values,
        .choice_table      = choice_table,
        .open_request      = open_request,
        .load_fields       = load_fields_cell,
        .select_object     = select_object_cell,
        .select_marked     = select_marked_cell,
        .select_selection  = select_selection_cell,
        .set_object        = set_object_cell,
        .set_marked        = set_marked_cell,
        .set_selection     = set_selection_cell,
        .apply             = apply_cell,
        .action            = action_cell,
        .alt_finish        = alt_finish_cell,
        .amount_value         = amount_value,
        .amount_override_flag = amount_override_flag,
        .get_converted        = get_converted_cell,
        .set_amount           = set_amount_cell,
        .set_override         = set_override_cell,
    },
    .object_param           = object_param,
    .marked_param           = marked_param,
    .selection_param        = selection_param,
    .marked_option_field    = marked_option_field,
    .selection_option_field = selection_option_field,
    .object_request_unit    = 2508,
    .marked_request_unit    = 2516,
    .selection_request_unit = 2521,
    .selection_callback     = short_item_dialog_on_selection,
    .amount_param           = amount_param,
    .override_param         = override_param,
    .amount_option_field    = amount_option_field,
};
// clang-format on

}  // namespace trevix2::short_item_dialog
