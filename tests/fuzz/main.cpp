// quarnel-fuzz: runs a pass of bounded random sessions over every command the
// modules build, each in its own quarnel-host process, and reports every
// failure with its seed and a script that reproduces it.
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "tests/fuzz/fuzz.h"

namespace {

struct Options {
  std::uint64_t seed = 0;
  bool seed_given = false;
  bool show_model = false;
  bool keep = false;
  long sessions = 200;
  long only_session = -1;
  int jobs = 0;
  int statements = 30;
  std::string work_dir = QUARNEL_FUZZ_WORK_DIR;
  fuzz::RunOptions run{QUARNEL_HOST_PROGRAM, QUARNEL_MODULE_DIR, 20};
  fuzz::DiscoveryOptions discovery;
};

int usage() {
  std::cerr << "usage: quarnel-fuzz [--seed N] [--sessions N] [--session I] [--jobs N] [--statements N]\n"
               "                    [--timeout SECONDS] [--depth N] [--expansions N]\n"
               "                    [--host PROGRAM] [--modules DIR] [--work DIR] [--model] [--keep]\n";
  return 2;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--model" || arg == "--keep") {
      (arg == "--model" ? o.show_model : o.keep) = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    std::string value = argv[++i];
    char* end = nullptr;
    auto number = [&]() { return std::strtoull(value.c_str(), &end, 10); };
    if (arg == "--seed") {
      o.seed = number();
      o.seed_given = true;
    } else if (arg == "--sessions") {
      o.sessions = static_cast<long>(number());
    } else if (arg == "--session") {
      o.only_session = static_cast<long>(number());
    } else if (arg == "--jobs") {
      o.jobs = static_cast<int>(number());
    } else if (arg == "--statements") {
      o.statements = static_cast<int>(number());
    } else if (arg == "--depth") {
      o.discovery.depth = static_cast<int>(number());
    } else if (arg == "--expansions") {
      o.discovery.expansions = static_cast<int>(number());
    } else if (arg == "--timeout") {
      o.run.timeout_seconds = std::strtod(value.c_str(), &end);
    } else if (arg == "--host") {
      o.run.host_program = value;
      end = nullptr;
    } else if (arg == "--modules") {
      o.run.modules_dir = value;
      end = nullptr;
    } else if (arg == "--work") {
      o.work_dir = value;
      end = nullptr;
    } else {
      return false;
    }
    if (end != nullptr && *end != '\0') return false;
  }
  return o.statements > 0 && o.sessions >= 0 && o.run.timeout_seconds > 0;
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
  if (o.run.modules_dir != defaults.run.modules_dir) text += " --modules " + o.run.modules_dir;
  if (o.run.host_program != defaults.run.host_program) text += " --host " + o.run.host_program;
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

// Shrinks a failing session's script, keeps both scripts in the work folder
// and prints what a reader needs to reproduce the failure.
void report(const Options& o, const fuzz::Model& model, long session, const fuzz::Outcome& failure) {
  std::vector<std::string> script = fuzz::session_script(model, o.seed, session, o.statements);
  std::string stem = o.work_dir + "/seed-" + std::to_string(o.seed) + "-session-" + std::to_string(session);
  std::vector<std::string> shorter = fuzz::shrink(o.run, script, failure, stem + "-shrinking");
  std::ofstream(stem + "-full.session") << fuzz::join_lines(script);
  std::string output = failure.output;
  if (failure.kind == fuzz::Outcome::hang)
    std::ofstream(stem + ".session") << fuzz::join_lines(shorter);
  else
    output = fuzz::run_script(o.run, shorter, stem).output;
  std::cout << "\nFAILED: session " << session << " of seed " << o.seed << ": " << fuzz::kind_name(failure.kind)
            << "\n  " << failure.detail << "\n"
            << "  script: " << stem << ".session (" << shorter.size() << " of the session's " << script.size()
            << " statements; the whole session is " << stem << "-full.session)\n"
            << "  reproduce: build-test/quarnel-host " << stem
            << ".session   (or build/quarnel-host, without the sanitizers)\n"
            << "  regenerate: tools/fuzz " << seed_options(o, session) << "\n"
            << "---- script ----\n"
            << fuzz::join_lines(shorter) << "---- what it printed ----\n"
            << excerpt(failure, output) << "----\n";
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

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) return usage();
  if (!o.seed_given)
    o.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000007;
  if (o.jobs <= 0) o.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  mkdir(o.work_dir.c_str(), 0755);
  o.discovery.modules_dir = o.run.modules_dir;
  o.discovery.work_dir = o.work_dir;
  o.discovery.jobs = o.jobs;

  auto start = std::chrono::steady_clock::now();
  fuzz::Model model = fuzz::discover(o.discovery);
  std::size_t recognised = 0;
  for (const fuzz::CommandProfile& c : model.commands) recognised += c.inputs.size();
  std::cout << "quarnel-fuzz: seed " << o.seed << "; " << model.commands.size() << " commands, " << recognised << " recognised inputs, "
            << model.functions.size() << " module functions (discovery " << seconds_since(start) << " s)\n";
  if (model.commands.empty() && model.functions.empty()) {
    std::cerr << "quarnel-fuzz: no built command or function to drive\n";
    return 2;
  }

  if (o.show_model) {
    print_model(model);
    return 0;
  }
  if (o.only_session >= 0) {
    std::vector<std::string> script = fuzz::session_script(model, o.seed, o.only_session, o.statements);
    std::cout << fuzz::join_lines(script);
    fuzz::Outcome outcome = fuzz::run_script(o.run, script, o.work_dir + "/session");
    if (outcome.kind == fuzz::Outcome::passed) {
      std::cout << "quarnel-fuzz: session " << o.only_session << " passed\n";
      return 0;
    }
    report(o, model, o.only_session, outcome);
    return 1;
  }

  // The pass: workers take sessions in turn; failures are reported by
  // session number, one for each distinct fault.
  start = std::chrono::steady_clock::now();
  std::atomic<long> next{0};
  std::mutex lock;
  std::map<long, fuzz::Outcome> failures;
  std::vector<std::thread> workers;
  for (int w = 0; w < o.jobs; ++w) {
    workers.emplace_back([&, w] {
      for (long s; (s = next++) < o.sessions;) {
        std::string stem = o.work_dir + (o.keep ? "/session-" + std::to_string(s) : "/worker-" + std::to_string(w));
        fuzz::Outcome outcome = fuzz::run_script(o.run, fuzz::session_script(model, o.seed, s, o.statements), stem);
        if (outcome.kind == fuzz::Outcome::passed) continue;
        std::lock_guard<std::mutex> guard(lock);
        failures.emplace(s, outcome);
      }
    });
  }
  for (std::thread& t : workers) t.join();

  std::map<std::string, long> distinct;  // first session of each kind and detail
  for (const auto& [session, outcome] : failures) distinct.emplace(fuzz::signature(outcome), session);
  std::cout << "quarnel-fuzz: seed " << o.seed << ": " << o.sessions << " sessions in " << seconds_since(start)
            << " s, " << failures.size() << " failed\n";
  if (failures.empty()) return 0;
  int reported = 0;
  for (const auto& [what, session] : distinct) {
    if (++reported > 5) {
      std::cout << "(" << distinct.size() - 5 << " more distinct failures not shown)\n";
      break;
    }
    report(o, model, session, failures.at(session));
  }
  return 1;
}
