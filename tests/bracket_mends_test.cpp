// Rules 7 and 5 of the README's "Rules every command keeps": the operation
// bracket, and a refusal inside it, each run through one command of every
// family that begins an operation, so that a family that brings back its own
// copy of the bracket and drops a rule fails here.  Expected lines are
// written from what the rules make every command do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support.h"

namespace {

// ---------------------------------------- Rule 7: the operation bracket
//
// An action ends an operation only when the host accepted its
// begin_operation, and ends every operation the host accepted: also when
// the build fails (end_operation (NIL) reaches the host before the error goes
// on) and when the action refuses a missing value (rule 5: the refusal
// reported, then end_operation).  Refused by the host, the action gives
// action_done_result and the command starts over: its closing state's first
// call after begin_operation is its restart's, and nothing ends.

struct BracketCase : test::NamedCase {
  std::string module;   // whose constants the trace prints
  std::string start;    // the run and the values the build computes with
  std::string input;    // the input that runs the action (its closing state's)
  std::string build;    // the call that the action's work builds with
  std::string fails;    // a host operation inside the build that an error row makes fail
  std::string restart;  // the first call after a refused begin_operation
  std::string missing;  // a start that leaves a value the build computes with missing ("": the action has none)
};

// The start, the statements of the row, then the closing input with
// state_apply_on_finish set; the trace of the closing alone, from its first
// call (the machine's test of the input).
std::string closing_trace(const BracketCase& k, const std::string& start, const std::string& row) {
  std::string out = test::loaded_session("trevix1 trevix2 trevix3", k.module,
                                         "trace off\n" + start + row +
                                             "state apply_on_finish T\nresult input_is_value NIL\ntrace ops\ninput " +
                                             k.input + "\n");
  std::size_t at = out.find("input_is_value " + k.input + "\n");
  return at == std::string::npos ? "(no closing)\n" + out : out.substr(at);
}

int count_of(const std::string& trace, const std::string& call) {
  int n = 0;
  for (const std::string& line : test::lines_of(trace)) n += test::starts_with(line, call + " ") || line == call;
  return n;
}

// The lines of `trace` from its begin_operation on.
std::vector<std::string> from_begin(const std::string& trace) {
  std::vector<std::string> lines = test::lines_of(trace);
  std::size_t i = 0;
  while (i < lines.size() && !test::starts_with(lines[i], "begin_operation")) ++i;
  return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end());
}

class OperationBracketMend : public ::testing::TestWithParam<BracketCase> {};
class OperationBracketRefusal : public ::testing::TestWithParam<BracketCase> {};

TEST_P(OperationBracketMend, ARefusedBeginEndsNothingAndTheActionIsDone) {
  const BracketCase& k = GetParam();
  std::string trace = closing_trace(k, k.start, "result begin_operation NIL\n");
  std::vector<std::string> lines = from_begin(trace);
  ASSERT_GE(lines.size(), 2u) << trace;
  EXPECT_EQ(lines[1], k.restart) << trace;
  EXPECT_EQ(count_of(trace, "end_operation"), 0) << trace;
  EXPECT_EQ(count_of(trace, k.build), 0) << trace;
}

TEST_P(OperationBracketMend, AFailingBuildEndsTheOperationBeforeTheErrorGoesOn) {
  const BracketCase& k = GetParam();
  std::string trace = closing_trace(k, k.start, "result begin_operation T\nerror " + k.fails + " boom\n");
  std::vector<std::string> lines = from_begin(trace);
  EXPECT_EQ(count_of(trace, "end_operation"), 1) << trace;
  EXPECT_TRUE(trace.ends_with("end_operation NIL\n!! " + k.fails + ": boom\n")) << trace;
  // The build ran inside the operation and failed there.
  EXPECT_EQ(count_of(test::joined(lines), k.build), 1) << trace;
  EXPECT_EQ(count_of(test::joined(lines), k.fails), 1) << trace;
}

