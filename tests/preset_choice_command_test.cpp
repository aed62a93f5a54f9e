// preset_choice_command: its step machine, its closures (the reset, the
// preset build, the selection store, the action) and its handlers and form,
// driven through sessions.  Expected lines are written from what the command
// must do; bare numbers in them are constants of trevix3, "@N" the
// integer N.
#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace {

std::string session(const std::string& script) { return test::loaded_session("trevix2 trevix3", "trevix3", script); }
std::string lines(const std::vector<std::string>& calls) { return test::integer_lines_of(calls, "trevix3"); }
std::string c(int k) { return "trevix3:c" + std::to_string(k); }

// The text of `out` from the first occurrence of `from` on (empty when it
// does not occur).
std::string from(const std::string& out, const std::string& text) {
  std::size_t at = out.find(text);
  return at == std::string::npos ? "" : out.substr(at);
}

const std::string prompt_lines = lines({"make_initial_prompt", "request_step_input NIL (NIL) NIL"}) + "=> NIL\n";

// The reset at label 2: the option lists stored (the preset's twice, the
// second time from the global 5723, which holds 5722), mark_value (NIL),
// the five fields written in parameter order (the choices converted through
// their option lists, before and after the write); then label 2's value test
// and the initial prompt.
TEST(PresetChoiceCommand, AFreshStartResetsEveryFieldAndAsksTheInitialPrompt) {
  EXPECT_EQ(session("run preset_choice_command A B\n"),
            "run_command_engine trevix3:c5727 #<closure> ((A B) . 0)\n" +
                lines({"store_parameter_value 5727 NIL 5729 5773 preset_choice_param_1_source",
                       "store_parameter_value 5727 NIL 5731 5774 preset_choice_preset_source",
                       "store_parameter_value 5727 NIL 5731 5722 preset_choice_preset_source", "mark_value NIL",
                       "convert_value_for_field 894 NIL 5737", "set_form_field 90 5767 92 NIL",
                       "convert_value_for_field 894 NIL 5737", "convert_value_for_field 894 NIL 5725",
                       "set_form_field 90 5768 92 NIL", "convert_value_for_field 894 NIL 5725",
                       "set_form_field 90 5769 92 NIL 172 173", "set_form_field 90 5770 92 NIL",
                       "set_form_field 90 5771 92 NIL", "input_is_value NIL", "make_initial_prompt"}) +
                "request_step_input ((A B) . 0) (NIL) NIL\n=> NIL\n");
}

