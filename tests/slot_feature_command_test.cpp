// slot_feature_command driven through session scripts: its fresh start, a
// walk through its picks and switches to the closing token and the build,
// the outline widths and element forms the build gets from what the command
// passes, the refused build, the closing and finishing labels, and its form
// function and step handlers.  Expected sequences are written from what
// the command must do; in them "@N" stands for constant N of trevix2.
// Unless a test runs them, the step handlers stay out: signal_step_event
// answers NIL without running them, and each signal shows with its key.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support.h"
#include "trevix2/commands/slot_feature.h"

namespace {

// Checks slot_feature_command by running host sessions and comparing the host calls they trace
// with expected text, passing both scripts and expected text through doc so the "@N" markers read
// the same on both sides. traced_part runs a whole script in a fresh session every time, so a test
// that needs earlier state passes every earlier statement again as setup, and only its last part
// is traced. from, until and test::lines_starting then cut that trace down to the lines a check
// looks at. The last fixture runs the command under an engine that only keeps the step machine,
// then calls the functions held in its environment cells one at a time.
constexpr auto doc = test::marked_constants;
// lines builds the expected text of the handler tests from their vectors of call lines, in the
// form run_handler returns, so the two compare as whole strings.
constexpr auto lines = test::marked_lines;
using test::run_handler;

// Every case of the tables below prints as its name.
template <class Case>
requires requires(const Case& c) { c.name; }
// The requires clause limits this overload to types with a name member, so gtest's failure
// messages show a parameter case as its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

// trevix2 loaded without trace, the two host settings the pick requests pass
// on, and the step handlers left out.
const char* const prelude =
    "trace off\n"
    "load trevix2\n"
    "set action_context_value CTX\n"
    "set selection_request_setting SETTING\n"
    "default signal_step_event NIL\n";

// Runs `setup` untraced and then `traced` at ops; returns what `traced`
// printed (the untraced statements print only their "=>" lines, dropped).
std::string traced_part(const std::string& setup, const std::string& traced) {
  // The order of the pieces matters: the prelude and setup run while trace is off, and only
  // statements after the "trace ops" line are traced. doc is applied to setup and traced
  // separately before joining, and the session runs at trace level ops against module trevix2.
  std::string out =
      test::run_session(std::string(prelude) + doc(setup) + "trace ops\n" + doc(traced), "ops", "trevix2");
  // The untraced statements leave only their "=>" result lines at the top of the output, and the
  // loop steps line by line over every leading line that starts with "=>". A traced part whose
  // first printed line is itself a result would lose that line as well.
  std::size_t at = 0;
  while (at < out.size() && out.compare(at, 2, "=>") == 0) at = out.find('\n', at) + 1;
  return out.substr(at);
}

// The part of `out` from the last line that starts with `first` on.
std::string from(const std::string& out, const std::string& first) {
  // Searching for a newline followed by the prefix matches only line starts, and rfind takes the
  // last such line, so a call printed several times, such as signal_step_event, yields its final
  // occurrence. The first line of out has no newline before it and can never match. When nothing
  // matches, the result is a "(no ...)" line followed by the whole output, which fails the
  // comparison and shows what was printed.
  std::size_t at = out.rfind("\n" + doc(first));
  return at == std::string::npos ? "(no " + first + " in)\n" + out : out.substr(at + 1);
}

// The part of `out` before the line that starts with `first`.
std::string until(const std::string& out, const std::string& first) {
  // Unlike from, this takes the first matching line and keeps everything before it, including the
  // newline that ends the previous line. For example, until(out, "status =") keeps the calls
  // printed before the listing that show state produces. The same "(no ...)" text is returned when
  // the prefix is absent.
  std::size_t at = out.find("\n" + doc(first));
  return at == std::string::npos ? "(no " + first + " in)\n" + out : out.substr(0, at + 1);
}

// Runs the command with no arguments. The traces below show its machine argument as (NIL . 0),
// against ((A B) . 0) when it is run with A B.
const char* const started = "run slot_feature_command\n";

// Back at the initial prompt, waiting (a resume: the machine's argument is NIL).
const char* const waits_at_initial_prompt =
    "make_initial_prompt\n"
    "request_step_input NIL (NIL) NIL\n"
    "=> NIL\n";

// A select token at the initial prompt, announced and dispatched.
std::string token_reaches_dispatch(const std::string& token) {
  // These are the two lines the initial prompt prints for each token it receives: the value check
  // on the token and the dispatch signal @1347, whose handler the handler table shows making no
  // call.
  return "input_is_value " + token + "\nsignal_step_event @1347\n";
}

// The parameter list: each parameter followed by its entry field.
const char* const parameter_list =
    "(@1330 @1331 @148 @1332 @1333 @1334 @1335 @1336 @152 @1337 @154 @1338 @1305 @1339 @128 @1340 @132 @1341 "
    "@159 @1342 @161 @1343 @163 @1344 @165 @1345)";

// ------------------------------------------------------------ fresh start

struct FreshCase : test::NamedCase {
  // These statements are appended after the shared store and convert results and run untraced.
  // They queue results and set the globals a case needs.
  std::string setup;  // before the run
  std::string run;
  std::string expected;
};

class SlotFeatureCommandFreshStart : public ::testing::TestWithParam<FreshCase> {};

TEST_P(SlotFeatureCommandFreshStart, LoadsValuesFillsFieldsAndWaits) {
  const FreshCase& c = GetParam();
  // The four queued store_parameter_value results are taken in call order: SL by the size list
  // source, SR by the size row source, ST by the slot type source and SR2 by the second size row
  // store. The fields then convert the values stored last, so convert_value_for_field gets SL, SR2
  // and ST, and SR never reaches a field. Every conversion answers CV, the value written into
  // fields @1427 to @1429.
  std::string setup = "results store_parameter_value SL | SR | ST | SR2\ndefault convert_value_for_field CV\n";
  EXPECT_EQ(traced_part(setup + c.setup, c.run), doc(c.expected));
}

// The two cases differ only through their setup. Globals 1292, 1299 and 1301 set to 1, 10 and 2
// replace the 0, 4 and 1 passed to convert_value_for_field, and 1297 holding CHOICES_B replaces
// @1298 in the fourth store. 1302 and 1300 set to T show up in fields @1421 and @1432, and the
// query result Q is applied and written to @1422. With input_is_value answering T, the start also
// signals @1346 before its prompt.
INSTANTIATE_TEST_SUITE_P(
    SlotFeatureCommand, SlotFeatureCommandFreshStart,
    ::testing::Values(
        // the values the top level sets at load; no object in the selection
        FreshCase{"LoadTimeValues", "", started,
                  "run_command_engine @1303 #<closure> (NIL . 0)\n"
                  "store_parameter_value @1303 NIL @1305 @1418 slot_feature_size_list_source\n"
                  "store_parameter_value @1303 NIL @128 @1419 slot_feature_size_row_source\n"
                  "store_parameter_value @1303 NIL @132 @1420 slot_feature_slot_type_source\n"
                  "query_selection @284 NIL @285 NIL\n"
                  "mark_value NIL\n"
                  // the reference on, the selection off
                  "set_form_field @182 @1356 @184 @187\n"
                  "remove_from_list @154 (@152)\n"
                  "set_form_field @182 @1355 @184 @185\n"
                  // the size row's choices remembered in global 1297
                  "store_parameter_value @1303 NIL @128 @1298 slot_feature_size_row_source\n"
                  // the amount off
                  "remove_from_list @159 (@152)\n"
                  "set_form_field @182 @1362 @184 @185\n"
                  // the thirteen fields, in parameter order
                  "set_form_field @182 @1421 @184 NIL\n"
                  "set_form_field @182 @1422 @184 NIL\n"
                  "set_form_field @182 @1423 @184 NIL @291 @292\n"
                  "set_form_field @182 @1424 @184 NIL @291 @292\n"
                  "set_form_field @182 @1425 @184 NIL\n"
                  "set_form_field @182 @1426 @184 NIL\n"
                  "convert_value_for_field @250 SL 0\n"
                  "set_form_field @182 @1427 @184 CV\n"
                  "convert_value_for_field @250 SL 0\n"
                  "convert_value_for_field @250 SR2 4\n"
                  "set_form_field @182 @1428 @184 CV\n"
                  "convert_value_for_field @250 SR2 4\n"
                  "convert_value_for_field @250 ST 1\n"
                  "set_form_field @182 @1429 @184 CV\n"
                  "convert_value_for_field @250 ST 1\n"
                  "set_form_field @182 @1430 @184 NIL @291 @262\n"
                  "set_form_field @182 @1431 @184 T\n"
                  "set_form_field @182 @1432 @184 NIL\n"
                  "set_form_field @182 @1433 @184 NIL\n"
                  // label 2 on the NIL that slot_feature_start returned
                  "input_is_value NIL\n"
                  "make_initial_prompt\n"
                  "request_step_input (NIL . 0) (NIL) NIL\n"
                  "=> NIL\n"},
        // values remembered by an earlier run, an accepted object, arguments,
        // and NIL taken for a value at label 2
        FreshCase{"RememberedValues",
                  "set @1302 T\nset @1292 1\nset @1297 CHOICES_B\nset @1299 10\nset @1300 T\nset @1301 2\n"
                  "result query_selection Q\nresult apply_selection_result @270\nresult input_is_value T\n",
                  "run slot_feature_command A B\n",
                  "run_command_engine @1303 #<closure> ((A B) . 0)\n"
                  "store_parameter_value @1303 NIL @1305 @1418 slot_feature_size_list_source\n"
                  "store_parameter_value @1303 NIL @128 @1419 slot_feature_size_row_source\n"
                  "store_parameter_value @1303 NIL @132 @1420 slot_feature_slot_type_source\n"
                  "query_selection @284 NIL @285 NIL\n"
                  "apply_selection_result Q\n"
                  "mark_value NIL\n"
                  "set_form_field @182 @1356 @184 @187\n"
                  "remove_from_list @154 (@152)\n"
                  "set_form_field @182 @1355 @184 @185\n"
                  "store_parameter_value @1303 NIL @128 CHOICES_B slot_feature_size_row_source\n"
                  "remove_from_list @159 (@152)\n"
                  "set_form_field @182 @1362 @184 @185\n"
                  "set_form_field @182 @1421 @184 T\n"
                  "set_form_field @182 @1422 @184 Q\n"
                  "set_form_field @182 @1423 @184 NIL @291 @292\n"
                  "set_form_field @182 @1424 @184 NIL @291 @292\n"
                  "set_form_field @182 @1425 @184 NIL\n"
                  "set_form_field @182 @1426 @184 NIL\n"
                  "convert_value_for_field @250 SL 1\n"
                  "set_form_field @182 @1427 @184 CV\n"
                  "convert_value_for_field @250 SL 1\n"
                  "convert_value_for_field @250 SR2 10\n"
                  "set_form_field @182 @1428 @184 CV\n"
                  "convert_value_for_field @250 SR2 10\n"
                  "convert_value_for_field @250 ST 2\n"
                  "set_form_field @182 @1429 @184 CV\n"
                  "convert_value_for_field @250 ST 2\n"
                  "set_form_field @182 @1430 @184 NIL @291 @262\n"
                  "set_form_field @182 @1431 @184 T\n"
                  "set_form_field @182 @1432 @184 T\n"
                  "set_form_field @182 @1433 @184 NIL\n"
                  "input_is_value NIL\n"
                  "signal_step_event @1346\n"
                  "make_initial_prompt\n"
                  "request_step_input ((A B) . 0) (NIL) NIL\n"
                  "=> NIL\n"}),
    test::CaseName());

// ----------------------------------------- a walk to the closing token

// The command run from its fresh start through the object pick, the switch to
// the reference and its pick, both centres, the switch to the selection and
// its pick, and the switch to the amount and its conversion; then the closing
// token runs the build with the values gathered.  Each statement's trace is
// checked on its own, in the order of the session.
struct WalkStep {
  // Each step's statements are appended to the setup of every later step, so whatever it queues is
  // replayed, untraced, each time a later step runs.
  std::string statements;  // the results it queues and its input
  // This is the trace of this step alone, built from token_reaches_dispatch and
  // waits_at_initial_prompt where the step passes through them.
  std::string expected;
};

// The order of the steps matters. Each centre is typed in the step after its token (@1351, @1353)
// opened the prompt for it, and the amount value 5 is typed only after @199 switched the amount
// on. The picks answer from their queued results, so OBJ, REF, P1, P2, (SA SB NIL SD) and 5 are
// what later steps and the closing build see.
const WalkStep walk[] = {
    {"result request_input_with_options (OBJ)\ninput @177\n",
     token_reaches_dispatch("@177") +
         "signal_step_event @1350\n"
         "input_is_value @148\n"
         "make_parameter_prompt @1332 NIL NIL\n"
         "request_input_with_options (NIL . 0) @215 CTX @217 NIL @218 T @219 @1372 @221 NIL @222 NIL @223 "
         "#<closure> @224 NIL\n"
         "signal_step_event @1373\n"
         "set_form_field @182 @1422 @184 OBJ\n"
         "signal_step_event @1374\n" +
         waits_at_initial_prompt},
    // S1: the selection off, the reference on with its kept value (none yet)
    {"result request_input_with_options (REF)\nresult value_is_marked NIL\nresult mark_value MARKED\ninput @181\n",
     token_reaches_dispatch("@181") +
         "remove_from_list @154 (@152)\n"
         "set_form_field @182 @1355 @184 @185\n"
         "set_form_field @182 @1426 @184 NIL\n"
         "set_form_field @182 @1356 @184 @187\n"
         "set_option_state NIL @188 NIL @189 NIL\n"
         "set_option_state NIL @188 T\n"
         "set_form_field @182 @1425 @184 NIL\n"
         "signal_step_event @1357\n"
         "input_is_value @152\n"
         "make_parameter_prompt @1337 NIL NIL\n"
         "request_input_with_options (NIL . 0) @215 SETTING @217 NIL @218 T @219 @1383 @221 T @222 NIL @224 NIL\n"
         "signal_step_event @1384\n"
         "value_is_marked REF (NIL)\n"
         "unmark_value NIL NIL\n"
         "mark_value REF\n"
         "set_form_field @182 @1356 @184 @187\n"
         "set_form_field @182 @1425 @184 REF\n"
         "signal_step_event @1385\n" +
         waits_at_initial_prompt},
    {"input @1351\n", token_reaches_dispatch("@1351") + "signal_step_event @1352\n"
                                                        "fresh_input_value\n"
                                                        "make_parameter_prompt @1334 NIL NIL\n"
                                                        "request_step_input NIL (NIL) NIL\n"
                                                        "=> NIL\n"},
    {"result input_has_type T\ninput P1\n",
     "input_has_type P1 @230\n"
     "accept_typed_input\n"
     "set_form_field @182 @1423 @184 P1 @291 @292\n"
     "signal_step_event @1377\n" +
         std::string(waits_at_initial_prompt)},
    {"input @1353\n", token_reaches_dispatch("@1353") + "signal_step_event @1354\n"
                                                        "fresh_input_value\n"
                                                        "make_parameter_prompt @1336 NIL NIL\n"
                                                        "request_step_input NIL (NIL) NIL\n"
                                                        "=> NIL\n"},
    {"result input_has_type T\ninput P2\n",
     "input_has_type P2 @230\n"
     "accept_typed_input\n"
     "set_form_field @182 @1424 @184 P2 @291 @292\n"
     "signal_step_event @1380\n" +
         std::string(waits_at_initial_prompt)},
    // S2: the reference off, the selection on; a picked (a b NIL d) is stored
    // as (a b d)
    {"result request_input_with_default (SA SB NIL SD)\nresult update_parameter_object OBJECT_OF_SEL\ninput @191\n",
     token_reaches_dispatch("@191") +
         "set_option_state REF @188 NIL @189 NIL\n"
         "set_option_state NIL @188 T\n"
         "remove_from_list @152 (@152)\n"
         "set_form_field @182 @1356 @184 @185\n"
         "set_form_field @182 @1425 @184 NIL\n"
         "set_form_field @182 @1355 @184 @187\n"
         "set_form_field @182 @1426 @184 NIL\n"
         "signal_step_event @1358\n"
         "input_is_value @154\n"
         "make_parameter_prompt @1338 NIL NIL\n"
         "request_input_with_default (NIL . 0) @240 NIL @241 NIL @219 @1388\n"
         "signal_step_event @1389\n"
         "remove_from_list NIL (SA SB NIL SD)\n"
         "update_parameter_object (SA SB SD) NIL\n"
         "set_form_field @182 @1355 @184 @187\n"
         "set_form_field @182 @1426 @184 (SA SB SD)\n"
         "signal_step_event @1390\n" +
         waits_at_initial_prompt},
    // S3: the no-apply flag off, the amount on with its kept value (none yet)
    {"input @199\n", token_reaches_dispatch("@199") + "set_form_field @182 @1431 @184 NIL\n"
                                                      "set_form_field @182 @1362 @184 @187\n"
                                                      "set_form_field @182 @1430 @184 NIL @291 @262\n"
                                                      "signal_step_event @1363\n"
                                                      "make_parameter_prompt @1342 NIL NIL\n"
                                                      "request_step_input NIL (NIL) NIL\n"
                                                      "=> NIL\n"},
    {"result input_has_type T\nresult convert_step_input_c @270\ninput 5\n",
     "input_has_type 5 @262\n"
     "signal_step_event @1406\n"
     "convert_step_input_c 5\n"
     "set_form_field @182 @1430 @184 5 @291 @262\n"
     "set_form_field @182 @1362 @184 @187\n"
     "signal_step_event @1410\n" +
         std::string(waits_at_initial_prompt)},
};

// The table reads of the build trigger with the size row at 4, each giving
// its own value, and the build they lead to.
const char* const table_values = "results lookup_table_value 10 | 20 | 30 | 40 | 50\n";
// Every lookup passes 4, the size row value the fresh start converts for its field, since no step
// here touches the size row. The lookups take the five results queued by table_values in order, so
// the first read gets 10 and the last gets 50.
const char* const table_reads =
    "lookup_table_value @1446 @327 4 @328 @329 @9 @330\n"
    "lookup_table_value @1447 @327 4 @328 @333 @9 @330\n"
    "lookup_table_value @1448 @327 4 @328 @336 @9 @330\n"
    "lookup_table_value @1449 @327 4 @328 @339 @9 @330\n"
    "lookup_table_value @1450 @327 4 @328 @342 @9 @330\n";
// The two centres the build projects, 50 apart.
const char* const projected_centres = "results project_to_point_2d #S(point_2d 0 0) | #S(point_2d 30 40)\n";

// The widths checked here follow from the sizes: two centres and a first size of 10 give a single
// outline of width 20.
TEST(SlotFeatureCommandWalk, PicksAndSwitchesThenTheClosingTokenBuilds) {
  // setup grows by each step's statements. Each traced_part call starts a fresh session and
  // replays them untraced, so each step is checked against the state that all earlier steps leave,
  // and streaming the statements names the step that failed.
  std::string setup = started;
  for (const WalkStep& step : walk) {
    EXPECT_EQ(traced_part(setup, step.statements), doc(step.expected)) << step.statements;
    setup += step.statements;
  }

  // After the walk, the lookups give 10 20 30 40 50 and the build receives 10 30 20 40 50.
  // Argument 10 is therefore 10, argument 11 is 30 and argument 12 is 20. The show statements
  // print the two flags under their constants @315 and @44, and the checks search for those.
  std::string out = traced_part(setup + table_values + projected_centres,
                                "input @206\nshow change_pending_flag\nshow build_variant_flag\n");
  // The lookups run in table order; the build gets the second and third
  // looked-up values in swapped places (10 30 20, not 10 20 30).
  EXPECT_EQ(until(out, "get_current_object"),
            doc(token_reaches_dispatch("@206") + table_reads +
                "slot_feature_build 1 NIL 5 NIL OBJ NIL (SA SB SD) P1 P2 10 30 20 40 50\n"));
  // The selection was stored last: the element is created in its form, from
  // the first centre and the selection's first element.
  EXPECT_EQ(test::lines_starting(out, "create_named_element"),
            doc("create_named_element @45 @46 @1280 @53 @54 P1 @55 SA\n"));
  // Width 20 is twice the 10 taken from argument 10 while the size selector is off. Only one
  // outline is drawn because the slot type is still the 1 of the load.
  EXPECT_EQ(test::lines_starting(out, "draw_slot_outline"),
            "draw_slot_outline #S(point_2d 0 0) #S(point_2d 30 40) 20\n");
  // The closing signal and the wait come last. The change flag is back at 0 after the build, and
  // @44 is 1 because the last pick stored was the selection.
  EXPECT_EQ(from(out, "signal_step_event"), doc("signal_step_event @1366\n" + std::string(waits_at_initial_prompt) +
                                                "@315 = 0\n"
                                                "@44 = 1\n"));
}

// No step raised the change flag. Neither the untraced closing token in setup nor the traced one
// reads the table or calls the build: the trace goes straight from dispatch to the closing signal
// @1366.
TEST(SlotFeatureCommandWalk, ClosingTokenWithoutAChangeBuildsNothing) {
  std::string out = traced_part(std::string(started) + "input @206\n", "input @206\n");
  EXPECT_EQ(out, doc(token_reaches_dispatch("@206") + "signal_step_event @1366\n" + waits_at_initial_prompt));
}

// ------------------------------------------------ what the build is given

// A change made through the size selector or the slot type, then the closing
// token: the first outline is as wide as twice the build argument that the
// size selector (argument 2) picks, 10 when it is off and 12 when it is on,
// and slot type 2 draws a second outline from argument 11.  Nothing was
// picked, so build_variant_flag is still the 0 of the load: the element is
// created in the reference's form.
struct WidthCase : test::NamedCase {
  // These statements come after the start and raise the change through a setter, so the closing
  // token has something to build.
  std::string changes;  // after the start
  // Only this line of the trace is compared, so the case fixes every argument the build receives
  // after its change.
  std::string build;    // the build's call
  // The outline lines carry no markers and are compared as they are, without doc.
  std::string outlines;
};

class SlotFeatureCommandBuild : public ::testing::TestWithParam<WidthCase> {};

TEST_P(SlotFeatureCommandBuild, OutlineWidthsFollowTheArgumentsAsPassed) {
  const WidthCase& c = GetParam();
  // Each case starts fresh, makes its change, queues the five lookups and the two projections, and
  // then sends the closing token traced. The build's 10 30 20 from lookups 10 20 30 is the same
  // swap as in the walk, so argument 12 is 20 and argument 11 is 30.
  std::string out = traced_part(std::string(started) + c.changes + table_values + projected_centres, "input @206\n");
  EXPECT_EQ(test::lines_starting(out, "slot_feature_build"), doc(c.build));
  // No pick was made in any of these cases, so the element is created in form @1279 with NIL as
  // its last operand.
  EXPECT_EQ(test::lines_starting(out, "create_named_element"), doc("create_named_element @45 @46 @1279 @48 @49 NIL\n"));
  EXPECT_EQ(test::lines_starting(out, "draw_slot_outline"), c.outlines);
}

// Token @204 is followed by @211 or by @209. The build's second argument shows NIL for the first
// and T for the second.
const char* const size_selector_off = "input @204\ninput @211\n";
const char* const size_selector_on = "input @204\ninput @209\n";
// @197 is followed by TWO, which entry_choice_list offers and coerce_input_to_type turns into 2.
// The build's first argument becomes 2.
const char* const slot_type_2 =
    "input @197\nresult entry_choice_list (TWO)\nresult coerce_input_to_type 2\ninput TWO\n";

// Worked widths: with the selector on, twice argument 12 (20) gives 40. Slot type 2 then adds
// twice argument 11 (30), which gives 60, drawn after the first outline.
INSTANTIATE_TEST_SUITE_P(
    SlotFeatureCommand, SlotFeatureCommandBuild,
    ::testing::Values(WidthCase{"SelectorOffTakesArgument10", size_selector_off,
                                "slot_feature_build 1 NIL NIL T NIL NIL NIL NIL NIL 10 30 20 40 50\n",
                                "draw_slot_outline #S(point_2d 0 0) #S(point_2d 30 40) 20\n"},
                      WidthCase{"SelectorOnTakesArgument12", size_selector_on,
                                "slot_feature_build 1 T NIL T NIL NIL NIL NIL NIL 10 30 20 40 50\n",
                                "draw_slot_outline #S(point_2d 0 0) #S(point_2d 30 40) 40\n"},
                      WidthCase{"SlotType2AddsArgument11", std::string(slot_type_2) + size_selector_on,
                                "slot_feature_build 2 T NIL T NIL NIL NIL NIL NIL 10 30 20 40 50\n",
                                "draw_slot_outline #S(point_2d 0 0) #S(point_2d 30 40) 40\n"
                                "draw_slot_outline #S(point_2d 0 0) #S(point_2d 30 40) 60\n"}),
    test::CaseName());

// The reference pick, with value_is_marked answering T, skips the unmark. REF becomes the build's
// sixth argument and the element's last operand, and @44 stays 0 because the reference, not the
// selection, was stored.
TEST(SlotFeatureCommandBuild, StoredReferenceCreatesTheElementInItsForm) {
  std::string out = traced_part(std::string(started) +
                                    "result request_input_with_options (REF)\nresult value_is_marked T\n"
                                    "result mark_value MARKED\ninput @181\n" +
                                    table_values + projected_centres,
                                "input @206\nshow build_variant_flag\n");
  EXPECT_EQ(test::lines_starting(out, "slot_feature_build"),
            doc("slot_feature_build 1 NIL NIL T NIL REF NIL NIL NIL 10 30 20 40 50\n"));
  EXPECT_EQ(test::lines_starting(out, "create_named_element"), doc("create_named_element @45 @46 @1279 @48 @49 REF\n"));
  EXPECT_EQ(test::lines_starting(out, doc("@44 =")), doc("@44 = 0\n"));
}

// A size the build would compute with is missing: the build is refused before
// any of its calls, the size row (whose table reads gave nothing) is reported,
// and the change stays pending, so that the next closing token builds.
TEST(SlotFeatureCommandBuild, MissingSizeRefusesAndKeepsTheChange) {
  // The size selector is on, so the build would need argument 12, which the second lookup feeds.
  // Every error_report_text call answers NO_SIZE, the text report_message receives.
  std::string setup = std::string(started) + size_selector_on + "default error_report_text NO_SIZE\n";
  // The second lookup gives NIL. All five reads still run before the refusal, and @1340 is passed
  // to error_report_text for the report.
  std::string refused =
      traced_part(setup, "results lookup_table_value 10 | NIL | 30 | 40 | 50\ninput @206\nshow change_pending_flag\n");
  EXPECT_EQ(refused, doc(token_reaches_dispatch("@206") + table_reads +
                         "error_report_text @1340\n"
                         "report_message NO_SIZE\n"
                         "signal_step_event @1366\n" +
                         waits_at_initial_prompt + "@315 = 1\n"));

  // The refused closing token is replayed untraced, then fresh lookups are queued for the next
  // one. That build receives every size, and the flag left at 1 by the refusal drops to 0.
  std::string built = traced_part(
      setup + "results lookup_table_value 10 | NIL | 30 | 40 | 50\ninput @206\n" + table_values + projected_centres,
      "input @206\nshow change_pending_flag\n");
  EXPECT_EQ(test::lines_starting(built, "slot_feature_build"),
            doc("slot_feature_build 1 T NIL T NIL NIL NIL NIL NIL 10 30 20 40 50\n"));
  EXPECT_EQ(test::lines_starting(built, doc("@315 =")), doc("@315 = 0\n"));
}

// Here the selector is off, so argument 10 from the first lookup is present. The third lookup
// feeds argument 11 through the swap and gives NIL, and slot type 2 needs that argument for its
// second outline. No show is run, so the trace ends at the wait.
TEST(SlotFeatureCommandBuild, SlotType2WithoutItsSecondSizeIsRefused) {
  std::string out = traced_part(std::string(started) + slot_type_2 + "default error_report_text NO_SIZE\n",
                                "results lookup_table_value 10 | 20 | NIL | 40 | 50\ninput @206\n");
  EXPECT_EQ(out, doc(token_reaches_dispatch("@206") + table_reads +
                     "error_report_text @1340\n"
                     "report_message NO_SIZE\n"
                     "signal_step_event @1366\n" +
                     waits_at_initial_prompt));
}

// A size that is no number counts as missing: the build is refused in the
// same way, for each outline size the build reads.
TEST(SlotFeatureCommandBuild, SizeThatIsNoNumberIsRefused) {
  // Each case makes a different lookup position a non-number: T second (argument 12 with the
  // selector on), a string first (argument 10 without it), and a list third (argument 11 for slot
  // type 2).
  struct Case {
    const char* what;
    std::string setup;
    const char* sizes;
  } cases[] = {
      {"first size with the selector", std::string(size_selector_on), "10 | T | 30 | 40 | 50"},
      {"first size without the selector", "set change_pending_flag 1\n", "\"text\" | 20 | 30 | 40 | 50"},
      {"second size of slot type 2", std::string(slot_type_2), "10 | 20 | (1 2) | 40 | 50"},
  };
  // The second case sets change_pending_flag to 1 directly, raising the change without any setter,
  // so the size selector stays off and argument 10 is the size the outline needs.
  for (const Case& c : cases) {
    std::string out =
        traced_part(std::string(started) + c.setup + "default error_report_text NO_SIZE\n",
                    std::string("results lookup_table_value ") + c.sizes + "\ninput @206\nshow change_pending_flag\n");
    // As with the missing size, the flag stays at 1 in every case, so the change remains pending
    // after the refusal.
    EXPECT_EQ(out, doc(token_reaches_dispatch("@206") + table_reads +
                       "error_report_text @1340\n"
                       "report_message NO_SIZE\n"
                       "signal_step_event @1366\n" +
                       waits_at_initial_prompt + "@315 = 1\n"))
        << c.what;
  }
}

// ----------------------------------------------------- the other states

TEST(SlotFeatureCommandStates, NoApplyTokenSwitchesTheAmountOffThenSetsTheFlag) {
  // In setup, @199 switches the amount on and 5 is typed for it, which raises the change before
  // @202 is traced.
  std::string out = traced_part(std::string(started) +
                                    "result input_has_type T\nresult convert_step_input_c @270\n"
                                    "input @199\ninput 5\n",
                                "input @202\nshow change_pending_flag\n");
  // The unmarked key list holds @159 before @152 here because the amount was switched on earlier
  // in this session. In the second part of this test it was never switched on, and the list holds
  // only @152.
  EXPECT_EQ(out, doc(token_reaches_dispatch("@202") +
                     // S4: the amount off, keeping its kept value
                     "remove_from_list @159 (@159 @152)\n"
                     "set_form_field @182 @1362 @184 @185\n"
                     "set_form_field @182 @1430 @184 NIL @291 @262\n"
                     "signal_step_event @1364\n"
                     // label 37 on the NIL it stores: a value only when the
                     // host says so, otherwise on to the size selector
                     "input_is_value NIL\n"
                     "make_parameter_prompt @1344 NIL T\n"
                     "request_step_input NIL (NIL) NIL\n"
                     "=> NIL\n"
                     "@315 = 1\n"));

  // The flag is reset to 0 after the start, so the final 1 comes from this token alone.
  // input_is_value answers T twice: the first T routes @202 at the initial prompt, and the second
  // makes label 37 take the input as a value. That writes T to field @1431 and signals @1411
  // instead of prompting for the size selector.
  std::string taken = traced_part(std::string(started) + "set @315 0\n",
                                  "results input_is_value T | T\ninput @202\n"
                                  "show change_pending_flag\n");
  EXPECT_EQ(from(taken, "signal_step_event @1364"), doc("signal_step_event @1364\n"
                                                        "input_is_value NIL\n"
                                                        "set_form_field @182 @1431 @184 T\n"
                                                        "remove_from_list @159 (@152)\n"
                                                        "set_form_field @182 @1362 @184 @185\n"
                                                        "set_form_field @182 @1430 @184 NIL @291 @262\n"
                                                        "signal_step_event @1411\n" +
                                                        std::string(waits_at_initial_prompt) + "@315 = 1\n"));
}

// The size list switches the size row's choices between two remembered lists
// and remembers 0 or 10 for the size row.
struct SizeListCase : test::NamedCase {
  std::string chosen;   // what coerce_input_to_type makes of the input
  std::string choices;  // the global whose list the size row gets
  // This is the value expected in global 1292: 0 when the choice is 0 and 1 otherwise. Global 1299
  // is expected at 0 in the first case and at 10 in the other.
  std::string remembered;
};

class SlotFeatureCommandSizeList : public ::testing::TestWithParam<SizeListCase> {};

TEST_P(SlotFeatureCommandSizeList, ChoiceSwitchesTheSizeRowsList) {
  const SizeListCase& c = GetParam();
  // Globals 1293 and 1295 hold the two lists the size row can get, and @9 is sent untraced. The
  // traced part offers FIRST and SECOND, answers SECOND, and lets coerce_input_to_type decide the
  // value. Worked: 0 selects LIST_A and sets 1292 and 1299 to 0, while 3/2 selects LIST_B and sets
  // 1292 to 1 and 1299 to 10.
  std::string out = traced_part(
      std::string(started) + "set @1293 LIST_B\nset @1295 LIST_A\ninput @9\ndefault convert_value_for_field CV\n",
      "result entry_choice_list (FIRST SECOND)\nresult coerce_input_to_type " + c.chosen +
          "\ninput SECOND\nshow @1292\nshow @1297\nshow @1299\n");
  EXPECT_EQ(out, doc("entry_choice_list NIL\n"
                     "coerce_input_to_type @250 SECOND NIL\n"
                     "convert_value_for_field @250 NIL " +
                     c.chosen +
                     "\n"
                     "set_form_field @182 @1427 @184 CV\n"
                     "convert_value_for_field @250 NIL " +
                     c.chosen +
                     "\n"
                     "store_parameter_value @1303 NIL @128 " +
                     c.choices +
                     " slot_feature_size_row_source\n"
                     "signal_step_event @1395\n" +
                     waits_at_initial_prompt + "@1292 = " + c.remembered + "\n@1297 = " + c.choices +
                     "\n@1299 = " + (c.remembered == "0" ? "0" : "10") + "\n"));
}

// The Other case uses 3/2 to show that a value that is neither zero nor an integer takes the same
// branch as any non-zero choice.
INSTANTIATE_TEST_SUITE_P(SlotFeatureCommand, SlotFeatureCommandSizeList,
                         ::testing::Values(SizeListCase{"Zero", "0", "LIST_A", "0"},
                                           SizeListCase{"Other", "3/2", "LIST_B", "1"}),
                         test::CaseName());

TEST(SlotFeatureCommandStates, ConverterGivingNeitherAnswerStopsAtTheBoundAndWaits) {
  // The amount is opened with @199, and every convert_step_input_c answers OTHER, which the state
  // acts on as neither of its answers. The first conversion sees the typed 5, and each later one
  // sees the OTHER returned by the call before.
  std::string out = traced_part(std::string(started) + "input @199\n",
                                "result input_has_type T\ndefault convert_step_input_c OTHER\ninput 5\n");
  // Converted again after each end_parameter_step, up to the repeat bound;
  // then the state asks its prompt and waits.
  std::string first_two = "convert_step_input_c 5\nconvert_step_input_c OTHER\n";
  // Only the first two conversions are compared, since the number of repeats up to the bound is
  // left out of this check.
  EXPECT_EQ(test::lines_starting(out, "convert_step_input_c").substr(0, first_two.size()), first_two);
  // After the last end_parameter_step, the state asks its own prompt @1342 again and waits.
  EXPECT_EQ(from(out, "end_parameter_step"),
            "end_parameter_step\n"
            "make_parameter_prompt " +
                doc("@1342") +
                " NIL NIL\n"
                "request_step_input NIL (NIL) NIL\n"
                "=> NIL\n");
}

// ------------------------------------------------------ the closing label

TEST(SlotFeatureCommandClosing, WithoutApplyTheAltFinisherRunsAndTheMachineStops) {
  // With apply_on_finish NIL and input_is_value answering NIL to @172, the closing label releases
  // the selection's object, refreshes the parameter objects and returns NIL from the machine
  // without describing an operation. show state then lists status first, which is where until
  // cuts.
  std::string out =
      traced_part(std::string(started) + "state apply_on_finish NIL\n",
                  "result refresh_parameter_objects FINISHED\nresult input_is_value NIL\ninput @172\nshow state\n");
  EXPECT_EQ(until(out, "status ="), doc("input_is_value @172\n"
                                        "release_parameter_object NIL\n"
                                        "refresh_parameter_objects\n"
                                        "=> NIL\n"));
  // Stopping this way leaves resume label 40, unlike the 39 that finish leaves.
  EXPECT_NE(out.find("resume_label = 40\n"), std::string::npos) << out;
}

TEST(SlotFeatureCommandClosing, RefusedOperationRestartsAtTheInitialPrompt) {
  // With apply_on_finish T, the operation is described from the record and the details and then
  // begun. Here begin_operation answers NIL, so nothing is built and the state returns to the
  // initial prompt after the show-all signal.
  std::string out = traced_part(std::string(started) + "state apply_on_finish T\nstate status S\nstate detail D\n",
                                "result input_is_value NIL\ninput @172\nshow state\n");
  EXPECT_EQ(until(out, "status ="), doc("input_is_value @172\n"
                                        "make_operation_record @1457 (NIL NIL NIL 0 4 1) " +
                                        std::string(parameter_list) +
                                        "\n"
                                        "make_operation_details (((@161 T) (@159 NIL)) ((@152 NIL) (@154 NIL))) " +
                                        parameter_list +
                                        "\n"
                                        "begin_operation NIL\n"
                                        // action_done_result: the status cleared, no renewal (the
                                        // operation was not begun), the show-all key
                                        "signal_step_event @1416\n" +
                                        waits_at_initial_prompt));
  // Both the S and the D set in the state before the run are NIL afterwards.
  EXPECT_NE(out.find("status = NIL\ndetail = NIL\n"), std::string::npos) << out;
}

TEST(SlotFeatureCommandClosing, BegunOperationBuildsRenewsTheSelectionAndMarksTheReference) {
  // setup turns the size selector off and queues sizes and centres so that a build can run. It
  // also scripts the operation: BEGUN from begin_operation, @277 from end_operation and RENEWED
  // from the renewal. The first check is cut at the first lookup and covers the description and
  // the beginning; the second covers the end.
  std::string out = traced_part(std::string(started) + size_selector_off + table_values + projected_centres +
                                    "state apply_on_finish T\nresult make_operation_record (R1 R2)\n"
                                    "result make_operation_details (D1)\nresult begin_operation BEGUN\n"
                                    "result end_operation @277\nresult update_parameter_object RENEWED\n",
                                "result input_is_value NIL\ninput @172\n");
  EXPECT_EQ(until(out, "lookup_table_value"),
            doc("input_is_value @172\n"
                "make_operation_record @1457 (NIL NIL NIL 0 4 1) " +
                std::string(parameter_list) +
                "\n"
                "make_operation_details (((@161 T) (@159 NIL)) ((@152 NIL) (@154 NIL))) " +
                parameter_list +
                "\n"
                // the record followed by the details
                "begin_operation (R1 R2 D1)\n"
                "release_parameter_object NIL\n"
                "refresh_parameter_objects\n"
                "record_operation_option @11 NIL CTX\n"));
  // end_operation gets 0, the selection's object is updated with NIL for both operands, and
  // mark_value NIL follows before the show-all signal and the wait.
  EXPECT_EQ(from(out, "end_operation"), doc("end_operation 0\n"
                                            "update_parameter_object NIL NIL\n"
                                            "mark_value NIL\n"
                                            "signal_step_event @1416\n" +
                                            std::string(waits_at_initial_prompt)));
}

// ---------------------------------------------- finishing and resuming

TEST(SlotFeatureCommandLabels, FinishReleasesTheSelectionAndStopsAt39) {
  // finish runs the release and the refresh and prints its NIL. The input X after it prints only a
  // NIL of its own, since the machine has stopped with resume label 39.
  std::string out = traced_part(started, "finish\ninput X\nshow state\n");
  EXPECT_EQ(until(out, "status ="),
            "release_parameter_object NIL\n"
            "refresh_parameter_objects\n"
            "=> NIL\n"
            "=> NIL\n");
  EXPECT_NE(out.find("resume_label = 39\n"), std::string::npos) << out;
}

TEST(SlotFeatureCommandLabels, UnknownResumeLabelSignalsItsErrorWithTheLabel) {
  // Each label is written into the state before input X resumes the machine. Lerror is traced with
  // @279, the label and @1417, and the "!!" line is the session's report of that error.
  for (const char* label : {"21", "35", "5"}) {
    std::string out = traced_part(std::string(started) + "state resume_label " + label + "\n", "input X\n");
    EXPECT_EQ(out, doc(std::string("Lerror @279 ") + label + " @1417\n!! Lerror: @279 " + label + " @1417\n")) << label;
  }
}

TEST(SlotFeatureCommandLabels, AbortAfterAStepReturnsWithoutSignal) {
  // A status of trevix2:c169, set before @1348 arrives, makes the machine return NIL right after
  // the value check, with no dispatch signal. It is left at resume label 4.
  std::string out = traced_part(std::string(started) + "state status trevix2:c169\n", "input @1348\nshow state\n");
  EXPECT_EQ(until(out, "status ="), doc("input_is_value @1348\n=> NIL\n"));
  EXPECT_NE(out.find("resume_label = 4\n"), std::string::npos) << out;
}

// A pick request that counted arguments in its cursor: the count is copied
// back into the machine's argument at a start (a cons), not at a resume (NIL).
TEST(SlotFeatureCommandLabels, PickCursorIsCopiedBackOnlyIntoTheStartCursor) {
  // The replaced pick operation writes 2 into the cdr of its first argument, the machine's cursor
  // pair, and answers (OBJ). The first pick gets ((A B) . 0), and the next request_step_input
  // shows ((A B) . 2), so the start cursor took the count. The later pick receives (NIL . 0), and
  // the request after it shows NIL, so a resume keeps no count.
  auto counting = [] {
    host::define_operation("request_input_with_options", [](const host::Values& a) {
      rplacd(a.at(0), make_fixnum(2));
      return host::Values{host::read_all("(OBJ)", {}).at(0)};
    });
  };
  std::string script = doc(std::string(prelude) + "answer @177\ntrace ops\nrun slot_feature_command A B\ninput @177\n");
  // The counting hook is handed to test::run with the script. A non-zero session status stops the
  // test and prints the session's error text.
  test::SessionRun r = test::run(script, "ops", "trevix2", QUARNEL_MODULE_DIR, counting);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(test::lines_starting(r.out, "request_"),
            doc("request_step_input ((A B) . 0) (NIL) NIL\n"
                "request_input_with_options ((A B) . 0) @215 CTX @217 NIL @218 T @219 @1372 @221 NIL @222 NIL @223 "
                "#<closure> @224 NIL\n"
                "request_step_input ((A B) . 2) (NIL) NIL\n"
                "request_input_with_options (NIL . 0) @215 CTX @217 NIL @218 T @219 @1372 @221 NIL @222 NIL @223 "
                "#<closure> @224 NIL\n"
                "request_step_input NIL (NIL) NIL\n"));
}

// ------------------------------------------------------------ form

TEST(SlotFeatureCommandForm, DescribesSixteenEntriesInOneTailCall) {
  // The first call takes the queued DESCRIBED. The second finds nothing queued and gets NIL, while
  // passing the same description text as the first.
  std::string out = traced_part("",
                                "result make_form_description DESCRIBED\ncall slot_feature_form\n"
                                "call slot_feature_form\n");
  // Sixteen entry lists sit inside the one list that follows @1460, matching the count in the
  // test's name. Three of them carry nested lists of triples, and one of those lists has a single
  // triple.
  std::string description =
      "make_form_description @1458 @1459 ((@352 @1460 ("
      "(@354 @1461 @1331 @356 @1462 @1463) "
      "(@359 @1464 @1465) "
      "(@362 @1466 @1332 @69 @364 @1467 NIL NIL T) "
      "(@362 @1468 @1334 @367 @364 @1469 NIL NIL T) "
      "(@362 @1470 @1336 @367 @364 @1471 NIL NIL T) "
      "(@369 @1472 @1337 @371 @372 T @1473 NIL @1473 NIL NIL) "
      "(@369 @1474 @1338 @371 @375 T @1475 NIL @1475 NIL NIL) "
      "(@359 @1476 @1477) "
      "(@362 @1478 @1339 @250 @364 @1479 NIL NIL ((@1307 @1308 @1309) (@1311 @1312 @1313))) "
      "(@362 @1480 @1340 @250 @364 @1481 NIL NIL ((@1315 @1316 @1316))) "
      "(@362 @1482 @1341 @250 @364 @1483 NIL NIL ((@1318 @1319 @1320) (@1322 @1323 @1324) (@1326 @1327 @1328))) "
      "(@369 @1484 @1342 @371 @262 T @1485 NIL @1485 NIL NIL) "
      "(@354 @1486 @1343 @371 @1487 @1487) "
      "(@354 @1488 @1344 @356 @1489 @1490) "
      "(@392 @1491) "
      "(@354 @1492 @1345 @395 @1493 NIL))) "
      "(@397 @398) (@399)) @400 @401 @402 @401 @403 @1494\n";
  // The results are the description's own; the second call describes the
  // same form again.
  EXPECT_EQ(out,
            doc("slot_feature_form\n" + description + "=> DESCRIBED\nslot_feature_form\n" + description + "=> NIL\n"));
}

// ---------------------------------------------------------- handlers

struct HandlerCase : test::NamedCase {
  int key;
  std::vector<std::string> calls;  // then the handler's values
};

class SlotFeatureCommandHandlers : public ::testing::TestWithParam<HandlerCase> {};

TEST_P(SlotFeatureCommandHandlers, MakesItsCallsOperandByOperand) {
  const HandlerCase& c = GetParam();
  // get_form_field answers V1 to V4 in the order of the handler's reads, so a refresh's three
  // reads get V1 to V3 and a fourth read gets V4. The defaults give each panel call a recognisable
  // answer, and the two saved-panel getters answer once each.
  std::string setup =
      "results get_form_field V1 | V2 | V3 | V4\n"
      "default begin_panel_row ROW\ndefault show_panel_message SHOWN\ndefault place_panel_insert PLACED\n"
      "default add_field_item FIELD\ndefault end_panel_layout LAID_OUT\ndefault detach_form_builder DETACHED\n"
      "default notify_panel_tag_first FIRST\ndefault notify_panel_tag_second SECOND\n"
      "result get_saved_panel_state SAVED_STATE\nresult get_saved_panel_message SAVED_MESSAGE\n";
  EXPECT_EQ(run_handler(c.key, setup), lines(c.calls));
}

// The refresh every refresh handler opens with, its six texts from t on.
std::vector<std::string> refresh(int t, int first_read) {
  auto n = [](int k) { return "@" + std::to_string(k); };
  auto v = [](int i) { return "V" + std::to_string(i); };
  return {"update_command_values @1303",
          "get_form_field @182 @1427",
          "add_choice_entry_item " + n(t) + " @1478 " + n(t + 1) + " " + v(first_read),
          "get_form_field @182 @1428",
          "add_choice_entry_item " + n(t + 2) + " @1480 " + n(t + 3) + " " + v(first_read + 1),
          "get_form_field @182 @1429",
          "add_choice_entry_item " + n(t + 4) + " @1482 " + n(t + 5) + " " + v(first_read + 2)};
}

// Concatenates expected call lists. a is taken by value, so both operands stay as they were.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each case gives a handler key and the calls it makes in order, ending with its value after "=>".
// In every case with calls, the value is that of the last call: Close returns DETACHED and Open
// returns LAID_OUT from their defaults, while those ending in add_linked_option_item,
// add_insert_separator or a refresh return NIL. The NoCall keys show that @1347 and @1365 have
// handlers that make no call.
INSTANTIATE_TEST_SUITE_P(
    SlotFeatureCommand, SlotFeatureCommandHandlers,
    ::testing::Values(
        HandlerCase{"Close",
                    1495,
                    {"get_saved_panel_state", "restore_panel_state SAVED_STATE", "get_saved_panel_message",
                     "show_panel_message SAVED_MESSAGE", "detach_form_builder @1496 #<function slot_feature_form>",
                     "=> DETACHED"}},
        HandlerCase{"Open",
                    1497,
                    {"attach_form_builder @1496 #<function slot_feature_form>",
                     "begin_panel_row @1498",
                     "add_panel_row_label @1498",
                     "begin_panel_row @1499",
                     "add_panel_row_label @1499",
                     "add_panel_row_label @1500",
                     "add_panel_separator",
                     "begin_panel_row @1501",
                     "add_panel_row_label @1501",
                     "add_panel_row_label @1502",
                     "begin_panel_row @1503",
                     "add_panel_row_label @1503",
                     "add_panel_row_label @1504",
                     "begin_panel_row @1505",
                     "add_panel_row_label @1505",
                     "add_panel_row_label @1506",
                     "add_panel_separator",
                     "begin_panel_row @1507",
                     "add_panel_row_label @1507",
                     "add_panel_row_label @1508",
                     "add_insert_separator",
                     "begin_panel_row @1509",
                     "add_panel_row_label @1510",
                     "add_panel_row_label @1509",
                     "begin_panel_row @1511",
                     "add_panel_row_label @1512",
                     "add_panel_row_label @1511",
                     "begin_panel_row @1513",
                     "add_panel_row_label @1514",
                     "add_panel_row_label @1513",
                     "begin_panel_row @1515",
                     "add_panel_row_label @1515",
                     "add_panel_row_label @1516",
                     "begin_panel_row @1517",
                     "add_panel_row_label @1517",
                     "begin_panel_row @1518",
                     "add_panel_row_label @1518",
                     "begin_panel_row @1519",
                     "add_panel_row_label @1519",
                     "end_panel_layout",
                     "=> LAID_OUT"}},
        HandlerCase{"TagFirst", 1581, {"notify_panel_tag_first @1582", "=> FIRST"}},
        HandlerCase{"TagSecond", 1583, {"notify_panel_tag_second @1582", "=> SECOND"}},
        HandlerCase{"NoCallStep2", 1347, {"=> NIL"}}, HandlerCase{"NoCallStep39", 1365, {"=> NIL"}},
        HandlerCase{"MessageStep8", 1350, {"show_panel_message @1640", "=> SHOWN"}},
        HandlerCase{"MessageStep29", 1361, {"show_panel_message @1788", "=> SHOWN"}},
        HandlerCase{"RowsMessageStep17",
                    1357,
                    {"add_form_entry_item @1691 @1472 @1425",
                     "add_linked_option_item @1303 @1472 @1425 @1356 @1692 @1693 NIL NIL NIL",
                     "show_panel_message @1694", "begin_panel_row @1695",
                     "add_linked_option_item @1303 @1474 @1426 @1355 @1696 @1697 NIL NIL NIL", "=> NIL"}},
        HandlerCase{"RowsMessageStep35",
                    1364,
                    {"add_field_item @1834 @1431", "show_panel_message @1835", "begin_panel_row @1836",
                     "add_linked_option_item @1303 @1484 @1430 @1362 @1837 @1838 NIL NIL NIL", "=> NIL"}},
        HandlerCase{
            "InsertStep20",
            1358,
            {"add_form_entry_item @1718 @1474 @1426",
             "add_linked_option_item @1303 @1474 @1426 @1355 @1719 @1720 NIL NIL NIL", "show_panel_message @1721",
             "begin_panel_row @1722", "add_linked_option_item @1303 @1472 @1425 @1356 @1723 @1724 NIL NIL NIL",
             "place_panel_insert (@1725 @617 -210 -50)", "=> PLACED"}},
        HandlerCase{"RefreshStep7", 1371,
                    refresh(1633, 1) +
                        std::vector<std::string>{"begin_panel_row @1639", "add_field_item @1632 @1421", "=> FIELD"}},
        HandlerCase{"RefreshStep21", 1390,
                    refresh(1726, 1) + std::vector<std::string>{"begin_panel_row @1732",
                                                                "add_form_entry_item @1733 @1474 @1426",
                                                                "add_linked_option_item @1303 @1474 @1426 @1355 "
                                                                "@1734 @1735 NIL NIL NIL",
                                                                "add_insert_separator", "=> NIL"}},
        HandlerCase{"RefreshStep27", 1399,
                    refresh(1768, 1) + std::vector<std::string>{"begin_panel_row @1774", "get_form_field @182 @1428",
                                                                "add_choice_entry_item @1775 @1480 @1776 V4",
                                                                "begin_panel_row @1777", "=> ROW"}},
        HandlerCase{
            "RefreshStep36", 1411,
            refresh(1839, 1) + std::vector<std::string>{"add_field_item @1845 @1431", "add_field_item @1846 @1430",
                                                        "add_field_item @1847 @1431", "=> FIELD"}},
        HandlerCase{
            "RefreshStep43RowFirst", 1366,
            std::vector<std::string>{"begin_panel_row @1889"} + refresh(1890, 1) + std::vector<std::string>{"=> NIL"}}),
    test::CaseName());

// Each choice field is read just before each of its two items, so the six reads give V1 to V6 in
// order: @1427 twice, then @1428 twice, then @1429 twice. The last begin_panel_row supplies ROW as
// the handler's value.
TEST(SlotFeatureCommandHandlers, ShowAllShowsEveryParameterReadingEachChoiceFieldAnew) {
  std::string out =
      run_handler(1416, "results get_form_field V1 | V2 | V3 | V4 | V5 | V6\ndefault begin_panel_row ROW\n");
  EXPECT_EQ(out, lines({
                     "begin_panel_row @1520",  // the aux flag
                     "add_field_item @1521 @1421",
                     "add_field_item @1522 @1421",
                     "begin_panel_row @1523",  // the object
                     "add_form_entry_item @1524 @1466 @1422",
                     "add_form_entry_item @1525 @1466 @1422",
                     "add_panel_separator",
                     "begin_panel_row @1526",  // the first point
                     "add_form_entry_item @1527 @1468 @1423",
                     "add_form_entry_item @1528 @1468 @1423",
                     "begin_panel_row @1529",  // the second point
                     "add_form_entry_item @1530 @1470 @1424",
                     "add_form_entry_item @1531 @1470 @1424",
                     "begin_panel_row @1532",  // the reference
                     "add_form_entry_item @1533 @1472 @1425",
                     "add_linked_option_item @1303 @1472 @1425 @1356 @1534 @1535 NIL NIL NIL",
                     "add_form_entry_item @1536 @1472 @1425",
                     "add_linked_option_item @1303 @1472 @1425 @1356 @1537 @1538 NIL NIL NIL",
                     "add_panel_separator",
                     "begin_panel_row @1539",  // selection_param
                     "add_form_entry_item @1540 @1474 @1426",
                     "add_linked_option_item @1303 @1474 @1426 @1355 @1541 @1542 NIL NIL NIL",
                     "add_form_entry_item @1543 @1474 @1426",
                     "add_linked_option_item @1303 @1474 @1426 @1355 @1544 @1545 NIL NIL NIL",
                     "add_insert_separator",
                     "begin_panel_row @1546",  // choice_param
                     "get_form_field @182 @1427",
                     "add_choice_entry_item @1547 @1478 @1548 V1",
                     "begin_panel_row @1549",
                     "get_form_field @182 @1427",
                     "add_choice_entry_item @1550 @1478 @1551 V2",
                     "begin_panel_row @1552",
                     "begin_panel_row @1553",  // the size row
                     "get_form_field @182 @1428",
                     "add_choice_entry_item @1554 @1480 @1555 V3",
                     "begin_panel_row @1556",
                     "get_form_field @182 @1428",
                     "add_choice_entry_item @1557 @1480 @1558 V4",
                     "begin_panel_row @1559",
                     "begin_panel_row @1560",  // the slot type
                     "get_form_field @182 @1429",
                     "add_choice_entry_item @1561 @1482 @1562 V5",
                     "begin_panel_row @1563",
                     "get_form_field @182 @1429",
                     "add_choice_entry_item @1564 @1482 @1565 V6",
                     "begin_panel_row @1566",
                     "begin_panel_row @1567",  // the amount
                     "add_form_entry_item @1568 @1484 @1430",
                     "add_linked_option_item @1303 @1484 @1430 @1362 @1569 @1570 NIL NIL NIL",
                     "add_form_entry_item @1571 @1484 @1430",
                     "add_linked_option_item @1303 @1484 @1430 @1362 @1572 @1573 NIL NIL NIL",
                     "begin_panel_row @1574",  // the no-apply flag
                     "add_field_item @1575 @1431",
                     "add_field_item @1576 @1431",
                     "begin_panel_row @1577",  // the size selector
                     "add_field_item @1578 @1432",
                     "add_field_item @1579 @1432",
                     "begin_panel_row @1580",  // closing_param: a row without items, the tail call
                     "=> ROW",
                 }));
}

// None of these keys has a stored handler, so run_handler reports the host error naming the key as
// trevix2:c followed by its number, and nothing runs. Several of them are keys the walk signals,
// such as @1373 and @1406.
TEST(SlotFeatureCommandHandlers, KeysWithoutAHandlerRunNothing) {
  for (int key : {1373, 1384, 1389, 1393, 1406, 1409})
    EXPECT_EQ(run_handler(key), "!! handler: no handler is stored under trevix2:c" + std::to_string(key) + "\n") << key;
}

// ------------------------------------------------------ local functions

// The local functions one at a time: the main function runs with an engine
// that keeps the step machine without calling it, so the 49 cells are as the
// main function made them; a test gives them values, calls the function held
// in a cell and reads the host calls it made, its values, the cells and the
// module globals.
namespace sf = trevix2::slot_feature;

// This resolver is handed to test::read and host::read_all so that marked constants in the texts
// read here become the module's constants. An index with no constant raises a host error naming
// the index and the module, instead of giving a null object to the reader.
LAOBJ* trevix2_constant(std::string_view module, long index) {
  LAOBJ* c = host::module_constant(module, index);
  if (c == nullptr) host::error("no constant " + std::to_string(index) + " of " + std::string(module));
  return c;
}

// The fixture holds the step machine the command built and the trace collected since the last run.
// Every cell read or write goes through that machine's environment, which the local functions
// share.
class SlotFeatureCommandLocal : public ::testing::Test {
 protected:
  // The order of SetUp matters. run_command_engine is replaced before slot_feature_command is
  // called, so the engine keeps its second argument, the step machine, and returns NIL without
  // running it. CTX is set for action_context_value, as the record_operation_option calls show,
  // and tracing is switched on last, so only calls made inside a test reach trace_.
  void SetUp() override {
    host::reset_world();
    host::set_trace_level(host::TraceLevel::off);
    host::load_module(QUARNEL_MODULE_DIR, "trevix2");
    host::define_operation("run_command_engine", [this](const host::Values& a) {
      machine_ = a.at(1);
      return host::Values{host::nil()};
    });
    host::call_function(host::intern("slot_feature_command"), {});
    ASSERT_NE(machine_, nullptr);
    setq(host::intern("action_context_value"), host::intern("CTX"));
    host::set_trace_constants("trevix2");
    host::set_trace_sink([this](const std::string& line) { trace_ += line + "\n"; });
    host::set_trace_level(host::TraceLevel::ops);
  }

