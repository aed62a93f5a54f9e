// The direct-entry build scripts and draw_regular_polygon, called by their
// symbols as the commands' apply functions and the other builds call them.
// Constants print as trevix3:cN (written @N below), so each expected line
// names the constants of the script's step it checks; coordinates and angles
// are worked out here from the scripts' formulas, with the half turn (pi)
// and the rectangle's factors (-1/2 and 1/2) of trevix3.data.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support.h"

namespace {

std::string lines(const std::vector<std::string>& calls) { return test::marked_lines_of(calls, "trevix3"); }
std::string num(double x) { return host::print(make_float(x)); }

const double pi = 3.141592653589793;

// The host state the scripts save and give back, the fresh context, the
// carried position and its projection, the centre C = (1, 2).
const char* const host_state =
    "trace off\n"
    "load trevix3\n"
    "results get_work_context CTX | FRESH\n"
    "result transform_position TPOS\n"
    "result project_to_point_2d #S(point_2d 1 2)\n";

// The host mode is MODE unless `before` gives it.
std::string run(const std::string& before, const std::string& call, const std::string& after = "") {
  std::string mode = before.find("get_host_mode") == std::string::npos ? "result get_host_mode MODE\n" : "";
  return test::after_call(
      test::run_session(std::string(host_state) + mode + before + "trace ops\n" + call + after, "ops", "trevix3"),
      call);
}

const std::string save_lines = lines({"get_work_context", "get_host_mode"});
const std::string restore_lines = lines({"set_work_context CTX", "set_host_mode MODE"});
const std::string plane_lines = lines({
    "get_work_context",
    "transform_position POS @533 @534 @535 FRESH",
    "project_to_point_2d TPOS",
});
const std::string centre = "#S(point_2d 1 2)";

// ---------------------------------------------------------------- basic_build

TEST(BasicBuild, DrawsTheCircleAboutTheProjectedPositionAndGivesTheStatesBack) {
  EXPECT_EQ(run("", "call basic_build 10 4 POS SEL OBJ\n", "show build_centre\nshow fresh_work_context\n"),
            save_lines + lines({"set_host_mode @518", "create_named_element @525 @526 @1243 @528 @529 SEL @1244 POS"}) +
                plane_lines +
                lines({"add_circle @1246 " + centre + " 4", "apply_profile_to_object_by_amount @234 OBJ @542 10",
                       "finish_named_result @1247"}) +
                restore_lines + "=> NIL\ntrevix3:c1245 = " + centre + "\ntrevix3:c531 = FRESH\n");
}

// A failed step is reported and the script goes on with the next one.
TEST(BasicBuild, AFailedCreateStepIsReportedAndTheCircleStillDrawn) {
  std::string out = run("error create_named_element broken\nresult compose_failure_message MESSAGE\n",
                        "call basic_build 10 4 POS SEL OBJ\n");
  EXPECT_NE(out.find(lines({"outcome_from_throw \"create_named_element: broken\"", "compose_failure_message @523",
                            "report_message MESSAGE", "get_work_context"})),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("add_circle"), std::string::npos) << out;
}

// With steps_enabled NIL no guarded operation runs: the skipped outcome
// stands for each, while the states are still read and the position carried;
// the script's value is the skipped outcome of its last step.
TEST(BasicBuild, WithStepsDisabledOnlyTheUnguardedCallsRun) {
  std::string skipped = lines({"skipped_step_outcome @521 @522"});
  EXPECT_EQ(
      run("set steps_enabled NIL\ndefault skipped_step_outcome T SKIPPED\n", "call basic_build 10 4 POS SEL OBJ\n"),
      save_lines + skipped + skipped + plane_lines + skipped + skipped + skipped + skipped + skipped + "=> SKIPPED\n");
}

// ----------------------------------------------------------- slope_angle_build

std::string slope_lines(const std::string& amount, const std::string& angle) {
  return save_lines + lines({"set_host_mode @518", "create_named_element @525 @526 @1431 @528 @529 SEL @1244 POS"}) +
         plane_lines +
         lines({"add_circle @1246 " + centre + " 10", "apply_profile_to_object_by_amount @234 OBJ @542 " + amount,
                "apply_angle_to_element @646 POS @1436 @1437 @1438 " + angle, "finish_named_result @1439"}) +
         restore_lines + "=> NIL\n";
}

// Sizes 10 and 6 over the amount 2: only half the difference enters the
// ratio, r = 1, and the angle is atan 1 in degrees.
TEST(SlopeAngleBuild, AppliesTheAngleOfHalfTheSizeDifferenceOverTheAmount) {
  EXPECT_EQ(run("", "call slope_angle_build 2 10 6 POS SEL OBJ\n",
                "show slope_half_difference\nshow slope_divisor\nshow slope_angle_value\n"),
            slope_lines("2", num(std::atan(1.0) * (180 / pi))) +
                "trevix3:c1432 = 2\ntrevix3:c1433 = 2\ntrevix3:c1434 = " + num(std::atan(1.0) * (180 / pi)) + "\n");
}

TEST(SlopeAngleBuild, ALargerSecondSizeOrANegativeAmountTurnsTheAngle) {
  // (10 - 14) / 2 / 4 = -1/2; (10 - 6) / 2 / -4 = -1/2.
  std::string angle = num(std::atan(-0.5) * (180 / pi));
  std::string first = run("", "call slope_angle_build 4 10 14 POS SEL OBJ\n");
  EXPECT_NE(
      first.find("apply_angle_to_element trevix3:c646 POS trevix3:c1436 trevix3:c1437 trevix3:c1438 " + angle + "\n"),
      std::string::npos)
      << first;
  EXPECT_EQ(run("", "call slope_angle_build -4 10 6 POS SEL OBJ\n"), slope_lines("-4", angle));
}

// An amount of 0 divides by zero outside every guarded step: the script
// gives back the work context and the host mode and the error goes on.
TEST(SlopeAngleBuild, ADivisionByAZeroAmountGivesTheStatesBackBeforeTheErrorGoesOn) {
  EXPECT_EQ(run("", "call slope_angle_build 0 10 6 POS SEL OBJ\n"),
            save_lines + lines({"set_host_mode @518", "create_named_element @525 @526 @1431 @528 @529 SEL @1244 POS"}) +
                plane_lines +
                lines({"add_circle @1246 " + centre + " 10", "apply_profile_to_object_by_amount @234 OBJ @542 0"}) +
                restore_lines + "!! Ldivide: division by zero\n");
}

// -------------------------------------------------------- draw_regular_polygon

struct PolygonCase : test::NamedCase {
  std::string side_count, flag;
  std::vector<std::string> side_calls;  // from the first point to the add_line
  std::string copies, step;
};

class DrawRegularPolygon : public ::testing::TestWithParam<PolygonCase> {};

// The side from C + (size, h) to C + (size, -h), h = size tan (pi / n), or
// from C + (size, 0) to the corner at 2 pi / n; then n - 1 copies turned by
// (360 / n) (pi / 180) about C, between the script mode and the mode found at
// entry, which saved_host_mode does not take.
TEST_P(DrawRegularPolygon, DrawsOneSideAndRepeatsItAboutTheCentre) {
  const PolygonCase& c = GetParam();
  std::vector<std::string> calls{"get_host_mode", "set_host_mode @518"};
  calls.insert(calls.end(), c.side_calls.begin(), c.side_calls.end());
  calls.push_back("repeat_around_center @2463 @2464 @2465 @2466 " + centre + " @2467 " + c.copies +
                  " @2468 @104 @624 " + c.step);
  calls.push_back("set_host_mode OWN_MODE");
  std::string call = "call draw_regular_polygon 10 " + centre + " " + c.side_count + " " + c.flag + "\n";
  EXPECT_EQ(run("set saved_host_mode CALLERS_MODE\nset script_angle_value 7\nresult get_host_mode OWN_MODE\n", call,
                "show script_angle_value\nshow saved_host_mode\nshow polygon_copy_count\n"),
            lines(calls) + lines({"=> NIL", "@2250 = @1923", "@512 = CALLERS_MODE", "@2461 = " + c.copies}));
}

std::string point(const std::string& x, const std::string& y) { return "#S(point_2d " + x + " " + y + ")"; }

// The flat side of size 10 about C: h = 10 tan (pi / n).
std::vector<std::string> flat_side(int n) {
  double h = 10 * std::tan(pi / n);
  return {"point_2d 10 " + num(h), "add_points " + point("10", num(h)) + " " + centre, "point_2d 10 " + num(-h),
          "add_points " + point("10", num(-h)) + " " + centre,
          "add_line @1931 " + point("11", num(2 + h)) + " " + point("11", num(2 - h))};
}

// The corner side of size 10 about C: the unit vector at pi / (n / 2),
// scaled by 10.
std::vector<std::string> corner_side(double half_n) {
  double a = pi / half_n;
  std::string unit = point(num(std::cos(a)), num(std::sin(a)));
  std::string scaled = point(num(10 * std::cos(a)), num(10 * std::sin(a)));
  return {"point_2d 10 0",
          "add_points " + point("10", "0") + " " + centre,
          "point_2d " + num(std::cos(a)) + " " + num(std::sin(a)),
          "scale_vector " + unit + " 10",
          "add_points " + scaled + " " + centre,
          "add_line @1931 " + point("11", "2") + " " + point(num(1 + 10 * std::cos(a)), num(2 + 10 * std::sin(a)))};
}

const std::string sixth_turn = num(60 * (pi / 180));
const std::string third_turn = num(120 * (pi / 180));

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawRegularPolygon,
    ::testing::Values(PolygonCase{{"flat hexagon"}, "6", "0", flat_side(6), "5", sixth_turn},
                      PolygonCase{{"flat triangle"}, "3", "0", flat_side(3), "2", third_turn},
                      PolygonCase{{"a flag other than 1"}, "6", "-1", flat_side(6), "5", sixth_turn},
                      PolygonCase{{"corner hexagon"}, "6", "1", corner_side(3), "5", sixth_turn},
                      PolygonCase{{"corner triangle"}, "3", "1", corner_side(1.5), "2", third_turn}),
    test::CaseName());

