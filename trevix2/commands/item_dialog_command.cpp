// item_dialog_command: its member of the command family, its main function
// and its mode helper.  The member holds the command's tables: the closure
// kit's (start steps, build trigger, operation), the steps of its machine
// (dialog_steps.h makes the states from them) and its closure cells, each
// naming the family body it runs.  The machine asks for the eleven
// parameters through the panel: the window flag, the object, marked and
// selection picks, a typed position, a choice, a value whose half is the
// build's size, the amount and its override flag (an alternative pair), and
// the form closing choice, which starts disabled and is enabled by an amount.
// Before it stores a value it asks whether the parameter is enabled; an
// answer to its initial prompt that the host claims is applied as a setting.
// The closing token runs the build trigger; the closing label the action.
#include "trevix2/commands/item_dialog.h"

namespace trevix2::reference_item_dialog {
namespace {

using namespace family;
using namespace item_dialog;

// ------------------------------------------------------------ closure kit

// Module globals: the remembered choice (0 at load) and window flag (NIL at
// load), which the next run starts from.
constexpr int kept_choice = 3839;
constexpr int kept_label = 3840;

// The start, in order: the remembered window flag restored, the object
// queried, the position cleared and nothing marked, the marked parameter
// switched on and the selection off, the remembered choice restored, the
// value cleared, the amount switched off, its override set, the form closing
// choice 0 and the closing value cleared; then every field written, the form
// closing choice's disabled.
// clang-format off
constexpr StartStep start_steps[] = {
    // op                   a                   b
    {StartOp::from_global,  window_value,         kept_label},
    {StartOp::queried_object},
    {StartOp::set_nil,      plain_value},
    {StartOp::mark_nothing},
    {StartOp::marked_on},
    {StartOp::selection_off},
    {StartOp::from_global,  choice_value,       kept_choice},
    {StartOp::set_nil,      entered_value},
    {StartOp::amount_off},
    {StartOp::set_t,        end_profile_value},
    {StartOp::set_fixnum,   form_closing_value, 0},
    {StartOp::set_nil,      closing_value},
};

// The build trigger: half the value is the size (item_dialog_variants.h).
constexpr const feature::BuildTrigger& build_trigger = HalvedBuild<Cell>::trigger;

// The operation the action records.
constexpr int operation_values[] = {object_value, plain_value, choice_value, entered_value, form_closing_value};
constexpr Operation operation = variant_operation<Cell>(3983, operation_values);

// The mode helper: the choice's raw field picks the mode.
constexpr kit::ModeCase zero_mode[] = {{.action = 3847, .value = 3848, .global = mode_second}};
constexpr kit::ModeCase other_mode{.action = 3849, .value = 3851, .global = mode_alternate};
constexpr kit::ModeHelper modes{
    .first_field = choice_param.plain_field, .action_global = mode_action, .cases = zero_mode, .otherwise = &other_mode};

// ----------------------------------------------------------- step machine

// The choice lists of the fresh start, each choice record (116 a 118 b 120 c
// choice_option_key d).
constexpr ChoiceRecord choice_records[] = {{3853, 3854, 3855, 3856}, {3857, 3858, 3859, 3860}};
constexpr ChoiceRecord form_closing_records[] = {{3861, 3862, 3863, 3864}, {3865, 3866, 3867, 3868}};
constexpr ChoiceList fresh_choice_lists[] = {{choice_param.key, choice_records}, {form_closing.key, form_closing_records}};

// The steps in the order of the parameter table, with their labels and keys
// (dialog_steps.h gives each kind's keys in order).
using SK = StepKind;
using namespace key;
constexpr Step step_table[] = {
    // kind         parameter      label second menu key row keys
    {SK::flag,      &label_param,  17,   0,     step_4,  {step_5, step_6, step_7}},
    {SK::object,    &object,       18,   20,    step_8,  {object_picked, step_9, step_10}},
    {SK::typed,     &plain,        21,   0,     step_11, {step_12, step_13}},
    {SK::marked,    &base_link,    22,   24,    step_14, {base_link_picked, step_15, step_16}},
    {SK::selection, &selection,    25,   27,    step_17, {selection_picked, step_18, step_19, selection_kept}},
    {SK::choice,    &choice_param, 28,   0,     step_20, {step_21, step_22}},
    {SK::number,    &value,        29,   31,    step_23, {value_typed, step_25, value_refused, step_24}},
    {SK::amount,    &value_link,   32,   34,    step_26, {value_link_typed, step_28, value_link_refused, step_27}},
    {SK::override_, &linked_label, 35,   0,     step_29, {step_30}},
    {SK::choice,    &form_closing, 36,   0,     step_33, {step_34, step_35}},
    {SK::closing,   &closing,      0,    0,     step_36},
};
constexpr Steps steps{
    .steps        = step_table,
    .finishing    = 37,
    .closing      = 38,
    .fresh_key    = step_1,
    .initial_key  = step_2,
    .value_key    = step_3,
    .show_all_key = show_all,
};

// -------------------------------------------------------------- the member

extern const Member command;

// The local functions of its cells, each the body it runs.
constexpr auto closures = variant_closures<Cell, command, build_trigger, operation, kept_choice>();

// The command as a member of the command family (item_dialog_variants.h
// names its cells by role and what it shares with the other variants).
constexpr Member command = variant_member<Cell, steps>({
    .command_symbol         = command_symbol,
    .object_request_unit    = 3903,
    .marked_request_unit    = 3911,
    .selection_request_unit = 3916,
    .last_window            = kept_label,
    .aux_window             = 3978,
    .parameters             = parameters,
    .start_steps            = start_steps,
    .choice_lists           = fresh_choice_lists,
    .bad_label_constant     = 3944,
});
// clang-format on

}  // namespace

constinit const kit::CommandDefinition definition = family::definition<command, closures>(form_function, handlers);

void mode_helper() { kit::run_mode_helper(mode_roles, modes); }

}  // namespace trevix2::reference_item_dialog
