// basic_build_command: what its files share and what it exports.  The
// command asks for a window switch, the target object, a picked position, a
// selection and two amounts, and builds one circle with basic_build.  Its
// command, machine and closures are in basic_build_command.cpp, its handlers
// in basic_build_handlers.cpp and its form in basic_build_form.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix3/commands/direct_entry_family.h"

namespace trevix3::basic_build {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 14 are its
// variables, 15 to 24 its closures.  The cells that play a role of the
// family are named by the role (kit::family::cells_by_role); beside each
// closure, the name of its local function.
enum Cell : int {
  current_value = 1,
  step_result,
  raw_entries,           // per converted amount: (entry_input_key raw entry_extra_key extra)
  operation_begun,       // T once the action went on to its build, NIL when refused
  record_operation,      // T from every start: the action records its operation
  parameter_table,       // each parameter followed by its form item
  closing_value,         // closing_param
  target_object,         // target_object_param
  first_amount,          // first_amount_param: the circle's size
  selection_value,       // selection_param, kept marked
  second_amount,         // second_amount_param: the profile's amount
  picked_value,          // typed_pick_param: the position
  window_flag,           // basic_build_window_param: T shows the auxiliary window
  pending_pick,          // selection_param while its request is open
  init_values_cell,      // basic_build_reset
  fill_fields_cell,      // basic_build_set_field
  store_selection_cell,  // basic_build_store_selection
  set_window_flag_cell,  // basic_build_remember_flag
  apply_cell,            // basic_build_apply
  show_window_cell,      // basic_build_aux_window
  entry_property_cell,   // basic_build_stored_input
  action_cell,           // basic_build_action
  clear_selection_cell,  // basic_build_cancel: tail-calls refresh_parameter_objects
  idle_cell,             // basic_build_idle
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 1249;
inline constexpr int form_symbol = 5939;  // basic_build_form

inline constexpr int window_global = 1248;  // basic_build_window_flag

// The seven parameters, in the order of the parameter table; columns as in
// kit::family::Parameter.  Only the window switch's key and token are the
// command's own; the window switch remembers its flag through its setter.
// clang-format off
using kit::family::Parameter;
using kit::family::StartLock;
namespace de = direct_entry;
//                                  key                      token                    variable         field type                  choice plain record start            entry setter                state form
inline constexpr Parameter window     {1251,                     1266,                    window_flag,     1311, 0,                    false, 0,    0,     StartLock::none, 1252, set_window_flag_cell, 0,    1331};
inline constexpr Parameter target     {de::target_object_param,  de::target_object_token, target_object,   1312, 0,                    false, 0,    0,     StartLock::none, 1254, 0,                    0,    1336};
inline constexpr Parameter typed_pick {de::typed_pick_param,     de::typed_pick_token,    picked_value,    1313, mk::field_alt_type,   false, 0,    0,     StartLock::none, 1256, 0,                    0,    1341};
inline constexpr Parameter selection  {de::selection_param,      de::selection_token,     selection_value, 1314, 0,                    false, 0,    0,     StartLock::none, 1258, 0,                    0,    1343};
inline constexpr Parameter first      {de::first_amount_param,   de::first_amount_token,  first_amount,    1315, mk::value_field_type, false, 0,    0,     StartLock::none, 1260, 0,                    0,    1347};
inline constexpr Parameter second     {de::second_amount_param,  de::second_amount_token, second_amount,   1316, mk::value_field_type, false, 0,    0,     StartLock::none, 1262, 0,                    0,    1349};
inline constexpr Parameter closing    {mk::closing_param,        mk::closing_token,       closing_value,   1317, 0,                    false, 0,    0,     StartLock::none, 1263, 0,                    0,    1352};
inline constexpr Parameter parameters[] = {window, target, typed_pick, selection, first, second, closing};
// clang-format on

// The step keys: each handler is stored under one; the machine signals the
// keys of its steps (the last five have no handler).
namespace key {
enum : int {
  close = 1355,
  open = 1357,
  show_all = 1305,
  tag_first = 1389,
  tag_second = 1391,
  step_1 = 1264,
  step_2 = 1265,
  step_3 = 1279,
  step_4 = 1267,
  step_5 = 1280,
  step_6 = 1281,
  step_7 = 1283,
  step_8 = 1269,
  step_9 = 1284,
  step_10 = 1286,
  step_11 = 1271,
  step_12 = 1287,
  step_13 = 1289,
  step_14 = 1273,
  step_15 = 1292,
  step_16 = 1294,
  step_17 = 1275,
  step_18 = 1299,
  step_19 = 1297,
  step_20 = 1277,
  step_21 = 1304,
  step_22 = 1302,
  step_23 = 1278,
  selection_made = 1291,
  first_amount_taken = 1295,
  first_amount_retry = 1298,
  second_amount_taken = 1300,
  second_amount_retry = 1303,
};
}  // namespace key

// The pieces its files make, and what it exports to the top level's unit.
inline constexpr int handler_count = 28;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // basic_build_handlers.cpp
void form_function();                                                       // basic_build_form.cpp
extern const kit::CommandDefinition definition;                             // basic_build_command.cpp

}  // namespace trevix3::basic_build
