// profiled_hexagon_build: the build script of profiled_hexagon_command.  It
// creates an element on the reference and runs project_axial_offsets at the
// position; it moves the position into that element's plane and back to the
// fixed frame, creates a second element there and draws in its plane a closed
// outline: a chain along the top edge (k, h) to (0, h), down the axis to
// (0, 0), along the bottom to (w / 2, 0) and up the outer side to (w / 2, s),
// closed by an arc back to (k, h), k = 3099 * w, which it applies to the
// target.  A third element on the first one's work context takes a hexagon of
// the width across corners about the position, applied by h - s; the first
// work context is put back and three named results finished.  It gives back
// the work context it found (kept in a global of its own), the current object
// and the host mode, also when an error leaves it.
#include "trevix3/commands/module.h"
#include "trevix3/commands/table_sized_builds.h"

namespace trevix3::script {
namespace {

using kit::A;
using kit::C;
using kit::fixnum;
using kit::G;

// The arguments, by position.  In the formulas w is the profile width, h the
// outline height and s the side height.
enum : int {
  axial_circle_size = 1,
  axial_depth,
  placement_position,
  placement_reference,
  target_object,
  profile_width,
  outline_height,
  across_corners_width,
  side_height,
  find_item_flag,
  parameter_count = find_item_flag,
};

// Its globals.
constexpr int saved_context = 3094;       // the work context it found
constexpr int projected_position = 3096;  // the position in the first element's plane
constexpr int top_edge_x = 3098;          // k
constexpr int arc_point = 3100;           // the point on the closing arc
constexpr int hexagon_context = 3109;     // the work context of the third element
constexpr int hexagon_centre = 3110;      // the position in that context, projected
constexpr int hexagon_amount = 2596;      // h - s
constexpr int outline_point(int i) { return outline_point_1 + i - 1; }

constexpr int top_edge_factor = 3099;  // k = top_edge_factor * w
constexpr int arc_x_factor = 3101;     // the arc point's x = arc_x_factor * k

LAOBJ* w(kit::BuildScript& s) { return s.arg(profile_width); }
LAOBJ* h(kit::BuildScript& s) { return s.arg(outline_height); }
LAOBJ* side(kit::BuildScript& s) { return s.arg(side_height); }
LAOBJ* k(kit::BuildScript& s) { return s.global(top_edge_x); }

// The arc point and the chain's five points, in this order.
void outline_points(kit::BuildScript& s) {
  LAOBJ* x = number_times(s.value(C(arc_x_factor)), k(s));
  LAOBJ* rise = number_times(s.value(C(outline_share)), number_minus(h(s), side(s)));
  make_point(s, arc_point, x, number_plus(side(s), rise));
  make_point(s, outline_point(1), k(s), h(s));
  make_point(s, outline_point(2), fixnum(0), h(s));
  make_point(s, outline_point(3), fixnum(0), fixnum(0));
  make_point(s, outline_point(4), halved(s, w(s)), fixnum(0));
  make_point(s, outline_point(5), halved(s, w(s)), side(s));
}

void build(kit::BuildScript& s) {
  enter_script_mode(s);
  s.step(op::create_named_element, {C(525), C(526), C(3095), C(528), C(529), A(placement_reference)});
  s.call_into(kept_work_context, build_op::get_work_context, {});
  s.call(op::project_axial_offsets, {s.arg(placement_position), s.arg(axial_circle_size), s.arg(axial_depth),
                                     s.arg(target_object), s.arg(find_item_flag)});
  // The position as the first element's plane has it, back in the fixed frame.
  s.arg(placement_position) = through_plane(s, placement_position, projected_position);
  s.step(op::create_named_element,
         {C(525), C(526), C(3097), C(1925), C(1926), A(placement_position), C(1927), C(2249), C(530), C(1932)});
  s.set_global(top_edge_x, number_times(s.value(C(top_edge_factor)), w(s)));
  outline_points(s);
  s.step(op::add_polyline,
         {G(outline_point(1)), G(outline_point(2)), G(outline_point(3)), G(outline_point(4)), G(outline_point(5))});
  s.step(op::add_arc, {C(outline_arc_kind), G(outline_point(5)), G(outline_point(1)), G(arc_point)});
  s.step(op::apply_profile_to_object_by_key, {C(object_field_type), A(target_object), C(653), C(1932)});
  s.step(op::create_named_element,
         {C(525), C(526), C(3108), C(2479), C(2480), G(kept_work_context), C(2481), A(outline_height)});
  s.call_into(hexagon_context, build_op::get_work_context, {});
  s.call_into(hexagon_centre, op::transform_position,
              {s.arg(placement_position), s.value(C(transform_from_key)), s.value(C(fixed_frame)),
               s.value(C(transform_to_key)), s.global(hexagon_context)});
  s.call_into(hexagon_centre, op::project_to_point_2d, {s.global(hexagon_centre)});
  hexagon_about(s, s.arg(across_corners_width), hexagon_centre, 1);
  s.set_global(hexagon_amount, number_minus(h(s), side(s)));
  profile_by_amount(s, G(hexagon_amount));
  fixed_settings(s);
  s.step(build_op::set_work_context, {G(kept_work_context)});
  finish_result(s, 3111);
  finish_result(s, 3112);
  finish_result(s, 3113);
}

// The restore steps, each guarded: the work context it found, the current
// object and the host mode; the last one's value.
LAOBJ* restore(kit::BuildScript& s) {
  const kit::StepRoles& r = s.roles();
  s.step(r.set_work_context, {G(saved_context)});
  s.step(r.set_current_object, {G(r.saved_current_object)});
  return s.step(r.set_host_mode, {G(r.saved_host_mode)});
}

}  // namespace

void profiled_hexagon_build() {
  kit::BuildScript s(module, step_roles, parameter_count);
  s.call_into(saved_context, build_op::get_work_context, {});
  s.save_states(kit::save_current_object | kit::save_host_mode);
  s.run_restoring([&] { build(s); }, [&] { return restore(s); });
}

}  // namespace trevix3::script
