// arched_hexagon_build: the build script of arched_hexagon_command.  It
// creates its element on the reference or on the first selected item (by
// build_variant_flag), carries the position into that element's plane
// (arched_center_point) and back to the fixed frame, creates a second element
// there and draws in its plane a closed outline: a chain (X1, h), (0, h),
// (0, 0), (X1, 0), a lower arc to (X2, 3923 h), a side line up to
// (X2, 3925 h) and an upper arc back to (X1, h), through points at 1/8 and
// 7/8 of h, with X1, X2 and X3 shares of the width across flats w, read from
// its global; it applies the outline.  Back in the first element's work
// context it draws a hexagon w across flats and a circle about the centre,
// each applied, finds an item in the current object and applies a constant to
// it, and finishes two named results.  It gives back the current object, the
// work context and the host mode, also when an error leaves it.  Its first
// two arguments are not read: it takes the circle size and w from the globals
// its command's apply has just set.
#include "trevix3/commands/table_sized_builds.h"

namespace trevix3::script {
namespace {

using kit::A;
using kit::C;
using kit::fixnum;
using kit::G;

// The arguments, by position.
enum : int {
  unread_circle_size = 1,
  unread_flat_width,
  outline_height,
  target_object,
  placement_position,
  placement_reference,
  selected_item_list,
  parameter_count = selected_item_list,
};

// The globals it reads: w and the circle size.
constexpr int across_flats_width = 2053;
constexpr int circle_size = 3741;

// Its globals.
constexpr int centre_point = 3915;     // the position in the first element's plane
constexpr int create_position = 3916;  // that point back in the fixed frame
constexpr int outline_context = 3918;  // kept, read by no module code
constexpr int upper_arc_point = 3919;
constexpr int lower_arc_point = 3921;
constexpr int side_end_point = 3924;
constexpr int outline_point(int i) { return outline_point_1 + i - 1; }

// X1 = (w / 2) * 3087, X2 = (w / 2) * 3922, X3 = (2039 * w) * 3920; the
// side line's ends at 3923 h and 3925 h.
constexpr int chain_x_factor = depth_offset_factor;
constexpr int side_x_factor = 3922;
constexpr int arc_x_half = 2039;
constexpr int arc_x_factor = 3920;
constexpr int side_low_factor = 3923;
constexpr int side_high_factor = 3925;

constexpr ReferenceElement element{3913, 3914, 0};
constexpr int applied_to_found = 3926;  // the object the top level reads at load

LAOBJ* w(kit::BuildScript& s) { return s.global(across_flats_width); }
LAOBJ* h(kit::BuildScript& s) { return s.arg(outline_height); }
LAOBJ* factor(kit::BuildScript& s, int k) { return s.value(C(k)); }
LAOBJ* fraction(kit::BuildScript& s, int numerator, int denominator) {
  return s.frame().call_primitive(Ldivide, {fixnum(numerator), fixnum(denominator)});
}

// The eight points, in this order.
void outline_points(kit::BuildScript& s) {
  auto x1 = [&] { return number_times(halved(s, w(s)), factor(s, chain_x_factor)); };
  auto x2 = [&] { return number_times(halved(s, w(s)), factor(s, side_x_factor)); };
  auto x3 = [&] { return number_times(number_times(factor(s, arc_x_half), w(s)), factor(s, arc_x_factor)); };
  make_point(s, upper_arc_point, x3(), number_times(fraction(s, 7, 8), h(s)));
  make_point(s, lower_arc_point, x3(), number_times(fraction(s, 1, 8), h(s)));
  make_point(s, outline_point(1), x1(), h(s));
  make_point(s, outline_point(2), fixnum(0), h(s));
  make_point(s, outline_point(3), fixnum(0), fixnum(0));
  make_point(s, outline_point(4), x1(), fixnum(0));
  make_point(s, outline_point(5), x2(), number_times(factor(s, side_low_factor), h(s)));
  make_point(s, side_end_point, x2(), number_times(factor(s, side_high_factor), h(s)));
}

void build(kit::BuildScript& s) {
  enter_script_mode(s);
  s.arg(selected_item_list) = car(s.arg(selected_item_list));
  create_reference_element(s, element, placement_reference, placement_position, selected_item_list);
  s.call_into(kept_work_context, build_op::get_work_context, {});
  s.set_global(create_position, through_plane(s, placement_position, centre_point));
  s.step(op::create_named_element,
         {C(525), C(526), C(3917), C(1925), C(1926), G(create_position), C(1927), C(2249), C(530), C(1932)});
  s.call_into(outline_context, build_op::get_work_context, {});
  outline_points(s);
  s.step(op::add_polyline, {G(outline_point(1)), G(outline_point(2)), G(outline_point(3)), G(outline_point(4))});
  s.step(op::add_arc, {C(outline_arc_kind), G(outline_point(4)), G(outline_point(5)), G(lower_arc_point)});
  s.step(op::add_arc, {C(outline_arc_kind), G(side_end_point), G(outline_point(1)), G(upper_arc_point)});
  s.step(op::add_line, {C(line_kind), G(outline_point(5)), G(side_end_point)});
  s.step(op::apply_profile_to_object_by_key, {C(object_field_type), A(target_object), C(653), C(1932)});
  s.step(build_op::set_work_context, {G(kept_work_context)});
  hexagon_about(s, w(s), centre_point, 0);
  s.step(op::apply_profile_to_object, {C(2798), A(target_object)});
  fixed_settings(s);
  s.step(op::add_circle, {C(1246), G(centre_point), G(circle_size)});
  s.step(op::apply_profile_to_object_variant, {C(2798), A(target_object)});
  find_and_apply(s, applied_to_found);
  finish_result(s, 3927);
  finish_result(s, 3928);
}

}  // namespace

void arched_hexagon_build() { run_script(parameter_count, kit::save_all_states, build); }

}  // namespace trevix3::script
