// angled_hexagon_build: the build script of angled_hexagon_command.  It opens
// as axial_hexagon_build does (the first element, build_centre,
// project_axial_offsets, the fixed settings), then creates a second element
// at the position and draws in its plane the closed right triangle (0, 0),
// (0, h), (h tan a, 0), h = 2037 * second size and a the outline angle (45
// degrees for the choice 1, else 49), applies it; back in the first
// element's work context it draws a circle about build_centre and the hexagon
// of the hexagon size across flats, each applied.  It finishes two named
// results and gives back the work context, the current object and the host
// mode, also when an error leaves it after it saved them.
#include "trevix3/commands/module.h"
#include "trevix3/commands/table_sized_builds.h"

namespace trevix3::script {
namespace {

using kit::A;
using kit::C;
using kit::fixnum;
using kit::G;

// The arguments, by position.  The eighth is passed and not read.
enum : int {
  depth = 1,
  position,
  selection,
  item_list,
  object,
  size,
  second_size,
  unread_depth,
  hexagon_size,
  profile_amount,
  variant_flag,
  angle_choice,
  parameter_count = angle_choice,
};

// Its globals: the outline angle in degrees and the triangle's corners.
constexpr int outline_angle = 2784;
constexpr int origin_point = 2789;
constexpr int height_point = 2790;
constexpr int base_point = 2791;

constexpr FirstElement first_element{2780, 2781, 2782};
constexpr int second_element = 2785;
constexpr int height_factor = 2037;  // h = height_factor * second size
constexpr int circle_factor = 2039;  // the circle: outline_share * (circle_factor * second size)
constexpr int half_turn = 2792;      // the half turn in the unit of tan, against 180 degrees
constexpr int chosen_angle = 45;     // degrees, for the choice 1
constexpr int other_angle = 49;      // degrees, for any other choice
constexpr int circle_kind = 537;
constexpr int first_result = 2799;
constexpr int second_result = 2800;

LAOBJ* height(kit::BuildScript& s) { return number_times(s.value(C(height_factor)), s.arg(second_size)); }

// The triangle's corners, in this order: (0, 0), (0, h), (h tan a, 0).
void outline_points(kit::BuildScript& s) {
  make_point(s, origin_point, fixnum(0), fixnum(0));
  LAOBJ* h = height(s);
  make_point(s, height_point, fixnum(0), h);
  LAOBJ* unit = s.frame().call_primitive(Ldivide, {s.value(C(half_turn)), fixnum(180)});
  LAOBJ* angle = number_times(s.global(outline_angle), unit);
  LAOBJ* tangent = s.frame().call_primitive(Ltan, {angle});
  make_point(s, base_point, number_times(h, tangent), fixnum(0));
}

void build(kit::BuildScript& s) {
  enter_script_mode(s);
  create_first_element(s, first_element, variant_flag, selection, position, item_list);
  carry_position(s, position, build_centre);
  s.call(op::project_axial_offsets, {s.arg(position), s.arg(size), s.arg(depth), s.arg(object), fixnum(1)});
  fixed_settings(s);
  bool chosen = number_compare(s.arg(angle_choice), fixnum(1)) == 0;
  s.set_global(outline_angle, fixnum(chosen ? chosen_angle : other_angle));
  s.step(op::create_named_element,
         {C(525), C(526), C(second_element), C(1925), C(1926), A(position), C(1927), C(2249), C(530), C(1437)});
  outline_points(s);
  s.step(op::add_polyline, {G(origin_point), G(height_point), G(base_point), G(origin_point)});
  s.step(op::apply_profile_to_object_by_key, {C(object_field_type), C(2793), C(653), C(2249)});
  s.step(op::apply_named_item_to_object, {C(2794), A(object), C(549), C(2795), C(2796), C(552)});
  s.step(build_op::set_work_context, {G(fresh_work_context)});
  s.step_of_calls([&] {
    LAOBJ* centre = s.global(build_centre);
    LAOBJ* circle = number_times(s.value(C(circle_factor)), s.arg(second_size));
    circle = number_times(s.value(C(outline_share)), circle);
    s.call(op::add_circle, {s.value(C(circle_kind)), centre, circle});
  });
  s.step(build_op::set_current_object, {A(object)});
  s.step(op::apply_profile_to_object, {C(2798), A(object)});
  fixed_settings(s);
  hexagon_about(s, s.arg(hexagon_size), build_centre, 0);
  profile_by_amount(s, A(profile_amount));
  finish_result(s, first_result);
  finish_result(s, second_result);
}

}  // namespace

void angled_hexagon_build() {
  kit::BuildScript s(module, step_roles, parameter_count);
  // Saved in the order the script reads them: the work context first.
  s.save_states(kit::save_work_context);
  s.save_states(kit::save_current_object);
  s.save_states(kit::save_host_mode);
  s.run(kit::save_all_states, [&] { build(s); });
}

}  // namespace trevix3::script
