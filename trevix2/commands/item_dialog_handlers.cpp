// The 41 step handlers of item_dialog_command, registered from the handler
// table of item_dialog_handlers.h with the command's fixed operands: its form
// function, builder and panel tags, and its mode item, which shows the value
// of the mode global it shares with slot_item_dialog_command.
#include "trevix2/commands/item_dialog_handlers.h"

namespace trevix2::reference_item_dialog {
namespace {

// clang-format off
constexpr kit::PanelCommand panel_command{
    .roles         = &panel_roles,
    .command       = command_symbol,
    .form_function = form_symbol,
    .form_tag      = 4018,
    .panel_tag     = 4114,
    .mode_helper   = mode_symbol,
    .mode_global   = item_dialog::mode_action,
};
// clang-format on

}  // namespace

constexpr std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_tables::handler_table>();

}  // namespace trevix2::reference_item_dialog
