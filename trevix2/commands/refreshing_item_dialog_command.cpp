// refreshing_item_dialog_command: its main function and its step machine.
// The machine asks for the command's eleven parameters through the panel:
// an on/off window flag, the object, marked and selection picks, a typed
// position, three choices, an amount it converts with the host and the
// amount's override flag.  Before it stores a value it asks whether the
// parameter is enabled (check_enabled, the machine's guard); an answer to its
// initial prompt that the host claims is applied as a setting.  The closing
// token runs the build trigger; the closing label runs the action.  Its
// states are built from the command family's pieces.
#include <iterator>

#include "trevix2/commands/refreshing_item_dialog.h"
#include "trevix2/top/functions.h"

namespace trevix2 {

namespace refreshing_item_dialog {
namespace {

using kit::any_token;
using kit::equals;
using kit::Flow;
using kit::is_marker;
using kit::is_value;
using kit::Machine;
using kit::otherwise;
using kit::Row;
using namespace family;

// ORDER parameter_fields: each parameter, then its entry field.
constexpr int parameter_entries[] = {
    aux_window_param, 2789, object_param,       2790, position_param, 2791, marked_param, 2792,
    selection_param,  2793, choice_param,       2794, size_param,     2795, amount_param, 2796,
    override_param,   2797, form_closing_param, 2798, closing_param,  2799,
};

// The select tokens, in test order (the order of parameter_fields).
constexpr int aux_window_token = 2802;
constexpr int object_token = item_dialog::object_token;
constexpr int position_token = item_dialog::position_token;
constexpr int marked_token = item_dialog::marked_token;
constexpr int selection_token = item_dialog::selection_token;
constexpr int choice_token = item_dialog::choice_token;
constexpr int size_token = item_dialog::size_token;
constexpr int amount_token = item_dialog::amount_token;
constexpr int override_token = item_dialog::override_token;
constexpr int form_closing_token = item_dialog::form_closing_token;
constexpr int closing_token = item_dialog::closing_token;
constexpr int select_tokens[] = {aux_window_token, object_token,       position_token, marked_token,
                                 selection_token,  choice_token,       size_token,     amount_token,
                                 override_token,   form_closing_token, closing_token};
constexpr int on_answer = item_dialog::on_answer;
constexpr int off_answer = item_dialog::off_answer;

// The choice records of the start, by parameter.
// clang-format off
constexpr ChoiceRecord choice_param_records[] = {
    {2763, 2764, 2765, 2766}, {2767, 2768, 2769, 2770}, {2771, 2772, 2773, 2774},
};
constexpr ChoiceRecord size_records[] = {{2775, 2776, 2777, 2777}};
constexpr ChoiceRecord form_closing_records[] = {{2779, 2780, 2781, 2782}, {2783, 2784, 2785, 2786}};
constexpr ChoiceList fresh_choice_lists[] = {
    {choice_param, choice_param_records}, {size_param, size_records}, {form_closing_param, form_closing_records},
};
// clang-format on

// Where the stored choices come from: a property list read per parameter
// by refreshing_item_dialog_set_choices.
constexpr int store_options = 2787;

// The third argument of the bad-label Lerror.
constexpr int bad_label_constant = 2860;

// Step keys (refreshing_item_dialog_key_step_N and the keys without a handler).
enum Key : int {
  step_1 = 2800,
  step_2 = 2801,
  step_3 = 2817,
  step_4 = 2803,
  step_5 = 2818,
  step_6 = 2819,
  step_7 = 2821,
  step_8 = 2804,
  step_9 = 2824,
  step_10 = 2826,
  step_11 = 2805,
  step_12 = 2827,
  step_13 = 2829,
  step_14 = 2808,
  step_15 = 2832,
  step_16 = 2834,
  step_17 = 2809,
  step_18 = 2837,
  step_19 = 2839,
  step_20 = 2810,
  step_21 = 2842,
  step_22 = 2844,
  step_23 = 2811,
  step_24 = 2846,
  step_25 = 2848,
  step_26 = 2813,
  step_27 = 2853,
  step_28 = 2851,
  step_29 = 2814,
  step_30 = 2854,
  step_33 = 2815,
  step_34 = 2856,
  step_35 = 2858,
  step_36 = 2816,
  show_all = 2859,
  unhandled_1 = 2823,
  unhandled_2 = 2831,
  unhandled_3 = 2836,
  unhandled_4 = 2840,
  unhandled_5 = 2849,
  unhandled_6 = 2852,
};

// The labels.
enum Label : int {
  fresh = 2,
  initial = 4,
  dispatch = 6,
  aux_window_state = 17,
  object_request = 18,
  object_store = 20,
  position_state = 21,
  marked_request = 22,
  marked_store = 24,
  selection_request = 25,
  selection_store = 27,
  choice_state = 28,
  size_state = 29,
  amount_state = 30,
  amount_conversion = 32,
  override_state = 33,
  form_closing_state = 34,
  finishing = 35,
  closing = 36,
};

constexpr FreshStart fresh_start_tables{fresh_choice_lists, store_options, parameter_entries, fresh};
void fresh_start(Machine& m, int) { family::fresh_start(m, dialog, fresh_start_tables); }

// The row actions of the window flag, the position and the choices.
constexpr auto aux_window_on = flag_on<dialog, aux_window_param, aux_window_flag, set_aux_window_flag_cell>;
constexpr auto aux_window_off = flag_off<dialog, aux_window_param, aux_window_flag, set_aux_window_flag_cell>;
constexpr auto accept_position_input = accept_position<dialog, position_param, position_value, set_position_cell>;
constexpr auto store_choice_param = choice_store<dialog, choice_param, choice_param_value, set_choice_param_cell>;
constexpr auto store_size = choice_store<dialog, size_param, choice_value, set_choice_cell>;
constexpr auto store_form_closing = choice_store<dialog, form_closing_param, form_closing_value, set_form_closing_cell>;

// ------------------------------------------------------------------ states

constexpr int finish_value = mk::finish_input_value;
constexpr int repeat_value = mk::repeat_input_value;
constexpr int stored = mk::value_stored_result;
constexpr int stored_alt = mk::value_stored_alt_result;
constexpr int refused = mk::conversion_refused;
constexpr int accepted = mk::input_accepted;

// clang-format off
// Each row: test, its operand, actions (r), what follows, prev, key, next.
constexpr Row fresh_rows[] = {
    {is_value,  0,            nullptr, 0, Flow::complete, false, step_1, initial},
    {is_marker, finish_value, nullptr, 0, Flow::close,    false, 0,      closing},
    {otherwise, 0,            nullptr, 0, Flow::go,       false, 0,      initial},
};
constexpr Row initial_rows[] = {
    {is_value,  0,            nullptr, 0, Flow::complete, true,  step_2, dispatch},
    {is_marker, repeat_value, nullptr, 0, Flow::go,       false, 0,      initial},
    {is_marker, finish_value, nullptr, 0, Flow::close,    false, 0,      closing},
    {otherwise, 0,            nullptr, 0, Flow::go,       false, 0,      dispatch},
};
constexpr Row dispatch_rows[] = {
    {equals,    aux_window_token,   nullptr, 0,                     Flow::complete, false, step_4,  aux_window_state},
    {equals,    object_token,       nullptr, 0,                     Flow::complete, false, step_8,  object_request},
    {equals,    position_token,     nullptr, 0,                     Flow::complete, false, step_11, position_state},
    {equals,    marked_token,       switch_to_marked<dialog>, 0,    Flow::complete, false, step_14, marked_request},
    {equals,    selection_token,    switch_to_selection<dialog>, 0, Flow::complete, false, step_17, selection_request},
    {equals,    choice_token,       nullptr, 0,                     Flow::complete, false, step_20, choice_state},
    {equals,    size_token,         nullptr, 0,                     Flow::complete, false, step_23, size_state},
    {equals,    amount_token,       amount_on<dialog>, 0,           Flow::complete, false, step_26, amount_state},
    {equals,    override_token,     amount_off<dialog>, 0,          Flow::complete, false, step_29, override_state},
    {equals,    form_closing_token, nullptr, 0,                     Flow::complete, false, step_33, form_closing_state},
    {equals,    closing_token,      run_build<dialog>, 0,           Flow::complete, false, step_36, initial},
    {is_value,  0,                  apply_forwarded<dialog>, 0,     Flow::complete, false, step_3,  initial},
    {is_marker, finish_value,       nullptr, 0,                     Flow::close,    false, 0,       closing},
    {otherwise, 0,                  nullptr, 0,                     Flow::go,       false, 0,       aux_window_state},
};
constexpr Row aux_window_rows[] = {
    {equals,    on_answer,    aux_window_on, 0,                  Flow::complete,  true,  step_5, initial},
    {equals,    off_answer,   aux_window_off, 0,                 Flow::complete,  true,  step_6, initial},
    {any_token, 0,            fill<dialog, aux_window_param>, 0, Flow::complete,  true,  step_7, dispatch},
    {is_marker, repeat_value, nullptr, 0,                        Flow::go,        false, 0,      aux_window_state},
    {is_marker, finish_value, nullptr, 0,                        Flow::close,     false, 0,      closing},
    {otherwise, 0,            nullptr, 0,                        Flow::ask_again, false, 0,      aux_window_state},
};
constexpr Row object_request_rows[] = {
    {is_value,  0,            request_object<dialog>, 0, Flow::complete, false, unhandled_1, object_store},
    {is_value,  0,            close_pick<dialog>, 0,     Flow::complete, false, step_9,      initial},
    {is_marker, repeat_value, nullptr, 0,                Flow::go,       false, 0,           object_request},
    {is_marker, finish_value, nullptr, 0,                Flow::close,    false, 0,           closing},
    {otherwise, 0,            nullptr, 0,                Flow::go,       false, 0,           object_store},
};
constexpr Row object_store_rows[] = {
    {any_token, 0,            fill<dialog, object_param>, 0, Flow::complete, false, step_10, dispatch},
    {equals,    stored,       fill<dialog, object_param>, 0, Flow::complete, false, step_9,  initial},
    {is_value,  0,            fill<dialog, object_param>, 0, Flow::complete, false, step_10, dispatch},
    {is_marker, finish_value, nullptr, 0,                    Flow::close,    false, 0,       closing},
    {otherwise, 0,            nullptr, 0,                    Flow::go,       false, 0,       position_state},
};
constexpr Row position_rows[] = {
    {has_position_type, 0,            accept_position_input, 0,                       Flow::complete,  true,  step_12, initial},
    {any_token,         0,            position_token_seen<dialog, position_param>, 0, Flow::complete,  true,  step_13, dispatch},
    {is_marker,         repeat_value, nullptr, 0,                                     Flow::go,        false, 0,       position_state},
    {is_marker,         finish_value, nullptr, 0,                                     Flow::close,     false, 0,       closing},
    {otherwise,         0,            nullptr, 0,                                     Flow::ask_again, false, 0,       position_state},
};
constexpr Row marked_request_rows[] = {
    {is_value,  0,            request_marked<dialog>, 0, Flow::complete, false, unhandled_2, marked_store},
    {is_value,  0,            close_pick<dialog>, 0,     Flow::complete, false, step_15,     initial},
    {is_marker, repeat_value, nullptr, 0,                Flow::go,       false, 0,           marked_request},
    {is_marker, finish_value, nullptr, 0,                Flow::close,    false, 0,           closing},
    {otherwise, 0,            nullptr, 0,                Flow::go,       false, 0,           marked_store},
};
constexpr Row marked_store_rows[] = {
    {any_token, 0,            fill<dialog, marked_param>, 0, Flow::complete, false, step_16, dispatch},
    {equals,    stored,       fill<dialog, marked_param>, 0, Flow::complete, false, step_15, initial},
    {is_value,  0,            fill<dialog, marked_param>, 0, Flow::complete, false, step_16, dispatch},
    {is_marker, finish_value, nullptr, 0,                    Flow::close,    false, 0,       closing},
    {otherwise, 0,            nullptr, 0,                    Flow::go,       false, 0,       selection_request},
};
constexpr Row selection_request_rows[] = {
    {is_value,  0,            request_selection<dialog>, 0, Flow::complete, false, unhandled_3, selection_store},
    {is_value,  0,            close_pick<dialog>, 0,        Flow::complete, false, step_18,     initial},
    {is_marker, repeat_value, nullptr, 0,                   Flow::go,       false, 0,           selection_request},
    {is_marker, finish_value, nullptr, 0,                   Flow::close,    false, 0,           closing},
    {otherwise, 0,            nullptr, 0,                   Flow::go,       false, 0,           selection_store},
};
constexpr Row selection_store_rows[] = {
    {any_token, 0,            fill<dialog, selection_param>, 0, Flow::complete, false, step_19,     dispatch},
    {equals,    stored,       fill<dialog, selection_param>, 0, Flow::complete, false, step_18,     initial},
    {equals,    stored_alt,   nullptr, 0,                       Flow::complete, false, unhandled_4, selection_request},
    {is_value,  0,            fill<dialog, selection_param>, 0, Flow::complete, false, step_19,     dispatch},
    {is_marker, finish_value, nullptr, 0,                       Flow::close,    false, 0,           closing},
    {otherwise, 0,            nullptr, 0,                       Flow::go,       false, 0,           choice_state},
};
constexpr Row choice_rows[] = {
    {is_entry_choice<dialog>, choice_param, store_choice_param, 0,                       Flow::complete, true,  step_21, initial},
    {any_token,               0,            nullptr, 0,                                  Flow::complete, true,  step_22, dispatch},
    {is_value,                0,            apply_entry_choice<dialog, choice_param>, 0, Flow::complete, true,  step_22, initial},
    {is_marker,               repeat_value, nullptr, 0,                                  Flow::go,       false, 0,       choice_state},
    {is_marker,               finish_value, nullptr, 0,                                  Flow::close,    false, 0,       closing},
    {otherwise,               0,            nullptr, 0,                                  Flow::go,       false, 0,       size_state},
};
constexpr Row size_rows[] = {
    {is_entry_choice<dialog>, size_param,   store_size, 0,                             Flow::complete, true,  step_24, initial},
    {any_token,               0,            nullptr, 0,                                Flow::complete, true,  step_25, dispatch},
    {is_value,                0,            apply_entry_choice<dialog, size_param>, 0, Flow::complete, true,  step_25, initial},
    {is_marker,               repeat_value, nullptr, 0,                                Flow::go,       false, 0,       size_state},
    {is_marker,               finish_value, nullptr, 0,                                Flow::close,    false, 0,       closing},
    {otherwise,               0,            nullptr, 0,                                Flow::go,       false, 0,       amount_state},
};
constexpr Row amount_rows[] = {
    {has_value_type, 0,            nullptr, 0,                    Flow::complete,  true,  unhandled_5, amount_conversion},
    {any_token,      0,            fill<dialog, amount_param>, 0, Flow::complete,  true,  step_28,     dispatch},
    {is_marker,      repeat_value, nullptr, 0,                    Flow::go,        false, 0,           amount_state},
    {is_marker,      finish_value, nullptr, 0,                    Flow::close,     false, 0,           closing},
    {otherwise,      0,            nullptr, 0,                    Flow::ask_again, false, 0,           amount_state},
};
constexpr Row amount_conversion_rows[] = {
    {equals,    refused,      refused_entry<dialog, amount_param>, 0, Flow::complete,  false, unhandled_6, amount_state},
    {equals,    accepted,     accept_amount<dialog>, 0,               Flow::complete,  false, step_27,     initial},
    {is_marker, finish_value, nullptr, 0,                             Flow::close,     false, 0,           closing},
    {otherwise, 0,            nullptr, 0,                             Flow::ask_again, false, 0,           amount_conversion},
};
constexpr Row override_rows[] = {
    {is_value,  0,            set_end_profile<dialog>, 0, Flow::complete, false, step_30, initial},
    {is_marker, finish_value, nullptr, 0,                 Flow::close,    false, 0,       closing},
    {otherwise, 0,            nullptr, 0,                 Flow::go,       false, 0,       form_closing_state},
};
constexpr Row form_closing_rows[] = {
    {is_entry_choice<dialog>, form_closing_param, store_form_closing, 0,                             Flow::complete, true,  step_34, initial},
    {any_token,               0,                  nullptr, 0,                                        Flow::complete, true,  step_35, dispatch},
    {is_value,                0,                  apply_entry_choice<dialog, form_closing_param>, 0, Flow::complete, true,  step_35, initial},
    {is_marker,               repeat_value,       nullptr, 0,                                        Flow::go,       false, 0,       form_closing_state},
    {is_marker,               finish_value,       nullptr, 0,                                        Flow::close,    false, 0,       closing},
    {otherwise,               0,                  nullptr, 0,                                        Flow::go,       false, 0,       finishing},
};
constexpr Row finishing_rows[] = {
    {otherwise, 0, nullptr, 0, Flow::stop, false, 0, 0},
};
constexpr Row closing_rows[] = {
    {equals,    mk::action_done_result, restart<dialog>, 0, Flow::complete, false, show_all, initial},
    {otherwise, 0,                      nullptr, 0,         Flow::stop,     false, 0,        0},
};

using kit::StateEntry;
// label, entry, parameter of the prompt, third prompt argument, preparation, rows
constexpr kit::State states[] = {
    {fresh,              StateEntry::enter,       0,                  false, nullptr,                                                    fresh_rows},
    {initial,            StateEntry::ask_initial, 0,                  false, nullptr,                                                    initial_rows},
    {dispatch,           StateEntry::enter,       0,                  false, filter_dispatch_input<dialog>,                              dispatch_rows},
    {aux_window_state,   StateEntry::ask,         aux_window_param,   true,  nullptr,                                                    aux_window_rows},
    {object_request,     StateEntry::enter,       object_param,       false, open_pick<dialog, object_param>,                            object_request_rows},
    {object_store,       StateEntry::enter,       object_param,       false, store_pick<dialog, object_param, select_object_cell>,       object_store_rows},
    {position_state,     StateEntry::ask,         position_param,     false, place_fresh_input,                                          position_rows},
    {marked_request,     StateEntry::enter,       marked_param,       false, open_pick<dialog, marked_param>,                            marked_request_rows},
    {marked_store,       StateEntry::enter,       marked_param,       false, store_pick<dialog, marked_param, select_marked_cell>,       marked_store_rows},
    {selection_request,  StateEntry::enter,       selection_param,    false, open_pick<dialog, selection_param>,                         selection_request_rows},
    {selection_store,    StateEntry::enter,       selection_param,    false, store_pick<dialog, selection_param, select_selection_cell>, selection_store_rows},
    {choice_state,       StateEntry::ask,         choice_param,       false, nullptr,                                                    choice_rows},
    {size_state,         StateEntry::ask,         size_param,         false, nullptr,                                                    size_rows},
    {amount_state,       StateEntry::ask,         amount_param,       false, nullptr,                                                    amount_rows},
    {amount_conversion,  StateEntry::enter,       amount_param,       false, convert<amount_param>,                                      amount_conversion_rows},
    {override_state,     StateEntry::enter,       override_param,     false, clear_input,                                                override_rows},
    {form_closing_state, StateEntry::ask,         form_closing_param, false, nullptr,                                                    form_closing_rows},
    {finishing,          StateEntry::enter,       0,                  false, finish_run<dialog>,                                         finishing_rows},
    {closing,            StateEntry::enter,       0,                  false, close_run<dialog>,                                          closing_rows},
};
// clang-format on

const kit::MachineSpec machine{
    .roles = &machine_roles,
    .cell_count = cell_count,
    .current_value_cell = step_value,
    .step_result_cell = step_result,
    .parameter_table_cell = parameter_fields,
    .select_tokens = select_tokens,
    .fresh_start = fresh_start,
    .fresh_start_label = fresh,
    .finishing_label = finishing,
    .closing_label = closing,
    .error_constant = bad_label_constant,
    .states = states,
    .guard_cell = check_enabled_cell,
    .raw_entries_cell = converted_entries,
    .conversion = &item_dialog::conversion_roles,
    .error_passes_label = true,
};

// ORDER Cell: the local functions of cells 26 to 53.
constexpr kit::ClosureCell closures[] = {
    {start_cell, refreshing_item_dialog_start},
    {load_fields_cell, refreshing_item_dialog_load_fields},
    {set_enabled_cell, refreshing_item_dialog_set_enabled},
    {check_enabled_cell, refreshing_item_dialog_check_enabled},
    {filter_input_cell, refreshing_item_dialog_filter_input},
    {apply_forwarded_cell, refreshing_item_dialog_apply_forwarded},
    {select_object_cell, refreshing_item_dialog_select_object},
    {select_marked_cell, refreshing_item_dialog_select_marked},
    {select_selection_cell, refreshing_item_dialog_select_selection},
    {set_aux_window_flag_cell, refreshing_item_dialog_set_aux_window_flag},
    {set_object_cell, refreshing_item_dialog_set_object},
    {set_position_cell, refreshing_item_dialog_set_position},
    {set_marked_cell, refreshing_item_dialog_set_marked},
    {set_selection_cell, refreshing_item_dialog_set_selection},
    {set_choice_param_cell, refreshing_item_dialog_set_choice_param},
    {set_choice_cell, refreshing_item_dialog_set_choice},
    {set_amount_cell, refreshing_item_dialog_set_amount},
    {set_override_cell, refreshing_item_dialog_set_override},
    {set_form_closing_cell, refreshing_item_dialog_set_form_closing},
    {apply_cell, refreshing_item_dialog_apply},
    {show_aux_window_cell, refreshing_item_dialog_show_aux_window},
    {set_choices_cell, refreshing_item_dialog_set_choices},
    {get_converted_cell, refreshing_item_dialog_get_converted},
    {action_cell, refreshing_item_dialog_action},
    {alt_finish_cell, refreshing_item_dialog_alt_finish},
    {idle_cell, refreshing_item_dialog_idle},
    {update_state_cell, refreshing_item_dialog_update_state},
    {forward_value_cell, refreshing_item_dialog_forward_value},
};
static_assert(std::size(closures) == cell_count - start_cell + 1);

const kit::CommandShape shape{command_symbol, cell_count, closures, refreshing_item_dialog_step_machine,
                              op::run_command_engine};

}  // namespace

void refreshing_item_dialog_step_machine(LAOBJ** cells) { Machine(module, machine, cells).run(); }

}  // namespace refreshing_item_dialog

void refreshing_item_dialog_command() { kit::run_main_function(module, refreshing_item_dialog::shape); }

}  // namespace trevix2
