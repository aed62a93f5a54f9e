// What the item dialog variants share beyond the item dialog family
// (item_dialog_family.h): item_dialog_command, the reference dialog, and
// lean_item_dialog_command and slot_item_dialog_command, which are the
// reference dialog with other constants and a few other parameters.  Each is
// a descriptor over shared pieces: its parameters, its steps (dialog_steps.h
// makes its machine from them), its member and closure cells naming the
// family's bodies and the few below, and its handlers, which the variants
// derive from the reference dialog's (dialog_correspondence.h).  Their build
// trigger is the general one of feature_family.h: the size is half the
// value parameter's value, and a value the build computes with that is
// missing refuses the build.
#pragma once

#include <array>

#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/constants.h"
#include "trevix2/commands/dialog_correspondence.h"
#include "trevix2/commands/dialog_steps.h"
#include "trevix2/commands/feature_family.h"
#include "trevix2/commands/item_dialog_family.h"
#include "trevix2/commands/mode_helper.h"

namespace trevix2::item_dialog {

// Parameters and select tokens of the variants beyond the family's (symbol
// constants of trevix2).
inline constexpr int value_param = 3406;
inline constexpr int value_token = 3422;
inline constexpr int first_plain_param = 1333;
inline constexpr int second_plain_param = 1335;
inline constexpr int first_plain_token = 1351;
inline constexpr int second_plain_token = 1353;

// ----------------------------------------------------------- mode helpers
// The mode helpers are kit::ModeHelper tables run over family::mode_roles
// (mode_helper.h).  Those of the dialogs with a choice read the choice's raw
// field and set the mode globals below, which item_dialog_command and
// slot_item_dialog_command share (both helpers set them, both mode items
// show the first): 0 selects a case that sets the second global, any other
// number one that sets the alternate global; then the named action of
// mode_action runs.  The lean dialog's makes no choice: run_named_action
// (action, first, second), whatever the panel holds.
inline constexpr int mode_action = 3841;
inline constexpr int mode_second = 3843;
inline constexpr int mode_alternate = 3850;

// ---------------------------------------------------------------- setters

// The marked (base link) parameter's setter: the change flag raised, then the
// build variant 0; the variant's value, 0.
void use_base_link(const family::Member& d, LAOBJ** cells);
// The amount's setters: the change flag raised, then a tail call of the
// state updater (the closure in cell `update_state`) with form_closing_param
// and the validity T (`enabled` 1, after an amount) or NIL (0, after the
// override).  The updater writes no field of form_closing_param, and in a
// dialog without it commits the form fields.
void enable_form_closing(const family::Member& d, LAOBJ** cells, int update_state, int enabled);

// ---------------------------------------------------------- build trigger

// The build trigger of the variants that build with item_dialog_build (the
// reference and the lean dialog), over their cells (the Cell enum's shared
// names): with change_pending_flag at 1, half the value is the size,
// computed_build_amount, and item_dialog_build gets its ten arguments:
//    1 the size                 computed_build_amount
//    2 the location switch      the form closing choice
//    3 the amount override      4 the amount      5 the object
//    6 the marked value         7 the selection   8 the position (plain)
//    9 the find switch          fixnum 0: no search
//   10 the variant              build_variant_flag
// The value must be a number, and so must the amount while its override is
// NIL (the override replaces it); otherwise the build is refused, the value
// or the amount reported and the change kept pending.
template <typename Cell>
int amount_missing(kit::Closure& c) {
  return c.cell(Cell::end_profile_value) == LSYMBOL::Snil && !is_number(c.cell(Cell::amount_value)) ? amount_param : 0;
}
template <typename Cell>
struct HalvedBuild {
  using Argument = family::BuildArgument;
  static constexpr feature::RequiredValue required[] = {{Cell::entered_value, value_param}};
  static constexpr feature::SizeSetting sizes[] = {{k::computed_build_amount, Cell::entered_value}};
  static constexpr Argument arguments[] = {
      {Argument::global, k::computed_build_amount},
      {Argument::cell, Cell::form_closing_value},
      {Argument::cell, Cell::end_profile_value},
      {Argument::cell, Cell::amount_value},
      {Argument::cell, Cell::object_value},
      {Argument::cell, Cell::marked_value},
      {Argument::cell, Cell::selection_value},
      {Argument::cell, Cell::plain_value},
      {Argument::fixnum, 0},
      {Argument::global, k::build_variant_flag},
  };
  static constexpr feature::BuildTrigger trigger{
      .build_script = dialog_op::item_dialog_build,
      .required = required,
      .missing = amount_missing<Cell>,
      .size_settings = sizes,
      .arguments = arguments,
  };
};

// --------------------------------------------------------------- operation

// The operation a variant's action records: its name and the cells whose
// values its record lists, the details of its two alternative pairs (the
// override and the amount, the marked value and the selection).
template <typename Cell>
constexpr family::Operation variant_operation(int name, std::span<const int> values) {
  return {
      .name = name,
      .values = values,
      .details = {{{override_param, Cell::end_profile_value}, {amount_param, Cell::amount_value}},
                  {{marked_param, Cell::marked_value}, {selection_param, Cell::selection_value}}},
  };
}

// ----------------------------------------------------------------- member

// What a variant gives of its member of the command family: its symbol, its
// request units, its window, its parameters, start steps and choice lists,
// and its bad-label constant.
struct VariantPart {
  int command_symbol;
  int object_request_unit;
  int marked_request_unit;
  int selection_request_unit;
  int last_window;
  int aux_window;
  std::span<const family::Parameter> parameters;
  std::span<const family::StartStep> start_steps;
  std::span<const family::ChoiceList> choice_lists;
  int bad_label_constant;
};

// The member of a variant: the variant's part, the option fields of its
// linked parameters, its machine made from its steps S (dialog_steps.h),
// its cells by role from its Cell enum (whose names
// the three dialogs share), its parameters of fixed role from the dialogs'
// vocabulary (the base link is the marked parameter, the value link the
// amount, the linked label the amount's override or end profile), the points
// where every item dialog departs from the other commands
// (item_dialog::departures), and its guard, may_change, asked before every
// store.
// The option field of the variant's parameter `key`.
constexpr int state_field(std::span<const family::Parameter> parameters, int key) {
  for (const family::Parameter& p : parameters)
    if (p.key == key) return p.state_field;
  throw "a variant lacks a linked parameter";
}

template <typename Cell, const Steps& S>
constexpr family::Member variant_member(const VariantPart& p) {
  return {
      .cell_count = Cell::cell_count,
      .cells = kit::family::cells_by_role<Cell>(),
      .object_param = object_param,
      .marked_param = marked_param,
      .selection_param = selection_param,
      .amount_param = amount_param,
      .end_profile_param = override_param,
      .marked_state_field = state_field(p.parameters, marked_param),
      .selection_state_field = state_field(p.parameters, selection_param),
      .amount_state_field = state_field(p.parameters, amount_param),
      .command_symbol = p.command_symbol,
      .object_request_unit = p.object_request_unit,
      .marked_request_unit = p.marked_request_unit,
      .selection_request_unit = p.selection_request_unit,
      .last_window = p.last_window,
      .aux_window = p.aux_window,
      .departures = departures,
      .parameters = p.parameters,
      .start_steps = p.start_steps,
      .states = dialog_states<S>,
      .choice_lists = p.choice_lists,
      .fresh_label = S.fresh,
      .finishing_label = S.finishing,
      .closing_label = S.closing,
      .bad_label_constant = p.bad_label_constant,
  };
}

// ---------------------------------------------------------- closure cells

// The local functions of a variant, in the order of its cells (its Cell
// enum, whose names the three dialogs share), each the body it runs:
// `Trigger` is its build trigger, `Operation` the operation its action
// records, `KeptChoice` the global its choice is remembered in (a variant
// without a choice has no choice setter).  A second plain parameter's setter
// follows the first's, and a form closing choice's setter the linked label's,
// in the variants that have them.
template <typename Cell, const family::Member& M, const feature::BuildTrigger& Trigger,
          const family::Operation& Operation, int KeptChoice>
constexpr auto variant_closures() {
  using namespace family;
  std::array<kit::ClosureCell, Cell::cell_count - Cell::init_values_cell + 1> cells{};
  std::size_t n = 0;
  auto add = [&](int cell, LCLOSURE_BODY b) { cells[n++] = {cell, b}; };
  add(Cell::init_values_cell, body<init_values, M>);
  add(Cell::fill_fields_cell, body<fill_fields, M>);
  add(Cell::set_locked_cell, body<shared::set_locked, M>);
  add(Cell::may_change_cell, body<shared::may_change, M>);
  add(Cell::filter_input_cell, body<shared::filter_input, M>);
  add(Cell::apply_forwarded_cell, body<shared::apply_forwarded, M>);
  add(Cell::pick_object_cell, body<pick_object, M>);
  add(Cell::pick_marked_cell, body<pick_marked, M>);
  add(Cell::pick_selection_cell, body<pick_selection, M>);
  add(Cell::changed_label_cell, body<keep_window, M>);
  add(Cell::touch_object_cell, body<touch, M>);
  add(Cell::changed_plain_cell, body<touch, M>);
  if constexpr (requires { Cell::changed_second_plain_cell; }) add(Cell::changed_second_plain_cell, body<touch, M>);
  add(Cell::use_marked_cell, body<use_base_link, M>);
  add(Cell::use_selection_cell, body<use_selection, M>);
  if constexpr (requires { Cell::changed_choice_cell; })
    add(Cell::changed_choice_cell, body<remember, M, Cell::choice_value, KeptChoice>);
  add(Cell::changed_value_cell, body<touch, M>);
  add(Cell::touch_amount_cell, body<enable_form_closing, M, Cell::set_option_cell, 1>);
  add(Cell::touch_end_profile_cell, body<enable_form_closing, M, Cell::set_option_cell, 0>);
  if constexpr (requires { Cell::changed_form_closing_cell; }) add(Cell::changed_form_closing_cell, body<touch, M>);
  add(Cell::run_build_cell, body<Trigger, feature::run_build, M>);
  add(Cell::show_window_cell, body<show_window, M>);
  add(Cell::entry_property_cell, body<shared::entry_property, M>);
  add(Cell::action_cell, body<Operation, action, M>);
  add(Cell::clear_selection_cell, body<clear_selection, M>);
  add(Cell::idle_cell, body<shared::idle, M>);
  add(Cell::set_option_cell, body<update_state, M>);
  add(Cell::forward_value_cell, body<shared::forward_value, M>);
  if (n != cells.size()) throw "a variant's closure cells are not its local functions";
  return cells;
}

}  // namespace trevix2::item_dialog
