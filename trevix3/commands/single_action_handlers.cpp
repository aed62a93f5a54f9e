// single_action_command's three handlers: close, open and show-all.  It has
// no form function to attach or detach.
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/single_action.h"

namespace trevix3::single_action {
namespace {

using kit::HandlerKind;
using kit::PanelCall;
using enum kit::PanelOp;

constexpr kit::PanelCommand panel_command{
    .roles = &panel_roles, .command = command_symbol, .form_function = 0, .form_tag = 0, .panel_tag = 0};

constexpr PanelCall close_calls[] = {{restore_state}, {restore_message}};
constexpr PanelCall open_calls[] = {{end_layout}};

// clang-format off
constexpr kit::Handler handler_table[] = {
    // key          calls          kind
    {key::close,    close_calls,   HandlerKind::close_handler},     // single_action_on_close
    {key::open,     open_calls,    HandlerKind::open_handler},      // single_action_on_open
    {key::show_all, kit::no_calls, HandlerKind::show_all_handler},  // single_action_on_show_all
};
// clang-format on

}  // namespace

constinit const std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix3::single_action
