// rectangle_build: the build script of rectangle_command.  It makes an element
// with the position and the list's first element among its operands, draws a
// rectangle given by two opposite corners, each the two extents scaled by a
// constant factor, applies it to the target object by the amount, finishes
// the element and gives back the work context and the host mode.  The
// corners are made unguarded; the first element is taken inside the create
// step.
#include "trevix3/commands/direct_entry_builds.h"
#include "trevix3/commands/module.h"

namespace trevix3::script {
namespace {

using kit::C;
using kit::G;

// The arguments, by position.
enum : int {
  x_extent = 1,
  y_extent,
  amount,
  position,
  item_list,  // its first element is the create step's last operand
  target_object,
  parameter_count = target_object,
};

// Its own globals: the carried position (kept, not read again) and the
// corners.
constexpr int carried_position = 2035;
constexpr int first_corner = 2036;
constexpr int second_corner = 2038;
// The corners' factors (the data file gives -1/2 and 1/2: a rectangle
// centred on the element's origin).
constexpr int first_factor = 2037;
constexpr int second_factor = 2039;

constexpr int element_name = 2034;
constexpr int result_name = 2040;

// point_2d (k x, k y) for the factor k.
void make_corner(kit::BuildScript& s, int corner, int factor) {
  LAOBJ* k = s.value(C(factor));
  LAOBJ* x = number_times(k, s.arg(x_extent));
  LAOBJ* y = number_times(k, s.arg(y_extent));
  s.call_into(corner, op::point_2d, {x, y});
}

void build(kit::BuildScript& s) {
  enter_script_mode(s);
  create_element_with_first(s, element_name, position, item_list);
  carry_position(s, position, carried_position);
  make_corner(s, first_corner, first_factor);
  make_corner(s, second_corner, second_factor);
  s.step(op::add_rectangle, {G(first_corner), G(second_corner)});
  apply_to_target(s, target_object, amount);
  s.step(op::finish_named_result, {C(result_name)});
}

}  // namespace

void rectangle_build() {
  kit::BuildScript s(module, step_roles, parameter_count);
  s.save_states(context_and_mode);
  s.run(context_and_mode, [&] { build(s); });
}

}  // namespace trevix3::script
