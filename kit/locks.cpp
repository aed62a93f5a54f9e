/*
 * Carries out the lock functions that a command's closures share. The locked parameters live in
 * the cell locked_keys, which set_locked edits and which is_locked, may_change and forward_value
 * read. filter_input stores the host's answer in forwarded_value, so apply_forwarded applies
 * whatever the latest filter_input stored.
 */
#include "kit/locks.h"

namespace kit {
namespace {

bool is_locked(Closure& c, const LockRoles& r, const LockCells& cells, LAOBJ* p) {
  // Any answer of list_contains other than NIL counts as locked.
  return c.call(r.list_contains, {p, c.cell(cells.locked_keys)}) != LSYMBOL::Snil;
}

}  // namespace

void set_locked(Closure& c, const LockRoles& r, const LockCells& cells, bool flag_given) {
  LAOBJ* p = c.arg(1);
  LAOBJ*& locked = c.cell(cells.locked_keys);
  // Without a flag the cell is left as it is and only the lock state is reported. Ladjoin leaves
  // an already locked parameter listed once.
  if (flag_given)
    locked =
        c.arg(2) != LSYMBOL::Snil ? c.call(r.remove_from_list, {p, locked}) : c.call_primitive(Ladjoin, {p, locked});
  // The cell is read after the edit, so the answer reflects the change just made.
  c.return_value(is_locked(c, r, cells, p) ? LSYMBOL::Snil : LSYMBOL::St);
}

void report_entry(Closure& c, const LockRoles& r, LAOBJ* table, LAOBJ* parameter) {
  c.call(r.report_message, {c.call(r.error_report_text, {plist_get(c, table, parameter)})});
}

void may_change(Closure& c, const LockRoles& r, const LockCells& cells) {
  LAOBJ* report = LSYMBOL::Snil;
  LAOBJ* supplied = LSYMBOL::Snil;
  c.parse_keywords({r.report_keyword}, &report, &supplied);
  // A report keyword that is left out defaults to T, so only an explicit NIL silences the report.
  if (supplied == LSYMBOL::Snil) report = LSYMBOL::St;
  LAOBJ* p = c.arg(1);
  if (!is_locked(c, r, cells, p)) return c.return_value(LSYMBOL::St);
  if (report != LSYMBOL::Snil) report_entry(c, r, c.cell(cells.parameter_table), p);
  c.return_value(LSYMBOL::Snil);
}

void filter_input(Closure& c, const LockCells& cells) {
  LAOBJ* x = c.arg(1);
  LAOBJ* taken = c.funcall(cells.forward_value, {x});
  // Storing the answer before returning lets apply_forwarded pass it to the host later.
  c.cell(cells.forwarded_value) = taken;
  c.return_value(taken != LSYMBOL::Snil ? LSYMBOL::Snil : x);
}

void forward_value(Closure& c, const LockRoles& r, const LockCells& cells) {
  c.tail_call(r.forward_callback_value, {c.arg(1), c.cell(cells.locked_keys)});
}

void apply_forwarded(Closure& c, const LockRoles& r, const LockCells& cells) {
  c.tail_call(r.apply_setting_pair,
              {c.k(r.setting_key), c.cell(cells.forwarded_value), c.k(r.table_key), c.cell(cells.parameter_table)});
}

}  // namespace kit
