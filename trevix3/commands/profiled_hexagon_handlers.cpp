// profiled_hexagon_command's 28 handlers, one call list each, in
// registration order: the core table-sized commands' without the item list
// (no linked option item, no insert), and its choice rows without the table
// row's item.
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/profiled_hexagon.h"

namespace trevix3::profiled_hexagon {
namespace {

using kit::HandlerKind;
using kit::PanelCall;
using enum kit::PanelOp;

// Binds the shared panel roles to this command's symbols: the command, its form function, the mode
// helper and mode_action as the mode global. The handlers at the end of the file take every call
// list through it.
constexpr kit::PanelCommand panel_command{
    .roles = &panel_roles,
    .command = command_symbol,
    .form_function = form_symbol,
    .form_tag = 3233,
    .panel_tag = 3272,
    .mode_helper = mode_helper_symbol,
    .mode_global = mode_action,
};

// The items of each parameter, from its row.
constexpr PanelCall flag(int text) { return table_sized::field_item(window.field, text); }
// Builds an entry item from the shown form of a parameter's row; the target, typed, selection and
// aux rows use it. The window flag goes through flag instead, which takes the row's field.
constexpr PanelCall item(const Parameter& p, int text) { return table_sized::entry_item(shown(p), text); }
// Always uses table_choice, the command's only choice parameter, so the choice rows need no
// parameter argument.
constexpr PanelCall choice_item(int text) { return table_sized::choice_item(shown(table_choice), text); }

// clang-format off
constexpr PanelCall close_calls[] = {{restore_state}, {restore_message}, {detach}};
// Starts with attach and ends with end_layout; close_calls undoes it with detach. Most rows repeat
// their row number as the first label, so row 3236 gives labels 3236 and 3237.
constexpr PanelCall open_calls[] = {
    {attach},
    {row, 3235}, {label, 3235},
    {row, 3236}, {label, 3236}, {label, 3237},
    {row, 3238}, {label, 3238}, {label, 3239},
    {row, 3240}, {label, 3240}, {label, 3241},
    {separator},
    {row, 3242}, {label, 3243}, {label, 3242},  // the second label first
    {row, 3244}, {label, 3244}, {label, 3245},
    {mode_item},
    {row, 3247}, {label, 3247},
    {end_layout},
};
// One row per asked value with two items each for the flag, target, position and selection. A
// separator follows, then two choice rows with one item each, a bare row 3266, the aux row, the
// mode item and a closing row.
constexpr PanelCall show_all_calls[] = {
    {row, 3248}, flag(3249), flag(3250),
    {row, 3251}, item(target, 3252), item(target, 3253),
    {row, 3254}, item(typed, 3255), item(typed, 3256),
    {row, 3257}, item(selection, 3258), item(selection, 3259),
    {separator},
    {row, 3260}, choice_item(3261),
    {row, 3263}, choice_item(3264),
    {row, 3266},
    {row, 3267}, item(aux, 3268), item(aux, 3269),
    {mode_item},
    {row, 3270},
};
// Each tag handler runs a single call of its own kind.
constexpr PanelCall tag_first_calls[] = {{tag_first}};
constexpr PanelCall tag_second_calls[] = {{tag_second}};
// Step 1 is the protocol's fresh key: one item per parameter in table order. Only aux gets a row
// of its own before its item.
constexpr PanelCall step_1_calls[] = {
    flag(3274), flag(3275), item(target, 3276), item(typed, 3277), item(selection, 3278), choice_item(3279), {row, 3281}, item(aux, 3282),
};
// Steps 5 to 7 are the flag's value, retry and second-token keys, all run as field rows.
constexpr PanelCall step_5_calls[] = {flag(3283), flag(3284)};
constexpr PanelCall step_6_calls[] = {flag(3285), flag(3286)};
constexpr PanelCall step_7_calls[] = {{row, 3287}, flag(3286)};  // step 6's second text
// Steps 8, 11, 14 and 17 are the select keys of the target, position, selection and choice; each
// shows one message.
constexpr PanelCall step_8_calls[] = {{message, 3288}};
// Steps 9 and 10 are the target's value and second-token keys: a row and one target item each.
constexpr PanelCall step_9_calls[] = {{row, 3289}, item(target, 3290)};
constexpr PanelCall step_10_calls[] = {{row, 3291}, item(target, 3292)};
constexpr PanelCall step_11_calls[] = {{message, 3293}};
constexpr PanelCall step_12_calls[] = {{row, 3294}, item(typed, 3295)};
constexpr PanelCall step_13_calls[] = {{row, 3296}, item(typed, 3297)};
constexpr PanelCall step_14_calls[] = {{message, 3298}};
// The selection's rows end with a separator, as in the show-all list.
constexpr PanelCall step_15_calls[] = {{row, 3299}, item(selection, 3300), {separator}};
constexpr PanelCall step_16_calls[] = {{row, 3301}, item(selection, 3302), {separator}};
constexpr PanelCall step_17_calls[] = {{message, 3303}};
// Each choice row closes with an extra bare row after its choice item.
constexpr PanelCall step_18_calls[] = {{row, 3304}, choice_item(3305), {row, 3307}};
constexpr PanelCall step_19_calls[] = {{row, 3308}, choice_item(3309), {row, 3311}};
// Step 20 is the table row's select key; the mode trigger runs before the message.
constexpr PanelCall step_20_calls[] = {{mode_trigger}, {message, 3312}};
// The mode item follows the aux item, which matches mode_rows_handler.
constexpr PanelCall step_21_calls[] = {{row, 3313}, item(aux, 3314), {mode_item}};
constexpr PanelCall step_22_calls[] = {{row, 3315}, item(aux, 3316), {mode_item}};
// Step 23 is the protocol's closing key; it shows the target again.
constexpr PanelCall step_23_calls[] = {{row, 3317}, item(target, 3318)};

using enum HandlerKind;
// Has one row per key in key order, 28 in all to match handler_count. Steps 2 to 4 (prompt,
// prologue and the flag's select key) have no calls and run as no-op handlers. The kind column
// picks how each call list is run.
constexpr kit::Handler handler_table[] = {
    // key              calls             kind
    {key::close,        close_calls,      close_handler},         //  1 profiled_hexagon_on_close
    {key::open,         open_calls,       open_handler},          //  2 profiled_hexagon_on_open
    {key::show_all,     show_all_calls,   show_all_handler},      //  3 profiled_hexagon_on_show_all
    {key::tag_first,    tag_first_calls,  tag_first_handler},     //  4 profiled_hexagon_on_tag_first
    {key::tag_second,   tag_second_calls, tag_second_handler},    //  5 profiled_hexagon_on_tag_second
    {key::step_1,       step_1_calls,     value_rows_handler},    //  6 profiled_hexagon_on_step_1
    {key::step_2,       kit::no_calls,    noop_handler},          //  7 profiled_hexagon_on_step_2
    {key::step_3,       kit::no_calls,    noop_handler},          //  8 profiled_hexagon_on_step_3
    {key::step_4,       kit::no_calls,    noop_handler},          //  9 profiled_hexagon_on_step_4
    {key::step_5,       step_5_calls,     field_rows_handler},    // 10 profiled_hexagon_on_step_5
    {key::step_6,       step_6_calls,     field_rows_handler},    // 11 profiled_hexagon_on_step_6
    {key::step_7,       step_7_calls,     field_rows_handler},    // 12 profiled_hexagon_on_step_7
    {key::step_8,       step_8_calls,     message_handler},       // 13 profiled_hexagon_on_step_8
    {key::step_9,       step_9_calls,     rows_handler},          // 14 profiled_hexagon_on_step_9
    {key::step_10,      step_10_calls,    rows_handler},          // 15 profiled_hexagon_on_step_10
    {key::step_11,      step_11_calls,    message_handler},       // 16 profiled_hexagon_on_step_11
    {key::step_12,      step_12_calls,    rows_handler},          // 17 profiled_hexagon_on_step_12
    {key::step_13,      step_13_calls,    rows_handler},          // 18 profiled_hexagon_on_step_13
    {key::step_14,      step_14_calls,    message_handler},       // 19 profiled_hexagon_on_step_14
    {key::step_15,      step_15_calls,    rows_handler},          // 20 profiled_hexagon_on_step_15
    {key::step_16,      step_16_calls,    rows_handler},          // 21 profiled_hexagon_on_step_16
    {key::step_17,      step_17_calls,    message_handler},       // 22 profiled_hexagon_on_step_17
    {key::step_18,      step_18_calls,    value_rows_handler},    // 23 profiled_hexagon_on_step_18
    {key::step_19,      step_19_calls,    value_rows_handler},    // 24 profiled_hexagon_on_step_19
    {key::step_20,      step_20_calls,    mode_trigger_handler},  // 25 profiled_hexagon_on_step_20
    {key::step_21,      step_21_calls,    mode_rows_handler},     // 26 profiled_hexagon_on_step_21
    {key::step_22,      step_22_calls,    mode_rows_handler},     // 27 profiled_hexagon_on_step_22
    {key::step_23,      step_23_calls,    rows_handler},          // 28 profiled_hexagon_on_step_23
};
// clang-format on

}  // namespace

// Built at compile time from panel_command and handler_table; its size is fixed at handler_count.
constinit const std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix3::profiled_hexagon
