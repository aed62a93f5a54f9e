// The table-sized commands' shared local functions, mode helper and step
// machine pieces (table_sized_family.h).
#include "trevix3/commands/table_sized_family.h"

#include "kit/frame.h"
#include "trevix3/commands/mode_helper.h"
#include "trevix3/commands/panel_roles.h"

namespace trevix3::table_sized {
namespace {

using family::NIL;
using family::T;
using family::var;
using family::vv;

constexpr int change_pending_flag = k::change_pending_flag;
// What raise_change_flag stores and returns, and the value a gated apply requires the flag to
// hold.
constexpr int change_raised = 1;
constexpr int row_list_key = 2587;  // the lookup's operands around the row selector
constexpr int column_key = 916;
constexpr int lookup_last = 2589;

// Writes one parameter's fields through the family's fill, using this command's member.
LAOBJ* fill(kit::Closure& c, const Command& d, int parameter) { return family::fill(c, d.base.member, parameter); }

// One set_form_field call made of keyword/value pairs: the option field, then `state` as its
// value.
void set_option_field(kit::Closure& c, int field, int state) {
  c.call(trevix3::op::set_form_field, {vv(mk::field_key_keyword), vv(field), vv(mk::field_value_keyword), vv(state)});
}

// An alternative put in use (its option field unmarked) or out of use.
void put_in_use(kit::Closure& c, const Command& d, const Alternative& a) {
  LAOBJ*& active = var(c, d.active_alternatives);
  // In use pairs with the option field unmarked; take_out_of_use below pairs removal from the list
  // with marked.
  active = c.call_primitive(Ladjoin, {vv(a.parameter), active});
  set_option_field(c, a.option_field, mk::field_state_unmarked);
}
void take_out_of_use(kit::Closure& c, const Command& d, const Alternative& a) {
  LAOBJ*& active = var(c, d.active_alternatives);
  active = c.call(trevix3::op::remove_from_list, {vv(a.parameter), active});
  set_option_field(c, a.option_field, mk::field_state_marked);
}

// The raised value is also returned, so closures can give it as their own value.
LAOBJ* raise_change_flag() {
  family::set_global(change_pending_flag, kit::fixnum(change_raised));
  return kit::fixnum(change_raised);
}

// The number test comes first, so number_compare only sees host numbers. Anything that is not a
// host number gives false.
bool numerically(LAOBJ* x, int n) { return kit::host_number(x) && number_compare(x, kit::fixnum(n)) == 0; }

LAOBJ* value_of(kit::Closure& c, const Value& v) {
  // A fixnum Value, like any kind the switch does not list, falls through to a small integer:
  // fixnum(3) gives 3.
  switch (v.kind) {
    case Value::cell:
      return var(c, v.value);
    case Value::global:
      return family::global(v.value);
    case Value::fixnum:
      break;
  }
  return kit::fixnum(v.value);
}

LAOBJ* item_object(kit::Closure& c, const Command& d) {
  // The object is found in the objects property list under the item list's parameter.
  return family::plist_get(c, var(c, d.base.item_list.objects), vv(d.base.item_list.parameter));
}

// The item list's object brought up to date with its value and kept; the
// updated object.
LAOBJ* update_item_object(kit::Closure& c, const Command& d) {
  const direct_entry::ItemList& l = d.base.item_list;
  // The current value and the kept object go to update_parameter_object. Its result replaces the
  // kept entry, so later reads see the updated object.
  LAOBJ* updated = c.call(direct_entry::op::update_parameter_object, {var(c, l.value), item_object(c, d)});
  family::plist_store(c, l.objects, updated, l.parameter);
  return updated;
}

const Step* step_of(const Protocol& p, int parameter) {
  // Returns the first step in step_order whose parameter matches. apply_choice dereferences the
  // result, so it relies on the parameter having a step.
  for (auto s : step_order)
    if ((p.*s).parameter == parameter) return &(p.*s);
  return nullptr;
}

int setter_of(const Member& f, int parameter) {
  // 0 when no setter names the parameter; act::take then keeps the store's own result.
  for (const family::Setter& s : f.setters)
    if (s.parameter == parameter) return s.setter;
  return 0;
}

// The parameter reported for the first value the build cannot compute with;
// 0 when there is none.
int refused_parameter(kit::Closure& c, const Apply& a) {
  // Checks run in their listed order, so when several values are not numbers, only the first
  // check's parameter is reported.
  for (const NumberCheck& n : a.numbers)
    if (!kit::host_number(value_of(c, n.value))) return n.parameter;
  return 0;
}

}  // namespace

const Command& command(const kit::Machine& m) {
  // The member stands first in its command, so the machine's context is all three.
  return *static_cast<const Command*>(static_cast<const void*>(&family::member(m)));
}

int variable_of(const Command& c, int key) { return direct_entry::variable_of(c.base, key); }

// ------------------------------------------------------------ local functions

void settle(const Command& d, kit::Closure& c) {
  int selection = variable_of(d, d.selection.parameter);
  // With an item list, both alternatives' kept values are emptied and the selection becomes the
  // way in use. Without one, only the selection variable is cleared.
  if (d.items.parameter != 0) {
    family::plist_store(c, d.kept_alternative_values, NIL, d.selection.parameter);
    var(c, selection) = NIL;
    put_in_use(c, d, d.selection);
    family::plist_store(c, d.kept_alternative_values, NIL, d.items.parameter);
    take_out_of_use(c, d, d.items);
  } else {
    var(c, selection) = NIL;
  }
  // A choice with a saving global starts from that global's value; a choice without one starts at
  // 0.
  for (const Choice& choice : d.choices)
    var(c, variable_of(d, choice.parameter)) =
        choice.saved_global != 0 ? family::global(choice.saved_global) : kit::fixnum(0);
  // The row and the closing parameter never carry over from one run to the next.
  var(c, variable_of(d, d.protocol->row.parameter)) = NIL;
  var(c, variable_of(d, mk::closing_param)) = NIL;
}

void store_selection(const Command& d, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(d.base.member, cells, 1);
  // An early value from unwrap is returned as it is. A NIL pick or a failed marked store ends with
  // NIL, and nothing is kept.
  family::Unwrapped u = family::unwrap(c.arg(1));
  if (u.early != nullptr) return c.return_value(u.early);
  if (u.picked == NIL) return c.return_value(NIL);
  int selected = variable_of(d, d.selection.parameter);
  if (!kit::store_marked(c, mark_roles, selected, u.first)) return c.return_value(NIL);
  // Only commands with an item list go on here. They run the selection's use closure
  // (use_selection: flag 203 set to 0, change raised), put the selection in use and keep its value
  // for a later switch.
  if (d.items.parameter != 0) {
    c.funcall(d.selection.use_cell, {});
    put_in_use(c, d, d.selection);
    family::plist_store(c, d.kept_alternative_values, var(c, selected), d.selection.parameter);
  }
  c.return_value(vv(mk::value_stored_result));
}

void store_items(const Command& d, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(d.base.member, cells, 1);
  kit::Answer a = family::list_answer(c, c.arg(1));
  if (a.early != nullptr) return c.return_value(a.early);
  if (a.picked == NIL) return c.return_value(NIL);
  LAOBJ* items = a.picked;
  // The picked items replace the item list's value before use_items runs. They are then kept under
  // the items parameter for a later switch back.
  var(c, d.base.item_list.value) = items;
  c.funcall(d.items.use_cell, {});
  put_in_use(c, d, d.items);
  family::plist_store(c, d.kept_alternative_values, items, d.items.parameter);
  c.return_value(vv(mk::value_stored_result));
}

void use_selection(const Command& d, LAOBJ** cells) {
  kit::Closure c = family::enter(d.base.member, cells, kit::optional(1));
  // A value of 0 here makes the build scripts' create_reference_element take its reference branch.
  family::set_global(build_variant_flag, kit::fixnum(0));
  c.return_value(raise_change_flag());
}

void use_items(const Command& d, LAOBJ** cells) {
  kit::Closure c = family::enter(d.base.member, cells, kit::optional(1));
  // The item object is brought up to date only when the optional argument is NIL; any other
  // argument skips this.
  if (c.arg(1) == NIL) update_item_object(c, d);
  family::set_global(build_variant_flag, kit::fixnum(1));
  c.return_value(raise_change_flag());
}

void mark_changed(const Command& d, LAOBJ** cells) {
  kit::Closure c = family::enter(d.base.member, cells, kit::optional(1));
  c.return_value(raise_change_flag());
}

template <int I>
void choice_changed(const Command& d, LAOBJ** cells) {
  kit::Closure c = family::enter(d.base.member, cells, kit::optional(1));
  const Choice& choice = d.choices[I];
  raise_change_flag();
  LAOBJ* value = var(c, variable_of(d, choice.parameter));
  // Where the choice names a dependent parameter, that parameter's value is cleared and its fields
  // rewritten after every change.
  auto clear = [&] {
    if (choice.cleared == 0) return;
    var(c, variable_of(d, choice.cleared)) = NIL;
    fill(c, d, choice.cleared);
  };
  // Traced: a value of 1 saves 1, a value of 2 saves 0, and NIL leaves the saved global as it was.
  // In every case the dependent parameter is cleared and the closure gives NIL.
  if (choice.saves_one_or_zero) {
    // A choice that holds no number is neither: the kept choice stays.
    if (kit::host_number(value)) family::set_global(choice.saved_global, kit::fixnum(numerically(value, 1) ? 1 : 0));
    clear();
    return c.return_value(NIL);
  }
  // Otherwise the value itself is saved, and the closure gives back the global it just wrote.
  clear();
  family::set_global(choice.saved_global, value);
  c.return_value(family::global(choice.saved_global));
}
// Explicit instantiations of the header's template; closures_of uses both indexes.
template void choice_changed<0>(const Command&, LAOBJ**);
template void choice_changed<1>(const Command&, LAOBJ**);

void apply(const Command& d, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(d.base.member, cells, 0);
  const Apply& a = *d.apply;
  // A change flag that holds no number is no pending change.
  if (a.gated && !numerically(family::global(change_pending_flag), change_raised)) return c.return_value(NIL);
  int choice = variable_of(d, d.choices[0].parameter);
  for (const TableRead& read : a.reads) {
    // The row operand is the two-element list (row_key, the row cell's value).
    LAOBJ* row = list(2, vv(a.row_key), var(c, a.row_cell));
    LAOBJ* value =
        c.call(trevix3::op::lookup_table_value, {family::global(a.table_global), vv(row_list_key), row, vv(column_key),
                                                 vv(read.column), vv(k::choice_keyword), vv(lookup_last)});
    // Each read's global is set before its halving check, so an apply refused later still leaves
    // this read's value, and earlier ones, in their globals.
    family::set_global(read.global, value);
    if (!read.halved) continue;
    // The halving compares the choice with 1: a choice that holds no number
    // refuses the build.
    if (!kit::host_number(var(c, choice))) {
      family::shared::report_parameter(c, d.base.member, d.choices[0].parameter);
      return c.return_value(NIL);
    }
    // A first choice of 1 halves the read, so 12 becomes 6; any other number leaves 12.
    if (numerically(var(c, choice), 1))
      family::set_global(read.global, c.call_primitive(Ldivide, {family::global(read.global), kit::fixnum(2)}));
  }
  // A value the build computes with that is missing or no number: the build
  // is refused before any of its calls, the parameter reported, and a
  // pending change stays pending.
  if (int parameter = refused_parameter(c, a); parameter != 0) {
    family::shared::report_parameter(c, d.base.member, parameter);
    return c.return_value(NIL);
  }
  // a.arguments must fit the kit's staging slots. p ends one past the last value staged.
  LAOBJ* arguments[kit::call_staging_slots];
  LAOBJ** p = arguments;
  for (const Value& v : a.arguments) *p++ = value_of(c, v);
  // The build's value is dropped; only the flag and the fresh target lookup follow it.
  c.call_staged(a.build_script, arguments, p);
  // An ungated apply never touches the change flag.
  if (a.gated) family::set_global(change_pending_flag, kit::fixnum(0));
  int target = d.base.reset->target;
  // The target cell is refilled by a fresh lookup and its fields are written. That cell's value is
  // what the apply gives.
  var(c, target) = direct_entry::lookup_target(c, a.lookup);
  fill(c, d, direct_entry::target_object_param);
  c.return_value(var(c, target));
}

void action(const Command& d, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(d.base.member, cells, 0);
  const Member& f = d.base.member;
  const Action& a = *d.action;
  // Any request still open is stored before the record is made, so the record sees its value.
  family::finish_pending(c, f);
  auto record = [&] {
    LAOBJ* table = var(c, f.cells.parameter_table);
    LAOBJ* record = kit::family::operation_record(c, family::family_roles, a.record, a.record_cells, table);
    // Without an item list the plain record is used. With both alternatives, the current values of
    // the selection and the items are appended as details.
    if (d.items.parameter == 0) return record;
    LAOBJ* pairs = list(2, list(2, vv(d.selection.parameter), var(c, variable_of(d, d.selection.parameter))),
                        list(2, vv(d.items.parameter), var(c, d.base.item_list.value)));
    LAOBJ* details = c.call(trevix3::op::make_operation_details, {list(1, pairs), table});
    return kit::appendl(record, details);
  };
  family::run_bracketed(c, f, record, [&] {
    // Inside the bracket: the item object is released, the parameter objects are refreshed, and
    // then the apply closure runs; its value closes the bracket.
    if (d.items.parameter != 0) direct_entry::release_item_object(c, d.base);
    c.call(trevix3::op::refresh_parameter_objects, {});
    return c.funcall(d.base.apply, {});
  });
}

void release_items(const Command& d, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(d.base.member, cells, 0);
  direct_entry::release_item_object(c, d.base);
  // A tail call, so refresh_parameter_objects' value becomes this closure's value.
  c.tail_call(trevix3::op::refresh_parameter_objects, {});
}

// ---------------------------------------------------------------- mode helper

void run_mode_helper(const ModeHelper& h) { kit::run_mode_helper(mode_roles, h); }

// ------------------------------------------------------- step machine pieces

namespace act {

LAOBJ* take(kit::Machine& m, LAOBJ* input, int parameter) {
  const Command& d = command(m);
  // The typed-position parameter goes through store_typed; every other parameter goes through
  // store_answer.
  LAOBJ* r = parameter == d.protocol->typed.parameter ? direct_entry::act::store_typed(m, input, parameter)
                                                      : direct_entry::act::store_answer(m, input, parameter);
  int setter = setter_of(d.base.member, parameter);
  // When the parameter has a setter, the setter's value replaces the store's result.
  return setter != 0 ? m.funcall(setter, {}) : r;
}

LAOBJ* switch_to(kit::Machine& m, LAOBJ*, int parameter) {
  const Command& d = command(m);
  LAOBJ*& selection = var(m, variable_of(d, d.selection.parameter));
  // option_states clears both option states on the selection value before that value is replaced,
  // and option_state_on then sets the first state on the new value. So in both branches the old
  // value is cleared first.
  auto option_states = [&] {
    m.call(trevix3::op::set_option_state, {selection, vv(option_state_key), NIL, vv(option_state_second_key), NIL});
  };
  auto option_state_on = [&] { m.call(trevix3::op::set_option_state, {selection, vv(option_state_key), T}); };
  if (parameter == d.selection.parameter) {
    // Choosing the selection: the items are emptied and put out of use, then the selection's kept
    // value comes back.
    var(m, d.base.item_list.value) = NIL;
    take_out_of_use(m, d, d.items);
    fill(m, d, d.items.parameter);
    LAOBJ* kept = family::plist_get(m, var(m, d.kept_alternative_values), vv(d.selection.parameter));
    put_in_use(m, d, d.selection);
    option_states();
    selection = kept;
    option_state_on();
    fill(m, d, d.selection.parameter);
  } else {
    // Choosing the items: the selection becomes NIL and goes out of use, then the items' kept
    // value comes back.
    option_states();
    selection = NIL;
    option_state_on();
    take_out_of_use(m, d, d.selection);
    fill(m, d, d.selection.parameter);
    LAOBJ* kept = family::plist_get(m, var(m, d.kept_alternative_values), vv(d.items.parameter));
    put_in_use(m, d, d.items);
    var(m, d.base.item_list.value) = kept;
    fill(m, d, d.items.parameter);
  }
  return NIL;
}

LAOBJ* apply_choice(kit::Machine& m, LAOBJ* input, int parameter) {
  // The step's values list goes with the input; the step is found by its parameter.
  m.call(trevix3::op::apply_choice_input, {input, vv(step_of(*command(m).protocol, parameter)->values)});
  return NIL;
}

LAOBJ* restart(kit::Machine& m, LAOBJ* input, int parameter) {
  family::act::restart(m, input, parameter);
  const Command& d = command(m);
  // A completed action whose operation was never begun ends here with NIL.
  if (var(m, d.base.member.cells.operation_begun) == NIL) return NIL;
  LAOBJ* updated = d.items.parameter != 0 ? update_item_object(m, d) : NIL;
  // Without a selection, the updated item object (or NIL) is the result; otherwise the value of
  // the re-marked selection is.
  if (d.selection.parameter == 0) return updated;
  return m.call(trevix3::op::mark_value, {var(m, variable_of(d, d.selection.parameter))});
}

void finish(kit::Machine& m, int) {
  const Command& d = command(m);
  // The item object is released before the input is set, whether or not a refresh follows.
  if (d.items.parameter != 0) direct_entry::release_item_object(m, d.base);
  m.set_input(d.protocol->finishing_refreshes ? m.call(trevix3::op::refresh_parameter_objects, {}) : NIL);
}

}  // namespace act

}  // namespace trevix3::table_sized
