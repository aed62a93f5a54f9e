// slot_feature_subpanel_command driven through session scripts: a whole
// session from the fresh start through its picks, switches and entered
// numbers to the closing token and the build; the halved widths handed to
// slot_feature_build; the refused build with a width missing; the item
// choice's input filter and the enable checks before every store; the
// finishing and resume labels; its step handlers and its form function.
// Expected sequences are written from what the command must do; in them
// "@N" stands for constant N of trevix2.  In the sessions the step handlers
// do not run: signal_step_event answers NIL, and each signal shows in the
// trace with its key.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "tests/support.h"

namespace {

constexpr auto K = test::numbered_constants;
constexpr auto calls = test::numbered_lines;
using test::run_handler;
constexpr auto doc = test::marked_constants;
constexpr auto lines = test::marked_lines;

// trevix2 loaded without trace, the host global the object request reads,
// and the step handlers left out.
const char* const prelude =
    "trace off\n"
    "load trevix2\n"
    "set action_context_value CTX\n"
    "default signal_step_event NIL\n";

// Runs `setup` untraced and then `traced` at ops; returns what `traced`
// printed (the untraced statements print only their "=>" lines, dropped).
std::string traced_part(const std::string& setup, const std::string& traced) {
  std::string out =
      test::run_session(std::string(prelude) + doc(setup) + "trace ops\n" + doc(traced), "ops", "trevix2");
  std::size_t at = 0;
  while (at < out.size() && out.compare(at, 2, "=>") == 0) at = out.find('\n', at) + 1;
  return out.substr(at);
}

const char* const started = "run slot_feature_subpanel_command\n";
// The start with the host accepting the second default for both the second
// width and the end amount.
const char* const started_with_defaults =
    "results convert_step_input_c @270 | @270\nrun slot_feature_subpanel_command\n";

// The two centres the build script projects, so that its outline can be
// drawn between them.
const char* const centres = "results project_to_point_2d #S(point_2d 0 0) | #S(point_2d 10 0)\n";

// A number entered at a parameter's prompt: its item token, then the number
// with the converter accepting it.
std::string enter_number(const std::string& token, const std::string& value) {
  return "input " + token + "\nresult convert_step_input_c @270\ninput " + value + "\n";
}
std::string enter_width(const std::string& v) { return enter_number("@827", v); }
std::string enter_second_width(const std::string& v) { return enter_number("@832", v); }

// The second default, constant 888: trevix2.data gives it the number 8.
const char* const second_default = "8";

// The parameter table: each parameter followed by its entry field.
const char* const parameter_table =
    "(@1907 @1908 @148 @1909 @1333 @1910 @1335 @1911 @152 @1912 @154 @1913 @132 @1914 @808 @1915 @159 @1916 "
    "@161 @1917 @812 @1918 @340 @1919 @165 @1920)";

// The slot type's choice list, from the fresh start.
const char* const slot_type_choices =
    "((@116 @1899 @118 @1900 @120 @1901 @122 @1902) (@116 @1903 @118 @1904 @120 @1905 @122 @1906))";

// Back at the initial prompt, waiting (a resume: the machine's argument is NIL).
const std::vector<std::string> waits_at_initial_prompt = {
    "make_initial_prompt",
    "request_step_input NIL (NIL) NIL",
    "=> NIL",
};

// The initial prompt takes an item token and the item choice passes it
// through the host's filter.
std::vector<std::string> token_reaches_item_choice(const std::string& token) {
  return {"input_is_value " + token, "signal_step_event @1922", "forward_callback_value " + token + " NIL"};
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// ------------------------------------------------------------ a session

// The fresh start with the second default accepted: the reference in use,
// the selection and the amount out of use, every panel field loaded, the
// second width and the end amount enabled, and the machine waiting at the
// initial prompt.
const std::vector<std::string> fresh_start = {
    "run_command_engine @1897 #<closure> (NIL . 0)",
    "query_selection @284 NIL @285 NIL",
    "mark_value NIL",
    "set_form_field @182 @1929 @184 @187",
    "remove_from_list @154 (@152)",
    "set_form_field @182 @1928 @184 @185",
    "remove_from_list @159 (@152)",
    "set_form_field @182 @1934 @184 @185",
    "convert_step_input_c 8",
    "convert_step_input_c 8",
    "set_form_field @182 @1995 @184 NIL",
    "set_form_field @182 @1997 @184 NIL",
    "set_form_field @182 @1999 @184 NIL @291 @292",
    "set_form_field @182 @2001 @184 NIL @291 @292",
    "set_form_field @182 @2003 @184 NIL",
    "set_form_field @182 @2005 @184 NIL",
    std::string("convert_value_for_field @250 ") + slot_type_choices + " 1",
    "set_form_field @182 @2007 @184 NIL",
    std::string("convert_value_for_field @250 ") + slot_type_choices + " 1",
    "set_form_field @182 @2009 @184 NIL @291 @262",
    "set_form_field @182 @2011 @184 NIL @291 @262",
    "set_form_field @182 @2013 @184 T",
    "set_form_field @182 @2015 @184 8 @291 @262",
    "read_record_field T @2016",
    "remove_from_list @812 NIL",
    "list_contains @812 NIL",
    "set_form_field @182 @2017 @184 8 @291 @262",
    "read_record_field T @2018",
    "remove_from_list @340 NIL",
    "list_contains @340 NIL",
    "set_form_field @182 @2019 @184 NIL",
    // label 2 on the NIL that the start returned: no value, no announcement
    "input_is_value NIL",
    "make_initial_prompt",
    "request_step_input (NIL . 0) (NIL) NIL",
    "=> NIL",
};

TEST(SlotFeatureSubpanelSession, FromTheStartThroughPicksAndSwitchesToTheBuild) {
  std::string script = std::string("default input_has_type T\nresults mark_value NIL | MARKED\n") + centres +
                       started_with_defaults +
                       // the object
                       "result request_input_with_options (OBJ)\ninput @177\n"
                       // the two centre points
                       "input @1351\ninput P1\ninput @1353\ninput P2\n"
                       // the reference picked, then the selection, then the reference again
                       "result request_input_with_options (REF)\ninput @181\n"
                       "result request_input_with_default ((A B))\ninput @191\n"
                       "input @181\n"
                       // the amount in use, entered
                       "input @199\nresult convert_step_input_c @270\ninput 3\n"
                       // the width, and the closing token
                       "input @827\nresult convert_step_input_c @270\ninput 10\n"
                       "input @206\n"
                       "show change_pending_flag\nshow build_variant_flag\n";
  std::string out = traced_part("", script);

  std::vector<std::string> until_build =
      fresh_start +
      // the object: its request answers at once, the pick is stored
      token_reaches_item_choice("@177") +
      std::vector<std::string>{
          "signal_step_event @1925",
          "input_is_value @148",
          "make_parameter_prompt @1909 NIL NIL",
          "request_input_with_options (NIL . 0) @215 CTX @217 NIL @218 T @219 @1945 @221 NIL @222 NIL "
          "@223 #<closure> @224 NIL",
          "signal_step_event @1946",
          "list_contains @148 NIL",
          "set_form_field @182 @1997 @184 OBJ",
          "signal_step_event @1947",
      } +
      waits_at_initial_prompt +
      // the first centre point: a fresh input value, then the typed point
      token_reaches_item_choice("@1351") +
      std::vector<std::string>{
          "signal_step_event @1926",
          "fresh_input_value",
          "make_parameter_prompt @1910 NIL NIL",
          "request_step_input NIL (NIL) NIL",
          "=> NIL",
          "input_has_type P1 @230",
          "list_contains @1333 NIL",
          "accept_typed_input",
          "set_form_field @182 @1999 @184 P1 @291 @292",
          "signal_step_event @1950",
      } +
      waits_at_initial_prompt + token_reaches_item_choice("@1353") +
      std::vector<std::string>{
          "signal_step_event @1927",
          "fresh_input_value",
          "make_parameter_prompt @1911 NIL NIL",
          "request_step_input NIL (NIL) NIL",
          "=> NIL",
          "input_has_type P2 @230",
          "list_contains @1335 NIL",
          "accept_typed_input",
          "set_form_field @182 @2001 @184 P2 @291 @292",
          "signal_step_event @1953",
      } +
      waits_at_initial_prompt +
      // the reference: the switch puts it in use, its pick is marked and saved
      token_reaches_item_choice("@181") +
      std::vector<std::string>{
          "remove_from_list @154 (@152)",
          "set_form_field @182 @1928 @184 @185",
          "set_form_field @182 @2005 @184 NIL",
          "set_form_field @182 @1929 @184 @187",
          "set_option_state NIL @188 NIL @189 NIL",
          "set_option_state NIL @188 T",
          "set_form_field @182 @2003 @184 NIL",
          "signal_step_event @1930",
          "input_is_value @152",
          "make_parameter_prompt @1912 NIL NIL",
          "request_input_with_options (NIL . 0) @215 NIL @217 NIL @218 T @219 @1956 @221 T @222 NIL @224 NIL",
          "signal_step_event @1957",
          "list_contains @152 NIL",
          "value_is_marked REF (NIL)",
          "unmark_value NIL NIL",
          "mark_value REF",
          "set_form_field @182 @1929 @184 @187",
          "set_form_field @182 @2003 @184 REF",
          "signal_step_event @1958",
      } +
      waits_at_initial_prompt +
      // the selection: the reference leaves its option state, the selection
      // is picked with the default request
      token_reaches_item_choice("@191") +
      std::vector<std::string>{
          "set_option_state REF @188 NIL @189 NIL",
          "set_option_state NIL @188 T",
          "remove_from_list @152 (@152)",
          "set_form_field @182 @1929 @184 @185",
          "set_form_field @182 @2003 @184 NIL",
          "set_form_field @182 @1928 @184 @187",
          "set_form_field @182 @2005 @184 NIL",
          "signal_step_event @1931",
          "input_is_value @154",
          "make_parameter_prompt @1913 NIL NIL",
          "request_input_with_default (NIL . 0) @240 NIL @241 NIL @219 @1961",
          "signal_step_event @1962",
          "list_contains @154 NIL",
          "remove_from_list NIL ((A B))",
          "update_parameter_object (A B) NIL",
          "set_form_field @182 @1928 @184 @187",
          "set_form_field @182 @2005 @184 (A B)",
          "signal_step_event @1963",
      } +
      waits_at_initial_prompt +
      // the reference again: its saved value comes back; its request gives
      // nothing, so the pick closes and the value stays
      token_reaches_item_choice("@181") +
      std::vector<std::string>{
          "remove_from_list @154 (@154)",
          "set_form_field @182 @1928 @184 @185",
          "set_form_field @182 @2005 @184 NIL",
          "set_form_field @182 @1929 @184 @187",
          "set_option_state NIL @188 NIL @189 NIL",
          "set_option_state REF @188 T",
          "set_form_field @182 @2003 @184 REF",
          "signal_step_event @1930",
          "input_is_value @152",
          "make_parameter_prompt @1912 NIL NIL",
          "request_input_with_options (NIL . 0) @215 NIL @217 NIL @218 T @219 @1956 @221 T @222 NIL @224 NIL",
          "input_is_value @152",
          "signal_step_event @1958",
      } +
      waits_at_initial_prompt +
      // the amount: the flag switched off, the amount in use and entered
      token_reaches_item_choice("@199") +
      std::vector<std::string>{
          "set_form_field @182 @2013 @184 NIL",
          "set_form_field @182 @1934 @184 @187",
          "set_form_field @182 @2011 @184 NIL @291 @262",
          "signal_step_event @1935",
          "make_parameter_prompt @1916 NIL NIL",
          "request_step_input NIL (NIL) NIL",
          "=> NIL",
          "input_has_type 3 @262",
          "signal_step_event @1977",
          "list_contains @159 NIL",
          "convert_step_input_c 3",
          "set_form_field @182 @2011 @184 3 @291 @262",
          "set_form_field @182 @1934 @184 @187",
          "signal_step_event @1981",
      } +
      waits_at_initial_prompt +
      // the width
      token_reaches_item_choice("@827") +
      std::vector<std::string>{
          "signal_step_event @1933",
          "make_parameter_prompt @1915 NIL NIL",
          "request_step_input NIL (NIL) NIL",
          "=> NIL",
          "input_has_type 10 @262",
          "signal_step_event @1972",
          "list_contains @808 NIL",
          "convert_step_input_c 10",
          "set_form_field @182 @2009 @184 10 @291 @262",
          "signal_step_event @1976",
      } +
      waits_at_initial_prompt +
      // the closing token builds at once: the halved widths, 0 for the
      // alternative width and the closing value
      token_reaches_item_choice("@206") +
      std::vector<std::string>{
          "slot_feature_build 1 NIL 3 NIL OBJ REF NIL P1 P2 5 4 0 0 8",
      };
  std::string expected_until_build = lines(until_build);
  ASSERT_GE(out.size(), expected_until_build.size());
  EXPECT_EQ(out.substr(0, expected_until_build.size()), expected_until_build);

  // After the build's own steps: the closing key, the initial prompt and the
  // change flag cleared.  The build variant is the one of the last stored
  // pick, the selection's: switching back to the reference stored nothing.
  std::string after_build = lines(std::vector<std::string>{"signal_step_event @1939"} + waits_at_initial_prompt +
                                  std::vector<std::string>{"@315 = 0", "@44 = 1"});
  ASSERT_GE(out.size(), after_build.size());
  EXPECT_EQ(out.substr(out.size() - after_build.size()), after_build);
  // Between them, the build script ran from its first call.
  EXPECT_EQ(out.compare(expected_until_build.size(), 19, "get_current_object\n"), 0)
      << out.substr(expected_until_build.size());
}

// ------------------------------------------------------------ object pick

struct PickCase : test::NamedCase {
  std::string result;              // what the object request gives
  std::vector<std::string> after;  // the calls after the store's enable check
  std::string change;              // change_pending_flag afterwards
};

class SlotFeatureSubpanelObjectPick : public ::testing::TestWithParam<PickCase> {};

TEST_P(SlotFeatureSubpanelObjectPick, PickIsReadBeforeItIsStored) {
  const PickCase& c = GetParam();
  std::string out = traced_part(
      started, "result request_input_with_options " + c.result + "\ninput @177\nshow change_pending_flag\n");
  EXPECT_EQ(out, lines(token_reaches_item_choice("@177") +
                       std::vector<std::string>{
                           "signal_step_event @1925",
                           "input_is_value @148",
                           "make_parameter_prompt @1909 NIL NIL",
                           "request_input_with_options (NIL . 0) @215 CTX @217 NIL @218 T @219 @1945 @221 NIL @222 "
                           "NIL @223 #<closure> @224 NIL",
                           "signal_step_event @1946",
                           "list_contains @148 NIL",
                       } +
                       c.after + std::vector<std::string>{"@315 = " + c.change}));
}

// The item choice taking a value that is no token: the forwarded answer goes
// back, and the machine asks its initial prompt again.
std::vector<std::string> item_choice_applies(const std::string& value) {
  return std::vector<std::string>{"forward_callback_value " + value + " NIL", "input_is_value " + value,
                                  std::string("apply_setting_pair @914 NIL @915 ") + parameter_table,
                                  "signal_step_event @1940"} +
         waits_at_initial_prompt;
}

INSTANTIATE_TEST_SUITE_P(
    SlotFeatureSubpanel, SlotFeatureSubpanelObjectPick,
    ::testing::Values(
        // the selection list inside a wrapper without an answer is stored
        PickCase{"WrappedSelection", "(@6507 NIL (OBJ))",
                 std::vector<std::string>{"set_form_field @182 @1997 @184 OBJ", "signal_step_event @1947"} +
                     waits_at_initial_prompt,
                 "1"},
        // a wrapper's answer is passed on and nothing is stored; the answer,
        // a value, goes on to the item choice
        PickCase{"WrappedAnswer", "(@6507 ANS (OBJ))",
                 std::vector<std::string>{"input_is_value ANS", "set_form_field @182 @1997 @184 NIL",
                                          "signal_step_event @1949"} +
                     item_choice_applies("ANS"),
                 "0"},
        // the alternative marker is stored without marking a change
        PickCase{"AlternativeValue", "(@6508)",
                 std::vector<std::string>{"input_is_value @247", "set_form_field @182 @1997 @184 @6508",
                                          "signal_step_event @1949"} +
                     item_choice_applies("@247"),
                 "0"},
        // a result that is no list counts as no answer: nothing is stored and
        // the machine goes on to the first centre point
        PickCase{
            "NotAList", "42",
            std::vector<std::string>{"input_is_value NIL", "fresh_input_value", "make_parameter_prompt @1910 NIL NIL",
                                     "request_step_input NIL (NIL) NIL", "=> NIL"},
            "0"}),
    test::CaseName());

// ------------------------------------------------------------- the build

// Widths entered, the closing token given: the build gets each width halved
// by the runtime's division (exact on integers), and the two globals keep
// the halves.
struct HalfCase : test::NamedCase {
  std::string setup;  // after the start with the second default accepted
  std::string width_half;
  std::string second_half;
};

class SlotFeatureSubpanelHalvedWidths : public ::testing::TestWithParam<HalfCase> {};

TEST_P(SlotFeatureSubpanelHalvedWidths, ClosingTokenBuildsWithTheHalves) {
  const HalfCase& c = GetParam();
  std::string out =
      traced_part("default input_has_type T\n" + std::string(centres) + started_with_defaults + c.setup,
                  "input @206\nshow round_feature_main_circle_size\nshow round_feature_second_circle_size\n");
  std::string build_line =
      doc("slot_feature_build 1 NIL NIL T NIL NIL NIL NIL NIL " + c.width_half + " " + c.second_half + " 0 0 8\n");
  std::string expected_start = lines(token_reaches_item_choice("@206")) + build_line;
  EXPECT_EQ(out.substr(0, expected_start.size()), expected_start);
  std::string ending = doc("@325 = " + c.width_half + "\n@334 = " + c.second_half + "\n");
  ASSERT_GE(out.size(), ending.size());
  EXPECT_EQ(out.substr(out.size() - ending.size()), ending);
}

INSTANTIATE_TEST_SUITE_P(SlotFeatureSubpanel, SlotFeatureSubpanelHalvedWidths,
                         ::testing::Values(HalfCase{"EvenWidthDefaultSecond", enter_width("10"), "5", "4"},
                                           HalfCase{"OddWidthsAreExactRatios",
                                                    enter_width("9") + enter_second_width("7"), "9/2", "7/2"},
                                           HalfCase{"NegativeOddWidth", enter_width("-3"), "-3/2", "4"},
                                           HalfCase{"FloatWidth", enter_width("2.5"), "1.25", "4"}),
                         test::CaseName());

TEST(SlotFeatureSubpanelBuild, ClosingTokenWithoutAChangeDoesNotBuild) {
  // The first closing token builds and clears the change; the second finds
  // nothing pending and only announces its key.
  std::string out = traced_part(
      "default input_has_type T\n" + std::string(centres) + started_with_defaults + enter_width("10") + "input @206\n",
      "input @206\nshow change_pending_flag\n");
  EXPECT_EQ(out, lines(token_reaches_item_choice("@206") + std::vector<std::string>{"signal_step_event @1939"} +
                       waits_at_initial_prompt + std::vector<std::string>{"@315 = 0"}));
}

TEST(SlotFeatureSubpanelBuild, ActionRecordsTheOperationThenBuilds) {
  // Closing with apply_on_finish: the operation record lists the object, the
  // points, the slot type and the three widths, the details the flag and the
  // amount, then the reference and the selection.
  std::string out = traced_part("default input_has_type T\n" + std::string(centres) + started_with_defaults +
                                    enter_width("10") + "state apply_on_finish T\nresult begin_operation T\n",
                                "result input_is_value NIL\ninput @172\n");
  std::string expected = lines({
      "input_is_value @172",
      std::string("make_operation_record @2039 (NIL NIL NIL 1 10 8 8) ") + parameter_table,
      std::string("make_operation_details (((@161 T) (@159 NIL)) ((@152 NIL) (@154 NIL))) ") + parameter_table,
      "begin_operation NIL",
      "release_parameter_object NIL",
      "refresh_parameter_objects",
      "record_operation_option @11 NIL CTX",
      "slot_feature_build 1 NIL NIL T NIL NIL NIL NIL NIL 5 4 0 0 8",
  });
  EXPECT_EQ(out.substr(0, expected.size()), expected);
  std::string ending = lines({"end_operation 0", "=> NIL"});
  ASSERT_GE(out.size(), ending.size());
  EXPECT_EQ(out.substr(out.size() - ending.size()), ending);
}

// A width missing refuses the build before any of its calls: the missing
// width's parameter is reported and the change flag stays raised, so the
// next closing token after the width is entered builds.
struct RefusalCase : test::NamedCase {
  std::string setup;                  // a change made, some width missing
  std::vector<std::string> reported;  // the entry fields of the missing widths, in order
  std::string fix;                    // entering what was missing
  std::string build;                  // the build's arguments once it runs
};

class SlotFeatureSubpanelRefusedBuild : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SlotFeatureSubpanelRefusedBuild, MissingWidthRefusesAndKeepsTheChange) {
  const RefusalCase& c = GetParam();
  const std::string setup = "default input_has_type T\ndefault error_report_text MISSING_WIDTH\n" + c.setup;
  std::string refused = traced_part(setup, "input @206\nshow change_pending_flag\n");
  std::vector<std::string> expected = token_reaches_item_choice("@206");
  for (const std::string& entry : c.reported) {
    expected.push_back("error_report_text " + entry);
    expected.push_back("report_message MISSING_WIDTH");
  }
  EXPECT_EQ(refused, lines(expected + std::vector<std::string>{"signal_step_event @1939"} + waits_at_initial_prompt +
                           std::vector<std::string>{"@315 = 1"}));

