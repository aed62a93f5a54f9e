// regular_polygon_command: the direct-entry machine with a corner choice and
// a side count, driven through sessions.  Expected lines are written from what
// the command must do; bare numbers in them are constants of trevix3.
#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace {

std::string session(const std::string& script) { return test::loaded_session("trevix3", "trevix3", script); }
std::string lines(const std::vector<std::string>& calls) { return test::numbered_lines_of(calls, "trevix3"); }

const std::string choices = "((557 1690 559 1691 561 1692 563 1693) (557 1694 559 1695 561 1696 563 1697))";
const std::string to_corner = "run regular_polygon_command\ninput trevix3:c1717\n";
const std::string to_sides = "run regular_polygon_command\ninput trevix3:c1720\n";

// A listed corner input is coerced through the corner's choices; the value
// the host gives becomes the corner flag and its field shows it converted.
TEST(RegularPolygonCommand, AListedCornerInputIsCoercedAndStored) {
  std::string out = session(to_corner +
                            "result coerce_input_to_type 1\nresult convert_value_for_field SHOWN\n"
                            "input corner_input_corner\n");
  std::string convert = test::numbered_constants_of("convert_value_for_field 607 " + choices, "trevix3") + " 1\n";
  EXPECT_NE(out.find(lines({"coerce_input_to_type 607 corner_input_corner " + choices}) + convert +
                     lines({"set_form_field 90 1769 92 SHOWN"}) + convert + lines({"signal_step_event 1746"})),
            std::string::npos)
      << out;
}

struct CornerCase : test::NamedCase {
  std::string input;
  std::vector<std::string> after;  // the calls after the input, up to the next request
};

class RegularPolygonCorner : public ::testing::TestWithParam<CornerCase> {};

TEST_P(RegularPolygonCorner, TheCornerStepAnswersEachInput) {
  std::string out = session(to_corner + GetParam().input);
  std::string input = GetParam().input.substr(GetParam().input.rfind("input ") + 6);
  std::string after = out.substr(out.rfind("=> NIL\n", out.size() - 8) + 7);
  EXPECT_EQ(after.substr(0, after.find("request_step_input")), lines(GetParam().after)) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegularPolygonCorner,
    ::testing::Values(
        CornerCase{{"a refused coercion stores nothing and still signals"},
                   "input corner_input_flat\n",
                   {"coerce_input_to_type 607 corner_input_flat " + choices, "signal_step_event 1746",
                    "begin_panel_row 1902", "get_form_field 90 1769", "add_choice_entry_item 1903 1804 1904 NIL",
                    "begin_panel_row 1905", "make_initial_prompt"}},
        CornerCase{{"a select token goes to the dispatch without writing the field"},
                   "input trevix3:c1276\n",
                   {"signal_step_event 1748", "begin_panel_row 1906", "get_form_field 90 1769",
                    "add_choice_entry_item 1907 1804 1908 NIL", "begin_panel_row 1909", "signal_step_event 1719",
                    "show_panel_message 1910", "make_parameter_prompt 1705 NIL NIL"}},
        CornerCase{{"another value is handed to the host with the list"},
                   "input OTHER\n",
                   {"input_is_value OTHER", "apply_choice_input OTHER 1744", "signal_step_event 1748",
                    "begin_panel_row 1906", "get_form_field 90 1769", "add_choice_entry_item 1907 1804 1908 NIL",
                    "begin_panel_row 1909", "make_initial_prompt"}},
        CornerCase{{"input that is no value moves on to the second amount"},
                   "result input_is_value NIL\ninput OTHER\n",
                   {"input_is_value OTHER", "make_parameter_prompt 1705 NIL NIL"}}),
    test::CaseName());

struct SidesCase : test::NamedCase {
  std::string input;
  bool accepted;
};

class RegularPolygonSides : public ::testing::TestWithParam<SidesCase> {};

