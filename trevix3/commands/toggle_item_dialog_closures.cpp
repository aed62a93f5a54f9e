// toggle_item_dialog_command's local functions: the reset, the three
// stores, the setters that mark a change, the switching pairs, the build
// trigger and the action.  The loader and set_option, availability and the
// input the host takes over, the entry value, the idle function and the
// callback are the family's.
#include "trevix3/commands/direct_entry_family.h"
#include "trevix3/commands/toggle_item_dialog.h"

namespace trevix3::toggle_item_dialog::local {
namespace {

using namespace family;

// The auxiliary window of trevix2: the window, its three further operands
// and its options item.
constexpr int aux_window[] = {4372, 4374, 4376, 4377, 4379};
// The operation the action records.
constexpr int operation_name = 4371;
// The change flag's two states and the build variant flag's two values.
constexpr int change_raised = 1;
constexpr int change_cleared = 0;
constexpr int variant_element = 0;
constexpr int variant_items = 1;
// The build gets half the amount less the deduction; its ninth argument is
// fixed.
constexpr int amount_divisor = 2;
constexpr int build_ninth_argument = 0;

LAOBJ* raise_change_flag() {
  set_global(k::change_pending_flag, kit::fixnum(change_raised));
  return kit::fixnum(change_raised);
}

// The option field of an alternative: unmarked while it is in use, marked
// while it is switched off.
void show_option(kit::Closure& c, int field, int state) {
  c.call(op::set_form_field, {vv(mk::field_key_keyword), vv(field), vv(mk::field_value_keyword), vv(state)});
}
void switch_on(kit::Closure& c, const Parameter& p) {
  var(c, unmarked_keys) = c.call_primitive(Ladjoin, {vv(p.key), var(c, unmarked_keys)});
  show_option(c, p.state_field, mk::field_state_unmarked);
}
void switch_off(kit::Closure& c, const Parameter& p) {
  var(c, unmarked_keys) = c.call(op::remove_from_list, {vv(p.key), var(c, unmarked_keys)});
  show_option(c, p.state_field, mk::field_state_marked);
}
LAOBJ* kept(kit::Closure& c, const Parameter& p) { return plist_get(c, var(c, kept_values), vv(p.key)); }

// The element's option state given up (set_option_state with NIL for both
// settings), the element set to `value`, its option state taken.
void reset_element_option(kit::Closure& c, LAOBJ* value) {
  c.call(op::set_option_state,
         {var(c, element_value), vv(option_state_keyword), NIL, vv(option_state_second_keyword), NIL});
  var(c, element_value) = value;
  c.call(op::set_option_state, {value, vv(option_state_keyword), T});
}

// The item list's host object, as parameter_objects keeps it.
LAOBJ* item_object(kit::Closure& c) { return plist_get(c, var(c, parameter_objects), vv(items.key)); }

// The first element of a pick's answer: an answer the host wrapped with a
// message gives the message at once (`early`); an answer that is empty (or no
// list) is none (`found` false).
struct Picked {
  LAOBJ* early;  // a value to return at once, or null
  bool found;
  LAOBJ* first;
};
Picked picked_first(LAOBJ* x) {
  Unwrapped u = unwrap(x);
  if (u.early != nullptr) return {u.early, false, NIL};
  return {nullptr, u.picked != NIL, u.first};
}

}  // namespace

// toggle_item_dialog_reset: the window flag as last chosen, the object from
// the host's selection, the item cleared and nothing marked, the element in
// use and the item list and the depth switched off (neither value changed,
// none of the three kept), the choice as last taken, the amounts cleared,
// the derived depth set, the form closing 0; every field written, the form
// closing's availability from its record.
void reset(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  var(c, window_value) = global(window_state);
  var(c, object_value) = queried_object(c);
  var(c, item_value) = NIL;
  c.call(op::mark_value, {NIL});
  plist_store(c, kept_values, NIL, element.key);
  var(c, element_value) = NIL;
  switch_on(c, element);
  plist_store(c, kept_values, NIL, items.key);
  switch_off(c, items);
  var(c, choice_value) = global(k::remembered_choice_value);
  var(c, amount_value) = NIL;
  var(c, deduction_value) = NIL;
  plist_store(c, kept_values, NIL, depth.key);
  switch_off(c, depth);
  var(c, derived_depth_flag) = T;
  var(c, form_closing_value) = kit::fixnum(0);
  var(c, closing_value) = NIL;
  for (const Parameter* p : {&window, &object, &item, &element, &items, &choice, &amount, &deduct, &depth, &derived})
    fill(c, f, p->key);
  c.funcall(fill_fields_cell, {vv(form_closing.key), vv(record_source_keyword), NIL});
  fill(c, f, closing.key);
  c.return_value(NIL);
}

// toggle_item_dialog_store_object (picked value): the first picked element
// becomes the object; the host's "no object" raises no change.
void store_object(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 1);
  Picked p = picked_first(c.arg(1));
  if (p.early != nullptr) return c.return_value(p.early);
  if (!p.found) return c.return_value(NIL);
  var(c, object_value) = p.first;
  if (p.first == NIL) return c.return_value(NIL);
  if (p.first == vv(mk::picked_alternative)) return c.return_value(vv(mk::value_stored_alt_result));
  c.funcall(object_changed_cell, {});
  c.return_value(vv(mk::value_stored_result));
}

