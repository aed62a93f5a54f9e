// toggle_item_dialog_command: its build trigger through trevix2's
// item_dialog_build, its step machine with its switching pairs and its local
// functions, its mode helper and its handlers, driven through sessions.
// Expected lines are written from what the command must do; bare numbers in
// them are constants of trevix3 (integers are written @N).
#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace {

std::string session(const std::string& script) { return test::loaded_session("trevix2 trevix3", "trevix3", script); }

std::string lines(const std::vector<std::string>& calls) { return test::integer_lines_of(calls, "trevix3"); }
std::string from(const std::string& out, const std::string& first) { return test::from_line(out, first, "trevix3"); }

const std::string prompt_again = lines({"make_initial_prompt"}) + "request_step_input NIL (NIL) NIL\n=> NIL\n";

// The command run, its start traced off.
std::string started(const std::string& script) {
  return session("trace off\nrun toggle_item_dialog_command\ntrace ops\n" + script);
}

// A value typed at the step of `token` and accepted by the conversion.
std::string typed(const std::string& token, const std::string& value) {
  return "input trevix3:c" + token + "\nresult input_has_type T\nresult convert_step_input_b trevix3:c146\ninput " +
         value + "\n";
}

// The trace from the line that starts with `first` up to the next `stop`
// after it (to the end without one).
std::string between(const std::string& out, const std::string& first, const std::string& stop) {
  std::string tail = from(out, first);
  return tail.substr(0, tail.find(stop, 1));
}

// The lines of `out` that start with `prefix`.
std::string only(const std::string& out, const std::string& prefix) { return test::lines_starting(out, prefix); }

// ------------------------------------------------------------ the build

// The amount 10 and the deduction 2 entered, then the closing token three
// times, a change raised before each but the first: every build gets half of
// 10 - 2, the amount's fields keep showing 10, and the change is cleared.
TEST(ToggleItemDialogBuild, EachRebuildDeductsOnceFromTheAmountAsEntered) {
  std::string build = "result project_to_point_2d #S(point_2d 0 0)\ninput trevix3:c101\n";
  std::string out =
      started(typed("4324", "10") + typed("4325", "2") + build + "set change_pending_flag 1\n" + build +
              "set change_pending_flag 1\n" + build + "show computed_build_amount\nshow change_pending_flag\n");
  std::string one = "item_dialog_build @4 @0 T NIL NIL NIL NIL NIL @0 @0";
  EXPECT_EQ(only(out, "item_dialog_build"), lines({one, one, one}));
  // The amount's first field: written when it was entered and at each build,
  // always with 10.
  std::string shown = lines({"set_form_field 90 4432 92 @10 172 139"});
  EXPECT_EQ(only(out, "set_form_field trevix3:c90 trevix3:c4432 "), shown + shown + shown + shown);
  EXPECT_NE(out.find("trevix3:c204 = 4\ntrevix3:c202 = 0\n"), std::string::npos) << out;
}

// The trigger after a change: the amount's fields, then item_dialog_build
// with its ten arguments in order (the values of the form closing, the
// derived depth, the depth, the object, the element, the item list, the
// item, then 0 and the build variant), the change cleared, key 39 signalled.
TEST(ToggleItemDialogBuild, PassesItsTenArgumentsInOrder) {
  std::string out = started("set build_variant_flag 7\n" + typed("4324", "3") + typed("4325", "1/2") +
                            "result request_input_with_options (OBJ)\ninput trevix3:c4321\n"
                            "result input_has_type T\ninput trevix3:c4322\ninput ITEM\n"
                            "result project_to_point_2d #S(point_2d 0 0)\ninput trevix3:c101\n");
  EXPECT_EQ(only(out, "item_dialog_build"), lines({"item_dialog_build 5/4 @0 T NIL OBJ NIL NIL ITEM @0 @7"}));
  EXPECT_EQ(between(out, "signal_step_event 4357", "make_initial_prompt"),
            lines({"signal_step_event 4357", "begin_panel_row 4796", "add_form_entry_item 4797 4458 4432",
                   "add_record_key_item 4798 NIL NIL 4449"}));
}

