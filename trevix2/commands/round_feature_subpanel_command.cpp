// round_feature_subpanel_command: its main function and its step machine.
// The machine asks for the command's twelve parameters through the panel;
// the main size, the amount, the second size and the second profile amount
// are numbers it converts with the host.  Every store into a parameter first
// asks the command's guard (may_change), and the dispatch state filters its
// input through the host.  At its closing label it runs the command's action.
#include <iterator>

#include "trevix2/commands/machine_roles.h"
#include "trevix2/commands/round_feature_subpanel.h"
#include "trevix2/top/functions.h"
#include "trevix2/top/module.h"

namespace trevix2 {

namespace round_feature_subpanel {
namespace {

using kit::any_token;
using kit::equals;
using kit::Flow;
using kit::is_marker;
using kit::is_value;
using kit::Machine;
using kit::otherwise;
using kit::Row;

// ORDER parameter_table: parameter, then its entry.
constexpr int parameter_entries[] = {
    window_param,      802, object_param,         803, position_param, 804, marked_param, 805,
    selection_param,   806, type_param,           807, main_size_param, 809, amount_param, 810,
    end_profile_param, 811, second_size_param,    813, second_profile_param, 814, closing_param, 815,
};

// The select tokens, in test order (the order of parameter_table).
constexpr int window_token = 818;
constexpr int object_token = 177;
constexpr int position_token = 179;
constexpr int marked_token = 181;
constexpr int selection_token = 191;
constexpr int type_token = 197;
constexpr int main_size_token = 827;
constexpr int amount_token = 199;
constexpr int end_profile_token = 202;
constexpr int second_size_token = 832;
constexpr int second_profile_token = 342;
constexpr int closing_token = 206;
constexpr int select_tokens[] = {window_token,      object_token,      position_token,       marked_token,
                                 selection_token,   type_token,        main_size_token,      amount_token,
                                 end_profile_token, second_size_token, second_profile_token, closing_token};
constexpr int on_token = 209;
constexpr int off_token = 211;

// The type choices of the fresh start, each (116 a 118 b 120 c
// choice_option_key d), and the list whose members the type state accepts
// (round_feature_subpanel_type_choices).
constexpr int choice_record_keys[] = {116, 118, 120, mk::choice_option_key};
struct ChoiceRecord {
  int a, b, c, d;
};
constexpr ChoiceRecord type_choice_records[] = {{793, 794, 795, 796}, {797, 798, 799, 800}};
constexpr int type_choices = 860;

// Request units and the error constant of a bad resume label.
constexpr int object_request_unit = 841;
constexpr int marked_request_unit = 849;
constexpr int selection_request_unit = 854;
constexpr int bad_label_constant = 887;

// Step keys (round_feature_subpanel_key_step_N and the keys without a handler).
enum Key : int {
  step_1 = 816, step_2 = 817, step_3 = 836, step_4 = 819, step_5 = 837, step_6 = 838, step_7 = 840,
  step_8 = 820, step_9 = 843, step_10 = 845, step_11 = 821, step_12 = 846, step_13 = 848, step_14 = 824,
  step_15 = 851, step_16 = 853, step_17 = 825, step_18 = 856, step_19 = 858, step_20 = 826, step_21 = 862,
  step_22 = 864, step_23 = 828, step_24 = 869, step_25 = 867, step_26 = 830, step_27 = 874, step_28 = 872,
  step_29 = 831, step_30 = 875, step_33 = 833, step_34 = 880, step_35 = 878, step_36 = 834, step_37 = 885,
  step_38 = 883, step_39 = 835, show_all = 886,
  unhandled_1 = 842, unhandled_2 = 850, unhandled_3 = 855, unhandled_4 = 859, unhandled_5 = 865,
  unhandled_6 = 868, unhandled_7 = 870, unhandled_8 = 873, unhandled_9 = 876, unhandled_10 = 879,
  unhandled_11 = 881, unhandled_12 = 884,
};

// The labels.
enum Label : int {
  fresh = 2, initial = 4, dispatch = 6, window_state = 18, object_request = 19, object_store = 21,
  position_state = 22, marked_request = 23, marked_store = 25, selection_request = 26, selection_store = 28,
  type_state = 29, main_size_state = 30, main_size_conversion = 32, amount_state = 33, amount_conversion = 35,
  end_profile_state = 36, second_size_state = 37, second_size_conversion = 39, second_profile_state = 40,
  second_profile_conversion = 42, finishing = 43, closing = 44,
};

LAOBJ* const NIL = LSYMBOL::Snil;
LAOBJ* const T = LSYMBOL::St;

LAOBJ*& var(Machine& m, int cell) { return m.cell(cell); }
LAOBJ* fill(Machine& m, int parameter) { return m.funcall(fill_fields_cell, {m.k(parameter)}); }
LAOBJ* plist_get(Machine& m, LAOBJ* plist, int key) { return m.call_primitive(Lgetf, {plist, m.k(key)}); }
LAOBJ* plist_put(Machine& m, LAOBJ* plist, LAOBJ* value, int key) {
  return m.call_primitive(siLput_f, {plist, value, m.k(key)});
}
LAOBJ* cons(LAOBJ* first, LAOBJ* rest) { return new (mobject(sizeof(LCONS))) LCONS(first, rest); }
void set_state_field(Machine& m, int field, int state) {
  m.call(op::set_form_field,
         {m.k(mk::field_key_keyword), m.k(field), m.k(mk::field_value_keyword), m.k(state)});
}
void unmark(Machine& m, int parameter, int field) {  // the parameter's field shows it off
  var(m, unmarked_keys) = m.call(op::remove_from_list, {m.k(parameter), var(m, unmarked_keys)});
  set_state_field(m, field, mk::field_state_marked);
}
void mark(Machine& m, int parameter, int field) {  // the parameter's field shows it on
  var(m, unmarked_keys) = m.call_primitive(Ladjoin, {m.k(parameter), var(m, unmarked_keys)});
  set_state_field(m, field, mk::field_state_unmarked);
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
  var(m, choice_lists) = list(2, m.k(type_param), choice_list(m, type_choice_records));
  LAOBJ* table = NIL;
  for (auto p = std::rbegin(parameter_entries); p != std::rend(parameter_entries); ++p) table = cons(m.k(*p), table);
  var(m, parameter_table) = table;
  m.set_state(kit::state_resume_label, kit::fixnum(fresh));
  m.set_input(m.funcall(init_values_cell, {}));
}

// ------------------------------------------------------- state preparations

// The dispatch state sees its input through the host's filter: an input the
// host takes over arrives as NIL.
void filter_dispatch_input(Machine& m) {
  m.set_input(m.funcall(filter_input_cell, {m.state(kit::state_current_input)}));
}

template <int Parameter>
void open_pick(Machine& m) {
  var(m, pending_pick) = m.k(Parameter);
  m.set_input(m.k(Parameter));
}

// The store states hand the pick's result to the pick closure when the guard
// lets the parameter change; a refused parameter reads as a refused input.
template <int Parameter, int PickCell>
void store_pick(Machine& m) {
  var(m, pending_pick) = NIL;
  m.set_input(m.may_store(Parameter) ? m.funcall(PickCell, {var(m, step_result)}) : m.k(mk::conversion_refused));
}

void place_fresh_position(Machine& m) { m.set_input(m.call(op::fresh_input_value, {})); }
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
  int closure = m.state(kit::state_apply_on_finish) != NIL ? action_cell : clear_selection_cell;
  m.set_input(m.funcall(closure, {}));
}

// ------------------------------------------------------------- row actions

LAOBJ* run_build(Machine& m, LAOBJ*) { return m.funcall(run_build_cell, {}); }
LAOBJ* apply_forwarded(Machine& m, LAOBJ*) { return m.funcall(apply_forwarded_cell, {}); }

LAOBJ* switch_to_marked(Machine& m, LAOBJ*) {
  var(m, selection_value) = NIL;
  unmark(m, selection_param, selection_state_field);
  fill(m, selection_param);
  LAOBJ* v = plist_get(m, var(m, kept_values), marked_param);
  mark(m, marked_param, marked_state_field);
  m.call(op::set_option_state,
         {var(m, marked_value), m.k(mk::option_state_keyword), NIL, m.k(mk::option_second_keyword), NIL});
  var(m, marked_value) = v;
  m.call(op::set_option_state, {var(m, marked_value), m.k(mk::option_state_keyword), T});
  fill(m, marked_param);
  return NIL;
}

LAOBJ* switch_to_selection(Machine& m, LAOBJ*) {
  m.call(op::set_option_state,
         {var(m, marked_value), m.k(mk::option_state_keyword), NIL, m.k(mk::option_second_keyword), NIL});
  var(m, marked_value) = NIL;
  m.call(op::set_option_state, {NIL, m.k(mk::option_state_keyword), T});
  unmark(m, marked_param, marked_state_field);
  fill(m, marked_param);
  LAOBJ* v = plist_get(m, var(m, kept_values), selection_param);
  mark(m, selection_param, selection_state_field);
  var(m, selection_value) = v;
  fill(m, selection_param);
  return NIL;
}

LAOBJ* amount_on(Machine& m, LAOBJ*) {
  var(m, end_profile_value) = NIL;
  fill(m, end_profile_param);
  LAOBJ* v = plist_get(m, var(m, kept_values), amount_param);
  mark(m, amount_param, amount_state_field);
  var(m, amount_value) = v;
  fill(m, amount_param);
  return NIL;
}

LAOBJ* amount_off(Machine& m, LAOBJ*) {
  var(m, amount_value) = NIL;
  unmark(m, amount_param, amount_state_field);
  fill(m, amount_param);
  return NIL;
}

template <bool On>
LAOBJ* set_window(Machine& m, LAOBJ*) {
  if (m.may_store(window_param)) var(m, window_value) = On ? T : NIL;
  fill(m, window_param);
  return m.funcall(keep_window_cell, {});
}
template <int Parameter>
LAOBJ* fill_only(Machine& m, LAOBJ*) {
  return fill(m, Parameter);
}
LAOBJ* close_pick(Machine& m, LAOBJ*) {
  var(m, pending_pick) = NIL;
  return NIL;
}

// The object, marked and selection requests answer within the call.
LAOBJ* request_object(Machine& m, LAOBJ* input) {
  LAOBJ* context = symbol_value(m.k(mk::action_context_value));
  LAOBJ* prompt = m.parameter_prompt(object_param, false);
  LAOBJ* callback = m.make_closure(round_feature_subpanel_selection_callback);
  return m.pick_request(op::request_input_with_options,
                        {m.k(mk::request_context_keyword), context, m.k(mk::request_prompt_keyword), prompt,
                         m.k(mk::request_flag_keyword), T, m.k(mk::request_unit_keyword), m.k(object_request_unit),
                         m.k(mk::request_option_keyword), NIL, m.k(mk::request_extra_keyword), NIL,
                         m.k(mk::request_callback_keyword), callback, m.k(mk::request_last_keyword), NIL},
                        input);
}

LAOBJ* request_marked(Machine& m, LAOBJ* input) {
  LAOBJ* setting = symbol_value(m.k(mk::selection_request_setting));
  LAOBJ* prompt = m.parameter_prompt(marked_param, false);
  return m.pick_request(op::request_input_with_options,
                        {m.k(mk::request_context_keyword), setting, m.k(mk::request_prompt_keyword), prompt,
                         m.k(mk::request_flag_keyword), T, m.k(mk::request_unit_keyword), m.k(marked_request_unit),
                         m.k(mk::request_option_keyword), T, m.k(mk::request_extra_keyword), NIL,
                         m.k(mk::request_last_keyword), NIL},
                        input);
}

LAOBJ* request_selection(Machine& m, LAOBJ* input) {
  LAOBJ* prompt = m.parameter_prompt(selection_param, false);
  return m.pick_request(op::request_input_with_default,
                        {m.k(mk::long_entry_shared_value), var(m, selection_value),
                         m.k(mk::request_default_prompt_keyword), prompt, m.k(mk::request_unit_keyword),
                         m.k(selection_request_unit)},
                        input);
}

bool has_position_type(Machine& m, LAOBJ* input, int) {
  return m.call(op::input_has_type, {input, m.k(mk::position_input_type)}) != NIL;
}
bool has_value_type(Machine& m, LAOBJ* input, int) {
  return m.call(op::input_has_type, {input, m.k(mk::value_field_type)}) != NIL;
}

LAOBJ* accept_position(Machine& m, LAOBJ* input) {
  if (m.may_store(position_param)) var(m, position_value) = input;
  m.call(op::accept_typed_input, {});
  fill(m, position_param);
  return m.funcall(touch_position_cell, {});
}
LAOBJ* position_token_seen(Machine& m, LAOBJ*) {
  fill(m, position_param);
  return m.call(op::accept_typed_input, {});
}

// The type state accepts the members of a constant list (a walked constant:
// neither NIL nor a list holds no member).
bool is_type_choice(Machine& m, LAOBJ* input, int choices) {
  for (LAOBJ* x = m.k(choices); x->type == LType::Cons; x = cdr(x))
    if (eql(car(x), input)) return true;
  return false;
}
LAOBJ* store_type(Machine& m, LAOBJ* input) {
  LAOBJ* value = m.call(op::coerce_input_to_type,
                        {m.k(mk::choice_field_type), input, plist_get(m, var(m, choice_lists), type_param)});
  if (value != NIL) {
    if (m.may_store(type_param)) var(m, type_value) = value;
    fill(m, type_param);
    m.funcall(switch_type_cell, {});
  }
  return NIL;
}
LAOBJ* apply_type_choice(Machine& m, LAOBJ* input) {
  m.call(op::apply_choice_input, {input, m.k(type_choices)});
  return NIL;
}

// A refused conversion: the step result is what the host makes of the raw
// entry just kept.
template <int Parameter>
LAOBJ* refused_entry(Machine& m, LAOBJ*) {
  return m.call(op::parameter_entry_value, {var(m, raw_entries), m.k(Parameter)});
}

// An accepted number: the raw value of its entry becomes the parameter's
// value, its field is filled and its touch closure marks the change.
template <int Parameter, int Variable, int TouchCell>
LAOBJ* accept_number(Machine& m, LAOBJ*) {
  var(m, Variable) = m.funcall(entry_property_cell, {m.k(Parameter)});
  fill(m, Parameter);
  return m.funcall(TouchCell, {});
}

// The amount also switches itself on and is kept for the amount-on switch.
LAOBJ* accept_amount(Machine& m, LAOBJ*) {
  var(m, amount_value) = m.funcall(entry_property_cell, {m.k(amount_param)});
  fill(m, amount_param);
  m.funcall(touch_amount_cell, {});
  mark(m, amount_param, amount_state_field);
  var(m, kept_values) = plist_put(m, var(m, kept_values), var(m, amount_value), amount_param);
  return var(m, amount_value);
}

LAOBJ* set_end_profile(Machine& m, LAOBJ*) {
  if (m.may_store(end_profile_param)) var(m, end_profile_value) = T;
  fill(m, end_profile_param);
  var(m, amount_value) = NIL;
  unmark(m, amount_param, amount_state_field);
  fill(m, amount_param);
  return m.funcall(touch_end_profile_cell, {});
}

// After an action that gave action_done_result: clear the status, renew the
// selection object and the marked value, and go back to the initial prompt.
LAOBJ* restart(Machine& m, LAOBJ*) {
  m.set_state(kit::state_status, NIL);
  m.set_state(kit::state_status_detail, NIL);
  if (var(m, operation_begun) == NIL) return NIL;
  LAOBJ* object = m.call(op::update_parameter_object,
                         {var(m, selection_value), plist_get(m, var(m, parameter_objects), selection_param)});
  var(m, parameter_objects) = plist_put(m, var(m, parameter_objects), object, selection_param);
  return m.call(op::mark_value, {var(m, marked_value)});
}

// ------------------------------------------------------------------ states

constexpr int finish_value = mk::finish_input_value;
constexpr int repeat_value = mk::repeat_input_value;
constexpr int stored = mk::value_stored_result;
constexpr int stored_alt = mk::value_stored_alt_result;
constexpr int refused = mk::conversion_refused;
constexpr int accepted = mk::input_accepted;

// clang-format off
// Each row: test, its operand, actions (r), what follows, prev, key, next.
constexpr Row fresh_rows[] = {
    {is_value,   0,            nullptr, Flow::complete, false, step_1, initial},
    {is_marker,  finish_value, nullptr, Flow::close,    false, 0,      closing},
    {otherwise,  0,            nullptr, Flow::go,       false, 0,      initial},
};
constexpr Row initial_rows[] = {
    {is_value,   0,            nullptr, Flow::complete, true,  step_2, dispatch},
    {is_marker,  repeat_value, nullptr, Flow::go,       false, 0,      initial},
    {is_marker,  finish_value, nullptr, Flow::close,    false, 0,      closing},
    {otherwise,  0,            nullptr, Flow::go,       false, 0,      dispatch},
};
constexpr Row dispatch_rows[] = {
    {equals,     window_token,         nullptr,             Flow::complete, false, step_4,  window_state},
    {equals,     object_token,         nullptr,             Flow::complete, false, step_8,  object_request},
    {equals,     position_token,       nullptr,             Flow::complete, false, step_11, position_state},
    {equals,     marked_token,         switch_to_marked,    Flow::complete, false, step_14, marked_request},
    {equals,     selection_token,      switch_to_selection, Flow::complete, false, step_17, selection_request},
    {equals,     type_token,           nullptr,             Flow::complete, false, step_20, type_state},
    {equals,     main_size_token,      nullptr,             Flow::complete, false, step_23, main_size_state},
    {equals,     amount_token,         amount_on,           Flow::complete, false, step_26, amount_state},
    {equals,     end_profile_token,    amount_off,          Flow::complete, false, step_29, end_profile_state},
    {equals,     second_size_token,    nullptr,             Flow::complete, false, step_33, second_size_state},
    {equals,     second_profile_token, nullptr,             Flow::complete, false, step_36, second_profile_state},
    {equals,     closing_token,        run_build,           Flow::complete, false, step_39, initial},
    {is_value,   0,                    apply_forwarded,     Flow::complete, false, step_3,  initial},
    {is_marker,  finish_value,         nullptr,             Flow::close,    false, 0,       closing},
    {otherwise,  0,                    nullptr,             Flow::go,       false, 0,       window_state},
};
constexpr Row window_rows[] = {
    {equals,     on_token,     set_window<true>,      Flow::complete,  true,  step_5, initial},
    {equals,     off_token,    set_window<false>,     Flow::complete,  true,  step_6, initial},
    {any_token,  0,            fill_only<window_param>, Flow::complete, true,  step_7, dispatch},
    {is_marker,  repeat_value, nullptr,               Flow::go,        false, 0,      window_state},
    {is_marker,  finish_value, nullptr,               Flow::close,     false, 0,      closing},
    {otherwise,  0,            nullptr,               Flow::ask_again, false, 0,      window_state},
};
constexpr Row object_request_rows[] = {
    {is_value,   0,            request_object, Flow::complete, false, unhandled_1, object_store},
    {is_value,   0,            close_pick,     Flow::complete, false, step_9,      initial},
    {is_marker,  repeat_value, nullptr,        Flow::go,       false, 0,           object_request},
    {is_marker,  finish_value, nullptr,        Flow::close,    false, 0,           closing},
    {otherwise,  0,            nullptr,        Flow::go,       false, 0,           object_store},
};
constexpr Row object_store_rows[] = {
    {any_token,  0,            fill_only<object_param>, Flow::complete, false, step_10, dispatch},
    {equals,     stored,       fill_only<object_param>, Flow::complete, false, step_9,  initial},
    {is_value,   0,            fill_only<object_param>, Flow::complete, false, step_10, dispatch},
    {is_marker,  finish_value, nullptr,                 Flow::close,    false, 0,       closing},
    {otherwise,  0,            nullptr,                 Flow::go,       false, 0,       position_state},
};
constexpr Row position_rows[] = {
    {has_position_type, 0,            accept_position,     Flow::complete,  true,  step_12, initial},
    {any_token,         0,            position_token_seen, Flow::complete,  true,  step_13, dispatch},
    {is_marker,         repeat_value, nullptr,             Flow::go,        false, 0,       position_state},
    {is_marker,         finish_value, nullptr,             Flow::close,     false, 0,       closing},
    {otherwise,         0,            nullptr,             Flow::ask_again, false, 0,       position_state},
};
constexpr Row marked_request_rows[] = {
    {is_value,   0,            request_marked, Flow::complete, false, unhandled_2, marked_store},
    {is_value,   0,            close_pick,     Flow::complete, false, step_15,     initial},
    {is_marker,  repeat_value, nullptr,        Flow::go,       false, 0,           marked_request},
    {is_marker,  finish_value, nullptr,        Flow::close,    false, 0,           closing},
    {otherwise,  0,            nullptr,        Flow::go,       false, 0,           marked_store},
};
constexpr Row marked_store_rows[] = {
    {any_token,  0,            fill_only<marked_param>, Flow::complete, false, step_16, dispatch},
    {equals,     stored,       fill_only<marked_param>, Flow::complete, false, step_15, initial},
    {is_value,   0,            fill_only<marked_param>, Flow::complete, false, step_16, dispatch},
    {is_marker,  finish_value, nullptr,                 Flow::close,    false, 0,       closing},
    {otherwise,  0,            nullptr,                 Flow::go,       false, 0,       selection_request},
};
constexpr Row selection_request_rows[] = {
    {is_value,   0,            request_selection, Flow::complete, false, unhandled_3, selection_store},
    {is_value,   0,            close_pick,        Flow::complete, false, step_18,     initial},
    {is_marker,  repeat_value, nullptr,           Flow::go,       false, 0,           selection_request},
    {is_marker,  finish_value, nullptr,           Flow::close,    false, 0,           closing},
    {otherwise,  0,            nullptr,           Flow::go,       false, 0,           selection_store},
};
constexpr Row selection_store_rows[] = {
    {any_token,  0,            fill_only<selection_param>, Flow::complete, false, step_19,     dispatch},
    {equals,     stored,       fill_only<selection_param>, Flow::complete, false, step_18,     initial},
    {equals,     stored_alt,   nullptr,                    Flow::complete, false, unhandled_4, selection_request},
    {is_value,   0,            fill_only<selection_param>, Flow::complete, false, step_19,     dispatch},
    {is_marker,  finish_value, nullptr,                    Flow::close,    false, 0,           closing},
    {otherwise,  0,            nullptr,                    Flow::go,       false, 0,           type_state},
};
constexpr Row type_rows[] = {
    {is_type_choice, type_choices, store_type,        Flow::complete, true,  step_21, initial},
    {any_token,      0,            nullptr,           Flow::complete, true,  step_22, dispatch},
    {is_value,       0,            apply_type_choice, Flow::complete, true,  step_22, initial},
    {is_marker,      repeat_value, nullptr,           Flow::go,       false, 0,       type_state},
    {is_marker,      finish_value, nullptr,           Flow::close,    false, 0,       closing},
    {otherwise,      0,            nullptr,           Flow::go,       false, 0,       main_size_state},
};
constexpr Row main_size_rows[] = {
    {has_value_type, 0,            nullptr,                    Flow::complete,  true,  unhandled_5, main_size_conversion},
    {any_token,      0,            fill_only<main_size_param>, Flow::complete,  true,  step_25,     dispatch},
    {is_marker,      repeat_value, nullptr,                    Flow::go,        false, 0,           main_size_state},
    {is_marker,      finish_value, nullptr,                    Flow::close,     false, 0,           closing},
    {otherwise,      0,            nullptr,                    Flow::ask_again, false, 0,           main_size_state},
};
constexpr Row main_size_conversion_rows[] = {
    {equals,     refused,      refused_entry<main_size_param>,                                           Flow::complete,  false, unhandled_6, main_size_state},
    {equals,     accepted,     accept_number<main_size_param, main_size_value, touch_main_size_cell>,   Flow::complete,  false, step_24,     initial},
    {is_marker,  finish_value, nullptr,                                                                  Flow::close,     false, 0,           closing},
    {otherwise,  0,            nullptr,                                                                  Flow::ask_again, false, 0,           main_size_conversion},
};
constexpr Row amount_rows[] = {
    {has_value_type, 0,            nullptr,                 Flow::complete,  true,  unhandled_7, amount_conversion},
    {any_token,      0,            fill_only<amount_param>, Flow::complete,  true,  step_28,     dispatch},
    {is_marker,      repeat_value, nullptr,                 Flow::go,        false, 0,           amount_state},
    {is_marker,      finish_value, nullptr,                 Flow::close,     false, 0,           closing},
    {otherwise,      0,            nullptr,                 Flow::ask_again, false, 0,           amount_state},
};
constexpr Row amount_conversion_rows[] = {
    {equals,     refused,      refused_entry<amount_param>, Flow::complete,  false, unhandled_8, amount_state},
    {equals,     accepted,     accept_amount,               Flow::complete,  false, step_27,     initial},
    {is_marker,  finish_value, nullptr,                     Flow::close,     false, 0,           closing},
    {otherwise,  0,            nullptr,                     Flow::ask_again, false, 0,           amount_conversion},
};
constexpr Row end_profile_rows[] = {
    {is_value,   0,            set_end_profile, Flow::complete, false, step_30, initial},
    {is_marker,  finish_value, nullptr,         Flow::close,    false, 0,       closing},
    {otherwise,  0,            nullptr,         Flow::go,       false, 0,       second_size_state},
};
constexpr Row second_size_rows[] = {
    {has_value_type, 0,            nullptr,                      Flow::complete,  true,  unhandled_9, second_size_conversion},
    {any_token,      0,            fill_only<second_size_param>, Flow::complete,  true,  step_35,     dispatch},
    {is_marker,      repeat_value, nullptr,                      Flow::go,        false, 0,           second_size_state},
    {is_marker,      finish_value, nullptr,                      Flow::close,     false, 0,           closing},
    {otherwise,      0,            nullptr,                      Flow::ask_again, false, 0,           second_size_state},
};
constexpr Row second_size_conversion_rows[] = {
    {equals,     refused,      refused_entry<second_size_param>,                                             Flow::complete,  false, unhandled_10, second_size_state},
    {equals,     accepted,     accept_number<second_size_param, second_size_value, touch_second_size_cell>, Flow::complete,  false, step_34,      initial},
    {is_marker,  finish_value, nullptr,                                                                      Flow::close,     false, 0,            closing},
    {otherwise,  0,            nullptr,                                                                      Flow::ask_again, false, 0,            second_size_conversion},
};
constexpr Row second_profile_rows[] = {
    {has_value_type, 0,            nullptr,                         Flow::complete,  true,  unhandled_11, second_profile_conversion},
    {any_token,      0,            fill_only<second_profile_param>, Flow::complete,  true,  step_38,      dispatch},
    {is_marker,      repeat_value, nullptr,                         Flow::go,        false, 0,            second_profile_state},
    {is_marker,      finish_value, nullptr,                         Flow::close,     false, 0,            closing},
    {otherwise,      0,            nullptr,                         Flow::ask_again, false, 0,            second_profile_state},
};
constexpr Row second_profile_conversion_rows[] = {
    {equals,     refused,      refused_entry<second_profile_param>,                                                   Flow::complete,  false, unhandled_12, second_profile_state},
    {equals,     accepted,     accept_number<second_profile_param, second_profile_value, touch_second_profile_cell>, Flow::complete,  false, step_37,      initial},
    {is_marker,  finish_value, nullptr,                                                                               Flow::close,     false, 0,            closing},
    {otherwise,  0,            nullptr,                                                                               Flow::ask_again, false, 0,            second_profile_conversion},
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
    {fresh,                     Entry::enter,       0,                    false, nullptr,                                          fresh_rows},
    {initial,                   Entry::ask_initial, 0,                    false, nullptr,                                          initial_rows},
    {dispatch,                  Entry::enter,       0,                    false, filter_dispatch_input,                            dispatch_rows},
    {window_state,              Entry::ask,         window_param,         true,  nullptr,                                          window_rows},
    {object_request,            Entry::enter,       object_param,         false, open_pick<object_param>,                          object_request_rows},
    {object_store,              Entry::enter,       object_param,         false, store_pick<object_param, pick_object_cell>,       object_store_rows},
    {position_state,            Entry::ask,         position_param,       false, place_fresh_position,                             position_rows},
    {marked_request,            Entry::enter,       marked_param,         false, open_pick<marked_param>,                          marked_request_rows},
    {marked_store,              Entry::enter,       marked_param,         false, store_pick<marked_param, pick_marked_cell>,       marked_store_rows},
    {selection_request,         Entry::enter,       selection_param,      false, open_pick<selection_param>,                       selection_request_rows},
    {selection_store,           Entry::enter,       selection_param,      false, store_pick<selection_param, pick_selection_cell>, selection_store_rows},
    {type_state,                Entry::ask,         type_param,           false, nullptr,                                          type_rows},
    {main_size_state,           Entry::ask,         main_size_param,      false, nullptr,                                          main_size_rows},
    {main_size_conversion,      Entry::enter,       main_size_param,      false, convert<main_size_param>,                         main_size_conversion_rows},
    {amount_state,              Entry::ask,         amount_param,         false, nullptr,                                          amount_rows},
    {amount_conversion,         Entry::enter,       amount_param,         false, convert<amount_param>,                            amount_conversion_rows},
    {end_profile_state,         Entry::enter,       end_profile_param,    false, clear_input,                                      end_profile_rows},
    {second_size_state,         Entry::ask,         second_size_param,    false, nullptr,                                          second_size_rows},
    {second_size_conversion,    Entry::enter,       second_size_param,    false, convert<second_size_param>,                       second_size_conversion_rows},
    {second_profile_state,      Entry::ask,         second_profile_param, false, nullptr,                                          second_profile_rows},
    {second_profile_conversion, Entry::enter,       second_profile_param, false, convert<second_profile_param>,                    second_profile_conversion_rows},
    {finishing,                 Entry::enter,       0,                    false, finish_run,                                       finishing_rows},
    {closing,                   Entry::enter,       0,                    false, run_action,                                       closing_rows},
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
    .guard_cell = may_change_cell,
    .raw_entries_cell = raw_entries,
    .conversion = &conversion_roles,
};

// ORDER Cell: the closures of cells 26 to 52.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell, round_feature_subpanel_init_values},
    {fill_fields_cell, round_feature_subpanel_fill_fields},
    {set_locked_cell, round_feature_subpanel_set_locked},
    {may_change_cell, round_feature_subpanel_may_change},
    {filter_input_cell, round_feature_subpanel_filter_input},
    {apply_forwarded_cell, round_feature_subpanel_apply_forwarded},
    {pick_object_cell, round_feature_subpanel_pick_object},
    {pick_marked_cell, round_feature_subpanel_pick_marked},
    {pick_selection_cell, round_feature_subpanel_pick_selection},
    {keep_window_cell, round_feature_subpanel_keep_window},
    {touch_object_cell, round_feature_subpanel_touch_object},
    {touch_position_cell, round_feature_subpanel_touch_position},
    {use_marked_cell, round_feature_subpanel_use_marked},
    {use_selection_cell, round_feature_subpanel_use_selection},
    {switch_type_cell, round_feature_subpanel_switch_type},
    {touch_main_size_cell, round_feature_subpanel_touch_main_size},
    {touch_amount_cell, round_feature_subpanel_touch_amount},
    {touch_end_profile_cell, round_feature_subpanel_touch_end_profile},
    {touch_second_size_cell, round_feature_subpanel_touch_second_size},
    {touch_second_profile_cell, round_feature_subpanel_touch_second_profile},
    {run_build_cell, round_feature_subpanel_run_build},
    {show_window_cell, round_feature_subpanel_show_window},
    {entry_property_cell, round_feature_subpanel_entry_property},
    {action_cell, round_feature_subpanel_action},
    {clear_selection_cell, round_feature_subpanel_clear_selection},
    {idle_cell, round_feature_subpanel_idle},
    {forward_value_cell, round_feature_subpanel_forward_value},
};

const kit::CommandShape shape{command_symbol, cell_count, closures, round_feature_subpanel_step_machine,
                              op::run_command_engine};

}  // namespace

void round_feature_subpanel_step_machine(LAOBJ** cells) { Machine(module, machine, cells).run(); }

}  // namespace round_feature_subpanel

void round_feature_subpanel_command() { kit::run_main_function(module, round_feature_subpanel::shape); }

}  // namespace trevix2
