// three_list_selection_command: its start, its menu machine, the main
// choice that replaces the other two choices' option lists, the ratio with
// exact rationals and its refusals, the action inside the operation bracket,
// and its handlers, driven through sessions.  Expected lines are written
// from what the command must do; bare numbers in them are constants of
// trevix3, @N the integer N.
#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace {

std::string session(const std::string& script) { return test::loaded_session("trevix3", "trevix3", script); }
std::string lines(const std::vector<std::string>& calls) { return test::integer_lines_of(calls, "trevix3"); }

// A command run quietly up to the menu, then `steps` quietly, then
// `traced`: the output of the traced statements.
std::string at_menu(const std::string& steps, const std::string& traced) {
  std::string out = session("trace off\nrun three_list_selection_command\n" + steps + "trace ops\n" + traced);
  // Each quiet run and input still prints its value line.
  int quiet = 1;
  for (std::size_t at = 0; (at = steps.find("input ", at)) != std::string::npos; at += 6)
    quiet += at == 0 || steps[at - 1] == '\n';
  std::size_t from = 0;
  for (int i = 0; i < quiet; ++i) from = out.find('\n', from) + 1;
  return out.substr(from);
}

// Quiet steps that give the amount 10 (taken from its converted entry) and
// the third choice "m"; the second choice stays "mm", the main "length".
const std::string amount_and_third =
    "input trevix3:c4865\n"
    "result convert_step_input_e trevix3:c146\ninput 10\n"
    "input trevix3:c4869\n"
    "result input_answers_prompt T\nresult coerce_input_to_type \"m\"\ninput \"m\"\n";

// The menu's prompt after a completed step: the request on a resume.
const std::vector<std::string> menu_prompt = {"make_initial_prompt", "request_step_input NIL (NIL) NIL"};

