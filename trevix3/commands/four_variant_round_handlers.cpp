// four_variant_round_command's 34 handlers, one call list each, in
// registration order: the core table-sized commands' on the placement, the
// reference and the table row, with a second choice after the first.
#include "trevix3/commands/four_variant_round.h"
#include "trevix3/commands/panel_roles.h"

namespace trevix3::four_variant_round {
namespace {

using kit::HandlerKind;
using kit::PanelCall;
using enum kit::PanelOp;

// kit::registrations at the end of the file receives this as a template argument beside
// handler_table. It carries the command and form symbols, the two tags, the mode helper's symbol
// and mode_action, the global that the mode helper in the command file also uses.
constexpr kit::PanelCommand panel_command{
    .roles = &panel_roles,
    .command = command_symbol,
    .form_function = form_symbol,
    .form_tag = 4143,
    .panel_tag = 4204,
    .mode_helper = mode_helper_symbol,
    .mode_global = mode_action,
};

// The items of each parameter, from its row.
constexpr PanelCall first_choice(int text) { return table_sized::choice_item(shown(first_variant), text); }
constexpr PanelCall second_choice(int text) { return table_sized::choice_item(shown(second_variant), text); }
constexpr PanelCall flag(int text) { return table_sized::field_item(window.field, text); }
// item and linked_item take any Parameter. The reference and the item list pair them, an entry
// item and a linked item for each of their texts; the other parameters use item alone.
constexpr PanelCall item(const Parameter& p, int text) { return table_sized::entry_item(shown(p), text); }
constexpr PanelCall linked_item(const Parameter& p, int text) { return table_sized::linked_item(shown(p), text); }

// clang-format off
constexpr PanelCall close_calls[] = {{restore_state}, {restore_message}, {detach}};
// Each row names the text it opens with, and that text is normally its first label; the two marked
// rows are the exceptions. attach must come first and end_layout last. mode_item sits after the
// table row's row, before the closing row 4161.
constexpr PanelCall open_calls[] = {
    {attach},
    {row, 4145}, {label, 4145},
    {row, 4146}, {label, 4146}, {label, 4147},
    {row, 4148}, {label, 4148}, {label, 4149},
    {row, 4150}, {label, 4150}, {label, 4151},
    {separator},
    {row, 4152}, {label, 4152}, {label, 4153},
    {insert_separator},
    {row, 4154}, {label, 4155}, {label, 4154},  // the second label first
    {row, 4156}, {label, 4157}, {label, 4156},  // the second label first
    {row, 4158}, {label, 4158}, {label, 4159},
    {mode_item},
    {row, 4161}, {label, 4161},
    {end_layout},
};
// Keeps open_calls' row order: the separator follows the fourth row, insert_separator the fifth,
// and mode_item precedes the last. Rows 4191 and 4198, after each choice's pair of rows, carry no
// item.
constexpr PanelCall show_all_calls[] = {
    {row, 4162}, flag(4163), flag(4164),
    {row, 4165}, item(target, 4166), item(target, 4167),
    {row, 4168}, item(placement, 4169), item(placement, 4170),
    {row, 4171}, item(reference, 4172), linked_item(reference, 4173), item(reference, 4175), linked_item(reference, 4176),
    {separator},
    {row, 4178}, item(items, 4179), linked_item(items, 4180), item(items, 4182), linked_item(items, 4183),
    {insert_separator},
    {row, 4185}, first_choice(4186),
    {row, 4188}, first_choice(4189),
    {row, 4191},
    {row, 4192}, second_choice(4193),
    {row, 4195}, second_choice(4196),
    {row, 4198},
    {row, 4199}, item(table_row, 4200), item(table_row, 4201),
    {mode_item},
    {row, 4202},
};
// The two tag handlers each play a single call.
constexpr PanelCall tag_first_calls[] = {{tag_first}};
constexpr PanelCall tag_second_calls[] = {{tag_second}};
// step_1 is the protocol's fresh key, so this one list refreshes every parameter's items at once.
// Bare rows 4218 and 4221 fall after each choice.
constexpr PanelCall step_1_calls[] = {
    flag(4206), flag(4207), item(target, 4208), item(placement, 4209), item(reference, 4210), linked_item(reference, 4211), item(items, 4213),
    linked_item(items, 4214), first_choice(4216), {row, 4218}, second_choice(4219), {row, 4221}, item(table_row, 4222),
};
// Steps 4 to 7 belong to the window flag, in the protocol's order select, value, second, token.
// Its select key, step_4, is registered with kit::no_calls.
constexpr PanelCall step_5_calls[] = {flag(4223), flag(4224)};
constexpr PanelCall step_6_calls[] = {flag(4225), flag(4226)};
constexpr PanelCall step_7_calls[] = {{row, 4227}, flag(4226)};  // step 6's second text
// The select keys (steps 8, 11, 14, 17, 20, 23 and 26) each post a message. Those of the
// reference, the item list and the table row also play other calls.
constexpr PanelCall step_8_calls[] = {{message, 4228}};
// The value and token keys of the target and the placement each redraw one row with one entry
// item.
constexpr PanelCall step_9_calls[] = {{row, 4229}, item(target, 4230)};
constexpr PanelCall step_10_calls[] = {{row, 4231}, item(target, 4232)};
constexpr PanelCall step_11_calls[] = {{message, 4233}};
constexpr PanelCall step_12_calls[] = {{row, 4234}, item(placement, 4235)};
constexpr PanelCall step_13_calls[] = {{row, 4236}, item(placement, 4237)};
// Selecting the reference also refreshes the item list's linked item, since the two parameters are
// linked; step_17 does the reverse.
constexpr PanelCall step_14_calls[] = {item(reference, 4238), linked_item(reference, 4239), {message, 4241}, {row, 4242},
                                       linked_item(items, 4243)};
constexpr PanelCall step_15_calls[] = {{row, 4245}, item(reference, 4246), linked_item(reference, 4247), {separator}};
constexpr PanelCall step_16_calls[] = {{row, 4249}, item(reference, 4250), linked_item(reference, 4251), {separator}};
// Unlike step_14 it ends with an insert of text 4260, which is why its kind is insert_handler.
constexpr PanelCall step_17_calls[] = {item(items, 4253), linked_item(items, 4254), {message, 4256}, {row, 4257},
                                       linked_item(reference, 4258), {insert, 4260}};
// The item list's value and token lists end in insert_separator, the reference's in separator,
// matching the separator that follows each parameter's row in open_calls and show_all_calls.
constexpr PanelCall step_18_calls[] = {{row, 4261}, item(items, 4262), linked_item(items, 4263), {insert_separator}};
constexpr PanelCall step_19_calls[] = {{row, 4265}, item(items, 4266), linked_item(items, 4267), {insert_separator}};
constexpr PanelCall step_20_calls[] = {{message, 4269}};
// A new choice clears the table row (kept_choices in the command file), so each choice's value and
// token lists also redraw the table row's item. Steps 24 and 25 repeat this for the second choice.
constexpr PanelCall step_21_calls[] = {{row, 4270}, first_choice(4271), {row, 4273}, item(table_row, 4274)};
constexpr PanelCall step_22_calls[] = {{row, 4275}, first_choice(4276), {row, 4278}, item(table_row, 4279)};
constexpr PanelCall step_23_calls[] = {{message, 4280}};
constexpr PanelCall step_24_calls[] = {{row, 4281}, second_choice(4282), {row, 4284}, item(table_row, 4285)};
constexpr PanelCall step_25_calls[] = {{row, 4286}, second_choice(4287), {row, 4289}, item(table_row, 4290)};
// The table row's select key fires mode_trigger before its message. Its value and token lists then
// end with mode_item, the item the open and show-all lists place after the table row.
constexpr PanelCall step_26_calls[] = {{mode_trigger}, {message, 4291}};
constexpr PanelCall step_27_calls[] = {{row, 4292}, item(table_row, 4293), {mode_item}};
constexpr PanelCall step_28_calls[] = {{row, 4294}, item(table_row, 4295), {mode_item}};
// step_29 is the protocol's closing key; it refreshes only the target's item.
constexpr PanelCall step_29_calls[] = {{row, 4296}, item(target, 4297)};

using enum HandlerKind;
// Each entry pairs a key with its call list and the handler kind that plays it. The trailing
// numbers give registration order. Steps 2 to 4 are noop_handler with kit::no_calls, and the
// select keys with only a message use message_handler.
constexpr kit::Handler handler_table[] = {
    // key              calls             kind
    {key::close,        close_calls,      close_handler},         //  1 four_variant_round_on_close
    {key::open,         open_calls,       open_handler},          //  2 four_variant_round_on_open
    {key::show_all,     show_all_calls,   show_all_handler},      //  3 four_variant_round_on_show_all
    {key::tag_first,    tag_first_calls,  tag_first_handler},     //  4 four_variant_round_on_tag_first
    {key::tag_second,   tag_second_calls, tag_second_handler},    //  5 four_variant_round_on_tag_second
    {key::step_1,       step_1_calls,     value_rows_handler},    //  6 four_variant_round_on_step_1
    {key::step_2,       kit::no_calls,    noop_handler},          //  7 four_variant_round_on_step_2
    {key::step_3,       kit::no_calls,    noop_handler},          //  8 four_variant_round_on_step_3
    {key::step_4,       kit::no_calls,    noop_handler},          //  9 four_variant_round_on_step_4
    {key::step_5,       step_5_calls,     field_rows_handler},    // 10 four_variant_round_on_step_5
    {key::step_6,       step_6_calls,     field_rows_handler},    // 11 four_variant_round_on_step_6
    {key::step_7,       step_7_calls,     field_rows_handler},    // 12 four_variant_round_on_step_7
    {key::step_8,       step_8_calls,     message_handler},       // 13 four_variant_round_on_step_8
    {key::step_9,       step_9_calls,     rows_handler},          // 14 four_variant_round_on_step_9
    {key::step_10,      step_10_calls,    rows_handler},          // 15 four_variant_round_on_step_10
    {key::step_11,      step_11_calls,    message_handler},       // 16 four_variant_round_on_step_11
    {key::step_12,      step_12_calls,    rows_handler},          // 17 four_variant_round_on_step_12
    {key::step_13,      step_13_calls,    rows_handler},          // 18 four_variant_round_on_step_13
    {key::step_14,      step_14_calls,    rows_message_handler},  // 19 four_variant_round_on_step_14
    {key::step_15,      step_15_calls,    link_rows_handler},     // 20 four_variant_round_on_step_15
    {key::step_16,      step_16_calls,    link_rows_handler},     // 21 four_variant_round_on_step_16
    {key::step_17,      step_17_calls,    insert_handler},        // 22 four_variant_round_on_step_17
    {key::step_18,      step_18_calls,    link_rows_handler},     // 23 four_variant_round_on_step_18
    {key::step_19,      step_19_calls,    link_rows_handler},     // 24 four_variant_round_on_step_19
    {key::step_20,      step_20_calls,    message_handler},       // 25 four_variant_round_on_step_20
    {key::step_21,      step_21_calls,    value_rows_handler},    // 26 four_variant_round_on_step_21
    {key::step_22,      step_22_calls,    value_rows_handler},    // 27 four_variant_round_on_step_22
    {key::step_23,      step_23_calls,    message_handler},       // 28 four_variant_round_on_step_23
    {key::step_24,      step_24_calls,    value_rows_handler},    // 29 four_variant_round_on_step_24
    {key::step_25,      step_25_calls,    value_rows_handler},    // 30 four_variant_round_on_step_25
    {key::step_26,      step_26_calls,    mode_trigger_handler},  // 31 four_variant_round_on_step_26
    {key::step_27,      step_27_calls,    mode_rows_handler},     // 32 four_variant_round_on_step_27
    {key::step_28,      step_28_calls,    mode_rows_handler},     // 33 four_variant_round_on_step_28
    {key::step_29,      step_29_calls,    rows_handler},          // 34 four_variant_round_on_step_29
};
// clang-format on

}  // namespace

// Built at compile time from panel_command and handler_table. The command file passes it, with
// form_function, to family::definition to make the command's definition.
constinit const std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix3::four_variant_round
