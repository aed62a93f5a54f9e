// single_action_command: its member of the command family, its two-label step
// machine, its five local functions and its main function.  The machine makes
// no request: a start runs the initial function, label 2 and the closing
// label in one call; the closing label runs the action (or the alternative
// finisher), and an action that gives action_done_result starts the command
// over at label 2.  A host that keeps refusing the operation would keep it
// starting over: the kit's repeat bound ends the call (the machine keeps its
// closing label and returns NIL).
#include "trevix3/commands/single_action.h"

namespace trevix3::single_action {
namespace {

using kit::equals;
using kit::Flow;
using kit::is_value;
using kit::Row;
using kit::StateEntry;
using namespace family;
using namespace family::act;

// What the worker runs: run_named_action (1177).
constexpr int named_action = 1177;

// single_action_action: the worker inside the operation bracket, which this
// command opens with begin_operation (NIL): it records no operation.
void action(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  if (!open_operation(c, f, [] { return NIL; })) return c.return_value(vv(mk::action_done_result));
  LAOBJ* done = c.funcall(worker_cell, {});
  c.tail_call(op::end_operation, {done});
}

// single_action_worker: the one host action.
void worker(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  c.tail_call(op::run_named_action, {vv(named_action)});
}

// ----------------------------------------------------------- step machine

enum Label : int { input_step = 2, closing_label = 3 };

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.  Label 2 signals nothing: a value passes the
// abort check, every input goes on to the closing label.
// clang-format off
constexpr Row input_rows[] = {
    {is_value, 0,                       nullptr, 0, Flow::complete, false, 0, closing_label},
};
constexpr Row closing_rows[] = {
    {equals,   mk::action_done_result,  restart, 0, Flow::go,       false, 0, input_step},
};

constexpr kit::State states[] = {
    // label        entry              parameter flag   preparation  rows          endings             fallback
    {input_step,    StateEntry::enter, 0,        false, run_initial, input_rows,   kit::Endings::none, Flow::go, closing_label},
    {closing_label, StateEntry::enter, 0,        false, close_run,   closing_rows, kit::Endings::none, Flow::stop},
};

// -------------------------------------------------------------- the member

extern const Member command;

// ORDER Cell: the closures of cells 6 to 10.
constexpr kit::ClosureCell closures[] = {
    {initial_cell,            body<returns_nil, command>},
    {action_cell,             body<action, command>},
    {alternative_finish_cell, body<returns_nil, command>},
    {idle_cell,               body<idle, command>},
    {worker_cell,             body<worker, command>},
};

constexpr int cleared_at_start[] = {cleared_value};

constexpr Member command{
    .cell_count     = cell_count,
    .command_symbol = command_symbol,
    .cells = {
        .current_value      = current_value,
        .step_result        = step_result,
        .bracket_flag       = bracket_flag,
        .action_flag        = action_flag,
        .initial            = initial_cell,
        .action             = action_cell,
        .alternative_finish = alternative_finish_cell,
    },
    .start              = {.cleared = cleared_at_start},
    .states             = states,
    .fresh_label        = input_step,
    .finishing_label    = 0,
    .closing_label      = closing_label,
    .bad_label_constant = 1176,
    .makes_requests     = false,
};
// clang-format on
static_assert(tables_hold(command, closures, initial_cell));

constexpr kit::MachineSpec machine = machine_spec(command);
constexpr kit::CommandShape shape{command_symbol, cell_count, closures, kit::machine_body<module, machine>,
                                  op::run_command_engine};

}  // namespace

constinit const kit::CommandDefinition definition{kit::main_function<module, shape>, nullptr, handlers};

}  // namespace trevix3::single_action
