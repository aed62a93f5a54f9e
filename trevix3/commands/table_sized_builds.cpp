// What the table-sized build scripts share: the first element of the core
// builds, the circle's profile by a depth, the find and apply steps, the
// fixed settings, the hexagon and the closing profile.
#include "trevix3/commands/table_sized_builds.h"

#include "trevix3/commands/module.h"

namespace trevix3::script {
namespace {

using kit::A;
using kit::C;
using kit::fixnum;
using kit::G;

// The profile operand that profile_by_depth and profile_by_amount share, so both steps name the
// same profile.
constexpr int profile_key = 542;
constexpr int hexagon_sides = 6;

// The operands of the find step and the global the first of them reads.
constexpr int find_first = 3089;
constexpr int find_source = 3090;  // a global no module code sets
constexpr int find_third = 2463;
constexpr int find_fourth = 3091;
constexpr int apply_found_key = 3092;

}  // namespace

// The same `saved` mask goes to save_states and to run, so the states saved before `build` are the
// ones given back after it.
void run_script(int argument_count, unsigned saved, void (*build)(kit::BuildScript&)) {
  kit::BuildScript s(module, step_roles, argument_count);
  s.save_states(saved);
  s.run(saved, [&] { build(s); });
}

void create_first_element(kit::BuildScript& s, const FirstElement& e, int variant, int selection, int position,
                          int item_list) {
  // The argument is compared with fixnum 0. A variant of 0 takes the selection branch: one
  // create_named_element step and no amount step. Any other value takes the item list branch.
  if (number_compare(s.arg(variant), fixnum(0)) == 0) {
    s.step(op::create_named_element,
           {C(525), C(526), C(e.selection_name), C(528), C(529), A(selection), C(1244), A(position)});
    return;
  }
  // An amount_name of 0 skips the amount step and leaves the element as created.
  create_element_with_first(s, e.item_list_name, position, item_list);
  if (e.amount_name != 0)
    s.step(op::apply_amount_to_element, {C(e.amount_name), C(652), C(653), C(1932), C(654), G(script_angle_value)});
}

void create_reference_element(kit::BuildScript& s, const ReferenceElement& e, int reference, int position, int item) {
  // This reads global 203, not an argument as create_first_element does. The family's
  // use_selection sets that global to 0 and use_items sets it to 1.
  if (number_compare(s.global(build_variant_flag), fixnum(0)) == 0) {
    s.step(op::create_named_element, {C(525), C(526), C(e.reference_name), C(528), C(529), A(reference)});
    return;
  }
  // The angle global is reset before the element, so the amount step below reads
  // default_angle_value and not a value an earlier script left.
  s.set_global(script_angle_value, s.value(C(default_angle_value)));
  create_element(s, e.item_name, position, A(item));
  if (e.amount_name != 0)
    s.step(op::apply_amount_to_element, {C(e.amount_name), C(652), C(653), C(2249), C(654), G(script_angle_value)});
}

void profile_by_depth(kit::BuildScript& s, kit::Operand object, kit::Operand depth) {
  s.step(op::apply_profile_to_object_by_amount, {C(540), C(object_field_type), object, C(profile_key), depth});
}

LAOBJ* find_and_apply(kit::BuildScript& s, int applied) {
  // The two reads and the find call run as one guarded step, so the current object is the one at
  // the time of the step.
  LAOBJ* found = s.step_of_calls([&] {
    LAOBJ* source = s.global(find_source);
    LAOBJ* current = s.call(build_op::get_current_object, {});
    s.call(op::find_in_current_object,
           {s.value(C(find_first)), source, s.value(C(find_third)), s.value(C(find_fourth)), current});
  });
  // Kept in found_item so that the apply step names it as a global operand.
  s.set_global(found_item, found);
  return s.step(op::apply_to_found_item, {G(found_item), C(apply_found_key), C(applied)});
}

void fixed_settings(kit::BuildScript& s) { s.step(op::apply_fixed_settings, {C(2474), C(2464), C(2465)}); }

void hexagon_about(kit::BuildScript& s, LAOBJ* size, int centre, int corner_flag) {
  // The halving and the polygon are plain calls, not steps. A size of 10 gives 5 as the first
  // operand.
  LAOBJ* half = halved(s, size);
  s.call(op::draw_regular_polygon, {half, s.global(centre), fixnum(hexagon_sides), fixnum(corner_flag)});
}

void profile_by_amount(kit::BuildScript& s, kit::Operand amount) {
  s.step(op::apply_profile_by_amount, {C(profile_key), amount});
}

void finish_result(kit::BuildScript& s, int name) { s.step(op::finish_named_result, {C(name)}); }

LAOBJ* through_plane(kit::BuildScript& s, int position, int projected) {
  // The return call below keeps the same keys but swaps the two frames, so the point travels back
  // the other way.
  LAOBJ* carried =
      s.call(op::transform_position, {s.arg(position), s.value(C(transform_from_key)), s.value(C(fixed_frame)),
                                      s.value(C(transform_to_key)), s.global(kept_work_context)});
  // The point is stored in the global `projected` and read back from there, so the caller can
  // still read it afterwards.
  s.call_into(projected, op::project_to_point_2d, {carried});
  return s.call(op::transform_position,
                {s.global(projected), s.value(C(transform_from_key)), s.global(kept_work_context),
                 s.value(C(transform_to_key)), s.value(C(fixed_frame))});
}

// A primitive call through the frame, outside any guarded step.
LAOBJ* halved(kit::BuildScript& s, LAOBJ* x) { return s.frame().call_primitive(Ldivide, {x, fixnum(2)}); }

void make_point(kit::BuildScript& s, int global, LAOBJ* x, LAOBJ* y) { s.call_into(global, op::point_2d, {x, y}); }

}  // namespace trevix3::script
