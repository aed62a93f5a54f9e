// counted_repeat_command: its step machine, its local functions with the
// counted action, its handlers and its form, driven through sessions.
// Expected lines are written from what the command must do; bare numbers in
// them are constants of trevix3 (fixnums are written as @N).
#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace {

std::string session(const std::string& script) { return test::loaded_session("trevix3", "trevix3", script); }

// Expected lines: bare numbers are constants of trevix3; "@N" is the integer N.
std::string lines(const std::vector<std::string>& calls) { return test::integer_lines_of(calls, "trevix3"); }
std::string from(const std::string& out, const std::string& first) { return test::from_line(out, first, "trevix3"); }

const std::string prompt_again = lines({"make_initial_prompt"}) + "request_step_input NIL (NIL) NIL\n=> NIL\n";

// Script pieces that set the command's values through its states.
std::string count_of(const std::string& count) {
  return "input trevix3:c584\nresult convert_step_input_d trevix3:c146\ninput " + count + "\n";
}
const std::string offset_mode =
    "input trevix3:c586\nresult coerce_input_to_type \"counted_repeat_offset_mode\"\n"
    "input counted_repeat_offset_mode\n";
const std::string offset_1_2_3 =
    "input trevix3:c588\nresult request_input_with_default_b (#S(point_3d 1 2 3))\ninput trevix3:c588\n";
const std::string step_2 =
    "input trevix3:c592\nresult input_has_type T\nresult convert_step_input_c trevix3:c146\ninput 2\n";
// Finishing with the action: finish_input_value at the initial prompt, the
// operation accepted.
const std::string closing =
    "state apply_on_finish T\ndefault begin_operation T\nresult input_is_value NIL\ninput trevix3:c72\n";

TEST(CountedRepeatCommand, AStartWritesTheDefaultsAndWaitsAtTheInitialPrompt) {
  std::string choices = "((557 558 559 560 561 562 563 564) (557 565 559 566 561 567 563 568))";
  for (bool accepted : {false, true}) {
    std::string out = session(std::string(accepted ? "result convert_step_input_c trevix3:c146\n" : "") +
                              "run counted_repeat_command\n");
    EXPECT_EQ(out, "run_command_engine trevix3:c554 #<closure> (NIL . 0)\n" +
                       lines({"mark_value NIL", "convert_step_input_c @1", "set_form_field 90 634 92 NIL",
                              "set_form_field 90 635 92 NIL", "convert_value_for_field 607 " + choices + " 632",
                              "set_form_field 90 636 92 NIL", "convert_value_for_field 607 " + choices + " 632",
                              "set_form_field 90 637 92 NIL 172 173", "set_form_field 90 638 92 633",
                              std::string("set_form_field 90 639 92 ") + (accepted ? "@1" : "NIL") + " 172 624",
                              "input_is_value NIL", "make_initial_prompt"}) +
                       "request_step_input (NIL . 0) (NIL) NIL\n=> NIL\n")
        << accepted;
  }
}

// The count: a number at its prompt is converted; a refused conversion asks
// again with the host's value of the entry, an accepted one stores the raw
// value.  A converter that keeps giving neither converts again only up to
// the kit's bound, then the count's prompt waits for new input.
TEST(CountedRepeatCommand, TheCountIsConvertedAndAConversionThatNeverAnswersStops) {
  std::string refused = session(
      "run counted_repeat_command\ninput trevix3:c584\nresult convert_step_input_d trevix3:c105\n"
      "result parameter_entry_value ENTRY\ninput 3\n");
  EXPECT_EQ(
      from(refused, "signal_step_event 600"),
      lines({"signal_step_event 600", "convert_step_input_d @3", "parameter_entry_value (571 (143 @3 144 NIL)) 571",
             "signal_step_event 603", "make_parameter_prompt 572 NIL NIL"}) +
          "request_step_input NIL (NIL) NIL\n=> NIL\n");
  std::string accepted = session("run counted_repeat_command\n" + count_of("3") + "show state\n");
  EXPECT_EQ(from(accepted, "signal_step_event 600"),
            lines({"signal_step_event 600", "convert_step_input_d @3", "set_form_field 90 635 92 @3",
                   "signal_step_event 604", "begin_panel_row 743", "add_form_entry_item 744 665 635"}) +
                prompt_again +
                "status = NIL\ndetail = NIL\nresume_label = 4\nprevious_input = NIL\ncurrent_input = NIL\n"
                "apply_on_finish = NIL\n");
  std::string endless = session("run counted_repeat_command\ninput trevix3:c584\ninput 3\nshow state\n");
  std::string want = lines({"signal_step_event 600", "convert_step_input_d @3"});
  for (int i = 0; i < 7; ++i) want += lines({"end_parameter_step", "convert_step_input_d NIL"});
  want += lines({"end_parameter_step", "end_parameter_step", "make_parameter_prompt 572 NIL NIL"}) +
          "request_step_input NIL (NIL) NIL\n=> NIL\n";
  EXPECT_EQ(from(endless, "signal_step_event 600").substr(0, want.size()), want);
  EXPECT_NE(endless.find("resume_label = 18\n"), std::string::npos);
}

