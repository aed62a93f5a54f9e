// The profile family: what the two profile commands and the two concentric
// circle commands of trevix2 share beyond the command family
// (command_family.h).  Each has a mode helper that picks one of two modes
// from a choice field, a build trigger that reads its build's sizes from the
// host table of the current mode at the row its auxiliary value selects, an
// action bracketed by begin_operation and end_operation, and 28 handlers of
// one template, laid out from the command's constants: the panel's close,
// open, show-all and two tag handlers, and 23 step handlers.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "trevix2/commands/command_family.h"
#include "trevix2/commands/panel_roles.h"

namespace trevix2::profile {

// ------------------------------------------------------------ mode helper

// A mode helper: the choice field holding the integer 0 selects the first
// pair of constants, any other number the second; the pair becomes the
// values of the mode's named action and of its host table.
struct ModePair {
  int action;
  int table;
};
struct ModeSwitch {
  int field;          // the form field read with get_form_field
  int action_global;  // its value goes to run_named_action and the panel's mode item
  int table_global;   // the table the build trigger reads
  ModePair zero;
  ModePair other;
};

// The mode helper: the switch as a kit::ModeHelper run by the kit's body
// (mode_helper.h): the field read once; the pair set when it holds a number
// (a field holding no number matches no case and sets nothing); then a tail
// call of run_named_action with the value of the action global.
void run_mode_helper(const ModeSwitch& s);

// ---------------------------------------------------------- build trigger

// One step of a build trigger, in the order it runs: a table read,
// lookup_table_value (the table of the current mode, 4971, (row key, the
// row), 328, column, choice_keyword, 330), into `global`, of a value that the
// trigger or its build computes with (read) or that the build hands on as it
// stands (pass); or a product, `global` := constant `factor` times the value
// of global `source`.
struct TableStep {
  enum Op : unsigned char { read, pass, scale } op;
  int global;
  int column_or_factor;
  int source = 0;
};

// A build trigger that builds whenever it runs: its table steps, the build
// script with its arguments, the change flag lowered, and, where it names
// one, the target object read anew from the host, filled and returned (the
// lowered flag's value otherwise).  A read to compute with that gives no
// number refuses the build: the row's parameter is reported, nothing more is
// read or built, the change flag stays as it was, and the result is NIL.
struct SizedBuild {
  int table_global;  // the global holding the mode's table
  int row_key;       // first element of the row list
  int row_cell;      // the cell of the row selector
  std::span<const TableStep> steps;
  int build_script;
  std::span<const family::BuildArgument> arguments;
  int row_parameter;         // reported when a read gives no number
  int target_name = 0;       // family::named_object's name, 0: none
  int target_cell = 0;       // where the object read anew is kept
  int target_parameter = 0;  // and the parameter filled with it
};
void build_trigger(const family::Member& f, const SizedBuild& b, LAOBJ** cells);

// ----------------------------------------------------------------- action

// The command's action: a pending selection finished by its pick closure and
// filled, the pending pick dropped; while record_operation is not NIL the
// operation record (name, the list of the values of `values`, the parameter
// table) made and begun, begin_operation's NIL giving action_done_result at
// once; then operation_begun := T, the selection's parameter object
// released, record_operation_option where the command records it, the build
// trigger, and end_operation with the trigger's value, called only for an
// operation that was begun, and then always: with NIL when an error leaves
// the work, before the error goes on.
struct BracketedAction {
  int name;
  std::span<const int> values;
  bool records_option = false;
};
void bracketed_action(const family::Member& f, const BracketedAction& a, LAOBJ** cells);

// ------------------------------------------------------- the 28 handlers

// The handler keys of a command, in registration order.
struct StepKeys {
  int close, open, show_all, tag_first, tag_second;
  std::array<int, 23> steps;
  constexpr int step(int n) const { return steps[n - 1]; }
};

// Where the two instances of the template differ: the concentric circle
// commands add a separator after the second row of the open and show-all
// handlers and after the items of steps 9 and 10, and their step 23 is a
// row alone, where the profile commands' shows the target's entry too.
enum class PanelStyle : unsigned char { profile, concentric };

// A form entry and the field an item of it shows.
struct ShownField {
  int entry;
  int field;
};

// Everything the handlers of one command pass.  The handlers' texts are
// consecutive constants from `first_text` on, in the order the template
// lists them; the template names each by its number in
// two_arc_profile_command, whose first text is this one.
inline constexpr int two_arc_first_text = 5518;
struct TwinPanel {
  int command;        // the command symbol
  int form_function;  // the symbol of its form function
  int form_tag;       // attach_form_builder and detach_form_builder
  int panel_tag;      // notify_panel_tag_first and notify_panel_tag_second
  int mode_helper;    // the mode helper's symbol
  int mode_global;    // the global of its named action
  int first_text;
  int window_field;
  ShownField target, position, selection, choice, aux;
  StepKeys keys;
  PanelStyle style;
};

// A table row that only one style makes.
enum class Only : unsigned char { both, profile, concentric };
struct StyledCall {
  kit::PanelCall call;
  Only only = Only::both;
};

// The rows of a table kept for one style, in order.
template <std::size_t N>
struct StyledCalls {
  std::array<kit::PanelCall, N> rows{};
  std::size_t size = 0;
  constexpr std::span<const kit::PanelCall> span() const { return {rows.data(), size}; }
};
template <std::size_t N>
constexpr StyledCalls<N> for_style(const StyledCall (&rows)[N], PanelStyle style) {
  StyledCalls<N> kept;
  for (const StyledCall& r : rows) {
    bool wanted = r.only == Only::both || (r.only == Only::profile) == (style == PanelStyle::profile);
    if (wanted) kept.rows[kept.size++] = r.call;
  }
  return kept;
}

// The handlers of the command that P describes: their tables, and the
// registrations the command exports (kit::registrations checks the table as
// it compiles).
template <const TwinPanel& P>
struct TwinHandlers {
  using PanelCall = kit::PanelCall;
  using enum kit::PanelOp;
  using enum kit::HandlerKind;

