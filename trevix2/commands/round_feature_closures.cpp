// round_feature_command's closure kit: the 24 local functions that store the
// command's parameter values, keep the panel's form fields in step with them,
// remember some of them across runs in module globals, raise the change flag,
// run round_feature_build when a change is pending, and bracket the command's
// action as one host operation.  Every one is a closure body over the
// command's 47 cells (round_feature.h); they call each other through those
// cells and the host through link slots.
#include <iterator>
#include <vector>

#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/machine_roles.h"
#include "trevix2/commands/round_feature.h"
#include "trevix2/top/constants.h"
#include "trevix2/top/module.h"

namespace trevix2::round_feature {
namespace {

// Host operations that only this kit calls so far (symbol constants).  The
// index of store_parameter_value is ours: no other index names it.
namespace kit_op {
constexpr int store_parameter_value = 6516;
constexpr int lookup_table_value = 6501;
}  // namespace kit_op

// The command's parameters: property-list keys of its tables.
constexpr int window_param = 146;
constexpr int object_param = 148;
constexpr int position_param = 150;
constexpr int marked_param = 152;
constexpr int selection_param = 154;
constexpr int angle_param = 115;
constexpr int size_param = 128;
constexpr int type_param = 132;
constexpr int amount_param = 159;
constexpr int end_profile_param = 161;
constexpr int extra_circle_param = 163;
constexpr int closing_param = 165;

// The state fields of the three parameters that can be switched off.
constexpr int marked_state_field = 186;
constexpr int selection_state_field = 183;
constexpr int amount_state_field = 200;

// Module globals: the change flag and build variant every command shares, the
// remembered values of this command, and the sizes its build trigger reads.
constexpr int change_pending_flag = k::change_pending_flag;
constexpr int action_context_value = mk::action_context_value;
constexpr int last_angle = 96;
constexpr int size_choices_b = 97;
constexpr int size_choices_a = 99;
constexpr int last_size_choices = 101;
constexpr int last_size = 103;
constexpr int last_extra_circle = 104;
constexpr int last_type = 105;
constexpr int last_window = 106;
constexpr int main_circle_size = 325;
constexpr int extra_circle_size = 331;
constexpr int second_circle_size = 334;
constexpr int triangle_height = 337;
constexpr int second_profile_amount = 340;

// The change flag's two states and the build variant's two values.
constexpr int change_raised = 1;
constexpr int change_cleared = 0;
constexpr int variant_marked = 0;
constexpr int variant_selection = 1;

// The fixed operands of every table read of the build trigger: the key before
// the size value, the key before the column, and the value after
// choice_keyword.
constexpr int lookup_row_key = 327;
constexpr int lookup_column_key = 328;
constexpr int lookup_choice_value = 330;

// The command's symbol, first operand of store_parameter_value.
constexpr int command_symbol = 107;

// The name of the operation that the action records.
constexpr int operation_name = 348;

// The auxiliary window: constant `aux_window` designates it, and the four
// constants after it are its creation operand, hidden value, creation option
// value and linked item.
constexpr int aux_window = 343;

// The form fields, one row per parameter in the order fill_fields tests them
// and init_values fills them.  The load field is written only when values are
// loaded, with `load_type` under field_type_keyword where it is non-zero; a
// choice parameter's load field and result are its converted value.
struct FieldRow {
  int parameter;
  Cell variable;
  int load_field;
  int plain_field;
  int load_type;
  bool choice;
};
// clang-format off
constexpr FieldRow form_fields[] = {
    // parameter          variable             load  plain  load_type             choice
    {window_param,        window_value,        286,  287,  0,                     false},
    {object_param,        object_value,        288,  289,  0,                     false},
    {position_param,      position_value,      290,  293,  mk::field_alt_type,    false},
    {marked_param,        marked_value,        294,  295,  0,                     false},
    {selection_param,     selection_value,     296,  297,  0,                     false},
    {angle_param,         angle_value,         298,  299,  0,                     true},
    {size_param,          size_value,          300,  301,  0,                     true},
    {type_param,          type_value,          302,  303,  0,                     true},
    {amount_param,        amount_value,        304,  305,  mk::value_field_type,  false},
    {end_profile_param,   end_profile_value,   306,  307,  0,                     false},
    {extra_circle_param,  extra_circle_value,  308,  309,  0,                     false},
    {closing_param,       closing_value,       310,  311,  0,                     false},
};

// The choice lists init_values asks the host to store first, in this order.
struct ChoiceStart {
  int parameter;
  int choices;
};
constexpr ChoiceStart choice_starts[] = {
    {angle_param, 281},
    {size_param,  282},
    {type_param,  283},
};

// A pick left open when the action runs: the pick closure that finishes it.
struct PendingPick {
  int parameter;
  Cell pick;
};
constexpr PendingPick pending_picks[] = {
    {object_param,    pick_object_cell},
    {marked_param,    pick_marked_cell},
    {selection_param, pick_selection_cell},
};

// The five table reads of the build trigger, in the order they run; each
// stores its first value into `global`.
struct TableRead {
  int table;
  int column;
  int global;
};
constexpr TableRead table_reads[] = {
    // table  column  global
    {326,     329,    main_circle_size},
    {332,     333,    extra_circle_size},
    {335,     336,    second_circle_size},
    {338,     339,    triangle_height},
    {341,     342,    second_profile_amount},
};

// The 14 arguments of round_feature_build, by position: a cell's value or a
// global's value.  Positions 10 and 11 take the third and second table reads.
struct BuildArgument {
  enum Source : unsigned char { cell, global } source;
  int index;
};
constexpr BuildArgument build_arguments[] = {
    {BuildArgument::cell,   type_value},             //  1 feature_type
    {BuildArgument::cell,   extra_circle_value},     //  2 extra_circle_flag
    {BuildArgument::cell,   amount_value},           //  3 profile_amount
    {BuildArgument::cell,   end_profile_value},      //  4 end_profile_flag
    {BuildArgument::cell,   object_value},           //  5 work_object
    {BuildArgument::cell,   marked_value},           //  6 plain_create_value
    {BuildArgument::cell,   selection_value},        //  7 create_value_list
    {BuildArgument::cell,   position_value},         //  8 build_position
    {BuildArgument::global, main_circle_size},       //  9 main_circle_size
    {BuildArgument::global, second_circle_size},     // 10 second_circle_size
    {BuildArgument::global, extra_circle_size},      // 11 extra_circle_size
    {BuildArgument::global, triangle_height},        // 12 triangle_height
    {BuildArgument::global, second_profile_amount},  // 13 second_profile_amount
    {BuildArgument::cell,   angle_value},            // 14 angle_choice
};

// The values the action's operation record lists, in order.
constexpr Cell operation_values[] = {object_value, position_value, angle_value, size_value, type_value};

// The action's operation details: two groups of (parameter value) pairs.
struct DetailPair {
  int parameter;
  Cell variable;
};
constexpr DetailPair operation_details[2][2] = {
    {{end_profile_param, end_profile_value}, {amount_param,    amount_value}},
    {{marked_param,      marked_value},      {selection_param, selection_value}},
};

// switch_angle: an angle numerically 0 takes the first row, any other the
// second.  The row gives the size choices stored, and the remembered angle and
// size, the size being also the closure's result.
struct AngleSwitch {
  int size_choices;
  int remembered_angle;
  int remembered_size;
};
constexpr AngleSwitch angle_switches[] = {
    {size_choices_a, 0, 0},
    {size_choices_b, 1, 10},
};
// clang-format on
constexpr int zero_angle = 0;

LAOBJ* nil() { return LSYMBOL::Snil; }
LAOBJ* vv(int k) { return module.VV[k]; }
bool is_cons(LAOBJ* x) { return x->type == LType::Cons; }
LAOBJ* cons(LAOBJ* first, LAOBJ* rest) { return new (mobject(sizeof(LCONS))) LCONS(first, rest); }

// A closure's entry: its frame and argument checks over the command's cells.
kit::Closure enter(LAOBJ** cells, kit::Arity arity) { return kit::Closure(module, cells, cell_count, arity); }
// The entry of a closure with a fixed argument count, checked with VS::check.
kit::Closure enter_fixed(LAOBJ** cells, int count) {
  VS::check(count);
  return enter(cells, kit::exactly(count));
}

LAOBJ* global(int k) { return symbol_value(vv(k)); }
void set_global(int k, LAOBJ* value) { setq(vv(k), value); }

LAOBJ* plist_get(kit::Closure& c, LAOBJ* plist, LAOBJ* key) { return c.call_primitive(Lgetf, {plist, key}); }
// Stores `value` under parameter `key` in the property list held by `cell`.
void plist_store(kit::Closure& c, Cell cell, LAOBJ* value, int key) {
  c.cell(cell) = c.call_primitive(siLput_f, {c.cell(cell), value, vv(key)});
}

// A request's or a pick's result that is neither NIL nor a list counts as no
// answer before its elements are taken.
LAOBJ* as_list(LAOBJ* x) { return x == nil() || is_cons(x) ? x : nil(); }

// The list `front` followed by `back`: front's conses copied, back shared.
LAOBJ* append_lists(LAOBJ* front, LAOBJ* back) {
  std::vector<LAOBJ*> items;
  for (LAOBJ* p = front; p != nil(); p = static_cast<LCONS*>(p)->rest) {
    if (!is_cons(p)) throw LispError("appendl: the operation record is not a list");
    items.push_back(static_cast<LCONS*>(p)->first);
  }
  LAOBJ* list = back;
  for (auto it = items.rbegin(); it != items.rend(); ++it) list = cons(*it, list);
  return list;
}

void set_state_field(kit::Closure& c, int state_field, int state) {
  c.call(op::set_form_field, {vv(mk::field_key_keyword), vv(state_field), vv(mk::field_value_keyword), vv(state)});
}

// A parameter switched on: its key joins unmarked_keys and its state field
// shows field_state_unmarked.
void switch_on(kit::Closure& c, int parameter, int state_field) {
  c.cell(unmarked_keys) = c.call_primitive(Ladjoin, {vv(parameter), c.cell(unmarked_keys)});
  set_state_field(c, state_field, mk::field_state_unmarked);
}

// A parameter switched off: its key leaves unmarked_keys and its state field
// shows field_state_marked.
void switch_off(kit::Closure& c, int parameter, int state_field) {
  c.cell(unmarked_keys) = c.call(op::remove_from_list, {vv(parameter), c.cell(unmarked_keys)});
  set_state_field(c, state_field, mk::field_state_marked);
}

// A choice parameter's value converted for its form field.
LAOBJ* converted(kit::Closure& c, const FieldRow& row) {
  return c.call(
      op::convert_value_for_field,
      {vv(mk::choice_field_type), plist_get(c, c.cell(choice_lists), vv(row.parameter)), c.cell(row.variable)});
}

// A pick result unwrapped: a wrapper (head value rest) with a non-NIL value
// gives that value to return at once (`early`); otherwise the picked list is
// the wrapper's rest, or the result itself.
struct Unwrapped {
  LAOBJ* early;
  LAOBJ* picked;
};
Unwrapped unwrap(LAOBJ* x) {
  if (is_cons(x) && car(x) == vv(mk::pick_wrapper_head)) {
    LAOBJ* value = cadr(x);
    if (value != nil()) return {value, nil()};
    x = caddr(x);
  }
  return {nullptr, as_list(x)};
}

// Releases the selection's host object and forgets it.
void release_selection(kit::Closure& c) {
  c.call(op::release_parameter_object, {plist_get(c, c.cell(parameter_objects), vv(selection_param))});
  plist_store(c, parameter_objects, nil(), selection_param);
}

// Raises the change flag, as every setter but keep_window does.
void raise_change_flag() { set_global(change_pending_flag, kit::fixnum(change_raised)); }

// keep_extra_circle, keep_size, keep_type: raise the flag, remember the
// variable's value in its global and return it.
void keep(LAOBJ** cells, Cell variable, int remembered) {
  kit::Closure c = enter(cells, kit::optional(1));
  raise_change_flag();
  LAOBJ* value = c.cell(variable);
  set_global(remembered, value);
  c.return_value(value);
}

// touch_object, touch_position, touch_amount, touch_end_profile.
void touch(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  raise_change_flag();
  c.return_value(kit::fixnum(change_raised));
}

}  // namespace

void round_feature_init_values(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  for (const ChoiceStart& s : choice_starts) c.funcall(store_choice_cell, {vv(s.parameter), vv(s.choices)});
  c.cell(window_value) = global(last_window);

  LAOBJ* q = c.call(op::query_selection, {vv(mk::selection_query_first), nil(), vv(mk::selection_query_third), nil()});
  LAOBJ* object = nil();
  if (q != nil() && c.call(op::apply_selection_result, {q}) == vv(mk::input_accepted)) object = q;
  c.cell(object_value) = object;

  c.cell(position_value) = nil();
  c.call(op::mark_value, {nil()});

  // The marked parameter on, the selection and the amount off.
  plist_store(c, kept_values, nil(), marked_param);
  c.cell(marked_value) = nil();
  switch_on(c, marked_param, marked_state_field);
  plist_store(c, kept_values, nil(), selection_param);
  switch_off(c, selection_param, selection_state_field);

  c.cell(angle_value) = global(last_angle);
  c.funcall(store_choice_cell, {vv(size_param), global(last_size_choices)});
  c.cell(size_value) = global(last_size);
  c.cell(type_value) = global(last_type);

  plist_store(c, kept_values, nil(), amount_param);
  switch_off(c, amount_param, amount_state_field);

  c.cell(end_profile_value) = LSYMBOL::St;
  c.cell(extra_circle_value) = global(last_extra_circle);
  c.cell(closing_value) = nil();

  for (const FieldRow& row : form_fields) c.funcall(fill_fields_cell, {vv(row.parameter)});
  c.return_value(nil());
}

void round_feature_fill_fields(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::with_keys(1));
  LAOBJ* load = nil();
  LAOBJ* supplied = nil();
  c.parse_keywords({mk::load_values_keyword}, &load, &supplied);
  if (supplied == nil()) load = LSYMBOL::St;
  LAOBJ* p = c.arg(1);
  for (const FieldRow& row : form_fields) {
    if (!eql(p, vv(row.parameter))) continue;
    if (load != nil()) {
      LAOBJ* shown = row.choice ? converted(c, row) : c.cell(row.variable);
      if (row.load_type != 0)
        c.call(op::set_form_field, {vv(mk::field_key_keyword), vv(row.load_field), vv(mk::field_value_keyword), shown,
                                    vv(mk::field_type_keyword), vv(row.load_type)});
      else
        c.call(op::set_form_field, {vv(mk::field_key_keyword), vv(row.load_field), vv(mk::field_value_keyword), shown});
    }
    c.call(op::set_form_field,
           {vv(mk::field_key_keyword), vv(row.plain_field), vv(mk::field_value_keyword), c.cell(row.variable)});
    c.return_value(row.choice ? converted(c, row) : c.cell(row.variable));
    return;
  }
  c.tail_call(op::commit_form_fields, {vv(mk::fields_done_tag), p});
}

