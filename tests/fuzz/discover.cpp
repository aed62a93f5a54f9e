// Discovery: loads the modules into this process and learns what sessions can
// name, then explores each command in a process of its own.
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>

#include "host/host.h"
#include "tests/fuzz/explore.h"
#include "tests/fuzz/fuzz.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace fuzz {
namespace {

// A symbol's or a value's text as a script writes it.
std::string text_of(LAOBJ* x) { return host::print(x); }

// Interns the name and reads its value slot; an unbound symbol gives LSYMBOL::Unbound, which
// callers check before using the value.
LAOBJ* symbol_value(const char* name) { return reinterpret_cast<LSYMBOL*>(host::intern(name))->value; }

// Closures always count as module functions; a plain function counts only when its module field is
// not nil, so empty function slots and functions with a nil module are left out.
bool is_module_function(LAOBJ* f) {
  if (f == nullptr) return false;
  if (f->type == LType::Closure) return true;
  return f->type == LType::Function && !host::is_nil(static_cast<LFUNCTION*>(f)->module);
}

// A module is a name that has both a NAME.data file and a readable NAME.so in the folder; a folder
// that cannot be opened gives no names. The names are sorted, so modules load in name order.
std::vector<std::string> module_names(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string file = e->d_name;
      const std::string suffix = ".data";
      // A name must be longer than the suffix, so a file called just ".data" is skipped; "a.data"
      // gives "a".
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
  // Each session statement is one line, so text that would span lines cannot be written as one
  // statement.
  if (text.find_first_of("\n\r\t") != std::string::npos) return false;  // a statement is one line
  try {
    host::Values back = host::read_all(text, host::module_constant);
    // The text counts only if it reads back as exactly one object that prints the same way; text
    // that reads as two objects, or fails to read, is rejected.
    return back.size() == 1 && text_of(back[0]) == text;
  } catch (const LispError&) {
    return false;
  }
}

// A command's profile as a file of tab-separated lines, to bring it back from
// the process that explored it.
void write_profile(const std::string& path, const CommandProfile& p) {
  // The closing "end" line marks the file as complete, so read_profile can tell a whole profile
  // from one cut short by a child that died.
  std::ofstream out(path);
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

// Reads a profile back; false when the file is not whole.
bool read_profile(const std::string& path, CommandProfile& p) {
  std::ifstream in(path);
  // Splits each line at tabs; a line with no tab gives one field. Lines with an unknown tag or the
  // wrong field count are skipped.
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> f;
    for (std::size_t at = 0;;) {
      std::size_t tab = line.find('\t', at);
      f.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
      if (tab == std::string::npos) break;
      at = tab + 1;
    }
    if (f[0] == "end") return true;
    if (f[0] == "input" && f.size() == 2) p.inputs.push_back(f[1]);
    if (f[0] == "path") p.paths.emplace_back(f.begin() + 1, f.end());
    if (f[0] == "operation" && f.size() == 2) p.operations.push_back(f[1]);
    if (f[0] == "key" && f.size() == 2) p.handler_keys.push_back(f[1]);
    if (f[0] == "result" && f.size() == 3) p.result_values[f[1]].push_back(f[2]);
  }
  // Reaching the end of the file without an "end" line, or finding no file at all, counts as
  // incomplete.
  return false;
}

// Explores each command in a process of its own, side by side, each from the
// world as the load left it.  A process that ends abnormally has left the
// session it ran in the work folder; the fuzz test then fails.
void explore_commands(const std::vector<std::string>& names, const std::vector<Candidate>& candidates,
                      const std::set<std::string>& operations, const std::string& load, const DiscoveryOptions& options,
                      Model& model) {
  // Profiles are indexed by position in the sorted names, so the model gets them in name order
  // whichever child finishes first.
  std::vector<CommandProfile> profiles(names.size());
  auto file = [&](std::size_t i, const char* suffix) { return options.work_dir + "/discovery-" + names[i] + suffix; };
  std::map<pid_t, std::size_t> running;
  std::size_t explored = 0;
  // Reaps any one child and finds its command by pid. A signal, a nonzero exit or an incomplete
  // profile stops the whole program with status 1; only a good profile's file is removed.
  auto wait_one = [&] {
    int status = 0;
    pid_t pid = wait(&status);
    std::size_t i = running.at(pid);
    running.erase(pid);
    ++explored;
    if (options.progress != nullptr)
      options.progress->say("discovery: " + std::to_string(explored) + " of " + std::to_string(names.size()) +
                            " commands explored");
    profiles[i].name = names[i];
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !read_profile(file(i, ".profile"), profiles[i])) {
      std::cerr << "quarnel-fuzz: FAILED: exploring " << names[i] << " ended abnormally; the session it ran is "
                << file(i, ".session") << "\n";
      std::exit(1);
    }
    std::remove(file(i, ".profile").c_str());
  };
  for (std::size_t i = 0; i < names.size(); ++i) {
    // No more than max(1, jobs) children run at once, so a jobs value of 0 or less still runs one.
    // With jobs = 4, the fifth command waits until a child ends.
    if (static_cast<int>(running.size()) >= std::max(1, options.jobs)) wait_one();
    // Flushing before fork keeps buffered output from being printed twice, once by the parent and
    // once by the child.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
      std::perror("quarnel-fuzz: fork");
      std::exit(2);
    }
    if (pid == 0) {
      // The child's log starts with the same load line, so its session replays from the state the
      // load left.
      begin_probe_log(load, file(i, ".session"));
      int status = 0;
      try {
        CommandProfile p;
        p.name = names[i];
        explore_command(p, candidates, operations, options);
        write_profile(file(i, ".profile"), p);
      } catch (...) {
        write_probe_log();
        status = 3;
      }
      std::fflush(nullptr);
      // _exit ends the child without running exit handlers or destructors for the state it copied
      // from the parent. Status 3 marks an exception.
      _exit(status);
    }
    running[pid] = i;
  }
  while (!running.empty()) wait_one();
  // Result values are merged into the model without duplicates, command by command in name order.
  for (std::size_t i = 0; i < names.size(); ++i) {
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
  // Tracing stays off during the load; each Prober turns it on while it runs.
  host::set_trace_level(host::TraceLevel::off);
  host::reset_world();
  std::string load = "load";
  for (const std::string& name : model.modules) load += " " + name;
  // The load line lists the modules in load order, so a crash during the load leaves a session
  // that repeats it.
  begin_probe_log(load, options.work_dir + "/discovery.session");
#if defined(__SANITIZE_ADDRESS__)
  // With AddressSanitizer, a sanitizer report that ends the process first writes the session that
  // led to it.
  __sanitizer_set_death_callback(write_probe_log);
#endif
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
  // One symbol may appear in several lists: as an operation, a function, a handler key and a
  // global.
  host::for_each_symbol([&](LSYMBOL* s) {
    LAOBJ* x = s;
    if (host::is_operation(x)) operations.insert(s->name);
    if (is_module_function(s->function)) function_names.push_back(s->name);
    bool found = false;
    // The symbol itself is the key looked up, and only when step_handler_table is bound to a hash
    // table.
    if (table != LSYMBOL::Unbound && table->type == LType::HashTable) host::hash_get(table, x, &found);
    if (found) model.handler_keys.push_back(text_of(x));
    std::string text;
    // Globals leave out nil and t, and any value whose text does not read back unchanged.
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
  // Duplicates are found by object identity, so an object shared by several constants or lists
  // becomes one candidate.
  std::set<LAOBJ*> seen;
  std::set<std::string> keys(model.handler_keys.begin(), model.handler_keys.end());
  for (const std::string& name : model.modules) {
    host::ModuleConstants constants = host::module_constants(name);
    model.constant_counts.push_back(constants.count);
    for (int i = 0; i < constants.count; ++i) {
      LAOBJ* x = constants.vector[i];
      // For example, the fourth constant of module m is referred to as "m:c3".
      std::string ref = name + ":c" + std::to_string(i);
      if (x == nullptr || (host::is_symbol(x) && host::symbol_name(x) == ref)) continue;  // a placeholder
      model.constants.push_back(ref);
      if (host::is_symbol(x) && x != host::nil() && x != host::t()) model.symbol_constants.push_back(ref);
      // The constant is still listed under its own ref before the duplicate check, so constants
      // can hold several refs for one object.
      if (!seen.insert(x).second) continue;
      if (host::is_symbol(x)) {
        auto* s = reinterpret_cast<LSYMBOL*>(x);
        // Symbols that name a function or an operation, or that are handler keys, are not tried as
        // inputs.
        if (s->function != nullptr || host::is_operation(x) || keys.count(text_of(x))) continue;
      }
      candidates.push_back({ref, x});
      if (!host::is_cons(x)) continue;
      // Each element is added once by its text, and only when it reads back unchanged.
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

  // The commands, each a module function.
  LAOBJ* commands = symbol_value("command_symbol_list");
  std::vector<std::string> command_names;
  // Only list entries that are symbols bound to a module function become commands.
  if (commands != LSYMBOL::Unbound && host::is_list(commands))
    for (LAOBJ* c = commands; host::is_cons(c); c = static_cast<LCONS*>(c)->rest)
      if (host::is_symbol(static_cast<LCONS*>(c)->first) &&
          is_module_function(reinterpret_cast<LSYMBOL*>(static_cast<LCONS*>(c)->first)->function))
        command_names.push_back(text_of(static_cast<LCONS*>(c)->first));
  std::sort(command_names.begin(), command_names.end());
  explore_commands(command_names, candidates, operations, load, options, model);

  // The other module functions, with the argument count they check for.
  std::set<std::string> command_set(command_names.begin(), command_names.end());
  static const std::regex expected("(\\d+) expected");
  for (const std::string& name : function_names) {
    if (command_set.count(name)) continue;
    // The arity comes from the error message: "2 expected" gives 2, no error at all gives 0, and
    // any other error leaves -1.
    std::string error = probe_call(name);
    ModuleFunction f{name, -1};
    std::smatch m;
    if (std::regex_search(error, m, expected)) f.arity = std::stoi(m[1]);
    if (error.empty()) f.arity = 0;
    model.functions.push_back(f);
  }
  // Clearing the log path means write_probe_log writes nothing after discovery.
  begin_probe_log("", "");
  return model;
}

}  // namespace fuzz
