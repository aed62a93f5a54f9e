// three_way_build_command's local functions of its own: the start, the
// selection stores, the setters that mark a change, the three ways, the build
// trigger and the action.  The field writer and its reload, the locked
// parameters and the input the host takes over, the raw entry, the
// alternative finisher, the idle function and the callback are the family's.
#include "trevix3/commands/three_way_build.h"

namespace trevix3::three_way_build::local {
namespace {

using namespace family;

// The keyword of the record source (show_field, refresh_field).
constexpr int record_source_keyword = 205;
// The auxiliary window of trevix2: the window, its three further operands
// and its item.
constexpr int aux_window[] = {212, 213, 214, 215, 216};
// The variants of the build: the value way, the selection way, the flag way,
// and the flag way's own once the trigger runs while the flag is set.
constexpr int value_way_variant = 207;
constexpr int selection_way_variant = 208;
constexpr int flag_way_variant = 209;
constexpr int flag_set_variant = 210;
// The operation the action records.
constexpr int operation_name = 217;
// The change flag's two states and the build variant flag's two values.
constexpr int change_raised = 1;
constexpr int change_cleared = 0;
constexpr int variant_operand = 0;
constexpr int variant_source = 1;
// The amount is halved for the build.
constexpr int amount_divisor = 2;

void set_state_field(kit::Closure& c, int field, int state) {
  c.call(op::set_form_field, {vv(mk::field_key_keyword), vv(field), vv(mk::field_value_keyword), vv(state)});
}

LAOBJ* raise_change_flag() {
  set_global(k::change_pending_flag, kit::fixnum(change_raised));
  return kit::fixnum(change_raised);
}

// A way given up: its parameter leaves the chosen ways, its state field shows
// it marked.  Taken: its parameter joins them, the field shows it unmarked.
void give_up(kit::Closure& c, const Parameter& w) {
  var(c, unmarked_keys) = c.call(op::remove_from_list, {vv(w.key), var(c, unmarked_keys)});
  set_state_field(c, w.state_field, mk::field_state_marked);
}
void take_up(kit::Closure& c, const Parameter& w) {
  var(c, unmarked_keys) = c.call_primitive(Ladjoin, {vv(w.key), var(c, unmarked_keys)});
  set_state_field(c, w.state_field, mk::field_state_unmarked);
}

// The selection way's option state: its value released (set_option_state
// with NIL and the operand), then `value` set.
void reset_selection_option(kit::Closure& c, LAOBJ* value) {
  c.call(op::set_option_state, {var(c, selection_way_value), vv(option_state_keyword), NIL,
                                vv(option_state_second_keyword), cons(var(c, operand_value), NIL)});
  var(c, selection_way_value) = value;
  c.call(op::set_option_state, {value, vv(option_state_keyword), T});
}

void clear_value_way(kit::Closure& c) {
  var(c, value_way_value) = NIL;
  give_up(c, value_way);
  fill(c, command, value_way.key);
}

void clear_selection_way(kit::Closure& c) {
  reset_selection_option(c, NIL);
  give_up(c, selection_way);
  fill(c, command, selection_way.key);
}

// The first picked item of a selection result (NIL for none: `found` false).
struct Picked {
  LAOBJ* early;  // a value to return at once, or null
  bool found;
  LAOBJ* item;
};
Picked picked_item(LAOBJ* x) {
  Unwrapped u = unwrap(x);
  if (u.early != nullptr) return {u.early, false, NIL};
  if (u.picked == NIL) return {nullptr, false, NIL};
  return {nullptr, true, u.first};
}

// A marked store whose unmarking keeps the other marked cell's value marked;
// whether the host marked the item (a refused item is not stored).
bool store_marked(kit::Closure& c, int variable, int other, LAOBJ* item) {
  return kit::store_marked(c, mark_roles, variable, item, cons(var(c, other), NIL));
}

}  // namespace

// three_way_build_initial: the window flag remembered, the object from the
// host's selection, the values cleared (the ways' values kept, their kept
// values cleared and both ways given up), the flag way chosen, every field
// written.
void initial(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  var(c, window_value) = global(last_window);
  var(c, object_value) = queried_object(c);
  var(c, position_value) = NIL;
  c.call(op::mark_value, {NIL});
  var(c, operand_value) = NIL;
  var(c, source_value) = NIL;
  var(c, amount_value) = NIL;
  plist_store(c, kept_values, NIL, value_way.key);
  give_up(c, value_way);
  c.call(op::mark_value, {NIL});
  plist_store(c, kept_values, NIL, selection_way.key);
  give_up(c, selection_way);
  var(c, flag_way_value) = T;
  var(c, closing_value) = NIL;
  for (const Parameter& p : parameters) fill(c, f, p.key);
  c.return_value(NIL);
}

// three_way_build_store_object (result): the first picked item becomes the
// object; the alternative item raises no change.
void store_object(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 1);
  Picked p = picked_item(c.arg(1));
  if (p.early != nullptr) return c.return_value(p.early);
  if (!p.found) return c.return_value(NIL);
  var(c, object_value) = p.item;
  if (p.item == vv(mk::picked_alternative)) return c.return_value(vv(mk::value_stored_alt_result));
  c.funcall(object_changed_cell, {});
  c.return_value(vv(mk::value_stored_result));
}

