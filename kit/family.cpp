// The command family's step-machine pieces, written once for the commands of
// every module (family.h).
#include "kit/family.h"

#include <array>

#include "kit/fields.h"

namespace kit::family {
namespace {

LAOBJ* const NIL = LSYMBOL::Snil;
LAOBJ* const T = LSYMBOL::St;

const Roles& roles(const Machine& m) { return *m.spec().family; }

// A list of the module's constants, in order.
LAOBJ* constant_list(const Machine& m, std::span<const int> constants) {
  // Walking the constants backwards while consing onto the front keeps their given order in the
  // list.
  LAOBJ* list = NIL;
  for (auto p = constants.rbegin(); p != constants.rend(); ++p) list = cons(m.k(*p), list);
  return list;
}

// The parameters of fixed role and the pick closures that store what their
// requests bring.
std::array<PendingStore, 3> role_picks(const Member& f) {
  // The order of these entries is the order store_of searches them after the command's own pending
  // stores.
  return {{
      {f.object_param, f.cells.pick_object},
      {f.marked_param, f.cells.pick_marked},
      {f.selection_param, f.cells.pick_selection},
  }};
}

// The closure that stores the result of `parameter`'s request: the one its
// command names for it, or the pick closure of its role (the selection's
// for any other).
int store_of(const Member& f, int parameter) {
  for (const PendingStore& p : f.pending)
    if (p.parameter == parameter) return p.store;
  for (const PendingStore& p : role_picks(f))
    if (p.parameter == parameter) return p.store;
  // A parameter named by no entry falls back to the selection's pick closure rather than
  // signalling.
  return f.cells.pick_selection;
}

// The variable and setter of a parameter that a state sets from its input:
// from the command's setters, or from its parameter row.
Setter setter_of(const Member& f, int key) {
  // The command's own setters are searched before its parameter rows, so a setter entry overrides
  // the row for the same key.
  for (const Setter& s : f.setters)
    if (s.parameter == key) return s;
  for (const Parameter& p : f.parameters)
    if (p.key == key) return {p.key, p.variable, p.setter};
  throw LispError("a row names a parameter its command sets no way");
}

// The value is stored only when may_store allows it, but the fields are refilled either way. The
// result is the named setter's value, or fill's when the setter number is 0.
LAOBJ* set_flag(Machine& m, int parameter, LAOBJ* value) {
  const Member& f = member(m);
  Setter s = setter_of(f, parameter);
  if (m.may_store(parameter)) m.cell(s.variable) = value;
  LAOBJ* shown = fill(m, f, parameter);
  return s.setter != 0 ? m.funcall(s.setter, {}) : shown;
}

}  // namespace

// Each record becomes a property list. The inner loop conses keys 3 down to 1, so {a=A, b=B, c=C,
// d=D} with a_second 0 gives (key0 A key1 B key2 C key3 D). A nonzero a_second replaces key0 A
// with pair_choice_key (A a_second). Iterating the records backwards keeps their order in the
// list.
LAOBJ* choice_records(const Closure& c, const Roles& r, std::span<const ChoiceRecord> records) {
  LAOBJ* list = NIL;
  for (auto it = records.rbegin(); it != records.rend(); ++it) {
    const int values[] = {it->a, it->b, it->c, it->d};
    LAOBJ* record = NIL;
    for (int i = 3; i > 0; --i) record = cons(c.k(r.choice_record_keys[i]), cons(c.k(values[i]), record));
    if (it->a_second != 0)
      record = cons(c.k(r.pair_choice_key), cons(cons(c.k(it->a), cons(c.k(it->a_second), NIL)), record));
    else
      record = cons(c.k(r.choice_record_keys[0]), cons(c.k(it->a), record));
    list = cons(record, list);
  }
  return list;
}

LAOBJ* fill(Closure& c, const Member& f, int parameter) { return c.funcall(f.cells.fill_fields, {c.k(parameter)}); }

// The values of the named cells are collected in the order given and passed with the name's
// constant and `table` to the host's make_operation_record.
LAOBJ* operation_record(Closure& c, const Roles& r, int name, std::span<const int> cells, LAOBJ* table) {
  LAOBJ* values = NIL;
  for (auto it = cells.rbegin(); it != cells.rend(); ++it) values = cons(c.cell(*it), values);
  return c.call(r.make_operation_record, {c.k(name), values, table});
}

// The command's own pending stores are tried before the role picks, and only the first entry that
// matches the pending parameter runs. Entries with a zero parameter or store are skipped. The
// pending cell is cleared whether or not a store ran.
void finish_pending(Closure& c, const Member& f) {
  LAOBJ* pending = c.cell(f.cells.pending_pick);
  auto finish = [&](std::span<const PendingStore> stores) {
    for (const PendingStore& p : stores) {
      if (p.parameter == 0 || p.store == 0 || pending != c.k(p.parameter)) continue;
      c.funcall(p.store, {c.cell(f.cells.step_result)});
      fill(c, f, p.parameter);
      return true;
    }
    return false;
  };
  if (!finish(f.pending)) finish(role_picks(f));
  c.cell(f.cells.pending_pick) = NIL;
}

// ------------------------------------------- closure bodies of every module

namespace {
// Every lock closure body below receives these same four cells.
LockCells lock_cells(const Member& f) {
  return {f.cells.locked_keys, f.cells.parameter_table, f.cells.forwarded_value, f.cells.forward_value};
}
}  // namespace

// Each body builds its Closure with the argument count it expects, and the Closure constructor
// checks that count at entry.
void idle(const Context& x, const Member& f, LAOBJ** cells) {
  Closure c(*x.module, cells, f.cell_count, 0);
  c.return_value(c.k(x.idle_result));
}

void store_choice(const Context& x, const Member& f, LAOBJ** cells) {
  Closure c(*x.module, cells, f.cell_count, 2);
  store_choice_list(c, x.store_parameter_value, f.command_symbol, f.cells.choice_sources, f.cells.choice_lists);
}

void entry_property(const Context& x, const Member& f, LAOBJ** cells) {
  Closure c(*x.module, cells, f.cell_count, 1);
  LAOBJ* entry = plist_get(c, c.cell(f.cells.raw_entries), c.arg(1));
  c.return_value(plist_get(c, entry, c.k(x.entry_raw_key)));
}

void set_locked(const Context& x, const Member& f, LAOBJ** cells) {
  // The flag counts as given when more than one argument lies on the stack; the count is read
  // before the Closure is made.
  bool flag_given = vs_top - vs_base > 1;
  Closure c(*x.module, cells, f.cell_count, Arity{1, 1, false});
  kit::set_locked(c, *x.locks, lock_cells(f), flag_given);
}

void may_change(const Context& x, const Member& f, LAOBJ** cells) {
  Closure c(*x.module, cells, f.cell_count, with_keys(1));
  kit::may_change(c, *x.locks, lock_cells(f));
}

void filter_input(const Context& x, const Member& f, LAOBJ** cells) {
  Closure c(*x.module, cells, f.cell_count, 1);
  kit::filter_input(c, lock_cells(f));
}

void forward_value(const Context& x, const Member& f, LAOBJ** cells) {
  Closure c(*x.module, cells, f.cell_count, 1);
  kit::forward_value(c, *x.locks, lock_cells(f));
}

void apply_forwarded(const Context& x, const Member& f, LAOBJ** cells) {
  Closure c(*x.module, cells, f.cell_count, 0);
  kit::apply_forwarded(c, *x.locks, lock_cells(f));
}

void report_parameter(const Context& x, Closure& c, const Member& f, int parameter) {
  report_entry(c, *x.locks, c.cell(f.cells.parameter_table), c.k(parameter));
}

namespace act {

// The parameter table comes from the start's explicit entries when there are any; otherwise it is
// a key/entry property list built from the parameter rows, and only when the command has that
// cell. The command's choice lists take precedence over the start's. The resume label is set
// before init_values runs, and init_values' value becomes the input.
void fresh_start(Machine& m, int) {
  const Member& f = member(m);
  const Roles& r = roles(m);
  if (!f.start.parameter_entries.empty()) {
    m.cell(f.cells.parameter_table) = constant_list(m, f.start.parameter_entries);
  } else if (f.cells.parameter_table != 0) {
    LAOBJ* table = NIL;
    for (auto p = f.parameters.rbegin(); p != f.parameters.rend(); ++p)
      table = cons(m.k(p->key), cons(m.k(p->entry), table));
    m.cell(f.cells.parameter_table) = table;
  }
  m.cell(f.cells.current_value) = NIL;
  m.cell(f.cells.step_result) = NIL;
  for (int cell : f.start.cleared) m.cell(cell) = NIL;
  m.cell(f.cells.record_operation) = T;
  std::span<const ChoiceList> lists = !f.choice_lists.empty() ? f.choice_lists : f.start.choice_lists;
  // When the command has parameters, the cell is still written even if no lists exist, and it then
  // holds NIL.
  if (f.cells.choice_lists != 0 && (!lists.empty() || !f.parameters.empty())) {
    LAOBJ* made = NIL;
    for (auto l = lists.rbegin(); l != lists.rend(); ++l)
      made = cons(m.k(l->parameter), cons(choice_records(m, r, l->records), made));
    m.cell(f.cells.choice_lists) = made;
  }
  if (f.choice_sources_constant != 0) m.cell(f.cells.choice_sources) = m.k(f.choice_sources_constant);
  if (f.start.constant_cell != 0) m.cell(f.start.constant_cell) = m.k(f.start.constant);
  m.set_state(state_resume_label, fixnum(f.fresh_label));
  m.set_input(m.funcall(f.cells.init_values, {}));
}

void take_input(Machine& m, int) { m.set_input(m.state(state_current_input)); }
void clear_input(Machine& m, int) { m.set_input(NIL); }
void place_fresh_input(Machine& m, int) { m.set_input(m.call(roles(m).fresh_input_value, {})); }
void refresh_run(Machine& m, int) { m.set_input(m.call(roles(m).refresh_parameter_objects, {})); }

// The parameter stays pending until store_pick, close_pick or finish_pending clears it.
void open_pick(Machine& m, int parameter) {
  m.cell(member(m).cells.pending_pick) = m.k(parameter);
  m.set_input(m.k(parameter));
}

// When may_store refuses the parameter, the step result is dropped and the input becomes the
// conversion's refusal constant.
void store_pick(Machine& m, int parameter) {
  const Member& f = member(m);
  m.cell(f.cells.pending_pick) = NIL;
  m.set_input(m.may_store(parameter) ? m.funcall(store_of(f, parameter), {m.cell(f.cells.step_result)})
                                     : m.k(m.spec().conversion->conversion_refused));
}

void close_run(Machine& m, int) {
  const Member& f = member(m);
  // A non-NIL apply-on-finish state runs the command's action; otherwise the selection is cleared.
  int closure = m.state(state_apply_on_finish) != NIL ? f.cells.action : f.cells.clear_selection;
  m.set_input(m.funcall(closure, {}));
}

void filter_dispatch_input(Machine& m, int) {
  m.set_input(m.funcall(member(m).cells.filter_input, {m.state(state_current_input)}));
}

// Any answer from the host other than NIL counts as answering the prompt.
bool answers_prompt(Machine& m, LAOBJ* input, int) { return m.call(roles(m).input_answers_prompt, {input}) != NIL; }

LAOBJ* fill(Machine& m, LAOBJ*, int parameter) { return family::fill(m, member(m), parameter); }
LAOBJ* end_prologue(Machine& m, LAOBJ*, int) { return m.call(roles(m).end_interaction_prologue, {}); }

LAOBJ* close_pick(Machine& m, LAOBJ*, int) {
  m.cell(member(m).cells.pending_pick) = NIL;
  return NIL;
}

LAOBJ* flag_on(Machine& m, LAOBJ*, int parameter) { return set_flag(m, parameter, T); }
LAOBJ* flag_off(Machine& m, LAOBJ*, int parameter) { return set_flag(m, parameter, NIL); }

// Clears the status, its detail and the step result, so the next step starts without the previous
// outcome.
LAOBJ* restart(Machine& m, LAOBJ*, int) {
  m.set_state(state_status, NIL);
  m.set_state(state_status_detail, NIL);
  m.cell(member(m).cells.step_result) = NIL;
  return NIL;
}

LAOBJ* run_build(Machine& m, LAOBJ*, int) { return m.funcall(member(m).cells.run_build, {}); }
LAOBJ* apply_forwarded(Machine& m, LAOBJ*, int) { return m.funcall(member(m).cells.apply_forwarded, {}); }

}  // namespace act
}  // namespace kit::family
