// four_variant_round_command: what its files share and what it exports.  The
// table-sized command with two choices: it asks for the window flag, the
// target object, the placement, the reference or the item list, two choices
// that together pick one of four modes and the table row (an answer), and
// draws two concentric circles with four_variant_round_build while a change
// is pending.  Its command, machine and closures are in
// four_variant_round_command.cpp, its handlers in
// four_variant_round_handlers.cpp and its form in four_variant_round_form.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix3/commands/table_sized_family.h"

namespace trevix3::four_variant_round {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 19 are its
// variables, 20 to 35 its local functions.
enum Cell : int {
  step_value = 1,
  last_step_result,
  item_list_value,
  reference_value,  // the selection's alternative: its reference
  placement_value,
  second_choice_value,
  operation_ran,
  operation_recording,
  parameter_objects,
  parameter_table,
  closing_value,
  active_alternatives,
  target_object_value,
  kept_alternative_values,
  choice_table,
  aux_flag,
  table_row_value,
  pending_store_key,
  choice_value,
  reset_cell,
  write_fields_cell,
  store_selection_cell,
  store_items_cell,
  aux_flag_changed_cell,
  mark_pick_changed_cell,
  use_selection_cell,
  use_items_cell,
  choice_changed_cell,
  second_choice_changed_cell,
  mark_changed_cell,
  apply_cell,
  aux_window_cell,
  action_cell,
  release_items_cell,
  idle_cell,
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 3986;
inline constexpr int form_symbol = 5962;  // four_variant_round_form
inline constexpr int mode_helper_symbol = 4160;
inline constexpr int mode_action = 3983;

inline constexpr int aux_flag_param = 4015;
inline constexpr int aux_flag_token = 4027;
// The second choice and its select token.
inline constexpr int second_choice_param = 57;
inline constexpr int second_choice_token = 85;

// The alternatives' option fields.
inline constexpr int items_option_field = 4031;
inline constexpr int reference_option_field = 4032;

// The parameters' form entries and the fields their items show.
namespace form_entry {
inline constexpr int target = 4120;
inline constexpr int placement = 4125;
inline constexpr int reference = 4127;
inline constexpr int items = 4129;
inline constexpr int choice = 4133;
inline constexpr int second_choice = 4135;
inline constexpr int table_row = 4137;
}  // namespace form_entry
namespace field {
inline constexpr int aux_flag = 4079;
inline constexpr int target = 4081;
inline constexpr int placement = 4083;
inline constexpr int reference = 4085;
inline constexpr int items = 4087;
inline constexpr int choice = 4089;
inline constexpr int second_choice = 4090;
inline constexpr int table_row = 4091;
}  // namespace field

namespace key {
enum : int {
  close = 4142,
  open = 4144,
  show_all = 4074,
  tag_first = 4203,
  tag_second = 4205,
  step_1 = 4025,
  step_2 = 4026,
  step_3 = 4039,
  step_4 = 4028,
  step_5 = 4040,
  step_6 = 4041,
  step_7 = 4043,
  step_8 = 4029,
  step_9 = 4044,
  step_10 = 4046,
  step_11 = 4030,
  step_12 = 4047,
  step_13 = 4049,
  step_14 = 4033,
  step_15 = 4052,
  step_16 = 4054,
  step_17 = 4034,
  step_18 = 4057,
  step_19 = 4059,
  step_20 = 4035,
  step_21 = 4063,
  step_22 = 4065,
  step_23 = 4036,
  step_24 = 4068,
  step_25 = 4070,
  step_26 = 4037,
  step_27 = 4071,
  step_28 = 4073,
  step_29 = 4038,
  reference_made = 4051,
  items_made = 4056,
  items_retry = 4060,
};
}  // namespace key

inline constexpr int handler_count = 34;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // four_variant_round_handlers.cpp
void form_function();                                                       // four_variant_round_form.cpp
extern const kit::CommandDefinition definition;                             // four_variant_round_command.cpp
void mode_helper();                                                         // four_variant_round_command.cpp

}  // namespace trevix3::four_variant_round
