// toggle_item_dialog_command: what its files share and what it exports.  An
// item dialog of twelve parameters whose two pairs of alternatives switch
// each other off (a marked element or an item list; a depth amount or a
// derived depth), and whose build trigger rebuilds the item through trevix2's
// item_dialog_build.  Its member and machine are in
// toggle_item_dialog_command.cpp, its local functions in
// toggle_item_dialog_closures.cpp, its handlers in
// toggle_item_dialog_handlers.cpp and its form in toggle_item_dialog_form.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix3/commands/command_family.h"

namespace trevix3::toggle_item_dialog {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 25 are its
// variables, 26 to 52 its closures.
enum Cell : int {
  current_value = 1,  // the local result
  step_result,        // the step value
  depth_value,
  item_list_value,
  element_value,
  object_value,
  item_value,
  form_closing_value,
  raw_entries,  // the entry plist
  amount_value,
  forwarded_value,    // the callback result
  locked_keys,        // the unavailable list
  operation_begun,    // operation open
  record_operation,   // use operation
  parameter_objects,  // the objects
  parameter_table,    // the field map
  closing_value,
  unmarked_keys,  // the parameters in use
  kept_values,
  choice_lists,  // the option lists
  window_value,  // the window flag
  pending_pick,  // the pending parameter
  derived_depth_flag,
  deduction_value,
  choice_value,
  init_values_cell,            // toggle_item_dialog_reset
  fill_fields_cell,            // toggle_item_dialog_load_values
  set_locked_cell,             // toggle_item_dialog_set_available
  may_change_cell,             // toggle_item_dialog_check_available
  filter_input_cell,           // toggle_item_dialog_filter_input
  apply_forwarded_cell,        // toggle_item_dialog_apply_setting
  pick_object_cell,            // toggle_item_dialog_store_object
  store_element_cell,          // toggle_item_dialog_store_element
  store_items_cell,            // toggle_item_dialog_store_items
  window_changed_cell,         // toggle_item_dialog_window_changed
  object_changed_cell,         // toggle_item_dialog_object_changed
  item_changed_cell,           // toggle_item_dialog_item_changed
  element_changed_cell,        // toggle_item_dialog_element_changed
  items_changed_cell,          // toggle_item_dialog_items_changed
  choice_changed_cell,         // toggle_item_dialog_choice_changed
  amount_changed_cell,         // toggle_item_dialog_amount_changed
  depth_changed_cell,          // toggle_item_dialog_depth_changed
  derived_depth_changed_cell,  // toggle_item_dialog_derived_depth_changed
  form_closing_changed_cell,   // toggle_item_dialog_form_closing_changed
  run_build_cell,              // toggle_item_dialog_build_trigger
  show_window_cell,            // toggle_item_dialog_show_window
  entry_property_cell,         // toggle_item_dialog_entry_value
  action_cell,                 // toggle_item_dialog_action
  clear_selection_cell,        // toggle_item_dialog_release_items
  idle_cell,                   // toggle_item_dialog_idle
  set_option_cell,             // toggle_item_dialog_set_option
  forward_value_cell,          // toggle_item_dialog_forward_input
  cell_count = forward_value_cell,
};

inline constexpr int command_symbol = 4304;
inline constexpr int form_symbol = 5964;  // toggle_item_dialog_form
inline constexpr int mode_symbol = 4503;  // toggle_item_dialog_mode

// The twelve parameters, in parameter order (the order of the loader, of the
// reset and of the field map); columns as in kit::family::Parameter.  Each
// has two panel fields (the first written when values are loaded, the plain
// field on every call) and a record key; its entry is the form entry's third
// element, which follows the key in the field map; the element, the item
// list and the depth have the option fields of their linked entries as
// state fields.  The keys and tokens of the item list, the choice, the form
// closing and the closing are those other commands of the module name alike;
// the closing parameter's token is closing_token, and no state asks for it.
// clang-format off
using kit::family::Parameter;
using kit::family::StartLock;
//                                       key                     token              variable            field type                  choice plain record start            entry setter state form
inline constexpr Parameter window       {4310,                   4320,              window_value,       4415, 0,                    false, 4416, 4417,  StartLock::none, 4328, 0,     0,    4450};
inline constexpr Parameter object       {4311,                   4321,              object_value,       4418, 0,                    false, 4419, 4420,  StartLock::none, 4329, 0,     0,    4451};
inline constexpr Parameter item         {4312,                   4322,              item_value,         4421, mk::field_alt_type,   false, 4422, 4423,  StartLock::none, 4330, 0,     0,    4454};
inline constexpr Parameter element      {4313,                   4323,              element_value,      4424, 0,                    false, 4425, 4426,  StartLock::none, 4331, 0,     4345, 4455};
inline constexpr Parameter items        {2511,                   2526,              item_list_value,    4427, 0,                    false, 4428, 4429,  StartLock::none, 4332, 0,     4346, 4456};
inline constexpr Parameter choice       {2497,                   k::choice_keyword, choice_value,       4430, 0,                    true,  4305, 4431,  StartLock::none, 4333, 0,     0,    4457};
inline constexpr Parameter amount       {4314,                   4324,              amount_value,       4432, mk::value_field_type, false, 4433, 4434,  StartLock::none, 4334, 0,     0,    4458};
inline constexpr Parameter deduct       {4315,                   4325,              deduction_value,    4435, mk::value_field_type, false, 4436, 4437,  StartLock::none, 4335, 0,     0,    4459};
inline constexpr Parameter depth        {4316,                   4326,              depth_value,        4438, mk::value_field_type, false, 4439, 4440,  StartLock::none, 4336, 0,     4351, 4460};
inline constexpr Parameter derived      {4317,                   4327,              derived_depth_flag, 4441, 0,                    false, 4442, 4443,  StartLock::none, 4337, 0,     0,    4461};
inline constexpr Parameter form_closing {mk::form_closing_param, 265,               form_closing_value, 4444, 0,                    true,  4445, 4446,  StartLock::none, 4338, 0,     0,    4462};
inline constexpr Parameter closing      {mk::closing_param,      mk::closing_token, closing_value,      4447, 0,                    false, 4448, 4449,  StartLock::none, 4341, 0,     0,    4463};
inline constexpr Parameter parameters[] = {window, object,  item,  element, items,        choice,
                                           amount, deduct,  depth, derived, form_closing, closing};
// clang-format on

// The module global that keeps the window flag for the next run
// (toggle_item_dialog_window_state), and the keyword under which the loader
// takes a record source.
inline constexpr int window_state = 4303;
inline constexpr int record_source_keyword = 205;

// The option records of the two choices, in option order: each option's
// text and its three values (the option lists of the fresh start; the form's
// choice triples are the three values).
inline constexpr family::ChoiceRecord choice_records[] = {{4390, 4392, 4393, 4395}, {4397, 4398, 4400, 4403}};
inline constexpr family::ChoiceRecord form_closing_records[] = {{4404, 4406, 4409, 4410}, {4411, 4412, 4413, 4414}};

// The step keys: each handler is stored under one, and the step machine
// signals the keys of its steps (the ten extra keys have no handler).
namespace key {
enum : int {
  close = 4487,
  open = 4489,
  show_all = 4408,
  tag_first = 4591,
  tag_second = 4593,
  step_1 = 4339,
  step_2 = 4340,
  step_3 = 4358,
  step_4 = 4342,
  step_5 = 4359,
  step_6 = 4360,
  step_7 = 4362,
  step_8 = 4343,
  step_9 = 4365,
  step_10 = 4367,
  step_11 = 4344,
  step_12 = 4368,
  step_13 = 4370,
  step_14 = 4347,
  step_15 = 4373,
  step_16 = 4375,
  step_17 = 4348,
  step_18 = 4378,
  step_19 = 4380,
  step_20 = 4349,
  step_21 = 4384,
  step_22 = 4386,
  step_23 = 4350,
  step_24 = 4391,
  step_25 = 4389,
  step_26 = 4352,
  step_27 = 4396,
  step_28 = 4394,
  step_29 = 4354,
  step_30 = 4401,
  step_31 = 4399,
  step_32 = 4355,
  step_33 = 4402,
  step_34 = 4774,
  step_35 = 4781,
  step_36 = 4356,
  step_37 = 4405,
  step_38 = 4407,
  step_39 = 4357,
  // signalled, without a handler: the three requests that came back, the
  // alternative item list stored, and the amounts typed and shown again
  object_requested = 4775,
  element_requested = 4776,
  items_requested = 4777,
  items_alternative = 4778,
  amount_typed = 4779,
  amount_shown = 4780,
  deduct_typed = 4782,
  deduct_shown = 4783,
  depth_typed = 4784,
  depth_shown = 4785,
};
}  // namespace key

// The command as a member of the command family (toggle_item_dialog_command.cpp).
extern const family::Member command;

// Its local functions (toggle_item_dialog_closures.cpp), and what its machine
// does besides calling them.
namespace local {
void reset(const family::Member& f, LAOBJ** cells);
void store_object(const family::Member& f, LAOBJ** cells);
void store_element(const family::Member& f, LAOBJ** cells);
void store_items(const family::Member& f, LAOBJ** cells);
void window_changed(const family::Member& f, LAOBJ** cells);
void changed(const family::Member& f, LAOBJ** cells);  // object, item, amount and form closing
void element_changed(const family::Member& f, LAOBJ** cells);
void items_changed(const family::Member& f, LAOBJ** cells);
void choice_changed(const family::Member& f, LAOBJ** cells);
void depth_changed(const family::Member& f, LAOBJ** cells);
void derived_depth_changed(const family::Member& f, LAOBJ** cells);
void build_trigger(const family::Member& f, LAOBJ** cells);
void show_window(const family::Member& f, LAOBJ** cells);
void action(const family::Member& f, LAOBJ** cells);
void release_items(const family::Member& f, LAOBJ** cells);

// The switches of the pairs at the menu: the element or the item list in
// use, the depth switched on or off.
void switch_to_element(kit::Closure& c);
void switch_to_items(kit::Closure& c);
void depth_on(kit::Closure& c);
void depth_off(kit::Closure& c);
// The depth taken at its step: stored, shown, switched on and kept; the
// depth.  The derived depth taken at its step: the flag set (when the
// parameter is available), the depth switched off; its setter's value.
LAOBJ* take_depth(kit::Closure& c);
LAOBJ* take_derived_depth(kit::Closure& c);
// The item list's object released and its entry cleared.
void release_item_object(kit::Closure& c);
// After a completed action that began its operation: the item list's object
// updated and kept, the element marked again; the mark.
LAOBJ* renew_after_action(kit::Closure& c);
}  // namespace local

// The pieces its files make, and what it exports to the top level.
inline constexpr int handler_count = 44;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // toggle_item_dialog_handlers.cpp
void form_function();                                                       // toggle_item_dialog_form.cpp
void mode_helper();                                                         // toggle_item_dialog_command.cpp
extern const kit::CommandDefinition definition;                             // toggle_item_dialog_command.cpp

}  // namespace trevix3::toggle_item_dialog
