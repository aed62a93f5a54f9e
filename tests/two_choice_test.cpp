// two_choice_command: its step machine, its local functions, its handlers and
// its form, driven through sessions.  Expected lines are written from what
// the command must do; bare numbers in them are constants of trevix3.
#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace {

std::string session(const std::string& script) { return test::loaded_session("trevix3", "trevix3", script); }
std::string lines(const std::vector<std::string>& calls) { return test::numbered_lines_of(calls, "trevix3"); }

// The initial prompt the machine waits at; `cursor` is the machine's argument.
std::string prompt(const std::string& cursor) {
  return lines({"make_initial_prompt"}) + "request_step_input " + cursor + " (NIL) NIL\n=> NIL\n";
}

// The session's lines from the first `input` on.
std::string after_start(const std::string& out) { return out.substr(out.find("=> NIL\n") + 7); }

// The selection request of the picked object, as the machine makes it.
const std::string selection_request =
    "request_input_with_options (NIL . 0) " +
    test::numbered_constants_of("111 NIL 113 1188 114 T 115 1189 117 NIL 118 NIL 119 #<closure> 120 NIL\n", "trevix3");

TEST(TwoChoiceCommand, AStartShowsTheQueriedObjectAndWaitsAtTheInitialPrompt) {
  struct Case {
    const char* results;
    const char* object;
    const char* accepted;  // the apply_selection_result line, when it is asked
  } cases[] = {
      {"", "NIL", ""},
      {"result query_selection SEL\nresult apply_selection_result trevix3:c146\n", "SEL",
       "apply_selection_result SEL\n"},
      {"result query_selection SEL\nresult apply_selection_result OTHER\n", "NIL", "apply_selection_result SEL\n"},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(session(std::string(k.results) + "run two_choice_command\n"),
              "run_command_engine trevix3:c1182 #<closure> (NIL . 0)\n" + lines({"query_selection 163 NIL 164 NIL"}) +
                  k.accepted + lines({std::string("set_form_field 90 1196 92 ") + k.object}) +
                  lines({"set_form_field 90 1197 92 NIL", "set_form_field 90 1198 92 NIL", "input_is_value NIL"}) +
                  prompt("(NIL . 0)"))
        << k.results;
  }
}

// The token of the picked object leads to its selection request; a result
// whose items hold O stores O, runs both look-ups (the first missing: the
// stand-ins are shown), shows the object and asks the initial prompt again.
TEST(TwoChoiceCommand, APickedObjectIsStoredLookedUpAndShown) {
  std::string out = session(
      "run two_choice_command\nresult request_input_with_options (trevix3:c6114 NIL (O))\n"
      "input trevix3:c77\nshow two_choice_first_value\nshow state\n");
  EXPECT_EQ(
      after_start(out),
      lines({"input_is_value 77", "signal_step_event 1185", "signal_step_event 1186", "show_panel_message 1234",
             "input_is_value 49"}) +
          selection_request +
          lines({"signal_step_event 1190", "lookup_named_value O 1201 840", "lookup_named_value O 1203 842",
                 "set_form_field 90 1197 92 1204", "set_form_field 90 1198 92 1205", "set_form_field 90 1196 92 O",
                 "signal_step_event 1191", "begin_panel_row 1235", "add_form_entry_item 1236 1209 1196",
                 "add_flag_entry_item 1237 1216 1198", "add_flag_entry_item 1238 1213 1197", "add_panel_separator"}) +
          prompt("NIL") +
          "trevix3:c1200 = NIL\n"
          "status = NIL\ndetail = NIL\nresume_label = 4\nprevious_input = NIL\ncurrent_input = NIL\n"
          "apply_on_finish = NIL\n");
}

