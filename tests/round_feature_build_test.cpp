// The guarded step, the build-script frame and round_feature_build, and the
// auxiliary window switch, driven through session scripts.  Constants print
// as trevix2:cN, so each expected line reads like its row in the step table.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support.h"

namespace {

// The host state a build saves and gives back, and what the unguarded
// operations return.
const char* const fixed_results =
    "load trevix2\n"
    "result get_current_object SAVED_OBJ\n"
    "result get_host_mode SAVED_MODE\n"
    "results get_work_context SAVED_CTX | FRESH_CTX | SECOND_CTX\n"
    "results transform_position TPOS | TPOS2\n"
    "results project_to_point_2d CENTER | ORIGIN\n";

// The 14 arguments in order: feature_type, extra_circle_flag, profile_amount,
// end_profile_flag, work_object, plain_create_value, create_value_list,
// build_position, main_circle_size, second_circle_size, extra_circle_size,
// triangle_height, second_profile_amount, angle_choice.
std::string build_call(const std::string& type, const std::string& extra, const std::string& end_profile,
                       const std::string& height = "2", const std::string& angle = "1") {
  // Every placeholder argument is a bare symbol that shows up unchanged in the trace, so each
  // expected line can name it. For example, build_call("3", "T", "NIL") gives "call
  // round_feature_build 3 T PAMT NIL OBJ PLAIN (FIRST REST) POS MAIN SECOND EXTRA 2 PAMT2 1",
  // which is fourteen arguments.
  return "call round_feature_build " + type + " " + extra + " PAMT " + end_profile +
         " OBJ PLAIN (FIRST REST) POS MAIN SECOND EXTRA " + height + " PAMT2 " + angle + "\n";
}

// The queued host results come first, then the case's own settings, then tracing at ops, and the
// build call comes last.
std::string run_build(const std::string& before, const std::string& call) {
  return test::run_session(std::string(fixed_results) + before + "trace ops\n" + call, "ops", "trevix2");
}

// If the trace has no get_current_object line, find returns npos and substr throws
// std::out_of_range. So this is only used where the build is expected to start saving.
std::string after_load(const std::string& out) {
  // The load itself is traced at ops too (entry and unit definitions); the
  // build starts at the first save.
  return out.substr(out.find("get_current_object"));
}

// These are the three reads the build makes before its first step, in this order. The first
// get_work_context takes SAVED_CTX, the first of the queued context results.
const char* const save_lines =
    "get_current_object\n"
    "get_work_context\n"
    "get_host_mode\n";

// The saved values are written back in the order context, object, mode. Expectations match this
// exact order after the last step.
const char* const restore_lines =
    "set_work_context SAVED_CTX\n"
    "set_current_object SAVED_OBJ\n"
    "set_host_mode SAVED_MODE\n";

// The expected float goes through the host's own printer so that it is formatted exactly as the
// session prints it.
std::string float_text(double x) { return host::print(make_float(x)); }

// The second get_work_context takes FRESH_CTX and the first projection answers CENTER. The
// expected trace is the three save lines, the twelve step lines, the three restore lines and the
// value NIL.
TEST(RoundFeatureBuild, FewestSteps) {
  // Variant 0, no extra circle, end profile set, a type other than 2 and 3:
  // 12 guarded steps.
  std::string out = after_load(run_build("set build_variant_flag 0\n", build_call("1", "NIL", "T")));
  EXPECT_EQ(out, std::string(save_lines) +
                     "set_host_mode trevix2:c38\n"
                     "set_current_object OBJ\n"
                     "create_named_element trevix2:c45 trevix2:c46 trevix2:c47 trevix2:c48 trevix2:c49 PLAIN\n"
                     "get_work_context\n"
                     "transform_position POS trevix2:c63 trevix2:c64 trevix2:c65 FRESH_CTX\n"
                     "project_to_point_2d TPOS\n"
                     "add_circle trevix2:c66 CENTER MAIN\n"
                     "end_profile\n"
                     "apply_fixed_settings trevix2:c77 trevix2:c78 trevix2:c79\n"
                     "set_current_object OBJ\n"
                     "finish_named_result trevix2:c94\n"
                     "finish_named_result trevix2:c95\n" +
                     restore_lines + "=> NIL\n");
}

// This test calls run_session directly because the show lines must follow the call in the same
// script. With these settings the second context and projection take SECOND_CTX and TPOS2.
TEST(RoundFeatureBuild, FullestSteps) {
  // Variant branch, extra circle, end profile NIL, type 3: 19 guarded steps.
  std::string out = test::run_session(std::string(fixed_results) + "set build_variant_flag 1\ntrace ops\n" +
                                          build_call("3", "T", "NIL", "2", "1") +
                                          "show trevix2:c50\nshow trevix2:c67\nshow trevix2:c80\nshow trevix2:c81\n",
                                      "ops", "trevix2");
  // The third triangle corner is -height·tan(angle), here with height 2 and 45 degrees. It is
  // computed with the same formula rather than written as -2, so any rounding in tan matches the
  // printed value.
  std::string c = float_text(-2 * std::tan(45 * M_PI / 180));
  // The triangle adds three point_2d calls, and the polyline repeats the first point to close it.
  // The shows at the end check the specials the build set: c50 holds c51, c67 is left unbound, and
  // both angles are 45.
  EXPECT_EQ(after_load(out),
            std::string(save_lines) +
                "set_host_mode trevix2:c38\n"
                "set_current_object OBJ\n"
                "create_named_element trevix2:c45 trevix2:c46 trevix2:c52 trevix2:c53 trevix2:c54 POS trevix2:c55 "
                "FIRST\n"
                "apply_amount_to_element trevix2:c56 trevix2:c57 trevix2:c58 trevix2:c59 trevix2:c60 trevix2:c51\n"
                "get_work_context\n"
                "transform_position POS trevix2:c63 trevix2:c64 trevix2:c65 FRESH_CTX\n"
                "project_to_point_2d TPOS\n"
                "add_circle trevix2:c66 CENTER EXTRA\n"
                "add_circle trevix2:c66 CENTER MAIN\n"
                "apply_profile_to_object_by_amount trevix2:c68 trevix2:c69 trevix2:c70 trevix2:c71 PAMT\n"
                "apply_named_item_to_object trevix2:c72 OBJ trevix2:c73 trevix2:c74 trevix2:c75 trevix2:c76\n"
                "apply_fixed_settings trevix2:c77 trevix2:c78 trevix2:c79\n"
                "set_current_object OBJ\n"
                "create_named_element trevix2:c45 trevix2:c46 trevix2:c82 trevix2:c53 trevix2:c54 POS trevix2:c55 "
                "trevix2:c59 trevix2:c83 trevix2:c84\n"
                "get_work_context\n"
                "transform_position POS trevix2:c63 trevix2:c64 trevix2:c65 SECOND_CTX\n"
                "project_to_point_2d TPOS2\n"
                "point_2d 0 0\n"
                "point_2d 0 -2\n"
                "point_2d " +
                c +
                " 0\n"
                "add_polyline #S(point_2d 0 0) #S(point_2d 0 -2) #S(point_2d " +
                c +
                " 0) #S(point_2d 0 0)\n"
                "apply_profile_to_object_by_key trevix2:c69 trevix2:c92 trevix2:c58 trevix2:c59\n"
                "apply_named_item_to_object trevix2:c72 OBJ trevix2:c73 trevix2:c93 trevix2:c75 trevix2:c76\n"
                "finish_named_result trevix2:c94\n"
                "finish_named_result trevix2:c95\n" +
                restore_lines +
                "=> NIL\n"
                "trevix2:c50 = trevix2:c51\n"
                "trevix2:c67 = #<unbound>\n"
                "trevix2:c80 = 45\n"
                "trevix2:c81 = 45\n");
}

// Each case lists substrings that must appear and ones that must not. Numeric branches compare by
// value, so 2.0 takes the type-2 branch and a flag of 0.0 takes the variant-0 branch.
TEST(RoundFeatureBuild, BranchesByTheirNumericTests) {
  struct Case {
    const char* what;
    std::string before, call;
    std::vector<std::string> present, absent;
  } cases[] = {
      {"type 2 adds the second circle and amount",
       "set build_variant_flag 0\n",
       build_call("2", "NIL", "NIL"),
       {"add_circle trevix2:c66 CENTER SECOND\napply_profile_by_amount trevix2:c71 PAMT2\n"},
       {"add_polyline", "trevix2:c82"}},
      {"a float 2.0 equals 2 numerically",
       "set build_variant_flag 0\n",
       build_call("2.0", "NIL", "NIL"),
       {"apply_profile_by_amount trevix2:c71 PAMT2\n"},
       {}},
      {"a variant flag of 0.0 counts as 0",
       "set build_variant_flag 0.0\n",
       build_call("1", "NIL", "NIL"),
       {"create_named_element trevix2:c45 trevix2:c46 trevix2:c47"},
       {"apply_amount_to_element"}},
      {"end profile set: the marker replaces steps 9 and 10",
       "set build_variant_flag 0\n",
       build_call("1", "NIL", "T") + "show trevix2:c67\n",
       {"end_profile\n", "trevix2:c67 = 0\n"},
       {"apply_profile_to_object_by_amount", "apply_named_item_to_object"}},
  };
  // Each case runs in its own session, so queued results from one case cannot reach another.
  for (const Case& k : cases) {
    std::string out = run_build(k.before, k.call);
    for (const std::string& p : k.present) EXPECT_NE(out.find(p), std::string::npos) << k.what << "\n" << out;
    for (const std::string& a : k.absent) EXPECT_EQ(out.find(a), std::string::npos) << k.what << "\n" << out;
  }
}

// Corner b is (0, -height) and corner c is (-height·tan(angle), 0). Angle choice 1 sets both shown
// angles to 45, and choice 2 sets 41 and 49, which sum to 90. Height 0 puts corner b on the
// origin.
TEST(RoundFeatureBuild, TriangleCorners) {
  struct Case {
    const char* height;
    const char* angle;
    std::string corner_b, corner_c, angles;
  } cases[] = {
      {"2", "1", "#S(point_2d 0 -2)", "#S(point_2d " + float_text(-2 * std::tan(45 * M_PI / 180)) + " 0)",
       "trevix2:c80 = 45\ntrevix2:c81 = 45\n"},
      {"2", "2", "#S(point_2d 0 -2)", "#S(point_2d " + float_text(-2 * std::tan(49 * M_PI / 180)) + " 0)",
       "trevix2:c80 = 41\ntrevix2:c81 = 49\n"},
      {"0", "1", "#S(point_2d 0 0)", "#S(point_2d " + float_text(0 * std::tan(45 * M_PI / 180)) + " 0)",
       "trevix2:c80 = 45\ntrevix2:c81 = 45\n"},
  };
  for (const Case& k : cases) {
    std::string out = run_build("set build_variant_flag 0\n", build_call("3", "NIL", "NIL", k.height, k.angle) +
                                                                  "show trevix2:c80\nshow trevix2:c81\n");
    // The polyline must run from the origin through b and c and back to the origin.
    EXPECT_NE(out.find("add_polyline #S(point_2d 0 0) " + k.corner_b + " " + k.corner_c + " #S(point_2d 0 0)\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(k.angles), std::string::npos) << out;
  }
}

// The argument count is checked before the first save, so no host state is read or changed.
TEST(RoundFeatureBuild, WrongArgumentCountIsSignalledBeforeAnyHostCall) {
  std::string out = run_build("", "call round_feature_build 1 2\n");
  // rfind starting two characters before the end skips the final newline and finds the one before
  // the last line. Only that line is compared.
  EXPECT_EQ(out.substr(out.rfind("\n", out.size() - 2) + 1),
            "!! round_feature_build: too few arguments: 2 given, 14 expected\n");
  // get_current_object is the build's first host call, so its absence shows that nothing ran.
  EXPECT_EQ(out.find("get_current_object"), std::string::npos);
}

// Rule 3: an error in an unguarded statement leaves the script: the three
// restore steps still run, and the error goes on to the caller.
TEST(RoundFeatureBuild, RestoresTheHostStateWhenAnErrorLeavesTheScript) {
  // Only two context results are queued here, and transform_position raises on its first call.
  // Nothing after it is needed.
  std::string out =
      after_load(test::run_session("load trevix2\n"
                                   "result get_current_object SAVED_OBJ\n"
                                   "result get_host_mode SAVED_MODE\n"
                                   "results get_work_context SAVED_CTX | FRESH_CTX\n"
                                   "error transform_position no frame\n"
                                   "set build_variant_flag 0\n" +
                                       build_call("1", "NIL", "T"),
                                   "ops", "trevix2"));
  // The projection and every later step never run. The three restore lines come straight after the
  // failing call and are followed by the error line, with no "=> " value.
  EXPECT_EQ(out, std::string(save_lines) +
                     "set_host_mode trevix2:c38\n"
                     "set_current_object OBJ\n"
                     "create_named_element trevix2:c45 trevix2:c46 trevix2:c47 trevix2:c48 trevix2:c49 PLAIN\n"
                     "get_work_context\n"
                     "transform_position POS trevix2:c63 trevix2:c64 trevix2:c65 FRESH_CTX\n" +
                     restore_lines + "!! transform_position: no frame\n");
}

// A flag of NIL is not a number, so the test on it raises. It does so after the second step and
// before any element is created.
TEST(RoundFeatureBuild, ANonNumericVariantFlagStopsTheScriptAfterItsRestoreSteps) {
  std::string out = after_load(run_build("set build_variant_flag NIL\n", build_call("1", "NIL", "T")));
  // The restore lines must follow set_current_object OBJ directly, and then the error line.
  EXPECT_NE(out.find("set_current_object OBJ\n" + std::string(restore_lines) + "!! "), std::string::npos) << out;
}

// ---------------------------------------------------------------- steps

// A short build (variant 0, end profile set, type 1) whose steps, in order, are
// the twelve of FewestSteps.
std::string short_build() { return build_call("1", "NIL", "T"); }

// With steps disabled, each step calls skipped_step_outcome instead of its operation. The default
// answer T SKIPPED counts as done, and its second value SKIPPED becomes the build's value.
TEST(GuardedStep, DisabledStepsAreReplacedBySkippedOutcomes) {
  // Without reports when the skipped outcome says done, with a report for
  // each step when it says failed.
  std::string done =
      after_load(run_build("set build_variant_flag 0\nset steps_enabled NIL\n"
                           "default skipped_step_outcome T SKIPPED\n",
                           short_build()));
  // lines_starting keeps only the lines with that prefix, so this demands exactly twelve skipped
  // outcomes, one for each step.
  EXPECT_EQ(test::lines_starting(done, "skipped_step_outcome"), [] {
    std::string s;
    for (int i = 0; i < 12; ++i) s += "skipped_step_outcome trevix2:c41 trevix2:c42\n";
    return s;
  }());
  EXPECT_EQ(done.find("report_message"), std::string::npos);
  // This includes the restore of the mode, which is a step as well and so is skipped too.
  EXPECT_EQ(done.find("set_host_mode"), std::string::npos);  // no operation runs
  EXPECT_NE(done.find("=> SKIPPED\n"), std::string::npos) << done;

  // Here skipped_step_outcome has no queued answer, and its result counts as failed. Every step
  // then composes a message with c43 and reports it.
  std::string failed = after_load(run_build(
      "set build_variant_flag 0\nset steps_enabled NIL\ndefault compose_failure_message MSG\n", short_build()));
  std::string one_step =
      "skipped_step_outcome trevix2:c41 trevix2:c42\n"
      "compose_failure_message trevix2:c43\n"
      "report_message MSG\n";
  EXPECT_EQ(test::lines_starting(failed, "report_message"), [&] {
    std::string s;
    for (int i = 0; i < 12; ++i) s += "report_message MSG\n";
    return s;
  }());
  // The triple appearing twice in a row shows that a failed skip does not stop the next step.
  EXPECT_NE(failed.find(one_step + one_step), std::string::npos);
  EXPECT_NE(failed.find("=> NIL\n"), std::string::npos);
}

// The cases show how the thrown outcome decides the step's value. No values: reported, NIL. One
// value T: not reported, NIL. NIL INFO: reported, NIL. Three values: the second, INFO, is the
// value, with no report.
TEST(GuardedStep, StatusAndOutcomeGiveTheStepsValue) {
  struct Case {
    const char* what;
    const char* setup;  // applies to the last step, the mode restore
    const char* result;
    bool reported;
  } cases[] = {
      {"clear status", "", "=> NIL\n", false},
      {"another status is the value, without a report", "set step_status BUSY\n", "=> BUSY\n", false},
      {"throw, outcome of no values", "throw set_host_mode trevix2:c36 OOPS\nresult outcome_from_throw\n", "=> NIL\n",
       true},
      {"throw, one value", "throw set_host_mode trevix2:c36 OOPS\nresult outcome_from_throw T\n", "=> NIL\n", false},
      {"throw, failed with information", "throw set_host_mode trevix2:c36 OOPS\nresult outcome_from_throw NIL INFO\n",
       "=> NIL\n", true},
      {"throw, more than two values", "throw set_host_mode trevix2:c36 OOPS\nresult outcome_from_throw T INFO EXTRA\n",
       "=> INFO\n", false},
  };
  for (const Case& k : cases) {
    // The restore of the mode is the last step; the queued throw lands on the
    // first set_host_mode call, which is step 1: queue one normal result
    // first so that the throw reaches the last step.
    std::string before = std::string("set build_variant_flag 0\nresult set_host_mode\n") + k.setup;
    std::string out = after_load(run_build(before, short_build()));
    // The tail starts at the restore of the mode, so the report check only covers the last step.
    std::string tail = out.substr(out.rfind("set_host_mode SAVED_MODE\n"));
    // The step's value is the build's value, because the mode restore is the last thing the build
    // does.
    EXPECT_EQ(tail.substr(tail.size() - std::string(k.result).size()), k.result) << k.what << "\n" << out;
    EXPECT_EQ(tail.find("report_message") != std::string::npos, k.reported) << k.what << "\n" << out;
    // The thrown value OOPS is what outcome_from_throw receives.
    if (std::string(k.setup).find("throw") != std::string::npos) {
      EXPECT_NE(tail.find("outcome_from_throw OOPS\n"), std::string::npos) << k.what << "\n" << out;
    }
  }
}

// The two specials are given sentinel values before the build and shown after it, to prove a throw
// inside a step leaves them as they were.
TEST(GuardedStep, AThrowEndsOnlyItsStepAndLeavesTheSpecialsAsTheyWere) {
  std::string out = after_load(run_build(
      "set build_variant_flag 0\nset in_guarded_step OUTSIDE\nset step_error_hook NONE\n"
      "throw add_circle trevix2:c36 OOPS\nresult outcome_from_throw NIL WHY\nresult compose_failure_message MSG\n",
      short_build() + "show in_guarded_step\nshow step_error_hook\n"));
  // The throw from add_circle is reported, and the next step, end_profile, still runs.
  EXPECT_NE(out.find("add_circle trevix2:c66 CENTER MAIN\n"
                     "outcome_from_throw OOPS\n"
                     "compose_failure_message trevix2:c43\n"
                     "report_message MSG\n"
                     "end_profile\n"),
            std::string::npos)
      << out;
  // show prints the two specials under their constant names.
  EXPECT_NE(out.find("trevix2:c35 = OUTSIDE\ntrevix2:c37 = NONE\n"), std::string::npos) << out;
}

// The error's text, "add_circle: no room", becomes the value thrown to the step.
TEST(GuardedStep, AnErrorInsideAStepBecomesAThrowToTheStep) {
  std::string out = after_load(run_build("set build_variant_flag 0\nerror add_circle no room\n", short_build()));
  // compose_failure_message has nothing queued here, so it returns NIL, and NIL is what gets
  // reported.
  EXPECT_NE(out.find("add_circle trevix2:c66 CENTER MAIN\n"
                     "outcome_from_throw \"add_circle: no room\"\n"
                     "compose_failure_message trevix2:c43\n"
                     "report_message NIL\n"
                     "end_profile\n"),
            std::string::npos)
      << out;
  // The restore still runs and the build returns NIL, just as it would after a step that failed
  // without an error.
  EXPECT_NE(out.find(std::string(restore_lines) + "=> NIL\n"), std::string::npos) << out;
}

// ------------------------------------------------------------- window

struct WindowCase {
  const char* what;
  // These are script lines queued before tracing starts.
  const char* before;
  // This is the first argument to set_aux_window_visible. "(any value)" is read as a non-NIL list.
  const char* visible;
  // The expected trace from the first window call on, including the returned value.
  const char* expected;
};

// The arguments are visible, WIN, MAKE, HIDDEN, OPTION and ITEM. A NIL visible sets the item to
// HIDDEN and returns the two values of hide_aux_window. Otherwise an existing window is shown and
// the item gets WIN; a missing one, since aux_window_exists answers NIL, is created with MAKE,
// HIDDEN and OPTION first.
TEST(AuxWindow, ShowsCreatesOrHides) {
  WindowCase cases[] = {
      {"hidden: the item first, then the window", "result hide_aux_window H1 H2\n", "NIL",
       "set_item_options ITEM trevix2:c3801 trevix2:c3802 trevix2:c3803 HIDDEN\n"
       "hide_aux_window WIN 0\n"
       "=> H1 H2\n"},
      {"shown when it exists", "result aux_window_exists T\nresult set_item_options DONE\n", "T",
       "aux_window_exists WIN\n"
       "show_aux_window WIN 0\n"
       "set_item_options ITEM trevix2:c3801 trevix2:c3802 trevix2:c3803 WIN\n"
       "=> DONE\n"},
      {"created first when it does not", "", "(any value)",
       "aux_window_exists WIN\n"
       "create_aux_window WIN MAKE trevix2:c3801 trevix2:c3802 trevix2:c3803 HIDDEN trevix2:c3804 100 trevix2:c3805 "
       "204 trevix2:c3806 trevix2:c3807 trevix2:c3808 OPTION trevix2:c3809 trevix2:c3810 trevix2:c3811 "
       "trevix2:c3812\n"
       "show_aux_window WIN 0\n"
       "set_item_options ITEM trevix2:c3801 trevix2:c3802 trevix2:c3803 WIN\n"
       "=> NIL\n"},
  };
  for (const WindowCase& k : cases) {
    std::string out =
        test::run_session(std::string("load trevix2\n") + k.before + "trace ops\n" + "call set_aux_window_visible " +
                              k.visible + " WIN MAKE HIDDEN OPTION ITEM\n",
                          "ops", "trevix2");
    // Only the hidden case starts with set_item_options, so the first character of the expected
    // text picks where the tail begins.
    std::string tail = out.substr(out.find(k.expected[0] == 's' ? "set_item_options" : "aux_window_exists"));
    EXPECT_EQ(tail, k.expected) << k.what;
  }
}

// Tracing is off, so the only output to check is the arity error: 2 arguments given, 6 expected.
TEST(AuxWindow, WrongArgumentCount) {
  std::string out = test::run_session("load trevix2\ntrace off\ncall set_aux_window_visible T WIN\n");
  EXPECT_EQ(out.substr(out.find("!!")), "!! set_aux_window_visible: too few arguments: 2 given, 6 expected\n");
}

}  // namespace
