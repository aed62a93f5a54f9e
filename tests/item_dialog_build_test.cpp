// item_dialog_build, the ten-argument build script of the item dialogs,
// called by its symbol from a session as the dialogs of both modules call it.
// Named constants print by their names and placeholders as trevix2:cN, so each
// expected line reads like its row in the script's step list.
#include <gtest/gtest.h>

#include "tests/support.h"

namespace {

// The host state the script saves and gives back, the carried position and
// its projection (the circle's centre, (10, 20)), and the location carried
// back to fixed_frame.  get_current_object answers a second time inside the
// find step.
const char* const host_state =
    "trace off\n"
    "load trevix2\n"
    "results get_current_object SAVED_OBJ | CURRENT\n"
    "result get_host_mode SAVED_MODE\n"
    "results get_work_context SAVED_CTX | FRESH_CTX\n"
    "results transform_position CARRIED | LOC\n"
    "result project_to_point_2d #S(point_2d 10 20)\n"
    "set trevix2:c2439 SCOPE\n";

// The ten arguments in order: size, location switch, amount override flag,
// amount, object, first-variant operand, list, position, find switch, variant.
struct Args {
  std::string size = "6", location = "0", override_flag = "NIL", amount = "7";
  std::string find = "1", variant = "0", list = "(FIRST REST)";
  std::string call() const {
    return "call item_dialog_build " + size + " " + location + " " + override_flag + " " + amount + " OBJ PLAIN " +
           list + " POS " + find + " " + variant + "\n";
  }
};

// The trace and results of the statements after `before`, from the call on.
std::string run_build(const std::string& before, const Args& a, const std::string& after = "") {
  return test::after_call(test::run_session(std::string(host_state) + before + "trace ops\n" + a.call() + after),
                          a.call());
}

const char* const restore_lines =
    "set_work_context SAVED_CTX\n"
    "set_current_object SAVED_OBJ\n"
    "set_host_mode SAVED_MODE\n";

bool has(const std::string& out, const std::string& part) { return out.find(part) != std::string::npos; }

TEST(ItemDialogBuild, RunsItsStepsInOrder) {
  // Variant 0, location step kept (switch 0), no override, find switch 1.
  EXPECT_EQ(run_build("", Args{}),
            "get_current_object\n"
            "get_host_mode\n"
            "set_host_mode script_host_mode\n"
            "set_current_object OBJ\n"
            "get_work_context\n"
            "create_named_element trevix2:c45 trevix2:c46 trevix2:c2420 trevix2:c48 trevix2:c49 PLAIN\n"
            "get_work_context\n"
            "transform_position POS transform_from_key fixed_frame transform_to_key FRESH_CTX\n"
            "project_to_point_2d CARRIED\n"
            "add_circle trevix2:c66 #S(point_2d 10 20) 6\n"
            "apply_profile_to_object_by_amount trevix2:c68 object_field_type trevix2:c2425 trevix2:c71 7\n"
            "apply_profile_to_object_by_amount object_field_type trevix2:c2426 trevix2:c71 7\n"
            "point_3d 6 0 -7\n"
            "add_points #S(point_3d 6 0 -7) #S(point_2d 10 20)\n"
            "transform_position #S(point_3d 16 20 -7) transform_from_key FRESH_CTX transform_to_key fixed_frame\n"
            // 6 times the size factor 1/2
            "set_value_at_location LOC trevix2:c2434 trevix2:c2435 3 trevix2:c2436 59\n"
            "get_current_object\n"
            "find_in_current_object trevix2:c2438 SCOPE trevix2:c2440 trevix2:c2441 CURRENT\n"
            "apply_to_found_item NIL trevix2:c2442 (item_dialog_found_item 2443)\n"
            "apply_named_item_to_object trevix2:c72 OBJ trevix2:c73 trevix2:c2444 trevix2:c75 trevix2:c76\n"
            "finish_named_result trevix2:c2445\n" +
                std::string(restore_lines) + "=> NIL\n");
}

TEST(ItemDialogBuild, SecondVariantCreatesWithThePositionAndSetsTheAngle) {
  for (const char* variant : {"1", "-3", "0.5"}) {
    Args a;
    a.variant = variant;
    std::string out = run_build("set script_angle_value EARLIER\n", a, "show script_angle_value\n");
    EXPECT_TRUE(has(out,
                    "set_current_object OBJ\n"
                    "get_work_context\n"
                    "create_named_element trevix2:c45 trevix2:c46 trevix2:c2421 trevix2:c53 trevix2:c54 POS "
                    "trevix2:c55 FIRST\n"
                    "get_work_context\n"))
        << variant << "\n"
        << out;
    EXPECT_TRUE(has(out, "script_angle_value = default_angle_value\n")) << variant << "\n" << out;
  }
  // Variant 0, also as 0.0: the first form, and the angle keeps its value.
  for (const char* variant : {"0", "0.0"}) {
    Args a;
    a.variant = variant;
    std::string out = run_build("set script_angle_value EARLIER\n", a, "show script_angle_value\n");
    EXPECT_TRUE(has(out, "create_named_element trevix2:c45 trevix2:c46 trevix2:c2420 trevix2:c48 trevix2:c49 PLAIN\n"))
        << variant << "\n"
        << out;
    EXPECT_FALSE(has(out, "trevix2:c2421")) << variant << "\n" << out;
    EXPECT_TRUE(has(out, "script_angle_value = EARLIER\n")) << variant << "\n" << out;
  }
}

TEST(ItemDialogBuild, LocationSwitchEqualToOneLeavesOutTheLocationStep) {
  struct Case {
    const char* location;
    bool location_step;
  } cases[] = {{"1", false}, {"1.0", false}, {"0", true}, {"2", true}, {"-1", true}};
  for (const Case& k : cases) {
    Args a;
    a.location = k.location;
    std::string out = run_build("", a, "show item_dialog_location_point\nshow item_dialog_fixed_location\n");
    // The location point is computed and carried back either way.
    EXPECT_TRUE(has(out,
                    "point_3d 6 0 -7\n"
                    "add_points #S(point_3d 6 0 -7) #S(point_2d 10 20)\n"
                    "transform_position #S(point_3d 16 20 -7) transform_from_key FRESH_CTX transform_to_key "
                    "fixed_frame\n"))
        << k.location << "\n"
        << out;
    EXPECT_TRUE(has(out, "item_dialog_location_point = #S(point_3d 16 20 -7)\nitem_dialog_fixed_location = LOC\n"))
        << k.location << "\n"
        << out;
    std::string after_carry = "fixed_frame\n";
    std::string next = k.location_step ? "set_value_at_location LOC trevix2:c2434 trevix2:c2435 3 trevix2:c2436 59\n"
                                       : "get_current_object\nfind_in_current_object";
    EXPECT_TRUE(has(out, after_carry + next)) << k.location << "\n" << out;
  }
}

// The override replaces the amount by size * 1/2 + 1/2 (constants 2423 and
// 2424); the amount reaches both profile steps and, negated, the location
// point, which lies at the circle's centre (10, 20) offset by the size along
// the first axis.
TEST(ItemDialogBuild, AmountAndLocationPoint) {
  struct Case {
    const char* what;
    Args args;
    std::string amount, scaled, point, placed;
  };
  // clang-format off
  const Case cases[] = {
      // what                                      size override amount  amount  scaled  point_3d                  placed at the centre
      {"no override: the amount as given",         {"6", "0", "NIL", "7"},   "7",   "3",   "#S(point_3d 6 0 -7)",   "#S(point_3d 16 20 -7)"},
      {"override by T: 6 * 1/2 + 1/2",             {"6", "0", "T",   "7"},   "7/2", "3",   "#S(point_3d 6 0 -7/2)", "#S(point_3d 16 20 -7/2)"},
      {"the integer 0 is not NIL and overrides",   {"6", "0", "0",   "7"},   "7/2", "3",   "#S(point_3d 6 0 -7/2)", "#S(point_3d 16 20 -7/2)"},
      {"override of an odd size: 5 * 1/2 + 1/2",   {"5", "0", "T",   "7"},   "3",   "5/2", "#S(point_3d 5 0 -3)",   "#S(point_3d 15 20 -3)"},
      {"override without an amount",               {"6", "0", "T",   "NIL"}, "7/2", "3",   "#S(point_3d 6 0 -7/2)", "#S(point_3d 16 20 -7/2)"},
      {"a float amount",                           {"6", "0", "NIL", "2.5"}, "2.5", "3",   "#S(point_3d 6 0 -2.5)", "#S(point_3d 16 20 -2.5)"},
  };
  // clang-format on
  for (const Case& k : cases) {
    std::string expected =
        "apply_profile_to_object_by_amount trevix2:c68 object_field_type trevix2:c2425 trevix2:c71 " + k.amount + "\n" +
        "apply_profile_to_object_by_amount object_field_type trevix2:c2426 trevix2:c71 " + k.amount + "\n" +
        "point_3d " + k.args.size + " 0 -" + k.amount + "\n" + "add_points " + k.point + " #S(point_2d 10 20)\n" +
        "transform_position " + k.placed + " transform_from_key FRESH_CTX transform_to_key fixed_frame\n" +
        "set_value_at_location LOC trevix2:c2434 trevix2:c2435 " + k.scaled + " trevix2:c2436 59\n";
    std::string out = run_build("", k.args);
    EXPECT_TRUE(has(out, expected)) << k.what << "\n" << out;
  }
}

TEST(ItemDialogBuild, FindSwitchAddsTheSearchAndTheStepOnWhatItFinds) {
  // Find switch 1: the search of the current object (read inside the step),
  // then the step on its value; with a status other than clear the search's
  // value is that status.
  std::string found =
      run_build("set item_dialog_found_item EARLIER\nset step_status HIT\n", Args{}, "show item_dialog_found_item\n");
  EXPECT_TRUE(has(found,
                  "set_value_at_location LOC trevix2:c2434 trevix2:c2435 3 trevix2:c2436 59\n"
                  "get_current_object\n"
                  "find_in_current_object trevix2:c2438 SCOPE trevix2:c2440 trevix2:c2441 CURRENT\n"
                  "apply_to_found_item HIT trevix2:c2442 (item_dialog_found_item 2443)\n"
                  "apply_named_item_to_object"))
      << found;
  EXPECT_TRUE(has(found, "item_dialog_found_item = HIT\n")) << found;

  // A failed search leaves NIL, and the step on what it found still runs.
  std::string failed = run_build(
      "set item_dialog_found_item EARLIER\nerror find_in_current_object nothing\n"
      "result outcome_from_throw NIL WHY\nresult compose_failure_message MSG\n",
      Args{}, "show item_dialog_found_item\n");
  EXPECT_TRUE(has(failed,
                  "find_in_current_object trevix2:c2438 SCOPE trevix2:c2440 trevix2:c2441 CURRENT\n"
                  "outcome_from_throw \"find_in_current_object: nothing\"\n"
                  "compose_failure_message step_failure_message_key\n"
                  "report_message MSG\n"
                  "apply_to_found_item NIL trevix2:c2442 (item_dialog_found_item 2443)\n"))
      << failed;
  EXPECT_TRUE(has(failed, "item_dialog_found_item = NIL\n")) << failed;

  // Any other number: neither step, and the found item keeps its value.
  for (const char* find : {"0", "2"}) {
    Args a;
    a.find = find;
    std::string out = run_build("set item_dialog_found_item EARLIER\n", a, "show item_dialog_found_item\n");
    EXPECT_TRUE(has(out,
                    "set_value_at_location LOC trevix2:c2434 trevix2:c2435 3 trevix2:c2436 59\n"
                    "apply_named_item_to_object trevix2:c72 OBJ"))
        << find << "\n"
        << out;
    EXPECT_FALSE(has(out, "find_in_current_object")) << find << "\n" << out;
    EXPECT_FALSE(has(out, "apply_to_found_item")) << find << "\n" << out;
    EXPECT_TRUE(has(out, "item_dialog_found_item = EARLIER\n")) << find << "\n" << out;
  }
}

TEST(ItemDialogBuild, DisabledStepsStillComputeTheUnguardedValues) {
  std::string out = run_build("set steps_enabled NIL\ndefault skipped_step_outcome T\n", Args{});
  const std::string skipped = "skipped_step_outcome skipped_step_key skipped_step_value\n";
  EXPECT_EQ(out,
            "get_current_object\n"
            "get_host_mode\n" +
                skipped + skipped +               // 3, 4
                "get_work_context\n" + skipped +  // 5, 7
                "get_work_context\n"
                "transform_position POS transform_from_key fixed_frame transform_to_key FRESH_CTX\n"
                "project_to_point_2d CARRIED\n" +
                skipped + skipped + skipped +  // 10, 13, 14
                "point_3d 6 0 -7\n"
                "add_points #S(point_3d 6 0 -7) #S(point_2d 10 20)\n"
                "transform_position #S(point_3d 16 20 -7) transform_from_key FRESH_CTX transform_to_key "
                "fixed_frame\n" +
                skipped + skipped + skipped +  // 19, 20 (no current object read)
                skipped + skipped +            // 21, 22
                skipped + skipped + skipped +  // the three restores
                "=> NIL\n");
}

TEST(ItemDialogBuild, AThrowInAStepIsReportedAndTheScriptGoesOn) {
  std::string out = run_build(
      "throw set_current_object guarded_step_tag OOPS\nresult outcome_from_throw NIL WHY\n"
      "result compose_failure_message MSG\n",
      Args{});
  EXPECT_TRUE(has(out,
                  "set_host_mode script_host_mode\n"
                  "set_current_object OBJ\n"
                  "outcome_from_throw OOPS\n"
                  "compose_failure_message step_failure_message_key\n"
                  "report_message MSG\n"
                  "get_work_context\n"
                  "create_named_element"))
      << out;
  EXPECT_TRUE(has(out, "finish_named_result trevix2:c2445\n" + std::string(restore_lines) + "=> NIL\n")) << out;
}

TEST(ItemDialogBuild, WrongArgumentCountIsRefusedBeforeAnyHostCall) {
  struct Case {
    std::string call, message;
  } cases[] = {
      {"call item_dialog_build 6 0 NIL 7 OBJ PLAIN (FIRST) POS 1\n", "too few arguments: 9 given, 10 expected"},
      {"call item_dialog_build 6 0 NIL 7 OBJ PLAIN (FIRST) POS 1 0 EXTRA\n",
       "too many arguments: 11 given, 10 expected"},
  };
  for (const Case& k : cases) {
    std::string out = test::after_call(test::run_session(std::string(host_state) + "trace ops\n" + k.call), k.call);
    EXPECT_EQ(out, "!! item_dialog_build: " + k.message + "\n");
  }
}

// A size or an amount that is missing (NIL) or no number would reach the
// script's arithmetic: the build is refused, reported, and the script returns
// normally.
TEST(ItemDialogBuild, RefusesToBuildWithoutASizeOrAnAmount) {
  struct Case {
    const char* what;
    Args args;
  } cases[] = {
      {"no size", {"NIL", "0", "NIL", "7"}},
      {"no size, amount overridden", {"NIL", "0", "T", "7"}},
      {"no amount and no override", {"6", "0", "NIL", "NIL"}},
      {"a size that is no number", {"T", "0", "NIL", "7"}},
      {"a size that is no number, amount overridden", {"\"text\"", "0", "T", "7"}},
      {"an amount that is no number and no override", {"6", "0", "NIL", "(1 2)"}},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(run_build("", k.args),
              "report_message \"item_dialog_build: no size or amount to build with\"\n"
              "=> NIL\n")
        << k.what;
  }
}

// Rule 3: an error in an unguarded statement leaves the script: the restore
// steps of the states saved by then still run, and the error goes on to the
// caller.
TEST(ItemDialogBuild, RestoresWhatItSavedWhenAnErrorLeavesTheScript) {
  struct Case {
    const char* what;
    std::string before;
    Args args;
    std::string tail;  // the end of the output
  } cases[] = {
      {"placing the location point fails after all three saves", "error add_points no room\n", Args{},
       "point_3d 6 0 -7\n"
       "add_points #S(point_3d 6 0 -7) #S(point_2d 10 20)\n" +
           std::string(restore_lines) + "!! add_points: no room\n"},
      {"the list is not a list: its first element is taken after the work context is saved",
       "",
       {"6", "0", "NIL", "7", "1", "0", "NOT_A_LIST"},
       "set_current_object OBJ\n"
       "get_work_context\n" +
           std::string(restore_lines) + "!! "},
      {"a step's failure handling fails before the work context is saved",
       "throw set_host_mode guarded_step_tag OOPS\nerror outcome_from_throw lost\n", Args{},
       "get_current_object\n"
       "get_host_mode\n"
       "set_host_mode script_host_mode\n"
       "outcome_from_throw OOPS\n"
       "set_current_object SAVED_OBJ\n"
       "set_host_mode SAVED_MODE\n"
       "!! outcome_from_throw: lost\n"},
      {"a location switch that is no number",
       "",
       {"6", "OFF", "NIL", "7"},
       "fixed_frame\n" + std::string(restore_lines) + "!! "},
  };
  for (const Case& k : cases) test::expect_tail(run_build(k.before, k.args), k.tail, k.what);
}

}  // namespace
