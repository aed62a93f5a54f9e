// Rule 5 of the README's "Rules every command keeps", as it holds for mode
// helpers, run through one command of every family that reaches it, so that
// a new copy of the mechanism cannot quietly drop it.  Expected calls are
// written from what the rule and each command's helper must do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support.h"

namespace {

// ------------------------------------------------------------------------
// Rule 5: a mode helper whose field holds no number matches no case and sets
// nothing.
//
// Every family with a mode helper chosen by a form field, through one of its
// commands: the field answers NIL, a symbol or a string.  The helper reads
// its fields as its shape does (a helper of two fields tests every case,
// each reading the first field afresh and the second only when the first
// matched, so a first field with no number leaves the second unread), sets
// none of its globals, and runs the named action that the action global held
// before.  toggle_item_dialog_command's helper keeps no global: it runs its
// selected case's action, and with no case selected nothing.

struct ModeRuleCase : test::NamedCase {
  std::string module;                // loaded alone; its constants stand for "@N"
  std::string helper;                // the mode helper's function
  std::vector<std::string> answers;  // what get_form_field gives in turn; "?" is the value with no number
  std::vector<int> reads;            // the fields read, in order
  int field_key;                     // the module's field_key_keyword
  std::vector<int> globals;          // the action global first, then the others its cases set; none: it keeps none
};

class ModeHelperWithoutANumber : public ::testing::TestWithParam<ModeRuleCase> {};

TEST_P(ModeHelperWithoutANumber, SetsNothingAndRunsThePriorAction) {
  const ModeRuleCase& c = GetParam();
  for (const char* none : {"NIL", "WORD", "\"text\""}) {
    std::string script = "trace off\nload " + c.module + "\n";
    for (std::size_t i = 0; i < c.globals.size(); ++i)
      script += "set " + c.module + ":c" + std::to_string(c.globals[i]) + " PRIOR_" + std::to_string(i) + "\n";
    std::string answers;
    for (const std::string& a : c.answers)
      answers += (answers.empty() ? "" : " | ") + (a == "?" ? std::string(none) : a);
    script += "results get_form_field " + answers + "\ntrace ops\n";
    std::string call = "call " + c.helper + " ANY ARGUMENTS\n";
    std::string shows;
    for (int g : c.globals) shows += "show " + c.module + ":c" + std::to_string(g) + "\n";

    std::vector<std::string> expected;
    for (int field : c.reads)
      expected.push_back("get_form_field @" + std::to_string(c.field_key) + " @" + std::to_string(field));
    if (!c.globals.empty()) expected.push_back("run_named_action PRIOR_0");
    expected.push_back("=> NIL");
    for (std::size_t i = 0; i < c.globals.size(); ++i)
      expected.push_back("@" + std::to_string(c.globals[i]) + " = PRIOR_" + std::to_string(i));

    std::string out = test::run_session(script + call + shows, "ops", c.module);
    EXPECT_EQ(test::after_call(out, call), test::marked_lines_of(expected, c.module)) << none;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(FamilyMends, ModeHelperWithoutANumber, ::testing::Values(
    // trevix2: the item dialogs with a choice (the reference dialog)
    ModeRuleCase{{"item dialog"}, "trevix2", "item_dialog_mode", {"?"}, {3846}, 182, {3841, 3843, 3850}},
    // trevix2: the profile family (the profile and concentric circle commands)
    ModeRuleCase{{"profile family"}, "trevix2", "two_arc_profile_mode", {"?"}, {5388}, 182, {5383, 5385}},
    // trevix2: multi_option_round_command's two settings, the first and then
    // the second without a number
    ModeRuleCase{{"multi option round first setting"}, "trevix2", "multi_option_round_mode",
                 {"?", "?", "?", "?"}, {4810, 4810, 4810, 4810}, 182, {4805, 4807}},
    ModeRuleCase{{"multi option round second setting"}, "trevix2", "multi_option_round_mode",
                 {"0", "?", "0", "0", "?", "0"}, {4810, 4811, 4810, 4810, 4811, 4810}, 182, {4805, 4807}},
    // trevix3: the table-sized family, one field (the core hexagon commands)
    // and two fields (four_variant_round_command)
    ModeRuleCase{{"table sized one field"}, "trevix3", "axial_hexagon_mode", {"?"}, {2491}, 90, {2484, 2486}},
    ModeRuleCase{{"table sized first of two fields"}, "trevix3", "four_variant_round_mode",
                 {"?", "?", "?", "?"}, {3987, 3987, 3987, 3987}, 90, {3983, 3990}},
    ModeRuleCase{{"table sized second of two fields"}, "trevix3", "four_variant_round_mode",
                 {"1", "1", "?", "1", "1", "?"}, {3987, 3987, 3988, 3987, 3987, 3988}, 90, {3983, 3990}},
    // trevix3: the toggle dialog, whose helper keeps no global
    ModeRuleCase{{"toggle dialog"}, "trevix3", "toggle_item_dialog_mode", {"?"}, {4305}, 90, {}}),
    test::CaseName());
// clang-format on

}  // namespace
