// half_disc_command: its member of the direct-entry family, its step machine,
// its closures and its main function.  It has no window switch and no
// selection, no finishing label (step_finish_signal returns NIL at once) and
// an alternative finisher that returns NIL; a completed build marks nothing.
#include "trevix3/commands/half_disc.h"

namespace trevix3::half_disc {
namespace {

using family::act::answers_prompt;
using family::act::end_prologue;
using family::act::fill;
using family::act::has_type;
using family::act::restart;
using kit::any_token;
using kit::equals;
using kit::Flow;
using kit::is_value;
using kit::Row;
using kit::StateEntry;
using namespace direct_entry;
using namespace direct_entry::act;

extern const Command command;

constexpr int target = target_object_param;
constexpr int position = position_param;
constexpr int size = size_param;
constexpr int closing_token = mk::closing_token;

enum Label : int { target_label = 10, position_label = 11, size_label = 12, size_conversion = 14, closing = 15 };

using namespace key;

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.
// clang-format off
constexpr Row fresh_rows[] = {
    {is_value,       0,                          nullptr,      0,        Flow::complete, false, step_1,     command_prompt},
};
constexpr Row prompt_rows[] = {
    {is_value,       0,                          nullptr,      0,        Flow::complete, true,  step_2,     dispatch},
};
constexpr Row dispatch_rows[] = {
    {equals,         target_object_token,        nullptr,      0,        Flow::complete, false, step_4,     target_label},
    {equals,         position_token,             nullptr,      0,        Flow::complete, false, step_7,     position_label},
    {equals,         size_token,                 nullptr,      0,        Flow::complete, false, step_10,    size_label},
    {equals,         closing_token,              apply_now,    0,        Flow::complete, false, step_13,    command_prompt},
    {is_value,       0,                          end_prologue, 0,        Flow::complete, false, step_3,     command_prompt},
};
constexpr Row target_rows[] = {
    {answers_prompt, 0,                          store_answer, target,   Flow::complete, true,  step_5,     command_prompt},
    {any_token,      0,                          fill,         target,   Flow::complete, true,  step_6,     dispatch},
};
constexpr Row position_rows[] = {
    {has_type,       mk::picked_value_type,      store_typed,  position, Flow::complete, true,  step_8,     command_prompt},
    {any_token,      0,                          fill_accept,  position, Flow::complete, true,  step_9,     dispatch},
};
constexpr Row size_rows[] = {
    {has_type,       mk::value_field_type,       nullptr,      0,        Flow::complete, true,  size_taken, size_conversion},
    {any_token,      0,                          fill,         size,     Flow::complete, true,  step_12,    dispatch},
};
constexpr Row size_conversion_rows[] = {
    {equals,         mk::input_retry_result,     kept_entry,   size,     Flow::complete, false, size_retry, size_label},
    {equals,         mk::input_accepted_result,  take_entry,   size,     Flow::complete, false, step_11,    command_prompt},
};
constexpr Row closing_rows[] = {
    {equals,         mk::action_done_result,     restart,      0,        Flow::complete, false, show_all,   command_prompt},
};

constexpr auto both = kit::Endings::repeat_finish;
constexpr auto finish = kit::Endings::finish;
constexpr auto none = kit::Endings::none;
using family::act::close_run;
using family::act::place_fresh_input;
using family::act::take_input;

constexpr kit::State states[] = {
    // label          entry                    parameter flag   preparation        rows                  endings fallback
    {fresh,           StateEntry::enter,       0,        false, nullptr,           fresh_rows,           finish, Flow::go, command_prompt},
    {command_prompt,  StateEntry::ask_initial, 0,        false, nullptr,           prompt_rows,          both,   Flow::go, dispatch},
    {dispatch,        StateEntry::enter,       0,        false, take_input,        dispatch_rows,        finish, Flow::go, target_label},
    {target_label,    StateEntry::ask,         target,   false, nullptr,           target_rows,          both,   Flow::ask_again},
    {position_label,  StateEntry::ask,         position, false, place_fresh_input, position_rows,        both,   Flow::ask_again},
    {size_label,      StateEntry::ask,         size,     false, nullptr,           size_rows,            both,   Flow::ask_again},
    {size_conversion, StateEntry::enter,       size,     false, convert,           size_conversion_rows, finish, Flow::ask_again},
    {closing,         StateEntry::enter,       0,        false, close_run,         closing_rows,         none,   Flow::stop},
};

// ORDER: the parameter table and the select tokens, in parameter order.
constexpr int parameter_entries[] = {
    target, form_item::target_object, position, form_item::position, size, form_item::size,
    mk::closing_param, form_item::closing,
};
constexpr int select_tokens[] = {target_object_token, position_token, size_token, closing_token};

// ---------------------------------------------------------- local functions

constexpr kit::FieldRow fields[] = {
    // key              variable         field                  type
    {target,            target_object,   field::target_object},
    {position,          picked_position, field::position,       mk::field_alt_type},
    {size,              size_value,      field::size,           mk::value_field_type},
    {mk::closing_param, closing_value,   field::closing},
};
constexpr kit::FieldWriter field_writer{.roles = &family::field_roles, .rows = fields};

constexpr int cleared_at_reset[] = {picked_position, size_value, closing_value};
constexpr Reset reset_table{.target = target_object, .lookup = {1961, 1962, 1963}, .cleared = cleared_at_reset};

// half_disc_build (diameter, position, target); the diameter is halved.
constexpr int build_arguments[] = {size_value, picked_position, target_object};
constexpr NumberCheck computed[] = {{size_value, size}};
constexpr Apply apply_table{
    .build_script = 5944, .arguments = build_arguments, .lookup = {1968, 1969, 1970}, .numbers = computed,
};

constexpr int recorded[] = {target_object, picked_position, size_value};
constexpr Action action_table{.record = 1971, .record_cells = recorded};

// ORDER Cell: the closures of cells 11 to 17.
constexpr kit::ClosureCell closures[] = {
    {reset_cell,         body<reset, command>},
    {keyword_entry_cell, body<keyword_entry, command>},
    {apply_cell,         body<apply, command>},
    {entry_input_cell,   body<entry_input, command>},
    {action_cell,        body<action, command>},
    {no_action_cell,     body<no_action, command>},
    {idle_cell,          body<idle, command>},
};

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
            .initial            = reset_cell,
            .action             = action_cell,
            .alternative_finish = no_action_cell,
            .field_writer       = keyword_entry_cell,
        },
        .start              = {.parameter_entries = parameter_entries},
        .states             = states,
        .select_tokens      = select_tokens,
        .fresh_label        = fresh,
        .finishing_label    = 0,
        .closing_label      = closing,
        .bad_label_constant = 1960,
    },
    .fields       = &field_writer,
    .apply        = apply_cell,
    .entry_input  = entry_input_cell,
    .reset        = &reset_table,
    .apply_table  = &apply_table,
    .action_table = &action_table,
};
// clang-format on
static_assert(family::tables_hold(command.member, closures, reset_cell));

constexpr kit::MachineSpec machine = machine_spec(command);
constexpr kit::CommandShape shape{command_symbol, cell_count, closures, kit::machine_body<module, machine>,
                                  trevix3::op::run_command_engine};

}  // namespace

constinit const kit::CommandDefinition definition{kit::main_function<module, shape>, form_function, handlers};

}  // namespace trevix3::half_disc
