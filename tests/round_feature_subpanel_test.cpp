// round_feature_subpanel_command driven through session scripts: its fresh
// start, its conversion states with the guard before every store, the type
// switch, the dispatch filter, the picks, its build trigger (the halved sizes
// handed to round_feature_build, the refused build with an empty size) and
// its finishing and resume labels.  Expected sequences are written from what
// the command must do; in them "@N" stands for constant N of trevix2.
// The step handlers are not under test here: signal_step_event answers NIL
// without running them, and each signal shows in the trace with its key.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support.h"

namespace {

constexpr auto doc = test::marked_constants;

// Every case of the tables below prints as its name.
template <class Case>
requires requires(const Case& c) { c.name; }
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

// trevix2 loaded without trace, the host global the action and the object
// request read, and the step handlers left out.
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

// The command started and waiting at its initial prompt.
const char* const started = "run round_feature_subpanel_command\n";

// Entering a number at a parameter's prompt: its select token, then the
// number with the converter accepting it.
std::string enter_number(const std::string& token, const std::string& value) {
  return "input " + token + "\nresult convert_step_input_c @270\ninput " + value + "\n";
}
std::string enter_main_size(const std::string& v) { return enter_number("@827", v); }
std::string enter_second_size(const std::string& v) { return enter_number("@832", v); }
std::string enter_second_profile(const std::string& v) { return enter_number("@342", v); }

// The second default, constant 888: trevix2.data gives it the number 8, and
// small integers print as themselves.
const char* const second_default = "8";

// The parameter table: each parameter followed by its entry.
const char* const parameter_table =
    "(@801 @802 @148 @803 @150 @804 @152 @805 @154 @806 @132 @807 @808 @809 @159 @810 @161 @811 @812 @813 @340 "
    "@814 @165 @815)";

// The type's choice list, from the fresh start.
const char* const type_choice_list =
    "((@116 @793 @118 @794 @120 @795 @122 @796) (@116 @797 @118 @798 @120 @799 @122 @800))";

// Back at the initial prompt, waiting (a resume: the machine's argument is NIL).
const char* const waits_at_initial_prompt =
    "make_initial_prompt\n"
    "request_step_input NIL (NIL) NIL\n"
    "=> NIL\n";

// The initial prompt takes a select token and the dispatch state passes it on.
std::string token_reaches_dispatch(const std::string& token) {
  return "input_is_value " + token + "\nsignal_step_event @817\nforward_callback_value " + token + " NIL\n";
}

// ------------------------------------------------------------ fresh start

struct FreshCase : test::NamedCase {
  std::string setup;   // before `run`
  std::string second;  // both second values as their fields show them
  std::string step_1;  // the signal of state 2 when input_is_value accepts NIL
};

class RoundFeatureSubpanelFreshStart : public ::testing::TestWithParam<FreshCase> {};

TEST_P(RoundFeatureSubpanelFreshStart, LoadsValuesFillsFieldsAndWaits) {
  const FreshCase& c = GetParam();
  std::string out = traced_part(c.setup, started);
  std::string second = c.second;
  EXPECT_EQ(out, doc("run_command_engine @791 #<closure> (NIL . 0)\n"
                     "query_selection @284 NIL @285 NIL\n"
                     "mark_value NIL\n"
                     // marked on, selection off, amount off
                     "set_form_field @182 @823 @184 @187\n"
                     "remove_from_list @154 (@152)\n"
                     "set_form_field @182 @822 @184 @185\n"
                     "remove_from_list @159 (@152)\n"
                     "set_form_field @182 @829 @184 @185\n"
                     // the second values, each with its own test of the default
                     "convert_step_input_c " +
                     std::string(second_default) +
                     "\n"
                     "convert_step_input_c " +
                     second_default +
                     "\n"
                     // the twelve fields, in parameter order
                     "set_form_field @182 @890 @184 NIL\n"
                     "set_form_field @182 @892 @184 NIL\n"
                     "set_form_field @182 @894 @184 NIL @291 @292\n"
                     "set_form_field @182 @896 @184 NIL\n"
                     "set_form_field @182 @898 @184 NIL\n"
                     "convert_value_for_field @250 " +
                     std::string(type_choice_list) +
                     " 1\n"
                     "set_form_field @182 @900 @184 NIL\n"
                     "convert_value_for_field @250 " +
                     type_choice_list +
                     " 1\n"
                     "set_form_field @182 @902 @184 NIL @291 @262\n"
                     "set_form_field @182 @904 @184 NIL @291 @262\n"
                     "set_form_field @182 @906 @184 T\n"
                     "set_form_field @182 @908 @184 " +
                     second +
                     " @291 @262\n"
                     "read_record_field T @909\n"
                     "remove_from_list @812 NIL\n"
                     "list_contains @812 NIL\n"
                     "set_form_field @182 @910 @184 " +
                     second +
                     " @291 @262\n"
                     "read_record_field T @911\n"
                     "remove_from_list @340 NIL\n"
                     "list_contains @340 NIL\n"
                     "set_form_field @182 @912 @184 NIL\n"
                     // state 2 on the NIL that init_values returned
                     "input_is_value NIL\n" +
                     c.step_1 +
                     "make_initial_prompt\n"
                     "request_step_input (NIL . 0) (NIL) NIL\n"
                     "=> NIL\n"));
}

INSTANTIATE_TEST_SUITE_P(RoundFeatureSubpanel, RoundFeatureSubpanelFreshStart,
                         ::testing::Values(FreshCase{"DefaultRefused", "", "NIL", ""},
                                           FreshCase{
                                               "DefaultAccepted",
                                               "results convert_step_input_c @270 | @270\nresult input_is_value T\n",
                                               second_default, "signal_step_event @816\n"}),
                         test::CaseName());

// ------------------------------------------------------ conversion states

struct ConversionCase : test::NamedCase {
  std::string converter;  // what convert_step_input_c gives for the input 10
  std::string after;      // the calls after the conversion
};

class RoundFeatureSubpanelMainSize : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(RoundFeatureSubpanelMainSize, TokenThenValueIsConvertedUnderTheGuard) {
  const ConversionCase& c = GetParam();
  std::string out = traced_part("default input_has_type T\n" + std::string(started),
                                "input @827\nresult convert_step_input_c " + std::string(c.converter) + "\ninput 10\n");
  EXPECT_EQ(out, doc(token_reaches_dispatch("@827") +
                     "signal_step_event @828\n"
                     "make_parameter_prompt @809 NIL NIL\n"
                     "request_step_input NIL (NIL) NIL\n"
                     "=> NIL\n"
                     "input_has_type 10 @262\n"
                     "signal_step_event @865\n"
                     "list_contains @808 NIL\n"
                     "convert_step_input_c 10\n" +
                     c.after));
}

INSTANTIATE_TEST_SUITE_P(RoundFeatureSubpanel, RoundFeatureSubpanelMainSize,
                         ::testing::Values(
                             // accepted: the raw value is the input itself when the third value is NIL
                             ConversionCase{"AcceptedInput", "@270",
                                            "set_form_field @182 @902 @184 10 @291 @262\n"
                                            "signal_step_event @869\n"
                                            "make_initial_prompt\n"
                                            "request_step_input NIL (NIL) NIL\n"
                                            "=> NIL\n"},
                             // accepted: the converter's third value replaces the raw input
                             ConversionCase{"AcceptedReplacement", "@270 S 12",
                                            "set_form_field @182 @902 @184 12 @291 @262\n"
                                            "signal_step_event @869\n"
                                            "make_initial_prompt\n"
                                            "request_step_input NIL (NIL) NIL\n"
                                            "=> NIL\n"},
                             // refused: the raw entry's value is the step result, and the prompt again
                             ConversionCase{"Refused", "@268 S",
                                            "parameter_entry_value (@808 (@266 10 @267 S)) @808\n"
                                            "signal_step_event @868\n"
                                            "make_parameter_prompt @809 NIL NIL\n"
                                            "request_step_input NIL (NIL) NIL\n"
                                            "=> NIL\n"}),
                         test::CaseName());

TEST(RoundFeatureSubpanelMainSize, ConverterGivingNeitherAnswerWaitsForNewInput) {
  // A converter that neither refuses nor accepts keeps the state converting;
  // within one call that repeats only up to the kit's bound, after which the
  // state asks its prompt and the machine returns.  The next input is then
  // converted afresh.
  std::string out = traced_part("default input_has_type T\n" + std::string(started) +
                                    "default convert_step_input_c OTHER\ninput @827\ninput 10\n",
                                "show state\nresult convert_step_input_c @270\ninput 12\n");
  EXPECT_EQ(out, doc("status = NIL\n"
                     "detail = NIL\n"
                     "resume_label = 32\n"
                     "previous_input = NIL\n"
                     "current_input = NIL\n"
                     "apply_on_finish = NIL\n"
                     "end_parameter_step\n"
                     "list_contains @808 NIL\n"
                     "convert_step_input_c 12\n"
                     "set_form_field @182 @902 @184 12 @291 @262\n"
                     "signal_step_event @869\n") +
                     waits_at_initial_prompt);
  std::string waiting = traced_part(
      "default input_has_type T\n" + std::string(started) + "default convert_step_input_c OTHER\ninput @827\n",
      "input 10\n");
  const std::string tail =
      doc("list_contains @808 NIL\n"
          "convert_step_input_c OTHER\n"
          "end_parameter_step\n"
          "end_parameter_step\n"
          "make_parameter_prompt @809 NIL NIL\n"
          "request_step_input NIL (NIL) NIL\n"
          "=> NIL\n");
  ASSERT_GE(waiting.size(), tail.size());
  EXPECT_EQ(waiting.substr(waiting.size() - tail.size()), tail);
}

// ------------------------------------------------------------ lock guard

TEST(RoundFeatureSubpanelGuard, LockedConversionIsRefusedWithoutConverting) {
  // Every parameter locked: the guard reports the parameter's error text and
  // the conversion state treats the input as refused.
  std::string out =
      traced_part("default input_has_type T\ndefault list_contains T\ndefault error_report_text LOCKED\n" +
                      std::string(started) + "input @827\n",
                  "input 10\n");
  EXPECT_EQ(out, doc("input_has_type 10 @262\n"
                     "signal_step_event @865\n"
                     "list_contains @808 NIL\n"
                     "error_report_text @809\n"
                     "report_message LOCKED\n"
                     "parameter_entry_value (@808 (@266 10 @267 NIL)) @808\n"
                     "signal_step_event @868\n"
                     "make_parameter_prompt @809 NIL NIL\n"
                     "request_step_input NIL (NIL) NIL\n"
                     "=> NIL\n"));
}

TEST(RoundFeatureSubpanelGuard, LockedWindowKeepsItsValueButStillFillsAndShows) {
  // The window's on answer: the guard refuses the store, the field shows the
  // unchanged value (NIL) and the window is kept hidden.
  std::string out =
      traced_part("default list_contains T\ndefault error_report_text LOCKED\n" + std::string(started) + "input @818\n",
                  "input @209\n");
  EXPECT_EQ(out, doc("list_contains @801 NIL\n"
                     "error_report_text @802\n"
                     "report_message LOCKED\n"
                     "set_form_field @182 @890 @184 NIL\n"
                     "set_aux_window_visible NIL @927 @928 @929 @930 @931\n"
                     "set_item_options @931 @3801 @3802 @3803 @929\n"
                     "hide_aux_window @927 0\n"
                     "signal_step_event @837\n") +
                     waits_at_initial_prompt);
}

// ----------------------------------------------------------- type switch

// A type answer that coerce_input_to_type turns into `stored`: the type is
// stored under the guard and shown, and the switch empties both second
// values for type 2 and gives them the second default for any other type.
std::string type_stored(const std::string& answer, const std::string& stored, const std::string& second) {
  return "coerce_input_to_type @250 " + answer + " " + type_choice_list +
         "\n"
         "list_contains @132 NIL\n"
         "convert_value_for_field @250 " +
         type_choice_list + " " + stored +
         "\n"
         "set_form_field @182 @900 @184 NIL\n"
         "convert_value_for_field @250 " +
         type_choice_list + " " + stored +
         "\n"
         "set_form_field @182 @908 @184 " +
         second +
         " @291 @262\n"
         "set_form_field @182 @910 @184 " +
         second +
         " @291 @262\n"
         "signal_step_event @862\n" +
         waits_at_initial_prompt;
}

struct TypeCase : test::NamedCase {
  std::string answer;
  std::string coerced;  // what coerce_input_to_type gives
  std::string after;    // the calls after the type prompt takes the answer
};

class RoundFeatureSubpanelType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(RoundFeatureSubpanelType, AnswerAtTheTypePrompt) {
  const TypeCase& c = GetParam();
  std::string out = traced_part(std::string(started) + "input @197\n",
                                "result coerce_input_to_type " + c.coerced + "\ninput " + c.answer + "\n");
  EXPECT_EQ(out, doc(c.after));
}

INSTANTIATE_TEST_SUITE_P(
    RoundFeatureSubpanel, RoundFeatureSubpanelType,
    ::testing::Values(TypeCase{"TwoEmptiesSecondValues", "2", "2", type_stored("2", "2", "NIL")},
                      TypeCase{"OneTakesSecondDefault", "1", "1", type_stored("1", "1", second_default)},
                      // the switch follows the stored type, not the answer
                      TypeCase{"AnswerTwoStoredThree", "2", "3", type_stored("2", "3", second_default)},
                      // a coercion that gives NIL stores nothing and switches nothing
                      TypeCase{"CoercedToNil", "1", "NIL",
                               "coerce_input_to_type @250 1 " + std::string(type_choice_list) +
                                   "\n"
                                   "signal_step_event @862\n" +
                                   waits_at_initial_prompt},
                      // a value not in the list goes to apply_choice_input with the list
                      TypeCase{"ValueNotInList", "5", "NIL",
                               "input_is_value 5\n"
                               "apply_choice_input 5 @860\n"
                               "signal_step_event @864\n" +
                                   std::string(waits_at_initial_prompt)}),
    test::CaseName());

TEST(RoundFeatureSubpanelType, NoValueNoTokenNoMemberMovesOnToMainSize) {
  std::string out = traced_part(std::string(started) + "input @197\n", "result input_is_value NIL\ninput ODD\n");
  EXPECT_EQ(out, doc("input_is_value ODD\n"
                     "make_parameter_prompt @809 NIL NIL\n"
                     "request_step_input NIL (NIL) NIL\n"
                     "=> NIL\n"));
}

// -------------------------------------------------------- dispatch filter

struct FilterCase : test::NamedCase {
  std::string setup;  // results for the dispatch state's calls
  std::string after;  // after forward_callback_value
};

class RoundFeatureSubpanelDispatch : public ::testing::TestWithParam<FilterCase> {};

TEST_P(RoundFeatureSubpanelDispatch, InputPassesTheHostFilter) {
  const FilterCase& c = GetParam();
  std::string out = traced_part(std::string(started), std::string(c.setup) + "input X\n");
  EXPECT_EQ(out, doc("input_is_value X\n"
                     "signal_step_event @817\n"
                     "forward_callback_value X NIL\n" +
                     std::string(c.after)));
}

INSTANTIATE_TEST_SUITE_P(RoundFeatureSubpanel, RoundFeatureSubpanelDispatch,
                         ::testing::Values(
                             // not taken over: the input itself is a value; nothing was forwarded
                             FilterCase{"NotTakenOver", "",
                                        "input_is_value X\n"
                                        "apply_setting_pair @914 NIL @915 " +
                                            std::string(parameter_table) +
                                            "\n"
                                            "signal_step_event @836\n"
                                            "make_initial_prompt\n"
                                            "request_step_input NIL (NIL) NIL\n"
                                            "=> NIL\n"},
                             // taken over: the state sees NIL, and a NIL that is no value leads to
                             // the window prompt without a signal
                             FilterCase{"TakenOverNoValue", "result forward_callback_value FWD\n",
                                        "input_is_value NIL\n"
                                        "make_parameter_prompt @802 NIL T\n"
                                        "request_step_input NIL (NIL) NIL\n"
                                        "=> NIL\n"},
                             // taken over, and NIL counts as a value: the forwarded answer goes back
                             FilterCase{"TakenOverApplied",
                                        "result forward_callback_value FWD\nresults input_is_value T | T\n",
                                        "input_is_value NIL\n"
                                        "apply_setting_pair @914 FWD @915 " +
                                            std::string(parameter_table) +
                                            "\n"
                                            "signal_step_event @836\n"
                                            "make_initial_prompt\n"
                                            "request_step_input NIL (NIL) NIL\n"
                                            "=> NIL\n"}),
                         test::CaseName());

// ----------------------------------------------------------- object pick

struct PickCase : test::NamedCase {
  std::string result;  // what the object request gives
  std::string after;   // the calls after the request
};

class RoundFeatureSubpanelObjectPick : public ::testing::TestWithParam<PickCase> {};

TEST_P(RoundFeatureSubpanelObjectPick, RequestAnswersWithinTheCall) {
  const PickCase& c = GetParam();
  std::string out = traced_part(std::string(started),
                                "result request_input_with_options " + std::string(c.result) + "\ninput @177\n");
  EXPECT_EQ(out, doc(token_reaches_dispatch("@177") +
                     "signal_step_event @820\n"
                     "input_is_value @148\n"
                     "make_parameter_prompt @803 NIL NIL\n"
                     "request_input_with_options (NIL . 0) @215 CTX @217 NIL @218 T @219 @841 @221 NIL @222 NIL "
                     "@223 #<closure> @224 NIL\n" +
                     c.after));
}

INSTANTIATE_TEST_SUITE_P(RoundFeatureSubpanel, RoundFeatureSubpanelObjectPick,
                         ::testing::Values(
                             // a picked object is stored under the guard and shown
                             PickCase{"Picked", "(OBJ)",
                                      "signal_step_event @842\n"
                                      "list_contains @148 NIL\n"
                                      "set_form_field @182 @892 @184 OBJ\n"
                                      "signal_step_event @843\n"
                                      "make_initial_prompt\n"
                                      "request_step_input NIL (NIL) NIL\n"
                                      "=> NIL\n"},
                             // nothing picked: the state's second row closes the pick
                             PickCase{"Empty", "NIL",
                                      "input_is_value @148\n"
                                      "signal_step_event @843\n"
                                      "make_initial_prompt\n"
                                      "request_step_input NIL (NIL) NIL\n"
                                      "=> NIL\n"},
                             // a result that is no list counts as no answer: nothing is stored and
                             // the machine goes on to the position prompt
                             PickCase{"NotAList", "42",
                                      "signal_step_event @842\n"
                                      "list_contains @148 NIL\n"
                                      "input_is_value NIL\n"
                                      "fresh_input_value\n"
                                      "make_parameter_prompt @804 NIL NIL\n"
                                      "request_step_input NIL (NIL) NIL\n"
                                      "=> NIL\n"}),
                         test::CaseName());

// ------------------------------------------------------------- the build

// The sizes entered, the session closed through the action: the build gets
// the halved sizes, 0 for the extra circle size and the triangle height, NIL
// for the extra circle flag and 1 for the angle choice.
struct BuildCase : test::NamedCase {
  std::string main_size;
  std::string second_size;
  std::string main_half;
  std::string second_half;
};

class RoundFeatureSubpanelBuild : public ::testing::TestWithParam<BuildCase> {};

TEST_P(RoundFeatureSubpanelBuild, ClosingBuildsWithHalvedSizes) {
  const BuildCase& c = GetParam();
  std::string out = traced_part("default input_has_type T\n" + std::string(started) + enter_main_size(c.main_size) +
                                    enter_second_size(c.second_size) + enter_second_profile("3") +
                                    "state apply_on_finish T\nresult begin_operation T\n",
                                "result input_is_value NIL\ninput @172\n"
                                "show change_pending_flag\nshow round_feature_main_circle_size\n"
                                "show round_feature_second_circle_size\n");
  std::string until_build = out.substr(0, out.find('\n', out.find("round_feature_build")) + 1);
  EXPECT_EQ(until_build, doc("input_is_value @172\n"
                             "make_operation_record @932 (NIL NIL 1 " +
                             std::string(c.main_size) + " " + c.second_size + " 3) " + parameter_table +
                             "\n"
                             "make_operation_details (((@161 T) (@159 NIL)) ((@152 NIL) (@154 NIL))) " +
                             parameter_table +
                             "\n"
                             "begin_operation NIL\n"
                             "release_parameter_object NIL\n"
                             "refresh_parameter_objects\n"
                             "record_operation_option @11 NIL CTX\n"
                             "round_feature_build 1 NIL NIL T NIL NIL NIL NIL " +
                             c.main_half + " " + c.second_half + " 0 0 3 1\n"));
  std::string ending =
      doc("end_operation 0\n"
          "=> NIL\n"
          "@315 = 0\n"
          "@325 = " +
          std::string(c.main_half) + "\n@334 = " + c.second_half + "\n");
  ASSERT_GE(out.size(), ending.size());
  EXPECT_EQ(out.substr(out.size() - ending.size()), ending);
}

INSTANTIATE_TEST_SUITE_P(RoundFeatureSubpanel, RoundFeatureSubpanelBuild,
                         ::testing::Values(BuildCase{"EvenSizes", "10", "4", "5", "2"},
                                           BuildCase{"OddSizes", "9", "7", "9/2", "7/2"},
                                           BuildCase{"FloatSize", "2.5", "6", "1.25", "3"}),
                         test::CaseName());

TEST(RoundFeatureSubpanelBuild, ClosingTokenBuildsOnceThenNotAgainWithoutChange) {
  std::string out = traced_part("default input_has_type T\n" + std::string(started) + enter_main_size("10") +
                                    enter_second_size("4") + "input @206\n",
                                "input @206\nshow change_pending_flag\n");
  EXPECT_EQ(out,
            doc(token_reaches_dispatch("@206") + "signal_step_event @835\n" + waits_at_initial_prompt + "@315 = 0\n"));
}

// An empty size refuses the build before any of its calls: the empty size's
// parameter is reported and the change flag stays raised, so the next close
// after the size is entered builds.
struct RefusalCase : test::NamedCase {
  std::string setup;     // after the start
  std::string reported;  // the entry of the empty size's parameter
  std::string fix;       // entering the missing size
  std::string build;     // the build's sizes once it runs
};

class RoundFeatureSubpanelRefusedBuild : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RoundFeatureSubpanelRefusedBuild, EmptySizeRefusesAndKeepsTheChange) {
  const RefusalCase& c = GetParam();
  std::string refused =
      traced_part("default input_has_type T\ndefault error_report_text EMPTY_SIZE\n" + std::string(c.setup),
                  "input @206\nshow change_pending_flag\n");
  EXPECT_EQ(refused, doc(token_reaches_dispatch("@206") + "error_report_text " + c.reported +
                         "\n"
                         "report_message EMPTY_SIZE\n"
                         "signal_step_event @835\n" +
                         waits_at_initial_prompt + "@315 = 1\n"));

