// One session with trevix1 and trevix2 loaded that runs every command of
// trevix2 from its start through the values its build computes with, its
// closing token and its closing step, to step_finish_signal.  The host checks
// after every statement that the value stack and the binding stack are where
// they were before it (its balance checks report "balance check: ..."); the
// session must end every statement without a host error but the one it
// provokes, and every command must reach its build script.
#include <gtest/gtest.h>

#include "tests/support.h"

namespace {

// The inputs that give a command the values its build computes with, where
// its start leaves them missing: the two sizes of the subpanel commands, the
// entered value of the item dialogs, and the row, pick, position, target and
// first part of the option command.
const char* const subpanel_sizes =
    "input trevix2:c827\nresult input_has_type T\nresult convert_step_input_c trevix2:c270\ninput 9\n"
    "input trevix2:c832\nresult input_has_type T\nresult convert_step_input_c trevix2:c270\ninput 7\n";
const char* const dialog_value =
    "input trevix2:c3422\nresult input_has_type T\nresult convert_step_input_b trevix2:c270 NIL 8\ninput 9\n";
const char* const option_values =
    "input trevix2:c4866\ninput 3\n"
    "result request_input_with_options (PICKED)\nresult mark_value T\ninput trevix2:c181\n"
    "input trevix2:c179\nresult input_has_type T\ninput POS\n"
    "input trevix2:c4854\nresult input_answers_prompt T\ninput TGT\n"
    "input trevix2:c4868\nresult input_has_type T\nresult convert_step_input_c trevix2:c270\ninput 4\n";

struct Command {
  const char* stem;
  const char* values;  // the inputs before the closing token
  const char* build;   // the build script it reaches
  int builds;          // at the closing token and at the closing step, or only at the latter
};
const Command commands[] = {
    {"round_feature", "", "round_feature_build", 2},
    {"round_feature_subpanel", subpanel_sizes, "round_feature_build", 2},
    {"slot_feature", "", "slot_feature_build", 2},
    {"slot_feature_subpanel", subpanel_sizes, "slot_feature_build", 2},
    {"short_item_dialog", "", "item_dialog_build", 2},
    {"refreshing_item_dialog", "", "item_dialog_build", 2},
    {"lean_item_dialog", dialog_value, "item_dialog_build", 2},
    {"item_dialog", dialog_value, "item_dialog_build", 2},
    {"slot_item_dialog", dialog_value, "slot_feature_build", 2},
    {"multi_option_round", option_values, "multi_option_round_build", 2},
    {"two_arc_profile", "", "two_arc_profile_build", 2},
    {"four_arc_profile", "", "four_arc_profile_build", 2},
    // The closing token of the concentric circle commands builds nothing.
    {"concentric_circles_a", "", "concentric_circles_build", 1},
    {"concentric_circles_b", "", "concentric_circles_build", 1},
};

// A run of one command: its start, its values, the closing token with a
// change pending, the closing step with state_apply_on_finish, and
// step_finish_signal.  Each slot build projects two distinct centres.
std::string run_of(const Command& c) {
  const std::string centres = "results project_to_point_2d #S(point_2d 0 0) | #S(point_2d 30 40)\n";
  return std::string("; ") + c.stem + "\nrun " + c.stem + "_command\n" + c.values + "set change_pending_flag 1\n" +
         centres + "input trevix2:c206\n" +
         "set change_pending_flag 1\nstate apply_on_finish T\nresult input_is_value NIL\n" + centres +
         "input trevix2:c172\nfinish\n";
}

// The lines of `out` from the last statement echoed as "; run STEM_command"
// on, up to the next command's.
std::string run_part(const std::string& out, const std::string& stem) {
  std::size_t from = out.rfind("; run " + stem + "_command\n");
  if (from == std::string::npos) return "";
  std::size_t to = out.find("\n; run ", from + 1);
  return out.substr(from, to == std::string::npos ? std::string::npos : to + 1 - from);
}

TEST(Trevix2Commands, EveryCommandRunsToItsBuildInOneBalancedSession) {
  std::string script =
      "load trevix1 trevix2\n"
      "default lookup_table_value 4\ndefault begin_operation T\n"
      "default transform_position #S(point_3d 1 2 0)\ndefault project_to_point_2d #S(point_2d 1 2)\n";
  for (const Command& c : commands) {
    script += run_of(c);
    // One provoked error: the second command's build fails in an unguarded
    // read, after which the session goes on balanced.
    if (std::string(c.stem) == "concentric_circles_a")
      script +=
          "run concentric_circles_b_command\nstate apply_on_finish T\nerror transform_position no frame\n"
          "result input_is_value NIL\ninput trevix2:c172\nfinish\n";
  }
  test::SessionRun r = test::run_program("--echo --constants trevix2", script);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find("balance check"), std::string::npos) << r.out;
  EXPECT_EQ(test::lines_starting(r.out, "!!"), "!! transform_position: no frame\n");
  for (const Command& c : commands) {
    std::string part = run_part(r.out, c.stem);
    ASSERT_FALSE(part.empty()) << c.stem;
    int builds = 0;
    for (const std::string& line : test::lines_of(part)) builds += test::starts_with(line, std::string(c.build) + " ");
    EXPECT_EQ(builds, c.builds) << c.stem << "\n" << part;
    // step_finish_signal ends every run, with NIL.
    std::size_t finish = part.rfind("; finish\n");
    ASSERT_NE(finish, std::string::npos) << c.stem;
    EXPECT_TRUE(part.substr(finish).ends_with("\n=> NIL\n")) << c.stem << "\n" << part.substr(finish);
  }
  // The error came out of the build after the saved host states were given
  // back, and the operation begun was ended before it reached the host.
  std::string failed = r.out.substr(r.out.find("; error transform_position no frame"));
  EXPECT_NE(failed.find("set_work_context NIL\nset_current_object NIL\nset_host_mode NIL\nend_operation NIL\n"
                        "!! transform_position: no frame\n"),
            std::string::npos)
      << failed;
}

}  // namespace
