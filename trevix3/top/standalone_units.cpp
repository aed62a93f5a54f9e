// The first stretch of trevix3's top level: units 1 to 5, the standalone
// commands three_way_build_command, counted_repeat_command,
// option_table_command, single_action_command and two_choice_command.

#include "trevix3/commands/constants.h"
#include "trevix3/commands/counted_repeat.h"
#include "trevix3/commands/option_table.h"
#include "trevix3/commands/single_action.h"
#include "trevix3/commands/three_way_build.h"
#include "trevix3/commands/two_choice.h"
#include "trevix3/top/entries.h"
#include "trevix3/top/forms.h"

namespace trevix3 {
namespace {

using kit::C;
using kit::NIL_;
using kit::T_;
using namespace entry;

// ---------------------------------------------------------- entry definitions
// clang-format off
//                                            name  common  second  third  fifth  choice  last
constexpr auto short_0   = short_seven(          0,      2,      4,     6,     9,     11,   13);
constexpr auto short_784 = short_five(         784,    785,    786,   787,   788,          789);
//                                            name  first  second  common  sixth  last
constexpr auto long_14   = long_eleven(         14,    16,     18,     19,    24,   34);
constexpr auto long_1169 = long_ten_optional( 1169,  1170,   1171,   1172,         1173);
// clang-format on

// ------------------------------------------------------- functions outside units
constexpr kit::FunctionDefinition three_way_build_definition{three_way_build::build_script_symbol, 6001,
                                                             three_way_build::build_script};

// ---------------------------------------------------------------------- units
// The main function is defined under the command symbol, right after the
// unit's open; counted_repeat_command's closures use constants 633 and 641,
// read just before it.
constexpr int counted_repeat_reads[] = {633, 641};

// Each row: command, unit property, mode helper, main function's property,
// form function and its property (0 for none), form name, flag, then the
// command's definition and handler count.
// clang-format off
constexpr kit::Unit three_way_build_unit = kit::command_unit(
    36, 42, {three_way_build::fixed_mode_symbol, 5976, three_way_build::fixed_mode}, 5978, 5932, 5980, 221, false,
    three_way_build::definition, three_way_build::handler_count);
constexpr kit::Unit counted_repeat_unit = kit::command_unit(
    554, 555, none, 6002, 5935, 6006, 657, true,
    counted_repeat::definition, counted_repeat::handler_count, counted_repeat_reads);
constexpr kit::Unit option_table_unit = kit::command_unit(
    804, 805, none, 6007, 5936, 6008, 946, false,
    option_table::definition, option_table::handler_count);
constexpr kit::Unit single_action_unit = kit::command_unit(
    1174, 1175, none, 6009, 0, 0, 1181, false,
    single_action::definition, single_action::handler_count);
constexpr kit::Unit two_choice_unit = kit::command_unit(
    1182, 1183, none, 6010, 5937, 6011, 1207, true,
    two_choice::definition, two_choice::handler_count);
// clang-format on

// ---------------------------------------------------------------------- forms
// clang-format off
constexpr kit::TopForm forms[] = {
    // unit 1: three_way_build_command
    kit::call(k::define_entry_short, short_0),
    kit::call(k::define_entry_long, long_14),
    kit::set(  35, NIL_),                    // three_way_build_window_flag
    kit::unit(three_way_build_unit),

    // unit 2: counted_repeat_command
    kit::define(three_way_build_definition),
    kit::unit(counted_repeat_unit),

    // unit 3: option_table_command
    kit::load_read(789),
    kit::call(k::define_entry_short, short_784),
    kit::set(           790, C(791)),        // option_table_first_choice
    kit::set(           792, C(793)),        // option_table_list_a
    kit::set(           794, C(795)),        // option_table_list_b
    kit::set(           796, C(797)),        // option_table_list_c
    kit::set_from_global(798, 792),          // option_table_offered_list: the list a
    kit::set_from_car(  799, 792),           // option_table_second_choice: the list a's first
    kit::set(           800, T_),            // option_table_flag_1
    kit::set(           801, T_),            // option_table_flag_2
    kit::set(           802, T_),            // option_table_flag_3
    kit::set(           803, T_),            // option_table_flag_4
    kit::unit(option_table_unit),

    // unit 4: single_action_command
    kit::call(k::define_entry_long, long_1169),
    kit::unit(single_action_unit),

    // unit 5: two_choice_command
    kit::unit(two_choice_unit),
};
// clang-format on

}  // namespace

constinit const std::span<const kit::TopForm> standalone_forms{forms};

}  // namespace trevix3
