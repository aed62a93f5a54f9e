// slot_feature_subpanel_command: its main function and its step machine.
// The machine asks for the command's thirteen parameters through the panel:
// the auxiliary window flag, the object and the two centre points, the
// reference or the selection, the slot type, the width, the amount or the
// flag, the second width and the end amount.  The widths and the amounts are
// numbers it converts with the host.  Every store into a parameter first
// asks whether the parameter is enabled, and the item choice filters its
// input through the host.  The closing token builds at once; at its closing
// label the machine runs the command's action.
#include <iterator>

#include "trevix2/commands/machine_roles.h"
#include "trevix2/commands/slot_feature_subpanel.h"
#include "trevix2/top/functions.h"
#include "trevix2/top/module.h"

namespace trevix2 {

namespace slot_feature_subpanel {
namespace {

using kit::any_token;
using kit::equals;
using kit::Flow;
using kit::is_marker;
using kit::is_value;
using kit::Machine;
using kit::otherwise;
using kit::Row;

// clang-format off
// ORDER parameter_table: parameter, then its entry field.
constexpr int parameter_entries[] = {
    aux_flag_param,     1908,  object_param,       1909,  first_point_param,  1910,  second_point_param, 1911,
    reference_param,    1912,  selection_param,    1913,  slot_type_param,    1914,  width_param,        1915,
    amount_param,       1916,  flag_param,         1917,  second_width_param, 1918,  end_amount_param,   1919,
    closing_param,      1920,
};

// The item tokens, in test order (the order of parameter_table).
constexpr int aux_flag_token = 1923;
constexpr int object_token = 177;
constexpr int first_point_token = 1351;
constexpr int second_point_token = 1353;
constexpr int reference_token = 181;
constexpr int selection_token = 191;
constexpr int slot_type_token = 197;
constexpr int width_token = 827;
constexpr int amount_token = 199;
constexpr int flag_token = 202;
constexpr int second_width_token = 832;
constexpr int end_amount_token = 342;
constexpr int closing_token = 206;
constexpr int select_tokens[] = {
    aux_flag_token,     object_token,     first_point_token,  second_point_token,  reference_token,
    selection_token,    slot_type_token,  width_token,        amount_token,        flag_token,
    second_width_token, end_amount_token, closing_token,
};
// clang-format on
constexpr int on_token = 209;
constexpr int off_token = 211;

// The slot type's choices of the fresh start, each (116 a 118 b 120 c
// choice_option_key d), and the list whose members the slot type state
// accepts.
constexpr int choice_record_keys[] = {116, 118, 120, mk::choice_option_key};
struct ChoiceRecord {
  int a, b, c, d;
};
constexpr ChoiceRecord slot_type_choice_records[] = {{1899, 1900, 1901, 1902}, {1903, 1904, 1905, 1906}};
constexpr int slot_type_choices = 1967;

// The input type of a centre point, the request units and the error constant
// of a bad resume label.
constexpr int point_input_type = mk::position_input_type;
constexpr int object_request_unit = 1945;
constexpr int reference_request_unit = 1956;
constexpr int selection_request_unit = 1961;
constexpr int bad_label_constant = 1994;

// clang-format off
// Step keys (slot_feature_subpanel_key_step_N and the keys without a handler).
enum Key : int {
  step_1 = 1921, step_2 = 1922, step_3 = 1940, step_4 = 1924, step_5 = 1941, step_6 = 1942, step_7 = 1944,
  step_8 = 1925, step_9 = 1947, step_10 = 1949, step_11 = 1926, step_12 = 1950, step_13 = 1952, step_14 = 1927,
  step_15 = 1953, step_16 = 1955, step_17 = 1930, step_18 = 1958, step_19 = 1960, step_20 = 1931, step_21 = 1963,
  step_22 = 1965, step_23 = 1932, step_24 = 1969, step_25 = 1971, step_26 = 1933, step_27 = 1976, step_28 = 1974,
  step_29 = 1935, step_30 = 1981, step_31 = 1979, step_32 = 1936, step_33 = 1982, step_36 = 1937, step_37 = 1987,
  step_38 = 1985, step_39 = 1938, step_40 = 1992, step_41 = 1990, step_42 = 1939, show_all = 1993,
  object_picked = 1946, reference_picked = 1957, selection_picked = 1962, selection_alt_stored = 1966,
  width_typed = 1972, width_refused = 1975, amount_typed = 1977, amount_refused = 1980,
  second_width_typed = 1983, second_width_refused = 1986, end_amount_typed = 1988, end_amount_refused = 1991,
};

// The labels.
enum Label : int {
  fresh = 2, initial = 4, item_choice = 6, aux_flag_state = 19, object_request = 20, object_store = 22,
  first_point_state = 23, second_point_state = 24, reference_request = 25, reference_store = 27,
  selection_request = 28, selection_store = 30, slot_type_state = 31, width_state = 32, width_conversion = 34,
  amount_state = 35, amount_conversion = 37, flag_state = 38, second_width_state = 39, second_width_conversion = 41,
  end_amount_state = 42, end_amount_conversion = 44, finishing = 45, closing = 46,
};
// clang-format on

LAOBJ* const NIL = LSYMBOL::Snil;
LAOBJ* const T = LSYMBOL::St;

LAOBJ*& var(Machine& m, int cell) { return m.cell(cell); }
LAOBJ* load(Machine& m, int parameter) { return m.funcall(load_fields_cell, {m.k(parameter)}); }
LAOBJ* plist_get(Machine& m, LAOBJ* plist, int key) { return m.call_primitive(Lgetf, {plist, m.k(key)}); }
LAOBJ* plist_put(Machine& m, LAOBJ* plist, LAOBJ* value, int key) {
  return m.call_primitive(siLput_f, {plist, value, m.k(key)});
}
LAOBJ* cons(LAOBJ* first, LAOBJ* rest) { return new (mobject(sizeof(LCONS))) LCONS(first, rest); }
void set_option_field(Machine& m, int field, int state) {
  m.call(op::set_form_field, {m.k(mk::field_key_keyword), m.k(field), m.k(mk::field_value_keyword), m.k(state)});
}
void out_of_use(Machine& m, int parameter, int field) {  // the parameter's option field shows it off
  var(m, active_keys) = m.call(op::remove_from_list, {m.k(parameter), var(m, active_keys)});
  set_option_field(m, field, mk::field_state_marked);
}
void in_use(Machine& m, int parameter, int field) {  // the parameter's option field shows it on
  var(m, active_keys) = m.call_primitive(Ladjoin, {m.k(parameter), var(m, active_keys)});
  set_option_field(m, field, mk::field_state_unmarked);
}

// ------------------------------------------------------------ fresh start

LAOBJ* choice_list(Machine& m, std::span<const ChoiceRecord> records) {
  LAOBJ* list = NIL;
  for (auto r = records.rbegin(); r != records.rend(); ++r) {
    const int values[] = {r->a, r->b, r->c, r->d};
    LAOBJ* record = NIL;
    for (int i = 3; i >= 0; --i) record = cons(m.k(choice_record_keys[i]), cons(m.k(values[i]), record));
    list = cons(record, list);
  }
  return list;
}

void fresh_start(Machine& m) {
  var(m, current_value) = NIL;
  var(m, step_result) = NIL;
  var(m, record_operation) = T;
  var(m, choice_lists) = list(2, m.k(slot_type_param), choice_list(m, slot_type_choice_records));
  LAOBJ* table = NIL;
  for (auto p = std::rbegin(parameter_entries); p != std::rend(parameter_entries); ++p) table = cons(m.k(*p), table);
  var(m, parameter_table) = table;
  m.set_state(kit::state_resume_label, kit::fixnum(fresh));
  m.set_input(m.funcall(start_cell, {}));
}

// ------------------------------------------------------- state preparations

// The item choice sees its input through the host's filter: an input the
// host takes over arrives as NIL.
void filter_item_input(Machine& m) { m.set_input(m.funcall(filter_input_cell, {m.state(kit::state_current_input)})); }

template <int Parameter>
void open_pick(Machine& m) {
  var(m, pending_pick) = m.k(Parameter);
  m.set_input(m.k(Parameter));
}

// The store states hand the pick's result to the select function when the
// parameter is enabled; a disabled parameter reads as a refused input.
template <int Parameter, int SelectCell>
void store_pick(Machine& m) {
  var(m, pending_pick) = NIL;
  m.set_input(m.may_store(Parameter) ? m.funcall(SelectCell, {var(m, step_result)}) : m.k(mk::conversion_refused));
}

void place_fresh_point(Machine& m) { m.set_input(m.call(op::fresh_input_value, {})); }
void clear_input(Machine& m) { m.set_input(NIL); }

template <int Parameter>
void convert(Machine& m) {
  m.convert_input(Parameter);
}

void finish_run(Machine& m) {
  m.call(op::release_parameter_object, {plist_get(m, var(m, parameter_objects), selection_param)});
  var(m, parameter_objects) = plist_put(m, var(m, parameter_objects), NIL, selection_param);
  m.set_input(m.call(op::refresh_parameter_objects, {}));
}

void run_action(Machine& m) {
  int closure = m.state(kit::state_apply_on_finish) != NIL ? action_cell : alt_finish_cell;
  m.set_input(m.funcall(closure, {}));
}

// ------------------------------------------------------------- row actions

LAOBJ* apply(Machine& m, LAOBJ*) { return m.funcall(apply_cell, {}); }
LAOBJ* apply_forwarded(Machine& m, LAOBJ*) { return m.funcall(apply_forwarded_cell, {}); }

LAOBJ* switch_to_reference(Machine& m, LAOBJ*) {
  var(m, selection_value) = NIL;
  out_of_use(m, selection_param, selection_option_field);
  load(m, selection_param);
  LAOBJ* saved = plist_get(m, var(m, saved_values), reference_param);
  in_use(m, reference_param, reference_option_field);
  m.call(op::set_option_state,
         {var(m, reference_value), m.k(mk::option_state_keyword), NIL, m.k(mk::option_second_keyword), NIL});
  var(m, reference_value) = saved;
  m.call(op::set_option_state, {var(m, reference_value), m.k(mk::option_state_keyword), T});
  load(m, reference_param);
  return NIL;
}

LAOBJ* switch_to_selection(Machine& m, LAOBJ*) {
  m.call(op::set_option_state,
         {var(m, reference_value), m.k(mk::option_state_keyword), NIL, m.k(mk::option_second_keyword), NIL});
  var(m, reference_value) = NIL;
  m.call(op::set_option_state, {var(m, reference_value), m.k(mk::option_state_keyword), T});
  out_of_use(m, reference_param, reference_option_field);
  load(m, reference_param);
  LAOBJ* saved = plist_get(m, var(m, saved_values), selection_param);
  in_use(m, selection_param, selection_option_field);
  var(m, selection_value) = saved;
  load(m, selection_param);
  return NIL;
}

LAOBJ* switch_to_amount(Machine& m, LAOBJ*) {
  var(m, flag_value) = NIL;
  load(m, flag_param);
  LAOBJ* saved = plist_get(m, var(m, saved_values), amount_param);
  in_use(m, amount_param, amount_option_field);
  var(m, amount_value) = saved;
  load(m, amount_param);
  return NIL;
}

LAOBJ* switch_to_flag(Machine& m, LAOBJ*) {
  var(m, amount_value) = NIL;
  out_of_use(m, amount_param, amount_option_field);
  load(m, amount_param);
  return NIL;
}

template <bool On>
LAOBJ* set_aux_flag(Machine& m, LAOBJ*) {
  if (m.may_store(aux_flag_param)) var(m, aux_flag_value) = On ? T : NIL;
  load(m, aux_flag_param);
  return m.funcall(store_aux_flag_cell, {});
}
template <int Parameter>
LAOBJ* load_only(Machine& m, LAOBJ*) {
  return load(m, Parameter);
}
LAOBJ* close_pick(Machine& m, LAOBJ*) {
  var(m, pending_pick) = NIL;
  return NIL;
}

// The object, reference and selection requests answer within the call.
LAOBJ* request_object(Machine& m, LAOBJ* input) {
  LAOBJ* context = symbol_value(m.k(mk::action_context_value));
  LAOBJ* prompt = m.parameter_prompt(object_param, false);
  LAOBJ* callback = m.make_closure(slot_feature_subpanel_on_selection);
  return m.pick_request(op::request_input_with_options,
                        {m.k(mk::request_context_keyword), context, m.k(mk::request_prompt_keyword), prompt,
                         m.k(mk::request_flag_keyword), T, m.k(mk::request_unit_keyword), m.k(object_request_unit),
                         m.k(mk::request_option_keyword), NIL, m.k(mk::request_extra_keyword), NIL,
                         m.k(mk::request_callback_keyword), callback, m.k(mk::request_last_keyword), NIL},
                        input);
}

LAOBJ* request_reference(Machine& m, LAOBJ* input) {
  LAOBJ* setting = symbol_value(m.k(mk::selection_request_setting));
  LAOBJ* prompt = m.parameter_prompt(reference_param, false);
  return m.pick_request(
      op::request_input_with_options,
      {m.k(mk::request_context_keyword), setting, m.k(mk::request_prompt_keyword), prompt,
       m.k(mk::request_flag_keyword), T, m.k(mk::request_unit_keyword), m.k(reference_request_unit),
       m.k(mk::request_option_keyword), T, m.k(mk::request_extra_keyword), NIL, m.k(mk::request_last_keyword), NIL},
      input);
}

LAOBJ* request_selection(Machine& m, LAOBJ* input) {
  LAOBJ* prompt = m.parameter_prompt(selection_param, false);
  return m.pick_request(
      op::request_input_with_default,
      {m.k(mk::long_entry_shared_value), var(m, selection_value), m.k(mk::request_default_prompt_keyword), prompt,
       m.k(mk::request_unit_keyword), m.k(selection_request_unit)},
      input);
}

bool has_point_type(Machine& m, LAOBJ* input, int) {
  return m.call(op::input_has_type, {input, m.k(point_input_type)}) != NIL;
}
bool has_value_type(Machine& m, LAOBJ* input, int) {
  return m.call(op::input_has_type, {input, m.k(mk::value_field_type)}) != NIL;
}

// A typed centre point: stored when its parameter is enabled, accepted,
// shown, and marked as a change by its setter.
template <int Parameter, int Variable, int SetterCell>
LAOBJ* accept_point(Machine& m, LAOBJ* input) {
  if (m.may_store(Parameter)) var(m, Variable) = input;
  m.call(op::accept_typed_input, {});
  load(m, Parameter);
  return m.funcall(SetterCell, {});
}
template <int Parameter>
LAOBJ* point_token_seen(Machine& m, LAOBJ*) {
  load(m, Parameter);
  return m.call(op::accept_typed_input, {});
}

// The slot type state accepts the members of a constant list (a walked
// constant: neither NIL nor a list holds no member).
bool is_slot_type_choice(Machine& m, LAOBJ* input, int choices) {
  for (LAOBJ* x = m.k(choices); x->type == LType::Cons; x = cdr(x))
    if (eql(car(x), input)) return true;
  return false;
}
// A slot type the host coerces is stored when enabled, shown, and handed to
// its setter, whose value is the step result; a refused coercion stores
// nothing and gives NIL.
LAOBJ* store_slot_type(Machine& m, LAOBJ* input) {
  LAOBJ* value = m.call(op::coerce_input_to_type,
                        {m.k(mk::choice_field_type), input, plist_get(m, var(m, choice_lists), slot_type_param)});
  if (value == NIL) return NIL;
  if (m.may_store(slot_type_param)) var(m, slot_type_value) = value;
  load(m, slot_type_param);
  return m.funcall(set_slot_type_cell, {});
}
LAOBJ* apply_slot_type_choice(Machine& m, LAOBJ* input) {
  m.call(op::apply_choice_input, {input, m.k(slot_type_choices)});
  return NIL;
}

// A refused conversion: the step result is what the host makes of the raw
// entry just kept.
template <int Parameter>
LAOBJ* refused_entry(Machine& m, LAOBJ*) {
  return m.call(op::parameter_entry_value, {var(m, raw_entries), m.k(Parameter)});
}

// An accepted number: the kept value of its entry becomes the parameter's
// value, its field is loaded and its setter marks the change.
template <int Parameter, int Variable, int SetterCell>
LAOBJ* accept_number(Machine& m, LAOBJ*) {
  var(m, Variable) = m.funcall(get_entry_value_cell, {m.k(Parameter)});
  load(m, Parameter);
  return m.funcall(SetterCell, {});
}

// The amount also puts itself in use and is saved for the switch back to it.
LAOBJ* accept_amount(Machine& m, LAOBJ*) {
  var(m, amount_value) = m.funcall(get_entry_value_cell, {m.k(amount_param)});
  load(m, amount_param);
  m.funcall(set_amount_cell, {});
  in_use(m, amount_param, amount_option_field);
  var(m, saved_values) = plist_put(m, var(m, saved_values), var(m, amount_value), amount_param);
  return var(m, amount_value);
}

LAOBJ* set_flag(Machine& m, LAOBJ*) {
  if (m.may_store(flag_param)) var(m, flag_value) = T;
  load(m, flag_param);
  var(m, amount_value) = NIL;
  out_of_use(m, amount_param, amount_option_field);
  load(m, amount_param);
  return m.funcall(set_flag_cell, {});
}

// After an action that gave action_done_result: clear the status, renew the
// selection object and mark the reference again when the action got past
// begin_operation, and go back to the initial prompt.
LAOBJ* restart(Machine& m, LAOBJ*) {
  m.set_state(kit::state_status, NIL);
  m.set_state(kit::state_status_detail, NIL);
  if (var(m, operation_begun) == NIL) return NIL;
  LAOBJ* object = m.call(op::update_parameter_object,
                         {var(m, selection_value), plist_get(m, var(m, parameter_objects), selection_param)});
  var(m, parameter_objects) = plist_put(m, var(m, parameter_objects), object, selection_param);
  return m.call(op::mark_value, {var(m, reference_value)});
}

// ------------------------------------------------------------------ states

constexpr int finish_value = mk::finish_input_value;
constexpr int repeat_value = mk::repeat_input_value;
constexpr int stored = mk::value_stored_result;
constexpr int stored_alt = mk::value_stored_alt_result;
constexpr int refused = mk::conversion_refused;
constexpr int accepted = mk::input_accepted;

constexpr auto accept_first_point = accept_point<first_point_param, first_point_value, set_first_point_cell>;
constexpr auto accept_second_point = accept_point<second_point_param, second_point_value, set_second_point_cell>;
constexpr auto accept_width = accept_number<width_param, width_value, set_width_cell>;
constexpr auto accept_second_width = accept_number<second_width_param, second_width_value, set_second_width_cell>;
constexpr auto accept_end_amount = accept_number<end_amount_param, end_amount_value, set_end_amount_cell>;

// clang-format off
// Each row: test, its operand, actions (r), what follows, prev, key, next.
constexpr Row fresh_rows[] = {
    {is_value,   0,            nullptr, Flow::complete, false, step_1, initial},
    {is_marker,  finish_value, nullptr, Flow::close,    false, 0,      closing},
    {otherwise,  0,            nullptr, Flow::go,       false, 0,      initial},
};
constexpr Row initial_rows[] = {
    {is_value,   0,            nullptr, Flow::complete, true,  step_2, item_choice},
    {is_marker,  repeat_value, nullptr, Flow::go,       false, 0,      initial},
    {is_marker,  finish_value, nullptr, Flow::close,    false, 0,      closing},
    {otherwise,  0,            nullptr, Flow::go,       false, 0,      item_choice},
};
constexpr Row item_choice_rows[] = {
    {equals,     aux_flag_token,     nullptr,             Flow::complete, false, step_4,  aux_flag_state},
    {equals,     object_token,       nullptr,             Flow::complete, false, step_8,  object_request},
    {equals,     first_point_token,  nullptr,             Flow::complete, false, step_11, first_point_state},
    {equals,     second_point_token, nullptr,             Flow::complete, false, step_14, second_point_state},
    {equals,     reference_token,    switch_to_reference, Flow::complete, false, step_17, reference_request},
    {equals,     selection_token,    switch_to_selection, Flow::complete, false, step_20, selection_request},
    {equals,     slot_type_token,    nullptr,             Flow::complete, false, step_23, slot_type_state},
    {equals,     width_token,        nullptr,             Flow::complete, false, step_26, width_state},
    {equals,     amount_token,       switch_to_amount,    Flow::complete, false, step_29, amount_state},
    {equals,     flag_token,         switch_to_flag,      Flow::complete, false, step_32, flag_state},
    {equals,     second_width_token, nullptr,             Flow::complete, false, step_36, second_width_state},
    {equals,     end_amount_token,   nullptr,             Flow::complete, false, step_39, end_amount_state},
    {equals,     closing_token,      apply,               Flow::complete, false, step_42, initial},
    {is_value,   0,                  apply_forwarded,     Flow::complete, false, step_3,  initial},
    {is_marker,  finish_value,       nullptr,             Flow::close,    false, 0,       closing},
    {otherwise,  0,                  nullptr,             Flow::go,       false, 0,       aux_flag_state},
};
constexpr Row aux_flag_rows[] = {
    {equals,     on_token,     set_aux_flag<true>,        Flow::complete,  true,  step_5, initial},
    {equals,     off_token,    set_aux_flag<false>,       Flow::complete,  true,  step_6, initial},
    {any_token,  0,            load_only<aux_flag_param>, Flow::complete,  true,  step_7, item_choice},
    {is_marker,  repeat_value, nullptr,                   Flow::go,        false, 0,      aux_flag_state},
    {is_marker,  finish_value, nullptr,                   Flow::close,     false, 0,      closing},
    {otherwise,  0,            nullptr,                   Flow::ask_again, false, 0,      aux_flag_state},
};
constexpr Row object_request_rows[] = {
    {is_value,   0,            request_object, Flow::complete, false, object_picked, object_store},
    {is_value,   0,            close_pick,     Flow::complete, false, step_9,        initial},
    {is_marker,  repeat_value, nullptr,        Flow::go,       false, 0,             object_request},
    {is_marker,  finish_value, nullptr,        Flow::close,    false, 0,             closing},
    {otherwise,  0,            nullptr,        Flow::go,       false, 0,             object_store},
};
constexpr Row object_store_rows[] = {
    {any_token,  0,            load_only<object_param>, Flow::complete, false, step_10, item_choice},
    {equals,     stored,       load_only<object_param>, Flow::complete, false, step_9,  initial},
    {is_value,   0,            load_only<object_param>, Flow::complete, false, step_10, item_choice},
    {is_marker,  finish_value, nullptr,                 Flow::close,    false, 0,       closing},
    {otherwise,  0,            nullptr,                 Flow::go,       false, 0,       first_point_state},
};
constexpr Row first_point_rows[] = {
    {has_point_type, 0,            accept_first_point,                  Flow::complete,  true,  step_12, initial},
    {any_token,      0,            point_token_seen<first_point_param>, Flow::complete,  true,  step_13, item_choice},
    {is_marker,      repeat_value, nullptr,                             Flow::go,        false, 0,       first_point_state},
    {is_marker,      finish_value, nullptr,                             Flow::close,     false, 0,       closing},
    {otherwise,      0,            nullptr,                             Flow::ask_again, false, 0,       first_point_state},
};
constexpr Row second_point_rows[] = {
    {has_point_type, 0,            accept_second_point,                  Flow::complete,  true,  step_15, initial},
    {any_token,      0,            point_token_seen<second_point_param>, Flow::complete,  true,  step_16, item_choice},
    {is_marker,      repeat_value, nullptr,                              Flow::go,        false, 0,       second_point_state},
    {is_marker,      finish_value, nullptr,                              Flow::close,     false, 0,       closing},
    {otherwise,      0,            nullptr,                              Flow::ask_again, false, 0,       second_point_state},
};
constexpr Row reference_request_rows[] = {
    {is_value,   0,            request_reference, Flow::complete, false, reference_picked, reference_store},
    {is_value,   0,            close_pick,        Flow::complete, false, step_18,          initial},
    {is_marker,  repeat_value, nullptr,           Flow::go,       false, 0,                reference_request},
    {is_marker,  finish_value, nullptr,           Flow::close,    false, 0,                closing},
    {otherwise,  0,            nullptr,           Flow::go,       false, 0,                reference_store},
};
constexpr Row reference_store_rows[] = {
    {any_token,  0,            load_only<reference_param>, Flow::complete, false, step_19, item_choice},
    {equals,     stored,       load_only<reference_param>, Flow::complete, false, step_18, initial},
    {is_value,   0,            load_only<reference_param>, Flow::complete, false, step_19, item_choice},
    {is_marker,  finish_value, nullptr,                    Flow::close,    false, 0,       closing},
    {otherwise,  0,            nullptr,                    Flow::go,       false, 0,       selection_request},
};
constexpr Row selection_request_rows[] = {
    {is_value,   0,            request_selection, Flow::complete, false, selection_picked, selection_store},
    {is_value,   0,            close_pick,        Flow::complete, false, step_21,          initial},
    {is_marker,  repeat_value, nullptr,           Flow::go,       false, 0,                selection_request},
    {is_marker,  finish_value, nullptr,           Flow::close,    false, 0,                closing},
    {otherwise,  0,            nullptr,           Flow::go,       false, 0,                selection_store},
};
constexpr Row selection_store_rows[] = {
    {any_token,  0,            load_only<selection_param>, Flow::complete, false, step_22,              item_choice},
    {equals,     stored,       load_only<selection_param>, Flow::complete, false, step_21,              initial},
    {equals,     stored_alt,   nullptr,                    Flow::complete, false, selection_alt_stored, selection_request},
    {is_value,   0,            load_only<selection_param>, Flow::complete, false, step_22,              item_choice},
    {is_marker,  finish_value, nullptr,                    Flow::close,    false, 0,                    closing},
    {otherwise,  0,            nullptr,                    Flow::go,       false, 0,                    slot_type_state},
};
constexpr Row slot_type_rows[] = {
    {is_slot_type_choice, slot_type_choices, store_slot_type,        Flow::complete, true,  step_24, initial},
    {any_token,           0,                 nullptr,                Flow::complete, true,  step_25, item_choice},
    {is_value,            0,                 apply_slot_type_choice, Flow::complete, true,  step_25, initial},
    {is_marker,           repeat_value,      nullptr,                Flow::go,       false, 0,       slot_type_state},
    {is_marker,           finish_value,      nullptr,                Flow::close,    false, 0,       closing},
    {otherwise,           0,                 nullptr,                Flow::go,       false, 0,       width_state},
};
constexpr Row width_rows[] = {
    {has_value_type, 0,            nullptr,                Flow::complete,  true,  width_typed, width_conversion},
    {any_token,      0,            load_only<width_param>, Flow::complete,  true,  step_28,     item_choice},
    {is_marker,      repeat_value, nullptr,                Flow::go,        false, 0,           width_state},
    {is_marker,      finish_value, nullptr,                Flow::close,     false, 0,           closing},
    {otherwise,      0,            nullptr,                Flow::ask_again, false, 0,           width_state},
};
constexpr Row width_conversion_rows[] = {
    {equals,     refused,      refused_entry<width_param>, Flow::complete,  false, width_refused, width_state},
    {equals,     accepted,     accept_width,               Flow::complete,  false, step_27,       initial},
    {is_marker,  finish_value, nullptr,                    Flow::close,     false, 0,             closing},
    {otherwise,  0,            nullptr,                    Flow::ask_again, false, 0,             width_conversion},
};
constexpr Row amount_rows[] = {
    {has_value_type, 0,            nullptr,                 Flow::complete,  true,  amount_typed, amount_conversion},
    {any_token,      0,            load_only<amount_param>, Flow::complete,  true,  step_31,      item_choice},
    {is_marker,      repeat_value, nullptr,                 Flow::go,        false, 0,            amount_state},
    {is_marker,      finish_value, nullptr,                 Flow::close,     false, 0,            closing},
    {otherwise,      0,            nullptr,                 Flow::ask_again, false, 0,            amount_state},
};
constexpr Row amount_conversion_rows[] = {
    {equals,     refused,      refused_entry<amount_param>, Flow::complete,  false, amount_refused, amount_state},
    {equals,     accepted,     accept_amount,               Flow::complete,  false, step_30,        initial},
    {is_marker,  finish_value, nullptr,                     Flow::close,     false, 0,              closing},
    {otherwise,  0,            nullptr,                     Flow::ask_again, false, 0,              amount_conversion},
};
constexpr Row flag_rows[] = {
    {is_value,   0,            set_flag, Flow::complete, false, step_33, initial},
    {is_marker,  finish_value, nullptr,  Flow::close,    false, 0,       closing},
    {otherwise,  0,            nullptr,  Flow::go,       false, 0,       second_width_state},
};
constexpr Row second_width_rows[] = {
    {has_value_type, 0,            nullptr,                       Flow::complete,  true,  second_width_typed, second_width_conversion},
    {any_token,      0,            load_only<second_width_param>, Flow::complete,  true,  step_38,            item_choice},
    {is_marker,      repeat_value, nullptr,                       Flow::go,        false, 0,                  second_width_state},
    {is_marker,      finish_value, nullptr,                       Flow::close,     false, 0,                  closing},
    {otherwise,      0,            nullptr,                       Flow::ask_again, false, 0,                  second_width_state},
};
constexpr Row second_width_conversion_rows[] = {
    {equals,     refused,      refused_entry<second_width_param>, Flow::complete,  false, second_width_refused, second_width_state},
    {equals,     accepted,     accept_second_width,               Flow::complete,  false, step_37,              initial},
    {is_marker,  finish_value, nullptr,                           Flow::close,     false, 0,                    closing},
    {otherwise,  0,            nullptr,                           Flow::ask_again, false, 0,                    second_width_conversion},
};
constexpr Row end_amount_rows[] = {
    {has_value_type, 0,            nullptr,                     Flow::complete,  true,  end_amount_typed, end_amount_conversion},
    {any_token,      0,            load_only<end_amount_param>, Flow::complete,  true,  step_41,          item_choice},
    {is_marker,      repeat_value, nullptr,                     Flow::go,        false, 0,                end_amount_state},
    {is_marker,      finish_value, nullptr,                     Flow::close,     false, 0,                closing},
    {otherwise,      0,            nullptr,                     Flow::ask_again, false, 0,                end_amount_state},
};
constexpr Row end_amount_conversion_rows[] = {
    {equals,     refused,      refused_entry<end_amount_param>, Flow::complete,  false, end_amount_refused, end_amount_state},
    {equals,     accepted,     accept_end_amount,               Flow::complete,  false, step_40,            initial},
    {is_marker,  finish_value, nullptr,                         Flow::close,     false, 0,                  closing},
    {otherwise,  0,            nullptr,                         Flow::ask_again, false, 0,                  end_amount_conversion},
};
constexpr Row finishing_rows[] = {
    {otherwise,  0, nullptr, Flow::stop, false, 0, 0},
};
constexpr Row closing_rows[] = {
    {equals,     mk::action_done_result, restart, Flow::complete, false, show_all, initial},
    {otherwise,  0,                      nullptr, Flow::stop,     false, 0,        0},
};

using kit::Entry;
// label, entry, parameter of the prompt, third prompt argument, preparation, rows
constexpr kit::State states[] = {
    {fresh,                   Entry::enter,       0,                  false, nullptr,                                               fresh_rows},
    {initial,                 Entry::ask_initial, 0,                  false, nullptr,                                               initial_rows},
    {item_choice,             Entry::enter,       0,                  false, filter_item_input,                                     item_choice_rows},
    {aux_flag_state,          Entry::ask,         aux_flag_param,     true,  nullptr,                                               aux_flag_rows},
    {object_request,          Entry::enter,       object_param,       false, open_pick<object_param>,                               object_request_rows},
    {object_store,            Entry::enter,       object_param,       false, store_pick<object_param, select_object_cell>,          object_store_rows},
    {first_point_state,       Entry::ask,         first_point_param,  false, place_fresh_point,                                     first_point_rows},
    {second_point_state,      Entry::ask,         second_point_param, false, place_fresh_point,                                     second_point_rows},
    {reference_request,       Entry::enter,       reference_param,    false, open_pick<reference_param>,                            reference_request_rows},
    {reference_store,         Entry::enter,       reference_param,    false, store_pick<reference_param, select_reference_cell>,    reference_store_rows},
    {selection_request,       Entry::enter,       selection_param,    false, open_pick<selection_param>,                            selection_request_rows},
    {selection_store,         Entry::enter,       selection_param,    false, store_pick<selection_param, select_selection_cell>,    selection_store_rows},
    {slot_type_state,         Entry::ask,         slot_type_param,    false, nullptr,                                               slot_type_rows},
    {width_state,             Entry::ask,         width_param,        false, nullptr,                                               width_rows},
    {width_conversion,        Entry::enter,       width_param,        false, convert<width_param>,                                  width_conversion_rows},
    {amount_state,            Entry::ask,         amount_param,       false, nullptr,                                               amount_rows},
    {amount_conversion,       Entry::enter,       amount_param,       false, convert<amount_param>,                                 amount_conversion_rows},
    {flag_state,              Entry::enter,       flag_param,         false, clear_input,                                           flag_rows},
    {second_width_state,      Entry::ask,         second_width_param, false, nullptr,                                               second_width_rows},
    {second_width_conversion, Entry::enter,       second_width_param, false, convert<second_width_param>,                           second_width_conversion_rows},
    {end_amount_state,        Entry::ask,         end_amount_param,   false, nullptr,                                               end_amount_rows},
    {end_amount_conversion,   Entry::enter,       end_amount_param,   false, convert<end_amount_param>,                             end_amount_conversion_rows},
    {finishing,               Entry::enter,       0,                  false, finish_run,                                            finishing_rows},
    {closing,                 Entry::enter,       0,                  false, run_action,                                            closing_rows},
};
// clang-format on

const kit::MachineSpec machine{
    .roles = &machine_roles,
    .cell_count = cell_count,
    .current_value_cell = current_value,
    .step_result_cell = step_result,
    .parameter_table_cell = parameter_table,
    .select_tokens = select_tokens,
    .fresh_start = fresh_start,
    .fresh_start_label = fresh,
    .finishing_label = finishing,
    .closing_label = closing,
    .error_constant = bad_label_constant,
    .states = states,
    .guard_cell = check_enabled_cell,
    .raw_entries_cell = raw_entries,
    .conversion = &conversion_roles,
};

// A resume at a label the machine does not have: this command's error names
// the label, which the kit's dispatch leaves out, so the label is tested here
// before the kit's dispatch runs.  True when the error was signalled.
bool signal_bad_label(Machine& m) {
  if (m.argument() != NIL) return false;
  LAOBJ* label = m.state(kit::state_resume_label);
  for (const kit::State& s : states)
    if (label == kit::fixnum(s.label)) return false;
  m.call_primitive(Lerror, {m.k(machine_roles.bad_resume_label_error), label, m.k(bad_label_constant)});
  return true;
}

// ORDER Cell: the closures of cells 27 to 54.
constexpr kit::ClosureCell closures[] = {
    {start_cell, slot_feature_subpanel_start},
    {load_fields_cell, slot_feature_subpanel_load_fields},
    {set_enabled_cell, slot_feature_subpanel_set_enabled},
    {check_enabled_cell, slot_feature_subpanel_check_enabled},
    {filter_input_cell, slot_feature_subpanel_filter_input},
    {apply_forwarded_cell, slot_feature_subpanel_apply_forwarded},
    {select_object_cell, slot_feature_subpanel_select_object},
    {select_reference_cell, slot_feature_subpanel_select_reference},
    {select_selection_cell, slot_feature_subpanel_select_selection},
    {store_aux_flag_cell, slot_feature_subpanel_store_aux_flag},
    {set_object_cell, slot_feature_subpanel_set_object},
    {set_first_point_cell, slot_feature_subpanel_set_first_point},
    {set_second_point_cell, slot_feature_subpanel_set_second_point},
    {set_reference_cell, slot_feature_subpanel_set_reference},
    {set_selection_cell, slot_feature_subpanel_set_selection},
    {set_slot_type_cell, slot_feature_subpanel_set_slot_type},
    {set_width_cell, slot_feature_subpanel_set_width},
    {set_amount_cell, slot_feature_subpanel_set_amount},
    {set_flag_cell, slot_feature_subpanel_set_flag},
    {set_second_width_cell, slot_feature_subpanel_set_second_width},
    {set_end_amount_cell, slot_feature_subpanel_set_end_amount},
    {apply_cell, slot_feature_subpanel_apply},
    {show_aux_window_cell, slot_feature_subpanel_show_aux_window},
    {get_entry_value_cell, slot_feature_subpanel_get_entry_value},
    {action_cell, slot_feature_subpanel_action},
    {alt_finish_cell, slot_feature_subpanel_alt_finish},
    {idle_cell, slot_feature_subpanel_idle},
    {forward_value_cell, slot_feature_subpanel_forward_value},
};
static_assert(std::size(closures) == cell_count - start_cell + 1);

const kit::CommandShape shape{command_symbol, cell_count, closures, slot_feature_subpanel_step_machine,
                              op::run_command_engine};

}  // namespace

void slot_feature_subpanel_step_machine(LAOBJ** cells) {
  Machine m(module, machine, cells);
  if (signal_bad_label(m)) return m.return_value(NIL);
  m.run();
}

}  // namespace slot_feature_subpanel

void slot_feature_subpanel_command() { kit::run_main_function(module, slot_feature_subpanel::shape); }

}  // namespace trevix2