// three_way_build_store_operand (result): the first picked item becomes the
// marked operand.
void store_operand(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 1);
  Picked p = picked_item(c.arg(1));
  if (p.early != nullptr) return c.return_value(p.early);
  if (!p.found || !store_marked(c, operand_value, selection_way_value, p.item)) return c.return_value(NIL);
  c.funcall(operand_changed_cell, {});
  c.return_value(vv(mk::value_stored_result));
}

// three_way_build_store_selection_way (result): the first picked item
// becomes the marked value of the selection way, which is chosen and kept.
void store_selection_way(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 1);
  Picked p = picked_item(c.arg(1));
  if (p.early != nullptr) return c.return_value(p.early);
  if (!p.found || !store_marked(c, selection_way_value, operand_value, p.item)) return c.return_value(NIL);
  c.funcall(choose_selection_way_cell, {});
  take_up(c, selection_way);
  plist_store(c, kept_values, var(c, selection_way_value), selection_way.key);
  c.return_value(vv(mk::value_stored_result));
}

// The setters, (&optional ignored) each.
void window_changed(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  set_global(last_window, var(c, window_value));
  c.tail_funcall(show_window_cell, {});
}

void touched(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  c.return_value(raise_change_flag());
}

void operand_changed(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  raise_change_flag();
  set_global(k::build_variant_flag, kit::fixnum(variant_operand));
  c.return_value(kit::fixnum(variant_operand));
}

void source_changed(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  set_global(k::build_variant_flag, kit::fixnum(variant_source));
  c.return_value(raise_change_flag());
}

// The way choosers: the change raised, the fields of the closing parameter
// committed with the record source T (value way) or NIL (flag way), the
// variant set, which is the value.
void choose_value_way(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  raise_change_flag();
  c.funcall(refresh_field_cell, {vv(mk::form_closing_param), vv(record_source_keyword), T});
  set_global(build_variant, vv(value_way_variant));
  c.return_value(vv(value_way_variant));
}

void choose_selection_way(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  raise_change_flag();
  set_global(build_variant, vv(selection_way_variant));
  c.return_value(vv(selection_way_variant));
}

void choose_flag_way(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  raise_change_flag();
  c.funcall(refresh_field_cell, {vv(mk::form_closing_param), vv(record_source_keyword), NIL});
  set_global(build_variant, vv(flag_way_variant));
  c.return_value(vv(flag_way_variant));
}

