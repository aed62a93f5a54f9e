// The command family's local functions and step machine pieces, written once
// for the feature commands and the item dialogs (command_family.h).
#include "trevix2/commands/command_family.h"

#include <iterator>

#include "kit/fields.h"
#include "kit/locks.h"
#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/constants.h"

namespace trevix2::family {
namespace {

// The fixed operands of every table read of a build trigger: the key before
// the size, the key before the column, and the value after choice_keyword.
constexpr int lookup_row_key = 327;
// read_table and lookup_row both pass 328 and 330 unchanged; only the row selector differs between
// them, 327 followed by a size for read_table and 4971 followed by a row list for lookup_row.
constexpr int lookup_column_key = 328;
constexpr int lookup_choice_value = 330;
// The key before the row list of a read by row.
constexpr int lookup_row_list_key = 4971;

// The change flag's two states and the build variant's two values.
constexpr int change_raised = 1;
constexpr int change_cleared = 0;
// use_marked writes variant_marked and use_selection writes variant_selection into
// build_variant_flag, so the flag holds whichever of the two setters ran last.
constexpr int variant_marked = 0;
constexpr int variant_selection = 1;

// has_member uses this to stop at the first tail that is not a cons, so a dotted tail ends the
// scan quietly instead of being taken apart.
bool is_cons(LAOBJ* x) { return x->type == LType::Cons; }
// Each call allocates a new cell through mobject, so the lists that lookup_row and action build
// are new on every call and share no structure with earlier calls.
LAOBJ* cons(LAOBJ* first, LAOBJ* rest) { return new (mobject(sizeof(LCONS))) LCONS(first, rest); }
// Maps a C++ condition to T or NIL; init_values uses it to pass the load flag to fill_fields,
// which is T only for a parameter that starts unlocked.
LAOBJ* boolean(bool b) { return b ? T : NIL; }

// The form field is addressed by keyword pairs, key then value; switch_on and switch_off call this
// to show field_state_unmarked or field_state_marked.
void set_state_field(kit::Closure& c, int state_field, int state) {
  c.call(op::set_form_field, {vv(mk::field_key_keyword), vv(state_field), vv(mk::field_value_keyword), vv(state)});
}

// How the member's pick closures take an element past a dotted tail of a
// result: as NIL (dotted_pick_reads_nil) or through the host's accessors.
kit::DottedTail dotted_tail(const Member& f) {
  // The member's departure flag selects how kit::unwrap and kit::list_answer read past a dotted
  // tail of a pick result.
  return f.departures.dotted_pick_reads_nil ? kit::DottedTail::reads_nil : kit::DottedTail::host_accessors;
}

// A pick result unwrapped (kit::unwrap), as the member reads it.
kit::Answer unwrap(const Member& f, LAOBJ* x) { return kit::unwrap(module, request_roles, x, dotted_tail(f)); }

// Releases the selection's host object and forgets it.
void release_selection(kit::Closure& c, const Member& f) {
  // The host object is released first; NIL is stored under the selection parameter afterwards, so
  // a later renew_selection hands update_parameter_object NIL as the kept object.
  c.call(op::release_parameter_object, {plist_get(c, var(c, f.cells.parameter_objects), vv(f.selection_param))});
  plist_store(c, f.cells.parameter_objects, NIL, f.selection_param);
}

// The selection's host object renewed for the current selection
// (update_parameter_object with the object kept for it) and kept.
// The renewed object is the result.
LAOBJ* renew_selection(kit::Closure& c, const Member& f) {
  // The object stored under selection_param is passed back to the host together with the current
  // selection value, and the object the host returns replaces it in parameter_objects.
  LAOBJ* kept = plist_get(c, var(c, f.cells.parameter_objects), vv(f.selection_param));
  LAOBJ* renewed = c.call(op::update_parameter_object, {var(c, f.cells.selection_value), kept});
  plist_store(c, f.cells.parameter_objects, renewed, f.selection_param);
  return renewed;
}

// A default when the host accepts it as an entered value, else NIL; each
// call asks the host anew.
LAOBJ* accepted_default(kit::Closure& c, LAOBJ* d) {
  // A NIL default returns at once without asking the host; any other value is kept only when
  // convert_step_input_c answers input_accepted. For example, accepted_fixnum with 5 stores fixnum
  // 5 if the host accepts it and NIL if not.
  if (d == NIL) return NIL;
  return c.call(op::convert_step_input_c, {d}) == vv(mk::input_accepted) ? d : NIL;
}

}  // namespace

// Maps the kit's request roles to trevix2's operations and keywords; request_object,
// request_marked, request_selection and unwrap pass it to the kit helpers.
const kit::RequestRoles request_roles{
    .request_input_with_options = op::request_input_with_options,
    .context_keyword = mk::request_context_keyword,
    .prompt_keyword = mk::request_prompt_keyword,
    .flag_keyword = mk::request_flag_keyword,
    .unit_keyword = mk::request_unit_keyword,
    .option_keyword = mk::request_option_keyword,
    .extra_keyword = mk::request_extra_keyword,
    .callback_keyword = mk::request_callback_keyword,
    .last_keyword = mk::request_last_keyword,
    .offered_value_key = mk::long_entry_shared_value,
    .offered_prompt_keyword = mk::request_default_prompt_keyword,
    .result_marker = mk::pick_wrapper_head,
    .remove_from_list = op::remove_from_list,
};

// ------------------------------------------ helpers of both kinds of piece

const kit::family::Roles family_roles{
    .fresh_input_value = op::fresh_input_value,
    .refresh_parameter_objects = op::refresh_parameter_objects,
    .end_interaction_prologue = op::end_interaction_prologue,
    .input_answers_prompt = family_op::input_answers_prompt,
    .choice_record_keys = {116, 118, 120, mk::choice_option_key},
    .pair_choice_key = pair_choice_key,
    .make_operation_record = op::make_operation_record,
};

// A global is the symbol value of constant k, so global and set_global work on the same storage
// through vv(k).
LAOBJ* global(int k) { return symbol_value(vv(k)); }
void set_global(int k, LAOBJ* value) { setq(vv(k), value); }

// Ladjoin adds the key only if it is not already present, so switching the same parameter on twice
// leaves one entry in unmarked_keys.
void switch_on(kit::Closure& c, const Member& f, int parameter, int state_field) {
  var(c, f.cells.unmarked_keys) = c.call_primitive(Ladjoin, {vv(parameter), var(c, f.cells.unmarked_keys)});
  set_state_field(c, state_field, mk::field_state_unmarked);
}

// remove_from_list takes the key out of unmarked_keys; the result is assigned back because the
// call returns the new list and does not change the cell itself.
void switch_off(kit::Closure& c, const Member& f, int parameter, int state_field) {
  var(c, f.cells.unmarked_keys) = c.call(op::remove_from_list, {vv(parameter), var(c, f.cells.unmarked_keys)});
  set_state_field(c, state_field, mk::field_state_marked);
}

// The flag is set to fixnum 1 and that same value is returned, so setters such as touch can return
// the result directly as their own value.
LAOBJ* raise_change_flag() {
  set_global(k::change_pending_flag, kit::fixnum(change_raised));
  return kit::fixnum(change_raised);
}

// Sets the flag back to fixnum 0 after a build; change_pending then reads false until a setter
// raises the flag again.
LAOBJ* lower_change_flag() {
  set_global(k::change_pending_flag, kit::fixnum(change_cleared));
  return kit::fixnum(change_cleared);
}

// Only a flag numerically equal to 1 counts as pending; the lowered value 0 does not.
bool change_pending() { return numerically_equal(global(k::change_pending_flag), change_raised); }

// The host reads the table at the size held in size_cell and the column given by the TableRead,
// and the result overwrites read.global. The operands go in order: table, 327, size, 328, column,
// choice_keyword, 330.
void read_table(kit::Closure& c, const TableRead& read, int size_cell) {
  set_global(read.global, c.call(family_op::lookup_table_value,
                                 {vv(read.table), vv(lookup_row_key), var(c, size_cell), vv(lookup_column_key),
                                  vv(read.column), vv(k::choice_keyword), vv(lookup_choice_value)}));
}

// With row_key R and row x, the row selector is the new list (R x), passed after key 4971 instead
// of the single size that read_table passes after 327.
LAOBJ* lookup_row(kit::Closure& c, LAOBJ* table, int row_key, LAOBJ* row, int column) {
  return c.call(family_op::lookup_table_value,
                {table, vv(lookup_row_list_key), cons(vv(row_key), cons(row, NIL)), vv(lookup_column_key), vv(column),
                 vv(k::choice_keyword), vv(lookup_choice_value)});
}

// The index is read according to the source: as a cell number, as a global's constant, as the
// fixnum itself, or as a constant's index. For example, source fixnum with index 3 gives fixnum 3,
// while source constant with index 3 gives vv(3).
LAOBJ* build_argument(kit::Closure& c, const BuildArgument& b) {
  switch (b.source) {
    case BuildArgument::cell:
      return var(c, b.index);
    case BuildArgument::global:
      return global(b.index);
    case BuildArgument::nil:
      return NIL;
    case BuildArgument::fixnum:
      return kit::fixnum(b.index);
    case BuildArgument::constant:
      return vv(b.index);
  }
  // Reached only for a source value outside the five named cases; such an argument builds as NIL.
  return NIL;
}

// ------------------------------------------ local functions (closure bodies)

kit::Closure enter(const Member& f, LAOBJ** cells, kit::Arity arity) {
  // Both entries open a closure over the member's full cell count; enter takes a kit arity, such
  // as optional or keyed arguments, and enter_fixed takes an exact argument count.
  return kit::Closure(module, cells, f.cell_count, arity);
}

kit::Closure enter_fixed(const Member& f, LAOBJ** cells, int count) {
  return kit::Closure(module, cells, f.cell_count, count);
}

void init_values(const Member& f, LAOBJ** cells) {
  // Takes no arguments. The start steps run in the member's order, so a later step sees the cells
  // and globals that earlier steps wrote.
  kit::Closure c = enter_fixed(f, cells, 0);
  for (const StartStep& s : f.start_steps) {
    switch (s.op) {
      case StartOp::store_choices:
        c.funcall(f.cells.store_choice, {vv(s.a), vv(s.b)});
        break;
      case StartOp::store_choices_from_global:
        c.funcall(f.cells.store_choice, {vv(s.a), global(s.b)});
        break;
      case StartOp::from_global:
        var(c, s.a) = global(s.b);
        break;
      case StartOp::set_nil:
        var(c, s.a) = NIL;
        break;
      case StartOp::set_t:
        var(c, s.a) = T;
        break;
      case StartOp::set_fixnum:
        var(c, s.a) = kit::fixnum(s.b);
        break;
      case StartOp::second_default:
        var(c, s.a) = accepted_default(c, vv(s.b));
        break;
      case StartOp::accepted_fixnum:
        var(c, s.a) = accepted_default(c, kit::fixnum(s.b));
        break;
      case StartOp::set_constant:
        var(c, s.a) = vv(s.b);
        break;
      case StartOp::queried_object: {
        // The queried object is kept only when the host returns a non-NIL result and
        // apply_selection_result accepts it; otherwise object_value starts as NIL.
        LAOBJ* q =
            c.call(op::query_selection, {vv(mk::selection_query_first), NIL, vv(mk::selection_query_third), NIL});
        LAOBJ* object = NIL;
        if (q != NIL && c.call(op::apply_selection_result, {q}) == vv(mk::input_accepted)) object = q;
        var(c, f.cells.object_value) = object;
        break;
      }
      case StartOp::mark_nothing:
        c.call(op::mark_value, {NIL});
        break;
      case StartOp::marked_on:
        // The kept value for marked_param is cleared and the marked value emptied before
        // switch_on, so the marked parameter starts active with nothing marked.
        plist_store(c, f.cells.kept_values, NIL, f.marked_param);
        var(c, f.cells.marked_value) = NIL;
        switch_on(c, f, f.marked_param, f.marked_state_field);
        break;
      case StartOp::selection_off:
        // The selection and amount start switched off, with their kept values cleared, so
        // bring_back later restores NIL until a pick or entry stores a value.
        plist_store(c, f.cells.kept_values, NIL, f.selection_param);
        switch_off(c, f, f.selection_param, f.selection_state_field);
        break;
      case StartOp::amount_off:
        plist_store(c, f.cells.kept_values, NIL, f.amount_param);
        switch_off(c, f, f.amount_param, f.amount_state_field);
        break;
      case StartOp::named_object:
        var(c, s.a) = named_object(c, s.b);
        break;
    }
  }
  // This runs after all start steps, so each field shows a start value. An unlocked parameter goes
  // through plain fill; the others go through fill_fields with record_source_keyword, and the load
  // flag is T only for StartLock::unlocked.
  for (const Parameter& row : f.parameters) {
    if (row.at_start == StartLock::none)
      fill(c, f, row.key);
    else
      c.funcall(f.cells.fill_fields,
                {vv(row.key), vv(record_source_keyword), boolean(row.at_start == StartLock::unlocked)});
  }
  c.return_value(NIL);
}

// Maps kit::write_fields's roles to trevix2's form operations and keywords; fill_fields passes it
// for every command.
const kit::FieldRoles field_roles{
    .set_form_field = op::set_form_field,
    .convert_value_for_field = op::convert_value_for_field,
    .read_record_field = family_op::read_record_field,
    .commit_form_fields = op::commit_form_fields,
    .field_key_keyword = mk::field_key_keyword,
    .field_value_keyword = mk::field_value_keyword,
    .field_type_keyword = mk::field_type_keyword,
    .fields_done_tag = mk::fields_done_tag,
    .load_values_keyword = mk::load_values_keyword,
};

void fill_fields(const Member& f, LAOBJ** cells) {
  // Takes one positional argument followed by keys. A member without a set_locked cell (index 0)
  // passes 0 as the record keyword, so no record source is read.
  kit::Closure c = enter(f, cells, kit::with_keys(1));
  kit::write_fields(c, {.roles = &field_roles,
                        .rows = f.parameters,
                        .choice_type = mk::choice_field_type,
                        .choice_lists = f.cells.choice_lists,
                        .record_keyword = f.cells.set_locked != 0 ? record_source_keyword : 0,
                        .set_enabled = f.cells.set_locked});
}

void pick_object(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 1);
  kit::Answer u = unwrap(f, c.arg(1));
  // An early answer, a wrapped value, is passed on unchanged; an empty pick gives NIL before any
  // cell is written.
  if (u.early != nullptr) return c.return_value(u.early);
  if (u.picked == NIL) return c.return_value(NIL);
  // object_value is written before the NIL and alternative checks, so a refused NIL pick or an
  // alternative pick still replaces the stored object.
  LAOBJ* item = var(c, f.cells.object_value) = u.first;
  // A NIL item is refused unless the member's departure lets the object pick take NIL.
  if (item == NIL && !f.departures.object_pick_takes_nil) return c.return_value(NIL);
  if (item == vv(mk::pick_alt_value)) return c.return_value(vv(mk::value_stored_alt_result));
  // The concentric circle commands mark no change for a picked object.
  if (f.cells.touch_object != 0) c.funcall(f.cells.touch_object, {});
  c.return_value(vv(mk::value_stored_result));
}

