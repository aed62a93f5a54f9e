// The item dialog variants driven through session scripts: item_dialog_command
// (the reference dialog), lean_item_dialog_command and slot_item_dialog_command.
// What the three do alike is one table of sessions over a row of constants per
// command: the fresh start, a session through a pick, a refused and an
// accepted value, a disabled parameter, a refresh refused for want of a value
// and the build after it with its exact arguments, the closing label with and
// without state_apply_on_finish, and the restart after a refused action.  Then
// what each does alone: its mode helper, its steps of its own, a few handlers
// of each kind operand by operand, its form, and a handful of its descriptor's
// constants.  Expected sequences are written from what the commands must do;
// in them "@N" stands for constant N of trevix2 and "{name}" for the command's
// constant of that role in the table.  In the sessions the step handlers do not
// run: signal_step_event answers NIL, and each signal shows with its key.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support.h"
#include "trevix2/commands/item_dialog.h"
#include "trevix2/commands/lean_item_dialog.h"
#include "trevix2/commands/slot_item_dialog.h"

namespace {

constexpr auto doc = test::marked_constants;

// One command: what `run` names, and its constant of each role the shared
// sessions show.
struct Dialog {
  const char* name;
  const char* run;
  std::map<std::string, std::string> k;
};

// The text with every "{name}" replaced by the command's constant of that role.
std::string expand(const std::string& text, const Dialog& d) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') {
      out += text[i];
      continue;
    }
    std::size_t end = text.find('}', i);
    std::string role = text.substr(i + 1, end - i - 1);
    auto it = d.k.find(role);
    EXPECT_NE(it, d.k.end()) << d.name << " has no constant for " << role;
    if (it != d.k.end()) out += it->second;
    i = end;
  }
  return out;
}

// trevix2 loaded without trace, the host values the requests read, and the
// step handlers left out.  Shown choice fields come back as SHOWN.
const char* const prelude =
    "trace off\n"
    "load trevix2\n"
    "set action_context_value CTX\n"
    "default signal_step_event NIL\n"
    "default convert_value_for_field SHOWN\n"
    "default project_to_point_2d #S(point_2d 10 20)\n";

// Runs `setup` untraced, then `traced` at ops; returns what `traced` printed.
std::string traced_part(const std::string& setup, const std::string& traced) {
  const std::string marker = "traced_part_marker = T\n";
  test::SessionRun r =
      test::run(prelude + doc(setup) + "set traced_part_marker T\ntrace ops\nshow traced_part_marker\n" + doc(traced),
                "ops", "trevix2");
  EXPECT_EQ(r.status, 0) << r.err;
  std::size_t at = r.out.find(marker);
  EXPECT_NE(at, std::string::npos) << r.out;
  return at == std::string::npos ? r.out : r.out.substr(at + marker.size());
}

// The trace with the build script's own calls left out: from the line after
// the call of `script` up to the next step event.  The build scripts' tests
// check those calls.
std::string without_build_steps(const std::string& out, const std::string& script) {
  std::string kept;
  bool inside = false;
  for (const std::string& line : test::lines_of(out)) {
    if (inside && test::starts_with(line, "signal_step_event ")) inside = false;
    if (!inside) kept += line + "\n";
    if (test::starts_with(line, script + " ")) inside = true;
  }
  return kept;
}

// ------------------------------------------------------------ the commands

const Dialog reference{
    "Reference",
    "run item_dialog_command\n",
    {
        {"cmd", "@3845"},
        {"disabled", "(@2778)"},
        {"step_2", "@3882"},
        {"step_3", "@3898"},
        {"show_all", "@3943"},
        {"object_menu", "@3885"},
        {"object_entry", "@3871"},
        {"object_unit", "@3903"},
        {"object_picked", "@3904"},
        {"object_answered", "@3905"},
        {"object_shown", "@3948"},
        {"object_raw", "@3949"},
        {"plain_token", "@179"},
        {"plain_param", "@150"},
        {"plain_menu", "@3886"},
        {"plain_entry", "@3872"},
        {"plain_accepted", "@3908"},
        {"plain_shown", "@3951"},
        {"plain_raw", "@3952"},
        {"selection_menu", "@3890"},
        {"selection_entry", "@3874"},
        {"selection_unit", "@3916"},
        {"selection_picked", "@3917"},
        {"selection_option", "@3887"},
        {"selection_shown", "@3957"},
        {"selection_raw", "@3958"},
        {"base_link_option", "@3888"},
        {"base_link_shown", "@3954"},
        {"base_link_raw", "@3955"},
        {"after_selection_entry", "@3875"},  // the choice's prompt
        {"value_menu", "@3892"},
        {"value_entry", "@3876"},
        {"value_typed", "@3927"},
        {"value_refused", "@3930"},
        {"value_accepted", "@3931"},
        {"value_shown", "@3962"},
        {"value_raw", "@3963"},
        {"closing_menu", "@3897"},
        {"operation", "@3983"},
        {"start_values", "(SELOBJ NIL 0 NIL 0)"},
        {"build_setup", ""},
        {"build", "item_dialog_build 4 0 T NIL OBJ NIL NIL NIL 0 0"},
        {"param_table",
         "(@3869 @3870 @148 @3871 @150 @3872 @152 @3873 @154 @3874 @1305 @3875 @3406 @3876 @2483 @3877 @161 @3878 "
         "@2778 @3879 @165 @3880)"},
        {"start",
         "run_command_engine @3845 #<closure> (NIL . 0)\n"
         "query_selection @284 NIL @285 NIL\n"
         "apply_selection_result SELOBJ\n"
         "mark_value NIL\n"
         // the base link on, the selection and the value link off
         "set_form_field @182 @3888 @184 @187\n"
         "remove_from_list @154 (@152)\n"
         "set_form_field @182 @3887 @184 @185\n"
         "remove_from_list @2483 (@152)\n"
         "set_form_field @182 @3893 @184 @185\n"
         // the eleven parameters' shown and raw fields
         "set_form_field @182 @3945 @184 NIL\n"
         "set_form_field @182 @3946 @184 NIL\n"
         "set_form_field @182 @3948 @184 SELOBJ\n"
         "set_form_field @182 @3949 @184 SELOBJ\n"
         "set_form_field @182 @3951 @184 NIL @291 @292\n"
         "set_form_field @182 @3952 @184 NIL\n"
         "set_form_field @182 @3954 @184 NIL\n"
         "set_form_field @182 @3955 @184 NIL\n"
         "set_form_field @182 @3957 @184 NIL\n"
         "set_form_field @182 @3958 @184 NIL\n"
         "convert_value_for_field @250 ((@116 @3853 @118 @3854 @120 @3855 @122 @3856) "
         "(@116 @3857 @118 @3858 @120 @3859 @122 @3860)) 0\n"
         "set_form_field @182 @3960 @184 SHOWN\n"
         "set_form_field @182 @3846 @184 0\n"
         "convert_value_for_field @250 ((@116 @3853 @118 @3854 @120 @3855 @122 @3856) "
         "(@116 @3857 @118 @3858 @120 @3859 @122 @3860)) 0\n"
         "set_form_field @182 @3962 @184 NIL @291 @262\n"
         "set_form_field @182 @3963 @184 NIL\n"
         "set_form_field @182 @3965 @184 NIL @291 @262\n"
         "set_form_field @182 @3966 @184 NIL\n"
         "set_form_field @182 @3968 @184 T\n"
         "set_form_field @182 @3969 @184 T\n"
         "convert_value_for_field @250 ((@116 @3861 @118 @3862 @120 @3863 @122 @3864) "
         "(@116 @3865 @118 @3866 @120 @3867 @122 @3868)) 0\n"
         "set_form_field @182 @3971 @184 SHOWN\n"
         "set_form_field @182 @3972 @184 0\n"
         // the form closing choice starts disabled
         "read_record_field NIL @3973\n"
         "list_contains @2778 (@2778)\n"
         "convert_value_for_field @250 ((@116 @3861 @118 @3862 @120 @3863 @122 @3864) "
         "(@116 @3865 @118 @3866 @120 @3867 @122 @3868)) 0\n"
         "set_form_field @182 @3974 @184 NIL\n"
         "set_form_field @182 @3975 @184 NIL\n"},
    },
};

