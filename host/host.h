// The stand-in host's own interface: what its parts, the session program and
// the tests use beyond the runtime interface that modules see.
#pragma once

#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/quarnel.h"

namespace host {

using Values = std::vector<LAOBJ*>;

// ------------------------------------------------------------- objects

LAOBJ* nil();
LAOBJ* t();
inline bool is_nil(LAOBJ* x) { return x == LSYMBOL::Snil; }
LAOBJ* boolean(bool b);

LAOBJ* intern(std::string_view name);  // the one symbol of that name
LAOBJ* make_string(std::string_view text);
LAOBJ* cons(LAOBJ* first, LAOBJ* rest);
LAOBJ* make_list(const Values& items);
// Signals an error naming `operation` for an improper list.
Values list_items(LAOBJ* list, const char* operation = "list_items");
LAOBJ* make_ratio(long numerator, long denominator);  // normalised: may give a fixnum
LAOBJ* make_struct(LAOBJ* type_symbol, const Values& slots);
LAOBJ* make_hash_table();
LAOBJ* hash_get(LAOBJ* table, LAOBJ* key, bool* found = nullptr);
void hash_put(LAOBJ* table, LAOBJ* key, LAOBJ* value);
std::size_t hash_count(LAOBJ* table);
LAOBJ* make_function(LFUNCTION_ENTRY entry, LAOBJ* name, LAOBJ* module);
LAOBJ* make_module(std::string_view name, std::string_view path);

bool is_cons(LAOBJ* x);
bool is_list(LAOBJ* x);
bool is_symbol(LAOBJ* x);
bool is_number(LAOBJ* x);
bool is_string(LAOBJ* x);
// Where a primitive's operand comes from: a value of any origin, or a
// constant of the module by the primitive's nature (the symbol of `setq`,
// the control string of `Lformat`), which an error about it names, so that a
// load that stops on it can say where its data file gives it.
enum Origin { any_origin, from_constants };
LSYMBOL* as_symbol(LAOBJ* x, const char* operation, Origin origin = any_origin);
LSTRING* as_string(LAOBJ* x, const char* operation, Origin origin = any_origin);
std::string symbol_name(LAOBJ* symbol);
// The name a symbol prints by.  A name read with a NUL byte in it (from a
// script or a data file) keeps its whole text, the NUL shown as `\x00`,
// where the symbol's own C string would end at the NUL.
std::string_view printed_name(const LSYMBOL* symbol);
std::string string_text(LAOBJ* string);
long fixnum_value(LAOBJ* x, const char* operation);  // signals unless a fixnum
double to_double(LAOBJ* x, const char* operation);

// Plain comparisons and list helpers used by the host's own operations.
// Errors name `operation`.
LAOBJ* plist_get(LAOBJ* plist, LAOBJ* indicator, LAOBJ* fallback, const char* operation = "plist_get");
LAOBJ* plist_put(LAOBJ* plist, LAOBJ* value, LAOBJ* indicator,
                 const char* operation = "plist_put");  // may reuse plist
int compare_numbers(LAOBJ* a, LAOBJ* b, const char* operation);
// Arithmetic for the host's own operations; an error names `operation`
// (without it, the arithmetic itself).
LAOBJ* add(LAOBJ* a, LAOBJ* b, const char* operation);
LAOBJ* subtract(LAOBJ* a, LAOBJ* b, const char* operation);
LAOBJ* multiply(LAOBJ* a, LAOBJ* b, const char* operation);
LAOBJ* divide(LAOBJ* a, LAOBJ* b, const char* operation);
inline LAOBJ* add(LAOBJ* a, LAOBJ* b) { return add(a, b, "add"); }
inline LAOBJ* subtract(LAOBJ* a, LAOBJ* b) { return subtract(a, b, "subtract"); }
inline LAOBJ* multiply(LAOBJ* a, LAOBJ* b) { return multiply(a, b, "multiply"); }
inline LAOBJ* divide(LAOBJ* a, LAOBJ* b) { return divide(a, b, "divide"); }
// Errors name `operation`; `control_object`, the string object the control
// text came from, is the value they concern.
std::string format(std::string_view control, const Values& arguments, const char* operation = "format",
                   LAOBJ* control_object = nullptr);

// ------------------------------------------------------- reader, printer

// The reader's blanks, isspace in the C locale: space, tab, line feed,
// vertical tab, form feed and carriage return.  They separate tokens, and
// they are what a session statement's words and a data file's lines are
// split and trimmed at, so that a stray byte means the same everywhere.
constexpr std::string_view reader_blanks = " \t\n\v\f\r";
inline bool is_reader_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// A line of a session script or a data file ends at a line feed or at a
// carriage return, alone or before a line feed: the ends of every system's
// text files.  CR LF ends one line.
inline bool is_line_end(char c) { return c == '\n' || c == '\r'; }

// Maps a reference `module:cN` to constant N of a loaded module.
using ConstantResolver = std::function<LAOBJ*(std::string_view module, long index)>;
// Sees a token `module:c` followed by anything but decimal digits (the text
// after its last colon begins with `c`): it may refuse it by signalling;
// otherwise the token reads as an ordinary symbol.
using ConstantTypo = std::function<void(std::string_view module, std::string_view token)>;

// How far a string or a comment may run: a string on over line ends (a
// session's values, the text of a constant), a comment to the next line
// feed; or both only to the end of the line they begin on (a data file,
// whose entries are lines ending at a line feed or a carriage return).
enum class StringLines { may_span, end_at_line };

// Reads one object from `text` starting at `pos`, advancing it; signals a
// host error for malformed text.  Returns nullptr at the end of the text.
LAOBJ* read_object(std::string_view text, std::size_t& pos, const ConstantResolver& resolve,
                   StringLines strings = StringLines::may_span);
// Reads every object of `text`.
Values read_all(std::string_view text, const ConstantResolver& resolve, const ConstantTypo& typo = {});

// Names a constant for the printer: returns true and sets `out` when `x` is a
// constant that should print as `module:cN`.
using ConstantNamer = std::function<bool(LAOBJ* x, std::string& out)>;
std::string print(LAOBJ* x, const ConstantNamer& namer = {});
// `head`, then each of `values` printed after a space, in one string.
std::string print_line(std::string_view head, std::span<LAOBJ* const> values, const ConstantNamer& namer = {});

// -------------------------------------------------------------- errors

// Signals a host error.  `operand` is the constant of a module it concerns,
// where there is one (`X is not a string` of a control string): a load that
// stops on it can name the entry of the data file that gives it.
[[noreturn]] void error(const std::string& message, LAOBJ* operand = nullptr);
// A host error about a module's constant.
struct OperandError : LispError {
  OperandError(const char* text, LAOBJ* value) : LispError(text), operand(value) {}
  LAOBJ* operand;
};
// `text` with each NUL byte written as `\x00`, as a message shows a control
// byte: for text that becomes a C string (a host error's message, a
// symbol's printed name), which a NUL would cut short.
std::string nul_shown(std::string_view text);
// Throws `value` to the innermost protected frame for `tag`.
[[noreturn]] void throw_to(LAOBJ* tag, LAOBJ* value);

// What stops the session outright, not only a statement: a line it cannot
// run, a load that cannot start.  It passes the balance checks unchecked.
struct SessionStop : std::runtime_error {
  explicit SessionStop(std::string_view text) : std::runtime_error(nul_shown(text)) {}
};

// Brings the value stack, binding stack and frame chain back to their empty
// state after a host error ended a statement.
void reset_stacks();

// The base of the value stack and the stack sizes, for tests that probe the
// overflow boundaries.
LAOBJ** value_stack_base();
void set_value_stack_limit(LAOBJ** limit);
std::size_t value_stack_capacity();

// ------------------------------------------------------- balance checks
// Every call from the host into module code is checked when it ends: its
// results must start at the vs_base it was given with vs_top not below it,
// the slots below that vs_base must hold what they held, the binding stack
// must be at the depth it had with its caller's newest binding in place,
// every protected frame the call opened must be closed, and nothing but a
// host error or throw may leave it.  A violation is a BalanceError whose
// message starts with "balance check:", names the call and says what was left
// behind; the stacks are put back where they were before it is signalled.

struct BalanceError : LispError {
  using LispError::LispError;
};

// Names a checked call in a violation message; turned into text only when
// there is one.  With only `subject`, the function called (its name); with a
// role, the role then `subject` printed (or `text`); with only `text`, that.
struct Callee {
  const char* role = nullptr;
  LAOBJ* subject = nullptr;
  std::string_view text = {};
};
std::string describe(const Callee& callee);

// The marks of one checked call while it runs.  Only checked_call uses it.
class CheckedCall {
 public:
  CheckedCall(LAOBJ** base, const Callee& callee);
  ~CheckedCall();
  CheckedCall(const CheckedCall&) = delete;
  CheckedCall& operator=(const CheckedCall&) = delete;

