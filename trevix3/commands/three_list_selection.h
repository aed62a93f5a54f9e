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
// variables, 14 to 23 its closures.
enum Cell : int {
  step_value = 1,
  step_result,
  main_value,
  amount,
  second_value,
  ratio_value,
  third_value,
  sixth_value,             // NIL from every reset; only its field shows it
  entry_plist,             // the amount's converted entry, under its parameter
  option_lists,            // each choice parameter's current option list
  option_sources,          // three_list_selection_option_sources
  bracket_flag,            // T from every start: the action brackets its operation
  operation_begun,         // T once the host accepted the action's operation
  reset_cell,              // three_list_selection_reset
  load_field_cell,         // three_list_selection_load_field
  apply_choice_cell,       // three_list_selection_apply_choice
  ratio_cell,              // three_list_selection_ratio
  apply_main_choice_cell,  // three_list_selection_apply_main_choice
  set_options_cell,        // three_list_selection_set_options
  entry_value_cell,        // three_list_selection_entry_value
  action_cell,             // three_list_selection_action
  no_action_cell,          // three_list_selection_no_action
  idle_cell,               // three_list_selection_idle
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 4805;
inline constexpr int form_symbol = 5965;  // three_list_selection_form

// The parameters, in the order in which the command lists them, each with
// the panel field its value is written to.
inline constexpr int main_choice_param = 4807;
inline constexpr int amount_param = 4808;
inline constexpr int second_choice_param = 4809;
inline constexpr int ratio_param = 4810;
inline constexpr int third_choice_param = 4811;
inline constexpr int sixth_param = 4812;
namespace field {
inline constexpr int main_choice = 4813;
inline constexpr int amount = 4814;
inline constexpr int second_choice = 4815;
inline constexpr int ratio = 4816;
inline constexpr int third_choice = 4817;
inline constexpr int sixth = 4818;
}  // namespace field

// The select tokens of the menu (the ratio token runs the ratio at once).
inline constexpr int main_choice_token = 4863;
inline constexpr int amount_token = 4865;
inline constexpr int second_choice_token = 4867;
inline constexpr int third_choice_token = 4869;
inline constexpr int ratio_token = 4871;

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

// The form's entries, which the handlers show, and their own fields.
namespace form_entry {
inline constexpr int main_choice = 4960;
inline constexpr int amount = 4961;
inline constexpr int second_choice = 4962;
inline constexpr int ratio = 4963;
inline constexpr int third_choice = 4964;
inline constexpr int closing = 4965;
}  // namespace form_entry
namespace entry_field {
inline constexpr int main_choice = 4966;
inline constexpr int amount = 4967;
inline constexpr int second_choice = 4968;
inline constexpr int third_choice = 4969;
inline constexpr int closing = 4970;
}  // namespace entry_field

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
