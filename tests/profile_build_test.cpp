// two_arc_profile_build and four_arc_profile_build, called by their symbols
// as the profile commands' build triggers call them.  Every constant prints
// as trevix2:cN (written @N below), so each expected line reads like its row
// in the script's step list; the coordinates are worked out here from the
// scripts' formulas, with the angles and factors of trevix2.data.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support.h"

namespace {

using test::marked_lines;

// The angles and factors the data file gives the scripts.
const double two_arc_a1 = 0.5235987755982988;   // pi/6
const double two_arc_a2 = 1.0471975511965976;   // pi/3
const double four_arc_a1 = 0.7853981633974483;  // pi/4
const double four_arc_a2 = 0.7853981633974483;  // pi/4
const double four_arc_a3 = 1.0471975511965976;  // pi/3
const double four_arc_a4 = 0.5235987755982988;  // pi/6

std::string num(double x) { return host::print(make_float(x)); }

// A vertex: its coordinates as point_2d receives them, and the point.
struct Vertex {
  std::string x, y;
  std::string coordinates() const { return x + " " + y; }
  std::string point() const { return "#S(point_2d " + coordinates() + ")"; }
};

// The operation of each line of `out`, one a line (=> and !! lines whole).
std::string operations(const std::string& out) {
  std::string ops;
  std::size_t at = 0;
  while (at < out.size()) {
    std::size_t end = out.find('\n', at);
    std::string line = out.substr(at, end - at);
    ops += (line.rfind("=>", 0) == 0 || line.rfind("!!", 0) == 0 ? line : line.substr(0, line.find(' '))) + "\n";
    at = end + 1;
  }
  return ops;
}

std::string repeated(const std::string& line, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += line + "\n";
  return s;
}

// The host state the scripts save and give back, the fresh context and the
// carried position; the projected origin is O.
const char* const host_state =
    "trace off\n"
    "load trevix2\n"
    "result get_current_object SAVED_OBJ\n"
    "result get_host_mode SAVED_MODE\n"
    "results get_work_context SAVED_CTX | FRESH_CTX\n"
    "results transform_position TPOS | LOC1 | LOC2 | LOC3 | LOC4\n"
    "result project_to_point_2d O\n";

std::string run(const std::string& before, const std::string& call, const std::string& after = "") {
  return test::after_call(
      test::run_session(std::string(host_state) + before + "trace ops\n" + call + after, "ops", "trevix2"), call);
}

const std::string save_lines = marked_lines({"get_current_object", "get_work_context", "get_host_mode"});
const std::string restore_lines =
    marked_lines({"set_work_context SAVED_CTX", "set_current_object SAVED_OBJ", "set_host_mode SAVED_MODE"});
const std::string plane_lines = marked_lines({
    "get_work_context",
    "transform_position POS @63 @64 @65 FRESH_CTX",
    "project_to_point_2d TPOS",
});

std::string keyed_lines(const std::string& x, const std::string& y, const std::string& location,
                        const std::string& value) {
  std::string lifted = "#S(point_3d " + x + " " + y + " 5)";
  return marked_lines({"point_3d " + x + " " + y + " 5", "transform_position " + lifted + " @63 FRESH_CTX @65 @64",
                       "set_keyed_value_at_location @5351 @5352 @5353 " + location + " @5355 @5628 " + value});
}

// first_diameter 5, second_diameter 6, amount 10, circle_diameter 3:
// r1 = 5/2, r2 = 3, rc = 3/2, gx = 1/4 * 3 = 3/4, gy = 3/5 * 5/2 = 3/2.
const char* const two_arc_call = "call two_arc_profile_build 5 6 POS OBJ 10 3 (FIRST REST)\n";

TEST(TwoArcProfileBuild, DrawsTheOutlineCircleAndKeyedValuesInOrder) {
  const double a1 = two_arc_a1, a2 = two_arc_a2;
  Vertex v1{num(2.5 * std::cos(a1)), num(2.5 * std::sin(a1))};
  Vertex v2{num(2.5 * std::cos(a1)), num(3 * std::sin(a1) + 1.5)};
  Vertex v3{num(2.5 * std::cos(a1) + 0.75), num(3 * std::sin(a1) + 1.5)};
  Vertex v4{num(3 * std::cos(a2)), num(3 * std::sin(a2))};
  Vertex v5{"0", "-3"}, v6{"0", "-5/2"};
  // The centre adds gx / a1 and gy / 10 = 3/20.
  Vertex centre{num(2.5 * std::cos(a1) + 0.75 / a1), num(3 * std::sin(a1) + 3.0 / 20)};
  std::string out = run("", two_arc_call, "show two_arc_extra_offset\nshow script_angle_value\n");
  EXPECT_EQ(out, save_lines +
                     marked_lines({
                         "set_host_mode @38",
                         "create_named_element @45 @46 @5607 @53 @54 POS @55 FIRST",
                     }) +
                     plane_lines +
                     marked_lines({
                         "point_2d " + v1.coordinates(),
                         "point_2d " + v2.coordinates(),
                         "point_2d " + v3.coordinates(),
                         "point_2d " + v4.coordinates(),
                         "point_2d " + v5.coordinates(),
                         "point_2d " + v6.coordinates(),
                         "point_2d " + centre.coordinates(),
                         "add_line @1290 " + v1.point() + " " + v2.point(),
                         "add_line @1290 " + v2.point() + " " + v3.point(),
                         "add_line @1290 " + v3.point() + " " + v4.point(),
                         "add_arc @1291 O " + v5.point() + " " + v4.point(),
                         "add_line @1290 " + v5.point() + " " + v6.point(),
                         "add_arc @1291 O " + v6.point() + " " + v1.point(),
                         "apply_profile_to_object_by_amount @69 OBJ @71 10",
                         "apply_fixed_settings @77 @78 @79",
                         "add_circle @5624 " + centre.point() + " 3/2",
                         "end_profile",
                     }) +
                     keyed_lines(v4.x, v4.y, "LOC1", "3") +     // 2 * gy
                     keyed_lines(v3.x, v3.y, "LOC2", "9/10") +  // k * gy
                     marked_lines({
                         "adjust_reference_object @5632 OBJ @5633 @5634",
                         "finish_named_result @5635",
                     }) +
                     restore_lines +
                     marked_lines({
                         "=> NIL",
                         "@5610 = 25/8",  // r1 * 5/4
                         "@50 = @5603",
                     }));
}

TEST(TwoArcProfileBuild, ReturnsTheSecondValueOfItsLastStep) {
  struct Case {
    const char* what;
    std::string before, result;
  } cases[] = {
      {"every step clear", "", "=> NIL\n"},
      {"a status left after the last step", "set step_status BUSY\n", "=> BUSY\n"},
      {"the mode restore skipped with information", "set steps_enabled NIL\ndefault skipped_step_outcome T DONE\n",
       "=> DONE\n"},
      {"the mode restore failed", "set steps_enabled NIL\ndefault skipped_step_outcome NIL WHY\n", "=> NIL\n"},
  };
  for (const Case& k : cases) {
    std::string out = run(k.before, two_arc_call);
    EXPECT_EQ(out.substr(out.rfind("=>")), k.result) << k.what;
  }
}

// With steps_enabled NIL none of the 19 guarded operations runs, while every
// unguarded read, carry and point is made.
TEST(TwoArcProfileBuild, WithStepsDisabledOnlyTheUnguardedWorkCallsTheHost) {
  std::string out = run("set steps_enabled NIL\ndefault skipped_step_outcome T\n", two_arc_call);
  std::string skipped = "skipped_step_outcome";
  EXPECT_EQ(operations(out), "get_current_object\nget_work_context\nget_host_mode\n" + repeated(skipped, 2) +
                                 "get_work_context\ntransform_position\nproject_to_point_2d\n" +
                                 repeated("point_2d", 7) + repeated(skipped, 10) + "point_3d\ntransform_position\n" +
                                 skipped + "\n" + "point_3d\ntransform_position\n" + skipped + "\n" +
                                 repeated(skipped, 5) + "=> NIL\n");
  // A skipped step whose outcome starts with NIL is reported, each of the 19.
  out = run("set steps_enabled NIL\n", two_arc_call);
  EXPECT_EQ(test::lines_starting(out, "report_message"), repeated("report_message NIL", 19));
}

TEST(TwoArcProfileBuild, CreatesWithTheFirstElementOfTheList) {
  struct Case {
    const char* list;
    const char* last_operand;
  } cases[] = {{"(FIRST REST)", "FIRST"}, {"NIL", "NIL"}, {"((A B) C)", "(A B)"}};
  for (const Case& k : cases) {
    std::string out = run("", std::string("call two_arc_profile_build 5 6 POS OBJ 10 3 ") + k.list + "\n");
    EXPECT_EQ(test::lines_starting(out, "create_named_element"),
              marked_lines({std::string("create_named_element @45 @46 @5607 @53 @54 POS @55 ") + k.last_operand}))
        << k.list;
  }
}

// A throw to guarded_step_tag ends only the create step: the outline is drawn
// in the work context that get_work_context gives next.
TEST(TwoArcProfileBuild, AThrowEndsOnlyTheCreateStep) {
  std::string out =
      run("throw create_named_element guarded_step_tag OOPS\nresult outcome_from_throw NIL WHY\n", two_arc_call);
  std::string after_throw = out.substr(out.find("outcome_from_throw"));
  EXPECT_EQ(
      after_throw.substr(0, after_throw.find("\npoint_2d") + 1),
      marked_lines({"outcome_from_throw OOPS", "compose_failure_message @43", "report_message NIL"}) + plane_lines);
  EXPECT_EQ(operations(test::lines_starting(out, "add_")),
            repeated("add_line", 3) + "add_arc\nadd_line\nadd_arc\n" + "add_circle\n");
  EXPECT_NE(out.find(restore_lines + "=> NIL\n"), std::string::npos) << out;
}

// Rule 3: an error in the unguarded work leaves the script: once the host
// states are saved, the three restore steps give them back before the error
// goes on to the caller; before that, nothing is saved and nothing given
// back.
TEST(TwoArcProfileBuild, GivesBackTheSavedStatesWhenAnErrorLeavesIt) {
  std::string out = run("error point_2d no point\n", two_arc_call);
  EXPECT_EQ(out, save_lines +
                     marked_lines({
                         "set_host_mode @38",
                         "create_named_element @45 @46 @5607 @53 @54 POS @55 FIRST",
                     }) +
                     plane_lines + test::lines_starting(out, "point_2d") + restore_lines + "!! point_2d: no point\n");
  EXPECT_EQ(run("", "call two_arc_profile_build 5 6 POS OBJ 10 3 NOT_A_LIST\n"), "!! car: NOT_A_LIST is not a list\n");
  // A diameter that is no number fails in its halving, before the saves.
  out = run("", "call two_arc_profile_build NIL 6 POS OBJ 10 3 (FIRST)\n");
  EXPECT_EQ(out.rfind("!! ", 0), 0u) << out;
}

TEST(ProfileBuilds, RefuseAnotherArgumentCountBeforeAnyHostCall) {
  EXPECT_EQ(run("", "call two_arc_profile_build 5 6 POS OBJ 10 3\n"),
            "!! two_arc_profile_build: too few arguments: 6 given, 7 expected\n");
  EXPECT_EQ(run("", "call four_arc_profile_build 4 6 8 POS OBJ 10 (FIRST) EXTRA\n"),
            "!! four_arc_profile_build: too many arguments: 8 given, 7 expected\n");
}

// first_diameter 4, second_diameter 6, third_diameter 8, amount 10: the
// halves 2, 3 and 4, and the keyed amount 1/4 * (6 - 4) = 1/2.
TEST(FourArcProfileBuild, DrawsTheOutlineAndFourKeyedValuesInOrder) {
  const double a1 = four_arc_a1, a2 = four_arc_a2, a3 = four_arc_a3, a4 = four_arc_a4;
  Vertex v1{"4", "0"}, v2{"2", "0"};
  Vertex v3{num(2 * std::cos(a1)), num(2 * std::sin(a1))};
  Vertex v4{num(4 * std::cos(a2)), num(4 * std::sin(a2))};
  Vertex v5{"0", "4"}, v6{"0", "3"};
  Vertex v7{num(3 * std::cos(a3)), num(-3 * std::sin(a3))};
  Vertex v8{"4", num(-3 * std::sin(a3))};
  Vertex v9{num(4 * std::cos(a4)), num(-4 * std::sin(a4))};
  std::string out = run("", "call four_arc_profile_build 4 6 8 POS OBJ 10 (FIRST REST)\n",
                        "show four_arc_keyed_amount\nshow script_angle_value\n");
  std::vector<std::string> vertices;
  for (const Vertex* v : {&v1, &v2, &v3, &v4, &v5, &v6, &v7, &v8, &v9})
    vertices.push_back("point_2d " + v->coordinates());
  EXPECT_EQ(out, save_lines +
                     marked_lines({
                         "set_host_mode @38",
                         "create_named_element @45 @46 @5871 @53 @54 POS @55 FIRST",
                     }) +
                     plane_lines + marked_lines(vertices) +
                     marked_lines({
                         "add_line @1290 " + v1.point() + " " + v2.point(),
                         "add_arc @1291 O " + v2.point() + " " + v3.point(),
                         "add_line @1290 " + v3.point() + " " + v4.point(),
                         "add_arc @1291 O " + v4.point() + " " + v5.point(),
                         "add_line @1290 " + v5.point() + " " + v6.point(),
                         "add_arc @1291 O " + v7.point() + " " + v6.point(),
                         "add_line @1290 " + v7.point() + " " + v8.point(),
                         "add_line @1290 " + v8.point() + " " + v9.point(),
                         "add_arc @1291 O " + v9.point() + " " + v1.point(),
                         "apply_profile_to_object_by_amount @69 OBJ @71 10",
                     }) +
                     keyed_lines(v2.x, v2.y, "LOC1", "1/2") + keyed_lines(v3.x, v3.y, "LOC2", "1/2") +
                     keyed_lines(v7.x, v7.y, "LOC3", "1/2") +
                     keyed_lines(v8.x, v7.y, "LOC4", "1/4") +  // x of vertex 8, y of vertex 7, half the amount
                     marked_lines({
                         "adjust_reference_object @5632 OBJ @5633 @5634",
                         "finish_named_result @5892",
                     }) +
                     restore_lines + marked_lines({"=> NIL", "@5887 = 1/2", "@50 = @5603"}));
}

TEST(FourArcProfileBuild, EqualFirstAndSecondDiametersKeyZero) {
  std::string out = run("", "call four_arc_profile_build 6 6 8 POS OBJ 10 (FIRST)\n");
  std::string keyed = test::lines_starting(out, "set_keyed_value_at_location");
  for (const char* location : {"LOC1", "LOC2", "LOC3", "LOC4"})
    EXPECT_NE(keyed.find(std::string(location) + " trevix2:c5355 trevix2:c5628 0\n"), std::string::npos) << keyed;
}

TEST(FourArcProfileBuild, WithStepsDisabledRunsNoneOfItsTwentyOneSteps) {
  std::string out = run("set steps_enabled NIL\ndefault skipped_step_outcome T\n",
                        "call four_arc_profile_build 4 6 8 POS OBJ 10 X\n");
  std::string keyed = "point_3d\ntransform_position\nskipped_step_outcome\n";
  // The list is not read: its car is taken inside the skipped create step.
  EXPECT_EQ(operations(out), "get_current_object\nget_work_context\nget_host_mode\n" +
                                 repeated("skipped_step_outcome", 2) +
                                 "get_work_context\ntransform_position\nproject_to_point_2d\n" +
                                 repeated("point_2d", 9) + repeated("skipped_step_outcome", 10) + keyed + keyed +
                                 keyed + keyed + repeated("skipped_step_outcome", 5) + "=> NIL\n");
}

// The list's first element is taken inside the create step: a seventh
// argument that is no list fails that step alone, which is reported, and the
// outline is still drawn (two_arc_profile_build takes it before its saves).
TEST(FourArcProfileBuild, AListThatIsNoListFailsOnlyTheCreateStep) {
  std::string out = run("", "call four_arc_profile_build 4 6 8 POS OBJ 10 NOT_A_LIST\n");
  EXPECT_EQ(out.substr(0, out.find("\npoint_2d") + 1),
            save_lines +
                marked_lines({"set_host_mode @38", "outcome_from_throw \"car: NOT_A_LIST is not a list\"",
                              "compose_failure_message @43", "report_message NIL"}) +
                plane_lines);
  EXPECT_EQ(test::lines_starting(out, "create_named_element"), "");
  EXPECT_NE(out.find(restore_lines + "=> NIL\n"), std::string::npos) << out;
}

}  // namespace
