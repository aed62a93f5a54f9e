// quarnel-host: loads the modules into the stand-in host and runs a session.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "host/host.h"

namespace {

int usage() {
  std::cerr << "usage: quarnel-host [--modules DIR] [--trace ops|all] [--constants MODULE] [--echo] [SCRIPT]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  host::SessionOptions options;
  std::string script_path;
  bool constants_given = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--modules") {
      const char* v = value();
      if (!v) return usage();
      options.modules_dir = v;
    } else if (arg == "--trace") {
      const char* v = value();
      if (!v) return usage();
      std::string level = v;
      if (level == "ops") options.trace = host::TraceLevel::ops;
      else if (level == "all") options.trace = host::TraceLevel::all;
      else return usage();
    } else if (arg == "--constants") {
      const char* v = value();
      if (!v) return usage();
      options.constants_module = v;
      constants_given = true;
    } else if (arg == "--echo") {
      options.echo = true;
    } else if (!arg.empty() && arg[0] == '-') {
      return usage();
    } else if (script_path.empty()) {
      script_path = arg;
    } else {
      return usage();
    }
  }
  // A module named for its constants that the modules folder does not hold is
  // a typo: no operand of the session could ever print as one of its.
  if (constants_given && !host::module_library_exists(options.modules_dir, options.constants_module)) {
    std::cerr << "quarnel-host: --constants " << host::message_text(options.constants_module)
              << ": no module of that name in " << host::message_text(options.modules_dir) << "\n";
    return usage();
  }
  if (script_path.empty()) return host::run_session(std::cin, std::cout, std::cerr, options);
  std::error_code ignored;
  if (std::filesystem::is_directory(script_path, ignored)) {
    std::cerr << "quarnel-host: " << host::message_text(script_path) << " is a directory, not a session script\n";
    return 1;
  }
  std::ifstream script(script_path);
  if (!script) {
    std::cerr << "quarnel-host: cannot read " << host::message_text(script_path) << "\n";
    return 1;
  }
  return host::run_session(script, std::cout, std::cerr, options);
}