  std::string built = traced_part("default input_has_type T\ndefault error_report_text EMPTY_SIZE\n" +
                                      std::string(c.setup) + "input @206\n" + c.fix,
                                  "input @206\n");
  EXPECT_NE(built.find(doc(std::string("round_feature_build ") + c.build + "\n")), std::string::npos) << built;
}

INSTANTIATE_TEST_SUITE_P(RoundFeatureSubpanel, RoundFeatureSubpanelRefusedBuild,
                         ::testing::Values(
                             // the main size starts empty
                             RefusalCase{"MainSizeEmpty",
                                         "run round_feature_subpanel_command\ninput @832\n"
                                         "result convert_step_input_c @270\ninput 7\n",
                                         "@809", "input @827\nresult convert_step_input_c @270\ninput 9\n",
                                         "1 NIL NIL T NIL NIL NIL NIL 9/2 7/2 0 0 NIL 1"},
                             // type 2 empties the second size that the default had given
                             RefusalCase{
                                 "SecondSizeEmptiedByType",
                                 "results convert_step_input_c @270 | @270\nrun round_feature_subpanel_command\n"
                                 "input @827\nresult convert_step_input_c @270\ninput 10\n"
                                 "input @197\nresult coerce_input_to_type 2\ninput 2\n",
                                 "@813", "input @832\nresult convert_step_input_c @270\ninput 5\n",
                                 "2 NIL NIL T NIL NIL NIL NIL 5 5/2 0 0 NIL 1"}),
                         test::CaseName());

