// refreshing_item_dialog_command: its member of the command family and its
// main function.  The member holds the command's tables: the closure kit's
// (start steps, build trigger, operation), the step machine's and its
// closure cells, each naming the family body it runs.  The machine asks for
// the command's eleven parameters through the panel: an on/off window flag,
// the object, marked and selection picks, a typed position, three choices,
// an amount it converts with the host and the amount's override flag.
// Before it stores a value it asks whether the parameter is enabled
// (check_enabled, the machine's guard); an answer to its initial prompt that
// the host claims is applied as a setting.  The closing token runs the build
// trigger; the closing label runs the action.  The logic is the families'
// (command_family.h, item_dialog_family.h) but for the choice switch and the
// amount's setters.
#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/refreshing_item_dialog.h"

namespace trevix2::refreshing_item_dialog {
namespace {

using namespace family;
using namespace family::act;
using namespace item_dialog;

// ------------------------------------------------------------ closure kit

// The remembered globals, which the next run starts from: the size choices
// and the size, the value of the choice parameter, of the form closing
// value and of the auxiliary window flag.
constexpr int last_size_choices = 2756;
constexpr int last_size = 2757;
constexpr int last_choice = 2758;
constexpr int last_form_closing = 2759;
constexpr int last_aux_window = 2760;

// The start, in order: the choices stored, the remembered values restored,
// the object queried, the marked parameter switched on and the selection and
// the amount off (their kept values cleared, their values unchanged); then
// every field written, the form closing value's locked.
// clang-format off
constexpr StartStep start_steps[] = {
    // op                                a                   b
    {StartOp::store_choices,             choice_param.key,   2861},
    {StartOp::store_choices,             size.key,           2862},
    {StartOp::store_choices,             form_closing.key,   2863},
    {StartOp::from_global,               window_value,       last_aux_window},
    {StartOp::queried_object},
    {StartOp::set_nil,                   position_value},
    {StartOp::mark_nothing},
    {StartOp::marked_on},
    {StartOp::selection_off},
    {StartOp::from_global,               choice_param_value, last_choice},
    {StartOp::store_choices_from_global, size.key,           last_size_choices},
    {StartOp::from_global,               choice_value,       last_size},
    {StartOp::amount_off},
    {StartOp::set_t,                     end_profile_value},
    {StartOp::from_global,               form_closing_value, last_form_closing},
    {StartOp::set_nil,                   closing_value},
};

// The build trigger: the size table read at the size, the form closing value
// as the location switch and the position of item_dialog_build.
constexpr item_dialog::BuildTrigger build_trigger{
    .size_table    = 2887,
    .choice_cell   = choice_value,
    .location      = {BuildArgument::cell, form_closing_value},
    .position_cell = position_value,
};

// The operation the action records.
constexpr int operation_values[] = {object_value, position_value, choice_param_value, choice_value,
                                    form_closing_value};
constexpr Operation operation{
    .name = 2893,
    .values = operation_values,
    .details = {
        {{amount_override.key, end_profile_value}, {amount.key,    amount_value}},
        {{marked.key,          marked_value},      {selection.key, selection_value}},
    },
};

// What the choice parameter decides for the size: the global holding its
// set of choices, and the remembered choice and size that go with it.  A
// choice of 0 takes the first row, any other the second, and 2 the third
// over it.
struct SizeChoices {
  int choices;
  int choice;
  int size;
};
constexpr SizeChoices size_choices[] = {
    // choices  choice  size
    {2750,      0,      0},
    {2752,      1,      15},
    {2754,      2,      37},
};
// clang-format on
constexpr int first_choice = 0;
constexpr int third_choice = 2;

// The choice parameter's setter: the change flag raised, then the size's
// choices stored and remembered with the choice and the size of the row the
// choice takes; NIL, or the third row's size when that row is taken over the
// second.
void switch_size_choices(const Member& d, LAOBJ** cells) {
  kit::Closure c = enter(d, cells, kit::optional(1));
  raise_change_flag();
  auto take = [&](const SizeChoices& row) {
    LAOBJ* choices = global(row.choices);
    c.funcall(store_choice_cell, {vv(size.key), choices});
    set_global(last_size_choices, choices);
    set_global(last_choice, kit::fixnum(row.choice));
    set_global(last_size, kit::fixnum(row.size));
  };
  auto chosen = [&](int choice) { return numerically_equal(c.cell(choice_param_value), choice); };
  take(size_choices[chosen(first_choice) ? 0 : 1]);
  if (!chosen(third_choice)) return c.return_value(NIL);
  // The third choice stores its set of choices over the second's.
  take(size_choices[2]);
  c.return_value(kit::fixnum(size_choices[2].size));
}

// The amount's setters: the form closing value enabled (after an amount) or
// disabled (after the override), without writing its field; then the change
// flag, whose new value is the result.
template <bool Enabled>
void set_form_closing_validity(const Member& d, LAOBJ** cells) {
  kit::Closure c = enter(d, cells, kit::optional(1));
  c.funcall(update_state_cell, {vv(form_closing.key), vv(record_source_keyword), Enabled ? T : NIL});
  c.return_value(raise_change_flag());
}

// ----------------------------------------------------------- step machine

// The choice lists of the fresh start, each choice record (116 a 118 b 120 c
// choice_option_key d), and where the stored choices come from: a property
// list that set_choices reads per parameter.
// clang-format off
constexpr ChoiceRecord choice_param_records[] = {
    {2763, 2764, 2765, 2766}, {2767, 2768, 2769, 2770}, {2771, 2772, 2773, 2774},
};
constexpr ChoiceRecord size_records[] = {{2775, 2776, 2777, 2777}};
constexpr ChoiceRecord form_closing_records[] = {{2779, 2780, 2781, 2782}, {2783, 2784, 2785, 2786}};
constexpr ChoiceList fresh_choice_lists[] = {
    {choice_param.key, choice_param_records},
    {size.key,         size_records},
    {form_closing.key, form_closing_records},
};
constexpr int store_options = 2787;

// The labels.
enum Label : int {
  fresh = 2, initial = 4, dispatch = 6, aux_window_state = 17, object_request = 18, object_store = 20,
  position_state = 21, marked_request = 22, marked_store = 24, selection_request = 25, selection_store = 27,
  choice_state = 28, size_state = 29, amount_state = 30, amount_conversion = 32, override_state = 33,
  form_closing_state = 34, finishing = 35, closing_label = 36,
};

using namespace key;

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.  After its rows each state tests the endings its
// table names, then takes its fallback.
constexpr Row fresh_rows[] = {
    {is_value,          0,                           nullptr,             0,                Flow::complete, false, step_1,      initial},
};
constexpr Row initial_rows[] = {
    {is_value,          0,                           nullptr,             0,                Flow::complete, true,  step_2,      dispatch},
};
constexpr Row dispatch_rows[] = {
    {equals,            aux_window.token,            nullptr,             0,                Flow::complete, false, step_4,      aux_window_state},
    {equals,            object.token,                nullptr,             0,                Flow::complete, false, step_8,      object_request},
    {equals,            position.token,              nullptr,             0,                Flow::complete, false, step_11,     position_state},
    {equals,            marked.token,                switch_to_marked,    0,                Flow::complete, false, step_14,     marked_request},
    {equals,            selection.token,             switch_to_selection, 0,                Flow::complete, false, step_17,     selection_request},
    {equals,            choice_param.token,          nullptr,             0,                Flow::complete, false, step_20,     choice_state},
    {equals,            size.token,                  nullptr,             0,                Flow::complete, false, step_23,     size_state},
    {equals,            amount.token,                amount_on,           0,                Flow::complete, false, step_26,     amount_state},
    {equals,            amount_override.token,       amount_off,          0,                Flow::complete, false, step_29,     override_state},
    {equals,            form_closing.token,          nullptr,             0,                Flow::complete, false, step_33,     form_closing_state},
    {equals,            closing.token,               run_build,           0,                Flow::complete, false, step_36,     initial},
    {is_value,          0,                           apply_forwarded,     0,                Flow::complete, false, step_3,      initial},
};
constexpr Row aux_window_rows[] = {
    {equals,            on_answer,                   flag_on,             aux_window.key,   Flow::complete, true,  step_5,      initial},
    {equals,            off_answer,                  flag_off,            aux_window.key,   Flow::complete, true,  step_6,      initial},
    {any_token,         0,                           fill,                aux_window.key,   Flow::complete, true,  step_7,      dispatch},
};
constexpr Row object_request_rows[] = {
    {is_value,          0,                           request_object,      0,                Flow::complete, false, unhandled_1, object_store},
    {is_value,          0,                           close_pick,          0,                Flow::complete, false, step_9,      initial},
};
constexpr Row object_store_rows[] = {
    {any_token,         0,                           fill,                object.key,       Flow::complete, false, step_10,     dispatch},
    {equals,            mk::value_stored_result,     fill,                object.key,       Flow::complete, false, step_9,      initial},
    {is_value,          0,                           fill,                object.key,       Flow::complete, false, step_10,     dispatch},
};
constexpr Row position_rows[] = {
    {has_position_type, 0,                           accept_position,     position.key,     Flow::complete, true,  step_12,     initial},
    {any_token,         0,                           position_token_seen, position.key,     Flow::complete, true,  step_13,     dispatch},
};
constexpr Row marked_request_rows[] = {
    {is_value,          0,                           request_marked,      0,                Flow::complete, false, unhandled_2, marked_store},
    {is_value,          0,                           close_pick,          0,                Flow::complete, false, step_15,     initial},
};
constexpr Row marked_store_rows[] = {
    {any_token,         0,                           fill,                marked.key,       Flow::complete, false, step_16,     dispatch},
    {equals,            mk::value_stored_result,     fill,                marked.key,       Flow::complete, false, step_15,     initial},
    {is_value,          0,                           fill,                marked.key,       Flow::complete, false, step_16,     dispatch},
};
constexpr Row selection_request_rows[] = {
    {is_value,          0,                           request_selection,   0,                Flow::complete, false, unhandled_3, selection_store},
    {is_value,          0,                           close_pick,          0,                Flow::complete, false, step_18,     initial},
};
constexpr Row selection_store_rows[] = {
    {any_token,         0,                           fill,                selection.key,    Flow::complete, false, step_19,     dispatch},
    {equals,            mk::value_stored_result,     fill,                selection.key,    Flow::complete, false, step_18,     initial},
    {equals,            mk::value_stored_alt_result, nullptr,             0,                Flow::complete, false, unhandled_4, selection_request},
    {is_value,          0,                           fill,                selection.key,    Flow::complete, false, step_19,     dispatch},
};
constexpr Row choice_rows[] = {
    {is_entry_choice,   choice_param.key,            choice_store,        choice_param.key, Flow::complete, true,  step_21,     initial},
    {any_token,         0,                           nullptr,             0,                Flow::complete, true,  step_22,     dispatch},
    {is_value,          0,                           apply_entry_choice,  choice_param.key, Flow::complete, true,  step_22,     initial},
};
constexpr Row size_rows[] = {
    {is_entry_choice,   size.key,                    choice_store,        size.key,         Flow::complete, true,  step_24,     initial},
    {any_token,         0,                           nullptr,             0,                Flow::complete, true,  step_25,     dispatch},
    {is_value,          0,                           apply_entry_choice,  size.key,         Flow::complete, true,  step_25,     initial},
};
constexpr Row amount_rows[] = {
    {has_value_type,    0,                           nullptr,             0,                Flow::complete, true,  unhandled_5, amount_conversion},
    {any_token,         0,                           fill,                amount.key,       Flow::complete, true,  step_28,     dispatch},
};
constexpr Row amount_conversion_rows[] = {
    {equals,            mk::conversion_refused,      refused_entry,       amount.key,       Flow::complete, false, unhandled_6, amount_state},
    {equals,            mk::input_accepted,          accept_amount,       0,                Flow::complete, false, step_27,     initial},
};
constexpr Row override_rows[] = {
    {is_value,          0,                           set_end_profile,     0,                Flow::complete, false, step_30,     initial},
};
constexpr Row form_closing_rows[] = {
    {is_entry_choice,   form_closing.key,            choice_store,        form_closing.key, Flow::complete, true,  step_34,     initial},
    {any_token,         0,                           nullptr,             0,                Flow::complete, true,  step_35,     dispatch},
    {is_value,          0,                           apply_entry_choice,  form_closing.key, Flow::complete, true,  step_35,     initial},
};
constexpr Row closing_rows[] = {
    {equals,            mk::action_done_result,      restart_and_mark,    0,                Flow::complete, false, show_all,    initial},
};

constexpr kit::State states[] = {
    // label             entry                    parameter of the prompt  flag  preparation            rows                    endings fallback
    {fresh,              StateEntry::enter,       0,                   false, nullptr,               fresh_rows,             finish, go,        initial},
    {initial,            StateEntry::ask_initial, 0,                   false, nullptr,               initial_rows,           both,   go,        dispatch},
    {dispatch,           StateEntry::enter,       0,                   false, filter_dispatch_input, dispatch_rows,          finish, go,        aux_window_state},
    {aux_window_state,   StateEntry::ask,         aux_window.key,      true,  nullptr,               aux_window_rows,        both,   ask_again},
    {object_request,     StateEntry::enter,       object.key,          false, open_pick,             object_request_rows,    both,   go,        object_store},
    {object_store,       StateEntry::enter,       object.key,          false, store_pick,            object_store_rows,      finish, go,        position_state},
    {position_state,     StateEntry::ask,         position.key,        false, place_fresh_input,     position_rows,          both,   ask_again},
    {marked_request,     StateEntry::enter,       marked.key,          false, open_pick,             marked_request_rows,    both,   go,        marked_store},
    {marked_store,       StateEntry::enter,       marked.key,          false, store_pick,            marked_store_rows,      finish, go,        selection_request},
    {selection_request,  StateEntry::enter,       selection.key,       false, open_pick,             selection_request_rows, both,   go,        selection_store},
    {selection_store,    StateEntry::enter,       selection.key,       false, store_pick,            selection_store_rows,   finish, go,        choice_state},
    {choice_state,       StateEntry::ask,         choice_param.key,    false, nullptr,               choice_rows,            both,   go,        size_state},
    {size_state,         StateEntry::ask,         size.key,            false, nullptr,               size_rows,              both,   go,        amount_state},
    {amount_state,       StateEntry::ask,         amount.key,          false, nullptr,               amount_rows,            both,   ask_again},
    {amount_conversion,  StateEntry::enter,       amount.key,          false, convert,               amount_conversion_rows, finish, ask_again},
    {override_state,     StateEntry::enter,       amount_override.key, false, clear_input,           override_rows,          finish, go,        form_closing_state},
    {form_closing_state, StateEntry::ask,         form_closing.key,    false, nullptr,               form_closing_rows,      both,   go,        finishing},
    {finishing,          StateEntry::enter,       0,                   false, finish_run,            {},                     none,   stop},
    {closing_label,      StateEntry::enter,       0,                   false, close_run,             closing_rows,           none,   stop},
};

// -------------------------------------------------------------- the member

extern const Member command;

// ORDER Cell: the local functions of cells 26 to 53, each the body it runs.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell,         body<init_values, command>},
    {fill_fields_cell,         body<fill_fields, command>},
    {set_locked_cell,          body<shared::set_locked, command>},
    {may_change_cell,          body<shared::may_change, command>},
    {filter_input_cell,        body<shared::filter_input, command>},
    {apply_forwarded_cell,     body<shared::apply_forwarded, command>},
    {pick_object_cell,         body<pick_object, command>},
    {pick_marked_cell,         body<pick_marked, command>},
    {pick_selection_cell,      body<pick_selection, command>},
    {set_aux_window_flag_cell, body<keep_window, command>},
    {touch_object_cell,        body<touch, command>},
    {set_position_cell,        body<touch, command>},
    {use_marked_cell,          body<use_marked, command>},
    {use_selection_cell,       body<use_selection, command>},
    {set_choice_param_cell,    body<switch_size_choices, command>},
    {set_choice_cell,          body<remember, command, choice_value, last_size>},
    {touch_amount_cell,        body<set_form_closing_validity<true>, command>},
    {touch_end_profile_cell,   body<set_form_closing_validity<false>, command>},
    {set_form_closing_cell,    body<remember, command, form_closing_value, last_form_closing>},
    {run_build_cell,           body<build_trigger, item_dialog::apply, command>},
    {show_window_cell,         body<show_window, command>},
    {store_choice_cell,        body<shared::store_choice, command>},
    {entry_property_cell,      body<shared::entry_property, command>},
    {action_cell,              body<operation, action, command>},
    {clear_selection_cell,     body<clear_selection, command>},
    {idle_cell,                body<shared::idle, command>},
    {update_state_cell,        body<item_dialog::update_state, command>},
    {forward_value_cell,       body<shared::forward_value, command>},
};

// The command as a member of the command family, with what every item dialog
// does alike (item_dialog::departures).
constexpr Member command = make_member<Cell>({
    .command_symbol          = command_symbol,
    .object_request_unit     = 2822,
    .marked_request_unit     = 2830,
    .selection_request_unit  = 2835,
    .last_window             = last_aux_window,
    .aux_window              = 2888,
    .departures              = item_dialog::departures,
    .parameters              = parameters,
    .start_steps             = start_steps,
    .states                  = states,
    .choice_lists            = fresh_choice_lists,
    .choice_sources_constant = store_options,
    .fresh_label             = fresh,
    .finishing_label         = finishing,
    .closing_label           = closing_label,
    .bad_label_constant      = 2860,
});
// clang-format on

}  // namespace

constinit const kit::CommandDefinition definition = family::definition<command, closures>(form_function, handlers);

}  // namespace trevix2::refreshing_item_dialog
