// option_table_command: what its files share and what it exports.  The
// command picks a target object, a first option from a list, a second one
// from the list the first names, and four on/off options, and applies to the
// target values looked up in host tables by the first option, at once
// (closing_token) or as its action.  Its choices are remembered in module
// globals from one run to the next.  Its member and machine are in
// option_table_command.cpp, its local functions and apply in
// option_table_closures.cpp, its handlers in option_table_handlers.cpp and its
// form in option_table_form.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix3/commands/command_family.h"

namespace trevix3::option_table {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 16 are its
// variables, 17 to 30 its closures.
enum Cell : int {
  current_value = 1,
  step_result,
  second_option_value,  // option parameter 2
  target_value,         // the target object
  second_flag_value,
  first_flag_value,
  third_flag_value,
  fourth_flag_value,
  operation_begun,   // the action flag
  record_operation,  // the bracket flag
  parameter_table,
  first_option_value,  // option parameter 1
  closing_value,
  choice_lists,
  choice_sources,  // where store_choice finds each choice list's source
  pending_pick,
  init_values_cell,             // option_table_initial
  fill_fields_cell,             // option_table_set_field
  store_selection_cell,         // option_table_store_selection
  pick_list_cell,               // option_table_pick_list
  remember_second_option_cell,  // option_table_remember_second_option
  remember_first_flag_cell,     // option_table_remember_first_flag
  remember_second_flag_cell,    // option_table_remember_second_flag
  remember_third_flag_cell,     // option_table_remember_third_flag
  remember_fourth_flag_cell,    // option_table_remember_fourth_flag
  apply_cell,                   // option_table_apply
  store_choice_cell,            // option_table_store_choices
  action_cell,                  // option_table_action
  clear_selection_cell,         // option_table_alternative_finish
  idle_cell,                    // option_table_idle
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 804;
inline constexpr int form_symbol = 5936;  // option_table_form

// The eight parameters, in the order of the parameter table; columns as in
// kit::family::Parameter.  The target and the closing parameter are the
// module's (picked_object_param, closing_param); the options are shown
// through their choice lists; a flag's form entry is one of the flag
// entries' elements.
// clang-format off
using kit::family::Parameter;
using kit::family::StartLock;
//                                            key                      token                    variable             field type choice plain record start            entry setter state form
inline constexpr Parameter target            {mk::picked_object_param, mk::picked_object_token, target_value,        886,  0,   false, 0,    0,     StartLock::none, 825,  0,     0,    950};
inline constexpr Parameter first_option      {806,                     840,                     first_option_value,  887,  0,   true,  0,    0,     StartLock::none, 826,  0,     0,    954};
inline constexpr Parameter second_option     {821,                     842,                     second_option_value, 888,  0,   true,  0,    0,     StartLock::none, 827,  0,     0,    956};
inline constexpr Parameter first_flag        {828,                     844,                     first_flag_value,    889,  0,   false, 0,    0,     StartLock::none, 829,  0,     0,    961};
inline constexpr Parameter second_flag       {830,                     846,                     second_flag_value,   890,  0,   false, 0,    0,     StartLock::none, 831,  0,     0,    964};
inline constexpr Parameter third_flag        {832,                     848,                     third_flag_value,    891,  0,   false, 0,    0,     StartLock::none, 833,  0,     0,    967};
inline constexpr Parameter fourth_flag       {834,                     850,                     fourth_flag_value,   892,  0,   false, 0,    0,     StartLock::none, 835,  0,     0,    970};
inline constexpr Parameter closing_parameter {mk::closing_param,       mk::closing_token,       closing_value,       893,  0,   false, 0,    0,     StartLock::none, 836,  0,     0,    974};
inline constexpr Parameter parameters[] = {target,     first_option, second_option, first_flag,
                                           second_flag, third_flag,  fourth_flag,   closing_parameter};
// clang-format on

// The step keys: each handler is stored under one, and the step machine
// signals the keys of its steps (the selection key has no handler).
namespace key {
enum : int {
  close = 977,
  open = 979,
  show_all = 882,
  tag_first = 1021,
  tag_second = 1023,
  step_1 = 837,
  step_2 = 838,
  step_3 = 853,
  step_4 = 839,
  step_5 = 856,
  step_6 = 858,
  step_7 = 841,
  step_8 = 860,
  step_9 = 862,
  step_10 = 843,
  step_11 = 863,
  step_12 = 865,
  step_13 = 845,
  step_14 = 866,
  step_15 = 867,
  step_16 = 869,
  step_17 = 847,
  step_18 = 870,
  step_19 = 871,
  step_20 = 873,
  step_21 = 849,
  step_22 = 874,
  step_23 = 875,
  step_24 = 877,
  step_25 = 851,
  step_26 = 878,
  step_27 = 879,
  step_28 = 881,
  step_29 = 852,
  selection_made = 855,
};
}  // namespace key

// The command as a member of the command family (option_table_command.cpp).
extern const family::Member command;

// Its local functions of its own (option_table_closures.cpp).
namespace local {
void initial(const family::Member& f, LAOBJ** cells);
void store_selection(const family::Member& f, LAOBJ** cells);
void pick_list(const family::Member& f, LAOBJ** cells);
void apply(const family::Member& f, LAOBJ** cells);
void action(const family::Member& f, LAOBJ** cells);
}  // namespace local

// The pieces its files make, and what it exports to the top level's unit.
inline constexpr int handler_count = 34;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // option_table_handlers.cpp
void form_function();                                                       // option_table_form.cpp
extern const kit::CommandDefinition definition;                             // option_table_command.cpp

}  // namespace trevix3::option_table
