// The item dialog family: what the item dialog commands of trevix2 share.
// Every item dialog keeps an item's values in its cells, lets the user set
// them through the panel, marks each change and rebuilds the item through
// item_dialog_build.  Its cells differ from dialog to dialog in number but not
// in role: a `Dialog` names the cell of each role, and the family's local
// functions and step-machine pieces work on any dialog through it.  A
// command's own files keep its tables, its remembered globals and its own
// parameters.
#pragma once

#include <initializer_list>
#include <span>

#include "kit/machine.h"
#include "trevix2/commands/machine_roles.h"
#include "trevix2/top/module.h"

namespace trevix2::item_dialog {

// Host operations and functions that the family calls besides those of
// machine_roles.h (symbol constants of trevix2).
namespace dialog_op {
inline constexpr int lookup_table_value = 6501;
inline constexpr int item_dialog_build = 6371;  // the build script, a function of this module
inline constexpr int store_parameter_value = 6516;
inline constexpr int convert_step_input_b = 6523;
inline constexpr int forward_callback_value = 6524;
inline constexpr int apply_setting_pair = 6525;
inline constexpr int list_contains = 6527;
inline constexpr int error_report_text = 6528;
inline constexpr int read_record_field = 6529;
}  // namespace dialog_op

// Parameters that the item dialogs share (symbol constants of trevix2), and
// the select tokens that lead to them.
inline constexpr int object_param = 148;
inline constexpr int position_param = 150;
inline constexpr int marked_param = 152;
inline constexpr int selection_param = 154;
inline constexpr int size_param = 128;      // the size choice; its value is a dialog's choice_value
inline constexpr int amount_param = 2483;
inline constexpr int override_param = 161;  // the amount override flag, the amount's alternative
inline constexpr int closing_param = 165;
inline constexpr int choice_param = 1305;
inline constexpr int form_closing_param = 2778;
inline constexpr int object_token = 177;
inline constexpr int position_token = 179;
inline constexpr int marked_token = 181;
inline constexpr int selection_token = 191;
inline constexpr int size_token = 195;
inline constexpr int amount_token = 2498;
inline constexpr int override_token = 202;
inline constexpr int closing_token = 206;
inline constexpr int choice_token = 9;  // choice_keyword
inline constexpr int form_closing_token = 399;
// The two answers of an on/off parameter.
inline constexpr int on_answer = 209;
inline constexpr int off_answer = 211;

// Keywords of the disabled parameters: the validity that the field writer
// hands to read_record_field and set_enabled (non-NIL: enabled), and whether
// check_enabled reports a disabled parameter.
inline constexpr int validity_keyword = 889;
inline constexpr int report_keyword = 6526;
// What apply_forwarded hands to apply_setting_pair around the forwarded value.
inline constexpr int forwarded_setting_key = 914;
inline constexpr int forwarded_table_key = 915;

// How the item dialogs convert an entered amount (kit::Machine::convert_input).
inline constexpr kit::ConversionRoles conversion_roles{dialog_op::convert_step_input_b, mk::entry_raw_key,
                                                       mk::entry_second_key, mk::conversion_refused};

// --------------------------------------------------------------- a dialog

// The cells of one dialog by role (0: the dialog has no such cell).
struct DialogCells {
  // variables
  int step_result;
  int object_value;
  int marked_value;
  int selection_value;
  int converted_entries;
  int action_ran;
  int records_operation;
  int parameter_objects;
  int parameter_fields;
  int active_parameters;
  int kept_values;
  int choice_table;
  int open_request;
  // local functions
  int load_fields;
  int select_object;
  int select_marked;
  int select_selection;
  int set_object;
  int set_marked;
  int set_selection;
  int apply;
  int action;
  int alt_finish;
  // the amount and its override, for the pieces that switch them
  int amount_value = 0;
  int amount_override_flag = 0;
  int get_converted = 0;
  int set_amount = 0;
  int set_override = 0;
  // the disabled parameters, in the dialogs that have them
  int disabled_parameters = 0;
  int forwarded_value = 0;
  int set_enabled = 0;
  int forward_value = 0;
};

// One item dialog: its cells, its parameters of fixed role, the option fields
// of its optional parameters, the units of its three requests and the
// callback of its object request.
struct Dialog {
  int cell_count;
  DialogCells cells;
  int object_param;
  int marked_param;
  int selection_param;
  int marked_option_field;
  int selection_option_field;
  int object_request_unit;
  int marked_request_unit;
  int selection_request_unit;
  LCLOSURE_BODY selection_callback;
  // the amount, its override flag and the amount's option field
  int amount_param = 0;
  int override_param = 0;
  int amount_option_field = 0;
};

// One parameter's panel field as the field writer writes it: the value of
// `cell` into `field` (with `type` under field_type_keyword where it is not
// 0; a choice parameter's value converted through its entry in choice_table),
// and, in dialogs with disabled parameters, the record key that goes to
// read_record_field with a validity.
struct FieldRow {
  int parameter;
  int cell;
  int field;
  int type = 0;
  bool choice = false;
  int record_key = 0;
};

// ------------------------------------------------------ building the tables

// A fresh list of the constants, in order.
LAOBJ* constant_list(std::span<const int> constants);

// Choice records: each a fresh property list of its four values under the
// keys 116, 118, 120 and choice_option_key.
struct ChoiceRecord {
  int a, b, c, d;
};
LAOBJ* choice_records(std::span<const ChoiceRecord> records);

// ------------------------------------------ helpers of the local functions

// A local function's entry over the dialog's cells.
kit::Closure enter(const Dialog& d, LAOBJ** cells, kit::Arity arity);
// The entry of one with a fixed count, checked with VS::check.
kit::Closure enter_fixed(const Dialog& d, LAOBJ** cells, int count);

LAOBJ* global(int k);
void set_global(int k, LAOBJ* value);
// getf by a constant key, and the update of a cell's property list.
LAOBJ* plist_get(kit::Closure& c, LAOBJ* plist, int key);
void plist_store(kit::Closure& c, int cell, LAOBJ* value, int key);

// An optional parameter switched on: its key joins active_parameters and its
// option field shows field_state_unmarked.  Switched off: its key leaves
// the list (remove_from_list) and the field shows field_state_marked.
void switch_on(kit::Closure& c, const Dialog& d, int parameter, int option_field);
void switch_off(kit::Closure& c, const Dialog& d, int parameter, int option_field);

// The object of the host's current selection (query_selection), when
// apply_selection_result accepts it; else NIL.
LAOBJ* queried_object(kit::Closure& c);

// change_pending_flag := 1.
void raise_change_flag();

// A tail call of the local function in `cell`: its values become the
// caller's values.
void tail_funcall(kit::Closure& c, int cell, std::initializer_list<LAOBJ*> operands = {});

// ------------------------------------- local functions (closure bodies)

// The field writer (parameter &key load_values (default T)); in dialogs with
// disabled parameters (parameter &key validity load_values).  For a parameter
// of the rows: with load_values non-NIL its field is written; with a validity
// given, read_record_field (validity, record key) and set_enabled (parameter,
// validity); the value is returned (a choice converted anew).  Any other
// first argument goes to commit_form_fields.
void load_fields(const Dialog& d, std::span<const FieldRow> rows, LAOBJ** cells);

// The select functions digest the result of the object, marked and selection
// requests: value_stored_result when they stored a value,
// value_stored_alt_result for the object's alternative pick, an early answer
// passed on, or NIL.
void select_object(const Dialog& d, LAOBJ** cells);
void select_marked(const Dialog& d, LAOBJ** cells);
void select_selection(const Dialog& d, LAOBJ** cells);

// Setters, one optional argument each.  set_changed raises the change flag
// and returns 1; set_marked sets the build variant to 0 first; set_selection,
// without a non-NIL argument, renews the selection's parameter object, then
// sets the build variant to 1 and raises the flag.
void set_changed(const Dialog& d, LAOBJ** cells);
void set_marked(const Dialog& d, LAOBJ** cells);
void set_selection(const Dialog& d, LAOBJ** cells);

// get_converted (parameter): the raw value of its converted entry.
void get_converted(const Dialog& d, LAOBJ** cells);

// Where a build argument comes from.
struct BuildArgument {
  enum Source : unsigned char { cell, global, fixnum } source;
  int index;
};
inline constexpr int build_argument_count = 10;
// Positions (from 0) of the arguments that item_dialog_build computes with.
inline constexpr int build_size_position = 0;
inline constexpr int build_override_position = 2;
inline constexpr int build_amount_position = 3;

// The build trigger of a dialog: the global it sets to T before a build (0:
// none), the size table read at the choice in `choice_cell` into
// computed_build_amount, and the ten arguments of item_dialog_build.
struct BuildTrigger {
  int built_marker = 0;
  int size_table;
  int choice_cell;
  BuildArgument arguments[build_argument_count];
};

// The build trigger: with change_pending_flag at 1, the table read, then
// item_dialog_build, then the flag lowered and 0 returned; NIL without a
// pending change.  A build without a size, or without an amount and the
// override, is refused before the script runs: reported, flag kept, NIL.
void apply(const Dialog& d, const BuildTrigger& trigger, LAOBJ** cells);

// The operation the action records: its name, the cells whose values its
// record lists, and its details, two groups of two (parameter value) pairs.
struct OperationPair {
  int parameter;
  int cell;
};
struct Operation {
  int name;
  std::span<const int> value_cells;
  OperationPair details[2][2];
};

// The action at the closing label: the open request completed, the operation
// recorded and begun (action_done_result when refused), the selection's
// parameter object released, the build trigger, then end_operation.
void action(const Dialog& d, const Operation& operation, LAOBJ** cells);
// The alternative finisher: the selection's parameter object released, then
// refresh_parameter_objects.
void alt_finish(const Dialog& d, LAOBJ** cells);
void idle(const Dialog& d, LAOBJ** cells);
// The object request's callback: tail call apply_selection_result.
void on_selection(LAOBJ** cells);

// Disabled parameters.  set_enabled (parameter &optional flag): a given flag
// moves the parameter out of (non-NIL) or into (NIL) disabled_parameters; T
// when it is not disabled (list_contains), else NIL.
void set_enabled(const Dialog& d, LAOBJ** cells);
// check_enabled (parameter &key report (default T)): T for an enabled
// parameter; for a disabled one the error text of its entry in
// parameter_fields goes to report_message unless report is NIL, and NIL.
void check_enabled(const Dialog& d, LAOBJ** cells);
// filter_input (x): an input the host claims (forward_value) is kept in
// forwarded_value and NIL is returned; otherwise forwarded_value := NIL and x.
void filter_input(const Dialog& d, LAOBJ** cells);
// forward_value (x): tail call forward_callback_value (x, disabled_parameters).
void forward_value(const Dialog& d, LAOBJ** cells);
// apply_forwarded (): tail call apply_setting_pair (914, forwarded_value, 915,
// parameter_fields).
void apply_forwarded(const Dialog& d, LAOBJ** cells);
// update_state (parameter &key validity option_state): with option_state
// given, set_option_state (the parameter's value, option_state_keyword, it);
// then tail call of the field writer with load_values NIL and, when given,
// the validity, so that no field is written.
void update_state(const Dialog& d, std::span<const FieldRow> rows, LAOBJ** cells);

// ---------------------------------------------------- step machine pieces

// Runs one call of a dialog's step machine on the kit's interpreter.  A
// resume at a label the machine does not have signals Lerror with
// bad_resume_label_error, the stored label and the machine's error constant,
// and returns NIL (kit::MachineSpec::error_passes_label, set here for every
// item dialog).
void run_machine(const kit::MachineSpec& spec, LAOBJ** cells);

// A request's label entry: the parameter named the open request and placed
// as the input.  The digesting label's entry: the open request dropped and
// the select function's value of the request's result as the input.
void open_request(kit::Machine& m, const Dialog& d, int parameter);
void digest_request(kit::Machine& m, const Dialog& d, int select_cell);
// The finishing label: the selection's parameter object released, the value
// of refresh_parameter_objects as the input.  The closing label: the action,
// or the alternative finisher when state_apply_on_finish is NIL.
void finish_run(kit::Machine& m, const Dialog& d);
void close_run(kit::Machine& m, const Dialog& d);

// The three requests, which answer within the call (kit::Machine::pick_request).
LAOBJ* request_object(kit::Machine& m, const Dialog& d, LAOBJ* input);
LAOBJ* request_marked(kit::Machine& m, const Dialog& d, LAOBJ* input);
LAOBJ* request_selection(kit::Machine& m, const Dialog& d, LAOBJ* input);
// A request that brought nothing: the open request dropped; NIL.
LAOBJ* drop_request(kit::Machine& m, const Dialog& d);

// The field writer on one parameter.
LAOBJ* load(kit::Machine& m, const Dialog& d, int parameter);

// The switches of the dispatch label: the marked value on and the selection
// off, or the other way round; the amount on (its override cleared) or off.
LAOBJ* marked_on(kit::Machine& m, const Dialog& d);
LAOBJ* selection_on(kit::Machine& m, const Dialog& d);
LAOBJ* amount_on(kit::Machine& m, const Dialog& d);
LAOBJ* amount_off(kit::Machine& m, const Dialog& d);

// The amount override switched on at its label: the flag set (when the
// parameter may change), the amount cleared and switched off, both fields
// written; the override's setter gives the step result.
LAOBJ* override_on(kit::Machine& m, const Dialog& d);

// The converted amount: refused, the step result is what the host makes of
// the kept raw entry; accepted, the raw value stored, its field written, the
// change marked, the amount switched on and its value kept.
LAOBJ* amount_refused(kit::Machine& m, const Dialog& d);
LAOBJ* amount_accepted(kit::Machine& m, const Dialog& d);

// After an action that gave action_done_result: the status slots cleared and,
// when the action ran, the selection's parameter object renewed and the
// marked value marked again, whose mark is the step result.
LAOBJ* next_round(kit::Machine& m, const Dialog& d);

// ------------------------------------- the pieces as a machine table names them

template <int Parameter>
void convert(kit::Machine& m) {
  m.convert_input(Parameter);
}
template <const Dialog& D, int Parameter>
void open_request(kit::Machine& m) {
  open_request(m, D, Parameter);
}
template <const Dialog& D, int SelectCell>
void digest_request(kit::Machine& m) {
  digest_request(m, D, SelectCell);
}
// In dialogs with disabled parameters: the select function runs only while
// the parameter is enabled (kit::Machine::may_store); a disabled parameter
// reads as a refused input.
void digest_enabled_request(kit::Machine& m, const Dialog& d, int parameter, int select_cell);
template <const Dialog& D, int Parameter, int SelectCell>
void digest_enabled_request(kit::Machine& m) {
  digest_enabled_request(m, D, Parameter, SelectCell);
}
template <const Dialog& D>
void finish_run(kit::Machine& m) {
  finish_run(m, D);
}
template <const Dialog& D>
void close_run(kit::Machine& m) {
  close_run(m, D);
}
template <const Dialog& D>
LAOBJ* request_object(kit::Machine& m, LAOBJ* input) {
  return request_object(m, D, input);
}
template <const Dialog& D>
LAOBJ* request_marked(kit::Machine& m, LAOBJ* input) {
  return request_marked(m, D, input);
}
template <const Dialog& D>
LAOBJ* request_selection(kit::Machine& m, LAOBJ* input) {
  return request_selection(m, D, input);
}
template <const Dialog& D>
LAOBJ* drop_request(kit::Machine& m, LAOBJ*) {
  return drop_request(m, D);
}
template <const Dialog& D, int Parameter>
LAOBJ* load(kit::Machine& m, LAOBJ*) {
  return load(m, D, Parameter);
}
template <const Dialog& D>
LAOBJ* marked_on(kit::Machine& m, LAOBJ*) {
  return marked_on(m, D);
}
template <const Dialog& D>
LAOBJ* selection_on(kit::Machine& m, LAOBJ*) {
  return selection_on(m, D);
}
template <const Dialog& D>
LAOBJ* amount_on(kit::Machine& m, LAOBJ*) {
  return amount_on(m, D);
}
template <const Dialog& D>
LAOBJ* amount_off(kit::Machine& m, LAOBJ*) {
  return amount_off(m, D);
}
template <const Dialog& D>
LAOBJ* override_on(kit::Machine& m, LAOBJ*) {
  return override_on(m, D);
}
template <const Dialog& D>
LAOBJ* amount_refused(kit::Machine& m, LAOBJ*) {
  return amount_refused(m, D);
}
template <const Dialog& D>
LAOBJ* amount_accepted(kit::Machine& m, LAOBJ*) {
  return amount_accepted(m, D);
}
template <const Dialog& D>
LAOBJ* next_round(kit::Machine& m, LAOBJ*) {
  return next_round(m, D);
}

}  // namespace trevix2::item_dialog
