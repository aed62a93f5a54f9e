// single_action_command: its constants over the single-action commands'
// shared tables (single_action.h).  Its action runs the named action in a
// worker function of its own, run_named_action (1177); its bad-label error
// passes NIL where the label would go.
#include "trevix3/commands/single_action.h"

namespace trevix3::single_action {
namespace {

constexpr Descriptor descriptor{
    .command_symbol = 1174,
    .close_key = 1178,
    .open_key = 1179,
    .show_all_key = 1180,
    .action_operation = op::run_named_action,
    .action_name = 1177,
    .has_worker = true,
    .bad_label_constant = 1176,
    .error_passes_label = false,
};

}  // namespace

constinit const kit::CommandDefinition definition = SingleAction<descriptor>::definition;

}  // namespace trevix3::single_action
