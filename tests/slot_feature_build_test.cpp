// slot_feature_build and draw_slot_outline, driven through session scripts.
// Named constants print by their names and placeholders as trevix2:cN, so each
// expected line reads like its row in the script or the outline table; the
// sessions do not name every operand identical to a constant, as a small
// integer may be one.  The outline's points come from the host's real point
// arithmetic: the sides lie w / 2 either side of the segment between the
// centres (constant 1289 is 2.0), the +o side to the left of p -> q.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support.h"

namespace {

// Prints a double as the host prints a float, so expected offsets such as 2.0 or -2.5 match the
// trace text exactly; outline_lines also uses it for the scale factor w / 2.
std::string number_text(double x) { return host::print(make_float(x)); }

// A point_2d with float coordinates, as the trace prints it.
std::string point(double x, double y) { return "#S(point_2d " + number_text(x) + " " + number_text(y) + ")"; }

// The outline of centres (px, py), (qx, qy) and width operand w, worked out
// as the host does it in doubles: n = (-dy, dx), u = n / |n|, o = u * (w / 2).
struct Outline {
  // The centres keep the integer coordinates they were given, because they pass through to the
  // drawing calls unchanged, unlike every point worked out from o.
  std::string p, q;  // the centres as given (integer coordinates)
  // Printed with float coordinates; it is the second operand of every add_points and
  // subtract_points line in the drawing.
  std::string o;     // the offset vector
  // Each is a centre plus or minus o, printed with float coordinates; the same four points are
  // both the side line ends and the arc ends.
  std::string p_plus, p_minus, q_plus, q_minus;
};

// Example: (0, 0), (10, 0), w = 4 gives n = (0, 10), length 10, o = (0.0, 2.0), p_plus (0.0, 2.0)
// and q_minus (10.0, -2.0). Callers must pass distinct centres, since equal ones make length 0 and
// the division below has nothing to divide by.
Outline outline_of(int px, int py, int qx, int qy, double w) {
  // The normal is (-dy, dx) in int, so for d = (3, 4) it is (-4, 3), the same integer point the
  // host's point_2d line prints.
  int nx = -(qy - py), ny = qx - px;  // exact, as the host negates an integer
  // The squares are formed in double, so large coordinates cannot overflow an int product.
  double length = std::sqrt(double(nx) * nx + double(ny) * ny);
  // A negative w flips o to the other side of the segment, which swaps the plus and minus points
  // without changing the call order.
  double ox = (nx / length) * (w / 2), oy = (ny / length) * (w / 2);
  // Centres print with integer coordinates, as the session script passes them in.
  auto integral = [](int x, int y) { return "#S(point_2d " + std::to_string(x) + " " + std::to_string(y) + ")"; };
  // The braces fill the fields in declaration order: p, q, o, p_plus, p_minus, q_plus, q_minus;
  // reordering the struct would silently mix up the points.
  return {integral(px, py),        integral(qx, qy),        point(ox, oy),          point(px + ox, py + oy),
          point(px - ox, py - oy), point(qx + ox, qy + oy), point(qx - ox, qy - oy)};
}

// The seven drawing calls of the outline's guarded step, each after the
// offset points it takes, computed in operand order.
std::string drawing_lines(const Outline& k) {
  const std::string& o = k.o;
  // Order is fixed and compared exactly: the axis p-q, then p+o with its guide from p, q+o with
  // its guide from q, both +o points again for the first side, both -o points for the second side,
  // then the p arc from p_plus to p_minus and the q arc from q_minus to q_plus. Each point
  // arithmetic line comes before the call that uses its result, in operand order, so the q arc
  // computes q-o before q+o.
  return "add_auxiliary_line trevix2:c1290 " + k.p + " " + k.q + "\n" + "add_points " + k.p + " " + o + "\n" +
         "add_auxiliary_line trevix2:c1290 " + k.p + " " + k.p_plus + "\n" + "add_points " + k.q + " " + o + "\n" +
         "add_auxiliary_line trevix2:c1290 " + k.q + " " + k.q_plus + "\n" + "add_points " + k.p + " " + o + "\n" +
         "add_points " + k.q + " " + o + "\n" + "add_line trevix2:c1290 " + k.p_plus + " " + k.q_plus + "\n" +
         "subtract_points " + k.p + " " + o + "\n" + "subtract_points " + k.q + " " + o + "\n" +
         "add_line trevix2:c1290 " + k.p_minus + " " + k.q_minus + "\n" + "add_points " + k.p + " " + o + "\n" +
         "subtract_points " + k.p + " " + o + "\n" + "add_arc trevix2:c1291 " + k.p + " " + k.p_plus + " " + k.p_minus +
         "\n" + "subtract_points " + k.q + " " + o + "\n" + "add_points " + k.q + " " + o + "\n" +
         "add_arc trevix2:c1291 " + k.q + " " + k.q_minus + " " + k.q_plus + "\n";
}

// When first is absent it returns a marker followed by the whole trace instead of an empty string,
// so a failing EXPECT_EQ shows both what was missing and everything that did run.
std::string from(const std::string& out, const std::string& first) {
  std::size_t at = out.find(first);
  return at == std::string::npos ? "(no " + first + " in)\n" + out : out.substr(at);
}

// The trace of one call, from its first host call on.
std::string run_outline(const std::string& before, const std::string& arguments) {
  // The same call text is handed to test::after_call, so it serves as the cut point in the session
  // output.
  std::string call = "call draw_slot_outline " + arguments + "\n";
  // Tracing stays off while loading and running the `before` setup lines, and `trace ops` comes
  // just before the call, so setup host calls never appear in the returned trace.
  return test::after_call(test::run_session("trace off\nload trevix2\n" + before + "trace ops\n" + call), call);
}

// ------------------------------------------------------------- outline

TEST(SlotOutline, HorizontalSegment) {
  // p = (0, 0), q = (10, 0), w = 4: d = (10, 0), n = (0, 10), u = (0, 1),
  // o = (0, 2); the +o side is y = 2, the -o side y = -2.
  std::string p = "#S(point_2d 0 0)", q = "#S(point_2d 10 0)", o = "#S(point_2d 0.0 2.0)";
  // Hand-worked side ends for o = (0.0, 2.0); they are floats because o is, even though the
  // centres are integers.
  std::string p_plus = "#S(point_2d 0.0 2.0)", p_minus = "#S(point_2d 0.0 -2.0)";
  std::string q_plus = "#S(point_2d 10.0 2.0)", q_minus = "#S(point_2d 10.0 -2.0)";
  // The trace runs from d = q - p to the integer normal (0, 10), its float unit vector (0.0, 1.0)
  // and that vector scaled by 2.0 = 4 / 2, then the drawing; the call returns NIL.
  EXPECT_EQ(run_outline("", p + " " + q + " 4"), "subtract_points " + q + " " + p +
                                                     "\n"
                                                     "point_2d 0 10\n"
                                                     "normalize_vector #S(point_2d 0 10)\n"
                                                     "scale_vector #S(point_2d 0.0 1.0) 2.0\n"
                                                     "add_auxiliary_line trevix2:c1290 " +
                                                     p + " " + q +
                                                     "\n"
                                                     "add_points " +
                                                     p + " " + o +
                                                     "\n"
                                                     "add_auxiliary_line trevix2:c1290 " +
                                                     p + " " + p_plus +
                                                     "\n"
                                                     "add_points " +
                                                     q + " " + o +
                                                     "\n"
                                                     "add_auxiliary_line trevix2:c1290 " +
                                                     q + " " + q_plus +
                                                     "\n"
                                                     "add_points " +
                                                     p + " " + o +
                                                     "\n"
                                                     "add_points " +
                                                     q + " " + o +
                                                     "\n"
                                                     "add_line trevix2:c1290 " +
                                                     p_plus + " " + q_plus +
                                                     "\n"
                                                     "subtract_points " +
                                                     p + " " + o +
                                                     "\n"
                                                     "subtract_points " +
                                                     q + " " + o +
                                                     "\n"
                                                     "add_line trevix2:c1290 " +
                                                     p_minus + " " + q_minus +
                                                     "\n"
                                                     "add_points " +
                                                     p + " " + o +
                                                     "\n"
                                                     "subtract_points " +
                                                     p + " " + o +
                                                     "\n"
                                                     "add_arc trevix2:c1291 " +
                                                     p + " " + p_plus + " " + p_minus +
                                                     "\n"
                                                     "subtract_points " +
                                                     q + " " + o +
                                                     "\n"
                                                     "add_points " +
                                                     q + " " + o +
                                                     "\n"
                                                     "add_arc trevix2:c1291 " +
                                                     q + " " + q_minus + " " + q_plus +
                                                     "\n"
                                                     "=> NIL\n");
}

// The expected drawing comes from outline_of, while each hand-written normal string checks the
// (-dy, dx) step independently of that helper.
TEST(SlotOutline, SlantedAndOtherSegments) {
  struct Case {
    const char* what;
    int px, py, qx, qy;
    // The width as script text, so the operand prints exactly as given; `width` holds the same
    // value as a double for outline_of.
    const char* w;
    double width;
    const char* normal;  // the point_2d (-dy, dx) made from d
  } cases[] = {
      // d = (3, 4), |d| = 5, o = (-4, 3): sides through (-2, 6)-(1, 10) and (6, 0)-(9, 4)
      {"slanted 3-4-5 segment", 2, 3, 5, 7, "10", 10, "point_2d -4 3\n"},
      {"the same segment the other way round: the sides change places", 5, 7, 2, 3, "10", 10, "point_2d 4 -3\n"},
      {"a negative width turns o round", 0, 0, 10, 0, "-4", -4, "point_2d 0 10\n"},
      {"an odd width gives a half offset", 2, -1, 2, 7, "5", 5, "point_2d -8 0\n"},
      {"a width of 0 puts everything on the axis", 0, 0, 6, 8, "0", 0, "point_2d -8 6\n"},
  };
  // Example for the odd width: (2, -1) to (2, 7) gives d = (0, 8), normal (-8, 0), u = (-1, 0) and
  // o = (-2.5, 0), so the sides lie at x = -0.5 and x = 4.5.
  for (const Case& k : cases) {
    Outline e = outline_of(k.px, k.py, k.qx, k.qy, k.width);
    std::string out = run_outline("", e.p + " " + e.q + " " + k.w);
    // The d and normal lines must appear next to each other, proving the normal is built directly
    // from the subtraction's result.
    EXPECT_NE(out.find(std::string("subtract_points ") + e.q + " " + e.p + "\n" + k.normal), std::string::npos)
        << k.what << "\n"
        << out;
    // Everything from the first guide line to the end must match exactly, return value included.
    EXPECT_EQ(from(out, "add_auxiliary_line"), drawing_lines(e) + "=> NIL\n") << k.what;
  }
  // The slanted case by hand: the side ends are the arc ends.
  std::string out = run_outline("", "#S(point_2d 2 3) #S(point_2d 5 7) 10");
  // u = (-4, 3) / 5 and o = u * (10 / 2) = (-4, 3), so the +o side runs from (2-4, 3+3) = (-2, 6)
  // to (5-4, 7+3) = (1, 10).
  EXPECT_NE(out.find("add_line trevix2:c1290 #S(point_2d -2.0 6.0) #S(point_2d 1.0 10.0)\n"), std::string::npos) << out;
  // The -o side: (2+4, 3-3) = (6, 0) to (5+4, 7-3) = (9, 4).
  EXPECT_NE(out.find("add_line trevix2:c1290 #S(point_2d 6.0 0.0) #S(point_2d 9.0 4.0)\n"), std::string::npos) << out;
  // The arc about p runs from its +o end to its -o end.
  EXPECT_NE(out.find("add_arc trevix2:c1291 #S(point_2d 2 3) #S(point_2d -2.0 6.0) #S(point_2d 6.0 0.0)\n"),
            std::string::npos)
      << out;
  // The arc about q runs the other way, from its -o end to its +o end, so the two arcs and the
  // sides close the outline.
  EXPECT_NE(out.find("add_arc trevix2:c1291 #S(point_2d 5 7) #S(point_2d 9.0 4.0) #S(point_2d 1.0 10.0)\n"),
            std::string::npos)
      << out;
}

// d and its normal are both (0, 0), so the unguarded normalize_vector raises an error; there is no
// scale, no drawing and no return value, only the error line.
TEST(SlotOutline, CoincidentCentresLeaveThroughTheZeroVectorError) {
  std::string out = run_outline("", "#S(point_2d 3 3) #S(point_2d 3 3) 4");
  EXPECT_EQ(out,
            "subtract_points #S(point_2d 3 3) #S(point_2d 3 3)\n"
            "point_2d 0 0\n"
            "normalize_vector #S(point_2d 0 0)\n"
            "!! normalize_vector: #S(point_2d 0 0) is the zero vector\n");
}

// A throw to guarded_step_tag on the first side line stops the guarded step: the trace shows the
// drawing up to and including that add_line, then one failure report, and the call still returns
// NIL, with no second side and no arcs.
TEST(SlotOutline, AThrowFromTheFirstSideEndsTheDrawingWithOneReport) {
  Outline e = outline_of(0, 0, 10, 0, 4);
  std::string out =
      run_outline("throw add_line guarded_step_tag OOPS\nresult compose_failure_message MSG\n", e.p + " " + e.q + " 4");
  std::string drawn = drawing_lines(e);
  // find("add_line") cannot match add_auxiliary_line, whose letters differ after "add_", so the
  // cut lands on the first side line.
  std::string before_side = drawn.substr(0, drawn.find("add_line"));
  EXPECT_EQ(from(out, "add_auxiliary_line"), before_side + "add_line trevix2:c1290 " + e.p_plus + " " + e.q_plus +
                                                 "\n"
                                                 "outcome_from_throw OOPS\n"
                                                 "compose_failure_message step_failure_message_key\n"
                                                 "report_message MSG\n"
                                                 "=> NIL\n");
}

// The offset geometry sits outside the guarded step and still runs; with steps disabled,
// skipped_step_outcome replaces the whole drawing and its second result, DONE, becomes the call's
// value.
TEST(SlotOutline, DisabledStepsStillWorkOutTheOffset) {
  std::string out = run_outline("set steps_enabled NIL\nresult skipped_step_outcome T DONE\n",
                                "#S(point_2d 0 0) #S(point_2d 10 0) 4");
  EXPECT_EQ(out,
            "subtract_points #S(point_2d 10 0) #S(point_2d 0 0)\n"
            "point_2d 0 10\n"
            "normalize_vector #S(point_2d 0 10)\n"
            "scale_vector #S(point_2d 0.0 1.0) 2.0\n"
            "skipped_step_outcome skipped_step_key skipped_step_value\n"
            "=> DONE\n");
}

// The arity is checked before any host call, so the trace holds only the error line.
TEST(SlotOutline, WrongArgumentCount) {
  struct Case {
    const char* arguments;
    const char* message;
  } cases[] = {
      {"#S(point_2d 0 0) #S(point_2d 1 0)", "!! draw_slot_outline: too few arguments: 2 given, 3 expected\n"},
      {"#S(point_2d 0 0) #S(point_2d 1 0) 4 5", "!! draw_slot_outline: too many arguments: 4 given, 3 expected\n"},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(run_outline("", k.arguments), k.message) << k.arguments;
  }
}

// ---------------------------------------------------------------- build

// The host state the script saves, and what its unguarded reads return: the
// centres project to (0, 0) and (10, 0).
const char* const fixed_results =
    "trace off\n"
    "load trevix2\n"
    "result get_current_object SAVED_OBJ\n"
    "result get_host_mode SAVED_MODE\n"
    "results get_work_context SAVED_CTX | FRESH_CTX\n"
    "results transform_position TPOS1 | TPOS2\n"
    "results project_to_point_2d #S(point_2d 0 0) | #S(point_2d 10 0)\n";

// The 14 arguments: slot type, size selector, profile amount, no-apply flag,
// target object, variant A reference, variant B selection, the two centre
// positions, the first, second and alternative first outline sizes, the
// closing value and the second profile amount.
struct BuildArguments {
  // Only these six of the 14 arguments vary; build_call fixes the rest as symbols. Brace
  // initialisation fills them in declaration order, so {"2", "NIL", "T"} sets type, selector and
  // no_apply.
  std::string type = "1", selector = "NIL", no_apply = "NIL";
  std::string first_size = "2", second_size = "3", alternative_size = "5";
};

// Positions: 1 type, 2 selector, 3 PAMT, 4 no_apply, 5 OBJ, 6 REF, 7 (FIRST REST), 8 and 9 the
// centres, 10 to 12 the sizes, 13 CLOSING, 14 PAMT2.
std::string build_call(const BuildArguments& a) {
  return "call slot_feature_build " + a.type + " " + a.selector + " PAMT " + a.no_apply +
         " OBJ REF (FIRST REST) POS1 POS2 " + a.first_size + " " + a.second_size + " " + a.alternative_size +
         " CLOSING PAMT2\n";
}

// fixed_results always runs first, so each `before` adds to that fixed host state rather than
// starting empty; the statements text is handed to test::after_call as its cut point.
std::string run_build(const std::string& before, const std::string& statements) {
  return test::after_call(test::run_session(std::string(fixed_results) + before + "trace ops\n" + statements),
                          statements);
}

// The outline about the projected centres (0, 0) and (10, 0) for a width
// operand w: its call, its unguarded geometry and its drawing calls.
std::string outline_lines(int w) {
  // The scale factor prints as w / 2.0 through number_text, e.g. 4 gives 2.0 and 6 gives 3.0; both
  // outlines in these tests use the projected centres (0, 0) and (10, 0).
  return "draw_slot_outline #S(point_2d 0 0) #S(point_2d 10 0) " + std::to_string(w) + "\n" +
         "subtract_points #S(point_2d 10 0) #S(point_2d 0 0)\n"
         "point_2d 0 10\n"
         "normalize_vector #S(point_2d 0 10)\n"
         "scale_vector #S(point_2d 0.0 1.0) " +
         number_text(w / 2.0) + "\n" + drawing_lines(outline_of(0, 0, 10, 0, w));
}

// The tests expect this exact restore order after finish_named_result, and on an error that leaves
// the script.
const char* const restore_lines =
    "set_work_context SAVED_CTX\n"
    "set_current_object SAVED_OBJ\n"
    "set_host_mode SAVED_MODE\n";

// Statements 1 to 9 with the element of variant A.
const char* const opening_lines =
    "get_current_object\n"
    "set_current_object OBJ\n"
    "get_work_context\n"
    "get_host_mode\n"
    "set_host_mode script_host_mode\n"
    "create_named_element trevix2:c45 trevix2:c46 trevix2:c1279 trevix2:c48 trevix2:c49 REF\n"
    "get_work_context\n"
    "transform_position POS1 transform_from_key fixed_frame transform_to_key FRESH_CTX\n"
    "transform_position POS2 transform_from_key fixed_frame transform_to_key FRESH_CTX\n"
    "project_to_point_2d TPOS1\n"
    "project_to_point_2d TPOS2\n";

// The first width is 4, twice the first size 2, because the selector is NIL. The shown globals
// prove the build stores the projected centres, the width, the closing value, the three saved
// states and the second work context returned.
TEST(SlotFeatureBuild, OneOutlineAppliedToTheTarget) {
  std::string out = run_build(
      "set build_variant_flag 0\n",
      build_call({}) +
          "show slot_first_center\nshow slot_second_center\nshow slot_outline_width\nshow slot_closing_value\n"
          "show saved_current_object\nshow saved_work_context\nshow saved_host_mode\nshow fresh_work_context\n");
  EXPECT_EQ(out, std::string(opening_lines) + outline_lines(4) +
                     "apply_profile_to_object_by_amount trevix2:c68 object_field_type trevix2:c1284 trevix2:c71 PAMT\n"
                     "apply_named_item_to_object trevix2:c72 OBJ trevix2:c73 trevix2:c1285 trevix2:c75 trevix2:c76\n"
                     "apply_fixed_settings trevix2:c77 trevix2:c78 trevix2:c79\n"
                     "set_current_object OBJ\n"
                     "finish_named_result trevix2:c1287\n" +
                     restore_lines +
                     "=> NIL\n"
                     "slot_first_center = #S(point_2d 0 0)\n"
                     "slot_second_center = #S(point_2d 10 0)\n"
                     "slot_outline_width = 4\n"
                     "slot_closing_value = CLOSING\n"
                     "saved_current_object = SAVED_OBJ\n"
                     "saved_work_context = SAVED_CTX\n"
                     "saved_host_mode = SAVED_MODE\n"
                     "fresh_work_context = FRESH_CTX\n");
}

// Flag 0 and 0.0 select the same element form, so the flag is compared as a number; flag 1 builds
// the other form from POS1 and FIRST and applies an amount, leaving script_angle_value bound to
// default_angle_value.
TEST(SlotFeatureBuild, CreateFormByVariantFlag) {
  struct Case {
    const char* flag;
    std::string create;  // the element lines
    const char* angle;   // script_angle_value afterwards
  } cases[] = {
      {"0", "create_named_element trevix2:c45 trevix2:c46 trevix2:c1279 trevix2:c48 trevix2:c49 REF\n",
       "script_angle_value = #<unbound>\n"},
      {"0.0", "create_named_element trevix2:c45 trevix2:c46 trevix2:c1279 trevix2:c48 trevix2:c49 REF\n",
       "script_angle_value = #<unbound>\n"},
      {"1",
       "create_named_element trevix2:c45 trevix2:c46 trevix2:c1280 trevix2:c53 trevix2:c54 POS1 trevix2:c55 FIRST\n"
       "apply_amount_to_element trevix2:c56 trevix2:c57 trevix2:c58 trevix2:c59 trevix2:c60 default_angle_value\n",
       "script_angle_value = default_angle_value\n"},
  };
  for (const Case& k : cases) {
    std::string out =
        run_build(std::string("set build_variant_flag ") + k.flag + "\n", build_call({}) + "show script_angle_value\n");
    EXPECT_NE(out.find("set_host_mode script_host_mode\n" + k.create + "get_work_context\n"), std::string::npos)
        << k.flag << "\n"
        << out;
    EXPECT_NE(out.find(k.angle), std::string::npos) << k.flag << "\n" << out;
  }
}

// Any non-NIL selector, 0 included, makes the width 2 x 5 = 10 from the alternative size; only NIL
// gives 2 x 2 = 4.
TEST(SlotFeatureBuild, FirstWidthBySizeSelector) {
  struct Case {
    const char* selector;
    int width;  // 2 x argument 12 when the selector is given, else 2 x argument 10
  } cases[] = {{"NIL", 4}, {"T", 10}, {"0", 10}};
  for (const Case& k : cases) {
    BuildArguments a;
    a.selector = k.selector;
    std::string out = run_build("set build_variant_flag 0\n", build_call(a));
    EXPECT_NE(out.find(outline_lines(k.width) + "apply_profile_to_object_by_amount"), std::string::npos)
        << k.selector << "\n"
        << out;
  }
}

// Types 2 and 2.0 add a second outline of width 2 x 3 = 6 and apply PAMT2; slot_outline_width then
// holds the last width drawn, 6, otherwise 4.
TEST(SlotFeatureBuild, SlotTypeTwoDrawsAndAppliesASecondOutline) {
  struct Case {
    const char* type;
    bool second;
  } cases[] = {{"2", true}, {"2.0", true}, {"1", false}, {"0", false}, {"3", false}};
  for (const Case& k : cases) {
    BuildArguments a;
    a.type = k.type;
    std::string out = run_build("set build_variant_flag 0\n", build_call(a) + "show slot_outline_width\n");
    std::string tail = from(out, "apply_fixed_settings");
    std::string second = k.second ? outline_lines(6) + "apply_profile_by_amount trevix2:c71 PAMT2\n" : "";
    EXPECT_EQ(tail,
              "apply_fixed_settings trevix2:c77 trevix2:c78 trevix2:c79\n"
              "set_current_object OBJ\n" +
                  second + "finish_named_result trevix2:c1287\n" + restore_lines + "=> NIL\n" +
                  "slot_outline_width = " + (k.second ? "6" : "4") + "\n")
        << k.type;
  }
}

// With the flag, end_profile stands in place of both apply calls, and amount_skip_marker is set to
// 0.
TEST(SlotFeatureBuild, NoApplyFlagEndsTheProfileInPlaceOfTheApplySteps) {
  BuildArguments a;
  a.no_apply = "T";
  std::string out = run_build("set build_variant_flag 0\n", build_call(a) + "show amount_skip_marker\n");
  EXPECT_NE(out.find(outline_lines(4) + "end_profile\n"
                                        "apply_fixed_settings trevix2:c77 trevix2:c78 trevix2:c79\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("apply_profile_to_object_by_amount"), std::string::npos) << out;
  EXPECT_EQ(out.find("apply_named_item_to_object"), std::string::npos) << out;
  EXPECT_NE(out.find("amount_skip_marker = 0\n"), std::string::npos) << out;

  // Without the flag there is no end_profile and the marker is not set.
  std::string applied = run_build("set build_variant_flag 0\n", build_call({}) + "show amount_skip_marker\n");
  // Without the flag no end_profile appears and the marker is never bound.
  EXPECT_EQ(applied.find("end_profile"), std::string::npos) << applied;
  EXPECT_NE(applied.find("amount_skip_marker = #<unbound>\n"), std::string::npos) << applied;
}

// With steps disabled no guarded host call runs, yet draw_slot_outline is still called for the
// type 2 second outline, and the globals, the no_apply marker and the second work context are all
// written.
TEST(SlotFeatureBuild, DisabledStepsStillWriteTheGlobals) {
  std::string out = run_build(
      "set build_variant_flag 0\nset steps_enabled NIL\ndefault skipped_step_outcome T\n",
      build_call({"2", "NIL", "T"}) +
          "show slot_outline_width\nshow slot_closing_value\nshow amount_skip_marker\nshow fresh_work_context\n");
  for (const char* drawn : {"add_auxiliary_line", "add_line", "add_arc", "add_points", "set_host_mode",
                            "create_named_element", "end_profile", "finish_named_result"})
    EXPECT_EQ(out.find(drawn), std::string::npos) << drawn << "\n" << out;
  EXPECT_NE(out.find("draw_slot_outline #S(point_2d 0 0) #S(point_2d 10 0) 6\n"), std::string::npos) << out;
  EXPECT_NE(out.find("slot_outline_width = 6\nslot_closing_value = CLOSING\namount_skip_marker = 0\nfresh_work_context "
                     "= FRESH_CTX\n"),
            std::string::npos)
      << out;
}

// Exactly 14 arguments are required; 13 and 15 both fail before any host call.
TEST(SlotFeatureBuild, WrongArgumentCount) {
  struct Case {
    const char* call;
    const char* message;
  } cases[] = {
      {"call slot_feature_build 1 NIL PAMT NIL OBJ REF NIL POS1 POS2 2 3 5 CLOSING\n",
       "!! slot_feature_build: too few arguments: 13 given, 14 expected\n"},
      {"call slot_feature_build 1 NIL PAMT NIL OBJ REF NIL POS1 POS2 2 3 5 CLOSING PAMT2 EXTRA\n",
       "!! slot_feature_build: too many arguments: 15 given, 14 expected\n"},
  };
  for (const Case& k : cases) {
    // No build_variant_flag is set, since the arity error comes before the script reads it.
    std::string out = test::after_call(test::run_session(std::string(fixed_results) + "trace ops\n" + k.call), k.call);
    EXPECT_EQ(out, k.message) << k.call;
  }
}

// Rule 3: an error in an unguarded statement leaves the script: the restore
// steps of the states saved by then still run, and the error goes on to the
// caller.
TEST(SlotFeatureBuild, RestoresTheSavedStateWhenAnErrorLeavesTheScript) {
  struct Case {
    const char* what;
    // That line of fixed_results is removed before `before` is added, so the replacement result or
    // error is the only one set for that host call.
    std::string replaced;  // the line of fixed_results that `before` replaces
    std::string before;
    BuildArguments arguments;
    // The last host call traced before the error, which the restore lines must follow directly.
    std::string last_lines;  // from the last call before the error
    // The mode case restores only the context and the object, because the error on reading the
    // mode comes before the mode was saved.
    std::string restores;
    std::string message;
  } cases[] = {
      {"a transform",
       "results transform_position",
       "error transform_position no frame\n",
       {},
       "transform_position POS1 transform_from_key fixed_frame transform_to_key FRESH_CTX\n",
       restore_lines,
       "!! transform_position: no frame\n"},
      {"coincident centres in the outline",
       "results project_to_point_2d",
       "results project_to_point_2d #S(point_2d 3 3) | #S(point_2d 3 3)\n",
       {},
       "normalize_vector #S(point_2d 0 0)\n",
       restore_lines,
       "!! normalize_vector: #S(point_2d 0 0) is the zero vector\n"},
      {"a missing size", "", "", {"1", "NIL", "NIL", "NIL"}, "project_to_point_2d TPOS2\n", restore_lines, "!! "},
      {"reading the mode, which is then not given back",
       "result get_host_mode",
       "error get_host_mode gone\n",
       {},
       "get_host_mode\n",
       "set_work_context SAVED_CTX\nset_current_object SAVED_OBJ\n",
       "!! get_host_mode: gone\n"},
  };
  // The missing size case sets first_size to NIL, the fourth field; the error comes once both
  // centres are projected, and only the "!! " prefix is checked.
  for (const Case& k : cases) {
    std::string script = fixed_results;
    if (!k.replaced.empty()) {
      std::size_t at = script.find(k.replaced);
      // Erases from the start of the line through its newline.
      script.erase(at, script.find('\n', at) + 1 - at);
    }
    std::string out =
        test::run_session(script + k.before + "set build_variant_flag 0\ntrace ops\n" + build_call(k.arguments));
    // The restores follow the last call directly and the error message comes after them, so the
    // error reaches the caller only after restoring.
    EXPECT_NE(out.find(k.last_lines + k.restores + k.message), std::string::npos) << k.what << "\n" << out;
    // In every case the script stops before finish_named_result.
    EXPECT_EQ(out.find("finish_named_result"), std::string::npos) << k.what << "\n" << out;
  }
}

}  // namespace
