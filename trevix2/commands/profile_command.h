// The profile commands' shared tables.  two_arc_profile_command and
// four_arc_profile_command are twins: the same cells, parameters, step
// machine, local functions, form and handlers, each over its own constants,
// which one `Twin` descriptor gives (two_arc_profile_command.cpp,
// four_arc_profile_command.cpp).  `Command<D>` makes the command's tables
// from its descriptor and its definition from them.
//
// Each command asks for seven parameters: a window flag that shows or hides
// the auxiliary window, a target object, a typed pick (the position), a
// selection, a choice (which decides the command's mode), an auxiliary value
// (the row of the mode's host table) and the closing parameter, which runs
// the build at once.  Its action runs the build trigger between
// begin_operation and end_operation; after a completed action it starts over
// at its initial prompt with its values kept.
#pragma once

#include "trevix2/commands/constants.h"
#include "trevix2/commands/profile_commands.h"
#include "trevix2/commands/profile_family.h"

namespace trevix2::profile {

// The commands' cells, by number (cell 1 the oldest).  Cells 1 to 15 are
// their variables, 16 to 28 their local functions.
enum Cell : int {
  current_value = 1,
  step_result,
  selection_value,
  pick_value,       // the typed pick: the build's position
  operation_begun,  // T after an action that began its operation, NIL after a refused one
  record_operation,
  parameter_objects,
  parameter_table,
  closing_value,
  object_value,  // the target object
  choice_lists,
  aux_value,  // the row of the table reads
  window_value,
  pending_pick,  // selection_param while the selection step is open
  choice_value,
  init_values_cell,        // _reset
  fill_fields_cell,        // _write_fields
  pick_selection_cell,     // _store_selection
  store_window_flag_cell,  // _store_window_flag
  mark_pick_cell,          // _mark_pick
  use_selection_cell,      // _update_selection
  set_choice_cell,         // _set_choice
  mark_aux_value_cell,     // _mark_aux_value
  run_build_cell,          // _build_trigger
  show_window_cell,        // _show_aux_window
  action_cell,             // _action
  clear_selection_cell,    // _release_selection
  idle_cell,               // _idle_result
  cell_count = idle_cell,
};

// The parameters both commands share, after each command's own window
// parameter, and their select tokens.
inline constexpr int target_object_param = 4875;
inline constexpr int typed_pick_param = 5401;
inline constexpr int selection_param = 154;
inline constexpr int choice_param = 1305;
inline constexpr int aux_value_param = 5405;
inline constexpr int closing_param = 165;
inline constexpr int target_object_token = 4854;
inline constexpr int typed_pick_token = 5413;
inline constexpr int selection_token = 191;
inline constexpr int aux_value_token = 5417;
inline constexpr int closing_token = 206;

// Globals both commands share: the choice kept from one run to the next,
// whichever command ran, and the global the kept choice clears.
inline constexpr int profile_kept_choice = 5381;
inline constexpr int choice_cleared = 5467;
// The first element of the row list of every table read.
inline constexpr int table_row_key = 5470;
// The field type of the target and auxiliary value entries.
inline constexpr int leading_field_type = 4991;

// The labels of the step machine.
enum Label : int {
  fresh = 2,
  initial = 4,
  dispatch = 6,
  window_state = 13,
  target_state = 14,
  pick_state = 15,
  selection_request = 16,
  selection_store = 18,
  choice_state = 19,
  aux_state = 20,
  finishing = 21,
  closing = 22,
};

// One parameter's constants: its entry in the parameter table, the form
// field written when values are loaded, the field written on every fill,
// and its form entry.
struct ParameterFields {
  int entry;
  int load_field;
  int plain_field;
  int form_entry;
};

// A caption entry: its name and text.
struct Caption {
  int name;
  int text;
};

// The form description's constants.
struct TwinForm {
  int name, form_name, title, tail;
  int window_text, window_second_text;
  Caption first_caption, second_caption, third_caption;
  int target_text, position_text, selection_text, choice_text, aux_text, closing_text;
  int first_marker;
  int second_marker;                     // 0: the form has none
  int target_type = leading_field_type;  // the field type of the target's entry
};

// One profile command's constants.
struct Twin {
  int command_symbol;
  int form_symbol;
  int mode_helper;
  int window_param;
  int window_token;
  // ORDER parameters: the parameter table's order.
  ParameterFields window, target, pick, selection, choice, aux, closing;
  int kept_window;  // the global keeping the window flag between runs
  ModeSwitch mode;
  // the step machine
  std::span<const family::ChoiceRecord> choice_records;
  int choice_candidates;  // the list the choice state walks with eql
  StepKeys keys;
  int selection_delivered_key;  // signalled without a handler
  int selection_alt_key;        // signalled without a handler
  int selection_unit;
  int bad_label;
  // the local functions
  int reset_target;  // the target object's name at the reset (family::named_object)
  int operation_name;
  int aux_window;  // the auxiliary window and the four constants after it
  std::span<const TableStep> table_steps;
  int build_script;
  std::span<const family::BuildArgument> build_arguments;
  int trigger_target;  // the target object's name after a build
  // the panel and its form
  int form_tag;
  int panel_tag;
  int first_text;
  TwinForm form;
};

// A parameter row of the command's parameter table.
constexpr family::Parameter parameter_row(int key, int token, int variable, const ParameterFields& p, int type,
                                          bool choice, int setter, int choices = 0) {
  return {key,     token,  variable, p.load_field, type,   choice, p.plain_field, 0, family::StartLock::none,
          p.entry, setter, 0,        p.form_entry, choices};
}

// The form's choice triples: each choice record's last three values.
template <std::size_t N>
constexpr std::array<kit::Choice, N> form_choices(std::span<const family::ChoiceRecord> records) {
  std::array<kit::Choice, N> choices{};
  for (std::size_t i = 0; i < N; ++i) choices[i] = {records[i].b, records[i].c, records[i].d};
  return choices;
}

// The form's entries, the second marker left out where the form has none.
template <std::size_t N>
struct FormEntries {
  std::array<kit::Entry, N> entries{};
  std::size_t size = 0;
  constexpr std::span<const kit::Entry> span() const { return {entries.data(), size}; }
};

// The parameters' constants in the order of the parameter table and of the
// form: window, target, pick, selection, choice, aux, closing.
using TwinFields = std::array<ParameterFields, 7>;

// The form's entries, from the parameters' fields, the form's constants and
// its choices (an array of static storage, which the choice entry keeps).
// clang-format off
constexpr FormEntries<12> twin_form_entries(const TwinFields& p, const TwinForm& F,
                                            std::span<const kit::Choice> choices) {
  using namespace form;
  const auto& [window, target, pick, selection, choice, aux, closing] = p;
  const kit::Entry all[] = {
      //                  name                     entry field       style or type           text            second or choices
      kit::labelled_entry(window.form_entry,       window.entry,     labelled_style_plain,   F.window_text,  F.window_second_text),
      kit::caption_entry( F.first_caption.name,    F.first_caption.text),
      kit::field_entry(   target.form_entry,       target.entry,     F.target_type,          F.target_text),
      kit::marker_entry(  F.first_marker),
      kit::caption_entry( F.second_caption.name,   F.second_caption.text),
      kit::field_entry(   pick.form_entry,         pick.entry,       plain_field_type,       F.position_text),
      kit::field_entry(   selection.form_entry,    selection.entry,  linked_value_type,      F.selection_text),
      kit::caption_entry( F.third_caption.name,    F.third_caption.text),
      kit::field_entry(   choice.form_entry,       choice.entry,     choice_field_type,      F.choice_text,  choices),
      kit::field_entry(   aux.form_entry,          aux.entry,        leading_field_type,     F.aux_text),
      kit::marker_entry(  F.second_marker),
      kit::labelled_entry(closing.form_entry,      closing.entry,    labelled_style_closing, F.closing_text, kit::NIL_K),
  };
  FormEntries<12> kept;
  for (const kit::Entry& e : all)
    if (e.name != 0) kept.entries[kept.size++] = e;
  return kept;
}
// clang-format on

// The constants that the rows both families of twins share name: the step
// keys, the window parameter, and the keys signalled without a handler when
// the selection request delivers a result and when its store asks again.
struct TwinRowKeys {
  StepKeys keys;
  int window_param;
  int selection_delivered_key;
  int selection_alt_key;
};

// The rows that the profile commands and the concentric circle commands
// share, over the labels `L` of either machine, which name their states
// alike.
template <class L, const TwinRowKeys& R>
struct TwinRows {
  static constexpr StepKeys K = R.keys;
  static constexpr auto complete = kit::Flow::complete;
  // clang-format off
  static constexpr kit::Row fresh_rows[] = {
      {kit::is_value,  0,                       nullptr,                 0,                   complete, false, K.step(1),  L::initial},
  };
  static constexpr kit::Row initial_rows[] = {
      {kit::is_value,  0,                       nullptr,                 0,                   complete, true,  K.step(2),  L::dispatch},
  };
  static constexpr kit::Row window_rows[] = {
      {kit::equals,    family::on_answer,       family::act::flag_on,    R.window_param,      complete, true,  K.step(5),  L::initial},
      {kit::equals,    family::off_answer,      family::act::flag_off,   R.window_param,      complete, true,  K.step(6),  L::initial},
      {kit::any_token, 0,                       family::act::fill,       R.window_param,      complete, true,  K.step(7),  L::dispatch},
  };
  static constexpr kit::Row pick_rows[] = {
      {family::act::has_position_type, 0,  family::act::accept_position,     typed_pick_param,    complete, true,  K.step(12), L::initial},
      {kit::any_token, 0,             family::act::position_token_seen, typed_pick_param,    complete, true,  K.step(13), L::dispatch},
  };
  static constexpr kit::Row selection_request_rows[] = {
      {kit::is_value,  0,                       family::act::request_selection, 0,            complete, false, R.selection_delivered_key, L::selection_store},
      {kit::is_value,  0,                       family::act::close_pick, 0,                   complete, false, K.step(15), L::initial},
  };
  static constexpr kit::Row selection_store_rows[] = {
      {kit::any_token, 0,                       family::act::fill,       selection_param,     complete, false, K.step(16), L::dispatch},
      {kit::equals,    mk::value_stored_result, family::act::fill,       selection_param,     complete, false, K.step(15), L::initial},
      {kit::equals,    mk::value_stored_alt_result, nullptr,             0,                   complete, false, R.selection_alt_key, L::selection_request},
      {kit::is_value,  0,                       family::act::fill,       selection_param,     complete, false, K.step(16), L::dispatch},
  };
  // A value the choice state does not take is asked about once more.
  static constexpr kit::Row choice_rows[] = {
      {family::act::is_listed_choice, choice_param, family::act::choice_store, choice_param, complete, true, K.step(18), L::initial},
      {kit::any_token, 0,                       nullptr,                 0,                   complete, true,  K.step(19), L::dispatch},
      {kit::is_value,  0,                       family::act::apply_listed_choice, choice_param, complete, true, K.step(19), L::initial},
      {kit::is_value,  0,                       nullptr,                 0,                   complete, true,  K.step(19), L::dispatch},
  };
  static constexpr kit::Row aux_rows[] = {
      {family::act::answers_prompt, 0,    family::act::store_answer,     aux_value_param,     complete, true,  K.step(21), L::initial},
      {kit::any_token, 0,                       family::act::fill,       aux_value_param,     complete, true,  K.step(22), L::dispatch},
  };
  static constexpr kit::Row closing_rows[] = {
      {kit::equals,    mk::action_done_result,  family::act::renew_selection, 0,              complete, false, K.show_all, L::initial},
  };
  // clang-format on
};

template <const Twin& D>
struct Command {
  // clang-format off
  static constexpr family::Parameter window{
      parameter_row(D.window_param,       D.window_token,      window_value,    D.window,    0,                  false, store_window_flag_cell)};
  static constexpr family::Parameter parameters[] = {
      window,
      parameter_row(target_object_param,  target_object_token, object_value,    D.target,    0,                  false, 0),
      parameter_row(typed_pick_param,     typed_pick_token,    pick_value,      D.pick,      mk::field_alt_type, false, mark_pick_cell),
      parameter_row(selection_param,      selection_token,     selection_value, D.selection, 0,                  false, 0),
      parameter_row(choice_param,         k::choice_keyword,   choice_value,    D.choice,    0,                  true,  set_choice_cell,
                    D.choice_candidates),
      parameter_row(aux_value_param,      aux_value_token,     aux_value,       D.aux,       0,                  false, mark_aux_value_cell),
      parameter_row(closing_param,        closing_token,       closing_value,   D.closing,   0,                  false, 0),
  };