const Dialog lean{
    "Lean",
    "run lean_item_dialog_command\n",
    {
        {"cmd", "@3387"},
        {"disabled", "(@2778)"},
        {"step_2", "@3413"},
        {"step_3", "@3429"},
        {"show_all", "@3469"},
        {"object_menu", "@3416"},
        {"object_entry", "@3402"},
        {"object_unit", "@3434"},
        {"object_picked", "@3435"},
        {"object_answered", "@3436"},
        {"object_shown", "@3474"},
        {"object_raw", "@3475"},
        {"plain_token", "@179"},
        {"plain_param", "@150"},
        {"plain_menu", "@3417"},
        {"plain_entry", "@3403"},
        {"plain_accepted", "@3439"},
        {"plain_shown", "@3477"},
        {"plain_raw", "@3478"},
        {"selection_menu", "@3421"},
        {"selection_entry", "@3405"},
        {"selection_unit", "@3447"},
        {"selection_picked", "@3448"},
        {"selection_option", "@3418"},
        {"selection_shown", "@3483"},
        {"selection_raw", "@3484"},
        {"base_link_option", "@3419"},
        {"base_link_shown", "@3480"},
        {"base_link_raw", "@3481"},
        {"after_selection_entry", "@3407"},  // no choice: the value's prompt
        {"value_menu", "@3423"},
        {"value_entry", "@3407"},
        {"value_typed", "@3453"},
        {"value_refused", "@3456"},
        {"value_accepted", "@3457"},
        {"value_shown", "@3486"},
        {"value_raw", "@3487"},
        {"closing_menu", "@3428"},
        {"operation", "@3507"},
        {"start_values", "(SELOBJ NIL NIL 0)"},
        {"build_setup", ""},
        {"build", "item_dialog_build 4 0 T NIL OBJ NIL NIL NIL 0 0"},
        {"param_table",
         "(@3400 @3401 @148 @3402 @150 @3403 @152 @3404 @154 @3405 @3406 @3407 @2483 @3408 @161 @3409 @2778 @3410 "
         "@165 @3411)"},
        {"start",
         "run_command_engine @3387 #<closure> (NIL . 0)\n"
         "query_selection @284 NIL @285 NIL\n"
         "apply_selection_result SELOBJ\n"
         "mark_value NIL\n"
         // the base link on, the selection and the value link off
         "set_form_field @182 @3419 @184 @187\n"
         "remove_from_list @154 (@152)\n"
         "set_form_field @182 @3418 @184 @185\n"
         "remove_from_list @2483 (@152)\n"
         "set_form_field @182 @3424 @184 @185\n"
         // the ten parameters' shown and raw fields: no choice
         "set_form_field @182 @3471 @184 NIL\n"
         "set_form_field @182 @3472 @184 NIL\n"
         "set_form_field @182 @3474 @184 SELOBJ\n"
         "set_form_field @182 @3475 @184 SELOBJ\n"
         "set_form_field @182 @3477 @184 NIL @291 @292\n"
         "set_form_field @182 @3478 @184 NIL\n"
         "set_form_field @182 @3480 @184 NIL\n"
         "set_form_field @182 @3481 @184 NIL\n"
         "set_form_field @182 @3483 @184 NIL\n"
         "set_form_field @182 @3484 @184 NIL\n"
         "set_form_field @182 @3486 @184 NIL @291 @262\n"
         "set_form_field @182 @3487 @184 NIL\n"
         "set_form_field @182 @3489 @184 NIL @291 @262\n"
         "set_form_field @182 @3490 @184 NIL\n"
         "set_form_field @182 @3492 @184 T\n"
         "set_form_field @182 @3493 @184 T\n"
         "convert_value_for_field @250 ((@116 @3392 @118 @3393 @120 @3394 @122 @3395) "
         "(@116 @3396 @118 @3397 @120 @3398 @122 @3399)) 0\n"
         "set_form_field @182 @3495 @184 SHOWN\n"
         "set_form_field @182 @3496 @184 0\n"
         // the form closing choice starts disabled
         "read_record_field NIL @3497\n"
         "list_contains @2778 (@2778)\n"
         "convert_value_for_field @250 ((@116 @3392 @118 @3393 @120 @3394 @122 @3395) "
         "(@116 @3396 @118 @3397 @120 @3398 @122 @3399)) 0\n"
         "set_form_field @182 @3498 @184 NIL\n"
         "set_form_field @182 @3499 @184 NIL\n"},
    },
};

const Dialog slot{
    "Slot",
    "run slot_item_dialog_command\n",
    {
        {"cmd", "@4312"},
        {"disabled", "NIL"},
        {"step_2", "@4340"},
        {"step_3", "@4356"},
        {"show_all", "@4399"},
        {"object_menu", "@4343"},
        {"object_entry", "@4329"},
        {"object_unit", "@4361"},
        {"object_picked", "@4362"},
        {"object_answered", "@4363"},
        {"object_shown", "@4404"},
        {"object_raw", "@4405"},
        {"plain_token", "@1351"},
        {"plain_param", "@1333"},
        {"plain_menu", "@4344"},
        {"plain_entry", "@4330"},
        {"plain_accepted", "@4366"},
        {"plain_shown", "@4407"},
        {"plain_raw", "@4408"},
        {"selection_menu", "@4349"},
        {"selection_entry", "@4333"},
        {"selection_unit", "@4377"},
        {"selection_picked", "@4378"},
        {"selection_option", "@4346"},
        {"selection_shown", "@4416"},
        {"selection_raw", "@4417"},
        {"base_link_option", "@4347"},
        {"base_link_shown", "@4413"},
        {"base_link_raw", "@4414"},
        {"after_selection_entry", "@4334"},  // the choice's prompt
        {"value_menu", "@4351"},
        {"value_entry", "@4335"},
        {"value_typed", "@4388"},
        {"value_refused", "@4391"},
        {"value_accepted", "@4392"},
        {"value_shown", "@4421"},
        {"value_raw", "@4422"},
        {"closing_menu", "@4355"},
        {"operation", "@4439"},
        {"start_values", "(SELOBJ NIL NIL 0 NIL)"},
        // the two slot centres apart, so that the outline has a direction
        {"build_setup", "results project_to_point_2d #S(point_2d 10 20) | #S(point_2d 40 20)\n"},
        {"build", "slot_feature_build 0 NIL NIL T OBJ NIL NIL NIL NIL 4 @2423 @2423 @2423 @2423"},
        {"param_table",
         "(@4327 @4328 @148 @4329 @1333 @4330 @1335 @4331 @152 @4332 @154 @4333 @1305 @4334 @3406 @4335 @2483 @4336 "
         "@161 @4337 @165 @4338)"},
        {"start",
         "run_command_engine @4312 #<closure> (NIL . 0)\n"
         "query_selection @284 NIL @285 NIL\n"
         "apply_selection_result SELOBJ\n"
         "mark_value NIL\n"
         // the base link on, the selection and the value link off
         "set_form_field @182 @4347 @184 @187\n"
         "remove_from_list @154 (@152)\n"
         "set_form_field @182 @4346 @184 @185\n"
         "remove_from_list @2483 (@152)\n"
         "set_form_field @182 @4352 @184 @185\n"
         // the eleven parameters' shown and raw fields: two plain ones, no
         // form closing choice, none disabled
         "set_form_field @182 @4401 @184 NIL\n"
         "set_form_field @182 @4402 @184 NIL\n"
         "set_form_field @182 @4404 @184 SELOBJ\n"
         "set_form_field @182 @4405 @184 SELOBJ\n"
         "set_form_field @182 @4407 @184 NIL @291 @292\n"
         "set_form_field @182 @4408 @184 NIL\n"
         "set_form_field @182 @4410 @184 NIL @291 @292\n"
         "set_form_field @182 @4411 @184 NIL\n"
         "set_form_field @182 @4413 @184 NIL\n"
         "set_form_field @182 @4414 @184 NIL\n"
         "set_form_field @182 @4416 @184 NIL\n"
         "set_form_field @182 @4417 @184 NIL\n"
         "convert_value_for_field @250 ((@116 @4319 @118 @4320 @120 @4321 @122 @4322) "
         "(@116 @4323 @118 @4324 @120 @4325 @122 @4326)) 0\n"
         "set_form_field @182 @4419 @184 SHOWN\n"
         "set_form_field @182 @4313 @184 0\n"
         "convert_value_for_field @250 ((@116 @4319 @118 @4320 @120 @4321 @122 @4322) "
         "(@116 @4323 @118 @4324 @120 @4325 @122 @4326)) 0\n"
         "set_form_field @182 @4421 @184 NIL @291 @262\n"
         "set_form_field @182 @4422 @184 NIL\n"
         "set_form_field @182 @4424 @184 NIL @291 @262\n"
         "set_form_field @182 @4425 @184 NIL\n"
         "set_form_field @182 @4427 @184 T\n"
         "set_form_field @182 @4428 @184 T\n"
         "set_form_field @182 @4430 @184 NIL\n"
         "set_form_field @182 @4431 @184 NIL\n"},
    },
};