// The refresh head of a handler whose texts start at t: the command's
// values updated, then the main, second and third choice items, each read
// from its field just before.
std::vector<std::string> refresh_head(int t) {
  auto n = [](int k) { return std::to_string(k); };
  return {"update_command_values 4805",
          "get_form_field 90 4813",
          "add_choice_entry_item " + n(t) + " 4960 " + n(t + 1) + " NIL",
          "get_form_field 90 4815",
          "add_choice_entry_item " + n(t + 2) + " 4962 " + n(t + 3) + " NIL",
          "get_form_field 90 4817",
          "add_choice_entry_item " + n(t + 4) + " 4964 " + n(t + 5) + " NIL"};
}
std::vector<std::string> joined(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The ratio token's handler (step 16): its row and the ratio item before
// the refresh head.
const std::vector<std::string> ratio_handler = joined(
    {{"signal_step_event 4872", "begin_panel_row 5136", "add_flag_entry_item 5137 4963 4816"}, refresh_head(5138)});

// A start: reset sets the three option lists through store_parameter_value,
// the values, and writes all six fields in parameter order (choices through
// their option lists) before label 2 tests the reset's NIL; then the menu.
TEST(ThreeListSelectionCommand, AStartResetsEverythingBeforeTheMenuAsks) {
  EXPECT_EQ(session("results store_parameter_value MAIN | SECOND | THIRD\n"
                    "run three_list_selection_command\n"),
            "run_command_engine trevix3:c4805 #<closure> (NIL . 0)\n" +
                lines({"store_parameter_value 4805 NIL 4807 4854 three_list_selection_main_option_source",
                       "store_parameter_value 4805 NIL 4809 4855 three_list_selection_second_option_source",
                       "store_parameter_value 4805 NIL 4811 4856 three_list_selection_third_option_source",
                       "convert_value_for_field 894 MAIN 4853", "set_form_field 90 4813 92 NIL",
                       "set_form_field 90 4814 92 NIL", "convert_value_for_field 894 SECOND 4838",
                       "set_form_field 90 4815 92 NIL", "set_form_field 90 4816 92 NIL",
                       "convert_value_for_field 894 THIRD 4895", "set_form_field 90 4817 92 NIL",
                       "set_form_field 90 4818 92 NIL", "input_is_value NIL", "make_initial_prompt"}) +
                "request_step_input (NIL . 0) (NIL) NIL\n=> NIL\n");
}

// With a value at label 2 the first step's handler shows every item, the
// ratio's among them, after the fields were written.
TEST(ThreeListSelectionCommand, TheFirstStepShowsEveryItem) {
  std::string out = session("result input_is_value T\nrun three_list_selection_command\n");
  std::string want = lines(joined(
      {{"input_is_value NIL", "signal_step_event 4861"},
       refresh_head(5028),
       {"get_form_field 90 4813", "add_choice_entry_item 5034 4960 5035 NIL", "begin_panel_row 5036",
        "add_form_entry_item 5037 4961 4814", "get_form_field 90 4815", "add_choice_entry_item 5038 4962 5039 NIL",
        "begin_panel_row 5040", "add_flag_entry_item 5041 4963 4816", "get_form_field 90 4817",
        "add_choice_entry_item 5042 4964 5043 NIL", "begin_panel_row 5044", "make_initial_prompt"}}));
  ASSERT_NE(out.find(want), std::string::npos) << out;
  EXPECT_LT(out.find("set_form_field trevix3:c90 trevix3:c4818"), out.find(want));
}

// A main choice that matches block 2 ("area") replaces both other option
// lists through store_parameter_value before it sets their values, the
// second field before the third; a coerced NIL stores nothing, and either
// way the step's handler runs and the menu asks again.
TEST(ThreeListSelectionCommand, TheMainChoiceResetsTheTwoOptionLists) {
  const std::vector<std::string> step_5 =
      joined({{"signal_step_event 4875"},
              refresh_head(5045),
              {"begin_panel_row 5051", "get_form_field 90 4813", "add_choice_entry_item 5052 4960 5053 NIL",
               "begin_panel_row 5054", "get_form_field 90 4817", "add_choice_entry_item 5055 4964 5056 NIL",
               "begin_panel_row 5057", "get_form_field 90 4815", "add_choice_entry_item 5058 4962 5059 NIL",
               "begin_panel_row 5060"},
              menu_prompt});
  EXPECT_EQ(at_menu("input trevix3:c4863\n",
                    "result input_answers_prompt T\nresult coerce_input_to_type \"area\"\n"
                    "results store_parameter_value LIST2 | LIST3\n"
                    "results convert_value_for_field SHOWN1 | SHOWN2 | SHOWN3\n"
                    "input \"area\"\n"),
            lines(joined({{"input_answers_prompt \"area\"", "coerce_input_to_type 894 \"area\" NIL",
                           "convert_value_for_field 894 NIL \"area\"", "set_form_field 90 4813 92 SHOWN1",
                           "store_parameter_value 4805 NIL 4809 4916 three_list_selection_second_option_source",
                           "store_parameter_value 4805 NIL 4811 4917 three_list_selection_third_option_source",
                           "convert_value_for_field 894 LIST2 4918", "set_form_field 90 4815 92 SHOWN2",
                           "convert_value_for_field 894 LIST3 4919", "set_form_field 90 4817 92 SHOWN3"},
                          step_5})) +
                "=> NIL\n");
  EXPECT_EQ(at_menu("input trevix3:c4863\n", "result input_answers_prompt T\ninput \"nothing\"\n"),
            lines(joined({{"input_answers_prompt \"nothing\"", "coerce_input_to_type 894 \"nothing\" NIL"}, step_5})) +
                "=> NIL\n");
}

// The ratio token at the menu computes the ratio outside the operation
// bracket: 10 times 3 divided by 4 is exactly 15/2, shown in the ratio
// field; the globals keep the table values and the scaled amount.
TEST(ThreeListSelectionCommand, TheRatioIsExact) {
  EXPECT_EQ(
      at_menu(amount_and_third,
              "results lookup_table_value 3 | 4\ninput trevix3:c4871\n"
              "show three_list_selection_first_factor\nshow three_list_selection_scaled_amount\n"
              "show three_list_selection_second_factor\n"),
      lines(joined({{"input_is_value 4871", "signal_step_event 4862", "lookup_table_value 4880 30 (4853 4838) 916 143",
                     "lookup_table_value 4881 30 (4853 \"m\") 916 143", "set_form_field 90 4816 92 15/2"},
                    ratio_handler,
                    menu_prompt})) +
          "=> NIL\n"
          "trevix3:c4883 = 3\n"
          "trevix3:c4885 = 30\n"
          "trevix3:c4887 = 4\n");
}

// Equal second and third choices (as text) give the amount itself, without
// any table read.
TEST(ThreeListSelectionCommand, EqualChoicesGiveTheAmountWithoutATableRead) {
  EXPECT_EQ(
      at_menu("input trevix3:c4865\nresult convert_step_input_e trevix3:c146\ninput 5/3\n", "input trevix3:c4871\n"),
      lines(joined({{"input_is_value 4871", "signal_step_event 4862", "set_form_field 90 4816 92 5/3"},
                    ratio_handler,
                    menu_prompt})) +
          "=> NIL\n");
}

// A ratio that would compute with a value that is no number or divide by
// zero is refused before its arithmetic: reported, the ratio field not
// written; inside the action the operation it began is still ended.
struct Refusal : test::NamedCase {
  std::string steps;
  std::string lookups;
  std::vector<std::string> calls;  // from the first lookup to the refusal's report
};

class ThreeListSelectionRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ThreeListSelectionRefusal, AtTheRatioToken) {
  const Refusal& c = GetParam();
  EXPECT_EQ(at_menu(c.steps, c.lookups + "input trevix3:c4871\n"),
            lines(joined({{"input_is_value 4871", "signal_step_event 4862"}, c.calls, ratio_handler, menu_prompt})) +
                "=> NIL\n");
}

