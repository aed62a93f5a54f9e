// The command family of trevix3: what its commands share on the kit's
// machine.  Each keeps its variables in its cells, starts with its initial
// function, asks for its parameters through the panel, writes them into form
// fields, stores what a selection request brings, and at its closing label
// runs its action inside the operation bracket (or its alternative finisher).
// Their cells differ in number but not in role: a `Member` names the cell of
// each role, the command's fresh start, its field writer's rows, its requests
// left open and its step machine, and the pieces here work on any command
// through it.  A command's own files keep its tables and the local functions
// only it has.
#pragma once

#include <functional>
#include <span>

#include "kit/command.h"
#include "kit/family.h"
#include "kit/fields.h"
#include "kit/locks.h"
#include "kit/machine.h"
#include "kit/requests.h"
#include "trevix3/commands/machine_roles.h"
#include "trevix3/commands/module.h"

namespace trevix3::family {

// NIL and T as objects, a constant of trevix3 by its index, and a cell of a
// command's closure by its number: the names every piece uses.
inline LAOBJ* const NIL = LSYMBOL::Snil;
inline LAOBJ* const T = LSYMBOL::St;
inline LAOBJ* vv(int k) { return module.VV[k]; }
inline LAOBJ*& var(kit::Closure& c, int cell) { return c.cell(cell); }
inline LAOBJ* boolean(bool b) { return b ? T : NIL; }
using kit::cons;
LAOBJ* global(int k);
void set_global(int k, LAOBJ* value);
using kit::plist_get;
using kit::plist_store;

// ------------------------------------------------------------ the tables

// The family's rows and member, one shape for the commands of every module
// (kit/family.h).  A choice record is the fresh property list (557 a 559 b
// 561 c choice_option_key d); a choice list, a parameter and its records,
// kept in the command's choice property list under the parameter.
using kit::family::ChoiceList;
using kit::family::ChoiceRecord;
using kit::family::FreshStart;
using kit::family::Member;
using kit::family::member;
using kit::family::MemberCells;
using kit::family::PendingStore;
using kit::family::Setter;

// ----------------------------------------------------- local functions

// A local function's entry over the command's cells.
kit::Closure enter(const Member& f, LAOBJ** cells, kit::Arity arity);
kit::Closure enter_fixed(const Member& f, LAOBJ** cells, int count);

// The constants of the requests and of their results (kit/requests.h).
extern const kit::RequestRoles request_roles;

// Element i (from 0) of x: NIL past its end, past a dotted tail, or when x
// is no list at all (kit::element).
LAOBJ* element(LAOBJ* x, int i);

// A selection result unwrapped (kit::unwrap): (selection_result_marker r
// items) with a non-NIL r gives r, to return at once (`early`); otherwise the
// picked list is its items, or the result itself.  A picked list that is
// neither NIL nor a list counts as no answer (NIL).
using Unwrapped = kit::Answer;
Unwrapped unwrap(LAOBJ* x);
// A list request's result digested (kit::list_answer).
kit::Answer list_answer(kit::Closure& c, LAOBJ* x);

// The host's current selection (query_selection (163 NIL 164 NIL)) when
// apply_selection_result accepts it (input_accepted_result), else NIL;
// apply_selection_result is not asked when there is no selection.
LAOBJ* queried_object(kit::Closure& c);

// The requests of the machine, which answer within the call (kit::request):
// a selection request (request_input_with_options: the global whose value it
// passes as context, its flag, its unit, its option, its prompt and the body
// of its callback where it has one; the prompt and the callback are made
// before the context is read), and a request that offers a cell's value.
using SelectionRequest = kit::SelectionRequest;
using OfferingRequest = kit::OfferingRequest;
LAOBJ* request_selection(kit::Machine& m, LAOBJ* input, const SelectionRequest& r);
LAOBJ* request_offering(kit::Machine& m, LAOBJ* input, const OfferingRequest& r);

// An action's work inside the operation bracket (kit::run_bracketed over the
// command's bracket flag and action flag), returning from the closure.
void run_bracketed(kit::Closure& c, const Member& f, const std::function<LAOBJ*()>& record,
                   const std::function<LAOBJ*()>& work);

using kit::family::finish_pending;

// The constants of the command family's pieces (kit::family::Roles).
extern const kit::family::Roles family_roles;

// The fields of trevix3's form (kit::FieldRoles).
extern const kit::FieldRoles field_roles;

// The field writer's closure body (kit::write_fields).
void write_fields(const Member& f, const kit::FieldWriter& w, LAOBJ** cells);
// Runs the field writer on a parameter; its value.
using kit::family::fill;

// ------------------------------------- availability and the host's input

// The closure bodies every module's commands share (kit::family: idle,
// store_choice, entry_property and, for the commands whose parameters the
// host may make unavailable, the locked parameters'), in this module.
extern const kit::family::Context context;
using shared = kit::family::Shared<context>;

// The keywords of an option state (set_option_state) and its second setting.
inline constexpr int option_state_keyword = 88;
inline constexpr int option_state_second_keyword = 89;

// The field writer again without loading values, (key &key record-source
// option-state): with an option state given, set_option_state of the key's
// value (read from a fresh property list of the writer's parameters and their
// variables, in its order) first; then the field writer with load_values NIL
// and, when given, the record source, as a tail call.
void reload_fields(const Member& f, const kit::FieldWriter& w, LAOBJ** cells);

// Local functions every command has: a finisher that returns NIL, one that
// tail-calls refresh_parameter_objects, and the selection request's callback
// (a tail call of apply_selection_result).
void returns_nil(const Member& f, LAOBJ** cells);
void refresh_objects(const Member& f, LAOBJ** cells);
void selection_callback(const Member& f, LAOBJ** cells);
// A remembering function (&optional ignored): the global := the variable;
// the global's value.
void remember(const Member& f, LAOBJ** cells, int variable, int remembered);

// A closure body over the command's cells that runs a family body for the
// member M (kit::family::body).
using kit::family::body;

// ------------------------------------------------ step machine pieces

// The pieces that rows and states name.  Each acts on the parameter its row
// (or state) names.
namespace act {
// The kit's words for the tables and the pieces every command's machine
// shares (kit::family::act), then what only this module's commands share.
using namespace kit::family::act;
// (the family's own fill, a closure's, would hide the row action's)
using kit::family::act::fill;
// Preparations (kit::StatePrep): the initial function's value as the input.
void run_initial(kit::Machine& m, int);
// Tests (kit::RowTest): input_has_type with the row's type constant.
bool has_type(kit::Machine& m, LAOBJ* input, int type);
// A choice answered: the input coerced (coerce_input_to_type) to the
// command's choice type against the parameter's choice list; a NIL result
// stores nothing and gives NIL, any other is stored (when the command lets
// the parameter change), its field written and its setter run, whose value
// is the step result (the field writer's where the parameter has no setter
// closure).
LAOBJ* choose(kit::Machine& m, LAOBJ* input, int parameter);
// The same, coerced to option_list_field_type: a choice among the options
// of an option list field.
LAOBJ* choose_option(kit::Machine& m, LAOBJ* input, int parameter);
}  // namespace act

// What the definitions of trevix3's commands share (kit::family::Definitions).
inline constexpr kit::family::Definitions definitions{&machine_roles, &family_roles, conversion_roles,
                                                      op::run_command_engine};

// A command's definition for the top level's unit (kit::family::definition):
// its main function, which makes its cells, the closures of `Closures` and
// the step machine of the member M, its form function and its handlers; the
// member's tables are checked as it compiles (kit::family::tables_hold).  A
// command of a family that extends the member names the member inside its
// command (`command.member` of a direct_entry::Command, `command.base.member`
// of a table_sized::Command), which its machine's pieces read as the command.
template <const Member& M, const auto& Closures>
inline constexpr auto definition = kit::family::definition<module, definitions, M, Closures>;

}  // namespace trevix3::family
