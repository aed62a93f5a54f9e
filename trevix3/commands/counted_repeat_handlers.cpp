// counted_repeat_command's 26 handlers, one call list each, in registration
// order.  Three of them switch between the offset's subsection and that of
// the two-element value by the position of the chosen mode in an option
// list; two place the inserts of those subsections.
#include "trevix3/commands/counted_repeat.h"
#include "trevix3/commands/panel_roles.h"

namespace trevix3::counted_repeat {
namespace {

using kit::HandlerKind;
using kit::PanelCall;
using enum kit::PanelOp;

// Ties the panel roles, the command symbol and the form function's symbol to two tags;
// kit::registrations at the end of this file reads it together with handler_table to build every
// handler registration.
constexpr kit::PanelCommand panel_command{
    .roles = &panel_roles, .command = command_symbol, .form_function = form_symbol, .form_tag = 685, .panel_tag = 724};

// The items of each parameter's form entry, and the mode's choice item.
constexpr PanelCall object_item(int text) { return {entry, text, object.form_entry, object.field}; }
constexpr PanelCall count_item(int text) { return {entry, text, count.form_entry, count.field}; }
constexpr PanelCall offset_item(int text) { return {entry, text, offset.form_entry, offset.field}; }
constexpr PanelCall pair_item(int text) { return {entry, text, pair.form_entry, pair.field}; }
constexpr PanelCall step_item(int text) { return {entry, text, step.form_entry, step.field}; }
// Unlike the entry items, a choice call carries two texts and then the mode's field; step_1,
// step_11 and step_12 each pass their own pair, for example 728 and 729.
constexpr PanelCall mode_choice(int text, int second) { return {choice, text, mode.form_entry, second, mode.field}; }

// The switch: the chosen mode's position in `options` (find_list_position
// with keyword 733 and the function of symbol 6185, string_equal) designates the subsection
// of `designators` to show.
constexpr PanelCall switch_by_mode(int options, int designators) {
  // Each switch reads the mode's field, and step_1, step_10 and step_11 each pass their own option
  // and designator lists, so changing the listed modes touches all three call lists.
  return {switch_listed, options, designators, mode.field, 733, 6185};
}

// The inserts and insert separators of the offset's subsection (the second)
// and of the two-element value's (the third).
constexpr PanelCall second_insert(int name) { return {insert, name, panel_op::place_second_subsection_insert}; }
constexpr PanelCall third_insert(int name) { return {insert, name, panel_op::place_third_subsection_insert}; }
// The separators take no text, so they are ready constants; in show_all_calls, second_separator
// follows the offset's items and third_separator the two-element value's, as in steps 14, 15, 17
// and 18.
constexpr PanelCall second_separator{insert_separator, panel_op::add_second_subsection_insert_separator};
constexpr PanelCall third_separator{insert_separator, panel_op::add_third_subsection_insert_separator};

// clang-format off
constexpr PanelCall close_calls[] = {{restore_state}, {restore_message}, {detach}};
// Opening attaches before any row and ends the layout before hiding one subsection and showing
// another; close_calls undo it in reverse, with detach last.
constexpr PanelCall open_calls[] = {
    {attach},
    {row, 687}, {label, 687}, {label, 688}, {separator},
    {row, 689}, {label, 689}, {label, 690},
    {row, 691}, {label, 692}, {label, 691},
    {row, 693}, {label, 693}, {label, 694}, second_separator,
    {row, 695}, {label, 695}, {label, 696}, third_separator,
    {row, 697}, {label, 697}, {label, 698},
    {end_layout}, {hide_subsection, 699}, {show_subsection, 700},
};
// show_all is the key of the closing state's row on action_done_result, so after an action every
// parameter's row is redrawn: object, count, both mode choices, offset, two-element value, step.
constexpr PanelCall show_all_calls[] = {
    {row, 701}, object_item(702), object_item(703), {separator},
    {row, 704}, count_item(705), count_item(706),
    {row, 707}, mode_choice(708, 709),
    {row, 710}, mode_choice(711, 712),
    {row, 713}, {row, 714}, offset_item(715), offset_item(716), second_separator,
    {row, 717}, pair_item(718), pair_item(719), third_separator,
    {row, 720}, step_item(721), step_item(722),
};
// Each tag handler is a single call with no text.
constexpr PanelCall tag_first_calls[] = {{tag_first}};
constexpr PanelCall tag_second_calls[] = {{tag_second}};
// step_1 is the fresh state's only row, taken on the way to the initial prompt: the object, count
// and mode items, then the mode switch picking the offset's or the two-element value's subsection,
// then the last three items.
constexpr PanelCall step_1_calls[] = {
    object_item(726), count_item(727), mode_choice(728, 729), {row, 730}, switch_by_mode(731, 732),
    offset_item(734), pair_item(735), step_item(736),
};
// step_4, step_7 and step_19 are dispatch's rows for the object, count and step tokens; they only
// show a message, and the parameter's state then asks.
constexpr PanelCall step_4_calls[] = {{message, 737}};
// Both follow object_store: step_5 when the value was stored (back to the initial prompt, also
// after close_pick), step_6 on its other rows (back to dispatch).
constexpr PanelCall step_5_calls[] = {{row, 738}, object_item(739), {separator}};
constexpr PanelCall step_6_calls[] = {{row, 740}, object_item(741), {separator}};
constexpr PanelCall step_7_calls[] = {{message, 742}};
// step_8 follows an accepted count, after accept_count stored it; step_9 follows a token answered
// in the count's state.
constexpr PanelCall step_8_calls[] = {{row, 743}, count_item(744)};
constexpr PanelCall step_9_calls[] = {{row, 745}, count_item(746)};
// The switch runs before the mode's prompt, so the shown subsection already matches the current
// mode.
constexpr PanelCall step_10_calls[] = {switch_by_mode(747, 748), {message, 749}};
// A listed mode was just chosen, so the switch runs again before the mode and the later items are
// redrawn.
constexpr PanelCall step_11_calls[] = {
    switch_by_mode(750, 751), {row, 752}, mode_choice(753, 754), {row, 755},
    offset_item(756), pair_item(757), step_item(758),
};
// Reached both for a token in the mode's state and for an unlisted mode after apply_listed_mode;
// no switch runs, since the chosen mode is not a listed one.
constexpr PanelCall step_12_calls[] = {
    {row, 759}, mode_choice(760, 761), {row, 762}, offset_item(763), pair_item(764), step_item(765),
};
// The insert goes into the offset's subsection before the prompt; step_16 does the same for the
// two-element value's.
constexpr PanelCall step_13_calls[] = {second_insert(766), {message, 768}};
// step_14 and step_15 follow offset_store's rows as step_5 and step_6 do for the object.
constexpr PanelCall step_14_calls[] = {{row, 769}, offset_item(770), second_separator};
constexpr PanelCall step_15_calls[] = {{row, 771}, offset_item(772), second_separator};
constexpr PanelCall step_16_calls[] = {third_insert(773), {message, 774}};
constexpr PanelCall step_17_calls[] = {{row, 775}, pair_item(776), third_separator};
constexpr PanelCall step_18_calls[] = {{row, 777}, pair_item(778), third_separator};
constexpr PanelCall step_19_calls[] = {{message, 779}};
// step_20 follows an accepted step; step_21 a token in the step's state.
constexpr PanelCall step_20_calls[] = {{row, 780}, step_item(781)};
constexpr PanelCall step_21_calls[] = {{row, 782}, step_item(783)};

constexpr auto switching = HandlerKind::switch_subsection_handler;
constexpr auto inserting = HandlerKind::insert_handler;
constexpr auto rows = HandlerKind::rows_handler;
constexpr auto message_only = HandlerKind::message_handler;

// Rows stay in registration order, numbered in the trailing comments; step_2 (the initial prompt's
// row) and step_3 (dispatch's end_prologue row) take kit::no_calls with noop handlers.
constexpr kit::Handler handler_table[] = {
    // key              calls             kind
    {key::close,        close_calls,      HandlerKind::close_handler},       //  1 counted_repeat_on_close
    {key::open,         open_calls,       HandlerKind::open_handler},        //  2 counted_repeat_on_open
    {key::show_all,     show_all_calls,   HandlerKind::show_all_handler},    //  3 counted_repeat_on_show_all
    {key::tag_first,    tag_first_calls,  HandlerKind::tag_first_handler},   //  4 counted_repeat_on_tag_first
    {key::tag_second,   tag_second_calls, HandlerKind::tag_second_handler},  //  5 counted_repeat_on_tag_second
    {key::step_1,       step_1_calls,     switching},                        //  6 counted_repeat_on_step_1
    {key::step_2,       kit::no_calls,    HandlerKind::noop_handler},        //  7 counted_repeat_on_step_2
    {key::step_3,       kit::no_calls,    HandlerKind::noop_handler},        //  8 counted_repeat_on_step_3
    {key::step_4,       step_4_calls,     message_only},                     //  9 counted_repeat_on_step_4
    {key::step_5,       step_5_calls,     rows},                             // 10 counted_repeat_on_step_5
    {key::step_6,       step_6_calls,     rows},                             // 11 counted_repeat_on_step_6
    {key::step_7,       step_7_calls,     message_only},                     // 12 counted_repeat_on_step_7
    {key::step_8,       step_8_calls,     rows},                             // 13 counted_repeat_on_step_8
    {key::step_9,       step_9_calls,     rows},                             // 14 counted_repeat_on_step_9
    {key::step_10,      step_10_calls,    switching},                        // 15 counted_repeat_on_step_10
    {key::step_11,      step_11_calls,    switching},                        // 16 counted_repeat_on_step_11
    {key::step_12,      step_12_calls,    HandlerKind::value_rows_handler},  // 17 counted_repeat_on_step_12
    {key::step_13,      step_13_calls,    inserting},                        // 18 counted_repeat_on_step_13
    {key::step_14,      step_14_calls,    rows},                             // 19 counted_repeat_on_step_14
    {key::step_15,      step_15_calls,    rows},                             // 20 counted_repeat_on_step_15
    {key::step_16,      step_16_calls,    inserting},                        // 21 counted_repeat_on_step_16
    {key::step_17,      step_17_calls,    rows},                             // 22 counted_repeat_on_step_17
    {key::step_18,      step_18_calls,    rows},                             // 23 counted_repeat_on_step_18
    {key::step_19,      step_19_calls,    message_only},                     // 24 counted_repeat_on_step_19
    {key::step_20,      step_20_calls,    rows},                             // 25 counted_repeat_on_step_20
    {key::step_21,      step_21_calls,    rows},                             // 26 counted_repeat_on_step_21
};
// clang-format on

}  // namespace

// Built at compile time from panel_command and handler_table; family::definition in
// counted_repeat_command.cpp takes this array with form_function.
constinit const std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix3::counted_repeat
