// concentric_circles_a_command and concentric_circles_b_command: their mode
// helpers, main functions, forms, step machines, local functions and
// handlers, driven through sessions.  Every constant prints as trevix2:cN,
// written @N in the expected lines; concentric_circles_b_command's expected
// lines are concentric_circles_a_command's with each constant replaced by
// its partner.
#include <gtest/gtest.h>

#include "tests/support.h"

namespace {

using test::marked_lines;

// A session with trevix1 and trevix2 loaded, traced from the statements of
// `script` on.
std::string session(const std::string& script, std::function<void()> prepare = {}) {
  // Loading happens with tracing off, so the returned output holds only what the statements of
  // `script` trace. `prepare` is passed on unchanged to test::run. A session that ends with a
  // non-zero status fails the calling test and prints its error text, but its output is still
  // returned so the later comparisons can show what went wrong.
  test::SessionRun r = test::run("trace off\nload trevix1 trevix2\ntrace ops\n" + script, "ops", "trevix2",
                                 QUARNEL_MODULE_DIR, std::move(prepare));
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

// The partner in concentric_circles_b_command of a constant of
// concentric_circles_a_command.
int partner(int n) {
  // Constants are shifted by range. For example, the mode value 5920 maps to 6152, and the engine
  // constant 5923 maps to 6155, the number the window-flag test searches for. The window 6003 maps
  // to 6236, and the form key 6012 maps to 6243. Numbers outside these ranges, such as 182, 184 or
  // 6009 to 6011, belong to both commands and come back unchanged.
  if (n >= 5893 && n <= 5997) return n + 232;  // unit, globals, parameters, fields, step keys
  if (n >= 6003 && n <= 6008) return n + 233;  // the window and the operation
  if (n >= 6012 && n <= 6124) return n + 231;  // form, handler keys and texts, the mode helper
  if (n == 6384) return 6385;                  // the form function
  return n;
}

// Expected lines written with @N for concentric_circles_a_command, for
// either command (the form function's name too).
std::string expected(const std::vector<std::string>& lines, bool second) {
  // The text is built as concentric_circles_a_command's. For the second command, every constant is
  // then replaced by its partner, and every "concentric_circles_a_" is renamed.
  std::string text = marked_lines(lines);
  if (!second) return text;
  std::string out = test::with_partner_constants(text, partner);
  // Offset 19 is the length of "concentric_circles_", so it points at the "a". After the swap, the
  // search can restart at the same offset because that spot no longer matches.
  for (std::size_t f = out.find("concentric_circles_a_"); f != std::string::npos;
       f = out.find("concentric_circles_a_", f))
    out[f + 19] = 'b';
  return out;
}

// One expected line, without its line end.
std::string line(const std::string& text, bool second) {
  // The line end is dropped so the line can serve as a `from` or `to` marker for part, which adds
  // its own "\n" in front of `to`.
  std::string l = expected({text}, second);
  return l.substr(0, l.size() - 1);
}

// The two commands share one set of expectations. `second` says whether those expectations must be
// translated through partner and the name rename.
struct Twin {
  const char* name;
  bool second;
};
const Twin twins[] = {{"concentric_circles_a", false}, {"concentric_circles_b", true}};

// The lines of `out` from the first that starts with `from` on, up to (not
// including) the first after it that starts with `to` ("" : to the end).
std::string part(const std::string& out, const std::string& from, const std::string& to = "") {
  // `from` may match anywhere in a line. `to` must start a line after it, because the "\n" is
  // prefixed. A missing `from` returns a marker text, so the comparison fails and names the line
  // it could not find.
  std::size_t a = out.find(from);
  if (a == std::string::npos) return "(no " + from + ")";
  std::size_t b = to.empty() ? std::string::npos : out.find("\n" + to, a);
  // Taking b + 1 - a characters keeps the newline that ends the last included line.
  return out.substr(a, b == std::string::npos ? std::string::npos : b + 1 - a);
}

// These are the closing calls of every step that returns to the initial prompt. On a resumed
// input, the step request gets NIL where the start gets the cursor, for example (NIL . 0).
const std::vector<std::string> initial_prompt = {"make_initial_prompt", "request_step_input NIL (NIL) NIL", "=> NIL"};

// The groups are concatenated in order, so one expectation can be written as shared pieces such as
// field_writes and initial_prompt.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> groups) {
  std::vector<std::string> all;
  for (const auto& g : groups) all.insert(all.end(), g.begin(), g.end());
  return all;
}

// Both option records of the choice parameter, as the expected lines show them passed to
// coerce_input_to_type and convert_value_for_field.
const std::string choice_records =
    "((@116 @5930 @118 @5931 @120 @5932 @122 @5933) (@116 @5934 @118 @5935 @120 @5936 @122 @5937))";

// Both fields of every parameter written, in the order of the parameter
// table, with the values the reset or the run left.
std::vector<std::string> field_writes(const std::string& window, const std::string& target, const std::string& choice) {
  // There are sixteen lines. The window fills both fields of its parameter, and so does the
  // target. The position field takes @291 @292 as extra arguments. The choice is converted before
  // and after it is written to @5924, which is the field the mode helpers read. After a fresh
  // reset the expected values are NIL, NIL and 1.
  return {
      "set_form_field @182 @5985 @184 " + window,
      "set_form_field @182 @5986 @184 " + window,
      "set_form_field @182 @5987 @184 " + target,
      "set_form_field @182 @5988 @184 " + target,
      "set_form_field @182 @5989 @184 NIL @291 @292",
      "set_form_field @182 @5990 @184 NIL",
      "set_form_field @182 @5991 @184 NIL",
      "set_form_field @182 @5992 @184 NIL",
      "convert_value_for_field @250 " + choice_records + " " + choice,
      "set_form_field @182 @5993 @184 NIL",
      "set_form_field @182 @5924 @184 " + choice,
      "convert_value_for_field @250 " + choice_records + " " + choice,
      "set_form_field @182 @5994 @184 NIL",
      "set_form_field @182 @5995 @184 NIL",
      "set_form_field @182 @5996 @184 NIL",
      "set_form_field @182 @5997 @184 NIL",
  };
}

// ---------------------------------------------------------- mode helpers

TEST(ConcentricCirclesModeHelpers, PickTheirModeFromTheChoiceField) {
  // `field` is what get_form_field returns to the helper. `action` and `table` are the constants
  // expected in the two mode globals.
  struct Case {
    const char* field;
    int action, table;  // concentric_circles_a_command's; 0: both keep their load values
  } cases[] = {
      {"0", 5925, 5926},  {"0.0", 5925, 5926}, {"1", 5927, 5928}, {"2", 5927, 5928},
      {"-1", 5927, 5928}, {"1/2", 5927, 5928}, {"NIL", 0, 0},     {"WORD", 0, 0},
  };
  for (const Twin& t : twins) {
    for (const Case& k : cases) {
      // Even without a number, the helper still runs run_named_action, here with the kept load
      // value 5920.
      int action = k.action != 0 ? k.action : 5920, table = k.table != 0 ? k.table : 5922;
      // Extra arguments are ignored.
      for (const char* arguments : {"", " EXTRA ARGUMENTS"}) {
        // The same expected trace is checked with and without trailing arguments, which shows the
        // helper reads none.
        std::string call = std::string(t.name) + "_mode" + arguments;
        // A single queued result feeds the helper's one read of the choice field. The two show
        // statements print the globals under their constant names, @5919 and @5921.
        std::string out = session(std::string("result get_form_field ") + k.field + "\ncall " + call + "\n" + "show " +
                                  t.name + "_mode_value\nshow " + t.name + "_mode_table\n");
        // A call statement is traced by its own echo first, so the expected text begins with the
        // call as written.
        EXPECT_EQ(out,
                  call + "\n" +
                      expected({"get_form_field @182 @5924", "run_named_action @" + std::to_string(action), "=> NIL",
                                "@5919 = @" + std::to_string(action), "@5921 = @" + std::to_string(table)},
                               t.second))
            << t.name << " " << k.field;
      }
    }
  }
}

// ---------------------------------------------------------- main and form

TEST(ConcentricCirclesCommands, MainFunctionsHandTheEngineTheirArgumentsInCallOrder) {
  for (const Twin& t : twins) {
    // The engine's cursor is the argument list consed onto 0. No arguments give (NIL . 0), and " x
    // y" gives ((x y) . 0).
    for (auto [arguments, cursor] : {std::pair{"", "(NIL . 0)"}, std::pair{" x y", "((x y) . 0)"}}) {
      std::string out = session(std::string("run ") + t.name + "_command" + arguments + "\n");
      // Only the first traced line is compared: the engine call with @5923 (or its partner) and
      // the command's closure.
      EXPECT_EQ(out.substr(0, out.find('\n') + 1),
                expected({std::string("run_command_engine @5923 #<closure> ") + cursor}, t.second));
    }
  }
}

TEST(ConcentricCirclesCommands, FormsDescribeTheirPanels) {
  std::string form =
      "make_form_description @6012 @6013 ((@352 @6014 ((@354 @6015 @5939 @356 @6016 @6017) (@359 @6018 @6019) "
      "(@362 @6020 @5940 @69 @364 @6021 NIL NIL T) (@392 @6022) (@359 @6023 @6024) "
      "(@362 @6025 @5941 @367 @364 @6026 NIL NIL T) (@362 @6027 @5942 @375 @364 @6028 NIL NIL T) "
      "(@359 @6029 @6030) (@362 @6031 @5943 @250 @364 @6032 NIL NIL ((@5931 @5932 @5933) (@5935 @5936 @5937))) "
      "(@362 @6033 @5944 @4991 @364 @6034 NIL NIL T) (@354 @6035 @5945 @395 @6036 NIL))) "
      "(@397 @398) (@399)) @400 @401 @402 @401 @403 @6037";
  // For the second command, the constants in the form text and the form function's name in the
  // trace are translated by expected.
  for (const Twin& t : twins) {
    std::string call = std::string("call ") + t.name + "_form\n";
    // Two calls describe the same form.
    EXPECT_EQ(
        session(call + call),
        expected({"concentric_circles_a_form", form, "=> NIL", "concentric_circles_a_form", form, "=> NIL"}, t.second));
    // The argument count is refused before any host call, so only the echo and the error line
    // appear.
    EXPECT_EQ(session(std::string("call ") + t.name + "_form X\n"),
              std::string(t.name) + "_form X\n!! " + t.name + "_form: too many arguments: 1 given, 0 expected\n");
  }
}

// --------------------------------------------------------------- handlers

const std::vector<std::string> on_open = {
    "attach_form_builder @6039 #<function concentric_circles_a_form>",
    "begin_panel_row @6041",
    "add_panel_row_label @6041",
    "begin_panel_row @6042",
    "add_panel_row_label @6042",
    "add_panel_row_label @6043",
    "add_panel_separator",
    "begin_panel_row @6044",
    "add_panel_row_label @6044",
    "add_panel_row_label @6045",
    "begin_panel_row @6046",
    "add_panel_row_label @6046",
    "add_panel_row_label @6047",
    "add_insert_separator",
    "begin_panel_row @6048",
    "add_panel_row_label @6049",
    "add_panel_row_label @6048",
    "begin_panel_row @6050",
    "add_panel_row_label @6050",
    "add_panel_row_label @6051",
    "add_mode_item @6052",
    "set_mode_item_value @5920",
    "begin_panel_row @6053",
    "add_panel_row_label @6053",
    "end_panel_layout",
};

// The get_form_field lines at positions 15 and 18 take FIRST and SECOND from the results queued by
// the handler test. The closing tests replace positions 16 and 19 when nothing is queued.
const std::vector<std::string> on_show_all = {
    "begin_panel_row @6054",
    "add_field_item @6055 @5985",
    "add_field_item @6056 @5985",
    "begin_panel_row @6057",
    "add_form_entry_item @6058 @6020 @5987",
    "add_form_entry_item @6059 @6020 @5987",
    "add_panel_separator",
    "begin_panel_row @6060",
    "add_form_entry_item @6061 @6025 @5989",
    "add_form_entry_item @6062 @6025 @5989",
    "begin_panel_row @6063",
    "add_form_entry_item @6064 @6027 @5991",
    "add_form_entry_item @6065 @6027 @5991",
    "add_insert_separator",
    "begin_panel_row @6066",
    "get_form_field @182 @5993",
    "add_choice_entry_item @6067 @6031 @6068 FIRST",
    "begin_panel_row @6069",
    "get_form_field @182 @5993",
    "add_choice_entry_item @6070 @6031 @6071 SECOND",
    "begin_panel_row @6072",
    "begin_panel_row @6073",
    "add_form_entry_item @6074 @6033 @5994",
    "add_form_entry_item @6075 @6033 @5994",
    "add_mode_item @6052",
    "set_mode_item_value @5920",
    "begin_panel_row @6076",
};

TEST(ConcentricCirclesHandlers, RunTheirPanelCallsOperandByOperand) {
  // Keys are concentric_circles_a_command's. The second command's handler is found through
  // partner.
  struct Case {
    int key;  // concentric_circles_a_command's
    // An empty `calls` means the handler returns without any host call. 6040 and 6038 attach and
    // detach the same form builder.
    std::vector<std::string> calls;
  } cases[] = {
      {6038,
       {"get_saved_panel_state", "restore_panel_state NIL", "get_saved_panel_message", "show_panel_message NIL",
        "detach_form_builder @6039 #<function concentric_circles_a_form>"}},
      {6040, on_open},
      {5983, on_show_all},
      {6077, {"notify_panel_tag_first @6078"}},
      {6079, {"notify_panel_tag_second @6078"}},
      {5946,
       {"add_field_item @6080 @5985", "add_field_item @6081 @5985", "add_form_entry_item @6082 @6020 @5987",
        "add_form_entry_item @6083 @6025 @5989", "add_form_entry_item @6084 @6027 @5991", "get_form_field @182 @5993",
        "add_choice_entry_item @6085 @6031 @6086 FIRST", "begin_panel_row @6087",
        "add_form_entry_item @6088 @6033 @5994"}},
      {5947, {}},
      {5956, {}},
      {5949, {}},
      {5960, {"begin_panel_row @6093", "add_field_item @6092 @5985"}},
      {5950, {"show_panel_message @6094"}},
      {5963, {"begin_panel_row @6095", "add_form_entry_item @6096 @6020 @5987", "add_panel_separator"}},
      {5965, {"begin_panel_row @6097", "add_form_entry_item @6098 @6020 @5987", "add_panel_separator"}},
      {5952, {"place_panel_insert (@6104 @617 -210 -50)", "show_panel_message @6105"}},
      {5973, {"begin_panel_row @6108", "add_form_entry_item @6109 @6027 @5991", "add_insert_separator"}},
      {5979,
       {"begin_panel_row @6115", "get_form_field @182 @5993", "add_choice_entry_item @6116 @6031 @6117 FIRST",
        "begin_panel_row @6118"}},
      {5954, {"trigger_mode_helper @6052", "show_panel_message @6119"}},
      {5982,
       {"begin_panel_row @6122", "add_form_entry_item @6123 @6033 @5994", "add_mode_item @6052",
        "set_mode_item_value @5920"}},
      {5955, {"begin_panel_row @6124"}},
  };
  for (const Twin& t : twins) {
    for (const Case& k : cases) {
      // Every handler's trace ends with its NIL value, so that line is appended to each case.
      std::vector<std::string> calls = k.calls;
      calls.push_back("=> NIL");
      int key = t.second ? partner(k.key) : k.key;
      // FIRST and SECOND are queued for the choice rows, which read the choice field at most
      // twice.
      EXPECT_EQ(test::run_handler(key, "results get_form_field FIRST | SECOND\n"), expected(calls, t.second))
          << t.name << " " << k.key;
    }
  }
}

// Signalling a key without a handler runs no module code.
TEST(ConcentricCirclesHandlers, ThreeStepKeysHaveNone) {
  // These are three step keys per command: 5962, 5970 and 5974, and their partners 6194, 6202 and
  // 6206, each 232 higher.
  for (int key : {5962, 5970, 5974, 6194, 6202, 6206})
    EXPECT_EQ(test::run_handler(key), "!! handler: no handler is stored under trevix2:c" + std::to_string(key) + "\n")
        << key;
}

// ---------------------------------------------------------- the whole run

// A run through every parameter, the closing token and the closing step with
// state_apply_on_finish: the action records and begins the operation,
// records its option, reads the three table values at the row the auxiliary
// value selects and builds with them, lowers the change flag and ends the
// operation with the trigger's value.
TEST(ConcentricCirclesCommands, RunThroughEveryParameterToTheirBuild) {
  for (const Twin& t : twins) {
    // Each `input` is answered by one step, and the `result` and `results` lines queue host
    // answers for the steps that follow. @209 turns the window on. The choice coerces to 0. The
    // closing token @206 comes before apply_on_finish is set for the closing step @172.
    std::string out = session(std::string("run ") + t.name + "_command\n" +
                              expected({"input @5948",
                                        "input @209",  // window on
                                        "result request_input_with_options (TGT)",
                                        "input @4854",  // target
                                        "input @5413",
                                        "result input_has_type T",
                                        "input POS",                                  // position
                                        "result request_input_with_default ((A B))",  // selection
                                        "result update_parameter_object SELOBJ",
                                        "input @191",
                                        "input @9",
                                        "result coerce_input_to_type 0",
                                        "input 0",  // choice
                                        "input @5417",
                                        "result input_answers_prompt T",
                                        "input ROW",   // row
                                        "input @206",  // the closing token
                                        "state apply_on_finish T",
                                        "results lookup_table_value 8 | 6 | 10",
                                        "result make_operation_record REC",
                                        "result begin_operation T",
                                        "result end_operation DONE",
                                        "result input_is_value NIL",
                                        "input @172",
                                        "show change_pending_flag",
                                        "show @5917",
                                        "show @5918"},
                                       t.second));
    // This slice runs from the engine's start up to the first input. It holds the reset: a
    // selection query with no result, all fields written with NIL, NIL and the choice 1, and the
    // initial prompt with the fresh cursor (NIL . 0).
    std::string run = part(out, "run_command_engine", line("input_is_value @5948", t.second));
    EXPECT_EQ(
        run,
        expected(
            joined({{"run_command_engine @5923 #<closure> (NIL . 0)", "query_selection @284 NIL @285 NIL"},
                    field_writes("NIL", "NIL", "1"),
                    {"input_is_value NIL", "make_initial_prompt", "request_step_input (NIL . 0) (NIL) NIL", "=> NIL"}}),
            t.second))
        << t.name;
    // Turning the window on writes T to both window fields. It shows the auxiliary window only
    // after creating it, because aux_window_exists returned NIL, then repaints the window row.
    std::string window = part(out, line("input_is_value @5948", t.second), "input_is_value");
    EXPECT_EQ(window,
              expected(joined({{"input_is_value @5948", "signal_step_event @5947", "signal_step_event @5949",
                                "make_parameter_prompt @5939 NIL T", "request_step_input NIL (NIL) NIL", "=> NIL",
                                "set_form_field @182 @5985 @184 T", "set_form_field @182 @5986 @184 T",
                                "set_aux_window_visible T @6003 @6004 @6005 @6006 @6007", "aux_window_exists @6003",
                                "create_aux_window @6003 @6004 @3801 @3802 @3803 @6005 @3804 100 @3805 204 "
                                "@3806 @3807 @3808 @6006 @3809 @3810 @3811 @3812",
                                "show_aux_window @6003 0", "set_item_options @6007 @3801 @3802 @3803 @6003",
                                "signal_step_event @5957", "add_field_item @6089 @5985", "add_field_item @6090 @5985"},
                               initial_prompt}),
                       t.second))
        << t.name;
    // The target's select token only opens the step. The slice ends where the saved input @4875 is
    // tested and the parameter prompt follows.
    std::string target = part(out, line("input_is_value @4854", t.second), "make_parameter_prompt");
    EXPECT_EQ(target, expected({"input_is_value @4854", "signal_step_event @5947", "signal_step_event @5950",
                                "show_panel_message @6094", "input_is_value @4875"},
                               t.second));
    // The queued (TGT) answer makes TGT the target. Both target fields are written before the row
    // is repainted under step key @5963.
    std::string request = part(out, line("make_parameter_prompt @5940", t.second), "input_is_value");
    EXPECT_EQ(
        request,
        expected(joined({{"make_parameter_prompt @5940 NIL NIL",
                          "request_input_with_options (NIL . 0) @215 NIL @217 NIL @218 T @219 @5961 "
                          "@221 NIL @222 NIL @223 #<closure> @224 NIL",
                          "signal_step_event @5962", "set_form_field @182 @5987 @184 TGT",
                          "set_form_field @182 @5988 @184 TGT", "signal_step_event @5963", "begin_panel_row @6095",
                          "add_form_entry_item @6096 @6020 @5987", "add_panel_separator"},
                         initial_prompt}),
                 t.second))
        << t.name;
    // The position's first field gets the extra arguments @291 @292 and the second does not, as in
    // the reset.
    std::string position = part(out, "input_has_type POS", "input_is_value");
    EXPECT_EQ(
        position,
        expected(joined({{"input_has_type POS @230", "accept_typed_input",
                          "set_form_field @182 @5989 @184 POS @291 @292", "set_form_field @182 @5990 @184 POS",
                          "signal_step_event @5966", "begin_panel_row @6100", "add_form_entry_item @6101 @6025 @5989"},
                         initial_prompt}),
                 t.second))
        << t.name;
    // The selection ((A B)) has its element (A B) stored. The parameter object is updated from
    // NIL, giving SELOBJ, which the closing step later releases.
    std::string selection = part(out, "request_input_with_default", "input_is_value");
    EXPECT_EQ(
        selection,
        expected(joined({{"request_input_with_default (NIL . 0) @240 NIL @241 NIL @219 @5969",
                          "signal_step_event @5970", "remove_from_list NIL ((A B))",
                          "update_parameter_object (A B) NIL", "set_form_field @182 @5991 @184 (A B)",
                          "set_form_field @182 @5992 @184 (A B)", "signal_step_event @5971", "begin_panel_row @6106",
                          "add_form_entry_item @6107 @6027 @5991", "add_insert_separator"},
                         initial_prompt}),
                 t.second))
        << t.name;
    // The typed 0 is coerced against the two choice records. The choice is then written to @5924
    // and converted around that write. The choice row reads the field back, getting NIL because
    // nothing more is queued.
    std::string choice = part(out, "coerce_input_to_type", "input_is_value");
    EXPECT_EQ(
        choice,
        expected(joined({{"coerce_input_to_type @250 0 " + choice_records,
                          "convert_value_for_field @250 " + choice_records + " 0", "set_form_field @182 @5993 @184 NIL",
                          "set_form_field @182 @5924 @184 0", "convert_value_for_field @250 " + choice_records + " 0",
                          "signal_step_event @5977", "begin_panel_row @6111", "get_form_field @182 @5993",
                          "add_choice_entry_item @6112 @6031 @6113 NIL", "begin_panel_row @6114"},
                         initial_prompt}),
                 t.second))
        << t.name;
    // The row needs no conversion: ROW is written to both of its fields, and the mode item is set
    // to the loaded @5920.
    std::string row = part(out, "input_answers_prompt ROW", "input_is_value");
    EXPECT_EQ(
        row,
        expected(joined({{"input_answers_prompt ROW", "set_form_field @182 @5994 @184 ROW",
                          "set_form_field @182 @5995 @184 ROW", "signal_step_event @5980", "begin_panel_row @6120",
                          "add_form_entry_item @6121 @6033 @5994", "add_mode_item @6052", "set_mode_item_value @5920"},
                         initial_prompt}),
                 t.second))
        << t.name;
    // The closing token hands the prologue to the host and builds nothing.
    std::string token = part(out, line("input_is_value @206", t.second), "input_is_value");
    EXPECT_EQ(token, expected(joined({{"input_is_value @206", "signal_step_event @5947", "handle_prologue_token",
                                       "signal_step_event @5955", "begin_panel_row @6124"},
                                      initial_prompt}),
                              t.second))
        << t.name;
    // The closing step: the sizes 8 and 6 and the amount 10 read; 3/4 * 6.
    std::string closing = part(out, line("input_is_value @172", t.second));
    // The three reads come back as 8, 6 and 10 in that order, for the keys @3422, @6011 and @3805.
    // The build therefore gets 9/2 (3/4 times the second size 6), then 6, 8, the position, the
    // target, 10 and the selection. The context and projection are NIL because nothing is queued
    // for them. The change flag @315 ends at 0.
    EXPECT_EQ(closing, expected({"input_is_value @172",
                                 "make_operation_record @6008 (TGT POS (A B) 0 ROW) (@5938 @5939 @4875 @5940 @5401 "
                                 "@5941 @154 @5942 @1305 @5943 @5405 @5944 @165 @5945)",
                                 "begin_operation REC",
                                 "release_parameter_object SELOBJ",
                                 "record_operation_option @11 TGT NIL",
                                 "lookup_table_value @5922 @4971 (@6009 ROW) @328 @3422 @9 @330",
                                 "lookup_table_value @5922 @4971 (@6009 ROW) @328 @6011 @9 @330",
                                 "lookup_table_value @5922 @4971 (@6009 ROW) @328 @3805 @9 @330",
                                 "concentric_circles_build 9/2 6 8 POS TGT 10 (A B)",
                                 "get_current_object",
                                 "get_work_context",
                                 "get_host_mode",
                                 "set_host_mode @38",
                                 "create_named_element @45 @46 @6356 @53 @54 POS @55 A",
                                 "get_work_context",
                                 "transform_position POS @63 @64 @65 NIL",
                                 "project_to_point_2d NIL",
                                 "add_circle @5624 NIL 8",
                                 "add_circle @5624 NIL 6",
                                 "apply_profile_by_amount @68 @5632 TGT @71 10",
                                 "finish_named_result @6358",
                                 "set_work_context NIL",
                                 "set_current_object NIL",
                                 "set_host_mode NIL",
                                 "end_operation 0",
                                 "=> NIL",
                                 "@315 = 0",
                                 "@5917 = 0",
                                 "@5918 = T"},
                                t.second))
        << t.name;
  }
}

// The values kept between runs: the next run of the same command starts
// from the window flag and the choice the last one kept; the other command
// keeps its own.
TEST(ConcentricCirclesCommands, TheWindowFlagAndTheChoiceAreKeptForTheNextRun) {
  // The first run turns the window on and types 1, which is coerced to 0. That run is then left
  // open while a second run of the same command starts, followed by the other command.
  std::string out = session(
      "run concentric_circles_a_command\ninput trevix2:c5948\ninput trevix2:c209\n"
      "input trevix2:c9\nresult coerce_input_to_type 0\ninput 1\n"
      "run concentric_circles_a_command\nrun concentric_circles_b_command\n");
  // The second a-run is located by its last engine start and cut at the b-run's engine start,
  // @6155.
  std::string second_run = part(out.substr(out.rfind("run_command_engine trevix2:c5923")), "query_selection",
                                "run_command_engine trevix2:c6155");
  // The window flag T and the coerced choice 0 survive into the reset. The target is still cleared
  // to NIL.
  EXPECT_EQ(part(second_run, "query_selection", "input_is_value"),
            marked_lines(joined({{"query_selection @284 NIL @285 NIL"}, field_writes("T", "NIL", "0")})));
  // The b-run starts from its own load values, NIL, NIL and 1, untouched by the a-run.
  EXPECT_EQ(part(part(out, "run_command_engine trevix2:c6155"), "query_selection", "input_is_value"),
            expected(joined({{"query_selection @284 NIL @285 NIL"}, field_writes("NIL", "NIL", "1")}), true));
}

// The reset keeps the host's current selection as the target only when the
// host accepts it.
TEST(ConcentricCirclesCommands, TheResetTakesTheAcceptedSelectionAsTheTarget) {
  // Only @270 from apply_selection_result keeps the queried SEL as the target. Any other answer
  // leaves NIL in both target fields.
  for (auto [answer, target] : {std::pair{"trevix2:c270", "SEL"}, std::pair{"OTHER", "NIL"}}) {
    std::string out = session(std::string("result query_selection SEL\nresult apply_selection_result ") + answer +
                              "\nrun concentric_circles_a_command\n");
    // The slice stops before the position field writes, so only the selection handling and the
    // first four field writes are compared.
    EXPECT_EQ(part(out, "query_selection", test::marked_constants("set_form_field @182 @5989")),
              marked_lines({"query_selection @284 NIL @285 NIL", "apply_selection_result SEL",
                            "set_form_field @182 @5985 @184 NIL", "set_form_field @182 @5986 @184 NIL",
                            std::string("set_form_field @182 @5987 @184 ") + target,
                            std::string("set_form_field @182 @5988 @184 ") + target}))
        << answer;
  }
}

// ---------------------------------------------------------- the closing step

// A run with a selection (its host object SELOBJ) and the row ROW, then
// `closing`: the statements that reach the closing step.
const char* const prepared_run =
    "run concentric_circles_a_command\n"
    "result request_input_with_default ((A B))\nresult update_parameter_object SELOBJ\ninput trevix2:c191\n"
    "input trevix2:c5417\nresult input_answers_prompt T\ninput ROW\n";

// action_done_result from end_operation: the status cleared, the
// selection's object renewed, all shown and the initial prompt asked again,
// with every value kept: the next build reads the same row.
TEST(ConcentricCirclesClosing, AnActionDoneResultStartsOverWithTheValuesKept) {
  // end_operation's @277 is the action-done result. The state is then shown, and the same three
  // reads are queued for a second closing step.
  std::string out = session(std::string(prepared_run) +
                            "state apply_on_finish T\nstate status BUSY\nstate detail WHY\n"
                            "default begin_operation T\nresult end_operation trevix2:c277\n"
                            "results lookup_table_value 8 | 6 | 10\nresult update_parameter_object RENEWED\n"
                            "result input_is_value NIL\ninput trevix2:c172\nshow state\n"
                            "results lookup_table_value 8 | 6 | 10\nresult input_is_value NIL\ninput trevix2:c172\n");
  // From the end of the operation to the state dump: the selection's object is renewed from NIL,
  // and the step under key @5983 shows every row. The choice rows get NIL because the queued
  // results are used up.
  std::string closing = part(out, "end_operation 0", "status =");
  // The copy differs from on_show_all only in the two choice entries, at positions 16 and 19 as
  // noted there.
  std::vector<std::string> show_all = on_show_all;
  show_all[16] = "add_choice_entry_item @6067 @6031 @6068 NIL";
  show_all[19] = "add_choice_entry_item @6070 @6031 @6071 NIL";
  EXPECT_EQ(closing,
            marked_lines(joined({{"end_operation 0", "update_parameter_object (A B) NIL", "signal_step_event @5983"},
                                 show_all,
                                 initial_prompt})));
  // The status and detail set before the closing are cleared. Resumption goes to label 4, and
  // apply_on_finish stays T. The dump is directly followed by the next step's input_is_value.
  EXPECT_EQ(part(out, "status ="), std::string("status = NIL\ndetail = NIL\nresume_label = 4\nprevious_input = NIL\n"
                                               "current_input = NIL\napply_on_finish = T\n") +
                                       part(part(out, "status ="), "input_is_value"));
  // The next closing releases the renewed object and reads the same row.
  std::string next = part(part(out, "status ="), "input_is_value");
  // The renewed object, not SELOBJ, is released, and the target recorded is NIL because the
  // prepared run chose none. The same ROW is read again.
  EXPECT_NE(next.find(marked_lines({"release_parameter_object RENEWED", "record_operation_option @11 NIL NIL",
                                    "lookup_table_value @5922 @4971 (@6009 ROW) @328 @3422 @9 @330"})),
            std::string::npos)
      << next;
}

// Rule 7: a refused operation is neither built nor ended.
TEST(ConcentricCirclesClosing, ARefusedOperationStartsOverWithoutBuildingOrEndingIt) {
  std::string out = session(std::string(prepared_run) +
                            "state apply_on_finish T\nresult begin_operation NIL\n"
                            "result input_is_value NIL\ninput trevix2:c172\n");
  // A NIL begin_operation goes straight to the show-all step @5983, with no record written into
  // the slice between.
  std::string closing = part(out, "begin_operation", "begin_panel_row");
  EXPECT_EQ(closing, marked_lines({"begin_operation NIL", "signal_step_event @5983"}));
  EXPECT_EQ(out.find("end_operation"), std::string::npos);
  EXPECT_EQ(out.find("lookup_table_value"), std::string::npos);
  EXPECT_EQ(out.find("update_parameter_object (A B) SELOBJ"), std::string::npos);
}

// Rules 5 and 7: a second size that is no number refuses the build
// before any call of it, the change stays pending, and the operation begun
// is ended; a first size or an amount that is no number goes to the build
// as it stands, which computes nothing with them.
TEST(ConcentricCirclesClosing, OnlyASizeToComputeWithMustBeANumber) {
  // `reads` is the queue for lookup_table_value. `after_reads` is the expected start of the trace
  // after the second read.
  struct Case {
    const char* what;
    const char* reads;
    std::vector<std::string> after_reads;
  } cases[] = {
      {"no second size",
       "8 | NIL",
       {"error_report_text @5944", "report_message REFUSED", "end_operation NIL", "=> NIL", "@315 = 1"}},
      {"a second size that is no number",
       "8 | WIDE",
       {"error_report_text @5944", "report_message REFUSED", "end_operation NIL", "=> NIL", "@315 = 1"}},
      {"no first size and no amount",
       "NIL | 6 | NIL",
       {"lookup_table_value @5922 @4971 (@6009 ROW) @328 @3805 @9 @330",
        "concentric_circles_build 9/2 6 NIL NIL NIL NIL (A B)"}},
  };
  for (const Case& k : cases) {
    std::string out = session(std::string(prepared_run) +
                              "state apply_on_finish T\nresult begin_operation T\nset change_pending_flag 1\n"
                              "result error_report_text REFUSED\nresults lookup_table_value " +
                              k.reads + "\nresult input_is_value NIL\ninput trevix2:c172\nshow change_pending_flag\n");
    // The slice starts at the second read, keyed @6011, and its own line is dropped. Everything
    // after it is compared as a prefix.
    std::string after = part(out, test::marked_constants("lookup_table_value @5922 @4971 (@6009 ROW) @328 @6011"));
    after = after.substr(after.find('\n') + 1);
    EXPECT_EQ(after.substr(0, marked_lines(k.after_reads).size()), marked_lines(k.after_reads)) << k.what;
  }
}

// Rule 7: an error that leaves the build trigger ends the operation
// begun, then goes on to the host.
TEST(ConcentricCirclesClosing, AnErrorInTheTriggerEndsTheOperationFirst) {
  std::string out = session(std::string(prepared_run) +
                            "state apply_on_finish T\nresult begin_operation T\nerror lookup_table_value no table\n"
                            "result input_is_value NIL\ninput trevix2:c172\n");
  // The first read fails. Before the error reaches the session, the begun operation is ended with
  // NIL.
  EXPECT_EQ(part(out, "lookup_table_value"),
            marked_lines({"lookup_table_value @5922 @4971 (@6009 ROW) @328 @3422 @9 @330", "end_operation NIL",
                          "!! lookup_table_value: no table"}));
}

// Without state_apply_on_finish the closing step releases the selection's
// object and waits; resumed there with another input it does nothing.
TEST(ConcentricCirclesClosing, WithoutApplyItReleasesTheSelectionAndWaits) {
  // Only a selection is given, and the closing step @172 is reached without state_apply_on_finish.
  for (const Twin& t : twins) {
    std::string out = session(std::string("run ") + t.name +
                              "_command\nresult request_input_with_default ((A B))\n"
                              "result update_parameter_object SELOBJ\ninput trevix2:c191\n"
                              "result input_is_value NIL\ninput trevix2:c172\nshow state\ninput X\nshow state\n");
    // The state dump after each input differs only in current_input. Resumption stays at label 24.
    auto state = [](const char* input) {
      return std::string("status = NIL\ndetail = NIL\nresume_label = 24\nprevious_input = NIL\ncurrent_input = ") +
             input + "\napply_on_finish = NIL\n";
    };
    // The second input, X, produces no host call: its value is NIL, and it is only kept as
    // current_input.
    EXPECT_EQ(part(out, "input_is_value trevix2:c172"),
              marked_lines({"input_is_value @172", "release_parameter_object SELOBJ", "=> NIL"}) + state("NIL") +
                  "=> NIL\n" + state("X"))
        << t.name;
  }
}

// step_finish_signal ends the run by releasing the selection's object; a
// second one runs the ending again, on the NIL now kept.
TEST(ConcentricCirclesClosing, ASecondFinishingSignalReleasesNothingMore) {
  for (const Twin& t : twins) {
    std::string out = session(std::string("run ") + t.name +
                              "_command\nresult request_input_with_default ((A B))\n"
                              "result update_parameter_object SELOBJ\ninput trevix2:c191\n"
                              "finish\nfinish\nshow state\ninput X\n");
    // The second finish releases NIL because the first one cleared the kept object. Afterwards the
    // machine sits at label 23, and a further input X makes no host call.
    EXPECT_EQ(part(out, "release_parameter_object"),
              "release_parameter_object SELOBJ\n=> NIL\nrelease_parameter_object NIL\n=> NIL\n"
              "status = NIL\ndetail = NIL\nresume_label = 23\nprevious_input = NIL\ncurrent_input = NIL\n"
              "apply_on_finish = NIL\n=> NIL\n")
        << t.name;
  }
}

TEST(ConcentricCirclesClosing, AResumeLabelTheMachineDoesNotHaveIsAnError) {
  for (const Twin& t : twins) {
    // None of these labels is a step of either machine. Any input resumed at one of them raises
    // Lerror with @279 and the command's own @5984.
    for (const char* label : {"3", "5", "15", "19", "25"}) {
      std::string out = session(std::string("run ") + t.name + "_command\nstate resume_label " + label + "\ninput X\n");
      std::string error = line("@279 NIL @5984", t.second);
      // Seven characters skip the last "=> NIL\n". What follows must be exactly the Lerror call
      // traced and its error message.
      EXPECT_EQ(out.substr(out.rfind("=> NIL\n") + 7), "Lerror " + error + "\n!! Lerror: " + error + "\n")
          << t.name << " " << label;
    }
  }
}

// ------------------------------------------------------------- the requests

// The target request's result, as store_target takes it.
TEST(ConcentricCirclesRequests, TheTargetIsStoredOrLeftAsItWas) {
  struct Case {
    const char* what;
    // `reply` is the queued result of the target request, with @N written as in the expected
    // lines.
    const char* reply;
    std::vector<std::string> after_request;
  } cases[] = {
      {"a picked object",
       "(TGT REST)",
       {"signal_step_event @5962", "set_form_field @182 @5987 @184 TGT", "set_form_field @182 @5988 @184 TGT",
        "signal_step_event @5963", "begin_panel_row @6095", "add_form_entry_item @6096 @6020 @5987",
        "add_panel_separator", "make_initial_prompt"}},
      {"a reply that carries its own object",
       "(@6507 NIL (TGT))",
       {"signal_step_event @5962", "set_form_field @182 @5987 @184 TGT", "set_form_field @182 @5988 @184 TGT",
        "signal_step_event @5963", "begin_panel_row @6095", "add_form_entry_item @6096 @6020 @5987",
        "add_panel_separator", "make_initial_prompt"}},
      // The command passed on is the next input; the target stays.
      {"a reply that passes a command on",
       "(@6507 CMD (TGT))",
       {"signal_step_event @5962", "input_is_value CMD", "set_form_field @182 @5987 @184 NIL",
        "set_form_field @182 @5988 @184 NIL", "signal_step_event @5965", "begin_panel_row @6097",
        "add_form_entry_item @6098 @6020 @5987", "add_panel_separator", "input_is_value CMD"}},
      // Rule 6: no list is no answer; the run goes on to the position.
      {"a result that is no list",
       "NOT_A_LIST",
       {"signal_step_event @5962", "input_is_value NIL", "fresh_input_value"}},
      // Nothing chosen: the saved input is tested again and the step closed.
      {"nothing chosen", "NIL", {"input_is_value @4875", "signal_step_event @5963"}},
  };
  for (const Case& k : cases) {
    std::string out = session(std::string("run concentric_circles_a_command\nresult request_input_with_options ") +
                              test::marked_constants(k.reply) + "\ninput trevix2:c4854\n");
    // The request line itself is dropped, and only the start of what follows is compared, so later
    // steps do not matter.
    std::string after = part(out, "request_input_with_options");
    after = after.substr(after.find('\n') + 1);
    std::string want = marked_lines(k.after_request);
    EXPECT_EQ(after.substr(0, want.size()), want) << k.what << "\n" << after;
  }
}

// The callback handed to the target request hands its argument to
// apply_selection_result, whose value it returns.
TEST(ConcentricCirclesRequests, TheTargetCallbackAppliesTheSelection) {
  std::string called;
  auto prepare = [&called] {
    host::define_operation("request_input_with_options", [&called](const host::Values& a) {
      // Index 14 is the closure among the request's arguments: (NIL . 0), @215, NIL, @217, NIL,
      // @218, T, @219, @5961, @221, NIL, @222, NIL and @223 come first.
      LAOBJ* callback = a.at(14);
      LAOBJ* argument = test::read("PICKED");
      called = host::print(host::call_function(callback, {argument}).at(0));
      // Answering NIL chooses nothing, so the run goes on as in the "nothing chosen" case.
      return host::Values{test::read("NIL")};
    });
  };
  std::string out = session(
      "result apply_selection_result APPLIED\nrun concentric_circles_a_command\n"
      "input trevix2:c4854\n",
      prepare);
  EXPECT_NE(out.find("apply_selection_result PICKED\n"), std::string::npos) << out;
  // The callback's first value is what apply_selection_result returned, here the queued APPLIED.
  EXPECT_EQ(called, "APPLIED");
}

// Rule 1: the request copies its cursor back only into the start
// cursor, a cons; on a resume the argument is NIL and nothing is copied.
TEST(ConcentricCirclesRequests, TheTargetRequestCopiesItsCursorBackOnlyIntoACons) {
  auto prepare = [] {
    host::define_operation("request_input_with_options", [](const host::Values& a) {
      // The operation sets the cdr of its first argument to 2. When that argument is the start
      // cursor, the change shows in the next step request.
      rplacd(a.at(0), make_fixnum(2));
      return host::Values{test::read("(TGT)")};
    });
  };
  std::string first = session("answer trevix2:c4854\nrun concentric_circles_a_command a b\n", prepare);
  // The start cursor ((a b) . 0) is passed on after the request as ((a b) . 2).
  EXPECT_NE(first.find(marked_lines({"signal_step_event @5963", "begin_panel_row @6095",
                                     "add_form_entry_item @6096 @6020 @5987", "add_panel_separator",
                                     "make_initial_prompt", "request_step_input ((a b) . 2) (NIL) NIL"})),
            std::string::npos)
      << first;
  std::string resumed = session("run concentric_circles_a_command\ninput trevix2:c4854\n", prepare);
  // On a resumed input, whatever the request's first argument becomes, the following step request
  // still gets NIL.
  EXPECT_NE(resumed.find(marked_lines({"signal_step_event @5963", "begin_panel_row @6095",
                                       "add_form_entry_item @6096 @6020 @5987", "add_panel_separator",
                                       "make_initial_prompt", "request_step_input NIL (NIL) NIL", "=> NIL"})),
            std::string::npos)
      << resumed;
}

// Rule 2: a selection that keeps giving the alternative result is asked
// for a bounded number of times within one call; then the step ends and the
// machine waits for new input.
TEST(ConcentricCirclesRequests, ASelectionThatKeepsAskingAgainIsBounded) {
  std::string out = session(
      "run concentric_circles_a_command\ndefault request_input_with_default (A B trevix2:c247)\n"
      "input trevix2:c191\n");
  std::string request = marked_lines({"request_input_with_default (NIL . 0) @240 NIL @241 NIL @219 @5969"});
  int requests = 0;
  // The search restarts one character after each match, so every occurrence is counted once.
  // Exactly eight requests must be made.
  for (std::size_t at = out.find(request); at != std::string::npos; at = out.find(request, at + 1)) ++requests;
  EXPECT_EQ(requests, 8);
  // After the last request, the selection step ends under key @5974, the next parameter's prompt
  // @5942 is made, and the machine waits with a NIL request.
  EXPECT_PRED2([](const std::string& o, const std::string& end) { return o.ends_with(end); }, out,
               marked_lines({"signal_step_event @5974", "end_parameter_step", "make_parameter_prompt @5942 NIL NIL",
                             "request_step_input NIL (NIL) NIL", "=> NIL"}));
}

}  // namespace
