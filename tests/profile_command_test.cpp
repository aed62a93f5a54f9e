// two_arc_profile_command and four_arc_profile_command: their mode helpers,
// main functions, forms, step machines, local functions and handlers,
// driven through sessions.  Every constant prints as trevix2:cN, written @N
// in the expected lines; four_arc_profile_command's expected lines are
// two_arc_profile_command's with each constant replaced by its partner.
#include <gtest/gtest.h>

#include "tests/support.h"

namespace {

using test::marked_constants;
using test::marked_lines;

// A session with trevix2 loaded, traced from the statements of `script` on.
std::string session(const std::string& script) {
  // The load runs with tracing off and tracing of calls starts only afterwards, so the captured
  // output begins with the first call made by `script`; every test that compares whole output
  // relies on this.
  return test::run_session("trace off\nload trevix2\ntrace ops\n" + script, "ops", "trevix2");
}

// The trace with the build script's own calls left out: from the call of
// the build (kept) to its last step, the restore of the host mode after the
// restores of the work context and the current object.
std::string without_build_steps(const std::string& out, const std::string& build) {
  // The build call line is found by its name followed by a space. When no call is left, the text
  // is returned unchanged, which ends the recursion.
  std::size_t at = out.find(build + " ");
  if (at == std::string::npos) return out;
  // `from` is the start of the line after the build call, so the call line itself, with its
  // arguments, stays in the result.
  std::size_t from = out.find('\n', at) + 1;
  // The first set_work_context after the call is found first, then the first set_host_mode after
  // it. A set_host_mode that comes before the work context restore is skipped, and the cut does
  // not end there.
  std::size_t restore = out.find("\nset_host_mode ", out.find("\nset_work_context ", from));
  // `to` is the start of the line after the host-mode restore. For "a\nB 1\nx\nset_work_context
  // c\nset_host_mode m\nb\n" with build "B", the result is "a\nB 1\nb\n".
  std::size_t to = out.find('\n', restore + 1) + 1;
  // The part before the build is kept as it stands and the rest is searched again, so each later
  // build in the same trace is cut the same way, as in
  // AnActionDoneResultStartsOverWithTheValuesKept, which builds twice.
  return out.substr(0, from) + without_build_steps(out.substr(to), build);
}

// The partner in four_arc_profile_command of a constant of
// two_arc_profile_command's handlers, mode helper and form.
int four_arc_constant(int n) {
  // Offsets differ between ranges, so each range is listed with its own shift. For example, step
  // key 5409 gives 5689, and step key 5420 gives 5420 + 278 = 5698; StepsTwoToFourMakeNoCall uses
  // both pairs.
  if (n == 5383) return 5661;                                            // the mode global
  if (n == 5384) return 5662;                                            // its value set at load
  if (n == 5408 || n == 5409 || n == 5411 || n == 5412) return n + 280;  // step keys
  if (n >= 5414 && n <= 5416) return n + 279;                            // step keys
  if (n >= 5418 && n <= 5459) return n + 278;                            // step keys, show_all key, form fields
  if (n >= 5496 && n <= 5509) return n + 269;                            // form entries
  if (n >= 5515 && n <= 5602) return n + 268;                            // keys, tags, texts, the mode helper
  if (n == 6380) return 6382;                                            // the form function
  // Any value outside the listed ranges, such as 5387, 5413, 5417 or 5470, is returned unchanged,
  // so constants the two commands share stay as they are in the expected text.
  return n;
}

// Expected lines written with @N for two_arc_profile_command, for either
// command.
std::string expected(const std::vector<std::string>& two_arc_lines, bool four_arc) {
  // The lines are turned into marked text first, and the partner mapping is then applied over that
  // whole text, so every @N in every line is mapped by four_arc_constant.
  std::string text = marked_lines(two_arc_lines);
  // Text that is not a marked constant, such as a function name, passes through unchanged;
  // RunTheirPanelCallsOperandByOperand patches the form function's name itself.
  return four_arc ? test::with_partner_constants(text, four_arc_constant) : text;
}

// One entry per command. `name` is the prefix that the tests join with "_command", "_mode" and
// "_profile_form". `four_arc` selects the constant mapping. `command` is the constant handed to
// run_command_engine; it is stored here because four_arc_constant leaves 5387 unchanged.
struct Twin {
  const char* name;
  bool four_arc;
  int command;
};
// Tests that must hold for both commands loop over these two entries and add the name to each
// failure message.
const Twin twins[] = {{"two_arc_profile", false, 5387}, {"four_arc_profile", true, 5665}};

// ------------------------------------------------------------- handlers

const std::vector<std::string> on_open = {
    "attach_form_builder @5516 #<function two_arc_profile_form>",
    "begin_panel_row @5518",
    "add_panel_row_label @5518",
    "begin_panel_row @5519",
    "add_panel_row_label @5519",
    "add_panel_row_label @5520",
    "begin_panel_row @5521",
    "add_panel_row_label @5521",
    "add_panel_row_label @5522",
    "begin_panel_row @5523",
    "add_panel_row_label @5523",
    "add_panel_row_label @5524",
    "add_insert_separator",
    "begin_panel_row @5525",
    "add_panel_row_label @5526",
    "add_panel_row_label @5525",
    "begin_panel_row @5527",
    "add_panel_row_label @5527",
    "add_panel_row_label @5528",
    "add_mode_item @5529",
    "set_mode_item_value @5384",
    "begin_panel_row @5530",
    "add_panel_row_label @5530",
    "end_panel_layout",
};

// The calls of the show-all handler. The same list is the expected tail of an action done result,
// which signals step 5445 and then runs these calls.
const std::vector<std::string> on_show_all = {
    "begin_panel_row @5531",
    "add_field_item @5532 @5450",
    "add_field_item @5533 @5450",
    "begin_panel_row @5534",
    "add_form_entry_item @5535 @5496 @5452",
    "add_form_entry_item @5536 @5496 @5452",
    "begin_panel_row @5537",
    "add_form_entry_item @5538 @5501 @5454",
    "add_form_entry_item @5539 @5501 @5454",
    "begin_panel_row @5540",
    "add_form_entry_item @5541 @5503 @5456",
    "add_form_entry_item @5542 @5503 @5456",
    "add_insert_separator",
    "begin_panel_row @5543",
    "get_form_field @182 @5458",
    "add_choice_entry_item @5544 @5507 @5545 NIL",
    "begin_panel_row @5546",
    "get_form_field @182 @5458",
    "add_choice_entry_item @5547 @5507 @5548 NIL",
    "begin_panel_row @5549",
    "begin_panel_row @5550",
    "add_form_entry_item @5551 @5509 @5459",
    "add_form_entry_item @5552 @5509 @5459",
    "add_mode_item @5529",
    "set_mode_item_value @5384",
    "begin_panel_row @5553",
};

// Each handler is run directly by its key, once per command, and its whole trace is compared,
// including the NIL it returns.
TEST(ProfileHandlers, RunTheirPanelCallsOperandByOperand) {
  // A two-arc key paired with the calls its handler makes, in order and with every operand.
  struct Case {
    int key;  // two_arc_profile_command's key
    std::vector<std::string> calls;
  } cases[] = {
      {5515,
       {"get_saved_panel_state", "restore_panel_state NIL", "get_saved_panel_message", "show_panel_message NIL",
        "detach_form_builder @5516 #<function two_arc_profile_form>"}},
      {5517, on_open},
      {5445, on_show_all},
      {5554, {"notify_panel_tag_first @5555"}},
      {5556, {"notify_panel_tag_second @5555"}},
      {5408,
       {"add_field_item @5557 @5450", "add_field_item @5558 @5450", "add_form_entry_item @5559 @5496 @5452",
        "add_form_entry_item @5560 @5501 @5454", "add_form_entry_item @5561 @5503 @5456", "get_form_field @182 @5458",
        "add_choice_entry_item @5562 @5507 @5563 NIL", "begin_panel_row @5564",
        "add_form_entry_item @5565 @5509 @5459"}},
      {5424, {"begin_panel_row @5570", "add_field_item @5569 @5450"}},
      {5425, {"begin_panel_row @5572", "add_form_entry_item @5573 @5496 @5452"}},
      {5415, {"place_panel_insert (@5581 @617 -210 -50)", "show_panel_message @5582"}},
      {5435, {"begin_panel_row @5585", "add_form_entry_item @5586 @5503 @5456", "add_insert_separator"}},
      {5441,
       {"begin_panel_row @5592", "get_form_field @182 @5458", "add_choice_entry_item @5593 @5507 @5594 NIL",
        "begin_panel_row @5595"}},
      {5418, {"trigger_mode_helper @5529", "show_panel_message @5596"}},
      {5444,
       {"begin_panel_row @5599", "add_form_entry_item @5600 @5509 @5459", "add_mode_item @5529",
        "set_mode_item_value @5384"}},
      {5419, {"begin_panel_row @5601", "add_form_entry_item @5602 @5496 @5452"}},
  };
  // The outer loop is over the commands, so a failure message names the command and the two-arc
  // key, not the mapped key.
  for (const Twin& t : twins) {
    for (const Case& k : cases) {
      // The table entry is copied, so the appended result line never changes `cases` for the
      // second command.
      std::vector<std::string> calls = k.calls;
      // Each handler's return value is printed as "=> NIL" after its calls.
      calls.push_back("=> NIL");
      std::string want = expected(calls, t.four_arc);
      // The printed function object holds the form function's name rather than a marked constant,
      // so the mapping leaves "two_arc_profile_form" as it is.
      if (t.four_arc) {
        std::size_t f = want.find("two_arc_profile_form");
        // Only the first match is replaced: its first three letters "two" become "four". One match
        // is enough because no case lists the form function more than once.
        if (f != std::string::npos) want.replace(f, 3, "four");
      }
      // The key is mapped the same way as the lines. For example, 5424 becomes 5702 for
      // four_arc_profile_command.
      EXPECT_EQ(test::run_handler(t.four_arc ? four_arc_constant(k.key) : k.key), want) << t.name << " " << k.key;
    }
  }
}

TEST(ProfileHandlers, StepsTwoToFourMakeNoCall) {
  // Both commands' keys are in one list: 5409, 5420 and 5411, and their partners 5689, 5698 and
  // 5691. Each handler must print only its return value.
  for (int key : {5409, 5420, 5411, 5689, 5698, 5691}) EXPECT_EQ(test::run_handler(key), "=> NIL\n") << key;
}

// The choice items show the field's value read right before each.
TEST(ProfileHandlers, ChoiceItemsShowTheFieldReadBeforeEach) {
  // The second argument scripts the successive results of get_form_field, FIRST for the first read
  // and SECOND for the second, so a choice item that used a stale or shared read would show the
  // wrong word.
  std::string out = test::run_handler(5445, "results get_form_field FIRST | SECOND\n");
  // Only this run of lines is searched for, so the rows and items around it in on_show_all do not
  // affect the test.
  EXPECT_NE(out.find(marked_lines({"get_form_field @182 @5458", "add_choice_entry_item @5544 @5507 @5545 FIRST",
                                   "begin_panel_row @5546", "get_form_field @182 @5458",
                                   "add_choice_entry_item @5547 @5507 @5548 SECOND"})),
            std::string::npos)
      << out;
}

// ---------------------------------------------------------- mode helpers

TEST(ProfileModeHelpers, PickTheirModeFromTheChoiceField) {
  // One value of the choice field and the action and table the helper is expected to pick for it.
  struct Case {
    const char* field;
    int action, table;  // two_arc_profile_command's; 0: both globals keep their load values
  } cases[] = {
      {"0", 5389, 5390},  {"0.0", 5389, 5390}, {"1", 5391, 5392}, {"2", 5391, 5392},
      {"-1", 5391, 5392}, {"1/2", 5391, 5392}, {"NIL", 0, 0},     {"WORD", 0, 0},
  };
  // The mode helper's partner constants. They are kept here because four_arc_constant returns 5389
  // to 5392 unchanged; for example, 5389 pairs with 5667 and the load value 5384 with 5662.
  const int four_arc[][2] = {{5389, 5667}, {5390, 5668}, {5391, 5669}, {5392, 5670}, {5384, 5662}, {5386, 5664}};
  // A constant with no pair, such as the field number, is returned as it is.
  auto partner = [&](int n) {
    for (const auto& p : four_arc)
      if (p[0] == n) return p[1];
    return n;
  };
  for (const Twin& t : twins) {
    for (const Case& k : cases) {
      // A 0 in a case means neither global is changed, so the expected action and table are the
      // load values 5384 and 5386. The action is still run: for "NIL" the trace shows
      // run_named_action @5384.
      int action = k.action != 0 ? k.action : 5384, table = k.table != 0 ? k.table : 5386;
      // The field read and both globals belong to the command under test, so they are chosen from
      // the Twin rather than mapped.
      int field = t.four_arc ? 5666 : 5388, action_global = t.four_arc ? 5661 : 5383;
      int table_global = t.four_arc ? 5663 : 5385;
      // For example, the "0" case expects run_named_action @5667 and table @5668 for
      // four_arc_profile_command.
      if (t.four_arc) action = partner(action), table = partner(table);
      // The script scripts the field's value, calls the helper with two extra arguments, which
      // must not cause an error, and then prints both globals, so the assignments show up as
      // "@global = @value" lines.
      std::string out = session(std::string("result get_form_field ") + k.field + "\ncall " + t.name +
                                "_mode EXTRA ARGUMENTS\nshow trevix2:c" + std::to_string(action_global) +
                                "\nshow trevix2:c" + std::to_string(table_global) + "\n");
      EXPECT_EQ(out, marked_lines({std::string(t.name) + "_mode EXTRA ARGUMENTS",
                                   "get_form_field @182 @" + std::to_string(field),
                                   "run_named_action @" + std::to_string(action), "=> NIL",
                                   "@" + std::to_string(action_global) + " = @" + std::to_string(action),
                                   "@" + std::to_string(table_global) + " = @" + std::to_string(table)}))
          << t.name << " " << k.field;
    }
  }
}

// ---------------------------------------------------------- main and form

TEST(ProfileCommands, MainFunctionsHandTheEngineTheirArgumentsInCallOrder) {
  for (const Twin& t : twins) {
    // The command's arguments are passed to the engine as a list consed onto 0. With no arguments
    // the list is NIL, giving "(NIL . 0)"; with " x y" it gives "((x y) . 0)".
    for (auto [arguments, cursor] : {std::pair{"", "(NIL . 0)"}, std::pair{" x y", "((x y) . 0)"}}) {
      std::string out = session(std::string("run ") + t.name + "_command" + arguments + "\n");
      // Only the first traced line is compared, so whatever the engine runs afterwards does not
      // affect this test.
      EXPECT_EQ(out.substr(0, out.find('\n') + 1),
                "run_command_engine trevix2:c" + std::to_string(t.command) + " #<closure> " + cursor + "\n");
    }
  }
}

// Each form function is called with no arguments and must pass the whole panel description to
// make_form_description in one call.
TEST(ProfileCommands, FormsDescribeTheirPanels) {
  std::string two_arc =
      "make_form_description @5488 @5489 ((@352 @5490 ((@354 @5491 @5399 @356 @5492 @5493) (@359 @5494 @5495) "
      "(@362 @5496 @5400 @4991 @364 @5497 NIL NIL T) (@392 @5498) (@359 @5499 @5500) "
      "(@362 @5501 @5402 @367 @364 @5502 NIL NIL T) (@362 @5503 @5403 @375 @364 @5504 NIL NIL T) "
      "(@359 @5505 @5506) (@362 @5507 @5404 @250 @364 @5508 NIL NIL ((@5395 @5396 @5397))) "
      "(@362 @5509 @5406 @4991 @364 @5510 NIL NIL T) (@392 @5511) (@354 @5512 @5407 @395 @5513 NIL))) "
      "(@397 @398) (@399)) @400 @401 @402 @401 @403 @5514";
  // Written out in full rather than mapped. The four-arc panel list has a second candidate triple
  // in its choice entry and has eleven elements where the two-arc list has twelve, lacking the
  // (@392 …) element before the last entry, which substituting constants cannot produce.
  std::string four_arc =
      "make_form_description @5757 @5758 ((@352 @5759 ((@354 @5760 @5681 @356 @5761 @5762) (@359 @5763 @5764) "
      "(@362 @5765 @5682 @4991 @364 @5766 NIL NIL T) (@392 @5767) (@359 @5768 @5769) "
      "(@362 @5770 @5683 @367 @364 @5771 NIL NIL T) (@362 @5772 @5684 @375 @364 @5773 NIL NIL T) "
      "(@359 @5774 @5775) (@362 @5776 @5685 @250 @364 @5777 NIL NIL ((@5673 @5674 @5675) (@5677 @5678 @5679))) "
      "(@362 @5778 @5686 @4991 @364 @5779 NIL NIL T) (@354 @5780 @5687 @395 @5781 NIL))) "
      "(@397 @398) (@399)) @400 @401 @402 @401 @403 @5782";
  EXPECT_EQ(session("call two_arc_profile_form\n"), marked_lines({"two_arc_profile_form", two_arc, "=> NIL"}));
  EXPECT_EQ(session("call four_arc_profile_form\n"), marked_lines({"four_arc_profile_form", four_arc, "=> NIL"}));
  // With one argument too many, the call ends in an error that gives both counts, and no return
  // value is printed.
  EXPECT_EQ(session("call two_arc_profile_form X\n"),
            "two_arc_profile_form X\n!! two_arc_profile_form: too many arguments: 1 given, 0 expected\n");
}

// --------------------------------------------------------- step machine

// The reset at a fresh start: the kept window flag, the target object the
// host keeps under its name, the kept choice, and both fields of every
// parameter written.
std::vector<std::string> reset_calls(const std::string& choice) {
  // The candidate records passed with the choice each time it is converted. CoerceChoice tests use
  // the same literal.
  std::string records = "((@116 @5394 @118 @5395 @120 @5396 @122 @5397))";
  // The expected order: the target object is looked up and read; the two fields of each parameter
  // are written with NIL (the position field with two extra operands); and the choice is
  // converted, written to @5388, the field the mode helper reads, and converted again.
  return {
      "find_named_object @69 @4935 @5447",
      "read_object_entry NIL @5448 @5449",
      "set_form_field @182 @5450 @184 NIL",
      "set_form_field @182 @5451 @184 NIL",
      "set_form_field @182 @5452 @184 NIL",
      "set_form_field @182 @5453 @184 NIL",
      "set_form_field @182 @5454 @184 NIL @291 @292",
      "set_form_field @182 @5455 @184 NIL",
      "set_form_field @182 @5456 @184 NIL",
      "set_form_field @182 @5457 @184 NIL",
      "convert_value_for_field @250 " + records + " " + choice,
      "set_form_field @182 @5458 @184 NIL",
      "set_form_field @182 @5388 @184 " + choice,
      "convert_value_for_field @250 " + records + " " + choice,
      "set_form_field @182 @5459 @184 NIL",
      "set_form_field @182 @5460 @184 NIL",
      "set_form_field @182 @5461 @184 NIL",
      "set_form_field @182 @5462 @184 NIL",
  };
}

// The groups of calls one after another.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> groups) {
  std::vector<std::string> all;
  // The groups are appended in the order given, so a test can build its expected trace step by
  // step.
  for (const auto& g : groups) all.insert(all.end(), g.begin(), g.end());
  return all;
}

