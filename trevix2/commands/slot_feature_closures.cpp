// slot_feature_command's local functions: the 25 closures that store the
// command's parameter values, keep the panel fields in step with them,
// remember some of them across runs in module globals, raise the change flag,
// run slot_feature_build when a change is pending, and bracket the command's
// action as one host operation.  Every one is a closure body over the
// command's 49 cells (slot_feature.h); they call each other through those
// cells and the host through link slots.
#include <iterator>
#include <vector>

#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/machine_roles.h"
#include "trevix2/commands/slot_feature.h"
#include "trevix2/top/constants.h"
#include "trevix2/top/module.h"

namespace trevix2::slot_feature {
namespace {

// Host operations that only the closure kits call (symbol constants).
namespace kit_op {
constexpr int store_parameter_value = 6516;
constexpr int lookup_table_value = 6501;
constexpr int error_report_text = 6528;
constexpr int slot_feature_build = 6367;  // the build script, a function of this module
}  // namespace kit_op

// The command's own module globals: what one run remembers for the next.
constexpr int last_size_list = 1292;      // 0 or 1
constexpr int size_row_choices_b = 1293;  // the size row's choices after a size list other than 0
constexpr int size_row_choices_a = 1295;  // the size row's choices after size list 0
constexpr int last_size_row_choices = 1297;
constexpr int last_size_row = 1299;
constexpr int last_size_selector = 1300;
constexpr int last_slot_type = 1301;
constexpr int last_aux_flag = 1302;

// The five build values the build trigger reads from host tables.
constexpr int main_circle_size = 325;
constexpr int extra_circle_size = 331;
constexpr int second_circle_size = 334;
constexpr int triangle_height = 337;
constexpr int second_profile_amount = 340;

// The change flag's two states and the build variant's two values.
constexpr int change_raised = 1;
constexpr int change_cleared = 0;
constexpr int variant_reference = 0;
constexpr int variant_selection = 1;

// The fixed operands of every table read of the build trigger: the key before
// the size row, the key before the column, and the value after choice_keyword.
constexpr int lookup_row_key = 327;
constexpr int lookup_column_key = 328;
constexpr int lookup_choice_value = 330;

// The name of the operation that the action records.
constexpr int operation_name = 1457;

// The auxiliary window: constant `aux_window` designates it, and the four
// constants after it are its creation operand, hidden value, creation option
// value and linked item.
constexpr int aux_window = 1452;

// The slot type whose build draws a second outline from the second size.
constexpr int two_outline_slot_type = 2;

// The panel field of each parameter, in the order load_fields tests the keys
// and start fills them.  `type` goes with field_type_keyword where it is
// non-zero; a choice parameter's field and result are its converted value.
struct FieldRow {
  int parameter;
  Cell variable;
  int field;
  int type;
  bool choice;
};
// clang-format off
constexpr FieldRow panel_fields[] = {
    // parameter           variable             field  type                  choice
    {aux_flag_param,       aux_flag_value,       1421,  0,                    false},
    {object_param,         object_value,         1422,  0,                    false},
    {first_point_param,    first_point_value,    1423,  mk::field_alt_type,   false},
    {second_point_param,   second_point_value,   1424,  mk::field_alt_type,   false},
    {reference_param,      reference_value,      1425,  0,                    false},
    {selection_param,      selection_value,      1426,  0,                    false},
    {size_list_param,      size_list_value,      1427,  0,                    true},
    {size_row_param,       size_row_value,       1428,  0,                    true},
    {slot_type_param,      slot_type_value,      1429,  0,                    true},
    {amount_param,         amount_value,         1430,  mk::value_field_type, false},
    {no_apply_param,       no_apply_value,       1431,  0,                    false},
    {size_selector_param,  size_selector_value,  1432,  0,                    false},
    {closing_param,        closing_value,        1433,  0,                    false},
};

// The choice lists start asks the host to store first, in this order.
struct ChoiceStart {
  int parameter;
  int choices;
};
constexpr ChoiceStart choice_starts[] = {
    {size_list_param, 1418},
    {size_row_param,  1419},
    {slot_type_param, 1420},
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

// The five table reads of the build trigger, in the order they run; each
// stores its first value into `global`.
struct TableRead {
  int table;
  int column;
  int global;
};
constexpr TableRead table_reads[] = {
    // table  column  global
    {1446,    329,    main_circle_size},
    {1447,    333,    extra_circle_size},
    {1448,    336,    second_circle_size},
    {1449,    339,    triangle_height},
    {1450,    342,    second_profile_amount},
};

// The 14 arguments of slot_feature_build, by position: a cell's value or a
// global's value.  Positions 11 and 12 take the third and second table reads.
struct BuildArgument {
  enum Source : unsigned char { cell, global } source;
  int index;
};
constexpr BuildArgument build_arguments[] = {
    {BuildArgument::cell,   slot_type_value},        //  1 slot type
    {BuildArgument::cell,   size_selector_value},    //  2 size selector
    {BuildArgument::cell,   amount_value},           //  3 amount
    {BuildArgument::cell,   no_apply_value},         //  4 no-apply flag
    {BuildArgument::cell,   object_value},           //  5 target object
    {BuildArgument::cell,   reference_value},        //  6 reference
    {BuildArgument::cell,   selection_value},        //  7 selection
    {BuildArgument::cell,   first_point_value},      //  8 first centre
    {BuildArgument::cell,   second_point_value},     //  9 second centre
    {BuildArgument::global, main_circle_size},       // 10 first outline size
    {BuildArgument::global, second_circle_size},     // 11 second outline size
    {BuildArgument::global, extra_circle_size},      // 12 first outline size with the size selector
    {BuildArgument::global, triangle_height},        // 13 closing value
    {BuildArgument::global, second_profile_amount},  // 14 second profile amount
};

// The values the action's operation record lists, in order.
constexpr Cell operation_values[] = {object_value,  first_point_value, second_point_value,
                                     size_list_value, size_row_value,  slot_type_value};

// The action's operation details: two groups of (parameter value) pairs.
struct DetailPair {
  int parameter;
  Cell variable;
};
constexpr DetailPair operation_details[2][2] = {
    {{no_apply_param,  no_apply_value},  {amount_param,    amount_value}},
    {{reference_param, reference_value}, {selection_param, selection_value}},
};

// set_size_list: a size list numerically 0 takes the first row, any other the
// second.  The row gives the global whose choices the size row gets, and the
// size list and size row remembered, the size row being also the result.
struct SizeListSwitch {
  int size_row_choices;
  int remembered_list;
  int remembered_row;
};
constexpr SizeListSwitch size_list_switches[] = {
    {size_row_choices_a, 0, 0},
    {size_row_choices_b, 1, 10},
};
// clang-format on
constexpr int zero_size_list = 0;

LAOBJ* nil() { return LSYMBOL::Snil; }
LAOBJ* vv(int k) { return module.VV[k]; }
bool is_cons(LAOBJ* x) { return x->type == LType::Cons; }
bool is_list(LAOBJ* x) { return x == nil() || is_cons(x); }
LAOBJ* cons(LAOBJ* first, LAOBJ* rest) { return new (mobject(sizeof(LCONS))) LCONS(first, rest); }

// A closure's entry: its frame and argument checks over the command's cells.
kit::Closure enter(LAOBJ** cells, kit::Arity arity) { return kit::Closure(module, cells, cell_count, arity); }
// The entry of a closure with a fixed argument count: the frame test, then
// the count checked with VS::check.
kit::Closure enter_fixed(LAOBJ** cells, int count) {
  if (!(vs_base + count + kit::call_staging_slots < vs_limit)) vs_overflow();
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
LAOBJ* as_list(LAOBJ* x) { return is_list(x) ? x : nil(); }

// appendl: the list `front` followed by `back`, front's conses copied.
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

void set_option_field(kit::Closure& c, int option_field, int state) {
  c.call(op::set_form_field, {vv(mk::field_key_keyword), vv(option_field), vv(mk::field_value_keyword), vv(state)});
}

// A parameter of an alternative pair switched on: it joins the active
// parameters and its option field shows field_state_unmarked.
void switch_on(kit::Closure& c, int parameter, int option_field) {
  c.cell(active_parameters) = c.call_primitive(Ladjoin, {vv(parameter), c.cell(active_parameters)});
  set_option_field(c, option_field, mk::field_state_unmarked);
}

// Switched off: it leaves the active parameters and its option field shows
// field_state_marked.
void switch_off(kit::Closure& c, int parameter, int option_field) {
  c.cell(active_parameters) = c.call(op::remove_from_list, {vv(parameter), c.cell(active_parameters)});
  set_option_field(c, option_field, mk::field_state_marked);
}

// A choice parameter's value converted for its panel field.
LAOBJ* converted(kit::Closure& c, const FieldRow& row) {
  return c.call(
      op::convert_value_for_field,
      {vv(mk::choice_field_type), plist_get(c, c.cell(choice_lists), vv(row.parameter)), c.cell(row.variable)});
}

// The items of an object or reference pick: a wrapper (head value items) with
// a non-NIL value gives that value to return at once (`early`); otherwise the
// items are the wrapper's third element, or the result itself.
struct Unwrapped {
  LAOBJ* early;
  LAOBJ* items;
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

void raise_change_flag() { set_global(k::change_pending_flag, kit::fixnum(change_raised)); }

// The setters that only raise the change flag.
void touch(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  raise_change_flag();
  c.return_value(kit::fixnum(change_raised));
}

// The setters that raise the flag and remember their parameter's value in a
// global; the value is their result.
void remember(LAOBJ** cells, Cell variable, int remembered) {
  kit::Closure c = enter(cells, kit::optional(1));
  raise_change_flag();
  set_global(remembered, c.cell(variable));
  c.return_value(global(remembered));
}

// The parameter whose missing value would stop slot_feature_build in its
// arithmetic, or 0 when every value it computes with is there: the slot type
// it compares with 2, the first outline size that the size selector picks
// (build argument 12 when the selector is set, else 10), and for slot type 2
// the second outline size.  The sizes come from the size row's table reads.
int missing_build_value(kit::Closure& c) {
  LAOBJ* slot_type = c.cell(slot_type_value);
  if (slot_type == nil()) return slot_type_param;
  int first_size = c.cell(size_selector_value) != nil() ? extra_circle_size : main_circle_size;
  if (global(first_size) == nil()) return size_row_param;
  bool second_outline = number_compare(slot_type, kit::fixnum(two_outline_slot_type)) == 0;
  if (second_outline && global(second_circle_size) == nil()) return size_row_param;
  return 0;
}

}  // namespace

void slot_feature_start(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  for (const ChoiceStart& s : choice_starts) c.funcall(set_choices_cell, {vv(s.parameter), vv(s.choices)});
  c.cell(aux_flag_value) = global(last_aux_flag);

  LAOBJ* r = c.call(op::query_selection, {vv(mk::selection_query_first), nil(), vv(mk::selection_query_third), nil()});
  LAOBJ* object = nil();
  if (r != nil() && c.call(op::apply_selection_result, {r}) == vv(mk::input_accepted)) object = r;
  c.cell(object_value) = object;

  c.cell(first_point_value) = nil();
  c.cell(second_point_value) = nil();
  c.call(op::mark_value, {nil()});

  // The reference on, the selection off; the selection keeps its value.
  plist_store(c, kept_values, nil(), reference_param);
  c.cell(reference_value) = nil();
  switch_on(c, reference_param, reference_option_field);
  plist_store(c, kept_values, nil(), selection_param);
  switch_off(c, selection_param, selection_option_field);

  c.cell(size_list_value) = global(last_size_list);
  c.funcall(set_choices_cell, {vv(size_row_param), global(last_size_row_choices)});
  c.cell(size_row_value) = global(last_size_row);
  c.cell(slot_type_value) = global(last_slot_type);

  // The amount off, keeping its value; the no-apply flag on.
  plist_store(c, kept_values, nil(), amount_param);
  switch_off(c, amount_param, amount_option_field);
  c.cell(no_apply_value) = LSYMBOL::St;
  c.cell(size_selector_value) = global(last_size_selector);
  c.cell(closing_value) = nil();

  for (const FieldRow& row : panel_fields) c.funcall(load_fields_cell, {vv(row.parameter)});
  c.return_value(nil());
}

void slot_feature_load_fields(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::with_keys(1));
  LAOBJ* load = nil();
  LAOBJ* supplied = nil();
  c.parse_keywords({mk::load_values_keyword}, &load, &supplied);
  if (supplied == nil()) load = LSYMBOL::St;
  LAOBJ* key = c.arg(1);
  for (const FieldRow& row : panel_fields) {
    if (key != vv(row.parameter)) continue;
    if (load != nil()) {
      LAOBJ* shown = row.choice ? converted(c, row) : c.cell(row.variable);
      if (row.type != 0)
        c.call(op::set_form_field, {vv(mk::field_key_keyword), vv(row.field), vv(mk::field_value_keyword), shown,
                                    vv(mk::field_type_keyword), vv(row.type)});
      else
        c.call(op::set_form_field, {vv(mk::field_key_keyword), vv(row.field), vv(mk::field_value_keyword), shown});
    }
    c.return_value(row.choice ? converted(c, row) : c.cell(row.variable));
    return;
  }
  c.tail_call(op::commit_form_fields, {vv(mk::fields_done_tag), key});
}

void slot_feature_select_object(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 1);
  Unwrapped u = unwrap(c.arg(1));
  if (u.early != nullptr) return c.return_value(u.early);
  if (u.items == nil()) return c.return_value(nil());
  LAOBJ* item = c.cell(object_value) = car(u.items);
  if (item == vv(mk::pick_alt_value)) return c.return_value(vv(mk::value_stored_alt_result));
  c.funcall(set_object_cell, {});
  c.return_value(vv(mk::value_stored_result));
}

void slot_feature_select_reference(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 1);
  Unwrapped u = unwrap(c.arg(1));
  if (u.early != nullptr) return c.return_value(u.early);
  if (u.items == nil()) return c.return_value(nil());
  LAOBJ* p = car(u.items);
  if (c.call(op::value_is_marked, {p, cons(c.cell(reference_value), nil())}) == nil())
    c.call(op::unmark_value, {c.cell(reference_value), nil()});
  c.cell(reference_value) = p;
  if (c.call(op::mark_value, {c.cell(reference_value)}) == nil()) return c.return_value(nil());
  c.funcall(set_reference_cell, {});
  switch_on(c, reference_param, reference_option_field);
  plist_store(c, kept_values, c.cell(reference_value), reference_param);
  c.return_value(vv(mk::value_stored_result));
}

void slot_feature_select_selection(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 1);
  LAOBJ* x = as_list(c.arg(1));
  LAOBJ* selection = nil();
  if (c.call(op::remove_from_list, {nil(), x}) != nil()) {
    if (LAOBJ* third = caddr(x); third != nil()) return c.return_value(third);
    LAOBJ* first = car(x);
    selection = is_list(first) ? first : cons(first, cons(cadr(x), cons(cadddr(x), nil())));
  }
  if (selection == nil()) return c.return_value(nil());
  c.cell(selection_value) = selection;
  c.funcall(set_selection_cell, {});
  switch_on(c, selection_param, selection_option_field);
  plist_store(c, kept_values, c.cell(selection_value), selection_param);
  c.return_value(vv(mk::value_stored_result));
}