const Dialog* const dialogs[] = {&reference, &lean, &slot};

// -------------------------------------------------------- shared sessions

// Back at the initial prompt, waiting (a resume: the machine's argument is
// NIL).
const char* const waits =
    "make_initial_prompt\n"
    "request_step_input NIL (NIL) NIL\n"
    "=> NIL\n";

// The initial prompt takes an input, the menu hands it to the host's filter
// with the disabled parameters, which claims nothing.
std::string at_menu(const std::string& input) {
  return "input_is_value " + input + "\nsignal_step_event {step_2}\nforward_callback_value " + input + " {disabled}\n";
}

const char* const started = "result query_selection SELOBJ\nresult apply_selection_result @270\n";

class Variant : public ::testing::TestWithParam<const Dialog*> {
 protected:
  const Dialog& d() const { return *GetParam(); }
  std::string x(const std::string& text) const { return doc(expand(text, d())); }
};

TEST_P(Variant, FreshStartRestoresQueriesAndWritesEveryFieldThenWaitsAtTheInitialPrompt) {
  std::string out = traced_part(started, d().run);
  EXPECT_EQ(out, x("{start}"
                   // label 2 on the start's NIL, which is no value: on to the initial prompt
                   "input_is_value NIL\n"
                   "make_initial_prompt\n"
                   "request_step_input (NIL . 0) (NIL) NIL\n"
                   "=> NIL\n"));
}

// The object pick; the closing token refused for want of a value (the change
// stays pending); the value refused once, then accepted with the converter's
// replacement 8; the plain parameter disabled by the host (reported, not
// stored, its setter still run); the closing token building with half the
// value; a second closing token with nothing pending.
TEST_P(Variant, SessionThroughAPickValuesADisabledParameterAndTheBuild) {
  std::string out = traced_part(std::string(started) + d().run,
                                "result request_input_with_options (OBJ)\ninput @177\n"
                                "result error_report_text TEXT\ninput @206\nshow change_pending_flag\n"
                                "input @3422\n"
                                "result input_has_type T\nresult convert_step_input_b @268 S\ninput 5\n"
                                "result input_has_type T\nresult convert_step_input_b @270 NIL 8\ninput 9\n" +
                                    expand("input {plain_token}\n", d()) +
                                    "result input_has_type T\nresult list_contains T\n"
                                    "result error_report_text TEXT\ninput P1\n" +
                                    expand("{build_setup}", d()) +
                                    "input @206\nshow change_pending_flag\nshow computed_build_amount\n"
                                    "input @206\n");
  std::string build = expand("{build}", d());
  std::string script = build.substr(0, build.find(' '));
  EXPECT_EQ(without_build_steps(out, script),
            x(at_menu("@177") +
              "signal_step_event {object_menu}\n"
              "input_is_value @148\n"
              "make_parameter_prompt {object_entry} NIL NIL\n"
              "request_input_with_options (NIL . 0) @215 CTX @217 NIL @218 T @219 {object_unit} @221 NIL @222 NIL "
              "@223 #<closure> @224 NIL\n"
              "signal_step_event {object_picked}\n"
              "list_contains @148 {disabled}\n"
              "set_form_field @182 {object_shown} @184 OBJ\n"
              "set_form_field @182 {object_raw} @184 OBJ\n"
              "signal_step_event {object_answered}\n" +
              waits +
              // refused: no value to halve; the value's error text reported
              at_menu("@206") +
              "error_report_text {value_entry}\n"
              "report_message TEXT\n"
              "signal_step_event {closing_menu}\n" +
              waits + "@315 = 1\n" +
              // the value: refused, then accepted
              at_menu("@3422") +
              "signal_step_event {value_menu}\n"
              "make_parameter_prompt {value_entry} NIL NIL\n"
              "request_step_input NIL (NIL) NIL\n"
              "=> NIL\n"
              "input_has_type 5 @262\n"
              "signal_step_event {value_typed}\n"
              "list_contains @3406 {disabled}\n"
              "convert_step_input_b 5\n"
              "parameter_entry_value (@3406 (@266 5 @267 S)) @3406\n"
              "signal_step_event {value_refused}\n"
              "make_parameter_prompt {value_entry} NIL NIL\n"
              "request_step_input NIL (NIL) NIL\n"
              "=> NIL\n"
              "input_has_type 9 @262\n"
              "signal_step_event {value_typed}\n"
              "list_contains @3406 {disabled}\n"
              "convert_step_input_b 9\n"
              "set_form_field @182 {value_shown} @184 8 @291 @262\n"
              "set_form_field @182 {value_raw} @184 8\n"
              "signal_step_event {value_accepted}\n" +
              waits +
              // the plain parameter, disabled by the host
              at_menu("{plain_token}") +
              "signal_step_event {plain_menu}\n"
              "fresh_input_value\n"
              "make_parameter_prompt {plain_entry} NIL NIL\n"
              "request_step_input NIL (NIL) NIL\n"
              "=> NIL\n"
              "input_has_type P1 @230\n"
              "list_contains {plain_param} {disabled}\n"
              "error_report_text {plain_entry}\n"
              "report_message TEXT\n"
              "accept_typed_input\n"
              "set_form_field @182 {plain_shown} @184 NIL @291 @292\n"
              "set_form_field @182 {plain_raw} @184 NIL\n"
              "signal_step_event {plain_accepted}\n" +
              waits +
              // built with half the value
              at_menu("@206") + "{build}\n" + "signal_step_event {closing_menu}\n" + waits +
              "@315 = 0\n"
              "@2550 = 4\n" +
              // nothing pending: nothing built
              at_menu("@206") + "signal_step_event {closing_menu}\n" + waits));
}

