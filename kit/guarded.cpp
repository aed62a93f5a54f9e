/*
 * Runs build steps under a guard and checks their outcomes. GuardedSteps::guarded either takes a
 * skipped outcome when steps are disabled, or runs the operation with in_guarded_step and the
 * error hook bound inside a catch frame. It reduces success, a status, or a caught throw to an
 * Outcome pair, then binds the outcome information while it decides the step's value or reports a
 * failure. BuildScript owns a frame that binds specials and saves host states into module globals
 * to restore them later.
 */
#include "kit/guarded.h"

#include "kit/command.h"
#include "kit/link.h"

namespace kit {
namespace {

Outcome outcome_on_stack() {
  // Takes the first two values on the stack, NIL where missing: a single value v gives (v, NIL).
  std::ptrdiff_t n = vs_top - vs_base;
  return {n > 0 ? vs_base[0] : LSYMBOL::Snil, n > 1 ? vs_base[1] : LSYMBOL::Snil};
}

}  // namespace

void unbind_to(bds_bd* depth) {
  while (bds_top > depth) {
    --bds_top;
    // Restores each bound symbol's old value, newest first, until the binding stack is back at
    // depth.
    static_cast<LSYMBOL*>(bds_top->symbol)->value = bds_top->old_value;
  }
}

void counted_passes(LAOBJ* count, const std::function<void(LAOBJ* pass_number)>& pass) {
  // Passes count up from 1 in generic arithmetic: a count of 3 gives passes 1, 2, 3, and a count
  // of 0 or less gives none.
  for (LAOBJ* i = fixnum(0); number_compare(i, count) < 0; i = number_plus(i, fixnum(1)))
    pass(number_plus(fixnum(1), i));
}

// ------------------------------------------------------------ guarded steps

Outcome GuardedSteps::call_for_outcome(int operation, std::initializer_list<LAOBJ*> operands) {
  frame_.call_keeping_values(operation, operands);
  return outcome_on_stack();
}

LAOBJ* GuardedSteps::step(int operation, std::span<const Operand> operands) {
  return guarded([&] {
    LAOBJ* values[call_staging_slots];
    LAOBJ** p = values;
    // Operands are resolved against this frame's arguments; at most call_staging_slots fit.
    for (Operand o : operands) *p++ = operand_value(m_, o, frame_.args());
    frame_.call_staged(operation, values, p);
  });
}

LAOBJ* GuardedSteps::step_of_calls(const std::function<void()>& calls) { return guarded(calls); }

LAOBJ* GuardedSteps::guarded(const std::function<void()>& operation) {
  const StepRoles& r = roles_;
  LAOBJ** VV = m_.VV;
  Outcome outcome;
  // With steps disabled the operation never runs and the outcome comes from skipped_step_outcome.
  if (symbol_value(VV[r.steps_enabled]) == LSYMBOL::Snil) {
    outcome = call_for_outcome(r.skipped_step_outcome, {VV[r.skipped_step_key], VV[r.skipped_step_value]});
  } else {
    // Recorded before any binding, so every unbind_to(step_depth) drops in_guarded_step as well.
    bds_bd* step_depth = bds_top;
    bds_bind(VV[r.in_guarded_step], LSYMBOL::St);
    VRK_TRY_INFO frame(1, VV[r.guarded_step_tag]);
    try {
      LAOBJ* handler = symbol_function(VV[r.guarded_step_handler]);
      bds_bind(VV[r.step_error_hook], handler);
      operation();
      vs_top = frame_.end();
      // Only the hook is dropped here; in_guarded_step stays bound while the status is read.
      unbind_to(bds_top - 1);  // step_error_hook
      LAOBJ* status = symbol_value(VV[r.step_status]);
      // A clear status gives the outcome (T, NIL).
      if (status == VV[r.step_status_clear]) {
        VRK_TRY_INFO::popglobal();
        unbind_to(step_depth);
        outcome = {LSYMBOL::St, LSYMBOL::Snil};
      } else {
        // Where rereads_status is set the status is read again before it becomes the outcome's
        // information.
        if (r.rereads_status) status = symbol_value(VV[r.step_status]);
        outcome = {LSYMBOL::St, status};
        VRK_TRY_INFO::popglobal();
        unbind_to(step_depth);
      }
    } catch (const LispThrow& t) {
      // A throw to another frame has already unwound this one.
      if (t.frame != &frame) throw;
      VRK_TRY_INFO::popglobal();
      vs_top = frame_.end();
      // The thrown value lies at vs_base[0] and is turned into an outcome by outcome_from_throw.
      LAOBJ* thrown = vs_base[0];
      outcome = call_for_outcome(r.outcome_from_throw, {thrown});
      unbind_to(step_depth);
    } catch (const LispError&) {
      VRK_TRY_INFO::popglobal();
      unbind_to(step_depth);
      // An error pops the catch frame and unbinds before it propagates, so no step bindings
      // outlive it.
      throw;
    }
  }
  // The outcome check.
  vs_top = frame_.end();
  // Bound so that the hook and message code can see the outcome's information during the check.
  bds_bind(VV[r.step_failure_info], outcome.information);
  LAOBJ* step_value = LSYMBOL::Snil;
  if (outcome.done != LSYMBOL::Snil) {
    // When the step succeeded its value is the information read back from the binding; on failure
    // a message is composed and reported and the value stays NIL.
    step_value = symbol_value(VV[r.step_failure_info]);
  } else {
    LAOBJ* message = frame_.call(r.compose_failure_message, {VV[r.step_failure_message_key]});
    frame_.call(r.report_message, {message});
  }
  unbind_to(bds_top - 1);  // step_failure_info
  return step_value;
}

// ------------------------------------------------------------ build scripts

BuildScript::BuildScript(Module& m, const StepRoles& roles, int argument_count)
    : m_(m), roles_(roles), frame_(m, argument_count, true), steps_(m, roles, frame_) {}

void BuildScript::call_into(int k, int operation, std::initializer_list<LAOBJ*> operands) {
  call(operation, operands);
  // The call's first value is passed on where it lies, at vs_base.
  setq(m_.VV[k], vs_base[0]);
}

LAOBJ* BuildScript::steps(std::span<const Step> rows) {
  LAOBJ* last = LSYMBOL::Snil;
  // Gives the last row's value, or NIL for no rows.
  for (const Step& s : rows) last = step(s);
  return last;
}

void BuildScript::save_states(unsigned which) {
  const StepRoles& r = roles_;
  if (which & save_current_object) {
    call_into(r.saved_current_object, r.get_current_object, {});
    // saved_ accumulates the bits of every state saved so far.
    saved_ |= save_current_object;
  }
  if (which & save_work_context) {
    call_into(r.saved_work_context, r.get_work_context, {});
    saved_ |= save_work_context;
  }
  if (which & save_host_mode) {
    call_into(r.saved_host_mode, r.get_host_mode, {});
    saved_ |= save_host_mode;
  }
}

LAOBJ* BuildScript::restore_states(unsigned which) {
  const StepRoles& r = roles_;
  LAOBJ* last = LSYMBOL::Snil;
  // Restores the work context before the current object, an order different from save_states; each
  // restore runs as a guarded step.
  if (which & save_work_context) last = step(r.set_work_context, {G(r.saved_work_context)});
  if (which & save_current_object) last = step(r.set_current_object, {G(r.saved_current_object)});
  if (which & save_host_mode) last = step(r.set_host_mode, {G(r.saved_host_mode)});
  return last;
}

void BuildScript::restore_after_exit(unsigned which, bds_bd* depth) {
  // Bindings are dropped and vs_top reset before the restoring steps run.
  settle(depth);
  restore_states(which);
}

void BuildScript::settle(bds_bd* depth) {
  unbind_to(depth);
  vs_top = frame_.end();
}

}  // namespace kit
