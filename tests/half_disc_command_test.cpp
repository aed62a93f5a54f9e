// half_disc_command: the smallest direct-entry machine, driven through
// sessions.  Expected lines are written from what the command must do; bare
// numbers in them are constants of trevix3.
#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace {

std::string session(const std::string& script) { return test::loaded_session("trevix3", "trevix3", script); }
std::string lines(const std::vector<std::string>& calls) { return test::numbered_lines_of(calls, "trevix3"); }

const std::string prompt_lines = lines({"make_initial_prompt", "request_step_input NIL (NIL) NIL"}) + "=> NIL\n";

TEST(HalfDiscCommand, AFreshStartLooksUpTheTargetAndWritesItsFourFields) {
  EXPECT_EQ(
      session("run half_disc_command\n"),
      "run_command_engine trevix3:c1934 #<closure> (NIL . 0)\n" +
          lines({"find_named_object 234 1307 1961", "read_object_entry NIL 1962 1963", "set_form_field 90 1964 92 NIL",
                 "set_form_field 90 1965 92 NIL 172 173", "set_form_field 90 1966 92 NIL 172 139",
                 "set_form_field 90 1967 92 NIL", "input_is_value NIL", "make_initial_prompt"}) +
          "request_step_input (NIL . 0) (NIL) NIL\n=> NIL\n");
}

// The position and the size through their tokens, the size's conversion
// keeping the raw input, then closing_token builds with (size, position,
// target) and finds the target again.
TEST(HalfDiscCommand, ThePositionAndSizeReachTheBuildThroughTheClosingToken) {
  std::string out = session(
      "result read_object_entry OBJ\nrun half_disc_command\n"
      "input trevix3:c1943\nresult input_has_type T\ninput POS\n"
      "input trevix3:c85\nresult input_has_type T\nresult convert_step_input trevix3:c146 MESSAGE\ninput 5/2\n"
      "result read_object_entry NEW_OBJ\ninput trevix3:c101\n");
  EXPECT_NE(out.find(lines({"signal_step_event 1944", "show_panel_message 2022", "fresh_input_value",
                            "make_parameter_prompt 1937 NIL NIL", "request_step_input NIL (NIL) NIL"})),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(lines({"input_has_type POS 126", "accept_typed_input", "set_form_field 90 1965 92 POS 172 173",
                            "signal_step_event 1951"})),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("input_has_type 5/2 trevix3:c139\n" + lines({"signal_step_event 1954"}) +
                     "convert_step_input 5/2\n" + "set_form_field trevix3:c90 trevix3:c1966 trevix3:c92 5/2 " +
                     lines({"172 139", "signal_step_event 1958"})),
            std::string::npos)
      << out;
  std::string build = lines({"input_is_value 101", "signal_step_event 1941"}) + "half_disc_build 5/2 POS OBJ\n";
  ASSERT_NE(out.find(build), std::string::npos) << out;
  std::string tail = out.substr(out.find(build) + build.size());
  EXPECT_EQ(
      tail.substr(tail.find("find_named_object")),
      lines({"find_named_object 234 1307 1968", "read_object_entry NIL 1969 1970", "set_form_field 90 1964 92 NEW_OBJ",
             "signal_step_event 1946", "begin_panel_row 2032", "add_form_entry_item 2033 1977 1964"}) +
          prompt_lines);
}

// A build without a size would halve NIL: it is refused before any build
// call, the size's entry is reported, and the command goes on.
TEST(HalfDiscCommand, ABuildWithoutASizeIsRefusedAndReported) {
  std::string out = session("run half_disc_command\nresult error_report_text NO_SIZE\ninput trevix3:c101\n");
  EXPECT_NE(out.find(lines({"input_is_value 101", "signal_step_event 1941", "error_report_text 1938",
                            "report_message NO_SIZE", "signal_step_event 1946"})),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("half_disc_build"), std::string::npos) << out;
}

// The action brackets the build; a refused build inside it still closes the
// operation it began, and action_done_result brings the prompt back without
// marking anything.
TEST(HalfDiscCommand, TheActionClosesAnOperationItBeganAlsoWhenTheBuildIsRefused) {
  std::string out = session(
      "run half_disc_command\nstate apply_on_finish T\nresult begin_operation T\n"
      "result end_operation trevix3:c159\nresult input_is_value NIL\ninput trevix3:c72\nshow state\n");
  EXPECT_NE(out.find(lines({"begin_operation NIL", "error_report_text 1938", "report_message NIL", "end_operation NIL",
                            "signal_step_event 1959", "begin_panel_row 2001"})),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("status = NIL\ndetail = NIL\nresume_label = 4\n"), std::string::npos) << out;
}

TEST(HalfDiscCommand, WithoutApplyOnFinishTheClosingLabelReturnsAndStays) {
  std::string out = session("run half_disc_command\nresult input_is_value NIL\ninput trevix3:c72\nshow state\n");
  EXPECT_NE(out.find("input_is_value trevix3:c72\n=> NIL\nstatus = NIL\ndetail = NIL\nresume_label = 15\n"),
            std::string::npos)
      << out;
}

TEST(HalfDiscCommand, TheFinishSignalReturnsAtOnceAndABadLabelIsAnError) {
  EXPECT_EQ(session("run half_disc_command\ntrace ops\nfinish\n").substr(0),
            session("run half_disc_command\n") + "=> NIL\n");
  std::string out = session("run half_disc_command\nstate resume_label 13\ninput X\n");
  EXPECT_TRUE(out.ends_with(lines({"Lerror 161 NIL 1960"}) + "!! Lerror: trevix3:c161 NIL trevix3:c1960\n")) << out;
}

}  // namespace
