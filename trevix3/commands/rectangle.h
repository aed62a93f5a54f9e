// rectangle_command: what its files share and what it exports.  The command
// asks for a window switch, the target object, a position, an item list and
// three amounts (two extents and the profile's amount), and draws a
// rectangle with rectangle_build.  Its command, machine and closures are in
// rectangle_command.cpp, its handlers in rectangle_handlers.cpp and its form
// in rectangle_form.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix3/commands/direct_entry_family.h"

namespace trevix3::rectangle {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 16 are its
// variables, 17 to 27 its closures.
enum Cell : int {
  input_value = 1,
  result_value,
  picked_value,  // rectangle_position_param
  entry_table,
  operation_open,
  record_operation,
  parameter_objects,  // the item list's host object under its parameter
  apply_amount,       // rectangle_apply_amount_param
  item_list_value,    // rectangle_item_list_param
  x_extent,           // rectangle_x_extent_param
  parameter_table,
  closing_value,
  target_object,
  window_flag,        // rectangle_window_param
  pending_selection,  // the item list's parameter while its request is open
  y_extent,           // rectangle_y_extent_param
  reset_cell,
  keyword_entry_cell,
  store_item_list_cell,
  set_window_flag_cell,
  use_item_list_cell,
  apply_cell,
  show_window_cell,
  entry_input_cell,
  action_cell,
  release_item_list_cell,
  idle_cell,
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 2042;
inline constexpr int form_symbol = 5947;  // rectangle_form

// Its own parameters and their select tokens; the x extent's token is the
// field type value_field_type itself.
inline constexpr int window_param = 2044;
inline constexpr int position_param = 2047;
inline constexpr int item_list_param = 2049;
inline constexpr int x_extent_param = 2051;
inline constexpr int y_extent_param = 2053;
inline constexpr int apply_amount_param = 2055;
inline constexpr int window_token = 2060;
inline constexpr int position_token = 2063;
inline constexpr int item_list_token = 2065;
inline constexpr int y_extent_token = 2069;
inline constexpr int apply_amount_token = 2071;
inline constexpr int window_global = 2041;  // rectangle_window_flag

// Form entries, their items (the parameter table's values) and the fields
// its keyword entry writes.
namespace form_entry {
inline constexpr int target_object = 2138;
inline constexpr int position = 2142;
inline constexpr int item_list = 2144;
inline constexpr int x_extent = 2149;
inline constexpr int y_extent = 2151;
inline constexpr int apply_amount = 2153;
}  // namespace form_entry
namespace form_item {
inline constexpr int window = 2045;
inline constexpr int target_object = 2046;
inline constexpr int position = 2048;
inline constexpr int item_list = 2050;
inline constexpr int x_extent = 2052;
inline constexpr int y_extent = 2054;
inline constexpr int apply_amount = 2056;
inline constexpr int closing = 2057;
}  // namespace form_item
namespace field {
inline constexpr int window = 2111;
inline constexpr int target_object = 2112;
inline constexpr int position = 2113;
inline constexpr int item_list = 2114;
inline constexpr int x_extent = 2115;
inline constexpr int y_extent = 2116;
inline constexpr int apply_amount = 2117;
inline constexpr int closing = 2118;
}  // namespace field

namespace key {
enum : int {
  close = 2159,
  open = 2161,
  show_all = 2106,
  tag_first = 2198,
  tag_second = 2200,
  step_1 = 2058,
  step_2 = 2059,
  step_3 = 2074,
  step_4 = 2061,
  step_5 = 2075,
  step_6 = 2076,
  step_7 = 2078,
  step_8 = 2062,
  step_9 = 2079,
  step_10 = 2081,
  step_11 = 2064,
  step_12 = 2082,
  step_13 = 2084,
  step_14 = 2066,
  step_15 = 2087,
  step_16 = 2089,
  step_17 = 2068,
  step_18 = 2095,
  step_19 = 2093,
  step_20 = 2070,
  step_21 = 2100,
  step_22 = 2098,
  step_23 = 2072,
  step_24 = 2105,
  step_25 = 2103,
  step_26 = 2073,
  item_list_made = 2086,
  item_list_retry = 2090,
  x_extent_taken = 2091,
  x_extent_retry = 2094,
  y_extent_taken = 2096,
  y_extent_retry = 2099,
  apply_amount_taken = 2101,
  apply_amount_retry = 2104,
};
}  // namespace key

inline constexpr int handler_count = 31;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // rectangle_handlers.cpp
void form_function();                                                       // rectangle_form.cpp
extern const kit::CommandDefinition definition;                             // rectangle_command.cpp

}  // namespace trevix3::rectangle
