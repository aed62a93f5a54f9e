// Exploring a command in this process: probes call the host as the session
// statements do, and the explorer learns from the responses what drives the
// command into its states.
#include "tests/fuzz/explore.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>

#include "host/host.h"

namespace fuzz {

void add_unique(std::vector<std::string>& items, const std::string& item) {
  if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
}

namespace {

std::vector<std::string> probe_log;  // the statements the probes stood for
std::string probe_log_path;

}  // namespace

void write_probe_log() {
  if (probe_log_path.empty()) return;
  if (std::FILE* f = std::fopen(probe_log_path.c_str(), "w")) {
    for (const std::string& line : probe_log) std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
    std::fprintf(stderr, "quarnel-fuzz: discovery ended abnormally; the session it ran is in %s\n",
                 probe_log_path.c_str());
  }
}

void begin_probe_log(const std::string& first_line, const std::string& path) {
  probe_log = {first_line};
  probe_log_path = path;
}

namespace {

// A response that is a fault of the module ends the exploration: the session
// that shows it is kept, and the process stops.
[[noreturn]] void module_fault(const std::string& message) {
  std::fprintf(stderr, "quarnel-fuzz: FAILED: %s\n", message.c_str());
  write_probe_log();
  std::fflush(nullptr);
  _exit(4);
}

// What a statement did, reduced to what tells states apart: the operations
// it called, in order, and how it ended.
struct Response {
  std::string shape;
  std::vector<std::string> lines;
  std::string error;
};

class Prober {
 public:
  Prober() {
    host::set_trace_sink([this](const std::string& line) { trace_.push_back(line); });
    host::set_trace_level(host::TraceLevel::ops);
  }
  ~Prober() {
    host::set_trace_level(host::TraceLevel::off);
    host::set_trace_sink({});
  }

  Response run(const std::string& command) {
    probe_log.push_back("run " + command);
    LAOBJ* symbol = host::intern(command);
    return statement([&] { return host::call_function(reinterpret_cast<LSYMBOL*>(symbol)->function, {}); });
  }

  Response input(const std::string& text, LAOBJ* value) {
    probe_log.push_back("input " + text);
    return statement([&] { return host::deliver_input(value); });
  }

  // Queues `value` as the result of the next call of `operation`.
  void result(const std::string& operation, const std::string& text, LAOBJ* value) {
    probe_log.push_back("result " + operation + " " + text);
    host::queue_result(host::intern(operation), {value});
  }

  Response call(const std::string& function) {
    probe_log.push_back("call " + function);
    LAOBJ* symbol = host::intern(function);
    return statement([&] { return host::call_function(reinterpret_cast<LSYMBOL*>(symbol)->function, {}); });
  }

 private:
  template <typename Body>
  Response statement(Body body) {
    trace_.clear();
    Response r;
    try {
      host::Values values = body();
      r.shape = "=> " + std::to_string(values.size());
    } catch (const LispError& e) {
      r.error = e.message();
      if (r.error.rfind("balance check:", 0) == 0) module_fault(r.error);
      r.shape = "!!";
      host::reset_stacks();
    } catch (const LispThrow&) {
      r.error = "throw";
      r.shape = "!!";
      host::reset_stacks();
    }
    std::string ops;
    for (const std::string& line : trace_) ops += line.substr(0, line.find(' ')) + " ";
    r.lines = std::move(trace_);
    trace_.clear();
    r.shape = ops + r.shape;
    return r;
  }

  std::vector<std::string> trace_;
};

constexpr std::size_t max_result_values = 8;

// The first operand of a trace line, for `signal_step_event KEY`.
std::string operand_of(const std::string& line) {
  std::size_t space = line.find(' ');
  return space == std::string::npos ? "" : line.substr(space + 1);
}

// One step of a path into a command's states: an input, or a result chosen
// for the next call of an operation.
struct Step {
  std::string operation;  // empty for an input
  const Candidate* value;
  std::string line() const {
    return operation.empty() ? "input " + value->text : "result " + operation + " " + value->text;
  }
};
using Path = std::vector<Step>;

// Learns what drives each command into its states.  From each state it
// reaches (breadth first, up to the limits) it tries every candidate input and
// compares the response with those to inputs nothing recognises, one of each
// kind of value: an input whose response differs is recognised, and one whose
// response is new leads to a state worth probing too.  Then, for those plain
// inputs, it tries the plain results and the inputs the command recognises as
// the result of each operation they call (a machine compares the results it
// acts on with the constants it compares inputs with, a conversion's result
// with its tokens): a result that changes the response is one the module acts
// on, and the operations the changed response calls are tried in turn.  An operation that
// only recognised inputs call gets a few plain results instead, since each
// try then starts the command again.  Each operation is tried once for each
// command.
class Explorer {
 public:
  Explorer(Prober& prober, const std::vector<Candidate>& candidates, const std::set<std::string>& operations,
           const DiscoveryOptions& options)
      : prober_(prober), candidates_(candidates), operations_(operations), options_(options) {}

