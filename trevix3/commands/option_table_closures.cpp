// option_table_command's local functions of its own: the start from the
// remembered globals, the list picker, the selection store, the apply and the
// action.  The field writer, the choice store, the remembering functions and
// the rest are the family's.
#include <iterator>

#include "trevix3/commands/build_frame.h"
#include "trevix3/commands/option_table.h"

namespace trevix3::option_table::local {
namespace {

using namespace family;

// The globals the command remembers its choices in between runs.
constexpr int last_first_option = 790;
constexpr int list_a = 792;
constexpr int list_b = 794;
constexpr int list_c = 796;
constexpr int offered_list = 798;
constexpr int last_second_option = 799;
constexpr int last_first_flag = 800;
constexpr int last_second_flag = 801;
constexpr int last_third_flag = 802;
constexpr int last_fourth_flag = 803;

// ------------------------------------------------------------ the picker

// One test of the list picker: when the first option is string= to `name`,
// the second option is offered the list of global `list`, which becomes the
// offered list and whose first element the remembered second option, and
// the remembered first option becomes `chosen`.
struct OfferedList {
  int name;
  int list;
  int chosen;
};

// clang-format off
constexpr OfferedList offered_lists[] = {
    // name  list    chosen
    {895,    list_a, 896},
    {897,    list_c, 898},
    {899,    list_c, 900},
    {901,    list_c, 902},
    {903,    list_b, 904},  // the one that also takes its first element as the second option
    {905,    list_c, 906},
    {907,    list_c, 908},  // the one whose match is the picker's value
};
// clang-format on
constexpr int shown_at_once = 4;  // the row of list b
constexpr int returned_by = 6;    // the last row

// ------------------------------------------------------------- the apply

// One table read before a step: lookup_table_value (table,
// long_entry_optional_value, (first option), 916, column), set into `global`.
struct TableRead {
  int table;
  int column;
  int global;
};
constexpr int lookup_column_key = 916;

// One flag-gated step of the apply: its flag, its table reads, and the
// guarded operation on the target with its operands after the target.
struct ApplyStep {
  int flag;
  TableRead reads[2];
  int operation;
  int operand_count;
  kit::Operand operands[5];
};

constexpr int apply_value_to_object = 6004;
constexpr int mark_object = 6005;
constexpr int apply_keyed_values_to_object = 6081;
constexpr int apply_second_value_to_object = 6082;
constexpr int apply_settings_list_to_object = 6149;

using kit::C;
using kit::G;

// clang-format off
constexpr ApplyStep apply_steps[] = {
    // flag             table reads (table column global)   operation                     operands after the target
    {first_flag_value,  {{915, 917, 914}},                  apply_value_to_object,        1, {G(914)}},
    {second_flag_value, {{919, 920, 918}},                  mark_object,                  2, {C(921), G(918)}},
    {third_flag_value,  {{923, 924, 922}, {926, 927, 925}}, apply_keyed_values_to_object, 5, {C(920), C(921), G(922), C(928), G(925)}},
    {fourth_flag_value, {{930, 931, 929}},                  apply_second_value_to_object, 1, {G(929)}},
};
// The constants of the final settings call, between the target and the list
// of both options.
constexpr int settings_constants[] = {932, 933, 934, 935, 936, 937, 938, 939, 938, 940, 938, 941, 942, 943};
// clang-format on

// The operation the action records.
constexpr int operation_name = 944;

}  // namespace

// option_table_initial: both options' choice lists stored, the target from
// the host's selection, the options and flags from their globals, every
// field written.
void initial(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  c.funcall(store_choice_cell, {vv(first_option.key), vv(884)});
  c.funcall(store_choice_cell, {vv(second_option.key), vv(885)});
  var(c, target_value) = queried_object(c);
  var(c, first_option_value) = global(last_first_option);
  c.funcall(store_choice_cell, {vv(second_option.key), global(offered_list)});
  var(c, second_option_value) = global(last_second_option);
  var(c, first_flag_value) = global(last_first_flag);
  var(c, second_flag_value) = global(last_second_flag);
  var(c, third_flag_value) = global(last_third_flag);
  var(c, fourth_flag_value) = global(last_fourth_flag);
  var(c, closing_value) = NIL;
  for (const Parameter& p : parameters) fill(c, f, p.key);
  c.return_value(NIL);
}

// option_table_store_selection (result): the first picked item becomes the
// target.
void store_selection(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 1);
  Unwrapped u = unwrap(c.arg(1));
  if (u.early != nullptr) return c.return_value(u.early);
  if (u.picked == NIL) return c.return_value(NIL);
  LAOBJ* target = var(c, target_value) = u.first;
  c.return_value(vv(target == vv(mk::picked_alternative) ? mk::value_stored_alt_result : mk::value_stored_result));
}

