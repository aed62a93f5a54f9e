// table_hexagon_part_command driven through sessions.  Expected lines are
// written from what the command must do: bare numbers in them are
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

// The refresh that every step handler but the last begins with: the variant
// and the row shown again from their fields, with texts T to T+3.
std::vector<std::string> refresh(int text) {
  auto t = [&](int k) { return std::to_string(text + k); };
  return {"update_command_values 5302", "get_form_field 90 5369",
          "add_choice_entry_item " + t(0) + " 5362 " + t(1) + " NIL", "get_form_field 90 5370",
          "add_choice_entry_item " + t(2) + " 5363 " + t(3) + " NIL"};
}
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The target OBJ through its prompt, the position POS, the item list (A B)
// and the second item list (C D), each through its request.
const std::string give_all =
    "input trevix3:c1268\nresult input_answers_prompt T\ninput OBJ\n"
    "input trevix3:c5305\nresult input_has_type T\ninput POS\n"
    "result request_input_with_default ((A B))\nresult update_parameter_object OB1\ninput trevix3:c2526\n"
    "result request_input_with_default ((C D))\nresult update_parameter_object OB2\ninput trevix3:c5307\n";

// The variant V (one of the choices entry_choice_list gives) and the row R.
std::string give_variant_and_row(const std::string& v, const std::string& r) {
  return "input trevix3:c10\nresult entry_choice_list (" + v + ")\nresult coerce_input_to_type " + v + "\ninput " + v +
         "\ninput trevix3:c5309\nresult input_answers_prompt T\nresult coerce_input_to_type " + r + "\ninput " + r +
         "\n";
}

// A fresh start: the variant's and the row's first entries, the target
// looked up, the row's entry replaced by the kept row options, every field
// written with the kept variant (0 at load) and row (5301 at load), then the
// first prompt.
TEST(TableHexagonPartCommand, AFreshStartRestoresTheKeptVariantAndRowAndAsksTheFirstPrompt) {
  std::string out = session("run table_hexagon_part_command\n");
  std::string specs = "table_hexagon_part_row_entry_spec";
  EXPECT_TRUE(out.ends_with(
      lines({"store_parameter_value 5302 NIL 2497 5318 table_hexagon_part_variant_entry_spec",
             "store_parameter_value 5302 NIL 5308 5319 " + specs, "find_named_object 234 1307 5378",
             "read_object_entry NIL 5379 5380", "store_parameter_value 5302 NIL 5308 5295 " + specs,
             "set_form_field 90 5365 92 NIL", "set_form_field 90 5366 92 NIL 172 173", "set_form_field 90 5367 92 NIL",
             "set_form_field 90 5368 92 NIL", "convert_value_for_field 607 NIL @0", "set_form_field 90 5369 92 NIL",
             "convert_value_for_field 607 NIL @0", "convert_value_for_field 894 NIL 5301",
             "set_form_field 90 5370 92 NIL", "convert_value_for_field 894 NIL 5301", "set_form_field 90 5371 92 NIL",
             "input_is_value NIL", "make_initial_prompt"}) +
      "request_step_input (NIL . 0) (NIL) NIL\n=> NIL\n"))
      << out;
  // The main function hands the engine its arguments.
  EXPECT_NE(
      session("run table_hexagon_part_command A B\n").find("run_command_engine trevix3:c5302 #<closure> ((A B) . 0)\n"),
      std::string::npos);
}