// The whole road: each parameter through its token and its step, then
// closing_token, which builds at once (no operation bracket) with the sizes
// and target of the preset named by the second choice, and asks the initial
// prompt again.
TEST(PresetChoiceCommand, EveryParameterReachesTheBuildThroughTheClosingToken) {
  std::string out = session(
      "results store_parameter_value LIST1 | LIST2A | LIST2B\n"
      "run preset_choice_command\n"
      // the first choice: its token, then an answer the coercion takes
      "input trevix3:c5743\n"
      "result input_answers_prompt T\nresult coerce_input_to_type ONE\ninput X1\n"
      // the preset: coerced to the second preset's name
      "input trevix3:c5745\n"
      "result input_answers_prompt T\nresult coerce_input_to_type \"medium\"\ninput X2\n"
      // the position
      "input trevix3:c1270\n"
      "result input_has_type T\ninput POS\n"
      // the selection, kept and marked
      "default input_is_value T\n"
      "result request_input_with_options (trevix3:c6114 NIL (SEL1 SEL2))\ndefault mark_value T\n"
      "input trevix3:c1272\n"
      // closing_token at the initial prompt
      "result read_object_entry TARGET2\ninput trevix3:c101\n");
  // The choices are coerced against the option lists the reset stored (the
  // preset's second store replaced its first), and shown converted.
  EXPECT_NE(out.find(lines({"input_answers_prompt X1", "coerce_input_to_type 894 X1 LIST1",
                            "convert_value_for_field 894 LIST1 ONE", "set_form_field 90 5767 92 NIL",
                            "convert_value_for_field 894 LIST1 ONE", "signal_step_event 5751"})),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(lines({"input_answers_prompt X2", "coerce_input_to_type 894 X2 LIST2B",
                            "convert_value_for_field 894 LIST2B \"medium\"", "set_form_field 90 5768 92 NIL",
                            "convert_value_for_field 894 LIST2B \"medium\"", "signal_step_event 5754"})),
            std::string::npos)
      << out;
  // The position: asked after fresh_input_value, taken with its type.
  EXPECT_NE(out.find(lines({"signal_step_event 5747", "show_panel_message 5889", "fresh_input_value",
                            "make_parameter_prompt 5733 NIL NIL", "request_step_input NIL (NIL) NIL"})),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(lines({"input_has_type POS 126", "accept_typed_input", "set_form_field 90 5769 92 POS 172 173",
                            "signal_step_event 5757"})),
            std::string::npos)
      << out;
  // The selection request with its fifteen operands, the store and its mark.
  EXPECT_NE(out.find(lines({"make_parameter_prompt 5734 NIL NIL"}) + "request_input_with_options (NIL . 0) " +
                     lines({"111 NIL 113 NIL 114 T 115 5760 117 T 118 NIL 120 NIL", "signal_step_event 5761",
                            "value_is_marked SEL1 (NIL)", "unmark_value NIL NIL", "mark_value SEL1",
                            "set_form_field 90 5770 92 SEL1", "signal_step_event 5762"})),
            std::string::npos)
      << out;
  // closing_token: the second preset found by name, the build with (its
  // second amount, 21, position, selection, its target), then the step key
  // and the prompt.
  std::string closing = from(out, lines({"input_is_value 101"}));
  EXPECT_EQ(closing.substr(0, closing.find("get_work_context")),
            lines({"input_is_value 101", "signal_step_event 5742", "find_named_object 234 1307 5781",
                   "read_object_entry NIL 5782 5783", "basic_build 5780 @21 POS SEL1 TARGET2"}))
      << out;
  EXPECT_NE(out.find(lines({"signal_step_event 5749", "begin_panel_row 5915", "update_command_values 5727"})),
            std::string::npos)
      << out;
  EXPECT_TRUE(out.ends_with(lines({"add_choice_entry_item 5918 5795 5919 NIL"}) + prompt_lines)) << out;
  EXPECT_EQ(out.find("begin_operation"), std::string::npos) << out;
  EXPECT_EQ(out.find("make_operation_record"), std::string::npos) << out;
}

// The preset names: each preset's sizes and target reach basic_build as
// (second amount, first amount, position, selection, target); the amounts
// and the target stay in their globals.  A name that matches no preset sets
// nothing, and the build runs with what the globals hold.
TEST(PresetChoiceCommand, EachPresetNameGivesTheBuildItsSizesAndTarget) {
  struct Case {
    const char* value;
    std::vector<std::string> lookup;
    std::string build;
    std::string first, second, target;  // the globals afterwards
  } cases[] = {
      {"\"small\"",
       {"find_named_object 234 1307 5776", "read_object_entry NIL 5777 5778"},
       "basic_build 3087 @19 NIL NIL FOUND",
       "19",
       c(3087),
       "FOUND"},
      {"\"medium\"",
       {"find_named_object 234 1307 5781", "read_object_entry NIL 5782 5783"},
       "basic_build 5780 @21 NIL NIL FOUND",
       "21",
       c(5780),
       "FOUND"},
      {"\"large\"",
       {"find_named_object 234 1307 5785", "read_object_entry NIL 5786 5787"},
       "basic_build 3920 @24 NIL NIL FOUND",
       "24",
       c(3920),
       "FOUND"},
      // the name is compared as text: a symbol of that name matches too
      {"large",
       {"find_named_object 234 1307 5785", "read_object_entry NIL 5786 5787"},
       "basic_build 3920 @24 NIL NIL FOUND",
       "24",
       c(3920),
       "FOUND"},
      {"\"huge\"", {}, "basic_build @8 @7 NIL NIL OLD", "7", "8", "OLD"},
  };
  for (const Case& k : cases) {
    std::string out = session(std::string("set trevix3:c5724 ") + k.value +
                              "\nset trevix3:c1259 7\nset trevix3:c1261 8\nset trevix3:c1253 OLD\n"
                              "trace off\nrun preset_choice_command\ntrace ops\n"
                              "result read_object_entry FOUND\ninput trevix3:c101\n"
                              "trace off\nshow trevix3:c1259\nshow trevix3:c1261\nshow trevix3:c1253\n");
    std::vector<std::string> want = {"input_is_value 101", "signal_step_event 5742"};
    want.insert(want.end(), k.lookup.begin(), k.lookup.end());
    want.push_back(k.build);
    EXPECT_EQ(out.substr(0, out.find("get_work_context")), "=> NIL\n" + lines(want)) << k.value;
    EXPECT_TRUE(out.ends_with(c(1259) + " = " + k.first + "\n" + c(1261) + " = " + k.second + "\n" + c(1253) + " = " +
                              k.target + "\n"))
        << k.value << "\n"
        << out;
  }
}

