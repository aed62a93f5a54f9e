// The mode helpers of trevix3's commands are tables run by the kit's one
// body (kit/modes.h) over this module's roles.  A mode helper is called by
// the host through its symbol (the panel's mode item and mode trigger name
// it) with any number of arguments, which it ignores.
#pragma once

#include "kit/modes.h"
#include "trevix3/commands/machine_roles.h"
#include "trevix3/commands/panel_roles.h"

namespace trevix3 {

inline constexpr kit::ModeRoles mode_roles{
    .module = &module,
    .get_form_field = panel_op::get_form_field,
    .run_named_action = op::run_named_action,
    .field_key_keyword = mk::field_key_keyword,
};

}  // namespace trevix3