// Found values are shown as they are; the look-ups keep them in their
// globals.
TEST(TwoChoiceCommand, FoundValuesAreShownAndKept) {
  std::string out = session(
      "run two_choice_command\nresult request_input_with_options (O)\n"
      "results lookup_named_value \"first\" | \"second\"\ninput trevix3:c77\n"
      "show two_choice_first_value\nshow two_choice_second_value\n");
  EXPECT_NE(out.find(lines({"set_form_field 90 1197 92 \"first\"", "set_form_field 90 1198 92 \"second\"",
                            "set_form_field 90 1196 92 O"})),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("trevix3:c1200 = \"first\"\ntrevix3:c1202 = \"second\"\n"), std::string::npos) << out;
}

// What the store does with the request's result, by the lines between the
// request's signal and the next signal or prompt.
TEST(TwoChoiceCommand, TheStoreUnwrapsTheResultAndStoresOnlyAPickedItem) {
  struct Case {
    const char* result;
    std::string want;
  } cases[] = {
      // a wrapped result with a value returns the value, storing nothing;
      // the store step shows the unchanged object and dispatches the value
      {"(trevix3:c6114 T (O))",
       lines({"input_is_value T", "set_form_field 90 1196 92 NIL", "signal_step_event 1193", "begin_panel_row 1239",
              "add_form_entry_item 1240 1209 1196", "add_flag_entry_item 1241 1216 1198",
              "add_flag_entry_item 1242 1213 1197", "add_panel_separator", "input_is_value T",
              "end_interaction_prologue", "signal_step_event 1187"})},
      // the alternative item is stored without a look-up
      {"(trevix3:c6137)", lines({"input_is_value 200", "set_form_field 90 1196 92 6137", "signal_step_event 1193"})},
      // a result that is no list at all is no answer: nothing is stored, and
      // the store step's NIL goes to the closing label
      {"LONE", lines({"input_is_value NIL"})},
  };
  for (const Case& k : cases) {
    std::string out = session(std::string("run two_choice_command\nresult request_input_with_options ") + k.result +
                              "\ninput trevix3:c77\n");
    std::string from = lines({"signal_step_event 1190"});
    std::size_t at = out.find(from);
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_EQ(out.substr(at + from.size(), k.want.size()), k.want) << k.result;
    EXPECT_EQ(out.find("lookup_named_value"), std::string::npos) << k.result;
  }
}

// A request that brings nothing puts the input back: a value is then the
// end of the selection step, back at the initial prompt.
TEST(TwoChoiceCommand, ARequestThatBringsNothingGoesBackToTheInitialPrompt) {
  std::string out = session("run two_choice_command\ninput trevix3:c77\n");
  EXPECT_EQ(out.substr(out.find("request_input_with_options")),
            selection_request +
                lines({"input_is_value 49", "signal_step_event 1191", "begin_panel_row 1235",
                       "add_form_entry_item 1236 1209 1196", "add_flag_entry_item 1237 1216 1198",
                       "add_flag_entry_item 1238 1213 1197", "add_panel_separator"}) +
                prompt("NIL"));
}

// Finished while the selection is pending (the host sets status_finish
// during the request): with state_apply_on_finish the action stores and
// shows the pending selection; without it nothing more is called.
TEST(TwoChoiceCommand, TheClosingLabelStoresAPendingSelectionOnlyWhenApplying) {
  std::string script =
      "run two_choice_command\nresult request_input_with_options (O)\n"
      "status request_input_with_options trevix3:c71\n";
  std::string tail = lines({"signal_step_event 1190"});
  std::string applied = session(script + "state apply_on_finish T\ninput trevix3:c77\nshow state\n");
  EXPECT_NE(applied.find(tail +
                         lines({"lookup_named_value O 1201 840", "lookup_named_value O 1203 842",
                                "set_form_field 90 1197 92 1204", "set_form_field 90 1198 92 1205",
                                "set_form_field 90 1196 92 O"}) +
                         "=> NIL\n"),
            std::string::npos)
      << applied;
  EXPECT_NE(applied.find("resume_label = 11\n"), std::string::npos);
  std::string cancelled = session(script + "input trevix3:c77\n");
  EXPECT_NE(cancelled.find(tail + "=> NIL\n"), std::string::npos) << cancelled;
}

