// Exploring one command in this process, for discovery.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "runtime/quarnel.h"
#include "tests/fuzz/fuzz.h"

namespace fuzz {

// A value to try as an input or a result: its text in the session language
// and the object that text reads as.
struct Candidate {
  std::string text;
  LAOBJ* value;
};

// Probes call the host as the session statements `run`, `input`, `result`
// and `call` do, and the statements they stand for are kept as a session
// script beginning with `first_line`.  When the process ends abnormally (a
// crash, a sanitizer report, a balance check), that script is written to
// `path`, so that quarnel-host can replay what led there.
void begin_probe_log(const std::string& first_line, const std::string& path);
void write_probe_log();

// Calls a function by symbol with no arguments; returns the message of the
// error that ended the call, or nothing.
std::string probe_call(const std::string& function);

// Learns what drives the command `profile.name` into its states (see
// explore.cpp).
void explore_command(CommandProfile& profile, const std::vector<Candidate>& candidates,
                     const std::set<std::string>& operations, const DiscoveryOptions& options);

void add_unique(std::vector<std::string>& items, const std::string& item);

}  // namespace fuzz