// A value that is no number cannot be halved either: refused as an empty one.
TEST_P(Variant, RefreshRefusesAValueThatIsNoNumber) {
  std::string out = traced_part(std::string(started) + d().run +
                                    "input @3422\n"
                                    "result input_has_type T\nresult convert_step_input_b @270 NIL TEXT\ninput 9\n"
                                    "set change_pending_flag 1\n",
                                "result error_report_text TEXT\ninput @206\nshow change_pending_flag\n");
  EXPECT_EQ(out, x(at_menu("@206") +
                   "error_report_text {value_entry}\n"
                   "report_message TEXT\n"
                   "signal_step_event {closing_menu}\n" +
                   waits + "@315 = 1\n"));
}

// The closing label runs the release of the selection without
// state_apply_on_finish, and the action with it.  A refused operation starts
// the interaction again at the initial prompt, without the reset; so does an
// accepted one whose end gives action_done_result, after renewing the
// selection's object and marking the base link again.
TEST_P(Variant, ClosingLabelReleasesOrActsAndARefusedActionReturnsToThePrompt) {
  const std::string finish_input = "result input_is_value NIL\ninput @172\n";
  const std::string operation =
      "input_is_value @172\n"
      "make_operation_record {operation} {start_values} {param_table}\n"
      "make_operation_details (((@161 T) (@2483 NIL)) ((@152 NIL) (@154 NIL))) {param_table}\n"
      "begin_operation (REC DET)\n";
  std::string out = traced_part(std::string(started) + d().run,
                                "state apply_on_finish NIL\n" + finish_input +
                                    // back at the initial prompt from the closing label
                                    "state resume_label 4\nstate apply_on_finish T\n"
                                    "result make_operation_record (REC)\nresult make_operation_details (DET)\n" +
                                    finish_input +
                                    "result make_operation_record (REC)\nresult make_operation_details (DET)\n"
                                    "result begin_operation T\nresult end_operation @277\n" +
                                    finish_input + "show state\n");
  EXPECT_EQ(out, x("input_is_value @172\n"
                   "release_parameter_object NIL\n"
                   "refresh_parameter_objects\n"
                   "=> NIL\n" +
                   operation + "signal_step_event {show_all}\n" + waits + operation +
                   "release_parameter_object NIL\n"
                   "refresh_parameter_objects\n"
                   "record_operation_option @11 SELOBJ CTX\n"
                   "end_operation NIL\n"
                   "update_parameter_object NIL NIL\n"
                   "mark_value NIL\n"
                   "signal_step_event {show_all}\n" +
                   waits +
                   "status = NIL\n"
                   "detail = NIL\n"
                   "resume_label = 4\n"
                   "previous_input = NIL\n"
                   "current_input = NIL\n"
                   "apply_on_finish = T\n"));
}

// The selection token switches the base link off and the selection on; a
// pick answer that is no list is no answer, and the selection's store then
// goes on to the next step (the reference's choice, the lean dialog's value,
// the slot dialog's choice).
TEST_P(Variant, SelectionStoreThatTakesNothingGoesOnToTheNextStep) {
  std::string out = traced_part(std::string(started) + d().run, "result request_input_with_default X\ninput @191\n");
  EXPECT_EQ(out, x(at_menu("@191") + "set_option_state NIL @188 NIL @189 NIL\n"
                                     "set_option_state NIL @188 T\n"
                                     "remove_from_list @152 (@152)\n"
                                     "set_form_field @182 {base_link_option} @184 @185\n"
                                     "set_form_field @182 {base_link_shown} @184 NIL\n"
                                     "set_form_field @182 {base_link_raw} @184 NIL\n"
                                     "set_form_field @182 {selection_option} @184 @187\n"
                                     "set_form_field @182 {selection_shown} @184 NIL\n"
                                     "set_form_field @182 {selection_raw} @184 NIL\n"
                                     "signal_step_event {selection_menu}\n"
                                     "input_is_value @154\n"
                                     "make_parameter_prompt {selection_entry} NIL NIL\n"
                                     "request_input_with_default (NIL . 0) @240 NIL @241 NIL @219 {selection_unit}\n"
                                     "signal_step_event {selection_picked}\n"
                                     "list_contains @154 {disabled}\n"
                                     "remove_from_list NIL NIL\n"
                                     "input_is_value NIL\n"
                                     "make_parameter_prompt {after_selection_entry} NIL NIL\n"
                                     "request_step_input NIL (NIL) NIL\n"
                                     "=> NIL\n"));
}

INSTANTIATE_TEST_SUITE_P(ItemDialogs, Variant, ::testing::ValuesIn(dialogs),
                         [](const ::testing::TestParamInfo<const Dialog*>& info) { return info.param->name; });

}  // namespace

