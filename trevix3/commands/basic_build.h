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
// variables, 15 to 24 its closures.
enum Cell : int {
  input_value = 1,
  result_value,
  entry_table,        // per converted amount: (entry_input_key raw entry_extra_key extra)
  operation_open,     // T once the action went on to its build, NIL when refused
  record_operation,   // T from every start: the action records its operation
  parameter_table,    // each parameter followed by its form item
  closing_value,      // closing_param
  target_object,      // target_object_param
  first_amount,       // first_amount_param: the circle's size
  selection_value,    // selection_param, kept marked
  second_amount,      // second_amount_param: the profile's amount
  picked_value,       // typed_pick_param: the position
  window_flag,        // basic_build_window_param: T shows the auxiliary window
  pending_selection,  // selection_param while its request is open
  reset_cell,
  keyword_entry_cell,
  store_selection_cell,
  set_window_flag_cell,
  apply_cell,
  show_window_cell,
  entry_input_cell,
  action_cell,
  refresh_cell,
  idle_cell,
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 1249;
inline constexpr int form_symbol = 5939;  // basic_build_form

// Its own parameter, its select token and the global of its window flag.
inline constexpr int window_param = 1251;
inline constexpr int window_token = 1266;
inline constexpr int window_global = 1248;  // basic_build_window_flag

// Its form entries' names and their items (the third element, the
// parameter table's value), and the fields its keyword entry writes.
namespace form_entry {
inline constexpr int target_object = 1336;
inline constexpr int typed_pick = 1341;
inline constexpr int selection = 1343;
inline constexpr int first_amount = 1347;
inline constexpr int second_amount = 1349;
}  // namespace form_entry
namespace form_item {
inline constexpr int window = 1252;
inline constexpr int target_object = 1254;
inline constexpr int typed_pick = 1256;
inline constexpr int selection = 1258;
inline constexpr int first_amount = 1260;
inline constexpr int second_amount = 1262;
inline constexpr int closing = 1263;
}  // namespace form_item
namespace field {
inline constexpr int window = 1311;
inline constexpr int target_object = 1312;
inline constexpr int typed_pick = 1313;
inline constexpr int selection = 1314;
inline constexpr int first_amount = 1315;
inline constexpr int second_amount = 1316;
inline constexpr int closing = 1317;
}  // namespace field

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
