// item_dialog_build: the build script of the item dialogs of both modules
// (trevix3 reaches it by its symbol).  It makes the item's object current,
// creates a named element in one of two forms, draws a circle about the item's
// position carried into the new work context, applies the profile to the
// object twice by an amount, optionally sets a value at a location point built
// from the size and the amount, optionally finds an item in the current object
// and applies the load-time object to it, applies the named item and finishes
// the named result.
#include "kit/command.h"
#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/build_scripts.h"
#include "trevix2/commands/module.h"

namespace trevix2 {
namespace {

using kit::A;
using kit::C;
using kit::G;

// The arguments, by position.
enum : int {
  size = 1,
  location_switch,
  amount_override_flag,
  amount,
  object,
  first_variant_operand,
  create_list,
  position,
  find_switch,
  variant,
  argument_count = variant,
};

// Host operations beyond those of build_frame.h.
constexpr int point_3d = 6434;
constexpr int find_in_current_object = 6436;
constexpr int apply_to_found_item = 6437;

// Globals that carry values between the steps of this script.
constexpr int scaled_size = 2422;       // size times the size factor
constexpr int negated_amount = 2427;    // third coordinate of the location point
constexpr int location_point = 2430;    // (size, 0, -amount) placed at the circle's centre
constexpr int fixed_location = 2432;    // the location point carried back to the fixed frame
constexpr int location_setting = 2433;  // last operand of set_value_at_location
constexpr int found_item = 2437;        // value of the find step
constexpr int search_value = 2439;      // read, never written by the module

// The amount override is size * size_factor + amount_addend.
constexpr int size_factor = 2423;
constexpr int amount_addend = 2424;
// The object read at load time from its text; apply_to_found_item takes it.
constexpr int found_item_object = 2443;
// What report_message shows when the script refuses a build.
constexpr int refusal_message = 2428;

constexpr int location_setting_value = 59;

bool is_nil(LAOBJ* x) { return x == LSYMBOL::Snil; }

// Step 20: the search of the current object, whose value becomes found_item;
// then the step on what it found, run also when the search failed (with NIL).
void find_and_apply(kit::BuildScript& s) {
  s.set_global(found_item, s.step_of_calls([&] {
    // The operands in their order, the current object read inside the step.
    LAOBJ* scope = s.global(search_value);
    LAOBJ* current = s.call(op::get_current_object, {});
    s.call(find_in_current_object, {s.value(C(2438)), scope, s.value(C(2440)), s.value(C(2441)), current});
  }));
  s.step(apply_to_found_item, {G(found_item), C(2442), C(found_item_object)});
}

void build(kit::BuildScript& s) {
  s.save_states(kit::save_current_object);                      // 1
  s.save_states(kit::save_host_mode);                           // 2
  s.step(op::set_host_mode, {C(step_roles.script_host_mode)});  // 3
  s.step(op::set_current_object, {A(object)});                  // 4
  s.save_states(kit::save_work_context);                        // 5
  s.arg(create_list) = car(s.arg(create_list));                 // 6
  if (numerically_equal(s.arg(variant), 0)) {                   // 7
    s.step(op::create_named_element, {C(45), C(46), C(2420), C(48), C(49), A(first_variant_operand)});
  } else {
    s.set_global(script::angle_value, s.value(C(script::default_angle_value)));
    s.step(op::create_named_element, {C(45), C(46), C(2421), C(53), C(54), A(position), C(55), A(create_list)});
  }
  s.call_into(script::fresh_work_context, op::get_work_context, {});  // 8
  s.call_into(script::center_point, op::transform_position,           // 9
              {s.arg(position), s.value(C(script::transform_from_key)), s.value(C(script::fixed_frame)),
               s.value(C(script::transform_to_key)), s.global(script::fresh_work_context)});
  s.call_into(script::center_point, op::project_to_point_2d, {s.global(script::center_point)});
  s.step(op::add_circle, {C(66), G(script::center_point), A(size)});              // 10
  s.set_global(scaled_size, number_times(s.arg(size), s.value(C(size_factor))));  // 11
  if (!is_nil(s.arg(amount_override_flag)))                                       // 12
    s.arg(amount) = number_plus(s.global(scaled_size), s.value(C(amount_addend)));
  s.step(op::apply_profile_to_object_by_amount,
         {C(68), C(script::object_field_type), C(2425), C(71), A(amount)});                                  // 13
  s.step(op::apply_profile_to_object_by_amount, {C(script::object_field_type), C(2426), C(71), A(amount)});  // 14
  s.set_global(negated_amount, number_times(kit::fixnum(-1), s.arg(amount)));                                // 15
  s.call_into(location_point, point_3d, {s.arg(size), kit::fixnum(0), s.global(negated_amount)});            // 16
  s.call_into(location_point, op::add_points, {s.global(location_point), s.global(script::center_point)});
  s.call_into(fixed_location, op::transform_position,  // 17
              {s.global(location_point), s.value(C(script::transform_from_key)), s.global(script::fresh_work_context),
               s.value(C(script::transform_to_key)), s.value(C(script::fixed_frame))});
  s.set_global(location_setting, kit::fixnum(location_setting_value));  // 18
  if (!numerically_equal(s.arg(location_switch), 1))                    // 19
    s.step(op::set_value_at_location,
           {G(fixed_location), C(2434), C(2435), G(scaled_size), C(2436), G(location_setting)});
  if (numerically_equal(s.arg(find_switch), 1)) find_and_apply(s);                           // 20
  s.step(op::apply_named_item_to_object, {C(72), A(object), C(73), C(2444), C(75), C(76)});  // 21
  s.step(op::finish_named_result, {C(2445)});                                                // 22
}

}  // namespace

// The script multiplies the size, and the amount unless the override replaces
// it: a missing one, or one that is no number, leaves nothing to build with.
bool item_dialog_build_lacks_number(LAOBJ* size, LAOBJ* amount_override_flag, LAOBJ* amount) {
  return !kit::host_number(size) || (is_nil(amount_override_flag) && !kit::host_number(amount));
}

void item_dialog_build() {
  kit::BuildScript s(module, step_roles, argument_count);
  if (item_dialog_build_lacks_number(s.arg(size), s.arg(amount_override_flag), s.arg(amount))) {
    // Refused before any host state is touched; the script returns normally.
    s.call(op::report_message, {s.value(C(refusal_message))});
    return s.frame().return_value(LSYMBOL::Snil);
  }
  s.run(kit::save_all_states, [&] { build(s); });  // 23 to 26
}

}  // namespace trevix2
