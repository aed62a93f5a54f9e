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
constexpr SelectionRequest object_request_options       {mk::action_context_value,      true, 116,  false,  {object_param},
                                                         body<selection_callback, command>};
constexpr SelectionRequest operand_request_options      {mk::selection_request_setting, true, 131,  true,   {operand_param}};
constexpr SelectionRequest selection_way_request_options{mk::selection_request_setting, true, 153,  true,   {selection_way_param}};
// clang-format on

LAOBJ* request_object(kit::Machine& m, LAOBJ* input, int) {
  return request_selection(m, input, object_request_options);
}
LAOBJ* request_operand(kit::Machine& m, LAOBJ* input, int) {
  return request_selection(m, input, operand_request_options);
}
LAOBJ* request_selection_way(kit::Machine& m, LAOBJ* input, int) {
  return request_selection(m, input, selection_way_request_options);
}

// ---------------------------------------------------- the other row pieces

// The dispatch's input, through the host's input filter (take_input).
void filter_input(kit::Machine& m, int) {
  m.set_input(m.funcall(take_input_cell, {m.state(kit::state_current_input)}));
}

// The switches of the dispatch: the row completes with NIL.
LAOBJ* value_way_switch(kit::Machine& m, LAOBJ*, int) {
  local::switch_to_value_way(m);
  return NIL;
}
LAOBJ* selection_way_switch(kit::Machine& m, LAOBJ*, int) {
  local::switch_to_selection_way(m);
  return NIL;
}
LAOBJ* flag_way_switch(kit::Machine& m, LAOBJ*, int) {
  local::switch_to_flag_way(m);
  return NIL;
}
LAOBJ* run_build(kit::Machine& m, LAOBJ*, int) { return m.funcall(apply_cell, {}); }
LAOBJ* apply_forwarded(kit::Machine& m, LAOBJ*, int) { return m.funcall(apply_setting_cell, {}); }

// A typed position (or source): stored when it may change, accepted, shown,
// its setter's value.  A token at its prompt: shown, then accepted.
LAOBJ* accept_position(kit::Machine& m, LAOBJ* input, int parameter) {
  int variable = parameter == position_param ? position_value : source_value;
  int setter = parameter == position_param ? position_changed_cell : source_changed_cell;
  if (m.may_store(parameter)) var(m, variable) = input;
  m.call(op::accept_typed_input, {});
  family::fill(m, command, parameter);
  return m.funcall(setter, {});
}
LAOBJ* position_token_seen(kit::Machine& m, LAOBJ*, int parameter) {
  family::fill(m, command, parameter);
  return m.call(op::accept_typed_input, {});
}

// A conversion refused: what the host makes of the entry just kept.  The
// amount accepted: its raw value stored, shown, its setter's value.  The
// value way's accepted: the value (local::accept_value_way).
LAOBJ* refused_entry(kit::Machine& m, LAOBJ*, int parameter) {
  return m.call(op::parameter_entry_value, {var(m, raw_entries), vv(parameter)});
}
LAOBJ* accept_amount(kit::Machine& m, LAOBJ*, int) {
  var(m, amount_value) = m.funcall(entry_raw_value_cell, {vv(amount_param)});
  family::fill(m, command, amount_param);
  return m.funcall(amount_changed_cell, {});
}
LAOBJ* accept_value_way(kit::Machine& m, LAOBJ*, int) { return local::accept_value_way(m); }
LAOBJ* take_flag_way(kit::Machine& m, LAOBJ*, int) { return local::take_flag_way(m); }

// After action_done_result: the status slots cleared and, when the action
// had begun its operation, the operand and the selection way marked again,
// whose mark is the step result.
LAOBJ* restart_marked(kit::Machine& m, LAOBJ* input, int parameter) {
  act::restart(m, input, parameter);
  if (var(m, action_flag) == NIL) return NIL;
  m.call(op::mark_value, {var(m, operand_value)});
  return m.call(op::mark_value, {var(m, selection_way_value)});
}

// ----------------------------------------------------------- step machine

constexpr int select_tokens[] = {window_token, object_token,    position_token,      operand_token,  source_token,
                                 amount_token, value_way_token, selection_way_token, flag_way_token, mk::closing_token};
constexpr int on = mk::toggle_on_token;
constexpr int off = mk::toggle_off_token;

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
  finishing = 35,
  closing = 36,
};

