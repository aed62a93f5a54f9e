// The top-level forms of trevix2, one table per stretch of the initializer,
// in the order the initializer runs them.
#pragma once

#include <span>

#include "kit/toplevel.h"

namespace trevix2 {

// Commands 1 to 4: the round and slot feature commands, with the module's
// first two entry definitions and the build scripts defined among them.
extern const std::span<const kit::TopForm> feature_forms;
// Commands 5 to 9: the item dialogs, with item_dialog_build and
// set_aux_window_visible.
extern const std::span<const kit::TopForm> item_dialog_forms;
// Commands 10 to 14: the option, profile and concentric circle commands, with
// their build scripts; concentric_circles_build is the last form.
extern const std::span<const kit::TopForm> option_forms;

// The mode helper of a unit that has none.
inline constexpr kit::FunctionDefinition no_mode_helper{};

}  // namespace trevix2
