// The 35 step handlers of short_item_dialog_command: the close and open
// handlers that restore and lay out its panel, the show-all handler, the two
// tag handlers, and the step handlers that show its parameters as the step
// machine announces its steps.  Each handler is its table of panel calls,
// run by kit::run_handler, and one row of the handler table at the end,
// which the module registers.  The rows show the command's parameters by
// name (short_item_dialog.h): their load fields, form entries and option
// fields; the closing parameter's field is never shown.
#include "trevix2/commands/panel_roles.h"
#include "trevix2/commands/short_item_dialog.h"

namespace trevix2::short_item_dialog {
namespace {

using kit::PanelCall;
using enum kit::PanelOp;
using enum kit::HandlerKind;

// clang-format off
constexpr kit::PanelCommand panel_command{
    .roles         = &panel_roles,
    .command       = command_symbol,
    .form_function = form_symbol,
    .form_tag      = 2588,
    .panel_tag     = 2647,
};

// ---------------------------------------------------------- fixed positions
// Columns: op, then its operands a to e (kit::PanelOp says what each means).
// The close and tag handlers are the item dialogs' (item_dialog_family.h).

constexpr PanelCall on_open[] = {
    {attach},
    {row,                2590},   // aux_window
    {label,              2590},
    {row,                2591},   // object
    {label,              2591},
    {label,              2592},
    {separator},
    {row,                2593},   // position
    {label,              2593},
    {label,              2594},
    {row,                2595},   // marked
    {label,              2595},
    {label,              2596},
    {separator},
    {row,                2597},   // selection
    {label,              2597},
    {label,              2598},
    {insert_separator},
    {row,                2599},   // size
    {label,              2600},
    {label,              2599},
    {row,                2601},   // amount
    {label,              2601},
    {label,              2602},
    {row,                2603},   // amount_override
    {label,              2603},
    {row,                2604},   // closing
    {label,              2604},
    {end_layout},
};

// Lays out each parameter's rows in the same order as on_open, from aux_window to closing. Each
// block starts with a row call, and the closing block is that row alone. For marked, selection and
// amount, each entry call is followed by a linked call that takes the parameter's form entry,
// field and state_field plus two texts. Size uses two choice calls, each followed by a row.
constexpr PanelCall on_show_all[] = {
    // op                a     b     c     d     e
    {row,                2605},                          // aux_window
    {field,              2606, aux_window.field},
    {field,              2607, aux_window.field},
    {row,                2608},                          // object
    {entry,              2609, object.form_entry, object.field},
    {entry,              2610, object.form_entry, object.field},
    {separator},
    {row,                2611},                          // position
    {entry,              2612, position.form_entry, position.field},
    {entry,              2613, position.form_entry, position.field},
    {row,                2614},                          // marked
    {entry,              2615, marked.form_entry, marked.field},
    {linked,             marked.form_entry, marked.field, marked.state_field, 2616, 2617},
    {entry,              2618, marked.form_entry, marked.field},
    {linked,             marked.form_entry, marked.field, marked.state_field, 2619, 2620},
    {separator},
    {row,                2621},                          // selection
    {entry,              2622, selection.form_entry, selection.field},
    {linked,             selection.form_entry, selection.field, selection.state_field, 2623, 2624},
    {entry,              2625, selection.form_entry, selection.field},
    {linked,             selection.form_entry, selection.field, selection.state_field, 2626, 2627},
    {insert_separator},
    {row,                2628},                          // size
    {choice,             2629, size.form_entry, 2630, size.field},
    {row,                2631},
    {choice,             2632, size.form_entry, 2633, size.field},
    {row,                2634},
    {row,                2635},                          // amount
    {entry,              2636, amount.form_entry, amount.field},
    {linked,             amount.form_entry, amount.field, amount.state_field, 2637, 2638},
    {entry,              2639, amount.form_entry, amount.field},
    {linked,             amount.form_entry, amount.field, amount.state_field, 2640, 2641},
    {row,                2642},                          // amount_override
    {field,              2643, amount_override.field},
    {field,              2644, amount_override.field},
    {row,                2645},                          // closing
};

// ------------------------------------------------------------ step handlers
// One table per handler, named by its step; steps 2, 3 and 4 make no call.
//   op                  a     b     c     d     e

constexpr PanelCall step_1[] = {
    {field,              2649, aux_window.field},
    {field,              2650, aux_window.field},
    {entry,              2651, object.form_entry, object.field},
    {entry,              2652, position.form_entry, position.field},
    {entry,              2653, marked.form_entry, marked.field},
    {linked,             marked.form_entry, marked.field, marked.state_field, 2654, 2655},
    {entry,              2656, selection.form_entry, selection.field},
    {linked,             selection.form_entry, selection.field, selection.state_field, 2657, 2658},
    {choice,             2659, size.form_entry, 2660, size.field},
    {row,                2661},
    {entry,              2662, amount.form_entry, amount.field},
    {linked,             amount.form_entry, amount.field, amount.state_field, 2663, 2664},
    {field,              2665, amount_override.field},
    {field,              2666, amount_override.field},
};
// Shows only the auxiliary window's field, through two field calls with the texts 2667 and 2668.
// Step_6 has the same two-call shape with its own pair of texts.
constexpr PanelCall step_5[] = {
    {field,              2667, aux_window.field},
    {field,              2668, aux_window.field},
};
// Same shape as step_5. Its second text, 2670, is the one step_7 shows again after its row.
constexpr PanelCall step_6[] = {
    {field,              2669, aux_window.field},
    {field,              2670, aux_window.field},
};
// A row, then the aux_window field under text 2670, the text step_6 ends on. Like steps 5 and 6,
// it is registered as a field_rows_handler.
constexpr PanelCall step_7[] = {
    {row,                2671},
    {field,              2670, aux_window.field},
};
// A single message call with no parameter operand. The handler table files it under
// message_handler, as it does steps 11 and 20.
constexpr PanelCall step_8[] = {
    {message,            2672},
};
// Row, object entry, separator: the same three calls as step_10, differing only in their texts.
// Both are registered as rows_handler.
constexpr PanelCall step_9[] = {
    {row,                2673},
    {entry,              2674, object.form_entry, object.field},
    {separator},
};
// Mirrors step_9 with the texts 2675 and 2676. The trailing separator matches the one after the
// object block in on_open and on_show_all.
constexpr PanelCall step_10[] = {
    {row,                2675},
    {entry,              2676, object.form_entry, object.field},
    {separator},
};
// A message only, text 2677. It sits between the object steps 9 and 10 and the position steps 12
// and 13.
constexpr PanelCall step_11[] = {
    {message,            2677},
};
// A row, then the position entry. Unlike the object steps it has no separator, as in on_show_all,
// where position is followed directly by marked's row.
constexpr PanelCall step_12[] = {
    {row,                2678},
    {entry,              2679, position.form_entry, position.field},
};
// Same shape as step_12, with the texts 2680 and 2681.
constexpr PanelCall step_13[] = {
    {row,                2680},
    {entry,              2681, position.form_entry, position.field},
};
// Touches two parameters. It shows the marked entry and its linked state, a message, then a row
// and the selection's linked state without a selection entry. It is registered as
// rows_message_handler rather than link_rows_handler.
constexpr PanelCall step_14[] = {
    {entry,              2682, marked.form_entry, marked.field},
    {linked,             marked.form_entry, marked.field, marked.state_field, 2683, 2684},
    {message,            2685},
    {row,                2686},
    {linked,             selection.form_entry, selection.field, selection.state_field, 2687, 2688},
};
// The marked entry and its linked call, framed by a row and a separator that matches the one
// closing the marked block in on_show_all. Registered as link_rows_handler, like step_16.
constexpr PanelCall step_15[] = {
    {row,                2689},
    {entry,              2690, marked.form_entry, marked.field},
    {linked,             marked.form_entry, marked.field, marked.state_field, 2691, 2692},
    {separator},
};
// Same calls as step_15, with the texts 2693 through 2696.
constexpr PanelCall step_16[] = {
    {row,                2693},
    {entry,              2694, marked.form_entry, marked.field},
    {linked,             marked.form_entry, marked.field, marked.state_field, 2695, 2696},
    {separator},
};
// Mirrors step_14 with selection and marked swapped, then ends with an insert call on text 2704.
// It is the only table here that uses insert and the only row registered as insert_handler.
constexpr PanelCall step_17[] = {
    {entry,              2697, selection.form_entry, selection.field},
    {linked,             selection.form_entry, selection.field, selection.state_field, 2698, 2699},
    {message,            2700},
    {row,                2701},
    {linked,             marked.form_entry, marked.field, marked.state_field, 2702, 2703},
    {insert,             2704},
};
// The selection entry and its linked state between a row and insert_separator. The
// insert_separator matches the one after the selection block in on_open and on_show_all.
constexpr PanelCall step_18[] = {
    {row,                2705},
    {entry,              2706, selection.form_entry, selection.field},
    {linked,             selection.form_entry, selection.field, selection.state_field, 2707, 2708},
    {insert_separator},
};
// Same calls as step_18, with the texts 2709 through 2712.
constexpr PanelCall step_19[] = {
    {row,                2709},
    {entry,              2710, selection.form_entry, selection.field},
    {linked,             selection.form_entry, selection.field, selection.state_field, 2711, 2712},
    {insert_separator},
};
// A message only, text 2713. It comes before the size steps 21 and 22.
constexpr PanelCall step_20[] = {
    {message,            2713},
};
// The size choice call takes text 2715, the size form entry, a second text 2716 and the size
// field, framed by two rows. Like step_1, which also makes a choice call, it is registered as
// value_rows_handler.
constexpr PanelCall step_21[] = {
    {row,                2714},
    {choice,             2715, size.form_entry, 2716, size.field},
    {row,                2717},
};
// Same shape as step_21, with the texts 2718 through 2721.
constexpr PanelCall step_22[] = {
    {row,                2718},
    {choice,             2719, size.form_entry, 2720, size.field},
    {row,                2721},
};
// The amount entry and linked state, then a message and a row. Unlike steps 14 and 17 it touches
// no second parameter, yet it shares their rows_message_handler kind.
constexpr PanelCall step_23[] = {
    {entry,              2722, amount.form_entry, amount.field},
    {linked,             amount.form_entry, amount.field, amount.state_field, 2723, 2724},
    {message,            2725},
    {row,                2726},
};
// A row, then the amount entry and linked state with no separator after them; the amount block in
// on_show_all also ends without one.
constexpr PanelCall step_24[] = {
    {row,                2727},
    {entry,              2728, amount.form_entry, amount.field},
    {linked,             amount.form_entry, amount.field, amount.state_field, 2729, 2730},
};
// Same calls as step_24, with the texts 2731 through 2734.
constexpr PanelCall step_25[] = {
    {row,                2731},
    {entry,              2732, amount.form_entry, amount.field},
    {linked,             amount.form_entry, amount.field, amount.state_field, 2733, 2734},
};
// Shows the override field, a message and a row, then the amount's linked state without an amount
// entry. This is the third rows_message_handler table.
constexpr PanelCall step_26[] = {
    {field,              2735, amount_override.field},
    {message,            2736},
    {row,                2737},
    {linked,             amount.form_entry, amount.field, amount.state_field, 2738, 2739},
};
// The amount's plain field between two override fields. Amount is shown here by its field alone,
// not through an entry or linked call.
constexpr PanelCall step_27[] = {
    {field,              2740, amount_override.field},
    {field,              2741, amount.field},
    {field,              2742, amount_override.field},
};
// Same shape as step_27, with the texts 2744 to 2746. Its last text, 2746, appears again in
// step_29.
constexpr PanelCall step_28[] = {
    {field,              2744, amount_override.field},
    {field,              2745, amount.field},
    {field,              2746, amount_override.field},
};
// Row 2748, then the override field under 2746, the text step_28 ends on.
constexpr PanelCall step_29[] = {
    {row,                2748},
    {field,              2746, amount_override.field},
};
// A row alone, text 2749. The comment on its handler-table row explains the kind it is filed
// under.
constexpr PanelCall step_30[] = {
    {row,                2749},
};

// The handlers in the order the module registers them: the five of fixed
// position, then the step handlers from step 1 on.  Steps 28 and 29 are
// signalled by no state of the machine.
constexpr kit::Handler handler_table[] = {
    // key                   calls                       kind
    {key::close,             on_close,                   close_handler},
    {key::open,              on_open,                    open_handler},
    {key::show_all,          on_show_all,                show_all_handler},
    {key::tag_first,         on_tag_first,               tag_first_handler},
    {key::tag_second,        on_tag_second,              tag_second_handler},
    {key::step_1,            step_1,                     value_rows_handler},
    {key::step_2,            kit::no_calls,              noop_handler},
    {key::step_3,            kit::no_calls,              noop_handler},
    {key::step_4,            kit::no_calls,              noop_handler},
    {key::step_5,            step_5,                     field_rows_handler},
    {key::step_6,            step_6,                     field_rows_handler},
    {key::step_7,            step_7,                     field_rows_handler},
    {key::step_8,            step_8,                     message_handler},
    {key::step_9,            step_9,                     rows_handler},
    {key::step_10,           step_10,                    rows_handler},
    {key::step_11,           step_11,                    message_handler},
    {key::step_12,           step_12,                    rows_handler},
    {key::step_13,           step_13,                    rows_handler},
    {key::step_14,           step_14,                    rows_message_handler},
    {key::step_15,           step_15,                    link_rows_handler},
    {key::step_16,           step_16,                    link_rows_handler},
    {key::step_17,           step_17,                    insert_handler},
    {key::step_18,           step_18,                    link_rows_handler},
    {key::step_19,           step_19,                    link_rows_handler},
    {key::step_20,           step_20,                    message_handler},
    {key::step_21,           step_21,                    value_rows_handler},
    {key::step_22,           step_22,                    value_rows_handler},
    {key::step_23,           step_23,                    rows_message_handler},
    {key::step_24,           step_24,                    link_rows_handler},
    {key::step_25,           step_25,                    link_rows_handler},
    {key::step_26,           step_26,                    rows_message_handler},
    {key::step_27,           step_27,                    field_rows_handler},
    {key::step_28,           step_28,                    field_rows_handler},
    {key::step_29,           step_29,                    field_rows_handler},
    // The handler table calls a row without items a rows_handler; the kit's
    // step_kind files every handler of rows without entry items under
    // field_rows_handler.
    {key::step_30,           step_30,                    field_rows_handler},
};
// clang-format on

}  // namespace

// Built at compile time by kit::registrations, which combines panel_command's roles, symbols and
// tags with the rows of handler_table. The array's size is fixed at handler_count, so adding or
// removing a row of handler_table means changing that count with it.
constexpr std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix2::short_item_dialog