TEST_P(ThreeListSelectionRefusal, InsideTheAction) {
  const Refusal& c = GetParam();
  EXPECT_EQ(
      at_menu(c.steps,
              "state apply_on_finish T\nresult make_operation_record REC\n"
              "result begin_operation T\nresult end_operation OVER\n" +
                  c.lookups + "result input_is_value NIL\ninput trevix3:c72\n"),
      lines(joined(
          {{"input_is_value 72",
            "make_operation_record 4889 (" +
                std::string(c.steps == amount_and_third ? "4853 @10 4838 \"m\"" : "4853 NIL 4838 \"m\"") + ") NIL",
            "begin_operation REC"},
           c.calls,
           {"end_operation NIL"}})) +
          "=> NIL\n");
}

const std::string third_only =
    "input trevix3:c4869\nresult input_answers_prompt T\nresult coerce_input_to_type \"m\"\ninput \"m\"\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ThreeListSelectionRefusal,
    ::testing::Values(Refusal{{"a zero divisor"},
                              amount_and_third,
                              "results lookup_table_value 3 | 0\n",
                              {"lookup_table_value 4880 30 (4853 4838) 916 143",
                               "lookup_table_value 4881 30 (4853 \"m\") 916 143", "report_message 4957"}},
                      Refusal{{"a missing divisor"},
                              amount_and_third,
                              "results lookup_table_value 3 | NIL\n",
                              {"lookup_table_value 4880 30 (4853 4838) 916 143",
                               "lookup_table_value 4881 30 (4853 \"m\") 916 143", "report_message 4957"}},
                      Refusal{{"a first table value that is no number"},
                              amount_and_third,
                              "results lookup_table_value ABC | 4\n",
                              {"lookup_table_value 4880 30 (4853 4838) 916 143", "report_message 4957"}},
                      Refusal{{"no amount"},
                              third_only,
                              "results lookup_table_value 3 | 4\n",
                              {"lookup_table_value 4880 30 (4853 4838) 916 143", "report_message 4891"}}),
    test::CaseName());

