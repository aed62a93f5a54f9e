// Calls by symbol: link slots, host operations with their scripted results,
// and the trace of recorded calls.
#include <cstdarg>
#include <deque>
#include <map>
#include <optional>

#include "host/host.h"

namespace host {
namespace {

// What a script chose for one call of an operation.
struct Scripted {
  enum Kind { values, error, throw_value } kind = values;
  Values results;
  std::string text;
  LAOBJ* tag = nullptr;
  LAOBJ* value = nullptr;
};

struct OperationState {
  Operation behaviour;
  std::deque<Scripted> queued;
  std::optional<Values> default_results;
  std::deque<LAOBJ*> status_changes;  // state_status values to set during the next calls
  StatusTiming status_timing = StatusTiming::as_called;
};

std::map<LAOBJ*, OperationState>& operations() {
  static std::map<LAOBJ*, OperationState> table;
  return table;
}

OperationState& operation_state(LAOBJ* symbol) {
  auto it = operations().find(symbol);
  if (it == operations().end()) error(print(symbol) + " is not a host operation");
  return it->second;
}

TraceLevel current_level = TraceLevel::ops;
std::function<void(const std::string&)> trace_sink;
std::string constants_module;

void emit(std::string_view name, std::span<LAOBJ* const> operands) {
  if (trace_sink) trace_sink(trace_line(name, operands));
}

// Gives the running command the status a script queued for a call of
// `symbol`; with no command running, the call is a host error.
void give_status(LAOBJ* symbol, LAOBJ* status) {
  if (!command_running())
    error(symbol_name(symbol) + ": no command is running for the queued `status " + symbol_name(symbol) + " " +
          trace_print(status) + "`");
  set_command_status(status);
}

// What the call of an operation gives back: a result, error or throw the
// script chose, or else its default or its behaviour.
Values chosen_results(LAOBJ* symbol, OperationState& op, const Values& arguments) {
  if (!op.queued.empty()) {
    Scripted next = op.queued.front();
    op.queued.pop_front();
    switch (next.kind) {
      case Scripted::error:
        error(symbol_name(symbol) + ": " + (next.text.empty() ? std::string("error chosen by the script") : next.text));
      case Scripted::throw_value:
        throw_to(next.tag, next.value);
      case Scripted::values:
        return next.results;
    }
  }
  if (op.default_results) return *op.default_results;
  if (op.behaviour) return op.behaviour(arguments);
  return {nil()};
}

Values run_operation(LAOBJ* symbol, OperationState& op, const Values& arguments) {
  // The host may change the running command's status from inside any of its
  // operations; a script chooses when.
  if (op.status_changes.empty()) return chosen_results(symbol, op, arguments);
  LAOBJ* status = op.status_changes.front();
  op.status_changes.pop_front();
  // A call that the script makes end in an error or a throw starts nothing:
  // the status goes to the command running as it is called, whatever the
  // operation, and with none running that is the error, the scripted one
  // staying queued for the next call.
  bool scripted_to_fail = !op.queued.empty() && op.queued.front().kind != Scripted::values;
  if (op.status_timing == StatusTiming::as_called || scripted_to_fail) {
    give_status(symbol, status);
    return chosen_results(symbol, op, arguments);
  }
  // The command running when the call ends gets it: the one the call
  // started.  A call that an error or a throw ends gives it to the command
  // running then, if any, and goes on as it was going; with none running,
  // the status stays queued for the next call.
  Values results;
  try {
    results = chosen_results(symbol, op, arguments);
  } catch (...) {
    if (command_running())
      set_command_status(status);
    else
      op.status_changes.push_front(status);
    throw;
  }
  give_status(symbol, status);
  return results;
}

}  // namespace

void define_operation(const std::string& name, Operation behaviour, StatusTiming status_timing) {
  OperationState& op = operations()[intern(name)];
  op.behaviour = std::move(behaviour);
  op.status_timing = status_timing;
}

bool is_operation(LAOBJ* symbol) { return operations().count(symbol) != 0; }

void queue_result(LAOBJ* operation, const Values& values) {
  operation_state(operation).queued.push_back({Scripted::values, values, "", nullptr, nullptr});
}
void set_default_result(LAOBJ* operation, const Values& values) { operation_state(operation).default_results = values; }
void queue_error(LAOBJ* operation, const std::string& text) {
  operation_state(operation).queued.push_back({Scripted::error, {}, text, nullptr, nullptr});
}
void queue_throw(LAOBJ* operation, LAOBJ* tag, LAOBJ* value) {
  operation_state(operation).queued.push_back({Scripted::throw_value, {}, "", tag, value});
}
void queue_status_change(LAOBJ* operation, LAOBJ* status) {
  operation_state(operation).status_changes.push_back(status);
}
void clear_scripted_results() {
  for (auto& [symbol, op] : operations()) {
    op.status_changes.clear();
    op.queued.clear();
    op.default_results.reset();
  }
}

void forget_operations() { operations().clear(); }

Values run_scripted_operation(LAOBJ* symbol, const Values& arguments) {
  return run_operation(symbol, operation_state(symbol), arguments);
}

void call_symbol_function(LAOBJ* symbol) {
  LSYMBOL* s = as_symbol(symbol, "call");
  std::span<LAOBJ* const> arguments(vs_base, vs_top);
  if (s->function != nullptr) {
    trace_operation(printed_name(s), arguments);
    funcall_object(s->function, Callee{nullptr, symbol});
    return;
  }
  auto it = operations().find(symbol);
  if (it == operations().end()) error(symbol_name(symbol) + ": undefined function");
  trace_operation(printed_name(s), arguments);
  LAOBJ** base = vs_base;
  Values results = run_operation(symbol, it->second, Values(arguments.begin(), arguments.end()));
  if (base + results.size() >= vs_limit) vs_overflow();
  for (std::size_t i = 0; i < results.size(); ++i) base[i] = results[i];
  vs_base = base;
  vs_top = base + results.size();
}

// ----------------------------------------------------------------- trace

void set_trace_level(TraceLevel level) { current_level = level; }
TraceLevel trace_level() { return current_level; }
void set_trace_sink(std::function<void(const std::string&)> sink) { trace_sink = std::move(sink); }
void set_trace_constants(const std::string& module_name) { constants_module = module_name; }

bool name_constant(const std::string& module_name, LAOBJ* x, std::string& out);  // loader.cpp

// Names the chosen module's constants, when a module is chosen.
const ConstantNamer& trace_namer() {
  static const ConstantNamer none;
  static const ConstantNamer constants = [](LAOBJ* y, std::string& out) {
    return name_constant(constants_module, y, out);
  };
  return constants_module.empty() ? none : constants;
}

std::string trace_print(LAOBJ* x) { return print(x, trace_namer()); }

std::string trace_line(std::string_view head, std::span<LAOBJ* const> values) {
  return print_line(head, values, trace_namer());
}

void trace_operation(std::string_view name, std::span<LAOBJ* const> operands) {
  if (current_level != TraceLevel::off) emit(name, operands);
}

void trace_primitive(std::string_view name, std::span<LAOBJ* const> operands) {
  if (current_level == TraceLevel::all) emit(name, operands);
}

}  // namespace host

