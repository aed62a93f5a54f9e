// three_way_build_command: its build script, its fixed mode helper, its step
// machine with its local functions, its handlers and its form, driven through
// sessions.  Expected lines are written from what the command must do; bare
// numbers in them are constants of trevix3 (integers are written @N).
#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace {

std::string session(const std::string& script) { return test::loaded_session("trevix2 trevix3", "trevix3", script); }

// Expected lines: bare numbers are constants of trevix3; "@N" is the integer N.
std::string lines(const std::vector<std::string>& calls) { return test::integer_lines_of(calls, "trevix3"); }
std::string from(const std::string& out, const std::string& first) { return test::from_line(out, first, "trevix3"); }

const std::string prompt_again = lines({"make_initial_prompt"}) + "request_step_input NIL (NIL) NIL\n=> NIL\n";

// ------------------------------------------------------------ the build

// The build with the projected position (3, 4) and the amount 10: the
// circle's centre is (13, 4); the variant string chooses the profile step.
TEST(ThreeWayBuild, RunsItsStepsAndTheProfileStepOfItsVariant) {
  struct Case {
    const char* switch_and_variant;
    std::vector<std::string> variant_steps;
  } cases[] = {
      {"NIL 7 OBJ OP 9 POS SRC \"value way\"", {"apply_profile_to_object_by_amount 540 234 541 542 @7"}},
      {"T 7 OBJ OP 9 POS SRC \"value way\"", {"apply_profile_to_object_by_amount 540 234 541 542 538"}},
      {"NIL 7 OBJ OP 9 POS SRC \"flag way, fixed amount\"", {"apply_profile_to_object_by_amount 540 234 544 542 @7"}},
      {"T 7 OBJ OP 9 POS SRC \"selection way\"", {"apply_profile_to_object_by_amount 540 234 546 547 @9"}},
      {"NIL 7 OBJ OP 9 POS SRC OTHER", {}},
  };
  for (const Case& k : cases) {
    std::vector<std::string> want = {"get_current_object",
                                     "get_host_mode",
                                     "set_host_mode 518",
                                     "set_current_object OBJ",
                                     "get_work_context",
                                     "make_create_operand SRC POS",
                                     "create_named_element 525 526 527 528 529 OP 530 OPERAND",
                                     "get_work_context",
                                     "transform_position POS 533 534 535 FRESH",
                                     "project_to_point_2d CARRIED",
                                     "point_2d @10 @0",
                                     "add_points #S(point_2d @3 @4) #S(point_2d @10 @0)",
                                     "add_circle 537 #S(point_2d @13 @4) @10"};
    want.insert(want.end(), k.variant_steps.begin(), k.variant_steps.end());
    for (const char* line : {"attach_named_item_to_object 548 OBJ 549 550 551 552", "finish_named_result 553",
                             "set_work_context SAVED", "set_current_object CURRENT", "set_host_mode MODE"})
      want.push_back(line);
    EXPECT_EQ(session("results get_work_context SAVED | FRESH\nresult get_current_object CURRENT\n"
                      "result get_host_mode MODE\nresult make_create_operand OPERAND\n"
                      "result transform_position CARRIED\nresult project_to_point_2d #S(point_2d 3 4)\n"
                      "call three_way_build 10 " +
                      std::string(k.switch_and_variant) + "\n"),
              "three_way_build 10 " + std::string(k.switch_and_variant) + "\n" + lines(want) + "=> NIL\n")
        << k.switch_and_variant;
  }
}

// With steps_enabled NIL no guarded operation is called, make_create_operand
// neither; the plain calls still run, and the script's value is the skipped
// outcome's of its last step.
TEST(ThreeWayBuild, SkippedStepsLeaveOnlyThePlainCalls) {
  std::string out = session(
      "set steps_enabled NIL\nresult project_to_point_2d #S(point_2d 3 4)\n"
      "default skipped_step_outcome T DONE\ncall three_way_build 10 T 7 OBJ OP 9 POS SRC "
      "\"value way\"\n");
  std::string skip = "skipped_step_outcome 521 522";
  EXPECT_EQ(from(out, "get_current_object"),
            lines({"get_current_object", "get_host_mode", skip, skip, "get_work_context", skip, "get_work_context",
                   "transform_position POS 533 534 535 NIL", "project_to_point_2d NIL", "point_2d @10 @0",
                   "add_points #S(point_2d @3 @4) #S(point_2d @10 @0)", skip, skip, skip, skip, skip, skip, skip}) +
                "=> DONE\n");
}

