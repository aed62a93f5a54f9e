/*
 * Runs an action's work inside the host's begin_operation/end_operation bracket, or refuses the
 * action when the host answers NIL.
 */
#include "kit/bracket.h"

namespace kit {

void run_bracketed(Closure& c, const BracketRoles& r, BracketCells cells, const std::function<LAOBJ*()>& record,
                   const std::function<LAOBJ*()>& work) {
  bool brackets = c.cell(cells.bracket_flag) != LSYMBOL::Snil;
  // Because of the short-circuit, record() runs only when the bracket flag is set.
  if (brackets && c.call(r.begin_operation, {record()}) == LSYMBOL::Snil) {
    c.cell(cells.action_flag) = LSYMBOL::Snil;
    return c.return_value(c.k(r.action_done_result));
  }
  c.cell(cells.action_flag) = LSYMBOL::St;
  run_in_operation(c, r.end_operation, brackets, work);
}

}  // namespace kit
