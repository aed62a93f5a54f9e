// Step machines: the closure through which the host's command engine drives a
// command.  A machine is a table of states, each a list of rows tested in
// order against the input; one interpreter runs every command's table.
//
// A call with NIL resumes the machine at the label stored in the state
// record; `step_finish_signal` sends it to its finishing entry; any other
// value starts it afresh.  A request state (Ask) stores its label, asks the
// host for input with request_step_input and returns NIL to wait when that
// gives NIL; a plain state (Enter) runs its preparation and its rows at once.
// A row that accepts its input computes the step result r and Completes:
// abort check, step_result := r, the prev copy, signal_step_event with the
// row's key, the finish check, then the entry of the next state.
#pragma once

#include <span>

#include "kit/command.h"

namespace kit {

namespace family {
struct Roles;
}  // namespace family

// Slots of the host's command_state_record that machines use.
enum StateSlot : int {
  state_status = 0,
  state_status_detail = 1,
  state_resume_label = 7,
  state_previous_input = 9,
  state_current_input = 10,
  state_apply_on_finish = 11,
};

// A state that repeats within one call without new input (a conversion that
// neither refuses nor accepts, a pick that keeps giving its alternative
// result, a request that keeps answering at once) is entered at most this
// many times in one call; past it, the state asks its prompt and waits.
inline constexpr int state_repeat_bound = 8;

// The constants one module uses for the machine protocol.
struct MachineRoles {
  int current_command_state;
  int status_abort;
  int status_finish;
  int finish_input_value;
  int repeat_input_value;
  int action_done_result;
  int step_finish_signal;
  int bad_resume_label_error;
  // host operations
  int signal_step_event;   // variadic machine-stack link
  int request_step_input;  // fixed machine-stack link, 3 arguments
  int input_is_value;      // fixed machine-stack link, 1 argument
  int make_initial_prompt;
  int make_parameter_prompt;
  int end_parameter_step;
};

class Machine;

// Labels are small integers below this bound (one repeat counter each).
inline constexpr int max_labels = 256;

// A row's test of the input; `operand` is the row's constant.
using RowTest = bool (*)(Machine& m, LAOBJ* input, int operand);
// A row's actions on the parameter the row names (0: none): they return the
// step result r, or `decline` to let the next row test the same input.  The
// command's own tables reach them through the machine (Machine::context).
using RowAction = LAOBJ* (*)(Machine& m, LAOBJ* input, int parameter);
// A state's own preparation at its entry (Enter states), or the input it
// places before its request (Ask states), for the state's parameter.
using StatePrep = void (*)(Machine& m, int parameter);

// What a row does once its test and actions have run.
enum class Flow : unsigned char {
  complete,   // Complete(key, r, next); a row without a key signals nothing
  go,         // the entry of `next`, without Complete
  ask_again,  // end_parameter_step, then the entry of this state again
  close,      // the closing label
  stop,       // return NIL
};

struct Row {
  RowTest test;
  int operand;       // constant the test compares with (0: none)
  RowAction action;  // null: r is NIL
  int parameter;     // the parameter the action acts on (0: none)
  Flow flow;
  bool prev;  // Complete copies the input into state_previous_input
  int key;    // step key constant signalled by Complete
  int next;   // label entered next
};

// How a conversion state converts its input: the host operation that gives
// three values (the result the state's rows test, a second value, and a
// replacement of the raw input, missing values counting as NIL), the keys of
// the raw entry kept per parameter, and the result that stands for a refused
// conversion, which a guard that refuses the parameter gives as well.
struct ConversionRoles {
  int converter;
  int entry_raw_key;
  int entry_second_key;
  int conversion_refused;
};

// What a state tests after its own rows and before its fallback, in this
// order: repeat_input_value enters the state again, finish_input_value goes
// to the closing label.
enum class Endings : unsigned char {
  none,
  finish,         // finish_input_value only
  repeat_finish,  // repeat_input_value, then finish_input_value
};

enum class StateEntry : unsigned char {
  ask,          // a request with the parameter's prompt
  ask_initial,  // a request with make_initial_prompt
  enter,        // preparation, then the rows at once
};

struct State {
  int label;
  StateEntry entry;
  int parameter;     // the parameter whose entry in parameter_table makes the prompt
  bool prompt_flag;  // third argument of make_parameter_prompt
  StatePrep prep;    // Enter: the preparation; Ask: optional, places the input before the request
  std::span<const Row> rows;
  Endings endings = Endings::none;
  // What follows when no row took the input: `go` to `fallback_next`,
  // `ask_again` (this state), or `stop`.
  Flow fallback = Flow::stop;
  int fallback_next = 0;
  // A constant prompt (0: none): the prompt of an ask state's request, in
  // place of its parameter's, and what a state asks once it has repeated too
  // often within one call.  A state without one asks its parameter's prompt,
  // or, where it has no parameter or the machine no parameter table, the
  // initial prompt.
  int prompt = 0;
};

// A command's machine: its cells of fixed role and its states.
struct MachineSpec {
  const MachineRoles* roles;
  int cell_count;
  int current_value_cell;
  int step_result_cell;
  int parameter_table_cell;
  std::span<const int> select_tokens;  // in test order
  StatePrep fresh_start;               // runs at a fresh start, then the rows of `fresh_start_label`
  int fresh_start_label;
  int finishing_label;  // entered on step_finish_signal; 0: the machine returns NIL at once
  int closing_label;
  int error_constant;  // third argument of the bad-label Lerror
  std::span<const State> states;
  // Optional pieces (0 or null where a command has none):
  // the cell of the closure asked with a parameter key before every store
  // into that parameter (may_store), and what convert_input needs.
  int guard_cell = 0;
  int raw_entries_cell = 0;
  const ConversionRoles* conversion = nullptr;
  // Whether the bad-label Lerror passes the label it found as its second
  // argument (some commands do; others pass NIL).
  bool error_passes_label = false;
  // The command's own tables, which its row actions and preparations read
  // (Machine::context); the family that builds the spec knows their type.
  const void* context = nullptr;
  // Whether the machine asks for input at all.  A machine without requests
  // has no prompt to fall back on: a state entered too often within one call
  // (state_repeat_bound) calls end_parameter_step, keeps its label stored and
  // returns NIL, so that the host resumes it later.
  bool makes_requests = true;
  // The constants of the command family's pieces (kit/family.h).
  const family::Roles* family = nullptr;
};

// Checks of a machine's table, made when it is compiled: labels unique and
// inside the per-label counters, every `next` (and fallback) a state of the
// table, and the columns a row's flow ignores left empty (a `go` row
// completes nothing, so it has no key, no prev and no action of its own
// besides its test; `stop` and `close` rows name no next state).
constexpr bool machine_table_holds(std::span<const State> states, int fresh, int finishing, int closing);

class Machine : public Closure {
 public:
  Machine(Module& m, const MachineSpec& spec, LAOBJ** cells);

