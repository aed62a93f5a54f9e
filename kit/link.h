// Calls through link slots and into value-stack primitives, with the
// value-stack discipline in one place: arguments are staged from `at`,
// vs_base and vs_top bracket them for the call, and vs_top goes back to
// `frame_end` afterwards.
#pragma once

#include <initializer_list>

#include "kit/module.h"

namespace kit {

// Stages `args` from `at`, calls `primitive` and returns its first value
// (NIL when it gave none).  vs_top is left at `frame_end`.
LAOBJ* call_primitive(void (*primitive)(), LAOBJ** at, LAOBJ** frame_end, std::initializer_list<LAOBJ*> args);

// The same for the function of a symbol, through the module's link slot for
// symbol constant `symbol`.
LAOBJ* call_link(Module& m, int symbol, LAOBJ** at, LAOBJ** frame_end, std::initializer_list<LAOBJ*> args);

// The same with the arguments already staged from `at` to `end`.
LAOBJ* call_link_staged(Module& m, int symbol, LAOBJ** at, LAOBJ** end, LAOBJ** frame_end);

// Machine-stack link slots: a fixed count of arguments, or a count followed by
// the arguments; the result comes back directly.
LAOBJ* call_fixed(Module& m, int symbol, std::initializer_list<LAOBJ*> args);
LAOBJ* call_variadic(Module& m, int symbol, std::initializer_list<LAOBJ*> args);

}  // namespace kit
