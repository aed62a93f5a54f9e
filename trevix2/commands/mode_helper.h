// The mode helpers of trevix2's commands that choose their mode by a form
// field (the profile and concentric circle commands, the item dialogs with a
// choice): one body over a table of the command's constants.  A mode helper
// is called by the host through its symbol (the panel's mode item and mode
// trigger name it) with any number of arguments, which it ignores, and ends
// in a tail call of run_named_action.
#pragma once

namespace trevix2::family {

// The host operation every mode helper ends with.
namespace mode_op {
inline constexpr int run_named_action = 6443;
}  // namespace mode_op

// One case of a mode: the value of the action global, and a second global
// set to `value` after it.
struct ModeCase {
  int action;
  int global;
  int value;
};

// A mode chosen by a form field (get_form_field): numerically 0 takes the
// case `zero`, any other number the case `other`; a field that holds no
// number matches neither and sets nothing.  Then run_named_action with the
// value of the action global.
struct ModeChoice {
  int field;
  int action_global;
  ModeCase zero;
  ModeCase other;
};
void choose_mode(const ModeChoice& m);

}  // namespace trevix2::family