void pick_marked(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 1);
  kit::Answer u = unwrap(f, c.arg(1));
  if (u.early != nullptr) return c.return_value(u.early);
  if (u.picked == NIL) return c.return_value(NIL);
  // If store_marked refuses the value, the pick gives NIL, and use_marked, the switch and the kept
  // value are skipped.
  if (!kit::store_marked(c, mark_roles, f.cells.marked_value, u.first)) return c.return_value(NIL);
  // use_marked sets the build variant to 0 and raises the change flag before the parameter is
  // switched on and its value kept for a later switch_to_marked.
  c.funcall(f.cells.use_marked, {});
  switch_on(c, f, f.marked_param, f.marked_state_field);
  plist_store(c, f.cells.kept_values, var(c, f.cells.marked_value), f.marked_param);
  c.return_value(vv(mk::value_stored_result));
}

void pick_selection(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 1);
  kit::Answer a =
      kit::list_answer(c, request_roles, c.arg(1), dotted_tail(f), f.departures.nil_selection_picks_nothing);
  if (a.early != nullptr) return c.return_value(a.early);
  if (a.picked == NIL) return c.return_value(NIL);
  var(c, f.cells.selection_value) = a.picked;
  // use_selection runs with no argument, so it renews the selection's host object for the value
  // just stored and sets the build variant to 1.
  c.funcall(f.cells.use_selection, {});
  // A command without alternative pairs neither switches nor keeps it.
  if (f.cells.unmarked_keys != 0) switch_on(c, f, f.selection_param, f.selection_state_field);
  // kept_values holds the selection so that bring_back can restore it after a switch to the marked
  // value and back.
  if (f.cells.kept_values != 0) plist_store(c, f.cells.kept_values, var(c, f.cells.selection_value), f.selection_param);
  c.return_value(vv(mk::value_stored_result));
}