// Without a change since the last build the trigger calls nothing; with a
// change but no deduction (or no amount) entered, the build is refused
// before any of its calls, the missing value reported and the change kept.
TEST(ToggleItemDialogBuild, NothingWithoutAChangeAndARefusalWithoutBothValues) {
  EXPECT_EQ(from(started("input trevix3:c101\n"), "forward_callback_value"),
            lines({"forward_callback_value 101 (68)", "signal_step_event 4357", "begin_panel_row 4796",
                   "add_form_entry_item 4797 4458 4432", "add_record_key_item 4798 NIL NIL 4449"}) +
                prompt_again);
  std::string out =
      started(typed("4324", "10") + "result error_report_text TEXT\ninput trevix3:c101\nshow change_pending_flag\n");
  EXPECT_EQ(from(out, "forward_callback_value 101"),
            lines({"forward_callback_value 101 (68)", "error_report_text 4335", "report_message TEXT",
                   "signal_step_event 4357", "begin_panel_row 4796", "add_form_entry_item 4797 4458 4432",
                   "add_record_key_item 4798 NIL NIL 4449"}) +
                prompt_again + "trevix3:c202 = 1\n");
  std::string no_amount =
      from(started("set change_pending_flag 1\nresult error_report_text TEXT\ninput trevix3:c101\n"),
           "forward_callback_value 101");
  EXPECT_EQ(no_amount.substr(0, no_amount.find("signal_step_event")),
            lines({"forward_callback_value 101 (68)", "error_report_text 4334", "report_message TEXT"}));
}

// ------------------------------------------------------------ the command

// A fresh start: the reset in its order, every field written in parameter
// order (the form closing's with its record source NIL, which makes it
// unavailable), then the initial prompt without a key.
TEST(ToggleItemDialogCommand, AFreshStartResetsAndAsksTheInitialPrompt) {
  std::string option_lists_choice = "((557 4390 559 4392 561 4393 563 4395) (557 4397 559 4398 561 4400 563 4403))";
  std::string option_lists_closing = "((557 4404 559 4406 561 4409 563 4410) (557 4411 559 4412 561 4413 563 4414))";
  std::string out = session("result read_record_field NIL\nresult list_contains T\nrun toggle_item_dialog_command\n");
  EXPECT_EQ(out, lines({"run_command_engine 4304 #<closure> (NIL . @0)",
                        "query_selection 163 NIL 164 NIL",
                        "mark_value NIL",
                        "set_form_field 90 4345 92 95",
                        "remove_from_list 2511 (4313)",
                        "set_form_field 90 4346 92 93",
                        "remove_from_list 4316 (4313)",
                        "set_form_field 90 4351 92 93",
                        "set_form_field 90 4415 92 NIL",
                        "set_form_field 90 4416 92 NIL",
                        "set_form_field 90 4418 92 NIL",
                        "set_form_field 90 4419 92 NIL",
                        "set_form_field 90 4421 92 NIL 172 173",
                        "set_form_field 90 4422 92 NIL",
                        "set_form_field 90 4424 92 NIL",
                        "set_form_field 90 4425 92 NIL",
                        "set_form_field 90 4427 92 NIL",
                        "set_form_field 90 4428 92 NIL",
                        "convert_value_for_field 607 " + option_lists_choice + " NIL",
                        "set_form_field 90 4430 92 NIL",
                        "set_form_field 90 4305 92 NIL",
                        "convert_value_for_field 607 " + option_lists_choice + " NIL",
                        "set_form_field 90 4432 92 NIL 172 139",
                        "set_form_field 90 4433 92 NIL",
                        "set_form_field 90 4435 92 NIL 172 139",
                        "set_form_field 90 4436 92 NIL",
                        "set_form_field 90 4438 92 NIL 172 139",
                        "set_form_field 90 4439 92 NIL",
                        "set_form_field 90 4441 92 T",
                        "set_form_field 90 4442 92 T",
                        "convert_value_for_field 607 " + option_lists_closing + " @0",
                        "set_form_field 90 4444 92 NIL",
                        "set_form_field 90 4445 92 @0",
                        "read_record_field NIL 4446",
                        "list_contains 68 (68)",
                        "convert_value_for_field 607 " + option_lists_closing + " @0",
                        "set_form_field 90 4447 92 NIL",
                        "set_form_field 90 4448 92 NIL",
                        "input_is_value NIL",
                        "make_initial_prompt"}) +
                     "request_step_input (NIL . 0) (NIL) NIL\n=> NIL\n");
}

