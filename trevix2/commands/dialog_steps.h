// The step machine of the item dialogs that ask for their parameters in a
// fixed order (item_dialog_command, lean_item_dialog_command and
// slot_item_dialog_command), made from a table of their steps.  The three
// machines differ only in which parameters they have, in what order, under
// which labels and step keys: each step's kind gives its states and their
// rows, the same for every dialog, and the order of the steps gives where a
// step goes when no row takes its input (on to the next step, or to the
// finishing label after the last).  A dialog's table is then its labels and
// keys, which the member names (`states`).
#pragma once

#include <array>
#include <span>

#include "kit/machine_plan.h"
#include "trevix2/commands/item_dialog_family.h"

namespace trevix2::item_dialog {

// What a step asks for; its states and rows follow from its kind.  Every row
// completes (signals its key and enters its next state); `token` below is a
// row that takes any select token, `menu` the dispatch state.
enum class StepKind : unsigned char {
  flag,       // asks with the prompt flag: on (flag_on), off (flag_off), token (fill) to the menu
  object,     // the object pick: its request state, then its store state
  marked,     // the marked (base link) pick, the same two states
  selection,  // the selection pick; its store asks again on the alternative result
  typed,      // a typed position: accepted, or a token (filled, accepted) to the menu
  choice,     // a choice among the parameter's listed choices, a token, another value
  number,     // a typed value converted; the accepted raw value stored (accept_number)
  amount,     // the amount of the alternative pair, converted and switched on when accepted
  override_,  // the amount's alternative, set without a request on any value
  closing,    // never asked: its token at the menu runs the build trigger
};

// One step: its kind, its parameter (whose key and select token its rows
// use), the labels of its states (a pick's request and store, a number's request and
// conversion; `second` is 0 for the one-state kinds), the key the menu
// signals when it takes the token, and the keys of the step's rows in this
// order:
//   flag              on, off, token
//   object, marked    picked, answered (nothing picked, or stored), token
//   selection         picked, answered, token, kept (the alternative result)
//   typed             accepted, token
//   choice            accepted, other (a token or another value)
//   number, amount    typed, token, refused, accepted
//   override_         accepted
//   closing           none
struct Step {
  StepKind kind;
  const family::Parameter* parameter;
  int label;
  int second;
  int menu_key;
  int keys[4] = {};
};

// A dialog's machine: its steps in the order of its parameter table, the
// labels of its finishing and closing states, the keys of its fixed states
// (the fresh start's, the initial prompt's, the menu's on a value that is no
// token, when the forwarded setting is applied, and the closing label's
// after a refused action), and the labels of the fresh start, the initial
// prompt and the menu, the same in every item dialog.
struct Steps {
  std::span<const Step> steps;
  int finishing;
  int closing;
  int fresh_key;
  int initial_key;
  int value_key;
  int show_all_key;
  int fresh = 2;
  int initial = 4;
  int menu = 6;
};

// ----------------------------------------------------------- the machine
// A dialog's states, made once when it compiles: `plan` lays out every row
// and state in a kit::Plan; `dialog_states<S>` gives the states over the
// rows of `dialog_plan<S>`.

namespace machine_plan {

using kit::Plan;

// The label a step goes on to when no row takes its input: the first label
// of the next step that has states, or the finishing label.
constexpr int next_label(const Steps& s, std::size_t i) {
  for (std::size_t j = i + 1; j < s.steps.size(); ++j)
    if (s.steps[j].kind != StepKind::closing) return s.steps[j].label;
  return s.finishing;
}

// The menu's effect on a step's token before it announces the step.
constexpr kit::RowAction menu_action(StepKind kind) {
  switch (kind) {
    case StepKind::marked:
      return family::act::switch_to_marked;
    case StepKind::selection:
      return family::act::switch_to_selection;
    case StepKind::amount:
      return family::act::amount_on;
    case StepKind::override_:
      return family::act::amount_off;
    case StepKind::closing:
      return family::act::run_build;
    default:
      return nullptr;
  }
}

constexpr kit::RowAction request(StepKind kind) {
  switch (kind) {
    case StepKind::object:
      return family::act::request_object;
    case StepKind::marked:
      return family::act::request_marked;
    default:
      return family::act::request_selection;
  }
}

constexpr Plan plan(const Steps& s) {
  using namespace family::act;  // with the kit's words for the tables
  constexpr auto again = kit::Flow::ask_again;
  constexpr auto enter = kit::StateEntry::enter;
  constexpr auto ask = kit::StateEntry::ask;
  if (s.steps.empty()) throw "an item dialog asks for no parameter";
  int first_step = s.steps[0].label;

  Plan p;
  // The fixed states: the fresh start, the initial prompt, the menu.
  p.state(s.fresh, enter, 0, false, nullptr, finish, go, s.initial);
  p.row(is_value, 0, nullptr, 0, false, s.fresh_key, s.initial);
  p.state(s.initial, kit::StateEntry::ask_initial, 0, false, nullptr, both, go, s.menu);
  p.row(is_value, 0, nullptr, 0, true, s.initial_key, s.menu);
  p.state(s.menu, enter, 0, false, filter_dispatch_input, finish, go, first_step);
  for (const Step& t : s.steps) {
    int next = t.kind == StepKind::closing ? s.initial : t.label;
    p.row(equals, t.parameter->token, menu_action(t.kind), 0, false, t.menu_key, next);
  }
  p.row(is_value, 0, apply_forwarded, 0, false, s.value_key, s.initial);

  for (std::size_t i = 0; i < s.steps.size(); ++i) {
    const Step& t = s.steps[i];
    const int* k = t.keys;
    int q = t.parameter->key;
    switch (t.kind) {
      case StepKind::flag:
        p.state(t.label, ask, q, true, nullptr, both, again);
        p.row(equals, family::on_answer, flag_on, q, true, k[0], s.initial);
        p.row(equals, family::off_answer, flag_off, q, true, k[1], s.initial);
        p.row(any_token, 0, fill, q, true, k[2], s.menu);
        break;
      case StepKind::object:
      case StepKind::marked:
      case StepKind::selection:
        p.state(t.label, enter, q, false, open_pick, both, go, t.second);
        p.row(is_value, 0, request(t.kind), 0, false, k[0], t.second);
        p.row(is_value, 0, close_pick, 0, false, k[1], s.initial);
        p.state(t.second, enter, q, false, store_pick, finish, go, next_label(s, i));
        p.row(any_token, 0, fill, q, false, k[2], s.menu);
        p.row(equals, mk::value_stored_result, fill, q, false, k[1], s.initial);
        if (t.kind == StepKind::selection) p.row(equals, mk::value_stored_alt_result, nullptr, 0, false, k[3], t.label);
        p.row(is_value, 0, fill, q, false, k[2], s.menu);
        break;
      case StepKind::typed:
        p.state(t.label, ask, q, false, place_fresh_input, both, again);
        p.row(has_position_type, 0, accept_position, q, true, k[0], s.initial);
        p.row(any_token, 0, position_token_seen, q, true, k[1], s.menu);
        break;
      case StepKind::choice:
        p.state(t.label, ask, q, false, nullptr, both, go, next_label(s, i));
        p.row(is_listed_choice, q, choice_store, q, true, k[0], s.initial);
        p.row(any_token, 0, nullptr, 0, true, k[1], s.menu);
        p.row(is_value, 0, apply_listed_choice, q, true, k[1], s.initial);
        break;
      case StepKind::number:
      case StepKind::amount:
        p.state(t.label, ask, q, false, nullptr, both, again);
        p.row(has_value_type, 0, nullptr, 0, true, k[0], t.second);
        p.row(any_token, 0, fill, q, true, k[1], s.menu);
        p.state(t.second, enter, q, false, convert, finish, again);
        p.row(equals, mk::conversion_refused, refused_entry, q, false, k[2], t.label);
        p.row(equals, mk::input_accepted, t.kind == StepKind::number ? accept_number : accept_amount, q, false, k[3],
              s.initial);
        break;
      case StepKind::override_:
        p.state(t.label, enter, q, false, clear_input, finish, go, next_label(s, i));
        p.row(is_value, 0, set_end_profile, 0, false, k[0], s.initial);
        break;
      case StepKind::closing:
        break;
    }
  }
  // The finishing label, and the closing label, which starts the interaction
  // again at the initial prompt after an action that the host refused.
  p.state(s.finishing, enter, 0, false, finish_run, none, stop);
  p.state(s.closing, enter, 0, false, close_run, none, stop);
  p.row(equals, mk::action_done_result, restart_and_mark, 0, false, s.show_all_key, s.initial);
  return p;
}

template <const Steps& S>
inline constexpr Plan dialog_plan = plan(S);

}  // namespace machine_plan

// The states of a dialog's machine, for its member.
template <const Steps& S>
inline constexpr auto dialog_states = kit::make_planned_states<machine_plan::dialog_plan<S>>();

}  // namespace trevix2::item_dialog