// A session from the fresh start to closing_token: each parameter through
// its step, then the four lookups at the row from the tables the variant
// picked and the build with its eight arguments.
TEST(TableHexagonPartCommand, ASessionGivesEveryParameterAndClosingTokenBuildsWithTheTableValues) {
  std::string out = session("run table_hexagon_part_command\n" + give_all + give_variant_and_row("1", "3") +
                            "results lookup_table_value 12 | 5 | 7 | 2\nerror get_current_object stop\n"
                            "input trevix3:c101\nshow change_pending_flag\nshow trevix3:c5299\nshow trevix3:c5300\n"
                            "show trevix3:c5298\n");
  // The target answers its prompt; its setter raises the change flag.
  EXPECT_TRUE(has(out, {"input_is_value 1268", "signal_step_event 5321", "signal_step_event 5322",
                        "show_panel_message 5472", "make_parameter_prompt 5310 NIL NIL"}))
      << out;
  EXPECT_TRUE(has(out, {"input_answers_prompt OBJ", "set_form_field 90 5365 92 OBJ", "signal_step_event 5332"})) << out;
  // The position is typed, placed by fresh_input_value before its request.
  EXPECT_TRUE(has(out, {"signal_step_event 5323", "show_panel_message 5485", "fresh_input_value",
                        "make_parameter_prompt 5311 NIL NIL"}))
      << out;
  EXPECT_TRUE(has(out, {"input_has_type POS 126", "accept_typed_input", "set_form_field 90 5366 92 POS 172 173",
                        "signal_step_event 5335"}))
      << out;
  // Each list: the insert, its request with its own option, the store of
  // the request's first element, its object updated, its field.
  EXPECT_TRUE(has(out, {"signal_step_event 5324", "place_panel_insert (5498 767 @-210 @-50)", "show_panel_message 5499",
                        "input_is_value 2511", "make_parameter_prompt 5312 NIL NIL",
                        "request_input_with_default (NIL . @0) 26 NIL 611 NIL 115 5339", "signal_step_event 5325",
                        "remove_from_list NIL ((A B))", "update_parameter_object (A B) NIL",
                        "set_form_field 90 5367 92 (A B)", "signal_step_event 5340"}))
      << out;
  EXPECT_TRUE(has(out, {"signal_step_event 5326", "place_panel_insert (5512 767 @-210 @-50)", "show_panel_message 5513",
                        "input_is_value 5306", "make_parameter_prompt 5313 NIL NIL",
                        "request_input_with_default (NIL . @0) 26 NIL 611 NIL 115 5341", "signal_step_event 5333",
                        "remove_from_list NIL ((C D))", "update_parameter_object (C D) NIL",
                        "set_form_field 90 5368 92 (C D)", "signal_step_event 5346"}))
      << out;
  // The variant 1, one of its choices: coerced, shown, and its row options
  // stored as the row's entry.
  EXPECT_TRUE(has(
      out, {"entry_choice_list NIL", "coerce_input_to_type 607 @1 NIL", "convert_value_for_field 607 NIL @1",
            "set_form_field 90 5369 92 NIL", "convert_value_for_field 607 NIL @1",
            "store_parameter_value 5302 NIL 5308 5297 table_hexagon_part_row_entry_spec", "signal_step_event 5351"}))
      << out;
  // The row answers its prompt and is coerced to one of its options.
  EXPECT_TRUE(has(out, {"make_parameter_prompt 5315 NIL NIL"})) << out;
  EXPECT_TRUE(
      has(out, {"input_answers_prompt @3", "coerce_input_to_type 894 @3 NIL", "convert_value_for_field 894 NIL @3",
                "set_form_field 90 5370 92 NIL", "convert_value_for_field 894 NIL @3", "signal_step_event 5354"}))
      << out;
  // The variant 1 picks the alternative tables.
  EXPECT_TRUE(
      has(out, {"input_is_value 101", "signal_step_event 5321", "lookup_table_value 5385 30 (@3) 916 2069 10 2589",
                "lookup_table_value 5387 30 (@3) 916 5392 10 2589", "lookup_table_value 5389 30 (@3) 916 5393 10 2589",
                "lookup_table_value 5391 30 (@3) 916 5396 10 2589",
                "table_hexagon_part_build POS OBJ (A B) (C D) @12 @5 @7 @2"}))
      << out;
  // The variant, its row options and the row are kept for the next run.
  EXPECT_NE(out.find(lines({"5299 = @1", "5300 = @3", "5298 = 5297"})), std::string::npos) << out;
}

