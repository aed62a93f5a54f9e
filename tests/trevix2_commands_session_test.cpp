// One session with trevix1 and trevix2 loaded that runs every command of
// trevix2 from its start through the values its build computes with, its
// closing token and its closing step, to step_finish_signal.  The host checks
// after every statement that the value stack and the binding stack are where
// they were before it (its balance checks report "balance check: ..."); the
// session must end every statement without a host error but the one it
// provokes, and every command must reach its build script.
#include <gtest/gtest.h>

#include "tests/command_runs.h"
#include "tests/support.h"

namespace {

using test::run_part;

TEST(Trevix2Commands, EveryCommandRunsToItsBuildInOneBalancedSession) {
  std::string script = std::string("load trevix1 trevix2\n") + test::run_defaults;
  for (const test::CommandRun& c : test::trevix2_runs()) {
    script += test::run_of(c);
    // One provoked error: the second command's build fails in an unguarded
    // read, after which the session goes on balanced.
    if (std::string(c.stem) == "concentric_circles_a")
      script +=
          "run concentric_circles_b_command\nstate apply_on_finish T\nerror transform_position no frame\n"
          "result input_is_value NIL\ninput trevix2:c172\nfinish\n";
  }
  test::SessionRun r = test::run_program("--echo --constants trevix2", script);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find("balance check"), std::string::npos) << r.out;
  EXPECT_EQ(test::lines_starting(r.out, "!!"), "!! transform_position: no frame\n");
  // Every run reaches its build as often as it says, and step_finish_signal
  // ends it with NIL.
  for (const test::CommandRun& c : test::trevix2_runs()) {
    ASSERT_NE(c.build, nullptr) << c.stem;
    test::expect_run(r.out, c);
  }
  // The error came out of the build after the saved host states were given
  // back, and the operation begun was ended before it reached the host.
  std::string failed = r.out.substr(r.out.find("; error transform_position no frame"));
  EXPECT_NE(failed.find("set_work_context NIL\nset_current_object NIL\nset_host_mode NIL\nend_operation NIL\n"
                        "!! transform_position: no frame\n"),
            std::string::npos)
      << failed;
}

}  // namespace
