// The value stack, the binding stack, protected frames, errors and throws,
// symbol values and properties, and function and closure objects.
#include <cxxabi.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/host.h"

namespace {

constexpr std::size_t value_stack_size = 64 * 1024;
constexpr std::size_t binding_stack_size = 4 * 1024;

LAOBJ* value_stack[value_stack_size];
bds_bd binding_stack[binding_stack_size];

// A protected frame the host knows to be open, innermost last.  The host
// keeps its own copy of what a throw needs, so that it never reads a frame
// object: one whose scope ended without popglobal is dead stack memory.
struct OpenFrame {
  VRK_TRY_INFO* frame;  // names the frame; never read through
  int kind;
  LAOBJ* tag;
  bds_bd* bds_depth;
  LAOBJ** vs_saved_top;
  std::size_t opened_in;  // how many checked calls were running when it opened
  bool live;              // false once its scope ended while it was open
};
std::vector<OpenFrame> open_frames;

// The checked calls now running, innermost last.
std::vector<const host::CheckedCall*> running_calls;

// For each checked call now running, outermost first, the value stack from
// its bottom up to the vs_base the call was given, as it was when the call
// began.
std::vector<LAOBJ*> below_base_copies;

char* copy_text(const char* text) {
  std::size_t n = std::strlen(text);
  char* copy = new char[n + 1];
  std::memcpy(copy, text, n + 1);
  return copy;
}

std::size_t argument_count() { return static_cast<std::size_t>(vs_top - vs_base); }

}  // namespace

LAOBJ** vs_base = value_stack;
LAOBJ** vs_top = value_stack;
LAOBJ** vs_limit = value_stack + value_stack_size;
VS vs;
bds_bd* bds_top = binding_stack;
bds_bd* bds_limit = binding_stack + binding_stack_size;

// ---------------------------------------------------------------- errors

LispError::LispError(const char* message_text) : text(copy_text(message_text)) {}
LispError::~LispError() { delete[] text; }
const char* LispError::message() const { return text; }

LispThrow::LispThrow(VRK_TRY_INFO* target) : frame(target) {}
LispThrow::~LispThrow() = default;

