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
