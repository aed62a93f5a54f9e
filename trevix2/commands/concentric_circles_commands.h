// concentric_circles_a_command and concentric_circles_b_command: what the
// twins export to the top level's units.  Both come from one descriptor of
// constants (concentric_circles_commands.cpp) over the tables they share
// (concentric_circles_command.h); each registers 28 handlers
// (profile::handler_count, the template the profile commands use too).
#pragma once

#include "kit/toplevel.h"

namespace trevix2::concentric_circles_a {
extern const kit::CommandDefinition definition;
void mode_helper();
}  // namespace trevix2::concentric_circles_a

namespace trevix2::concentric_circles_b {
extern const kit::CommandDefinition definition;
void mode_helper();
}  // namespace trevix2::concentric_circles_b
