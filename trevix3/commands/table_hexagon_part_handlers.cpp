// table_hexagon_part_command's 27 handlers, one call list each, in
// registration order.  Every refresh shows the variant and the row again,
// each read afresh from its field; the two list steps place a panel insert
// when they open.
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/table_hexagon_part.h"

namespace trevix3::table_hexagon_part {
namespace {

using kit::HandlerKind;
using kit::PanelCall;
using enum kit::PanelOp;

// The two refresh pairs each name a variant or row form entry and the field it is read from.
constexpr kit::PanelCommand panel_command{
    .roles = &panel_roles,
    .command = command_symbol,
    .form_function = form_symbol,
    .form_tag = 5343,   // table_hexagon_part_builder_tag
    .panel_tag = 5344,  // table_hexagon_part_panel_tag
    .refresh = {{variant_param.form_entry, variant_param.field}, {row_param.form_entry, row_param.field}},
};

// The items of each parameter, shown by its form entry and its field: an
// entry item (its text) and a choice item (its text and the next, the field
// read just before it).
using kit::family::Parameter;
// An entry item for one parameter, e.g. item(target_param, 5430) shows text 5430 through the
// target's form entry and field.
constexpr PanelCall item(const Parameter& p, int text) { return {entry, text, p.form_entry, p.field}; }
// A choice item uses two texts in a row, text and text + 1, so the next free text is two on;
// choice_item(variant_param, 5442) takes 5442 and 5443, and the following row is 5444.
constexpr PanelCall choice_item(const Parameter& p, int text) {
  return {choice, text, p.form_entry, text + 1, p.field};
}

// clang-format off
constexpr PanelCall close_calls[] = {{restore_state}, {restore_message}, {detach}};
// Attach comes first and end_layout last; between them, rows each with their labels, with a
// separator after the third and fourth groups.
constexpr PanelCall open_calls[] = {
    {attach}, {row, 5414}, {label, 5414}, {label, 5415}, {row, 5416}, {label, 5416}, {label, 5417}, {row, 5418},
    {label, 5418}, {label, 5419}, {insert_separator}, {row, 5421}, {label, 5421}, {label, 5423}, {insert_separator},
    {row, 5424}, {label, 5425}, {label, 5424}, {row, 5426}, {label, 5427}, {label, 5426}, {row, 5428},
    {label, 5428}, {end_layout},
};
// One row group for each of the six parameters, in parameter order: two entry items each for
// target, position and both item lists, and two choice items each for the variant and the row,
// each followed by a row at text + 2.
constexpr PanelCall show_all_calls[] = {
    {row, 5429}, item(target_param, 5430), item(target_param, 5431), {row, 5432}, item(position_param, 5433),
    item(position_param, 5434), {row, 5435}, item(items_param, 5436), item(items_param, 5437), {insert_separator},
    {row, 5438}, item(second_items_param, 5439), item(second_items_param, 5440), {insert_separator}, {row, 5441},
    choice_item(variant_param, 5442), {row, 5444}, choice_item(variant_param, 5445), {row, 5447}, {row, 5448},
    choice_item(row_param, 5449), {row, 5451}, choice_item(row_param, 5452), {row, 5454}, {row, 5455},
};
// step_1 is the machine's fresh key: a refresh, then one item for each parameter in parameter
// order.
constexpr PanelCall step_1_calls[] = {
    {refresh, 5456}, item(target_param, 5460), item(position_param, 5461), item(items_param, 5462),
    item(second_items_param, 5464), choice_item(variant_param, 5466), {row, 5468}, choice_item(row_param, 5469),
    {row, 5471},
};
// step_4 is the target step's dispatch key; it only shows a message, as step_7, step_16 and
// step_19 do for the position, the variant and the row.
constexpr PanelCall step_4_calls[] = {
    {message, 5472},
};
// step_5 and step_6 are the target step's two rows, each a refresh, a row and the target's item.
constexpr PanelCall step_5_calls[] = {
    {refresh, 5473}, {row, 5477}, item(target_param, 5478),
};
constexpr PanelCall step_6_calls[] = {
    {refresh, 5479}, {row, 5483}, item(target_param, 5484),
};
constexpr PanelCall step_7_calls[] = {
    {message, 5485},
};
// step_8 and step_9 are the position step's rows, laid out like the target's.
constexpr PanelCall step_8_calls[] = {
    {refresh, 5486}, {row, 5490}, item(position_param, 5491),
};
constexpr PanelCall step_9_calls[] = {
    {refresh, 5492}, {row, 5496}, item(position_param, 5497),
};
// step_10 is the first item list's dispatch key; the insert comes before the message.
constexpr PanelCall step_10_calls[] = {
    {insert, 5498}, {message, 5499},
};
// The first item list's rows end with a separator, unlike the target's and position's.
constexpr PanelCall step_11_calls[] = {
    {refresh, 5500}, {row, 5504}, item(items_param, 5505), {insert_separator},
};
constexpr PanelCall step_12_calls[] = {
    {refresh, 5506}, {row, 5510}, item(items_param, 5511), {insert_separator},
};
// step_13 opens the second item list like step_10 opens the first.
constexpr PanelCall step_13_calls[] = {
    {insert, 5512}, {message, 5513},
};
constexpr PanelCall step_14_calls[] = {
    {refresh, 5514}, {row, 5518}, item(second_items_param, 5519), {insert_separator},
};
constexpr PanelCall step_15_calls[] = {
    {refresh, 5520}, {row, 5524}, item(second_items_param, 5525), {insert_separator},
};
constexpr PanelCall step_16_calls[] = {
    {message, 5526},
};
// step_17 and step_18 are the variant's rows; the row after each choice item is at its text + 2,
// e.g. 5532 then 5534.
constexpr PanelCall step_17_calls[] = {
    {refresh, 5527}, {row, 5531}, choice_item(variant_param, 5532), {row, 5534},
};
constexpr PanelCall step_18_calls[] = {
    {refresh, 5535}, {row, 5539}, choice_item(variant_param, 5540), {row, 5542},
};
constexpr PanelCall step_19_calls[] = {
    {message, 5543},
};
// step_20 and step_21 are the row step's rows, following the same text + 2 spacing.
constexpr PanelCall step_20_calls[] = {
    {refresh, 5544}, {row, 5548}, choice_item(row_param, 5549), {row, 5551},
};
constexpr PanelCall step_21_calls[] = {
    {refresh, 5552}, {row, 5556}, choice_item(row_param, 5557), {row, 5559},
};
// step_22 is the closing key; here the refresh comes last, after the target's item, while in every
// other refresh list it comes first.
constexpr PanelCall step_22_calls[] = {
    {row, 5560}, item(target_param, 5561), {refresh, 5562},
};
// Each tag handler makes a single call of its own kind.
constexpr PanelCall tag_first_calls[] = {{tag_first}};
constexpr PanelCall tag_second_calls[] = {{tag_second}};

using enum HandlerKind;
// Each handler pairs a key with its call list and kind, in registration order; step_2 and step_3,
// the prompt and prologue keys, have no calls.
constexpr kit::Handler handler_table[] = {
    // key              calls             kind
    {key::close,        close_calls,      close_handler},       //  1 table_hexagon_part_on_close
    {key::open,         open_calls,       open_handler},        //  2 table_hexagon_part_on_open
    {key::show_all,     show_all_calls,   show_all_handler},    //  3 table_hexagon_part_on_show_all
    {key::tag_first,    tag_first_calls,  tag_first_handler},   //  4 table_hexagon_part_on_tag_first
    {key::tag_second,   tag_second_calls, tag_second_handler},  //  5 table_hexagon_part_on_tag_second
    {key::step_1,       step_1_calls,     refresh_handler},     //  6 table_hexagon_part_on_step_1
    {key::step_2,       kit::no_calls,    noop_handler},        //  7 table_hexagon_part_on_step_2
    {key::step_3,       kit::no_calls,    noop_handler},        //  8 table_hexagon_part_on_step_3
    {key::step_4,       step_4_calls,     message_handler},     //  9 table_hexagon_part_on_step_4
    {key::step_5,       step_5_calls,     refresh_handler},     // 10 table_hexagon_part_on_step_5
    {key::step_6,       step_6_calls,     refresh_handler},     // 11 table_hexagon_part_on_step_6
    {key::step_7,       step_7_calls,     message_handler},     // 12 table_hexagon_part_on_step_7
    {key::step_8,       step_8_calls,     refresh_handler},     // 13 table_hexagon_part_on_step_8
    {key::step_9,       step_9_calls,     refresh_handler},     // 14 table_hexagon_part_on_step_9
    {key::step_10,      step_10_calls,    insert_handler},      // 15 table_hexagon_part_on_step_10
    {key::step_11,      step_11_calls,    refresh_handler},     // 16 table_hexagon_part_on_step_11
    {key::step_12,      step_12_calls,    refresh_handler},     // 17 table_hexagon_part_on_step_12
    {key::step_13,      step_13_calls,    insert_handler},      // 18 table_hexagon_part_on_step_13
    {key::step_14,      step_14_calls,    refresh_handler},     // 19 table_hexagon_part_on_step_14
    {key::step_15,      step_15_calls,    refresh_handler},     // 20 table_hexagon_part_on_step_15
    {key::step_16,      step_16_calls,    message_handler},     // 21 table_hexagon_part_on_step_16
    {key::step_17,      step_17_calls,    refresh_handler},     // 22 table_hexagon_part_on_step_17
    {key::step_18,      step_18_calls,    refresh_handler},     // 23 table_hexagon_part_on_step_18
    {key::step_19,      step_19_calls,    message_handler},     // 24 table_hexagon_part_on_step_19
    {key::step_20,      step_20_calls,    refresh_handler},     // 25 table_hexagon_part_on_step_20
    {key::step_21,      step_21_calls,    refresh_handler},     // 26 table_hexagon_part_on_step_21
    {key::step_22,      step_22_calls,    refresh_handler},     // 27 table_hexagon_part_on_step_22
};
// clang-format on

}  // namespace

// The registrations are built once from panel_command and handler_table, in the table's order.
constinit const std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix3::table_hexagon_part
