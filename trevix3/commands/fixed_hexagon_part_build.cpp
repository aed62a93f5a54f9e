// fixed_hexagon_part_build (position, target object, item list): the build
// script of fixed_hexagon_part_command.  It creates an element at the
// position on the first item and, in the work context the host has after
// that, draws about the position carried into it:
//   a regular hexagon, its corners at the corner radius, applied to the
//   target by 100;
//   two circles of part_shared_size and 20, applied to an object of its own
//   by 20, then the found item, the element turned by alternate_angle_value
//   / 20 and a named item attached to the target;
//   after 100 applied to the work context, a circle of 3 about a centre of
//   its own, applied by 7, the found item and a named item applied to the
//   target;
//   after 7 applied to the work context, a circle of the third size about a
//   centre of its own, applied by 5, a keyed value stored at the plane's
//   point (third size, 0, 5), the found item and a named item applied to the
//   target;
// then it finishes the named result.  Its frame and the steps it shares with
// fixed_outline_part_build are in fixed_part_builds.h.
#include "trevix3/commands/fixed_part_builds.h"
#include "trevix3/commands/module.h"

namespace trevix3::script {
namespace {

using kit::A;
using kit::C;
using kit::F;
using kit::fixnum;
using kit::G;
using namespace part;

// Its globals, in the order the script first writes them.
constexpr int local_position = 5256;  // the position carried into the fresh work context
constexpr int centre = 5257;          // that position projected: the hexagon's and first circles' centre
constexpr int first_amount = 5260;
constexpr int second_amount = 5261;
constexpr int second_size = 5263;
constexpr int third_amount = 5264;
constexpr int third_size = 5265;
constexpr int keyed_value = 5269;

// The numbers it draws with: the hexagon's corner radius, the sizes and
// amounts the globals above take, and the second circle's size, which is
// also the amount of the profile after it and the angle's divisor.
constexpr int corner_radius = 5258;
constexpr int hexagon_sides = 6;
constexpr int corner_placement = 1;  // draw_regular_polygon's flag: the size reaches the corners
constexpr int first_amount_value = 100;
constexpr int second_amount_value = 7;
constexpr int second_size_value = 3;
constexpr int third_amount_value = 5;
constexpr int third_size_value = 5267;
constexpr int keyed_value_value = 3099;  // a number another build uses too
constexpr int second_circle_size = 20;

// Its own operand constants, each used at one step; the marks and the two
// centres are read from their text at load.
constexpr int element_name = 5271;
constexpr int object_mark = 5259;
constexpr int first_object = 5272;
constexpr int first_item_mark = 5262;
constexpr int first_item_name = 5275;
constexpr int first_centre = 5266;
constexpr int second_object = 5273;
constexpr int second_item_mark = 5268;
constexpr int second_item_name = 5276;
constexpr int second_centre = 5270;
constexpr int third_object = 5274;
constexpr int third_item_mark = 5277;
constexpr int third_item_name = 5278;
constexpr int result_name = 5279;

// The amount in `amount` applied to the work context the element gave.
void apply_to_context(kit::BuildScript& s, int amount) {
  s.step(op::apply_amount_to_element,
         {G(fresh_work_context), C(amount_lead_token), C(amount_second_token), C(common_option_token), G(amount)});
}

void build(kit::BuildScript& s) {
  enter_script_mode(s);
  create_element_with_first(s, element_name, position, item_list);
  carry_position(s, position, fresh_work_context, local_position, centre);
  s.call(op::draw_regular_polygon,
         {s.value(C(corner_radius)), s.global(centre), fixnum(hexagon_sides), fixnum(corner_placement)});
  s.set_global(first_amount, fixnum(first_amount_value));
  s.set_global(second_amount, fixnum(second_amount_value));
  s.set_global(second_size, fixnum(second_size_value));
  s.set_global(third_amount, fixnum(third_amount_value));
  s.set_global(third_size, s.value(C(third_size_value)));
  s.set_global(keyed_value, s.value(C(keyed_value_value)));
  // The hexagon and the two circles about the centre.
  profile_object(s, A(target_object), G(first_amount));
  s.step(mark_object, {A(target_object), C(object_mark_key), C(object_mark)});
  fixed_settings(s);
  s.step(op::add_circle, {C(circle_kind), G(centre), C(part_shared_size)});
  s.step(op::add_circle, {C(circle_kind), G(centre), F(second_circle_size)});
  profile_object(s, C(first_object), F(second_circle_size));
  apply_to_marked_item(s, first_item_mark);
  s.set_global(script_angle_value, s.value(C(alternate_angle_value)));
  turn_element(s, second_circle_size);
  attach_named_item(s, first_item_name);
  fixed_settings(s);
  // The second circle, about a centre of its own.
  apply_to_context(s, first_amount);
  s.step(op::add_circle, {C(circle_alt_kind), C(first_centre), G(second_size)});
  profile_object(s, C(second_object), G(second_amount));
  apply_to_marked_item(s, second_item_mark);
  apply_named_item(s, second_item_name);
  fixed_settings(s);
  // The third circle and the keyed value beside it.
  apply_to_context(s, second_amount);
  s.step(op::add_circle, {C(circle_alt_kind), C(second_centre), G(third_size)});
  profile_object(s, C(third_object), G(third_amount));
  place_part_location(s, s.global(third_size), fixnum(0), s.global(third_amount), fresh_work_context);
  s.step(set_keyed_value_at_location, {C(keyed_value_lead_token), C(keyed_value_second_token), C(keyed_value_key),
                                       G(keyed_value), C(location_head_token), C(location_second_token),
                                       C(location_point_key), G(part_location_carried), C(location_tail_token)});
  apply_to_marked_item(s, third_item_mark);
  apply_named_item(s, third_item_name);
  finish_result(s, result_name);
}

}  // namespace

void fixed_hexagon_part_build() {
  kit::BuildScript s(module, step_roles, part::parameter_count);
  part::run(s, build);
}

}  // namespace trevix3::script
