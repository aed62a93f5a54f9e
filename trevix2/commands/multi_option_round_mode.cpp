// multi_option_round_mode: the mode helper of multi_option_round_command.
// The two choices' settings (the plain fields of choice and second_choice,
// each 0 or 1) pick one of four modes: its named action and its host table
// become the values of the two mode globals, and the helper ends by running
// the current mode's named action.
#include "kit/command.h"
#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/mode_helper.h"
#include "trevix2/commands/multi_option_round.h"
#include "trevix2/commands/panel_roles.h"

namespace trevix2::multi_option_round {
namespace {

// The four modes, tested in this order: the settings that select each, and
// the named action and host table it sets.
struct Mode {
  int setting_a;
  int setting_b;
  int action;
  int table;
};
// clang-format off
constexpr Mode modes[] = {
    // a  b  action  table
    {0, 0, 4812, 4813},
    {1, 0, 4814, 4815},
    {0, 1, 4816, 4817},
    {1, 1, 4818, 4819},
};
// clang-format on

// Whether a setting read from its field is the integer k.  A setting that
// holds no number matches no mode.
bool setting_is(LAOBJ* setting, int k) { return is_number(setting) && numerically_equal(setting, k); }

}  // namespace

void mode_helper() {
  // Any number of arguments, none of them read.
  kit::Frame f(module, kit::Arity{0, 0, true});
  auto read = [&](int field) {
    return f.call(panel_op::get_form_field, {module.VV[panel_roles.field_key_keyword], module.VV[field]});
  };
  // Every mode is tested, each reading setting a afresh and setting b only
  // when setting a matched.
  for (const Mode& m : modes) {
    if (!setting_is(read(choice.plain_field), m.setting_a)) continue;
    if (!setting_is(read(second_choice.plain_field), m.setting_b)) continue;
    setq(module.VV[mode_value], module.VV[m.action]);
    setq(module.VV[mode_table], module.VV[m.table]);
  }
  f.tail_call(family::mode_op::run_named_action, {symbol_value(module.VV[mode_value])});
}

}  // namespace trevix2::multi_option_round
