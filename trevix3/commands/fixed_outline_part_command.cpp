// fixed_outline_part_command: its constants, one descriptor over the fixed
// part commands' shared tables (fixed_part.h).  Its build trigger runs
// fixed_outline_part_build, lowers change_pending_flag right after the build
// step, before the target is looked up again, and gives the new target.
#include "trevix3/commands/fixed_part.h"

namespace trevix3::fixed_outline_part {
namespace {

using namespace fixed_part;

// clang-format off
constexpr Twin twin{
    .command = 5584,
    .form_symbol = 5970,  // fixed_outline_part_form
    .offset = 439,
    //          target  position  items  closing
    .specs  = {5586,   5587,     5588,  5589},
    .fields = {5614,   5615,     5616,  5617},
    //         1     2     3     4     5     6     7     8     9     10    11    12    13
    .steps = {5590, 5591, 5596, 5592, 5597, 5599, 5593, 5600, 5602, 5594, 5605, 5607, 5595},
    .show_all_key = 5609,
    .items_made_key = 5604,
    .items_retry_key = 5608,
    .items_request_option = 5603,
    .bad_label = 5610,
    .reset_lookup = {5611, 5612, 5613},
    .operation_name = 5621,
    .trigger =
        {
            .build_script = 5971,  // fixed_outline_part_build
            .lookup = {5618, 5619, 5620},
            .lowers_flag_at_once = true,
            .gives_target = true,
        },
    //              1     2     3     4     5     6     7     8     9     10    11
    .step_texts = {5666, 5667, 5668, 5669, 5670, 5671, 5672, 5673, 5674, 5675, 5676,
    //              12    13    14    15    16    17    18    19    20    21
                   5677, 5678, 5679, 5680, 5681, 5682, 5683, 5622, 5623, 5624},
};
// clang-format on

}  // namespace

constinit const kit::CommandDefinition definition = Part<twin>::definition;

}  // namespace trevix3::fixed_outline_part
