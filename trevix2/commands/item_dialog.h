// item_dialog_command, the reference item dialog: what its files share and
// what it exports.  Its cells, its parameters and its step keys are named
// here, once; its member (the closure kit's tables, the steps of its machine
// and the closure cells) is in item_dialog_command.cpp, its handlers in
// item_dialog_handlers.h and .cpp, its form in item_dialog_form.cpp.  The
// lean and slot item dialogs are this command with other constants and other
// parameters (lean_item_dialog.h, slot_item_dialog.h); they derive their
// handlers from its handler table.  Its namespace is reference_item_dialog,
// since item_dialog names the family.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix2/commands/item_dialog_variants.h"

namespace trevix2::reference_item_dialog {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 24 are its
// variables, 25 to 51 its local functions.
enum Cell : int {
  current_value = 1,
  step_result,
  amount_value,  // the value link
  selection_value,
  marked_value,  // the base link
  object_value,
  plain_value,
  form_closing_value,
  raw_entries,      // the input entries
  entered_value,    // the value parameter's; half of it is the build's size
  forwarded_value,  // the pending setting
  locked_keys,      // the disabled parameters
  operation_begun,
  record_operation,
  parameter_objects,
  parameter_table,
  closing_value,
  unmarked_keys,  // the linked parameters
  kept_values,    // the saved values
  choice_lists,
  window_value,  // the label flag: shows or hides the auxiliary window
  pending_pick,
  end_profile_value,  // the linked label flag
  choice_value,
  init_values_cell,           // item_dialog_reset
  fill_fields_cell,           // item_dialog_load_fields
  set_locked_cell,            // item_dialog_param_enabled
  may_change_cell,            // item_dialog_check_enabled
  filter_input_cell,          // item_dialog_filter_input
  apply_forwarded_cell,       // item_dialog_apply_setting
  pick_object_cell,           // item_dialog_store_object
  pick_marked_cell,           // item_dialog_store_base_link
  pick_selection_cell,        // item_dialog_store_selection
  changed_label_cell,         // item_dialog_changed_label
  touch_object_cell,          // item_dialog_changed_object
  changed_plain_cell,         // item_dialog_changed_plain
  use_marked_cell,            // item_dialog_changed_base_link
  use_selection_cell,         // item_dialog_changed_selection
  changed_choice_cell,        // item_dialog_changed_choice
  changed_value_cell,         // item_dialog_changed_value
  touch_amount_cell,          // item_dialog_changed_value_link
  touch_end_profile_cell,     // item_dialog_changed_linked_label
  changed_form_closing_cell,  // item_dialog_changed_form_closing
  run_build_cell,             // item_dialog_refresh
  show_window_cell,           // item_dialog_show_window
  entry_property_cell,        // item_dialog_raw_input
  action_cell,                // item_dialog_action
  clear_selection_cell,       // item_dialog_release_selection
  idle_cell,                  // item_dialog_idle
  set_option_cell,            // item_dialog_set_option
  forward_value_cell,         // item_dialog_forward_setting
  cell_count = forward_value_cell,
};

inline constexpr int command_symbol = 3845;
inline constexpr int form_symbol = 6376;  // item_dialog_form
inline constexpr int mode_symbol = 4033;  // item_dialog_mode

// The eleven parameters, in the order of the parameter table; columns as in
// family::Parameter (its plain field is the raw field, its state field the
// option field of a linked parameter).  Only the window flag's key and token
// are the command's own.  The form closing choice starts disabled.
// clang-format off
using family::Parameter;
using family::StartLock;
namespace id = item_dialog;
//                                       key                     token                   variable            field type                  choice plain record start              entry setter                     state form  choices
inline constexpr Parameter label_param  {3869,                   3883,                   window_value,         3945, 0,                    false, 3946, 3947,  StartLock::none,   3870, changed_label_cell,        0,    3987};
inline constexpr Parameter object       {id::object_param,       id::object_token,       object_value,       3948, 0,                    false, 3949, 3950,  StartLock::none,   3871, 0,                         0,    3992};
inline constexpr Parameter plain        {id::position_param,     id::position_token,     plain_value,        3951, mk::field_alt_type,   false, 3952, 3953,  StartLock::none,   3872, changed_plain_cell,        0,    3994};
inline constexpr Parameter base_link    {id::marked_param,       id::marked_token,       marked_value,    3954, 0,                    false, 3955, 3956,  StartLock::none,   3873, 0,                         3888, 3996};
inline constexpr Parameter selection    {id::selection_param,    id::selection_token,    selection_value,    3957, 0,                    false, 3958, 3959,  StartLock::none,   3874, 0,                         3887, 3998};
inline constexpr Parameter choice_param {id::choice_param,       id::choice_token,       choice_value,       3960, 0,                    true,  3846, 3961,  StartLock::none,   3875, changed_choice_cell,       0,    4003, 3922};
inline constexpr Parameter value        {id::value_param,        id::value_token,        entered_value,      3962, mk::value_field_type, false, 3963, 3964,  StartLock::none,   3876, changed_value_cell,        0,    4005};
inline constexpr Parameter value_link   {id::amount_param,       id::amount_token,       amount_value,   3965, mk::value_field_type, false, 3966, 3967,  StartLock::none,   3877, 0,                         3893, 4007};
inline constexpr Parameter linked_label {id::override_param,     id::override_token,     end_profile_value,  3968, 0,                    false, 3969, 3970,  StartLock::none,   3878, 0,                         0,    4009};
inline constexpr Parameter form_closing {id::form_closing_param, id::form_closing_token, form_closing_value, 3971, 0,                    true,  3972, 3973,  StartLock::locked, 3879, changed_form_closing_cell, 0,    4011, 3938};
inline constexpr Parameter closing      {id::closing_param,      id::closing_token,      closing_value,      3974, 0,                    false, 3975, 3976,  StartLock::none,   3880, 0,                         0,    4014};
inline constexpr Parameter parameters[] = {label_param, object,       plain,        base_link, selection, choice_param,
                                           value,      value_link,   linked_label, form_closing, closing};
// clang-format on

// The step keys: each handler is stored under one, and the step machine
// signals the keys of its steps (item_dialog_key_...; the eight keys of picks,
// typed values and refusals have no handler).
namespace key {
enum : int {
  close = 4017,
  open = 4019,
  show_all = 3943,
  tag_first = 4113,
  tag_second = 4115,
  step_1 = 3881,
  step_2 = 3882,
  step_3 = 3898,
  step_4 = 3884,
  step_5 = 3899,
  step_6 = 3900,
  step_7 = 3902,
  step_8 = 3885,
  step_9 = 3905,
  step_10 = 3907,
  step_11 = 3886,
  step_12 = 3908,
  step_13 = 3910,
  step_14 = 3889,
  step_15 = 3913,
  step_16 = 3915,
  step_17 = 3890,
  step_18 = 3918,
  step_19 = 3920,
  step_20 = 3891,
  step_21 = 3924,
  step_22 = 3926,
  step_23 = 3892,
  step_24 = 3931,
  step_25 = 3929,
  step_26 = 3894,
  step_27 = 3936,
  step_28 = 3934,
  step_29 = 3895,
  step_30 = 3937,
  step_31 = 4284,
  step_32 = 4291,
  step_33 = 3896,
  step_34 = 3940,
  step_35 = 3942,
  step_36 = 3897,
  object_picked = 3904,
  base_link_picked = 3912,
  selection_picked = 3917,
  selection_kept = 3921,
  value_typed = 3927,
  value_refused = 3930,
  value_link_typed = 3932,
  value_link_refused = 3935,
};
}  // namespace key

// The pieces its files make, and what it exports to the top level's unit.
inline constexpr int handler_count = 41;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // item_dialog_handlers.cpp
void form_function();                                                       // item_dialog_form.cpp
extern const kit::CommandDefinition definition;                             // item_dialog_command.cpp
// The mode helper, item_dialog_mode (item_dialog_command.cpp).
void mode_helper();

}  // namespace trevix2::reference_item_dialog
