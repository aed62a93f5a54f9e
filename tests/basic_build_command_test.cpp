// basic_build_command: the direct-entry step machine, its local functions
// and its handlers, driven through sessions.  Expected lines are written from
// what the command must do; bare numbers in them are constants of trevix3.
#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace {

// Every session loads trevix2 and trevix3 and prints its trace with trevix3's constants, so all
// expected text in this file is written in trevix3's terms.
std::string session(const std::string& script) { return test::loaded_session("trevix2 trevix3", "trevix3", script); }
// Turns call lines written with bare numbers into trace lines; the tests rely on "set_form_field
// 90 1311 92 T" matching the printed "set_form_field trevix3:c90 trevix3:c1311 trevix3:c92 T",
// each line ending in a newline.
std::string lines(const std::vector<std::string>& calls) { return test::numbered_lines_of(calls, "trevix3"); }
// Spells one constant the way the trace prints it, e.g. c(1251) gives "trevix3:c1251"; it is used
// where a constant sits inside a list that lines() would not rewrite.
std::string c(int k) { return "trevix3:c" + std::to_string(k); }

// The reset at label 2: the target looked up, mark_value (NIL), every field
// written in parameter order; then label 2's value test and the prompt.
const std::string start_lines =
    "run_command_engine trevix3:c1249 #<closure> ((A B) . 0)\n" +
    lines({"find_named_object 234 1307 1308", "read_object_entry NIL 1309 1310", "mark_value NIL",
           "set_form_field 90 1311 92 NIL", "set_form_field 90 1312 92 NIL", "set_form_field 90 1313 92 NIL 172 173",
           "set_form_field 90 1314 92 NIL", "set_form_field 90 1315 92 NIL 172 139",
           "set_form_field 90 1316 92 NIL 172 139", "set_form_field 90 1317 92 NIL", "input_is_value NIL",
           "make_initial_prompt"}) +
    "request_step_input ((A B) . 0) (NIL) NIL\n=> NIL\n";

// The tail of every run that goes back to the command prompt: the prompt is made again and asked
// with NIL, and the step returns NIL.
const std::string prompt_lines = lines({"make_initial_prompt", "request_step_input NIL (NIL) NIL"}) + "=> NIL\n";

// The first run with parameters A and B must print exactly the reset and nothing else.
TEST(BasicBuildCommand, AFreshStartResetsEveryFieldAndAsksTheCommandPrompt) {
  EXPECT_EQ(session("run basic_build_command A B\n"), start_lines);
}

