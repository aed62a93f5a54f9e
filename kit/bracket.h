// The operation bracket of an action: begin_operation with the operation's
// record, the action's work, end_operation.  Every action that records an
// operation opens and closes it here, so the bracket stays balanced the same
// way in every command: end_operation only for an operation whose
// begin_operation the host accepted, and for every such operation, also when
// the work refuses or an error or a throw leaves it.
#pragma once

#include <functional>

#include "kit/command.h"

namespace kit {

// The constants one module uses for the bracket.
struct BracketRoles {
  // host operations
  int begin_operation;
  int end_operation;
  // the action's value when the host refuses the operation
  int action_done_result;
};

// The cells of a command that the bracket reads and sets.
struct BracketCells {
  int bracket_flag;  // NIL: the work runs with no operation begun or ended
  int action_flag;   // T once the work runs, NIL when the host refused the operation
};

// The closing half: runs an action's work and returns from the function.
// An operation begin_operation accepted (`begun`) is closed by a tail call of
// `end_operation` (the module's symbol) with the work's value, and by
// end_operation (NIL) before an error or a throw leaving the work goes on.
// Without an operation the work's value is the function's value.
template <class Work>
void run_in_operation(Frame& f, int end_operation, bool begun, Work&& work) {
  if (!begun) return f.return_value(work());
  LAOBJ* result = nullptr;
  run_with_exit([&] { result = work(); }, [&] { f.call(end_operation, {LSYMBOL::Snil}); });
  f.tail_call(end_operation, {result});
}

// The whole bracket, returning from the closure.  While the bracket flag
// cell holds anything but NIL, begin_operation gets what `record` makes; the
// host's NIL refuses the operation: the action flag becomes NIL, the closure
// gives action_done_result, and neither the work nor end_operation runs.
// Otherwise the action flag becomes T and the work runs in the operation
// (run_in_operation), begun only when the bracket flag was set.  What an
// action does before its operation (a pending request finished, say) comes
// before the call; what it does inside, in `work`.
void run_bracketed(Closure& c, const BracketRoles& r, BracketCells cells, const std::function<LAOBJ*()>& record,
                   const std::function<LAOBJ*()>& work);

}  // namespace kit
