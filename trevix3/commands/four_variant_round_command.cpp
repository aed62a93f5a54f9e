// four_variant_round_command: its protocol, its member and the tables of its
// local functions on the table-sized family, and its mode helper.  A new
// placement, table row, choice or alternative raises the change flag; a new
// choice also clears the table row, and each choice is kept as it is for the
// next run.  Its apply builds only while the flag is raised, from three
// table values, and lowers it.
#include "trevix3/commands/four_variant_round.h"

namespace trevix3::four_variant_round {
namespace {

using namespace table_sized;

constexpr int target = direct_entry::target_object_param;

// clang-format off
constexpr Protocol protocol{
    .fresh_key    = key::step_1,
    .prompt_key   = key::step_2,
    .prologue_key = key::step_3,
    .closing_key  = key::step_29,
    .show_all_key = key::show_all,
    //                 parameter            token                              label  select         value          token          second               retry  values
    .flag          = {aux_flag_param,      aux_flag_token,                    15,    key::step_4,  key::step_5,  key::step_7,  key::step_6},
    .target        = {target,              direct_entry::target_object_token, 16,    key::step_8,  key::step_9,  key::step_10},
    .typed         = {placement_param,     placement_token,                   17,    key::step_11, key::step_12, key::step_13},
    .selection     = {reference_param,     reference_token,                   18,    key::step_14, key::step_15, key::step_16, key::reference_made},
    .items         = {item_list_param,     item_list_token,                   21,    key::step_17, key::step_18, key::step_19, key::items_made, key::items_retry},
    .choice        = {choice_param,        k::choice_keyword,                 24,    key::step_20, key::step_21, key::step_22, 0,                   0,     4061},
    .second_choice = {second_choice_param, second_choice_token,               25,    key::step_23, key::step_24, key::step_25, 0,                   0,     4066},
    .row           = {table_row_param,     table_row_token,                   26,    key::step_26, key::step_27, key::step_28},
    .row_test        = RowTest::answers_prompt,
    .finishing_label = 27,
    .closing_label   = 28,
    .error_constant  = 4075,
};

// ORDER: the parameter table, each parameter followed by its form entry's field.
constexpr int parameter_entries[] = {
    aux_flag_param, 4016, target, 4017, placement_param, 4018, reference_param, 4019, item_list_param, 4020,
    choice_param, 4021, second_choice_param, 4022, table_row_param, 4023, mk::closing_param, 4024,
};
constexpr family::ChoiceRecord choices[] = {{3999, 4000, 4001, 4002}, {4003, 4004, 4005, 4006}};
constexpr family::ChoiceRecord second_choices[] = {{4007, 4008, 4009, 4010}, {4011, 4012, 4013, 4014}};
constexpr family::ChoiceList choice_lists[] = {{choice_param, choices}, {second_choice_param, second_choices}};
constexpr family::PendingStore pending[] = {
    {reference_param, store_selection_cell},
    {item_list_param, store_items_cell},
};
constexpr family::Setter setters[] = {
    {aux_flag_param,      aux_flag,            aux_flag_changed_cell},
    {placement_param,     placement_value,     mark_pick_changed_cell},
    {choice_param,        choice_value,        choice_changed_cell},
    {second_choice_param, second_choice_value, second_choice_changed_cell},
    {table_row_param,     table_row_value,     mark_changed_cell},
};

constexpr kit::family::Parameter fields[] = {
    // key                token  variable             field                 type                choice  plain
    {aux_flag_param,      0,     aux_flag,            field::aux_flag,      0,                  false,  4080},
    {target,              0,     target_object_value, field::target,        0,                  false,  4082},
    {placement_param,     0,     placement_value,     field::placement,     mk::field_alt_type, false,  4084},
    {reference_param,     0,     reference_value,     field::reference,     0,                  false,  4086},
    {item_list_param,     0,     item_list_value,     field::items,         0,                  false,  4088},
    {choice_param,        0,     choice_value,        field::choice,        0,                  true,   3987},
    {second_choice_param, 0,     second_choice_value, field::second_choice, 0,                  true,   3988},
    {table_row_param,     0,     table_row_value,     field::table_row,     0,                  false,  4092},
    {mk::closing_param,   0,     closing_value,       4093,                 0,                  false,  4094},
};
// clang-format on
constexpr kit::FieldWriter field_writer{
    .roles = &family::field_roles, .rows = fields, .choice_type = mk::choice_field_type, .choice_lists = choice_table};

extern const Command command;
void settle_fields(kit::Closure& c) { settle(command, c); }
constexpr int cleared_at_reset[] = {placement_value};
constexpr direct_entry::Reset reset{
    .window_flag = aux_flag,
    .window_global = 3985,  // four_variant_round_saved_aux_flag
    .target = target_object_value,
    .lookup = {4076, 4077, 4078},
    .cleared = cleared_at_reset,
    .marks = true,
    .settle = settle_fields,
};

// Each choice is kept as it is for the next run, and clears the table row.
constexpr Choice kept_choices[] = {
    {choice_param, 3981, false, table_row_param},         // four_variant_round_saved_choice
    {second_choice_param, 3982, false, table_row_param},  // four_variant_round_saved_second_choice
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
    {global(first_diameter),     table_row_param},
    {global(second_diameter),    table_row_param},
    {global(build_variant_flag), reference_param},
};
// clang-format on
constexpr Apply apply_table{
    .table_global = 3990,  // four_variant_round_size_table
    .row_key = table_row_token,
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
    .parameter_entries = parameter_entries,
    .choice_lists = choice_lists,
    .pending = pending,
    .setters = setters,
    .fields = &field_writer,
    .reset = &reset,
    .window_global = 3985,
    .window = {4106, 4107, 4108, 4109, 4110},
    .selection_variable = reference_value,
    .selection_option = reference_option_field,
    .selection_unit = 4050,
    .items_option = items_option_field,
    .items_unit = 4055,
    .choices = kept_choices,
    .apply = &apply_table,
    .action = &action_table,
};
constexpr Command command = command_of<Cell, protocol>(parts);
// A placement raises the change flag as the table row does.
constexpr auto closures = closures_of<Cell, command>();
static_assert(family::tables_hold(command.base.member, closures, reset_cell));

constexpr kit::MachineSpec machine = direct_entry::machine_spec(command.base);
constexpr kit::CommandShape shape{command_symbol, cell_count, closures, kit::machine_body<module, machine>,
                                  trevix3::op::run_command_engine};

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

constinit const kit::CommandDefinition definition{kit::main_function<module, shape>, form_function, handlers};
void mode_helper() { run_mode_helper(mode); }

}  // namespace trevix3::four_variant_round
