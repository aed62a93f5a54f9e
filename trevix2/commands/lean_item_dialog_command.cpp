// lean_item_dialog_command: its member of the command family, its main
// function and its fixed mode helper.  It is the reference item dialog
// (item_dialog_command.cpp) without the choice: its start remembers no
// choice, its machine has no choice step and its menu no choice token, its
// operation records no choice, and its mode helper runs the same named
// action whatever the panel holds.
#include "trevix2/commands/lean_item_dialog.h"

namespace trevix2::lean_item_dialog {
namespace {

using namespace family;
using namespace item_dialog;

// ------------------------------------------------------------ closure kit

// The remembered window flag (NIL at load), which the next run starts from.
constexpr int kept_label = 3386;

// The start: the reference dialog's, without the remembered choice.
// clang-format off
constexpr StartStep start_steps[] = {
    // op                   a                   b
    {StartOp::from_global,  window_value,         kept_label},
    {StartOp::queried_object},
    {StartOp::set_nil,      plain_value},
    {StartOp::mark_nothing},
    {StartOp::marked_on},
    {StartOp::selection_off},
    {StartOp::set_nil,      entered_value},
    {StartOp::amount_off},
    {StartOp::set_t,        end_profile_value},
    {StartOp::set_fixnum,   form_closing_value, 0},
    {StartOp::set_nil,      closing_value},
};

// The build trigger: half the value is the size (item_dialog_variants.h).
constexpr const feature::BuildTrigger& build_trigger = HalvedBuild<Cell>::trigger;

// The operation the action records: object, plain, value, form closing.
constexpr int operation_values[] = {object_value, plain_value, entered_value, form_closing_value};
constexpr Operation operation = variant_operation<Cell>(3507, operation_values);

// The fixed mode helper: its named action and its two operands.
constexpr int fixed_action[] = {3388, 3389, 3390};
constexpr kit::ModeHelper fixed_mode{.run = kit::ModeRun::constants, .constants = fixed_action};

// ----------------------------------------------------------- step machine

// The choice list of the fresh start: the form closing choice's only.
constexpr ChoiceRecord form_closing_records[] = {{3392, 3393, 3394, 3395}, {3396, 3397, 3398, 3399}};
constexpr ChoiceList fresh_choice_lists[] = {{form_closing.key, form_closing_records}};

// The steps: the reference dialog's without the choice, with this command's
// labels and keys.
using SK = StepKind;
using namespace key;
constexpr Step step_table[] = {
    // kind         parameter      label second menu key row keys
    {SK::flag,      &label_param,  16,   0,     step_4,  {step_5, step_6, step_7}},
    {SK::object,    &object,       17,   19,    step_8,  {object_picked, step_9, step_10}},
    {SK::typed,     &plain,        20,   0,     step_11, {step_12, step_13}},
    {SK::marked,    &base_link,    21,   23,    step_14, {base_link_picked, step_15, step_16}},
    {SK::selection, &selection,    24,   26,    step_17, {selection_picked, step_18, step_19, selection_kept}},
    {SK::number,    &value,        27,   29,    step_20, {value_typed, step_22, value_refused, step_21}},
    {SK::amount,    &value_link,   30,   32,    step_23, {value_link_typed, step_25, value_link_refused, step_24}},
    {SK::override_, &linked_label, 33,   0,     step_26, {step_27}},
    {SK::choice,    &form_closing, 34,   0,     step_30, {step_31, step_32}},
    {SK::closing,   &closing,      0,    0,     step_33},
};
constexpr Steps steps{
    .steps        = step_table,
    .finishing    = 35,
    .closing      = 36,
    .fresh_key    = step_1,
    .initial_key  = step_2,
    .value_key    = step_3,
    .show_all_key = show_all,
};

// -------------------------------------------------------------- the member

extern const Member command;

// The local functions of its cells, each the body it runs.
constexpr auto closures = variant_closures<Cell, command, build_trigger, operation, 0>();

// The command as a member of the command family (item_dialog_variants.h
// names its cells by role and what it shares with the other variants).
constexpr Member command = variant_member<Cell, steps>({
    .command_symbol         = command_symbol,
    .object_request_unit    = 3434,
    .marked_request_unit    = 3442,
    .selection_request_unit = 3447,
    .last_window            = kept_label,
    .aux_window             = 3502,
    .parameters             = parameters,
    .start_steps            = start_steps,
    .choice_lists           = fresh_choice_lists,
    .bad_label_constant     = 3470,
});
// clang-format on

}  // namespace

constinit const kit::CommandDefinition definition = family::definition<command, closures>(form_function, handlers);

void mode_helper() { kit::run_mode_helper(mode_roles, fixed_mode); }

}  // namespace trevix2::lean_item_dialog
