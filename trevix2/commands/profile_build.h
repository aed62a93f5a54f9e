// What the two profile build scripts share (two_arc_profile_build and
// four_arc_profile_build): both create a named element at a position, carry
// the position into the element's plane and project it to the centre of their
// arcs, draw a closed outline of lines and arcs through vertices given in
// plane coordinates, apply it to the target object by an amount, and set a
// keyed value at points of the outline lifted to half that amount and carried
// back to the fixed frame.  concentric_circles_build enters the plane the
// same way and centres its circles there.
#pragma once

#include <functional>

#include "kit/guarded.h"
#include "trevix2/commands/build_frame.h"

namespace trevix2::profile_build {

// Host operations of the outlines and the keyed steps (symbol constants).
inline constexpr int add_line = 6427;
inline constexpr int add_arc = 6428;
inline constexpr int point_3d = 6434;
inline constexpr int set_keyed_value_at_location = 6467;
inline constexpr int adjust_reference_object = 6468;

inline constexpr int line_kind = 1290;  // first operand of every line: start, end
inline constexpr int arc_kind = 1291;   // first operand of every arc: centre, start, end

// The value both scripts give script_angle_value, and the factor they scale
// offsets and keyed amounts by.
inline constexpr int alternate_angle_value = 5603;
inline constexpr int profile_scale_factor = 5613;

// The globals of the first two keyed points, which both scripts set.
inline constexpr int keyed_point_1 = 5625;
inline constexpr int keyed_location_1 = 5626;
inline constexpr int keyed_point_2 = 5629;
inline constexpr int keyed_location_2 = 5630;

// Ldivide (x, divisor): x / 2 halves exactly when x is an integer.
LAOBJ* divided(kit::BuildScript& s, LAOBJ* x, int divisor);
// The sine and the cosine of the angle constant k, computed afresh.
LAOBJ* sine(kit::BuildScript& s, int k);
LAOBJ* cosine(kit::BuildScript& s, int k);
// x and y of a point_2d, read with siLstructure_ref.
LAOBJ* x_of(kit::BuildScript& s, LAOBJ* point);
LAOBJ* y_of(kit::BuildScript& s, LAOBJ* point);
// global := point_2d (x, y).
void make_vertex(kit::BuildScript& s, int global, LAOBJ* x, LAOBJ* y);

// The element's plane: `context_global` := get_work_context (); then
// `position_global` := the position carried from fixed_frame into it, and
// `origin_global` := its projection, the centre of the arcs.
void enter_plane(kit::BuildScript& s, LAOBJ* position, int position_global, int origin_global,
                 int context_global = script::fresh_work_context);

// The opening of the scripts that create their element with the first
// element of a list argument, taken inside the step (four_arc_profile_build,
// concentric_circles_build): script_angle_value := alternate_angle_value,
// the host's current object, work context and mode saved, G1 the script's
// host mode, G2 create_named_element (45, 46, name, 53, 54, the position,
// 55, the list's first element), then the element's plane entered
// (enter_plane) at that position.
struct ElementInPlane {
  int name;
  int position_argument;
  int list_argument;
  int position_global;
  int origin_global;
  int context_global = script::fresh_work_context;
};
void create_element_in_plane(kit::BuildScript& s, const ElementInPlane& e);

// A keyed point: `point_global` := point_3d (x, y, amount / 2), and
// `location_global` := that point carried from the fresh work context into
// fixed_frame.
void lift_keyed_point(kit::BuildScript& s, int point_global, int location_global, LAOBJ* x, LAOBJ* y, LAOBJ* amount);
// The keyed step: set_keyed_value_at_location with the location global and
// the value that `value` computes inside the step.
void keyed_value_step(kit::BuildScript& s, int location_global, const std::function<LAOBJ*()>& value);
// The adjust step on the target object.
void adjust_step(kit::BuildScript& s, int target_argument);

}  // namespace trevix2::profile_build