  const Callee& callee() const { return callee_; }
  std::size_t frames() const { return frames_; }
  // Each checks the stacks as the call left them and signals a violation;
  // an error or a throw that passes without one goes on.
  void returned();
  void left_by(const LispError& error);
  void left_by(const LispThrow& thrown);
  // For any other exception: the exception is the violation, reported with
  // its type and text, the stacks put back as for an error.
  [[noreturn]] void left_by_other_exception();

 private:
  // Checks the binding stack down to `depth` and the frames from `frames`
  // on, appending the faults and putting both back.
  void check_bindings_and_frames(bds_bd* depth, std::size_t frames, bool strict, std::vector<std::string>& faults);
  // Checks the value stack below base_ against its copy from the call's
  // start, appending the fault and putting the slots back.
  void check_below_base(std::vector<std::string>& faults);

  LAOBJ** base_;
  bds_bd* bds_;
  std::size_t frames_;
  // The binding just below bds_ when the call began (no symbol when there
  // was none) and the value its symbol had: the caller's newest binding,
  // which the call must leave as it found it.
  bds_bd newest_;
  LAOBJ* newest_value_;
  // Where the copy of the value stack below base_ starts among the copies
  // of the calls running.
  std::size_t below_copy_;
  Callee callee_;
};

// Runs `call`, module code given `base` as its vs_base, under the checks.
template <class Call>
void checked_call(LAOBJ** base, const Callee& callee, Call&& call) {
  CheckedCall check(base, callee);
  try {
    call();
  } catch (const LispThrow& thrown) {
    check.left_by(thrown);
    throw;
  } catch (const LispError& error) {
    check.left_by(error);
    throw;
  } catch (const SessionStop&) {
    throw;
  } catch (...) {
    check.left_by_other_exception();
  }
  check.returned();
}

// Calls a function object or symbol with `arguments` on the value stack and
// returns its values; `callee` names the call in a violation message (by
// default the function itself).
Values call_function(LAOBJ* function, const Values& arguments, const Callee& callee = {});
// Calls a function object or symbol with the arguments already between
// vs_base and vs_top, leaving its values there; module code runs checked.
void funcall_object(LAOBJ* function, Callee callee = {});

}  // namespace host