// The closing label with state_apply_on_finish set runs the action: the
// operation recorded with its details and begun, the item list's object
// released, the object recorded, the trigger inside the bracket (no change:
// NIL), end_operation; a completed action shows all again and prompts.
// Without it the item list's object is released and the objects refreshed,
// and the machine returns.
TEST(ToggleItemDialogCommand, TheClosingLabelWithAndWithoutApplyOnFinish) {
  std::string table =
      "(4310 4328 4311 4329 4312 4330 4313 4331 2511 4332 2497 4333 4314 4334 4315 4335 4316 4336 4317 4337 68 4338 "
      "65 4341)";
  std::string applied = started(
      "state apply_on_finish T\nresult make_operation_record (REC)\nresult make_operation_details (DETAILS)\n"
      "result begin_operation T\nresult end_operation OVER\nresult input_is_value NIL\ninput trevix3:c72\nshow "
      "state\n");
  EXPECT_EQ(from(applied, "input_is_value 72"),
            lines({"input_is_value 72", "make_operation_record 4371 (NIL NIL NIL NIL NIL @0) " + table,
                   "make_operation_details (((4317 T) (4316 NIL)) ((4313 NIL) (2511 NIL))) " + table,
                   "begin_operation (REC DETAILS)", "release_parameter_object NIL", "refresh_parameter_objects",
                   "record_operation_option 12 NIL NIL", "end_operation NIL"}) +
                "=> NIL\nstatus = NIL\ndetail = NIL\nresume_label = 42\nprevious_input = NIL\n"
                "current_input = OVER\napply_on_finish = T\n");
  std::string done = started(
      "state apply_on_finish T\nresult begin_operation T\nresult end_operation trevix3:c159\n"
      "result update_parameter_object OBJECT\nresult mark_value MARKED\nresult input_is_value NIL\ninput "
      "trevix3:c72\n");
  EXPECT_EQ(
      between(done, "end_operation NIL", "begin_panel_row"),
      lines({"end_operation NIL", "update_parameter_object NIL NIL", "mark_value NIL", "signal_step_event 4408"}));
  EXPECT_TRUE(done.ends_with(prompt_again)) << done;
  EXPECT_EQ(from(started("result refresh_parameter_objects DONE\nresult input_is_value NIL\ninput trevix3:c72\n"),
                 "input_is_value 72"),
            lines({"input_is_value 72", "release_parameter_object NIL", "refresh_parameter_objects"}) + "=> NIL\n");
}

// A refused operation ends nothing and starts over at the initial prompt;
// an error inside the bracket still ends the operation the host began.
TEST(ToggleItemDialogCommand, TheOperationBracketStaysBalanced) {
  std::string refused = started("state apply_on_finish T\nresult input_is_value NIL\ninput trevix3:c72\n");
  std::string tail = from(refused, "begin_operation");
  EXPECT_EQ(tail.find("end_operation"), std::string::npos);
  EXPECT_EQ(tail.substr(0, tail.find("begin_panel_row")), lines({"begin_operation NIL", "signal_step_event 4408"}));
  std::string failed = started(
      "state apply_on_finish T\nresult begin_operation T\nerror record_operation_option broken\n"
      "result input_is_value NIL\ninput trevix3:c72\n");
  EXPECT_EQ(
      from(failed, "record_operation_option"),
      lines({"record_operation_option 12 NIL NIL", "end_operation NIL"}) + "!! record_operation_option: broken\n");
}

