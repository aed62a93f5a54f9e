// The checks a module's handler registrations pass when it loads, the
// checks of the command tables made when they compile, and the command
// family's member made from a command's names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kit/command.h"
#include "kit/handlers.h"
#include "kit/machine.h"
#include "tests/support.h"
#include "trevix2/commands/command_family.h"

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------- at load time

TEST(HandlerChecks, AUnitWhoseHandlersBreakACheckStopsTheLoadBeforeAnyHostCall) {
  fs::path dir = fs::path(QUARNEL_TEST_DIR) / "bad-handlers";
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(fs::path(QUARNEL_TEST_DIR) / "modules" / "bad_handlers.so", dir / "bad_handlers.so");
  auto load = [&](int which) {
    std::ofstream(dir / "bad_handlers.data") << "constants 12\n0 " << which << "\nend\n";
    return test::run("load bad_handlers\n", "all", "", dir.string());
  };
  // Without a unit the module loads, and the trace holds what the
  // initializer itself does.
  test::SessionRun plain = load(0);
  ASSERT_EQ(plain.status, 0) << plain.err;
  struct Case {
    int which;
    const char* message;
  } cases[] = {
      {1, "bad_handlers: the handlers of command constant 1 number 2, not 3"},
      {2, "bad_handlers: the handlers of command constant 1 repeat key 3"},
      {3, "bad_handlers: the handlers of command constant 1 include key 12, which is no constant of the module"},
  };
  for (const Case& k : cases) {
    // The error stops the load, and the check comes first: the unit made no
    // host call of its own.
    test::SessionRun r = load(k.which);
    EXPECT_EQ(r.out, plain.out + "!! " + k.message + "\n") << k.which;
  }
}

// -------------------------------------------------------- at compile time

bool any_input(kit::Machine&, LAOBJ*, int) { return true; }

using kit::Flow;
using kit::Row;
using kit::State;
using kit::StateEntry;

constexpr Row to_two[] = {{any_input, 0, nullptr, 0, Flow::complete, false, 5, 2}};
constexpr Row to_nine[] = {{any_input, 0, nullptr, 0, Flow::complete, false, 5, 9}};
constexpr Row go_with_key[] = {{any_input, 0, nullptr, 0, Flow::go, false, 5, 2}};
constexpr Row stop_with_next[] = {{any_input, 0, nullptr, 0, Flow::stop, false, 0, 2}};
constexpr Row close_plain[] = {{any_input, 0, nullptr, 0, Flow::close, false, 0, 0}};

constexpr State good[] = {
    {1, StateEntry::enter, 0, false, nullptr, to_two, kit::Endings::finish, Flow::go, 2},
    {2, StateEntry::ask_initial, 0, false, nullptr, close_plain, kit::Endings::repeat_finish, Flow::ask_again},
    {3, StateEntry::enter, 0, false, nullptr, {}, kit::Endings::none, Flow::stop},
};
constexpr State label_twice[] = {good[0], good[1], good[2], good[2]};
constexpr State next_unknown[] = {{1, StateEntry::enter, 0, false, nullptr, to_nine}, good[1], good[2]};
constexpr State fallback_unknown[] = {
    {1, StateEntry::enter, 0, false, nullptr, to_two, kit::Endings::finish, Flow::go, 7}, good[1], good[2]};
constexpr State go_keyed[] = {{1, StateEntry::enter, 0, false, nullptr, go_with_key}, good[1], good[2]};
constexpr State stop_next[] = {{1, StateEntry::enter, 0, false, nullptr, stop_with_next}, good[1], good[2]};
constexpr State label_too_large[] = {good[0], good[1], {kit::max_labels, StateEntry::enter, 0, false, nullptr, {}}};

static_assert(kit::machine_table_holds(good, 1, 3, 2));
static_assert(!kit::machine_table_holds(good, 1, 3, 4));  // no closing state
static_assert(!kit::machine_table_holds(label_twice, 1, 3, 2));
static_assert(!kit::machine_table_holds(next_unknown, 1, 3, 2));
static_assert(!kit::machine_table_holds(fallback_unknown, 1, 3, 2));
static_assert(!kit::machine_table_holds(go_keyed, 1, 3, 2));
static_assert(!kit::machine_table_holds(stop_next, 1, 3, 2));
static_assert(!kit::machine_table_holds(label_too_large, 1, 2, 2));

using kit::HandlerKind;
using kit::PanelCall;
using kit::PanelOp;

constexpr PanelCall message_only[] = {{PanelOp::message, 3}};
constexpr kit::Handler handlers_good[] = {
    {1, kit::no_calls, HandlerKind::close_handler},      {2, kit::no_calls, HandlerKind::open_handler},
    {3, kit::no_calls, HandlerKind::show_all_handler},   {4, kit::no_calls, HandlerKind::tag_first_handler},
    {5, kit::no_calls, HandlerKind::tag_second_handler}, {6, message_only, HandlerKind::message_handler},
    {7, kit::no_calls, HandlerKind::noop_handler},
};
constexpr kit::Handler handlers_out_of_order[] = {handlers_good[1], handlers_good[0], handlers_good[2],
                                                  handlers_good[3], handlers_good[4]};