  // The text that two_arc_profile_command numbers n.
  static constexpr int t(int n) { return P.first_text + (n - two_arc_first_text); }
  static constexpr auto concentric = Only::concentric;
  static constexpr auto profile = Only::profile;
  static constexpr int wf = P.window_field;
  static constexpr ShownField tg = P.target, ps = P.position, sl = P.selection, ch = P.choice, ax = P.aux;

  static constexpr kit::PanelCommand panel_command{
      .roles = &panel_roles,
      .command = P.command,
      .form_function = P.form_function,
      .form_tag = P.form_tag,
      .panel_tag = P.panel_tag,
      .mode_helper = P.mode_helper,
      .mode_global = P.mode_global,
  };

  // clang-format off
  // Columns: op, then its operands a to e (kit::PanelOp says what each means).
  static constexpr PanelCall on_close[] = {{restore_state}, {restore_message}, {detach}};
  static constexpr StyledCall open_rows[] = {
      {{attach}},
      {{row,    t(5518)}}, {{label, t(5518)}},
      {{row,    t(5519)}}, {{label, t(5519)}}, {{label, t(5520)}},
      {{separator}, concentric},
      {{row,    t(5521)}}, {{label, t(5521)}}, {{label, t(5522)}},
      {{row,    t(5523)}}, {{label, t(5523)}}, {{label, t(5524)}},
      {{insert_separator}},
      {{row,    t(5525)}}, {{label, t(5526)}}, {{label, t(5525)}},  // the second label first
      {{row,    t(5527)}}, {{label, t(5527)}}, {{label, t(5528)}},
      {{mode_item}},
      {{row,    t(5530)}}, {{label, t(5530)}},
      {{end_layout}},
  };
  static constexpr StyledCall show_all_rows[] = {
      {{row,    t(5531)}}, {{field, t(5532), wf}},              {{field, t(5533), wf}},
      {{row,    t(5534)}}, {{entry, t(5535), tg.entry, tg.field}}, {{entry, t(5536), tg.entry, tg.field}},
      {{separator}, concentric},
      {{row,    t(5537)}}, {{entry, t(5538), ps.entry, ps.field}}, {{entry, t(5539), ps.entry, ps.field}},
      {{row,    t(5540)}}, {{entry, t(5541), sl.entry, sl.field}}, {{entry, t(5542), sl.entry, sl.field}},
      {{insert_separator}},
      {{row,    t(5543)}}, {{choice, t(5544), ch.entry, t(5545), ch.field}},
      {{row,    t(5546)}}, {{choice, t(5547), ch.entry, t(5548), ch.field}},
      {{row,    t(5549)}},
      {{row,    t(5550)}}, {{entry, t(5551), ax.entry, ax.field}}, {{entry, t(5552), ax.entry, ax.field}},
      {{mode_item}},
      {{row,    t(5553)}},
  };
  static constexpr PanelCall on_tag_first[] = {{tag_first}};
  static constexpr PanelCall on_tag_second[] = {{tag_second}};

