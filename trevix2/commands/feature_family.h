// The feature family: what the four feature commands of trevix2 share
// beyond the command family (command_family.h) that they share with the item
// dialogs: round_feature_command, round_feature_subpanel_command,
// slot_feature_command and slot_feature_subpanel_command switch the choices
// or second values that depend on a choice, and their build trigger reads
// its sizes from host tables, refuses a build that misses a value and sets
// the globals its build script reads.  A command's own files keep its tables
// and its own parameters.
#pragma once

#include <span>

#include "trevix2/commands/command_family.h"

namespace trevix2::feature {

// The build script of the slot features (a symbol constant of trevix2).
namespace feature_op {
inline constexpr int slot_feature_build = 6367;
}  // namespace feature_op

// The module globals through which a feature's build trigger hands its
// sizes to its build script: set from host tables (the table reads) or from
// entered values (the size settings), then passed as build arguments.  The
// subpanel commands keep halved widths and sizes in them.
inline constexpr int main_circle_size = 325;
inline constexpr int extra_circle_size = 331;
inline constexpr int second_circle_size = 334;
inline constexpr int triangle_height = 337;
inline constexpr int second_profile_amount = 340;

// The angle switch of round_feature_command (set_size_list of
// slot_feature_command): by whether `choice` is numerically 0, the row that
// gives the choices stored for `dependent`, and the values remembered.
struct ChoiceSwitchRow {
  int dependent_choices;  // the global holding the dependent parameter's choices
  int remembered_choice;
  int remembered_dependent;
};
struct ChoiceSwitch {
  int choice;     // the cell of the switching parameter
  int dependent;  // the parameter whose choices are switched
  int last_choices;
  int last_choice;
  int last_dependent;
  ChoiceSwitchRow zero;
  ChoiceSwitchRow other;
};

// The type switch of the subpanel commands: when `type` is numerically
// `second_type` both second values are cleared for entry afresh; otherwise
// they take the constant `second_default`.
struct SecondValue {
  int parameter;
  int variable;
};
struct TypeSwitch {
  int type;
  int second_type;
  int second_default;
  SecondValue second[2];
};

// A global the build trigger sets before its build: half of an entered
// value (`halved`), or fixnum 0 (`halved` 0).
struct SizeSetting {
  int global;
  int halved;
};
// A value without which the build is refused (NIL, or anything but a
// number), and the parameter reported.
struct RequiredValue {
  int variable;
  int parameter;
};
// The build trigger of a command, in the order it runs: with
// change_pending_flag at 1, the table reads at the size in `size` (may be
// none), the refusal (each missing required value reported, and the
// parameter that `missing` names, when it names one), the size settings,
// then the build script with its arguments, and the flag lowered.
struct BuildTrigger {
  int build_script;
  int size = 0;
  std::span<const family::TableRead> table_reads = {};
  std::span<const RequiredValue> required = {};
  int (*missing)(kit::Closure& c) = nullptr;  // 0: nothing missing
  std::span<const SizeSetting> size_settings = {};
  std::span<const family::BuildArgument> arguments = {};
};

// The angle switch (round_feature_command) and set_size_list
// (slot_feature_command): the flag raised, the dependent parameter's choices
// stored and remembered, the choice and the dependent value remembered; the
// remembered dependent value is the result.
void switch_choices(const family::Member& f, const ChoiceSwitch& s, LAOBJ** cells);
// The type switch of the subpanel commands: both second values set and
// filled, the flag raised; 1.
void switch_type(const family::Member& f, const TypeSwitch& s, LAOBJ** cells);

// The build trigger: NIL without a pending change; a refused build NIL with
// the flag kept; after a build, the flag lowered and 0.
void run_build(const family::Member& f, const BuildTrigger& t, LAOBJ** cells);

}  // namespace trevix2::feature
