// slot_feature_command: its cells, its local functions and its step machine.
// The main function and the step machine are in slot_feature_command.cpp, the
// local functions in slot_feature_closures.cpp; what the four feature
// commands share is in feature_family.h and command_family.h.
#pragma once

#include "trevix2/commands/feature_family.h"

namespace trevix2::slot_feature {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 25 are its
// variables, 26 to 49 its local functions.
enum Cell : int {
  current_value = 1,  // what the step machine is about to put into state_current_input
  step_result,        // the last step's result; after a pick, the request's result
  selection_value,    // selection_param
  reference_value,    // parameter 152
  object_value,       // parameter 148
  entered_records,    // parameter -> (entry_raw_key value entry_second_key second)
  operation_begun,
  record_operation,
  parameter_objects,       // selection_param -> its host object
  size_selector_value,     // parameter 163
  amount_value,            // parameter 159
  size_row_value,          // parameter 128
  slot_type_value,         // parameter 132
  parameter_list,          // parameter -> its entry field
  closing_value,           // closing_param
  active_parameters,       // the parameters of the alternative pairs in use
  first_point_value,       // parameter 1333
  second_point_value,      // parameter 1335
  kept_values,             // 152, selection_param, 159 -> the value last stored
  choice_lists,            // choice_param, 128, 132 -> their choice lists
  choice_sources,          // constant 1329
  aux_flag_value,          // parameter 1330
  pending_pick,            // the parameter whose pick is open
  no_apply_value,          // parameter 161
  size_list_value,         // choice_param
  start_cell,              // slot_feature_start
  load_fields_cell,        // slot_feature_load_fields
  select_object_cell,      // slot_feature_select_object
  select_reference_cell,   // slot_feature_select_reference
  select_selection_cell,   // slot_feature_select_selection
  store_aux_flag_cell,     // slot_feature_store_aux_flag
  set_object_cell,         // slot_feature_set_object
  set_first_point_cell,    // slot_feature_set_first_point
  set_second_point_cell,   // slot_feature_set_second_point
  set_reference_cell,      // slot_feature_set_reference
  set_selection_cell,      // slot_feature_set_selection
  set_size_list_cell,      // slot_feature_set_size_list
  set_size_row_cell,       // slot_feature_set_size_row
  set_slot_type_cell,      // slot_feature_set_slot_type
  set_amount_cell,         // slot_feature_set_amount
  set_flag_cell,           // slot_feature_set_flag
  set_size_selector_cell,  // slot_feature_set_size_selector
  apply_cell,              // slot_feature_apply
  show_aux_window_cell,    // slot_feature_show_aux_window
  set_choices_cell,        // slot_feature_set_choices
  get_entry_value_cell,    // slot_feature_get_entry_value
  action_cell,             // slot_feature_action
  alt_finish_cell,         // slot_feature_alt_finish
  idle_cell,               // slot_feature_idle
  cell_count = idle_cell,
};

// The parameters: property-list keys of the command's tables (constants of
// trevix2), in the order of the parameter list.
inline constexpr int aux_flag_param = 1330;
inline constexpr int object_param = 148;
inline constexpr int first_point_param = 1333;
inline constexpr int second_point_param = 1335;
inline constexpr int reference_param = 152;
inline constexpr int selection_param = 154;
inline constexpr int size_list_param = 1305;  // choice_param
inline constexpr int size_row_param = 128;
inline constexpr int slot_type_param = 132;
inline constexpr int amount_param = 159;
inline constexpr int no_apply_param = 161;
inline constexpr int size_selector_param = 163;
inline constexpr int closing_param = 165;

// The option fields of the alternative pairs: reference and selection, amount
// and no-apply flag.
inline constexpr int reference_option_field = 1356;
inline constexpr int selection_option_field = 1355;
inline constexpr int amount_option_field = 1362;

// The command's symbol.
inline constexpr int command_symbol = 1303;

// The local functions: each is a closure body over the command's cells.
void slot_feature_start(LAOBJ** cells);
void slot_feature_load_fields(LAOBJ** cells);
void slot_feature_select_object(LAOBJ** cells);
void slot_feature_select_reference(LAOBJ** cells);
void slot_feature_select_selection(LAOBJ** cells);
void slot_feature_store_aux_flag(LAOBJ** cells);
void slot_feature_set_object(LAOBJ** cells);
void slot_feature_set_first_point(LAOBJ** cells);
void slot_feature_set_second_point(LAOBJ** cells);
void slot_feature_set_reference(LAOBJ** cells);
void slot_feature_set_selection(LAOBJ** cells);
void slot_feature_set_size_list(LAOBJ** cells);
void slot_feature_set_size_row(LAOBJ** cells);
void slot_feature_set_slot_type(LAOBJ** cells);
void slot_feature_set_amount(LAOBJ** cells);
void slot_feature_set_flag(LAOBJ** cells);
void slot_feature_set_size_selector(LAOBJ** cells);
void slot_feature_apply(LAOBJ** cells);
void slot_feature_show_aux_window(LAOBJ** cells);
void slot_feature_set_choices(LAOBJ** cells);
void slot_feature_get_entry_value(LAOBJ** cells);
void slot_feature_action(LAOBJ** cells);
void slot_feature_alt_finish(LAOBJ** cells);
void slot_feature_idle(LAOBJ** cells);
// Made by the step machine for each object request.
void slot_feature_on_selection(LAOBJ** cells);

void slot_feature_step_machine(LAOBJ** cells);

// The command as a member of the command family: its reference is the
// family's marked value, its no-apply flag the family's end profile.
// clang-format off
inline constexpr family::Member command{
    .cell_count = cell_count,
    .cells = {
        .current_value     = current_value,
        .step_result       = step_result,
        .selection_value   = selection_value,
        .marked_value      = reference_value,
        .object_value      = object_value,
        .raw_entries       = entered_records,
        .operation_begun   = operation_begun,
        .record_operation  = record_operation,
        .parameter_objects = parameter_objects,
        .amount_value      = amount_value,
        .end_profile_value = no_apply_value,
        .window_value      = aux_flag_value,
        .parameter_table   = parameter_list,
        .unmarked_keys     = active_parameters,
        .kept_values       = kept_values,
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
        .choice_sources    = choice_sources,
        .store_choice      = set_choices_cell,
    },
    .command_symbol         = command_symbol,
    .object_param           = object_param,
    .marked_param           = reference_param,
    .selection_param        = selection_param,
    .amount_param           = amount_param,
    .end_profile_param      = no_apply_param,
    .marked_state_field     = reference_option_field,
    .selection_state_field  = selection_option_field,
    .amount_state_field     = amount_option_field,
    .object_request_unit    = 1372,
    .marked_request_unit    = 1383,
    .selection_request_unit = 1388,
    .selection_callback     = slot_feature_on_selection,
    .last_window            = 1302,  // slot_feature_last_aux_flag
    .aux_window             = 1452,
    .object_pick_takes_nil       = true,
    .nil_selection_picks_nothing = true,
    .remembered_value_read_back  = true,
};
// clang-format on

}  // namespace trevix2::slot_feature
