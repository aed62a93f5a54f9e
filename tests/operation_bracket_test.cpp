// An action that the host lets begin its operation ends that operation also
// when an error leaves the action's work: end_operation (NIL) reaches the
// host before the error goes on, and the session stays balanced.  Each case
// makes the first host call of a command's work after begin_operation fail.
#include <gtest/gtest.h>

#include "tests/support.h"

namespace {

struct BracketCase : test::NamedCase {
  std::string command;
  std::string first_call;  // the work's first host call after begin_operation
  std::string operands;    // its operands as traced
};

class OperationBracket : public ::testing::TestWithParam<BracketCase> {};

TEST_P(OperationBracket, AnErrorInTheWorkStillEndsTheOperation) {
  const BracketCase& c = GetParam();
  std::string out = test::run_session("load trevix1 trevix2 trevix3\ndefault begin_operation T\nrun " + c.command +
                                      "\nstate apply_on_finish T\nresult input_is_value NIL\nerror " + c.first_call +
                                      " boom\ninput trevix3:c72\n");
  std::string tail =
      "begin_operation NIL\n" + c.first_call + c.operands + "\nend_operation NIL\n!! " + c.first_call + ": boom\n";
  EXPECT_NE(out.find(tail), std::string::npos) << out;
  EXPECT_EQ(out.find("balance check"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Trevix3, OperationBracket,
    ::testing::Values(BracketCase{{"three way build"}, "three_way_build_command", "refresh_parameter_objects", ""},
                      BracketCase{{"option table"},
                                  "option_table_command",
                                  "record_operation_option",
                                  // no target picked, no action context
                                  " short_entry_last_key NIL NIL"}),
    test::CaseName{});

}  // namespace
