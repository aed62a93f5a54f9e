// quarnel-fuzz: runs a pass of bounded random sessions over every command the
// modules build, each in its own quarnel-host process, and reports every
// failure with its seed and a script that reproduces it.
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include "host/host.h"
#include "tests/fuzz/fuzz.h"
#include "tools/lib/command_line.h"

namespace {

struct Options {
  std::uint64_t seed = 0;
  bool seed_given = false;
  bool show_model = false;
  bool keep = false;
  bool help = false;
  long sessions = 200;
  double budget = 0;  // seconds; 0 for none
  long only_session = -1;
  int jobs = 0;  // 0 for one per processor
  int statements = 30;
  std::string work_dir;  // default: a folder of this process's own under QUARNEL_FUZZ_WORK_DIR
  std::string starts_file;
  std::vector<std::vector<std::string>> starts;  // read from starts_file
  fuzz::RunOptions run{QUARNEL_HOST_PROGRAM, QUARNEL_MODULE_DIR, 20};
  fuzz::DiscoveryOptions discovery;
};

// The most processes side by side: each takes a thread of this process, and
// its own quarnel-host process, besides.
constexpr int most_jobs = 256;

// The usage is one literal, which tools/fuzz shows without a build.
constexpr const char* usage_text =
    "usage: quarnel-fuzz [--seed N] [--sessions N] [--budget SECONDS] [--session I] [--jobs N]\n"
    "                    [--statements N] [--timeout SECONDS] [--depth N] [--expansions N]\n"
    "                    [--host PROGRAM] [--modules DIR] [--work DIR] [--starts FILE] [--model] [--keep]\n"
    "--jobs N: processes side by side, N from 1 to 256; by default one per processor, at most 256\n";

// Flushes what the pass has printed: false, said, when it cannot be written.
bool output_written() { return host::output_written(std::cout, std::cerr, 0, "quarnel-fuzz"); }

// Reads the command line into `o`: empty when every argument is taken,
// otherwise the first argument refused and what is wrong with it.
std::string parse(int argc, char** argv, Options& o) {
  using command_line::whole_number;
  using Value = const std::string&;
  auto path = [](const char* placeholder, std::string& into) {
    return [placeholder, &into](Value arg, Value value) { return command_line::path(arg, value, placeholder, into); };
  };
  // The options that take a value, each with what reads it.
  const std::map<std::string, std::function<std::string(Value, Value)>> valued = {
      {"--seed",
       [&](Value arg, Value value) {
         o.seed_given = true;
         return whole_number(arg, value, "N", std::uint64_t{0}, o.seed);
       }},
      {"--sessions", [&](Value arg, Value value) { return whole_number(arg, value, "N", 0L, o.sessions); }},
      {"--budget", [&](Value arg, Value value) { return command_line::seconds(arg, value, true, o.budget); }},
      {"--session", [&](Value arg, Value value) { return whole_number(arg, value, "I", 0L, o.only_session); }},
      {"--jobs", [&](Value arg, Value value) { return whole_number(arg, value, "N", 1, o.jobs, most_jobs); }},
      {"--statements", [&](Value arg, Value value) { return whole_number(arg, value, "N", 1, o.statements); }},
      {"--depth", [&](Value arg, Value value) { return whole_number(arg, value, "N", 0, o.discovery.depth); }},
      {"--expansions",
       [&](Value arg, Value value) { return whole_number(arg, value, "N", 0, o.discovery.expansions); }},
      {"--timeout",
       [&](Value arg, Value value) { return command_line::seconds(arg, value, false, o.run.timeout_seconds); }},
      {"--host", path("PROGRAM", o.run.host_program)},
      {"--modules", path("DIR", o.run.modules_dir)},
      {"--work", path("DIR", o.work_dir)},
      {"--starts", path("FILE", o.starts_file)},
  };
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help") {
      o.help = true;
      return "";
    }
    if (arg == "--model" || arg == "--keep") {
      (arg == "--model" ? o.show_model : o.keep) = true;
      continue;
    }
    auto option = valued.find(arg);
    if (option == valued.end())
      return (!arg.empty() && arg[0] == '-' ? "unknown option " : "unexpected argument ") + arg;
    if (i + 1 >= argc) return arg + " needs a value";
    if (std::string refused = option->second(arg, argv[++i]); !refused.empty()) return refused;
  }
  return "";
}

