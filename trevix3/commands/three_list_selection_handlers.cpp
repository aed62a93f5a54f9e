// three_list_selection_command's 21 handlers, one call list each, in
// registration order.  A refresh updates the command's values and shows the
// main, second and third choice items, each read from its field just before.
// Every handler's texts are constants of its own, numbered from its first.
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/three_list_selection.h"

namespace trevix3::three_list_selection {
namespace {

using kit::HandlerKind;
using kit::PanelCall;
using enum kit::PanelOp;

constexpr kit::PanelCommand panel_command{
    .roles = &panel_roles,
    .command = command_symbol,
    .form_function = form_symbol,
    .form_tag = 4955,   // three_list_selection_builder_tag
    .panel_tag = 4956,  // three_list_selection_panel_tag
    .refresh = {{main_choice_param.form_entry, main_choice_param.field},
                {second_choice_param.form_entry, second_choice_param.field},
                {third_choice_param.form_entry, third_choice_param.field}},
};

// The items: a choice item takes two consecutive texts, the refresh head six
// (two per choice item).
constexpr PanelCall choice_item(const kit::family::Parameter& p, int text) {
  return {choice, text, p.form_entry, text + 1, p.field};
}
constexpr PanelCall main_item(int text) { return choice_item(main_choice_param, text); }
constexpr PanelCall second_item(int text) { return choice_item(second_choice_param, text); }
constexpr PanelCall third_item(int text) { return choice_item(third_choice_param, text); }
constexpr PanelCall amount_item(int text) { return {entry, text, amount_param.form_entry, amount_param.field}; }
constexpr PanelCall ratio_item(int text) { return {flag_entry, text, ratio_param.form_entry, ratio_param.field}; }
constexpr PanelCall refresh_head(int text) { return {refresh, text}; }

// clang-format off
constexpr PanelCall close_calls[] = {{restore_state}, {restore_message}, {detach}};
// Five layout rows: each begins with its own text, then its labels.
constexpr PanelCall open_calls[] = {
    {attach},
    {row, 4989}, {label, 4991}, {label, 4989},
    {row, 4992}, {label, 4992}, {label, 4993},
    {row, 4994}, {label, 4995}, {label, 4994},
    {row, 4996}, {label, 4997}, {label, 4996},
    {row, 4998}, {label, 4998},
    {end_layout},
};
constexpr PanelCall show_all_calls[] = {
    {row, 4999}, main_item(5000), {row, 5002}, main_item(5003), {row, 5005},
    {row, 5006}, amount_item(5007), amount_item(5008),
    {row, 5009}, second_item(5010), {row, 5012}, second_item(5013), {row, 5015},
    {row, 5016}, third_item(5017), {row, 5019}, third_item(5020), {row, 5022}, {row, 5023},
};
constexpr PanelCall tag_first_calls[] = {{tag_first}};
constexpr PanelCall tag_second_calls[] = {{tag_second}};
constexpr PanelCall step_1_calls[] = {
    refresh_head(5028), main_item(5034), {row, 5036}, amount_item(5037), second_item(5038), {row, 5040},
    ratio_item(5041), third_item(5042), {row, 5044},
};
constexpr PanelCall step_4_calls[] = {{message, 5026}};
// The main choice's step: the rows in the order main, third, second.
constexpr std::array<PanelCall, 8> main_step_calls(int t) {
  return {{refresh_head(t), {row, t + 6}, main_item(t + 7), {row, t + 9}, third_item(t + 10), {row, t + 12},
           second_item(t + 13), {row, t + 15}}};
}
constexpr auto step_5_calls = main_step_calls(5045);
constexpr auto step_6_calls = main_step_calls(5061);
constexpr PanelCall step_7_calls[] = {{message, 5077}};
constexpr std::array<PanelCall, 3> amount_step_calls(int t) { return {{refresh_head(t), {row, t + 6}, amount_item(t + 7)}}; }
constexpr auto step_8_calls = amount_step_calls(5078);
constexpr auto step_9_calls = amount_step_calls(5086);
constexpr PanelCall step_10_calls[] = {{message, 5094}};
constexpr std::array<PanelCall, 4> second_step_calls(int t) {
  return {{refresh_head(t), {row, t + 6}, second_item(t + 7), {row, t + 9}}};
}
constexpr auto step_11_calls = second_step_calls(5095);
constexpr auto step_12_calls = second_step_calls(5105);
constexpr PanelCall step_13_calls[] = {{message, 5115}};
constexpr std::array<PanelCall, 4> third_step_calls(int t) {
  return {{refresh_head(t), {row, t + 6}, third_item(t + 7), {row, t + 9}}};
}
constexpr auto step_14_calls = third_step_calls(5116);
constexpr auto step_15_calls = third_step_calls(5126);
// The ratio token: its row and item come before the refresh.
constexpr PanelCall step_16_calls[] = {{row, 5136}, ratio_item(5137), refresh_head(5138)};

constexpr kit::Handler handler_table[] = {
    // key          calls             kind
    {key::close,      close_calls,      HandlerKind::close_handler},       //  1 three_list_selection_on_close
    {key::open,       open_calls,       HandlerKind::open_handler},        //  2 three_list_selection_on_open
    {key::show_all,   show_all_calls,   HandlerKind::show_all_handler},    //  3 three_list_selection_on_show_all
    {key::tag_first,  tag_first_calls,  HandlerKind::tag_first_handler},   //  4 three_list_selection_on_tag_first
    {key::tag_second, tag_second_calls, HandlerKind::tag_second_handler},  //  5 three_list_selection_on_tag_second
    {key::step_1,     step_1_calls,     HandlerKind::refresh_handler},     //  6 three_list_selection_on_step_1
    {key::step_2,     kit::no_calls,    HandlerKind::noop_handler},        //  7 three_list_selection_on_step_2
    {key::step_3,     kit::no_calls,    HandlerKind::noop_handler},        //  8 three_list_selection_on_step_3
    {key::step_4,     step_4_calls,     HandlerKind::message_handler},     //  9 three_list_selection_on_step_4
    {key::step_5,     step_5_calls,     HandlerKind::refresh_handler},     // 10 three_list_selection_on_step_5
    {key::step_6,     step_6_calls,     HandlerKind::refresh_handler},     // 11 three_list_selection_on_step_6
    {key::step_7,     step_7_calls,     HandlerKind::message_handler},     // 12 three_list_selection_on_step_7
    {key::step_8,     step_8_calls,     HandlerKind::refresh_handler},     // 13 three_list_selection_on_step_8
    {key::step_9,     step_9_calls,     HandlerKind::refresh_handler},     // 14 three_list_selection_on_step_9
    {key::step_10,    step_10_calls,    HandlerKind::message_handler},     // 15 three_list_selection_on_step_10
    {key::step_11,    step_11_calls,    HandlerKind::refresh_handler},     // 16 three_list_selection_on_step_11
    {key::step_12,    step_12_calls,    HandlerKind::refresh_handler},     // 17 three_list_selection_on_step_12
    {key::step_13,    step_13_calls,    HandlerKind::message_handler},     // 18 three_list_selection_on_step_13
    {key::step_14,    step_14_calls,    HandlerKind::refresh_handler},     // 19 three_list_selection_on_step_14
    {key::step_15,    step_15_calls,    HandlerKind::refresh_handler},     // 20 three_list_selection_on_step_15
    {key::step_16,    step_16_calls,    HandlerKind::refresh_handler},     // 21 three_list_selection_on_step_16
};
// clang-format on

}  // namespace

constinit const std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix3::three_list_selection
