// The fixed part commands' shared tables.  fixed_hexagon_part_command and
// fixed_outline_part_command are twins: the same cells, parameters, step
// protocol, local functions, form and handlers, each over its own
// constants, which one `Twin` descriptor gives
// (fixed_hexagon_part_command.cpp, fixed_outline_part_command.cpp).  They
// differ only in their build trigger, which the descriptor gives too.
// `Part<W>` makes the command's tables from its descriptor and its
// definition from them.
//
// Each command asks for three values, a target object (an answer), a picked
// position (typed) and an item list (a request), and builds a part whose
// dimensions its build script fixes.  closing_token runs the build trigger
// at once; the closing label runs the action inside the operation bracket.
// The machine is the table-sized protocol with only those three steps; the
// local functions are the direct-entry and table-sized families' bodies,
// besides the build trigger (fixed_part.cpp).
#pragma once

#include <array>

#include "trevix3/commands/fixed_part_commands.h"
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/table_sized_family.h"

namespace trevix3::fixed_part {

using table_sized::Parameter;
using table_sized::StartLock;

// The commands' cells, by number (cell 1 the oldest).  Cells 1 to 11 are
// their variables, 12 to 21 their local functions; those of the family's
// roles by the role's word.
enum Cell : int {
  current_value = 1,  // the last result: the input placed at a setup point
  step_result,        // the step value: the value of the step's local call or request
  items_value,        // the chosen item list
  operation_begun,    // the action ran: T once its operation was accepted, NIL when refused
  record_operation,   // use the operation: T from every start, the action brackets its operation
  parameter_objects,  // the item list's host object under its parameter
  parameter_table,    // the prompt table: each parameter followed by its spec
  closing_value,
  target_value,
  pending_pick,  // the pending parameter: item_list_param while the item list request is open
  position_value,
  init_values_cell,  // the reset
  fill_fields_cell,  // load values: the field writer
  store_items_cell,
  set_target_cell,
  set_position_cell,
  set_items_cell,
  apply_cell,  // the build trigger
  action_cell,
  clear_selection_cell,  // release items: the finisher without action
  idle_cell,
  cell_count = idle_cell,
};

// The labels of their machines besides labels 2, 4 and 6.
enum Label : int {
  target_label = 10,
  position_label = 11,
  items_label = 12,  // its store: 14
  cancel_label = 15,
  closing_label = 16,
};

// The build trigger: the build script (position, target, item list) only
// when change_pending_flag holds numerically 1; then, whether or not it
// built, the target looked up anew and its field written, and
// change_pending_flag lowered to 0, at once after the build step where
// `lowers_flag_at_once`, else last.  Its value is the new target where
// `gives_target`, else 0.  A flag that holds no number is no pending change.
struct BuildTrigger {
  int build_script;
  direct_entry::TargetLookup lookup;
  bool lowers_flag_at_once;
  bool gives_target;
};
void build_trigger(const direct_entry::Command& d, const BuildTrigger& t, LAOBJ** cells);

// The constants of fixed_hexagon_part_command that its twin has raised by
// its `offset`: the form's, the open and show-all handlers' texts, the tags,
// the form entries (in the parameters' rows) and the keys of the close, open
// and tag handlers.
namespace hexagon {
inline constexpr int description_name = 5186;
inline constexpr int form_name = 5187;
inline constexpr int close_key = 5204;
inline constexpr int form_tag = 5205;
inline constexpr int open_key = 5206;
inline constexpr int tag_first_key = 5224;
inline constexpr int panel_tag = 5225;
inline constexpr int tag_second_key = 5226;
}  // namespace hexagon

// A command's constants.
struct Twin {
  int command;
  int form_symbol;
  int offset;  // of the form's and the handlers' constants against fixed_hexagon_part_command's
  // In the prompt table's order: the target, the position, the item list and
  // the closing parameter.
  std::array<int, 4> specs;
  std::array<int, 4> fields;
  // the step keys 1 to 13, the show-all key, and the two keys without a
  // handler: the item list request gave a value, the alternative stored result
  int steps[13];
  int show_all_key;
  int items_made_key;
  int items_retry_key;
  int items_request_option;
  int bad_label;
  direct_entry::TargetLookup reset_lookup;
  int operation_name;
  BuildTrigger trigger;
  // The texts, messages and insert constant of the step handlers, in the
  // order of their call sites (Part<W>::step_1 to step_13).
  int step_texts[21];
};

template <const Twin& W>
struct Part {
  static constexpr int key(int step) { return W.steps[step - 1]; }
  // A constant of fixed_hexagon_part_command's form or handlers, for this command.
  static constexpr int t(int hexagon_constant) { return hexagon_constant + W.offset; }