void round_feature_pick_object(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 1);
  Unwrapped u = unwrap(c.arg(1));
  if (u.early != nullptr) return c.return_value(u.early);
  LAOBJ* r = nil();
  if (u.picked != nil()) r = c.cell(object_value) = car(u.picked);
  if (r == nil()) return c.return_value(nil());
  if (r == vv(mk::pick_alt_value)) return c.return_value(vv(mk::value_stored_alt_result));
  c.funcall(touch_object_cell, {});
  c.return_value(vv(mk::value_stored_result));
}

void round_feature_pick_marked(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 1);
  Unwrapped u = unwrap(c.arg(1));
  if (u.early != nullptr) return c.return_value(u.early);
  LAOBJ* r = nil();
  if (u.picked != nil()) {
    LAOBJ* v = car(u.picked);
    if (c.call(op::value_is_marked, {v, cons(c.cell(marked_value), nil())}) == nil())
      c.call(op::unmark_value, {c.cell(marked_value), nil()});
    c.cell(marked_value) = v;
    r = c.call(op::mark_value, {c.cell(marked_value)});
  }
  if (r == nil()) return c.return_value(nil());
  c.funcall(use_marked_cell, {});
  switch_on(c, marked_param, marked_state_field);
  plist_store(c, kept_values, c.cell(marked_value), marked_param);
  c.return_value(vv(mk::value_stored_result));
}

