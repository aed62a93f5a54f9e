// half_disc_build: the build script of half_disc_command.  It makes an element
// with the position among its operands, draws the closed outline of a half
// disc from literal coordinates (an arc about (0, 0) from (0, -r) to (0, r),
// r half the diameter, and the line that closes it along the diameter),
// applies it to the target object, finishes the element and gives back the
// work context and the host mode.  The points and the products are made
// inside the guarded steps that pass them.
#include "trevix3/commands/direct_entry_builds.h"
#include "trevix3/commands/module.h"

namespace trevix3::script {
namespace {

using kit::C;
using kit::fixnum;

// The arguments, by position.
enum : int { diameter = 1, position, target_object, parameter_count = target_object };

// Its own globals: the angle set at every entry, and the position carried
// into the element's plane (kept, not read again).
constexpr int angle_value = 1922;
constexpr int carried_position = 1929;

constexpr int element_name = 1924;
constexpr int result_name = 1933;
constexpr int arc_kind = 1930;  // an arc given by its centre, start and end

LAOBJ* point(kit::BuildScript& s, LAOBJ* x, LAOBJ* y) { return s.call(op::point_2d, {x, y}); }

LAOBJ* radius(kit::BuildScript& s) { return s.frame().call_primitive(Ldivide, {s.arg(diameter), fixnum(2)}); }

// (0, -r) and (0, r), r computed once for each.
LAOBJ* lower_end(kit::BuildScript& s) { return point(s, fixnum(0), number_times(fixnum(-1), radius(s))); }
LAOBJ* upper_end(kit::BuildScript& s) { return point(s, fixnum(0), radius(s)); }

void build(kit::BuildScript& s) {
  enter_script_mode(s);
  create_element(s, element_name, position, C(1928));
  carry_position(s, position, carried_position);
  s.step_of_calls([&] {
    LAOBJ* centre = point(s, fixnum(0), fixnum(0));
    LAOBJ* start = lower_end(s);
    LAOBJ* end = upper_end(s);
    s.call(op::add_arc, {s.value(C(arc_kind)), centre, start, end});
  });
  s.step_of_calls([&] {
    LAOBJ* start = lower_end(s);
    LAOBJ* end = upper_end(s);
    s.call(op::add_line, {s.value(C(line_kind)), start, end});
  });
  apply_to_target_by_key(s, target_object, angle_value);
  s.step(op::finish_named_result, {C(result_name)});
}

}  // namespace

void half_disc_build() {
  kit::BuildScript s(module, step_roles, parameter_count);
  s.set_global(angle_value, s.value(C(default_angle_value)));
  s.save_states(context_and_mode);
  s.run(context_and_mode, [&] { build(s); });
}

}  // namespace trevix3::script