  void explore(CommandProfile& profile) {
    profile_ = &profile;
    frontier_ = {{}};
    chosen_frontier_.clear();
    for (int expanded = 0; expanded < options_.expansions; ++expanded) {
      bool take_chosen = frontier_.empty() || (expanded % 2 == 1 && !chosen_frontier_.empty());
      std::deque<Path>& from = take_chosen ? chosen_frontier_ : frontier_;
      if (from.empty()) break;
      Path path = from.front();
      from.pop_front();
      probe_inputs(path);
      for (const Candidate& u : unrecognised_) probe_results(path, u, {}, 0);
    }
  }

 private:
  void note(const Response& r) {
    for (const std::string& line : r.lines) {
      std::string op = line.substr(0, line.find(' '));
      if (operations_.count(op)) add_unique(profile_->operations, op);
      if (op == "signal_step_event") add_unique(profile_->handler_keys, operand_of(line));
    }
  }

  Response step(const Step& s) {
    if (s.operation.empty()) return prober_.input(s.value->text, s.value->value);
    prober_.result(s.operation, s.value->text, s.value->value);
    return {};
  }

  void restart(const Path& path) {
    host::clear_scripted_results();
    note(prober_.run(profile_->name));
    for (const Step& s : path) note(step(s));
  }

  // Records a path whose last response is new; returns whether it was.
  bool record(const Path& path, const Response& r) {
    if (!shapes_.insert(r.shape).second) return false;
    std::vector<std::string> lines;
    for (const Step& s : path) lines.push_back(s.line());
    profile_->paths.push_back(lines);
    return true;
  }

  // Whether a path is short enough to explore from: it counts its inputs.
  bool deeper(const Path& path) const {
    auto inputs = std::count_if(path.begin(), path.end(), [](const Step& s) { return s.operation.empty(); });
    return inputs < options_.depth;
  }

  void probe_inputs(const Path& path) {
    // A state may answer its first input unlike the ones after it, so each
    // plain input is given twice, and candidates come after one of them.
    std::set<std::string> plain;
    for (const Candidate& u : unrecognised_) {
      restart(path);
      plain.insert(prober_.input(u.text, u.value).shape);
      plain.insert(prober_.input(u.text, u.value).shape);
    }
    shapes_.insert(plain.begin(), plain.end());
    auto settle = [&] {
      restart(path);
      prober_.input(unrecognised_[0].text, unrecognised_[0].value);
    };
    settle();
    for (const Candidate& c : candidates_) {
      Response r = prober_.input(c.text, c.value);
      if (plain.count(r.shape)) continue;
      note(r);
      add_unique(profile_->inputs, c.text);
      Path longer = path;
      longer.push_back({"", &c});
      if (record(longer, r) && deeper(longer)) frontier_.push_back(longer);
      // The operations this input calls that no input called before: a
      // few plain results show whether the command acts on theirs.
      for (const std::string& op : operations_called(r)) {
        if (!glanced_.insert(op).second) continue;
        for (std::size_t i = 0; i < plain_results; ++i) {
          Step extra{op, &results_[i]};
          settle();
          step(extra);
          Response changed = prober_.input(c.text, c.value);
          if (changed.shape == r.shape) continue;
          note(changed);
          add_unique(profile_->result_values[op], results_[i].text);
          Path chosen = path;
          chosen.push_back(extra);
          chosen.push_back({"", &c});
          record(chosen, changed);
        }
      }
      settle();
    }
  }

  bool recognised(const Candidate& c) const {
    return std::find(profile_->inputs.begin(), profile_->inputs.end(), c.text) != profile_->inputs.end();
  }

  std::vector<std::string> operations_called(const Response& r) const {
    std::vector<std::string> called;
    for (const std::string& line : r.lines) {
      std::string op = line.substr(0, line.find(' '));
      if (operations_.count(op)) add_unique(called, op);
    }
    return called;
  }