// The counted action in the offset's mode, the offset (1 2 3), from its
// record (the count as the trace shows it, "@N" for the integer N): the
// bracket, the release of the two-element value's object, one guarded pass
// per count, pass k with the offset scaled by k, read back from its global;
// end_operation (NIL) even when no pass runs.
std::string offset_action(const std::string& count, int passes) {
  const char* scaled[] = {"#S(point_3d @1 @2 @3)", "#S(point_3d @2 @4 @6)", "#S(point_3d @3 @6 @9)"};
  std::string want = lines({"make_operation_record 643 (NIL " + count +
                                " \"counted_repeat_offset_mode\" #S(point_3d @1 @2 @3) NIL NIL) (569 570 571 572 556 "
                                "573 574 575 576 577 578 579)",
                            "begin_operation REC", "release_parameter_object_b NIL", "refresh_parameter_objects"});
  for (int pass = 1; pass <= passes; ++pass)
    want += lines({"scale_vector #S(point_3d @1 @2 @3) @" + std::to_string(pass),
                   std::string("apply_round_step 646 NIL 647 632 ") + scaled[pass - 1] + " 648 649"});
  return want + lines({"end_operation NIL"}) + "=> NIL\n";
}
const std::string record_and_end = "result make_operation_record REC\nresult end_operation OVER\n";

TEST(CountedRepeatCommand, TheOffsetLoopMakesOnePassPerCount) {
  struct Case {
    const char* count;
    int passes;
  } cases[] = {{"0", 0}, {"1", 1}, {"3", 3}};
  for (const Case& k : cases) {
    std::string out = session("run counted_repeat_command\n" + offset_mode + offset_1_2_3 + count_of(k.count) +
                              record_and_end + closing + "show counted_repeat_pass_offset\n");
    std::string want = lines({"input_is_value 72"}) + offset_action(std::string("@") + k.count, k.passes);
    std::string tail = from(out, "input_is_value 72");
    EXPECT_EQ(tail.substr(0, tail.find("trevix3:c645 =")), want) << k.count;
  }
}

// Only a whole count of at least 0 is kept, a float whose value is whole
// included, whether typed or given by the host's conversion in place of
// the input.  Any other count the host's conversion accepts is refused at
// the count's conversion as a refusal of the host's is: the host's value of
// the entry kept, the refusal's key, the count's prompt asked again.  The
// count keeps what it held (2 here), and the action counts its passes by
// that.
TEST(CountedRepeatCommand, OnlyAWholeCountOfAtLeastZeroIsKept) {
  struct Case {
    const char* input;  // as typed and traced, "@N" for the integer N
    const char* given;  // the count the conversion gives in its place ("": none)
    bool kept;
    int passes;
  } cases[] = {
      {"@0", "", true, 0},   {"@3", "", true, 3},  {"3.0", "", true, 3}, {"@3", "3.0", true, 3},  {"5/2", "", false, 2},
      {"2.5", "", false, 2}, {"-1", "", false, 2}, {"-2", "", false, 2}, {"@3", "5/2", false, 2},
  };
  for (const Case& k : cases) {
    std::string typed = k.input[0] == '@' ? k.input + 1 : k.input;
    std::string count = *k.given != '\0' ? k.given : k.input;
    std::string out = session("run counted_repeat_command\n" + offset_mode + offset_1_2_3 + count_of("2") +
                              "input trevix3:c584\nresult convert_step_input_d trevix3:c146 NIL " + k.given +
                              "\ninput " + typed + "\n" + record_and_end + closing);
    std::string converted = lines({std::string("convert_step_input_d ") + k.input});
    ASSERT_NE(out.find(converted), std::string::npos) << out;
    std::string after = out.substr(out.find(converted) + converted.size());
    if (k.kept) {
      EXPECT_TRUE(after.starts_with(lines({"set_form_field 90 635 92 " + count, "signal_step_event 604"}))) << after;
    } else {
      EXPECT_TRUE(after.starts_with(lines({"parameter_entry_value (571 (143 " + count + " 144 NIL)) 571",
                                           "signal_step_event 603", "make_parameter_prompt 572 NIL NIL"}) +
                                    "request_step_input NIL (NIL) NIL\n=> NIL\n"))
          << after;
      EXPECT_EQ(after.find(test::numbered_constants_of("set_form_field 90 635 ", "trevix3")), std::string::npos)
          << after;
    }
    EXPECT_EQ(from(out, "make_operation_record"), offset_action(k.kept ? count : "@2", k.passes))
        << typed << " " << k.given;
  }
}

