// Rules of the README's "Rules every command keeps": each section runs one
// of them through a command of every family that reaches it, so that a
// command or a copy of a mechanism that drops it fails here.  Sessions are
// driven as in the commands' own tests; expected lines are written from what
// the rule makes every command do, and bare numbers in them are constants of
// the row's module.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/host.h"
#include "tests/command_runs.h"
#include "tests/support.h"

namespace {

// ------------------------------------------------------------------------
// Rule 8: a store the host refuses keeps what the variable held before.
//
// A marked store (a marked value, a selection, an element) asks whether the
// item is marked for the value held, unmarks that value unless it is, and
// asks the host to mark the item.  When mark_value answers NIL the variable
// still holds the value of before: the refused item reaches no call after
// its mark_value, and what the command shows or builds with afterwards is the
// value held before.  Each row picks P1, which the host marks, then P2 at the
// same token, which it refuses, then shows the variable: a field write or the
// build's arguments.
namespace refused_store {

// The parameter of `token` picked: its request answers (ITEM), and the host
// marks the item or refuses to.
std::string pick(const std::string& token, const std::string& item, bool marked) {
  return "result request_input_with_options (" + item + ")\nresult mark_value " + (marked ? "T" : "NIL") + "\ninput " +
         token + "\n";
}

struct Case : test::NamedCase {
  std::string module;  // the command's module, whose constants the lines name
  std::string start;   // the command run and driven to where `token` is given
  std::string token;   // the select token of the parameter whose store is marked
  std::string shows;   // what shows the variable afterwards
  // The lines that show it: "*" stands for any one operand, a last "..." for
  // any further operands.
  std::vector<std::string> shown;
  // P1 and P2 as the store hands them to the host.
  std::string held = "P1";
  std::string refused = "P2";
};

// Statements that type a value at the step of `token` and have the host
// accept it, through conversion operation `convert` answering `accepted`.
std::string typed(const std::string& token, const std::string& convert, const std::string& accepted,
                  const std::string& value) {
  return "input " + token + "\nresult input_has_type T\nresult " + convert + " " + accepted + "\ninput " + value + "\n";
}

// The closing token with a change pending: the build trigger runs the build.
const std::string trevix2_build = "set change_pending_flag 1\ninput trevix2:c206\n";
const std::string trevix3_build = "set change_pending_flag 1\ninput trevix3:c101\n";
// three_way_build_command's amount, which its build halves.
const std::string three_way_amount = typed("trevix3:c85", "convert_step_input_b", "trevix3:c146", "10");

const Case cases[] = {
    // round_feature_command, the model of trevix2's commands: the marked
    // value is round_feature_build's sixth argument.
    {{"trevix2 command family: round_feature_command's marked value"},
     "trevix2",
     "run round_feature_command\n",
     "trevix2:c181",
     trevix2_build,
     {"round_feature_build * * * * * P1 ..."}},
    // The item dialogs store their marked value (the base link) through a
    // closure cell of their own; it is item_dialog_build's sixth argument,
    // built once the dialog's value is entered.
    {{"trevix2 item dialogs: item_dialog_command's base link"},
     "trevix2",
     "run item_dialog_command\n",
     "trevix2:c181",
     typed("trevix2:c3422", "convert_step_input_b", "trevix2:c270 NIL 8", "9") + trevix2_build,
     {"item_dialog_build * * * * * P1 ..."}},
    // The direct-entry family: the selection is basic_build's fourth
    // argument.
    {{"direct-entry family: basic_build_command's selection"},
     "trevix3",
     "run basic_build_command\n",
     "trevix3:c1272",
     trevix3_build,
     {"basic_build * * * P1 *"}},
    // The table-sized family: the selection is axial_hexagon_build's third
    // argument.
    {{"table-sized family: axial_hexagon_command's selection"},
     "trevix3",
     "run axial_hexagon_command\n",
     "trevix3:c1272",
     trevix3_build,
     {"axial_hexagon_build * * P1 ..."}},
    // The element is item_dialog_build's sixth argument, built once the
    // amount and the deduction are entered.
    {{"toggle_item_dialog_command's element"},
     "trevix3",
     "run toggle_item_dialog_command\n",
     "trevix3:c4323",
     typed("trevix3:c4324", "convert_step_input_b", "trevix3:c146", "10") +
         typed("trevix3:c4325", "convert_step_input_b", "trevix3:c146", "2") + trevix3_build,
     {"item_dialog_build * * * * * P1 ..."}},
    // The operand is three_way_build's fifth argument; the refused store
    // leaves the machine asking for the source, where the closing token goes
    // on to the build.
    {{"three_way_build_command's operand"},
     "trevix3",
     "run three_way_build_command\n" + three_way_amount,
     "trevix3:c81",
     trevix3_build,
     {"three_way_build * * * * P1 ..."}},
    // The selection way's value is three_way_build's sixth argument.  A
    // refused store falls through the flag way's step to the finishing label,
    // so the command is resumed at its initial prompt for the closing token.
    {{"three_way_build_command's selection way"},
     "trevix3",
     "run three_way_build_command\n" + three_way_amount,
     "trevix3:c97",
     "state resume_label 4\n" + trevix3_build,
     {"three_way_build * * * * * P1 ..."}},
    // The selection is stored as the picked list, whole.  Its request
    // answered with the count's token instead of a pick, the store state
    // writes the selection's field 634 with the selection held and goes on
    // to the count.
    {{"counted_repeat_command's selection"},
     "trevix3",
     "run counted_repeat_command\n",
     "trevix3:c582",
     "result request_input_with_options (trevix3:c6114 trevix3:c584)\ninput trevix3:c582\n",
     {"set_form_field 90 634 92 (P1)"},
     "(P1)",
     "(P2)"},
};

// The statements of a script: its lines but blank ones and comments.
std::size_t statements(const std::string& script) {
  std::size_t n = 0;
  for (const std::string& line : test::lines_of(script)) n += !line.empty() && !line.starts_with(";");
  return n;
}

// What each statement of `script` printed, in order (run with --echo, the
// constants of `module` printed as module:cN).
std::vector<std::string> statement_outputs(const std::string& script, const std::string& module) {
  host::SessionOptions options;
  options.modules_dir = QUARNEL_MODULE_DIR;
  options.constants_module = module;
  options.echo = true;
  std::istringstream in(script);
  std::ostringstream out, err;
  EXPECT_EQ(host::run_session(in, out, err, options), 0) << err.str();
  std::vector<std::string> outputs;
  for (const std::string& line : test::lines_of(out.str())) {
    if (line.starts_with("; "))
      outputs.emplace_back();
    else if (!outputs.empty())
      outputs.back() += line + "\n";
  }
  return outputs;
}

std::string joined(const std::vector<std::string>& outputs, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to && i < outputs.size(); ++i) text += outputs[i];
  return text;
}

// Whether `line` names `symbol`, as an operand or inside one.
bool names(const std::string& line, const std::string& symbol) {
  std::string spaced = line;
  for (char& c : spaced)
    if (c == '(' || c == ')') c = ' ';
  std::istringstream words(spaced);
  for (std::string word; words >> word;)
    if (word == symbol) return true;
  return false;
}

// Whether `line` is the call `pattern` describes.
bool matches(const std::string& line, const std::string& pattern) {
  std::vector<std::string> got = test::words(line), want = test::words(pattern);
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (want[i] == "..." && i + 1 == want.size()) return true;
    if (i >= got.size() || (want[i] != "*" && want[i] != got[i])) return false;
  }
  return got.size() == want.size();
}