// A side count of 0 divides by zero in the unguarded arithmetic: the routine
// gives back the mode it found, and the error goes on.
TEST(DrawRegularPolygonRefused, ASideCountOfZeroGivesTheModeBackBeforeTheErrorGoesOn) {
  EXPECT_EQ(
      run("result get_host_mode OWN_MODE\n", "call draw_regular_polygon 10 " + centre + " 0 0\n"),
      lines({"get_host_mode", "set_host_mode @518", "set_host_mode OWN_MODE"}) + "!! Ldivide: division by zero\n");
}

// ------------------------------------------------------- regular_polygon_build

// Half the size goes to draw_regular_polygon with the side count and the
// flag; the script then gives back the mode it read at its own entry.
TEST(RegularPolygonBuild, DrawsThePolygonWithHalfTheSizeAboutTheProjectedPosition) {
  std::string out = run("results get_host_mode MODE | OWN_MODE\n", "call regular_polygon_build 5 20 POS SEL OBJ 6 0\n");
  std::vector<std::string> polygon{"draw_regular_polygon 10 " + centre + " 6 0", "get_host_mode", "set_host_mode @518"};
  for (const std::string& call : flat_side(6)) polygon.push_back(call);
  polygon.push_back("repeat_around_center @2463 @2464 @2465 @2466 " + centre + " @2467 5 @2468 @104 @624 " +
                    sixth_turn);
  polygon.push_back("set_host_mode OWN_MODE");
  EXPECT_EQ(out, save_lines +
                     lines({"set_host_mode @518", "create_named_element @525 @526 @1684 @528 @529 SEL @1244 POS"}) +
                     plane_lines + lines(polygon) +
                     lines({"apply_profile_to_object_by_amount @234 OBJ @542 5", "finish_named_result @1685"}) +
                     restore_lines + "=> NIL\n");
}