namespace {

// ---------------------------------------------------------- mode helpers

// The mode globals after a mode helper ran: the action, the second and the
// alternate global, which item_dialog_command and slot_item_dialog_command
// share.
const char* const show_modes =
    "show item_dialog_mode_action\nshow item_dialog_mode_second\nshow item_dialog_mode_alternate\n";

struct ModeCase {
  const char* what;
  const char* field;     // what get_form_field gives
  const char* expected;  // the helper's calls and the three globals
};

// A mode helper of a choice: the raw choice field, numerically 0 or not; a
// field that holds no number sets nothing.  Before any helper ran the globals
// hold the slot dialog's load values (its prologue comes last).
void expect_mode_choice(const char* helper, const char* field, std::initializer_list<ModeCase> cases) {
  for (const ModeCase& k : cases) {
    std::string out =
        traced_part("set item_dialog_mode_alternate BEFORE\n",
                    std::string("result get_form_field ") + k.field + "\ncall " + helper + " A B\n" + show_modes);
    EXPECT_EQ(out, doc(std::string(helper) + " A B\nget_form_field @182 " + field + "\n" + k.expected))
        << helper << ": " << k.what;
  }
}

TEST(ItemDialogMode, ChoosesTheModeByTheRawChoiceField) {
  expect_mode_choice(
      "item_dialog_mode", "@3846",
      {
          {"zero", "0", "run_named_action @3847\n=> NIL\n@3841 = @3847\n@3843 = @3848\n@3850 = BEFORE\n"},
          {"zero as a float", "0.0", "run_named_action @3847\n=> NIL\n@3841 = @3847\n@3843 = @3848\n@3850 = BEFORE\n"},
          {"other", "1", "run_named_action @3849\n=> NIL\n@3841 = @3849\n@3843 = @4311\n@3850 = @3851\n"},
          {"no number", "X", "run_named_action @4310\n=> NIL\n@3841 = @4310\n@3843 = @4311\n@3850 = BEFORE\n"},
          {"empty", "NIL", "run_named_action @4310\n=> NIL\n@3841 = @4310\n@3843 = @4311\n@3850 = BEFORE\n"},
      });
}

// ------------------------------------------------------------- handlers

struct HandlerCase {
  int key;
  const char* expected;  // the handler's calls and its value
};

void expect_handlers(std::initializer_list<HandlerCase> cases, const std::string& setup = "") {
  for (const HandlerCase& k : cases) EXPECT_EQ(test::run_handler(k.key, setup), doc(k.expected)) << "key " << k.key;
}

// A handler of each kind of the reference dialog, operand by operand.
TEST(ItemDialogHandlers, MakeTheirCallsInOrder) {
  expect_handlers({
      {4017,  // close
       "get_saved_panel_state\nrestore_panel_state NIL\nget_saved_panel_message\nshow_panel_message NIL\n"
       "detach_form_builder @4018 #<function item_dialog_form>\n=> NIL\n"},
      {4113, "notify_panel_tag_first @4114\n=> NIL\n"},
      {4115, "notify_panel_tag_second @4114\n=> NIL\n"},
      {3882, "=> NIL\n"},  // noop
      {3902,               // field rows
       "begin_panel_row @4166\nadd_field_item @4164 @3945\nadd_record_key_item @4165 NIL NIL @3947\n=> NIL\n"},
      {3885, "show_panel_message @4167\n=> NIL\n"},  // message
      {3905,                                         // rows
       "begin_panel_row @4168\nadd_form_entry_item @4169 @3992 @3948\nadd_record_key_item @4170 @4171 NIL @3950\n"
       "add_panel_separator\n=> NIL\n"},
      {3889,  // rows and a message
       "add_form_entry_item @4185 @3996 @3954\n"
       "add_linked_option_item @3845 @3996 @3954 @3888 @4186 @4187 NIL NIL NIL\n"
       "show_panel_message @4188\nbegin_panel_row @4189\n"
       "add_linked_option_item @3845 @3998 @3957 @3887 @4190 @4191 NIL NIL NIL\n=> NIL\n"},
      {3913,  // link rows
       "begin_panel_row @4192\nadd_form_entry_item @4193 @3996 @3954\n"
       "add_linked_option_item @3845 @3996 @3954 @3888 @4194 @4195 NIL NIL NIL\n"
       "add_record_key_item @4196 @4197 @4198 @3956\nadd_panel_separator\n=> NIL\n"},
      {3890,  // insert
       "add_form_entry_item @4206 @3998 @3957\n"
       "add_linked_option_item @3845 @3998 @3957 @3887 @4207 @4208 NIL NIL NIL\n"
       "show_panel_message @4209\nbegin_panel_row @4210\n"
       "add_linked_option_item @3845 @3996 @3954 @3888 @4211 @4212 NIL NIL NIL\n"
       "place_panel_insert (@4213 @617 -210 -50)\n=> NIL\n"},
      {3924,  // value rows
       "begin_panel_row @4229\nget_form_field @182 @3960\nadd_choice_entry_item @4230 @4003 @4231 NIL\n"
       "begin_panel_row @4232\nadd_record_key_item @4233 @4234 NIL @3961\n=> NIL\n"},
      {3892, "trigger_mode_helper @4033\nshow_panel_message @4241\n=> NIL\n"},  // mode trigger
      {3931,                                                                    // mode rows
       "begin_panel_row @4242\nadd_form_entry_item @4243 @4005 @3962\nadd_record_key_item @4244 @4245 NIL @3964\n"
       "add_mode_item @4033\nset_mode_item_value @4310\n=> NIL\n"},
      {4291,  // registered, announced by no step
       "begin_panel_row @4292\nadd_field_item @4287 @3968\nadd_record_key_item @4288 NIL NIL @3970\n"
       "add_record_key_item @4289 @4290 NIL @3973\n=> NIL\n"},
      {4019,  // open
       "attach_form_builder @4018 #<function item_dialog_form>\n"
       "begin_panel_row @4020\nadd_panel_row_label @4020\n"
       "begin_panel_row @4021\nadd_panel_row_label @4021\nadd_panel_row_label @4022\nadd_panel_separator\n"
       "begin_panel_row @4023\nadd_panel_row_label @4023\nadd_panel_row_label @4024\n"
       "begin_panel_row @4025\nadd_panel_row_label @4025\nadd_panel_row_label @4026\nadd_panel_separator\n"
       "begin_panel_row @4027\nadd_panel_row_label @4027\nadd_panel_row_label @4028\nadd_insert_separator\n"
       "begin_panel_row @4029\nadd_panel_row_label @4030\nadd_panel_row_label @4029\n"
       "begin_panel_row @4031\nadd_panel_row_label @4031\nadd_panel_row_label @4032\n"
       "add_mode_item @4033\nset_mode_item_value @4310\n"
       "begin_panel_row @4034\nadd_panel_row_label @4034\nadd_panel_row_label @4035\n"
       "begin_panel_row @4036\nadd_panel_row_label @4036\n"
       "begin_panel_row @4037\nadd_panel_row_label @4038\nadd_panel_row_label @4037\n"
       "begin_panel_row @4039\nadd_panel_row_label @4039\n"
       "end_panel_layout\n=> NIL\n"},
  });
}

// The mode item shows the mode global as it is when the handler runs.
TEST(ItemDialogHandlers, ModeItemShowsTheModeGlobalNow) {
  expect_handlers(
      {{3929,
        "begin_panel_row @4246\nadd_form_entry_item @4247 @4005 @3962\n"
        "add_record_key_item @4248 @4249 NIL @3964\nadd_mode_item @4033\nset_mode_item_value NOW\n=> NIL\n"}},
      "set item_dialog_mode_action NOW\n");
}

// ------------------------------------------------------------------ forms

TEST(ItemDialogForm, DescribesItsFifteenEntries) {
  EXPECT_EQ(traced_part("", "call item_dialog_form\n"),
            doc("item_dialog_form\n"
                "make_form_description @3984 @3985 ((@352 @3986 ("
                "(@354 @3987 @3870 @356 @3988 @3989) "
                "(@359 @3990 @3991) "
                "(@362 @3992 @3871 @69 @364 @3993 NIL NIL T) "
                "(@362 @3994 @3872 @367 @364 @3995 NIL NIL T) "
                "(@369 @3996 @3873 @371 @372 T @3997 NIL @3997 NIL NIL) "
                "(@369 @3998 @3874 @371 @375 T @3999 NIL @3999 NIL NIL) "
                "(@392 @4000) "
                "(@359 @4001 @4002) "
                "(@362 @4003 @3875 @250 @364 @4004 NIL NIL ((@3854 @3855 @3856) (@3858 @3859 @3860))) "
                "(@362 @4005 @3876 @262 @364 @4006 NIL NIL T) "
                "(@369 @4007 @3877 @371 @262 T @4008 NIL @4008 NIL NIL) "
                "(@354 @4009 @3878 @371 @4010 @4010) "
                "(@362 @4011 @3879 @250 @364 @4012 NIL NIL ((@3862 @3863 @3864) (@3866 @3867 @3868))) "
                "(@392 @4013) "
                "(@354 @4014 @3880 @395 @4015 NIL))) "
                "(@397 @398) (@399)) @400 @401 @402 @401 @403 @4016\n"
                "=> NIL\n"));
}

// ------------------------------------------------------------ descriptors

// A handful of the reference dialog's constants, as its descriptor names
// them.
TEST(ItemDialogDescriptor, NamesItsConstants) {
  namespace r = trevix2::reference_item_dialog;
  EXPECT_EQ(r::command_symbol, 3845);
  EXPECT_EQ(r::cell_count, 51);
  EXPECT_EQ(r::value.field, 3962);
  EXPECT_EQ(r::choice_param.plain_field, 3846);  // the field the mode helper reads
  EXPECT_EQ(r::form_closing.record_key, 3973);
  EXPECT_EQ(r::value_link.state_field, 3893);
  EXPECT_EQ(r::key::step_23, 3892);
  EXPECT_EQ(r::key::value_link_refused, 3935);
  EXPECT_EQ(r::handler_count, 41);
}

}  // namespace

