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
  raw_entries,  // the converted count and step
  action_flag,
  bracket_flag,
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
  initial_cell,          // counted_repeat_initial
  show_field_cell,       // counted_repeat_show_field
  store_selection_cell,  // counted_repeat_store_selection
  store_offset_cell,     // counted_repeat_store_offset
  store_pair_cell,       // counted_repeat_store_pair
  apply_mode_cell,       // counted_repeat_apply_mode
  offset_stored_cell,    // counted_repeat_offset_stored
  pair_stored_cell,      // counted_repeat_pair_stored
  stored_input_cell,     // counted_repeat_stored_input
  action_cell,           // counted_repeat_action
  cancel_cell,           // counted_repeat_cancel
  idle_cell,             // counted_repeat_idle
  cell_count = idle_cell,
};

inline constexpr int command_symbol = 554;
inline constexpr int form_symbol = 5935;  // counted_repeat_form

// The six parameters, each with its select token, and the form fields the
// field writer writes for them.
inline constexpr int object_param = 569;
inline constexpr int count_param = 571;
inline constexpr int mode_param = 556;
inline constexpr int offset_param = 574;
inline constexpr int pair_param = 576;
inline constexpr int step_param = 578;
inline constexpr int object_token = 582;
inline constexpr int count_token = 584;
inline constexpr int mode_token = 586;
inline constexpr int offset_token = 588;
inline constexpr int pair_token = 590;
inline constexpr int step_token = 592;
namespace field {
inline constexpr int object = 634;
inline constexpr int count = 635;
inline constexpr int mode = 636;
inline constexpr int offset = 637;
inline constexpr int pair = 638;
inline constexpr int step = 639;
}  // namespace field
// The form entries of the panel's items, by parameter.
namespace form_entry {
inline constexpr int object = 663;
inline constexpr int count = 665;
inline constexpr int mode = 669;
inline constexpr int offset = 673;
inline constexpr int pair = 678;
inline constexpr int step = 680;
}  // namespace form_entry
// The field type of the step.
inline constexpr int step_field_type = 624;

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