void slot_feature_store_aux_flag(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  set_global(last_aux_flag, c.cell(aux_flag_value));
  // Tail call of show_aux_window: its values become this closure's values.
  LAOBJ** base = &c.arg(1);
  vs_base = vs_top = base;
  funcall(c.cell(show_aux_window_cell));
}

void slot_feature_set_object(LAOBJ** cells) { touch(cells); }
void slot_feature_set_first_point(LAOBJ** cells) { touch(cells); }
void slot_feature_set_second_point(LAOBJ** cells) { touch(cells); }
void slot_feature_set_amount(LAOBJ** cells) { touch(cells); }
void slot_feature_set_flag(LAOBJ** cells) { touch(cells); }

void slot_feature_set_reference(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  set_global(k::build_variant_flag, kit::fixnum(variant_reference));
  raise_change_flag();
  c.return_value(kit::fixnum(change_raised));
}

void slot_feature_set_selection(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  if (c.arg(1) == nil()) {
    LAOBJ* kept = plist_get(c, c.cell(parameter_objects), vv(selection_param));
    plist_store(c, parameter_objects, c.call(op::update_parameter_object, {c.cell(selection_value), kept}),
                selection_param);
  }
  set_global(k::build_variant_flag, kit::fixnum(variant_selection));
  raise_change_flag();
  c.return_value(kit::fixnum(change_raised));
}