void round_feature_pick_selection(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 1);
  LAOBJ* x = as_list(c.arg(1));
  if (c.call(op::remove_from_list, {nil(), x}) == nil()) return c.return_value(nil());
  if (LAOBJ* third = caddr(x); third != nil()) return c.return_value(third);
  LAOBJ* first = car(x);
  c.cell(selection_value) = is_cons(first) ? first : cons(first, cons(cadr(x), cons(cadddr(x), nil())));
  c.funcall(use_selection_cell, {});
  switch_on(c, selection_param, selection_state_field);
  plist_store(c, kept_values, c.cell(selection_value), selection_param);
  c.return_value(vv(mk::value_stored_result));
}

void round_feature_keep_window(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  set_global(last_window, c.cell(window_value));
  // Tail call of show_window: its values become this closure's values.
  LAOBJ** base = &c.arg(1);
  vs_base = vs_top = base;
  funcall(c.cell(show_window_cell));
}

void round_feature_touch_object(LAOBJ** cells) { touch(cells); }
void round_feature_touch_position(LAOBJ** cells) { touch(cells); }
void round_feature_touch_amount(LAOBJ** cells) { touch(cells); }
void round_feature_touch_end_profile(LAOBJ** cells) { touch(cells); }

void round_feature_use_marked(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  set_global(build_variant_flag, kit::fixnum(variant_marked));
  raise_change_flag();
  c.return_value(kit::fixnum(change_raised));
}

