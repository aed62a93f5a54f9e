// four_arc_profile_build: the build script of four_arc_profile_command.  It
// creates a named element at the position and draws in its plane a closed
// outline of five lines and four arcs, whose common centre O is the position
// projected into the plane while the vertices are plane coordinates about the
// plane's own (0, 0); it applies the outline to the target object by the
// amount, sets a keyed value at four points of the outline lifted to half the
// amount, adjusts the reference object and finishes the named result.  21
// guarded steps; the host's current object, work context and mode are given
// back at the end, and also when an error leaves the script after they were
// saved.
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

// The parameters, by position: the three diameters d1, d2 and d3 first.
enum : int {
  first_diameter = 1,
  second_diameter,
  third_diameter,
  position,
  target_object,
  profile_amount,
  create_value_list,
  parameter_count = create_value_list,
};

// Globals that carry values between the steps, besides those of
// build_frame.h and profile_build.h.
constexpr int profile_position = 5872;
constexpr int profile_origin = 5873;  // O, the centre of all four arcs
constexpr int vertex_1 = 5874;
constexpr int vertex_2 = 5875;
constexpr int vertex_3 = 5876;
constexpr int vertex_4 = 5878;
constexpr int vertex_5 = 5880;
constexpr int vertex_6 = 5881;
constexpr int vertex_7 = 5882;
constexpr int vertex_8 = 5884;
constexpr int vertex_9 = 5885;
constexpr int keyed_amount = 5887;  // s * (d2 - d1)
constexpr int keyed_point_3 = 5888;
constexpr int keyed_location_3 = 5889;
constexpr int keyed_point_4 = 5890;
constexpr int keyed_location_4 = 5891;

// Constants the script passes or computes with.
constexpr int element_name = 5871;
constexpr int angle_1 = 5877;  // a1 to a4, in radians
constexpr int angle_2 = 5879;
constexpr int angle_3 = 5883;
constexpr int angle_4 = 5886;
constexpr int result_name = 5892;

// The diameter at `argument` divided by 2 or -2, afresh at every use.
LAOBJ* half(kit::BuildScript& s, int argument) { return divided(s, s.arg(argument), 2); }
LAOBJ* negative_half(kit::BuildScript& s, int argument) { return divided(s, s.arg(argument), -2); }

// (d / 2) * cos a and (d / 2) * sin a: the point at d / 2 in direction a.
LAOBJ* along_x(kit::BuildScript& s, int argument, int angle) {
  return number_times(half(s, argument), cosine(s, angle));
}
LAOBJ* along_y(kit::BuildScript& s, int argument, int angle) { return number_times(half(s, argument), sine(s, angle)); }
// (d / -2) * sin a: the y of the point at d / 2 in direction -a.
LAOBJ* below_y(kit::BuildScript& s, int argument, int angle) {
  return number_times(negative_half(s, argument), sine(s, angle));
}

// The nine vertices, in this order.
void make_vertices(kit::BuildScript& s) {
  make_vertex(s, vertex_1, half(s, third_diameter), fixnum(0));
  make_vertex(s, vertex_2, half(s, first_diameter), fixnum(0));
  make_vertex(s, vertex_3, along_x(s, first_diameter, angle_1), along_y(s, first_diameter, angle_1));
  make_vertex(s, vertex_4, along_x(s, third_diameter, angle_2), along_y(s, third_diameter, angle_2));
  make_vertex(s, vertex_5, fixnum(0), half(s, third_diameter));
  make_vertex(s, vertex_6, fixnum(0), half(s, second_diameter));
  make_vertex(s, vertex_7, along_x(s, second_diameter, angle_3), below_y(s, second_diameter, angle_3));
  make_vertex(s, vertex_8, half(s, third_diameter), below_y(s, second_diameter, angle_3));
  make_vertex(s, vertex_9, along_x(s, third_diameter, angle_4), below_y(s, third_diameter, angle_4));
}

// A keyed point at (x of `x_vertex`, y of `y_vertex`), then its keyed step.
void keyed_point(kit::BuildScript& s, int x_vertex, int y_vertex, int point, int location,
                 const std::function<LAOBJ*()>& value) {
  LAOBJ* x = x_of(s, s.global(x_vertex));
  LAOBJ* y = y_of(s, s.global(y_vertex));
  lift_keyed_point(s, point, location, x, y, s.arg(profile_amount));
  keyed_value_step(s, location, value);
}

void build(kit::BuildScript& s) {
  create_element_in_plane(s, {element_name, position, create_value_list, profile_position, profile_origin});  // G1, G2
  make_vertices(s);

  // The closed outline; the third arc runs from vertex 7 to vertex 6.
  s.step(add_line, {C(line_kind), G(vertex_1), G(vertex_2)});                   // G3
  s.step(add_arc, {C(arc_kind), G(profile_origin), G(vertex_2), G(vertex_3)});  // G4
  s.step(add_line, {C(line_kind), G(vertex_3), G(vertex_4)});                   // G5
  s.step(add_arc, {C(arc_kind), G(profile_origin), G(vertex_4), G(vertex_5)});  // G6
  s.step(add_line, {C(line_kind), G(vertex_5), G(vertex_6)});                   // G7
  s.step(add_arc, {C(arc_kind), G(profile_origin), G(vertex_7), G(vertex_6)});  // G8
  s.step(add_line, {C(line_kind), G(vertex_7), G(vertex_8)});                   // G9
  s.step(add_line, {C(line_kind), G(vertex_8), G(vertex_9)});                   // G10
  s.step(add_arc, {C(arc_kind), G(profile_origin), G(vertex_9), G(vertex_1)});  // G11

  s.step(op::apply_profile_to_object_by_amount,
         {C(script::object_field_type), A(target_object), C(71), A(profile_amount)});  // G12

  LAOBJ* difference = number_minus(s.arg(second_diameter), s.arg(first_diameter));
  s.set_global(keyed_amount, number_times(s.value(C(profile_scale_factor)), difference));
  auto amount = [&] { return s.global(keyed_amount); };
  auto half_amount = [&] { return divided(s, s.global(keyed_amount), 2); };
  keyed_point(s, vertex_2, vertex_2, keyed_point_1, keyed_location_1, amount);       // G13
  keyed_point(s, vertex_3, vertex_3, keyed_point_2, keyed_location_2, amount);       // G14
  keyed_point(s, vertex_7, vertex_7, keyed_point_3, keyed_location_3, amount);       // G15
  keyed_point(s, vertex_8, vertex_7, keyed_point_4, keyed_location_4, half_amount);  // G16
  adjust_step(s, target_object);                                                     // G17
  s.step(op::finish_named_result, {C(result_name)});                                 // G18
}

}  // namespace

void four_arc_profile_build() {
  kit::BuildScript s(module, step_roles, parameter_count);
  s.run(kit::save_all_states, [&] { build(s); });  // G19 to G21
}

}  // namespace trevix2
