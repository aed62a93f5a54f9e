// The 41 step handlers of refreshing_item_dialog_command: the close and open
// handlers that restore and lay out its panel, the show-all handler, the two
// tag handlers, and the step handlers that show each parameter's items as
// the step machine announces its steps.  Most step handlers begin with a
// refresh: update_command_values, then the three choice parameters shown
// again from their panel fields.  Each handler is its table of panel calls,
// run by kit::run_handler, and one row of the handler table at the end,
// which the module registers.  The rows show the command's parameters by
// name (refreshing_item_dialog.h): their load fields, form entries, option
// fields and record keys; the closing parameter's field is never shown.
#include "trevix2/commands/panel_roles.h"
#include "trevix2/commands/refreshing_item_dialog.h"

namespace trevix2::refreshing_item_dialog {
namespace {

using kit::NIL_K;
using kit::PanelCall;
using enum kit::PanelOp;
using enum kit::HandlerKind;

// clang-format off
constexpr kit::PanelCommand panel_command{
    .roles         = &panel_roles,
    .command       = command_symbol,
    .form_function = form_symbol,
    .form_tag      = 2929,
    .panel_tag     = 3028,
    .refresh       = {{choice_param.form_entry, choice_param.field},
                      {size.form_entry,         size.field},
                      {form_closing.form_entry, form_closing.field}},
};

// ---------------------------------------------------------- fixed positions
// Columns: op, then its operands a to e (kit::PanelOp says what each means).
// The close and tag handlers are the item dialogs' (item_dialog_family.h).

constexpr PanelCall on_open[] = {
    {attach},
    {row,                2931},   // aux_window
    {label,              2931},
    {row,                2932},   // object
    {label,              2932},
    {label,              2933},
    {separator},
    {row,                2934},   // position
    {label,              2934},
    {label,              2935},
    {row,                2936},   // marked
    {label,              2936},
    {label,              2937},
    {separator},
    {row,                2938},   // selection
    {label,              2938},
    {label,              2939},
    {insert_separator},
    {row,                2940},   // choice_param
    {label,              2941},
    {label,              2940},
    {row,                2942},   // size
    {label,              2943},
    {label,              2942},
    {row,                2944},   // amount
    {label,              2944},
    {label,              2945},
    {row,                2946},   // amount_override
    {label,              2946},
    {row,                2947},   // form_closing
    {label,              2948},
    {label,              2947},
    {row,                2949},   // closing
    {label,              2949},
    {end_layout},
};

// Shows every parameter in the same order as on_open's rows, with the separator after object and
// marked and the insert_separator after selection. Each parameter gets a row, two display calls
// and its record key. A linked parameter (marked, selection, amount) pairs each entry with a
// linked call and gives its record_key three text constants. aux_window, amount_override and
// closing show only plain fields and pass NIL_K for both b and c. Each choice parameter sets a row
// before each of its two choices and before its key.
constexpr PanelCall on_show_all[] = {
    // op                a     b     c     d     e
    {row,                2950},                          // aux_window
    {field,              2951, aux_window.field},
    {field,              2952, aux_window.field},
    {record_key,         2953, NIL_K, NIL_K, aux_window.record_key},
    {row,                2954},                          // object
    {entry,              2955, object.form_entry, object.field},
    {entry,              2956, object.form_entry, object.field},
    {record_key,         2957, 2958, NIL_K, object.record_key},
    {separator},
    {row,                2959},                          // position
    {entry,              2960, position.form_entry, position.field},
    {entry,              2961, position.form_entry, position.field},
    {record_key,         2962, 2963, NIL_K, position.record_key},
    {row,                2964},                          // marked
    {entry,              2965, marked.form_entry, marked.field},
    {linked,             marked.form_entry, marked.field, marked.state_field, 2966, 2967},
    {entry,              2968, marked.form_entry, marked.field},
    {linked,             marked.form_entry, marked.field, marked.state_field, 2969, 2970},
    {record_key,         2971, 2972, 2973, marked.record_key},
    {separator},
    {row,                2974},                          // selection
    {entry,              2975, selection.form_entry, selection.field},
    {linked,             selection.form_entry, selection.field, selection.state_field, 2976, 2977},
    {entry,              2978, selection.form_entry, selection.field},
    {linked,             selection.form_entry, selection.field, selection.state_field, 2979, 2980},
    {record_key,         2981, 2982, 2983, selection.record_key},
    {insert_separator},
    {row,                2984},                          // choice_param
    {choice,             2985, choice_param.form_entry, 2986, choice_param.field},
    {row,                2987},
    {choice,             2988, choice_param.form_entry, 2989, choice_param.field},
    {row,                2990},
    {record_key,         2991, 2992, NIL_K, choice_param.record_key},
    {row,                2993},                          // size
    {choice,             2994, size.form_entry, 2995, size.field},
    {row,                2996},
    {choice,             2997, size.form_entry, 2998, size.field},
    {row,                2999},
    {record_key,         3000, 3001, NIL_K, size.record_key},
    {row,                3002},                          // amount
    {entry,              3003, amount.form_entry, amount.field},
    {linked,             amount.form_entry, amount.field, amount.state_field, 3004, 3005},
    {entry,              3006, amount.form_entry, amount.field},
    {linked,             amount.form_entry, amount.field, amount.state_field, 3007, 3008},
    {record_key,         3009, 3010, 3011, amount.record_key},
    {row,                3012},                          // amount_override
    {field,              3013, amount_override.field},
    {field,              3014, amount_override.field},
    {record_key,         3015, NIL_K, NIL_K, amount_override.record_key},
    {row,                3016},                          // form_closing
    {choice,             3017, form_closing.form_entry, 3018, form_closing.field},
    {row,                3019},
    {choice,             3020, form_closing.form_entry, 3021, form_closing.field},
    {row,                3022},
    {record_key,         3023, 3024, NIL_K, form_closing.record_key},
    {row,                3025},                          // closing
    {record_key,         3026, NIL_K, NIL_K, closing.record_key},
};

// ------------------------------------------------------------ step handlers
// One table per handler, named by its step; steps 2, 3 and 4 make no call.
// A refresh row's operand is the first of its six text constants.
//   op                  a     b     c     d     e

constexpr PanelCall step_1[] = {
    {refresh,            3030},
    {field,              3036, aux_window.field}, // aux_window
    {record_key,         3037, NIL_K, NIL_K, aux_window.record_key},
    {field,              3038, aux_window.field},
    {record_key,         3039, 3040, NIL_K, object.record_key}, // object
    {entry,              3041, object.form_entry, object.field},
    {record_key,         3042, 3043, NIL_K, position.record_key}, // position
    {entry,              3044, position.form_entry, position.field},
    {record_key,         3045, 3046, 3047, marked.record_key}, // marked
    {entry,              3048, marked.form_entry, marked.field},
    {linked,             marked.form_entry, marked.field, marked.state_field, 3049, 3050},
    {record_key,         3051, 3052, 3053, selection.record_key}, // selection
    {entry,              3054, selection.form_entry, selection.field},
    {linked,             selection.form_entry, selection.field, selection.state_field, 3055, 3056},
    {record_key,         3057, 3058, NIL_K, choice_param.record_key}, // choice_param
    {choice,             3059, choice_param.form_entry, 3060, choice_param.field},
    {row,                3061},
    {record_key,         3062, 3063, NIL_K, size.record_key}, // size
    {choice,             3064, size.form_entry, 3065, size.field},
    {row,                3066},
    {record_key,         3067, 3068, 3069, amount.record_key}, // amount
    {entry,              3070, amount.form_entry, amount.field},
    {linked,             amount.form_entry, amount.field, amount.state_field, 3071, 3072},
    {field,              3073, amount_override.field}, // amount_override
    {record_key,         3074, NIL_K, NIL_K, amount_override.record_key},
    {field,              3075, amount_override.field},
    {record_key,         3076, 3077, NIL_K, form_closing.record_key}, // form_closing
    {choice,             3078, form_closing.form_entry, 3079, form_closing.field},
    {row,                3080},
    {record_key,         3081, NIL_K, NIL_K, closing.record_key}, // closing
};
// The refresh row uses 3082 through 3087, six constants, so the next call starts at 3088.
// aux_window is shown twice from its field and then by record key, with no row call; step_6 has
// the same shape.
constexpr PanelCall step_5[] = {
    {refresh,            3082},
    {field,              3088, aux_window.field},
    {field,              3089, aux_window.field},
    {record_key,         3090, NIL_K, NIL_K, aux_window.record_key},
};
// This table matches step_5 call for call and differs only in text constants. Its refresh takes
// 3091 to 3096, so the first field starts at 3097.
constexpr PanelCall step_6[] = {
    {refresh,            3091},
    {field,              3097, aux_window.field},
    {field,              3098, aux_window.field},
    {record_key,         3099, NIL_K, NIL_K, aux_window.record_key},
};
// This table reuses step_6's 3098 and 3099 for the second field and the record key. In place of
// step_6's first field it has a row, so aux_window is shown once here, not twice.
constexpr PanelCall step_7[] = {
    {refresh,            3100},
    {row,                3106},
    {field,              3098, aux_window.field},
    {record_key,         3099, NIL_K, NIL_K, aux_window.record_key},
};
// A message_handler table holds a single message call and no refresh. The same one-call shape is
// used for steps 11, 20, 23 and 33.
constexpr PanelCall step_8[] = {
    {message,            3107},
};
// Shows object alone: a row, one entry and its record key. It ends with the separator that follows
// object in on_open and on_show_all, which keeps the panel's grouping when this step redraws
// object.
constexpr PanelCall step_9[] = {
    {refresh,            3108},
    {row,                3114},
    {entry,              3115, object.form_entry, object.field},
    {record_key,         3116, 3117, NIL_K, object.record_key},
    {separator},
};
// This table has the same shape as step_9 with its own constants. The refresh takes 3118 to 3123,
// so the row is 3124.
constexpr PanelCall step_10[] = {
    {refresh,            3118},
    {row,                3124},
    {entry,              3125, object.form_entry, object.field},
    {record_key,         3126, 3127, NIL_K, object.record_key},
    {separator},
};
// A one-call message table, placed between the object steps 9 and 10 and the position steps 12 and
// 13.
constexpr PanelCall step_11[] = {
    {message,            3128},
};
// Shows position with a row, an entry and its record key. It has no separator because in on_open
// none follows position; marked comes straight after it in the same group.
constexpr PanelCall step_12[] = {
    {refresh,            3129},
    {row,                3135},
    {entry,              3136, position.form_entry, position.field},
    {record_key,         3137, 3138, NIL_K, position.record_key},
};
// This table has the same shape as step_12. Its refresh spans 3139 to 3144, and the row starts at
// 3145.
constexpr PanelCall step_13[] = {
    {refresh,            3139},
    {row,                3145},
    {entry,              3146, position.form_entry, position.field},
    {record_key,         3147, 3148, NIL_K, position.record_key},
};
// A rows_message handler that starts without a refresh. It shows marked's entry and linked state,
// then a message and a row, and ends with selection's linked state. Selection's entry and record
// key are not shown here.
constexpr PanelCall step_14[] = {
    {entry,              3149, marked.form_entry, marked.field},
    {linked,             marked.form_entry, marked.field, marked.state_field, 3150, 3151},
    {message,            3152},
    {row,                3153},
    {linked,             selection.form_entry, selection.field, selection.state_field, 3154, 3155},
};
// Shows marked as a linked parameter: an entry paired with its linked call, then a three-constant
// record key. It ends with the separator that follows marked in on_open.
constexpr PanelCall step_15[] = {
    {refresh,            3156},
    {row,                3162},
    {entry,              3163, marked.form_entry, marked.field},
    {linked,             marked.form_entry, marked.field, marked.state_field, 3164, 3165},
    {record_key,         3166, 3167, 3168, marked.record_key},
    {separator},
};
// This table has the same shape as step_15. Its refresh uses 3169 to 3174, so the row is 3175.
constexpr PanelCall step_16[] = {
    {refresh,            3169},
    {row,                3175},
    {entry,              3176, marked.form_entry, marked.field},
    {linked,             marked.form_entry, marked.field, marked.state_field, 3177, 3178},
    {record_key,         3179, 3180, 3181, marked.record_key},
    {separator},
};
// An insert_handler table that mirrors step_14 with the two linked parameters swapped. It shows
// selection's entry and linked call, a message and a row, then marked's linked call. It is the
// only table here with an insert call, which comes last.
constexpr PanelCall step_17[] = {
    {entry,              3182, selection.form_entry, selection.field},
    {linked,             selection.form_entry, selection.field, selection.state_field, 3183, 3184},
    {message,            3185},
    {row,                3186},
    {linked,             marked.form_entry, marked.field, marked.state_field, 3187, 3188},
    {insert,             3189},
};
// Shows selection as a linked parameter and ends with insert_separator, not separator. This
// matches the insert_separator after selection in on_open and on_show_all.
constexpr PanelCall step_18[] = {
    {refresh,            3190},
    {row,                3196},
    {entry,              3197, selection.form_entry, selection.field},
    {linked,             selection.form_entry, selection.field, selection.state_field, 3198, 3199},
    {record_key,         3200, 3201, 3202, selection.record_key},
    {insert_separator},
};
// This table has the same shape as step_18. Its refresh spans 3203 to 3208, so the row starts at
// 3209.
constexpr PanelCall step_19[] = {
    {refresh,            3203},
    {row,                3209},
    {entry,              3210, selection.form_entry, selection.field},
    {linked,             selection.form_entry, selection.field, selection.state_field, 3211, 3212},
    {record_key,         3213, 3214, 3215, selection.record_key},
    {insert_separator},
};
// A one-call message table that sits between the selection steps and the choice_param steps.
constexpr PanelCall step_20[] = {
    {message,            3216},
};
// Shows choice_param with a row before the choice and another before the record key, the same
// layout on_show_all uses for each choice. The refresh has already re-shown choice_param from its
// panel field before this choice is drawn.
constexpr PanelCall step_21[] = {
    {refresh,            3217},
    {row,                3223},
    {choice,             3224, choice_param.form_entry, 3225, choice_param.field},
    {row,                3226},
    {record_key,         3227, 3228, NIL_K, choice_param.record_key},
};
// This table has the same shape as step_21. Its refresh uses 3229 to 3234, and the first row is
// 3235.
constexpr PanelCall step_22[] = {
    {refresh,            3229},
    {row,                3235},
    {choice,             3236, choice_param.form_entry, 3237, choice_param.field},
    {row,                3238},
    {record_key,         3239, 3240, NIL_K, choice_param.record_key},
};
// A one-call message table between the choice_param steps and the size steps.
constexpr PanelCall step_23[] = {
    {message,            3241},
};
// Shows size with the same row, choice, row and record-key layout as choice_param. The size list
// in the form has one choice.
constexpr PanelCall step_24[] = {
    {refresh,            3242},
    {row,                3248},
    {choice,             3249, size.form_entry, 3250, size.field},
    {row,                3251},
    {record_key,         3252, 3253, NIL_K, size.record_key},
};
// This table has the same shape as step_24. Its refresh spans 3254 to 3259, so the row is 3260.
constexpr PanelCall step_25[] = {
    {refresh,            3254},
    {row,                3260},
    {choice,             3261, size.form_entry, 3262, size.field},
    {row,                3263},
    {record_key,         3264, 3265, NIL_K, size.record_key},
};
// A rows_message table that shows amount's entry and linked state, then a message and a row.
// Unlike step_14 and step_29, nothing is shown after the row.
constexpr PanelCall step_26[] = {
    {entry,              3266, amount.form_entry, amount.field},
    {linked,             amount.form_entry, amount.field, amount.state_field, 3267, 3268},
    {message,            3269},
    {row,                3270},
};
// Shows amount as a linked parameter, then form_closing's record key. So a step on amount also
// redraws form_closing's key, though not its choice.
constexpr PanelCall step_27[] = {
    {refresh,            3271},
    {row,                3277},
    {entry,              3278, amount.form_entry, amount.field},
    {linked,             amount.form_entry, amount.field, amount.state_field, 3279, 3280},
    {record_key,         3281, 3282, 3283, amount.record_key},
    {record_key,         3284, 3285, NIL_K, form_closing.record_key},
};
// This table has the same shape as step_27. Its refresh takes 3286 to 3291, and the row is 3292.
constexpr PanelCall step_28[] = {
    {refresh,            3286},
    {row,                3292},
    {entry,              3293, amount.form_entry, amount.field},
    {linked,             amount.form_entry, amount.field, amount.state_field, 3294, 3295},
    {record_key,         3296, 3297, 3298, amount.record_key},
    {record_key,         3299, 3300, NIL_K, form_closing.record_key},
};
// A rows_message table that shows amount_override's field, a message and a row, then amount's
// linked state. amount_override is labelled_style_linked in the form.
constexpr PanelCall step_29[] = {
    {field,              3301, amount_override.field},
    {message,            3302},
    {row,                3303},
    {linked,             amount.form_entry, amount.field, amount.state_field, 3304, 3305},
};
// Shows amount_override's field around amount's field: override, amount, override. It then shows
// the record keys of amount_override and form_closing. No row call is made, just as aux_window's
// steps 5 and 6 make none.
constexpr PanelCall step_30[] = {
    {refresh,            3306},
    {field,              3312, amount_override.field},
    {field,              3313, amount.field},
    {field,              3314, amount_override.field},
    {record_key,         3315, NIL_K, NIL_K, amount_override.record_key},
    {record_key,         3316, 3317, NIL_K, form_closing.record_key},
};
// This table has the same shape as step_30. The refresh spans 3319 to 3324, so the first field is
// 3325.
constexpr PanelCall step_31[] = {
    {refresh,            3319},
    {field,              3325, amount_override.field},
    {field,              3326, amount.field},
    {field,              3327, amount_override.field},
    {record_key,         3328, NIL_K, NIL_K, amount_override.record_key},
    {record_key,         3329, 3330, NIL_K, form_closing.record_key},
};
// This table reuses step_31's 3327 to 3330 for its last field and both record keys. A row stands
// in for step_31's first two fields, so amount_override is shown once and amount not at all.
constexpr PanelCall step_32[] = {
    {refresh,            3332},
    {row,                3338},
    {field,              3327, amount_override.field},
    {record_key,         3328, NIL_K, NIL_K, amount_override.record_key},
    {record_key,         3329, 3330, NIL_K, form_closing.record_key},
};
// A one-call message table that separates the amount_override steps from the form_closing steps.
constexpr PanelCall step_33[] = {
    {message,            3339},
};
// Shows form_closing with the choice layout: row, choice, row, record key. The form gives
// form_closing two choices.
constexpr PanelCall step_34[] = {
    {refresh,            3340},
    {row,                3346},
    {choice,             3347, form_closing.form_entry, 3348, form_closing.field},
    {row,                3349},
    {record_key,         3350, 3351, NIL_K, form_closing.record_key},
};
// This table has the same shape as step_34. Its refresh uses 3352 to 3357, so the row is 3358.
constexpr PanelCall step_35[] = {
    {refresh,            3352},
    {row,                3358},
    {choice,             3359, form_closing.form_entry, 3360, form_closing.field},
    {row,                3361},
    {record_key,         3362, 3363, NIL_K, form_closing.record_key},
};
// Shows closing by a row and its record key, and the closing field is never used. This is the only
// table whose refresh row comes last, so the three choice parameters are redrawn after closing's
// key rather than before.
constexpr PanelCall step_36[] = {
    {row,                3364},
    {record_key,         3365, NIL_K, NIL_K, closing.record_key},
    {refresh,            3366},
};

// The handlers in the order the module registers them: the five of fixed
// position, then the step handlers from step 1 on.  Steps 31 and 32 are
// signalled by no state of the machine.
constexpr kit::Handler handler_table[] = {
    // key                   calls                       kind
    {key::close,             on_close,                   close_handler},
    {key::open,              on_open,                    open_handler},
    {key::show_all,          on_show_all,                show_all_handler},
    {key::tag_first,         on_tag_first,               tag_first_handler},
    {key::tag_second,        on_tag_second,              tag_second_handler},
    {key::step_1,            step_1,                     refresh_handler},
    {key::step_2,            kit::no_calls,              noop_handler},
    {key::step_3,            kit::no_calls,              noop_handler},
    {key::step_4,            kit::no_calls,              noop_handler},
    {key::step_5,            step_5,                     refresh_handler},
    {key::step_6,            step_6,                     refresh_handler},
    {key::step_7,            step_7,                     refresh_handler},
    {key::step_8,            step_8,                     message_handler},
    {key::step_9,            step_9,                     refresh_handler},
    {key::step_10,           step_10,                    refresh_handler},
    {key::step_11,           step_11,                    message_handler},
    {key::step_12,           step_12,                    refresh_handler},
    {key::step_13,           step_13,                    refresh_handler},
    {key::step_14,           step_14,                    rows_message_handler},
    {key::step_15,           step_15,                    refresh_handler},
    {key::step_16,           step_16,                    refresh_handler},
    {key::step_17,           step_17,                    insert_handler},
    {key::step_18,           step_18,                    refresh_handler},
    {key::step_19,           step_19,                    refresh_handler},
    {key::step_20,           step_20,                    message_handler},
    {key::step_21,           step_21,                    refresh_handler},
    {key::step_22,           step_22,                    refresh_handler},
    {key::step_23,           step_23,                    message_handler},
    {key::step_24,           step_24,                    refresh_handler},
    {key::step_25,           step_25,                    refresh_handler},
    {key::step_26,           step_26,                    rows_message_handler},
    {key::step_27,           step_27,                    refresh_handler},
    {key::step_28,           step_28,                    refresh_handler},
    {key::step_29,           step_29,                    rows_message_handler},
    {key::step_30,           step_30,                    refresh_handler},
    {key::step_31,           step_31,                    refresh_handler},
    {key::step_32,           step_32,                    refresh_handler},
    {key::step_33,           step_33,                    message_handler},
    {key::step_34,           step_34,                    refresh_handler},
    {key::step_35,           step_35,                    refresh_handler},
    {key::step_36,           step_36,                    refresh_handler},
};
// clang-format on

}  // namespace

// Builds the registered handlers from panel_command and handler_table. handler_table has 41 rows,
// five fixed handlers and steps 1 to 36, and the array is sized by handler_count. Adding or
// removing a row therefore means changing the table and this size together.
constexpr std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix2::refreshing_item_dialog
