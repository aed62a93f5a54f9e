#include "trevix2/commands/build_frame.h"

namespace trevix2 {

const kit::StepRoles step_roles{
    // saved_current_object, saved_work_context, saved_host_mode
    30,
    31,
    32,
    // step_failure_info, steps_enabled, in_guarded_step, guarded_step_tag, step_error_hook
    33,
    34,
    35,
    36,
    37,
    // script_host_mode, step_status, step_status_clear
    38,
    39,
    40,
    // skipped_step_key, skipped_step_value, step_failure_message_key, guarded_step_handler
    41,
    42,
    43,
    6390,
    // get_current_object, get_work_context, get_host_mode, set_host_mode
    op::get_current_object,
    op::get_work_context,
    op::get_host_mode,
    op::set_host_mode,
    // outcome_from_throw, skipped_step_outcome, compose_failure_message, report_message
    op::outcome_from_throw,
    op::skipped_step_outcome,
    op::compose_failure_message,
    op::report_message,
    // set_current_object, set_work_context
    op::set_current_object,
    op::set_work_context,
};

}  // namespace trevix2