void round_feature_use_selection(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  if (c.arg(1) == nil()) {
    LAOBJ* kept = plist_get(c, c.cell(parameter_objects), vv(selection_param));
    plist_store(c, parameter_objects, c.call(op::update_parameter_object, {c.cell(selection_value), kept}),
                selection_param);
  }
  set_global(build_variant_flag, kit::fixnum(variant_selection));
  raise_change_flag();
  c.return_value(kit::fixnum(change_raised));
}

void round_feature_switch_angle(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  const AngleSwitch& s = angle_switches[number_compare(c.cell(angle_value), kit::fixnum(zero_angle)) == 0 ? 0 : 1];
  raise_change_flag();
  LAOBJ* choices = global(s.size_choices);
  c.funcall(store_choice_cell, {vv(size_param), choices});
  set_global(last_size_choices, choices);
  set_global(last_angle, kit::fixnum(s.remembered_angle));
  set_global(last_size, kit::fixnum(s.remembered_size));
  c.return_value(kit::fixnum(s.remembered_size));
}

void round_feature_keep_size(LAOBJ** cells) { keep(cells, size_value, last_size); }
void round_feature_keep_type(LAOBJ** cells) { keep(cells, type_value, last_type); }
void round_feature_keep_extra_circle(LAOBJ** cells) { keep(cells, extra_circle_value, last_extra_circle); }

