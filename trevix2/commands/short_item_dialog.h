// short_item_dialog_command: what its files share and what it exports.  Its
// cells, its parameters and its step keys are named here, once; its member
// (the closure kit's tables, the step machine and the closure cells) is in
// short_item_dialog_command.cpp, its handlers in
// short_item_dialog_handlers.cpp and its form in short_item_dialog_form.cpp.
// What the item dialogs share is in item_dialog_family.h and
// command_family.h.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix2/commands/item_dialog_family.h"

namespace trevix2::short_item_dialog {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 20 are its
// variables, 21 to 39 its local functions.
enum Cell : int {
  current_value = 1,  // the step value
  step_result,
  amount_value,
  selection_value,
  marked_value,
  object_value,
  position_value,
  raw_entries,       // the converted entries
  operation_begun,   // action ran
  record_operation,  // records operation
  parameter_objects,
  choice_value,     // the size choice
  parameter_table,  // the parameter fields
  closing_value,
  unmarked_keys,  // the active parameters
  kept_values,
  choice_lists,              // the choice table
  window_value,              // the auxiliary window flag
  pending_pick,              // the open request
  end_profile_value,         // the amount override flag
  init_values_cell,          // short_item_dialog_start
  fill_fields_cell,          // short_item_dialog_load_fields
  pick_object_cell,          // short_item_dialog_select_object
  pick_marked_cell,          // short_item_dialog_select_marked
  pick_selection_cell,       // short_item_dialog_select_selection
  set_aux_window_flag_cell,  // short_item_dialog_set_aux_window_flag
  touch_object_cell,         // short_item_dialog_set_object
  set_position_cell,         // short_item_dialog_set_position
  use_marked_cell,           // short_item_dialog_set_marked
  use_selection_cell,        // short_item_dialog_set_selection
  set_choice_cell,           // short_item_dialog_set_choice
  touch_amount_cell,         // short_item_dialog_set_amount
  touch_end_profile_cell,    // short_item_dialog_set_override
  run_build_cell,            // short_item_dialog_apply
  show_window_cell,          // short_item_dialog_show_aux_window
  entry_property_cell,       // short_item_dialog_get_converted
  action_cell,               // short_item_dialog_action
  clear_selection_cell,      // short_item_dialog_alt_finish
  idle_cell,                 // short_item_dialog_idle
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 2450;
inline constexpr int form_symbol = 6372;  // short_item_dialog_form

// The nine parameters, in the order of parameter_table; columns as in
// family::Parameter.  Only the auxiliary window flag's key and token are the
// command's own; the others are the item dialogs'.
// clang-format off
using family::Parameter;
using family::StartLock;
namespace id = item_dialog;
//                                          key                  token                variable              field type                  choice plain record start            entry setter                    state form  choices
inline constexpr Parameter aux_window      {2476,                2489,                window_value,      2540, 0,                    false, 0,    0,     StartLock::none, 2477, set_aux_window_flag_cell, 0,    2562};
inline constexpr Parameter object          {id::object_param,    id::object_token,    object_value,         2541, 0,                    false, 0,    0,     StartLock::none, 2478, 0,                        0,    2567};
inline constexpr Parameter position        {id::position_param,  id::position_token,  position_value,       2542, mk::field_alt_type,   false, 0,    0,     StartLock::none, 2479, set_position_cell,        0,    2569};
inline constexpr Parameter marked          {id::marked_param,    id::marked_token,    marked_value,         2543, 0,                    false, 0,    0,     StartLock::none, 2480, 0,                        2494, 2571};
inline constexpr Parameter selection       {id::selection_param, id::selection_token, selection_value,      2544, 0,                    false, 0,    0,     StartLock::none, 2481, 0,                        2493, 2573};
inline constexpr Parameter size            {id::size_param,      id::size_token,      choice_value,         2545, 0,                    true,  0,    0,     StartLock::none, 2482, set_choice_cell,          0,    2577, 2527};
inline constexpr Parameter amount          {id::amount_param,    id::amount_token,    amount_value,         2546, mk::value_field_type, false, 0,    0,     StartLock::none, 2484, 0,                        2499, 2579};
inline constexpr Parameter amount_override {id::override_param,  id::override_token,  end_profile_value, 2547, 0,                    false, 0,    0,     StartLock::none, 2485, 0,                        0,    2581};
inline constexpr Parameter closing         {id::closing_param,   id::closing_token,   closing_value,        2548, 0,                    false, 0,    0,     StartLock::none, 2486, 0,                        0,    2584};
inline constexpr Parameter parameters[] = {aux_window, object, position, marked, selection,
                                           size,       amount, amount_override, closing};
// clang-format on

// The step keys: each handler is stored under one, and the step machine
// signals the keys of its steps (short_item_dialog_key_...; the unhandled
// keys have no handler).
namespace key {
enum : int {
  close = 2587,
  open = 2589,
  show_all = 2538,
  tag_first = 2646,
  tag_second = 2648,
  step_1 = 2487,
  step_2 = 2488,
  step_3 = 2503,
  step_4 = 2490,
  step_5 = 2504,
  step_6 = 2505,
  step_7 = 2507,
  step_8 = 2491,
  step_9 = 2510,
  step_10 = 2512,
  step_11 = 2492,
  step_12 = 2513,
  step_13 = 2515,
  step_14 = 2495,
  step_15 = 2518,
  step_16 = 2520,
  step_17 = 2496,
  step_18 = 2523,
  step_19 = 2525,
  step_20 = 2497,
  step_21 = 2529,
  step_22 = 2531,
  step_23 = 2500,
  step_24 = 2536,
  step_25 = 2534,
  step_26 = 2501,
  step_27 = 2537,
  step_28 = 2743,
  step_29 = 2747,
  step_30 = 2502,
  unhandled_1 = 2509,
  unhandled_2 = 2517,
  unhandled_3 = 2522,
  unhandled_4 = 2526,
  unhandled_5 = 2532,
  unhandled_6 = 2535,
};
}  // namespace key

// The pieces its files make, and what it exports to the top level's unit.
inline constexpr int handler_count = 35;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // short_item_dialog_handlers.cpp
void form_function();                                                       // short_item_dialog_form.cpp
extern const kit::CommandDefinition definition;                             // short_item_dialog_command.cpp

}  // namespace trevix2::short_item_dialog