TEST(RegularPolygonBuild, ARefusedSideCountGivesBackBothModesAndTheContext) {
  std::string out = run("results get_host_mode MODE | OWN_MODE\n", "call regular_polygon_build 5 20 POS SEL OBJ 0 0\n");
  EXPECT_NE(out.find(lines({"set_host_mode @518", "set_host_mode OWN_MODE"}) + restore_lines +
                     "!! Ldivide: division by zero\n"),
            std::string::npos)
      << out;
}

// ------------------------------------------------------------- half_disc_build

// Diameter 4: the arc about (0, 0) from (0, -2) to (0, 2) and the line
// closing it, each point made inside its step; the profile's amount is twice
// the half turn.
TEST(HalfDiscBuild, DrawsTheArcAndItsClosingLineFromLiteralCoordinates) {
  EXPECT_EQ(run("set half_disc_angle_value 99\n", "call half_disc_build 4 POS OBJ\n", "show half_disc_position\n"),
            save_lines +
                lines({"set_host_mode @518", "create_named_element @525 @526 @1924 @1925 @1926 POS @1927 @1928"}) +
                plane_lines +
                lines({"point_2d 0 0", "point_2d 0 -2", "point_2d 0 2",
                       "add_arc @1930 #S(point_2d 0 0) #S(point_2d 0 -2) #S(point_2d 0 2)", "point_2d 0 -2",
                       "point_2d 0 2", "add_line @1931 #S(point_2d 0 -2) #S(point_2d 0 2)",
                       "apply_profile_to_object_by_key @234 OBJ @653 @1932 @654 " + num(2 * pi),
                       "finish_named_result @1933"}) +
                restore_lines + "=> NIL\ntrevix3:c1929 = " + centre + "\n");
}