  // ----------------------------------------------------------- local functions

  // The reset, in order; then write_fields for every parameter.
  static constexpr family::StartStep start_steps[] = {
      // op                                a                b
      {family::StartOp::from_global,       window_value,    D.kept_window},
      {family::StartOp::named_object,      object_value,    D.reset_target},
      {family::StartOp::set_nil,           pick_value},
      {family::StartOp::set_nil,           selection_value},
      {family::StartOp::from_global,       choice_value,    profile_kept_choice},
      {family::StartOp::set_nil,           aux_value},
      {family::StartOp::set_nil,           closing_value},
  };
  static constexpr family::KeptChoice kept_choice{choice_value, profile_kept_choice, choice_cleared};
  static constexpr SizedBuild build_trigger{
      .table_global     = D.mode.table_global,
      .row_key          = table_row_key,
      .row_cell         = aux_value,
      .steps            = D.table_steps,
      .build_script     = D.build_script,
      .arguments        = D.build_arguments,
      .row_parameter    = aux_value_param,
      .target_name      = D.trigger_target,
      .target_cell      = object_value,
      .target_parameter = target_object_param,
  };
  static constexpr int operation_values[] = {object_value, pick_value, selection_value, choice_value, aux_value};
  static constexpr BracketedAction action{D.operation_name, operation_values};

