// short_item_dialog_command: its member of the command family and its main
// function.  The member holds the command's tables: the closure kit's (start
// steps, build trigger, operation), the step machine's (which asks for the
// nine parameters in any order, stores what comes back through the local
// functions, runs the build trigger on the closing token, and at its closing
// label runs the action or the alternative finisher) and its closure cells,
// each naming the family body it runs.  The logic is the families'
// (command_family.h, item_dialog_family.h) but for the window flag's setter.
#include "trevix2/commands/short_item_dialog.h"

namespace trevix2::short_item_dialog {
namespace {

using namespace family;
using namespace family::act;
using namespace item_dialog;

// ------------------------------------------------------------ closure kit

// Module globals: the remembered choice (31 at load) and window flag (NIL at
// load), which the next run starts from, and the marker set to T before
// every build, which no module function reads.
constexpr int last_choice = 2448;
constexpr int last_aux_window = 2449;
constexpr int built_once = 2549;

// The start, in order: the remembered window flag and choice restored, the
// object queried, the marked parameter switched on and the selection and
// the amount off (their kept values cleared, their values unchanged); then
// every field written.
// clang-format off
constexpr StartStep start_steps[] = {
    // op                  a             b
    {StartOp::from_global, window_value, last_aux_window},
    {StartOp::queried_object},
    {StartOp::set_nil,     position_value},
    {StartOp::mark_nothing},
    {StartOp::marked_on},
    {StartOp::selection_off},
    {StartOp::from_global, choice_value, last_choice},
    {StartOp::amount_off},
    {StartOp::set_t,       end_profile_value},
    {StartOp::set_nil,     closing_value},
};

// The build trigger: the table read at the choice, the location switch and
// the position of item_dialog_build.
constexpr item_dialog::BuildTrigger build_trigger{
    .built_marker  = built_once,
    .size_table    = 2551,
    .choice_cell   = choice_value,
    .location      = {BuildArgument::fixnum, 1},  // no location step
    .position_cell = position_value,
};

// The operation the action records.
constexpr int operation_values[] = {object_value, position_value, choice_value};
constexpr Operation operation{
    .name = 2558,
    .values = operation_values,
    .details = {
        {{amount_override.key, end_profile_value}, {amount.key,    amount_value}},
        {{marked.key,          marked_value},      {selection.key, selection_value}},
    },
};
// clang-format on

// The window flag's setter: the flag remembered, then the window shown or
// hidden; the value is the first value of show_aux_window, which it calls as
// a plain call (the other commands' window setters make it a tail call).
void keep_window_shown(const Member& d, LAOBJ** cells) {
  kit::Closure c = enter(d, cells, kit::optional(1));
  set_global(last_aux_window, c.cell(window_value));
  c.return_value(c.funcall(show_window_cell, {}));
}

// ----------------------------------------------------------- step machine

// The six choice records of the size choice, which the fresh start keeps in
// choice_lists.
// clang-format off
constexpr ChoiceRecord size_choices[] = {
    {2452, 2453, 2454, 2455}, {2456, 2457, 2458, 2459}, {2460, 2461, 2462, 2463},
    {2464, 2465, 2466, 2467}, {2468, 2469, 2470, 2471}, {2472, 2473, 2474, 2475},
};
constexpr ChoiceList fresh_choice_lists[] = {{size.key, size_choices}};

// The labels.
enum Label : int {
  fresh = 2, initial = 4, dispatch = 6, aux_window_state = 15, object_request = 16, object_store = 18,
  position_state = 19, marked_request = 20, marked_store = 22, selection_request = 23, selection_store = 25,
  choice_state = 26, amount_state = 27, amount_conversion = 29, override_state = 30, finishing = 31,
  closing_label = 32,
};

using namespace key;

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.  After its rows each state tests the endings its
// table names, then takes its fallback.
constexpr Row fresh_rows[] = {
    {is_value,          0,                           nullptr,             0,              Flow::complete, false, step_1,      initial},
};
constexpr Row initial_rows[] = {
    {is_value,          0,                           nullptr,             0,              Flow::complete, true,  step_2,      dispatch},
};
constexpr Row dispatch_rows[] = {
    {equals,            aux_window.token,            nullptr,             0,              Flow::complete, false, step_4,      aux_window_state},
    {equals,            object.token,                nullptr,             0,              Flow::complete, false, step_8,      object_request},
    {equals,            position.token,              nullptr,             0,              Flow::complete, false, step_11,     position_state},
    {equals,            marked.token,                switch_to_marked,    0,              Flow::complete, false, step_14,     marked_request},
    {equals,            selection.token,             switch_to_selection, 0,              Flow::complete, false, step_17,     selection_request},
    {equals,            size.token,                  nullptr,             0,              Flow::complete, false, step_20,     choice_state},
    {equals,            amount.token,                amount_on,           0,              Flow::complete, false, step_23,     amount_state},
    {equals,            amount_override.token,       amount_off,          0,              Flow::complete, false, step_26,     override_state},
    {equals,            closing.token,               run_build,           0,              Flow::complete, false, step_30,     initial},
    {is_value,          0,                           end_prologue,        0,              Flow::complete, false, step_3,      initial},
};
constexpr Row aux_window_rows[] = {
    {equals,            on_answer,                   flag_on,             aux_window.key, Flow::complete, true,  step_5,      initial},
    {equals,            off_answer,                  flag_off,            aux_window.key, Flow::complete, true,  step_6,      initial},
    {any_token,         0,                           fill,                aux_window.key, Flow::complete, true,  step_7,      dispatch},
};
constexpr Row object_request_rows[] = {
    {is_value,          0,                           request_object,      0,              Flow::complete, false, unhandled_1, object_store},
    {is_value,          0,                           close_pick,          0,              Flow::complete, false, step_9,      initial},
};
constexpr Row object_store_rows[] = {
    {any_token,         0,                           fill,                object.key,     Flow::complete, false, step_10,     dispatch},
    {equals,            mk::value_stored_result,     fill,                object.key,     Flow::complete, false, step_9,      initial},
    {is_value,          0,                           fill,                object.key,     Flow::complete, false, step_10,     dispatch},
};
constexpr Row position_rows[] = {
    {has_position_type, 0,                           accept_position,     position.key,   Flow::complete, true,  step_12,     initial},
    {any_token,         0,                           position_token_seen, position.key,   Flow::complete, true,  step_13,     dispatch},
};
constexpr Row marked_request_rows[] = {
    {is_value,          0,                           request_marked,      0,              Flow::complete, false, unhandled_2, marked_store},
    {is_value,          0,                           close_pick,          0,              Flow::complete, false, step_15,     initial},
};
constexpr Row marked_store_rows[] = {
    {any_token,         0,                           fill,                marked.key,     Flow::complete, false, step_16,     dispatch},
    {equals,            mk::value_stored_result,     fill,                marked.key,     Flow::complete, false, step_15,     initial},
    {is_value,          0,                           fill,                marked.key,     Flow::complete, false, step_16,     dispatch},
};
constexpr Row selection_request_rows[] = {
    {is_value,          0,                           request_selection,   0,              Flow::complete, false, unhandled_3, selection_store},
    {is_value,          0,                           close_pick,          0,              Flow::complete, false, step_18,     initial},
};
constexpr Row selection_store_rows[] = {
    {any_token,         0,                           fill,                selection.key,  Flow::complete, false, step_19,     dispatch},
    {equals,            mk::value_stored_result,     fill,                selection.key,  Flow::complete, false, step_18,     initial},
    {equals,            mk::value_stored_alt_result, nullptr,             0,              Flow::complete, false, unhandled_4, selection_request},
    {is_value,          0,                           fill,                selection.key,  Flow::complete, false, step_19,     dispatch},
};
constexpr Row choice_rows[] = {
    {is_listed_choice,  size.key,                    choice_store,        size.key,       Flow::complete, true,  step_21,     initial},
    {any_token,         0,                           nullptr,             0,              Flow::complete, true,  step_22,     dispatch},
    {is_value,          0,                           apply_listed_choice, size.key,       Flow::complete, true,  step_22,     initial},
};
constexpr Row amount_rows[] = {
    {has_value_type,    0,                           nullptr,             0,              Flow::complete, true,  unhandled_5, amount_conversion},
    {any_token,         0,                           fill,                amount.key,     Flow::complete, true,  step_25,     dispatch},
};
constexpr Row amount_conversion_rows[] = {
    {equals,            mk::conversion_refused,      refused_entry,       amount.key,     Flow::complete, false, unhandled_6, amount_state},
    {equals,            mk::input_accepted,          accept_amount,       0,              Flow::complete, false, step_24,     initial},
};
constexpr Row override_rows[] = {
    {is_value,          0,                           set_end_profile,     0,              Flow::complete, false, step_27,     initial},
};
constexpr Row closing_rows[] = {
    {equals,            mk::action_done_result,      restart_and_mark,    0,              Flow::complete, false, show_all,    initial},
};

constexpr kit::State states[] = {
    // label            entry                    parameter of the prompt  flag  preparation         rows                    endings fallback
    {fresh,             StateEntry::enter,       0,                   false, nullptr,           fresh_rows,             finish, go,        initial},
    {initial,           StateEntry::ask_initial, 0,                   false, nullptr,           initial_rows,           both,   go,        dispatch},
    {dispatch,          StateEntry::enter,       0,                   false, take_input,        dispatch_rows,          finish, go,        aux_window_state},
    {aux_window_state,  StateEntry::ask,         aux_window.key,      true,  nullptr,           aux_window_rows,        both,   ask_again},
    {object_request,    StateEntry::enter,       object.key,          false, open_pick,         object_request_rows,    both,   go,        object_store},
    {object_store,      StateEntry::enter,       object.key,          false, store_pick,        object_store_rows,      finish, go,        position_state},
    {position_state,    StateEntry::ask,         position.key,        false, place_fresh_input, position_rows,          both,   ask_again},
    {marked_request,    StateEntry::enter,       marked.key,          false, open_pick,         marked_request_rows,    both,   go,        marked_store},
    {marked_store,      StateEntry::enter,       marked.key,          false, store_pick,        marked_store_rows,      finish, go,        selection_request},
    {selection_request, StateEntry::enter,       selection.key,       false, open_pick,         selection_request_rows, both,   go,        selection_store},
    {selection_store,   StateEntry::enter,       selection.key,       false, store_pick,        selection_store_rows,   finish, go,        choice_state},
    {choice_state,      StateEntry::ask,         size.key,            false, nullptr,           choice_rows,            both,   go,        amount_state},
    {amount_state,      StateEntry::ask,         amount.key,          false, nullptr,           amount_rows,            both,   ask_again},
    {amount_conversion, StateEntry::enter,       amount.key,          false, convert,           amount_conversion_rows, finish, ask_again},
    {override_state,    StateEntry::enter,       amount_override.key, false, clear_input,       override_rows,          finish, go,        finishing},
    {finishing,         StateEntry::enter,       0,                   false, finish_run,        {},                     none,   stop},
    {closing_label,     StateEntry::enter,       0,                   false, close_run,         closing_rows,           none,   stop},
};

// -------------------------------------------------------------- the member

extern const Member command;

// ORDER Cell: the local functions of cells 21 to 39, each the body it runs.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell,         body<init_values, command>},
    {fill_fields_cell,         body<fill_fields, command>},
    {pick_object_cell,         body<pick_object, command>},
    {pick_marked_cell,         body<pick_marked, command>},
    {pick_selection_cell,      body<pick_selection, command>},
    {set_aux_window_flag_cell, body<keep_window_shown, command>},
    {touch_object_cell,        body<touch, command>},
    {set_position_cell,        body<touch, command>},
    {use_marked_cell,          body<use_marked, command>},
    {use_selection_cell,       body<use_selection, command>},
    {set_choice_cell,          body<remember, command, choice_value, last_choice>},
    {touch_amount_cell,        body<touch, command>},
    {touch_end_profile_cell,   body<touch, command>},
    {run_build_cell,           body<build_trigger, item_dialog::apply, command>},
    {show_window_cell,         body<show_window, command>},
    {entry_property_cell,      body<shared::entry_property, command>},
    {action_cell,              body<operation, action, command>},
    {clear_selection_cell,     body<clear_selection, command>},
    {idle_cell,                body<shared::idle, command>},
};

// The command as a member of the command family, with what every item dialog
// does alike (item_dialog::departures).
constexpr Member command = make_member<Cell>({
    .command_symbol         = command_symbol,
    .object_request_unit    = 2508,
    .marked_request_unit    = 2516,
    .selection_request_unit = 2521,
    .last_window            = last_aux_window,
    .aux_window             = 2553,
    .departures             = item_dialog::departures,
    .parameters             = parameters,
    .start_steps            = start_steps,
    .states                 = states,
    .choice_lists           = fresh_choice_lists,
    .fresh_label            = fresh,
    .finishing_label        = finishing,
    .closing_label          = closing_label,
    .bad_label_constant     = 2539,
});
// clang-format on

}  // namespace

constinit const kit::CommandDefinition definition = family::definition<command, closures>(form_function, handlers);

}  // namespace trevix2::short_item_dialog
