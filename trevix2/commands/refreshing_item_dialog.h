// refreshing_item_dialog_command: what its files share and what it exports.
// Its cells, its parameters and its step keys are named here, once; its
// member (the closure kit's tables, the step machine and the closure cells)
// is in refreshing_item_dialog_command.cpp, its handlers in
// refreshing_item_dialog_handlers.cpp and its form in
// refreshing_item_dialog_form.cpp.  What the item dialogs share is in
// item_dialog_family.h and command_family.h.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix2/commands/item_dialog_family.h"

namespace trevix2::refreshing_item_dialog {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 25 are its
// variables, 26 to 53 its local functions.
enum Cell : int {
  current_value = 1,  // the step value
  step_result,
  amount_value,
  selection_value,
  marked_value,
  object_value,
  position_value,
  form_closing_value,
  raw_entries,  // the converted entries
  forwarded_value,
  locked_keys,       // the disabled parameters
  operation_begun,   // action ran
  record_operation,  // records operation
  parameter_objects,
  choice_value,
  parameter_table,  // the parameter fields
  closing_value,
  unmarked_keys,  // the active parameters
  kept_values,
  choice_lists,       // the choice table
  choice_sources,     // the store option table
  window_value,       // the auxiliary window flag
  pending_pick,       // the open request
  end_profile_value,  // the amount override flag
  choice_param_value,
  init_values_cell,          // refreshing_item_dialog_start
  fill_fields_cell,          // refreshing_item_dialog_load_fields
  set_locked_cell,           // refreshing_item_dialog_set_enabled
  may_change_cell,           // refreshing_item_dialog_check_enabled
  filter_input_cell,         // refreshing_item_dialog_filter_input
  apply_forwarded_cell,      // refreshing_item_dialog_apply_forwarded
  pick_object_cell,          // refreshing_item_dialog_select_object
  pick_marked_cell,          // refreshing_item_dialog_select_marked
  pick_selection_cell,       // refreshing_item_dialog_select_selection
  set_aux_window_flag_cell,  // refreshing_item_dialog_set_aux_window_flag
  touch_object_cell,         // refreshing_item_dialog_set_object
  set_position_cell,         // refreshing_item_dialog_set_position
  use_marked_cell,           // refreshing_item_dialog_set_marked
  use_selection_cell,        // refreshing_item_dialog_set_selection
  set_choice_param_cell,     // refreshing_item_dialog_set_choice_param
  set_choice_cell,           // refreshing_item_dialog_set_choice
  touch_amount_cell,         // refreshing_item_dialog_set_amount
  touch_end_profile_cell,    // refreshing_item_dialog_set_override
  set_form_closing_cell,     // refreshing_item_dialog_set_form_closing
  run_build_cell,            // refreshing_item_dialog_apply
  show_window_cell,          // refreshing_item_dialog_show_aux_window
  store_choice_cell,         // refreshing_item_dialog_set_choices
  entry_property_cell,       // refreshing_item_dialog_get_converted
  action_cell,               // refreshing_item_dialog_action
  clear_selection_cell,      // refreshing_item_dialog_alt_finish
  idle_cell,                 // refreshing_item_dialog_idle
  update_state_cell,         // refreshing_item_dialog_update_state
  forward_value_cell,        // refreshing_item_dialog_forward_value
  cell_count = forward_value_cell,
};

inline constexpr int command_symbol = 2761;
inline constexpr int form_symbol = 6373;  // refreshing_item_dialog_form

// The eleven parameters, in the order of parameter_table; columns as in
// family::Parameter.  Only the auxiliary window flag's key and token are the
// command's own; the others are the item dialogs'.  The form closing value
// starts disabled.
// clang-format off
using family::Parameter;
using family::StartLock;
namespace id = item_dialog;
//                                          key                     token                   variable              field type                  choice plain record start              entry setter                    state form
inline constexpr Parameter aux_window      {2788,                   2802,                   window_value,      2864, 0,                    false, 0,    2865,  StartLock::none,   2789, set_aux_window_flag_cell, 0,    2900};
inline constexpr Parameter object          {id::object_param,       id::object_token,       object_value,         2866, 0,                    false, 0,    2867,  StartLock::none,   2790, 0,                        0,    2903};
inline constexpr Parameter position        {id::position_param,     id::position_token,     position_value,       2868, mk::field_alt_type,   false, 0,    2869,  StartLock::none,   2791, set_position_cell,        0,    2905};
inline constexpr Parameter marked          {id::marked_param,       id::marked_token,       marked_value,         2870, 0,                    false, 0,    2871,  StartLock::none,   2792, 0,                        2807, 2907};
inline constexpr Parameter selection       {id::selection_param,    id::selection_token,    selection_value,      2872, 0,                    false, 0,    2873,  StartLock::none,   2793, 0,                        2806, 2909};
inline constexpr Parameter choice_param    {id::choice_param,       id::choice_token,       choice_param_value,   2874, 0,                    true,  0,    2875,  StartLock::none,   2794, set_choice_param_cell,    0,    2913};
inline constexpr Parameter size            {id::size_param,         id::size_token,         choice_value,         2876, 0,                    true,  0,    2877,  StartLock::none,   2795, set_choice_cell,          0,    2915};
inline constexpr Parameter amount          {id::amount_param,       id::amount_token,       amount_value,         2878, mk::value_field_type, false, 0,    2879,  StartLock::none,   2796, 0,                        2812, 2917};
inline constexpr Parameter amount_override {id::override_param,     id::override_token,     end_profile_value, 2880, 0,                    false, 0,    2881,  StartLock::none,   2797, 0,                        0,    2919};
inline constexpr Parameter form_closing    {id::form_closing_param, id::form_closing_token, form_closing_value,   2882, 0,                    true,  0,    2883,  StartLock::locked, 2798, set_form_closing_cell,    0,    2922};
inline constexpr Parameter closing         {id::closing_param,      id::closing_token,      closing_value,        2884, 0,                    false, 0,    2885,  StartLock::none,   2799, 0,                        0,    2925};
inline constexpr Parameter parameters[] = {aux_window, object, position, marked, selection, choice_param,
                                           size, amount, amount_override, form_closing, closing};
// clang-format on

// The step keys: each handler is stored under one, and the step machine
// signals the keys of its steps (refreshing_item_dialog_key_...; the
// unhandled keys have no handler).
namespace key {
enum : int {
  close = 2928,
  open = 2930,
  show_all = 2859,
  tag_first = 3027,
  tag_second = 3029,
  step_1 = 2800,
  step_2 = 2801,
  step_3 = 2817,
  step_4 = 2803,
  step_5 = 2818,
  step_6 = 2819,
  step_7 = 2821,
  step_8 = 2804,
  step_9 = 2824,
  step_10 = 2826,
  step_11 = 2805,
  step_12 = 2827,
  step_13 = 2829,
  step_14 = 2808,
  step_15 = 2832,
  step_16 = 2834,
  step_17 = 2809,
  step_18 = 2837,
  step_19 = 2839,
  step_20 = 2810,
  step_21 = 2842,
  step_22 = 2844,
  step_23 = 2811,
  step_24 = 2846,
  step_25 = 2848,
  step_26 = 2813,
  step_27 = 2853,
  step_28 = 2851,
  step_29 = 2814,
  step_30 = 2854,
  step_31 = 3318,
  step_32 = 3331,
  step_33 = 2815,
  step_34 = 2856,
  step_35 = 2858,
  step_36 = 2816,
  unhandled_1 = 2823,
  unhandled_2 = 2831,
  unhandled_3 = 2836,
  unhandled_4 = 2840,
  unhandled_5 = 2849,
  unhandled_6 = 2852,
};
}  // namespace key

// The pieces its files make, and what it exports to the top level's unit.
inline constexpr int handler_count = 41;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // refreshing_item_dialog_handlers.cpp
void form_function();                                                       // refreshing_item_dialog_form.cpp
extern const kit::CommandDefinition definition;                             // refreshing_item_dialog_command.cpp

}  // namespace trevix2::refreshing_item_dialog
