// rectangle_command: the direct-entry machine with an item list in place of
// the selection, driven through sessions.  Expected lines are written from
// what the command must do; bare numbers in them are constants of trevix3.
#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace {

std::string session(const std::string& script) { return test::loaded_session("trevix3", "trevix3", script); }
std::string lines(const std::vector<std::string>& calls) { return test::numbered_lines_of(calls, "trevix3"); }

const std::string prompt_lines = lines({"make_initial_prompt", "request_step_input NIL (NIL) NIL"}) + "=> NIL\n";
const std::string item_list_request =
    lines({"input_is_value 2049", "make_parameter_prompt 2050 NIL NIL"}) + "request_input_with_default (NIL . 0) ";

// The item list token: the panel insert, then the request with the current
// value as its default; (A B NIL D) is stored as (A B D) and handed to the
// item list's host object.
TEST(RectangleCommand, TheItemListIsAskedStoredAndHandedToItsObject) {
  std::string out = session(
      "run rectangle_command\nresult request_input_with_default (A B NIL D)\nresult update_parameter_object OBJECT\n"
      "input trevix3:c2065\nshow state\n");
  EXPECT_NE(out.find(lines({"signal_step_event 2066"}) + "place_panel_insert (trevix3:c2224 trevix3:c767 -210 -50)\n" +
                     lines({"show_panel_message 2225"}) + item_list_request + lines({"26 NIL 611 NIL 115 2085"}) +
                     lines({"signal_step_event 2086", "remove_from_list NIL (A B NIL D)",
                            "update_parameter_object (A B D) NIL", "input_has_type 125 139",
                            "set_form_field 90 2114 92 (A B D)", "signal_step_event 2087", "begin_panel_row 2226",
                            "add_form_entry_item 2227 2144 2114", "add_insert_separator"}) +
                     prompt_lines),
            std::string::npos)
      << out;
}

// A result whose third element is set passes it on: value_stored_alt_result
// asks the list again; a result that is no list counts as no answer.
TEST(RectangleCommand, AnAlternativeResultAsksAgainAndANonListStoresNothing) {
  std::string again = session(
      "run rectangle_command\nresults request_input_with_default (A B trevix3:c200) | NIL\n"
      "result input_is_value T\ninput trevix3:c2065\n");
  EXPECT_NE(again.find(lines({"remove_from_list NIL (A B 200)", "input_has_type 200 139", "signal_step_event 2090"}) +
                       item_list_request),
            std::string::npos)
      << again;
  std::string odd = session("run rectangle_command\nresult request_input_with_default ODD\ninput trevix3:c2065\n");
  EXPECT_NE(odd.find(lines({"signal_step_event 2086", "remove_from_list NIL NIL"})), std::string::npos) << odd;
  EXPECT_EQ(odd.find("update_parameter_object"), std::string::npos) << odd;
}

// value_field_type itself selects the x extent at label 6; at the window
// prompt an input of the value type counts as a select token.
TEST(RectangleCommand, TheValueTypeSelectsTheXExtent) {
  std::string out = session("run rectangle_command\ninput trevix3:c139\n");
  EXPECT_NE(
      out.find(lines({"signal_step_event 2068", "show_panel_message 2230", "make_parameter_prompt 2052 NIL NIL"})),
      std::string::npos)
      << out;
  std::string token = session(
      "run rectangle_command\nresults input_is_value NIL | NIL\ninput OTHER\nresult input_has_type T\ninput 5\n");
  EXPECT_NE(token.find("input_has_type 5 trevix3:c139\n" +
                       lines({"set_form_field 90 2111 92 NIL", "signal_step_event 2078", "begin_panel_row 2213"})),
            std::string::npos)
      << token;
}

// The extents through their conversions, then the action: the record, the
// item list's object released, the build with (x, y, amount, position, item
// list, target), end_operation; action_done_result stores the object again.
TEST(RectangleCommand, TheActionReleasesTheObjectBuildsAndStoresTheObjectAgain) {
  std::string out = session(
      "result read_object_entry TARGET\nrun rectangle_command\n"
      "input trevix3:c139\nresult input_has_type T\nresult convert_step_input trevix3:c146\ninput 4\n"
      "input trevix3:c2069\nresult input_has_type T\nresult convert_step_input trevix3:c146\ninput 6\n"
      "state apply_on_finish T\nresult begin_operation T\nresult end_operation trevix3:c159\n"
      "result update_parameter_object AGAIN\nresult input_is_value NIL\ninput trevix3:c72\nfinish\n");
  std::string action = "make_operation_record trevix3:c2129 (TARGET NIL NIL 4 6 NIL) (";
  ASSERT_NE(out.find(action), std::string::npos) << out;
  std::string tail = out.substr(out.find(action));
  tail = tail.substr(tail.find('\n') + 1);
  EXPECT_EQ(
      tail.substr(0, tail.find("get_work_context")),
      lines({"begin_operation NIL", "release_parameter_object NIL"}) + "rectangle_build 4 6 NIL NIL NIL TARGET\n");
  EXPECT_NE(tail.find(lines({"end_operation NIL", "update_parameter_object NIL NIL", "signal_step_event 2106"})),
            std::string::npos)
      << tail;
  // The finish signal releases the object stored again.
  EXPECT_TRUE(out.ends_with(prompt_lines + lines({"release_parameter_object AGAIN"}) + "=> NIL\n")) << out;
}

// Extents that are no numbers would be multiplied unguarded: the build is
// refused and the x extent reported.
TEST(RectangleCommand, ABuildWithoutExtentsIsRefused) {
  std::string out = session("run rectangle_command\nresult error_report_text NO_X\ninput trevix3:c101\n");
  EXPECT_NE(out.find(lines(
                {"signal_step_event 2059", "error_report_text 2052", "report_message NO_X", "signal_step_event 2073"})),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("rectangle_build"), std::string::npos) << out;
}

TEST(RectangleCommand, ALabelOutsideItsTableSignalsTheBadLabelError) {
  std::string out = session("run rectangle_command\nstate resume_label 18\ninput X\n");
  EXPECT_TRUE(out.ends_with(lines({"Lerror 161 NIL 2107"}) + "!! Lerror: trevix3:c161 NIL trevix3:c2107\n")) << out;
}

// The insert handler, operand by operand: a fresh list every call.
TEST(RectangleCommand, TheInsertHandlerPlacesTheInsertThenShowsItsMessage) {
  EXPECT_EQ(session("handler trevix3:c2066\n"), "place_panel_insert (trevix3:c2224 trevix3:c767 -210 -50)\n" +
                                                    lines({"show_panel_message 2225"}) + "=> NIL\n");
}

}  // namespace
