// short_item_dialog_command driven through session scripts: a session from
// the fresh start through its picks, a refused and an accepted amount, the
// amount switched off, the closing token and the build; its closing label
// with and without state_apply_on_finish; its resume labels, the cursor
// write-back and the repeat bound; its local functions; its step handlers of
// each kind and its form function.  Expected sequences are written from what
// the command must do; in them "@N" stands for constant N of trevix2.
#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <string>

#include "kit/machine.h"
#include "tests/support.h"

namespace {

constexpr auto doc = test::marked_constants;

// trevix2 loaded without trace, the host globals the requests and the action
// read, and the step handlers left out unless a test runs them: each signal
// shows in the trace with its key.
const char* const prelude =
    "trace off\n"
    "load trevix2\n"
    "set action_context_value CTX\n"
    "set selection_request_setting SELSET\n"
    "default signal_step_event NIL\n"
    "default lookup_table_value 20\n"
    "default convert_value_for_field SHOWN\n";

// Runs `setup` untraced and then `traced` at ops; returns what `traced`
// printed.  A marker shown between the two parts separates them.
std::string traced_part(const std::string& setup, const std::string& traced, std::function<void()> prepare = {},
                        const std::string& first = prelude) {
  // The text that `show traced_part_marker` prints once the marker is set; finding it in the
  // output is how the setup's printout is told apart from the traced part's.
  const std::string marker = "traced_part_marker = T\n";
  // The script runs in this order: `first` (the prelude by default), the setup, setting the
  // marker, switching the trace to ops, showing the marker, then the traced statements. Only calls
  // made after "trace ops" are traced, so the setup's host calls never show up in the returned
  // text.
  test::SessionRun r =
      test::run(first + doc(setup) + "set traced_part_marker T\ntrace ops\nshow traced_part_marker\n" + doc(traced),
                "ops", "trevix2", QUARNEL_MODULE_DIR, std::move(prepare));
  // A nonzero status means the script itself failed; its error text is printed so the cause shows
  // next to the failed comparison.
  EXPECT_EQ(r.status, 0) << r.err;
  // If the marker is missing, the whole output is returned rather than an empty string, so the
  // expectation that fails prints everything the run produced.
  std::size_t at = r.out.find(marker);
  EXPECT_NE(at, std::string::npos) << r.out;
  return at == std::string::npos ? r.out : r.out.substr(at + marker.size());
}

// The choice records of parameter 128, as the fresh start builds them.
const char* const records =
    "((@116 @2452 @118 @2453 @120 @2454 @122 @2455) (@116 @2456 @118 @2457 @120 @2458 @122 @2459) "
    "(@116 @2460 @118 @2461 @120 @2462 @122 @2463) (@116 @2464 @118 @2465 @120 @2466 @122 @2467) "
    "(@116 @2468 @118 @2469 @120 @2470 @122 @2471) (@116 @2472 @118 @2473 @120 @2474 @122 @2475))";

// The parameter fields, each parameter followed by its entry field.
const char* const parameter_fields =
    "(@2476 @2477 @148 @2478 @150 @2479 @152 @2480 @154 @2481 @128 @2482 @2483 @2484 @161 @2485 @165 @2486)";

// Back at label 4, waiting (a resume: the machine's argument is NIL).
const char* const waits_at_label_4 =
    "make_initial_prompt\n"
    "request_step_input NIL (NIL) NIL\n"
    "=> NIL\n";

// Label 4 takes a select token and announces step 2 before dispatching it.
std::string token_at_label_4(const std::string& token) {
  // The token is pasted in as given. For example, "@177" yields "input_is_value
  // @177\nsignal_step_event @2488\n". The caller passes the text through doc later, together with
  // the rest of the expected trace.
  return "input_is_value " + token + "\nsignal_step_event @2488\n";
}

// The start: the host's selection is the object, every field written.
const char* const started =
    "result query_selection SELOBJ\n"
    "result apply_selection_result @270\n"
    "run short_item_dialog_command\n";

// The leading std::string(...) matters: records is a plain const char*, and the + chain after it
// only concatenates because its left operand is already a std::string.
std::string started_trace() {
  return std::string(
             "run_command_engine @2450 #<closure> (NIL . 0)\n"
             "query_selection @284 NIL @285 NIL\n"
             "apply_selection_result SELOBJ\n"
             "mark_value NIL\n"
             // 152 on, selection_param and 2483 off
             "set_form_field @182 @2494 @184 @187\n"
             "remove_from_list @154 (@152)\n"
             "set_form_field @182 @2493 @184 @185\n"
             "remove_from_list @2483 (@152)\n"
             "set_form_field @182 @2499 @184 @185\n"
             // the nine fields, in parameter order
             "set_form_field @182 @2540 @184 NIL\n"
             "set_form_field @182 @2541 @184 SELOBJ\n"
             "set_form_field @182 @2542 @184 NIL @291 @292\n"
             "set_form_field @182 @2543 @184 NIL\n"
             "set_form_field @182 @2544 @184 NIL\n"
             "convert_value_for_field @250 ") +
         records +
         " 31\n"
         "set_form_field @182 @2545 @184 SHOWN\n"
         "convert_value_for_field @250 " +
         records +
         " 31\n"
         "set_form_field @182 @2546 @184 NIL @291 @262\n"
         "set_form_field @182 @2547 @184 T\n"
         "set_form_field @182 @2548 @184 NIL\n"
         // label 2 on the NIL of the start: no value, on to label 4
         "input_is_value NIL\n"
         "make_initial_prompt\n"
         "request_step_input (NIL . 0) (NIL) NIL\n"
         "=> NIL\n";
}

// ---------------------------------------------------------------- session

// The statements of the whole session, each with the trace it must give.
struct SessionStep {
  // Names the step in a failure message through EXPECT's stream, so a mismatch says which part of
  // the session broke.
  const char* what;
  // Statements that the test appends to the accumulated setup after checking them, so every later
  // step starts from the state this step left behind.
  std::string statements;
  // The expected trace in "@N" notation. It goes through doc before it is compared.
  std::string trace;
};

// The order is significant: each trace assumes the statements of all earlier steps have run. For
// example, the selection step expects set_option_state MARKED because the step before it marked
// MARKED, and the closing tests depend on the choice step leaving c2448 at 40.
std::vector<SessionStep> session_steps() {
  return {
      {"the fresh start", started, started_trace()},
      {"the object pick stores the first element and marks the change",
       "result request_input_with_options (OBJ2)\ninput @177\n",
       token_at_label_4("@177") +
           "signal_step_event @2491\n"
           "input_is_value @148\n"
           "make_parameter_prompt @2478 NIL NIL\n"
           "request_input_with_options (NIL . 0) @215 CTX @217 NIL @218 T @219 @2508 @221 NIL @222 NIL @223 "
           "#<closure> @224 NIL\n"
           "signal_step_event @2509\n"
           "set_form_field @182 @2541 @184 OBJ2\n"
           "signal_step_event @2510\n" +
           waits_at_label_4},
      {"the marked token switches the selection off and the marked value on; the pick marks it",
       "result value_is_marked NIL\nresult mark_value MK\nresult request_input_with_options (MARKED)\ninput @181\n",
       token_at_label_4("@181") +
           "remove_from_list @154 (@152)\n"
           "set_form_field @182 @2493 @184 @185\n"
           "set_form_field @182 @2544 @184 NIL\n"
           "set_form_field @182 @2494 @184 @187\n"
           "set_option_state NIL @188 NIL @189 NIL\n"
           "set_option_state NIL @188 T\n"
           "set_form_field @182 @2543 @184 NIL\n"
           "signal_step_event @2495\n"
           "input_is_value @152\n"
           "make_parameter_prompt @2480 NIL NIL\n"
           "request_input_with_options (NIL . 0) @215 SELSET @217 NIL @218 T @219 @2516 @221 T @222 NIL @224 NIL\n"
           "signal_step_event @2517\n"
           "value_is_marked MARKED (NIL)\n"
           "unmark_value NIL NIL\n"
           "mark_value MARKED\n"
           "set_form_field @182 @2494 @184 @187\n"
           "set_form_field @182 @2543 @184 MARKED\n"
           "signal_step_event @2518\n" +
           waits_at_label_4},
      {"the selection token switches the marked value off; the default request's list is the selection",
       "result request_input_with_default ((P Q) X NIL Y)\nresult update_parameter_object SELOBJECT\ninput @191\n",
       token_at_label_4("@191") +
           "set_option_state MARKED @188 NIL @189 NIL\n"
           "set_option_state NIL @188 T\n"
           "remove_from_list @152 (@152)\n"
           "set_form_field @182 @2494 @184 @185\n"
           "set_form_field @182 @2543 @184 NIL\n"
           "set_form_field @182 @2493 @184 @187\n"
           "set_form_field @182 @2544 @184 NIL\n"
           "signal_step_event @2496\n"
           "input_is_value @154\n"
           "make_parameter_prompt @2481 NIL NIL\n"
           "request_input_with_default (NIL . 0) @240 NIL @241 NIL @219 @2521\n"
           "signal_step_event @2522\n"
           "remove_from_list NIL ((P Q) X NIL Y)\n"
           "update_parameter_object (P Q) NIL\n"
           "set_form_field @182 @2493 @184 @187\n"
           "set_form_field @182 @2544 @184 (P Q)\n"
           "signal_step_event @2523\n" +
           waits_at_label_4},
      {"the position asks with a fresh input and takes a typed input",
       "result fresh_input_value FRESH\ninput @179\nresult input_has_type T\ninput POS\n",
       token_at_label_4("@179") +
           "signal_step_event @2492\n"
           "fresh_input_value\n"
           "make_parameter_prompt @2479 NIL NIL\n"
           "request_step_input NIL (NIL) NIL\n"
           "=> NIL\n"
           "input_has_type POS @230\n"
           "accept_typed_input\n"
           "set_form_field @182 @2542 @184 POS @291 @292\n"
           "signal_step_event @2513\n" +
           waits_at_label_4},
      {"a listed choice is coerced, shown and remembered", "input @195\nresult coerce_input_to_type 40\ninput 40\n",
       token_at_label_4("@195") +
           "signal_step_event @2497\n"
           "make_parameter_prompt @2482 NIL NIL\n"
           "request_step_input NIL (NIL) NIL\n"
           "=> NIL\n"
           "coerce_input_to_type @250 40 " +
           std::string(records) +
           "\n"
           "convert_value_for_field @250 " +
           records +
           " 40\n"
           "set_form_field @182 @2545 @184 SHOWN\n"
           "convert_value_for_field @250 " +
           records +
           " 40\n"
           "signal_step_event @2529\n" +
           waits_at_label_4},
      {"the amount token switches the amount on; a refused amount asks again",
       "input @2498\nresult input_has_type T\nresult convert_step_input_b @268 SECOND\n"
       "result parameter_entry_value RAWVAL\ninput TYPED\n",
       token_at_label_4("@2498") + "set_form_field @182 @2547 @184 NIL\n"
                                   "set_form_field @182 @2499 @184 @187\n"
                                   "set_form_field @182 @2546 @184 NIL @291 @262\n"
                                   "signal_step_event @2500\n"
                                   "make_parameter_prompt @2484 NIL NIL\n"
                                   "request_step_input NIL (NIL) NIL\n"
                                   "=> NIL\n"
                                   "input_has_type TYPED @262\n"
                                   "signal_step_event @2532\n"
                                   "convert_step_input_b TYPED\n"
                                   "parameter_entry_value (@2483 (@266 TYPED @267 SECOND)) @2483\n"
                                   "signal_step_event @2535\n"
                                   "make_parameter_prompt @2484 NIL NIL\n"
                                   "request_step_input NIL (NIL) NIL\n"
                                   "=> NIL\n"},
      {"an accepted amount stores the converter's raw value and switches the amount on",
       "result input_has_type T\nresult convert_step_input_b @270 SECOND 12\ninput TYPED\n",
       "input_has_type TYPED @262\n"
       "signal_step_event @2532\n"
       "convert_step_input_b TYPED\n"
       "set_form_field @182 @2546 @184 12 @291 @262\n"
       "set_form_field @182 @2499 @184 @187\n"
       "signal_step_event @2536\n" +
           std::string(waits_at_label_4)},
      {"the override token switches the amount off; label 30 sets the override when NIL counts as a value",
       "results input_is_value T | T\ninput @202\n",
       token_at_label_4("@202") +
           "remove_from_list @2483 (@2483 @154)\n"
           "set_form_field @182 @2499 @184 @185\n"
           "set_form_field @182 @2546 @184 NIL @291 @262\n"
           "signal_step_event @2501\n"
           "input_is_value NIL\n"
           "set_form_field @182 @2547 @184 T\n"
           "remove_from_list @2483 (@154)\n"
           "set_form_field @182 @2499 @184 @185\n"
           "set_form_field @182 @2546 @184 NIL @291 @262\n"
           "signal_step_event @2537\n" +
           waits_at_label_4},
      {"the remembered globals after the session", "show trevix2:c2448\nshow trevix2:c315\nshow trevix2:c44\n",
       "@2448 = 40\n@315 = 1\n@44 = 1\n"},
  };
}

// Each step replays the whole session from the fresh start without tracing, then traces only the
// new statements. A session of n steps therefore runs n scripts, and a wrong earlier step also
// shifts the traces of the steps after it.
TEST(ShortItemDialogSession, FromTheFreshStartThroughItsPicksAndAmounts) {
  // Starts empty: the first step's statements are the fresh start itself, traced against
  // started_trace().
  std::string setup;
  for (const SessionStep& s : session_steps()) {
    // The comparison happens before the step is appended, so `setup` holds exactly the earlier
    // steps while their successor is checked.
    EXPECT_EQ(traced_part(setup, s.statements), doc(s.trace)) << s.what;
    setup += s.statements;
  }
}

// The closing token runs the build trigger: item_dialog_build with the
// session's values (the override replaces the switched-off amount), the
// change flag lowered, then back to label 4.  A second closing token finds
// no change and builds nothing.
TEST(ShortItemDialogSession, ClosingTokenBuildsOnceWithTheValuesOfTheSession) {
  // The host's answers to the build script's reads.
  std::string setup = "result project_to_point_2d #S(point_2d 10 20)\nset trevix2:c2439 SCOPE\n";
  // The host answers go in first so they are queued before any session statement runs; the
  // session's own scripted results then follow in their usual order.
  for (const SessionStep& s : session_steps()) setup += s.statements;
  // The change flag c315 and c2549 are shown between the two closing tokens, so the output pins
  // the state after the first build and before the second token.
  std::string out = traced_part(setup, "input @206\nshow trevix2:c315\nshow trevix2:c2549\ninput @206\n");
  // The 40 passed to lookup_table_value is the choice the session remembered in c2448. By the
  // mapping that ApplyBuildsOnlyWhenAChangeIsPendingAndOnlyOnce shows, the build receives the
  // lookup's 20 and 1, then override T, amount NIL, object OBJ2, marked NIL (switched off by the
  // selection token), selection (P Q), position POS, 1, and c44, which the selection pick set to
  // 1.
  std::string head = doc(token_at_label_4("@206") +
                         "lookup_table_value @2551 @327 40 @328 @2552 @9 @330\n"
                         "item_dialog_build 20 1 T NIL OBJ2 NIL (P Q) POS 1 1\n");
  // Only the prefix is compared. item_dialog_build is the module's own function here, and its
  // inner calls fall between head and tail without being pinned.
  EXPECT_EQ(out.substr(0, head.size()), head);
  // The tail covers the first build's announcement and wait, the shown globals (c315 lowered to 0,
  // c2549 set to T), and then the second token. The second token announces @2502 without any
  // lookup or build, because no change is pending any more.
  std::string tail = doc("signal_step_event @2502\n" + std::string(waits_at_label_4) +
                         "@315 = 0\n"
                         "@2549 = T\n" +
                         token_at_label_4("@206") + "signal_step_event @2502\n" + waits_at_label_4);
  // This guards the suffix comparison. With a shorter output, out.size() - tail.size() would wrap
  // around and substr would throw std::out_of_range instead of failing cleanly.
  ASSERT_GE(out.size(), tail.size());
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
  // No report_message anywhere in the run means the trigger refused nothing, including the second
  // closing token.
  EXPECT_EQ(out.find("report_message"), std::string::npos) << out;
}

// With the amount switched on but empty and no override, the build would
// multiply NIL: the trigger refuses before any call of item_dialog_build,
// reports it, and leaves the change pending.
TEST(ShortItemDialogSession, ClosingTokenRefusesABuildWithoutAnAmount) {
  // The closing token reaches the dispatch from the amount's prompt.
  std::string out =
      traced_part(std::string(started) + "input @2498\n", "set trevix2:c315 1\ninput @206\nshow trevix2:c315\n");
  // The @206 typed at the amount's prompt is first tested as a typed input against @262 and clears
  // the amount field. The lookup then takes 31, the choice the fresh start wrote, and
  // report_message replaces the build. c315, which the test set to 1, stays 1, so the change is
  // still pending.
  EXPECT_EQ(out, doc("input_has_type @206 @262\n"
                     "set_form_field @182 @2546 @184 NIL @291 @262\n"
                     "signal_step_event @2534\n"
                     "lookup_table_value @2551 @327 31 @328 @2552 @9 @330\n"
                     "report_message @2428\n"
                     "signal_step_event @2502\n" +
                     std::string(waits_at_label_4) + "@315 = 1\n"));
}

// ------------------------------------------------------------- closing

struct ClosingCase : test::NamedCase {
  // Extra statements run after the fresh start and closing_setup, for example scripted results or
  // "state apply_on_finish T".
  std::string setup;  // after the start and the object pick
  // The expected trace after the "input_is_value @172" line that every case shares.
  std::string trace;
};

// Parameterized over ClosingCase; test::CaseName builds each instance's name from the case.
class ShortItemDialogClosing : public ::testing::TestWithParam<ClosingCase> {};

// The object pick of every case: object OBJ2, a change pending, and the
// selection's parameter object OBJECT kept from an earlier selection.
const char* const closing_setup =
    "result request_input_with_options (OBJ2)\n"
    "input @177\n";

// Each case runs the fresh start, the object pick and its own setup untraced. It then feeds @172
// with input_is_value scripted to NIL and compares everything traced from there on.
TEST_P(ShortItemDialogClosing, FinishInputRunsTheActionOrTheAlternativeFinisher) {
  const ClosingCase& c = GetParam();
  // finish_input_value at label 4: input_is_value refuses it.
  std::string out =
      traced_part(std::string(started) + closing_setup + c.setup, "result input_is_value NIL\ninput @172\n");
  EXPECT_EQ(out, doc("input_is_value @172\n" + c.trace)) << c.name;
}

// The expected operation record line: a list holding OBJ2 from the object pick and 31 from the
// fresh start's choice, followed by the parameter fields.
const std::string operation_record =
    "make_operation_record @2558 (OBJ2 NIL 31) " + std::string(parameter_fields) + "\n";
// The expected details line. Its two sublists pair @161 with T, and @2483, @152 and @154 each with
// NIL, after the fresh start left @152 on and the other two off.
const std::string operation_details =
    "make_operation_details (((@161 T) (@2483 NIL)) ((@152 NIL) (@154 NIL))) " + std::string(parameter_fields) + "\n";

// Four cases. The two without apply_on_finish differ only in what refresh_parameter_objects
// answers: GONE ends the run, while @277 goes back to label 4. The two with it differ in whether
// begin_operation accepts.
INSTANTIATE_TEST_SUITE_P(
    ShortItemDialog, ShortItemDialogClosing,
    ::testing::Values(
        ClosingCase{"without apply_on_finish: the finisher's value ends the run",
                    "result refresh_parameter_objects GONE\n",
                    "release_parameter_object NIL\n"
                    "refresh_parameter_objects\n"
                    "=> NIL\n"},
        ClosingCase{"without apply_on_finish: action_done_result starts the next round, without the object update",
                    "result refresh_parameter_objects @277\n",
                    "release_parameter_object NIL\n"
                    "refresh_parameter_objects\n"
                    "signal_step_event @2538\n" +
                        std::string(waits_at_label_4)},
        ClosingCase{"with apply_on_finish: action_done_result renews the selection's object and marks again",
                    "state apply_on_finish T\nset trevix2:c315 0\nresult begin_operation T\n"
                    "result end_operation @277\nresult update_parameter_object RENEWED\n",
                    operation_record + operation_details +
                        "begin_operation NIL\n"
                        "release_parameter_object NIL\n"
                        "refresh_parameter_objects\n"
                        "record_operation_option @11 OBJ2 CTX\n"
                        "end_operation NIL\n"
                        "update_parameter_object NIL NIL\n"
                        "mark_value NIL\n"
                        "signal_step_event @2538\n" +
                        std::string(waits_at_label_4)},
        ClosingCase{"with apply_on_finish: a refused operation starts the next round at once",
                    "state apply_on_finish T\nresult begin_operation NIL\n",
                    operation_record + operation_details +
                        "begin_operation NIL\n"
                        "signal_step_event @2538\n" +
                        std::string(waits_at_label_4)}),
    test::CaseName());

// The build inside the action is the session's build; its own trace is that
// of item_dialog_build, and end_operation then takes the trigger's 0.
TEST(ShortItemDialogClosing, ActionBracketsTheBuildAndEndsWithTheTriggersValue) {
  // make_operation_record and make_operation_details are scripted so begin_operation can be seen
  // receiving their results as (REC DET). project_to_point_2d answers the build's read, and
  // end_operation's ENDED is set up but does not appear in the run's value.
  std::string out = traced_part(std::string(started) + closing_setup +
                                    "state apply_on_finish T\nresult make_operation_record (REC)\n"
                                    "result make_operation_details (DET)\nresult begin_operation T\n"
                                    "result end_operation ENDED\nresult project_to_point_2d #S(point_2d 10 20)\n",
                                "result input_is_value NIL\ninput @172\nshow trevix2:c315\n");
  // Here the build gets 31 as the choice, since only the object was picked. The amount, marked,
  // selection and position arguments are NIL, and the last argument is 0 because no selection
  // token ran to set c44.
  std::string head = doc("input_is_value @172\n" + operation_record + operation_details +
                         "begin_operation (REC DET)\n"
                         "release_parameter_object NIL\n"
                         "refresh_parameter_objects\n"
                         "record_operation_option @11 OBJ2 CTX\n"
                         "lookup_table_value @2551 @327 31 @328 @2552 @9 @330\n"
                         "item_dialog_build 20 1 T NIL OBJ2 NIL NIL NIL 1 0\n");
  // Prefix only: item_dialog_build's own calls lie between head and tail.
  EXPECT_EQ(out.substr(0, head.size()), head);
  // end_operation receives 0, which is the trigger's value after building. The shown c315 = 0
  // confirms the build lowered the change flag inside the action.
  std::string tail =
      doc("finish_named_result @2445\n"
          "set_work_context NIL\n"
          "set_current_object NIL\n"
          "set_host_mode NIL\n"
          "end_operation 0\n"
          "=> NIL\n"
          "@315 = 0\n");
  // Same guard as before: substr must not be given a start position that wrapped below zero.
  ASSERT_GE(out.size(), tail.size());
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

// The host sets status_finish while it runs every announced key's handler.
void announcements_finish() {
  // Replaces the prelude's scripted signal_step_event, so announcements now run this lambda
  // instead of returning a queued NIL.
  host::define_operation("signal_step_event", [](const host::Values&) {
    // Writes trevix2 constant 171 into the kit::state_status slot of the running command's state.
    // The machine finds it there once the announcement returns.
    static_cast<LSTRUCT*>(host::command_state())->slots[kit::state_status] = host::module_constant("trevix2", 171);
    // Returns NIL so the announcement itself gives the same value as the default in the standard
    // prelude.
    return host::Values{LSYMBOL::Snil};
  });
}

TEST(ShortItemDialogClosing, StatusFinishAfterAnAnnouncementGoesToTheClosingLabel) {
  // This replaces the prelude. It sets no host globals and scripts no signal_step_event, so the
  // operation defined by announcements_finish is the only answer to an announcement.
  const std::string handlers_run = "trace off\nload trevix2\n";
  // @179 is the position token. Its announcement @2488 sets status_finish, so the machine goes to
  // the closing label instead of the position prompt, and GONE from refresh_parameter_objects ends
  // the run there.
  std::string out = traced_part(std::string(started) + "result refresh_parameter_objects GONE\n", "input @179\n",
                                announcements_finish, handlers_run);
  EXPECT_EQ(out, doc("input_is_value @179\n"
                     "signal_step_event @2488\n"
                     "release_parameter_object NIL\n"
                     "refresh_parameter_objects\n"
                     "=> NIL\n"));
}

// ------------------------------------------------------------ machine

TEST(ShortItemDialogMachine, ResumeAtALabelItDoesNotHaveSignalsTheLabel) {
  // None of these labels is one the machine has. Each run forces resume_label to one of them and
  // feeds an input, and the machine raises Lerror with @279, the label and @2539.
  for (const char* label : {"3", "17", "28", "1", "33"}) {
    // "state resume_label" writes the resume label directly into the command state before the next
    // input resumes the machine.
    std::string out = traced_part(started, std::string("state resume_label ") + label + "\ninput X\n");
    // The first line is the traced Lerror call and the second is the error the run reports, both
    // carrying the same three values.
    EXPECT_EQ(out, doc("Lerror @279 " + std::string(label) + " @2539\n!! Lerror: @279 " + label + " @2539\n")) << label;
  }
}

// The selection token run in the setup leaves SELOBJECT as the selection's parameter object. That
// is why the finishing signal releases SELOBJECT rather than NIL.
TEST(ShortItemDialogMachine, FinishingSignalReleasesTheSelectionAndParks) {
  std::string out = traced_part(std::string(started) +
                                    "result request_input_with_default ((P Q))\n"
                                    "result update_parameter_object SELOBJECT\ninput @191\n",
                                "finish\nshow state\ninput @177\n");
  // After the finish, the state is parked at resume_label 31 with every other slot NIL. The later
  // @177 is then not a select token at label 4; it is tested at 31 and yields only "=> NIL".
  EXPECT_EQ(out, doc("release_parameter_object SELOBJECT\n"
                     "refresh_parameter_objects\n"
                     "=> NIL\n"
                     "status = NIL\n"
                     "detail = NIL\n"
                     "resume_label = 31\n"
                     "previous_input = NIL\n"
                     "current_input = NIL\n"
                     "apply_on_finish = NIL\n"
                     // resumed at label 31: nothing more
                     "=> NIL\n"));
}

// The setup ends the first run at the closing label, with input_is_value refusing @172 and
// refresh_parameter_objects answering GONE.
TEST(ShortItemDialogMachine, ResumeAtTheClosingLabelTestsOnlyTheNewInput) {
  std::string setup = std::string(started) +
                      "result refresh_parameter_objects GONE\nresult input_is_value NIL\n"
                      "input @172\n";
  // At the closing label any input other than @277 ends the run without a host call.
  EXPECT_EQ(traced_part(setup, "input OTHER\n"), "=> NIL\n");
  // @277 resumes the loop: the machine announces @2538 and waits at label 4 again.
  EXPECT_EQ(traced_part(setup, "input @277\n"), doc("signal_step_event @2538\n" + std::string(waits_at_label_4)));
}

// The setup's @2489 is the token that opens the window flag's prompt; the @177 typed there is a
// select token, not the flag's answer.
TEST(ShortItemDialogMachine, SelectTokenAtAParameterPromptIsDispatchedWithoutAnotherRequest) {
  // At the window flag's prompt the object token rewrites the flag's field,
  // announces step 7 and goes straight to the object request.
  std::string out =
      traced_part(std::string(started) + "input @2489\n", "result request_input_with_options NIL\ninput @177\n");
  // The request answers NIL. Label 18 tests it and moves on to announce @2510 instead of asking
  // again, and no object field is written.
  EXPECT_EQ(out, doc("set_form_field @182 @2540 @184 NIL\n"
                     "signal_step_event @2507\n"
                     "signal_step_event @2491\n"
                     "input_is_value @148\n"
                     "make_parameter_prompt @2478 NIL NIL\n"
                     "request_input_with_options (NIL . 0) @215 CTX @217 NIL @218 T @219 @2508 @221 NIL @222 NIL @223 "
                     "#<closure> @224 NIL\n"
                     // the request gave nothing: the open request is dropped
                     "input_is_value @148\n"
                     "signal_step_event @2510\n" +
                     std::string(waits_at_label_4)));
}

// @209 at the window flag's prompt sets the flag. c2449 is the module global that keeps the flag
// for the next start.
TEST(ShortItemDialogMachine, WindowFlagAnswersStoreRememberAndShowTheWindow) {
  std::string out = traced_part(std::string(started) + "input @2489\n", "input @209\nshow trevix2:c2449\n");
  // The window calls are made in this order: visibility, the existence check, creation with its
  // fixed layout, showing with 0, then setting the item options. The step @2504 is announced
  // afterwards.
  EXPECT_EQ(out, doc("set_form_field @182 @2540 @184 T\n"
                     "set_aux_window_visible T @2553 @2554 @2555 @2556 @2557\n"
                     "aux_window_exists @2553\n"
                     "create_aux_window @2553 @2554 @3801 @3802 @3803 @2555 @3804 100 @3805 204 @3806 @3807 @3808 "
                     "@2556 @3809 @3810 @3811 @3812\n"
                     "show_aux_window @2553 0\n"
                     "set_item_options @2557 @3801 @3802 @3803 @2553\n"
                     "signal_step_event @2504\n" +
                     std::string(waits_at_label_4) + "@2449 = T\n"));
}

// Rule 1: a request copies its cursor back only into a cons argument.
// The host's option request here reports that it used one argument.
void request_uses_one_argument() {
  // Argument 0 is the cursor cons the machine passes to the request.
  host::define_operation("request_input_with_options", [](const host::Values& a) {
    // Puts the rest of the words, (B), into the car, as if the request had consumed A.
    rplaca(a.at(0), test::read("(B)"));
    // Sets the cdr to 1, the count of arguments used.
    rplacd(a.at(0), make_fixnum(1));
    // Answers with (OBJ2) so the object pick stores OBJ2 as in the session.
    return host::Values{test::read("(OBJ2)")};
  });
}

// First part: a start call with arguments A B. Second part: a resume on label 4, where no cursor
// exists to write back into.
TEST(ShortItemDialogMachine, RequestCopiesItsCursorBackOnlyIntoTheStartCursor) {
  // Within the start call the argument is the start cursor ((A B) . 0): the
  // request's cursor comes back into it, and the next request shows it.
  std::string started_with_token =
      traced_part("answer @177\n", "run short_item_dialog_command A B\n", request_uses_one_argument);
  // The option request sees the start cursor ((A B) . 0). The later request_step_input sees ((B) .
  // 1), which is what the scripted request wrote back into it.
  std::string tail =
      doc("request_input_with_options ((A B) . 0) @215 CTX @217 NIL @218 T @219 @2508 @221 NIL @222 "
          "NIL @223 #<closure> @224 NIL\n"
          "signal_step_event @2509\n"
          "set_form_field @182 @2541 @184 OBJ2\n"
          "signal_step_event @2510\n"
          "make_initial_prompt\n"
          "request_step_input ((B) . 1) (NIL) NIL\n"
          "=> NIL\n");
  // Guards the suffix comparison against an output shorter than the tail.
  ASSERT_GE(started_with_token.size(), tail.size());
  EXPECT_EQ(started_with_token.substr(started_with_token.size() - tail.size()), tail);

  // On a resume the argument is NIL: nothing is copied.
  std::string resumed = traced_part(started, "input @177\n", request_uses_one_argument);
  std::string resumed_tail = doc("signal_step_event @2510\n" + std::string(waits_at_label_4));
  ASSERT_GE(resumed.size(), resumed_tail.size());
  EXPECT_EQ(resumed.substr(resumed.size() - resumed_tail.size()), resumed_tail);
}

// Rule 6: a request's result that is no list counts as no answer.
TEST(ShortItemDialogMachine, ObjectRequestResultThatIsNoListStoresNothing) {
  // SYM is an atom, neither NIL nor a cons. The shown state afterwards proves the machine parked
  // at the position's label without storing an object.
  std::string out = traced_part(started, "result request_input_with_options SYM\ninput @177\nshow state\n");
  // The trace matches a NIL answer: label 18 tests NIL, no object field is written and no @2510 is
  // announced, and the position prompt with its fresh input follows directly.
  EXPECT_EQ(out, doc(token_at_label_4("@177") +
                     "signal_step_event @2491\n"
                     "input_is_value @148\n"
                     "make_parameter_prompt @2478 NIL NIL\n"
                     "request_input_with_options (NIL . 0) @215 CTX @217 NIL @218 T @219 @2508 @221 NIL @222 NIL @223 "
                     "#<closure> @224 NIL\n"
                     "signal_step_event @2509\n"
                     // label 18 on NIL: no token, no value, on to the position (label 19)
                     "input_is_value NIL\n"
                     "fresh_input_value\n"
                     "make_parameter_prompt @2479 NIL NIL\n"
                     "request_step_input NIL (NIL) NIL\n"
                     "=> NIL\n"
                     "status = NIL\n"
                     "detail = NIL\n"
                     "resume_label = 19\n"
                     "previous_input = NIL\n"
                     "current_input = NIL\n"
                     "apply_on_finish = NIL\n"));
}

// Rule 2: a converter that neither refuses nor accepts repeats label 29
// only up to the kit's bound within one call; then the amount is asked for
// again and the machine waits.  The next input is converted afresh.
TEST(ShortItemDialogMachine, ConversionThatNeverAnswersWaitsForNewInput) {
  // The defaults make every input_has_type answer T and every conversion answer OTHER, which
  // neither accepts nor refuses.
  std::string out = traced_part(std::string(started) +
                                    "input @2498\ndefault input_has_type T\n"
                                    "default convert_step_input_b OTHER\n",
                                "input TYPED\nshow state\n");
  // The first conversion of TYPED, made once the amount's typed input is accepted and step @2532
  // is announced.
  std::string expected =
      "input_has_type TYPED @262\n"
      "signal_step_event @2532\n"
      "convert_step_input_b TYPED\n";
  // Each further pass through label 29 adds one end_parameter_step and one more conversion. If the
  // bound were 3, this adds two pairs, making three conversions in all before the machine gives
  // up.
  for (int i = 1; i < kit::state_repeat_bound; ++i) expected += "end_parameter_step\nconvert_step_input_b OTHER\n";
  // Two end_parameter_step calls close the last pass and the loop, and then the amount is asked
  // for again. The state shows the machine parked at label 29 with no current input.
  expected +=
      "end_parameter_step\n"
      "end_parameter_step\n"
      "make_parameter_prompt @2484 NIL NIL\n"
      "request_step_input NIL (NIL) NIL\n"
      "=> NIL\n"
      "status = NIL\n"
      "detail = NIL\n"
      "resume_label = 29\n"
      "previous_input = NIL\n"
      "current_input = NIL\n"
      "apply_on_finish = NIL\n";
  EXPECT_EQ(out, doc(expected));

  // The setup now includes the run that gave up. The traced part scripts one accepting conversion,
  // @270 with raw value 7, for the next input.
  std::string next = traced_part(std::string(started) +
                                     "input @2498\ndefault input_has_type T\n"
                                     "default convert_step_input_b OTHER\ninput TYPED\n",
                                 "result convert_step_input_b @270 S 7\ninput 7\n");
  // The resumed input starts with end_parameter_step and is converted afresh instead of reusing
  // TYPED. The accepted 7 is written to the amount field and the amount switched on.
  EXPECT_EQ(next, doc("end_parameter_step\n"
                      "convert_step_input_b 7\n"
                      "set_form_field @182 @2546 @184 7 @291 @262\n"
                      "set_form_field @182 @2499 @184 @187\n"
                      "signal_step_event @2536\n" +
                      std::string(waits_at_label_4)));
}

// Every case first gives @195, the choice token, so its statements answer the choice prompt.
TEST(ShortItemDialogMachine, ChoiceStateCasesByInput) {
  struct Case {
    const char* what;
    const char* statements;
    std::string trace;
  } cases[] = {
      {"a listed choice the host will not coerce stores nothing", "result coerce_input_to_type NIL\ninput 63\n",
       "coerce_input_to_type @250 63 " + std::string(records) + "\nsignal_step_event @2529\n" + waits_at_label_4},
      {"an unlisted value is handed to apply_choice_input", "input 7\n",
       "input_is_value 7\napply_choice_input 7 @2527\nsignal_step_event @2531\n" + std::string(waits_at_label_4)},
      {"a token goes on to the dispatch", "input @202\nshow state\n",
       "signal_step_event @2531\n"
       "remove_from_list @2483 (@152)\n"
       "set_form_field @182 @2499 @184 @185\n"
       "set_form_field @182 @2546 @184 NIL @291 @262\n"
       "signal_step_event @2501\n"
       "input_is_value NIL\n"
       "release_parameter_object NIL\n"
       "refresh_parameter_objects\n"
       "=> NIL\n"
       "status = NIL\n"
       "detail = NIL\n"
       "resume_label = 31\n"
       "previous_input = NIL\n"
       "current_input = NIL\n"
       "apply_on_finish = NIL\n"},
  };
  // Each case replays the fresh start and the choice token from scratch, so the cases do not share
  // state.
  for (const Case& c : cases)
    EXPECT_EQ(traced_part(std::string(started) + "input @195\n", c.statements), doc(c.trace)) << c.what;
}

}  // namespace

// ------------------------------------------------------ local functions

namespace {

// Resolves "@N" marks while reading test text. An index the module does not have raises a host
// error naming the index and the module, instead of a null pointer reaching the reader.
LAOBJ* trevix2_constant(std::string_view module, long index) {
  LAOBJ* c = host::module_constant(module, index);
  if (c == nullptr) host::error("no constant " + std::to_string(index) + " of " + std::string(module));
  return c;
}

// The command's cells: 20 variables, then its 19 local functions.
constexpr int short_item_dialog_cells = 39;

// Each test runs the command's main function with an engine that keeps the
// step machine without calling it, so the 39 cells are as the main function
// made them; it then gives the cells values, calls a local function held in
// its cell and reads the host calls it made, its values, the cells and the
// module globals.  item_dialog_build is a recorder here: its own steps are
// not under test.
class ShortItemDialogLocal : public ::testing::Test {
 protected:
  // Each test gets a fresh world with trevix2 loaded untraced.
  void SetUp() override {
    host::reset_world();
    host::set_trace_level(host::TraceLevel::off);
    host::load_module(QUARNEL_MODULE_DIR, "trevix2");
    // Clears the module's own item_dialog_build function, so the next line's host operation is
    // what the local functions reach when they build.
    reinterpret_cast<LSYMBOL*>(host::intern("item_dialog_build"))->function = nullptr;
    host::define_operation("item_dialog_build");
    // The engine is replaced: it keeps its second argument, the step machine closure, and returns
    // NIL without running it. The 39 cells are therefore exactly as the main function left them.
    host::define_operation("run_command_engine", [this](const host::Values& a) {
      machine_ = a.at(1);
      return host::Values{host::nil()};
    });
    // Runs the main function once with no arguments; this is what creates the cells and hands the
    // machine to the engine.
    host::call_function(host::intern("short_item_dialog_command"), {});
    // If the engine was never called, cell() would dereference a null machine, so the test stops
    // here.
    ASSERT_NE(machine_, nullptr);
    // Sets the same host global the session prelude sets, so recorded calls such as
    // record_operation_option show CTX.
    setq(host::intern("action_context_value"), value("CTX"));
    host::set_trace_constants("trevix2");
    // Collects every traced host call as one line in trace_. run() clears it before each call.
    host::set_trace_sink([this](const std::string& line) { trace_ += line + "\n"; });
    // Tracing starts only after the main function's run, so its start-up calls never reach trace_.
    host::set_trace_level(host::TraceLevel::ops);
  }