  // Turns off the trace settings that SetUp turned on, so a later test starts untraced and no sink
  // keeps capturing into a fixture that no longer exists.
  void TearDown() override {
    host::set_trace_sink({});
    host::set_trace_level(host::TraceLevel::off);
    host::set_trace_constants("");
    host::reset_stacks();
  }

  // Reads one value after doc, resolving its markers through trevix2_constant.
  LAOBJ* value(const std::string& text) { return test::read(doc(text), trevix2_constant); }
  // The value of cell k, reached from the step machine's environment (cell 49).
  LAOBJ*& cell(int k) {
    LAOBJ* c = static_cast<LCLOSURE*>(machine_)->environment;
    for (int i = sf::cell_count; i > k; --i) c = static_cast<LCONS*>(c)->rest;
    return static_cast<LCONS*>(c)->first;
  }
  void set(int k, const std::string& text) { cell(k) = value(text); }
  std::string shown(int k) { return host::trace_print(cell(k)); }
  // Reads the property under constant key from a property list held in cell k, giving NIL when it
  // is absent. kept_values and parameter_objects are checked this way under 152 and 154.
  std::string getf(int k, int key) {
    return host::trace_print(host::plist_get(cell(k), host::module_constant("trevix2", key), host::nil()));
  }
  LAOBJ* symbol(int k) { return host::module_constant("trevix2", k); }
  void set_global(int k, const std::string& text) { setq(symbol(k), value(text)); }
  // Reads the symbol value of the module's constant k, such as 315 for the change flag. This works
  // only when constant k is a symbol.
  std::string global(int k) { return host::trace_print(reinterpret_cast<LSYMBOL*>(symbol(k))->value); }