namespace host {

// ---------------------------------------------------------------- trace

enum class TraceLevel { off, ops, all };
void set_trace_level(TraceLevel level);
TraceLevel trace_level();
// Where trace lines go; each line is printed as it happens.
void set_trace_sink(std::function<void(const std::string&)> sink);
// Prints a value as the trace does (with constant names when asked for).
std::string trace_print(LAOBJ* x);
// `head`, then each of `values` as trace_print prints it, after a space.
std::string trace_line(std::string_view head, std::span<LAOBJ* const> values);
// Records a call of a host operation or a module function called by symbol
// (always at ops and all), or of a runtime primitive (only at all).  Both
// take views, so that a call costs next to nothing while tracing is off.
void trace_operation(std::string_view name, std::span<LAOBJ* const> operands);
void trace_primitive(std::string_view name, std::span<LAOBJ* const> operands);
inline void trace_primitive(std::string_view name, std::initializer_list<LAOBJ*> operands) {
  trace_primitive(name, std::span<LAOBJ* const>(operands.begin(), operands.size()));
}
// Chooses the module whose constants print as `module:cN`.
void set_trace_constants(const std::string& module_name);

}  // namespace host

namespace host {

// ------------------------------------------------------ host operations

// The real behaviour of a host operation: its arguments in, its values out.
using Operation = std::function<Values(const Values& arguments)>;

// When a status that a script queued for a call of an operation reaches the
// running command: as the call begins, or, for an operation that starts a
// command, as the call ends, so that it reaches the command the call started.
enum class StatusTiming { as_called, as_ended };

// Makes `name` a host operation.  Without a behaviour it is a pure recorder
// that returns NIL unless a script chose its result.
void define_operation(const std::string& name, Operation behaviour = {},
                      StatusTiming status_timing = StatusTiming::as_called);
bool is_operation(LAOBJ* symbol);
// Defines every operation the modules call; run once when the world starts.
void define_operations();

// Results a script chose for the next calls of an operation.
void queue_result(LAOBJ* operation, const Values& values);
void set_default_result(LAOBJ* operation, const Values& values);
void queue_error(LAOBJ* operation, const std::string& text);
void queue_throw(LAOBJ* operation, LAOBJ* tag, LAOBJ* value);
// The next call of the operation sets the running command's state_status to
// `status` before it returns, as the host may from inside an operation (see
// StatusTiming for when).
void queue_status_change(LAOBJ* operation, LAOBJ* status);
void clear_scripted_results();
// Forgets every operation, with what scripts and tests chose for it, so that
// a new world starts with only the operations define_operations makes.
void forget_operations();

// Calls the function of `symbol` (a module function or a host operation) with
// the arguments on the value stack, recording the call in the trace.
void call_symbol_function(LAOBJ* symbol);
// Runs host operation `symbol` as a call would, with the results a script
// chose taking precedence over its behaviour, but records nothing: for a
// runtime primitive that a script may steer like an operation.
Values run_scripted_operation(LAOBJ* symbol, const Values& arguments);

// Makes the host's world fresh: every symbol loses its value, function and
// properties, scripted results and the running command are dropped, and the
// host's own operations and globals are defined again.  Loaded libraries stay
// loaded; loading a module again runs its initializer again.
void reset_world();

}  // namespace host