  // ------------------------------------------------------------ parameters

  // The four parameters, in the order of the parameter (prompt) table;
  // columns as in kit::family::Parameter (entry: the parameter's spec).
  // clang-format off
  //                                      key                                token                              variable        field        type                choice plain record start            entry       setter             state form
  static constexpr Parameter target_row  {direct_entry::target_object_param, direct_entry::target_object_token, target_value,   W.fields[0], 0,                  false, 0,    0,     StartLock::none, W.specs[0], set_target_cell,   0,    t(5191)};
  static constexpr Parameter position_row{mk::part_position_param,           mk::part_position_token,           position_value, W.fields[1], mk::field_alt_type, false, 0,    0,     StartLock::none, W.specs[1], set_position_cell, 0,    t(5196)};
  static constexpr Parameter items_row   {table_sized::item_list_param,      table_sized::item_list_token,      items_value,    W.fields[2], 0,                  false, 0,    0,     StartLock::none, W.specs[2], 0,                 0,    t(5198)};
  static constexpr Parameter closing_row {mk::closing_param,                 mk::closing_token,                 closing_value,  W.fields[3], 0,                  false, 0,    0,     StartLock::none, W.specs[3], 0,                 0,    t(5201)};
  static constexpr Parameter parameters[] = {target_row, position_row, items_row, closing_row};
  // clang-format on

  // --------------------------------------------------------------- machine

  // clang-format off
  static constexpr table_sized::Protocol protocol{
      .fresh_key    = key(1),
      .prompt_key   = key(2),
      .prologue_key = key(3),
      .closing_key  = key(13),
      .show_all_key = W.show_all_key,
      //          parameter          token                label           select   value    token    second            retry
      .flag   = {},
      .target = {target_row.key,   target_row.token,   target_label,   key(4),  key(5),  key(6)},
      .typed  = {position_row.key, position_row.token, position_label, key(7),  key(8),  key(9)},
      .selection = {},
      .items  = {items_row.key,    items_row.token,    items_label,    key(10), key(11), key(12), W.items_made_key, W.items_retry_key},
      .choice = {},
      .second_choice = {},
      .row    = {},
      .row_test = table_sized::RowTest::number,
      .finishing_label = cancel_label,
      .closing_label   = closing_label,
      .error_constant  = W.bad_label,
      .finishing_refreshes = false,
  };
  using Machine = table_sized::Machine<protocol>;

  // ---------------------------------------------------------------- member

  static constexpr family::PendingStore pending[] = {{items_row.key, store_items_cell}};
  static constexpr family::Setter setters[] = {table_sized::setting(target_row), table_sized::setting(position_row)};
  static constexpr kit::FieldWriter field_writer{.roles = &family::field_roles, .rows = parameters};

  static constexpr int cleared_at_reset[] = {position_value, items_value, closing_value};
  static constexpr direct_entry::Reset reset{
      .target = target_value, .lookup = W.reset_lookup, .cleared = cleared_at_reset};
  // The operation records the target, the position and the item list, in
  // this order; the build takes the position first.
  static constexpr int recorded[] = {target_value, position_value, items_value};
  static constexpr direct_entry::Action action{W.operation_name, recorded,
                                               direct_entry::BeforeBuild::release_item_list};

