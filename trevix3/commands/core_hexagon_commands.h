// axial_hexagon_command, angled_hexagon_command and plain_hexagon_command:
// what the three twins export to the top level's units.  Each is one
// descriptor of constants (axial_hexagon_command.cpp,
// angled_hexagon_command.cpp, plain_hexagon_command.cpp) over the tables
// they share (core_hexagon.h).
#pragma once

#include "kit/toplevel.h"

namespace trevix3::core_hexagon {
inline constexpr int handler_count = 31;
}  // namespace trevix3::core_hexagon

namespace trevix3::axial_hexagon {
inline constexpr int handler_count = core_hexagon::handler_count;
extern const kit::CommandDefinition definition;
void mode_helper();
}  // namespace trevix3::axial_hexagon

namespace trevix3::angled_hexagon {
inline constexpr int handler_count = core_hexagon::handler_count;
extern const kit::CommandDefinition definition;
void mode_helper();
}  // namespace trevix3::angled_hexagon

namespace trevix3::plain_hexagon {
inline constexpr int handler_count = core_hexagon::handler_count;
extern const kit::CommandDefinition definition;
void mode_helper();
}  // namespace trevix3::plain_hexagon
