// The command family: what the interactive commands of every module share.
// Each command keeps its parameters' values in its cells, asks for them
// through the panel, writes them into form fields, stores what a request
// brings and runs its build or action at its closing label.  Commands differ
// in their cells' number but not in their roles: a `Member` names the cell of
// each role, the command's parameters (each named once, in a `Parameter`
// row), its start, its step machine and the few points where a command
// departs from the others.  The module's family code and the kit's pieces
// (marks.h, fields.h, machine.h) work on any command through it.
//
// Nothing here names a module: every number in a row is a constant of the
// command's own module.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>

#include "kit/command.h"
#include "kit/locks.h"
#include "kit/machine.h"
#include "kit/toplevel.h"

namespace kit::family {

// --------------------------------------------------- the tables' rows

// What a command's start hands its field writer as the record source of a
// parameter: none, T (the parameter starts free to change) or NIL (it starts
// locked).
enum class StartLock : unsigned char { none, unlocked, locked };

// One parameter of a command, named once, in the order of its parameter
// table.  Columns: its key in the command's tables; the select token that
// leads to it from the dispatch state (kit::any_token tests them in this
// order; 0 for a parameter no token selects); its variable (a cell); its
// form field as the field writer writes it, the value of `variable` into
// `field` (with `type` under the field type keyword where it is not 0; a
// choice parameter's value converted through its choice list); the plain
// field written on every fill, where it has one; in the commands with locked
// parameters the record key read from a record source, and the record
// source the command's start fills it with; its entry in the parameter
// table; the closure cell run after a store (its setter; 0 where the family
// reaches the closure by its role); the state field of an alternative pair;
// the name of its form entry; for a choice whose state accepts the members
// of a fixed list, the constant holding that list; and a choice converted to
// a type of its own where its command's choices convert to two types (0:
// the writer's).
struct Parameter {
  int key;
  int token;
  int variable;
  int field;
  int type = 0;
  bool choice = false;
  int plain_field = 0;
  int record_key = 0;
  StartLock at_start = StartLock::none;
  int entry = 0;
  int setter = 0;
  int state_field = 0;
  int form_entry = 0;
  int choices = 0;
  int choice_type = 0;
};

// A choice record: a fresh property list of its four values under the
// module's four choice record keys.  A record whose first value is a pair
// (a a_second) keeps it under the pair key in place of the first key.
struct ChoiceRecord {
  int a, b, c, d;
  int a_second = 0;
};
// A parameter and the choice records of its choice list.
struct ChoiceList {
  int parameter;
  std::span<const ChoiceRecord> records;
};

// Where a build argument comes from: a cell, a global's value, NIL, a small
// integer or a constant of the module.
struct BuildArgument {
  enum Source : unsigned char { cell, global, nil, fixnum, constant } source;
  int index;
};

// One table read of a build trigger: the host table, the column and the
// global that takes the first value read.
struct TableRead {
  int table;
  int column;
  int global;
};

// What one step of a command's init_values does with its operands a and b.
enum class StartOp : unsigned char {
  store_choices,              // store_choice (parameter a, constant b)
  store_choices_from_global,  // store_choice (parameter a, the value of global b)
  from_global,                // cell a := the value of global b
  set_nil,                    // cell a := NIL
  set_t,                      // cell a := T
  set_fixnum,                 // cell a := fixnum b
  second_default,             // cell a := the second default b when the host accepts it, else NIL
  accepted_fixnum,            // cell a := fixnum b when the host accepts it, else NIL
  set_constant,               // cell a := constant b
  queried_object,             // the object := the host's current selection when the host accepts it
  mark_nothing,               // mark_value (NIL)
  marked_on,                  // NIL kept for the marked parameter, marked value := NIL,
                              //   the marked parameter switched on
  selection_off,              // NIL kept for the selection, the selection switched off
  amount_off,                 // NIL kept for the amount, the amount switched off
  named_object,               // cell a := the object the host keeps under the name b
};
struct StartStep {
  StartOp op;
  int a = 0;
  int b = 0;
};

// What the fresh start of a command's step machine does besides clearing the
// current value and the step result and setting the bracket flag: cells set
// to NIL, and the lists built afresh: the parameter table (each parameter
// followed by its entry), the choice lists and a cell given a constant.
struct FreshStart {
  std::span<const int> cleared = {};
  std::span<const int> parameter_entries = {};
  std::span<const ChoiceList> choice_lists = {};
  int constant_cell = 0;
  int constant = 0;
};

// A selection request that may still be open when the action runs: the
// parameter it asks for and the closure cell that stores its result.
struct PendingStore {
  int parameter;
  int store;
};

// A parameter that a state sets from its input: its variable and the closure
// cell run after the store (its setter), whose value is the step result.
struct Setter {
  int parameter;
  int variable;
  int setter;
};

// ------------------------------------------------------------- a member

// The cells of one command by role (0: the command has no such cell).  A
// command names each cell once, in its `Cell` enum, and the cells that play
// one of these roles by the role's word (a closure's by the word and
// `_cell`): `cells_by_role` reads them from the enum.  Beside a cell the
// enum's comment gives its other name where it has one, the name of the
// local function its closure is (`fill_fields_cell,  // half_disc_set_field`).
// A new role is one more member here and one more line of `cells_by_role`.
struct MemberCells {
  // variables
  int current_value = 0;  // the machine's current input
  int step_result = 0;    // the last step's result
  int selection_value = 0;
  int marked_value = 0;
  int object_value = 0;
  int raw_entries = 0;       // the converted entries
  int operation_begun = 0;   // T once the action's operation began, NIL when refused
  int record_operation = 0;  // T from every start: the action brackets its operation
  int parameter_objects = 0;
  int amount_value = 0;
  int end_profile_value = 0;
  int window_value = 0;     // the auxiliary window flag
  int parameter_table = 0;  // each parameter followed by its entry
  int unmarked_keys = 0;    // the parameters of the alternative pairs in use
  int kept_values = 0;
  int choice_lists = 0;
  int pending_pick = 0;  // the parameter whose request is open
  // local functions
  int init_values = 0;  // the start
  int fill_fields = 0;  // the field writer
  int pick_object = 0;
  int pick_marked = 0;
  int pick_selection = 0;
  int touch_object = 0;
  int use_marked = 0;
  int use_selection = 0;
  int touch_amount = 0;
  int touch_end_profile = 0;
  int run_build = 0;
  int show_window = 0;
  int entry_property = 0;
  int action = 0;           // the closing label's action
  int clear_selection = 0;  // the alternative finisher, run at the closing label without apply-on-finish
  // the choice sources (where the choice store finds each choice list's
  // source) and the local function that stores a choice list, in the
  // commands that keep them
  int choice_sources = 0;
  int store_choice = 0;
  // the locked parameters, the guard asked before every store
  // (kit::MachineSpec::guard_cell) and the input filter, in the commands
  // that have them
  int locked_keys = 0;
  int forwarded_value = 0;
  int set_locked = 0;
  int may_change = 0;
  int filter_input = 0;
  int apply_forwarded = 0;
  int forward_value = 0;
};

// The cells by role of a command whose `Cell` enum names them: a role whose
// word the enum does not have is 0.
template <class Cell>
constexpr MemberCells cells_by_role() {
  MemberCells r{};
#define KIT_FAMILY_ROLE(role, name) \
  if constexpr (requires { Cell::name; }) r.role = Cell::name;
  KIT_FAMILY_ROLE(current_value, current_value)
  KIT_FAMILY_ROLE(step_result, step_result)
  KIT_FAMILY_ROLE(record_operation, record_operation)
  KIT_FAMILY_ROLE(operation_begun, operation_begun)
  KIT_FAMILY_ROLE(parameter_table, parameter_table)
  KIT_FAMILY_ROLE(choice_lists, choice_lists)
  KIT_FAMILY_ROLE(choice_sources, choice_sources)
  KIT_FAMILY_ROLE(raw_entries, raw_entries)
  KIT_FAMILY_ROLE(pending_pick, pending_pick)
  KIT_FAMILY_ROLE(init_values, init_values_cell)
  KIT_FAMILY_ROLE(action, action_cell)
  KIT_FAMILY_ROLE(clear_selection, clear_selection_cell)
  KIT_FAMILY_ROLE(fill_fields, fill_fields_cell)
  KIT_FAMILY_ROLE(selection_value, selection_value)
  KIT_FAMILY_ROLE(marked_value, marked_value)
  KIT_FAMILY_ROLE(object_value, object_value)
  KIT_FAMILY_ROLE(parameter_objects, parameter_objects)
  KIT_FAMILY_ROLE(amount_value, amount_value)
  KIT_FAMILY_ROLE(end_profile_value, end_profile_value)
  KIT_FAMILY_ROLE(window_value, window_value)
  KIT_FAMILY_ROLE(unmarked_keys, unmarked_keys)
  KIT_FAMILY_ROLE(kept_values, kept_values)
  KIT_FAMILY_ROLE(locked_keys, locked_keys)
  KIT_FAMILY_ROLE(forwarded_value, forwarded_value)
  KIT_FAMILY_ROLE(pick_object, pick_object_cell)
  KIT_FAMILY_ROLE(pick_marked, pick_marked_cell)
  KIT_FAMILY_ROLE(pick_selection, pick_selection_cell)
  KIT_FAMILY_ROLE(touch_object, touch_object_cell)
  KIT_FAMILY_ROLE(use_marked, use_marked_cell)
  KIT_FAMILY_ROLE(use_selection, use_selection_cell)
  KIT_FAMILY_ROLE(touch_amount, touch_amount_cell)
  KIT_FAMILY_ROLE(touch_end_profile, touch_end_profile_cell)
  KIT_FAMILY_ROLE(run_build, run_build_cell)
  KIT_FAMILY_ROLE(show_window, show_window_cell)
  KIT_FAMILY_ROLE(entry_property, entry_property_cell)
  KIT_FAMILY_ROLE(store_choice, store_choice_cell)
  KIT_FAMILY_ROLE(set_locked, set_locked_cell)
  KIT_FAMILY_ROLE(may_change, may_change_cell)
  KIT_FAMILY_ROLE(filter_input, filter_input_cell)
  KIT_FAMILY_ROLE(apply_forwarded, apply_forwarded_cell)
  KIT_FAMILY_ROLE(forward_value, forward_value_cell)
#undef KIT_FAMILY_ROLE
  return r;
}

// Where a command departs from the family's model command (all false or 0
// there).  The family's pieces read each point from here: a new departure is
// one more member and the piece that reads it.
struct Departures {
  // the choice store coerces state_current_input, read afresh, in place of
  // the state's input
  bool choice_store_rereads_input = false;
  // the choice store gives NIL in place of its setter's result
  bool choice_store_gives_nil = false;
  // the object pick stores a NIL item like any other and calls its setter
  bool object_pick_takes_nil = false;
  // a selection pick whose first element is NIL picks nothing, where the
  // others make a list of it
  bool nil_selection_picks_nothing = false;
  // the remembering setters return their global read back, where the others
  // return the value they stored
  bool remembered_value_read_back = false;
  // the pick closures read an element that lies past a dotted tail of a pick
  // result as NIL, where the others take it with the host's list accessors,
  // which signal an error there
  bool dotted_pick_reads_nil = false;
  // the object and marked requests make their prompt (and the object request
  // its callback) before they read the global passed as the request's
  // context, where the others read it first
  bool prompt_before_context = false;
  // the marked and selection requests show these constant prompts in place
  // of their parameters' (0: the parameter's prompt)
  int marked_prompt = 0;
  int selection_prompt = 0;
  // the bad-label Lerror passes the label it found as its second argument,
  // where the others pass NIL
  bool bad_label_names_label = false;
  // the host operation a conversion state converts its input with (0: the
  // module's converter)
  int converter = 0;
  // the main function tests the binding stack too, since the command's
  // closures bind specials without testing it themselves
  // (CommandShape::checks_bindings)
  bool checks_bindings = false;
};

// One command: its cells, its parameters (with those of fixed role and the
// state fields of the alternative pairs), its requests' units, its
// auxiliary window, where it departs from the others, its start and its step
// machine.  A command writes what is its own and `make_member`
// completes the rest.
// ORDER: commands write their members by designated initializers, in this
// order.
struct Member {
  int cell_count = 0;
  MemberCells cells = {};
  // the parameters of fixed role (make_member finds them by their
  // variables) and the state (option) fields of the alternative pairs
  int object_param = 0;
  int marked_param = 0;
  int selection_param = 0;
  int amount_param = 0;
  int end_profile_param = 0;
  int marked_state_field = 0;
  int selection_state_field = 0;
  int amount_state_field = 0;
  int command_symbol = 0;
  // the units of the object, marked and selection requests
  int object_request_unit = 0;
  int marked_request_unit = 0;
  int selection_request_unit = 0;
  // the global that remembers the window flag, and the constant that
  // designates the auxiliary window (the four constants after it are its
  // creation operand, hidden value, creation option value and linked item)
  int last_window = 0;
  int aux_window = 0;
  Departures departures = {};
  // The command's tables: its parameters in the order of its parameter
  // table (their select tokens are the machine's, select_tokens), the steps
  // of init_values or the fresh start's lists, the requests its action
  // finishes, the parameters its states set, the type its choice states
  // coerce to, and its step machine with the fresh start's choice lists and
  // choice sources.
  std::span<const Parameter> parameters = {};
  std::span<const StartStep> start_steps = {};
  FreshStart start = {};
  std::span<const PendingStore> pending = {};
  std::span<const Setter> setters = {};
  int choice_type = 0;
  std::span<const State> states = {};
  std::span<const ChoiceList> choice_lists = {};
  int choice_sources_constant = 0;
  int fresh_label = 0;
  int finishing_label = 0;  // 0: step_finish_signal returns NIL at once
  int closing_label = 0;
  int bad_label_constant = 0;  // third argument of the bad-label Lerror
  // Whether the machine asks for input at all (MachineSpec::makes_requests).
  bool makes_requests = true;
};

// The parameter of `f` with this key; every key a row names is in the table.
constexpr const Parameter& parameter(const Member& f, int key) {
  for (const Parameter& p : f.parameters)
    if (p.key == key) return p;
  throw "a row names a parameter its command does not have";
}

// A command's member completed from what the command wrote: its cell count
// and cells by role from its `Cell` enum, and its parameters of fixed role,
// each the parameter whose variable is the cell of that role (0 where the
// command has no cell of the role).
template <class Cell>
constexpr Member make_member(Member m) {
  m.cell_count = Cell::cell_count;
  m.cells = cells_by_role<Cell>();
  auto by_variable = [&](int variable) -> Parameter {
    if (variable == 0) return {};
    for (const Parameter& p : m.parameters)
      if (p.variable == variable) return p;
    throw "a command has no parameter for a cell of fixed role";
  };
  m.object_param = by_variable(m.cells.object_value).key;
  m.marked_param = by_variable(m.cells.marked_value).key;
  m.selection_param = by_variable(m.cells.selection_value).key;
  m.amount_param = by_variable(m.cells.amount_value).key;
  m.end_profile_param = by_variable(m.cells.end_profile_value).key;
  m.marked_state_field = by_variable(m.cells.marked_value).state_field;
  m.selection_state_field = by_variable(m.cells.selection_value).state_field;
  m.amount_state_field = by_variable(m.cells.amount_value).state_field;
  return m;
}

// The member of the command whose machine runs.
inline const Member& member(const Machine& m) { return m.context<Member>(); }

// A closure body over the command's cells that runs a family body for the
// member M: Body (M, cells); with one of the command's tables X,
// Body (M, X, cells); with a variable and a global, Body (M, cells, A, B).
template <void (*Body)(const Member&, LAOBJ**), const Member& M>
void body(LAOBJ** cells) {
  Body(M, cells);
}
template <const auto& X, void (*Body)(const Member&, const std::remove_cvref_t<decltype(X)>&, LAOBJ**), const Member& M>
void body(LAOBJ** cells) {
  Body(M, X, cells);
}
template <void (*Body)(const Member&, LAOBJ**, int, int), const Member& M, int A, int B>
void body(LAOBJ** cells) {
  Body(M, cells, A, B);
}

// ------------------------------------------- closure bodies of every module

// What the closure bodies below need of the module whose command runs them:
// the module, its lock constants (kit/locks.h), the idle function's value,
// the host operation that stores a choice list and the key of a converted
// entry's raw value.
struct Context {
  Module* module;
  const LockRoles* locks;
  int idle_result;
  int store_parameter_value;
  int entry_raw_key;
};

// The closure bodies that commands of every module share, each over the
// member's cells by role.
// idle (): idle_result.
void idle(const Context& x, const Member& f, LAOBJ** cells);
// store_choice (parameter, value): store_parameter_value (the command, NIL,
// parameter, value, the parameter's source in choice_sources), whose answer
// is kept under the parameter in choice_lists; the value.
void store_choice(const Context& x, const Member& f, LAOBJ** cells);
// entry_property (parameter): the raw value of the parameter's converted
// entry (raw_entries).
void entry_property(const Context& x, const Member& f, LAOBJ** cells);
// The locked parameters and the input the host takes over (kit/locks.h)
// over the cells locked_keys, parameter_table, forwarded_value and
// forward_value: set_locked (parameter &optional flag), may_change
// (parameter &key report), filter_input (x), forward_value (x) and
// apply_forwarded ().
void set_locked(const Context& x, const Member& f, LAOBJ** cells);
void may_change(const Context& x, const Member& f, LAOBJ** cells);
void filter_input(const Context& x, const Member& f, LAOBJ** cells);
void forward_value(const Context& x, const Member& f, LAOBJ** cells);
void apply_forwarded(const Context& x, const Member& f, LAOBJ** cells);
// How a command reports a parameter it refuses or misses: the error text of
// its entry in parameter_table, to report_message (kit::report_entry).
void report_parameter(const Context& x, Closure& c, const Member& f, int parameter);

// The bodies above as a command's closure bodies (member, cells), and
// report_parameter, in the module whose context is X; a module names them
// once (`using shared = Shared<context>`) and its tables write
// `body<shared::idle, command>`.
template <const Context& X>
struct Shared {
  static void idle(const Member& f, LAOBJ** cells) { family::idle(X, f, cells); }
  static void store_choice(const Member& f, LAOBJ** cells) { family::store_choice(X, f, cells); }
  static void entry_property(const Member& f, LAOBJ** cells) { family::entry_property(X, f, cells); }
  static void set_locked(const Member& f, LAOBJ** cells) { family::set_locked(X, f, cells); }
  static void may_change(const Member& f, LAOBJ** cells) { family::may_change(X, f, cells); }
  static void filter_input(const Member& f, LAOBJ** cells) { family::filter_input(X, f, cells); }
  static void forward_value(const Member& f, LAOBJ** cells) { family::forward_value(X, f, cells); }
  static void apply_forwarded(const Member& f, LAOBJ** cells) { family::apply_forwarded(X, f, cells); }
  static void report_parameter(Closure& c, const Member& f, int parameter) {
    family::report_parameter(X, c, f, parameter);
  }
};

// ------------------------------------------------------- the module's roles

// The constants of one module that the family's pieces use: the host
// operations of the step machine's preparations and row actions, and the
// keys of a choice record.
struct Roles {
  int fresh_input_value;          // the input of a position state before its request
  int refresh_parameter_objects;  // the finishing label's refresh
  int end_interaction_prologue;
  int input_answers_prompt;
  // the keys of a choice record, in order, and the key that holds a pair in
  // place of the first
  int choice_record_keys[4];
  int pair_choice_key;
  int make_operation_record;  // an action's record of its operation
};

// The choice records as a fresh list.
LAOBJ* choice_records(const Closure& c, const Roles& r, std::span<const ChoiceRecord> records);

// Fill(p): the field writer with the parameter p; its value.
LAOBJ* fill(Closure& c, const Member& f, int parameter);

// An action's record of its operation: make_operation_record (the
// operation's name, the values of `cells` as a list, `table`, the command's
// parameter table or NIL).
LAOBJ* operation_record(Closure& c, const Roles& r, int name, std::span<const int> cells, LAOBJ* table);

// What an action does first with a request still open when it runs (the
// pending pick names its parameter): the closure that stores that
// parameter's result (the command's own store, or the pick of its role)
// given the step result, then the parameter's fill; the pending pick
// cleared in any case.
void finish_pending(Closure& c, const Member& f);

// The row tests, row actions and state preparations of every command's
// machine.  Each acts on the parameter its row (or state) names, whose
// variable, setter and fields it finds in the member.  `using namespace
// kit::family::act` brings in the kit's words for the tables too.
namespace act {
using namespace kit::tables;

// ---------------------------------------------------------- preparations
// (StatePrep)

// The fresh start: the parameter table built (from the start's entries, or
// each parameter followed by its entry), current_value and step_result NIL,
// the start's cells cleared, record_operation T, the choice lists and the
// choice sources made, the start's constant cell set, the fresh label
// stored, and init_values's value as the input.
void fresh_start(Machine& m, int);
// The input taken as it is, NIL, fresh_input_value's value (a position
// state before its request), or refresh_parameter_objects's value.
void take_input(Machine& m, int);
void clear_input(Machine& m, int);
void place_fresh_input(Machine& m, int);
void refresh_run(Machine& m, int);
// A request state's entry: the parameter named the pending pick and placed
// as the input.  The store state's entry: the pending pick dropped and the
// value of the parameter's store closure on the request's result as the
// input, when the command lets the parameter change (Machine::may_store); a
// refused parameter reads as a refused conversion.
void open_pick(Machine& m, int parameter);
void store_pick(Machine& m, int parameter);
// The closing label: the action, or the alternative finisher
// (clear_selection) when state_apply_on_finish is NIL; its value as the
// input.
void close_run(Machine& m, int);
// The dispatch state's input through the command's input filter
// (filter_input), which gives NIL for an input the host takes over.
void filter_dispatch_input(Machine& m, int);

// ------------------------------------------------------------ row tests
// (RowTest)

// input_answers_prompt (input) gives non-NIL.
bool answers_prompt(Machine& m, LAOBJ* input, int);

// ---------------------------------------------------------- row actions
// (RowAction)

// Fill(p); end_interaction_prologue.
LAOBJ* fill(Machine& m, LAOBJ*, int parameter);
LAOBJ* end_prologue(Machine& m, LAOBJ*, int);
// A request that brought nothing: the pending pick dropped; NIL.
LAOBJ* close_pick(Machine& m, LAOBJ*, int);
// An on/off parameter answered: its variable set to T or NIL (when the
// command lets it change), its field filled, its setter's value (the fill's
// where it has none).
LAOBJ* flag_on(Machine& m, LAOBJ*, int parameter);
LAOBJ* flag_off(Machine& m, LAOBJ*, int parameter);
// After an action that gave action_done_result: the status slots and the
// step result cleared; NIL.
LAOBJ* restart(Machine& m, LAOBJ*, int);
// The build trigger (run_build) and, on a value the input filter took over,
// apply_forwarded: the closure's value.
LAOBJ* run_build(Machine& m, LAOBJ*, int);
LAOBJ* apply_forwarded(Machine& m, LAOBJ*, int);

}  // namespace act

// ------------------------------------------------- a command's definition

// The select tokens of the member's parameters, in their order (a parameter
// without a token, 0, is reached otherwise): the tokens the machine's
// any_token tests, in that order.
template <const Member& M>
inline constexpr std::size_t token_count = [] {
  std::size_t n = 0;
  for (const Parameter& p : M.parameters) n += p.token != 0;
  return n;
}();
template <const Member& M>
inline constexpr auto select_tokens = [] {
  std::array<int, token_count<M>> tokens{};
  std::size_t i = 0;
  for (const Parameter& p : M.parameters)
    if (p.token != 0) tokens[i++] = p.token;
  return tokens;
}();

// The checks of a member's tables, made when they compile: the machine's
// table holds (kit::machine_table_holds); every parameter its states and
// rows name, and every parameter of a choice list, is one of its
// parameters, no parameter twice, no select token twice; the closures fill
// the cells from init_values's on (kit::closure_table_holds), and every
// parameter's variable is a cell before them; without a parameter table
// every request has a prompt of its own.
constexpr bool is_parameter(const Member& f, int key) {
  int n = 0;
  for (const Parameter& p : f.parameters) n += p.key == key;
  return n == 1;
}
constexpr bool tables_hold(const Member& f, std::span<const ClosureCell> closures) {
  int first_closure_cell = f.cells.init_values;
  if (!machine_table_holds(f.states, f.fresh_label, f.finishing_label, f.closing_label)) return false;
  if (!closure_table_holds(closures, first_closure_cell, f.cell_count)) return false;
  for (const Parameter& p : f.parameters) {
    if (!is_parameter(f, p.key) || p.variable <= 0 || p.variable >= first_closure_cell) return false;
    int tokens = 0;
    for (const Parameter& q : f.parameters) tokens += q.token == p.token;
    if (p.token != 0 && tokens != 1) return false;
  }
  for (const State& s : f.states) {
    if (s.parameter != 0 && !is_parameter(f, s.parameter)) return false;
    if (f.cells.parameter_table == 0 && s.entry == StateEntry::ask && s.prompt == 0) return false;
    for (const Row& r : s.rows)
      if (r.parameter != 0 && !is_parameter(f, r.parameter)) return false;
  }
  for (std::span<const ChoiceList> lists : {f.choice_lists, f.start.choice_lists})
    for (const ChoiceList& l : lists)
      if (!is_parameter(f, l.parameter)) return false;
  return true;
}

// What a module gives the definitions of its commands, once: the constants
// of its step machines and of the family's pieces, how its conversion
// states convert, and the symbol constant of its command engine.
struct Definitions {
  const MachineRoles* machine;
  const Roles* family;
  ConversionRoles conversion;
  int run_command_engine;
};

// How the member's conversion states convert their input: the module's
// conversion, with the command's own converter where it has one.
template <const Definitions& D, const Member& M>
inline constexpr ConversionRoles conversion_of{
    M.departures.converter != 0 ? M.departures.converter : D.conversion.converter, D.conversion.entry_raw_key,
    D.conversion.entry_second_key, D.conversion.conversion_refused};

// The spec of the member's step machine: its cells of fixed role from the
// member's cells by role (the guard, may_change, asked before every store),
// its select tokens from its parameters, its states and labels.
template <const Definitions& D, const Member& M>
inline constexpr MachineSpec machine_spec{
    .roles = D.machine,
    .cell_count = M.cell_count,
    .current_value_cell = M.cells.current_value,
    .step_result_cell = M.cells.step_result,
    .parameter_table_cell = M.cells.parameter_table,
    .select_tokens = select_tokens<M>,
    .fresh_start = act::fresh_start,
    .fresh_start_label = M.fresh_label,
    .finishing_label = M.finishing_label,
    .closing_label = M.closing_label,
    .error_constant = M.bad_label_constant,
    .states = M.states,
    .guard_cell = M.cells.may_change,
    .raw_entries_cell = M.cells.raw_entries,
    .conversion = &conversion_of<D, M>,
    .error_passes_label = M.departures.bad_label_names_label,
    .context = &M,
    .makes_requests = M.makes_requests,
    .family = D.family,
};

// The shape of the command's main function: its symbol, its cells, the
// closures of `Closures` and the step machine of the member M.
template <Module& Mod, const Definitions& D, const Member& M, const auto& Closures>
inline constexpr CommandShape shape{M.command_symbol,
                                    M.cell_count,
                                    Closures,
                                    machine_body<Mod, machine_spec<D, M>>,
                                    D.run_command_engine,
                                    M.departures.checks_bindings};

// A command's definition for the top level's unit: its main function, which
// makes its cells, the closures of `Closures` and the step machine of the
// member M, its form function and its handlers.  The member's tables are
// checked as it compiles (tables_hold).  M is also what the machine's row
// actions and closures read as the command (Machine::context): a command
// whose family extends the member (a command struct that begins with it)
// names the member inside the command it runs on (`command.member`), never
// a copy.  A module binds Mod and D once, in its
// command_family.h, so that a command writes
// `family::definition<command, closures>(form_function, handlers)`.
template <Module& Mod, const Definitions& D, const Member& M, const auto& Closures>
constexpr CommandDefinition definition(LFUNCTION_ENTRY form, std::span<const HandlerRegistration> handlers) {
  static_assert(tables_hold(M, Closures), "a command's tables do not hold (kit::family::tables_hold)");
  return {main_function<Mod, shape<Mod, D, M, Closures>>, form, handlers};
}

}  // namespace kit::family
