// toggle_item_dialog_command: its member of the command family, its step
// machine of 22 labels, its mode helper and its main function.  The machine
// asks the initial prompt and dispatches the answer through the host's input
// filter: each select token leads to its parameter's step, the tokens of the
// switching pairs switch first, and closing_token runs the build trigger.
// Every store asks the command first whether the parameter is available.
// step_finish_signal ends the parameters at the finishing label.
#include "trevix3/commands/direct_entry_family.h"
#include "trevix3/commands/mode_helper.h"
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/toggle_item_dialog.h"

namespace trevix3::toggle_item_dialog {
namespace {

using namespace family;
using namespace family::act;
using namespace kit::tables;

// ------------------------------------------------------------ the requests

// The options of the three requests (the unit each passes under
// request_unit_keyword), and the lists of the inputs the two choice states
// take as a choice.
constexpr int object_request_unit = 4361;
constexpr int element_request_unit = 4363;
constexpr int items_request_unit = 4364;
constexpr int choice_inputs = 4366;
constexpr int form_closing_inputs = 4369;

constexpr SelectionRequest object_request_options{
    mk::action_context_value, true, object_request_unit, false, {object.key}, body<selection_callback, command>};
constexpr SelectionRequest element_request_options{
    mk::selection_request_setting, true, element_request_unit, true, {element.key}};
// The item list: request_input_with_default with the list as it stands.
constexpr OfferingRequest items_request_options{
    direct_entry::op::request_input_with_default, item_list_value, {items.key}, items_request_unit};

LAOBJ* request_object(kit::Machine& m, LAOBJ* input, int) {
  return request_selection(m, input, object_request_options);
}
LAOBJ* request_element(kit::Machine& m, LAOBJ* input, int) {
  return request_selection(m, input, element_request_options);
}
LAOBJ* request_items(kit::Machine& m, LAOBJ* input, int) { return request_offering(m, input, items_request_options); }

// ---------------------------------------------------- the other row pieces

// The switches of the menu: the row completes with NIL.
LAOBJ* element_on(kit::Machine& m, LAOBJ*, int) {
  local::switch_to_element(m);
  return NIL;
}
LAOBJ* items_on(kit::Machine& m, LAOBJ*, int) {
  local::switch_to_items(m);
  return NIL;
}
LAOBJ* depth_on(kit::Machine& m, LAOBJ*, int) {
  local::depth_on(m);
  return NIL;
}
LAOBJ* depth_off(kit::Machine& m, LAOBJ*, int) {
  local::depth_off(m);
  return NIL;
}

// The picked item typed: stored when available, accepted, shown, its
// setter's value.  A token at its prompt: shown, then accepted.
LAOBJ* accept_item(kit::Machine& m, LAOBJ* input, int) {
  if (m.may_store(item.key)) var(m, item_value) = input;
  m.call(op::accept_typed_input, {});
  family::fill(m, command, item.key);
  return m.funcall(item_changed_cell, {});
}
LAOBJ* item_token_seen(kit::Machine& m, LAOBJ*, int) {
  family::fill(m, command, item.key);
  return m.call(op::accept_typed_input, {});
}

// A value at a choice state that is none of its listed inputs.
LAOBJ* apply_listed(kit::Machine& m, LAOBJ* input, int parameter) {
  m.call(op::apply_choice_input, {input, vv(parameter == choice.key ? choice_inputs : form_closing_inputs)});
  return NIL;
}

// A conversion shown again: what the host makes of the entry just kept.
LAOBJ* shown_entry(kit::Machine& m, LAOBJ*, int parameter) {
  return m.call(op::parameter_entry_value, {var(m, raw_entries), vv(parameter)});
}
// The amounts accepted: the kept input stored and shown; the amount's
// setter's value, the deduction's shown value (it marks no change), the
// depth switched on.
LAOBJ* accept_amount(kit::Machine& m, LAOBJ*, int) {
  var(m, amount_value) = m.funcall(entry_property_cell, {vv(amount.key)});
  family::fill(m, command, amount.key);
  return m.funcall(amount_changed_cell, {});
}
LAOBJ* accept_deduction(kit::Machine& m, LAOBJ*, int) {
  var(m, deduction_value) = m.funcall(entry_property_cell, {vv(deduct.key)});
  return family::fill(m, command, deduct.key);
}
LAOBJ* accept_depth(kit::Machine& m, LAOBJ*, int) { return local::take_depth(m); }
LAOBJ* take_derived_depth(kit::Machine& m, LAOBJ*, int) { return local::take_derived_depth(m); }

// The finishing label: the item list's object released, then
// refresh_parameter_objects' value as the input.
void finish_parameters(kit::Machine& m, int) {
  local::release_item_object(m);
  refresh_run(m, 0);
}

// After action_done_result: the status slots cleared and, when the action
// began its operation, the item list's object renewed and the element
// marked again.
LAOBJ* restart_renewed(kit::Machine& m, LAOBJ* input, int parameter) {
  restart(m, input, parameter);
  if (var(m, operation_begun) == NIL) return NIL;
  return local::renew_after_action(m);
}

// ----------------------------------------------------------- step machine

constexpr int on = mk::toggle_on_token;
constexpr int off = mk::toggle_off_token;

enum Label : int {
  fresh = 2,
  initial_prompt = 4,
  menu = 6,
  window_state = 18,
  object_request = 19,
  object_store = 21,
  item_state = 22,
  element_request = 23,
  element_store = 25,
  items_request = 26,
  items_store = 28,
  choice_state = 29,
  amount_state = 30,
  amount_conversion = 32,
  deduct_state = 33,
  deduct_conversion = 35,
  depth_state = 36,
  depth_conversion = 38,
  derived_state = 39,
  form_closing_state = 40,
  finishing = 41,
  closing_state = 42,
};

using namespace key;
constexpr auto complete = Flow::complete;

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.  After its rows each state tests the endings its
// table names, then takes its fallback.
// clang-format off
constexpr Row fresh_rows[] = {
    {is_value,  0,                         nullptr,          0,                  complete, false, step_1,  initial_prompt},
};
constexpr Row initial_rows[] = {
    {is_value,  0,                         nullptr,          0,                  complete, true,  step_2,  menu},
};
constexpr Row menu_rows[] = {
    {equals,    window.token,              nullptr,          0,                  complete, false, step_4,  window_state},
    {equals,    object.token,              nullptr,          0,                  complete, false, step_8,  object_request},
    {equals,    item.token,                nullptr,          0,                  complete, false, step_11, item_state},
    {equals,    element.token,             element_on,       0,                  complete, false, step_14, element_request},
    {equals,    items.token,               items_on,         0,                  complete, false, step_17, items_request},
    {equals,    choice.token,              nullptr,          0,                  complete, false, step_20, choice_state},
    {equals,    amount.token,              nullptr,          0,                  complete, false, step_23, amount_state},
    {equals,    deduct.token,              nullptr,          0,                  complete, false, step_26, deduct_state},
    {equals,    depth.token,               depth_on,         0,                  complete, false, step_29, depth_state},
    {equals,    derived.token,             depth_off,        0,                  complete, false, step_32, derived_state},
    {equals,    form_closing.token,        nullptr,          0,                  complete, false, step_36, form_closing_state},
    {equals,    closing.token,             run_build,        0,                  complete, false, step_39, initial_prompt},
    {is_value,  0,                         apply_forwarded,  0,                  complete, false, step_3,  initial_prompt},
};
constexpr Row window_rows[] = {
    {equals,    on,                        flag_on,          window.key,         complete, true,  step_5,  initial_prompt},
    {equals,    off,                       flag_off,         window.key,         complete, true,  step_6,  initial_prompt},
    {any_token, 0,                         fill,             window.key,         complete, true,  step_7,  menu},
};
constexpr Row object_request_rows[] = {
    {is_value,  0,                         request_object,   0,                  complete, false, object_requested, object_store},
    {is_value,  0,                         close_pick,       0,                  complete, false, step_9,  initial_prompt},
};
constexpr Row object_store_rows[] = {
    {any_token, 0,                         fill,             object.key,         complete, false, step_10, menu},
    {equals,    mk::value_stored_result,   fill,             object.key,         complete, false, step_9,  initial_prompt},
    {is_value,  0,                         fill,             object.key,         complete, false, step_10, menu},
};
constexpr Row item_rows[] = {
    {has_type,  mk::picked_value_type,     accept_item,      0,                  complete, true,  step_12, initial_prompt},
    {any_token, 0,                         item_token_seen,  0,                  complete, true,  step_13, menu},
};
constexpr Row element_request_rows[] = {
    {is_value,  0,                         request_element,  0,                  complete, false, element_requested, element_store},
    {is_value,  0,                         close_pick,       0,                  complete, false, step_15, initial_prompt},
};
constexpr Row element_store_rows[] = {
    {any_token, 0,                         fill,             element.key,        complete, false, step_16, menu},
    {equals,    mk::value_stored_result,   fill,             element.key,        complete, false, step_15, initial_prompt},
    {is_value,  0,                         fill,             element.key,        complete, false, step_16, menu},
};
constexpr Row items_request_rows[] = {
    {is_value,  0,                         request_items,    0,                  complete, false, items_requested, items_store},
    {is_value,  0,                         close_pick,       0,                  complete, false, step_18, initial_prompt},
};
constexpr Row items_store_rows[] = {
    {any_token, 0,                         fill,             items.key,          complete, false, step_19, menu},
    {equals,    mk::value_stored_result,   fill,             items.key,          complete, false, step_18, initial_prompt},
    {equals,    mk::value_stored_alt_result, nullptr,        0,                  complete, false, items_alternative, items_request},
    {is_value,  0,                         fill,             items.key,          complete, false, step_19, menu},
};
constexpr Row choice_rows[] = {
    {is_member, choice_inputs,             choose,           choice.key,         complete, true,  step_21, initial_prompt},
    {any_token, 0,                         nullptr,          0,                  complete, true,  step_22, menu},
    {is_value,  0,                         apply_listed,     choice.key,         complete, true,  step_22, initial_prompt},
};
constexpr Row amount_rows[] = {
    {has_type,  mk::value_field_type,      nullptr,          0,                  complete, true,  amount_typed, amount_conversion},
    {any_token, 0,                         fill,             amount.key,         complete, true,  step_25, menu},
};
constexpr Row amount_conversion_rows[] = {
    {equals,    mk::input_retry_result,    shown_entry,      amount.key,         complete, false, amount_shown, amount_state},
    {equals,    mk::input_accepted_result, accept_amount,    0,                  complete, false, step_24, initial_prompt},
};
constexpr Row deduct_rows[] = {
    {has_type,  mk::value_field_type,      nullptr,          0,                  complete, true,  deduct_typed, deduct_conversion},
    {any_token, 0,                         fill,             deduct.key,         complete, true,  step_28, menu},
};
constexpr Row deduct_conversion_rows[] = {
    {equals,    mk::input_retry_result,    shown_entry,      deduct.key,         complete, false, deduct_shown, deduct_state},
    {equals,    mk::input_accepted_result, accept_deduction, 0,                  complete, false, step_27, initial_prompt},
};
constexpr Row depth_rows[] = {
    {has_type,  mk::value_field_type,      nullptr,          0,                  complete, true,  depth_typed, depth_conversion},
    {any_token, 0,                         fill,             depth.key,          complete, true,  step_31, menu},
};
constexpr Row depth_conversion_rows[] = {
    {equals,    mk::input_retry_result,    shown_entry,      depth.key,          complete, false, depth_shown, depth_state},
    {equals,    mk::input_accepted_result, accept_depth,     0,                  complete, false, step_30, initial_prompt},
};
constexpr Row derived_rows[] = {
    {is_value,  0,                         take_derived_depth, 0,                complete, false, step_33, initial_prompt},
};
constexpr Row form_closing_rows[] = {
    {is_member, form_closing_inputs,       choose,           form_closing.key,   complete, true,  step_37, initial_prompt},
    {any_token, 0,                         nullptr,          0,                  complete, true,  step_38, menu},
    {is_value,  0,                         apply_listed,     form_closing.key,   complete, true,  step_38, initial_prompt},
};
constexpr Row closing_rows[] = {
    {equals,    mk::action_done_result,    restart_renewed,  0,                  complete, false, show_all, initial_prompt},
};

constexpr auto convert = kit::convert_with<0>;

constexpr kit::State states[] = {
    // label             entry                    parameter         flag   preparation            rows                    endings fallback
    {fresh,              StateEntry::enter,       0,                false, nullptr,               fresh_rows,             finish, go,        initial_prompt},
    {initial_prompt,     StateEntry::ask_initial, 0,                false, nullptr,               initial_rows,           both,   go,        menu},
    {menu,               StateEntry::enter,       0,                false, filter_dispatch_input, menu_rows,              finish, go,        window_state},
    {window_state,       StateEntry::ask,         window.key,       true,  nullptr,               window_rows,            both,   ask_again},
    {object_request,     StateEntry::enter,       object.key,       false, open_pick,             object_request_rows,    both,   go,        object_store},
    {object_store,       StateEntry::enter,       object.key,       false, store_pick,            object_store_rows,      finish, go,        item_state},
    {item_state,         StateEntry::ask,         item.key,         false, place_fresh_input,     item_rows,              both,   ask_again},
    {element_request,    StateEntry::enter,       element.key,      false, open_pick,             element_request_rows,   both,   go,        element_store},
    {element_store,      StateEntry::enter,       element.key,      false, store_pick,            element_store_rows,     finish, go,        items_request},
    {items_request,      StateEntry::enter,       items.key,        false, open_pick,             items_request_rows,     both,   go,        items_store},
    {items_store,        StateEntry::enter,       items.key,        false, store_pick,            items_store_rows,       finish, go,        choice_state},
    {choice_state,       StateEntry::ask,         choice.key,       false, nullptr,               choice_rows,            both,   go,        amount_state},
    {amount_state,       StateEntry::ask,         amount.key,       false, nullptr,               amount_rows,            both,   ask_again},
    {amount_conversion,  StateEntry::enter,       amount.key,       false, convert,               amount_conversion_rows, finish, ask_again},
    {deduct_state,       StateEntry::ask,         deduct.key,       false, nullptr,               deduct_rows,            both,   ask_again},
    {deduct_conversion,  StateEntry::enter,       deduct.key,       false, convert,               deduct_conversion_rows, finish, ask_again},
    {depth_state,        StateEntry::ask,         depth.key,        false, nullptr,               depth_rows,             both,   ask_again},
    {depth_conversion,   StateEntry::enter,       depth.key,        false, convert,               depth_conversion_rows,  finish, ask_again},
    {derived_state,      StateEntry::enter,       derived.key,      false, clear_input,           derived_rows,           finish, go,        form_closing_state},
    {form_closing_state, StateEntry::ask,         form_closing.key, false, nullptr,               form_closing_rows,      both,   go,        finishing},
    {finishing,          StateEntry::enter,       0,                false, finish_parameters,     {},                     none,   stop},
    {closing_state,      StateEntry::enter,       0,                false, close_run,             closing_rows,           none,   stop},
};

// -------------------------------------------------------------- the member

// The field writer (the loader): its rows are the parameters; a record
// source makes a parameter available or not by what read_record_field reads
// from it.
constexpr kit::FieldWriter field_writer{.roles = &field_roles,
                                        .rows = parameters,
                                        .choice_type = mk::choice_field_type,
                                        .choice_lists = choice_lists,
                                        .record_keyword = record_source_keyword,
                                        .set_enabled = set_locked_cell,
                                        .enables_by_record = true};

// The window flag and the two choices, set at their states, run their
// setters.
constexpr Setter setters[] = {
    {window.key,       window.variable,       window_changed_cell},
    {choice.key,       choice.variable,       choice_changed_cell},
    {form_closing.key, form_closing.variable, form_closing_changed_cell},
};

// The option lists of the fresh start.
constexpr ChoiceList fresh_choice_lists[] = {{choice.key, choice_records}, {form_closing.key, form_closing_records}};

// ORDER Cell: the closures of cells 26 to 52.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell,                 body<local::reset, command>},
    {fill_fields_cell,           body<field_writer, write_fields, command>},
    {set_locked_cell,         body<shared::set_locked, command>},
    {may_change_cell,       body<shared::may_change, command>},
    {filter_input_cell,          body<shared::filter_input, command>},
    {apply_forwarded_cell,         body<shared::apply_forwarded, command>},
    {pick_object_cell,          body<local::store_object, command>},
    {store_element_cell,         body<local::store_element, command>},
    {store_items_cell,           body<local::store_items, command>},
    {window_changed_cell,        body<local::window_changed, command>},
    {object_changed_cell,        body<local::changed, command>},
    {item_changed_cell,          body<local::changed, command>},
    {element_changed_cell,       body<local::element_changed, command>},
    {items_changed_cell,         body<local::items_changed, command>},
    {choice_changed_cell,        body<local::choice_changed, command>},
    {amount_changed_cell,        body<local::changed, command>},
    {depth_changed_cell,         body<local::depth_changed, command>},
    {derived_depth_changed_cell, body<local::derived_depth_changed, command>},
    {form_closing_changed_cell,  body<local::changed, command>},
    {run_build_cell,         body<local::build_trigger, command>},
    {show_window_cell,           body<local::show_window, command>},
    {entry_property_cell,           body<shared::entry_property, command>},
    {action_cell,                body<local::action, command>},
    {clear_selection_cell,         body<local::release_items, command>},
    {idle_cell,                  body<shared::idle, command>},
    {set_option_cell,            body<field_writer, reload_fields, command>},
    {forward_value_cell,         body<shared::forward_value, command>},
};

constexpr PendingStore pending_stores[] = {
    {object.key,  pick_object_cell},
    {element.key, store_element_cell},
    {items.key,   store_items_cell},
};

}  // namespace

