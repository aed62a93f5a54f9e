// concentric_circles_build, called by its symbol as the concentric circle
// commands' build triggers call it.  Every constant prints as trevix2:cN
// (written @N below), so each expected line reads like its row in the
// script's step list.
#include <gtest/gtest.h>

#include "tests/support.h"

namespace {

using test::marked_lines;

// The host state the script saves and gives back, the context the element
// makes current, the carried position and its projection O.
const char* const host_state =
    "trace off\n"
    "load trevix2\n"
    "result get_current_object SAVED_OBJ\n"
    "result get_host_mode SAVED_MODE\n"
    "results get_work_context SAVED_CTX | ELEMENT_CTX\n"
    "result transform_position TPOS\n"
    "result project_to_point_2d O\n";

// `state` in place of host_state where a case must not queue a result.
std::string run(const std::string& before, const std::string& call, const std::string& after = "",
                const std::string& state = host_state) {
  return test::after_call(test::run_session(state + before + "trace ops\n" + call + after, "ops", "trevix2"), call);
}

// host_state without the result it queues for `operation`, which the case
// makes fail instead.
std::string state_without(const std::string& operation) {
  std::string kept;
  for (const std::string& line : test::lines_of(host_state))
    if (line.find(" " + operation + " ") == std::string::npos) kept += line + "\n";
  return kept;
}

// The product 9/2, the second size 6, the first size 8, the amount 10.
const char* const build_call = "call concentric_circles_build 9/2 6 8 POS OBJ 10 (FIRST REST)\n";

const std::string save_lines = marked_lines({"get_current_object", "get_work_context", "get_host_mode"});
const std::string create_lines =
    marked_lines({"set_host_mode @38", "create_named_element @45 @46 @6356 @53 @54 POS @55 FIRST"});
const std::string plane_lines = marked_lines({
    "get_work_context",
    "transform_position POS @63 @64 @65 ELEMENT_CTX",
    "project_to_point_2d TPOS",
});
// The circles, the larger first, the profile and the finish.
const std::string drawing_lines = marked_lines({
    "add_circle @5624 O 8",
    "add_circle @5624 O 6",
    "apply_profile_by_amount @68 @5632 OBJ @71 10",
    "finish_named_result @6358",
});
const std::string restore_lines =
    marked_lines({"set_work_context SAVED_CTX", "set_current_object SAVED_OBJ", "set_host_mode SAVED_MODE"});

// The circles are centred at the position carried into the context that is
// current right after the create step; the one sized by argument 3 comes
// first; the globals keep the context, the carried position and the centre.
TEST(ConcentricCirclesBuild, DrawsTwoCirclesAboutTheProjectedPositionAndGivesTheStateBack) {
  std::string out = run("", build_call,
                        "show concentric_circles_work_context\nshow four_arc_profile_position\n"
                        "show four_arc_profile_origin\nshow script_angle_value\n");
  EXPECT_EQ(out, save_lines + create_lines + plane_lines + drawing_lines + restore_lines +
                     marked_lines({"=> NIL", "@6357 = ELEMENT_CTX", "@5872 = TPOS", "@5873 = O", "@50 = @5603"}));
}

// Argument 1 is not read: any value, a missing number too, builds the same.
TEST(ConcentricCirclesBuild, TheFirstArgumentHasNoEffect) {
  std::string with_product = run("", build_call);
  std::string without = run("", "call concentric_circles_build NIL 6 8 POS OBJ 10 (FIRST REST)\n");
  EXPECT_EQ(without, with_product);
}

// With steps_enabled NIL none of the nine guarded operations runs, while the
// saves and the unguarded reads still set their globals; a skipped step whose
// outcome starts with NIL is reported, each of the nine.
TEST(ConcentricCirclesBuild, WithStepsDisabledOnlyTheSavesAndReadsCallTheHost) {
  std::string out = run("set steps_enabled NIL\ndefault skipped_step_outcome T\n", build_call,
                        "show concentric_circles_work_context\nshow four_arc_profile_origin\n");
  std::string skipped = "skipped_step_outcome @41 @42";
  EXPECT_EQ(out, save_lines + marked_lines({skipped, skipped}) + plane_lines +
                     marked_lines({skipped, skipped, skipped, skipped, skipped, skipped, skipped, "=> NIL",
                                   "@6357 = ELEMENT_CTX", "@5873 = O"}));
  out = run("set steps_enabled NIL\n", build_call);
  std::string reports;
  for (int i = 0; i < 9; ++i) reports += "report_message NIL\n";
  EXPECT_EQ(test::lines_starting(out, "report_message"), reports);
}

// A failed step is reported and the script goes on: a failed create step is
// still followed by both circles, the profile, the finish and the restores.
TEST(ConcentricCirclesBuild, AFailedCreateStepIsReportedAndTheCirclesAreStillDrawn) {
  std::string out =
      run("throw create_named_element guarded_step_tag OOPS\nresult outcome_from_throw NIL WHY\n", build_call);
  EXPECT_EQ(out, save_lines + create_lines +
                     marked_lines({"outcome_from_throw OOPS", "compose_failure_message @43", "report_message NIL"}) +
                     plane_lines + drawing_lines + restore_lines + "=> NIL\n");
  // A list that is no list fails the create step alone: its first element is
  // taken inside the step.
  out = run("", "call concentric_circles_build 9/2 6 8 POS OBJ 10 NOT_A_LIST\n");
  EXPECT_EQ(out.substr(0, out.find("get_work_context", save_lines.size())),
            save_lines + marked_lines({"set_host_mode @38", "outcome_from_throw \"car: NOT_A_LIST is not a list\"",
                                       "compose_failure_message @43", "report_message NIL"}));
  EXPECT_NE(out.find(restore_lines + "=> NIL\n"), std::string::npos) << out;
}

// Rule 3: an error in the unguarded work leaves the script: the three saved
// states are given back by their restore steps first, and the error goes on
// to the caller.  An error in the saves gives back only what was saved by then.
TEST(ConcentricCirclesBuild, GivesBackTheSavedStatesWhenAnErrorLeavesIt) {
  struct Case {
    const char* what;
    const char* operation;  // the operation that fails
    std::string trace;
  } cases[] = {
      {"the carry", "transform_position",
       save_lines + create_lines +
           marked_lines({"get_work_context", "transform_position POS @63 @64 @65 ELEMENT_CTX"}) + restore_lines +
           "!! transform_position: no way\n"},
      {"the projection", "project_to_point_2d",
       save_lines + create_lines + plane_lines + restore_lines + "!! project_to_point_2d: no way\n"},
      {"the save of the mode", "get_host_mode",
       marked_lines({"get_current_object", "get_work_context", "get_host_mode", "set_work_context SAVED_CTX",
                     "set_current_object SAVED_OBJ"}) +
           "!! get_host_mode: no way\n"},
      {"the first save", "get_current_object",
       marked_lines({"get_current_object"}) + "!! get_current_object: no way\n"},
  };
  for (const Case& k : cases) {
    std::string error = std::string("error ") + k.operation + " no way\n";
    EXPECT_EQ(run(error, build_call, "", state_without(k.operation)), k.trace) << k.what;
  }
}

TEST(ConcentricCirclesBuild, RefusesAnotherArgumentCountBeforeAnyHostCall) {
  EXPECT_EQ(run("", "call concentric_circles_build 9/2 6 8 POS OBJ 10\n"),
            "!! concentric_circles_build: too few arguments: 6 given, 7 expected\n");
  EXPECT_EQ(run("", "call concentric_circles_build 9/2 6 8 POS OBJ 10 (FIRST) EXTRA\n"),
            "!! concentric_circles_build: too many arguments: 8 given, 7 expected\n");
}

}  // namespace
