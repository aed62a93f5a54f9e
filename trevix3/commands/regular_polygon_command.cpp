// regular_polygon_command: its member of the direct-entry family, its step
// machine, its closures and its main function.  Besides the family's kinds it
// has a corner choice, accepted from a list of inputs and coerced by the host
// through the command's choice table, and a side count that only a whole
// number of at least three passes.
#include "trevix3/commands/direct_entry_steps.h"
#include "trevix3/commands/regular_polygon.h"

namespace trevix3::regular_polygon {
namespace {

using family::var;
using family::vv;
using family::act::fill;
using namespace direct_entry;
using namespace direct_entry::act;
using K = StepKind;

extern const Command command;

// A listed corner input: coerced by the host through the corner's choices; a
// value it gives becomes the corner flag and its field is written (the step's
// result), NIL stores nothing.
LAOBJ* choose_corner(kit::Machine& m, LAOBJ* input, int) {
  LAOBJ* choices = family::plist_get(m, var(m, choice_lists), vv(corner.key));
  LAOBJ* value = m.call(trevix3::op::coerce_input_to_type, {vv(mk::choice_field_type), input, choices});
  if (value == family::NIL) return family::NIL;
  var(m, corner_flag) = value;
  return fill(m, input, corner.key);
}

// Any other value at the corner step: handed to the host with the list.
LAOBJ* apply_choice(kit::Machine& m, LAOBJ* input, int) {
  m.call(trevix3::op::apply_choice_input, {input, vv(corner.choices)});
  return family::NIL;
}

// Its labels; a request's store and an amount's conversion are two labels on.
enum Label : int {
  window_label = 15,
  target_label = 16,
  typed_label = 17,
  selection_request = 18,
  first_label = 21,
  corner_label = 24,
  second_label = 25,
  sides_label = 28,
  finishing = 31,
  closing_label = 32,
};

using namespace key;

// The steps, in parameter order: kind, parameter, select token, label, the
// key the dispatch signals on the token, and the keys of the step's rows
// (direct_entry_steps.h gives each kind's keys in order).  The corner is
// chosen by its own actions; the side count is converted by its own check.
// clang-format off
constexpr Step step_list[] = {
    // kind        parameter      token            label              dispatch rows
    {K::flag,      window.key,    window.token,    window_label,      step_4,  {step_5, step_6, step_7}},
    {K::answer,    target.key,    target.token,    target_label,      step_8,  {step_9, step_10}},
    {K::typed,     typed.key,     typed.token,     typed_label,       step_11, {step_12, step_13}},
    {K::selection, selection.key, selection.token, selection_request, step_14, {selection_made, step_15, step_16}},
    {K::amount,    first.key,     first.token,     first_label,       step_17, {first_amount_taken, step_19, first_amount_retry, step_18}},
    {.kind = K::listed, .parameter = corner.key, .token = corner.token, .label = corner_label, .select_key = step_20,
     .keys = {step_21, step_22}, .take = choose_corner, .inputs = corner.choices, .other = apply_choice},
    {K::amount,    second.key,    second.token,    second_label,      step_23, {second_amount_taken, step_25, second_amount_retry, step_24}},
    {K::count,     sides.key,     sides.token,     sides_label,       step_26, {side_count_taken, step_28, side_count_retry, step_27},
     nullptr, kit::convert_by_closure<convert_side_count_cell>},
};
constexpr Steps steps{
    .steps = step_list, .fresh_key = step_1, .prompt_key = step_2, .prologue_key = step_3, .closing_key = step_29,
    .show_all_key = show_all, .finishing = finishing, .finish = family::act::refresh_run,
    .closing = closing_label, .restart = restart_marked,
};
using machine_table = StepMachine<steps>;

// The corner's two choices (557 a 559 b 561 c choice_option_key d).
constexpr family::ChoiceRecord corner_records[] = {{1690, 1691, 1692, 1693}, {1694, 1695, 1696, 1697}};
constexpr family::ChoiceList corner_choices[] = {{corner.key, corner_records}};

// ---------------------------------------------------------- local functions

// The field writer writes each parameter's variable into its field (the
// corner converted through its choices), from the parameters' rows (which
// also make the parameter table at every start).
constexpr kit::FieldWriter field_writer{.roles = &family::field_roles, .rows = parameters,
                                        .choice_type = mk::choice_field_type, .choice_lists = choice_lists};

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
int refused_sides(kit::Closure& c) { return is_least(var(c, side_count), least_sides) ? 0 : sides.key; }

// regular_polygon_build (amount, size, position, selection, target, sides,
// corner); the size is halved and the corner compared as a number.
constexpr int build_arguments[] = {second_amount, first_amount, picked_value, selection_value, target_object,
                                   side_count,    corner_flag};
constexpr NumberCheck computed[] = {{first_amount, first.key}, {corner_flag, corner.key}};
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
    {init_values_cell,        body<reset, command>},
    {fill_fields_cell,        body<keyword_entry, command>},
    {store_selection_cell,    body<store_marked_selection, command>},
    {convert_side_count_cell, body<side_conversion, checked_conversion, command>},
    {set_window_flag_cell,    body<set_window_flag, command>},
    {apply_cell,              body<apply, command>},
    {check_side_count_cell,   body<least_sides, check_least, command>},
    {show_window_cell,        body<show_window, command>},
    {entry_property_cell,     body<entry_input, command>},
    {action_cell,             body<action, command>},
    {clear_selection_cell,    body<refresh, command>},
    {idle_cell,               body<idle, command>},
};

constexpr family::PendingStore pending_stores[] = {{selection.key, store_selection_cell}};
constexpr family::Setter setters[] = {{window.key, window_flag, set_window_flag_cell}};

constexpr Command command{
    .member = {
        .cell_count         = cell_count,
        .cells              = kit::family::cells_by_role<Cell>(),
        .command_symbol     = command_symbol,
        .parameters         = parameters,
        .start              = {.choice_lists = corner_choices},
        .pending            = pending_stores,
        .setters            = setters,
        .states             = machine_table::states,
        .fresh_label        = fresh,
        .finishing_label    = finishing,
        .closing_label      = closing_label,
        .bad_label_constant = 1760,
    },
    .fields          = &field_writer,
    .apply           = apply_cell,
    .entry_input     = entry_property_cell,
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

}  // namespace

constinit const kit::CommandDefinition definition =
    family::definition<command.member, closures>(form_function, handlers);

}  // namespace trevix3::regular_polygon
