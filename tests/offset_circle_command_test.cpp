// offset_circle_command: the direct-entry machine with a list selection kept
// in a host object, driven through sessions.  Expected lines are written from
// what the command must do; bare numbers in them are constants of trevix3.
#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace {

std::string session(const std::string& script) { return test::loaded_session("trevix3", "trevix3", script); }
std::string lines(const std::vector<std::string>& calls) { return test::numbered_lines_of(calls, "trevix3"); }

const std::string prompt_lines = lines({"make_initial_prompt", "request_step_input NIL (NIL) NIL"}) + "=> NIL\n";

// A list result whose first element is a cons is stored as that element and
// handed to the list's host object; with no answer and a value as input the
// request is closed and the prompt asked.
TEST(OffsetCircleCommand, TheListIsRequestedStoredAndHandedToItsObject) {
  std::string out = session(
      "run offset_circle_command\nresult request_input_with_default ((P Q) B NIL D)\n"
      "input offset_circle_list_token\n");
  EXPECT_NE(out.find(lines({"signal_step_event 2274"}) + "place_panel_insert (trevix3:c2415 trevix3:c767 -210 -50)\n" +
                     lines({"show_panel_message 2416", "input_is_value 2260", "make_parameter_prompt 2261 NIL NIL"}) +
                     "request_input_with_default (NIL . 0) " + lines({"26 NIL 611 NIL 115 2291"}) +
                     lines({"signal_step_event 2292", "remove_from_list NIL ((P Q) B NIL D)",
                            "update_parameter_object (P Q) NIL", "set_form_field 90 2315 92 (P Q)",
                            "signal_step_event 2293"})),
            std::string::npos)
      << out;
  std::string none = session("run offset_circle_command\ninput offset_circle_list_token\n");
  EXPECT_NE(none.find(lines({"input_is_value 2260", "signal_step_event 2293"})), std::string::npos) << none;
}

// Both values through their conversions, then closing_token: the build with
// (target, position, list, first, second), then the target found again.
TEST(OffsetCircleCommand, TheValuesReachTheBuildThroughTheClosingToken) {
  std::string out = session(
      "result read_object_entry TARGET\nrun offset_circle_command\n"
      "input offset_circle_first_value_token\nresult input_has_type T\nresult convert_step_input trevix3:c146\n"
      "input 5\ninput offset_circle_second_value_token\nresult input_has_type T\n"
      "result convert_step_input trevix3:c146 NIL 3\ninput THREE\ninput trevix3:c101\n");
  EXPECT_NE(out.find(lines({"signal_step_event 2297"}) + "convert_step_input 5\n"), std::string::npos) << out;
  EXPECT_NE(out.find("offset_circle_build TARGET NIL NIL 5 3\n"), std::string::npos) << out;
  EXPECT_NE(out.find(lines({"find_named_object 234 1307 2321", "read_object_entry NIL 2322 2323"})), std::string::npos)
      << out;
}

// The action releases the object before it builds; a build whose values are
// no numbers is refused inside the bracket, which it still closes; after
// action_done_result the object is made again and is the step's result.
TEST(OffsetCircleCommand, TheActionClosesItsBracketAndTheObjectIsMadeAgain) {
  std::string out = session(
      "run offset_circle_command\nresult request_input_with_default ((P Q))\nresult update_parameter_object FIRST\n"
      "input offset_circle_list_token\nstate apply_on_finish T\nresult begin_operation T\n"
      "result end_operation trevix3:c159\nresult update_parameter_object SECOND\nresult input_is_value NIL\n"
      "input trevix3:c72\nfinish\n");
  EXPECT_NE(out.find(lines({"begin_operation NIL", "release_parameter_object FIRST", "error_report_text 2263",
                            "report_message NIL", "end_operation NIL", "update_parameter_object (P Q) NIL",
                            "signal_step_event 2307"})),
            std::string::npos)
      << out;
  EXPECT_TRUE(out.ends_with(prompt_lines + lines({"release_parameter_object SECOND"}) + "=> NIL\n")) << out;
}

TEST(OffsetCircleCommand, ALabelOutsideItsTableSignalsTheBadLabelError) {
  std::string out = session("run offset_circle_command\nstate resume_label 17\ninput X\n");
  EXPECT_TRUE(out.ends_with(lines({"Lerror 161 NIL 2308"}) + "!! Lerror: trevix3:c161 NIL trevix3:c2308\n")) << out;
}

}  // namespace
