// axial_hexagon_command: its constants, one descriptor over the core
// table-sized commands' shared tables (core_hexagon.h), and its mode helper.
// Its apply reads six values from the table its mode chose (the first size,
// the circle size, the second depth, the hexagon's width, the profile amount
// and the depth) and runs axial_hexagon_build with eleven arguments.
#include "trevix3/commands/core_hexagon.h"

namespace trevix3::axial_hexagon {
namespace {

using namespace core_hexagon;

// The apply's globals of its own.
constexpr int circle_size = 2590;
constexpr int second_depth = 2592;
// The table values the table-sized commands share.
constexpr int hexagon_width = 2594;
constexpr int profile_amount = 2596;
constexpr int depth = 2598;

// clang-format off
constexpr TableRead reads[] = {
    // column                          global
    {direct_entry::first_amount_token, first_amount_global},
    {2591,                             circle_size},
    {2593,                             second_depth},
    {2595,                             hexagon_width},
    {2597,                             profile_amount},
    {2599,                             depth},
};
// The eleven arguments of axial_hexagon_build, by position.
constexpr Value arguments[] = {
    global(depth),                // 1 depth
    cell(typed_pick_value),       // 2 position
    cell(selection_value),        // 3 selection
    cell(item_list_value),        // 4 item list
    cell(target_object_value),    // 5 object
    global(first_amount_global),  // 6 size
    global(circle_size),          // 7 second size
    global(second_depth),         // 8 second depth
    global(hexagon_width),        // 9 hexagon size
    global(profile_amount),       // 10 profile amount
    global(build_variant_flag),   // 11 variant
};
// What the build computes with: the table values (their row is the table
// row's), and the variant (the alternative in use).
constexpr NumberCheck numbers[] = {
    {global(first_amount_global), aux_value_param},
    {global(circle_size),         aux_value_param},
    {global(second_depth),        aux_value_param},
    {global(hexagon_width),       aux_value_param},
    {global(depth),               aux_value_param},
    {global(build_variant_flag),  direct_entry::selection_param},
};
// clang-format on

constexpr family::ChoiceRecord choices[] = {{2498, 2499, 2500, 2501}, {2502, 2503, 2504, 2505}};

constexpr int mode_action = 2484;
constexpr int mode_table = 2486;
constexpr ModeCase mode_cases[] = {{0, 0, 2492, 2493}};
constexpr ModeCase other_mode{0, 0, 2494, 2495};

constexpr Twin twin{
    .command = 2490,
    .form_symbol = 5952,  // axial_hexagon_form
    .offset = 0,
    .window_param = 2506,
    .window_token = 2519,
    .entries = {2507, 2508, 2509, 2510, 2512, 2513, 2515, 2516},
    .choices = choices,
    .first_field = 2567,
    .mode_field = 2491,
    .items_option_field = 2523,
    .selection_option_field = 2524,
    .selection_unit = 2543,
    .items_unit = 2548,
    .choice_values = 2554,
    .bad_label = 2563,
    //         1     2     3     4     5     6     7     8     9     10    11    12    13
    .steps = {2517, 2518, 2532, 2520, 2533, 2534, 2536, 2521, 2537, 2539, 2522, 2540, 2542,
              //         14    15    16    17    18    19    20    21    22    23    24    25    26
              2525, 2545, 2547, 2527, 2550, 2552, 2528, 2556, 2558, 2530, 2559, 2561, 2531},
    .show_all_key = 2562,
    .selection_made_key = 2544,
    .items_made_key = 2549,
    .items_retry_key = 2553,
    .saved_choice = 2488,
    .saved_aux_flag = 2489,
    .reset_lookup = {2564, 2565, 2566},
    .apply_lookup = {2600, 2601, 2602},
    .window = {2603, 2604, 2605, 2606, 2607},
    .record = 2608,
    .mode = {2491, 0, mode_action, mode_table, mode_cases, &other_mode},
    .reads = reads,
    .numbers = numbers,
    .build_script = 5951,  // axial_hexagon_build
    .arguments = arguments,
};

using command = Core<twin>;

}  // namespace

constinit const kit::CommandDefinition definition = command::definition;
void mode_helper() { command::mode_helper(); }

}  // namespace trevix3::axial_hexagon