// toggle_item_dialog_store_element (picked value): the first picked element
// becomes the marked element, in use and kept.  The old element is unmarked
// unless the host says the new one is marked for it; an element the host
// refuses to mark is not stored.
void store_element(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 1);
  Picked p = picked_first(c.arg(1));
  if (p.early != nullptr) return c.return_value(p.early);
  if (!p.found) return c.return_value(NIL);
  if (!kit::store_marked(c, mark_roles, element_value, p.first)) return c.return_value(NIL);
  c.funcall(element_changed_cell, {});
  switch_on(c, element);
  plist_store(c, kept_values, var(c, element_value), element.key);
  c.return_value(vv(mk::value_stored_result));
}

// toggle_item_dialog_store_items (picked list): a list the host finds empty
// stores nothing; a message in its third element is the result; otherwise
// the first element when it is a list, else the first, second and fourth
// elements, become the item list, in use and kept.  An answer that is no
// list counts as none.
void store_items(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 1);
  kit::Answer a = list_answer(c, c.arg(1));
  if (a.early != nullptr) return c.return_value(a.early);
  if (a.picked == NIL) return c.return_value(NIL);
  var(c, item_list_value) = a.picked;
  c.funcall(items_changed_cell, {});
  switch_on(c, items);
  plist_store(c, kept_values, var(c, item_list_value), items.key);
  c.return_value(vv(mk::value_stored_result));
}

// The setters, (&optional ignored) each unless said otherwise.
void window_changed(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  set_global(window_state, var(c, window_value));
  c.tail_funcall(show_window_cell, {});
}

void changed(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  c.return_value(raise_change_flag());
}

void element_changed(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  raise_change_flag();
  set_global(k::build_variant_flag, kit::fixnum(variant_element));
  c.return_value(kit::fixnum(variant_element));
}

// (&optional flag): without a flag (or with NIL) the item list's object is
// updated with the list first.
void items_changed(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  if (c.arg(1) == NIL)
    plist_store(c, parameter_objects,
                c.call(direct_entry::op::update_parameter_object, {var(c, item_list_value), item_object(c)}),
                items.key);
  set_global(k::build_variant_flag, kit::fixnum(variant_items));
  c.return_value(raise_change_flag());
}

void choice_changed(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  raise_change_flag();
  set_global(k::remembered_choice_value, var(c, choice_value));
  c.return_value(global(k::remembered_choice_value));
}

// The depth and the derived depth changed: the form closing's availability
// read again from its record, T for the depth and NIL for the derived depth.
void depth_changed(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  raise_change_flag();
  c.tail_funcall(set_option_cell, {vv(form_closing.key), vv(record_source_keyword), T});
}

void derived_depth_changed(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  raise_change_flag();
  c.tail_funcall(set_option_cell, {vv(form_closing.key), vv(record_source_keyword), NIL});
}

// toggle_item_dialog_build_trigger: nothing without a change since the last
// build.  The build gets half of the amount less the deduction; the amount
// stays as entered, so each rebuild deducts once.  Without two numbers to
// subtract the build is refused before any of its calls: the missing one
// reported, the change kept pending, NIL.  After the build the change is
// cleared; 0.
void build_trigger(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  if (number_compare(global(k::change_pending_flag), kit::fixnum(change_raised)) != 0) return c.return_value(NIL);
  for (const Parameter* p : {&amount, &deduct}) {
    if (kit::host_number(var(c, p->variable))) continue;
    shared::report_parameter(c, f, p->key);
    return c.return_value(NIL);
  }
  LAOBJ* net = number_minus(var(c, amount_value), var(c, deduction_value));
  fill(c, f, amount.key);
  set_global(k::computed_build_amount, c.call_primitive(Ldivide, {net, kit::fixnum(amount_divisor)}));
  c.call(k::item_dialog_build,
         {global(k::computed_build_amount), var(c, form_closing_value), var(c, derived_depth_flag), var(c, depth_value),
          var(c, object_value), var(c, element_value), var(c, item_list_value), var(c, item_value),
          kit::fixnum(build_ninth_argument), global(k::build_variant_flag)});
  set_global(k::change_pending_flag, kit::fixnum(change_cleared));
  c.return_value(kit::fixnum(change_cleared));
}

