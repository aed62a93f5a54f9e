/*
 * Stores a value that the host marks into a command cell. The held value is unmarked first, and
 * the cell keeps it when the host refuses the new mark.
 */
#include "kit/marks.h"

namespace kit {

bool store_marked(Closure& c, const MarkRoles& r, int cell, LAOBJ* item, LAOBJ* kept) {
  LAOBJ* const NIL = LSYMBOL::Snil;
  LAOBJ* held = c.cell(cell);
  if (c.call(r.value_is_marked, {item, cons(held, NIL)}) == NIL) c.call(r.unmark_value, {held, kept});
  if (c.call(r.mark_value, {item}) == NIL) return false;
  c.cell(cell) = item;
  return true;
}

}  // namespace kit