void slot_feature_set_size_list(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  bool zero = number_compare(c.cell(size_list_value), kit::fixnum(zero_size_list)) == 0;
  const SizeListSwitch& s = size_list_switches[zero ? 0 : 1];
  raise_change_flag();
  LAOBJ* choices = global(s.size_row_choices);
  c.funcall(set_choices_cell, {vv(size_row_param), choices});
  set_global(last_size_row_choices, choices);
  set_global(last_size_list, kit::fixnum(s.remembered_list));
  set_global(last_size_row, kit::fixnum(s.remembered_row));
  c.return_value(kit::fixnum(s.remembered_row));
}

void slot_feature_set_size_row(LAOBJ** cells) { remember(cells, size_row_value, last_size_row); }
void slot_feature_set_slot_type(LAOBJ** cells) { remember(cells, slot_type_value, last_slot_type); }
void slot_feature_set_size_selector(LAOBJ** cells) { remember(cells, size_selector_value, last_size_selector); }

void slot_feature_apply(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  if (number_compare(global(k::change_pending_flag), kit::fixnum(change_raised)) != 0) return c.return_value(nil());
  for (const TableRead& t : table_reads)
    set_global(t.global, c.call(kit_op::lookup_table_value,
                                {vv(t.table), vv(lookup_row_key), c.cell(size_row_value), vv(lookup_column_key),
                                 vv(t.column), vv(k::choice_keyword), vv(lookup_choice_value)}));
  // A value the build would compute with is missing: the build is refused
  // before any of its calls, the parameter it hangs on is reported, and the
  // change stays pending so that it is built once the value is there.
  if (int parameter = missing_build_value(c); parameter != 0) {
    LAOBJ* text = c.call(kit_op::error_report_text, {plist_get(c, c.cell(parameter_list), vv(parameter))});
    c.call(op::report_message, {text});
    return c.return_value(nil());
  }
  LAOBJ* arguments[std::size(build_arguments)];
  LAOBJ** a = arguments;
  for (const BuildArgument& b : build_arguments)
    *a++ = b.source == BuildArgument::cell ? c.cell(b.index) : global(b.index);
  c.call_staged(kit_op::slot_feature_build, arguments, a);
  set_global(k::change_pending_flag, kit::fixnum(change_cleared));
  c.return_value(kit::fixnum(change_cleared));
}

