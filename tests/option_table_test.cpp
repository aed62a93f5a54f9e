// option_table_command: its step machine, its local functions and apply, its
// handlers and its form, driven through sessions.  Expected lines are written
// from what the command must do; bare numbers in them are constants of
// trevix3.
#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace {

// Every session in this file runs against trevix3 alone; the tests call it directly or through
// with_target, and each statement's result shows up as a "=> " line in the output.
std::string session(const std::string& script) { return test::loaded_session("trevix3", "trevix3", script); }
// Expected calls are written with bare constant numbers. The rfind on "signal_step_event
// trevix3:c838" further down shows that they appear in the session output as trevix3:cN names.
std::string lines(const std::vector<std::string>& calls) { return test::numbered_lines_of(calls, "trevix3"); }

// The session's lines after the `=> ` line of its n-th statement that
// returns one (counting from 1).
std::string after(const std::string& out, int n) {
  // at moves past the n-th "=> " marker, so the search for the next one starts behind it.
  std::size_t at = 0;
  // Example: for out = "run\n=> NIL\nx\n" and n = 1, at lands just after "=> ", the next newline
  // ends that line, and the result is "x\n".
  for (int i = 0; i < n; ++i) at = out.find("=> ", at) + 3;
  // Everything from the line after the n-th result on is returned, including any later statements'
  // lines and "=> " markers.
  return out.substr(out.find('\n', at) + 1);
}

// A later start asks with state NIL. The first start instead shows (NIL . 0), so this string fits
// only the prompts that come after a statement, and it includes that statement's "=> NIL".
const std::string prompt_again = lines({"make_initial_prompt"}) + "request_step_input NIL (NIL) NIL\n=> NIL\n";

// A start with a target the host has selected: closing_token at the initial
// prompt, then the script's statements.
std::string with_target(const std::string& statements) {
  // The two results are queued before run, so query_selection during the start answers OBJ. That
  // is the target every applying step below receives.
  return session("result query_selection OBJ\nresult apply_selection_result trevix3:c146\nrun option_table_command\n" +
                 statements);
}

// The first start stores the option sources and queries the selection. It then writes the form
// fields in order, with the two choice fields converted before and after their writes.
TEST(OptionTableCommand, TheFirstStartReadsTheRememberedChoicesAndWritesEveryField) {
  // The second option's source is stored twice: first as 885 and then as 793. The first store is
  // replaced before the fields are written.
  EXPECT_EQ(session("run option_table_command\n"),
            "run_command_engine trevix3:c804 #<closure> (NIL . 0)\n" +
                lines({"store_parameter_value 804 NIL 806 884 option_table_first_option_source",
                       "store_parameter_value 804 NIL 821 885 option_table_second_option_source",
                       "query_selection 163 NIL 164 NIL",
                       "store_parameter_value 804 NIL 821 793 option_table_second_option_source",
                       "set_form_field 90 886 92 NIL", "convert_value_for_field 894 NIL 791",
                       "set_form_field 90 887 92 NIL", "convert_value_for_field 894 NIL 791",
                       "convert_value_for_field 894 NIL \"list a, first\"", "set_form_field 90 888 92 NIL",
                       "convert_value_for_field 894 NIL \"list a, first\"", "set_form_field 90 889 92 T",
                       "set_form_field 90 890 92 T", "set_form_field 90 891 92 T", "set_form_field 90 892 92 T",
                       "set_form_field 90 893 92 NIL", "input_is_value NIL", "make_initial_prompt"}) +
                "request_step_input (NIL . 0) (NIL) NIL\n=> NIL\n");
}

