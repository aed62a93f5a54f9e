// round_feature_command: its main function and its step machine, driven
// through sessions.  The expected lines are the machine's own host calls
// (requests, prompts, signals, conversions, the action's bracket); the
// closures' and handlers' calls between them are checked in their own tests.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "kit/machine.h"
#include "tests/support.h"

namespace {

// The host operations the step machine itself calls, and the lines that
// end a statement.
const std::set<std::string> machine_operations = {
    "run_command_engine",
    "input_is_value",
    "signal_step_event",
    "make_initial_prompt",
    "make_parameter_prompt",
    "request_step_input",
    "end_parameter_step",
    "request_input_with_options",
    "request_input_with_default",
    "end_interaction_prologue",
    "input_has_type",
    "accept_typed_input",
    "fresh_input_value",
    "entry_choice_list",
    "coerce_input_to_type",
    "apply_choice_input",
    "convert_step_input_c",
    "parameter_entry_value",
    "release_parameter_object",
    "refresh_parameter_objects",
    "update_parameter_object",
    "Lerror",
    "begin_operation",
    "end_operation",
    "round_feature_build",
};

std::string machine_lines(const std::string& out) {
  std::istringstream in(out);
  std::string line, kept;
  while (std::getline(in, line)) {
    std::string op = line.substr(0, line.find(' '));
    if (machine_operations.count(op) || op == "=>" || op == "!!" || line.find(" = ") != std::string::npos)
      kept += line + "\n";
  }
  return kept;
}

// A session with trevix2 loaded and the trace starting after the load.
std::string session(const std::string& script, std::function<void()> prepare = {}) {
  test::SessionRun r = test::run("trace off\nload trevix2\ntrace ops\n" + script, "ops", "trevix2", QUARNEL_MODULE_DIR,
                                 std::move(prepare));
  EXPECT_EQ(r.status, 0) << r.err;
  return machine_lines(r.out);
}

// Whether a session's machine lines end with `last`: where a run ended.
bool ends_with(const std::string& lines, const std::string& last) {
  return lines.size() >= last.size() && lines.compare(lines.size() - last.size(), last.size(), last) == 0;
}

// ------------------------------------------------------- main function

TEST(RoundFeatureCommand, StartCursorHoldsTheArgumentsInCallOrder) {
  struct Case {
    const char* arguments;
    const char* cursor;
  } cases[] = {{"", "(NIL . 0)"}, {" a b", "((a b) . 0)"}, {" (x y)", "(((x y)) . 0)"}};
  for (const Case& k : cases) {
    std::string out = session(std::string("run round_feature_command") + k.arguments + "\nshow state\n");
    // The fresh start runs label 2's handling on the NIL init_values gave,
    // which is not a value: on to the initial prompt, where it waits.
    EXPECT_EQ(out, std::string("run_command_engine trevix2:c107 #<closure> ") + k.cursor +
                       "\n"
                       "input_is_value NIL\n"
                       "make_initial_prompt\n"
                       "request_step_input " +
                       k.cursor +
                       " (NIL) NIL\n"
                       "=> NIL\n"
                       "status = NIL\ndetail = NIL\nresume_label = 4\nprevious_input = NIL\ncurrent_input = NIL\n"
                       "apply_on_finish = NIL\n")
        << k.arguments;
  }
}

// The cells and closures are in place before the machine is made, and two
// runs get cells of their own.
TEST(RoundFeatureCommand, MakesFreshCellsAndAllClosuresBeforeTheMachine) {
  std::vector<LCLOSURE*> machines;
  auto prepare = [&] {
    host::define_operation("run_command_engine", [&](const host::Values& a) {
      machines.push_back(reinterpret_cast<LCLOSURE*>(a.at(1)));
      return host::Values{host::nil()};
    });
  };
  test::SessionRun r = test::run("load trevix2\nrun round_feature_command\nrun round_feature_command\n", "ops", "",
                                 QUARNEL_MODULE_DIR, prepare);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(machines.size(), 2u);
  EXPECT_NE(machines[0]->environment, machines[1]->environment);
  for (LCLOSURE* machine : machines) {
    ASSERT_EQ(machine->type, LType::Closure);
    std::vector<LAOBJ*> cells;  // newest first
    for (LAOBJ* c = machine->environment; c->type == LType::Cons; c = static_cast<LCONS*>(c)->rest) cells.push_back(c);
    ASSERT_EQ(cells.size(), 47u);
    for (int k = 1; k <= 47; ++k) {
      LAOBJ* value = static_cast<LCONS*>(cells[47 - k])->first;
      if (k <= 24) {
        EXPECT_EQ(value, LSYMBOL::Snil) << "cell " << k;
      } else {
        ASSERT_EQ(value->type, LType::Closure) << "cell " << k;
        // Every closure is made over the newest cell.
        EXPECT_EQ(reinterpret_cast<LCLOSURE*>(value)->environment, machine->environment) << "cell " << k;
      }
    }
  }
}

// ------------------------------------------------------------- the states

TEST(RoundFeatureCommand, AValueAtTheInitialPromptGoesThroughTheDispatch) {
  std::string out = session("run round_feature_command\ninput T\n");
  EXPECT_PRED2(ends_with, out,
               "input_is_value T\n"
               "signal_step_event trevix2:c173\n"
               "input_is_value T\n"
               "end_interaction_prologue\n"
               "signal_step_event trevix2:c208\n"
               "make_initial_prompt\n"
               "request_step_input NIL (NIL) NIL\n"
               "=> NIL\n");
}

TEST(RoundFeatureCommand, ANonValueAtTheDispatchLeadsToTheWindowPromptWithoutASignal) {
  std::string out = session("run round_feature_command\nresults input_is_value NIL | NIL\ninput X\nshow state\n");
  EXPECT_NE(out.find("input_is_value X\n"
                     "input_is_value X\n"
                     "make_parameter_prompt trevix2:c147 NIL T\n"
                     "request_step_input NIL (NIL) NIL\n"
                     "=> NIL\n"
                     "status = NIL\ndetail = NIL\nresume_label = 18\n"),
            std::string::npos)
      << out;
}

TEST(RoundFeatureCommand, ATokenAtAParameterPromptIsDispatchedWithoutASecondRequest) {
  // At the window prompt (18) the object token: signalled under the window
  // state's token key, then taken by the dispatch as the next choice.
  std::string out = session("run round_feature_command\ninput trevix2:c175\ninput trevix2:c177\n");
  std::string last = out.substr(out.rfind("=> NIL\n", out.size() - 8) + 7);
  EXPECT_EQ(last,
            "signal_step_event trevix2:c214\n"
            "signal_step_event trevix2:c178\n"
            "input_is_value trevix2:c148\n"
            "make_parameter_prompt trevix2:c149 NIL NIL\n"
            "request_input_with_options (NIL . 0) trevix2:c215 NIL trevix2:c217 NIL trevix2:c218 T trevix2:c219 "
            "trevix2:c220 trevix2:c221 NIL trevix2:c222 NIL trevix2:c223 #<closure> trevix2:c224 NIL\n"
            "input_is_value trevix2:c148\n"
            "signal_step_event trevix2:c226\n"
            "make_initial_prompt\n"
            "request_step_input NIL (NIL) NIL\n"
            "=> NIL\n")
      << out;
}

// The extra circle's token leads from the dispatch to its on/off prompt (36).
// Either answer there is taken by its own row: the flag set or cleared and
// remembered, the row's key signalled, then straight back to the initial
// prompt (4), which asks and waits.  The answer never reaches the dispatch,
// where it would be no token: no end of the prologue, no signal of its pass.
TEST(RoundFeatureCommand, AnOnOrOffAnswerAtTheExtraCircleFlagGoesBackToTheInitialPrompt) {
  struct Case {
    const char* answer;
    const char* key;
    const char* flag;
  } cases[] = {{"trevix2:c209", "trevix2:c273", "T"}, {"trevix2:c211", "trevix2:c274", "NIL"}};
  // Up to the flag's prompt: the initial prompt's step, the dispatch's.
  const std::string asked =
      "input_is_value trevix2:c204\n"
      "signal_step_event trevix2:c173\n"
      "signal_step_event trevix2:c205\n"
      "make_parameter_prompt trevix2:c164 NIL T\n"
      "request_step_input NIL (NIL) NIL\n"
      "=> NIL\n";
  for (const Case& k : cases) {
    std::string out = session("run round_feature_command\ninput trevix2:c204\ninput " + std::string(k.answer) +
                              "\nshow trevix2:c104\nshow state\n");
    std::string answered =
        "signal_step_event " + std::string(k.key) + "\nmake_initial_prompt\nrequest_step_input NIL (NIL) NIL\n=> NIL\n";
    std::size_t at = out.find(asked);
    ASSERT_NE(at, std::string::npos) << out;
    std::string after = out.substr(at);
    EXPECT_EQ(after.substr(0, after.find("status = ")), asked + answered + "trevix2:c104 = " + k.flag + "\n")
        << k.answer;
    EXPECT_NE(after.find("resume_label = 4\n"), std::string::npos) << after;
  }
}

TEST(RoundFeatureCommand, APickCopiesItsCursorBackOnlyIntoACons) {
  // The host counts two arguments in the object request's cursor.
  auto prepare = [] {
    host::define_operation("request_input_with_options", [](const host::Values& a) {
      rplacd(a.at(0), make_fixnum(2));
      return host::Values{host::read_all("(OBJ)", {}).at(0)};
    });
  };
  // Started with arguments, the requests answer within the first call: the
  // start cursor takes the count.
  std::string first = session("answer trevix2:c177\nanswer T\nrun round_feature_command a b\n", prepare);
  EXPECT_NE(first.find("signal_step_event trevix2:c225\n"
                       "signal_step_event trevix2:c226\n"
                       "make_initial_prompt\n"
                       "request_step_input ((a b) . 2) (NIL) NIL\n"),
            std::string::npos)
      << first;
  // On a resume the machine's argument is NIL: nothing is copied, and the
  // pick completes all the same.
  std::string resumed = session("run round_feature_command\ninput trevix2:c177\n", prepare);
  EXPECT_PRED2(ends_with, resumed,
               "signal_step_event trevix2:c225\n"
               "signal_step_event trevix2:c226\n"
               "make_initial_prompt\n"
               "request_step_input NIL (NIL) NIL\n"
               "=> NIL\n")
      << resumed;
}

TEST(RoundFeatureCommand, AnEmptyPickClearsThePendingPickAndReturnsToThePrompt) {
  std::string out = session("run round_feature_command\ninput trevix2:c181\nshow state\n");
  // Marked token: the switch, then the marked request gives NIL.
  EXPECT_NE(out.find("signal_step_event trevix2:c190\n"
                     "input_is_value trevix2:c152\n"
                     "make_parameter_prompt trevix2:c153 NIL NIL\n"
                     "request_input_with_options (NIL . 0) trevix2:c215 NIL trevix2:c217 NIL trevix2:c218 T "
                     "trevix2:c219 trevix2:c235 trevix2:c221 T trevix2:c222 NIL trevix2:c224 NIL\n"
                     "input_is_value trevix2:c152\n"
                     "signal_step_event trevix2:c237\n"
                     "make_initial_prompt\n"),
            std::string::npos)
      << out;
}

TEST(RoundFeatureCommand, ChoiceInTheListIsStoredOtherValuesAreHandedOn) {
  std::string stored = session(
      "run round_feature_command\ninput trevix2:c193\n"
      "result entry_choice_list (0 1)\nresult coerce_input_to_type 1\ninput 1\nshow trevix2:c96\n");
  // The choice lists are the host's from the start on (store_choice put them
  // there), so the list and the coercion see what the host gave: NIL here.
  EXPECT_NE(stored.find("entry_choice_list NIL\ncoerce_input_to_type trevix2:c250 1 NIL\n"), std::string::npos)
      << stored;
  EXPECT_NE(stored.find("signal_step_event trevix2:c251\n"
                        "make_initial_prompt\n"),
            std::string::npos)
      << stored;
  // switch_angle remembered the chosen angle.
  EXPECT_NE(stored.find("trevix2:c96 = 1\n"), std::string::npos) << stored;

  std::string handed_on = session(
      "run round_feature_command\ninput trevix2:c193\nresult entry_choice_list (0 1)\ninput 7\nshow trevix2:c96\n");
  EXPECT_NE(handed_on.find("apply_choice_input 7 NIL\n"
                           "signal_step_event trevix2:c253\n"
                           "make_initial_prompt\n"),
            std::string::npos)
      << handed_on;
  EXPECT_NE(handed_on.find("trevix2:c96 = 0\n"), std::string::npos) << handed_on;
}

TEST(RoundFeatureCommand, AnAmountRefusedThenAccepted) {
  std::string out = session(
      "run round_feature_command\ninput trevix2:c199\n"
      "result input_has_type T\nresult convert_step_input_c trevix2:c268 NIL\n"
      "result parameter_entry_value REFUSED\ninput 5\n"
      "result input_has_type T\nresult convert_step_input_c trevix2:c270 S 10\ninput 7\n"
      "show state\n");
  EXPECT_NE(out.find("make_parameter_prompt trevix2:c160 NIL NIL\n"
                     "request_step_input NIL (NIL) NIL\n"
                     "=> NIL\n"
                     "input_has_type 5 trevix2:c262\n"
                     "signal_step_event trevix2:c263\n"
                     "convert_step_input_c 5\n"
                     "parameter_entry_value (trevix2:c159 (trevix2:c266 5 trevix2:c267 NIL)) trevix2:c159\n"
                     "signal_step_event trevix2:c269\n"
                     "make_parameter_prompt trevix2:c160 NIL NIL\n"
                     "request_step_input NIL (NIL) NIL\n"
                     "=> NIL\n"
                     "input_has_type 7 trevix2:c262\n"
                     "signal_step_event trevix2:c263\n"
                     "convert_step_input_c 7\n"
                     "signal_step_event trevix2:c271\n"
                     "make_initial_prompt\n"),
            std::string::npos)
      << out;
}

TEST(RoundFeatureCommand, AConversionThatNeitherRefusesNorAcceptsIsBoundedAndWaits) {
  std::string out = session(
      "run round_feature_command\ninput trevix2:c199\n"
      "default input_has_type T\ndefault convert_step_input_c ODD\ninput 5\nshow state\n");
  std::string after = out.substr(out.find("signal_step_event trevix2:c263\n"));
  int conversions = 0;
  for (std::size_t p = after.find("convert_step_input_c"); p != std::string::npos;
       p = after.find("convert_step_input_c", p + 1))
    ++conversions;
  EXPECT_EQ(conversions, kit::state_repeat_bound);
  EXPECT_NE(after.find("convert_step_input_c 5\nend_parameter_step\nconvert_step_input_c ODD\n"), std::string::npos);
  // Each pass converts what the record holds, then ends the step; past the
  // bound the state asks for the amount again and waits.
  EXPECT_NE(after.find("end_parameter_step\n"
                       "end_parameter_step\n"
                       "make_parameter_prompt trevix2:c160 NIL NIL\n"
                       "request_step_input NIL (NIL) NIL\n"
                       "=> NIL\n"
                       "status = NIL\ndetail = NIL\nresume_label = 34\n"),
            std::string::npos)
      << after;
}

// --------------------------------------------- closing, finishing, resume

TEST(RoundFeatureCommand, ClosingWithoutApplyRunsTheClearUpAndStops) {
  std::string out = session("run round_feature_command\nresult input_is_value NIL\ninput trevix2:c172\nshow state\n");
  EXPECT_PRED2(ends_with, out,
               "input_is_value trevix2:c172\n"
               "release_parameter_object NIL\n"
               "refresh_parameter_objects\n"
               "=> NIL\n"
               "status = NIL\ndetail = NIL\nresume_label = 38\nprevious_input = NIL\ncurrent_input = NIL\n"
               "apply_on_finish = NIL\n");
}

TEST(RoundFeatureCommand, AnActionDoneResultRestartsAtThePromptWithValuesKept) {
  // The host refuses the operation: the action gives action_done_result;
  // the machine clears the status and goes back to its initial prompt.
  std::string out = session(
      "run round_feature_command\nstate apply_on_finish T\nstate status BUSY\nstate detail WHY\n"
      "result input_is_value NIL\nresult begin_operation NIL\ninput trevix2:c172\nshow state\n");
  std::string last = out.substr(out.find("begin_operation"));
  last = last.substr(last.find('\n') + 1);
  EXPECT_EQ(last,
            "signal_step_event trevix2:c278\n"
            "make_initial_prompt\n"
            "request_step_input NIL (NIL) NIL\n"
            "=> NIL\n"
            "status = NIL\ndetail = NIL\nresume_label = 4\nprevious_input = NIL\ncurrent_input = NIL\n"
            "apply_on_finish = T\n");
}

TEST(RoundFeatureCommand, AnAcceptedActionBuildsAndStops) {
  std::string out = session(
      "run round_feature_command\nstate apply_on_finish T\nset change_pending_flag 1\n"
      "result input_is_value NIL\nresult begin_operation T\nresult end_operation DONE\ninput trevix2:c172\n");
  std::string last = out.substr(out.find("begin_operation"));
  EXPECT_NE(last.find("release_parameter_object NIL\nrefresh_parameter_objects\n"), std::string::npos) << last;
  EXPECT_NE(last.find("round_feature_build 1 NIL NIL T NIL NIL NIL NIL NIL NIL NIL NIL NIL 0\n"
                      "end_operation 0\n"
                      "=> NIL\n"),
            std::string::npos)
      << last;
}

TEST(RoundFeatureCommand, TheFinishingSignalReleasesTheSelectionInAnyState) {
  for (const char* before : {"", "input trevix2:c175\n", "input trevix2:c199\n"}) {
    std::string out = session(std::string("run round_feature_command\n") + before + "finish\nshow state\n");
    EXPECT_PRED2(ends_with, out,
                 "release_parameter_object NIL\n"
                 "refresh_parameter_objects\n"
                 "=> NIL\n"
                 "status = NIL\ndetail = NIL\nresume_label = 37\nprevious_input = NIL\ncurrent_input = NIL\n"
                 "apply_on_finish = NIL\n")
        << before;
  }
}

TEST(RoundFeatureCommand, ResumingAtTheFinishingOrClosingLabelRunsOnlyItsHandling) {
  std::string finishing = session("run round_feature_command\nstate resume_label 37\ninput X\n");
  EXPECT_PRED2(ends_with, finishing, "=> NIL\n");
  EXPECT_EQ(finishing.substr(finishing.rfind("=> NIL\n", finishing.size() - 8)), "=> NIL\n=> NIL\n");

  // At 38 the handling sees action_done_result and restarts, without
  // running the action again.
  std::string closing = session("run round_feature_command\nstate resume_label 38\ninput trevix2:c277\n");
  EXPECT_PRED2(ends_with, closing,
               "signal_step_event trevix2:c278\n"
               "make_initial_prompt\n"
               "request_step_input NIL (NIL) NIL\n"
               "=> NIL\n");
}

TEST(RoundFeatureCommand, AResumeLabelItDoesNotHaveIsAnError) {
  std::string out = session("run round_feature_command\nstate resume_label 99\ninput X\n");
  EXPECT_PRED2(ends_with, out,
               "Lerror trevix2:c279 NIL trevix2:c280\n"
               "!! Lerror: trevix2:c279 NIL trevix2:c280\n");
}

TEST(RoundFeatureCommand, ASelectionStoreGivingTheAlternativeAsksAgainWithinBounds) {
  // The selection request answers (A B value_stored_alt_result) every time:
  // the store gives the alternative result, the machine signals it and asks
  // again, until the repeat bound makes it wait.
  std::string out = session(
      "run round_feature_command\ndefault request_input_with_default (A B trevix2:c247)\ninput trevix2:c191\n"
      "show state\n");
  EXPECT_NE(out.find("signal_step_event trevix2:c243\n"
                     "signal_step_event trevix2:c248\n"
                     "input_is_value trevix2:c154\n"
                     "make_parameter_prompt trevix2:c155 NIL NIL\n"
                     "request_input_with_default (NIL . 0) trevix2:c240 NIL trevix2:c241 NIL trevix2:c219 "
                     "trevix2:c242\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("end_parameter_step\n"
                     "make_parameter_prompt trevix2:c155 NIL NIL\n"
                     "request_step_input NIL (NIL) NIL\n"
                     "=> NIL\n"),
            std::string::npos)
      << out;
}

TEST(RoundFeatureCommand, TheEndProfileStateActsOnlyWhenNilCountsAsAValue) {
  std::string skipped = session("run round_feature_command\ninput trevix2:c202\n");
  EXPECT_PRED2(ends_with, skipped,
               "input_is_value NIL\n"
               "make_parameter_prompt trevix2:c164 NIL T\n"
               "request_step_input NIL (NIL) NIL\n"
               "=> NIL\n"
               "");
  std::string taken = session("run round_feature_command\nresults input_is_value T | T\ninput trevix2:c202\n");
  EXPECT_PRED2(ends_with, taken,
               "signal_step_event trevix2:c272\n"
               "make_initial_prompt\n"
               "request_step_input NIL (NIL) NIL\n"
               "=> NIL\n");
}

}  // namespace

