// The concentric circle commands' shared tables.  concentric_circles_a_command
// and concentric_circles_b_command are twins: the same cells, parameters,
// step machine, local functions, form and handlers, each over its own
// constants, which one `Twin` descriptor gives (concentric_circles_commands.cpp
// makes both from one list of the first command's constants and the
// correspondence that turns them into the second's).  `Command<D>` makes the
// command's tables from its descriptor and its definition from them.
//
// Each command asks for seven parameters, as the profile commands do (whose
// parameters, select tokens and form layout it shares, profile_command.h): a
// window flag that shows or hides the auxiliary window, a target object
// picked through an option request, a typed pick (the circles' position), a
// selection, a choice (which decides the mode), an auxiliary value (the row
// of the mode's host table) and the closing parameter, whose token only
// hands the prologue to the host.  Its action runs the build trigger between
// begin_operation and end_operation; after a completed action it starts over
// at its initial prompt with its values kept.
#pragma once

#include "trevix2/commands/profile_command.h"

namespace trevix2::concentric {

using profile::aux_value_param;
using profile::aux_value_token;
using profile::choice_param;
using profile::closing_param;
using profile::closing_token;
using profile::selection_param;
using profile::selection_token;
using profile::target_object_param;
using profile::target_object_token;
using profile::typed_pick_param;
using profile::typed_pick_token;

// The commands' cells, by number (cell 1 the oldest), named by their roles
// in the command family (the commands' own names in the comments).  Cells 1
// to 15 are their variables, as in the profile commands; 16 to 29 their
// local functions.
enum Cell : int {
  current_value = 1,
  step_result,
  selection_value,
  pick_value,       // the typed pick: the circles' position
  operation_begun,  // T after an action that began its operation, NIL after a refused one
  record_operation,
  parameter_objects,
  parameter_table,
  closing_value,
  object_value,  // the target
  choice_lists,  // the choice table
  aux_value,     // the row of the table reads
  window_value,
  pending_pick,  // target_object_param or selection_param while its request is open
  choice_value,
  init_values_cell,      // _reset
  fill_fields_cell,      // _write_fields
  pick_object_cell,      // _store_target
  pick_selection_cell,   // _store_selection
  keep_window_cell,      // _store_window_flag
  mark_pick_cell,        // _mark_pick
  use_selection_cell,    // _update_selection
  set_choice_cell,       // _set_choice
  mark_aux_value_cell,   // _mark_aux_value
  show_window_cell,      // _show_aux_window
  action_cell,           // _action
  clear_selection_cell,  // _release_selection
  idle_cell,             // _idle_result
  run_build_cell,        // _build_trigger
  cell_count = run_build_cell,
};

// The labels of the step machine.
enum Label : int {
  fresh = 2,
  initial = 4,
  dispatch = 6,
  window_state = 13,
  target_request = 14,
  target_store = 16,
  pick_state = 17,
  selection_request = 18,
  selection_store = 20,
  choice_state = 21,
  aux_state = 22,
  finishing = 23,
  closing = 24,
};

// The build trigger, the same in both commands but for the mode's table: the
// first circle's size, the second's and its product, and the amount, read
// at the row (table_row_key, the auxiliary value); then the build.
inline constexpr int table_row_key = 6009;
inline constexpr int first_size = 3406;
inline constexpr int second_size = 6010;
inline constexpr int scaled_size = 5469;
inline constexpr int profile_amount = 1283;
inline constexpr int size_factor = 5747;
inline constexpr int concentric_circles_build = 6386;
// clang-format off
inline constexpr profile::TableStep table_steps[] = {
    // op                        global          column or factor  scaled global
    {profile::TableStep::pass,   first_size,     3422},
    {profile::TableStep::read,   second_size,    6011},
    {profile::TableStep::scale,  scaled_size,    size_factor,      second_size},
    {profile::TableStep::pass,   profile_amount, 3805},
};
// The seven arguments of concentric_circles_build, by position.
inline constexpr family::BuildArgument build_arguments[] = {
    {family::BuildArgument::global, scaled_size},      // 1 scaled_size (not read)
    {family::BuildArgument::global, second_size},      // 2 second_size
    {family::BuildArgument::global, first_size},       // 3 first_size
    {family::BuildArgument::cell,   pick_value},       // 4 position
    {family::BuildArgument::cell,   object_value},     // 5 target_object
    {family::BuildArgument::global, profile_amount},   // 6 profile_amount
    {family::BuildArgument::cell,   selection_value},  // 7 create_value_list
};
// clang-format on

// One concentric circle command's constants.
struct Twin {
  int command_symbol;
  int form_symbol;
  int mode_helper;
  int window_param;
  int window_token;
  // ORDER parameters: the parameter table's order.
  profile::TwinFields fields;
  int kept_window;  // the global keeping the window flag between runs
  int kept_choice;  // the global keeping the choice between runs
  profile::ModeSwitch mode;
  // the step machine
  std::array<family::ChoiceRecord, 2> choice_records;
  int choice_candidates;  // the list the choice state walks with eql
  profile::StepKeys keys;
  int target_delivered_key;     // signalled without a handler
  int selection_delivered_key;  // signalled without a handler
  int selection_alt_key;        // signalled without a handler
  int target_unit;
  int selection_unit;
  int bad_label;
  // the local functions
  int operation_name;
  int aux_window;  // the auxiliary window and the four constants after it
  // the panel and its form
  int form_tag;
  int panel_tag;
  int first_text;
  profile::TwinForm form;
};

template <const Twin& D>
struct Command {
  static constexpr const profile::ParameterFields& window_fields = D.fields[0];
  static constexpr const profile::ParameterFields& target_fields = D.fields[1];
  static constexpr const profile::ParameterFields& pick_fields = D.fields[2];
  static constexpr const profile::ParameterFields& selection_fields = D.fields[3];
  static constexpr const profile::ParameterFields& choice_fields = D.fields[4];
  static constexpr const profile::ParameterFields& aux_fields = D.fields[5];
  static constexpr const profile::ParameterFields& closing_fields = D.fields[6];

