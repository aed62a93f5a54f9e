// A module that breaks the value-stack, binding-stack and frame discipline on
// purpose, for the tests of the host's balance checks.  Each of its ways in
// (its initializer, functions called by symbol, its step machine and its step
// handler) commits the fault that the global `unbalanced_fault` names, or
// none when it names none, and returns NIL.  Two of the names are correct
// behaviour the checks must let pass.  Its constants are in unbalanced.data.
#include <map>

#include "runtime/quarnel.h"

namespace {

// ORDER unbalanced.data
enum Constant : int {
  fault_global,        // names the fault every way in commits
  special,             // the special variable the module binds
  tag,                 // the tag of unbalanced_caller's frame and of the faulty frames
  inner_tag,           // the tag of the frame a correct function opens inside
  operation,           // a host operation a script can make throw or fail
  function,            // commits the fault when called by symbol
  caller,              // (caller FUNCTION) calls FUNCTION by symbol inside a binding and a frame of its own
  command,             // starts a command whose step machine commits the fault
  machine,             // the step machine
  run_command_engine,  //
  step_handler_table,  //
  handler_key,         // the key the handler that commits the fault is stored under
  // The faults.
  binding,           // binds `special` and leaves the binding
  unbinding,         // undoes the newest binding, which its caller made
  open_frame,        // opens a frame in a helper that returns without popglobal
  closing_frame,     // closes the newest frame, which its caller opened
  base_moved,        // leaves its value one slot above its vs_base
  top_below_base,    // leaves vs_top one slot below its vs_base
  frame_then_throw,  // open_frame, then calls `operation` (which a script makes throw)
  frame_then_error,  // open_frame, then calls `operation` (which a script makes fail)
  uncaught_throw,    // opens a frame on `tag` and calls `operation` without catching a throw to it
  // Correct behaviour.
  throw_through,  // binds, opens a frame on `inner_tag` and calls `operation`; a throw to `tag` passes
  error_through,  // binds, opens a frame and calls `operation`; an error passes, leaving the binding
  // Faults against what the caller holds.
  other_special,    // the special variable swapped_binding binds
  swapped_binding,  // undoes the newest binding, which its caller made, and binds `other_special`
  // A fault of the call as a whole.
  library_exception,  // binds, opens a frame, and a library call throws std::out_of_range past both
  // A fault against the caller's frame.
  below_base,  // writes T into the slot just below its vs_base (where the value stack has one)
  // A fault against what the caller holds that leaves the same symbol bound.
  rebinding,  // undoes the newest binding, which its caller made, sets `special` to T and binds it to T again
  constant_count
};

LAOBJ* VV[constant_count];

// The value-stack top the initializer was given: the stack's bottom, as far
// as the module knows, so below_base writes only above it.
LAOBJ** bottom = nullptr;

LAOBJ* named_fault() {
  LAOBJ* value = static_cast<LSYMBOL*>(VV[fault_global])->value;
  return value == LSYMBOL::Unbound ? LSYMBOL::Snil : value;
}

void unbind_newest() {
  --bds_top;
  static_cast<LSYMBOL*>(bds_top->symbol)->value = bds_top->old_value;
}

// Calls `operation` with no arguments at `at`, above the caller's frame.
void call_operation(LAOBJ** at) {
  vs_base = vs_top = at;
  call_or_link(VV[operation], nullptr);
}

// Opens a frame and returns without closing it: the frame object dies here.
void open_and_forget() { VRK_TRY_INFO frame(1, VV[tag]); }

// Commits the named fault; `free` is the first value-stack slot above the
// running call's arguments.
void commit(LAOBJ** free) {
  LAOBJ* fault = named_fault();
  if (fault == VV[binding]) {
    bds_bind(VV[special], LSYMBOL::St);
  } else if (fault == VV[unbinding]) {
    unbind_newest();
  } else if (fault == VV[swapped_binding]) {
    unbind_newest();
    bds_bind(VV[other_special], LSYMBOL::St);
  } else if (fault == VV[rebinding]) {
    unbind_newest();
    setq(VV[special], LSYMBOL::St);
    bds_bind(VV[special], LSYMBOL::St);
  } else if (fault == VV[library_exception]) {
    static const std::map<int, int> empty;
    bds_bind(VV[special], LSYMBOL::St);
    VRK_TRY_INFO frame(1, VV[inner_tag]);
    static_cast<void>(empty.at(0));
    VRK_TRY_INFO::popglobal();
    unbind_newest();
  } else if (fault == VV[open_frame]) {
    open_and_forget();
  } else if (fault == VV[closing_frame]) {
    VRK_TRY_INFO::popglobal();
  } else if (fault == VV[frame_then_throw] || fault == VV[frame_then_error]) {
    open_and_forget();
    call_operation(free);
  } else if (fault == VV[uncaught_throw]) {
    VRK_TRY_INFO frame(1, VV[tag]);
    call_operation(free);
    VRK_TRY_INFO::popglobal();
  } else if (fault == VV[throw_through]) {
    bds_bind(VV[special], LSYMBOL::St);
    VRK_TRY_INFO frame(1, VV[inner_tag]);
    try {
      call_operation(free);
    } catch (const LispThrow& t) {
      if (t.frame != &frame) throw;  // a throw to another frame has unwound this one
    }
    VRK_TRY_INFO::popglobal();
    unbind_newest();
  } else if (fault == VV[error_through]) {
    bds_bind(VV[special], LSYMBOL::St);
    VRK_TRY_INFO frame(1, VV[inner_tag]);
    try {
      call_operation(free);
    } catch (const LispError&) {
      // The frame is closed on the way out; the binding is the host's to undo.
      VRK_TRY_INFO::popglobal();
      throw;
    }
    VRK_TRY_INFO::popglobal();
    unbind_newest();
  }
}

// Leaves NIL as the one value of a call whose frame starts at `base`, or
// leaves it off the base or writes below the base as the fault says.
void finish(LAOBJ** base) {
  LAOBJ* fault = named_fault();
  if (fault == VV[below_base] && base > bottom) base[-1] = LSYMBOL::St;
  if (fault == VV[base_moved]) ++base;
  base[0] = LSYMBOL::Snil;
  vs_base = base;
  vs_top = fault == VV[top_below_base] ? base - 1 : base + 1;
}

// The ways in that only commit the fault.
void faulty_entry() {
  LAOBJ** base = vs_base;
  commit(vs_top);
  finish(base);
}

void faulty_closure(LAOBJ** /*cells*/) { faulty_entry(); }

// (caller FUNCTION): binds `special` and opens a frame on `tag`, calls
// FUNCTION by symbol and returns its first value, or the value thrown to the
// frame; then closes the frame and undoes the binding.  An error closes the
// frame on its way out.
void caller_entry() {
  LAOBJ** base = vs_base;
  LAOBJ* callee = base[0];
  LAOBJ* result = LSYMBOL::Snil;
  bds_bind(VV[special], VV[caller]);
  {
    VRK_TRY_INFO frame(1, VV[tag]);
    try {
      vs_base = vs_top = base + 1;
      call_or_link(callee, nullptr);
      if (vs_top > vs_base) result = vs_base[0];
    } catch (const LispThrow& t) {
      if (t.frame != &frame) throw;
      result = vs_base[0];
    } catch (const LispError&) {
      VRK_TRY_INFO::popglobal();
      throw;
    }
    VRK_TRY_INFO::popglobal();
  }
  unbind_newest();
  base[0] = result;
  vs_base = base;
  vs_top = base + 1;
}

// (command): starts the command with `machine` as its step machine.
void command_entry() {
  LAOBJ** base = vs_base;
  base[0] = VV[command];
  base[1] = symbol_function(VV[machine]);
  base[2] = LSYMBOL::Snil;
  vs_top = base + 3;
  call_or_link(VV[run_command_engine], nullptr);
}

}  // namespace

__attribute__((visibility("default"))) void unbalanced_initialize(char* data, int length, LAOBJ* module) {
  LAOBJ** base = vs_top;
  bottom = base;
  set_VV_data(VV, constant_count, module, data, length);
  MFnew(VV[function], faulty_entry, module);
  MFnew(VV[machine], faulty_entry, module);
  MFnew(VV[caller], caller_entry, module);
  MFnew(VV[command], command_entry, module);
  LAOBJ* handler = make_cclosure(faulty_closure, LSYMBOL::Snil, LSYMBOL::Snil, module, data, length);
  base[0] = VV[handler_key];
  base[1] = symbol_value(VV[step_handler_table]);
  base[2] = list(1, handler);
  vs_base = base;
  vs_top = base + 3;
  siLhash_set();
  commit(base);
  finish(base);
}
