// slot_feature_subpanel_command: what its files share and what it exports.
// Its cells, its parameters and its step keys are named here, once; its
// member (the closure kit's tables, the step machine and the closure cells)
// is in slot_feature_subpanel_command.cpp, its handlers in
// slot_feature_subpanel_handlers.cpp and its form in
// slot_feature_subpanel_form.cpp.  What the four feature commands share is
// in feature_family.h and command_family.h.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix2/commands/feature_family.h"

namespace trevix2::slot_feature_subpanel {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 26 are its
// variables, 27 to 54 its closures.
// clang-format off
enum Cell : int {
  current_value = 1,       // what the machine last put into state_current_input
  step_result,             // the announcement value; after a pick, the pick's result
  selection_value,         // selection_param
  marked_value,            // the reference, parameter 152
  object_value,            // parameter 148
  end_amount_value,        // parameter 340
  second_width_value,      // parameter 812
  raw_entries,             // per converted parameter (266 raw 267 second)
  width_value,             // parameter 808
  forwarded_value,         // what forward_callback_value answered for the last filtered input
  locked_keys,             // the disabled keys: parameters that may not be set
  operation_begun,         // T once the action got past begin_operation
  record_operation,        // the action records the operation when non-NIL
  parameter_objects,       // the selection's host object under selection_param
  amount_value,            // parameter 159
  slot_type_value,         // parameter 132
  parameter_table,         // parameter -> its entry field
  closing_value,           // closing_param
  unmarked_keys,           // the active keys: the parameters of the exclusive pairs in use
  first_point_value,       // parameter 1333
  second_point_value,      // parameter 1335
  kept_values,             // the saved values: the last value of 152, selection_param and 159
  choice_lists,            // (132 choices): the slot type's choice description
  window_value,            // the auxiliary flag, parameter 1907
  pending_pick,            // the parameter whose option request is open
  end_profile_value,       // the flag, parameter 161
  init_values_cell,        // slot_feature_subpanel_start
  fill_fields_cell,        // slot_feature_subpanel_load_fields
  set_locked_cell,         // slot_feature_subpanel_set_enabled
  may_change_cell,         // slot_feature_subpanel_check_enabled
  filter_input_cell,       // slot_feature_subpanel_filter_input
  apply_forwarded_cell,    // slot_feature_subpanel_apply_forwarded
  pick_object_cell,        // slot_feature_subpanel_select_object
  pick_marked_cell,        // slot_feature_subpanel_select_reference
  pick_selection_cell,     // slot_feature_subpanel_select_selection
  store_aux_flag_cell,     // slot_feature_subpanel_store_aux_flag
  touch_object_cell,       // slot_feature_subpanel_set_object
  set_first_point_cell,    // slot_feature_subpanel_set_first_point
  set_second_point_cell,   // slot_feature_subpanel_set_second_point
  use_marked_cell,         // slot_feature_subpanel_set_reference
  use_selection_cell,      // slot_feature_subpanel_set_selection
  set_slot_type_cell,      // slot_feature_subpanel_set_slot_type
  set_width_cell,          // slot_feature_subpanel_set_width
  touch_amount_cell,       // slot_feature_subpanel_set_amount
  touch_end_profile_cell,  // slot_feature_subpanel_set_flag
  set_second_width_cell,   // slot_feature_subpanel_set_second_width
  set_end_amount_cell,     // slot_feature_subpanel_set_end_amount
  run_build_cell,          // slot_feature_subpanel_apply
  show_window_cell,        // slot_feature_subpanel_show_aux_window
  entry_property_cell,     // slot_feature_subpanel_get_entry_value
  action_cell,             // slot_feature_subpanel_action
  clear_selection_cell,    // slot_feature_subpanel_alt_finish
  idle_cell,               // slot_feature_subpanel_idle
  forward_value_cell,      // slot_feature_subpanel_forward_value
  cell_count = forward_value_cell,
};
// clang-format on

inline constexpr int command_symbol = 1897;
inline constexpr int form_symbol = 6370;  // slot_feature_subpanel_form

// The thirteen parameters, in the order of parameter_table; columns as in
// family::Parameter (its state column is the option field of an exclusive
// pair).  The reference is the family's marked value, the flag its end
// profile.
// clang-format off
using family::Parameter;
using family::StartLock;
//                                       key   token variable            field type                  choice plain record start                entry setter                 state form  choices
inline constexpr Parameter aux_flag     {1907, 1923, window_value,     1995, 0,                    false, 0,    1996,  StartLock::none,     1908, store_aux_flag_cell,   0,    2046};
inline constexpr Parameter object       {148,  177,  object_value,       1997, 0,                    false, 0,    1998,  StartLock::none,     1909, 0,                     0,    2051};
inline constexpr Parameter first_point  {1333, 1351, first_point_value,  1999, mk::field_alt_type,   false, 0,    2000,  StartLock::none,     1910, set_first_point_cell,  0,    2053};
inline constexpr Parameter second_point {1335, 1353, second_point_value, 2001, mk::field_alt_type,   false, 0,    2002,  StartLock::none,     1911, set_second_point_cell, 0,    2055};
inline constexpr Parameter reference    {152,  181,  marked_value,    2003, 0,                    false, 0,    2004,  StartLock::none,     1912, 0,                     1929, 2057};
inline constexpr Parameter selection    {154,  191,  selection_value,    2005, 0,                    false, 0,    2006,  StartLock::none,     1913, 0,                     1928, 2059};
inline constexpr Parameter slot_type    {132,  197,  slot_type_value,    2007, 0,                    true,  0,    2008,  StartLock::none,     1914, set_slot_type_cell,    0,    2063, 1967};
inline constexpr Parameter width        {808,  827,  width_value,        2009, mk::value_field_type, false, 0,    2010,  StartLock::none,     1915, set_width_cell,        0,    2067};
inline constexpr Parameter amount       {159,  199,  amount_value,       2011, mk::value_field_type, false, 0,    2012,  StartLock::none,     1916, 0,                     1934, 2069};
inline constexpr Parameter flag         {161,  202,  end_profile_value,         2013, 0,                    false, 0,    2014,  StartLock::none,     1917, 0,                     0,    2071};
inline constexpr Parameter second_width {812,  832,  second_width_value, 2015, mk::value_field_type, false, 0,    2016,  StartLock::unlocked, 1918, set_second_width_cell, 0,    2077};
inline constexpr Parameter end_amount   {340,  342,  end_amount_value,   2017, mk::value_field_type, false, 0,    2018,  StartLock::unlocked, 1919, set_end_amount_cell,   0,    2079};
inline constexpr Parameter closing      {165,  206,  closing_value,      2019, 0,                    false, 0,    2020,  StartLock::none,     1920, 0,                     0,    2085};
inline constexpr Parameter parameters[] = {aux_flag,  object, first_point, second_point, reference,  selection, slot_type,
                                           width,     amount, flag,        second_width, end_amount, closing};
// clang-format on

// The step keys: each handler is stored under one, and the step machine
// signals the keys of its steps (slot_feature_subpanel_key_...; the keys of
// a typed, refused or picked value have no handler).
namespace key {
enum : int {
  close = 2087,
  open = 2089,
  show_all = 1993,
  tag_first = 2193,
  tag_second = 2195,
  step_1 = 1921,
  step_2 = 1922,
  step_3 = 1940,
  step_4 = 1924,
  step_5 = 1941,
  step_6 = 1942,
  step_7 = 1944,
  step_8 = 1925,
  step_9 = 1947,
  step_10 = 1949,
  step_11 = 1926,
  step_12 = 1950,
  step_13 = 1952,
  step_14 = 1927,
  step_15 = 1953,
  step_16 = 1955,
  step_17 = 1930,
  step_18 = 1958,
  step_19 = 1960,
  step_20 = 1931,
  step_21 = 1963,
  step_22 = 1965,
  step_23 = 1932,
  step_24 = 1969,
  step_25 = 1971,
  step_26 = 1933,
  step_27 = 1976,
  step_28 = 1974,
  step_29 = 1935,
  step_30 = 1981,
  step_31 = 1979,
  step_32 = 1936,
  step_33 = 1982,
  step_34 = 2378,
  step_35 = 2383,
  step_36 = 1937,
  step_37 = 1987,
  step_38 = 1985,
  step_39 = 1938,
  step_40 = 1992,
  step_41 = 1990,
  step_42 = 1939,
  object_picked = 1946,
  reference_picked = 1957,
  selection_picked = 1962,
  selection_alt_stored = 1966,
  width_typed = 1972,
  width_refused = 1975,
  amount_typed = 1977,
  amount_refused = 1980,
  second_width_typed = 1983,
  second_width_refused = 1986,
  end_amount_typed = 1988,
  end_amount_refused = 1991,
};
}  // namespace key

// The pieces its files make, and what it exports to the top level's unit.
inline constexpr int handler_count = 47;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // slot_feature_subpanel_handlers.cpp
void form_function();                                                       // slot_feature_subpanel_form.cpp
extern const kit::CommandDefinition definition;                             // slot_feature_subpanel_command.cpp

}  // namespace trevix2::slot_feature_subpanel