  // clang-format off
  static constexpr family::Parameter parameters[] = {
      profile::parameter_row(D.window_param,      D.window_token,      window_value,    window_fields,    0,                  false, keep_window_cell),
      profile::parameter_row(target_object_param, target_object_token, object_value,    target_fields,    0,                  false, 0),
      profile::parameter_row(typed_pick_param,    typed_pick_token,    pick_value,      pick_fields,      mk::field_alt_type, false, mark_pick_cell),
      profile::parameter_row(selection_param,     selection_token,     selection_value, selection_fields, 0,                  false, 0),
      profile::parameter_row(choice_param,        k::choice_keyword,   choice_value,    choice_fields,    0,                  true,  set_choice_cell,
                             D.choice_candidates),
      profile::parameter_row(aux_value_param,     aux_value_token,     aux_value,       aux_fields,       0,                  false, mark_aux_value_cell),
      profile::parameter_row(closing_param,       closing_token,       closing_value,   closing_fields,   0,                  false, 0),
  };

  // ----------------------------------------------------------- local functions

  // The reset, in order; then write_fields for every parameter.
  static constexpr family::StartStep start_steps[] = {
      // op                                a                b
      {family::StartOp::from_global,       window_value,    D.kept_window},
      {family::StartOp::queried_object},
      {family::StartOp::set_nil,           pick_value},
      {family::StartOp::set_nil,           selection_value},
      {family::StartOp::from_global,       choice_value,    D.kept_choice},
      {family::StartOp::set_nil,           aux_value},
      {family::StartOp::set_nil,           closing_value},
  };
  static constexpr family::KeptChoice kept_choice{choice_value, D.kept_choice, profile::choice_cleared};
  static constexpr profile::SizedBuild build_trigger{
      .table_global  = D.mode.table_global,
      .row_key       = table_row_key,
      .row_cell      = aux_value,
      .steps         = table_steps,
      .build_script  = concentric_circles_build,
      .arguments     = build_arguments,
      .row_parameter = aux_value_param,
  };
  static constexpr int operation_values[] = {object_value, pick_value, selection_value, choice_value, aux_value};
  static constexpr profile::BracketedAction action{D.operation_name, operation_values, true};

