// short_item_dialog_command's local functions: the start that restores the
// remembered values and writes every field, the field writer, the select
// functions, the setters that raise change_pending_flag and remember the
// choice and the auxiliary window flag, the build trigger that runs
// item_dialog_build, the action, the alternative finisher, the window switch,
// the getter of converted entries and the idle function.  The family's share
// of them is in item_dialog_family.cpp.
#include "trevix2/commands/short_item_dialog.h"
#include "trevix2/top/constants.h"

namespace trevix2::short_item_dialog {
namespace {

using item_dialog::BuildArgument;
using item_dialog::global;
using item_dialog::set_global;

LAOBJ* const NIL = LSYMBOL::Snil;
LAOBJ* const T = LSYMBOL::St;

LAOBJ* vv(int k) { return module.VV[k]; }

// The remembered globals: the choice (31 at load) and the auxiliary window
// flag (NIL at load), which the next run starts from.
constexpr int last_choice = 2448;
constexpr int last_aux_window = 2449;
// Set to T before every build; no module function reads it.
constexpr int built_once = 2549;

// The auxiliary window that show_aux_window shows or hides, and the four
// constants set_aux_window_visible takes after it.
constexpr int aux_window = 2553;
constexpr int aux_window_operands[] = {2554, 2555, 2556, 2557};

// The panel field of each parameter, in the order load_fields tests them and
// the start writes them.
// clang-format off
constexpr item_dialog::FieldRow fields[] = {
    // parameter       cell                   field  type                  choice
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

// The build trigger: the table read at the choice, and the ten arguments of
// item_dialog_build.
constexpr item_dialog::BuildTrigger build_trigger{
    .built_marker = built_once,
    .size_table   = 2551,
    .choice_cell  = choice_value,
    .arguments = {
        {BuildArgument::global, k::computed_build_amount},  //  1 size
        {BuildArgument::fixnum, 1},                         //  2 location switch: no location step
        {BuildArgument::cell,   amount_override_flag},      //  3 amount override flag
        {BuildArgument::cell,   amount_value},              //  4 amount
        {BuildArgument::cell,   object_value},              //  5 object
        {BuildArgument::cell,   marked_value},              //  6 first-variant operand
        {BuildArgument::cell,   selection_value},           //  7 list
        {BuildArgument::cell,   position_value},            //  8 position
        {BuildArgument::fixnum, 1},                         //  9 find switch: the find steps run
        {BuildArgument::global, k::build_variant_flag},     // 10 variant
    },
};

// The operation the action records.
constexpr int operation_values[] = {object_value, position_value, choice_value};
constexpr item_dialog::Operation operation{
    .name = 2558,
    .value_cells = operation_values,
    .details = {
        {{override_param, amount_override_flag}, {amount_param,    amount_value}},
        {{marked_param,   marked_value},         {selection_param, selection_value}},
    },
};
// clang-format on

using item_dialog::enter;
using item_dialog::enter_fixed;

}  // namespace

void short_item_dialog_start(LAOBJ** cells) {
  kit::Closure c = enter_fixed(dialog, cells, 0);
  c.cell(aux_window_flag) = global(last_aux_window);
  c.cell(object_value) = item_dialog::queried_object(c);
  c.cell(position_value) = NIL;
  c.call(op::mark_value, {NIL});

  // The marked parameter on, the selection and the amount off; their kept
  // values cleared, the selection and the amount themselves unchanged.
  item_dialog::plist_store(c, kept_values, NIL, marked_param);
  c.cell(marked_value) = NIL;
  item_dialog::switch_on(c, dialog, marked_param, marked_option_field);
  item_dialog::plist_store(c, kept_values, NIL, selection_param);
  item_dialog::switch_off(c, dialog, selection_param, selection_option_field);
  c.cell(choice_value) = global(last_choice);
  item_dialog::plist_store(c, kept_values, NIL, amount_param);
  item_dialog::switch_off(c, dialog, amount_param, amount_option_field);

  c.cell(amount_override_flag) = T;
  c.cell(closing_value) = NIL;
  for (const item_dialog::FieldRow& row : fields) c.funcall(load_fields_cell, {vv(row.parameter)});
  c.return_value(NIL);
}

void short_item_dialog_load_fields(LAOBJ** cells) { item_dialog::load_fields(dialog, fields, cells); }
void short_item_dialog_select_object(LAOBJ** cells) { item_dialog::select_object(dialog, cells); }
void short_item_dialog_select_marked(LAOBJ** cells) { item_dialog::select_marked(dialog, cells); }
void short_item_dialog_select_selection(LAOBJ** cells) { item_dialog::select_selection(dialog, cells); }

void short_item_dialog_set_aux_window_flag(LAOBJ** cells) {
  kit::Closure c = enter(dialog, cells, kit::optional(1));
  set_global(last_aux_window, c.cell(aux_window_flag));
  c.return_value(c.funcall(show_aux_window_cell, {}));
}

void short_item_dialog_set_object(LAOBJ** cells) { item_dialog::set_changed(dialog, cells); }
void short_item_dialog_set_position(LAOBJ** cells) { item_dialog::set_changed(dialog, cells); }
void short_item_dialog_set_marked(LAOBJ** cells) { item_dialog::set_marked(dialog, cells); }
void short_item_dialog_set_selection(LAOBJ** cells) { item_dialog::set_selection(dialog, cells); }

void short_item_dialog_set_choice(LAOBJ** cells) {
  kit::Closure c = enter(dialog, cells, kit::optional(1));
  item_dialog::raise_change_flag();
  set_global(last_choice, c.cell(choice_value));
  c.return_value(global(last_choice));
}

void short_item_dialog_set_amount(LAOBJ** cells) { item_dialog::set_changed(dialog, cells); }
void short_item_dialog_set_override(LAOBJ** cells) { item_dialog::set_changed(dialog, cells); }
void short_item_dialog_apply(LAOBJ** cells) { item_dialog::apply(dialog, build_trigger, cells); }

void short_item_dialog_show_aux_window(LAOBJ** cells) {
  kit::Closure c = enter_fixed(dialog, cells, 0);
  c.tail_call(k::set_aux_window_visible,
              {c.cell(aux_window_flag), vv(aux_window), vv(aux_window_operands[0]), vv(aux_window_operands[1]),
               vv(aux_window_operands[2]), vv(aux_window_operands[3])});
}

void short_item_dialog_get_converted(LAOBJ** cells) { item_dialog::get_converted(dialog, cells); }
void short_item_dialog_action(LAOBJ** cells) { item_dialog::action(dialog, operation, cells); }
void short_item_dialog_alt_finish(LAOBJ** cells) { item_dialog::alt_finish(dialog, cells); }
void short_item_dialog_idle(LAOBJ** cells) { item_dialog::idle(dialog, cells); }
void short_item_dialog_on_selection(LAOBJ** cells) { item_dialog::on_selection(cells); }

}  // namespace trevix2::short_item_dialog
