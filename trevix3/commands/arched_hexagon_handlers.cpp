// arched_hexagon_command's 31 handlers, one call list each, in registration
// order: the core table-sized commands' on the placement, the reference and
// the table row, with its choice rows ending at their second row.
#include "trevix3/commands/arched_hexagon.h"
#include "trevix3/commands/panel_roles.h"

namespace trevix3::arched_hexagon {
namespace {

using kit::HandlerKind;
using kit::PanelCall;
using enum kit::PanelOp;

// Every registration reads this descriptor, because it is a template argument of
// kit::registrations below. It joins the panel roles, the command and form symbols, the form and
// panel tags, and the mode helper with its global.
constexpr kit::PanelCommand panel_command{
    .roles = &panel_roles,
    .command = command_symbol,
    .form_function = form_symbol,
    .form_tag = 3783,
    .panel_tag = 3835,
    .mode_helper = mode_helper_symbol,
    .mode_global = mode_action,
};

// The items of each parameter, from its row.
constexpr PanelCall choice_item(int text) { return table_sized::choice_item(shown(table_choice), text); }
// The window switch's items go to window.field itself, while every other parameter's items go to
// its shown row.
constexpr PanelCall flag(int text) { return table_sized::field_item(window.field, text); }
// item and linked_item differ only in the table_sized helper they call. The reference and the item
// list alternate the two: plain, linked, plain, linked.
constexpr PanelCall item(const Parameter& p, int text) { return table_sized::entry_item(shown(p), text); }
constexpr PanelCall linked_item(const Parameter& p, int text) { return table_sized::linked_item(shown(p), text); }

// clang-format off
constexpr PanelCall close_calls[] = {{restore_state}, {restore_message}, {detach}};
// The panel's layout opens with attach and closes with end_layout. Most rows are a row call
// followed by a label with the same text, then a second label. The separator, insert_separator and
// mode_item sit at the same points in the layout that show_all_calls repeats.
constexpr PanelCall open_calls[] = {
    {attach},
    {row, 3785}, {label, 3785},
    {row, 3786}, {label, 3786}, {label, 3787},
    {row, 3788}, {label, 3788}, {label, 3789},
    {row, 3790}, {label, 3790}, {label, 3791},
    {separator},
    {row, 3792}, {label, 3792}, {label, 3793},
    {insert_separator},
    {row, 3794}, {label, 3795}, {label, 3794},  // the second label first
    {row, 3796}, {label, 3796}, {label, 3797},
    {mode_item},
    {row, 3799}, {label, 3799},
    {end_layout},
};
// The show-all list mirrors open_calls row for row, with the same separators and mode_item, but it
// fills each row with the parameter's items instead of labels. The rows 3829 and 3833 get no
// items.
constexpr PanelCall show_all_calls[] = {
    {row, 3800}, flag(3801), flag(3802),
    {row, 3803}, item(target, 3804), item(target, 3805),
    {row, 3806}, item(placement, 3807), item(placement, 3808),
    {row, 3809}, item(reference, 3810), linked_item(reference, 3811), item(reference, 3813), linked_item(reference, 3814),
    {separator},
    {row, 3816}, item(items, 3817), linked_item(items, 3818), item(items, 3820), linked_item(items, 3821),
    {insert_separator},
    {row, 3823}, choice_item(3824),
    {row, 3826}, choice_item(3827),
    {row, 3829},
    {row, 3830}, item(table_row, 3831), item(table_row, 3832),
    {mode_item},
    {row, 3833},
};
// tag_first_calls and tag_second_calls each hold a single call, named like their handler kind.
constexpr PanelCall tag_first_calls[] = {{tag_first}};
constexpr PanelCall tag_second_calls[] = {{tag_second}};
// This list goes through the items in parameter order: window flag, target, placement, reference,
// item list, choice, and then the table row.
constexpr PanelCall step_1_calls[] = {
    flag(3837), flag(3838), item(target, 3839), item(placement, 3840), item(reference, 3841), linked_item(reference, 3842), item(items, 3844),
    linked_item(items, 3845), choice_item(3847), {row, 3849}, item(table_row, 3850),
};
// Steps 5 to 7 touch only the window switch's field items, with field_rows_handler.
constexpr PanelCall step_5_calls[] = {flag(3851), flag(3852)};
constexpr PanelCall step_6_calls[] = {flag(3853), flag(3854)};
constexpr PanelCall step_7_calls[] = {{row, 3855}, flag(3854)};  // step 6's second text
// Steps 8, 11 and 20 are message_handler lists with one message call each.
constexpr PanelCall step_8_calls[] = {{message, 3856}};
// Steps 9 and 10 each start a row and then add one target item; steps 12 and 13 do the same for
// the placement.
constexpr PanelCall step_9_calls[] = {{row, 3857}, item(target, 3858)};
constexpr PanelCall step_10_calls[] = {{row, 3859}, item(target, 3860)};
constexpr PanelCall step_11_calls[] = {{message, 3861}};
constexpr PanelCall step_12_calls[] = {{row, 3862}, item(placement, 3863)};
constexpr PanelCall step_13_calls[] = {{row, 3864}, item(placement, 3865)};
// This list starts on the reference, shows a message, opens a row and ends on the item list's
// linked item. It is the only rows_message_handler list.
constexpr PanelCall step_14_calls[] = {item(reference, 3866), linked_item(reference, 3867), {message, 3869}, {row, 3870},
                                       linked_item(items, 3871)};
// Steps 15 and 16 end with the separator found after the reference row in show_all_calls. Steps 18
// and 19 end with the insert_separator found after the item list row.
constexpr PanelCall step_15_calls[] = {{row, 3873}, item(reference, 3874), linked_item(reference, 3875), {separator}};
constexpr PanelCall step_16_calls[] = {{row, 3877}, item(reference, 3878), linked_item(reference, 3879), {separator}};
// This is the insert_handler list: it works on the item list, then on the reference's linked item,
// and ends with an insert call.
constexpr PanelCall step_17_calls[] = {item(items, 3881), linked_item(items, 3882), {message, 3884}, {row, 3885},
                                       linked_item(reference, 3886), {insert, 3888}};
constexpr PanelCall step_18_calls[] = {{row, 3889}, item(items, 3890), linked_item(items, 3891), {insert_separator}};
constexpr PanelCall step_19_calls[] = {{row, 3893}, item(items, 3894), linked_item(items, 3895), {insert_separator}};
constexpr PanelCall step_20_calls[] = {{message, 3897}};
// Each choice step starts a row, adds the choice item and opens another row, as the choice rows do
// in show_all_calls.
constexpr PanelCall step_21_calls[] = {{row, 3898}, choice_item(3899), {row, 3901}};
constexpr PanelCall step_22_calls[] = {{row, 3902}, choice_item(3903), {row, 3905}};
// The mode trigger comes before its message.
constexpr PanelCall step_23_calls[] = {{mode_trigger}, {message, 3906}};
// Steps 24 and 25 fill a table row item and end with mode_item, as the table row does before the
// mode item in show_all_calls.
constexpr PanelCall step_24_calls[] = {{row, 3907}, item(table_row, 3908), {mode_item}};
constexpr PanelCall step_25_calls[] = {{row, 3909}, item(table_row, 3910), {mode_item}};
constexpr PanelCall step_26_calls[] = {{row, 3911}, item(target, 3912)};

using enum HandlerKind;
// The row position sets the registration order given in the trailing comments, from 1 to 31. Steps
// 2 to 4 have no calls (kit::no_calls) and use noop_handler. Each other row pairs its key with the
// call list named after it.
constexpr kit::Handler handler_table[] = {
    // key              calls             kind
    {key::close,        close_calls,      close_handler},         //  1 arched_hexagon_on_close
    {key::open,         open_calls,       open_handler},          //  2 arched_hexagon_on_open
    {key::show_all,     show_all_calls,   show_all_handler},      //  3 arched_hexagon_on_show_all
    {key::tag_first,    tag_first_calls,  tag_first_handler},     //  4 arched_hexagon_on_tag_first
    {key::tag_second,   tag_second_calls, tag_second_handler},    //  5 arched_hexagon_on_tag_second
    {key::step_1,       step_1_calls,     value_rows_handler},    //  6 arched_hexagon_on_step_1
    {key::step_2,       kit::no_calls,    noop_handler},          //  7 arched_hexagon_on_step_2
    {key::step_3,       kit::no_calls,    noop_handler},          //  8 arched_hexagon_on_step_3
    {key::step_4,       kit::no_calls,    noop_handler},          //  9 arched_hexagon_on_step_4
    {key::step_5,       step_5_calls,     field_rows_handler},    // 10 arched_hexagon_on_step_5
    {key::step_6,       step_6_calls,     field_rows_handler},    // 11 arched_hexagon_on_step_6
    {key::step_7,       step_7_calls,     field_rows_handler},    // 12 arched_hexagon_on_step_7
    {key::step_8,       step_8_calls,     message_handler},       // 13 arched_hexagon_on_step_8
    {key::step_9,       step_9_calls,     rows_handler},          // 14 arched_hexagon_on_step_9
    {key::step_10,      step_10_calls,    rows_handler},          // 15 arched_hexagon_on_step_10
    {key::step_11,      step_11_calls,    message_handler},       // 16 arched_hexagon_on_step_11
    {key::step_12,      step_12_calls,    rows_handler},          // 17 arched_hexagon_on_step_12
    {key::step_13,      step_13_calls,    rows_handler},          // 18 arched_hexagon_on_step_13
    {key::step_14,      step_14_calls,    rows_message_handler},  // 19 arched_hexagon_on_step_14
    {key::step_15,      step_15_calls,    link_rows_handler},     // 20 arched_hexagon_on_step_15
    {key::step_16,      step_16_calls,    link_rows_handler},     // 21 arched_hexagon_on_step_16
    {key::step_17,      step_17_calls,    insert_handler},        // 22 arched_hexagon_on_step_17
    {key::step_18,      step_18_calls,    link_rows_handler},     // 23 arched_hexagon_on_step_18
    {key::step_19,      step_19_calls,    link_rows_handler},     // 24 arched_hexagon_on_step_19
    {key::step_20,      step_20_calls,    message_handler},       // 25 arched_hexagon_on_step_20
    {key::step_21,      step_21_calls,    value_rows_handler},    // 26 arched_hexagon_on_step_21
    {key::step_22,      step_22_calls,    value_rows_handler},    // 27 arched_hexagon_on_step_22
    {key::step_23,      step_23_calls,    mode_trigger_handler},  // 28 arched_hexagon_on_step_23
    {key::step_24,      step_24_calls,    mode_rows_handler},     // 29 arched_hexagon_on_step_24
    {key::step_25,      step_25_calls,    mode_rows_handler},     // 30 arched_hexagon_on_step_25
    {key::step_26,      step_26_calls,    rows_handler},          // 31 arched_hexagon_on_step_26
};
// clang-format on

}  // namespace

// Because of constinit, kit::registrations must be evaluable at compile time, so the tables above
// must stay constexpr.
constinit const std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix3::arched_hexagon