namespace {

// The host sets state_status from inside an operation.
TEST(RoundFeatureCommand, AnAbortSetDuringAStepsActionsStopsBeforeItsSignal) {
  // At the dispatch a value runs end_interaction_prologue, during which the
  // host aborts: the machine returns NIL without signalling step_3 and stays
  // at the dispatch label.
  std::string out =
      session("run round_feature_command\nstatus end_interaction_prologue trevix2:c169\ninput T\nshow state\n");
  EXPECT_PRED2(ends_with, out,
               "input_is_value T\n"
               "signal_step_event trevix2:c173\n"
               "input_is_value T\n"
               "end_interaction_prologue\n"
               "=> NIL\n"
               "status = trevix2:c169\ndetail = NIL\nresume_label = 6\nprevious_input = NIL\ncurrent_input = T\n"
               "apply_on_finish = NIL\n");
}

TEST(RoundFeatureCommand, AFinishSetDuringASignalGoesToTheClosingLabel) {
  // The handler run by signal_step_event (here the host itself) sets
  // status_finish: the machine goes to its closing label at once.
  std::string out = session("run round_feature_command\nstatus signal_step_event trevix2:c171\ninput T\nshow state\n");
  EXPECT_PRED2(ends_with, out,
               "input_is_value T\n"
               "signal_step_event trevix2:c173\n"
               "release_parameter_object NIL\n"
               "refresh_parameter_objects\n"
               "=> NIL\n"
               "status = trevix2:c171\ndetail = NIL\nresume_label = 38\nprevious_input = NIL\ncurrent_input = NIL\n"
               "apply_on_finish = NIL\n");
}

// A start that an error stopped leaves the feature type unset; the build
// compares the type as a number, so the action refuses it before any build
// call: the type's error text reported, the operation it began ended, the
// change kept pending.
TEST(RoundFeatureCommand, ABuildWithoutAFeatureTypeIsRefused) {
  test::SessionRun r = test::run(
      "trace off\nload trevix2\ntrace ops\nerror store_parameter_value stopped\nrun round_feature_command\n"
      "state apply_on_finish T\nset change_pending_flag 1\nresult input_is_value NIL\nresult begin_operation T\n"
      "input trevix2:c172\nshow change_pending_flag\n",
      "ops", "trevix2");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string action = r.out.substr(r.out.find("begin_operation"));
  EXPECT_EQ(action.find("round_feature_build"), std::string::npos) << action;
  EXPECT_EQ(test::lines_starting(action, "!!"), "") << action;
  EXPECT_NE(action.find("\nerror_report_text "), std::string::npos) << action;
  EXPECT_NE(action.find("\nreport_message NIL\nend_operation NIL\n=> NIL\n"), std::string::npos) << action;
  EXPECT_NE(action.find("trevix2:c315 = 1\n"), std::string::npos) << action;  // change_pending_flag
}

}  // namespace
