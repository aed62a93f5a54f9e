// single_action_direct_command: what it exports to the top level's unit.  It
// is the second single-action command (single_action.h): its action performs
// the named action itself, and its bad-label error names the label it found.
#pragma once

#include "kit/toplevel.h"

namespace trevix3::single_action_direct {
inline constexpr int handler_count = 3;
extern const kit::CommandDefinition definition;  // single_action_direct_command.cpp
}  // namespace trevix3::single_action_direct
