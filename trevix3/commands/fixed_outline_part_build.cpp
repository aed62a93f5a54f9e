// fixed_outline_part_build (position, target object, item list): the build
// script of fixed_outline_part_command.  It creates two elements at the
// position, the first on the first item, and in the work context the host
// has after them draws two closed outlines from the coordinate table below:
// the first, from (0, 0) over (15, 5) to (80, 0), applied to the target by
// key; the second, from (80, 0) up to the height profile_height and along
// to (175, 0), its top joined by an arc through (95, 8), applied by key to
// an object of its own.  It stores a keyed value at the plane's point
// (175, profile_height, 0), applies the found item and a named item to the
// target, then in a work context of its own draws two rectangles 16 wide,
// each applied to an object of its own by 40, turned by
// alternate_angle_value / 45 and attached to the target as a named item,
// and finishes two named results.  Its frame and the steps it shares with
// fixed_hexagon_part_build are in fixed_part_builds.h.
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

// Its globals: the work context after the two elements, the position
// carried into it and that projected (kept, read by no step), the outline's
// points and the keyed value.
constexpr int profile_work_context = 5685;
constexpr int local_position = 5686;
constexpr int projected_position = 5687;
constexpr int point_1 = 5688;  // to point_12 = 5699, in the order of the table below
constexpr int keyed_value = 5700;

constexpr int point(int i) { return point_1 + i - 1; }

// The height of the second outline.
constexpr int profile_height = 5684;

// The outline points' coordinates, point 1 first: all small integers but
// profile_height.
// clang-format off
constexpr kit::Operand coordinates[][2] = {
    {F(0),   F(0)},               // 1: first outline, first and last vertex
    {F(0),   F(3)},               // 2
    {F(15),  F(5)},               // 3: the first outline's peak
    {F(30),  F(3)},               // 4
    {F(80),  F(3)},               // 5
    {F(80),  F(0)},               // 6: first outline; second outline's start and end
    {F(80),  C(profile_height)},  // 7
    {F(85),  C(profile_height)},  // 8: end of the first chain, start of the arc
    {F(95),  F(8)},               // 9: the point the arc passes through
    {F(105), C(profile_height)},  // 10: end of the arc, start of the second chain
    {F(175), C(profile_height)},  // 11: also places the keyed value
    {F(175), F(0)},               // 12
};
// clang-format on
constexpr int keyed_value_point = 11;

constexpr int keyed_value_value = 4;
// The rectangles: each from (-half width, first y) to (half width, second
// y), profiled by 40 and turned by the angle over 45.
constexpr int rectangle_half_width = 8;
constexpr int rectangle_inner_y = 8;
constexpr int rectangle_amount = 40;
constexpr int angle_divisor = 45;

// Its own operand constants, each used at one step; the mark is read from
// its text at load.
constexpr int first_element_name = 5701;
constexpr int second_element_name = 5702;
constexpr int second_outline_object = 5703;
constexpr int mark_value = 5707;
constexpr int item_name = 5704;
constexpr int rectangles_context = 5706;
constexpr int first_rectangle_object = 5708;
constexpr int first_rectangle_item = 5709;
constexpr int second_rectangle_y = 5710;
constexpr int second_rectangle_object = 5711;
constexpr int second_rectangle_item = 5712;
constexpr int first_result_name = 5713;
constexpr int second_result_name = 5714;

void outline_points(kit::BuildScript& s) {
  int i = 1;
  for (const auto& [x, y] : coordinates) make_point(s, point(i++), s.value(x), s.value(y));
}

// A rectangle from (-8, first_y) to (8, second_y), its corners made inside
// the step, profiled, turned and attached to the target as the item `item`.
void rectangle_stage(kit::BuildScript& s, kit::Operand first_y, int second_y, int object, int item) {
  s.step_of_calls([&] {
    LAOBJ* first = s.call(op::point_2d, {fixnum(-rectangle_half_width), s.value(first_y)});
    LAOBJ* second = s.call(op::point_2d, {fixnum(rectangle_half_width), fixnum(second_y)});
    s.call(op::add_rectangle, {first, second});
  });
  profile_object(s, C(object), F(rectangle_amount));
  turn_element(s, angle_divisor);
  attach_named_item(s, item);
}

// x or y of a point_2d record, read as the record's slot.
LAOBJ* slot(kit::BuildScript& s, int global, int k) {
  return s.frame().call_primitive(siLstructure_ref, {s.global(global), s.value(C(op::point_2d)), fixnum(k)});
}

void build(kit::BuildScript& s) {
  enter_script_mode(s);
  s.arg(item_list) = car(s.arg(item_list));
  create_element(s, first_element_name, position, A(item_list));
  s.step(op::create_named_element, {C(525), C(526), C(second_element_name), C(1925), C(1926), A(position), C(1927),
                                    C(profile_key_option), C(create_extra_key), C(common_option_token)});
  carry_position(s, position, profile_work_context, local_position, projected_position);
  // The two outlines.
  outline_points(s);
  s.step(op::add_polyline, {G(point(1)), G(point(2)), G(point(3)), G(point(4)), G(point(5)), G(point(6)), G(point(1))});
  s.step(op::apply_profile_to_object_by_key,
         {C(object_field_type), A(target_object), C(profile_key_token), C(profile_key_option)});
  fixed_settings(s);
  s.step(op::add_polyline, {G(point(6)), G(point(7)), G(point(8))});
  s.step(op::add_polyline, {G(point(10)), G(point(11)), G(point(12)), G(point(6))});
  s.step(op::add_arc, {C(outline_arc_kind), G(point(8)), G(point(10)), G(point(9))});
  s.step(op::apply_profile_to_object_by_key,
         {C(object_field_type), C(second_outline_object), C(profile_key_token), C(profile_key_option)});
  // The keyed value, the found item and the named item.
  LAOBJ* x = slot(s, point(keyed_value_point), 0);
  LAOBJ* y = slot(s, point(keyed_value_point), 1);
  place_part_location(s, x, y, fixnum(0), profile_work_context);
  s.set_global(keyed_value, fixnum(keyed_value_value));
  s.step(set_keyed_value_at_location,
         {C(location_head_token), C(location_second_token), C(location_point_key), G(part_location_carried),
          C(location_tail_token), C(keyed_value_key), G(keyed_value)});
  apply_to_marked_item(s, mark_value);
  apply_named_item(s, item_name);
  // The two rectangles in the script's own work context.
  s.step(build_op::set_work_context, {C(rectangles_context)});
  rectangle_stage(s, C(part_shared_size), rectangle_inner_y, first_rectangle_object, first_rectangle_item);
  fixed_settings(s);
  rectangle_stage(s, C(second_rectangle_y), -rectangle_inner_y, second_rectangle_object, second_rectangle_item);
  finish_result(s, first_result_name);
  finish_result(s, second_result_name);
}

}  // namespace

void fixed_outline_part_build() {
  kit::BuildScript s(module, step_roles, part::parameter_count);
  s.set_global(script_angle_value, s.value(C(alternate_angle_value)));
  part::run(s, build);
}

}  // namespace trevix3::script