// ------------------------------------------------- finishing and resuming

TEST(RoundFeatureSubpanelLabels, FinishReleasesTheSelectionAndStopsAt43) {
  std::string out = traced_part(started, "finish\nshow state\ninput X\n");
  EXPECT_EQ(out, doc("release_parameter_object NIL\n"
                     "refresh_parameter_objects\n"
                     "=> NIL\n"
                     "status = NIL\n"
                     "detail = NIL\n"
                     "resume_label = 43\n"
                     "previous_input = NIL\n"
                     "current_input = NIL\n"
                     "apply_on_finish = NIL\n"
                     // a resume at 43 calls nothing
                     "=> NIL\n"));
}

TEST(RoundFeatureSubpanelLabels, UnknownResumeLabelSignalsItsError) {
  // 31 is a label of round_feature_command's table, none of this machine's.
  std::string out = traced_part(std::string(started) + "state resume_label 31\n", "input X\n");
  EXPECT_EQ(out, doc("Lerror @279 NIL @887\n"
                     "!! Lerror: @279 NIL @887\n"));
}

TEST(RoundFeatureSubpanelLabels, AbortAfterAStepReturnsWithoutSignal) {
  std::string out = traced_part(std::string(started) + "state status @169\n", "input @827\nshow state\n");
  EXPECT_EQ(out, doc("input_is_value @827\n"
                     "=> NIL\n"
                     "status = @169\n"
                     "detail = NIL\n"
                     "resume_label = 4\n"
                     "previous_input = NIL\n"
                     "current_input = @827\n"
                     "apply_on_finish = NIL\n"));
}

TEST(RoundFeatureSubpanelLabels, ClosingWithoutApplyRunsTheClearUp) {
  std::string out = traced_part(started, "result input_is_value NIL\ninput @172\nshow state\n");
  EXPECT_EQ(out, doc("input_is_value @172\n"
                     "release_parameter_object NIL\n"
                     "refresh_parameter_objects\n"
                     "=> NIL\n"
                     "status = NIL\n"
                     "detail = NIL\n"
                     "resume_label = 44\n"
                     "previous_input = NIL\n"
                     "current_input = NIL\n"
                     "apply_on_finish = NIL\n"));
}

}  // namespace
