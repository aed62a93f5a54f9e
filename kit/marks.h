// Marked stores: a command keeps a value that the host marks in the model
// (the marked value, a selection) in a cell, and stores a new one only once
// the host has marked it.
#pragma once

#include "kit/command.h"

namespace kit {

// The host operations one module marks values with.
struct MarkRoles {
  int value_is_marked;  // (item, a list of the value held): non-NIL when item is marked for it already
  int unmark_value;     // (value, the values that stay marked)
  int mark_value;       // (item): NIL when the host refuses the mark
};

// A marked store of `item` into cell `cell`: the value held before is
// unmarked (unmark_value with it and `kept`, NIL or a list of values that
// stay marked) unless value_is_marked says the item is marked for it
// already; then mark_value (item).  The cell takes the item only when the
// host marks it: a refused mark leaves the cell holding what it held before.
// Whether the host marked it.
bool store_marked(Closure& c, const MarkRoles& r, int cell, LAOBJ* item, LAOBJ* kept = LSYMBOL::Snil);

}  // namespace kit
