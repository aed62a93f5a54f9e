// The 45 step handlers of round_feature_command: the close and open handlers
// that restore and lay out its panel, the show-all handler, the two tag
// handlers, and the step handlers that refresh the panel as the step machine
// announces its steps.  Each handler is its table of panel calls, run by
// kit::run_handler, and one row of the handler table at the end, which the
// module registers.  The rows show the command's parameters by name
// (round_feature.h): their load fields, form entries and state fields.
#include "trevix2/commands/panel_roles.h"
#include "trevix2/commands/round_feature.h"

namespace trevix2::round_feature {
namespace {

using kit::PanelCall;
using enum kit::PanelOp;
using enum kit::HandlerKind;

// clang-format off
constexpr kit::PanelCommand panel_command{
    .roles         = &panel_roles,
    .command       = command_symbol,
    .form_function = form_symbol,
    .form_tag      = 410,
    .panel_tag     = 491,
    .refresh       = {{angle.form_entry, angle.field},
                      {size.form_entry,  size.field},
                      {type.form_entry,  type.field}},
};

// ---------------------------------------------------------- fixed positions
// Columns: op, then its operands a to e (kit::PanelOp says what each means).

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

// Registered as show_all_handler. It walks the parameters in the same order as on_open, but it has
// no attach or end_layout around the rows. Each linked parameter (marked, selection, amount) gets
// two entry calls, and each entry is followed by a linked call that also reads its state_field.
// Each choice parameter (angle, size, type) gets two choice calls, and each is followed by a row.
// Window, end_profile and extra_circle use plain field calls. Closing gets only a row.
constexpr PanelCall on_show_all[] = {
    // op                a     b     c     d     e
    {row,                432},                          // round_feature_window_param
    {field,             433, window.field},
    {field,             434, window.field},
    {row,                435},                          // round_feature_object_param
    {entry,             436, object.form_entry, object.field},
    {entry,             437, object.form_entry, object.field},
    {separator},
    {row,                438},                          // round_feature_position_param
    {entry,             439, position.form_entry, position.field},
    {entry,             440, position.form_entry, position.field},
    {row,                441},                          // round_feature_marked_param
    {entry,             442, marked.form_entry, marked.field},
    {linked,            marked.form_entry, marked.field, marked.state_field, 443, 444},
    {entry,             445, marked.form_entry, marked.field},
    {linked,            marked.form_entry, marked.field, marked.state_field, 446, 447},
    {separator},
    {row,                448},                          // selection_param
    {entry,             449, selection.form_entry, selection.field},
    {linked,            selection.form_entry, selection.field, selection.state_field, 450, 451},
    {entry,             452, selection.form_entry, selection.field},
    {linked,            selection.form_entry, selection.field, selection.state_field, 453, 454},
    {insert_separator},
    {row,                455},                          // round_feature_angle_param
    {choice,            456, angle.form_entry, 457, angle.field},
    {row,                458},
    {choice,            459, angle.form_entry, 460, angle.field},
    {row,                461},
    {row,                462},                          // round_feature_size_param
    {choice,            463, size.form_entry, 464, size.field},
    {row,                465},
    {choice,            466, size.form_entry, 467, size.field},
    {row,                468},
    {row,                469},                          // round_feature_type_param
    {choice,            470, type.form_entry, 471, type.field},
    {row,                472},
    {choice,            473, type.form_entry, 474, type.field},
    {row,                475},
    {row,                476},                          // round_feature_amount_param
    {entry,             477, amount.form_entry, amount.field},
    {linked,            amount.form_entry, amount.field, amount.state_field, 478, 479},
    {entry,             480, amount.form_entry, amount.field},
    {linked,            amount.form_entry, amount.field, amount.state_field, 481, 482},
    {row,                483},                          // round_feature_end_profile_param
    {field,             484, end_profile.field},
    {field,             485, end_profile.field},
    {row,                486},                          // round_feature_extra_circle_param
    {field,             487, extra_circle.field},
    {field,             488, extra_circle.field},
    {row,                489},                          // closing_param
};

// ------------------------------------------------------------ step handlers
// One table per handler, named by its step; steps 2, 3, 4 and 36 make no call.
//   op                  a     b     c     d     e

constexpr PanelCall step_1[] = {
    {refresh,            493},
    {field,             499, window.field},
    {field,             500, window.field},
    {entry,             501, object.form_entry, object.field},
    {entry,             502, position.form_entry, position.field},
    {entry,             503, marked.form_entry, marked.field},
    {linked,            marked.form_entry, marked.field, marked.state_field, 504, 505},
    {entry,             506, selection.form_entry, selection.field},
    {linked,            selection.form_entry, selection.field, selection.state_field, 507, 508},
    {choice,            509, angle.form_entry, 510, angle.field},
    {row,                511},
    {choice,            512, size.form_entry, 513, size.field},
    {row,                514},
    {choice,            515, type.form_entry, 516, type.field},
    {row,                517},
    {entry,             518, amount.form_entry, amount.field},
    {linked,            amount.form_entry, amount.field, amount.state_field, 519, 520},
    {field,             521, end_profile.field},
    {field,             522, end_profile.field},
    {field,             523, extra_circle.field},
    {field,             524, extra_circle.field},
};
// Refresh handler for the window parameter: a refresh call, then two field calls on window.field.
// The shape matches step_6, and only the operand values differ.
constexpr PanelCall step_5[] = {
    {refresh,            525},
    {field,             531, window.field},
    {field,             532, window.field},
};
// Same shape as step_5, with its own values. Its second field operand, 540, comes back in step_7.
constexpr PanelCall step_6[] = {
    {refresh,            533},
    {field,             539, window.field},
    {field,             540, window.field},
};
// Puts a row where step_6 has its first field call and keeps step_6's second call unchanged (540,
// window.field). So the two handlers share that panel operand.
constexpr PanelCall step_7[] = {
    {refresh,            541},
    {row,                547},
    {field,             540, window.field},
};
// A lone message call, registered as message_handler. Steps 11, 20, 23 and 26 follow the same
// one-call pattern with their own values.
constexpr PanelCall step_8[] = {
    {message,            548},
};
// Object refresh: refresh, row, one entry on object, then a separator. The separator matches the
// one that follows the object row in on_open.
constexpr PanelCall step_9[] = {
    {refresh,            549},
    {row,                555},
    {entry,             556, object.form_entry, object.field},
    {separator},
};
// Same shape as step_9 with its own values, including the closing separator.
constexpr PanelCall step_10[] = {
    {refresh,            557},
    {row,                563},
    {entry,             564, object.form_entry, object.field},
    {separator},
};
// Lone message call, registered as message_handler like step_8.
constexpr PanelCall step_11[] = {
    {message,            565},
};
// Position refresh: refresh, row and one entry. Unlike the object and marked tables it ends with
// no separator, which matches on_open, where no separator follows the position row.
constexpr PanelCall step_12[] = {
    {refresh,            566},
    {row,                572},
    {entry,             573, position.form_entry, position.field},
};
// Same shape as step_12, differing only in operand values.
constexpr PanelCall step_13[] = {
    {refresh,            574},
    {row,                580},
    {entry,             581, position.form_entry, position.field},
};
// Registered as rows_message_handler and starts with no refresh call. It updates marked (entry,
// then its linked call with state_field), emits a message and a row, and then makes selection's
// linked call. So one step touches two parameters, and the calls stay in that order.
constexpr PanelCall step_14[] = {
    {entry,             582, marked.form_entry, marked.field},
    {linked,            marked.form_entry, marked.field, marked.state_field, 583, 584},
    {message,            585},
    {row,                586},
    {linked,            selection.form_entry, selection.field, selection.state_field, 587, 588},
};
// Marked refresh: refresh, row, then an entry and linked pair, so the state_field is updated along
// with the field. The trailing separator matches the one after the marked row in on_open.
constexpr PanelCall step_15[] = {
    {refresh,            589},
    {row,                595},
    {entry,             596, marked.form_entry, marked.field},
    {linked,            marked.form_entry, marked.field, marked.state_field, 597, 598},
    {separator},
};
// Same shape as step_15 with its own values.
constexpr PanelCall step_16[] = {
    {refresh,            599},
    {row,                605},
    {entry,             606, marked.form_entry, marked.field},
    {linked,            marked.form_entry, marked.field, marked.state_field, 607, 608},
    {separator},
};
// The counterpart of step_14 with the roles swapped: selection's entry and linked call come first,
// then message and row, then marked's linked call. It ends with an insert call and is registered
// as insert_handler, the only table of that kind.
constexpr PanelCall step_17[] = {
    {entry,             609, selection.form_entry, selection.field},
    {linked,            selection.form_entry, selection.field, selection.state_field, 610, 611},
    {message,            612},
    {row,                613},
    {linked,            marked.form_entry, marked.field, marked.state_field, 614, 615},
    {insert,             616},
};
// Selection refresh: refresh, row, entry and linked pair, then insert_separator. This matches
// on_open, where insert_separator rather than separator follows the selection row.
constexpr PanelCall step_18[] = {
    {refresh,            618},
    {row,                624},
    {entry,             625, selection.form_entry, selection.field},
    {linked,            selection.form_entry, selection.field, selection.state_field, 626, 627},
    {insert_separator},
};
// Same shape as step_18 with its own values.
constexpr PanelCall step_19[] = {
    {refresh,            628},
    {row,                634},
    {entry,             635, selection.form_entry, selection.field},
    {linked,            selection.form_entry, selection.field, selection.state_field, 636, 637},
    {insert_separator},
};
// Lone message call, registered as message_handler.
constexpr PanelCall step_20[] = {
    {message,            638},
};
// Angle refresh: refresh, row, one choice call, row. The choice's own operands name
// angle.form_entry and angle.field. Angle is also in panel_command.refresh, so the same entry and
// field pair appears there.
constexpr PanelCall step_21[] = {
    {refresh,            639},
    {row,                645},
    {choice,            646, angle.form_entry, 647, angle.field},
    {row,                648},
};
// Same shape as step_21 with its own values.
constexpr PanelCall step_22[] = {
    {refresh,            649},
    {row,                655},
    {choice,            656, angle.form_entry, 657, angle.field},
    {row,                658},
};
// Lone message call, registered as message_handler.
constexpr PanelCall step_23[] = {
    {message,            659},
};
// Size refresh with the same refresh, row, choice, row shape as the angle tables, using
// size.form_entry and size.field.
constexpr PanelCall step_24[] = {
    {refresh,            660},
    {row,                666},
    {choice,            667, size.form_entry, 668, size.field},
    {row,                669},
};
// Same shape as step_24 with its own values.
constexpr PanelCall step_25[] = {
    {refresh,            670},
    {row,                676},
    {choice,            677, size.form_entry, 678, size.field},
    {row,                679},
};
// Lone message call, registered as message_handler.
constexpr PanelCall step_26[] = {
    {message,            680},
};
// Type refresh: refresh, row, choice, row, on type.form_entry and type.field. Type is the third
// choice parameter in panel_command.refresh.
constexpr PanelCall step_27[] = {
    {refresh,            681},
    {row,                687},
    {choice,            688, type.form_entry, 689, type.field},
    {row,                690},
};
// Same shape as step_27 with its own values.
constexpr PanelCall step_28[] = {
    {refresh,            691},
    {row,                697},
    {choice,            698, type.form_entry, 699, type.field},
    {row,                700},
};
// Registered as rows_message_handler. It updates amount (entry and linked), then emits a message
// and a row. Unlike steps 14 and 17 it touches no second parameter afterwards.
constexpr PanelCall step_29[] = {
    {entry,             701, amount.form_entry, amount.field},
    {linked,            amount.form_entry, amount.field, amount.state_field, 702, 703},
    {message,            704},
    {row,                705},
};
// Amount refresh: refresh, row, then an entry and linked pair. Unlike the marked and selection
// tables it has no trailing separator.
constexpr PanelCall step_30[] = {
    {refresh,            706},
    {row,                712},
    {entry,             713, amount.form_entry, amount.field},
    {linked,            amount.form_entry, amount.field, amount.state_field, 714, 715},
};
// Same shape as step_30 with its own values.
constexpr PanelCall step_31[] = {
    {refresh,            716},
    {row,                722},
    {entry,             723, amount.form_entry, amount.field},
    {linked,            amount.form_entry, amount.field, amount.state_field, 724, 725},
};
// Registered as rows_message_handler. It starts with a field call on end_profile, then a message
// and a row. It finishes with amount's linked call, so this end_profile step also updates amount's
// state_field.
constexpr PanelCall step_32[] = {
    {field,             726, end_profile.field},
    {message,            727},
    {row,                728},
    {linked,            amount.form_entry, amount.field, amount.state_field, 729, 730},
};
// Refresh handler that puts a field call on amount.field between two field calls on
// end_profile.field. End_profile's form entry uses labelled_style_linked, and amount is the entry
// just before it in the form.
constexpr PanelCall step_33[] = {
    {refresh,            731},
    {field,             737, end_profile.field},
    {field,             738, amount.field},
    {field,             739, end_profile.field},
};
// Same shape as step_33 with its own values. Its last field operand, 749, comes back in step_35.
constexpr PanelCall step_34[] = {
    {refresh,            741},
    {field,             747, end_profile.field},
    {field,             748, amount.field},
    {field,             749, end_profile.field},
};
// Puts a row where step_34 has its first two field calls, then repeats step_34's last call
// unchanged (749, end_profile.field).
constexpr PanelCall step_35[] = {
    {refresh,            751},
    {row,                757},
    {field,             749, end_profile.field},
};
// Extra_circle refresh: refresh and two field calls, the same shape as the window tables step_5
// and step_6.
constexpr PanelCall step_37[] = {
    {refresh,            758},
    {field,             764, extra_circle.field},
    {field,             765, extra_circle.field},
};
// Same shape as step_37 with its own values. Its second field operand, 773, comes back in step_39.
constexpr PanelCall step_38[] = {
    {refresh,            766},
    {field,             772, extra_circle.field},
    {field,             773, extra_circle.field},
};
// Row, then step_38's last call unchanged (773, extra_circle.field). This mirrors how step_7 and
// step_35 reuse the call that ends the handler before them.
constexpr PanelCall step_39[] = {
    {refresh,            774},
    {row,                780},
    {field,             773, extra_circle.field},
};
// The only refresh_handler table whose row comes before its refresh call. It touches no parameter
// field, and its refresh operand 782 is the highest value in these tables.
constexpr PanelCall step_40[] = {
    {row,                781},
    {refresh,            782},
};

// The handlers in the order the module registers them: the five of fixed
// position, then the step handlers from step 1 on.  Steps 34 and 35 are
// signalled by no state of the machine.
constexpr kit::Handler handler_table[] = {
    // key                 calls           kind
    {key::close,            on_close,       close_handler},
    {key::open,             on_open,        open_handler},
    {key::show_all,         on_show_all,    show_all_handler},
    {key::tag_first,        on_tag_first,   tag_first_handler},
    {key::tag_second,       on_tag_second,  tag_second_handler},
    {key::step_1,           step_1,         refresh_handler},
    {key::step_2,           kit::no_calls,  noop_handler},
    {key::step_3,           kit::no_calls,  noop_handler},
    {key::step_4,           kit::no_calls,  noop_handler},
    {key::step_5,           step_5,         refresh_handler},
    {key::step_6,           step_6,         refresh_handler},
    {key::step_7,           step_7,         refresh_handler},
    {key::step_8,           step_8,         message_handler},
    {key::step_9,           step_9,         refresh_handler},
    {key::step_10,          step_10,        refresh_handler},
    {key::step_11,          step_11,        message_handler},
    {key::step_12,          step_12,        refresh_handler},
    {key::step_13,          step_13,        refresh_handler},
    {key::step_14,          step_14,        rows_message_handler},
    {key::step_15,          step_15,        refresh_handler},
    {key::step_16,          step_16,        refresh_handler},
    {key::step_17,          step_17,        insert_handler},
    {key::step_18,          step_18,        refresh_handler},
    {key::step_19,          step_19,        refresh_handler},
    {key::step_20,          step_20,        message_handler},
    {key::step_21,          step_21,        refresh_handler},
    {key::step_22,          step_22,        refresh_handler},
    {key::step_23,          step_23,        message_handler},
    {key::step_24,          step_24,        refresh_handler},
    {key::step_25,          step_25,        refresh_handler},
    {key::step_26,          step_26,        message_handler},
    {key::step_27,          step_27,        refresh_handler},
    {key::step_28,          step_28,        refresh_handler},
    {key::step_29,          step_29,        rows_message_handler},
    {key::step_30,          step_30,        refresh_handler},
    {key::step_31,          step_31,        refresh_handler},
    {key::step_32,          step_32,        rows_message_handler},
    {key::step_33,          step_33,        refresh_handler},
    {key::step_34,          step_34,        refresh_handler},
    {key::step_35,          step_35,        refresh_handler},
    {key::step_36,          kit::no_calls,  noop_handler},
    {key::step_37,          step_37,        refresh_handler},
    {key::step_38,          step_38,        refresh_handler},
    {key::step_39,          step_39,        refresh_handler},
    {key::step_40,          step_40,        refresh_handler},
};
// clang-format on

}  // namespace

// Built at compile time from panel_command and handler_table. Panel_command carries the roles,
// command and form symbols, the form and panel tags, and the refresh pairs for the three choice
// parameters. Handler_table has 45 rows: the five fixed handlers plus one per step from 1 to 40.
// Handler_count sets the array's size.
constexpr std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix2::round_feature
