// The command family's local functions and step machine pieces, written once
// for the commands of trevix3 (command_family.h).
#include "trevix3/commands/command_family.h"

#include <iterator>

namespace trevix3::family {
namespace {

bool is_cons(LAOBJ* x) { return x->type == LType::Cons; }
bool is_list(LAOBJ* x) { return x == NIL || is_cons(x); }

// The keys of a choice record, in order.
constexpr int choice_record_keys[] = {mk::choice_record_first_key, mk::choice_record_second_key,
                                      mk::choice_record_third_key, mk::choice_option_key};

LAOBJ* choice_records(std::span<const ChoiceRecord> records) {
  LAOBJ* list = NIL;
  for (auto r = records.rbegin(); r != records.rend(); ++r) {
    const int values[] = {r->a, r->b, r->c, r->d};
    LAOBJ* record = NIL;
    for (int i = std::size(values) - 1; i >= 0; --i)
      record = cons(vv(choice_record_keys[i]), cons(vv(values[i]), record));
    list = cons(record, list);
  }
  return list;
}

}  // namespace

// ------------------------------------------------------------- helpers

LAOBJ* cons(LAOBJ* first, LAOBJ* rest) { return new (mobject(sizeof(LCONS))) LCONS(first, rest); }
LAOBJ* global(int k) { return symbol_value(vv(k)); }
void set_global(int k, LAOBJ* value) { setq(vv(k), value); }

LAOBJ* constant_list(std::span<const int> constants) {
  LAOBJ* list = NIL;
  for (auto p = constants.rbegin(); p != constants.rend(); ++p) list = cons(vv(*p), list);
  return list;
}

LAOBJ* plist_get(kit::Closure& c, LAOBJ* plist, LAOBJ* key) { return c.call_primitive(Lgetf, {plist, key}); }

void plist_store(kit::Closure& c, int cell, LAOBJ* value, int key) {
  var(c, cell) = c.call_primitive(siLput_f, {var(c, cell), value, vv(key)});
}

// ----------------------------------------------------- local functions

kit::Closure enter(const Member& f, LAOBJ** cells, kit::Arity arity) {
  return kit::Closure(module, cells, f.cell_count, arity);
}

kit::Closure enter_fixed(const Member& f, LAOBJ** cells, int count) {
  return kit::Closure(module, cells, f.cell_count, count);
}

LAOBJ* element(LAOBJ* x, int i) {
  for (; i > 0 && is_cons(x); --i) x = cdr(x);
  return is_cons(x) ? car(x) : NIL;
}

Unwrapped unwrap(LAOBJ* x) {
  if (is_cons(x) && car(x) == vv(mk::selection_result_marker)) {
    if (LAOBJ* r = element(x, 1); r != NIL) return {r, NIL};
    x = element(x, 2);
  }
  return {nullptr, is_list(x) ? x : NIL};
}

LAOBJ* queried_object(kit::Closure& c) {
  LAOBJ* q = c.call(op::query_selection, {vv(mk::selection_query_first), NIL, vv(mk::selection_query_third), NIL});
  if (q == NIL) return NIL;
  return c.call(op::apply_selection_result, {q}) == vv(mk::input_accepted_result) ? q : NIL;
}

LAOBJ* request_selection(kit::Machine& m, LAOBJ* input, const SelectionRequest& r, LAOBJ* prompt, LAOBJ* callback) {
  LAOBJ* context = global(r.context);
  LAOBJ* flag = boolean(r.flag);
  LAOBJ* option = boolean(r.option);
  if (callback == nullptr)
    return m.pick_request(
        op::request_input_with_options,
        {vv(mk::request_context_keyword), context, vv(mk::request_prompt_keyword), prompt, vv(mk::request_flag_keyword),
         flag, vv(mk::request_unit_keyword), vv(r.unit), vv(mk::request_option_keyword), option,
         vv(mk::request_extra_keyword), NIL, vv(mk::request_last_keyword), NIL},
        input);
  return m.pick_request(op::request_input_with_options,
                        {vv(mk::request_context_keyword), context, vv(mk::request_prompt_keyword), prompt,
                         vv(mk::request_flag_keyword), flag, vv(mk::request_unit_keyword), vv(r.unit),
                         vv(mk::request_option_keyword), option, vv(mk::request_extra_keyword), NIL,
                         vv(mk::request_callback_keyword), callback, vv(mk::request_last_keyword), NIL},
                        input);
}

void report_parameter(kit::Closure& c, const Member& f, int parameter) {
  LAOBJ* entry = plist_get(c, var(c, f.cells.parameter_table), vv(parameter));
  c.call(op::report_message, {c.call(op::error_report_text, {entry})});
}

void run_bracketed(kit::Closure& c, const Member& f, const std::function<LAOBJ*()>& record,
                   const std::function<LAOBJ*()>& work) {
  kit::run_bracketed(c, bracket_roles, {f.cells.bracket_flag, f.cells.action_flag}, record, work);
}

void finish_pending(kit::Closure& c, const Member& f) {
  LAOBJ* pending = var(c, f.cells.pending_pick);
  for (const PendingStore& p : f.pending) {
    if (pending != vv(p.parameter)) continue;
    c.funcall(p.store, {var(c, f.cells.step_result)});
    fill(c, f, p.parameter);
    break;
  }
  var(c, f.cells.pending_pick) = NIL;
}

const kit::FieldRoles field_roles{
    .set_form_field = op::set_form_field,
    .convert_value_for_field = op::convert_value_for_field,
    .read_record_field = op::read_record_field,
    .commit_form_fields = op::commit_form_fields,
    .field_key_keyword = mk::field_key_keyword,
    .field_value_keyword = mk::field_value_keyword,
    .field_type_keyword = mk::field_type_keyword,
    .fields_done_tag = mk::fields_done_tag,
    .load_values_keyword = mk::load_values_keyword,
};

void write_fields(const Member& f, const kit::FieldWriter& w, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::with_keys(1));
  kit::write_fields(c, w);
}

