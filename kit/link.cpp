/*
 * Makes a module's host calls. slot_for finds the link slot of a symbol constant. The value-stack
 * helpers stage the arguments, bracket them with vs_base and vs_top, make the call, take the first
 * value and put vs_top back at the frame's end. call_fixed and call_variadic pass their arguments
 * on the machine stack instead.
 */
#include "kit/link.h"

#include <string>

namespace kit {

LinkSlot& Module::slot_for(int constant_index) {
  // A linear search in which the first slot holding this constant wins.
  for (LinkSlot& s : link_slots)
    if (s.constant == constant_index) return s;
  // A call by a symbol the module has no slot for is a fault in the module's
  // slot table, reported as a host error rather than a crash.
  std::string message = std::string(name) + ": no link slot for constant " + std::to_string(constant_index);
  throw LispError(message.c_str());
}

namespace {

LAOBJ** stage(LAOBJ** at, std::initializer_list<LAOBJ*> args) {
  LAOBJ** p = at;
  for (LAOBJ* a : args) *p++ = a;
  return p;
}

LAOBJ* finish_call(LAOBJ** frame_end) {
  // The first value is read while the results still lie between vs_base and vs_top, before vs_top
  // is reset.
  LAOBJ* first = vs_top > vs_base ? vs_base[0] : LSYMBOL::Snil;
  vs_top = frame_end;
  return first;
}

}  // namespace

LAOBJ* call_primitive(void (*primitive)(), LAOBJ** at, LAOBJ** frame_end, std::initializer_list<LAOBJ*> args) {
  vs_base = at;
  vs_top = stage(at, args);
  primitive();
  return finish_call(frame_end);
}

LAOBJ* call_link_staged(Module& m, int symbol, LAOBJ** at, LAOBJ** end, LAOBJ** frame_end) {
  // The slot is found before vs_base and vs_top change, so a missing slot throws with the value
  // stack untouched.
  LinkSlot& slot = m.slot_for(symbol);
  vs_base = at;
  vs_top = end;
  call_or_link(m.VV[symbol], &slot.entry);
  return finish_call(frame_end);
}

LAOBJ* call_link(Module& m, int symbol, LAOBJ** at, LAOBJ** frame_end, std::initializer_list<LAOBJ*> args) {
  return call_link_staged(m, symbol, at, stage(at, args), frame_end);
}

LAOBJ* call_fixed(Module& m, int symbol, std::initializer_list<LAOBJ*> args) {
  LinkSlot& slot = m.slot_for(symbol);
  const LAOBJ* const* a = args.begin();
  LAOBJ* s = m.VV[symbol];
  // Only 1 or 3 arguments have a call shape; any other count is reported as a host error.
  switch (args.size()) {
    case 1:
      return call_fproc(s, &slot.entry, 1, a[0]);
    case 3:
      return call_fproc(s, &slot.entry, 3, a[0], a[1], a[2]);
    default: {
      std::string message = std::string(m.name) + ": a fixed machine-stack call takes 1 or 3 arguments";
      throw LispError(message.c_str());
    }
  }
}

LAOBJ* call_variadic(Module& m, int symbol, std::initializer_list<LAOBJ*> args) {
  LinkSlot& slot = m.slot_for(symbol);
  return call_vproc(m.VV[symbol], &slot.entry, static_cast<int>(args.size()), const_cast<LAOBJ**>(args.begin()));
}

}  // namespace kit