// An error in a plain call ends the script, but the states saved by then are
// given back first, each by its guarded step.
TEST(ThreeWayBuild, AnErrorInAPlainCallStillGivesTheSavedStatesBack) {
  std::string out = session("error transform_position no frame\ncall three_way_build 10 NIL 7 OBJ OP 9 POS SRC X\n");
  EXPECT_EQ(from(out, "transform_position"), lines({"transform_position POS 533 534 535 NIL", "set_work_context NIL",
                                                    "set_current_object NIL", "set_host_mode NIL"}) +
                                                 "!! transform_position: no frame\n");
}

TEST(ThreeWayBuild, TheFixedModeHelperRunsItsNamedActionWhateverItsArguments) {
  EXPECT_EQ(session("result run_named_action DONE\ncall three_way_build_fixed_mode A B\n"),
            "three_way_build_fixed_mode A B\n" + lines({"run_named_action 38 39 40"}) + "=> DONE\n");
}

// ------------------------------------------------------------ the command

// An amount typed and accepted at its step, then the closing token: the
// trigger halves the amount and runs the build with the flag way's variant
// (the start chose the flag way), then signals key 33.
std::string amount_of(const std::string& amount) {
  return "input trevix3:c85\nresult input_has_type T\nresult convert_step_input_b trevix3:c146\ninput " + amount + "\n";
}

TEST(ThreeWayBuildCommand, TheClosingTokenBuildsWithHalfTheAmountOnceAfterAChange) {
  std::string out = session("run three_way_build_command\n" + amount_of("10") +
                            "result project_to_point_2d #S(point_2d 0 0)\ninput trevix3:c101\ninput trevix3:c101\n"
                            "show change_pending_flag\nshow computed_build_amount\n");
  std::string tail = from(out, "forward_callback_value 101");
  EXPECT_EQ(tail.substr(0, tail.find("get_current_object")),
            lines({"forward_callback_value 101 NIL", "three_way_build @5 T NIL NIL NIL NIL NIL NIL 210"}));
  std::string second = tail.substr(tail.find("set_host_mode NIL"));
  EXPECT_EQ(second.substr(second.find('\n') + 1),
            lines({"signal_step_event 102", "begin_panel_row 507", "add_record_key_item 508 NIL NIL 196"}) +
                prompt_again +
                lines({"input_is_value 101", "signal_step_event 73", "forward_callback_value 101 NIL",
                       "signal_step_event 102", "begin_panel_row 507", "add_record_key_item 508 NIL NIL 196"}) +
                prompt_again + "trevix3:c202 = 0\ntrevix3:c204 = 5\n");
}

// Every value the build takes set through its step (the object OBJ picked,
// the position POS, the operand OPD picked and marked, the source SRC, the
// amount 10), then one of the three ways, then the closing token: the build
// gets (half the amount, the flag way's flag, the value way's value, the
// object, the operand, the selection way's value, the position, the source,
// the variant).  The ways exclude each other, so each case leaves two of
// their three values NIL; across the three cases every two arguments differ
// in at least one.
TEST(ThreeWayBuildCommand, TheBuildGetsEachValueInItsPlace) {
  struct Case {
    const char* way;
    const char* script;
    const char* arguments;
  } cases[] = {
      {"the flag way, chosen at the start", "", "@5 T NIL OBJ OPD NIL POS SRC 210"},
      {"the value way",
       "input trevix3:c87\nresult input_has_type T\nresult convert_step_input_b trevix3:c146\ninput 7\n",
       "@5 NIL @7 OBJ OPD NIL POS SRC 207"},
      {"the selection way", "result request_input_with_options (SEL)\nresult mark_value T\ninput trevix3:c97\n",
       "@5 NIL NIL OBJ OPD SEL POS SRC 208"},
  };
  const std::string values =
      "result request_input_with_options (OBJ)\ninput trevix3:c77\n"
      "input trevix3:c79\nresult input_has_type T\ninput POS\n"
      "result request_input_with_options (OPD)\nresult mark_value T\ninput trevix3:c81\n"
      "input trevix3:c83\nresult input_has_type T\ninput SRC\n" +
      amount_of("10");
  for (const Case& k : cases) {
    std::string out = session("run three_way_build_command\n" + values + k.script +
                              "result project_to_point_2d #S(point_2d 0 0)\ninput trevix3:c101\n");
    EXPECT_NE(out.find(lines({"forward_callback_value 101 NIL", std::string("three_way_build ") + k.arguments})),
              std::string::npos)
        << k.way << "\n"
        << out;
  }
}

