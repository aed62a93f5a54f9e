// refreshing_item_dialog_command: its main function and its step machine.
// The machine asks for the command's eleven parameters through the panel:
// an on/off window flag, the object, marked and selection picks, a typed
// position, three choices, an amount it converts with the host and the
// amount's override flag.  Before it stores a value it asks whether the
// parameter is enabled (check_enabled, the machine's guard); an answer to its
// initial prompt that the host claims is applied as a setting.  The closing
// token runs the build trigger; the closing label runs the action.
#include <iterator>

#include "trevix2/commands/refreshing_item_dialog.h"
#include "trevix2/top/functions.h"

namespace trevix2 {

namespace refreshing_item_dialog {
namespace {

using kit::any_token;
using kit::equals;
using kit::Flow;
using kit::is_marker;
using kit::is_value;
using kit::Machine;
using kit::otherwise;
using kit::Row;

LAOBJ* const NIL = LSYMBOL::Snil;
LAOBJ* const T = LSYMBOL::St;

// ORDER parameter_fields: each parameter, then its entry field.
constexpr int parameter_entries[] = {
    aux_window_param, 2789, object_param,       2790, position_param, 2791, marked_param, 2792,
    selection_param,  2793, choice_param,       2794, size_param,     2795, amount_param, 2796,
    override_param,   2797, form_closing_param, 2798, closing_param,  2799,
};

// The select tokens, in test order (the order of parameter_fields).
constexpr int aux_window_token = 2802;
constexpr int object_token = item_dialog::object_token;
constexpr int position_token = item_dialog::position_token;
constexpr int marked_token = item_dialog::marked_token;
constexpr int selection_token = item_dialog::selection_token;
constexpr int choice_token = item_dialog::choice_token;
constexpr int size_token = item_dialog::size_token;
constexpr int amount_token = item_dialog::amount_token;
constexpr int override_token = item_dialog::override_token;
constexpr int form_closing_token = item_dialog::form_closing_token;
constexpr int closing_token = item_dialog::closing_token;
constexpr int select_tokens[] = {aux_window_token, object_token,       position_token, marked_token,
                                 selection_token,  choice_token,       size_token,     amount_token,
                                 override_token,   form_closing_token, closing_token};
constexpr int on_answer = item_dialog::on_answer;
constexpr int off_answer = item_dialog::off_answer;

// The choice records of the start, by parameter.
// clang-format off
constexpr item_dialog::ChoiceRecord choice_param_records[] = {
    {2763, 2764, 2765, 2766}, {2767, 2768, 2769, 2770}, {2771, 2772, 2773, 2774},
};
constexpr item_dialog::ChoiceRecord size_records[] = {{2775, 2776, 2777, 2777}};
constexpr item_dialog::ChoiceRecord form_closing_records[] = {{2779, 2780, 2781, 2782}, {2783, 2784, 2785, 2786}};
// clang-format on

// Where the stored choices come from: a property list read per parameter
// by refreshing_item_dialog_set_choices.
constexpr int store_options = 2787;

// The type that a position input must have.
constexpr int position_type = mk::position_input_type;
// The third argument of the bad-label Lerror.
constexpr int bad_label_constant = 2860;

// Step keys (refreshing_item_dialog_key_step_N and the keys without a handler).
enum Key : int {
  step_1 = 2800,
  step_2 = 2801,
  step_3 = 2817,
  step_4 = 2803,
  step_5 = 2818,
  step_6 = 2819,
  step_7 = 2821,
  step_8 = 2804,
  step_9 = 2824,
  step_10 = 2826,
  step_11 = 2805,
  step_12 = 2827,
  step_13 = 2829,
  step_14 = 2808,
  step_15 = 2832,
  step_16 = 2834,
  step_17 = 2809,
  step_18 = 2837,
  step_19 = 2839,
  step_20 = 2810,
  step_21 = 2842,
  step_22 = 2844,
  step_23 = 2811,
  step_24 = 2846,
  step_25 = 2848,
  step_26 = 2813,
  step_27 = 2853,
  step_28 = 2851,
  step_29 = 2814,
  step_30 = 2854,
  step_33 = 2815,
  step_34 = 2856,
  step_35 = 2858,
  step_36 = 2816,
  show_all = 2859,
  unhandled_1 = 2823,
  unhandled_2 = 2831,
  unhandled_3 = 2836,
  unhandled_4 = 2840,
  unhandled_5 = 2849,
  unhandled_6 = 2852,
};

// The labels.
enum Label : int {
  fresh = 2,
  initial = 4,
  dispatch = 6,
  aux_window_state = 17,
  object_request = 18,
  object_store = 20,
  position_state = 21,
  marked_request = 22,
  marked_store = 24,
  selection_request = 25,
  selection_store = 27,
  choice_state = 28,
  size_state = 29,
  amount_state = 30,
  amount_conversion = 32,
  override_state = 33,
  form_closing_state = 34,
  finishing = 35,
  closing = 36,
};

LAOBJ*& var(Machine& m, int cell) { return m.cell(cell); }
LAOBJ* fill(Machine& m, int parameter) { return item_dialog::load(m, dialog, parameter); }
LAOBJ* getf(Machine& m, LAOBJ* plist, int key) { return m.call_primitive(Lgetf, {plist, m.k(key)}); }

// ------------------------------------------------------------ fresh start

void fresh_start(Machine& m) {
  var(m, step_value) = NIL;
  var(m, step_result) = NIL;
  var(m, records_operation) = T;
  var(m, choice_table) = list(6, m.k(choice_param), item_dialog::choice_records(choice_param_records), m.k(size_param),
                              item_dialog::choice_records(size_records), m.k(form_closing_param),
                              item_dialog::choice_records(form_closing_records));
  var(m, store_option_table) = m.k(store_options);
  var(m, parameter_fields) = item_dialog::constant_list(parameter_entries);
  m.set_state(kit::state_resume_label, kit::fixnum(fresh));
  m.set_input(m.funcall(start_cell, {}));
}

// ------------------------------------------------------- state preparations

// The dispatch sees its input through the host's filter: an input the host
// claims arrives as NIL, to be applied as a setting.
void filter_dispatch_input(Machine& m) {
  m.set_input(m.funcall(filter_input_cell, {m.state(kit::state_current_input)}));
}
void place_fresh_position(Machine& m) { m.set_input(m.call(op::fresh_input_value, {})); }
void clear_input(Machine& m) { m.set_input(NIL); }

// ------------------------------------------------------------- row actions

LAOBJ* run_apply(Machine& m, LAOBJ*) { return m.funcall(apply_cell, {}); }
LAOBJ* apply_forwarded(Machine& m, LAOBJ*) { return m.funcall(apply_forwarded_cell, {}); }

// The window flag's answers: the flag stored while the parameter is enabled;
// the field written and the window shown or hidden either way.
template <bool On>
LAOBJ* window_answer(Machine& m, LAOBJ*) {
  if (m.may_store(aux_window_param)) var(m, aux_window_flag) = On ? T : NIL;
  fill(m, aux_window_param);
  return m.funcall(set_aux_window_flag_cell, {});
}

bool has_position_type(Machine& m, LAOBJ* input, int) {
  return m.call(op::input_has_type, {input, m.k(position_type)}) != NIL;
}
bool has_value_type(Machine& m, LAOBJ* input, int) {
  return m.call(op::input_has_type, {input, m.k(mk::value_field_type)}) != NIL;
}

LAOBJ* accept_position(Machine& m, LAOBJ* input) {
  if (m.may_store(position_param)) var(m, position_value) = input;
  m.call(op::accept_typed_input, {});
  fill(m, position_param);
  return m.funcall(set_position_cell, {});
}
LAOBJ* position_token_seen(Machine& m, LAOBJ*) {
  fill(m, position_param);
  return m.call(op::accept_typed_input, {});
}

// Choice states: the choices are the members (eql) of the list that
// entry_choice_list gives for the parameter's records in choice_table.
LAOBJ* choices_of(Machine& m, int parameter) {
  return m.call(op::entry_choice_list, {getf(m, var(m, choice_table), parameter)});
}
bool is_choice(Machine& m, LAOBJ* input, int parameter) {
  for (LAOBJ* x = choices_of(m, parameter); x->type == LType::Cons; x = cdr(x))
    if (eql(car(x), input)) return true;
  return false;
}
// A choice coerced to the parameter's value: stored while the parameter is
// enabled, its field written and its setter's value the step result.  A
// refused coercion stores and writes nothing.
template <int Parameter, int ValueCell, int SetterCell>
LAOBJ* store_choice(Machine& m, LAOBJ*) {
  LAOBJ* coerced = m.call(op::coerce_input_to_type, {m.k(mk::choice_field_type), m.state(kit::state_current_input),
                                                     getf(m, var(m, choice_table), Parameter)});
  if (coerced == NIL) return NIL;
  if (m.may_store(Parameter)) var(m, ValueCell) = coerced;
  fill(m, Parameter);
  return m.funcall(SetterCell, {});
}
template <int Parameter>
LAOBJ* apply_choice(Machine& m, LAOBJ* input) {
  m.call(op::apply_choice_input, {input, choices_of(m, Parameter)});
  return NIL;
}

// The family's pieces as this machine's rows name them.
template <int Parameter>
LAOBJ* write_field(Machine& m, LAOBJ* input) {
  return item_dialog::load<dialog, Parameter>(m, input);
}
constexpr auto to_marked = item_dialog::marked_on<dialog>;
constexpr auto to_selection = item_dialog::selection_on<dialog>;
constexpr auto amount_on = item_dialog::amount_on<dialog>;
constexpr auto amount_off = item_dialog::amount_off<dialog>;
constexpr auto request_object = item_dialog::request_object<dialog>;
constexpr auto request_marked = item_dialog::request_marked<dialog>;
constexpr auto request_selection = item_dialog::request_selection<dialog>;
constexpr auto drop_request = item_dialog::drop_request<dialog>;
constexpr auto amount_refused = item_dialog::amount_refused<dialog>;
constexpr auto amount_accepted = item_dialog::amount_accepted<dialog>;
constexpr auto override_on = item_dialog::override_on<dialog>;
constexpr auto next_round = item_dialog::next_round<dialog>;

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
    {equals,     aux_window_token,   nullptr,         Flow::complete, false, step_4,  aux_window_state},
    {equals,     object_token,       nullptr,         Flow::complete, false, step_8,  object_request},
    {equals,     position_token,     nullptr,         Flow::complete, false, step_11, position_state},
    {equals,     marked_token,       to_marked,       Flow::complete, false, step_14, marked_request},
    {equals,     selection_token,    to_selection,    Flow::complete, false, step_17, selection_request},
    {equals,     choice_token,       nullptr,         Flow::complete, false, step_20, choice_state},
    {equals,     size_token,         nullptr,         Flow::complete, false, step_23, size_state},
    {equals,     amount_token,       amount_on,       Flow::complete, false, step_26, amount_state},
    {equals,     override_token,     amount_off,      Flow::complete, false, step_29, override_state},
    {equals,     form_closing_token, nullptr,         Flow::complete, false, step_33, form_closing_state},
    {equals,     closing_token,      run_apply,       Flow::complete, false, step_36, initial},
    {is_value,   0,                  apply_forwarded, Flow::complete, false, step_3,  initial},
    {is_marker,  finish_value,       nullptr,         Flow::close,    false, 0,       closing},
    {otherwise,  0,                  nullptr,         Flow::go,       false, 0,       aux_window_state},
};
constexpr Row aux_window_rows[] = {
    {equals,     on_answer,    window_answer<true>,      Flow::complete,  true,  step_5, initial},
    {equals,     off_answer,   window_answer<false>,     Flow::complete,  true,  step_6, initial},
    {any_token,  0,            write_field<aux_window_param>,  Flow::complete,  true,  step_7, dispatch},
    {is_marker,  repeat_value, nullptr,                  Flow::go,        false, 0,      aux_window_state},
    {is_marker,  finish_value, nullptr,                  Flow::close,     false, 0,      closing},
    {otherwise,  0,            nullptr,                  Flow::ask_again, false, 0,      aux_window_state},
};
constexpr Row object_request_rows[] = {
    {is_value,   0,            request_object, Flow::complete, false, unhandled_1, object_store},
    {is_value,   0,            drop_request,   Flow::complete, false, step_9,      initial},
    {is_marker,  repeat_value, nullptr,        Flow::go,       false, 0,           object_request},
    {is_marker,  finish_value, nullptr,        Flow::close,    false, 0,           closing},
    {otherwise,  0,            nullptr,        Flow::go,       false, 0,           object_store},
};
constexpr Row object_store_rows[] = {
    {any_token,  0,            write_field<object_param>, Flow::complete, false, step_10, dispatch},
    {equals,     stored,       write_field<object_param>, Flow::complete, false, step_9,  initial},
    {is_value,   0,            write_field<object_param>, Flow::complete, false, step_10, dispatch},
    {is_marker,  finish_value, nullptr,             Flow::close,    false, 0,       closing},
    {otherwise,  0,            nullptr,             Flow::go,       false, 0,       position_state},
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
    {is_value,   0,            drop_request,   Flow::complete, false, step_15,     initial},
    {is_marker,  repeat_value, nullptr,        Flow::go,       false, 0,           marked_request},
    {is_marker,  finish_value, nullptr,        Flow::close,    false, 0,           closing},
    {otherwise,  0,            nullptr,        Flow::go,       false, 0,           marked_store},
};
constexpr Row marked_store_rows[] = {
    {any_token,  0,            write_field<marked_param>, Flow::complete, false, step_16, dispatch},
    {equals,     stored,       write_field<marked_param>, Flow::complete, false, step_15, initial},
    {is_value,   0,            write_field<marked_param>, Flow::complete, false, step_16, dispatch},
    {is_marker,  finish_value, nullptr,             Flow::close,    false, 0,       closing},
    {otherwise,  0,            nullptr,             Flow::go,       false, 0,       selection_request},
};
constexpr Row selection_request_rows[] = {
    {is_value,   0,            request_selection, Flow::complete, false, unhandled_3, selection_store},
    {is_value,   0,            drop_request,      Flow::complete, false, step_18,     initial},
    {is_marker,  repeat_value, nullptr,           Flow::go,       false, 0,           selection_request},
    {is_marker,  finish_value, nullptr,           Flow::close,    false, 0,           closing},
    {otherwise,  0,            nullptr,           Flow::go,       false, 0,           selection_store},
};
constexpr Row selection_store_rows[] = {
    {any_token,  0,            write_field<selection_param>, Flow::complete, false, step_19,     dispatch},
    {equals,     stored,       write_field<selection_param>, Flow::complete, false, step_18,     initial},
    {equals,     stored_alt,   nullptr,                Flow::complete, false, unhandled_4, selection_request},
    {is_value,   0,            write_field<selection_param>, Flow::complete, false, step_19,     dispatch},
    {is_marker,  finish_value, nullptr,                Flow::close,    false, 0,           closing},
    {otherwise,  0,            nullptr,                Flow::go,       false, 0,           choice_state},
};
constexpr Row choice_rows[] = {
    {is_choice,  choice_param, store_choice<choice_param, choice_param_value, set_choice_param_cell>, Flow::complete, true,  step_21, initial},
    {any_token,  0,            nullptr,                                                             Flow::complete, true,  step_22, dispatch},
    {is_value,   0,            apply_choice<choice_param>,                                          Flow::complete, true,  step_22, initial},
    {is_marker,  repeat_value, nullptr,                                                             Flow::go,       false, 0,       choice_state},
    {is_marker,  finish_value, nullptr,                                                             Flow::close,    false, 0,       closing},
    {otherwise,  0,            nullptr,                                                             Flow::go,       false, 0,       size_state},
};
constexpr Row size_rows[] = {
    {is_choice,  size_param,   store_choice<size_param, choice_value, set_choice_cell>, Flow::complete, true,  step_24, initial},
    {any_token,  0,            nullptr,                                                 Flow::complete, true,  step_25, dispatch},
    {is_value,   0,            apply_choice<size_param>,                                Flow::complete, true,  step_25, initial},
    {is_marker,  repeat_value, nullptr,                                                 Flow::go,       false, 0,       size_state},
    {is_marker,  finish_value, nullptr,                                                 Flow::close,    false, 0,       closing},
    {otherwise,  0,            nullptr,                                                 Flow::go,       false, 0,       amount_state},
};
constexpr Row amount_rows[] = {
    {has_value_type, 0,            nullptr,              Flow::complete,  true,  unhandled_5, amount_conversion},
    {any_token,      0,            write_field<amount_param>,  Flow::complete,  true,  step_28,     dispatch},
    {is_marker,      repeat_value, nullptr,              Flow::go,        false, 0,           amount_state},
    {is_marker,      finish_value, nullptr,              Flow::close,     false, 0,           closing},
    {otherwise,      0,            nullptr,              Flow::ask_again, false, 0,           amount_state},
};
constexpr Row amount_conversion_rows[] = {
    {equals,     refused,      amount_refused,  Flow::complete,  false, unhandled_6, amount_state},
    {equals,     accepted,     amount_accepted, Flow::complete,  false, step_27,     initial},
    {is_marker,  finish_value, nullptr,         Flow::close,     false, 0,           closing},
    {otherwise,  0,            nullptr,         Flow::ask_again, false, 0,           amount_conversion},
};
constexpr Row override_rows[] = {
    {is_value,   0,            override_on, Flow::complete, false, step_30, initial},
    {is_marker,  finish_value, nullptr,     Flow::close,    false, 0,       closing},
    {otherwise,  0,            nullptr,     Flow::go,       false, 0,       form_closing_state},
};
constexpr Row form_closing_rows[] = {
    {is_choice,  form_closing_param, store_choice<form_closing_param, form_closing_value, set_form_closing_cell>, Flow::complete, true,  step_34, initial},
    {any_token,  0,                  nullptr,                                                                   Flow::complete, true,  step_35, dispatch},
    {is_value,   0,                  apply_choice<form_closing_param>,                                          Flow::complete, true,  step_35, initial},
    {is_marker,  repeat_value,       nullptr,                                                                   Flow::go,       false, 0,       form_closing_state},
    {is_marker,  finish_value,       nullptr,                                                                   Flow::close,    false, 0,       closing},
    {otherwise,  0,                  nullptr,                                                                   Flow::go,       false, 0,       finishing},
};
constexpr Row finishing_rows[] = {
    {otherwise,  0, nullptr, Flow::stop, false, 0, 0},
};
constexpr Row closing_rows[] = {
    {equals,     mk::action_done_result, next_round, Flow::complete, false, show_all, initial},
    {otherwise,  0,                      nullptr,    Flow::stop,     false, 0,        0},
};

using kit::Entry;
using item_dialog::digest_enabled_request;
using item_dialog::open_request;
// label, entry, parameter of the prompt, third prompt argument, preparation, rows
constexpr kit::State states[] = {
    {fresh,              Entry::enter,       0,                  false, nullptr,                                                          fresh_rows},
    {initial,            Entry::ask_initial, 0,                  false, nullptr,                                                          initial_rows},
    {dispatch,           Entry::enter,       0,                  false, filter_dispatch_input,                                            dispatch_rows},
    {aux_window_state,   Entry::ask,         aux_window_param,   true,  nullptr,                                                          aux_window_rows},
    {object_request,     Entry::enter,       object_param,       false, open_request<dialog, object_param>,                               object_request_rows},
    {object_store,       Entry::enter,       object_param,       false, digest_enabled_request<dialog, object_param, select_object_cell>, object_store_rows},
    {position_state,     Entry::ask,         position_param,     false, place_fresh_position,                                             position_rows},
    {marked_request,     Entry::enter,       marked_param,       false, open_request<dialog, marked_param>,                               marked_request_rows},
    {marked_store,       Entry::enter,       marked_param,       false, digest_enabled_request<dialog, marked_param, select_marked_cell>, marked_store_rows},
    {selection_request,  Entry::enter,       selection_param,    false, open_request<dialog, selection_param>,                            selection_request_rows},
    {selection_store,    Entry::enter,       selection_param,    false, digest_enabled_request<dialog, selection_param, select_selection_cell>, selection_store_rows},
    {choice_state,       Entry::ask,         choice_param,       false, nullptr,                                                          choice_rows},
    {size_state,         Entry::ask,         size_param,         false, nullptr,                                                          size_rows},
    {amount_state,       Entry::ask,         amount_param,       false, nullptr,                                                          amount_rows},
    {amount_conversion,  Entry::enter,       amount_param,       false, item_dialog::convert<amount_param>,                               amount_conversion_rows},
    {override_state,     Entry::enter,       override_param,     false, clear_input,                                                      override_rows},
    {form_closing_state, Entry::ask,         form_closing_param, false, nullptr,                                                          form_closing_rows},
    {finishing,          Entry::enter,       0,                  false, item_dialog::finish_run<dialog>,                                  finishing_rows},
    {closing,            Entry::enter,       0,                  false, item_dialog::close_run<dialog>,                                   closing_rows},
};
// clang-format on

const kit::MachineSpec machine{
    .roles = &machine_roles,
    .cell_count = cell_count,
    .current_value_cell = step_value,
    .step_result_cell = step_result,
    .parameter_table_cell = parameter_fields,
    .select_tokens = select_tokens,
    .fresh_start = fresh_start,
    .fresh_start_label = fresh,
    .finishing_label = finishing,
    .closing_label = closing,
    .error_constant = bad_label_constant,
    .states = states,
    .guard_cell = check_enabled_cell,
    .raw_entries_cell = converted_entries,
    .conversion = &item_dialog::conversion_roles,
};

// ORDER Cell: the local functions of cells 26 to 53.
constexpr kit::ClosureCell closures[] = {
    {start_cell, refreshing_item_dialog_start},
    {load_fields_cell, refreshing_item_dialog_load_fields},
    {set_enabled_cell, refreshing_item_dialog_set_enabled},
    {check_enabled_cell, refreshing_item_dialog_check_enabled},
    {filter_input_cell, refreshing_item_dialog_filter_input},
    {apply_forwarded_cell, refreshing_item_dialog_apply_forwarded},
    {select_object_cell, refreshing_item_dialog_select_object},
    {select_marked_cell, refreshing_item_dialog_select_marked},
    {select_selection_cell, refreshing_item_dialog_select_selection},
    {set_aux_window_flag_cell, refreshing_item_dialog_set_aux_window_flag},
    {set_object_cell, refreshing_item_dialog_set_object},
    {set_position_cell, refreshing_item_dialog_set_position},
    {set_marked_cell, refreshing_item_dialog_set_marked},
    {set_selection_cell, refreshing_item_dialog_set_selection},
    {set_choice_param_cell, refreshing_item_dialog_set_choice_param},
    {set_choice_cell, refreshing_item_dialog_set_choice},
    {set_amount_cell, refreshing_item_dialog_set_amount},
    {set_override_cell, refreshing_item_dialog_set_override},
    {set_form_closing_cell, refreshing_item_dialog_set_form_closing},
    {apply_cell, refreshing_item_dialog_apply},
    {show_aux_window_cell, refreshing_item_dialog_show_aux_window},
    {set_choices_cell, refreshing_item_dialog_set_choices},
    {get_converted_cell, refreshing_item_dialog_get_converted},
    {action_cell, refreshing_item_dialog_action},
    {alt_finish_cell, refreshing_item_dialog_alt_finish},
    {idle_cell, refreshing_item_dialog_idle},
    {update_state_cell, refreshing_item_dialog_update_state},
    {forward_value_cell, refreshing_item_dialog_forward_value},
};
static_assert(std::size(closures) == cell_count - start_cell + 1);

const kit::CommandShape shape{command_symbol, cell_count, closures, refreshing_item_dialog_step_machine,
                              op::run_command_engine};

}  // namespace

void refreshing_item_dialog_step_machine(LAOBJ** cells) { item_dialog::run_machine(machine, cells); }

}  // namespace refreshing_item_dialog

void refreshing_item_dialog_command() { kit::run_main_function(module, refreshing_item_dialog::shape); }

}  // namespace trevix2
