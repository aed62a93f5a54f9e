// The fixed part commands, fixed_hexagon_part_command and
// fixed_outline_part_command, driven through sessions.  Expected lines are
// written from what the commands must do, with fixed_hexagon_part_command's
// constants (bare numbers are constants of trevix3, "@N" is the integer N)
// and moved to the twin's constants where a case runs the outline command.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/support.h"

namespace {

std::string session(const std::string& script) { return test::loaded_session("trevix2 trevix3", "trevix3", script); }

// ------------------------------------------------------------------ twins

// fixed_outline_part_command's constant for each of fixed_hexagon_part_command's.
int outline_constant(int n) {
  static const std::map<int, int> own = {
      {5145, 5584}, {5966, 5970}, {5967, 5971},                              // command, form, build
      {5147, 5586}, {5149, 5587}, {5150, 5588}, {5151, 5589},                // specs
      {5177, 5614}, {5178, 5615}, {5179, 5616}, {5180, 5617},                // fields
      {5152, 5590}, {5153, 5591}, {5159, 5596}, {5154, 5592}, {5160, 5597},  // steps 1 to 5
      {5162, 5599}, {5156, 5593}, {5163, 5600}, {5165, 5602}, {5157, 5594},  // steps 6 to 10
      {5168, 5605}, {5170, 5607}, {5158, 5595}, {5172, 5609},                // steps 11 to 13, show all
      {5167, 5604}, {5171, 5608}, {5166, 5603}, {5173, 5610},                // extra keys, unit, context
      {5174, 5611}, {5175, 5612}, {5176, 5613},                              // the reset's lookup
      {5181, 5618}, {5182, 5619}, {5183, 5620}, {5184, 5621},                // the trigger's lookup, record
      {5139, 5675}, {5140, 5676}, {5141, 5677}, {5142, 5678}, {5143, 5679},  // step handler texts 10 to 14
      {5144, 5680}, {5148, 5681}, {5155, 5682}, {5161, 5683}, {5164, 5622},  // 15 to 19
      {5169, 5623}, {5185, 5624},                                            // 20 and 21
  };
  if (auto it = own.find(n); it != own.end()) return it->second;
  return n >= 5186 && n <= 5235 ? n + 439 : n;  // the form's and the other handlers' constants
}

struct Twin : test::NamedCase {
  std::string command;
  std::string build;
  bool outline;
};

const Twin twins[] = {
    {{"hexagon"}, "fixed_hexagon_part_command", "fixed_hexagon_part_build", false},
    {{"outline"}, "fixed_outline_part_command", "fixed_outline_part_build", true},
};

// Trace lines for a twin: bare numbers are fixed_hexagon_part_command's
// constants, moved to the twin's; "@N" is the integer N.
std::string lines_of(const Twin& w, const std::vector<std::string>& calls) {
  std::string text;
  for (const std::string& call : calls) {
    for (std::size_t i = 0; i < call.size();) {
      bool starts = i == 0 || call[i - 1] == ' ' || call[i - 1] == '(';
      std::size_t j = i;
      while (j < call.size() && std::isdigit(static_cast<unsigned char>(call[j]))) ++j;
      bool ends = j == call.size() || call[j] == ' ' || call[j] == ')';
      if (j > i && starts && ends) {
        int n = std::stoi(call.substr(i, j - i));
        text += "trevix3:c" + std::to_string(w.outline ? outline_constant(n) : n);
        i = j;
      } else if (call[i] == '@') {
        ++i;
        while (i < call.size() && (std::isdigit(static_cast<unsigned char>(call[i])) || call[i] == '-'))
          text += call[i++];
      } else {
        text += call[i++];
      }
    }
    text += "\n";
  }
  return text;
}
std::string lines(const std::vector<std::string>& calls) { return lines_of(twins[0], calls); }

// An input constant of the twin, for a session script.
std::string k(const Twin& w, int hexagon_constant) {
  return "trevix3:c" + std::to_string(w.outline ? outline_constant(hexagon_constant) : hexagon_constant);
}

const std::vector<std::string> prompt = {"make_initial_prompt", "request_step_input NIL (NIL) NIL"};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A completed action: the show-all key and its rows, then the prompt again.
const std::vector<std::string> shown_again =
    std::vector<std::string>{
        "signal_step_event 5172",
        "begin_panel_row 5214",
        "add_form_entry_item 5215 5191 5177",
        "add_form_entry_item 5216 5191 5177",
        "begin_panel_row 5217",
        "add_form_entry_item 5218 5196 5178",
        "add_form_entry_item 5219 5196 5178",
        "begin_panel_row 5220",
        "add_form_entry_item 5221 5198 5179",
        "add_form_entry_item 5222 5198 5179",
        "add_insert_separator",
        "begin_panel_row 5223",
    } +
    prompt;

class FixedPartSession : public ::testing::TestWithParam<Twin> {};
INSTANTIATE_TEST_SUITE_P(Twins, FixedPartSession, ::testing::ValuesIn(twins), test::CaseName());

// From the fresh start the command asks for the target, the position and the
// item list (the request answering at once), and closing_token builds with
// (position, target, item list).
TEST_P(FixedPartSession, FromTheStartThroughItsThreeValuesToTheBuild) {
  const Twin& w = GetParam();
  std::string out = session("run " + w.command + " A B\ninput trevix3:c1268\nresult input_answers_prompt T\n" +
                            "input OBJ\ninput trevix3:c5305\nresult input_has_type T\ninput POS\n" +
                            "result request_input_with_default (A B NIL D)\nresult remove_from_list T\n" +
                            "result update_parameter_object ITEMS_OBJECT\ninput trevix3:c2526\ninput trevix3:c101\n");
  std::string expected =
      lines_of(w,
               std::vector<std::string>{
                   // the start: the reset looks the target up, clears the rest and writes the four fields
                   "run_command_engine 5145 #<closure> ((A B) . @0)",
                   "find_named_object 234 1307 5174",
                   "read_object_entry NIL 5175 5176",
                   "set_form_field 90 5177 92 NIL",
                   "set_form_field 90 5178 92 NIL 172 173",
                   "set_form_field 90 5179 92 NIL",
                   "set_form_field 90 5180 92 NIL",
                   "input_is_value NIL",
                   "make_initial_prompt",
                   "request_step_input ((A B) . @0) (NIL) NIL",
               }) +
      "=> NIL\n" +
      lines_of(w,
               std::vector<std::string>{
                   // the target token, then the target
                   "input_is_value 1268",
                   "signal_step_event 5153",
                   "signal_step_event 5154",
                   "show_panel_message 5230",
                   "make_parameter_prompt 5147 NIL NIL",
                   "request_step_input NIL (NIL) NIL",
               }) +
      "=> NIL\n" +
      lines_of(w,
               std::vector<std::string>{
                   "input_answers_prompt OBJ",
                   "set_form_field 90 5177 92 OBJ",
                   "signal_step_event 5160",
                   "begin_panel_row 5231",
                   "add_form_entry_item 5232 5191 5177",
               } + prompt) +
      "=> NIL\n" +
      lines_of(w,
               std::vector<std::string>{
                   // the position token, then a position
                   "input_is_value 5305",
                   "signal_step_event 5153",
                   "signal_step_event 5156",
                   "show_panel_message 5235",
                   "fresh_input_value",
                   "make_parameter_prompt 5149 NIL NIL",
                   "request_step_input NIL (NIL) NIL",
               }) +
      "=> NIL\n" +
      lines_of(w,
               std::vector<std::string>{
                   "input_has_type POS 126",
                   "accept_typed_input",
                   "set_form_field 90 5178 92 POS 172 173",
                   "signal_step_event 5163",
                   "begin_panel_row 5139",
                   "add_form_entry_item 5140 5196 5178",
               } + prompt) +
      "=> NIL\n" +
      lines_of(w,
               std::vector<std::string>{
                   // the item list token: the request gives (A B NIL D), which stores (A B D)
                   "input_is_value 2526",
                   "signal_step_event 5153",
                   "signal_step_event 5157",
                   "place_panel_insert (5143 767 @-210 @-50)",
                   "show_panel_message 5144",
                   "input_is_value 2511",
                   "make_parameter_prompt 5150 NIL NIL",
                   "request_input_with_default (NIL . @0) 26 NIL 611 NIL 115 5166",
                   "signal_step_event 5167",
                   "remove_from_list NIL (A B NIL D)",
                   "update_parameter_object (A B D) NIL",
                   "set_form_field 90 5179 92 (A B D)",
                   "signal_step_event 5168",
                   "begin_panel_row 5148",
                   "add_form_entry_item 5155 5198 5179",
                   "add_insert_separator",
               } + prompt) +
      "=> NIL\n" +
      lines_of(w,
               {
                   // closing_token: a change is pending, so the trigger builds
                   "input_is_value 101",
                   "signal_step_event 5153",
               }) +
      w.build + " POS OBJ (A B D)\n";
  EXPECT_TRUE(out.starts_with(expected)) << out;
}

// closing_token with no change pending runs no build; the target is looked up
// anew and its field written, the flag lowered (at once after the build step
// in the outline command, last in the hexagon command), and the value shown
// by the step key is the new target's or 0: the action's end_operation gets it.
TEST_P(FixedPartSession, ClosingTokenWithoutAPendingChangeLooksTheTargetUpAgainAndLowersTheFlag) {
  const Twin& w = GetParam();
  for (const char* flag : {"0", "5", "X", "NIL"}) {
    std::string out = session("run " + w.command + "\nset trevix3:c202 " + flag +
                              "\nresult read_object_entry NEW\ninput trevix3:c101\nshow trevix3:c202\n");
    EXPECT_TRUE(out.ends_with(lines_of(w,
                                       std::vector<std::string>{
                                           "input_is_value 101",
                                           "signal_step_event 5153",
                                           "find_named_object 234 1307 5181",
                                           "read_object_entry NIL 5182 5183",
                                           "set_form_field 90 5177 92 NEW",
                                           "signal_step_event 5158",
                                           "begin_panel_row 5169",
                                           "add_form_entry_item 5185 5191 5177",
                                       } + prompt) +
                              "=> NIL\ntrevix3:c202 = 0\n"))
        << flag << "\n"
        << out;
  }
  // Where the flag is lowered, against the lookup (the setq shows under trace all).
  std::string all = test::run_session(
      "trace off\nload trevix2 trevix3\nrun " + w.command + "\ntrace all\ninput trevix3:c101\n", "ops", "trevix3");
  std::vector<std::string> order;
  for (const std::string& line : test::lines_of(all))
    if (line.starts_with("setq trevix3:c202") || line.starts_with("find_named_object") ||
        line.starts_with("set_form_field"))
      order.push_back(line);
  std::vector<std::string> lookup = {"find_named_object 234 1307 5181", "set_form_field 90 5177 92 NIL"};
  std::vector<std::string> lowered = {"setq 202 @0"};
  EXPECT_EQ(test::joined(order), w.outline ? lines_of(w, lowered + lookup) : lines_of(w, lookup + lowered)) << all;
}

// The trigger builds only while change_pending_flag holds 1: a store of items
// raises it (and build_variant_flag), and so does each accepted value.
TEST_P(FixedPartSession, OnlyAPendingChangeBuilds) {
  const Twin& w = GetParam();
  std::string out = session("run " + w.command + "\nset trevix3:c202 1\ninput trevix3:c101\n");
  EXPECT_NE(out.find(lines_of(w, {"input_is_value 101", "signal_step_event 5153"}) + w.build + " NIL NIL NIL\n"),
            std::string::npos)
      << out;
  struct Case {
    std::string value;
    std::string variant;
  } cases[] = {
      {"input trevix3:c1268\nresult input_answers_prompt T\ninput OBJ\n", "0"},
      {"input trevix3:c5305\nresult input_has_type T\ninput POS\n", "0"},
      {"result request_input_with_default ((P))\nresult remove_from_list T\ninput trevix3:c2526\n", "1"},
  };
  for (const Case& c : cases) {
    out = session("run " + w.command + "\nset trevix3:c202 0\nset trevix3:c203 0\n" + c.value +
                  "show trevix3:c202\nshow trevix3:c203\n");
    EXPECT_TRUE(out.ends_with("trevix3:c202 = 1\ntrevix3:c203 = " + c.variant + "\n")) << out;
  }
}

// A build trigger after a build lowers the flag: a second closing_token
// without a new value in between builds nothing.  Inside the action the
// build runs after the item list's object is released and before the target
// is looked up again and the operation ended.
TEST_P(FixedPartSession, ABuildRunsOncePerChangeAndInsideTheActionsBracket) {
  const Twin& w = GetParam();
  // The hexagon's build draws about the projected position: the host gives one.
  const std::string projected = "default project_to_point_2d #S(point_2d 0 0)\n";
  std::string out = session("run " + w.command + "\n" + projected +
                            "set trevix3:c202 1\ninput trevix3:c101\ninput trevix3:c101\nshow trevix3:c202\n");
  auto line = [&](const std::string& call) { return test::lines_of(lines_of(w, {call}))[0]; };
  std::vector<std::string> got = test::lines_of(out);
  const std::string build_line = w.build + " NIL NIL NIL";
  std::size_t build = test::index_of(got, build_line);
  ASSERT_LT(build, got.size()) << out;
  EXPECT_EQ(test::index_of(got, build_line, build + 1), got.size()) << out;
  // The build returned: the target looked up anew, then the second token
  // goes straight to the lookup.
  std::size_t lookup = test::index_of(got, line("find_named_object 234 1307 5181"), build);
  ASSERT_LT(lookup, got.size()) << out;
  EXPECT_NE(out.find(lines_of(w, {"input_is_value 101", "signal_step_event 5153", "find_named_object 234 1307 5181"}),
                     out.find(got[lookup])),
            std::string::npos)
      << out;
  EXPECT_TRUE(out.ends_with("trevix3:c202 = 0\n")) << out;

  out = session("run " + w.command + "\n" + projected +
                "set trevix3:c202 1\nstate apply_on_finish T\nresult begin_operation T\n" +
                "result input_is_value NIL\ninput trevix3:c72\n");
  got = test::lines_of(out);
  std::vector<std::size_t> at;
  for (const std::string& line : test::lines_of(
           lines_of(w, {"begin_operation NIL", "release_parameter_object NIL", "find_named_object 234 1307 5181",
                        std::string("end_operation ") + (w.outline ? "NIL" : "@0")})))
    at.push_back(test::index_of(got, line));
  at.insert(at.begin() + 2, test::index_of(got, w.build + " NIL NIL NIL"));
  for (std::size_t i = 0; i < at.size(); ++i) EXPECT_LT(at[i], got.size()) << i << "\n" << out;
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << out;
}

// With state_apply_on_finish the closing label runs the action: the
// operation recorded (target, position, item list), the item list's object
// released, the build trigger and end_operation on its value; a completed
// action updates the item list's object and shows all rows.
TEST_P(FixedPartSession, TheClosingLabelRunsTheActionInTheOperationBracket) {
  const Twin& w = GetParam();
  std::string out = session("run " + w.command + "\ninput trevix3:c1268\nresult input_answers_prompt T\ninput OBJ\n" +
                            "set trevix3:c202 0\nstate apply_on_finish T\nresult make_operation_record REC\n" +
                            "result begin_operation T\nresult read_object_entry NEW\n" +
                            "result end_operation trevix3:c159\nresult update_parameter_object ITEMS_OBJECT\n" +
                            "result input_is_value NIL\ninput trevix3:c72\n");
  std::string value = w.outline ? "NEW" : "@0";
  EXPECT_TRUE(
      out.ends_with(lines_of(w,
                             std::vector<std::string>{
                                 "input_is_value 72",
                                 "make_operation_record 5184 (OBJ NIL NIL) (1253 5147 5304 5149 2511 5150 65 5151)",
                                 "begin_operation REC",
                                 "release_parameter_object NIL",
                                 "find_named_object 234 1307 5181",
                                 "read_object_entry NIL 5182 5183",
                                 "set_form_field 90 5177 92 NEW",
                                 "end_operation " + value,
                                 "update_parameter_object NIL NIL",
                             } + shown_again) +
                    "=> NIL\n"))
      << out;
}

// A refused begin_operation ends nothing and releases nothing: the action
// gives action_done_result, the restart updates no object.  An error that
// leaves the build trigger still ends the operation it began.
TEST_P(FixedPartSession, TheOperationBracketStaysBalanced) {
  const Twin& w = GetParam();
  std::string out =
      session("run " + w.command + "\nstate apply_on_finish T\nresult input_is_value NIL\ninput trevix3:c72\n");
  EXPECT_TRUE(out.ends_with(lines_of(w,
                                     std::vector<std::string>{
                                         "input_is_value 72",
                                         "make_operation_record 5184 (NIL NIL NIL) (1253 5147 5304 5149 2511 "
                                         "5150 65 5151)",
                                         "begin_operation NIL",
                                     } + shown_again) +
                            "=> NIL\n"))
      << out;
  out = session("run " + w.command + "\nstate apply_on_finish T\nresult begin_operation T\n" +
                "error read_object_entry lost\nresult input_is_value NIL\ninput trevix3:c72\n");
  EXPECT_TRUE(out.ends_with(
      lines_of(w, {"begin_operation NIL", "release_parameter_object NIL", "find_named_object 234 1307 5181",
                   "read_object_entry NIL 5182 5183", "end_operation NIL"}) +
      "!! read_object_entry: lost\n"))
      << out;
}

// Without state_apply_on_finish the closing label releases the item list's
// object and waits there; step_finish_signal does the same at the cancel
// label, where every resumption returns at once.
TEST_P(FixedPartSession, TheFinisherAndTheCancelStepReleaseTheItemListAndWait) {
  const Twin& w = GetParam();
  EXPECT_TRUE(session("run " + w.command + "\nresult input_is_value NIL\ninput trevix3:c72\ninput X\n")
                  .ends_with(lines_of(w, {"input_is_value 72", "release_parameter_object NIL"}) + "=> NIL\n=> NIL\n"));
  EXPECT_TRUE(session("run " + w.command + "\nfinish\nshow state\ninput X\n")
                  .ends_with(lines_of(w, {"release_parameter_object NIL"}) +
                             "=> NIL\n"
                             "status = NIL\ndetail = NIL\nresume_label = 15\nprevious_input = NIL\n"
                             "current_input = NIL\napply_on_finish = NIL\n=> NIL\n"));
}

// A stored label that is none of the machine's signals the error with that
// label and the command's context.
TEST_P(FixedPartSession, ABadResumeLabelSignalsTheErrorWithTheLabel) {
  const Twin& w = GetParam();
  for (const char* label : {"3", "13", "17", "X"}) {
    std::string out = session("run " + w.command + "\nstate resume_label " + label + "\ninput Y\n");
    std::string shown = std::string(label) == "X" ? "X" : "@" + std::string(label);
    std::string operands = lines_of(w, {"161 " + shown + " 5173"});
    EXPECT_TRUE(out.ends_with("Lerror " + operands + "!! Lerror: " + operands)) << label << "\n" << out;
  }
}

// ------------------------------------------------------------ the item list

// What the request gives, as the store of items takes it: a list whose
// first element is a cons stores that element; a non-NIL third element is
// handed back as the next input (a step token leads to the dispatch); the
// alternative stored result asks for the item list again, at most a bounded
// number of times within one call; a request value that is no list stores
// nothing and cancels.
TEST(FixedPartItemList, TheStoreOfItemsTakesTheRequestValueAsTheCommandSays) {
  const std::string start = "run fixed_hexagon_part_command\nresult remove_from_list T\n";
  std::string out = session(start + "result request_input_with_default ((P Q) R)\ninput trevix3:c2526\n");
  EXPECT_NE(out.find(lines({"remove_from_list NIL ((P Q) R)", "update_parameter_object (P Q) NIL",
                            "set_form_field 90 5179 92 (P Q)", "signal_step_event 5168"})),
            std::string::npos)
      << out;

  out = session(start + "result request_input_with_default (P Q trevix3:c1268)\ninput trevix3:c2526\n");
  EXPECT_NE(
      out.find(lines({"remove_from_list NIL (P Q 1268)", "set_form_field 90 5179 92 NIL", "signal_step_event 5170",
                      "begin_panel_row 5161", "add_form_entry_item 5164 5198 5179", "add_insert_separator",
                      "signal_step_event 5154", "show_panel_message 5230", "make_parameter_prompt 5147 NIL NIL"})),
      std::string::npos)
      << out;

  out = session(
      "run fixed_hexagon_part_command\ndefault remove_from_list T\n"
      "default request_input_with_default (P Q trevix3:c200)\ninput trevix3:c2526\n");
  std::vector<std::string> round = {"input_is_value 2511",
                                    "make_parameter_prompt 5150 NIL NIL",
                                    "request_input_with_default (NIL . @0) 26 NIL 611 NIL 115 5166",
                                    "signal_step_event 5167",
                                    "remove_from_list NIL (P Q 200)",
                                    "signal_step_event 5171"};
  std::size_t rounds = 0;
  for (std::size_t at = 0; (at = out.find(lines(round), at)) != std::string::npos; ++at) ++rounds;
  EXPECT_EQ(rounds, 8u) << out;
  EXPECT_TRUE(out.ends_with(
      lines({"end_parameter_step", "make_parameter_prompt 5150 NIL NIL", "request_step_input NIL (NIL) NIL"}) +
      "=> NIL\n"))
      << out;

  out = session("run fixed_hexagon_part_command\nresult request_input_with_default ATOM\ninput trevix3:c2526\n");
  EXPECT_TRUE(out.ends_with(lines({"signal_step_event 5167", "remove_from_list NIL NIL", "input_is_value NIL",
                                   "release_parameter_object NIL"}) +
                            "=> NIL\n"))
      << out;
}

// A request that gives nothing closes the item list step with the item list
// row and prompts again; an action started while the request is open stores
// the step value as the item selection first.
TEST(FixedPartItemList, ARequestThatGivesNothingClosesTheStep) {
  std::string out = session("run fixed_hexagon_part_command\ninput trevix3:c2526\n");
  EXPECT_TRUE(out.ends_with(
      lines(std::vector<std::string>{"request_input_with_default (NIL . @0) 26 NIL 611 NIL 115 5166",
                                     "input_is_value 2511", "signal_step_event 5168", "begin_panel_row 5148",
                                     "add_form_entry_item 5155 5198 5179", "add_insert_separator"} +
            prompt) +
      "=> NIL\n"))
      << out;
}

// ---------------------------------------------------------------- handlers

std::string handler(const Twin& w, int key) { return session("handler " + k(w, key) + "\n"); }

class FixedPartHandlers : public ::testing::TestWithParam<Twin> {};
INSTANTIATE_TEST_SUITE_P(Twins, FixedPartHandlers, ::testing::ValuesIn(twins), test::CaseName());

TEST_P(FixedPartHandlers, EachKindMakesItsCallsOperandByOperand) {
  const Twin& w = GetParam();
  std::string form = w.outline ? "fixed_outline_part_form" : "fixed_hexagon_part_form";
  struct Case {
    int key;
    std::vector<std::string> calls;
  } cases[] = {
      {5204,
       {"get_saved_panel_state", "restore_panel_state NIL", "get_saved_panel_message", "show_panel_message NIL",
        "detach_form_builder 5205 #<function " + form + ">"}},
      {5206,
       {"attach_form_builder 5205 #<function " + form + ">", "begin_panel_row 5207", "add_panel_row_label 5207",
        "add_panel_row_label 5208", "begin_panel_row 5209", "add_panel_row_label 5209", "add_panel_row_label 5210",
        "begin_panel_row 5211", "add_panel_row_label 5211", "add_panel_row_label 5212", "add_insert_separator",
        "begin_panel_row 5213", "add_panel_row_label 5213", "end_panel_layout"}},
      {5224, {"notify_panel_tag_first 5225"}},
      {5226, {"notify_panel_tag_second 5225"}},
      {5152,
       {"add_form_entry_item 5227 5191 5177", "add_form_entry_item 5228 5196 5178",
        "add_form_entry_item 5229 5198 5179"}},
      {5153, {}},
      {5156, {"show_panel_message 5235"}},
      {5165, {"begin_panel_row 5141", "add_form_entry_item 5142 5196 5178"}},
      {5157, {"place_panel_insert (5143 767 @-210 @-50)", "show_panel_message 5144"}},
      {5170, {"begin_panel_row 5161", "add_form_entry_item 5164 5198 5179", "add_insert_separator"}},
      {5158, {"begin_panel_row 5169", "add_form_entry_item 5185 5191 5177"}},
  };
  for (const Case& c : cases) EXPECT_EQ(handler(w, c.key), lines_of(w, c.calls) + "=> NIL\n") << c.key;
}

TEST_P(FixedPartHandlers, TheFormDescribesEightEntries) {
  const Twin& w = GetParam();
  std::string form = w.outline ? "fixed_outline_part_form" : "fixed_hexagon_part_form";
  EXPECT_EQ(session("call " + form + "\n"),
            form + "\n" +
                lines_of(w, {"make_form_description 5186 5187 ((222 5188 ((229 5189 5190) (232 5191 5147 1337 235 "
                             "5192 NIL NIL T) (245 5193) (229 5194 5195) (232 5196 5149 238 235 5197 NIL NIL T) (232 "
                             "5198 5150 2145 235 5199 NIL NIL T) (245 5200) (224 5201 5151 261 5202 NIL))) (263 264) "
                             "(265)) 266 267 268 267 269 5203"}) +
                "=> NIL\n");
}

}  // namespace
