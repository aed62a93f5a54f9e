// Form fields as data: a command's field writer is the table of its
// parameters (kit::family::Parameter), each with the variable it shows and
// the fields it writes, read by `write_fields`: the variable is written into
// its field when values are loaded (with its type under field_type_keyword
// where it has one; a choice's value converted through its choice list, to
// a type of its own where its command's choices convert to two types); in
// the commands that keep two fields per parameter, the plain field is
// written on every call; in the commands with locked parameters, the record
// key is read from a record source.
#pragma once

#include <span>

#include "kit/command.h"
#include "kit/family.h"

namespace kit {

// The constants one module uses for its form fields.
struct FieldRoles {
  // host operations
  int set_form_field;
  int convert_value_for_field;
  int read_record_field;
  int commit_form_fields;
  // keywords and tags
  int field_key_keyword;
  int field_value_keyword;
  int field_type_keyword;
  int fields_done_tag;
  int load_values_keyword;
};

// A command's field writer: its rows; the type its choices convert to and
// the cell of its choice property list; in the commands with locked
// parameters, the keyword of the record source and the closure cell that
// locks or frees a parameter by the source.
struct FieldWriter {
  const FieldRoles* roles;
  std::span<const family::Parameter> rows;
  int choice_type = 0;
  int choice_lists = 0;
  int record_keyword = 0;
  int set_enabled = 0;
  // Whether set_enabled gets what read_record_field reads from the record
  // source rather than the source itself.
  bool enables_by_record = false;
};

// The field writer's body, (key &key [record source] load_values), in a
// closure entered with one required argument and keywords: for a key of its
// rows, with load_values non-NIL (the default) the row's field is written
// (set_form_field); its second field is written in any case; with a record
// source given, read_record_field (source, record key) and the set_enabled
// closure (key, source) run (key and what read_record_field read, where the
// writer enables by record); the value is the variable's (a choice's
// converted anew).  Any other key goes to commit_form_fields (fields_done_tag,
// key) as a tail call.
void write_fields(Closure& c, const FieldWriter& w);

// A choice list's store, (key value) in a closure entered with two
// arguments: the host operation `store` (store_parameter_value) called with
// (the command symbol, NIL, key, value, the key's source in the property
// list of cell `sources`), and its value kept under the key in the property
// list of cell `lists`; the value is the closure's.
void store_choice_list(Closure& c, int store, int command, int sources, int lists);

}  // namespace kit
