// The mode helper's body, written once for every command that chooses its
// mode by a form field (mode_helper.h).
#include "trevix2/commands/mode_helper.h"

#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/command_family.h"
#include "trevix2/commands/panel_roles.h"

namespace trevix2::family {

void choose_mode(const ModeChoice& m) {
  // Any number of arguments, all ignored: the frame keeps them as it would
  // keyword pairs, and nothing reads them.
  kit::Frame f(module, kit::Arity{0, 0, true});
  LAOBJ* field = f.call(panel_op::get_form_field, {vv(mk::field_key_keyword), vv(m.field)});
  if (is_number(field)) {
    const ModeCase& mode = numerically_equal(field, 0) ? m.zero : m.other;
    set_global(m.action_global, vv(mode.action));
    set_global(mode.global, vv(mode.value));
  }
  f.tail_call(mode_op::run_named_action, {global(m.action_global)});
}

}  // namespace trevix2::family
