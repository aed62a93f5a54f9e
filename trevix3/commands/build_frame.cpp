/*
 * Fills kit::StepRoles for trevix3's guarded steps. These are the constant indexes 511–524 for the
 * saved current object, work context and host mode, the failure and status values and the step
 * flags, together with the build_op host operations that read, set and report them.
 */
#include "trevix3/commands/build_frame.h"

namespace trevix3 {

// Each saved_* role pairs with a get_ and set_ operation for the same state. saved_work_context is
// 524, out of run with the indexes 511–523 around it.
const kit::StepRoles step_roles{
    .saved_current_object = 511,
    .saved_work_context = 524,
    .saved_host_mode = 512,
    .step_failure_info = 513,
    .steps_enabled = 514,
    .in_guarded_step = 515,
    .guarded_step_tag = 516,
    .step_error_hook = 517,
    .script_host_mode = 518,
    .step_status = 519,
    .step_status_clear = 520,
    .skipped_step_key = 521,
    .skipped_step_value = 522,
    .step_failure_message_key = 523,
    .guarded_step_handler = build_op::guarded_step_handler,
    .get_current_object = build_op::get_current_object,
    .get_work_context = build_op::get_work_context,
    .get_host_mode = build_op::get_host_mode,
    .set_host_mode = build_op::set_host_mode,
    .outcome_from_throw = build_op::outcome_from_throw,
    .skipped_step_outcome = build_op::skipped_step_outcome,
    .compose_failure_message = build_op::compose_failure_message,
    .report_message = build_op::report_message,
    .set_current_object = build_op::set_current_object,
    .set_work_context = build_op::set_work_context,
    // A status that is not clear is read again for the information.
    .rereads_status = true,
};

}  // namespace trevix3
