// The item dialog family's local functions and step machine pieces, written
// once for every item dialog (item_dialog_family.h).
#include "trevix2/commands/item_dialog_family.h"

#include <iterator>
#include <vector>

#include "trevix2/commands/build_frame.h"
#include "trevix2/top/constants.h"
#include "trevix2/top/module.h"

namespace trevix2::item_dialog {
namespace {

LAOBJ* const NIL = LSYMBOL::Snil;
LAOBJ* const T = LSYMBOL::St;

// The keys of a choice record, in order.
constexpr int choice_record_keys[] = {116, 118, 120, mk::choice_option_key};

// The fixed operands of the build trigger's table read: the key before the
// choice, the key before the column, the column, and the value after
// choice_keyword.
constexpr int lookup_row_key = 327;
constexpr int lookup_column_key = 328;
constexpr int lookup_column = 2552;
constexpr int lookup_choice_value = 330;

// What report_message shows when a build is refused for want of a size or
// an amount: the refusal text of item_dialog_build itself.
constexpr int build_refusal_message = 2428;

// The change flag's two states and the build variant's two values.
constexpr int change_raised = 1;
constexpr int change_cleared = 0;
constexpr int variant_marked = 0;
constexpr int variant_selection = 1;

LAOBJ* vv(int k) { return module.VV[k]; }
bool is_cons(LAOBJ* x) { return x->type == LType::Cons; }
LAOBJ* cons(LAOBJ* first, LAOBJ* rest) { return new (mobject(sizeof(LCONS))) LCONS(first, rest); }

// A request's result that is neither NIL nor a list counts as no answer
// before its elements are taken.
LAOBJ* as_list(LAOBJ* x) { return x == NIL || is_cons(x) ? x : NIL; }

// Element i (from 0) of a list; NIL past its end or past a dotted tail.
LAOBJ* element(LAOBJ* x, int i) {
  for (; i > 0 && is_cons(x); --i) x = static_cast<LCONS*>(x)->rest;
  return is_cons(x) ? static_cast<LCONS*>(x)->first : NIL;
}

// The list `front` followed by `back`: front's conses copied, back shared.
LAOBJ* append_lists(LAOBJ* front, LAOBJ* back) {
  std::vector<LAOBJ*> items;
  for (LAOBJ* p = front; p != NIL; p = static_cast<LCONS*>(p)->rest) {
    if (!is_cons(p)) throw LispError("appendl: the operation record is not a list");
    items.push_back(static_cast<LCONS*>(p)->first);
  }
  LAOBJ* list = back;
  for (auto it = items.rbegin(); it != items.rend(); ++it) list = cons(*it, list);
  return list;
}

void set_option_field(kit::Closure& c, int field, int state) {
  c.call(op::set_form_field, {vv(mk::field_key_keyword), vv(field), vv(mk::field_value_keyword), vv(state)});
}

// An option request's result unwrapped: a wrapped result (wrapper head,
// answer, selection list) with an answer gives that answer at once
// (`early`); otherwise the selection list is the wrapper's third element, or
// the result itself.
struct Unwrapped {
  LAOBJ* early;
  LAOBJ* selection;
};
Unwrapped unwrap(LAOBJ* x) {
  x = as_list(x);
  if (is_cons(x) && car(x) == vv(mk::pick_wrapper_head)) {
    if (LAOBJ* answer = element(x, 1); answer != NIL) return {answer, NIL};
    x = as_list(element(x, 2));
  }
  return {nullptr, x};
}

// Releases the selection's host object and forgets it.
void release_selection(kit::Closure& c, const Dialog& d) {
  c.call(op::release_parameter_object, {plist_get(c, c.cell(d.cells.parameter_objects), d.selection_param)});
  plist_store(c, d.cells.parameter_objects, NIL, d.selection_param);
}

// The value the build trigger hands item_dialog_build at one position.
LAOBJ* build_argument(kit::Closure& c, const BuildArgument& b) {
  switch (b.source) {
    case BuildArgument::cell: return c.cell(b.index);
    case BuildArgument::global: return global(b.index);
    case BuildArgument::fixnum: return kit::fixnum(b.index);
  }
  return NIL;
}

LAOBJ*& var(kit::Machine& m, int cell) { return m.cell(cell); }

}  // namespace

// ------------------------------------------------- building the tables

LAOBJ* constant_list(std::span<const int> constants) {
  LAOBJ* list = NIL;
  for (auto it = constants.rbegin(); it != constants.rend(); ++it) list = cons(vv(*it), list);
  return list;
}

LAOBJ* choice_records(std::span<const ChoiceRecord> records) {
  LAOBJ* list = NIL;
  for (auto r = records.rbegin(); r != records.rend(); ++r) {
    const int values[] = {r->a, r->b, r->c, r->d};
    LAOBJ* record = NIL;
    for (int i = static_cast<int>(std::size(values)) - 1; i >= 0; --i)
      record = cons(vv(choice_record_keys[i]), cons(vv(values[i]), record));
    list = cons(record, list);
  }
  return list;
}

// --------------------------------------------- helpers of local functions

kit::Closure enter(const Dialog& d, LAOBJ** cells, kit::Arity arity) {
  return kit::Closure(module, cells, d.cell_count, arity);
}

kit::Closure enter_fixed(const Dialog& d, LAOBJ** cells, int count) {
  VS::check(count);
  return enter(d, cells, kit::exactly(count));
}

LAOBJ* global(int k) { return symbol_value(vv(k)); }
void set_global(int k, LAOBJ* value) { setq(vv(k), value); }

LAOBJ* plist_get(kit::Closure& c, LAOBJ* plist, int key) { return c.call_primitive(Lgetf, {plist, vv(key)}); }

void plist_store(kit::Closure& c, int cell, LAOBJ* value, int key) {
  c.cell(cell) = c.call_primitive(siLput_f, {c.cell(cell), value, vv(key)});
}

void switch_on(kit::Closure& c, const Dialog& d, int parameter, int option_field) {
  c.cell(d.cells.active_parameters) = c.call_primitive(Ladjoin, {vv(parameter), c.cell(d.cells.active_parameters)});
  set_option_field(c, option_field, mk::field_state_unmarked);
}

void switch_off(kit::Closure& c, const Dialog& d, int parameter, int option_field) {
  c.cell(d.cells.active_parameters) = c.call(op::remove_from_list, {vv(parameter), c.cell(d.cells.active_parameters)});
  set_option_field(c, option_field, mk::field_state_marked);
}

LAOBJ* queried_object(kit::Closure& c) {
  LAOBJ* q = c.call(op::query_selection, {vv(mk::selection_query_first), NIL, vv(mk::selection_query_third), NIL});
  if (q == NIL) return NIL;
  return c.call(op::apply_selection_result, {q}) == vv(mk::input_accepted) ? q : NIL;
}

void raise_change_flag() { set_global(k::change_pending_flag, kit::fixnum(change_raised)); }

// ------------------------------------- local functions (closure bodies)

void load_fields(const Dialog& d, std::span<const FieldRow> rows, LAOBJ** cells) {
  kit::Closure c = enter(d, cells, kit::with_keys(1));
  // Keyword values and supplied flags: the validity (taken only by dialogs
  // with disabled parameters), then load_values.
  LAOBJ* values[2] = {NIL, NIL};
  LAOBJ* supplied[2] = {NIL, NIL};
  if (d.cells.set_enabled != 0)
    c.parse_keywords({validity_keyword, mk::load_values_keyword}, values, supplied);
  else
    c.parse_keywords({mk::load_values_keyword}, values + 1, supplied + 1);
  LAOBJ* loading = supplied[1] != NIL ? values[1] : T;
  LAOBJ* p = c.arg(1);
  for (const FieldRow& row : rows) {
    if (p != vv(row.parameter)) continue;
    auto shown = [&] {
      if (!row.choice) return c.cell(row.cell);
      return c.call(op::convert_value_for_field, {vv(mk::choice_field_type),
                                                  plist_get(c, c.cell(d.cells.choice_table), row.parameter),
                                                  c.cell(row.cell)});
    };
    if (loading != NIL) {
      LAOBJ* value = shown();
      if (row.type != 0)
        c.call(op::set_form_field, {vv(mk::field_key_keyword), vv(row.field), vv(mk::field_value_keyword), value,
                                    vv(mk::field_type_keyword), vv(row.type)});
      else
        c.call(op::set_form_field, {vv(mk::field_key_keyword), vv(row.field), vv(mk::field_value_keyword), value});
    }
    if (supplied[0] != NIL) {
      c.call(dialog_op::read_record_field, {values[0], vv(row.record_key)});
      c.funcall(d.cells.set_enabled, {p, values[0]});
    }
    return c.return_value(shown());
  }
  c.tail_call(op::commit_form_fields, {vv(mk::fields_done_tag), p});
}

void select_object(const Dialog& d, LAOBJ** cells) {
  kit::Closure c = enter_fixed(d, cells, 1);
  Unwrapped u = unwrap(c.arg(1));
  if (u.early != nullptr) return c.return_value(u.early);
  if (u.selection == NIL) return c.return_value(NIL);
  LAOBJ* picked = c.cell(d.cells.object_value) = element(u.selection, 0);
  if (picked == NIL) return c.return_value(NIL);
  // The alternative object is kept without marking a change.
  if (picked == vv(mk::pick_alt_value)) return c.return_value(vv(mk::value_stored_alt_result));
  c.funcall(d.cells.set_object, {});
  c.return_value(vv(mk::value_stored_result));
}

void select_marked(const Dialog& d, LAOBJ** cells) {
  kit::Closure c = enter_fixed(d, cells, 1);
  Unwrapped u = unwrap(c.arg(1));
  if (u.early != nullptr) return c.return_value(u.early);
  if (u.selection == NIL) return c.return_value(NIL);
  LAOBJ* picked = element(u.selection, 0);
  LAOBJ*& marked = c.cell(d.cells.marked_value);
  if (c.call(op::value_is_marked, {picked, cons(marked, NIL)}) == NIL) c.call(op::unmark_value, {marked, NIL});
  marked = picked;
  if (c.call(op::mark_value, {marked}) == NIL) return c.return_value(NIL);
  c.funcall(d.cells.set_marked, {});
  switch_on(c, d, d.marked_param, d.marked_option_field);
  plist_store(c, d.cells.kept_values, c.cell(d.cells.marked_value), d.marked_param);
  c.return_value(vv(mk::value_stored_result));
}

void select_selection(const Dialog& d, LAOBJ** cells) {
  kit::Closure c = enter_fixed(d, cells, 1);
  LAOBJ* r = as_list(c.arg(1));
  if (c.call(op::remove_from_list, {NIL, r}) == NIL) return c.return_value(NIL);
  if (LAOBJ* third = element(r, 2); third != NIL) return c.return_value(third);
  LAOBJ* first = element(r, 0);
  LAOBJ* selection = is_cons(first) ? first : list(3, first, element(r, 1), element(r, 3));
  if (selection == NIL) return c.return_value(NIL);
  c.cell(d.cells.selection_value) = selection;
  c.funcall(d.cells.set_selection, {});
  switch_on(c, d, d.selection_param, d.selection_option_field);
  plist_store(c, d.cells.kept_values, c.cell(d.cells.selection_value), d.selection_param);
  c.return_value(vv(mk::value_stored_result));
}

void set_changed(const Dialog& d, LAOBJ** cells) {
  kit::Closure c = enter(d, cells, kit::optional(1));
  raise_change_flag();
  c.return_value(kit::fixnum(change_raised));
}

void set_marked(const Dialog& d, LAOBJ** cells) {
  kit::Closure c = enter(d, cells, kit::optional(1));
  set_global(k::build_variant_flag, kit::fixnum(variant_marked));
  raise_change_flag();
  c.return_value(kit::fixnum(change_raised));
}

void set_selection(const Dialog& d, LAOBJ** cells) {
  kit::Closure c = enter(d, cells, kit::optional(1));
  if (c.arg(1) == NIL) {
    LAOBJ* kept = plist_get(c, c.cell(d.cells.parameter_objects), d.selection_param);
    LAOBJ* renewed = c.call(op::update_parameter_object, {c.cell(d.cells.selection_value), kept});
    plist_store(c, d.cells.parameter_objects, renewed, d.selection_param);
  }
  set_global(k::build_variant_flag, kit::fixnum(variant_selection));
  raise_change_flag();
  c.return_value(kit::fixnum(change_raised));
}

void get_converted(const Dialog& d, LAOBJ** cells) {
  kit::Closure c = enter_fixed(d, cells, 1);
  LAOBJ* entry = c.call_primitive(Lgetf, {c.cell(d.cells.converted_entries), c.arg(1)});
  c.return_value(plist_get(c, entry, mk::entry_raw_key));
}

void apply(const Dialog& d, const BuildTrigger& trigger, LAOBJ** cells) {
  kit::Closure c = enter_fixed(d, cells, 0);
  if (number_compare(global(k::change_pending_flag), kit::fixnum(change_raised)) != 0) return c.return_value(NIL);
  if (trigger.built_marker != 0) set_global(trigger.built_marker, T);
  set_global(k::computed_build_amount,
             c.call(dialog_op::lookup_table_value,
                    {vv(trigger.size_table), vv(lookup_row_key), c.cell(trigger.choice_cell), vv(lookup_column_key),
                     vv(lookup_column), vv(k::choice_keyword), vv(lookup_choice_value)}));
  LAOBJ* arguments[build_argument_count];
  for (int i = 0; i < build_argument_count; ++i) arguments[i] = build_argument(c, trigger.arguments[i]);
  // item_dialog_build multiplies the size, and the amount unless the override
  // replaces it: without them the build is refused before any of its calls,
  // and the change stays pending until it can be built.
  bool amount_missing = arguments[build_override_position] == NIL && arguments[build_amount_position] == NIL;
  if (arguments[build_size_position] == NIL || amount_missing) {
    c.call(op::report_message, {vv(build_refusal_message)});
    return c.return_value(NIL);
  }
  c.call_staged(dialog_op::item_dialog_build, arguments, arguments + build_argument_count);
  set_global(k::change_pending_flag, kit::fixnum(change_cleared));
  c.return_value(kit::fixnum(change_cleared));
}

void action(const Dialog& d, const Operation& operation, LAOBJ** cells) {
  kit::Closure c = enter_fixed(d, cells, 0);
  // An open request is completed first, as its digesting label would have.
  const struct {
    int parameter;
    int select;
  } open_requests[] = {
      {d.object_param, d.cells.select_object},
      {d.marked_param, d.cells.select_marked},
      {d.selection_param, d.cells.select_selection},
  };
  LAOBJ* open = c.cell(d.cells.open_request);
  for (const auto& r : open_requests) {
    if (open != vv(r.parameter)) continue;
    c.funcall(r.select, {c.cell(d.cells.step_result)});
    c.funcall(d.cells.load_fields, {vv(r.parameter)});
  }
  c.cell(d.cells.open_request) = NIL;

  if (c.cell(d.cells.records_operation) != NIL) {
    LAOBJ* values = NIL;
    for (auto it = operation.value_cells.rbegin(); it != operation.value_cells.rend(); ++it)
      values = cons(c.cell(*it), values);
    LAOBJ* fields = c.cell(d.cells.parameter_fields);
    LAOBJ* record = c.call(op::make_operation_record, {vv(operation.name), values, fields});
    LAOBJ* groups = NIL;
    for (auto g = std::rbegin(operation.details); g != std::rend(operation.details); ++g) {
      LAOBJ* pairs = NIL;
      for (auto p = std::rbegin(*g); p != std::rend(*g); ++p)
        pairs = cons(list(2, vv(p->parameter), c.cell(p->cell)), pairs);
      groups = cons(pairs, groups);
    }
    LAOBJ* details = c.call(op::make_operation_details, {groups, fields});
    if (c.call(op::begin_operation, {append_lists(record, details)}) == NIL) {
      c.cell(d.cells.action_ran) = NIL;
      return c.return_value(vv(mk::action_done_result));
    }
  }
  c.cell(d.cells.action_ran) = T;
  release_selection(c, d);
  c.call(op::refresh_parameter_objects, {});
  c.call(op::record_operation_option,
         {vv(k::short_entry_last_key), c.cell(d.cells.object_value), global(mk::action_context_value)});
  LAOBJ* r = c.funcall(d.cells.apply, {});
  c.tail_call(op::end_operation, {r});
}

void alt_finish(const Dialog& d, LAOBJ** cells) {
  kit::Closure c = enter_fixed(d, cells, 0);
  release_selection(c, d);
  c.tail_call(op::refresh_parameter_objects, {});
}

void idle(const Dialog& d, LAOBJ** cells) {
  kit::Closure c = enter_fixed(d, cells, 0);
  c.return_value(vv(mk::idle_local_result));
}

void on_selection(LAOBJ**) {
  kit::Frame f(module, 1);
  f.tail_call(op::apply_selection_result, {f.arg(1)});
}

// ------------------------------------------------ step machine pieces

void run_machine(const kit::MachineSpec& spec, LAOBJ** cells) {
  // Every item dialog's bad-label error passes the label it found.
  kit::MachineSpec dialog_spec = spec;
  dialog_spec.error_passes_label = true;
  kit::Machine(module, dialog_spec, cells).run();
}

void open_request(kit::Machine& m, const Dialog& d, int parameter) {
  var(m, d.cells.open_request) = m.k(parameter);
  m.set_input(m.k(parameter));
}

void digest_request(kit::Machine& m, const Dialog& d, int select_cell) {
  var(m, d.cells.open_request) = NIL;
  m.set_input(m.funcall(select_cell, {var(m, d.cells.step_result)}));
}

void finish_run(kit::Machine& m, const Dialog& d) {
  release_selection(m, d);
  m.set_input(m.call(op::refresh_parameter_objects, {}));
}

void close_run(kit::Machine& m, const Dialog& d) {
  int finisher = m.state(kit::state_apply_on_finish) != NIL ? d.cells.action : d.cells.alt_finish;
  m.set_input(m.funcall(finisher, {}));
}

LAOBJ* request_object(kit::Machine& m, const Dialog& d, LAOBJ* input) {
  LAOBJ* prompt = m.parameter_prompt(d.object_param, false);
  LAOBJ* callback = m.make_closure(d.selection_callback);
  return m.pick_request(op::request_input_with_options,
                        {m.k(mk::request_context_keyword), symbol_value(m.k(mk::action_context_value)),
                         m.k(mk::request_prompt_keyword), prompt, m.k(mk::request_flag_keyword), T,
                         m.k(mk::request_unit_keyword), m.k(d.object_request_unit), m.k(mk::request_option_keyword),
                         NIL, m.k(mk::request_extra_keyword), NIL, m.k(mk::request_callback_keyword), callback,
                         m.k(mk::request_last_keyword), NIL},
                        input);
}

LAOBJ* request_marked(kit::Machine& m, const Dialog& d, LAOBJ* input) {
  LAOBJ* prompt = m.parameter_prompt(d.marked_param, false);
  return m.pick_request(op::request_input_with_options,
                        {m.k(mk::request_context_keyword), symbol_value(m.k(mk::selection_request_setting)),
                         m.k(mk::request_prompt_keyword), prompt, m.k(mk::request_flag_keyword), T,
                         m.k(mk::request_unit_keyword), m.k(d.marked_request_unit), m.k(mk::request_option_keyword),
                         T, m.k(mk::request_extra_keyword), NIL, m.k(mk::request_last_keyword), NIL},
                        input);
}

LAOBJ* request_selection(kit::Machine& m, const Dialog& d, LAOBJ* input) {
  LAOBJ* prompt = m.parameter_prompt(d.selection_param, false);
  return m.pick_request(op::request_input_with_default,
                        {m.k(mk::long_entry_shared_value), var(m, d.cells.selection_value),
                         m.k(mk::request_default_prompt_keyword), prompt, m.k(mk::request_unit_keyword),
                         m.k(d.selection_request_unit)},
                        input);
}

LAOBJ* drop_request(kit::Machine& m, const Dialog& d) {
  var(m, d.cells.open_request) = NIL;
  return NIL;
}

LAOBJ* load(kit::Machine& m, const Dialog& d, int parameter) {
  return m.funcall(d.cells.load_fields, {m.k(parameter)});
}

LAOBJ* marked_on(kit::Machine& m, const Dialog& d) {
  var(m, d.cells.selection_value) = NIL;
  switch_off(m, d, d.selection_param, d.selection_option_field);
  load(m, d, d.selection_param);
  LAOBJ* kept = plist_get(m, var(m, d.cells.kept_values), d.marked_param);
  switch_on(m, d, d.marked_param, d.marked_option_field);
  LAOBJ*& marked = var(m, d.cells.marked_value);
  m.call(op::set_option_state, {marked, m.k(mk::option_state_keyword), NIL, m.k(mk::option_second_keyword), NIL});
  marked = kept;
  m.call(op::set_option_state, {marked, m.k(mk::option_state_keyword), T});
  load(m, d, d.marked_param);
  return NIL;
}

LAOBJ* selection_on(kit::Machine& m, const Dialog& d) {
  LAOBJ*& marked = var(m, d.cells.marked_value);
  m.call(op::set_option_state, {marked, m.k(mk::option_state_keyword), NIL, m.k(mk::option_second_keyword), NIL});
  marked = NIL;
  m.call(op::set_option_state, {marked, m.k(mk::option_state_keyword), T});
  switch_off(m, d, d.marked_param, d.marked_option_field);
  load(m, d, d.marked_param);
  LAOBJ* kept = plist_get(m, var(m, d.cells.kept_values), d.selection_param);
  switch_on(m, d, d.selection_param, d.selection_option_field);
  var(m, d.cells.selection_value) = kept;
  load(m, d, d.selection_param);
  return NIL;
}

LAOBJ* next_round(kit::Machine& m, const Dialog& d) {
  m.set_state(kit::state_status, NIL);
  m.set_state(kit::state_status_detail, NIL);
  if (var(m, d.cells.action_ran) == NIL) return NIL;
  LAOBJ* kept = plist_get(m, var(m, d.cells.parameter_objects), d.selection_param);
  LAOBJ* renewed = m.call(op::update_parameter_object, {var(m, d.cells.selection_value), kept});
  plist_store(m, d.cells.parameter_objects, renewed, d.selection_param);
  return m.call(op::mark_value, {var(m, d.cells.marked_value)});
}

// ------------------------------------------------- disabled parameters

namespace {

bool is_disabled(kit::Closure& c, const Dialog& d, LAOBJ* parameter) {
  return c.call(dialog_op::list_contains, {parameter, c.cell(d.cells.disabled_parameters)}) != NIL;
}

}  // namespace

void tail_funcall(kit::Closure& c, int cell, std::initializer_list<LAOBJ*> operands) {
  LAOBJ* function = c.cell(cell);
  // The operands may be the caller's arguments: take them before staging.
  LAOBJ* staged[kit::call_staging_slots];
  LAOBJ** end = staged;
  for (LAOBJ* o : operands) *end++ = o;
  LAOBJ** base = &c.arg(1);
  vs_base = base;
  for (LAOBJ** s = staged; s < end; ++s) *base++ = *s;
  vs_top = base;
  funcall(function);
}

void set_enabled(const Dialog& d, LAOBJ** cells) {
  bool flag_given = vs_top - vs_base > 1;
  kit::Closure c = enter(d, cells, kit::Arity{1, 1, false});
  LAOBJ* p = c.arg(1);
  if (flag_given) {
    LAOBJ*& disabled = c.cell(d.cells.disabled_parameters);
    if (c.arg(2) != NIL)
      disabled = c.call(op::remove_from_list, {p, disabled});
    else
      disabled = c.call_primitive(Ladjoin, {p, disabled});
  }
  c.return_value(is_disabled(c, d, p) ? NIL : T);
}

void check_enabled(const Dialog& d, LAOBJ** cells) {
  kit::Closure c = enter(d, cells, kit::with_keys(1));
  LAOBJ* report = NIL;
  LAOBJ* supplied = NIL;
  c.parse_keywords({report_keyword}, &report, &supplied);
  if (supplied == NIL) report = T;
  LAOBJ* p = c.arg(1);
  if (!is_disabled(c, d, p)) return c.return_value(T);
  if (report != NIL) {
    LAOBJ* entry = c.call_primitive(Lgetf, {c.cell(d.cells.parameter_fields), p});
    c.call(op::report_message, {c.call(dialog_op::error_report_text, {entry})});
  }
  c.return_value(NIL);
}

void filter_input(const Dialog& d, LAOBJ** cells) {
  kit::Closure c = enter_fixed(d, cells, 1);
  LAOBJ* x = c.arg(1);
  LAOBJ* claimed = c.funcall(d.cells.forward_value, {x});
  c.cell(d.cells.forwarded_value) = claimed;
  c.return_value(claimed != NIL ? NIL : x);
}

void forward_value(const Dialog& d, LAOBJ** cells) {
  kit::Closure c = enter_fixed(d, cells, 1);
  c.tail_call(dialog_op::forward_callback_value, {c.arg(1), c.cell(d.cells.disabled_parameters)});
}

void apply_forwarded(const Dialog& d, LAOBJ** cells) {
  kit::Closure c = enter_fixed(d, cells, 0);
  c.tail_call(dialog_op::apply_setting_pair, {vv(forwarded_setting_key), c.cell(d.cells.forwarded_value),
                                              vv(forwarded_table_key), c.cell(d.cells.parameter_fields)});
}

void update_state(const Dialog& d, std::span<const FieldRow> rows, LAOBJ** cells) {
  kit::Closure c = enter(d, cells, kit::with_keys(1));
  // Keyword values and supplied flags: the validity, then the option state.
  LAOBJ* values[2] = {NIL, NIL};
  LAOBJ* supplied[2] = {NIL, NIL};
  c.parse_keywords({validity_keyword, mk::option_state_keyword}, values, supplied);
  LAOBJ* p = c.arg(1);
  if (supplied[1] != NIL) {
    // The parameter's value, read from a fresh list of every parameter
    // followed by its value.
    LAOBJ* pairs = NIL;
    for (auto r = rows.rbegin(); r != rows.rend(); ++r) pairs = cons(vv(r->parameter), cons(c.cell(r->cell), pairs));
    LAOBJ* value = c.call_primitive(Lgetf, {pairs, p});
    c.call(op::set_option_state, {value, vv(mk::option_state_keyword), values[1]});
  }
  if (supplied[0] != NIL)
    tail_funcall(c, d.cells.load_fields, {p, vv(mk::load_values_keyword), NIL, vv(validity_keyword), values[0]});
  else
    tail_funcall(c, d.cells.load_fields, {p, vv(mk::load_values_keyword), NIL});
}

// -------------------------------------- step machine pieces of the amount

void digest_enabled_request(kit::Machine& m, const Dialog& d, int parameter, int select_cell) {
  var(m, d.cells.open_request) = NIL;
  m.set_input(m.may_store(parameter) ? m.funcall(select_cell, {var(m, d.cells.step_result)})
                                     : m.k(mk::conversion_refused));
}

LAOBJ* amount_on(kit::Machine& m, const Dialog& d) {
  var(m, d.cells.amount_override_flag) = NIL;
  load(m, d, d.override_param);
  LAOBJ* kept = plist_get(m, var(m, d.cells.kept_values), d.amount_param);
  switch_on(m, d, d.amount_param, d.amount_option_field);
  var(m, d.cells.amount_value) = kept;
  load(m, d, d.amount_param);
  return NIL;
}

LAOBJ* amount_off(kit::Machine& m, const Dialog& d) {
  var(m, d.cells.amount_value) = NIL;
  switch_off(m, d, d.amount_param, d.amount_option_field);
  load(m, d, d.amount_param);
  return NIL;
}

LAOBJ* override_on(kit::Machine& m, const Dialog& d) {
  if (m.may_store(d.override_param)) var(m, d.cells.amount_override_flag) = T;
  load(m, d, d.override_param);
  amount_off(m, d);
  return m.funcall(d.cells.set_override, {});
}

LAOBJ* amount_refused(kit::Machine& m, const Dialog& d) {
  return m.call(op::parameter_entry_value, {var(m, d.cells.converted_entries), m.k(d.amount_param)});
}

LAOBJ* amount_accepted(kit::Machine& m, const Dialog& d) {
  LAOBJ*& amount = var(m, d.cells.amount_value);
  amount = m.funcall(d.cells.get_converted, {m.k(d.amount_param)});
  load(m, d, d.amount_param);
  m.funcall(d.cells.set_amount, {});
  switch_on(m, d, d.amount_param, d.amount_option_field);
  plist_store(m, d.cells.kept_values, amount, d.amount_param);
  return amount;
}

}  // namespace trevix2::item_dialog
