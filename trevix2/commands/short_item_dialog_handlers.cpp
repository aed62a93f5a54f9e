// The 35 step handlers of short_item_dialog_command: the close and open
// handlers that restore and lay out its panel, the show-all handler, the two
// tag handlers, and the step handlers that show its parameters as the step
// machine announces its steps.  Each handler is its table of panel calls, run
// by kit::run_handler.
//
// The parameters the rows show: aux window (field 2540), object (entry 2567,
// field 2541), position (2569, 2542), marked (linked 2571, 2543, option
// field 2494), selection (linked 2573, 2544, option 2493), choice (choice
// entry 2577 on field 2545), amount (linked 2579, 2546, option 2499),
// override (field 2547), closing (field 2548, never shown).
#include "trevix2/commands/panel_roles.h"
#include "trevix2/top/functions.h"

namespace trevix2 {
namespace {

using kit::PanelCall;
using enum kit::PanelOp;
using enum kit::HandlerKind;

// clang-format off
constexpr kit::PanelCommand short_item_dialog{
    .roles         = &panel_roles,
    .command       = 2450,  // short_item_dialog_command
    .form_function = 6372,  // short_item_dialog_form
    .form_tag      = 2588,
    .panel_tag     = 2647,
};

// ---------------------------------------------------------- fixed positions
// Columns: op, then its operands a to e (kit::PanelOp says what each means).

constexpr PanelCall on_close[] = {
    {restore_state},
    {restore_message},
    {detach},
};

constexpr PanelCall on_open[] = {
    {attach},
    {row,                2590},   // parameter 2476, the auxiliary window
    {label,              2590},
    {row,                2591},   // parameter 148, the object
    {label,              2591},
    {label,              2592},
    {separator},
    {row,                2593},   // parameter 150, the position
    {label,              2593},
    {label,              2594},
    {row,                2595},   // parameter 152, the marked value
    {label,              2595},
    {label,              2596},
    {separator},
    {row,                2597},   // selection_param
    {label,              2597},
    {label,              2598},
    {insert_separator},
    {row,                2599},   // parameter 128, the choice
    {label,              2600},
    {label,              2599},
    {row,                2601},   // parameter 2483, the amount
    {label,              2601},
    {label,              2602},
    {row,                2603},   // parameter 161, the amount override
    {label,              2603},
    {row,                2604},   // closing_param
    {label,              2604},
    {end_layout},
};

constexpr PanelCall on_show_all[] = {
    // op                a     b     c     d     e
    {row,                2605},                          // parameter 2476
    {field,              2606, 2540},
    {field,              2607, 2540},
    {row,                2608},                          // parameter 148
    {entry,              2609, 2567, 2541},
    {entry,              2610, 2567, 2541},
    {separator},
    {row,                2611},                          // parameter 150
    {entry,              2612, 2569, 2542},
    {entry,              2613, 2569, 2542},
    {row,                2614},                          // parameter 152
    {entry,              2615, 2571, 2543},
    {linked,             2571, 2543, 2494, 2616, 2617},
    {entry,              2618, 2571, 2543},
    {linked,             2571, 2543, 2494, 2619, 2620},
    {separator},
    {row,                2621},                          // selection_param
    {entry,              2622, 2573, 2544},
    {linked,             2573, 2544, 2493, 2623, 2624},
    {entry,              2625, 2573, 2544},
    {linked,             2573, 2544, 2493, 2626, 2627},
    {insert_separator},
    {row,                2628},                          // parameter 128
    {choice,             2629, 2577, 2630, 2545},
    {row,                2631},
    {choice,             2632, 2577, 2633, 2545},
    {row,                2634},
    {row,                2635},                          // parameter 2483
    {entry,              2636, 2579, 2546},
    {linked,             2579, 2546, 2499, 2637, 2638},
    {entry,              2639, 2579, 2546},
    {linked,             2579, 2546, 2499, 2640, 2641},
    {row,                2642},                          // parameter 161
    {field,              2643, 2547},
    {field,              2644, 2547},
    {row,                2645},                          // closing_param
};

constexpr PanelCall on_tag_first[] = {{tag_first}};
constexpr PanelCall on_tag_second[] = {{tag_second}};

// ------------------------------------------------------------ step handlers
// One table per handler, named by its step; steps 2, 3 and 4 make no call.
//   op                  a     b     c     d     e

constexpr PanelCall step_1[] = {
    {field,              2649, 2540},
    {field,              2650, 2540},
    {entry,              2651, 2567, 2541},
    {entry,              2652, 2569, 2542},
    {entry,              2653, 2571, 2543},
    {linked,             2571, 2543, 2494, 2654, 2655},
    {entry,              2656, 2573, 2544},
    {linked,             2573, 2544, 2493, 2657, 2658},
    {choice,             2659, 2577, 2660, 2545},
    {row,                2661},
    {entry,              2662, 2579, 2546},
    {linked,             2579, 2546, 2499, 2663, 2664},
    {field,              2665, 2547},
    {field,              2666, 2547},
};
constexpr PanelCall step_5[] = {
    {field,              2667, 2540},
    {field,              2668, 2540},
};
constexpr PanelCall step_6[] = {
    {field,              2669, 2540},
    {field,              2670, 2540},
};
constexpr PanelCall step_7[] = {
    {row,                2671},
    {field,              2670, 2540},
};
constexpr PanelCall step_8[] = {
    {message,            2672},
};
constexpr PanelCall step_9[] = {
    {row,                2673},
    {entry,              2674, 2567, 2541},
    {separator},
};
constexpr PanelCall step_10[] = {
    {row,                2675},
    {entry,              2676, 2567, 2541},
    {separator},
};
constexpr PanelCall step_11[] = {
    {message,            2677},
};
constexpr PanelCall step_12[] = {
    {row,                2678},
    {entry,              2679, 2569, 2542},
};
constexpr PanelCall step_13[] = {
    {row,                2680},
    {entry,              2681, 2569, 2542},
};
constexpr PanelCall step_14[] = {
    {entry,              2682, 2571, 2543},
    {linked,             2571, 2543, 2494, 2683, 2684},
    {message,            2685},
    {row,                2686},
    {linked,             2573, 2544, 2493, 2687, 2688},
};
constexpr PanelCall step_15[] = {
    {row,                2689},
    {entry,              2690, 2571, 2543},
    {linked,             2571, 2543, 2494, 2691, 2692},
    {separator},
};
constexpr PanelCall step_16[] = {
    {row,                2693},
    {entry,              2694, 2571, 2543},
    {linked,             2571, 2543, 2494, 2695, 2696},
    {separator},
};
constexpr PanelCall step_17[] = {
    {entry,              2697, 2573, 2544},
    {linked,             2573, 2544, 2493, 2698, 2699},
    {message,            2700},
    {row,                2701},
    {linked,             2571, 2543, 2494, 2702, 2703},
    {insert,             2704},
};
constexpr PanelCall step_18[] = {
    {row,                2705},
    {entry,              2706, 2573, 2544},
    {linked,             2573, 2544, 2493, 2707, 2708},
    {insert_separator},
};
constexpr PanelCall step_19[] = {
    {row,                2709},
    {entry,              2710, 2573, 2544},
    {linked,             2573, 2544, 2493, 2711, 2712},
    {insert_separator},
};
constexpr PanelCall step_20[] = {
    {message,            2713},
};
constexpr PanelCall step_21[] = {
    {row,                2714},
    {choice,             2715, 2577, 2716, 2545},
    {row,                2717},
};
constexpr PanelCall step_22[] = {
    {row,                2718},
    {choice,             2719, 2577, 2720, 2545},
    {row,                2721},
};
constexpr PanelCall step_23[] = {
    {entry,              2722, 2579, 2546},
    {linked,             2579, 2546, 2499, 2723, 2724},
    {message,            2725},
    {row,                2726},
};
constexpr PanelCall step_24[] = {
    {row,                2727},
    {entry,              2728, 2579, 2546},
    {linked,             2579, 2546, 2499, 2729, 2730},
};
constexpr PanelCall step_25[] = {
    {row,                2731},
    {entry,              2732, 2579, 2546},
    {linked,             2579, 2546, 2499, 2733, 2734},
};
constexpr PanelCall step_26[] = {
    {field,              2735, 2547},
    {message,            2736},
    {row,                2737},
    {linked,             2579, 2546, 2499, 2738, 2739},
};
constexpr PanelCall step_27[] = {
    {field,              2740, 2547},
    {field,              2741, 2546},
    {field,              2742, 2547},
};
constexpr PanelCall step_28[] = {
    {field,              2744, 2547},
    {field,              2745, 2546},
    {field,              2746, 2547},
};
constexpr PanelCall step_29[] = {
    {row,                2748},
    {field,              2746, 2547},
};
constexpr PanelCall step_30[] = {
    {row,                2749},
};

// The kind of each step handler, as the command's handler table gives it.
constexpr kit::KindedCalls step_kinds[] = {
    // calls         kind
    {step_1,         value_rows_handler},
    {kit::no_calls,  noop_handler},            // step 2
    {kit::no_calls,  noop_handler},            // step 3
    {kit::no_calls,  noop_handler},            // step 4
    {step_5,         field_rows_handler},
    {step_6,         field_rows_handler},
    {step_7,         field_rows_handler},
    {step_8,         message_handler},
    {step_9,         rows_handler},
    {step_10,        rows_handler},
    {step_11,        message_handler},
    {step_12,        rows_handler},
    {step_13,        rows_handler},
    {step_14,        rows_message_handler},
    {step_15,        link_rows_handler},
    {step_16,        link_rows_handler},
    {step_17,        insert_handler},
    {step_18,        link_rows_handler},
    {step_19,        link_rows_handler},
    {step_20,        message_handler},
    {step_21,        value_rows_handler},
    {step_22,        value_rows_handler},
    {step_23,        rows_message_handler},
    {step_24,        link_rows_handler},
    {step_25,        link_rows_handler},
    {step_26,        rows_message_handler},
    {step_27,        field_rows_handler},
    {step_28,        field_rows_handler},
    {step_29,        field_rows_handler},
    // The handler table calls a row without items a rows_handler; the kit's
    // step_kind files every handler of rows without entry items under
    // field_rows_handler.
    {step_30,        field_rows_handler},
};
static_assert(kit::kinds_hold(step_kinds));
// clang-format on

void run(std::span<const PanelCall> calls) { kit::run_handler(short_item_dialog, calls); }

}  // namespace

void short_item_dialog_on_close(LAOBJ**) { run(on_close); }
void short_item_dialog_on_open(LAOBJ**) { run(on_open); }
void short_item_dialog_on_show_all(LAOBJ**) { run(on_show_all); }
void short_item_dialog_on_tag_first(LAOBJ**) { run(on_tag_first); }
void short_item_dialog_on_tag_second(LAOBJ**) { run(on_tag_second); }
void short_item_dialog_on_step_1(LAOBJ**) { run(step_1); }
void short_item_dialog_on_step_2(LAOBJ**) { run(kit::no_calls); }
void short_item_dialog_on_step_3(LAOBJ**) { run(kit::no_calls); }
void short_item_dialog_on_step_4(LAOBJ**) { run(kit::no_calls); }
void short_item_dialog_on_step_5(LAOBJ**) { run(step_5); }
void short_item_dialog_on_step_6(LAOBJ**) { run(step_6); }
void short_item_dialog_on_step_7(LAOBJ**) { run(step_7); }
void short_item_dialog_on_step_8(LAOBJ**) { run(step_8); }
void short_item_dialog_on_step_9(LAOBJ**) { run(step_9); }
void short_item_dialog_on_step_10(LAOBJ**) { run(step_10); }
void short_item_dialog_on_step_11(LAOBJ**) { run(step_11); }
void short_item_dialog_on_step_12(LAOBJ**) { run(step_12); }
void short_item_dialog_on_step_13(LAOBJ**) { run(step_13); }
void short_item_dialog_on_step_14(LAOBJ**) { run(step_14); }
void short_item_dialog_on_step_15(LAOBJ**) { run(step_15); }
void short_item_dialog_on_step_16(LAOBJ**) { run(step_16); }
void short_item_dialog_on_step_17(LAOBJ**) { run(step_17); }
void short_item_dialog_on_step_18(LAOBJ**) { run(step_18); }
void short_item_dialog_on_step_19(LAOBJ**) { run(step_19); }
void short_item_dialog_on_step_20(LAOBJ**) { run(step_20); }
void short_item_dialog_on_step_21(LAOBJ**) { run(step_21); }
void short_item_dialog_on_step_22(LAOBJ**) { run(step_22); }
void short_item_dialog_on_step_23(LAOBJ**) { run(step_23); }
void short_item_dialog_on_step_24(LAOBJ**) { run(step_24); }
void short_item_dialog_on_step_25(LAOBJ**) { run(step_25); }
void short_item_dialog_on_step_26(LAOBJ**) { run(step_26); }
void short_item_dialog_on_step_27(LAOBJ**) { run(step_27); }
void short_item_dialog_on_step_28(LAOBJ**) { run(step_28); }
void short_item_dialog_on_step_29(LAOBJ**) { run(step_29); }
void short_item_dialog_on_step_30(LAOBJ**) { run(step_30); }

}  // namespace trevix2
