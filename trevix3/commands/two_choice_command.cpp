// two_choice_command: its member of the command family, its step machine,
// its local functions and its main function.  The machine asks the initial
// prompt, takes picked_object_token to the selection request of the picked
// object, stores what the request brings and shows it with the two values
// the host looks up for it.  Its action only stores a selection still
// pending; neither it nor the alternative finisher starts the command over.
#include "trevix3/commands/two_choice.h"

namespace trevix3::two_choice {
namespace {

using kit::equals;
using kit::Flow;
using kit::is_value;
using kit::otherwise;
using kit::Row;
using kit::StateEntry;
using namespace family;
using namespace family::act;

// Module globals: the values the last look-ups returned.
constexpr int last_first_value = 1200;
constexpr int last_second_value = 1202;
// lookup_named_value (object, name, key) of the two values.
constexpr int first_name = 1201;
constexpr int first_key = 840;
constexpr int second_name = 1203;
constexpr int second_key = 842;
// What stands in for both values when the first is missing.
constexpr int missing_first_value = 1204;
constexpr int missing_second_value = 1205;

// ------------------------------------------------------ local functions

// two_choice_initial: the picked object from the host's selection, both
// values cleared, the three fields written.
void initial(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  var(c, object_value) = queried_object(c);
  var(c, first_value) = NIL;
  var(c, second_value) = NIL;
  for (const Parameter& p : parameters) fill(c, f, p.key);
  c.return_value(NIL);
}

// two_choice_store_selection (result): the first picked item becomes the
// object; the alternative item is stored without a look-up.
void store_selection(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 1);
  Unwrapped u = unwrap(c.arg(1));
  if (u.early != nullptr) return c.return_value(u.early);
  if (u.picked == NIL) return c.return_value(NIL);
  LAOBJ* picked = var(c, object_value) = u.first;
  if (picked == NIL) return c.return_value(NIL);
  if (picked == vv(mk::picked_alternative)) return c.return_value(vv(mk::value_stored_alt_result));
  c.funcall(refresh_cell, {});
  c.return_value(vv(mk::value_stored_result));
}

// two_choice_refresh (&optional ignored): the look-ups anew.
void refresh(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  c.tail_funcall(lookup_values_cell, {});
}

// two_choice_lookup_values: both values looked up for the object and kept in
// their globals; a missing first value shows the two stand-ins instead.  The
// value is the second value shown.
void lookup_values(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  LAOBJ* object = var(c, object_value);
  set_global(last_first_value, c.call(op::lookup_named_value, {object, vv(first_name), vv(first_key)}));
  set_global(last_second_value, c.call(op::lookup_named_value, {object, vv(second_name), vv(second_key)}));
  bool first_missing = c.call_primitive(Lstring_eq, {global(last_first_value), NIL}) != NIL;
  var(c, first_value) = first_missing ? vv(missing_first_value) : global(last_first_value);
  fill(c, f, first_shown.key);
  var(c, second_value) = first_missing ? vv(missing_second_value) : global(last_second_value);
  fill(c, f, second_shown.key);
  c.return_value(var(c, second_value));
}

// two_choice_action: a selection still pending stored and shown; NIL.
void action(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  finish_pending(c, f);
  c.return_value(NIL);
}

// ----------------------------------------------------------- step machine

extern const Member command;

// The selection request of the picked object, with the callback it hands
// the host; its prompt is a constant of the command.
constexpr int object_request_prompt = 1188;
constexpr SelectionRequest object_request_options{
    mk::action_context_value,         true, 1189, false, {.constant = object_request_prompt},
    body<selection_callback, command>};
LAOBJ* request_object(kit::Machine& m, LAOBJ* input, int) {
  return request_selection(m, input, object_request_options);
}

enum Label : int { fresh = 2, initial_prompt = 4, dispatch = 6, object_request = 8, object_store = 10, closing = 11 };

using namespace key;

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.  After its rows each state tests the endings its
// table names, then takes its fallback.
// clang-format off
constexpr Row fresh_rows[] = {
    {is_value,  0,                       nullptr,        0,          Flow::complete, false, step_1,         initial_prompt},
};
constexpr Row initial_rows[] = {
    {is_value,  0,                       nullptr,        0,          Flow::complete, true,  step_2,         dispatch},
};
constexpr Row dispatch_rows[] = {
    {equals,    object.token,            nullptr,        0,          Flow::complete, false, step_4,         object_request},
    {is_value,  0,                       end_prologue,   0,          Flow::complete, false, step_3,         initial_prompt},
};
constexpr Row object_request_rows[] = {
    {is_value,  0,                       request_object, 0,          Flow::complete, false, selection_made, object_store},
    {is_value,  0,                       close_pick,     0,          Flow::complete, false, step_5,         initial_prompt},
};
constexpr Row object_store_rows[] = {
    {equals,    object.token,            fill,           object.key, Flow::complete, false, step_6,         dispatch},
    {equals,    mk::value_stored_result, fill,           object.key, Flow::complete, false, step_5,         initial_prompt},
    {is_value,  0,                       fill,           object.key, Flow::complete, false, step_6,         dispatch},
    {otherwise, 0,                       nullptr,        0,          Flow::close,    false, 0,              0},
};
constexpr Row closing_rows[] = {
    {equals,    mk::action_done_result,  restart,        0,          Flow::complete, false, show_all,       initial_prompt},
};

constexpr auto both = kit::Endings::repeat_finish;
constexpr auto finish = kit::Endings::finish;
constexpr auto none = kit::Endings::none;

constexpr kit::State states[] = {
    // label         entry                    parameter   flag   preparation rows                 endings fallback
    {fresh,          StateEntry::enter,       0,          false, nullptr,    fresh_rows,          finish, Flow::go, initial_prompt},
    {initial_prompt, StateEntry::ask_initial, 0,          false, nullptr,    initial_rows,        both,   Flow::go, dispatch},
    {dispatch,       StateEntry::enter,       0,          false, take_input, dispatch_rows,       finish, Flow::go, object_request},
    {object_request, StateEntry::enter,       object.key, false, open_pick,  object_request_rows, both,   Flow::go, object_store},
    {object_store,   StateEntry::enter,       object.key, false, store_pick, object_store_rows,   none,   Flow::stop},
    {closing,        StateEntry::enter,       0,          false, close_run,  closing_rows,        none,   Flow::stop},
};

// -------------------------------------------------------------- the member

constexpr kit::FieldWriter field_writer{.roles = &field_roles, .rows = parameters};

// ORDER Cell: the closures of cells 9 to 16.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell,     body<initial, command>},
    {fill_fields_cell,     body<field_writer, write_fields, command>},
    {store_selection_cell, body<store_selection, command>},
    {refresh_cell,         body<refresh, command>},
    {lookup_values_cell,   body<lookup_values, command>},
    {action_cell,          body<action, command>},
    {clear_selection_cell, body<returns_nil, command>},
    {idle_cell,            body<shared::idle, command>},
};

constexpr PendingStore pending_stores[] = {{object.key, store_selection_cell}};

constexpr Member command = kit::family::make_member<Cell>({
    .command_symbol     = command_symbol,
    .parameters         = parameters,
    .pending            = pending_stores,
    .states             = states,
    .fresh_label        = fresh,
    .finishing_label    = 0,
    .closing_label      = closing,
    .bad_label_constant = 1195,
});
// clang-format on

}  // namespace

constinit const kit::CommandDefinition definition = family::definition<command, closures>(form_function, handlers);

}  // namespace trevix3::two_choice