  // -------------------------------------------------------------- step machine

  static constexpr family::ChoiceList fresh_choice_lists[] = {{choice_param, D.choice_records}};
  static constexpr StepKeys K = D.keys;

  // The rows both families share, and this command's own.
  static constexpr TwinRowKeys row_keys{D.keys, D.window_param, D.selection_delivered_key, D.selection_alt_key};
  using rows = TwinRows<Label, row_keys>;
  // Each row: test, its operand, the action, the parameter it acts on, what
  // follows, prev, key, next.
  static constexpr auto complete = kit::Flow::complete;
  static constexpr kit::Row dispatch_rows[] = {
      {kit::equals,    D.window_token,          nullptr,                 0,                   complete, false, K.step(4),  window_state},
      {kit::equals,    target_object_token,     nullptr,                 0,                   complete, false, K.step(8),  target_state},
      {kit::equals,    typed_pick_token,        nullptr,                 0,                   complete, false, K.step(11), pick_state},
      {kit::equals,    selection_token,         nullptr,                 0,                   complete, false, K.step(14), selection_request},
      {kit::equals,    k::choice_keyword,       nullptr,                 0,                   complete, false, K.step(17), choice_state},
      {kit::equals,    aux_value_token,         nullptr,                 0,                   complete, false, K.step(20), aux_state},
      {kit::equals,    closing_token,           family::act::run_build,  0,                   complete, false, K.step(23), initial},
      {kit::is_value,  0,                       family::act::end_prologue,    0,                   complete, false, K.step(3),  initial},
  };
  static constexpr kit::Row target_rows[] = {
      {family::act::answers_prompt, 0,    family::act::store_answer,     target_object_param, complete, true,  K.step(9),  initial},
      {kit::any_token, 0,                       family::act::fill,       target_object_param, complete, true,  K.step(10), dispatch},
  };
  static constexpr auto both = kit::Endings::repeat_finish;
  static constexpr auto finish = kit::Endings::finish;
  static constexpr auto none = kit::Endings::none;
  static constexpr auto ask = kit::StateEntry::ask;
  static constexpr auto enter = kit::StateEntry::enter;
  static constexpr auto go = kit::Flow::go;
  static constexpr auto ask_again = kit::Flow::ask_again;
  static constexpr auto stop = kit::Flow::stop;

