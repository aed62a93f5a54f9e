// Runs of whole commands for the sessions that run every command of a module
// (or of the system) once: each command's start, the inputs that give it the
// values its build computes with, the closing token with a change pending,
// the closing step with state_apply_on_finish, and step_finish_signal.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace test {

struct CommandRun {
  const char* module;  // "trevix2" or "trevix3"
  const char* stem;    // the command is STEM_command
  const char* setup;   // statements before its start
  const char* values;  // the inputs before the closing token
  const char* build;   // the build script it reaches, or nullptr where it refuses for want of values
  int builds;          // at the closing token and at the closing step, or only at the latter
};

// The commands of trevix2 and of trevix3, in their modules' unit order.
std::span<const CommandRun> trevix2_runs();
std::span<const CommandRun> trevix3_runs();

// The statements of one run, echoed under --echo from "; run STEM_command".
std::string run_of(const CommandRun& c);

// The lines of `out` from the statement "run STEM_command" on, up to the
// next command's run.
std::string run_part(const std::string& out, const std::string& stem);

// Checks the run of `c` in the output `out` of a session with --echo: it is
// there, it reaches its build (when it names one) as often as it says, and
// step_finish_signal ends it with NIL.  Returns the run's lines.
std::string expect_run(const std::string& out, const CommandRun& c);

// The statements that set the host's defaults the runs rely on: table values,
// an accepted begin_operation, the transformed and projected positions.
extern const char* const run_defaults;

}  // namespace test
