// two_arc_profile_command and four_arc_profile_command: what the twins export
// to the top level's units.  Each is one descriptor of constants
// (two_arc_profile_command.cpp, four_arc_profile_command.cpp) over the
// tables they share (profile_command.h).
#pragma once

#include "kit/toplevel.h"

namespace trevix2::profile {
inline constexpr int handler_count = 28;
}  // namespace trevix2::profile

namespace trevix2::two_arc_profile {
extern const kit::CommandDefinition definition;
void mode_helper();
}  // namespace trevix2::two_arc_profile

namespace trevix2::four_arc_profile {
extern const kit::CommandDefinition definition;
void mode_helper();
}  // namespace trevix2::four_arc_profile