  // -------------------------------------------------------------- step machine

  static constexpr family::ChoiceList choice_lists[] = {{choice_param, D.choice_records}};
  static constexpr profile::StepKeys K = D.keys;

  // The rows both families share, and this command's own.
  static constexpr profile::TwinRowKeys row_keys{D.keys, D.window_param, D.selection_delivered_key, D.selection_alt_key};
  using rows = profile::TwinRows<Label, row_keys>;
  // Each row: test, its operand, the action, the parameter it acts on, what
  // follows, prev, key, next.
  static constexpr auto complete = kit::Flow::complete;
  static constexpr kit::Row dispatch_rows[] = {
      {kit::equals,    D.window_token,          nullptr,                 0,                   complete, false, K.step(4),  window_state},
      {kit::equals,    target_object_token,     nullptr,                 0,                   complete, false, K.step(8),  target_request},
      {kit::equals,    typed_pick_token,        nullptr,                 0,                   complete, false, K.step(11), pick_state},
      {kit::equals,    selection_token,         nullptr,                 0,                   complete, false, K.step(14), selection_request},
      {kit::equals,    k::choice_keyword,       nullptr,                 0,                   complete, false, K.step(17), choice_state},
      {kit::equals,    aux_value_token,         nullptr,                 0,                   complete, false, K.step(20), aux_state},
      {kit::equals,    closing_token,           family::act::handle_prologue, 0,              complete, false, K.step(23), initial},
      {kit::is_value,  0,                       family::act::end_prologue,    0,              complete, false, K.step(3),  initial},
  };
  static constexpr kit::Row target_request_rows[] = {
      {kit::is_value,  0,                       family::act::request_object, 0,               complete, false, D.target_delivered_key, target_store},
      {kit::is_value,  0,                       family::act::close_pick, 0,                   complete, false, K.step(9),  initial},
  };
  static constexpr kit::Row target_store_rows[] = {
      {kit::any_token, 0,                       family::act::fill,       target_object_param, complete, false, K.step(10), dispatch},
      {kit::equals,    mk::value_stored_result, family::act::fill,       target_object_param, complete, false, K.step(9),  initial},
      {kit::is_value,  0,                       family::act::fill,       target_object_param, complete, false, K.step(10), dispatch},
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
      // label            entry                         prompt parameter     flag   preparation                      rows                    endings fallback
      {fresh,             enter,                        0,                   false, nullptr,                         rows::fresh_rows,             finish, go,        initial},
      {initial,           kit::StateEntry::ask_initial, 0,                   false, nullptr,                         rows::initial_rows,           both,   go,        dispatch},
      {dispatch,          enter,                        0,                   false, family::act::take_input,         dispatch_rows,          finish, go,        window_state},
      {window_state,      ask,                          D.window_param,      true,  nullptr,                         rows::window_rows,            both,   ask_again},
      {target_request,    enter,                        target_object_param, false, family::act::open_pick,         target_request_rows,    both,   go,        target_store},
      {target_store,      enter,                        target_object_param, false, family::act::store_pick,        target_store_rows,      finish, go,        pick_state},
      {pick_state,        ask,                          typed_pick_param,    false, family::act::place_fresh_input, rows::pick_rows,              both,   ask_again},
      {selection_request, enter,                        selection_param,     false, family::act::open_pick,         rows::selection_request_rows, both,   go,        selection_store},
      {selection_store,   enter,                        selection_param,     false, family::act::store_pick,        rows::selection_store_rows,   finish, go,        choice_state},
      {choice_state,      ask,                          choice_param,        false, nullptr,                         rows::choice_rows,            both,   go,        aux_state},
      {aux_state,         ask,                          aux_value_param,     false, nullptr,                         rows::aux_rows,               both,   ask_again},
      {finishing,         enter,                        0,                   false, family::act::finish_released,   {},                     none,   stop},
      {closing,           enter,                        0,                   false, family::act::close_run,         rows::closing_rows,           none,   stop},
  };

