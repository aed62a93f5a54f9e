// slot_feature_subpanel_command's local functions: the 28 closures that start
// the command afresh, load the panel's fields, enable and check parameters,
// store what the option requests picked, mark pending changes through the
// setters, remember the auxiliary window flag across runs, halve the entered
// widths and run slot_feature_build, and bracket the command's action as one
// host operation.  Every one is a closure body over the command's 54 cells
// (slot_feature_subpanel.h).  The logic is the families' (command_family.h,
// feature_family.h); this file holds the command's tables.
#include "trevix2/commands/slot_feature_subpanel.h"

namespace trevix2::slot_feature_subpanel {
namespace {

using namespace family;
using namespace feature;

// The auxiliary window flag that outlives the command.
constexpr int aux_flag_global = 1896;

// The globals the build trigger sets right before its build: the halved
// widths, the alternative first width and the closing value it passes as 0,
// and one more global it sets to 0 without passing it.
constexpr int half_width_global = 325;
constexpr int half_second_width_global = 334;
constexpr int closing_value_global = 337;
constexpr int alternative_width_global = 331;
constexpr int unpassed_global = 163;

// The slot type every run starts with.
constexpr int start_slot_type = 1;

// The panel fields, one row per parameter in the order load_fields tests them
// and start loads them: the field written (with `field_type` under
// field_type_keyword where it is non-zero) and the record key that goes to
// read_record_field with an enabled state.  The slot type's field and result
// are its converted value; start enables the second width and the end
// amount.
// clang-format off
constexpr FieldRow panel_fields[] = {
    // parameter          variable            field  field_type            choice  plain  record  at start
    {aux_flag_param,      aux_flag_value,     1995,  0,                    false,  0,     1996},
    {object_param,        object_value,       1997,  0,                    false,  0,     1998},
    {first_point_param,   first_point_value,  1999,  mk::field_alt_type,   false,  0,     2000},
    {second_point_param,  second_point_value, 2001,  mk::field_alt_type,   false,  0,     2002},
    {reference_param,     reference_value,    2003,  0,                    false,  0,     2004},
    {selection_param,     selection_value,    2005,  0,                    false,  0,     2006},
    {slot_type_param,     slot_type_value,    2007,  0,                    true,   0,     2008},
    {width_param,         width_value,        2009,  mk::value_field_type, false,  0,     2010},
    {amount_param,        amount_value,       2011,  mk::value_field_type, false,  0,     2012},
    {flag_param,          flag_value,         2013,  0,                    false,  0,     2014},
    {second_width_param,  second_width_value, 2015,  mk::value_field_type, false,  0,     2016,   StartLock::unlocked},
    {end_amount_param,    end_amount_value,   2017,  mk::value_field_type, false,  0,     2018,   StartLock::unlocked},
    {closing_param,       closing_value,      2019,  0,                    false,  0,     2020},
};

// start, in order.
constexpr StartStep start_steps[] = {
    // op                        a                   b
    {StartOp::from_global,       aux_flag_value,     aux_flag_global},
    {StartOp::queried_object},
    {StartOp::set_nil,           first_point_value},
    {StartOp::set_nil,           second_point_value},
    {StartOp::mark_nothing},
    {StartOp::marked_on},        // the reference in use
    {StartOp::selection_off},    // the selection out of use
    {StartOp::set_fixnum,        slot_type_value,    start_slot_type},
    {StartOp::set_nil,           width_value},
    {StartOp::amount_off},       // the amount out of use
    {StartOp::set_t,             flag_value},
    {StartOp::second_default,    second_width_value, second_default},
    {StartOp::second_default,    end_amount_value,   second_default},
    {StartOp::set_nil,           closing_value},
};

// The widths without which the build refuses to run: halving NIL would fail.
constexpr RequiredValue required_widths[] = {
    {width_value,        width_param},
    {second_width_value, second_width_param},
};

// The globals the build trigger sets before its build, in this order: half of
// an entered width, or fixnum 0.
constexpr SizeSetting width_settings[] = {
    {half_width_global,        width_value},
    {half_second_width_global, second_width_value},
    {closing_value_global,     0},
    {alternative_width_global, 0},
    {unpassed_global,          0},
};

// The 14 arguments of slot_feature_build, by position: a cell's value, a
// global's value (read back after all widths are set), or NIL.
constexpr BuildArgument build_arguments[] = {
    {BuildArgument::cell,   slot_type_value},           //  1 slot type
    {BuildArgument::nil,    0},                         //  2 size selector
    {BuildArgument::cell,   amount_value},              //  3 profile amount
    {BuildArgument::cell,   flag_value},                //  4 no-apply flag
    {BuildArgument::cell,   object_value},              //  5 target object
    {BuildArgument::cell,   reference_value},           //  6 reference
    {BuildArgument::cell,   selection_value},           //  7 selection
    {BuildArgument::cell,   first_point_value},         //  8 first centre
    {BuildArgument::cell,   second_point_value},        //  9 second centre
    {BuildArgument::global, half_width_global},         // 10 first outline size
    {BuildArgument::global, half_second_width_global},  // 11 second outline size
    {BuildArgument::global, alternative_width_global},  // 12 alternative first outline size
    {BuildArgument::global, closing_value_global},      // 13 closing value
    {BuildArgument::cell,   end_amount_value},          // 14 second profile amount
};

constexpr BuildTrigger build_trigger{
    .build_script = feature_op::slot_feature_build,
    .required = required_widths,
    .size_settings = width_settings,
    .arguments = build_arguments,
};

// The operation the action records: its name, the values its record lists,
// and its details.
constexpr int operation_values[] = {object_value, first_point_value,  second_point_value, slot_type_value,
                                    width_value,  second_width_value, end_amount_value};
constexpr Operation operation{
    .name = 2039,
    .values = operation_values,
    .details = {
        {{flag_param,      flag_value},      {amount_param,    amount_value}},
        {{reference_param, reference_value}, {selection_param, selection_value}},
    },
};

// set_slot_type: slot type 2 draws a second outline, whose widths must then
// be entered afresh.
constexpr TypeSwitch slot_type_switch{
    .type = slot_type_value,
    .second_type = second_outline_type,
    .second_default = second_default,
    .second = {{second_width_param, second_width_value}, {end_amount_param, end_amount_value}},
};
// clang-format on

}  // namespace

void slot_feature_subpanel_start(LAOBJ** cells) { init_values(command, start_steps, panel_fields, cells); }
void slot_feature_subpanel_load_fields(LAOBJ** cells) { fill_fields(command, panel_fields, cells); }
void slot_feature_subpanel_set_enabled(LAOBJ** cells) { set_locked(command, cells); }
void slot_feature_subpanel_check_enabled(LAOBJ** cells) { may_change(command, cells); }
void slot_feature_subpanel_filter_input(LAOBJ** cells) { filter_input(command, cells); }
void slot_feature_subpanel_apply_forwarded(LAOBJ** cells) { apply_forwarded(command, cells); }
void slot_feature_subpanel_forward_value(LAOBJ** cells) { forward_value(command, cells); }
void slot_feature_subpanel_select_object(LAOBJ** cells) { pick_object(command, cells); }
void slot_feature_subpanel_select_reference(LAOBJ** cells) { pick_marked(command, cells); }
void slot_feature_subpanel_select_selection(LAOBJ** cells) { pick_selection(command, cells); }
void slot_feature_subpanel_store_aux_flag(LAOBJ** cells) { keep_window(command, cells); }
void slot_feature_subpanel_set_object(LAOBJ** cells) { touch(command, cells); }
void slot_feature_subpanel_set_first_point(LAOBJ** cells) { touch(command, cells); }
void slot_feature_subpanel_set_second_point(LAOBJ** cells) { touch(command, cells); }
void slot_feature_subpanel_set_width(LAOBJ** cells) { touch(command, cells); }
void slot_feature_subpanel_set_amount(LAOBJ** cells) { touch(command, cells); }
void slot_feature_subpanel_set_flag(LAOBJ** cells) { touch(command, cells); }
void slot_feature_subpanel_set_second_width(LAOBJ** cells) { touch(command, cells); }
void slot_feature_subpanel_set_end_amount(LAOBJ** cells) { touch(command, cells); }
void slot_feature_subpanel_set_reference(LAOBJ** cells) { use_marked(command, cells); }
void slot_feature_subpanel_set_selection(LAOBJ** cells) { use_selection(command, cells); }
void slot_feature_subpanel_set_slot_type(LAOBJ** cells) { switch_type(command, slot_type_switch, cells); }
void slot_feature_subpanel_apply(LAOBJ** cells) { run_build(command, build_trigger, cells); }
void slot_feature_subpanel_show_aux_window(LAOBJ** cells) { show_window(command, cells); }
void slot_feature_subpanel_get_entry_value(LAOBJ** cells) { entry_property(command, cells); }
void slot_feature_subpanel_action(LAOBJ** cells) { action(command, operation, cells); }
void slot_feature_subpanel_alt_finish(LAOBJ** cells) { clear_selection(command, cells); }
void slot_feature_subpanel_idle(LAOBJ** cells) { idle(command, cells); }
void slot_feature_subpanel_on_selection(LAOBJ** cells) { selection_callback(command, cells); }

}  // namespace trevix2::slot_feature_subpanel
