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
// variables, 16 to 26 its closures.
enum Cell : int {
  input_value = 1,
  result_value,
  picked_position,  // picked_position_param
  entry_table,
  operation_open,  // T when the last action ran, NIL when begin_operation refused it
  record_operation,
  object_list,  // the list selection's host object under its parameter
  parameter_table,
  first_value,   // offset_circle_first_value_param
  second_value,  // offset_circle_second_value_param
  closing_value,
  target_object,
  list_selection,  // offset_circle_list_param
  window_flag,     // offset_circle_window_param
  list_step,       // the list parameter while its request is under way
  reset_cell,
  set_field_cell,
  store_selection_cell,
  remember_flag_cell,
  update_object_cell,
  apply_cell,
  aux_window_cell,
  stored_input_cell,
  action_cell,
  cancel_cell,
  idle_cell,
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 2254;
inline constexpr int form_symbol = 5949;  // offset_circle_form

// Its parameters and select tokens.  No description of the module numbers
// its own parameters and tokens: the indices are ours, beside its form items
// and its step keys.
inline constexpr int window_param = 2256;
inline constexpr int position_param = 536;
inline constexpr int list_param = 2260;
inline constexpr int first_value_param = 2262;
inline constexpr int second_value_param = 2264;
inline constexpr int window_token = 2269;
inline constexpr int position_token = 1943;
inline constexpr int list_token = 2273;
inline constexpr int first_value_token = 2275;
inline constexpr int second_value_token = 2277;
inline constexpr int window_global = 2253;  // offset_circle_window_flag

namespace form_entry {
inline constexpr int target_object = 2338;
inline constexpr int position = 2342;
inline constexpr int list = 2344;
inline constexpr int first_value = 2348;
inline constexpr int second_value = 2350;
}  // namespace form_entry
namespace form_item {
inline constexpr int window = 2257;
inline constexpr int target_object = 2258;
inline constexpr int position = 2259;
inline constexpr int list = 2261;
inline constexpr int first_value = 2263;
inline constexpr int second_value = 2265;
inline constexpr int closing = 2266;
}  // namespace form_item
namespace field {
inline constexpr int window = 2312;
inline constexpr int target_object = 2313;
inline constexpr int position = 2314;
inline constexpr int list = 2315;
inline constexpr int first_value = 2316;
inline constexpr int second_value = 2317;
inline constexpr int closing = 2318;
}  // namespace field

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
