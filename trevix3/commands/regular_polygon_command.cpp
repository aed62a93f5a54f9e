// regular_polygon_command: its member of the direct-entry family, its step
// machine, its closures and its main function.  Besides the family's kinds it
// has a corner choice, accepted from a list of inputs and coerced by the host
// through the command's choice table, and a side count that only a whole
// number of at least three passes.
#include "trevix3/commands/regular_polygon.h"

namespace trevix3::regular_polygon {
namespace {

using family::var;
using family::vv;
using family::act::answers_prompt;
using family::act::close_pick;
using family::act::end_prologue;
using family::act::fill;
using family::act::flag_off;
using family::act::flag_on;
using family::act::has_type;
using kit::any_token;
using kit::equals;
using kit::Flow;
using kit::is_member;
using kit::is_number;
using kit::is_value;
using kit::Row;
using kit::StateEntry;
using namespace direct_entry;
using namespace direct_entry::act;

extern const Command command;

constexpr int window = window_param;
constexpr int target = target_object_param;
constexpr int typed = typed_pick_param;
constexpr int selection = selection_param;
constexpr int first = first_amount_param;
constexpr int corner = corner_param;
constexpr int second = second_amount_param;
constexpr int sides = side_count_param;
constexpr int closing_token = mk::closing_token;

// A listed corner input: coerced by the host through the corner's choices; a
// value it gives becomes the corner flag and its field is written (the step's
// result), NIL stores nothing.
LAOBJ* choose_corner(kit::Machine& m, LAOBJ* input, int) {
  LAOBJ* choices = family::plist_get(m, var(m, choice_table), vv(corner));
  LAOBJ* value = m.call(trevix3::op::coerce_input_to_type, {vv(mk::choice_field_type), input, choices});
  if (value == family::NIL) return family::NIL;
  var(m, corner_flag) = value;
  return fill(m, input, corner);
}

// Any other value at the corner step: handed to the host with the list.
LAOBJ* apply_choice(kit::Machine& m, LAOBJ* input, int) {
  m.call(trevix3::op::apply_choice_input, {input, vv(corner_inputs)});
  return family::NIL;
}

enum Label : int {
  window_label = 15,
  target_label = 16,
  typed_label = 17,
  selection_request = 18,
  selection_store = 20,
  first_label = 21,
  first_conversion = 23,
  corner_label = 24,
  second_label = 25,
  second_conversion = 27,
  sides_label = 28,
  sides_conversion = 30,
  finishing = 31,
  closing = 32,
};

using namespace key;

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.
// clang-format off
constexpr Row fresh_rows[] = {
    {is_value,       0,                          nullptr,        0,         Flow::complete, false, step_1,              command_prompt},
};
constexpr Row prompt_rows[] = {
    {is_value,       0,                          nullptr,        0,         Flow::complete, true,  step_2,              dispatch},
};
constexpr Row dispatch_rows[] = {
    {equals,         window_token,               nullptr,        0,         Flow::complete, false, step_4,              window_label},
    {equals,         target_object_token,        nullptr,        0,         Flow::complete, false, step_8,              target_label},
    {equals,         typed_pick_token,           nullptr,        0,         Flow::complete, false, step_11,             typed_label},
    {equals,         selection_token,            nullptr,        0,         Flow::complete, false, step_14,             selection_request},
    {equals,         first_amount_token,         nullptr,        0,         Flow::complete, false, step_17,             first_label},
    {equals,         corner_token,               nullptr,        0,         Flow::complete, false, step_20,             corner_label},
    {equals,         second_amount_token,        nullptr,        0,         Flow::complete, false, step_23,             second_label},
    {equals,         side_count_token,           nullptr,        0,         Flow::complete, false, step_26,             sides_label},
    {equals,         closing_token,              apply_now,      0,         Flow::complete, false, step_29,             command_prompt},
    {is_value,       0,                          end_prologue,   0,         Flow::complete, false, step_3,              command_prompt},
};
constexpr Row window_rows[] = {
    {equals,         mk::toggle_on_token,        flag_on,        window,    Flow::complete, true,  step_5,              command_prompt},
    {equals,         mk::toggle_off_token,       flag_off,       window,    Flow::complete, true,  step_6,              command_prompt},
    {any_token,      0,                          fill,           window,    Flow::complete, true,  step_7,              dispatch},
};
constexpr Row target_rows[] = {
    {answers_prompt, 0,                          store_answer,   target,    Flow::complete, true,  step_9,              command_prompt},
    {any_token,      0,                          fill,           target,    Flow::complete, true,  step_10,             dispatch},
};
constexpr Row typed_rows[] = {
    {has_type,       mk::picked_value_type,      store_typed,    typed,     Flow::complete, true,  step_12,             command_prompt},
    {any_token,      0,                          fill_accept,    typed,     Flow::complete, true,  step_13,             dispatch},
};
constexpr Row selection_request_rows[] = {
    {is_value,       0,                          select,         selection, Flow::complete, false, selection_made,      selection_store},
    {is_value,       0,                          close_pick,     0,         Flow::complete, false, step_15,             command_prompt},
};
constexpr Row selection_store_rows[] = {
    {any_token,      0,                          fill,           selection, Flow::complete, false, step_16,             dispatch},
    {equals,         mk::value_stored_result,    fill,           selection, Flow::complete, false, step_15,             command_prompt},
    {is_value,       0,                          fill,           selection, Flow::complete, false, step_16,             dispatch},
};
constexpr Row first_rows[] = {
    {has_type,       mk::value_field_type,       nullptr,        0,         Flow::complete, true,  first_amount_taken,  first_conversion},
    {any_token,      0,                          fill,           first,     Flow::complete, true,  step_19,             dispatch},
};
constexpr Row first_conversion_rows[] = {
    {equals,         mk::input_retry_result,     kept_entry,     first,     Flow::complete, false, first_amount_retry,  first_label},
    {equals,         mk::input_accepted_result,  take_entry,     first,     Flow::complete, false, step_18,             command_prompt},
};
constexpr Row corner_rows[] = {
    {is_member,      corner_inputs,              choose_corner,  corner,    Flow::complete, true,  step_21,             command_prompt},
    {any_token,      0,                          nullptr,        0,         Flow::complete, true,  step_22,             dispatch},
    {is_value,       0,                          apply_choice,   corner,    Flow::complete, true,  step_22,             command_prompt},
};
constexpr Row second_rows[] = {
    {has_type,       mk::value_field_type,       nullptr,        0,         Flow::complete, true,  second_amount_taken, second_conversion},
    {any_token,      0,                          fill,           second,    Flow::complete, true,  step_25,             dispatch},
};
constexpr Row second_conversion_rows[] = {
    {equals,         mk::input_retry_result,     kept_entry,     second,    Flow::complete, false, second_amount_retry, second_label},
    {equals,         mk::input_accepted_result,  take_entry,     second,    Flow::complete, false, step_24,             command_prompt},
};
constexpr Row sides_rows[] = {
    {is_number,      0,                          nullptr,        0,         Flow::complete, true,  side_count_taken,    sides_conversion},
    {any_token,      0,                          fill,           sides,     Flow::complete, true,  step_28,             dispatch},
};
constexpr Row sides_conversion_rows[] = {
    {equals,         mk::input_retry_result,     kept_entry,     sides,     Flow::complete, false, side_count_retry,    sides_label},
    {equals,         mk::input_accepted_result,  take_entry,     sides,     Flow::complete, false, step_27,             command_prompt},
};
constexpr Row closing_rows[] = {
    {equals,         mk::action_done_result,     restart_marked, 0,         Flow::complete, false, show_all,            command_prompt},
};

constexpr auto both = kit::Endings::repeat_finish;
constexpr auto finish = kit::Endings::finish;
constexpr auto none = kit::Endings::none;
using family::act::close_run;
using family::act::open_pick;
using family::act::place_fresh_input;
using family::act::refresh_run;
using family::act::store_pick;
using family::act::take_input;
constexpr auto convert_sides = kit::convert_by_closure<convert_side_count_cell>;

constexpr kit::State states[] = {
    // label            entry                    parameter  flag   preparation        rows                    endings fallback
    {fresh,             StateEntry::enter,       0,         false, nullptr,           fresh_rows,             finish, Flow::go, command_prompt},
    {command_prompt,    StateEntry::ask_initial, 0,         false, nullptr,           prompt_rows,            both,   Flow::go, dispatch},
    {dispatch,          StateEntry::enter,       0,         false, take_input,        dispatch_rows,          finish, Flow::go, window_label},
    {window_label,      StateEntry::ask,         window,    true,  nullptr,           window_rows,            both,   Flow::ask_again},
    {target_label,      StateEntry::ask,         target,    false, nullptr,           target_rows,            both,   Flow::ask_again},
    {typed_label,       StateEntry::ask,         typed,     false, place_fresh_input, typed_rows,             both,   Flow::ask_again},
    {selection_request, StateEntry::enter,       selection, false, open_pick,         selection_request_rows, both,   Flow::go, selection_store},
    {selection_store,   StateEntry::enter,       selection, false, store_pick,        selection_store_rows,   finish, Flow::go, first_label},
    {first_label,       StateEntry::ask,         first,     false, nullptr,           first_rows,             both,   Flow::ask_again},
    {first_conversion,  StateEntry::enter,       first,     false, convert,           first_conversion_rows,  finish, Flow::ask_again},
    {corner_label,      StateEntry::ask,         corner,    false, nullptr,           corner_rows,            both,   Flow::go, second_label},
    {second_label,      StateEntry::ask,         second,    false, nullptr,           second_rows,            both,   Flow::ask_again},
    {second_conversion, StateEntry::enter,       second,    false, convert,           second_conversion_rows, finish, Flow::ask_again},
    {sides_label,       StateEntry::ask,         sides,     false, nullptr,           sides_rows,             both,   Flow::ask_again},
    {sides_conversion,  StateEntry::enter,       sides,     false, convert_sides,     sides_conversion_rows,  finish, Flow::ask_again},
    {finishing,         StateEntry::enter,       0,         false, refresh_run,       {},                     none,   Flow::stop},
    {closing,           StateEntry::enter,       0,         false, close_run,         closing_rows,           none,   Flow::stop},
};

// ORDER: the parameter table and the select tokens, in parameter order.
constexpr int parameter_entries[] = {
    window, form_item::window, target, form_item::target_object, typed, form_item::typed_pick,
    selection, form_item::selection, first, form_item::first_amount, corner, form_item::corner,
    second, form_item::second_amount, sides, form_item::side_count, mk::closing_param, form_item::closing,
};
constexpr int select_tokens[] = {window_token, target_object_token, typed_pick_token, selection_token,
                                 first_amount_token, corner_token, second_amount_token, side_count_token,
                                 closing_token};

// The corner's two choices (557 a 559 b 561 c choice_option_key d).
constexpr family::ChoiceRecord corner_records[] = {{1690, 1691, 1692, 1693}, {1694, 1695, 1696, 1697}};
constexpr family::ChoiceList choice_lists[] = {{corner, corner_records}};

// ---------------------------------------------------------- local functions

constexpr kit::FieldRow fields[] = {
    // key              variable         field                 type                  converted
    {window,            window_flag,     field::window},
    {target,            target_object,   field::target_object},
    {typed,             picked_value,    field::typed_pick,    mk::field_alt_type},
    {selection,         selection_value, field::selection},
    {first,             first_amount,    field::first_amount,  mk::value_field_type},
    {corner,            corner_flag,     field::corner,        0,                    true},
    {second,            second_amount,   field::second_amount, mk::value_field_type},
    {sides,             side_count,      field::side_count},
    {mk::closing_param, closing_value,   field::closing},
};
constexpr kit::FieldWriter field_writer{.roles = &family::field_roles, .rows = fields,
                                        .choice_type = mk::choice_field_type, .choice_lists = choice_table};

// The reset sets the corner to the flat placement.
void flat_corner(kit::Closure& c) { var(c, corner_flag) = kit::fixnum(0); }
constexpr int cleared_at_reset[] = {picked_value, selection_value, first_amount, second_amount, side_count,
                                    closing_value};
constexpr Reset reset_table{
    .window_flag = window_flag, .window_global = window_global, .target = target_object,
    .lookup = {1761, 1762, 1763}, .cleared = cleared_at_reset, .marks = true, .settle = flat_corner,
};

// A side count: a whole number of at least three.  The build repeats the
// side count - 1 times and divides by the count.
constexpr LeastNumber least_sides{3, true, 1777};
int refused_sides(kit::Closure& c) { return is_least(var(c, side_count), least_sides) ? 0 : sides; }

// regular_polygon_build (amount, size, position, selection, target, sides,
// corner); the size is halved and the corner compared as a number.
constexpr int build_arguments[] = {second_amount, first_amount, picked_value, selection_value, target_object,
                                   side_count,    corner_flag};
constexpr NumberCheck computed[] = {{first_amount, first}, {corner_flag, corner}};
constexpr Apply apply_table{
    .build_script = 5942, .arguments = build_arguments, .lookup = {1774, 1775, 1776},
    .numbers = computed, .refused = refused_sides,
};

constexpr int recorded[] = {target_object, picked_value, selection_value, first_amount, corner_flag, second_amount,
                            side_count};
constexpr Action action_table{.record = 1783, .record_cells = recorded, .before = BeforeBuild::refresh};

constexpr CheckedConversion side_conversion{trevix3::op::convert_step_input_d, check_side_count_cell};

// ORDER Cell: the closures of cells 18 to 29.
constexpr kit::ClosureCell closures[] = {
    {reset_cell,              body<reset, command>},
    {keyword_entry_cell,      body<keyword_entry, command>},
    {store_selection_cell,    body<store_marked_selection, command>},
    {convert_side_count_cell, body<side_conversion, checked_conversion, command>},
    {set_window_flag_cell,    body<set_window_flag, command>},
    {apply_cell,              body<apply, command>},
    {check_side_count_cell,   body<least_sides, check_least, command>},
    {show_window_cell,        body<show_window, command>},
    {entry_input_cell,        body<entry_input, command>},
    {action_cell,             body<action, command>},
    {refresh_cell,            body<refresh, command>},
    {idle_cell,               body<idle, command>},
};

constexpr family::PendingStore pending_stores[] = {{selection, store_selection_cell}};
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
            .choice_lists       = choice_table,
            .raw_entries        = entry_table,
            .pending_pick       = pending_selection,
            .initial            = reset_cell,
            .action             = action_cell,
            .alternative_finish = refresh_cell,
            .field_writer       = keyword_entry_cell,
        },
        .start              = {.parameter_entries = parameter_entries, .choice_lists = choice_lists},
        .pending            = pending_stores,
        .setters            = setters,
        .states             = states,
        .select_tokens      = select_tokens,
        .fresh_label        = fresh,
        .finishing_label    = finishing,
        .closing_label      = closing,
        .bad_label_constant = 1760,
    },
    .fields          = &field_writer,
    .apply           = apply_cell,
    .entry_input     = entry_input_cell,
    .show_window     = show_window_cell,
    .window_flag     = window_flag,
    .selection_value = selection_value,
    .window_global   = window_global,
    .selection_unit  = 1734,
    .window          = {1778, 1779, 1780, 1781, 1782},
    .reset           = &reset_table,
    .apply_table     = &apply_table,
    .action_table    = &action_table,
};
// clang-format on
static_assert(family::tables_hold(command.member, closures, reset_cell));

constexpr kit::MachineSpec machine = machine_spec(command);
constexpr kit::CommandShape shape{command_symbol, cell_count, closures, kit::machine_body<module, machine>,
                                  trevix3::op::run_command_engine};

}  // namespace

constinit const kit::CommandDefinition definition{kit::main_function<module, shape>, form_function, handlers};

}  // namespace trevix3::regular_polygon