// The variant picks the tables: exactly 0 the first of each lookup, any
// other number the alternative.  With no change pending the apply reads the
// tables, builds nothing, lowers the flag and shows the target found anew.
TEST(TableHexagonPartCommand, TheVariantPicksTheTablesAndNoPendingChangeBuildsNothing) {
  struct Case {
    const char* variant;
    std::vector<std::string> tables;
  } cases[] = {{"0", {"5384", "5386", "5388", "5390"}},
               {"2", {"5385", "5387", "5389", "5391"}},
               {"1/2", {"5385", "5387", "5389", "5391"}}};
  for (const Case& c : cases) {
    std::string out = session("run table_hexagon_part_command\n" + give_variant_and_row(c.variant, "ROW") +
                              "set change_pending_flag 0\nresult read_object_entry NEW\ninput trevix3:c101\n"
                              "show change_pending_flag\n");
    const char* columns[] = {"2069", "5392", "5393", "5396"};
    std::vector<std::string> calls{"input_is_value 101", "signal_step_event 5321"};
    for (int i = 0; i < 4; ++i)
      calls.push_back("lookup_table_value " + c.tables[i] + " 30 (ROW) 916 " + columns[i] + " 10 2589");
    calls = calls +
            std::vector<std::string>{"find_named_object 234 1307 5381",
                                     "read_object_entry NIL 5382 5383",
                                     "set_form_field 90 5365 92 NEW",
                                     "signal_step_event 5330",
                                     "begin_panel_row 5560",
                                     "add_form_entry_item 5561 5358 5365"} +
            refresh(5562);
    EXPECT_TRUE(out.ends_with(lines(calls) + prompt_again + lines({"202 = @0"}))) << c.variant << "\n" << out;
  }
}

// A build that would compute with a missing width or axis offset, or
// lookups whose table a variant that is no number cannot pick, is refused:
// the parameter reported, no build, the change flag as it was.
TEST(TableHexagonPartCommand, AMissingTableValueOrAVariantThatIsNoNumberRefusesTheBuild) {
  const std::vector<std::string> first_table_reads{"input_is_value 101",
                                                   "signal_step_event 5321",
                                                   "lookup_table_value 5384 30 (5301) 916 2069 10 2589",
                                                   "lookup_table_value 5386 30 (5301) 916 5392 10 2589",
                                                   "lookup_table_value 5388 30 (5301) 916 5393 10 2589",
                                                   "lookup_table_value 5390 30 (5301) 916 5396 10 2589"};
  struct Case {
    std::string name;
    std::string script;
    std::vector<std::string> calls;
  } cases[] = {
      {"no width", "results lookup_table_value NIL | 5 | 7 | 2\n",
       first_table_reads + std::vector<std::string>{"error_report_text 5315", "report_message TEXT"}},
      {"an axis offset that is no number", "results lookup_table_value 12 | 5 | 7 | WIDE\n",
       first_table_reads + std::vector<std::string>{"error_report_text 5315", "report_message TEXT"}},
      {"a variant that is no number",
       "input trevix3:c10\nresult entry_choice_list (X)\nresult coerce_input_to_type X\ninput X\n",
       {"input_is_value 101", "signal_step_event 5321", "error_report_text 5314", "report_message TEXT"}},
  };
  for (const Case& c : cases) {
    std::string out = session("run table_hexagon_part_command\n" + c.script +
                              "set change_pending_flag 1\nresult error_report_text TEXT\ninput trevix3:c101\n"
                              "show change_pending_flag\n");
    EXPECT_TRUE(out.ends_with(lines(c.calls +
                                    std::vector<std::string>{"signal_step_event 5330", "begin_panel_row 5560",
                                                             "add_form_entry_item 5561 5358 5365"} +
                                    refresh(5562)) +
                              prompt_again + lines({"202 = @1"})))
        << c.name << "\n"
        << out;
  }
}