TEST(ToggleItemDialogCommand, FinishesAtItsFinishingLabelAndRefusesALabelItDoesNotHave) {
  EXPECT_EQ(from(started("result update_parameter_object OBJ\nfinish\n"), "release_parameter_object"),
            lines({"release_parameter_object NIL", "refresh_parameter_objects"}) + "=> NIL\n");
  EXPECT_EQ(from(started("state resume_label 20\ninput NIL\n"), "Lerror"),
            "Lerror trevix3:c161 20 trevix3:c4353\n!! Lerror: trevix3:c161 20 trevix3:c4353\n");
}

// The element's token switches the item list off and the element on, its
// kept value (NIL) back, before its request; the item list's token does the
// mirror image and gives the element's option state up first.
TEST(ToggleItemDialogCommand, TheTokensOfThePairSwitchBeforeTheirRequests) {
  std::string element = started("input trevix3:c4323\n");
  EXPECT_EQ(between(element, "forward_callback_value", "make_parameter_prompt"),
            lines({"forward_callback_value 4323 (68)", "remove_from_list 2511 (4313)", "set_form_field 90 4346 92 93",
                   "set_form_field 90 4427 92 NIL", "set_form_field 90 4428 92 NIL", "set_form_field 90 4345 92 95",
                   "set_option_state NIL 88 NIL 89 NIL", "set_option_state NIL 88 T", "set_form_field 90 4424 92 NIL",
                   "set_form_field 90 4425 92 NIL", "signal_step_event 4347", "add_form_entry_item 4656 4455 4424",
                   "add_linked_option_item 4304 4455 4424 4345 4657 4658 NIL NIL NIL", "show_panel_message 4659",
                   "begin_panel_row 4660", "add_linked_option_item 4304 4456 4427 4346 4661 4662 NIL NIL NIL",
                   "input_is_value 4313"}));
  std::string items = started("input trevix3:c2526\n");
  std::string want =
      lines({"forward_callback_value 2526 (68)", "set_option_state NIL 88 NIL 89 NIL", "set_option_state NIL 88 T",
             "remove_from_list 4313 (4313)", "set_form_field 90 4345 92 93", "set_form_field 90 4424 92 NIL",
             "set_form_field 90 4425 92 NIL", "set_form_field 90 4346 92 95", "set_form_field 90 4427 92 NIL",
             "set_form_field 90 4428 92 NIL", "signal_step_event 4348"});
  EXPECT_EQ(from(items, "forward_callback_value").substr(0, want.size()), want);
}

// The element picked at its request: the old element unmarked, the new one
// stored and marked, the change raised with variant 0, the element in use
// and kept.  An element the host refuses to mark is not stored: the old one
// is shown and no change is raised.
TEST(ToggleItemDialogCommand, APickedElementIsStoredOnlyWhenTheHostMarksIt) {
  std::string request = "set build_variant_flag 5\nresult request_input_with_options (EL)\ninput trevix3:c4323\n";
  std::string stored =
      started("result mark_value T\n" + request + "show build_variant_flag\nshow change_pending_flag\n");
  EXPECT_EQ(
      from(stored, "signal_step_event 4776"),
      lines({"signal_step_event 4776", "list_contains 4313 (68)", "value_is_marked EL (NIL)", "unmark_value NIL NIL",
             "mark_value EL", "set_form_field 90 4345 92 95", "set_form_field 90 4424 92 EL",
             "set_form_field 90 4425 92 EL", "signal_step_event 4373", "begin_panel_row 4663",
             "add_form_entry_item 4664 4455 4424", "add_linked_option_item 4304 4455 4424 4345 4665 4666 NIL NIL NIL",
             "add_record_key_item 4667 4668 4669 4426", "add_panel_separator"}) +
          prompt_again + "trevix3:c203 = 0\ntrevix3:c202 = 1\n");
  // Refused: nothing stored, so the element's token afterwards gives up the
  // option state of the element held before (NIL), and no change is raised.
  std::string refused = started(request + "show change_pending_flag\nresult input_is_value T\ninput trevix3:c4323\n");
  EXPECT_EQ(between(refused, "mark_value EL", "make_parameter_prompt"),
            lines({"mark_value EL", "input_is_value NIL", "input_is_value 2511"}));
  EXPECT_NE(refused.find("trevix3:c202 = 0\n"), std::string::npos);
  std::string after = from(refused, "trevix3:c202 = 0");
  EXPECT_NE(after.find(lines({"set_option_state NIL 88 NIL 89 NIL"})), std::string::npos) << after;
}

