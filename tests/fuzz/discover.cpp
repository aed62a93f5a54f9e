// Discovery: loads the modules into this process and learns what sessions can
// name, then probes each command's step machine for the inputs it recognises.
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>

#include "host/host.h"
#include "tests/fuzz/fuzz.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace fuzz {
namespace {

// ------------------------------------------------- the probes' own session
// Probes call the host as the session statements `run` and `input` do.  What
// they did is kept as the equivalent script, so that a probe that brings the
// process down can still be replayed with quarnel-host.

std::vector<std::string> probe_log;
std::string probe_log_path;

void write_probe_log() {
  if (probe_log_path.empty()) return;
  if (std::FILE* f = std::fopen(probe_log_path.c_str(), "w")) {
    for (const std::string& line : probe_log) std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
    std::fprintf(stderr, "quarnel-fuzz: discovery ended abnormally; the session it ran is in %s\n",
                 probe_log_path.c_str());
  }
}

// A symbol's or a value's text as a script writes it.
std::string text_of(LAOBJ* x) { return host::print(x); }

LAOBJ* symbol_value(const char* name) { return reinterpret_cast<LSYMBOL*>(host::intern(name))->value; }

bool is_module_function(LAOBJ* f) {
  if (f == nullptr) return false;
  if (f->type == LType::Closure) return true;
  return f->type == LType::Function && !host::is_nil(static_cast<LFUNCTION*>(f)->module);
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

struct Candidate {
  std::string text;
  LAOBJ* value;
};

std::vector<std::string> module_names(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string file = e->d_name;
      const std::string suffix = ".data";
      if (file.size() <= suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
        continue;
      std::string name = file.substr(0, file.size() - suffix.size());
      if (access((dir + "/" + name + ".so").c_str(), R_OK) == 0) names.push_back(name);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A value's printed text, when it reads back as an equal value.
bool readable_text(LAOBJ* x, std::string& text) {
  text = text_of(x);
  if (text.find_first_of("\n\r\t") != std::string::npos) return false;  // a statement is one line
  try {
    host::Values back = host::read_all(text, host::module_constant);
    return back.size() == 1 && text_of(back[0]) == text;
  } catch (const LispError&) {
    return false;
  }
}

void add_unique(std::vector<std::string>& items, const std::string& item) {
  if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
}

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
// inputs, it tries every candidate as the result of each operation they call:
// a result that changes the response is one the module acts on, and the
// operations the changed response calls are tried in turn.  An operation that
// only recognised inputs call gets a few plain results instead, since each
// try then starts the command again.  Each operation is tried once for each
// command.
class Explorer {
 public:
  Explorer(Prober& prober, const std::vector<Candidate>& candidates, const std::set<std::string>& operations,
           const DiscoveryOptions& options)
      : prober_(prober), candidates_(candidates), operations_(operations), options_(options) {}

  // Returns false, having learned nothing, for a command that is not built.
  bool explore(CommandProfile& profile) {
    profile_ = &profile;
    if (prober_.run(profile.name).error.find("is not built yet") != std::string::npos) return false;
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
    return true;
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
  // `plain_results`), then every candidate.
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

// A command's profile as a file of tab-separated lines, to bring it back from
// the process that explored it.
void write_profile(const std::string& path, const CommandProfile& p, bool built) {
  std::ofstream out(path);
  if (!built) out << "skipped\n";
  for (const std::string& x : p.inputs) out << "input\t" << x << "\n";
  for (const auto& path_lines : p.paths) {
    out << "path";
    for (const std::string& line : path_lines) out << "\t" << line;
    out << "\n";
  }
  for (const std::string& x : p.operations) out << "operation\t" << x << "\n";
  for (const std::string& x : p.handler_keys) out << "key\t" << x << "\n";
  for (const auto& [op, values] : p.result_values)
    for (const std::string& v : values) out << "result\t" << op << "\t" << v << "\n";
  out << "end\n";
}

// Reads a profile back; false when it was not built or the file is not whole.
bool read_profile(const std::string& path, CommandProfile& p, bool& built) {
  std::ifstream in(path);
  built = true;
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> f;
    for (std::size_t at = 0;;) {
      std::size_t tab = line.find('\t', at);
      f.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
      if (tab == std::string::npos) break;
      at = tab + 1;
    }
    if (f[0] == "end") return true;
    if (f[0] == "skipped") built = false;
    if (f[0] == "input" && f.size() == 2) p.inputs.push_back(f[1]);
    if (f[0] == "path") p.paths.emplace_back(f.begin() + 1, f.end());
    if (f[0] == "operation" && f.size() == 2) p.operations.push_back(f[1]);
    if (f[0] == "key" && f.size() == 2) p.handler_keys.push_back(f[1]);
    if (f[0] == "result" && f.size() == 3) p.result_values[f[1]].push_back(f[2]);
  }
  return false;
}

// Explores each command in a process of its own, side by side, each from the
// world as the load left it.  A process that ends abnormally has left the
// session it ran in the work folder; the fuzz test then fails.
void explore_commands(const std::vector<std::string>& names, Explorer& explorer, const DiscoveryOptions& options,
                      Model& model) {
  std::vector<CommandProfile> profiles(names.size());
  std::vector<bool> built(names.size(), false);
  auto file = [&](std::size_t i, const char* suffix) { return options.work_dir + "/discovery-" + names[i] + suffix; };
  std::map<pid_t, std::size_t> running;
  auto wait_one = [&] {
    int status = 0;
    pid_t pid = wait(&status);
    std::size_t i = running.at(pid);
    running.erase(pid);
    bool b = false;
    profiles[i].name = names[i];
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !read_profile(file(i, ".profile"), profiles[i], b)) {
      std::cerr << "quarnel-fuzz: FAILED: exploring " << names[i] << " ended abnormally; the session it ran is "
                << file(i, ".session") << "\n";
      std::exit(1);
    }
    built[i] = b;
  };
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (static_cast<int>(running.size()) >= std::max(1, options.jobs)) wait_one();
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
      std::perror("quarnel-fuzz: fork");
      std::exit(2);
    }
    if (pid == 0) {
      probe_log.resize(1);  // the load
      probe_log_path = file(i, ".session");
      int status = 0;
      try {
        CommandProfile p;
        p.name = names[i];
        bool b = explorer.explore(p);
        write_profile(file(i, ".profile"), p, b);
      } catch (...) {
        write_probe_log();
        status = 3;
      }
      std::fflush(nullptr);
      _exit(status);
    }
    running[pid] = i;
  }
  while (!running.empty()) wait_one();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!built[i]) {
      model.skipped.push_back(names[i]);
      continue;
    }
    for (const auto& [op, values] : profiles[i].result_values)
      for (const std::string& v : values) add_unique(model.result_values[op], v);
    model.commands.push_back(std::move(profiles[i]));
  }
}

}  // namespace

