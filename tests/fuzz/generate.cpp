// Session scripts: one bounded random session for each seed and number,
// drawn from what discovery learned so that sessions reach deep states.
#include <array>

#include "tests/fuzz/fuzz.h"

namespace fuzz {

std::uint64_t Rng::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t session_seed(std::uint64_t seed, long session) {
  Rng mix(seed ^ (0xD6E8FEB86659FD93ull * static_cast<std::uint64_t>(session + 1)));
  mix.next();
  return mix.next();
}

std::string join_lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

namespace {

template <std::size_t N>
const char* pick_text(Rng& rng, const std::array<const char*, N>& texts) {
  return texts[rng.below(N)];
}

constexpr std::array<const char*, 9> edge_integers = {"0",
                                                      "-1",
                                                      "100000",
                                                      "2147483648",
                                                      "4611686018427387903",
                                                      "-4611686018427387904",
                                                      "9223372036854775807",
                                                      "-9223372036854775808",
                                                      "-100000"};
constexpr std::array<const char*, 10> floats = {"0.0",    "-0.0",  "2.5",    "-1.5",  "1e200",
                                                "1e-200", "1e308", "5e-324", "0.001", "3.141592653589793"};
constexpr std::array<const char*, 4> ratios = {"1/2", "-5/2", "7/3", "1/3"};
constexpr std::array<const char*, 5> strings = {"\"\"", "\"text\"", "\"~A ~S ~D\"", "\"a \\\"quoted\\\" word\"",
                                                "\"slot_feature_subpanel_first_slot_type\""};
constexpr std::array<const char*, 5> error_texts = {"", "refused", "disk full", "~A ~S", "the object is gone"};

// Writes the statements of one session.
class Writer {
 public:
  Writer(const Model& model, const CommandProfile& command, Rng& rng) : model_(model), command_(command), rng_(rng) {}

  // Adds one statement to `script`; an input often comes after results
  // chosen for the operations whose results the command acts on.
  void add_statement(std::vector<std::string>& script) {
    if (rng_.below(100) < 35) {  // 35 in 100 statements are inputs
      if (!command_.result_values.empty() && rng_.percent(40))
        for (std::size_t n = 1 + rng_.below(2); n > 0; --n) script.push_back(telling_result());
      script.push_back("input " + value());
      return;
    }
    script.push_back(other_statement());
  }

  // A result the command acts on, for one of the operations it acts on,
  // sometimes with more values after it.
  std::string telling_result() {
    auto op = command_.result_values.begin();
    std::advance(op, static_cast<long>(rng_.below(command_.result_values.size())));
    std::string line = "result " + op->first + " " + (rng_.percent(80) ? rng_.pick(op->second) : result_value());
    return rng_.percent(40) ? line + more_values() : line;
  }

  // Values to follow a chosen result: NIL, a number, or both.
  std::string more_values() {
    switch (rng_.below(3)) {
      case 0:
        return " NIL";
      case 1:
        return " " + number();
      default:
        return " NIL " + number();
    }
  }

  // Any statement but an input, in proportions out of 72.
  std::string other_statement() {
    std::size_t r = rng_.below(72);
    if (r < 5) return "answer " + value();
    if (r < 19) return "result " + operation() + results();
    if (r < 22) {
      std::string line = "results " + operation() + results();
      for (std::size_t n = 1 + rng_.below(3); n > 0; --n) line += " |" + results();
      return line;
    }
    if (r < 25) return "default " + operation() + " " + result_value();
    if (r < 31) {
      std::string text = pick_text(rng_, error_texts);
      return "error " + operation() + (text.empty() ? "" : " " + text);
    }
    if (r < 35) return "throw " + operation() + " " + tag() + " " + value();
    if (r < 39) return "status " + operation() + " " + value();
    if (r < 44) return "state " + state_slot() + " " + value();
    if (r < 50) return "finish";
    if (r < 59) return "handler " + handler_key();
    if (r < 62) return call();
    if (r < 65) {
      if (model_.commands.empty()) return call();
      return "run " + (rng_.percent(80) ? command_.name : rng_.pick(model_.commands).name);
    }
    if (r < 68) return set();
    if (r < 70) return rng_.percent(70) || model_.globals.empty() ? "show state" : "show " + rng_.pick(model_.globals);
    if (r < 71) return std::string("trace ") + pick_text(rng_, std::array<const char*, 3>{"ops", "all", "off"});
    return load();
  }

