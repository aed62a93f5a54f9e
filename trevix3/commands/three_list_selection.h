// three_list_selection_command: what its files share and what it exports.
// The command asks for a main choice among nine options, an amount and two
// further choices among eight options each; a main choice replaces the
// option lists and the values of the two others.  From the four inputs it
// computes a ratio (the amount times a table value for the main and second
// choices, divided by a table value for the main and third choices, or the
// amount itself when the second and third choices are the same), shows it,
// and hands it to the host as the result of an operation.  It runs no build.
// Its member, machine and closures are in three_list_selection_command.cpp,
// its handlers in three_list_selection_handlers.cpp and its form in
// three_list_selection_form.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix3/commands/command_family.h"

namespace trevix3::three_list_selection {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 13 are its
// variables, 14 to 23 its closures.  The cells of the family's roles carry
// its words; beside each closure, the name of its local function.
enum Cell : int {
  current_value = 1,  // the step value
  step_result,
  main_value,
  amount,
  second_value,
  ratio_value,
  third_value,
  sixth_value,             // NIL from every reset; only its field shows it
  raw_entries,             // the entry plist: the amount's converted entry, under its parameter
  choice_lists,            // the option lists: each choice parameter's current option list
  choice_sources,          // three_list_selection_option_sources
  record_operation,        // the bracket flag: T from every start, the action brackets its operation
  operation_begun,         // T once the host accepted the action's operation
  init_values_cell,        // three_list_selection_reset
  fill_fields_cell,        // three_list_selection_load_field
  apply_choice_cell,       // three_list_selection_apply_choice
  ratio_cell,              // three_list_selection_ratio
  apply_main_choice_cell,  // three_list_selection_apply_main_choice
  store_choice_cell,       // three_list_selection_set_options
  entry_property_cell,     // three_list_selection_entry_value
  action_cell,             // three_list_selection_action
  clear_selection_cell,    // three_list_selection_no_action
  idle_cell,               // three_list_selection_idle
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 4805;
inline constexpr int form_symbol = 5965;  // three_list_selection_form

// The six parameters, in the order in which the command lists them;
// columns as in kit::family::Parameter.  The entry is the item of the
// parameter's form entry.  The ratio's token runs the ratio at once; its
// form entry is a flag entry with no item.  The sixth parameter has neither
// token nor form entry: only its field shows it.
// clang-format off
using kit::family::Parameter;
using kit::family::StartLock;
//                                             key   token variable      field type choice plain record start             entry setter state form
inline constexpr Parameter main_choice_param   {4807, 4863, main_value,   4813, 0,   true,  0,    0,     StartLock::none,  4966, 0,     0,    4960};
inline constexpr Parameter amount_param        {4808, 4865, amount,       4814, 0,   false, 0,    0,     StartLock::none,  4967, 0,     0,    4961};
inline constexpr Parameter second_choice_param {4809, 4867, second_value, 4815, 0,   true,  0,    0,     StartLock::none,  4968, 0,     0,    4962};
inline constexpr Parameter ratio_param         {4810, 4871, ratio_value,  4816, 0,   false, 0,    0,     StartLock::none,  0,    0,     0,    4963};
inline constexpr Parameter third_choice_param  {4811, 4869, third_value,  4817, 0,   true,  0,    0,     StartLock::none,  4969, 0,     0,    4964};
inline constexpr Parameter sixth_param         {4812, 0,    sixth_value,  4818, 0,   false, 0,    0,     StartLock::none,  0,    0,     0,    0};
inline constexpr Parameter parameters[] = {main_choice_param, amount_param,       second_choice_param,
                                           ratio_param,       third_choice_param, sixth_param};
// The form's closing entry, which no step of the command asks for.
inline constexpr Parameter closing_param       {mk::closing_param, 0, 0,  0,    0,   false, 0,    0,     StartLock::none,  4970, 0,     0,    4965};
// clang-format on

// The three option lists: each option's text constant and value constant.
// The main list's values start at main_options + 1, every second constant.
inline constexpr int main_options = 4819;    // 9 options: 4819 to 4836
inline constexpr int second_options = 4837;  // 8 options: 4837 to 4852
inline constexpr int third_options = 4894;   // 8 options: 4894 to 4909
inline constexpr int main_option_count = 9;
inline constexpr int other_option_count = 8;
// The value constant of option i (from 0) of the list whose texts start at
// `first`.
constexpr int option_value(int first, int i) { return first + 2 * i + 1; }

// The step keys: each handler is stored under one, and the step machine
// signals the keys of its steps (the two extra keys have no handler).
namespace key {
enum : int {
  close = 4988,
  open = 4990,
  show_all = 4893,
  tag_first = 5025,
  tag_second = 5027,
  step_1 = 4861,
  step_2 = 4862,
  step_3 = 4873,
  step_4 = 4864,
  step_5 = 4875,
  step_6 = 4877,
  step_7 = 4866,
  step_8 = 4884,
  step_9 = 4882,
  step_10 = 4868,
  step_11 = 4886,
  step_12 = 4888,
  step_13 = 4870,
  step_14 = 4890,
  step_15 = 4892,
  step_16 = 4872,
  extra_1 = 4878,  // a number given for the amount
  extra_2 = 4879,  // the amount's entry shown again
};
}  // namespace key

// The pieces its files make, and what it exports to the top level's unit.
inline constexpr int handler_count = 21;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // three_list_selection_handlers.cpp
void form_function();                                                       // three_list_selection_form.cpp
extern const kit::CommandDefinition definition;                             // three_list_selection_command.cpp

}  // namespace trevix3::three_list_selection
