// Commands: the main function that makes a command's cells, closures and
// step machine, and the frame of a closure body with its cells by number.
#pragma once

#include <span>

#include "kit/frame.h"

namespace kit {

// The cells a closure body receives, newest first, read and written by the
// numbers the command gives them (cell 1 is the oldest, cell N the newest).
class Cells {
 public:
  Cells(LAOBJ** vector, int count) : vector_(vector), count_(count) {}
  // The value of cell k: its first element.
  LAOBJ*& operator[](int k) const;
  // Cell N itself, over which the command's closures are made.
  LAOBJ* newest() const { return vector_[0]; }
  int count() const { return count_; }

 private:
  LAOBJ** vector_;
  int count_;
};

// A closure body's frame: its arguments, checked at entry, and its cells.
class Closure : public Frame {
 public:
  Closure(Module& m, LAOBJ** cells, int cell_count, Arity arity) : Frame(m, arity), cells_(cells, cell_count) {}
  // Entry with a fixed argument count: tests the frame against vs_limit, then
  // checks the count with VS::check.
  Closure(Module& m, LAOBJ** cells, int cell_count, int argument_count)
      : Frame(m, argument_count), cells_(cells, cell_count) {}

  LAOBJ*& cell(int k) const { return cells_[k]; }
  const Cells& cells() const { return cells_; }

  // Calls the closure held by cell k with `operands`; returns its first value.
  LAOBJ* funcall(int k, std::initializer_list<LAOBJ*> operands);
  // A tail call of the closure held by cell k: `operands` become the
  // arguments at the base of this frame, and the callee's values become this
  // closure's values.
  void tail_funcall(int k, std::initializer_list<LAOBJ*> operands);
  // Makes a closure over this command's cells.
  LAOBJ* make_closure(LCLOSURE_BODY body) const;

 private:
  Cells cells_;
};

// The value under `key` in a property list (getf).
LAOBJ* plist_get(Closure& c, LAOBJ* plist, LAOBJ* key);
// Stores `value` under the module's constant `key` in the property list held
// by `cell`.
void plist_store(Closure& c, int cell, LAOBJ* value, int key);

// A closure that the main function stores in a cell.
struct ClosureCell {
  int cell;
  LCLOSURE_BODY body;
};

// The shape of a command's main function: how many cells, which cells hold
// which closures (ascending), and the step machine.
struct CommandShape {
  int command;  // the command symbol's constant
  int cell_count;
  std::span<const ClosureCell> closures;
  LCLOSURE_BODY step_machine;
  int run_command_engine;  // the symbol constant of the engine
  // Whether the main function tests the binding stack too: the commands
  // whose closures bind specials without testing it themselves.
  bool checks_bindings = false;
};

// True when the closures fill cells `first` to `cell_count` in ascending
// order, one each: the cell and closure counts the command
// declares.
constexpr bool closure_table_holds(std::span<const ClosureCell> closures, int first, int cell_count) {
  if (static_cast<int>(closures.size()) != cell_count - first + 1) return false;
  for (std::size_t i = 0; i < closures.size(); ++i)
    if (closures[i].cell != first + static_cast<int>(i)) return false;
  return true;
}

// The main function's body: conses the arguments (in call order) into a list,
// makes cells 1 to N, each (NIL . previous), makes the closures over cell N in
// ascending cell order, storing each in its cell at once, then the step
// machine, then the start cursor (arguments . 0), and tail-calls
// run_command_engine with the command symbol, the machine and the cursor.
void run_main_function(Module& m, const CommandShape& shape);

// A command's main function.
template <Module& M, const CommandShape& S>
void main_function() {
  run_main_function(M, S);
}

LAOBJ* fixnum(int k);

// A fresh cons of `first` and `rest`.
LAOBJ* cons(LAOBJ* first, LAOBJ* rest);

// Whether x is a host number: an integer, a ratio or a float.
bool host_number(LAOBJ* x);

// appendl: a fresh copy of the list `front` followed by `back`, which is
// shared.  A `front` that is not a proper list signals an error; every caller
// joins an operation record to its details, and the message says so.
LAOBJ* appendl(LAOBJ* front, LAOBJ* back);

}  // namespace kit
