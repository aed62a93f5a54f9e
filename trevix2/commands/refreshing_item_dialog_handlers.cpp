// The 41 step handlers of refreshing_item_dialog_command: the close and open
// handlers that restore and lay out its panel, the show-all handler, the two
// tag handlers, and the step handlers that show each parameter's items as
// the step machine announces its steps.  Most step handlers begin with a
// refresh: update_command_values, then the three choice parameters shown
// again from their panel fields.  Each handler is its table of panel calls,
// run by kit::run_handler.
//
// The parameters the rows show (entry name, panel field, option field,
// record key): 2788 (-, 2864, -, 2865), 148 (2903, 2866, -, 2867), 150 (2905,
// 2868, -, 2869), 152 (2907, 2870, 2807, 2871), selection_param (2909, 2872,
// 2806, 2873), choice_param (2913, 2874, -, 2875), 128 (2915, 2876, -, 2877),
// 2483 (2917, 2878, 2812, 2879), 161 (-, 2880, -, 2881), form_closing_param
// (2922, 2882, -, 2883), closing_param (-, 2884 never shown, -, 2885).
#include "trevix2/commands/panel_roles.h"
#include "trevix2/top/functions.h"

namespace trevix2 {
namespace {

using kit::NIL_K;
using kit::PanelCall;
using enum kit::PanelOp;
using enum kit::HandlerKind;

// clang-format off
constexpr kit::PanelCommand refreshing_item_dialog{
    .roles         = &panel_roles,
    .command       = 2761,  // refreshing_item_dialog_command
    .form_function = 6373,  // refreshing_item_dialog_form
    .form_tag      = 2929,
    .panel_tag     = 3028,
    .refresh       = {{2913, 2874},    // choice_param
                      {2915, 2876},    // parameter 128
                      {2922, 2882}},   // form_closing_param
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
    {row,                2931},   // parameter 2788
    {label,              2931},
    {row,                2932},   // parameter 148
    {label,              2932},
    {label,              2933},
    {separator},
    {row,                2934},   // parameter 150
    {label,              2934},
    {label,              2935},
    {row,                2936},   // parameter 152
    {label,              2936},
    {label,              2937},
    {separator},
    {row,                2938},   // selection_param
    {label,              2938},
    {label,              2939},
    {insert_separator},
    {row,                2940},   // choice_param
    {label,              2941},
    {label,              2940},
    {row,                2942},   // parameter 128
    {label,              2943},
    {label,              2942},
    {row,                2944},   // parameter 2483
    {label,              2944},
    {label,              2945},
    {row,                2946},   // parameter 161
    {label,              2946},
    {row,                2947},   // form_closing_param
    {label,              2948},
    {label,              2947},
    {row,                2949},   // closing_param
    {label,              2949},
    {end_layout},
};

constexpr PanelCall on_show_all[] = {
    // op                a     b     c     d     e
    {row,                2950},                          // parameter 2788
    {field,              2951, 2864},
    {field,              2952, 2864},
    {record_key,         2953, NIL_K,  NIL_K,  2865},
    {row,                2954},                          // parameter 148
    {entry,              2955, 2903, 2866},
    {entry,              2956, 2903, 2866},
    {record_key,         2957, 2958, NIL_K,  2867},
    {separator},
    {row,                2959},                          // parameter 150
    {entry,              2960, 2905, 2868},
    {entry,              2961, 2905, 2868},
    {record_key,         2962, 2963, NIL_K,  2869},
    {row,                2964},                          // parameter 152
    {entry,              2965, 2907, 2870},
    {linked,             2907, 2870, 2807, 2966, 2967},
    {entry,              2968, 2907, 2870},
    {linked,             2907, 2870, 2807, 2969, 2970},
    {record_key,         2971, 2972, 2973, 2871},
    {separator},
    {row,                2974},                          // selection_param
    {entry,              2975, 2909, 2872},
    {linked,             2909, 2872, 2806, 2976, 2977},
    {entry,              2978, 2909, 2872},
    {linked,             2909, 2872, 2806, 2979, 2980},
    {record_key,         2981, 2982, 2983, 2873},
    {insert_separator},
    {row,                2984},                          // choice_param
    {choice,             2985, 2913, 2986, 2874},
    {row,                2987},
    {choice,             2988, 2913, 2989, 2874},
    {row,                2990},
    {record_key,         2991, 2992, NIL_K,  2875},
    {row,                2993},                          // parameter 128
    {choice,             2994, 2915, 2995, 2876},
    {row,                2996},
    {choice,             2997, 2915, 2998, 2876},
    {row,                2999},
    {record_key,         3000, 3001, NIL_K,  2877},
    {row,                3002},                          // parameter 2483
    {entry,              3003, 2917, 2878},
    {linked,             2917, 2878, 2812, 3004, 3005},
    {entry,              3006, 2917, 2878},
    {linked,             2917, 2878, 2812, 3007, 3008},
    {record_key,         3009, 3010, 3011, 2879},
    {row,                3012},                          // parameter 161
    {field,              3013, 2880},
    {field,              3014, 2880},
    {record_key,         3015, NIL_K,  NIL_K,  2881},
    {row,                3016},                          // form_closing_param
    {choice,             3017, 2922, 3018, 2882},
    {row,                3019},
    {choice,             3020, 2922, 3021, 2882},
    {row,                3022},
    {record_key,         3023, 3024, NIL_K,  2883},
    {row,                3025},                          // closing_param
    {record_key,         3026, NIL_K,  NIL_K,  2885},
};

constexpr PanelCall on_tag_first[] = {{tag_first}};
constexpr PanelCall on_tag_second[] = {{tag_second}};

// ------------------------------------------------------------ step handlers
// One table per handler, named by its step; steps 2, 3 and 4 make no call.
// A refresh row's operand is the first of its six text constants.
//   op                  a     b     c     d     e

constexpr PanelCall step_1[] = {
    {refresh,            3030},
    {field,              3036, 2864},                    // parameter 2788
    {record_key,         3037, NIL_K,  NIL_K,  2865},
    {field,              3038, 2864},
    {record_key,         3039, 3040, NIL_K,  2867},        // parameter 148
    {entry,              3041, 2903, 2866},
    {record_key,         3042, 3043, NIL_K,  2869},        // parameter 150
    {entry,              3044, 2905, 2868},
    {record_key,         3045, 3046, 3047, 2871},        // parameter 152
    {entry,              3048, 2907, 2870},
    {linked,             2907, 2870, 2807, 3049, 3050},
    {record_key,         3051, 3052, 3053, 2873},        // selection_param
    {entry,              3054, 2909, 2872},
    {linked,             2909, 2872, 2806, 3055, 3056},
    {record_key,         3057, 3058, NIL_K,  2875},        // choice_param
    {choice,             3059, 2913, 3060, 2874},
    {row,                3061},
    {record_key,         3062, 3063, NIL_K,  2877},        // parameter 128
    {choice,             3064, 2915, 3065, 2876},
    {row,                3066},
    {record_key,         3067, 3068, 3069, 2879},        // parameter 2483
    {entry,              3070, 2917, 2878},
    {linked,             2917, 2878, 2812, 3071, 3072},
    {field,              3073, 2880},                    // parameter 161
    {record_key,         3074, NIL_K,  NIL_K,  2881},
    {field,              3075, 2880},
    {record_key,         3076, 3077, NIL_K,  2883},        // form_closing_param
    {choice,             3078, 2922, 3079, 2882},
    {row,                3080},
    {record_key,         3081, NIL_K,  NIL_K,  2885},        // closing_param
};
constexpr PanelCall step_5[] = {
    {refresh,            3082},
    {field,              3088, 2864},
    {field,              3089, 2864},
    {record_key,         3090, NIL_K,  NIL_K,  2865},
};
constexpr PanelCall step_6[] = {
    {refresh,            3091},
    {field,              3097, 2864},
    {field,              3098, 2864},
    {record_key,         3099, NIL_K,  NIL_K,  2865},
};
constexpr PanelCall step_7[] = {
    {refresh,            3100},
    {row,                3106},
    {field,              3098, 2864},
    {record_key,         3099, NIL_K,  NIL_K,  2865},
};
constexpr PanelCall step_8[] = {
    {message,            3107},
};
constexpr PanelCall step_9[] = {
    {refresh,            3108},
    {row,                3114},
    {entry,              3115, 2903, 2866},
    {record_key,         3116, 3117, NIL_K,  2867},
    {separator},
};
constexpr PanelCall step_10[] = {
    {refresh,            3118},
    {row,                3124},
    {entry,              3125, 2903, 2866},
    {record_key,         3126, 3127, NIL_K,  2867},
    {separator},
};
constexpr PanelCall step_11[] = {
    {message,            3128},
};
constexpr PanelCall step_12[] = {
    {refresh,            3129},
    {row,                3135},
    {entry,              3136, 2905, 2868},
    {record_key,         3137, 3138, NIL_K,  2869},
};
constexpr PanelCall step_13[] = {
    {refresh,            3139},
    {row,                3145},
    {entry,              3146, 2905, 2868},
    {record_key,         3147, 3148, NIL_K,  2869},
};
constexpr PanelCall step_14[] = {
    {entry,              3149, 2907, 2870},
    {linked,             2907, 2870, 2807, 3150, 3151},
    {message,            3152},
    {row,                3153},
    {linked,             2909, 2872, 2806, 3154, 3155},
};
constexpr PanelCall step_15[] = {
    {refresh,            3156},
    {row,                3162},
    {entry,              3163, 2907, 2870},
    {linked,             2907, 2870, 2807, 3164, 3165},
    {record_key,         3166, 3167, 3168, 2871},
    {separator},
};
constexpr PanelCall step_16[] = {
    {refresh,            3169},
    {row,                3175},
    {entry,              3176, 2907, 2870},
    {linked,             2907, 2870, 2807, 3177, 3178},
    {record_key,         3179, 3180, 3181, 2871},
    {separator},
};
constexpr PanelCall step_17[] = {
    {entry,              3182, 2909, 2872},
    {linked,             2909, 2872, 2806, 3183, 3184},
    {message,            3185},
    {row,                3186},
    {linked,             2907, 2870, 2807, 3187, 3188},
    {insert,             3189},
};
constexpr PanelCall step_18[] = {
    {refresh,            3190},
    {row,                3196},
    {entry,              3197, 2909, 2872},
    {linked,             2909, 2872, 2806, 3198, 3199},
    {record_key,         3200, 3201, 3202, 2873},
    {insert_separator},
};
constexpr PanelCall step_19[] = {
    {refresh,            3203},
    {row,                3209},
    {entry,              3210, 2909, 2872},
    {linked,             2909, 2872, 2806, 3211, 3212},
    {record_key,         3213, 3214, 3215, 2873},
    {insert_separator},
};
constexpr PanelCall step_20[] = {
    {message,            3216},
};
constexpr PanelCall step_21[] = {
    {refresh,            3217},
    {row,                3223},
    {choice,             3224, 2913, 3225, 2874},
    {row,                3226},
    {record_key,         3227, 3228, NIL_K,  2875},
};
constexpr PanelCall step_22[] = {
    {refresh,            3229},
    {row,                3235},
    {choice,             3236, 2913, 3237, 2874},
    {row,                3238},
    {record_key,         3239, 3240, NIL_K,  2875},
};
constexpr PanelCall step_23[] = {
    {message,            3241},
};
constexpr PanelCall step_24[] = {
    {refresh,            3242},
    {row,                3248},
    {choice,             3249, 2915, 3250, 2876},
    {row,                3251},
    {record_key,         3252, 3253, NIL_K,  2877},
};
constexpr PanelCall step_25[] = {
    {refresh,            3254},
    {row,                3260},
    {choice,             3261, 2915, 3262, 2876},
    {row,                3263},
    {record_key,         3264, 3265, NIL_K,  2877},
};
constexpr PanelCall step_26[] = {
    {entry,              3266, 2917, 2878},
    {linked,             2917, 2878, 2812, 3267, 3268},
    {message,            3269},
    {row,                3270},
};
constexpr PanelCall step_27[] = {
    {refresh,            3271},
    {row,                3277},
    {entry,              3278, 2917, 2878},
    {linked,             2917, 2878, 2812, 3279, 3280},
    {record_key,         3281, 3282, 3283, 2879},
    {record_key,         3284, 3285, NIL_K,  2883},
};
constexpr PanelCall step_28[] = {
    {refresh,            3286},
    {row,                3292},
    {entry,              3293, 2917, 2878},
    {linked,             2917, 2878, 2812, 3294, 3295},
    {record_key,         3296, 3297, 3298, 2879},
    {record_key,         3299, 3300, NIL_K,  2883},
};
constexpr PanelCall step_29[] = {
    {field,              3301, 2880},
    {message,            3302},
    {row,                3303},
    {linked,             2917, 2878, 2812, 3304, 3305},
};
constexpr PanelCall step_30[] = {
    {refresh,            3306},
    {field,              3312, 2880},
    {field,              3313, 2878},
    {field,              3314, 2880},
    {record_key,         3315, NIL_K,  NIL_K,  2881},
    {record_key,         3316, 3317, NIL_K,  2883},
};
constexpr PanelCall step_31[] = {
    {refresh,            3319},
    {field,              3325, 2880},
    {field,              3326, 2878},
    {field,              3327, 2880},
    {record_key,         3328, NIL_K,  NIL_K,  2881},
    {record_key,         3329, 3330, NIL_K,  2883},
};
constexpr PanelCall step_32[] = {
    {refresh,            3332},
    {row,                3338},
    {field,              3327, 2880},
    {record_key,         3328, NIL_K,  NIL_K,  2881},
    {record_key,         3329, 3330, NIL_K,  2883},
};
constexpr PanelCall step_33[] = {
    {message,            3339},
};
constexpr PanelCall step_34[] = {
    {refresh,            3340},
    {row,                3346},
    {choice,             3347, 2922, 3348, 2882},
    {row,                3349},
    {record_key,         3350, 3351, NIL_K,  2883},
};
constexpr PanelCall step_35[] = {
    {refresh,            3352},
    {row,                3358},
    {choice,             3359, 2922, 3360, 2882},
    {row,                3361},
    {record_key,         3362, 3363, NIL_K,  2883},
};
constexpr PanelCall step_36[] = {
    {row,                3364},
    {record_key,         3365, NIL_K,  NIL_K,  2885},
    {refresh,            3366},
};

// The kind of each step handler, as the command's handler table gives it.
constexpr kit::KindedCalls step_kinds[] = {
    // calls         kind
    {step_1,         refresh_handler},
    {kit::no_calls,  noop_handler},            // step 2
    {kit::no_calls,  noop_handler},            // step 3
    {kit::no_calls,  noop_handler},            // step 4
    {step_5,         refresh_handler},
    {step_6,         refresh_handler},
    {step_7,         refresh_handler},
    {step_8,         message_handler},
    {step_9,         refresh_handler},
    {step_10,        refresh_handler},
    {step_11,        message_handler},
    {step_12,        refresh_handler},
    {step_13,        refresh_handler},
    {step_14,        rows_message_handler},
    {step_15,        refresh_handler},
    {step_16,        refresh_handler},
    {step_17,        insert_handler},
    {step_18,        refresh_handler},
    {step_19,        refresh_handler},
    {step_20,        message_handler},
    {step_21,        refresh_handler},
    {step_22,        refresh_handler},
    {step_23,        message_handler},
    {step_24,        refresh_handler},
    {step_25,        refresh_handler},
    {step_26,        rows_message_handler},
    {step_27,        refresh_handler},
    {step_28,        refresh_handler},
    {step_29,        rows_message_handler},
    {step_30,        refresh_handler},
    {step_31,        refresh_handler},
    {step_32,        refresh_handler},
    {step_33,        message_handler},
    {step_34,        refresh_handler},
    {step_35,        refresh_handler},
    {step_36,        refresh_handler},
};
static_assert(kit::kinds_hold(step_kinds));
// clang-format on

void run(std::span<const PanelCall> calls) { kit::run_handler(refreshing_item_dialog, calls); }

}  // namespace

void refreshing_item_dialog_on_close(LAOBJ**) { run(on_close); }
void refreshing_item_dialog_on_open(LAOBJ**) { run(on_open); }
void refreshing_item_dialog_on_show_all(LAOBJ**) { run(on_show_all); }
void refreshing_item_dialog_on_tag_first(LAOBJ**) { run(on_tag_first); }
void refreshing_item_dialog_on_tag_second(LAOBJ**) { run(on_tag_second); }
void refreshing_item_dialog_on_step_1(LAOBJ**) { run(step_1); }
void refreshing_item_dialog_on_step_2(LAOBJ**) { run(kit::no_calls); }
void refreshing_item_dialog_on_step_3(LAOBJ**) { run(kit::no_calls); }
void refreshing_item_dialog_on_step_4(LAOBJ**) { run(kit::no_calls); }
void refreshing_item_dialog_on_step_5(LAOBJ**) { run(step_5); }
void refreshing_item_dialog_on_step_6(LAOBJ**) { run(step_6); }
void refreshing_item_dialog_on_step_7(LAOBJ**) { run(step_7); }
void refreshing_item_dialog_on_step_8(LAOBJ**) { run(step_8); }
void refreshing_item_dialog_on_step_9(LAOBJ**) { run(step_9); }
void refreshing_item_dialog_on_step_10(LAOBJ**) { run(step_10); }
void refreshing_item_dialog_on_step_11(LAOBJ**) { run(step_11); }
void refreshing_item_dialog_on_step_12(LAOBJ**) { run(step_12); }
void refreshing_item_dialog_on_step_13(LAOBJ**) { run(step_13); }
void refreshing_item_dialog_on_step_14(LAOBJ**) { run(step_14); }
void refreshing_item_dialog_on_step_15(LAOBJ**) { run(step_15); }
void refreshing_item_dialog_on_step_16(LAOBJ**) { run(step_16); }
void refreshing_item_dialog_on_step_17(LAOBJ**) { run(step_17); }
void refreshing_item_dialog_on_step_18(LAOBJ**) { run(step_18); }
void refreshing_item_dialog_on_step_19(LAOBJ**) { run(step_19); }
void refreshing_item_dialog_on_step_20(LAOBJ**) { run(step_20); }
void refreshing_item_dialog_on_step_21(LAOBJ**) { run(step_21); }
void refreshing_item_dialog_on_step_22(LAOBJ**) { run(step_22); }
void refreshing_item_dialog_on_step_23(LAOBJ**) { run(step_23); }
void refreshing_item_dialog_on_step_24(LAOBJ**) { run(step_24); }
void refreshing_item_dialog_on_step_25(LAOBJ**) { run(step_25); }
void refreshing_item_dialog_on_step_26(LAOBJ**) { run(step_26); }
void refreshing_item_dialog_on_step_27(LAOBJ**) { run(step_27); }
void refreshing_item_dialog_on_step_28(LAOBJ**) { run(step_28); }
void refreshing_item_dialog_on_step_29(LAOBJ**) { run(step_29); }
void refreshing_item_dialog_on_step_30(LAOBJ**) { run(step_30); }
void refreshing_item_dialog_on_step_31(LAOBJ**) { run(step_31); }
void refreshing_item_dialog_on_step_32(LAOBJ**) { run(step_32); }
void refreshing_item_dialog_on_step_33(LAOBJ**) { run(step_33); }
void refreshing_item_dialog_on_step_34(LAOBJ**) { run(step_34); }
void refreshing_item_dialog_on_step_35(LAOBJ**) { run(step_35); }
void refreshing_item_dialog_on_step_36(LAOBJ**) { run(step_36); }

}  // namespace trevix2