// A build refused inside the action still closes the operation it began.
TEST(TableHexagonPartCommand, ABuildRefusedInTheActionStillEndsTheOperation) {
  std::string out = session(
      "run table_hexagon_part_command\nset change_pending_flag 1\nstate apply_on_finish T\n"
      "result begin_operation T\nresult error_report_text TEXT\nresult input_is_value NIL\ninput trevix3:c72\n"
      "show change_pending_flag\n");
  EXPECT_TRUE(has(
      out, {"begin_operation NIL", "release_parameter_object NIL", "release_parameter_object NIL",
            "lookup_table_value 5384 30 (5301) 916 2069 10 2589", "lookup_table_value 5386 30 (5301) 916 5392 10 2589",
            "lookup_table_value 5388 30 (5301) 916 5393 10 2589", "lookup_table_value 5390 30 (5301) 916 5396 10 2589",
            "error_report_text 5315", "report_message TEXT", "end_operation NIL"}))
      << out;
  EXPECT_NE(out.find(lines({"202 = @1"})), std::string::npos) << out;
}

// The closing label with state_apply_on_finish: the operation recorded and
// begun, both list objects released, the apply, end_operation with the
// target found; after the completed action both objects are updated, the
// show-all handler runs and the first prompt is asked again.
TEST(TableHexagonPartCommand, TheActionBuildsInTheOperationAndTheRestartUpdatesBothLists) {
  std::string out =
      session("run table_hexagon_part_command\n" + give_all +
              "set change_pending_flag 0\nstate apply_on_finish T\nresult make_operation_record REC\n"
              "result begin_operation T\nresult read_object_entry NEW\nresult end_operation trevix3:c159\n"
              "results update_parameter_object NEW1 | NEW2\nresult input_is_value NIL\n"
              "input trevix3:c72\n");
  std::vector<std::string> calls{
      "input_is_value 72",
      "make_operation_record 5345 (OBJ POS (A B) (C D) @0 5301) (1253 5310 5304 5311 2511 5312 5306 5313 2497 5314 "
      "5308 5315 65 5316)",
      "begin_operation REC",
      "release_parameter_object OB1",
      "release_parameter_object OB2",
      "lookup_table_value 5384 30 (5301) 916 2069 10 2589",
      "lookup_table_value 5386 30 (5301) 916 5392 10 2589",
      "lookup_table_value 5388 30 (5301) 916 5393 10 2589",
      "lookup_table_value 5390 30 (5301) 916 5396 10 2589",
      "find_named_object 234 1307 5381",
      "read_object_entry NIL 5382 5383",
      "set_form_field 90 5365 92 NEW",
      "end_operation NEW",
      "update_parameter_object (A B) NIL",
      "update_parameter_object (C D) NIL",
      "signal_step_event 5357",
      "begin_panel_row 5429"};
  EXPECT_TRUE(has(out, calls)) << out;
  EXPECT_TRUE(out.ends_with(lines({"begin_panel_row 5455"}) + prompt_again)) << out;
}

// begin_operation refused: nothing released or built, no object updated,
// and the show-all handler runs with the step value NIL.  Without
// state_apply_on_finish the two list objects are released and the machine
// waits at its closing label.
TEST(TableHexagonPartCommand, ARefusedOperationUpdatesNothingAndNoApplyOnFinishReleasesTheLists) {
  std::string refused = session(
      "run table_hexagon_part_command\nstate apply_on_finish T\nresult begin_operation NIL\n"
      "result input_is_value NIL\ninput trevix3:c72\n");
  EXPECT_TRUE(has(refused, {"begin_operation NIL", "signal_step_event 5357", "begin_panel_row 5429"})) << refused;
  EXPECT_EQ(refused.find("release_parameter_object"), std::string::npos) << refused;
  EXPECT_EQ(refused.find("update_parameter_object"), std::string::npos) << refused;
  EXPECT_EQ(refused.find("lookup_table_value"), std::string::npos) << refused;

  std::string released =
      session("run table_hexagon_part_command\n" + give_all +
              "state apply_on_finish NIL\nresult input_is_value NIL\ninput trevix3:c72\nshow state\ninput X\n");
  EXPECT_TRUE(has(released, {"input_is_value 72", "release_parameter_object OB1", "release_parameter_object OB2"}))
      << released;
  EXPECT_NE(released.find("resume_label = 24\n"), std::string::npos) << released;
  EXPECT_TRUE(released.ends_with("current_input = NIL\napply_on_finish = NIL\n=> NIL\n")) << released;
}

