// The feature family: what the four feature commands of trevix2 share
// (round_feature_command, round_feature_subpanel_command, slot_feature_command
// and slot_feature_subpanel_command).  Each keeps its parameters' values in
// its cells, asks for them through the panel, marks each change and runs its
// build script through its build trigger.  Their cells differ in number but
// not in role: a `Feature` names the cell of each role, the parameters of
// fixed role and the few points where the commands' documents differ, and
// the family's local functions and step-machine pieces work on any of the
// four through it.  A command's own files keep its tables (states, fields,
// start values, build trigger, operation) and its own parameters.
#pragma once

#include <span>

#include "kit/machine.h"
#include "trevix2/commands/machine_roles.h"
#include "trevix2/top/module.h"

namespace trevix2::feature {

// Host operations that only the family calls (symbol constants of trevix2).
// The indices of store_parameter_value, list_contains and error_report_text
// are ours: no other index names them.
namespace feature_op {
inline constexpr int store_parameter_value = 6516;
inline constexpr int lookup_table_value = 6501;
inline constexpr int forward_callback_value = 6524;
inline constexpr int apply_setting_pair = 6525;
inline constexpr int list_contains = 6527;
inline constexpr int error_report_text = 6528;
inline constexpr int read_record_field = 6529;
inline constexpr int slot_feature_build = 6367;  // the build script of the slot features
}  // namespace feature_op

// The keywords of the subpanel commands' locked (disabled) parameters: the
// record source that fill_fields hands to read_record_field and set_locked,
// and whether may_change reports a locked parameter.
inline constexpr int record_source_keyword = 889;
inline constexpr int report_locked_keyword = 6526;
// What apply_forwarded hands to apply_setting_pair around the forwarded value.
inline constexpr int forwarded_setting_key = 914;
inline constexpr int forwarded_table_key = 915;

// ---------------------------------------------------------- a feature

// The cells of one command by role (0: the command has no such cell).  The
// role words are those of round_feature_command; the slot features call the
// marked value their reference, and the end profile their no-apply flag
// (slot_feature_command) or flag (slot_feature_subpanel_command).
struct FeatureCells {
  // variables
  int current_value;
  int step_result;
  int selection_value;
  int marked_value;
  int object_value;
  int raw_entries;
  int operation_begun;
  int record_operation;
  int parameter_objects;
  int amount_value;
  int end_profile_value;
  int window_value;  // the auxiliary window flag
  int parameter_table;
  int unmarked_keys;  // the parameters of the alternative pairs in use
  int kept_values;
  int choice_lists;
  int pending_pick;
  // local functions
  int init_values;
  int fill_fields;
  int pick_object;
  int pick_marked;
  int pick_selection;
  int touch_object;
  int use_marked;
  int use_selection;
  int touch_amount;
  int touch_end_profile;
  int run_build;
  int show_window;
  int entry_property;
  int action;
  int clear_selection;
  // the choice sources and the local function that stores a choice list,
  // in the commands that keep them
  int choice_sources = 0;
  int store_choice = 0;
  // the locked parameters and the input filter, in the subpanel commands
  int locked_keys = 0;
  int forwarded_value = 0;
  int set_locked = 0;
  int filter_input = 0;
  int apply_forwarded = 0;
  int forward_value = 0;
};

// One feature command: its cells, its parameters of fixed role, the state
// fields of the alternative pairs, its three requests, its auxiliary window,
// and where its documents depart from the others.
struct Feature {
  int cell_count;
  FeatureCells cells;
  int command_symbol;
  // parameters
  int object_param;
  int marked_param;
  int selection_param;
  int amount_param;
  int end_profile_param;
  // the state (option) fields of the alternative pairs
  int marked_state_field;
  int selection_state_field;
  int amount_state_field;
  // the units of the object, marked and selection requests, and the callback
  // of the object request
  int object_request_unit;
  int marked_request_unit;
  int selection_request_unit;
  LCLOSURE_BODY selection_callback;
  // the global that remembers the window flag, and the constant that
  // designates the auxiliary window (the four constants after it are its
  // creation operand, hidden value, creation option value and linked item)
  int last_window;
  int aux_window;
  // Where the documents differ:
  // the choice store coerces state_current_input, read afresh, in place of
  // the state's input (round_feature_command)
  bool choice_store_rereads_input = false;
  // the choice store gives NIL in place of its setter's result
  // (round_feature_subpanel_command)
  bool choice_store_gives_nil = false;
  // the object pick stores a NIL item like any other and calls its setter
  // (slot_feature_command)
  bool object_pick_takes_nil = false;
  // a selection pick whose first element is NIL picks nothing, where the
  // others make a list of it (slot_feature_command)
  bool nil_selection_picks_nothing = false;
  // the remembering setters return their global read back, where the others
  // return the value they stored (slot_feature_command)
  bool remembered_value_read_back = false;
};

// --------------------------------------------------- the tables' rows

// One parameter's form field as fill_fields writes it: the value of
// `variable` into `field` (with `type` under field_type_keyword where it is
// not 0; a choice parameter's value converted through its choice list); in
// round_feature_command also into its plain field on every fill; in the
// subpanel commands the record key that goes to read_record_field with a
// record source, and whether the command's start fills it with the record
// source T.
struct FieldRow {
  int parameter;
  int variable;
  int field;
  int type = 0;
  bool choice = false;
  int plain_field = 0;
  int record_key = 0;
  bool record_at_start = false;
};

// Choice records: each a fresh property list of its four values under the
// keys 116, 118, 120 and choice_option_key.
struct ChoiceRecord {
  int a, b, c, d;
};
// A parameter and the choice records of its choice list.
struct ChoiceList {
  int parameter;
  std::span<const ChoiceRecord> records;
};

// What the fresh start of a command's step machine builds: its choice lists,
// its choice sources (0: none), its parameter table (each parameter followed
// by its entry) and the label it starts at.
struct FreshStart {
  std::span<const ChoiceList> choice_lists;
  int choice_sources;
  std::span<const int> parameter_entries;
  int label;
};

// What one step of init_values does with its operands a and b.
enum class StartOp : unsigned char {
  store_choices,              // store_choice (parameter a, constant b)
  store_choices_from_global,  // store_choice (parameter a, the value of global b)
  from_global,                // cell a := the value of global b
  set_nil,                    // cell a := NIL
  set_t,                      // cell a := T
  set_fixnum,                 // cell a := fixnum b
  second_default,             // cell a := the second default b when the host accepts it
                              //   (convert_step_input_c answers input_accepted), else NIL
  queried_object,             // the object := the host's current selection (query_selection
                              //   (284, NIL, 285, NIL)) when apply_selection_result accepts it
  mark_nothing,               // mark_value (NIL)
  marked_on,                  // NIL kept for the marked parameter, marked value := NIL,
                              //   the marked parameter switched on
  selection_off,              // NIL kept for the selection, the selection switched off
  amount_off,                 // NIL kept for the amount, the amount switched off
};
struct StartStep {
  StartOp op;
  int a = 0;
  int b = 0;
};

// The angle switch of round_feature_command (set_size_list of
// slot_feature_command): by whether `choice` is numerically 0, the row that
// gives the choices stored for `dependent`, and the values remembered.
struct ChoiceSwitchRow {
  int dependent_choices;  // the global holding the dependent parameter's choices
  int remembered_choice;
  int remembered_dependent;
};
struct ChoiceSwitch {
  int choice;     // the cell of the switching parameter
  int dependent;  // the parameter whose choices are switched
  int last_choices;
  int last_choice;
  int last_dependent;
  ChoiceSwitchRow zero;
  ChoiceSwitchRow other;
};

// The type switch of the subpanel commands: when `type` is numerically
// `second_type` both second values are cleared for entry afresh; otherwise
// they take the constant `second_default`.
struct SecondValue {
  int parameter;
  int variable;
};
struct TypeSwitch {
  int type;
  int second_type;
  int second_default;
  SecondValue second[2];
};

// Where a build argument comes from.
struct BuildArgument {
  enum Source : unsigned char { cell, global, nil, fixnum } source;
  int index;
};
// One table read of the build trigger: lookup_table_value (table, 327, the
// size, 328, column, choice_keyword, 330), its first value into `global`.
struct TableRead {
  int table;
  int column;
  int global;
};
// A global the build trigger sets before its build: half of an entered
// value (`halved`), or fixnum 0 (`halved` 0).
struct SizeSetting {
  int global;
  int halved;
};
// A value without which the build is refused, and the parameter reported.
struct RequiredValue {
  int variable;
  int parameter;
};
// The build trigger of a command, in the order it runs: with
// change_pending_flag at 1, the table reads at the size in `size` (may be
// none), the refusal (each missing required value reported, and the
// parameter that `missing` names, when it names one), the size settings,
// then the build script with its arguments, and the flag lowered.
struct BuildTrigger {
  int build_script;
  int size = 0;
  std::span<const TableRead> table_reads = {};
  std::span<const RequiredValue> required = {};
  int (*missing)(kit::Closure& c) = nullptr;  // 0: nothing missing
  std::span<const SizeSetting> size_settings = {};
  std::span<const BuildArgument> arguments = {};
};

// The operation the action records: its name, the cells whose values its
// record lists, and its details, two groups of two (parameter value) pairs.
struct OperationPair {
  int parameter;
  int variable;
};
struct Operation {
  int name;
  std::span<const int> values;
  OperationPair details[2][2];
};

// ------------------------------------------ helpers of both kinds of piece

// A fresh list of the constants, in order.
LAOBJ* constant_list(std::span<const int> constants);
// The choice records as a fresh list.
LAOBJ* choice_records(std::span<const ChoiceRecord> records);

LAOBJ* global(int k);
void set_global(int k, LAOBJ* value);
LAOBJ* plist_get(kit::Closure& c, LAOBJ* plist, LAOBJ* key);
// Stores `value` under parameter `key` in the property list held by `cell`.
void plist_store(kit::Closure& c, int cell, LAOBJ* value, int key);

// Fill(p): fill_fields with the parameter p.
LAOBJ* fill(kit::Closure& c, const Feature& f, int parameter);
// A parameter of an alternative pair switched on: its key joins
// unmarked_keys (Ladjoin) and its state field shows field_state_unmarked.
// Switched off: its key leaves the list (remove_from_list) and the field
// shows field_state_marked.
void switch_on(kit::Closure& c, const Feature& f, int parameter, int state_field);
void switch_off(kit::Closure& c, const Feature& f, int parameter, int state_field);

// ------------------------------------- local functions (closure bodies)

// A local function's entry over the command's cells, and the entry of one
// with a fixed count (the frame test, then VS::check).
kit::Closure enter(const Feature& f, LAOBJ** cells, kit::Arity arity);
kit::Closure enter_fixed(const Feature& f, LAOBJ** cells, int count);

// init_values: the steps in order, then fill_fields for every row (with the
// record source T for the rows that take it at the start); NIL.
void init_values(const Feature& f, std::span<const StartStep> steps, std::span<const FieldRow> rows, LAOBJ** cells);
// fill_fields (parameter &key load_values (default T)); in the subpanel
// commands (parameter &key record_source load_values).  For a parameter of
// the rows: with load_values non-NIL its field is written; its plain field
// is written where it has one; with a record source given,
// read_record_field (source, record key) and set_locked (parameter, source);
// the value is returned (a choice converted anew).  Any other first argument
// goes to commit_form_fields.
void fill_fields(const Feature& f, std::span<const FieldRow> rows, LAOBJ** cells);

// The pick closures digest the result of the object, marked and selection
// requests: value_stored_result when they stored a value,
// value_stored_alt_result for the object's alternative pick, a wrapped
// value passed on, or NIL.
void pick_object(const Feature& f, LAOBJ** cells);
void pick_marked(const Feature& f, LAOBJ** cells);
void pick_selection(const Feature& f, LAOBJ** cells);

// Setters, one optional argument each.  touch raises the change flag and
// returns 1; use_marked sets the build variant to 0 first; use_selection,
// without a non-NIL argument, renews the selection's parameter object, then
// sets the build variant to 1 and raises the flag.  remember raises the
// flag and keeps the variable's value in a global, which is its result.
void touch(const Feature& f, LAOBJ** cells);
void use_marked(const Feature& f, LAOBJ** cells);
void use_selection(const Feature& f, LAOBJ** cells);
void remember(const Feature& f, LAOBJ** cells, int variable, int remembered);
// keep_window: the window flag remembered, then a tail call of show_window;
// it does not raise the change flag.  show_window: a tail call of
// set_aux_window_visible with the window flag and the auxiliary window.
void keep_window(const Feature& f, LAOBJ** cells);
void show_window(const Feature& f, LAOBJ** cells);
// The angle switch (round_feature_command) and set_size_list
// (slot_feature_command): the flag raised, the dependent parameter's choices
// stored and remembered, the choice and the dependent value remembered; the
// remembered dependent value is the result.
void switch_choices(const Feature& f, const ChoiceSwitch& s, LAOBJ** cells);
// The type switch of the subpanel commands: both second values set and
// filled, the flag raised; 1.
void switch_type(const Feature& f, const TypeSwitch& s, LAOBJ** cells);

// store_choice (parameter, value): store_parameter_value's answer kept under
// the parameter in choice_lists; the value.
void store_choice(const Feature& f, LAOBJ** cells);
// entry_property (parameter): the raw value of its raw entry.
void entry_property(const Feature& f, LAOBJ** cells);

// The build trigger: NIL without a pending change; a refused build NIL with
// the flag kept; after a build, the flag lowered and 0.
void run_build(const Feature& f, const BuildTrigger& t, LAOBJ** cells);

// The action at the closing label: the pending pick finished by its pick
// closure and filled, the operation recorded and begun (action_done_result
// when refused), the selection's parameter object released, the build
// trigger, then end_operation.
void action(const Feature& f, const Operation& operation, LAOBJ** cells);
// clear_selection: the selection's parameter object released, then
// refresh_parameter_objects.
void clear_selection(const Feature& f, LAOBJ** cells);
void idle(const Feature& f, LAOBJ** cells);
// The object request's callback: tail call apply_selection_result.
void selection_callback(const Feature& f, LAOBJ** cells);

// Locked parameters, in the subpanel commands.  set_locked (parameter
// &optional flag): a given flag moves the parameter out of (non-NIL) or
// into (NIL) locked_keys; T when it is not locked (list_contains), else NIL.
void set_locked(const Feature& f, LAOBJ** cells);
// may_change (parameter &key report (default T)): T for a parameter that is
// not locked; for a locked one the error text of its entry in
// parameter_table goes to report_message unless report is NIL, and NIL.
void may_change(const Feature& f, LAOBJ** cells);
// filter_input (x): forward_value's answer kept in forwarded_value; NIL when
// it is non-NIL, else x.
void filter_input(const Feature& f, LAOBJ** cells);
// forward_value (x): tail call forward_callback_value (x, locked_keys).
void forward_value(const Feature& f, LAOBJ** cells);
// apply_forwarded (): tail call apply_setting_pair (914, forwarded_value,
// 915, parameter_table).
void apply_forwarded(const Feature& f, LAOBJ** cells);

// ---------------------------------------------------- step machine pieces

// The fresh start: current_value and step_result NIL, record_operation T, the
// choice lists, the choice sources and the parameter table built, the label
// set, and init_values's value as the input.
void fresh_start(kit::Machine& m, const Feature& f, const FreshStart& start);

// The dispatch state's input: taken as it is, or through the host's filter
// (an input the host takes over arrives as NIL).
void take_input(kit::Machine& m);
void filter_dispatch_input(kit::Machine& m, const Feature& f);

// A request state's entry: the parameter named the pending pick and placed
// as the input.  The store state's entry: the pending pick dropped and the
// pick closure's value of the request's result as the input, when the
// command lets the parameter change (kit::Machine::may_store); a refused
// parameter reads as a refused input.
void open_pick(kit::Machine& m, const Feature& f, int parameter);
void store_pick(kit::Machine& m, const Feature& f, int parameter, int pick_cell);
// The input of a position state before its request, and of the end-profile
// state, which makes none.
void place_fresh_input(kit::Machine& m);
void clear_input(kit::Machine& m);
// The finishing label: the selection's parameter object released, the value
// of refresh_parameter_objects as the input.  The closing label: the action,
// or clear_selection when state_apply_on_finish is NIL.
void finish_run(kit::Machine& m, const Feature& f);
void close_run(kit::Machine& m, const Feature& f);

// The three requests, which answer within the call (kit::Machine::pick_request).
LAOBJ* request_object(kit::Machine& m, const Feature& f, LAOBJ* input);
LAOBJ* request_marked(kit::Machine& m, const Feature& f, LAOBJ* input);
LAOBJ* request_selection(kit::Machine& m, const Feature& f, LAOBJ* input);
// A request that brought nothing: the pending pick dropped; NIL.
LAOBJ* close_pick(kit::Machine& m, const Feature& f);

// The switches of the dispatch state: to the marked value (the selection
// off), to the selection (the marked value off), the amount on (the end
// profile cleared) or off.
LAOBJ* switch_to_marked(kit::Machine& m, const Feature& f);
LAOBJ* switch_to_selection(kit::Machine& m, const Feature& f);
LAOBJ* amount_on(kit::Machine& m, const Feature& f);
LAOBJ* amount_off(kit::Machine& m, const Feature& f);

// An on/off parameter answered: its variable set (when it may change), its
// field filled; its setter gives the step result.
LAOBJ* set_flag(kit::Machine& m, const Feature& f, int parameter, int variable, int setter, bool on);
// A typed position: stored (when it may change), accepted, filled, and
// marked as a change by its setter.  A token at its prompt: filled, then
// accepted.
LAOBJ* accept_position(kit::Machine& m, const Feature& f, LAOBJ* input, int parameter, int variable, int setter);
LAOBJ* position_token_seen(kit::Machine& m, const Feature& f, int parameter);

// The choice store: the input coerced (coerce_input_to_type) against the
// parameter's choice list; a NIL result stores nothing and gives NIL;
// otherwise the value stored (when it may change), filled, and the setter
// run, whose value is the step result.
LAOBJ* choice_store(kit::Machine& m, const Feature& f, LAOBJ* input, int parameter, int variable, int setter);
// The list whose members a choice state accepts: entry_choice_list of the
// parameter's choice list.
LAOBJ* entry_choices(kit::Machine& m, const Feature& f, int parameter);

// A refused conversion: what the host makes of the raw entry just kept.  An
// accepted number: the raw value stored, filled, its setter's value.  The
// amount accepted: stored, filled, touched, switched on and kept; its value.
LAOBJ* refused_entry(kit::Machine& m, const Feature& f, int parameter);
LAOBJ* accept_number(kit::Machine& m, const Feature& f, int parameter, int variable, int setter);
LAOBJ* accept_amount(kit::Machine& m, const Feature& f);
// The end profile set at its state: the flag set (when it may change), the
// amount cleared and switched off, both filled; its setter's value.
LAOBJ* set_end_profile(kit::Machine& m, const Feature& f);

// After an action that gave action_done_result: the status slots cleared
// and, when the action had begun its operation, the selection's parameter
// object renewed and the marked value marked again, whose mark is the step
// result.
LAOBJ* restart(kit::Machine& m, const Feature& f);

// ----------------------------------- the pieces as a machine table names them

// Row tests.
bool has_position_type(kit::Machine& m, LAOBJ* input, int);
bool has_value_type(kit::Machine& m, LAOBJ* input, int);
// An input eql to a member of `choices`: the list that entry_choice_list
// gives for the row's parameter, or the row's constant list (a walked
// constant: neither NIL nor a list holds no member).
template <const Feature& F>
bool is_entry_choice(kit::Machine& m, LAOBJ* input, int parameter);
bool is_listed_choice(kit::Machine& m, LAOBJ* input, int choices);

// State preparations.
template <int Parameter>
void convert(kit::Machine& m) {
  m.convert_input(Parameter);
}
template <const Feature& F>
void filter_dispatch_input(kit::Machine& m) {
  filter_dispatch_input(m, F);
}
template <const Feature& F, int Parameter>
void open_pick(kit::Machine& m) {
  open_pick(m, F, Parameter);
}
template <const Feature& F, int Parameter, int PickCell>
void store_pick(kit::Machine& m) {
  store_pick(m, F, Parameter, PickCell);
}
template <const Feature& F>
void finish_run(kit::Machine& m) {
  finish_run(m, F);
}
template <const Feature& F>
void close_run(kit::Machine& m) {
  close_run(m, F);
}

// Row actions.
template <const Feature& F, int Parameter>
LAOBJ* fill(kit::Machine& m, LAOBJ*) {
  return fill(m, F, Parameter);
}
template <const Feature& F>
LAOBJ* run_build(kit::Machine& m, LAOBJ*) {
  return m.funcall(F.cells.run_build, {});
}
LAOBJ* end_prologue(kit::Machine& m, LAOBJ*);
template <const Feature& F>
LAOBJ* apply_forwarded(kit::Machine& m, LAOBJ*) {
  return m.funcall(F.cells.apply_forwarded, {});
}
template <const Feature& F>
LAOBJ* request_object(kit::Machine& m, LAOBJ* input) {
  return request_object(m, F, input);
}
template <const Feature& F>
LAOBJ* request_marked(kit::Machine& m, LAOBJ* input) {
  return request_marked(m, F, input);
}
template <const Feature& F>
LAOBJ* request_selection(kit::Machine& m, LAOBJ* input) {
  return request_selection(m, F, input);
}
template <const Feature& F>
LAOBJ* close_pick(kit::Machine& m, LAOBJ*) {
  return close_pick(m, F);
}
template <const Feature& F>
LAOBJ* switch_to_marked(kit::Machine& m, LAOBJ*) {
  return switch_to_marked(m, F);
}
template <const Feature& F>
LAOBJ* switch_to_selection(kit::Machine& m, LAOBJ*) {
  return switch_to_selection(m, F);
}
template <const Feature& F>
LAOBJ* amount_on(kit::Machine& m, LAOBJ*) {
  return amount_on(m, F);
}
template <const Feature& F>
LAOBJ* amount_off(kit::Machine& m, LAOBJ*) {
  return amount_off(m, F);
}
template <const Feature& F, int Parameter, int Variable, int Setter>
LAOBJ* flag_on(kit::Machine& m, LAOBJ*) {
  return set_flag(m, F, Parameter, Variable, Setter, true);
}
template <const Feature& F, int Parameter, int Variable, int Setter>
LAOBJ* flag_off(kit::Machine& m, LAOBJ*) {
  return set_flag(m, F, Parameter, Variable, Setter, false);
}
template <const Feature& F, int Parameter, int Variable, int Setter>
LAOBJ* accept_position(kit::Machine& m, LAOBJ* input) {
  return accept_position(m, F, input, Parameter, Variable, Setter);
}
template <const Feature& F, int Parameter>
LAOBJ* position_token_seen(kit::Machine& m, LAOBJ*) {
  return position_token_seen(m, F, Parameter);
}
template <const Feature& F, int Parameter, int Variable, int Setter>
LAOBJ* choice_store(kit::Machine& m, LAOBJ* input) {
  return choice_store(m, F, input, Parameter, Variable, Setter);
}
// A value outside the choices: apply_choice_input (input, the choices,
// asked anew), and NIL.
template <const Feature& F, int Parameter>
LAOBJ* apply_entry_choice(kit::Machine& m, LAOBJ* input) {
  m.call(op::apply_choice_input, {input, entry_choices(m, F, Parameter)});
  return LSYMBOL::Snil;
}
template <int Choices>
LAOBJ* apply_listed_choice(kit::Machine& m, LAOBJ* input) {
  m.call(op::apply_choice_input, {input, m.k(Choices)});
  return LSYMBOL::Snil;
}
template <const Feature& F, int Parameter>
LAOBJ* refused_entry(kit::Machine& m, LAOBJ*) {
  return refused_entry(m, F, Parameter);
}
template <const Feature& F, int Parameter, int Variable, int Setter>
LAOBJ* accept_number(kit::Machine& m, LAOBJ*) {
  return accept_number(m, F, Parameter, Variable, Setter);
}
template <const Feature& F>
LAOBJ* accept_amount(kit::Machine& m, LAOBJ*) {
  return accept_amount(m, F);
}
template <const Feature& F>
LAOBJ* set_end_profile(kit::Machine& m, LAOBJ*) {
  return set_end_profile(m, F);
}
template <const Feature& F>
LAOBJ* restart(kit::Machine& m, LAOBJ*) {
  return restart(m, F);
}

template <const Feature& F>
bool is_entry_choice(kit::Machine& m, LAOBJ* input, int parameter) {
  for (LAOBJ* x = entry_choices(m, F, parameter); x->type == LType::Cons; x = cdr(x))
    if (eql(car(x), input)) return true;
  return false;
}

}  // namespace trevix2::feature
