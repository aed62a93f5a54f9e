// arched_hexagon_command: its protocol, its member and the tables of its
// local functions on the table-sized family, and its mode helper.  A new
// placement, table row, choice or alternative raises the change flag; its
// apply builds only while the flag is raised, from three table values, and
// lowers it.  Its choice is kept as it is for the next run.
#include "trevix3/commands/arched_hexagon.h"

namespace trevix3::arched_hexagon {
namespace {

// clang-format off
constexpr Protocol protocol{
    .fresh_key    = key::step_1,
    .prompt_key   = key::step_2,
    .prologue_key = key::step_3,
    .closing_key  = key::step_26,
    .show_all_key = key::show_all,
    //             parameter         token               label  select         value          token          second               retry             values
    .flag      = {window.key,       window.token,       14,    key::step_4,  key::step_5,  key::step_7,  key::step_6},
    .target    = {target.key,       target.token,       15,    key::step_8,  key::step_9,  key::step_10},
    .typed     = {placement.key,    placement.token,    16,    key::step_11, key::step_12, key::step_13},
    .selection = {reference.key,    reference.token,    17,    key::step_14, key::step_15, key::step_16, key::reference_made},
    .items     = {items.key,        items.token,        20,    key::step_17, key::step_18, key::step_19, key::items_made,  key::items_retry},
    .choice    = {table_choice.key, table_choice.token, 23,    key::step_20, key::step_21, key::step_22, 0,                0,                table_choice.choices},
    .second_choice = {},
    .row       = {table_row.key,    table_row.token,    24,    key::step_23, key::step_24, key::step_25},
    .row_test        = RowTest::answers_prompt,
    .finishing_label = 25,
    .closing_label   = 26,
    .error_constant  = 3720,
};

constexpr family::ChoiceRecord choices[] = {{3657, 3658, 3659, 3660}, {3661, 3662, 3663, 3664}};
constexpr family::ChoiceList fresh_choice_lists[] = {{table_choice.key, choices}};
constexpr family::PendingStore pending[] = {
    {reference.key, store_selection_cell},
    {items.key,     store_items_cell},
};
constexpr family::Setter setters[] = {setting(window), setting(placement), setting(table_choice), setting(table_row)};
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
    .window_global = 3644,  // arched_hexagon_saved_aux_flag
    .target = target_object_value,
    .lookup = {3721, 3722, 3723},
    .cleared = cleared_at_reset,
    .marks = true,
    .settle = settle_fields,
};

// The choice is kept as it is (arched_hexagon_saved_choice).
constexpr Choice kept_choices[] = {{table_choice.key, 3645, false}};

// clang-format off
// The three table values and the globals they are kept in.
constexpr int circle_size = 3741;
constexpr int across_flats_width = 2053;
constexpr int outline_height = 3743;
constexpr TableRead reads[] = {
    // column  global
    {3742,     circle_size},
    {2069,     across_flats_width},
    {3744,     outline_height},
};
// The seven arguments of arched_hexagon_build, by position.
constexpr Value arguments[] = {
    global(circle_size),         // 1 circle size (the build reads the global)
    global(across_flats_width),  // 2 flat width (the build reads the global)
    global(outline_height),      // 3 outline height
    cell(target_object_value),   // 4 target object
    cell(placement_value),       // 5 placement position
    cell(reference_value),       // 6 placement reference
    cell(item_list_value),       // 7 selected item list
};
// What the build computes with: the width and the height (their row is the
// table row's) and the variant (the alternative in use).
constexpr NumberCheck numbers[] = {
    {global(across_flats_width), table_row.key},
    {global(outline_height),     table_row.key},
    {global(build_variant_flag), reference.key},
};
// clang-format on
constexpr Apply apply_table{
    .table_global = 3648,  // arched_hexagon_size_table
    .row_key = table_row.token,
    .row_cell = table_row_value,
    .gated = true,
    .reads = reads,
    .numbers = numbers,
    .build_script = 5961,  // arched_hexagon_build
    .arguments = arguments,
    .lookup = {3745, 3746, 3747},
};
constexpr int recorded[] = {target_object_value, placement_value, choice_value, table_row_value};
constexpr Action action_table{3753, recorded};

constexpr Parts parts{
    .command_symbol = command_symbol,
    .parameters = parameters,
    .choice_lists = fresh_choice_lists,
    .pending = pending,
    .setters = setters,
    .fields = &field_writer,
    .reset = &reset,
    .window_global = 3644,
    .window = {3748, 3749, 3750, 3751, 3752},
    .selection_variable = reference.variable,
    .selection_unit = 3700,
    .items_unit = 3705,
    .choices = kept_choices,
    .apply = &apply_table,
    .action = &action_table,
};
constexpr Command command = command_of<Cell, protocol>(parts);
// A placement raises the change flag as the table row does.
constexpr auto closures = closures_of<Cell, command>();

constexpr ModeCase mode_cases[] = {{0, 0, 3652, 3653}};
constexpr ModeCase other_mode{0, 0, 3654, 3655};
constexpr ModeHelper mode{3651, 0, mode_action, 3648, mode_cases, &other_mode};

}  // namespace

constinit const kit::CommandDefinition definition =
    family::definition<command.base.member, closures>(form_function, handlers);
void mode_helper() { run_mode_helper(mode); }

}  // namespace trevix3::arched_hexagon