namespace {

// The amount switched on but empty, its override off: item_dialog_build would
// compute with it, so the refresh refuses, reports the amount and keeps the
// change.
TEST(ItemDialogRefresh, RefusesAnEmptyAmountWhileItsOverrideIsOff) {
  std::string out = traced_part(std::string(started) + reference.run +
                                    "input @3422\n"
                                    "result input_has_type T\nresult convert_step_input_b @270 NIL 8\ninput 9\n"
                                    "input @2498\n",
                                "result error_report_text TEXT\ninput @206\nshow change_pending_flag\n");
  EXPECT_EQ(out, doc("input_has_type @206 @262\n"
                     "set_form_field @182 @3965 @184 NIL @291 @262\n"
                     "set_form_field @182 @3966 @184 NIL\n"
                     "signal_step_event @3934\n"
                     "forward_callback_value @206 (@2778)\n"
                     "error_report_text @3877\n"
                     "report_message TEXT\n"
                     "signal_step_event @3897\n"
                     "make_initial_prompt\n"
                     "request_step_input NIL (NIL) NIL\n"
                     "=> NIL\n"
                     "@315 = 1\n"));
}

}  // namespace

namespace {

// ------------------------------------------------------- the lean dialog

// Its mode helper makes no choice: the same named action whatever the
// arguments and the panel, and no global changed.
TEST(LeanItemDialogMode, RunsTheSameNamedActionAndSetsNothing) {
  std::string out =
      traced_part("", std::string("call lean_item_dialog_fixed_mode\n") +
                          "result get_form_field 1\ncall lean_item_dialog_fixed_mode A B C\n" + show_modes);
  EXPECT_EQ(out, doc("lean_item_dialog_fixed_mode\n"
                     "run_named_action @3388 @3389 @3390\n"
                     "=> NIL\n"
                     "lean_item_dialog_fixed_mode A B C\n"
                     "run_named_action @3388 @3389 @3390\n"
                     "=> NIL\n"
                     "@3841 = @4310\n"
                     "@3843 = @4311\n"
                     "@3850 = #<unbound>\n"));
}

// choice_keyword is no token of this command: at the menu it is a value, and
// the forwarded setting is applied.
TEST(LeanItemDialogMachine, ChoiceKeywordIsNoSelectToken) {
  std::string out = traced_part(std::string(started) + lean.run, "input @9\n");
  EXPECT_EQ(out, doc(expand(at_menu("@9") + "input_is_value @9\n"
                                            "apply_setting_pair @914 NIL @915 {param_table}\n"
                                            "signal_step_event {step_3}\n",
                            lean) +
                     waits));
}

// Its labels are its own: the reference dialog's choice label and closing
// labels are none of them.
TEST(LeanItemDialogMachine, ALabelItDoesNotHaveSignalsItsError) {
  std::string out = traced_part(lean.run, "state resume_label 28\ninput X\nstate resume_label 37\ninput X\n");
  EXPECT_EQ(out, doc("Lerror @279 28 @3470\n"
                     "!! Lerror: @279 28 @3470\n"
                     "Lerror @279 37 @3470\n"
                     "!! Lerror: @279 37 @3470\n"));
}

// Its handlers are the reference dialog's with its constants, less what
// shows the choice and the mode item; its mode trigger runs its fixed mode
// helper.
TEST(LeanItemDialogHandlers, AreTheReferencesWithoutTheChoiceAndTheModeItem) {
  expect_handlers({
      {3539,  // close
       "get_saved_panel_state\nrestore_panel_state NIL\nget_saved_panel_message\nshow_panel_message NIL\n"
       "detach_form_builder @3540 #<function lean_item_dialog_form>\n=> NIL\n"},
      {3623, "notify_panel_tag_first @3624\n=> NIL\n"},
      {3423, "trigger_mode_helper @3733\nshow_panel_message @3734\n=> NIL\n"},
      {3457,  // the reference's mode rows, now rows alone
       "begin_panel_row @3735\nadd_form_entry_item @3736 @3527 @3486\nadd_record_key_item @3737 @3738 NIL @3488\n"
       "=> NIL\n"},
      {3784,  // registered, announced by no step
       "begin_panel_row @3785\nadd_field_item @3780 @3492\nadd_record_key_item @3781 NIL NIL @3494\n"
       "add_record_key_item @3782 @3783 NIL @3497\n=> NIL\n"},
      {3412,  // step 1: no items of the choice
       "add_field_item @3626 @3471\nadd_record_key_item @3627 NIL NIL @3473\nadd_field_item @3628 @3471\n"
       "add_record_key_item @3629 @3630 NIL @3476\nadd_form_entry_item @3631 @3516 @3474\n"
       "add_record_key_item @3632 @3633 NIL @3479\nadd_form_entry_item @3634 @3518 @3477\n"
       "add_record_key_item @3635 @3636 @3637 @3482\nadd_form_entry_item @3638 @3520 @3480\n"
       "add_linked_option_item @3387 @3520 @3480 @3419 @3639 @3640 NIL NIL NIL\n"
       "add_record_key_item @3641 @3642 @3643 @3485\nadd_form_entry_item @3644 @3522 @3483\n"
       "add_linked_option_item @3387 @3522 @3483 @3418 @3645 @3646 NIL NIL NIL\n"
       "add_record_key_item @3647 @3648 NIL @3488\nadd_form_entry_item @3649 @3527 @3486\n"
       "add_record_key_item @3650 @3651 @3652 @3491\nadd_form_entry_item @3653 @3529 @3489\n"
       "add_linked_option_item @3387 @3529 @3489 @3424 @3654 @3655 NIL NIL NIL\n"
       "add_field_item @3656 @3492\nadd_record_key_item @3657 NIL NIL @3494\nadd_field_item @3658 @3492\n"
       "add_record_key_item @3659 @3660 NIL @3497\nget_form_field @182 @3495\n"
       "add_choice_entry_item @3661 @3533 @3662 NIL\nbegin_panel_row @3663\n"
       "add_record_key_item @3664 NIL NIL @3500\n=> NIL\n"},
      {3541,  // open: ten rows, no mode item
       "attach_form_builder @3540 #<function lean_item_dialog_form>\n"
       "begin_panel_row @3542\nadd_panel_row_label @3542\n"
       "begin_panel_row @3543\nadd_panel_row_label @3543\nadd_panel_row_label @3544\nadd_panel_separator\n"
       "begin_panel_row @3545\nadd_panel_row_label @3545\nadd_panel_row_label @3546\n"
       "begin_panel_row @3547\nadd_panel_row_label @3547\nadd_panel_row_label @3548\nadd_panel_separator\n"
       "begin_panel_row @3549\nadd_panel_row_label @3549\nadd_panel_row_label @3550\nadd_insert_separator\n"
       "begin_panel_row @3551\nadd_panel_row_label @3551\nadd_panel_row_label @3552\n"
       "begin_panel_row @3553\nadd_panel_row_label @3553\nadd_panel_row_label @3554\n"
       "begin_panel_row @3555\nadd_panel_row_label @3555\n"
       "begin_panel_row @3556\nadd_panel_row_label @3557\nadd_panel_row_label @3556\n"
       "begin_panel_row @3558\nadd_panel_row_label @3558\n"
       "end_panel_layout\n=> NIL\n"},
  });
}

TEST(LeanItemDialogForm, DescribesItsFourteenEntries) {
  EXPECT_EQ(traced_part("", "call lean_item_dialog_form\n"),
            doc("lean_item_dialog_form\n"
                "make_form_description @3508 @3509 ((@352 @3510 ("
                "(@354 @3511 @3401 @356 @3512 @3513) "
                "(@359 @3514 @3515) "
                "(@362 @3516 @3402 @69 @364 @3517 NIL NIL T) "
                "(@362 @3518 @3403 @367 @364 @3519 NIL NIL T) "
                "(@369 @3520 @3404 @371 @372 T @3521 NIL @3521 NIL NIL) "
                "(@369 @3522 @3405 @371 @375 T @3523 NIL @3523 NIL NIL) "
                "(@392 @3524) "
                "(@359 @3525 @3526) "
                "(@362 @3527 @3407 @262 @364 @3528 NIL NIL T) "
                "(@369 @3529 @3408 @371 @262 T @3530 NIL @3530 NIL NIL) "
                "(@354 @3531 @3409 @371 @3532 @3532) "
                "(@362 @3533 @3410 @250 @364 @3534 NIL NIL ((@3393 @3394 @3395) (@3397 @3398 @3399))) "
                "(@392 @3535) "
                "(@354 @3536 @3411 @395 @3537 NIL))) "
                "(@397 @398) (@399)) @400 @401 @402 @401 @403 @3538\n"
                "=> NIL\n"));
}

TEST(LeanItemDialogDescriptor, NamesItsConstants) {
  namespace l = trevix2::lean_item_dialog;
  EXPECT_EQ(l::command_symbol, 3387);
  EXPECT_EQ(l::cell_count, 49);
  EXPECT_EQ(l::value.entry, 3407);
  EXPECT_EQ(l::form_closing.field, 3495);
  EXPECT_EQ(l::value_link.state_field, 3424);
  EXPECT_EQ(l::key::step_20, 3423);  // the reference's step 23
  EXPECT_EQ(l::key::step_33, 3428);  // the reference's step 36
  EXPECT_EQ(l::handler_count, 38);
}

}  // namespace

