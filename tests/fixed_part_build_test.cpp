// The build scripts of the two fixed part commands, called by their symbols as
// the commands' apply functions call them.  Constants print as trevix3:cN
// (written @N below).  The numbers the scripts draw with are those of
// trevix3.data: the hexagon's corner radius 36 (@5258), part_shared_size 30
// (@5252), the third circle's size 6 (@5267), alternate_angle_value 180
// (@5253), profile_height 3 (@5684) and the second rectangle's y -30 (@5710);
// the circle centres read at load are (0, 12) (@5266) and (0, -12) (@5270).
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "tests/support.h"

namespace {

std::string lines(const std::vector<std::string>& calls) { return test::marked_lines_of(calls, "trevix3"); }
std::string num(double x) { return host::print(make_float(x)); }
std::string point(const std::string& x, const std::string& y) { return "#S(point_2d " + x + " " + y + ")"; }

const double pi = 3.141592653589793;

// The host the scripts run against: the states found at entry (CUR, CTX,
// MODE), the work context after the create steps (PLANE), the position
// carried into it (TPOS) and its projection, the centre C = (1, 2); the
// mode draw_regular_polygon finds (OWN_MODE) and the carried keyed-value
// point (CARRIED).
const char* const host_state =
    "trace off\n"
    "load trevix3\n"
    "results get_work_context CTX | PLANE\n"
    "result get_current_object CUR\n"
    "results get_host_mode MODE | OWN_MODE\n"
    "results transform_position TPOS | CARRIED\n"
    "result project_to_point_2d #S(point_2d 1 2)\n";
const std::string centre = point("1", "2");

// Runs `call` after the host state and the statements `before`; the trace of
// what the function did (its own call line taken off), and `after`'s lines.
// `constants` "" prints the constants' contents in place of their names.
std::string run(const std::string& before, const std::string& call, const std::string& after = "",
                const std::string& constants = "trevix3") {
  return test::after_call(
      test::run_session(std::string(host_state) + before + "trace ops\n" + call + after, "ops", constants), call);
}

const std::string hexagon_call = "call fixed_hexagon_part_build POS OBJ (I1 I2)\n";
const std::string outline_call = "call fixed_outline_part_build POS OBJ (I1 I2)\n";

const std::string save_lines = lines({"get_current_object", "get_work_context", "get_host_mode"});
const std::string restore_lines = lines({"set_work_context CTX", "set_current_object CUR", "set_host_mode MODE"});
std::string plane_lines(const std::string& first_item) {
  return lines({"set_host_mode @518", "create_named_element @525 @526 @5271 @1925 @1926 POS @1927 " + first_item,
                "get_work_context", "transform_position POS @533 @534 @535 PLANE", "project_to_point_2d TPOS"});
}

// The operand groups: the found item with a mark, the turned element, the
// named items attached and applied, the fixed settings.
std::string found_item(const std::string& mark) { return "apply_to_found_item @5237 @5238 @5239 @5242 " + mark; }
std::string turned(const std::string& angle) {
  return "apply_angle_to_element @5243 @5236 @5237 @5238 @5239 @5241 @5244 @1932 @5245 " + angle;
}
std::string attached(const std::string& name) {
  return "attach_named_item_to_object @548 OBJ @549 " + name + " @551 @552";
}
std::string applied(const std::string& name) {
  return "apply_named_item_to_object @2794 OBJ @549 " + name + " @2796 @552";
}
const std::string settings = "apply_fixed_settings @2474 @2464 @2465";

// ---------------------------------------------------- fixed_hexagon_part_build

// The hexagon: draw_regular_polygon with the corner radius 36 about C, side
// count 6 and the corner flag, so its first side runs from C + (36, 0) to
// C + 36 (cos pi/3, sin pi/3) and is repeated five times by pi/3.
std::vector<std::string> hexagon_calls() {
  double a = pi / 3;
  std::string unit = point(num(std::cos(a)), num(std::sin(a)));
  return {"draw_regular_polygon 36 " + centre + " 6 1",
          "get_host_mode",
          "set_host_mode @518",
          "point_2d 36 0",
          "add_points " + point("36", "0") + " " + centre,
          "point_2d " + num(std::cos(a)) + " " + num(std::sin(a)),
          "scale_vector " + unit + " 36",
          "add_points " + point(num(36 * std::cos(a)), num(36 * std::sin(a))) + " " + centre,
          "add_line @1931 " + point("37", "2") + " " + point(num(1 + 36 * std::cos(a)), num(2 + 36 * std::sin(a))),
          "repeat_around_center @2463 @2464 @2465 @2466 " + centre + " @2467 5 @2468 @104 @624 " + num(60 * (pi / 180)),
          "set_host_mode OWN_MODE"};
}

// Everything after the hexagon, up to the finish step: the profile by 100,
// the two circles about C (30 and 20), the angle 180 / 20, then the circle
// of 3 about (0, 12) after 100, the circle of 6 about (0, -12) after 7, the
// keyed value 1/4 (@3099) at the point (6, 0, 5) carried out of PLANE.
const std::vector<std::string> hexagon_parts{
    "apply_profile_to_object_by_amount @234 OBJ @542 100",
    "mark_object OBJ @5242 @5259",
    settings,
    "add_circle @1246 " + centre + " 30",
    "add_circle @1246 " + centre + " 20",
    "apply_profile_to_object_by_amount @234 @5272 @542 20",
    found_item("@5262"),
    turned("9"),
    attached("@5275"),
    settings,
    "apply_amount_to_element PLANE @5249 @5250 @1932 100",
    "add_circle @537 @5266 3",
    "apply_profile_to_object_by_amount @234 @5273 @542 7",
    found_item("@5268"),
    applied("@5276"),
    settings,
    "apply_amount_to_element PLANE @5249 @5250 @1932 7",
    "add_circle @537 @5270 6",
    "apply_profile_to_object_by_amount @234 @5274 @542 5",
    "point_3d 6 0 5",
    "transform_position #S(point_3d 6 0 5) @533 PLANE @535 @534",
    "set_keyed_value_at_location @5246 @5247 @5248 @3099 @5236 @5237 @5240 CARRIED @5241",
    found_item("@5277"),
    applied("@5278"),
    "finish_named_result @5279",
};

// The whole run: the saves, the element, the plane, the hexagon, the parts,
// the restores in the order work context, current object, mode (the mode
// found at entry, not draw_regular_polygon's); and the globals the script keeps,
// with their values.
TEST(FixedHexagonPartBuild, DrawsTheHexagonTheCirclesAndTheKeyedValueAboutTheCarriedPosition) {
  std::string out = run("set script_angle_value 7\n", hexagon_call,
                        "show fixed_hexagon_part_local_position\nshow fixed_hexagon_part_centre\n"
                        "show fixed_hexagon_part_first_amount\nshow fixed_hexagon_part_second_amount\n"
                        "show fixed_hexagon_part_second_size\nshow fixed_hexagon_part_third_amount\n"
                        "show fixed_hexagon_part_third_size\nshow fixed_hexagon_part_keyed_value\n"
                        "show part_location_point\nshow part_location_carried\nshow script_angle_value\n"
                        "show fresh_work_context\nshow saved_host_mode\n");
  EXPECT_EQ(out, save_lines + plane_lines("I1") + lines(hexagon_calls()) + lines(hexagon_parts) + restore_lines +
                     lines({"=> NIL", "@5256 = TPOS", "@5257 = " + centre, "@5260 = 100", "@5261 = 7", "@5263 = 3",
                            "@5264 = 5", "@5265 = 6", "@5269 = @3099", "@5254 = #S(point_3d 6 0 5)", "@5255 = CARRIED",
                            "@2250 = 180", "@531 = PLANE", "@512 = MODE"}));
}

// What the constants hold: the circle centres read from their text at load,
// the keyed value's number.
TEST(FixedHexagonPartBuild, TheCirclesCentresAreThePointsReadAtLoad) {
  std::string out = run("", hexagon_call, "", "");
  for (const char* line :
       {"add_circle trevix3:c537 #S(point_2d 0 12) 3\n", "add_circle trevix3:c537 #S(point_2d 0 -12) 6\n",
        "set_keyed_value_at_location keyed_value_lead_token keyed_value_second_token keyed_value_key 1/4 "})
    EXPECT_NE(out.find(line), std::string::npos) << line << out;
}

// An empty item list gives NIL to the create step; a list operand that is no
// list fails that step alone (the first element is taken inside it), and
// every step after it still runs.
TEST(FixedHexagonPartBuild, TheFirstItemIsTakenInsideTheCreateStep) {
  std::string empty = run("", "call fixed_hexagon_part_build POS OBJ NIL\n");
  EXPECT_NE(empty.find(plane_lines("NIL")), std::string::npos) << empty;
  std::string odd = run("result compose_failure_message TEXT\n", "call fixed_hexagon_part_build POS OBJ ODD\n");
  EXPECT_NE(odd.find(lines({"set_host_mode @518"}) + "outcome_from_throw \""), std::string::npos) << odd;
  EXPECT_NE(odd.find(lines({"compose_failure_message @523", "report_message TEXT", "get_work_context"})),
            std::string::npos)
      << odd;
  EXPECT_TRUE(odd.ends_with(lines(hexagon_parts) + restore_lines + "=> NIL\n")) << odd;
}

// Failed steps are reported each with compose_failure_message and
// report_message, and the script goes on with the next: a failing create,
// a failing angle step.
TEST(FixedHexagonPartBuild, FailedStepsAreReportedAndTheScriptGoesOn) {
  std::string out =
      run("throw create_named_element trevix3:c516 NO_ELEMENT\n"
          "throw apply_angle_to_element trevix3:c516 NO_TURN\n"
          "results compose_failure_message FIRST | SECOND\n",
          hexagon_call);
  std::string failed_create =
      lines({"create_named_element @525 @526 @5271 @1925 @1926 POS @1927 I1", "outcome_from_throw NO_ELEMENT",
             "compose_failure_message @523", "report_message FIRST", "get_work_context"});
  std::string failed_turn = lines({turned("9"), "outcome_from_throw NO_TURN", "compose_failure_message @523",
                                   "report_message SECOND", attached("@5275")});
  EXPECT_NE(out.find(failed_create), std::string::npos) << out;
  EXPECT_NE(out.find(failed_turn), std::string::npos) << out;
  EXPECT_TRUE(out.ends_with(lines({"finish_named_result @5279"}) + restore_lines + "=> NIL\n")) << out;
}

// The script's value is its last step's information: a status that is not
// clear.
TEST(FixedHexagonPartBuild, ItsValueIsTheLastStepsInformation) {
  std::string out = run("set step_status BUSY\n", hexagon_call);
  EXPECT_TRUE(out.ends_with(restore_lines + "=> BUSY\n")) << out;
}

// With the steps disabled every guarded operation (the 28 and
// draw_regular_polygon's four) is replaced by skipped_step_outcome; the
// unguarded work still runs and writes its globals, and neither the first
// item (a list operand that is no list does no harm) nor the angle is
// computed.  The value is the last skipped outcome's information.
TEST(FixedHexagonPartBuild, WithTheStepsDisabledOnlyTheUnguardedWorkRuns) {
  std::string out = run("set steps_enabled NIL\ndefault skipped_step_outcome T SKIPPED\n",
                        "call fixed_hexagon_part_build POS OBJ ODD\n",
                        "show fixed_hexagon_part_centre\nshow part_location_carried\nshow script_angle_value\n");
  std::vector<std::string> expected{"get_current_object", "get_work_context", "get_host_mode"};
  auto skip = [&](int n) { expected.insert(expected.end(), n, "skipped_step_outcome @521 @522"); };
  skip(2);
  for (const char* call : {"get_work_context", "transform_position POS @533 @534 @535 PLANE",
                           "project_to_point_2d TPOS", "draw_regular_polygon 36 #S(point_2d 1 2) 6 1", "get_host_mode"})
    expected.push_back(call);
  skip(1);
  std::vector<std::string> side = hexagon_calls();
  expected.insert(expected.end(), side.begin() + 3, side.begin() + 8);  // the side's points, unguarded
  skip(3);
  skip(19);
  expected.insert(expected.end(), {"point_3d 6 0 5", "transform_position #S(point_3d 6 0 5) @533 PLANE @535 @534"});
  skip(7);
  EXPECT_EQ(out, lines(expected) + lines({"=> SKIPPED", "@5257 = " + centre, "@5255 = CARRIED", "@2250 = 180"}));
}

// An error in the unguarded work (in draw_regular_polygon's arithmetic,
// after which it gives back its own mode, or in making the keyed value's
// point) gives back the work context, the current object and the mode found
// at entry; then the error goes on.
TEST(FixedHexagonPartBuild, AnErrorOutsideItsStepsGivesTheStatesBackBeforeItGoesOn) {
  std::string out = run("error add_points no sum\n", hexagon_call);
  EXPECT_TRUE(out.ends_with(
      lines({"draw_regular_polygon 36 " + centre + " 6 1", "get_host_mode", "set_host_mode @518", "point_2d 36 0",
             "add_points " + point("36", "0") + " " + centre, "set_host_mode OWN_MODE"}) +
      restore_lines + "!! add_points: no sum\n"))
      << out;
  std::string late = run("error point_3d no point\n", hexagon_call);
  EXPECT_TRUE(late.ends_with(lines({"apply_profile_to_object_by_amount @234 @5274 @542 5", "point_3d 6 0 5"}) +
                             restore_lines + "!! point_3d: no point\n"))
      << late;
}

// ---------------------------------------------------- fixed_outline_part_build

// The twelve points of the coordinate table, point 1 first (profile_height
// 3).
const std::string points[] = {point("0", "0"),  point("0", "3"),   point("15", "5"),  point("30", "3"),
                              point("80", "3"), point("80", "0"),  point("80", "3"),  point("85", "3"),
                              point("95", "8"), point("105", "3"), point("175", "3"), point("175", "0")};
const std::string& p(int i) { return points[i - 1]; }

std::vector<std::string> outline_calls() {
  std::vector<std::string> calls{
      "set_host_mode @518",
      "create_named_element @525 @526 @5701 @1925 @1926 POS @1927 I1",
      "create_named_element @525 @526 @5702 @1925 @1926 POS @1927 @2249 @530 @1932",
      "get_work_context",
      "transform_position POS @533 @534 @535 PLANE",
      "project_to_point_2d TPOS",
      "point_2d 0 0",
      "point_2d 0 3",
      "point_2d 15 5",
      "point_2d 30 3",
      "point_2d 80 3",
      "point_2d 80 0",
      "point_2d 80 3",
      "point_2d 85 3",
      "point_2d 95 8",
      "point_2d 105 3",
      "point_2d 175 3",
      "point_2d 175 0",
      "add_polyline " + p(1) + " " + p(2) + " " + p(3) + " " + p(4) + " " + p(5) + " " + p(6) + " " + p(1),
      "apply_profile_to_object_by_key @234 OBJ @653 @2249",
      settings,
      "add_polyline " + p(6) + " " + p(7) + " " + p(8),
      "add_polyline " + p(10) + " " + p(11) + " " + p(12) + " " + p(6),
      "add_arc @3107 " + p(8) + " " + p(10) + " " + p(9),
      "apply_profile_to_object_by_key @234 @5703 @653 @2249",
      "point_3d 175 3 0",
      "transform_position #S(point_3d 175 3 0) @533 PLANE @535 @534",
      "set_keyed_value_at_location @5236 @5237 @5240 CARRIED @5241 @5248 4",
      found_item("@5707"),
      applied("@5704"),
      "set_work_context @5706",
  };
  // The two rectangles, 180 / 45 = 4 the angle of both.
  for (const auto& [top, bottom, object, item] :
       {std::tuple{"30", "8", "@5708", "@5709"}, std::tuple{"-30", "-8", "@5711", "@5712"}}) {
    calls.insert(calls.end(), {std::string("point_2d -8 ") + top, std::string("point_2d 8 ") + bottom,
                               "add_rectangle " + point("-8", top) + " " + point("8", bottom),
                               std::string("apply_profile_to_object_by_amount @234 ") + object + " @542 40",
                               turned("4"), attached(item)});
    if (top[0] != '-') calls.push_back(settings);
  }
  calls.insert(calls.end(), {"finish_named_result @5713", "finish_named_result @5714"});
  return calls;
}

TEST(FixedOutlinePartBuild, DrawsTheTwoOutlinesTheKeyedValueAndTheTwoRectangles) {
  std::string out = run("set script_angle_value 7\n", outline_call,
                        "show fixed_outline_part_point_1\nshow fixed_outline_part_point_11\n"
                        "show fixed_outline_part_point_12\nshow fixed_outline_part_local_position\n"
                        "show fixed_outline_part_projected_position\nshow profile_work_context\n"
                        "show part_location_point\nshow part_location_carried\n"
                        "show fixed_outline_part_keyed_value\nshow script_angle_value\n");
  EXPECT_EQ(out, save_lines + lines(outline_calls()) + restore_lines +
                     lines({"=> NIL", "@5688 = " + p(1), "@5698 = " + p(11), "@5699 = " + p(12), "@5686 = TPOS",
                            "@5687 = " + centre, "@5685 = PLANE", "@5254 = #S(point_3d 175 3 0)", "@5255 = CARRIED",
                            "@5700 = 4", "@2250 = 180"}));
}

// Failed steps are reported and the script goes on: the first create, the
// first rectangle (the angle step after it still runs).  The value is the
// last step's.
TEST(FixedOutlinePartBuild, FailedStepsAreReportedAndTheScriptGoesOn) {
  std::string out =
      run("throw create_named_element trevix3:c516 NO_ELEMENT\n"
          "throw add_rectangle trevix3:c516 NO_RECTANGLE\n"
          "results compose_failure_message FIRST | SECOND\n",
          outline_call);
  EXPECT_NE(out.find(lines({"create_named_element @525 @526 @5701 @1925 @1926 POS @1927 I1",
                            "outcome_from_throw NO_ELEMENT", "compose_failure_message @523", "report_message FIRST",
                            "create_named_element @525 @526 @5702 @1925 @1926 POS @1927 @2249 @530 @1932"})),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(lines({"add_rectangle " + point("-8", "30") + " " + point("8", "8"),
                            "outcome_from_throw NO_RECTANGLE", "compose_failure_message @523", "report_message SECOND",
                            "apply_profile_to_object_by_amount @234 @5708 @542 40"})),
            std::string::npos)
      << out;
  EXPECT_TRUE(out.ends_with(lines({"finish_named_result @5714"}) + restore_lines + "=> NIL\n")) << out;
  std::string busy = run("set step_status BUSY\n", outline_call);
  EXPECT_TRUE(busy.ends_with(restore_lines + "=> BUSY\n")) << busy;
}

// An empty item list gives NIL to the first create step.  With the steps
// disabled no rectangle corner and no angle is made, yet the points, the
// keyed value's point and the globals are.
TEST(FixedOutlinePartBuild, WithTheStepsDisabledOnlyTheUnguardedWorkRuns) {
  std::string empty = run("", "call fixed_outline_part_build POS OBJ NIL\n");
  EXPECT_NE(empty.find(lines({"create_named_element @525 @526 @5701 @1925 @1926 POS @1927 NIL"})), std::string::npos)
      << empty;
  std::string out = run("set steps_enabled NIL\ndefault skipped_step_outcome T SKIPPED\n", outline_call,
                        "show fixed_outline_part_keyed_value\nshow script_angle_value\n");
  std::vector<std::string> expected{"get_current_object", "get_work_context", "get_host_mode"};
  auto skip = [&](int n) { expected.insert(expected.end(), n, "skipped_step_outcome @521 @522"); };
  skip(3);
  std::vector<std::string> drawn = outline_calls();
  expected.insert(expected.end(), drawn.begin() + 3, drawn.begin() + 18);  // the plane and the twelve points
  skip(7);
  expected.insert(expected.end(), {"point_3d 175 3 0", "transform_position #S(point_3d 175 3 0) @533 PLANE @535 @534"});
  skip(18);
  EXPECT_EQ(out, lines(expected) + lines({"=> SKIPPED", "@5700 = 4", "@2250 = 180"}));
}

// The first item is taken before any step, unguarded: a list operand that is
// no list ends the script there, after the states found at entry are given
// back; the error goes on.
TEST(FixedOutlinePartBuild, AnErrorOutsideItsStepsGivesTheStatesBackBeforeItGoesOn) {
  std::string out = run("", "call fixed_outline_part_build POS OBJ ODD\n");
  EXPECT_EQ(out, save_lines + lines({"set_host_mode @518"}) + restore_lines + "!! car: ODD is not a list\n");
}

TEST(FixedPartBuilds, EachScriptTakesExactlyThreeArguments) {
  for (const char* name : {"fixed_hexagon_part_build", "fixed_outline_part_build"}) {
    std::string few = run("", std::string("call ") + name + " POS OBJ\n");
    EXPECT_TRUE(few.starts_with(std::string("!! ") + name + ": too few arguments")) << few;
    std::string many = run("", std::string("call ") + name + " POS OBJ (I1) EXTRA\n");
    EXPECT_TRUE(many.starts_with(std::string("!! ") + name + ": too many arguments")) << many;
  }
}

}  // namespace
