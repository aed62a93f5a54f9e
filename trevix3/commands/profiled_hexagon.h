// profiled_hexagon_command: what its files share and what it exports.  The
// table-sized command without an item list: it asks for the window flag, the
// target object, a typed position, a selection, a choice that picks its
// mode's table and the table row, and builds with profiled_hexagon_build.
// Its command, machine and closures are in profiled_hexagon_command.cpp, its
// handlers in profiled_hexagon_handlers.cpp and its form in
// profiled_hexagon_form.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix3/commands/table_sized_family.h"

namespace trevix3::profiled_hexagon {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 14 are its
// variables, 15 to 25 its local functions.
enum Cell : int {
  step_value = 1,
  last_step_result,
  operation_ran,
  operation_recording,
  parameter_table,
  closing_value,
  target_object_value,
  choice_table,
  aux_value,  // the table row
  selection_value,
  typed_pick_value,
  aux_flag,
  pending_store_key,
  choice_value,
  reset_cell,
  write_fields_cell,
  store_selection_cell,
  aux_flag_changed_cell,
  choice_changed_cell,
  mark_changed_cell,
  apply_cell,
  aux_window_cell,
  action_cell,
  refresh_cell,
  idle_cell,
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 3119;
inline constexpr int form_symbol = 5957;  // profiled_hexagon_form
inline constexpr int mode_helper_symbol = 3246;
inline constexpr int mode_action = 3115;

// Its window flag's parameter and token.
inline constexpr int aux_flag_param = 3130;
inline constexpr int aux_flag_token = 3140;

// The parameters' form entries and the fields their items show (the first
// field the field writer writes for each).
namespace form_entry {
inline constexpr int target = 3214;
inline constexpr int typed = 3218;
inline constexpr int selection = 3220;
inline constexpr int choice = 3224;
inline constexpr int aux = 3226;
}  // namespace form_entry
namespace field {
inline constexpr int aux_flag = 3177;
inline constexpr int target = 3179;
inline constexpr int typed = 3181;
inline constexpr int selection = 3183;
inline constexpr int choice = 3185;
inline constexpr int aux = 3186;
}  // namespace field

namespace key {
enum : int {
  close = 3232,
  open = 3234,
  show_all = 3172,
  tag_first = 3271,
  tag_second = 3273,
  step_1 = 3138,
  step_2 = 3139,
  step_3 = 3148,
  step_4 = 3141,
  step_5 = 3149,
  step_6 = 3150,
  step_7 = 3152,
  step_8 = 3142,
  step_9 = 3153,
  step_10 = 3155,
  step_11 = 3143,
  step_12 = 3156,
  step_13 = 3158,
  step_14 = 3144,
  step_15 = 3161,
  step_16 = 3163,
  step_17 = 3145,
  step_18 = 3166,
  step_19 = 3168,
  step_20 = 3146,
  step_21 = 3169,
  step_22 = 3171,
  step_23 = 3147,
  selection_made = 3160,
};
}  // namespace key

inline constexpr int handler_count = 28;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // profiled_hexagon_handlers.cpp
void form_function();                                                       // profiled_hexagon_form.cpp
extern const kit::CommandDefinition definition;                             // profiled_hexagon_command.cpp
void mode_helper();                                                         // profiled_hexagon_command.cpp

}  // namespace trevix3::profiled_hexagon
