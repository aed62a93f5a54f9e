// multi_option_round_command: its mode helper, its form, its main function,
// its step machine and its closures, driven through sessions.  Expected
// calls are written with "@N" for constant N of trevix2 (it prints as
// trevix2:cN), so each line reads like its row in the command's tables.
#include <gtest/gtest.h>

#include <sstream>

#include "kit/machine.h"
#include "tests/support.h"

namespace {

constexpr auto lines = test::marked_lines;
constexpr auto K = test::marked_constants;

bool has(const std::string& out, const std::string& part) { return out.find(part) != std::string::npos; }

// A session with trevix2 loaded, the trace starting after the load.
std::string session(const std::string& script, std::function<void()> prepare = {}) {
  test::SessionRun r = test::run("trace off\nload trevix2\ntrace ops\n" + script, "ops", "trevix2", QUARNEL_MODULE_DIR,
                                 std::move(prepare));
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

// The lines of `out` whose operation is not one of `left_out`.
std::string without(const std::string& out, std::initializer_list<const char*> left_out) {
  std::istringstream in(out);
  std::string line, kept;
  while (std::getline(in, line)) {
    bool keep = true;
    for (const char* op : left_out)
      if (line.rfind(std::string(op) + " ", 0) == 0 || line == op) keep = false;
    if (keep) kept += line + "\n";
  }
  return kept;
}

// The part of `out` from its first line that starts with `first` on.
std::string from(const std::string& out, const std::string& first) {
  if (out.rfind(first, 0) == 0) return out;
  std::size_t at = out.find("\n" + first);
  return at == std::string::npos ? "(no " + first + ")\n" + out : out.substr(at + 1);
}

// ------------------------------------------------------------ mode helper

// Answers get_form_field with the two settings the mode helper reads.
std::function<void()> settings(const std::string& a, const std::string& b) {
  return [a, b] {
    host::define_operation("get_form_field", [a, b](const host::Values& args) {
      std::string field = host::print(args.at(1));
      return host::read_all(field == "multi_option_round_setting_a" ? a : b, {});
    });
  };
}

TEST(MultiOptionRoundMode, TwoSettingsPickOneOfFourModes) {
  const std::string a = "get_form_field @182 @4810";
  const std::string b = "get_form_field @182 @4811";
  struct Case {
    const char* a;
    const char* b;
    std::vector<std::string> reads;
    const char* action;
    const char* table;
  } cases[] = {
      // every test reads setting a afresh, setting b only after a matched
      {"0", "0", {a, b, a, a, b, a}, "@4812", "@4813"},
      {"1", "0", {a, a, b, a, a, b}, "@4814", "@4815"},
      {"0", "1", {a, b, a, a, b, a}, "@4816", "@4817"},
      {"1", "1", {a, a, b, a, a, b}, "@4818", "@4819"},
      {"1.0", "0", {a, a, b, a, a, b}, "@4814", "@4815"},
      // no mode matches: the mode keeps its value from load
      {"2", "0", {a, a, a, a}, "@4806", "@4808"},
      {"0", "2", {a, b, a, a, b, a}, "@4806", "@4808"},
      // a setting that holds no number matches no mode and signals nothing
      {"NIL", "0", {a, a, a, a}, "@4806", "@4808"},
      {"OFF", "1", {a, a, a, a}, "@4806", "@4808"},
      {"0", "\"1\"", {a, b, a, a, b, a}, "@4806", "@4808"},
  };
  for (const Case& k : cases) {
    std::vector<std::string> expected = {"multi_option_round_mode X Y"};
    expected.insert(expected.end(), k.reads.begin(), k.reads.end());
    expected.push_back(std::string("run_named_action ") + k.action);
    expected.push_back("=> DONE");
    expected.push_back(std::string("@4805 = ") + k.action);
    expected.push_back(std::string("@4807 = ") + k.table);
    std::string out = session(
        "result run_named_action DONE\ncall multi_option_round_mode X Y\n"
        "show multi_option_round_mode_value\nshow multi_option_round_mode_table\n",
        settings(k.a, k.b));
    EXPECT_EQ(out, lines(expected)) << k.a << " " << k.b;
  }
}

TEST(MultiOptionRoundMode, AModeStaysUntilAnotherMatches) {
  std::string out = session(
      "call multi_option_round_mode\n"
      "results get_form_field 5 | 5 | 5 | 5\ncall multi_option_round_mode\n",
      settings("1", "1"));
  EXPECT_TRUE(has(out, K("run_named_action @4818\n=> NIL\n"))) << out;
  // The second call matches nothing and runs the mode set by the first.
  EXPECT_TRUE(has(out, K("get_form_field @182 @4810\nrun_named_action @4818\n=> NIL\n"))) << out;
}

// ------------------------------------------------------------------- form

TEST(MultiOptionRoundForm, DescribesTheFormAndItsFourSubsections) {
  std::string out = session("call multi_option_round_form\n");
  const std::string choice_a = "(@362 @5007 @5008 @250 @364 @5009 NIL NIL ((@4833 @4834 @4835) (@4838 @4839 @4840)))";
  const std::string choice_b = "(@362 @5010 @5011 @250 @364 @5012 NIL NIL ((@4844 @4845 @4846) (@4849 @4850 @4851)))";
  const std::string row = "(@362 @5013 @5014 @5015 @364 @5016 NIL NIL T)";
  const std::string total = "(@5017 @5018 @5019 @364 NIL @5020 T)";
  auto subsection = [](const std::string& first, const std::string& second, const std::string& entries) {
    return "make_form_subsection " + first + " " + second + " NIL @352 NIL NIL @939 @395 (" + entries + ") @400 @401";
  };
  EXPECT_EQ(out, lines({
                     "multi_option_round_form",
                     "make_form_description @4981 @4982 @4983 @400 @401 @402 @401 @403 @4984",
                     subsection("@4985", "@4986",
                                "(@359 @4987 @4988) "
                                "(@362 @4989 @4990 @4991 @364 @4992 NIL NIL T) "
                                "(@392 @4993) "
                                "(@359 @4994 @4995) "
                                "(@362 @4996 @4997 @250 @364 @4998 NIL NIL ((@4823 @4824 @4825) (@4827 @4828 @4829))) "
                                "(@362 @4999 @5000 @367 @364 @5001 NIL NIL T)"),
                     subsection("@5002", "@5003",
                                "(@369 @5004 @5005 @371 @372 T @5006 NIL @5006 NIL NIL) " + choice_a + " " + choice_b +
                                    " " + row + " " + total +
                                    " (@362 @5021 @5022 @262 @364 @5023 NIL NIL T)"
                                    " (@362 @5024 @5025 @262 @364 @5026 NIL NIL T)"),
                     subsection("@5027", "@5028",
                                "(@369 @5029 @5030 @371 @375 T @5031 NIL @5031 NIL NIL) " + choice_a + " " + choice_b +
                                    " " + row + " " + total),
                     "hide_form_subsection @5032",
                     "show_form_subsection @5033",
                     subsection("@5034", "@5035", "(@392 @5036) (@354 @5037 @5038 @395 @5039 NIL)"),
                     "=> NIL",
                 }));
}

// Every entry list is built afresh: the third subsection's four shared
// entries are equal to the second's but not the same lists.
TEST(MultiOptionRoundForm, SharedEntriesAreFreshLists) {
  std::vector<LAOBJ*> entry_lists;
  auto prepare = [&] {
    host::define_operation("make_form_subsection", [&](const host::Values& a) {
      entry_lists.push_back(a.at(8));
      return host::Values{host::nil()};
    });
  };
  session("call multi_option_round_form\ncall multi_option_round_form\n", prepare);
  ASSERT_EQ(entry_lists.size(), 8u);
  auto nth = [](LAOBJ* list, int i) {
    for (; i > 0; --i) list = cdr(list);
    return car(list);
  };
  for (int i = 1; i <= 4; ++i) {
    EXPECT_TRUE(equal(nth(entry_lists[1], i), nth(entry_lists[2], i))) << i;
    EXPECT_NE(nth(entry_lists[1], i), nth(entry_lists[2], i)) << i;
  }
  EXPECT_NE(entry_lists[0], entry_lists[4]);
  EXPECT_TRUE(equal(entry_lists[0], entry_lists[4]));
}

TEST(MultiOptionRoundForm, RefusesAnArgument) {
  EXPECT_EQ(session("call multi_option_round_form X\n"),
            "multi_option_round_form X\n!! multi_option_round_form: too many arguments: 1 given, 0 expected\n");
}

// ------------------------------------------------------ the start and reset

// The choice lists of the fresh start, as the host receives them.
const std::string option_entries =
    "((@116 @4822 @118 @4823 @120 @4824 @122 @4825) (@116 @4826 @118 @4827 @120 @4828 @122 @4829))";
const std::string choice_entries =
    "((@4830 (@4831 @4832) @118 @4833 @120 @4834 @122 @4835) (@4830 (@4836 @4837) @118 @4838 @120 @4839 @122 @4840))";
const std::string second_choice_entries =
    "((@4830 (@4842 @4843) @118 @4844 @120 @4845 @122 @4846) (@4830 (@4847 @4848) @118 @4849 @120 @4850 @122 @4851))";

TEST(MultiOptionRoundCommand, StartResetsWritesEveryFieldAndWaitsAtTheInitialPrompt) {
  std::string out = session(
      "set trevix2:c4803 1\nset trevix2:c4804 0\n"
      "result find_named_object FOUND\nresult read_object_entry TARGET\n"
      "results convert_step_input_c trevix2:c270 | NIL\n"
      "default convert_value_for_field SHOWN\n"
      "run multi_option_round_command x y\nshow state\n");
  auto set = [](const std::string& field, const std::string& value) {
    return "set_form_field @182 " + field + " @184 " + value;
  };
  EXPECT_EQ(out, lines({
                     "run_command_engine @4809 #<closure> ((x y) . 0)",
                     // the target object, the option's first value, no position
                     "find_named_object @69 @4935 @4936",
                     "read_object_entry FOUND @4937 @4938",
                     "mark_value NIL",
                     // the pick option on, the selection option off
                     set("@4860", "@187"),
                     "remove_from_list @154 (@152)",
                     set("@4859", "@185"),
                     // the first part 0 where the host accepts 0, the second part NIL
                     "convert_step_input_c 0",
                     "convert_step_input_c 0",
                     // the twelve parameters' fields, both with the flag T
                     set("@4941", "TARGET"),
                     set("@4942", "TARGET"),
                     "convert_value_for_field @250 " + option_entries + " @4939",
                     set("@4943", "SHOWN"),
                     set("@4944", "@4939"),
                     "convert_value_for_field @250 " + option_entries + " @4939",
                     set("@4945", "NIL @291 @292"),
                     set("@4946", "NIL"),
                     set("@4947", "NIL"),
                     set("@4948", "NIL"),
                     set("@4949", "NIL"),
                     set("@4950", "NIL"),
                     "convert_value_for_field @250 " + choice_entries + " 1",
                     set("@4951", "SHOWN"),
                     set("@4810", "1"),
                     "convert_value_for_field @250 " + choice_entries + " 1",
                     "convert_value_for_field @250 " + second_choice_entries + " 0",
                     set("@4952", "SHOWN"),
                     set("@4811", "0"),
                     "convert_value_for_field @250 " + second_choice_entries + " 0",
                     set("@4953", "NIL"),
                     set("@4954", "NIL"),
                     set("@4955", "NIL @291 @262"),
                     set("@4956", "NIL"),
                     set("@4957", "0 @291 @262"),
                     set("@4958", "0"),
                     set("@4959", "NIL @291 @262"),
                     set("@4960", "NIL"),
                     set("@4961", "NIL"),
                     set("@4962", "NIL"),
                     // label 2 on the reset's NIL, which is no value: the initial prompt
                     "input_is_value NIL",
                     "make_initial_prompt",
                     "request_step_input ((x y) . 0) (NIL) NIL",
                     "=> NIL",
                     "status = NIL",
                     "detail = NIL",
                     "resume_label = 4",
                     "previous_input = NIL",
                     "current_input = NIL",
                     "apply_on_finish = NIL",
                 }));
}

// A session started and brought to the initial prompt untraced, `before`
// run untraced after the start; `script` runs traced.  The fields the closures write are left out of the trace.
std::string started(const std::string& before, const std::string& script, std::function<void()> prepare = {}) {
  std::string out =
      session("trace off\nrun multi_option_round_command\n" + before + "trace ops\n" + script, std::move(prepare));
  // The untraced statements print their results alone.
  while (out.rfind("=> ", 0) == 0) out.erase(0, out.find('\n') + 1);
  return without(out, {"set_form_field", "convert_value_for_field"});
}

TEST(MultiOptionRoundCommand, AnUnknownResumeLabelSignalsItsError) {
  for (const char* label : {"3", "21", "33", "37", "X"}) {
    std::string out = started("", std::string("state resume_label ") + label + "\ninput NIL\n");
    EXPECT_EQ(out, K("Lerror @279 NIL @4934\n!! Lerror: @279 NIL @4934\n")) << label;
  }
}

// ----------------------------------------------------------------- the hub

// From the initial prompt a select token reaches the hub, which opens the
// parameter's step under its key.
TEST(MultiOptionRoundCommand, TheHubOpensTheStepOfEachToken) {
  struct Case {
    const char* token;
    std::vector<std::string> opens;  // after the hub's key
  } cases[] = {
      {"@4854", {"signal_step_event @4855", "request_step_input NIL (NIL) @4874"}},
      {"@4856", {"signal_step_event @4857", "request_step_input NIL (NIL) @4879"}},
      {"@179", {"signal_step_event @4858", "fresh_input_value", "request_step_input NIL (NIL) @4885"}},
      {"@9", {"signal_step_event @4863", "request_step_input NIL (NIL) @4902"}},
      {"@4864", {"signal_step_event @4865", "request_step_input NIL (NIL) @4908"}},
      {"@4866", {"signal_step_event @4867", "request_step_input NIL (NIL) @4914"}},
      {"@4868", {"signal_step_event @4869", "request_step_input NIL (NIL) @4919"}},
      {"@4870", {"signal_step_event @4871", "request_step_input NIL (NIL) @4926"}},
  };
  for (const Case& k : cases) {
    std::vector<std::string> expected = {"input_is_value " + std::string(k.token), "signal_step_event @4853"};
    expected.insert(expected.end(), k.opens.begin(), k.opens.end());
    expected.push_back("=> NIL");
    std::string out = without(started("", "input " + K(k.token) + "\n"),
                              {"show_panel_message", "trigger_mode_helper", "get_form_field", "find_list_position"});
    EXPECT_EQ(out, lines(expected)) << k.token;
  }
}

TEST(MultiOptionRoundCommand, AtTheHubAValueEndsThePrologueAndOtherInputOpensTheTarget) {
  // A value that is no token: end_interaction_prologue, back to the prompt.
  EXPECT_EQ(started("", "input V\n"), lines({
                                          "input_is_value V",
                                          "signal_step_event @4853",
                                          "input_is_value V",
                                          "end_interaction_prologue",
                                          "signal_step_event @4873",
                                          "make_initial_prompt",
                                          "request_step_input NIL (NIL) NIL",
                                          "=> NIL",
                                      }));
  // The host takes it for no value at the hub: the target's step, unsignalled.
  EXPECT_EQ(started("", "results input_is_value T | NIL\ninput V\n"), lines({
                                                                          "input_is_value V",
                                                                          "signal_step_event @4853",
                                                                          "input_is_value V",
                                                                          "request_step_input NIL (NIL) @4874",
                                                                          "=> NIL",
                                                                      }));
}

// A token typed while a step waits fills that step's parameter, signals the
// step's token key and is dispatched by the hub in the same call.
TEST(MultiOptionRoundCommand, ATokenAtAParameterPromptGoesBackThroughTheHub) {
  std::string out = started("input trevix2:c4866\n", "input trevix2:c4868\n");
  EXPECT_EQ(without(out, {"show_panel_message", "begin_panel_row", "add_form_entry_item", "add_flag_entry_item",
                          "add_mode_item", "set_mode_item_value"}),
            lines({
                "signal_step_event @4918",  // the row's token key
                "signal_step_event @4869",  // the hub's key of the first part
                "request_step_input NIL (NIL) @4919",
                "=> NIL",
            }));
}

// --------------------------------------------------------- the parameters

TEST(MultiOptionRoundCommand, AListedOptionIsCoercedStoredAndMarksAChange) {
  std::string out = started("set trevix2:c315 0\ninput trevix2:c4856\n",
                            "result coerce_input_to_type CHOSEN\ninput 2\nshow trevix2:c315\n");
  EXPECT_EQ(without(out, {"begin_panel_row", "get_form_field", "add_choice_entry_item", "hide_form_subsection",
                          "show_form_subsection", "find_list_position"}),
            lines({
                "coerce_input_to_type @250 2 " + option_entries,
                "signal_step_event @4882",
                "make_initial_prompt",
                "request_step_input NIL (NIL) NIL",
                "=> NIL",
                "@315 = 1",
            }));
  // A value outside the list is applied and changes nothing.
  std::string other = started("set trevix2:c315 0\ninput trevix2:c4856\n", "input 7\nshow trevix2:c315\n");
  EXPECT_EQ(without(other, {"begin_panel_row", "get_form_field", "add_choice_entry_item"}),
            lines({
                "input_is_value 7",
                "apply_choice_input 7 @4880",
                "signal_step_event @4884",
                "make_initial_prompt",
                "request_step_input NIL (NIL) NIL",
                "=> NIL",
                "@315 = 0",
            }));
}

TEST(MultiOptionRoundCommand, AChoiceIsRememberedForTheNextRun) {
  std::string out = started("set trevix2:c4968 BEFORE\ninput trevix2:c9\n",
                            "result coerce_input_to_type 1\ninput 1\n"
                            "show trevix2:c4803\nshow trevix2:c4968\nshow trevix2:c315\n");
  EXPECT_TRUE(has(out, K("@4803 = 1\n@4968 = NIL\n@315 = 1\n"))) << out;
  // The next run starts with it in its field.
  std::string next = session("trace off\nset trevix2:c4803 1\ntrace ops\nrun multi_option_round_command\n");
  EXPECT_TRUE(has(next, K("set_form_field @182 @4810 @184 1\n"))) << next;
}

// ----------------------------------------------------- the pick and selection

TEST(MultiOptionRoundCommand, ThePickSwitchesTheSelectionOffAndStoresThePick) {
  std::string out = started("",
                            "result request_input_with_options (PICKED)\nresult mark_value T\ninput trevix2:c181\n"
                            "show build_variant_flag\nshow trevix2:c315\n");
  EXPECT_EQ(without(out, {"begin_panel_row", "add_form_entry_item", "add_linked_option_item", "show_panel_message",
                          "add_panel_separator"}),
            lines({
                "input_is_value @181",
                "signal_step_event @4853",
                // the switch: the selection off, the pick on with its kept value
                "remove_from_list @154 (@152)",
                "set_option_state NIL @188 NIL @189 NIL",
                "set_option_state NIL @188 T",
                "signal_step_event @4861",
                // the request answers within the call
                "input_is_value @152",
                "request_input_with_options (NIL . 0) @215 NIL @217 @4889 @218 T @219 @4890 @221 T @222 NIL @224 NIL",
                "signal_step_event @4891",
                // the store
                "value_is_marked PICKED (NIL)",
                "unmark_value NIL NIL",
                "mark_value PICKED",
                "signal_step_event @4892",
                "make_initial_prompt",
                "request_step_input NIL (NIL) NIL",
                "=> NIL",
                "@44 = 0",
                "@315 = 1",
            }));
}

TEST(MultiOptionRoundCommand, TheSelectionSwitchesThePickOffAndStoresTheSelection) {
  std::string out = started("set build_variant_flag 0\n",
                            "result request_input_with_default (S1 S2 NIL S4)\nresult update_parameter_object SELOBJ\n"
                            "input trevix2:c191\nshow build_variant_flag\n");
  EXPECT_EQ(without(out, {"begin_panel_row", "add_form_entry_item", "add_linked_option_item", "show_panel_message",
                          "add_insert_separator", "place_panel_insert"}),
            lines({
                "input_is_value @191",
                "signal_step_event @4853",
                "set_option_state NIL @188 NIL @189 NIL",
                "set_option_state NIL @188 T",
                "remove_from_list @152 (@152)",
                "signal_step_event @4862",
                "input_is_value @154",
                "request_input_with_default (NIL . 0) @240 NIL @241 @4895 @219 @4896",
                "signal_step_event @4897",
                "remove_from_list NIL (S1 S2 NIL S4)",
                "update_parameter_object (S1 S2 S4) NIL",
                "signal_step_event @4898",
                "make_initial_prompt",
                "request_step_input NIL (NIL) NIL",
                "=> NIL",
                "@44 = 1",
            }));
}

// A pick answer that is neither NIL nor a list is no answer: nothing is
// stored and the unstored pick goes on to the selection's request.
TEST(MultiOptionRoundCommand, APickAnswerThatIsNoListStoresNothing) {
  std::string out = started("", "result request_input_with_options PICKED\ninput trevix2:c181\nshow trevix2:c315\n");
  std::string after = from(out, "signal_step_event " + K("@4891"));
  EXPECT_FALSE(has(after, "value_is_marked")) << out;
  EXPECT_FALSE(has(after, "mark_value")) << out;
  EXPECT_TRUE(has(after, K("input_is_value @154\nrequest_input_with_default (NIL . 0)"))) << out;
}

TEST(MultiOptionRoundCommand, TheFinishSignalReleasesTheSelectionAndStops) {
  std::string out = started("", "result refresh_parameter_objects FRESH\nfinish\nshow state\ninput NIL\n");
  EXPECT_EQ(out, lines({
                     "release_parameter_object NIL",
                     "refresh_parameter_objects",
                     "=> NIL",
                     "status = NIL",
                     "detail = NIL",
                     "resume_label = 35",
                     "previous_input = NIL",
                     "current_input = FRESH",
                     "apply_on_finish = NIL",
                     // resumed at 35 it does nothing
                     "=> NIL",
                 }));
}

// ---------------------------------------------------- the parts and the total

// The row 3 chosen, with the table's total 10 and first part 10.
const char* const row_chosen =
    "input trevix2:c4866\n"
    "results lookup_table_value 10 | 10\n"
    "input 3\n";

// The fields of the total and the two parts, as their closures write them.
std::string part_fields(const std::string& out) {
  std::istringstream in(out);
  std::string line, kept;
  while (std::getline(in, line))
    for (const char* field : {"c4955 ", "c4957 ", "c4959 "})
      if (line.rfind("set_form_field", 0) == 0 && line.find(field) != std::string::npos) kept += line + "\n";
  return kept;
}

TEST(MultiOptionRoundCommand, TheRowLoadsTheTotalAndThePartsBalanceIt) {
  std::string load = session("trace off\nrun multi_option_round_command\ntrace ops\n" + std::string(row_chosen));
  EXPECT_TRUE(has(load, lines({
                            "lookup_table_value @4808 @4971 (@4866 3) @328 @262 @9 @330",
                            "set_form_field @182 @4955 @184 10 @291 @262",
                            "set_form_field @182 @4956 @184 10",
                            "lookup_table_value @4808 @4971 (@4866 3) @328 @262 @9 @330",
                            "set_form_field @182 @4957 @184 10 @291 @262",
                            "set_form_field @182 @4958 @184 10",
                            "set_form_field @182 @4959 @184 0 @291 @262",
                            "set_form_field @182 @4960 @184 0",
                            "signal_step_event @4916",
                        })))
      << load;

  // The first part 4 (the converter gives no third value: the input is
  // kept): the second part is the total minus it; then the second part 9/2
  // (the converter's third value): the first part is the total minus it.
  std::string out = session("trace off\nrun multi_option_round_command\n" + std::string(row_chosen) +
                            "input trevix2:c4868\nresult input_has_type T\nresult convert_step_input_c trevix2:c270\n"
                            "trace ops\ninput 4\ntrace off\n"
                            "input trevix2:c4870\nresult input_has_type T\n"
                            "result convert_step_input_c trevix2:c270 NIL 9/2\ntrace ops\ninput 4.5\n");
  EXPECT_EQ(part_fields(out), lines({
                                  "set_form_field @182 @4957 @184 4 @291 @262",
                                  "set_form_field @182 @4959 @184 6 @291 @262",
                                  "set_form_field @182 @4959 @184 9/2 @291 @262",
                                  "set_form_field @182 @4957 @184 11/2 @291 @262",
                              }));
  EXPECT_TRUE(has(out, K("set_form_field @182 @4958 @184 11/2\nsignal_step_event @4932\n"))) << out;
}

// Without a total the parts cannot be balanced: the refusal is reported and
// the other part keeps its value.
TEST(MultiOptionRoundCommand, APartWithoutATotalIsKeptAndTheBalanceRefused) {
  std::string out =
      started("input trevix2:c4868\nresult input_has_type T\nresult convert_step_input_c trevix2:c270\n", "input 4\n");
  EXPECT_EQ(without(out, {"begin_panel_row", "add_form_entry_item"}), lines({
                                                                          "input_has_type 4 @262",
                                                                          "signal_step_event @4920",
                                                                          "convert_step_input_c 4",
                                                                          "report_message @4964",
                                                                          "signal_step_event @4925",
                                                                          "make_initial_prompt",
                                                                          "request_step_input NIL (NIL) NIL",
                                                                          "=> NIL",
                                                                      }));
}

// A conversion that neither refuses nor accepts is tried again a bounded
// number of times within one call; then the state asks its input's prompt and
// waits.
TEST(MultiOptionRoundCommand, AConversionThatNeverAnswersWaitsForNewInput) {
  std::string out = started("input trevix2:c4868\nresult input_has_type T\n",
                            "default convert_step_input_c ODD\ninput 4\nshow state\n");
  // The conversion's first value replaces the input it converts next.
  std::string expected =
      K("input_has_type 4 @262\nsignal_step_event @4920\nconvert_step_input_c 4\nend_parameter_step\n");
  for (int i = 1; i < kit::state_repeat_bound; ++i) expected += "convert_step_input_c ODD\nend_parameter_step\n";
  expected +=
      K("end_parameter_step\n"
        "request_step_input NIL (NIL) @4919\n"
        "=> NIL\n");
  EXPECT_EQ(from(out, "input_has_type"), expected + from(out, "status = "));
  EXPECT_TRUE(has(out, "resume_label = 31\n")) << out;
}

// ------------------------------------------------------ the closing token

// A run that has chosen every value the build computes with: the row 3
// (total 10, first part 10), a pick, a position, a target and the first
// part 4, which leaves 6 for the second.
const char* const values_chosen =
    "results lookup_table_value 10 | 10\n"
    "input trevix2:c4866\ninput 3\n"
    "result request_input_with_options (PICKED)\nresult mark_value T\n"
    "input trevix2:c181\n"
    "input trevix2:c179\nresult input_has_type T\ninput POS\n"
    "input trevix2:c4854\nresult input_answers_prompt T\ninput TGT\n"
    "input trevix2:c4868\nresult input_has_type T\nresult convert_step_input_c trevix2:c270\ninput 4\n";

TEST(MultiOptionRoundCommand, TheClosingTokenBuildsWithTheChosenValues) {
  std::string out = started(values_chosen,
                            "results lookup_table_value 20 | 7\nresult find_named_object FOUND\n"
                            "result read_object_entry BUILT\n"
                            "input trevix2:c206\nshow trevix2:c315\nshow trevix2:c4974\nshow trevix2:c4976\n");
  std::string trigger = out.substr(0, out.find("get_current_object"));
  EXPECT_EQ(trigger, lines({
                         "input_is_value @206",
                         "signal_step_event @4853",
                         "lookup_table_value @4808 @4971 (@4866 3) @328 @4975 @9 @330",
                         "lookup_table_value @4808 @4971 (@4866 3) @328 @262 @9 @330",
                         "multi_option_round_build 20 7 TGT POS PICKED NIL 4 6",
                     }));
  EXPECT_TRUE(has(out, lines({
                           "set_host_mode NIL",
                           "find_named_object @69 @4935 @4977",
                           "read_object_entry FOUND @4978 @4979",
                           "signal_step_event @4872",
                       })))
      << out;
  EXPECT_TRUE(has(out, K("=> NIL\n@315 = 0\n@4974 = 20\n@4976 = 7\n"))) << out;
}

// A selection's build clears both parts first and builds with the variant
// amount.
TEST(MultiOptionRoundCommand, ASelectionsBuildClearsBothParts) {
  std::string out = session("trace off\nrun multi_option_round_command\n" + std::string(values_chosen) +
                            "result request_input_with_default ((S))\ninput trevix2:c191\n"
                            "results lookup_table_value 20 | 7\ntrace ops\ninput trevix2:c206\n");
  EXPECT_TRUE(has(out, lines({
                           "lookup_table_value @4808 @4971 (@4866 3) @328 @262 @9 @330",
                           "set_form_field @182 @4957 @184 0 @291 @262",
                           "set_form_field @182 @4958 @184 0",
                           "set_form_field @182 @4959 @184 0 @291 @262",
                           "set_form_field @182 @4960 @184 0",
                           "multi_option_round_build 20 7 TGT POS NIL (S) 0 0",
                       })))
      << out;
}

// A value the build would compute with is missing: nothing is built, the
// refusal is reported and the change stays pending.
TEST(MultiOptionRoundCommand, TheClosingTokenRefusesABuildWithAMissingValue) {
  struct Case {
    const char* what;
    std::string before;
  } cases[] = {
      {"no row chosen: the table gives no size", "set trevix2:c315 1\n"},
      {"the size is no number", std::string(values_chosen) + "results lookup_table_value BIG | 7\n"},
      {"the first part is missing (variant 0)",
       "set trevix2:c315 1\nset build_variant_flag 0\nresults lookup_table_value 20 | 7\n"},
      {"the build variant is no number",
       std::string(values_chosen) + "set build_variant_flag ON\nresults lookup_table_value 20 | 7\n"},
  };
  for (const Case& k : cases) {
    std::string out = started(k.before, "input trevix2:c206\nshow trevix2:c315\n");
    EXPECT_TRUE(has(out, K("report_message @4963\nsignal_step_event @4872\n"))) << k.what << "\n" << out;
    EXPECT_FALSE(has(out, "multi_option_round_build")) << k.what << "\n" << out;
    EXPECT_FALSE(has(out, "find_named_object")) << k.what << "\n" << out;
    EXPECT_TRUE(has(out, K("@315 = 1\n"))) << k.what << "\n" << out;
  }
}

TEST(MultiOptionRoundCommand, WithoutAChangeTheClosingTokenBuildsNothing) {
  std::string out = started("set trevix2:c315 0\n", "input trevix2:c206\n");
  EXPECT_EQ(without(out, {"begin_panel_row", "add_form_entry_item"}), lines({
                                                                          "input_is_value @206",
                                                                          "signal_step_event @4853",
                                                                          "signal_step_event @4872",
                                                                          "make_initial_prompt",
                                                                          "request_step_input NIL (NIL) NIL",
                                                                          "=> NIL",
                                                                      }));
}

// ------------------------------------------------- closing and finishing

// The action's operation record, as the host receives it.
const std::string operation_record =
    "make_operation_record @4980 (TGT @4939 POS 0 0 3 4 6) NIL\n"
    "make_operation_details (((@152 PICKED) (@154 NIL))) NIL\n"
    "begin_operation (REC DETAILS)\n";

TEST(MultiOptionRoundCommand, FinishingWithApplyRunsTheActionBetweenTheBrackets) {
  std::string out = started(values_chosen,
                            "result make_operation_record (REC)\nresult make_operation_details (DETAILS)\n"
                            "result begin_operation T\nresults lookup_table_value 20 | 7\n"
                            "result end_operation ENDED\n"
                            "state apply_on_finish T\nresult input_is_value NIL\ninput trevix2:c172\nshow state\n");
  EXPECT_EQ(out.substr(0, out.find("lookup_table_value")), K("input_is_value @172\n" + operation_record +
                                                             "release_parameter_object NIL\n"
                                                             "refresh_parameter_objects\n"));
  EXPECT_TRUE(has(out, "multi_option_round_build 20 7 TGT POS PICKED NIL 4 6\n")) << out;
  // The build's new target is end_operation's, whose value is no
  // action_done_result: the machine stays at the closing label.
  EXPECT_TRUE(has(out, K("read_object_entry NIL @4978 @4979\nend_operation NIL\n=> NIL\n"))) << out;
  EXPECT_TRUE(has(out, "resume_label = 36\n")) << out;
}

TEST(MultiOptionRoundCommand, FinishingWithoutApplyReleasesTheSelection) {
  std::string out = started(
      "", "result refresh_parameter_objects FRESH\nresult input_is_value NIL\ninput trevix2:c172\nshow state\n");
  EXPECT_EQ(out, lines({
                     "input_is_value @172",
                     "release_parameter_object NIL",
                     "refresh_parameter_objects",
                     "=> NIL",
                     "status = NIL",
                     "detail = NIL",
                     "resume_label = 36",
                     "previous_input = NIL",
                     "current_input = FRESH",
                     "apply_on_finish = NIL",
                 }));
}

// A refused operation, or one whose end answers action_done_result, brings
// the run back to the initial prompt with every value kept: the reset does
// not run again.
TEST(MultiOptionRoundCommand, ADoneActionReturnsToTheInitialPromptKeepingTheValues) {
  std::string refused = started(values_chosen,
                                "result begin_operation NIL\nstate status ANY\nstate detail ANY\n"
                                "state apply_on_finish T\nresult input_is_value NIL\ninput trevix2:c172\nshow state\n");
  EXPECT_EQ(from(refused, "begin_operation"), lines({
                                                  "begin_operation NIL",
                                                  "signal_step_event @4933",
                                              }) + from(refused, "begin_panel_row"));
  EXPECT_TRUE(has(refused, K("make_initial_prompt\nrequest_step_input NIL (NIL) NIL\n=> NIL\n"
                             "status = NIL\ndetail = NIL\nresume_label = 4\n")))
      << refused;

  // Ended with action_done_result: the selection's object renewed, the pick
  // marked again; then the same values build again.
  std::string done = started(values_chosen,
                             "result begin_operation T\nresults lookup_table_value 20 | 7 | 20 | 7\n"
                             "result end_operation trevix2:c277\nresult update_parameter_object RENEWED\n"
                             "state apply_on_finish T\nresult input_is_value NIL\ninput trevix2:c172\n"
                             "set trevix2:c315 1\ninput trevix2:c206\n");
  EXPECT_TRUE(has(done, K("end_operation NIL\n"
                          "update_parameter_object NIL NIL\n"
                          "mark_value PICKED\n"
                          "signal_step_event @4933\n")))
      << done;
  EXPECT_FALSE(has(done, K("@4936"))) << done;
  std::size_t second = done.find("input_is_value trevix2:c206");
  ASSERT_NE(second, std::string::npos) << done;
  EXPECT_TRUE(has(done.substr(second), "multi_option_round_build 20 7 NIL POS PICKED NIL 4 6\n")) << done;
}

// An error after the operation began still closes it, then goes on.
TEST(MultiOptionRoundCommand, AnErrorInTheActionStillEndsTheOperation) {
  std::string out = started(values_chosen,
                            "result begin_operation T\nerror lookup_table_value no table\n"
                            "state apply_on_finish T\nresult input_is_value NIL\ninput trevix2:c172\n");
  EXPECT_TRUE(has(out, lines({
                           "lookup_table_value @4808 @4971 (@4866 3) @328 @4975 @9 @330",
                           "end_operation NIL",
                           "!! lookup_table_value: no table",
                       })))
      << out;
}

}  // namespace