// The loop of the two-element value: its two elements and the step times
// the pass number, which the global keeps.
TEST(CountedRepeatCommand, ThePairLoopPassesTheStepTimesThePassNumber) {
  std::string out =
      session("run counted_repeat_command\n" + step_2 + count_of("3") + closing + "show counted_repeat_pass_amount\n");
  std::string want;
  for (int pass = 1; pass <= 3; ++pass)
    want += lines({"apply_round_step 646 NIL 647 652 653 counted_repeat_initial_pair @633 654 @" +
                   std::to_string(2 * pass) + " 655 648 649"});
  EXPECT_EQ(from(out, "apply_round_step"), want + lines({"end_operation NIL"}) + "=> NIL\ntrevix3:c651 = 6\n");
}

// A failed pass is reported and the loop goes on; with steps_enabled NIL
// every pass takes the host's skipped outcome and no operation is called.
TEST(CountedRepeatCommand, AFailedPassIsReportedAndTheNextPassStillRuns) {
  std::string failed =
      session("run counted_repeat_command\n" + step_2 + count_of("2") +
              "throw apply_round_step trevix3:c516 WHY\nresult compose_failure_message TEXT\n" + closing);
  EXPECT_EQ(from(failed, "apply_round_step"),
            lines({"apply_round_step 646 NIL 647 652 653 counted_repeat_initial_pair @633 654 @2 655 648 649",
                   "outcome_from_throw WHY", "compose_failure_message 523", "report_message TEXT",
                   "apply_round_step 646 NIL 647 652 653 counted_repeat_initial_pair @633 654 @4 655 648 649",
                   "end_operation NIL"}) +
                "=> NIL\n");
  std::string skipped = session("run counted_repeat_command\n" + step_2 + count_of("2") +
                                "set steps_enabled NIL\ndefault skipped_step_outcome T\n" + closing);
  EXPECT_EQ(from(skipped, "refresh_parameter_objects"),
            lines({"refresh_parameter_objects", "skipped_step_outcome 521 522", "skipped_step_outcome 521 522",
                   "end_operation NIL"}) +
                "=> NIL\n");
}

// A pass whose unguarded scaling fails ends the action with the error, but
// only after end_operation has closed the operation it began.
TEST(CountedRepeatCommand, AnErrorBetweenPassesStillClosesTheOperation) {
  std::string out = session("run counted_repeat_command\n" + offset_mode + count_of("2") +
                            "error scale_vector no vector\n" + closing);
  EXPECT_EQ(from(out, "scale_vector"),
            lines({"scale_vector #S(point_3d @0 @0 @0) @1", "end_operation NIL"}) + "!! scale_vector: no vector\n");
}

// An action whose loop would compute with a missing count (or step) refuses
// before its operation: the parameter's entry is reported, no bracket, no
// pass.
TEST(CountedRepeatCommand, AnActionWithoutACountIsRefusedBeforeItsOperation) {
  struct Case {
    std::string setup;
    const char* entry;  // the entry of the parameter reported
  } cases[] = {
      {offset_mode, "572"},    // the offset's loop without a count
      {"", "572"},             // the two-element value's loop without a count
      {count_of("3"), "579"},  // the two-element value's loop without a step
  };
  for (const Case& k : cases) {
    std::string out = session("run counted_repeat_command\n" + k.setup + "result error_report_text TEXT\n" + closing);
    EXPECT_EQ(
        from(out, "input_is_value 72"),
        lines({"input_is_value 72", std::string("error_report_text ") + k.entry, "report_message TEXT"}) + "=> NIL\n")
        << k.setup;
  }
}