// The depth's token switches the derived depth off and the depth on with its
// kept value (NIL after the reset); a depth taken at its step is shown, makes
// the form closing's availability read from its record with T, and is kept
// and in use.  The derived depth's step then sets its flag, switches the
// depth off and reads the record with NIL.
TEST(ToggleItemDialogCommand, TheDepthPairSwitchesAndReadsTheFormClosingsRecord) {
  std::string on = started("input trevix3:c4326\n");
  EXPECT_EQ(between(on, "forward_callback_value", "signal_step_event"),
            lines({"forward_callback_value 4326 (68)", "set_form_field 90 4441 92 NIL", "set_form_field 90 4442 92 NIL",
                   "set_form_field 90 4351 92 95", "set_form_field 90 4438 92 NIL 172 139",
                   "set_form_field 90 4439 92 NIL"}));
  std::string taken = started(
      "input trevix3:c4326\nresult input_has_type T\nresult read_record_field T\n"
      "result convert_step_input_b trevix3:c146 NIL 7\ninput 5\nshow change_pending_flag\n");
  EXPECT_EQ(between(taken, "convert_step_input_b", "signal_step_event"),
            lines({"convert_step_input_b @5", "set_form_field 90 4438 92 @7 172 139", "set_form_field 90 4439 92 @7",
                   "set_form_field 90 4445 92 @0", "read_record_field T 4446", "remove_from_list 68 (68)",
                   "list_contains 68 NIL",
                   "convert_value_for_field 607 ((557 4404 559 4406 561 4409 563 4410) (557 "
                   "4411 559 4412 561 4413 563 4414)) @0",
                   "set_form_field 90 4351 92 95"}));
  EXPECT_TRUE(taken.ends_with("trevix3:c202 = 1\n")) << taken;
  std::string off = started("input trevix3:c4327\n");
  std::string derived = from(off, "signal_step_event 4355");
  std::string step = derived.substr(derived.find("input_is_value NIL"));
  EXPECT_EQ(step, lines({"input_is_value NIL", "make_parameter_prompt 4338 NIL NIL"}) +
                      "request_step_input NIL (NIL) NIL\n=> NIL\n");
  std::string flagged = started("results input_is_value T | T\ninput trevix3:c4327\n");
  std::string set = from(flagged, "signal_step_event 4355");
  set = set.substr(set.find("input_is_value NIL"));
  EXPECT_EQ(set.substr(0, set.find("signal_step_event")),
            lines({"input_is_value NIL", "list_contains 4317 (68)", "set_form_field 90 4441 92 T",
                   "set_form_field 90 4442 92 T", "remove_from_list 4316 (4313)", "set_form_field 90 4351 92 93",
                   "set_form_field 90 4438 92 NIL 172 139", "set_form_field 90 4439 92 NIL",
                   "set_form_field 90 4445 92 @0", "read_record_field NIL 4446", "list_contains 68 (68)",
                   "convert_value_for_field 607 ((557 4404 559 4406 561 4409 563 4410) (557 4411 559 4412 561 4413 "
                   "563 4414)) @0"}));
}