  std::string load() {
    std::string line = "load";
    for (const std::string& m : model_.modules) line += " " + m;
    return line;
  }

  // Sets a global, or now and then a symbol among the constants: a module
  // may read one that nothing has set.
  std::string set() {
    bool global = !model_.globals.empty() && (model_.symbol_constants.empty() || rng_.percent(75));
    if (!global && model_.symbol_constants.empty()) return "show state";
    return "set " + (global ? rng_.pick(model_.globals) : rng_.pick(model_.symbol_constants)) + " " + value();
  }

  // A value the command may act on: an input it recognises, a choice value,
  // a constant, or anything at all.
  std::string value() {
    std::size_t r = rng_.below(100);
    if (r < 40 && !command_.inputs.empty()) return rng_.pick(command_.inputs);
    if (r < 55 && !model_.list_elements.empty()) return rng_.pick(model_.list_elements);
    if (r < 70) return constant();
    return random_value(0);
  }

  std::string operation() {
    if (rng_.percent(80) && !command_.operations.empty()) return rng_.pick(command_.operations);
    return rng_.pick(model_.operations);
  }

 private:
  // Any constant of a module: mostly one with a value of its own, sometimes a
  // placeholder.
  std::string constant() {
    if (rng_.percent(75) && !model_.constants.empty()) return rng_.pick(model_.constants);
    std::size_t m = rng_.below(model_.modules.size());
    int count = model_.constant_counts[m];
    if (count <= 0) return "NIL";
    return model_.modules[m] + ":c" + std::to_string(rng_.below(static_cast<std::size_t>(count)));
  }

  std::string number() {
    switch (rng_.below(4)) {
      case 0:
        return std::to_string(static_cast<long>(rng_.below(21)) - 5);
      case 1:
        return pick_text(rng_, edge_integers);
      case 2:
        return pick_text(rng_, floats);
      default:
        return pick_text(rng_, ratios);
    }
  }

  std::string point(const char* type, std::size_t slots) {
    std::string text = std::string("#S(") + type;
    for (std::size_t i = 0; i < slots; ++i) text += " " + number();
    return text + ")";
  }

  std::string random_value(int depth) {
    std::size_t kinds = depth >= 3 ? 8 : 14;
    switch (rng_.below(kinds)) {
      case 0:
        return "NIL";
      case 1:
        return "T";
      case 2:
      case 3:
        return number();
      case 4:
        return pick_text(rng_, strings);
      case 5:
        return "fuzz_symbol_" + std::to_string(rng_.below(4));
      case 6:
      case 7:
        return constant();
      case 8: {
        std::string text = "(";
        for (std::size_t n = rng_.below(4); n > 0; --n) text += random_value(depth + 1) + (n > 1 ? " " : "");
        return text + ")";
      }
      case 9:
        return "(" + random_value(depth + 1) + " . " + random_value(depth + 1) + ")";
      case 10:
        return point("point_2d", 2);
      case 11:
        return point("point_3d", 3);
      case 12:
        return rng_.percent(50) ? point(rng_.percent(50) ? "point_2d" : "point_3d", rng_.below(5))
                                : "#S(point_2d " + random_value(depth + 1) + " " + value() + ")";
      default:
        return value();
    }
  }

  std::string result_value() {
    std::size_t r = rng_.below(100);
    if (r < 30) return rng_.percent(50) ? "T" : "NIL";
    if (r < 70) return value();
    return random_value(0);
  }