// A fresh load gives the three globals NIL, so a name that matches no preset
// builds with NIL throughout rather than failing on an unset global.
TEST(PresetChoiceCommand, WithNoPresetMatchedTheFirstBuildGetsNil) {
  std::string out =
      session("set trevix3:c5724 \"huge\"\ntrace off\nrun preset_choice_command\ntrace ops\ninput trevix3:c101\n");
  EXPECT_NE(out.find(lines({"input_is_value 101", "signal_step_event 5742", "basic_build NIL NIL NIL NIL NIL",
                            "get_work_context"})),
            std::string::npos)
      << out;
}

// The closing label without state_apply_on_finish runs only the no-action
// closure (refresh_parameter_objects): its value is not action_done_result,
// so the machine waits at the closing label.
TEST(PresetChoiceCommand, FinishingWithoutApplyOnFinishOnlyRefreshes) {
  EXPECT_EQ(session("trace off\nrun preset_choice_command\ntrace ops\nresult refresh_parameter_objects SHOWN\n"
                    "result input_is_value NIL\ninput trevix3:c72\nshow state\n"),
            "=> NIL\n" + lines({"input_is_value 72", "refresh_parameter_objects"}) +
                "=> NIL\n"
                "status = NIL\ndetail = NIL\nresume_label = 18\nprevious_input = NIL\ncurrent_input = SHOWN\n"
                "apply_on_finish = NIL\n");
}

// With state_apply_on_finish the action records the two choices, the
// position and the selection, begins the operation, refreshes, builds the
// preset and ends the operation with the build's value; action_done_result
// clears the status, marks the selection again and shows every row before
// the initial prompt.
TEST(PresetChoiceCommand, TheActionBuildsInsideTheOperationBracket) {
  std::string out = session(
      "trace off\nrun preset_choice_command\nstate apply_on_finish T\nstate status BUSY\nstate detail WHY\n"
      "trace ops\n"
      "result make_operation_record REC\nresult begin_operation T\nresult read_object_entry FOUND\n"
      "result end_operation trevix3:c159\n"
      "result input_is_value NIL\ninput trevix3:c72\nshow state\n");
  EXPECT_EQ(
      out.substr(0, out.find("get_work_context")),
      "=> NIL\n" +
          lines({"input_is_value 72",
                 "make_operation_record 5740 (5737 5725 NIL NIL) (5729 5730 5731 5732 1255 5733 1257 5734 65 5735)",
                 "begin_operation REC", "refresh_parameter_objects", "find_named_object 234 1307 5776",
                 "read_object_entry NIL 5777 5778", "basic_build 3087 @19 NIL NIL FOUND"}))
      << out;
  EXPECT_NE(out.find(lines({"end_operation NIL", "mark_value NIL", "signal_step_event 5765", "begin_panel_row 5819"})),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(prompt_lines + "status = NIL\ndetail = NIL\nresume_label = 4\n"), std::string::npos) << out;
}

