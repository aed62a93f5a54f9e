// round_feature_subpanel_command's closure kit: the 28 local functions that
// fill the panel's form fields, store picked values, mark pending changes,
// remember the window flag across runs, halve the entered sizes and run
// round_feature_build, and bracket the command's action as one host
// operation.  Besides the pieces it shares with round_feature_command it
// keeps a list of locked parameters (asked before every store) and filters
// the input of the step machine's dispatch state through the host.  Every one
// is a closure body over the command's 52 cells (round_feature_subpanel.h).
// The logic is the families' (command_family.h, feature_family.h); this file
// holds the command's tables.
#include "trevix2/commands/round_feature_subpanel.h"

namespace trevix2::round_feature_subpanel {
namespace {

using namespace family;
using namespace feature;

// Module globals: the remembered window flag of this command, and the size
// globals both round feature commands set right before their build.
constexpr int last_window = 790;
constexpr int main_circle_size = 325;
constexpr int extra_circle_size = 331;
constexpr int second_circle_size = 334;
constexpr int triangle_height = 337;
constexpr int extra_circle_param = 163;  // its global value is set to 0 before a build

// The type every run starts with.
constexpr int start_type = 1;

// The form fields, one row per parameter in the order fill_fields tests them
// and init_values fills them: the field written (with `field_type` under
// field_type_keyword where it is non-zero) and the record key that goes to
// read_record_field when a record source is given.  The type's field and
// result are its converted value; init_values gives the two second values a
// record source.
// clang-format off
constexpr FieldRow form_fields[] = {
    // parameter           variable              field  field_type            choice  plain  record  at start
    {window_param,         window_value,         890,   0,                    false,  0,     891},
    {object_param,         object_value,         892,   0,                    false,  0,     893},
    {position_param,       position_value,       894,   mk::field_alt_type,   false,  0,     895},
    {marked_param,         marked_value,         896,   0,                    false,  0,     897},
    {selection_param,      selection_value,      898,   0,                    false,  0,     899},
    {type_param,           type_value,           900,   0,                    true,   0,     901},
    {main_size_param,      main_size_value,      902,   mk::value_field_type, false,  0,     903},
    {amount_param,         amount_value,         904,   mk::value_field_type, false,  0,     905},
    {end_profile_param,    end_profile_value,    906,   0,                    false,  0,     907},
    {second_size_param,    second_size_value,    908,   mk::value_field_type, false,  0,     909,    StartLock::unlocked},
    {second_profile_param, second_profile_value, 910,   mk::value_field_type, false,  0,     911,    StartLock::unlocked},
    {closing_param,        closing_value,        912,   0,                    false,  0,     913},
};

// init_values, in order.
constexpr StartStep start_steps[] = {
    // op                        a                     b
    {StartOp::from_global,       window_value,         last_window},
    {StartOp::queried_object},
    {StartOp::set_nil,           position_value},
    {StartOp::mark_nothing},
    {StartOp::marked_on},
    {StartOp::selection_off},
    {StartOp::set_fixnum,        type_value,           start_type},
    {StartOp::set_nil,           main_size_value},
    {StartOp::amount_off},
    {StartOp::set_t,             end_profile_value},
    {StartOp::second_default,    second_size_value,    second_default},
    {StartOp::second_default,    second_profile_value, second_default},
    {StartOp::set_nil,           closing_value},
};

// The sizes without which the build refuses to run: halving NIL would fail.
constexpr RequiredValue required_sizes[] = {
    {main_size_value,   main_size_param},
    {second_size_value, second_size_param},
};

// The sizes the build trigger sets before its build, in this order: half of
// an entered size, or fixnum 0.
constexpr SizeSetting size_settings[] = {
    {main_circle_size,   main_size_value},
    {second_circle_size, second_size_value},
    {triangle_height,    0},
    {extra_circle_size,  0},
    {extra_circle_param, 0},
};

// The 14 arguments of round_feature_build, by position: a cell's value, a
// global's value (read back after all sizes are set), or a fixed value.
constexpr BuildArgument build_arguments[] = {
    {BuildArgument::cell,   type_value},            //  1 feature_type
    {BuildArgument::nil,    0},                     //  2 extra_circle_flag
    {BuildArgument::cell,   amount_value},          //  3 profile_amount
    {BuildArgument::cell,   end_profile_value},     //  4 end_profile_flag
    {BuildArgument::cell,   object_value},          //  5 work_object
    {BuildArgument::cell,   marked_value},          //  6 plain_create_value
    {BuildArgument::cell,   selection_value},       //  7 create_value_list
    {BuildArgument::cell,   position_value},        //  8 build_position
    {BuildArgument::global, main_circle_size},      //  9 main_circle_size
    {BuildArgument::global, second_circle_size},    // 10 second_circle_size
    {BuildArgument::global, extra_circle_size},     // 11 extra_circle_size
    {BuildArgument::global, triangle_height},       // 12 triangle_height
    {BuildArgument::cell,   second_profile_value},  // 13 second_profile_amount
    {BuildArgument::fixnum, 1},                     // 14 angle_choice
};

constexpr BuildTrigger build_trigger{
    .build_script = op::round_feature_build,
    .required = required_sizes,
    .size_settings = size_settings,
    .arguments = build_arguments,
};

// The operation the action records: its name, the values its record lists,
// and its details.
constexpr int operation_values[] = {object_value,    position_value,    type_value,
                                    main_size_value, second_size_value, second_profile_value};
constexpr Operation operation{
    .name = 932,
    .values = operation_values,
    .details = {
        {{end_profile_param, end_profile_value}, {amount_param,    amount_value}},
        {{marked_param,      marked_value},      {selection_param, selection_value}},
    },
};

// switch_type: type 2 draws the second circle, whose sizes must then be
// entered afresh.
constexpr TypeSwitch type_switch{
    .type = type_value,
    .second_type = second_circle_type,
    .second_default = second_default,
    .second = {{second_size_param, second_size_value}, {second_profile_param, second_profile_value}},
};
// clang-format on

}  // namespace

void round_feature_subpanel_init_values(LAOBJ** cells) { init_values(command, start_steps, form_fields, cells); }
void round_feature_subpanel_fill_fields(LAOBJ** cells) { fill_fields(command, form_fields, cells); }
void round_feature_subpanel_set_locked(LAOBJ** cells) { set_locked(command, cells); }
void round_feature_subpanel_may_change(LAOBJ** cells) { may_change(command, cells); }
void round_feature_subpanel_filter_input(LAOBJ** cells) { filter_input(command, cells); }
void round_feature_subpanel_apply_forwarded(LAOBJ** cells) { apply_forwarded(command, cells); }
void round_feature_subpanel_forward_value(LAOBJ** cells) { forward_value(command, cells); }
void round_feature_subpanel_pick_object(LAOBJ** cells) { pick_object(command, cells); }
void round_feature_subpanel_pick_marked(LAOBJ** cells) { pick_marked(command, cells); }
void round_feature_subpanel_pick_selection(LAOBJ** cells) { pick_selection(command, cells); }
void round_feature_subpanel_keep_window(LAOBJ** cells) { keep_window(command, cells); }
void round_feature_subpanel_touch_object(LAOBJ** cells) { touch(command, cells); }
void round_feature_subpanel_touch_position(LAOBJ** cells) { touch(command, cells); }
void round_feature_subpanel_touch_main_size(LAOBJ** cells) { touch(command, cells); }
void round_feature_subpanel_touch_amount(LAOBJ** cells) { touch(command, cells); }
void round_feature_subpanel_touch_end_profile(LAOBJ** cells) { touch(command, cells); }
void round_feature_subpanel_touch_second_size(LAOBJ** cells) { touch(command, cells); }
void round_feature_subpanel_touch_second_profile(LAOBJ** cells) { touch(command, cells); }
void round_feature_subpanel_use_marked(LAOBJ** cells) { use_marked(command, cells); }
void round_feature_subpanel_use_selection(LAOBJ** cells) { use_selection(command, cells); }
void round_feature_subpanel_switch_type(LAOBJ** cells) { switch_type(command, type_switch, cells); }
void round_feature_subpanel_run_build(LAOBJ** cells) { run_build(command, build_trigger, cells); }
void round_feature_subpanel_show_window(LAOBJ** cells) { show_window(command, cells); }
void round_feature_subpanel_entry_property(LAOBJ** cells) { entry_property(command, cells); }
void round_feature_subpanel_action(LAOBJ** cells) { action(command, operation, cells); }
void round_feature_subpanel_clear_selection(LAOBJ** cells) { clear_selection(command, cells); }
void round_feature_subpanel_idle(LAOBJ** cells) { idle(command, cells); }
void round_feature_subpanel_selection_callback(LAOBJ** cells) { selection_callback(command, cells); }

}  // namespace trevix2::round_feature_subpanel