  // ---------------------------------------------------------------- the member

  static constexpr family::Member command = family::make_member<Cell>({
      .command_symbol         = D.command_symbol,
      .object_request_unit    = D.target_unit,
      .marked_request_unit    = 0,
      .selection_request_unit = D.selection_unit,
      .last_window            = D.kept_window,
      .aux_window             = D.aux_window,
      .parameters             = parameters,
      .start_steps            = start_steps,
      .states                 = states,
      .choice_lists           = choice_lists,
      .fresh_label            = fresh,
      .finishing_label        = finishing,
      .closing_label          = closing,
      .bad_label_constant     = D.bad_label,
  });

  // ORDER Cell: the local functions of cells 16 to 29, each the family body
  // it runs.
  static constexpr kit::ClosureCell closures[] = {
      {init_values_cell,     family::body<family::init_values, command>},
      {fill_fields_cell,     family::body<family::fill_fields, command>},
      {pick_object_cell,     family::body<family::pick_object, command>},
      {pick_selection_cell,  family::body<family::pick_selection, command>},
      {keep_window_cell,     family::body<family::keep_window, command>},
      {mark_pick_cell,       family::body<family::touch, command>},
      {use_selection_cell,   family::body<family::use_selection, command>},
      {set_choice_cell,      family::body<kept_choice, family::keep_choice, command>},
      {mark_aux_value_cell,  family::body<family::touch, command>},
      {show_window_cell,     family::body<family::show_window, command>},
      {action_cell,          family::body<action, profile::bracketed_action, command>},
      {clear_selection_cell, family::body<family::drop_selection, command>},
      {idle_cell,            family::body<family::shared::idle, command>},
      {run_build_cell,       family::body<build_trigger, profile::build_trigger, command>},
  };

  // ---------------------------------------------------------------- the form

  static constexpr auto choices = profile::form_choices<2>(D.choice_records);
  static constexpr profile::FormEntries<12> entries = profile::twin_form_entries(D.fields, D.form, choices);
  static constexpr kit::FormStep form_steps[] = {
      //                  name         form name         title         entries          tail value
      kit::describe_form( D.form.name, D.form.form_name, D.form.title, entries.span(),  D.form.tail),
  };
  // clang-format on

  // ------------------------------------------------------------- the handlers

  static constexpr profile::TwinPanel panel{
      .command = D.command_symbol,
      .form_function = D.form_symbol,
      .form_tag = D.form_tag,
      .panel_tag = D.panel_tag,
      .mode_helper = D.mode_helper,
      .mode_global = D.mode.action_global,
      .first_text = D.first_text,
      .window_field = window_fields.load_field,
      .target = {target_fields.form_entry, target_fields.load_field},
      .position = {pick_fields.form_entry, pick_fields.load_field},
      .selection = {selection_fields.form_entry, selection_fields.load_field},
      .choice = {choice_fields.form_entry, choice_fields.load_field},
      .aux = {aux_fields.form_entry, aux_fields.load_field},
      .keys = D.keys,
      .style = profile::PanelStyle::concentric,
  };
  using handlers = profile::TwinHandlers<panel>;
  static_assert(handlers::registrations.size() == profile::handler_count);

  static constexpr kit::CommandDefinition definition =
      family::definition<command, closures>(kit::form_function<form_roles, form_steps>, handlers::registrations);
};

}  // namespace trevix2::concentric