  // The sink is cleared first because its lambda holds `this`, which must not be called once the
  // fixture is gone.
  void TearDown() override {
    host::set_trace_sink({});
    host::set_trace_level(host::TraceLevel::off);
    host::set_trace_constants("");
    // Drops whatever a failed call left on the stacks before the world is reset.
    host::reset_stacks();
    host::reset_world();
  }

  // Reads one value from test text, turning "@N" marks into module constants through
  // trevix2_constant.
  static LAOBJ* value(const std::string& text) { return test::read(doc(text), trevix2_constant); }
  static std::string show(LAOBJ* x) { return host::trace_print(x); }

  // The value of cell k, reached from the step machine's environment (cell 39).
  LAOBJ*& cell(int k) {
    // The environment is a list with cell 39 at its head and cell 1 at its end.
    LAOBJ* c = static_cast<LCLOSURE*>(machine_)->environment;
    // Steps back from 39 to k. For cell 37 the loop takes rest twice.
    for (int i = short_item_dialog_cells; i > k; --i) c = static_cast<LCONS*>(c)->rest;
    // Returns a reference to the car, so assigning through cell(k) changes the environment that
    // every local function of the command reads.
    return static_cast<LCONS*>(c)->first;
  }
  void set(int k, const std::string& text) { cell(k) = value(text); }
  std::string shown(int k) { return show(cell(k)); }
  // Reads key constant `key` from the property list held in cell k, with NIL when the key is
  // absent.
  std::string getf(int k, int key) {
    return show(host::plist_get(cell(k), host::module_constant("trevix2", key), host::nil()));
  }