namespace {

// An error that leaves the build still closes the operation the host
// accepted; the change stays pending.
TEST(ItemDialogAction, ClosesTheAcceptedOperationWhenAnErrorLeavesTheBuild) {
  std::string out = traced_part(std::string(started) + reference.run +
                                    "input @3422\n"
                                    "result input_has_type T\nresult convert_step_input_b @270 NIL 8\ninput 9\n",
                                "state apply_on_finish T\nresult begin_operation T\nerror transform_position\n"
                                "result input_is_value NIL\ninput @172\nshow change_pending_flag\n");
  std::vector<std::string> lines = test::lines_of(out);
  ASSERT_GE(lines.size(), 4u) << out;
  EXPECT_EQ(lines[1], doc("make_operation_record @3983 (SELOBJ NIL 0 8 0) " + reference.k.at("param_table")));
  EXPECT_EQ(lines[3], "begin_operation NIL");
  EXPECT_EQ(test::index_of(lines, "item_dialog_build 4 0 T NIL SELOBJ NIL NIL NIL 0 0") < lines.size(), true) << out;
  EXPECT_EQ(test::joined({lines.end() - 3, lines.end()}),
            doc("end_operation NIL\n!! transform_position: error chosen by the script\n@315 = 1\n"));
}

}  // namespace

