// The single-action commands: single_action_command and
// single_action_direct_command.  They ask for nothing, have no form function
// and announce no step; a start runs the initial function, label 2 and the
// closing label in one call, and the closing label runs one named host action
// inside the operation bracket (or, without state_apply_on_finish, a finisher
// that returns NIL).  An action that gives action_done_result (done, or
// refused by begin_operation) starts the command over at label 2 within the
// same call; a host that keeps refusing the operation would keep it starting
// over, so the kit's repeat bound ends the call (end_parameter_step, the
// closing label kept, NIL).
//
// The two commands are one machine, one set of local functions and one
// handler table over a `Descriptor` each (single_action_command.cpp,
// single_action_direct_command.cpp); `SingleAction<D>` makes the command from
// it.  They differ in their constants, in whether the named action runs in a
// worker function of its own (a tail call from a fifth closure in cell 10) or
// in the action itself, and in whether the bad-label error names the label it
// found.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix3/commands/command_family.h"
#include "trevix3/commands/panel_roles.h"

namespace trevix3::single_action {

// The commands' cells, by number (cell 1 the oldest).  Cells 1 to 5 are their
// variables, 6 to 9 (10 with a worker) their local functions.
enum Cell : int {
  current_value = 1,
  step_result,
  operation_begun,       // the action flag: T when the action ran, NIL when begin_operation refused it
  record_operation,      // the bracket flag: T from every start
  cleared_value,         // set to NIL by every start; nothing reads it
  init_values_cell,      // the reset: NIL
  action_cell,           // the action
  clear_selection_cell,  // the alternative finisher, without state_apply_on_finish: NIL
  idle_cell,             // idle_local_result; nothing calls it
  worker_cell,           // the worker, where the command has one
};

// What tells one single-action command from the other.
struct Descriptor {
  int command_symbol;
  int close_key, open_key, show_all_key;
  // The named action: the host operation and its one operand.
  int action_operation;
  int action_name;
  // Whether a worker function of its own (cell 10) tail-calls the named
  // action for the action; otherwise the action calls it itself.
  bool has_worker;
  // The third operand of the bad-label Lerror, and whether its second is the
  // label found (else NIL).
  int bad_label_constant;
  bool error_passes_label;
};

inline constexpr int handler_count = 3;

// single_action_command's export to the top level's unit
// (single_action_command.cpp).
extern const kit::CommandDefinition definition;

// ------------------------------------------------------------ the command

using family::Member;

// The action: the named action inside the operation bracket, which these
// commands open with begin_operation (NIL): they record no operation.
template <const Descriptor& D>
void action(const Member& f, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(f, cells, 0);
  family::run_bracketed(
      c, f, [] { return family::NIL; },
      [&] {
        if constexpr (D.has_worker) return c.funcall(worker_cell, {});
        return c.call(D.action_operation, {family::vv(D.action_name)});
      });
}

// The worker: a tail call of the named action.
template <const Descriptor& D>
void worker(const Member& f, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(f, cells, 0);
  c.tail_call(D.action_operation, {family::vv(D.action_name)});
}

enum Label : int { input_step = 2, closing_label = 3 };

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.  Label 2 signals nothing: a value passes the
// abort check, every input goes on to the closing label.
// clang-format off
inline constexpr kit::Row input_rows[] = {
    {kit::is_value, 0,                      nullptr,              0, kit::Flow::complete, false, 0, closing_label},
};
inline constexpr kit::Row closing_rows[] = {
    {kit::equals,   mk::action_done_result, family::act::restart, 0, kit::Flow::go,       false, 0, input_step},
};

inline constexpr kit::State states[] = {
    // label        entry                   parameter flag   preparation               rows          endings             fallback
    {input_step,    kit::StateEntry::enter, 0,        false, family::act::run_initial, input_rows,   kit::Endings::none, kit::Flow::go, closing_label},
    {closing_label, kit::StateEntry::enter, 0,        false, family::act::close_run,   closing_rows, kit::Endings::none, kit::Flow::stop},
};
// clang-format on

inline constexpr int cleared_at_start[] = {cleared_value};

inline constexpr kit::PanelCall close_calls[] = {{kit::PanelOp::restore_state}, {kit::PanelOp::restore_message}};
inline constexpr kit::PanelCall open_calls[] = {{kit::PanelOp::end_layout}};

template <const Descriptor& D>
struct SingleAction {
  static constexpr int cell_count = D.has_worker ? worker_cell : idle_cell;

  // clang-format off
  static constexpr Member command{
      .cell_count     = cell_count,
      .cells          = kit::family::cells_by_role<Cell>(),
      .command_symbol = D.command_symbol,
      .departures         = {.bad_label_names_label = D.error_passes_label},
      .start              = {.cleared = cleared_at_start},
      .states             = states,
      .fresh_label        = input_step,
      .finishing_label    = 0,
      .closing_label      = closing_label,
      .bad_label_constant = D.bad_label_constant,
      .makes_requests     = false,
  };
  // clang-format on

  // ORDER Cell: the closures of cells 6 on.
  static constexpr kit::ClosureCell all_closures[] = {
      {init_values_cell, family::body<family::returns_nil, command>},
      {action_cell, family::body<action<D>, command>},
      {clear_selection_cell, family::body<family::returns_nil, command>},
      {idle_cell, family::body<family::shared::idle, command>},
      {worker_cell, family::body<worker<D>, command>},
  };
  static constexpr std::span<const kit::ClosureCell> closures{all_closures, cell_count - init_values_cell + 1};

  static constexpr kit::PanelCommand panel_command{
      .roles = &panel_roles, .command = D.command_symbol, .form_function = 0, .form_tag = 0, .panel_tag = 0};
  // clang-format off
  static constexpr kit::Handler handler_table[] = {
      // key           calls          kind
      {D.close_key,    close_calls,   kit::HandlerKind::close_handler},     // on_close
      {D.open_key,     open_calls,    kit::HandlerKind::open_handler},      // on_open
      {D.show_all_key, kit::no_calls, kit::HandlerKind::show_all_handler},  // on_show_all
  };
  // clang-format on
  static constexpr std::array<kit::HandlerRegistration, handler_count> handlers =
      kit::registrations<panel_command, handler_table>();
  static constexpr kit::CommandDefinition definition = family::definition<command, closures>(nullptr, handlers);
};

}  // namespace trevix3::single_action