// The prompt that ends every later step. The first prompt, right after the reset, differs: it
// passes the engine's cursor "(NIL . 0)" rather than NIL.
const std::vector<std::string> initial_prompt = {"make_initial_prompt", "request_step_input NIL (NIL) NIL", "=> NIL"};

// A run through the typed pick, the auxiliary value and the closing token,
// which builds at once from the mode's table at the row the auxiliary value
// selects; the target object is then read anew.
TEST(TwoArcProfileCommand, BuildsAtTheClosingTokenWithTheTableValues) {
  // The script enters the pick token and a position whose type check is made to pass, then the
  // auxiliary value token and a row that answers its prompt. It scripts the two table values 5 and
  // 10 and the target TGT, then closes, and finally prints three globals.
  std::string out = without_build_steps(
      session("run two_arc_profile_command\n"
              "input trevix2:c5413\n"
              "result input_has_type T\ninput POS\n"
              "input trevix2:c5417\n"
              "result input_answers_prompt T\ninput ROW\n"
              "results lookup_table_value 5 | 10\nresult read_object_entry TGT\ninput trevix2:c206\n"
              "show change_pending_flag\nshow trigger_second_value\nshow two_arc_trigger_circle_value\n"),
      "two_arc_profile_build");
  // The kept choice is "1" here; ARejectedChoiceStoresNothing shows the same value for the kept
  // choice after a fresh load.
  std::vector<std::string> calls = joined({
      {"run_command_engine @5387 #<closure> (NIL . 0)"},
      reset_calls("1"),
      {"input_is_value NIL", "make_initial_prompt", "request_step_input (NIL . 0) (NIL) NIL", "=> NIL"},
      // the typed pick token
      {"input_is_value @5413", "signal_step_event @5409", "signal_step_event @5414", "show_panel_message @5576",
       "fresh_input_value", "make_parameter_prompt @5402 NIL NIL", "request_step_input NIL (NIL) NIL", "=> NIL"},
      // the position
      {"input_has_type POS @230", "accept_typed_input", "set_form_field @182 @5454 @184 POS @291 @292",
       "set_form_field @182 @5455 @184 POS", "signal_step_event @5428", "begin_panel_row @5577",
       "add_form_entry_item @5578 @5501 @5454"},
      initial_prompt,
      // the auxiliary value token
      {"input_is_value @5417", "signal_step_event @5409", "signal_step_event @5418", "trigger_mode_helper @5529",
       "show_panel_message @5596", "make_parameter_prompt @5406 NIL NIL", "request_step_input NIL (NIL) NIL", "=> NIL"},
      // the auxiliary value
      {"input_answers_prompt ROW", "set_form_field @182 @5459 @184 ROW", "set_form_field @182 @5460 @184 ROW",
       "signal_step_event @5442", "begin_panel_row @5597", "add_form_entry_item @5598 @5509 @5459",
       "add_mode_item @5529", "set_mode_item_value @5384"},
      initial_prompt,
      // the closing token: 5 and 10 read, 8/5 * 5 and 3/5 * 5 derived
      {"input_is_value @206", "signal_step_event @5409",
       "lookup_table_value @5386 @4971 (@5470 ROW) @328 @5471 @9 @330",
       "lookup_table_value @5386 @4971 (@5470 ROW) @328 @5473 @9 @330", "two_arc_profile_build 5 8 POS NIL 10 3 NIL",
       "find_named_object @69 @4935 @5478", "read_object_entry NIL @5479 @5480", "set_form_field @182 @5452 @184 TGT",
       "set_form_field @182 @5453 @184 TGT", "signal_step_event @5419", "begin_panel_row @5601",
       "add_form_entry_item @5602 @5496 @5452"},
      initial_prompt,
      {"@315 = 0", "@5474 = 8", "@5476 = 3"},
  });
  EXPECT_EQ(out, marked_lines(calls));
}

