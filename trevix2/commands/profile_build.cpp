/*
 * Implements the helpers the profile build scripts share, each a thin wrapper over host calls.
 * Value helpers (divided, sine, cosine, x_of, y_of) call a primitive on the script's frame and
 * return its result. Point helpers store results into globals with call_into, which later calls
 * read back through s.global. So enter_plane fills its context global before reading it, and a
 * location global is read by keyed_value_step only after lift_keyed_point has set it.
 */
#include "trevix2/commands/profile_build.h"

#include "kit/command.h"
#include "trevix2/commands/build_frame.h"

namespace trevix2::profile_build {
namespace {

using kit::A;
using kit::C;

// The location group of every keyed step: three constants before the
// location point, one after it, then the keyword before the value.
constexpr int location_group_first = 5351;
constexpr int location_group_second = 5352;
constexpr int location_group_third = 5353;
constexpr int location_group_last = 5355;
constexpr int keyed_value_keyword = 5628;

// The adjust step: its first operand, then the target, then two more.
constexpr int adjust_first = 5632;
constexpr int adjust_second = 5633;
constexpr int adjust_third = 5634;

}  // namespace

// Only the divisor is boxed as a fixnum; x goes to Ldivide as given.
LAOBJ* divided(kit::BuildScript& s, LAOBJ* x, int divisor) {
  return s.frame().call_primitive(Ldivide, {x, kit::fixnum(divisor)});
}

LAOBJ* sine(kit::BuildScript& s, int k) { return s.frame().call_primitive(Lsin, {s.value(C(k))}); }
LAOBJ* cosine(kit::BuildScript& s, int k) { return s.frame().call_primitive(Lcos, {s.value(C(k))}); }

LAOBJ* x_of(kit::BuildScript& s, LAOBJ* point) {
  // Index 0 of the point_2d structure is x and index 1 is y.
  return s.frame().call_primitive(siLstructure_ref, {point, s.value(C(op::point_2d)), kit::fixnum(0)});
}
LAOBJ* y_of(kit::BuildScript& s, LAOBJ* point) {
  return s.frame().call_primitive(siLstructure_ref, {point, s.value(C(op::point_2d)), kit::fixnum(1)});
}

void make_vertex(kit::BuildScript& s, int global, LAOBJ* x, LAOBJ* y) { s.call_into(global, op::point_2d, {x, y}); }

void enter_plane(kit::BuildScript& s, LAOBJ* position, int position_global, int origin_global, int context_global) {
  // The three calls chain: the context read first is the last operand of the transform, and the
  // projection reads the transformed position, so their order cannot change.
  s.call_into(context_global, op::get_work_context, {});
  s.call_into(position_global, op::transform_position,
              {position, s.value(C(script::transform_from_key)), s.value(C(script::fixed_frame)),
               s.value(C(script::transform_to_key)), s.global(context_global)});
  s.call_into(origin_global, op::project_to_point_2d, {s.global(position_global)});
}

void create_element_in_plane(kit::BuildScript& s, const ElementInPlane& e) {
  s.set_global(script::angle_value, s.value(C(alternate_angle_value)));
  s.save_states(kit::save_all_states);
  s.step(op::set_host_mode, {C(step_roles.script_host_mode)});  // G1
  s.step_of_calls([&] {                                         // G2
    // The list argument is read here, inside the closure, so car sees the argument when G2 runs.
    LAOBJ* first = car(s.arg(e.list_argument));
    s.frame().call(op::create_named_element, {s.value(C(45)), s.value(C(46)), s.value(C(e.name)), s.value(C(53)),
                                              s.value(C(54)), s.arg(e.position_argument), s.value(C(55)), first});
  });
  // The plane is entered after the steps, with the raw position argument.
  enter_plane(s, s.arg(e.position_argument), e.position_global, e.origin_global, e.context_global);
}

void lift_keyed_point(kit::BuildScript& s, int point_global, int location_global, LAOBJ* x, LAOBJ* y, LAOBJ* amount) {
  // With amount 10 the point is (x, y, 5).
  s.call_into(point_global, point_3d, {x, y, divided(s, amount, 2)});
  // This transform runs from the fresh work context to fixed_frame, the reverse of the one in
  // enter_plane.
  s.call_into(location_global, op::transform_position,
              {s.global(point_global), s.value(C(script::transform_from_key)), s.global(script::fresh_work_context),
               s.value(C(script::transform_to_key)), s.value(C(script::fixed_frame))});
}

void keyed_value_step(kit::BuildScript& s, int location_global, const std::function<LAOBJ*()>& value) {
  s.step_of_calls([&] {
    // The location global and value() are both read inside the step, so a value that needs earlier
    // steps sees their results.
    LAOBJ* location = s.global(location_global);
    s.frame().call(
        set_keyed_value_at_location,
        {s.value(C(location_group_first)), s.value(C(location_group_second)), s.value(C(location_group_third)),
         location, s.value(C(location_group_last)), s.value(C(keyed_value_keyword)), value()});
  });
}

void adjust_step(kit::BuildScript& s, int target_argument) {
  // The target is an argument operand placed between the first and second constants.
  s.step(adjust_reference_object, {C(adjust_first), A(target_argument), C(adjust_second), C(adjust_third)});
}

}  // namespace trevix2::profile_build