void touch(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  c.return_value(raise_change_flag());
}

void use_marked(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  set_global(k::build_variant_flag, kit::fixnum(variant_marked));
  c.return_value(raise_change_flag());
}

void use_selection(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  // An argument of NIL renews the parameter object; any non-NIL argument skips the renewal but
  // still sets the variant and raises the flag.
  if (c.arg(1) == NIL) renew_selection(c, f);
  set_global(k::build_variant_flag, kit::fixnum(variant_selection));
  c.return_value(raise_change_flag());
}

void remember(const Member& f, LAOBJ** cells, int variable, int remembered) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  // The flag is raised before the value is copied. Depending on the departure flag, the result is
  // either the global read back or the variable's value itself.
  raise_change_flag();
  LAOBJ* value = var(c, variable);
  set_global(remembered, value);
  c.return_value(f.departures.remembered_value_read_back ? global(remembered) : value);
}

void keep_window(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  // The window flag is stored in the member's last_window global before show_window runs; the tail
  // funcall makes show_window's value this setter's value.
  set_global(f.last_window, var(c, f.cells.window_value));
  c.tail_funcall(f.cells.show_window, {});
}

void show_window(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  // Five consecutive constants starting at aux_window describe the window; for example, aux_window
  // 100 passes vv(100) through vv(104).
  c.tail_call(k::set_aux_window_visible, {var(c, f.cells.window_value), vv(f.aux_window), vv(f.aux_window + 1),
                                          vv(f.aux_window + 2), vv(f.aux_window + 3), vv(f.aux_window + 4)});
}

