// The value stack, the binding stack, protected frames, errors and throws,
// symbol values and properties, and function and closure objects.
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "host/host.h"

namespace {

constexpr std::size_t value_stack_size = 64 * 1024;
constexpr std::size_t binding_stack_size = 4 * 1024;

LAOBJ* value_stack[value_stack_size];
bds_bd binding_stack[binding_stack_size];
VRK_TRY_INFO* frame_chain = nullptr;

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
void error(const std::string& message) {
  LAOBJ* hook_value = reinterpret_cast<LSYMBOL*>(intern("step_error_hook"))->value;
  LAOBJ* handler = reinterpret_cast<LSYMBOL*>(intern("guarded_step_handler"))->function;
  if (handler != nullptr && hook_value == handler) throw_to(intern("guarded_step_tag"), make_string(message));
  throw LispError(message.c_str());
}

void throw_to(LAOBJ* tag, LAOBJ* value) {
  VRK_TRY_INFO* frame = frame_chain;
  while (frame != nullptr && !(frame->kind == 1 && frame->tag == tag)) frame = frame->previous;
  if (frame == nullptr) throw LispError(("throw: no catcher for tag " + print(tag)).c_str());
  // Unwind the special bindings made inside the frame, newest first.
  while (bds_top > frame->bds_depth) {
    --bds_top;
    reinterpret_cast<LSYMBOL*>(bds_top->symbol)->value = bds_top->old_value;
  }
  // Frames inside the target are gone with the throw.
  frame_chain = frame;
  vs_base = frame->vs_saved_top;
  vs_base[0] = value;
  vs_top = vs_base + 1;
  throw LispThrow(frame);
}

void reset_stacks() {
  while (bds_top > binding_stack) {
    --bds_top;
    reinterpret_cast<LSYMBOL*>(bds_top->symbol)->value = bds_top->old_value;
  }
  frame_chain = nullptr;
  vs_base = vs_top = value_stack;
  vs_limit = value_stack + value_stack_size;
}

LAOBJ** value_stack_base() { return value_stack; }
void set_value_stack_limit(LAOBJ** limit) { vs_limit = limit; }
std::size_t value_stack_capacity() { return value_stack_size; }

}  // namespace host

void vs_overflow() { host::error("value stack overflow"); }
void bds_overflow() { host::error("binding stack overflow"); }
void too_few_arguments() { host::error("too few arguments"); }
void too_many_arguments() { host::error("too many arguments"); }

LAOBJ** VS::top() { return vs_top; }

void VS::check(int n) {
  std::size_t count = argument_count();
  if (count < static_cast<std::size_t>(n))
    host::error("too few arguments: " + std::to_string(count) + " given, " + std::to_string(n) + " expected");
  if (count > static_cast<std::size_t>(n))
    host::error("too many arguments: " + std::to_string(count) + " given, " + std::to_string(n) + " expected");
}

void Lerror() {
  host::Values args(vs_base, vs_top);
  host::trace_operation("Lerror", args);
  std::string message;
  if (args.empty()) {
    message = "error";
  } else if (host::is_string(args[0])) {
    message = host::format(host::string_text(args[0]), host::Values(args.begin() + 1, args.end()));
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
    : kind(frame_kind), tag(frame_tag), bds_depth(bds_top), vs_saved_top(vs_top), previous(frame_chain) {
  frame_chain = this;
}

void VRK_TRY_INFO::popglobal() {
  if (frame_chain == nullptr) host::error("VRK_TRY_INFO::popglobal: no protected frame is open");
  frame_chain = frame_chain->previous;
}

// ------------------------------------------------------------- symbols

void setq(LAOBJ* const& symbol, LAOBJ* const& value) {
  host::trace_primitive("setq", {symbol, value});
  LSYMBOL* s = host::as_symbol(symbol, "setq");
  if (symbol == LSYMBOL::Snil || symbol == LSYMBOL::St) host::error("setq: " + host::print(symbol) + " is a constant");
  s->value = value;
}

LAOBJ* symbol_value(LAOBJ* const& symbol) {
  host::trace_primitive("symbol_value", {symbol});
  LSYMBOL* s = host::as_symbol(symbol, "symbol_value");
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
  LSYMBOL* s = host::as_symbol(symbol, "putprop");
  s->plist = host::plist_put(s->plist, value, indicator);
}

// ------------------------------------------------ functions and closures

void MFnew(LAOBJ* const& symbol, LFUNCTION_ENTRY function, LAOBJ* const& module) {
  host::trace_primitive("MFnew", {symbol, module});
  LSYMBOL* s = host::as_symbol(symbol, "MFnew");
  s->function = host::make_function(function, symbol, module);
}

LAOBJ* make_cclosure(LCLOSURE_BODY body, LAOBJ* info, LAOBJ* environment, LAOBJ* module, char* data,
                     int data_length) {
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

void funcall_object(LAOBJ* function) {
  if (function == nullptr) error("funcall: no function");
  switch (function->type) {
    case LType::Closure:
      call_closure(static_cast<LCLOSURE*>(function));
      return;
    case LType::Function:
      static_cast<LFUNCTION*>(function)->entry();
      return;
    case LType::Symbol:
      call_symbol_function(function);
      return;
    default:
      error("funcall: " + print(function) + " is not a function");
  }
}

Values call_function(LAOBJ* function, const Values& arguments) {
  LAOBJ** saved_base = vs_base;
  LAOBJ** base = vs_top;
  if (base + arguments.size() >= vs_limit) vs_overflow();
  for (std::size_t i = 0; i < arguments.size(); ++i) base[i] = arguments[i];
  vs_base = base;
  vs_top = base + arguments.size();
  funcall_object(function);
  Values results(vs_base, vs_top);
  vs_base = saved_base;
  vs_top = base;
  return results;
}

}  // namespace host

void funcall(LAOBJ* function) { host::funcall_object(function); }
