// slope_angle_command: its member of the direct-entry family, its step
// machine, its closures and its main function.  Besides the family's kinds
// it has an end size that is either entered or fixed: the two tokens switch
// the command's variables and the option field before the machine goes on,
// the fixed end has a step without a prompt (label 27), and a build with the
// fixed end takes constant 1519 as its end size.  Its circle size passes
// only as a number of at least one.
#include "trevix3/commands/slope_angle.h"

namespace trevix3::slope_angle {
namespace {

using family::NIL;
using family::T;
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
constexpr int circle = circle_size_param;
constexpr int end = end_size_param;
constexpr int fixed = fixed_end_param;
constexpr int second = second_amount_param;
constexpr int closing_token = mk::closing_token;

// ------------------------------------------------------ the end size's state

// The option field: unmarked while the end size is entered, marked while it
// is fixed.
void show_option(kit::Closure& c, int state) {
  c.call(trevix3::op::set_form_field,
         {vv(mk::field_key_keyword), vv(end_size_option_field), vv(mk::field_value_keyword), vv(state)});
}
// The end size's parameter adjoined to, or removed from, the entered keys.
void mark_entered(kit::Closure& c, bool entered) {
  LAOBJ*& keys = var(c, entered_value_keys);
  keys = entered ? c.call_primitive(Ladjoin, {vv(end), keys}) : c.call(trevix3::op::remove_from_list, {vv(end), keys});
}
LAOBJ* write_field(kit::Closure& c, int parameter) { return family::fill(c, command.member, parameter); }

// slope_angle_end_size_token at label 6: the end size entered, from the one
// remembered.
LAOBJ* choose_entered_end(kit::Machine& m, LAOBJ*, int) {
  var(m, fixed_end_flag) = NIL;
  write_field(m, fixed);
  LAOBJ* remembered = family::plist_get(m, var(m, remembered_values), vv(end));
  mark_entered(m, true);
  show_option(m, mk::field_state_unmarked);
  var(m, end_size) = remembered;
  write_field(m, end);
  return NIL;
}

// slope_angle_fixed_end_token at label 6: the entered end size dropped (the
// fixed end flag is left as it is).
LAOBJ* drop_entered_end(kit::Machine& m, LAOBJ*, int) {
  var(m, end_size) = NIL;
  mark_entered(m, false);
  show_option(m, mk::field_state_marked);
  write_field(m, end);
  return NIL;
}

// Label 27 with a value: the fixed end chosen; the end size's field is the
// step's result.
LAOBJ* choose_fixed_end(kit::Machine& m, LAOBJ*, int) {
  var(m, fixed_end_flag) = T;
  write_field(m, fixed);
  var(m, end_size) = NIL;
  mark_entered(m, false);
  show_option(m, mk::field_state_marked);
  return write_field(m, end);
}

// Label 26 with the end size accepted: kept and remembered; the end size is
// the step's result.
LAOBJ* keep_entered_end(kit::Machine& m, LAOBJ*, int) {
  var(m, end_size) = m.funcall(entry_input_cell, {vv(end)});
  write_field(m, end);
  mark_entered(m, true);
  show_option(m, mk::field_state_unmarked);
  family::plist_store(m, remembered_values, var(m, end_size), end);
  return var(m, end_size);
}

enum Label : int {
  window_label = 15,
  target_label = 16,
  typed_label = 17,
  selection_request = 18,
  selection_store = 20,
  circle_label = 21,
  circle_conversion = 23,
  end_label = 24,
  end_conversion = 26,
  fixed_end_label = 27,
  second_label = 28,
  second_conversion = 30,
  finishing = 31,
  closing = 32,
};

using namespace key;

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.
// clang-format off
constexpr Row fresh_rows[] = {
    {is_value,       0,                          nullptr,            0,         Flow::complete, false, step_1,              command_prompt},
};
constexpr Row prompt_rows[] = {
    {is_value,       0,                          nullptr,            0,         Flow::complete, true,  step_2,              dispatch},
};
constexpr Row dispatch_rows[] = {
    {equals,         window_token,               nullptr,            0,         Flow::complete, false, step_4,              window_label},
    {equals,         target_object_token,        nullptr,            0,         Flow::complete, false, step_8,              target_label},
    {equals,         typed_pick_token,           nullptr,            0,         Flow::complete, false, step_11,             typed_label},
    {equals,         selection_token,            nullptr,            0,         Flow::complete, false, step_14,             selection_request},
    {equals,         circle_size_token,          nullptr,            0,         Flow::complete, false, step_17,             circle_label},
    {equals,         end_size_token,             choose_entered_end, 0,         Flow::complete, false, step_20,             end_label},
    {equals,         fixed_end_token,            drop_entered_end,   0,         Flow::complete, false, step_23,             fixed_end_label},
    {equals,         second_amount_token,        nullptr,            0,         Flow::complete, false, step_27,             second_label},
    {equals,         closing_token,              apply_now,          0,         Flow::complete, false, step_30,             command_prompt},
    {is_value,       0,                          end_prologue,       0,         Flow::complete, false, step_3,              command_prompt},
};
constexpr Row window_rows[] = {
    {equals,         mk::toggle_on_token,        flag_on,            window,    Flow::complete, true,  step_5,              command_prompt},
    {equals,         mk::toggle_off_token,       flag_off,           window,    Flow::complete, true,  step_6,              command_prompt},
    {any_token,      0,                          fill,               window,    Flow::complete, true,  step_7,              dispatch},
};
constexpr Row target_rows[] = {
    {answers_prompt, 0,                          store_answer,       target,    Flow::complete, true,  step_9,              command_prompt},
    {any_token,      0,                          fill,               target,    Flow::complete, true,  step_10,             dispatch},
};
constexpr Row typed_rows[] = {
    {has_type,       mk::picked_value_type,      store_typed,        typed,     Flow::complete, true,  step_12,             command_prompt},
    {any_token,      0,                          fill_accept,        typed,     Flow::complete, true,  step_13,             dispatch},
};
constexpr Row selection_request_rows[] = {
    {is_value,       0,                          select,             selection, Flow::complete, false, selection_made,      selection_store},
    {is_value,       0,                          close_pick,         0,         Flow::complete, false, step_15,             command_prompt},
};
constexpr Row selection_store_rows[] = {
    {any_token,      0,                          fill,               selection, Flow::complete, false, step_16,             dispatch},
    {equals,         mk::value_stored_result,    fill,               selection, Flow::complete, false, step_15,             command_prompt},
    {is_value,       0,                          fill,               selection, Flow::complete, false, step_16,             dispatch},
};
constexpr Row circle_rows[] = {
    {has_type,       mk::value_field_type,       nullptr,            0,         Flow::complete, true,  circle_size_taken,   circle_conversion},
    {any_token,      0,                          fill,               circle,    Flow::complete, true,  step_19,             dispatch},
};
constexpr Row circle_conversion_rows[] = {
    {equals,         mk::input_retry_result,     kept_entry,         circle,    Flow::complete, false, circle_size_retry,   circle_label},
    {equals,         mk::input_accepted_result,  take_entry,         circle,    Flow::complete, false, step_18,             command_prompt},
};
constexpr Row end_rows[] = {
    {has_type,       mk::value_field_type,       nullptr,            0,         Flow::complete, true,  end_size_taken,      end_conversion},
    {any_token,      0,                          fill,               end,       Flow::complete, true,  step_22,             dispatch},
};
constexpr Row end_conversion_rows[] = {
    {equals,         mk::input_retry_result,     kept_entry,         end,       Flow::complete, false, end_size_retry,      end_label},
    {equals,         mk::input_accepted_result,  keep_entered_end,   end,       Flow::complete, false, step_21,             command_prompt},
};
constexpr Row fixed_end_rows[] = {
    {is_value,       0,                          choose_fixed_end,   0,         Flow::complete, false, step_24,             command_prompt},
};
constexpr Row second_rows[] = {
    {has_type,       mk::value_field_type,       nullptr,            0,         Flow::complete, true,  second_amount_taken, second_conversion},
    {any_token,      0,                          fill,               second,    Flow::complete, true,  step_29,             dispatch},
};
constexpr Row second_conversion_rows[] = {
    {equals,         mk::input_retry_result,     kept_entry,         second,    Flow::complete, false, second_amount_retry, second_label},
    {equals,         mk::input_accepted_result,  take_entry,         second,    Flow::complete, false, step_28,             command_prompt},
};
constexpr Row closing_rows[] = {
    {equals,         mk::action_done_result,     restart_marked,     0,         Flow::complete, false, show_all,            command_prompt},
};

constexpr auto both = kit::Endings::repeat_finish;
constexpr auto finish = kit::Endings::finish;
constexpr auto none = kit::Endings::none;
using family::act::clear_input;
using family::act::close_run;
using family::act::open_pick;
using family::act::place_fresh_input;
using family::act::refresh_run;
using family::act::store_pick;
using family::act::take_input;
constexpr auto convert_circle = kit::convert_by_closure<convert_circle_size_cell>;

constexpr kit::State states[] = {
    // label            entry                    parameter  flag   preparation        rows                    endings fallback
    {fresh,             StateEntry::enter,       0,         false, nullptr,           fresh_rows,             finish, Flow::go, command_prompt},
    {command_prompt,    StateEntry::ask_initial, 0,         false, nullptr,           prompt_rows,            both,   Flow::go, dispatch},
    {dispatch,          StateEntry::enter,       0,         false, take_input,        dispatch_rows,          finish, Flow::go, window_label},
    {window_label,      StateEntry::ask,         window,    true,  nullptr,           window_rows,            both,   Flow::ask_again},
    {target_label,      StateEntry::ask,         target,    false, nullptr,           target_rows,            both,   Flow::ask_again},
    {typed_label,       StateEntry::ask,         typed,     false, place_fresh_input, typed_rows,             both,   Flow::ask_again},
    {selection_request, StateEntry::enter,       selection, false, open_pick,         selection_request_rows, both,   Flow::go, selection_store},
    {selection_store,   StateEntry::enter,       selection, false, store_pick,        selection_store_rows,   finish, Flow::go, circle_label},
    {circle_label,      StateEntry::ask,         circle,    false, nullptr,           circle_rows,            both,   Flow::ask_again},
    {circle_conversion, StateEntry::enter,       circle,    false, convert_circle,    circle_conversion_rows, finish, Flow::ask_again},
    {end_label,         StateEntry::ask,         end,       false, nullptr,           end_rows,               both,   Flow::ask_again},
    {end_conversion,    StateEntry::enter,       end,       false, convert,           end_conversion_rows,    finish, Flow::ask_again},
    {fixed_end_label,   StateEntry::enter,       fixed,     false, clear_input,       fixed_end_rows,         finish, Flow::go, second_label},
    {second_label,      StateEntry::ask,         second,    false, nullptr,           second_rows,            both,   Flow::ask_again},
    {second_conversion, StateEntry::enter,       second,    false, convert,           second_conversion_rows, finish, Flow::ask_again},
    {finishing,         StateEntry::enter,       0,         false, refresh_run,       {},                     none,   Flow::stop},
    {closing,           StateEntry::enter,       0,         false, close_run,         closing_rows,           none,   Flow::stop},
};

// ORDER: the parameter table and the select tokens, in parameter order.
constexpr int parameter_entries[] = {
    window, form_item::window, target, form_item::target_object, typed, form_item::typed_pick,
    selection, form_item::selection, circle, form_item::circle_size, end, form_item::end_size,
    fixed, form_item::fixed_end, second, form_item::second_amount, mk::closing_param, form_item::closing,
};
constexpr int select_tokens[] = {window_token, target_object_token, typed_pick_token, selection_token,
                                 circle_size_token, end_size_token, fixed_end_token, second_amount_token,
                                 closing_token};

// ---------------------------------------------------------- local functions

constexpr kit::FieldRow fields[] = {
    // key              variable         field                 type
    {window,            window_flag,     field::window},
    {target,            target_object,   field::target_object},
    {typed,             picked_value,    field::typed_pick,    mk::field_alt_type},
    {selection,         selection_value, field::selection},
    {circle,            circle_size,     field::circle_size,   mk::value_field_type},
    {end,               end_size,        field::end_size,      mk::value_field_type},
    {fixed,             fixed_end_flag,  field::fixed_end},
    {second,            second_amount,   field::second_amount, mk::value_field_type},
    {mk::closing_param, closing_value,   field::closing},
};
constexpr kit::FieldWriter field_writer{.roles = &family::field_roles, .rows = fields};

// The reset forgets the remembered end size and chooses the fixed end.
void choose_fixed_end_at_reset(kit::Closure& c) {
  family::plist_store(c, remembered_values, NIL, end);
  mark_entered(c, false);
  show_option(c, mk::field_state_marked);
  var(c, fixed_end_flag) = T;
}
constexpr int cleared_at_reset[] = {picked_value, selection_value, circle_size, second_amount, closing_value};
constexpr Reset reset_table{
    .window_flag = window_flag, .window_global = window_global, .target = target_object,
    .lookup = {1506, 1507, 1508}, .cleared = cleared_at_reset, .marks = true, .settle = choose_fixed_end_at_reset,
};

// With the fixed end chosen, the end size in force is remembered and the
// fixed end size takes its place before the build.
void put_fixed_end(kit::Closure& c) {
  if (var(c, fixed_end_flag) == NIL) return;
  family::plist_store(c, remembered_values, var(c, end_size), end);
  var(c, end_size) = vv(fixed_end_size);
  write_field(c, end);
  bool entered = var(c, end_size) != NIL;
  mark_entered(c, entered);
  show_option(c, entered ? mk::field_state_unmarked : mk::field_state_marked);
}

// slope_angle_build (amount, circle size, end size, position, selection,
// target): the sizes' difference is halved and divided by the amount.
constexpr int build_arguments[] = {second_amount, circle_size, end_size, picked_value, selection_value, target_object};
constexpr NumberCheck computed[] = {{circle_size, circle}, {end_size, end}, {second_amount, second}};
constexpr NumberCheck divisors[] = {{second_amount, second}};
constexpr Apply apply_table{
    .build_script = 5940, .arguments = build_arguments, .lookup = {1520, 1521, 1522}, .prepare = put_fixed_end,
    .numbers = computed, .nonzero = divisors,
};

// The operation's details: the fixed end and the end size with their values.
LAOBJ* end_details(kit::Closure& c) {
  LAOBJ* pairs = family::cons(family::cons(vv(fixed), family::cons(var(c, fixed_end_flag), NIL)),
                              family::cons(family::cons(vv(end), family::cons(var(c, end_size), NIL)), NIL));
  return c.call(trevix3::op::make_operation_details, {family::cons(pairs, NIL), var(c, parameter_table)});
}
constexpr int recorded[] = {target_object, picked_value, selection_value, circle_size, second_amount};
constexpr Action action_table{
    .record = 1529, .record_cells = recorded, .before = BeforeBuild::refresh, .details = end_details,
};

constexpr LeastNumber least_circle{1, false, 1523};
constexpr CheckedConversion circle_conversion_table{direct_entry::op::convert_step_input, check_circle_size_cell};

// ORDER Cell: the closures of cells 19 to 30.
constexpr kit::ClosureCell closures[] = {
    {reset_cell,               body<reset, command>},
    {keyword_entry_cell,       body<keyword_entry, command>},
    {store_selection_cell,     body<store_marked_selection, command>},
    {convert_circle_size_cell, body<circle_conversion_table, checked_conversion, command>},
    {set_window_flag_cell,     body<set_window_flag, command>},
    {apply_cell,               body<apply, command>},
    {check_circle_size_cell,   body<least_circle, check_least, command>},
    {show_window_cell,         body<show_window, command>},
    {entry_input_cell,         body<entry_input, command>},
    {action_cell,              body<action, command>},
    {refresh_cell,             body<refresh, command>},
    {idle_cell,                body<idle, command>},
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
            .raw_entries        = entry_table,
            .pending_pick       = pending_selection,
            .initial            = reset_cell,
            .action             = action_cell,
            .alternative_finish = refresh_cell,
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
        .bad_label_constant = 1505,
    },
    .fields          = &field_writer,
    .apply           = apply_cell,
    .entry_input     = entry_input_cell,
    .show_window     = show_window_cell,
    .window_flag     = window_flag,
    .selection_value = selection_value,
    .window_global   = window_global,
    .selection_unit  = 1483,
    .window          = {1524, 1525, 1526, 1527, 1528},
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

}  // namespace trevix3::slope_angle
