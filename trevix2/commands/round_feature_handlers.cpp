// The 45 step handlers of round_feature_command: the close and open handlers
// that restore and lay out its panel, the show-all handler, the two tag
// handlers, and the step handlers that refresh the panel as the step machine
// announces its steps.  Each handler is its table of panel calls, run by
// kit::run_handler.
//
// The parameters the rows show: window (load field 286), object (entry 363,
// field 288), position (366, 290), marked (linked 370, 294, state field 186),
// selection (linked 374, 296, state 183), angle (choice 379, 298), size
// (choice 381, 300), type (choice 383, 302), amount (linked 385, 304, state
// 200), end profile (306), extra circle (308), closing (310, never shown).
#include "trevix2/commands/panel_roles.h"
#include "trevix2/top/functions.h"

namespace trevix2 {
namespace {

using kit::PanelCall;
using enum kit::PanelOp;
using enum kit::HandlerKind;

// clang-format off
constexpr kit::PanelCommand round_feature{
    .roles         = &panel_roles,
    .command       = 107,   // round_feature_command
    .form_function = 6364,  // round_feature_form
    .form_tag      = 410,
    .panel_tag     = 491,
    .refresh       = {{379, 298},    // round_feature_angle_param
                      {381, 300},    // round_feature_size_param
                      {383, 302}},   // round_feature_type_param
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
    {row,                412},   // round_feature_window_param
    {label,              412},
    {row,                413},   // round_feature_object_param
    {label,              413},
    {label,              414},
    {separator},
    {row,                415},   // round_feature_position_param
    {label,              415},
    {label,              416},
    {row,                417},   // round_feature_marked_param
    {label,              417},
    {label,              418},
    {separator},
    {row,                419},   // selection_param
    {label,              419},
    {label,              420},
    {insert_separator},
    {row,                421},   // round_feature_angle_param
    {label,              422},
    {label,              421},
    {row,                423},   // round_feature_size_param
    {label,              424},
    {label,              423},
    {row,                425},   // round_feature_type_param
    {label,              426},
    {label,              425},
    {row,                427},   // round_feature_amount_param
    {label,              427},
    {label,              428},
    {row,                429},   // round_feature_end_profile_param
    {label,              429},
    {row,                430},   // round_feature_extra_circle_param
    {label,              430},
    {row,                431},   // closing_param
    {label,              431},
    {end_layout},
};

constexpr PanelCall on_show_all[] = {
    // op                a     b     c     d     e
    {row,                432},                          // round_feature_window_param
    {field,              433,  286},
    {field,              434,  286},
    {row,                435},                          // round_feature_object_param
    {entry,              436,  363,  288},
    {entry,              437,  363,  288},
    {separator},
    {row,                438},                          // round_feature_position_param
    {entry,              439,  366,  290},
    {entry,              440,  366,  290},
    {row,                441},                          // round_feature_marked_param
    {entry,              442,  370,  294},
    {linked,             370,  294,  186,  443,  444},
    {entry,              445,  370,  294},
    {linked,             370,  294,  186,  446,  447},
    {separator},
    {row,                448},                          // selection_param
    {entry,              449,  374,  296},
    {linked,             374,  296,  183,  450,  451},
    {entry,              452,  374,  296},
    {linked,             374,  296,  183,  453,  454},
    {insert_separator},
    {row,                455},                          // round_feature_angle_param
    {choice,             456,  379,  457,  298},
    {row,                458},
    {choice,             459,  379,  460,  298},
    {row,                461},
    {row,                462},                          // round_feature_size_param
    {choice,             463,  381,  464,  300},
    {row,                465},
    {choice,             466,  381,  467,  300},
    {row,                468},
    {row,                469},                          // round_feature_type_param
    {choice,             470,  383,  471,  302},
    {row,                472},
    {choice,             473,  383,  474,  302},
    {row,                475},
    {row,                476},                          // round_feature_amount_param
    {entry,              477,  385,  304},
    {linked,             385,  304,  200,  478,  479},
    {entry,              480,  385,  304},
    {linked,             385,  304,  200,  481,  482},
    {row,                483},                          // round_feature_end_profile_param
    {field,              484,  306},
    {field,              485,  306},
    {row,                486},                          // round_feature_extra_circle_param
    {field,              487,  308},
    {field,              488,  308},
    {row,                489},                          // closing_param
};

constexpr PanelCall on_tag_first[] = {{tag_first}};
constexpr PanelCall on_tag_second[] = {{tag_second}};

// ------------------------------------------------------------ step handlers
// One table per handler, named by its step; steps 2, 3, 4 and 36 make no call.
//   op                  a     b     c     d     e

constexpr PanelCall step_1[] = {
    {refresh,            493},
    {field,              499,  286},
    {field,              500,  286},
    {entry,              501,  363,  288},
    {entry,              502,  366,  290},
    {entry,              503,  370,  294},
    {linked,             370,  294,  186,  504,  505},
    {entry,              506,  374,  296},
    {linked,             374,  296,  183,  507,  508},
    {choice,             509,  379,  510,  298},
    {row,                511},
    {choice,             512,  381,  513,  300},
    {row,                514},
    {choice,             515,  383,  516,  302},
    {row,                517},
    {entry,              518,  385,  304},
    {linked,             385,  304,  200,  519,  520},
    {field,              521,  306},
    {field,              522,  306},
    {field,              523,  308},
    {field,              524,  308},
};
constexpr PanelCall step_5[] = {
    {refresh,            525},
    {field,              531,  286},
    {field,              532,  286},
};
constexpr PanelCall step_6[] = {
    {refresh,            533},
    {field,              539,  286},
    {field,              540,  286},
};
constexpr PanelCall step_7[] = {
    {refresh,            541},
    {row,                547},
    {field,              540,  286},
};
constexpr PanelCall step_8[] = {
    {message,            548},
};
constexpr PanelCall step_9[] = {
    {refresh,            549},
    {row,                555},
    {entry,              556,  363,  288},
    {separator},
};
constexpr PanelCall step_10[] = {
    {refresh,            557},
    {row,                563},
    {entry,              564,  363,  288},
    {separator},
};
constexpr PanelCall step_11[] = {
    {message,            565},
};
constexpr PanelCall step_12[] = {
    {refresh,            566},
    {row,                572},
    {entry,              573,  366,  290},
};
constexpr PanelCall step_13[] = {
    {refresh,            574},
    {row,                580},
    {entry,              581,  366,  290},
};
constexpr PanelCall step_14[] = {
    {entry,              582,  370,  294},
    {linked,             370,  294,  186,  583,  584},
    {message,            585},
    {row,                586},
    {linked,             374,  296,  183,  587,  588},
};
constexpr PanelCall step_15[] = {
    {refresh,            589},
    {row,                595},
    {entry,              596,  370,  294},
    {linked,             370,  294,  186,  597,  598},
    {separator},
};
constexpr PanelCall step_16[] = {
    {refresh,            599},
    {row,                605},
    {entry,              606,  370,  294},
    {linked,             370,  294,  186,  607,  608},
    {separator},
};
constexpr PanelCall step_17[] = {
    {entry,              609,  374,  296},
    {linked,             374,  296,  183,  610,  611},
    {message,            612},
    {row,                613},
    {linked,             370,  294,  186,  614,  615},
    {insert,             616},
};
constexpr PanelCall step_18[] = {
    {refresh,            618},
    {row,                624},
    {entry,              625,  374,  296},
    {linked,             374,  296,  183,  626,  627},
    {insert_separator},
};
constexpr PanelCall step_19[] = {
    {refresh,            628},
    {row,                634},
    {entry,              635,  374,  296},
    {linked,             374,  296,  183,  636,  637},
    {insert_separator},
};
constexpr PanelCall step_20[] = {
    {message,            638},
};
constexpr PanelCall step_21[] = {
    {refresh,            639},
    {row,                645},
    {choice,             646,  379,  647,  298},
    {row,                648},
};
constexpr PanelCall step_22[] = {
    {refresh,            649},
    {row,                655},
    {choice,             656,  379,  657,  298},
    {row,                658},
};
constexpr PanelCall step_23[] = {
    {message,            659},
};
constexpr PanelCall step_24[] = {
    {refresh,            660},
    {row,                666},
    {choice,             667,  381,  668,  300},
    {row,                669},
};
constexpr PanelCall step_25[] = {
    {refresh,            670},
    {row,                676},
    {choice,             677,  381,  678,  300},
    {row,                679},
};
constexpr PanelCall step_26[] = {
    {message,            680},
};
constexpr PanelCall step_27[] = {
    {refresh,            681},
    {row,                687},
    {choice,             688,  383,  689,  302},
    {row,                690},
};
constexpr PanelCall step_28[] = {
    {refresh,            691},
    {row,                697},
    {choice,             698,  383,  699,  302},
    {row,                700},
};
constexpr PanelCall step_29[] = {
    {entry,              701,  385,  304},
    {linked,             385,  304,  200,  702,  703},
    {message,            704},
    {row,                705},
};
constexpr PanelCall step_30[] = {
    {refresh,            706},
    {row,                712},
    {entry,              713,  385,  304},
    {linked,             385,  304,  200,  714,  715},
};
constexpr PanelCall step_31[] = {
    {refresh,            716},
    {row,                722},
    {entry,              723,  385,  304},
    {linked,             385,  304,  200,  724,  725},
};
constexpr PanelCall step_32[] = {
    {field,              726,  306},
    {message,            727},
    {row,                728},
    {linked,             385,  304,  200,  729,  730},
};
constexpr PanelCall step_33[] = {
    {refresh,            731},
    {field,              737,  306},
    {field,              738,  304},
    {field,              739,  306},
};
constexpr PanelCall step_34[] = {
    {refresh,            741},
    {field,              747,  306},
    {field,              748,  304},
    {field,              749,  306},
};
constexpr PanelCall step_35[] = {
    {refresh,            751},
    {row,                757},
    {field,              749,  306},
};
constexpr PanelCall step_37[] = {
    {refresh,            758},
    {field,              764,  308},
    {field,              765,  308},
};
constexpr PanelCall step_38[] = {
    {refresh,            766},
    {field,              772,  308},
    {field,              773,  308},
};
constexpr PanelCall step_39[] = {
    {refresh,            774},
    {row,                780},
    {field,              773,  308},
};
constexpr PanelCall step_40[] = {
    {row,                781},
    {refresh,            782},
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
    {step_26,        message_handler},
    {step_27,        refresh_handler},
    {step_28,        refresh_handler},
    {step_29,        rows_message_handler},
    {step_30,        refresh_handler},
    {step_31,        refresh_handler},
    {step_32,        rows_message_handler},
    {step_33,        refresh_handler},
    {step_34,        refresh_handler},
    {step_35,        refresh_handler},
    {kit::no_calls,  noop_handler},            // step 36
    {step_37,        refresh_handler},
    {step_38,        refresh_handler},
    {step_39,        refresh_handler},
    {step_40,        refresh_handler},
};
static_assert(kit::kinds_hold(step_kinds));
// clang-format on

void run(std::span<const PanelCall> calls) { kit::run_handler(round_feature, calls); }

}  // namespace

void round_feature_on_close(LAOBJ**) { run(on_close); }
void round_feature_on_open(LAOBJ**) { run(on_open); }
void round_feature_on_show_all(LAOBJ**) { run(on_show_all); }
void round_feature_on_tag_first(LAOBJ**) { run(on_tag_first); }
void round_feature_on_tag_second(LAOBJ**) { run(on_tag_second); }
void round_feature_on_step_1(LAOBJ**) { run(step_1); }
void round_feature_on_step_2(LAOBJ**) { run(kit::no_calls); }
void round_feature_on_step_3(LAOBJ**) { run(kit::no_calls); }
void round_feature_on_step_4(LAOBJ**) { run(kit::no_calls); }
void round_feature_on_step_5(LAOBJ**) { run(step_5); }
void round_feature_on_step_6(LAOBJ**) { run(step_6); }
void round_feature_on_step_7(LAOBJ**) { run(step_7); }
void round_feature_on_step_8(LAOBJ**) { run(step_8); }
void round_feature_on_step_9(LAOBJ**) { run(step_9); }
void round_feature_on_step_10(LAOBJ**) { run(step_10); }
void round_feature_on_step_11(LAOBJ**) { run(step_11); }
void round_feature_on_step_12(LAOBJ**) { run(step_12); }
void round_feature_on_step_13(LAOBJ**) { run(step_13); }
void round_feature_on_step_14(LAOBJ**) { run(step_14); }
void round_feature_on_step_15(LAOBJ**) { run(step_15); }
void round_feature_on_step_16(LAOBJ**) { run(step_16); }
void round_feature_on_step_17(LAOBJ**) { run(step_17); }
void round_feature_on_step_18(LAOBJ**) { run(step_18); }
void round_feature_on_step_19(LAOBJ**) { run(step_19); }
void round_feature_on_step_20(LAOBJ**) { run(step_20); }
void round_feature_on_step_21(LAOBJ**) { run(step_21); }
void round_feature_on_step_22(LAOBJ**) { run(step_22); }
void round_feature_on_step_23(LAOBJ**) { run(step_23); }
void round_feature_on_step_24(LAOBJ**) { run(step_24); }
void round_feature_on_step_25(LAOBJ**) { run(step_25); }
void round_feature_on_step_26(LAOBJ**) { run(step_26); }
void round_feature_on_step_27(LAOBJ**) { run(step_27); }
void round_feature_on_step_28(LAOBJ**) { run(step_28); }
void round_feature_on_step_29(LAOBJ**) { run(step_29); }
void round_feature_on_step_30(LAOBJ**) { run(step_30); }
void round_feature_on_step_31(LAOBJ**) { run(step_31); }
void round_feature_on_step_32(LAOBJ**) { run(step_32); }
void round_feature_on_step_33(LAOBJ**) { run(step_33); }
void round_feature_on_step_34(LAOBJ**) { run(step_34); }
void round_feature_on_step_35(LAOBJ**) { run(step_35); }
void round_feature_on_step_36(LAOBJ**) { run(kit::no_calls); }
void round_feature_on_step_37(LAOBJ**) { run(step_37); }
void round_feature_on_step_38(LAOBJ**) { run(step_38); }
void round_feature_on_step_39(LAOBJ**) { run(step_39); }
void round_feature_on_step_40(LAOBJ**) { run(step_40); }

}  // namespace trevix2
