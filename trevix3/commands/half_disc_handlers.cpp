// half_disc_command's 18 handlers, one call list each, in registration order.
// Its open handler has no row-group separator.
#include "trevix3/commands/half_disc.h"
#include "trevix3/commands/panel_roles.h"

namespace trevix3::half_disc {
namespace {

using kit::HandlerKind;
using kit::PanelCall;
using enum kit::PanelOp;

// Binds this command to the shared panel roles, its command and form symbols and its form and
// panel tags; registrations at the end of the file receive it as a template argument together with
// handler_table.
constexpr kit::PanelCommand panel_command{.roles = &panel_roles,
                                          .command = command_symbol,
                                          .form_function = form_symbol,
                                          .form_tag = 1992,
                                          .panel_tag = 2012};

// Each helper builds an entry call for one field, so a call list always pairs a field's form entry
// with that same field's field value and only the text varies.
constexpr PanelCall target_item(int text) { return {entry, text, target.form_entry, target.field}; }
constexpr PanelCall position_item(int text) { return {entry, text, position.form_entry, position.field}; }
constexpr PanelCall size_item(int text) { return {entry, text, size.form_entry, size.field}; }

// clang-format off
constexpr PanelCall close_calls[] = {{restore_state}, {restore_message}, {detach}};
// Attaches before any row is laid out and ends with end_layout; each of the first three rows
// repeats its row text as its first label and adds a second label, while the fourth has only one
// label.
constexpr PanelCall open_calls[] = {
    {attach},
    {row, 1994}, {label, 1994}, {label, 1995},
    {row, 1996}, {label, 1996}, {label, 1997},
    {row, 1998}, {label, 1998}, {label, 1999},
    {row, 2000}, {label, 2000},
    {end_layout},
};
// Three rows each hold two items of one field (target, position, size), followed by a closing row
// 2010 with no items; unlike open_calls there is no attach or end_layout here.
constexpr PanelCall show_all_calls[] = {
    {row, 2001}, target_item(2002), target_item(2003),
    {row, 2004}, position_item(2005), position_item(2006),
    {row, 2007}, size_item(2008), size_item(2009),
    {row, 2010},
};
constexpr PanelCall tag_first_calls[] = {{tag_first}};
constexpr PanelCall tag_second_calls[] = {{tag_second}};
// Three items, one for each field, with no row call before them.
constexpr PanelCall step_1_calls[] = {target_item(2014), position_item(2015), size_item(2016)};
// Steps 4, 7 and 10 each show a single message; their rows use message_handler.
constexpr PanelCall step_4_calls[] = {{message, 2017}};
// Steps 5, 6 and 13 add a row plus a target item, steps 8 and 9 do the same for position, and
// steps 11 and 12 for size; all of them use rows_handler.
constexpr PanelCall step_5_calls[] = {{row, 2018}, target_item(2019)};
constexpr PanelCall step_6_calls[] = {{row, 2020}, target_item(2021)};
constexpr PanelCall step_7_calls[] = {{message, 2022}};
constexpr PanelCall step_8_calls[] = {{row, 2023}, position_item(2024)};
constexpr PanelCall step_9_calls[] = {{row, 2025}, position_item(2026)};
constexpr PanelCall step_10_calls[] = {{message, 2027}};
constexpr PanelCall step_11_calls[] = {{row, 2028}, size_item(2029)};
constexpr PanelCall step_12_calls[] = {{row, 2030}, size_item(2031)};
constexpr PanelCall step_13_calls[] = {{row, 2032}, target_item(2033)};

// Each row pairs a key with its call list and a kind that matches the list's shape; steps 2 and 3
// have no calls and use kit::no_calls with noop_handler.
constexpr kit::Handler handler_table[] = {
    // key             calls             kind
    {key::close,       close_calls,      HandlerKind::close_handler},       //  1 half_disc_on_close
    {key::open,        open_calls,       HandlerKind::open_handler},        //  2 half_disc_on_open
    {key::show_all,    show_all_calls,   HandlerKind::show_all_handler},    //  3 half_disc_on_show_all
    {key::tag_first,   tag_first_calls,  HandlerKind::tag_first_handler},   //  4 half_disc_on_tag_first
    {key::tag_second,  tag_second_calls, HandlerKind::tag_second_handler},  //  5 half_disc_on_tag_second
    {key::step_1,      step_1_calls,     HandlerKind::rows_handler},        //  6 half_disc_on_step_1
    {key::step_2,      kit::no_calls,    HandlerKind::noop_handler},        //  7 half_disc_on_step_2
    {key::step_3,      kit::no_calls,    HandlerKind::noop_handler},        //  8 half_disc_on_step_3
    {key::step_4,      step_4_calls,     HandlerKind::message_handler},     //  9 half_disc_on_step_4
    {key::step_5,      step_5_calls,     HandlerKind::rows_handler},        // 10 half_disc_on_step_5
    {key::step_6,      step_6_calls,     HandlerKind::rows_handler},        // 11 half_disc_on_step_6
    {key::step_7,      step_7_calls,     HandlerKind::message_handler},     // 12 half_disc_on_step_7
    {key::step_8,      step_8_calls,     HandlerKind::rows_handler},        // 13 half_disc_on_step_8
    {key::step_9,      step_9_calls,     HandlerKind::rows_handler},        // 14 half_disc_on_step_9
    {key::step_10,     step_10_calls,    HandlerKind::message_handler},     // 15 half_disc_on_step_10
    {key::step_11,     step_11_calls,    HandlerKind::rows_handler},        // 16 half_disc_on_step_11
    {key::step_12,     step_12_calls,    HandlerKind::rows_handler},        // 17 half_disc_on_step_12
    {key::step_13,     step_13_calls,    HandlerKind::rows_handler},        // 18 half_disc_on_step_13
};
// clang-format on

}  // namespace

// constinit requires registrations to be computed as a constant expression, so panel_command,
// handler_table and every call list must stay constexpr.
constinit const std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix3::half_disc
