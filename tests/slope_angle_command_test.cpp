// slope_angle_command: the direct-entry machine with an end size that is
// entered or fixed and a circle size of at least one, driven through
// sessions.  Expected lines are written from what the command must do; bare
// numbers in them are constants of trevix3.
#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace {

std::string session(const std::string& script) { return test::loaded_session("trevix3", "trevix3", script); }
std::string lines(const std::vector<std::string>& calls) { return test::numbered_lines_of(calls, "trevix3"); }

const std::string prompt_lines = lines({"make_initial_prompt", "request_step_input NIL (NIL) NIL"}) + "=> NIL\n";

// The reset chooses the fixed end: the end size's key removed from the
// entered keys, the option field marked, the fixed end's field T.
TEST(SlopeAngleCommand, TheResetChoosesTheFixedEnd) {
  std::string out = session("run slope_angle_command\n");
  EXPECT_NE(out.find(lines({"mark_value NIL", "remove_from_list 1450 NIL", "set_form_field 90 1466 92 93",
                            "set_form_field 90 1509 92 NIL"})),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(lines({"set_form_field 90 1515 92 T"})), std::string::npos) << out;
}

// The end size token enters the end size: the fixed end cleared, the option
// unmarked, the remembered end size (NIL at first) shown; an accepted end
// size is remembered and comes back after the fixed end token.
TEST(SlopeAngleCommand, TheEndSizeIsEnteredRememberedAndBroughtBack) {
  std::string out = session(
      "run slope_angle_command\ninput trevix3:c1465\nresult input_has_type T\n"
      "result convert_step_input trevix3:c146\ninput 6\ninput trevix3:c1468\nresult input_is_value NIL\n"
      "input trevix3:c1465\n");
  EXPECT_NE(out.find(lines({"signal_step_event 1457", "set_form_field 90 1515 92 NIL", "set_form_field 90 1466 92 95",
                            "set_form_field 90 1514 92 NIL 172 139", "signal_step_event 1467"})),
            std::string::npos)
      << out;
  // Accepted: the field, the option unmarked, then the step's key.
  EXPECT_NE(out.find("set_form_field trevix3:c90 trevix3:c1514 trevix3:c92 6 trevix3:c172 trevix3:c139\n" +
                     lines({"set_form_field 90 1466 92 95", "signal_step_event 1497"})),
            std::string::npos)
      << out;
  // The fixed end token drops the end size; label 27 asks nothing and, with
  // no value, goes on to the second amount.
  EXPECT_NE(out.find(lines({"remove_from_list 1450 (1450)", "set_form_field 90 1466 92 93",
                            "set_form_field 90 1514 92 NIL 172 139", "signal_step_event 1469"})),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(lines({"input_is_value NIL", "make_parameter_prompt 1454 NIL NIL"})), std::string::npos) << out;
  // The end size token again brings back 6.
  std::size_t again = out.rfind("signal_step_event trevix3:c1457");
  EXPECT_NE(out.find("set_form_field trevix3:c90 trevix3:c1514 trevix3:c92 6 trevix3:c172 trevix3:c139\n" +
                         lines({"signal_step_event 1467"}),
                     again),
            std::string::npos)
      << out;
}

// A circle size is checked on the raw input after the host accepts it: at
// least one passes, less asks again with the message 1523.
TEST(SlopeAngleCommand, TheCircleSizeMustBeANumberOfAtLeastOne) {
  std::string small = session(
      "run slope_angle_command\ninput trevix3:c1463\nresult input_has_type T\n"
      "result convert_step_input trevix3:c146\ninput 1/2\n");
  EXPECT_NE(small.find("parameter_entry_value (trevix3:c1448 (trevix3:c143 1/2 trevix3:c144 trevix3:c1523)) "
                       "trevix3:c1448\n" +
                       lines({"signal_step_event 1491"})),
            std::string::npos)
      << small;
  std::string one = session(
      "run slope_angle_command\ninput trevix3:c1463\nresult input_has_type T\n"
      "result convert_step_input trevix3:c146 NIL REPLACED\ninput 1\n");
  EXPECT_NE(one.find("set_form_field trevix3:c90 trevix3:c1513 trevix3:c92 1 trevix3:c172 trevix3:c139\n"),
            std::string::npos)
      << one;
}

// With the fixed end the build takes constant 1519 (the data file's 0) as
// its end size,
// after the end size in force is remembered and the fields written; an
// amount of 0 would divide by zero and is refused before the build.
TEST(SlopeAngleCommand, TheFixedEndBuildTakesItsEndSizeAndAZeroAmountIsRefused) {
  std::string script =
      "run slope_angle_command\ninput trevix3:c1463\nresult input_has_type T\n"
      "result convert_step_input trevix3:c146\ninput 10\ninput trevix3:c1276\nresult input_has_type T\n"
      "result convert_step_input trevix3:c146\ninput ";
  std::string out = session(script + "2\ninput trevix3:c101\n");
  EXPECT_NE(out.find(lines({"signal_step_event 1457"}) +
                     "set_form_field trevix3:c90 trevix3:c1514 trevix3:c92 0 trevix3:c172 trevix3:c139\n" +
                     lines({"set_form_field 90 1466 92 95"}) + "slope_angle_build 2 10 0 NIL NIL NIL\n"),
            std::string::npos)
      << out;
  std::string zero = session(script + "0\nresult error_report_text ZERO\ninput trevix3:c101\n");
  EXPECT_NE(zero.find(lines({"error_report_text 1454", "report_message ZERO", "signal_step_event 1471"})),
            std::string::npos)
      << zero;
  EXPECT_EQ(zero.find("slope_angle_build"), std::string::npos) << zero;
}

// The action's record is joined to its details: the fixed end and the end
// size with their values.
TEST(SlopeAngleCommand, TheActionRecordsTheEndSizeInItsDetails) {
  std::string out = session(
      "run slope_angle_command\nstate apply_on_finish T\nresult make_operation_record (RECORD)\n"
      "result make_operation_details (DETAILS)\nresult input_is_value NIL\ninput trevix3:c72\n");
  EXPECT_NE(out.find("make_operation_details (((trevix3:c1452 T) (trevix3:c1450 NIL))) (trevix3:c1443 "),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("begin_operation (RECORD DETAILS)\n"), std::string::npos) << out;
}

// A handler that shows the end size with its linked option item.
TEST(SlopeAngleCommand, TheLinkRowsHandlerShowsTheLinkedOptionItem) {
  EXPECT_EQ(session("handler trevix3:c1497\n"),
            lines({"begin_panel_row 1652", "add_form_entry_item 1653 1550 1514",
                   "add_linked_option_item 1441 1550 1514 1466 1654 1655 NIL NIL NIL"}) +
                "=> NIL\n");
}

}  // namespace

namespace {

// The rows-and-message handler of the end size token: its item, its linked
// option item, the message, then a row opened last.
TEST(SlopeAngleCommand, TheRowsMessageHandlerOpensItsRowAfterItsMessage) {
  EXPECT_EQ(test::loaded_session("trevix3", "trevix3", "handler trevix3:c1467\n"),
            test::numbered_lines_of({"add_form_entry_item 1647 1550 1514",
                                     "add_linked_option_item 1441 1550 1514 1466 1648 1649 NIL NIL NIL",
                                     "show_panel_message 1650", "begin_panel_row 1651"},
                                    "trevix3") +
                "=> NIL\n");
}

}  // namespace