// The starts of a --starts file: groups of statements, one a line, separated
// by blank lines.  False when the file cannot be read to its end (a folder
// fails at its first read), and `failure` holds the system's reason.
bool read_starts(Options& o, int& failure) {
  errno = 0;
  std::ifstream in(o.starts_file);
  std::vector<std::string> start;
  for (std::string line; in;) {
    errno = 0;
    bool more = static_cast<bool>(std::getline(in, line));
    if (in.bad()) break;
    if (more && line.find_first_not_of(" \t\r") != std::string::npos) {
      start.push_back(line);
      continue;
    }
    if (!start.empty()) o.starts.push_back(std::move(start));
    start.clear();
    if (!more) return true;
  }
  failure = errno;
  return false;
}

// The start of session `session`: the starts are taken in turn.
const std::vector<std::string>& start_of(const Options& o, long session) {
  static const std::vector<std::string> none;
  return o.starts.empty() ? none : o.starts[static_cast<std::size_t>(session) % o.starts.size()];
}

std::vector<std::string> script_of(const Options& o, const fuzz::Model& model, long session) {
  return fuzz::session_script(model, o.seed, session, o.statements, start_of(o, session));
}

// The processors this process may run on.
int processors() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// The working folder, ending in a slash.
const std::string& here() {
  static const std::string folder = [] {
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) + "/" : std::string();
  }();
  return folder;
}

// `path` as a reader types it where the pass runs: relative to the working
// folder when inside it.
std::string shown(const std::string& path) {
  std::string absolute = path.empty() || path[0] == '/' ? path : here() + path;
  return !here().empty() && absolute.rfind(here(), 0) == 0 ? absolute.substr(here().size()) : absolute;
}