  // The step handlers, by step; steps 2, 3 and 4 make no call.
  static constexpr PanelCall step_1[] = {
      {field,  t(5557), wf},
      {field,  t(5558), wf},
      {entry,  t(5559), tg.entry, tg.field},
      {entry,  t(5560), ps.entry, ps.field},
      {entry,  t(5561), sl.entry, sl.field},
      {choice, t(5562), ch.entry, t(5563), ch.field},
      {row,    t(5564)},
      {entry,  t(5565), ax.entry, ax.field},
  };
  static constexpr PanelCall step_5[] = {{field, t(5566), wf}, {field, t(5567), wf}};
  static constexpr PanelCall step_6[] = {{field, t(5568), wf}, {field, t(5569), wf}};
  static constexpr PanelCall step_7[] = {{row, t(5570)}, {field, t(5569), wf}};  // step 6's second text
  static constexpr PanelCall step_8[] = {{message, t(5571)}};
  static constexpr StyledCall step_9_rows[] = {
      {{row, t(5572)}}, {{entry, t(5573), tg.entry, tg.field}}, {{separator}, concentric}};
  static constexpr StyledCall step_10_rows[] = {
      {{row, t(5574)}}, {{entry, t(5575), tg.entry, tg.field}}, {{separator}, concentric}};
  static constexpr PanelCall step_11[] = {{message, t(5576)}};
  static constexpr PanelCall step_12[] = {{row, t(5577)}, {entry, t(5578), ps.entry, ps.field}};
  static constexpr PanelCall step_13[] = {{row, t(5579)}, {entry, t(5580), ps.entry, ps.field}};
  static constexpr PanelCall step_14[] = {{insert, t(5581)}, {message, t(5582)}};
  static constexpr PanelCall step_15[] = {{row, t(5583)}, {entry, t(5584), sl.entry, sl.field}, {insert_separator}};
  static constexpr PanelCall step_16[] = {{row, t(5585)}, {entry, t(5586), sl.entry, sl.field}, {insert_separator}};
  static constexpr PanelCall step_17[] = {{message, t(5587)}};
  static constexpr PanelCall step_18[] = {
      {row, t(5588)}, {choice, t(5589), ch.entry, t(5590), ch.field}, {row, t(5591)}};
  static constexpr PanelCall step_19[] = {
      {row, t(5592)}, {choice, t(5593), ch.entry, t(5594), ch.field}, {row, t(5595)}};
  static constexpr PanelCall step_20[] = {{mode_trigger}, {message, t(5596)}};
  static constexpr PanelCall step_21[] = {{row, t(5597)}, {entry, t(5598), ax.entry, ax.field}, {mode_item}};
  static constexpr PanelCall step_22[] = {{row, t(5599)}, {entry, t(5600), ax.entry, ax.field}, {mode_item}};
  static constexpr StyledCall step_23_rows[] = {{{row, t(5601)}}, {{entry, t(5602), tg.entry, tg.field}, profile}};

  static constexpr auto on_open = for_style(open_rows, P.style);
  static constexpr auto on_show_all = for_style(show_all_rows, P.style);
  static constexpr auto step_9 = for_style(step_9_rows, P.style);
  static constexpr auto step_10 = for_style(step_10_rows, P.style);
  static constexpr auto step_23 = for_style(step_23_rows, P.style);

  static constexpr StepKeys k = P.keys;
  static constexpr kit::Handler table[] = {
      // key            calls                kind
      {k.close,         on_close,            close_handler},
      {k.open,          on_open.span(),      open_handler},
      {k.show_all,      on_show_all.span(),  show_all_handler},
      {k.tag_first,     on_tag_first,        tag_first_handler},
      {k.tag_second,    on_tag_second,       tag_second_handler},
      {k.step(1),       step_1,              value_rows_handler},
      {k.step(2),       kit::no_calls,       noop_handler},
      {k.step(3),       kit::no_calls,       noop_handler},
      {k.step(4),       kit::no_calls,       noop_handler},
      {k.step(5),       step_5,              field_rows_handler},
      {k.step(6),       step_6,              field_rows_handler},
      {k.step(7),       step_7,              field_rows_handler},
      {k.step(8),       step_8,              message_handler},
      {k.step(9),       step_9.span(),       rows_handler},
      {k.step(10),      step_10.span(),      rows_handler},
      {k.step(11),      step_11,             message_handler},
      {k.step(12),      step_12,             rows_handler},
      {k.step(13),      step_13,             rows_handler},
      {k.step(14),      step_14,             insert_handler},
      {k.step(15),      step_15,             rows_handler},
      {k.step(16),      step_16,             rows_handler},
      {k.step(17),      step_17,             message_handler},
      {k.step(18),      step_18,             value_rows_handler},
      {k.step(19),      step_19,             value_rows_handler},
      {k.step(20),      step_20,             mode_trigger_handler},
      {k.step(21),      step_21,             mode_rows_handler},
      {k.step(22),      step_22,             mode_rows_handler},
      {k.step(23),      step_23.span(),      P.style == PanelStyle::profile ? rows_handler : field_rows_handler},
  };
  // clang-format on

  static constexpr auto registrations = kit::registrations<panel_command, table>();
};

}  // namespace trevix2::profile
