// The table-sized variants: profiled_hexagon_command, arched_hexagon_command
// and four_variant_round_command, driven through sessions.  Expected lines
// are written from what the commands must do: bare numbers in them are
// constants of trevix3, "@N" is the integer N.
#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace {

std::string lines(const std::vector<std::string>& calls) {
  std::string text = test::numbered_lines_of(calls, "trevix3");
  for (std::size_t at; (at = text.find('@')) != std::string::npos;) text.erase(at, 1);
  return text;
}

std::string session(const std::string& script) { return test::loaded_session("trevix2 trevix3", "trevix3", script); }

bool has(const std::string& out, const std::vector<std::string>& calls) {
  return out.find(lines(calls)) != std::string::npos;
}

const std::string prompt_again = lines({"make_initial_prompt"}) + "request_step_input NIL (NIL) NIL\n=> NIL\n";

// The target OBJ through its prompt.
const std::string give_target = "input trevix3:c1268\nresult input_answers_prompt T\ninput OBJ\n";

// ------------------------------------------------------------ profiled_hexagon

const std::string profiled_choices = "((557 3126 559 3127 561 3128 563 3129))";

// A session: the selection picked (no alternative to switch), the choice (it
// raises the change flag and clears nothing), the table row, the position
// and the target; closing_token reads six values at the row from the mode's
// table and builds with them.
TEST(ProfiledHexagonCommand, ASessionPicksTheSelectionAndBuildsWithTheSixTableValues) {
  std::string out = session(
      "run profiled_hexagon_command\nresult request_input_with_options (PICKED)\nresult mark_value T\n"
      "input trevix3:c1272\nresult coerce_input_to_type 1\ninput trevix3:c10\ninput 1\ninput trevix3:c2529\n"
      "input 3\ninput trevix3:c1270\nresult input_has_type T\ninput POS\n" +
      give_target +
      "results lookup_table_value 8 | 20 | 10 | 17 | 4 | 6\nerror get_work_context stop\ninput trevix3:c101\n");
  EXPECT_TRUE(
      has(out, {"input_is_value 1272", "signal_step_event 3139", "signal_step_event 3144", "show_panel_message 3298",
                "input_is_value 1257", "make_parameter_prompt 3134 NIL NIL",
                "request_input_with_options (NIL . @0) 111 NIL 113 NIL 114 T 115 3159 117 T 118 NIL 120 NIL",
                "signal_step_event 3160", "value_is_marked PICKED (NIL)", "unmark_value NIL NIL", "mark_value PICKED",
                "set_form_field 90 3183 92 PICKED", "set_form_field 90 3184 92 PICKED", "signal_step_event 3161"}))
      << out;
  EXPECT_TRUE(has(out, {"coerce_input_to_type 607 @1 " + profiled_choices,
                        "convert_value_for_field 607 " + profiled_choices + " @1", "set_form_field 90 3185 92 NIL",
                        "set_form_field 90 3120 92 @1", "convert_value_for_field 607 " + profiled_choices + " @1",
                        "signal_step_event 3166"}))
      << out;
  std::vector<std::string> closing{"input_is_value 101", "signal_step_event 3139"};
  for (const char* column : {"1274", "3194", "2593", "2595", "3196", "2599"})
    closing.push_back(std::string("lookup_table_value 3118 2587 (2588 @3) 916 ") + column + " 10 2589");
  closing.push_back("profiled_hexagon_build @8 @6 POS PICKED OBJ @20 @10 @17 @4 @1");
  EXPECT_TRUE(out.ends_with(lines(closing) + "get_work_context\n!! get_work_context: stop\n")) << out;
}

// The action records five values without details and releases nothing; a
// completed action marks the selection again and updates no object.
TEST(ProfiledHexagonCommand, TheActionRecordsWithoutDetailsAndTheRestartMarksTheSelection) {
  std::string out = session(
      "run profiled_hexagon_command\nresult request_input_with_options (PICKED)\nresult mark_value T\n"
      "input trevix3:c1272\nstate apply_on_finish T\nresult make_operation_record REC\nresult begin_operation T\n"
      "results lookup_table_value 8 | WIDE\nresult error_report_text TEXT\nresult end_operation trevix3:c159\n"
      "result input_is_value NIL\ninput trevix3:c72\n");
  EXPECT_TRUE(has(out, {"input_is_value 72",
                        "make_operation_record 3205 (NIL NIL PICKED @0 NIL) (3130 3131 1253 3132 1255 3133 1257 3134 "
                        "2497 3135 2514 3136 65 3137)",
                        "begin_operation REC", "refresh_parameter_objects"}))
      << out;
  EXPECT_TRUE(has(out, {"error_report_text 3136", "report_message TEXT", "end_operation NIL", "mark_value PICKED",
                        "signal_step_event 3172", "begin_panel_row 3248"}))
      << out;
}

