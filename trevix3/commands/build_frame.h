// What the guarded steps of trevix3 share: the constants of the guarded step
// and of the saved host state, and the host operations of the build scripts.
#pragma once

#include "kit/guarded.h"

namespace trevix3 {

// Host operations of the build scripts (symbol constants of trevix3).
namespace build_op {
inline constexpr int get_current_object = 5981;
inline constexpr int get_host_mode = 5982;
inline constexpr int guarded_step_handler = 5983;
inline constexpr int set_host_mode = 5984;
inline constexpr int outcome_from_throw = 5985;
inline constexpr int skipped_step_outcome = 5986;
inline constexpr int compose_failure_message = 5987;
inline constexpr int report_message = 5988;
inline constexpr int set_current_object = 5989;
inline constexpr int get_work_context = 5990;
inline constexpr int set_work_context = 6000;
}  // namespace build_op

extern const kit::StepRoles step_roles;

}  // namespace trevix3
