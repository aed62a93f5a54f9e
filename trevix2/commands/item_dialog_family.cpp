// The item dialog family's own local functions, written once for every item
// dialog (item_dialog_family.h).
#include "trevix2/commands/item_dialog_family.h"

#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/build_scripts.h"
#include "trevix2/commands/constants.h"

namespace trevix2::item_dialog {
namespace {

using family::NIL;
using family::T;
using family::var;
using family::vv;

// The column of the size table that the build trigger reads.
constexpr int size_column = 2552;

// What report_message shows when a build is refused for want of a size or
// an amount: the refusal text of item_dialog_build itself.
constexpr int build_refusal_message = 2428;

LAOBJ* cons(LAOBJ* first, LAOBJ* rest) { return new (mobject(sizeof(LCONS))) LCONS(first, rest); }

}  // namespace

void apply(const family::Member& d, const BuildTrigger& trigger, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(d, cells, 0);
  if (!family::change_pending()) return c.return_value(NIL);
  if (trigger.built_marker != 0) family::set_global(trigger.built_marker, T);
  family::read_table(c, {trigger.size_table, size_column, k::computed_build_amount}, trigger.choice_cell);
  using family::BuildArgument;
  const family::MemberCells& cell = d.cells;
  const BuildArgument sources[build_argument_count] = {
      {BuildArgument::global, k::computed_build_amount},  //  1 size
      trigger.location,                                   //  2 location switch
      {BuildArgument::cell, cell.end_profile_value},      //  3 amount override flag
      {BuildArgument::cell, cell.amount_value},           //  4 amount
      {BuildArgument::cell, cell.object_value},           //  5 object
      {BuildArgument::cell, cell.marked_value},           //  6 first-variant operand
      {BuildArgument::cell, cell.selection_value},        //  7 list
      {BuildArgument::cell, trigger.position_cell},       //  8 position
      {BuildArgument::fixnum, 1},                         //  9 find switch: the find steps run
      {BuildArgument::global, k::build_variant_flag},     // 10 variant
  };
  LAOBJ* arguments[build_argument_count];
  for (int i = 0; i < build_argument_count; ++i) arguments[i] = family::build_argument(c, sources[i]);
  // item_dialog_build multiplies the size, and the amount unless the override
  // replaces it: without them as numbers the build is refused before any of
  // its calls, and the change stays pending until it can be built.
  if (item_dialog_build_lacks_number(arguments[0], arguments[2], arguments[3])) {
    c.call(op::report_message, {vv(build_refusal_message)});
    return c.return_value(NIL);
  }
  c.call_staged(dialog_op::item_dialog_build, arguments, arguments + build_argument_count);
  c.return_value(family::lower_change_flag());
}

void update_state(const family::Member& d, LAOBJ** cells) {
  kit::Closure c = family::enter(d, cells, kit::with_keys(1));
  // Keyword values and supplied flags: the validity, then the option state.
  LAOBJ* values[2] = {NIL, NIL};
  LAOBJ* supplied[2] = {NIL, NIL};
  c.parse_keywords({family::record_source_keyword, mk::option_state_keyword}, values, supplied);
  LAOBJ* p = c.arg(1);
  if (supplied[1] != NIL) {
    // The parameter's value, read from a fresh list of every parameter
    // followed by its value.
    LAOBJ* pairs = NIL;
    for (auto r = d.parameters.rbegin(); r != d.parameters.rend(); ++r)
      pairs = cons(vv(r->key), cons(c.cell(r->variable), pairs));
    LAOBJ* value = c.call_primitive(Lgetf, {pairs, p});
    c.call(op::set_option_state, {value, vv(mk::option_state_keyword), values[1]});
  }
  if (supplied[0] != NIL)
    c.tail_funcall(d.cells.fill_fields,
                   {p, vv(mk::load_values_keyword), NIL, vv(family::record_source_keyword), values[0]});
  else
    c.tail_funcall(d.cells.fill_fields, {p, vv(mk::load_values_keyword), NIL});
}

}  // namespace trevix2::item_dialog