namespace {

// ------------------------------------------------------- the slot dialog

// Its mode helper reads its own choice field and sets the mode globals that
// the reference dialog's sets too: the mode item of either shows what the
// last helper of either left there.
TEST(SlotItemDialogMode, ChoosesTheModeInTheGlobalsItSharesWithTheReference) {
  expect_mode_choice(
      "slot_item_dialog_mode", "@4313",
      {
          {"zero", "0", "run_named_action @4314\n=> NIL\n@3841 = @4314\n@3843 = @4315\n@3850 = BEFORE\n"},
          {"other", "2", "run_named_action @4316\n=> NIL\n@3841 = @4316\n@3843 = @4311\n@3850 = @4317\n"},
          {"no number", "(0)", "run_named_action @4310\n=> NIL\n@3841 = @4310\n@3843 = @4311\n@3850 = BEFORE\n"},
      });
  std::string out = traced_part(
      "result get_form_field 0\ncall slot_item_dialog_mode\n"
      "result get_form_field 1\ncall item_dialog_mode\n",
      "handler @4392\n");
  EXPECT_EQ(out, doc("begin_panel_row @4701\nadd_form_entry_item @4702 @4463 @4421\n"
                     "add_record_key_item @4703 @4704 NIL @4423\nadd_mode_item @4491\nset_mode_item_value @3849\n"
                     "=> NIL\n"));
}

// The second plain parameter has a step of its own, asked only from the menu:
// a typed answer is stored and marks the change; repeat_input_value asks it
// again, not the first.
TEST(SlotItemDialogMachine, SecondPlainParameterIsAskedAndStoredOnItsOwn) {
  const std::string ask =
      "fresh_input_value\n"
      "make_parameter_prompt @4331 NIL NIL\n"
      "request_step_input NIL (NIL) NIL\n"
      "=> NIL\n";
  std::string out = traced_part(std::string(started) + slot.run,
                                "input @1353\ninput @174\nresult input_has_type T\ninput P2\n"
                                "show change_pending_flag\n");
  EXPECT_EQ(
      out, doc(expand(at_menu("@1353"), slot) + "signal_step_event @4345\n" + ask + "input_has_type @174 @230\n" + ask +
               "input_has_type P2 @230\n"
               "list_contains @1335 NIL\n"
               "accept_typed_input\n"
               "set_form_field @182 @4410 @184 P2 @291 @292\n"
               "set_form_field @182 @4411 @184 P2\n"
               "signal_step_event @4369\n" +
               waits + "@315 = 1\n"));
}

// form_closing_token is no token of this command; its linked label step goes
// on to the finishing label; an accepted amount's setter hands
// form_closing_param to the state updater, which commits the form fields.
TEST(SlotItemDialogMachine, WithoutAFormClosingChoice) {
  std::string out = traced_part(std::string(started) + slot.run,
                                "input @399\n"
                                "input @2498\nresult input_has_type T\nresult convert_step_input_b @270\ninput 7\n"
                                "input @202\n");
  EXPECT_EQ(out, doc(expand(at_menu("@399"), slot) + "input_is_value @399\n" + "apply_setting_pair @914 NIL @915 " +
                     slot.k.at("param_table") +
                     "\n"
                     "signal_step_event @4356\n" +
                     waits +
                     // the amount: switched on, accepted
                     expand(at_menu("@2498"), slot) +
                     "set_form_field @182 @4427 @184 NIL\n"
                     "set_form_field @182 @4428 @184 NIL\n"
                     "set_form_field @182 @4352 @184 @187\n"
                     "set_form_field @182 @4424 @184 NIL @291 @262\n"
                     "set_form_field @182 @4425 @184 NIL\n"
                     "signal_step_event @4353\n"
                     "make_parameter_prompt @4336 NIL NIL\n"
                     "request_step_input NIL (NIL) NIL\n"
                     "=> NIL\n"
                     "input_has_type 7 @262\n"
                     "signal_step_event @4393\n"
                     "list_contains @2483 NIL\n"
                     "convert_step_input_b 7\n"
                     "set_form_field @182 @4424 @184 7 @291 @262\n"
                     "set_form_field @182 @4425 @184 7\n"
                     "commit_form_fields @312 @2778\n"
                     "set_form_field @182 @4352 @184 @187\n"
                     "signal_step_event @4397\n" +
                     waits +
                     // the linked label: the amount off, then on to the finishing label
                     expand(at_menu("@202"), slot) +
                     "remove_from_list @2483 (@2483 @152)\n"
                     "set_form_field @182 @4352 @184 @185\n"
                     "set_form_field @182 @4424 @184 NIL @291 @262\n"
                     "set_form_field @182 @4425 @184 NIL\n"
                     "signal_step_event @4354\n"
                     "input_is_value NIL\n"
                     "release_parameter_object NIL\n"
                     "refresh_parameter_objects\n"
                     "=> NIL\n"));
}

TEST(SlotItemDialogMachine, ALabelItDoesNotHaveSignalsItsError) {
  std::string out = traced_part(slot.run, "state resume_label 24\ninput X\n");
  EXPECT_EQ(out, doc("Lerror @279 24 @4400\n!! Lerror: @279 24 @4400\n"));
}

// Its handlers are the reference dialog's with its constants, with the
// second plain parameter's rows, items and handlers, without the form
// closing choice's, and with its own record key where the reference closes
// a row with the form closing choice's.
TEST(SlotItemDialogHandlers, AreTheReferencesWithTheSecondPlainParameterAndWithoutFormClosing) {
  expect_handlers({
      {4345, "show_panel_message @4635\n=> NIL\n"},
      {4369,
       "begin_panel_row @4636\nadd_form_entry_item @4637 @4452 @4410\nadd_record_key_item @4638 @4639 NIL @4412\n"
       "=> NIL\n"},
      {4371,
       "begin_panel_row @4640\nadd_form_entry_item @4641 @4452 @4410\nadd_record_key_item @4642 @4643 NIL @4412\n"
       "=> NIL\n"},
      {4397,  // the last call replaced
       "begin_panel_row @4714\nadd_form_entry_item @4715 @4465 @4424\n"
       "add_linked_option_item @4312 @4465 @4424 @4352 @4716 @4717 NIL NIL NIL\n"
       "add_record_key_item @4718 @4719 @4720 @4426\nadd_record_key_item @4721 NIL NIL @4722\n=> NIL\n"},
      {4747,  // registered, announced by no step
       "begin_panel_row @4748\nadd_field_item @4744 @4427\nadd_record_key_item @4745 NIL NIL @4429\n"
       "add_record_key_item @4746 NIL NIL @4722\n=> NIL\n"},
      {4351, "trigger_mode_helper @4491\nshow_panel_message @4700\n=> NIL\n"},
      {4339,  // step 1: the second plain parameter's items after the first's, none of form closing
       "add_field_item @4568 @4401\nadd_record_key_item @4569 NIL NIL @4403\nadd_field_item @4570 @4401\n"
       "add_record_key_item @4571 @4572 NIL @4406\nadd_form_entry_item @4573 @4448 @4404\n"
       "add_record_key_item @4574 @4575 NIL @4409\nadd_form_entry_item @4576 @4450 @4407\n"
       "add_record_key_item @4577 @4578 NIL @4412\nadd_form_entry_item @4579 @4452 @4410\n"
       "add_record_key_item @4580 @4581 @4582 @4415\nadd_form_entry_item @4583 @4454 @4413\n"
       "add_linked_option_item @4312 @4454 @4413 @4347 @4584 @4585 NIL NIL NIL\n"
       "add_record_key_item @4586 @4587 @4588 @4418\nadd_form_entry_item @4589 @4456 @4416\n"
       "add_linked_option_item @4312 @4456 @4416 @4346 @4590 @4591 NIL NIL NIL\n"
       "add_record_key_item @4592 @4593 NIL @4420\nget_form_field @182 @4419\n"
       "add_choice_entry_item @4594 @4461 @4595 NIL\nbegin_panel_row @4596\n"
       "add_record_key_item @4597 @4598 NIL @4423\nadd_form_entry_item @4599 @4463 @4421\n"
       "add_record_key_item @4600 @4601 @4602 @4426\nadd_form_entry_item @4603 @4465 @4424\n"
       "add_linked_option_item @4312 @4465 @4424 @4352 @4604 @4605 NIL NIL NIL\n"
       "add_field_item @4606 @4427\nadd_record_key_item @4607 NIL NIL @4429\nadd_field_item @4608 @4427\n"
       "add_record_key_item @4609 NIL NIL @4432\n=> NIL\n"},
      {4475,  // open: eleven rows with the mode item
       "attach_form_builder @4474 #<function slot_item_dialog_form>\n"
       "begin_panel_row @4476\nadd_panel_row_label @4476\n"
       "begin_panel_row @4477\nadd_panel_row_label @4477\nadd_panel_row_label @4478\nadd_panel_separator\n"
       "begin_panel_row @4479\nadd_panel_row_label @4479\nadd_panel_row_label @4480\n"
       "begin_panel_row @4481\nadd_panel_row_label @4481\nadd_panel_row_label @4482\n"
       "begin_panel_row @4483\nadd_panel_row_label @4483\nadd_panel_row_label @4484\nadd_panel_separator\n"
       "begin_panel_row @4485\nadd_panel_row_label @4485\nadd_panel_row_label @4486\nadd_insert_separator\n"
       "begin_panel_row @4487\nadd_panel_row_label @4488\nadd_panel_row_label @4487\n"
       "begin_panel_row @4489\nadd_panel_row_label @4489\nadd_panel_row_label @4490\n"
       "add_mode_item @4491\nset_mode_item_value @4310\n"
       "begin_panel_row @4492\nadd_panel_row_label @4492\nadd_panel_row_label @4493\n"
       "begin_panel_row @4494\nadd_panel_row_label @4494\n"
       "begin_panel_row @4495\nadd_panel_row_label @4495\n"
       "end_panel_layout\n=> NIL\n"},
  });
}

TEST(SlotItemDialogForm, DescribesItsFifteenEntries) {
  EXPECT_EQ(traced_part("", "call slot_item_dialog_form\n"),
            doc("slot_item_dialog_form\n"
                "make_form_description @4440 @4441 ((@352 @4442 ("
                "(@354 @4443 @4328 @356 @4444 @4445) "
                "(@359 @4446 @4447) "
                "(@362 @4448 @4329 @69 @364 @4449 NIL NIL T) "
                "(@362 @4450 @4330 @367 @364 @4451 NIL NIL T) "
                "(@362 @4452 @4331 @367 @364 @4453 NIL NIL T) "
                "(@369 @4454 @4332 @371 @372 T @4455 NIL @4455 NIL NIL) "
                "(@369 @4456 @4333 @371 @375 T @4457 NIL @4457 NIL NIL) "
                "(@392 @4458) "
                "(@359 @4459 @4460) "
                "(@362 @4461 @4334 @250 @364 @4462 NIL NIL ((@4320 @4321 @4322) (@4324 @4325 @4326))) "
                "(@362 @4463 @4335 @262 @364 @4464 NIL NIL T) "
                "(@369 @4465 @4336 @371 @262 T @4466 NIL @4466 NIL NIL) "
                "(@354 @4467 @4337 @371 @4468 @4468) "
                "(@392 @4469) "
                "(@354 @4470 @4338 @395 @4471 NIL))) "
                "(@397 @398) (@399)) @400 @401 @402 @401 @403 @4472\n"
                "=> NIL\n"));
}

TEST(SlotItemDialogDescriptor, NamesItsConstants) {
  namespace s = trevix2::slot_item_dialog;
  EXPECT_EQ(s::command_symbol, 4312);
  EXPECT_EQ(s::cell_count, 51);
  EXPECT_EQ(s::second_plain.key, 1335);
  EXPECT_EQ(s::second_plain.record_key, 4412);
  EXPECT_EQ(s::choice_param.plain_field, 4313);  // the field the mode helper reads
  EXPECT_EQ(s::key::step_14, 4345);              // the second plain parameter's, at the menu
  EXPECT_EQ(s::key::step_34, 4741);
  EXPECT_EQ(s::handler_count, 41);
}

}  // namespace