  // Runs one call of the machine and leaves its one value, NIL.
  void run();

  const MachineSpec& spec() const { return spec_; }
  template <class T>
  const T& context() const {
    return *static_cast<const T*>(spec_.context);
  }
  LAOBJ* argument() const { return argument_; }
  LAOBJ* box() const { return box_; }

  // The running command's state record, read afresh from
  // current_command_state at every access.
  LAOBJ* state(int slot);
  void set_state(int slot, LAOBJ* value);
  // current_value and state_current_input both := value.
  void set_input(LAOBJ* value);

  // Calls through the machine-stack links.
  LAOBJ* input_is_value(LAOBJ* x);
  LAOBJ* signal_step_event(int key);
  LAOBJ* request_step_input(LAOBJ* prompt);
  // make_parameter_prompt with the parameter's entry in parameter_table.
  LAOBJ* parameter_prompt(int parameter, bool flag);

  // Whether the command lets `parameter` change: the answer of its guard
  // closure, asked with the parameter key alone; true without a guard.
  bool may_store(int parameter);

  // The entry of a conversion state for `parameter`: converts the input in
  // state_current_input (when may_store allows it; otherwise the result is
  // the refusal and nothing is converted), keeps under the parameter in the
  // raw entries the list (entry_raw_key R entry_second_key s), R being the
  // replacement when there is one and the input otherwise, and puts the
  // result into current_value and state_current_input.  `converter` names
  // the host operation where a state converts with another one than the
  // machine's (0: the machine's).
  void convert_input(int parameter, int converter = 0);
  // The same with a closure of the command as the converter: the one held by
  // cell `converter_cell`, called with the input.
  void convert_input_by_closure(int parameter, int converter_cell);

