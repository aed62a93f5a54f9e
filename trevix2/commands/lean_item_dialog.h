// lean_item_dialog_command: what its files share and what it exports.  It is
// the reference item dialog (item_dialog.h) without the choice parameter,
// with a mode helper that makes no choice and with its own constants.  Its
// cells, its parameters and its step keys are named here, once; its member
// and its steps are in lean_item_dialog_command.cpp, its handlers (derived
// from the reference dialog's) in lean_item_dialog_handlers.cpp and its form
// in lean_item_dialog_form.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix2/commands/item_dialog_variants.h"

namespace trevix2::lean_item_dialog {

// The command's cells, by number (cell 1 the oldest): the variables of the
// reference dialog's cells 1 to 23, in the same order, then its local
// functions, 24 to 49.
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
  end_profile_value,          // the linked label flag
  init_values_cell,           // lean_item_dialog_reset
  fill_fields_cell,           // lean_item_dialog_load_fields
  set_locked_cell,            // lean_item_dialog_param_enabled
  may_change_cell,            // lean_item_dialog_check_enabled
  filter_input_cell,          // lean_item_dialog_filter_input
  apply_forwarded_cell,       // lean_item_dialog_apply_setting
  pick_object_cell,           // lean_item_dialog_store_object
  pick_marked_cell,           // lean_item_dialog_store_base_link
  pick_selection_cell,        // lean_item_dialog_store_selection
  changed_label_cell,         // lean_item_dialog_changed_label
  touch_object_cell,          // lean_item_dialog_changed_object
  changed_plain_cell,         // lean_item_dialog_changed_plain
  use_marked_cell,            // lean_item_dialog_changed_base_link
  use_selection_cell,         // lean_item_dialog_changed_selection
  changed_value_cell,         // lean_item_dialog_changed_value
  touch_amount_cell,          // lean_item_dialog_changed_value_link
  touch_end_profile_cell,     // lean_item_dialog_changed_linked_label
  changed_form_closing_cell,  // lean_item_dialog_changed_form_closing
  run_build_cell,             // lean_item_dialog_refresh
  show_window_cell,           // lean_item_dialog_show_window
  entry_property_cell,        // lean_item_dialog_raw_input
  action_cell,                // lean_item_dialog_action
  clear_selection_cell,       // lean_item_dialog_release_selection
  idle_cell,                  // lean_item_dialog_idle
  set_option_cell,            // lean_item_dialog_set_option
  forward_value_cell,         // lean_item_dialog_forward_setting
  cell_count = forward_value_cell,
};

inline constexpr int command_symbol = 3387;
inline constexpr int form_symbol = 6374;  // lean_item_dialog_form
inline constexpr int mode_symbol = 3733;  // lean_item_dialog_fixed_mode

// The ten parameters, in the order of the parameter table: the reference
// dialog's less its choice.  Columns as in reference_item_dialog::parameters.
// clang-format off
using family::Parameter;
using family::StartLock;
namespace id = item_dialog;
//                                       key                     token                   variable            field type                  choice plain record start              entry setter                     state form  choices
inline constexpr Parameter label_param  {3400,                   3414,                   window_value,         3471, 0,                    false, 3472, 3473,  StartLock::none,   3401, changed_label_cell,        0,    3511};
inline constexpr Parameter object       {id::object_param,       id::object_token,       object_value,       3474, 0,                    false, 3475, 3476,  StartLock::none,   3402, 0,                         0,    3516};
inline constexpr Parameter plain        {id::position_param,     id::position_token,     plain_value,        3477, mk::field_alt_type,   false, 3478, 3479,  StartLock::none,   3403, changed_plain_cell,        0,    3518};
inline constexpr Parameter base_link    {id::marked_param,       id::marked_token,       marked_value,    3480, 0,                    false, 3481, 3482,  StartLock::none,   3404, 0,                         3419, 3520};
inline constexpr Parameter selection    {id::selection_param,    id::selection_token,    selection_value,    3483, 0,                    false, 3484, 3485,  StartLock::none,   3405, 0,                         3418, 3522};
inline constexpr Parameter value        {id::value_param,        id::value_token,        entered_value,      3486, mk::value_field_type, false, 3487, 3488,  StartLock::none,   3407, changed_value_cell,        0,    3527};
inline constexpr Parameter value_link   {id::amount_param,       id::amount_token,       amount_value,   3489, mk::value_field_type, false, 3490, 3491,  StartLock::none,   3408, 0,                         3424, 3529};
inline constexpr Parameter linked_label {id::override_param,     id::override_token,     end_profile_value,  3492, 0,                    false, 3493, 3494,  StartLock::none,   3409, 0,                         0,    3531};
inline constexpr Parameter form_closing {id::form_closing_param, id::form_closing_token, form_closing_value, 3495, 0,                    true,  3496, 3497,  StartLock::locked, 3410, changed_form_closing_cell, 0,    3533, 3464};
inline constexpr Parameter closing      {id::closing_param,      id::closing_token,      closing_value,      3498, 0,                    false, 3499, 3500,  StartLock::none,   3411, 0,                         0,    3536};
inline constexpr Parameter parameters[] = {label_param, object, plain, base_link, selection,
                                           value, value_link, linked_label, form_closing, closing};
// clang-format on

// The step keys (lean_item_dialog_key_...): the reference dialog's step key
// k is this command's k for k up to 19 and k - 3 from 23 on (20 to 22 are
// its choice's); the eight keys of picks, typed values and refusals have no
// handler.
namespace key {
enum : int {
  close = 3539,
  open = 3541,
  show_all = 3469,
  tag_first = 3623,
  tag_second = 3625,
  step_1 = 3412,
  step_2 = 3413,
  step_3 = 3429,
  step_4 = 3415,
  step_5 = 3430,
  step_6 = 3431,
  step_7 = 3433,
  step_8 = 3416,
  step_9 = 3436,
  step_10 = 3438,
  step_11 = 3417,
  step_12 = 3439,
  step_13 = 3441,
  step_14 = 3420,
  step_15 = 3444,
  step_16 = 3446,
  step_17 = 3421,
  step_18 = 3449,
  step_19 = 3451,
  step_20 = 3423,
  step_21 = 3457,
  step_22 = 3455,
  step_23 = 3425,
  step_24 = 3462,
  step_25 = 3460,
  step_26 = 3426,
  step_27 = 3463,
  step_28 = 3777,
  step_29 = 3784,
  step_30 = 3427,
  step_31 = 3466,
  step_32 = 3468,
  step_33 = 3428,
  object_picked = 3435,
  base_link_picked = 3443,
  selection_picked = 3448,
  selection_kept = 3452,
  value_typed = 3453,
  value_refused = 3456,
  value_link_typed = 3458,
  value_link_refused = 3461,
};
}  // namespace key

// The pieces its files make, and what it exports to the top level's unit.
inline constexpr int handler_count = 38;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // lean_item_dialog_handlers.cpp
void form_function();                                                       // lean_item_dialog_form.cpp
extern const kit::CommandDefinition definition;                             // lean_item_dialog_command.cpp
// The fixed mode helper, lean_item_dialog_fixed_mode (lean_item_dialog_command.cpp).
void mode_helper();

}  // namespace trevix2::lean_item_dialog