TEST(FourArcProfileCommand, BuildsAtTheClosingTokenWithItsThreeTableValues) {
  // The three lookup results are read in order for the first, second and third lookup. The build
  // gets 9/2, derived from the second value 6, first; then 6; then the first value 8. The row
  // entered earlier, ROW, is the key of each lookup.
  std::string out = without_build_steps(
      session("run four_arc_profile_command\n"
              "input trevix2:c5417\nresult input_answers_prompt T\ninput ROW\n"
              "results lookup_table_value 8 | 6 | 10\nresult read_object_entry TGT\ninput trevix2:c206\n"
              "show trigger_first_value\n"),
      "four_arc_profile_build");
  // Only the part from the closing token on is compared; the steps before it are the same kind as
  // in the two-arc test.
  std::string closing = out.substr(out.find("input_is_value trevix2:c206"));
  EXPECT_EQ(closing,
            marked_lines({"input_is_value @206", "signal_step_event @5689",
                          "lookup_table_value @5664 @4971 (@5470 ROW) @328 @5471 @9 @330",
                          "lookup_table_value @5664 @4971 (@5470 ROW) @328 @5746 @9 @330",
                          "lookup_table_value @5664 @4971 (@5470 ROW) @328 @5473 @9 @330",
                          // 3/4 * 6, then the three diameters, position, target, amount, list
                          "four_arc_profile_build 9/2 6 8 NIL NIL 10 NIL", "find_named_object @69 @4935 @5748",
                          "read_object_entry NIL @5749 @5750", "set_form_field @182 @5730 @184 TGT",
                          "set_form_field @182 @5731 @184 TGT", "signal_step_event @5697", "begin_panel_row @5869",
                          "add_form_entry_item @5870 @5765 @5730", "make_initial_prompt",
                          "request_step_input NIL (NIL) NIL", "=> NIL", "@5469 = 9/2"}));
}

