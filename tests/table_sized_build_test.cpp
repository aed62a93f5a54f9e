// The build scripts of the table-sized commands and project_axial_offsets,
// called by their symbols as the commands' apply functions call them.
// Constants print as trevix3:cN (written @N below); coordinates and amounts
// are worked out here from the scripts' formulas with the factors of
// trevix3.data (2477: 1/4, 3087: 3/4, 2037: -1/2, 2039: 1/2, 2797: 1/2,
// 3099: 1/4, 3101: 3/2, 3346: 1/3, 3920: 9/10, 3922: 1, 3923: 1/4,
// 3925: 3/4, 2792: pi).  draw_regular_polygon has tests of its own: here its
// call is kept and its own calls are folded away.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support.h"

namespace {

std::string lines(const std::vector<std::string>& calls) { return test::marked_lines_of(calls, "trevix3"); }
std::string num(double x) { return host::print(make_float(x)); }

// Runs `call` after loading trevix3 and the statements `before`, untraced;
// the trace of what the function did (its own call line taken off), folded.
std::string run(const std::string& before, const std::string& call, const std::string& after = "") {
  std::string out =
      test::run_session("trace off\nload trevix3\n" + before + "trace ops\n" + call + after, "ops", "trevix3");
  return test::without_polygon_calls(test::after_call(out, call));
}

// project_axial_offsets (POS, 8, 6, OBJ, flag) in context OFFCTX, the
// position carried to (4, 6, 9): the lower point (4 + 8/2, 6, -6), the
// amount min(1/4 * 8, 3/4 * 6) = 2.
const std::string offsets_results =
    "results transform_position #S(point_3d 4 6 9) | OFFLOC\n"
    "results project_to_point_2d #S(point_2d 4 6)\n";
const std::vector<std::string> offsets_calls{
    "get_work_context",
    "transform_position POS @533 @534 @535 OFFCTX",
    "project_to_point_2d #S(point_3d 4 6 9)",
    "point_3d 4 6 0",
    "add_circle @1246 #S(point_2d 4 6) 8",
    "apply_profile_to_object_by_amount @540 @234 OBJ @542 6",
    "point_3d 4 0 -6",
    "add_points #S(point_3d 4 0 -6) #S(point_3d 4 6 0)",
    "transform_position #S(point_3d 8 6 -6) @533 OFFCTX @535 @534",
    "set_value_at_location OFFLOC 2",
};
const std::vector<std::string> find_calls{
    "get_current_object",
    "find_in_current_object @3089 NIL @2463 @3091 CURRENT",
};

// ------------------------------------------------------- project_axial_offsets

TEST(ProjectAxialOffsets, SetsTheSmallerAmountBelowTheCarriedPositionThenFindsAndApplies) {
  std::string out = run("result get_work_context OFFCTX\nresult get_current_object CURRENT\n" + offsets_results,
                        "call project_axial_offsets POS 8 6 OBJ 1\n",
                        "show offset_lower_depth\nshow offset_base_point\nshow offset_lower_location\n");
  EXPECT_EQ(out, lines(offsets_calls) + lines(find_calls) +
                     lines({"apply_to_found_item NIL @3092 @3093", "=> NIL", "@3080 = -6", "@3078 = #S(point_3d 4 6 0)",
                            "@3085 = OFFLOC"}));
}

// The third slot of the carried position plays no part, and the depth's
// product wins when it is smaller (size 20, depth 4: 5 against 3).
TEST(ProjectAxialOffsets, TheDepthsProductWinsWhenItIsSmaller) {
  std::string out =
      run("results transform_position #S(point_3d 1 1 -40) | OFFLOC\n", "call project_axial_offsets POS 20 4 OBJ 1\n");
  EXPECT_NE(out.find(lines({"point_3d 10 0 -4", "add_points #S(point_3d 10 0 -4) #S(point_3d 1 1 0)"})),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("set_value_at_location OFFLOC 3\n"), std::string::npos) << out;
}

// Any flag but 1 ends after the location step: NIL, found_item untouched.
TEST(ProjectAxialOffsets, AFlagOtherThanOneMakesNoFindNorApply) {
  std::string out = run("result get_work_context OFFCTX\nset found_item OLD\n" + offsets_results,
                        "call project_axial_offsets POS 8 6 OBJ 0\n", "show found_item\n");
  EXPECT_EQ(out, lines(offsets_calls) + lines({"=> NIL", "@3088 = OLD"}));
}

// A failed find is reported; found_item is NIL and the apply step runs with
// it.  A status that is not clear is the steps' information: the apply
// step's is the function's value.
TEST(ProjectAxialOffsets, AFailedFindLeavesNilForTheApplyStep) {
  std::string out = run("result get_work_context OFFCTX\nset found_item OLD\n" + offsets_results +
                            "throw find_in_current_object trevix3:c516 WHY\nresult compose_failure_message TEXT\n",
                        "call project_axial_offsets POS 8 6 OBJ 1\n", "show found_item\n");
  EXPECT_EQ(out, lines(offsets_calls) +
                     lines({"get_current_object", "find_in_current_object @3089 NIL @2463 @3091 NIL",
                            "outcome_from_throw WHY", "compose_failure_message @523", "report_message TEXT",
                            "apply_to_found_item NIL @3092 @3093", "=> NIL", "@3088 = NIL"}));
  std::string busy = run("set step_status BUSY\n" + offsets_results, "call project_axial_offsets POS 8 6 OBJ 1\n",
                         "show found_item\n");
  EXPECT_TRUE(busy.ends_with(lines({"apply_to_found_item BUSY @3092 @3093", "=> BUSY", "@3088 = BUSY"}))) << busy;
}

// A status that is not clear is read a second time for the step's
// information (trace all shows both reads).
TEST(ProjectAxialOffsets, AStatusThatIsNotClearIsReadTwice) {
  std::string out = test::run_session("trace off\nload trevix3\nset step_status BUSY\n" + offsets_results +
                                          "trace all\ncall project_axial_offsets POS 8 6 OBJ 0\n",
                                      "all", "trevix3");
  std::string circle = lines({"symbol_value @514", "symbol_value @3077", "add_circle @1246 #S(point_2d 4 6) 8"});
  EXPECT_NE(out.find(circle + lines({"symbol_value @519", "symbol_value @519", "symbol_value @513"})),
            std::string::npos)
      << out;
}

// The unguarded slot reads need a point_3d: an error there goes on to the
// caller, with nothing given back (the function saves nothing).
TEST(ProjectAxialOffsets, APositionThatCarriesToNoPointEndsItWithTheError) {
  std::string out = run("", "call project_axial_offsets POS 8 6 OBJ 1\n");
  EXPECT_EQ(out, lines({"get_work_context", "transform_position POS @533 @534 @535 NIL", "project_to_point_2d NIL"}) +
                     "!! siLstructure_ref: NIL is not a structure of type point_3d\n");
}

// ---------------------------------------------------------- axial_hexagon_build

// The core builds' host: the state they save and give back, the fresh
// context and the centre C = (1, 2) of the element's plane, then what
// project_axial_offsets finds.
const std::string core_host =
    "results get_work_context CTX | FRESH | OFFCTX\n"
    "results get_host_mode MODE | OWN_MODE\n"
    "results project_to_point_2d #S(point_2d 1 2) | #S(point_2d 4 6)\n";
const std::string centre = "#S(point_2d 1 2)";
const std::string plane_lines =
    lines({"get_work_context", "transform_position POS @533 @534 @535 FRESH", "project_to_point_2d TPOS"});
// project_axial_offsets with the first size 8 and the depth 6, as above.
std::string offsets_lines() {
  return lines({"project_axial_offsets POS 8 6 OBJ 1"}) + lines(offsets_calls) + lines(find_calls) +
         lines({"apply_to_found_item NIL @3092 @3093"});
}

// Depth 6, size 8, second size 10, second depth 3, hexagon 12, amount 5: the
// offset point (10/2, 0, 3) about C, the amount 1/4 * 10, the hexagon of
// size 12/2 about C; the mode read at entry is given back after the one
// draw_regular_polygon keeps.
TEST(AxialHexagonBuild, OnTheSelectionDrawsTheCircleTheOffsetAndTheHexagonAboutTheCentre) {
  std::string out = run(core_host + "result get_current_object CURRENT\n" +
                            "results transform_position TPOS | #S(point_3d 4 6 9) | OFFLOC | AXLOC\n",
                        "call axial_hexagon_build 6 POS SEL (I1 I2) OBJ 8 10 3 12 5 0\n",
                        "show axial_offset_point\nshow axial_offset_amount\n");
  EXPECT_EQ(out,
            lines({"get_work_context", "get_host_mode", "set_host_mode @518",
                   "create_named_element @525 @526 @2469 @528 @529 SEL @1244 POS"}) +
                plane_lines + offsets_lines() +
                lines({"apply_fixed_settings @2474 @2464 @2465", "add_circle @1246 " + centre + " 10",
                       "apply_profile_to_object_by_amount @234 OBJ @542 3", "point_3d 5 0 3",
                       "add_points #S(point_3d 5 0 3) " + centre,
                       "transform_position #S(point_3d 6 2 3) @533 FRESH @535 @534", "set_value_at_location AXLOC 5/2",
                       "create_named_element @525 @526 @2478 @2479 @2480 FRESH @2481 3",
                       "draw_regular_polygon 6 " + centre + " 6 0", "apply_profile_by_amount @542 5",
                       "finish_named_result @2482", "finish_named_result @2483", "set_work_context CTX",
                       "set_host_mode MODE", "=> NIL", "@2473 = #S(point_3d 6 2 3)", "@2476 = 5/2"}));
}

// Any variant but 0 creates on the first item (NIL for an empty list) and
// applies the angle script_angle_value holds then.
TEST(AxialHexagonBuild, OnTheItemListCreatesOnTheFirstItemAndAppliesTheAngle) {
  for (const std::string& items : {std::string("(I1 I2)"), std::string("NIL")}) {
    std::string first = items == "NIL" ? "NIL" : "I1";
    std::string out = run(core_host + "set script_angle_value 7\n",
                          "call axial_hexagon_build 6 POS SEL " + items + " OBJ 8 10 3 12 5 1\n");
    EXPECT_NE(
        out.find(lines({"set_host_mode @518", "create_named_element @525 @526 @2470 @1925 @1926 POS @1927 " + first,
                        "apply_amount_to_element @2471 @652 @653 @1932 @654 7", "get_work_context"})),
        std::string::npos)
        << out;
  }
}

// An error outside the guarded steps (here project_axial_offsets finding no
// point to read) still gives back the work context and the host mode, then
// goes on.
TEST(AxialHexagonBuild, AnErrorOutsideItsStepsGivesTheStatesBackBeforeItGoesOn) {
  std::string out = run(core_host, "call axial_hexagon_build 6 POS SEL (I1 I2) OBJ 8 10 3 12 5 0\n");
  EXPECT_TRUE(out.ends_with(lines({"project_to_point_2d NIL", "set_work_context CTX", "set_host_mode MODE"}) +
                            "!! siLstructure_ref: NIL is not a structure of type point_3d\n"))
      << out;
}

// --------------------------------------------------------- angled_hexagon_build

// The choice 1 gives the 45 degree outline: h = -1/2 * 10 = -5, the base
// h tan (45 pi / 180); the circle 1/2 (1/2 * 10) about C, then the hexagon.
TEST(AngledHexagonBuild, DrawsTheTriangleOfTheChosenAngleThenTheCircleAndTheHexagon) {
  std::string base = num(-5 * std::tan(45 * (3.141592653589793 / 180)));
  std::string out =
      run(core_host + "results get_current_object CUR | CURRENT\n" +
              "results transform_position TPOS | #S(point_3d 4 6 9) | OFFLOC\n",
          "call angled_hexagon_build 6 POS SEL (I1 I2) OBJ 8 10 UNREAD 12 5 0 1\n", "show outline_angle\n");
  EXPECT_EQ(out,
            lines({"get_work_context", "get_current_object", "get_host_mode", "set_host_mode @518",
                   "create_named_element @525 @526 @2780 @528 @529 SEL @1244 POS"}) +
                plane_lines + offsets_lines() +
                lines({"apply_fixed_settings @2474 @2464 @2465",
                       "create_named_element @525 @526 @2785 @1925 @1926 POS @1927 @2249 @530 @1437",
                       "point_2d 0 0",
                       "point_2d 0 -5",
                       "point_2d " + base + " 0",
                       "add_polyline #S(point_2d 0 0) #S(point_2d 0 -5) #S(point_2d " + base + " 0) #S(point_2d 0 0)",
                       "apply_profile_to_object_by_key @234 @2793 @653 @2249",
                       "apply_named_item_to_object @2794 OBJ @549 @2795 @2796 @552",
                       "set_work_context FRESH",
                       "add_circle @537 " + centre + " 5/2",
                       "set_current_object OBJ",
                       "apply_profile_to_object @2798 OBJ",
                       "apply_fixed_settings @2474 @2464 @2465",
                       "draw_regular_polygon 6 " + centre + " 6 0",
                       "apply_profile_by_amount @542 5",
                       "finish_named_result @2799",
                       "finish_named_result @2800",
                       "set_work_context CTX",
                       "set_current_object CUR",
                       "set_host_mode MODE",
                       "=> NIL",
                       "@2784 = 45"}));
}

TEST(AngledHexagonBuild, AnyOtherChoiceGivesFortyNineDegrees) {
  for (const char* choice : {"0", "2"}) {
    std::string out = run(core_host + "results transform_position TPOS | #S(point_3d 4 6 9) | OFFLOC\n",
                          std::string("call angled_hexagon_build 6 POS SEL NIL OBJ 8 10 3 12 5 0 ") + choice + "\n",
                          "show outline_angle\n");
    EXPECT_TRUE(out.ends_with(lines({"@2784 = 49"}))) << out;
    EXPECT_NE(out.find("point_2d " + num(-5 * std::tan(49 * (3.141592653589793 / 180))) + " 0\n"), std::string::npos)
        << out;
  }
}

// ---------------------------------------------------------- plain_hexagon_build

// On the item list: size 9 draws the circle and sets 1/3 * 9 at the fixed
// location, the find and apply steps follow, then the hexagon 12/2.
TEST(PlainHexagonBuild, DrawsTheCircleSetsTheLocationFindsAndDrawsTheHexagon) {
  std::string out = run(core_host + "result get_current_object CURRENT\nresult transform_position TPOS\n",
                        "call plain_hexagon_build 6 POS SEL (I1 I2) OBJ 9 12 5 1\n", "show plain_location_amount\n");
  EXPECT_EQ(
      out,
      lines({"get_work_context", "get_host_mode", "set_host_mode @518",
             "create_named_element @525 @526 @3344 @1925 @1926 POS @1927 I1"}) +
          plane_lines +
          lines({"add_circle @1246 " + centre + " 9", "apply_profile_to_object_by_amount @540 @234 OBJ @542 6",
                 "set_value_at_location @3347 @3348 @3349 @3350 @3351 3"}) +
          lines(find_calls) +
          lines({"apply_to_found_item NIL @3092 @3352", "apply_fixed_settings @2474 @2464 @2465",
                 "draw_regular_polygon 6 " + centre + " 6 0", "apply_profile_by_amount @542 5",
                 "finish_named_result @3353", "set_work_context CTX", "set_host_mode MODE", "=> NIL", "@3345 = 3"}));
  std::string on_selection =
      run(core_host + "result transform_position TPOS\n", "call plain_hexagon_build 6 POS SEL (I1 I2) OBJ 9 12 5 0\n");
  EXPECT_NE(
      on_selection.find(lines({"create_named_element @525 @526 @3343 @528 @529 SEL @1244 POS", "get_work_context"})),
      std::string::npos)
      << on_selection;
}

// ------------------------------------------------------- profiled_hexagon_build

// w = 20, h = 10, s = 4: k = 5, the chain (5, 10) (0, 10) (0, 0) (10, 0)
// (10, 4), the arc through (3/2 * 5, 4 + 1/2 * 6); the hexagon 17/2 across
// corners about the position moved through the first element's plane; the
// amount h - s = 6; the work context found at entry is the one given back.
TEST(ProfiledHexagonBuild, DrawsTheArcClosedOutlineAndTheHexagonAcrossCorners) {
  std::string out =
      run("results get_work_context SAVED | KEPT | OFFCTX | HEXCTX\nresults get_host_mode MODE | OWN_MODE\n"
          "results get_current_object CUR | CURRENT\n"
          "results transform_position #S(point_3d 4 6 9) | OFFLOC | TP1 | BACK | HC\n"
          "results project_to_point_2d #S(point_2d 4 6) | #S(point_2d 3 4) | #S(point_2d 7 8)\n",
          "call profiled_hexagon_build 8 6 POS REF OBJ 20 10 17 4 1\n", "show profile_amount_value\n");
  EXPECT_EQ(out, lines({"get_work_context", "get_current_object", "get_host_mode", "set_host_mode @518",
                        "create_named_element @525 @526 @3095 @528 @529 REF", "get_work_context"}) +
                     offsets_lines() +
                     lines({"transform_position POS @533 @534 @535 KEPT",
                            "project_to_point_2d TP1",
                            "transform_position #S(point_2d 3 4) @533 KEPT @535 @534",
                            "create_named_element @525 @526 @3097 @1925 @1926 BACK @1927 @2249 @530 @1932",
                            "point_2d 15/2 7",
                            "point_2d 5 10",
                            "point_2d 0 10",
                            "point_2d 0 0",
                            "point_2d 10 0",
                            "point_2d 10 4",
                            "add_polyline #S(point_2d 5 10) #S(point_2d 0 10) #S(point_2d 0 0) #S(point_2d 10 0) "
                            "#S(point_2d 10 4)",
                            "add_arc @3107 #S(point_2d 10 4) #S(point_2d 5 10) #S(point_2d 15/2 7)",
                            "apply_profile_to_object_by_key @234 OBJ @653 @1932",
                            "create_named_element @525 @526 @3108 @2479 @2480 KEPT @2481 10",
                            "get_work_context",
                            "transform_position BACK @533 @534 @535 HEXCTX",
                            "project_to_point_2d HC",
                            "draw_regular_polygon 17/2 #S(point_2d 7 8) 6 1",
                            "apply_profile_by_amount @542 6",
                            "apply_fixed_settings @2474 @2464 @2465",
                            "set_work_context KEPT",
                            "finish_named_result @3111",
                            "finish_named_result @3112",
                            "finish_named_result @3113",
                            "set_work_context SAVED",
                            "set_current_object CUR",
                            "set_host_mode MODE",
                            "=> NIL",
                            "@2596 = 6"}));
}

// A table value that is no number fails in the unguarded arithmetic: the
// three saved states are given back, the work context from the script's own
// global, and the error goes on.
TEST(ProfiledHexagonBuild, AnErrorInItsArithmeticGivesTheThreeStatesBack) {
  std::string out =
      run("results get_work_context SAVED | KEPT | OFFCTX\nresults get_current_object CUR | CURRENT\n"
          "result get_host_mode MODE\nresults transform_position #S(point_3d 4 6 9) | OFFLOC\n"
          "results project_to_point_2d #S(point_2d 4 6)\n",
          "call profiled_hexagon_build 8 6 POS REF OBJ WIDE 10 17 4 1\n");
  EXPECT_TRUE(out.ends_with(lines({"set_work_context SAVED", "set_current_object CUR", "set_host_mode MODE"}) +
                            "!! number_times: WIDE is not a number\n"))
      << out;
}

// --------------------------------------------------------- arched_hexagon_build

// w = 20 (from its global, not the argument), h = 16: X1 = 10 * 3/4, X2 =
// 10, X3 = 10 * 9/10; the arc points at 7/8 and 1/8 of h, the side line from
// 1/4 h to 3/4 h; the hexagon 20/2 across flats and the circle of the
// global's size about the centre in the first element's work context.
TEST(ArchedHexagonBuild, DrawsTheTwoArcOutlineFromTheGlobalsAndTheHexagonAndCircle) {
  std::string out =
      run("set trevix3:c2053 20\nset arched_circle_size 3\nset build_variant_flag 0\n"
          "results get_work_context CTX | KEPT | OUTLINE\nresults get_host_mode MODE | OWN_MODE\n"
          "results get_current_object CUR | CURRENT\nresults transform_position TP1 | BACK\n"
          "result project_to_point_2d #S(point_2d 1 2)\n",
          "call arched_hexagon_build 99 98 16 OBJ POS REF (I1 I2)\n");
  EXPECT_EQ(out,
            lines({"get_current_object",
                   "get_work_context",
                   "get_host_mode",
                   "set_host_mode @518",
                   "create_named_element @525 @526 @3913 @528 @529 REF",
                   "get_work_context",
                   "transform_position POS @533 @534 @535 KEPT",
                   "project_to_point_2d TP1",
                   "transform_position " + centre + " @533 KEPT @535 @534",
                   "create_named_element @525 @526 @3917 @1925 @1926 BACK @1927 @2249 @530 @1932",
                   "get_work_context",
                   "point_2d 9 14",
                   "point_2d 9 2",
                   "point_2d 15/2 16",
                   "point_2d 0 16",
                   "point_2d 0 0",
                   "point_2d 15/2 0",
                   "point_2d 10 4",
                   "point_2d 10 12",
                   "add_polyline #S(point_2d 15/2 16) #S(point_2d 0 16) #S(point_2d 0 0) #S(point_2d 15/2 0)",
                   "add_arc @3107 #S(point_2d 15/2 0) #S(point_2d 10 4) #S(point_2d 9 2)",
                   "add_arc @3107 #S(point_2d 10 12) #S(point_2d 15/2 16) #S(point_2d 9 14)",
                   "add_line @1931 #S(point_2d 10 4) #S(point_2d 10 12)",
                   "apply_profile_to_object_by_key @234 OBJ @653 @1932",
                   "set_work_context KEPT",
                   "draw_regular_polygon 10 " + centre + " 6 0",
                   "apply_profile_to_object @2798 OBJ",
                   "apply_fixed_settings @2474 @2464 @2465",
                   "add_circle @1246 " + centre + " 3",
                   "apply_profile_to_object_variant @2798 OBJ"}) +
                lines(find_calls) +
                lines({"apply_to_found_item NIL @3092 @3926", "finish_named_result @3927", "finish_named_result @3928",
                       "set_work_context CTX", "set_current_object CUR", "set_host_mode MODE", "=> NIL"}));
}

// On the item list the angle is set to its default before the element is
// created on the first item; an empty list gives NIL.
TEST(ArchedHexagonBuild, OnTheItemListSetsTheDefaultAngleAndCreatesOnTheFirstItem) {
  for (const std::string& items : {std::string("(I1 I2)"), std::string("NIL")}) {
    std::string out =
        run("set trevix3:c2053 20\nset build_variant_flag 1\nresult project_to_point_2d " + centre + "\n",
            "call arched_hexagon_build 99 98 16 OBJ POS REF " + items + "\n", "show script_angle_value\n");
    std::string first = items == "NIL" ? "NIL" : "I1";
    EXPECT_NE(
        out.find(lines({"set_host_mode @518", "create_named_element @525 @526 @3914 @1925 @1926 POS @1927 " + first,
                        "get_work_context"})),
        std::string::npos)
        << out;
    EXPECT_TRUE(out.ends_with(lines({"@2250 = @1923"}))) << out;
  }
}

// ----------------------------------------------------- four_variant_round_build

// Diameters 5 and 8: circles of 5/2 and 4 about the centre, halved inside
// their steps; on the item list the default angle is set and applied.
TEST(FourVariantRoundBuild, DrawsTwoCirclesOfHalfTheDiametersAndTheProfile) {
  std::string restore = lines(
      {"finish_named_result @4301", "set_work_context CTX", "set_current_object CUR", "set_host_mode MODE", "=> NIL"});
  std::string host =
      "results get_work_context CTX | FRESH\nresult get_current_object CUR\nresult get_host_mode MODE\n"
      "result transform_position TPOS\nresult project_to_point_2d " +
      centre + "\n";
  std::string circles = plane_lines + lines({"add_circle @537 " + centre + " 5/2", "add_circle @537 " + centre + " 4",
                                             "apply_profile_to_object_by_amount @234 OBJ @542 3"});
  EXPECT_EQ(run(host + "set build_variant_flag 0\nset script_angle_value 7\n",
                "call four_variant_round_build 5 8 3 OBJ POS REF (I1 I2)\n", "show script_angle_value\n"),
            lines({"get_current_object", "get_work_context", "get_host_mode", "set_host_mode @518",
                   "create_named_element @525 @526 @4298 @528 @529 REF"}) +
                circles + restore + "trevix3:c2250 = 7\n");
  EXPECT_EQ(run(host + "set build_variant_flag 1\n", "call four_variant_round_build 5 8 3 OBJ POS REF (I1 I2)\n"),
            lines({"get_current_object", "get_work_context", "get_host_mode", "set_host_mode @518",
                   "create_named_element @525 @526 @4299 @1925 @1926 POS @1927 I1",
                   "apply_amount_to_element @4300 @652 @653 @2249 @654 @1923"}) +
                circles + restore);
}

// With the steps disabled neither diameter is divided (a diameter that is no
// number passes), and the variant that is no number stops the script
// outside its steps after its states are given back.
TEST(FourVariantRoundBuild, DisabledStepsComputeNoSizeAndAVariantThatIsNoNumberEndsIt) {
  std::string skipped = run("set steps_enabled NIL\nset build_variant_flag 0\n",
                            "call four_variant_round_build WIDE 8 3 OBJ POS REF NIL\n");
  EXPECT_EQ(skipped.find("!!"), std::string::npos) << skipped;
  EXPECT_EQ(run("set build_variant_flag X\nresult get_current_object CUR\nresult get_work_context CTX\n"
                "result get_host_mode MODE\n",
                "call four_variant_round_build 5 8 3 OBJ POS REF (I1)\n"),
            lines({"get_current_object", "get_work_context", "get_host_mode", "set_host_mode @518",
                   "set_work_context CTX", "set_current_object CUR", "set_host_mode MODE"}) +
                "!! number_compare: X is not a number\n");
}

TEST(TableSizedBuilds, EachScriptChecksItsArgumentCount) {
  struct Case {
    const char* call;
    const char* function;
  } cases[] = {
      {"call project_axial_offsets 1 2 3 4\n", "project_axial_offsets"},
      {"call axial_hexagon_build 1 2 3 4 5 6 7 8 9 10\n", "axial_hexagon_build"},
      {"call angled_hexagon_build 1 2 3 4 5 6 7 8 9 10 11\n", "angled_hexagon_build"},
      {"call plain_hexagon_build 1 2 3 4 5 6 7 8\n", "plain_hexagon_build"},
      {"call profiled_hexagon_build 1 2 3 4 5 6 7 8 9\n", "profiled_hexagon_build"},
      {"call arched_hexagon_build 1 2 3 4 5 6\n", "arched_hexagon_build"},
      {"call four_variant_round_build 1 2 3 4 5 6\n", "four_variant_round_build"},
  };
  for (const Case& c : cases) {
    std::string out = run("", c.call);
    EXPECT_TRUE(out.starts_with(std::string("!! ") + c.function + ": too few arguments")) << c.call << out;
  }
}

}  // namespace
