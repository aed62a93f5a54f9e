// slot_feature_command: what its files share and what it exports.  Its
// cells, its parameters and its step keys are named here, once; its member
// (the closure kit's tables, the step machine and the closure cells) is in
// slot_feature_command.cpp, its handlers in slot_feature_handlers.cpp and
// its form in slot_feature_form.cpp.  What the four feature commands share
// is in feature_family.h and command_family.h.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix2/commands/constants.h"
#include "trevix2/commands/feature_family.h"

namespace trevix2::slot_feature {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 25 are its
// variables, 26 to 49 its closures.
enum Cell : int {
  current_value = 1,  // what the step machine is about to put into state_current_input
  step_result,        // the last step's result; after a pick, the request's result
  selection_value,
  marked_value,  // the reference
  object_value,
  raw_entries,  // the entered records: parameter -> (entry_raw_key value entry_second_key second)
  operation_begun,
  record_operation,
  parameter_objects,  // the selection -> its host object
  size_selector_value,
  amount_value,
  size_row_value,
  slot_type_value,
  parameter_table,  // the parameter list: parameter -> its entry
  closing_value,
  unmarked_keys,  // the active parameters: those of the alternative pairs in use
  first_point_value,
  second_point_value,
  kept_values,        // reference, selection, amount -> the value last stored
  choice_lists,       // size list, size row, slot type -> their choice lists
  choice_sources,     // constant 1329
  window_value,       // the auxiliary flag
  pending_pick,       // the parameter whose pick is open
  end_profile_value,  // the no-apply flag
  size_list_value,
  init_values_cell,        // slot_feature_start
  fill_fields_cell,        // slot_feature_load_fields
  pick_object_cell,        // slot_feature_select_object
  pick_marked_cell,        // slot_feature_select_reference
  pick_selection_cell,     // slot_feature_select_selection
  store_aux_flag_cell,     // slot_feature_store_aux_flag
  touch_object_cell,       // slot_feature_set_object
  set_first_point_cell,    // slot_feature_set_first_point
  set_second_point_cell,   // slot_feature_set_second_point
  use_marked_cell,         // slot_feature_set_reference
  use_selection_cell,      // slot_feature_set_selection
  set_size_list_cell,      // slot_feature_set_size_list
  set_size_row_cell,       // slot_feature_set_size_row
  set_slot_type_cell,      // slot_feature_set_slot_type
  touch_amount_cell,       // slot_feature_set_amount
  touch_end_profile_cell,  // slot_feature_set_flag
  set_size_selector_cell,  // slot_feature_set_size_selector
  run_build_cell,          // slot_feature_apply
  show_window_cell,        // slot_feature_show_aux_window
  store_choice_cell,       // slot_feature_set_choices
  entry_property_cell,     // slot_feature_get_entry_value
  action_cell,             // slot_feature_action
  clear_selection_cell,    // slot_feature_alt_finish
  idle_cell,               // slot_feature_idle
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 1303;
inline constexpr int form_symbol = 6369;  // slot_feature_form

// The thirteen parameters, in the order of parameter_table; columns as in
// family::Parameter.  The reference is the family's marked value, the
// no-apply flag its end profile.
// clang-format off
using family::Parameter;
using family::StartLock;
//                                        key   token              variable             field type                  choice plain record start            entry setter                  state form
inline constexpr Parameter aux_flag      {1330, 1348,              window_value,      1421, 0,                    false, 0,    0,     StartLock::none, 1331, store_aux_flag_cell,    0,    1461};
inline constexpr Parameter object        {148,  177,               object_value,        1422, 0,                    false, 0,    0,     StartLock::none, 1332, 0,                      0,    1466};
inline constexpr Parameter first_point   {1333, 1351,              first_point_value,   1423, mk::field_alt_type,   false, 0,    0,     StartLock::none, 1334, set_first_point_cell,   0,    1468};
inline constexpr Parameter second_point  {1335, 1353,              second_point_value,  1424, mk::field_alt_type,   false, 0,    0,     StartLock::none, 1336, set_second_point_cell,  0,    1470};
inline constexpr Parameter reference     {152,  181,               marked_value,     1425, 0,                    false, 0,    0,     StartLock::none, 1337, 0,                      1356, 1472};
inline constexpr Parameter selection     {154,  191,               selection_value,     1426, 0,                    false, 0,    0,     StartLock::none, 1338, 0,                      1355, 1474};
inline constexpr Parameter size_list     {1305, k::choice_keyword, size_list_value,     1427, 0,                    true,  0,    0,     StartLock::none, 1339, set_size_list_cell,     0,    1478};
inline constexpr Parameter size_row      {128,  195,               size_row_value,      1428, 0,                    true,  0,    0,     StartLock::none, 1340, set_size_row_cell,      0,    1480};
inline constexpr Parameter slot_type     {132,  197,               slot_type_value,     1429, 0,                    true,  0,    0,     StartLock::none, 1341, set_slot_type_cell,     0,    1482};
inline constexpr Parameter amount        {159,  199,               amount_value,        1430, mk::value_field_type, false, 0,    0,     StartLock::none, 1342, 0,                      1362, 1484};
inline constexpr Parameter no_apply      {161,  202,               end_profile_value,      1431, 0,                    false, 0,    0,     StartLock::none, 1343, 0,                      0,    1486};
inline constexpr Parameter size_selector {163,  204,               size_selector_value, 1432, 0,                    false, 0,    0,     StartLock::none, 1344, set_size_selector_cell, 0,    1488};
inline constexpr Parameter closing       {165,  206,               closing_value,       1433, 0,                    false, 0,    0,     StartLock::none, 1345, 0,                      0,    1492};
inline constexpr Parameter parameters[] = {aux_flag,  object,   first_point, second_point, reference,     selection, size_list,
                                           size_row,  slot_type, amount,     no_apply,     size_selector, closing};
// clang-format on

// The step keys: each handler is stored under one, and the step machine
// signals the keys of its steps (slot_feature_key_...; the unhandled keys
// have no handler).
namespace key {
enum : int {
  close = 1495,
  open = 1497,
  show_all = 1416,
  tag_first = 1581,
  tag_second = 1583,
  step_1 = 1346,
  step_2 = 1347,
  step_3 = 1367,
  step_4 = 1349,
  step_5 = 1368,
  step_6 = 1369,
  step_7 = 1371,
  step_8 = 1350,
  step_9 = 1374,
  step_10 = 1376,
  step_11 = 1352,
  step_12 = 1377,
  step_13 = 1379,
  step_14 = 1354,
  step_15 = 1380,
  step_16 = 1382,
  step_17 = 1357,
  step_18 = 1385,
  step_19 = 1387,
  step_20 = 1358,
  step_21 = 1390,
  step_22 = 1392,
  step_23 = 1359,
  step_24 = 1395,
  step_25 = 1397,
  step_26 = 1360,
  step_27 = 1399,
  step_28 = 1401,
  step_29 = 1361,
  step_30 = 1403,
  step_31 = 1405,
  step_32 = 1363,
  step_33 = 1410,
  step_34 = 1408,
  step_35 = 1364,
  step_36 = 1411,
  step_37 = 1848,
  step_38 = 1858,
  step_39 = 1365,
  step_40 = 1412,
  step_41 = 1413,
  step_42 = 1415,
  step_43 = 1366,
  unhandled_1 = 1373,
  unhandled_2 = 1384,
  unhandled_3 = 1389,
  unhandled_4 = 1393,
  unhandled_5 = 1406,
  unhandled_6 = 1409,
};
}  // namespace key

// The pieces its files make, and what it exports to the top level's unit.
inline constexpr int handler_count = 48;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // slot_feature_handlers.cpp
void form_function();                                                       // slot_feature_form.cpp
extern const kit::CommandDefinition definition;                             // slot_feature_command.cpp

}  // namespace trevix2::slot_feature