bool has_line(const std::string& text, const std::string& pattern) {
  for (const std::string& line : test::lines_of(text))
    if (matches(line, pattern)) return true;
  return false;
}

class MendRefusedStore : public ::testing::TestWithParam<Case> {};

TEST_P(MendRefusedStore, KeepsTheValueHeldBefore) {
  const Case& c = GetParam();
  std::string loads = c.module == "trevix2" ? "trevix2" : "trevix2 trevix3";
  std::string accepted =
      "trace off\nload " + loads + "\ntrace ops\n" + test::run_defaults + c.start + pick(c.token, "P1", true);
  std::string refused = pick(c.token, "P2", false);
  std::vector<std::string> outputs = statement_outputs(accepted + refused + c.shows, c.module);
  std::size_t refusal_from = statements(accepted), shows_from = refusal_from + statements(refused);
  ASSERT_EQ(outputs.size(), shows_from + statements(c.shows));
  std::string refusal = joined(outputs, refusal_from, shows_from);
  std::string shown = joined(outputs, shows_from, outputs.size());

  // The store of P2 reached the host with P1 held, and the host refused it.
  EXPECT_TRUE(has_line(refusal, "value_is_marked " + c.refused + " (" + c.held + ")")) << refusal;
  EXPECT_TRUE(has_line(refusal, "mark_value " + c.refused)) << refusal;
  // From there on P2 reaches no other call.
  for (const std::string& line : test::lines_of(refusal + shown))
    if (names(line, "P2") && !line.starts_with("value_is_marked ") && !line.starts_with("mark_value "))
      ADD_FAILURE() << "the refused value reaches " << line;
  // What the command shows or builds afterwards is P1.
  for (const std::string& pattern : c.shown)
    EXPECT_TRUE(has_line(shown, test::numbered_constants_of(pattern, c.module))) << pattern << "\n" << shown;
}

INSTANTIATE_TEST_SUITE_P(EveryMarkedStore, MendRefusedStore, ::testing::ValuesIn(cases), test::CaseName());

}  // namespace refused_store

}  // namespace