  // The sentinel a row action returns to decline its row.
  static LAOBJ* const decline;

  // Whether x is the very object constant `constant`.
  bool is(LAOBJ* x, int constant) const { return x == k(constant); }

 private:
  const State* find(int label) const;
  bool enter(int label);  // false: return NIL (waiting, or stopped)
  bool handle(int label);
  bool complete(const Row& row, LAOBJ* r);
  bool repeated_too_often(const State& s);
  bool ask(const State& s, bool wait_regardless);
  bool ask_again(const State& s);
  // The rest of a conversion: the converter's values (up to three) read from
  // the value stack, the entry kept and the result made the input.
  void keep_conversion(int parameter, LAOBJ* x, bool converted);

  const MachineSpec& spec_;
  const MachineRoles& roles_;
  LAOBJ* argument_;
  LAOBJ* box_;
  int entries_[max_labels] = {};  // entries per label within this call
};

// A conversion state's preparation with its own converter (the symbol
// constant of the host operation).
template <int Converter>
void convert_with(Machine& m, int parameter) {
  m.convert_input(parameter, Converter);
}
// The same with the closure held by a cell of the command.
template <int ConverterCell>
void convert_by_closure(Machine& m, int parameter) {
  m.convert_input_by_closure(parameter, ConverterCell);
}

// The body of a command's step machine closure.
template <Module& M, const MachineSpec& S>
void machine_body(LAOBJ** cells) {
  Machine(M, S, cells).run();
}

// Row tests every machine uses.
bool is_value(Machine& m, LAOBJ* input, int);            // input_is_value gives non-NIL
bool is_marker(Machine& m, LAOBJ* input, int constant);  // identity with the constant
bool equals(Machine& m, LAOBJ* input, int constant);     // equal to the constant
bool any_token(Machine& m, LAOBJ* input, int);           // equal to any select token
bool otherwise(Machine& m, LAOBJ* input, int);           // always
bool is_number(Machine& m, LAOBJ* input, int);           // a host number: an integer, a ratio or a float
// eql to a member of the list held by the constant (a constant that is no
// list has no member).
bool is_member(Machine& m, LAOBJ* input, int constant);

// The words a command's machine tables are written in, brought in at once
// with `using namespace kit::tables`: the row and state types, the row tests
// every machine uses, and short names for a state's endings and fallbacks.
namespace tables {
using kit::any_token;
using kit::equals;
using kit::Flow;
using kit::is_member;
using kit::is_value;
using kit::Row;
using kit::StateEntry;
inline constexpr Endings both = Endings::repeat_finish;
inline constexpr Endings finish = Endings::finish;
inline constexpr Endings none = Endings::none;
inline constexpr Flow go = Flow::go;
inline constexpr Flow ask_again = Flow::ask_again;
inline constexpr Flow stop = Flow::stop;
}  // namespace tables

constexpr bool machine_table_holds(std::span<const State> states, int fresh, int finishing, int closing) {
  auto has = [&](int label) {
    int n = 0;
    for (const State& s : states) n += s.label == label;
    return n == 1;
  };
  for (const State& s : states) {
    if (s.label <= 0 || s.label >= max_labels || !has(s.label)) return false;
    if (s.fallback == Flow::go ? !has(s.fallback_next) : s.fallback_next != 0) return false;
    if (s.fallback == Flow::complete || s.fallback == Flow::close) return false;
    if (s.entry == StateEntry::ask_initial && s.parameter != 0) return false;
    for (const Row& r : s.rows) {
      switch (r.flow) {
        case Flow::complete:
          if (!has(r.next)) return false;
          break;
        case Flow::go:
          if (!has(r.next) || r.key != 0 || r.prev) return false;
          break;
        case Flow::ask_again:
        case Flow::close:
        case Flow::stop:
          if (r.next != 0 || r.key != 0 || r.prev) return false;
          break;
      }
    }
  }
  return has(fresh) && (finishing == 0 || has(finishing)) && has(closing);
}

}  // namespace kit