  static constexpr table_sized::Command command{
      .base = {.member = kit::family::make_member<Cell>({
                   .command_symbol = W.command,
                   .departures = {.bad_label_names_label = true},
                   .parameters = parameters,
                   .pending = pending,
                   .setters = setters,
                   .states = Machine::states,
                   .fresh_label = table_sized::fresh_label,
                   .finishing_label = cancel_label,
                   .closing_label = closing_label,
                   .bad_label_constant = W.bad_label,
               }),
               .fields = &field_writer,
               .apply = apply_cell,
               .entry_input = 0,
               .item_list = {items_row.key, items_value, parameter_objects, W.items_request_option, set_items_cell},
               .reset = &reset,
               .action_table = &action},
      .protocol = &protocol,
      .selection = {},
      .items = {items_row.key, items_row.state_field, set_items_cell},
      .choices = {},
      .apply = nullptr,
      .action = nullptr,
  };

  static constexpr const direct_entry::Command& base = command.base;
  static constexpr kit::ClosureCell closures[] = {
      {init_values_cell, direct_entry::body<direct_entry::reset, base>},
      {fill_fields_cell, direct_entry::body<direct_entry::keyword_entry, base>},
      {store_items_cell, direct_entry::body<direct_entry::store_item_list, base>},
      {set_target_cell, table_sized::body<table_sized::mark_changed, command>},
      {set_position_cell, table_sized::body<table_sized::mark_changed, command>},
      {set_items_cell, table_sized::body<table_sized::use_items, command>},
      {apply_cell, direct_entry::body<W.trigger, build_trigger, base>},
      {action_cell, direct_entry::body<direct_entry::action, base>},
      {clear_selection_cell, direct_entry::body<direct_entry::release_item_list, base>},
      {idle_cell, direct_entry::body<direct_entry::idle, base>},
  };

  // ------------------------------------------------------------------ form

  // clang-format off
  static constexpr kit::Entry entries[] = {
      //                  name                       item        style or type                 text     second
      kit::caption_entry( t(5189),                   t(5190)),
      kit::field_entry(   target_row.form_entry,      target_row.entry, form::leading_field_type,     t(5192)),
      kit::marker_entry(  t(5193)),
      kit::caption_entry( t(5194),                   t(5195)),
      kit::field_entry(   position_row.form_entry,    position_row.entry, form::plain_field_type,       t(5197)),
      kit::field_entry(   items_row.form_entry,       items_row.entry, form::linked_extra_type,      t(5199)),
      kit::marker_entry(  t(5200)),
      kit::labelled_entry(closing_row.form_entry,      closing_row.entry, form::labelled_style_closing, t(5202), kit::NIL_K),
  };
  static constexpr kit::FormStep form_steps[] = {
      //                 name                         form name                 title    entries  tail value
      kit::describe_form(t(hexagon::description_name), t(hexagon::form_name),  t(5188), entries, t(5203)),
  };
  // clang-format on
  static void form_function() { kit::run_form(form_roles, form_steps); }

  // -------------------------------------------------------------- handlers

  static constexpr kit::PanelCommand panel_command{
      .roles = &panel_roles,
      .command = W.command,
      .form_function = W.form_symbol,
      .form_tag = t(hexagon::form_tag),
      .panel_tag = t(hexagon::panel_tag),
  };

  // The items of the three parameters, each with its text (a constant of
  // this command).
  using PanelCall = kit::PanelCall;
  static constexpr table_sized::Shown target_shown = table_sized::shown(target_row);
  static constexpr table_sized::Shown position_shown = table_sized::shown(position_row);
  static constexpr table_sized::Shown items_shown = table_sized::shown(items_row);
  static constexpr PanelCall target(int text) { return table_sized::entry_item(target_shown, text); }
  static constexpr PanelCall position(int text) { return table_sized::entry_item(position_shown, text); }
  static constexpr PanelCall items(int text) { return table_sized::entry_item(items_shown, text); }
  static constexpr PanelCall row(int text) { return {kit::PanelOp::row, text}; }
  static constexpr PanelCall label(int text) { return {kit::PanelOp::label, text}; }
  static constexpr PanelCall message(int text) { return {kit::PanelOp::message, text}; }
  static constexpr PanelCall insert(int constant) { return {kit::PanelOp::insert, constant}; }
  static constexpr PanelCall insert_separator{kit::PanelOp::insert_separator};
  // A step handler's text, by its place among them (from 1).
  static constexpr int text(int i) { return W.step_texts[i - 1]; }

