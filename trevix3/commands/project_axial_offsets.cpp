// project_axial_offsets (position, size, depth, object, find flag): the middle
// section of the axial, angled and profiled hexagon builds, run in the work
// context and host mode their caller has set up.  It carries the position into
// the current work context, draws a circle of the size about it, applies the
// circle's profile to the object by the depth, and sets a value at the point
// offset from the position by (size / 2, 0, -depth) in the work context's
// axes, carried back to the fixed frame: the smaller of the two products
// 2477 * size and 3087 * depth.  With the find flag 1 it then finds an item
// in the current object and applies a constant to it; its value is the apply
// step's, else NIL.  It saves and gives back no host state; an error outside
// its guarded steps goes on to its caller.
#include "trevix3/commands/module.h"
#include "trevix3/commands/table_sized_builds.h"

namespace trevix3::script {
namespace {

using kit::A;
using kit::C;
using kit::fixnum;
using kit::G;

// The arguments, by position.
enum : int { position = 1, size, depth, object, find_flag, parameter_count = find_flag };

// Its globals, each holding its last call's value.
constexpr int work_context = 3075;
constexpr int carried_position = 3076;  // a point_3d in the work context
constexpr int centre = 3077;            // its point_2d projection
constexpr int base_point = 3078;        // the carried position at z = 0
constexpr int lower_depth = 3080;       // -depth
constexpr int lower_point = 3082;       // base_point + (size / 2, 0, -depth)
constexpr int lower_location = 3085;    // lower_point in the fixed frame
constexpr int amount = 3086;            // the value set at lower_location

constexpr int circle_kind = 1246;
constexpr int applied_to_found = 3093;  // the object the top level reads at load

// Slot k of the carried position read as a point_3d.
LAOBJ* slot(kit::BuildScript& s, int k) {
  return s.frame().call_primitive(siLstructure_ref, {s.global(carried_position), s.value(C(op::point_3d)), fixnum(k)});
}

void carry_into_context(kit::BuildScript& s) {
  s.call_into(work_context, build_op::get_work_context, {});
  s.call_into(carried_position, op::transform_position,
              {s.arg(position), s.value(C(transform_from_key)), s.value(C(fixed_frame)), s.value(C(transform_to_key)),
               s.global(work_context)});
  s.call_into(centre, op::project_to_point_2d, {s.global(carried_position)});
  LAOBJ* x = slot(s, 0);
  LAOBJ* y = slot(s, 1);
  s.call_into(base_point, op::point_3d, {x, y, fixnum(0)});
}

// The offset point and its amount: the size's product, or the depth's when
// that is strictly smaller.
void offset_location(kit::BuildScript& s) {
  s.set_global(lower_depth, number_times(fixnum(-1), s.arg(depth)));
  s.call_into(lower_point, op::point_3d, {halved(s, s.arg(size)), fixnum(0), s.global(lower_depth)});
  s.call_into(lower_point, op::add_points, {s.global(lower_point), s.global(base_point)});
  s.call_into(lower_location, op::transform_position,
              {s.global(lower_point), s.value(C(transform_from_key)), s.global(work_context),
               s.value(C(transform_to_key)), s.value(C(fixed_frame))});
  s.set_global(amount, number_times(s.value(C(size_offset_factor)), s.arg(size)));
  if (number_compare(s.global(amount), number_times(s.value(C(depth_offset_factor)), s.arg(depth))) > 0)
    s.set_global(amount, number_times(s.value(C(depth_offset_factor)), s.arg(depth)));
}

}  // namespace

void project_axial_offsets() {
  kit::BuildScript s(module, step_roles, parameter_count);
  carry_into_context(s);
  s.step(op::add_circle, {C(circle_kind), G(centre), A(size)});
  profile_by_depth(s, A(object), A(depth));
  offset_location(s);
  s.step(op::set_value_at_location, {G(lower_location), G(amount)});
  LAOBJ* value = LSYMBOL::Snil;
  if (number_compare(s.arg(find_flag), fixnum(1)) == 0) value = find_and_apply(s, applied_to_found);
  s.frame().return_value(value);
}

}  // namespace trevix3::script