// option_table_pick_list (&optional ignored): every row whose name the first
// option matches offers its list to the second option and remembers it.
void pick_list(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  LAOBJ* picked = NIL;
  for (std::size_t i = 0; i < std::size(offered_lists); ++i) {
    const OfferedList& row = offered_lists[i];
    if (c.call_primitive(Lstring_eq, {var(c, first_option_value), vv(row.name)}) == NIL) continue;
    c.funcall(store_choice_cell, {vv(second_option.key), global(row.list)});
    set_global(offered_list, global(row.list));
    set_global(last_first_option, vv(row.chosen));
    set_global(last_second_option, element(global(row.list), 0));
    if (i == shown_at_once) {
      var(c, second_option_value) = global(last_second_option);
      fill(c, f, second_option.key);
    }
    if (i == returned_by) picked = global(last_second_option);
  }
  c.return_value(picked);
}

// option_table_apply: with a target, the table values applied to it, each
// step only while its flag is on, then the settings of both options; without
// one, nothing to apply to: the target is reported and nothing is called.
void apply(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  if (var(c, target_value) == NIL) {
    shared::report_parameter(c, f, target.key);
    return c.return_value(NIL);
  }
  kit::GuardedSteps steps(module, step_roles, c);
  for (const ApplyStep& s : apply_steps) {
    if (var(c, s.flag) == NIL) continue;
    for (const TableRead& read : s.reads) {
      if (read.table == 0) continue;
      LAOBJ* row = cons(var(c, first_option_value), NIL);
      set_global(read.global, c.call(op::lookup_table_value, {vv(read.table), vv(k::long_entry_optional_value), row,
                                                              vv(lookup_column_key), vv(read.column)}));
    }
    steps.step_of_calls([&] {
      LAOBJ* operands[kit::call_staging_slots];
      LAOBJ** p = operands;
      *p++ = var(c, target_value);
      for (int i = 0; i < s.operand_count; ++i) *p++ = kit::operand_value(module, s.operands[i]);
      c.call_staged(s.operation, operands, p);
    });
  }
  LAOBJ* operands[kit::call_staging_slots];
  LAOBJ** p = operands;
  *p++ = var(c, target_value);
  for (int k : settings_constants) *p++ = vv(k);
  *p++ =
      list(4, vv(first_option.token), var(c, first_option_value), vv(second_option.token), var(c, second_option_value));
  // The final call, unguarded, is the apply's tail call: its values are the
  // apply's.
  c.tail_call_staged(apply_settings_list_to_object, operands, p);
}

// option_table_action: a selection still pending stored and shown, the
// operation recorded and begun (action_done_result when the host refuses
// it), the target recorded, then the apply inside the bracket.
void action(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  finish_pending(c, f);
  auto record = [&] {
    constexpr int recorded[] = {target_value, first_option_value, second_option_value};
    return kit::family::operation_record(c, family_roles, operation_name, recorded, var(c, parameter_table));
  };
  run_bracketed(c, f, record, [&] {
    c.call(op::record_operation_option,
           {vv(k::short_entry_last_key), var(c, target_value), global(mk::action_context_value)});
    return c.funcall(apply_cell, {});
  });
}

}  // namespace trevix3::option_table::local
