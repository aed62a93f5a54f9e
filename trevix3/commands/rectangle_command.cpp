// rectangle_command: its member of the direct-entry family, its step machine,
// its closures and its main function.  In place of a marked selection it has
// an item list, asked with request_input_with_default and kept in a host
// parameter object; its x extent's select token is value_field_type itself.
#include "trevix3/commands/direct_entry_steps.h"
#include "trevix3/commands/rectangle.h"

namespace trevix3::rectangle {
namespace {

using family::act::has_type;
using namespace direct_entry;
using namespace direct_entry::act;
using K = StepKind;

extern const Command command;

// A select token at a parameter step (below).
bool select_token(kit::Machine& m, LAOBJ* input, int);

// Its labels; a request's store and an amount's conversion are two labels on.
enum Label : int {
  window_label = 14,
  target_label = 15,
  position_label = 16,
  item_list_request = 17,
  x_label = 20,
  y_label = 23,
  amount_label = 26,
  finishing = 29,
  closing_label = 30,
};

using namespace key;

// The steps, in parameter order: kind, parameter, select token, label, the
// key the dispatch signals on the token, and the keys of the step's rows
// (direct_entry_steps.h gives each kind's keys in order).  The dispatch
// takes the x extent's token by identity.
// clang-format off
constexpr Step step_list[] = {
    // kind        parameter      token            label              dispatch rows
    {K::flag,      window.key,    window.token,    window_label,      step_4,  {step_5, step_6, step_7}},
    {K::answer,    target.key,    target.token,    target_label,      step_8,  {step_9, step_10}},
    {K::typed,     position.key,  position.token,  position_label,    step_11, {step_12, step_13}},
    {K::item_list, item_list.key, item_list.token, item_list_request, step_14, {item_list_made, step_15, step_16, item_list_retry}},
    {.kind = K::amount, .parameter = x_size.key, .token = x_size.token, .label = x_label, .select_key = step_17,
     .keys = {x_extent_taken, step_19, x_extent_retry, step_18}, .select_test = kit::is_marker},
    {K::amount,    y_size.key,    y_size.token,    y_label,           step_20, {y_extent_taken, step_22, y_extent_retry, step_21}},
    {K::amount,    amount.key,    amount.token,    amount_label,      step_23, {apply_amount_taken, step_25, apply_amount_retry, step_24}},
};
constexpr Steps steps{
    .steps = step_list, .fresh_key = step_1, .prompt_key = step_2, .prologue_key = step_3, .closing_key = step_26,
    .show_all_key = show_all, .finishing = finishing, .finish = finish_item_list,
    .closing = closing_label, .restart = restart_item_list, .token_test = select_token,
};
using machine_table = StepMachine<steps>;

// A select token at a parameter step: each of the machine's select tokens by
// equal, but in the x extent's place (value_field_type) an input of the value
// type (input_has_type), not the type itself.
bool select_token(kit::Machine& m, LAOBJ* input, int) {
  for (int token : m.spec().select_tokens) {
    if (token == mk::value_field_type ? has_type(m, input, token) : equal(input, m.k(token))) return true;
  }
  return false;
}

// ---------------------------------------------------------- local functions

constexpr kit::FieldWriter field_writer{.roles = &family::field_roles, .rows = parameters};

constexpr int cleared_at_reset[] = {picked_value, item_list_value, x_extent, y_extent, apply_amount, closing_value};
constexpr Reset reset_table{
    .window_flag = window_flag, .window_global = window_global, .target = target_object,
    .lookup = {2108, 2109, 2110}, .cleared = cleared_at_reset,
};

// rectangle_build (x, y, amount, position, item list, target); the extents
// are multiplied by the corners' factors unguarded.
constexpr int build_arguments[] = {x_extent, y_extent, apply_amount, picked_value, item_list_value, target_object};
constexpr NumberCheck computed[] = {{x_extent, x_size.key}, {y_extent, y_size.key}};
constexpr Apply apply_table{
    .build_script = 5946, .arguments = build_arguments, .lookup = {2121, 2122, 2123}, .numbers = computed,
};

constexpr int recorded[] = {target_object, picked_value, item_list_value, x_extent, y_extent, apply_amount};
constexpr Action action_table{.record = 2129, .record_cells = recorded, .before = BeforeBuild::release_item_list};

// ORDER Cell: the closures of cells 17 to 27.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell,     body<reset, command>},
    {fill_fields_cell,     body<keyword_entry, command>},
    {store_item_list_cell, body<store_item_list, command>},
    {set_window_flag_cell, body<set_window_flag, command>},
    {use_item_list_cell,   body<use_item_list, command>},
    {apply_cell,           body<apply, command>},
    {show_window_cell,     body<show_window, command>},
    {entry_property_cell,     body<entry_input, command>},
    {action_cell,          body<action, command>},
    {clear_selection_cell, body<release_item_list, command>},
    {idle_cell,            body<idle, command>},
};

constexpr family::PendingStore pending_stores[] = {{item_list.key, store_item_list_cell}};

constexpr Command command{
    .member = kit::family::make_member<Cell>({
        .command_symbol     = command_symbol,
        .parameters         = parameters,
        .pending            = pending_stores,
        .states             = machine_table::states,
        .fresh_label        = fresh,
        .finishing_label    = finishing,
        .closing_label      = closing_label,
        .bad_label_constant = 2107,
    }),
    .fields        = &field_writer,
    .apply         = apply_cell,
    .entry_input   = entry_property_cell,
    .show_window   = show_window_cell,
    .window_flag   = window_flag,
    .window_global = window_global,
    .item_list     = {item_list.key, item_list_value, parameter_objects, 2085, use_item_list_cell},
    .window        = {2124, 2125, 2126, 2127, 2128},
    .reset         = &reset_table,
    .apply_table   = &apply_table,
    .action_table  = &action_table,
};
// clang-format on

}  // namespace

constinit const kit::CommandDefinition definition =
    family::definition<command.member, closures>(form_function, handlers);

}  // namespace trevix3::rectangle