  static constexpr kit::State states[] = {
      // label            entry                         prompt parameter     flag   preparation                   rows                    endings fallback
      {fresh,             enter,                        0,                   false, nullptr,                      rows::fresh_rows,             finish, go,        initial},
      {initial,           kit::StateEntry::ask_initial, 0,                   false, nullptr,                      rows::initial_rows,           both,   go,        dispatch},
      {dispatch,          enter,                        0,                   false, family::act::take_input,           dispatch_rows,          finish, go,        window_state},
      {window_state,      ask,                          D.window_param,      true,  nullptr,                      rows::window_rows,            both,   ask_again},
      {target_state,      ask,                          target_object_param, false, nullptr,                      target_rows,            both,   ask_again},
      {pick_state,        ask,                          typed_pick_param,    false, family::act::place_fresh_input,    rows::pick_rows,              both,   ask_again},
      {selection_request, enter,                        selection_param,     false, family::act::open_pick,       rows::selection_request_rows, both,   go,        selection_store},
      {selection_store,   enter,                        selection_param,     false, family::act::store_pick,      rows::selection_store_rows,   finish, go,        choice_state},
      {choice_state,      ask,                          choice_param,        false, nullptr,                      rows::choice_rows,            both,   go,        aux_state},
      {aux_state,         ask,                          aux_value_param,     false, nullptr,                      rows::aux_rows,               both,   ask_again},
      {finishing,         enter,                        0,                   false, family::act::finish_released, {},                     none,   stop},
      {closing,           enter,                        0,                   false, family::act::close_run,       rows::closing_rows,           none,   stop},
  };

