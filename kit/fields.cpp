/*
 * Implements the closure bodies of the form-field writer and the choice-list store, both driven by
 * table data. write_fields parses its keywords and looks for the row whose key constant is the
 * first argument. For that row it writes the fields through set_form_field, may consult a record
 * source, and returns the row's variable, converted when the row is a choice. A key that matches
 * no row goes to commit_form_fields as a tail call. store_choice_list stores a value through a
 * host operation and keeps the result in a property-list cell.
 */
#include "kit/fields.h"

namespace kit {
namespace {

// A choice's value converted for its field through its choice list.
LAOBJ* converted(Closure& c, const FieldWriter& w, const family::Parameter& row) {
  // Finds the row's choice list under its key in the property list held in the choice_lists cell.
  LAOBJ* choices = c.call_primitive(Lgetf, {c.cell(w.choice_lists), c.k(row.key)});
  // A row's nonzero choice_type overrides the writer's: with row 0 and writer 5 the type is 5, and
  // with row 3 it is 3.
  int type = row.choice_type != 0 ? row.choice_type : w.choice_type;
  return c.call(w.roles->convert_value_for_field, {c.k(type), choices, c.cell(row.variable)});
}

}  // namespace

void write_fields(Closure& c, const FieldWriter& w) {
  const FieldRoles& r = *w.roles;
  LAOBJ* const NIL = LSYMBOL::Snil;
  LAOBJ* values[2] = {NIL, NIL};
  LAOBJ* supplied[2] = {NIL, NIL};
  // Without a record keyword only load_values is parsed, into slot 1, so supplied[0] stays NIL and
  // the record branch never runs.
  if (w.record_keyword != 0)
    c.parse_keywords({w.record_keyword, r.load_values_keyword}, values, supplied);
  else
    c.parse_keywords({r.load_values_keyword}, values + 1, supplied + 1);
  // An absent load_values counts as T, so only an explicit NIL skips the loaded write.
  LAOBJ* load = supplied[1] != NIL ? values[1] : LSYMBOL::St;
  LAOBJ* key = c.arg(1);
  for (const family::Parameter& row : w.rows) {
    // Keys are compared by identity with the row's constant.
    if (key != c.k(row.key)) continue;
    if (load != NIL) {
      LAOBJ* shown = row.choice ? converted(c, w, row) : c.cell(row.variable);
      if (row.type != 0)
        c.call(r.set_form_field, {c.k(r.field_key_keyword), c.k(row.field), c.k(r.field_value_keyword), shown,
                                  c.k(r.field_type_keyword), c.k(row.type)});
      else
        c.call(r.set_form_field, {c.k(r.field_key_keyword), c.k(row.field), c.k(r.field_value_keyword), shown});
    }
    if (row.plain_field != 0)
      c.call(r.set_form_field,
             {c.k(r.field_key_keyword), c.k(row.plain_field), c.k(r.field_value_keyword), c.cell(row.variable)});
    if (supplied[0] != NIL) {
      LAOBJ* read = c.call(r.read_record_field, {values[0], c.k(row.record_key)});
      c.funcall(w.set_enabled, {key, w.enables_by_record ? read : values[0]});
    }
    // The conversion runs again here, apart from any run for the field.
    return c.return_value(row.choice ? converted(c, w, row) : c.cell(row.variable));
  }
  c.tail_call(r.commit_form_fields, {c.k(r.fields_done_tag), key});
}

void store_choice_list(Closure& c, int store, int command, int sources, int lists) {
  LAOBJ* key = c.arg(1);
  LAOBJ* value = c.arg(2);
  LAOBJ* source = c.call_primitive(Lgetf, {c.cell(sources), key});
  LAOBJ* stored = c.call(store, {c.k(command), LSYMBOL::Snil, key, value, source});
  // The list returned by the put replaces the cell's list.
  c.cell(lists) = c.call_primitive(siLput_f, {c.cell(lists), stored, key});
  c.return_value(value);
}

}  // namespace kit
