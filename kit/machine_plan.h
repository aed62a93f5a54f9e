// A step machine made from a list of steps when it compiles.  A generator
// (one per family of commands) lays the machine's states out in a `Plan`,
// state after state, each followed by its rows; `make_planned_states<plan>`
// then gives the kit's state table over the plan's rows, which the member
// names.
#pragma once

#include <array>
#include <cstddef>

#include "kit/machine.h"

namespace kit {

// Every row and state of one machine, in the order they are laid out, and
// each state's share of the rows.
struct Plan {
  static constexpr std::size_t max_rows = 96;
  static constexpr std::size_t max_states = 24;

  std::array<Row, max_rows> rows{};
  std::array<State, max_states> states{};
  std::array<std::size_t, max_states> first{};  // each state's first row
  std::array<std::size_t, max_states> count{};  // and how many
  std::size_t row_count = 0;
  std::size_t state_count = 0;

  constexpr void state(int label, StateEntry entry, int parameter, bool flag, StatePrep prep, Endings endings,
                       Flow fallback, int fallback_next = 0) {
    if (state_count == max_states) throw "a machine has more states than a plan holds";
    states[state_count] = {label, entry, parameter, flag, prep, {}, endings, fallback, fallback_next};
    first[state_count] = row_count;
    ++state_count;
  }
  // A row of the latest state: it completes with `key` and enters `next`.
  constexpr void row(RowTest test, int operand, RowAction action, int parameter, bool prev, int key, int next) {
    if (row_count == max_rows) throw "a machine has more rows than a plan holds";
    rows[row_count++] = {test, operand, action, parameter, Flow::complete, prev, key, next};
    ++count[state_count - 1];
  }
};

// The states of a plan, each over its share of the plan's rows.
template <const Plan& P>
constexpr std::array<State, P.state_count> make_planned_states() {
  std::array<State, P.state_count> states{};
  for (std::size_t i = 0; i < states.size(); ++i) {
    states[i] = P.states[i];
    states[i].rows = std::span<const Row>(P.rows.data() + P.first[i], P.count[i]);
  }
  return states;
}

}  // namespace kit