// A refused begin_operation gives action_done_result without any build:
// nothing is marked, the rows are shown and the initial prompt asked.
TEST(PresetChoiceCommand, ARefusedOperationBuildsNothingAndPromptsAgain) {
  std::string out = session(
      "trace off\nrun preset_choice_command\nstate apply_on_finish T\ntrace ops\n"
      "result make_operation_record REC\nresult input_is_value NIL\ninput trevix3:c72\nshow state\n");
  EXPECT_TRUE(out.starts_with(
      "=> NIL\n" +
      lines({"input_is_value 72",
             "make_operation_record 5740 (5737 5725 NIL NIL) (5729 5730 5731 5732 1255 5733 1257 5734 65 5735)",
             "begin_operation REC", "signal_step_event 5765", "begin_panel_row 5819"})))
      << out;
  for (const char* absent : {"refresh_parameter_objects", "basic_build", "end_operation", "mark_value"})
    EXPECT_EQ(out.find(absent), std::string::npos) << absent << "\n" << out;
  EXPECT_NE(out.find(prompt_lines + "status = NIL\ndetail = NIL\nresume_label = 4\n"), std::string::npos) << out;
}

// An operation the host began is ended also when an error leaves the build;
// the error then goes on.
TEST(PresetChoiceCommand, AnErrorInTheBuildStillEndsTheOperation) {
  std::string out = session(
      "trace off\nrun preset_choice_command\nstate apply_on_finish T\ntrace ops\nresult begin_operation T\n"
      "error get_work_context broken\nresult input_is_value NIL\ninput trevix3:c72\n");
  EXPECT_TRUE(out.ends_with(lines({"basic_build 3087 @19 NIL NIL NIL", "get_work_context", "end_operation NIL"}) +
                            "!! get_work_context: broken\n"))
      << out;
}

// step_finish_signal stores the finishing label, refreshes the parameter
// objects and returns; a resumption there returns at once.
TEST(PresetChoiceCommand, TheFinishingSignalRefreshesAndStops) {
  EXPECT_EQ(session("trace off\nrun preset_choice_command\nstate apply_on_finish T\ntrace ops\n"
                    "result refresh_parameter_objects SHOWN\nfinish\ninput X\nshow state\n"),
            "=> NIL\nrefresh_parameter_objects\n=> NIL\n=> NIL\n"
            "status = NIL\ndetail = NIL\nresume_label = 17\nprevious_input = NIL\ncurrent_input = X\n"
            "apply_on_finish = T\n");
}

// A stored label that is not one of the machine's raises the bad-label
// error with that label and the command's error context.
TEST(PresetChoiceCommand, AResumeLabelOutsideTheMachineIsRefused) {
  for (const char* label : {"1", "3", "5", "10", "15", "19"}) {
    std::string error = lines({std::string("161 @") + label + " 5766"});
    error.pop_back();
    EXPECT_EQ(session(std::string("trace off\nrun preset_choice_command\ntrace ops\nstate resume_label ") + label +
                      "\ninput X\n"),
              "=> NIL\nLerror " + error + "\n!! Lerror: " + error + "\n")
        << label;
  }
}