// The whole road: each parameter through its token, its request and its
// test or conversion, then closing_token, which builds at once with the
// values kept, finds the target again and asks the prompt.
TEST(BasicBuildCommand, EntriesAndConversionsReachTheBuildThroughTheClosingToken) {
  // Each "result" or "results" line sets what the named host call answers before the "input" that
  // follows it, so each parameter's token, its value test and its conversion are steered one by
  // one.
  std::string out = session(
      "run basic_build_command A B\n"
      "result input_is_value T\ninput trevix3:c1268\n"
      "result input_answers_prompt T\ninput OBJ\n"
      "result input_is_value T\ninput trevix3:c1270\n"
      "result input_has_type T\ninput POS\n"
      "results input_is_value T | T\n"
      "result request_input_with_options (trevix3:c6114 NIL (SEL1 SEL2))\ndefault mark_value T\n"
      "input trevix3:c1272\n"
      "result input_is_value T\ninput trevix3:c1274\n"
      "result input_has_type T\nresult convert_step_input trevix3:c146 EXTRA\ninput TEN\n"
      "result input_is_value T\ninput trevix3:c1276\n"
      "result input_has_type T\nresult convert_step_input trevix3:c146 NIL RAW\ninput FOUR\n"
      "result input_is_value T\nresult read_object_entry NEW_OBJ\ninput trevix3:c101\n");
  // The selection request with its fifteen operands, the store and its mark.
  EXPECT_NE(out.find(lines({"make_parameter_prompt 1258 NIL NIL"}) + "request_input_with_options (NIL . 0) " +
                     lines({"111 NIL 113 NIL 114 T 115 1290 117 T 118 NIL 120 NIL", "signal_step_event 1291",
                            "value_is_marked SEL1 (NIL)", "unmark_value NIL NIL", "mark_value SEL1",
                            "set_form_field 90 1314 92 SEL1", "signal_step_event 1292"})),
            std::string::npos)
      << out;
  // The first amount keeps its raw input, the second its replacement.
  EXPECT_NE(
      out.find(lines({"convert_step_input TEN", "set_form_field 90 1315 92 TEN 172 139", "signal_step_event 1299"})),
      std::string::npos)
      << out;
  // The second amount's conversion answers a third element, RAW, and the field gets RAW instead of
  // FOUR; each amount also signals its own event, 1299 for the first and 1304 for the second.
  EXPECT_NE(
      out.find(lines({"convert_step_input FOUR", "set_form_field 90 1316 92 RAW 172 139", "signal_step_event 1304"})),
      std::string::npos)
      << out;
  // closing_token: the build with (second, first, position, selection,
  // target), no operation bracket, the target found again.
  std::string closing = lines({"input_is_value 101", "signal_step_event 1265", "basic_build RAW TEN POS SEL1 OBJ"});
  // ASSERT stops the test here, because without the closing lines the offset computed on the next
  // line would be meaningless.
  ASSERT_NE(out.find(closing), std::string::npos) << out;
  // Everything the closing token caused after the build call itself.
  std::string tail = out.substr(out.find(closing) + closing.size());
  // The calls between the build and its first find_named_object are not checked; from the lookup
  // on, the text must match exactly down to the end of the prompt.
  EXPECT_EQ(
      tail.substr(tail.find("find_named_object")),
      lines({"find_named_object 234 1307 1319", "read_object_entry NIL 1320 1321", "set_form_field 90 1312 92 NEW_OBJ",
             "signal_step_event 1278", "begin_panel_row 1429", "add_form_entry_item 1430 1336 1312"}) +
          prompt_lines);
  // The closing token builds without begin_operation anywhere in the run, which separates it from
  // the action at label 26.
  EXPECT_EQ(out.find("begin_operation"), std::string::npos) << out;
}

// The window switch: toggle_on_token keeps T in the global and shows the
// auxiliary window through trevix2; the next start reads it back.
TEST(BasicBuildCommand, TheWindowSwitchIsRememberedForTheNextRun) {
  // Token c1266 turns the switch on and c104 answers its request; the second run has no
  // parameters, so only the stored flag can change what it writes.
  std::string out = session(
      "run basic_build_command A B\nresult input_is_value T\ninput trevix3:c1266\ninput trevix3:c104\n"
      "show basic_build_window_flag\nrun basic_build_command\n");
  // The switch signals event 1267 and asks prompt 1252 with T as its third operand.
  EXPECT_NE(out.find(lines(
                {"signal_step_event 1267", "make_parameter_prompt 1252 NIL T", "request_step_input NIL (NIL) NIL"})),
            std::string::npos)
      << out;
  // Field 1311 takes the new T, and trevix2's auxiliary window is made visible with its five
  // constants.
  EXPECT_NE(out.find(lines({"set_form_field 90 1311 92 T", "set_aux_window_visible T 1322 1323 1324 1325 1326"})),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("signal_step_event trevix3:c1280\n"), std::string::npos) << out;
  // The show statement prints the global under its trevix3 name, c1248.
  EXPECT_NE(out.find("trevix3:c1248 = T\n"), std::string::npos) << out;
  // The search starts at the last run_command_engine, so only the second run counts: its reset
  // writes field 1311 with T, where a fresh start writes NIL.
  EXPECT_NE(out.find("set_form_field trevix3:c90 trevix3:c1311 trevix3:c92 T\n", out.rfind("run_command_engine")),
            std::string::npos)
      << out;
}