  std::string built = traced_part(setup + "input @206\n" + c.fix, centres + std::string("input @206\n"));
  EXPECT_NE(built.find(doc("slot_feature_build " + c.build + "\n")), std::string::npos) << built;
}

INSTANTIATE_TEST_SUITE_P(SlotFeatureSubpanel, SlotFeatureSubpanelRefusedBuild,
                         ::testing::Values(
                             // the width starts empty; a centre point made the change
                             RefusalCase{"WidthEmpty",
                                         std::string(started_with_defaults) + "input @1351\ninput P1\n",
                                         {"@1915"},
                                         enter_width("6"),
                                         "1 NIL NIL T NIL NIL NIL P1 NIL 3 4 0 0 8"},
                             // slot type 2 empties the second width that the default had given
                             RefusalCase{"SecondWidthEmptiedBySlotType2",
                                         std::string(started_with_defaults) + enter_width("10") +
                                             "input @197\nresult coerce_input_to_type 2\ninput 2\n",
                                         {"@1918"},
                                         enter_second_width("5"),
                                         "2 NIL NIL T NIL NIL NIL NIL NIL 5 5/2 0 0 NIL"},
                             // the host refused the default and no width was entered: both reported
                             RefusalCase{"BothEmpty",
                                         std::string(started) + "input @1353\ninput P2\n",
                                         {"@1915", "@1918"},
                                         enter_width("4") + enter_second_width("2"),
                                         "1 NIL NIL T NIL NIL NIL NIL P2 2 1 0 0 NIL"}),
                         test::CaseName());

// ------------------------------------------------- slot type and switches

TEST(SlotFeatureSubpanelSlotType, MemberThatTheHostRejectsIsAnnouncedWithoutStoring) {
  std::string out =
      traced_part(std::string(started_with_defaults) + "input @197\n", "result coerce_input_to_type NIL\ninput 2\n");
  EXPECT_EQ(out, lines(std::vector<std::string>{std::string("coerce_input_to_type @250 2 ") + slot_type_choices,
                                                "signal_step_event @1969"} +
                       waits_at_initial_prompt));
}

TEST(SlotFeatureSubpanelSlotType, TypeTwoEmptiesTheSecondWidthAndTheEndAmount) {
  std::string out = traced_part(std::string(started_with_defaults) + "input @197\n",
                                "result coerce_input_to_type 2\ninput 2\nshow change_pending_flag\n");
  EXPECT_EQ(out, lines(std::vector<std::string>{
                           std::string("coerce_input_to_type @250 2 ") + slot_type_choices,
                           "list_contains @132 NIL",
                           std::string("convert_value_for_field @250 ") + slot_type_choices + " 2",
                           "set_form_field @182 @2007 @184 NIL",
                           std::string("convert_value_for_field @250 ") + slot_type_choices + " 2",
                           "set_form_field @182 @2015 @184 NIL @291 @262",
                           "set_form_field @182 @2017 @184 NIL @291 @262",
                           "signal_step_event @1969",
                       } +
                       waits_at_initial_prompt + std::vector<std::string>{"@315 = 1"}));
}

// ---------------------------------------------------- input filter

struct FilterCase : test::NamedCase {
  std::string setup;               // results for the item choice's calls
  std::vector<std::string> after;  // after forward_callback_value
};

class SlotFeatureSubpanelItemChoice : public ::testing::TestWithParam<FilterCase> {};

TEST_P(SlotFeatureSubpanelItemChoice, InputPassesTheHostFilter) {
  const FilterCase& c = GetParam();
  std::string out = traced_part(started, c.setup + "input X\n");
  EXPECT_EQ(out, lines(std::vector<std::string>{"input_is_value X", "signal_step_event @1922",
                                                "forward_callback_value X NIL"} +
                       c.after));
}

INSTANTIATE_TEST_SUITE_P(
    SlotFeatureSubpanel, SlotFeatureSubpanelItemChoice,
    ::testing::Values(
        // not taken over: the input itself is a value; nothing was forwarded
        FilterCase{"NotTakenOver", "",
                   std::vector<std::string>{"input_is_value X",
                                            std::string("apply_setting_pair @914 NIL @915 ") + parameter_table,
                                            "signal_step_event @1940"} +
                       waits_at_initial_prompt},
        // taken over: the item choice sees NIL, which is no value, and goes
        // on to the auxiliary window flag's prompt without an announcement
        FilterCase{
            "TakenOverNoValue",
            "result forward_callback_value FWD\n",
            {"input_is_value NIL", "make_parameter_prompt @1908 NIL T", "request_step_input NIL (NIL) NIL", "=> NIL"}},
        // taken over, and NIL counts as a value: the forwarded answer goes back
        // with the parameter table, and its value is announced
        FilterCase{"TakenOverApplied",
                   "result forward_callback_value FWD\nresults input_is_value T | T\n"
                   "result apply_setting_pair APPLIED\n",
                   std::vector<std::string>{"input_is_value NIL",
                                            std::string("apply_setting_pair @914 FWD @915 ") + parameter_table,
                                            "signal_step_event @1940"} +
                       waits_at_initial_prompt}),
    test::CaseName());

// ---------------------------------------------------- enable checks

// Every parameter disabled (list_contains answers T): each store asks first,
// reports the parameter's error text and keeps the value.
struct DisabledCase : test::NamedCase {
  std::string setup;  // after the start, up to the parameter's prompt
  std::string input;
  std::vector<std::string> expected;
};

class SlotFeatureSubpanelDisabled : public ::testing::TestWithParam<DisabledCase> {};

TEST_P(SlotFeatureSubpanelDisabled, StoreIsRefusedWithItsErrorText) {
  const DisabledCase& c = GetParam();
  std::string out = traced_part(
      "default input_has_type T\ndefault list_contains T\n"
      "default error_report_text DISABLED\n" +
          std::string(started_with_defaults) + c.setup,
      c.input);
  EXPECT_EQ(out, lines(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    SlotFeatureSubpanel, SlotFeatureSubpanelDisabled,
    ::testing::Values(
        // a conversion is not made: the input counts as refused and is asked again
        DisabledCase{"Width", "input @827\n", "input 10\n",
                     std::vector<std::string>{
                         "input_has_type 10 @262", "signal_step_event @1972", "list_contains @808 NIL",
                         "error_report_text @1915", "report_message DISABLED",
                         "parameter_entry_value (@808 (@266 10 @267 NIL)) @808", "signal_step_event @1975",
                         "make_parameter_prompt @1915 NIL NIL", "request_step_input NIL (NIL) NIL", "=> NIL"}},
        // the slot type stays 1, so its setter gives the widths the default
        DisabledCase{
            "SlotType", "input @197\nresult coerce_input_to_type 2\n", "input 2\n",
            std::vector<std::string>{std::string("coerce_input_to_type @250 2 ") + slot_type_choices,
                                     "list_contains @132 NIL", "error_report_text @1914", "report_message DISABLED",
                                     std::string("convert_value_for_field @250 ") + slot_type_choices + " 1",
                                     "set_form_field @182 @2007 @184 NIL",
                                     std::string("convert_value_for_field @250 ") + slot_type_choices + " 1",
                                     "set_form_field @182 @2015 @184 8 @291 @262",
                                     "set_form_field @182 @2017 @184 8 @291 @262", "signal_step_event @1969"} +
                waits_at_initial_prompt},
        // the window flag stays NIL, its field and the window follow it
        DisabledCase{"AuxFlag", "input @1923\n", "input @209\n",
                     std::vector<std::string>{"list_contains @1907 NIL", "error_report_text @1908",
                                              "report_message DISABLED", "set_form_field @182 @1995 @184 NIL",
                                              "set_aux_window_visible NIL @2034 @2035 @2036 @2037 @2038",
                                              "set_item_options @2038 @3801 @3802 @3803 @2036",
                                              "hide_aux_window @2034 0", "signal_step_event @1941"} +
                         waits_at_initial_prompt},
        // the object store gives the refusal marker, which the host takes for a
        // value: the object's field shows NIL and the marker reaches the item choice
        DisabledCase{
            "ObjectPick", "result request_input_with_options (OBJ)\n", "input @177\n",
            std::vector<std::string>{
                "input_is_value @177", "signal_step_event @1922", "forward_callback_value @177 NIL",
                "signal_step_event @1925", "input_is_value @148", "make_parameter_prompt @1909 NIL NIL",
                "request_input_with_options (NIL . 0) @215 CTX @217 NIL @218 T @219 "
                "@1945 @221 NIL @222 NIL @223 #<closure> @224 NIL",
                "signal_step_event @1946", "list_contains @148 NIL", "error_report_text @1909",
                "report_message DISABLED", "input_is_value @268", "set_form_field @182 @1997 @184 NIL",
                "signal_step_event @1949", "forward_callback_value @268 NIL", "input_is_value @268",
                std::string("apply_setting_pair @914 NIL @915 ") + parameter_table, "signal_step_event @1940"} +
                waits_at_initial_prompt}),
    test::CaseName());

TEST(SlotFeatureSubpanelAuxFlag, FlagOutlivesTheRunAndShowsTheWindow) {
  // On: the flag is stored, its field loaded and the window shown; a new run
  // starts from the remembered flag.
  std::string out = traced_part(std::string(started) + "input @1923\n",
                                "input @209\nshow trevix2:c1896\ntrace off\nrun slot_feature_subpanel_command\n"
                                "trace ops\nshow state\n");
  EXPECT_EQ(out,
            lines(std::vector<std::string>{"list_contains @1907 NIL", "set_form_field @182 @1995 @184 T",
                                           "set_aux_window_visible T @2034 @2035 @2036 @2037 @2038",
                                           "aux_window_exists @2034",
                                           "create_aux_window @2034 @2035 @3801 @3802 @3803 @2036 @3804 100 "
                                           "@3805 204 @3806 @3807 @3808 @2037 @3809 @3810 @3811 @3812",
                                           "show_aux_window @2034 0", "set_item_options @2038 @3801 @3802 @3803 @2034",
                                           "signal_step_event @1941"} +
                  waits_at_initial_prompt +
                  std::vector<std::string>{"@1896 = T", "=> NIL", "status = NIL", "detail = NIL", "resume_label = 4",
                                           "previous_input = NIL", "current_input = NIL", "apply_on_finish = NIL"}));
}

// ------------------------------------------------- finishing and resuming

TEST(SlotFeatureSubpanelLabels, FinishReleasesTheSelectionAndStopsAt45) {
  std::string out = traced_part(started, "finish\nshow state\ninput X\n");
  EXPECT_EQ(out, lines({
                     "release_parameter_object NIL",
                     "refresh_parameter_objects",
                     "=> NIL",
                     "status = NIL",
                     "detail = NIL",
                     "resume_label = 45",
                     "previous_input = NIL",
                     "current_input = NIL",
                     "apply_on_finish = NIL",
                     // a resume at 45 calls nothing
                     "=> NIL",
                 }));
}

TEST(SlotFeatureSubpanelLabels, UnknownResumeLabelSignalsItsErrorWithTheLabel) {
  // 36 is a label of round_feature_subpanel_command's machine, none of this one's.
  std::string out = traced_part(std::string(started) + "state resume_label 36\n", "input X\n");
  EXPECT_EQ(out, doc("Lerror @279 36 @1994\n"
                     "!! Lerror: @279 36 @1994\n"));
}

TEST(SlotFeatureSubpanelLabels, ClosingWithoutApplyRunsTheAlternativeFinisher) {
  std::string out = traced_part(started, "result input_is_value NIL\ninput @172\nshow state\n");
  EXPECT_EQ(out, lines({
                     "input_is_value @172",
                     "release_parameter_object NIL",
                     "refresh_parameter_objects",
                     "=> NIL",
                     "status = NIL",
                     "detail = NIL",
                     "resume_label = 46",
                     "previous_input = NIL",
                     "current_input = NIL",
                     "apply_on_finish = NIL",
                 }));
}

TEST(SlotFeatureSubpanelLabels, RefusedOperationStartsANewRoundWithoutRenewingTheSelection) {
  // begin_operation refuses: the action answers action_done_result without
  // building, and the machine announces show-all with NIL and asks again.
  std::string out = traced_part(std::string(started_with_defaults) + "state apply_on_finish T\n",
                                "result input_is_value NIL\ninput @172\nshow state\n");
  std::string expected = lines({
      "input_is_value @172",
      std::string("make_operation_record @2039 (NIL NIL NIL 1 NIL 8 8) ") + parameter_table,
      std::string("make_operation_details (((@161 T) (@159 NIL)) ((@152 NIL) (@154 NIL))) ") + parameter_table,
      "begin_operation NIL",
      "signal_step_event @1993",
      "make_initial_prompt",
      "request_step_input NIL (NIL) NIL",
      "=> NIL",
      "status = NIL",
      "detail = NIL",
      "resume_label = 4",
      "previous_input = NIL",
      "current_input = NIL",
      "apply_on_finish = T",
  });
  EXPECT_EQ(out, expected);
}

// ------------------------------------------------------------ handlers

// The slot type field's value: an option's property list with `chosen`
// under choice_option_key (122).
std::string option_with(const std::string& chosen) {
  return "(trevix2:c116 trevix2:c1903 trevix2:c118 trevix2:c1904 trevix2:c120 trevix2:c1905 trevix2:c122 " + chosen +
         ")";
}
const char* const second_slot_type_text = "\"slot_feature_subpanel_second_slot_type\"";

TEST(SlotFeatureSubpanelHandlers, SwitchShowsTheSubsectionOnlyForTheSecondSlotType) {
  struct Case {
    const char* what;
    std::string field_value;
    const char* subsection_call;
  } cases[] = {
      {"a text equal to the second option's", option_with(second_slot_type_text), "show_form_subsection 2322"},
      {"the second option's own constant", option_with("trevix2:c1906"), "show_form_subsection 2322"},
      {"the first option", option_with("trevix2:c1902"), "hide_form_subsection 2322"},
      {"another text", option_with("\"slot_feature_subpanel_second\""), "hide_form_subsection 2322"},
      {"an empty field", "NIL", "hide_form_subsection 2322"},
  };
  for (const Case& c : cases) {
    std::string out =
        run_handler(1932, "result get_form_field " + c.field_value + "\nresult show_panel_message SHOWN\n");
    EXPECT_EQ(out, calls({"get_form_field 182 2007", c.subsection_call, "show_panel_message 2323", "=> SHOWN"}))
        << c.what;
  }
}

TEST(SlotFeatureSubpanelHandlers, SwitchFirstThenTheSlotTypeRowsEitherWay) {
  struct Case {
    std::string chosen;
    const char* subsection_call;
  } cases[] = {
      {"trevix2:c1906", "show_form_subsection 2324"},
      {"trevix2:c1902", "hide_form_subsection 2324"},
  };
  for (const Case& c : cases) {
    std::string out = run_handler(1969, "results get_form_field " + option_with(c.chosen) + " | V2\n");
    EXPECT_EQ(out, calls({
                       "get_form_field 182 2007",
                       c.subsection_call,
                       "begin_panel_row 2325",
                       "get_form_field 182 2007",
                       "add_choice_entry_item 2326 2063 2327 V2",
                       "begin_panel_row 2328",
                       "add_form_entry_item 2329 2077 2015",
                       "add_form_entry_item 2330 2079 2017",
                       "add_record_key_item 2331 2332 NIL 2008",
                       "=> NIL",
                   }))
        << c.chosen;
  }
}

// One handler of each kind, run by its key: its calls in order, the last one
// a tail call whose values are the handler's.
struct StepCase {
  const char* what;
  int key;
  const char* last;  // the operation whose result the handler returns
  std::vector<std::string> expected;
};

TEST(SlotFeatureSubpanelHandlers, HandlersOfEachKindMakeTheirCallsInOrder) {
  // clang-format off
  const StepCase cases[] = {
      {"on_close", 2087, "detach_form_builder",
       {"get_saved_panel_state", "restore_panel_state SAVED", "get_saved_panel_message", "show_panel_message SAVED",
        "detach_form_builder 2088 #<function slot_feature_subpanel_form>"}},
      {"on_tag_first", 2193, "notify_panel_tag_first", {"notify_panel_tag_first 2194"}},
      {"on_tag_second", 2195, "notify_panel_tag_second", {"notify_panel_tag_second 2194"}},
      {"step_3 (no call)", 1940, "", {}},
      {"step_8 (message)", 1925, "show_panel_message", {"show_panel_message 2252"}},
      {"step_7 (field rows)", 1944, "add_record_key_item",
       {"begin_panel_row 2251", "add_field_item 2249 1995", "add_record_key_item 2250 NIL NIL 1996"}},
      {"step_33 (the amount's field between the flag's)", 1982, "add_record_key_item",
       {"add_field_item 2374 2013", "add_field_item 2375 2011", "add_field_item 2376 2013",
        "add_record_key_item 2377 NIL NIL 2014"}},
      {"step_9 (rows)", 1947, "add_panel_separator",
       {"begin_panel_row 2253", "add_form_entry_item 2254 2051 1997", "add_record_key_item 2255 2256 NIL 1998",
        "add_panel_separator"}},
      {"step_42 (the closing record key)", 1939, "add_record_key_item",
       {"begin_panel_row 2403", "add_record_key_item 2404 NIL NIL 2020"}},
      {"step_21 (link rows)", 1963, "add_insert_separator",
       {"begin_panel_row 2308", "add_form_entry_item 2309 2059 2005",
        "add_linked_option_item 1897 2059 2005 1928 2310 2311 NIL 1022 NIL",
        "add_record_key_item 2312 2313 2314 2006", "add_insert_separator"}},
      {"step_17 (rows and message)", 1930, "add_linked_option_item",
       {"add_form_entry_item 2279 2057 2003", "add_linked_option_item 1897 2057 2003 1929 2280 2281 NIL 1022 NIL",
        "show_panel_message 2282", "begin_panel_row 2283",
        "add_linked_option_item 1897 2059 2005 1928 2284 2285 NIL 1022 NIL"}},
      {"step_32 (rows and message, the amount's option)", 1936, "add_linked_option_item",
       {"add_field_item 2369 2013", "show_panel_message 2370", "begin_panel_row 2371",
        "add_linked_option_item 1897 2069 2011 1934 2372 2373 NIL 1022 NIL"}},
      {"step_20 (insert)", 1931, "place_panel_insert",
       {"add_form_entry_item 2300 2059 2005", "add_linked_option_item 1897 2059 2005 1928 2301 2302 NIL 1022 NIL",
        "show_panel_message 2303", "begin_panel_row 2304",
        "add_linked_option_item 1897 2057 2003 1929 2305 2306 NIL 1022 NIL",
        "place_panel_insert (2307 617 -210 -50)"}},
      {"step_25 (value rows)", 1971, "add_record_key_item",
       {"begin_panel_row 2333", "get_form_field 182 2007", "add_choice_entry_item 2334 2063 2335 F",
        "begin_panel_row 2336", "add_form_entry_item 2337 2077 2015", "add_form_entry_item 2338 2079 2017",
        "add_record_key_item 2339 2340 NIL 2008"}},
  };
  // clang-format on
  for (const StepCase& c : cases) {
    std::string setup =
        "default get_form_field F\ndefault get_saved_panel_state SAVED\n"
        "default get_saved_panel_message SAVED\n";
    if (*c.last != '\0') {
      // Every call of the last operation gets a result; only the final one
      // is LAST.
      std::string results = std::string("results ") + c.last + " ";
      for (const std::string& call : c.expected)
        if (call.rfind(std::string(c.last) + " ", 0) == 0 || call == c.last) results += "EARLIER | ";
      setup += results.substr(0, results.size() - std::string("EARLIER | ").size()) + "LAST\n";
    }
    std::string out = run_handler(c.key, setup);
    std::vector<std::string> expected = c.expected;
    expected.push_back(*c.last != '\0' ? "=> LAST" : "=> NIL");
    EXPECT_EQ(out, calls(expected)) << c.what;
  }
}

TEST(SlotFeatureSubpanelHandlers, OpenLaysOutThirteenRowsThenHidesSubsection2113) {
  std::string out = run_handler(2089, "result hide_form_subsection HIDDEN\n");
  EXPECT_EQ(out, calls({
                     "attach_form_builder 2088 #<function slot_feature_subpanel_form>",
                     "begin_panel_row 2090",
                     "add_panel_row_label 2090",
                     "begin_panel_row 2091",
                     "add_panel_row_label 2091",
                     "add_panel_row_label 2092",
                     "add_panel_separator",
                     "begin_panel_row 2093",
                     "add_panel_row_label 2093",
                     "add_panel_row_label 2094",
                     "begin_panel_row 2095",
                     "add_panel_row_label 2095",
                     "add_panel_row_label 2096",
                     "begin_panel_row 2097",
                     "add_panel_row_label 2097",
                     "add_panel_row_label 2098",
                     "add_panel_separator",
                     "begin_panel_row 2099",
                     "add_panel_row_label 2099",
                     "add_panel_row_label 2100",
                     "add_insert_separator",
                     "begin_panel_row 2101",
                     "add_panel_row_label 2102",
                     "add_panel_row_label 2101",
                     "begin_panel_row 2103",
                     "add_panel_row_label 2103",
                     "add_panel_row_label 2104",
                     "begin_panel_row 2105",
                     "add_panel_row_label 2105",
                     "add_panel_row_label 2106",
                     "begin_panel_row 2107",
                     "add_panel_row_label 2107",
                     "begin_panel_row 2108",
                     "add_panel_row_label 2108",
                     "add_panel_row_label 2109",
                     "begin_panel_row 2110",
                     "add_panel_row_label 2110",
                     "add_panel_row_label 2111",
                     "begin_panel_row 2112",
                     "add_panel_row_label 2112",
                     "end_panel_layout",
                     "hide_form_subsection 2113",
                     "=> HIDDEN",
                 }));
}

TEST(SlotFeatureSubpanelHandlers, FirstStepFollowsGroupsWithTheNextRecordKeyAndSwitchesMidway) {
  std::string out = run_handler(1921, "results get_form_field V | " + option_with("trevix2:c1906") + "\n");
  EXPECT_EQ(out, calls({
                     "add_field_item 2196 1995",
                     "add_record_key_item 2197 NIL NIL 1996",
                     "add_field_item 2198 1995",
                     "add_record_key_item 2199 2200 NIL 1998",
                     "add_form_entry_item 2201 2051 1997",
                     "add_record_key_item 2202 2203 NIL 2000",
                     "add_form_entry_item 2204 2053 1999",
                     "add_record_key_item 2205 2206 NIL 2002",
                     "add_form_entry_item 2207 2055 2001",
                     "add_record_key_item 2208 2209 2210 2004",
                     "add_form_entry_item 2211 2057 2003",
                     "add_linked_option_item 1897 2057 2003 1929 2212 2213 NIL 1022 NIL",
                     "add_record_key_item 2214 2215 2216 2006",
                     "add_form_entry_item 2217 2059 2005",
                     "add_linked_option_item 1897 2059 2005 1928 2218 2219 NIL 1022 NIL",
                     "add_record_key_item 2220 2221 NIL 2008",
                     "get_form_field 182 2007",
                     "add_choice_entry_item 2222 2063 2223 V",
                     "begin_panel_row 2224",
                     "get_form_field 182 2007",
                     "show_form_subsection 2225",
                     "add_record_key_item 2226 2227 NIL 2010",
                     "add_form_entry_item 2228 2067 2009",
                     "add_record_key_item 2229 2230 2231 2012",
                     "add_form_entry_item 2232 2069 2011",
                     "add_linked_option_item 1897 2069 2011 1934 2233 2234 NIL 1022 NIL",
                     "add_field_item 2235 2013",
                     "add_record_key_item 2236 NIL NIL 2014",
                     "add_field_item 2237 2013",
                     "add_record_key_item 2238 2239 NIL 2016",
                     "add_form_entry_item 2240 2077 2015",
                     "add_record_key_item 2241 2242 NIL 2018",
                     "add_form_entry_item 2243 2079 2017",
                     "add_record_key_item 2244 NIL NIL 2020",
                     "=> NIL",
                 }));
}

TEST(SlotFeatureSubpanelHandlers, HandlerCalledWithAnArgumentStopsBeforeAnyCall) {
  test::run_session("trace off\nload trevix2\n");
  LAOBJ* table = reinterpret_cast<LSYMBOL*>(host::intern("step_handler_table"))->value;
  std::vector<std::string> trace;
  host::set_trace_level(host::TraceLevel::ops);
  host::set_trace_sink([&](const std::string& line) { trace.push_back(line); });
  // A message handler, a handler without calls and a switch handler.
  for (int key : {1925, 1922, 1932}) {
    LAOBJ* entry = host::hash_get(table, host::module_constant("trevix2", key));
    ASSERT_TRUE(host::is_cons(entry)) << key;
    EXPECT_EQ(test::error_of([&] { host::call_function(car(entry), {host::t()}); }),
              "too many arguments: 1 given, 0 expected")
        << key;
  }
  host::set_trace_sink({});
  EXPECT_TRUE(trace.empty()) << trace.front();
}

// -------------------------------------------------------------- the form

std::string list_of(const std::vector<std::string>& items) {
  std::string text = "(";
  for (const std::string& item : items) text += (text.size() > 1 ? " " : "") + item;
  return text + ")";
}

// make_form_subsection's operands around a subsection's entry list.
std::string subsection(const std::string& first, const std::string& second, const std::vector<std::string>& entries) {
  return "make_form_subsection " + first + " " + second + " NIL 352 NIL NIL 939 395 " + list_of(entries) + " 400 401";
}

TEST(SlotFeatureSubpanelForm, DescribesThreeSubsectionsHidingTheSecondAtOnce) {
  // Entry kinds: labelled 354, caption 359, field 362, marker 392, linked 369.
  std::vector<std::string> first = {
      "(354 2046 1908 356 2047 2048)",
      "(359 2049 2050)",
      "(362 2051 1909 69 364 2052 NIL NIL T)",
      "(362 2053 1910 367 364 2054 NIL NIL T)",
      "(362 2055 1911 367 364 2056 NIL NIL T)",
      "(369 2057 1912 371 372 T 2058 NIL 2058 NIL NIL)",
      "(369 2059 1913 371 375 T 2060 NIL 2060 NIL NIL)",
      "(359 2061 2062)",
      "(362 2063 1914 250 364 2064 NIL NIL ((1900 1901 1902) (1904 1905 1906)))",
      "(359 2065 2066)",
      "(362 2067 1915 262 364 2068 NIL NIL T)",
      "(369 2069 1916 371 262 T 2070 NIL 2070 NIL NIL)",
      "(354 2071 1917 371 2072 2072)",
      "(359 2073 2074)",
  };
  std::vector<std::string> second = {
      "(362 2077 1918 262 364 2078 NIL NIL T)",
      "(362 2079 1919 262 364 2080 NIL NIL T)",
  };
  std::vector<std::string> third = {
      "(392 2084)",
      "(354 2085 1920 395 2086 NIL)",
  };
  std::string out = test::run_session(
      "trace off\nload trevix2\nresults make_form_subsection ONE | TWO | THREE\n"
      "trace ops\ncall slot_feature_subpanel_form\n",
      "ops", "trevix2");
  EXPECT_EQ(out, K("slot_feature_subpanel_form\nmake_form_description 2040 2041 2042 400 401 402 401 403 2043") + "\n" +
                     K(subsection("2044", "2045", first)) + "\n" + K(subsection("2075", "2076", second)) + "\n" +
                     K("hide_form_subsection 2081") + "\n" + K(subsection("2082", "2083", third)) + "\n" +
                     "=> THREE\n");
}

TEST(SlotFeatureSubpanelForm, CalledWithAnArgumentMakesNoHostCall) {
  std::string out =
      test::run_session("trace off\nload trevix2\ntrace ops\ncall slot_feature_subpanel_form X\n", "ops", "trevix2");
  EXPECT_EQ(out.find("make_form"), std::string::npos) << out;
  EXPECT_NE(out.find("!! "), std::string::npos) << out;
}

}  // namespace