constexpr Member command = kit::family::make_member<Cell>({
    .command_symbol     = command_symbol,
    .departures         = {.bad_label_names_label = true},  // the bad-label error names the label it found
    .parameters         = parameters,
    .start              = {.choice_lists = fresh_choice_lists},
    .pending            = pending_stores,
    .setters            = setters,
    .choice_type        = mk::choice_field_type,
    .states             = states,
    .fresh_label        = fresh,
    .finishing_label    = finishing,
    .closing_label      = closing_state,
    .bad_label_constant = 4353,
});
// clang-format on

namespace {

// The mode helper: the choice's raw field picks one of two named actions,
// and sets no global.
constexpr kit::ModeCase zero_mode[] = {{.action = 4306}};
constexpr kit::ModeCase other_mode{.action = 4307};
constexpr kit::ModeHelper modes{
    .first_field = choice.plain_field, .cases = zero_mode, .otherwise = &other_mode, .run = kit::ModeRun::case_action};

}  // namespace

// toggle_item_dialog_mode (&rest ignored): the named action of the mode that
// the choice's raw field holds, 0 or any other number; a field that holds no
// number matches neither, and nothing runs.
void mode_helper() { kit::run_mode_helper(mode_roles, modes); }

constinit const kit::CommandDefinition definition = family::definition<command, closures>(form_function, handlers);

}  // namespace trevix3::toggle_item_dialog
