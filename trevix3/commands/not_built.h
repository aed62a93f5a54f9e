// The commands of trevix3 that are not built yet, each on the shape of a
// built command: a stand-in main function, form function and step handler per
// key, each of which signals a host error naming it when the host calls it.
// Building a command replaces its lines here by its own header and files.
#pragma once

#include "kit/toplevel.h"

namespace trevix3 {

namespace fixed_hexagon_part {
inline constexpr int handler_count = 18;
extern const kit::CommandDefinition definition;
}  // namespace fixed_hexagon_part

namespace fixed_outline_part {
inline constexpr int handler_count = 18;
extern const kit::CommandDefinition definition;
}  // namespace fixed_outline_part

}  // namespace trevix3
