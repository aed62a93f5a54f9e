// counted_repeat_command: what its files share and what it exports.  The
// command applies one host operation, apply_round_step, to a selected object
// in a counted number of passes, each pass a guarded step: in one mode with
// an offset scaled by the pass number, in the other with a two-element value
// and a step times the pass number.  The count it takes is a whole number of
// at least 0; its conversion refuses any other.  Its member and machine are in
// counted_repeat_command.cpp, its local functions and counted action in
// counted_repeat_closures.cpp, its handlers in counted_repeat_handlers.cpp and
// its form in counted_repeat_form.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix3/commands/command_family.h"

namespace trevix3::counted_repeat {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 15 are its
// variables, 16 to 27 its closures.
enum Cell : int {
  current_value = 1,
  step_result,
  raw_entries,        // the converted count and step
  operation_begun,    // the action flag
  record_operation,   // the bracket flag
  parameter_objects,  // the host object of the two-element value
  parameter_table,
  choice_lists,
  pending_pick,
  count_value,
  step_value,
  pair_value,  // the two-element value
  object_value,
  offset_value,
  mode_value,
  init_values_cell,      // counted_repeat_initial
  fill_fields_cell,      // counted_repeat_show_field
  store_selection_cell,  // counted_repeat_store_selection
  store_offset_cell,     // counted_repeat_store_offset
  store_pair_cell,       // counted_repeat_store_pair
  apply_mode_cell,       // counted_repeat_apply_mode
  offset_stored_cell,    // counted_repeat_offset_stored
  pair_stored_cell,      // counted_repeat_pair_stored
  stored_input_cell,     // counted_repeat_stored_input
  action_cell,           // counted_repeat_action
  clear_selection_cell,  // counted_repeat_cancel
  idle_cell,             // counted_repeat_idle
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 554;
inline constexpr int form_symbol = 5935;  // counted_repeat_form

// The field type of the step.
inline constexpr int step_field_type = 624;

// The six parameters, in the order of the parameter table; columns as in
// kit::family::Parameter (the mode's value is shown through its choice
// list).
// clang-format off
using kit::family::Parameter;
using kit::family::StartLock;
//                             key  token variable      field type                choice plain record start            entry setter state form
inline constexpr Parameter object {569, 582,  object_value, 634,  0,                  false, 0,    0,     StartLock::none, 570,  0,     0,    663};
inline constexpr Parameter count  {571, 584,  count_value,  635,  0,                  false, 0,    0,     StartLock::none, 572,  0,     0,    665};
inline constexpr Parameter mode   {556, 586,  mode_value,   636,  0,                  true,  0,    0,     StartLock::none, 573,  0,     0,    669};
inline constexpr Parameter offset {574, 588,  offset_value, 637,  mk::field_alt_type, false, 0,    0,     StartLock::none, 575,  0,     0,    673};
inline constexpr Parameter pair   {576, 590,  pair_value,   638,  0,                  false, 0,    0,     StartLock::none, 577,  0,     0,    678};
inline constexpr Parameter step   {578, 592,  step_value,   639,  step_field_type,    false, 0,    0,     StartLock::none, 579,  0,     0,    680};
inline constexpr Parameter parameters[] = {object, count, mode, offset, pair, step};
// clang-format on

// The step keys: each handler is stored under one, and the step machine
// signals the keys of its steps (the unhandled keys have no handler).
namespace key {
enum : int {
  close = 684,
  open = 686,
  show_all = 630,
  tag_first = 723,
  tag_second = 725,
  step_1 = 580,
  step_2 = 581,
  step_3 = 594,
  step_4 = 583,
  step_5 = 597,
  step_6 = 599,
  step_7 = 585,
  step_8 = 604,
  step_9 = 602,
  step_10 = 587,
  step_11 = 608,
  step_12 = 610,
  step_13 = 589,
  step_14 = 614,
  step_15 = 616,
  step_16 = 591,
  step_17 = 620,
  step_18 = 622,
  step_19 = 593,
  step_20 = 629,
  step_21 = 627,
  object_requested = 596,
  count_typed = 600,
  count_refused = 603,
  offset_requested = 613,
  offset_again = 617,
  pair_requested = 619,
  pair_again = 623,
  step_typed = 625,
  step_refused = 628,
};
}  // namespace key

// The command as a member of the command family (counted_repeat_command.cpp).
extern const family::Member command;

// Its local functions of its own (counted_repeat_closures.cpp), and the
// release of the two-element value's host object that its finishing label
// shares with them.
namespace local {
void initial(const family::Member& f, LAOBJ** cells);
void store_selection(const family::Member& f, LAOBJ** cells);
void store_offset(const family::Member& f, LAOBJ** cells);
void store_pair(const family::Member& f, LAOBJ** cells);
void apply_mode(const family::Member& f, LAOBJ** cells);
void offset_stored(const family::Member& f, LAOBJ** cells);
void pair_stored(const family::Member& f, LAOBJ** cells);
void action(const family::Member& f, LAOBJ** cells);
void cancel(const family::Member& f, LAOBJ** cells);
// The two-element value's host object released and forgotten.
void release_pair_object(kit::Closure& c);
// The same object made anew for the current two-element value
// (update_parameter_object_b with the object kept so far) and kept.
void renew_pair_object(kit::Closure& c);
}  // namespace local

// The pieces its files make, and what it exports to the top level's unit.
inline constexpr int handler_count = 26;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // counted_repeat_handlers.cpp
void form_function();                                                       // counted_repeat_form.cpp
extern const kit::CommandDefinition definition;                             // counted_repeat_command.cpp

}  // namespace trevix3::counted_repeat
