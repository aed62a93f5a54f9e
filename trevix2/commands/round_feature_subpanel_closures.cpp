// round_feature_subpanel_command's closure kit: the 28 local functions that
// fill the panel's form fields, store picked values, mark pending changes,
// remember the window flag across runs, halve the entered sizes and run
// round_feature_build, and bracket the command's action as one host
// operation.  Besides the pieces it shares with round_feature_command it
// keeps a list of locked parameters (asked before every store) and filters
// the input of the step machine's dispatch state through the host.  Every one
// is a closure body over the command's 52 cells (round_feature_subpanel.h).
#include <iterator>
#include <vector>

#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/machine_roles.h"
#include "trevix2/commands/round_feature_subpanel.h"
#include "trevix2/top/constants.h"
#include "trevix2/top/module.h"

namespace trevix2::round_feature_subpanel {
namespace {

// Host operations that only this kit calls so far (symbol constants).  The
// indices of list_contains and error_report_text are ours: no other index
// names them.
namespace kit_op {
constexpr int forward_callback_value = 6524;
constexpr int apply_setting_pair = 6525;
constexpr int list_contains = 6527;
constexpr int error_report_text = 6528;
constexpr int read_record_field = 6529;
}  // namespace kit_op

// Keywords: the record source of fill_fields, and whether may_change reports
// a locked parameter.
constexpr int record_source_keyword = 889;
constexpr int report_locked_keyword = 6526;

// What apply_forwarded hands back to the host with the forwarded value.
constexpr int forwarded_setting_key = 914;
constexpr int forwarded_table_key = 915;

// Module globals: the remembered window flag of this command, and the size
// globals both round feature commands set right before their build.
constexpr int last_window = 790;
constexpr int main_circle_size = 325;
constexpr int extra_circle_size = 331;
constexpr int second_circle_size = 334;
constexpr int triangle_height = 337;
constexpr int extra_circle_param = 163;  // its global value is set to 0 before a build

// The change flag's two states and the build variant's two values.
constexpr int change_raised = 1;
constexpr int change_cleared = 0;
constexpr int variant_marked = 0;
constexpr int variant_selection = 1;

// The type every run starts with, and the divisor of the entered sizes.
constexpr int start_type = 1;
constexpr int size_divisor = 2;

// The name of the operation that the action records.
constexpr int operation_name = 932;

// The auxiliary window: constant `aux_window` designates it, and the four
// constants after it are its creation operand, hidden value, creation option
// value and linked item.
constexpr int aux_window = 927;

// The form fields, one row per parameter in the order fill_fields tests them
// and init_values fills them: the field written (with `field_type` under
// field_type_keyword where it is non-zero) and the record key that goes to
// read_record_field when a record source is given.  The type's field and
// result are its converted value; init_values gives the two second values a
// record source.
struct FieldRow {
  int parameter;
  Cell variable;
  int field;
  int field_type;
  int record_key;
  bool choice;
  bool record_at_start;
};
// clang-format off
constexpr FieldRow form_fields[] = {
    // parameter           variable              field  field_type            record  choice  record_at_start
    {window_param,         window_value,         890,   0,                    891,    false,  false},
    {object_param,         object_value,         892,   0,                    893,    false,  false},
    {position_param,       position_value,       894,   mk::field_alt_type,   895,    false,  false},
    {marked_param,         marked_value,         896,   0,                    897,    false,  false},
    {selection_param,      selection_value,      898,   0,                    899,    false,  false},
    {type_param,           type_value,           900,   0,                    901,    true,   false},
    {main_size_param,      main_size_value,      902,   mk::value_field_type, 903,    false,  false},
    {amount_param,         amount_value,         904,   mk::value_field_type, 905,    false,  false},
    {end_profile_param,    end_profile_value,    906,   0,                    907,    false,  false},
    {second_size_param,    second_size_value,    908,   mk::value_field_type, 909,    false,  true},
    {second_profile_param, second_profile_value, 910,   mk::value_field_type, 911,    false,  true},
    {closing_param,        closing_value,        912,   0,                    913,    false,  false},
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

// The sizes the build trigger sets before its build, in this order: half of
// an entered size, or fixnum 0.
struct SizeSetting {
  int global;
  Cell halved;  // 0: the global is set to fixnum 0
};
constexpr SizeSetting size_settings[] = {
    {main_circle_size,   main_size_value},
    {second_circle_size, second_size_value},
    {triangle_height,    Cell{}},
    {extra_circle_size,  Cell{}},
    {extra_circle_param, Cell{}},
};
// The sizes without which the build refuses to run: dividing NIL would fail.
constexpr struct {
  Cell variable;
  int parameter;
} required_sizes[] = {
    {main_size_value,   main_size_param},
    {second_size_value, second_size_param},
};

// The 14 arguments of round_feature_build, by position: a cell's value, a
// global's value (read back after all sizes are set), or a fixed value.
struct BuildArgument {
  enum Source : unsigned char { cell, global, nil, fixnum } source;
  int index;
};
constexpr BuildArgument build_arguments[] = {
    {BuildArgument::cell,   type_value},            //  1 feature_type
    {BuildArgument::nil,    0},                     //  2 extra_circle_flag
    {BuildArgument::cell,   amount_value},          //  3 profile_amount
    {BuildArgument::cell,   end_profile_value},     //  4 end_profile_flag
    {BuildArgument::cell,   object_value},          //  5 work_object
    {BuildArgument::cell,   marked_value},          //  6 plain_create_value
    {BuildArgument::cell,   selection_value},       //  7 create_value_list
    {BuildArgument::cell,   position_value},        //  8 build_position
    {BuildArgument::global, main_circle_size},      //  9 main_circle_size
    {BuildArgument::global, second_circle_size},    // 10 second_circle_size
    {BuildArgument::global, extra_circle_size},     // 11 extra_circle_size
    {BuildArgument::global, triangle_height},       // 12 triangle_height
    {BuildArgument::cell,   second_profile_value},  // 13 second_profile_amount
    {BuildArgument::fixnum, 1},                     // 14 angle_choice
};

// The values the action's operation record lists, in order.
constexpr Cell operation_values[] = {object_value,    position_value,    type_value,
                                     main_size_value, second_size_value, second_profile_value};

// The action's operation details: two groups of (parameter value) pairs.
struct DetailPair {
  int parameter;
  Cell variable;
};
constexpr DetailPair operation_details[2][2] = {
    {{end_profile_param, end_profile_value}, {amount_param,    amount_value}},
    {{marked_param,      marked_value},      {selection_param, selection_value}},
};
// clang-format on

LAOBJ* nil() { return LSYMBOL::Snil; }
LAOBJ* vv(int k) { return module.VV[k]; }
bool is_cons(LAOBJ* x) { return x->type == LType::Cons; }
LAOBJ* cons(LAOBJ* first, LAOBJ* rest) { return new (mobject(sizeof(LCONS))) LCONS(first, rest); }
LAOBJ* boolean(bool b) { return b ? LSYMBOL::St : LSYMBOL::Snil; }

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
  for (LAOBJ* p = front; p != nil(); p = cdr(p)) {
    if (!is_cons(p)) throw LispError("appendl: the operation record is not a list");
    items.push_back(car(p));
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

// The type converted for its form field.
LAOBJ* converted_type(kit::Closure& c) {
  return c.call(op::convert_value_for_field, {vv(mk::choice_field_type),
                                              plist_get(c, c.cell(choice_lists), vv(type_param)), c.cell(type_value)});
}

// Whether `key` is in locked_keys.
bool is_locked(kit::Closure& c, LAOBJ* key) {
  return c.call(kit_op::list_contains, {key, c.cell(locked_keys)}) != nil();
}

// The second default when the host accepts it as an entered value, else NIL;
// each call asks the host anew.
LAOBJ* accepted_second_default(kit::Closure& c) {
  LAOBJ* d = vv(second_default);
  if (d == nil()) return nil();
  return c.call(op::convert_step_input_c, {d}) == vv(mk::input_accepted) ? d : nil();
}

// A pick result unwrapped: a wrapper (head value rest) with a non-NIL value
// gives that value to return at once (`early`); otherwise the picked list is
// the wrapper's rest, or the result itself.
struct Unwrapped {
  LAOBJ* early;
  LAOBJ* picked;
};
Unwrapped unwrap(LAOBJ* x) {
  x = as_list(x);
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

void raise_change_flag() { set_global(k::change_pending_flag, kit::fixnum(change_raised)); }

// The touch closures: raise the change flag and return 1.
void touch(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  raise_change_flag();
  c.return_value(kit::fixnum(change_raised));
}

// Fill(p) for a closure of the kit.
void fill(kit::Closure& c, int parameter) { c.funcall(fill_fields_cell, {vv(parameter)}); }

}  // namespace

void round_feature_subpanel_init_values(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  c.cell(window_value) = global(last_window);

  LAOBJ* q = c.call(op::query_selection,
                    {vv(mk::selection_query_first), nil(), vv(mk::selection_query_third), nil()});
  LAOBJ* object = nil();
  if (q != nil() && c.call(op::apply_selection_result, {q}) == vv(mk::input_accepted)) object = q;
  c.cell(object_value) = object;

  c.cell(position_value) = nil();
  c.call(op::mark_value, {nil()});

  // The marked parameter on, the selection off.
  plist_store(c, kept_values, nil(), marked_param);
  c.cell(marked_value) = nil();
  switch_on(c, marked_param, marked_state_field);
  plist_store(c, kept_values, nil(), selection_param);
  switch_off(c, selection_param, selection_state_field);

  c.cell(type_value) = kit::fixnum(start_type);
  c.cell(main_size_value) = nil();

  // The amount off.
  plist_store(c, kept_values, nil(), amount_param);
  switch_off(c, amount_param, amount_state_field);

  c.cell(end_profile_value) = LSYMBOL::St;
  c.cell(second_size_value) = accepted_second_default(c);
  c.cell(second_profile_value) = accepted_second_default(c);
  c.cell(closing_value) = nil();

  for (const FieldRow& row : form_fields) {
    if (row.record_at_start)
      c.funcall(fill_fields_cell, {vv(row.parameter), vv(record_source_keyword), LSYMBOL::St});
    else
      fill(c, row.parameter);
  }
  c.return_value(nil());
}

void round_feature_subpanel_fill_fields(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::with_keys(1));
  LAOBJ* values[2] = {nil(), nil()};
  LAOBJ* supplied[2] = {nil(), nil()};
  c.parse_keywords({record_source_keyword, mk::load_values_keyword}, values, supplied);
  LAOBJ* source = values[0];
  bool source_given = supplied[0] != nil();
  LAOBJ* load = supplied[1] != nil() ? values[1] : LSYMBOL::St;
  LAOBJ* p = c.arg(1);
  for (const FieldRow& row : form_fields) {
    if (p != vv(row.parameter)) continue;
    if (load != nil()) {
      LAOBJ* shown = row.choice ? converted_type(c) : c.cell(row.variable);
      if (row.field_type != 0)
        c.call(op::set_form_field, {vv(mk::field_key_keyword), vv(row.field), vv(mk::field_value_keyword), shown,
                                    vv(mk::field_type_keyword), vv(row.field_type)});
      else
        c.call(op::set_form_field, {vv(mk::field_key_keyword), vv(row.field), vv(mk::field_value_keyword), shown});
    }
    if (source_given) {
      c.call(kit_op::read_record_field, {source, vv(row.record_key)});
      c.funcall(set_locked_cell, {p, source});
    }
    c.return_value(row.choice ? converted_type(c) : c.cell(row.variable));
    return;
  }
  c.tail_call(op::commit_form_fields, {vv(mk::fields_done_tag), p});
}

void round_feature_subpanel_set_locked(LAOBJ** cells) {
  bool flag_given = vs_top - vs_base > 1;
  kit::Closure c = enter(cells, kit::Arity{1, 1, false});
  LAOBJ* p = c.arg(1);
  if (flag_given) {
    if (c.arg(2) != nil())
      c.cell(locked_keys) = c.call(op::remove_from_list, {p, c.cell(locked_keys)});
    else
      c.cell(locked_keys) = c.call_primitive(Ladjoin, {p, c.cell(locked_keys)});
  }
  c.return_value(boolean(!is_locked(c, p)));
}

void round_feature_subpanel_may_change(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::with_keys(1));
  LAOBJ* report = nil();
  LAOBJ* supplied = nil();
  c.parse_keywords({report_locked_keyword}, &report, &supplied);
  if (supplied == nil()) report = LSYMBOL::St;
  LAOBJ* p = c.arg(1);
  if (!is_locked(c, p)) return c.return_value(LSYMBOL::St);
  if (report != nil()) {
    LAOBJ* text = c.call(kit_op::error_report_text, {plist_get(c, c.cell(parameter_table), p)});
    c.call(op::report_message, {text});
  }
  c.return_value(nil());
}

void round_feature_subpanel_filter_input(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 1);
  LAOBJ* x = c.arg(1);
  LAOBJ* r = c.funcall(forward_value_cell, {x});
  c.cell(forwarded_value) = r;
  c.return_value(r != nil() ? nil() : x);
}

void round_feature_subpanel_apply_forwarded(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  c.tail_call(kit_op::apply_setting_pair, {vv(forwarded_setting_key), c.cell(forwarded_value),
                                           vv(forwarded_table_key), c.cell(parameter_table)});
}

void round_feature_subpanel_forward_value(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 1);
  c.tail_call(kit_op::forward_callback_value, {c.arg(1), c.cell(locked_keys)});
}