// A table value that is no number refuses the build before any of its
// calls: the auxiliary value's entry is reported, nothing more is read, and
// the pending change stays.
TEST(ProfileCommands, ABuildMissingATableValueIsRefused) {
  // The script sets the pending flag to 1 by hand. The second lookup gives NIL, so the refusal
  // comes after two reads. No row was entered, so each lookup's key holds NIL.
  for (const Twin& t : twins) {
    std::string out = session(std::string("run ") + t.name + "_command\nset change_pending_flag 1\n" +
                              "results lookup_table_value 5 | NIL\nresult error_report_text NO_ROW\n" +
                              "input trevix2:c206\nshow change_pending_flag\n");
    std::string closing = out.substr(out.find("input_is_value trevix2:c206"));
    std::string entry = t.four_arc ? "@5686" : "@5406";
    std::string table = t.four_arc ? "@5664" : "@5386";
    std::string second_column = t.four_arc ? "@5746" : "@5473";
    // The comparison stops at the first signal_step_event after the lookups, so only the reads and
    // the refusal report are checked, not the prompt that follows.
    EXPECT_EQ(closing.substr(0, closing.find("signal_step_event", closing.find("lookup_table_value"))),
              marked_lines({"input_is_value @206", std::string("signal_step_event @") + (t.four_arc ? "5689" : "5409"),
                            "lookup_table_value " + table + " @4971 (@5470 NIL) @328 @5471 @9 @330",
                            "lookup_table_value " + table + " @4971 (@5470 NIL) @328 " + second_column + " @9 @330",
                            "error_report_text " + entry, "report_message NO_ROW"}))
        << t.name;
    // No call of either build function appears anywhere in the trace.
    EXPECT_EQ(out.find("_profile_build"), std::string::npos) << t.name;
    // The flag set before the run is still 1, which shows the refused build did not clear it.
    EXPECT_NE(out.find("trevix2:c315 = 1\n"), std::string::npos) << t.name;
  }
}

