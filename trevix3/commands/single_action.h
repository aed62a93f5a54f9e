// single_action_command: what its files share and what it exports.  The
// smallest command of trevix3: it asks for nothing, has no form function and
// announces no step; when the engine lets it finish it runs one host action
// inside the operation bracket.  Its member and closures are in
// single_action_command.cpp, its three handlers in single_action_handlers.cpp.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix3/commands/command_family.h"

namespace trevix3::single_action {

// The command's cells, by number (cell 1 the oldest).  Cells 1 to 5 are its
// variables, 6 to 10 its closures.
enum Cell : int {
  current_value = 1,
  step_result,
  action_flag,
  bracket_flag,
  cleared_value,            // set to NIL by every start; nothing reads it
  initial_cell,             // single_action_initial
  action_cell,              // single_action_action
  alternative_finish_cell,  // single_action_alternative_finish
  idle_cell,                // single_action_idle
  worker_cell,              // single_action_worker
  cell_count = worker_cell,
};

inline constexpr int command_symbol = 1174;

namespace key {
enum : int {
  close = 1178,
  open = 1179,
  show_all = 1180,
};
}  // namespace key

// The pieces its files make, and what it exports to the top level's unit.
inline constexpr int handler_count = 3;
extern const std::array<kit::HandlerRegistration, handler_count> handlers;  // single_action_handlers.cpp
extern const kit::CommandDefinition definition;                             // single_action_command.cpp

}  // namespace trevix3::single_action
