// basic_build_command: its member of the direct-entry family, its step
// machine, its closures and its main function.  Every local function is one
// of the family's bodies over this command's tables.
#include "trevix3/commands/basic_build.h"

namespace trevix3::basic_build {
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
constexpr int typed = typed_pick_param;
constexpr int selection = selection_param;
constexpr int first = first_amount_param;
constexpr int second = second_amount_param;
constexpr int closing_token = mk::closing_token;

enum Label : int {
  window_label = 13,
  target_label = 14,
  typed_label = 15,
  selection_request = 16,
  selection_store = 18,
  first_label = 19,
  first_conversion = 21,
  second_label = 22,
  second_conversion = 24,
  finishing = 25,
  closing = 26,
};

using namespace key;

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.  After its rows each state tests the endings its
// table names, then takes its fallback.
// clang-format off
constexpr Row fresh_rows[] = {
    {is_value,       0,                          nullptr,        0,         Flow::complete, false, step_1,              command_prompt},
};
constexpr Row prompt_rows[] = {
    {is_value,       0,                          nullptr,        0,         Flow::complete, true,  step_2,              dispatch},
};
constexpr Row dispatch_rows[] = {
    {equals,         window_token,               nullptr,        0,         Flow::complete, false, step_4,              window_label},
    {equals,         target_object_token,        nullptr,        0,         Flow::complete, false, step_8,              target_label},
    {equals,         typed_pick_token,           nullptr,        0,         Flow::complete, false, step_11,             typed_label},
    {equals,         selection_token,            nullptr,        0,         Flow::complete, false, step_14,             selection_request},
    {equals,         first_amount_token,         nullptr,        0,         Flow::complete, false, step_17,             first_label},
    {equals,         second_amount_token,        nullptr,        0,         Flow::complete, false, step_20,             second_label},
    {equals,         closing_token,              apply_now,      0,         Flow::complete, false, step_23,             command_prompt},
    {is_value,       0,                          end_prologue,   0,         Flow::complete, false, step_3,              command_prompt},
};
constexpr Row window_rows[] = {
    {equals,         mk::toggle_on_token,        flag_on,        window,    Flow::complete, true,  step_5,              command_prompt},
    {equals,         mk::toggle_off_token,       flag_off,       window,    Flow::complete, true,  step_6,              command_prompt},
    {any_token,      0,                          fill,           window,    Flow::complete, true,  step_7,              dispatch},
};
constexpr Row target_rows[] = {
    {answers_prompt, 0,                          store_answer,   target,    Flow::complete, true,  step_9,              command_prompt},
    {any_token,      0,                          fill,           target,    Flow::complete, true,  step_10,             dispatch},
};
constexpr Row typed_rows[] = {
    {has_type,       mk::picked_value_type,      store_typed,    typed,     Flow::complete, true,  step_12,             command_prompt},
    {any_token,      0,                          fill_accept,    typed,     Flow::complete, true,  step_13,             dispatch},
};
constexpr Row selection_request_rows[] = {
    {is_value,       0,                          select,         selection, Flow::complete, false, selection_made,      selection_store},
    {is_value,       0,                          close_pick,     0,         Flow::complete, false, step_15,             command_prompt},
};
constexpr Row selection_store_rows[] = {
    {any_token,      0,                          fill,           selection, Flow::complete, false, step_16,             dispatch},
    {equals,         mk::value_stored_result,    fill,           selection, Flow::complete, false, step_15,             command_prompt},
    {is_value,       0,                          fill,           selection, Flow::complete, false, step_16,             dispatch},
};
constexpr Row first_rows[] = {
    {has_type,       mk::value_field_type,       nullptr,        0,         Flow::complete, true,  first_amount_taken,  first_conversion},
    {any_token,      0,                          fill,           first,     Flow::complete, true,  step_19,             dispatch},
};
constexpr Row first_conversion_rows[] = {
    {equals,         mk::input_retry_result,     kept_entry,     first,     Flow::complete, false, first_amount_retry,  first_label},
    {equals,         mk::input_accepted_result,  take_entry,     first,     Flow::complete, false, step_18,             command_prompt},
};
constexpr Row second_rows[] = {
    {has_type,       mk::value_field_type,       nullptr,        0,         Flow::complete, true,  second_amount_taken, second_conversion},
    {any_token,      0,                          fill,           second,    Flow::complete, true,  step_22,             dispatch},
};
constexpr Row second_conversion_rows[] = {
    {equals,         mk::input_retry_result,     kept_entry,     second,    Flow::complete, false, second_amount_retry, second_label},
    {equals,         mk::input_accepted_result,  take_entry,     second,    Flow::complete, false, step_21,             command_prompt},
};
constexpr Row closing_rows[] = {
    {equals,         mk::action_done_result,     restart_marked, 0,         Flow::complete, false, show_all,            command_prompt},
};

constexpr auto both = kit::Endings::repeat_finish;
constexpr auto finish = kit::Endings::finish;
constexpr auto none = kit::Endings::none;
using family::act::close_run;
using family::act::open_pick;
using family::act::place_fresh_input;
using family::act::refresh_run;
using family::act::store_pick;
using family::act::take_input;

constexpr kit::State states[] = {
    // label            entry                    parameter  flag   preparation        rows                    endings fallback
    {fresh,             StateEntry::enter,       0,         false, nullptr,           fresh_rows,             finish, Flow::go, command_prompt},
    {command_prompt,    StateEntry::ask_initial, 0,         false, nullptr,           prompt_rows,            both,   Flow::go, dispatch},
    {dispatch,          StateEntry::enter,       0,         false, take_input,        dispatch_rows,          finish, Flow::go, window_label},
    {window_label,      StateEntry::ask,         window,    true,  nullptr,           window_rows,            both,   Flow::ask_again},
    {target_label,      StateEntry::ask,         target,    false, nullptr,           target_rows,            both,   Flow::ask_again},
    {typed_label,       StateEntry::ask,         typed,     false, place_fresh_input, typed_rows,             both,   Flow::ask_again},
    {selection_request, StateEntry::enter,       selection, false, open_pick,         selection_request_rows, both,   Flow::go, selection_store},
    {selection_store,   StateEntry::enter,       selection, false, store_pick,        selection_store_rows,   finish, Flow::go, first_label},
    {first_label,       StateEntry::ask,         first,     false, nullptr,           first_rows,             both,   Flow::ask_again},
    {first_conversion,  StateEntry::enter,       first,     false, convert,           first_conversion_rows,  finish, Flow::ask_again},
    {second_label,      StateEntry::ask,         second,    false, nullptr,           second_rows,            both,   Flow::ask_again},
    {second_conversion, StateEntry::enter,       second,    false, convert,           second_conversion_rows, finish, Flow::ask_again},
    {finishing,         StateEntry::enter,       0,         false, refresh_run,       {},                     none,   Flow::stop},
    {closing,           StateEntry::enter,       0,         false, close_run,         closing_rows,           none,   Flow::stop},
};

// ORDER: the parameter table and the select tokens, in parameter order.
constexpr int parameter_entries[] = {
    window, form_item::window, target, form_item::target_object, typed, form_item::typed_pick,
    selection, form_item::selection, first, form_item::first_amount, second, form_item::second_amount,
    mk::closing_param, form_item::closing,
};
constexpr int select_tokens[] = {window_token, target_object_token, typed_pick_token, selection_token,
                                 first_amount_token, second_amount_token, closing_token};

// ---------------------------------------------------------- local functions

constexpr kit::FieldRow fields[] = {
    // key             variable         field                 type
    {window,           window_flag,     field::window},
    {target,           target_object,   field::target_object},
    {typed,            picked_value,    field::typed_pick,    mk::field_alt_type},
    {selection,        selection_value, field::selection},
    {first,            first_amount,    field::first_amount,  mk::value_field_type},
    {second,           second_amount,   field::second_amount, mk::value_field_type},
    {mk::closing_param, closing_value,  field::closing},
};
constexpr kit::FieldWriter field_writer{.roles = &family::field_roles, .rows = fields};

constexpr int cleared_at_reset[] = {picked_value, selection_value, first_amount, second_amount, closing_value};
constexpr Reset reset_table{
    .window_flag = window_flag, .window_global = window_global, .target = target_object,
    .lookup = {1308, 1309, 1310}, .cleared = cleared_at_reset, .marks = true,
};

// basic_build (second amount, first amount, position, selection, target).
constexpr int build_arguments[] = {second_amount, first_amount, picked_value, selection_value, target_object};
constexpr Apply apply_table{.build_script = 5938, .arguments = build_arguments, .lookup = {1319, 1320, 1321}};

constexpr int recorded[] = {target_object, picked_value, selection_value, first_amount, second_amount};
constexpr Action action_table{.record = 1327, .record_cells = recorded, .before = BeforeBuild::refresh};

// ORDER Cell: the closures of cells 15 to 24.
constexpr kit::ClosureCell closures[] = {
    {reset_cell,           body<reset, command>},
    {keyword_entry_cell,   body<keyword_entry, command>},
    {store_selection_cell, body<store_marked_selection, command>},
    {set_window_flag_cell, body<set_window_flag, command>},
    {apply_cell,           body<apply, command>},
    {show_window_cell,     body<show_window, command>},
    {entry_input_cell,     body<entry_input, command>},
    {action_cell,          body<action, command>},
    {refresh_cell,         body<refresh, command>},
    {idle_cell,            body<idle, command>},
};

constexpr family::PendingStore pending_stores[] = {{selection, store_selection_cell}};
constexpr family::Setter setters[] = {{window, window_flag, set_window_flag_cell}};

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
            .pending_pick       = pending_selection,
            .initial            = reset_cell,
            .action             = action_cell,
            .alternative_finish = refresh_cell,
            .field_writer       = keyword_entry_cell,
        },
        .start              = {.parameter_entries = parameter_entries},
        .pending            = pending_stores,
        .setters            = setters,
        .states             = states,
        .select_tokens      = select_tokens,
        .fresh_label        = fresh,
        .finishing_label    = finishing,
        .closing_label      = closing,
        .bad_label_constant = 1306,
    },
    .fields          = &field_writer,
    .apply           = apply_cell,
    .entry_input     = entry_input_cell,
    .show_window     = show_window_cell,
    .window_flag     = window_flag,
    .selection_value = selection_value,
    .window_global   = window_global,
    .selection_unit  = 1290,
    .window          = {1322, 1323, 1324, 1325, 1326},
    .reset           = &reset_table,
    .apply_table     = &apply_table,
    .action_table    = &action_table,
};
// clang-format on
static_assert(family::tables_hold(command.member, closures, reset_cell));

constexpr kit::MachineSpec machine = machine_spec(command);
constexpr kit::CommandShape shape{command_symbol, cell_count, closures, kit::machine_body<module, machine>,
                                  trevix3::op::run_command_engine};

}  // namespace

constinit const kit::CommandDefinition definition{kit::main_function<module, shape>, form_function, handlers};

}  // namespace trevix3::basic_build
