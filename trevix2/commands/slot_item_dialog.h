// slot_item_dialog_command: what its files share and what it exports.  It is
// the reference item dialog (item_dialog.h) with two plain parameters in
// place of one, without the form closing choice, rebuilding through
// slot_feature_build, with its own constants and the reference's mode
// globals.  Its cells, its parameters and its step keys are named here, once;
// its member and its steps are in slot_item_dialog_command.cpp, its handlers
// (derived from the reference dialog's) in slot_item_dialog_handlers.cpp and
// its form in slot_item_dialog_form.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix2/commands/item_dialog_variants.h"

namespace trevix2::slot_item_dialog {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 24 are its
// variables, the reference dialog's in another order, 25 to 51 its local
// functions.
enum Cell : int {
  current_value = 1,
  step_result,
  amount_value,  // the value link
  selection_value,
  marked_value,  // the base link
  object_value,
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
  plain_value,
  second_plain_value,
  kept_values,  // the saved values
  choice_lists,
  window_value,  // the label flag: shows or hides the auxiliary window
  pending_pick,
  end_profile_value,  // the linked label flag
  choice_value,
  init_values_cell,           // slot_item_dialog_reset
  fill_fields_cell,           // slot_item_dialog_load_fields
  set_locked_cell,            // slot_item_dialog_param_enabled
  may_change_cell,            // slot_item_dialog_check_enabled
  filter_input_cell,          // slot_item_dialog_filter_input
  apply_forwarded_cell,       // slot_item_dialog_apply_setting
  pick_object_cell,           // slot_item_dialog_store_object
  pick_marked_cell,           // slot_item_dialog_store_base_link
  pick_selection_cell,        // slot_item_dialog_store_selection
  changed_label_cell,         // slot_item_dialog_changed_label
  touch_object_cell,          // slot_item_dialog_changed_object
  changed_plain_cell,         // slot_item_dialog_changed_plain
  changed_second_plain_cell,  // slot_item_dialog_changed_second_plain
  use_marked_cell,            // slot_item_dialog_changed_base_link
  use_selection_cell,         // slot_item_dialog_changed_selection
  changed_choice_cell,        // slot_item_dialog_changed_choice
  changed_value_cell,         // slot_item_dialog_changed_value
  touch_amount_cell,          // slot_item_dialog_changed_value_link
  touch_end_profile_cell,     // slot_item_dialog_changed_linked_label
  run_build_cell,             // slot_item_dialog_refresh
  show_window_cell,           // slot_item_dialog_show_window
  entry_property_cell,        // slot_item_dialog_raw_input
  action_cell,                // slot_item_dialog_action
  clear_selection_cell,       // slot_item_dialog_release_selection
  idle_cell,                  // slot_item_dialog_idle
  set_option_cell,            // slot_item_dialog_set_option
  forward_value_cell,         // slot_item_dialog_forward_setting
  cell_count = forward_value_cell,
};

inline constexpr int command_symbol = 4312;
inline constexpr int form_symbol = 6377;  // slot_item_dialog_form
inline constexpr int mode_symbol = 4491;  // slot_item_dialog_mode

// The eleven parameters, in the order of the parameter table: the reference
// dialog's with first_plain_param and second_plain_param in place of
// plain_param and without form_closing_param.  Columns as in
// reference_item_dialog::parameters.
// clang-format off
using family::Parameter;
using family::StartLock;
namespace id = item_dialog;
//                                       key                     token                   variable            field type                  choice plain record start            entry setter                     state form  choices
inline constexpr Parameter label_param  {4327,                   4341,                   window_value,         4401, 0,                    false, 4402, 4403,  StartLock::none, 4328, changed_label_cell,        0,    4443};
inline constexpr Parameter object       {id::object_param,       id::object_token,       object_value,       4404, 0,                    false, 4405, 4406,  StartLock::none, 4329, 0,                         0,    4448};
inline constexpr Parameter plain        {id::first_plain_param,  id::first_plain_token,  plain_value,        4407, mk::field_alt_type,   false, 4408, 4409,  StartLock::none, 4330, changed_plain_cell,        0,    4450};
inline constexpr Parameter second_plain {id::second_plain_param, id::second_plain_token, second_plain_value, 4410, mk::field_alt_type,   false, 4411, 4412,  StartLock::none, 4331, changed_second_plain_cell, 0,    4452};
inline constexpr Parameter base_link    {id::marked_param,       id::marked_token,       marked_value,    4413, 0,                    false, 4414, 4415,  StartLock::none, 4332, 0,                         4347, 4454};
inline constexpr Parameter selection    {id::selection_param,    id::selection_token,    selection_value,    4416, 0,                    false, 4417, 4418,  StartLock::none, 4333, 0,                         4346, 4456};
inline constexpr Parameter choice_param {id::choice_param,       id::choice_token,       choice_value,       4419, 0,                    true,  4313, 4420,  StartLock::none, 4334, changed_choice_cell,       0,    4461, 4383};
inline constexpr Parameter value        {id::value_param,        id::value_token,        entered_value,      4421, mk::value_field_type, false, 4422, 4423,  StartLock::none, 4335, changed_value_cell,        0,    4463};
inline constexpr Parameter value_link   {id::amount_param,       id::amount_token,       amount_value,   4424, mk::value_field_type, false, 4425, 4426,  StartLock::none, 4336, 0,                         4352, 4465};
inline constexpr Parameter linked_label {id::override_param,     id::override_token,     end_profile_value,  4427, 0,                    false, 4428, 4429,  StartLock::none, 4337, 0,                         0,    4467};
inline constexpr Parameter closing      {id::closing_param,      id::closing_token,      closing_value,      4430, 0,                    false, 4431, 4432,  StartLock::none, 4338, 0,                         0,    4470};
inline constexpr Parameter parameters[] = {label_param,  object, plain,      second_plain, base_link, selection,
                                           choice_param, value,  value_link, linked_label, closing};
// clang-format on

// The step keys (slot_item_dialog_key_...): the eight keys of picks, typed
// values and refusals have no handler.
namespace key {
enum : int {
  close = 4473,
  open = 4475,
  show_all = 4399,
  tag_first = 4565,
  tag_second = 4567,
  step_1 = 4339,
  step_2 = 4340,
  step_3 = 4356,
  step_4 = 4342,
  step_5 = 4357,
  step_6 = 4358,
  step_7 = 4360,
  step_8 = 4343,
  step_9 = 4363,
  step_10 = 4365,
  step_11 = 4344,
  step_12 = 4366,
  step_13 = 4368,
  step_14 = 4345,
  step_15 = 4369,
  step_16 = 4371,
  step_17 = 4348,
  step_18 = 4374,
  step_19 = 4376,
  step_20 = 4349,
  step_21 = 4379,
  step_22 = 4381,
  step_23 = 4350,
  step_24 = 4385,
  step_25 = 4387,
  step_26 = 4351,
  step_27 = 4392,
  step_28 = 4390,
  step_29 = 4353,
  step_30 = 4397,
  step_31 = 4395,
  step_32 = 4354,
  step_33 = 4398,
  step_34 = 4741,
  step_35 = 4747,
  step_36 = 4355,
  object_picked = 4362,
  base_link_picked = 4373,
  selection_picked = 4378,
  selection_kept = 4382,
  value_typed = 4388,
  value_refused = 4391,
  value_link_typed = 4393,
  value_link_refused = 4396,
};
}  // namespace key

// The pieces its files make, and what it exports to the top level's unit.
inline constexpr int handler_count = 41;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // slot_item_dialog_handlers.cpp
void form_function();                                                       // slot_item_dialog_form.cpp
extern const kit::CommandDefinition definition;                             // slot_item_dialog_command.cpp
// The mode helper, slot_item_dialog_mode (slot_item_dialog_command.cpp).
void mode_helper();

}  // namespace trevix2::slot_item_dialog
