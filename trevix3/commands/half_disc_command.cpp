// half_disc_command: its member of the direct-entry family, its step machine,
// its closures and its main function.  It has no window switch and no
// selection, no finishing label (step_finish_signal returns NIL at once) and
// an alternative finisher that returns NIL; a completed build marks nothing.
#include "trevix3/commands/direct_entry_steps.h"
#include "trevix3/commands/half_disc.h"

namespace trevix3::half_disc {
namespace {

using namespace direct_entry;
using namespace direct_entry::act;
using K = StepKind;

extern const Command command;

// Its labels; the size's conversion is two labels on.
enum Label : int { target_label = 10, position_label = 11, size_label = 12, closing_label = 15 };

using namespace key;

// The steps, in parameter order: kind, parameter, select token, label, the
// key the dispatch signals on the token, and the keys of the step's rows
// (direct_entry_steps.h gives each kind's keys in order).  It has no
// finishing label.
// clang-format off
constexpr Step step_list[] = {
    // kind     parameter     token           label           dispatch rows
    {K::answer, target.key,   target.token,   target_label,   step_4,  {step_5, step_6}},
    {K::typed,  position.key, position.token, position_label, step_7,  {step_8, step_9}},
    {K::amount, size.key,     size.token,     size_label,     step_10, {size_taken, step_12, size_retry, step_11}},
};
constexpr Steps steps{
    .steps = step_list, .fresh_key = step_1, .prompt_key = step_2, .prologue_key = step_3, .closing_key = step_13,
    .show_all_key = show_all, .finishing = 0, .finish = nullptr, .closing = closing_label, .restart = family::act::restart,
};
using machine_table = StepMachine<steps>;

// ---------------------------------------------------------- local functions

constexpr kit::FieldWriter field_writer{.roles = &family::field_roles, .rows = parameters};

constexpr int cleared_at_reset[] = {picked_position, size_value, closing_value};
constexpr Reset reset_table{.target = target_object, .lookup = {1961, 1962, 1963}, .cleared = cleared_at_reset};

// half_disc_build (diameter, position, target); the diameter is halved.
constexpr int build_arguments[] = {size_value, picked_position, target_object};
constexpr NumberCheck computed[] = {{size_value, size.key}};
constexpr Apply apply_table{
    .build_script = 5944, .arguments = build_arguments, .lookup = {1968, 1969, 1970}, .numbers = computed,
};

constexpr int recorded[] = {target_object, picked_position, size_value};
constexpr Action action_table{.record = 1971, .record_cells = recorded};

// ORDER Cell: the closures of cells 11 to 17.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell,     body<reset, command>},
    {fill_fields_cell,     body<keyword_entry, command>},
    {apply_cell,           body<apply, command>},
    {entry_property_cell,     body<entry_input, command>},
    {action_cell,          body<action, command>},
    {clear_selection_cell, body<no_action, command>},
    {idle_cell,            body<idle, command>},
};

constexpr Command command{
    .member = kit::family::make_member<Cell>({
        .command_symbol     = command_symbol,
        .parameters         = parameters,
        .states             = machine_table::states,
        .fresh_label        = fresh,
        .finishing_label    = 0,
        .closing_label      = closing_label,
        .bad_label_constant = 1960,
    }),
    .fields       = &field_writer,
    .apply        = apply_cell,
    .entry_input  = entry_property_cell,
    .reset        = &reset_table,
    .apply_table  = &apply_table,
    .action_table = &action_table,
};
// clang-format on

}  // namespace

constinit const kit::CommandDefinition definition =
    family::definition<command.member, closures>(form_function, handlers);

}  // namespace trevix3::half_disc