// closing_token applies at once: each flag's table reads, then its guarded
// step on the target, then the settings of both options, unguarded; no
// operation bracket.  The step key 852 follows.
TEST(OptionTableCommand, TheClosingTokenAppliesAtOnce) {
  // The queued results are consumed in call order. The five table reads return V1 to V5, and the
  // settings apply returns DONE.
  std::string out = with_target(
      "results lookup_table_value V1 | V2 | V3 | V4 | V5\nresult apply_settings_list_to_object DONE\n"
      "input trevix3:c101\nshow option_table_keyed_second\n");
  // The fourth read returns V4, and it is passed on to the keyed step together with V3. The
  // closing show line proves that this value stays in the option_table_keyed_second global after
  // the command returns.
  EXPECT_EQ(after(out, 1),
            lines({"input_is_value 101", "signal_step_event 838", "lookup_table_value 915 30 (791) 916 917",
                   "apply_value_to_object OBJ V1", "lookup_table_value 919 30 (791) 916 920", "mark_object OBJ 921 V2",
                   "lookup_table_value 923 30 (791) 916 924", "lookup_table_value 926 30 (791) 916 927",
                   "apply_keyed_values_to_object OBJ 920 921 V3 928 V4", "lookup_table_value 930 30 (791) 916 931",
                   "apply_second_value_to_object OBJ V5",
                   "apply_settings_list_to_object OBJ 932 933 934 935 936 937 938 939 938 940 938 941 942 943 (840 "
                   "791 842 \"list a, first\")",
                   "signal_step_event 852", "begin_panel_row 1164", "update_command_values 804",
                   "get_form_field 90 887", "add_choice_entry_item 1165 954 1166 NIL", "get_form_field 90 888",
                   "add_choice_entry_item 1167 956 1168 NIL"}) +
                prompt_again + "trevix3:c925 = V4\n");
}

// A flag answered at its state is shown, remembered at once and read back by
// the next start: its table reads and its step are then left out.  With every
// step skipped (steps_enabled NIL) the reads still run and each skipped step
// takes its outcome from the host.
TEST(OptionTableCommand, AFlagSwitchedOffIsRememberedAndLeavesOutItsStep) {
  // Token 844 leads to the first flag's step, which prompts for parameter 829. Input 107 then
  // answers it, so field 889 is written as NIL and the panel rows follow.
  std::string out = with_target("input trevix3:c844\ninput trevix3:c107\nshow option_table_flag_1\n");
  // The final show line reports that the flag's global holds NIL right after the answer. That
  // happens before any second start.
  EXPECT_EQ(
      after(out, 1),
      lines(
          {"input_is_value 844", "signal_step_event 838", "signal_step_event 845", "make_parameter_prompt 829 NIL T"}) +
          "request_step_input NIL (NIL) NIL\n=> NIL\n" +
          lines({"set_form_field 90 889 92 NIL", "signal_step_event 867", "update_command_values 804",
                 "get_form_field 90 887", "add_choice_entry_item 1102 954 1103 NIL", "get_form_field 90 888",
                 "add_choice_entry_item 1104 956 1105 NIL", "add_field_item 1106 889", "add_field_item 1107 889"}) +
          prompt_again + "trevix3:c800 = NIL\n");
  // with_target has already run the command once, so this session holds two starts. The second
  // start needs its own queued selection results to get OBJ again.
  std::string second = with_target(
      "set option_table_flag_1 NIL\nset option_table_flag_3 NIL\nresult query_selection OBJ\n"
      "result apply_selection_result trevix3:c146\nrun option_table_command\ninput trevix3:c101\n");
  // rfind picks the second start's apply. This keeps the first start's apply out of the
  // comparison.
  std::string applied = second.substr(second.rfind("signal_step_event trevix3:c838"));
  // With flags 1 and 3 off, reads 915, 923 and 926 and their steps are absent. No lookup results
  // are queued here, so mark_object and the second apply receive NIL, while the settings list is
  // still applied.
  EXPECT_EQ(applied.substr(0, applied.find("signal_step_event trevix3:c852")),
            lines({"signal_step_event 838", "lookup_table_value 919 30 (791) 916 920", "mark_object OBJ 921 NIL",
                   "lookup_table_value 930 30 (791) 916 931", "apply_second_value_to_object OBJ NIL",
                   "apply_settings_list_to_object OBJ 932 933 934 935 936 937 938 939 938 940 938 941 942 943 (840 "
                   "791 842 \"list a, first\")"}));
  // steps_enabled NIL replaces each guarded step with a skipped_step_outcome call, which answers T
  // four times.
  std::string skipped = with_target(
      "set steps_enabled NIL\nresults skipped_step_outcome T | T | T | T\n"
      "input trevix3:c101\n");
  // The comparison stops at the settings apply. Only the reads and the skipped outcomes are
  // checked here.
  std::string tail = after(skipped, 1);
  // There are five reads but only four outcomes, because the keyed step consumes the third and
  // fourth reads as one step.
  EXPECT_EQ(tail.substr(0, tail.find("apply_settings")),
            lines({"input_is_value 101", "signal_step_event 838", "lookup_table_value 915 30 (791) 916 917",
                   "skipped_step_outcome 521 522", "lookup_table_value 919 30 (791) 916 920",
                   "skipped_step_outcome 521 522", "lookup_table_value 923 30 (791) 916 924",
                   "lookup_table_value 926 30 (791) 916 927", "skipped_step_outcome 521 522",
                   "lookup_table_value 930 30 (791) 916 931", "skipped_step_outcome 521 522"}));
}

