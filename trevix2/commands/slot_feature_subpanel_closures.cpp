// slot_feature_subpanel_command's local functions: the 28 closures that start
// the command afresh, load the panel's fields, enable and check parameters,
// store what the option requests picked, mark pending changes through the
// setters, remember the auxiliary window flag across runs, halve the entered
// widths and run slot_feature_build, and bracket the command's action as one
// host operation.  Every one is a closure body over the command's 54 cells
// (slot_feature_subpanel.h).
#include <iterator>
#include <vector>

#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/machine_roles.h"
#include "trevix2/commands/slot_feature_subpanel.h"
#include "trevix2/top/constants.h"
#include "trevix2/top/module.h"

namespace trevix2::slot_feature_subpanel {
namespace {

// Host operations that the subpanel kits call (symbol constants).
namespace kit_op {
constexpr int forward_callback_value = 6524;
constexpr int apply_setting_pair = 6525;
constexpr int list_contains = 6527;
constexpr int error_report_text = 6528;
constexpr int read_record_field = 6529;
constexpr int slot_feature_build = 6367;  // the build script, a function of this module
}  // namespace kit_op

// Keywords: the enabled state load_fields passes on, and whether
// check_enabled reports a disabled parameter.
constexpr int enabled_state_keyword = 889;
constexpr int report_disabled_keyword = 6526;

// What apply_forwarded hands back to the host with the forwarded value.
constexpr int forwarded_setting_key = 914;
constexpr int forwarded_table_key = 915;

// The auxiliary window flag that outlives the command.
constexpr int aux_flag_global = 1896;

// The globals the build trigger sets right before its build: the halved
// widths, the alternative first width and the closing value it passes as 0,
// and one more global it sets to 0 without passing it.
constexpr int half_width_global = 325;
constexpr int half_second_width_global = 334;
constexpr int closing_value_global = 337;
constexpr int alternative_width_global = 331;
constexpr int unpassed_global = 163;

// The change flag's two states and the build variant's two values.
constexpr int change_raised = 1;
constexpr int change_cleared = 0;
constexpr int variant_reference = 0;
constexpr int variant_selection = 1;

// The slot type every run starts with, and the divisor of the entered widths.
constexpr int start_slot_type = 1;
constexpr int width_divisor = 2;

// The name of the operation that the action records.
constexpr int operation_name = 2039;

// The auxiliary window: constant `aux_window` designates it, and the four
// constants after it are its creation operand, hidden value, creation option
// value and linked item.
constexpr int aux_window = 2034;

// The panel fields, one row per parameter in the order load_fields tests them
// and start loads them: the field written (with `field_type` under
// field_type_keyword where it is non-zero) and the record key that goes to
// read_record_field with an enabled state.  The slot type's field and result
// are its converted value; start enables the second width and the end
// amount.
struct FieldRow {
  int parameter;
  Cell variable;
  int field;
  int field_type;
  int record_key;
  bool choice;
  bool enabled_at_start;
};
// clang-format off
constexpr FieldRow panel_fields[] = {
    // parameter          variable            field  field_type            record  choice  enabled_at_start
    {aux_flag_param,      aux_flag_value,     1995,  0,                    1996,   false,  false},
    {object_param,        object_value,       1997,  0,                    1998,   false,  false},
    {first_point_param,   first_point_value,  1999,  mk::field_alt_type,   2000,   false,  false},
    {second_point_param,  second_point_value, 2001,  mk::field_alt_type,   2002,   false,  false},
    {reference_param,     reference_value,    2003,  0,                    2004,   false,  false},
    {selection_param,     selection_value,    2005,  0,                    2006,   false,  false},
    {slot_type_param,     slot_type_value,    2007,  0,                    2008,   true,   false},
    {width_param,         width_value,        2009,  mk::value_field_type, 2010,   false,  false},
    {amount_param,        amount_value,       2011,  mk::value_field_type, 2012,   false,  false},
    {flag_param,          flag_value,         2013,  0,                    2014,   false,  false},
    {second_width_param,  second_width_value, 2015,  mk::value_field_type, 2016,   false,  true},
    {end_amount_param,    end_amount_value,   2017,  mk::value_field_type, 2018,   false,  true},
    {closing_param,       closing_value,      2019,  0,                    2020,   false,  false},
};

// A pick left open when the action runs: the select function that finishes it.
struct PendingPick {
  int parameter;
  Cell select;
};
constexpr PendingPick pending_picks[] = {
    {object_param,    select_object_cell},
    {reference_param, select_reference_cell},
    {selection_param, select_selection_cell},
};

// The globals the build trigger sets before its build, in this order: half of
// an entered width, or fixnum 0.
struct WidthSetting {
  int global;
  Cell halved;  // 0: the global is set to fixnum 0
};
constexpr WidthSetting width_settings[] = {
    {half_width_global,        width_value},
    {half_second_width_global, second_width_value},
    {closing_value_global,     Cell{}},
    {alternative_width_global, Cell{}},
    {unpassed_global,          Cell{}},
};
// The widths without which the build refuses to run: halving NIL would fail.
constexpr struct {
  Cell variable;
  int parameter;
} required_widths[] = {
    {width_value,        width_param},
    {second_width_value, second_width_param},
};

// The 14 arguments of slot_feature_build, by position: a cell's value, a
// global's value (read back after all widths are set), or NIL.
struct BuildArgument {
  enum Source : unsigned char { cell, global, nil } source;
  int index;
};
constexpr BuildArgument build_arguments[] = {
    {BuildArgument::cell,   slot_type_value},           //  1 slot type
    {BuildArgument::nil,    0},                         //  2 size selector
    {BuildArgument::cell,   amount_value},              //  3 profile amount
    {BuildArgument::cell,   flag_value},                //  4 no-apply flag
    {BuildArgument::cell,   object_value},              //  5 target object
    {BuildArgument::cell,   reference_value},           //  6 reference
    {BuildArgument::cell,   selection_value},           //  7 selection
    {BuildArgument::cell,   first_point_value},         //  8 first centre
    {BuildArgument::cell,   second_point_value},        //  9 second centre
    {BuildArgument::global, half_width_global},         // 10 first outline size
    {BuildArgument::global, half_second_width_global},  // 11 second outline size
    {BuildArgument::global, alternative_width_global},  // 12 alternative first outline size
    {BuildArgument::global, closing_value_global},      // 13 closing value
    {BuildArgument::cell,   end_amount_value},          // 14 second profile amount
};

// The values the action's operation record lists, in order.
constexpr Cell operation_values[] = {object_value, first_point_value, second_point_value, slot_type_value,
                                     width_value,  second_width_value, end_amount_value};

// The action's operation details: two groups of (parameter value) pairs.
struct DetailPair {
  int parameter;
  Cell variable;
};
constexpr DetailPair operation_details[2][2] = {
    {{flag_param,      flag_value},      {amount_param,    amount_value}},
    {{reference_param, reference_value}, {selection_param, selection_value}},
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

// appendl: the list `front` followed by `back`, front's conses copied and
// back shared.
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

void set_option_field(kit::Closure& c, int field, int state) {
  c.call(op::set_form_field, {vv(mk::field_key_keyword), vv(field), vv(mk::field_value_keyword), vv(state)});
}

// A parameter put in use: its key joins the active keys and its option field
// shows field_state_unmarked.
void put_in_use(kit::Closure& c, int parameter, int option_field) {
  c.cell(active_keys) = c.call_primitive(Ladjoin, {vv(parameter), c.cell(active_keys)});
  set_option_field(c, option_field, mk::field_state_unmarked);
}

// A parameter taken out of use: its key leaves the active keys and its option
// field shows field_state_marked.
void take_out_of_use(kit::Closure& c, int parameter, int option_field) {
  c.cell(active_keys) = c.call(op::remove_from_list, {vv(parameter), c.cell(active_keys)});
  set_option_field(c, option_field, mk::field_state_marked);
}

// The slot type converted for its panel field.
LAOBJ* converted_slot_type(kit::Closure& c) {
  return c.call(
      op::convert_value_for_field,
      {vv(mk::choice_field_type), plist_get(c, c.cell(choice_lists), vv(slot_type_param)), c.cell(slot_type_value)});
}

bool is_disabled(kit::Closure& c, LAOBJ* key) {
  return c.call(kit_op::list_contains, {key, c.cell(disabled_keys)}) != nil();
}

// Reports the error text of `parameter`'s entry field.
void report_parameter(kit::Closure& c, LAOBJ* parameter) {
  LAOBJ* text = c.call(kit_op::error_report_text, {plist_get(c, c.cell(parameter_table), parameter)});
  c.call(op::report_message, {text});
}

// The second default when the host accepts it as an entered value, else NIL;
// each call asks the host anew.
LAOBJ* accepted_second_default(kit::Closure& c) {
  LAOBJ* d = vv(second_default);
  if (d == nil()) return nil();
  return c.call(op::convert_step_input_c, {d}) == vv(mk::input_accepted) ? d : nil();
}

// A pick read: a wrapper (6507 answer selection) with a non-NIL answer gives
// that answer to return at once (`early`); otherwise the candidate is the
// wrapper's selection, or the pick itself.
struct Reading {
  LAOBJ* early;
  LAOBJ* candidate;
};
Reading read_pick(LAOBJ* p) {
  p = as_list(p);
  if (is_cons(p) && car(p) == vv(mk::pick_wrapper_head)) {
    LAOBJ* answer = cadr(p);
    if (answer != nil()) return {answer, nil()};
    p = caddr(p);
  }
  return {nullptr, as_list(p)};
}

// Releases the selection's host object and forgets it.
void release_selection(kit::Closure& c) {
  c.call(op::release_parameter_object, {plist_get(c, c.cell(parameter_objects), vv(selection_param))});
  plist_store(c, parameter_objects, nil(), selection_param);
}

void raise_change_flag() { set_global(k::change_pending_flag, kit::fixnum(change_raised)); }

// The setters that do nothing more: raise the change flag and return 1.
void mark_change(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  raise_change_flag();
  c.return_value(kit::fixnum(change_raised));
}

void load(kit::Closure& c, int parameter) { c.funcall(load_fields_cell, {vv(parameter)}); }

}  // namespace

void slot_feature_subpanel_start(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  c.cell(aux_flag_value) = global(aux_flag_global);

  LAOBJ* q = c.call(op::query_selection, {vv(mk::selection_query_first), nil(), vv(mk::selection_query_third), nil()});
  LAOBJ* object = nil();
  if (q != nil() && c.call(op::apply_selection_result, {q}) == vv(mk::input_accepted)) object = q;
  c.cell(object_value) = object;

  c.cell(first_point_value) = nil();
  c.cell(second_point_value) = nil();
  c.call(op::mark_value, {nil()});

  // The reference in use, the selection out of use.
  plist_store(c, saved_values, nil(), reference_param);
  c.cell(reference_value) = nil();
  put_in_use(c, reference_param, reference_option_field);
  plist_store(c, saved_values, nil(), selection_param);
  take_out_of_use(c, selection_param, selection_option_field);

  c.cell(slot_type_value) = kit::fixnum(start_slot_type);
  c.cell(width_value) = nil();

  // The amount out of use, the flag set.
  plist_store(c, saved_values, nil(), amount_param);
  take_out_of_use(c, amount_param, amount_option_field);
  c.cell(flag_value) = LSYMBOL::St;

  c.cell(second_width_value) = accepted_second_default(c);
  c.cell(end_amount_value) = accepted_second_default(c);
  c.cell(closing_value) = nil();

  for (const FieldRow& row : panel_fields) {
    if (row.enabled_at_start)
      c.funcall(load_fields_cell, {vv(row.parameter), vv(enabled_state_keyword), LSYMBOL::St});
    else
      load(c, row.parameter);
  }
  c.return_value(nil());
}

void slot_feature_subpanel_load_fields(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::with_keys(1));
  LAOBJ* values[2] = {nil(), nil()};
  LAOBJ* supplied[2] = {nil(), nil()};
  c.parse_keywords({enabled_state_keyword, mk::load_values_keyword}, values, supplied);
  LAOBJ* enabled = values[0];
  bool enabled_given = supplied[0] != nil();
  LAOBJ* load_values = supplied[1] != nil() ? values[1] : LSYMBOL::St;
  LAOBJ* key = c.arg(1);
  for (const FieldRow& row : panel_fields) {
    if (key != vv(row.parameter)) continue;
    if (load_values != nil()) {
      LAOBJ* shown = row.choice ? converted_slot_type(c) : c.cell(row.variable);
      if (row.field_type != 0)
        c.call(op::set_form_field, {vv(mk::field_key_keyword), vv(row.field), vv(mk::field_value_keyword), shown,
                                    vv(mk::field_type_keyword), vv(row.field_type)});
      else
        c.call(op::set_form_field, {vv(mk::field_key_keyword), vv(row.field), vv(mk::field_value_keyword), shown});
    }
    if (enabled_given) {
      c.call(kit_op::read_record_field, {enabled, vv(row.record_key)});
      c.funcall(set_enabled_cell, {key, enabled});
    }
    c.return_value(row.choice ? converted_slot_type(c) : c.cell(row.variable));
    return;
  }
  c.tail_call(op::commit_form_fields, {vv(mk::fields_done_tag), key});
}

void slot_feature_subpanel_set_enabled(LAOBJ** cells) {
  bool state_given = vs_top - vs_base > 1;
  kit::Closure c = enter(cells, kit::Arity{1, 1, false});
  LAOBJ* key = c.arg(1);
  if (state_given) {
    if (c.arg(2) != nil())
      c.cell(disabled_keys) = c.call(op::remove_from_list, {key, c.cell(disabled_keys)});
    else
      c.cell(disabled_keys) = c.call_primitive(Ladjoin, {key, c.cell(disabled_keys)});
  }
  c.return_value(boolean(!is_disabled(c, key)));
}

void slot_feature_subpanel_check_enabled(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::with_keys(1));
  LAOBJ* report = nil();
  LAOBJ* supplied = nil();
  c.parse_keywords({report_disabled_keyword}, &report, &supplied);
  if (supplied == nil()) report = LSYMBOL::St;
  LAOBJ* key = c.arg(1);
  if (!is_disabled(c, key)) return c.return_value(LSYMBOL::St);
  if (report != nil()) report_parameter(c, key);
  c.return_value(nil());
}

