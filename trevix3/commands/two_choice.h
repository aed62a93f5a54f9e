// two_choice_command: what its files share and what it exports.  The command
// lets the user pick one object and shows beside it two values that the host
// looks up for that object by name; it runs no build and brackets no
// operation.  Its member, machine and closures are in two_choice_command.cpp,
// its handlers in two_choice_handlers.cpp and its form in two_choice_form.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix3/commands/command_family.h"

namespace trevix3::two_choice {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 8 are its
// variables, 9 to 16 its closures.
enum Cell : int {
  current_value = 1,
  step_result,
  second_value,  // the second value shown (field 1198)
  object_value,  // the picked object (field 1196)
  unused_value,
  record_operation,      // the bracket flag: T from every start; nothing reads it
  first_value,           // the first value shown (field 1197)
  pending_pick,          // picked_object_param while its selection request is open
  init_values_cell,      // two_choice_initial
  fill_fields_cell,      // two_choice_show_field
  store_selection_cell,  // two_choice_store_selection
  refresh_cell,          // two_choice_refresh
  lookup_values_cell,    // two_choice_lookup_values
  action_cell,           // two_choice_action
  clear_selection_cell,  // two_choice_alternative_finish
  idle_cell,             // two_choice_idle
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 1182;
inline constexpr int form_symbol = 5937;  // two_choice_form

// The parameters the field writer shows, in the order of its rows: the
// picked object and the two values looked up for it, which no token selects.
// Each row names the parameter's form entry and the entry's second element.
// clang-format off
using kit::family::Parameter;
using kit::family::StartLock;
//                                       key                      token                    variable      field type choice plain record start            entry setter state form
inline constexpr Parameter object       {mk::picked_object_param, mk::picked_object_token, object_value, 1196, 0,   false, 0,    0,     StartLock::none, 1210, 0,     0,    1209};
inline constexpr Parameter first_shown  {806,                     0,                       first_value,  1197, 0,   false, 0,    0,     StartLock::none, 1214, 0,     0,    1213};
inline constexpr Parameter second_shown {821,                     0,                       second_value, 1198, 0,   false, 0,    0,     StartLock::none, 1217, 0,     0,    1216};
inline constexpr Parameter parameters[] = {object, first_shown, second_shown};
// clang-format on

// The step keys: each handler is stored under one, and the step machine
// signals the keys of its steps (the selection key has no handler).
namespace key {
enum : int {
  close = 1220,
  open = 1222,
  show_all = 1194,
  tag_first = 1228,
  tag_second = 1230,
  step_1 = 1184,
  step_2 = 1185,
  step_3 = 1187,
  step_4 = 1186,
  step_5 = 1191,
  step_6 = 1193,
  selection_made = 1190,
};
}  // namespace key

// The pieces its files make, and what it exports to the top level's unit.
inline constexpr int handler_count = 11;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // two_choice_handlers.cpp
void form_function();                                                       // two_choice_form.cpp
extern const kit::CommandDefinition definition;                             // two_choice_command.cpp

}  // namespace trevix3::two_choice
