// The third stretch of trevix3's top level: units 12 to 17, the table-sized
// commands.  Each has a mode helper, defined between its unit start and its
// unit property, and globals that the helper sets: a mode action and the table
// of the command's sizes.  The shared helpers draw_regular_polygon and
// project_axial_offsets are defined here, after some of their callers.

#include "trevix3/commands/arched_hexagon.h"
#include "trevix3/commands/constants.h"
#include "trevix3/commands/core_hexagon_commands.h"
#include "trevix3/commands/four_variant_round.h"
#include "trevix3/commands/profiled_hexagon.h"
#include "trevix3/commands/table_sized_builds.h"
#include "trevix3/top/entries.h"
#include "trevix3/top/forms.h"

namespace trevix3 {
namespace {

using kit::C;
using kit::F;
using kit::NIL_;
using namespace entry;

// ---------------------------------------------------------- entry definitions
// clang-format off
//                                      name  common  second  third  fifth  choice  last
constexpr auto short_2433 = short_six(  2433,   2434,   2435,  2436,  2437,   2438, 2439);
constexpr auto short_2440 = short_six(  2440,   2441,   2442,  2443,  2444,   2445, 2446);
constexpr auto short_3063 = short_six(  3063,   3064,   3065,  3066,  3067,   3068, 3069);
constexpr auto short_3319 = short_six(  3319,   3320,   3321,  3322,  3323,   3324, 3325);
constexpr auto short_3326 = short_six(  3326,   3327,   3328,  3329,  3330,   3331, 3332);
constexpr auto short_3618 = short_seven(3618,   3619,   3620,  3621,  3622,   3623, 3624);
constexpr auto short_3625 = short_seven(3625,   3626,   3627,  3628,  3629,   3630, 3631);
constexpr auto short_3929 = short_seven(3929,   3930,   3931,  3932,  3933,   3934, 3935);
constexpr auto short_3942 = short_seven(3942,   3943,   3944,  3945,  3946,   3947, 3948);
constexpr auto short_3955 = short_seven(3955,   3956,   3957,  3958,  3959,   3960, 3961);
constexpr auto short_3968 = short_seven(3968,   3969,   3970,  3971,  3972,   3973, 3974);
//                                      name  first  second  common  sixth  last
constexpr auto long_2447 = long_nine(   2447,  2448,   2449,   2450,  2451);
constexpr auto long_2452 = long_nine(   2452,  2453,   2454,   2455,  2456);
constexpr auto long_2770 = long_nine(   2770,  2771,   2772,   2773,  2774);
constexpr auto long_2775 = long_nine(   2775,  2776,   2777,   2778,  2779);
constexpr auto long_3070 = long_nine(   3070,  3071,   3072,   3073,  3074);
constexpr auto long_3333 = long_nine(   3333,  3334,   3335,   3336,  3337);
constexpr auto long_3338 = long_nine(   3338,  3339,   3340,   3341,  3342);
constexpr auto long_3632 = long_ten(    3632,  3633,   3634,   3635,  3636, 3637);
constexpr auto long_3638 = long_ten(    3638,  3639,   3640,   3641,  3642, 3643);
constexpr auto long_3936 = long_ten(    3936,  3937,   3938,   3939,  3940, 3941);
constexpr auto long_3949 = long_ten(    3949,  3950,   3951,   3952,  3953, 3954);
constexpr auto long_3962 = long_ten(    3962,  3963,   3964,   3965,  3966, 3967);
constexpr auto long_3975 = long_ten(    3975,  3976,   3977,   3978,  3979, 3980);
// clang-format on

// ------------------------------------------------------- functions outside units
// clang-format off
//                                                                  symbol  property  function
constexpr kit::FunctionDefinition draw_regular_polygon_definition{    5950,     6037, script::draw_regular_polygon};
constexpr kit::FunctionDefinition axial_hexagon_build_definition{     5951,     6042, script::axial_hexagon_build};
constexpr kit::FunctionDefinition angled_hexagon_build_definition{    5953,     6050, script::angled_hexagon_build};
constexpr kit::FunctionDefinition project_axial_offsets_definition{   5955,     6056, script::project_axial_offsets};
constexpr kit::FunctionDefinition profiled_hexagon_build_definition{  5956,     6057, script::profiled_hexagon_build};
constexpr kit::FunctionDefinition plain_hexagon_build_definition{     5958,     6061, script::plain_hexagon_build};
constexpr kit::FunctionDefinition arched_hexagon_build_definition{    5961,     6069, script::arched_hexagon_build};
// clang-format on

// ---------------------------------------------------------------------- units
// Each row: command, unit property, mode helper, main function's property,
// form function and its property (0 for none), form name, flag, then the
// command's definition and handler count.
// clang-format off
constexpr kit::Unit axial_hexagon_unit = kit::command_unit(
    2490, 2496, {2653, 6044, axial_hexagon::mode_helper}, 6045, 5952, 6046, 2610, false,
    axial_hexagon::definition, axial_hexagon::handler_count);
constexpr kit::Unit angled_hexagon_unit = kit::command_unit(
    2807, 2813, {2946, 6051, angled_hexagon::mode_helper}, 6052, 5954, 6053, 2903, false,
    angled_hexagon::definition, angled_hexagon::handler_count);
constexpr kit::Unit profiled_hexagon_unit = kit::command_unit(
    3119, 3125, {3246, 6058, profiled_hexagon::mode_helper}, 6059, 5957, 6060, 3207, false,
    profiled_hexagon::definition, profiled_hexagon::handler_count);
constexpr kit::Unit plain_hexagon_unit = kit::command_unit(
    3360, 3366, {3501, 6062, plain_hexagon::mode_helper}, 6063, 5959, 6064, 3458, false,
    plain_hexagon::definition, plain_hexagon::handler_count);
constexpr kit::Unit arched_hexagon_unit = kit::command_unit(
    3650, 3656, {3798, 6065, arched_hexagon::mode_helper}, 6066, 5960, 6067, 3755, true,
    arched_hexagon::definition, arched_hexagon::handler_count);
constexpr kit::Unit four_variant_round_unit = kit::command_unit(
    3986, 3998, {4160, 6070, four_variant_round::mode_helper}, 6071, 5962, 6072, 4113, false,
    four_variant_round::definition, four_variant_round::handler_count);
// clang-format on

// ---------------------------------------------------------------------- forms
// clang-format off
constexpr kit::TopForm forms[] = {
    // unit 12: axial_hexagon_command
    kit::call(k::define_entry_short, short_2433),
    kit::call(k::define_entry_short, short_2440),
    kit::call(k::define_entry_long, long_2447),
    kit::call(k::define_entry_long, long_2452),
    kit::define(draw_regular_polygon_definition),
    kit::define(axial_hexagon_build_definition),
    kit::set(2484, C(2485)),                 // axial_hexagon_mode_action
    kit::set(2486, C(2487)),                 // axial_hexagon_mode_table
    kit::set(2488, F(0)),                    // axial_hexagon_saved_choice
    kit::set(2489, NIL_),                    // axial_hexagon_window_flag
    kit::unit(axial_hexagon_unit),

    // unit 13: angled_hexagon_command
    kit::call(k::define_entry_long, long_2770),
    kit::call(k::define_entry_long, long_2775),
    kit::define(angled_hexagon_build_definition),
    kit::set(2801, F(0)),                    // angled_hexagon_saved_choice
    kit::set(2802, NIL_),                    // angled_hexagon_window_flag
    kit::set(2803, C(2804)),                 // angled_hexagon_mode_action
    kit::set(2805, C(2806)),                 // angled_hexagon_mode_table
    kit::unit(angled_hexagon_unit),

    // unit 14: profiled_hexagon_command
    kit::call(k::define_entry_short, short_3063),
    kit::call(k::define_entry_long, long_3070),
    kit::load_read(3093),                    // project_axial_offsets hands it to apply_to_found_item
    kit::define(project_axial_offsets_definition),
    kit::define(profiled_hexagon_build_definition),
    kit::set(3114, NIL_),                    // profiled_hexagon_saved_aux_flag
    kit::set(3115, C(3116)),                 // profiled_hexagon_mode_action
    kit::set(3117, C(3118)),                 // profiled_hexagon_size_table
    kit::unit(profiled_hexagon_unit),

    // unit 15: plain_hexagon_command
    kit::call(k::define_entry_short, short_3319),
    kit::call(k::define_entry_short, short_3326),
    kit::call(k::define_entry_long, long_3333),
    kit::call(k::define_entry_long, long_3338),
    kit::load_read(3352),                    // plain_hexagon_build hands it to apply_to_found_item
    kit::define(plain_hexagon_build_definition),
    kit::set(3354, F(0)),                    // plain_hexagon_saved_choice
    kit::set(3355, NIL_),                    // plain_hexagon_window_flag
    kit::set(3356, C(3357)),                 // plain_hexagon_mode_action
    kit::set(3358, C(3359)),                 // plain_hexagon_mode_table
    kit::unit(plain_hexagon_unit),

    // unit 16: arched_hexagon_command; its build follows its close
    kit::call(k::define_entry_short, short_3618),
    kit::call(k::define_entry_short, short_3625),
    kit::call(k::define_entry_long, long_3632),
    kit::call(k::define_entry_long, long_3638),
    kit::set(3644, NIL_),                    // arched_hexagon_saved_aux_flag
    kit::set(3645, F(0)),                    // arched_hexagon_saved_choice
    kit::set(3646, C(3647)),                 // arched_hexagon_mode_action
    kit::set(3648, C(3649)),                 // arched_hexagon_size_table
    kit::unit(arched_hexagon_unit),

    // unit 17: four_variant_round_command; its size table (3990) gets its
    // first value from its mode helper
    kit::load_read(3926),                    // arched_hexagon_build hands it to apply_to_found_item
    kit::define(arched_hexagon_build_definition),
    kit::call(k::define_entry_short, short_3929),
    kit::call(k::define_entry_long, long_3936),
    kit::call(k::define_entry_short, short_3942),
    kit::call(k::define_entry_long, long_3949),
    kit::call(k::define_entry_short, short_3955),
    kit::call(k::define_entry_long, long_3962),
    kit::call(k::define_entry_short, short_3968),
    kit::call(k::define_entry_long, long_3975),
    kit::set(3981, F(0)),                    // four_variant_round_saved_choice
    kit::set(3982, F(0)),                    // four_variant_round_saved_second_choice
    kit::set(3983, C(3984)),                 // four_variant_round_mode_action
    kit::set(3985, NIL_),                    // four_variant_round_saved_aux_flag
    kit::unit(four_variant_round_unit),
};
// clang-format on

}  // namespace

constinit const std::span<const kit::TopForm> table_sized_forms{forms};

}  // namespace trevix3
