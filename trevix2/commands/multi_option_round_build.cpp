// multi_option_round_build: the build script of multi_option_round_command.
// It creates an element in one of two forms, draws a circle of half its size
// about the position carried into the new work context, applies the circle
// to the target object by no, one or two amounts, sets a value at a fixed
// location and finishes the named result.
#include "kit/command.h"
#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/build_scripts.h"
#include "trevix2/commands/constants.h"
#include "trevix2/commands/module.h"

namespace trevix2 {
namespace {

using kit::A;
using kit::C;
using kit::G;

// The arguments, by position.
enum : int {
  size = 1,
  variant_amount,
  target_object,
  position,
  first_create_value,
  create_list,
  first_amount,
  second_amount,
  argument_count = second_amount,
};

// Globals that carry values between the steps, besides those of
// build_frame.h.
constexpr int centre = 5348;          // the position carried into the work context, then projected
constexpr int location_value = 5349;  // the value set at the location

// The location value is this factor times the size.
constexpr int location_factor = 5350;
// The circle's size is the size over this divisor.
constexpr int size_divisor = 2;

// The size halved inside the circle step, so that a failed division is the
// step's failure.
void add_circle(kit::BuildScript& s) {
  s.step_of_calls([&] {
    LAOBJ* half = s.frame().call_primitive(Ldivide, {s.arg(size), kit::fixnum(size_divisor)});
    s.call(op::add_circle, {s.value(C(66)), s.global(centre), half});
  });
}

// With build_variant_flag 0 the first and the second amount apply, each
// when it is not 0; with any other value the variant amount alone.
void apply_amounts(kit::BuildScript& s) {
  if (!numerically_equal(s.global(k::build_variant_flag), 0)) {
    s.step(op::apply_profile_to_object_by_amount,
           {C(script::object_field_type), A(target_object), C(71), A(variant_amount)});
    return;
  }
  if (!numerically_equal(s.arg(first_amount), 0))
    s.step(op::apply_profile_to_object_by_amount,
           {C(script::object_field_type), A(target_object), C(71), A(first_amount)});
  if (!numerically_equal(s.arg(second_amount), 0))
    s.step(op::apply_profile_to_object_by_amount,
           {C(script::object_field_type), A(target_object), C(71), A(second_amount), C(68)});
}

void build(kit::BuildScript& s) {
  s.save_states(kit::save_all_states);
  s.step(op::set_host_mode, {C(step_roles.script_host_mode)});
  s.arg(create_list) = car(s.arg(create_list));
  if (numerically_equal(s.global(k::build_variant_flag), 0)) {
    s.step(op::create_named_element, {C(45), C(46), C(5346), C(48), C(49), A(first_create_value)});
  } else {
    s.set_global(script::angle_value, s.value(C(script::default_angle_value)));
    s.step(op::create_named_element, {C(45), C(46), C(5347), C(53), C(54), A(position), C(55), A(create_list)});
  }
  s.call_into(script::second_work_context, op::get_work_context, {});
  s.call_into(centre, op::transform_position,
              {s.arg(position), s.value(C(script::transform_from_key)), s.value(C(script::fixed_frame)),
               s.value(C(script::transform_to_key)), s.global(script::second_work_context)});
  s.call_into(centre, op::project_to_point_2d, {s.global(centre)});
  s.set_global(location_value, number_times(s.value(C(location_factor)), s.arg(size)));
  add_circle(s);
  apply_amounts(s);
  s.step(op::set_value_at_location, {C(5351), C(5352), C(5353), C(5354), C(5355), G(location_value)});
  s.step(op::finish_named_result, {C(5356)});
}

}  // namespace

void multi_option_round_build() {
  kit::BuildScript s(module, step_roles, argument_count);
  // The restore steps give back the work context, the current object and
  // the mode; the script's value is the last one's.
  s.run(kit::save_all_states, [&] { build(s); });
}

}  // namespace trevix2
