// slot_feature_command: its main function and its step machine.  The machine
// asks for the command's thirteen parameters through the panel, stores what
// comes back through the local functions, and at its closing label runs the
// command's action or its alternative finisher.
#include <iterator>

#include "trevix2/commands/machine_roles.h"
#include "trevix2/commands/slot_feature.h"
#include "trevix2/top/constants.h"
#include "trevix2/top/functions.h"
#include "trevix2/top/module.h"

namespace trevix2 {

namespace slot_feature {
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
// ORDER parameter_list: parameter, then its entry field.
constexpr int parameter_entries[] = {
    // parameter          entry field
    aux_flag_param,       1331,
    object_param,         1332,
    first_point_param,    1334,
    second_point_param,   1336,
    reference_param,      1337,
    selection_param,      1338,
    size_list_param,      1339,
    size_row_param,       1340,
    slot_type_param,      1341,
    amount_param,         1342,
    no_apply_param,       1343,
    size_selector_param,  1344,
    closing_param,        1345,
};

// The select tokens, in test order (those of the parameters in list order).
constexpr int aux_flag_token = 1348;
constexpr int object_token = 177;
constexpr int first_point_token = 1351;
constexpr int second_point_token = 1353;
constexpr int reference_token = 181;
constexpr int selection_token = 191;
constexpr int size_list_token = k::choice_keyword;
constexpr int size_row_token = 195;
constexpr int slot_type_token = 197;
constexpr int amount_token = 199;
constexpr int no_apply_token = 202;
constexpr int size_selector_token = 204;
constexpr int closing_token = 206;
constexpr int select_tokens[] = {
    aux_flag_token, object_token, first_point_token, second_point_token, reference_token, selection_token,
    size_list_token, size_row_token, slot_type_token, amount_token, no_apply_token, size_selector_token,
    closing_token,
};
// The replies of the two flag prompts.
constexpr int on_token = 209;
constexpr int off_token = 211;

// The choice lists of the fresh start.  Each option record is
// (116 a 118 b 120 c choice_option_key d).
constexpr int option_record_keys[] = {116, 118, 120, mk::choice_option_key};
struct OptionRecord {
  int a, b, c, d;
};
constexpr OptionRecord size_list_options[] = {{1306, 1307, 1308, 1309}, {1310, 1311, 1312, 1313}};
constexpr OptionRecord size_row_options[] = {{1314, 1315, 1316, 1316}};
constexpr OptionRecord slot_type_options[] = {{1317, 1318, 1319, 1320}, {1321, 1322, 1323, 1324},
                                              {1325, 1326, 1327, 1328}};
constexpr int choice_sources_constant = 1329;

// clang-format on

// Request units, and the third operand of the bad-label error.
constexpr int object_request_unit = 1372;
constexpr int reference_request_unit = 1383;
constexpr int selection_request_unit = 1388;
constexpr int bad_label_constant = 1417;

// clang-format off
// Step keys (slot_feature_key_step_N and the keys without a handler).
enum Key : int {
  step_1 = 1346, step_2 = 1347, step_3 = 1367, step_4 = 1349, step_5 = 1368, step_6 = 1369, step_7 = 1371,
  step_8 = 1350, step_9 = 1374, step_10 = 1376, step_11 = 1352, step_12 = 1377, step_13 = 1379, step_14 = 1354,
  step_15 = 1380, step_16 = 1382, step_17 = 1357, step_18 = 1385, step_19 = 1387, step_20 = 1358,
  step_21 = 1390, step_22 = 1392, step_23 = 1359, step_24 = 1395, step_25 = 1397, step_26 = 1360,
  step_27 = 1399, step_28 = 1401, step_29 = 1361, step_30 = 1403, step_31 = 1405, step_32 = 1363,
  step_33 = 1410, step_34 = 1408, step_35 = 1364, step_36 = 1411, step_39 = 1365, step_40 = 1412,
  step_41 = 1413, step_42 = 1415, step_43 = 1366, show_all = 1416,
  unhandled_1 = 1373, unhandled_2 = 1384, unhandled_3 = 1389, unhandled_4 = 1393, unhandled_5 = 1406,
  unhandled_6 = 1409,
};

// The labels.
enum Label : int {
  fresh = 2, initial = 4, dispatch = 6, aux_flag_state = 19, object_request = 20, object_store = 22,
  first_point_state = 23, second_point_state = 24, reference_request = 25, reference_store = 27,
  selection_request = 28, selection_store = 30, size_list_state = 31, size_row_state = 32, slot_type_state = 33,
  amount_state = 34, amount_conversion = 36, no_apply_state = 37, size_selector_state = 38, finishing = 39,
  closing = 40,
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
// A parameter of an alternative pair switched off: out of the active
// parameters, its option field marked.
void switch_off(Machine& m, int parameter, int field) {
  var(m, active_parameters) = m.call(op::remove_from_list, {m.k(parameter), var(m, active_parameters)});
  set_option_field(m, field, mk::field_state_marked);
}
// Switched on: into the active parameters, its option field unmarked.
void switch_on(Machine& m, int parameter, int field) {
  var(m, active_parameters) = m.call_primitive(Ladjoin, {m.k(parameter), var(m, active_parameters)});
  set_option_field(m, field, mk::field_state_unmarked);
}
// set_option_state (reference, 188, NIL, 189, NIL): the reference's option off.
void release_reference_option(Machine& m) {
  m.call(op::set_option_state,
         {var(m, reference_value), m.k(mk::option_state_keyword), NIL, m.k(mk::option_second_keyword), NIL});
}

// ------------------------------------------------------------ fresh start

LAOBJ* option_list(Machine& m, std::span<const OptionRecord> records) {
  LAOBJ* list = NIL;
  for (auto r = records.rbegin(); r != records.rend(); ++r) {
    const int values[] = {r->a, r->b, r->c, r->d};
    LAOBJ* record = NIL;
    for (int i = std::size(values) - 1; i >= 0; --i) {
      record = cons(m.k(values[i]), record);
      record = cons(m.k(option_record_keys[i]), record);
    }
    list = cons(record, list);
  }
  return list;
}

void fresh_start(Machine& m) {
  var(m, current_value) = NIL;
  var(m, step_result) = NIL;
  var(m, record_operation) = T;
  var(m, choice_lists) =
      list(6, m.k(size_list_param), option_list(m, size_list_options), m.k(size_row_param),
           option_list(m, size_row_options), m.k(slot_type_param), option_list(m, slot_type_options));
  var(m, choice_sources) = m.k(choice_sources_constant);
  LAOBJ* table = NIL;
  for (auto p = std::rbegin(parameter_entries); p != std::rend(parameter_entries); ++p) table = cons(m.k(*p), table);
  var(m, parameter_list) = table;
  m.set_state(kit::state_resume_label, kit::fixnum(fresh));
  m.set_input(m.funcall(start_cell, {}));
}

// ------------------------------------------------------- state preparations

void take_dispatch_input(Machine& m) { m.set_input(m.state(kit::state_current_input)); }

template <int Parameter>
void open_pick(Machine& m) {
  var(m, pending_pick) = m.k(Parameter);
  m.set_input(m.k(Parameter));
}

template <int SelectCell>
void store_pick(Machine& m) {
  var(m, pending_pick) = NIL;
  m.set_input(m.funcall(SelectCell, {var(m, step_result)}));
}

void place_fresh_input(Machine& m) { m.set_input(m.call(op::fresh_input_value, {})); }
void clear_input(Machine& m) { m.set_input(NIL); }
void convert_amount(Machine& m) { m.convert_input(amount_param); }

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

LAOBJ* run_apply(Machine& m, LAOBJ*) { return m.funcall(apply_cell, {}); }
LAOBJ* end_prologue(Machine& m, LAOBJ*) { return m.call(op::end_interaction_prologue, {}); }

// S1: to the reference, bringing back its kept value.
LAOBJ* switch_to_reference(Machine& m, LAOBJ*) {
  var(m, selection_value) = NIL;
  switch_off(m, selection_param, selection_option_field);
  load(m, selection_param);
  LAOBJ* kept = plist_get(m, var(m, kept_values), reference_param);
  switch_on(m, reference_param, reference_option_field);
  release_reference_option(m);
  var(m, reference_value) = kept;
  m.call(op::set_option_state, {var(m, reference_value), m.k(mk::option_state_keyword), T});
  load(m, reference_param);
  return NIL;
}

// S2: to the selection, bringing back its kept value.
LAOBJ* switch_to_selection(Machine& m, LAOBJ*) {
  release_reference_option(m);
  var(m, reference_value) = NIL;
  m.call(op::set_option_state, {var(m, reference_value), m.k(mk::option_state_keyword), T});
  switch_off(m, reference_param, reference_option_field);
  load(m, reference_param);
  LAOBJ* kept = plist_get(m, var(m, kept_values), selection_param);
  switch_on(m, selection_param, selection_option_field);
  var(m, selection_value) = kept;
  load(m, selection_param);
  return NIL;
}

// S3: to the amount, bringing back its kept value.
LAOBJ* switch_to_amount(Machine& m, LAOBJ*) {
  var(m, no_apply_value) = NIL;
  load(m, no_apply_param);
  LAOBJ* kept = plist_get(m, var(m, kept_values), amount_param);
  switch_on(m, amount_param, amount_option_field);
  var(m, amount_value) = kept;
  load(m, amount_param);
  return NIL;
}

// S4: the amount off; the no-apply flag is set at its own state.
LAOBJ* switch_to_no_apply(Machine& m, LAOBJ*) {
  var(m, amount_value) = NIL;
  switch_off(m, amount_param, amount_option_field);
  load(m, amount_param);
  return NIL;
}

template <int Cell, int Parameter, int SetterCell>
LAOBJ* set_flag_on(Machine& m, LAOBJ*) {
  var(m, Cell) = T;
  load(m, Parameter);
  return m.funcall(SetterCell, {});
}
template <int Cell, int Parameter, int SetterCell>
LAOBJ* set_flag_off(Machine& m, LAOBJ*) {
  var(m, Cell) = NIL;
  load(m, Parameter);
  return m.funcall(SetterCell, {});
}
template <int Parameter>
LAOBJ* load_only(Machine& m, LAOBJ*) {
  return load(m, Parameter);
}
LAOBJ* close_pick(Machine& m, LAOBJ*) {
  var(m, pending_pick) = NIL;
  return NIL;
}

// The pick requests answer within the call (kit::Machine::pick_request):
// they complete when the host set a status or gave a result; otherwise the
// input goes back into the record and the state's next row tests it.
LAOBJ* request_object(Machine& m, LAOBJ* input) {
  LAOBJ* context = symbol_value(m.k(mk::action_context_value));
  LAOBJ* prompt = m.parameter_prompt(object_param, false);
  LAOBJ* callback = m.make_closure(slot_feature_on_selection);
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

// A centre input of the position type, and an amount input of the value type.
bool has_position_type(Machine& m, LAOBJ* input, int) {
  return m.call(op::input_has_type, {input, m.k(mk::position_input_type)}) != NIL;
}
bool has_value_type(Machine& m, LAOBJ* input, int) {
  return m.call(op::input_has_type, {input, m.k(mk::value_field_type)}) != NIL;
}

template <int Cell, int Parameter, int SetterCell>
LAOBJ* accept_point(Machine& m, LAOBJ* input) {
  var(m, Cell) = input;
  m.call(op::accept_typed_input, {});
  load(m, Parameter);
  return m.funcall(SetterCell, {});
}
template <int Parameter>
LAOBJ* point_token_seen(Machine& m, LAOBJ*) {
  load(m, Parameter);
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
template <int Parameter, int Cell, int SetterCell>
LAOBJ* store_choice(Machine& m, LAOBJ* input) {
  LAOBJ* value = m.call(op::coerce_input_to_type,
                        {m.k(mk::choice_field_type), input, plist_get(m, var(m, choice_lists), Parameter)});
  if (value == NIL) return NIL;
  var(m, Cell) = value;
  load(m, Parameter);
  return m.funcall(SetterCell, {});
}
template <int Parameter>
LAOBJ* apply_choice(Machine& m, LAOBJ* input) {
  m.call(op::apply_choice_input, {input, choices_of(m, Parameter)});
  return NIL;
}

LAOBJ* refused_amount(Machine& m, LAOBJ*) {
  return m.call(op::parameter_entry_value, {var(m, entered_records), m.k(amount_param)});
}

LAOBJ* accept_amount(Machine& m, LAOBJ*) {
  var(m, amount_value) = m.funcall(get_entry_value_cell, {m.k(amount_param)});
  load(m, amount_param);
  m.funcall(set_amount_cell, {});
  switch_on(m, amount_param, amount_option_field);
  var(m, kept_values) = plist_put(m, var(m, kept_values), var(m, amount_value), amount_param);
  return var(m, amount_value);
}

LAOBJ* set_no_apply(Machine& m, LAOBJ*) {
  var(m, no_apply_value) = T;
  load(m, no_apply_param);
  var(m, amount_value) = NIL;
  switch_off(m, amount_param, amount_option_field);
  load(m, amount_param);
  return m.funcall(set_flag_cell, {});
}

// After an action that gave action_done_result: clear the status, renew the
// selection's object and mark the reference again when the action had begun,
// and go back to the initial prompt.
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

// clang-format off
// Each row: test, its operand, actions (r), what follows, prev (box), key, next.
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
    {equals,     aux_flag_token,      nullptr,             Flow::complete, false, step_4,  aux_flag_state},
    {equals,     object_token,        nullptr,             Flow::complete, false, step_8,  object_request},
    {equals,     first_point_token,   nullptr,             Flow::complete, false, step_11, first_point_state},
    {equals,     second_point_token,  nullptr,             Flow::complete, false, step_14, second_point_state},
    {equals,     reference_token,     switch_to_reference, Flow::complete, false, step_17, reference_request},
    {equals,     selection_token,     switch_to_selection, Flow::complete, false, step_20, selection_request},
    {equals,     size_list_token,     nullptr,             Flow::complete, false, step_23, size_list_state},
    {equals,     size_row_token,      nullptr,             Flow::complete, false, step_26, size_row_state},
    {equals,     slot_type_token,     nullptr,             Flow::complete, false, step_29, slot_type_state},
    {equals,     amount_token,        switch_to_amount,    Flow::complete, false, step_32, amount_state},
    {equals,     no_apply_token,      switch_to_no_apply,  Flow::complete, false, step_35, no_apply_state},
    {equals,     size_selector_token, nullptr,             Flow::complete, false, step_39, size_selector_state},
    {equals,     closing_token,       run_apply,           Flow::complete, false, step_43, initial},
    {is_value,   0,                   end_prologue,        Flow::complete, false, step_3,  initial},
    {is_marker,  finish_value,        nullptr,             Flow::close,    false, 0,       closing},
    {otherwise,  0,                   nullptr,             Flow::go,       false, 0,       aux_flag_state},
};
constexpr Row aux_flag_rows[] = {
    {equals,     on_token,     set_flag_on<aux_flag_value, aux_flag_param, store_aux_flag_cell>,  Flow::complete,  true,  step_5, initial},
    {equals,     off_token,    set_flag_off<aux_flag_value, aux_flag_param, store_aux_flag_cell>, Flow::complete,  true,  step_6, initial},
    {any_token,  0,            load_only<aux_flag_param>,                                         Flow::complete,  true,  step_7, dispatch},
    {is_marker,  repeat_value, nullptr,                                                           Flow::go,        false, 0,      aux_flag_state},
    {is_marker,  finish_value, nullptr,                                                           Flow::close,     false, 0,      closing},
    {otherwise,  0,            nullptr,                                                           Flow::ask_again, false, 0,      aux_flag_state},
};
constexpr Row object_request_rows[] = {
    {is_value,   0,            request_object, Flow::complete, false, unhandled_1, object_store},
    {is_value,   0,            close_pick,     Flow::complete, false, step_9,      initial},
    {is_marker,  repeat_value, nullptr,        Flow::go,       false, 0,           object_request},
    {is_marker,  finish_value, nullptr,        Flow::close,    false, 0,           closing},
    {otherwise,  0,            nullptr,        Flow::go,       false, 0,           object_store},
};
constexpr Row object_store_rows[] = {
    {any_token,  0,                       load_only<object_param>, Flow::complete, false, step_10, dispatch},
    {equals,     mk::value_stored_result, load_only<object_param>, Flow::complete, false, step_9,  initial},
    {is_value,   0,                       load_only<object_param>, Flow::complete, false, step_10, dispatch},
    {is_marker,  finish_value,            nullptr,                 Flow::close,    false, 0,       closing},
    {otherwise,  0,                       nullptr,                 Flow::go,       false, 0,       first_point_state},
};
constexpr Row first_point_rows[] = {
    {has_position_type, 0,            accept_point<first_point_value, first_point_param, set_first_point_cell>, Flow::complete,  true,  step_12, initial},
    {any_token,         0,            point_token_seen<first_point_param>,                                      Flow::complete,  true,  step_13, dispatch},
    {is_marker,         repeat_value, nullptr,                                                                  Flow::go,        false, 0,       first_point_state},
    {is_marker,         finish_value, nullptr,                                                                  Flow::close,     false, 0,       closing},
    {otherwise,         0,            nullptr,                                                                  Flow::ask_again, false, 0,       first_point_state},
};
constexpr Row second_point_rows[] = {
    {has_position_type, 0,            accept_point<second_point_value, second_point_param, set_second_point_cell>, Flow::complete,  true,  step_15, initial},
    {any_token,         0,            point_token_seen<second_point_param>,                                        Flow::complete,  true,  step_16, dispatch},
    {is_marker,         repeat_value, nullptr,                                                                     Flow::go,        false, 0,       second_point_state},
    {is_marker,         finish_value, nullptr,                                                                     Flow::close,     false, 0,       closing},
    {otherwise,         0,            nullptr,                                                                     Flow::ask_again, false, 0,       second_point_state},
};
constexpr Row reference_request_rows[] = {
    {is_value,   0,            request_reference, Flow::complete, false, unhandled_2, reference_store},
    {is_value,   0,            close_pick,        Flow::complete, false, step_18,     initial},
    {is_marker,  repeat_value, nullptr,           Flow::go,       false, 0,           reference_request},
    {is_marker,  finish_value, nullptr,           Flow::close,    false, 0,           closing},
    {otherwise,  0,            nullptr,           Flow::go,       false, 0,           reference_store},
};
constexpr Row reference_store_rows[] = {
    {any_token,  0,                       load_only<reference_param>, Flow::complete, false, step_19, dispatch},
    {equals,     mk::value_stored_result, load_only<reference_param>, Flow::complete, false, step_18, initial},
    {is_value,   0,                       load_only<reference_param>, Flow::complete, false, step_19, dispatch},
    {is_marker,  finish_value,            nullptr,                    Flow::close,    false, 0,       closing},
    {otherwise,  0,                       nullptr,                    Flow::go,       false, 0,       selection_request},
};
constexpr Row selection_request_rows[] = {
    {is_value,   0,            request_selection, Flow::complete, false, unhandled_3, selection_store},
    {is_value,   0,            close_pick,        Flow::complete, false, step_21,     initial},
    {is_marker,  repeat_value, nullptr,           Flow::go,       false, 0,           selection_request},
    {is_marker,  finish_value, nullptr,           Flow::close,    false, 0,           closing},
    {otherwise,  0,            nullptr,           Flow::go,       false, 0,           selection_store},
};
constexpr Row selection_store_rows[] = {
    {any_token,  0,                           load_only<selection_param>, Flow::complete, false, step_22,     dispatch},
    {equals,     mk::value_stored_result,     load_only<selection_param>, Flow::complete, false, step_21,     initial},
    {equals,     mk::value_stored_alt_result, nullptr,                    Flow::complete, false, unhandled_4, selection_request},
    {is_value,   0,                           load_only<selection_param>, Flow::complete, false, step_22,     dispatch},
    {is_marker,  finish_value,                nullptr,                    Flow::close,    false, 0,           closing},
    {otherwise,  0,                           nullptr,                    Flow::go,       false, 0,           size_list_state},
};
constexpr Row size_list_rows[] = {
    {is_choice,  size_list_param, store_choice<size_list_param, size_list_value, set_size_list_cell>, Flow::complete, true,  step_24, initial},
    {any_token,  0,               nullptr,                                                            Flow::complete, true,  step_25, dispatch},
    {is_value,   0,               apply_choice<size_list_param>,                                      Flow::complete, true,  step_25, initial},
    {is_marker,  repeat_value,    nullptr,                                                            Flow::go,       false, 0,       size_list_state},
    {is_marker,  finish_value,    nullptr,                                                            Flow::close,    false, 0,       closing},
    {otherwise,  0,               nullptr,                                                            Flow::go,       false, 0,       size_row_state},
};
constexpr Row size_row_rows[] = {
    {is_choice,  size_row_param, store_choice<size_row_param, size_row_value, set_size_row_cell>, Flow::complete, true,  step_27, initial},
    {any_token,  0,              nullptr,                                                         Flow::complete, true,  step_28, dispatch},
    {is_value,   0,              apply_choice<size_row_param>,                                    Flow::complete, true,  step_28, initial},
    {is_marker,  repeat_value,   nullptr,                                                         Flow::go,       false, 0,       size_row_state},
    {is_marker,  finish_value,   nullptr,                                                         Flow::close,    false, 0,       closing},
    {otherwise,  0,              nullptr,                                                         Flow::go,       false, 0,       slot_type_state},
};
constexpr Row slot_type_rows[] = {
    {is_choice,  slot_type_param, store_choice<slot_type_param, slot_type_value, set_slot_type_cell>, Flow::complete, true,  step_30, initial},
    {any_token,  0,               nullptr,                                                            Flow::complete, true,  step_31, dispatch},
    {is_value,   0,               apply_choice<slot_type_param>,                                      Flow::complete, true,  step_31, initial},
    {is_marker,  repeat_value,    nullptr,                                                            Flow::go,       false, 0,       slot_type_state},
    {is_marker,  finish_value,    nullptr,                                                            Flow::close,    false, 0,       closing},
    {otherwise,  0,               nullptr,                                                            Flow::go,       false, 0,       amount_state},
};
constexpr Row amount_rows[] = {
    {has_value_type, 0,            nullptr,                 Flow::complete,  true,  unhandled_5, amount_conversion},
    {any_token,      0,            load_only<amount_param>, Flow::complete,  true,  step_34,     dispatch},
    {is_marker,      repeat_value, nullptr,                 Flow::go,        false, 0,           amount_state},
    {is_marker,      finish_value, nullptr,                 Flow::close,     false, 0,           closing},
    {otherwise,      0,            nullptr,                 Flow::ask_again, false, 0,           amount_state},
};
constexpr Row amount_conversion_rows[] = {
    {equals,     mk::conversion_refused, refused_amount, Flow::complete,  false, unhandled_6, amount_state},
    {equals,     mk::input_accepted,     accept_amount,  Flow::complete,  false, step_33,     initial},
    {is_marker,  finish_value,           nullptr,        Flow::close,     false, 0,           closing},
    {otherwise,  0,                      nullptr,        Flow::ask_again, false, 0,           amount_conversion},
};
constexpr Row no_apply_rows[] = {
    {is_value,   0,            set_no_apply, Flow::complete, false, step_36, initial},
    {is_marker,  finish_value, nullptr,      Flow::close,    false, 0,       closing},
    {otherwise,  0,            nullptr,      Flow::go,       false, 0,       size_selector_state},
};
constexpr Row size_selector_rows[] = {
    {equals,     on_token,     set_flag_on<size_selector_value, size_selector_param, set_size_selector_cell>,  Flow::complete,  true,  step_40, initial},
    {equals,     off_token,    set_flag_off<size_selector_value, size_selector_param, set_size_selector_cell>, Flow::complete,  true,  step_41, initial},
    {any_token,  0,            load_only<size_selector_param>,                                                 Flow::complete,  true,  step_42, dispatch},
    {is_marker,  repeat_value, nullptr,                                                                        Flow::go,        false, 0,       size_selector_state},
    {is_marker,  finish_value, nullptr,                                                                        Flow::close,     false, 0,       closing},
    {otherwise,  0,            nullptr,                                                                        Flow::ask_again, false, 0,       size_selector_state},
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
    {fresh,               Entry::enter,       0,                   false, nullptr,                               fresh_rows},
    {initial,             Entry::ask_initial, 0,                   false, nullptr,                               initial_rows},
    {dispatch,            Entry::enter,       0,                   false, take_dispatch_input,                   dispatch_rows},
    {aux_flag_state,      Entry::ask,         aux_flag_param,      true,  nullptr,                               aux_flag_rows},
    {object_request,      Entry::enter,       object_param,        false, open_pick<object_param>,               object_request_rows},
    {object_store,        Entry::enter,       object_param,        false, store_pick<select_object_cell>,        object_store_rows},
    {first_point_state,   Entry::ask,         first_point_param,   false, place_fresh_input,                     first_point_rows},
    {second_point_state,  Entry::ask,         second_point_param,  false, place_fresh_input,                     second_point_rows},
    {reference_request,   Entry::enter,       reference_param,     false, open_pick<reference_param>,            reference_request_rows},
    {reference_store,     Entry::enter,       reference_param,     false, store_pick<select_reference_cell>,     reference_store_rows},
    {selection_request,   Entry::enter,       selection_param,     false, open_pick<selection_param>,            selection_request_rows},
    {selection_store,     Entry::enter,       selection_param,     false, store_pick<select_selection_cell>,     selection_store_rows},
    {size_list_state,     Entry::ask,         size_list_param,     false, nullptr,                               size_list_rows},
    {size_row_state,      Entry::ask,         size_row_param,      false, nullptr,                               size_row_rows},
    {slot_type_state,     Entry::ask,         slot_type_param,     false, nullptr,                               slot_type_rows},
    {amount_state,        Entry::ask,         amount_param,        false, nullptr,                               amount_rows},
    {amount_conversion,   Entry::enter,       amount_param,        false, convert_amount,                        amount_conversion_rows},
    {no_apply_state,      Entry::enter,       no_apply_param,      false, clear_input,                           no_apply_rows},
    {size_selector_state, Entry::ask,         size_selector_param, true,  nullptr,                               size_selector_rows},
    {finishing,           Entry::enter,       0,                   false, finish_run,                            finishing_rows},
    {closing,             Entry::enter,       0,                   false, run_action,                            closing_rows},
};
// clang-format on

const kit::MachineSpec machine{
    .roles = &machine_roles,
    .cell_count = cell_count,
    .current_value_cell = current_value,
    .step_result_cell = step_result,
    .parameter_table_cell = parameter_list,
    .select_tokens = select_tokens,
    .fresh_start = fresh_start,
    .fresh_start_label = fresh,
    .finishing_label = finishing,
    .closing_label = closing,
    .error_constant = bad_label_constant,
    .states = states,
    .raw_entries_cell = entered_records,
    .conversion = &conversion_roles,
    .error_passes_label = true,
};

// ORDER Cell: the local functions of cells 26 to 49.
constexpr kit::ClosureCell closures[] = {
    {start_cell, slot_feature_start},
    {load_fields_cell, slot_feature_load_fields},
    {select_object_cell, slot_feature_select_object},
    {select_reference_cell, slot_feature_select_reference},
    {select_selection_cell, slot_feature_select_selection},
    {store_aux_flag_cell, slot_feature_store_aux_flag},
    {set_object_cell, slot_feature_set_object},
    {set_first_point_cell, slot_feature_set_first_point},
    {set_second_point_cell, slot_feature_set_second_point},
    {set_reference_cell, slot_feature_set_reference},
    {set_selection_cell, slot_feature_set_selection},
    {set_size_list_cell, slot_feature_set_size_list},
    {set_size_row_cell, slot_feature_set_size_row},
    {set_slot_type_cell, slot_feature_set_slot_type},
    {set_amount_cell, slot_feature_set_amount},
    {set_flag_cell, slot_feature_set_flag},
    {set_size_selector_cell, slot_feature_set_size_selector},
    {apply_cell, slot_feature_apply},
    {show_aux_window_cell, slot_feature_show_aux_window},
    {set_choices_cell, slot_feature_set_choices},
    {get_entry_value_cell, slot_feature_get_entry_value},
    {action_cell, slot_feature_action},
    {alt_finish_cell, slot_feature_alt_finish},
    {idle_cell, slot_feature_idle},
};

const kit::CommandShape shape{command_symbol, cell_count, closures, slot_feature_step_machine, op::run_command_engine};

}  // namespace

void slot_feature_step_machine(LAOBJ** cells) { Machine(module, machine, cells).run(); }

}  // namespace slot_feature

void slot_feature_command() { kit::run_main_function(module, slot_feature::shape); }

}  // namespace trevix2
