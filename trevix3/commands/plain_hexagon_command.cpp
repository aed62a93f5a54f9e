// plain_hexagon_command: its constants, one descriptor over the core
// table-sized commands' shared tables (core_hexagon.h), and its mode helper.
// Its apply reads four values from the table its mode chose (the size, the
// hexagon's width, halved when the choice is 1, the profile amount and the
// depth) and runs plain_hexagon_build with nine arguments.
#include "trevix3/commands/core_hexagon.h"

namespace trevix3::plain_hexagon {
namespace {

using namespace core_hexagon;

// The table values the table-sized commands share.
constexpr int hexagon_width = 2594;
constexpr int profile_amount = 2596;
constexpr int depth = 2598;

// clang-format off
constexpr TableRead reads[] = {
    // column                          global               halved for the choice 1
    {direct_entry::first_amount_token, first_amount_global},
    {2595,                             hexagon_width,       true},
    {2597,                             profile_amount},
    {2599,                             depth},
};
// The nine arguments of plain_hexagon_build, by position.
constexpr Value arguments[] = {
    global(depth),                // 1 depth
    cell(typed_pick_value),       // 2 position
    cell(selection_value),        // 3 selection
    cell(item_list_value),        // 4 item list
    cell(target_object_value),    // 5 object
    global(first_amount_global),  // 6 size
    global(hexagon_width),        // 7 hexagon size
    global(profile_amount),       // 8 profile amount
    global(build_variant_flag),   // 9 variant
};
// What the build computes with: the size and the hexagon's width (their row
// is the table row's), and the variant (the alternative in use).
constexpr NumberCheck numbers[] = {
    {global(first_amount_global), aux_value_param},
    {global(hexagon_width),       aux_value_param},
    {global(build_variant_flag),  direct_entry::selection_param},
};
// clang-format on

constexpr family::ChoiceRecord choices[] = {{3367, 3368, 3369, 3370}, {3371, 3372, 3373, 3374}};

constexpr ModeCase mode_cases[] = {{0, 0, 3362, 3363}};
constexpr ModeCase other_mode{0, 0, 3364, 3365};

constexpr Twin twin{
    .command = 3360,
    .form_symbol = 5959,  // plain_hexagon_form
    .offset = 848,
    .window_param = 3375,
    .window_token = 3386,
    .entries = {3376, 3377, 3378, 3379, 3380, 3381, 3382, 3383},
    .choices = choices,
    .first_field = 3432,
    .mode_field = 3361,
    .items_option_field = 3390,
    .selection_option_field = 3391,
    .selection_unit = 3408,
    .items_unit = 3413,
    .choice_values = 3419,
    .bad_label = 3428,
    //         1     2     3     4     5     6     7     8     9     10    11    12    13
    .steps = {3384, 3385, 3397, 3387, 3398, 3399, 3401, 3388, 3402, 3404, 3389, 3405, 3407,
              //         14    15    16    17    18    19    20    21    22    23    24    25    26
              3392, 3410, 3412, 3393, 3415, 3417, 3394, 3421, 3423, 3395, 3424, 3426, 3396},
    .show_all_key = 3427,
    .selection_made_key = 3409,
    .items_made_key = 3414,
    .items_retry_key = 3418,
    .saved_choice = 3354,
    .saved_aux_flag = 3355,
    .reset_lookup = {3429, 3430, 3431},
    .apply_lookup = {3448, 3449, 3450},
    .window = {3451, 3452, 3453, 3454, 3455},
    .record = 3456,
    //        field  second  action global  table global
    .mode = {3361, 0, 3356, 3358, mode_cases, &other_mode},
    .reads = reads,
    .numbers = numbers,
    .build_script = 5958,  // plain_hexagon_build
    .arguments = arguments,
};

using command = Core<twin>;

}  // namespace

constinit const kit::CommandDefinition definition = command::definition;
void mode_helper() { command::mode_helper(); }

}  // namespace trevix3::plain_hexagon
