// Test support: runs session scripts through the stand-in host in-process.
#pragma once

#include <string>

#include "host/host.h"

namespace test {

struct SessionRun {
  int status;
  std::string out;  // the trace and the statements' results
  std::string err;  // the message of a script that could not run
};

// Runs `script` (the session language) with the given options.  `trace` is
// "ops" or "all"; `constants` names the module whose constants print as M:cN.
SessionRun run(const std::string& script, const std::string& trace = "ops", const std::string& constants = "",
               const std::string& modules_dir = QUARNEL_MODULE_DIR, std::function<void()> prepare = {});

// The output of a session that must run through.
std::string run_session(const std::string& script, const std::string& trace = "ops",
                        const std::string& constants = "");

// The lines of `text` that start with `prefix` (all lines for "").
std::string lines_starting(const std::string& text, const std::string& prefix);

}  // namespace test
