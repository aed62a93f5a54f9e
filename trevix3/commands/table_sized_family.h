// The table-sized commands of trevix3: axial_hexagon_command,
// angled_hexagon_command, plain_hexagon_command, profiled_hexagon_command,
// arched_hexagon_command and four_variant_round_command.  Their sizes come
// from a host table that their mode helper chooses from a choice field, at
// the row that one of their parameters selects.  They run one step protocol
// on the kit's machine, the direct-entry commands' in its frame (label 2
// runs the reset, label 4 asks the command prompt, label 6 dispatches a
// select token), with parameters of fixed kinds: an on/off flag that shows
// the auxiliary window, the target object (an answer), a typed position, the
// target's way given either by a selection or by an item list (two
// alternatives: the token of one takes the other out of use), one or two
// choices and the table row.  closing_token builds at once; the closing
// label runs the action inside the operation bracket, and a completed action
// prompts again with every value kept.
//
// A command is its `Command`: the direct-entry command it extends (its
// member, field writer, window, item list and reset), the alternatives, its
// choices, its apply (the table reads and the build) and its action, and its
// step protocol, the labels and keys from which `Machine<protocol>` makes its
// machine.  Its own files hold those tables; the bodies here run them.  The
// fixed part commands (fixed_part.h) run the same protocol with three of the
// steps only: the target, the typed position and the item list.
#pragma once

#include <array>
#include <span>

#include "kit/handlers.h"
#include "kit/modes.h"
#include "trevix3/commands/direct_entry_family.h"
#include "trevix3/commands/direct_entry_steps.h"

