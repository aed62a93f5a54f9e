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
// variables, 19 to 30 its closures.  The cells of the family's roles carry
// its words; the command also calls the start its reset, the field writer
// its keyword entry and the alternative finisher its refresh.
enum Cell : int {
  current_value = 1,
  step_result,
  circle_size,  // slope_angle_circle_size_param
  raw_entries,
  operation_begun,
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
  pending_pick,      // the selection's parameter while its request is open
  end_size,          // slope_angle_end_size_param
  init_values_cell,  // the reset
  fill_fields_cell,  // the keyword entry
  store_selection_cell,
  convert_circle_size_cell,
  set_window_flag_cell,
  apply_cell,
  check_circle_size_cell,
  show_window_cell,
  entry_property_cell,  // the entry input: the raw value of a parameter's converted entry
  action_cell,
  clear_selection_cell,  // the refresh
  idle_cell,
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 1441;
inline constexpr int form_symbol = 5941;  // slope_angle_form

inline constexpr int window_global = 1440;   // slope_angle_window_flag
inline constexpr int fixed_end_size = 1519;  // the end size a build with the fixed end takes

// The nine parameters, in the order of the parameter table; columns as in
// kit::family::Parameter.  The end size's state field is the option field
// that shows which end size is in force (unmarked while it is entered,
// marked while the fixed end is).  The target, the position, the selection,
// the amount and the closing are the module's shared parameters.
// clang-format off
using kit::family::Parameter;
using kit::family::StartLock;
namespace de = direct_entry;
//                                    key                      token                    variable         field type                  choice plain record start             entry setter state form
inline constexpr Parameter window    {1443,                    1458,                    window_flag,     1509, 0,                    false, 0,    0,     StartLock::none,  1444, 0,     0,    1533};
inline constexpr Parameter target    {de::target_object_param, de::target_object_token, target_object,   1510, 0,                    false, 0,    0,     StartLock::none,  1445, 0,     0,    1538};
inline constexpr Parameter typed     {de::typed_pick_param,    de::typed_pick_token,    picked_value,    1511, mk::field_alt_type,   false, 0,    0,     StartLock::none,  1446, 0,     0,    1542};
inline constexpr Parameter selection {de::selection_param,     de::selection_token,     selection_value, 1512, 0,                    false, 0,    0,     StartLock::none,  1447, 0,     0,    1544};
inline constexpr Parameter circle    {1448,                    1463,                    circle_size,     1513, mk::value_field_type, false, 0,    0,     StartLock::none,  1449, 0,     0,    1548};
inline constexpr Parameter end       {1450,                    1465,                    end_size,        1514, mk::value_field_type, false, 0,    0,     StartLock::none,  1451, 0,     1466, 1550};
inline constexpr Parameter fixed     {1452,                    1468,                    fixed_end_flag,  1515, 0,                    false, 0,    0,     StartLock::none,  1453, 0,     0,    1552};
inline constexpr Parameter second    {de::second_amount_param, de::second_amount_token, second_amount,   1516, mk::value_field_type, false, 0,    0,     StartLock::none,  1454, 0,     0,    1554};
inline constexpr Parameter closing   {mk::closing_param,       mk::closing_token,       closing_value,   1517, 0,                    false, 0,    0,     StartLock::none,  1455, 0,     0,    1557};
inline constexpr Parameter parameters[] = {window, target, typed, selection, circle, end, fixed, second, closing};
// clang-format on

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