// ------------------------------------------------------------ link slots
// The host never stores a resolved entry into a slot: every call through a
// slot comes here, so that each one is resolved and recorded alike.

void call_or_link(LAOBJ* symbol, void** /*slot*/) { host::call_symbol_function(symbol); }

namespace {

LAOBJ* call_with_machine_arguments(LAOBJ* symbol, int n, LAOBJ** arguments) {
  LAOBJ** saved_base = vs_base;
  LAOBJ** saved_top = vs_top;
  LAOBJ** base = vs_top;
  if (n < 0) host::error(host::symbol_name(symbol) + ": negative argument count");
  if (base + n >= vs_limit) vs_overflow();
  for (int i = 0; i < n; ++i) base[i] = arguments[i];
  vs_base = base;
  vs_top = base + n;
  host::call_symbol_function(symbol);
  LAOBJ* result = vs_top > vs_base ? vs_base[0] : LSYMBOL::Snil;
  vs_base = saved_base;
  vs_top = saved_top;
  return result;
}

}  // namespace

LAOBJ* call_fproc(LAOBJ* symbol, void** /*slot*/, int n, ...) {
  std::vector<LAOBJ*> arguments(n > 0 ? n : 0);
  va_list ap;
  va_start(ap, n);
  for (int i = 0; i < n; ++i) arguments[i] = va_arg(ap, LAOBJ*);
  va_end(ap);
  return call_with_machine_arguments(symbol, n, arguments.data());
}

LAOBJ* call_vproc(LAOBJ* symbol, void** /*slot*/, int n, LAOBJ** arguments) {
  return call_with_machine_arguments(symbol, n, arguments);
}
