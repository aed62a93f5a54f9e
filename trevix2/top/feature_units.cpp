// The first stretch of trevix2's top level: the module's first two entry
// definitions, the units of the round and slot feature commands (commands 1
// to 4), and the build scripts defined among them.

#include "trevix2/commands/build_scripts.h"
#include "trevix2/commands/constants.h"
#include "trevix2/commands/round_feature.h"
#include "trevix2/commands/round_feature_subpanel.h"
#include "trevix2/commands/slot_feature.h"
#include "trevix2/commands/slot_feature_subpanel.h"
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
constexpr auto short_0  = short_six(                  0,      2,      4,     6,     8,     10,   12);
//                                                 name  first   second  common  last
constexpr auto long_13  = long_nine(                 13,     15,     17,     18,    29);
// clang-format on

// ------------------------------------------------------- functions outside units
// clang-format off
//                                                                  symbol  property  function
constexpr kit::FunctionDefinition round_feature_build_definition{    6361,     6411, round_feature_build};
constexpr kit::FunctionDefinition slot_feature_build_definition{     6367,     6421, slot_feature_build};
constexpr kit::FunctionDefinition draw_slot_outline_definition{      6368,     6429, draw_slot_outline};
// clang-format on

// ---------------------------------------------------------------------- units
// One record per command, in definition order.  The mode helper is defined
// right after the unit start; the main function under the command symbol.
// clang-format off
// Columns: command, property, mode helper, main function property, form function
// symbol and property, form name, flag, the command's definition and its number
// of handlers.
constexpr kit::Unit round_feature_unit          = kit::command_unit( 107,  110, no_mode_helper, 6413, 6364, 6416,  351, false, round_feature::definition, round_feature::handler_count);
constexpr kit::Unit round_feature_subpanel_unit = kit::command_unit( 791,  792, no_mode_helper, 6417, 6366, 6420,  934, false, round_feature_subpanel::definition, round_feature_subpanel::handler_count);
constexpr kit::Unit slot_feature_unit           = kit::command_unit(1303, 1304, no_mode_helper, 6430, 6369, 6431, 1459, false, slot_feature::definition, slot_feature::handler_count);
constexpr kit::Unit slot_feature_subpanel_unit  = kit::command_unit(1897, 1898, no_mode_helper, 6432, 6370, 6433, 2041, false, slot_feature_subpanel::definition, slot_feature_subpanel::handler_count);
// clang-format on

// ---------------------------------------------------------------------- forms
// clang-format off
constexpr kit::TopForm forms[] = {
    kit::call(k::define_entry_short, short_0),
    kit::call(k::define_entry_long, long_13),
    kit::define(round_feature_build_definition),

    // round_feature_command
    kit::set(  96, F(0)),                 // round_feature_last_angle
    kit::set(  97, C(98)),                // round_feature_size_choices_b
    kit::set(  99, C(100)),               // round_feature_size_choices_a
    kit::set( 101, C(102)),               // round_feature_last_size_choices
    kit::set( 103, F(4)),                 // round_feature_last_size
    kit::set( 104, NIL_),                 // round_feature_last_extra_circle
    kit::set( 105, F(1)),                 // round_feature_last_type
    kit::set( 106, NIL_),                 // round_feature_last_window
    kit::unit(round_feature_unit),

    // round_feature_subpanel_command
    kit::set( 790, NIL_),                 // round_feature_subpanel_last_window
    kit::unit(round_feature_subpanel_unit),

    kit::define(slot_feature_build_definition),
    kit::define(draw_slot_outline_definition),

    // slot_feature_command: the counterparts of round_feature_command's globals
    kit::set(1292, F(0)),
    kit::set(1293, C(1294)),
    kit::set(1295, C(1296)),
    kit::set(1297, C(1298)),
    kit::set(1299, F(4)),
    kit::set(1300, NIL_),
    kit::set(1301, F(1)),
    kit::set(1302, NIL_),
    kit::unit(slot_feature_unit),

    // slot_feature_subpanel_command
    kit::set(1896, NIL_),
    kit::unit(slot_feature_subpanel_unit),
};
// clang-format on

}  // namespace

constinit const std::span<const kit::TopForm> feature_forms{forms};

}  // namespace trevix2
