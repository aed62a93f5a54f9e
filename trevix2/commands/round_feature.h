// round_feature_command: what its files share and what it exports.  Its
// cells, its parameters and its step keys are named here, once; its member
// (the closure kit's tables, the step machine and the closure cells) is in
// round_feature_command.cpp, its handlers in round_feature_handlers.cpp and
// its form in round_feature_form.cpp.  What the four feature commands share
// is in feature_family.h and command_family.h.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix2/commands/feature_family.h"

namespace trevix2::round_feature {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 24 are its
// variables, 25 to 47 its closures.
enum Cell : int {
  current_value = 1,
  step_result,
  selection_value,
  marked_value,
  object_value,
  position_value,
  raw_entries,
  operation_begun,
  record_operation,
  parameter_objects,
  extra_circle_value,
  amount_value,
  size_value,
  type_value,
  parameter_table,
  closing_value,
  unmarked_keys,
  kept_values,
  choice_lists,
  choice_sources,
  window_value,
  pending_pick,
  end_profile_value,
  angle_value,
  init_values_cell,        // round_feature_init_values
  fill_fields_cell,        // round_feature_fill_fields
  pick_object_cell,        // round_feature_pick_object
  pick_marked_cell,        // round_feature_pick_marked
  pick_selection_cell,     // round_feature_pick_selection
  keep_window_cell,        // round_feature_keep_window
  touch_object_cell,       // round_feature_touch_object
  touch_position_cell,     // round_feature_touch_position
  use_marked_cell,         // round_feature_use_marked
  use_selection_cell,      // round_feature_use_selection
  switch_angle_cell,       // round_feature_switch_angle
  keep_size_cell,          // round_feature_keep_size
  keep_type_cell,          // round_feature_keep_type
  touch_amount_cell,       // round_feature_touch_amount
  touch_end_profile_cell,  // round_feature_touch_end_profile
  keep_extra_circle_cell,  // round_feature_keep_extra_circle
  run_build_cell,          // round_feature_run_build
  show_window_cell,        // round_feature_show_window
  store_choice_cell,       // round_feature_store_choice
  entry_property_cell,     // round_feature_entry_property
  action_cell,             // round_feature_action
  clear_selection_cell,    // round_feature_clear_selection
  idle_cell,               // round_feature_idle
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 107;
inline constexpr int form_symbol = 6364;  // round_feature_form

// The twelve parameters, in the order of parameter_table; columns as in
// family::Parameter.
// clang-format off
using family::Parameter;
using family::StartLock;
//                                       key  token variable            field type                  choice plain record start            entry setter                  state form
inline constexpr Parameter window       {146, 175,  window_value,       286,  0,                    false, 287,  0,     StartLock::none, 147,  keep_window_cell,       0,    355};
inline constexpr Parameter object       {148, 177,  object_value,       288,  0,                    false, 289,  0,     StartLock::none, 149,  0,                      0,    363};
inline constexpr Parameter position     {150, 179,  position_value,     290,  mk::field_alt_type,   false, 293,  0,     StartLock::none, 151,  touch_position_cell,    0,    366};
inline constexpr Parameter marked       {152, 181,  marked_value,       294,  0,                    false, 295,  0,     StartLock::none, 153,  0,                      186,  370};
inline constexpr Parameter selection    {154, 191,  selection_value,    296,  0,                    false, 297,  0,     StartLock::none, 155,  0,                      183,  374};
inline constexpr Parameter angle        {115, 193,  angle_value,        298,  0,                    true,  299,  0,     StartLock::none, 156,  switch_angle_cell,      0,    379};
inline constexpr Parameter size         {128, 195,  size_value,         300,  0,                    true,  301,  0,     StartLock::none, 157,  keep_size_cell,         0,    381};
inline constexpr Parameter type         {132, 197,  type_value,         302,  0,                    true,  303,  0,     StartLock::none, 158,  keep_type_cell,         0,    383};
inline constexpr Parameter amount       {159, 199,  amount_value,       304,  mk::value_field_type, false, 305,  0,     StartLock::none, 160,  0,                      200,  385};
inline constexpr Parameter end_profile  {161, 202,  end_profile_value,  306,  0,                    false, 307,  0,     StartLock::none, 162,  0,                      0,    387};
inline constexpr Parameter extra_circle {163, 204,  extra_circle_value, 308,  0,                    false, 309,  0,     StartLock::none, 164,  keep_extra_circle_cell, 0,    389};
inline constexpr Parameter closing      {165, 206,  closing_value,      310,  0,                    false, 311,  0,     StartLock::none, 166,  0,                      0,    394};
inline constexpr Parameter parameters[] = {window, object,  position, marked,      selection,    angle,
                                           size,   type,    amount,   end_profile, extra_circle, closing};
// clang-format on

// The step keys: each handler is stored under one, and the step machine
// signals the keys of its steps (round_feature_key_...; the unhandled keys
// have no handler).
namespace key {
enum : int {
  close = 408,
  open = 411,
  show_all = 278,
  tag_first = 490,
  tag_second = 492,
  step_1 = 170,
  step_2 = 173,
  step_3 = 208,
  step_4 = 176,
  step_5 = 210,
  step_6 = 212,
  step_7 = 214,
  step_8 = 178,
  step_9 = 226,
  step_10 = 228,
  step_11 = 180,
  step_12 = 231,
  step_13 = 233,
  step_14 = 190,
  step_15 = 237,
  step_16 = 239,
  step_17 = 192,
  step_18 = 244,
  step_19 = 246,
  step_20 = 194,
  step_21 = 251,
  step_22 = 253,
  step_23 = 196,
  step_24 = 255,
  step_25 = 257,
  step_26 = 198,
  step_27 = 259,
  step_28 = 261,
  step_29 = 201,
  step_30 = 271,
  step_31 = 265,
  step_32 = 203,
  step_33 = 272,
  step_34 = 740,
  step_35 = 750,
  step_36 = 205,
  step_37 = 273,
  step_38 = 274,
  step_39 = 276,
  step_40 = 207,
  unhandled_1 = 225,
  unhandled_2 = 236,
  unhandled_3 = 243,
  unhandled_4 = 248,
  unhandled_5 = 263,
  unhandled_6 = 269,
};
}  // namespace key

// The pieces its files make, and what it exports to the top level's unit.
inline constexpr int handler_count = 45;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // round_feature_handlers.cpp
void form_function();                                                       // round_feature_form.cpp
extern const kit::CommandDefinition definition;                             // round_feature_command.cpp

}  // namespace trevix2::round_feature
