// round_feature_command's closure kit: the 24 local functions that store the
// command's parameter values, keep the panel's form fields in step with them,
// remember some of them across runs in module globals, raise the change flag,
// run round_feature_build when a change is pending, and bracket the command's
// action as one host operation.  Every one is a closure body over the
// command's 47 cells (round_feature.h); they call each other through those
// cells and the host through link slots.  The logic is the families'
// (command_family.h, feature_family.h); this file holds the command's tables.
#include "trevix2/commands/round_feature.h"

namespace trevix2::round_feature {
namespace {

using namespace family;
using namespace feature;

// Module globals: the remembered values of this command, and the sizes its
// build trigger reads.
constexpr int last_angle = 96;
constexpr int size_choices_b = 97;
constexpr int size_choices_a = 99;
constexpr int last_size_choices = 101;
constexpr int last_size = 103;
constexpr int last_extra_circle = 104;
constexpr int last_type = 105;
constexpr int last_window = 106;
constexpr int main_circle_size = 325;
constexpr int extra_circle_size = 331;
constexpr int second_circle_size = 334;
constexpr int triangle_height = 337;
constexpr int second_profile_amount = 340;

// The form fields, one row per parameter in the order fill_fields tests them
// and init_values fills them.  The load field is written only when values are
// loaded, with `load_type` under field_type_keyword where it is non-zero; the
// plain field on every fill; a choice parameter's load field and result are
// its converted value.
// clang-format off
constexpr FieldRow form_fields[] = {
    // parameter          variable            load  load_type             choice  plain
    {window_param,        window_value,       286,  0,                    false,  287},
    {object_param,        object_value,       288,  0,                    false,  289},
    {position_param,      position_value,     290,  mk::field_alt_type,   false,  293},
    {marked_param,        marked_value,       294,  0,                    false,  295},
    {selection_param,     selection_value,    296,  0,                    false,  297},
    {angle_param,         angle_value,        298,  0,                    true,   299},
    {size_param,          size_value,         300,  0,                    true,   301},
    {type_param,          type_value,         302,  0,                    true,   303},
    {amount_param,        amount_value,       304,  mk::value_field_type, false,  305},
    {end_profile_param,   end_profile_value,  306,  0,                    false,  307},
    {extra_circle_param,  extra_circle_value, 308,  0,                    false,  309},
    {closing_param,       closing_value,      310,  0,                    false,  311},
};

// init_values, in order.
constexpr StartStep start_steps[] = {
    // op                                  a                    b
    {StartOp::store_choices,               angle_param,         281},
    {StartOp::store_choices,               size_param,          282},
    {StartOp::store_choices,               type_param,          283},
    {StartOp::from_global,                 window_value,        last_window},
    {StartOp::queried_object},
    {StartOp::set_nil,                     position_value},
    {StartOp::mark_nothing},
    {StartOp::marked_on},
    {StartOp::selection_off},
    {StartOp::from_global,                 angle_value,         last_angle},
    {StartOp::store_choices_from_global,   size_param,          last_size_choices},
    {StartOp::from_global,                 size_value,          last_size},
    {StartOp::from_global,                 type_value,          last_type},
    {StartOp::amount_off},
    {StartOp::set_t,                       end_profile_value},
    {StartOp::from_global,                 extra_circle_value,  last_extra_circle},
    {StartOp::set_nil,                     closing_value},
};

// The five table reads of the build trigger, in the order they run; each
// stores its first value into `global`.
constexpr TableRead table_reads[] = {
    // table  column  global
    {326,     329,    main_circle_size},
    {332,     333,    extra_circle_size},
    {335,     336,    second_circle_size},
    {338,     339,    triangle_height},
    {341,     342,    second_profile_amount},
};

// The 14 arguments of round_feature_build, by position: a cell's value or a
// global's value.  Positions 10 and 11 take the third and second table reads.
constexpr BuildArgument build_arguments[] = {
    {BuildArgument::cell,   type_value},             //  1 feature_type
    {BuildArgument::cell,   extra_circle_value},     //  2 extra_circle_flag
    {BuildArgument::cell,   amount_value},           //  3 profile_amount
    {BuildArgument::cell,   end_profile_value},      //  4 end_profile_flag
    {BuildArgument::cell,   object_value},           //  5 work_object
    {BuildArgument::cell,   marked_value},           //  6 plain_create_value
    {BuildArgument::cell,   selection_value},        //  7 create_value_list
    {BuildArgument::cell,   position_value},         //  8 build_position
    {BuildArgument::global, main_circle_size},       //  9 main_circle_size
    {BuildArgument::global, second_circle_size},     // 10 second_circle_size
    {BuildArgument::global, extra_circle_size},      // 11 extra_circle_size
    {BuildArgument::global, triangle_height},        // 12 triangle_height
    {BuildArgument::global, second_profile_amount},  // 13 second_profile_amount
    {BuildArgument::cell,   angle_value},            // 14 angle_choice
};

constexpr BuildTrigger build_trigger{
    .build_script = op::round_feature_build,
    .size = size_value,
    .table_reads = table_reads,
    .arguments = build_arguments,
};

// The operation the action records: its name, the values its record lists,
// and its details.
constexpr int operation_values[] = {object_value, position_value, angle_value, size_value, type_value};
constexpr Operation operation{
    .name = 348,
    .values = operation_values,
    .details = {
        {{end_profile_param, end_profile_value}, {amount_param,    amount_value}},
        {{marked_param,      marked_value},      {selection_param, selection_value}},
    },
};

// switch_angle: an angle numerically 0 takes the first row, any other the
// second.  The row gives the size choices stored, and the remembered angle and
// size, the size being also the closure's result.
constexpr ChoiceSwitch angle_switch{
    .choice = angle_value,
    .dependent = size_param,
    .last_choices = last_size_choices,
    .last_choice = last_angle,
    .last_dependent = last_size,
    //       size choices    angle  size
    .zero  = {size_choices_a, 0,     0},
    .other = {size_choices_b, 1,     10},
};
// clang-format on

}  // namespace

void round_feature_init_values(LAOBJ** cells) { init_values(command, start_steps, form_fields, cells); }
void round_feature_fill_fields(LAOBJ** cells) { fill_fields(command, form_fields, cells); }
void round_feature_pick_object(LAOBJ** cells) { pick_object(command, cells); }
void round_feature_pick_marked(LAOBJ** cells) { pick_marked(command, cells); }
void round_feature_pick_selection(LAOBJ** cells) { pick_selection(command, cells); }
void round_feature_keep_window(LAOBJ** cells) { keep_window(command, cells); }
void round_feature_touch_object(LAOBJ** cells) { touch(command, cells); }
void round_feature_touch_position(LAOBJ** cells) { touch(command, cells); }
void round_feature_use_marked(LAOBJ** cells) { use_marked(command, cells); }
void round_feature_use_selection(LAOBJ** cells) { use_selection(command, cells); }
void round_feature_switch_angle(LAOBJ** cells) { switch_choices(command, angle_switch, cells); }
void round_feature_keep_size(LAOBJ** cells) { remember(command, cells, size_value, last_size); }
void round_feature_keep_type(LAOBJ** cells) { remember(command, cells, type_value, last_type); }
void round_feature_touch_amount(LAOBJ** cells) { touch(command, cells); }
void round_feature_touch_end_profile(LAOBJ** cells) { touch(command, cells); }
void round_feature_keep_extra_circle(LAOBJ** cells) { remember(command, cells, extra_circle_value, last_extra_circle); }
void round_feature_run_build(LAOBJ** cells) { run_build(command, build_trigger, cells); }
void round_feature_show_window(LAOBJ** cells) { show_window(command, cells); }
void round_feature_store_choice(LAOBJ** cells) { store_choice(command, cells); }
void round_feature_entry_property(LAOBJ** cells) { entry_property(command, cells); }
void round_feature_action(LAOBJ** cells) { action(command, operation, cells); }
void round_feature_clear_selection(LAOBJ** cells) { clear_selection(command, cells); }
void round_feature_idle(LAOBJ** cells) { idle(command, cells); }
void round_feature_selection_callback(LAOBJ** cells) { selection_callback(command, cells); }

}  // namespace trevix2::round_feature
