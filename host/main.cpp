// quarnel-host: loads the modules into the stand-in host and runs a session.
#include <fstream>
#include <iostream>
#include <string>

#include "host/host.h"
#include "tools/lib/command_line.h"

namespace {

constexpr const char* usage_line =
    "usage: quarnel-host [--modules DIR] [--trace ops|all] [--constants MODULE] [--echo] [SCRIPT]\n";

// A usage error: what is wrong with the argument it refuses, then the usage.
int usage(const std::string& refused) { return host::usage_error("quarnel-host", usage_line, refused); }

}  // namespace

int main(int argc, char** argv) {
  // The standard streams read and write through buffers of their own, not
  // through C's: a read error of standard input (a folder given as it) then
  // marks the stream bad, as one of a script file does.
  std::ios::sync_with_stdio(false);
  host::SessionOptions options;
  std::string script_path;
  bool constants_given = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--help") {
      std::cout << usage_line;
      return host::output_written(std::cout, std::cerr) ? 0 : 1;
    } else if (arg == "--modules" || arg == "--trace" || arg == "--constants") {
      const char* v = value();
      if (!v) return usage(arg + " needs a value");
      std::string given = v;
      if (arg == "--modules") {
        if (std::string refused = command_line::path(arg, given, "DIR", options.modules_dir); !refused.empty())
          return usage(refused);
      } else if (arg == "--trace") {
        if (given == "ops")
          options.trace = host::TraceLevel::ops;
        else if (given == "all")
          options.trace = host::TraceLevel::all;
        else
          return usage("--trace " + given + ": the level is ops or all");
      } else {
        if (!host::is_module_name(given)) return usage("--constants " + given + ": " + host::not_a_module_name);
        options.constants_module = given;
        constants_given = true;
      }
    } else if (arg == "--echo") {
      options.echo = true;
    } else if (!arg.empty() && arg[0] == '-') {
      return usage("unknown option " + arg);
    } else if (!script_path.empty()) {
      return usage(arg + ": a second SCRIPT (the first is " + script_path + ")");
    } else if (std::string refused = command_line::path("", arg, "SCRIPT", script_path); !refused.empty()) {
      // An empty path would otherwise leave the script to standard input.
      return usage(refused);
    }
  }
  // A module named for its constants that the modules folder does not hold is
  // a typo: no operand of the session could ever print as one of its.
  if (constants_given && !host::module_library_exists(options.modules_dir, options.constants_module))
    return usage("--constants " + options.constants_module + ": no module of that name in " + options.modules_dir);
  if (script_path.empty()) {
    options.script_name = "standard input";
    return host::run_session(std::cin, std::cout, std::cerr, options);
  }
  options.script_name = script_path;
  std::ifstream script;
  if (std::string refused = host::open_script(script_path, script); !refused.empty()) {
    std::cerr << "quarnel-host: " << refused << "\n";
    return 1;
  }
  return host::run_session(script, std::cout, std::cerr, options);
}
