// table_hexagon_part_command: its step machine, its member of the
// direct-entry family and its local functions.  Its two item lists are asked
// and stored alike, each kept in a host object of its own; the variant is
// one of the choices entry_choice_list gives and picks the row options and
// the tables; the row is coerced to one of its options.  A start restores
// the variant, the row and the row options the last run left.
#include "trevix3/commands/direct_entry_steps.h"
#include "trevix3/commands/table_hexagon_part.h"

namespace trevix3::table_hexagon_part {
namespace {

using family::NIL;
using family::var;
using family::vv;
using namespace direct_entry;
using namespace kit::tables;

extern const Command command;
const Member& member();

// ------------------------------------------------------------ its constants

// ORDER: the module globals that keep the variant and the row between runs.
constexpr int first_row_choices = 5294;
constexpr int second_row_choices = 5296;
constexpr int row_choices = 5298;
constexpr int last_variant = 5299;
constexpr int last_row = 5300;

constexpr int entry_spec_list = 5317;
constexpr int variant_values = 5318;      // the variant's entry at every reset
constexpr int initial_row_values = 5319;  // the row's first entry at every reset
constexpr int first_default_row = 5347;
constexpr int second_default_row = 5349;
constexpr int operation_name = 5345;
constexpr int error_context = 5338;
constexpr int items_request_option = 5339;
constexpr int second_items_request_option = 5341;

constexpr int change_pending_flag = k::change_pending_flag;
constexpr int build_variant_flag = k::build_variant_flag;
constexpr int entry_choice_list = 6134;  // host operation

// The lookups' fixed operands: lookup_table_value (table,
// long_entry_optional_value, (row), table_column_key, column, choice_keyword,
// table_lookup_option).
constexpr int table_column_key = 916;
constexpr int table_lookup_option = 2589;

// One lookup: the table while the variant is 0, the alternative table
// otherwise, the column, and the global that keeps the value.
struct Lookup {
  int table;
  int alt_table;
  int column;
  int global;
};
constexpr int width_value = 2053;  // also across_flats_width
constexpr int first_amount = 5397;
constexpr int second_amount = 5398;
constexpr int axis_offset = 5399;
// clang-format off
constexpr Lookup lookups[] = {
    // table  alternative  column  global
    {5384,    5385,        2069,   width_value},    // width_column
    {5386,    5387,        5392,   first_amount},
    {5388,    5389,        5393,   second_amount},
    {5390,    5391,        5396,   axis_offset},
};
// clang-format on

// The values the build computes with: half the width is the hexagon's size,
// the axis offset the first coordinate of two points.  A value that is no
// number refuses the build; its row is the one reported.
constexpr int computed[] = {width_value, axis_offset};

// ---------------------------------------------------------- the item lists

constexpr ItemList item_list{items_param.key, items, parameter_objects, items_request_option, set_items_cell};
constexpr ItemList second_item_list{second_items_param.key, second_items, parameter_objects,
                                    second_items_request_option, set_second_items_cell};
constexpr const ItemList* item_lists[] = {&item_list, &second_item_list};

const ItemList& list_of(int parameter) { return parameter == items_param.key ? item_list : second_item_list; }

// ------------------------------------------------------------- row actions

// A target or a position taken: stored and shown (a position after
// accept_typed_input), then its setter, whose value is the step result.
LAOBJ* take(kit::Machine& m, LAOBJ* input, int parameter) {
  if (parameter == position_param.key)
    act::store_typed(m, input, parameter);
  else
    act::store_answer(m, input, parameter);
  for (const family::Setter& s : member().setters)
    if (s.parameter == parameter) return m.funcall(s.setter, {});
  return NIL;
}

LAOBJ* request(kit::Machine& m, LAOBJ* input, int parameter) {
  return act::request_list(m, input, parameter, list_of(parameter));
}

// The variant's choices: entry_choice_list of its entry.
LAOBJ* variant_choices(kit::Machine& m) {
  LAOBJ* entry = family::plist_get(m, var(m, choice_lists), vv(variant_param.key));
  return m.call(entry_choice_list, {entry});
}

// An input eql to one of the variant's choices, walked from the first.
bool listed_choice(kit::Machine& m, LAOBJ* input, int) {
  for (LAOBJ* x = variant_choices(m); x->type == LType::Cons; x = cdr(x))
    if (eql(car(x), input)) return true;
  return false;
}

LAOBJ* apply_listed_choice(kit::Machine& m, LAOBJ* input, int) {
  m.call(trevix3::op::apply_choice_input, {input, variant_choices(m)});
  return NIL;
}

// A completed action: the status slots cleared; when the action ran its
// build, both list objects updated, the second's the step result.
LAOBJ* restart(kit::Machine& m, LAOBJ* input, int parameter) {
  family::act::restart(m, input, parameter);
  if (var(m, operation_begun) == NIL) return NIL;
  LAOBJ* updated = NIL;
  for (const ItemList* l : item_lists) updated = update_item_object(m, *l);
  return updated;
}

// The cancel: both list objects released; NIL as the input.
void cancel(kit::Machine& m, int) {
  for (const ItemList* l : item_lists) release_item_object(m, *l);
  m.set_input(NIL);
}

// ------------------------------------------------------------- the machine

// Its labels; an item list's store is two labels on from its request.
enum Label : int {
  target_label = 13,
  position_label = 14,
  items_request = 15,
  second_request = 18,
  variant_label = 21,
  row_label = 22,
  finishing = 23,
  closing_label = 24,
};

using family::act::choose;
using family::act::choose_option;
using namespace key;
using K = StepKind;

// The steps, in parameter order: kind, parameter, select token, label, the
// key the dispatch signals on the token, the keys of the step's rows
// (direct_entry_steps.h gives each kind's keys in order) and the step's own
// action: the target and the position run their setters, each item list is
// requested through its own list, the row is coerced to its options.  The
// variant accepts the choices entry_choice_list gives and hands any other
// value to the host with them.
// clang-format off
constexpr Step step_list[] = {
    // kind        parameter               token                     label           dispatch rows                                 own action
    {K::answer,    target_param.key,       target_param.token,       target_label,   step_4,  {step_5, step_6},                     take},
    {K::typed,     position_param.key,     position_param.token,     position_label, step_7,  {step_8, step_9},                     take},
    {K::item_list, items_param.key,        items_param.token,        items_request,  step_10, {extra_1, step_11, step_12, extra_2}, request},
    {K::item_list, second_items_param.key, second_items_param.token, second_request, step_13, {extra_3, step_14, step_15, extra_4}, request},
    {.kind = K::listed, .parameter = variant_param.key, .token = variant_param.token, .label = variant_label, .select_key = step_16,
     .keys = {step_17, step_18}, .take = choose, .other = apply_listed_choice, .accepts = listed_choice},
    {K::choice,    row_param.key,          row_param.token,          row_label,      step_19, {step_20, step_21},                   choose_option},
};
constexpr Steps steps{
    .steps = step_list, .fresh_key = step_1, .prompt_key = step_2, .prologue_key = step_3, .closing_key = step_22,
    .show_all_key = show_all, .finishing = finishing, .finish = cancel, .closing = closing_label, .restart = restart,
};
using machine_table = StepMachine<steps>;
// clang-format on

constexpr family::ChoiceRecord variant_records[] = {{variant_text, variant_value, variant_alt_value, variant_option}};
constexpr family::ChoiceRecord row_records[] = {{row_text, row_choice, row_choice, row_choice}};
constexpr family::ChoiceList choices[] = {{variant_param.key, variant_records}, {row_param.key, row_records}};

// ---------------------------------------------------------- local functions

// The field writer writes each parameter's variable into its field (the
// variant and the row converted through their choices), from the
// parameters' rows (which also make the prompt table at every start).
constexpr kit::FieldWriter field_writer{.roles = &family::field_roles,
                                        .rows = parameters,
                                        .choice_type = mk::choice_field_type,
                                        .choice_lists = choice_lists};

LAOBJ* store_entry(kit::Closure& c, int key, LAOBJ* value) { return c.funcall(store_choice_cell, {vv(key), value}); }

// The reset: the variant's and the row's first entries before the target is
// looked up; the variant, the row options and the row as the last run left
// them.
void first_entries(kit::Closure& c) {
  store_entry(c, variant_param.key, vv(variant_values));
  store_entry(c, row_param.key, vv(initial_row_values));
}
void restore_choices(kit::Closure& c) {
  var(c, variant) = family::global(last_variant);
  store_entry(c, row_param.key, family::global(row_choices));
  var(c, row) = family::global(last_row);
}
constexpr int cleared_at_reset[] = {position, items, second_items, closing_value};
constexpr Reset reset_table{
    .target = target,
    .lookup = {5378, 5379, 5380},
    .cleared = cleared_at_reset,
    .settle = restore_choices,
    .prepare = first_entries,
};

kit::Closure enter(LAOBJ** cells, kit::Arity arity) { return family::enter(member(), cells, arity); }
kit::Closure enter_fixed(LAOBJ** cells, int count) { return family::enter_fixed(member(), cells, count); }

LAOBJ* raise_change_flag() {
  family::set_global(change_pending_flag, kit::fixnum(1));
  return kit::fixnum(1);
}

bool numerically(LAOBJ* x, int n) { return kit::host_number(x) && number_compare(x, kit::fixnum(n)) == 0; }

// set_target, set_position: the change flag raised; 1.
void mark_changed(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  c.return_value(raise_change_flag());
}

// set_items, set_second_items: without an argument the list's object brought
// up to date; the build variant flag and the change flag raised; 1.
template <const ItemList& L>
void list_changed(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  if (c.arg(1) == NIL) update_item_object(c, L);
  family::set_global(build_variant_flag, kit::fixnum(1));
  c.return_value(raise_change_flag());
}

// set_variant: exactly 1 is the second variant, anything else the first;
// its row options are kept and stored as the row's entry, and its default
// row kept and returned.  The row cell stays as it was.
void variant_changed(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  bool second = numerically(var(c, variant), 1);
  int choices = second ? second_row_choices : first_row_choices;
  int default_row = second ? second_default_row : first_default_row;
  family::set_global(last_variant, kit::fixnum(second ? 1 : 0));
  family::set_global(row_choices, family::global(choices));
  store_entry(c, row_param.key, family::global(choices));
  family::set_global(last_row, vv(default_row));
  c.return_value(vv(default_row));
}

// set_row: the change flag raised; the row kept for the next run and
// returned.
void row_changed(LAOBJ** cells) {
  kit::Closure c = enter(cells, kit::optional(1));
  raise_change_flag();
  family::set_global(last_row, var(c, row));
  c.return_value(var(c, row));
}

// store_entry (key, value): store_parameter_value's value kept under the key
// in the choice entries; the value.
void entry_stored(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 2);
  LAOBJ* key = c.arg(1);
  LAOBJ* specs = family::plist_get(c, var(c, choice_sources), key);
  LAOBJ* stored = c.call(trevix3::op::store_parameter_value, {vv(command_symbol), NIL, key, c.arg(2), specs});
  var(c, choice_lists) = c.call_primitive(siLput_f, {var(c, choice_lists), stored, key});
  c.return_value(c.arg(2));
}

// The apply: the four lookups at the row from the tables the variant picks;
// while a change is pending, the build with them; the change flag lowered;
// the target looked up anew and shown, and its value.  A variant that is no
// number picks no table, and a value the build computes with that is no
// number refuses the build: either is reported, the apply's value is NIL and
// the change flag stays as it was.
void apply(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  if (!kit::host_number(var(c, variant))) {
    family::shared::report_parameter(c, member(), variant_param.key);
    return c.return_value(NIL);
  }
  bool first = numerically(var(c, variant), 0);
  for (const Lookup& l : lookups) {
    LAOBJ* value = c.call(trevix3::op::lookup_table_value,
                          {vv(first ? l.table : l.alt_table), vv(k::long_entry_optional_value), list(1, var(c, row)),
                           vv(table_column_key), vv(l.column), vv(k::choice_keyword), vv(table_lookup_option)});
    family::set_global(l.global, value);
  }
  if (numerically(family::global(change_pending_flag), 1)) {
    for (int global : computed)
      if (!kit::host_number(family::global(global))) {
        family::shared::report_parameter(c, member(), row_param.key);
        return c.return_value(NIL);
      }
    LAOBJ* arguments[] = {var(c, position),
                          var(c, target),
                          var(c, items),
                          var(c, second_items),
                          family::global(width_value),
                          family::global(first_amount),
                          family::global(second_amount),
                          family::global(axis_offset)};
    c.call_staged(build_symbol, arguments, arguments + std::size(arguments));
  }
  family::set_global(change_pending_flag, kit::fixnum(0));
  var(c, target) = lookup_target(c, {5381, 5382, 5383});
  family::fill(c, member(), target_param.key);
  c.return_value(var(c, target));
}

// The action's work before the apply: both list objects released, the item
// list's first.
void release_lists(kit::Closure& c) {
  for (const ItemList* l : item_lists) release_item_object(c, *l);
}

void lists_released(LAOBJ** cells) {
  kit::Closure c = enter_fixed(cells, 0);
  release_lists(c);
  c.return_value(NIL);
}

constexpr int recorded[] = {target, position, items, second_items, variant, row};
constexpr Action action_table{.record = operation_name, .record_cells = recorded, .before_build = release_lists};

// ORDER Cell: the closures of cells 17 to 31.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell, body<direct_entry::reset, command>},
    {fill_fields_cell, body<keyword_entry, command>},
    {store_items_cell, body<item_list, store_list, command>},
    {store_second_items_cell, body<second_item_list, store_list, command>},
    {set_target_cell, mark_changed},
    {set_position_cell, mark_changed},
    {set_items_cell, list_changed<item_list>},
    {set_second_items_cell, list_changed<second_item_list>},
    {set_variant_cell, variant_changed},
    {set_row_cell, row_changed},
    {apply_cell, apply},
    {store_choice_cell, entry_stored},
    {action_cell, body<direct_entry::action, command>},
    {clear_selection_cell, lists_released},
    {idle_cell, body<idle, command>},
};

