// regular_polygon_command: what its files share and what it exports.  The
// command asks for a window switch, the target object, a position, a
// selection, the size, the corner choice, the profile's amount and the side
// count, and draws a regular polygon with regular_polygon_build.  Its
// command, machine and closures are in regular_polygon_command.cpp, its
// handlers in regular_polygon_handlers.cpp and its form in
// regular_polygon_form.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix3/commands/direct_entry_family.h"

namespace trevix3::regular_polygon {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 17 are its
// variables, 18 to 29 its closures.  The cells of the family's roles carry
// its words; the command also calls the choice lists its choice table, the
// start its reset, the field writer its keyword entry and the alternative
// finisher its refresh.
enum Cell : int {
  current_value = 1,
  step_result,
  raw_entries,
  operation_begun,
  record_operation,
  parameter_table,
  closing_value,
  corner_flag,  // regular_polygon_corner_param: 1 measures the size to the corners
  target_object,
  choice_lists,  // the corner's two choices under its parameter
  first_amount,  // first_amount_param: twice the polygon's size
  selection_value,
  second_amount,  // second_amount_param: the profile's amount
  picked_value,
  window_flag,
  side_count,        // regular_polygon_side_count_param
  pending_pick,      // the selection's parameter while its request is open
  init_values_cell,  // the reset
  fill_fields_cell,  // the keyword entry
  store_selection_cell,
  convert_side_count_cell,
  set_window_flag_cell,
  apply_cell,
  check_side_count_cell,
  show_window_cell,
  entry_property_cell,  // the entry input: the raw value of a parameter's converted entry
  action_cell,
  clear_selection_cell,  // the refresh
  idle_cell,
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 1687;
inline constexpr int form_symbol = 5943;    // regular_polygon_form
inline constexpr int window_global = 1686;  // regular_polygon_window_flag

// The nine parameters, in the order of the parameter table; columns as in
// kit::family::Parameter.  The corner is a choice whose step accepts the
// members of a list (regular_polygon_corner_inputs).  The target, the
// position, the selection, the two amounts and the closing are the module's
// shared parameters.
// clang-format off
using kit::family::Parameter;
using kit::family::StartLock;
namespace de = direct_entry;
//                                    key                      token                    variable         field type                  choice plain record start             entry setter state form  choices
inline constexpr Parameter window    {1698,                    1711,                    window_flag,     1764, 0,                    false, 0,    0,     StartLock::none,  1699, 0,     0,    1787};
inline constexpr Parameter target    {de::target_object_param, de::target_object_token, target_object,   1765, 0,                    false, 0,    0,     StartLock::none,  1700, 0,     0,    1792};
inline constexpr Parameter typed     {de::typed_pick_param,    de::typed_pick_token,    picked_value,    1766, mk::field_alt_type,   false, 0,    0,     StartLock::none,  1701, 0,     0,    1796};
inline constexpr Parameter selection {de::selection_param,     de::selection_token,     selection_value, 1767, 0,                    false, 0,    0,     StartLock::none,  1702, 0,     0,    1798};
inline constexpr Parameter first     {de::first_amount_param,  de::first_amount_token,  first_amount,    1768, mk::value_field_type, false, 0,    0,     StartLock::none,  1703, 0,     0,    1802};
inline constexpr Parameter corner    {1689,                    1717,                    corner_flag,     1769, 0,                    true,  0,    0,     StartLock::none,  1704, 0,     0,    1804, 1744};
inline constexpr Parameter second    {de::second_amount_param, de::second_amount_token, second_amount,   1770, mk::value_field_type, false, 0,    0,     StartLock::none,  1705, 0,     0,    1806};
inline constexpr Parameter sides     {1706,                    1720,                    side_count,      1771, 0,                    false, 0,    0,     StartLock::none,  1707, 0,     0,    1808};
inline constexpr Parameter closing   {mk::closing_param,       mk::closing_token,       closing_value,   1772, 0,                    false, 0,    0,     StartLock::none,  1708, 0,     0,    1811};
inline constexpr Parameter parameters[] = {window, target, typed, selection, first, corner, second, sides, closing};
// clang-format on

namespace key {
enum : int {
  close = 1814,
  open = 1816,
  show_all = 1759,
  tag_first = 1862,
  tag_second = 1864,
  step_1 = 1709,
  step_2 = 1710,
  step_3 = 1723,
  step_4 = 1712,
  step_5 = 1724,
  step_6 = 1725,
  step_7 = 1727,
  step_8 = 1713,
  step_9 = 1728,
  step_10 = 1730,
  step_11 = 1714,
  step_12 = 1731,
  step_13 = 1733,
  step_14 = 1715,
  step_15 = 1736,
  step_16 = 1738,
  step_17 = 1716,
  step_18 = 1743,
  step_19 = 1741,
  step_20 = 1718,
  step_21 = 1746,
  step_22 = 1748,
  step_23 = 1719,
  step_24 = 1753,
  step_25 = 1751,
  step_26 = 1721,
  step_27 = 1758,
  step_28 = 1756,
  step_29 = 1722,
  selection_made = 1735,
  first_amount_taken = 1739,
  first_amount_retry = 1742,
  second_amount_taken = 1749,
  second_amount_retry = 1752,
  side_count_taken = 1754,
  side_count_retry = 1757,
};
}  // namespace key

inline constexpr int handler_count = 34;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // regular_polygon_handlers.cpp
void form_function();                                                       // regular_polygon_form.cpp
extern const kit::CommandDefinition definition;                             // regular_polygon_command.cpp

}  // namespace trevix3::regular_polygon
