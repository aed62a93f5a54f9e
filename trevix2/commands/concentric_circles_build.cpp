// concentric_circles_build: the build script of both concentric circle
// commands.  It creates a named element at the position, draws two circles
// of two sizes about the position projected into the element's plane (the
// work context current once the element exists), applies the drawn profile
// to the target object by the amount and finishes the named result.  Six
// guarded steps; the host's current object, work context and mode are given
// back at the end, and also when an error leaves the script after they were
// saved.  No arithmetic is done: sizes, amount and position go to the host as
// the build trigger passed them.
#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/build_scripts.h"
#include "trevix2/commands/module.h"
#include "trevix2/commands/profile_build.h"

namespace trevix2 {
namespace {

using kit::A;
using kit::C;
using kit::G;

// The parameters, by position.
enum : int {
  scaled_size = 1,  // not read: the trigger's product, kept for the callers
  second_size,      // the second circle's
  first_size,       // the first circle's, drawn first
  position,
  target_object,
  profile_amount,
  create_value_list,
  parameter_count = create_value_list,
};

// Globals that carry values between the steps: the work context right after
// the create step, the position carried into it and its projection, the
// centre of both circles (the last two shared with four_arc_profile_build in
// the same roles).
constexpr int element_context = 6357;
constexpr int plane_position = 5872;
constexpr int circle_centre = 5873;

// Constants the script passes.
constexpr int element_name = 6356;
constexpr int circle_kind = 5624;
constexpr int profile_first = 68;  // apply_profile_by_amount: the two operands before the object
constexpr int profile_second = 5632;
constexpr int amount_key = 71;  // and the one before the amount
constexpr int result_name = 6358;

void build(kit::BuildScript& s) {
  // G1 and G2, then the plane of the element: the centre of both circles.
  profile_build::create_element_in_plane(
      s, {element_name, position, create_value_list, plane_position, circle_centre, element_context});

  s.step(op::add_circle, {C(circle_kind), G(circle_centre), A(first_size)});   // G3
  s.step(op::add_circle, {C(circle_kind), G(circle_centre), A(second_size)});  // G4
  s.step(op::apply_profile_by_amount,
         {C(profile_first), C(profile_second), A(target_object), C(amount_key), A(profile_amount)});  // G5
  s.step(op::finish_named_result, {C(result_name)});                                                  // G6
}

}  // namespace

void concentric_circles_build() {
  kit::BuildScript s(module, step_roles, parameter_count);
  s.run(kit::save_all_states, [&] { build(s); });  // G7 to G9
}

}  // namespace trevix2
