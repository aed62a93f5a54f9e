// The binding-stack test of a command's main function: a command whose
// closures bind specials without testing the stack themselves has its main
// function test it before anything else; the others leave it to whatever
// binds.
#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace {

// `run COMMAND` after loading trevix3 untraced, with the binding stack full
// from the start when `full`.
std::string started(const std::string& command, bool full) {
  bds_bd* limit = bds_limit;
  test::SessionRun r = test::run("trace off\nload trevix3\ntrace ops\nrun " + command + "\n", "ops", "trevix3",
                                 QUARNEL_MODULE_DIR, [full] {
                                   if (full) bds_limit = bds_top;
                                 });
  bds_limit = limit;
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

// A full stack stops a command that tests it with the host's error, before
// it calls the host at all (its engine included); a command that does not
// test it starts as it would with room.
TEST(CommandBindingStack, OnlyACommandThatTestsItStopsAtOnceWhenItIsFull) {
  struct Case {
    const char* command;
    bool tests_bindings;
  } cases[] = {{"option_table_command", true}, {"counted_repeat_command", true}, {"half_disc_command", false}};
  for (const Case& k : cases) {
    std::string full = started(k.command, true);
    if (k.tests_bindings)
      EXPECT_EQ(full, "!! binding stack overflow\n") << k.command;
    else
      EXPECT_EQ(full, started(k.command, false)) << k.command;
  }
}

}  // namespace