// step_finish_signal releases the two list objects and returns NIL; resumed
// afterwards, the machine returns NIL at once.  A stored label that is none
// of the machine's raises the error with that label.
TEST(TableHexagonPartCommand, TheFinishSignalReleasesTheListsAndABadLabelRaisesTheError) {
  std::string out = session("run table_hexagon_part_command\nfinish\ninput X\n");
  EXPECT_TRUE(out.ends_with("request_step_input (NIL . 0) (NIL) NIL\n=> NIL\n" +
                            lines({"release_parameter_object NIL", "release_parameter_object NIL"}) +
                            "=> NIL\n=> NIL\n"))
      << out;
  for (const char* label : {"3", "16", "19", "25"}) {
    std::string bad =
        session(std::string("run table_hexagon_part_command\nstate resume_label ") + label + "\ninput X\n");
    EXPECT_TRUE(bad.ends_with(lines({std::string("Lerror 161 @") + label + " 5338"}) + "!! Lerror: trevix3:c161 " +
                              label + " trevix3:c5338\n"))
        << label << "\n"
        << bad;
  }
}

// Setting the variant changes the row options and the kept row, not the row
// itself: exactly 1 is the second variant, anything else the first.
TEST(TableHexagonPartCommand, TheVariantKeepsItsRowOptionsAndDefaultRowButLeavesTheRow) {
  struct Case {
    const char* variant;
    const char* kept;
    const char* options;
    const char* row;
  } cases[] = {{"1", "1", "5297", "5349"}, {"0", "0", "5295", "5347"}, {"2", "0", "5295", "5347"}};
  for (const Case& c : cases) {
    std::string out = session("run table_hexagon_part_command\n" + give_variant_and_row("1", "ROW") +
                              "input trevix3:c10\nresult entry_choice_list (0 1 2)\nresult coerce_input_to_type " +
                              c.variant + "\ninput " + c.variant +
                              "\nshow trevix3:c5299\nshow trevix3:c5298\nshow trevix3:c5300\n"
                              "set change_pending_flag 0\ninput trevix3:c101\n");
    EXPECT_TRUE(has(
        out, {std::string("store_parameter_value 5302 NIL 5308 ") + c.options + " table_hexagon_part_row_entry_spec",
              "signal_step_event 5351"}))
        << c.variant << "\n"
        << out;
    EXPECT_NE(out.find(lines({std::string("5299 = @") + c.kept, std::string("5298 = ") + c.options,
                              std::string("5300 = ") + c.row})),
              std::string::npos)
        << c.variant << "\n"
        << out;
    EXPECT_NE(out.find("trevix3:c30 (ROW) trevix3:c916 trevix3:c2069"), std::string::npos) << out;
  }
}

