// slot_item_dialog_command: its member of the command family, its main
// function and its mode helper.  It is the reference item dialog
// (item_dialog_command.cpp) with two plain parameters in a row, each asked
// and marked as the reference's one, without the form closing choice (its
// amount's setters still hand form_closing_param to the state updater, which
// commits the form fields), and with a build trigger that runs
// slot_feature_build, which reads the build variant itself.
#include "trevix2/commands/slot_item_dialog.h"

namespace trevix2::slot_item_dialog {
namespace {

using namespace family;
using namespace item_dialog;

// ------------------------------------------------------------ closure kit

// Module globals: the remembered choice (0 at load) and window flag (NIL at
// load), which the next run starts from.
constexpr int kept_choice = 4308;
constexpr int kept_label = 4309;

// The start: the reference dialog's with both plain values cleared, and no
// form closing choice.
// clang-format off
constexpr StartStep start_steps[] = {
    // op                   a                   b
    {StartOp::from_global,  window_value,         kept_label},
    {StartOp::queried_object},
    {StartOp::set_nil,      plain_value},
    {StartOp::set_nil,      second_plain_value},
    {StartOp::mark_nothing},
    {StartOp::marked_on},
    {StartOp::selection_off},
    {StartOp::from_global,  choice_value,       kept_choice},
    {StartOp::set_nil,      entered_value},
    {StartOp::amount_off},
    {StartOp::set_t,        end_profile_value},
    {StartOp::set_nil,      closing_value},
};

// The build trigger: half the value is the width base; the value must be a
// number.  slot_feature_build's fourteen arguments: one outline (0), the
// width from argument 10 (NIL), the amount and the override (which ends the
// profile in place of applying it), the object, the marked value, the
// selection, the two slot centres (the plain values), the width base, and the
// fixed build value four times.
constexpr int fixed_build_value = 2423;
constexpr feature::RequiredValue required_values[] = {{entered_value, value.key}};
constexpr feature::SizeSetting size_settings[] = {{k::computed_build_amount, entered_value}};
constexpr BuildArgument build_arguments[] = {
    {BuildArgument::fixnum,   0},
    {BuildArgument::nil,      0},
    {BuildArgument::cell,     amount_value},
    {BuildArgument::cell,     end_profile_value},
    {BuildArgument::cell,     object_value},
    {BuildArgument::cell,     marked_value},
    {BuildArgument::cell,     selection_value},
    {BuildArgument::cell,     plain_value},
    {BuildArgument::cell,     second_plain_value},
    {BuildArgument::global,   k::computed_build_amount},
    {BuildArgument::constant, fixed_build_value},
    {BuildArgument::constant, fixed_build_value},
    {BuildArgument::constant, fixed_build_value},
    {BuildArgument::constant, fixed_build_value},
};
constexpr feature::BuildTrigger build_trigger{
    .build_script  = feature::feature_op::slot_feature_build,
    .required      = required_values,
    .size_settings = size_settings,
    .arguments     = build_arguments,
};

// The operation the action records: object, the two plain values, choice,
// value.
constexpr int operation_values[] = {object_value, plain_value, second_plain_value, choice_value, entered_value};
constexpr Operation operation = variant_operation<Cell>(4439, operation_values);

// The mode helper: the choice's raw field picks the mode, in the mode
// globals the reference dialog's helper sets too.
constexpr kit::ModeCase zero_mode[] = {{.action = 4314, .value = 4315, .global = mode_second}};
constexpr kit::ModeCase other_mode{.action = 4316, .value = 4317, .global = mode_alternate};
constexpr kit::ModeHelper modes{
    .first_field = choice_param.plain_field, .action_global = mode_action, .cases = zero_mode, .otherwise = &other_mode};

// ----------------------------------------------------------- step machine

// The choice list of the fresh start: the choice's only.
constexpr ChoiceRecord choice_records[] = {{4319, 4320, 4321, 4322}, {4323, 4324, 4325, 4326}};
constexpr ChoiceList fresh_choice_lists[] = {{choice_param.key, choice_records}};

// The steps: the reference dialog's with a step for each plain parameter and
// none for the form closing choice, with this command's labels and keys.
using SK = StepKind;
using namespace key;
constexpr Step step_table[] = {
    // kind         parameter      label second menu key row keys
    {SK::flag,      &label_param,  17,   0,     step_4,  {step_5, step_6, step_7}},
    {SK::object,    &object,       18,   20,    step_8,  {object_picked, step_9, step_10}},
    {SK::typed,     &plain,        21,   0,     step_11, {step_12, step_13}},
    {SK::typed,     &second_plain, 22,   0,     step_14, {step_15, step_16}},
    {SK::marked,    &base_link,    23,   25,    step_17, {base_link_picked, step_18, step_19}},
    {SK::selection, &selection,    26,   28,    step_20, {selection_picked, step_21, step_22, selection_kept}},
    {SK::choice,    &choice_param, 29,   0,     step_23, {step_24, step_25}},
    {SK::number,    &value,        30,   32,    step_26, {value_typed, step_28, value_refused, step_27}},
    {SK::amount,    &value_link,   33,   35,    step_29, {value_link_typed, step_31, value_link_refused, step_30}},
    {SK::override_, &linked_label, 36,   0,     step_32, {step_33}},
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
    .object_request_unit    = 4361,
    .marked_request_unit    = 4372,
    .selection_request_unit = 4377,
    .last_window            = kept_label,
    .aux_window             = 4434,
    .parameters             = parameters,
    .start_steps            = start_steps,
    .choice_lists           = fresh_choice_lists,
    .bad_label_constant     = 4400,
});
// clang-format on

}  // namespace

constinit const kit::CommandDefinition definition = family::definition<command, closures>(form_function, handlers);

void mode_helper() { kit::run_mode_helper(mode_roles, modes); }

}  // namespace trevix2::slot_item_dialog
