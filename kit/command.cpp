/*
 * Builds a command's frame and gives closure bodies their cells and calls. run_main_function
 * conses the arguments, makes a chain of cells and stores the command's closures in it, then hands
 * the command symbol, step machine and start cursor to the engine. A Closure reads its cells by
 * number. funcall stages its operands in the last call_staging_slots of the frame and resets
 * vs_top to the frame's end afterwards. tail_funcall overwrites the frame's own arguments.
 */
#include "kit/command.h"

#include <vector>

#include "kit/link.h"

namespace kit {

// k is added to small_fixnum_offset, so fixnum(0) is the entry at the offset and negative k reads
// entries below it.
LAOBJ* fixnum(int k) { return small_fixnum_table[small_fixnum_offset + k]; }

LAOBJ* cons(LAOBJ* first, LAOBJ* rest) { return new (mobject(sizeof(LCONS))) LCONS(first, rest); }

bool host_number(LAOBJ* x) { return x->type == LType::Fixnum || x->type == LType::Ratio || x->type == LType::Float; }

LAOBJ*& Cells::operator[](int k) const {
  if (k < 1 || k > count_) throw LispError("a command cell number is out of range");
  // The vector holds the newest cell first, so cell k sits at index count_ - k: with 5 cells, cell
  // 5 is at index 0 and cell 1 at index 4.
  return static_cast<LCONS*>(vector_[count_ - k])->first;
}

LAOBJ* Closure::funcall(int k, std::initializer_list<LAOBJ*> operands) {
  LAOBJ* function = cell(k);
  LAOBJ** at = end() - call_staging_slots;
  LAOBJ** p = at;
  for (LAOBJ* o : operands) *p++ = o;
  vs_base = at;
  vs_top = p;
  ::funcall(function);
  // Only the first value is kept; a callee that returns no values gives NIL.
  LAOBJ* first = vs_top > vs_base ? vs_base[0] : LSYMBOL::Snil;
  vs_top = end();
  return first;
}

void Closure::tail_funcall(int k, std::initializer_list<LAOBJ*> operands) {
  LAOBJ* function = cell(k);
  // The operands may be arguments of this frame: take them before staging.
  LAOBJ* staged[call_staging_slots];
  LAOBJ** p = staged;
  for (LAOBJ* o : operands) *p++ = o;
  LAOBJ** base = &arg(1);
  LAOBJ** q = base;
  // The copies are made from `staged`, not from `operands`, so writing over arg(1) onward cannot
  // clobber an operand that is still to be copied.
  for (LAOBJ** s = staged; s < p; ++s) *q++ = *s;
  vs_base = base;
  vs_top = q;
  ::funcall(function);
}

LAOBJ* Closure::make_closure(LCLOSURE_BODY body) const {
  Module& m = module();
  return make_cclosure(body, LSYMBOL::Snil, cells_.newest(), m.module_object, m.module_data, m.module_data_length);
}

LAOBJ* appendl(LAOBJ* front, LAOBJ* back) {
  std::vector<LAOBJ*> items;
  for (LAOBJ* p = front; p != LSYMBOL::Snil; p = static_cast<LCONS*>(p)->rest) {
    if (p->type != LType::Cons) throw LispError("appendl: the operation record is not a list");
    items.push_back(static_cast<LCONS*>(p)->first);
  }
  LAOBJ* list = back;
  for (auto it = items.rbegin(); it != items.rend(); ++it) list = new (mobject(sizeof(LCONS))) LCONS(*it, list);
  return list;
}

void run_main_function(Module& m, const CommandShape& shape) {
  LAOBJ** base = vs_base;
  // The frame holds the argument list, the cells and the engine's three
  // arguments.
  LAOBJ** end = base + 1 + shape.cell_count + 3;
  // When more arguments were pushed than the fixed layout holds, the frame grows to cover them.
  if (base + (vs_top - vs_base) > end) end = vs_top;
  if (!(end < vs_limit)) vs_overflow();
  if (shape.checks_bindings && !(bds_top < bds_limit)) bds_overflow();

  LAOBJ* arguments = LSYMBOL::Snil;
  // Walking from the top down and consing onto the front leaves the list in call order.
  for (LAOBJ** a = vs_top; a > vs_base;) arguments = new (mobject(sizeof(LCONS))) LCONS(*--a, arguments);
  vs_top = end;

  LAOBJ* cell = LSYMBOL::Snil;
  // Each new cell is (NIL . previous), so cell N, made last, heads the chain, and its rest links
  // lead back to cell 1.
  for (int k = 1; k <= shape.cell_count; ++k) cell = new (mobject(sizeof(LCONS))) LCONS(LSYMBOL::Snil, cell);
  LAOBJ* newest = cell;
  auto make = [&](LCLOSURE_BODY body) {
    return make_cclosure(body, LSYMBOL::Snil, newest, m.module_object, m.module_data, m.module_data_length);
  };
  for (const ClosureCell& c : shape.closures) {
    LAOBJ* closure = make(c.body);
    // Cell c.cell lies cell_count - c.cell links behind the newest.
    LAOBJ* target = newest;
    // For example, with 5 cells, cell 3 is reached from cell 5 by following rest twice.
    for (int k = shape.cell_count; k > c.cell; --k) target = static_cast<LCONS*>(target)->rest;
    static_cast<LCONS*>(target)->first = closure;
  }
  LAOBJ* machine = make(shape.step_machine);
  LAOBJ* cursor = new (mobject(sizeof(LCONS))) LCONS(arguments, fixnum(0));

  // base[0] to base[2] become the engine's three arguments; the cursor pairs the argument list
  // with step 0.
  base[0] = m.VV[shape.command];
  base[1] = machine;
  base[2] = cursor;
  vs_base = base;
  vs_top = base + 3;
  call_or_link(m.VV[shape.run_command_engine], &m.slot_for(shape.run_command_engine).entry);
}

LAOBJ* plist_get(Closure& c, LAOBJ* plist, LAOBJ* key) { return c.call_primitive(Lgetf, {plist, key}); }

void plist_store(Closure& c, int cell, LAOBJ* value, int key) {
  c.cell(cell) = c.call_primitive(siLput_f, {c.cell(cell), value, c.k(key)});
}

}  // namespace kit
