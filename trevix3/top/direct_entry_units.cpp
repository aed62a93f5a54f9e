// The second stretch of trevix3's top level: units 6 to 11, the direct-entry
// commands.  Each unit opens with its command's build script and, but for
// half_disc_command, the global that keeps the command's window flag.

#include "trevix3/commands/basic_build.h"
#include "trevix3/commands/constants.h"
#include "trevix3/commands/direct_entry_builds.h"
#include "trevix3/commands/half_disc.h"
#include "trevix3/commands/offset_circle.h"
#include "trevix3/commands/rectangle.h"
#include "trevix3/commands/regular_polygon.h"
#include "trevix3/commands/slope_angle.h"
#include "trevix3/top/forms.h"

namespace trevix3 {
namespace {

using kit::NIL_;

// ------------------------------------------------------------- build scripts
// clang-format off
//                                                                 symbol  property  function
constexpr kit::FunctionDefinition basic_build_definition{            5938,     6012, script::basic_build};
constexpr kit::FunctionDefinition slope_angle_build_definition{      5940,     6016, script::slope_angle_build};
constexpr kit::FunctionDefinition regular_polygon_build_definition{  5942,     6019, script::regular_polygon_build};
constexpr kit::FunctionDefinition half_disc_build_definition{        5944,     6025, script::half_disc_build};
constexpr kit::FunctionDefinition rectangle_build_definition{        5946,     6029, script::rectangle_build};
constexpr kit::FunctionDefinition offset_circle_build_definition{    5948,     6032, script::offset_circle_build};
// clang-format on

// ---------------------------------------------------------------------- units
// Each row: command, unit property, mode helper, main function's property,
// form function and its property (0 for none), form name, flag, then the
// command's definition and handler count.
// clang-format off
constexpr kit::Unit basic_build_unit = kit::command_unit(
    1249, 1250, none, 6013, 5939, 6014, 1329, false,
    basic_build::definition, basic_build::handler_count);
constexpr kit::Unit slope_angle_unit = kit::command_unit(
    1441, 1442, none, 6017, 5941, 6018, 1531, false,
    slope_angle::definition, slope_angle::handler_count);
constexpr kit::Unit regular_polygon_unit = kit::command_unit(
    1687, 1688, none, 6020, 5943, 6021, 1785, false,
    regular_polygon::definition, regular_polygon::handler_count);
constexpr kit::Unit half_disc_unit = kit::command_unit(
    1934, 1935, none, 6026, 5945, 6027, 1973, false,
    half_disc::definition, half_disc::handler_count);
constexpr kit::Unit rectangle_unit = kit::command_unit(
    2042, 2043, none, 6030, 5947, 6031, 2131, false,
    rectangle::definition, rectangle::handler_count);
constexpr kit::Unit offset_circle_unit = kit::command_unit(
    2254, 2255, none, 6033, 5949, 6034, 2331, false,
    offset_circle::definition, offset_circle::handler_count);
// clang-format on

// ---------------------------------------------------------------------- forms
// clang-format off
constexpr kit::TopForm forms[] = {
    // unit 6: basic_build_command
    kit::define(basic_build_definition),
    kit::set(1248, NIL_),                    // basic_build_window_flag
    kit::unit(basic_build_unit),

    // unit 7: slope_angle_command
    kit::define(slope_angle_build_definition),
    kit::set(1440, NIL_),                    // slope_angle_window_flag
    kit::unit(slope_angle_unit),

    // unit 8: regular_polygon_command
    kit::define(regular_polygon_build_definition),
    kit::set(1686, NIL_),                    // regular_polygon_window_flag
    kit::unit(regular_polygon_unit),

    // unit 9: half_disc_command, without a global
    kit::define(half_disc_build_definition),
    kit::unit(half_disc_unit),

    // unit 10: rectangle_command
    kit::define(rectangle_build_definition),
    kit::set(2041, NIL_),                    // rectangle_window_flag
    kit::unit(rectangle_unit),

    // unit 11: offset_circle_command
    kit::define(offset_circle_build_definition),
    kit::set(2253, NIL_),                    // offset_circle_window_flag
    kit::unit(offset_circle_unit),
};
// clang-format on

}  // namespace

constinit const std::span<const kit::TopForm> direct_entry_forms{forms};

}  // namespace trevix3