// From the menu to the closing: with state_apply_on_finish the action
// records the four inputs in the order main, amount, second, third, begins
// the operation, computes the ratio inside it and ends it with the ratio;
// action_done_result from end_operation clears the status and the detail,
// signals the show-all key and asks the menu again.
TEST(ThreeListSelectionCommand, TheClosingRunsTheActionInsideTheOperation) {
  EXPECT_EQ(at_menu(amount_and_third,
                    "state apply_on_finish T\nstate status BUSY\nstate detail WHY\n"
                    "result make_operation_record REC\nresult begin_operation T\nresults lookup_table_value 1 | 6\n"
                    "result end_operation trevix3:c159\nresult input_is_value NIL\ninput trevix3:c72\nshow state\n"),
            lines(joined({{"input_is_value 72",
                           "make_operation_record 4889 (4853 @10 4838 \"m\") NIL",
                           "begin_operation REC",
                           "lookup_table_value 4880 30 (4853 4838) 916 143",
                           "lookup_table_value 4881 30 (4853 \"m\") 916 143",
                           "set_form_field 90 4816 92 5/3",
                           "end_operation 5/3",
                           "signal_step_event 4893",
                           "begin_panel_row 4999",
                           "get_form_field 90 4813",
                           "add_choice_entry_item 5000 4960 5001 NIL",
                           "begin_panel_row 5002",
                           "get_form_field 90 4813",
                           "add_choice_entry_item 5003 4960 5004 NIL",
                           "begin_panel_row 5005",
                           "begin_panel_row 5006",
                           "add_form_entry_item 5007 4961 4814",
                           "add_form_entry_item 5008 4961 4814",
                           "begin_panel_row 5009",
                           "get_form_field 90 4815",
                           "add_choice_entry_item 5010 4962 5011 NIL",
                           "begin_panel_row 5012",
                           "get_form_field 90 4815",
                           "add_choice_entry_item 5013 4962 5014 NIL",
                           "begin_panel_row 5015",
                           "begin_panel_row 5016",
                           "get_form_field 90 4817",
                           "add_choice_entry_item 5017 4964 5018 NIL",
                           "begin_panel_row 5019",
                           "get_form_field 90 4817",
                           "add_choice_entry_item 5020 4964 5021 NIL",
                           "begin_panel_row 5022",
                           "begin_panel_row 5023"},
                          menu_prompt})) +
                "=> NIL\n"
                "status = NIL\ndetail = NIL\nresume_label = 4\nprevious_input = NIL\ncurrent_input = NIL\n"
                "apply_on_finish = T\n");
}

// An error that leaves the ratio inside the action ends the operation the
// host began, and then goes on.
TEST(ThreeListSelectionCommand, AnErrorInsideTheActionEndsItsOperation) {
  std::string out = at_menu(amount_and_third,
                            "state apply_on_finish T\nresult make_operation_record REC\nresult begin_operation T\n"
                            "error lookup_table_value\nresult input_is_value NIL\ninput trevix3:c72\n");
  std::string want =
      lines({"input_is_value 72", "make_operation_record 4889 (4853 @10 4838 \"m\") NIL", "begin_operation REC",
             "lookup_table_value 4880 30 (4853 4838) 916 143", "end_operation NIL"}) +
      "!! ";
  EXPECT_EQ(out.substr(0, want.size()), want) << out;
}

// Without state_apply_on_finish the closing runs no_action: nothing is
// called and the machine returns; a refused operation gives
// action_done_result without the ratio, and the menu asks again.
TEST(ThreeListSelectionCommand, TheClosingWithoutApplyOnFinishOrWithARefusedOperation) {
  EXPECT_EQ(at_menu(amount_and_third, "result input_is_value NIL\ninput trevix3:c72\nshow state\n"),
            lines({"input_is_value 72"}) +
                "=> NIL\n"
                "status = NIL\ndetail = NIL\nresume_label = 17\nprevious_input = NIL\ncurrent_input = NIL\n"
                "apply_on_finish = NIL\n");
  std::string out = at_menu(
      amount_and_third,
      "state apply_on_finish T\nresult make_operation_record REC\nresult input_is_value NIL\ninput trevix3:c72\n");
  EXPECT_EQ(
      out.substr(0, out.find("signal_step_event")),
      lines({"input_is_value 72", "make_operation_record 4889 (4853 @10 4838 \"m\") NIL", "begin_operation REC"}));
  EXPECT_EQ(out.find("lookup_table_value"), std::string::npos) << out;
  EXPECT_EQ(test::lines_starting(out, "signal_step_event"), "signal_step_event trevix3:c4893\n");
}

// The amount: a number goes to the conversion (extra key 1); the
// converter's show token shows the entry and asks the amount again (extra
// key 2); its take token stores the entry's first item (the replacement the
// converter gave) and writes the amount field.
TEST(ThreeListSelectionCommand, TheAmountIsTakenOnlyThroughItsEntry) {
  EXPECT_EQ(
      at_menu("input trevix3:c4865\n",
              "result convert_step_input_e trevix3:c105 WHY\nresult parameter_entry_value SHOWN\ninput 7\n"
              "result convert_step_input_e trevix3:c146 NIL 8\ninput 7\n"),
      lines({"signal_step_event 4878", "convert_step_input_e @7", "parameter_entry_value (4808 (143 @7 144 WHY)) 4808",
             "signal_step_event 4879", "request_step_input NIL (NIL) 4859"}) +
          "=> NIL\n" +
          lines(joined({{"signal_step_event 4878", "convert_step_input_e @7", "set_form_field 90 4814 92 @8",
                         "signal_step_event 4884"},
                        refresh_head(5078),
                        {"begin_panel_row 5084", "add_form_entry_item 5085 4961 4814"},
                        menu_prompt})) +
          "=> NIL\n");
}