// A first option that names list b: stored and shown, list b offered to the
// second option, its first element taken and shown as the second option, and
// both remembered.
TEST(OptionTableCommand, AFirstOptionChoosesTheListOfTheSecond) {
  // The coercion is queued to answer "list b", so the first option takes list b whatever text is
  // typed.
  std::string out = session(
      "run option_table_command\ninput trevix3:c840\nresult input_answers_prompt T\n"
      "result coerce_input_to_type \"list b\"\ninput \"list b\"\n"
      "show option_table_first_choice\nshow option_table_second_choice\n");
  // after(out, 2) skips the run statement and the 840 token statement. The expected lines start at
  // the answer's handling: the first choice is written, the second source is stored as 795, and
  // list b's first element is written to field 888.
  EXPECT_EQ(after(out, 2), lines({"input_answers_prompt \"list b\"",
                                  "coerce_input_to_type 894 \"list b\" NIL",
                                  "convert_value_for_field 894 NIL \"list b\"",
                                  "set_form_field 90 887 92 NIL",
                                  "convert_value_for_field 894 NIL \"list b\"",
                                  "store_parameter_value 804 NIL 821 795 option_table_second_option_source",
                                  "convert_value_for_field 894 NIL \"list b, first\"",
                                  "set_form_field 90 888 92 NIL",
                                  "convert_value_for_field 894 NIL \"list b, first\"",
                                  "signal_step_event 860",
                                  "update_command_values 804",
                                  "get_form_field 90 887",
                                  "add_choice_entry_item 1057 954 1058 NIL",
                                  "get_form_field 90 888",
                                  "add_choice_entry_item 1059 956 1060 NIL",
                                  "begin_panel_row 1061",
                                  "get_form_field 90 887",
                                  "add_choice_entry_item 1062 954 1063 NIL",
                                  "begin_panel_row 1064",
                                  "get_form_field 90 888",
                                  "add_choice_entry_item 1065 956 1066 NIL",
                                  "begin_panel_row 1067"}) +
                               prompt_again + "trevix3:c790 = trevix3:c904\ntrevix3:c799 = \"list b, first\"\n");
}

// Without a target there is nothing to apply to: the target's parameter is
// reported, no table is read and no operation is called.
TEST(OptionTableCommand, ApplyingWithoutATargetIsRefusedAndReported) {
  // No selection result is queued, so the start has no target. error_report_text is set to return
  // TEXT, so the report_message operand can be checked.
  std::string out = session("run option_table_command\nresult error_report_text TEXT\ninput trevix3:c101\n");
  // The panel lines after step key 852 are the same as in the closing-token case. Only the table
  // reads and the apply are replaced by the report of parameter 825.
  EXPECT_EQ(after(out, 1),
            lines({"input_is_value 101", "signal_step_event 838", "error_report_text 825", "report_message TEXT",
                   "signal_step_event 852", "begin_panel_row 1164", "update_command_values 804",
                   "get_form_field 90 887", "add_choice_entry_item 1165 954 1166 NIL", "get_form_field 90 888",
                   "add_choice_entry_item 1167 956 1168 NIL"}) +
                prompt_again);
}