// The closing with state_apply_on_finish: the action records and begins the
// operation, releases the selection's object, builds and ends the
// operation.  action_done_result clears the status, renews the selection's
// object, shows all and asks the initial prompt again, with every value
// kept: the next build reads the same row.
TEST(TwoArcProfileCommand, AnActionDoneResultStartsOverWithTheValuesKept) {
  // The state is set so that the closing token applies at once. status and detail are given values
  // so their clearing shows up, and input_is_value is made to answer NIL so that token 172 is
  // taken as the closing of this kind. Each of the two closings gets its own pair of table values.
  std::string out = without_build_steps(
      session("run two_arc_profile_command\n"
              "input trevix2:c5417\nresult input_answers_prompt T\ninput ROW\n"
              "state apply_on_finish T\nstate status BUSY\nstate detail WHY\n"
              "result make_operation_record REC\nresult begin_operation T\nresult end_operation trevix2:c277\n"
              "results lookup_table_value 5 | 10\nresult update_parameter_object RENEWED\n"
              "result input_is_value NIL\ninput trevix2:c172\nshow state\n"
              "results lookup_table_value 5 | 10\ninput trevix2:c206\n"),
      "two_arc_profile_build");
  // Everything before token 172 is the ordinary row entry already covered by the other tests.
  std::string closing = out.substr(out.find("input_is_value trevix2:c172"));
  // No position was entered, so the build's position operand is NIL, while 8 and 3 are derived as
  // in the first test.
  std::string table_reads = marked_lines({"lookup_table_value @5386 @4971 (@5470 ROW) @328 @5471 @9 @330",
                                          "lookup_table_value @5386 @4971 (@5470 ROW) @328 @5473 @9 @330",
                                          "two_arc_profile_build 5 8 NIL NIL 10 3 NIL"});
  // The check runs up to the second closing and ends with the printed state: resume label 4, both
  // inputs NIL, and apply_on_finish still T.
  EXPECT_EQ(closing.substr(0, closing.find("input_is_value trevix2:c206")),
            marked_lines({"input_is_value @172",
                          "make_operation_record @5487 (NIL NIL NIL 1 ROW) (@5398 @5399 @4875 @5400 @5401 @5402 @154 "
                          "@5403 @1305 @5404 @5405 @5406 @165 @5407)",
                          "begin_operation REC", "release_parameter_object NIL"}) +
                table_reads +
                marked_lines({"find_named_object @69 @4935 @5478", "read_object_entry NIL @5479 @5480",
                              "set_form_field @182 @5452 @184 NIL", "set_form_field @182 @5453 @184 NIL",
                              "end_operation NIL", "update_parameter_object NIL NIL", "signal_step_event @5445"}) +
                marked_lines(on_show_all) + marked_lines(initial_prompt) +
                "status = NIL\ndetail = NIL\nresume_label = 4\nprevious_input = NIL\ncurrent_input = NIL\n"
                "apply_on_finish = T\n");
  // The next build reads the row kept.
  EXPECT_NE(closing.find(table_reads, closing.find("input_is_value trevix2:c206")), std::string::npos) << closing;
}

