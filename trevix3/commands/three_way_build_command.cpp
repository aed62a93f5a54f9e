// three_way_build_command: its member of the command family, its step
// machine of nineteen labels, its fixed mode helper and its main function.
// The machine asks the initial prompt and dispatches the answer through the
// host's input filter: each select token leads to its parameter's step, and
// the tokens of the three ways switch ways first; the closing token runs the
// build trigger.  Every store asks the command first whether the parameter
// may change.  step_finish_signal stops at the finishing label.
#include "trevix3/commands/mode_helper.h"
#include "trevix3/commands/three_way_build.h"

namespace trevix3::three_way_build {
namespace {

using kit::any_token;
using kit::equals;
using kit::Flow;
using kit::is_value;
using kit::Row;
using kit::StateEntry;
using namespace family;
using namespace family::act;

// ------------------------------------------------------------ the requests

// Columns: the global passed as context, flag, unit, option, the parameter
// whose prompt the request shows, and the callback where there is one.
// clang-format off
constexpr SelectionRequest object_request_options       {mk::action_context_value,      true, 116,  false,  {picked_object.key},
                                                         body<selection_callback, command>};
// Unlike the object request, the operand and selection-way requests pass selection_request_setting
// as context, set the option column to true and carry no callback. Only the object request routes
// its answer through selection_callback.
constexpr SelectionRequest operand_request_options      {mk::selection_request_setting, true, 131,  true,   {operand.key}};
// Same shape as the operand request; only the unit and the parameter whose prompt is shown differ.
constexpr SelectionRequest selection_way_request_options{mk::selection_request_setting, true, 153,  true,   {selection_way.key}};
// clang-format on

LAOBJ* request_object(kit::Machine& m, LAOBJ* input, int) {
  // Each wrapper binds one constant request so that it fits a Row's action column, which calls
  // with (machine, input, parameter). The int is ignored because the request already names its
  // parameter, and whatever request_selection returns becomes the row's step result.
  return request_selection(m, input, object_request_options);
}
LAOBJ* request_operand(kit::Machine& m, LAOBJ* input, int) {
  // Called from the first row of operand_request_rows, which then moves to operand_store.
  return request_selection(m, input, operand_request_options);
}
LAOBJ* request_selection_way(kit::Machine& m, LAOBJ* input, int) {
  // Called from the first row of selection_way_request_rows, which then moves to
  // selection_way_store.
  return request_selection(m, input, selection_way_request_options);
}

// ---------------------------------------------------- the other row pieces

// The switches of the dispatch: the row completes with NIL.
LAOBJ* value_way_switch(kit::Machine& m, LAOBJ*, int) {
  // Runs as the action of the dispatch row for value_way.token, so the way is switched before
  // value_way_state asks for its value; input and parameter are unused.
  local::switch_to_value_way(m);
  return NIL;
}
LAOBJ* selection_way_switch(kit::Machine& m, LAOBJ*, int) {
  // The selection way's token switches here, before selection_way_request opens its pick.
  local::switch_to_selection_way(m);
  return NIL;
}
LAOBJ* flag_way_switch(kit::Machine& m, LAOBJ*, int) {
  // The flag way's token switches here; flag_way_state then runs take_flag_way without asking.
  local::switch_to_flag_way(m);
  return NIL;
}

// A typed position (or source): stored when it may change, accepted, shown,
// its setter's value.  A token at its prompt: shown, then accepted.
LAOBJ* accept_position(kit::Machine& m, LAOBJ* input, int parameter) {
  // One body serves both prompts: the parameter picks the variable and the setter, and any
  // parameter other than placement.key is treated as the source. Example: position_rows pass
  // placement.key, giving position_value and position_changed_cell; source_rows pass source.key,
  // giving source_value and source_changed_cell.
  int variable = parameter == placement.key ? position_value : source_value;
  int setter = parameter == placement.key ? position_changed_cell : source_changed_cell;
  // Only the store depends on may_store. When it refuses, the input is still accepted, the field
  // still filled and the setter still called, so a refused change still ends the prompt.
  if (m.may_store(parameter)) var(m, variable) = input;
  m.call(op::accept_typed_input, {});
  family::fill(m, command, parameter);
  // The setter cell's result becomes the row's step result, and the row then returns to the
  // initial prompt.
  return m.funcall(setter, {});
}
LAOBJ* position_token_seen(kit::Machine& m, LAOBJ*, int parameter) {
  // The order is the reverse of accept_position: the field is filled before the typed input is
  // accepted, and nothing is stored. The acceptance call's result is the step result, and the row
  // then sends the machine to dispatch.
  family::fill(m, command, parameter);
  return m.call(op::accept_typed_input, {});
}

// A conversion refused: what the host makes of the entry just kept.  The
// amount accepted: its raw value stored, shown, its setter's value.  The
// value way's accepted: the value (local::accept_value_way).
LAOBJ* refused_entry(kit::Machine& m, LAOBJ*, int parameter) {
  // The input is ignored; the raw_entries global and the parameter go to parameter_entry_value.
  // Its answer is the step result, while the row returns to amount_state or value_way_state to ask
  // again.
  return m.call(op::parameter_entry_value, {var(m, raw_entries), vv(parameter)});
}
LAOBJ* accept_amount(kit::Machine& m, LAOBJ*, int) {
  // The amount comes from entry_property_cell queried with size.key, not from the input. The row
  // passes 0 as parameter, so both arguments are unused; fill shows size before the amount setter
  // runs.
  var(m, amount_value) = m.funcall(entry_property_cell, {vv(size.key)});
  family::fill(m, command, size.key);
  return m.funcall(amount_changed_cell, {});
}
// Adapters that fit the local helpers to a Row's action signature; input and parameter are
// dropped.
LAOBJ* accept_value_way(kit::Machine& m, LAOBJ*, int) { return local::accept_value_way(m); }
LAOBJ* take_flag_way(kit::Machine& m, LAOBJ*, int) { return local::take_flag_way(m); }

// After action_done_result: the status slots cleared and, when the action
// had begun its operation, the operand and the selection way marked again,
// whose mark is the step result.
LAOBJ* restart_marked(kit::Machine& m, LAOBJ* input, int parameter) {
  // act::restart runs for every action_done_result. With operation_begun at NIL the step result is
  // NIL and nothing is marked; otherwise the operand is marked before the selection way, and only
  // the second mark's result is returned.
  act::restart(m, input, parameter);
  if (var(m, operation_begun) == NIL) return NIL;
  m.call(op::mark_value, {var(m, operand_value)});
  return m.call(op::mark_value, {var(m, selection_way_value)});
}

// ----------------------------------------------------------- step machine

constexpr int on = mk::toggle_on_token;
// window_rows compare the input with these two tokens to set or clear the window flag.
constexpr int off = mk::toggle_off_token;

// Each label keys exactly one entry of states and appears in the next column of rows. The values
// are not consecutive (2, 4, 6, then 16 to 36 with gaps), so a new label needs a value no other
// label uses.
enum Label : int {
  fresh = 2,
  initial_prompt = 4,
  dispatch = 6,
  window_state = 16,
  object_request = 17,
  object_store = 19,
  position_state = 20,
  operand_request = 21,
  operand_store = 23,
  source_state = 24,
  amount_state = 25,
  amount_conversion = 27,
  value_way_state = 28,
  value_way_conversion = 30,
  selection_way_request = 31,
  selection_way_store = 33,
  flag_way_state = 34,
  // Reached only as flag_way_state's fallback; its state has no rows and stops after refresh_run.
  finishing = 35,
  // No row here names closing as its next step; it reaches the member as closing_label, and its
  // state handles only action_done_result.
  closing = 36,
};

using namespace key;

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.  After its rows each state tests the endings its
// table names, then takes its fallback.
// clang-format off
constexpr Row fresh_rows[] = {
    {is_value,  0,                         nullptr,               0,                 Flow::complete, false, step_1,                  initial_prompt},
};
// Every row whose prev column is true belongs to a state entered by asking (ask or ask_initial);
// rows of states that are simply entered keep it false.
constexpr Row initial_rows[] = {
    {is_value,  0,                         nullptr,               0,                 Flow::complete, true,  step_2,                  dispatch},
};
// Rows are tried top to bottom. The ten equals rows catch the select tokens: three switch ways
// first, and closing_parameter runs run_build and returns to the initial prompt. The last is_value
// row hands any other value to apply_forwarded. filter_dispatch_input prepares the input before
// these tests, and window_state is the fallback.
constexpr Row dispatch_rows[] = {
    {equals,    window.token,              nullptr,               0,                 Flow::complete, false, step_4,                  window_state},
    {equals,    picked_object.token,       nullptr,               0,                 Flow::complete, false, step_8,                  object_request},
    {equals,    placement.token,           nullptr,               0,                 Flow::complete, false, step_11,                 position_state},
    {equals,    operand.token,             nullptr,               0,                 Flow::complete, false, step_14,                 operand_request},
    {equals,    source.token,              nullptr,               0,                 Flow::complete, false, step_17,                 source_state},
    {equals,    size.token,                nullptr,               0,                 Flow::complete, false, step_20,                 amount_state},
    {equals,    value_way.token,           value_way_switch,      0,                 Flow::complete, false, step_23,                 value_way_state},
    {equals,    selection_way.token,       selection_way_switch,  0,                 Flow::complete, false, step_26,                 selection_way_request},
    {equals,    flag_way.token,            flag_way_switch,       0,                 Flow::complete, false, step_29,                 flag_way_state},
    {equals,    closing_parameter.token,   run_build,             0,                 Flow::complete, false, step_33,                 initial_prompt},
    {is_value,  0,                         apply_forwarded,       0,                 Flow::complete, false, step_3,                  initial_prompt},
};
// The on and off tokens set or clear the window flag and return to the initial prompt. Any other
// token is filled into window and passed to dispatch, where its token tests still apply; anything
// else asks again.
constexpr Row window_rows[] = {
    {equals,    on,                        flag_on,               window.key,        Flow::complete, true,  step_5,                  initial_prompt},
    {equals,    off,                       flag_off,              window.key,        Flow::complete, true,  step_6,                  initial_prompt},
    {any_token, 0,                         fill,                  window.key,        Flow::complete, true,  step_7,                  dispatch},
};
// open_pick prepares first. Both rows share one test, so with rows tried in order the close_pick
// row (step_9, back to the initial prompt) applies only where the first is not taken.
constexpr Row object_request_rows[] = {
    {is_value,  0,                         request_object,        0,                 Flow::complete, false, object_requested,        object_store},
    {is_value,  0,                         close_pick,            0,                 Flow::complete, false, step_9,                  initial_prompt},
};
// After store_pick, a token or an ordinary value goes to dispatch under step_10.
// value_stored_result returns to the initial prompt under step_9, the same handler the close_pick
// row uses. Every path fills picked_object, and the fallback moves on to position_state.
constexpr Row object_store_rows[] = {
    {any_token, 0,                         fill,                  picked_object.key, Flow::complete, false, step_10,                 dispatch},
    {equals,    mk::value_stored_result,   fill,                  picked_object.key, Flow::complete, false, step_9,                  initial_prompt},
    {is_value,  0,                         fill,                  picked_object.key, Flow::complete, false, step_10,                 dispatch},
};
// A value of picked_value_type is stored through accept_position and ends the prompt. A token is
// shown and handed to dispatch, and anything else asks again; place_fresh_input prepares the
// prompt first.
constexpr Row position_rows[] = {
    {has_type,  mk::picked_value_type,     accept_position,       placement.key,     Flow::complete, true,  step_12,                 initial_prompt},
    {any_token, 0,                         position_token_seen,   placement.key,     Flow::complete, true,  step_13,                 dispatch},
};
// Same request pattern as the object, for operand; close_pick and a stored result again share
// step_15.
constexpr Row operand_request_rows[] = {
    {is_value,  0,                         request_operand,       0,                 Flow::complete, false, operand_requested,       operand_store},
    {is_value,  0,                         close_pick,            0,                 Flow::complete, false, step_15,                 initial_prompt},
};
// Mirrors object_store_rows for operand; a result no row matches moves on to source_state.
constexpr Row operand_store_rows[] = {
    {any_token, 0,                         fill,                  operand.key,       Flow::complete, false, step_16,                 dispatch},
    {equals,    mk::value_stored_result,   fill,                  operand.key,       Flow::complete, false, step_15,                 initial_prompt},
    {is_value,  0,                         fill,                  operand.key,       Flow::complete, false, step_16,                 dispatch},
};
// Mirrors position_rows; passing source.key makes accept_position use source_value and
// source_changed_cell.
constexpr Row source_rows[] = {
    {has_type,  mk::picked_value_type,     accept_position,       source.key,        Flow::complete, true,  step_18,                 initial_prompt},
    {any_token, 0,                         position_token_seen,   source.key,        Flow::complete, true,  step_19,                 dispatch},
};
// A typed value has no action here; it moves to amount_conversion, whose convert preparation runs
// before its rows test for the retry and accepted results.
constexpr Row amount_rows[] = {
    {has_type,  mk::value_field_type,      nullptr,               0,                 Flow::complete, true,  amount_typed,            amount_conversion},
    {any_token, 0,                         fill,                  size.key,          Flow::complete, true,  step_22,                 dispatch},
};
// A retry result returns to amount_state to ask again. An accepted one is stored by accept_amount,
// and the row returns to the initial prompt; any other result falls back to asking again.
constexpr Row amount_conversion_rows[] = {
    {equals,    mk::input_retry_result,    refused_entry,         size.key,          Flow::complete, false, amount_refused,          amount_state},
    {equals,    mk::input_accepted_result, accept_amount,         0,                 Flow::complete, false, step_21,                 initial_prompt},
};
// Mirrors amount_rows for the value way.
constexpr Row value_way_rows[] = {
    {has_type,  mk::value_field_type,      nullptr,               0,                 Flow::complete, true,  value_typed,             value_way_conversion},
    {any_token, 0,                         fill,                  value_way.key,     Flow::complete, true,  step_25,                 dispatch},
};
// Mirrors amount_conversion_rows: refused_entry gets value_way.key, and an accepted value goes
// through local::accept_value_way.
constexpr Row value_way_conversion_rows[] = {
    {equals,    mk::input_retry_result,    refused_entry,         value_way.key,     Flow::complete, false, value_refused,           value_way_state},
    {equals,    mk::input_accepted_result, accept_value_way,      0,                 Flow::complete, false, step_24,                 initial_prompt},
};
// Same request pattern for the selection way; step_27 is shared by close_pick and a stored result.
constexpr Row selection_way_request_rows[] = {
    {is_value,  0,                         request_selection_way, 0,                 Flow::complete, false, selection_way_requested, selection_way_store},
    {is_value,  0,                         close_pick,            0,                 Flow::complete, false, step_27,                 initial_prompt},
};
// A result no row matches moves on to flag_way_state.
constexpr Row selection_way_store_rows[] = {
    {any_token, 0,                         fill,                  selection_way.key, Flow::complete, false, step_28,                 dispatch},
    {equals,    mk::value_stored_result,   fill,                  selection_way.key, Flow::complete, false, step_27,                 initial_prompt},
    {is_value,  0,                         fill,                  selection_way.key, Flow::complete, false, step_28,                 dispatch},
};
// flag_way_state is entered, not asked, so after clear_input this single row runs take_flag_way
// and returns to the initial prompt under step_30; otherwise the fallback is finishing.
constexpr Row flag_way_rows[] = {
    {is_value,  0,                         take_flag_way,         0,                 Flow::complete, false, step_30,                 initial_prompt},
};
// Only action_done_result is handled, and it reports through the show_all key rather than a step
// key; any other result stops.
constexpr Row closing_rows[] = {
    {equals,    mk::action_done_result,    restart_marked,        0,                 Flow::complete, false, show_all,                initial_prompt},
};

// both goes on the asking and request states; finish goes on fresh, dispatch, the stores, the
// conversions and flag_way_state; none goes on finishing and closing.
constexpr auto both = kit::Endings::repeat_finish;
constexpr auto finish = kit::Endings::finish;
constexpr auto none = kit::Endings::none;
// States with go name a fallback label in the last column. ask_again states name none and ask
// their prompt again, and the two Flow::stop states end the run.
constexpr auto go = Flow::go;
constexpr auto ask_again = Flow::ask_again;
// The preparation of both amount_conversion and value_way_conversion.
constexpr auto convert = kit::convert_with<0>;

// Only window_state sets the flag column. Fallbacks chain the parameters: each request falls to
// its store, object_store to position_state, operand_store to source_state, and
// selection_way_store to flag_way_state, which falls to finishing.
constexpr kit::State states[] = {
    // label                entry                    parameter          flag   preparation        rows                        endings fallback
    {fresh,                 StateEntry::enter,       0,                 false, nullptr,           fresh_rows,                 finish, go, initial_prompt},
    {initial_prompt,        StateEntry::ask_initial, 0,                 false, nullptr,           initial_rows,               both,   go, dispatch},
    {dispatch,              StateEntry::enter,       0,                 false, filter_dispatch_input, dispatch_rows,              finish, go, window_state},
    {window_state,          StateEntry::ask,         window.key,        true,  nullptr,           window_rows,                both,   ask_again},
    {object_request,        StateEntry::enter,       picked_object.key, false, open_pick,         object_request_rows,        both,   go, object_store},
    {object_store,          StateEntry::enter,       picked_object.key, false, store_pick,        object_store_rows,          finish, go, position_state},
    {position_state,        StateEntry::ask,         placement.key,     false, place_fresh_input, position_rows,              both,   ask_again},
    {operand_request,       StateEntry::enter,       operand.key,       false, open_pick,         operand_request_rows,       both,   go, operand_store},
    {operand_store,         StateEntry::enter,       operand.key,       false, store_pick,        operand_store_rows,         finish, go, source_state},
    {source_state,          StateEntry::ask,         source.key,        false, place_fresh_input, source_rows,                both,   ask_again},
    {amount_state,          StateEntry::ask,         size.key,          false, nullptr,           amount_rows,                both,   ask_again},
    {amount_conversion,     StateEntry::enter,       size.key,          false, convert,           amount_conversion_rows,     finish, ask_again},
    {value_way_state,       StateEntry::ask,         value_way.key,     false, nullptr,           value_way_rows,             both,   ask_again},
    {value_way_conversion,  StateEntry::enter,       value_way.key,     false, convert,           value_way_conversion_rows,  finish, ask_again},
    {selection_way_request, StateEntry::enter,       selection_way.key, false, open_pick,         selection_way_request_rows, both,   go, selection_way_store},
    {selection_way_store,   StateEntry::enter,       selection_way.key, false, store_pick,        selection_way_store_rows,   finish, go, flag_way_state},
    {flag_way_state,        StateEntry::enter,       flag_way.key,      false, clear_input,       flag_way_rows,              finish, go, finishing},
    {finishing,             StateEntry::enter,       0,                 false, refresh_run,       {},                         none,   Flow::stop},
    {closing,               StateEntry::enter,       0,                 false, close_run,         closing_rows,               none,   Flow::stop},
};

// -------------------------------------------------------------- the member

// The field writer: its rows are the parameters.
constexpr kit::FieldWriter field_writer{.roles = &field_roles, .rows = parameters, .record_keyword = 205,
                                        .set_enabled = set_locked_cell};

// The window flag, set at its state, runs its setter.
constexpr Setter setters[] = {{window.key, window.variable, window_changed_cell}};

// ORDER Cell: the closures of cells 22 to 47.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell,              body<local::initial, command>},
    {fill_fields_cell,           body<field_writer, write_fields, command>},
    {set_locked_cell,          body<shared::set_locked, command>},
    {may_change_cell,        body<shared::may_change, command>},
    {filter_input_cell,           body<shared::filter_input, command>},
    {apply_forwarded_cell,        body<shared::apply_forwarded, command>},
    {pick_object_cell,         body<local::store_object, command>},
    {store_operand_cell,        body<local::store_operand, command>},
    {store_selection_way_cell,  body<local::store_selection_way, command>},
    {window_changed_cell,       body<local::window_changed, command>},
    {object_changed_cell,       body<local::touched, command>},
    {position_changed_cell,     body<local::touched, command>},
    {operand_changed_cell,      body<local::operand_changed, command>},
    {source_changed_cell,       body<local::source_changed, command>},
    {amount_changed_cell,       body<local::touched, command>},
    {choose_value_way_cell,     body<local::choose_value_way, command>},
    {choose_selection_way_cell, body<local::choose_selection_way, command>},
    {choose_flag_way_cell,      body<local::choose_flag_way, command>},
    {run_build_cell,                body<local::apply, command>},
    {show_window_cell,          body<local::show_window, command>},
    {entry_property_cell,      body<shared::entry_property, command>},
    {action_cell,               body<local::action, command>},
    {clear_selection_cell,   body<refresh_objects, command>},
    {idle_cell,                 body<shared::idle, command>},
    {refresh_field_cell,        body<field_writer, reload_fields, command>},
    {forward_value_cell,        body<shared::forward_value, command>},
};

// The three parameters picked through open_pick and store_pick, each with the cell that stores it.
constexpr PendingStore pending_stores[] = {
    {picked_object.key,        pick_object_cell},
    {operand.key,       store_operand_cell},
    {selection_way.key, store_selection_way_cell},
};

}  // namespace