void slot_feature_subpanel_filter_input(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 1);
  LAOBJ* x = c.arg(1);
  LAOBJ* r = c.funcall(forward_value_cell, {x});
  c.cell(forwarded_value) = r;
  c.return_value(r != nil() ? nil() : x);
}

void slot_feature_subpanel_apply_forwarded(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  c.tail_call(kit_op::apply_setting_pair,
              {vv(forwarded_setting_key), c.cell(forwarded_value), vv(forwarded_table_key), c.cell(parameter_table)});
}

void slot_feature_subpanel_forward_value(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 1);
  c.tail_call(kit_op::forward_callback_value, {c.arg(1), c.cell(disabled_keys)});
}

void slot_feature_subpanel_select_object(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 1);
  Reading p = read_pick(c.arg(1));
  if (p.early != nullptr) return c.return_value(p.early);
  if (p.candidate == nil()) return c.return_value(nil());
  LAOBJ* v = c.cell(object_value) = car(p.candidate);
  if (v == nil()) return c.return_value(nil());
  if (v == vv(mk::pick_alt_value)) return c.return_value(vv(mk::value_stored_alt_result));
  c.funcall(set_object_cell, {});
  c.return_value(vv(mk::value_stored_result));
}

void slot_feature_subpanel_select_reference(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 1);
  Reading p = read_pick(c.arg(1));
  if (p.early != nullptr) return c.return_value(p.early);
  if (p.candidate == nil()) return c.return_value(nil());
  LAOBJ* v = car(p.candidate);
  if (c.call(op::value_is_marked, {v, cons(c.cell(reference_value), nil())}) == nil())
    c.call(op::unmark_value, {c.cell(reference_value), nil()});
  c.cell(reference_value) = v;
  if (c.call(op::mark_value, {c.cell(reference_value)}) == nil()) return c.return_value(nil());
  c.funcall(set_reference_cell, {});
  put_in_use(c, reference_param, reference_option_field);
  plist_store(c, saved_values, c.cell(reference_value), reference_param);
  c.return_value(vv(mk::value_stored_result));
}