// One row for each field 1311 through 1316 with two items each, a separator before the two amount
// rows, and a final row 1388 without items; the handler under 1305 and the closing cases both
// expect this sequence.
const std::vector<std::string> show_all_calls{"begin_panel_row 1370",
                                              "add_field_item 1371 1311",
                                              "add_field_item 1372 1311",
                                              "begin_panel_row 1373",
                                              "add_form_entry_item 1374 1336 1312",
                                              "add_form_entry_item 1375 1336 1312",
                                              "begin_panel_row 1376",
                                              "add_form_entry_item 1377 1341 1313",
                                              "add_form_entry_item 1378 1341 1313",
                                              "begin_panel_row 1379",
                                              "add_form_entry_item 1380 1343 1314",
                                              "add_form_entry_item 1381 1343 1314",
                                              "add_panel_separator",
                                              "begin_panel_row 1382",
                                              "add_form_entry_item 1383 1347 1315",
                                              "add_form_entry_item 1384 1347 1315",
                                              "begin_panel_row 1385",
                                              "add_form_entry_item 1386 1349 1316",
                                              "add_form_entry_item 1387 1349 1316",
                                              "begin_panel_row 1388"};

// One way into label 26: the state and host answers set up beforehand, and the text expected after
// the closing input.
struct ClosingCase : test::NamedCase {
  std::string setup;
  std::string want;  // the calls after the input that reaches the closing label
};

class BasicBuildClosing : public ::testing::TestWithParam<ClosingCase> {};

// finish_input_value at the prompt goes to label 26.
TEST_P(BasicBuildClosing, RunsTheActionOrTheRefresh) {
  // input_is_value answers NIL for the closing token, so c72 is not taken as a value and reaches
  // the closing label.
  const ClosingCase& k = GetParam();
  std::string out =
      session("run basic_build_command A B\n" + k.setup + "result input_is_value NIL\ninput trevix3:c72\nshow state\n");
  // 27 is the length of "input_is_value trevix3:c72\n", so `after` starts at the first call the
  // closing input caused.
  std::string after = out.substr(out.find("input_is_value trevix3:c72\n") + 27);
  // "status =" is the first line that show state prints, so `want` must match everything between
  // the closing input and the state display.
  EXPECT_EQ(after.substr(0, after.find("status =")), k.want);
}

// The build with all five values NIL, since no case enters any; it reads and restores the host
// mode around its work, then finds the target again and writes it into field 1312.
const std::string build_calls =
    lines({"basic_build NIL NIL NIL NIL NIL", "get_work_context", "get_host_mode", "set_host_mode 518",
           "create_named_element 525 526 1243 528 529 NIL 1244 NIL", "get_work_context",
           "transform_position NIL 533 534 535 NIL", "project_to_point_2d NIL", "add_circle 1246 NIL NIL",
           "apply_profile_to_object_by_amount 234 NIL 542 NIL", "finish_named_result 1247", "set_work_context NIL",
           "set_host_mode NIL", "find_named_object 234 1307 1319", "read_object_entry NIL 1320 1321",
           "set_form_field 90 1312 92 NIL"});
// The record has key 1327, the five NIL values, and the constants 1251 through 1263 with 65 placed
// between 1262 and 1263.
const std::string record_call =
    lines({"make_operation_record 1327 (NIL NIL NIL NIL NIL) (" + c(1251) + " " + c(1252) + " " + c(1253) + " " +
           c(1254) + " " + c(1255) + " " + c(1256) + " " + c(1257) + " " + c(1258) + " " + c(1259) + " " + c(1260) +
           " " + c(1261) + " " + c(1262) + " " + c(65) + " " + c(1263) + ")"});