// A side count the host converts is checked on the raw input: only a whole
// number of at least three is kept; anything else asks again with the
// message 1777 kept as the entry's extra.
TEST_P(RegularPolygonSides, OnlyAWholeNumberOfAtLeastThreeIsKept) {
  const SidesCase& c = GetParam();
  std::string out = session(to_sides + "result convert_step_input_d trevix3:c146\ninput " + c.input + "\n");
  std::string converted = "convert_step_input_d " + c.input + "\n";
  ASSERT_NE(out.find(converted), std::string::npos) << out;
  std::string after = out.substr(out.find(converted) + converted.size());
  if (c.accepted)
    EXPECT_TRUE(after.starts_with("set_form_field trevix3:c90 trevix3:c1771 trevix3:c92 " + c.input + "\n" +
                                  lines({"signal_step_event 1758"})))
        << out;
  else
    EXPECT_TRUE(after.starts_with("parameter_entry_value (trevix3:c1706 (trevix3:c143 " + c.input +
                                  " trevix3:c144 trevix3:c1777)) trevix3:c1706\n" + lines({"signal_step_event 1757"})))
        << out;
}

INSTANTIATE_TEST_SUITE_P(Cases, RegularPolygonSides,
                         ::testing::Values(SidesCase{{"three"}, "3", true}, SidesCase{{"six"}, "6", true},
                                           SidesCase{{"two"}, "2", false}, SidesCase{{"a half"}, "7/2", false},
                                           SidesCase{{"a float"}, "3.5", false}),
                         test::CaseName());

TEST(RegularPolygonCommand, ASideCountThatIsNoNumberIsAskedAgain) {
  std::string out = session(to_sides + "input SIX\n");
  EXPECT_NE(out.find(lines({"end_parameter_step", "make_parameter_prompt 1707 NIL NIL"})), std::string::npos) << out;
  EXPECT_EQ(out.find("convert_step_input_d"), std::string::npos) << out;
}

// closing_token builds with (second amount, first amount, position,
// selection, target, side count, corner flag); right after the start the
// side count is missing and the build is refused.
TEST(RegularPolygonCommand, TheBuildGetsItsSevenValuesOrIsRefused) {
  std::string out = session(to_sides +
                            "result convert_step_input_d trevix3:c146\ninput 6\ninput trevix3:c1274\n"
                            "result input_has_type T\nresult convert_step_input trevix3:c146\ninput 20\n"
                            "input trevix3:c101\n");
  EXPECT_NE(out.find("regular_polygon_build NIL 20 NIL NIL NIL 6 0\n"), std::string::npos) << out;
  std::string refused = session("run regular_polygon_command\nresult error_report_text NO_SIZE\ninput trevix3:c101\n");
  EXPECT_NE(refused.find(lines({"error_report_text 1703", "report_message NO_SIZE", "signal_step_event 1722"})),
            std::string::npos)
      << refused;
  std::string no_sides = session(
      "run regular_polygon_command\ninput trevix3:c1274\nresult input_has_type T\n"
      "result convert_step_input trevix3:c146\ninput 20\nresult error_report_text NO_SIDES\ninput trevix3:c101\n");
  EXPECT_NE(no_sides.find(lines({"error_report_text 1707", "report_message NO_SIDES"})), std::string::npos) << no_sides;
  EXPECT_EQ(no_sides.find("regular_polygon_build"), std::string::npos) << no_sides;
}

// A value-rows handler reads the corner's field before each choice item.
TEST(RegularPolygonCommand, TheCornerHandlerReadsTheFieldBeforeItsChoiceItem) {
  EXPECT_EQ(session("result get_form_field CORNER\nhandler trevix3:c1746\n"),
            lines({"begin_panel_row 1902", "get_form_field 90 1769", "add_choice_entry_item 1903 1804 1904 CORNER",
                   "begin_panel_row 1905"}) +
                "=> NIL\n");
}

}  // namespace