using namespace key;

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.  After its rows each state tests the endings its
// table names, then takes its fallback.
// clang-format off
constexpr Row fresh_rows[] = {
    {is_value,  0,                           nullptr,               0,                   Flow::complete, false, step_1,  initial_prompt},
};
constexpr Row initial_rows[] = {
    {is_value,  0,                           nullptr,               0,                   Flow::complete, true,  step_2,  dispatch},
};
constexpr Row dispatch_rows[] = {
    {equals,    window_token,                nullptr,               0,                   Flow::complete, false, step_4,  window_state},
    {equals,    object_token,                nullptr,               0,                   Flow::complete, false, step_8,  object_request},
    {equals,    position_token,              nullptr,               0,                   Flow::complete, false, step_11, position_state},
    {equals,    operand_token,               nullptr,               0,                   Flow::complete, false, step_14, operand_request},
    {equals,    source_token,                nullptr,               0,                   Flow::complete, false, step_17, source_state},
    {equals,    amount_token,                nullptr,               0,                   Flow::complete, false, step_20, amount_state},
    {equals,    value_way_token,             value_way_switch,      0,                   Flow::complete, false, step_23, value_way_state},
    {equals,    selection_way_token,         selection_way_switch,  0,                   Flow::complete, false, step_26, selection_way_request},
    {equals,    flag_way_token,              flag_way_switch,       0,                   Flow::complete, false, step_29, flag_way_state},
    {equals,    mk::closing_token,           run_build,             0,                   Flow::complete, false, step_33, initial_prompt},
    {is_value,  0,                           apply_forwarded,       0,                   Flow::complete, false, step_3,  initial_prompt},
};
constexpr Row window_rows[] = {
    {equals,    on,                          flag_on,               window_param,        Flow::complete, true,  step_5,  initial_prompt},
    {equals,    off,                         flag_off,              window_param,        Flow::complete, true,  step_6,  initial_prompt},
    {any_token, 0,                           fill,                  window_param,        Flow::complete, true,  step_7,  dispatch},
};
constexpr Row object_request_rows[] = {
    {is_value,  0,                           request_object,        0,                   Flow::complete, false, object_requested, object_store},
    {is_value,  0,                           close_pick,            0,                   Flow::complete, false, step_9,  initial_prompt},
};
constexpr Row object_store_rows[] = {
    {any_token, 0,                           fill,                  object_param,        Flow::complete, false, step_10, dispatch},
    {equals,    mk::value_stored_result,     fill,                  object_param,        Flow::complete, false, step_9,  initial_prompt},
    {is_value,  0,                           fill,                  object_param,        Flow::complete, false, step_10, dispatch},
};
constexpr Row position_rows[] = {
    {has_type,  mk::picked_value_type,       accept_position,       position_param,      Flow::complete, true,  step_12, initial_prompt},
    {any_token, 0,                           position_token_seen,   position_param,      Flow::complete, true,  step_13, dispatch},
};
constexpr Row operand_request_rows[] = {
    {is_value,  0,                           request_operand,       0,                   Flow::complete, false, operand_requested, operand_store},
    {is_value,  0,                           close_pick,            0,                   Flow::complete, false, step_15, initial_prompt},
};
constexpr Row operand_store_rows[] = {
    {any_token, 0,                           fill,                  operand_param,       Flow::complete, false, step_16, dispatch},
    {equals,    mk::value_stored_result,     fill,                  operand_param,       Flow::complete, false, step_15, initial_prompt},
    {is_value,  0,                           fill,                  operand_param,       Flow::complete, false, step_16, dispatch},
};
constexpr Row source_rows[] = {
    {has_type,  mk::picked_value_type,       accept_position,       source_param,        Flow::complete, true,  step_18, initial_prompt},
    {any_token, 0,                           position_token_seen,   source_param,        Flow::complete, true,  step_19, dispatch},
};
constexpr Row amount_rows[] = {
    {has_type,  mk::value_field_type,        nullptr,               0,                   Flow::complete, true,  amount_typed, amount_conversion},
    {any_token, 0,                           fill,                  amount_param,        Flow::complete, true,  step_22, dispatch},
};
constexpr Row amount_conversion_rows[] = {
    {equals,    mk::input_retry_result,      refused_entry,         amount_param,        Flow::complete, false, amount_refused, amount_state},
    {equals,    mk::input_accepted_result,   accept_amount,         0,                   Flow::complete, false, step_21, initial_prompt},
};
constexpr Row value_way_rows[] = {
    {has_type,  mk::value_field_type,        nullptr,               0,                   Flow::complete, true,  value_typed, value_way_conversion},
    {any_token, 0,                           fill,                  value_way_param,     Flow::complete, true,  step_25, dispatch},
};
constexpr Row value_way_conversion_rows[] = {
    {equals,    mk::input_retry_result,      refused_entry,         value_way_param,     Flow::complete, false, value_refused, value_way_state},
    {equals,    mk::input_accepted_result,   accept_value_way,      0,                   Flow::complete, false, step_24, initial_prompt},
};
constexpr Row selection_way_request_rows[] = {
    {is_value,  0,                           request_selection_way, 0,                   Flow::complete, false, selection_way_requested, selection_way_store},
    {is_value,  0,                           close_pick,            0,                   Flow::complete, false, step_27, initial_prompt},
};
constexpr Row selection_way_store_rows[] = {
    {any_token, 0,                           fill,                  selection_way_param, Flow::complete, false, step_28, dispatch},
    {equals,    mk::value_stored_result,     fill,                  selection_way_param, Flow::complete, false, step_27, initial_prompt},
    {is_value,  0,                           fill,                  selection_way_param, Flow::complete, false, step_28, dispatch},
};
constexpr Row flag_way_rows[] = {
    {is_value,  0,                           take_flag_way,         0,                   Flow::complete, false, step_30, initial_prompt},
};
constexpr Row closing_rows[] = {
    {equals,    mk::action_done_result,      restart_marked,        0,                   Flow::complete, false, show_all, initial_prompt},
};