void round_feature_subpanel_pick_object(LAOBJ** cells) {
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

void round_feature_subpanel_pick_marked(LAOBJ** cells) {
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

void round_feature_subpanel_pick_selection(LAOBJ** cells) {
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

void round_feature_subpanel_keep_window(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  set_global(last_window, c.cell(window_value));
  // Tail call of show_window: its values become this closure's values.
  LAOBJ** base = &c.arg(1);
  vs_base = vs_top = base;
  funcall(c.cell(show_window_cell));
}

void round_feature_subpanel_touch_object(LAOBJ** cells) { touch(cells); }
void round_feature_subpanel_touch_position(LAOBJ** cells) { touch(cells); }
void round_feature_subpanel_touch_main_size(LAOBJ** cells) { touch(cells); }
void round_feature_subpanel_touch_amount(LAOBJ** cells) { touch(cells); }
void round_feature_subpanel_touch_end_profile(LAOBJ** cells) { touch(cells); }
void round_feature_subpanel_touch_second_size(LAOBJ** cells) { touch(cells); }
void round_feature_subpanel_touch_second_profile(LAOBJ** cells) { touch(cells); }

void round_feature_subpanel_use_marked(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  set_global(build_variant_flag, kit::fixnum(variant_marked));
  raise_change_flag();
  c.return_value(kit::fixnum(change_raised));
}

void round_feature_subpanel_use_selection(LAOBJ** cells) {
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

void round_feature_subpanel_switch_type(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  // Type 2 draws the second circle: its sizes must be entered afresh.
  bool second_circle = number_compare(c.cell(type_value), kit::fixnum(second_circle_type)) == 0;
  LAOBJ* value = second_circle ? nil() : vv(second_default);
  c.cell(second_size_value) = value;
  fill(c, second_size_param);
  c.cell(second_profile_value) = value;
  fill(c, second_profile_param);
  raise_change_flag();
  c.return_value(kit::fixnum(change_raised));
}

void round_feature_subpanel_run_build(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  if (number_compare(global(k::change_pending_flag), kit::fixnum(change_raised)) != 0) return c.return_value(nil());
  // Halving an empty size would fail inside the host's division: the build
  // is refused before any of its calls, each empty size is reported, and the
  // change flag stays raised so that the change is built once the size is
  // entered.
  bool refused = false;
  for (const auto& r : required_sizes) {
    if (c.cell(r.variable) != nil()) continue;
    LAOBJ* text = c.call(kit_op::error_report_text, {plist_get(c, c.cell(parameter_table), vv(r.parameter))});
    c.call(op::report_message, {text});
    refused = true;
  }
  if (refused) return c.return_value(nil());

  for (const SizeSetting& s : size_settings) {
    LAOBJ* value = s.halved != Cell{} ? c.call_primitive(Ldivide, {c.cell(s.halved), kit::fixnum(size_divisor)})
                                      : kit::fixnum(0);
    set_global(s.global, value);
  }
  LAOBJ* arguments[std::size(build_arguments)];
  LAOBJ** a = arguments;
  for (const BuildArgument& b : build_arguments) {
    switch (b.source) {
      case BuildArgument::cell: *a++ = c.cell(b.index); break;
      case BuildArgument::global: *a++ = global(b.index); break;
      case BuildArgument::nil: *a++ = nil(); break;
      case BuildArgument::fixnum: *a++ = kit::fixnum(b.index); break;
    }
  }
  c.call_staged(op::round_feature_build, arguments, a);
  set_global(k::change_pending_flag, kit::fixnum(change_cleared));
  c.return_value(kit::fixnum(change_cleared));
}

void round_feature_subpanel_show_window(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  c.tail_call(k::set_aux_window_visible, {c.cell(window_value), vv(aux_window), vv(aux_window + 1),
                                          vv(aux_window + 2), vv(aux_window + 3), vv(aux_window + 4)});
}

void round_feature_subpanel_entry_property(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 1);
  LAOBJ* entry = plist_get(c, c.cell(raw_entries), c.arg(1));
  c.return_value(plist_get(c, entry, vv(mk::entry_raw_key)));
}

void round_feature_subpanel_action(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  LAOBJ* pending = c.cell(pending_pick);
  for (const PendingPick& p : pending_picks) {
    if (pending != vv(p.parameter)) continue;
    c.funcall(p.pick, {c.cell(step_result)});
    fill(c, p.parameter);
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
         {vv(k::short_entry_last_key), c.cell(object_value), global(mk::action_context_value)});
  LAOBJ* r = c.funcall(run_build_cell, {});
  c.tail_call(op::end_operation, {r});
}

void round_feature_subpanel_clear_selection(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  release_selection(c);
  c.tail_call(op::refresh_parameter_objects, {});
}

void round_feature_subpanel_idle(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  c.return_value(vv(mk::idle_local_result));
}

void round_feature_subpanel_selection_callback(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 1);
  c.tail_call(op::apply_selection_result, {c.arg(1)});
}

}  // namespace trevix2::round_feature_subpanel