// The action at the closing label (finish_input_value at the initial
// prompt): the operation recorded and begun, the target recorded, the apply
// inside the bracket, end_operation with the apply's value.  Refused, it is a
// completed action: the show-all key, and the initial prompt again.
TEST(OptionTableCommand, TheActionBracketsTheApplyAndARefusalStartsOver) {
  // All four flags are off, so the apply reaches only the settings list. input_is_value answers
  // NIL, so token 72 is not taken as a value and leads to the action.
  std::string flags_off =
      "set option_table_flag_1 NIL\nset option_table_flag_2 NIL\nset option_table_flag_3 NIL\n"
      "set option_table_flag_4 NIL\nresult query_selection OBJ\nresult apply_selection_result trevix3:c146\n"
      "run option_table_command\nstate apply_on_finish T\nresult make_operation_record REC\n"
      "result input_is_value NIL\n";
  // This prefix is shared by the accepted and the refused session. The record holds the target OBJ
  // and both choices, followed by the parameter list.
  std::string record = lines({"input_is_value 72",
                              "make_operation_record 944 (OBJ 791 \"list a, first\") (49 825 806 826 821 827 828 829 "
                              "830 831 832 833 834 835 65 836)",
                              "begin_operation REC"});
  // end_operation is queued to answer OVER. The comparison then shows that the statement still
  // returns NIL, not that value.
  std::string applied = session(flags_off +
                                "result begin_operation T\nresult apply_settings_list_to_object DONE\n"
                                "result end_operation OVER\ninput trevix3:c72\nshow state\n");
  // The substring stops at "status =", so the show state lines are left out. end_operation
  // receives DONE, the value the apply returned.
  EXPECT_EQ(after(applied, 1).substr(0, after(applied, 1).find("status =")),
            record +
                lines({"record_operation_option 12 OBJ NIL",
                       "apply_settings_list_to_object OBJ 932 933 934 935 936 937 938 939 938 940 938 941 942 943 "
                       "(840 791 842 \"list a, first\")",
                       "end_operation DONE"}) +
                "=> NIL\n");
  // After an accepted action the machine has stored resume label 23.
  EXPECT_NE(applied.find("resume_label = 23\n"), std::string::npos);
  // With no begin_operation result queued, the begin is refused. The apply,
  // record_operation_option and end_operation are then absent from the expected lines.
  std::string refused = session(flags_off + "input trevix3:c72\n");
  // On refusal, show-all key 882 lists every row: the target's, both choices' twice each, and each
  // flag's field. The initial prompt follows.
  EXPECT_EQ(after(refused, 1), record +
                                   lines({"signal_step_event 882",
                                          "begin_panel_row 991",
                                          "add_form_entry_item 992 950 886",
                                          "add_form_entry_item 993 950 886",
                                          "add_panel_separator",
                                          "begin_panel_row 994",
                                          "get_form_field 90 887",
                                          "add_choice_entry_item 995 954 996 NIL",
                                          "begin_panel_row 997",
                                          "get_form_field 90 887",
                                          "add_choice_entry_item 998 954 999 NIL",
                                          "begin_panel_row 1000",
                                          "begin_panel_row 1001",
                                          "get_form_field 90 888",
                                          "add_choice_entry_item 1002 956 1003 NIL",
                                          "begin_panel_row 1004",
                                          "get_form_field 90 888",
                                          "add_choice_entry_item 1005 956 1006 NIL",
                                          "begin_panel_row 1007",
                                          "begin_panel_row 1008",
                                          "add_field_item 1009 889",
                                          "add_field_item 1010 889",
                                          "begin_panel_row 1011",
                                          "add_field_item 1012 890",
                                          "add_field_item 1013 890",
                                          "begin_panel_row 1014",
                                          "add_field_item 1015 891",
                                          "add_field_item 1016 891",
                                          "begin_panel_row 1017",
                                          "add_field_item 1018 892",
                                          "add_field_item 1019 892",
                                          "begin_panel_row 1020"}) +
                                   prompt_again);
}

// A target picked through the selection request, then finished while the
// request is pending: the action stores the pending selection and shows it
// before it records the operation, which then holds the new target.
TEST(OptionTableCommand, APendingSelectionIsStoredBeforeTheOperationIsRecorded) {
  // The status is set to 71 while the selection request is pending. The request answers (NEW), and
  // token 77 then finishes.
  std::string out = session(
      "run option_table_command\nstate apply_on_finish T\nresult request_input_with_options (NEW)\n"
      "status request_input_with_options trevix3:c71\ninput trevix3:c77\n");
  // The comparison starts at the target's parameter prompt. The lines before it are left out.
  std::string tail = after(out, 1);
  // The request line's operands do not pass through lines, because the call name is written out.
  // The tail is compared only up to the first row at 991, which it reuses from the output itself.
  EXPECT_EQ(tail.substr(tail.find("make_parameter_prompt")),
            lines({"make_parameter_prompt 825 NIL NIL"}) + "request_input_with_options (NIL . 0) " +
                test::numbered_constants_of("111 NIL 113 NIL 114 T 115 854 117 NIL 118 NIL 119 #<closure> 120 NIL\n",
                                            "trevix3") +
                lines({"signal_step_event 855", "set_form_field 90 886 92 NEW",
                       "make_operation_record 944 (NEW 791 \"list a, first\") (49 825 806 826 821 827 828 829 830 "
                       "831 832 833 834 835 65 836)",
                       "begin_operation NIL", "signal_step_event 882"}) +
                tail.substr(tail.find("begin_panel_row trevix3:c991")));
}