  static LAOBJ* symbol(int k) { return host::module_constant("trevix2", k); }
  static void set_global(int k, const std::string& text) { setq(symbol(k), value(text)); }
  // Reads the global value slot of module symbol k, which is where the command's remembered values
  // live.
  static std::string global(int k) { return show(reinterpret_cast<LSYMBOL*>(symbol(k))->value); }

  // Queues one result group per '|'-separated part. "C1 | C2" makes C1 the answer of op's first
  // call and C2 that of its second.
  static void results(const std::string& op, const std::string& groups) {
    std::size_t from = 0;
    while (true) {
      // When no '|' remains, bar is npos and the substr below takes the rest of the string.
      std::size_t bar = groups.find('|', from);
      host::queue_result(host::intern(op), host::read_all(doc(groups.substr(from, bar - from)), trevix2_constant));
      if (bar == std::string::npos) break;
      from = bar + 1;
    }
  }

  // Calls the local function of cell k; returns the host calls it made, then
  // its values after "=>" (or the host error after "!!").
  std::string run(int k, const std::string& arguments = "") {
    // Cleared so the returned trace holds only this call's host calls.
    trace_.clear();
    std::string out;
    try {
      // The arguments are read as a sequence, so "" passes none and "X Y" passes two.
      host::Values r = host::call_function(cell(k), host::read_all(doc(arguments), trevix2_constant));
      out = "=>";
      for (LAOBJ* x : r) out += " " + show(x);
    } catch (const LispError& e) {
      // After a Lisp error the stacks may still hold the failed call's frames, so they are reset
      // before the next run.
      host::reset_stacks();
      out = std::string("!! ") + e.message();
    }
    // The trace comes first, then "=>" with the values, or "!!" with the error message.
    return trace_ + out + "\n";
  }

