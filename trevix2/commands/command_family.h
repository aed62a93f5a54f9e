// The command family: what the interactive commands of trevix2 share, the
// four feature commands (feature_family.h) and the item dialogs
// (item_dialog_family.h) alike.  Each keeps its parameters' values in its
// cells, asks for them through the panel, marks each change and runs its
// build script through its build trigger.  Their cells differ in number but
// not in role: a `Member` names the cell of each role, the parameters of
// fixed role and the few points where the commands differ (`Departures`), and
// the local functions and step-machine pieces here work on any command
// through it.  Each family keeps what only its own commands do; a command's
// own files keep its tables (states, fields, start values, build trigger,
// operation) and its own parameters.
#pragma once

#include <array>
#include <functional>
#include <span>

#include "kit/command.h"
#include "kit/family.h"
#include "kit/fields.h"
#include "kit/machine.h"
#include "kit/requests.h"
#include "kit/toplevel.h"
#include "trevix2/commands/machine_roles.h"
#include "trevix2/commands/module.h"

namespace trevix2::family {

// Host operations that only the families call (symbol constants of trevix2,
// each the only constant that names its operation).
namespace family_op {
inline constexpr int store_parameter_value = 6516;
inline constexpr int lookup_table_value = 6501;
inline constexpr int forward_callback_value = 6524;
inline constexpr int apply_setting_pair = 6525;
inline constexpr int list_contains = 6527;
inline constexpr int error_report_text = 6528;
inline constexpr int read_record_field = 6529;
}  // namespace family_op

// The keywords of the locked (disabled) parameters: the record source that
// fill_fields hands to read_record_field and set_locked (the item dialogs
// call it the validity; non-NIL: the parameter may change), and whether
// may_change reports a locked parameter.
inline constexpr int record_source_keyword = 889;
inline constexpr int report_locked_keyword = 6526;
// What apply_forwarded hands to apply_setting_pair around the forwarded value.
inline constexpr int forwarded_setting_key = 914;
inline constexpr int forwarded_table_key = 915;

// --------------------------------------------------- the tables' rows

// The family's rows, one shape for the commands of every module
// (kit/family.h).
using kit::family::BuildArgument;
using kit::family::cells_by_role;
using kit::family::ChoiceList;
using kit::family::ChoiceRecord;
using kit::family::Departures;
using kit::family::finish_pending;
using kit::family::make_member;
using kit::family::Member;
using kit::family::MemberCells;
using kit::family::Parameter;
using kit::family::parameter;
using kit::family::StartLock;
using kit::family::StartOp;
using kit::family::StartStep;
using kit::family::TableRead;

// The two answers of an on/off parameter.
inline constexpr int on_answer = 209;
inline constexpr int off_answer = 211;

// Choice records (kit::family::ChoiceRecord): each a fresh property list of
// its four values under the keys 116, 118, 120 and choice_option_key; a
// record whose first value is a pair keeps it under pair_choice_key in place
// of 116.
inline constexpr int pair_choice_key = 4830;

// The operation the action records: its name, the cells whose values its
// record lists, and its details, one or two groups of two (parameter value)
// pairs; whether the action records the object as the operation's option
// (record_operation_option) before it builds.  The bracket is balanced:
// end_operation closes only an operation that begin_operation accepted, and
// closes it also when an error leaves the work.
struct OperationPair {
  int parameter;
  int variable;
};
struct Operation {
  int name;
  std::span<const int> values;
  OperationPair details[2][2];
  int detail_groups = 2;
  bool records_option = true;
};

// ------------------------------------------ helpers of both kinds of piece

// NIL and T as objects, a constant of trevix2 by its index, and a cell of a
// command's closure by its number: the names every family piece uses.
inline LAOBJ* const NIL = LSYMBOL::Snil;
inline LAOBJ* const T = LSYMBOL::St;
inline LAOBJ* vv(int k) { return module.VV[k]; }
inline LAOBJ*& var(kit::Closure& c, int cell) { return c.cell(cell); }

// The constants of the command family's pieces (kit::family::Roles).
extern const kit::family::Roles family_roles;

// The constants of the requests and of their results (kit/requests.h).
extern const kit::RequestRoles request_roles;

LAOBJ* global(int k);
void set_global(int k, LAOBJ* value);
using kit::plist_get;
using kit::plist_store;

// Fill(p): fill_fields with the parameter p.
using kit::family::fill;
// A parameter of an alternative pair switched on: its key joins
// unmarked_keys (Ladjoin) and its state field shows field_state_unmarked.
// Switched off: its key leaves the list (remove_from_list) and the field
// shows field_state_marked.
void switch_on(kit::Closure& c, const Member& f, int parameter, int state_field);
void switch_off(kit::Closure& c, const Member& f, int parameter, int state_field);

// The change flag (change_pending_flag): raised to 1 by every setter,
// lowered to 0 after a build, which runs only while it is numerically 1.
// Raising and lowering give the flag's new value.
LAOBJ* raise_change_flag();
LAOBJ* lower_change_flag();
bool change_pending();
// The table read of a build trigger at the size held by `size_cell`.
void read_table(kit::Closure& c, const TableRead& read, int size_cell);
// A read of a host table by row: lookup_table_value (table, 4971, a fresh
// list (row_key row), 328, column, choice_keyword, 330); its first value.
LAOBJ* lookup_row(kit::Closure& c, LAOBJ* table, int row_key, LAOBJ* row, int column);
// The value a build trigger hands its build script at one position.
LAOBJ* build_argument(kit::Closure& c, const BuildArgument& b);

// ------------------------------------- local functions (closure bodies)

// A local function's entry over the command's cells, and the entry of one
// with a fixed count (the kit's fixed-count frame: the frame test, then
// VS::check).
kit::Closure enter(const Member& f, LAOBJ** cells, kit::Arity arity);
kit::Closure enter_fixed(const Member& f, LAOBJ** cells, int count);

// init_values: the member's start steps in order, then fill_fields for
// every parameter (with the record source of the parameters that take one at
// the start); NIL.
void init_values(const Member& f, LAOBJ** cells);
// fill_fields (parameter &key load_values (default T)); in the commands
// with locked parameters (parameter &key record_source load_values).  For
// one of the member's parameters: with load_values non-NIL its field is
// written; its plain field is written where it has one; with a record source
// given, read_record_field (source, record key) and set_locked (parameter,
// source); the value is returned (a choice converted anew).  Any other first
// argument goes to commit_form_fields.
void fill_fields(const Member& f, LAOBJ** cells);
// The fields of trevix2's form (kit::FieldRoles).
extern const kit::FieldRoles field_roles;

// The pick closures digest the result of the object, marked and selection
// requests (kit::unwrap, kit::list_answer): value_stored_result when they
// stored a value, value_stored_alt_result for the object's alternative pick,
// a wrapped value passed on, or NIL.
void pick_object(const Member& f, LAOBJ** cells);
void pick_marked(const Member& f, LAOBJ** cells);
void pick_selection(const Member& f, LAOBJ** cells);

// Setters, one optional argument each.  touch raises the change flag and
// returns 1; use_marked sets the build variant to 0 first; use_selection,
// without a non-NIL argument, renews the selection's parameter object, then
// sets the build variant to 1 and raises the flag.  remember raises the
// flag and keeps the variable's value in a global, which is its result.
void touch(const Member& f, LAOBJ** cells);
void use_marked(const Member& f, LAOBJ** cells);
void use_selection(const Member& f, LAOBJ** cells);
void remember(const Member& f, LAOBJ** cells, int variable, int remembered);
// keep_window: the window flag remembered, then a tail call of show_window;
// it does not raise the change flag.  show_window: a tail call of
// set_aux_window_visible with the window flag and the auxiliary window.
void keep_window(const Member& f, LAOBJ** cells);
void show_window(const Member& f, LAOBJ** cells);

// The action at the closing label: the pending pick finished by its pick
// closure and filled, the operation recorded and begun (action_done_result
// when refused), the selection's parameter object released, the build
// trigger, then end_operation.
void action(const Member& f, const Operation& operation, LAOBJ** cells);
// clear_selection: the selection's parameter object released, then
// refresh_parameter_objects.
void clear_selection(const Member& f, LAOBJ** cells);
// The object request's callback: tail call apply_selection_result.  It reads
// no cell, so one body serves every command.
void selection_callback(LAOBJ** cells);

// The closure bodies every module's commands share (kit::family: idle,
// store_choice, entry_property and the locked parameters'), in this module.
extern const kit::family::Context context;
using shared = kit::family::Shared<context>;

// ------------------------------------------------ the table-driven shape
// A command describes itself once, in its `Member`: its parameters, its
// start steps and its step machine's states.  Its closure cells name the
// family's bodies (`body`), its machine's spec is made from the member
// (`kit::family::machine_spec`), and its rows name an action of `act` and the parameter
// it acts on, whose variable, setter and fields the action reads from the
// member.

// The member of the command whose machine runs.
using kit::family::member;

// A closure body over the command's cells that runs a family body for the
// member M (kit::family::body).
using kit::family::body;

// The row tests, row actions and state preparations that the machine's
// tables name.  Each acts on the parameter its row (or state) names, whose
// variable, setter and fields it reads from the member.  `using namespace
// family::act` brings in the kit's words for the tables too.
namespace act {
// The kit's words for the tables and the pieces every command's machine
// shares (kit::family::act), then what only this module's commands share.
using namespace kit::family::act;
// (the family's closures of these names would hide the row actions)
using kit::family::act::fill;
using kit::family::act::run_build;

// ---------------------------------------------------------- preparations
// (kit::StatePrep)

// A conversion state's entry (kit::Machine::convert_input).
void convert(kit::Machine& m, int parameter);
// The finishing label: the selection's parameter object released, the value
// of refresh_parameter_objects as the input.
void finish_run(kit::Machine& m, int);

// ------------------------------------------------------------ row tests
// (kit::RowTest)

// An input of the position type, of the value type.
bool has_position_type(kit::Machine& m, LAOBJ* input, int);
bool has_value_type(kit::Machine& m, LAOBJ* input, int);
// An input eql to a member of the parameter's entry choice list
// (entry_choice_list of its choice list), or of its fixed list of choices
// (Parameter::choices, kit::is_member).  The operand is the parameter.
bool is_entry_choice(kit::Machine& m, LAOBJ* input, int parameter);
bool is_listed_choice(kit::Machine& m, LAOBJ* input, int parameter);

// ---------------------------------------------------------- row actions
// (kit::RowAction)

// The three requests, which answer within the call (kit::request): the
// object and marked requests are selection requests, the selection request
// offers the selection held.
LAOBJ* request_object(kit::Machine& m, LAOBJ* input, int);
LAOBJ* request_marked(kit::Machine& m, LAOBJ* input, int);
LAOBJ* request_selection(kit::Machine& m, LAOBJ* input, int);
// The switches of the dispatch state: to the marked value (the selection
// off), to the selection (the marked value off), the amount on (the end
// profile cleared) or off.
LAOBJ* switch_to_marked(kit::Machine& m, LAOBJ*, int);
LAOBJ* switch_to_selection(kit::Machine& m, LAOBJ*, int);
LAOBJ* amount_on(kit::Machine& m, LAOBJ*, int);
LAOBJ* amount_off(kit::Machine& m, LAOBJ*, int);
// A typed position: stored (when it may change), accepted, filled, and
// marked as a change by its setter.  A token at its prompt: filled, then
// accepted.
LAOBJ* accept_position(kit::Machine& m, LAOBJ* input, int parameter);
LAOBJ* position_token_seen(kit::Machine& m, LAOBJ*, int parameter);
// The choice store: the input coerced (coerce_input_to_type) against the
// parameter's choice list; a NIL result stores nothing and gives NIL;
// otherwise the value stored (when it may change), filled, and the setter
// run, whose value is the step result.
LAOBJ* choice_store(kit::Machine& m, LAOBJ* input, int parameter);
// A value outside the choices: apply_choice_input (input, the entry choice
// list or the fixed list, asked anew), and NIL.
LAOBJ* apply_entry_choice(kit::Machine& m, LAOBJ* input, int parameter);
LAOBJ* apply_listed_choice(kit::Machine& m, LAOBJ* input, int parameter);
// A refused conversion: what the host makes of the raw entry just kept.  An
// accepted number: the raw value stored, filled, its setter's value.  The
// amount accepted: stored, filled, touched, switched on and kept; its value.
LAOBJ* refused_entry(kit::Machine& m, LAOBJ*, int parameter);
LAOBJ* accept_number(kit::Machine& m, LAOBJ*, int parameter);
LAOBJ* accept_amount(kit::Machine& m, LAOBJ*, int);
// The end profile set at its state: the flag set (when it may change), the
// amount cleared and switched off, both filled; its setter's value.
LAOBJ* set_end_profile(kit::Machine& m, LAOBJ*, int);
// After an action that gave action_done_result: the status slots cleared
// and, when the action had begun its operation, the selection's parameter
// object renewed and the marked value marked again, whose mark is the step
// result.
LAOBJ* restart_and_mark(kit::Machine& m, LAOBJ*, int);

}  // namespace act

// What the definitions of trevix2's commands share (kit::family::Definitions).
inline constexpr kit::family::Definitions definitions{&machine_roles, &family_roles, conversion_roles,
                                                      op::run_command_engine};

// A command's definition for the top level's unit (kit::family::definition):
// its main function, which makes its cells, the closures of `Closures` and
// the step machine of the member M, its form function and its handlers; the
// member's tables are checked as it compiles (kit::family::tables_hold).
template <const Member& M, const auto& Closures>
inline constexpr auto definition = kit::family::definition<module, definitions, M, Closures>;

}  // namespace trevix2::family