  // The next calls of `op` return these groups, separated by |.
  void results(const std::string& op, const std::string& groups) {
    // Each group between bars is read on its own and queued as one result of op, in order, so
    // "CONV1 | CONV2" gives CONV1 to the first call and CONV2 to the second. The last group runs
    // to the end of the text, once find reports no further bar.
    std::size_t from = 0;
    while (true) {
      std::size_t bar = groups.find('|', from);
      host::queue_result(host::intern(op), host::read_all(doc(groups.substr(from, bar - from)), trevix2_constant));
      if (bar == std::string::npos) break;
      from = bar + 1;
    }
  }

  // Calls the function of cell k; returns the host calls it made, then its
  // values after "=>" (or the host error after "!!").
  std::string run(int k, const std::string& arguments = "") {
    // Clearing trace_ leaves the returned text holding only this call's host calls, which the sink
    // appends. A LispError becomes a "!!" line after the stacks it left are reset, so a case can
    // check the error text and the loop can go on to its next case.
    trace_.clear();
    std::string out;
    try {
      host::Values r = host::call_function(cell(k), host::read_all(doc(arguments), trevix2_constant));
      out = "=>";
      for (LAOBJ* x : r) out.append(" ").append(host::trace_print(x));
    } catch (const LispError& e) {
      host::reset_stacks();
      out = std::string("!! ") + e.message();
    }
    return trace_ + out + "\n";
  }