void slot_feature_subpanel_select_selection(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 1);
  LAOBJ* p = as_list(c.arg(1));
  if (c.call(op::remove_from_list, {nil(), p}) == nil()) return c.return_value(nil());
  if (LAOBJ* third = caddr(p); third != nil()) return c.return_value(third);
  LAOBJ* first = car(p);
  c.cell(selection_value) = is_cons(first) ? first : cons(first, cons(cadr(p), cons(cadddr(p), nil())));
  c.funcall(set_selection_cell, {});
  put_in_use(c, selection_param, selection_option_field);
  plist_store(c, saved_values, c.cell(selection_value), selection_param);
  c.return_value(vv(mk::value_stored_result));
}

void slot_feature_subpanel_store_aux_flag(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  set_global(aux_flag_global, c.cell(aux_flag_value));
  // Tail call of show_aux_window: its values become this closure's values.
  LAOBJ** base = &c.arg(1);
  vs_base = vs_top = base;
  funcall(c.cell(show_aux_window_cell));
}

void slot_feature_subpanel_set_object(LAOBJ** cells) { mark_change(cells); }
void slot_feature_subpanel_set_first_point(LAOBJ** cells) { mark_change(cells); }
void slot_feature_subpanel_set_second_point(LAOBJ** cells) { mark_change(cells); }
void slot_feature_subpanel_set_width(LAOBJ** cells) { mark_change(cells); }
void slot_feature_subpanel_set_amount(LAOBJ** cells) { mark_change(cells); }
void slot_feature_subpanel_set_flag(LAOBJ** cells) { mark_change(cells); }
void slot_feature_subpanel_set_second_width(LAOBJ** cells) { mark_change(cells); }
void slot_feature_subpanel_set_end_amount(LAOBJ** cells) { mark_change(cells); }

