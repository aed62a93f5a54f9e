// round_feature_command: its main function and its step machine.  The machine
// asks for the command's twelve parameters through the panel, stores what
// comes back through the closure kit, and at its closing label runs the
// command's action.
#include "trevix2/commands/machine_roles.h"
#include "trevix2/commands/round_feature.h"
#include "trevix2/top/functions.h"
#include "trevix2/top/module.h"

namespace trevix2 {

namespace round_feature {
namespace {

using kit::any_token;
using kit::equals;
using kit::Flow;
using kit::is_marker;
using kit::is_value;
using kit::Machine;
using kit::otherwise;
using kit::Row;

constexpr int command_symbol = 107;

// The parameters, each with its entry in parameter_table.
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

// ORDER parameter_table: parameter, then its entry.
constexpr int parameter_entries[] = {
    window_param, 147, object_param, 149, position_param, 151, marked_param, 153,
    selection_param, 155, angle_param, 156, size_param, 157, type_param, 158,
    amount_param, 160, end_profile_param, 162, extra_circle_param, 164, closing_param, 166,
};

// The select tokens, in test order.
constexpr int window_token = 175;
constexpr int object_token = 177;
constexpr int position_token = 179;
constexpr int marked_token = 181;
constexpr int selection_token = 191;
constexpr int angle_token = 193;
constexpr int size_token = 195;
constexpr int type_token = 197;
constexpr int amount_token = 199;
constexpr int end_profile_token = 202;
constexpr int extra_circle_token = 204;
constexpr int closing_token = 206;
constexpr int select_tokens[] = {window_token, object_token,      position_token, marked_token,
                                 selection_token, angle_token,    size_token,     type_token,
                                 amount_token, end_profile_token, extra_circle_token, closing_token};
constexpr int on_token = 209;
constexpr int off_token = 211;

// The state fields of the parameters that can be switched off.
constexpr int selection_state_field = 183;
constexpr int marked_state_field = 186;
constexpr int amount_state_field = 200;
constexpr int option_state_keyword = 188;
constexpr int option_second_keyword = 189;

// The choice lists of the fresh start.  Each choice record is
// (116 a 118 b 120 c choice_option_key d).
constexpr int choice_record_keys[] = {116, 118, 120, mk::choice_option_key};
struct ChoiceRecord {
  int a, b, c, d;
};
constexpr ChoiceRecord angle_choices[] = {{117, 119, 121, 123}, {124, 125, 126, 127}};
constexpr ChoiceRecord size_choices[] = {{129, 130, 131, 131}};
constexpr ChoiceRecord type_choices[] = {{133, 134, 135, 136}, {137, 138, 139, 140}, {141, 142, 143, 144}};
constexpr int choice_sources_constant = 145;

// Request units and the error constant of a bad resume label.
constexpr int object_request_unit = 220;
constexpr int marked_request_unit = 235;
constexpr int selection_request_unit = 242;
constexpr int bad_label_constant = 280;

// Step keys (round_feature_key_step_N and the keys without a handler).
enum Key : int {
  step_1 = 170, step_2 = 173, step_3 = 208, step_4 = 176, step_5 = 210, step_6 = 212, step_7 = 214,
  step_8 = 178, step_9 = 226, step_10 = 228, step_11 = 180, step_12 = 231, step_13 = 233, step_14 = 190,
  step_15 = 237, step_16 = 239, step_17 = 192, step_18 = 244, step_19 = 246, step_20 = 194, step_21 = 251,
  step_22 = 253, step_23 = 196, step_24 = 255, step_25 = 257, step_26 = 198, step_27 = 259, step_28 = 261,
  step_29 = 201, step_30 = 271, step_31 = 265, step_32 = 203, step_33 = 272, step_36 = 205, step_37 = 273,
  step_38 = 274, step_39 = 276, step_40 = 207, show_all = 278,
  unhandled_1 = 225, unhandled_2 = 236, unhandled_3 = 243, unhandled_4 = 248, unhandled_5 = 263,
  unhandled_6 = 269,
};

// The labels.
enum Label : int {
  fresh = 2, initial = 4, dispatch = 6, window_state = 18, object_request = 19, object_store = 21,
  position_state = 22, marked_request = 23, marked_store = 25, selection_request = 26, selection_store = 28,
  angle_state = 29, size_state = 30, type_state = 31, amount_state = 32, amount_conversion = 34,
  end_profile_state = 35, extra_circle_state = 36, finishing = 37, closing = 38,
};

LAOBJ* const NIL = LSYMBOL::Snil;
LAOBJ* const T = LSYMBOL::St;

LAOBJ*& var(Machine& m, int cell) { return m.cell(cell); }
LAOBJ* fill(Machine& m, int parameter) { return m.funcall(fill_fields_cell, {m.k(parameter)}); }
LAOBJ* plist_get(Machine& m, LAOBJ* plist, int key) { return m.call_primitive(Lgetf, {plist, m.k(key)}); }
LAOBJ* plist_put(Machine& m, LAOBJ* plist, LAOBJ* value, int key) {
  return m.call_primitive(siLput_f, {plist, value, m.k(key)});
}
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
    for (int i = 3; i >= 0; --i) {
      record = new (mobject(sizeof(LCONS))) LCONS(m.k(values[i]), record);
      record = new (mobject(sizeof(LCONS))) LCONS(m.k(choice_record_keys[i]), record);
    }
    list = new (mobject(sizeof(LCONS))) LCONS(record, list);
  }
  return list;
}

void fresh_start(Machine& m) {
  var(m, current_value) = NIL;
  var(m, step_result) = NIL;
  var(m, record_operation) = T;
  var(m, choice_lists) = list(6, m.k(angle_param), choice_list(m, angle_choices), m.k(size_param),
                              choice_list(m, size_choices), m.k(type_param), choice_list(m, type_choices));
  var(m, choice_sources) = m.k(choice_sources_constant);
  LAOBJ* table = NIL;
  for (auto p = std::rbegin(parameter_entries); p != std::rend(parameter_entries); ++p)
    table = new (mobject(sizeof(LCONS))) LCONS(m.k(*p), table);
  var(m, parameter_table) = table;
  m.set_state(kit::state_resume_label, kit::fixnum(fresh));
  m.set_input(m.funcall(init_values_cell, {}));
}

// ------------------------------------------------------- state preparations

void take_dispatch_input(Machine& m) { m.set_input(m.state(kit::state_current_input)); }

template <int Parameter>
void open_pick(Machine& m) {
  var(m, pending_pick) = m.k(Parameter);
  m.set_input(m.k(Parameter));
}

template <int PickCell>
void store_pick(Machine& m) {
  var(m, pending_pick) = NIL;
  m.set_input(m.funcall(PickCell, {var(m, step_result)}));
}

void place_fresh_position(Machine& m) { m.set_input(m.call(op::fresh_input_value, {})); }
void clear_input(Machine& m) { m.set_input(NIL); }

// The entry of state 34: converts the input and keeps its raw entry.
void convert_amount(Machine& m) { m.convert_input(amount_param); }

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
LAOBJ* end_prologue(Machine& m, LAOBJ*) { return m.call(op::end_interaction_prologue, {}); }

LAOBJ* switch_to_marked(Machine& m, LAOBJ*) {
  var(m, selection_value) = NIL;
  unmark(m, selection_param, selection_state_field);
  fill(m, selection_param);
  LAOBJ* v = plist_get(m, var(m, kept_values), marked_param);
  mark(m, marked_param, marked_state_field);
  m.call(op::set_option_state, {var(m, marked_value), m.k(option_state_keyword), NIL, m.k(option_second_keyword), NIL});
  var(m, marked_value) = v;
  m.call(op::set_option_state, {var(m, marked_value), m.k(option_state_keyword), T});
  fill(m, marked_param);
  return NIL;
}

LAOBJ* switch_to_selection(Machine& m, LAOBJ*) {
  m.call(op::set_option_state, {var(m, marked_value), m.k(option_state_keyword), NIL, m.k(option_second_keyword), NIL});
  var(m, marked_value) = NIL;
  m.call(op::set_option_state, {NIL, m.k(option_state_keyword), T});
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

template <int Cell, int Parameter, int KeepCell>
LAOBJ* set_flag_on(Machine& m, LAOBJ*) {
  var(m, Cell) = T;
  fill(m, Parameter);
  return m.funcall(KeepCell, {});
}
template <int Cell, int Parameter, int KeepCell>
LAOBJ* set_flag_off(Machine& m, LAOBJ*) {
  var(m, Cell) = NIL;
  fill(m, Parameter);
  return m.funcall(KeepCell, {});
}
template <int Parameter>
LAOBJ* fill_only(Machine& m, LAOBJ*) {
  return fill(m, Parameter);
}
LAOBJ* close_pick(Machine& m, LAOBJ*) {
  var(m, pending_pick) = NIL;
  return NIL;
}

// The object, marked and selection requests answer within the call
// (Machine::pick_request makes the cursor and copies it back).
LAOBJ* request_object(Machine& m, LAOBJ* input) {
  LAOBJ* context = symbol_value(m.k(mk::action_context_value));
  LAOBJ* prompt = m.parameter_prompt(object_param, false);
  LAOBJ* callback = m.make_closure(round_feature_selection_callback);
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

// A position input that has the position type.
bool has_position_type(Machine& m, LAOBJ* input, int) {
  return m.call(op::input_has_type, {input, m.k(mk::position_input_type)}) != NIL;
}
bool has_value_type(Machine& m, LAOBJ* input, int) {
  return m.call(op::input_has_type, {input, m.k(mk::value_field_type)}) != NIL;
}

LAOBJ* accept_position(Machine& m, LAOBJ* input) {
  var(m, position_value) = input;
  m.call(op::accept_typed_input, {});
  fill(m, position_param);
  return m.funcall(touch_position_cell, {});
}
LAOBJ* position_token_seen(Machine& m, LAOBJ*) {
  fill(m, position_param);
  return m.call(op::accept_typed_input, {});
}

// Choice states: an input eql to a member of the list that entry_choice_list
// gives for the parameter's choice list is coerced and stored.
LAOBJ* choices_of(Machine& m, int parameter) {
  return m.call(op::entry_choice_list, {plist_get(m, var(m, choice_lists), parameter)});
}
bool is_choice(Machine& m, LAOBJ* input, int parameter) {
  for (LAOBJ* x = choices_of(m, parameter); x->type == LType::Cons; x = cdr(x))
    if (eql(car(x), input)) return true;
  return false;
}
template <int Parameter, int Cell, int StoreCell>
LAOBJ* store_choice(Machine& m, LAOBJ*) {
  LAOBJ* value = m.call(op::coerce_input_to_type, {m.k(mk::choice_field_type), m.state(kit::state_current_input),
                                                   plist_get(m, var(m, choice_lists), Parameter)});
  if (value == NIL) return NIL;
  var(m, Cell) = value;
  fill(m, Parameter);
  return m.funcall(StoreCell, {});
}
template <int Parameter>
LAOBJ* apply_choice(Machine& m, LAOBJ* input) {
  m.call(op::apply_choice_input, {input, choices_of(m, Parameter)});
  return NIL;
}

LAOBJ* refused_amount(Machine& m, LAOBJ*) {
  return m.call(op::parameter_entry_value, {var(m, raw_entries), m.k(amount_param)});
}

LAOBJ* accept_amount(Machine& m, LAOBJ*) {
  var(m, amount_value) = m.funcall(entry_property_cell, {m.k(amount_param)});
  fill(m, amount_param);
  m.funcall(touch_amount_cell, {});
  mark(m, amount_param, amount_state_field);
  var(m, kept_values) = plist_put(m, var(m, kept_values), var(m, amount_value), amount_param);
  return var(m, amount_value);
}

LAOBJ* set_end_profile(Machine& m, LAOBJ*) {
  var(m, end_profile_value) = T;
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
    {equals,     window_token,       nullptr,             Flow::complete, false, step_4,  window_state},
    {equals,     object_token,       nullptr,             Flow::complete, false, step_8,  object_request},
    {equals,     position_token,     nullptr,             Flow::complete, false, step_11, position_state},
    {equals,     marked_token,       switch_to_marked,    Flow::complete, false, step_14, marked_request},
    {equals,     selection_token,    switch_to_selection, Flow::complete, false, step_17, selection_request},
    {equals,     angle_token,        nullptr,             Flow::complete, false, step_20, angle_state},
    {equals,     size_token,         nullptr,             Flow::complete, false, step_23, size_state},
    {equals,     type_token,         nullptr,             Flow::complete, false, step_26, type_state},
    {equals,     amount_token,       amount_on,           Flow::complete, false, step_29, amount_state},
    {equals,     end_profile_token,  amount_off,          Flow::complete, false, step_32, end_profile_state},
    {equals,     extra_circle_token, nullptr,             Flow::complete, false, step_36, extra_circle_state},
    {equals,     closing_token,      run_build,           Flow::complete, false, step_40, initial},
    {is_value,   0,                  end_prologue,        Flow::complete, false, step_3,  initial},
    {is_marker,  finish_value,       nullptr,             Flow::close,    false, 0,       closing},
    {otherwise,  0,                  nullptr,             Flow::go,       false, 0,       window_state},
};
constexpr Row window_rows[] = {
    {equals,     on_token,     set_flag_on<window_value, window_param, keep_window_cell>,  Flow::complete,  true,  step_5, initial},
    {equals,     off_token,    set_flag_off<window_value, window_param, keep_window_cell>, Flow::complete,  true,  step_6, initial},
    {any_token,  0,            fill_only<window_param>,                                    Flow::complete,  true,  step_7, dispatch},
    {is_marker,  repeat_value, nullptr,                                                    Flow::go,        false, 0,      window_state},
    {is_marker,  finish_value, nullptr,                                                    Flow::close,     false, 0,      closing},
    {otherwise,  0,            nullptr,                                                    Flow::ask_again, false, 0,      window_state},
};
constexpr Row object_request_rows[] = {
    {is_value,   0,            request_object, Flow::complete, false, unhandled_1, object_store},
    {is_value,   0,            close_pick,     Flow::complete, false, step_9,      initial},
    {is_marker,  repeat_value, nullptr,        Flow::go,       false, 0,           object_request},
    {is_marker,  finish_value, nullptr,        Flow::close,    false, 0,           closing},
    {otherwise,  0,            nullptr,        Flow::go,       false, 0,           object_store},
};
constexpr Row object_store_rows[] = {
    {any_token,  0,                       fill_only<object_param>, Flow::complete, false, step_10, dispatch},
    {equals,     mk::value_stored_result, fill_only<object_param>, Flow::complete, false, step_9,  initial},
    {is_value,   0,                       fill_only<object_param>, Flow::complete, false, step_10, dispatch},
    {is_marker,  finish_value,            nullptr,                 Flow::close,    false, 0,       closing},
    {otherwise,  0,                       nullptr,                 Flow::go,       false, 0,       position_state},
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
    {any_token,  0,                       fill_only<marked_param>, Flow::complete, false, step_16, dispatch},
    {equals,     mk::value_stored_result, fill_only<marked_param>, Flow::complete, false, step_15, initial},
    {is_value,   0,                       fill_only<marked_param>, Flow::complete, false, step_16, dispatch},
    {is_marker,  finish_value,            nullptr,                 Flow::close,    false, 0,       closing},
    {otherwise,  0,                       nullptr,                 Flow::go,       false, 0,       selection_request},
};
constexpr Row selection_request_rows[] = {
    {is_value,   0,            request_selection, Flow::complete, false, unhandled_3, selection_store},
    {is_value,   0,            close_pick,        Flow::complete, false, step_18,     initial},
    {is_marker,  repeat_value, nullptr,           Flow::go,       false, 0,           selection_request},
    {is_marker,  finish_value, nullptr,           Flow::close,    false, 0,           closing},
    {otherwise,  0,            nullptr,           Flow::go,       false, 0,           selection_store},
};
constexpr Row selection_store_rows[] = {
    {any_token,  0,                           fill_only<selection_param>, Flow::complete, false, step_19,     dispatch},
    {equals,     mk::value_stored_result,     fill_only<selection_param>, Flow::complete, false, step_18,     initial},
    {equals,     mk::value_stored_alt_result, nullptr,                    Flow::complete, false, unhandled_4, selection_request},
    {is_value,   0,                           fill_only<selection_param>, Flow::complete, false, step_19,     dispatch},
    {is_marker,  finish_value,                nullptr,                    Flow::close,    false, 0,           closing},
    {otherwise,  0,                           nullptr,                    Flow::go,       false, 0,           angle_state},
};
constexpr Row angle_rows[] = {
    {is_choice,  angle_param,  store_choice<angle_param, angle_value, switch_angle_cell>, Flow::complete, true,  step_21, initial},
    {any_token,  0,            nullptr,                                                  Flow::complete, true,  step_22, dispatch},
    {is_value,   0,            apply_choice<angle_param>,                                Flow::complete, true,  step_22, initial},
    {is_marker,  repeat_value, nullptr,                                                  Flow::go,       false, 0,       angle_state},
    {is_marker,  finish_value, nullptr,                                                  Flow::close,    false, 0,       closing},
    {otherwise,  0,            nullptr,                                                  Flow::go,       false, 0,       size_state},
};
constexpr Row size_rows[] = {
    {is_choice,  size_param,   store_choice<size_param, size_value, keep_size_cell>, Flow::complete, true,  step_24, initial},
    {any_token,  0,            nullptr,                                             Flow::complete, true,  step_25, dispatch},
    {is_value,   0,            apply_choice<size_param>,                            Flow::complete, true,  step_25, initial},
    {is_marker,  repeat_value, nullptr,                                             Flow::go,       false, 0,       size_state},
    {is_marker,  finish_value, nullptr,                                             Flow::close,    false, 0,       closing},
    {otherwise,  0,            nullptr,                                             Flow::go,       false, 0,       type_state},
};
constexpr Row type_rows[] = {
    {is_choice,  type_param,   store_choice<type_param, type_value, keep_type_cell>, Flow::complete, true,  step_27, initial},
    {any_token,  0,            nullptr,                                             Flow::complete, true,  step_28, dispatch},
    {is_value,   0,            apply_choice<type_param>,                            Flow::complete, true,  step_28, initial},
    {is_marker,  repeat_value, nullptr,                                             Flow::go,       false, 0,       type_state},
    {is_marker,  finish_value, nullptr,                                             Flow::close,    false, 0,       closing},
    {otherwise,  0,            nullptr,                                             Flow::go,       false, 0,       amount_state},
};
constexpr Row amount_rows[] = {
    {has_value_type, 0,            nullptr,                 Flow::complete,  true,  unhandled_5, amount_conversion},
    {any_token,      0,            fill_only<amount_param>, Flow::complete,  true,  step_31,     dispatch},
    {is_marker,      repeat_value, nullptr,                 Flow::go,        false, 0,           amount_state},
    {is_marker,      finish_value, nullptr,                 Flow::close,     false, 0,           closing},
    {otherwise,      0,            nullptr,                 Flow::ask_again, false, 0,           amount_state},
};
constexpr Row amount_conversion_rows[] = {
    {equals,     mk::conversion_refused, refused_amount, Flow::complete,  false, unhandled_6, amount_state},
    {equals,     mk::input_accepted,     accept_amount,  Flow::complete,  false, step_30,     initial},
    {is_marker,  finish_value,           nullptr,        Flow::close,     false, 0,           closing},
    {otherwise,  0,                      nullptr,        Flow::ask_again, false, 0,           amount_conversion},
};
constexpr Row end_profile_rows[] = {
    {is_value,   0,            set_end_profile, Flow::complete, false, step_33, initial},
    {is_marker,  finish_value, nullptr,         Flow::close,    false, 0,       closing},
    {otherwise,  0,            nullptr,         Flow::go,       false, 0,       extra_circle_state},
};
constexpr Row extra_circle_rows[] = {
    {equals,     on_token,     set_flag_on<extra_circle_value, extra_circle_param, keep_extra_circle_cell>,  Flow::complete,  true,  step_37, initial},
    {equals,     off_token,    set_flag_off<extra_circle_value, extra_circle_param, keep_extra_circle_cell>, Flow::complete,  true,  step_38, initial},
    {any_token,  0,            fill_only<extra_circle_param>,                                                Flow::complete,  true,  step_39, dispatch},
    {is_marker,  repeat_value, nullptr,                                                                      Flow::go,        false, 0,       extra_circle_state},
    {is_marker,  finish_value, nullptr,                                                                      Flow::close,     false, 0,       closing},
    {otherwise,  0,            nullptr,                                                                      Flow::ask_again, false, 0,       extra_circle_state},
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
    {fresh,              Entry::enter,       0,                  false, nullptr,                         fresh_rows},
    {initial,            Entry::ask_initial, 0,                  false, nullptr,                         initial_rows},
    {dispatch,           Entry::enter,       0,                  false, take_dispatch_input,             dispatch_rows},
    {window_state,       Entry::ask,         window_param,       true,  nullptr,                         window_rows},
    {object_request,     Entry::enter,       object_param,       false, open_pick<object_param>,         object_request_rows},
    {object_store,       Entry::enter,       object_param,       false, store_pick<pick_object_cell>,    object_store_rows},
    {position_state,     Entry::ask,         position_param,     false, place_fresh_position,            position_rows},
    {marked_request,     Entry::enter,       marked_param,       false, open_pick<marked_param>,         marked_request_rows},
    {marked_store,       Entry::enter,       marked_param,       false, store_pick<pick_marked_cell>,    marked_store_rows},
    {selection_request,  Entry::enter,       selection_param,    false, open_pick<selection_param>,      selection_request_rows},
    {selection_store,    Entry::enter,       selection_param,    false, store_pick<pick_selection_cell>, selection_store_rows},
    {angle_state,        Entry::ask,         angle_param,        false, nullptr,                         angle_rows},
    {size_state,         Entry::ask,         size_param,         false, nullptr,                         size_rows},
    {type_state,         Entry::ask,         type_param,         false, nullptr,                         type_rows},
    {amount_state,       Entry::ask,         amount_param,       false, nullptr,                         amount_rows},
    {amount_conversion,  Entry::enter,       amount_param,       false, convert_amount,                  amount_conversion_rows},
    {end_profile_state,  Entry::enter,       end_profile_param,  false, clear_input,                     end_profile_rows},
    {extra_circle_state, Entry::ask,         extra_circle_param, true,  nullptr,                         extra_circle_rows},
    {finishing,          Entry::enter,       0,                  false, finish_run,                      finishing_rows},
    {closing,            Entry::enter,       0,                  false, run_action,                      closing_rows},
};
// clang-format on

const kit::MachineSpec machine{
    &machine_roles, cell_count,   current_value, step_result, parameter_table,
    select_tokens,  fresh_start,  fresh,         finishing,   closing,
    bad_label_constant, states,
    0,                  raw_entries,  &conversion_roles,
};

// ORDER Cell: the closures of cells 25 to 47.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell, round_feature_init_values},
    {fill_fields_cell, round_feature_fill_fields},
    {pick_object_cell, round_feature_pick_object},
    {pick_marked_cell, round_feature_pick_marked},
    {pick_selection_cell, round_feature_pick_selection},
    {keep_window_cell, round_feature_keep_window},
    {touch_object_cell, round_feature_touch_object},
    {touch_position_cell, round_feature_touch_position},
    {use_marked_cell, round_feature_use_marked},
    {use_selection_cell, round_feature_use_selection},
    {switch_angle_cell, round_feature_switch_angle},
    {keep_size_cell, round_feature_keep_size},
    {keep_type_cell, round_feature_keep_type},
    {touch_amount_cell, round_feature_touch_amount},
    {touch_end_profile_cell, round_feature_touch_end_profile},
    {keep_extra_circle_cell, round_feature_keep_extra_circle},
    {run_build_cell, round_feature_run_build},
    {show_window_cell, round_feature_show_window},
    {store_choice_cell, round_feature_store_choice},
    {entry_property_cell, round_feature_entry_property},
    {action_cell, round_feature_action},
    {clear_selection_cell, round_feature_clear_selection},
    {idle_cell, round_feature_idle},
};

const kit::CommandShape shape{command_symbol, cell_count, closures, round_feature_step_machine,
                              op::run_command_engine};

}  // namespace

void round_feature_step_machine(LAOBJ** cells) { Machine(module, machine, cells).run(); }

}  // namespace round_feature

void round_feature_command() { kit::run_main_function(module, round_feature::shape); }

}  // namespace trevix2
