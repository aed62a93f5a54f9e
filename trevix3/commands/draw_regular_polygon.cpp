// draw_regular_polygon (size, centre, n, corner flag): the module's one shared
// drawing routine.  It draws one side of a regular n-gon about the centre as
// a line and has the host repeat it n - 1 times about the centre.  With the
// flag 1 the size is the distance from the centre to a corner; with any other
// number, to the middle of a side.  Its arithmetic runs unguarded; its host
// steps are guarded, between the script mode and the host mode it found,
// which it keeps apart from saved_host_mode so that a calling build script
// gives back its own entry mode.  It gives that mode back on every exit, also
// when its arithmetic fails (a side count of 0 divides by zero), and the error
// then goes on to its caller.
#include "trevix3/commands/direct_entry_builds.h"
#include "trevix3/commands/module.h"

namespace trevix3::script {
namespace {

using kit::A;
using kit::C;
using kit::fixnum;
using kit::G;

// The arguments, by position.
enum : int { size = 1, centre, side_count, corner_flag, parameter_count = corner_flag };

// Globals of its points and numbers, read back right after they are written.
constexpr int side_start = 2457;
constexpr int side_end = 2458;
constexpr int corner_angle = 2459;  // corner placement: K / (n / 2)
constexpr int half_side = 2460;     // flat placement: size * tan (K / n)
constexpr int copy_count = 2461;    // n - 1
constexpr int step_angle = 2462;    // (360 / n) * (K / 180)

// The repetition's fixed operands: repeat_around_center (2463, 2464, 2465,
// 2466, centre, 2467, copies, 2468, 104, 624, step angle).
constexpr int repeat_operands[] = {2463, 2464, 2465, 2466, 2467, 2468, 104, 624};

// K, read afresh at every use.
LAOBJ* half_turn(kit::BuildScript& s) { return s.global(script_angle_value); }

LAOBJ* divide(kit::BuildScript& s, LAOBJ* a, LAOBJ* b) { return s.frame().call_primitive(Ldivide, {a, b}); }

// centre + the offset (x, y).
LAOBJ* offset_point(kit::BuildScript& s, LAOBJ* x, LAOBJ* y) {
  LAOBJ* offset = s.call(op::point_2d, {x, y});
  return s.call(op::add_points, {offset, s.arg(centre)});
}

// The side from the corner at angle 0 to the corner at angle 2K / n, both
// at the distance `size` from the centre.
void corner_side(kit::BuildScript& s) {
  s.set_global(side_start, offset_point(s, s.arg(size), fixnum(0)));
  s.set_global(corner_angle, divide(s, half_turn(s), divide(s, s.arg(side_count), fixnum(2))));
  LAOBJ* cosine = s.frame().call_primitive(Lcos, {s.global(corner_angle)});
  LAOBJ* sine = s.frame().call_primitive(Lsin, {s.global(corner_angle)});
  LAOBJ* unit = s.call(op::point_2d, {cosine, sine});
  s.call_into(side_end, op::scale_vector, {unit, s.arg(size)});
  s.call_into(side_end, op::add_points, {s.global(side_end), s.arg(centre)});
}

// The side x = size from y = h down to y = -h, h = size * tan (K / n).
void flat_side(kit::BuildScript& s) {
  LAOBJ* tangent = s.frame().call_primitive(Ltan, {divide(s, half_turn(s), s.arg(side_count))});
  s.set_global(half_side, number_times(s.arg(size), tangent));
  s.set_global(side_start, offset_point(s, s.arg(size), s.global(half_side)));
  s.set_global(side_end, offset_point(s, s.arg(size), number_times(s.global(half_side), fixnum(-1))));
}

void build(kit::BuildScript& s) {
  enter_script_mode(s);
  if (number_compare(s.arg(corner_flag), fixnum(1)) == 0)
    corner_side(s);
  else
    flat_side(s);
  s.step(op::add_line, {C(line_kind), G(side_start), G(side_end)});
  s.set_global(copy_count, number_minus(s.arg(side_count), fixnum(1)));
  LAOBJ* turn = divide(s, fixnum(360), s.arg(side_count));
  s.set_global(step_angle, number_times(turn, divide(s, half_turn(s), fixnum(180))));
  const int* k = repeat_operands;
  s.step(op::repeat_around_center, {C(k[0]), C(k[1]), C(k[2]), C(k[3]), A(centre), C(k[4]), G(copy_count), C(k[5]),
                                    C(k[6]), C(k[7]), G(step_angle)});
}

}  // namespace

void draw_regular_polygon() {
  kit::BuildScript s(module, step_roles, parameter_count);
  s.set_global(script_angle_value, s.value(C(default_angle_value)));
  LAOBJ* entry_mode = s.call(build_op::get_host_mode, {});
  s.run_restoring([&] { build(s); },
                  [&] { return s.step_of_calls([&] { s.frame().call(build_op::set_host_mode, {entry_mode}); }); });
}

}  // namespace trevix3::script