// The variant step: an input that is none of its choices is handed to
// apply_choice_input and the variant stays; a coercion that gives NIL
// signals the step and sets nothing.
TEST(TableHexagonPartCommand, AVariantOutsideItsChoicesIsAppliedAsItIs) {
  std::string out = session(
      "run table_hexagon_part_command\ninput trevix3:c10\nresults entry_choice_list (0 1) | (0 1)\ninput 7\n"
      "input trevix3:c10\nresult entry_choice_list (0 1)\nresult coerce_input_to_type NIL\ninput 1\n"
      "show trevix3:c5299\n");
  EXPECT_TRUE(has(out, {"entry_choice_list NIL", "input_is_value @7", "entry_choice_list NIL",
                        "apply_choice_input @7 (@0 @1)", "signal_step_event 5353"}))
      << out;
  EXPECT_TRUE(has(out, {"entry_choice_list NIL", "coerce_input_to_type 607 @1 NIL", "signal_step_event 5351"})) << out;
  EXPECT_NE(out.find(lines({"5299 = @0"})), std::string::npos) << out;
}

// The list store: a third element is handed back and nothing stored (the
// machine takes it as the next input); a first element that is no list
// makes the list of the first, second and fourth elements; a result that is
// no list at all is no answer.
TEST(TableHexagonPartCommand, TheListStoreTakesTheRequestResultApart) {
  std::string passed = session(
      "run table_hexagon_part_command\nresult request_input_with_default (A B trevix3:c5305)\ninput trevix3:c2526\n");
  EXPECT_TRUE(
      has(passed, {"remove_from_list NIL (A B 5305)", "set_form_field 90 5367 92 NIL", "signal_step_event 5342"}))
      << passed;
  EXPECT_TRUE(has(passed, {"add_insert_separator", "signal_step_event 5323", "show_panel_message 5485"})) << passed;
  EXPECT_EQ(passed.find("update_parameter_object"), std::string::npos) << passed;

  std::string flat =
      session("run table_hexagon_part_command\nresult request_input_with_default (A B NIL D)\ninput trevix3:c5307\n");
  EXPECT_TRUE(has(flat, {"remove_from_list NIL (A B NIL D)", "update_parameter_object (A B D) NIL",
                         "set_form_field 90 5368 92 (A B D)", "signal_step_event 5346"}))
      << flat;

  // A store that gives the alternative result asks for the list again.
  std::string again = session(
      "run table_hexagon_part_command\nresult request_input_with_default (A B trevix3:c200)\ninput trevix3:c2526\n");
  EXPECT_TRUE(
      has(again, {"remove_from_list NIL (A B 200)", "signal_step_event 5328", "input_is_value 2511",
                  "make_parameter_prompt 5312 NIL NIL", "request_input_with_default (NIL . @0) 26 NIL 611 NIL 115 5339",
                  "input_is_value 2511", "signal_step_event 5340"}))
      << again;

  std::string odd =
      session("run table_hexagon_part_command\nresult request_input_with_default X\ninput trevix3:c2526\n");
  EXPECT_TRUE(
      has(odd, {"signal_step_event 5325", "remove_from_list NIL NIL", "input_is_value NIL", "input_is_value 5306"}))
      << odd;
}

// A list request the host answers with nothing, no status set: the pending
// list cleared, the step for no result signalled, the first prompt asked.
TEST(TableHexagonPartCommand, AListRequestWithoutResultGoesBackToTheFirstPrompt) {
  std::string out = session("run table_hexagon_part_command\ninput trevix3:c5307\n");
  EXPECT_TRUE(
      out.ends_with(lines(std::vector<std::string>{"request_input_with_default (NIL . @0) 26 NIL 611 NIL 115 5341",
                                                   "input_is_value 5306", "signal_step_event 5346"} +
                          refresh(5514) +
                          std::vector<std::string>{"begin_panel_row 5518", "add_form_entry_item 5519 5361 5368",
                                                   "add_insert_separator"}) +
                    prompt_again))
      << out;
}