namespace host {

// While `step_error_hook` holds the function of `guarded_step_handler`, an
// error becomes a throw of its message to `guarded_step_tag`: that is how the
// host hands errors inside a build script's guarded step to the step.
void error(const std::string& message, LAOBJ* operand) {
  LAOBJ* hook_value = reinterpret_cast<LSYMBOL*>(intern("step_error_hook"))->value;
  LAOBJ* handler = reinterpret_cast<LSYMBOL*>(intern("guarded_step_handler"))->function;
  if (handler != nullptr && hook_value == handler) throw_to(intern("guarded_step_tag"), make_string(message));
  std::string text = nul_shown(message);
  if (operand != nullptr) throw OperandError(text.c_str(), operand);
  throw LispError(text.c_str());
}

std::string nul_shown(std::string_view text) {
  std::string out;
  for (std::size_t from = 0;;) {
    std::size_t nul = text.find('\0', from);
    out.append(text.substr(from, nul - from));
    if (nul == std::string_view::npos) return out;
    out += "\\x00";
    from = nul + 1;
  }
}

namespace {

// Undoes the special bindings above `depth`, newest first.
void unbind_to(bds_bd* depth) {
  while (bds_top > depth) {
    --bds_top;
    reinterpret_cast<LSYMBOL*>(bds_top->symbol)->value = bds_top->old_value;
  }
}

std::string slots(std::ptrdiff_t n) { return std::to_string(n) + (n == 1 ? " slot" : " slots"); }

std::string frame_text(const OpenFrame& f) {
  return f.kind == 1 ? "an open frame for tag " + print(f.tag) : "an open frame of kind " + std::to_string(f.kind);
}

// The call that opened a frame, or the innermost call running.
std::string call_name(std::size_t calls_running) {
  if (calls_running == 0 || calls_running > running_calls.size()) return "module code";
  return describe(running_calls[calls_running - 1]->callee());
}

[[noreturn]] void violation(const std::string& name, const std::vector<std::string>& faults,
                            const std::string& context = "") {
  std::string message = "balance check: " + name;
  for (std::size_t i = 0; i < faults.size(); ++i) message += (i == 0 ? " " : "; ") + faults[i];
  throw BalanceError(nul_shown(message + context).c_str());
}

// A frame whose scope ended while it was open: the call that opened it left
// it behind.  Every dead frame is dropped before the fault is signalled, so
// nothing reads one later.
[[noreturn]] void stale_frame(const OpenFrame& dead) {
  OpenFrame f = dead;
  std::erase_if(open_frames, [](const OpenFrame& o) { return !o.live; });
  violation(call_name(f.opened_in), {"left " + frame_text(f)});
}

}  // namespace

void throw_to(LAOBJ* tag, LAOBJ* value) {
  std::size_t n = open_frames.size();
  for (; n > 0; --n) {
    const OpenFrame& f = open_frames[n - 1];
    if (!f.live) stale_frame(f);
    if (f.kind == 1 && f.tag == tag) break;
  }
  if (n == 0) throw LispError(("throw: no catcher for tag " + print(tag)).c_str());
  OpenFrame target = open_frames[n - 1];
  // Unwind the special bindings made inside the frame; frames inside the
  // target are gone with the throw.
  unbind_to(target.bds_depth);
  open_frames.resize(n);
  vs_base = target.vs_saved_top;
  vs_base[0] = value;
  vs_top = vs_base + 1;
  throw LispThrow(target.frame);
}

void reset_stacks() {
  unbind_to(binding_stack);
  open_frames.clear();
  vs_base = vs_top = value_stack;
  vs_limit = value_stack + value_stack_size;
}

// ------------------------------------------------------- balance checks

std::string describe(const Callee& callee) {
  if (callee.role == nullptr && callee.subject == nullptr) return std::string(callee.text);
  std::string subject = callee.subject == nullptr ? std::string(callee.text) : print(callee.subject);
  if (callee.role != nullptr) return callee.role + (" " + subject);
  switch (callee.subject->type) {
    case LType::Function:
      return print(static_cast<LFUNCTION*>(callee.subject)->name);
    case LType::Closure: {
      LAOBJ* module = static_cast<LCLOSURE*>(callee.subject)->module;
      if (module != nullptr && module->type == LType::Module)
        return "a closure of " + print(static_cast<LMODULE*>(module)->name);
      return "a closure";
    }
    default:
      return subject;
  }
}

CheckedCall::CheckedCall(LAOBJ** base, const Callee& callee)
    : base_(base),
      bds_(bds_top),
      frames_(open_frames.size()),
      newest_(bds_top > binding_stack ? bds_top[-1] : bds_bd{nullptr, nullptr}),
      newest_value_(newest_.symbol != nullptr ? reinterpret_cast<LSYMBOL*>(newest_.symbol)->value : nullptr),
      below_copy_(below_base_copies.size()),
      callee_(callee) {
  if (base > value_stack && base <= value_stack + value_stack_size)
    below_base_copies.insert(below_base_copies.end(), value_stack, base);
  running_calls.push_back(this);
}

CheckedCall::~CheckedCall() {
  if (!running_calls.empty() && running_calls.back() == this) running_calls.pop_back();
  below_base_copies.resize(below_copy_);
}

// Slots below the call's vs_base that differ from what they held when it
// began: the call wrote into its callers' frames.  They get their values back.
void CheckedCall::check_below_base(std::vector<std::string>& faults) {
  LAOBJ** copy = below_base_copies.data() + below_copy_;
  std::size_t count = below_base_copies.size() - below_copy_;
  std::ptrdiff_t changed = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (value_stack[i] == copy[i]) continue;
    value_stack[i] = copy[i];
    ++changed;
  }
  if (changed > 0) faults.push_back("changed " + slots(changed) + " below the vs_base it was given");
}

