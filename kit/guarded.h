// Build scripts: the frame that saves and gives back the host's state, and the
// guarded step that runs each operation that changes the model.
//
// A guarded step reads `steps_enabled`; when it is NIL the operation is
// replaced by `skipped_step_outcome`.  Otherwise it binds `in_guarded_step`
// to T, opens a protected frame on `guarded_step_tag`, binds `step_error_hook`
// to the function of `guarded_step_handler`, evaluates the operands and calls
// the operation, unbinds the hook and reads `step_status`: the outcome is (T)
// when the status is the very object `step_status_clear`, else (T status),
// the status read once more where the module's roles say so.  A
// throw to the tag ends only the step: `outcome_from_throw` turns the thrown
// value into the outcome.  The outcome's second value is bound to
// `step_failure_info` while it is checked; a NIL first value is reported
// through `compose_failure_message` and `report_message`.  The step's value is
// the information, or NIL after a report.  The script goes on either way.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>

#include "kit/frame.h"
#include "kit/toplevel.h"

namespace kit {

// The constants one module uses for the roles of the frame and the step.
struct StepRoles {
  // globals and specials
  int saved_current_object;
  int saved_work_context;
  int saved_host_mode;
  int step_failure_info;
  int steps_enabled;
  int in_guarded_step;
  int guarded_step_tag;
  int step_error_hook;
  int script_host_mode;
  int step_status;
  int step_status_clear;
  int skipped_step_key;
  int skipped_step_value;
  int step_failure_message_key;
  int guarded_step_handler;
  // host operations
  int get_current_object;
  int get_work_context;
  int get_host_mode;
  int set_host_mode;
  int outcome_from_throw;
  int skipped_step_outcome;
  int compose_failure_message;
  int report_message;
  int set_current_object;
  int set_work_context;
  // Whether a step whose status is not clear reads step_status a second time
  // for the information it reports (the modules' guarded steps differ in
  // this one read).
  bool rereads_status = false;
};

// One guarded step as data: the operation's symbol constant and its operands,
// evaluated left to right inside the guarded part.
struct Step {
  int operation;
  std::span<const Operand> operands;
};

// Which host states a script saves at entry and gives back at its end.
enum SavedState : unsigned {
  save_current_object = 1,
  save_work_context = 2,
  save_host_mode = 4,
  save_all_states = 7,
};

// The first two values of a step's outcome, NIL for missing ones.
struct Outcome {
  LAOBJ* done;
  LAOBJ* information;
};

// Guarded steps run from a function's frame: a build script's, or that of a
// command's closure that runs guarded steps of its own (an action that
// applies an operation in counted passes, an apply).  A closure that binds
// specials this way leaves the binding-stack test to its command's main
// function (CommandShape::checks_bindings).
class GuardedSteps {
 public:
  GuardedSteps(Module& m, const StepRoles& roles, Frame& frame) : m_(m), roles_(roles), frame_(frame) {}

  // One guarded step whose operands are evaluated inside it (an argument
  // operand from the frame's arguments); returns the step's value.
  LAOBJ* step(int operation, std::span<const Operand> operands);
  LAOBJ* step(const Step& s) { return step(s.operation, s.operands); }
  // One guarded step whose operation is the series of host calls that `calls`
  // makes, their operands computed inside the step; returns the step's value.
  LAOBJ* step_of_calls(const std::function<void()>& calls);

 private:
  LAOBJ* guarded(const std::function<void()>& operation);
  Outcome call_for_outcome(int operation, std::initializer_list<LAOBJ*> operands);

  Module& m_;
  const StepRoles& roles_;
  Frame& frame_;
};

// Unbinds the specials bound above `depth`, newest first.
void unbind_to(bds_bd* depth);

// A counted loop: `pass` runs with the pass number k = 1, 2, ... while the
// counter k - 1, starting at the integer 0, is below `count` (number_compare),
// so a count of 0 or less makes no pass.  `count` must be a host number.
void counted_passes(LAOBJ* count, const std::function<void(LAOBJ* pass_number)>& pass);

// The running build script: its arguments and its value-stack frame.
class BuildScript {
 public:
  // Script entry: tests the value stack for the frame and the binding stack
  // once, checks the argument count and takes the arguments.
  BuildScript(Module& m, const StepRoles& roles, int argument_count);

  LAOBJ*& arg(int i) { return frame_.arg(i); }  // 1-based
  Frame& frame() { return frame_; }
  const StepRoles& roles() const { return roles_; }

  LAOBJ* value(Operand o) { return operand_value(m_, o, frame_.args()); }
  LAOBJ* global(int k) { return symbol_value(m_.VV[k]); }
  void set_global(int k, LAOBJ* value) { setq(m_.VV[k], value); }

  // An unguarded call through a link slot; returns its first value.
  LAOBJ* call(int operation, std::initializer_list<LAOBJ*> operands) { return frame_.call(operation, operands); }
  // The same, with its first value stored into global k.
  void call_into(int k, int operation, std::initializer_list<LAOBJ*> operands);

  // One guarded step; returns the step's value.
  LAOBJ* step(const Step& s) { return steps_.step(s); }
  LAOBJ* step(int operation, std::initializer_list<Operand> operands) {
    return steps_.step(operation, std::span<const Operand>(operands.begin(), operands.size()));
  }
  // One guarded step whose operation is the series of host calls that `calls`
  // makes, their operands computed inside the step; returns the step's value.
  LAOBJ* step_of_calls(const std::function<void()>& calls) { return steps_.step_of_calls(calls); }
  // Guarded steps in order; returns the value of the last one.
  LAOBJ* steps(std::span<const Step> rows);

  // Saves the chosen host states into their globals (unguarded calls, in the
  // order current object, work context, mode).  A script may save some states
  // before its first step and the others after it.
  void save_states(unsigned which = save_all_states);

  // Runs `body`, then the restore steps of the states saved (work context,
  // current object, mode, each a guarded step) and returns the value of the
  // last restore step as the script's one result.  When an error or a throw
  // leaves `body`, the restore steps run all the same, for the states among
  // `saved` that the script had saved by then, and the error then goes on to
  // the caller.
  template <class Body>
  void run(unsigned saved, Body&& body) {
    bds_bd* depth = bds_top;
    run_with_exit(body, [&] { restore_after_exit(saved & saved_, depth); });
    frame_.return_value(restore_states(saved));
  }

  // The same with the script's own restore steps: `restore()` makes them and
  // gives the value of the last one, the script's result when `body` ends
  // normally; when an error or a throw leaves `body`, they run all the same
  // and the error then goes on.
  template <class Body, class Restore>
  void run_restoring(Body&& body, Restore&& restore) {
    bds_bd* depth = bds_top;
    run_with_exit(body, [&] {
      settle(depth);
      restore();
    });
    frame_.return_value(restore());
  }

 private:
  LAOBJ* restore_states(unsigned which);
  void restore_after_exit(unsigned which, bds_bd* depth);
  // After an exit from a script's body: the bindings it left undone and the
  // value stack back at the end of the frame.
  void settle(bds_bd* depth);

  Module& m_;
  const StepRoles& roles_;
  Frame frame_;
  GuardedSteps steps_;
  unsigned saved_ = 0;  // the states save_states has stored so far
};

}  // namespace kit
