// The command family of trevix3: what its commands share on the kit's
// machine.  Each keeps its variables in its cells, starts with its initial
// function, asks for its parameters through the panel, writes them into form
// fields, stores what a selection request brings, and at its closing label
// runs its action inside the operation bracket (or its alternative finisher).
// Their cells differ in number but not in role: a `Member` names the cell of
// each role, the command's fresh start, its field writer's rows, its requests
// left open and its step machine, and the pieces here work on any command
// through it.  A command's own files keep its tables and the local functions
// only it has.
#pragma once

#include <functional>
#include <span>
#include <type_traits>

#include "kit/command.h"
#include "kit/fields.h"
#include "kit/locks.h"
#include "kit/machine.h"
#include "trevix3/commands/machine_roles.h"
#include "trevix3/commands/module.h"

namespace trevix3::family {

// NIL and T as objects, a constant of trevix3 by its index, and a cell of a
// command's closure by its number: the names every piece uses.
inline LAOBJ* const NIL = LSYMBOL::Snil;
inline LAOBJ* const T = LSYMBOL::St;
inline LAOBJ* vv(int k) { return module.VV[k]; }
inline LAOBJ*& var(kit::Closure& c, int cell) { return c.cell(cell); }
inline LAOBJ* boolean(bool b) { return b ? T : NIL; }
LAOBJ* cons(LAOBJ* first, LAOBJ* rest);
LAOBJ* global(int k);
void set_global(int k, LAOBJ* value);
// A fresh list of the constants, in order.
LAOBJ* constant_list(std::span<const int> constants);
LAOBJ* plist_get(kit::Closure& c, LAOBJ* plist, LAOBJ* key);
// Stores `value` under `key` in the property list held by `cell`.
void plist_store(kit::Closure& c, int cell, LAOBJ* value, int key);

// ------------------------------------------------------------ the tables

// A choice record: the fresh property list (557 a 559 b 561 c
// choice_option_key d).  A choice list: a parameter and its records, kept in
// the command's choice property list under the parameter.
struct ChoiceRecord {
  int a, b, c, d;
};
struct ChoiceList {
  int parameter;
  std::span<const ChoiceRecord> records;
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

// What the fresh start of a command's step machine does besides clearing the
// current value and the step result: cells set to NIL, the bracket flag set
// to T, and the lists built afresh: the parameter table (each parameter
// followed by its entry), the choice property list and a cell given a
// constant.
struct FreshStart {
  std::span<const int> cleared = {};
  std::span<const int> parameter_entries = {};
  std::span<const ChoiceList> choice_lists = {};
  int constant_cell = 0;
  int constant = 0;
};

// The cells of one command by role (0: the command has none).
struct MemberCells {
  // variables
  int current_value;
  int step_result;
  int bracket_flag;  // T from every start: the action brackets its operation
  int action_flag;   // T once the action's operation began, NIL when refused
  int parameter_table = 0;
  int choice_lists = 0;
  int choice_sources = 0;  // where store_choices finds each choice list's source
  int raw_entries = 0;     // converted entries
  int pending_pick = 0;
  // local functions
  int initial;
  int action;
  int alternative_finish;
  int field_writer = 0;
};

// One command: its cells, its fresh start, the requests its action finishes,
// and its step machine.
struct Member {
  int cell_count;
  int command_symbol;
  MemberCells cells;
  FreshStart start = {};
  std::span<const PendingStore> pending = {};
  std::span<const Setter> setters = {};
  int choice_type = 0;  // the type a choice state coerces its input to
  std::span<const kit::State> states = {};
  std::span<const int> select_tokens = {};
  int fresh_label = 0;
  int finishing_label = 0;  // 0: step_finish_signal returns NIL at once
  int closing_label = 0;
  int bad_label_constant = 0;
  bool bad_label_names_label = false;  // the bad-label Lerror passes the label it found
  int guard_cell = 0;                  // the closure asked before every store (kit::MachineSpec::guard_cell)
  bool makes_requests = true;
};

// The member of the command whose machine runs.
inline const Member& member(const kit::Machine& m) { return m.context<Member>(); }

// ----------------------------------------------------- local functions

// A local function's entry over the command's cells.
kit::Closure enter(const Member& f, LAOBJ** cells, kit::Arity arity);
kit::Closure enter_fixed(const Member& f, LAOBJ** cells, int count);

// Element i (from 0) of x: NIL past its end, past a dotted tail, or when x
// is no list at all.
LAOBJ* element(LAOBJ* x, int i);

// A selection result unwrapped: (selection_result_marker r items) with a
// non-NIL r gives r, to return at once (`early`); otherwise the picked list
// is its items, or the result itself.  A picked list that is neither NIL nor
// a list counts as no answer (NIL).
struct Unwrapped {
  LAOBJ* early;
  LAOBJ* picked;
};
Unwrapped unwrap(LAOBJ* x);

// The host's current selection (query_selection (163 NIL 164 NIL)) when
// apply_selection_result accepts it (input_accepted_result), else NIL;
// apply_selection_result is not asked when there is no selection.
LAOBJ* queried_object(kit::Closure& c);

// A selection request of the machine (request_input_with_options, which
// answers within the call: kit::Machine::pick_request): the global whose
// value it passes as context, its flag, its unit and its option; with a
// callback it passes that too.
struct SelectionRequest {
  int context;
  bool flag;
  int unit;
  bool option;
};
LAOBJ* request_selection(kit::Machine& m, LAOBJ* input, const SelectionRequest& r, LAOBJ* prompt,
                         LAOBJ* callback = nullptr);

// The error text of `parameter`'s entry in the parameter table, to
// report_message: how a command reports a parameter it refuses or misses.
void report_parameter(kit::Closure& c, const Member& f, int parameter);

// An action's work inside the operation bracket (kit::run_bracketed over the
// command's bracket flag and action flag), returning from the closure.
void run_bracketed(kit::Closure& c, const Member& f, const std::function<LAOBJ*()>& record,
                   const std::function<LAOBJ*()>& work);

// A request left open (the pending pick names its parameter): its result
// (the step result) stored by its store closure, then its field written; the
// pending pick cleared.
void finish_pending(kit::Closure& c, const Member& f);

// The fields of trevix3's form (kit::FieldRoles).
extern const kit::FieldRoles field_roles;

// The field writer's closure body (kit::write_fields).
void write_fields(const Member& f, const kit::FieldWriter& w, LAOBJ** cells);
// Runs the field writer on a parameter; its value.
LAOBJ* fill(kit::Closure& c, const Member& f, int parameter);

// ------------------------------------- availability and the host's input

// The commands whose parameters the host may make unavailable (lock): their
// local functions over kit/locks.h with the module's constants, each a body
// over the command's lock cells (body<cells, locked_set, M>, ...).
extern const kit::LockRoles lock_roles;
void locked_set(const Member& f, const kit::LockCells& l, LAOBJ** cells);       // (parameter &optional flag)
void locked_check(const Member& f, const kit::LockCells& l, LAOBJ** cells);     // (parameter &key report)
void input_filter(const Member& f, const kit::LockCells& l, LAOBJ** cells);     // (value)
void input_forward(const Member& f, const kit::LockCells& l, LAOBJ** cells);    // (value)
void forwarded_apply(const Member& f, const kit::LockCells& l, LAOBJ** cells);  // ()

// The keywords of an option state (set_option_state) and its second setting.
inline constexpr int option_state_keyword = 88;
inline constexpr int option_state_second_keyword = 89;

// The field writer again without loading values, (key &key record-source
// option-state): with an option state given, set_option_state of the key's
// value (read from a fresh property list of the writer's parameters and their
// variables, in its order) first; then the field writer with load_values NIL
// and, when given, the record source, as a tail call.
void reload_fields(const Member& f, const kit::FieldWriter& w, LAOBJ** cells);

// Local functions every command has: the idle function (idle_local_result),
// a finisher that returns NIL, one that tail-calls
// refresh_parameter_objects, and the selection request's callback (a tail
// call of apply_selection_result).
void idle(const Member& f, LAOBJ** cells);
void returns_nil(const Member& f, LAOBJ** cells);
void refresh_objects(const Member& f, LAOBJ** cells);
void selection_callback(const Member& f, LAOBJ** cells);
// A choice list stored (key, value): store_parameter_value (the command,
// NIL, key, value, the key's source in the choice sources), whose value is
// kept under the key in the choice lists; the value.
void store_choices(const Member& f, LAOBJ** cells);
// The raw value of a parameter's converted entry.
void entry_raw_value(const Member& f, LAOBJ** cells);
// A remembering function (&optional ignored): the global := the variable;
// the global's value.
void remember(const Member& f, LAOBJ** cells, int variable, int remembered);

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

// ------------------------------------------------ step machine pieces

// The pieces that rows and states name.  Each acts on the parameter its row
// (or state) names.
namespace act {
// The fresh start: the member's start, the fresh label stored and the
// initial function's value as the input.
void fresh_start(kit::Machine& m, int);
// Preparations (kit::StatePrep).
void run_initial(kit::Machine& m, int);        // the initial function's value as the input
void take_input(kit::Machine& m, int);         // the input taken as it is
void clear_input(kit::Machine& m, int);        // NIL as the input
void place_fresh_input(kit::Machine& m, int);  // fresh_input_value's value as the input
void open_pick(kit::Machine& m, int parameter);
void store_pick(kit::Machine& m, int parameter);  // the parameter's store closure (PendingStore)
void close_run(kit::Machine& m, int);             // the action, or the alternative finisher
void refresh_run(kit::Machine& m, int);           // refresh_parameter_objects's value as the input
// Tests (kit::RowTest): input_has_type with the row's type constant, and
// input_answers_prompt.
bool has_type(kit::Machine& m, LAOBJ* input, int type);
bool answers_prompt(kit::Machine& m, LAOBJ* input, int);
// Actions (kit::RowAction).
LAOBJ* fill(kit::Machine& m, LAOBJ*, int parameter);
LAOBJ* end_prologue(kit::Machine& m, LAOBJ*, int);
LAOBJ* close_pick(kit::Machine& m, LAOBJ*, int);  // the pending pick dropped; NIL
LAOBJ* restart(kit::Machine& m, LAOBJ*, int);     // the status slots and the step result cleared; NIL
// An on/off parameter answered: its variable set to T or NIL (when the
// command lets it change), its field written, its setter's value.
LAOBJ* flag_on(kit::Machine& m, LAOBJ*, int parameter);
LAOBJ* flag_off(kit::Machine& m, LAOBJ*, int parameter);
// A choice answered: the input coerced (coerce_input_to_type) to the
// command's choice type against the parameter's choice list; a NIL result
// stores nothing and gives NIL, any other is stored (when the command lets
// the parameter change), its field written and its setter run, whose value
// is the step result (the field writer's where the parameter has no setter
// closure).
LAOBJ* choose(kit::Machine& m, LAOBJ* input, int parameter);
// The same, coerced to option_list_field_type: a choice among the options
// of an option list field.
LAOBJ* choose_option(kit::Machine& m, LAOBJ* input, int parameter);
}  // namespace act

// The spec of the member's step machine.
constexpr kit::MachineSpec machine_spec(const Member& f) {
  return {
      .roles = &machine_roles,
      .cell_count = f.cell_count,
      .current_value_cell = f.cells.current_value,
      .step_result_cell = f.cells.step_result,
      .parameter_table_cell = f.cells.parameter_table,
      .select_tokens = f.select_tokens,
      .fresh_start = act::fresh_start,
      .fresh_start_label = f.fresh_label,
      .finishing_label = f.finishing_label,
      .closing_label = f.closing_label,
      .error_constant = f.bad_label_constant,
      .states = f.states,
      .guard_cell = f.guard_cell,
      .raw_entries_cell = f.cells.raw_entries,
      .conversion = &conversion_roles,
      .error_passes_label = f.bad_label_names_label,
      .context = &f,
      .makes_requests = f.makes_requests,
  };
}

// The checks of a member's tables, made when they compile: the machine's
// table holds (kit::machine_table_holds) and the closures fill the cells
// after the variables (kit::closure_table_holds).
constexpr bool tables_hold(const Member& f, std::span<const kit::ClosureCell> closures, int first_closure_cell) {
  return kit::machine_table_holds(f.states, f.fresh_label, f.finishing_label, f.closing_label) &&
         kit::closure_table_holds(closures, first_closure_cell, f.cell_count);
}

}  // namespace trevix3::family