void action(const Member& f, const Operation& operation, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  // The pending pick is finished first, so the record built below lists the values as they stand
  // after that pick.
  finish_pending(c, f);

  // The record and the details name the parameter table where the command
  // keeps one.
  auto record = [&] {
    LAOBJ* table = f.cells.parameter_table != 0 ? var(c, f.cells.parameter_table) : NIL;
    LAOBJ* rec = kit::family::operation_record(c, family_roles, operation.name, operation.values, table);
    LAOBJ* groups = NIL;
    for (int g = operation.detail_groups - 1; g >= 0; --g) {
      LAOBJ* pairs = NIL;
      for (auto d = std::rbegin(operation.details[g]); d != std::rend(operation.details[g]); ++d)
        pairs = cons(cons(vv(d->parameter), cons(var(c, d->variable), NIL)), pairs);
      groups = cons(pairs, groups);
    }
    LAOBJ* details = c.call(op::make_operation_details, {groups, table});
    // The operation record and the details are appended into one list that the bracket uses to
    // record the operation.
    return kit::appendl(rec, details);
  };
  // record_operation and operation_begun are the bracket's cells. The body releases the selection,
  // refreshes the parameter objects, records the option if required, and returns run_build's
  // value.
  kit::run_bracketed(c, bracket_roles, {f.cells.record_operation, f.cells.operation_begun}, record, [&] {
    release_selection(c, f);
    c.call(op::refresh_parameter_objects, {});
    if (operation.records_option)
      c.call(op::record_operation_option,
             {vv(k::short_entry_last_key), var(c, f.cells.object_value), global(mk::action_context_value)});
    return c.funcall(f.cells.run_build, {});
  });
}

