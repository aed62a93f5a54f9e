// The command family's local functions and step machine pieces, written once
// for the commands of trevix3 (command_family.h).
#include "trevix3/commands/command_family.h"

#include <iterator>

namespace trevix3::family {

// ------------------------------------------------------------- helpers

LAOBJ* global(int k) { return symbol_value(vv(k)); }
// Both go through the constant's symbol. remember, below, stores with set_global and then reads
// the value back with global.
void set_global(int k, LAOBJ* value) { setq(vv(k), value); }

// ----------------------------------------------------- local functions

kit::Closure enter(const Member& f, LAOBJ** cells, kit::Arity arity) {
  // Both entries pass the member's cell_count, so the closure sees this command's own number of
  // cells. They differ only in the arity: a kit::Arity such as with_keys or optional, or a fixed
  // argument count.
  return kit::Closure(module, cells, f.cell_count, arity);
}

kit::Closure enter_fixed(const Member& f, LAOBJ** cells, int count) {
  return kit::Closure(module, cells, f.cell_count, count);
}

// remove_from_list here is the same host operation that lock_roles names. The offered value's key
// is k::long_entry_shared_value, a constant of the entry definitions.
const kit::RequestRoles request_roles{
    .request_input_with_options = op::request_input_with_options,
    .context_keyword = mk::request_context_keyword,
    .prompt_keyword = mk::request_prompt_keyword,
    .flag_keyword = mk::request_flag_keyword,
    .unit_keyword = mk::request_unit_keyword,
    .option_keyword = mk::request_option_keyword,
    .extra_keyword = mk::request_extra_keyword,
    .callback_keyword = mk::request_callback_keyword,
    .last_keyword = mk::request_last_keyword,
    .offered_value_key = k::long_entry_shared_value,
    .offered_prompt_keyword = mk::request_default_prompt_keyword,
    .result_marker = mk::selection_result_marker,
    .remove_from_list = op::remove_from_list,
};

LAOBJ* element(LAOBJ* x, int i) { return kit::element(x, i); }
// unwrap reads constants through the module. list_answer reads them through the closure it is
// given.
Unwrapped unwrap(LAOBJ* x) { return kit::unwrap(module, request_roles, x); }
kit::Answer list_answer(kit::Closure& c, LAOBJ* x) { return kit::list_answer(c, request_roles, x); }

LAOBJ* queried_object(kit::Closure& c) {
  // The query takes four arguments, the second and fourth NIL.
  LAOBJ* q = c.call(op::query_selection, {vv(mk::selection_query_first), NIL, vv(mk::selection_query_third), NIL});
  if (q == NIL) return NIL;
  // The answer is compared by object identity (==), so only the very object
  // vv(mk::input_accepted_result) counts as accepted.
  return c.call(op::apply_selection_result, {q}) == vv(mk::input_accepted_result) ? q : NIL;
}

// Both requests forward to kit::request, which is chosen by the request's type.
LAOBJ* request_selection(kit::Machine& m, LAOBJ* input, const SelectionRequest& r) {
  return kit::request(m, request_roles, r, input);
}

LAOBJ* request_offering(kit::Machine& m, LAOBJ* input, const OfferingRequest& r) {
  return kit::request(m, request_roles, r, input);
}

void run_bracketed(kit::Closure& c, const Member& f, const std::function<LAOBJ*()>& record,
                   const std::function<LAOBJ*()>& work) {
  // The member's record_operation and operation_begun cells are passed as the bracket pair.
  kit::run_bracketed(c, bracket_roles, {f.cells.record_operation, f.cells.operation_begun}, record, work);
}

// The record keys are listed in the choice record's order: the three record keys, then
// choice_option_key.
const kit::family::Roles family_roles{
    .fresh_input_value = op::fresh_input_value,
    .refresh_parameter_objects = op::refresh_parameter_objects,
    .end_interaction_prologue = op::end_interaction_prologue,
    .input_answers_prompt = op::input_answers_prompt,
    .choice_record_keys = {mk::choice_record_first_key, mk::choice_record_second_key, mk::choice_record_third_key,
                           mk::choice_option_key},
    .pair_choice_key = 0,
    .make_operation_record = op::make_operation_record,
};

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

// Like reload_fields, it enters with one keyword-taking arity, kit::with_keys(1).
void write_fields(const Member& f, const kit::FieldWriter& w, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::with_keys(1));
  kit::write_fields(c, w);
}

