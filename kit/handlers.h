// Step handlers as data.  A step handler is a closure without environment
// and without arguments that keeps a command's panel in step: a fixed series
// of host panel operations, the last made as a tail call whose values are
// the handler's values (NIL when it makes no call).  Each handler is a table
// of `PanelCall` rows run by `run_handler`; a row names one item of the panel
// in the terms the command's handler tables use (a row, a field item, a
// choice row, a refresh, ...) and expands to its host calls with the
// command's fixed operands from its `PanelCommand`.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <utility>

#include "kit/forms.h"  // kit::NIL_K in constant columns
#include "kit/toplevel.h"

namespace kit {

// The constants one module uses for the host's panel operations and the
// fixed operands of its handlers.
struct PanelRoles {
  Module* module;
  // host operations
  int begin_panel_row;
  int add_panel_row_label;
  int add_panel_separator;
  int add_insert_separator;
  int end_panel_layout;
  int add_field_item;
  int add_form_entry_item;
  int add_linked_option_item;
  int get_form_field;
  int add_choice_entry_item;
  int add_record_key_item;
  int add_mode_item;
  int set_mode_item_value;
  int trigger_mode_helper;
  int show_panel_message;
  int place_panel_insert;
  int update_command_values;
  int attach_form_builder;
  int detach_form_builder;
  int notify_panel_tag_first;
  int notify_panel_tag_second;
  int get_saved_panel_state;
  int restore_panel_state;
  int get_saved_panel_message;
  int show_form_subsection;
  int hide_form_subsection;
  // fixed operands
  int field_key_keyword;  // first operand of every get_form_field
  int panel_insert_kind;  // second element of the panel insert list
  int choice_option_key;  // the chosen option's key in a choice field's value
  // host operations that only some modules' handlers call
  int add_flag_entry_item = 0;
  int find_list_position = 0;
};

// The last two elements of every panel insert list.
inline constexpr int panel_insert_first_offset = -210;
inline constexpr int panel_insert_second_offset = -50;

// A choice parameter as a refresh shows it again: its form entry and its
// load field.
struct ShownChoice {
  int entry;
  int field;
};

// What every handler of one command passes alike.
struct PanelCommand {
  const PanelRoles* roles;
  int command;                                  // the command symbol
  int form_function;                            // the symbol of its form function
  int form_tag;                                 // operand of attach_form_builder and detach_form_builder
  int panel_tag;                                // operand of notify_panel_tag_first and notify_panel_tag_second
  Operand linked_tail[3] = {NIL_, NIL_, NIL_};  // operands 7 to 9 of add_linked_option_item
  ShownChoice refresh[3] = {};                  // the choice parameters a refresh shows (up to three)
  int mode_helper = 0;                          // the symbol of the command's mode helper
  int mode_global = 0;                          // the global holding its mode
};

// ORDER PanelOp.  Operands a to e are constants of the module (NIL where a
// column holds kit::NIL_K).  "The value read" is the value of the handler's
// latest get_form_field.
enum class PanelOp : unsigned char {
  restore_state,      // restore_panel_state (get_saved_panel_state ())
  restore_message,    // show_panel_message (get_saved_panel_message ())
  attach,             // attach_form_builder (form tag, symbol_function of the form function)
  detach,             // detach_form_builder (form tag, symbol_function of the form function)
  row,                // begin_panel_row (a)
  label,              // add_panel_row_label (a)
  separator,          // add_panel_separator ()
  insert_separator,   // add_insert_separator (), or the operation a when set
  end_layout,         // end_panel_layout ()
  tag_first,          // notify_panel_tag_first (panel tag)
  tag_second,         // notify_panel_tag_second (panel tag)
  field,              // add_field_item (a, b): text, load field
  flag_entry,         // add_flag_entry_item (a, b, c): text, entry name, load field
  entry,              // add_form_entry_item (a, b, c): text, entry name, load field
  linked,             // add_linked_option_item (command, a, b, c, d, e, linked tail):
                      //   entry name, load field, state field, two texts; f, when
                      //   set, in place of the linked tail's second operand
  choice,             // get_form_field (field_key_keyword, d), then
                      //   add_choice_entry_item (a, b, c, the value read)
  choice_again,       // add_choice_entry_item (a, b, c, the value read), without a new read
  record_key,         // add_record_key_item (a, b, c, d): three texts (or NIL), record key
  message,            // show_panel_message (a)
  insert,             // place_panel_insert (a fresh list (a panel_insert_kind -210 -50)),
                      //   or the operation b in its place when set
  refresh,            // update_command_values (command), then the choice rows
                      //   (a, e1, a+1, f1), (a+2, e2, a+3, f2), (a+4, e3, a+5, f3)
                      //   of the command's refresh choices, as many as it has
  show_subsection,    // show_form_subsection (a)
  hide_subsection,    // hide_form_subsection (a)
  switch_subsection,  // get_form_field (field_key_keyword, b); the option under
                      //   choice_option_key in it (Lgetf); when it is string= to
                      //   constant c (Lstring_eq) show_form_subsection (a), else
                      //   hide_form_subsection (a)
  switch_listed,      // get_form_field (field_key_keyword, c); the option o under
                      //   choice_option_key in it (Lgetf); p := find_list_position
                      //   (o, a, d, symbol_function of e); unless p is NIL, for
                      //   i = 0, 1 hide_form_subsection (element i of list b) when
                      //   i differs from p, then for i = 0, 1 show_form_subsection
                      //   (element i of b) when i is p (number_compare)
  mode_item,          // add_mode_item (mode helper), then set_mode_item_value
                      //   (symbol_value of the mode global, or constant a when set)
  mode_trigger,       // trigger_mode_helper (mode helper)
};

struct PanelCall {
  PanelOp op;
  int a = 0;
  int b = 0;
  int c = 0;
  int d = 0;
  int e = 0;
  int f = 0;
};

// The body of a handler with these calls: checks that it got no arguments,
// makes the calls in order and tail-calls the last one; with no calls it
// returns NIL.
void run_handler(const PanelCommand& command, std::span<const PanelCall> calls);

// The calls of a handler that makes none.
inline constexpr std::span<const PanelCall> no_calls{};

// What a handler does.  Positions 1 to 5 of a command's handlers have the
// fixed kinds; every other handler has the first step kind whose test its
// calls meet (`step_kind`).
enum class HandlerKind : unsigned char {
  close_handler,
  open_handler,
  show_all_handler,
  tag_first_handler,
  tag_second_handler,
  // step kinds, in the order of their tests
  noop_handler,               // makes no call
  switch_subsection_handler,  // shows or hides a form subsection
  insert_handler,             // places a panel insert
  mode_trigger_handler,       // runs the mode helper
  refresh_handler,            // updates the command's values
  mode_rows_handler,          // shows the mode item
  rows_message_handler,       // shows a message and at least one row or item
  value_rows_handler,         // shows a choice item
  link_rows_handler,          // shows a linked option item
  rows_handler,               // shows a form entry item
  field_rows_handler,         // shows other rows, items or separators
  message_handler,            // shows a message only
};

constexpr HandlerKind step_kind(std::span<const PanelCall> calls) {
  auto has = [&](std::initializer_list<PanelOp> ops) {
    for (const PanelCall& c : calls)
      for (PanelOp op : ops)
        if (c.op == op) return true;
    return false;
  };
  using enum PanelOp;
  bool rows = has({row, field, flag_entry, entry, linked, choice, choice_again, record_key, mode_item, separator,
                   insert_separator});
  if (calls.empty()) return HandlerKind::noop_handler;
  if (has({switch_subsection, switch_listed, show_subsection, hide_subsection}))
    return HandlerKind::switch_subsection_handler;
  if (has({insert})) return HandlerKind::insert_handler;
  if (has({mode_trigger})) return HandlerKind::mode_trigger_handler;
  if (has({refresh})) return HandlerKind::refresh_handler;
  if (has({mode_item})) return HandlerKind::mode_rows_handler;
  if (has({message}) && rows) return HandlerKind::rows_message_handler;
  if (has({choice, choice_again})) return HandlerKind::value_rows_handler;
  if (has({linked})) return HandlerKind::link_rows_handler;
  if (has({entry})) return HandlerKind::rows_handler;
  if (rows) return HandlerKind::field_rows_handler;
  return HandlerKind::message_handler;
}

// One step handler of a command: the key it is stored under, its calls and
// the kind its command's tables give it.  A command's handler table lists the
// close, open, show-all and two tag handlers first, in that order, then its
// step handlers; a command without a form function has only the first three.
struct Handler {
  int key;
  std::span<const PanelCall> calls;
  HandlerKind kind;
};

// The kinds of the first five positions of a handler table.
inline constexpr HandlerKind fixed_kinds[] = {
    HandlerKind::close_handler,     HandlerKind::open_handler,       HandlerKind::show_all_handler,
    HandlerKind::tag_first_handler, HandlerKind::tag_second_handler,
};

// The handlers of a command without a form function: close, open, show-all.
inline constexpr std::size_t least_handler_count = 3;

// True when the table is well formed: the fixed handlers first (all five, or
// the first three alone), every step handler of the kind its calls give it,
// and no key twice.
constexpr bool handler_table_holds(std::span<const Handler> table) {
  if (table.size() != least_handler_count && table.size() < std::size(fixed_kinds)) return false;
  for (std::size_t i = 0; i < table.size(); ++i) {
    HandlerKind want = i < std::size(fixed_kinds) ? fixed_kinds[i] : step_kind(table[i].calls);
    if (table[i].kind != want) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (table[j].key == table[i].key) return false;
  }
  return true;
}

namespace detail {
template <const PanelCommand& C, const auto& Table, std::size_t I>
void handler_body(LAOBJ**) {
  run_handler(C, Table[I].calls);
}
template <const PanelCommand& C, const auto& Table, std::size_t... I>
constexpr auto registrations(std::index_sequence<I...>) {
  return std::array<HandlerRegistration, sizeof...(I)>{HandlerRegistration{Table[I].key, handler_body<C, Table, I>}...};
}
}  // namespace detail

// The registrations of a command's handler table, in its order: each
// handler's key with a closure body that runs its calls.  The table is
// checked as it compiles.
template <const PanelCommand& C, const auto& Table>
constexpr auto registrations() {
  static_assert(handler_table_holds(Table), "a handler table is out of order, of the wrong kind or repeats a key");
  return detail::registrations<C, Table>(std::make_index_sequence<std::size(Table)>{});
}

}  // namespace kit
