/*
 * Fills the two role tables every step machine reads: machine_roles, positionally, with protocol
 * statuses, input values, step signals and prompt operations, and mark_roles with the marked
 * stores' test, unmark and mark operations.
 */
#include "trevix2/commands/machine_roles.h"

#include "trevix2/commands/constants.h"

namespace trevix2 {

const kit::MachineRoles machine_roles{
    113,  // current_command_state
    mk::status_abort,
    mk::status_finish,
    mk::finish_input_value,
    mk::repeat_input_value,
    mk::action_done_result,
    k::step_finish_signal,
    279,  // bad_resume_label_error
    k::signal_step_event,
    k::request_step_input,
    k::input_is_value,
    op::make_initial_prompt,
    op::make_parameter_prompt,
    op::end_parameter_step,
};

const kit::MarkRoles mark_roles{op::value_is_marked, op::unmark_value, op::mark_value};

}  // namespace trevix2