// A build with a change pending but no amount entered is refused before any
// of its calls: the amount's parameter is reported and the change stays
// pending.
TEST(ThreeWayBuildCommand, ABuildWithoutAnAmountIsRefusedAndTheChangeKept) {
  std::string out = session(
      "run three_way_build_command\nset change_pending_flag 1\n"
      "result error_report_text TEXT\ninput trevix3:c101\nshow change_pending_flag\n");
  EXPECT_EQ(from(out, "forward_callback_value 101"),
            lines({"forward_callback_value 101 NIL", "error_report_text 58", "report_message TEXT",
                   "signal_step_event 102", "begin_panel_row 507", "add_record_key_item 508 NIL NIL 196"}) +
                prompt_again + "trevix3:c202 = 1\n");
}

// The action: the operation recorded with its details and begun, the object
// recorded, the trigger inside the bracket (no change: NIL), end_operation.
// Refused, it is a completed action that marks nothing.
TEST(ThreeWayBuildCommand, TheActionBracketsTheTriggerAndARefusalStartsOver) {
  std::string finish =
      "state apply_on_finish T\nresult make_operation_record (REC)\n"
      "result make_operation_details (DETAILS)\nresult input_is_value NIL\n";
  std::string table = "(47 48 49 50 51 52 53 54 55 56 57 58 59 60 61 62 63 64 65 66)";
  std::string record =
      lines({"input_is_value 72", "make_operation_record 217 (NIL NIL NIL NIL NIL) " + table,
             "make_operation_details (((63 T) (59 NIL) (61 NIL))) " + table, "begin_operation (REC DETAILS)"});
  std::string applied = session("run three_way_build_command\n" + finish +
                                "result begin_operation T\nresult end_operation OVER\ninput trevix3:c72\nshow state\n");
  EXPECT_EQ(from(applied, "input_is_value 72"),
            record + lines({"refresh_parameter_objects", "record_operation_option 12 NIL NIL", "end_operation NIL"}) +
                "=> NIL\nstatus = NIL\ndetail = NIL\nresume_label = 36\nprevious_input = NIL\n"
                "current_input = OVER\napply_on_finish = T\n");
  std::string refused = session("run three_way_build_command\n" + finish + "input trevix3:c72\n");
  std::string tail = from(refused, "input_is_value 72");
  std::string want = record + lines({"signal_step_event 160", "begin_panel_row 292"});
  EXPECT_EQ(tail.substr(0, want.size()), want);
  EXPECT_EQ(tail.substr(tail.size() - prompt_again.size()), prompt_again);
}

// The window flag switched on at its step: the flag stored and shown, the
// remembered flag set, and the auxiliary window of trevix2 shown.  A locked
// flag is reported and keeps its value, but its fields are written and its
// setter runs all the same.
TEST(ThreeWayBuildCommand, TheWindowFlagShowsTheAuxiliaryWindowOfTrevix2) {
  std::string out = session(
      "run three_way_build_command\ninput trevix3:c75\nresult aux_window_exists T\n"
      "input trevix3:c104\nshow three_way_build_window_flag\n");
  EXPECT_EQ(from(out, "list_contains 47"),
            lines({"list_contains 47 NIL", "set_form_field 90 165 92 T", "set_form_field 90 166 92 T",
                   "set_aux_window_visible T 212 213 214 215 216", "aux_window_exists 212", "show_aux_window 212 @0",
                   "set_item_options 216 trevix2:c3801 trevix2:c3802 trevix2:c3803 212", "signal_step_event 106",
                   "add_field_item 384 165", "add_field_item 385 165", "add_record_key_item 386 NIL NIL 167"}) +
                prompt_again + "trevix3:c35 = T\n");
  std::string locked = session(
      "run three_way_build_command\ninput trevix3:c75\nresult list_contains T\n"
      "result error_report_text TEXT\ninput trevix3:c104\n");
  std::string want =
      lines({"list_contains 47 NIL", "error_report_text 48", "report_message TEXT", "set_form_field 90 165 92 NIL",
             "set_form_field 90 166 92 NIL", "set_aux_window_visible NIL 212 213 214 215 216"});
  EXPECT_EQ(from(locked, "list_contains 47").substr(0, want.size()), want);
}

