// table_hexagon_part_build (position, target object, item list, second item
// list, hexagon width, first amount, second amount, axis offset).  It saves
// the current object, the work context and the host mode; creates its
// element at the position; draws a regular hexagon of the width across flats
// about the position carried into the element's plane; applies the profile
// to the target object by the first amount, marks the object and applies
// the first amount to the element; turns the profile and the element a
// quarter turn about an axis of the plane at the offset (carried back into
// the fixed frame); applies the profile by the second amount, finishes its
// named result and gives the three states back, also when an error in its
// unguarded work leaves it (the error then goes on to the caller).  Every
// step runs whatever the steps before it did: it has no branch of its own.
#include "trevix3/commands/table_hexagon_part_build.h"

#include "trevix3/commands/fixed_part_builds.h"

namespace trevix3::script {
namespace {

using kit::A;
using kit::C;
using kit::fixnum;
using kit::G;
using namespace table_hexagon_part;

// Its globals, each written before it is read.
constexpr int local_position = 5566;    // the position carried into the element's plane
constexpr int centre = 5567;            // that position projected: the hexagon's centre
constexpr int axis_start = 5568;        // (offset, 0) of the plane
constexpr int axis_end = 5569;          // (offset, 1) of the plane
constexpr int axis_start_fixed = 5570;  // the axis start carried back into the fixed frame
constexpr int axis_end_fixed = 5571;    // the axis end carried back into the fixed frame

// Its own constants: the element's name, the axis option of both turns, the
// name of its result, and the mark value the top level reads at load.
constexpr int element_name = 5572;
constexpr int axis_option = 5573;
constexpr int result_name = 5574;
constexpr int mark_value = 5577;

// The operand tokens it shares with the other builds: the create step's
// (lead, second, position token and option, reference token), and the
// keyed turns' lead token and amount token; the others are the part
// builds'.
constexpr int create_lead_token = 525;
constexpr int create_second_token = 526;
constexpr int create_position_token = 1925;
constexpr int create_position_option = 1926;
constexpr int create_reference_token = 1927;
constexpr int element_amount_lead_token = 652;
constexpr int profile_key_amount_token = 654;
using part::amount_lead_token;
using part::amount_second_token;
using part::common_option_token;
using part::create_extra_key;
using part::object_mark_key;
using part::profile_key_token;

// `global` := the point `from` (a global) carried from the fresh work
// context back into the fixed frame.  Unguarded.
void carry_back(kit::BuildScript& s, int global, int from) {
  s.call_into(global, op::transform_position,
              {s.global(from), s.value(C(transform_from_key)), s.global(fresh_work_context),
               s.value(C(transform_to_key)), s.value(C(fixed_frame))});
}

// The quarter turn of both turn steps: the half turn in script_angle_value
// halved, computed inside the step after the operands before it.
LAOBJ* quarter_turn(kit::BuildScript& s) { return halved(s, s.global(script_angle_value)); }

void build(kit::BuildScript& s) {
  enter_script_mode(s);
  s.step_of_calls([&] {
    s.call(op::create_named_element,
           {s.value(C(create_lead_token)), s.value(C(create_second_token)), s.value(C(element_name)),
            s.value(C(create_position_token)), s.value(C(create_position_option)), s.arg(part_position),
            s.value(C(create_reference_token)), car(s.arg(item_list)), s.value(C(create_extra_key)),
            car(s.arg(second_item_list))});
  });
  carry_position(s, part_position, fresh_work_context, local_position, centre);
  hexagon_about(s, s.arg(hexagon_width), centre, 0);
  apply_to_target(s, target_object, first_profile_amount);
  s.step(part::mark_object, {A(target_object), C(object_mark_key), C(mark_value)});
  s.step(op::apply_amount_to_element, {G(fresh_work_context), C(amount_lead_token), C(amount_second_token),
                                       C(common_option_token), A(first_profile_amount)});
  make_point(s, axis_start, s.arg(axis_offset), fixnum(0));
  make_point(s, axis_end, s.arg(axis_offset), fixnum(1));
  carry_back(s, axis_start_fixed, axis_start);
  carry_back(s, axis_end_fixed, axis_end);
  s.step_of_calls([&] {
    s.call(op::apply_profile_to_object_by_key,
           {s.value(C(profile_key_token)), s.value(C(axis_option)), s.global(axis_start_fixed),
            s.global(axis_end_fixed), s.value(C(profile_key_amount_token)), quarter_turn(s)});
  });
  s.step_of_calls([&] {
    s.call(op::apply_amount_to_element,
           {s.global(fresh_work_context), s.value(C(element_amount_lead_token)), s.value(C(profile_key_token)),
            s.value(C(axis_option)), s.global(axis_start_fixed), s.global(axis_end_fixed),
            s.value(C(profile_key_amount_token)), quarter_turn(s)});
  });
  apply_to_target(s, target_object, second_profile_amount);
  finish_result(s, result_name);
}

}  // namespace

void table_hexagon_part_build() { run_script(argument_count, kit::save_all_states, build); }

}  // namespace trevix3::script