void clear_selection(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  release_selection(c, f);
  // The tail call makes refresh_parameter_objects's value the result of clear_selection.
  c.tail_call(op::refresh_parameter_objects, {});
}

void selection_callback(LAOBJ**) {
  // This uses a plain one-argument frame rather than a command closure, so the same callback
  // serves every member.
  kit::Frame c(module, 1);
  c.tail_call(op::apply_selection_result, {c.arg(1)});
}

namespace {

// The locked parameters and the forwarded input (kit/locks.h).
constexpr kit::LockRoles lock_roles{
    .list_contains = family_op::list_contains,
    .remove_from_list = op::remove_from_list,
    .error_report_text = family_op::error_report_text,
    .report_message = op::report_message,
    .forward_callback_value = family_op::forward_callback_value,
    .apply_setting_pair = family_op::apply_setting_pair,
    .report_keyword = report_locked_keyword,
    .setting_key = forwarded_setting_key,
    .table_key = forwarded_table_key,
};

}  // namespace

// Binds the family's shared bodies to this module, the lock roles and the host operations that
// store a parameter and read a raw entry.
const kit::family::Context context{
    .module = &module,
    .locks = &lock_roles,
    .idle_result = mk::idle_local_result,
    .store_parameter_value = family_op::store_parameter_value,
    .entry_raw_key = mk::entry_raw_key,
};

}  // namespace trevix2::family

// ------------------------------------------------ the table-driven shape

