// Rules 1 and 6 of the README's "Rules every command keeps", each run through
// one command of every family that reaches it, so that a family that grows
// its own copy of a request or of the reading of its result cannot quietly
// drop the rule.  Expected lines are written from what the rule and each
// command must do; "@N" in them is constant N of the row's module.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support.h"

namespace request_mends {

// ----------------------------------------------------------------------
// Rule 1: a pick or selection request copies its cursor back into the step
// machine's argument only when that argument is a cons; on a resume the
// argument is NIL and nothing is copied.
//
// The host's request here reports that it used one argument of the cursor
// it was handed: the cursor becomes ((B) . 2).  Within the start call the
// machine's argument is the start cursor ((a b) . 0), so the next prompt the
// machine asks shows the copied cursor; resumed, the machine's argument is
// NIL, the request still answers and the next prompt shows NIL.

struct CursorCase : test::NamedCase {
  std::string module;
  std::string command;
  std::string token;      // the select token that leads to the request
  std::string operation;  // the request's host operation
  std::string answer;     // what the host picks: a value the command stores
};

class RequestCursor : public ::testing::TestWithParam<CursorCase> {
 protected:
  // Runs `script`, in which the host's request answers at once, and expects
  // the request to be made with `cursor`, and the first prompt after it, at
  // which the statement ends waiting without an error, to show `argument`
  // as the machine's argument.
  void expect_request(const std::string& script, const std::string& cursor, const std::string& argument) {
    const CursorCase& c = GetParam();
    test::SessionRun r = test::run("trace off\nload trevix1 trevix2 trevix3\ntrace ops\n" + script, "ops", c.module,
                                   QUARNEL_MODULE_DIR, [&c] {
                                     host::define_operation(c.operation, [&c](const host::Values& a) {
                                       rplaca(a.at(0), test::read("(B)"));
                                       rplacd(a.at(0), make_fixnum(2));
                                       return host::Values{test::read(c.answer)};
                                     });
                                   });
    ASSERT_EQ(r.status, 0) << r.err;
    std::size_t request = r.out.find("\n" + c.operation + " " + cursor + " ");
    ASSERT_NE(request, std::string::npos) << r.out;
    std::size_t prompt = r.out.find("\nrequest_step_input ", request);
    ASSERT_NE(prompt, std::string::npos) << r.out;
    EXPECT_EQ(r.out.substr(prompt + 1), "request_step_input " + argument + " (NIL) NIL\n=> NIL\n") << r.out;
    EXPECT_EQ(r.out.find("!! "), std::string::npos) << r.out;
  }
};

TEST_P(RequestCursor, AnsweredAtOnceInTheStartCallTheCursorComesBackIntoTheArgument) {
  expect_request("answer " + GetParam().token + "\nrun " + GetParam().command + " a b\n", "((a b) . 0)", "((B) . 2)");
}

TEST_P(RequestCursor, OnAResumeTheArgumentIsNilAndNothingIsCopied) {
  expect_request("run " + GetParam().command + " a b\ninput " + GetParam().token + "\n", "(NIL . 0)", "NIL");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Families, RequestCursor,
    ::testing::Values(
        //                                                    module     command                      token           request's host operation        picked
        CursorCase{{"the object request of the command family"}, "trevix2", "round_feature_command",     "trevix2:c177", "request_input_with_options",   "(OBJ)"},
        CursorCase{{"the object request of an item dialog"},     "trevix2", "short_item_dialog_command", "trevix2:c177", "request_input_with_options",   "(OBJ)"},
        CursorCase{{"the selection request of a profile"},       "trevix2", "two_arc_profile_command",   "trevix2:c191", "request_input_with_default",   "(SEL)"},
        CursorCase{{"the selection of a direct entry command"},  "trevix3", "basic_build_command",       "trevix3:c1272", "request_input_with_options",  "(SEL)"},
        CursorCase{{"the selection of a table sized command"},   "trevix3", "axial_hexagon_command",     "trevix3:c1272", "request_input_with_options",  "(SEL)"},
        CursorCase{{"the offset request of the counted repeat"}, "trevix3", "counted_repeat_command",    "trevix3:c588", "request_input_with_default_b", "(OFFSET)"},
        CursorCase{{"the operand request of the three way build"}, "trevix3", "three_way_build_command", "trevix3:c81",  "request_input_with_options",   "(OPERAND)"}),
    test::CaseName());
// clang-format on

// ----------------------------------------------------------------------
// Rule 6: where a command takes elements (first, second, ...) of a request's
// or a pick's result, a result that is neither NIL nor a list counts as no
// answer (NIL), instead of reaching the element access.
//
// Each row's request answers with a symbol, a number, a string and, where
// the command reads a dotted tail as NIL, two wrapped results that end in a
// dotted tail: one whose picked part is the tail (marker NIL . SYM), and one
// whose early answer and picked part both lie past it (marker . SYM), so
// that neither SYM is an early answer nor a pick.  Every one of them is a
// result that picks nothing: nothing is stored, no error, and the state that
// stores the answer goes on as for a pick of nothing.  The lines below are
// the same for every such result.

struct NoAnswerCase : test::NamedCase {
  std::string module;
  std::string start;               // the command started
  std::string operation;           // the request's host operation
  std::string trigger;             // the statement that makes the request
  std::vector<std::string> after;  // the calls from the request on ("@N": constant N of the module)
  std::string marker;              // the marker of a wrapped result, where dotted tails read as NIL
};

class RequestResultThatIsNoList : public ::testing::TestWithParam<NoAnswerCase> {};

TEST_P(RequestResultThatIsNoList, StoresNothingAndGoesOnAsForNoAnswer) {
  const NoAnswerCase& c = GetParam();
  std::vector<std::string> results = {"SYM", "42", "\"text\""};
  if (!c.marker.empty()) {
    results.push_back("(" + c.marker + " NIL . SYM)");
    results.push_back("(" + c.marker + " . SYM)");
  }
  std::string expected = test::marked_lines_of(c.after, c.module) + "=> NIL\n";
  for (const std::string& result : results) {
    SCOPED_TRACE(result);
    std::string out = test::loaded_session("trevix1 trevix2 trevix3", c.module,
                                           c.start + "result " + c.operation + " " + result + "\n" + c.trigger);
    std::size_t at = out.rfind("\n" + c.operation + " ");
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_EQ(out.substr(at + 1), expected) << out;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Families, RequestResultThatIsNoList,
    ::testing::Values(
        // The object store finds no object and goes on to the position.
        NoAnswerCase{{"the object pick of the command family"}, "trevix2", "run round_feature_command\n",
                     "request_input_with_options", "input trevix2:c177\n",
                     {"request_input_with_options (NIL . 0) @215 NIL @217 NIL @218 T @219 @220 @221 NIL @222 NIL @223 #<closure> @224 NIL",
                      "signal_step_event @225",
                      "input_is_value NIL",
                      "fresh_input_value",
                      "make_parameter_prompt @151 NIL NIL",
                      "request_step_input NIL (NIL) NIL"},
                     ""},
        // The marked pick of an item dialog, which reads a dotted tail as
        // NIL: nothing marked, on to the alternative, the selection, whose
        // request brings nothing either, then back to the initial prompt.
        NoAnswerCase{{"the marked pick of an item dialog"}, "trevix2", "run short_item_dialog_command\n",
                     "request_input_with_options", "input trevix2:c181\n",
                     {"request_input_with_options (NIL . 0) @215 NIL @217 NIL @218 T @219 @2516 @221 T @222 NIL @224 NIL",
                      "signal_step_event @2517",
                      "input_is_value NIL",
                      "input_is_value @154",
                      "make_parameter_prompt @2481 NIL NIL",
                      "request_input_with_default (NIL . 0) @240 NIL @241 NIL @219 @2521",
                      "input_is_value @154",
                      "signal_step_event @2523",
                      "begin_panel_row @2705",
                      "add_form_entry_item @2706 @2573 @2544",
                      "add_linked_option_item @2450 @2573 @2544 @2493 @2707 @2708 NIL NIL NIL",
                      "add_insert_separator",
                      "make_initial_prompt",
                      "request_step_input NIL (NIL) NIL"},
                     "trevix2:c6507"},
        // The selection store hands the host an empty list, which holds
        // nothing, and asks for the selection's next step.
        NoAnswerCase{{"the selection of a profile"}, "trevix2", "run two_arc_profile_command\n",
                     "request_input_with_default", "input trevix2:c191\n",
                     {"request_input_with_default (NIL . 0) @240 NIL @241 NIL @219 @5431",
                      "signal_step_event @5432",
                      "remove_from_list NIL NIL",
                      "input_is_value NIL",
                      "make_parameter_prompt @5404 NIL NIL",
                      "request_step_input NIL (NIL) NIL"},
                     ""},
        // Nothing marked, nothing stored: on to the next parameter.
        NoAnswerCase{{"the selection of a direct entry command"}, "trevix3", "run basic_build_command\n",
                     "request_input_with_options", "input trevix3:c1272\n",
                     {"request_input_with_options (NIL . 0) @111 NIL @113 NIL @114 T @115 @1290 @117 T @118 NIL @120 NIL",
                      "signal_step_event @1291",
                      "input_is_value NIL",
                      "make_parameter_prompt @1260 NIL NIL",
                      "request_step_input NIL (NIL) NIL"},
                     "trevix3:c6114"},
        // No selection: on to its alternative, the item list, whose request
        // brings nothing either, then back to the initial prompt.
        NoAnswerCase{{"the selection of a table sized command"}, "trevix3", "run axial_hexagon_command\n",
                     "request_input_with_options", "input trevix3:c1272\n",
                     {"request_input_with_options (NIL . 0) @111 NIL @113 NIL @114 T @115 @2543 @117 T @118 NIL @120 NIL",
                      "signal_step_event @2544",
                      "input_is_value NIL",
                      "input_is_value @2511",
                      "make_parameter_prompt @2512 NIL NIL",
                      "request_input_with_default (NIL . 0) @26 NIL @611 NIL @115 @2548",
                      "input_is_value @2511",
                      "signal_step_event @2550",
                      "begin_panel_row @2744",
                      "add_form_entry_item @2745 @2625 @2575",
                      "add_linked_option_item @2490 @2625 @2575 @2523 @2746 @2747 NIL NIL NIL",
                      "add_insert_separator",
                      "make_initial_prompt",
                      "request_step_input NIL (NIL) NIL"},
                     "trevix3:c6114"},
        // The offset's store takes the answer's first and second elements:
        // no offset, on to the two-element value, whose request brings
        // nothing, then back to the initial prompt.
        NoAnswerCase{{"the offset of the counted repeat"}, "trevix3", "run counted_repeat_command\n",
                     "request_input_with_default_b", "input trevix3:c588\n",
                     {"request_input_with_default_b (NIL . 0) @26 NIL @611 NIL @115 @612",
                      "signal_step_event @613",
                      "input_is_value NIL",
                      "input_is_value @576",
                      "make_parameter_prompt @577 NIL NIL",
                      "request_input_with_default_c (NIL . 0) @26 @633 @611 NIL @115 @618",
                      "input_is_value @576",
                      "signal_step_event @620",
                      "begin_panel_row @775",
                      "add_form_entry_item @776 @678 @638",
                      "add_third_subsection_insert_separator",
                      "make_initial_prompt",
                      "request_step_input NIL (NIL) NIL"},
                     ""},
        // The operand may change (list_contains), but nothing is marked or
        // stored: on to the source.
        NoAnswerCase{{"the operand of the three way build"}, "trevix3", "run three_way_build_command\n",
                     "request_input_with_options", "input trevix3:c81\n",
                     {"request_input_with_options (NIL . 0) @111 NIL @113 NIL @114 T @115 @131 @117 T @118 NIL @120 NIL",
                      "signal_step_event @132",
                      "list_contains @53 NIL",
                      "input_is_value NIL",
                      "fresh_input_value",
                      "make_parameter_prompt @56 NIL NIL",
                      "request_step_input NIL (NIL) NIL"},
                     "trevix3:c6114"}),
    test::CaseName());
// clang-format on

}  // namespace request_mends
