// offset_circle_command: what its files share and what it exports.  The
// command asks for a window switch, the target object, a position, an item
// list and two values, and draws one circle with offset_circle_build.  Its
// command, machine and closures are in offset_circle_command.cpp, its
// handlers in offset_circle_handlers.cpp and its form in
// offset_circle_form.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix3/commands/direct_entry_family.h"

namespace trevix3::offset_circle {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 15 are its
// variables, 16 to 26 its closures.  The cells that play a role of the
// family are named by the role (kit::family::cells_by_role); beside each
// closure, the name of its local function.
enum Cell : int {
  current_value = 1,
  step_result,
  picked_position,  // picked_position_param
  raw_entries,
  operation_begun,  // T when the last action ran, NIL when begin_operation refused it
  record_operation,
  object_list,  // the list selection's host object under its parameter
  parameter_table,
  first_value,   // offset_circle_first_value_param
  second_value,  // offset_circle_second_value_param
  closing_value,
  target_object,
  list_selection,        // offset_circle_list_param
  window_flag,           // offset_circle_window_param
  pending_pick,          // the list parameter while its request is under way
  init_values_cell,      // offset_circle_reset
  fill_fields_cell,      // offset_circle_set_field
  store_selection_cell,  // offset_circle_store_selection
  remember_flag_cell,    // offset_circle_remember_flag
  update_object_cell,    // offset_circle_update_object
  apply_cell,            // offset_circle_apply
  aux_window_cell,       // offset_circle_aux_window
  stored_input_cell,     // offset_circle_stored_input
  action_cell,           // offset_circle_action
  clear_selection_cell,  // offset_circle_cancel: the list's object released
  idle_cell,             // offset_circle_idle
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 2254;
inline constexpr int form_symbol = 5949;  // offset_circle_form

inline constexpr int window_global = 2253;  // offset_circle_window_flag

// The seven parameters, in the order of the parameter table; columns as in
// kit::family::Parameter.  The window, list, first and second parameters and
// their tokens are constants of this command alone; the target, position and
// closing parameters are those of the other direct-entry commands.  The
// window switch remembers its flag through its setter.
// clang-format off
using kit::family::Parameter;
using kit::family::StartLock;
namespace de = direct_entry;
//                                key                      token                    variable         field type                  choice plain record start            entry setter              state form
inline constexpr Parameter window   {2256,                     2269,                    window_flag,     2312, 0,                    false, 0,    0,     StartLock::none, 2257, remember_flag_cell, 0,    2333};
inline constexpr Parameter target   {de::target_object_param,  de::target_object_token, target_object,   2313, 0,                    false, 0,    0,     StartLock::none, 2258, 0,                  0,    2338};
inline constexpr Parameter position {536,                      1943,                    picked_position, 2314, mk::field_alt_type,   false, 0,    0,     StartLock::none, 2259, 0,                  0,    2342};
inline constexpr Parameter list     {2260,                     2273,                    list_selection,  2315, 0,                    false, 0,    0,     StartLock::none, 2261, 0,                  0,    2344};
inline constexpr Parameter first    {2262,                     2275,                    first_value,     2316, mk::value_field_type, false, 0,    0,     StartLock::none, 2263, 0,                  0,    2348};
inline constexpr Parameter second   {2264,                     2277,                    second_value,    2317, mk::value_field_type, false, 0,    0,     StartLock::none, 2265, 0,                  0,    2350};
inline constexpr Parameter closing  {mk::closing_param,        mk::closing_token,       closing_value,   2318, 0,                    false, 0,    0,     StartLock::none, 2266, 0,                  0,    2353};
inline constexpr Parameter parameters[] = {window, target, position, list, first, second, closing};
// clang-format on

namespace key {
enum : int {
  close = 2356,
  open = 2358,
  show_all = 2307,
  tag_first = 2390,
  tag_second = 2392,
  step_1 = 2267,
  step_2 = 2268,
  step_3 = 2280,
  step_4 = 2270,
  step_5 = 2281,
  step_6 = 2282,
  step_7 = 2284,
  step_8 = 2271,
  step_9 = 2285,
  step_10 = 2287,
  step_11 = 2272,
  step_12 = 2288,
  step_13 = 2290,
  step_14 = 2274,
  step_15 = 2293,
  step_16 = 2295,
  step_17 = 2276,
  step_18 = 2301,
  step_19 = 2299,
  step_20 = 2278,
  step_21 = 2306,
  step_22 = 2304,
  step_23 = 2279,
  list_made = 2292,
  list_retry = 2296,
  first_value_taken = 2297,
  first_value_retry = 2300,
  second_value_taken = 2302,
  second_value_retry = 2305,
};
}  // namespace key

inline constexpr int handler_count = 28;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // offset_circle_handlers.cpp
void form_function();                                                       // offset_circle_form.cpp
extern const kit::CommandDefinition definition;                             // offset_circle_command.cpp

}  // namespace trevix3::offset_circle