// The value way's token: the flag way and the selection way given up, the
// kept value taken back (NIL before any was accepted), then its value asked.
TEST(ThreeWayBuildCommand, TheValueWaysTokenSwitchesWaysBeforeAskingItsValue) {
  std::string out = session("run three_way_build_command\ninput trevix3:c87\n");
  EXPECT_EQ(from(out, "forward_callback_value 87"), lines({"forward_callback_value 87 NIL",
                                                           "set_form_field 90 191 92 NIL",
                                                           "set_form_field 90 192 92 NIL",
                                                           "set_option_state NIL 88 NIL 89 (NIL)",
                                                           "set_option_state NIL 88 T",
                                                           "remove_from_list 61 NIL",
                                                           "set_form_field 90 91 92 93",
                                                           "set_form_field 90 188 92 NIL",
                                                           "set_form_field 90 189 92 NIL",
                                                           "set_form_field 90 94 92 95",
                                                           "set_form_field 90 185 92 NIL 172 139",
                                                           "set_form_field 90 186 92 NIL",
                                                           "signal_step_event 96",
                                                           "add_form_entry_item 437 252 185",
                                                           "add_linked_option_item 36 252 185 94 438 439 NIL NIL NIL",
                                                           "show_panel_message 440",
                                                           "begin_panel_row 441",
                                                           "begin_panel_row 442",
                                                           "add_linked_option_item 36 255 188 91 443 444 NIL NIL NIL",
                                                           "make_parameter_prompt 60 NIL NIL"}) +
                                                        "request_step_input NIL (NIL) NIL\n=> NIL\n");
}

// The flag way's token: both other ways cleared; its step asks for nothing
// and tests NIL, which is no value, so the machine stops at its finishing
// label.
TEST(ThreeWayBuildCommand, TheFlagWaysStepAsksForNothing) {
  std::string out = session(
      "run three_way_build_command\nresult refresh_parameter_objects DONE\n"
      "input trevix3:c99\nshow state\n");
  std::string tail = from(out, "signal_step_event 100");
  EXPECT_EQ(tail.substr(tail.find("input_is_value NIL")),
            lines({"input_is_value NIL", "refresh_parameter_objects"}) +
                "=> NIL\nstatus = NIL\ndetail = NIL\nresume_label = 35\nprevious_input = NIL\n"
                "current_input = DONE\napply_on_finish = NIL\n");
}

// A selection stored as the object raises the change and is shown; a
// selection request that finds the object's parameter locked stores nothing:
// the store reads as a refused input.
TEST(ThreeWayBuildCommand, AStoredObjectRaisesTheChange) {
  std::string out = session(
      "run three_way_build_command\nresult request_input_with_options (O)\n"
      "input trevix3:c77\nshow change_pending_flag\n");
  EXPECT_EQ(
      from(out, "make_parameter_prompt 50"),
      "make_parameter_prompt trevix3:c50 NIL NIL\nrequest_input_with_options (NIL . 0) " +
          test::numbered_constants_of("111 NIL 113 NIL 114 T 115 116 117 NIL 118 NIL 119 #<closure> 120 NIL\n",
                                      "trevix3") +
          lines({"signal_step_event 121", "list_contains 49 NIL", "set_form_field 90 168 92 O",
                 "set_form_field 90 169 92 O", "signal_step_event 122", "begin_panel_row 392",
                 "add_form_entry_item 393 233 168", "add_record_key_item 394 395 NIL 170", "add_panel_separator"}) +
          prompt_again + "trevix3:c202 = 1\n");
}

