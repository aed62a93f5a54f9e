// What every build script of trevix2 shares: the constants of the guarded
// step and of the saved host state, and the host operations the scripts call.
#pragma once

#include "kit/guarded.h"

namespace trevix2 {

// Host operations of the build scripts (symbol constants of trevix2).
namespace op {
inline constexpr int get_current_object = 6387;
inline constexpr int get_work_context = 6388;
inline constexpr int get_host_mode = 6389;
inline constexpr int set_host_mode = 6391;
inline constexpr int outcome_from_throw = 6392;
inline constexpr int skipped_step_outcome = 6393;
inline constexpr int compose_failure_message = 6394;
inline constexpr int report_message = 6395;
inline constexpr int set_current_object = 6396;
inline constexpr int create_named_element = 6397;
inline constexpr int apply_amount_to_element = 6398;
inline constexpr int transform_position = 6399;
inline constexpr int project_to_point_2d = 6400;
inline constexpr int add_circle = 6401;
inline constexpr int end_profile = 6402;
inline constexpr int apply_profile_to_object_by_amount = 6403;
inline constexpr int apply_named_item_to_object = 6404;
inline constexpr int apply_fixed_settings = 6405;
inline constexpr int apply_profile_by_amount = 6406;
inline constexpr int add_polyline = 6407;
inline constexpr int apply_profile_to_object_by_key = 6408;
inline constexpr int finish_named_result = 6409;
inline constexpr int set_work_context = 6410;
inline constexpr int point_2d = 1288;
inline constexpr int aux_window_exists = 6447;
inline constexpr int show_aux_window = 6448;
inline constexpr int create_aux_window = 6449;
inline constexpr int hide_aux_window = 6450;
inline constexpr int set_item_options = 6415;
}  // namespace op

// Globals the build scripts share.
inline constexpr int build_variant_flag = 44;

extern const kit::StepRoles step_roles;

}  // namespace trevix2
