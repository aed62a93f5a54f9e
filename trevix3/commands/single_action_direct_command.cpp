// single_action_direct_command: its constants over the single-action
// commands' shared tables (single_action.h).  Its action calls
// perform_named_action with its action name (5922) inside the bracket and
// hands the first value to end_operation; it has no worker function, so nine
// cells.  Its bad-label error passes the label it found, then its error
// context (5923).
#include "trevix3/commands/single_action.h"
#include "trevix3/commands/single_action_direct.h"

namespace trevix3::single_action_direct {
namespace {

using single_action::Descriptor;

constexpr int perform_named_action = 6184;  // host operation

constexpr Descriptor descriptor{
    .command_symbol = 5920,
    .close_key = 5924,
    .open_key = 5925,
    .show_all_key = 5926,
    .action_operation = perform_named_action,
    .action_name = 5922,
    .has_worker = false,
    .bad_label_constant = 5923,
    .error_passes_label = true,
};

}  // namespace

constinit const kit::CommandDefinition definition = single_action::SingleAction<descriptor>::definition;

}  // namespace trevix3::single_action_direct