// What a call left on the binding stack and among the protected frames,
// appended to `faults`; both are put back at the marks `depth` and `frames`.
// `strict` bindings are a fault when left; otherwise (an error or a throw
// leaving the call) the host undoes them itself, as its unwinding does.  At
// the call's own mark the caller's newest binding must be the one it had: a
// call that undid it and bound another symbol in its place leaves the depth
// as it was.
void CheckedCall::check_bindings_and_frames(bds_bd* depth, std::size_t frames, bool strict,
                                            std::vector<std::string>& faults) {
  bool undone = false;
  if (bds_top < binding_stack || bds_top > bds_limit) {
    faults.push_back("left the binding stack top outside the binding stack");
    bds_top = depth;
  } else if (bds_top > depth) {
    if (strict)
      for (bds_bd* b = depth; b < bds_top; ++b) faults.push_back("left a binding of " + print(b->symbol));
    unbind_to(depth);
  } else if (bds_top < depth) {
    for (bds_bd* b = bds_top; b < depth; ++b)
      faults.push_back("undid a binding of " + print(b->symbol) + " it did not make");
    bds_top = depth;
    undone = true;
  }
  if (depth == bds_ && newest_.symbol != nullptr) {
    bds_bd& entry = bds_[-1];
    bool intact = entry.symbol == newest_.symbol && entry.old_value == newest_.old_value;
    if (!intact && !undone) {
      faults.push_back("replaced its caller's binding of " + print(newest_.symbol) + " with one of " +
                       print(entry.symbol));
      if (is_symbol(entry.symbol)) reinterpret_cast<LSYMBOL*>(entry.symbol)->value = entry.old_value;
    }
    // The caller's binding again, with the value it had when the call began.
    if (!intact || undone) {
      entry = newest_;
      reinterpret_cast<LSYMBOL*>(newest_.symbol)->value = newest_value_;
    }
  }
  for (std::size_t i = frames; i < open_frames.size(); ++i) faults.push_back("left " + frame_text(open_frames[i]));
  if (open_frames.size() > frames) open_frames.resize(frames);
}

void CheckedCall::returned() {
  std::vector<std::string> faults;
  LAOBJ** stack_end = value_stack + value_stack_size;
  if (vs_base < value_stack || vs_base > stack_end || vs_top < value_stack || vs_top > stack_end)
    faults.push_back("left vs_base or vs_top outside the value stack");
  else if (vs_base != base_)
    faults.push_back("left its values " + slots(vs_base > base_ ? vs_base - base_ : base_ - vs_base) +
                     (vs_base > base_ ? " above" : " below") + " the vs_base it was given");
  else if (vs_top < vs_base)
    faults.push_back("left vs_top " + slots(vs_base - vs_top) + " below vs_base");
  check_below_base(faults);
  check_bindings_and_frames(bds_, frames_, true, faults);
  if (faults.empty()) return;
  vs_base = vs_top = base_;
  violation(describe(callee_), faults);
}

void CheckedCall::left_by(const LispError& error) {
  std::vector<std::string> faults;
  check_below_base(faults);
  check_bindings_and_frames(bds_, frames_, false, faults);
  // A violation found further in has been signalled already.
  if (faults.empty() || dynamic_cast<const BalanceError*>(&error) != nullptr) return;
  vs_base = vs_top = base_;
  violation(describe(callee_), faults, std::string(" (on its way out with the error: ") + error.message() + ")");
}

void CheckedCall::left_by(const LispThrow& thrown) {
  // The frame the throw is for: one that a caller opened lets it pass, and
  // the host undoes what was bound on its way; one that this call opened, and
  // did not catch the throw in, is a frame left open.
  std::size_t n = open_frames.size();
  while (n > 0 && open_frames[n - 1].frame != thrown.frame) --n;
  std::vector<std::string> faults;
  std::string context;
  if (n > 0 && n <= frames_) {
    check_bindings_and_frames(open_frames[n - 1].bds_depth, n, false, faults);
    if (faults.empty()) return;
    context = " (while a throw passed)";
  } else {
    check_below_base(faults);
    check_bindings_and_frames(bds_, frames_, false, faults);
    if (n == 0)
      faults.push_back("let a throw go on to a frame that is no longer open");
    else
      context = " (a throw to it went out of the call)";
  }
  vs_base = vs_top = base_;
  violation(describe(callee_), faults, context);
}

