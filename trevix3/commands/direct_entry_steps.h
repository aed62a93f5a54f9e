// The step machines of the direct-entry commands, made from a list of their
// steps.  Every direct-entry machine has the same frame (the fresh start at
// label 2, the command prompt at label 4, the dispatch at label 6, the
// finishing and closing labels) and asks its parameters by a few kinds; a
// step's kind gives its states and their rows, the order of the steps gives
// where a step goes when no row takes its input (on to the next step, or to
// the finishing label after the last).  A command's list is then its labels
// and keys, and the few actions in which it departs from its kinds.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "kit/machine_plan.h"
#include "trevix3/commands/direct_entry_family.h"

namespace trevix3::direct_entry {

// What a step asks for; its states and rows follow from its kind.  Every row
// completes (signals its key and enters its next state): `prompt` is the
// command prompt, `dispatch` the dispatch state, `token` a row that takes
// any select token (Steps::token_test), fill and the rest family::act's and
// act's.
enum class StepKind : unsigned char {
  flag,       // asks with the prompt flag: on (flag_on), off (flag_off) to prompt; token (fill) to dispatch
  answer,     // an answer to the prompt (store_answer) to prompt; token (fill) to dispatch
  typed,      // a picked position (store_typed) to prompt; token (fill_accept) to dispatch
  selection,  // its request state (select), then its store state at label + 2
  item_list,  // the same (request_item_list); the store asks again on the alternative result
  amount,     // a value of the value type, converted at label + 2 (convert); accepted: take_entry
  count,      // the same for any host number
  number,     // a host number (store_answer) to prompt; token (fill) to dispatch
  choice,     // an answer to the prompt (choose); a token or another value passes to dispatch
  listed,     // a member of its listed inputs (take); a token to dispatch; another value (other) to prompt
  fixed,      // never asks: with NIL as the input (clear_input), any value runs its action (take)
};

// Where a step departs from its kind: the function it gives in place of the
// kind's, or none.  (Whether a function is given is kept beside it, since a
// function's address is no constant to compare with null in every build.)
template <class F>
struct Given {
  F function = nullptr;
  bool given = false;
  constexpr Given() = default;
  constexpr Given(std::nullptr_t) {}
  constexpr Given(F f) : function(f), given(true) {}
  constexpr F or_kind(F kind) const { return given ? function : kind; }
};

// One step: its kind, its parameter, its select token, the label of its
// state (a request's store and an amount's conversion at label + 2), the key
// the dispatch signals on its token, and the keys of its rows in this order:
//   flag               on, off, token
//   answer, typed      taken, token
//   number             taken, token
//   selection          requested, answered (nothing picked, or stored), token
//   item_list          requested, answered, token, again (the alternative result)
//   amount, count      typed, token, refused, accepted
//   choice, listed     taken, other
//   fixed              taken
// The last columns are where the step departs from its kind (null: the
// kind's): the action on a value taken (a request's: the request), the
// conversion's preparation, the dispatch's action on its token, a listed
// choice's inputs and its action on another value, the dispatch's test of
// its token (kit::equals), whether the dispatch's action acts on the step's
// parameter (otherwise on none), and a listed choice's own test of a value
// (in place of kit::is_member over its inputs).
struct Step {
  StepKind kind;
  int parameter;
  int token;
  int label;
  int select_key;
  std::array<int, 4> keys;
  Given<kit::RowAction> take = {};
  Given<kit::StatePrep> convert = {};
  kit::RowAction on_select = nullptr;
  int inputs = 0;
  Given<kit::RowAction> other = {};
  Given<kit::RowTest> select_test = {};
  bool select_on_parameter = false;
  Given<kit::RowTest> accepts = {};
};

// A command's machine: its steps in the order of its parameter table, the
// keys of its fixed states (the fresh start's, the prompt's, the dispatch's
// on a value that is no select token and on closing_token, the closing
// label's after a completed action), its finishing label (0: none) with its
// preparation, its closing label with the action of a completed action, and
// the test of a select token at a parameter's state.
struct Steps {
  std::span<const Step> steps;
  int fresh_key;
  int prompt_key;
  int prologue_key;
  int closing_key;
  int show_all_key;
  int finishing;
  kit::StatePrep finish;
  int closing;
  kit::RowAction restart;
  kit::RowTest token_test = kit::any_token;
};

namespace steps {

// How many row keys each kind has.
constexpr int key_count(StepKind kind) {
  switch (kind) {
    case StepKind::flag:
    case StepKind::selection:
      return 3;
    case StepKind::item_list:
    case StepKind::amount:
    case StepKind::count:
      return 4;
    case StepKind::fixed:
      return 1;
    default:
      return 2;
  }
}

constexpr bool two_states(StepKind kind) {
  return kind == StepKind::selection || kind == StepKind::item_list || kind == StepKind::amount ||
         kind == StepKind::count;
}

// The label a step goes on to when no row takes its input: the next step's,
// or the finishing label after the last.
constexpr int next_label(const Steps& s, std::size_t i) {
  return i + 1 < s.steps.size() ? s.steps[i + 1].label : s.finishing;
}

constexpr kit::Plan plan(const Steps& s) {
  using namespace family::act;  // with the kit's words for the tables
  using namespace act;
  using kit::Endings;
  using kit::Flow;
  constexpr auto ask = kit::StateEntry::ask;
  constexpr auto enter = kit::StateEntry::enter;
  constexpr auto both = Endings::repeat_finish;
  constexpr auto finish = Endings::finish;
  constexpr int prompt = command_prompt;
  if (s.steps.empty()) throw "a direct-entry command asks for no parameter";
  const kit::RowTest token = s.token_test;

  kit::Plan p;
  // The fixed states: the fresh start, the command prompt, the dispatch.
  p.state(fresh, enter, 0, false, nullptr, finish, Flow::go, prompt);
  p.row(kit::is_value, 0, nullptr, 0, false, s.fresh_key, prompt);
  p.state(prompt, kit::StateEntry::ask_initial, 0, false, nullptr, both, Flow::go, dispatch);
  p.row(kit::is_value, 0, nullptr, 0, true, s.prompt_key, dispatch);
  p.state(dispatch, enter, 0, false, take_input, finish, Flow::go, s.steps[0].label);
  for (const Step& t : s.steps)
    p.row(t.select_test.or_kind(kit::equals), t.token, t.on_select, t.select_on_parameter ? t.parameter : 0, false,
          t.select_key, t.label);
  p.row(kit::equals, mk::closing_token, apply_now, 0, false, s.closing_key, prompt);
  p.row(kit::is_value, 0, end_prologue, 0, false, s.prologue_key, prompt);

  for (std::size_t i = 0; i < s.steps.size(); ++i) {
    const Step& t = s.steps[i];
    const auto& k = t.keys;
    const int q = t.parameter;
    for (int j = 0; j < 4; ++j)
      if ((k[j] != 0) != (j < key_count(t.kind))) throw "a step's keys are not the ones its kind signals";
    const int second = t.label + 2;
    switch (t.kind) {
      case StepKind::flag:
        p.state(t.label, ask, q, true, nullptr, both, Flow::ask_again);
        p.row(kit::equals, mk::toggle_on_token, flag_on, q, true, k[0], prompt);
        p.row(kit::equals, mk::toggle_off_token, flag_off, q, true, k[1], prompt);
        p.row(token, 0, fill, q, true, k[2], dispatch);
        break;
      case StepKind::answer:
      case StepKind::number:
        p.state(t.label, ask, q, false, nullptr, both, Flow::ask_again);
        p.row(t.kind == StepKind::answer ? answers_prompt : kit::is_number, 0, t.take.or_kind(store_answer), q, true,
              k[0], prompt);
        p.row(token, 0, fill, q, true, k[1], dispatch);
        break;
      case StepKind::typed:
        p.state(t.label, ask, q, false, place_fresh_input, both, Flow::ask_again);
        p.row(has_type, mk::picked_value_type, t.take.or_kind(store_typed), q, true, k[0], prompt);
        p.row(token, 0, fill_accept, q, true, k[1], dispatch);
        break;
      case StepKind::selection:
      case StepKind::item_list:
        p.state(t.label, enter, q, false, open_pick, both, Flow::go, second);
        p.row(kit::is_value, 0, t.take.or_kind(t.kind == StepKind::selection ? select : request_item_list), q, false,
              k[0], second);
        p.row(kit::is_value, 0, close_pick, 0, false, k[1], prompt);
        p.state(second, enter, q, false, store_pick, finish, Flow::go, next_label(s, i));
        p.row(token, 0, fill, q, false, k[2], dispatch);
        p.row(kit::equals, mk::value_stored_result, fill, q, false, k[1], prompt);
        if (t.kind == StepKind::item_list)
          p.row(kit::equals, mk::value_stored_alt_result, nullptr, 0, false, k[3], t.label);
        p.row(kit::is_value, 0, fill, q, false, k[2], dispatch);
        break;
      case StepKind::amount:
      case StepKind::count:
        p.state(t.label, ask, q, false, nullptr, both, Flow::ask_again);
        if (t.kind == StepKind::amount)
          p.row(has_type, mk::value_field_type, nullptr, 0, true, k[0], second);
        else
          p.row(kit::is_number, 0, nullptr, 0, true, k[0], second);
        p.row(token, 0, fill, q, true, k[1], dispatch);
        p.state(second, enter, q, false, t.convert.or_kind(act::convert), finish, Flow::ask_again);
        p.row(kit::equals, mk::input_retry_result, kept_entry, q, false, k[2], t.label);
        p.row(kit::equals, mk::input_accepted_result, t.take.or_kind(take_entry), q, false, k[3], prompt);
        break;
      case StepKind::choice:
        p.state(t.label, ask, q, false, nullptr, both, Flow::go, next_label(s, i));
        p.row(answers_prompt, 0, t.take.or_kind(choose), q, true, k[0], prompt);
        p.row(token, 0, nullptr, 0, true, k[1], dispatch);
        p.row(kit::is_value, 0, nullptr, 0, true, k[1], dispatch);
        break;
      case StepKind::listed:
        if (!t.take.given || !t.other.given || (t.inputs == 0) == !t.accepts.given)
          throw "a listed choice names its inputs or its test, and its actions";
        p.state(t.label, ask, q, false, nullptr, both, Flow::go, next_label(s, i));
        p.row(t.accepts.or_kind(kit::is_member), t.inputs, t.take.function, q, true, k[0], prompt);
        p.row(token, 0, nullptr, 0, true, k[1], dispatch);
        p.row(kit::is_value, 0, t.other.function, q, true, k[1], prompt);
        break;
      case StepKind::fixed:
        if (!t.take.given) throw "a fixed step names its action";
        p.state(t.label, enter, q, false, clear_input, finish, Flow::go, next_label(s, i));
        p.row(kit::is_value, 0, t.take.function, 0, false, k[0], prompt);
        break;
    }
    if (!two_states(t.kind) && t.convert.given) throw "only a converted step has a conversion";
    if (t.kind == StepKind::flag && t.take.given) throw "a flag step takes no action of its own";
    if (t.kind != StepKind::listed && t.accepts.given) throw "only a listed choice has a test of its own";
  }
  // The finishing label (where the command has one) and the closing label,
  // which brings the command back to its prompt after a completed action.
  if (s.finishing != 0) p.state(s.finishing, enter, 0, false, s.finish, Endings::none, Flow::stop);
  p.state(s.closing, enter, 0, false, close_run, Endings::none, Flow::stop);
  p.row(kit::equals, mk::action_done_result, s.restart, 0, false, s.show_all_key, prompt);
  return p;
}

}  // namespace steps

// The machine of a step list: its states, made when they compile and
// checked (kit::machine_table_holds: labels unique, every next a state).
// The machine's select tokens are its parameters' (kit::family::select_tokens),
// whose rows hold the tokens the steps name.
template <const Steps& S>
struct StepMachine {
  static constexpr kit::Plan plan = steps::plan(S);
  static constexpr auto states = kit::make_planned_states<plan>();
  static_assert(kit::machine_table_holds(states, fresh, S.finishing, S.closing),
                "a direct-entry command's steps do not make a machine");
};

}  // namespace trevix3::direct_entry
