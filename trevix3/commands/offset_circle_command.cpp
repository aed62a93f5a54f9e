// offset_circle_command: its member of the direct-entry family, its step
// machine, its closures and its main function.  Like rectangle_command it
// keeps a list selection in a host object, asked with
// request_input_with_default; it has two values where rectangle_command has
// three amounts, and every select token is compared with equal.
#include "trevix3/commands/direct_entry_steps.h"
#include "trevix3/commands/offset_circle.h"

namespace trevix3::offset_circle {
namespace {

using namespace direct_entry;
using namespace direct_entry::act;
using K = StepKind;

extern const Command command;

constexpr int window = window_param;
constexpr int target = target_object_param;
constexpr int position = position_param;
constexpr int list = list_param;
constexpr int first = first_value_param;
constexpr int second = second_value_param;

// Its labels; a request's store and an amount's conversion are two labels on.
enum Label : int {
  window_label = 13,
  target_label = 14,
  position_label = 15,
  list_request = 16,
  first_label = 19,
  second_label = 22,
  finishing = 25,
  closing = 26,
};

using namespace key;

// The steps, in parameter order: kind, parameter, select token, label, the
// key the dispatch signals on the token, and the keys of the step's rows
// (direct_entry_steps.h gives each kind's keys in order).
// clang-format off
constexpr Step step_list[] = {
    // kind        parameter token                label           dispatch rows
    {K::flag,      window,   window_token,        window_label,   step_4,  {step_5, step_6, step_7}},
    {K::answer,    target,   target_object_token, target_label,   step_8,  {step_9, step_10}},
    {K::typed,     position, position_token,      position_label, step_11, {step_12, step_13}},
    {K::item_list, list,     list_token,          list_request,   step_14, {list_made, step_15, step_16, list_retry}},
    {K::amount,    first,    first_value_token,   first_label,    step_17, {first_value_taken, step_19, first_value_retry, step_18}},
    {K::amount,    second,   second_value_token,  second_label,   step_20, {second_value_taken, step_22, second_value_retry, step_21}},
};
constexpr Steps steps{
    .steps = step_list, .fresh_key = step_1, .prompt_key = step_2, .prologue_key = step_3, .closing_key = step_23,
    .show_all_key = show_all, .finishing = finishing, .finish = finish_item_list,
    .closing = closing, .restart = restart_item_list,
};
using machine_table = StepMachine<steps>;

// ORDER: the parameter table, in parameter order.
constexpr int parameter_entries[] = {
    window, form_item::window, target, form_item::target_object, position, form_item::position,
    list, form_item::list, first, form_item::first_value, second, form_item::second_value,
    mk::closing_param, form_item::closing,
};

// ---------------------------------------------------------- local functions

constexpr kit::family::Parameter fields[] = {
    // key              token  variable         field                type
    {window,            0,     window_flag,     field::window},
    {target,            0,     target_object,   field::target_object},
    {position,          0,     picked_position, field::position,     mk::field_alt_type},
    {list,              0,     list_selection,  field::list},
    {first,             0,     first_value,     field::first_value,  mk::value_field_type},
    {second,            0,     second_value,    field::second_value, mk::value_field_type},
    {mk::closing_param, 0,     closing_value,   field::closing},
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
        .cells = {
            .current_value    = input_value,
            .step_result      = result_value,
            .raw_entries      = entry_table,
            .operation_begun  = operation_open,
            .record_operation = record_operation,
            .parameter_table  = parameter_table,
            .pending_pick     = list_step,
            .init_values      = reset_cell,
            .fill_fields      = set_field_cell,
            .action           = action_cell,
            .clear_selection  = cancel_cell,
        },
        .command_symbol = command_symbol,
        .start              = {.parameter_entries = parameter_entries},
        .pending            = pending_stores,
        .setters            = setters,
        .states             = machine_table::states,
        .select_tokens      = machine_table::select_tokens,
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
