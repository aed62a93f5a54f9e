/*
 * Implements the value-stack frame of a compiled function. A constructor checks stack room and the
 * argument count, then reserves call_staging_slots above the arguments as scratch and moves vs_top
 * to the frame's end. Calls stage their operands in the scratch area. Tail calls and return_value
 * rewrite the frame from base_ so that vs_base and vs_top describe the function's values.
 */
#include "kit/frame.h"

#include "kit/link.h"

namespace kit {

Frame::Frame(Module& m, int argument_count, bool binds_specials) : m_(m), base_(vs_base) {
  // The frame ends strictly below vs_limit, so with 2 arguments it needs base_ + 26 < vs_limit.
  end_ = base_ + argument_count + call_staging_slots;
  if (!(end_ < vs_limit)) vs_overflow();
  if (binds_specials && !(bds_top < bds_limit)) bds_overflow();
  VS::check(argument_count);
  scratch_ = base_ + argument_count;
  // Callees now run above the staging area, so they cannot overwrite it.
  vs_top = end_;
}

Frame::Frame(Module& m, Arity arity) : m_(m), base_(vs_base) {
  std::ptrdiff_t given = vs_top - vs_base;
  int fixed = arity.required + arity.optional;
  // With keys the frame keeps every given argument. For example, one required argument and five
  // given keeps five, and keys_ spans base_+1 to base_+5.
  int kept = arity.keys ? static_cast<int>(given > fixed ? given : fixed) : fixed;
  end_ = base_ + kept + call_staging_slots;
  if (!(end_ < vs_limit)) vs_overflow();
  if (given < arity.required) too_few_arguments();
  if (!arity.keys && given > fixed) too_many_arguments();
  // Missing optional arguments read as NIL; arguments given beyond fixed stay untouched as keyword
  // pairs.
  for (std::ptrdiff_t i = given; i < fixed; ++i) base_[i] = LSYMBOL::Snil;
  if (arity.keys) {
    keys_ = base_ + fixed;
    keys_end_ = base_ + (given > fixed ? given : fixed);
  }
  scratch_ = base_ + kept;
  vs_top = end_;
}

void Frame::parse_keywords(std::initializer_list<int> keys, LAOBJ** values, LAOBJ** supplied) {
  LAOBJ* key_objects[call_staging_slots];
  int n = 0;
  // At most call_staging_slots keys fit in key_objects.
  for (int k : keys) key_objects[n++] = m_.VV[k];
  parse_key(keys_, keys_end_, n, key_objects, values, supplied);
}

LAOBJ* Frame::call(int symbol, std::initializer_list<LAOBJ*> operands) {
  return call_link(m_, symbol, scratch_, end_, operands);
}

LAOBJ* Frame::call_staged(int symbol, LAOBJ* const* first, LAOBJ* const* last) {
  LAOBJ** p = scratch_;
  while (first < last) *p++ = *first++;
  return call_link_staged(m_, symbol, scratch_, p, end_);
}

void Frame::call_keeping_values(int symbol, std::initializer_list<LAOBJ*> operands) {
  LAOBJ** p = scratch_;
  for (LAOBJ* o : operands) *p++ = o;
  // The callee's values are left from scratch_, where the caller reads them.
  vs_base = scratch_;
  vs_top = p;
  call_or_link(m_.VV[symbol], &m_.slot_for(symbol).entry);
}

LAOBJ* Frame::call_primitive(void (*primitive)(), std::initializer_list<LAOBJ*> operands) {
  return kit::call_primitive(primitive, scratch_, end_, operands);
}

void Frame::tail_call(int symbol, std::initializer_list<LAOBJ*> operands) {
  tail_call_staged(symbol, operands.begin(), operands.end());
}

void Frame::tail_call_staged(int symbol, LAOBJ* const* first, LAOBJ* const* last) {
  // The operands may be arguments of this frame: take them before staging.
  LAOBJ* staged[call_staging_slots];
  // The operands are first copied aside, then over base_, so operands that are this frame's own
  // arguments survive the overwrite.
  LAOBJ** p = staged;
  while (first < last) *p++ = *first++;
  LAOBJ** q = base_;
  for (LAOBJ** s = staged; s < p; ++s) *q++ = *s;
  vs_base = base_;
  vs_top = q;
  call_or_link(m_.VV[symbol], &m_.slot_for(symbol).entry);
}

void Frame::return_value(LAOBJ* value) {
  vs_base = base_;
  // One value at base_ with vs_top just past it.
  base_[0] = value;
  vs_top = base_ + 1;
}

}  // namespace kit