void CheckedCall::left_by_other_exception() {
  const std::type_info* type = abi::__cxa_current_exception_type();
  std::string what;
  try {
    throw;
  } catch (const abi::__forced_unwind&) {
    throw;  // a thread's cancellation is no exception of the call's
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  std::string type_name = "an exception of unknown type";
  if (type != nullptr) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                                          &std::free);
    type_name = status == 0 && demangled ? demangled.get() : type->name();
  }
  std::vector<std::string> faults{"let a C++ exception escape: " + type_name + (what.empty() ? "" : ": " + what)};
  // The frames the call opened died as the exception passed: they go with it
  // and are not reported apart.
  if (open_frames.size() > frames_) open_frames.resize(frames_);
  check_below_base(faults);
  check_bindings_and_frames(bds_, frames_, false, faults);
  vs_base = vs_top = base_;
  violation(describe(callee_), faults);
}

LAOBJ** value_stack_base() { return value_stack; }
void set_value_stack_limit(LAOBJ** limit) { vs_limit = limit; }
std::size_t value_stack_capacity() { return value_stack_size; }

}  // namespace host

namespace {

// An argument-count error, naming the function that found it: a function
// checks its arguments on entry, before it calls anything, so it is the
// innermost call running.  A closure called as itself has no name to give.
[[noreturn]] void argument_error(const std::string& reason) {
  if (running_calls.empty()) host::error(reason);
  const host::Callee& callee = running_calls.back()->callee();
  if (callee.role == nullptr && callee.subject != nullptr && callee.subject->type == LType::Closure)
    host::error(reason);
  host::error(host::describe(callee) + ": " + reason);
}

}  // namespace

void vs_overflow() { host::error("value stack overflow"); }
void bds_overflow() { host::error("binding stack overflow"); }
void too_few_arguments() { argument_error("too few arguments"); }
void too_many_arguments() { argument_error("too many arguments"); }

LAOBJ** VS::top() { return vs_top; }

void VS::check(int n) {
  std::size_t count = argument_count();
  std::string counts = std::to_string(count) + " given, " + std::to_string(n) + " expected";
  if (count < static_cast<std::size_t>(n)) argument_error("too few arguments: " + counts);
  if (count > static_cast<std::size_t>(n)) argument_error("too many arguments: " + counts);
}

void Lerror() {
  host::Values args(vs_base, vs_top);
  host::trace_operation("Lerror", args);
  std::string message;
  if (args.empty()) {
    message = "error";
  } else if (host::is_string(args[0])) {
    message = host::format(host::string_text(args[0]), host::Values(args.begin() + 1, args.end()), "Lerror");
  } else {
    message = host::trace_print(args[0]);
    for (std::size_t i = 1; i < args.size(); ++i) {
      message += ' ';
      message += host::trace_print(args[i]);
    }
  }
  host::error("Lerror: " + message);
}

// -------------------------------------------------------- binding stack

void bds_bind(LAOBJ* const& symbol, LAOBJ* const& value) {
  if (bds_top >= bds_limit) bds_overflow();
  LSYMBOL* s = host::as_symbol(symbol, "bds_bind");
  bds_top->symbol = symbol;
  bds_top->old_value = s->value;
  ++bds_top;
  s->value = value;
}

// ------------------------------------------------------- protected frames

VRK_TRY_INFO::VRK_TRY_INFO(int frame_kind, LAOBJ* frame_tag)
    : kind(frame_kind),
      tag(frame_tag),
      bds_depth(bds_top),
      vs_saved_top(vs_top),
      previous(open_frames.empty() ? nullptr : open_frames.back().frame) {
  open_frames.push_back({this, kind, tag, bds_depth, vs_saved_top, running_calls.size(), true});
}

VRK_TRY_INFO::~VRK_TRY_INFO() {
  for (auto f = open_frames.rbegin(); f != open_frames.rend(); ++f) {
    if (f->frame == this && f->live) {
      f->live = false;
      return;
    }
  }
}

void VRK_TRY_INFO::popglobal() {
  if (!open_frames.empty() && !open_frames.back().live) host::stale_frame(open_frames.back());
  // A call may close only the frames it opened itself.
  if (open_frames.empty() || open_frames.back().opened_in < running_calls.size())
    host::violation(host::call_name(running_calls.size()), {"closed a protected frame it did not open"});
  open_frames.pop_back();
}

// ------------------------------------------------------------- symbols