// A converter that neither shows nor takes the entry converts again after
// end_parameter_step, at most the kit's bound of times within one call;
// then the amount's prompt is asked and the machine waits at label 14.
TEST(ThreeListSelectionCommand, ARepeatedConversionStopsAndAsksTheAmount) {
  std::vector<std::string> want = {"signal_step_event 4878", "convert_step_input_e @7", "end_parameter_step"};
  for (int i = 1; i < 8; ++i) {
    want.push_back("convert_step_input_e OTHER");
    want.push_back("end_parameter_step");
  }
  want.push_back("end_parameter_step");
  want.push_back("request_step_input NIL (NIL) 4859");
  EXPECT_EQ(at_menu("input trevix3:c4865\n", "default convert_step_input_e OTHER\ninput 7\nshow state\n"),
            lines(want) +
                "=> NIL\n"
                "status = NIL\ndetail = NIL\nresume_label = 14\nprevious_input = NIL\ncurrent_input = NIL\n"
                "apply_on_finish = NIL\n");
}

// step_finish_signal returns NIL at once: no call, no label stored.
TEST(ThreeListSelectionCommand, TheFinishingSignalReturnsAtOnce) {
  EXPECT_EQ(at_menu("state apply_on_finish T\n", "finish\nshow state\n"),
            "=> NIL\n"
            "status = NIL\ndetail = NIL\nresume_label = 4\nprevious_input = NIL\ncurrent_input = NIL\n"
            "apply_on_finish = T\n");
}

// A stored label that is none of the machine's: Lerror with the label.
TEST(ThreeListSelectionCommand, ABadResumeLabelSignalsTheErrorWithTheLabel) {
  EXPECT_EQ(at_menu("state resume_label 5\n", "input X\n"),
            lines({"Lerror 161 @5 4876"}) + "!! Lerror: trevix3:c161 5 trevix3:c4876\n");
}

// The step handlers that no session above runs, operand by operand.
TEST(ThreeListSelectionCommand, HandlersMakeTheirCallsOperandByOperand) {
  EXPECT_EQ(session("result get_saved_panel_state S\nresult get_saved_panel_message M\nhandler trevix3:c4988\n"),
            lines({"get_saved_panel_state", "restore_panel_state S", "get_saved_panel_message", "show_panel_message M",
                   "detach_form_builder 4955 #<function three_list_selection_form>"}) +
                "=> NIL\n");
  EXPECT_EQ(
      session("handler trevix3:c4990\n"),
      lines({"attach_form_builder 4955 #<function three_list_selection_form>", "begin_panel_row 4989",
             "add_panel_row_label 4991", "add_panel_row_label 4989", "begin_panel_row 4992", "add_panel_row_label 4992",
             "add_panel_row_label 4993", "begin_panel_row 4994", "add_panel_row_label 4995", "add_panel_row_label 4994",
             "begin_panel_row 4996", "add_panel_row_label 4997", "add_panel_row_label 4996", "begin_panel_row 4998",
             "add_panel_row_label 4998", "end_panel_layout"}) +
          "=> NIL\n");
  EXPECT_EQ(session("handler trevix3:c5025\nhandler trevix3:c5027\nhandler trevix3:c4862\n"),
            lines({"notify_panel_tag_first 4956"}) + "=> NIL\n" + lines({"notify_panel_tag_second 4956"}) +
                "=> NIL\n=> NIL\n");
  EXPECT_EQ(session("handler trevix3:c4866\n"), lines({"show_panel_message 5077"}) + "=> NIL\n");
  EXPECT_EQ(session("handler trevix3:c4892\n"),
            lines(joined({refresh_head(5126),
                          {"begin_panel_row 5132", "get_form_field 90 4817", "add_choice_entry_item 5133 4964 5134 NIL",
                           "begin_panel_row 5135"}})) +
                "=> NIL\n");
}

}  // namespace