// ------------------------------------------ named objects, kept choices,
// answered prompts and a selection without refresh (the profile and
// concentric circle commands)

namespace trevix2::family {

// Host operations of these pieces (symbol constants of trevix2, each the
// only constant that names its operation).
namespace family_op {
inline constexpr int find_named_object = 6513;
inline constexpr int read_object_entry = 6514;
inline constexpr int input_answers_prompt = 6530;
inline constexpr int handle_prologue_token = 5998;
}  // namespace family_op

// The object the host keeps under the name `name`: read_object_entry
// (find_named_object (object_field_type, 4935, name), name + 1, name + 2).
LAOBJ* named_object(kit::Closure& c, int name);

// The selection's parameter object released (release_parameter_object) and
// NIL kept under the selection parameter in parameter_objects.
void release_selection_object(kit::Closure& c, const Member& f);
// clear_selection of the commands whose closing refreshes nothing: the
// selection's parameter object released; NIL.
void drop_selection(const Member& f, LAOBJ** cells);

// A choice kept for the next run (one optional argument, ignored): the change
// flag raised, global `cleared` := NIL, the value of `variable` kept in
// global `kept`, whose value read back is the result.
struct KeptChoice {
  int variable;
  int kept;
  int cleared;
};
void keep_choice(const Member& f, const KeptChoice& k, LAOBJ** cells);

namespace act {
// Action: the input stored into the parameter's variable (when the command
// lets it change) and filled; the value of its setter, or of the fill when
// it has none.
LAOBJ* store_answer(kit::Machine& m, LAOBJ* input, int parameter);
// Action of the closing parameter's token where it builds nothing:
// handle_prologue_token (), whose value is the step result.
LAOBJ* handle_prologue(kit::Machine& m, LAOBJ*, int);
// Preparation of the finishing label: the selection's parameter object
// released, NIL as the input.
void finish_released(kit::Machine& m, int);
// Action after an action that gave action_done_result: the status slots
// cleared and, when the action had begun its operation, the selection's
// parameter object renewed, which is the step result (NIL otherwise).
LAOBJ* renew_selection(kit::Machine& m, LAOBJ*, int);
}  // namespace act

}  // namespace trevix2::family