constexpr kit::Handler handlers_wrong_kind[] = {
    handlers_good[0], handlers_good[1], handlers_good[2],
    handlers_good[3], handlers_good[4], {6, message_only, HandlerKind::noop_handler},
};
constexpr kit::Handler handlers_key_twice[] = {handlers_good[0], handlers_good[1],
                                               handlers_good[2], handlers_good[3],
                                               handlers_good[4], {1, kit::no_calls, HandlerKind::noop_handler}};

static_assert(kit::handler_table_holds(handlers_good));
static_assert(!kit::handler_table_holds(std::span(handlers_good, 4)));  // a fixed handler missing
static_assert(!kit::handler_table_holds(handlers_out_of_order));
static_assert(!kit::handler_table_holds(handlers_wrong_kind));
static_assert(!kit::handler_table_holds(handlers_key_twice));

void body(LAOBJ**) {}
constexpr kit::ClosureCell closures_good[] = {{4, body}, {5, body}, {6, body}};
constexpr kit::ClosureCell closures_gap[] = {{4, body}, {6, body}, {7, body}};

static_assert(kit::closure_table_holds(closures_good, 4, 6));
static_assert(!kit::closure_table_holds(closures_good, 4, 7));  // a cell without its closure
static_assert(!kit::closure_table_holds(closures_gap, 4, 6));

// ------------------------------------------------- a member from its names

namespace member {

using trevix2::family::Member;
using trevix2::family::Parameter;

// A command's cells: two with the words of family roles, one of its own, and
// no amount; a marked parameter with the state field of its pair.
enum Cell : int {
  current_value = 1,
  object_value,
  marked_value,
  own_value,
  init_values_cell,
  fill_fields_cell,
  cell_count = fill_fields_cell,
};
constexpr Parameter own{.key = 10, .token = 20, .variable = own_value, .field = 30};
constexpr Parameter object{.key = 11, .token = 21, .variable = object_value, .field = 31};
constexpr Parameter marked{.key = 12, .token = 22, .variable = marked_value, .field = 32, .state_field = 33};
constexpr Parameter token_again{.key = 13, .token = 20, .variable = own_value, .field = 34};
constexpr Parameter closure_value{.key = 14, .token = 24, .variable = init_values_cell, .field = 35};
constexpr Parameter parameters[] = {own, object, marked};
constexpr Parameter tokens_twice[] = {own, object, marked, token_again};
constexpr Parameter variable_a_closure[] = {own, object, marked, closure_value};
constexpr kit::ClosureCell closures[] = {{init_values_cell, body}, {fill_fields_cell, body}};

constexpr Member with(std::span<const Parameter> p, std::span<const State> states = good) {
  return trevix2::family::make_member<Cell>({
      .command_symbol = 1,
      .object_request_unit = 0,
      .marked_request_unit = 0,
      .selection_request_unit = 0,
      .last_window = 0,
      .aux_window = 0,
      .parameters = p,
      .start_steps = {},
      .states = states,
      .fresh_label = 1,
      .finishing_label = 3,
      .closing_label = 2,
      .bad_label_constant = 0,
  });
}
constexpr Member made = with(parameters);

// The cells by role come from the enum's words, a role it has no word for is
// 0, and the parameters of fixed role are those whose variables are the
// role's cells.
static_assert(made.cell_count == 6);
static_assert(made.cells.current_value == 1 && made.cells.marked_value == 3 && made.cells.fill_fields == 6);
static_assert(made.cells.amount_value == 0 && made.cells.may_change == 0);
static_assert(made.object_param == 11 && made.marked_param == 12 && made.marked_state_field == 33);
static_assert(made.amount_param == 0 && made.selection_param == 0);

// A fresh start's choice list for a parameter the command does not have.
constexpr kit::family::ChoiceList unknown_choice[] = {{.parameter = 99, .records = {}}};
constexpr Member choosing_unknown = [] {
  Member m = made;
  m.start.choice_lists = unknown_choice;
  return m;
}();

// The third state of `good` replaced: by one that names a parameter the
// command does not have; by an ask state, which in a command without a
// parameter table (this one) must have a prompt of its own.
constexpr State unknown_state[] = {good[0], good[1], {3, StateEntry::enter, 99, false, nullptr, {}}};
constexpr State unprompted_ask[] = {good[0], good[1], {3, StateEntry::ask, 10, false, nullptr, {}}};
constexpr State prompted_ask[] = {
    good[0], good[1], {3, StateEntry::ask, 10, false, nullptr, {}, kit::Endings::none, Flow::stop, 0, 40}};
constexpr Member naming_unknown = with(parameters, unknown_state);
constexpr Member asking_unprompted = with(parameters, unprompted_ask);

static_assert(kit::family::tables_hold(made, closures));
static_assert(kit::family::tables_hold(with(parameters, prompted_ask), closures));
static_assert(!kit::family::tables_hold(with(tokens_twice), closures));        // a select token twice
static_assert(!kit::family::tables_hold(with(variable_a_closure), closures));  // a variable in a closure cell
static_assert(!kit::family::tables_hold(made, std::span(closures, 1)));        // a closure cell left empty
static_assert(!kit::family::tables_hold(choosing_unknown, closures));          // a choice list of no parameter
static_assert(!kit::family::tables_hold(naming_unknown, closures));            // a state of no parameter
static_assert(!kit::family::tables_hold(asking_unprompted, closures));         // an ask state without a prompt

}  // namespace member

}  // namespace
