// profiled_hexagon_command: its protocol, its member and the tables of its
// local functions on the table-sized family, and its mode helper.  Its only
// way of giving the target is the selection; its choice only raises the
// change flag, and a run starts with the choice 0.  Its apply reads six
// values from the table its mode chose and runs profiled_hexagon_build with
// ten arguments.
#include "trevix3/commands/profiled_hexagon.h"

namespace trevix3::profiled_hexagon {
namespace {

// clang-format off
constexpr Protocol protocol{
    .fresh_key    = key::step_1,
    .prompt_key   = key::step_2,
    .prologue_key = key::step_3,
    .closing_key  = key::step_23,
    .show_all_key = key::show_all,
    //             parameter      token            label  select         value          token          second              retry  values
    .flag      = {window.key,    window.token,    13,    key::step_4,  key::step_5,  key::step_7,  key::step_6},
    .target    = {target.key,    target.token,    14,    key::step_8,  key::step_9,  key::step_10},
    .typed     = {typed.key,     typed.token,     15,    key::step_11, key::step_12, key::step_13},
    .selection = {selection.key, selection.token, 16,    key::step_14, key::step_15, key::step_16, key::selection_made},
    .items     = {},
    .choice    = {table_choice.key,    table_choice.token,    19,    key::step_17, key::step_18, key::step_19, 0,                  0,     table_choice.choices},
    .second_choice = {},
    .row       = {aux.key,       aux.token,       20,    key::step_20, key::step_21, key::step_22},
    .row_test        = RowTest::number,
    .finishing_label = 21,
    .closing_label   = 22,
    .error_constant  = 3173,
};

constexpr family::ChoiceRecord choices[] = {{3126, 3127, 3128, 3129}};
constexpr family::ChoiceList fresh_choice_lists[] = {{table_choice.key, choices}};
constexpr family::PendingStore pending[] = {{selection.key, store_selection_cell}};
constexpr family::Setter setters[] = {setting(window), setting(table_choice), setting(aux)};
// clang-format on
constexpr kit::FieldWriter field_writer{.roles = &family::field_roles,
                                        .rows = parameters,
                                        .choice_type = mk::choice_field_type,
                                        .choice_lists = choice_lists};

extern const Command command;
void settle_fields(kit::Closure& c) { settle(command, c); }
constexpr int cleared_at_reset[] = {typed_pick_value};
constexpr direct_entry::Reset reset{
    .window_flag = window_value,
    .window_global = 3114,  // profiled_hexagon_saved_aux_flag
    .target = target_object_value,
    .lookup = {3174, 3175, 3176},
    .cleared = cleared_at_reset,
    .marks = true,
    .settle = settle_fields,
};

// The choice is kept nowhere: every run starts with 0.
constexpr Choice kept_choices[] = {{table_choice.key, 0, false}};

// clang-format off
// The six table values and the globals they are kept in.
constexpr int profile_width = 3193;
constexpr int outline_height = 2592;
constexpr int across_corners = 2594;
constexpr int side_height = 3195;
constexpr int axial_depth = direct_entry::second_amount_param;  // also set as a global
constexpr TableRead reads[] = {
    // column                          global
    {direct_entry::first_amount_token, first_amount_global},
    {3194,                             profile_width},
    {2593,                             outline_height},
    {2595,                             across_corners},
    {3196,                             side_height},
    {2599,                             axial_depth},
};
// The ten arguments of profiled_hexagon_build, by position.
constexpr Value arguments[] = {
    global(first_amount_global),  // 1 axial circle size
    global(axial_depth),          // 2 axial depth
    cell(typed_pick_value),       // 3 placement position
    cell(selection_value),        // 4 placement reference
    cell(target_object_value),    // 5 target object
    global(profile_width),        // 6 profile width
    global(outline_height),       // 7 outline height
    global(across_corners),       // 8 across corners width
    global(side_height),          // 9 side height
    fixnum(1),                    // 10 find item flag
};
// The build computes with every table value; their row is the table row's.
constexpr NumberCheck numbers[] = {
    {global(first_amount_global), aux.key},
    {global(profile_width),       aux.key},
    {global(outline_height),      aux.key},
    {global(across_corners),      aux.key},
    {global(side_height),         aux.key},
    {global(axial_depth),         aux.key},
};
// clang-format on
constexpr Apply apply_table{
    .table_global = 3117,  // profiled_hexagon_size_table
    .row_key = 2588,
    .row_cell = aux_value,
    .gated = false,
    .reads = reads,
    .numbers = numbers,
    .build_script = 5956,  // profiled_hexagon_build
    .arguments = arguments,
    .lookup = {3197, 3198, 3199},
};
constexpr int recorded[] = {target_object_value, typed_pick_value, selection_value, choice_value, aux_value};
constexpr Action action_table{3205, recorded};

constexpr Parts parts{
    .command_symbol = command_symbol,
    .parameters = parameters,
    .choice_lists = fresh_choice_lists,
    .pending = pending,
    .setters = setters,
    .fields = &field_writer,
    .reset = &reset,
    .window_global = 3114,
    .window = {3200, 3201, 3202, 3203, 3204},
    .selection_variable = selection.variable,
    .selection_unit = 3159,
    .choices = kept_choices,
    .apply = &apply_table,
    .action = &action_table,
};
constexpr Command command = command_of<Cell, protocol>(parts);
// The choice raises the change flag as the table row does.
constexpr auto closures = closures_of<Cell, command>();

constexpr ModeCase mode_cases[] = {{0, 0, 3121, 3122}};
constexpr ModeCase other_mode{0, 0, 3123, 3124};
constexpr ModeHelper mode{3120, 0, mode_action, 3117, mode_cases, &other_mode};

}  // namespace

constinit const kit::CommandDefinition definition =
    family::definition<command.base.member, closures>(form_function, handlers);
void mode_helper() { run_mode_helper(mode); }

}  // namespace trevix3::profiled_hexagon