// toggle_item_dialog_show_window: set_aux_window_visible of trevix2 with the
// window flag and the auxiliary window.
void show_window(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  c.tail_call(k::set_aux_window_visible, {var(c, window_value), vv(aux_window[0]), vv(aux_window[1]), vv(aux_window[2]),
                                          vv(aux_window[3]), vv(aux_window[4])});
}

// toggle_item_dialog_action: a selection still pending stored and shown, the
// operation recorded with its details and begun (action_done_result when the
// host refuses it), the item list's object released, the object recorded,
// the build trigger inside the bracket, end_operation with its value.  An
// operation the host began is ended also when an error leaves the build.
void action(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  finish_pending(c, f);
  auto record = [&] {
    constexpr int recorded[] = {object_value, item_value,      choice_value,
                                amount_value, deduction_value, form_closing_value};
    LAOBJ* rec = kit::family::operation_record(c, family_roles, operation_name, recorded, var(c, parameter_table));
    LAOBJ* depths =
        list(2, list(2, vv(derived.key), var(c, derived_depth_flag)), list(2, vv(depth.key), var(c, depth_value)));
    LAOBJ* pair =
        list(2, list(2, vv(element.key), var(c, element_value)), list(2, vv(items.key), var(c, item_list_value)));
    LAOBJ* details = c.call(op::make_operation_details, {list(2, depths, pair), var(c, parameter_table)});
    return kit::appendl(rec, details);
  };
  run_bracketed(c, f, record, [&] {
    release_item_object(c);
    c.call(op::refresh_parameter_objects, {});
    c.call(op::record_operation_option,
           {vv(k::short_entry_last_key), var(c, object_value), global(mk::action_context_value)});
    return c.funcall(run_build_cell, {});
  });
}

// toggle_item_dialog_release_items: the item list's object released, then
// refresh_parameter_objects as a tail call.
void release_items(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  release_item_object(c);
  c.tail_call(op::refresh_parameter_objects, {});
}

// ------------------------------------------------------------- the pairs

void switch_to_element(kit::Closure& c) {
  var(c, item_list_value) = NIL;
  switch_off(c, items);
  fill(c, command, items.key);
  LAOBJ* x = kept(c, element);
  switch_on(c, element);
  reset_element_option(c, x);
  fill(c, command, element.key);
}

void switch_to_items(kit::Closure& c) {
  reset_element_option(c, NIL);
  switch_off(c, element);
  fill(c, command, element.key);
  LAOBJ* x = kept(c, items);
  switch_on(c, items);
  var(c, item_list_value) = x;
  fill(c, command, items.key);
}

void depth_on(kit::Closure& c) {
  var(c, derived_depth_flag) = NIL;
  fill(c, command, derived.key);
  LAOBJ* x = kept(c, depth);
  switch_on(c, depth);
  var(c, depth_value) = x;
  fill(c, command, depth.key);
}

void depth_off(kit::Closure& c) {
  var(c, depth_value) = NIL;
  switch_off(c, depth);
  fill(c, command, depth.key);
}

LAOBJ* take_depth(kit::Closure& c) {
  var(c, depth_value) = c.funcall(entry_property_cell, {vv(depth.key)});
  fill(c, command, depth.key);
  c.funcall(depth_changed_cell, {});
  switch_on(c, depth);
  plist_store(c, kept_values, var(c, depth_value), depth.key);
  return var(c, depth_value);
}

LAOBJ* take_derived_depth(kit::Closure& c) {
  if (c.funcall(may_change_cell, {vv(derived.key)}) != NIL) var(c, derived_depth_flag) = T;
  fill(c, command, derived.key);
  depth_off(c);
  return c.funcall(derived_depth_changed_cell, {});
}

void release_item_object(kit::Closure& c) {
  c.call(direct_entry::op::release_parameter_object, {item_object(c)});
  plist_store(c, parameter_objects, NIL, items.key);
}

LAOBJ* renew_after_action(kit::Closure& c) {
  LAOBJ* renewed = c.call(direct_entry::op::update_parameter_object, {var(c, item_list_value), item_object(c)});
  plist_store(c, parameter_objects, renewed, items.key);
  return c.call(op::mark_value, {var(c, element_value)});
}

}  // namespace trevix3::toggle_item_dialog::local
