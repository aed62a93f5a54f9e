// single_action_direct_command: its two-label step machine, its action
// (perform_named_action inside the operation bracket) and its three
// handlers, driven through sessions.  Expected lines are written from what
// the command must do; bare numbers in them are constants of trevix3
// (5920 the command, 5922 its action name, 5923 its error context, 69
// status_abort, 159 action_done_result, 161 bad_resume_label_error).
#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace {

std::string session(const std::string& script) { return test::loaded_session("trevix3", "trevix3", script); }
std::string lines(const std::vector<std::string>& calls) { return test::numbered_lines_of(calls, "trevix3"); }
std::string state(const std::string& resume_label, const std::string& current_input, const std::string& apply) {
  return "status = NIL\ndetail = NIL\nresume_label = " + resume_label +
         "\nprevious_input = NIL\ncurrent_input = " + current_input + "\napply_on_finish = " + apply + "\n";
}

const std::string start = "run_command_engine trevix3:c5920 #<closure> (NIL . 0)\n";
// A start whose closing label has no state_apply_on_finish: the reset's NIL
// is no value, label 2 goes on to the closing label, the no-action closure's
// NIL is not action_done_result, and the machine waits at label 3.
const std::string quiet_start = start + "input_is_value NIL\n=> NIL\n";
const std::string action_lines = lines({"begin_operation NIL", "perform_named_action 5922"});

TEST(SingleActionDirectCommand, TheMainFunctionPassesItsArgumentsAsOneList) {
  EXPECT_EQ(test::lines_starting(session("run single_action_direct_command A B\n"), "run_command_engine"),
            "run_command_engine trevix3:c5920 #<closure> ((A B) . 0)\n");
}

TEST(SingleActionDirectCommand, AStartWithoutApplyOnFinishWaitsAtTheClosingLabel) {
  EXPECT_EQ(session("run single_action_direct_command\nshow state\n"), quiet_start + state("3", "NIL", "NIL"));
}

// From the fresh start to the closing step and its action: begin_operation
// (NIL), perform_named_action with the action name, end_operation with its
// first value; end_operation's value becomes the input, and as it is not
// action_done_result the machine waits at label 3.
TEST(SingleActionDirectCommand, TheClosingStepPerformsTheNamedActionInTheBracket) {
  EXPECT_EQ(
      session("run single_action_direct_command\n"
              "state apply_on_finish T\nstate resume_label 2\n"
              "result begin_operation T\nresult perform_named_action DONE SECOND\n"
              "result end_operation OVER\ninput X\nshow state\n"),
      quiet_start + "input_is_value X\n" + action_lines + "end_operation DONE\n=> NIL\n" + state("3", "OVER", "T"));
}

// action_done_result from end_operation clears the status slots and sends
// the machine back through the reset and label 2 to the closing step.
TEST(SingleActionDirectCommand, ActionDoneRunsTheOpeningAndClosingStepsAgain) {
  EXPECT_EQ(session("run single_action_direct_command\n"
                    "state apply_on_finish T\nstate resume_label 2\nstate status BUSY\nstate detail WHY\n"
                    "default begin_operation T\nresults end_operation trevix3:c159 | OVER\ninput X\nshow state\n"),
            quiet_start + "input_is_value X\n" + action_lines + "end_operation NIL\ninput_is_value NIL\n" +
                action_lines + "end_operation NIL\n=> NIL\n" + state("3", "OVER", "T"));
}

// A refused begin_operation performs nothing and ends no operation; its
// action_done_result restarts the command.  While the host keeps refusing,
// the restart stops after the kit's bound of eight entries of the closing
// step: end_parameter_step, and the machine returns NIL waiting at label 3.
TEST(SingleActionDirectCommand, ARestartWhileBeginOperationRefusesIsBounded) {
  std::string want = quiet_start + "input_is_value X\n";
  for (int i = 0; i < 8; ++i) want += "begin_operation NIL\ninput_is_value NIL\n";
  want += "end_parameter_step\n=> NIL\n";
  EXPECT_EQ(session("run single_action_direct_command\nstate apply_on_finish T\nstate resume_label 2\ninput X\n"
                    "show state\n"),
            want + state("3", "NIL", "T"));
}