namespace host {

// ---------------------------------------------------------------- loader

// The folder the build puts the module libraries and data files in.
std::string default_module_dir();

// Loads `name` from `dir` (its library `name.so` and data file `name.data`)
// and runs its initializer.  Throws LoadError, with no top-level form run,
// for a missing library or data file, a library without the initializer, or
// a data file that does not read or whose constant count is not the
// module's.
void load_module(const std::string& dir, const std::string& name);

// The reading behind string_to_object: the object that the text of a string
// constant reads as.
Values read_constant_text(const Values& arguments);

// What stops a load before the module's top-level forms run.
struct LoadError : SessionStop {
  using SessionStop::SessionStop;
};

// Whether `name` can name a module: letters, digits and underscores, not
// beginning with a digit, as the name of its initializer NAME_initialize
// is.  A path (`../modules/trevix1`) is not a module name.
bool is_module_name(std::string_view name);
// What `load` and `--constants` say of a name that is not a module name.
extern const char* const not_a_module_name;

// Whether `dir` holds the library of module `name`: a module that a session
// with `dir` as its modules folder knows, loaded or not.  False for a name
// that is not a module name.
bool module_library_exists(const std::string& dir, const std::string& name);

// Where a load of `module` that `stopped` (a host error from its
// initializer) stopped in its data file: "constant K, PATH, line L" when the
// error concerns a constant the initializer took (see Origin) and one entry
// of the data file gives that value, or "".
std::string data_value_place(const std::string& module, const LispError& stopped);

// The constants vector of a loaded module, or nullptr.
struct ModuleConstants {
  LAOBJ** vector;
  int count;
};
ModuleConstants module_constants(const std::string& name);
// Forgets which modules were loaded (their libraries stay mapped): a fresh
// world knows no module until it loads one again.
void forget_modules();
LAOBJ* module_constant(std::string_view module_name, long index);  // nullptr when unknown

// The decorated name under which a module's library exports its initializer.
std::string initializer_symbol(const std::string& module_name);

}  // namespace host

