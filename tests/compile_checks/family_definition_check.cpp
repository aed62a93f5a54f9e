// A command's definition checks its tables as it compiles
// (kit::family::tables_hold).  This file is built twice: as it stands, where
// the tables hold and it must compile, and with SELECT_TOKEN_TWICE defined,
// where two parameters share a select token and the build must stop at the
// definition's check.
#include "kit/family.h"

namespace {

enum Cell : int {
  current_value = 1,
  own_value,
  other_value,
  init_values_cell,
  cell_count = init_values_cell,
};

#ifdef SELECT_TOKEN_TWICE
constexpr int other_token = 20;
#else
constexpr int other_token = 21;
#endif
constexpr kit::family::Parameter parameters[] = {
    {.key = 10, .token = 20, .variable = own_value, .field = 30},
    {.key = 11, .token = other_token, .variable = other_value, .field = 31},
};

bool any_input(kit::Machine&, LAOBJ*, int) { return true; }
constexpr kit::Row to_two[] = {{any_input, 0, nullptr, 0, kit::Flow::complete, false, 5, 2}};
constexpr kit::Row close_plain[] = {{any_input, 0, nullptr, 0, kit::Flow::close, false, 0, 0}};
constexpr kit::State states[] = {
    {1, kit::StateEntry::enter, 0, false, nullptr, to_two},
    {2, kit::StateEntry::ask_initial, 0, false, nullptr, close_plain, kit::Endings::repeat_finish,
     kit::Flow::ask_again},
};

void body(LAOBJ**) {}
constexpr kit::ClosureCell closures[] = {{init_values_cell, body}};

constexpr kit::family::Member command = kit::family::make_member<Cell>({
    .command_symbol = 1,
    .parameters = parameters,
    .states = states,
    .fresh_label = 1,
    .closing_label = 2,
});

kit::Module module{"family_definition_check", nullptr, 0, {}, 0};
constexpr kit::family::Definitions definitions{nullptr, nullptr, {}, 0};

}  // namespace

extern constinit const kit::CommandDefinition definition;
constinit const kit::CommandDefinition definition =
    kit::family::definition<module, definitions, command, closures>(nullptr, {});