// three_way_build_apply, the build trigger: the flag way's variant while the
// flag is set; nothing more without a change since the last build.  The
// build gets half the amount: without an amount to halve (none entered, or
// no number) it is refused before any of its calls, the amount reported and
// the change kept pending.  After the build the change is cleared; 0.
void apply(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  if (c.call_primitive(Lstring_eq, {var(c, flag_way_value), T}) != NIL) set_global(build_variant, vv(flag_set_variant));
  if (number_compare(global(k::change_pending_flag), kit::fixnum(change_raised)) != 0) return c.return_value(NIL);
  if (!kit::host_number(var(c, amount_value))) {
    shared::report_parameter(c, f, size.key);
    return c.return_value(NIL);
  }
  set_global(k::computed_build_amount, c.call_primitive(Ldivide, {var(c, amount_value), kit::fixnum(amount_divisor)}));
  c.call(build_script_symbol, {global(k::computed_build_amount), var(c, flag_way_value), var(c, value_way_value),
                               var(c, object_value), var(c, operand_value), var(c, selection_way_value),
                               var(c, position_value), var(c, source_value), global(build_variant)});
  set_global(k::change_pending_flag, kit::fixnum(change_cleared));
  c.return_value(kit::fixnum(change_cleared));
}

// three_way_build_show_window: set_aux_window_visible of trevix2 with the
// window flag and the auxiliary window.
void show_window(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  c.tail_call(k::set_aux_window_visible, {var(c, window_value), vv(aux_window[0]), vv(aux_window[1]), vv(aux_window[2]),
                                          vv(aux_window[3]), vv(aux_window[4])});
}

// three_way_build_action: a selection still pending stored and shown, the
// operation recorded with its details and begun (action_done_result when the
// host refuses it), the object recorded, the build trigger inside the
// bracket, end_operation with the trigger's value.
void action(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  finish_pending(c, f);
  auto record = [&] {
    constexpr int recorded[] = {object_value, position_value, operand_value, source_value, amount_value};
    LAOBJ* rec = kit::family::operation_record(c, family_roles, operation_name, recorded, var(c, parameter_table));
    LAOBJ* ways =
        list(3, list(2, vv(flag_way.key), var(c, flag_way_value)), list(2, vv(value_way.key), var(c, value_way_value)),
             list(2, vv(selection_way.key), var(c, selection_way_value)));
    LAOBJ* details = c.call(op::make_operation_details, {cons(ways, NIL), var(c, parameter_table)});
    return kit::appendl(rec, details);
  };
  run_bracketed(c, f, record, [&] {
    c.call(op::refresh_parameter_objects, {});
    c.call(op::record_operation_option,
           {vv(k::short_entry_last_key), var(c, object_value), global(mk::action_context_value)});
    return c.funcall(run_build_cell, {});
  });
}

// ------------------------------------------------------------- the ways

void switch_to_value_way(kit::Closure& c) {
  var(c, flag_way_value) = NIL;
  fill(c, command, flag_way.key);
  reset_selection_option(c, NIL);
  give_up(c, selection_way);
  fill(c, command, selection_way.key);
  LAOBJ* kept = plist_get(c, var(c, kept_values), vv(value_way.key));
  take_up(c, value_way);
  var(c, value_way_value) = kept;
  fill(c, command, value_way.key);
}

void switch_to_selection_way(kit::Closure& c) {
  var(c, flag_way_value) = NIL;
  fill(c, command, flag_way.key);
  clear_value_way(c);
  LAOBJ* kept = plist_get(c, var(c, kept_values), vv(selection_way.key));
  take_up(c, selection_way);
  reset_selection_option(c, kept);
  fill(c, command, selection_way.key);
}

void switch_to_flag_way(kit::Closure& c) {
  clear_value_way(c);
  clear_selection_way(c);
}

LAOBJ* take_flag_way(kit::Closure& c) {
  if (c.funcall(may_change_cell, {vv(flag_way.key)}) != NIL) var(c, flag_way_value) = T;
  fill(c, command, flag_way.key);
  switch_to_flag_way(c);
  return c.funcall(choose_flag_way_cell, {});
}

LAOBJ* accept_value_way(kit::Closure& c) {
  var(c, value_way_value) = c.funcall(entry_property_cell, {vv(value_way.key)});
  fill(c, command, value_way.key);
  c.funcall(choose_value_way_cell, {});
  take_up(c, value_way);
  plist_store(c, kept_values, var(c, value_way_value), value_way.key);
  return var(c, value_way_value);
}

}  // namespace trevix3::three_way_build::local
