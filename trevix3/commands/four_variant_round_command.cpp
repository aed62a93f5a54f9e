// four_variant_round_command: its protocol, its member and the tables of its
// local functions on the table-sized family, and its mode helper.  A new
// placement, table row, choice or alternative raises the change flag; a new
// choice also clears the table row, and each choice is kept as it is for the
// next run.  Its apply builds only while the flag is raised, from three
// table values, and lowers it.
#include "trevix3/commands/four_variant_round.h"

namespace trevix3::four_variant_round {
namespace {

// clang-format off
constexpr Protocol protocol{
    .fresh_key    = key::step_1,
    .prompt_key   = key::step_2,
    .prologue_key = key::step_3,
    .closing_key  = key::step_29,
    .show_all_key = key::show_all,
    //                 parameter           token                 label  select         value          token          second               retry             values
    .flag          = {window.key,         window.token,         15,    key::step_4,  key::step_5,  key::step_7,  key::step_6},
    .target        = {target.key,         target.token,         16,    key::step_8,  key::step_9,  key::step_10},
    .typed         = {placement.key,      placement.token,      17,    key::step_11, key::step_12, key::step_13},
    .selection     = {reference.key,      reference.token,      18,    key::step_14, key::step_15, key::step_16, key::reference_made},
    .items         = {items.key,          items.token,          21,    key::step_17, key::step_18, key::step_19, key::items_made,  key::items_retry},
    .choice        = {first_variant.key,  first_variant.token,  24,    key::step_20, key::step_21, key::step_22, 0,                0,                first_variant.choices},
    .second_choice = {second_variant.key, second_variant.token, 25,    key::step_23, key::step_24, key::step_25, 0,                0,                second_variant.choices},
    .row           = {table_row.key,      table_row.token,      26,    key::step_26, key::step_27, key::step_28},
    .row_test        = RowTest::answers_prompt,
    .finishing_label = 27,
    .closing_label   = 28,
    .error_constant  = 4075,
};

constexpr family::ChoiceRecord choices[] = {{3999, 4000, 4001, 4002}, {4003, 4004, 4005, 4006}};
constexpr family::ChoiceRecord second_choices[] = {{4007, 4008, 4009, 4010}, {4011, 4012, 4013, 4014}};
constexpr family::ChoiceList fresh_choice_lists[] = {{first_variant.key, choices}, {second_variant.key, second_choices}};
constexpr family::PendingStore pending[] = {
    {reference.key, store_selection_cell},
    {items.key,     store_items_cell},
};
constexpr family::Setter setters[] = {setting(window),         setting(placement), setting(first_variant),
                                      setting(second_variant), setting(table_row)};
// clang-format on
constexpr kit::FieldWriter field_writer{.roles = &family::field_roles,
                                        .rows = parameters,
                                        .choice_type = mk::choice_field_type,
                                        .choice_lists = choice_lists};

extern const Command command;
void settle_fields(kit::Closure& c) { settle(command, c); }
constexpr int cleared_at_reset[] = {placement_value};
constexpr direct_entry::Reset reset{
    .window_flag = window_value,
    .window_global = 3985,  // four_variant_round_saved_aux_flag
    .target = target_object_value,
    .lookup = {4076, 4077, 4078},
    .cleared = cleared_at_reset,
    .marks = true,
    .settle = settle_fields,
};

// Each choice is kept as it is for the next run, and clears the table row.
constexpr Choice kept_choices[] = {
    {first_variant.key, 3981, false, table_row.key},   // four_variant_round_saved_choice
    {second_variant.key, 3982, false, table_row.key},  // four_variant_round_saved_second_choice
};

// clang-format off
// The three table values and the globals they are kept in.
constexpr int first_diameter = 4099;
constexpr int second_diameter = 4101;
constexpr int profile_amount = 3743;
constexpr TableRead reads[] = {
    // column  global
    {4100,     first_diameter},
    {4102,     second_diameter},
    {3744,     profile_amount},
};
// The seven arguments of four_variant_round_build, by position.
constexpr Value arguments[] = {
    global(first_diameter),      // 1 first circle diameter
    global(second_diameter),     // 2 second circle diameter
    global(profile_amount),      // 3 profile amount
    cell(target_object_value),   // 4 target object
    cell(placement_value),       // 5 placement position
    cell(reference_value),       // 6 placement reference
    cell(item_list_value),       // 7 selected item list
};
// What the build computes with: the two diameters (their row is the table
// row's) and the variant (the alternative in use).
constexpr NumberCheck numbers[] = {
    {global(first_diameter),     table_row.key},
    {global(second_diameter),    table_row.key},
    {global(build_variant_flag), reference.key},
};
// clang-format on
constexpr Apply apply_table{
    .table_global = 3990,  // four_variant_round_size_table
    .row_key = table_row.token,
    .row_cell = table_row_value,
    .gated = true,
    .reads = reads,
    .numbers = numbers,
    .build_script = 5963,  // four_variant_round_build
    .arguments = arguments,
    .lookup = {4103, 4104, 4105},
};
constexpr int recorded[] = {target_object_value, placement_value, choice_value, second_choice_value, table_row_value};
constexpr Action action_table{4111, recorded};

constexpr Parts parts{
    .command_symbol = command_symbol,
    .parameters = parameters,
    .choice_lists = fresh_choice_lists,
    .pending = pending,
    .setters = setters,
    .fields = &field_writer,
    .reset = &reset,
    .window_global = 3985,
    .window = {4106, 4107, 4108, 4109, 4110},
    .selection_variable = reference.variable,
    .selection_unit = 4050,
    .items_unit = 4055,
    .choices = kept_choices,
    .apply = &apply_table,
    .action = &action_table,
};
constexpr Command command = command_of<Cell, protocol>(parts);
// A placement raises the change flag as the table row does.
constexpr auto closures = closures_of<Cell, command>();

// The four modes, one for each pair of the two choice fields' values; no
// mode for any other pair.
constexpr ModeCase mode_cases[] = {
    // first  second  action  table
    {0, 0, 3989, 3991},
    {1, 0, 3992, 3993},
    {0, 1, 3994, 3995},
    {1, 1, 3996, 3997},
};
constexpr ModeHelper mode{3987, 3988, mode_action, 3990, mode_cases};

}  // namespace

constinit const kit::CommandDefinition definition =
    family::definition<command.base.member, closures>(form_function, handlers);
void mode_helper() { run_mode_helper(mode); }

}  // namespace trevix3::four_variant_round