  // ---------------------------------------------------------------- the member

  // The cells by role come from the names of Cell; the roles these commands
  // have no cell for are 0.
  static constexpr family::Member command{
      .cell_count = cell_count,
      .cells = kit::family::cells_by_role<Cell>(),
      .selection_param        = selection_param,
      .command_symbol         = D.command_symbol,
      .object_request_unit    = 0,
      .marked_request_unit    = 0,
      .selection_request_unit = D.selection_unit,
      .last_window            = D.kept_window,
      .aux_window             = D.aux_window,
      .parameters             = parameters,
      .start_steps            = start_steps,
      .states                 = states,
      .choice_lists           = fresh_choice_lists,
      .fresh_label            = fresh,
      .finishing_label        = finishing,
      .closing_label          = closing,
      .bad_label_constant     = D.bad_label,
  };

  // ORDER Cell: the local functions of cells 16 to 28, each the family body
  // it runs.
  static constexpr kit::ClosureCell closures[] = {
      {init_values_cell,             family::body<family::init_values, command>},
      {fill_fields_cell,      family::body<family::fill_fields, command>},
      {pick_selection_cell,   family::body<family::pick_selection, command>},
      {store_window_flag_cell, family::body<family::keep_window, command>},
      {mark_pick_cell,         family::body<family::touch, command>},
      {use_selection_cell,  family::body<family::use_selection, command>},
      {set_choice_cell,        family::body<kept_choice, family::keep_choice, command>},
      {mark_aux_value_cell,    family::body<family::touch, command>},
      {run_build_cell,     family::body<build_trigger, profile::build_trigger, command>},
      {show_window_cell,   family::body<family::show_window, command>},
      {action_cell,            family::body<action, bracketed_action, command>},
      {clear_selection_cell, family::body<family::drop_selection, command>},
      {idle_cell,              family::body<family::shared::idle, command>},
  };

  // ---------------------------------------------------------------- the form

  static constexpr auto choices = form_choices<D.choice_records.size()>(D.choice_records);
  static constexpr const TwinForm& F = D.form;
  static constexpr FormEntries<12> entries =
      twin_form_entries({D.window, D.target, D.pick, D.selection, D.choice, D.aux, D.closing}, F, choices);
  static constexpr kit::FormStep form_steps[] = {
      //                  name    form name    title    entries          tail value
      kit::describe_form( F.name, F.form_name, F.title, entries.span(),  F.tail),
  };
  // clang-format on

  // ------------------------------------------------------------- the handlers

  static constexpr TwinPanel panel{
      .command = D.command_symbol,
      .form_function = D.form_symbol,
      .form_tag = D.form_tag,
      .panel_tag = D.panel_tag,
      .mode_helper = D.mode_helper,
      .mode_global = D.mode.action_global,
      .first_text = D.first_text,
      .window_field = D.window.load_field,
      .target = {D.target.form_entry, D.target.load_field},
      .position = {D.pick.form_entry, D.pick.load_field},
      .selection = {D.selection.form_entry, D.selection.load_field},
      .choice = {D.choice.form_entry, D.choice.load_field},
      .aux = {D.aux.form_entry, D.aux.load_field},
      .keys = D.keys,
      .style = PanelStyle::profile,
  };
  using handlers = TwinHandlers<panel>;
  static_assert(handlers::registrations.size() == handler_count);

  static constexpr kit::CommandDefinition definition =
      family::definition<command, closures>(kit::form_function<form_roles, form_steps>, handlers::registrations);
};

}  // namespace trevix2::profile