// The choice steps: a coercion that gives NIL keeps the value and still
// signals; an input that is neither taken nor a token passes on to the next
// parameter; the position asks again after end_parameter_step.
TEST(PresetChoiceCommand, StepsThatTakeNothingPassOnOrAskAgain) {
  std::string base = "trace off\nrun preset_choice_command\ninput trevix3:c5743\ntrace ops\n";
  EXPECT_EQ(
      session(base + "result input_answers_prompt T\ninput X\n"),
      "=> NIL\n=> NIL\n" +
          lines({"input_answers_prompt X", "coerce_input_to_type 894 X NIL", "signal_step_event 5751",
                 "update_command_values 5727", "get_form_field 90 5767", "add_choice_entry_item 5856 5793 5857 NIL",
                 "get_form_field 90 5768", "add_choice_entry_item 5858 5795 5859 NIL", "begin_panel_row 5860",
                 "get_form_field 90 5767", "add_choice_entry_item 5861 5793 5862 NIL", "begin_panel_row 5863"}) +
          prompt_lines);
  EXPECT_EQ(session(base + "input NIL\n"),
            "=> NIL\n=> NIL\n" +
                lines({"input_answers_prompt NIL", "input_is_value NIL", "make_parameter_prompt 5732 NIL NIL",
                       "request_step_input NIL (NIL) NIL"}) +
                "=> NIL\n");
  // a token: the menu sends it on to its own step
  std::string out = session(base + "input trevix3:c1272\n");
  EXPECT_TRUE(out.starts_with("=> NIL\n=> NIL\n" + lines({"input_answers_prompt 1272", "signal_step_event 5753",
                                                          "update_command_values 5727"})))
      << out;
  EXPECT_NE(out.find(lines({"signal_step_event 5748", "show_panel_message 5902"})), std::string::npos) << out;
  std::string typed = "trace off\nrun preset_choice_command\ninput trevix3:c1270\ntrace ops\ninput X\n";
  EXPECT_EQ(session(typed), "=> NIL\n=> NIL\n" +
                                lines({"input_has_type X 126", "end_parameter_step", "fresh_input_value",
                                       "make_parameter_prompt 5733 NIL NIL", "request_step_input NIL (NIL) NIL"}) +
                                "=> NIL\n");
}

