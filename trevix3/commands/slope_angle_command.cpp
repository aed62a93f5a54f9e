// slope_angle_command: its member of the direct-entry family, its step
// machine, its closures and its main function.  Besides the family's kinds
// it has an end size that is either entered or fixed: the two tokens switch
// the command's variables and the option field before the machine goes on,
// the fixed end has a step without a prompt (label 27), and a build with the
// fixed end takes constant 1519 as its end size.  Its circle size passes
// only as a number of at least one.
#include "trevix3/commands/direct_entry_steps.h"
#include "trevix3/commands/slope_angle.h"

namespace trevix3::slope_angle {
namespace {

using family::NIL;
using family::T;
using family::var;
using family::vv;
using namespace direct_entry;
using namespace direct_entry::act;
using K = StepKind;

extern const Command command;

// ------------------------------------------------------ the end size's state

// The option field: unmarked while the end size is entered, marked while it
// is fixed.
void show_option(kit::Closure& c, int state) {
  c.call(trevix3::op::set_form_field,
         {vv(mk::field_key_keyword), vv(end.state_field), vv(mk::field_value_keyword), vv(state)});
}
// The end size's parameter adjoined to, or removed from, the entered keys.
void mark_entered(kit::Closure& c, bool entered) {
  LAOBJ*& keys = var(c, entered_value_keys);
  keys = entered ? c.call_primitive(Ladjoin, {vv(end.key), keys})
                 : c.call(trevix3::op::remove_from_list, {vv(end.key), keys});
}
LAOBJ* write_field(kit::Closure& c, int parameter) { return family::fill(c, command.member, parameter); }

// slope_angle_end_size_token at label 6: the end size entered, from the one
// remembered.
LAOBJ* choose_entered_end(kit::Machine& m, LAOBJ*, int) {
  var(m, fixed_end_flag) = NIL;
  write_field(m, fixed.key);
  LAOBJ* remembered = family::plist_get(m, var(m, remembered_values), vv(end.key));
  mark_entered(m, true);
  show_option(m, mk::field_state_unmarked);
  var(m, end_size) = remembered;
  write_field(m, end.key);
  return NIL;
}

// slope_angle_fixed_end_token at label 6: the entered end size dropped (the
// fixed end flag is left as it is).
LAOBJ* drop_entered_end(kit::Machine& m, LAOBJ*, int) {
  var(m, end_size) = NIL;
  mark_entered(m, false);
  show_option(m, mk::field_state_marked);
  write_field(m, end.key);
  return NIL;
}

// Label 27 with a value: the fixed end chosen; the end size's field is the
// step's result.
LAOBJ* choose_fixed_end(kit::Machine& m, LAOBJ*, int) {
  var(m, fixed_end_flag) = T;
  write_field(m, fixed.key);
  var(m, end_size) = NIL;
  mark_entered(m, false);
  show_option(m, mk::field_state_marked);
  return write_field(m, end.key);
}

// Label 26 with the end size accepted: kept and remembered; the end size is
// the step's result.
LAOBJ* keep_entered_end(kit::Machine& m, LAOBJ*, int) {
  var(m, end_size) = m.funcall(entry_property_cell, {vv(end.key)});
  write_field(m, end.key);
  mark_entered(m, true);
  show_option(m, mk::field_state_unmarked);
  family::plist_store(m, remembered_values, var(m, end_size), end.key);
  return var(m, end_size);
}

// Its labels; a request's store and an amount's conversion are two labels on.
enum Label : int {
  window_label = 15,
  target_label = 16,
  typed_label = 17,
  selection_request = 18,
  circle_label = 21,
  end_label = 24,
  fixed_end_label = 27,
  second_label = 28,
  finishing = 31,
  closing_label = 32,
};

using namespace key;

// The steps, in parameter order: kind, parameter, select token, label, the
// key the dispatch signals on the token, the keys of the step's rows
// (direct_entry_steps.h gives each kind's keys in order), then where it
// departs from its kind: the action on a value taken, the conversion, the
// dispatch's action on its token.  The circle size passes its own check; the
// end size's tokens switch between the entered and the fixed end.
constexpr auto convert_circle = kit::convert_by_closure<convert_circle_size_cell>;
// clang-format off
constexpr Step step_list[] = {
    // kind        parameter      token            label              dispatch rows
    {K::flag,      window.key,    window.token,    window_label,      step_4,  {step_5, step_6, step_7}},
    {K::answer,    target.key,    target.token,    target_label,      step_8,  {step_9, step_10}},
    {K::typed,     typed.key,     typed.token,     typed_label,       step_11, {step_12, step_13}},
    {K::selection, selection.key, selection.token, selection_request, step_14, {selection_made, step_15, step_16}},
    {K::amount,    circle.key,    circle.token,    circle_label,      step_17, {circle_size_taken, step_19, circle_size_retry, step_18},
     nullptr, convert_circle},
    {K::amount,    end.key,       end.token,       end_label,         step_20, {end_size_taken, step_22, end_size_retry, step_21},
     keep_entered_end, nullptr, choose_entered_end},
    {K::fixed,     fixed.key,     fixed.token,     fixed_end_label,   step_23, {step_24},
     choose_fixed_end, nullptr, drop_entered_end},
    {K::amount,    second.key,    second.token,    second_label,      step_27, {second_amount_taken, step_29, second_amount_retry, step_28}},
};
constexpr Steps steps{
    .steps = step_list, .fresh_key = step_1, .prompt_key = step_2, .prologue_key = step_3, .closing_key = step_30,
    .show_all_key = show_all, .finishing = finishing, .finish = family::act::refresh_run,
    .closing = closing_label, .restart = restart_marked,
};
using machine_table = StepMachine<steps>;

// ---------------------------------------------------------- local functions

// The field writer writes each parameter's variable into its field, from the
// parameters' rows (which also make the parameter table at every start).
constexpr kit::FieldWriter field_writer{.roles = &family::field_roles, .rows = parameters};

// The reset forgets the remembered end size and chooses the fixed end.
void choose_fixed_end_at_reset(kit::Closure& c) {
  family::plist_store(c, remembered_values, NIL, end.key);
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
  family::plist_store(c, remembered_values, var(c, end_size), end.key);
  var(c, end_size) = vv(fixed_end_size);
  write_field(c, end.key);
  bool entered = var(c, end_size) != NIL;
  mark_entered(c, entered);
  show_option(c, entered ? mk::field_state_unmarked : mk::field_state_marked);
}

// slope_angle_build (amount, circle size, end size, position, selection,
// target): the sizes' difference is halved and divided by the amount.
constexpr int build_arguments[] = {second_amount, circle_size, end_size, picked_value, selection_value, target_object};
constexpr NumberCheck computed[] = {{circle_size, circle.key}, {end_size, end.key}, {second_amount, second.key}};
constexpr NumberCheck divisors[] = {{second_amount, second.key}};
constexpr Apply apply_table{
    .build_script = 5940, .arguments = build_arguments, .lookup = {1520, 1521, 1522}, .prepare = put_fixed_end,
    .numbers = computed, .nonzero = divisors,
};

// The operation's details: the fixed end and the end size with their values.
LAOBJ* end_details(kit::Closure& c) {
  LAOBJ* pairs = family::cons(family::cons(vv(fixed.key), family::cons(var(c, fixed_end_flag), NIL)),
                              family::cons(family::cons(vv(end.key), family::cons(var(c, end_size), NIL)), NIL));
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
    {init_values_cell,         body<reset, command>},
    {fill_fields_cell,         body<keyword_entry, command>},
    {store_selection_cell,     body<store_marked_selection, command>},
    {convert_circle_size_cell, body<circle_conversion_table, checked_conversion, command>},
    {set_window_flag_cell,     body<set_window_flag, command>},
    {apply_cell,               body<apply, command>},
    {check_circle_size_cell,   body<least_circle, check_least, command>},
    {show_window_cell,         body<show_window, command>},
    {entry_property_cell,      body<entry_input, command>},
    {action_cell,              body<action, command>},
    {clear_selection_cell,     body<refresh, command>},
    {idle_cell,                body<idle, command>},
};

constexpr family::PendingStore pending_stores[] = {{selection.key, store_selection_cell}};
constexpr family::Setter setters[] = {{window.key, window_flag, set_window_flag_cell}};

constexpr Command command{
    .member = {
        .cell_count         = cell_count,
        .cells              = kit::family::cells_by_role<Cell>(),
        .command_symbol     = command_symbol,
        .parameters         = parameters,
        .pending            = pending_stores,
        .setters            = setters,
        .states             = machine_table::states,
        .fresh_label        = fresh,
        .finishing_label    = finishing,
        .closing_label      = closing_label,
        .bad_label_constant = 1505,
    },
    .fields          = &field_writer,
    .apply           = apply_cell,
    .entry_input     = entry_property_cell,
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

}  // namespace

constinit const kit::CommandDefinition definition =
    family::definition<command.member, closures>(form_function, handlers);

}  // namespace trevix3::slope_angle