TEST(TwoChoiceCommand, ResumesFinishesAndRestartsAsItsLabelsSay) {
  struct Case {
    const char* statements;
    std::string want;
  } cases[] = {
      // step_finish_signal returns NIL at once
      {"finish\n", "=> NIL\n"},
      // action_done_result at the closing label: statuses cleared, the
      // show-all key signalled, the initial prompt asked again
      {"state resume_label 11\nstate status BUSY\ninput trevix3:c159\nshow state\n",
       lines({"signal_step_event 1194", "begin_panel_row 1225", "add_form_entry_item 1226 1209 1196",
              "add_form_entry_item 1227 1209 1196", "add_panel_separator"}) +
           prompt("NIL") +
           "status = NIL\ndetail = NIL\nresume_label = 4\nprevious_input = NIL\ncurrent_input = NIL\n"
           "apply_on_finish = NIL\n"},
      {"state resume_label 11\ninput OTHER\n", "=> NIL\n"},
      // status_abort after an accepted input: nothing more
      {"state status trevix3:c69\ninput X\n", "input_is_value X\n=> NIL\n"},
      // a label the machine does not have
      {"state resume_label 9\ninput NIL\n",
       "Lerror trevix3:c161 NIL trevix3:c1195\n!! Lerror: trevix3:c161 NIL trevix3:c1195\n"},
  };
  for (const Case& k : cases)
    EXPECT_EQ(after_start(session(std::string("trace off\nrun two_choice_command\ntrace ops\n") + k.statements)),
              k.want)
        << k.statements;
}

TEST(TwoChoiceCommand, HandlersMakeTheirCallsOperandByOperand) {
  EXPECT_EQ(session("result get_saved_panel_state S\nresult get_saved_panel_message M\nhandler trevix3:c1220\n"),
            "get_saved_panel_state\nrestore_panel_state S\nget_saved_panel_message\nshow_panel_message M\n"
            "detach_form_builder trevix3:c1221 #<function two_choice_form>\n=> NIL\n");
  EXPECT_EQ(session("handler trevix3:c1222\n"),
            "attach_form_builder trevix3:c1221 #<function two_choice_form>\n" +
                lines({"begin_panel_row 1223", "add_panel_row_label 1223", "add_panel_row_label 1224",
                       "add_panel_separator", "end_panel_layout"}) +
                "=> NIL\n");
  EXPECT_EQ(session("handler trevix3:c1228\nhandler trevix3:c1230\n"),
            lines({"notify_panel_tag_first 1229"}) + "=> NIL\n" + lines({"notify_panel_tag_second 1229"}) + "=> NIL\n");
  EXPECT_EQ(session("results add_flag_entry_item FIRST | LAST\nhandler trevix3:c1184\n"),
            lines({"add_form_entry_item 1231 1209 1196", "add_flag_entry_item 1232 1213 1197",
                   "add_flag_entry_item 1233 1216 1198"}) +
                "=> LAST\n");
  EXPECT_EQ(session("handler trevix3:c1185\nhandler trevix3:c1187\nhandler trevix3:c1186\n"),
            "=> NIL\n=> NIL\n" + lines({"show_panel_message 1234"}) + "=> NIL\n");
}

TEST(TwoChoiceCommand, TheFormDescribesTheObjectAndTwoFlagEntries) {
  EXPECT_EQ(session("call two_choice_form\n"),
            "two_choice_form\n" +
                test::numbered_constants_of(
                    "make_form_description 1206 1207 ((222 1208 ((232 1209 1210 234 235 1211 NIL NIL T) (1212 1213 "
                    "1214 235 NIL 1215 T) (1212 1216 1217 235 NIL 1218 T))) (263 264) (265)) 266 267 268 267 269 "
                    "1219\n",
                    "trevix3") +
                "=> NIL\n");
}

}  // namespace
