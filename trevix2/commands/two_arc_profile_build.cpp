// two_arc_profile_build: the build script of two_arc_profile_command.  It
// creates a named element at the position and draws in its plane a closed
// outline of four lines and two arcs, whose common centre O is the position
// projected into the plane while the vertices are plane coordinates about the
// plane's own (0, 0); it applies the outline to the target object by the
// amount, applies the fixed settings, draws a circle, ends the profile, sets
// a keyed value at two vertices lifted to half the amount, adjusts the
// reference object and finishes the named result.  19 guarded steps; the
// host's current object, work context and mode are given back at the end,
// and also when an error leaves the script after they were saved.
#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/build_scripts.h"
#include "trevix2/commands/module.h"
#include "trevix2/commands/profile_build.h"

namespace trevix2 {
namespace {

using kit::A;
using kit::C;
using kit::fixnum;
using kit::G;
using namespace profile_build;

// The parameters, by position.
enum : int {
  first_diameter = 1,
  second_diameter,
  position,
  target_object,
  profile_amount,
  circle_diameter,
  create_value_list,
  parameter_count = create_value_list,
};

// Globals that carry values between the steps, besides those of
// build_frame.h and profile_build.h.  In the formulas below r1, r2 and rc are
// the three radii, gx and gy the offsets, O the origin.
constexpr int first_radius = 5604;   // r1: first_diameter / 2
constexpr int second_radius = 5605;  // r2: second_diameter / 2
constexpr int circle_size = 5606;    // rc: circle_diameter / 2
constexpr int profile_position = 5608;
constexpr int profile_origin = 5609;  // O
constexpr int extra_offset = 5610;    // r1 * c5611, read by no module code
constexpr int offset_x = 5612;        // gx: s * r2
constexpr int offset_y = 5614;        // gy: k * r1
constexpr int vertex_1 = 5615;
constexpr int vertex_2 = 5617;
constexpr int vertex_3 = 5618;
constexpr int vertex_4 = 5619;
constexpr int vertex_5 = 5621;
constexpr int vertex_6 = 5622;
constexpr int circle_centre = 5623;
constexpr int keyed_value_1 = 5627;  // 2 * gy
constexpr int keyed_value_2 = 5631;  // k * gy

// Constants the script passes or computes with.
constexpr int element_name = 5607;
constexpr int extra_offset_factor = 5611;
constexpr int angle_1 = 5616;      // a1, in radians
constexpr int angle_2 = 5620;      // a2, in radians
constexpr int size_factor = 5477;  // k
constexpr int circle_kind = 5624;
constexpr int result_name = 5635;

LAOBJ* r1(kit::BuildScript& s) { return s.global(first_radius); }
LAOBJ* r2(kit::BuildScript& s) { return s.global(second_radius); }
LAOBJ* gx(kit::BuildScript& s) { return s.global(offset_x); }
LAOBJ* gy(kit::BuildScript& s) { return s.global(offset_y); }

// The six vertices and the circle centre, in this order; each operand is
// computed afresh and in the order the formula reads.
void make_vertices(kit::BuildScript& s) {
  make_vertex(s, vertex_1, number_times(r1(s), cosine(s, angle_1)), number_times(r1(s), sine(s, angle_1)));

  LAOBJ* x = number_times(r1(s), cosine(s, angle_1));
  LAOBJ* y = number_times(r2(s), sine(s, angle_1));
  y = number_plus(y, gy(s));
  make_vertex(s, vertex_2, x, y);

  x = number_times(r1(s), cosine(s, angle_1));
  x = number_plus(x, gx(s));
  y = number_times(r2(s), sine(s, angle_1));
  y = number_plus(y, gy(s));
  make_vertex(s, vertex_3, x, y);

  make_vertex(s, vertex_4, number_times(r2(s), cosine(s, angle_2)), number_times(r2(s), sine(s, angle_2)));
  make_vertex(s, vertex_5, fixnum(0), number_times(r2(s), fixnum(-1)));
  make_vertex(s, vertex_6, fixnum(0), number_times(r1(s), fixnum(-1)));

  // The circle centre adds gx divided by the angle a1 itself, and gy / 10.
  x = number_times(r1(s), cosine(s, angle_1));
  x = number_plus(x, s.frame().call_primitive(Ldivide, {gx(s), s.value(C(angle_1))}));
  y = number_times(r2(s), sine(s, angle_1));
  y = number_plus(y, divided(s, gy(s), 10));
  make_vertex(s, circle_centre, x, y);
}

// A keyed point on `vertex`, its value global set to factor * gy, then its
// keyed step.
void keyed_point(kit::BuildScript& s, int vertex, int point, int location, int value_global, LAOBJ* factor) {
  LAOBJ* x = x_of(s, s.global(vertex));
  LAOBJ* y = y_of(s, s.global(vertex));
  lift_keyed_point(s, point, location, x, y, s.arg(profile_amount));
  s.set_global(value_global, number_times(factor, gy(s)));
  keyed_value_step(s, location, [&] { return s.global(value_global); });
}

void build(kit::BuildScript& s) {
  s.set_global(script::angle_value, s.value(C(alternate_angle_value)));
  s.arg(create_value_list) = car(s.arg(create_value_list));
  s.set_global(first_radius, divided(s, s.arg(first_diameter), 2));
  s.set_global(second_radius, divided(s, s.arg(second_diameter), 2));
  s.set_global(circle_size, divided(s, s.arg(circle_diameter), 2));
  s.save_states(kit::save_all_states);

  s.step(op::set_host_mode, {C(step_roles.script_host_mode)});  // G1
  s.step(op::create_named_element,
         {C(45), C(46), C(element_name), C(53), C(54), A(position), C(55), A(create_value_list)});  // G2
  enter_plane(s, s.arg(position), profile_position, profile_origin);
  s.set_global(extra_offset, number_times(r1(s), s.value(C(extra_offset_factor))));
  s.set_global(offset_x, number_times(s.value(C(profile_scale_factor)), r2(s)));
  s.set_global(offset_y, number_times(s.value(C(size_factor)), r1(s)));
  make_vertices(s);

  // The closed outline; the first arc runs from vertex 5 to vertex 4.
  s.step(add_line, {C(line_kind), G(vertex_1), G(vertex_2)});                   // G3
  s.step(add_line, {C(line_kind), G(vertex_2), G(vertex_3)});                   // G4
  s.step(add_line, {C(line_kind), G(vertex_3), G(vertex_4)});                   // G5
  s.step(add_arc, {C(arc_kind), G(profile_origin), G(vertex_5), G(vertex_4)});  // G6
  s.step(add_line, {C(line_kind), G(vertex_5), G(vertex_6)});                   // G7
  s.step(add_arc, {C(arc_kind), G(profile_origin), G(vertex_6), G(vertex_1)});  // G8

  s.step(op::apply_profile_to_object_by_amount,
         {C(script::object_field_type), A(target_object), C(71), A(profile_amount)});  // G9
  s.step(op::apply_fixed_settings, {C(77), C(78), C(79)});                             // G10
  s.step(op::add_circle, {C(circle_kind), G(circle_centre), G(circle_size)});          // G11
  s.step(op::end_profile, {});                                                         // G12

  keyed_point(s, vertex_4, keyed_point_1, keyed_location_1, keyed_value_1, fixnum(2));                // G13
  keyed_point(s, vertex_3, keyed_point_2, keyed_location_2, keyed_value_2, s.value(C(size_factor)));  // G14
  adjust_step(s, target_object);                                                                      // G15
  s.step(op::finish_named_result, {C(result_name)});                                                  // G16
}

}  // namespace

void two_arc_profile_build() {
  kit::BuildScript s(module, step_roles, parameter_count);
  s.run(kit::save_all_states, [&] { build(s); });  // G17 to G19
}

}  // namespace trevix2
