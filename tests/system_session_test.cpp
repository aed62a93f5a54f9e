// One session with the three modules loaded that runs every command of the
// system once, from its start to its closing token and its closing step, and
// ends it with step_finish_signal.  The host checks after every statement
// that the value stack and the binding stack are where they were before it
// (its balance checks report "balance check: ..."); no statement may end in
// a host error, and each command whose build its start gives every value
// reaches that build (or its one action) as often as its closing token and
// its closing step run it.
#include <gtest/gtest.h>

#include "tests/command_runs.h"
#include "tests/support.h"

namespace {

TEST(System, EveryCommandOfTheThreeModulesRunsInOneBalancedSession) {
  std::vector<test::CommandRun> runs;
  for (auto module : {test::trevix2_runs(), test::trevix3_runs()})
    runs.insert(runs.end(), module.begin(), module.end());
  std::string script = std::string("load trevix1 trevix2 trevix3\nshow command_symbol_list\n") + test::run_defaults;
  for (const test::CommandRun& c : runs) script += test::run_of(c);

  test::SessionRun r = test::run_program("--echo", script);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find("balance check"), std::string::npos) << r.out;
  EXPECT_EQ(test::lines_starting(r.out, "!!"), "");
  for (const test::CommandRun& c : runs) {
    std::string part = test::expect_run(r.out, c);
    // The engine starts the command under its own symbol.
    EXPECT_NE(part.find(std::string("\nrun_command_engine ") + c.stem + "_command "), std::string::npos)
        << c.stem << "\n"
        << part;
  }
  // Every command the modules define ran: the commands in
  // command_symbol_list (newest first) are the ones run.
  std::string listed = test::lines_starting(r.out, "command_symbol_list = ");
  std::string expected;
  for (auto c = runs.rbegin(); c != runs.rend(); ++c)
    expected += (expected.empty() ? "" : " ") + std::string(c->stem) + "_command";
  EXPECT_EQ(listed, "command_symbol_list = (" + expected + ")\n");
}

}  // namespace