void setq(LAOBJ* const& symbol, LAOBJ* const& value) {
  host::trace_primitive("setq", {symbol, value});
  LSYMBOL* s = host::as_symbol(symbol, "setq", host::from_constants);
  if (symbol == LSYMBOL::Snil || symbol == LSYMBOL::St)
    host::error("setq: " + host::print(symbol) + " is a constant", symbol);
  s->value = value;
}

LAOBJ* symbol_value(LAOBJ* const& symbol) {
  host::trace_primitive("symbol_value", {symbol});
  LSYMBOL* s = host::as_symbol(symbol, "symbol_value", host::from_constants);
  if (s->value == LSYMBOL::Unbound) host::error("symbol_value: " + host::print(symbol) + " has no value");
  return s->value;
}

bool boundp(LAOBJ* symbol) { return host::as_symbol(symbol, "boundp")->value != LSYMBOL::Unbound; }

LAOBJ* symbol_function(LAOBJ* const& symbol) {
  LSYMBOL* s = host::as_symbol(symbol, "symbol_function");
  if (s->function == nullptr) host::error("symbol_function: " + host::print(symbol) + " has no function");
  return s->function;
}

void putprop(LAOBJ* const& symbol, LAOBJ* const& value, LAOBJ* const& indicator) {
  host::trace_primitive("putprop", {symbol, value, indicator});
  LSYMBOL* s = host::as_symbol(symbol, "putprop", host::from_constants);
  s->plist = host::plist_put(s->plist, value, indicator, "putprop");
}

// ------------------------------------------------ functions and closures

void MFnew(LAOBJ* const& symbol, LFUNCTION_ENTRY function, LAOBJ* const& module) {
  host::trace_primitive("MFnew", {symbol, module});
  LSYMBOL* s = host::as_symbol(symbol, "MFnew", host::from_constants);
  s->function = host::make_function(function, symbol, module);
}

LAOBJ* make_cclosure(LCLOSURE_BODY body, LAOBJ* info, LAOBJ* environment, LAOBJ* module, char* data, int data_length) {
  auto* c = new (mobject(sizeof(LCLOSURE))) LCLOSURE;
  c->type = LType::Closure;
  c->body = body;
  c->info = info;
  c->environment = environment;
  c->module = module;
  c->data = data;
  c->data_length = data_length;
  return c;
}

namespace host {

// Calls a closure: its body receives the vector of its cells, newest first.
static void call_closure(LCLOSURE* c) {
  std::vector<LAOBJ*> cells;
  for (LAOBJ* cell = c->environment; cell != nullptr && cell->type == LType::Cons;
       cell = static_cast<LCONS*>(cell)->rest)
    cells.push_back(cell);
  cells.push_back(nullptr);
  c->body(cells.data());
}

void call_symbol_function(LAOBJ* symbol);  // link.cpp: traced call by symbol

// Module code runs under the balance checks, named by `callee` or else by
// the function itself.
void funcall_object(LAOBJ* function, Callee callee) {
  if (function == nullptr) error("funcall: no function");
  if (callee.role == nullptr && callee.subject == nullptr && callee.text.empty()) callee.subject = function;
  switch (function->type) {
    case LType::Closure:
      checked_call(vs_base, callee, [&] { call_closure(static_cast<LCLOSURE*>(function)); });
      return;
    case LType::Function:
      checked_call(vs_base, callee, [&] { static_cast<LFUNCTION*>(function)->entry(); });
      return;
    case LType::Symbol:
      call_symbol_function(function);
      return;
    default:
      error("funcall: " + print(function) + " is not a function");
  }
}

Values call_function(LAOBJ* function, const Values& arguments, const Callee& callee) {
  LAOBJ** saved_base = vs_base;
  LAOBJ** base = vs_top;
  if (base + arguments.size() >= vs_limit) vs_overflow();
  for (std::size_t i = 0; i < arguments.size(); ++i) base[i] = arguments[i];
  vs_base = base;
  vs_top = base + arguments.size();
  funcall_object(function, callee);
  Values results(vs_base, vs_top);
  vs_base = saved_base;
  vs_top = base;
  return results;
}

}  // namespace host

void funcall(LAOBJ* function) { host::funcall_object(function); }