  // Tries results for the operations that `input` calls after `path` and the
  // results already `chosen`.
  void probe_results(const Path& path, const Candidate& input, const Path& chosen, int level) {
    auto settle = [&] {
      restart(path);
      prober_.input(input.text, input.value);
    };
    auto try_input = [&](const Step* extra) {
      for (const Step& s : chosen) step(s);
      if (extra != nullptr) step(*extra);
      return prober_.input(input.text, input.value);
    };
    // Like a state's plain inputs, the input may be answered in turns: its
    // plain responses are those of three in a row.
    settle();
    std::set<std::string> plain;
    std::vector<std::string> called;
    for (int n = 0; n < 3; ++n) {
      Response r = try_input(nullptr);
      plain.insert(r.shape);
      for (const std::string& op : operations_called(r)) add_unique(called, op);
    }
    // A result that changes the response: remembered, and where the response
    // is new, the operations behind it are probed in turn.
    auto acted_on = [&](const Step& extra, const Response& r) {
      note(r);
      Path longer = path;
      longer.insert(longer.end(), chosen.begin(), chosen.end());
      longer.push_back(extra);
      longer.push_back({"", &input});
      if (!record(longer, r)) return settle();
      if (deeper(longer)) chosen_frontier_.push_back(longer);
      if (level < 2) {
        Path more = chosen;
        more.push_back(extra);
        probe_results(path, input, more, level + 1);
      }
      settle();
    };
    for (const std::string& op : called) {
      if (probed_.insert(op).second) {
        // An operation whose every result counts (a yes or no) is known
        // after a few.
        std::vector<std::string>& values = profile_->result_values[op];
        for (std::size_t i = 0; i < results_.size() && values.size() < max_result_values; ++i) {
          if (i >= plain_results && !recognised(results_[i])) continue;
          Step extra{op, &results_[i]};
          Response r = try_input(&extra);
          if (plain.count(r.shape)) continue;
          add_unique(values, results_[i].text);
          acted_on(extra, r);
        }
        if (values.empty()) profile_->result_values.erase(op);
        continue;
      }
      // Tried before, elsewhere: its first telling result may lead further here.
      auto known = profile_->result_values.find(op);
      bool chosen_already = std::any_of(chosen.begin(), chosen.end(), [&](const Step& s) { return s.operation == op; });
      if (known == profile_->result_values.end() || chosen_already) continue;
      Step extra{op, results_by_text_.at(known->second.front())};
      Response r = try_input(&extra);
      if (!plain.count(r.shape)) acted_on(extra, r);
    }
  }

  Prober& prober_;
  const std::vector<Candidate>& candidates_;
  const std::set<std::string>& operations_;
  const DiscoveryOptions& options_;
  CommandProfile* profile_ = nullptr;
  std::deque<Path> frontier_;         // states still to explore, reached by inputs
  std::deque<Path> chosen_frontier_;  // and those that also take chosen results, in turn with them
  std::set<std::string> shapes_;      // responses seen
  std::set<std::string> probed_;      // operations whose results were all tried
  std::set<std::string> glanced_;     // operations whose plain results were tried
  const std::vector<Candidate> unrecognised_ = {
      {"fuzz_unrecognised_input", host::intern("fuzz_unrecognised_input")},
      {"\"fuzz\"", host::make_string("fuzz")},
      {"987654321", make_fixnum(987654321)},
      {"0.125", make_float(0.125)},
      {"(fuzz_unrecognised_input)", host::make_list({host::intern("fuzz_unrecognised_input")})},
  };
  // Results worth trying: T and a few plain values (the first
  // `plain_results`), then the candidates, of which those the command
  // recognises as inputs are tried.
  static constexpr std::size_t plain_results = 6;
  const std::vector<Candidate> results_ = with_plain_values(candidates_);
  const std::map<std::string, const Candidate*> results_by_text_ = by_text(results_);

  static std::map<std::string, const Candidate*> by_text(const std::vector<Candidate>& candidates) {
    std::map<std::string, const Candidate*> map;
    for (const Candidate& c : candidates) map.emplace(c.text, &c);
    return map;
  }

  static std::vector<Candidate> with_plain_values(const std::vector<Candidate>& candidates) {
    std::vector<Candidate> all = {
        {"T", host::t()},
        {"5", make_fixnum(5)},
        {"2.5", make_float(2.5)},
        {"\"text\"", host::make_string("text")},
        {"(fuzz_result)", host::make_list({host::intern("fuzz_result")})},
        {"#S(point_2d 1 2)", host::make_struct(host::intern("point_2d"), {make_fixnum(1), make_fixnum(2)})},
    };
    all.insert(all.end(), candidates.begin(), candidates.end());
    return all;
  }
};

}  // namespace

std::string probe_call(const std::string& function) {
  Prober prober;
  return prober.call(function).error;
}

void explore_command(CommandProfile& profile, const std::vector<Candidate>& candidates,
                     const std::set<std::string>& operations, const DiscoveryOptions& options) {
  Prober prober;
  Explorer explorer(prober, candidates, operations, options);
  explorer.explore(profile);
}

}  // namespace fuzz
