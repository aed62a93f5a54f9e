// regular_polygon_build: the build script of regular_polygon_command.  It
// makes an element at the position, draws a regular polygon with n sides
// about the position carried into the element's plane (draw_regular_polygon,
// with half the size, called unguarded: its own steps are guarded), applies
// the outline to the target object by the amount, finishes the element and
// gives back the work context and the host mode.
#include "trevix3/commands/direct_entry_builds.h"
#include "trevix3/commands/module.h"

namespace trevix3::script {
namespace {

// The arguments, by position.
enum : int {
  amount = 1,
  size,
  position,
  creation_operand,
  target_object,
  side_count,
  corner_flag,  // 1: the size reaches the corners; any other number: the sides
  parameter_count = corner_flag,
};

constexpr int element_name = 1684;
constexpr int result_name = 1685;

}  // namespace

void regular_polygon_build() {
  kit::BuildScript s(module, step_roles, parameter_count);
  s.save_states(context_and_mode);
  s.run(context_and_mode, [&] {
    open_element(s, element_name, creation_operand, position);
    LAOBJ* half = s.frame().call_primitive(Ldivide, {s.arg(size), kit::fixnum(2)});
    s.call(op::draw_regular_polygon, {half, s.global(build_centre), s.arg(side_count), s.arg(corner_flag)});
    apply_to_target(s, target_object, amount);
    s.step(op::finish_named_result, {kit::C(result_name)});
  });
}

}  // namespace trevix3::script
