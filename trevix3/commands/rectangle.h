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
// variables, 17 to 27 its closures.  The cells that play a role of the
// family are named by the role (kit::family::cells_by_role); beside each
// closure, the name of its local function.
enum Cell : int {
  current_value = 1,
  step_result,
  picked_value,  // rectangle_position_param
  raw_entries,
  operation_begun,
  record_operation,
  parameter_objects,  // the item list's host object under its parameter
  apply_amount,       // rectangle_apply_amount_param
  item_list_value,    // rectangle_item_list_param
  x_extent,           // rectangle_x_extent_param
  parameter_table,
  closing_value,
  target_object,
  window_flag,           // rectangle_window_param
  pending_pick,          // the item list's parameter while its request is open
  y_extent,              // rectangle_y_extent_param
  init_values_cell,      // rectangle_reset
  fill_fields_cell,      // rectangle_set_field
  store_item_list_cell,  // rectangle_store_selection
  set_window_flag_cell,  // rectangle_remember_flag
  use_item_list_cell,    // rectangle_update_object
  apply_cell,            // rectangle_apply
  show_window_cell,      // rectangle_aux_window
  entry_property_cell,   // rectangle_stored_input
  action_cell,           // rectangle_action
  clear_selection_cell,  // rectangle_cancel: the item list's object released
  idle_cell,             // rectangle_idle
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 2042;
inline constexpr int form_symbol = 5947;  // rectangle_form

inline constexpr int window_global = 2041;  // rectangle_window_flag

// The eight parameters, in the order of the parameter table; columns as in
// kit::family::Parameter.  The x extent's select token is the field type
// value_field_type itself; the window switch remembers its flag through its
// setter.
// clang-format off
using kit::family::Parameter;
using kit::family::StartLock;
namespace de = direct_entry;
//                                 key                      token                    variable         field type                  choice plain record start            entry setter                state form
inline constexpr Parameter window    {2044,                     2060,                    window_flag,     2111, 0,                    false, 0,    0,     StartLock::none, 2045, set_window_flag_cell, 0,    2133};
inline constexpr Parameter target    {de::target_object_param,  de::target_object_token, target_object,   2112, 0,                    false, 0,    0,     StartLock::none, 2046, 0,                    0,    2138};
inline constexpr Parameter position  {2047,                     2063,                    picked_value,    2113, mk::field_alt_type,   false, 0,    0,     StartLock::none, 2048, 0,                    0,    2142};
inline constexpr Parameter item_list {2049,                     2065,                    item_list_value, 2114, 0,                    false, 0,    0,     StartLock::none, 2050, 0,                    0,    2144};
inline constexpr Parameter x_size    {2051,                     mk::value_field_type,    x_extent,        2115, mk::value_field_type, false, 0,    0,     StartLock::none, 2052, 0,                    0,    2149};
inline constexpr Parameter y_size    {2053,                     2069,                    y_extent,        2116, mk::value_field_type, false, 0,    0,     StartLock::none, 2054, 0,                    0,    2151};
inline constexpr Parameter amount    {2055,                     2071,                    apply_amount,    2117, mk::value_field_type, false, 0,    0,     StartLock::none, 2056, 0,                    0,    2153};
inline constexpr Parameter closing   {mk::closing_param,        mk::closing_token,       closing_value,   2118, 0,                    false, 0,    0,     StartLock::none, 2057, 0,                    0,    2156};
inline constexpr Parameter parameters[] = {window, target, position, item_list, x_size, y_size, amount, closing};
// clang-format on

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
