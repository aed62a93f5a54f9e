// half_disc_command: what its files share and what it exports.  The
// smallest direct-entry command: it asks for the target object, a position
// and a size, and draws a half disc with half_disc_build.  Its command,
// machine and closures are in half_disc_command.cpp, its handlers in
// half_disc_handlers.cpp and its form in half_disc_form.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix3/commands/direct_entry_family.h"

namespace trevix3::half_disc {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 10 are its
// variables, 11 to 17 its closures.  The cells that play a role of the
// family are named by the role (kit::family::cells_by_role); beside each
// closure, the name of its local function.
enum Cell : int {
  current_value = 1,
  step_result,
  picked_position,  // position_pick_param
  raw_entries,      // the size's converted entry
  size_value,       // size_param: the diameter
  operation_begun,  // T once the action went on to its build, NIL when refused
  record_operation,
  parameter_table,
  closing_value,
  target_object,
  init_values_cell,      // half_disc_reset
  fill_fields_cell,      // half_disc_set_field
  apply_cell,            // half_disc_apply
  entry_property_cell,   // half_disc_stored_input
  action_cell,           // half_disc_action
  clear_selection_cell,  // half_disc_cancel: returns NIL
  idle_cell,             // half_disc_idle
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 1934;
inline constexpr int form_symbol = 5945;  // half_disc_form

// The four parameters, in the order of the parameter table; columns as in
// kit::family::Parameter.  The closing entry's form name is the labelled
// entry's.
// clang-format off
using kit::family::Parameter;
using kit::family::StartLock;
namespace de = direct_entry;
//                                key                      token                    variable         field type                  choice plain record start            entry setter state form
inline constexpr Parameter target   {de::target_object_param,  de::target_object_token, target_object,   1964, 0,                    false, 0,    0,     StartLock::none, 1936, 0,     0,    1977};
inline constexpr Parameter position {536,                      1943,                    picked_position, 1965, mk::field_alt_type,   false, 0,    0,     StartLock::none, 1937, 0,     0,    1981};
inline constexpr Parameter size     {57,                       85,                      size_value,      1966, mk::value_field_type, false, 0,    0,     StartLock::none, 1938, 0,     0,    1985};
inline constexpr Parameter closing  {mk::closing_param,        mk::closing_token,       closing_value,   1967, 0,                    false, 0,    0,     StartLock::none, 1939, 0,     0,    1988};
inline constexpr Parameter parameters[] = {target, position, size, closing};
// clang-format on

namespace key {
enum : int {
  close = 1991,
  open = 1993,
  show_all = 1959,
  tag_first = 2011,
  tag_second = 2013,
  step_1 = 1940,
  step_2 = 1941,
  step_3 = 1947,
  step_4 = 1942,
  step_5 = 1948,
  step_6 = 1950,
  step_7 = 1944,
  step_8 = 1951,
  step_9 = 1953,
  step_10 = 1945,
  step_11 = 1958,
  step_12 = 1956,
  step_13 = 1946,
  size_taken = 1954,
  size_retry = 1957,
};
}  // namespace key

inline constexpr int handler_count = 18;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // half_disc_handlers.cpp
void form_function();                                                       // half_disc_form.cpp
extern const kit::CommandDefinition definition;                             // half_disc_command.cpp

}  // namespace trevix3::half_disc
