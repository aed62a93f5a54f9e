// basic_build: the build script of basic_build_command, which another command
// of the module runs by its symbol too.  It makes an element at the position,
// draws one circle of the given size about the position carried into the
// element's plane, applies it to the target object by the amount, finishes
// the element and gives back the work context and the host mode.
#include "trevix3/commands/direct_entry_builds.h"
#include "trevix3/commands/module.h"

namespace trevix3::script {
namespace {

// The arguments, by position.
enum : int { amount = 1, size, position, selection_value, target_object, parameter_count = target_object };

constexpr int element_name = 1243;
constexpr int result_name = 1247;

}  // namespace

void basic_build() {
  kit::BuildScript s(module, step_roles, parameter_count);
  s.save_states(context_and_mode);
  s.run(context_and_mode, [&] {
    open_element(s, element_name, selection_value, position);
    add_centred_circle(s, size);
    apply_to_target(s, target_object, amount);
    s.step(op::finish_named_result, {kit::C(result_name)});
  });
}

}  // namespace trevix3::script