namespace host {

// Calls `visit` for every symbol interned so far.
void for_each_symbol(const std::function<void(LSYMBOL*)>& visit);

// --------------------------------------------------------------- engine

// The slots of the running command's `command_state_record` that a session
// can set and show, by their session names.
struct StateSlot {
  const char* session_name;
  int index;
};
extern const StateSlot state_slots[6];

bool command_running();
LAOBJ* command_state();  // the running command's record; error when none runs
// Resumes the step machine with NIL after putting `input` into the record.
Values deliver_input(LAOBJ* input);
Values send_finish();
void set_command_status(LAOBJ* status);  // state_status of the running command
void queue_answer(LAOBJ* input);         // the next request_step_input answers at once
// Runs the handler stored under key; a key without one gives NIL, or an
// error when the caller asked for a handler that must exist.
Values run_handler(LAOBJ* key, bool must_exist = false);
void define_engine_operations();
void reset_engine();

// -------------------------------------------------------------- session

struct SessionOptions {
  std::string modules_dir = default_module_dir();
  TraceLevel trace = TraceLevel::ops;
  std::string constants_module;
  // Each statement is printed as a comment line (`; STATEMENT`) before its
  // trace, so that a reader sees which calls belong to which statement.
  bool echo = false;
  // Run after the world is made fresh and before the first statement: lets a
  // test give an operation a behaviour of its own.
  std::function<void()> prepare;
  // What a message calls the script when it cannot be read on to its end
  // (its path, or "standard input").
  std::string script_name = "the script";
};

// Runs a session script from a fresh world, one statement a line, a line
// ending at a line feed, a CRLF or a lone carriage return.  The trace and
// the statements' results go to `out`, flushed after each statement.
// Returns 0 when every statement ran, or 1 after writing to `err` a message
// that names the line it could not run, the line whose output could not be
// written, or the line at which the script could no longer be read.
int run_session(std::istream& script, std::ostream& out, std::ostream& err, const SessionOptions& options);

// Flushes `out`, the output of `program`.  When it cannot be written (a
// full disk, a closed output), says so on `err` with the system's reason,
// naming `line` (the script's line whose output is lost) when it is not 0,
// and returns false: output that is lost is a failure.
bool output_written(std::ostream& out, std::ostream& err, long long line = 0,
                    std::string_view program = "quarnel-host");

// What the system says of `failure`, an errno value, after a colon
// (": No such file or directory"); nothing when no call set one.
std::string failure_reason(int failure);
// The message of a read that fails: "cannot read WHAT", then its reason.
std::string cannot_read(std::string_view what, int failure);

// Opens the session script at `path` into `file`.  Returns what stops it, for
// the program to print after its name ("P is a directory, not a session
// script", "cannot read P"), or nothing when the script is open: a folder
// would read as an empty script, and one that cannot be opened as none.
std::string open_script(const std::string& path, std::ifstream& file);

// `text` made fit for a one-line message: control characters and bytes that
// are not UTF-8 escaped as \n or \xNN, and the middle of a very long text
// cut out.
std::string message_text(std::string_view text);

// A usage error of the command-line program `program` (quarnel-host,
// quarnel-bench, quarnel-fuzz): `program: REFUSED` (the argument refused and
// what is wrong with it), then `usage`, on standard error.  Returns 2, the
// status of a usage error.
int usage_error(std::string_view program, std::string_view usage, const std::string& refused);

// ------------------------------------------ value-stack primitives (host side)
// Added for the host's own primitives (numbers.cpp, primitives.cpp).

// Checks that a primitive called in the value-stack convention received
// between `min` and `max` arguments (no upper bound when max < 0) and signals
// an error naming `operation` otherwise.  Returns the count.
int primitive_arguments(const char* operation, int min, int max);
// Leaves `value` as the single result of a value-stack primitive.
void primitive_result(LAOBJ* value);

}  // namespace host