// The selection store: a result that is not a list is no answer, so nothing
// is marked and the call ends at the finishing label; a value the host
// refuses to mark is not kept, and the field shows what was kept before.
TEST(PresetChoiceCommand, TheSelectionKeepsOnlyAListItCanMark) {
  std::string start = "trace off\nrun preset_choice_command\ntrace ops\n";
  std::string out = session(start +
                            "results input_is_value T | T | NIL\nresult request_input_with_options 7\n"
                            "input trevix3:c1272\n");
  EXPECT_TRUE(
      out.ends_with(lines({"signal_step_event 5761", "input_is_value NIL", "refresh_parameter_objects"}) + "=> NIL\n"))
      << out;
  EXPECT_EQ(out.find("mark_value"), std::string::npos) << out;

  out = session(start +
                "results input_is_value T | T\n"
                "result request_input_with_options (trevix3:c6114 NIL (SEL1))\nresult mark_value T\n"
                "input trevix3:c1272\n"
                "results input_is_value T | T | NIL\n"
                "result request_input_with_options (SEL2)\nresult mark_value NIL\ninput trevix3:c1272\n"
                "state resume_label 4\ninput trevix3:c101\n");
  EXPECT_NE(out.find(lines({"value_is_marked SEL2 (SEL1)", "unmark_value SEL1 NIL", "mark_value SEL2",
                            "input_is_value NIL", "refresh_parameter_objects"}) +
                     "=> NIL\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(lines({"basic_build 3087 @19 NIL SEL1 NIL"})), std::string::npos) << out;
  // a result headed by the marker with a value of its own is that value,
  // and nothing is stored
  out = session(start +
                "default input_is_value T\n"
                "result request_input_with_options (trevix3:c6114 PASSED (SEL3))\ninput trevix3:c1272\n");
  EXPECT_NE(out.find(lines({"signal_step_event 5761", "input_is_value PASSED", "set_form_field 90 5770 92 NIL",
                            "signal_step_event 5764"})),
            std::string::npos)
      << out;
}

// A host whose requests keep answering at once does not hold the machine in
// one call: each state repeats a bounded number of times, then asks and
// waits.
TEST(PresetChoiceCommand, RequestsThatKeepAnsweringEndTheCall) {
  std::string out = session("default request_step_input T\nrun preset_choice_command\n");
  EXPECT_TRUE(out.ends_with(lines({"end_parameter_step", "fresh_input_value", "make_parameter_prompt 5733 NIL NIL",
                                   "request_step_input (NIL . @0) (NIL) NIL"}) +
                            "=> NIL\n"))
      << out;
}

// The handlers, operand by operand (every get_form_field answers NIL).
TEST(PresetChoiceCommand, HandlersMakeTheirCalls) {
  struct Case {
    int key;
    std::vector<std::string> calls;
  } cases[] = {
      {5807,
       {"get_saved_panel_state", "restore_panel_state NIL", "get_saved_panel_message", "show_panel_message NIL",
        "detach_form_builder 5808 #<function preset_choice_form>"}},
      {5809,
       {"attach_form_builder 5808 #<function preset_choice_form>", "begin_panel_row 5810", "add_panel_row_label 5811",
        "add_panel_row_label 5810", "begin_panel_row 5812", "add_panel_row_label 5813", "add_panel_row_label 5812",
        "begin_panel_row 5814", "add_panel_row_label 5814", "add_panel_row_label 5815", "begin_panel_row 5816",
        "add_panel_row_label 5816", "add_panel_row_label 5817", "add_panel_separator", "begin_panel_row 5818",
        "add_panel_row_label 5818", "end_panel_layout"}},
      {5765,
       {"begin_panel_row 5819",
        "get_form_field 90 5767",
        "add_choice_entry_item 5820 5793 5821 NIL",
        "begin_panel_row 5822",
        "get_form_field 90 5767",
        "add_choice_entry_item 5823 5793 5824 NIL",
        "begin_panel_row 5825",
        "begin_panel_row 5826",
        "get_form_field 90 5768",
        "add_choice_entry_item 5827 5795 5828 NIL",
        "begin_panel_row 5829",
        "get_form_field 90 5768",
        "add_choice_entry_item 5830 5795 5831 NIL",
        "begin_panel_row 5832",
        "begin_panel_row 5833",
        "add_form_entry_item 5834 5799 5769",
        "add_form_entry_item 5835 5799 5769",
        "begin_panel_row 5836",
        "add_form_entry_item 5837 5801 5770",
        "add_form_entry_item 5838 5801 5770",
        "add_panel_separator",
        "begin_panel_row 5839"}},
      {5840, {"notify_panel_tag_first 5841"}},
      {5842, {"notify_panel_tag_second 5841"}},
      {5741,
       {"update_command_values 5727", "get_form_field 90 5767", "add_choice_entry_item 5843 5793 5844 NIL",
        "get_form_field 90 5768", "add_choice_entry_item 5845 5795 5846 NIL", "get_form_field 90 5767",
        "add_choice_entry_item 5847 5793 5848 NIL", "begin_panel_row 5849", "get_form_field 90 5768",
        "add_choice_entry_item 5850 5795 5851 NIL", "begin_panel_row 5852", "add_form_entry_item 5853 5799 5769",
        "add_form_entry_item 5854 5801 5770"}},
      {5742, {}},
      {5746, {"show_panel_message 5872"}},
      {5764,
       {"update_command_values 5727", "get_form_field 90 5767", "add_choice_entry_item 5909 5793 5910 NIL",
        "get_form_field 90 5768", "add_choice_entry_item 5911 5795 5912 NIL", "begin_panel_row 5913",
        "add_form_entry_item 5914 5801 5770", "add_panel_separator"}},
      {5749,
       {"begin_panel_row 5915", "update_command_values 5727", "get_form_field 90 5767",
        "add_choice_entry_item 5916 5793 5917 NIL", "get_form_field 90 5768",
        "add_choice_entry_item 5918 5795 5919 NIL"}},
  };
  for (const Case& k : cases) EXPECT_EQ(session("handler " + c(k.key) + "\n"), lines(k.calls) + "=> NIL\n") << k.key;
}

TEST(PresetChoiceForm, DescribesEightEntriesWithOneChoiceTripleEach) {
  EXPECT_EQ(session("call preset_choice_form\n"),
            lines({"preset_choice_form",
                   "make_form_description 5788 5789 ((222 5790 ((229 5791 5792) (232 5793 5730 894 235 5794 NIL NIL "
                   "((5737 5737 5737))) (232 5795 5732 894 235 5796 NIL NIL ((5739 5739 5739))) (229 5797 5798) (232 "
                   "5799 5733 238 235 5800 NIL NIL T) (232 5801 5734 241 235 5802 NIL NIL T) (245 5803) (224 5804 "
                   "5735 261 5805 NIL))) (263 264) (265)) 266 267 268 267 269 5806"}) +
                "=> NIL\n");
}

}  // namespace