Model discover(const DiscoveryOptions& options) {
  Model model;
  model.modules = module_names(options.modules_dir);
  if (model.modules.empty()) {
    std::cerr << "quarnel-fuzz: no modules in " << options.modules_dir << "\n";
    std::exit(2);
  }
  probe_log_path = options.work_dir.empty() ? "" : options.work_dir + "/discovery.session";
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(write_probe_log);
#endif

  host::set_trace_level(host::TraceLevel::off);
  host::reset_world();
  std::string load = "load";
  for (const std::string& name : model.modules) load += " " + name;
  probe_log.push_back(load);
  for (const std::string& name : model.modules) {
    try {
      host::load_module(options.modules_dir, name);
    } catch (const std::exception& e) {
      std::cerr << "quarnel-fuzz: " << e.what() << "\n";
      std::exit(2);
    } catch (const LispError& e) {
      std::cerr << "quarnel-fuzz: load " << name << ": " << e.message() << "\n";
      std::exit(2);
    }
  }

  // What the world holds after the load.
  LAOBJ* table = symbol_value("step_handler_table");
  std::set<std::string> operations;
  std::vector<std::string> function_names;
  host::for_each_symbol([&](LSYMBOL* s) {
    LAOBJ* x = s;
    if (host::is_operation(x)) operations.insert(s->name);
    if (is_module_function(s->function)) function_names.push_back(s->name);
    bool found = false;
    if (table != LSYMBOL::Unbound && table->type == LType::HashTable) host::hash_get(table, x, &found);
    if (found) model.handler_keys.push_back(text_of(x));
    std::string text;
    if (s->value != LSYMBOL::Unbound && x != host::nil() && x != host::t() && readable_text(x, text))
      model.globals.push_back(text);
  });
  model.operations.assign(operations.begin(), operations.end());
  std::sort(model.handler_keys.begin(), model.handler_keys.end());
  std::sort(model.globals.begin(), model.globals.end());
  std::sort(function_names.begin(), function_names.end());
  for (const host::StateSlot& slot : host::state_slots) model.state_slots.push_back(slot.session_name);

  // The constants: those with a value of their own are candidate inputs, and
  // so are the elements of lists among them (the choice values).
  std::vector<Candidate> candidates;
  std::set<LAOBJ*> seen;
  std::set<std::string> keys(model.handler_keys.begin(), model.handler_keys.end());
  for (const std::string& name : model.modules) {
    host::ModuleConstants constants = host::module_constants(name);
    model.constant_counts.push_back(constants.count);
    for (int i = 0; i < constants.count; ++i) {
      LAOBJ* x = constants.vector[i];
      std::string ref = name + ":c" + std::to_string(i);
      if (x == nullptr || (host::is_symbol(x) && host::symbol_name(x) == ref)) continue;  // a placeholder
      model.constants.push_back(ref);
      if (host::is_symbol(x) && x != host::nil() && x != host::t()) model.symbol_constants.push_back(ref);
      if (!seen.insert(x).second) continue;
      if (host::is_symbol(x)) {
        auto* s = reinterpret_cast<LSYMBOL*>(x);
        if (s->function != nullptr || host::is_operation(x) || keys.count(text_of(x))) continue;
      }
      candidates.push_back({ref, x});
      if (!host::is_cons(x)) continue;
      for (LAOBJ* element = x; host::is_cons(element); element = static_cast<LCONS*>(element)->rest) {
        LAOBJ* item = static_cast<LCONS*>(element)->first;
        std::string text;
        if (readable_text(item, text) &&
            std::find(model.list_elements.begin(), model.list_elements.end(), text) == model.list_elements.end()) {
          model.list_elements.push_back(text);
          if (seen.insert(item).second) candidates.push_back({text, item});
        }
      }
    }
  }

  // The commands: those whose main function says it is not built yet are
  // left out.
  Prober prober;
  Explorer explorer(prober, candidates, operations, options);
  LAOBJ* commands = symbol_value("command_symbol_list");
  std::vector<std::string> command_names;
  if (commands != LSYMBOL::Unbound && host::is_list(commands))
    for (LAOBJ* c = commands; host::is_cons(c); c = static_cast<LCONS*>(c)->rest)
      if (host::is_symbol(static_cast<LCONS*>(c)->first) &&
          is_module_function(reinterpret_cast<LSYMBOL*>(static_cast<LCONS*>(c)->first)->function))
        command_names.push_back(text_of(static_cast<LCONS*>(c)->first));
  std::sort(command_names.begin(), command_names.end());
  explore_commands(command_names, explorer, options, model);

  // The other module functions, with the argument count they check for.
  std::set<std::string> command_set(command_names.begin(), command_names.end());
  static const std::regex expected("(\\d+) expected");
  for (const std::string& name : function_names) {
    if (command_set.count(name)) continue;
    Response r = prober.call(name);
    if (r.error.find("is not built yet") != std::string::npos) continue;
    ModuleFunction f{name, -1};
    std::smatch m;
    if (std::regex_search(r.error, m, expected)) f.arity = std::stoi(m[1]);
    if (r.error.empty()) f.arity = 0;
    model.functions.push_back(f);
  }
  probe_log.clear();
  return model;
}

}  // namespace fuzz
