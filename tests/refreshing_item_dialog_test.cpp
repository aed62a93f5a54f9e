// refreshing_item_dialog_command driven through session scripts: its start,
// a session through its picks, a refused and an accepted amount, a disabled
// parameter, the closing token and the build; its closing and finishing
// labels, the choices that choice_param decides, the forwarded input, the
// bounded conversion and the bad resume label; then its step handlers and
// its form function.  Expected sequences are written from what the command
// must do; in them "@N" stands for constant N of trevix2.  In the
// machine's sessions the step handlers do not run: signal_step_event answers
// NIL, and each signal shows in the trace with its key.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "tests/support.h"

namespace {

// K is applied to a whole expected string written with bare constant numbers; it is used only by
// the form test, which compares against K's result followed by the "=>" line.
constexpr auto K = test::numbered_constants;
// lines takes a vector of call strings, and its result is compared directly with what run_handler
// prints. The handler tests therefore write each expected call as one vector element, ending with
// the "=> value" line.
constexpr auto lines = test::numbered_lines;
using test::run_handler;
// doc is applied to every setup, traced script and expected string written with "@N" marks.
// Scripts and expectations can therefore name trevix2 constants in the same short form.
constexpr auto doc = test::marked_constants;

// trevix2 loaded without trace, the host values the requests and the build
// read, and the step handlers left out.  The three choice tables that the
// start stores come back as R_CHOICE, R_SIZE and R_CLOSING (parameter 128's
// twice: its start choices, then the remembered ones).
const char* const prelude =
    "trace off\n"
    "load trevix2\n"
    "set action_context_value CTX\n"
    "set trevix2:c2439 SCOPE\n"
    "default signal_step_event NIL\n"
    "results store_parameter_value R_CHOICE | R_SIZE_START | R_CLOSING | R_SIZE\n";

// Runs `setup` untraced and then `traced` at ops; returns what `traced`
// printed (the untraced statements print only their "=>" lines, dropped).
std::string traced_part(const std::string& setup, const std::string& traced) {
  // The session is the prelude, then the setup, then "trace ops", then the traced script. The
  // prelude's "trace off" keeps the setup's host calls out of the output, and only the part after
  // "trace ops" shows them.
  std::string out =
      test::run_session(std::string(prelude) + doc(setup) + "trace ops\n" + doc(traced), "ops", "trevix2");
  // Untraced statements still print one "=>" line each. This loop skips every leading line that
  // starts with "=>", so the returned text begins with the first traced line. A traced part that
  // itself starts with "=>" would lose that line too.
  std::size_t at = 0;
  while (at < out.size() && out.compare(at, 2, "=>") == 0) at = out.find('\n', at) + 1;
  // The returned text holds everything from the first non-"=>" line to the end. This includes the
  // "=>" lines that the traced statements print.
  return out.substr(at);
}

// Most tests pass this as the setup, so the long start trace (see the first test) is dropped.
// Their expected text then begins at the first traced input.
const char* const started = "run refreshing_item_dialog_command\n";

// The parameter fields: each parameter followed by its entry field.
const char* const parameter_fields =
    "(@2788 @2789 @148 @2790 @150 @2791 @152 @2792 @154 @2793 @1305 @2794 @128 @2795 @2483 @2796 @161 @2797 "
    "@2778 @2798 @165 @2799)";

// Back at the initial prompt, waiting (a resume: the machine's argument is NIL).
const char* const waits_at_initial_prompt =
    "make_initial_prompt\n"
    "request_step_input NIL (NIL) NIL\n"
    "=> NIL\n";

// The initial prompt takes a select token; the dispatch hands it to the host's
// filter with the disabled parameters, which claims nothing.
std::string token_reaches_dispatch(const std::string& token, const std::string& disabled = "(@2778)") {
  // For example, token_reaches_dispatch("@206", "NIL") gives "input_is_value @206",
  // "signal_step_event @2801" and "forward_callback_value @206 NIL". The default "(@2778)" is the
  // disabled list that the start leaves. After an accepted amount the list is NIL, so later
  // callers pass "NIL".
  return "input_is_value " + token + "\nsignal_step_event @2801\nforward_callback_value " + token + " " + disabled +
         "\n";
}

// ------------------------------------------------------------ the start

TEST(RefreshingItemDialogStart, StoresTheChoicesRestoresValuesAndWritesEveryField) {
  // The setup presets globals that the start restores. 2758=1 and 2757=15 reappear as the R_CHOICE
  // 1 and R_SIZE 15 conversions, 2759=1 as R_CLOSING 1, and 2756 as the REMEMBERED choices stored
  // for parameter 128. Here the start itself is the traced part.
  std::string out = traced_part(
      "set trevix2:c2758 1\nset trevix2:c2757 15\nset trevix2:c2759 1\n"
      "set trevix2:c2760 T\nset trevix2:c2756 REMEMBERED\n",
      started);
  // EXPECT_EQ on the whole trace fails on any extra, missing or reordered host call. Every call
  // the start makes must therefore be listed here.
  EXPECT_EQ(out, doc("run_command_engine @2761 #<closure> (NIL . 0)\n"
                     // the three choice tables, each from its source in @2787
                     "store_parameter_value @2761 NIL @1305 @2861 refreshing_item_dialog_choice_source\n"
                     "store_parameter_value @2761 NIL @128 @2862 refreshing_item_dialog_size_source\n"
                     "store_parameter_value @2761 NIL @2778 @2863 refreshing_item_dialog_form_closing_source\n"
                     "query_selection @284 NIL @285 NIL\n"
                     "mark_value NIL\n"
                     // 152 on, selection_param off
                     "set_form_field @182 @2807 @184 @187\n"
                     "remove_from_list @154 (@152)\n"
                     "set_form_field @182 @2806 @184 @185\n"
                     // parameter 128 gets the remembered choices
                     "store_parameter_value @2761 NIL @128 REMEMBERED refreshing_item_dialog_size_source\n"
                     // 2483 off
                     "remove_from_list @2483 (@152)\n"
                     "set_form_field @182 @2812 @184 @185\n"
                     // the eleven fields
                     "set_form_field @182 @2864 @184 T\n"
                     "set_form_field @182 @2866 @184 NIL\n"
                     "set_form_field @182 @2868 @184 NIL @291 @292\n"
                     "set_form_field @182 @2870 @184 NIL\n"
                     "set_form_field @182 @2872 @184 NIL\n"
                     "convert_value_for_field @250 R_CHOICE 1\n"
                     "set_form_field @182 @2874 @184 NIL\n"
                     "convert_value_for_field @250 R_CHOICE 1\n"
                     "convert_value_for_field @250 R_SIZE 15\n"
                     "set_form_field @182 @2876 @184 NIL\n"
                     "convert_value_for_field @250 R_SIZE 15\n"
                     "set_form_field @182 @2878 @184 NIL @291 @262\n"
                     "set_form_field @182 @2880 @184 T\n"
                     "convert_value_for_field @250 R_CLOSING 1\n"
                     "set_form_field @182 @2882 @184 NIL\n"
                     // form_closing_param starts disabled
                     "read_record_field NIL @2883\n"
                     "list_contains @2778 (@2778)\n"
                     "convert_value_for_field @250 R_CLOSING 1\n"
                     "set_form_field @182 @2884 @184 NIL\n"
                     // label 2 on the start's NIL, which the host does not count
                     "input_is_value NIL\n"
                     "make_initial_prompt\n"
                     "request_step_input (NIL . 0) (NIL) NIL\n"
                     "=> NIL\n"));
}

// --------------------------------------------------------- a whole session

// The object pick, digested and written.
const char* const object_pick = "result request_input_with_options (OBJ)\ninput @177\n";
// The pick answer (OBJ) comes back as its first element, OBJ, written to field @2866. This happens
// only after list_contains finds @148 outside the disabled list (@2778). The trace ends back at
// the initial prompt.
const std::string object_pick_trace = token_reaches_dispatch("@177") +
                                      "signal_step_event @2804\n"
                                      "input_is_value @148\n"
                                      "make_parameter_prompt @2790 NIL NIL\n"
                                      "request_input_with_options (NIL . 0) @215 CTX @217 NIL @218 T @219 @2822 "
                                      "@221 NIL @222 NIL @223 #<closure> @224 NIL\n"
                                      "signal_step_event @2823\n"
                                      "list_contains @148 (@2778)\n"
                                      "set_form_field @182 @2866 @184 OBJ\n"
                                      "signal_step_event @2824\n" +
                                      waits_at_initial_prompt;

// The marked value switched on (the selection off) and picked.
const char* const marked_pick = "result request_input_with_options (M1)\nresult mark_value MARK\ninput @181\n";
// mark_value answers MARK when the marked value is switched on. The pick M1 then goes through
// value_is_marked, unmark_value and mark_value M1. Only after that is field @2870 written with M1.
const std::string marked_pick_trace = token_reaches_dispatch("@181") +
                                      "remove_from_list @154 (@152)\n"
                                      "set_form_field @182 @2806 @184 @185\n"
                                      "set_form_field @182 @2872 @184 NIL\n"
                                      "set_form_field @182 @2807 @184 @187\n"
                                      "set_option_state NIL @188 NIL @189 NIL\n"
                                      "set_option_state NIL @188 T\n"
                                      "set_form_field @182 @2870 @184 NIL\n"
                                      "signal_step_event @2808\n"
                                      "input_is_value @152\n"
                                      "make_parameter_prompt @2792 NIL NIL\n"
                                      "request_input_with_options (NIL . 0) @215 NIL @217 NIL @218 T @219 @2830 "
                                      "@221 T @222 NIL @224 NIL\n"
                                      "signal_step_event @2831\n"
                                      "list_contains @152 (@2778)\n"
                                      "value_is_marked M1 (NIL)\n"
                                      "unmark_value NIL NIL\n"
                                      "mark_value M1\n"
                                      "set_form_field @182 @2807 @184 @187\n"
                                      "set_form_field @182 @2870 @184 M1\n"
                                      "signal_step_event @2832\n" +
                                      waits_at_initial_prompt;

// form_closing_param, disabled since the start: its choice is reported and
// not stored, but its field is written and its setter runs.
const char* const disabled_choice =
    "input @399\n"
    "result entry_choice_list (0 1)\nresult coerce_input_to_type 1\nresult list_contains T\n"
    "result error_report_text TEXT\n"
    "input 1\n";
// Because list_contains answers T, the coerced 1 is reported through error_report_text @2798 and
// not kept. The field is written from the kept value 0 (R_CLOSING 0), which is why the session
// later shows @2759 = 0.
const std::string disabled_choice_trace = token_reaches_dispatch("@399") +
                                          "signal_step_event @2815\n"
                                          "make_parameter_prompt @2798 NIL NIL\n"
                                          "request_step_input NIL (NIL) NIL\n"
                                          "=> NIL\n"
                                          "entry_choice_list R_CLOSING\n"
                                          "coerce_input_to_type @250 1 R_CLOSING\n"
                                          "list_contains @2778 (@2778)\n"
                                          "error_report_text @2798\n"
                                          "report_message TEXT\n"
                                          "convert_value_for_field @250 R_CLOSING 0\n"
                                          "set_form_field @182 @2882 @184 NIL\n"
                                          "convert_value_for_field @250 R_CLOSING 0\n"
                                          "signal_step_event @2856\n" +
                                          waits_at_initial_prompt;

// The amount switched on, refused once, then accepted with the converter's
// replacement 8 as its raw value; accepting it enables form_closing_param.
const char* const amounts =
    "input @2498\n"
    "result input_has_type T\nresult convert_step_input_b @268 S\ninput 5\n"
    "result input_has_type T\nresult convert_step_input_b @270 S 8\ninput 7\n";
// The first conversion answers (@268 S) and is refused: the raw 5 goes to parameter_entry_value,
// and the prompt is asked again. The second conversion answers (@270 S 8) and is accepted, writing
// 8 to field @2878. It also removes @2778 from the disabled list, so the following list_contains
// sees NIL.
const std::string amounts_trace = token_reaches_dispatch("@2498") +
                                  "set_form_field @182 @2880 @184 NIL\n"
                                  "set_form_field @182 @2812 @184 @187\n"
                                  "set_form_field @182 @2878 @184 NIL @291 @262\n"
                                  "signal_step_event @2813\n"
                                  "make_parameter_prompt @2796 NIL NIL\n"
                                  "request_step_input NIL (NIL) NIL\n"
                                  "=> NIL\n"
                                  // refused: what the host makes of the kept raw entry, and the prompt again
                                  "input_has_type 5 @262\n"
                                  "signal_step_event @2849\n"
                                  "list_contains @2483 (@2778)\n"
                                  "convert_step_input_b 5\n"
                                  "parameter_entry_value (@2483 (@266 5 @267 S)) @2483\n"
                                  "signal_step_event @2852\n"
                                  "make_parameter_prompt @2796 NIL NIL\n"
                                  "request_step_input NIL (NIL) NIL\n"
                                  "=> NIL\n"
                                  // accepted
                                  "input_has_type 7 @262\n"
                                  "signal_step_event @2849\n"
                                  "list_contains @2483 (@2778)\n"
                                  "convert_step_input_b 7\n"
                                  "set_form_field @182 @2878 @184 8 @291 @262\n"
                                  "read_record_field T @2883\n"
                                  "remove_from_list @2778 (@2778)\n"
                                  "list_contains @2778 NIL\n"
                                  "convert_value_for_field @250 R_CLOSING 0\n"
                                  "set_form_field @182 @2812 @184 @187\n"
                                  "signal_step_event @2853\n" +
                                  waits_at_initial_prompt;

// The build of the session's values: size 10, location switch 0, no
// override, amount 8, object OBJ, marked value M1, no selection, no position,
// the find switch 1 and the marked variant 0 (item_dialog_build's own steps).
const std::string build_trace =
    "item_dialog_build 10 0 NIL 8 OBJ M1 NIL NIL 1 0\n"
    "get_current_object\n"
    "get_host_mode\n"
    "set_host_mode @38\n"
    "set_current_object OBJ\n"
    "get_work_context\n"
    "create_named_element @45 @46 @2420 @48 @49 M1\n"
    "get_work_context\n"
    "transform_position NIL @63 @64 @65 NIL\n"
    "project_to_point_2d NIL\n"
    "add_circle @66 #S(point_2d 10 20) 10\n"
    "apply_profile_to_object_by_amount @68 @69 @2425 @71 8\n"
    "apply_profile_to_object_by_amount @69 @2426 @71 8\n"
    "point_3d 10 0 -8\n"
    "add_points #S(point_3d 10 0 -8) #S(point_2d 10 20)\n"
    "transform_position #S(point_3d 20 20 -8) @63 NIL @65 @64\n"
    "set_value_at_location NIL @2434 @2435 5 @2436 59\n"
    "get_current_object\n"
    "find_in_current_object @2438 SCOPE @2440 @2441 NIL\n"
    "apply_to_found_item NIL @2442 @2443\n"
    "apply_named_item_to_object @72 OBJ @73 @2444 @75 @76\n"
    "finish_named_result @2445\n"
    "set_work_context NIL\n"
    "set_current_object NIL\n"
    "set_host_mode NIL\n";

// A single session runs every earlier script in order. Each fragment's expected trace is therefore
// only valid after the fragments before it.
TEST(RefreshingItemDialogSession, PicksAmountsDisabledParameterClosingTokenAndBuild) {
  // The project_to_point_2d result gives the build its 2D point, #S(point_2d 10 20). The expected
  // build trace adds (10 0 -8) to it and passes on (20 20 -8).
  std::string out =
      traced_part(std::string("result project_to_point_2d #S(point_2d 10 20)\n") + started,
                  std::string(object_pick) + marked_pick + disabled_choice + "show trevix2:c2759\n" + amounts +
                      // the closing token without a size refuses the build and keeps the change
                      "input @206\n"
                      // with a size it builds once; a second token finds no change
                      "result lookup_table_value 10\ninput @206\ninput @206\n"
                      "show change_pending_flag\n");
  // The first @206 gets no lookup_table_value result, so no size is found. It reports @2428 and
  // does not build. The second gets 10 and builds once, and the third finds nothing pending, which
  // leaves the change flag at 0.
  EXPECT_EQ(out, doc(object_pick_trace + marked_pick_trace + disabled_choice_trace + "@2759 = 0\n" + amounts_trace +
                     // refused: reported, before any call of the build script
                     token_reaches_dispatch("@206", "NIL") +
                     "lookup_table_value @2887 @327 0 @328 @2552 @9 @330\n"
                     "report_message @2428\n"
                     "signal_step_event @2816\n" +
                     waits_at_initial_prompt +
                     // built
                     token_reaches_dispatch("@206", "NIL") + "lookup_table_value @2887 @327 0 @328 @2552 @9 @330\n" +
                     build_trace + "signal_step_event @2816\n" + waits_at_initial_prompt +
                     // nothing pending
                     token_reaches_dispatch("@206", "NIL") + "signal_step_event @2816\n" + waits_at_initial_prompt +
                     "@315 = 0\n"));
}

// An enabled form_closing_param (after an accepted amount) stores its choice
// and remembers it; the override switches it off again.
TEST(RefreshingItemDialogSession, AmountEnablesAndOverrideDisablesFormClosing) {
  // The setup runs the accepted amount untraced, which empties the disabled list. This is why
  // every dispatch below passes "NIL" and list_contains @2778 answers NIL.
  std::string out = traced_part(std::string(started) + amounts,
                                "input @399\n"
                                "result entry_choice_list (0 1)\nresult coerce_input_to_type 1\ninput 1\n"
                                "show trevix2:c2759\n"
                                "results input_is_value T | T\ninput @202\n");
  // Here the coerced 1 is both stored and written (R_CLOSING 1), and @2759 then reads 1. Compare
  // the disabled case above, where it stays 0.
  EXPECT_EQ(out, doc(token_reaches_dispatch("@399", "NIL") +
                     "signal_step_event @2815\n"
                     "make_parameter_prompt @2798 NIL NIL\n"
                     "request_step_input NIL (NIL) NIL\n"
                     "=> NIL\n"
                     "entry_choice_list R_CLOSING\n"
                     "coerce_input_to_type @250 1 R_CLOSING\n"
                     "list_contains @2778 NIL\n"
                     "convert_value_for_field @250 R_CLOSING 1\n"
                     "set_form_field @182 @2882 @184 NIL\n"
                     "convert_value_for_field @250 R_CLOSING 1\n"
                     "signal_step_event @2856\n" +
                     waits_at_initial_prompt + "@2759 = 1\n" +
                     // the override token: the amount off, then label 33 on its NIL
                     token_reaches_dispatch("@202", "NIL") +
                     "remove_from_list @2483 (@2483 @152)\n"
                     "set_form_field @182 @2812 @184 @185\n"
                     "set_form_field @182 @2878 @184 NIL @291 @262\n"
                     "signal_step_event @2814\n"
                     "input_is_value NIL\n"
                     "list_contains @161 NIL\n"
                     "set_form_field @182 @2880 @184 T\n"
                     "remove_from_list @2483 (@152)\n"
                     "set_form_field @182 @2812 @184 @185\n"
                     "set_form_field @182 @2878 @184 NIL @291 @262\n"
                     // set_override: form_closing_param disabled again, no field written
                     "read_record_field NIL @2883\n"
                     "list_contains @2778 (@2778)\n"
                     "convert_value_for_field @250 R_CLOSING 1\n"
                     "signal_step_event @2854\n" +
                     waits_at_initial_prompt));
}

// This test runs two rounds of the selection token. The first round's switch leaves the selection
// on, so the second round's remove_from_list sees (@154) in place of (@152).
TEST(RefreshingItemDialogSession, SelectionPickAndItsAlternativeResult) {
  // selection_token switches the marked value off and the selection on; the
  // default request's third element is passed on, and value_stored_alt_result
  // asks for the selection again, whose empty answer drops the request.
  const std::string request_selection =
      "input_is_value @154\n"
      "make_parameter_prompt @2793 NIL NIL\n"
      "request_input_with_default (NIL . 0) @240 NIL @241 NIL @219 @2835\n";
  // The first answer (X Y @247) carries a set third element, so the selection is asked again. That
  // second request gets no scripted result, and the first round ends there. The second token's
  // answer ((A B)) is stored.
  std::string out = traced_part(started,
                                "result request_input_with_default (X Y @247)\ninput @191\n"
                                "result request_input_with_default ((A B))\ninput @191\n");
  // These switch lines are written out only for the first round. The second round starts with
  // other list contents and is spelled out in full below.
  const std::string switch_to_selection =
      "set_option_state NIL @188 NIL @189 NIL\n"
      "set_option_state NIL @188 T\n"
      "remove_from_list @152 (@152)\n"
      "set_form_field @182 @2807 @184 @185\n"
      "set_form_field @182 @2870 @184 NIL\n"
      "set_form_field @182 @2806 @184 @187\n"
      "set_form_field @182 @2872 @184 NIL\n"
      "signal_step_event @2809\n";
  // In the stored round, the first element (A B) goes to update_parameter_object and into field
  // @2872. Field @2806 is set to @187 just before that write.
  EXPECT_EQ(out, doc(token_reaches_dispatch("@191") + switch_to_selection + request_selection +
                     "signal_step_event @2836\n"
                     "list_contains @154 (@2778)\n"
                     "remove_from_list NIL (X Y @247)\n"
                     "signal_step_event @2840\n" +
                     request_selection +
                     "input_is_value @154\n"
                     "signal_step_event @2837\n" +
                     waits_at_initial_prompt +
                     // stored: the first element, a list, is the selection
                     token_reaches_dispatch("@191") +
                     "set_option_state NIL @188 NIL @189 NIL\n"
                     "set_option_state NIL @188 T\n"
                     // the first round switched the selection on
                     "remove_from_list @152 (@154)\n"
                     "set_form_field @182 @2807 @184 @185\n"
                     "set_form_field @182 @2870 @184 NIL\n"
                     "set_form_field @182 @2806 @184 @187\n"
                     "set_form_field @182 @2872 @184 NIL\n"
                     "signal_step_event @2809\n" +
                     request_selection +
                     "signal_step_event @2836\n"
                     "list_contains @154 (@2778)\n"
                     "remove_from_list NIL ((A B))\n"
                     "update_parameter_object (A B) NIL\n"
                     "set_form_field @182 @2806 @184 @187\n"
                     "set_form_field @182 @2872 @184 (A B)\n"
                     "signal_step_event @2837\n" +
                     waits_at_initial_prompt));
}

// The position is typed, not picked: fresh_input_value precedes the prompt. An input that
// input_has_type accepts against @230 is taken by accept_typed_input.
TEST(RefreshingItemDialogSession, TypedPositionIsStoredWritten) {
  // input_has_type answers T only for the typed P. The earlier @179 is the select token that
  // reaches the position prompt.
  std::string out = traced_part(started, "input @179\nresult input_has_type T\ninput P\n");
  // P is written to field @2868 with the same trailing @291 @292 pair that the start wrote there.
  // The trace then ends back at the initial prompt.
  EXPECT_EQ(out, doc(token_reaches_dispatch("@179") +
                     "signal_step_event @2805\n"
                     "fresh_input_value\n"
                     "make_parameter_prompt @2791 NIL NIL\n"
                     "request_step_input NIL (NIL) NIL\n"
                     "=> NIL\n"
                     "input_has_type P @230\n"
                     "list_contains @150 (@2778)\n"
                     "accept_typed_input\n"
                     "set_form_field @182 @2868 @184 P @291 @292\n"
                     "signal_step_event @2827\n" +
                     waits_at_initial_prompt));
}

// ------------------------------------------------ closing and finishing

struct ClosingCase : test::NamedCase {
  // These are host results and state settings, placed before the input_is_value NIL answer that
  // turns @172 into the closing.
  std::string setup;  // host results for the closing
  // Each trace follows the "input_is_value @172" line that every case shares.
  std::string trace;  // after finish_input_value reached the closing label
};

// This parameterised fixture takes one ClosingCase per instance; the case name comes from
// test::CaseName.
class RefreshingItemDialogClosing : public ::testing::TestWithParam<ClosingCase> {};

// Every case ends at the same closing label after the same two picks. Only the apply_on_finish
// state and the host's answers differ between cases.
TEST_P(RefreshingItemDialogClosing, FinishInputRunsTheActionOrTheAlternativeFinisher) {
  // c holds the case of the current instance.
  const ClosingCase& c = GetParam();
  // The object and marked picks run untraced so that OBJ and M1 are held. input_is_value then
  // answers NIL for @172, which is what makes it reach the closing label.
  std::string out = traced_part(std::string(started) + object_pick + marked_pick,
                                c.setup + "result input_is_value NIL\ninput @172\n");
  // The shared first line is prepended here so that each case lists only what follows it.
  EXPECT_EQ(out, doc("input_is_value @172\n" + c.trace));
}

// The record carries OBJ and the zero values; the details group the switches (@161 T, @2483 NIL)
// and the picks (@152 M1, @154 NIL). Each is built against parameter_fields, and begin_operation
// receives both results as (RECORD DETAILS).
const std::string operation_begun = "make_operation_record @2893 (OBJ NIL 0 0 0) " + std::string(parameter_fields) +
                                    "\n"
                                    "make_operation_details (((@161 T) (@2483 NIL)) ((@152 M1) (@154 NIL))) " +
                                    parameter_fields +
                                    "\n"
                                    "begin_operation (RECORD DETAILS)\n";

// There are four cases. One has no apply_on_finish. The other three have the action accepted with
// end_operation @277, refused by begin_operation, or ended by another value. Only @277 and the
// refusal lead back to the initial prompt.
INSTANTIATE_TEST_SUITE_P(RefreshingItemDialog, RefreshingItemDialogClosing,
                         ::testing::Values(
                             // state_apply_on_finish NIL: the alternative finisher; its value ends the run
                             ClosingCase{"WithoutApplyOnFinish", "",
                                         "release_parameter_object NIL\n"
                                         "refresh_parameter_objects\n"
                                         "=> NIL\n"},
                             // the action, accepted; the build trigger has a change but no size, and
                             // end_operation's value action_done_result starts the next round
                             ClosingCase{"ApplyOnFinishNextRound",
                                         "state apply_on_finish T\nresult make_operation_record (RECORD)\n"
                                         "result make_operation_details (DETAILS)\nresult begin_operation T\n"
                                         "result end_operation @277\nresult update_parameter_object SELOBJ\n"
                                         "result mark_value MARK2\n",
                                         operation_begun +
                                             "release_parameter_object NIL\n"
                                             "refresh_parameter_objects\n"
                                             "record_operation_option @11 OBJ CTX\n"
                                             "lookup_table_value @2887 @327 0 @328 @2552 @9 @330\n"
                                             "report_message @2428\n"
                                             "end_operation NIL\n"
                                             "update_parameter_object NIL NIL\n"
                                             "mark_value M1\n"
                                             "signal_step_event @2859\n" +
                                             waits_at_initial_prompt},
                             // the action refused by begin_operation: the next round without renewing
                             // the selection's object or marking
                             ClosingCase{"ApplyOnFinishRefused",
                                         "state apply_on_finish T\nresult make_operation_record (RECORD)\n"
                                         "result make_operation_details (DETAILS)\n",
                                         operation_begun + "signal_step_event @2859\n" + waits_at_initial_prompt},
                             // the action's other values leave the machine at its closing label
                             ClosingCase{"ApplyOnFinishEnded",
                                         "state apply_on_finish T\nresult make_operation_record (RECORD)\n"
                                         "result make_operation_details (DETAILS)\nresult begin_operation T\n"
                                         "result end_operation DONE\n",
                                         operation_begun + "release_parameter_object NIL\n"
                                                           "refresh_parameter_objects\n"
                                                           "record_operation_option @11 OBJ CTX\n"
                                                           "lookup_table_value @2887 @327 0 @328 @2552 @9 @330\n"
                                                           "report_message @2428\n"
                                                           "end_operation NIL\n"
                                                           "=> NIL\n"}),
                         test::CaseName());

// A finish signal at the initial prompt releases the selection object and ends the run. The state
// then shows resume_label 35 with every other slot NIL.
TEST(RefreshingItemDialogClosing, FinishSignalReleasesTheSelectionObject) {
  // The state is shown after the finish so the expected text can check where the machine was left.
  std::string out = traced_part(std::string(started), "finish\nshow state\n");
  // The run's value is NIL, printed before the state lines.
  EXPECT_EQ(out, doc("release_parameter_object NIL\n"
                     "refresh_parameter_objects\n"
                     "=> NIL\n"
                     "status = NIL\n"
                     "detail = NIL\n"
                     "resume_label = 35\n"
                     "previous_input = NIL\n"
                     "current_input = NIL\n"
                     "apply_on_finish = NIL\n"));
}

// ------------------------------------------------- choices and labels

struct ChoiceParamCase : test::NamedCase {
  // This is passed as the coerce_input_to_type result, so it is the value the conversions and the
  // stored choice set follow.
  std::string choice;  // the coerced value of choice_param
  // This lists the calls expected between the second R_CHOICE conversion and signal_step_event
  // @2842.
  std::string stores;  // store_parameter_value calls for parameter 128
  // These are the "show" lines printed after the run, one for each of 2756, 2757 and 2758, in that
  // order.
  std::string kept;    // globals 2756, 2757, 2758 afterwards
};

// This parameterised fixture takes one ChoiceParamCase per choice value.
class RefreshingItemDialogChoiceParam : public ::testing::TestWithParam<ChoiceParamCase> {};

// Each case changes only the coerced value. The choice set stored for parameter 128, and the three
// globals shown, must follow from it.
TEST_P(RefreshingItemDialogChoiceParam, ChoiceDecidesTheChoicesOfParameter128) {
  // c holds the case of the current instance.
  const ChoiceParamCase& c = GetParam();
  // "input @9" in the setup reaches the choice prompt untraced. The traced part then answers the
  // prompt with 1, and the coercion turns that into c.choice.
  std::string out = traced_part(std::string(started) + "input @9\n",
                                "result entry_choice_list (0 1 2)\nresult coerce_input_to_type " + c.choice +
                                    "\ninput 1\nshow trevix2:c2756\nshow trevix2:c2757\nshow trevix2:c2758\n");
  // c.choice is converted twice, once around writing field @2874, before parameter 128's choices
  // are stored. After the return to the initial prompt the globals are shown.
  EXPECT_EQ(out, doc("entry_choice_list R_CHOICE\n"
                     "coerce_input_to_type @250 1 R_CHOICE\n"
                     "list_contains @1305 (@2778)\n"
                     "convert_value_for_field @250 R_CHOICE " +
                     c.choice +
                     "\n"
                     "set_form_field @182 @2874 @184 NIL\n"
                     "convert_value_for_field @250 R_CHOICE " +
                     c.choice + "\n" + c.stores + "signal_step_event @2842\n" + waits_at_initial_prompt + c.kept));
}

// Choice 0 stores @2751 with size 0, and choice 1 stores @2753 with size 15. Choice 2 stores @2753
// and then @2755, leaving @2756 at @2755 with size 37. In each case 2758 equals the choice.
INSTANTIATE_TEST_SUITE_P(
    RefreshingItemDialog, RefreshingItemDialogChoiceParam,
    ::testing::Values(ChoiceParamCase{"First", "0",
                                      "store_parameter_value @2761 NIL @128 @2751 refreshing_item_dialog_size_source\n",
                                      "@2756 = @2751\n@2757 = 0\n@2758 = 0\n"},
                      ChoiceParamCase{"Second", "1",
                                      "store_parameter_value @2761 NIL @128 @2753 refreshing_item_dialog_size_source\n",
                                      "@2756 = @2753\n@2757 = 15\n@2758 = 1\n"},
                      // the third stores the second set first and its own over it
                      ChoiceParamCase{"Third", "2",
                                      "store_parameter_value @2761 NIL @128 @2753 refreshing_item_dialog_size_source\n"
                                      "store_parameter_value @2761 NIL @128 @2755 refreshing_item_dialog_size_source\n",
                                      "@2756 = @2755\n@2757 = 37\n@2758 = 2\n"}),
    test::CaseName());

// @195 reaches the size prompt. coerce_input_to_type has no scripted result, so 37 is not
// accepted. No field is written, and 2757 still reads 0 afterwards.
TEST(RefreshingItemDialogLabels, RefusedCoercionStoresAndWritesNothing) {
  // The choice list (15 37) contains the typed 37, so the refusal comes from the coercion, not
  // from the list.
  std::string out = traced_part(std::string(started) + "input @195\n",
                                "result entry_choice_list (15 37)\ninput 37\nshow trevix2:c2757\n");
  // The refusal goes straight to signal_step_event @2846 without any convert_value_for_field or
  // set_form_field. doc wraps the two parts separately, around the shared prompt text.
  EXPECT_EQ(out, doc("entry_choice_list R_SIZE\n"
                     "coerce_input_to_type @250 37 R_SIZE\n"
                     "signal_step_event @2846\n") +
                     waits_at_initial_prompt + doc("@2757 = 0\n"));
}

// Both runs forward X and get CLAIM back, so the dispatch then holds NIL. The only difference is
// whether input_is_value counts that NIL as a value.
TEST(RefreshingItemDialogLabels, ClaimedAnswerIsAppliedAsASettingWhenNilCounts) {
  // The host claims the answer: the dispatch holds NIL.  Counted as a value
  // it is applied as a setting; otherwise it leads to the first parameter.
  std::string applied = traced_part(started,
                                    "result forward_callback_value CLAIM\nresults input_is_value T | T\n"
                                    "result apply_setting_pair APPLIED\ninput X\n");
  // Counted as a value, CLAIM is applied through apply_setting_pair, together with
  // parameter_fields. The step then returns to the initial prompt.
  EXPECT_EQ(applied, doc("input_is_value X\n"
                         "signal_step_event @2801\n"
                         "forward_callback_value X (@2778)\n"
                         "input_is_value NIL\n"
                         "apply_setting_pair @914 CLAIM @915 " +
                         std::string(parameter_fields) +
                         "\n"
                         "signal_step_event @2817\n") +
                         waits_at_initial_prompt);
  // Without scripted input_is_value answers, the NIL is not counted. The machine goes on to the
  // first parameter's prompt instead.
  std::string first_parameter = traced_part(started, "result forward_callback_value CLAIM\ninput X\n");
  // The prompt for @2789 carries T as its last argument, unlike the other parameter prompts, which
  // carry NIL.
  EXPECT_EQ(first_parameter, doc("input_is_value X\n"
                                 "signal_step_event @2801\n"
                                 "forward_callback_value X (@2778)\n"
                                 "input_is_value NIL\n"
                                 "make_parameter_prompt @2789 NIL T\n"
                                 "request_step_input NIL (NIL) NIL\n"
                                 "=> NIL\n"));
}

// @2802 reaches parameter 2788's window answer. list_contains answers T, so the answer @209 counts
// as coming from a disabled parameter.
TEST(RefreshingItemDialogLabels, WindowAnswerOfADisabledParameterStillWritesAndShows) {
  // Parameter 2788 disabled: the answer is reported and not stored; its field
  // is written and the window switch runs with the flag it kept.
  std::string out = traced_part(std::string(started) + "input @2802\n",
                                "result list_contains T\nresult error_report_text TEXT\n"
                                "input @209\n");
  // Field @2864 is written with the kept NIL, and that same NIL goes to set_aux_window_visible.
  // The window calls finish with hide_aux_window.
  EXPECT_EQ(out, doc("list_contains @2788 (@2778)\n"
                     "error_report_text @2789\n"
                     "report_message TEXT\n"
                     "set_form_field @182 @2864 @184 NIL\n"
                     "set_aux_window_visible NIL @2888 @2889 @2890 @2891 @2892\n"
                     "set_item_options @2892 @3801 @3802 @3803 @2890\n"
                     "hide_aux_window @2888 0\n"
                     "signal_step_event @2818\n") +
                     waits_at_initial_prompt);
}

// Only the tail is compared. The earlier lines are the same dispatch and request as in
// object_pick_trace.
TEST(RefreshingItemDialogLabels, NonListPickCountsAsNoAnswer) {
  // A request result that is neither NIL nor a list: the select function
  // stores nothing and the machine goes on to the position.
  std::string out = traced_part(started, "result request_input_with_options 5\ninput @177\n");
  // There is no set_form_field between list_contains and input_is_value NIL. The answer 5 is
  // dropped and the position prompt follows.
  const std::string tail =
      doc("signal_step_event @2823\n"
          "list_contains @148 (@2778)\n"
          "input_is_value NIL\n"
          "fresh_input_value\n"
          "make_parameter_prompt @2791 NIL NIL\n"
          "request_step_input NIL (NIL) NIL\n"
          "=> NIL\n");
  // This guards the substr below: if the output is shorter than the tail, the test stops instead
  // of computing a bad start.
  ASSERT_GE(out.size(), tail.size());
  // The output must end with exactly the tail.
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

// Both results are set as defaults, so every input_has_type answers T and every conversion answers
// OTHER, however often they are asked.
TEST(RefreshingItemDialogLabels, ConverterGivingNeitherAnswerWaitsForNewInput) {
  // Label 32 converts again after end_parameter_step while the converter
  // answers neither refusal nor acceptance; within one call only up to the
  // kit's bound, after which it asks for the amount and the machine returns.
  std::string out = traced_part(std::string(started) + "input @2498\n",
                                "default input_has_type T\ndefault convert_step_input_b OTHER\ninput 7\n");
  // The head covers the first conversion of 7 and the first reconversion of OTHER. The head and
  // the tail are compared, but the repeated middle is not, since its length depends on the bound.
  const std::string head =
      doc("input_has_type 7 @262\n"
          "signal_step_event @2849\n"
          "list_contains @2483 (@2778)\n"
          "convert_step_input_b 7\n"
          "end_parameter_step\n"
          "list_contains @2483 (@2778)\n"
          "convert_step_input_b OTHER\n");
  // The tail is the last end_parameter_step calls. After them comes the amount prompt and the
  // return that ends the call.
  const std::string tail =
      doc("end_parameter_step\n"
          "end_parameter_step\n"
          "make_parameter_prompt @2796 NIL NIL\n"
          "request_step_input NIL (NIL) NIL\n"
          "=> NIL\n");
  // This keeps the two substr checks below inside the output.
  ASSERT_GE(out.size(), head.size() + tail.size());
  // The output must begin with the head.
  EXPECT_EQ(out.substr(0, head.size()), head);
  // The output must end with the tail, whatever number of rounds lies between them.
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

// This test covers three resume labels that the machine's table does not hold.
TEST(RefreshingItemDialogLabels, BadResumeLabelSignalsWithTheLabel) {
  // Each label gets a fresh session.
  for (const char* label : {"3", "19", "37"}) {
    // Setting resume_label after the start makes the next input resume at that label.
    std::string out = traced_part(started, std::string("state resume_label ") + label + "\ninput X\n");
    // The label appears both in the traced Lerror call and in the error line the session prints,
    // between @279 and @2860.
    EXPECT_EQ(out, doc(std::string("Lerror @279 ") + label + " @2860\n!! Lerror: @279 " + label + " @2860\n")) << label;
  }
}

// ------------------------------------------------------------- handlers

// The refresh block with text constants a to a+5, reading V1, V2, V3.
std::vector<std::string> refresh(int a) {
  // t(i) is the text of a+i. For example, refresh(3108) uses 3108 to 3113 as the six text
  // constants.
  auto t = [&](int i) { return std::to_string(a + i); };
  // The three field reads are answered in order by field_values. A handler that starts with this
  // block therefore sees V1, V2 and V3 here, and any later read gets V4 onward.
  return {"update_command_values 2761",
          "get_form_field 182 2874",
          "add_choice_entry_item " + t(0) + " 2913 " + t(1) + " V1",
          "get_form_field 182 2876",
          "add_choice_entry_item " + t(2) + " 2915 " + t(3) + " V2",
          "get_form_field 182 2882",
          "add_choice_entry_item " + t(4) + " 2922 " + t(5) + " V3"};
}
// This operator lets expected call lists be written as one vector plus another.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  // a is a copy, so appending to it leaves the caller's vectors unchanged.
  a.insert(a.end(), b.begin(), b.end());
  // The result is a followed by all of b.
  return a;
}
// Successive get_form_field calls get V1 to V6 in turn. Six answers cover the six reads of the
// show-all handler.
const char* const field_values = "results get_form_field V1 | V2 | V3 | V4 | V5 | V6\n";

// Handler 2928 restores the saved panel state and message. Its value is what detach_form_builder
// answers.
TEST(RefreshingItemDialogHandlers, CloseRestoresThePanelAndDetachesTheForm) {
  // Each host call the handler makes gets a distinct result, so the trace shows which value went
  // where.
  std::string out = run_handler(2928,
                                "result get_saved_panel_state SAVED\nresult get_saved_panel_message MSG\n"
                                "result detach_form_builder DETACHED\n");
  // The saved state and message each go to the call right after the one that read them. The form
  // function is detached under @2929.
  EXPECT_EQ(out, lines({"get_saved_panel_state", "restore_panel_state SAVED", "get_saved_panel_message",
                        "show_panel_message MSG", "detach_form_builder 2929 #<function refreshing_item_dialog_form>",
                        "=> DETACHED"}));
}

// The open handler attaches the form function and then adds rows, labels and separators. Its value
// is end_panel_layout's result.
TEST(RefreshingItemDialogHandlers, OpenLaysOutOneRowPerParameter) {
  // Only end_panel_layout is given a result, because its value is the handler's.
  std::string out = run_handler(2930, "result end_panel_layout LAID\n");
  // Some rows add their labels in the order "next, then own": 2941 before 2940, and 2943 before
  // 2942, and 2948 before 2947.
  EXPECT_EQ(out, lines({"attach_form_builder 2929 #<function refreshing_item_dialog_form>",
                        "begin_panel_row 2931",
                        "add_panel_row_label 2931",
                        "begin_panel_row 2932",
                        "add_panel_row_label 2932",
                        "add_panel_row_label 2933",
                        "add_panel_separator",
                        "begin_panel_row 2934",
                        "add_panel_row_label 2934",
                        "add_panel_row_label 2935",
                        "begin_panel_row 2936",
                        "add_panel_row_label 2936",
                        "add_panel_row_label 2937",
                        "add_panel_separator",
                        "begin_panel_row 2938",
                        "add_panel_row_label 2938",
                        "add_panel_row_label 2939",
                        "add_insert_separator",
                        "begin_panel_row 2940",
                        "add_panel_row_label 2941",
                        "add_panel_row_label 2940",
                        "begin_panel_row 2942",
                        "add_panel_row_label 2943",
                        "add_panel_row_label 2942",
                        "begin_panel_row 2944",
                        "add_panel_row_label 2944",
                        "add_panel_row_label 2945",
                        "begin_panel_row 2946",
                        "add_panel_row_label 2946",
                        "begin_panel_row 2947",
                        "add_panel_row_label 2948",
                        "add_panel_row_label 2947",
                        "begin_panel_row 2949",
                        "add_panel_row_label 2949",
                        "end_panel_layout",
                        "=> LAID"}));
}

// Every group ends with add_record_key_item. The last group is a tail call, so the handler's value
// is that call's KEY.
TEST(RefreshingItemDialogHandlers, ShowAllEndsEveryGroupWithItsRecordKey) {
  // Each get_form_field read takes the next of V1 to V6. The record-key default supplies the value
  // that ends the handler.
  std::string out = run_handler(2859, std::string(field_values) + "default add_record_key_item KEY\n");
  // The two reads of field 2874 get V1 and V2, those of 2876 get V3 and V4, and those of 2882 get
  // V5 and V6. This matches the order the handler reads them.
  EXPECT_EQ(out, lines({
                     "begin_panel_row 2950",  // 2788
                     "add_field_item 2951 2864",
                     "add_field_item 2952 2864",
                     "add_record_key_item 2953 NIL NIL 2865",
                     "begin_panel_row 2954",  // 148
                     "add_form_entry_item 2955 2903 2866",
                     "add_form_entry_item 2956 2903 2866",
                     "add_record_key_item 2957 2958 NIL 2867",
                     "add_panel_separator",
                     "begin_panel_row 2959",  // 150
                     "add_form_entry_item 2960 2905 2868",
                     "add_form_entry_item 2961 2905 2868",
                     "add_record_key_item 2962 2963 NIL 2869",
                     "begin_panel_row 2964",  // 152
                     "add_form_entry_item 2965 2907 2870",
                     "add_linked_option_item 2761 2907 2870 2807 2966 2967 NIL NIL NIL",
                     "add_form_entry_item 2968 2907 2870",
                     "add_linked_option_item 2761 2907 2870 2807 2969 2970 NIL NIL NIL",
                     "add_record_key_item 2971 2972 2973 2871",
                     "add_panel_separator",
                     "begin_panel_row 2974",  // selection_param
                     "add_form_entry_item 2975 2909 2872",
                     "add_linked_option_item 2761 2909 2872 2806 2976 2977 NIL NIL NIL",
                     "add_form_entry_item 2978 2909 2872",
                     "add_linked_option_item 2761 2909 2872 2806 2979 2980 NIL NIL NIL",
                     "add_record_key_item 2981 2982 2983 2873",
                     "add_insert_separator",
                     "begin_panel_row 2984",  // choice_param
                     "get_form_field 182 2874",
                     "add_choice_entry_item 2985 2913 2986 V1",
                     "begin_panel_row 2987",
                     "get_form_field 182 2874",
                     "add_choice_entry_item 2988 2913 2989 V2",
                     "begin_panel_row 2990",
                     "add_record_key_item 2991 2992 NIL 2875",
                     "begin_panel_row 2993",  // 128
                     "get_form_field 182 2876",
                     "add_choice_entry_item 2994 2915 2995 V3",
                     "begin_panel_row 2996",
                     "get_form_field 182 2876",
                     "add_choice_entry_item 2997 2915 2998 V4",
                     "begin_panel_row 2999",
                     "add_record_key_item 3000 3001 NIL 2877",
                     "begin_panel_row 3002",  // 2483
                     "add_form_entry_item 3003 2917 2878",
                     "add_linked_option_item 2761 2917 2878 2812 3004 3005 NIL NIL NIL",
                     "add_form_entry_item 3006 2917 2878",
                     "add_linked_option_item 2761 2917 2878 2812 3007 3008 NIL NIL NIL",
                     "add_record_key_item 3009 3010 3011 2879",
                     "begin_panel_row 3012",  // 161
                     "add_field_item 3013 2880",
                     "add_field_item 3014 2880",
                     "add_record_key_item 3015 NIL NIL 2881",
                     "begin_panel_row 3016",  // form_closing_param
                     "get_form_field 182 2882",
                     "add_choice_entry_item 3017 2922 3018 V5",
                     "begin_panel_row 3019",
                     "get_form_field 182 2882",
                     "add_choice_entry_item 3020 2922 3021 V6",
                     "begin_panel_row 3022",
                     "add_record_key_item 3023 3024 NIL 2883",
                     "begin_panel_row 3025",  // closing_param, the tail call
                     "add_record_key_item 3026 NIL NIL 2885",
                     "=> KEY",
                 }));
}

// Each handler case names a handler key and gives the exact calls that handler must make.
struct HandlerCase : test::NamedCase {
  // This is the key passed to run_handler.
  int key;
  // An empty list means the handler makes no call at all.
  std::vector<std::string> calls;  // the last one's value is the handler's
};

// This parameterised fixture takes one HandlerCase per step handler.
class RefreshingItemDialogStepHandlers : public ::testing::TestWithParam<HandlerCase> {};

// Every call a step handler might end on answers LAST. This lets the final "=>" line be predicted
// without knowing which call comes last.
TEST_P(RefreshingItemDialogStepHandlers, MakeTheirCallsInOrder) {
  // c holds the case of the current instance.
  const HandlerCase& c = GetParam();
  // The field reads still get V1 to V6 from field_values; all the other defaults give LAST.
  std::string out =
      run_handler(c.key, std::string(field_values) +
                             "default add_choice_entry_item LAST\ndefault show_panel_message LAST\n"
                             "default add_record_key_item LAST\ndefault add_panel_separator LAST\n"
                             "default add_linked_option_item LAST\ndefault place_panel_insert LAST\n"
                             "default add_insert_separator LAST\ndefault begin_panel_row LAST\n"
                             "default notify_panel_tag_first LAST\ndefault notify_panel_tag_second LAST\n");
  // With calls, the value is LAST. With no calls, the handler's value is NIL.
  std::string expected = lines(c.calls) + (c.calls.empty() ? "=> NIL\n" : "=> LAST\n");
  // The whole output must match exactly, in call order.
  EXPECT_EQ(out, expected);
}

// Each step handler is named by its step. Step32 is looked up by key 3331, although the machine
// never signals it. Step36 adds its row before calling refresh.
INSTANTIATE_TEST_SUITE_P(
    RefreshingItemDialog, RefreshingItemDialogStepHandlers,
    ::testing::Values(
        HandlerCase{"TagFirst", 3027, {"notify_panel_tag_first 3028"}},
        HandlerCase{"TagSecond", 3029, {"notify_panel_tag_second 3028"}}, HandlerCase{"Step2MakesNoCall", 2801, {}},
        HandlerCase{"Step4MakesNoCall", 2803, {}}, HandlerCase{"Step8Message", 2804, {"show_panel_message 3107"}},
        HandlerCase{"Step33Message", 2815, {"show_panel_message 3339"}},
        // a refresh block first, then the row group's items and separator
        HandlerCase{
            "Step9Refresh", 2824,
            refresh(3108) + std::vector<std::string>{"begin_panel_row 3114", "add_form_entry_item 3115 2903 2866",
                                                     "add_record_key_item 3116 3117 NIL 2867", "add_panel_separator"}},
        // the choice's own field read again after the refresh read it
        HandlerCase{
            "Step21RefreshChoice", 2842,
            refresh(3217) + std::vector<std::string>{"begin_panel_row 3223", "get_form_field 182 2874",
                                                     "add_choice_entry_item 3224 2913 3225 V4", "begin_panel_row 3226",
                                                     "add_record_key_item 3227 3228 NIL 2875"}},
        // the amount's step shows form_closing_param's record key after its own
        HandlerCase{
            "Step27RefreshAmount", 2853,
            refresh(3271) + std::vector<std::string>{"begin_panel_row 3277", "add_form_entry_item 3278 2917 2878",
                                                     "add_linked_option_item 2761 2917 2878 2812 3279 3280 NIL NIL NIL",
                                                     "add_record_key_item 3281 3282 3283 2879",
                                                     "add_record_key_item 3284 3285 NIL 2883"}},
        HandlerCase{"Step30RefreshOverride", 2854,
                    refresh(3306) + std::vector<std::string>{"add_field_item 3312 2880", "add_field_item 3313 2878",
                                                             "add_field_item 3314 2880",
                                                             "add_record_key_item 3315 NIL NIL 2881",
                                                             "add_record_key_item 3316 3317 NIL 2883"}},
        // stored although never announced; it shares its texts with step 31
        HandlerCase{"Step32NeverAnnounced", 3331,
                    refresh(3332) + std::vector<std::string>{"begin_panel_row 3338", "add_field_item 3327 2880",
                                                             "add_record_key_item 3328 NIL NIL 2881",
                                                             "add_record_key_item 3329 3330 NIL 2883"}},
        // its row and record key before the refresh block, which ends it
        HandlerCase{
            "Step36RowThenRefresh", 2816,
            std::vector<std::string>{"begin_panel_row 3364", "add_record_key_item 3365 NIL NIL 2885"} + refresh(3366)},
        HandlerCase{"Step14RowsMessage",
                    2808,
                    {"add_form_entry_item 3149 2907 2870",
                     "add_linked_option_item 2761 2907 2870 2807 3150 3151 NIL NIL NIL", "show_panel_message 3152",
                     "begin_panel_row 3153", "add_linked_option_item 2761 2909 2872 2806 3154 3155 NIL NIL NIL"}},
        HandlerCase{"Step29RowsMessage",
                    2814,
                    {"add_field_item 3301 2880", "show_panel_message 3302", "begin_panel_row 3303",
                     "add_linked_option_item 2761 2917 2878 2812 3304 3305 NIL NIL NIL"}},
        HandlerCase{"Step17Insert",
                    2809,
                    {"add_form_entry_item 3182 2909 2872",
                     "add_linked_option_item 2761 2909 2872 2806 3183 3184 NIL NIL NIL", "show_panel_message 3185",
                     "begin_panel_row 3186", "add_linked_option_item 2761 2907 2870 2807 3187 3188 NIL NIL NIL",
                     "place_panel_insert (3189 617 -210 -50)"}}),
    test::CaseName());

// Handler 2800 starts with a refresh block, which uses V1 to V3. Each parameter's record key then
// comes before that parameter's items.
TEST(RefreshingItemDialogHandlers, StepOneShowsRecordKeysBeforeTheirItems) {
  // After the refresh, the three choice fields read V4, V5 and V6. The final record key supplies
  // the handler's value, KEY.
  std::string out = run_handler(2800, std::string(field_values) + "default add_record_key_item KEY\n");
  // refresh(3030) takes text constants 3030 to 3035, so this parameter list begins at 3036.
  EXPECT_EQ(out, lines(refresh(3030) + std::vector<std::string>{
                                           "add_field_item 3036 2864",  // 2788
                                           "add_record_key_item 3037 NIL NIL 2865",
                                           "add_field_item 3038 2864",
                                           "add_record_key_item 3039 3040 NIL 2867",  // 148
                                           "add_form_entry_item 3041 2903 2866",
                                           "add_record_key_item 3042 3043 NIL 2869",  // 150
                                           "add_form_entry_item 3044 2905 2868",
                                           "add_record_key_item 3045 3046 3047 2871",  // 152
                                           "add_form_entry_item 3048 2907 2870",
                                           "add_linked_option_item 2761 2907 2870 2807 3049 3050 NIL NIL NIL",
                                           "add_record_key_item 3051 3052 3053 2873",  // selection_param
                                           "add_form_entry_item 3054 2909 2872",
                                           "add_linked_option_item 2761 2909 2872 2806 3055 3056 NIL NIL NIL",
                                           "add_record_key_item 3057 3058 NIL 2875",  // choice_param
                                           "get_form_field 182 2874",
                                           "add_choice_entry_item 3059 2913 3060 V4",
                                           "begin_panel_row 3061",
                                           "add_record_key_item 3062 3063 NIL 2877",  // 128
                                           "get_form_field 182 2876",
                                           "add_choice_entry_item 3064 2915 3065 V5",
                                           "begin_panel_row 3066",
                                           "add_record_key_item 3067 3068 3069 2879",  // 2483
                                           "add_form_entry_item 3070 2917 2878",
                                           "add_linked_option_item 2761 2917 2878 2812 3071 3072 NIL NIL NIL",
                                           "add_field_item 3073 2880",  // 161
                                           "add_record_key_item 3074 NIL NIL 2881",
                                           "add_field_item 3075 2880",
                                           "add_record_key_item 3076 3077 NIL 2883",  // form_closing_param
                                           "get_form_field 182 2882",
                                           "add_choice_entry_item 3078 2922 3079 V6",
                                           "begin_panel_row 3080",
                                           "add_record_key_item 3081 NIL NIL 2885",  // closing_param
                                           "=> KEY",
                                       }));
}

// ------------------------------------------------------------------ form

TEST(RefreshingItemDialogForm, DescribesFifteenEntriesInOneSection) {
  // The entries after their kind heads (labelled 354, caption 359, field
  // 362, marker 392, linked 369), as the form table gives them.
  const char* const entries =
      "((359 2898 2899) "
      "(354 2900 2789 356 2901 2902) "
      "(362 2903 2790 69 364 2904 NIL NIL T) "
      "(362 2905 2791 367 364 2906 NIL NIL T) "
      "(369 2907 2792 371 372 T 2908 NIL 2908 NIL NIL) "
      "(369 2909 2793 371 375 T 2910 NIL 2910 NIL NIL) "
      "(359 2911 2912) "
      "(362 2913 2794 250 364 2914 NIL NIL ((2764 2765 2766) (2768 2769 2770) (2772 2773 2774))) "
      "(362 2915 2795 250 364 2916 NIL NIL ((2776 2777 2777))) "
      "(369 2917 2796 371 262 T 2918 NIL 2918 NIL NIL) "
      "(354 2919 2797 371 2920 2920) "
      "(392 2921) "
      "(362 2922 2798 250 364 2923 NIL NIL ((2780 2781 2782) (2784 2785 2786))) "
      "(392 2924) "
      "(354 2925 2799 395 2926 NIL))";
  // make_form_description answers FORM, so the call's value is FORM. Loading happens untraced;
  // only the call is traced.
  std::string out = test::run_session(
      "trace off\nload trevix2\nresult make_form_description FORM\ntrace ops\ncall refreshing_item_dialog_form\n",
      "ops", "trevix2");
  // The expected description is one make_form_description call. The entry list sits inside (352
  // 2897 …), followed by the (397 398) and (399) groups and the trailing constants.
  EXPECT_EQ(out, K("refreshing_item_dialog_form\nmake_form_description 2895 2896 ((352 2897 " + std::string(entries) +
                   ") (397 398) (399)) 400 401 402 401 403 2927") +
                     "\n=> FORM\n");
}

// Calling the form function with one argument must fail before it makes any host call.
TEST(RefreshingItemDialogForm, TakesNoArguments) {
  // Loading runs untraced; the call with X is the only traced statement.
  std::string out =
      test::run_session("trace off\nload trevix2\ntrace ops\ncall refreshing_item_dialog_form X\n", "ops", "trevix2");
  // The output is the traced call line followed by the argument-count error. No "=>" line follows.
  EXPECT_EQ(out,
            "refreshing_item_dialog_form X\n!! refreshing_item_dialog_form: too many arguments: 1 given, 0 expected\n");
}

}  // namespace
