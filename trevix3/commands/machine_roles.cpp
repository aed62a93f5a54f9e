/*
 * Defines the two role tables that machine_roles.h declares, filling kit::MachineRoles
 * positionally with protocol constants and host operations, and kit::MarkRoles with the test,
 * unmark and mark operations.
 */
#include "trevix3/commands/machine_roles.h"

namespace trevix3 {

const kit::MachineRoles machine_roles{
    mk::current_command_state, mk::status_abort,       mk::status_finish,      mk::finish_input_value,
    mk::repeat_input_value,    mk::action_done_result, mk::step_finish_signal, mk::bad_resume_label_error,
    k::signal_step_event,      k::request_step_input,  k::input_is_value,      op::make_initial_prompt,
    op::make_parameter_prompt, op::end_parameter_step,
};

const kit::MarkRoles mark_roles{op::value_is_marked, op::unmark_value, op::mark_value};

}  // namespace trevix3