constexpr auto both = kit::Endings::repeat_finish;
constexpr auto finish = kit::Endings::finish;
constexpr auto none = kit::Endings::none;
constexpr auto go = Flow::go;
constexpr auto ask_again = Flow::ask_again;
constexpr auto convert = kit::convert_with<0>;

constexpr kit::State states[] = {
    // label                entry                    parameter            flag   preparation        rows                        endings fallback
    {fresh,                 StateEntry::enter,       0,                   false, nullptr,           fresh_rows,                 finish, go,        initial_prompt},
    {initial_prompt,        StateEntry::ask_initial, 0,                   false, nullptr,           initial_rows,               both,   go,        dispatch},
    {dispatch,              StateEntry::enter,       0,                   false, filter_input,      dispatch_rows,              finish, go,        window_state},
    {window_state,          StateEntry::ask,         window_param,        true,  nullptr,           window_rows,                both,   ask_again},
    {object_request,        StateEntry::enter,       object_param,        false, open_pick,         object_request_rows,        both,   go,        object_store},
    {object_store,          StateEntry::enter,       object_param,        false, store_pick,        object_store_rows,          finish, go,        position_state},
    {position_state,        StateEntry::ask,         position_param,      false, place_fresh_input, position_rows,              both,   ask_again},
    {operand_request,       StateEntry::enter,       operand_param,       false, open_pick,         operand_request_rows,       both,   go,        operand_store},
    {operand_store,         StateEntry::enter,       operand_param,       false, store_pick,        operand_store_rows,         finish, go,        source_state},
    {source_state,          StateEntry::ask,         source_param,        false, place_fresh_input, source_rows,                both,   ask_again},
    {amount_state,          StateEntry::ask,         amount_param,        false, nullptr,           amount_rows,                both,   ask_again},
    {amount_conversion,     StateEntry::enter,       amount_param,        false, convert,           amount_conversion_rows,     finish, ask_again},
    {value_way_state,       StateEntry::ask,         value_way_param,     false, nullptr,           value_way_rows,             both,   ask_again},
    {value_way_conversion,  StateEntry::enter,       value_way_param,     false, convert,           value_way_conversion_rows,  finish, ask_again},
    {selection_way_request, StateEntry::enter,       selection_way_param, false, open_pick,         selection_way_request_rows, both,   go,        selection_way_store},
    {selection_way_store,   StateEntry::enter,       selection_way_param, false, store_pick,        selection_way_store_rows,   finish, go,        flag_way_state},
    {flag_way_state,        StateEntry::enter,       flag_way_param,      false, clear_input,       flag_way_rows,              finish, go,        finishing},
    {finishing,             StateEntry::enter,       0,                   false, refresh_run,       {},                         none,   Flow::stop},
    {closing,               StateEntry::enter,       0,                   false, close_run,         closing_rows,               none,   Flow::stop},
};

// -------------------------------------------------------------- the member

