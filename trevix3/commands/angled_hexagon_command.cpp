// angled_hexagon_command: its constants, one descriptor over the core
// table-sized commands' shared tables (core_hexagon.h), and its mode helper.
// Its apply reads six values from the table its mode chose (the first size,
// the outline size, the second depth, the hexagon's width, the profile
// amount and the depth) and runs angled_hexagon_build with twelve
// arguments, the choice last.
#include "trevix3/commands/core_hexagon.h"

namespace trevix3::angled_hexagon {
namespace {

using namespace core_hexagon;

// The apply's global of its own, and those the table-sized commands share.
constexpr int outline_size = 2891;
constexpr int second_depth = 2592;
constexpr int hexagon_width = 2594;
constexpr int profile_amount = 2596;
constexpr int depth = 2598;

// clang-format off
constexpr TableRead reads[] = {
    // column                          global
    {direct_entry::first_amount_token, first_amount_global},
    {2892,                             outline_size},
    {2593,                             second_depth},
    {2595,                             hexagon_width},
    {2597,                             profile_amount},
    {2599,                             depth},
};
// The twelve arguments of angled_hexagon_build, by position.
constexpr Value arguments[] = {
    global(depth),                // 1 depth
    cell(typed_pick_value),       // 2 position
    cell(selection_value),        // 3 selection
    cell(item_list_value),        // 4 item list
    cell(target_object_value),    // 5 object
    global(first_amount_global),  // 6 size
    global(outline_size),         // 7 second size
    global(second_depth),         // 8 not read by the build
    global(hexagon_width),        // 9 hexagon size
    global(profile_amount),       // 10 profile amount
    global(build_variant_flag),   // 11 variant
    cell(choice_value),           // 12 angle choice
};
// What the build computes with: the table values (their row is the table
// row's), the variant (the alternative in use) and the choice it compares.
constexpr NumberCheck numbers[] = {
    {global(first_amount_global), aux_value_param},
    {global(outline_size),        aux_value_param},
    {global(hexagon_width),       aux_value_param},
    {global(depth),               aux_value_param},
    {global(build_variant_flag),  direct_entry::selection_param},
    {cell(choice_value),          choice_param},
};
// clang-format on

constexpr family::ChoiceRecord choices[] = {{2814, 2815, 2816, 2817}};

constexpr ModeCase mode_cases[] = {{0, 0, 2809, 2810}};
constexpr ModeCase other_mode{0, 0, 2811, 2812};

constexpr Twin twin{
    .command = 2807,
    .form_symbol = 5954,  // angled_hexagon_form
    .offset = 293,
    .window_param = 2818,
    .window_token = 2829,
    .entries = {2819, 2820, 2821, 2822, 2823, 2824, 2825, 2826},
    .choices = choices,
    .first_field = 2875,
    .mode_field = 2808,
    .items_option_field = 2833,
    .selection_option_field = 2834,
    .selection_unit = 2851,
    .items_unit = 2856,
    .choice_values = 2862,
    .bad_label = 2871,
    //         1     2     3     4     5     6     7     8     9     10    11    12    13
    .steps = {2827, 2828, 2840, 2830, 2841, 2842, 2844, 2831, 2845, 2847, 2832, 2848, 2850,
              //         14    15    16    17    18    19    20    21    22    23    24    25    26
              2835, 2853, 2855, 2836, 2858, 2860, 2837, 2864, 2866, 2838, 2867, 2869, 2839},
    .show_all_key = 2870,
    .selection_made_key = 2852,
    .items_made_key = 2857,
    .items_retry_key = 2861,
    .saved_choice = 2801,
    .saved_aux_flag = 2802,
    .reset_lookup = {2872, 2873, 2874},
    .apply_lookup = {2893, 2894, 2895},
    .window = {2896, 2897, 2898, 2899, 2900},
    .record = 2901,
    //        field  second  action global  table global
    .mode = {2808, 0, 2803, 2805, mode_cases, &other_mode},
    .reads = reads,
    .numbers = numbers,
    .build_script = 5953,  // angled_hexagon_build
    .arguments = arguments,
};

using command = Core<twin>;

}  // namespace

constinit const kit::CommandDefinition definition = command::definition;
void mode_helper() { command::mode_helper(); }

}  // namespace trevix3::angled_hexagon
