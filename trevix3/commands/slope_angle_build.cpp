// slope_angle_build: the build script of slope_angle_command.  It builds what
// basic_build builds, with its own constants and the first size, then applies the
// slope angle at the position: atan (((first size - second size) / 2) /
// amount) in the host's angle unit, times 180 over constant 1435 (degrees).
// The angle is computed, and apply_angle_to_element called, unguarded; an
// error there (a division by an amount of 0, a size that is no number) leaves
// the script after the work context and the host mode have been given back.
#include "trevix3/commands/direct_entry_builds.h"
#include "trevix3/commands/module.h"

namespace trevix3::script {
namespace {

using kit::C;
using kit::fixnum;

// The arguments, by position.
enum : int {
  amount = 1,
  first_size,
  second_size,
  position,
  selection_value,
  target_object,
  parameter_count = target_object,
};

constexpr int element_name = 1431;
constexpr int result_name = 1439;

// Globals of the angle's arithmetic.
constexpr int half_difference = 1432;
constexpr int divisor = 1433;
constexpr int angle = 1434;
// The half turn in the host's angle unit (pi): 180 over it turns radians
// into degrees.
constexpr int angle_unit = 1435;

// apply_angle_to_element (646, position, 1436, 1437, 1438, angle).
void apply_slope_angle(kit::BuildScript& s) {
  kit::Frame& f = s.frame();
  LAOBJ* d = number_minus(s.arg(first_size), s.arg(second_size));
  s.set_global(half_difference, f.call_primitive(Ldivide, {d, fixnum(2)}));
  s.set_global(divisor, s.arg(amount));
  LAOBJ* ratio = f.call_primitive(Ldivide, {s.global(half_difference), s.global(divisor)});
  LAOBJ* a = f.call_primitive(Latan, {ratio});
  LAOBJ* k = f.call_primitive(Ldivide, {fixnum(180), s.value(C(angle_unit))});
  s.set_global(angle, number_times(a, k));
  s.call(op::apply_angle_to_element,
         {s.value(C(646)), s.arg(position), s.value(C(1436)), s.value(C(1437)), s.value(C(1438)), s.global(angle)});
}

}  // namespace

void slope_angle_build() {
  kit::BuildScript s(module, step_roles, parameter_count);
  s.save_states(context_and_mode);
  s.run(context_and_mode, [&] {
    open_element(s, element_name, selection_value, position);
    add_centred_circle(s, first_size);
    apply_to_target(s, target_object, amount);
    apply_slope_angle(s);
    s.step(op::finish_named_result, {C(result_name)});
  });
}

}  // namespace trevix3::script
