// offset_circle_build: the build script of offset_circle_command.  It makes
// two elements at the position, draws one circle whose centre lies at half
// the first value along the plane's first axis and whose size is half the
// second value, applies the profile to the target object, finishes both
// results and gives back the work context and the host mode.
#include "trevix3/commands/direct_entry_builds.h"
#include "trevix3/commands/module.h"

namespace trevix3::script {
namespace {

using kit::A;
using kit::C;
using kit::fixnum;

// The arguments, by position.
enum : int {
  target_object = 1,
  position,
  selection,  // its first element is the first create step's last operand
  first_value,
  second_value,
  parameter_count = second_value,
};

constexpr int first_element_name = 2247;
constexpr int second_element_name = 2248;
constexpr int circle_kind = 537;

LAOBJ* half(kit::BuildScript& s, int argument) {
  return s.frame().call_primitive(Ldivide, {s.arg(argument), fixnum(2)});
}

void build(kit::BuildScript& s) {
  enter_script_mode(s);
  create_element_with_first(s, first_element_name, position, selection);
  s.step(op::create_named_element,
         {C(525), C(526), C(second_element_name), C(1925), C(1926), A(position), C(1927), C(2249), C(530), C(1932)});
  s.set_global(script_angle_value, s.value(C(default_angle_value)));
  s.step_of_calls([&] {
    LAOBJ* x = half(s, first_value);
    LAOBJ* centre = s.call(op::point_2d, {x, fixnum(0)});
    LAOBJ* size = half(s, second_value);
    s.call(op::add_circle, {s.value(C(circle_kind)), centre, size});
  });
  apply_to_target_by_key(s, target_object, script_angle_value);
  s.step(op::finish_named_result, {C(2251)});
  s.step(op::finish_named_result, {C(2252)});
}

}  // namespace

void offset_circle_build() {
  kit::BuildScript s(module, step_roles, parameter_count);
  s.save_states(context_and_mode);
  s.run(context_and_mode, [&] { build(s); });
}

}  // namespace trevix3::script
