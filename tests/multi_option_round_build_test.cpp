// multi_option_round_build, the eight-argument build script of
// multi_option_round_command, called by its symbol from a session as its
// build trigger calls it.  Named constants print by their names and
// placeholders as trevix2:cN, so each expected line reads like its row in the
// script's step list.
#include <gtest/gtest.h>

#include "tests/support.h"

namespace {

// The host state the script saves and gives back, the work context read after
// the create step, the carried position and its projection (the circle's
// centre, (10, 20)).
const char* const host_state =
    "trace off\n"
    "load trevix2\n"
    "result get_current_object SAVED_OBJ\n"
    "default get_host_mode SAVED_MODE\n"
    "results get_work_context SAVED_CTX | KEPT_CTX\n"
    "default transform_position CARRIED\n"
    "result project_to_point_2d #S(point_2d 10 20)\n";

// The eight arguments in order: size, variant amount, target object,
// position, first create value, list, first amount, second amount.
struct Args {
  std::string size = "10", first = "5", second = "3", list = "(FIRST REST)";
  std::string call() const {
    return "call multi_option_round_build " + size + " VARIANT_AMOUNT OBJ POS PLAIN " + list + " " + first + " " +
           second + "\n";
  }
};

// The trace and results of the statements after `before`, from the call on.
std::string run_build(const std::string& before, const Args& a, const std::string& after = "") {
  return test::after_call(test::run_session(std::string(host_state) + before + "trace ops\n" + a.call() + after),
                          a.call());
}

bool has(const std::string& out, const std::string& part) { return out.find(part) != std::string::npos; }

const char* const saves =
    "get_current_object\n"
    "get_work_context\n"
    "get_host_mode\n"
    "set_host_mode script_host_mode\n";
const char* const first_form =
    "create_named_element trevix2:c45 trevix2:c46 trevix2:c5346 trevix2:c48 trevix2:c49 PLAIN\n";
const char* const carry =
    "get_work_context\n"
    "transform_position POS transform_from_key fixed_frame transform_to_key KEPT_CTX\n"
    "project_to_point_2d CARRIED\n";
const char* const restores =
    "set_work_context SAVED_CTX\n"
    "set_current_object SAVED_OBJ\n"
    "set_host_mode SAVED_MODE\n";
// The location step with the value size * 3/2 (constant 5350).
std::string location(const std::string& value) {
  return "set_value_at_location trevix2:c5351 trevix2:c5352 trevix2:c5353 trevix2:c5354 trevix2:c5355 " + value +
         "\nfinish_named_result trevix2:c5356\n";
}

TEST(MultiOptionRoundBuild, RunsItsStepsInOrder) {
  // build_variant_flag 0 (its value after load), both amounts non-zero: the
  // circle of half the size, the two amount steps, the first one first.
  EXPECT_EQ(run_build("", Args{}),
            std::string(saves) + first_form + carry +
                "add_circle trevix2:c66 #S(point_2d 10 20) 5\n"
                "apply_profile_to_object_by_amount object_field_type OBJ trevix2:c71 5\n"
                "apply_profile_to_object_by_amount object_field_type OBJ trevix2:c71 3 trevix2:c68\n" +
                location("15") + restores + "=> NIL\n");
}

TEST(MultiOptionRoundBuild, AmountStepsFollowTheVariantAndTheAmounts) {
  struct Case {
    const char* what;
    const char* variant;
    std::string first, second, steps;
  };
  const std::string by = "apply_profile_to_object_by_amount object_field_type OBJ trevix2:c71 ";
  // clang-format off
  const Case cases[] = {
      {"variant 0, no amount: the location follows the circle", "0",   "0", "0",   ""},
      {"variant 0, the first amount alone",                      "0",   "5", "0",   by + "5\n"},
      {"variant 0, the second amount alone, with c68",           "0",   "0", "3",   by + "3 trevix2:c68\n"},
      {"variant 0 as 0.0 and amounts 0.0",                       "0.0", "0.0", "3/2", by + "3/2 trevix2:c68\n"},
      {"variant 1: the variant amount alone",                    "1",   "5", "3",   by + "VARIANT_AMOUNT\n"},
      {"variant 1, amounts that are no numbers are not read",    "1",   "NIL", "X", by + "VARIANT_AMOUNT\n"},
      {"variant 2: the variant amount alone",                    "2",   "0", "0",   by + "VARIANT_AMOUNT\n"},
  };
  // clang-format on
  for (const Case& k : cases) {
    Args a;
    a.first = k.first;
    a.second = k.second;
    std::string out = run_build(std::string("set build_variant_flag ") + k.variant + "\n", a);
    EXPECT_TRUE(has(out, "add_circle trevix2:c66 #S(point_2d 10 20) 5\n" + k.steps + location("15"))) << k.what << "\n"
                                                                                                      << out;
  }
}

TEST(MultiOptionRoundBuild, SecondFormCreatesWithThePositionAndTheListsFirstElement) {
  Args a;
  a.list = "(P Q)";
  std::string out = run_build("set build_variant_flag 1\nset script_angle_value EARLIER\n", a,
                              "show script_angle_value\nshow multi_option_round_centre\n"
                              "show multi_option_round_location_value\n");
  EXPECT_EQ(out, std::string(saves) +
                     "create_named_element trevix2:c45 trevix2:c46 trevix2:c5347 trevix2:c53 trevix2:c54 POS "
                     "trevix2:c55 P\n" +
                     carry +
                     "add_circle trevix2:c66 #S(point_2d 10 20) 5\n"
                     "apply_profile_to_object_by_amount object_field_type OBJ trevix2:c71 VARIANT_AMOUNT\n" +
                     location("15") + restores +
                     "=> NIL\n"
                     "script_angle_value = default_angle_value\n"
                     "multi_option_round_centre = #S(point_2d 10 20)\n"
                     "multi_option_round_location_value = 15\n");

  // The first form keeps the angle and does not read the list beyond its head.
  std::string plain = run_build("set script_angle_value EARLIER\n", a, "show script_angle_value\n");
  EXPECT_TRUE(has(plain, std::string("set_host_mode script_host_mode\n") + first_form)) << plain;
  EXPECT_TRUE(has(plain, "script_angle_value = EARLIER\n")) << plain;
}

// Half the size is the circle's; 3/2 of it the location value, exact where
// the integers divide.
TEST(MultiOptionRoundBuild, CircleAndLocationValueFromTheSize) {
  struct Case {
    const char* size;
    const char* half;
    const char* location;
  } cases[] = {{"10", "5", "15"}, {"7", "7/2", "21/2"}, {"2/3", "1/3", "1"}, {"2.5", "1.25", "3.75"}};
  for (const Case& k : cases) {
    Args a;
    a.size = k.size;
    a.first = a.second = "0";
    std::string out = run_build("", a);
    EXPECT_TRUE(
        has(out, std::string("add_circle trevix2:c66 #S(point_2d 10 20) ") + k.half + "\n" + location(k.location)))
        << k.size << "\n"
        << out;
  }
}

TEST(MultiOptionRoundBuild, DisabledStepsStillReadAndCarryThePosition) {
  std::string out = run_build("set steps_enabled NIL\ndefault skipped_step_outcome T\n", Args{});
  const std::string skipped = "skipped_step_outcome skipped_step_key skipped_step_value\n";
  EXPECT_EQ(out, "get_current_object\nget_work_context\nget_host_mode\n" + skipped + skipped + carry + skipped +
                     skipped + skipped +  // circle, two amounts
                     skipped + skipped +  // location, finish
                     skipped + skipped + skipped + "=> NIL\n");
}

TEST(MultiOptionRoundBuild, AFailedCreateIsReportedAndTheScriptGoesOn) {
  std::string out = run_build(
      "throw create_named_element guarded_step_tag OOPS\nresult outcome_from_throw NIL WHY\n"
      "result compose_failure_message MSG\n",
      Args{});
  EXPECT_EQ(out, std::string(saves) + first_form +
                     "outcome_from_throw OOPS\n"
                     "compose_failure_message step_failure_message_key\n"
                     "report_message MSG\n" +
                     carry +
                     "add_circle trevix2:c66 #S(point_2d 10 20) 5\n"
                     "apply_profile_to_object_by_amount object_field_type OBJ trevix2:c71 5\n"
                     "apply_profile_to_object_by_amount object_field_type OBJ trevix2:c71 3 trevix2:c68\n" +
                     location("15") + restores + "=> NIL\n");
}

// The script's value is the information of its last step, the restore of
// the mode: NIL with step_status clear, the status otherwise; after a throw
// the second value of the thrown outcome, or NIL when that outcome failed.
TEST(MultiOptionRoundBuild, ReturnsTheInformationOfItsLastStep) {
  // The first set_host_mode sets the script's mode; the second, the restore,
  // throws where a case says so.
  const std::string restore_throws =
      "result set_host_mode NIL\nthrow set_host_mode guarded_step_tag LAST\nresult compose_failure_message MSG\n";
  struct Case {
    const char* what;
    std::string before, tail;
  } cases[] = {
      {"status clear", "", "set_host_mode SAVED_MODE\n=> NIL\n"},
      {"a status", "set step_status HIT\n", "set_host_mode SAVED_MODE\n=> HIT\n"},
      {"the thrown outcome succeeds", restore_throws + "result outcome_from_throw T INFO\n",
       "set_host_mode SAVED_MODE\noutcome_from_throw LAST\n=> INFO\n"},
      {"the thrown outcome fails", restore_throws + "result outcome_from_throw NIL WHY\n",
       "set_host_mode SAVED_MODE\noutcome_from_throw LAST\ncompose_failure_message step_failure_message_key\n"
       "report_message MSG\n=> NIL\n"},
  };
  for (const Case& k : cases) test::expect_tail(run_build(k.before, Args{}), k.tail, k.what);
}

TEST(MultiOptionRoundBuild, WrongArgumentCountIsRefusedBeforeAnyHostCall) {
  struct Case {
    std::string call, message;
  } cases[] = {
      {"call multi_option_round_build 10 V OBJ POS PLAIN (F) 0\n", "too few arguments: 7 given, 8 expected"},
      {"call multi_option_round_build 10 V OBJ POS PLAIN (F) 0 0 EXTRA\n", "too many arguments: 9 given, 8 expected"},
  };
  for (const Case& k : cases) {
    std::string out = test::after_call(test::run_session(std::string(host_state) + "trace ops\n" + k.call), k.call);
    EXPECT_EQ(out, "!! multi_option_round_build: " + k.message + "\n");
  }
}

// Rule 3: an error in an unguarded statement leaves the script: the restore
// steps of the states saved by then still run, and the error goes on to the
// caller.
TEST(MultiOptionRoundBuild, RestoresWhatItSavedWhenAnErrorLeavesTheScript) {
  struct Case {
    const char* what;
    std::string before;
    Args args;
    std::string tail;  // the end of the output
  } cases[] = {
      {"carrying the position fails", "error transform_position no frame\n", Args{},
       "transform_position POS transform_from_key fixed_frame transform_to_key KEPT_CTX\n" + std::string(restores) +
           "!! transform_position: no frame\n"},
      {"the list is no list",
       "",
       {"10", "5", "3", "NOT_A_LIST"},
       "set_host_mode script_host_mode\n" + std::string(restores) + "!! "},
      {"no size to multiply", "", {"NIL", "5", "3"}, "project_to_point_2d CARRIED\n" + std::string(restores) + "!! "},
      {"a build variant that is no number", "set build_variant_flag ON\n", Args{},
       "set_host_mode script_host_mode\n" + std::string(restores) + "!! "},
      {"a first amount that is no number",
       "",
       {"10", "FIVE", "3"},
       "add_circle trevix2:c66 #S(point_2d 10 20) 5\n" + std::string(restores) + "!! "},
      {"saving the mode fails after two saves", "error get_host_mode busy\n", Args{},
       "get_current_object\nget_work_context\nget_host_mode\nset_work_context SAVED_CTX\n"
       "set_current_object SAVED_OBJ\n!! get_host_mode: busy\n"},
  };
  for (const Case& k : cases) test::expect_tail(run_build(k.before, k.args), k.tail, k.what);
}

}  // namespace
