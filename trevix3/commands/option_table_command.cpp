// option_table_command: its member of the command family, its step machine
// with twelve labels and its main function.  The machine asks the initial
// prompt and dispatches the answer: a select token leads to its parameter's
// state, closing_token applies at once.  The target comes through a
// selection request, the options through choice states, the flags through
// on/off states; each choice made is remembered at once.  The machine
// returns NIL at once on step_finish_signal.
#include <iterator>

#include "trevix3/commands/option_table.h"

namespace trevix3::option_table {
namespace {

using kit::any_token;
using kit::equals;
using kit::Flow;
using kit::is_value;
using kit::Row;
using kit::StateEntry;
using namespace family;
using namespace family::act;

// ----------------------------------------------------------- step machine

// The selection request of the target, with the callback it hands the host.
constexpr SelectionRequest target_request_options{mk::action_context_value,         true, 854, false, {target.key},
                                                  body<selection_callback, command>};
LAOBJ* request_target(kit::Machine& m, LAOBJ* input, int) {
  return request_selection(m, input, target_request_options);
}

// closing_token at the dispatch: the apply at once.
LAOBJ* apply_now(kit::Machine& m, LAOBJ*, int) { return m.funcall(apply_cell, {}); }

constexpr int on = mk::toggle_on_token;
constexpr int off = mk::toggle_off_token;

enum Label : int {
  fresh = 2,
  initial_prompt = 4,
  dispatch = 6,
  target_request = 14,
  target_store = 16,
  first_option_state = 17,
  second_option_state = 18,
  first_flag_state = 19,
  second_flag_state = 20,
  third_flag_state = 21,
  fourth_flag_state = 22,
  closing = 23,
};

using namespace key;

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.  After its rows each state tests the endings its
// table names, then takes its fallback.
// clang-format off
constexpr Row fresh_rows[] = {
    {is_value,       0,                       nullptr,        0,                   Flow::complete, false, step_1,  initial_prompt},
};
constexpr Row initial_rows[] = {
    {is_value,       0,                       nullptr,        0,                   Flow::complete, true,  step_2,  dispatch},
};
constexpr Row dispatch_rows[] = {
    {equals,         target.token,            nullptr,        0,                   Flow::complete, false, step_4,  target_request},
    {equals,         first_option.token,      nullptr,        0,                   Flow::complete, false, step_7,  first_option_state},
    {equals,         second_option.token,     nullptr,        0,                   Flow::complete, false, step_10, second_option_state},
    {equals,         first_flag.token,        nullptr,        0,                   Flow::complete, false, step_13, first_flag_state},
    {equals,         second_flag.token,       nullptr,        0,                   Flow::complete, false, step_17, second_flag_state},
    {equals,         third_flag.token,        nullptr,        0,                   Flow::complete, false, step_21, third_flag_state},
    {equals,         fourth_flag.token,       nullptr,        0,                   Flow::complete, false, step_25, fourth_flag_state},
    {equals,         closing_parameter.token, apply_now,      0,                   Flow::complete, false, step_29, initial_prompt},
    {is_value,       0,                       end_prologue,   0,                   Flow::complete, false, step_3,  initial_prompt},
};
constexpr Row target_request_rows[] = {
    {is_value,       0,                       request_target, 0,                   Flow::complete, false, selection_made, target_store},
    {is_value,       0,                       close_pick,     0,                   Flow::complete, false, step_5,  initial_prompt},
};
constexpr Row target_store_rows[] = {
    {any_token,      0,                       fill,           target.key,          Flow::complete, false, step_6,  dispatch},
    {equals,         mk::value_stored_result, fill,           target.key,          Flow::complete, false, step_5,  initial_prompt},
    {is_value,       0,                       fill,           target.key,          Flow::complete, false, step_6,  dispatch},
};
constexpr Row first_option_rows[] = {
    {answers_prompt, 0,                       choose,         first_option.key,    Flow::complete, true,  step_8,  initial_prompt},
    {any_token,      0,                       nullptr,        0,                   Flow::complete, true,  step_9,  dispatch},
    {is_value,       0,                       nullptr,        0,                   Flow::complete, true,  step_9,  dispatch},
};
constexpr Row second_option_rows[] = {
    {answers_prompt, 0,                       choose,         second_option.key,   Flow::complete, true,  step_11, initial_prompt},
    {any_token,      0,                       nullptr,        0,                   Flow::complete, true,  step_12, dispatch},
    {is_value,       0,                       nullptr,        0,                   Flow::complete, true,  step_12, dispatch},
};
constexpr Row first_flag_rows[] = {
    {equals,         on,                      flag_on,        first_flag.key,      Flow::complete, true,  step_14, initial_prompt},
    {equals,         off,                     flag_off,       first_flag.key,      Flow::complete, true,  step_15, initial_prompt},
    {any_token,      0,                       fill,           first_flag.key,      Flow::complete, true,  step_16, dispatch},
};
constexpr Row second_flag_rows[] = {
    {equals,         on,                      flag_on,        second_flag.key,     Flow::complete, true,  step_18, initial_prompt},
    {equals,         off,                     flag_off,       second_flag.key,     Flow::complete, true,  step_19, initial_prompt},
    {any_token,      0,                       fill,           second_flag.key,     Flow::complete, true,  step_20, dispatch},
};
constexpr Row third_flag_rows[] = {
    {equals,         on,                      flag_on,        third_flag.key,      Flow::complete, true,  step_22, initial_prompt},
    {equals,         off,                     flag_off,       third_flag.key,      Flow::complete, true,  step_23, initial_prompt},
    {any_token,      0,                       fill,           third_flag.key,      Flow::complete, true,  step_24, dispatch},
};
constexpr Row fourth_flag_rows[] = {
    {equals,         on,                      flag_on,        fourth_flag.key,     Flow::complete, true,  step_26, initial_prompt},
    {equals,         off,                     flag_off,       fourth_flag.key,     Flow::complete, true,  step_27, initial_prompt},
    {any_token,      0,                       fill,           fourth_flag.key,     Flow::complete, true,  step_28, dispatch},
};
constexpr Row closing_rows[] = {
    {equals,         mk::action_done_result,  restart,        0,                   Flow::complete, false, show_all, initial_prompt},
};

constexpr auto both = kit::Endings::repeat_finish;
constexpr auto finish = kit::Endings::finish;
constexpr auto none = kit::Endings::none;
constexpr auto go = Flow::go;
constexpr auto ask_again = Flow::ask_again;

constexpr kit::State states[] = {
    // label              entry                    parameter            flag   preparation rows                 endings fallback
    {fresh,               StateEntry::enter,       0,                   false, nullptr,    fresh_rows,          finish, go,        initial_prompt},
    {initial_prompt,      StateEntry::ask_initial, 0,                   false, nullptr,    initial_rows,        both,   go,        dispatch},
    {dispatch,            StateEntry::enter,       0,                   false, take_input, dispatch_rows,       finish, go,        target_request},
    {target_request,      StateEntry::enter,       target.key,          false, open_pick,  target_request_rows, both,   go,        target_store},
    {target_store,        StateEntry::enter,       target.key,          false, store_pick, target_store_rows,   finish, go,        first_option_state},
    {first_option_state,  StateEntry::ask,         first_option.key,    false, nullptr,    first_option_rows,   both,   go,        second_option_state},
    {second_option_state, StateEntry::ask,         second_option.key,   false, nullptr,    second_option_rows,  both,   go,        first_flag_state},
    {first_flag_state,    StateEntry::ask,         first_flag.key,      true,  nullptr,    first_flag_rows,     both,   ask_again},
    {second_flag_state,   StateEntry::ask,         second_flag.key,     true,  nullptr,    second_flag_rows,    both,   ask_again},
    {third_flag_state,    StateEntry::ask,         third_flag.key,      true,  nullptr,    third_flag_rows,     both,   ask_again},
    {fourth_flag_state,   StateEntry::ask,         fourth_flag.key,     true,  nullptr,    fourth_flag_rows,    both,   ask_again},
    {closing,             StateEntry::enter,       0,                   false, close_run,  closing_rows,        none,   Flow::stop},
};

// -------------------------------------------------------------- the member

// The field writer: its rows are the parameters.
constexpr kit::FieldWriter field_writer{.roles = &field_roles, .rows = parameters,
                                        .choice_type = mk::option_list_field_type, .choice_lists = choice_lists};

// The parameters the states set, each with its variable and the closure
// that remembers it.
constexpr Setter setters[] = {
    {first_option.key,  first_option.variable,  pick_list_cell},
    {second_option.key, second_option.variable, remember_second_option_cell},
    {first_flag.key,    first_flag.variable,    remember_first_flag_cell},
    {second_flag.key,   second_flag.variable,   remember_second_flag_cell},
    {third_flag.key,    third_flag.variable,    remember_third_flag_cell},
    {fourth_flag.key,   fourth_flag.variable,   remember_fourth_flag_cell},
};

// The fresh start: the parameter table (each parameter followed by the
// field constant of its form entry, from the rows) and the choice lists of
// both options, each choice record (557 a 559 b 561 b choice_option_key b).
constexpr ChoiceRecord first_options[] = {
    {807, 808, 808, 808}, {809, 810, 810, 810}, {811, 812, 812, 812}, {813, 814, 814, 814},
    {815, 816, 816, 816}, {817, 818, 818, 818}, {819, 820, 820, 820},
};
constexpr ChoiceRecord second_options[] = {{822, 823, 823, 823}};
constexpr ChoiceList fresh_choice_lists[] = {
    {first_option.key,  first_options},
    {second_option.key, second_options},
};

// The globals the remembering functions keep the choices in.
constexpr int last_second_option = 799;
constexpr int last_first_flag = 800;
constexpr int last_second_flag = 801;
constexpr int last_third_flag = 802;
constexpr int last_fourth_flag = 803;

// ORDER Cell: the closures of cells 17 to 30.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell,            body<local::initial, command>},
    {fill_fields_cell,            body<field_writer, write_fields, command>},
    {store_selection_cell,        body<local::store_selection, command>},
    {pick_list_cell,              body<local::pick_list, command>},
    {remember_second_option_cell, body<remember, command, second_option_value, last_second_option>},
    {remember_first_flag_cell,    body<remember, command, first_flag_value, last_first_flag>},
    {remember_second_flag_cell,   body<remember, command, second_flag_value, last_second_flag>},
    {remember_third_flag_cell,    body<remember, command, third_flag_value, last_third_flag>},
    {remember_fourth_flag_cell,   body<remember, command, fourth_flag_value, last_fourth_flag>},
    {apply_cell,                  body<local::apply, command>},
    {store_choice_cell,           body<shared::store_choice, command>},
    {action_cell,                 body<local::action, command>},
    {clear_selection_cell,        body<returns_nil, command>},
    {idle_cell,                   body<shared::idle, command>},
};

constexpr PendingStore pending_stores[] = {{target.key, store_selection_cell}};

}  // namespace

constexpr Member command = kit::family::make_member<Cell>({
    .command_symbol     = command_symbol,
    // Its apply binds specials without testing the binding stack: the main
    // function tests it.
    .departures         = {.checks_bindings = true},
    .parameters         = parameters,
    .start = {
        .choice_lists      = fresh_choice_lists,
        .constant_cell     = choice_sources,
        .constant          = 824,
    },
    .pending            = pending_stores,
    .setters            = setters,
    .choice_type        = mk::option_list_field_type,
    .states             = states,
    .fresh_label        = fresh,
    .finishing_label    = 0,
    .closing_label      = closing,
    .bad_label_constant = 883,
});
// clang-format on

namespace {}  // namespace

constinit const kit::CommandDefinition definition = family::definition<command, closures>(form_function, handlers);

}  // namespace trevix3::option_table
