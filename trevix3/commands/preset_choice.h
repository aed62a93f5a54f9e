// preset_choice_command: what its files share and what it exports.  The
// command asks for two choices (the second the preset's name), a picked
// position and a selection, and builds with basic_build at the sizes and on
// the target of the preset whose name the second choice holds: at once on
// closing_token, or as its action inside the operation bracket.  Its
// command, machine and closures are in preset_choice_command.cpp, its
// handlers in preset_choice_handlers.cpp and its form in
// preset_choice_form.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix3/commands/direct_entry_family.h"

namespace trevix3::preset_choice {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 13 are its
// variables, 14 to 21 its closures.  The cells of the family's roles carry
// its words; the command also calls the start its reset, the field writer
// its load values, the choice store its set options and the alternative
// finisher its no action.
enum Cell : int {
  current_value = 1,  // the last result, copied into state_current_input
  step_result,
  first_choice_value,  // preset_choice_param_1
  preset_value,        // preset_choice_preset_param: the preset's name
  operation_begun,     // T once the action went on to its build, NIL when refused
  record_operation,    // T from every start: the action records its operation
  parameter_table,     // the prompt table: each parameter followed by its form item
  closing_value,       // closing_param
  choice_lists,        // the option table: each choice parameter's option list
  choice_sources,      // where set_options finds each option list's source
  selection_value,     // selection_param, kept marked
  picked_value,        // typed_pick_param: the position
  pending_pick,        // selection_param while its request is open
  init_values_cell,    // the reset
  fill_fields_cell,    // the load values
  keep_selection_cell,
  apply_preset_cell,
  store_choice_cell,  // the set options
  action_cell,
  clear_selection_cell,  // the no action
  idle_cell,
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 5727;
inline constexpr int form_symbol = 5974;  // preset_choice_form

// The five parameters, in the order of the prompt table; columns as in
// kit::family::Parameter.  The two choices are the command's own; the
// position, the selection and the closing are the module's shared
// parameters.
// clang-format off
using kit::family::Parameter;
using kit::family::StartLock;
namespace de = direct_entry;
//                                    key                   token                 variable            field type                choice plain record start             entry setter state form
inline constexpr Parameter first     {5729,                 5743,                 first_choice_value, 5767, 0,                  true,  0,    0,     StartLock::none,  5730, 0,     0,    5793};
inline constexpr Parameter preset    {5731,                 5745,                 preset_value,       5768, 0,                  true,  0,    0,     StartLock::none,  5732, 0,     0,    5795};
inline constexpr Parameter typed     {de::typed_pick_param, de::typed_pick_token, picked_value,       5769, mk::field_alt_type, false, 0,    0,     StartLock::none,  5733, 0,     0,    5799};
inline constexpr Parameter selection {de::selection_param,  de::selection_token,  selection_value,    5770, 0,                  false, 0,    0,     StartLock::none,  5734, 0,     0,    5801};
inline constexpr Parameter closing   {mk::closing_param,    mk::closing_token,    closing_value,      5771, 0,                  false, 0,    0,     StartLock::none,  5735, 0,     0,    5804};
inline constexpr Parameter parameters[] = {first, preset, typed, selection, closing};
// clang-format on

// Each choice's one option: its text and its value (the option record's
// three values and the form's choice triple).
inline constexpr int first_choice_option_text = 5736;
inline constexpr int first_choice_option = 5737;
inline constexpr int preset_option_text = 5738;
inline constexpr int preset_option = 5739;

// The step keys: each handler is stored under one; the machine signals the
// keys of its steps (the selection's result key has no handler).
namespace key {
enum : int {
  close = 5807,
  open = 5809,
  show_all = 5765,
  tag_first = 5840,
  tag_second = 5842,
  step_1 = 5741,
  step_2 = 5742,
  step_3 = 5750,
  step_4 = 5744,
  step_5 = 5751,
  step_6 = 5753,
  step_7 = 5746,
  step_8 = 5754,
  step_9 = 5756,
  step_10 = 5747,
  step_11 = 5757,
  step_12 = 5759,
  step_13 = 5748,
  step_14 = 5762,
  step_15 = 5764,
  step_16 = 5749,
  selection_made = 5761,
};
}  // namespace key

// The pieces its files make, and what it exports to the top level's unit.
inline constexpr int handler_count = 21;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // preset_choice_handlers.cpp
void form_function();                                                       // preset_choice_form.cpp
extern const kit::CommandDefinition definition;                             // preset_choice_command.cpp

}  // namespace trevix3::preset_choice