void slot_feature_subpanel_set_reference(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  set_global(build_variant_flag, kit::fixnum(variant_reference));
  raise_change_flag();
  c.return_value(kit::fixnum(change_raised));
}

void slot_feature_subpanel_set_selection(LAOBJ** cells) {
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

void slot_feature_subpanel_set_slot_type(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  // Slot type 2 draws a second outline: its widths must be entered afresh.
  bool second_outline = number_compare(c.cell(slot_type_value), kit::fixnum(second_outline_type)) == 0;
  LAOBJ* value = second_outline ? nil() : vv(second_default);
  c.cell(second_width_value) = value;
  load(c, second_width_param);
  c.cell(end_amount_value) = value;
  load(c, end_amount_param);
  raise_change_flag();
  c.return_value(kit::fixnum(change_raised));
}

void slot_feature_subpanel_apply(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  if (number_compare(global(k::change_pending_flag), kit::fixnum(change_raised)) != 0) return c.return_value(nil());
  // Halving a width not entered would fail inside the host's division: the
  // build is refused before any of its calls, each missing width is reported
  // with its parameter's error text, and the change flag stays raised so
  // that the change is built once the width is entered.
  bool refused = false;
  for (const auto& r : required_widths) {
    if (c.cell(r.variable) != nil()) continue;
    report_parameter(c, vv(r.parameter));
    refused = true;
  }
  if (refused) return c.return_value(nil());

  for (const WidthSetting& s : width_settings) {
    LAOBJ* value =
        s.halved != Cell{} ? c.call_primitive(Ldivide, {c.cell(s.halved), kit::fixnum(width_divisor)}) : kit::fixnum(0);
    set_global(s.global, value);
  }
  LAOBJ* arguments[std::size(build_arguments)];
  LAOBJ** a = arguments;
  for (const BuildArgument& b : build_arguments) {
    switch (b.source) {
      case BuildArgument::cell:
        *a++ = c.cell(b.index);
        break;
      case BuildArgument::global:
        *a++ = global(b.index);
        break;
      case BuildArgument::nil:
        *a++ = nil();
        break;
    }
  }
  c.call_staged(kit_op::slot_feature_build, arguments, a);
  set_global(k::change_pending_flag, kit::fixnum(change_cleared));
  c.return_value(kit::fixnum(change_cleared));
}

void slot_feature_subpanel_show_aux_window(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  c.tail_call(k::set_aux_window_visible, {c.cell(aux_flag_value), vv(aux_window), vv(aux_window + 1),
                                          vv(aux_window + 2), vv(aux_window + 3), vv(aux_window + 4)});
}

void slot_feature_subpanel_get_entry_value(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 1);
  LAOBJ* entry = plist_get(c, c.cell(raw_entries), c.arg(1));
  c.return_value(plist_get(c, entry, vv(mk::entry_raw_key)));
}

void slot_feature_subpanel_action(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  LAOBJ* pending = c.cell(pending_pick);
  for (const PendingPick& p : pending_picks) {
    if (pending != vv(p.parameter)) continue;
    c.funcall(p.select, {c.cell(step_result)});
    load(c, p.parameter);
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
  LAOBJ* built = c.funcall(apply_cell, {});
  c.tail_call(op::end_operation, {built});
}

void slot_feature_subpanel_alt_finish(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  release_selection(c);
  c.tail_call(op::refresh_parameter_objects, {});
}

void slot_feature_subpanel_idle(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  c.return_value(vv(mk::idle_local_result));
}

void slot_feature_subpanel_on_selection(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 1);
  c.tail_call(op::apply_selection_result, {c.arg(1)});
}

}  // namespace trevix2::slot_feature_subpanel
