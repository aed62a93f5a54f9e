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
#include <cerrno>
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

// Flushes what the benchmark has printed: false, said, when it cannot be
// written.
bool output_written() { return host::output_written(std::cout, std::cerr, 0, "quarnel-bench"); }

// The text of the script at `path`, read to its end into `text`.  Empty when
// it is, otherwise why not, for the program to print after its name: a script
// whose read stops short (a device that fails) would be timed as a part of
// itself.
std::string read_script(const std::string& path, std::string& text) {
  // Refused as quarnel-host refuses it: a folder would read as an empty
  // session and be timed as one.
  std::ifstream file;
  if (std::string refused = host::open_script(path, file); !refused.empty()) return refused;
  std::ostringstream read;
  char buffer[4096];
  errno = 0;
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0) read.write(buffer, file.gcount());
  if (file.bad()) return host::cannot_read(host::message_text(path), errno);
  text = read.str();
  return "";
}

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
      return output_written() ? 0 : 1;
    } else if (arg == "--runs" || arg == "--modules") {
      if (i + 1 == argc) return usage(arg + " needs a value");
      std::string value = argv[++i];
      std::string refused = arg == "--modules" ? command_line::path(arg, value, "DIR", modules_dir)
                                               : command_line::whole_number(arg, value, "N", 1, runs);
      if (!refused.empty()) return usage(refused);
    } else if (!arg.empty() && arg[0] == '-') {
      return usage("unknown option " + arg);
    } else if (script_given) {
      return usage(arg + ": a second SCRIPT (the first is " + script_path + ")");
    } else if (std::string refused = command_line::path("", arg, "SCRIPT", script_path); !refused.empty()) {
      return usage(refused);
    } else {
      script_given = true;
    }
  }

  std::string script_text;
  if (std::string refused = read_script(script_path, script_text); !refused.empty()) {
    std::cerr << "quarnel-bench: " << refused << "\n";
    return 1;
  }

  host::SessionOptions options;
  options.modules_dir = modules_dir;
  auto run_script = [&]() {
    std::istringstream script(script_text);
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
  // Each line is out before the runs that follow it, which take a while.
  std::cout << "quarnel-bench: " << runs << (runs == 1 ? " run" : " runs") << " of each\n";
  if (!output_written()) return 1;
  try {
    report(load_label, width, measure(runs, fresh_world, load_modules), "maps the libraries");
    if (!output_written()) return 1;
  } catch (const host::LoadError& e) {
    std::cerr << "quarnel-bench: " << e.what() << "\n";
    return 1;
  } catch (const LispError& e) {
    std::cerr << "quarnel-bench: " << e.message() << "\n";
    return 1;
  }
  auto nothing_to_prepare = [] {};  // run_session makes its own fresh world
  report(session_label, width, measure(runs, nothing_to_prepare, run_script), "");
  return output_written() ? 0 : 1;
}