  // clang-format off
  static constexpr PanelCall on_close[] = {{kit::PanelOp::restore_state}, {kit::PanelOp::restore_message},
                                           {kit::PanelOp::detach}};
  static constexpr PanelCall on_open[] = {
      {kit::PanelOp::attach},
      row(t(5207)), label(t(5207)), label(t(5208)),
      row(t(5209)), label(t(5209)), label(t(5210)),
      row(t(5211)), label(t(5211)), label(t(5212)),
      insert_separator,
      row(t(5213)), label(t(5213)),
      {kit::PanelOp::end_layout},
  };
  static constexpr PanelCall on_show_all[] = {
      row(t(5214)), target(t(5215)), target(t(5216)),
      row(t(5217)), position(t(5218)), position(t(5219)),
      row(t(5220)), items(t(5221)), items(t(5222)),
      insert_separator,
      row(t(5223)),
  };
  static constexpr PanelCall on_tag_first[] = {{kit::PanelOp::tag_first}};
  static constexpr PanelCall on_tag_second[] = {{kit::PanelOp::tag_second}};
  static constexpr PanelCall step_1[] = {target(text(1)), position(text(2)), items(text(3))};
  static constexpr PanelCall step_4[] = {message(text(4))};
  static constexpr PanelCall step_5[] = {row(text(5)), target(text(6))};
  static constexpr PanelCall step_6[] = {row(text(7)), target(text(8))};
  static constexpr PanelCall step_7[] = {message(text(9))};
  static constexpr PanelCall step_8[] = {row(text(10)), position(text(11))};
  static constexpr PanelCall step_9[] = {row(text(12)), position(text(13))};
  static constexpr PanelCall step_10[] = {insert(text(14)), message(text(15))};
  static constexpr PanelCall step_11[] = {row(text(16)), items(text(17)), insert_separator};
  static constexpr PanelCall step_12[] = {row(text(18)), items(text(19)), insert_separator};
  static constexpr PanelCall step_13[] = {row(text(20)), target(text(21))};

  using enum kit::HandlerKind;
  static constexpr kit::Handler handler_table[] = {
      // key                        calls           kind
      {t(hexagon::close_key),      on_close,       close_handler},       //  1 on_close
      {t(hexagon::open_key),       on_open,        open_handler},        //  2 on_open
      {W.show_all_key,             on_show_all,    show_all_handler},    //  3 on_show_all
      {t(hexagon::tag_first_key),  on_tag_first,   tag_first_handler},   //  4 on_tag_first
      {t(hexagon::tag_second_key), on_tag_second,  tag_second_handler},  //  5 on_tag_second
      {key(1),                     step_1,         rows_handler},        //  6 on_step_1
      {key(2),                     kit::no_calls,  noop_handler},        //  7 on_step_2
      {key(3),                     kit::no_calls,  noop_handler},        //  8 on_step_3
      {key(4),                     step_4,         message_handler},     //  9 on_step_4
      {key(5),                     step_5,         rows_handler},        // 10 on_step_5
      {key(6),                     step_6,         rows_handler},        // 11 on_step_6
      {key(7),                     step_7,         message_handler},     // 12 on_step_7
      {key(8),                     step_8,         rows_handler},        // 13 on_step_8
      {key(9),                     step_9,         rows_handler},        // 14 on_step_9
      {key(10),                    step_10,        insert_handler},      // 15 on_step_10
      {key(11),                    step_11,        rows_handler},        // 16 on_step_11
      {key(12),                    step_12,        rows_handler},        // 17 on_step_12
      {key(13),                    step_13,        rows_handler},        // 18 on_step_13
  };
  // clang-format on
  static constexpr auto handlers = kit::registrations<panel_command, handler_table>();
  static_assert(handlers.size() == handler_count);

  static constexpr kit::CommandDefinition definition =
      family::definition<command.base.member, closures>(form_function, handlers);
};

}  // namespace trevix3::fixed_part
