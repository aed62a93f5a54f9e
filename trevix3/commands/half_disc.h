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
// variables, 11 to 17 its closures.
enum Cell : int {
  input_value = 1,
  result_value,
  picked_position,  // position_pick_param
  entry_table,      // the size's converted entry
  size_value,       // size_param: the diameter
  operation_open,   // T once the action went on to its build, NIL when refused
  record_operation,
  parameter_table,
  closing_value,
  target_object,
  reset_cell,
  keyword_entry_cell,
  apply_cell,
  entry_input_cell,
  action_cell,
  no_action_cell,
  idle_cell,
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 1934;
inline constexpr int form_symbol = 5945;  // half_disc_form

// Its own parameters and tokens.
inline constexpr int position_param = 536;
inline constexpr int position_token = 1943;
inline constexpr int size_param = 57;
inline constexpr int size_token = 85;

namespace form_entry {
inline constexpr int target_object = 1977;
inline constexpr int position = 1981;
inline constexpr int size = 1985;
}  // namespace form_entry
namespace form_item {
inline constexpr int target_object = 1936;
inline constexpr int position = 1937;
inline constexpr int size = 1938;
inline constexpr int closing = 1939;
}  // namespace form_item
namespace field {
inline constexpr int target_object = 1964;
inline constexpr int position = 1965;
inline constexpr int size = 1966;
inline constexpr int closing = 1967;
}  // namespace field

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