// The closing label after action_done_result: with the operation begun, the
// two-element value's object made anew and the object marked again, whose
// mark goes with the show-all key; refused, neither.  Both ask the initial
// prompt again.
TEST(CountedRepeatCommand, ACompletedActionStartsOverAtTheInitialPrompt) {
  std::string begun =
      session("run counted_repeat_command\n" + count_of("0") + "result end_operation trevix3:c159\n" + closing);
  std::string after_end = from(begun, "end_operation NIL");
  std::string want = lines({"end_operation NIL", "update_parameter_object_b 633 NIL", "mark_value NIL",
                            "signal_step_event 630", "begin_panel_row 701"});
  EXPECT_EQ(after_end.substr(0, want.size()), want);
  EXPECT_EQ(after_end.substr(after_end.size() - prompt_again.size()), prompt_again);
  std::string refused = session("run counted_repeat_command\n" + count_of("0") +
                                "state apply_on_finish T\nresult input_is_value NIL\ninput trevix3:c72\n");
  std::string after_begin = from(refused, "begin_operation");
  want = lines({"begin_operation NIL", "signal_step_event 630", "begin_panel_row 701"});
  EXPECT_EQ(after_begin.substr(0, want.size()), want);
}

TEST(CountedRepeatCommand, FinishingReleasesTheObjectAndStopsForGood) {
  EXPECT_EQ(from(session("run counted_repeat_command\nresult refresh_parameter_objects DONE\nfinish\nshow state\n"
                         "input X\n"),
                 "release_parameter_object_b"),
            lines({"release_parameter_object_b NIL", "refresh_parameter_objects"}) +
                "=> NIL\n"
                "status = NIL\ndetail = NIL\nresume_label = 29\nprevious_input = NIL\ncurrent_input = DONE\n"
                "apply_on_finish = NIL\n=> NIL\n");
  EXPECT_EQ(from(session("run counted_repeat_command\nstate resume_label 27\ninput NIL\n"), "Lerror"),
            "Lerror trevix3:c161 NIL trevix3:c631\n!! Lerror: trevix3:c161 NIL trevix3:c631\n");
}

// The switch handlers: the chosen mode's position hides the other subsection
// first and shows its own; no position, nothing; a position past the two,
// both hidden.
TEST(CountedRepeatCommand, SwitchHandlersShowTheSubsectionOfTheChosenMode) {
  struct Case {
    const char* position;
    std::vector<std::string> calls;
  } cases[] = {
      {"0", {"hide_form_subsection counted_repeat_pair_section", "show_form_subsection counted_repeat_offset_section"}},
      {"1", {"hide_form_subsection counted_repeat_offset_section", "show_form_subsection counted_repeat_pair_section"}},
      {"NIL", {}},
      {"2", {"hide_form_subsection counted_repeat_offset_section", "hide_form_subsection counted_repeat_pair_section"}},
  };
  for (const Case& k : cases) {
    std::string out = session("result get_form_field (563 X)\nresult find_list_position " + std::string(k.position) +
                              "\nhandler trevix3:c587\n");
    std::vector<std::string> want = {"get_form_field 90 636",
                                     "find_list_position NIL 747 733 #<function string_equal>"};
    want.insert(want.end(), k.calls.begin(), k.calls.end());
    want.push_back("show_panel_message 749");
    EXPECT_EQ(out, lines(want) + "=> NIL\n") << k.position;
  }
}

TEST(CountedRepeatCommand, HandlersAndTheFormMakeTheirCallsOperandByOperand) {
  EXPECT_EQ(session("handler trevix3:c589\n"),
            lines({"place_second_subsection_insert (766 767 @-210 @-50)", "show_panel_message 768"}) + "=> NIL\n");
  EXPECT_EQ(session("handler trevix3:c620\n"),
            lines({"begin_panel_row 775", "add_form_entry_item 776 678 638", "add_third_subsection_insert_separator"}) +
                "=> NIL\n");
  std::string open = session("handler trevix3:c686\n");
  EXPECT_EQ(open.substr(open.find("end_panel_layout")),
            lines({"end_panel_layout", "hide_form_subsection 699", "show_form_subsection 700"}) + "=> NIL\n");
  EXPECT_EQ(session("result show_form_subsection SHOWN\ncall counted_repeat_form\n"),
            "counted_repeat_form\n" +
                lines({"make_form_description 656 657 658 266 267 268 267 269 659",
                       "make_form_subsection 660 661 NIL 222 NIL NIL 662 261 ((232 663 570 241 235 664 NIL NIL T) "
                       "(232 665 572 666 235 667 NIL NIL T) (245 668) (232 669 573 607 235 670 NIL NIL ((560 562 564) "
                       "(566 567 568)))) 266 267",
                       "make_form_subsection 671 672 NIL 222 NIL NIL 662 261 ((232 673 575 674 235 675 NIL NIL T)) "
                       "266 267",
                       "make_form_subsection 676 677 NIL 222 NIL NIL 662 261 ((232 678 577 653 235 679 NIL NIL T) "
                       "(232 680 579 624 235 681 NIL NIL T)) 266 267",
                       "hide_form_subsection 682", "show_form_subsection 683"}) +
                "=> SHOWN\n");
}

}  // namespace
