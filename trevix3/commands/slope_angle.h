// slope_angle_command: what its files share and what it exports.  The
// command asks for a window switch, the target object, a position, a
// selection, a circle size, an end size that is entered or fixed, and the
// profile's amount, and builds a circle with its slope angle with
// slope_angle_build.  Its command, machine and closures are in
// slope_angle_command.cpp, its handlers in slope_angle_handlers.cpp and its
// form in slope_angle_form.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix3/commands/direct_entry_family.h"

namespace trevix3::slope_angle {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 18 are its
// variables, 19 to 30 its closures.
enum Cell : int {
  input_value = 1,
  result_value,
  circle_size,  // slope_angle_circle_size_param
  entry_table,
  operation_open,
  record_operation,
  parameter_table,
  closing_value,
  entered_value_keys,  // holds the end size's parameter while the end size is entered
  target_object,
  remembered_values,  // the end size last accepted or replaced, under its parameter
  selection_value,
  second_amount,  // second_amount_param: the profile's amount, the angle's divisor
  picked_value,
  fixed_end_flag,  // slope_angle_fixed_end_param: T while the fixed end is chosen
  window_flag,
  pending_selection,
  end_size,  // slope_angle_end_size_param
  reset_cell,
  keyword_entry_cell,
  store_selection_cell,
  convert_circle_size_cell,
  set_window_flag_cell,
  apply_cell,
  check_circle_size_cell,
  show_window_cell,
  entry_input_cell,
  action_cell,
  refresh_cell,
  idle_cell,
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 1441;
inline constexpr int form_symbol = 5941;  // slope_angle_form

inline constexpr int window_param = 1443;
inline constexpr int circle_size_param = 1448;
inline constexpr int end_size_param = 1450;
inline constexpr int fixed_end_param = 1452;
inline constexpr int window_token = 1458;
inline constexpr int circle_size_token = 1463;
inline constexpr int end_size_token = 1465;
inline constexpr int fixed_end_token = 1468;
inline constexpr int window_global = 1440;          // slope_angle_window_flag
inline constexpr int end_size_option_field = 1466;  // the field that shows which end size is in force
inline constexpr int fixed_end_size = 1519;         // the end size a build with the fixed end takes

namespace form_entry {
inline constexpr int target_object = 1538;
inline constexpr int typed_pick = 1542;
inline constexpr int selection = 1544;
inline constexpr int circle_size = 1548;
inline constexpr int end_size = 1550;
inline constexpr int second_amount = 1554;
}  // namespace form_entry
namespace form_item {
inline constexpr int window = 1444;
inline constexpr int target_object = 1445;
inline constexpr int typed_pick = 1446;
inline constexpr int selection = 1447;
inline constexpr int circle_size = 1449;
inline constexpr int end_size = 1451;
inline constexpr int fixed_end = 1453;
inline constexpr int second_amount = 1454;
inline constexpr int closing = 1455;
}  // namespace form_item
namespace field {
inline constexpr int window = 1509;
inline constexpr int target_object = 1510;
inline constexpr int typed_pick = 1511;
inline constexpr int selection = 1512;
inline constexpr int circle_size = 1513;
inline constexpr int end_size = 1514;
inline constexpr int fixed_end = 1515;
inline constexpr int second_amount = 1516;
inline constexpr int closing = 1517;
}  // namespace field

namespace key {
enum : int {
  close = 1560,
  open = 1562,
  show_all = 1504,
  tag_first = 1607,
  tag_second = 1609,
  step_1 = 1456,
  step_2 = 1457,
  step_3 = 1472,
  step_4 = 1459,
  step_5 = 1473,
  step_6 = 1474,
  step_7 = 1476,
  step_8 = 1460,
  step_9 = 1477,
  step_10 = 1479,
  step_11 = 1461,
  step_12 = 1480,
  step_13 = 1482,
  step_14 = 1462,
  step_15 = 1485,
  step_16 = 1487,
  step_17 = 1464,
  step_18 = 1492,
  step_19 = 1490,
  step_20 = 1467,
  step_21 = 1497,
  step_22 = 1495,
  step_23 = 1469,
  step_24 = 1498,
  step_25 = 1668,
  step_26 = 1672,
  step_27 = 1470,
  step_28 = 1503,
  step_29 = 1501,
  step_30 = 1471,
  selection_made = 1484,
  circle_size_taken = 1488,
  circle_size_retry = 1491,
  end_size_taken = 1493,
  end_size_retry = 1496,
  second_amount_taken = 1499,
  second_amount_retry = 1502,
};
}  // namespace key

inline constexpr int handler_count = 35;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // slope_angle_handlers.cpp
void form_function();                                                       // slope_angle_form.cpp
extern const kit::CommandDefinition definition;                             // slope_angle_command.cpp

}  // namespace trevix3::slope_angle