LAOBJ* fill(kit::Closure& c, const Member& f, int parameter) {
  return c.funcall(f.cells.field_writer, {vv(parameter)});
}

const kit::LockRoles lock_roles{
    .list_contains = op::list_contains,
    .remove_from_list = op::remove_from_list,
    .error_report_text = op::error_report_text,
    .report_message = op::report_message,
    .forward_callback_value = op::forward_callback_value,
    .apply_setting_pair = op::apply_setting_pair,
    .report_keyword = 6139,
    .setting_key = 198,
    .table_key = 199,
};

void locked_set(const Member& f, const kit::LockCells& l, LAOBJ** cells) {
  bool flag_given = vs_top - vs_base > 1;
  kit::Closure c = enter(f, cells, kit::Arity{1, 1, false});
  kit::set_locked(c, lock_roles, l, flag_given);
}

void locked_check(const Member& f, const kit::LockCells& l, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::with_keys(1));
  kit::may_change(c, lock_roles, l);
}

void input_filter(const Member& f, const kit::LockCells& l, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 1);
  kit::filter_input(c, l);
}

void input_forward(const Member& f, const kit::LockCells& l, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 1);
  kit::forward_value(c, lock_roles, l);
}

void forwarded_apply(const Member& f, const kit::LockCells& l, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  kit::apply_forwarded(c, lock_roles, l);
}

void reload_fields(const Member& f, const kit::FieldWriter& w, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::with_keys(1));
  LAOBJ* values[2] = {NIL, NIL};
  LAOBJ* supplied[2] = {NIL, NIL};
  c.parse_keywords({w.record_keyword, option_state_keyword}, values, supplied);
  LAOBJ* key = c.arg(1);
  if (supplied[1] != NIL) {
    LAOBJ* plist = NIL;
    for (auto row = w.rows.rbegin(); row != w.rows.rend(); ++row)
      plist = cons(vv(row->key), cons(var(c, row->variable), plist));
    c.call(op::set_option_state, {plist_get(c, plist, key), vv(option_state_keyword), values[1]});
  }
  if (supplied[0] != NIL)
    c.tail_funcall(f.cells.field_writer, {key, vv(mk::load_values_keyword), NIL, vv(w.record_keyword), values[0]});
  else
    c.tail_funcall(f.cells.field_writer, {key, vv(mk::load_values_keyword), NIL});
}

void idle(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  c.return_value(vv(mk::idle_local_result));
}

void returns_nil(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  c.return_value(NIL);
}

void refresh_objects(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  c.tail_call(op::refresh_parameter_objects, {});
}

void selection_callback(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 1);
  c.tail_call(op::apply_selection_result, {c.arg(1)});
}

void store_choices(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 2);
  kit::store_choice_list(c, op::store_parameter_value, f.command_symbol, f.cells.choice_sources, f.cells.choice_lists);
}

void entry_raw_value(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 1);
  LAOBJ* entry = plist_get(c, var(c, f.cells.raw_entries), c.arg(1));
  c.return_value(plist_get(c, entry, vv(mk::entry_input_key)));
}

void remember(const Member& f, LAOBJ** cells, int variable, int remembered) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  set_global(remembered, var(c, variable));
  c.return_value(global(remembered));
}

// ------------------------------------------------ step machine pieces