// Only parameters, pending stores, setters and states go into the member; closures and handlers
// join in definition below. The three labels given here are fresh (entered, leads to
// initial_prompt) and the two stop states, finishing and closing.
constexpr Member command = kit::family::make_member<Cell>({
    .command_symbol     = command_symbol,
    .parameters         = parameters,
    .pending            = pending_stores,
    .setters            = setters,
    .states             = states,
    .fresh_label        = fresh,
    .finishing_label    = finishing,
    .closing_label      = closing,
    .bad_label_constant = 162,
});
// clang-format on

namespace {

// What the mode helper runs: run_named_action (38 39 40).
constexpr int fixed_mode_action[] = {38, 39, 40};
// ModeRun::constants with the three numbers above; fixed_mode passes it with mode_roles to
// run_mode_helper.
constexpr kit::ModeHelper fixed_mode_helper{.run = kit::ModeRun::constants, .constants = fixed_mode_action};

}  // namespace

// three_way_build_fixed_mode (&rest ignored): the named action of the
// command's fixed mode.
void fixed_mode() { kit::run_mode_helper(mode_roles, fixed_mode_helper); }

// Combines the member, the closures table, form_function from the form file and handlers from the
// handlers file. constinit requires constant initialisation, so every part must itself be a
// constant expression.
constinit const kit::CommandDefinition definition = family::definition<command, closures>(form_function, handlers);

}  // namespace trevix3::three_way_build
