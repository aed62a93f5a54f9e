// The core table-sized commands (axial_hexagon_command and its twins): their
// step machines, local functions, mode helpers, forms and handlers, driven
// through sessions.  Expected lines are written from what the commands
// must do: bare numbers in them are constants of trevix3, "@N" is the
// integer N.
#include <gtest/gtest.h>

#include <string>

#include "tests/support.h"

namespace {

std::string lines(const std::vector<std::string>& calls) {
  std::string text = test::numbered_lines_of(calls, "trevix3");
  for (std::size_t at; (at = text.find('@')) != std::string::npos;) text.erase(at, 1);
  return text;
}

// A session after loading both modules (trevix2 holds set_aux_window_visible).
std::string session(const std::string& script) { return test::loaded_session("trevix2 trevix3", "trevix3", script); }

// The lines of `out` from the first that starts with `first`.
std::string from(const std::string& out, const std::string& first) {
  std::size_t at = out.find(test::numbered_constants_of(first, "trevix3"));
  return at == std::string::npos ? "(no " + first + ")\n" + out : out.substr(at);
}

// The lines of `out` with those from the one that starts with `first` to
// the one before the one that starts with `last` taken out.
std::string without(const std::string& out, const std::string& first, const std::string& last) {
  std::size_t a = out.find(test::numbered_constants_of(first, "trevix3"));
  std::size_t b = out.find(test::numbered_constants_of(last, "trevix3"), a);
  return a == std::string::npos || b == std::string::npos ? out : out.substr(0, a) + out.substr(b);
}

const std::string prompt_again = lines({"make_initial_prompt"}) + "request_step_input NIL (NIL) NIL\n=> NIL\n";

// The choice table's two entries, as the fields and the choice step see them.
const std::string axial_choices = "((557 2498 559 2499 561 2500 563 2501) (557 2502 559 2503 561 2504 563 2505))";

// The reset of axial_hexagon_command and every field written, then the
// first request at the command prompt.
std::vector<std::string> axial_start() {
  return {"find_named_object 234 1307 2564",
          "read_object_entry NIL 2565 2566",
          "mark_value NIL",
          "set_form_field 90 2524 92 95",
          "remove_from_list 2511 (1257)",
          "set_form_field 90 2523 92 93",
          "set_form_field 90 2567 92 NIL",
          "set_form_field 90 2568 92 NIL",
          "set_form_field 90 2569 92 NIL",
          "set_form_field 90 2570 92 NIL",
          "set_form_field 90 2571 92 NIL 172 173",
          "set_form_field 90 2572 92 NIL",
          "set_form_field 90 2573 92 NIL",
          "set_form_field 90 2574 92 NIL",
          "set_form_field 90 2575 92 NIL",
          "set_form_field 90 2576 92 NIL",
          "convert_value_for_field 607 " + axial_choices + " @0",
          "set_form_field 90 2577 92 NIL",
          "set_form_field 90 2491 92 @0",
          "convert_value_for_field 607 " + axial_choices + " @0",
          "set_form_field 90 2578 92 NIL",
          "set_form_field 90 2579 92 NIL",
          "set_form_field 90 2580 92 NIL",
          "set_form_field 90 2581 92 NIL",
          "input_is_value NIL",
          "make_initial_prompt"};
}

// Script pieces: the selection picked through its request (PICKED, marked
// by the host), the choice 1, the table row 3, a position and a target.
const std::string pick_selection =
    "result request_input_with_options (PICKED)\nresult mark_value T\ninput trevix3:c1272\n";
const std::string choose_one = "result coerce_input_to_type 1\ninput trevix3:c10\ninput 1\n";
const std::string row_three = "input trevix3:c2529\ninput 3\n";
const std::string place =
    "input trevix3:c1270\nresult input_has_type T\ninput POS\ninput trevix3:c1268\nresult input_answers_prompt T\n"
    "input OBJ\n";
// The host of axial_hexagon_build (its centre C = (1, 2)) and of
// project_axial_offsets in it, and the six table values: first size 8,
// circle size 10, second depth 3, hexagon width 12, profile amount 5,
// depth 6.
const std::string build_host =
    "results get_work_context CTX | FRESH | OFFCTX\n"
    "results transform_position TPOS | #S(point_3d 4 6 9) | OFFLOC | AXLOC\n"
    "results project_to_point_2d #S(point_2d 1 2) | #S(point_2d 4 6)\n"
    "results lookup_table_value 8 | 10 | 3 | 12 | 5 | 6\n";

std::vector<std::string> axial_reads(const std::string& row) {
  std::vector<std::string> reads;
  for (const char* column : {"1274", "2591", "2593", "2595", "2597", "2599"})
    reads.push_back("lookup_table_value 2487 2587 (2588 " + row + ") 916 " + column + " 10 2589");
  return reads;
}

// ------------------------------------------------------------------- start

TEST(AxialHexagonCommand, AStartResetsWritesEveryFieldAndAsksAtTheCommandPrompt) {
  EXPECT_EQ(session("run axial_hexagon_command\nshow state\n"),
            "run_command_engine trevix3:c2490 #<closure> (NIL . 0)\n" + lines(axial_start()) +
                "request_step_input (NIL . 0) (NIL) NIL\n=> NIL\n"
                "status = NIL\ndetail = NIL\nresume_label = 4\nprevious_input = NIL\ncurrent_input = NIL\n"
                "apply_on_finish = NIL\n");
}

// The flag and the choice kept by the last run come back at the next start.
TEST(AxialHexagonCommand, TheNextRunStartsWithTheFlagAndTheChoiceTheLastOneKept) {
  std::string out = session("run axial_hexagon_command\n" + choose_one +
                            "input trevix3:c2519\ninput trevix3:c104\nrun axial_hexagon_command\n");
  EXPECT_NE(out.find(lines({"make_parameter_prompt 2507 NIL T"}) + "request_step_input NIL (NIL) NIL\n=> NIL\n" +
                     lines({"set_form_field 90 2567 92 T", "set_form_field 90 2568 92 T",
                            "set_aux_window_visible T 2603 2604 2605 2606 2607"})),
            std::string::npos)
      << out;
  std::string second = from(out.substr(out.find("run_command_engine", 10)), "set_form_field 90 2567");
  EXPECT_TRUE(second.starts_with(lines({"set_form_field 90 2567 92 T", "set_form_field 90 2568 92 T"}))) << second;
  EXPECT_NE(second.find(lines({"set_form_field 90 2491 92 @1"})), std::string::npos) << second;
}

// ----------------------------------------------------- the target's ways

// selection_token at the prompt: the item list out of use, the kept
// selection back in use, then the request; the picked selection is marked,
// stored and written.
TEST(AxialHexagonCommand, TheSelectionTokenSwitchesToTheSelectionAndStoresWhatItsRequestPicks) {
  std::string out = session("run axial_hexagon_command\n" + pick_selection);
  EXPECT_EQ(from(out, "input_is_value 1272"),
            lines({"input_is_value 1272",
                   "signal_step_event 2518",
                   "remove_from_list 2511 (1257)",
                   "set_form_field 90 2523 92 93",
                   "set_form_field 90 2575 92 NIL",
                   "set_form_field 90 2576 92 NIL",
                   "set_form_field 90 2524 92 95",
                   "set_option_state NIL 88 NIL 89 NIL",
                   "set_option_state NIL 88 T",
                   "set_form_field 90 2573 92 NIL",
                   "set_form_field 90 2574 92 NIL",
                   "signal_step_event 2525",
                   "add_form_entry_item 2721 2623 2573",
                   "add_linked_option_item 2490 2623 2573 2524 2722 2723 NIL NIL NIL",
                   "show_panel_message 2724",
                   "begin_panel_row 2725",
                   "add_linked_option_item 2490 2625 2575 2523 2726 2727 NIL NIL NIL",
                   "input_is_value 1257",
                   "make_parameter_prompt 2510 NIL NIL",
                   "request_input_with_options (NIL . @0) 111 NIL 113 NIL 114 T 115 2543 117 T 118 NIL 120 NIL",
                   "signal_step_event 2544",
                   "value_is_marked PICKED (NIL)",
                   "unmark_value NIL NIL",
                   "mark_value PICKED",
                   "set_form_field 90 2524 92 95",
                   "set_form_field 90 2573 92 PICKED",
                   "set_form_field 90 2574 92 PICKED",
                   "signal_step_event 2545",
                   "begin_panel_row 2728",
                   "add_form_entry_item 2729 2623 2573",
                   "add_linked_option_item 2490 2623 2573 2524 2730 2731 NIL NIL NIL",
                   "add_panel_separator"}) +
                prompt_again);
}

// A selection the host refuses to mark is not kept: the selection stays
// what it was, nothing is put in use, and the item list is asked next.
TEST(AxialHexagonCommand, ASelectionTheHostDoesNotMarkLeavesTheSelectionAsItWas) {
  std::string out = session("run axial_hexagon_command\n" + pick_selection +
                            "result request_input_with_options (OTHER)\nresult mark_value NIL\ninput trevix3:c1272\n");
  std::string second = from(out, "value_is_marked OTHER");
  EXPECT_EQ(second.substr(0, second.find("make_parameter_prompt")),
            lines({"value_is_marked OTHER (PICKED)", "unmark_value PICKED NIL", "mark_value OTHER",
                   "input_is_value NIL", "input_is_value 2511"}));
  EXPECT_NE(second.find(lines({"request_input_with_default (NIL . @0) 26 NIL 611 NIL 115 2548"})), std::string::npos);
}

// The selection the host refused to mark is never the command's: its fields
// are not written with it, and the build that follows gets the selection
// marked before it.
TEST(AxialHexagonCommand, ARefusedMarkKeepsTheSelectionTheBuildGets) {
  std::string out = session("run axial_hexagon_command\n" + pick_selection +
                            "result request_input_with_options (OTHER)\nresult mark_value NIL\ninput trevix3:c1272\n" +
                            choose_one + row_three + place + build_host + "input trevix3:c101\n");
  EXPECT_NE(out.find(lines({"value_is_marked OTHER (PICKED)", "unmark_value PICKED NIL", "mark_value OTHER"})),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find(lines({"set_form_field 90 2573 92 OTHER"})), std::string::npos) << out;
  EXPECT_NE(out.find(lines({"axial_hexagon_build @6 POS PICKED NIL OBJ @8 @10 @3 @12 @5 @0"})), std::string::npos)
      << out;
}

// item_list_token: the selection out of use (its option states switched,
// cleared), the kept item list back; a result (a b NIL d) whose first element
// is no list stores the list (a b d), hands it to its parameter object and
// makes the item list the build's way.
TEST(AxialHexagonCommand, TheItemListTokenSwitchesAndStoresTheListItsRequestGives) {
  std::string out = session("run axial_hexagon_command\n" + pick_selection +
                            "result request_input_with_default (A B NIL D)\nresult update_parameter_object OBJECT\n"
                            "input trevix3:c2526\nshow build_variant_flag\nshow change_pending_flag\n");
  EXPECT_EQ(from(out, "input_is_value 2526"), lines({"input_is_value 2526",
                                                     "signal_step_event 2518",
                                                     "set_option_state PICKED 88 NIL 89 NIL",
                                                     "set_option_state NIL 88 T",
                                                     "remove_from_list 1257 (1257)",
                                                     "set_form_field 90 2524 92 93",
                                                     "set_form_field 90 2573 92 NIL",
                                                     "set_form_field 90 2574 92 NIL",
                                                     "set_form_field 90 2523 92 95",
                                                     "set_form_field 90 2575 92 NIL",
                                                     "set_form_field 90 2576 92 NIL",
                                                     "signal_step_event 2527",
                                                     "add_form_entry_item 2736 2625 2575",
                                                     "add_linked_option_item 2490 2625 2575 2523 2737 2738 NIL NIL NIL",
                                                     "show_panel_message 2739",
                                                     "begin_panel_row 2740",
                                                     "add_linked_option_item 2490 2623 2573 2524 2741 2742 NIL NIL NIL",
                                                     "place_panel_insert (2743 767 @-210 @-50)",
                                                     "input_is_value 2511",
                                                     "make_parameter_prompt 2512 NIL NIL",
                                                     "request_input_with_default (NIL . @0) 26 NIL 611 NIL 115 2548",
                                                     "signal_step_event 2549",
                                                     "remove_from_list NIL (A B NIL D)",
                                                     "update_parameter_object (A B D) NIL",
                                                     "set_form_field 90 2523 92 95",
                                                     "set_form_field 90 2575 92 (A B D)",
                                                     "set_form_field 90 2576 92 (A B D)",
                                                     "signal_step_event 2550",
                                                     "begin_panel_row 2744",
                                                     "add_form_entry_item 2745 2625 2575",
                                                     "add_linked_option_item 2490 2625 2575 2523 2746 2747 NIL NIL NIL",
                                                     "add_insert_separator"}) +
                                                  prompt_again + lines({"203 = @1", "202 = @1"}));
}

// A result whose third element is set is not stored: it is the store's
// value, which the machine tests as its input (here a value: its fields
// written, then on to the hub).  A result that is no list is no answer.
TEST(AxialHexagonCommand, AnItemListResultWithAThirdElementOrNoListStoresNothing) {
  std::string passed =
      session("run axial_hexagon_command\nresult request_input_with_default (A B C)\ninput trevix3:c2526\n");
  EXPECT_NE(
      passed.find(lines({"signal_step_event 2549", "remove_from_list NIL (A B C)", "input_is_value C",
                         "set_form_field 90 2575 92 NIL", "set_form_field 90 2576 92 NIL", "signal_step_event 2552"})),
      std::string::npos)
      << passed;
  std::string odd = session("run axial_hexagon_command\nresult request_input_with_default ODD\ninput trevix3:c2526\n");
  EXPECT_NE(odd.find(lines({"signal_step_event 2549", "remove_from_list NIL NIL", "input_is_value NIL",
                            "make_parameter_prompt 2513 NIL NIL"})),
            std::string::npos)
      << odd;
}

// --------------------------------------------- choice, table row and build

// A choice of 1 is kept for the next run and clears the table row; the row
// takes a number; closing_token reads the six table values at that row of
// the mode's table and builds at once with them, then finds the target anew.
TEST(AxialHexagonCommand, TheClosingTokenReadsTheTableAtTheRowAndBuildsWithItsValues) {
  std::string out =
      session("run axial_hexagon_command\n" + pick_selection + choose_one + row_three + place + build_host +
              "result read_object_entry NEW\ninput trevix3:c101\n"
              "show axial_hexagon_saved_choice\n");
  std::string choice = from(out, "coerce_input_to_type");
  EXPECT_EQ(choice.substr(0, choice.find("make_initial_prompt")),
            lines({"coerce_input_to_type 607 @1 " + axial_choices,
                   "convert_value_for_field 607 " + axial_choices + " @1", "set_form_field 90 2577 92 NIL",
                   "set_form_field 90 2491 92 @1", "convert_value_for_field 607 " + axial_choices + " @1",
                   "set_form_field 90 2578 92 NIL", "set_form_field 90 2579 92 NIL", "signal_step_event 2556",
                   "begin_panel_row 2753", "get_form_field 90 2577", "add_choice_entry_item 2754 2629 2755 NIL",
                   "begin_panel_row 2756", "add_form_entry_item 2757 2631 2578"}));
  std::vector<std::string> closing{"input_is_value 101", "signal_step_event 2518"};
  for (const std::string& read : axial_reads("@3")) closing.push_back(read);
  closing.push_back("axial_hexagon_build @6 POS PICKED NIL OBJ @8 @10 @3 @12 @5 @0");
  EXPECT_EQ(without(from(out, "input_is_value 101"), "get_work_context", "find_named_object 234 1307 2600"),
            lines(closing) +
                lines({"find_named_object 234 1307 2600", "read_object_entry NIL 2601 2602",
                       "set_form_field 90 2569 92 NEW", "set_form_field 90 2570 92 NEW", "signal_step_event 2531",
                       "begin_panel_row 2768", "add_form_entry_item 2769 2617 2569"}) +
                prompt_again + lines({"2488 = @1"}));
}

// A table value that is no number refuses the build: the table row is
// reported, nothing is built, and the command asks again.
TEST(AxialHexagonCommand, ATableValueThatIsNoNumberRefusesTheBuild) {
  std::string out = session(
      "run axial_hexagon_command\nresults lookup_table_value 8 | WIDE | 3 | 12 | 5 | 6\n"
      "result error_report_text TEXT\ninput trevix3:c101\n");
  std::vector<std::string> want = axial_reads("NIL");
  want.push_back("error_report_text 2515");
  want.push_back("report_message TEXT");
  want.push_back("signal_step_event 2531");
  EXPECT_EQ(from(out, "lookup_table_value"),
            lines(want) + lines({"begin_panel_row 2768", "add_form_entry_item 2769 2617 2569"}) + prompt_again);
}

// -------------------------------------------------------------- closing

// finish_input_value with the action: a pending request none, the record and
// its details begun, the item list's object released, the parameter objects
// refreshed, the apply inside the bracket, end_operation on the target; its
// action_done_result starts over at the prompt: the item list's object
// updated and the selection marked again.
TEST(AxialHexagonCommand, TheClosingLabelBracketsTheBuildAndStartsOverOnActionDone) {
  std::string out =
      session("run axial_hexagon_command\n" + pick_selection + choose_one + row_three + place + build_host +
              "state apply_on_finish T\nresult make_operation_record (REC)\n"
              "result make_operation_details (DETAILS)\nresult begin_operation T\n"
              "result read_object_entry NEW\nresult end_operation trevix3:c159\n"
              "result input_is_value NIL\ninput trevix3:c72\nshow state\n");
  std::string closing = without(from(out, "input_is_value 72"), "get_work_context", "find_named_object 234 1307 2600");
  std::vector<std::string> want{"input_is_value 72",
                                "make_operation_record 2608 (OBJ POS @1 @3) (2506 2507 1253 2508 1255 2509 1257 2510 "
                                "2511 2512 2497 2513 2514 2515 65 2516)",
                                "make_operation_details (((1257 PICKED) (2511 NIL))) (2506 2507 1253 2508 1255 2509 "
                                "1257 2510 2511 2512 2497 2513 2514 2515 65 2516)",
                                "begin_operation (REC DETAILS)",
                                "release_parameter_object NIL",
                                "refresh_parameter_objects"};
  for (const std::string& read : axial_reads("@3")) want.push_back(read);
  want.push_back("axial_hexagon_build @6 POS PICKED NIL OBJ @8 @10 @3 @12 @5 @0");
  std::string head = lines(want) + lines({"find_named_object 234 1307 2600", "read_object_entry NIL 2601 2602",
                                          "set_form_field 90 2569 92 NEW", "set_form_field 90 2570 92 NEW",
                                          "end_operation NEW", "update_parameter_object NIL NIL", "mark_value PICKED",
                                          "signal_step_event 2562", "begin_panel_row 2655"});
  EXPECT_EQ(closing.substr(0, head.size()), head);
  EXPECT_TRUE(closing.ends_with(prompt_again + "status = NIL\ndetail = NIL\nresume_label = 4\nprevious_input = NIL\n"
                                               "current_input = NIL\napply_on_finish = T\n"))
      << closing;
}

// Without apply_on_finish the closing label releases the item list's object
// and refreshes; any result but action_done_result ends the call.
TEST(AxialHexagonCommand, WithoutTheActionTheClosingLabelReleasesTheItemListAndStops) {
  std::string out = session(
      "run axial_hexagon_command\nresult refresh_parameter_objects DONE\n"
      "result input_is_value NIL\ninput trevix3:c72\ninput X\nshow state\n");
  EXPECT_EQ(from(out, "input_is_value 72"),
            lines({"input_is_value 72", "release_parameter_object NIL", "refresh_parameter_objects"}) +
                "=> NIL\n=> NIL\nstatus = NIL\ndetail = NIL\nresume_label = 26\nprevious_input = NIL\n"
                "current_input = X\napply_on_finish = NIL\n");
}

// A refused operation builds nothing; on the restart nothing is updated or
// marked.  A refused build inside an accepted operation still ends it.
TEST(AxialHexagonCommand, ARefusedOperationBuildsNothingAndARefusedBuildStillEndsTheOperation) {
  std::string refused = session(
      "run axial_hexagon_command\nstate apply_on_finish T\nresult begin_operation NIL\n"
      "result input_is_value NIL\ninput trevix3:c72\n");
  std::string closing = from(refused, "begin_operation");
  EXPECT_TRUE(closing.starts_with(lines({"begin_operation NIL", "signal_step_event 2562", "begin_panel_row 2655"})))
      << closing;
  EXPECT_EQ(closing.find("release_parameter_object"), std::string::npos) << closing;
  EXPECT_EQ(closing.find("mark_value"), std::string::npos) << closing;
  std::string ended = session(
      "run axial_hexagon_command\nstate apply_on_finish T\nresult begin_operation T\n"
      "result error_report_text TEXT\nresult input_is_value NIL\ninput trevix3:c72\n");
  EXPECT_NE(ended.find(lines({"error_report_text 2515", "report_message TEXT", "end_operation NIL"})),
            std::string::npos)
      << ended;
}

// An error inside the build (here a position that carries to no point)
// still ends the accepted operation before it goes on.
TEST(AxialHexagonCommand, AnErrorInTheBuildStillEndsTheAcceptedOperation) {
  std::string out = session(
      "run axial_hexagon_command\nresults lookup_table_value 8 | 10 | 3 | 12 | 5 | 6\n"
      "state apply_on_finish T\nresult begin_operation T\nresult input_is_value NIL\n"
      "input trevix3:c72\n");
  EXPECT_TRUE(out.ends_with(lines({"set_work_context NIL", "set_host_mode NIL", "end_operation NIL"}) +
                            "!! siLstructure_ref: NIL is not a structure of type point_3d\n"))
      << out;
}

// step_finish_signal releases the item list's object and refreshes; the
// machine stays at label 25, where a resume returns at once.
TEST(AxialHexagonCommand, TheFinishSignalReleasesTheItemListAndStaysFinished) {
  std::string out = session("run axial_hexagon_command\nfinish\ninput X\nshow state\n");
  EXPECT_EQ(from(out, "release_parameter_object"),
            lines({"release_parameter_object NIL", "refresh_parameter_objects"}) +
                "=> NIL\n=> NIL\nstatus = NIL\ndetail = NIL\nresume_label = 25\nprevious_input = NIL\n"
                "current_input = X\napply_on_finish = NIL\n");
}

TEST(AxialHexagonCommand, AResumeLabelOutsideItsStatesSignalsTheBadLabelError) {
  for (const char* label : {"3", "5", "18", "21", "27"}) {
    std::string out = session(std::string("run axial_hexagon_command\nstate resume_label ") + label + "\ninput X\n");
    EXPECT_TRUE(out.ends_with(lines({"Lerror 161 NIL 2563"}) + "!! Lerror: trevix3:c161 NIL trevix3:c2563\n"))
        << label << out;
  }
}

// --------------------------------------------------------------- mode helper

// The mode field 0 picks the first pair, any other number the second; a
// field that holds no number picks none.  The named action of the mode
// global runs in each case.
TEST(AxialHexagonMode, TheModeFieldPicksTheActionAndTheTable) {
  struct Case {
    const char* field;
    const char* action;
    const char* table;
  } cases[] = {{"0", "2492", "2493"},  {"1", "2494", "2495"}, {"2", "2494", "2495"},
               {"-1", "2494", "2495"}, {"X", "2485", "2487"}, {"NIL", "2485", "2487"}};
  for (const Case& c : cases) {
    std::string out = session(std::string("result get_form_field ") + c.field +
                              "\nresult run_named_action RAN\ncall axial_hexagon_mode A B\n"
                              "show axial_hexagon_mode_action\nshow axial_hexagon_mode_table\n");
    EXPECT_EQ(out,
              lines({"axial_hexagon_mode A B", "get_form_field 90 2491", std::string("run_named_action ") + c.action}) +
                  "=> RAN\n" + lines({std::string("2484 = ") + c.action, std::string("2486 = ") + c.table}))
        << c.field;
  }
}

// ------------------------------------------------------------ form, handlers

TEST(AxialHexagonForm, DescribesTheTwelveEntriesWithTheTwoChoiceTriples) {
  EXPECT_EQ(
      session("call axial_hexagon_form\n"),
      lines({"axial_hexagon_form",
             "make_form_description 2609 2610 ((222 2611 ((224 2612 2507 226 2613 2614) (229 2615 2616) (232 2617 "
             "2508 1337 235 2618 NIL NIL T) (229 2619 2620) (232 2621 2509 238 235 2622 NIL NIL T) (251 2623 "
             "2510 253 241 T 2624 NIL 2624 NIL NIL) (251 2625 2512 253 2145 T 2626 NIL 2626 NIL NIL) (229 2627 "
             "2628) (232 2629 2513 607 235 2630 NIL NIL ((2499 2500 2501) (2503 2504 2505))) (232 2631 2515 666 "
             "235 2632 NIL NIL T) (245 2633) (224 2634 2516 261 2635 NIL))) (263 264) (265)) 266 267 268 267 "
             "269 2636"}) +
          "=> NIL\n");
}

TEST(AxialHexagonHandlers, TheOpenHandlerLaysOutEightRowsAndTheModeItem) {
  EXPECT_EQ(session("set axial_hexagon_mode_action ACTION\nhandler trevix3:c2639\n"),
            lines({"attach_form_builder 2638 #<function axial_hexagon_form>",
                   "begin_panel_row 2640",
                   "add_panel_row_label 2640",
                   "begin_panel_row 2641",
                   "add_panel_row_label 2641",
                   "add_panel_row_label 2642",
                   "begin_panel_row 2643",
                   "add_panel_row_label 2643",
                   "add_panel_row_label 2644",
                   "begin_panel_row 2645",
                   "add_panel_row_label 2645",
                   "add_panel_row_label 2646",
                   "add_panel_separator",
                   "begin_panel_row 2647",
                   "add_panel_row_label 2647",
                   "add_panel_row_label 2648",
                   "add_insert_separator",
                   "begin_panel_row 2649",
                   "add_panel_row_label 2650",
                   "add_panel_row_label 2649",
                   "begin_panel_row 2651",
                   "add_panel_row_label 2651",
                   "add_panel_row_label 2652",
                   "add_mode_item 2653",
                   "set_mode_item_value ACTION",
                   "begin_panel_row 2654",
                   "add_panel_row_label 2654",
                   "end_panel_layout"}) +
                "=> NIL\n");
}

TEST(AxialHexagonHandlers, StepHandlersShowTheItemsTheirStepChanged) {
  struct Case {
    int key;
    std::vector<std::string> calls;
  } cases[] = {
      {2637,
       {"get_saved_panel_state", "restore_panel_state NIL", "get_saved_panel_message", "show_panel_message NIL",
        "detach_form_builder 2638 #<function axial_hexagon_form>"}},
      {2689, {"notify_panel_tag_first 2690"}},
      {2691, {"notify_panel_tag_second 2690"}},
      {2517,
       {"add_field_item 2692 2567", "add_field_item 2693 2567", "add_form_entry_item 2694 2617 2569",
        "add_form_entry_item 2695 2621 2571", "add_form_entry_item 2696 2623 2573",
        "add_linked_option_item 2490 2623 2573 2524 2697 2698 NIL NIL NIL", "add_form_entry_item 2699 2625 2575",
        "add_linked_option_item 2490 2625 2575 2523 2700 2701 NIL NIL NIL", "get_form_field 90 2577",
        "add_choice_entry_item 2702 2629 2703 NIL", "begin_panel_row 2704", "add_form_entry_item 2705 2631 2578"}},
      {2518, {}},
      {2536, {"begin_panel_row 2710", "add_field_item 2709 2567"}},
      {2558,
       {"begin_panel_row 2758", "get_form_field 90 2577", "add_choice_entry_item 2759 2629 2760 NIL",
        "begin_panel_row 2761", "add_form_entry_item 2762 2631 2578"}},
      {2561,
       {"begin_panel_row 2766", "add_form_entry_item 2767 2631 2578", "add_mode_item 2653",
        "set_mode_item_value 2485"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(session("handler trevix3:c" + std::to_string(c.key) + "\n"), lines(c.calls) + "=> NIL\n") << c.key;
}

TEST(AxialHexagonHandlers, TheShowAllHandlerMakesTenRowsWithTheirItems) {
  EXPECT_EQ(session("handler trevix3:c2562\n"),
            lines({"begin_panel_row 2655",
                   "add_field_item 2656 2567",
                   "add_field_item 2657 2567",
                   "begin_panel_row 2658",
                   "add_form_entry_item 2659 2617 2569",
                   "add_form_entry_item 2660 2617 2569",
                   "begin_panel_row 2661",
                   "add_form_entry_item 2662 2621 2571",
                   "add_form_entry_item 2663 2621 2571",
                   "begin_panel_row 2664",
                   "add_form_entry_item 2665 2623 2573",
                   "add_linked_option_item 2490 2623 2573 2524 2666 2667 NIL NIL NIL",
                   "add_form_entry_item 2668 2623 2573",
                   "add_linked_option_item 2490 2623 2573 2524 2669 2670 NIL NIL NIL",
                   "add_panel_separator",
                   "begin_panel_row 2671",
                   "add_form_entry_item 2672 2625 2575",
                   "add_linked_option_item 2490 2625 2575 2523 2673 2674 NIL NIL NIL",
                   "add_form_entry_item 2675 2625 2575",
                   "add_linked_option_item 2490 2625 2575 2523 2676 2677 NIL NIL NIL",
                   "add_insert_separator",
                   "begin_panel_row 2678",
                   "get_form_field 90 2577",
                   "add_choice_entry_item 2679 2629 2680 NIL",
                   "begin_panel_row 2681",
                   "get_form_field 90 2577",
                   "add_choice_entry_item 2682 2629 2683 NIL",
                   "begin_panel_row 2684",
                   "begin_panel_row 2685",
                   "add_form_entry_item 2686 2631 2578",
                   "add_form_entry_item 2687 2631 2578",
                   "add_mode_item 2653",
                   "set_mode_item_value 2485",
                   "begin_panel_row 2688"}) +
                "=> NIL\n");
}

}  // namespace

namespace {

// ----------------------------------------------------------------- the twins

// What differs between the three core commands: constants of trevix3, and the build each closing token runs after a
// selection PICKED, the choice 1, the table row 3, the position POS and the
// target OBJ, with the table values 8, 10, 3, 12, 5 and 6 in the order its
// apply reads them.
struct TwinCase : test::NamedCase {
  std::string stem;
  int command, offset;
  int reset[3];
  int selection_unit, selection_made;
  int mode_table, mode_field, mode_action;
  int zero[2], other[2];
  int record, bad_label, first_field;
  int step_2, step_14, show_all;
  int option_fields[2];  // item list, selection
  std::vector<std::string> columns;
  std::string build;
  std::string choices;
};

class CoreHexagonTwins : public ::testing::TestWithParam<TwinCase> {};

std::string n(int k) { return std::to_string(k); }

TEST_P(CoreHexagonTwins, ASessionPicksTheSelectionReadsTheTableAtTheRowAndBuilds) {
  const TwinCase& c = GetParam();
  std::string out = session("run " + c.stem + "_command\n" + pick_selection + choose_one + row_three + place +
                            "results lookup_table_value 8 | 10 | 3 | 12 | 5 | 6\n"
                            "error get_work_context stopped\ninput trevix3:c101\n");
  EXPECT_NE(out.find("run_command_engine trevix3:c" + n(c.command) + " #<closure> (NIL . 0)\n" +
                     lines({"find_named_object 234 1307 " + n(c.reset[0]),
                            "read_object_entry NIL " + n(c.reset[1]) + " " + n(c.reset[2]), "mark_value NIL",
                            "set_form_field 90 " + n(c.option_fields[1]) + " 92 95"})),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(lines({"request_input_with_options (NIL . @0) 111 NIL 113 NIL 114 T 115 " + n(c.selection_unit) +
                                " 117 T 118 NIL 120 NIL",
                            "signal_step_event " + n(c.selection_made), "value_is_marked PICKED (NIL)"})),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(lines({"coerce_input_to_type 607 @1 " + c.choices})), std::string::npos) << out;
  std::vector<std::string> closing{"input_is_value 101", "signal_step_event " + n(c.step_2)};
  for (const std::string& column : c.columns)
    closing.push_back("lookup_table_value " + n(c.mode_table) + " 2587 (2588 @3) 916 " + column + " 10 2589");
  closing.push_back(c.build);
  // The build's first call fails: the session stops right after the build's call.
  EXPECT_TRUE(out.ends_with(lines(closing) + "get_work_context\n!! get_work_context: stopped\n")) << out;
}

// finish_input_value with the action: the operation recorded with the
// command's record constant, the build bracketed; action_done_result starts
// over with the item list's object updated and the selection marked.
TEST_P(CoreHexagonTwins, TheActionRecordsItsOperationAndStartsOverOnActionDone) {
  const TwinCase& c = GetParam();
  std::string out = session("run " + c.stem + "_command\n" + pick_selection +
                            "results lookup_table_value 8 | WIDE | 3 | 12 | 5 | 6\nresult error_report_text TEXT\n"
                            "state apply_on_finish T\nresult begin_operation T\nresult end_operation trevix3:c159\n"
                            "result input_is_value NIL\ninput trevix3:c72\n");
  std::string tail = from(out, "input_is_value 72");
  std::string record = lines({"make_operation_record " + n(c.record) + " (NIL NIL @0 NIL) ("});
  EXPECT_NE(tail.find(record.substr(0, record.size() - 1)), std::string::npos) << tail;
  EXPECT_NE(tail.find(lines({"begin_operation NIL", "release_parameter_object NIL", "refresh_parameter_objects"})),
            std::string::npos)
      << tail;
  EXPECT_NE(tail.find(lines({"report_message TEXT", "end_operation NIL", "update_parameter_object NIL NIL",
                             "mark_value PICKED", "signal_step_event " + n(c.show_all)})),
            std::string::npos)
      << tail;
}

TEST_P(CoreHexagonTwins, TheFinishSignalReleasesAndABadLabelSignalsTheError) {
  const TwinCase& c = GetParam();
  EXPECT_TRUE(session("run " + c.stem + "_command\nfinish\n")
                  .ends_with(lines({"release_parameter_object NIL", "refresh_parameter_objects"}) + "=> NIL\n"));
  std::string bad = session("run " + c.stem + "_command\nstate resume_label 18\ninput X\n");
  EXPECT_TRUE(bad.ends_with(lines({"Lerror 161 NIL " + n(c.bad_label)}) + "!! Lerror: trevix3:c161 NIL trevix3:c" +
                            n(c.bad_label) + "\n"))
      << bad;
}

TEST_P(CoreHexagonTwins, TheModeFieldPicksThePairAndAFieldWithoutANumberNone) {
  const TwinCase& c = GetParam();
  struct Field {
    const char* value;
    int action;
  } fields[] = {{"0", c.zero[0]}, {"7", c.other[0]}, {"NONE", c.mode_action}};
  for (const Field& f : fields) {
    std::string out = session(std::string("result get_form_field ") + f.value + "\ncall " + c.stem + "_mode\n");
    EXPECT_EQ(out,
              lines({c.stem + "_mode", "get_form_field 90 " + n(c.mode_field), "run_named_action " + n(f.action)}) +
                  "=> NIL\n")
        << f.value;
  }
}

// The handlers pass axial_hexagon_command's constants raised by the twin's
// offset, and the twin's own fields.
TEST_P(CoreHexagonTwins, TheHandlersPassTheRaisedConstantsAndTheTwinsFields) {
  const TwinCase& c = GetParam();
  auto t = [&](int axial) { return n(axial + c.offset); };
  std::string open = session("handler trevix3:c" + t(2639) + "\n");
  EXPECT_TRUE(open.starts_with("attach_form_builder trevix3:c" + t(2638) + " #<function " + c.stem + "_form>\n" +
                               lines({"begin_panel_row " + t(2640), "add_panel_row_label " + t(2640)})))
      << open;
  std::string step_14 = session("handler trevix3:c" + n(c.step_14) + "\n");
  EXPECT_EQ(step_14, lines({"add_form_entry_item " + t(2721) + " " + t(2623) + " " + n(c.first_field + 6),
                            "add_linked_option_item " + n(c.command) + " " + t(2623) + " " + n(c.first_field + 6) +
                                " " + n(c.option_fields[1]) + " " + t(2722) + " " + t(2723) + " NIL NIL NIL",
                            "show_panel_message " + t(2724), "begin_panel_row " + t(2725),
                            "add_linked_option_item " + n(c.command) + " " + t(2625) + " " + n(c.first_field + 8) +
                                " " + n(c.option_fields[0]) + " " + t(2726) + " " + t(2727) + " NIL NIL NIL"}) +
                         "=> NIL\n");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Twins, CoreHexagonTwins,
    ::testing::Values(
        //       stem              command offset reset names          selection unit, key
        TwinCase{{"axial"}, "axial_hexagon", 2490, 0,   {2564, 2565, 2566}, 2543, 2544,
                 // mode table, field, action; zero and other pairs; record, bad label, first field
                 2487, 2491, 2485, {2492, 2493}, {2494, 2495}, 2608, 2563, 2567,
                 // keys of steps 2 and 14, show-all; option fields; columns; build; choices
                 2518, 2525, 2562, {2523, 2524}, {"1274", "2591", "2593", "2595", "2597", "2599"},
                 "axial_hexagon_build @6 POS PICKED NIL OBJ @8 @10 @3 @12 @5 @0", axial_choices},
        TwinCase{{"angled"}, "angled_hexagon", 2807, 293, {2872, 2873, 2874}, 2851, 2852,
                 2806, 2808, 2804, {2809, 2810}, {2811, 2812}, 2901, 2871, 2875,
                 2828, 2835, 2870, {2833, 2834}, {"1274", "2892", "2593", "2595", "2597", "2599"},
                 "angled_hexagon_build @6 POS PICKED NIL OBJ @8 @10 @3 @12 @5 @0 @1",
                 "((557 2814 559 2815 561 2816 563 2817))"},
        // its four reads: the size 8, the width 10 halved for the choice 1,
        // the profile amount 3, the depth 12
        TwinCase{{"plain"}, "plain_hexagon", 3360, 848, {3429, 3430, 3431}, 3408, 3409,
                 3359, 3361, 3357, {3362, 3363}, {3364, 3365}, 3456, 3428, 3432,
                 3385, 3392, 3427, {3390, 3391}, {"1274", "2595", "2597", "2599"},
                 "plain_hexagon_build @12 POS PICKED NIL OBJ @8 @5 @3 @0",
                 "((557 3367 559 3368 561 3369 563 3370) (557 3371 559 3372 561 3373 563 3374))"}),
    test::CaseName());
// clang-format on

}  // namespace

namespace {

// plain_hexagon_command halves the hexagon's width for the choice 1 only; a
// choice that holds no number neither is kept for the next run nor lets the
// halving compare it: the choice is reported and nothing is built.
TEST(PlainHexagonCommand, AChoiceThatHoldsNoNumberRefusesTheHalvingAndIsNotKept) {
  std::string out = session(
      "run plain_hexagon_command\nresult coerce_input_to_type ODD\ninput trevix3:c10\ninput 1\n"
      "results lookup_table_value 8 | 10\nresult error_report_text TEXT\ninput trevix3:c101\n"
      "show plain_hexagon_saved_choice\n");
  EXPECT_TRUE(out.ends_with(lines({"lookup_table_value 3359 2587 (2588 NIL) 916 1274 10 2589",
                                   "lookup_table_value 3359 2587 (2588 NIL) 916 2595 10 2589", "error_report_text 3381",
                                   "report_message TEXT", "signal_step_event 3396", "begin_panel_row 3616",
                                   "add_form_entry_item 3617 3465 3434"}) +
                            prompt_again + lines({"3354 = @0"})))
      << out;
}

// Every constant of axial_hexagon_form raised by 293, the twin's own
// parameter fields, and one choice triple where its twins have two.
TEST(AngledHexagonForm, HasOneChoiceTripleWhereItsTwinsHaveTwo) {
  EXPECT_EQ(
      session("call angled_hexagon_form\n"),
      lines({"angled_hexagon_form",
             "make_form_description 2902 2903 ((222 2904 ((224 2905 2819 226 2906 2907) (229 2908 2909) (232 2910 "
             "2820 1337 235 2911 NIL NIL T) (229 2912 2913) (232 2914 2821 238 235 2915 NIL NIL T) (251 2916 "
             "2822 253 241 T 2917 NIL 2917 NIL NIL) (251 2918 2823 253 2145 T 2919 NIL 2919 NIL NIL) (229 2920 "
             "2921) (232 2922 2824 607 235 2923 NIL NIL ((2815 2816 2817))) (232 2924 2825 666 235 2925 NIL NIL "
             "T) (245 2926) (224 2927 2826 261 2928 NIL))) (263 264) (265)) 266 267 268 267 269 2929"}) +
          "=> NIL\n");
}

}  // namespace