  // Set by the engine in SetUp; null until then.
  LAOBJ* machine_ = nullptr;
  std::string trace_;
};

// The command's cells by number.
enum LocalCell : int {
  // Cells 2 to 20 are the command's variables and 21 to 39 its local functions. Cells 1 and 14 are
  // left unnamed here.
  step_result = 2,
  amount_value = 3,
  selection_value = 4,
  marked_value = 5,
  object_value = 6,
  position_value = 7,
  converted_entries = 8,
  action_ran = 9,
  records_operation = 10,
  parameter_objects = 11,
  choice_value = 12,
  parameter_fields_cell = 13,
  active_parameters = 15,
  kept_values = 16,
  choice_table = 17,
  aux_window_flag = 18,
  // Holds the key of a request the action must finish first, as ActionCompletesAnOpenRequestFirst
  // sets it.
  open_request = 19,
  amount_override_flag = 20,
  // The first local function. The fresh start's field writes come from it.
  start = 21,
  load_fields = 22,
  select_object = 23,
  select_marked = 24,
  select_selection = 25,
  set_aux_window_flag = 26,
  set_object = 27,
  set_position = 28,
  set_marked = 29,
  set_selection = 30,
  set_choice = 31,
  set_amount = 32,
  set_override = 33,
  apply = 34,
  show_aux_window = 35,
  get_converted = 36,
  action = 37,
  alt_finish = 38,
  // The head of the machine's environment, where cell() starts walking.
  idle = 39,
};

}  // namespace

// c2448 and c2449 hold the choice and window flag remembered from an earlier run. The cells start
// with leftovers from an earlier session.
TEST_F(ShortItemDialogLocal, StartRestoresTheRememberedValuesAndResetsTheOptionalParameters) {
  set_global(2448, "63");
  set_global(2449, "T");
  set(marked_value, "OLD_MARK");
  set(selection_value, "SEL");
  set(amount_value, "AMT");
  set(kept_values, "(@152 K1 @154 K2 @2483 K3)");
  set(active_parameters, "(@154 @2483 OTHER)");
  set(choice_table, "(@128 RECORDS)");
  // Two answers for the choice's two conversions: C1 goes to the field, C2 is the value kept.
  results("convert_value_for_field", "C1 | C2");
  // The start keeps the remembered 63 and T, clears the object, position and marked fields, writes
  // SEL and AMT as they stand, and switches 152 on and 154 and 2483 off.
  EXPECT_EQ(run(start), doc("query_selection @284 NIL @285 NIL\n"
                            "mark_value NIL\n"
                            "set_form_field @182 @2494 @184 @187\n"
                            "remove_from_list @154 (@152 @154 @2483 OTHER)\n"
                            "set_form_field @182 @2493 @184 @185\n"
                            "remove_from_list @2483 (@152 @2483 OTHER)\n"
                            "set_form_field @182 @2499 @184 @185\n"
                            "set_form_field @182 @2540 @184 T\n"
                            "set_form_field @182 @2541 @184 NIL\n"
                            "set_form_field @182 @2542 @184 NIL @291 @292\n"
                            "set_form_field @182 @2543 @184 NIL\n"
                            "set_form_field @182 @2544 @184 SEL\n"
                            "convert_value_for_field @250 RECORDS 63\n"
                            "set_form_field @182 @2545 @184 C1\n"
                            "convert_value_for_field @250 RECORDS 63\n"
                            "set_form_field @182 @2546 @184 AMT @291 @262\n"
                            "set_form_field @182 @2547 @184 T\n"
                            "set_form_field @182 @2548 @184 NIL\n"
                            "=> NIL\n"));
  // The kept values of all three optional parameters are cleared, whatever they held.
  for (int key : {152, 154, 2483}) EXPECT_EQ(getf(kept_values, key), "NIL") << key;
  // @152 is put at the front, then @154 and @2483 are removed; other entries such as OTHER stay.
  EXPECT_EQ(shown(active_parameters), doc("(@152 OTHER)"));
}

// Cases pass the parameter key and optionally a flag pair. "@2894 NIL" turns loading off, so only
// the value is returned.
TEST_F(ShortItemDialogLocal, LoadFieldsWritesOnlyWhenLoadingAndCommitsOtherKeys) {
  struct Case {
    const char* what;
    const char* arguments;
    const char* expected;
  } cases[] = {
      {"the amount's field is typed", "@2483", "set_form_field @182 @2546 @184 AMT @291 @262\n=> AMT\n"},
      {"without loading no field is written", "@148 @2894 NIL", "=> OBJ\n"},
      {"the choice converts for the field and again for its value", "@128",
       "convert_value_for_field @250 RECORDS 50\nset_form_field @182 @2545 @184 C1\n"
       "convert_value_for_field @250 RECORDS 50\n=> C2\n"},
      {"the choice without loading converts once", "@128 @2894 NIL",
       "convert_value_for_field @250 RECORDS 50\n=> C1\n"},
      {"a key that is no parameter is committed", "OTHER_KEY", "commit_form_fields @312 OTHER_KEY\n=> COMMITTED\n"},
      {"the parameter is required", "", "!! too_few_arguments\n"},
  };
  set(amount_value, "AMT");
  set(object_value, "OBJ");
  set(choice_value, "50");
  set(choice_table, "(@128 RECORDS)");
  // Each case clears and requeues the scripted answers, so an answer left unused by one case does
  // not leak into the next.
  for (const Case& c : cases) {
    host::clear_scripted_results();
    results("convert_value_for_field", "C1 | C2");
    results("commit_form_fields", "COMMITTED");
    std::string out = run(load_fields, c.arguments);
    // For the error case only the "!!" prefix is checked, not the message text.
    if (std::string(c.expected).rfind("!!", 0) == 0)
      EXPECT_EQ(out.rfind("!!", 0), 0u) << c.what << "\n" << out;
    else
      EXPECT_EQ(out, doc(c.expected)) << c.what;
  }
}

// Cases cover both result shapes: a list wrapped under @6507, and a plain list. An @6507 wrapper
// with a non-NIL second element is passed on unchanged.
TEST_F(ShortItemDialogLocal, SelectObjectDigestsBothShapesOfTheResult) {
  struct Case {
    const char* what;
    const char* result;
    const char* value;
    const char* object;
    const char* flag;
  } cases[] = {
      {"a wrapped answer is passed on", "(@6507 EARLY (OBJ))", "EARLY", "OLD", "0"},
      {"an empty wrapper gives its selection list", "(@6507 NIL (OBJ X))", "@229", "OBJ", "1"},
      {"a plain list", "(OBJ)", "@229", "OBJ", "1"},
      {"the alternative object is stored without a change", "(@6508)", "@247", "@6508", "0"},
      {"a list headed by NIL stores NIL", "(NIL OBJ)", "NIL", "NIL", "0"},
      {"NIL stores nothing", "NIL", "NIL", "OLD", "0"},
      {"a result that is no list counts as NIL", "SYM", "NIL", "OLD", "0"},
  };
  // The object and the change flag are reset before each case, so the flag shows whether this case
  // alone stored a change.
  for (const Case& c : cases) {
    set(object_value, "OLD");
    set_global(315, "0");
    EXPECT_EQ(run(select_object, c.result), doc(std::string("=> ") + c.value + "\n")) << c.what;
    // "OLD" surviving means nothing was stored; NIL stored from "(NIL OBJ)" is a distinct outcome.
    EXPECT_EQ(shown(object_value), doc(c.object)) << c.what;
    EXPECT_EQ(global(315), c.flag) << c.what;
  }
}

// value_is_marked decides whether the old value is unmarked first, and mark_value's answer decides
// whether the pick is kept.
TEST_F(ShortItemDialogLocal, SelectMarkedUnmarksTheOldValueOnlyWhenThePickIsNotMarked) {
  struct Case {
    const char* what;
    const char* result;
    const char* is_marked;
    const char* marked;
    const char* expected;
    bool stored;
  } cases[] = {
      {"not marked: the old value is unmarked", "(V W)", "NIL", "MK",
       "value_is_marked V (OLD)\nunmark_value OLD NIL\nmark_value V\nset_form_field @182 @2494 @184 @187\n=> @229\n",
       true},
      {"marked already: no unmark", "(V)", "T", "MK",
       "value_is_marked V (OLD)\nmark_value V\nset_form_field @182 @2494 @184 @187\n=> @229\n", true},
      {"mark_value refuses: the value moves but is not kept", "(V)", "T", "NIL",
       "value_is_marked V (OLD)\nmark_value V\n=> NIL\n", false},
      {"a wrapped answer is passed on", "(@6507 EARLY)", "T", "MK", "=> EARLY\n", false},
  };
  // Cells and globals are reset each case. c44 starts at 7 so a stored pick is seen setting it to
  // 0.
  for (const Case& c : cases) {
    host::clear_scripted_results();
    set(marked_value, "OLD");
    set(active_parameters, "NIL");
    set(kept_values, "NIL");
    set_global(315, "0");
    set_global(44, "7");
    results("value_is_marked", c.is_marked);
    results("mark_value", c.marked);
    EXPECT_EQ(run(select_marked, c.result), doc(c.expected)) << c.what;
    // A kept pick raises c315 and sets c44 to 0. A refused or passed-on one leaves both alone.
    EXPECT_EQ(global(315), c.stored ? "1" : "0") << c.what;
    EXPECT_EQ(global(44), c.stored ? "0" : "7") << c.what;
    // Only a kept pick adds @152 to the active parameters and records V as its kept value.
    EXPECT_EQ(shown(active_parameters), c.stored ? doc("(@152)") : "NIL") << c.what;
    EXPECT_EQ(getf(kept_values, 152), c.stored ? "V" : "NIL") << c.what;
  }
}

// From a plain list the selection is its first element when that is a list. Otherwise it is the
// first, second and fourth elements; a non-NIL third element is passed on instead.
TEST_F(ShortItemDialogLocal, SelectSelectionTakesTheFirstElementOrAThreeElementList) {
  struct Case {
    const char* what;
    const char* result;
    const char* expected;
    const char* selection;  // NULL: nothing stored
  } cases[] = {
      {"first element a list", "((A B) X NIL Y)",
       "remove_from_list NIL ((A B) X NIL Y)\nupdate_parameter_object (A B) KEPT\n"
       "set_form_field @182 @2493 @184 @187\n=> @229\n",
       "(A B)"},
      {"first element an atom: first, second and fourth", "(A B NIL D)",
       "remove_from_list NIL (A B NIL D)\nupdate_parameter_object (A B D) KEPT\n"
       "set_form_field @182 @2493 @184 @187\n=> @229\n",
       "(A B D)"},
      {"a third element is passed on", "(A B C D)", "remove_from_list NIL (A B C D)\n=> C\n", nullptr},
      {"nothing but NILs", "(NIL NIL)", "remove_from_list NIL (NIL NIL)\n=> NIL\n", nullptr},
      {"a result that is no list counts as NIL", "SYM", "remove_from_list NIL NIL\n=> NIL\n", nullptr},
  };
  // The selection starts as OLD and the parameter object of @154 as KEPT, so each outcome shows
  // whether anything was replaced.
  for (const Case& c : cases) {
    host::clear_scripted_results();
    set(selection_value, "OLD");
    set(parameter_objects, "(@154 KEPT)");
    set(active_parameters, "NIL");
    set(kept_values, "NIL");
    set_global(44, "0");
    results("update_parameter_object", "RENEWED");
    // Each case first calls remove_from_list with NIL and the result, or NIL when the result is no
    // list.
    EXPECT_EQ(run(select_selection, c.result), doc(c.expected)) << c.what;
    bool stored = c.selection != nullptr;
    EXPECT_EQ(shown(selection_value), stored ? c.selection : "OLD") << c.what;
    EXPECT_EQ(getf(kept_values, 154), stored ? c.selection : "NIL") << c.what;
    // A stored selection renews the @154 parameter object with update_parameter_object's answer
    // RENEWED.
    EXPECT_EQ(getf(parameter_objects, 154), stored ? "RENEWED" : "KEPT") << c.what;
    EXPECT_EQ(global(44), stored ? "1" : "0") << c.what;
  }
}

// Each case resets the change flag to 0 and c44 to 5, then checks that the setter raised c315 to 1
// and, where listed, wrote its remembered global.
TEST_F(ShortItemDialogLocal, SettersRaiseTheChangeFlagAndRememberTheirValues) {
  struct Case {
    const char* what;
    int function;
    const char* argument;
    const char* expected;
    int global;  // 0: none
    const char* global_value;
  } cases[] = {
      {"set_object", set_object, "", "=> 1\n", 0, ""},
      {"set_position ignores its argument", set_position, "X", "=> 1\n", 0, ""},
      {"set_amount", set_amount, "", "=> 1\n", 0, ""},
      {"set_override", set_override, "", "=> 1\n", 0, ""},
      {"set_marked makes the variant 0", set_marked, "", "=> 1\n", 44, "0"},
      {"set_selection with an argument keeps the parameter object", set_selection, "T", "=> 1\n", 44, "1"},
      {"set_selection without one renews it", set_selection, "", "update_parameter_object SEL KEPT\n=> 1\n", 44, "1"},
      {"set_choice remembers the choice", set_choice, "", "=> 80\n", 2448, "80"},
  };
  // The selection, its parameter object and the choice are reset for every case.
  for (const Case& c : cases) {
    set(selection_value, "SEL");
    set(parameter_objects, "(@154 KEPT)");
    set(choice_value, "80");
    set_global(315, "0");
    set_global(44, "5");
    // Most setters return 1. set_choice returns the choice it stored in c2448, 80 here.
    EXPECT_EQ(run(c.function, c.argument), doc(c.expected)) << c.what;
    EXPECT_EQ(global(315), "1") << c.what;
    if (c.global != 0) {
      EXPECT_EQ(global(c.global), c.global_value) << c.what;
    }
  }
  // set_object takes no argument, so two arguments raise an error.
  EXPECT_EQ(run(set_object, "X Y").rfind("!! ", 0), 0u);
}

// The cells give every build argument a distinct value, so the build line shows which cell feeds
// which position.
TEST_F(ShortItemDialogLocal, ApplyBuildsOnlyWhenAChangeIsPendingAndOnlyOnce) {
  set(choice_value, "50");
  set(amount_override_flag, "NIL");
  set(amount_value, "7");
  set(object_value, "OBJ");
  set(marked_value, "MK");
  set(selection_value, "(S)");
  set(position_value, "POS");
  set_global(44, "0");
  set_global(315, "1");
  results("lookup_table_value", "20");
  // The build receives the lookup's 20, then 1, override NIL, amount 7, object OBJ, marked MK,
  // selection (S), position POS, 1, and c44's 0. Its value 0 is returned by the trigger.
  EXPECT_EQ(run(apply), doc("lookup_table_value @2551 @327 50 @328 @2552 @9 @330\n"
                            "item_dialog_build 20 1 NIL 7 OBJ MK (S) POS 1 0\n"
                            "=> 0\n"));
  // The build lowers the change flag, sets c2549 to T and keeps the size 20 in c2550.
  EXPECT_EQ(global(315), "0");
  EXPECT_EQ(global(2549), "T");
  EXPECT_EQ(global(2550), "20");
  // With the flag now 0, a second call makes no host call and returns NIL.
  EXPECT_EQ(run(apply), "=> NIL\n");
}

// Rule 5: item_dialog_build multiplies the size, and the amount unless the
// override replaces it; without them as numbers the trigger refuses before
// the build.
TEST_F(ShortItemDialogLocal, ApplyRefusesABuildWithoutSizeOrAmount) {
  struct Case {
    const char* what;
    const char* size;
    const char* override_flag;
    const char* amount;
    bool builds;
  } cases[] = {
      {"no size", "NIL", "T", "7", false},
      {"no amount and no override", "20", "NIL", "NIL", false},
      {"the override replaces a missing amount", "20", "T", "NIL", true},
      {"a size that is no number", "T", "T", "7", false},
      {"an amount that is no number and no override", "20", "NIL", "\"text\"", false},
      {"the override replaces an amount that is no number", "20", "T", "OBJ", true},
  };
  // The change flag is 1 in every case, so only the size and the amount decide whether the build
  // runs.
  for (const Case& c : cases) {
    host::clear_scripted_results();
    set(choice_value, "50");
    set(amount_override_flag, c.override_flag);
    set(amount_value, c.amount);
    set_global(315, "1");
    results("lookup_table_value", c.size);
    std::string out = run(apply);
    // The lookup is made in every case before the decision, so each output starts with it.
    std::string head = doc("lookup_table_value @2551 @327 50 @328 @2552 @9 @330\n");
    EXPECT_EQ(out.substr(0, head.size()), head) << c.what;
    // A build lowers the flag. A refusal reports @2428 and leaves the flag at 1, so the change
    // stays pending for a later attempt.
    if (c.builds) {
      EXPECT_NE(out.find("item_dialog_build"), std::string::npos) << c.what;
      EXPECT_EQ(global(315), "0") << c.what;
    } else {
      EXPECT_EQ(out, head + doc("report_message @2428\n=> NIL\n")) << c.what;
      EXPECT_EQ(global(315), "1") << c.what;
    }
  }
}

// The open request @152 holds a marked value that is still unstored; step_result holds the pick
// (PICKED). records_operation NIL means no operation record is made.
TEST_F(ShortItemDialogLocal, ActionCompletesAnOpenRequestFirst) {
  set(open_request, "@152");
  set(step_result, "(PICKED)");
  set(records_operation, "NIL");
  set(marked_value, "OLD");
  set(object_value, "OBJ");
  set(parameter_objects, "(@154 KEPT)");
  set_global(315, "0");
  results("value_is_marked", "T");
  results("mark_value", "MK");
  results("end_operation", "ENDED");
  // The pending pick is stored as in select_marked. The parameter object is released, the option
  // recorded, and the build tried with a NIL choice, which lookup answers so that the trigger
  // refuses.
  EXPECT_EQ(run(action), doc("value_is_marked PICKED (OLD)\n"
                             "mark_value PICKED\n"
                             "set_form_field @182 @2494 @184 @187\n"
                             "set_form_field @182 @2543 @184 PICKED\n"
                             // no operation record: records_operation is NIL
                             "release_parameter_object KEPT\n"
                             "refresh_parameter_objects\n"
                             "record_operation_option @11 OBJ CTX\n"
                             // the change of the pick is built
                             "lookup_table_value @2551 @327 NIL @328 @2552 @9 @330\n"
                             "report_message @2428\n"
                             // no operation was begun, so none is ended
                             "=> NIL\n"));
  // The open request is cleared, the action recorded as run, and the @154 parameter object
  // dropped.
  EXPECT_EQ(shown(open_request), "NIL");
  EXPECT_EQ(shown(action_ran), "T");
  EXPECT_EQ(getf(parameter_objects, 154), "NIL");
}

// The cell holds NIL while c2449 remembers T, so the call must write the cell's value to the
// global.
TEST_F(ShortItemDialogLocal, WindowFlagIsRememberedAndShownThroughTheModuleSwitch) {
  set(aux_window_flag, "NIL");
  set_global(2449, "T");
  // With the flag NIL the window is hidden with 0, and the item options are set with @2555 rather
  // than the @2553 used when showing.
  EXPECT_EQ(run(set_aux_window_flag), doc("set_aux_window_visible NIL @2553 @2554 @2555 @2556 @2557\n"
                                          "set_item_options @2557 @3801 @3802 @3803 @2555\n"
                                          "hide_aux_window @2553 0\n"
                                          "=> NIL\n"));
  EXPECT_EQ(global(2449), "NIL");
}

// get_converted reads key @266 of the entry stored under its key. For (@2483 (@266 RAW @267
// SECOND)) and @2483, that gives RAW.
TEST_F(ShortItemDialogLocal, SmallFunctionsOfTheKit) {
  set(converted_entries, "(@2483 (@266 RAW @267 SECOND))");
  EXPECT_EQ(run(get_converted, "@2483"), "=> RAW\n");
  // idle makes no host call and returns constant 349.
  EXPECT_EQ(run(idle), doc("=> @349\n"));
  set(parameter_objects, "(@154 KEPT)");
  results("refresh_parameter_objects", "REFRESHED");
  // alt_finish releases the @154 parameter object and returns refresh_parameter_objects' answer.
  EXPECT_EQ(run(alt_finish), "release_parameter_object KEPT\nrefresh_parameter_objects\n=> REFRESHED\n");
  EXPECT_EQ(getf(parameter_objects, 154), "NIL");
}

// ------------------------------------------------------ handlers and form

namespace {

// Runs the handler stored under key constant `key` after `setup`; only the
// handler's own calls are traced.
std::string run_handler(int key, const std::string& setup = "") { return test::run_handler(key, doc(setup)); }

}  // namespace

// The saved state and message read back are passed on in order, and the value of
// detach_form_builder is the handler's value.
TEST(ShortItemDialogHandlers, CloseRestoresTheSavedPanelAndDetachesTheForm) {
  EXPECT_EQ(run_handler(2587,
                        "result get_saved_panel_state SAVED\nresult get_saved_panel_message TEXT\n"
                        "result detach_form_builder DETACHED\n"),
            doc("get_saved_panel_state\n"
                "restore_panel_state SAVED\n"
                "get_saved_panel_message\n"
                "show_panel_message TEXT\n"
                "detach_form_builder @2588 #<function short_item_dialog_form>\n"
                "=> DETACHED\n"));
}

TEST(ShortItemDialogHandlers, OpenAttachesTheFormAndLaysOutOneRowPerParameter) {
  // Each parameter gets a row named by its first label. The choice's row is the one that adds its
  // other label, @2600, before its own.
  EXPECT_EQ(run_handler(2589, "result end_panel_layout LAID\n"),
            doc("attach_form_builder @2588 #<function short_item_dialog_form>\n"
                "begin_panel_row @2590\nadd_panel_row_label @2590\n"
                "begin_panel_row @2591\nadd_panel_row_label @2591\nadd_panel_row_label @2592\nadd_panel_separator\n"
                "begin_panel_row @2593\nadd_panel_row_label @2593\nadd_panel_row_label @2594\n"
                "begin_panel_row @2595\nadd_panel_row_label @2595\nadd_panel_row_label @2596\nadd_panel_separator\n"
                "begin_panel_row @2597\nadd_panel_row_label @2597\nadd_panel_row_label @2598\nadd_insert_separator\n"
                // the choice's other label comes first
                "begin_panel_row @2599\nadd_panel_row_label @2600\nadd_panel_row_label @2599\n"
                "begin_panel_row @2601\nadd_panel_row_label @2601\nadd_panel_row_label @2602\n"
                "begin_panel_row @2603\nadd_panel_row_label @2603\n"
                "begin_panel_row @2604\nadd_panel_row_label @2604\n"
                "end_panel_layout\n"
                "=> LAID\n"));
}

TEST(ShortItemDialogHandlers, ShowAllRepaintsEveryRowGroupReadingTheChoiceFieldTwice) {
  // get_form_field answers V1 and then V2, so the expected calls show which choice row reads the
  // field first. begin_panel_row's ROW1 is queued but the handler ends with the NIL of its last
  // begin_panel_row.
  EXPECT_EQ(run_handler(2538, "results get_form_field V1 | V2\nresult begin_panel_row ROW1\n"),
            doc("begin_panel_row @2605\n"
                "add_field_item @2606 @2540\n"
                "add_field_item @2607 @2540\n"
                "begin_panel_row @2608\n"
                "add_form_entry_item @2609 @2567 @2541\n"
                "add_form_entry_item @2610 @2567 @2541\n"
                "add_panel_separator\n"
                "begin_panel_row @2611\n"
                "add_form_entry_item @2612 @2569 @2542\n"
                "add_form_entry_item @2613 @2569 @2542\n"
                "begin_panel_row @2614\n"
                "add_form_entry_item @2615 @2571 @2543\n"
                "add_linked_option_item @2450 @2571 @2543 @2494 @2616 @2617 NIL NIL NIL\n"
                "add_form_entry_item @2618 @2571 @2543\n"
                "add_linked_option_item @2450 @2571 @2543 @2494 @2619 @2620 NIL NIL NIL\n"
                "add_panel_separator\n"
                "begin_panel_row @2621\n"
                "add_form_entry_item @2622 @2573 @2544\n"
                "add_linked_option_item @2450 @2573 @2544 @2493 @2623 @2624 NIL NIL NIL\n"
                "add_form_entry_item @2625 @2573 @2544\n"
                "add_linked_option_item @2450 @2573 @2544 @2493 @2626 @2627 NIL NIL NIL\n"
                "add_insert_separator\n"
                "begin_panel_row @2628\n"
                "get_form_field @182 @2545\n"
                "add_choice_entry_item @2629 @2577 @2630 V1\n"
                "begin_panel_row @2631\n"
                "get_form_field @182 @2545\n"
                "add_choice_entry_item @2632 @2577 @2633 V2\n"
                "begin_panel_row @2634\n"
                "begin_panel_row @2635\n"
                "add_form_entry_item @2636 @2579 @2546\n"
                "add_linked_option_item @2450 @2579 @2546 @2499 @2637 @2638 NIL NIL NIL\n"
                "add_form_entry_item @2639 @2579 @2546\n"
                "add_linked_option_item @2450 @2579 @2546 @2499 @2640 @2641 NIL NIL NIL\n"
                "begin_panel_row @2642\n"
                "add_field_item @2643 @2547\n"
                "add_field_item @2644 @2547\n"
                "begin_panel_row @2645\n"
                // the last row's begin_panel_row is the tail call
                "=> NIL\n"));
}

TEST(ShortItemDialogHandlers, TagHandlersHandTheTagToTheHost) {
  // Both handlers pass tag @2647. The first returns the host's scripted NOTED, and the second the
  // unscripted NIL.
  EXPECT_EQ(run_handler(2646, "result notify_panel_tag_first NOTED\n"),
            doc("notify_panel_tag_first @2647\n=> NOTED\n"));
  EXPECT_EQ(run_handler(2648), doc("notify_panel_tag_second @2647\n=> NIL\n"));
}

TEST(ShortItemDialogHandlers, StepHandlersOfEachKindMakeTheirCallsInOrder) {
  struct Case {
    const char* kind;
    int key;
    const char* calls;
  } cases[] = {
      {"noop (step 2)", 2488, "=> NIL\n"},
      {"noop (step 4)", 2490, "=> NIL\n"},
      {"message (step 8)", 2491, "show_panel_message @2672\n=> LAST\n"},
      {"rows (step 9)", 2510,
       "begin_panel_row @2673\nadd_form_entry_item @2674 @2567 @2541\nadd_panel_separator\n=> LAST\n"},
      {"rows (step 30)", 2502, "begin_panel_row @2749\n=> LAST\n"},
      {"link rows (step 15)", 2518,
       "begin_panel_row @2689\nadd_form_entry_item @2690 @2571 @2543\n"
       "add_linked_option_item @2450 @2571 @2543 @2494 @2691 @2692 NIL NIL NIL\nadd_panel_separator\n=> LAST\n"},
      {"rows and message (step 14)", 2495,
       "add_form_entry_item @2682 @2571 @2543\n"
       "add_linked_option_item @2450 @2571 @2543 @2494 @2683 @2684 NIL NIL NIL\n"
       "show_panel_message @2685\nbegin_panel_row @2686\n"
       "add_linked_option_item @2450 @2573 @2544 @2493 @2687 @2688 NIL NIL NIL\n=> LAST\n"},
      {"rows and message (step 26)", 2501,
       "add_field_item @2735 @2547\nshow_panel_message @2736\nbegin_panel_row @2737\n"
       "add_linked_option_item @2450 @2579 @2546 @2499 @2738 @2739 NIL NIL NIL\n=> LAST\n"},
      {"insert (step 17)", 2496,
       "add_form_entry_item @2697 @2573 @2544\n"
       "add_linked_option_item @2450 @2573 @2544 @2493 @2698 @2699 NIL NIL NIL\n"
       "show_panel_message @2700\nbegin_panel_row @2701\n"
       "add_linked_option_item @2450 @2571 @2543 @2494 @2702 @2703 NIL NIL NIL\n"
       "place_panel_insert (@2704 @617 -210 -50)\n=> LAST\n"},
      {"value rows (step 21)", 2529,
       "begin_panel_row @2714\nget_form_field @182 @2545\nadd_choice_entry_item @2715 @2577 @2716 READ\n"
       "begin_panel_row @2717\n=> LAST\n"},
      {"value rows (step 1): one row, before the amount", 2487,
       "add_field_item @2649 @2540\nadd_field_item @2650 @2540\n"
       "add_form_entry_item @2651 @2567 @2541\nadd_form_entry_item @2652 @2569 @2542\n"
       "add_form_entry_item @2653 @2571 @2543\n"
       "add_linked_option_item @2450 @2571 @2543 @2494 @2654 @2655 NIL NIL NIL\n"
       "add_form_entry_item @2656 @2573 @2544\n"
       "add_linked_option_item @2450 @2573 @2544 @2493 @2657 @2658 NIL NIL NIL\n"
       "get_form_field @182 @2545\nadd_choice_entry_item @2659 @2577 @2660 READ\n"
       "begin_panel_row @2661\n"
       "add_form_entry_item @2662 @2579 @2546\n"
       "add_linked_option_item @2450 @2579 @2546 @2499 @2663 @2664 NIL NIL NIL\n"
       "add_field_item @2665 @2547\nadd_field_item @2666 @2547\n=> LAST\n"},
      {"field rows (step 7): text 2670 as in step 6", 2507,
       "begin_panel_row @2671\nadd_field_item @2670 @2540\n=> LAST\n"},
      {"field rows (step 27)", 2537,
       "add_field_item @2740 @2547\nadd_field_item @2741 @2546\nadd_field_item @2742 @2547\n=> LAST\n"},
      {"field rows, never announced (step 28)", 2743,
       "add_field_item @2744 @2547\nadd_field_item @2745 @2546\nadd_field_item @2746 @2547\n=> LAST\n"},
      {"field rows, never announced (step 29)", 2747, "begin_panel_row @2748\nadd_field_item @2746 @2547\n=> LAST\n"},
  };
  // Every call answers LAST, the value read from a field READ: a handler's
  // values are those of its last call.
  const std::string answers =
      "default get_form_field READ\n"
      "default show_panel_message LAST\ndefault begin_panel_row LAST\ndefault add_form_entry_item LAST\n"
      "default add_linked_option_item LAST\ndefault add_panel_separator LAST\ndefault add_field_item LAST\n"
      "default place_panel_insert LAST\ndefault add_choice_entry_item LAST\n";
  // Each case runs its handler alone, with the same default answers, so a handler's value is LAST
  // whenever its last call is one of the listed operations.
  for (const Case& c : cases) EXPECT_EQ(run_handler(c.key, answers), doc(c.calls)) << c.kind;
}

TEST(ShortItemDialogHandlers, KeysWithoutAHandlerRunNothing) {
  // These keys are announced in the session traces but have no stored handler, so running them
  // gives the handler lookup's error.
  for (int key : {2509, 2517, 2522, 2526, 2532, 2535})
    EXPECT_EQ(run_handler(key), "!! handler: no handler is stored under trevix2:c" + std::to_string(key) + "\n") << key;
}

TEST(ShortItemDialogForm, DescribesTheTwelveEntriesAndTailCallsTheHost) {
  const std::string declaration =
      "((@352 @2561 ("
      "(@354 @2562 @2477 @356 @2563 @2564) "
      "(@359 @2565 @2566) "
      "(@362 @2567 @2478 @69 @364 @2568 NIL NIL T) "
      "(@362 @2569 @2479 @367 @364 @2570 NIL NIL T) "
      "(@369 @2571 @2480 @371 @372 T @2572 NIL @2572 NIL NIL) "
      "(@369 @2573 @2481 @371 @375 T @2574 NIL @2574 NIL NIL) "
      "(@359 @2575 @2576) "
      "(@362 @2577 @2482 @250 @364 @2578 NIL NIL ((@2453 @2454 @2455) (@2457 @2458 @2459) (@2461 @2462 @2463) "
      "(@2465 @2466 @2467) (@2469 @2470 @2471) (@2473 @2474 @2475))) "
      "(@369 @2579 @2484 @371 @262 T @2580 NIL @2580 NIL NIL) "
      "(@354 @2581 @2485 @371 @2582 @2582) "
      "(@392 @2583) "
      "(@354 @2584 @2486 @395 @2585 NIL))) "
      "(@397 @398) (@399))";
  // Every call is expected to make the same single host call with the full description.
  const std::string call = "make_form_description @2559 @2560 " + declaration + " @400 @401 @402 @401 @403 @2586\n";
  // The form function is called three times: twice without arguments, answered FIRST and then
  // SECOND, and once with X.
  std::string out = test::run_session(
      "trace off\nload trevix2\ntrace ops\nresults make_form_description FIRST | SECOND\n"
      "call short_item_dialog_form\ncall short_item_dialog_form\ncall short_item_dialog_form X\n",
      "ops", "trevix2");
  const std::string expected =
      doc("short_item_dialog_form\n" + call + "=> FIRST\nshort_item_dialog_form\n" + call + "=> SECOND\n");
  // The two plain calls are compared as a prefix. The description is rebuilt and passed to the
  // host each time, and the host's answer is returned as it stands.
  EXPECT_EQ(out.substr(0, expected.size()), expected);
  // The third call, given an argument, must produce an error line.
  EXPECT_NE(out.find("!! "), std::string::npos) << "an argument is an argument-count error";
}

namespace {

// Answers of request_step_input, in order; an empty one makes the machine
// wait.  Every request marks its reply box, so that the branches marked for
// it copy their input into state_previous_input.
std::deque<std::string> answers;

void requests_mark_the_box() {
  // Replaces request_step_input for the whole run, so every step-input request goes through the
  // answers queue.
  host::define_operation("request_step_input", [](const host::Values& a) {
    // Argument 1 is the request's reply box. Setting its car to T is what lets the copying
    // branches move the input into state_previous_input.
    rplaca(a.at(1), LSYMBOL::St);
    std::string answer = answers.empty() ? "" : answers.front();
    if (!answers.empty()) answers.pop_front();
    // An empty or exhausted answer returns NIL, which makes the machine wait.
    if (answer.empty()) return host::Values{LSYMBOL::Snil};
    // A non-empty answer is written into the command state's current input slot before the request
    // returns T, so the machine reads it as the input.
    static_cast<LSTRUCT*>(host::command_state())->slots[kit::state_current_input] =
        test::read(doc(answer), trevix2_constant);
    return host::Values{LSYMBOL::St};
  });
}

}  // namespace

TEST(ShortItemDialogMachine, MarkedReplyBoxCopiesTheInputOnlyInTheBranchesThatCopy) {
  // Within the start call label 4 takes the object token and copies it;
  // labels 16 and 18 do not copy their own inputs (the object parameter,
  // value_stored_result), and label 4 then waits.  On the resume the box is
  // a fresh one: label 4 copies nothing, and label 26 copies the unlisted
  // choice it hands to apply_choice_input.
  answers = {"@177", "", "7"};
  // Everything, including the start, runs inside the traced part with tracing off, so only the two
  // shown states appear in the returned text.
  std::string out = traced_part("trace off\n",
                                "trace off\nresult request_input_with_options (OBJ2)\nrun short_item_dialog_command\n"
                                "show state\ninput @195\nshow state\n",
                                requests_mark_the_box);
  const std::string previous = "previous_input = ";
  // The first "previous_input = " line is from the state shown after the start, and the second
  // from the state after the choice input.
  std::size_t first = out.find(previous);
  std::size_t second = out.find(previous, first + 1);
  ASSERT_NE(second, std::string::npos) << out;
  EXPECT_EQ(out.substr(first, out.find('\n', first) - first), doc(previous + "@177"));
  EXPECT_EQ(out.substr(second, out.find('\n', second) - second), previous + "7");
  // All three answers were consumed, so the machine asked exactly three times.
  EXPECT_TRUE(answers.empty());
}
