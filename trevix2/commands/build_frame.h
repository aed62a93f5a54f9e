// What every build script of trevix2 shares: the constants of the guarded
// step and of the saved host state, the host operations the scripts call,
// the globals that carry values between their steps, and their numeric test.
#pragma once

#include "kit/command.h"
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
inline constexpr int add_points = 6425;
inline constexpr int set_value_at_location = 6435;
}  // namespace op

// Globals and constants that several build scripts read or write (symbol
// constants of trevix2).
namespace script {
inline constexpr int angle_value = 50;          // set before the second form of the element
inline constexpr int default_angle_value = 51;  // the constant it is set from
inline constexpr int fresh_work_context = 61;   // the work context after the element is made
inline constexpr int center_point = 62;         // the build position carried into it and projected
inline constexpr int transform_from_key = 63;   // transform_position: the key before the source frame
inline constexpr int fixed_frame = 64;          // the frame the positions are given in
inline constexpr int transform_to_key = 65;     // transform_position: the key before the target frame
inline constexpr int amount_skip_marker = 67;   // set to 0 where the profile steps are left out
inline constexpr int object_field_type = 69;    // the field type the profile steps apply to
inline constexpr int second_work_context = 85;  // a work context read after a later element is made
}  // namespace script

// Whether x is numerically equal to the integer k (number_compare gives 0).
inline bool numerically_equal(LAOBJ* x, int k) { return number_compare(x, kit::fixnum(k)) == 0; }
// Whether x is a number, which number_compare and the arithmetic take.
inline bool is_number(LAOBJ* x) {
  return x->type == LType::Fixnum || x->type == LType::Ratio || x->type == LType::Float;
}

extern const kit::StepRoles step_roles;

}  // namespace trevix2
