// refreshing_item_dialog_command's local functions: the start that stores the
// choice lists, restores the remembered values and writes every field, the
// field writer with its validity, the disabled parameters and the forwarded
// input, the select functions, the setters that raise change_pending_flag and
// remember the choices, the form closing value and the auxiliary window flag,
// the build trigger that runs item_dialog_build, the action and the
// finishers.  The logic is the families' (command_family.h,
// item_dialog_family.h) but for the choice switch and the amount's setters;
// this file holds the command's tables.
#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/refreshing_item_dialog.h"
#include "trevix2/commands/constants.h"

namespace trevix2::refreshing_item_dialog {
namespace {

using family::NIL;
using family::T;
using family::var;
using family::vv;

using namespace family;

// The remembered globals, which the next run starts from: the choices and the
// value of parameter 128, the value of choice_param and of
// form_closing_param (the auxiliary window flag's is last_aux_window).
constexpr int last_size_choices = 2756;
constexpr int last_size = 2757;
constexpr int last_choice = 2758;
constexpr int last_form_closing = 2759;

// What choice_param decides for parameter 128: the global holding its set of
// choices, and the remembered choice and size that go with it.  A choice of
// 0 takes the first row, any other the second, and 2 the third over it.
struct SizeChoices {
  int choices;
  int choice;
  int size;
};
// clang-format off
constexpr SizeChoices size_choices[] = {
    // choices  choice  size
    {2750,      0,      0},
    {2752,      1,      15},
    {2754,      2,      37},
};
// clang-format on
constexpr int first_choice = 0;
constexpr int third_choice = 2;

// The panel field and record key of each parameter, in the order load_fields
// tests them and the start writes them; form_closing_param starts disabled.
// clang-format off
constexpr FieldRow fields[] = {
    // parameter         variable              field  type                  choice  plain  record  at start
    {aux_window_param,   aux_window_flag,      2864,  0,                    false,  0,     2865},
    {object_param,       object_value,         2866,  0,                    false,  0,     2867},
    {position_param,     position_value,       2868,  mk::field_alt_type,   false,  0,     2869},
    {marked_param,       marked_value,         2870,  0,                    false,  0,     2871},
    {selection_param,    selection_value,      2872,  0,                    false,  0,     2873},
    {choice_param,       choice_param_value,   2874,  0,                    true,   0,     2875},
    {size_param,         choice_value,         2876,  0,                    true,   0,     2877},
    {amount_param,       amount_value,         2878,  mk::value_field_type, false,  0,     2879},
    {override_param,     amount_override_flag, 2880,  0,                    false,  0,     2881},
    {form_closing_param, form_closing_value,   2882,  0,                    true,   0,     2883,   StartLock::locked},
    {closing_param,      closing_value,        2884,  0,                    false,  0,     2885},
};

// The start, in order: the choices stored, the remembered values restored,
// the object queried, the marked parameter switched on and the selection and
// the amount off (their kept values cleared, their values unchanged).
constexpr StartStep start_steps[] = {
    // op                                  a                     b
    {StartOp::store_choices,               choice_param,         2861},
    {StartOp::store_choices,               size_param,           2862},
    {StartOp::store_choices,               form_closing_param,   2863},
    {StartOp::from_global,                 aux_window_flag,      last_aux_window},
    {StartOp::queried_object},
    {StartOp::set_nil,                     position_value},
    {StartOp::mark_nothing},
    {StartOp::marked_on},
    {StartOp::selection_off},
    {StartOp::from_global,                 choice_param_value,   last_choice},
    {StartOp::store_choices_from_global,   size_param,           last_size_choices},
    {StartOp::from_global,                 choice_value,         last_size},
    {StartOp::amount_off},
    {StartOp::set_t,                       amount_override_flag},
    {StartOp::from_global,                 form_closing_value,   last_form_closing},
    {StartOp::set_nil,                     closing_value},
};

// The build trigger: the size table read at parameter 128, and the ten
// arguments of item_dialog_build.
constexpr item_dialog::BuildTrigger build_trigger{
    .size_table  = 2887,
    .choice_cell = choice_value,
    .location     = {BuildArgument::cell, form_closing_value},
    .position_cell = position_value,
};

// The operation the action records.
constexpr int operation_values[] = {object_value, position_value, choice_param_value, choice_value,
                                    form_closing_value};
constexpr Operation operation{
    .name = 2893,
    .values = operation_values,
    .details = {
        {{override_param, amount_override_flag}, {amount_param,    amount_value}},
        {{marked_param,   marked_value},         {selection_param, selection_value}},
    },
};
// clang-format on

// The amount's setters: form_closing_param enabled (after an amount) or
// disabled (after the override), without writing its field; then the change
// flag.
void set_form_closing_validity(LAOBJ** cells, LAOBJ* validity) {
  kit::Closure c = enter(dialog, cells, kit::optional(1));
  c.funcall(update_state_cell, {vv(form_closing_param), vv(record_source_keyword), validity});
  c.return_value(raise_change_flag());
}

}  // namespace

void refreshing_item_dialog_start(LAOBJ** cells) { init_values(dialog, start_steps, fields, cells); }
void refreshing_item_dialog_load_fields(LAOBJ** cells) { fill_fields(dialog, fields, cells); }
void refreshing_item_dialog_set_enabled(LAOBJ** cells) { set_locked(dialog, cells); }
void refreshing_item_dialog_check_enabled(LAOBJ** cells) { may_change(dialog, cells); }
void refreshing_item_dialog_filter_input(LAOBJ** cells) { filter_input(dialog, cells); }
void refreshing_item_dialog_apply_forwarded(LAOBJ** cells) { apply_forwarded(dialog, cells); }
void refreshing_item_dialog_select_object(LAOBJ** cells) { pick_object(dialog, cells); }
void refreshing_item_dialog_select_marked(LAOBJ** cells) { pick_marked(dialog, cells); }
void refreshing_item_dialog_select_selection(LAOBJ** cells) { pick_selection(dialog, cells); }
void refreshing_item_dialog_set_aux_window_flag(LAOBJ** cells) { keep_window(dialog, cells); }
void refreshing_item_dialog_set_object(LAOBJ** cells) { touch(dialog, cells); }
void refreshing_item_dialog_set_position(LAOBJ** cells) { touch(dialog, cells); }
void refreshing_item_dialog_set_marked(LAOBJ** cells) { use_marked(dialog, cells); }
void refreshing_item_dialog_set_selection(LAOBJ** cells) { use_selection(dialog, cells); }

void refreshing_item_dialog_set_choice_param(LAOBJ** cells) {
  kit::Closure c = enter(dialog, cells, kit::optional(1));
  raise_change_flag();
  auto take = [&](const SizeChoices& row) {
    LAOBJ* choices = global(row.choices);
    c.funcall(set_choices_cell, {vv(size_param), choices});
    set_global(last_size_choices, choices);
    set_global(last_choice, kit::fixnum(row.choice));
    set_global(last_size, kit::fixnum(row.size));
  };
  auto chosen = [&](int choice) { return numerically_equal(c.cell(choice_param_value), choice); };
  take(size_choices[chosen(first_choice) ? 0 : 1]);
  if (!chosen(third_choice)) return c.return_value(NIL);
  // The third choice stores its set of choices over the second's.
  take(size_choices[2]);
  c.return_value(kit::fixnum(size_choices[2].size));
}

void refreshing_item_dialog_set_choice(LAOBJ** cells) { remember(dialog, cells, choice_value, last_size); }
void refreshing_item_dialog_set_amount(LAOBJ** cells) { set_form_closing_validity(cells, T); }
void refreshing_item_dialog_set_override(LAOBJ** cells) { set_form_closing_validity(cells, NIL); }
void refreshing_item_dialog_set_form_closing(LAOBJ** cells) {
  remember(dialog, cells, form_closing_value, last_form_closing);
}
void refreshing_item_dialog_apply(LAOBJ** cells) { item_dialog::apply(dialog, build_trigger, cells); }
void refreshing_item_dialog_show_aux_window(LAOBJ** cells) { show_window(dialog, cells); }
void refreshing_item_dialog_set_choices(LAOBJ** cells) { store_choice(dialog, cells); }
void refreshing_item_dialog_get_converted(LAOBJ** cells) { entry_property(dialog, cells); }
void refreshing_item_dialog_action(LAOBJ** cells) { action(dialog, operation, cells); }
void refreshing_item_dialog_alt_finish(LAOBJ** cells) { clear_selection(dialog, cells); }
void refreshing_item_dialog_idle(LAOBJ** cells) { idle(dialog, cells); }
void refreshing_item_dialog_update_state(LAOBJ** cells) { item_dialog::update_state(dialog, fields, cells); }
void refreshing_item_dialog_forward_value(LAOBJ** cells) { forward_value(dialog, cells); }
void refreshing_item_dialog_on_selection(LAOBJ** cells) { selection_callback(dialog, cells); }

}  // namespace trevix2::refreshing_item_dialog