// The form closing's availability follows what read_record_field reads from
// its record source, not the source itself: a depth taken gives the source
// T, the derived depth's step NIL, and the host reads the other.  A read
// that is not NIL frees the form closing (remove_from_list), NIL locks it
// (added to the locked keys, untraced); list_contains then shows the keys.
TEST(ToggleItemDialogCommand, TheFormClosingIsAvailableByWhatItsRecordReads) {
  struct Case {
    const char* what;
    std::string script;
    std::vector<std::string> calls;
  } cases[] = {
      {"a source T whose record reads NIL",
       "input trevix3:c4326\nresult input_has_type T\nresult read_record_field NIL\n"
       "result convert_step_input_b trevix3:c146 NIL 7\ninput 5\n",
       {"read_record_field T 4446", "list_contains 68 (68)"}},
      {"a source NIL whose record reads a value",
       "results input_is_value T | T\nresult read_record_field AVAILABLE\ninput trevix3:c4327\n",
       {"read_record_field NIL 4446", "remove_from_list 68 (68)", "list_contains 68 NIL"}},
  };
  for (const Case& k : cases)
    EXPECT_EQ(between(started(k.script), "read_record_field", "convert_value_for_field"), lines(k.calls)) << k.what;
}

// The stores of a pick: a message the host wrapped is the result and
// nothing is stored; the host's "no object" is stored without a change; an
// item list whose first element is no list is its first, second and fourth
// elements; a message in its third element is the result; an answer that is
// no list stores nothing.
TEST(ToggleItemDialogCommand, TheStoresOfAPick) {
  std::string wrapped = started(
      "result request_input_with_options (trevix3:c6114 MSG X)\ninput trevix3:c4321\n"
      "show change_pending_flag\n");
  EXPECT_EQ(between(wrapped, "signal_step_event 4775", "signal_step_event"),
            lines({"signal_step_event 4775", "list_contains 4311 (68)", "input_is_value MSG",
                   "set_form_field 90 4418 92 NIL", "set_form_field 90 4419 92 NIL"}));
  EXPECT_NE(wrapped.find("trevix3:c202 = 0\n"), std::string::npos);
  std::string none = started(
      "result request_input_with_options (trevix3:c6137)\ninput trevix3:c4321\n"
      "show change_pending_flag\n");
  EXPECT_EQ(between(none, "signal_step_event 4775", "forward_callback_value"),
            lines({"signal_step_event 4775", "list_contains 4311 (68)", "input_is_value 200",
                   "set_form_field 90 4418 92 6137", "set_form_field 90 4419 92 6137", "signal_step_event 4367",
                   "begin_panel_row 4643", "add_form_entry_item 4644 4451 4418",
                   "add_record_key_item 4645 4646 NIL 4420", "add_panel_separator"}));
  EXPECT_NE(none.find("trevix3:c202 = 0\n"), std::string::npos);
  auto items = [](const std::string& answer) {
    std::string out = started("result request_input_with_default " + answer + "\ninput trevix3:c2526\n");
    std::string tail = from(out, "signal_step_event 4777");
    return tail.substr(0, tail.find("signal_step_event", 1));
  };
  EXPECT_EQ(items("(A B NIL D)"),
            lines({"signal_step_event 4777", "list_contains 2511 (68)", "remove_from_list NIL (A B NIL D)",
                   "update_parameter_object (A B D) NIL", "set_form_field 90 4346 92 95",
                   "set_form_field 90 4427 92 (A B D)", "set_form_field 90 4428 92 (A B D)"}));
  EXPECT_NE(items("((P Q) B NIL D)").find(lines({"update_parameter_object (P Q) NIL"})), std::string::npos);
  std::string kept = items("(A B MSG)");
  EXPECT_EQ(kept.find("update_parameter_object"), std::string::npos) << kept;
  EXPECT_NE(kept.find(lines({"input_is_value MSG"})), std::string::npos) << kept;
  EXPECT_EQ(items("ODD"), lines({"signal_step_event 4777", "list_contains 2511 (68)", "remove_from_list NIL NIL",
                                 "input_is_value NIL", "make_parameter_prompt 4333 NIL NIL"}) +
                              "request_step_input NIL (NIL) NIL\n=> NIL\n");
}