// When begin_operation refuses, nothing is released, looked up, built or ended; the machine goes
// straight to the show-all step 5445.
TEST(ProfileCommands, ARefusedOperationStartsOverWithoutBuildingOrEndingIt) {
  std::string out = session(
      "run two_arc_profile_command\nstate apply_on_finish T\nresult begin_operation NIL\n"
      "result input_is_value NIL\ninput trevix2:c172\n");
  std::string closing = out.substr(out.find("begin_operation"));
  // The cut keeps everything from begin_operation through the end of the signal line, so any call
  // between them would fail the comparison.
  EXPECT_EQ(closing.substr(0, closing.find('\n', closing.find("signal_step_event")) + 1),
            marked_lines({"begin_operation NIL", "signal_step_event @5445"}));
  EXPECT_EQ(out.find("end_operation"), std::string::npos);
  EXPECT_EQ(out.find("lookup_table_value"), std::string::npos);
}

// An operation that was begun is ended also when its build is refused.
TEST(ProfileCommands, ABegunOperationIsEndedWhenItsBuildIsRefused) {
  // No row was entered, so the first lookup already fails. Only one lookup is made, the auxiliary
  // value's entry is reported, and end_operation still follows.
  std::string out = session(
      "run four_arc_profile_command\nstate apply_on_finish T\nresult begin_operation T\n"
      "result input_is_value NIL\ninput trevix2:c172\n");
  std::string closing = out.substr(out.find("begin_operation"));
  EXPECT_EQ(closing, marked_lines({"begin_operation NIL", "release_parameter_object NIL",
                                   "lookup_table_value @5664 @4971 (@5470 NIL) @328 @5471 @9 @330",
                                   "error_report_text @5686", "report_message NIL", "end_operation NIL", "=> NIL"}));
}

TEST(ProfileCommands, ClosingWithoutApplyReleasesTheSelectionAndWaits) {
  // Without apply_on_finish, the closing token only releases the selection's object and returns,
  // leaving the machine at resume label 22.
  for (const Twin& t : twins) {
    std::string out =
        session(std::string("run ") + t.name + "_command\nresult input_is_value NIL\ninput trevix2:c172\nshow state\n" +
                "input X\nshow state\n");
    std::string closing = out.substr(out.find("input_is_value trevix2:c172"));
    // The printed state differs between the two prints only in current_input.
    auto state = [](const char* input) {
      return std::string("status = NIL\ndetail = NIL\nresume_label = 22\nprevious_input = NIL\ncurrent_input = ") +
             input + "\napply_on_finish = NIL\n";
    };
    // Resumed at the closing label with another input, it does nothing.
    EXPECT_EQ(closing, marked_lines({"input_is_value @172", "release_parameter_object NIL", "=> NIL"}) + state("NIL") +
                           "=> NIL\n" + state("X"))
        << t.name;
  }
}

