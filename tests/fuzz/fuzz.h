// The fuzz test of the modules: bounded random sessions, run through the
// session program under the sanitizers, over every command the modules build.
//
// It works in three steps.  `discover` loads the modules into this process and
// learns what a session can name: the commands, the handler keys, the host
// operations and module functions, the module constants, and for each command
// the inputs its step machine recognises, the results of host operations it
// acts on, and the operations and handler keys it reaches.  `session_script` turns a seed and a session number into a
// script from that knowledge.  `run_script` runs a script in its own
// `quarnel-host` process and judges what it printed.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fuzz {

// A small deterministic generator (splitmix64): the same seed gives the same
// sessions on every machine.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(next() % n); }
  bool percent(int p) { return below(100) < static_cast<std::size_t>(p); }
  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[below(items.size())];
  }

 private:
  std::uint64_t state_;
};

// The seed of one session of a pass.
std::uint64_t session_seed(std::uint64_t seed, long session);

// What discovery learned about one command.  Values are texts in the
// session language (`trevix2:c175`, `31`, `"text"`).
struct CommandProfile {
  std::string name;
  std::vector<std::string> inputs;              // inputs its step machine recognises
  std::vector<std::vector<std::string>> paths;  // statements (inputs, results) that reach distinct states
  std::vector<std::string> operations;          // host operations it calls
  std::vector<std::string> handler_keys;        // keys it signals
  // For each operation whose result it acts on, results that changed what it did.
  std::map<std::string, std::vector<std::string>> result_values;
};

struct ModuleFunction {
  std::string name;
  int arity = -1;  // the argument count it checks for, or -1 when unknown
};

struct Model {
  std::vector<std::string> modules;        // in load order
  std::vector<CommandProfile> commands;    // the built ones
  std::vector<ModuleFunction> functions;   // built module functions other than commands
  std::vector<std::string> operations;     // every host operation
  std::vector<std::string> handler_keys;   // every key of the step handler table
  std::vector<std::string> constants;      // module constants with a value of their own
  std::vector<int> constant_counts;        // per module, in the order of `modules`
  std::vector<std::string> list_elements;  // elements of list constants (choice values)
  // The commands' result values taken together.
  std::map<std::string, std::vector<std::string>> result_values;
  std::vector<std::string> globals;           // symbols with a global value after the load
  std::vector<std::string> symbol_constants;  // constants with a value of their own that are symbols
  std::vector<std::string> state_slots;       // settable slots of the command state record
};

// Says on standard error how a long step of a pass is going, a line every few
// seconds: "quarnel-fuzz: TEXT (N s)", N the seconds since it was made.
// Not thread-safe: callers from several threads hold a lock.
class Progress {
 public:
  // Prints the line when the last one is a few seconds old, or when `now`.
  void say(const std::string& text, bool now = false);

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  double last_ = 0;
};

struct DiscoveryOptions {
  std::string modules_dir;
  std::string work_dir;  // where the exploring processes leave their sessions
  int depth = 3;         // how many inputs deep to look for recognised inputs
  int expansions = 16;   // states per command in which to look
  int jobs = 1;          // commands explored side by side
  Progress* progress = nullptr;
};

// Loads the modules into this process and learns the model.  Exits with a
// message when the modules do not load.
Model discover(const DiscoveryOptions& options);

// The script of one session: statements of the session language, one a line.
// Session N drives command N modulo the number of commands, so that a pass of
// as many sessions as commands runs each; `start` (statements) comes right
// after the load.
std::vector<std::string> session_script(const Model& model, std::uint64_t seed, long session, int max_statements,
                                        const std::vector<std::string>& start = {});

// How a session ended.
struct Outcome {
  enum Kind { passed, hang, crash, sanitizer, stopped, balance, stray_output } kind = passed;
  std::string detail;  // what went wrong, in one line
  std::string output;  // what the session printed (standard output, then standard error)
};
const char* kind_name(Outcome::Kind kind);
// What two failures share when they are the same fault: their kind and their
// detail without addresses and numbers.
std::string signature(const Outcome& outcome);

struct RunOptions {
  std::string host_program;
  std::string modules_dir;
  double timeout_seconds = 20;
};

// Runs `script` in a `quarnel-host` process; `stem` names the files it
// writes (`stem.session`, `stem.out`, `stem.err`).
Outcome run_script(const RunOptions& options, const std::vector<std::string>& script, const std::string& stem);

// Removes the files run_script wrote for `stem`.
void remove_run_files(const std::string& stem);

// Removes statements from a failing script while it keeps failing the same
// way; returns the shortest script found.
std::vector<std::string> shrink(const RunOptions& options, std::vector<std::string> script, const Outcome& failure,
                                const std::string& stem);

std::string join_lines(const std::vector<std::string>& lines);

}  // namespace fuzz