TEST(ToggleItemDialogCommand, TheFormDescribesItsSixteenEntries) {
  EXPECT_EQ(session("call toggle_item_dialog_form\n"),
            "toggle_item_dialog_form\n" +
                lines({"make_form_description 4452 4453 ((222 4387 ((224 4450 4328 226 4464 4465) (229 4466 4467) "
                       "(232 4451 4329 234 235 4468 NIL NIL T) (232 4454 4330 238 235 4469 NIL NIL T) "
                       "(251 4455 4331 253 241 T 4470 NIL 4470 NIL NIL) (251 4456 4332 253 2145 T 4471 NIL 4471 NIL "
                       "NIL) (245 4472) (229 4473 4474) (232 4457 4333 607 235 4475 NIL NIL ((4392 4393 4395) (4398 "
                       "4400 4403))) (232 4458 4334 139 235 4476 NIL NIL T) (232 4459 4335 139 235 4477 NIL NIL T) "
                       "(251 4460 4336 253 139 T 4478 NIL 4478 NIL NIL) (224 4461 4337 253 4479 4479) (232 4462 4338 "
                       "607 235 4480 NIL NIL ((4406 4409 4410) (4412 4413 4414))) (245 4481) (224 4463 4341 261 4482 "
                       "NIL))) (263 264) (265)) 266 267 268 267 269 4385"}) +
                "=> NIL\n");
}

// ------------------------------------------------------- the mode helper

TEST(ToggleItemDialogMode, RunsTheNamedActionOfTheModeFieldsNumber) {
  EXPECT_EQ(session("result get_form_field 0\nresult run_named_action DONE\ncall toggle_item_dialog_mode A\n"),
            "toggle_item_dialog_mode A\n" + lines({"get_form_field 90 4305", "run_named_action 4306"}) + "=> DONE\n");
  EXPECT_EQ(session("result get_form_field 5/2\ncall toggle_item_dialog_mode\n"),
            "toggle_item_dialog_mode\n" + lines({"get_form_field 90 4305", "run_named_action 4307"}) + "=> NIL\n");
  EXPECT_EQ(session("call toggle_item_dialog_mode\n"),
            "toggle_item_dialog_mode\n" + lines({"get_form_field 90 4305"}) + "=> NIL\n");
}

// ----------------------------------------------------------- the handlers

TEST(ToggleItemDialogHandlers, MakeTheirCallsOperandByOperand) {
  struct Case {
    int key;
    std::vector<std::string> calls;
  } cases[] = {
      {4362, {"begin_panel_row 4637", "add_field_item 4634 4415", "add_record_key_item 4635 NIL NIL 4417"}},
      {4348,
       {"add_form_entry_item 4677 4456 4427", "add_linked_option_item 4304 4456 4427 4346 4678 4679 NIL NIL NIL",
        "show_panel_message 4680", "begin_panel_row 4681",
        "add_linked_option_item 4304 4455 4424 4345 4682 4683 NIL NIL NIL",
        "place_panel_insert (4684 767 @-210 @-50)"}},
      {4350, {"trigger_mode_helper 4503", "show_panel_message 4712"}},
      {4391,
       {"begin_panel_row 4713", "add_form_entry_item 4714 4458 4432", "add_record_key_item 4715 4716 NIL 4434",
        "add_mode_item 4503", "set_mode_item_value 4383"}},
      {4774,
       {"add_field_item 4769 4441", "add_field_item 4770 4438", "add_field_item 4765 4441",
        "add_record_key_item 4766 NIL NIL 4443", "add_record_key_item 4767 4768 NIL 4446"}},
      {4386,
       {"begin_panel_row 4706", "get_form_field 90 4430", "add_choice_entry_item 4707 4457 4708 NIL",
        "begin_panel_row 4709", "add_record_key_item 4710 4711 NIL 4431"}},
  };
  for (const Case& k : cases)
    EXPECT_EQ(session("handler trevix3:c" + std::to_string(k.key) + "\n"), lines(k.calls) + "=> NIL\n") << k.key;
  std::string open = session("handler trevix3:c4489\n");
  EXPECT_EQ(open.substr(0, open.find('\n')), "attach_form_builder trevix3:c4381 #<function toggle_item_dialog_form>");
  EXPECT_EQ(session("handler trevix3:c4340\n"), "=> NIL\n");
}

}  // namespace
