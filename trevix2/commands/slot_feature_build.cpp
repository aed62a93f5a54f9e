// slot_feature_build: the build script of the slot feature commands.  It makes
// the target object current, creates the feature's element in one of two
// forms, carries the two centre positions into the element's work context and
// projects them into its plane, and draws a slot outline about them.  Then it
// either ends the profile or applies it, makes the target current again, and
// for slot type 2 draws and applies a second outline of another width about
// the same centres before it finishes the result.
#include "kit/command.h"
#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/build_scripts.h"
#include "trevix2/commands/constants.h"
#include "trevix2/commands/module.h"

namespace trevix2 {
namespace {

using kit::A;
using kit::C;
using kit::fixnum;
using kit::G;

// The parameters, by position.
enum : int {
  slot_type = 1,
  size_selector,
  profile_amount,
  no_apply_flag,
  target_object,
  variant_a_reference,
  variant_b_selection,
  first_center_position,
  second_center_position,
  first_outline_size,
  second_outline_size,
  alternative_first_outline_size,
  closing_value,
  second_profile_amount,
  parameter_count = second_profile_amount,
};

// Globals that carry values between the statements, besides those of
// build_frame.h.
constexpr int slot_first_center = 1281;
constexpr int slot_second_center = 1282;
constexpr int slot_outline_width = 1283;
constexpr int slot_closing_value = 1286;

constexpr int draw_slot_outline_symbol = 6368;

bool given(LAOBJ* x) { return x != LSYMBOL::Snil; }

// The centre global := the position carried from the fixed frame into the
// fresh work context.
void carry_position(kit::BuildScript& s, int center, int position) {
  s.call_into(center, op::transform_position,
              {s.arg(position), s.value(C(script::transform_from_key)), s.value(C(script::fixed_frame)),
               s.value(C(script::transform_to_key)), s.global(script::fresh_work_context)});
}

// One outline about the two projected centres, twice the size as its width
// operand.
void draw_outline(kit::BuildScript& s, LAOBJ* size) {
  s.set_global(slot_outline_width, number_times(fixnum(2), size));
  s.call(draw_slot_outline_symbol,
         {s.global(slot_first_center), s.global(slot_second_center), s.global(slot_outline_width)});
}

void build(kit::BuildScript& s) {
  s.step(op::set_current_object, {A(target_object)});            // 2
  s.save_states(kit::save_work_context | kit::save_host_mode);   // 3
  s.step(op::set_host_mode, {C(step_roles.script_host_mode)});   // 4
  s.arg(variant_b_selection) = car(s.arg(variant_b_selection));  // 5
  if (numerically_equal(s.global(k::build_variant_flag), 0)) {   // 6
    s.step(op::create_named_element, {C(45), C(46), C(1279), C(48), C(49), A(variant_a_reference)});
  } else {
    s.set_global(script::angle_value, s.value(C(script::default_angle_value)));
    s.step(op::create_named_element,
           {C(45), C(46), C(1280), C(53), C(54), A(first_center_position), C(55), A(variant_b_selection)});
    s.step(op::apply_amount_to_element, {C(56), C(57), C(58), C(59), C(60), G(script::angle_value)});
  }
  s.call_into(script::fresh_work_context, op::get_work_context, {});  // 7
  carry_position(s, slot_first_center, first_center_position);        // 8
  carry_position(s, slot_second_center, second_center_position);
  s.call_into(slot_first_center, op::project_to_point_2d, {s.global(slot_first_center)});  // 9
  s.call_into(slot_second_center, op::project_to_point_2d, {s.global(slot_second_center)});
  draw_outline(s, s.arg(given(s.arg(size_selector)) ? alternative_first_outline_size  // 10, 11
                                                    : first_outline_size));
  if (given(s.arg(no_apply_flag))) {
    s.step(op::end_profile, {});                          // 12
    s.set_global(script::amount_skip_marker, fixnum(0));  // in place of 13
    s.set_global(script::amount_skip_marker, fixnum(0));  // in place of 14
  } else {
    s.step(op::apply_profile_to_object_by_amount,
           {C(68), C(script::object_field_type), C(1284), C(71), A(profile_amount)});                 // 13
    s.step(op::apply_named_item_to_object, {C(72), A(target_object), C(73), C(1285), C(75), C(76)});  // 14
  }
  s.step(op::apply_fixed_settings, {C(77), C(78), C(79)});  // 15
  s.step(op::set_current_object, {A(target_object)});       // 16
  if (numerically_equal(s.arg(slot_type), 2)) {             // 17
    draw_outline(s, s.arg(second_outline_size));
    s.step(op::apply_profile_by_amount, {C(71), A(second_profile_amount)});
  }
  s.set_global(slot_closing_value, s.arg(closing_value));  // 18
  s.step(op::finish_named_result, {C(1287)});              // 19
}

}  // namespace

void slot_feature_build() {
  kit::BuildScript s(module, step_roles, parameter_count);
  s.save_states(kit::save_current_object);         // 1
  s.run(kit::save_all_states, [&] { build(s); });  // 20 to 22
}

}  // namespace trevix2