namespace act {

void fresh_start(kit::Machine& m, int) {
  const Member& f = member(m);
  const FreshStart& s = f.start;
  var(m, f.cells.current_value) = NIL;
  var(m, f.cells.step_result) = NIL;
  for (int cell : s.cleared) var(m, cell) = NIL;
  var(m, f.cells.bracket_flag) = T;
  if (!s.parameter_entries.empty()) var(m, f.cells.parameter_table) = constant_list(s.parameter_entries);
  if (!s.choice_lists.empty()) {
    LAOBJ* lists = NIL;
    for (auto l = s.choice_lists.rbegin(); l != s.choice_lists.rend(); ++l)
      lists = cons(vv(l->parameter), cons(choice_records(l->records), lists));
    var(m, f.cells.choice_lists) = lists;
  }
  if (s.constant_cell != 0) var(m, s.constant_cell) = vv(s.constant);
  m.set_state(kit::state_resume_label, kit::fixnum(f.fresh_label));
  run_initial(m, 0);
}

void run_initial(kit::Machine& m, int) { m.set_input(m.funcall(member(m).cells.initial, {})); }
void take_input(kit::Machine& m, int) { m.set_input(m.state(kit::state_current_input)); }
void clear_input(kit::Machine& m, int) { m.set_input(NIL); }
void place_fresh_input(kit::Machine& m, int) { m.set_input(m.call(op::fresh_input_value, {})); }
void refresh_run(kit::Machine& m, int) { m.set_input(m.call(op::refresh_parameter_objects, {})); }

void open_pick(kit::Machine& m, int parameter) {
  var(m, member(m).cells.pending_pick) = vv(parameter);
  m.set_input(vv(parameter));
}

void store_pick(kit::Machine& m, int parameter) {
  const Member& f = member(m);
  var(m, f.cells.pending_pick) = NIL;
  int store = 0;
  for (const PendingStore& p : f.pending)
    if (p.parameter == parameter) store = p.store;
  m.set_input(m.may_store(parameter) ? m.funcall(store, {var(m, f.cells.step_result)}) : vv(mk::input_retry_result));
}

void close_run(kit::Machine& m, int) {
  const Member& f = member(m);
  int closure = m.state(kit::state_apply_on_finish) != NIL ? f.cells.action : f.cells.alternative_finish;
  m.set_input(m.funcall(closure, {}));
}

bool has_type(kit::Machine& m, LAOBJ* input, int type) { return m.call(op::input_has_type, {input, vv(type)}) != NIL; }

bool answers_prompt(kit::Machine& m, LAOBJ* input, int) { return m.call(op::input_answers_prompt, {input}) != NIL; }

LAOBJ* fill(kit::Machine& m, LAOBJ*, int parameter) { return family::fill(m, member(m), parameter); }
LAOBJ* end_prologue(kit::Machine& m, LAOBJ*, int) { return m.call(op::end_interaction_prologue, {}); }

LAOBJ* close_pick(kit::Machine& m, LAOBJ*, int) {
  var(m, member(m).cells.pending_pick) = NIL;
  return NIL;
}

LAOBJ* restart(kit::Machine& m, LAOBJ*, int) {
  m.set_state(kit::state_status, NIL);
  m.set_state(kit::state_status_detail, NIL);
  var(m, member(m).cells.step_result) = NIL;
  return NIL;
}

namespace {

const Setter& setter_of(const Member& f, int parameter) {
  for (const Setter& s : f.setters)
    if (s.parameter == parameter) return s;
  throw LispError("a row names a parameter its command sets no way");
}

LAOBJ* set_flag(kit::Machine& m, int parameter, LAOBJ* value) {
  const Member& f = member(m);
  const Setter& s = setter_of(f, parameter);
  if (m.may_store(parameter)) var(m, s.variable) = value;
  family::fill(m, f, parameter);
  return m.funcall(s.setter, {});
}

}  // namespace

LAOBJ* flag_on(kit::Machine& m, LAOBJ*, int parameter) { return set_flag(m, parameter, T); }
LAOBJ* flag_off(kit::Machine& m, LAOBJ*, int parameter) { return set_flag(m, parameter, NIL); }

namespace {

LAOBJ* choose_as(kit::Machine& m, LAOBJ* input, int parameter, int type) {
  const Member& f = member(m);
  const Setter& s = setter_of(f, parameter);
  LAOBJ* choices = plist_get(m, var(m, f.cells.choice_lists), vv(parameter));
  LAOBJ* value = m.call(op::coerce_input_to_type, {vv(type), input, choices});
  if (value == NIL) return NIL;
  if (m.may_store(parameter)) var(m, s.variable) = value;
  LAOBJ* shown = family::fill(m, f, parameter);
  return s.setter != 0 ? m.funcall(s.setter, {}) : shown;
}

}  // namespace

LAOBJ* choose(kit::Machine& m, LAOBJ* input, int parameter) {
  return choose_as(m, input, parameter, member(m).choice_type);
}
LAOBJ* choose_option(kit::Machine& m, LAOBJ* input, int parameter) {
  return choose_as(m, input, parameter, mk::option_list_field_type);
}

}  // namespace act

}  // namespace trevix3::family
