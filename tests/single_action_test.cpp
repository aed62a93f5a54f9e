// single_action_command: its two-label step machine, its action inside the
// operation bracket and its three handlers, driven through sessions.
// Expected lines are written from what the command must do; bare numbers
// in them are constants of trevix3.
#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace {

std::string session(const std::string& script) { return test::loaded_session("trevix3", "trevix3", script); }
std::string lines(const std::vector<std::string>& calls) { return test::numbered_lines_of(calls, "trevix3"); }

const std::string start = "run_command_engine trevix3:c1174 #<closure> (NIL . 0)\n";

// A fresh start asks for nothing: the initial function's NIL goes through
// label 2 (not a value) straight to the closing label, which without
// state_apply_on_finish runs only the alternative finisher.
TEST(SingleActionCommand, AStartRunsLabelTwoAndTheClosingLabelInOneCall) {
  EXPECT_EQ(session("run single_action_command\nshow state\n"),
            start +
                "input_is_value NIL\n"
                "=> NIL\n"
                "status = NIL\ndetail = NIL\nresume_label = 3\nprevious_input = NIL\ncurrent_input = NIL\n"
                "apply_on_finish = NIL\n");
}

// The action with state_apply_on_finish set: begin_operation (NIL), the
// named action, end_operation with its value, which becomes the input.
TEST(SingleActionCommand, TheClosingLabelBracketsTheNamedAction) {
  EXPECT_EQ(session("run single_action_command\n"
                    "state apply_on_finish T\nstate resume_label 2\n"
                    "result begin_operation T\nresult run_named_action DONE\nresult end_operation OVER\n"
                    "input X\nshow state\n"),
            start + "input_is_value NIL\n=> NIL\n" +
                lines({"input_is_value X", "begin_operation NIL", "run_named_action 1177", "end_operation DONE"}) +
                "=> NIL\n"
                "status = NIL\ndetail = NIL\nresume_label = 3\nprevious_input = NIL\ncurrent_input = OVER\n"
                "apply_on_finish = T\n");
}

// action_done_result from end_operation clears the status slots and starts
// the command over at label 2: the initial function, label 2 and the closing
// label again, without any input awaited in between.
TEST(SingleActionCommand, ActionDoneStartsOverWithinTheSameCall) {
  EXPECT_EQ(session("run single_action_command\n"
                    "state apply_on_finish T\nstate resume_label 2\nstate status BUSY\nstate detail WHY\n"
                    "default begin_operation T\nresults end_operation trevix3:c159 | OVER\n"
                    "input X\nshow state\n"),
            start + "input_is_value NIL\n=> NIL\n" +
                lines({"input_is_value X", "begin_operation NIL", "run_named_action 1177", "end_operation NIL",
                       "input_is_value NIL", "begin_operation NIL", "run_named_action 1177", "end_operation NIL"}) +
                "=> NIL\n"
                "status = NIL\ndetail = NIL\nresume_label = 3\nprevious_input = NIL\ncurrent_input = OVER\n"
                "apply_on_finish = T\n");
}

// A refused operation gives action_done_result: the worker and end_operation
// do not run, and the command starts over.  While the host keeps refusing,
// the restart stops after the kit's bound: end_parameter_step, and the
// machine waits at its closing label.
TEST(SingleActionCommand, ARestartThatKeepsBeingRefusedStopsAndWaits) {
  std::string out =
      session("run single_action_command\nstate apply_on_finish T\nstate resume_label 2\ninput X\nshow state\n");
  std::string refusal = lines({"begin_operation NIL", "input_is_value NIL"});
  std::string want = start + "input_is_value NIL\n=> NIL\n" + "input_is_value X\n";
  for (int i = 0; i < 8; ++i) want += refusal;
  want += "end_parameter_step\n=> NIL\n";
  EXPECT_EQ(out.substr(0, out.find("status =")), want);
  EXPECT_NE(out.find("resume_label = 3\n"), std::string::npos) << out;
  EXPECT_NE(out.find("current_input = NIL\n"), std::string::npos) << out;
}

// An accepted operation is ended also when the worker's action fails; the
// error then goes on.
TEST(SingleActionCommand, AFailedWorkerStillEndsTheOperation) {
  EXPECT_EQ(session("run single_action_command\nstate apply_on_finish T\nstate resume_label 2\n"
                    "result begin_operation T\nerror run_named_action no such action\ninput X\n"),
            start + "input_is_value NIL\n=> NIL\n" +
                lines({"input_is_value X", "begin_operation NIL", "run_named_action 1177", "end_operation NIL"}) +
                "!! run_named_action: no such action\n");
}

TEST(SingleActionCommand, ResumesAtEachLabelAndRefusesAnyOther) {
  struct Case {
    const char* setup;
    std::string want;
  } cases[] = {
      // label 2: an accepted input under status_abort returns at once
      {"state status trevix3:c69\nstate resume_label 2\ninput X\n", "input_is_value X\n=> NIL\n"},
      // label 3 runs only its resume point: action_done_result restarts
      // without calling the action first
      {"state resume_label 3\ninput trevix3:c159\n", "input_is_value NIL\n=> NIL\n"},
      {"state resume_label 3\ninput X\n", "=> NIL\n"},
      // any other label: the bad-label error with NIL as its second operand
      {"state resume_label 4\ninput NIL\n",
       "Lerror trevix3:c161 NIL trevix3:c1176\n!! Lerror: trevix3:c161 NIL trevix3:c1176\n"},
      {"state resume_label 1\ninput NIL\n",
       "Lerror trevix3:c161 NIL trevix3:c1176\n!! Lerror: trevix3:c161 NIL trevix3:c1176\n"},
  };
  for (const Case& k : cases) {
    std::string out = session(std::string("trace off\nrun single_action_command\ntrace ops\n") + k.setup);
    EXPECT_EQ(out, "=> NIL\n" + k.want) << k.setup;
  }
}

// step_finish_signal returns NIL at once: no closing code runs, and the
// stored label stays.
TEST(SingleActionCommand, TheFinishingSignalReturnsAtOnce) {
  EXPECT_EQ(session("trace off\nrun single_action_command\nstate apply_on_finish T\nstate resume_label 2\n"
                    "trace ops\nfinish\nshow state\n"),
            "=> NIL\n=> NIL\n"
            "status = NIL\ndetail = NIL\nresume_label = 2\nprevious_input = NIL\ncurrent_input = NIL\n"
            "apply_on_finish = T\n");
}

TEST(SingleActionCommand, HandlersMakeTheirCallsOperandByOperand) {
  EXPECT_EQ(session("result get_saved_panel_state STATE\nresult get_saved_panel_message TEXT\n"
                    "result show_panel_message SHOWN\nhandler trevix3:c1178\n"),
            "get_saved_panel_state\nrestore_panel_state STATE\nget_saved_panel_message\nshow_panel_message TEXT\n"
            "=> SHOWN\n");
  EXPECT_EQ(session("result end_panel_layout DONE\nhandler trevix3:c1179\n"), "end_panel_layout\n=> DONE\n");
  EXPECT_EQ(session("handler trevix3:c1180\n"), "=> NIL\n");
}

}  // namespace