namespace trevix3::table_sized {

using family::Member;
using kit::family::Parameter;
using kit::family::StartLock;

// Constants the table-sized commands share.
inline constexpr int choice_param = 2497;
inline constexpr int item_list_param = 2511;
inline constexpr int aux_value_param = 2514;
inline constexpr int item_list_token = 2526;
inline constexpr int aux_value_token = 2529;
inline constexpr int placement_param = 51;
inline constexpr int reference_param = 53;
inline constexpr int placement_token = 79;
inline constexpr int reference_token = 81;
inline constexpr int table_row_param = 3672;
inline constexpr int table_row_token = 3686;
inline constexpr int first_amount_global = direct_entry::first_amount_param;  // also set as a global
inline constexpr int build_variant_flag = 203;                                // 0: the selection, 1: the item list
// The option states the switch of the alternatives sets (set_option_state).
inline constexpr int option_state_key = 88;
inline constexpr int option_state_second_key = 89;

// ------------------------------------------------------------ the protocol

// One parameter's state and its step keys.  A request state (the selection,
// the item list) is followed by its store state at `label` + 2.
struct Step {
  int parameter = 0;  // 0: the command has no such parameter
  int token = 0;
  int label = 0;
  int select_key = 0;  // signalled at the hub on its token
  int value_key = 0;   // its state took a value (a flag: on; a request: none given, or stored)
  int token_key = 0;   // its state took a select token
  int second_key = 0;  // a flag: off; a request: its result came (a key without handler)
  int retry_key = 0;   // the item list: the alternative stored result (a key without handler)
  int values = 0;      // a choice: the list of the values its state accepts
};

// How a command's table row is accepted: a host number, or an input that
// input_answers_prompt accepts.
enum class RowTest : unsigned char { number, answers_prompt };

// The labels and keys of a command's machine, in the order of its
// parameters.  A step whose parameter is 0 is one the command does not have:
// its machine has no state for it.
struct Protocol {
  int fresh_key;     // label 2: the reset's value is a value
  int prompt_key;    // label 4: a value
  int prologue_key;  // label 6: a value that is no select token
  int closing_key;   // label 6: closing_token, the build at once
  int show_all_key;  // the closing label: a completed action
  Step flag, target, typed, selection, items, choice, second_choice, row;
  RowTest row_test;
  int finishing_label;
  int closing_label;
  int error_constant;  // the third operand of the bad-label Lerror
  // Whether the finishing label gives refresh_parameter_objects' value as
  // the input; otherwise NIL.
  bool finishing_refreshes = true;
};

// --------------------------------------------------------------- the apply

// A value the apply passes to its build: a cell's, a global's, or a small
// integer.
struct Value {
  enum Kind : unsigned char { cell, global, fixnum } kind;
  int value;
};
constexpr Value cell(int k) { return {Value::cell, k}; }
constexpr Value global(int k) { return {Value::global, k}; }
constexpr Value fixnum(int k) { return {Value::fixnum, k}; }

// One lookup: lookup_table_value (the table, 2587, (row key, the row), 916,
// column, choice_keyword, 2589) into `global`; where `halved` is set, the
// global is halved after it when the first choice holds numerically 1.
struct TableRead {
  int column;
  int global;
  bool halved = false;
};

// A value the build computes with, and the parameter reported when it holds
// no number.
struct NumberCheck {
  Value value;
  int parameter;
};

// The apply: while `gated`, nothing unless change_pending_flag holds
// numerically 1; the table reads in order from the table the command's mode
// chose, at the row of the row cell; the checks (a value that is no number
// refuses the build: its parameter reported, NIL the value, the change
// flag as it was); the build with its arguments (its value dropped); a gated
// apply then lowers the change flag; the target object is looked up anew and
// its fields written, and it is the value.
struct Apply {
  int table_global;
  int row_key;
  int row_cell;
  bool gated;
  std::span<const TableRead> reads;
  std::span<const NumberCheck> numbers;
  int build_script;
  std::span<const Value> arguments;
  direct_entry::TargetLookup lookup;
};

// The action: a request still open stored and its field written; while the
// bracket flag is set, the operation record of the cells' values (with the
// details of the two alternatives where the command has both) begun, a
// refusal giving action_done_result; the item list's object released where
// the command has one, refresh_parameter_objects, the apply, and
// end_operation on its value.  end_operation closes only an operation that
// begin_operation accepted, also when an error leaves the apply.
struct Action {
  int record;
  std::span<const int> record_cells;
};

// ------------------------------------------------------------- the command

// One alternative: its parameter (the variable is its field writer row's)
// and the option field that shows whether it is in use.
struct Alternative {
  int parameter = 0;
  int option_field = 0;
  int use_cell = 0;  // the closure that makes it the way in use (use_selection, use_items)
};

// A choice: its parameter, the global that keeps it for the next run (0: the
// reset starts it at 0), whether that global keeps 1 or 0 (for a choice
// numerically 1 or not) or the value itself, and the parameter whose value a
// new choice clears (0: none).
struct Choice {
  int parameter;
  int saved_global;
  bool saves_one_or_zero;
  int cleared = 0;
};

struct Command {
  direct_entry::Command base;  // first: the machine's context is both
  const Protocol* protocol;
  Alternative selection;
  Alternative items = {};  // parameter 0: the command has no item list
  int active_alternatives = 0;
  int kept_alternative_values = 0;
  std::span<const Choice> choices;
  const Apply* apply;
  const Action* action;
};

// The command whose machine or closure runs.
const Command& command(const kit::Machine& m);
// The variable of parameter `key` (its field writer row's).
int variable_of(const Command& c, int key);

// ------------------------------------------------------------ local functions

// Bodies over the command's cells, made into closures with body<...> below.
void store_selection(const Command& c, LAOBJ** cells);
void store_items(const Command& c, LAOBJ** cells);
void use_selection(const Command& c, LAOBJ** cells);
void use_items(const Command& c, LAOBJ** cells);
void mark_changed(const Command& c, LAOBJ** cells);
template <int I>
void choice_changed(const Command& c, LAOBJ** cells);
void apply(const Command& c, LAOBJ** cells);
void action(const Command& c, LAOBJ** cells);
void release_items(const Command& c, LAOBJ** cells);
// The reset's own settings (direct_entry::Reset::settle): the selection the
// way in use, neither alternative's value kept, the choices as the last run
// left them, the other variables cleared.
void settle(const Command& c, kit::Closure& k);

template <void (*Body)(const Command&, LAOBJ**), const Command& C>
void body(LAOBJ** cells) {
  Body(C, cells);
}
template <const Command& C>
void settle_of(kit::Closure& k) {
  settle(C, k);
}

// ---------------------------------------------------------------- mode helper

// The mode helper, a kit::ModeHelper (kit/modes.h): each case read afresh
// from the choice fields (the second field only when the first matched,
// where the helper reads two); a field that holds no number matches no case.
// A case that holds sets the mode's action global and then its table global
// (first, second, action, table); with no case holding, a first field that
// holds a number takes `otherwise` where the helper has one.  Then
// run_named_action with the value of the action global.
using ModeCase = kit::ModeCase;
using ModeHelper = kit::ModeHelper;
void run_mode_helper(const ModeHelper& h);

// ------------------------------------------------------- step machine pieces

namespace act {
// A value of its own kind: the variable := the input (a typed position after
// accept_typed_input), its fields written; the parameter's setter runs where
// it has one, whose value is the step's result, else the fields' value.
LAOBJ* take(kit::Machine& m, LAOBJ* input, int parameter);
// The switch of the alternatives at the hub: the chosen one in use, the
// other's value cleared, both option fields and both fields written.
LAOBJ* switch_to(kit::Machine& m, LAOBJ* input, int parameter);
// A choice's value that is in no value list: apply_choice_input (input, the
// choice's values); NIL.
LAOBJ* apply_choice(kit::Machine& m, LAOBJ* input, int parameter);
// A completed action: the status slots cleared; when the action ran its
// build, the item list's object updated and kept (where the command has one)
// and the selection marked again (where it has one), whose value is the
// result (without a selection, the updated object), else NIL.
LAOBJ* restart(kit::Machine& m, LAOBJ* input, int);
// The finishing label: the item list's object released and its entry
// cleared (where the command has one); refresh_parameter_objects' value as
// the input, or NIL (Protocol::finishing_refreshes).
void finish(kit::Machine& m, int);
}  // namespace act

// ------------------------------------------------------------- the machine

constexpr int fresh_label = direct_entry::fresh;

// The steps of a protocol that the command has, in parameter order.
constexpr std::array<const Step Protocol::*, 8> step_order{
    &Protocol::flag,  &Protocol::target, &Protocol::typed,         &Protocol::selection,
    &Protocol::items, &Protocol::choice, &Protocol::second_choice, &Protocol::row};

// The machine of a protocol: the steps the command has, in parameter order,
// each of the direct-entry kind that asks for it, made into its states by
// the direct-entry commands' generator (direct_entry_steps.h), which checks
// them.  Where the command gives its target both ways, the
// dispatch switches to the alternative whose token it takes.
template <const Protocol& P>
struct Machine {
  static constexpr bool has(const Step& s) { return s.parameter != 0; }
  static constexpr int present = [] {
    int n = 0;
    for (auto s : step_order) n += has(P.*s);
    return n;
  }();
  static constexpr bool alternatives = has(P.selection) && has(P.items);

