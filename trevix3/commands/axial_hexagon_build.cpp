// axial_hexagon_build: the build script of axial_hexagon_command.  It creates
// its first element on the selection or on the item list (build variant 0 or
// not), carries the position into the element's plane (build_centre) and runs
// project_axial_offsets there with the first size and the depth; it draws a
// circle of the second size about build_centre, applies it by the second
// depth, sets a value at a point offset from the centre, creates a second
// element and draws a hexagon of the hexagon size across flats about
// build_centre, applied by the profile amount.  It finishes two named results
// and gives back the work context and the host mode, also when an error
// leaves it after it saved them.
#include "trevix3/commands/table_sized_builds.h"

namespace trevix3::script {
namespace {

using kit::A;
using kit::C;
using kit::fixnum;
using kit::G;

// The arguments, by position.
enum : int {
  depth = 1,
  position,
  selection,
  item_list,
  object,
  size,
  second_size,
  second_depth,
  hexagon_size,
  profile_amount,
  variant_flag,
  parameter_count = variant_flag,
};

// Its globals: the offset point about build_centre, in the fixed frame, and
// the value set there.
constexpr int offset_point = 2473;
constexpr int offset_location = 2475;
constexpr int offset_amount = 2476;

constexpr FirstElement first_element{2469, 2470, 2471};
constexpr int second_element = 2478;
constexpr int first_result = 2482;
constexpr int second_result = 2483;

void build(kit::BuildScript& s) {
  enter_script_mode(s);
  create_first_element(s, first_element, variant_flag, selection, position, item_list);
  carry_position(s, position, build_centre);
  s.call(op::project_axial_offsets, {s.arg(position), s.arg(size), s.arg(depth), s.arg(object), fixnum(1)});
  fixed_settings(s);
  add_centred_circle(s, second_size);
  apply_to_target(s, object, second_depth);
  // A point_3d offset added to the plane point build_centre.
  s.call_into(offset_point, op::point_3d, {halved(s, s.arg(second_size)), fixnum(0), s.arg(second_depth)});
  s.call_into(offset_point, op::add_points, {s.global(offset_point), s.global(build_centre)});
  s.call_into(offset_location, op::transform_position,
              {s.global(offset_point), s.value(C(transform_from_key)), s.global(fresh_work_context),
               s.value(C(transform_to_key)), s.value(C(fixed_frame))});
  s.set_global(offset_amount, number_times(s.value(C(size_offset_factor)), s.arg(second_size)));
  s.step(op::set_value_at_location, {G(offset_location), G(offset_amount)});
  s.step(op::create_named_element,
         {C(525), C(526), C(second_element), C(2479), C(2480), G(fresh_work_context), C(2481), A(second_depth)});
  hexagon_about(s, s.arg(hexagon_size), build_centre, 0);
  profile_by_amount(s, A(profile_amount));
  finish_result(s, first_result);
  finish_result(s, second_result);
}

}  // namespace

void axial_hexagon_build() { run_script(parameter_count, context_and_mode, build); }

}  // namespace trevix3::script
