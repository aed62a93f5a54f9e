// counted_repeat_command: its member of the command family, its step machine
// and its main function.  The machine asks the initial prompt and dispatches
// the answer: each of the six select tokens leads to its parameter's state.
// The object, the offset and the two-element value come through requests
// that answer within the call, the count and the step through conversions
// (the count's keeps only a whole number of at least 0), the mode through a
// choice state.  step_finish_signal releases the two-element value's host
// object and stops at the finishing label.
#include <cmath>

#include "trevix3/commands/counted_repeat.h"

namespace trevix3::counted_repeat {
namespace {

using kit::any_token;
using kit::equals;
using kit::Flow;
using kit::is_member;
using kit::is_number;
using kit::is_value;
using kit::Row;
using kit::StateEntry;
using namespace family;
using namespace family::act;

// ------------------------------------------------------------ the requests

// The object's selection request, and the requests of the offset and the
// two-element value, each with the value it starts from.
constexpr SelectionRequest object_request_options{mk::selection_request_setting, false, 595, true, {object.key}};
constexpr OfferingRequest offset_request_options{op::request_input_with_default_b, offset_value, {offset.key}, 612};
constexpr OfferingRequest pair_request_options{op::request_input_with_default_c, pair_value, {pair.key}, 618};
LAOBJ* request_object(kit::Machine& m, LAOBJ* input, int) {
  return request_selection(m, input, object_request_options);
}
LAOBJ* request_offset(kit::Machine& m, LAOBJ* input, int) { return request_offering(m, input, offset_request_options); }
LAOBJ* request_pair(kit::Machine& m, LAOBJ* input, int) { return request_offering(m, input, pair_request_options); }

// ---------------------------------------------------- the other row pieces

// A refused conversion: what the host makes of the entry just kept.
LAOBJ* refused_entry(kit::Machine& m, LAOBJ*, int parameter) {
  return m.call(op::parameter_entry_value, {var(m, raw_entries), vv(parameter)});
}

// A count is a whole number of at least 0: an integer, or a float whose
// value is whole (3.0 makes three passes); a ratio never is.
bool is_whole_count(LAOBJ* x) {
  if (x->type == LType::Fixnum) return static_cast<LFIXNUM*>(x)->value >= 0;
  if (x->type != LType::Float) return false;
  double v = static_cast<LFLOAT*>(x)->value;
  return std::isfinite(v) && v >= 0 && v == std::floor(v);
}

// The count's conversion: the host's, then a count the host accepts is kept
// only when its entry's raw value (what the count would hold) is a whole
// number of at least 0.  Any other reads as a refused conversion: the
// count's state asks again with its prompt and the count keeps what it
// held, so the action never counts passes with it.
void convert_count(kit::Machine& m, int parameter) {
  m.convert_input(parameter, op::convert_step_input_d);
  if (!m.is(m.state(kit::state_current_input), mk::input_accepted_result)) return;
  LAOBJ* entry = family::plist_get(m, var(m, raw_entries), vv(parameter));
  if (!is_whole_count(family::plist_get(m, entry, vv(mk::entry_input_key)))) m.set_input(vv(mk::input_retry_result));
}

// An accepted count or step: the raw value of its entry stored and shown.
LAOBJ* accept_entry(kit::Machine& m, int parameter, int variable) {
  var(m, variable) = m.funcall(stored_input_cell, {vv(parameter)});
  return family::fill(m, member(m), parameter);
}
LAOBJ* accept_count(kit::Machine& m, LAOBJ*, int) { return accept_entry(m, count.key, count.variable); }
LAOBJ* accept_step(kit::Machine& m, LAOBJ*, int) { return accept_entry(m, step.key, step.variable); }

// A mode outside the listed ones: apply_choice_input (input, the list), NIL.
constexpr int listed_modes = 605;
LAOBJ* apply_listed_mode(kit::Machine& m, LAOBJ* input, int) {
  m.call(op::apply_choice_input, {input, vv(listed_modes)});
  return NIL;
}

// The finishing label: the two-element value's object released, the value
// of refresh_parameter_objects as the input.
void finish_run(kit::Machine& m, int) {
  local::release_pair_object(m);
  m.set_input(m.call(op::refresh_parameter_objects, {}));
}

// After action_done_result: the status slots cleared and, when the action
// had begun its operation, the two-element value's object made anew and the
// object marked again, whose mark is the step result.
LAOBJ* restart_marked(kit::Machine& m, LAOBJ* input, int parameter) {
  act::restart(m, input, parameter);
  if (var(m, operation_begun) == NIL) return NIL;
  local::renew_pair_object(m);
  return m.call(op::mark_value, {var(m, object_value)});
}

// ----------------------------------------------------------- step machine

enum Label : int {
  fresh = 2,
  initial_prompt = 4,
  dispatch = 6,
  object_request = 13,
  object_store = 15,
  count_state = 16,
  count_conversion = 18,
  mode_state = 19,
  offset_request = 20,
  offset_store = 22,
  pair_request = 23,
  pair_store = 25,
  step_state = 26,
  step_conversion = 28,
  finishing = 29,
  closing = 30,
};

using namespace key;

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.  After its rows each state tests the endings its
// table names, then takes its fallback.
// clang-format off
constexpr Row fresh_rows[] = {
    {is_value,  0,                           nullptr,           0,            Flow::complete, false, step_1,           initial_prompt},
};
constexpr Row initial_rows[] = {
    {is_value,  0,                           nullptr,           0,            Flow::complete, true,  step_2,           dispatch},
};
constexpr Row dispatch_rows[] = {
    {equals,    object.token,                nullptr,           0,            Flow::complete, false, step_4,           object_request},
    {equals,    count.token,                 nullptr,           0,            Flow::complete, false, step_7,           count_state},
    {equals,    mode.token,                  nullptr,           0,            Flow::complete, false, step_10,          mode_state},
    {equals,    offset.token,                nullptr,           0,            Flow::complete, false, step_13,          offset_request},
    {equals,    pair.token,                  nullptr,           0,            Flow::complete, false, step_16,          pair_request},
    {equals,    step.token,                  nullptr,           0,            Flow::complete, false, step_19,          step_state},
    {is_value,  0,                           end_prologue,      0,            Flow::complete, false, step_3,           initial_prompt},
};
constexpr Row object_request_rows[] = {
    {is_value,  0,                           request_object,    0,            Flow::complete, false, object_requested, object_store},
    {is_value,  0,                           close_pick,        0,            Flow::complete, false, step_5,           initial_prompt},
};
constexpr Row object_store_rows[] = {
    {any_token, 0,                           fill,              object.key,   Flow::complete, false, step_6,           dispatch},
    {equals,    mk::value_stored_result,     fill,              object.key,   Flow::complete, false, step_5,           initial_prompt},
    {is_value,  0,                           fill,              object.key,   Flow::complete, false, step_6,           dispatch},
};
constexpr Row count_rows[] = {
    {is_number, 0,                           nullptr,           0,            Flow::complete, true,  count_typed,      count_conversion},
    {any_token, 0,                           fill,              count.key,    Flow::complete, true,  step_9,           dispatch},
};
constexpr Row count_conversion_rows[] = {
    {equals,    mk::input_retry_result,      refused_entry,     count.key,    Flow::complete, false, count_refused,    count_state},
    {equals,    mk::input_accepted_result,   accept_count,      0,            Flow::complete, false, step_8,           initial_prompt},
};
constexpr Row mode_rows[] = {
    {is_member, listed_modes,                choose,            mode.key,     Flow::complete, true,  step_11,          initial_prompt},
    {any_token, 0,                           nullptr,           0,            Flow::complete, true,  step_12,          dispatch},
    {is_value,  0,                           apply_listed_mode, 0,            Flow::complete, true,  step_12,          initial_prompt},
};
constexpr Row offset_request_rows[] = {
    {is_value,  0,                           request_offset,    0,            Flow::complete, false, offset_requested, offset_store},
    {is_value,  0,                           close_pick,        0,            Flow::complete, false, step_14,          initial_prompt},
};
constexpr Row offset_store_rows[] = {
    {any_token, 0,                           fill,              offset.key,   Flow::complete, false, step_15,          dispatch},
    {equals,    mk::value_stored_result,     fill,              offset.key,   Flow::complete, false, step_14,          initial_prompt},
    {equals,    mk::value_stored_alt_result, nullptr,           0,            Flow::complete, false, offset_again,     offset_request},
    {is_value,  0,                           fill,              offset.key,   Flow::complete, false, step_15,          dispatch},
};
constexpr Row pair_request_rows[] = {
    {is_value,  0,                           request_pair,      0,            Flow::complete, false, pair_requested,   pair_store},
    {is_value,  0,                           close_pick,        0,            Flow::complete, false, step_17,          initial_prompt},
};
constexpr Row pair_store_rows[] = {
    {any_token, 0,                           fill,              pair.key,     Flow::complete, false, step_18,          dispatch},
    {equals,    mk::value_stored_result,     fill,              pair.key,     Flow::complete, false, step_17,          initial_prompt},
    {equals,    mk::value_stored_alt_result, nullptr,           0,            Flow::complete, false, pair_again,       pair_request},
    {is_value,  0,                           fill,              pair.key,     Flow::complete, false, step_18,          dispatch},
};
constexpr Row step_rows[] = {
    {has_type,  step.type,                   nullptr,           0,            Flow::complete, true,  step_typed,       step_conversion},
    {any_token, 0,                           fill,              step.key,     Flow::complete, true,  step_21,          dispatch},
};
constexpr Row step_conversion_rows[] = {
    {equals,    mk::input_retry_result,      refused_entry,     step.key,     Flow::complete, false, step_refused,     step_state},
    {equals,    mk::input_accepted_result,   accept_step,       0,            Flow::complete, false, step_20,          initial_prompt},
};
constexpr Row closing_rows[] = {
    {equals,    mk::action_done_result,      restart_marked,    0,            Flow::complete, false, show_all,         initial_prompt},
};

constexpr auto both = kit::Endings::repeat_finish;
constexpr auto finish = kit::Endings::finish;
constexpr auto none = kit::Endings::none;
constexpr auto go = Flow::go;
constexpr auto ask_again = Flow::ask_again;
constexpr auto convert_c = kit::convert_with<op::convert_step_input_c>;

constexpr kit::State states[] = {
    // label           entry                    parameter     flag   preparation    rows                   endings fallback
    {fresh,            StateEntry::enter,       0,            false, nullptr,       fresh_rows,            finish, go,        initial_prompt},
    {initial_prompt,   StateEntry::ask_initial, 0,            false, nullptr,       initial_rows,          both,   go,        dispatch},
    {dispatch,         StateEntry::enter,       0,            false, take_input,    dispatch_rows,         finish, go,        object_request},
    {object_request,   StateEntry::enter,       object.key,   false, open_pick,     object_request_rows,   both,   go,        object_store},
    {object_store,     StateEntry::enter,       object.key,   false, store_pick,    object_store_rows,     finish, go,        count_state},
    {count_state,      StateEntry::ask,         count.key,    false, nullptr,       count_rows,            both,   ask_again},
    {count_conversion, StateEntry::enter,       count.key,    false, convert_count, count_conversion_rows, finish, ask_again},
    {mode_state,       StateEntry::ask,         mode.key,     false, nullptr,       mode_rows,             both,   go,        offset_request},
    {offset_request,   StateEntry::enter,       offset.key,   false, open_pick,     offset_request_rows,   both,   go,        offset_store},
    {offset_store,     StateEntry::enter,       offset.key,   false, store_pick,    offset_store_rows,     finish, go,        pair_request},
    {pair_request,     StateEntry::enter,       pair.key,     false, open_pick,     pair_request_rows,     both,   go,        pair_store},
    {pair_store,       StateEntry::enter,       pair.key,     false, store_pick,    pair_store_rows,       finish, go,        step_state},
    {step_state,       StateEntry::ask,         step.key,     false, nullptr,       step_rows,             both,   ask_again},
    {step_conversion,  StateEntry::enter,       step.key,     false, convert_c,     step_conversion_rows,  finish, ask_again},
    {finishing,        StateEntry::enter,       0,            false, finish_run,    {},                    none,   Flow::stop},
    {closing,          StateEntry::enter,       0,            false, close_run,     closing_rows,          none,   Flow::stop},
};

// -------------------------------------------------------------- the member

// The field writer: its rows are the parameters.
constexpr kit::FieldWriter field_writer{.roles = &field_roles, .rows = parameters,
                                        .choice_type = mk::choice_field_type, .choice_lists = choice_lists};

// The mode, set at its choice state, runs the mode switch.
constexpr Setter setters[] = {{mode.key, mode.variable, apply_mode_cell}};

// The fresh start: the parameter table (each parameter followed by the
// field constant of its form entry, from the rows) and the mode's choice
// list, each choice record (557 a 559 b 561 c choice_option_key d).
constexpr ChoiceRecord modes[] = {{558, 560, 562, 564}, {565, 566, 567, 568}};
constexpr ChoiceList fresh_choice_lists[] = {{mode.key, modes}};

// ORDER Cell: the closures of cells 16 to 27.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell,     body<local::initial, command>},
    {fill_fields_cell,     body<field_writer, write_fields, command>},
    {store_selection_cell, body<local::store_selection, command>},
    {store_offset_cell,    body<local::store_offset, command>},
    {store_pair_cell,      body<local::store_pair, command>},
    {apply_mode_cell,      body<local::apply_mode, command>},
    {offset_stored_cell,   body<local::offset_stored, command>},
    {pair_stored_cell,     body<local::pair_stored, command>},
    {stored_input_cell,    body<shared::entry_property, command>},
    {action_cell,          body<local::action, command>},
    {clear_selection_cell, body<local::cancel, command>},
    {idle_cell,            body<shared::idle, command>},
};

constexpr PendingStore pending_stores[] = {
    {object.key, store_selection_cell},
    {offset.key, store_offset_cell},
    {pair.key,   store_pair_cell},
};

}  // namespace

constexpr Member command = kit::family::make_member<Cell>({
    .command_symbol     = command_symbol,
    // Its action binds specials without testing the binding stack: the main
    // function tests it.
    .departures         = {.checks_bindings = true},
    .parameters         = parameters,
    .start              = {.choice_lists = fresh_choice_lists},
    .pending            = pending_stores,
    .setters            = setters,
    .choice_type        = mk::choice_field_type,
    .states             = states,
    .fresh_label        = fresh,
    .finishing_label    = finishing,
    .closing_label      = closing,
    .bad_label_constant = 631,
});
// clang-format on

namespace {}  // namespace

constinit const kit::CommandDefinition definition = family::definition<command, closures>(form_function, handlers);

}  // namespace trevix3::counted_repeat
