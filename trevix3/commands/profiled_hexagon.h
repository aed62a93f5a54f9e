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
// variables, 15 to 25 its local functions; those of the family's roles by
// the role's word.
enum Cell : int {
  current_value = 1,  // the step value
  step_result,        // the last step's result
  operation_begun,    // whether the operation ran
  record_operation,   // whether the operation is recorded
  parameter_table,
  closing_value,
  target_object_value,
  choice_lists,  // the choice table
  aux_value,     // the table row
  selection_value,
  typed_pick_value,
  window_value,  // the window flag (aux flag)
  pending_pick,  // the pending store's key
  choice_value,
  init_values_cell,  // the reset
  fill_fields_cell,  // the field writer (write fields)
  store_selection_cell,
  aux_flag_changed_cell,
  choice_changed_cell,
  mark_changed_cell,
  apply_cell,
  show_window_cell,  // the aux window
  action_cell,
  clear_selection_cell,  // the refresh: the finisher without action
  idle_cell,
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 3119;
inline constexpr int form_symbol = 5957;  // profiled_hexagon_form
inline constexpr int mode_helper_symbol = 3246;
inline constexpr int mode_action = 3115;

using namespace table_sized;

// The seven parameters, in the order of the parameter table; columns as in
// kit::family::Parameter (field: the first the field writer writes; plain:
// the second).  Only the window flag's key and token are the command's own.
// clang-format off
//                                      key                                token                              variable             field type                choice plain record start            entry setter                 state form  choices
inline constexpr Parameter window      {3130,                              3140,                              window_value,        3177, 0,                  false, 3178, 0,     StartLock::none, 3131, aux_flag_changed_cell, 0,    3209};
inline constexpr Parameter target      {direct_entry::target_object_param, direct_entry::target_object_token, target_object_value, 3179, 0,                  false, 3180, 0,     StartLock::none, 3132, 0,                     0,    3214};
inline constexpr Parameter typed       {direct_entry::typed_pick_param,    direct_entry::typed_pick_token,    typed_pick_value,    3181, mk::field_alt_type, false, 3182, 0,     StartLock::none, 3133, 0,                     0,    3218};
inline constexpr Parameter selection   {direct_entry::selection_param,     direct_entry::selection_token,     selection_value,     3183, 0,                  false, 3184, 0,     StartLock::none, 3134, 0,                     0,    3220};
inline constexpr Parameter table_choice{choice_param,                      k::choice_keyword,                 choice_value,        3185, 0,                  true,  3120, 0,     StartLock::none, 3135, choice_changed_cell,   0,    3224, 3164};
inline constexpr Parameter aux         {aux_value_param,                   aux_value_token,                   aux_value,           3186, 0,                  false, 3187, 0,     StartLock::none, 3136, mark_changed_cell,     0,    3226};
inline constexpr Parameter closing     {mk::closing_param,                 mk::closing_token,                 closing_value,       3188, 0,                  false, 3189, 0,     StartLock::none, 3137, 0,                     0,    3229};
inline constexpr Parameter parameters[] = {window, target, typed, selection, table_choice, aux, closing};
// clang-format on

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
