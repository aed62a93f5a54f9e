// What the two fixed part builds share: their frame, the profile of an object
// by an amount, the found item, the turned element, the named items and the
// point of the keyed value.
#include "trevix3/commands/fixed_part_builds.h"

namespace trevix3::script::part {
namespace {

using kit::A;
using kit::C;

}  // namespace

void run(kit::BuildScript& s, void (*build)(kit::BuildScript&)) {
  // The states are saved before the body runs; `run` is given the same save set, so the states it
  // gives back at the end match what was saved here.
  s.save_states(kit::save_all_states);
  s.run(kit::save_all_states, [&] { build(s); });
}

void profile_object(kit::BuildScript& s, kit::Operand object, kit::Operand amount) {
  s.step(op::apply_profile_to_object_by_amount, {C(object_field_type), object, C(profile_amount_key), amount});
}

void apply_to_marked_item(kit::BuildScript& s, int mark) {
  s.step(op::apply_to_found_item,
         {C(location_second_token), C(location_select_key), C(location_select_value), C(object_mark_key), C(mark)});
}

void turn_element(kit::BuildScript& s, int divisor) {
  s.step_of_calls([&] {
    // The division runs inside the step, so it uses script_angle_value as it stands when the step
    // executes. For example, 90 with divisor 2 passes 45 as the last operand.
    LAOBJ* angle = s.frame().call_primitive(Ldivide, {s.global(script_angle_value), kit::fixnum(divisor)});
    s.call(op::apply_angle_to_element,
           {s.value(C(angle_lead_token)), s.value(C(location_head_token)), s.value(C(location_second_token)),
            s.value(C(location_select_key)), s.value(C(location_select_value)), s.value(C(location_tail_token)),
            s.value(C(angle_first_option)), s.value(C(common_option_token)), s.value(C(angle_last_option)), angle});
  });
}

void attach_named_item(kit::BuildScript& s, int name) {
  // Shares named_item_key and named_item_tail with apply_named_item; only the lead token and the
  // option differ.
  s.step(attach_named_item_to_object, {C(attach_lead_token), A(target_object), C(named_item_key), C(name),
                                       C(attach_item_option), C(named_item_tail)});
}

void apply_named_item(kit::BuildScript& s, int name) {
  s.step(op::apply_named_item_to_object, {C(named_item_lead_token), A(target_object), C(named_item_key), C(name),
                                          C(named_item_option), C(named_item_tail)});
}

void place_part_location(kit::BuildScript& s, LAOBJ* x, LAOBJ* y, LAOBJ* z, int context_global) {
  // part_location_point must be written first: the next call reads it back through s.global.
  // Swapping the two calls would carry an old point.
  s.call_into(part_location_point, op::point_3d, {x, y, z});
  s.call_into(part_location_carried, op::transform_position,
              {s.global(part_location_point), s.value(C(transform_from_key)), s.global(context_global),
               s.value(C(transform_to_key)), s.value(C(fixed_frame))});
}

}  // namespace trevix3::script::part
