// table_hexagon_part_build, called by its symbol as the table hexagon part
// command's apply calls it, with eight arguments: the position, the target
// object, the item list, the second item list, the hexagon's width, the two
// profile amounts and the axis offset.  Constants print as trevix3:cN
// (written @N below): 5572 the element's name, 5573 the axis option, 5574
// the result's name, 5577 the mark value read at load, 1923 the half turn
// (pi) that draw_regular_polygon leaves in script_angle_value.
// draw_regular_polygon has tests of its own: here its call is kept and its
// own calls are folded away.
#include <gtest/gtest.h>

#include "tests/support.h"

namespace {

std::string lines(const std::vector<std::string>& calls) { return test::marked_lines_of(calls, "trevix3"); }

// The host of most runs: the states found at entry (CUR, SAVEDCTX, MODE),
// the work context after the create step (FRESH), the position carried
// into it (1, 2, 0), projected to (1, 2), and the axis ends carried back
// into the fixed frame (START, END).  draw_regular_polygon reads the mode
// (DRAWMODE) after the script has.
const std::string host_before_projection =
    "result get_current_object CUR\nresults get_work_context SAVEDCTX | FRESH\n"
    "results get_host_mode MODE | DRAWMODE\n"
    "results transform_position #S(point_3d 1 2 0) | START | END\n";
const std::string host = host_before_projection + "result project_to_point_2d #S(point_2d 1 2)\n";

const std::string call = "call table_hexagon_part_build POS OBJ (ITEM) (SECOND) 5 AMOUNT1 AMOUNT2 7/2\n";

// Runs `call` after loading trevix3 and the statements `before`, untraced;
// the trace of what the script did (its own call line taken off), with
// draw_regular_polygon's own calls folded away, then what `after` shows.
std::string run(const std::string& before, const std::string& call, const std::string& after = "") {
  std::string out =
      test::run_session("trace off\nload trevix3\n" + before + "trace ops\n" + call + after, "ops", "trevix3");
  return test::without_polygon_calls(test::after_call(out, call));
}

const std::vector<std::string> saves{"get_current_object", "get_work_context", "get_host_mode"};
const std::vector<std::string> restores{"set_work_context SAVEDCTX", "set_current_object CUR", "set_host_mode MODE"};
// Steps 4 to 8: the script's mode, the element, the fresh context, the
// position carried into it and projected.
std::vector<std::string> opening(const std::string& item, const std::string& second) {
  return {"set_host_mode @518",
          "create_named_element @525 @526 @5572 @1925 @1926 POS @1927 " + item + " @530 " + second, "get_work_context",
          "transform_position POS @533 @534 @535 FRESH", "project_to_point_2d #S(point_3d 1 2 0)"};
}
// Steps 11 to 21 with the axis offset 7/2 and a clear status: the half turn
// pi halved is the quarter turn of both turn steps.
const std::string quarter_turn = "1.5707963267948966";
const std::vector<std::string> modelling{
    "apply_profile_to_object_by_amount @234 OBJ @542 AMOUNT1",
    "mark_object OBJ @5242 @5577",
    "apply_amount_to_element FRESH @5249 @5250 @1932 AMOUNT1",
    "point_2d 7/2 0",
    "point_2d 7/2 1",
    "transform_position #S(point_2d 7/2 0) @533 FRESH @535 @534",
    "transform_position #S(point_2d 7/2 1) @533 FRESH @535 @534",
    "apply_profile_to_object_by_key @653 @5573 START END @654 " + quarter_turn,
    "apply_amount_to_element FRESH @652 @653 @5573 START END @654 " + quarter_turn,
    "apply_profile_to_object_by_amount @234 OBJ @542 AMOUNT2",
    "finish_named_result @5574",
};

std::string whole_run(const std::string& polygon, const std::string& item = "ITEM",
                      const std::string& second = "SECOND") {
  return lines(saves) + lines(opening(item, second)) + lines({polygon}) + lines(modelling) + lines(restores);
}

// Every step in order; the hexagon of width 5 across flats is drawn with the
// size 5/2 (the host's exact half) about the projected position, flat sides
// (flag 0); the states found at entry are given back in the order work
// context, current object, mode, although draw_regular_polygon changed the
// mode in between.  The script's value is that of its last step: NIL with a
// clear status.
TEST(TableHexagonPartBuild, RunsEveryStepInOrderAndGivesTheStatesBack) {
  EXPECT_EQ(run(host, call), whole_run("draw_regular_polygon 5/2 #S(point_2d 1 2) 6 0") + "=> NIL\n");
}

// The globals it keeps: the fresh context, the carried and projected
// position, the axis points of the plane and carried back, and the half turn
// that draw_regular_polygon left, whatever script_angle_value held before.
TEST(TableHexagonPartBuild, KeepsItsPointsInItsGlobals) {
  std::string out = run(host + "set script_angle_value 90\n", call,
                        "show fresh_work_context\nshow table_hexagon_part_local_position\n"
                        "show table_hexagon_part_centre\nshow table_hexagon_part_axis_start\n"
                        "show table_hexagon_part_axis_end\nshow table_hexagon_part_axis_start_fixed\n"
                        "show table_hexagon_part_axis_end_fixed\nshow script_angle_value\n");
  EXPECT_TRUE(out.ends_with(lines({"=> NIL", "@531 = FRESH", "@5566 = #S(point_3d 1 2 0)", "@5567 = #S(point_2d 1 2)",
                                   "@5568 = #S(point_2d 7/2 0)", "@5569 = #S(point_2d 7/2 1)", "@5570 = START",
                                   "@5571 = END", "@2250 = @1923"})))
      << out;
}

// The width is halved exactly by the host's division and passed on as it
// comes (an odd whole width gives a ratio, a float a float); the create step
// takes the first element of each list, NIL for an empty one.
TEST(TableHexagonPartBuild, HalvesTheWidthAndTakesTheListsFirstElements) {
  struct Case {
    const char* arguments;
    const char* item;
    const char* second;
    const char* polygon;
  } cases[] = {
      {"POS OBJ (A B) (C D) 6", "A", "C", "draw_regular_polygon 3 #S(point_2d 1 2) 6 0"},
      {"POS OBJ NIL NIL 7", "NIL", "NIL", "draw_regular_polygon 7/2 #S(point_2d 1 2) 6 0"},
      {"POS OBJ (ITEM) NIL 5.0", "ITEM", "NIL", "draw_regular_polygon 2.5 #S(point_2d 1 2) 6 0"},
  };
  for (const Case& k : cases) {
    std::string out = run(host, std::string("call table_hexagon_part_build ") + k.arguments + " AMOUNT1 AMOUNT2 7/2\n");
    EXPECT_EQ(out, whole_run(k.polygon, k.item, k.second) + "=> NIL\n") << k.arguments;
  }
}

// The axis stands at the offset in the plane: a negative ratio is kept as it
// is in both points.
TEST(TableHexagonPartBuild, TheAxisPointsStandAtTheOffset) {
  std::string out = run(host, "call table_hexagon_part_build POS OBJ (ITEM) (SECOND) 5 AMOUNT1 AMOUNT2 -4/3\n");
  EXPECT_NE(out.find(lines({"point_2d -4/3 0", "point_2d -4/3 1",
                            "transform_position #S(point_2d -4/3 0) @533 FRESH @535 @534",
                            "transform_position #S(point_2d -4/3 1) @533 FRESH @535 @534"})),
            std::string::npos)
      << out;
}

// A failed guarded step is reported and the script goes on with its next
// step: a create step the host throws out of, and one whose list operand is
// no list (the first element is taken inside the step).  The hexagon, the
// modelling and the restores all follow.
TEST(TableHexagonPartBuild, AFailedStepIsReportedAndTheScriptGoesOn) {
  std::vector<std::string> thrown = opening("ITEM", "SECOND");
  thrown.insert(thrown.begin() + 2, {"outcome_from_throw WHY", "compose_failure_message @523", "report_message TEXT"});
  EXPECT_EQ(run(host + "throw create_named_element trevix3:c516 WHY\nresult compose_failure_message TEXT\n", call),
            lines(saves) + lines(thrown) + lines({"draw_regular_polygon 5/2 #S(point_2d 1 2) 6 0"}) + lines(modelling) +
                lines(restores) + "=> NIL\n");

  std::string out = run(host + "result compose_failure_message TEXT\n",
                        "call table_hexagon_part_build POS OBJ NOTLIST (SECOND) 5 AMOUNT1 AMOUNT2 7/2\n");
  std::vector<std::string> no_list{"set_host_mode @518"};
  EXPECT_TRUE(out.starts_with(lines(saves) + lines(no_list))) << out;
  EXPECT_EQ(out.find("create_named_element"), std::string::npos) << out;
  EXPECT_NE(out.find(lines({"report_message TEXT", "get_work_context"})), std::string::npos) << out;
  EXPECT_TRUE(out.ends_with(lines(modelling) + lines(restores) + "=> NIL\n")) << out;
}

// The value of the last step, the mode given back: a status that is not
// clear is its information.
TEST(TableHexagonPartBuild, ItsValueIsThatOfItsLastStep) {
  std::string out = run(host + "set step_status BUSY\n", call);
  EXPECT_TRUE(out.ends_with(lines(restores) + "=> BUSY\n")) << out;
}

// An error in an unguarded statement leaves the script, but the states it
// saved are given back first (each restore a guarded step); the error then
// goes on.  A width that is no number fails at its halving, before the
// hexagon.
TEST(TableHexagonPartBuild, AnUnguardedErrorGivesTheStatesBackBeforeItGoesOn) {
  std::string before =
      lines(saves) +
      lines({"set_host_mode @518", "create_named_element @525 @526 @5572 @1925 @1926 POS @1927 ITEM @530 SECOND",
             "get_work_context", "transform_position POS @533 @534 @535 FRESH"});
  EXPECT_EQ(run(host_before_projection + "error project_to_point_2d no plane\n", call),
            before + lines({"project_to_point_2d #S(point_3d 1 2 0)"}) + lines(restores) +
                "!! project_to_point_2d: no plane\n");
  std::string out = run(host, "call table_hexagon_part_build POS OBJ (ITEM) (SECOND) WIDE AMOUNT1 AMOUNT2 7/2\n");
  EXPECT_TRUE(out.starts_with(before + lines({"project_to_point_2d #S(point_3d 1 2 0)"}) + lines(restores) + "!! "))
      << out;
  EXPECT_EQ(out.find("draw_regular_polygon"), std::string::npos) << out;
  // An offset that is no point coordinate fails at the first axis point,
  // after the modelling steps before it.
  out = run(host, "call table_hexagon_part_build POS OBJ (ITEM) (SECOND) 5 AMOUNT1 AMOUNT2 FAR\n");
  EXPECT_TRUE(out.ends_with(lines({"point_2d FAR 0"}) + lines(restores) + "!! point_2d: FAR is not a number\n")) << out;
}

// An error that leaves draw_regular_polygon's arithmetic: it gives its own
// mode back, then the script gives its three states back, and the error goes
// on.
TEST(TableHexagonPartBuild, AnErrorInsideThePolygonIsMetByBothRestores) {
  std::string out = test::after_call(
      test::run_session("trace off\nload trevix3\n" + host + "error add_points no sum\ntrace ops\n" + call, "ops",
                        "trevix3"),
      call);
  EXPECT_TRUE(
      out.ends_with(lines({"add_points #S(point_2d 5/2 " + std::string("1.4433756729740643") + ") #S(point_2d 1 2)",
                           "set_host_mode DRAWMODE"}) +
                    lines(restores) + "!! add_points: no sum\n"))
      << out;
}

// With the steps disabled no guarded operation is called (each step's
// outcome is skipped_step_outcome's); the unguarded steps still run and keep
// their globals.
TEST(TableHexagonPartBuild, WithTheStepsDisabledOnlyTheUnguardedStepsRun) {
  std::string out = run(host + "set steps_enabled NIL\ndefault skipped_step_outcome T SKIPPED\n", call,
                        "show table_hexagon_part_axis_end_fixed\n");
  std::string skipped = lines({"skipped_step_outcome @521 @522"});
  std::string want =
      lines(saves) + skipped + skipped +
      lines({"get_work_context", "transform_position POS @533 @534 @535 FRESH",
             "project_to_point_2d #S(point_3d 1 2 0)", "draw_regular_polygon 5/2 #S(point_2d 1 2) 6 0"}) +
      skipped + skipped + skipped +
      lines({"point_2d 7/2 0", "point_2d 7/2 1", "transform_position #S(point_2d 7/2 0) @533 FRESH @535 @534",
             "transform_position #S(point_2d 7/2 1) @533 FRESH @535 @534"});
  for (int i = 0; i < 7; ++i) want += skipped;
  EXPECT_EQ(out, want + lines({"=> SKIPPED", "@5571 = END"}));
}

}  // namespace
