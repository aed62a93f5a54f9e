// The direct-entry commands' shared local functions and step machine pieces
// (direct_entry_family.h).
#include "trevix3/commands/direct_entry_family.h"

namespace trevix3::direct_entry {
namespace {

using family::NIL;
using family::T;
using family::var;
using family::vv;

LAOBJ* fill(kit::Closure& c, const Command& d, int parameter) { return family::fill(c, d.member, parameter); }

// An item list's object, kept under its parameter.
LAOBJ* item_object(kit::Closure& c, const ItemList& l) {
  return family::plist_get(c, var(c, l.objects), vv(l.parameter));
}

// The value check of the apply: the parameter of the first value the build
// cannot compute with, 0 when there is none.
int refused_parameter(kit::Closure& c, const Apply& a) {
  // The checks run in order: every `numbers` check, then every `nonzero` check, then the command's
  // own hook, and the first failure wins. For example, a `numbers` row {cell, parameter 10} whose
  // cell holds a non-number returns 10, and the nonzero rows are never looked at.
  for (const NumberCheck& n : a.numbers)
    if (!is_number(var(c, n.cell))) return n.parameter;
  for (const NumberCheck& n : a.nonzero)
    if (number_compare(var(c, n.cell), kit::fixnum(0)) == 0) return n.parameter;
  // A result of 0 means accepted, so a `refused` hook must return a nonzero parameter to stop the
  // build.
  return a.refused != nullptr ? a.refused(c) : 0;
}

}  // namespace

// This cast holds only while Member stays the first field of Command; moving it would make every
// act function read the wrong object.
const Command& command(const kit::Machine& m) {
  // The member stands first in its command, so the machine's context is both.
  return *static_cast<const Command*>(static_cast<const void*>(&family::member(m)));
}

int variable_of(const Command& c, int key) {
  for (const kit::family::Parameter& row : c.fields->rows)
    if (row.key == key) return row.variable;
  // A key with no row in the field writer throws here instead of returning a variable.
  throw LispError("a direct-entry command has no variable for this parameter");
}

bool is_number(LAOBJ* x) { return kit::host_number(x); }

LAOBJ* lookup_target(kit::Closure& c, const TargetLookup& l) {
  // Two host calls: the object is found by name, then the entry at `first` and `second` is read
  // from it.
  LAOBJ* found = c.call(op::find_named_object, {vv(mk::object_field_type), vv(named_object_class), vv(l.name)});
  return c.call(op::read_object_entry, {found, vv(l.first), vv(l.second)});
}

// ------------------------------------------------------------- local functions

void reset(const Command& d, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(d.member, cells, 0);
  const Reset& r = *d.reset;
  if (r.prepare != nullptr) r.prepare(c);
  // A window_flag of 0 means the command has no window flag, and the global is left unread.
  if (r.window_flag != 0) var(c, r.window_flag) = family::global(r.window_global);
  var(c, r.target) = lookup_target(c, r.lookup);
  for (std::size_t i = 0; i < r.cleared.size(); ++i) {
    var(c, r.cleared[i]) = NIL;
    // mark_value (NIL) is sent at most once, right after the first cell is cleared, and only when
    // `marks` is set. An empty `cleared` list never sends it.
    if (i == 0 && r.marks) c.call(trevix3::op::mark_value, {NIL});
  }
  if (r.settle != nullptr) r.settle(c);
  // Fields are written only after every cell above is set, so each field shows the reset values.
  for (const kit::family::Parameter& row : d.fields->rows) fill(c, d, row.key);
  c.return_value(NIL);
}

void keyword_entry(const Command& d, LAOBJ** cells) { family::write_fields(d.member, *d.fields, cells); }

void store_marked_selection(const Command& d, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(d.member, cells, 1);
  family::Unwrapped u = family::unwrap(c.arg(1));
  // There are three ways out: an early value from unwrap is returned as it is, a NIL pick gives
  // NIL, and a failed store_marked gives NIL. Only a successful store returns value_stored_result.
  if (u.early != nullptr) return c.return_value(u.early);
  if (u.picked == NIL) return c.return_value(NIL);
  if (!kit::store_marked(c, mark_roles, d.selection_value, u.first)) return c.return_value(NIL);
  c.return_value(vv(mk::value_stored_result));
}

void set_window_flag(const Command& d, LAOBJ** cells) {
  kit::Closure c = family::enter(d.member, cells, kit::optional(1));
  family::set_global(d.window_global, var(c, d.window_flag));
  // The flag's value is copied to the command's global first, so show_window, called as a tail
  // call, reads the updated flag, and its result is this function's result.
  c.tail_funcall(d.show_window, {});
}

void show_window(const Command& d, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(d.member, cells, 0);
  const int* w = d.window;
  c.tail_call(op::set_aux_window_visible, {var(c, d.window_flag), vv(w[0]), vv(w[1]), vv(w[2]), vv(w[3]), vv(w[4])});
}

void apply(const Command& d, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(d.member, cells, 0);
  const Apply& a = *d.apply_table;
  if (a.prepare != nullptr) a.prepare(c);
  // A value the build computes with that is missing or no number: the build
  // is refused before any of its calls, and the parameter reported.
  if (int parameter = refused_parameter(c, a); parameter != 0) {
    family::shared::report_parameter(c, d.member, parameter);
    return c.return_value(NIL);
  }
  // The staging array has call_staging_slots entries, so `a.arguments` must not name more cells
  // than that.
  LAOBJ* arguments[kit::call_staging_slots];
  LAOBJ** p = arguments;
  for (int cell : a.arguments) *p++ = var(c, cell);
  c.call_staged(a.build_script, arguments, p);
  int target = d.reset->target;
  // The target is looked up again after the build, into the same cell the reset uses. Its field is
  // then rewritten, and the apply's value is that target.
  var(c, target) = lookup_target(c, a.lookup);
  fill(c, d, target_object_param);
  c.return_value(var(c, target));
}

void entry_input(const Command& d, LAOBJ** cells) { family::shared::entry_property(d.member, cells); }

void action(const Command& d, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(d.member, cells, 0);
  const Action& a = *d.action_table;
  // A pending pick is finished before the bracket opens, so the operation record sees the stored
  // values.
  if (d.member.cells.pending_pick != 0) family::finish_pending(c, d.member);
  auto record = [&] {
    LAOBJ* record = kit::family::operation_record(c, family::family_roles, a.record, a.record_cells,
                                                  var(c, d.member.cells.parameter_table));
    return a.details != nullptr ? kit::appendl(record, a.details(c)) : record;
  };
  // Inside the bracket, the body runs the `before` choice (refresh or release), then
  // `before_build`, then the apply, whose value the bracket receives.
  family::run_bracketed(c, d.member, record, [&] {
    if (a.before == BeforeBuild::refresh) c.call(trevix3::op::refresh_parameter_objects, {});
    if (a.before == BeforeBuild::release_item_list) release_item_object(c, d);
    if (a.before_build != nullptr) a.before_build(c);
    return c.funcall(d.apply, {});
  });
}

void refresh(const Command& d, LAOBJ** cells) { family::refresh_objects(d.member, cells); }
void idle(const Command& d, LAOBJ** cells) { family::shared::idle(d.member, cells); }
void no_action(const Command& d, LAOBJ** cells) { family::returns_nil(d.member, cells); }

void release_item_object(kit::Closure& c, const Command& d) { release_item_object(c, d.item_list); }

void release_item_object(kit::Closure& c, const ItemList& l) {
  c.call(op::release_parameter_object, {item_object(c, l)});
  // After the release the entry is set to NIL, so item_object gives NIL until the next
  // update_item_object.
  family::plist_store(c, l.objects, NIL, l.parameter);
}

LAOBJ* update_item_object(kit::Closure& c, const ItemList& l) {
  LAOBJ* u = c.call(op::update_parameter_object, {var(c, l.value), item_object(c, l)});
  family::plist_store(c, l.objects, u, l.parameter);
  return u;
}

void store_item_list(const Command& d, LAOBJ** cells) { store_list(d, d.item_list, cells); }

void store_list(const Command& d, const ItemList& l, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(d.member, cells, 1);
  kit::Answer a = family::list_answer(c, c.arg(1));
  if (a.early != nullptr) return c.return_value(a.early);
  if (a.picked == NIL) return c.return_value(NIL);
  // The picked value is stored before the update closure runs, so the object is rebuilt from the
  // new value.
  var(c, l.value) = a.picked;
  c.funcall(l.update, {});
  c.return_value(vv(mk::value_stored_result));
}

void use_item_list(const Command& d, LAOBJ** cells) {
  kit::Closure c = family::enter(d.member, cells, kit::optional(1));
  // A non-NIL optional argument returns NIL and leaves the object untouched.
  if (c.arg(1) != NIL) return c.return_value(NIL);
  LAOBJ* u = update_item_object(c, d.item_list);
  // `gives_object` chooses between the updated object and the whole property-list cell.
  c.return_value(d.item_list.gives_object ? u : var(c, d.item_list.objects));
}

void release_item_list(const Command& d, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(d.member, cells, 0);
  release_item_object(c, d);
  c.return_value(NIL);
}

namespace {

// The first two values left between vs_base and vs_top (NIL for missing).
std::pair<LAOBJ*, LAOBJ*> two_values(LAOBJ** end) {
  // This reads up to two values the callee left, using NIL for any that are missing, then resets
  // vs_top to `end`, which drops them.
  std::pair<LAOBJ*, LAOBJ*> v{vs_base < vs_top ? vs_base[0] : NIL, vs_base + 1 < vs_top ? vs_base[1] : NIL};
  vs_top = end;
  return v;
}

void return_two(kit::Closure& c, LAOBJ* first, LAOBJ* second) {
  c.return_value(first);
  // The second value is placed at vs_top and vs_top is advanced, so the caller receives two
  // values.
  vs_top[0] = second;
  ++vs_top;
}

}  // namespace

bool is_least(LAOBJ* x, const LeastNumber& k) {
  // With `whole` set, only a fixnum passes. For example, with least 3, the value 3 is accepted,
  // while 2 and 3.5 are refused. Without `whole`, 3.5 passes.
  bool number = k.whole ? x->type == LType::Fixnum : is_number(x);
  return number && number_compare(x, kit::fixnum(k.least)) >= 0;
}

void check_least(const Command& d, const LeastNumber& k, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(d.member, cells, 1);
  if (is_least(c.arg(1), k)) return c.return_value(vv(mk::input_accepted_result));
  return_two(c, vv(mk::input_retry_result), vv(k.message));
}

void checked_conversion(const Command& d, const CheckedConversion& k, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(d.member, cells, 1);
  LAOBJ* x = c.arg(1);
  c.call_keeping_values(k.converter, {x});
  auto [status, message] = two_values(c.end());
  if (status == vv(mk::input_accepted_result)) {
    // The raw input is staged as the single argument, in the slots below the closure's end.
    // vs_base and vs_top are set by hand for ::funcall of the check closure.
    LAOBJ** at = c.end() - kit::call_staging_slots;
    at[0] = x;
    vs_base = at;
    vs_top = at + 1;
    ::funcall(var(c, k.check));
    auto [check, note] = two_values(c.end());
    // A retry from the check passes its note along; any other check result is returned alone.
    if (check == vv(mk::input_retry_result)) return return_two(c, check, note);
    return c.return_value(check);
  }
  // A converter retry keeps its message. Every other status, including a rejection, is returned by
  // itself.
  if (status == vv(mk::input_retry_result)) return return_two(c, status, message);
  c.return_value(status);
}

// ------------------------------------------------------ step machine pieces

namespace act {

LAOBJ* store_answer(kit::Machine& m, LAOBJ* input, int parameter) {
  const Command& d = command(m);
  // The variable is stored before its field is written, and the row's result is the field's value.
  var(m, variable_of(d, parameter)) = input;
  return fill(m, d, parameter);
}

LAOBJ* store_typed(kit::Machine& m, LAOBJ* input, int parameter) {
  const Command& d = command(m);
  var(m, variable_of(d, parameter)) = input;
  // accept_typed_input runs between the store and the field write.
  m.call(trevix3::op::accept_typed_input, {});
  return fill(m, d, parameter);
}

LAOBJ* fill_accept(kit::Machine& m, LAOBJ*, int parameter) {
  fill(m, command(m), parameter);
  // The row's result is accept_typed_input's value, not the field's value.
  return m.call(trevix3::op::accept_typed_input, {});
}

LAOBJ* kept_entry(kit::Machine& m, LAOBJ*, int parameter) {
  return m.call(trevix3::op::parameter_entry_value, {var(m, family::member(m).cells.raw_entries), vv(parameter)});
}

LAOBJ* take_entry(kit::Machine& m, LAOBJ*, int parameter) {
  const Command& d = command(m);
  // The entry_input closure is called with the parameter, and its result becomes the variable's
  // value.
  var(m, variable_of(d, parameter)) = m.funcall(d.entry_input, {vv(parameter)});
  return fill(m, d, parameter);
}

LAOBJ* select(kit::Machine& m, LAOBJ* input, int parameter) {
  const Command& d = command(m);
  return family::request_selection(m, input,
                                   {mk::selection_request_setting, true, d.selection_unit, true, {parameter}});
}

LAOBJ* request_item_list(kit::Machine& m, LAOBJ* input, int parameter) {
  return request_list(m, input, parameter, command(m).item_list);
}

LAOBJ* request_list(kit::Machine& m, LAOBJ* input, int parameter, const ItemList& l) {
  return family::request_offering(m, input, {op::request_input_with_default, l.value, {parameter}, l.request_unit});
}

LAOBJ* apply_now(kit::Machine& m, LAOBJ*, int) { return m.funcall(command(m).apply, {}); }

LAOBJ* restart_marked(kit::Machine& m, LAOBJ* input, int parameter) {
  family::act::restart(m, input, parameter);
  const Command& d = command(m);
  // When operation_begun is NIL, nothing is marked and the row gives NIL.
  if (var(m, d.member.cells.operation_begun) == NIL) return NIL;
  return m.call(trevix3::op::mark_value, {var(m, d.selection_value)});
}

LAOBJ* restart_item_list(kit::Machine& m, LAOBJ* input, int parameter) {
  family::act::restart(m, input, parameter);
  const Command& d = command(m);
  if (var(m, d.member.cells.operation_begun) == NIL) return NIL;
  // The update closure's value is the row's result.
  return m.funcall(d.item_list.update, {});
}

void convert(kit::Machine& m, int parameter) { m.convert_input(parameter, op::convert_step_input); }

void finish_item_list(kit::Machine& m, int) {
  // The object is released before the input is set to NIL.
  release_item_object(m, command(m));
  m.set_input(NIL);
}

}  // namespace act

}  // namespace trevix3::direct_entry