namespace trevix2::family::act {
namespace {

// The entry choice list (entry_choice_list) of the parameter's choice list.
LAOBJ* entry_choices(kit::Machine& m, int parameter) {
  // The choice list kept under the parameter is passed to the host, which returns its entry choice
  // list; the result is not cached, so each call asks the host again.
  return m.call(op::entry_choice_list, {plist_get(m, var(m, member(m).cells.choice_lists), vv(parameter))});
}

// An input eql to a member of the list.
bool has_member(LAOBJ* list, LAOBJ* input) {
  // Compares each element with eql, so numbers and characters match by value while other objects
  // must be the same object.
  for (LAOBJ* x = list; is_cons(x); x = cdr(x))
    if (eql(car(x), input)) return true;
  return false;
}

// A parameter of an alternative pair taken out of use: its variable cleared,
// its key out of unmarked_keys, its field filled.  Its kept value stays.
void clear_alternative(kit::Machine& m, const Member& f, int parameter, int variable, int state_field) {
  // The variable is cleared, but the parameter's entry in kept_values stays, so bring_back can
  // restore it later.
  var(m, variable) = NIL;
  switch_off(m, f, parameter, state_field);
  family::fill(m, f, parameter);
}

// A parameter of an alternative pair put back in use with the value kept for
// it.
void bring_back(kit::Machine& m, const Member& f, int parameter, int variable, int state_field) {
  // The kept value is read before the switch, then stored into the variable and shown through
  // fill.
  LAOBJ* kept = plist_get(m, var(m, f.cells.kept_values), vv(parameter));
  switch_on(m, f, parameter, state_field);
  var(m, variable) = kept;
  family::fill(m, f, parameter);
}

// set_option_state (value, option_state_keyword, NIL, option_second_keyword,
// NIL): the marked value's option released.
void release_option(kit::Machine& m, LAOBJ* value) {
  // The option of the given value is released, with NIL passed under both option_state_keyword and
  // option_second_keyword.
  m.call(op::set_option_state, {value, vv(mk::option_state_keyword), NIL, vv(mk::option_second_keyword), NIL});
}
// set_option_state (value, option_state_keyword, T): the option taken.
void take_option(kit::Machine& m, LAOBJ* value) {
  // The given value's option is taken, with T under option_state_keyword.
  m.call(op::set_option_state, {value, vv(mk::option_state_keyword), T});
}

// `value` stored into the parameter's variable when the command lets the
// parameter change, the parameter filled whatever the answer; the value of
// its setter.
LAOBJ* store_and_set(kit::Machine& m, int parameter, LAOBJ* value) {
  // When may_store refuses, the variable keeps its old value, but fill and the setter still run,
  // so the field is rewritten and the change flag is raised anyway.
  const Parameter& p = family::parameter(member(m), parameter);
  if (m.may_store(parameter)) var(m, p.variable) = value;
  family::fill(m, member(m), parameter);
  return m.funcall(p.setter, {});
}

// Whether the member's object and marked requests read the global they pass
// as context before they make their prompt (and callback).
bool context_first(const Member& f) { return !f.departures.prompt_before_context; }

}  // namespace

// ---------------------------------------------------------- preparations

void convert(kit::Machine& m, int parameter) { m.convert_input(parameter); }

void finish_run(kit::Machine& m, int) {
  // Releasing the selection before refresh_parameter_objects means the refreshed list no longer
  // holds the released object; the refresh's value becomes the machine's input.
  release_selection(m, member(m));
  m.set_input(m.call(op::refresh_parameter_objects, {}));
}

// ------------------------------------------------------------ row tests

bool has_position_type(kit::Machine& m, LAOBJ* input, int) {
  // Asks the host whether the input has the position type; any non-NIL answer counts as true.
  return m.call(op::input_has_type, {input, vv(mk::position_input_type)}) != NIL;
}

bool has_value_type(kit::Machine& m, LAOBJ* input, int) {
  return m.call(op::input_has_type, {input, vv(mk::value_field_type)}) != NIL;
}

// The entry choice list is asked for afresh on every test, so a change to the choice list takes
// effect on the next input.
bool is_entry_choice(kit::Machine& m, LAOBJ* input, int parameter) {
  return has_member(entry_choices(m, parameter), input);
}

bool is_listed_choice(kit::Machine& m, LAOBJ* input, int parameter) {
  // Tests against the parameter's fixed choices through kit::is_member, not the host's entry list.
  return kit::is_member(m, input, family::parameter(member(m), parameter).choices);
}

// ---------------------------------------------------------- row actions

LAOBJ* request_object(kit::Machine& m, LAOBJ* input, int) {
  const Member& f = member(m);
  // A selection request under action_context_value, with the object's unit, no extra list, a
  // prompt for object_param and selection_callback; context_first decides whether the context
  // global is read before the prompt is made.
  return kit::request(m, request_roles,
                      kit::SelectionRequest{mk::action_context_value,
                                            true,
                                            f.object_request_unit,
                                            false,
                                            {f.object_param},
                                            family::selection_callback,
                                            context_first(f)},
                      input);
}

LAOBJ* request_marked(kit::Machine& m, LAOBJ* input, int) {
  const Member& f = member(m);
  // Differs from the object request in its context setting, its extra flag (true), the departure's
  // marked prompt and the absence of a callback.
  return kit::request(m, request_roles,
                      kit::SelectionRequest{mk::selection_request_setting,
                                            true,
                                            f.marked_request_unit,
                                            true,
                                            {f.marked_param, f.departures.marked_prompt},
                                            nullptr,
                                            context_first(f)},
                      input);
}

LAOBJ* request_selection(kit::Machine& m, LAOBJ* input, int) {
  const Member& f = member(m);
  // The request offers the current selection_value as its default through
  // request_input_with_default.
  return kit::request(m, request_roles,
                      kit::OfferingRequest{op::request_input_with_default,
                                           f.cells.selection_value,
                                           {f.selection_param, f.departures.selection_prompt},
                                           f.selection_request_unit},
                      input);
}

LAOBJ* switch_to_marked(kit::Machine& m, LAOBJ*, int) {
  const Member& f = member(m);
  // The selection is taken out of use first. The old marked value's option is released before the
  // kept value replaces it, and the new value's option is then taken, so only one option is held
  // at a time.
  clear_alternative(m, f, f.selection_param, f.cells.selection_value, f.selection_state_field);
  LAOBJ* kept = plist_get(m, var(m, f.cells.kept_values), vv(f.marked_param));
  switch_on(m, f, f.marked_param, f.marked_state_field);
  release_option(m, var(m, f.cells.marked_value));
  var(m, f.cells.marked_value) = kept;
  take_option(m, var(m, f.cells.marked_value));
  family::fill(m, f, f.marked_param);
  return NIL;
}

LAOBJ* switch_to_selection(kit::Machine& m, LAOBJ*, int) {
  const Member& f = member(m);
  // The marked value's option is released and NIL's option taken before the marked parameter is
  // cleared, so no marked option stays held while the selection is in use.
  release_option(m, var(m, f.cells.marked_value));
  take_option(m, NIL);
  clear_alternative(m, f, f.marked_param, f.cells.marked_value, f.marked_state_field);
  bring_back(m, f, f.selection_param, f.cells.selection_value, f.selection_state_field);
  return NIL;
}

LAOBJ* amount_on(kit::Machine& m, LAOBJ*, int) {
  const Member& f = member(m);
  // The end profile is cleared before the amount returns; set_end_profile does the reverse, so the
  // two are not both in use.
  var(m, f.cells.end_profile_value) = NIL;
  family::fill(m, f, f.end_profile_param);
  bring_back(m, f, f.amount_param, f.cells.amount_value, f.amount_state_field);
  return NIL;
}

LAOBJ* amount_off(kit::Machine& m, LAOBJ*, int) {
  const Member& f = member(m);
  clear_alternative(m, f, f.amount_param, f.cells.amount_value, f.amount_state_field);
  return NIL;
}

LAOBJ* accept_position(kit::Machine& m, LAOBJ* input, int parameter) {
  const Parameter& p = family::parameter(member(m), parameter);
  // The position is stored if allowed, accepted by the host and then shown; the setter's value,
  // usually the raised change flag, is the step result.
  if (m.may_store(parameter)) var(m, p.variable) = input;
  m.call(op::accept_typed_input, {});
  family::fill(m, member(m), parameter);
  return m.funcall(p.setter, {});
}

LAOBJ* position_token_seen(kit::Machine& m, LAOBJ*, int parameter) {
  // The field is refreshed before the token is accepted, and the result of accept_typed_input is
  // the step result.
  family::fill(m, member(m), parameter);
  return m.call(op::accept_typed_input, {});
}

LAOBJ* choice_store(kit::Machine& m, LAOBJ* input, int parameter) {
  const Member& f = member(m);
  // Depending on the departure flag, the machine's current input is read instead of the row's
  // input.
  LAOBJ* entered = f.departures.choice_store_rereads_input ? m.state(kit::state_current_input) : input;
  LAOBJ* value = m.call(op::coerce_input_to_type, {vv(mk::choice_field_type), entered,
                                                   plist_get(m, var(m, f.cells.choice_lists), vv(parameter))});
  // A coercion that fails returns NIL before any store, fill or setter, so a refused choice raises
  // no change.
  if (value == NIL) return NIL;
  LAOBJ* r = store_and_set(m, parameter, value);
  return f.departures.choice_store_gives_nil ? NIL : r;
}

LAOBJ* apply_entry_choice(kit::Machine& m, LAOBJ* input, int parameter) {
  // The host applies the input against the entry choice list; the step result is NIL whatever the
  // host returns.
  m.call(op::apply_choice_input, {input, entry_choices(m, parameter)});
  return NIL;
}

LAOBJ* apply_listed_choice(kit::Machine& m, LAOBJ* input, int parameter) {
  m.call(op::apply_choice_input, {input, vv(family::parameter(member(m), parameter).choices)});
  return NIL;
}

LAOBJ* refused_entry(kit::Machine& m, LAOBJ*, int parameter) {
  // The raw entries kept in raw_entries are looked up for the parameter, and the host's answer is
  // the step result.
  return m.call(op::parameter_entry_value, {var(m, member(m).cells.raw_entries), vv(parameter)});
}

LAOBJ* accept_number(kit::Machine& m, LAOBJ*, int parameter) {
  const Member& f = member(m);
  const Parameter& p = family::parameter(f, parameter);
  // The stored value comes from entry_property for the parameter, not from the row's input, and it
  // is stored without a may_store check.
  var(m, p.variable) = m.funcall(f.cells.entry_property, {vv(parameter)});
  family::fill(m, f, parameter);
  return m.funcall(p.setter, {});
}

LAOBJ* accept_amount(kit::Machine& m, LAOBJ*, int) {
  const Member& f = member(m);
  // The amount is stored, shown and touched, then switched on and kept so that amount_on can
  // restore it; the stored amount is the step result.
  var(m, f.cells.amount_value) = m.funcall(f.cells.entry_property, {vv(f.amount_param)});
  family::fill(m, f, f.amount_param);
  m.funcall(f.cells.touch_amount, {});
  switch_on(m, f, f.amount_param, f.amount_state_field);
  plist_store(m, f.cells.kept_values, var(m, f.cells.amount_value), f.amount_param);
  return var(m, f.cells.amount_value);
}

LAOBJ* set_end_profile(kit::Machine& m, LAOBJ*, int) {
  const Member& f = member(m);
  // The end profile flag becomes T only if the parameter may change, but the amount is cleared and
  // switched off in either case.
  if (m.may_store(f.end_profile_param)) var(m, f.cells.end_profile_value) = T;
  family::fill(m, f, f.end_profile_param);
  clear_alternative(m, f, f.amount_param, f.cells.amount_value, f.amount_state_field);
  return m.funcall(f.cells.touch_end_profile, {});
}

LAOBJ* restart_and_mark(kit::Machine& m, LAOBJ*, int) {
  const Member& f = member(m);
  // The status slots are cleared even when no operation began; in that case the step result is
  // NIL.
  m.set_state(kit::state_status, NIL);
  m.set_state(kit::state_status_detail, NIL);
  if (var(m, f.cells.operation_begun) == NIL) return NIL;
  family::renew_selection(m, f);
  // The selection is renewed before the marked value is marked again, and the mark's result is the
  // step result.
  return m.call(op::mark_value, {var(m, f.cells.marked_value)});
}

}  // namespace trevix2::family::act

