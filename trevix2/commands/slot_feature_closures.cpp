// slot_feature_command's local functions: the 25 closures that store the
// command's parameter values, keep the panel fields in step with them,
// remember some of them across runs in module globals, raise the change flag,
// run slot_feature_build when a change is pending, and bracket the command's
// action as one host operation.  Every one is a closure body over the
// command's 49 cells (slot_feature.h); they call each other through those
// cells and the host through link slots.  The logic is the families'
// (command_family.h, feature_family.h); this file holds the command's tables
// and the test that refuses a build missing a value.
#include "trevix2/commands/slot_feature.h"

namespace trevix2::slot_feature {
namespace {

using namespace family;
using namespace feature;

// The command's own module globals: what one run remembers for the next.
constexpr int last_size_list = 1292;      // 0 or 1
constexpr int size_row_choices_b = 1293;  // the size row's choices after a size list other than 0
constexpr int size_row_choices_a = 1295;  // the size row's choices after size list 0
constexpr int last_size_row_choices = 1297;
constexpr int last_size_row = 1299;
constexpr int last_size_selector = 1300;
constexpr int last_slot_type = 1301;
constexpr int last_aux_flag = 1302;

// The five build values the build trigger reads from host tables.
constexpr int main_circle_size = 325;
constexpr int extra_circle_size = 331;
constexpr int second_circle_size = 334;
constexpr int triangle_height = 337;
constexpr int second_profile_amount = 340;

// The slot type whose build draws a second outline from the second size.
constexpr int two_outline_slot_type = 2;

// The panel field of each parameter, in the order load_fields tests the keys
// and start fills them.  `type` goes with field_type_keyword where it is
// non-zero; a choice parameter's field and result are its converted value.
// clang-format off
constexpr FieldRow panel_fields[] = {
    // parameter           variable             field  type                  choice
    {aux_flag_param,       aux_flag_value,      1421,  0,                    false},
    {object_param,         object_value,        1422,  0,                    false},
    {first_point_param,    first_point_value,   1423,  mk::field_alt_type,   false},
    {second_point_param,   second_point_value,  1424,  mk::field_alt_type,   false},
    {reference_param,      reference_value,     1425,  0,                    false},
    {selection_param,      selection_value,     1426,  0,                    false},
    {size_list_param,      size_list_value,     1427,  0,                    true},
    {size_row_param,       size_row_value,      1428,  0,                    true},
    {slot_type_param,      slot_type_value,     1429,  0,                    true},
    {amount_param,         amount_value,        1430,  mk::value_field_type, false},
    {no_apply_param,       no_apply_value,      1431,  0,                    false},
    {size_selector_param,  size_selector_value, 1432,  0,                    false},
    {closing_param,        closing_value,       1433,  0,                    false},
};

// start, in order.
constexpr StartStep start_steps[] = {
    // op                                  a                    b
    {StartOp::store_choices,               size_list_param,     1418},
    {StartOp::store_choices,               size_row_param,      1419},
    {StartOp::store_choices,               slot_type_param,     1420},
    {StartOp::from_global,                 aux_flag_value,      last_aux_flag},
    {StartOp::queried_object},
    {StartOp::set_nil,                     first_point_value},
    {StartOp::set_nil,                     second_point_value},
    {StartOp::mark_nothing},
    {StartOp::marked_on},                  // the reference on
    {StartOp::selection_off},              // the selection off, keeping its value
    {StartOp::from_global,                 size_list_value,     last_size_list},
    {StartOp::store_choices_from_global,   size_row_param,      last_size_row_choices},
    {StartOp::from_global,                 size_row_value,      last_size_row},
    {StartOp::from_global,                 slot_type_value,     last_slot_type},
    {StartOp::amount_off},                 // keeping its value
    {StartOp::set_t,                       no_apply_value},
    {StartOp::from_global,                 size_selector_value, last_size_selector},
    {StartOp::set_nil,                     closing_value},
};

// The five table reads of the build trigger, in the order they run; each
// stores its first value into `global`.
constexpr TableRead table_reads[] = {
    // table  column  global
    {1446,    329,    main_circle_size},
    {1447,    333,    extra_circle_size},
    {1448,    336,    second_circle_size},
    {1449,    339,    triangle_height},
    {1450,    342,    second_profile_amount},
};

// The 14 arguments of slot_feature_build, by position: a cell's value or a
// global's value.  Positions 11 and 12 take the third and second table reads.
constexpr BuildArgument build_arguments[] = {
    {BuildArgument::cell,   slot_type_value},        //  1 slot type
    {BuildArgument::cell,   size_selector_value},    //  2 size selector
    {BuildArgument::cell,   amount_value},           //  3 amount
    {BuildArgument::cell,   no_apply_value},         //  4 no-apply flag
    {BuildArgument::cell,   object_value},           //  5 target object
    {BuildArgument::cell,   reference_value},        //  6 reference
    {BuildArgument::cell,   selection_value},        //  7 selection
    {BuildArgument::cell,   first_point_value},      //  8 first centre
    {BuildArgument::cell,   second_point_value},     //  9 second centre
    {BuildArgument::global, main_circle_size},       // 10 first outline size
    {BuildArgument::global, second_circle_size},     // 11 second outline size
    {BuildArgument::global, extra_circle_size},      // 12 first outline size with the size selector
    {BuildArgument::global, triangle_height},        // 13 closing value
    {BuildArgument::global, second_profile_amount},  // 14 second profile amount
};
// clang-format on

// The parameter whose missing value would stop slot_feature_build in its
// arithmetic, or 0 when every value it computes with is there: the slot type
// it compares with 2, the first outline size that the size selector picks
// (build argument 12 when the selector is set, else 10), and for slot type 2
// the second outline size.  The sizes come from the size row's table reads.
int missing_build_value(kit::Closure& c) {
  LAOBJ* slot_type = c.cell(slot_type_value);
  if (slot_type == LSYMBOL::Snil) return slot_type_param;
  int first_size = c.cell(size_selector_value) != LSYMBOL::Snil ? extra_circle_size : main_circle_size;
  if (global(first_size) == LSYMBOL::Snil) return size_row_param;
  bool second_outline = number_compare(slot_type, kit::fixnum(two_outline_slot_type)) == 0;
  if (second_outline && global(second_circle_size) == LSYMBOL::Snil) return size_row_param;
  return 0;
}

// clang-format off
constexpr BuildTrigger build_trigger{
    .build_script = feature_op::slot_feature_build,
    .size = size_row_value,
    .table_reads = table_reads,
    .missing = missing_build_value,
    .arguments = build_arguments,
};

// The operation the action records: its name, the values its record lists,
// and its details.
constexpr int operation_values[] = {object_value,    first_point_value, second_point_value,
                                    size_list_value, size_row_value,    slot_type_value};
constexpr Operation operation{
    .name = 1457,
    .values = operation_values,
    .details = {
        {{no_apply_param,  no_apply_value},  {amount_param,    amount_value}},
        {{reference_param, reference_value}, {selection_param, selection_value}},
    },
};

// set_size_list: a size list numerically 0 takes the first row, any other the
// second.  The row gives the global whose choices the size row gets, and the
// size list and size row remembered, the size row being also the result.
constexpr ChoiceSwitch size_list_switch{
    .choice = size_list_value,
    .dependent = size_row_param,
    .last_choices = last_size_row_choices,
    .last_choice = last_size_list,
    .last_dependent = last_size_row,
    //       size row choices    size list  size row
    .zero  = {size_row_choices_a, 0,         0},
    .other = {size_row_choices_b, 1,         10},
};
// clang-format on

}  // namespace

void slot_feature_start(LAOBJ** cells) { init_values(command, start_steps, panel_fields, cells); }
void slot_feature_load_fields(LAOBJ** cells) { fill_fields(command, panel_fields, cells); }
void slot_feature_select_object(LAOBJ** cells) { pick_object(command, cells); }
void slot_feature_select_reference(LAOBJ** cells) { pick_marked(command, cells); }
void slot_feature_select_selection(LAOBJ** cells) { pick_selection(command, cells); }
void slot_feature_store_aux_flag(LAOBJ** cells) { keep_window(command, cells); }
void slot_feature_set_object(LAOBJ** cells) { touch(command, cells); }
void slot_feature_set_first_point(LAOBJ** cells) { touch(command, cells); }
void slot_feature_set_second_point(LAOBJ** cells) { touch(command, cells); }
void slot_feature_set_reference(LAOBJ** cells) { use_marked(command, cells); }
void slot_feature_set_selection(LAOBJ** cells) { use_selection(command, cells); }
void slot_feature_set_size_list(LAOBJ** cells) { switch_choices(command, size_list_switch, cells); }
void slot_feature_set_size_row(LAOBJ** cells) { remember(command, cells, size_row_value, last_size_row); }
void slot_feature_set_slot_type(LAOBJ** cells) { remember(command, cells, slot_type_value, last_slot_type); }
void slot_feature_set_amount(LAOBJ** cells) { touch(command, cells); }
void slot_feature_set_flag(LAOBJ** cells) { touch(command, cells); }
void slot_feature_set_size_selector(LAOBJ** cells) {
  remember(command, cells, size_selector_value, last_size_selector);
}
void slot_feature_apply(LAOBJ** cells) { run_build(command, build_trigger, cells); }
void slot_feature_show_aux_window(LAOBJ** cells) { show_window(command, cells); }
void slot_feature_set_choices(LAOBJ** cells) { store_choice(command, cells); }
void slot_feature_get_entry_value(LAOBJ** cells) { entry_property(command, cells); }
void slot_feature_action(LAOBJ** cells) { action(command, operation, cells); }
void slot_feature_alt_finish(LAOBJ** cells) { clear_selection(command, cells); }
void slot_feature_idle(LAOBJ** cells) { idle(command, cells); }
void slot_feature_on_selection(LAOBJ** cells) { selection_callback(command, cells); }

}  // namespace trevix2::slot_feature
