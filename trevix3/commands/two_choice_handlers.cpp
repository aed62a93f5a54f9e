// two_choice_command's eleven handlers, one call list each, in registration
// order.  Step 1 shows the flag of the first value before that of the
// second; steps 5 and 6 show them the other way round.
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/two_choice.h"

namespace trevix3::two_choice {
namespace {

using kit::HandlerKind;
using kit::PanelCall;
using enum kit::PanelOp;

constexpr kit::PanelCommand panel_command{.roles = &panel_roles,
                                          .command = command_symbol,
                                          .form_function = form_symbol,
                                          .form_tag = 1221,
                                          .panel_tag = 1229};

// The object's entry and the two flag entries, each with its field.
constexpr PanelCall object_item(int text) { return {entry, text, object.form_entry, object.field}; }
constexpr PanelCall first_flag(int text) { return {flag_entry, text, first_shown.form_entry, first_shown.field}; }
constexpr PanelCall second_flag(int text) { return {flag_entry, text, second_shown.form_entry, second_shown.field}; }

// clang-format off
constexpr PanelCall close_calls[] = {{restore_state}, {restore_message}, {detach}};
constexpr PanelCall open_calls[] = {{attach}, {row, 1223}, {label, 1223}, {label, 1224}, {separator}, {end_layout}};
constexpr PanelCall show_all_calls[] = {{row, 1225}, object_item(1226), object_item(1227), {separator}};
constexpr PanelCall tag_first_calls[] = {{tag_first}};
constexpr PanelCall tag_second_calls[] = {{tag_second}};
constexpr PanelCall step_1_calls[] = {object_item(1231), first_flag(1232), second_flag(1233)};
constexpr PanelCall step_4_calls[] = {{message, 1234}};
constexpr PanelCall step_5_calls[] = {{row, 1235}, object_item(1236), second_flag(1237), first_flag(1238), {separator}};
constexpr PanelCall step_6_calls[] = {{row, 1239}, object_item(1240), second_flag(1241), first_flag(1242), {separator}};

constexpr kit::Handler handler_table[] = {
    // key              calls             kind
    {key::close,        close_calls,      HandlerKind::close_handler},       //  1 two_choice_on_close
    {key::open,         open_calls,       HandlerKind::open_handler},        //  2 two_choice_on_open
    {key::show_all,     show_all_calls,   HandlerKind::show_all_handler},    //  3 two_choice_on_show_all
    {key::tag_first,    tag_first_calls,  HandlerKind::tag_first_handler},   //  4 two_choice_on_tag_first
    {key::tag_second,   tag_second_calls, HandlerKind::tag_second_handler},  //  5 two_choice_on_tag_second
    {key::step_1,       step_1_calls,     HandlerKind::rows_handler},        //  6 two_choice_on_step_1
    {key::step_2,       kit::no_calls,    HandlerKind::noop_handler},        //  7 two_choice_on_step_2
    {key::step_3,       kit::no_calls,    HandlerKind::noop_handler},        //  8 two_choice_on_step_3
    {key::step_4,       step_4_calls,     HandlerKind::message_handler},     //  9 two_choice_on_step_4
    {key::step_5,       step_5_calls,     HandlerKind::rows_handler},        // 10 two_choice_on_step_5
    {key::step_6,       step_6_calls,     HandlerKind::rows_handler},        // 11 two_choice_on_step_6
};
// clang-format on

}  // namespace

constinit const std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix3::two_choice