TEST(ProfiledHexagonCommand, TheFinishOnlyRefreshesAndABadLabelSignalsTheError) {
  EXPECT_TRUE(session("run profiled_hexagon_command\nfinish\n")
                  .ends_with("request_step_input (NIL . 0) (NIL) NIL\n=> NIL\n" + lines({"refresh_parameter_objects"}) +
                             "=> NIL\n"));
  for (const char* label : {"3", "17", "23"}) {
    std::string out = session(std::string("run profiled_hexagon_command\nstate resume_label ") + label + "\ninput X\n");
    EXPECT_TRUE(out.ends_with(lines({"Lerror 161 NIL 3173"}) + "!! Lerror: trevix3:c161 NIL trevix3:c3173\n")) << label;
  }
}

TEST(ProfiledHexagonHandlers, TheSelectionAndChoiceHandlersShowNoLinkedItemNorTheRow) {
  struct Case {
    int key;
    std::vector<std::string> calls;
  } cases[] = {
      {3161, {"begin_panel_row 3299", "add_form_entry_item 3300 3220 3183", "add_panel_separator"}},
      {3166,
       {"begin_panel_row 3304", "get_form_field 90 3185", "add_choice_entry_item 3305 3224 3306 NIL",
        "begin_panel_row 3307"}},
      {3138,
       {"add_field_item 3274 3177", "add_field_item 3275 3177", "add_form_entry_item 3276 3214 3179",
        "add_form_entry_item 3277 3218 3181", "add_form_entry_item 3278 3220 3183", "get_form_field 90 3185",
        "add_choice_entry_item 3279 3224 3280 NIL", "begin_panel_row 3281", "add_form_entry_item 3282 3226 3186"}},
      {3169,
       {"begin_panel_row 3313", "add_form_entry_item 3314 3226 3186", "add_mode_item 3246",
        "set_mode_item_value 3116"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(session("handler trevix3:c" + std::to_string(c.key) + "\n"), lines(c.calls) + "=> NIL\n") << c.key;
}

TEST(ProfiledHexagonForm, DescribesElevenEntriesWithOneChoiceTriple) {
  EXPECT_EQ(session("call profiled_hexagon_form\n"),
            lines({"profiled_hexagon_form",
                   "make_form_description 3206 3207 ((222 3208 ((224 3209 3131 226 3210 3211) (229 3212 3213) (232 "
                   "3214 3132 1337 235 3215 NIL NIL T) (229 3216 3217) (232 3218 3133 238 235 3219 NIL NIL T) (232 "
                   "3220 3134 241 235 3221 NIL NIL T) (229 3222 3223) (232 3224 3135 607 235 3225 NIL NIL ((3127 3128 "
                   "3129))) (232 3226 3136 666 235 3227 NIL NIL T) (245 3228) (224 3229 3137 261 3230 NIL))) (263 "
                   "264) (265)) 266 267 268 267 269 3231"}) +
                "=> NIL\n");
}

// The mode helpers of the three variants with one choice field: 0 picks the
// first pair, any other number the second, a field without a number none.
TEST(TableSizedVariantModes, TheChoiceFieldPicksTheActionAndTheTable) {
  struct Case {
    const char* helper;
    int field;
    const char* value;
    int action;
  } cases[] = {
      {"profiled_hexagon_mode", 3120, "0", 3121}, {"profiled_hexagon_mode", 3120, "5", 3123},
      {"profiled_hexagon_mode", 3120, "X", 3116}, {"arched_hexagon_mode", 3651, "0", 3652},
      {"arched_hexagon_mode", 3651, "1", 3654},   {"arched_hexagon_mode", 3651, "X", 3647},
  };
  for (const Case& c : cases)
    EXPECT_EQ(session(std::string("result get_form_field ") + c.value + "\ncall " + c.helper + "\n"),
              lines({c.helper, "get_form_field 90 " + std::to_string(c.field),
                     "run_named_action " + std::to_string(c.action)}) +
                  "=> NIL\n")
        << c.helper << " " << c.value;
}

// -------------------------------------------------------------- arched_hexagon

const std::string arched_choices = "((557 3657 559 3658 561 3659 563 3660) (557 3661 559 3662 561 3663 563 3664))";

// Nothing pending: closing_token builds nothing and calls no host operation
// before its step is signalled.
TEST(ArchedHexagonCommand, ClosingTokenBuildsNothingWhileNoChangeIsPending) {
  std::string out = session("run arched_hexagon_command\ninput trevix3:c101\n");
  EXPECT_TRUE(out.ends_with(lines({"input_is_value 101", "signal_step_event 3676", "signal_step_event 3688",
                                   "begin_panel_row 3911", "add_form_entry_item 3912 3762 3726"}) +
                            prompt_again))
      << out;
}

// A placement raises the change flag before its step is signalled; the
// table row is taken when input_answers_prompt accepts it and selects the
// row of the three reads; the build lowers the flag.
TEST(ArchedHexagonCommand, APlacementRaisesTheChangeAndTheBuildReadsAtTheTableRowAndLowersIt) {
  std::string out = session(
      "run arched_hexagon_command\nset change_pending_flag 0\nresult input_has_type T\ninput trevix3:c79\ninput POS\n"
      "show change_pending_flag\nresult input_answers_prompt T\ninput trevix3:c3686\ninput ROW\n" +
      give_target +
      "results lookup_table_value 3 | 20 | 16\nresult project_to_point_2d #S(point_2d 1 2)\n"
      "result read_object_entry NEW\ninput trevix3:c101\nshow change_pending_flag\n");
  EXPECT_TRUE(has(out, {"input_has_type POS 126", "accept_typed_input", "set_form_field 90 3728 92 POS 172 173",
                        "set_form_field 90 3729 92 POS", "signal_step_event 3697"}))
      << out;
  EXPECT_NE(out.find(lines({"202 = @1"})), std::string::npos) << out;
  EXPECT_TRUE(has(out, {"input_answers_prompt ROW", "set_form_field 90 3735 92 ROW", "set_form_field 90 3736 92 ROW",
                        "signal_step_event 3716"}))
      << out;
  EXPECT_TRUE(has(out, {"lookup_table_value 3649 2587 (3686 ROW) 916 3742 10 2589",
                        "lookup_table_value 3649 2587 (3686 ROW) 916 2069 10 2589",
                        "lookup_table_value 3649 2587 (3686 ROW) 916 3744 10 2589",
                        "arched_hexagon_build @3 @20 @16 OBJ POS NIL NIL"}))
      << out;
  EXPECT_TRUE(
      out.ends_with(lines({"set_host_mode NIL", "find_named_object 234 1307 3745", "read_object_entry NIL 3746 3747",
                           "set_form_field 90 3726 92 NEW", "set_form_field 90 3727 92 NEW", "signal_step_event 3688",
                           "begin_panel_row 3911", "add_form_entry_item 3912 3762 3726"}) +
                    prompt_again + lines({"202 = @0"})))
      << out;
}

// reference_token: the item list out of use, the reference asked with its
// own unit; item_list_token: the reference's option states switched off,
// the item list asked with its own unit.
TEST(ArchedHexagonCommand, TheAlternativesSwitchOnTheReferenceAndTheItemList) {
  std::string out = session("run arched_hexagon_command\ninput trevix3:c81\ninput trevix3:c2526\n");
  EXPECT_TRUE(
      has(out, {"input_is_value 81", "signal_step_event 3676", "remove_from_list 2511 (53)",
                "set_form_field 90 3681 92 93", "set_form_field 90 3732 92 NIL", "set_form_field 90 3733 92 NIL",
                "set_form_field 90 3682 92 95", "set_option_state NIL 88 NIL 89 NIL", "set_option_state NIL 88 T",
                "set_form_field 90 3730 92 NIL", "set_form_field 90 3731 92 NIL", "signal_step_event 3683"}))
      << out;
  EXPECT_TRUE(has(out, {"request_input_with_options (NIL . @0) 111 NIL 113 NIL 114 T 115 3700 117 T 118 NIL 120 NIL"}))
      << out;
  EXPECT_TRUE(
      has(out, {"make_parameter_prompt 3670 NIL NIL", "request_input_with_default (NIL . @0) 26 NIL 611 NIL 115 3705"}))
      << out;
}

// A choice is kept as it is for the next run, and the restart after a
// completed action updates the item list's object and marks the reference.
TEST(ArchedHexagonCommand, TheChoiceIsKeptAsItIsAndTheNextRunStartsWithIt) {
  std::string out = session(
      "run arched_hexagon_command\nresult coerce_input_to_type 1\ninput trevix3:c10\ninput 1\n"
      "show arched_hexagon_saved_choice\nrun arched_hexagon_command\n");
  EXPECT_TRUE(has(out, {"coerce_input_to_type 607 @1 " + arched_choices}));
  EXPECT_NE(out.find(lines({"3645 = @1"})), std::string::npos) << out;
  std::string second = out.substr(out.rfind("run_command_engine"));
  EXPECT_TRUE(has(second, {"set_form_field 90 3734 92 NIL", "set_form_field 90 3651 92 @1"})) << second;
}

TEST(ArchedHexagonCommand, TheFinishReleasesTheItemListAndABadLabelSignalsTheError) {
  EXPECT_TRUE(session("run arched_hexagon_command\nfinish\n")
                  .ends_with(lines({"release_parameter_object NIL", "refresh_parameter_objects"}) + "=> NIL\n"));
  std::string out = session("run arched_hexagon_command\nstate resume_label 21\ninput X\n");
  EXPECT_TRUE(out.ends_with(lines({"Lerror 161 NIL 3720"}) + "!! Lerror: trevix3:c161 NIL trevix3:c3720\n")) << out;
}

TEST(ArchedHexagonHandlers, TheChoiceRowsEndAtTheirSecondRowAndTheInsertIsPlaced) {
  struct Case {
    int key;
    std::vector<std::string> calls;
  } cases[] = {
      {3713,
       {"begin_panel_row 3898", "get_form_field 90 3734", "add_choice_entry_item 3899 3775 3900 NIL",
        "begin_panel_row 3901"}},
      {3684,
       {"add_form_entry_item 3881 3771 3732", "add_linked_option_item 3650 3771 3732 3681 3882 3883 NIL NIL NIL",
        "show_panel_message 3884", "begin_panel_row 3885",
        "add_linked_option_item 3650 3769 3730 3682 3886 3887 NIL NIL NIL",
        "place_panel_insert (3888 767 @-210 @-50)"}},
      {3687, {"trigger_mode_helper 3798", "show_panel_message 3906"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(session("handler trevix3:c" + std::to_string(c.key) + "\n"), lines(c.calls) + "=> NIL\n") << c.key;
}

// ---------------------------------------------------------- four_variant_round

// Each pair of the two choice fields' values picks its mode; each test reads
// the first field afresh and the second only when the first matched; a pair
// of no mode, or a field without a number, leaves the mode as it was.
TEST(FourVariantRoundMode, EachPairOfTheTwoChoicesPicksItsMode) {
  struct Case {
    const char* fields;  // the successive values get_form_field gives
    std::vector<int> reads;
    int action;
  } cases[] = {
      {"0 | 0 | 0 | 0 | 0 | 0", {3987, 3988, 3987, 3987, 3988, 3987}, 3989},
      {"1 | 1 | 0 | 1 | 1 | 0", {3987, 3987, 3988, 3987, 3987, 3988}, 3992},
      {"0 | 1 | 0 | 0 | 1 | 0", {3987, 3988, 3987, 3987, 3988, 3987}, 3994},
      {"1 | 1 | 1 | 1 | 1 | 1", {3987, 3987, 3988, 3987, 3987, 3988}, 3996},
      {"2 | 2 | 2 | 2", {3987, 3987, 3987, 3987}, 3984},
      {"X | X | X | X", {3987, 3987, 3987, 3987}, 3984},
  };
  for (const Case& c : cases) {
    std::vector<std::string> calls{"four_variant_round_mode"};
    for (int field : c.reads) calls.push_back("get_form_field 90 " + std::to_string(field));
    calls.push_back("run_named_action " + std::to_string(c.action));
    EXPECT_EQ(session(std::string("results get_form_field ") + c.fields + "\ncall four_variant_round_mode\n"),
              lines(calls) + "=> NIL\n")
        << c.fields;
  }
}

const std::string second_choices = "((557 4007 559 4008 561 4009 563 4010) (557 4011 559 4012 561 4013 563 4014))";

// The second choice: its own state, its choice list and fields; a new choice
// clears the table row and is kept as it is for the next run.
TEST(FourVariantRoundCommand, TheSecondChoiceClearsTheTableRowAndIsKept) {
  std::string out = session(
      "run four_variant_round_command\nresult coerce_input_to_type 1\ninput trevix3:c85\n"
      "input 1\nshow four_variant_round_saved_second_choice\n");
  EXPECT_TRUE(has(out, {"input_is_value 85", "signal_step_event 4026", "signal_step_event 4036",
                        "show_panel_message 4280", "make_parameter_prompt 4022 NIL NIL"}))
      << out;
  EXPECT_TRUE(has(
      out, {"coerce_input_to_type 607 @1 " + second_choices, "convert_value_for_field 607 " + second_choices + " @1",
            "set_form_field 90 4090 92 NIL", "set_form_field 90 3988 92 @1",
            "convert_value_for_field 607 " + second_choices + " @1", "set_form_field 90 4091 92 NIL",
            "set_form_field 90 4092 92 NIL", "signal_step_event 4068", "begin_panel_row 4281", "get_form_field 90 4090",
            "add_choice_entry_item 4282 4135 4283 NIL", "begin_panel_row 4284", "add_form_entry_item 4285 4137 4091"}))
      << out;
  EXPECT_NE(out.find(lines({"3982 = @1"})), std::string::npos) << out;
}

// A pending change: the three reads at the table row from the table its mode
// chose (none before the mode helper ran), then the build with the
// reference and the item list.
TEST(FourVariantRoundCommand, APendingChangeBuildsTheTwoCirclesFromTheTableValues) {
  std::string out = session(
      "run four_variant_round_command\nset change_pending_flag 1\n"
      "results lookup_table_value 5 | 8 | 3\nerror get_current_object stop\n"
      "input trevix3:c101\n");
  EXPECT_TRUE(out.ends_with(
      lines({"input_is_value 101", "signal_step_event 4026", "lookup_table_value NIL 2587 (3686 NIL) 916 4100 10 2589",
             "lookup_table_value NIL 2587 (3686 NIL) 916 4102 10 2589",
             "lookup_table_value NIL 2587 (3686 NIL) 916 3744 10 2589",
             "four_variant_round_build @5 @8 @3 NIL NIL NIL NIL", "get_current_object"}) +
      "!! get_current_object: stop\n"))
      << out;
}

TEST(FourVariantRoundCommand, TheFinishReleasesTheItemListAndABadLabelSignalsTheError) {
  std::string finished = session("run four_variant_round_command\nfinish\nshow state\n");
  EXPECT_NE(finished.find("resume_label = 27\n"), std::string::npos) << finished;
  std::string out = session("run four_variant_round_command\nstate resume_label 22\ninput X\n");
  EXPECT_TRUE(out.ends_with(lines({"Lerror 161 NIL 4075"}) + "!! Lerror: trevix3:c161 NIL trevix3:c4075\n")) << out;
}

TEST(FourVariantRoundHandlers, TheOpenHandlerGivesBothChoicesTheirSecondLabelFirst) {
  std::string out = session("handler trevix3:c4144\n");
  EXPECT_TRUE(
      has(out, {"add_insert_separator", "begin_panel_row 4154", "add_panel_row_label 4155", "add_panel_row_label 4154",
                "begin_panel_row 4156", "add_panel_row_label 4157", "add_panel_row_label 4156", "begin_panel_row 4158",
                "add_panel_row_label 4158", "add_panel_row_label 4159", "add_mode_item 4160",
                "set_mode_item_value 3984", "begin_panel_row 4161", "add_panel_row_label 4161", "end_panel_layout"}))
      << out;
}

}  // namespace
