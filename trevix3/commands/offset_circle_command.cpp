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

// Its labels; a request's store and an amount's conversion are two labels on.
enum Label : int {
  window_label = 13,
  target_label = 14,
  position_label = 15,
  list_request = 16,
  first_label = 19,
  second_label = 22,
  finishing = 25,
  closing_label = 26,
};

using namespace key;

// The steps, in parameter order: kind, parameter, select token, label, the
// key the dispatch signals on the token, and the keys of the step's rows
// (direct_entry_steps.h gives each kind's keys in order).
// clang-format off
constexpr Step step_list[] = {
    // kind        parameter     token           label           dispatch rows
    {K::flag,      window.key,   window.token,   window_label,   step_4,  {step_5, step_6, step_7}},
    {K::answer,    target.key,   target.token,   target_label,   step_8,  {step_9, step_10}},
    {K::typed,     position.key, position.token, position_label, step_11, {step_12, step_13}},
    {K::item_list, list.key,     list.token,     list_request,   step_14, {list_made, step_15, step_16, list_retry}},
    {K::amount,    first.key,    first.token,    first_label,    step_17, {first_value_taken, step_19, first_value_retry, step_18}},
    {K::amount,    second.key,   second.token,   second_label,   step_20, {second_value_taken, step_22, second_value_retry, step_21}},
};
constexpr Steps steps{
    .steps = step_list, .fresh_key = step_1, .prompt_key = step_2, .prologue_key = step_3, .closing_key = step_23,
    .show_all_key = show_all, .finishing = finishing, .finish = finish_item_list,
    .closing = closing_label, .restart = restart_item_list,
};
using machine_table = StepMachine<steps>;

// ---------------------------------------------------------- local functions

constexpr kit::FieldWriter field_writer{.roles = &family::field_roles, .rows = parameters};

constexpr int cleared_at_reset[] = {picked_position, list_selection, first_value, second_value, closing_value};
constexpr Reset reset_table{
    .window_flag = window_flag, .window_global = window_global, .target = target_object,
    .lookup = {2309, 2310, 2311}, .cleared = cleared_at_reset,
};

// offset_circle_build (target, position, list, first, second); the values
// are halved.
constexpr int build_arguments[] = {target_object, picked_position, list_selection, first_value, second_value};
constexpr NumberCheck computed[] = {{first_value, first.key}, {second_value, second.key}};
constexpr Apply apply_table{
    .build_script = 5948, .arguments = build_arguments, .lookup = {2321, 2322, 2323}, .numbers = computed,
};

constexpr Action action_table{.record = 2329, .record_cells = build_arguments, .before = BeforeBuild::release_item_list};

// ORDER Cell: the closures of cells 16 to 26.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell,     body<reset, command>},
    {fill_fields_cell,     body<keyword_entry, command>},
    {store_selection_cell, body<store_item_list, command>},
    {remember_flag_cell,   body<set_window_flag, command>},
    {update_object_cell,   body<use_item_list, command>},
    {apply_cell,           body<apply, command>},
    {aux_window_cell,      body<show_window, command>},
    {stored_input_cell,    body<entry_input, command>},
    {action_cell,          body<action, command>},
    {clear_selection_cell, body<release_item_list, command>},
    {idle_cell,            body<idle, command>},
};

constexpr family::PendingStore pending_stores[] = {{list.key, store_selection_cell}};

constexpr Command command{
    .member = kit::family::make_member<Cell>({
        .command_symbol     = command_symbol,
        .parameters         = parameters,
        .pending            = pending_stores,
        .states             = machine_table::states,
        .fresh_label        = fresh,
        .finishing_label    = finishing,
        .closing_label      = closing_label,
        .bad_label_constant = 2308,
    }),
    .fields        = &field_writer,
    .apply         = apply_cell,
    .entry_input   = stored_input_cell,
    .show_window   = aux_window_cell,
    .window_flag   = window_flag,
    .window_global = window_global,
    .item_list     = {list.key, list_selection, object_list, 2291, update_object_cell, true},
    .window        = {2324, 2325, 2326, 2327, 2328},
    .reset         = &reset_table,
    .apply_table   = &apply_table,
    .action_table  = &action_table,
};
// clang-format on

}  // namespace

constinit const kit::CommandDefinition definition =
    family::definition<command.member, closures>(form_function, handlers);

}  // namespace trevix3::offset_circle