TEST_P(OperationBracketRefusal, AMissingValueRefusedInsideTheOperationStillEndsIt) {
  const BracketCase& k = GetParam();
  std::string trace = closing_trace(k, k.missing, "result begin_operation T\n");
  std::string begun = test::joined(from_begin(trace));
  EXPECT_NE(begun.find("\nreport_message NIL\nend_operation NIL\n"), std::string::npos) << trace;
  EXPECT_EQ(count_of(trace, "end_operation"), 1) << trace;
  EXPECT_EQ(count_of(trace, k.build), 0) << trace;
  EXPECT_EQ(test::lines_starting(trace, "!!"), "") << trace;
}

const char* const trevix2_closing = "trevix2:c172";  // finish_input_value
const char* const trevix3_closing = "trevix3:c72";   // finish_input_value

// One command of each family that begins an operation.
const std::vector<BracketCase> bracket_cases = {
    // trevix2's command family: a start that an error stopped leaves the
    // feature type unset, which the build compares as a number.
    {{"round feature"},
     "trevix2",
     "run round_feature_command\nset change_pending_flag 1\ndefault lookup_table_value 4\n",
     trevix2_closing,
     "round_feature_build",
     "transform_position",
     "signal_step_event trevix2:c278",  // its show-all key
     "error store_parameter_value stopped\nrun round_feature_command\nset change_pending_flag 1\n"
     "default lookup_table_value 4\n"},
    // trevix2's profile family: a table value that is no number.
    {{"two arc profile"},
     "trevix2",
     "run two_arc_profile_command\nset change_pending_flag 1\ndefault lookup_table_value 4\n",
     trevix2_closing,
     "two_arc_profile_build",
     "transform_position",
     "signal_step_event trevix2:c5445",
     "run two_arc_profile_command\nset change_pending_flag 1\n"},
    // trevix3's direct-entry family: no size entered.
    {{"half disc"},
     "trevix3",
     "run half_disc_command\ninput trevix3:c85\nresult input_has_type T\n"
     "result convert_step_input trevix3:c146 MESSAGE\ninput 5/2\n",
     trevix3_closing,
     "half_disc_build",
     "transform_position",
     "signal_step_event trevix3:c1959",
     "run half_disc_command\n"},
    // trevix3's table-sized family: a table value that is no number.
    {{"axial hexagon"},
     "trevix3",
     "run axial_hexagon_command\ndefault lookup_table_value 4\n",
     trevix3_closing,
     "axial_hexagon_build",
     "transform_position",
     "signal_step_event trevix3:c2562",
     "run axial_hexagon_command\n"},
    // trevix3's commands on the command family with their own tables: no
    // amount entered.
    {{"three way build"},
     "trevix3",
     "run three_way_build_command\ninput trevix3:c85\nresult input_has_type T\n"
     "result convert_step_input_b trevix3:c146\ninput 10\nset change_pending_flag 1\n",
     trevix3_closing,
     "three_way_build",
     "transform_position",
     "signal_step_event trevix3:c160",
     "run three_way_build_command\nset change_pending_flag 1\n"},
    // trevix3's single-action commands: begin_operation (NIL), the named
    // action, no value to miss; action_done_result starts the command over at
    // its input step.
    {{"single action"},
     "trevix3",
     "run single_action_command\nstate resume_label 2\n",
     "X",
     "run_named_action",
     "run_named_action",
     "input_is_value NIL",
     ""},
};

std::vector<BracketCase> with_a_value_to_miss() {
  std::vector<BracketCase> cases;
  for (const BracketCase& k : bracket_cases)
    if (!k.missing.empty()) cases.push_back(k);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Families, OperationBracketMend, ::testing::ValuesIn(bracket_cases), test::CaseName{});
INSTANTIATE_TEST_SUITE_P(Families, OperationBracketRefusal, ::testing::ValuesIn(with_a_value_to_miss()),
                         test::CaseName{});

}  // namespace
