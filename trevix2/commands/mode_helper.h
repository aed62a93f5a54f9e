// The mode helpers of trevix2's commands are tables run by the kit's one
// body (kit/modes.h) over this module's roles.  A mode helper is called by
// the host through its symbol (the panel's mode item and mode trigger name
// it) with any number of arguments, which it ignores, and ends in a tail
// call of run_named_action.
#pragma once

#include "kit/modes.h"
#include "trevix2/commands/machine_roles.h"
#include "trevix2/commands/panel_roles.h"

namespace trevix2::family {

// The host operation every mode helper ends with.
namespace mode_op {
inline constexpr int run_named_action = 6443;
}  // namespace mode_op

inline constexpr kit::ModeRoles mode_roles{
    .module = &module,
    .get_form_field = panel_op::get_form_field,
    .run_named_action = mode_op::run_named_action,
    .field_key_keyword = mk::field_key_keyword,
};

}  // namespace trevix2::family
