// basic_build_command: its member of the direct-entry family, its step
// machine, its closures and its main function.  Every local function is one
// of the family's bodies over this command's tables.
#include "trevix3/commands/basic_build.h"
#include "trevix3/commands/direct_entry_steps.h"

namespace trevix3::basic_build {
namespace {

using namespace direct_entry;
using namespace direct_entry::act;
using K = StepKind;

extern const Command command;

// Its labels; a request's store and an amount's conversion are two labels on.
enum Label : int {
  window_label = 13,
  target_label = 14,
  typed_label = 15,
  selection_request = 16,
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
    // kind        parameter       token             label              dispatch rows
    {K::flag,      window.key,     window.token,     window_label,      step_4,  {step_5, step_6, step_7}},
    {K::answer,    target.key,     target.token,     target_label,      step_8,  {step_9, step_10}},
    {K::typed,     typed_pick.key, typed_pick.token, typed_label,       step_11, {step_12, step_13}},
    {K::selection, selection.key,  selection.token,  selection_request, step_14, {selection_made, step_15, step_16}},
    {K::amount,    first.key,      first.token,      first_label,       step_17, {first_amount_taken, step_19, first_amount_retry, step_18}},
    {K::amount,    second.key,     second.token,     second_label,      step_20, {second_amount_taken, step_22, second_amount_retry, step_21}},
};
constexpr Steps steps{
    .steps = step_list, .fresh_key = step_1, .prompt_key = step_2, .prologue_key = step_3, .closing_key = step_23,
    .show_all_key = show_all, .finishing = finishing, .finish = family::act::refresh_run,
    .closing = closing_label, .restart = restart_marked,
};
using machine_table = StepMachine<steps>;

// ---------------------------------------------------------- local functions

constexpr kit::FieldWriter field_writer{.roles = &family::field_roles, .rows = parameters};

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
    {init_values_cell,     body<reset, command>},
    {fill_fields_cell,     body<keyword_entry, command>},
    {store_selection_cell, body<store_marked_selection, command>},
    {set_window_flag_cell, body<set_window_flag, command>},
    {apply_cell,           body<apply, command>},
    {show_window_cell,     body<show_window, command>},
    {entry_property_cell,     body<entry_input, command>},
    {action_cell,          body<action, command>},
    {clear_selection_cell, body<refresh, command>},
    {idle_cell,            body<idle, command>},
};

constexpr family::PendingStore pending_stores[] = {{selection.key, store_selection_cell}};

constexpr Command command{
    .member = kit::family::make_member<Cell>({
        .command_symbol     = command_symbol,
        .parameters         = parameters,
        .pending            = pending_stores,
        .states             = machine_table::states,
        .fresh_label        = fresh,
        .finishing_label    = finishing,
        .closing_label      = closing_label,
        .bad_label_constant = 1306,
    }),
    .fields          = &field_writer,
    .apply           = apply_cell,
    .entry_input     = entry_property_cell,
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

}  // namespace

constinit const kit::CommandDefinition definition =
    family::definition<command.member, closures>(form_function, handlers);

}  // namespace trevix3::basic_build