constexpr family::PendingStore pending_stores[] = {{items_param.key, store_items_cell},
                                                   {second_items_param.key, store_second_items_cell}};
constexpr family::Setter setters[] = {
    {target_param.key, target, set_target_cell},
    {position_param.key, position, set_position_cell},
    {variant_param.key, variant, set_variant_cell},
    {row_param.key, row, set_row_cell},
};

constexpr Command command{
    .member =
        {
            .cell_count = cell_count,
            .cells = kit::family::cells_by_role<Cell>(),
            .command_symbol = command_symbol,
            .departures = {.bad_label_names_label = true},
            .parameters = parameters,
            .start = {.choice_lists = choices, .constant_cell = choice_sources, .constant = entry_spec_list},
            .pending = pending_stores,
            .setters = setters,
            .choice_type = mk::choice_field_type,
            .states = machine_table::states,
            .fresh_label = fresh,
            .finishing_label = finishing,
            .closing_label = closing_label,
            .bad_label_constant = error_context,
        },
    .fields = &field_writer,
    .apply = apply_cell,
    .entry_input = 0,
    .item_list = item_list,
    .reset = &reset_table,
    .action_table = &action_table,
};

const Member& member() { return command.member; }

}  // namespace

constinit const kit::CommandDefinition definition =
    family::definition<command.member, closures>(form_function, handlers);

}  // namespace trevix3::table_hexagon_part