TEST(TableHexagonPartHandlers, EachHandlerMakesItsCallsOperandByOperand) {
  struct Case {
    int key;
    std::vector<std::string> calls;
  } cases[] = {
      {5420,
       {"get_saved_panel_state", "restore_panel_state NIL", "get_saved_panel_message", "show_panel_message NIL",
        "detach_form_builder 5343 #<function table_hexagon_part_form>"}},
      {5422,
       {"attach_form_builder 5343 #<function table_hexagon_part_form>",
        "begin_panel_row 5414",
        "add_panel_row_label 5414",
        "add_panel_row_label 5415",
        "begin_panel_row 5416",
        "add_panel_row_label 5416",
        "add_panel_row_label 5417",
        "begin_panel_row 5418",
        "add_panel_row_label 5418",
        "add_panel_row_label 5419",
        "add_insert_separator",
        "begin_panel_row 5421",
        "add_panel_row_label 5421",
        "add_panel_row_label 5423",
        "add_insert_separator",
        "begin_panel_row 5424",
        "add_panel_row_label 5425",
        "add_panel_row_label 5424",
        "begin_panel_row 5426",
        "add_panel_row_label 5427",
        "add_panel_row_label 5426",
        "begin_panel_row 5428",
        "add_panel_row_label 5428",
        "end_panel_layout"}},
      {5463, {"notify_panel_tag_first 5344"}},
      {5465, {"notify_panel_tag_second 5344"}},
      {5320, refresh(5456) +
                 std::vector<std::string>{"add_form_entry_item 5460 5358 5365", "add_form_entry_item 5461 5359 5366",
                                          "add_form_entry_item 5462 5360 5367", "add_form_entry_item 5464 5361 5368",
                                          "get_form_field 90 5369", "add_choice_entry_item 5466 5362 5467 NIL",
                                          "begin_panel_row 5468", "get_form_field 90 5370",
                                          "add_choice_entry_item 5469 5363 5470 NIL", "begin_panel_row 5471"}},
      {5321, {}},
      {5331, {}},
      {5324, {"place_panel_insert (5498 767 @-210 @-50)", "show_panel_message 5499"}},
      {5348, refresh(5520) + std::vector<std::string>{"begin_panel_row 5524", "add_form_entry_item 5525 5361 5368",
                                                      "add_insert_separator"}},
      {5353,
       refresh(5535) + std::vector<std::string>{"begin_panel_row 5539", "get_form_field 90 5369",
                                                "add_choice_entry_item 5540 5362 5541 NIL", "begin_panel_row 5542"}},
      {5356,
       refresh(5552) + std::vector<std::string>{"begin_panel_row 5556", "get_form_field 90 5370",
                                                "add_choice_entry_item 5557 5363 5558 NIL", "begin_panel_row 5559"}},
      {5330, std::vector<std::string>{"begin_panel_row 5560", "add_form_entry_item 5561 5358 5365"} + refresh(5562)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(session("handler trevix3:c" + std::to_string(c.key) + "\n"),
              (c.calls.empty() ? "" : lines(c.calls)) + "=> NIL\n")
        << c.key;
  // Every handler takes no argument.
  EXPECT_NE(session("call table_hexagon_part_form X\n").find("!! "), std::string::npos);
}

TEST(TableHexagonPartForm, DescribesTwelveEntriesWithTheVariantAndRowTriples) {
  EXPECT_EQ(session("call table_hexagon_part_form\n"),
            lines({"table_hexagon_part_form",
                   "make_form_description 5394 5395 ((222 5350 ((229 5406 5407) (232 5358 5310 1337 235 5400 NIL NIL "
                   "T) (245 5412) (229 5408 5409) (232 5359 5311 238 235 5401 NIL NIL T) (232 5360 5312 2145 235 5402 "
                   "NIL NIL T) (232 5361 5313 2145 235 5403 NIL NIL T) (229 5410 5411) (232 5362 5314 607 235 5404 NIL "
                   "NIL ((5373 5374 5375))) (232 5363 5315 894 235 5405 NIL NIL ((5377 5377 5377))) (245 5413) (224 "
                   "5364 5316 261 5355 NIL))) (263 264) (265)) 266 267 268 267 269 5352"}) +
                "=> NIL\n");
}

}  // namespace
