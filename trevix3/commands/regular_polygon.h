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
// variables, 18 to 29 its closures.
enum Cell : int {
  input_value = 1,
  result_value,
  entry_table,
  operation_open,
  record_operation,
  parameter_table,
  closing_value,
  corner_flag,  // regular_polygon_corner_param: 1 measures the size to the corners
  target_object,
  choice_table,  // the corner's two choices under its parameter
  first_amount,  // first_amount_param: twice the polygon's size
  selection_value,
  second_amount,  // second_amount_param: the profile's amount
  picked_value,
  window_flag,
  side_count,  // regular_polygon_side_count_param
  pending_selection,
  reset_cell,
  keyword_entry_cell,
  store_selection_cell,
  convert_side_count_cell,
  set_window_flag_cell,
  apply_cell,
  check_side_count_cell,
  show_window_cell,
  entry_input_cell,
  action_cell,
  refresh_cell,
  idle_cell,
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 1687;
inline constexpr int form_symbol = 5943;  // regular_polygon_form

inline constexpr int window_param = 1698;
inline constexpr int corner_param = 1689;
inline constexpr int side_count_param = 1706;
inline constexpr int window_token = 1711;
inline constexpr int corner_token = 1717;
inline constexpr int side_count_token = 1720;
inline constexpr int window_global = 1686;  // regular_polygon_window_flag
inline constexpr int corner_inputs = 1744;  // regular_polygon_corner_inputs: the inputs the corner step accepts

namespace form_entry {
inline constexpr int target_object = 1792;
inline constexpr int typed_pick = 1796;
inline constexpr int selection = 1798;
inline constexpr int first_amount = 1802;
inline constexpr int corner = 1804;
inline constexpr int second_amount = 1806;
inline constexpr int side_count = 1808;
}  // namespace form_entry
namespace form_item {
inline constexpr int window = 1699;
inline constexpr int target_object = 1700;
inline constexpr int typed_pick = 1701;
inline constexpr int selection = 1702;
inline constexpr int first_amount = 1703;
inline constexpr int corner = 1704;
inline constexpr int second_amount = 1705;
inline constexpr int side_count = 1707;
inline constexpr int closing = 1708;
}  // namespace form_item
namespace field {
inline constexpr int window = 1764;
inline constexpr int target_object = 1765;
inline constexpr int typed_pick = 1766;
inline constexpr int selection = 1767;
inline constexpr int first_amount = 1768;
inline constexpr int corner = 1769;
inline constexpr int second_amount = 1770;
inline constexpr int side_count = 1771;
inline constexpr int closing = 1772;
}  // namespace field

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