// The same input gives three paths: without apply_on_finish only the refresh runs; with an
// accepted begin the record, the bracketed build and the mark come before event 1305 and the
// prompt; with the default begin_operation answer the record and the begin are followed straight
// by event 1305.
INSTANTIATE_TEST_SUITE_P(
    Cases, BasicBuildClosing,
    ::testing::Values(ClosingCase{{"without apply on finish the refresh runs and the machine stays"},
                                  "",
                                  lines({"refresh_parameter_objects"}) + "=> NIL\n"},
                      ClosingCase{{"the action brackets the build and a done result starts over at the prompt"},
                                  "state apply_on_finish T\nstate status BUSY\nresult begin_operation T\n"
                                  "result end_operation trevix3:c159\nresult mark_value MARKED\n",
                                  record_call + lines({"begin_operation NIL", "refresh_parameter_objects"}) +
                                      build_calls +
                                      lines({"end_operation NIL", "mark_value NIL", "signal_step_event 1305"}) +
                                      lines(show_all_calls) + prompt_lines},
                      ClosingCase{{"a refused operation builds nothing and marks nothing"},
                                  "state apply_on_finish T\n",
                                  record_call + lines({"begin_operation NIL", "signal_step_event 1305"}) +
                                      lines(show_all_calls) + prompt_lines}),
    test::CaseName());

TEST(BasicBuildCommand, TheFinishSignalRefreshesAndEndsAtLabelTwentyFive) {
  // The finish statement comes before any input, and the trailing "input X" checks that the
  // machine no longer takes input.
  std::string out = session("run basic_build_command A B\nfinish\nshow state\ninput X\n");
  // After the refresh the step returns NIL, and the state is cleared down to a resume label of 25.
  EXPECT_NE(out.find(lines({"refresh_parameter_objects"}) + "=> NIL\nstatus = NIL\ndetail = NIL\nresume_label = 25\n"),
            std::string::npos)
      << out;
  // Input X produces no value test, so the machine does not read it once it has stopped at 25.
  EXPECT_TRUE(out.ends_with("=> NIL\n") && out.find("input_is_value X") == std::string::npos) << out;
}

TEST(BasicBuildCommand, ALabelOutsideItsTableSignalsTheBadLabelError) {
  // Each label is placed straight into the state, and the input that follows resumes there.
  for (const char* label : {"3", "17", "27", "1"}) {
    std::string out = session(std::string("run basic_build_command\nstate resume_label ") + label + "\ninput X\n");
    // Each bad label ends the session with the Lerror call and the error line it raises.
    EXPECT_TRUE(out.ends_with(lines({"Lerror 161 NIL 1306"}) + "!! Lerror: trevix3:c161 NIL trevix3:c1306\n"))
        << label << "\n"
        << out;
  }
}

// A conversion that neither accepts nor refuses converts again without a
// request only up to the kit's bound, then asks the amount and waits.
TEST(BasicBuildCommand, AConversionThatKeepsAnsweringOtherwiseStopsAndAsks) {
  // The default makes every convert_step_input answer ODD, never an acceptance or a refusal.
  std::string out = session(
      "run basic_build_command\nstate resume_label 19\nresult input_has_type T\n"
      "default convert_step_input ODD\ninput 5\nshow state\n");
  // The retries end with end_parameter_step, then prompt 1260 is asked and the step returns NIL.
  EXPECT_NE(
      out.find(lines({"end_parameter_step", "make_parameter_prompt 1260 NIL NIL", "request_step_input NIL (NIL) NIL"}) +
               "=> NIL\n"),
      std::string::npos)
      << out;
  // The machine then waits at label 21 for the amount.
  EXPECT_NE(out.find("resume_label = 21\n"), std::string::npos) << out;
}

