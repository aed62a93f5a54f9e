// short_item_dialog_command's local functions: the start that restores the
// remembered values and writes every field, the field writer, the select
// functions, the setters that raise change_pending_flag and remember the
// choice and the auxiliary window flag, the build trigger that runs
// item_dialog_build, the action, the alternative finisher, the window switch,
// the getter of converted entries and the idle function.  The logic is the
// families' (command_family.h, item_dialog_family.h) but for the window
// flag's setter; this file holds the command's tables.
#include "trevix2/commands/short_item_dialog.h"
#include "trevix2/commands/constants.h"

namespace trevix2::short_item_dialog {
namespace {

using namespace family;

// The remembered choice (31 at load), which the next run starts from.
constexpr int last_choice = 2448;
// Set to T before every build; no module function reads it.
constexpr int built_once = 2549;

// The panel field of each parameter, in the order load_fields tests them and
// the start writes them.
// clang-format off
constexpr FieldRow fields[] = {
    // parameter       variable               field  type                  choice
    {aux_window_param, aux_window_flag,       2540},
    {object_param,     object_value,          2541},
    {position_param,   position_value,        2542,  mk::field_alt_type},
    {marked_param,     marked_value,          2543},
    {selection_param,  selection_value,       2544},
    {size_param,       choice_value,          2545,  0,                    true},
    {amount_param,     amount_value,          2546,  mk::value_field_type},
    {override_param,   amount_override_flag,  2547},
    {closing_param,    closing_value,         2548},
};

// The start, in order: the remembered window flag and choice restored, the
// object queried, the marked parameter switched on and the selection and
// the amount off (their kept values cleared, their values unchanged).
constexpr StartStep start_steps[] = {
    // op                   a                     b
    {StartOp::from_global,  aux_window_flag,      last_aux_window},
    {StartOp::queried_object},
    {StartOp::set_nil,      position_value},
    {StartOp::mark_nothing},
    {StartOp::marked_on},
    {StartOp::selection_off},
    {StartOp::from_global,  choice_value,         last_choice},
    {StartOp::amount_off},
    {StartOp::set_t,        amount_override_flag},
    {StartOp::set_nil,      closing_value},
};

// The build trigger: the table read at the choice, the location switch and
// the position of item_dialog_build.
constexpr item_dialog::BuildTrigger build_trigger{
    .built_marker = built_once,
    .size_table   = 2551,
    .choice_cell  = choice_value,
    .location     = {BuildArgument::fixnum, 1},  // no location step
    .position_cell = position_value,
};

// The operation the action records.
constexpr int operation_values[] = {object_value, position_value, choice_value};
constexpr Operation operation{
    .name = 2558,
    .values = operation_values,
    .details = {
        {{override_param, amount_override_flag}, {amount_param,    amount_value}},
        {{marked_param,   marked_value},         {selection_param, selection_value}},
    },
};
// clang-format on

}  // namespace

void short_item_dialog_start(LAOBJ** cells) { init_values(dialog, start_steps, fields, cells); }
void short_item_dialog_load_fields(LAOBJ** cells) { fill_fields(dialog, fields, cells); }
void short_item_dialog_select_object(LAOBJ** cells) { pick_object(dialog, cells); }
void short_item_dialog_select_marked(LAOBJ** cells) { pick_marked(dialog, cells); }
void short_item_dialog_select_selection(LAOBJ** cells) { pick_selection(dialog, cells); }

// The window flag remembered, then the window shown or hidden; the value is
// the first value of show_aux_window, which it calls as a plain call (the
// other commands' window setters make it a tail call).
void short_item_dialog_set_aux_window_flag(LAOBJ** cells) {
  kit::Closure c = enter(dialog, cells, kit::optional(1));
  set_global(last_aux_window, c.cell(aux_window_flag));
  c.return_value(c.funcall(show_aux_window_cell, {}));
}

void short_item_dialog_set_object(LAOBJ** cells) { touch(dialog, cells); }
void short_item_dialog_set_position(LAOBJ** cells) { touch(dialog, cells); }
void short_item_dialog_set_marked(LAOBJ** cells) { use_marked(dialog, cells); }
void short_item_dialog_set_selection(LAOBJ** cells) { use_selection(dialog, cells); }
void short_item_dialog_set_choice(LAOBJ** cells) { remember(dialog, cells, choice_value, last_choice); }
void short_item_dialog_set_amount(LAOBJ** cells) { touch(dialog, cells); }
void short_item_dialog_set_override(LAOBJ** cells) { touch(dialog, cells); }
void short_item_dialog_apply(LAOBJ** cells) { item_dialog::apply(dialog, build_trigger, cells); }
void short_item_dialog_show_aux_window(LAOBJ** cells) { show_window(dialog, cells); }
void short_item_dialog_get_converted(LAOBJ** cells) { entry_property(dialog, cells); }
void short_item_dialog_action(LAOBJ** cells) { action(dialog, operation, cells); }
void short_item_dialog_alt_finish(LAOBJ** cells) { clear_selection(dialog, cells); }
void short_item_dialog_idle(LAOBJ** cells) { idle(dialog, cells); }
void short_item_dialog_on_selection(LAOBJ** cells) { selection_callback(dialog, cells); }

}  // namespace trevix2::short_item_dialog