// The host accepts the operation again after a refusal: the restart reaches
// the action, which now performs the named action.
TEST(SingleActionDirectCommand, ARefusalThenAnAcceptedOperationPerformsTheAction) {
  EXPECT_EQ(session("run single_action_direct_command\nstate apply_on_finish T\nstate resume_label 2\n"
                    "results begin_operation NIL | T\nresult end_operation OVER\ninput X\n"),
            quiet_start + "input_is_value X\nbegin_operation NIL\ninput_is_value NIL\n" + action_lines +
                "end_operation NIL\n=> NIL\n");
}

// An accepted operation is ended also when the named action fails; the
// error then goes on.
TEST(SingleActionDirectCommand, AFailedActionStillEndsTheOperation) {
  EXPECT_EQ(session("run single_action_direct_command\nstate apply_on_finish T\nstate resume_label 2\n"
                    "result begin_operation T\nerror perform_named_action no such action\ninput X\n"),
            quiet_start + "input_is_value X\n" + action_lines +
                "end_operation NIL\n!! perform_named_action: no such action\n");
}

TEST(SingleActionDirectCommand, ResumesAtEachLabelAndRefusesAnyOther) {
  struct Case {
    const char* setup;
    std::string want;
  } cases[] = {
      // label 2 does not run the reset again; a value under status_abort
      // returns before the closing step, label 2 kept
      {"state status trevix3:c69\nstate resume_label 2\ninput X\nshow state\n",
       "input_is_value X\n=> NIL\nstatus = trevix3:c69\ndetail = NIL\nresume_label = 2\nprevious_input = NIL\n"
       "current_input = X\napply_on_finish = NIL\n"},
      // label 3 runs only its comparison: action_done_result restarts without
      // running the action first, anything else returns
      {"state resume_label 3\ninput trevix3:c159\n", "input_is_value NIL\n=> NIL\n"},
      {"state resume_label 3\ninput (trevix3:c159)\n", "=> NIL\n"},
      // any other label: the bad-label error names the label and the context
      {"state resume_label 4\ninput NIL\n",
       "Lerror trevix3:c161 4 trevix3:c5923\n!! Lerror: trevix3:c161 4 trevix3:c5923\n"},
      {"state resume_label FOO\ninput NIL\n",
       "Lerror trevix3:c161 FOO trevix3:c5923\n!! Lerror: trevix3:c161 FOO trevix3:c5923\n"},
  };
  for (const Case& k : cases) {
    std::string out = session(std::string("trace off\nrun single_action_direct_command\ntrace ops\n") + k.setup);
    EXPECT_EQ(out, "=> NIL\n" + k.want) << k.setup;
  }
}

// step_finish_signal returns NIL at once and writes nothing.
TEST(SingleActionDirectCommand, TheFinishingSignalReturnsAtOnce) {
  EXPECT_EQ(session("trace off\nrun single_action_direct_command\nstate apply_on_finish T\nstate resume_label 2\n"
                    "state current_input KEEP\ntrace ops\nfinish\nshow state\n"),
            "=> NIL\n=> NIL\n" + state("2", "KEEP", "T"));
}

TEST(SingleActionDirectCommand, HandlersMakeTheirCallsOperandByOperand) {
  EXPECT_EQ(session("result get_saved_panel_state STATE\nresult get_saved_panel_message TEXT\n"
                    "result show_panel_message SHOWN\nhandler trevix3:c5924\n"),
            "get_saved_panel_state\nrestore_panel_state STATE\nget_saved_panel_message\nshow_panel_message TEXT\n"
            "=> SHOWN\n");
  EXPECT_EQ(session("result end_panel_layout DONE\nhandler trevix3:c5925\n"), "end_panel_layout\n=> DONE\n");
  EXPECT_EQ(session("handler trevix3:c5926\n"), "=> NIL\n");
}

}  // namespace
