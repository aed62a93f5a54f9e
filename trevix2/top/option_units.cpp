// The last stretch of trevix2's top level: the units of the option, profile
// and concentric circle commands (commands 10 to 14) and the build scripts
// defined after their closing calls; concentric_circles_build is the
// initializer's last form.

#include "trevix2/commands/build_scripts.h"
#include "trevix2/commands/concentric_circles_commands.h"
#include "trevix2/commands/constants.h"
#include "trevix2/commands/multi_option_round.h"
#include "trevix2/commands/profile_commands.h"
#include "trevix2/top/entries.h"
#include "trevix2/top/forms.h"

namespace trevix2 {
namespace {

using kit::C;
using kit::F;
using kit::NIL_;
using namespace entry;

// ---------------------------------------------------------- entry definitions
// clang-format off
//                                                 name  common  second  third  fifth  choice  last
constexpr auto short_4751 = short_seven(           4751,   4752,   4753,  4754,  4755,   4756, 4757);
// Each row takes seven consecutive numbers, starting at its name. A command's rows follow one
// another without gaps: short_4751 ends at 4757 and short_4758 starts at 4758. The multi-option
// round's entries run on to long_4797's 4802, just before the global 4803 that forms sets first.
constexpr auto short_4758 = short_seven(           4758,   4759,   4760,  4761,  4762,   4763, 4764);
constexpr auto short_4771 = short_seven(           4771,   4772,   4773,  4774,  4775,   4776, 4777);
constexpr auto short_4784 = short_seven(           4784,   4785,   4786,  4787,  4788,   4789, 4790);
// short_six rows take the same seven columns as short_seven under the header above; only the
// builder differs. As above, 5357 to 5363 leads straight into long_5364.
constexpr auto short_5357 = short_six(             5357,   5358,   5359,  5360,  5361,   5362, 5363);
constexpr auto short_5369 = short_six(             5369,   5370,   5371,  5372,  5373,   5374, 5375);
// The four-arc profile's rows start at 5636, a range of its own, yet forms gives it the same
// kept-choice global 5381 as the two-arc profile.
constexpr auto short_5636 = short_six(             5636,   5637,   5638,  5639,  5640,   5641, 5642);
constexpr auto short_5648 = short_six(             5648,   5649,   5650,  5651,  5652,   5653, 5654);
// Each concentric-circle command has one pair of short rows, 5893 and 5905 for a and 6125 and 6137
// for b, laid out as the profile commands' rows are.
constexpr auto short_5893 = short_six(             5893,   5894,   5895,  5896,  5897,   5898, 5899);
constexpr auto short_5905 = short_six(             5905,   5906,   5907,  5908,  5909,   5910, 5911);
constexpr auto short_6125 = short_six(             6125,   6126,   6127,  6128,  6129,   6130, 6131);
constexpr auto short_6137 = short_six(             6137,   6138,   6139,  6140,  6141,   6142, 6143);
//                                                 name  first   second  common  sixth  last
constexpr auto long_4765  = long_ten_last(         4765,   4766,   4767,   4768,  4769,  4770);
// long_ten_last rows use six consecutive numbers, the last column included: long_4778 covers 4778
// to 4783, so short_4784 follows directly.
constexpr auto long_4778  = long_ten_last(         4778,   4779,   4780,   4781,  4782,  4783);
constexpr auto long_4791  = long_ten_last(         4791,   4792,   4793,   4794,  4795,  4796);
constexpr auto long_4797  = long_ten_last(         4797,   4798,   4799,   4800,  4801,  4802);
//                                                 name  first   second  common  sixth
constexpr auto long_5364  = long_ten_optional(     5364,   5365,   5366,   5367,  5368);
// long_ten_optional rows have no last column and take five numbers, 5364 to 5368. That is why
// short_5369 starts at name plus five rather than name plus six.
constexpr auto long_5376  = long_ten_optional(     5376,   5377,   5378,   5379,  5380);
constexpr auto long_5643  = long_ten_optional(     5643,   5644,   5645,   5646,  5647);
constexpr auto long_5655  = long_ten_optional(     5655,   5656,   5657,   5658,  5659);
constexpr auto long_5900  = long_ten_optional(     5900,   5901,   5902,   5903,  5904);
constexpr auto long_5912  = long_ten_optional(     5912,   5913,   5914,   5915,  5916);
constexpr auto long_6132  = long_ten_optional(     6132,   6133,   6134,   6135,  6136);
constexpr auto long_6144  = long_ten_optional(     6144,   6145,   6146,   6147,  6148);
// clang-format on

// ------------------------------------------------------- functions outside units
// clang-format off
//                                                                  symbol  property  function
constexpr kit::FunctionDefinition multi_option_round_build_definition{6379,    6463, multi_option_round_build};
// Each build's symbol is one above its command's form symbol in the unit records: 6378 and 6379
// for the round, 6380 and 6381 here. kit::define in forms places it right after that command's
// unit.
constexpr kit::FunctionDefinition two_arc_profile_build_definition{  6381,     6469, two_arc_profile_build};
constexpr kit::FunctionDefinition four_arc_profile_build_definition{ 6383,     6473, four_arc_profile_build};
// There is one concentric-circles build: its symbol 6386 follows both form symbols, 6384 and 6385.
// forms defines it once, after the b unit, as the array's last element; no define follows the a
// unit.
constexpr kit::FunctionDefinition concentric_circles_build_definition{6386,    6480, concentric_circles_build};
// clang-format on

// ---------------------------------------------------------------------- units
// One record per command, in definition order.  The mode helper is defined
// right after the unit start; the main function under the command symbol.
// clang-format off
// Columns: command, property, mode helper, main function property, form function
// symbol and property, form name, flag, the command's definition and its number
// of handlers.
constexpr kit::Unit multi_option_round_unit = kit::command_unit(4809, 4820, {5059, 6459, multi_option_round::mode_helper}, 6460, 6378, 6462, 4982, false, multi_option_round::definition, multi_option_round::handler_count);
// Unlike multi_option_round_unit, the four units below pass true as the flag. They take their
// handler count from profile::handler_count, not from their own command's namespace.
constexpr kit::Unit two_arc_profile_unit = kit::command_unit(5387, 5393, {5529, 6464, two_arc_profile::mode_helper}, 6465, 6380, 6466, 5489, true, two_arc_profile::definition, profile::handler_count);
// forms sets 5381 to 1 a second time, just before this unit, so the kept choice the two profile
// commands share is 1 again at that point.
constexpr kit::Unit four_arc_profile_unit = kit::command_unit(5665, 5671, {5797, 6470, four_arc_profile::mode_helper}, 6471, 6382, 6472, 5758, true, four_arc_profile::definition, profile::handler_count);
// The a and b units' mode helper, main function and form properties run 6474 to 6476 and 6477 to
// 6479, and the concentric build's property 6480 follows them.
constexpr kit::Unit concentric_circles_a_unit = kit::command_unit(5923, 5929, {6052, 6474, concentric_circles_a::mode_helper}, 6475, 6384, 6476, 6013, true, concentric_circles_a::definition, profile::handler_count);
constexpr kit::Unit concentric_circles_b_unit = kit::command_unit(6155, 6161, {6283, 6477, concentric_circles_b::mode_helper}, 6478, 6385, 6479, 6244, true, concentric_circles_b::definition, profile::handler_count);
// clang-format on

// ---------------------------------------------------------------------- forms
// clang-format off
constexpr kit::TopForm forms[] = {
    // multi_option_round_command
    kit::call(k::define_entry_short, short_4751),
    kit::call(k::define_entry_short, short_4758),
    kit::call(k::define_entry_long, long_4765),
    kit::call(k::define_entry_short, short_4771),
    kit::call(k::define_entry_long, long_4778),
    kit::call(k::define_entry_short, short_4784),
    kit::call(k::define_entry_long, long_4791),
    kit::call(k::define_entry_long, long_4797),
    kit::set(4803, F(0)),                 // multi_option_round_saved_choice
    kit::set(4804, F(0)),                 // multi_option_round_saved_second_choice
    kit::set(4805, C(4806)),              // multi_option_round_mode_value
    kit::set(4807, C(4808)),              // multi_option_round_mode_table
    kit::unit(multi_option_round_unit),
    kit::define(multi_option_round_build_definition),

    // two_arc_profile_command
    kit::call(k::define_entry_short, short_5357),
    kit::call(k::define_entry_long, long_5364),
    kit::call(k::define_entry_short, short_5369),
    kit::call(k::define_entry_long, long_5376),
    kit::set(5381, F(1)),                 // profile_kept_choice
    kit::set(5382, NIL_),                 // two_arc_profile_kept_window_flag
    kit::set(5383, C(5384)),              // two_arc_profile_mode_action
    kit::set(5385, C(5386)),              // two_arc_profile_mode_table
    kit::unit(two_arc_profile_unit),
    kit::define(two_arc_profile_build_definition),

    // four_arc_profile_command: shares profile_kept_choice with two_arc_profile_command
    kit::call(k::define_entry_short, short_5636),
    kit::call(k::define_entry_long, long_5643),
    kit::call(k::define_entry_short, short_5648),
    kit::call(k::define_entry_long, long_5655),
    kit::set(5381, F(1)),                 // profile_kept_choice
    kit::set(5660, NIL_),                 // four_arc_profile_kept_window_flag
    kit::set(5661, C(5662)),              // four_arc_profile_mode_action
    kit::set(5663, C(5664)),              // four_arc_profile_mode_table
    kit::unit(four_arc_profile_unit),
    kit::define(four_arc_profile_build_definition),

    // concentric_circles_a_command
    kit::call(k::define_entry_short, short_5893),
    kit::call(k::define_entry_long, long_5900),
    kit::call(k::define_entry_short, short_5905),
    kit::call(k::define_entry_long, long_5912),
    kit::set(5917, F(1)),                 // concentric_circles_a_saved_choice
    kit::set(5918, NIL_),                 // concentric_circles_a_saved_window_flag
    kit::set(5919, C(5920)),              // concentric_circles_a_mode_value
    kit::set(5921, C(5922)),              // concentric_circles_a_mode_table
    kit::unit(concentric_circles_a_unit),

    // concentric_circles_b_command
    kit::call(k::define_entry_short, short_6125),
    kit::call(k::define_entry_long, long_6132),
    kit::call(k::define_entry_short, short_6137),
    kit::call(k::define_entry_long, long_6144),
    kit::set(6149, F(1)),                 // concentric_circles_b_saved_choice
    kit::set(6150, NIL_),                 // concentric_circles_b_saved_window_flag
    kit::set(6151, C(6152)),              // concentric_circles_b_mode_value
    kit::set(6153, C(6154)),              // concentric_circles_b_mode_table
    kit::unit(concentric_circles_b_unit),
    kit::define(concentric_circles_build_definition),
};
// clang-format on

}  // namespace

// The span views the array in place, so its order is the array's, ending with
// concentric_circles_build_definition. The array has static storage, so the view stays valid for
// the whole run.
constinit const std::span<const kit::TopForm> option_forms{forms};

}  // namespace trevix2
