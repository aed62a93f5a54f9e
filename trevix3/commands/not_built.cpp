#include "trevix3/commands/not_built.h"

namespace trevix3 {
namespace {

// ORDER: registration order: close, open, show_all, tag_first, tag_second,
// then the step handlers from step 1 on; a command without a form function
// registers close, open and show_all only.
// clang-format off
constexpr int fixed_hexagon_part_keys[] = {
    5204, 5206, 5172, 5224, 5226,
    5152, 5153, 5159, 5154, 5160, 5162, 5156, 5163, 5165, 5157,   //  steps 1 to 10
    5168, 5170, 5158,                                             //  steps 11 to 13
};
constexpr int fixed_outline_part_keys[] = {
    5643, 5645, 5609, 5663, 5665,
    5590, 5591, 5596, 5592, 5597, 5599, 5593, 5600, 5602, 5594,   //  steps 1 to 10
    5605, 5607, 5595,                                             //  steps 11 to 13
};
// clang-format on

constexpr auto fixed_hexagon_part_handlers = kit::not_built_handlers<"fixed_hexagon_part">(fixed_hexagon_part_keys);
constexpr auto fixed_outline_part_handlers = kit::not_built_handlers<"fixed_outline_part">(fixed_outline_part_keys);

}  // namespace

constinit const kit::CommandDefinition fixed_hexagon_part::definition =
    kit::not_built_command<"fixed_hexagon_part">(fixed_hexagon_part_handlers);
constinit const kit::CommandDefinition fixed_outline_part::definition =
    kit::not_built_command<"fixed_outline_part">(fixed_outline_part_handlers);

}  // namespace trevix3
