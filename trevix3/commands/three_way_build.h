// three_way_build_command: what its files share and what it exports.  The
// largest standalone command of trevix3: ten parameters asked step by step,
// three of them alternative ways of giving its build its variant (a typed
// value, a picked item, a plain choice), one a flag that shows or hides an
// auxiliary window of trevix2.  Its build script three_way_build runs when a
// parameter has changed and the user gives the closing token, and again as
// its action.  Its member and machine are in three_way_build_command.cpp, its
// local functions in three_way_build_closures.cpp, its handlers in
// three_way_build_handlers.cpp, its form in three_way_build_form.cpp and its
// build script in three_way_build_script.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix3/commands/command_family.h"

namespace trevix3::three_way_build {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 21 are its
// variables, 22 to 47 its closures.
enum Cell : int {
  current_value = 1,
  step_result,
  value_way_value,   // parameter 59: the value way
  operand_value,     // parameter 53: the create operand
  object_value,      // parameter 49: the object
  position_value,    // parameter 51
  raw_entries,       // the converted amount and value way
  amount_value,      // parameter 57
  forwarded_value,   // what the host took over from the dispatch's input
  locked_keys,       // the parameters that may not change
  operation_begun,   // the action flag
  record_operation,  // the bracket flag
  parameter_table,
  closing_value,              // parameter 65
  unmarked_keys,              // the chosen ways: the ways (59, 61) in use
  source_value,               // parameter 55: the create source
  kept_values,                // the kept ways: the last values of the value and selection ways
  window_value,               // parameter 47: the window flag
  pending_pick,               // 49, 53 or 61 while its selection request is open
  flag_way_value,             // parameter 63: T while the flag way is chosen
  selection_way_value,        // parameter 61
  init_values_cell,           // three_way_build_initial
  fill_fields_cell,           // three_way_build_show_field
  set_locked_cell,            // three_way_build_set_enabled
  may_change_cell,            // three_way_build_check_enabled
  filter_input_cell,          // three_way_build_take_input
  apply_forwarded_cell,       // three_way_build_apply_setting
  pick_object_cell,           // three_way_build_store_object
  store_operand_cell,         // three_way_build_store_operand
  store_selection_way_cell,   // three_way_build_store_selection_way
  window_changed_cell,        // three_way_build_window_changed
  object_changed_cell,        // three_way_build_object_changed
  position_changed_cell,      // three_way_build_position_changed
  operand_changed_cell,       // three_way_build_operand_changed
  source_changed_cell,        // three_way_build_source_changed
  amount_changed_cell,        // three_way_build_amount_changed
  choose_value_way_cell,      // three_way_build_choose_value_way
  choose_selection_way_cell,  // three_way_build_choose_selection_way
  choose_flag_way_cell,       // three_way_build_choose_flag_way
  run_build_cell,             // three_way_build_apply, the build trigger
  show_window_cell,           // three_way_build_show_window
  entry_property_cell,        // three_way_build_entry_raw_value
  action_cell,                // three_way_build_action
  clear_selection_cell,       // three_way_build_alternative_finish
  idle_cell,                  // three_way_build_idle
  refresh_field_cell,         // three_way_build_refresh_field
  forward_value_cell,         // three_way_build_forward_input
  cell_count = forward_value_cell,
};

inline constexpr int command_symbol = 36;
inline constexpr int form_symbol = 5932;          // three_way_build_form
inline constexpr int fixed_mode_symbol = 427;     // three_way_build_fixed_mode
inline constexpr int build_script_symbol = 5934;  // three_way_build

// The ten parameters, in the order of the parameter table; columns as in
// kit::family::Parameter: each has two fields (the first written when
// values are loaded, with its type where it has one; the plain field on
// every call) and a record key (a record source locks or frees it); the
// value way and the selection way have the state fields of their linked
// options.  The object's, the amount's and the closing parameter's keys
// and tokens are the module's.
// clang-format off
using kit::family::Parameter;
using kit::family::StartLock;
//                                            key                      token                    variable             field type                  choice plain record start            entry setter state form
inline constexpr Parameter window            {47,                      75,                      window_value,        165,  0,                    false, 166,  167,   StartLock::none, 48,   0,     0,    225};
inline constexpr Parameter picked_object     {mk::picked_object_param, mk::picked_object_token, object_value,        168,  0,                    false, 169,  170,   StartLock::none, 50,   0,     0,    233};
inline constexpr Parameter placement         {51,                      79,                      position_value,      171,  mk::field_alt_type,   false, 174,  175,   StartLock::none, 52,   0,     0,    237};
inline constexpr Parameter operand           {53,                      81,                      operand_value,       176,  0,                    false, 177,  178,   StartLock::none, 54,   0,     0,    240};
inline constexpr Parameter source            {55,                      83,                      source_value,        179,  mk::field_alt_type,   false, 180,  181,   StartLock::none, 56,   0,     0,    243};
inline constexpr Parameter size              {mk::size_param,          mk::size_token,          amount_value,        182,  mk::value_field_type, false, 183,  184,   StartLock::none, 58,   0,     0,    249};
inline constexpr Parameter value_way         {59,                      87,                      value_way_value,     185,  mk::value_field_type, false, 186,  187,   StartLock::none, 60,   0,     94,   252};
inline constexpr Parameter selection_way     {61,                      97,                      selection_way_value, 188,  0,                    false, 189,  190,   StartLock::none, 62,   0,     91,   255};
inline constexpr Parameter flag_way          {63,                      99,                      flag_way_value,      191,  0,                    false, 192,  193,   StartLock::none, 64,   0,     0,    257};
inline constexpr Parameter closing_parameter {mk::closing_param,       mk::closing_token,       closing_value,       194,  0,                    false, 195,  196,   StartLock::none, 66,   0,     0,    260};
inline constexpr Parameter parameters[] = {window, picked_object, placement,     operand,  source,
                                           size,   value_way,     selection_way, flag_way, closing_parameter};
// clang-format on

// The module globals it writes: the window flag it remembers, and the
// variant of the build.
inline constexpr int last_window = 35;
inline constexpr int build_variant = k::three_way_build_variant;  // 206

// The step keys: each handler is stored under one, and the step machine
// signals the keys of its steps (the unhandled keys have no handler).
namespace key {
enum : int {
  close = 271,
  open = 274,
  show_all = 160,
  tag_first = 347,
  tag_second = 349,
  step_1 = 70,
  step_2 = 73,
  step_3 = 103,
  step_4 = 76,
  step_5 = 106,
  step_6 = 108,
  step_7 = 110,
  step_8 = 78,
  step_9 = 122,
  step_10 = 124,
  step_11 = 80,
  step_12 = 127,
  step_13 = 129,
  step_14 = 82,
  step_15 = 133,
  step_16 = 135,
  step_17 = 84,
  step_18 = 136,
  step_19 = 138,
  step_20 = 86,
  step_21 = 147,
  step_22 = 142,
  step_23 = 96,
  step_24 = 152,
  step_25 = 150,
  step_26 = 98,
  step_27 = 155,
  step_28 = 157,
  step_29 = 100,
  step_30 = 158,
  step_31 = 498,
  step_32 = 505,
  step_33 = 102,
  object_requested = 121,
  operand_requested = 132,
  amount_typed = 140,
  amount_refused = 145,
  value_typed = 148,
  value_refused = 151,
  selection_way_requested = 154,
};
}  // namespace key

// The command as a member of the command family (three_way_build_command.cpp).
extern const family::Member command;

// Its local functions of its own (three_way_build_closures.cpp), and the
// ways' switches that its dispatch runs.
namespace local {
void initial(const family::Member& f, LAOBJ** cells);
void store_object(const family::Member& f, LAOBJ** cells);
void store_operand(const family::Member& f, LAOBJ** cells);
void store_selection_way(const family::Member& f, LAOBJ** cells);
void window_changed(const family::Member& f, LAOBJ** cells);
void touched(const family::Member& f, LAOBJ** cells);  // object, position and amount changed
void operand_changed(const family::Member& f, LAOBJ** cells);
void source_changed(const family::Member& f, LAOBJ** cells);
void choose_value_way(const family::Member& f, LAOBJ** cells);
void choose_selection_way(const family::Member& f, LAOBJ** cells);
void choose_flag_way(const family::Member& f, LAOBJ** cells);
void apply(const family::Member& f, LAOBJ** cells);
void show_window(const family::Member& f, LAOBJ** cells);
void action(const family::Member& f, LAOBJ** cells);

// The switches to the value way, the selection way and the flag way.
void switch_to_value_way(kit::Closure& c);
void switch_to_selection_way(kit::Closure& c);
void switch_to_flag_way(kit::Closure& c);
// The flag way taken at its step: the flag set (when the command lets it
// change), both other ways cleared, the way chosen; its chooser's value.
LAOBJ* take_flag_way(kit::Closure& c);
// The value way's value accepted: stored, shown, the way chosen and kept;
// the value.
LAOBJ* accept_value_way(kit::Closure& c);
}  // namespace local

// The pieces its files make, and what it exports to the top level.
inline constexpr int handler_count = 38;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // three_way_build_handlers.cpp
void form_function();                                                       // three_way_build_form.cpp
void fixed_mode();                                                          // three_way_build_command.cpp
void build_script();                                                        // three_way_build_script.cpp
extern const kit::CommandDefinition definition;                             // three_way_build_command.cpp

}  // namespace trevix3::three_way_build
