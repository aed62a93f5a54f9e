#include "tests/command_runs.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/support.h"

namespace test {
namespace {

// The inputs that give a trevix2 command the values its build computes with,
// where its start leaves them missing: the two sizes of the subpanel
// commands, the entered value of the item dialogs, and the row, pick,
// position, target and first part of the option command.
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

const CommandRun trevix2[] = {
    {"trevix2", "round_feature", "", "", "round_feature_build", 2},
    {"trevix2", "round_feature_subpanel", "", subpanel_sizes, "round_feature_build", 2},
    {"trevix2", "slot_feature", "", "", "slot_feature_build", 2},
    {"trevix2", "slot_feature_subpanel", "", subpanel_sizes, "slot_feature_build", 2},
    {"trevix2", "short_item_dialog", "", "", "item_dialog_build", 2},
    {"trevix2", "refreshing_item_dialog", "", "", "item_dialog_build", 2},
    {"trevix2", "lean_item_dialog", "", dialog_value, "item_dialog_build", 2},
    {"trevix2", "item_dialog", "", dialog_value, "item_dialog_build", 2},
    {"trevix2", "slot_item_dialog", "", dialog_value, "slot_feature_build", 2},
    {"trevix2", "multi_option_round", "", option_values, "multi_option_round_build", 2},
    {"trevix2", "two_arc_profile", "", "", "two_arc_profile_build", 2},
    {"trevix2", "four_arc_profile", "", "", "four_arc_profile_build", 2},
    // The closing token of the concentric circle commands builds nothing.
    {"trevix2", "concentric_circles_a", "", "", "concentric_circles_build", 1},
    {"trevix2", "concentric_circles_b", "", "", "concentric_circles_build", 1},
};

// The single-action commands pass their opening step to their closing step
// at once; resumed at the opening step with state_apply_on_finish set, the
// next input runs the action.
const char* const action_on_finish = "state apply_on_finish T\nstate resume_label 2\n";

// The amount and the deduction of toggle_item_dialog_command, typed and
// accepted.
const char* const toggle_amounts =
    "input trevix3:c4324\nresult input_has_type T\nresult convert_step_input_b trevix3:c146\ninput 10\n"
    "input trevix3:c4325\nresult input_has_type T\nresult convert_step_input_b trevix3:c146\ninput 2\n";

// The amount and the third choice of three_list_selection_command, so that
// its action reads both table values for its ratio.
const char* const three_list_inputs =
    "input trevix3:c4865\nresult convert_step_input_e trevix3:c146\ninput 10\n"
    "input trevix3:c4869\nresult input_answers_prompt T\nresult coerce_input_to_type \"m\"\ninput \"m\"\n";

// trevix3's commands whose build needs a value their start leaves missing
// refuse it (and say so through report_message) in both places; the runs
// check that they get there with the stacks balanced.
const CommandRun trevix3[] = {
    {"trevix3", "three_way_build", "", "", nullptr, 0},
    {"trevix3", "counted_repeat", "", "", nullptr, 0},
    {"trevix3", "option_table", "", "", nullptr, 0},
    {"trevix3", "single_action", "", action_on_finish, "run_named_action", 1},
    {"trevix3", "two_choice", "", "", nullptr, 0},
    {"trevix3", "basic_build", "", "", "basic_build", 2},
    {"trevix3", "slope_angle", "", "", nullptr, 0},
    {"trevix3", "regular_polygon", "", "", nullptr, 0},
    {"trevix3", "half_disc", "", "", nullptr, 0},
    {"trevix3", "rectangle", "", "", nullptr, 0},
    {"trevix3", "offset_circle", "", "", nullptr, 0},
    {"trevix3", "axial_hexagon", "", "", "axial_hexagon_build", 2},
    {"trevix3", "angled_hexagon", "", "", "angled_hexagon_build", 2},
    {"trevix3", "profiled_hexagon", "", "", "profiled_hexagon_build", 2},
    {"trevix3", "plain_hexagon", "", "", "plain_hexagon_build", 2},
    {"trevix3", "arched_hexagon", "", "", "arched_hexagon_build", 2},
    {"trevix3", "four_variant_round", "", "", "four_variant_round_build", 2},
    {"trevix3", "toggle_item_dialog", "", toggle_amounts, "item_dialog_build", 2},
    // Its closing token is no select token of its menu; its action hands
    // the ratio to end_operation.
    {"trevix3", "three_list_selection", "", three_list_inputs, "end_operation", 1},
    {"trevix3", "fixed_hexagon_part", "", "", "fixed_hexagon_part_build", 2},
    {"trevix3", "table_hexagon_part", "", "", "table_hexagon_part_build", 2},
    {"trevix3", "fixed_outline_part", "", "", "fixed_outline_part_build", 2},
    {"trevix3", "preset_choice", "", "", "basic_build", 2},
    {"trevix3", "single_action_direct", "", action_on_finish, "perform_named_action", 1},
};

// The closing token and the value that the closing step is given, by module.
struct Closing {
  const char* token;
  const char* finish;
};
const std::map<std::string, Closing> closings = {
    {"trevix2", {"trevix2:c206", "trevix2:c172"}},
    {"trevix3", {"trevix3:c101", "trevix3:c72"}},
};

}  // namespace

const char* const run_defaults =
    "default lookup_table_value 4\ndefault begin_operation T\n"
    "default transform_position #S(point_3d 1 2 0)\ndefault project_to_point_2d #S(point_2d 1 2)\n";

std::span<const CommandRun> trevix2_runs() { return trevix2; }
std::span<const CommandRun> trevix3_runs() { return trevix3; }

// Each slot build projects two distinct centres.
std::string run_of(const CommandRun& c) {
  const Closing& closing = closings.at(c.module);
  const std::string centres = "results project_to_point_2d #S(point_2d 0 0) | #S(point_2d 30 40)\n";
  return std::string(c.setup) + "run " + c.stem + "_command\n" + c.values + "set change_pending_flag 1\n" + centres +
         "input " + closing.token + "\n" +
         "set change_pending_flag 1\nstate apply_on_finish T\nresult input_is_value NIL\n" + centres + "input " +
         closing.finish + "\nfinish\n";
}

std::string run_part(const std::string& out, const std::string& stem) {
  std::size_t from = out.rfind("; run " + stem + "_command\n");
  if (from == std::string::npos) return "";
  std::size_t to = out.find("\n; run ", from + 1);
  return out.substr(from, to == std::string::npos ? std::string::npos : to + 1 - from);
}

std::string expect_run(const std::string& out, const CommandRun& c) {
  std::string part = run_part(out, c.stem);
  EXPECT_FALSE(part.empty()) << c.stem;
  if (c.build) {
    int builds = 0;
    for (const std::string& line : lines_of(part)) builds += starts_with(line, std::string(c.build) + " ");
    EXPECT_EQ(builds, c.builds) << c.stem << "\n" << part;
  }
  std::size_t finish = part.rfind("; finish\n");
  EXPECT_NE(finish, std::string::npos) << c.stem;
  if (finish != std::string::npos) {
    EXPECT_TRUE(part.substr(finish).ends_with("\n=> NIL\n")) << c.stem << "\n" << part.substr(finish);
  }
  return part;
}

}  // namespace test