  // The direct-entry kind that asks for each step; a choice is a listed one.
  static constexpr direct_entry::StepKind kind_of(const Step Protocol::*which) {
    using K = direct_entry::StepKind;
    if (which == &Protocol::flag) return K::flag;
    if (which == &Protocol::target) return K::answer;
    if (which == &Protocol::typed) return K::typed;
    if (which == &Protocol::selection) return K::selection;
    if (which == &Protocol::items) return K::item_list;
    if (which == &Protocol::row) return P.row_test == RowTest::number ? K::number : K::answer;
    return K::listed;
  }
  // A step with its keys in the order of its kind, and the protocol's own
  // actions: a value of its own kind taken (act::take), a choice's values,
  // the switch of the alternatives.
  static constexpr direct_entry::Step step(const Step Protocol::*which) {
    using K = direct_entry::StepKind;
    const Step& s = P.*which;
    direct_entry::Step t{.kind = kind_of(which),
                         .parameter = s.parameter,
                         .token = s.token,
                         .label = s.label,
                         .select_key = s.select_key,
                         .keys = {s.value_key, s.token_key}};
    switch (t.kind) {
      case K::flag:
        t.keys = {s.value_key, s.second_key, s.token_key};
        break;
      case K::selection:
      case K::item_list:
        t.keys = {s.second_key, s.value_key, s.token_key, s.retry_key};
        if (alternatives) {
          t.on_select = act::switch_to;
          t.select_on_parameter = true;
        }
        break;
      case K::listed:
        t.take = family::act::choose;
        t.inputs = s.values;
        t.other = act::apply_choice;
        break;
      default:
        t.take = act::take;
        break;
    }
    return t;
  }
  static constexpr std::array<direct_entry::Step, present> step_list = [] {
    std::array<direct_entry::Step, present> l{};
    int i = 0;
    for (auto s : step_order)
      if (has(P.*s)) l[i++] = step(s);
    return l;
  }();
  // clang-format off
  static constexpr direct_entry::Steps steps{
      .steps = step_list, .fresh_key = P.fresh_key, .prompt_key = P.prompt_key, .prologue_key = P.prologue_key,
      .closing_key = P.closing_key, .show_all_key = P.show_all_key,
      .finishing = P.finishing_label, .finish = act::finish, .closing = P.closing_label, .restart = act::restart,
  };
  // clang-format on
  using Generated = direct_entry::StepMachine<steps>;
  static constexpr const auto& states = Generated::states;
};

// ------------------------------------------------------------- the command

// What a command's own files give besides its protocol: its tables and
// constants.  `command_of<Cell, P>` makes its Command from them, its cells
// by role coming from its Cell enum (kit::family::make_member), whose other
// names every table-sized command shares (`store_items_cell`,
// `item_list_value`, ...); a command without an item list has none of the
// item list's names.  Its parameters are its rows, in the order of its
// parameter table, which its field writer writes too; an alternative's row
// holds its option field as its state field.
struct Parts {
  int command_symbol;
  std::span<const Parameter> parameters;
  std::span<const family::ChoiceList> choice_lists;
  std::span<const family::PendingStore> pending;
  std::span<const family::Setter> setters;
  const kit::FieldWriter* fields;
  const direct_entry::Reset* reset;
  int window_global;
  int window[5];
  int selection_variable;  // the selection's (or the reference's) cell
  int selection_unit;
  int items_unit = 0;
  std::span<const Choice> choices = {};
  const Apply* apply = nullptr;
  const Action* action = nullptr;
};

template <class Cell>
concept WithItemList = requires {
  Cell::item_list_value;
};

template <class Cell, const Protocol& P>
constexpr Command command_of(const Parts& p) {
  Member m = kit::family::make_member<Cell>({
      .command_symbol = p.command_symbol,
      .parameters = p.parameters,
      .start = {.choice_lists = p.choice_lists},
      .pending = p.pending,
      .setters = p.setters,
      .choice_type = mk::choice_field_type,
      .states = Machine<P>::states,
      .fresh_label = fresh_label,
      .finishing_label = P.finishing_label,
      .closing_label = P.closing_label,
      .bad_label_constant = P.error_constant,
  });
  Command c{
      .base = {.member = m,
               .fields = p.fields,
               .apply = Cell::apply_cell,
               .entry_input = 0,
               .show_window = Cell::show_window_cell,
               .window_flag = Cell::window_value,
               .selection_value = p.selection_variable,
               .window_global = p.window_global,
               .selection_unit = p.selection_unit,
               .window = {p.window[0], p.window[1], p.window[2], p.window[3], p.window[4]},
               .reset = p.reset},
      .protocol = &P,
      .selection = {P.selection.parameter, kit::family::parameter(m, P.selection.parameter).state_field, 0},
      .choices = p.choices,
      .apply = p.apply,
      .action = p.action,
  };
  if constexpr (WithItemList<Cell>) {
    c.base.item_list = {P.items.parameter, Cell::item_list_value, Cell::parameter_objects, p.items_unit,
                        Cell::use_items_cell};
    c.selection.use_cell = Cell::use_selection_cell;
    c.items = {P.items.parameter, kit::family::parameter(m, P.items.parameter).state_field, Cell::use_items_cell};
    c.active_alternatives = Cell::active_alternatives;
    c.kept_alternative_values = Cell::kept_alternative_values;
  }
  return c;
}

// A row's setter as the family's setters name it.
constexpr family::Setter setting(const Parameter& p) { return {p.key, p.variable, p.setter}; }

// The closures of a command's cells, in the order of its cells: each role's
// body.  A choice that no global keeps only raises the change flag.
template <class Cell, const Command& C>
constexpr auto closures_of() {
  constexpr int count = Cell::cell_count - Cell::init_values_cell + 1;
  std::array<kit::ClosureCell, count> rows{};
  int n = 0;
  auto add = [&](int cell, LCLOSURE_BODY body) { rows[n++] = {cell, body}; };
  add(Cell::init_values_cell, direct_entry::body<direct_entry::reset, C.base>);
  add(Cell::fill_fields_cell, direct_entry::body<direct_entry::keyword_entry, C.base>);
  add(Cell::store_selection_cell, body<store_selection, C>);
  add(Cell::aux_flag_changed_cell, direct_entry::body<direct_entry::set_window_flag, C.base>);
  if (C.choices[0].saved_global != 0)
    add(Cell::choice_changed_cell, body<choice_changed<0>, C>);
  else
    add(Cell::choice_changed_cell, body<mark_changed, C>);
  add(Cell::mark_changed_cell, body<mark_changed, C>);
  add(Cell::apply_cell, body<apply, C>);
  add(Cell::show_window_cell, direct_entry::body<direct_entry::show_window, C.base>);
  add(Cell::action_cell, body<action, C>);
  add(Cell::idle_cell, direct_entry::body<direct_entry::idle, C.base>);
  if constexpr (WithItemList<Cell>) {
    add(Cell::store_items_cell, body<store_items, C>);
    add(Cell::use_selection_cell, body<use_selection, C>);
    add(Cell::use_items_cell, body<use_items, C>);
    add(Cell::clear_selection_cell, body<release_items, C>);
  } else {
    add(Cell::clear_selection_cell, direct_entry::body<direct_entry::refresh, C.base>);
  }
  if constexpr (requires { Cell::mark_pick_changed_cell; }) add(Cell::mark_pick_changed_cell, body<mark_changed, C>);
  if constexpr (requires { Cell::second_choice_changed_cell; })
    add(Cell::second_choice_changed_cell, body<choice_changed<1>, C>);
  // In the order of the cells.
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && rows[j - 1].cell > rows[j].cell; --j) {
      kit::ClosureCell r = rows[j];
      rows[j] = rows[j - 1];
      rows[j - 1] = r;
    }
  return rows;
}

// ------------------------------------------------------------ the handlers

// A parameter as the handlers show it: its form entry, its value field and,
// for an alternative, its option field; and the items of the handler
// tables: an entry item, a linked option item (its two texts consecutive),
// a choice item (its text and the next, the field read just before it), a
// field item.
struct Shown {
  int entry;
  int field;
  int option = 0;
};
// A parameter's row as the handlers show it: its form entry, its field and
// its state field (an alternative's option field).
constexpr Shown shown(const Parameter& p) { return {p.form_entry, p.field, p.state_field}; }
constexpr kit::PanelCall entry_item(const Shown& s, int text) { return {kit::PanelOp::entry, text, s.entry, s.field}; }
constexpr kit::PanelCall linked_item(const Shown& s, int text) {
  return {kit::PanelOp::linked, s.entry, s.field, s.option, text, text + 1};
}
constexpr kit::PanelCall choice_item(const Shown& s, int text) {
  return {kit::PanelOp::choice, text, s.entry, text + 1, s.field};
}
constexpr kit::PanelCall field_item(int field, int text) { return {kit::PanelOp::field, text, field}; }

}  // namespace trevix3::table_sized