void round_feature_run_build(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  if (number_compare(global(change_pending_flag), kit::fixnum(change_raised)) != 0) return c.return_value(nil());
  for (const TableRead& t : table_reads)
    set_global(t.global, c.call(kit_op::lookup_table_value,
                                {vv(t.table), vv(lookup_row_key), c.cell(size_value), vv(lookup_column_key),
                                 vv(t.column), vv(k::choice_keyword), vv(lookup_choice_value)}));
  LAOBJ* arguments[std::size(build_arguments)];
  LAOBJ** a = arguments;
  for (const BuildArgument& b : build_arguments)
    *a++ = b.source == BuildArgument::cell ? c.cell(b.index) : global(b.index);
  c.call_staged(op::round_feature_build, arguments, a);
  set_global(change_pending_flag, kit::fixnum(change_cleared));
  c.return_value(kit::fixnum(change_cleared));
}

void round_feature_show_window(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  c.tail_call(k::set_aux_window_visible, {c.cell(window_value), vv(aux_window), vv(aux_window + 1), vv(aux_window + 2),
                                          vv(aux_window + 3), vv(aux_window + 4)});
}

void round_feature_store_choice(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 2);
  LAOBJ* p = c.arg(1);
  LAOBJ* x = c.arg(2);
  LAOBJ* stored =
      c.call(kit_op::store_parameter_value, {vv(command_symbol), nil(), p, x, plist_get(c, c.cell(choice_sources), p)});
  c.cell(choice_lists) = c.call_primitive(siLput_f, {c.cell(choice_lists), stored, p});
  c.return_value(x);
}

