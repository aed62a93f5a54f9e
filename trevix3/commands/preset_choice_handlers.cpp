// preset_choice_command's 21 handlers, one call list each, in registration
// order.  Choice items show the two choices (the field read just before
// each), entry items the position and the selection; a refresh updates the
// command's values and shows both choices again.
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/preset_choice.h"
#include "trevix3/commands/table_sized_family.h"

namespace trevix3::preset_choice {
namespace {

using kit::HandlerKind;
using kit::PanelCall;
using enum kit::PanelOp;
using table_sized::Shown;

// Each pairs a parameter's form entry with its field, both taken from that parameter's row in
// preset_choice.h. Changing a row's form_entry or field therefore changes every item and refresh
// built from these.
constexpr Shown first_shown{first.form_entry, first.field};
constexpr Shown preset_shown{preset.form_entry, preset.field};
constexpr Shown typed_shown{typed.form_entry, typed.field};
constexpr Shown selection_shown{selection.form_entry, selection.field};

// Ties every handler below to panel_roles, the command's symbol and its form function. The refresh
// list names only the two choices, so a handler that must show the position or the selection adds
// those items itself, as step_1 does.
constexpr kit::PanelCommand panel_command{
    .roles = &panel_roles,
    .command = command_symbol,
    .form_function = form_symbol,
    .form_tag = 5808,
    .panel_tag = 5841,
    .refresh = {{first_shown.entry, first_shown.field}, {preset_shown.entry, preset_shown.field}},
};

// The items of each parameter: a choice item takes two consecutive texts
// from its own, an entry item one, a refresh four (two per choice).
constexpr PanelCall first_item(int text) { return table_sized::choice_item(first_shown, text); }
// The position and the selection have no option list, so they get entry items rather than choice
// items.
constexpr PanelCall preset_item(int text) { return table_sized::choice_item(preset_shown, text); }
constexpr PanelCall typed_item(int text) { return table_sized::entry_item(typed_shown, text); }
constexpr PanelCall selection_item(int text) { return table_sized::entry_item(selection_shown, text); }

// clang-format off
constexpr PanelCall close_calls[] = {{restore_state}, {restore_message}, {detach}};
// attach comes first and end_layout last, and close_calls undoes this in the other order,
// restoring state and message before detaching. Each row symbol is begun and then given two
// labels, one of which is the row's own symbol.
constexpr PanelCall open_calls[] = {
    {attach},
    {row, 5810}, {label, 5811}, {label, 5810},  // the other label first
    {row, 5812}, {label, 5813}, {label, 5812},
    {row, 5814}, {label, 5814}, {label, 5815},
    {row, 5816}, {label, 5816}, {label, 5817},
    {separator},
    {row, 5818}, {label, 5818},
    {end_layout},
};
// Text numbers skip by what each item uses. first_item(5820) takes 5820 and 5821, so the next row
// is 5822; typed_item(5834) takes one text, leaving 5835 for the second typed item. Rows 5825 and
// 5832 carry no item.
constexpr PanelCall show_all_calls[] = {
    {row, 5819}, first_item(5820),
    {row, 5822}, first_item(5823),
    {row, 5825},
    {row, 5826}, preset_item(5827),
    {row, 5829}, preset_item(5830),
    {row, 5832},
    {row, 5833}, typed_item(5834), typed_item(5835),
    {row, 5836}, selection_item(5837), selection_item(5838),
    {separator},
    {row, 5839},
};
// Each tag handler sends only its notification and adds no rows.
constexpr PanelCall tag_first_calls[] = {{tag_first}};
constexpr PanelCall tag_second_calls[] = {{tag_second}};
// A refresh uses four texts, so refresh 5843 takes 5843 to 5846 and the first choice item starts
// at 5847. That item also takes 5848, leaving 5849 for the next row.
constexpr PanelCall step_1_calls[] = {
    {refresh, 5843}, first_item(5847), {row, 5849}, preset_item(5850), {row, 5852}, typed_item(5853),
    selection_item(5854),
};
// Steps 4, 7, 10 and 13 are the dispatch keys of the four steps in preset_choice_command's step
// list, and each of them only shows a message.
constexpr PanelCall step_4_calls[] = {{message, 5855}};
// Steps 5 and 6 are the first choice's two rows. Each shows that choice again after its refresh,
// with the same layout and its own texts (here refresh 5856 to 5859, then row 5860).
constexpr PanelCall step_5_calls[] = {{refresh, 5856}, {row, 5860}, first_item(5861), {row, 5863}};
constexpr PanelCall step_6_calls[] = {{refresh, 5864}, {row, 5868}, first_item(5869), {row, 5871}};
constexpr PanelCall step_7_calls[] = {{message, 5872}};
constexpr PanelCall step_8_calls[] = {{refresh, 5873}, {row, 5877}, preset_item(5878), {row, 5880}};
constexpr PanelCall step_9_calls[] = {{refresh, 5881}, {row, 5885}, preset_item(5886), {row, 5888}};
constexpr PanelCall step_10_calls[] = {{message, 5889}};
// The position's rows end on its item, while the selection's rows below end with a separator.
constexpr PanelCall step_11_calls[] = {{refresh, 5890}, {row, 5894}, typed_item(5895)};
constexpr PanelCall step_12_calls[] = {{refresh, 5896}, {row, 5900}, typed_item(5901)};
constexpr PanelCall step_13_calls[] = {{message, 5902}};
constexpr PanelCall step_14_calls[] = {{refresh, 5903}, {row, 5907}, selection_item(5908), {separator}};
constexpr PanelCall step_15_calls[] = {{refresh, 5909}, {row, 5913}, selection_item(5914), {separator}};
// The closing key's handler begins its row before the refresh, the reverse of the other step
// handlers.
constexpr PanelCall step_16_calls[] = {{row, 5915}, {refresh, 5916}};

// The 21 rows match handler_count, the size of the exported array. step_2 and step_3, the prompt
// and prologue keys, have no calls, and the selection's result key selection_made has no handler.
constexpr kit::Handler handler_table[] = {
    // key             calls             kind
    {key::close,       close_calls,      HandlerKind::close_handler},       //  1 preset_choice_on_close
    {key::open,        open_calls,       HandlerKind::open_handler},        //  2 preset_choice_on_open
    {key::show_all,    show_all_calls,   HandlerKind::show_all_handler},    //  3 preset_choice_on_show_all
    {key::tag_first,   tag_first_calls,  HandlerKind::tag_first_handler},   //  4 preset_choice_on_tag_first
    {key::tag_second,  tag_second_calls, HandlerKind::tag_second_handler},  //  5 preset_choice_on_tag_second
    {key::step_1,      step_1_calls,     HandlerKind::refresh_handler},     //  6 preset_choice_on_step_1
    {key::step_2,      kit::no_calls,    HandlerKind::noop_handler},        //  7 preset_choice_on_step_2
    {key::step_3,      kit::no_calls,    HandlerKind::noop_handler},        //  8 preset_choice_on_step_3
    {key::step_4,      step_4_calls,     HandlerKind::message_handler},     //  9 preset_choice_on_step_4
    {key::step_5,      step_5_calls,     HandlerKind::refresh_handler},     // 10 preset_choice_on_step_5
    {key::step_6,      step_6_calls,     HandlerKind::refresh_handler},     // 11 preset_choice_on_step_6
    {key::step_7,      step_7_calls,     HandlerKind::message_handler},     // 12 preset_choice_on_step_7
    {key::step_8,      step_8_calls,     HandlerKind::refresh_handler},     // 13 preset_choice_on_step_8
    {key::step_9,      step_9_calls,     HandlerKind::refresh_handler},     // 14 preset_choice_on_step_9
    {key::step_10,     step_10_calls,    HandlerKind::message_handler},     // 15 preset_choice_on_step_10
    {key::step_11,     step_11_calls,    HandlerKind::refresh_handler},     // 16 preset_choice_on_step_11
    {key::step_12,     step_12_calls,    HandlerKind::refresh_handler},     // 17 preset_choice_on_step_12
    {key::step_13,     step_13_calls,    HandlerKind::message_handler},     // 18 preset_choice_on_step_13
    {key::step_14,     step_14_calls,    HandlerKind::refresh_handler},     // 19 preset_choice_on_step_14
    {key::step_15,     step_15_calls,    HandlerKind::refresh_handler},     // 20 preset_choice_on_step_15
    {key::step_16,     step_16_calls,    HandlerKind::refresh_handler},     // 21 preset_choice_on_step_16
};
// clang-format on

}  // namespace

constinit const std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix3::preset_choice