namespace {
// Lock roles are reached only through context.locks, since they are internal to this file.
constexpr kit::LockRoles lock_roles{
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
}  // namespace

// kit::family::Shared<context> takes this object as a template argument by reference, which
// requires a namespace-scope object with static storage.
const kit::family::Context context{
    .module = &module,
    .locks = &lock_roles,
    .idle_result = mk::idle_local_result,
    .store_parameter_value = op::store_parameter_value,
    .entry_raw_key = mk::entry_input_key,
};

void reload_fields(const Member& f, const kit::FieldWriter& w, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::with_keys(1));
  LAOBJ* values[2] = {NIL, NIL};
  LAOBJ* supplied[2] = {NIL, NIL};
  // Slot 0 is the record keyword and slot 1 is the option state, in the order the keywords are
  // listed.
  c.parse_keywords({w.record_keyword, option_state_keyword}, values, supplied);
  LAOBJ* key = c.arg(1);
  // The test is on supplied, not on the value, so an explicit NIL option state still runs
  // set_option_state.
  if (supplied[1] != NIL) {
    LAOBJ* plist = NIL;
    // The loop walks the rows backwards and conses in front, so the list ends up in row order. For
    // example, rows A and B give (keyA varA keyB varB).
    for (auto row = w.rows.rbegin(); row != w.rows.rend(); ++row)
      plist = cons(vv(row->key), cons(var(c, row->variable), plist));
    c.call(op::set_option_state, {plist_get(c, plist, key), vv(option_state_keyword), values[1]});
  }
  // As with the option state, a record source given as NIL is still passed on.
  if (supplied[0] != NIL)
    c.tail_funcall(f.cells.fill_fields, {key, vv(mk::load_values_keyword), NIL, vv(w.record_keyword), values[0]});
  else
    c.tail_funcall(f.cells.fill_fields, {key, vv(mk::load_values_keyword), NIL});
}

void returns_nil(const Member& f, LAOBJ** cells) {
  // A fixed count of 0 takes no arguments.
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

void remember(const Member& f, LAOBJ** cells, int variable, int remembered) {
  // optional(1) accepts one optional argument, which the body never reads.
  kit::Closure c = enter(f, cells, kit::optional(1));
  set_global(remembered, var(c, variable));
  c.return_value(global(remembered));
}

// ------------------------------------------------ step machine pieces

namespace act {

// The int parameter is unused. The value returned by init_values' closure becomes the machine's
// input.
void run_initial(kit::Machine& m, int) { m.set_input(m.funcall(member(m).cells.init_values, {})); }

// Any non-NIL answer counts as true.
bool has_type(kit::Machine& m, LAOBJ* input, int type) { return m.call(op::input_has_type, {input, vv(type)}) != NIL; }

namespace {

const Setter& setter_of(const Member& f, int parameter) {
  // The search is linear, and the first setter naming the parameter wins. The throw is for a
  // member whose rows name a parameter that has no setter.
  for (const Setter& s : f.setters)
    if (s.parameter == parameter) return s;
  throw LispError("a row names a parameter its command sets no way");
}

LAOBJ* choose_as(kit::Machine& m, LAOBJ* input, int parameter, int type) {
  const Member& f = member(m);
  const Setter& s = setter_of(f, parameter);
  // The choice list is looked up in the command's choice_lists plist, with the parameter's
  // constant as the key.
  LAOBJ* choices = plist_get(m, var(m, f.cells.choice_lists), vv(parameter));
  LAOBJ* value = m.call(op::coerce_input_to_type, {vv(type), input, choices});
  // A NIL coercion stops here: nothing is stored and the field is not written.
  if (value == NIL) return NIL;
  // When may_store refuses, the value is dropped, but the field is still written and the setter
  // still runs.
  if (m.may_store(parameter)) var(m, s.variable) = value;
  LAOBJ* shown = family::fill(m, f, parameter);
  // The field is written before the setter runs. The step result is the setter's value when the
  // setter is nonzero, else the field writer's value.
  return s.setter != 0 ? m.funcall(s.setter, {}) : shown;
}

}  // namespace

LAOBJ* choose(kit::Machine& m, LAOBJ* input, int parameter) {
  // The member's own choice type is used. choose_option below fixes the type to
  // option_list_field_type instead.
  return choose_as(m, input, parameter, member(m).choice_type);
}
LAOBJ* choose_option(kit::Machine& m, LAOBJ* input, int parameter) {
  return choose_as(m, input, parameter, mk::option_list_field_type);
}

}  // namespace act

}  // namespace trevix3::family
