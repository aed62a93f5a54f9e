// rectangle_command: its member of the direct-entry family, its step machine,
// its closures and its main function.  In place of a marked selection it has
// an item list, asked with request_input_with_default and kept in a host
// parameter object; its x extent's select token is value_field_type itself.
#include "trevix3/commands/rectangle.h"

namespace trevix3::rectangle {
namespace {

using family::act::answers_prompt;
using family::act::close_pick;
using family::act::end_prologue;
using family::act::fill;
using family::act::flag_off;
using family::act::flag_on;
using family::act::has_type;
using kit::equals;
using kit::Flow;
using kit::is_marker;
using kit::is_value;
using kit::Row;
using kit::StateEntry;
using namespace direct_entry;
using namespace direct_entry::act;

extern const Command command;

constexpr int window = window_param;
constexpr int target = target_object_param;
constexpr int position = position_param;
constexpr int item_list = item_list_param;
constexpr int x_param = x_extent_param;
constexpr int y_param = y_extent_param;
constexpr int amount = apply_amount_param;
constexpr int closing_token = mk::closing_token;

// ORDER: the select tokens in parameter order; the fifth, value_field_type,
// selects the x extent.
constexpr int select_tokens[] = {window_token,         target_object_token, position_token,     item_list_token,
                                 mk::value_field_type, y_extent_token,      apply_amount_token, closing_token};

// A select token at a parameter step: each token by equal, but in the fifth
// place an input of the value type (input_has_type), not the type itself.
bool select_token(kit::Machine& m, LAOBJ* input, int) {
  for (int token : select_tokens) {
    if (token == mk::value_field_type ? has_type(m, input, token) : equal(input, m.k(token))) return true;
  }
  return false;
}

enum Label : int {
  window_label = 14,
  target_label = 15,
  position_label = 16,
  item_list_request = 17,
  item_list_store = 19,
  x_label = 20,
  x_conversion = 22,
  y_label = 23,
  y_conversion = 25,
  amount_label = 26,
  amount_conversion = 28,
  finishing = 29,
  closing = 30,
};

using namespace key;

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.
// clang-format off
constexpr Row fresh_rows[] = {
    {is_value,       0,                           nullptr,           0,         Flow::complete, false, step_1,             command_prompt},
};
constexpr Row prompt_rows[] = {
    {is_value,       0,                           nullptr,           0,         Flow::complete, true,  step_2,             dispatch},
};
constexpr Row dispatch_rows[] = {
    {equals,         window_token,                nullptr,           0,         Flow::complete, false, step_4,             window_label},
    {equals,         target_object_token,         nullptr,           0,         Flow::complete, false, step_8,             target_label},
    {equals,         position_token,              nullptr,           0,         Flow::complete, false, step_11,            position_label},
    {equals,         item_list_token,             nullptr,           0,         Flow::complete, false, step_14,            item_list_request},
    {is_marker,      mk::value_field_type,        nullptr,           0,         Flow::complete, false, step_17,            x_label},
    {equals,         y_extent_token,              nullptr,           0,         Flow::complete, false, step_20,            y_label},
    {equals,         apply_amount_token,          nullptr,           0,         Flow::complete, false, step_23,            amount_label},
    {equals,         closing_token,               apply_now,         0,         Flow::complete, false, step_26,            command_prompt},
    {is_value,       0,                           end_prologue,      0,         Flow::complete, false, step_3,             command_prompt},
};
constexpr Row window_rows[] = {
    {equals,         mk::toggle_on_token,         flag_on,           window,    Flow::complete, true,  step_5,             command_prompt},
    {equals,         mk::toggle_off_token,        flag_off,          window,    Flow::complete, true,  step_6,             command_prompt},
    {select_token,   0,                           fill,              window,    Flow::complete, true,  step_7,             dispatch},
};
constexpr Row target_rows[] = {
    {answers_prompt, 0,                           store_answer,      target,    Flow::complete, true,  step_9,             command_prompt},
    {select_token,   0,                           fill,              target,    Flow::complete, true,  step_10,            dispatch},
};
constexpr Row position_rows[] = {
    {has_type,       mk::picked_value_type,       store_typed,       position,  Flow::complete, true,  step_12,            command_prompt},
    {select_token,   0,                           fill_accept,       position,  Flow::complete, true,  step_13,            dispatch},
};
constexpr Row item_list_request_rows[] = {
    {is_value,       0,                           request_item_list, item_list, Flow::complete, false, item_list_made,     item_list_store},
    {is_value,       0,                           close_pick,        0,         Flow::complete, false, step_15,            command_prompt},
};
constexpr Row item_list_store_rows[] = {
    {select_token,   0,                           fill,              item_list, Flow::complete, false, step_16,            dispatch},
    {equals,         mk::value_stored_result,     fill,              item_list, Flow::complete, false, step_15,            command_prompt},
    {equals,         mk::value_stored_alt_result, nullptr,           0,         Flow::complete, false, item_list_retry,    item_list_request},
    {is_value,       0,                           fill,              item_list, Flow::complete, false, step_16,            dispatch},
};
constexpr Row x_rows[] = {
    {has_type,       mk::value_field_type,        nullptr,           0,         Flow::complete, true,  x_extent_taken,     x_conversion},
    {select_token,   0,                           fill,              x_param,   Flow::complete, true,  step_19,            dispatch},
};
constexpr Row x_conversion_rows[] = {
    {equals,         mk::input_retry_result,      kept_entry,        x_param,   Flow::complete, false, x_extent_retry,     x_label},
    {equals,         mk::input_accepted_result,   take_entry,        x_param,   Flow::complete, false, step_18,            command_prompt},
};
constexpr Row y_rows[] = {
    {has_type,       mk::value_field_type,        nullptr,           0,         Flow::complete, true,  y_extent_taken,     y_conversion},
    {select_token,   0,                           fill,              y_param,   Flow::complete, true,  step_22,            dispatch},
};
constexpr Row y_conversion_rows[] = {
    {equals,         mk::input_retry_result,      kept_entry,        y_param,   Flow::complete, false, y_extent_retry,     y_label},
    {equals,         mk::input_accepted_result,   take_entry,        y_param,   Flow::complete, false, step_21,            command_prompt},
};
constexpr Row amount_rows[] = {
    {has_type,       mk::value_field_type,        nullptr,           0,         Flow::complete, true,  apply_amount_taken, amount_conversion},
    {select_token,   0,                           fill,              amount,    Flow::complete, true,  step_25,            dispatch},
};
constexpr Row amount_conversion_rows[] = {
    {equals,         mk::input_retry_result,      kept_entry,        amount,    Flow::complete, false, apply_amount_retry, amount_label},
    {equals,         mk::input_accepted_result,   take_entry,        amount,    Flow::complete, false, step_24,            command_prompt},
};
constexpr Row closing_rows[] = {
    {equals,         mk::action_done_result,      restart_item_list, 0,         Flow::complete, false, show_all,           command_prompt},
};

constexpr auto both = kit::Endings::repeat_finish;
constexpr auto finish = kit::Endings::finish;
constexpr auto none = kit::Endings::none;
using family::act::close_run;
using family::act::open_pick;
using family::act::place_fresh_input;
using family::act::store_pick;
using family::act::take_input;

constexpr kit::State states[] = {
    // label            entry                    parameter  flag   preparation        rows                    endings fallback
    {fresh,             StateEntry::enter,       0,         false, nullptr,           fresh_rows,             finish, Flow::go, command_prompt},
    {command_prompt,    StateEntry::ask_initial, 0,         false, nullptr,           prompt_rows,            both,   Flow::go, dispatch},
    {dispatch,          StateEntry::enter,       0,         false, take_input,        dispatch_rows,          finish, Flow::go, window_label},
    {window_label,      StateEntry::ask,         window,    true,  nullptr,           window_rows,            both,   Flow::ask_again},
    {target_label,      StateEntry::ask,         target,    false, nullptr,           target_rows,            both,   Flow::ask_again},
    {position_label,    StateEntry::ask,         position,  false, place_fresh_input, position_rows,          both,   Flow::ask_again},
    {item_list_request, StateEntry::enter,       item_list, false, open_pick,         item_list_request_rows, both,   Flow::go, item_list_store},
    {item_list_store,   StateEntry::enter,       item_list, false, store_pick,        item_list_store_rows,   finish, Flow::go, x_label},
    {x_label,           StateEntry::ask,         x_param,   false, nullptr,           x_rows,                 both,   Flow::ask_again},
    {x_conversion,      StateEntry::enter,       x_param,   false, convert,           x_conversion_rows,      finish, Flow::ask_again},
    {y_label,           StateEntry::ask,         y_param,   false, nullptr,           y_rows,                 both,   Flow::ask_again},
    {y_conversion,      StateEntry::enter,       y_param,   false, convert,           y_conversion_rows,      finish, Flow::ask_again},
    {amount_label,      StateEntry::ask,         amount,    false, nullptr,           amount_rows,            both,   Flow::ask_again},
    {amount_conversion, StateEntry::enter,       amount,    false, convert,           amount_conversion_rows, finish, Flow::ask_again},
    {finishing,         StateEntry::enter,       0,         false, finish_item_list,  {},                     none,   Flow::stop},
    {closing,           StateEntry::enter,       0,         false, close_run,         closing_rows,           none,   Flow::stop},
};

// ORDER: the parameter table, in parameter order.
constexpr int parameter_entries[] = {
    window, form_item::window, target, form_item::target_object, position, form_item::position,
    item_list, form_item::item_list, x_param, form_item::x_extent, y_param, form_item::y_extent,
    amount, form_item::apply_amount, mk::closing_param, form_item::closing,
};

// ---------------------------------------------------------- local functions

constexpr kit::FieldRow fields[] = {
    // key              variable         field                 type
    {window,            window_flag,     field::window},
    {target,            target_object,   field::target_object},
    {position,          picked_value,    field::position,      mk::field_alt_type},
    {item_list,         item_list_value, field::item_list},
    {x_param,           x_extent,        field::x_extent,      mk::value_field_type},
    {y_param,           y_extent,        field::y_extent,      mk::value_field_type},
    {amount,            apply_amount,    field::apply_amount,  mk::value_field_type},
    {mk::closing_param, closing_value,   field::closing},
};
constexpr kit::FieldWriter field_writer{.roles = &family::field_roles, .rows = fields};

constexpr int cleared_at_reset[] = {picked_value, item_list_value, x_extent, y_extent, apply_amount, closing_value};
constexpr Reset reset_table{
    .window_flag = window_flag, .window_global = window_global, .target = target_object,
    .lookup = {2108, 2109, 2110}, .cleared = cleared_at_reset,
};

// rectangle_build (x, y, amount, position, item list, target); the extents
// are multiplied by the corners' factors unguarded.
constexpr int build_arguments[] = {x_extent, y_extent, apply_amount, picked_value, item_list_value, target_object};
constexpr NumberCheck computed[] = {{x_extent, x_param}, {y_extent, y_param}};
constexpr Apply apply_table{
    .build_script = 5946, .arguments = build_arguments, .lookup = {2121, 2122, 2123}, .numbers = computed,
};

constexpr int recorded[] = {target_object, picked_value, item_list_value, x_extent, y_extent, apply_amount};
constexpr Action action_table{.record = 2129, .record_cells = recorded, .before = BeforeBuild::release_item_list};

// ORDER Cell: the closures of cells 17 to 27.
constexpr kit::ClosureCell closures[] = {
    {reset_cell,             body<reset, command>},
    {keyword_entry_cell,     body<keyword_entry, command>},
    {store_item_list_cell,   body<store_item_list, command>},
    {set_window_flag_cell,   body<set_window_flag, command>},
    {use_item_list_cell,     body<use_item_list, command>},
    {apply_cell,             body<apply, command>},
    {show_window_cell,       body<show_window, command>},
    {entry_input_cell,       body<entry_input, command>},
    {action_cell,            body<action, command>},
    {release_item_list_cell, body<release_item_list, command>},
    {idle_cell,              body<idle, command>},
};

constexpr family::PendingStore pending_stores[] = {{item_list, store_item_list_cell}};
constexpr family::Setter setters[] = {{window, window_flag, set_window_flag_cell}};

constexpr Command command{
    .member = {
        .cell_count     = cell_count,
        .command_symbol = command_symbol,
        .cells = {
            .current_value      = input_value,
            .step_result        = result_value,
            .bracket_flag       = record_operation,
            .action_flag        = operation_open,
            .parameter_table    = parameter_table,
            .raw_entries        = entry_table,
            .pending_pick       = pending_selection,
            .initial            = reset_cell,
            .action             = action_cell,
            .alternative_finish = release_item_list_cell,
            .field_writer       = keyword_entry_cell,
        },
        .start              = {.parameter_entries = parameter_entries},
        .pending            = pending_stores,
        .setters            = setters,
        .states             = states,
        .select_tokens      = select_tokens,
        .fresh_label        = fresh,
        .finishing_label    = finishing,
        .closing_label      = closing,
        .bad_label_constant = 2107,
    },
    .fields        = &field_writer,
    .apply         = apply_cell,
    .entry_input   = entry_input_cell,
    .show_window   = show_window_cell,
    .window_flag   = window_flag,
    .window_global = window_global,
    .item_list     = {item_list, item_list_value, parameter_objects, 2085, use_item_list_cell},
    .window        = {2124, 2125, 2126, 2127, 2128},
    .reset         = &reset_table,
    .apply_table   = &apply_table,
    .action_table  = &action_table,
};
// clang-format on
static_assert(family::tables_hold(command.member, closures, reset_cell));

constexpr kit::MachineSpec machine = machine_spec(command);
constexpr kit::CommandShape shape{command_symbol, cell_count, closures, kit::machine_body<module, machine>,
                                  trevix3::op::run_command_engine};

}  // namespace

constinit const kit::CommandDefinition definition{kit::main_function<module, shape>, form_function, handlers};

}  // namespace trevix3::rectangle