void round_feature_entry_property(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 1);
  LAOBJ* entry = plist_get(c, c.cell(raw_entries), c.arg(1));
  c.return_value(plist_get(c, entry, vv(mk::entry_raw_key)));
}

void round_feature_action(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  LAOBJ* pending = c.cell(pending_pick);
  for (const PendingPick& p : pending_picks) {
    if (pending != vv(p.parameter)) continue;
    c.funcall(p.pick, {c.cell(step_result)});
    c.funcall(fill_fields_cell, {vv(p.parameter)});
  }
  c.cell(pending_pick) = nil();

  if (c.cell(record_operation) != nil()) {
    LAOBJ* values = nil();
    for (auto it = std::rbegin(operation_values); it != std::rend(operation_values); ++it)
      values = cons(c.cell(*it), values);
    LAOBJ* record = c.call(op::make_operation_record, {vv(operation_name), values, c.cell(parameter_table)});
    LAOBJ* groups = nil();
    for (auto g = std::rbegin(operation_details); g != std::rend(operation_details); ++g) {
      LAOBJ* pairs = nil();
      for (auto d = std::rbegin(*g); d != std::rend(*g); ++d)
        pairs = cons(cons(vv(d->parameter), cons(c.cell(d->variable), nil())), pairs);
      groups = cons(pairs, groups);
    }
    LAOBJ* details = c.call(op::make_operation_details, {groups, c.cell(parameter_table)});
    if (c.call(op::begin_operation, {append_lists(record, details)}) == nil()) {
      c.cell(operation_begun) = nil();
      return c.return_value(vv(mk::action_done_result));
    }
  }
  c.cell(operation_begun) = LSYMBOL::St;
  release_selection(c);
  c.call(op::refresh_parameter_objects, {});
  c.call(op::record_operation_option,
         {vv(k::short_entry_last_key), c.cell(object_value), global(action_context_value)});
  LAOBJ* r = c.funcall(run_build_cell, {});
  c.tail_call(op::end_operation, {r});
}

void round_feature_clear_selection(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  release_selection(c);
  c.tail_call(op::refresh_parameter_objects, {});
}

void round_feature_idle(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  c.return_value(vv(mk::idle_local_result));
}

void round_feature_selection_callback(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 1);
  c.tail_call(op::apply_selection_result, {c.arg(1)});
}

}  // namespace trevix2::round_feature
