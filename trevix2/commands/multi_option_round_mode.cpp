// multi_option_round_mode: the mode helper of multi_option_round_command.
// The two choices' settings (the plain fields of choice and second_choice,
// each 0 or 1) pick one of four modes: its named action and its host table
// become the values of the two mode globals, and the helper ends by running
// the current mode's named action.
#include "trevix2/commands/mode_helper.h"
#include "trevix2/commands/multi_option_round.h"

namespace trevix2::multi_option_round {
namespace {

// The four modes, tested in this order, every one of them: each reads setting
// a afresh, and setting b only when setting a matched.
// clang-format off
constexpr kit::ModeCase modes[] = {
    // a  b  action  table
    {0, 0, 4812, 4813},
    {1, 0, 4814, 4815},
    {0, 1, 4816, 4817},
    {1, 1, 4818, 4819},
};
// clang-format on
constexpr kit::ModeHelper helper{choice.plain_field, second_choice.plain_field, mode_value, mode_table, modes};

}  // namespace

void mode_helper() { kit::run_mode_helper(family::mode_roles, helper); }

}  // namespace trevix2::multi_option_round