// A word of a command line as a shell takes it: quoted when it holds
// anything a shell would read as more than letters.
std::string shell_word(const std::string& word) {
  static const std::string plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_@%+=:,./-";
  if (!word.empty() && word.find_first_not_of(plain) == std::string::npos) return word;
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// A path on a command line, as a shell takes it where the pass runs.
std::string path_word(const std::string& path) { return shell_word(shown(path)); }

// A program's path on a command line: a word without a slash would be looked
// up on the PATH, not where the pass runs.
std::string program_word(const std::string& path) {
  std::string text = shown(path);
  return shell_word(text.find('/') == std::string::npos ? "./" + text : text);
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The last lines of `text`, each cut to a readable length.
std::string tail(const std::string& text, int lines) {
  std::size_t at = text.size();
  for (int n = 0; n <= lines && at != std::string::npos && at > 0; ++n) at = text.rfind('\n', at - 1);
  std::istringstream in(at == std::string::npos || at == 0 ? text : text.substr(at + 1));
  std::string out;
  for (std::string line; std::getline(in, line);)
    out += (line.size() > 160 ? line.substr(0, 160) + " ..." : line) + "\n";
  return out;
}

// The options that bring one session of this pass back: the seed and the
// session, and whatever else changes what the sessions are.
std::string seed_options(const Options& o, long session) {
  const Options defaults;
  std::string text = "--seed " + std::to_string(o.seed) + " --session " + std::to_string(session);
  if (o.statements != defaults.statements) text += " --statements " + std::to_string(o.statements);
  if (o.discovery.depth != defaults.discovery.depth) text += " --depth " + std::to_string(o.discovery.depth);
  if (o.discovery.expansions != defaults.discovery.expansions)
    text += " --expansions " + std::to_string(o.discovery.expansions);
  if (o.run.modules_dir != defaults.run.modules_dir) text += " --modules " + path_word(o.run.modules_dir);
  if (o.run.host_program != defaults.run.host_program) text += " --host " + program_word(o.run.host_program);
  if (!o.starts_file.empty()) text += " --starts " + path_word(o.starts_file);
  return text;
}

// What a reader needs of a session's output: a sanitizer's report from its
// start, or else the last lines.
std::string excerpt(const fuzz::Outcome& failure, const std::string& output) {
  std::size_t report = output.find("==ERROR: ");
  if (report == std::string::npos) report = output.find("runtime error:");
  if (failure.kind != fuzz::Outcome::sanitizer || report == std::string::npos) return tail(output, 20);
  std::size_t start = output.rfind('\n', report);
  std::string text = output.substr(start == std::string::npos ? 0 : start + 1);
  std::size_t end = 0;
  for (int n = 0; n < 25 && end != std::string::npos; ++n) end = text.find('\n', end + 1);
  return text.substr(0, end == std::string::npos ? std::string::npos : end + 1);
}

// The lines that run a script as the pass ran it, each a command as printed.
// The build without the sanitizers (tools/sample's, in build/) has modules of
// its own built from the same sources, so with the default modules it runs
// the script too.
std::string reproduce_lines(const Options& o, const std::string& script) {
  const Options defaults;
  std::string modules;
  if (o.run.modules_dir != defaults.run.modules_dir) modules = " --modules " + path_word(o.run.modules_dir);
  std::string lines = "  reproduce: " + program_word(o.run.host_program) + modules + " " + path_word(script) + "\n";
#if defined(__SANITIZE_ADDRESS__)
  if (o.run.host_program == defaults.run.host_program && modules.empty())
    lines += "  without the sanitizers: " + program_word(QUARNEL_SOURCE_DIR "/build/quarnel-host") + " " +
             path_word(script) + "\n";
#endif
  return lines;
}

// Shrinks a failing session's script, keeps both scripts in the work folder
// and returns what a reader needs to reproduce the failure.
std::string report(const Options& o, const fuzz::Model& model, long session, const fuzz::Outcome& failure) {
  std::vector<std::string> script = script_of(o, model, session);
  std::string stem = o.work_dir + "/seed-" + std::to_string(o.seed) + "-session-" + std::to_string(session);
  std::vector<std::string> shorter = fuzz::shrink(o.run, script, failure, stem + "-shrinking");
  fuzz::remove_run_files(stem + "-shrinking");
  std::ofstream(stem + "-full.session") << fuzz::join_lines(script);
  std::string output = failure.output;
  if (failure.kind == fuzz::Outcome::hang)
    std::ofstream(stem + ".session") << fuzz::join_lines(shorter);
  else
    output = fuzz::run_script(o.run, shorter, stem).output;
  std::ostringstream text;
  text << "\nFAILED: session " << session << " of seed " << o.seed << ": " << fuzz::kind_name(failure.kind) << "\n  "
       << failure.detail << "\n"
       << "  script: " << shown(stem) << ".session (" << shorter.size() << " of the session's " << script.size()
       << " statements; the whole session is " << shown(stem) << "-full.session)\n"
       << reproduce_lines(o, stem + ".session") << "  regenerate: " << program_word(QUARNEL_SOURCE_DIR "/tools/fuzz")
       << " " << seed_options(o, session) << "\n"
       << "---- script ----\n"
       << fuzz::join_lines(shorter) << "---- what it printed ----\n"
       << excerpt(failure, output) << "----\n";
  return text.str();
}

void print_list(const char* what, const std::vector<std::string>& items) {
  std::cout << "  " << what << " (" << items.size() << "):";
  for (const std::string& item : items) std::cout << " " << item;
  std::cout << "\n";
}

// What discovery learned, for a reader who wants to know what the sessions
// draw from.
void print_model(const fuzz::Model& model) {
  for (const fuzz::CommandProfile& c : model.commands) {
    std::cout << c.name << "\n";
    print_list("recognised inputs", c.inputs);
    std::vector<std::string> paths;
    for (const auto& path : c.paths) {
      std::string text;
      for (const std::string& line : path) text += (text.empty() ? "" : "; ") + line;
      paths.push_back(text);
    }
    print_list("paths", paths);
    print_list("operations", c.operations);
    print_list("handler keys", c.handler_keys);
  }
  std::vector<std::string> functions;
  for (const fuzz::ModuleFunction& f : model.functions) functions.push_back(f.name + "/" + std::to_string(f.arity));
  print_list("module functions", functions);
  print_list("choice values", model.list_elements);
  for (const auto& [op, values] : model.result_values) print_list(("results of " + op).c_str(), values);
  print_list("globals", model.globals);
}

// The work folder when this pass made it: removed at exit when the pass
// leaves nothing in it.  A folder that was there before stays.
std::string made_work_dir;

void remove_work_dir_if_empty() {
  if (!made_work_dir.empty()) rmdir(made_work_dir.c_str());
}

// Ends a pass with `status`, 1 when something failed or its output cannot be
// written: the work folder is kept, and named, when it holds failures or
// --keep asked for the sessions to be kept, even when none ran; otherwise
// the pass has left nothing in it, and a folder the pass made goes.
int finish(const Options& o, int status) {
  if (status != 0 || o.keep) {
    std::cout << "quarnel-fuzz: work folder kept: " << path_word(o.work_dir) << "\n";
    made_work_dir.clear();
  }
  return output_written() ? status : 1;
}

// Runs `work(w)` for each w from 0 to `count` - 1, each in a thread of its
// own, and waits for them.  False, said, when a thread cannot start (the
// system's bound on threads or on memory): `halt` then tells those started
// to take no more work, and they end first.
bool side_by_side(int count, const std::function<void(int)>& work, const std::function<void()>& halt) {
  std::vector<std::thread> threads;
  std::string refused;
  try {
    for (int w = 0; w < count; ++w) threads.emplace_back(work, w);
  } catch (const std::system_error& e) {
    refused = e.code().message();
    halt();
  }
  for (std::thread& t : threads) t.join();
  if (refused.empty()) return true;
  std::cerr << "quarnel-fuzz: cannot start a thread: " << refused << "\n";
  return false;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Discovery runs the modules in this process through many thousand probes.
// AddressSanitizer's default quarantine of freed memory (256 MB) would make
// much of its time page faults, and recording where each block was allocated
// and filling it would take a third of the rest.  A fault discovery meets is
// reported with the session that leads to it, which quarnel-host replays
// with the full reports; the sessions' processes keep the defaults.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "quarantine_size_mb=16:malloc_context_size=0:max_malloc_fill_size=0";
}
#endif

int main(int argc, char** argv) {
  Options o;
  if (std::string refused = parse(argc, argv, o); !refused.empty())
    return host::usage_error("quarnel-fuzz", usage_text, refused);
  if (o.help) {
    std::cout << usage_text;
    return output_written() ? 0 : 1;
  }
  if (int failure = 0; !o.starts_file.empty() && !read_starts(o, failure)) {
    std::cerr << "quarnel-fuzz: " << host::cannot_read(o.starts_file, failure) << "\n";
    return 2;
  }
  if (!o.starts_file.empty() && o.starts.empty()) {
    std::cerr << "quarnel-fuzz: no starts in " << o.starts_file << "\n";
    return 2;
  }
  // Every session would fail to start: said before discovery's minute.
  struct stat host_file;
  if (stat(o.run.host_program.c_str(), &host_file) != 0 || !S_ISREG(host_file.st_mode) ||
      access(o.run.host_program.c_str(), X_OK) != 0) {
    std::cerr << "quarnel-fuzz: --host " << o.run.host_program << " names no program it can run\n";
    return 2;
  }
  if (!o.seed_given)
    o.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000007;
  if (o.jobs <= 0) o.jobs = std::min(processors(), most_jobs);
  if (o.work_dir.empty()) {
    // Passes side by side each write their own files.
    mkdir(QUARNEL_FUZZ_WORK_DIR, 0755);
    o.work_dir =
        std::string(QUARNEL_FUZZ_WORK_DIR) + "/seed-" + std::to_string(o.seed) + "-process-" + std::to_string(getpid());
  }
  if (mkdir(o.work_dir.c_str(), 0755) == 0) {
    made_work_dir = o.work_dir;
    std::atexit(remove_work_dir_if_empty);
  } else if (errno != EEXIST) {
    std::perror(("quarnel-fuzz: " + o.work_dir).c_str());
    return 2;
  } else if (std::error_code ignored; !std::filesystem::is_directory(o.work_dir, ignored)) {
    std::cerr << "quarnel-fuzz: " << o.work_dir << " is not a folder\n";
    return 2;
  }
  fuzz::Progress progress;
  o.discovery.modules_dir = o.run.modules_dir;
  o.discovery.work_dir = o.work_dir;
  o.discovery.jobs = o.jobs;
  o.discovery.progress = &progress;

  auto start = std::chrono::steady_clock::now();
  fuzz::Model model = fuzz::discover(o.discovery);
  std::size_t recognised = 0;
  for (const fuzz::CommandProfile& c : model.commands) recognised += c.inputs.size();
  std::cout << "quarnel-fuzz: seed " << o.seed << "; " << model.commands.size() << " commands, " << recognised
            << " recognised inputs, " << model.functions.size() << " module functions (discovery "
            << std::lround(seconds_since(start)) << " s)\n";
  // Out before the sessions, which take a while.
  if (!output_written()) return 1;
  if (model.commands.empty() && model.functions.empty()) {
    std::cerr << "quarnel-fuzz: no built command or function to drive\n";
    return 2;
  }

  progress.say(o.show_model ? "discovery done" : "discovery done; the sessions next", true);
  if (o.show_model) {
    print_model(model);
    return output_written() ? 0 : 1;
  }
  if (o.only_session >= 0) {
    std::vector<std::string> script = script_of(o, model, o.only_session);
    std::cout << fuzz::join_lines(script);
    if (!output_written()) return 1;
    fuzz::Outcome outcome = fuzz::run_script(o.run, script, o.work_dir + "/session");
    fuzz::remove_run_files(o.work_dir + "/session");
    if (outcome.kind == fuzz::Outcome::passed) {
      std::cout << "quarnel-fuzz: session " << o.only_session << " passed\n";
      return finish(o, 0);
    }
    std::cout << report(o, model, o.only_session, outcome);
    return finish(o, 1);
  }

  // The pass: workers take sessions in turn; failures are reported by
  // session number, one for each distinct fault.  Under a budget no session
  // starts once it is spent, but every command and every start gets one.
  start = std::chrono::steady_clock::now();
  const long covering = static_cast<long>(std::max(model.commands.size(), o.starts.size()));
  std::atomic<long> next{0};
  std::atomic<long> ran{0};
  std::mutex lock;
  std::map<long, fuzz::Outcome> failures;
  std::atomic<bool> halted{false};
  auto work = [&](int w) {
    for (;;) {
      // Checked before a session is taken, so that the sessions run are
      // the first ones, without a gap.
      if (halted || (o.budget > 0 && next >= covering && seconds_since(start) > o.budget)) break;
      long s = next++;
      if (s >= o.sessions) break;
      std::string stem = o.work_dir + (o.keep ? "/session-" + std::to_string(s) : "/worker-" + std::to_string(w));
      fuzz::Outcome outcome = fuzz::run_script(o.run, script_of(o, model, s), stem);
      std::lock_guard<std::mutex> guard(lock);
      ++ran;
      if (outcome.kind != fuzz::Outcome::passed) failures.emplace(s, outcome);
      progress.say(std::to_string(ran) + " sessions run, " + std::to_string(failures.size()) + " failed");
    }
  };
  bool all_started = side_by_side(o.jobs, work, [&] { halted = true; });
  if (!o.keep)
    for (int w = 0; w < o.jobs; ++w) fuzz::remove_run_files(o.work_dir + "/worker-" + std::to_string(w));
  // A pass whose threads did not all start gives no account of its sessions;
  // it names only the folder of the sessions --keep kept.
  if (!all_started) return o.keep ? finish(o, 1) : 1;

  const long sessions = ran;             // sessions 0 to ran - 1
  std::map<std::string, long> distinct;  // first session of each kind and detail
  for (const auto& [session, outcome] : failures) distinct.emplace(fuzz::signature(outcome), session);
  std::cout << "quarnel-fuzz: seed " << o.seed << ": " << sessions << " sessions in "
            << std::lround(seconds_since(start)) << " s, " << failures.size() << " failed\n";
  if (!model.commands.empty()) {
    std::cout << "quarnel-fuzz: sessions per command:";
    for (std::size_t c = 0; c < model.commands.size(); ++c) {
      long n = sessions / static_cast<long>(model.commands.size()) +
               (static_cast<long>(c) < sessions % static_cast<long>(model.commands.size()) ? 1 : 0);
      std::cout << (c == 0 ? " " : ", ") << model.commands[c].name << " " << n;
    }
    std::cout << "\n";
  }
  for (std::size_t k = 0; k < o.starts.size(); ++k) {
    long taken = 0, failed = 0;
    for (long s = static_cast<long>(k); s < sessions; s += static_cast<long>(o.starts.size())) {
      ++taken;
      failed += static_cast<long>(failures.count(s));
    }
    std::string statements;
    for (const std::string& line : o.starts[k]) statements += (statements.empty() ? "" : "; ") + line;
    std::cout << "quarnel-fuzz: start " << k + 1 << " (" << statements << "): " << taken << " sessions, " << failed
              << " failed\n";
  }
  if (failures.empty()) return finish(o, 0);
  // Out before the failures are cut down, which takes a while.
  if (!output_written()) return 1;

  // The first failure of each distinct kind is cut down and reported, the
  // scripts cut down side by side.
  std::vector<long> shown_sessions;
  for (const auto& [what, session] : distinct)
    if (shown_sessions.size() < 5) shown_sessions.push_back(session);
  progress.say("cutting down the scripts of " + std::to_string(shown_sessions.size()) + " failures", true);
  std::vector<std::string> reports(shown_sessions.size());
  std::atomic<std::size_t> next_report{0};
  auto cut_down = [&](int) {
    for (std::size_t r; (r = next_report++) < shown_sessions.size();)
      reports[r] = report(o, model, shown_sessions[r], failures.at(shown_sessions[r]));
  };
  if (!side_by_side(std::min<int>(o.jobs, static_cast<int>(shown_sessions.size())), cut_down,
                    [&] { next_report = shown_sessions.size(); }))
    return finish(o, 1);
  for (const std::string& text : reports) std::cout << text;
  if (distinct.size() > shown_sessions.size())
    std::cout << "(" << distinct.size() - shown_sessions.size() << " more distinct failures not shown)\n";
  return finish(o, 1);
}
