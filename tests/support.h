// Test support: runs session scripts through the stand-in host in-process.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/host.h"

namespace test {

struct SessionRun {
  int status;
  std::string out;  // the trace and the statements' results
  std::string err;  // the message of a script that could not run
};

// A case of a parameterized test: its name names the test, and a failure
// prints the case as its name.  Case structs derive from it and begin their
// initializers with the name.
struct NamedCase {
  std::string name;
};
std::ostream& operator<<(std::ostream& out, const NamedCase& c);

// The name generator of every INSTANTIATE_TEST_SUITE_P over NamedCase cases:
// the case's name made a test name (its words joined, each begun with a
// capital; apostrophes and other characters dropped).
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return test_name(info.param.name);
  }
  static std::string test_name(const std::string& text);
};

// Runs `script` (the session language) with the given options.  `trace` is
// "ops" or "all"; `constants` names the module whose constants print as M:cN.
SessionRun run(const std::string& script, const std::string& trace = "ops", const std::string& constants = "",
               const std::string& modules_dir = QUARNEL_MODULE_DIR, std::function<void()> prepare = {});

// The output of a session that must run through.
std::string run_session(const std::string& script, const std::string& trace = "ops", const std::string& constants = "");

// The lines of `text` that start with `prefix` (all lines for "").
std::string lines_starting(const std::string& text, const std::string& prefix);

// Runs the quarnel-host program with `arguments` (words split at spaces), then
// the path of a file holding `script` when it is not empty, from the
// folder `directory` (the test folder when empty).  Its standard input is
// empty and its output and error streams are taken, unless `streams`
// redirects them elsewhere (`<FOLDER`, `>/dev/full`).  A run that has not
// ended after ten minutes is stopped and fails.
SessionRun run_program(const std::string& arguments, const std::string& script = "", const std::string& directory = "",
                       const std::string& streams = "");

// The output `out` of a session traced from just before its statement
// `call FUNCTION ARG...` (the first line of `statements`): the trace line of
// the call itself, which must come first, is checked and taken off, leaving
// what the function did.
std::string after_call(const std::string& out, const std::string& statements);

}  // namespace test

namespace test {

// The one object `text` reads as.
LAOBJ* read(const std::string& text, const host::ConstantResolver& resolve = {});

// The message of the host error that `action` signals, or "(no error)".
std::string error_of(const std::function<void()>& action);

// Calls a value-stack primitive in a frame that does not start at the bottom
// of the stack, and returns what it left between vs_base and vs_top.
host::Values call(LFUNCTION_ENTRY primitive, const host::Values& arguments);
host::Values call(LFUNCTION_ENTRY primitive, const std::string& arguments);

// Loads `module` with exactly F - 1, F and F + 1 slots of room above the
// value-stack top: the first two must overflow before the constants are filled
// or any form runs; the last must load.
void expect_initializer_overflow_boundary(const std::string& module, int F);

// A fixture for tests that drive the host directly: a fresh world, the trace
// at `all`, and the stacks made empty again afterwards.
class HostFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace test

namespace test {

// Expected trace lines written with constant numbers: `numbered_constants`
// turns every bare number token (digits alone, between spaces, parentheses
// or line ends) into trevix2:cN; `marked_constants` turns every "@N" into
// trevix2:cN.  The *_lines forms join calls, one per line.
std::string numbered_constants(const std::string& text);
// The same with the constants of another module: every bare number token
// becomes MODULE:cN.
std::string numbered_constants_of(const std::string& text, const std::string& module);
std::string marked_constants(const std::string& text);
std::string numbered_lines(const std::vector<std::string>& calls);
std::string numbered_lines_of(const std::vector<std::string>& calls, const std::string& module);
// The same, where "@N" stands for the integer N (which stays a number).
std::string integer_lines_of(const std::vector<std::string>& calls, const std::string& module);
// The lines of `out` from the first that starts with `first`, whose bare
// numbers are constants of `module`; a marked note and `out` when there is
// none.
std::string from_line(const std::string& out, const std::string& first, const std::string& module);
std::string marked_lines(const std::vector<std::string>& calls);
// The same with the constants of another module: every "@N" becomes
// MODULE:cN.
std::string marked_constants_of(const std::string& text, const std::string& module);
std::string marked_lines_of(const std::vector<std::string>& calls, const std::string& module);
// `text` with every trevix2:cN replaced by trevix2:c(partner (N)): a twin
// command's expected lines from its partner's.
std::string with_partner_constants(const std::string& text, int (*partner)(int));

// Expects `out` to end with `tail`; a tail that ends with "!! " (a host
// error whose message the case leaves open) only has to stand in `out`.
void expect_tail(const std::string& out, const std::string& tail, const std::string& what);

// The output of `script` run after loading `modules` untraced, the trace at
// ops with the constants of `module` printed as module:cN.
std::string loaded_session(const std::string& modules, const std::string& module, const std::string& script);

// Runs, after loading trevix2 and running `setup` untraced, the handler stored
// under key constant `key`; returns only the handler's own calls.
std::string run_handler(int key, const std::string& setup = "");

}  // namespace test

namespace test {

// A trevix3 trace with the calls that draw_regular_polygon makes itself taken
// out, for the build scripts that call it (it has tests of its own): from
// the line after its call through the line after its repetition (its own
// mode given back), or, with the steps disabled, through its fourth skipped
// step.
std::string without_polygon_calls(const std::string& out);

// Traces as text: the lines of a text, lines joined one to a line, a line's
// prefix, the words of a line (split at spaces) and where a line stands.
std::vector<std::string> lines_of(const std::string& text);
std::string joined(const std::vector<std::string>& lines);
bool starts_with(const std::string& line, const std::string& prefix);
std::vector<std::string> words(const std::string& line);
// The index of the first of `lines` from `from` on that equals `line`, or
// lines.size().
std::size_t index_of(const std::vector<std::string>& lines, const std::string& line, std::size_t from = 0);

}  // namespace test
