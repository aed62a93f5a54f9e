// round_feature_build: the build script of both round feature commands.  It
// creates an element in one of two forms, draws circles about the point it
// projects from the build position, runs the profile and amount steps, and by
// its type adds a second circle (type 2) or a right-triangle outline (type 3).
#include "kit/command.h"
#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/build_scripts.h"
#include "trevix2/commands/constants.h"
#include "trevix2/commands/module.h"

namespace trevix2 {
namespace {

using kit::A;
using kit::C;
using kit::fixnum;
using kit::G;

// The parameters, by position.
enum : int {
  feature_type = 1,
  extra_circle_flag,
  profile_amount,
  end_profile_flag,
  work_object,
  plain_create_value,
  create_value_list,
  build_position,
  main_circle_size,
  second_circle_size,
  extra_circle_size,
  triangle_height,
  second_profile_amount,
  angle_choice,
  parameter_count = angle_choice,
};

// Globals that carry values between the steps, besides those of
// build_frame.h.
constexpr int triangle_complement_angle = 80;
constexpr int triangle_angle = 81;
constexpr int triangle_position = 86;
constexpr int triangle_origin_point = 87;
constexpr int triangle_corner_a = 88;
constexpr int triangle_corner_b = 89;
constexpr int triangle_corner_c = 90;
// The angle unit: a triangle angle times this over 180 is the angle the host's
// tangent takes (pi, so that the angles are in degrees).
constexpr int angle_unit = 91;

// script::center_point := the projection of the build position transformed
// into the work context held by `context`; `position_global` keeps the
// transformed position when the script keeps it apart.
void project_build_position(kit::BuildScript& s, int context, int position_global) {
  s.call_into(context, op::get_work_context, {});
  s.call_into(position_global, op::transform_position,
              {s.arg(build_position), s.value(C(script::transform_from_key)), s.value(C(script::fixed_frame)),
               s.value(C(script::transform_to_key)), s.global(context)});
}

// The triangle's corners: (0, 0), (0, -h) and (-h * tan(a * k / 180), 0).
void make_triangle_corners(kit::BuildScript& s) {
  kit::Frame& f = s.frame();
  s.call_into(triangle_corner_a, op::point_2d, {fixnum(0), fixnum(0)});
  s.call_into(triangle_corner_b, op::point_2d, {fixnum(0), number_times(fixnum(-1), s.arg(triangle_height))});
  LAOBJ* u = number_times(fixnum(-1), s.arg(triangle_height));
  LAOBJ* q = f.call_primitive(Ldivide, {s.value(C(angle_unit)), fixnum(180)});
  LAOBJ* r = number_times(s.global(triangle_angle), q);
  LAOBJ* t = f.call_primitive(Ltan, {r});
  s.call_into(triangle_corner_c, op::point_2d, {number_times(u, t), fixnum(0)});
}

void build(kit::BuildScript& s) {
  s.step(op::set_host_mode, {C(step_roles.script_host_mode)});  // 1
  s.step(op::set_current_object, {A(work_object)});             // 2
  s.arg(create_value_list) = car(s.arg(create_value_list));
  if (numerically_equal(s.global(k::build_variant_flag), 0)) {
    s.step(op::create_named_element, {C(45), C(46), C(47), C(48), C(49), A(plain_create_value)});  // 3
  } else {
    s.set_global(script::angle_value, s.value(C(script::default_angle_value)));
    s.step(op::create_named_element,
           {C(45), C(46), C(52), C(53), C(54), A(build_position), C(55), A(create_value_list)});       // 4
    s.step(op::apply_amount_to_element, {C(56), C(57), C(58), C(59), C(60), G(script::angle_value)});  // 5
  }
  project_build_position(s, script::fresh_work_context, script::center_point);
  s.call_into(script::center_point, op::project_to_point_2d, {s.global(script::center_point)});
  if (s.arg(extra_circle_flag) != LSYMBOL::Snil)
    s.step(op::add_circle, {C(66), G(script::center_point), A(extra_circle_size)});  // 6
  s.step(op::add_circle, {C(66), G(script::center_point), A(main_circle_size)});     // 7
  if (s.arg(end_profile_flag) != LSYMBOL::Snil) {
    s.step(op::end_profile, {});                          // 8
    s.set_global(script::amount_skip_marker, fixnum(0));  // in place of 9
    s.set_global(script::amount_skip_marker, fixnum(0));  // in place of 10
  } else {
    s.step(op::apply_profile_to_object_by_amount, {C(68), C(69), C(70), C(71), A(profile_amount)});  // 9
    s.step(op::apply_named_item_to_object, {C(72), A(work_object), C(73), C(74), C(75), C(76)});     // 10
  }
  s.step(op::apply_fixed_settings, {C(77), C(78), C(79)});  // 11
  s.step(op::set_current_object, {A(work_object)});         // 12
  if (numerically_equal(s.arg(feature_type), 2)) {
    s.step(op::add_circle, {C(66), G(script::center_point), A(second_circle_size)});  // 13
    s.step(op::apply_profile_by_amount, {C(71), A(second_profile_amount)});           // 14
  }
  if (numerically_equal(s.arg(feature_type), 3)) {
    bool right_isosceles = numerically_equal(s.arg(angle_choice), 1);
    s.set_global(triangle_complement_angle, fixnum(right_isosceles ? 45 : 41));
    s.set_global(triangle_angle, fixnum(right_isosceles ? 45 : 49));
    s.step(op::create_named_element,
           {C(45), C(46), C(82), C(53), C(54), A(build_position), C(55), C(59), C(83), C(84)});  // 15
    project_build_position(s, script::second_work_context, triangle_position);
    s.call_into(triangle_origin_point, op::project_to_point_2d, {s.global(triangle_position)});
    make_triangle_corners(s);
    s.step(op::add_polyline,
           {G(triangle_corner_a), G(triangle_corner_b), G(triangle_corner_c), G(triangle_corner_a)});  // 16
    s.step(op::apply_profile_to_object_by_key, {C(69), C(92), C(58), C(59)});                          // 17
    s.step(op::apply_named_item_to_object, {C(72), A(work_object), C(73), C(93), C(75), C(76)});       // 18
  }
  s.step(op::finish_named_result, {C(94)});  // 19
  s.step(op::finish_named_result, {C(95)});  // 20
}

}  // namespace

void round_feature_build() {
  kit::BuildScript s(module, step_roles, parameter_count);
  s.save_states(kit::save_all_states);
  s.run(kit::save_all_states, [&] { build(s); });  // 21 to 23
}

}  // namespace trevix2
