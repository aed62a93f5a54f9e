// multi_option_round_command: what its files share and what it exports.  Its
// cells, its parameters and its step keys are named here, once; its member
// (the closure kit's tables, the step machine and the closure cells) is in
// multi_option_round_command.cpp with its own closures, its handlers in
// multi_option_round_handlers.cpp, its form in multi_option_round_form.cpp
// and its mode helper in multi_option_round_mode.cpp.  What it shares with
// the other commands is in command_family.h.
//
// The command is menu driven: from its initial prompt a select token opens
// the step of one of its ten parameters through a hub state, and every
// accepted value brings it back to the initial prompt.  The pick option and
// the selection option are alternatives; choosing one switches the other
// off.  The two parts share a total read from the mode's host table.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix2/commands/command_family.h"
#include "trevix2/commands/constants.h"

namespace trevix2::multi_option_round {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 22 are its
// variables, 23 to 40 its closures.
enum Cell : int {
  current_value = 1,
  step_result,
  selection_value,
  marked_value,  // the pick
  position_value,
  raw_entries,
  operation_begun,
  record_operation,
  parameter_objects,
  first_part_value,
  second_part_value,
  closing_value,
  unmarked_keys,
  object_value,  // the target
  row_value,
  option_value,
  kept_values,
  choice_lists,
  pending_pick,
  total_value,
  second_choice_value,
  choice_value,
  init_values_cell,             // multi_option_round_reset
  fill_fields_cell,             // multi_option_round_write_fields
  pick_marked_cell,             // multi_option_round_store_pick
  pick_selection_cell,          // multi_option_round_store_selection
  mark_choice_changed_cell,     // multi_option_round_mark_choice_changed
  mark_value_changed_cell,      // multi_option_round_mark_value_changed
  use_marked_cell,              // multi_option_round_select_pick_variant
  use_selection_cell,           // multi_option_round_update_selection
  remember_choice_cell,         // multi_option_round_remember_choice
  remember_second_choice_cell,  // multi_option_round_remember_second_choice
  load_total_cell,              // multi_option_round_load_total
  balance_second_part_cell,     // multi_option_round_balance_second_part
  balance_first_part_cell,      // multi_option_round_balance_first_part
  run_build_cell,               // multi_option_round_build_trigger
  entry_property_cell,          // multi_option_round_raw_entry
  action_cell,                  // multi_option_round_action
  clear_selection_cell,         // multi_option_round_release_selection
  idle_cell,                    // multi_option_round_idle_result
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 4809;
inline constexpr int form_symbol = 6378;         // multi_option_round_form
inline constexpr int mode_helper_symbol = 5059;  // multi_option_round_mode

// Module globals of the command: the two choices kept from one run to the
// next, and the current mode's named action and host table, which the mode
// helper sets from the two choices' fields.
inline constexpr int saved_choice = 4803;
inline constexpr int saved_second_choice = 4804;
inline constexpr int mode_value = 4805;
inline constexpr int mode_table = 4807;

// The twelve parameters, in the order the reset writes their fields; columns
// as in family::Parameter (its entry is the field of its form entry; the
// total has no select token).  The choices' plain fields are the two
// settings the mode helper reads.
// clang-format off
using family::Parameter;
using family::StartLock;
//                                        key   token              variable             field type                  choice plain record start            entry setter                       state form  choices
inline constexpr Parameter target        {4875, 4854,              object_value,        4941, 0,                    false, 4942, 0,     StartLock::none, 4990, 0,                           0,    4989};
inline constexpr Parameter option        {4821, 4856,              option_value,        4943, 0,                    true,  4944, 0,     StartLock::none, 4997, mark_choice_changed_cell,    0,    4996, 4880};
inline constexpr Parameter position      {150,  179,               position_value,      4945, mk::field_alt_type,   false, 4946, 0,     StartLock::none, 5000, mark_value_changed_cell,     0,    4999};
inline constexpr Parameter pick          {152,  181,               marked_value,        4947, 0,                    false, 4948, 0,     StartLock::none, 5005, 0,                           4860, 5004};
inline constexpr Parameter selection     {154,  191,               selection_value,     4949, 0,                    false, 4950, 0,     StartLock::none, 5030, 0,                           4859, 5029};
inline constexpr Parameter choice        {1305, k::choice_keyword, choice_value,        4951, 0,                    true,  4810, 0,     StartLock::none, 5008, remember_choice_cell,        0,    5007, 4903};
inline constexpr Parameter second_choice {4841, 4864,              second_choice_value, 4952, 0,                    true,  4811, 0,     StartLock::none, 5011, remember_second_choice_cell, 0,    5010, 4909};
inline constexpr Parameter row           {4915, 4866,              row_value,           4953, 0,                    false, 4954, 0,     StartLock::none, 5014, load_total_cell,             0,    5013};
inline constexpr Parameter total         {4940, 0,                 total_value,         4955, mk::value_field_type, false, 4956, 0,     StartLock::none, 5019, 0,                           0,    5018};
inline constexpr Parameter first_part    {4922, 4868,              first_part_value,    4957, mk::value_field_type, false, 4958, 0,     StartLock::none, 5022, balance_second_part_cell,    0,    5021};
inline constexpr Parameter second_part   {4929, 4870,              second_part_value,   4959, mk::value_field_type, false, 4960, 0,     StartLock::none, 5025, balance_first_part_cell,     0,    5024};
inline constexpr Parameter closing       {165,  206,               closing_value,       4961, 0,                    false, 4962, 0,     StartLock::none, 5038, 0,                           0,    5037};
inline constexpr Parameter parameters[] = {target, option, position,    pick,        selection,   choice,
                                           second_choice, row, total, first_part, second_part, closing};
// clang-format on

// The step keys: each handler is stored under one, and the step machine
// signals the keys of its steps (multi_option_round_key_...; the unhandled
// keys have no handler).
namespace key {
enum : int {
  close = 5040,
  open = 5042,
  show_all = 4933,
  tag_first = 5158,
  tag_second = 5160,
  step_1 = 4852,
  step_2 = 4853,
  step_3 = 4873,
  step_4 = 4855,
  step_5 = 4876,
  step_6 = 4878,
  step_7 = 4857,
  step_8 = 4882,
  step_9 = 4884,
  step_10 = 4858,
  step_11 = 4886,
  step_12 = 4888,
  step_13 = 4861,
  step_14 = 4892,
  step_15 = 4894,
  step_16 = 4862,
  step_17 = 4898,
  step_18 = 4900,
  step_19 = 4863,
  step_20 = 4905,
  step_21 = 4907,
  step_22 = 4865,
  step_23 = 4911,
  step_24 = 4913,
  step_25 = 4867,
  step_26 = 4916,
  step_27 = 4918,
  step_28 = 4869,
  step_29 = 4925,
  step_30 = 4923,
  step_31 = 4871,
  step_32 = 4932,
  step_33 = 4930,
  step_34 = 4872,
  unhandled_1 = 4891,
  unhandled_2 = 4897,
  unhandled_3 = 4901,
  unhandled_4 = 4920,
  unhandled_5 = 4924,
  unhandled_6 = 4927,
  unhandled_7 = 4931,
};
}  // namespace key

// The pieces its files make, and what it exports to the top level's unit.
inline constexpr int handler_count = 39;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // multi_option_round_handlers.cpp
void form_function();                                                       // multi_option_round_form.cpp
void mode_helper();                                                         // multi_option_round_mode.cpp
extern const kit::CommandDefinition definition;                             // multi_option_round_command.cpp

}  // namespace trevix2::multi_option_round
