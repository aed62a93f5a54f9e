// option_table_command's 34 handlers, one call list each, in registration
// order.  A refresh brings the command's values up to date and shows both
// options' choice items; the four flag states follow one pattern.
#include "trevix3/commands/option_table.h"
#include "trevix3/commands/panel_roles.h"

namespace trevix3::option_table {
namespace {

using kit::HandlerKind;
using kit::PanelCall;
using enum kit::PanelOp;

// The refresh list names the form entry and field of both options, the same pairs that choice1 and
// choice2 put into each refreshing handler's calls. registrations uses this value together with
// handler_table.
constexpr kit::PanelCommand panel_command{
    .roles = &panel_roles,
    .command = command_symbol,
    .form_function = form_symbol,
    .form_tag = 978,
    .panel_tag = 1022,
    .refresh = {{first_option.form_entry, first_option.field}, {second_option.form_entry, second_option.field}},
};

// The items of the target, of each option's choice and of a flag.
constexpr PanelCall target_item(int text) { return {entry, text, target.form_entry, target.field}; }
// The call for a first-option choice item carries the item text, the option's form entry, a second
// constant and then the option's field.
constexpr PanelCall choice1(int text, int second) {
  return {choice, text, first_option.form_entry, second, first_option.field};
}
// This is the same as choice1, but for the second option's form entry and field.
constexpr PanelCall choice2(int text, int second) {
  return {choice, text, second_option.form_entry, second, second_option.field};
}
// A flag item carries only the text and the flag's field, with no form entry, unlike the target
// and choice items.
constexpr PanelCall flag(int text, int flag_field) { return {field, text, flag_field}; }

// clang-format off
constexpr PanelCall close_calls[] = {{restore_state}, {restore_message}, {detach}};
// Opening attaches before any layout call and ends with end_layout. The first three rows carry two
// labels each and the next five carry one. close_calls undoes this in reverse and detaches last.
constexpr PanelCall open_calls[] = {
    {attach},
    {row, 980}, {label, 980}, {label, 981}, {separator},
    {row, 982}, {label, 983}, {label, 982},
    {row, 984}, {label, 985}, {label, 984},
    {row, 986}, {label, 986},
    {row, 987}, {label, 987},
    {row, 988}, {label, 988},
    {row, 989}, {label, 989},
    {row, 990}, {label, 990},
    {end_layout},
};
// This runs under key show_all, which is the key of the closing state's row on action_done_result.
// The list gives the target two items, each option two rows of one choice item plus a trailing
// row, and each flag one row of two items.
constexpr PanelCall show_all_calls[] = {
    {row, 991}, target_item(992), target_item(993), {separator},
    {row, 994}, choice1(995, 996),
    {row, 997}, choice1(998, 999),
    {row, 1000},
    {row, 1001}, choice2(1002, 1003),
    {row, 1004}, choice2(1005, 1006),
    {row, 1007},
    {row, 1008}, flag(1009, first_flag.field), flag(1010, first_flag.field),
    {row, 1011}, flag(1012, second_flag.field), flag(1013, second_flag.field),
    {row, 1014}, flag(1015, third_flag.field), flag(1016, third_flag.field),
    {row, 1017}, flag(1018, fourth_flag.field), flag(1019, fourth_flag.field),
    {row, 1020},
};
// Each tag handler makes exactly one panel call.
constexpr PanelCall tag_first_calls[] = {{tag_first}};
constexpr PanelCall tag_second_calls[] = {{tag_second}};
// Step_1 is the key of the fresh state's only row, so this runs on the first pass into
// initial_prompt. It refreshes and then shows every item that show_all shows, with fewer rows.
constexpr PanelCall step_1_calls[] = {
    {refresh, 1024}, target_item(1028), choice1(1029, 1030), {row, 1031}, choice2(1032, 1033), {row, 1034},
    flag(1035, first_flag.field),  flag(1036, first_flag.field),
    flag(1037, second_flag.field), flag(1038, second_flag.field),
    flag(1039, third_flag.field),  flag(1040, third_flag.field),
    flag(1041, fourth_flag.field), flag(1042, fourth_flag.field),
};
// Dispatch reports a target token with a message only, and step_7 and step_10 do the same for the
// two option tokens. Flag tokens (steps 13, 17, 21, 25) make no calls at all.
constexpr PanelCall step_4_calls[] = {{message, 1043}};
// This runs when the pick closes (close_pick) or the target store sees value_stored_result, and in
// both cases it returns to initial_prompt. Step_6 is the stored case that goes on to dispatch.
constexpr PanelCall step_5_calls[] = {{refresh, 1044}, {row, 1048}, target_item(1049), {separator}};
constexpr PanelCall step_6_calls[] = {{refresh, 1050}, {row, 1054}, target_item(1055), {separator}};
constexpr PanelCall step_7_calls[] = {{message, 1056}};
// Step_8 follows a choice of the first option and step_9 follows a token or value in its place.
// Both refresh and redisplay the choice items of both options.
constexpr PanelCall step_8_calls[] = {
    {refresh, 1057}, {row, 1061}, choice1(1062, 1063), {row, 1064}, choice2(1065, 1066), {row, 1067}};
constexpr PanelCall step_9_calls[] = {
    {refresh, 1068}, {row, 1072}, choice1(1073, 1074), {row, 1075}, choice2(1076, 1077), {row, 1078}};
constexpr PanelCall step_10_calls[] = {{message, 1079}};
// The second option's handlers show only its own choice items.
constexpr PanelCall step_11_calls[] = {{refresh, 1080}, {row, 1084}, choice2(1085, 1086), {row, 1087}};
constexpr PanelCall step_12_calls[] = {{refresh, 1088}, {row, 1092}, choice2(1093, 1094), {row, 1095}};
// The flag states: on, off, and a token given in place of the flag.
constexpr PanelCall step_14_calls[] = {{refresh, 1096}, flag(1100, first_flag.field), flag(1101, first_flag.field)};
constexpr PanelCall step_15_calls[] = {{refresh, 1102}, flag(1106, first_flag.field), flag(1107, first_flag.field)};
// A token given in place of the flag shows a single item and reuses the text constant of the off
// handler above it (1107). Steps 20, 24 and 28 follow the same reuse.
constexpr PanelCall step_16_calls[] = {{refresh, 1108}, {row, 1112}, flag(1107, first_flag.field)};
constexpr PanelCall step_18_calls[] = {{refresh, 1113}, flag(1117, second_flag.field), flag(1118, second_flag.field)};
constexpr PanelCall step_19_calls[] = {{refresh, 1119}, flag(1123, second_flag.field), flag(1124, second_flag.field)};
constexpr PanelCall step_20_calls[] = {{refresh, 1125}, {row, 1129}, flag(1124, second_flag.field)};
constexpr PanelCall step_22_calls[] = {{refresh, 1130}, flag(1134, third_flag.field), flag(1135, third_flag.field)};
constexpr PanelCall step_23_calls[] = {{refresh, 1136}, flag(1140, third_flag.field), flag(1141, third_flag.field)};
constexpr PanelCall step_24_calls[] = {{refresh, 1142}, {row, 1146}, flag(1141, third_flag.field)};
constexpr PanelCall step_26_calls[] = {{refresh, 1147}, flag(1151, fourth_flag.field), flag(1152, fourth_flag.field)};
constexpr PanelCall step_27_calls[] = {{refresh, 1153}, flag(1157, fourth_flag.field), flag(1158, fourth_flag.field)};
constexpr PanelCall step_28_calls[] = {{refresh, 1159}, {row, 1163}, flag(1158, fourth_flag.field)};
// The apply at once puts its row before the refresh, unlike every other refreshing list.
constexpr PanelCall step_29_calls[] = {{row, 1164}, {refresh, 1165}};

// The no-call handlers are step_2 (initial prompt answered), step_3 (dispatch fallback) and the
// four flag dispatches.
constexpr auto noop = HandlerKind::noop_handler;
constexpr auto refreshing = HandlerKind::refresh_handler;
constexpr auto message_only = HandlerKind::message_handler;

// There are thirty-four rows, one for each key the state rows and the show_all and tag keys name.
// Each no_calls list is paired with noop, and each list made of only a message is paired with
// message_only.
constexpr kit::Handler handler_table[] = {
    // key              calls             kind
    {key::close,        close_calls,      HandlerKind::close_handler},       //  1 option_table_on_close
    {key::open,         open_calls,       HandlerKind::open_handler},        //  2 option_table_on_open
    {key::show_all,     show_all_calls,   HandlerKind::show_all_handler},    //  3 option_table_on_show_all
    {key::tag_first,    tag_first_calls,  HandlerKind::tag_first_handler},   //  4 option_table_on_tag_first
    {key::tag_second,   tag_second_calls, HandlerKind::tag_second_handler},  //  5 option_table_on_tag_second
    {key::step_1,       step_1_calls,     refreshing},                       //  6 option_table_on_step_1
    {key::step_2,       kit::no_calls,    noop},                             //  7 option_table_on_step_2
    {key::step_3,       kit::no_calls,    noop},                             //  8 option_table_on_step_3
    {key::step_4,       step_4_calls,     message_only},                     //  9 option_table_on_step_4
    {key::step_5,       step_5_calls,     refreshing},                       // 10 option_table_on_step_5
    {key::step_6,       step_6_calls,     refreshing},                       // 11 option_table_on_step_6
    {key::step_7,       step_7_calls,     message_only},                     // 12 option_table_on_step_7
    {key::step_8,       step_8_calls,     refreshing},                       // 13 option_table_on_step_8
    {key::step_9,       step_9_calls,     refreshing},                       // 14 option_table_on_step_9
    {key::step_10,      step_10_calls,    message_only},                     // 15 option_table_on_step_10
    {key::step_11,      step_11_calls,    refreshing},                       // 16 option_table_on_step_11
    {key::step_12,      step_12_calls,    refreshing},                       // 17 option_table_on_step_12
    {key::step_13,      kit::no_calls,    noop},                             // 18 option_table_on_step_13
    {key::step_14,      step_14_calls,    refreshing},                       // 19 option_table_on_step_14
    {key::step_15,      step_15_calls,    refreshing},                       // 20 option_table_on_step_15
    {key::step_16,      step_16_calls,    refreshing},                       // 21 option_table_on_step_16
    {key::step_17,      kit::no_calls,    noop},                             // 22 option_table_on_step_17
    {key::step_18,      step_18_calls,    refreshing},                       // 23 option_table_on_step_18
    {key::step_19,      step_19_calls,    refreshing},                       // 24 option_table_on_step_19
    {key::step_20,      step_20_calls,    refreshing},                       // 25 option_table_on_step_20
    {key::step_21,      kit::no_calls,    noop},                             // 26 option_table_on_step_21
    {key::step_22,      step_22_calls,    refreshing},                       // 27 option_table_on_step_22
    {key::step_23,      step_23_calls,    refreshing},                       // 28 option_table_on_step_23
    {key::step_24,      step_24_calls,    refreshing},                       // 29 option_table_on_step_24
    {key::step_25,      kit::no_calls,    noop},                             // 30 option_table_on_step_25
    {key::step_26,      step_26_calls,    refreshing},                       // 31 option_table_on_step_26
    {key::step_27,      step_27_calls,    refreshing},                       // 32 option_table_on_step_27
    {key::step_28,      step_28_calls,    refreshing},                       // 33 option_table_on_step_28
    {key::step_29,      step_29_calls,    refreshing},                       // 34 option_table_on_step_29
};
// clang-format on

}  // namespace

// This array is built at compile time from panel_command and the table. Its size handler_count has
// to agree with the thirty-four table rows, and the command's definition receives it.
constinit const std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix3::option_table
