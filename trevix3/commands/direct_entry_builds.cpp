// What the direct-entry build scripts share: the opening step, the element
// and its plane, the circle about its centre and the closing profile step.
#include "trevix3/commands/direct_entry_builds.h"

namespace trevix3::script {
namespace {

using kit::A;
using kit::C;
using kit::G;

// The circle kind, the profile keys and the create operands the scripts
// share.
constexpr int circle_kind = 1246;
constexpr int profile_key = 542;
constexpr int keyed_profile_key = 1932;
// The order decides where each operand lands in create: k[0] and k[1] go before the element name,
// k[2] and k[3] after it, and k[4] sits between the position and `last`. Reordering the array
// changes what the host receives.
constexpr int create_operands[] = {525, 526, 1925, 1926, 1927};

// create_named_element with the shared operands and `last`.
void create(kit::BuildScript& s, int element_name, int position, LAOBJ* last) {
  const int* k = create_operands;
  // The operands follow create_named_element's order: two shared constants, the name, two more
  // constants, the script's argument `position`, the last shared constant, then `last`, which the
  // caller has already made inside the same step.
  s.call(op::create_named_element, {s.value(C(k[0])), s.value(C(k[1])), s.value(C(element_name)), s.value(C(k[2])),
                                    s.value(C(k[3])), s.arg(position), s.value(C(k[4])), last});
}

}  // namespace

void enter_script_mode(kit::BuildScript& s) { s.step(build_op::set_host_mode, {C(step_roles.script_host_mode)}); }

void carry_position(kit::BuildScript& s, int position, int position_global) {
  // This form sends both the carried and the projected position to one global, so
  // `position_global` ends up holding the point_2d. The context goes to fresh_work_context.
  carry_position(s, position, fresh_work_context, position_global, position_global);
}

void carry_position(kit::BuildScript& s, int position, int context_global, int local_global, int projected_global) {
  // The context is read first because transform_position takes it as its last operand. Run right
  // after the element is made, it is that element's context.
  s.call_into(context_global, build_op::get_work_context, {});
  s.call_into(local_global, op::transform_position,
              {s.arg(position), s.value(C(transform_from_key)), s.value(C(fixed_frame)), s.value(C(transform_to_key)),
               s.global(context_global)});
  // `projected_global` may equal `local_global`, as in the three-argument form; the projection
  // then replaces the carried position.
  s.call_into(projected_global, op::project_to_point_2d, {s.global(local_global)});
}

void open_element(kit::BuildScript& s, int element_name, int selection_value, int position) {
  // Script mode is set before the element is made, so the creation step runs under it.
  enter_script_mode(s);
  s.step(op::create_named_element,
         {C(525), C(526), C(element_name), C(528), C(529), A(selection_value), C(1244), A(position)});
  // Afterwards build_centre holds the projected point that add_centred_circle reads.
  carry_position(s, position, build_centre);
}

void apply_to_target(kit::BuildScript& s, int target_object, int amount) {
  s.step(op::apply_profile_to_object_by_amount, {C(object_field_type), A(target_object), C(profile_key), A(amount)});
}

void add_centred_circle(kit::BuildScript& s, int size) {
  // build_centre is read as a global, so open_element must already have run in the same script, or
  // the circle is centred on whatever the global holds.
  s.step(op::add_circle, {C(circle_kind), G(build_centre), A(size)});
}

void create_element(kit::BuildScript& s, int element_name, int position, kit::Operand last) {
  // `last` becomes a value inside the step_of_calls lambda, so it is made within the guarded step,
  // not before it.
  s.step_of_calls([&] { create(s, element_name, position, s.value(last)); });
}

void create_element_with_first(kit::BuildScript& s, int element_name, int position, int list) {
  // The first element of the list argument (car) becomes the last operand of create_named_element.
  s.step_of_calls([&] { create(s, element_name, position, car(s.arg(list))); });
}

void apply_to_target_by_key(kit::BuildScript& s, int target_object, int angle) {
  s.step_of_calls([&] {
    // The angle is read when the step runs. For example, an angle global holding 3 gives an amount
    // of 6.
    LAOBJ* amount = number_times(s.global(angle), kit::fixnum(2));
    s.call(op::apply_profile_to_object_by_key, {s.value(C(object_field_type)), s.arg(target_object), s.value(C(653)),
                                                s.value(C(keyed_profile_key)), s.value(C(654)), amount});
  });
}

}  // namespace trevix3::script