TEST(HalfDiscBuild, AnOddDiameterGivesExactHalvesAndDisabledStepsMakeNoPoint) {
  std::string out = run("", "call half_disc_build 5 POS OBJ\n");
  EXPECT_NE(out.find("add_arc trevix3:c1930 #S(point_2d 0 0) #S(point_2d 0 -5/2) #S(point_2d 0 5/2)\n"),
            std::string::npos)
      << out;
  std::string skipped = run("set steps_enabled NIL\n", "call half_disc_build 5 POS OBJ\n");
  EXPECT_EQ(skipped.find("\npoint_2d"), std::string::npos) << skipped;
}

// ------------------------------------------------------------- rectangle_build

// Extents 4 and 6: the corners (-2, -3) and (2, 3), made unguarded; the
// list's first element ends the create step.
TEST(RectangleBuild, DrawsTheRectangleBetweenTheScaledCorners) {
  EXPECT_EQ(run("", "call rectangle_build 4 6 3 POS (FIRST REST) OBJ\n", "show rectangle_first_corner\n"),
            save_lines +
                lines({"set_host_mode @518", "create_named_element @525 @526 @2034 @1925 @1926 POS @1927 FIRST"}) +
                plane_lines +
                lines({"point_2d -2 -3", "point_2d 2 3", "add_rectangle #S(point_2d -2 -3) #S(point_2d 2 3)",
                       "apply_profile_to_object_by_amount @234 OBJ @542 3", "finish_named_result @2040"}) +
                restore_lines + "=> NIL\ntrevix3:c2036 = #S(point_2d -2 -3)\n");
}

// The first element is taken inside the create step: a list operand that is
// no list fails that step alone, and the drawing goes on.
TEST(RectangleBuild, AListOperandThatIsNoListFailsTheCreateStepAlone) {
  std::string out = run("result compose_failure_message MESSAGE\n", "call rectangle_build 4 6 3 POS ODD OBJ\n");
  EXPECT_NE(out.find(lines({"set_host_mode @518"}) + "outcome_from_throw \""), std::string::npos) << out;
  EXPECT_NE(out.find("add_rectangle #S(point_2d -2 -3) #S(point_2d 2 3)\n"), std::string::npos) << out;
  EXPECT_TRUE(out.ends_with(restore_lines + "=> NIL\n")) << out;
}

// --------------------------------------------------------- offset_circle_build

// Values 5 and 3: the circle about (5/2, 0) with the size 3/2, after two
// elements; the profile's amount is twice the half turn whatever
// script_angle_value held.
TEST(OffsetCircleBuild, DrawsTheCircleAtHalfTheFirstValueWithHalfTheSecondAsSize) {
  EXPECT_EQ(run("set script_angle_value 7\n", "call offset_circle_build OBJ POS (FIRST REST) 5 3\n"),
            save_lines +
                lines({"set_host_mode @518", "create_named_element @525 @526 @2247 @1925 @1926 POS @1927 FIRST",
                       "create_named_element @525 @526 @2248 @1925 @1926 POS @1927 @2249 @530 @1932", "point_2d 5/2 0",
                       "add_circle @537 #S(point_2d 5/2 0) 3/2",
                       "apply_profile_to_object_by_key @234 OBJ @653 @1932 @654 " + num(2 * pi),
                       "finish_named_result @2251", "finish_named_result @2252"}) +
                restore_lines + "=> NIL\n");
}

TEST(DirectEntryBuilds, EachScriptChecksItsArgumentCount) {
  struct Case {
    const char* call;
    const char* error;
  } cases[] = {
      {"call basic_build 1 2 3 4\n", "basic_build"},
      {"call slope_angle_build 1 2 3 4 5\n", "slope_angle_build"},
      {"call regular_polygon_build 1 2 3 4 5 6\n", "regular_polygon_build"},
      {"call draw_regular_polygon 1 2 3\n", "draw_regular_polygon"},
      {"call half_disc_build 1 2\n", "half_disc_build"},
      {"call rectangle_build 1 2 3 4 5\n", "rectangle_build"},
      {"call offset_circle_build 1 2 3 4\n", "offset_circle_build"},
  };
  for (const Case& c : cases) {
    std::string out = run("", c.call);
    EXPECT_TRUE(out.starts_with(std::string("!! ") + c.error + ": too few arguments")) << c.call << out;
  }
}

}  // namespace