  LAOBJ* machine_ = nullptr;
  std::string trace_;
};

// choice_lists holds key @128 with ROWS, so a choice converts ROWS with the size row value 10.
// @2894 followed by NIL turns the field write off, and @2894 YES keeps it on. With the write on,
// the first conversion fills the field and the second, CONV2, is the result; with it off, the only
// conversion gives CONV1.
TEST_F(SlotFeatureCommandLocal, LoadFieldsWritesOneFieldAndReturnsTheKeysValue) {
  struct Case {
    const char* what;
    const char* arguments;
    const char* expected;
  } cases[] = {
      {"a choice: converted for the field, and again for the result", "@128",
       "convert_value_for_field @250 ROWS 10\n"
       "set_form_field @182 @1428 @184 CONV1\n"
       "convert_value_for_field @250 ROWS 10\n"
       "=> CONV2\n"},
      {"a choice without loading: converted once, for the result", "@128 @2894 NIL",
       "convert_value_for_field @250 ROWS 10\n"
       "=> CONV1\n"},
      {"a centre: its field typed", "@1335 @2894 YES",
       "set_form_field @182 @1424 @184 P2 @291 @292\n"
       "=> P2\n"},
      {"the amount: its field has the value type", "@159",
       "set_form_field @182 @1430 @184 AMT @291 @262\n"
       "=> AMT\n"},
      {"without loading nothing is written", "@152 @2894 NIL", "=> REF\n"},
      {"a key that is no parameter is committed", "OTHER_KEY",
       "commit_form_fields @312 OTHER_KEY\n"
       "=> COMMITTED\n"},
  };
  set(sf::choice_lists, "(@128 ROWS)");
  set(sf::size_row_value, "10");
  set(sf::second_point_value, "P2");
  set(sf::amount_value, "AMT");
  set(sf::marked_value, "REF");
  for (const Case& k : cases) {
    // Clearing before each case keeps a result left untaken, such as CONV2 when only one
    // conversion ran, from reaching the next case.
    host::clear_scripted_results();
    results("convert_value_for_field", "CONV1 | CONV2");
    results("commit_form_fields", "COMMITTED");
    EXPECT_EQ(run(sf::fill_fields_cell, k.arguments), doc(k.expected)) << k.what;
  }
}

// Each case resets the object to OLD and the change flag to 0, so the stored object and the flag
// reflect that case alone. Worked: (OBJ) stores OBJ, returns @229 and raises the flag to 1. The
// alternative item @6508 is stored with the flag left at 0, and NIL or anything that is not a list
// keeps OLD.
TEST_F(SlotFeatureCommandLocal, SelectObjectUnwrapsStoresAndRaisesTheChange) {
  struct Case {
    const char* what;
    const char* pick;
    const char* result;
    const char* object;
    const char* flag;
  } cases[] = {
      {"a wrapped answer returns at once", "(@6507 V (OBJ))", "V", "OLD", "0"},
      {"an empty wrapper gives its items", "(@6507 NIL (OBJ X))", "@229", "OBJ", "1"},
      {"the alternative item is stored without a change", "(@6508 X)", "@247", "@6508", "0"},
      {"a plain list", "(OBJ)", "@229", "OBJ", "1"},
      {"an item NIL is stored all the same", "(NIL OBJ)", "@229", "NIL", "1"},
      {"NIL stores nothing", "NIL", "NIL", "OLD", "0"},
      {"a result that is no list counts as NIL", "SYM", "NIL", "OLD", "0"},
      {"a wrapper whose items are no list counts as NIL", "(@6507 NIL SYM)", "NIL", "OLD", "0"},
  };
  for (const Case& k : cases) {
    set(sf::object_value, "OLD");
    set_global(315, "0");
    EXPECT_EQ(run(sf::pick_object_cell, k.pick), doc(std::string("=> ") + k.result + "\n")) << k.what;
    EXPECT_EQ(shown(sf::object_value), doc(k.object)) << k.what;
    EXPECT_EQ(global(315), k.flag) << k.what;
  }
}

// Before each case the old reference is OLD, no key is unmarked, nothing is kept, the change flag
// is 0 and @44 is 7. A stored reference then shows as flag 1, @44 cleared to 0, @152 listed as
// unmarked and R kept under @152. When mark_value answers NIL, none of that happens and OLD stays.
TEST_F(SlotFeatureCommandLocal, SelectReferenceUnmarksOnlyAnUnmarkedOldReference) {
  struct Case {
    const char* what;
    const char* pick;
    const char* is_marked;
    const char* marked;  // what mark_value gives
    const char* expected;
    const char* reference;
    bool stored;  // set_reference ran, the key went active, the kept value
  } cases[] = {
      {"not marked: unmark the old reference", "(R S)", "NIL", "M",
       "value_is_marked R (OLD)\nunmark_value OLD NIL\nmark_value R\nset_form_field @182 @1356 @184 @187\n=> @229\n",
       "R", true},
      {"marked: no unmark", "(R)", "T", "M",
       "value_is_marked R (OLD)\nmark_value R\nset_form_field @182 @1356 @184 @187\n=> @229\n", "R", true},
      {"mark_value gives NIL: the old reference kept, nothing more", "(R)", "T", "NIL",
       "value_is_marked R (OLD)\nmark_value R\n=> NIL\n", "OLD", false},
      {"a wrapped answer returns at once", "(@6507 W)", "T", "M", "=> W\n", "OLD", false},
  };
  for (const Case& k : cases) {
    host::clear_scripted_results();
    set(sf::marked_value, "OLD");
    set(sf::unmarked_keys, "NIL");
    set(sf::kept_values, "NIL");
    set_global(315, "0");
    set_global(44, "7");
    results("value_is_marked", k.is_marked);
    results("mark_value", k.marked);
    EXPECT_EQ(run(sf::pick_marked_cell, k.pick), doc(k.expected)) << k.what;
    EXPECT_EQ(shown(sf::marked_value), doc(k.reference)) << k.what;
    EXPECT_EQ(global(315), k.stored ? "1" : "0") << k.what;
    EXPECT_EQ(global(44), k.stored ? "0" : "7") << k.what;
    EXPECT_EQ(shown(sf::unmarked_keys), k.stored ? doc("(@152)") : "NIL") << k.what;
    EXPECT_EQ(getf(sf::kept_values, 152), k.stored ? "R" : "NIL") << k.what;
  }
}

// parameter_objects starts as (@154 KEPT_OBJ). A stored selection passes that object to
// update_parameter_object, whose RENEWED replaces it under @154, and both flags go to 1. Worked:
// (A B NIL D) stores (A B D), ((A B) X NIL Y) stores (A B), and a non-NIL third element, as in (A
// B C D), is returned at once.
TEST_F(SlotFeatureCommandLocal, SelectSelectionStoresAListAndRenewsItsObject) {
  struct Case {
    const char* what;
    const char* pick;
    const char* expected;
    const char* selection;  // NULL: nothing stored
  } cases[] = {
      {"first element a list: the whole first element", "((A B) X NIL Y)",
       "remove_from_list NIL ((A B) X NIL Y)\n"
       "update_parameter_object (A B) KEPT_OBJ\n"
       "set_form_field @182 @1355 @184 @187\n"
       "=> @229\n",
       "(A B)"},
      {"first element no list: first, second and fourth", "(A B NIL D)",
       "remove_from_list NIL (A B NIL D)\n"
       "update_parameter_object (A B D) KEPT_OBJ\n"
       "set_form_field @182 @1355 @184 @187\n"
       "=> @229\n",
       "(A B D)"},
      {"a third element returns at once", "(A B C D)", "remove_from_list NIL (A B C D)\n=> C\n", nullptr},
      {"a first element NIL is the empty list: nothing stored", "(NIL B NIL D)",
       "remove_from_list NIL (NIL B NIL D)\n=> NIL\n", nullptr},
      {"only NILs", "(NIL NIL)", "remove_from_list NIL (NIL NIL)\n=> NIL\n", nullptr},
      {"a result that is no list counts as NIL", "SYM", "remove_from_list NIL NIL\n=> NIL\n", nullptr},
  };
  for (const Case& k : cases) {
    host::clear_scripted_results();
    set(sf::selection_value, "OLD");
    set(sf::parameter_objects, "(@154 KEPT_OBJ)");
    set(sf::unmarked_keys, "NIL");
    set(sf::kept_values, "NIL");
    set_global(315, "0");
    set_global(44, "0");
    results("update_parameter_object", "RENEWED");
    EXPECT_EQ(run(sf::pick_selection_cell, k.pick), doc(k.expected)) << k.what;
    // A null selection in the table means the cell keeps OLD and the kept value, the object and
    // both flags stay as set.
    bool stored = k.selection != nullptr;
    EXPECT_EQ(shown(sf::selection_value), stored ? k.selection : "OLD") << k.what;
    EXPECT_EQ(getf(sf::kept_values, 154), stored ? k.selection : "NIL") << k.what;
    EXPECT_EQ(getf(sf::parameter_objects, 154), stored ? "RENEWED" : "KEPT_OBJ") << k.what;
    EXPECT_EQ(global(44), stored ? "1" : "0") << k.what;
    EXPECT_EQ(global(315), stored ? "1" : "0") << k.what;
  }
}

// The cases with variable 0 only raise the change and answer 1. The other three return the value
// written into their cell beforehand and copy it into the named global, for example 12 into 1299.
// Each setter is called once with one argument and once with two, which is expected to fail with
// the arity error.
TEST_F(SlotFeatureCommandLocal, SettersRaiseTheChangeAndRememberTheirValues) {
  struct Case {
    int cell;
    int variable;  // 0: none
    const char* value;
    int global;  // the global that remembers it, 0: none
    const char* result;
  } cases[] = {
      {sf::touch_object_cell, 0, "", 0, "1"},
      {sf::set_first_point_cell, 0, "", 0, "1"},
      {sf::set_second_point_cell, 0, "", 0, "1"},
      {sf::touch_amount_cell, 0, "", 0, "1"},
      {sf::touch_end_profile_cell, 0, "", 0, "1"},
      {sf::set_size_row_cell, sf::size_row_value, "12", 1299, "12"},
      {sf::set_slot_type_cell, sf::slot_type_value, "2", 1301, "2"},
      {sf::set_size_selector_cell, sf::size_selector_value, "T", 1300, "T"},
  };
  for (const Case& k : cases) {
    set_global(315, "0");
    // The cell is written directly before the call, so the setter's value and the remembered
    // global come from it and not from the IGNORED argument.
    if (k.variable != 0) cell(k.variable) = value(k.value);
    EXPECT_EQ(run(k.cell, "IGNORED"), std::string("=> ") + k.result + "\n") << k.cell;
    EXPECT_EQ(global(315), "1") << k.cell;
    if (k.global != 0) {
      EXPECT_EQ(global(k.global), k.value) << k.cell;
    }
    EXPECT_EQ(run(k.cell, "A B"), "!! too many arguments\n") << k.cell;
  }
}

// With the window cell NIL, the function sets the aux window's visibility and item options and
// then hides it, returning hide_aux_window's HIDDEN. Global 1302 stays NIL and the change flag
// stays 0.
TEST_F(SlotFeatureCommandLocal, StoreAuxFlagRemembersItWithoutAChangeAndShowsTheWindow) {
  set(sf::window_value, "NIL");
  set_global(315, "0");
  results("hide_aux_window", "HIDDEN");
  EXPECT_EQ(run(sf::store_aux_flag_cell), doc("set_aux_window_visible NIL @1452 @1453 @1454 @1455 @1456\n"
                                              "set_item_options @1456 @3801 @3802 @3803 @1454\n"
                                              "hide_aux_window @1452 0\n"
                                              "=> HIDDEN\n"));
  EXPECT_EQ(global(1302), "NIL");
  EXPECT_EQ(global(315), "0");
}

// Neither a flag of 0 nor one of 2 makes the build run: each call makes no host call and returns
// NIL. The closing-token tests show that a flag of 1 does build.
TEST_F(SlotFeatureCommandLocal, ApplyBuildsOnlyWhileAChangeIsPending) {
  set_global(315, "0");
  EXPECT_EQ(run(sf::run_build_cell), "=> NIL\n");
  set_global(315, "2");
  EXPECT_EQ(run(sf::run_build_cell), "=> NIL\n");
}

// The pending pick is finished with the last step result, by the select
// function of its parameter, whose field is then loaded.  The results chosen
// here store nothing that raises the change, so that no build follows.
TEST_F(SlotFeatureCommandLocal, ActionFinishesAPendingPickFirst) {
  // pending names the parameter whose pick is unfinished: @148 for the object, @152 for the
  // reference and @154 for the selection, while OTHER has no select function and makes no select
  // call. Each step result is chosen to store without raising the change: @6508 as the alternative
  // item, R with mark_value answering NIL, and (A B C) with a third element.
  struct Case {
    const char* pending;
    const char* step_result;
    const char* calls;  // the select function's and load_fields' calls
    const char* object;
  } cases[] = {
      {"@148", "(@6508)", "set_form_field @182 @1422 @184 @6508\n", "@6508"},
      {"@152", "(R)",
       "value_is_marked R (NIL)\nunmark_value NIL NIL\nmark_value R\n"
       "set_form_field @182 @1425 @184 NIL\n",
       "NIL"},
      {"@154", "(A B C)", "remove_from_list NIL (A B C)\nset_form_field @182 @1426 @184 NIL\n", "NIL"},
      {"OTHER", "(OBJ)", "", "NIL"},
  };
  for (const Case& k : cases) {
    // Every cell the action reads is reset for each case, so the record_operation_option operand
    // is the object the select function left: @6508 in its case and NIL in the others.
    host::clear_scripted_results();
    set(sf::pending_pick, k.pending);
    set(sf::step_result, k.step_result);
    set(sf::record_operation, "NIL");
    set(sf::object_value, "NIL");
    set(sf::marked_value, "NIL");
    set(sf::selection_value, "NIL");
    set_global(315, "0");
    results("end_operation", "ENDED");
    // without record_operation the operation is neither described nor
    // begun, so nothing ends it: the action gives the build's value
    EXPECT_EQ(run(sf::action_cell), doc(std::string(k.calls) +
                                        "release_parameter_object NIL\n"
                                        "refresh_parameter_objects\n"
                                        "record_operation_option @11 " +
                                        k.object +
                                        " CTX\n"
                                        "=> NIL\n"))
        << k.pending;
    // After the action, the pending pick is cleared, the operation counts as begun, and the change
    // flag is still 0.
    EXPECT_EQ(shown(sf::pending_pick), "NIL");
    EXPECT_EQ(shown(sf::operation_begun), "T");
    EXPECT_EQ(global(315), "0");
  }
}

}  // namespace
