// fixed_hexagon_part_command: its constants, one descriptor over the fixed
// part commands' shared tables (fixed_part.h).  Its build trigger runs
// fixed_hexagon_part_build, lowers change_pending_flag last, after the
// target was looked up again, and gives 0.
#include "trevix3/commands/fixed_part.h"

namespace trevix3::fixed_hexagon_part {
namespace {

using namespace fixed_part;

// clang-format off
constexpr Twin twin{
    .command = 5145,
    .form_symbol = 5966,  // fixed_hexagon_part_form
    .offset = 0,
    //          target  position  items  closing
    .specs  = {5147,   5149,     5150,  5151},
    .fields = {5177,   5178,     5179,  5180},
    //         1     2     3     4     5     6     7     8     9     10    11    12    13
    .steps = {5152, 5153, 5159, 5154, 5160, 5162, 5156, 5163, 5165, 5157, 5168, 5170, 5158},
    .show_all_key = 5172,
    .items_made_key = 5167,
    .items_retry_key = 5171,
    .items_request_option = 5166,
    .bad_label = 5173,
    .reset_lookup = {5174, 5175, 5176},
    .operation_name = 5184,
    .trigger =
        {
            .build_script = 5967,  // fixed_hexagon_part_build
            .lookup = {5181, 5182, 5183},
            .lowers_flag_at_once = false,
            .gives_target = false,
        },
    // the indices its build script leaves free, and those just before its
    // command symbol
    //              1     2     3     4     5     6     7     8     9     10    11
    .step_texts = {5227, 5228, 5229, 5230, 5231, 5232, 5233, 5234, 5235, 5139, 5140,
    //              12    13    14    15    16    17    18    19    20    21
                   5141, 5142, 5143, 5144, 5148, 5155, 5161, 5164, 5169, 5185},
};
// clang-format on

}  // namespace

constinit const kit::CommandDefinition definition = Part<twin>::definition;

}  // namespace trevix3::fixed_hexagon_part
