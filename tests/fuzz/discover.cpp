// Discovery: loads the modules into this process and learns what sessions can
// name, then probes each command's step machine for the inputs it recognises.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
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

// Learns a command's recognised inputs: from each state it reaches (breadth
// first, up to the limits), every candidate input is tried and compared with
// inputs that nothing recognises, one of each kind of value.  An input whose
// response differs from theirs is recognised; one whose response is new
// leads to a state worth probing too.
void probe_command(CommandProfile& profile, const std::vector<Candidate>& candidates, const DiscoveryOptions& options,
                   Prober& prober, const std::set<std::string>& operations) {
  const std::vector<Candidate> unrecognised = {
      {"fuzz_unrecognised_input", host::intern("fuzz_unrecognised_input")},
      {"\"fuzz\"", host::make_string("fuzz")},
      {"987654321", make_fixnum(987654321)},
      {"0.125", make_float(0.125)},
      {"(fuzz_unrecognised_input)", host::make_list({host::intern("fuzz_unrecognised_input")})},
  };
  auto note = [&](const Response& r) {
    for (const std::string& line : r.lines) {
      std::string op = line.substr(0, line.find(' '));
      if (operations.count(op)) add_unique(profile.operations, op);
      if (op == "signal_step_event") add_unique(profile.handler_keys, operand_of(line));
    }
  };
  std::map<std::string, const Candidate*> by_text;
  for (const Candidate& c : candidates) by_text[c.text] = &c;
  auto restart = [&](const std::vector<std::string>& path) {
    note(prober.run(profile.name));
    for (const std::string& step : path) note(prober.input(step, by_text.at(step)->value));
  };

  std::set<std::string> shapes;
  std::deque<std::vector<std::string>> frontier{{}};
  int expanded = 0;
  while (!frontier.empty() && expanded < options.expansions) {
    std::vector<std::string> path = frontier.front();
    frontier.pop_front();
    ++expanded;
    // A state may answer its first input unlike the ones after it, so each
    // plain input is given twice, and candidates come after one of them.
    std::set<std::string> plain;
    for (const Candidate& u : unrecognised) {
      restart(path);
      plain.insert(prober.input(u.text, u.value).shape);
      plain.insert(prober.input(u.text, u.value).shape);
    }
    shapes.insert(plain.begin(), plain.end());
    auto settle = [&] {
      restart(path);
      prober.input(unrecognised[0].text, unrecognised[0].value);
    };
    settle();
    for (const Candidate& c : candidates) {
      Response r = prober.input(c.text, c.value);
      if (plain.count(r.shape)) continue;
      note(r);
      add_unique(profile.inputs, c.text);
      if (shapes.insert(r.shape).second) {
        std::vector<std::string> longer = path;
        longer.push_back(c.text);
        profile.paths.push_back(longer);
        if (static_cast<int>(longer.size()) < options.depth) frontier.push_back(longer);
      }
      settle();
    }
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
  std::set<LSYMBOL*> host_globals;
  host::for_each_symbol([&](LSYMBOL* s) {
    if (s->value != LSYMBOL::Unbound) host_globals.insert(s);
  });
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

  // The commands, each probed from its start; those whose main function says
  // it is not built yet are left out.
  Prober prober;
  LAOBJ* commands = symbol_value("command_symbol_list");
  std::vector<std::string> command_names;
  if (commands != LSYMBOL::Unbound && host::is_list(commands))
    for (LAOBJ* c = commands; host::is_cons(c); c = static_cast<LCONS*>(c)->rest)
      if (host::is_symbol(static_cast<LCONS*>(c)->first))
        command_names.push_back(text_of(static_cast<LCONS*>(c)->first));
  std::sort(command_names.begin(), command_names.end());
  for (const std::string& name : command_names) {
    if (!is_module_function(reinterpret_cast<LSYMBOL*>(host::intern(name))->function)) continue;
    Response first = prober.run(name);
    if (first.error.find("is not built yet") != std::string::npos) {
      model.skipped.push_back(name);
      continue;
    }
    CommandProfile profile;
    profile.name = name;
    probe_command(profile, candidates, options, prober, operations);
    model.commands.push_back(std::move(profile));
  }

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