// ------------------------------------------ named objects, kept choices,
// answered prompts and a selection without refresh

namespace trevix2::family {
namespace {

// The second operand of every find_named_object, after the field type.
constexpr int named_object_group = 4935;

}  // namespace

LAOBJ* named_object(kit::Closure& c, int name) {
  // The lookup uses the field type and group 4935. For a name N, the entry is then read with N + 1
  // and N + 2 as its two further operands.
  LAOBJ* found =
      c.call(family_op::find_named_object, {vv(script::object_field_type), vv(named_object_group), vv(name)});
  return c.call(family_op::read_object_entry, {found, vv(name + 1), vv(name + 2)});
}

void release_selection_object(kit::Closure& c, const Member& f) { release_selection(c, f); }

// Unlike clear_selection, this does not refresh the parameter objects and returns NIL.
void drop_selection(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  release_selection(c, f);
  c.return_value(NIL);
}

void keep_choice(const Member& f, const KeptChoice& k, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  // cleared is set to NIL before kept is written, so if both name the same global, the variable's
  // value is what remains and is returned.
  raise_change_flag();
  set_global(k.cleared, NIL);
  set_global(k.kept, var(c, k.variable));
  c.return_value(global(k.kept));
}

namespace act {

LAOBJ* store_answer(kit::Machine& m, LAOBJ* input, int parameter) {
  const Parameter& p = family::parameter(member(m), parameter);
  if (m.may_store(parameter)) var(m, p.variable) = input;
  // The fill's result is kept so that a parameter with no setter (setter 0) still returns a value.
  LAOBJ* filled = family::fill(m, member(m), parameter);
  return p.setter != 0 ? m.funcall(p.setter, {}) : filled;
}

void finish_released(kit::Machine& m, int) {
  release_selection(m, member(m));
  // The selection is released and the machine's input set to NIL, without the refresh that
  // finish_run performs.
  m.set_input(NIL);
}

// The host handles the token, and its value is the step result.
LAOBJ* handle_prologue(kit::Machine& m, LAOBJ*, int) { return m.call(family_op::handle_prologue_token, {}); }

LAOBJ* renew_selection(kit::Machine& m, LAOBJ*, int) {
  const Member& f = member(m);
  m.set_state(kit::state_status, NIL);
  m.set_state(kit::state_status_detail, NIL);
  // Without a begun operation nothing is renewed; otherwise the renewed host object is the step
  // result.
  if (var(m, f.cells.operation_begun) == NIL) return NIL;
  return family::renew_selection(m, f);
}

}  // namespace act
}  // namespace trevix2::family