TEST(ProfileCommands, TheFinishingSignalReleasesTheSelection) {
  // Token 191 runs the selection step, which stores the object update_parameter_object returns.
  // The finish signal must release that same object and leave the machine at label 21, where a
  // further input makes no call.
  std::string out = session(
      "run two_arc_profile_command\nresult update_parameter_object OBJECT\n"
      "result request_input_with_default ((A B))\ninput trevix2:c191\nfinish\nshow state\ninput X\n");
  // rfind takes the last release, the one the finish signal makes, not any earlier one.
  std::string finish = out.substr(out.rfind("release_parameter_object"));
  EXPECT_EQ(finish, marked_lines({"release_parameter_object OBJECT", "=> NIL", "status = NIL", "detail = NIL",
                                  "resume_label = 21", "previous_input = NIL", "current_input = NIL",
                                  "apply_on_finish = NIL", "=> NIL"}));
}

// The selection step asks with a default and answers within the call.
TEST(ProfileCommands, TheSelectionIsStoredOrLeftAsItWas) {
  // The reply scripted for request_input_with_default and the calls expected between the request
  // and the next initial prompt.
  struct Case {
    const char* what;
    const char* reply;  // what the selection request gives
    std::vector<std::string> after_request;
  } cases[] = {
      {"a list of picked items",
       "((A B) X NIL)",
       {"signal_step_event @5432", "remove_from_list NIL ((A B) X NIL)", "update_parameter_object (A B) NIL",
        "set_form_field @182 @5456 @184 (A B)", "set_form_field @182 @5457 @184 (A B)", "signal_step_event @5433",
        "begin_panel_row @5583", "add_form_entry_item @5584 @5503 @5456", "add_insert_separator"}},
      {"a first element that is no list",
       "(A B NIL D)",
       {"signal_step_event @5432", "remove_from_list NIL (A B NIL D)", "update_parameter_object (A B D) NIL",
        "set_form_field @182 @5456 @184 (A B D)", "set_form_field @182 @5457 @184 (A B D)", "signal_step_event @5433",
        "begin_panel_row @5583", "add_form_entry_item @5584 @5503 @5456", "add_insert_separator"}},
      // The profiles take a first element NIL as any other that is no list.
      {"a first element NIL",
       "(NIL B)",
       {"signal_step_event @5432", "remove_from_list NIL (NIL B)", "update_parameter_object (NIL B NIL) NIL",
        "set_form_field @182 @5456 @184 (NIL B NIL)", "set_form_field @182 @5457 @184 (NIL B NIL)",
        "signal_step_event @5433", "begin_panel_row @5583", "add_form_entry_item @5584 @5503 @5456",
        "add_insert_separator"}},
      {"nothing selected",
       "NIL",
       {"input_is_value @154", "signal_step_event @5433", "begin_panel_row @5583",
        "add_form_entry_item @5584 @5503 @5456", "add_insert_separator"}},
  };
  for (const Case& k : cases) {
    // remove_from_list is scripted to give a non-empty result, so the case depends only on the
    // reply.
    std::string out = session(std::string("run two_arc_profile_command\nresult remove_from_list NOT_EMPTY\n") +
                              "result request_input_with_default " + k.reply + "\ninput trevix2:c191\n");
    // The prompt and request made by the selection step. The calls after it are compared with the
    // case.
    std::string request = marked_lines(
        {"make_parameter_prompt @5403 NIL NIL", "request_input_with_default (NIL . 0) @240 NIL @241 NIL @219 @5431"});
    std::size_t at = out.find(request);
    // A missing request stops this case, since the offset used next would be meaningless.
    ASSERT_NE(at, std::string::npos) << k.what << "\n" << out;
    std::string after = out.substr(at + request.size());
    // The comparison ends at the next initial prompt. In each reply case the stored list reaches
    // update_parameter_object and is written to both fields @5456 and @5457; a NIL reply makes no
    // update and tests for @154 instead.
    EXPECT_EQ(after.substr(0, after.find("make_initial_prompt")), marked_lines(k.after_request)) << k.what;
  }
}

// The choice state takes the members of its candidate list: a choice the
// host coerces is stored, written and kept for the next run of either
// command; one it rejects is announced with nothing stored.
TEST(ProfileCommands, AChoiceIsKeptForTheNextRunOfEitherCommand) {
  // Token c9 enters the choice state, and the coercion is scripted to give 0. The script then
  // prints the kept choice, the cleared mark and the pending flag before the four-arc command
  // starts.
  std::string out = session(
      "run two_arc_profile_command\ninput trevix2:c9\nresult coerce_input_to_type 0\ninput 0\n"
      "show profile_kept_choice\nshow profile_choice_cleared\nshow change_pending_flag\n"
      "run four_arc_profile_command\n");
  // The same candidate records as in reset_calls, expected both in the coercion and in each
  // conversion.
  std::string records = "((@116 @5394 @118 @5395 @120 @5396 @122 @5397))";
  std::string stored = out.substr(out.find("coerce_input_to_type"));
  EXPECT_EQ(stored.substr(0, stored.find("make_initial_prompt")),
            marked_lines({"coerce_input_to_type @250 0 " + records, "convert_value_for_field @250 " + records + " 0",
                          "set_form_field @182 @5458 @184 NIL", "set_form_field @182 @5388 @184 0",
                          "convert_value_for_field @250 " + records + " 0", "signal_step_event @5439",
                          "begin_panel_row @5588", "get_form_field @182 @5458",
                          "add_choice_entry_item @5589 @5507 @5590 NIL", "begin_panel_row @5591"}));
  // The kept choice is 0, the cleared mark is NIL, and storing the choice sets the pending flag to
  // 1.
  EXPECT_NE(out.find(marked_lines({"@5381 = 0", "@5467 = NIL", "@315 = 1"})), std::string::npos);
  // The four-arc command's reset starts from the choice kept.
  EXPECT_NE(out.find(marked_lines({"set_form_field @182 @5666 @184 0"})), std::string::npos) << out;
}