void slot_feature_show_aux_window(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  c.tail_call(k::set_aux_window_visible, {c.cell(aux_flag_value), vv(aux_window), vv(aux_window + 1),
                                          vv(aux_window + 2), vv(aux_window + 3), vv(aux_window + 4)});
}

void slot_feature_set_choices(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 2);
  LAOBJ* key = c.arg(1);
  LAOBJ* value = c.arg(2);
  LAOBJ* source = plist_get(c, c.cell(choice_sources), key);
  LAOBJ* stored = c.call(kit_op::store_parameter_value, {vv(command_symbol), nil(), key, value, source});
  c.cell(choice_lists) = c.call_primitive(siLput_f, {c.cell(choice_lists), stored, key});
  c.return_value(value);
}

void slot_feature_get_entry_value(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 1);
  LAOBJ* record = plist_get(c, c.cell(entered_records), c.arg(1));
  c.return_value(plist_get(c, record, vv(mk::entry_raw_key)));
}

void slot_feature_action(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  LAOBJ* pending = c.cell(pending_pick);
  for (const PendingPick& p : pending_picks) {
    if (pending != vv(p.parameter)) continue;
    c.funcall(p.select, {c.cell(step_result)});
    c.funcall(load_fields_cell, {vv(p.parameter)});
  }
  c.cell(pending_pick) = nil();

  if (c.cell(record_operation) != nil()) {
    LAOBJ* values = nil();
    for (auto it = std::rbegin(operation_values); it != std::rend(operation_values); ++it)
      values = cons(c.cell(*it), values);
    LAOBJ* record = c.call(op::make_operation_record, {vv(operation_name), values, c.cell(parameter_list)});
    LAOBJ* groups = nil();
    for (auto g = std::rbegin(operation_details); g != std::rend(operation_details); ++g) {
      LAOBJ* pairs = nil();
      for (auto d = std::rbegin(*g); d != std::rend(*g); ++d)
        pairs = cons(cons(vv(d->parameter), cons(c.cell(d->variable), nil())), pairs);
      groups = cons(pairs, groups);
    }
    LAOBJ* details = c.call(op::make_operation_details, {groups, c.cell(parameter_list)});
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
  LAOBJ* r = c.funcall(apply_cell, {});
  c.tail_call(op::end_operation, {r});
}

void slot_feature_alt_finish(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  release_selection(c);
  c.tail_call(op::refresh_parameter_objects, {});
}

void slot_feature_idle(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  c.return_value(vv(mk::idle_local_result));
}

void slot_feature_on_selection(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 1);
  c.tail_call(op::apply_selection_result, {c.arg(1)});
}

}  // namespace trevix2::slot_feature