  // The values of one scripted result, each after a space.
  std::string results() {
    std::string text;
    std::size_t n = rng_.percent(10) ? 0 : 1 + rng_.below(3);
    for (; n > 0; --n) text += " " + result_value();
    return text;
  }

  // A slot of the state record; rarely the resume label, which most values
  // turn into an error at every later input.
  std::string state_slot() {
    std::string slot = rng_.pick(model_.state_slots);
    return slot == "resume_label" && rng_.percent(80) ? rng_.pick(model_.state_slots) : slot;
  }

  // A tag to throw to: the one the host routes errors inside a guarded step
  // to, a constant, or a tag nothing catches.
  std::string tag() {
    std::size_t r = rng_.below(100);
    if (r < 30) return "guarded_step_tag";
    if (r < 80) return constant();
    return "fuzz_tag_" + std::to_string(rng_.below(3));
  }

  std::string handler_key() {
    std::size_t r = rng_.below(100);
    if (r < 70 && !command_.handler_keys.empty()) return rng_.pick(command_.handler_keys);
    if (r < 95 && !model_.handler_keys.empty()) return rng_.pick(model_.handler_keys);
    return random_value(0);
  }

  std::string call() {
    std::string line = "call ";
    std::size_t arguments = rng_.below(4);
    if (rng_.percent(70) && !model_.functions.empty()) {
      const ModuleFunction& f = rng_.pick(model_.functions);
      line += f.name;
      if (f.arity >= 0 && rng_.percent(85)) arguments = static_cast<std::size_t>(f.arity);
    } else {
      line += operation();
    }
    for (; arguments > 0; --arguments) line += " " + value();
    return line;
  }

  const Model& model_;
  const CommandProfile& command_;
  Rng& rng_;
};

}  // namespace

std::vector<std::string> session_script(const Model& model, std::uint64_t seed, long session, int max_statements,
                                        const std::vector<std::string>& start) {
  Rng rng(session_seed(seed, session));
  // Modules without a built command still have functions to call.
  static const CommandProfile no_command;
  const CommandProfile& command =
      model.commands.empty() ? no_command : model.commands[static_cast<std::size_t>(session) % model.commands.size()];
  Writer writer(model, command, rng);
  // Most sessions load quietly: the load's long trace is the same every time.
  bool quiet = rng.percent(90);
  std::vector<std::string> script;
  if (quiet) script.push_back("trace off");
  script.push_back(writer.load());
  if (quiet) script.push_back("trace ops");
  script.insert(script.end(), start.begin(), start.end());
  // A few settings before the command starts.
  for (std::size_t n = rng.below(3); n > 0; --n) {
    if (rng.percent(50))
      script.push_back(writer.set());
    else
      script.push_back("result " + writer.operation() + " " + writer.value());
  }
  if (!command.name.empty()) script.push_back("run " + command.name);
  // Half the sessions first walk a path discovery found, into a deeper state.
  // A chosen result gets more values half the time: discovery tries only the
  // first, and an operation such as a conversion gives its value after it.
  if (rng.percent(50) && !command.paths.empty()) {
    // The longer of two paths: the deeper states are the rarer.
    const std::vector<std::string>* path = &rng.pick(command.paths);
    const std::vector<std::string>& other = rng.pick(command.paths);
    if (other.size() > path->size()) path = &other;
    for (const std::string& line : *path) {
      bool result = line.rfind("result ", 0) == 0;
      if (!result && rng.percent(30) && !command.result_values.empty()) script.push_back(writer.telling_result());
      script.push_back(result && rng.percent(50) ? line + writer.more_values() : line);
    }
  }
  for (std::size_t n = 1 + rng.below(static_cast<std::size_t>(max_statements)); n > 0; --n)
    writer.add_statement(script);
  return script;
}

}  // namespace fuzz