TEST(ProfileCommands, ARejectedChoiceStoresNothing) {
  // The coercion is scripted to give NIL for input 1, so the choice is rejected.
  std::string out = session(
      "run two_arc_profile_command\ninput trevix2:c9\nresult coerce_input_to_type NIL\ninput 1\n"
      "show profile_kept_choice\n");
  std::string rejected = out.substr(out.find("coerce_input_to_type"));
  // After the rejection, only the choice step's signal and its rows follow: no conversion and no
  // field write.
  EXPECT_EQ(rejected.substr(0, rejected.find("make_initial_prompt")),
            marked_lines({"coerce_input_to_type @250 1 ((@116 @5394 @118 @5395 @120 @5396 @122 @5397))",
                          "signal_step_event @5439", "begin_panel_row @5588", "get_form_field @182 @5458",
                          "add_choice_entry_item @5589 @5507 @5590 NIL", "begin_panel_row @5591"}));
  // The kept choice still reads 1, the value it has after load.
  EXPECT_NE(out.find("trevix2:c5381 = 1\n"), std::string::npos);
}

// A value outside the candidates goes to apply_choice_input; a select token
// leaves the choice for its own step without writing its fields.
TEST(ProfileCommands, OtherInputsAtTheChoice) {
  // OTHER is not a token, so it is handed on with the choice's constant @5437, and the choice step
  // still shows its rows.
  std::string out = session("run two_arc_profile_command\ninput trevix2:c9\ninput OTHER\n");
  std::string after = out.substr(out.find("input_is_value OTHER"));
  EXPECT_EQ(after.substr(0, after.find("make_initial_prompt")),
            marked_lines({"input_is_value OTHER", "apply_choice_input OTHER @5437", "signal_step_event @5441",
                          "begin_panel_row @5592", "get_form_field @182 @5458",
                          "add_choice_entry_item @5593 @5507 @5594 NIL", "begin_panel_row @5595"}));
  // The auxiliary value token given at the choice ends the choice step and starts the auxiliary
  // value step, 5418.
  out = session("run two_arc_profile_command\ninput trevix2:c9\ninput trevix2:c5417\n");
  after = out.substr(out.find("signal_step_event trevix2:c5441"));
  // The comparison stops before the auxiliary value's prompt and must contain no set_form_field,
  // which shows the choice's fields are left unwritten.
  EXPECT_EQ(after.substr(0, after.find("make_parameter_prompt")),
            marked_lines({"signal_step_event @5441", "begin_panel_row @5592", "get_form_field @182 @5458",
                          "add_choice_entry_item @5593 @5507 @5594 NIL", "begin_panel_row @5595",
                          "signal_step_event @5418", "trigger_mode_helper @5529", "show_panel_message @5596"}));
}

TEST(ProfileCommands, TheWindowFlagIsKeptAndShown) {
  // Token 5410 asks for the window flag, and token 211 answers it. The script then prints the kept
  // flag.
  std::string out = session(
      "run two_arc_profile_command\ninput trevix2:c5410\ninput trevix2:c211\nshow two_arc_profile_kept_window_flag\n");
  std::string after = out.substr(out.find("make_parameter_prompt trevix2:c5399"));
  // The offset 7 is the length of "=> NIL\n", so the comparison starts after the prompt of the
  // window-flag step. The flag's two fields are written with NIL, the auxiliary window is hidden,
  // and the kept global becomes NIL.
  EXPECT_EQ(after.substr(after.find("=> NIL\n") + 7),
            marked_lines({"set_form_field @182 @5450 @184 NIL", "set_form_field @182 @5451 @184 NIL",
                          "set_aux_window_visible NIL @5482 @5483 @5484 @5485 @5486",
                          "set_item_options @5486 @3801 @3802 @3803 @5484", "hide_aux_window @5482 0",
                          "signal_step_event @5422", "add_field_item @5568 @5450", "add_field_item @5569 @5450",
                          "make_initial_prompt", "request_step_input NIL (NIL) NIL", "=> NIL", "@5382 = NIL"}));
}

TEST(ProfileCommands, AResumeLabelTheMachineDoesNotHaveIsAnError) {
  // Labels 3, 17 and 23 are resumed with an input, which must signal Lerror with the machine's own
  // error constant: @5446 for the two-arc machine and @5724 for the four-arc one.
  for (const Twin& t : twins) {
    for (const char* label : {"3", "17", "23"}) {
      std::string out = session(std::string("run ") + t.name + "_command\nstate resume_label " + label + "\ninput X\n");
      std::string error = std::string("@279 NIL @") + (t.four_arc ? "5724" : "5446");
      // Everything after the last printed return value is the error: the signalled call followed
      // by its report line.
      EXPECT_EQ(out.substr(out.rfind("=> NIL\n") + 7), marked_lines({"Lerror " + error, "!! Lerror: " + error}))
          << t.name << " " << label;
    }
  }
}

}  // namespace
