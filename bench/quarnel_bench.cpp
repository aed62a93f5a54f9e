// quarnel-bench: how long the stand-in host takes to load the modules and to
// run the sample session, as the median of many runs in one process.
//
// A load starts from a fresh world with tracing off, as the sample session
// loads, and times only the loading.  The libraries stay mapped after the
// first load, so the first one (which maps and relocates them) is shown
// apart.  A session run is the whole of run_session: a fresh world, then every
// statement, with the trace written to a string.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "host/host.h"
#include "tools/lib/command_line.h"

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Timings {
  double first = 0;
  double median = 0;
  double fastest = 0;
};

// Runs `prepare` untimed and `run` timed, `runs` times.
template <typename Prepare, typename Run>
Timings measure(int runs, Prepare prepare, Run run) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    prepare();
    Clock::time_point start = Clock::now();
    run();
    times.push_back(milliseconds_since(start));
  }
  Timings t;
  t.first = times.front();
  std::sort(times.begin(), times.end());
  t.median = times[times.size() / 2];
  t.fastest = times.front();
  return t;
}

void report(const std::string& what, int width, const Timings& t, const std::string& first_note) {
  std::cout << std::left << std::setw(width) << what << std::right << std::fixed << std::setprecision(3) << "median "
            << t.median << " ms   fastest " << t.fastest << " ms";
  if (!first_note.empty()) std::cout << "   first " << t.first << " ms (" << first_note << ")";
  std::cout << "\n";
}

constexpr const char* usage_text = "usage: quarnel-bench [--runs N] [--modules DIR] [SCRIPT]\n";

int usage(const std::string& refused) { return host::usage_error("quarnel-bench", usage_text, refused); }

}  // namespace

int main(int argc, char** argv) {
  int runs = 200;
  std::string modules_dir = host::default_module_dir();
  std::string script_path = QUARNEL_SAMPLE_SESSION;
  bool script_given = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help") {
      std::cout << usage_text;
      return 0;
    } else if (arg == "--runs" || arg == "--modules") {
      if (i + 1 == argc) return usage(arg + " needs a value");
      std::string value = argv[++i];
      if (arg == "--modules")
        modules_dir = value;
      else if (std::string refused = command_line::whole_number(arg, value, "N", 1, runs); !refused.empty())
        return usage(refused);
    } else if (!arg.empty() && arg[0] == '-') {
      return usage("unknown option " + arg);
    } else if (script_given) {
      return usage(arg + ": a second SCRIPT (the first is " + script_path + ")");
    } else {
      script_path = arg;
      script_given = true;
    }
  }

  // Refused as quarnel-host refuses it: a folder would read as an empty
  // session and be timed as one.
  std::ifstream script_file;
  if (std::string refused = host::open_script(script_path, script_file); !refused.empty()) {
    std::cerr << "quarnel-bench: " << refused << "\n";
    return 1;
  }
  std::stringstream script_text;
  script_text << script_file.rdbuf();

  host::SessionOptions options;
  options.modules_dir = modules_dir;
  auto run_script = [&]() {
    std::istringstream script(script_text.str());
    std::ostringstream out;
    std::ostringstream err;
    if (host::run_session(script, out, err, options) != 0) {
      std::cerr << "quarnel-bench: " << script_path << " does not run: " << err.str();
      std::exit(1);
    }
  };

  std::istringstream names(QUARNEL_BENCH_MODULES);
  std::vector<std::string> modules;
  for (std::string name; names >> name;) modules.push_back(name);
  // Every module the build made must be in the folder, library and data file.
  std::string missing;
  for (const std::string& name : modules)
    for (const char* suffix : {".so", ".data"})
      if (access((modules_dir + "/" + name + suffix).c_str(), R_OK) != 0) missing += " " + name + suffix;
  if (!missing.empty()) {
    std::cerr << "quarnel-bench: " << modules_dir << " lacks" << missing << " (the benchmark loads "
              << QUARNEL_BENCH_MODULES << ")\n";
    return 1;
  }
  auto fresh_world = [] {
    host::reset_world();
    host::set_trace_level(host::TraceLevel::off);
  };
  auto load_modules = [&] {
    for (const std::string& name : modules) host::load_module(modules_dir, name);
  };

  std::string load_label = "load " + std::string(QUARNEL_BENCH_MODULES);
  std::string session_label = script_path.substr(script_path.find_last_of('/') + 1);
  int width = static_cast<int>(std::max(load_label.size(), session_label.size())) + 3;
  std::cout << "quarnel-bench: " << runs << " runs of each\n";
  try {
    report(load_label, width, measure(runs, fresh_world, load_modules), "maps the libraries");
  } catch (const host::LoadError& e) {
    std::cerr << "quarnel-bench: " << e.what() << "\n";
    return 1;
  } catch (const LispError& e) {
    std::cerr << "quarnel-bench: " << e.message() << "\n";
    return 1;
  }
  auto nothing_to_prepare = [] {};  // run_session makes its own fresh world
  report(session_label, width, measure(runs, nothing_to_prepare, run_script), "");
  return 0;
}
