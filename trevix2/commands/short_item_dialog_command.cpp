// short_item_dialog_command: its main function and its step machine.  The
// machine asks for the dialog's nine parameters in any order, stores what
// comes back through the local functions, runs the build trigger on the
// closing token, and at its closing label runs the action or the alternative
// finisher.  Its states are built from the command family's pieces.
#include "trevix2/commands/short_item_dialog.h"
#include "trevix2/top/functions.h"
#include "trevix2/commands/module.h"

namespace trevix2 {

namespace short_item_dialog {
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

// clang-format off
// ORDER parameter_fields: each parameter, then its entry field.
constexpr int parameter_entries[] = {
    aux_window_param, 2477, object_param,  2478, position_param, 2479, marked_param,  2480, selection_param, 2481,
    size_param,       2482, amount_param,  2484, override_param, 2485, closing_param, 2486,
};

// ORDER choice_table: the six choice records of the size choice, parameter 128.
constexpr ChoiceRecord choices[] = {
    {2452, 2453, 2454, 2455}, {2456, 2457, 2458, 2459}, {2460, 2461, 2462, 2463},
    {2464, 2465, 2466, 2467}, {2468, 2469, 2470, 2471}, {2472, 2473, 2474, 2475},
};
constexpr ChoiceList fresh_choice_lists[] = {{size_param, choices}};
// The values the choice state accepts, walked with eql.
constexpr int choice_values = 2527;

// The select tokens, in test order (only the window flag's is the command's
// own), and the two answers of the window flag.
constexpr int aux_window_token = 2489;
using item_dialog::amount_token;
using item_dialog::closing_token;
using item_dialog::marked_token;
using item_dialog::object_token;
using item_dialog::off_answer;
using item_dialog::on_answer;
using item_dialog::override_token;
using item_dialog::position_token;
using item_dialog::selection_token;
using item_dialog::size_token;
constexpr int select_tokens[] = {aux_window_token, object_token, position_token, marked_token, selection_token,
                                 size_token,       amount_token, override_token, closing_token};

// The third argument of the bad-label Lerror.
constexpr int bad_label_constant = 2539;

// Step keys (short_item_dialog_key_step_N, and the keys without a handler).
enum Key : int {
  step_1 = 2487, step_2 = 2488, step_3 = 2503, step_4 = 2490, step_5 = 2504, step_6 = 2505, step_7 = 2507,
  step_8 = 2491, step_9 = 2510, step_10 = 2512, step_11 = 2492, step_12 = 2513, step_13 = 2515, step_14 = 2495,
  step_15 = 2518, step_16 = 2520, step_17 = 2496, step_18 = 2523, step_19 = 2525, step_20 = 2497, step_21 = 2529,
  step_22 = 2531, step_23 = 2500, step_24 = 2536, step_25 = 2534, step_26 = 2501, step_27 = 2537, step_30 = 2502,
  show_all = 2538,
  unhandled_1 = 2509, unhandled_2 = 2517, unhandled_3 = 2522, unhandled_4 = 2526, unhandled_5 = 2532,
  unhandled_6 = 2535,
};

// The labels.
enum Label : int {
  fresh = 2, initial = 4, dispatch = 6, aux_window_state = 15, object_request = 16, object_store = 18,
  position_state = 19, marked_request = 20, marked_store = 22, selection_request = 23, selection_store = 25,
  choice_state = 26, amount_state = 27, amount_conversion = 29, override_state = 30, finishing = 31, closing = 32,
};
// clang-format on

constexpr FreshStart fresh_start_tables{fresh_choice_lists, 0, parameter_entries, fresh};
void fresh_start(Machine& m, int) { family::fresh_start(m, dialog, fresh_start_tables); }

// ------------------------------------------------------------------ states

// The row actions of the window flag, the position and the choice.
constexpr auto aux_window_on = flag_on<dialog, aux_window_param, aux_window_flag, set_aux_window_flag_cell>;
constexpr auto aux_window_off = flag_off<dialog, aux_window_param, aux_window_flag, set_aux_window_flag_cell>;
constexpr auto accept_position_input = accept_position<dialog, position_param, position_value, set_position_cell>;
constexpr auto store_size_choice = choice_store<dialog, size_param, choice_value, set_choice_cell>;

constexpr int finish_value = mk::finish_input_value;
constexpr int repeat_value = mk::repeat_input_value;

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
    {equals,    aux_window_token, nullptr, 0,                     Flow::complete, false, step_4,  aux_window_state},
    {equals,    object_token,     nullptr, 0,                     Flow::complete, false, step_8,  object_request},
    {equals,    position_token,   nullptr, 0,                     Flow::complete, false, step_11, position_state},
    {equals,    marked_token,     switch_to_marked<dialog>, 0,    Flow::complete, false, step_14, marked_request},
    {equals,    selection_token,  switch_to_selection<dialog>, 0, Flow::complete, false, step_17, selection_request},
    {equals,    size_token,       nullptr, 0,                     Flow::complete, false, step_20, choice_state},
    {equals,    amount_token,     amount_on<dialog>, 0,           Flow::complete, false, step_23, amount_state},
    {equals,    override_token,   amount_off<dialog>, 0,          Flow::complete, false, step_26, override_state},
    {equals,    closing_token,    run_build<dialog>, 0,           Flow::complete, false, step_30, initial},
    {is_value,  0,                end_prologue, 0,                Flow::complete, false, step_3,  initial},
    {is_marker, finish_value,     nullptr, 0,                     Flow::close,    false, 0,       closing},
    {otherwise, 0,                nullptr, 0,                     Flow::go,       false, 0,       aux_window_state},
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
    {any_token, 0,                       fill<dialog, object_param>, 0, Flow::complete, false, step_10, dispatch},
    {equals,    mk::value_stored_result, fill<dialog, object_param>, 0, Flow::complete, false, step_9,  initial},
    {is_value,  0,                       fill<dialog, object_param>, 0, Flow::complete, false, step_10, dispatch},
    {is_marker, finish_value,            nullptr, 0,                    Flow::close,    false, 0,       closing},
    {otherwise, 0,                       nullptr, 0,                    Flow::go,       false, 0,       position_state},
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
    {any_token, 0,                       fill<dialog, marked_param>, 0, Flow::complete, false, step_16, dispatch},
    {equals,    mk::value_stored_result, fill<dialog, marked_param>, 0, Flow::complete, false, step_15, initial},
    {is_value,  0,                       fill<dialog, marked_param>, 0, Flow::complete, false, step_16, dispatch},
    {is_marker, finish_value,            nullptr, 0,                    Flow::close,    false, 0,       closing},
    {otherwise, 0,                       nullptr, 0,                    Flow::go,       false, 0,       selection_request},
};
constexpr Row selection_request_rows[] = {
    {is_value,  0,            request_selection<dialog>, 0, Flow::complete, false, unhandled_3, selection_store},
    {is_value,  0,            close_pick<dialog>, 0,        Flow::complete, false, step_18,     initial},
    {is_marker, repeat_value, nullptr, 0,                   Flow::go,       false, 0,           selection_request},
    {is_marker, finish_value, nullptr, 0,                   Flow::close,    false, 0,           closing},
    {otherwise, 0,            nullptr, 0,                   Flow::go,       false, 0,           selection_store},
};
constexpr Row selection_store_rows[] = {
    {any_token, 0,                           fill<dialog, selection_param>, 0, Flow::complete, false, step_19,     dispatch},
    {equals,    mk::value_stored_result,     fill<dialog, selection_param>, 0, Flow::complete, false, step_18,     initial},
    {equals,    mk::value_stored_alt_result, nullptr, 0,                       Flow::complete, false, unhandled_4, selection_request},
    {is_value,  0,                           fill<dialog, selection_param>, 0, Flow::complete, false, step_19,     dispatch},
    {is_marker, finish_value,                nullptr, 0,                       Flow::close,    false, 0,           closing},
    {otherwise, 0,                           nullptr, 0,                       Flow::go,       false, 0,           choice_state},
};
constexpr Row choice_rows[] = {
    {is_listed_choice, choice_values, store_size_choice, 0,                  Flow::complete, true,  step_21, initial},
    {any_token,        0,             nullptr, 0,                            Flow::complete, true,  step_22, dispatch},
    {is_value,         0,             apply_listed_choice<choice_values>, 0, Flow::complete, true,  step_22, initial},
    {is_marker,        repeat_value,  nullptr, 0,                            Flow::go,       false, 0,       choice_state},
    {is_marker,        finish_value,  nullptr, 0,                            Flow::close,    false, 0,       closing},
    {otherwise,        0,             nullptr, 0,                            Flow::go,       false, 0,       amount_state},
};
constexpr Row amount_rows[] = {
    {has_value_type, 0,            nullptr, 0,                    Flow::complete,  true,  unhandled_5, amount_conversion},
    {any_token,      0,            fill<dialog, amount_param>, 0, Flow::complete,  true,  step_25,     dispatch},
    {is_marker,      repeat_value, nullptr, 0,                    Flow::go,        false, 0,           amount_state},
    {is_marker,      finish_value, nullptr, 0,                    Flow::close,     false, 0,           closing},
    {otherwise,      0,            nullptr, 0,                    Flow::ask_again, false, 0,           amount_state},
};
constexpr Row amount_conversion_rows[] = {
    {equals,    mk::conversion_refused, refused_entry<dialog, amount_param>, 0, Flow::complete,  false, unhandled_6, amount_state},
    {equals,    mk::input_accepted,     accept_amount<dialog>, 0,               Flow::complete,  false, step_24,     initial},
    {is_marker, finish_value,           nullptr, 0,                             Flow::close,     false, 0,           closing},
    {otherwise, 0,                      nullptr, 0,                             Flow::ask_again, false, 0,           amount_conversion},
};
constexpr Row override_rows[] = {
    {is_value,  0,            set_end_profile<dialog>, 0, Flow::complete, false, step_27, initial},
    {is_marker, finish_value, nullptr, 0,                 Flow::close,    false, 0,       closing},
    {otherwise, 0,            nullptr, 0,                 Flow::go,       false, 0,       finishing},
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
    {fresh,             StateEntry::enter,       0,                false, nullptr,                                                    fresh_rows},
    {initial,           StateEntry::ask_initial, 0,                false, nullptr,                                                    initial_rows},
    {dispatch,          StateEntry::enter,       0,                false, take_input,                                                 dispatch_rows},
    {aux_window_state,  StateEntry::ask,         aux_window_param, true,  nullptr,                                                    aux_window_rows},
    {object_request,    StateEntry::enter,       object_param,     false, open_pick<dialog, object_param>,                            object_request_rows},
    {object_store,      StateEntry::enter,       object_param,     false, store_pick<dialog, object_param, select_object_cell>,       object_store_rows},
    {position_state,    StateEntry::ask,         position_param,   false, place_fresh_input,                                          position_rows},
    {marked_request,    StateEntry::enter,       marked_param,     false, open_pick<dialog, marked_param>,                            marked_request_rows},
    {marked_store,      StateEntry::enter,       marked_param,     false, store_pick<dialog, marked_param, select_marked_cell>,       marked_store_rows},
    {selection_request, StateEntry::enter,       selection_param,  false, open_pick<dialog, selection_param>,                         selection_request_rows},
    {selection_store,   StateEntry::enter,       selection_param,  false, store_pick<dialog, selection_param, select_selection_cell>, selection_store_rows},
    {choice_state,      StateEntry::ask,         size_param,       false, nullptr,                                                    choice_rows},
    {amount_state,      StateEntry::ask,         amount_param,     false, nullptr,                                                    amount_rows},
    {amount_conversion, StateEntry::enter,       amount_param,     false, convert<amount_param>,                                      amount_conversion_rows},
    {override_state,    StateEntry::enter,       override_param,   false, clear_input,                                                override_rows},
    {finishing,         StateEntry::enter,       0,                false, finish_run<dialog>,                                         finishing_rows},
    {closing,           StateEntry::enter,       0,                false, close_run<dialog>,                                          closing_rows},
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
    .raw_entries_cell = converted_entries,
    .conversion = &item_dialog::conversion_roles,
    .error_passes_label = true,
};

// ORDER Cell: the local functions of cells 21 to 39.
constexpr kit::ClosureCell closures[] = {
    {start_cell, short_item_dialog_start},
    {load_fields_cell, short_item_dialog_load_fields},
    {select_object_cell, short_item_dialog_select_object},
    {select_marked_cell, short_item_dialog_select_marked},
    {select_selection_cell, short_item_dialog_select_selection},
    {set_aux_window_flag_cell, short_item_dialog_set_aux_window_flag},
    {set_object_cell, short_item_dialog_set_object},
    {set_position_cell, short_item_dialog_set_position},
    {set_marked_cell, short_item_dialog_set_marked},
    {set_selection_cell, short_item_dialog_set_selection},
    {set_choice_cell, short_item_dialog_set_choice},
    {set_amount_cell, short_item_dialog_set_amount},
    {set_override_cell, short_item_dialog_set_override},
    {apply_cell, short_item_dialog_apply},
    {show_aux_window_cell, short_item_dialog_show_aux_window},
    {get_converted_cell, short_item_dialog_get_converted},
    {action_cell, short_item_dialog_action},
    {alt_finish_cell, short_item_dialog_alt_finish},
    {idle_cell, short_item_dialog_idle},
};

const kit::CommandShape shape{command_symbol, cell_count, closures, short_item_dialog_step_machine,
                              op::run_command_engine};

}  // namespace

void short_item_dialog_step_machine(LAOBJ** cells) { Machine(module, machine, cells).run(); }

}  // namespace short_item_dialog

void short_item_dialog_command() { kit::run_main_function(module, short_item_dialog::shape); }

}  // namespace trevix2
