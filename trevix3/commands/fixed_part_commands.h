// fixed_hexagon_part_command and fixed_outline_part_command: what the two
// twins export to the top level's units.  Each is one descriptor of
// constants (fixed_hexagon_part_command.cpp, fixed_outline_part_command.cpp)
// over the tables they share (fixed_part.h).
#pragma once

#include "kit/toplevel.h"

namespace trevix3::fixed_part {
inline constexpr int handler_count = 18;
}  // namespace trevix3::fixed_part

namespace trevix3::fixed_hexagon_part {
inline constexpr int handler_count = fixed_part::handler_count;
extern const kit::CommandDefinition definition;
}  // namespace trevix3::fixed_hexagon_part

namespace trevix3::fixed_outline_part {
inline constexpr int handler_count = fixed_part::handler_count;
extern const kit::CommandDefinition definition;
}  // namespace trevix3::fixed_outline_part
