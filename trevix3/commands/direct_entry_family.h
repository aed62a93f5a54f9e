// The direct-entry commands of trevix3: basic_build_command,
// slope_angle_command, regular_polygon_command, half_disc_command,
// rectangle_command, offset_circle_command, preset_choice_command and
// table_hexagon_part_command.  Their panel values go
// straight to their build scripts.  Each runs one step-machine protocol on
// the kit's machine: label 2 runs the reset, label 4 asks the command prompt,
// label 6 dispatches a select token to its parameter's labels (or runs the
// build at once for closing_token), each parameter is asked, tested,
// converted and stored by its kind (on/off, answer, typed, selection or item
// list, amount), and the closing label runs the action inside the operation
// bracket; a completed action brings the command back to its prompt with
// every value kept.  A command's own files hold its tables (machine rows,
// closures, handlers, form) and the few local functions only it has; the
// pieces here run them through its `Command`.
#pragma once

#include <span>
#include <type_traits>

#include "kit/fields.h"
#include "kit/machine.h"
#include "trevix3/commands/command_family.h"

namespace trevix3::direct_entry {

using family::Member;

// The labels every direct-entry machine has.
enum Label : int { fresh = 2, command_prompt = 4, dispatch = 6 };

// Host operations and constants only these commands use.
namespace op {
inline constexpr int convert_step_input = 6144;
inline constexpr int request_input_with_default = 6120;
inline constexpr int release_parameter_object = 6121;
inline constexpr int update_parameter_object = 6122;
inline constexpr int find_named_object = 5972;
inline constexpr int read_object_entry = 5973;
inline constexpr int end_operation = trevix3::op::end_operation;
inline constexpr int set_aux_window_visible = 6135;
}  // namespace op
inline constexpr int long_entry_shared_value = 26;
inline constexpr int named_object_class = 1307;

// Parameters and tokens that several of these commands share.
inline constexpr int target_object_param = k::target_object_param;
inline constexpr int typed_pick_param = 1255;
inline constexpr int selection_param = 1257;
inline constexpr int first_amount_param = k::first_amount_param;
inline constexpr int second_amount_param = k::second_amount_param;
inline constexpr int target_object_token = 1268;
inline constexpr int typed_pick_token = 1270;
inline constexpr int selection_token = 1272;
inline constexpr int first_amount_token = 1274;
inline constexpr int second_amount_token = 1276;

// A lookup of the target object by name: read_object_entry
// (find_named_object (object_field_type, 1307, name), first, second).
struct TargetLookup {
  int name;
  int first;
  int second;
};

// The reset, in its order: the command's own preparation (`prepare`, may be
// null), the window flag from its global (where the command has one), the
// target object looked up, the cells cleared in order
// (with mark_value (NIL) after the first where `marks` is set), the
// command's own settings (`settle`, may be null), then every parameter's
// field written in the order of the field writer's rows.
struct Reset {
  int window_flag = 0;  // the cell, 0: none
  int window_global = 0;
  int target = 0;
  TargetLookup lookup = {};
  std::span<const int> cleared = {};
  bool marks = false;
  void (*settle)(kit::Closure& c) = nullptr;
  void (*prepare)(kit::Closure& c) = nullptr;
};

// The apply: the build script called with the values of the cells in order
// (its value dropped), then the target object looked up anew and its field
// written; its value is the new target.  Before the build the command's own
// preparation runs (`prepare`, may be null), then the values the build
// computes with are checked: a cell in `numbers` that holds no number, a
// cell in `nonzero` that holds a zero, or a value `refused` names (may be
// null; it returns the parameter) refuses the build: the parameter is
// reported and the apply returns NIL without any build step.
struct NumberCheck {
  int cell;
  int parameter;
};
struct Apply {
  int build_script;
  std::span<const int> arguments;
  TargetLookup lookup;
  void (*prepare)(kit::Closure& c) = nullptr;
  std::span<const NumberCheck> numbers = {};
  std::span<const NumberCheck> nonzero = {};
  int (*refused)(kit::Closure& c) = nullptr;
};

// What the action does before it builds, after the operation has begun:
// refresh_parameter_objects, or the item list's object released.
enum class BeforeBuild : unsigned char { nothing, refresh, release_item_list };

// The action: a pending request stored (the family's pending stores), the
// pending pick cleared, then, while the bracket flag is set, the operation
// record (make_operation_record (record, the cells' values as a list,
// parameter_table), joined to the details that `details` makes when it is
// set) handed to begin_operation; a refusal gives action_done_result.
// Otherwise what comes before the build, the apply, and end_operation on its
// value as a tail call.  A command with more to do before its build names
// it in `before_build` (may be null), run after `before`.
struct Action {
  int record;
  std::span<const int> record_cells;
  BeforeBuild before = BeforeBuild::nothing;
  LAOBJ* (*details)(kit::Closure& c) = nullptr;
  void (*before_build)(kit::Closure& c) = nullptr;
};

// The item list of rectangle_command and offset_circle_command: its
// parameter, the cell of its value, the property list of host objects that
// keeps its object, the request's last operand, and the closure cell that
// hands the value to its object (use_item_list), which gives the new
// property list, or the object itself where `gives_object` is set.
struct ItemList {
  int parameter;
  int value;
  int objects;
  int request_unit;
  int update;
  bool gives_object = false;
};

// One direct-entry command: the family's member (first, so that the
// machine's context is both), its field writer, its local functions by
// role, and the tables of its shared bodies.
struct Command {
  Member member;
  const kit::FieldWriter* fields;
  // closure cells
  int apply;
  int entry_input;
  int show_window = 0;
  // variables
  int window_flag = 0;
  int selection_value = 0;  // marked after a completed action (0: none)
  int window_global = 0;
  int selection_unit = 0;  // the selection request's ninth operand
  ItemList item_list = {};
  // the aux window's five constants
  int window[5] = {};
  const Reset* reset = nullptr;
  const Apply* apply_table = nullptr;
  const Action* action_table = nullptr;
};

// The command whose machine or closure runs.
const Command& command(const kit::Machine& m);

// The variable that shows parameter `key` (its row of the field writer).
int variable_of(const Command& c, int key);

// ------------------------------------------------------------- local functions

// Bodies over the command's cells, made into closures with body<...> below.
void reset(const Command& c, LAOBJ** cells);
void keyword_entry(const Command& c, LAOBJ** cells);
void store_marked_selection(const Command& c, LAOBJ** cells);
void set_window_flag(const Command& c, LAOBJ** cells);
void show_window(const Command& c, LAOBJ** cells);
void apply(const Command& c, LAOBJ** cells);
void entry_input(const Command& c, LAOBJ** cells);
void action(const Command& c, LAOBJ** cells);
void refresh(const Command& c, LAOBJ** cells);
void idle(const Command& c, LAOBJ** cells);
void no_action(const Command& c, LAOBJ** cells);
void store_item_list(const Command& c, LAOBJ** cells);
void use_item_list(const Command& c, LAOBJ** cells);
void release_item_list(const Command& c, LAOBJ** cells);

// A conversion that a check of the command's own completes: the converter
// operation's status and message; an accepted input is checked (the raw
// input, by the closure held by `check`), whose refusal comes with its note.
// It gives one value, or two with a refusal: never a replacement, so the
// raw input is what the conversion keeps.
struct CheckedConversion {
  int converter;
  int check;
};
void checked_conversion(const Command& c, const CheckedConversion& k, LAOBJ** cells);

// The check of such a conversion: a number not below `least` (an integer
// where `whole` is set) is accepted; anything else is refused with the
// message constant.
struct LeastNumber {
  int least;
  bool whole;
  int message;
};
void check_least(const Command& c, const LeastNumber& k, LAOBJ** cells);
bool is_least(LAOBJ* x, const LeastNumber& k);

template <void (*Body)(const Command&, LAOBJ**), const Command& C>
void body(LAOBJ** cells) {
  Body(C, cells);
}
template <const auto& X, void (*Body)(const Command&, const std::remove_cvref_t<decltype(X)>&, LAOBJ**),
          const Command& C>
void body(LAOBJ** cells) {
  Body(C, X, cells);
}

// The item list's object released and its entry cleared (the action, the
// alternative finisher and the finish label); the same for any item list of
// a command with more than one.
void release_item_object(kit::Closure& c, const Command& d);
void release_item_object(kit::Closure& c, const ItemList& l);
// An item list's object brought up to date with its value
// (update_parameter_object) and kept under its parameter; the new object.
LAOBJ* update_item_object(kit::Closure& c, const ItemList& l);
// The store of an item list's request result (store_item_list) for any item
// list of the command.
void store_list(const Command& c, const ItemList& l, LAOBJ** cells);

// read_object_entry (find_named_object (object_field_type, 1307, name),
// first, second): the target object by name.
LAOBJ* lookup_target(kit::Closure& c, const TargetLookup& l);

// A value check of the apply: whether x is a host number.
bool is_number(LAOBJ* x);

// ------------------------------------------------------ step machine pieces

namespace act {
// Row actions (kit::RowAction), each on the parameter its row names.
LAOBJ* store_answer(kit::Machine& m, LAOBJ* input, int parameter);  // variable := input; its field
LAOBJ* store_typed(kit::Machine& m, LAOBJ* input, int parameter);   // the same with accept_typed_input first
LAOBJ* fill_accept(kit::Machine& m, LAOBJ*, int parameter);         // its field, then accept_typed_input's value
LAOBJ* kept_entry(kit::Machine& m, LAOBJ*, int parameter);          // parameter_entry_value of its entry
LAOBJ* take_entry(kit::Machine& m, LAOBJ*, int parameter);          // variable := its kept input; its field
LAOBJ* select(kit::Machine& m, LAOBJ* input, int parameter);        // the selection request
LAOBJ* request_item_list(kit::Machine& m, LAOBJ* input, int parameter);
// The same request for any item list of the command.
LAOBJ* request_list(kit::Machine& m, LAOBJ* input, int parameter, const ItemList& l);
LAOBJ* apply_now(kit::Machine& m, LAOBJ*, int);  // the apply, without the bracket
// A completed action: the status slots cleared, then the value kept marked
// (mark_value) when the action ran its build, else NIL.
LAOBJ* restart_marked(kit::Machine& m, LAOBJ*, int);
// The same for the commands with an item list: its object updated and kept
// under the item list's parameter (the closure that hands the value to its
// object, whose value is the step result).
LAOBJ* restart_item_list(kit::Machine& m, LAOBJ*, int);
// Preparations (kit::StatePrep).
void convert(kit::Machine& m, int parameter);  // convert_step_input
void finish_item_list(kit::Machine& m, int);   // the item list's object released; NIL as the input
}  // namespace act

}  // namespace trevix3::direct_entry
