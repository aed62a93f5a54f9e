// three_list_selection_command: its member of the command family, its step
// machine, its local functions and its main function.  The machine is a
// menu: label 4 asks the command prompt, label 6 dispatches a select token
// to the main choice (11), the amount (12, converted at 14), the second
// (15) or third choice (16), or runs the ratio at once; after each step the
// menu asks again.  An input that none of a choice step's rows takes passes
// on (11 to 12, 15 to 16, 16 to the closing label); the amount asks again.
// The closing label runs the action, which hands the ratio to the host
// inside the operation bracket.

#include "trevix3/commands/direct_entry_family.h"
#include "trevix3/commands/three_list_selection.h"

namespace trevix3::three_list_selection {
namespace {

using family::NIL;
using family::var;
using family::vv;
using namespace kit::tables;

// The converter of the amount: three values, the result the conversion
// label tests, a second value and a replacement of the raw input.
constexpr int convert_step_input_e = 6186;

// Module globals in which the ratio keeps its intermediate values.
constexpr int first_factor = 4883;
constexpr int scaled_amount = 4885;
constexpr int second_factor = 4887;
// lookup_table_value (table, long_entry_optional_value, (main, other),
// table_column_key, entry_value_key) of the two factors.
constexpr int first_table = 4880;
constexpr int second_table = 4881;
constexpr int table_column_key = 916;
// What the ratio reports when it refuses to compute: an amount that is no
// number, and a table value that is no number or a zero divisor.
constexpr int amount_refused = 4891;
constexpr int table_value_refused = 4957;

constexpr int operation_name = 4889;
constexpr int error_context = 4876;

// The reset: the option source of each choice, the main choice's value.
constexpr int reset_main_source = 4854;
constexpr int reset_second_source = 4855;
constexpr int reset_third_source = 4856;
constexpr int reset_main_value = 4853;
constexpr int option_sources_constant = 4857;

// The prompts of the choice and amount steps.
constexpr int main_prompt = 4858;
constexpr int amount_prompt = 4859;
constexpr int second_prompt = 4860;
constexpr int third_prompt = 4874;

// The nine blocks of the main choice's match: five consecutive constants
// each (match string, second option source, third option source, second
// value, third value), block 1 first.
constexpr int match_blocks = 4910;
constexpr int match_block_size = 5;

// -------------------------------------------------------- local functions

extern const family::Member command;

kit::Closure enter(LAOBJ** cells, int count) { return family::enter_fixed(command, cells, count); }
LAOBJ* load_field(kit::Closure& c, int parameter) { return family::fill(c, command, parameter); }
void set_options(kit::Closure& c, int parameter, int source) {
  c.funcall(store_choice_cell, {vv(parameter), vv(source)});
}

// three_list_selection_reset: the initial option lists and values, and all
// six fields written in parameter order.
void reset(LAOBJ** cells) {
  kit::Closure c = enter(cells, 0);
  set_options(c, main_choice_param.key, reset_main_source);
  set_options(c, second_choice_param.key, reset_second_source);
  set_options(c, third_choice_param.key, reset_third_source);
  var(c, main_value) = vv(reset_main_value);
  var(c, amount) = NIL;
  var(c, second_value) = vv(option_value(second_options, 0));
  var(c, ratio_value) = NIL;
  var(c, third_value) = vv(option_value(third_options, 0));
  var(c, sixth_value) = NIL;
  for (const Parameter& p : parameters) load_field(c, p.key);
  c.return_value(NIL);
}

// three_list_selection_load_field (key): the key's panel field written; a
// choice's value converted through its current option list.
void load(LAOBJ** cells) {
  kit::Closure c = enter(cells, 1);
  for (const Parameter& p : parameters) {
    if (c.arg(1) != vv(p.key)) continue;
    LAOBJ* value = var(c, p.variable);
    if (p.choice) {
      LAOBJ* options = family::plist_get(c, var(c, choice_lists), vv(p.key));
      value = c.call(op::convert_value_for_field, {vv(mk::option_list_field_type), options, value});
    }
    return c.tail_call(op::set_form_field,
                       {vv(mk::field_key_keyword), vv(p.field), vv(mk::field_value_keyword), value});
  }
  c.return_value(NIL);
}

// three_list_selection_apply_choice: the main choice's consequences.
void apply_choice(LAOBJ** cells) {
  kit::Closure c = enter(cells, 0);
  c.funcall(apply_main_choice_cell, {});
  c.return_value(NIL);
}

// three_list_selection_apply_main_choice: every block whose match string is
// string= to the main choice replaces both other option lists, then sets and
// shows the second and the third value.
void apply_main_choice(LAOBJ** cells) {
  kit::Closure c = enter(cells, 0);
  for (int k = 0; k < main_option_count; ++k) {
    const int b = match_blocks + match_block_size * k;
    if (c.call_primitive(Lstring_eq, {var(c, main_value), vv(b)}) == NIL) continue;
    set_options(c, second_choice_param.key, b + 1);
    set_options(c, third_choice_param.key, b + 2);
    var(c, second_value) = vv(b + 3);
    load_field(c, second_choice_param.key);
    var(c, third_value) = vv(b + 4);
    load_field(c, third_choice_param.key);
  }
  c.return_value(NIL);
}

// three_list_selection_set_options (key, value): what the host stores for
// the key's option source becomes the key's option list; the value.
void set_option_list(LAOBJ** cells) {
  kit::Closure c = enter(cells, 2);
  LAOBJ* key = c.arg(1);
  LAOBJ* source = family::plist_get(c, var(c, choice_sources), key);
  LAOBJ* stored = c.call(op::store_parameter_value, {vv(command_symbol), NIL, key, c.arg(2), source});
  var(c, choice_lists) = c.call_primitive(siLput_f, {var(c, choice_lists), stored, key});
  c.return_value(c.arg(2));
}

void entry_value(LAOBJ** cells) { family::shared::entry_property(command, cells); }

// The refusal of a ratio that would compute with a value that is no number,
// or divide by zero: reported, nothing stored or shown, NIL.
void refuse(kit::Closure& c, int message) {
  c.call(op::report_message, {vv(message)});
  c.return_value(NIL);
}

LAOBJ* table_value(kit::Closure& c, int table, Cell other) {
  LAOBJ* row = family::cons(var(c, main_value), family::cons(var(c, other), NIL));
  return c.call(op::lookup_table_value,
                {vv(table), vv(k::long_entry_optional_value), row, vv(table_column_key), vv(mk::entry_input_key)});
}

// three_list_selection_ratio: the amount itself when the second and third
// choices are string=, else the amount times the first table value divided
// by the second; kept, shown and given back.
void ratio(LAOBJ** cells) {
  kit::Closure c = enter(cells, 0);
  LAOBJ* r = var(c, amount);
  if (c.call_primitive(Lstring_eq, {var(c, second_value), var(c, third_value)}) == NIL) {
    family::set_global(first_factor, table_value(c, first_table, second_value));
    if (!kit::host_number(var(c, amount))) return refuse(c, amount_refused);
    if (!kit::host_number(family::global(first_factor))) return refuse(c, table_value_refused);
    family::set_global(scaled_amount, number_times(var(c, amount), family::global(first_factor)));
    family::set_global(second_factor, table_value(c, second_table, third_value));
    LAOBJ* divisor = family::global(second_factor);
    if (!kit::host_number(divisor) || number_compare(divisor, kit::fixnum(0)) == 0)
      return refuse(c, table_value_refused);
    r = c.call_primitive(Ldivide, {family::global(scaled_amount), divisor});
  }
  var(c, ratio_value) = r;
  load_field(c, ratio_param.key);
  c.return_value(r);
}

// three_list_selection_action: the operation of the four inputs begun
// (action_done_result when the host refuses it), the ratio, and
// end_operation on it.  An operation the host began is ended also when an
// error leaves the ratio.
void action(LAOBJ** cells) {
  kit::Closure c = enter(cells, 0);
  family::run_bracketed(
      c, command,
      [&] {
        constexpr int recorded[] = {main_value, amount, second_value, third_value};
        return kit::family::operation_record(c, family::family_roles, operation_name, recorded, NIL);
      },
      [&] { return c.funcall(ratio_cell, {}); });
}

void no_action(LAOBJ** cells) { family::returns_nil(command, cells); }
void idle(LAOBJ** cells) { family::shared::idle(command, cells); }

// ----------------------------------------------------------- step machine

// The ratio token at the menu: the ratio computed and shown.
LAOBJ* run_ratio(kit::Machine& m, LAOBJ*, int) { return m.funcall(ratio_cell, {}); }

// The amount's entry taken: the amount := its first item; its field.
LAOBJ* take_amount(kit::Machine& m, LAOBJ*, int) {
  var(m, amount) = m.funcall(entry_property_cell, {vv(amount_param.key)});
  return load_field(m, amount_param.key);
}

enum Label : int {
  fresh = 2,
  menu = 4,
  dispatch = 6,
  main_label = 11,
  amount_label = 12,
  amount_conversion = 14,
  second_label = 15,
  third_label = 16,
  closing = 17,
};

using family::act::answers_prompt;
using family::act::choose;
using family::act::end_prologue;
using family::act::fill;
using family::act::restart;
using namespace key;
constexpr int entry_show_token = mk::input_retry_result;
constexpr int entry_take_token = mk::input_accepted_result;
constexpr auto complete = Flow::complete;

// A choice step: an answer coerced through the choice's option list (a
// value stored, shown and, for the main choice, applied), then a select
// token or a value back to the dispatch.
constexpr std::array<Row, 3> choice_rows(int parameter, int answered, int passed) {
  return {{
      {answers_prompt, 0, choose, parameter, complete, true, answered, menu},
      {any_token, 0, nullptr, 0, complete, true, passed, dispatch},
      {is_value, 0, nullptr, 0, complete, true, passed, dispatch},
  }};
}
constexpr auto main_rows = choice_rows(main_choice_param.key, step_5, step_6);
constexpr auto second_rows = choice_rows(second_choice_param.key, step_11, step_12);
constexpr auto third_rows = choice_rows(third_choice_param.key, step_14, step_15);

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.  After its rows each state tests the endings its
// table names, then takes its fallback.
// clang-format off
constexpr Row fresh_rows[] = {
    {is_value,        0,                      nullptr,              0,                   complete, false, step_1,   menu},
};
constexpr Row menu_rows[] = {
    {is_value,        0,                      nullptr,              0,                   complete, true,  step_2,   dispatch},
};
constexpr Row dispatch_rows[] = {
    {equals,          main_choice_param.token,   nullptr,           0,                   complete, false, step_4,   main_label},
    {equals,          amount_param.token,        nullptr,           0,                   complete, false, step_7,   amount_label},
    {equals,          second_choice_param.token, nullptr,           0,                   complete, false, step_10,  second_label},
    {equals,          third_choice_param.token,  nullptr,           0,                   complete, false, step_13,  third_label},
    {equals,          ratio_param.token,         run_ratio,         0,                   complete, false, step_16,  menu},
    {is_value,        0,                      end_prologue,         0,                   complete, false, step_3,   menu},
};
constexpr Row amount_rows[] = {
    {kit::is_number,  0,                      nullptr,              0,                   complete, true,  extra_1,  amount_conversion},
    {any_token,       0,                      fill,                 amount_param.key,    complete, true,  step_9,   dispatch},
};
constexpr Row conversion_rows[] = {
    {equals,          entry_show_token,       direct_entry::act::kept_entry, amount_param.key, complete, false, extra_2, amount_label},
    {equals,          entry_take_token,       take_amount,          amount_param.key,    complete, false, step_8,   menu},
};
constexpr Row closing_rows[] = {
    {equals,          mk::action_done_result, restart,              0,                   complete, false, show_all, menu},
};

using family::act::close_run;
using family::act::take_input;
constexpr auto convert = kit::convert_with<convert_step_input_e>;

// The conversion asks the amount's prompt once it has repeated too often.
constexpr kit::State states[] = {
    // label          entry                    parameter     flag   preparation rows             endings fallback   next          prompt
    {fresh,             StateEntry::enter,       0,            false, nullptr,    fresh_rows,      finish, go,        menu},
    {menu,              StateEntry::ask_initial, 0,            false, nullptr,    menu_rows,       both,   go,        dispatch},
    {dispatch,          StateEntry::enter,       0,            false, take_input, dispatch_rows,   finish, go,        main_label},
    {main_label,        StateEntry::ask,         0,            false, nullptr,    main_rows,       both,   go,        amount_label, main_prompt},
    {amount_label,      StateEntry::ask,         0,            false, nullptr,    amount_rows,     both,   ask_again, 0,            amount_prompt},
    {amount_conversion, StateEntry::enter,       amount_param.key, false, convert,    conversion_rows, finish, ask_again, 0,            amount_prompt},
    {second_label,      StateEntry::ask,         0,            false, nullptr,    second_rows,     both,   go,        third_label,  second_prompt},
    {third_label,       StateEntry::ask,         0,            false, nullptr,    third_rows,      both,   go,        closing,      third_prompt},
    {closing,           StateEntry::enter,       0,            false, close_run,  closing_rows,    none,   stop},
};
// clang-format on

// The option lists a start builds: each option's record (text, then its
// value three times), in option order.
template <int First, int Count>
constexpr std::array<family::ChoiceRecord, Count> option_records = [] {
  std::array<family::ChoiceRecord, Count> r{};
  for (int i = 0; i < Count; ++i) {
    const int v = option_value(First, i);
    r[i] = {First + 2 * i, v, v, v};
  }
  return r;
}();
constexpr family::ChoiceList option_list_records[] = {
    {main_choice_param.key, option_records<main_options, main_option_count>},
    {second_choice_param.key, option_records<second_options, other_option_count>},
    {third_choice_param.key, option_records<third_options, other_option_count>},
};

// A main choice runs apply_choice; the other two only show their value.
constexpr family::Setter setters[] = {
    {main_choice_param.key, main_value, apply_choice_cell},
    {second_choice_param.key, second_value, 0},
    {third_choice_param.key, third_value, 0},
};

// -------------------------------------------------------------- the member

template <void (*Body)(LAOBJ**)>
void body(LAOBJ** cells) {
  Body(cells);
}

// ORDER Cell: the closures of cells 14 to 23.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell, body<reset>},
    {fill_fields_cell, body<load>},
    {apply_choice_cell, body<apply_choice>},
    {ratio_cell, body<ratio>},
    {apply_main_choice_cell, body<apply_main_choice>},
    {store_choice_cell, body<set_option_list>},
    {entry_property_cell, body<entry_value>},
    {action_cell, body<action>},
    {clear_selection_cell, body<no_action>},
    {idle_cell, body<idle>},
};

// clang-format off
constexpr family::Member command{
    .cell_count     = cell_count,
    .cells          = kit::family::cells_by_role<Cell>(),
    .command_symbol = command_symbol,
    .departures         = {.bad_label_names_label = true},  // the bad-label error names the label it found
    .parameters         = parameters,
    .start              = {.choice_lists = option_list_records, .constant_cell = choice_sources,
                           .constant = option_sources_constant},
    .setters            = setters,
    .choice_type        = mk::option_list_field_type,
    .states             = states,
    .fresh_label        = fresh,
    .finishing_label    = 0,
    .closing_label      = closing,
    .bad_label_constant = error_context,
};
// clang-format on

}  // namespace

constinit const kit::CommandDefinition definition = family::definition<command, closures>(form_function, handlers);

}  // namespace trevix3::three_list_selection