// Two boundary cases: finishing at once, and a resume label that the machine does not handle.
TEST(OptionTableCommand, FinishesAtOnceAndRefusesALabelItDoesNotHave) {
  // finish directly after the start makes no host call; only the statement's "=> NIL" follows.
  EXPECT_EQ(after(session("run option_table_command\nfinish\n"), 1), "=> NIL\n");
  // The Lerror call is traced, and then the same error leaves the session as a "!! " line.
  EXPECT_EQ(after(session("run option_table_command\nstate resume_label 15\ninput NIL\n"), 1),
            "Lerror trevix3:c161 NIL trevix3:c883\n!! Lerror: trevix3:c161 NIL trevix3:c883\n");
}

// Each handler is run alone in a fresh session, so its calls are the whole output apart from "=>
// NIL".
TEST(OptionTableCommand, HandlersMakeTheirCallsOperandByOperand) {
  EXPECT_EQ(session("handler trevix3:c869\n"),
            lines({"update_command_values 804", "get_form_field 90 887", "add_choice_entry_item 1108 954 1109 NIL",
                   "get_form_field 90 888", "add_choice_entry_item 1110 956 1111 NIL", "begin_panel_row 1112",
                   "add_field_item 1107 889"}) +
                "=> NIL\n");
  // Handler 856 ends with the target's entry and a separator, where handler 869 ends with field
  // 889.
  EXPECT_EQ(session("handler trevix3:c856\n"),
            lines({"update_command_values 804", "get_form_field 90 887", "add_choice_entry_item 1044 954 1045 NIL",
                   "get_form_field 90 888", "add_choice_entry_item 1046 956 1047 NIL", "begin_panel_row 1048",
                   "add_form_entry_item 1049 950 886", "add_panel_separator"}) +
                "=> NIL\n");
  // The first 70 characters are the attach line, which is 63 characters with its newline, followed
  // by "begin_p". This checks only that a row begins after the attach.
  EXPECT_EQ(session("handler trevix3:c979\n").substr(0, 70),
            "attach_form_builder trevix3:c978 #<function option_table_form>\nbegin_p");
  // Handler 845 makes no call. Handler 1021 makes a single notify call, so each handler gets its
  // own "=> NIL".
  EXPECT_EQ(session("handler trevix3:c845\nhandler trevix3:c1021\n"),
            "=> NIL\n" + lines({"notify_panel_tag_first 1022"}) + "=> NIL\n");
}

// The form is called directly, outside the command, so its output is the call's own trace line and
// one description.
TEST(OptionTableCommand, TheFormDescribesItsTenEntries) {
  // The description is one nested line, compared whole. The choice entries carry their option
  // triples, and the flag entries are written as paired groups headed by 960.
  EXPECT_EQ(session("call option_table_form\n"),
            "option_table_form\n" +
                test::numbered_constants_of(
                    "make_form_description 945 946 ((222 947 ((229 948 949) (232 950 825 234 235 951 NIL NIL T) (229 "
                    "952 953) (232 954 826 894 235 955 NIL NIL ((808 808 808) (810 810 810) (812 812 812) (814 814 "
                    "814) (816 816 816) (818 818 818) (820 820 820))) (232 956 827 894 235 957 NIL NIL ((823 823 "
                    "823))) (229 958 959) (960 961 829 226 962 963 964 831 226 965 966) (960 967 833 226 968 969 970 "
                    "835 226 971 972) (245 973) (224 974 836 261 975 NIL))) (263 264) (265)) 266 267 268 267 269 "
                    "976\n",
                    "trevix3") +
                "=> NIL\n");
}

}  // namespace
