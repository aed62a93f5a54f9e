// round_feature_subpanel_command: what its files share and what it exports.
// Its cells, its parameters and its step keys are named here, once; its
// member (the closure kit's tables, the step machine and the closure cells)
// is in round_feature_subpanel_command.cpp, its handlers in
// round_feature_subpanel_handlers.cpp and its form in
// round_feature_subpanel_form.cpp.  What the four feature commands share is
// in feature_family.h and command_family.h.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix2/commands/feature_family.h"

namespace trevix2::round_feature_subpanel {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 25 are its
// variables, 26 to 52 its closures.
enum Cell : int {
  current_value = 1,
  step_result,
  selection_value,
  marked_value,
  object_value,
  position_value,
  second_profile_value,
  second_size_value,
  raw_entries,
  main_size_value,
  forwarded_value,
  locked_keys,
  operation_begun,
  record_operation,
  parameter_objects,
  amount_value,
  type_value,
  parameter_table,
  closing_value,
  unmarked_keys,
  kept_values,
  choice_lists,
  window_value,
  pending_pick,
  end_profile_value,
  init_values_cell,           // round_feature_subpanel_init_values
  fill_fields_cell,           // round_feature_subpanel_fill_fields
  set_locked_cell,            // round_feature_subpanel_set_locked
  may_change_cell,            // round_feature_subpanel_may_change
  filter_input_cell,          // round_feature_subpanel_filter_input
  apply_forwarded_cell,       // round_feature_subpanel_apply_forwarded
  pick_object_cell,           // round_feature_subpanel_pick_object
  pick_marked_cell,           // round_feature_subpanel_pick_marked
  pick_selection_cell,        // round_feature_subpanel_pick_selection
  keep_window_cell,           // round_feature_subpanel_keep_window
  touch_object_cell,          // round_feature_subpanel_touch_object
  touch_position_cell,        // round_feature_subpanel_touch_position
  use_marked_cell,            // round_feature_subpanel_use_marked
  use_selection_cell,         // round_feature_subpanel_use_selection
  switch_type_cell,           // round_feature_subpanel_switch_type
  touch_main_size_cell,       // round_feature_subpanel_touch_main_size
  touch_amount_cell,          // round_feature_subpanel_touch_amount
  touch_end_profile_cell,     // round_feature_subpanel_touch_end_profile
  touch_second_size_cell,     // round_feature_subpanel_touch_second_size
  touch_second_profile_cell,  // round_feature_subpanel_touch_second_profile
  run_build_cell,             // round_feature_subpanel_run_build
  show_window_cell,           // round_feature_subpanel_show_window
  entry_property_cell,        // round_feature_subpanel_entry_property
  action_cell,                // round_feature_subpanel_action
  clear_selection_cell,       // round_feature_subpanel_clear_selection
  idle_cell,                  // round_feature_subpanel_idle
  forward_value_cell,         // round_feature_subpanel_forward_value
  cell_count = forward_value_cell,
};

inline constexpr int command_symbol = 791;
inline constexpr int form_symbol = 6366;  // round_feature_subpanel_form

// The twelve parameters, in the order of parameter_table; columns as in
// family::Parameter.  The second profile amount's key is
// round_feature_second_profile_amount, a key here.
// clang-format off
using family::Parameter;
using family::StartLock;
//                                         key  token variable              field type                  choice plain record start                entry setter                     state form choices
inline constexpr Parameter window         {801, 818,  window_value,         890,  0,                    false, 0,    891,   StartLock::none,     802,  keep_window_cell,          0,    940};
inline constexpr Parameter object         {148, 177,  object_value,         892,  0,                    false, 0,    893,   StartLock::none,     803,  0,                         0,    945};
inline constexpr Parameter position       {150, 179,  position_value,       894,  mk::field_alt_type,   false, 0,    895,   StartLock::none,     804,  touch_position_cell,       0,    947};
inline constexpr Parameter marked         {152, 181,  marked_value,         896,  0,                    false, 0,    897,   StartLock::none,     805,  0,                         823,  949};
inline constexpr Parameter selection      {154, 191,  selection_value,      898,  0,                    false, 0,    899,   StartLock::none,     806,  0,                         822,  951};
inline constexpr Parameter type           {132, 197,  type_value,           900,  0,                    true,  0,    901,   StartLock::none,     807,  switch_type_cell,          0,    955, 860};
inline constexpr Parameter main_size      {808, 827,  main_size_value,      902,  mk::value_field_type, false, 0,    903,   StartLock::none,     809,  touch_main_size_cell,      0,    959};
inline constexpr Parameter amount         {159, 199,  amount_value,         904,  mk::value_field_type, false, 0,    905,   StartLock::none,     810,  0,                         829,  961};
inline constexpr Parameter end_profile    {161, 202,  end_profile_value,    906,  0,                    false, 0,    907,   StartLock::none,     811,  0,                         0,    963};
inline constexpr Parameter second_size    {812, 832,  second_size_value,    908,  mk::value_field_type, false, 0,    909,   StartLock::unlocked, 813,  touch_second_size_cell,    0,    969};
inline constexpr Parameter second_profile {340, 342,  second_profile_value, 910,  mk::value_field_type, false, 0,    911,   StartLock::unlocked, 814,  touch_second_profile_cell, 0,    971};
inline constexpr Parameter closing        {165, 206,  closing_value,        912,  0,                    false, 0,    913,   StartLock::none,     815,  0,                         0,    977};
inline constexpr Parameter parameters[] = {window,    object,      position,    marked,         selection, type,
                                           main_size, amount,      end_profile, second_size,    second_profile, closing};
// clang-format on

// The step keys: each handler is stored under one, and the step machine
// signals the keys of its steps (round_feature_subpanel_key_...; the
// unhandled keys have no handler).
namespace key {
enum : int {
  close = 979,
  open = 981,
  show_all = 886,
  tag_first = 1079,
  tag_second = 1081,
  step_1 = 816,
  step_2 = 817,
  step_3 = 836,
  step_4 = 819,
  step_5 = 837,
  step_6 = 838,
  step_7 = 840,
  step_8 = 820,
  step_9 = 843,
  step_10 = 845,
  step_11 = 821,
  step_12 = 846,
  step_13 = 848,
  step_14 = 824,
  step_15 = 851,
  step_16 = 853,
  step_17 = 825,
  step_18 = 856,
  step_19 = 858,
  step_20 = 826,
  step_21 = 862,
  step_22 = 864,
  step_23 = 828,
  step_24 = 869,
  step_25 = 867,
  step_26 = 830,
  step_27 = 874,
  step_28 = 872,
  step_29 = 831,
  step_30 = 875,
  step_31 = 1252,
  step_32 = 1257,
  step_33 = 833,
  step_34 = 880,
  step_35 = 878,
  step_36 = 834,
  step_37 = 885,
  step_38 = 883,
  step_39 = 835,
  unhandled_1 = 842,
  unhandled_2 = 850,
  unhandled_3 = 855,
  unhandled_4 = 859,
  unhandled_5 = 865,
  unhandled_6 = 868,
  unhandled_7 = 870,
  unhandled_8 = 873,
  unhandled_9 = 876,
  unhandled_10 = 879,
  unhandled_11 = 881,
  unhandled_12 = 884,
};
}  // namespace key

// The pieces its files make, and what it exports to the top level's unit.
inline constexpr int handler_count = 44;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // round_feature_subpanel_handlers.cpp
void form_function();                                                       // round_feature_subpanel_form.cpp
extern const kit::CommandDefinition definition;                             // round_feature_subpanel_command.cpp

}  // namespace trevix2::round_feature_subpanel