// One handler of each kind the command has, operand by operand.
TEST(BasicBuildCommand, HandlersOfEachKindMakeTheirCalls) {
  // key is the constant the handler is stored under, calls are its host calls in order, and result
  // is its printed value.
  struct Case {
    int key;
    std::vector<std::string> calls;
    std::string result;
  } cases[] = {
      {1355,
       {"get_saved_panel_state", "restore_panel_state NIL", "get_saved_panel_message", "show_panel_message NIL",
        "detach_form_builder 1356 #<function basic_build_form>"},
       "NIL"},
      {1357,
       {"attach_form_builder 1356 #<function basic_build_form>",
        "begin_panel_row 1358",
        "add_panel_row_label 1358",
        "begin_panel_row 1359",
        "add_panel_row_label 1359",
        "add_panel_row_label 1360",
        "begin_panel_row 1361",
        "add_panel_row_label 1361",
        "add_panel_row_label 1362",
        "begin_panel_row 1363",
        "add_panel_row_label 1363",
        "add_panel_row_label 1364",
        "add_panel_separator",
        "begin_panel_row 1365",
        "add_panel_row_label 1365",
        "add_panel_row_label 1366",
        "begin_panel_row 1367",
        "add_panel_row_label 1367",
        "add_panel_row_label 1368",
        "begin_panel_row 1369",
        "add_panel_row_label 1369",
        "end_panel_layout"},
       "NIL"},
      {1305, show_all_calls, "NIL"},
      {1389, {"notify_panel_tag_first 1390"}, "NIL"},
      {1391, {"notify_panel_tag_second 1390"}, "NIL"},
      {1264,
       {"add_field_item 1392 1311", "add_field_item 1393 1311", "add_form_entry_item 1394 1336 1312",
        "add_form_entry_item 1395 1341 1313", "add_form_entry_item 1396 1343 1314",
        "add_form_entry_item 1397 1347 1315", "add_form_entry_item 1398 1349 1316"},
       "NIL"},
      {1265, {}, "NIL"},
      {1283, {"begin_panel_row 1403", "add_field_item 1402 1311"}, "NIL"},
      {1269, {"show_panel_message 1404"}, "NIL"},
      {1292, {"begin_panel_row 1415", "add_form_entry_item 1416 1343 1314", "add_panel_separator"}, "NIL"},
  };
  for (const Case& k : cases) {
    // Each handler runs alone in a fresh session, so no call left over from another key can
    // appear.
    std::string out = session("handler " + c(k.key) + "\n");
    // Key 1265 makes no calls, so its whole output is "=> NIL".
    EXPECT_EQ(out, lines(k.calls) + "=> " + k.result + "\n") << k.key;
  }
}

}  // namespace

namespace {

// An operation the host began is ended also when an error leaves the build;
// the error then goes on.
TEST(BasicBuildCommand, AnErrorInTheBuildStillEndsTheOperationItBegan) {
  // The action is on, the host accepts the begin, and get_work_context fails with "broken" partway
  // through the build.
  std::string out = session(
      "run basic_build_command\nstate apply_on_finish T\nresult begin_operation T\n"
      "error get_work_context broken\nresult input_is_value NIL\ninput trevix3:c72\n");
  // end_operation is traced after the failing call and before the error line, so the operation is
  // closed before the error reaches the session.
  EXPECT_TRUE(out.ends_with(lines({"basic_build NIL NIL NIL NIL NIL", "get_work_context", "end_operation NIL"}) +
                            "!! get_work_context: broken\n"))
      << out;
}

// A selection the host refuses to mark is not stored: the selection keeps
// the value it held, the field is not rewritten, and the build gets the old
// value.
TEST(BasicBuildCommand, ARefusedMarkKeepsTheSelectionItHeld) {
  // The first selection SEL1 is marked with mark_value T; the second, SEL2, gets mark_value NIL,
  // so the host refuses it.
  std::string out = session(
      "run basic_build_command A B\n"
      "results input_is_value T | T\n"
      "result request_input_with_options (trevix3:c6114 NIL (SEL1))\nresult mark_value T\n"
      "input trevix3:c1272\n"
      "results input_is_value T | T\n"
      "result request_input_with_options (trevix3:c6114 NIL (SEL2))\nresult mark_value NIL\n"
      "input trevix3:c1272\n"
      "result input_is_value T\ninput trevix3:c101\n");
  // The second selection is checked against the held list (SEL1), SEL1 is unmarked, and only then
  // is marking SEL2 tried.
  EXPECT_NE(out.find("value_is_marked SEL2 (SEL1)\nunmark_value SEL1 NIL\nmark_value SEL2\n"), std::string::npos)
      << out;
  // Field 1314 is never written with SEL2.
  EXPECT_EQ(out.find("set_form_field trevix3:c90 trevix3:c1314 trevix3:c92 SEL2"), std::string::npos) << out;
  // The selection is the build's fourth operand, and it is still SEL1.
  EXPECT_NE(out.find("basic_build NIL NIL NIL SEL1 NIL\n"), std::string::npos) << out;
}

}  // namespace
