// refreshing_item_dialog_command's local functions: the start that stores the
// choice lists, restores the remembered values and writes every field, the
// field writer with its validity, the disabled parameters and the forwarded
// input, the select functions, the setters that raise change_pending_flag and
// remember the choices, the form closing value and the auxiliary window flag,
// the build trigger that runs item_dialog_build, the action and the
// finishers.  The item dialog family's share of them is in
// item_dialog_family.cpp.
#include "trevix2/commands/refreshing_item_dialog.h"
#include "trevix2/top/constants.h"

namespace trevix2::refreshing_item_dialog {
namespace {

using item_dialog::BuildArgument;
using item_dialog::enter;
using item_dialog::enter_fixed;
using item_dialog::global;
using item_dialog::set_global;

LAOBJ* const NIL = LSYMBOL::Snil;
LAOBJ* const T = LSYMBOL::St;

LAOBJ* vv(int k) { return module.VV[k]; }

// The remembered globals, which the next run starts from: the choices and the
// value of parameter 128, the value of choice_param and of
// form_closing_param, and the auxiliary window flag.
constexpr int last_size_choices = 2756;
constexpr int last_size = 2757;
constexpr int last_choice = 2758;
constexpr int last_form_closing = 2759;
constexpr int last_aux_window = 2760;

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
// What the setters return after raising the change flag.
constexpr int change_raised = 1;
constexpr int third_choice = 2;

// The choices the start stores first, in this order.
struct ChoiceStart {
  int parameter;
  int choices;
};
constexpr ChoiceStart choice_starts[] = {
    {choice_param, 2861},
    {size_param, 2862},
    {form_closing_param, 2863},
};

// The auxiliary window that show_aux_window shows or hides, and the four
// constants set_aux_window_visible takes after it.
constexpr int aux_window = 2888;
constexpr int aux_window_operands[] = {2889, 2890, 2891, 2892};

// The panel field and record key of each parameter, in the order load_fields
// tests them and the start writes them.
// clang-format off
constexpr item_dialog::FieldRow fields[] = {
    // parameter         cell                  field  type                  choice  record key
    {aux_window_param,   aux_window_flag,      2864,  0,                    false,  2865},
    {object_param,       object_value,         2866,  0,                    false,  2867},
    {position_param,     position_value,       2868,  mk::field_alt_type,   false,  2869},
    {marked_param,       marked_value,         2870,  0,                    false,  2871},
    {selection_param,    selection_value,      2872,  0,                    false,  2873},
    {choice_param,       choice_param_value,   2874,  0,                    true,   2875},
    {size_param,         choice_value,         2876,  0,                    true,   2877},
    {amount_param,       amount_value,         2878,  mk::value_field_type, false,  2879},
    {override_param,     amount_override_flag, 2880,  0,                    false,  2881},
    {form_closing_param, form_closing_value,   2882,  0,                    true,   2883},
    {closing_param,      closing_value,        2884,  0,                    false,  2885},
};

// The build trigger: the size table read at parameter 128, and the ten
// arguments of item_dialog_build.
constexpr item_dialog::BuildTrigger build_trigger{
    .size_table  = 2887,
    .choice_cell = choice_value,
    .arguments = {
        {BuildArgument::global, k::computed_build_amount},  //  1 size
        {BuildArgument::cell,   form_closing_value},        //  2 location switch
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
constexpr int operation_values[] = {object_value, position_value, choice_param_value, choice_value,
                                    form_closing_value};
constexpr item_dialog::Operation operation{
    .name = 2893,
    .value_cells = operation_values,
    .details = {
        {{override_param, amount_override_flag}, {amount_param,    amount_value}},
        {{marked_param,   marked_value},         {selection_param, selection_value}},
    },
};
// clang-format on

// The change flag, then `remembered` := the value of `cell`, which is the
// setter's result.
void remember(LAOBJ** cells, int cell, int remembered) {
  kit::Closure c = enter(dialog, cells, kit::optional(1));
  item_dialog::raise_change_flag();
  set_global(remembered, c.cell(cell));
  c.return_value(global(remembered));
}

// The amount's setters: form_closing_param enabled (after an amount) or
// disabled (after the override), without writing its field; then the change
// flag.
void set_form_closing_validity(LAOBJ** cells, LAOBJ* validity) {
  kit::Closure c = enter(dialog, cells, kit::optional(1));
  c.funcall(update_state_cell, {vv(form_closing_param), vv(item_dialog::validity_keyword), validity});
  item_dialog::raise_change_flag();
  c.return_value(kit::fixnum(change_raised));
}

}  // namespace

void refreshing_item_dialog_start(LAOBJ** cells) {
  kit::Closure c = enter_fixed(dialog, cells, 0);
  for (const ChoiceStart& s : choice_starts) c.funcall(set_choices_cell, {vv(s.parameter), vv(s.choices)});
  c.cell(aux_window_flag) = global(last_aux_window);
  c.cell(object_value) = item_dialog::queried_object(c);
  c.cell(position_value) = NIL;
  c.call(op::mark_value, {NIL});

  // The marked parameter on, the selection off; their kept values cleared,
  // the selection itself unchanged.
  item_dialog::plist_store(c, kept_values, NIL, marked_param);
  c.cell(marked_value) = NIL;
  item_dialog::switch_on(c, dialog, marked_param, marked_option_field);
  item_dialog::plist_store(c, kept_values, NIL, selection_param);
  item_dialog::switch_off(c, dialog, selection_param, selection_option_field);

  c.cell(choice_param_value) = global(last_choice);
  c.funcall(set_choices_cell, {vv(size_param), global(last_size_choices)});
  c.cell(choice_value) = global(last_size);

  // The amount off, its kept value cleared and its value unchanged.
  item_dialog::plist_store(c, kept_values, NIL, amount_param);
  item_dialog::switch_off(c, dialog, amount_param, amount_option_field);

  c.cell(amount_override_flag) = T;
  c.cell(form_closing_value) = global(last_form_closing);
  c.cell(closing_value) = NIL;
  // Every field written; form_closing_param starts disabled.
  for (const item_dialog::FieldRow& row : fields) {
    if (row.parameter == form_closing_param)
      c.funcall(load_fields_cell, {vv(row.parameter), vv(item_dialog::validity_keyword), NIL});
    else
      c.funcall(load_fields_cell, {vv(row.parameter)});
  }
  c.return_value(NIL);
}

void refreshing_item_dialog_load_fields(LAOBJ** cells) { item_dialog::load_fields(dialog, fields, cells); }
void refreshing_item_dialog_set_enabled(LAOBJ** cells) { item_dialog::set_enabled(dialog, cells); }
void refreshing_item_dialog_check_enabled(LAOBJ** cells) { item_dialog::check_enabled(dialog, cells); }
void refreshing_item_dialog_filter_input(LAOBJ** cells) { item_dialog::filter_input(dialog, cells); }
void refreshing_item_dialog_apply_forwarded(LAOBJ** cells) { item_dialog::apply_forwarded(dialog, cells); }
void refreshing_item_dialog_select_object(LAOBJ** cells) { item_dialog::select_object(dialog, cells); }
void refreshing_item_dialog_select_marked(LAOBJ** cells) { item_dialog::select_marked(dialog, cells); }
void refreshing_item_dialog_select_selection(LAOBJ** cells) { item_dialog::select_selection(dialog, cells); }

void refreshing_item_dialog_set_aux_window_flag(LAOBJ** cells) {
  kit::Closure c = enter(dialog, cells, kit::optional(1));
  set_global(last_aux_window, c.cell(aux_window_flag));
  item_dialog::tail_funcall(c, show_aux_window_cell);
}

void refreshing_item_dialog_set_object(LAOBJ** cells) { item_dialog::set_changed(dialog, cells); }
void refreshing_item_dialog_set_position(LAOBJ** cells) { item_dialog::set_changed(dialog, cells); }
void refreshing_item_dialog_set_marked(LAOBJ** cells) { item_dialog::set_marked(dialog, cells); }
void refreshing_item_dialog_set_selection(LAOBJ** cells) { item_dialog::set_selection(dialog, cells); }

void refreshing_item_dialog_set_choice_param(LAOBJ** cells) {
  kit::Closure c = enter(dialog, cells, kit::optional(1));
  item_dialog::raise_change_flag();
  auto take = [&](const SizeChoices& row) {
    LAOBJ* choices = global(row.choices);
    c.funcall(set_choices_cell, {vv(size_param), choices});
    set_global(last_size_choices, choices);
    set_global(last_choice, kit::fixnum(row.choice));
    set_global(last_size, kit::fixnum(row.size));
  };
  auto chosen = [&](int choice) { return number_compare(c.cell(choice_param_value), kit::fixnum(choice)) == 0; };
  take(size_choices[chosen(first_choice) ? 0 : 1]);
  if (!chosen(third_choice)) return c.return_value(NIL);
  // The third choice stores its set of choices over the second's.
  take(size_choices[2]);
  c.return_value(kit::fixnum(size_choices[2].size));
}

void refreshing_item_dialog_set_choice(LAOBJ** cells) { remember(cells, choice_value, last_size); }
void refreshing_item_dialog_set_amount(LAOBJ** cells) { set_form_closing_validity(cells, T); }
void refreshing_item_dialog_set_override(LAOBJ** cells) { set_form_closing_validity(cells, NIL); }
void refreshing_item_dialog_set_form_closing(LAOBJ** cells) { remember(cells, form_closing_value, last_form_closing); }
void refreshing_item_dialog_apply(LAOBJ** cells) { item_dialog::apply(dialog, build_trigger, cells); }

void refreshing_item_dialog_show_aux_window(LAOBJ** cells) {
  kit::Closure c = enter_fixed(dialog, cells, 0);
  c.tail_call(k::set_aux_window_visible,
              {c.cell(aux_window_flag), vv(aux_window), vv(aux_window_operands[0]), vv(aux_window_operands[1]),
               vv(aux_window_operands[2]), vv(aux_window_operands[3])});
}

void refreshing_item_dialog_set_choices(LAOBJ** cells) {
  kit::Closure c = enter_fixed(dialog, cells, 2);
  LAOBJ* key = c.arg(1);
  LAOBJ* value = c.arg(2);
  LAOBJ* source = c.call_primitive(Lgetf, {c.cell(store_option_table), key});
  LAOBJ* stored = c.call(item_dialog::dialog_op::store_parameter_value, {vv(command_symbol), NIL, key, value, source});
  c.cell(choice_table) = c.call_primitive(siLput_f, {c.cell(choice_table), stored, key});
  c.return_value(value);
}

void refreshing_item_dialog_get_converted(LAOBJ** cells) { item_dialog::get_converted(dialog, cells); }
void refreshing_item_dialog_action(LAOBJ** cells) { item_dialog::action(dialog, operation, cells); }
void refreshing_item_dialog_alt_finish(LAOBJ** cells) { item_dialog::alt_finish(dialog, cells); }
void refreshing_item_dialog_idle(LAOBJ** cells) { item_dialog::idle(dialog, cells); }
void refreshing_item_dialog_update_state(LAOBJ** cells) { item_dialog::update_state(dialog, fields, cells); }
void refreshing_item_dialog_forward_value(LAOBJ** cells) { item_dialog::forward_value(dialog, cells); }
void refreshing_item_dialog_on_selection(LAOBJ** cells) { item_dialog::on_selection(cells); }

}  // namespace trevix2::refreshing_item_dialog
