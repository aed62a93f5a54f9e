// The profile family's own local functions and mode helper, written once for
// the profile and concentric circle commands (profile_family.h).
#include "trevix2/commands/profile_family.h"

#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/constants.h"
#include "trevix2/commands/mode_helper.h"

namespace trevix2::profile {
namespace {

using family::global;
using family::NIL;
using family::set_global;
using family::var;
using family::vv;

// Reads one table value at the row the row cell selects.
LAOBJ* read_table(kit::Closure& c, const SizedBuild& b, int column) {
  // The row is the value currently held in the row cell, so the read follows whatever the
  // auxiliary value last stored.
  return family::lookup_row(c, global(b.table_global), b.row_key, var(c, b.row_cell), column);
}

}  // namespace

void run_mode_helper(const ModeSwitch& s) {
  // The zero pair is the one listed case and the other pair the fallback; both locals live only
  // for this call, which hands them to the kit at once.
  const kit::ModeCase zero[] = {{.action = s.zero.action, .value = s.zero.table}};
  const kit::ModeCase other{.action = s.other.action, .value = s.other.table};
  kit::run_mode_helper(family::mode_roles, {.first_field = s.field,
                                            .action_global = s.action_global,
                                            .table_global = s.table_global,
                                            .cases = zero,
                                            .otherwise = &other});
}

// Steps run in the order of the span, so a scale step sees its source global as earlier steps left
// it: factor 2 over a source holding 5 stores 10.
void build_trigger(const family::Member& f, const SizedBuild& b, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(f, cells, 0);
  for (const TableStep& s : b.steps) {
    if (s.op == TableStep::scale) {
      set_global(s.global, number_times(vv(s.column_or_factor), global(s.source)));
      continue;
    }
    LAOBJ* value = read_table(c, b, s.column_or_factor);
    // The value is stored before the number check, so a refused read still leaves its non-number
    // in the global.
    set_global(s.global, value);
    // A value to compute with that is no number refuses the build before any
    // of its calls, and the change stays pending.
    if (s.op == TableStep::read && !is_number(value)) {
      family::shared::report_parameter(c, f, b.row_parameter);
      return c.return_value(NIL);
    }
  }
  LAOBJ* arguments[kit::call_staging_slots];
  // a advances past each staged argument and marks the end passed to call_staged.
  LAOBJ** a = arguments;
  for (const family::BuildArgument& argument : b.arguments) *a++ = family::build_argument(c, argument);
  c.call_staged(b.build_script, arguments, a);
  // The change flag is lowered only once the build script has returned.
  LAOBJ* lowered = family::lower_change_flag();
  if (b.target_name == 0) return c.return_value(lowered);
  // The target is looked up again after the build, filled into its parameter, and that object is
  // the result.
  var(c, b.target_cell) = family::named_object(c, b.target_name);
  family::fill(c, f, b.target_parameter);
  c.return_value(var(c, b.target_cell));
}

void bracketed_action(const family::Member& f, const BracketedAction& a, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(f, cells, 0);
  // A pending selection is finished before the record is made, so the record's values include it.
  family::finish_pending(c, f);

  // The record is made lazily, only when run_bracketed asks for it.
  auto record = [&] {
    return kit::family::operation_record(c, family::family_roles, a.name, a.values, var(c, f.cells.parameter_table));
  };
  kit::run_bracketed(c, bracket_roles, {f.cells.record_operation, f.cells.operation_begun}, record, [&] {
    family::release_selection_object(c, f);
    if (a.records_option)
      c.call(op::record_operation_option,
             {vv(k::short_entry_last_key), var(c, f.cells.object_value), global(mk::action_context_value)});
    return c.funcall(f.cells.run_build, {});
  });
}

}  // namespace trevix2::profile
