// arched_hexagon_command: what its files share and what it exports.  The
// table-sized command on a placement and a reference or an item list: it
// asks for the window flag, the target object, the placement, the reference
// or the item list, a choice that picks its mode's table and the table row
// (an answer), and builds with arched_hexagon_build while a change is
// pending.  Its command, machine and closures are in
// arched_hexagon_command.cpp, its handlers in arched_hexagon_handlers.cpp
// and its form in arched_hexagon_form.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix3/commands/table_sized_family.h"

namespace trevix3::arched_hexagon {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 18 are its
// variables, 19 to 33 its local functions.
enum Cell : int {
  step_value = 1,
  last_step_result,
  item_list_value,
  reference_value,  // the selection's alternative: its reference
  placement_value,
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
  mark_changed_cell,
  apply_cell,
  aux_window_cell,
  action_cell,
  release_items_cell,
  idle_cell,
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 3650;
inline constexpr int form_symbol = 5960;  // arched_hexagon_form
inline constexpr int mode_helper_symbol = 3798;
inline constexpr int mode_action = 3646;

inline constexpr int aux_flag_param = 3665;
inline constexpr int aux_flag_token = 3677;

// The alternatives' option fields.
inline constexpr int items_option_field = 3681;
inline constexpr int reference_option_field = 3682;

// The parameters' form entries and the fields their items show.
namespace form_entry {
inline constexpr int target = 3762;
inline constexpr int placement = 3767;
inline constexpr int reference = 3769;
inline constexpr int items = 3771;
inline constexpr int choice = 3775;
inline constexpr int table_row = 3777;
}  // namespace form_entry
namespace field {
inline constexpr int aux_flag = 3724;
inline constexpr int target = 3726;
inline constexpr int placement = 3728;
inline constexpr int reference = 3730;
inline constexpr int items = 3732;
inline constexpr int choice = 3734;
inline constexpr int table_row = 3735;
}  // namespace field

namespace key {
enum : int {
  close = 3782,
  open = 3784,
  show_all = 3719,
  tag_first = 3834,
  tag_second = 3836,
  step_1 = 3675,
  step_2 = 3676,
  step_3 = 3689,
  step_4 = 3678,
  step_5 = 3690,
  step_6 = 3691,
  step_7 = 3693,
  step_8 = 3679,
  step_9 = 3694,
  step_10 = 3696,
  step_11 = 3680,
  step_12 = 3697,
  step_13 = 3699,
  step_14 = 3683,
  step_15 = 3702,
  step_16 = 3704,
  step_17 = 3684,
  step_18 = 3707,
  step_19 = 3709,
  step_20 = 3685,
  step_21 = 3713,
  step_22 = 3715,
  step_23 = 3687,
  step_24 = 3716,
  step_25 = 3718,
  step_26 = 3688,
  reference_made = 3701,
  items_made = 3706,
  items_retry = 3710,
};
}  // namespace key

inline constexpr int handler_count = 31;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // arched_hexagon_handlers.cpp
void form_function();                                                       // arched_hexagon_form.cpp
extern const kit::CommandDefinition definition;                             // arched_hexagon_command.cpp
void mode_helper();                                                         // arched_hexagon_command.cpp

}  // namespace trevix3::arched_hexagon