// The operand and the selection way are both marked values: a store of either
// unmarks the value it held and keeps the other's value marked, so
// unmark_value gets the held value and a list of the other's.  Each case
// picks three items, each marked by the host (value_is_marked answers NIL:
// not marked for the held value already); the second pick finds the first
// one held, the third re-picks the first parameter with both held.  The
// selection way's token takes the kept value of the way back before its
// request, so the re-picked way holds its first pick.
TEST(ThreeWayBuildCommand, AMarkedStoreKeepsTheOtherMarkedValueMarked) {
  auto pick = [](const std::string& token, const std::string& item) {
    return "result request_input_with_options (" + item + ")\nresult mark_value T\ninput trevix3:c" + token + "\n";
  };
  struct Case {
    const char* what;
    std::string picks;
    std::vector<std::string> marks;  // every value_is_marked, unmark_value and mark_value after the start
  } cases[] = {
      {"the operand re-picked while a selection way is held",
       pick("81", "P1") + pick("97", "SW") + pick("81", "P2"),
       {"value_is_marked P1 (NIL)", "unmark_value NIL (NIL)", "mark_value P1", "value_is_marked SW (NIL)",
        "unmark_value NIL (P1)", "mark_value SW", "value_is_marked P2 (P1)", "unmark_value P1 (SW)", "mark_value P2"}},
      {"the selection way re-picked while an operand is held",
       pick("97", "S1") + pick("81", "OP") + pick("97", "S2"),
       {"value_is_marked S1 (NIL)", "unmark_value NIL (NIL)", "mark_value S1", "value_is_marked OP (NIL)",
        "unmark_value NIL (S1)", "mark_value OP", "value_is_marked S2 (S1)", "unmark_value S1 (OP)", "mark_value S2"}},
  };
  for (const Case& k : cases) {
    std::string out = session("run three_way_build_command\n" + k.picks);
    std::size_t first_request = out.find("\nrequest_input_with_options ");
    ASSERT_NE(first_request, std::string::npos) << k.what << "\n" << out;
    std::vector<std::string> marks;
    for (const std::string& line : test::lines_of(out.substr(first_request + 1)))
      if (test::starts_with(line, "value_is_marked ") || test::starts_with(line, "unmark_value ") ||
          test::starts_with(line, "mark_value "))
        marks.push_back(line);
    EXPECT_EQ(test::joined(marks), test::joined(k.marks)) << k.what << "\n" << out;
  }
}

TEST(ThreeWayBuildCommand, FinishesAtItsFinishingLabelAndRefusesALabelItDoesNotHave) {
  EXPECT_EQ(from(session("run three_way_build_command\nfinish\ninput X\n"), "refresh_parameter_objects"),
            lines({"refresh_parameter_objects"}) + "=> NIL\n=> NIL\n");
  EXPECT_EQ(from(session("run three_way_build_command\nstate resume_label 18\ninput NIL\n"), "Lerror"),
            "Lerror trevix3:c161 NIL trevix3:c162\n!! Lerror: trevix3:c161 NIL trevix3:c162\n");
}

TEST(ThreeWayBuildCommand, HandlersMakeTheirCallsOperandByOperand) {
  EXPECT_EQ(session("handler trevix3:c86\n"),
            lines({"trigger_mode_helper 427", "show_panel_message 428"}) + "=> NIL\n");
  EXPECT_EQ(session("handler trevix3:c152\n"),
            lines({"begin_panel_row 445", "add_form_entry_item 446 252 185",
                   "add_linked_option_item 36 252 185 94 447 448 NIL NIL NIL", "add_record_key_item 449 450 451 187",
                   "add_record_key_item 452 NIL NIL 453"}) +
                "=> NIL\n");
  EXPECT_EQ(session("handler trevix3:c505\n"),
            lines({"begin_panel_row 506", "add_field_item 502 191", "add_record_key_item 503 NIL NIL 193",
                   "add_record_key_item 504 NIL NIL 453"}) +
                "=> NIL\n");
  EXPECT_EQ(session("handler trevix3:c73\nhandler trevix3:c103\nhandler trevix3:c76\n"), "=> NIL\n=> NIL\n=> NIL\n");
  std::string open = session("handler trevix3:c274\n");
  EXPECT_EQ(open.substr(0, open.find('\n')), "attach_form_builder trevix3:c273 #<function three_way_build_form>");
}

TEST(ThreeWayBuildCommand, TheFormDescribesItsFourteenEntries) {
  EXPECT_EQ(session("call three_way_build_form\n"),
            "three_way_build_form\n" +
                lines({"make_form_description 220 221 ((222 223 ((224 225 48 226 227 228) (229 230 231) (232 233 50 "
                       "234 235 236 NIL NIL T) (232 237 52 238 235 239 NIL NIL T) (232 240 54 241 235 242 NIL NIL T) "
                       "(232 243 56 238 235 244 NIL NIL T) (245 246) (229 247 248) (232 249 58 139 235 250 NIL NIL "
                       "T) (251 252 60 253 139 T 254 NIL 254 NIL NIL) (251 255 62 253 241 T 256 NIL 256 NIL NIL) "
                       "(224 257 64 253 258 258) (245 259) (224 260 66 261 262 NIL))) (263 264) (265)) 266 267 268 "
                       "267 269 270"}) +
                "=> NIL\n");
}

}  // namespace
