// offset_circle_command: its member of the direct-entry family, its step
// machine, its closures and its main function.  Like rectangle_command it
// keeps a list selection in a host object, asked with
// request_input_with_default; it has two values where rectangle_command has
// three amounts, and every select token is compared with equal.
#include "trevix3/commands/offset_circle.h"

namespace trevix3::offset_circle {
namespace {

using family::act::answers_prompt;
using family::act::close_pick;
using family::act::end_prologue;
using family::act::fill;
using family::act::flag_off;
using family::act::flag_on;
using family::act::has_type;
using kit::any_token;
using kit::equals;
using kit::Flow;
using kit::is_value;
using kit::Row;
using kit::StateEntry;
using namespace direct_entry;
using namespace direct_entry::act;

extern const Command command;

constexpr int window = window_param;
constexpr int target = target_object_param;
constexpr int position = position_param;
constexpr int list = list_param;
constexpr int first = first_value_param;
constexpr int second = second_value_param;
constexpr int closing_token = mk::closing_token;

enum Label : int {
  window_label = 13,
  target_label = 14,
  position_label = 15,
  list_request = 16,
  list_store = 18,
  first_label = 19,
  first_conversion = 21,
  second_label = 22,
  second_conversion = 24,
  finishing = 25,
  closing = 26,
};

using namespace key;

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.
// clang-format off
constexpr Row fresh_rows[] = {
    {is_value,       0,                           nullptr,           0,        Flow::complete, false, step_1,             command_prompt},
};
constexpr Row prompt_rows[] = {
    {is_value,       0,                           nullptr,           0,        Flow::complete, true,  step_2,             dispatch},
};
constexpr Row dispatch_rows[] = {
    {equals,         window_token,                nullptr,           0,        Flow::complete, false, step_4,             window_label},
    {equals,         target_object_token,         nullptr,           0,        Flow::complete, false, step_8,             target_label},
    {equals,         position_token,              nullptr,           0,        Flow::complete, false, step_11,            position_label},
    {equals,         list_token,                  nullptr,           0,        Flow::complete, false, step_14,            list_request},
    {equals,         first_value_token,           nullptr,           0,        Flow::complete, false, step_17,            first_label},
    {equals,         second_value_token,          nullptr,           0,        Flow::complete, false, step_20,            second_label},
    {equals,         closing_token,               apply_now,         0,        Flow::complete, false, step_23,            command_prompt},
    {is_value,       0,                           end_prologue,      0,        Flow::complete, false, step_3,             command_prompt},
};
constexpr Row window_rows[] = {
    {equals,         mk::toggle_on_token,         flag_on,           window,   Flow::complete, true,  step_5,             command_prompt},
    {equals,         mk::toggle_off_token,        flag_off,          window,   Flow::complete, true,  step_6,             command_prompt},
    {any_token,      0,                           fill,              window,   Flow::complete, true,  step_7,             dispatch},
};
constexpr Row target_rows[] = {
    {answers_prompt, 0,                           store_answer,      target,   Flow::complete, true,  step_9,             command_prompt},
    {any_token,      0,                           fill,              target,   Flow::complete, true,  step_10,            dispatch},
};
constexpr Row position_rows[] = {
    {has_type,       mk::picked_value_type,       store_typed,       position, Flow::complete, true,  step_12,            command_prompt},
    {any_token,      0,                           fill_accept,       position, Flow::complete, true,  step_13,            dispatch},
};
constexpr Row list_request_rows[] = {
    {is_value,       0,                           request_item_list, list,     Flow::complete, false, list_made,          list_store},
    {is_value,       0,                           close_pick,        0,        Flow::complete, false, step_15,            command_prompt},
};
constexpr Row list_store_rows[] = {
    {any_token,      0,                           fill,              list,     Flow::complete, false, step_16,            dispatch},
    {equals,         mk::value_stored_result,     fill,              list,     Flow::complete, false, step_15,            command_prompt},
    {equals,         mk::value_stored_alt_result, nullptr,           0,        Flow::complete, false, list_retry,         list_request},
    {is_value,       0,                           fill,              list,     Flow::complete, false, step_16,            dispatch},
};
constexpr Row first_rows[] = {
    {has_type,       mk::value_field_type,        nullptr,           0,        Flow::complete, true,  first_value_taken,  first_conversion},
    {any_token,      0,                           fill,              first,    Flow::complete, true,  step_19,            dispatch},
};
constexpr Row first_conversion_rows[] = {
    {equals,         mk::input_retry_result,      kept_entry,        first,    Flow::complete, false, first_value_retry,  first_label},
    {equals,         mk::input_accepted_result,   take_entry,        first,    Flow::complete, false, step_18,            command_prompt},
};
constexpr Row second_rows[] = {
    {has_type,       mk::value_field_type,        nullptr,           0,        Flow::complete, true,  second_value_taken, second_conversion},
    {any_token,      0,                           fill,              second,   Flow::complete, true,  step_22,            dispatch},
};
constexpr Row second_conversion_rows[] = {
    {equals,         mk::input_retry_result,      kept_entry,        second,   Flow::complete, false, second_value_retry, second_label},
    {equals,         mk::input_accepted_result,   take_entry,        second,   Flow::complete, false, step_21,            command_prompt},
};
constexpr Row closing_rows[] = {
    {equals,         mk::action_done_result,      restart_item_list, 0,        Flow::complete, false, show_all,           command_prompt},
};

constexpr auto both = kit::Endings::repeat_finish;
constexpr auto finish = kit::Endings::finish;
constexpr auto none = kit::Endings::none;
using family::act::close_run;
using family::act::open_pick;
using family::act::place_fresh_input;
using family::act::store_pick;
using family::act::take_input;

constexpr kit::State states[] = {
    // label            entry                    parameter flag   preparation        rows                    endings fallback
    {fresh,             StateEntry::enter,       0,        false, nullptr,           fresh_rows,             finish, Flow::go, command_prompt},
    {command_prompt,    StateEntry::ask_initial, 0,        false, nullptr,           prompt_rows,            both,   Flow::go, dispatch},
    {dispatch,          StateEntry::enter,       0,        false, take_input,        dispatch_rows,          finish, Flow::go, window_label},
    {window_label,      StateEntry::ask,         window,   true,  nullptr,           window_rows,            both,   Flow::ask_again},
    {target_label,      StateEntry::ask,         target,   false, nullptr,           target_rows,            both,   Flow::ask_again},
    {position_label,    StateEntry::ask,         position, false, place_fresh_input, position_rows,          both,   Flow::ask_again},
    {list_request,      StateEntry::enter,       list,     false, open_pick,         list_request_rows,      both,   Flow::go, list_store},
    {list_store,        StateEntry::enter,       list,     false, store_pick,        list_store_rows,        finish, Flow::go, first_label},
    {first_label,       StateEntry::ask,         first,    false, nullptr,           first_rows,             both,   Flow::ask_again},
    {first_conversion,  StateEntry::enter,       first,    false, convert,           first_conversion_rows,  finish, Flow::ask_again},
    {second_label,      StateEntry::ask,         second,   false, nullptr,           second_rows,            both,   Flow::ask_again},
    {second_conversion, StateEntry::enter,       second,   false, convert,           second_conversion_rows, finish, Flow::ask_again},
    {finishing,         StateEntry::enter,       0,        false, finish_item_list,  {},                     none,   Flow::stop},
    {closing,           StateEntry::enter,       0,        false, close_run,         closing_rows,           none,   Flow::stop},
};

// ORDER: the parameter table and the select tokens, in parameter order.
constexpr int parameter_entries[] = {
    window, form_item::window, target, form_item::target_object, position, form_item::position,
    list, form_item::list, first, form_item::first_value, second, form_item::second_value,
    mk::closing_param, form_item::closing,
};
constexpr int select_tokens[] = {window_token, target_object_token, position_token, list_token,
                                 first_value_token, second_value_token, closing_token};

// ---------------------------------------------------------- local functions

constexpr kit::FieldRow fields[] = {
    // key              variable         field                 type
    {window,            window_flag,     field::window},
    {target,            target_object,   field::target_object},
    {position,          picked_position, field::position,      mk::field_alt_type},
    {list,              list_selection,  field::list},
    {first,             first_value,     field::first_value,   mk::value_field_type},
    {second,            second_value,    field::second_value,  mk::value_field_type},
    {mk::closing_param, closing_value,   field::closing},
};
constexpr kit::FieldWriter field_writer{.roles = &family::field_roles, .rows = fields};

constexpr int cleared_at_reset[] = {picked_position, list_selection, first_value, second_value, closing_value};
constexpr Reset reset_table{
    .window_flag = window_flag, .window_global = window_global, .target = target_object,
    .lookup = {2309, 2310, 2311}, .cleared = cleared_at_reset,
};

// offset_circle_build (target, position, list, first, second); the values
// are halved.
constexpr int build_arguments[] = {target_object, picked_position, list_selection, first_value, second_value};
constexpr NumberCheck computed[] = {{first_value, first}, {second_value, second}};
constexpr Apply apply_table{
    .build_script = 5948, .arguments = build_arguments, .lookup = {2321, 2322, 2323}, .numbers = computed,
};

constexpr Action action_table{.record = 2329, .record_cells = build_arguments, .before = BeforeBuild::release_item_list};

// ORDER Cell: the closures of cells 16 to 26.
constexpr kit::ClosureCell closures[] = {
    {reset_cell,           body<reset, command>},
    {set_field_cell,       body<keyword_entry, command>},
    {store_selection_cell, body<store_item_list, command>},
    {remember_flag_cell,   body<set_window_flag, command>},
    {update_object_cell,   body<use_item_list, command>},
    {apply_cell,           body<apply, command>},
    {aux_window_cell,      body<show_window, command>},
    {stored_input_cell,    body<entry_input, command>},
    {action_cell,          body<action, command>},
    {cancel_cell,          body<release_item_list, command>},
    {idle_cell,            body<idle, command>},
};

constexpr family::PendingStore pending_stores[] = {{list, store_selection_cell}};
constexpr family::Setter setters[] = {{window, window_flag, remember_flag_cell}};

constexpr Command command{
    .member = {
        .cell_count     = cell_count,
        .command_symbol = command_symbol,
        .cells = {
            .current_value      = input_value,
            .step_result        = result_value,
            .bracket_flag       = record_operation,
            .action_flag        = operation_open,
            .parameter_table    = parameter_table,
            .raw_entries        = entry_table,
            .pending_pick       = list_step,
            .initial            = reset_cell,
            .action             = action_cell,
            .alternative_finish = cancel_cell,
            .field_writer       = set_field_cell,
        },
        .start              = {.parameter_entries = parameter_entries},
        .pending            = pending_stores,
        .setters            = setters,
        .states             = states,
        .select_tokens      = select_tokens,
        .fresh_label        = fresh,
        .finishing_label    = finishing,
        .closing_label      = closing,
        .bad_label_constant = 2308,
    },
    .fields        = &field_writer,
    .apply         = apply_cell,
    .entry_input   = stored_input_cell,
    .show_window   = aux_window_cell,
    .window_flag   = window_flag,
    .window_global = window_global,
    .item_list     = {list, list_selection, object_list, 2291, update_object_cell, true},
    .window        = {2324, 2325, 2326, 2327, 2328},
    .reset         = &reset_table,
    .apply_table   = &apply_table,
    .action_table  = &action_table,
};
// clang-format on
static_assert(family::tables_hold(command.member, closures, reset_cell));

constexpr kit::MachineSpec machine = machine_spec(command);
constexpr kit::CommandShape shape{command_symbol, cell_count, closures, kit::machine_body<module, machine>,
                                  trevix3::op::run_command_engine};

}  // namespace

constinit const kit::CommandDefinition definition{kit::main_function<module, shape>, form_function, handlers};

}  // namespace trevix3::offset_circle