// The field writer: each parameter's variable, its two fields (the first
// written when values are loaded, with its type where it has one) and its
// record key; a record source locks or frees the parameter.
constexpr kit::family::Parameter fields[] = {
    // key                token  variable             field  type                  choice  plain  record
    {window_param,        0,     window_value,        165,   0,                    false,  166,   167},
    {object_param,        0,     object_value,        168,   0,                    false,  169,   170},
    {position_param,      0,     position_value,      171,   mk::field_alt_type,   false,  174,   175},
    {operand_param,       0,     operand_value,       176,   0,                    false,  177,   178},
    {source_param,        0,     source_value,        179,   mk::field_alt_type,   false,  180,   181},
    {amount_param,        0,     amount_value,        182,   mk::value_field_type, false,  183,   184},
    {value_way_param,     0,     value_way_value,     185,   mk::value_field_type, false,  186,   187},
    {selection_way_param, 0,     selection_way_value, 188,   0,                    false,  189,   190},
    {flag_way_param,      0,     flag_way_value,      191,   0,                    false,  192,   193},
    {closing_param,       0,     closing_value,       194,   0,                    false,  195,   196},
};
constexpr kit::FieldWriter field_writer{.roles = &field_roles, .rows = fields, .record_keyword = 205,
                                        .set_enabled = set_enabled_cell};

// The locked parameters and the input the host takes over.
constexpr kit::LockCells lock_cells{locked_keys, parameter_table, forwarded_value, forward_input_cell};

// The window flag, set at its state, runs its setter.
constexpr Setter setters[] = {{window_param, window_value, window_changed_cell}};

// The parameter table: each parameter followed by its entry.
constexpr int parameter_entries[] = {
    window_param,    48, object_param,        50, position_param, 52, operand_param, 54, source_param,  56,
    amount_param,    58, value_way_param,     60, selection_way_param, 62, flag_way_param, 64, closing_param, 66,
};

// ORDER Cell: the closures of cells 22 to 47.
constexpr kit::ClosureCell closures[] = {
    {initial_cell,              body<local::initial, command>},
    {show_field_cell,           body<field_writer, write_fields, command>},
    {set_enabled_cell,          body<lock_cells, locked_set, command>},
    {check_enabled_cell,        body<lock_cells, locked_check, command>},
    {take_input_cell,           body<lock_cells, input_filter, command>},
    {apply_setting_cell,        body<lock_cells, forwarded_apply, command>},
    {store_object_cell,         body<local::store_object, command>},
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
    {apply_cell,                body<local::apply, command>},
    {show_window_cell,          body<local::show_window, command>},
    {entry_raw_value_cell,      body<entry_raw_value, command>},
    {action_cell,               body<local::action, command>},
    {alternative_finish_cell,   body<refresh_objects, command>},
    {idle_cell,                 body<idle, command>},
    {refresh_field_cell,        body<field_writer, reload_fields, command>},
    {forward_input_cell,        body<lock_cells, input_forward, command>},
};

constexpr PendingStore pending_stores[] = {
    {object_param,        store_object_cell},
    {operand_param,       store_operand_cell},
    {selection_way_param, store_selection_way_cell},
};

}  // namespace

constexpr Member command{
    .cell_count     = cell_count,
    .cells = {
        .current_value    = current_value,
        .step_result      = step_result,
        .raw_entries      = raw_entries,
        .operation_begun  = action_flag,
        .record_operation = bracket_flag,
        .parameter_table  = parameter_table,
        .pending_pick     = pending_pick,
        .init_values      = initial_cell,
        .fill_fields      = show_field_cell,
        .action           = action_cell,
        .clear_selection  = alternative_finish_cell,
    },
    .command_symbol = command_symbol,
    .start              = {.parameter_entries = parameter_entries},
    .pending            = pending_stores,
    .setters            = setters,
    .states             = states,
    .select_tokens      = select_tokens,
    .fresh_label        = fresh,
    .finishing_label    = finishing,
    .closing_label      = closing,
    .bad_label_constant = 162,
    .guard_cell         = check_enabled_cell,
};
// clang-format on

namespace {

static_assert(tables_hold(command, closures, initial_cell));

constexpr kit::MachineSpec machine = machine_spec(command);
constexpr kit::CommandShape shape{command_symbol, cell_count, closures, kit::machine_body<module, machine>,
                                  op::run_command_engine};

// What the mode helper runs: run_named_action (38 39 40).
constexpr int fixed_mode_action[] = {38, 39, 40};
constexpr kit::ModeHelper fixed_mode_helper{.run = kit::ModeRun::constants, .constants = fixed_mode_action};

}  // namespace

// three_way_build_fixed_mode (&rest ignored): the named action of the
// command's fixed mode.
void fixed_mode() { kit::run_mode_helper(mode_roles, fixed_mode_helper); }

constinit const kit::CommandDefinition definition{kit::main_function<module, shape>, form_function, handlers};

}  // namespace trevix3::three_way_build
