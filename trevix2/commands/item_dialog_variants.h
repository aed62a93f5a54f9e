// What the item dialog variants share beyond the item dialog family
// (item_dialog_family.h): item_dialog_command, the reference dialog, and
// lean_item_dialog_command and slot_item_dialog_command, which are the
// reference dialog with other constants and a few other parameters.  Each is
// a descriptor over shared pieces: its parameters, its steps (dialog_steps.h
// makes its machine from them), its member and closure cells naming the
// family's bodies and the few below, and its handlers.  Their build
// trigger is the general one of feature_family.h: the size is half the
// value parameter's value, and a value the build computes with that is
// missing refuses the build.
#pragma once

#include <array>

#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/constants.h"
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
// The mode helpers of the dialogs with a choice are family::choose_mode
// (mode_helper.h) over a family::ModeChoice: the mode globals below, which
// item_dialog_command and slot_item_dialog_command share (both helpers set
// them, both mode items show the first).  A mode chosen by 0 sets the second
// global, any other the alternate one.
inline constexpr int mode_action = 3841;
inline constexpr int mode_second = 3843;
inline constexpr int mode_alternate = 3850;

// A mode helper that makes no choice: any number of arguments, ignored, and
// a tail call of run_named_action (action, first, second), whatever the
// panel holds.
struct FixedMode {
  int action;
  int first;
  int second;
};
void run_fixed_mode(const FixedMode& m);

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

// The value whose half is the size (feature::SizeSetting), required to be a
// number.  The amount is required only while its override is NIL, since the
// override replaces it: the parameter to report, or 0 (feature::BuildTrigger's
// `missing`).
template <int Override, int Amount, int AmountParameter>
int amount_missing(kit::Closure& c) {
  return c.cell(Override) == LSYMBOL::Snil && !is_number(c.cell(Amount)) ? AmountParameter : 0;
}

// The cells of item_dialog_build's operands in the dialogs that build with
// it, and its ten arguments from them:
//    1 the size                 computed_build_amount (half the value)
//    2 the location switch      the form closing choice
//    3 the amount override      4 the amount      5 the object
//    6 the marked value         7 the selection   8 the position (plain)
//    9 the find switch          fixnum 0: no search
//   10 the variant              build_variant_flag
struct BuildCells {
  int location;
  int override_flag;
  int amount;
  int object;
  int marked;
  int selection;
  int position;
};
constexpr std::array<family::BuildArgument, build_argument_count> item_dialog_build_arguments(const BuildCells& c) {
  using family::BuildArgument;
  return {{
      {BuildArgument::global, k::computed_build_amount},
      {BuildArgument::cell, c.location},
      {BuildArgument::cell, c.override_flag},
      {BuildArgument::cell, c.amount},
      {BuildArgument::cell, c.object},
      {BuildArgument::cell, c.marked},
      {BuildArgument::cell, c.selection},
      {BuildArgument::cell, c.position},
      {BuildArgument::fixnum, 0},
      {BuildArgument::global, k::build_variant_flag},
  }};
}

// ----------------------------------------------------------------- member

// What a variant gives of its member of the command family: its symbol, the
// option fields of its three linked parameters, its request units and the
// object request's callback, its window, its tables, labels and bad-label
// constant.
struct VariantPart {
  int command_symbol;
  int marked_state_field;
  int selection_state_field;
  int amount_state_field;
  int object_request_unit;
  int marked_request_unit;
  int selection_request_unit;
  LCLOSURE_BODY selection_callback;
  int last_window;
  int aux_window;
  std::span<const family::Parameter> parameters;
  std::span<const family::StartStep> start_steps;
  std::span<const kit::State> states;
  std::span<const int> select_tokens;
  std::span<const family::ChoiceList> choice_lists;
  int fresh_label;
  int finishing_label;
  int closing_label;
  int bad_label_constant;
};

// The member: the variant's part, its cells by role from its Cell enum
// (whose names the three dialogs share), its parameters of fixed role from
// the dialogs' vocabulary (the base link is the marked parameter, the value
// link the amount, the linked label the amount's override or end profile),
// the points where every item dialog departs from the other commands, and
// its guard, check_enabled, asked before every store.
template <typename Cell>
constexpr family::Member variant_member(const VariantPart& p) {
  return {
      .cell_count = Cell::cell_count,
      .cells =
          {
              .current_value = Cell::result,
              .step_result = Cell::step_value,
              .selection_value = Cell::selection_value,
              .marked_value = Cell::base_link_value,
              .object_value = Cell::object_value,
              .raw_entries = Cell::input_entries,
              .operation_begun = Cell::action_ran,
              .record_operation = Cell::use_operation,
              .parameter_objects = Cell::param_objects,
              .amount_value = Cell::value_link_value,
              .end_profile_value = Cell::linked_label_flag,
              .window_value = Cell::label_flag,
              .parameter_table = Cell::param_table,
              .unmarked_keys = Cell::linked_params,
              .kept_values = Cell::saved_values,
              .choice_lists = Cell::choice_lists,
              .pending_pick = Cell::pending_param,
              .init_values = Cell::reset_cell,
              .fill_fields = Cell::load_fields_cell,
              .pick_object = Cell::store_object_cell,
              .pick_marked = Cell::store_base_link_cell,
              .pick_selection = Cell::store_selection_cell,
              .touch_object = Cell::changed_object_cell,
              .use_marked = Cell::changed_base_link_cell,
              .use_selection = Cell::changed_selection_cell,
              .touch_amount = Cell::changed_value_link_cell,
              .touch_end_profile = Cell::changed_linked_label_cell,
              .run_build = Cell::refresh_cell,
              .show_window = Cell::show_window_cell,
              .entry_property = Cell::raw_input_cell,
              .action = Cell::action_cell,
              .clear_selection = Cell::release_selection_cell,
              .locked_keys = Cell::disabled_params,
              .forwarded_value = Cell::pending_setting,
              .set_locked = Cell::param_enabled_cell,
              .filter_input = Cell::filter_input_cell,
              .apply_forwarded = Cell::apply_setting_cell,
              .forward_value = Cell::forward_setting_cell,
          },
      .command_symbol = p.command_symbol,
      .object_param = object_param,
      .marked_param = marked_param,
      .selection_param = selection_param,
      .amount_param = amount_param,
      .end_profile_param = override_param,
      .marked_state_field = p.marked_state_field,
      .selection_state_field = p.selection_state_field,
      .amount_state_field = p.amount_state_field,
      .object_request_unit = p.object_request_unit,
      .marked_request_unit = p.marked_request_unit,
      .selection_request_unit = p.selection_request_unit,
      .selection_callback = p.selection_callback,
      .last_window = p.last_window,
      .aux_window = p.aux_window,
      .choice_store_rereads_input = true,
      .remembered_value_read_back = true,
      .dotted_pick_reads_nil = true,
      .prompt_before_context = true,
      .parameters = p.parameters,
      .start_steps = p.start_steps,
      .states = p.states,
      .select_tokens = p.select_tokens,
      .choice_lists = p.choice_lists,
      .fresh_label = p.fresh_label,
      .finishing_label = p.finishing_label,
      .closing_label = p.closing_label,
      .bad_label_constant = p.bad_label_constant,
      .bad_label_names_label = true,
      .guard_cell = Cell::check_enabled_cell,
  };
}

}  // namespace trevix2::item_dialog
