// multi_option_round_command: its member of the command family, its own
// closures and its main function.  The member holds the command's tables:
// the closure kit's (start steps, operation), the step machine's (an initial
// prompt, a hub that opens the step of the parameter a select token names,
// and one step, or a request and its store, or an input and its conversion,
// per parameter) and its closure cells, each naming the body it runs.  Its
// own closures are those of its two parts, which share a total read from the
// mode's host table, and its build trigger.
#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/constants.h"
#include "trevix2/commands/multi_option_round.h"

namespace trevix2::multi_option_round {
namespace {

using namespace family;
using namespace family::act;

// ------------------------------------------------------------ closure kit

// The reset, in order; then the fields of every parameter written.
// clang-format off
constexpr StartStep start_steps[] = {
    // op                     a                     b
    {StartOp::named_object,   object_value,         4936},
    {StartOp::set_constant,   option_value,         4939},
    {StartOp::set_nil,        position_value},
    {StartOp::mark_nothing},
    {StartOp::marked_on},
    {StartOp::selection_off},
    {StartOp::from_global,    choice_value,         saved_choice},
    {StartOp::from_global,    second_choice_value,  saved_second_choice},
    {StartOp::set_nil,        row_value},
    {StartOp::set_nil,        total_value},
    {StartOp::accepted_fixnum, first_part_value,    0},
    {StartOp::accepted_fixnum, second_part_value,   0},
    {StartOp::set_nil,        closing_value},
};
// clang-format on

// The two remembered choices: each raises the change flag, clears global
// 4968 and keeps its value for the next run.
constexpr int cleared_on_choice = 4968;
constexpr KeptChoice kept_choice{choice_value, saved_choice, cleared_on_choice};
constexpr KeptChoice kept_second_choice{second_choice_value, saved_second_choice, cleared_on_choice};

// The operation the action records: its name, the values its record lists,
// and its one group of details.
constexpr int operation_values[] = {object_value,        option_value, position_value,   choice_value,
                                    second_choice_value, row_value,    first_part_value, second_part_value};
constexpr Operation operation{
    .name = 4980,
    .values = operation_values,
    .details = {{{pick.key, marked_value}, {selection.key, selection_value}}},
    .detail_groups = 1,
    .records_option = false,
};

// The table reads: lookup_table_value (the mode's table, 4971, (row_key, the
// row), 328, column, choice_keyword, 330).
constexpr int row_key = 4866;
constexpr int size_column = 4975;
LAOBJ* table_value(kit::Closure& c, int column) {
  return lookup_row(c, global(mode_table), row_key, var(c, row_value), column);
}

// The globals the build trigger reads the build's first two arguments into.
constexpr int first_lookup = 4974;
constexpr int second_lookup = 4976;
// The build script (a symbol constant of this module).
constexpr int build_script = 6379;
// What report_message shows when a value to compute with is missing: a
// build refused, or a part that cannot be balanced.
constexpr int build_refused_message = 4963;
constexpr int balance_refused_message = 4964;
// The name under which the host keeps the target object after a build.
constexpr int built_target_name = 4977;

bool is_zero(LAOBJ* x) { return numerically_equal(x, 0); }

// load_total (one optional argument, ignored): the total read from the
// mode's table, and the first part with it; the second part 0.  Each filled;
// 0.
void load_total(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  var(c, total_value) = table_value(c, mk::value_field_type);
  fill(c, f, total.key);
  var(c, first_part_value) = table_value(c, mk::value_field_type);
  fill(c, f, first_part.key);
  var(c, second_part_value) = kit::fixnum(0);
  fill(c, f, second_part.key);
  c.return_value(kit::fixnum(0));
}

// balance (one optional argument, ignored): the part `part` := the total
// minus the part `other`, filled; its new value.  Without a number for both
// the part keeps its value, the refusal is reported, and the result is NIL.
void balance(const Member& f, LAOBJ** cells, int part, int other) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  const Parameter& p = family::parameter(f, part);
  LAOBJ* total_now = var(c, total_value);
  LAOBJ* other_now = var(c, family::parameter(f, other).variable);
  if (!is_number(total_now) || !is_number(other_now)) {
    c.call(op::report_message, {vv(balance_refused_message)});
    return c.return_value(NIL);
  }
  var(c, p.variable) = number_minus(total_now, other_now);
  fill(c, f, part);
  c.return_value(var(c, p.variable));
}

// Whether the build would compute with a missing or non-numeric value: its
// size (a product and a division), the build variant (compared with 0 and
// 1) and, with the variant 0, the two parts (compared with 0).
bool lacks_a_number(kit::Closure& c) {
  if (!is_number(global(first_lookup)) || !is_number(global(k::build_variant_flag))) return true;
  if (!is_zero(global(k::build_variant_flag))) return false;
  return !is_number(var(c, first_part_value)) || !is_number(var(c, second_part_value));
}

// The build trigger: with a change pending, the build's size and variant
// amount read from the mode's table, both parts cleared for a selection's
// build, the build run, the change flag lowered, and the target object read
// anew from the host, filled and returned.  NIL without a pending change,
// and for a refused build, which keeps the change pending.
void build_trigger(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  if (!change_pending()) return c.return_value(NIL);
  set_global(first_lookup, table_value(c, size_column));
  set_global(second_lookup, table_value(c, mk::value_field_type));
  if (lacks_a_number(c)) {
    c.call(op::report_message, {vv(build_refused_message)});
    return c.return_value(NIL);
  }
  const Parameter* cleared[] = {&first_part, &second_part};
  for (const Parameter* p : cleared) {
    if (!numerically_equal(global(k::build_variant_flag), 1)) continue;
    var(c, p->variable) = kit::fixnum(0);
    fill(c, f, p->key);
  }
  c.call(build_script,
         {global(first_lookup), global(second_lookup), var(c, object_value), var(c, position_value),
          var(c, marked_value), var(c, selection_value), var(c, first_part_value), var(c, second_part_value)});
  lower_change_flag();
  var(c, object_value) = named_object(c, built_target_name);
  fill(c, f, target.key);
  c.return_value(var(c, object_value));
}

// ----------------------------------------------------------- step machine

// The choice lists of the fresh start.  A choice whose value is a pair keeps
// it under 4830 in place of 116.
constexpr ChoiceRecord option_choices[] = {{4822, 4823, 4824, 4825}, {4826, 4827, 4828, 4829}};
constexpr ChoiceRecord choice_choices[] = {{4831, 4833, 4834, 4835, 4832}, {4836, 4838, 4839, 4840, 4837}};
constexpr ChoiceRecord second_choice_choices[] = {{4842, 4844, 4845, 4846, 4843}, {4847, 4849, 4850, 4851, 4848}};
constexpr ChoiceList fresh_choice_lists[] = {
    {option.key, option_choices},
    {choice.key, choice_choices},
    {second_choice.key, second_choice_choices},
};

// The labels.
enum Label : int {
  fresh = 2,
  initial = 4,
  hub = 6,
  target_state = 17,
  option_state = 18,
  position_state = 19,
  pick_request = 20,
  pick_store = 22,
  selection_request = 23,
  selection_store = 25,
  choice_state = 26,
  second_choice_state = 27,
  row_state = 28,
  first_part_state = 29,
  first_part_conversion = 31,
  second_part_state = 32,
  second_part_conversion = 34,
  finishing = 35,
  closing_label = 36,
};

using namespace key;

// clang-format off
// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.  After its rows each state tests the endings its
// table names, then takes its fallback.
constexpr Row fresh_rows[] = {
    {is_value,  0,                   nullptr,             0,             Flow::complete, false, step_1,  initial},
};
constexpr Row initial_rows[] = {
    {is_value,  0,                   nullptr,             0,             Flow::complete, true,  step_2,  hub},
};
constexpr Row hub_rows[] = {
    {equals,    target.token,        nullptr,             0,             Flow::complete, false, step_4,  target_state},
    {equals,    option.token,        nullptr,             0,             Flow::complete, false, step_7,  option_state},
    {equals,    position.token,      nullptr,             0,             Flow::complete, false, step_10, position_state},
    {equals,    pick.token,          switch_to_marked,    0,             Flow::complete, false, step_13, pick_request},
    {equals,    selection.token,     switch_to_selection, 0,             Flow::complete, false, step_16, selection_request},
    {equals,    choice.token,        nullptr,             0,             Flow::complete, false, step_19, choice_state},
    {equals,    second_choice.token, nullptr,             0,             Flow::complete, false, step_22, second_choice_state},
    {equals,    row.token,           nullptr,             0,             Flow::complete, false, step_25, row_state},
    {equals,    first_part.token,    nullptr,             0,             Flow::complete, false, step_28, first_part_state},
    {equals,    second_part.token,   nullptr,             0,             Flow::complete, false, step_31, second_part_state},
    {equals,    closing.token,       run_build,           0,             Flow::complete, false, step_34, initial},
    {is_value,  0,                   end_prologue,        0,             Flow::complete, false, step_3,  initial},
};
constexpr Row target_rows[] = {
    {answers_prompt,    0,           store_answer,        target.key,    Flow::complete, true,  step_5,  initial},
    {any_token,         0,           fill,                target.key,    Flow::complete, true,  step_6,  hub},
};
constexpr Row option_rows[] = {
    {is_listed_choice,  option.key,  choice_store,        option.key,    Flow::complete, true,  step_8,  initial},
    {any_token,         0,           nullptr,             0,             Flow::complete, true,  step_9,  hub},
    {is_value,          0,           apply_listed_choice, option.key,    Flow::complete, true,  step_9,  initial},
    {is_value,          0,           nullptr,             0,             Flow::complete, true,  step_9,  hub},
};
constexpr Row position_rows[] = {
    {has_position_type, 0,           accept_position,     position.key,  Flow::complete, true,  step_11, initial},
    {any_token,         0,           position_token_seen, position.key,  Flow::complete, true,  step_12, hub},
};
constexpr Row pick_request_rows[] = {
    {is_value,  0,                   request_marked,      0,             Flow::complete, false, unhandled_1, pick_store},
    {is_value,  0,                   close_pick,          0,             Flow::complete, false, step_14,     initial},
};
constexpr Row pick_store_rows[] = {
    {any_token, 0,                       fill,            pick.key,      Flow::complete, false, step_15, hub},
    {equals,    mk::value_stored_result, fill,            pick.key,      Flow::complete, false, step_14, initial},
    {is_value,  0,                       fill,            pick.key,      Flow::complete, false, step_15, hub},
};
constexpr Row selection_request_rows[] = {
    {is_value,  0,                   request_selection,   0,             Flow::complete, false, unhandled_2, selection_store},
    {is_value,  0,                   close_pick,          0,             Flow::complete, false, step_17,     initial},
};
constexpr Row selection_store_rows[] = {
    {any_token, 0,                           fill,        selection.key, Flow::complete, false, step_18,     hub},
    {equals,    mk::value_stored_result,     fill,        selection.key, Flow::complete, false, step_17,     initial},
    {equals,    mk::value_stored_alt_result, nullptr,     0,             Flow::complete, false, unhandled_3, selection_request},
    {is_value,  0,                           fill,        selection.key, Flow::complete, false, step_18,     hub},
};
constexpr Row choice_rows[] = {
    {is_listed_choice,  choice.key,  choice_store,        choice.key,    Flow::complete, true,  step_20, initial},
    {any_token,         0,           nullptr,             0,             Flow::complete, true,  step_21, hub},
    {is_value,          0,           apply_listed_choice, choice.key,    Flow::complete, true,  step_21, initial},
    {is_value,          0,           nullptr,             0,             Flow::complete, true,  step_21, hub},
};
constexpr Row second_choice_rows[] = {
    {is_listed_choice,  second_choice.key, choice_store, second_choice.key, Flow::complete, true, step_23, initial},
    {any_token,         0,           nullptr,             0,             Flow::complete, true,  step_24, hub},
    {is_value,          0,           apply_listed_choice, second_choice.key, Flow::complete, true, step_24, initial},
    {is_value,          0,           nullptr,             0,             Flow::complete, true,  step_24, hub},
};
constexpr Row row_rows[] = {
    {kit::is_number,    0,           store_answer,        row.key,       Flow::complete, true,  step_26, initial},
    {any_token,         0,           fill,                row.key,       Flow::complete, true,  step_27, hub},
};
constexpr Row first_part_rows[] = {
    {has_value_type,    0,           nullptr,             0,             Flow::complete, true,  unhandled_4, first_part_conversion},
    {any_token,         0,           fill,                first_part.key, Flow::complete, true, step_30,     hub},
};
constexpr Row first_part_conversion_rows[] = {
    {equals,    mk::conversion_refused, refused_entry,    first_part.key, Flow::complete, false, unhandled_5, first_part_state},
    {equals,    mk::input_accepted,     accept_number,    first_part.key, Flow::complete, false, step_29,     initial},
};
constexpr Row second_part_rows[] = {
    {has_value_type,    0,           nullptr,             0,             Flow::complete, true,  unhandled_6, second_part_conversion},
    {any_token,         0,           fill,                second_part.key, Flow::complete, true, step_33,    hub},
};
constexpr Row second_part_conversion_rows[] = {
    {equals,    mk::conversion_refused, refused_entry,    second_part.key, Flow::complete, false, unhandled_7, second_part_state},
    {equals,    mk::input_accepted,     accept_number,    second_part.key, Flow::complete, false, step_32,     initial},
};
constexpr Row closing_rows[] = {
    {equals,    mk::action_done_result, restart_and_mark, 0,             Flow::complete, false, show_all, initial},
};

// The prompt column: what a state's request shows, and what a state that
// makes no request of its own asks once it has repeated too often within
// one call (its request's, or its input state's).
constexpr kit::State states[] = {
    // label                 entry                    parameter          flag   preparation        rows                         endings fallback       prompt
    {fresh,                  StateEntry::enter,       0,                 false, nullptr,           fresh_rows,                  finish, go, initial},
    {initial,                StateEntry::ask_initial, 0,                 false, nullptr,           initial_rows,                both,   go, hub},
    {hub,                    StateEntry::enter,       0,                 false, take_input,        hub_rows,                    finish, go, target_state},
    {target_state,           StateEntry::ask,         target.key,        false, nullptr,           target_rows,                 both,   ask_again, 0,           4874},
    {option_state,           StateEntry::ask,         option.key,        false, nullptr,           option_rows,                 both,   go, position_state,     4879},
    {position_state,         StateEntry::ask,         position.key,      false, place_fresh_input, position_rows,               both,   ask_again, 0,           4885},
    {pick_request,           StateEntry::enter,       pick.key,          false, open_pick,         pick_request_rows,           both,   go, pick_store,         4889},
    {pick_store,             StateEntry::enter,       pick.key,          false, store_pick,        pick_store_rows,             finish, go, selection_request},
    {selection_request,      StateEntry::enter,       selection.key,     false, open_pick,         selection_request_rows,      both,   go, selection_store,    4895},
    {selection_store,        StateEntry::enter,       selection.key,     false, store_pick,        selection_store_rows,        finish, go, choice_state},
    {choice_state,           StateEntry::ask,         choice.key,        false, nullptr,           choice_rows,                 both,   go, second_choice_state, 4902},
    {second_choice_state,    StateEntry::ask,         second_choice.key, false, nullptr,           second_choice_rows,          both,   go, row_state,          4908},
    {row_state,              StateEntry::ask,         row.key,           false, nullptr,           row_rows,                    both,   ask_again, 0,           4914},
    {first_part_state,       StateEntry::ask,         first_part.key,    false, nullptr,           first_part_rows,             both,   ask_again, 0,           4919},
    {first_part_conversion,  StateEntry::enter,       first_part.key,    false, convert,           first_part_conversion_rows,  finish, ask_again, 0,           4919},
    {second_part_state,      StateEntry::ask,         second_part.key,   false, nullptr,           second_part_rows,            both,   ask_again, 0,           4926},
    {second_part_conversion, StateEntry::enter,       second_part.key,   false, convert,           second_part_conversion_rows, finish, ask_again, 0,           4926},
    {finishing,              StateEntry::enter,       0,                 false, finish_run,        {},                          none,   stop},
    {closing_label,          StateEntry::enter,       0,                 false, close_run,         closing_rows,                none,   stop},
};

// -------------------------------------------------------------- the member

extern const Member command;

// ORDER Cell: the closures of cells 23 to 40, each the body it runs.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell,                  body<init_values, command>},
    {fill_fields_cell,           body<fill_fields, command>},
    {pick_marked_cell,             body<pick_marked, command>},
    {pick_selection_cell,        body<pick_selection, command>},
    {mark_choice_changed_cell,    body<touch, command>},
    {mark_value_changed_cell,     body<touch, command>},
    {use_marked_cell,    body<use_marked, command>},
    {use_selection_cell,       body<use_selection, command>},
    {remember_choice_cell,        body<kept_choice, keep_choice, command>},
    {remember_second_choice_cell, body<kept_second_choice, keep_choice, command>},
    {load_total_cell,             body<load_total, command>},
    {balance_second_part_cell,    body<balance, command, second_part.key, first_part.key>},
    {balance_first_part_cell,     body<balance, command, first_part.key, second_part.key>},
    {run_build_cell,          body<build_trigger, command>},
    {entry_property_cell,              body<shared::entry_property, command>},
    {action_cell,                 body<operation, action, command>},
    {clear_selection_cell,      body<clear_selection, command>},
    {idle_cell,                   body<shared::idle, command>},
};

// The command as a member of the command family: it has no parameter table,
// and its marked and selection requests show prompts of their own.
constexpr Member command = make_member<Cell>({
    .command_symbol          = command_symbol,
    .object_request_unit     = 0,
    .marked_request_unit     = 4890,
    .selection_request_unit  = 4896,
    .last_window             = 0,
    .aux_window              = 0,
    .departures              = {.marked_prompt = 4889, .selection_prompt = 4895},
    .parameters              = parameters,
    .start_steps             = start_steps,
    .states                  = states,
    .choice_lists            = fresh_choice_lists,
    .fresh_label             = fresh,
    .finishing_label         = finishing,
    .closing_label           = closing_label,
    .bad_label_constant      = 4934,
});
// clang-format on

}  // namespace

constinit const kit::CommandDefinition definition = family::definition<command, closures>(form_function, handlers);

}  // namespace trevix2::multi_option_round
