// Mode helpers as data: the function a command's mode item and mode trigger
// name, which the host calls through its symbol with any number of
// arguments (all ignored).  It reads the form fields that choose the mode,
// sets the globals of the case they select, and ends in a tail call of
// run_named_action (see ModeRun).  Every mode helper of either module is a
// `ModeHelper` table run by the one body, `run_mode_helper`.
#pragma once

#include <span>

#include "kit/module.h"

namespace kit {

// The constants one module uses for its mode helpers.
struct ModeRoles {
  Module* module;
  int get_form_field;    // (field_key_keyword field): what a form field holds
  int run_named_action;  // the tail call every helper that runs an action ends with
  int field_key_keyword;
};

// One case of a mode: the settings that select it (what the first field
// holds, and the second where the helper reads two), the action, and the
// value of the second global the case sets: the helper's `table_global`, or
// `global` where the case names its own.
struct ModeCase {
  int first = 0;
  int second = 0;
  int action = 0;
  int value = 0;
  int global = 0;
};

// What run_named_action gets.
enum class ModeRun : unsigned char {
  action_global,  // the value of the action global, as the cases left it
  constants,      // the helper's constants, whatever the panel holds
  case_action,    // the selected case's action; with no case selected nothing runs and the helper returns NIL
};

// A mode helper.  The cases are tested in order, every one of them: each
// reads the first field afresh, and the second field only when the first
// matched.  A case that holds sets the action global to its action (where the
// helper has one) and then its second global to its value.  With no case
// holding, `otherwise` holds when the last read of the first field gave a
// number.  A fixed helper has no fields and no cases: it reads nothing.
struct ModeHelper {
  int first_field = 0;   // 0: no field
  int second_field = 0;  // 0: one field
  int action_global = 0;
  int table_global = 0;  // the second global the cases set, where they share one
  std::span<const ModeCase> cases = {};
  const ModeCase* otherwise = nullptr;
  ModeRun run = ModeRun::action_global;
  std::span<const int> constants = {};  // ModeRun::constants
};

// The one mode-helper body.
void run_mode_helper(const ModeRoles& roles, const ModeHelper& helper);

}  // namespace kit
