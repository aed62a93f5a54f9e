// round_feature_subpanel_command: its main function and its step machine.
// The machine asks for the command's twelve parameters through the panel;
// the main size, the amount, the second size and the second profile amount
// are numbers it converts with the host.  Every store into a parameter first
// asks the command's guard (may_change), and the dispatch state filters its
// input through the host.  At its closing label it runs the command's action.
// Its states are built from the command family's pieces.
#include "trevix2/commands/round_feature_subpanel.h"
#include "trevix2/top/functions.h"
#include "trevix2/commands/module.h"

namespace trevix2 {

namespace round_feature_subpanel {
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
using namespace feature;

// ORDER parameter_table: parameter, then its entry.
constexpr int parameter_entries[] = {
    window_param,      802, object_param,      803, position_param,       804, marked_param,  805,
    selection_param,   806, type_param,        807, main_size_param,      809, amount_param,  810,
    end_profile_param, 811, second_size_param, 813, second_profile_param, 814, closing_param, 815,
};

// The select tokens, in test order (the order of parameter_table).
constexpr int window_token = 818;
constexpr int object_token = 177;
constexpr int position_token = 179;
constexpr int marked_token = 181;
constexpr int selection_token = 191;
constexpr int type_token = 197;
constexpr int main_size_token = 827;
constexpr int amount_token = 199;
constexpr int end_profile_token = 202;
constexpr int second_size_token = 832;
constexpr int second_profile_token = 342;
constexpr int closing_token = 206;
constexpr int select_tokens[] = {window_token,      object_token,      position_token,       marked_token,
                                 selection_token,   type_token,        main_size_token,      amount_token,
                                 end_profile_token, second_size_token, second_profile_token, closing_token};
constexpr int on_token = 209;
constexpr int off_token = 211;

// The type choices of the fresh start, each (116 a 118 b 120 c
// choice_option_key d), and the list whose members the type state accepts
// (round_feature_subpanel_type_choices).
constexpr ChoiceRecord type_choice_records[] = {{793, 794, 795, 796}, {797, 798, 799, 800}};
constexpr ChoiceList fresh_choice_lists[] = {{type_param, type_choice_records}};
constexpr int type_choices = 860;

// The error constant of a bad resume label.
constexpr int bad_label_constant = 887;

// Step keys (round_feature_subpanel_key_step_N and the keys without a handler).
enum Key : int {
  step_1 = 816,
  step_2 = 817,
  step_3 = 836,
  step_4 = 819,
  step_5 = 837,
  step_6 = 838,
  step_7 = 840,
  step_8 = 820,
  step_9 = 843,
  step_10 = 845,
  step_11 = 821,
  step_12 = 846,
  step_13 = 848,
  step_14 = 824,
  step_15 = 851,
  step_16 = 853,
  step_17 = 825,
  step_18 = 856,
  step_19 = 858,
  step_20 = 826,
  step_21 = 862,
  step_22 = 864,
  step_23 = 828,
  step_24 = 869,
  step_25 = 867,
  step_26 = 830,
  step_27 = 874,
  step_28 = 872,
  step_29 = 831,
  step_30 = 875,
  step_33 = 833,
  step_34 = 880,
  step_35 = 878,
  step_36 = 834,
  step_37 = 885,
  step_38 = 883,
  step_39 = 835,
  show_all = 886,
  unhandled_1 = 842,
  unhandled_2 = 850,
  unhandled_3 = 855,
  unhandled_4 = 859,
  unhandled_5 = 865,
  unhandled_6 = 868,
  unhandled_7 = 870,
  unhandled_8 = 873,
  unhandled_9 = 876,
  unhandled_10 = 879,
  unhandled_11 = 881,
  unhandled_12 = 884,
};

// The labels.
enum Label : int {
  fresh = 2,
  initial = 4,
  dispatch = 6,
  window_state = 18,
  object_request = 19,
  object_store = 21,
  position_state = 22,
  marked_request = 23,
  marked_store = 25,
  selection_request = 26,
  selection_store = 28,
  type_state = 29,
  main_size_state = 30,
  main_size_conversion = 32,
  amount_state = 33,
  amount_conversion = 35,
  end_profile_state = 36,
  second_size_state = 37,
  second_size_conversion = 39,
  second_profile_state = 40,
  second_profile_conversion = 42,
  finishing = 43,
  closing = 44,
};

constexpr FreshStart fresh_start_tables{fresh_choice_lists, 0, parameter_entries, fresh};
void fresh_start(Machine& m, int) { family::fresh_start(m, command, fresh_start_tables); }

// ------------------------------------------------------------------ states

constexpr int finish_value = mk::finish_input_value;
constexpr int repeat_value = mk::repeat_input_value;
constexpr int stored = mk::value_stored_result;
constexpr int stored_alt = mk::value_stored_alt_result;
constexpr int refused = mk::conversion_refused;
constexpr int accepted = mk::input_accepted;

// The row actions of the on/off, position, choice and number parameters.
constexpr auto window_on = flag_on<command, window_param, window_value, keep_window_cell>;
constexpr auto window_off = flag_off<command, window_param, window_value, keep_window_cell>;
constexpr auto accept_position_input = accept_position<command, position_param, position_value, touch_position_cell>;
constexpr auto store_type = choice_store<command, type_param, type_value, switch_type_cell>;
constexpr auto accept_main_size = accept_number<command, main_size_param, main_size_value, touch_main_size_cell>;
constexpr auto accept_second_size =
    accept_number<command, second_size_param, second_size_value, touch_second_size_cell>;
constexpr auto accept_second_profile =
    accept_number<command, second_profile_param, second_profile_value, touch_second_profile_cell>;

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
    {equals,    window_token,         nullptr, 0,                      Flow::complete, false, step_4,  window_state},
    {equals,    object_token,         nullptr, 0,                      Flow::complete, false, step_8,  object_request},
    {equals,    position_token,       nullptr, 0,                      Flow::complete, false, step_11, position_state},
    {equals,    marked_token,         switch_to_marked<command>, 0,    Flow::complete, false, step_14, marked_request},
    {equals,    selection_token,      switch_to_selection<command>, 0, Flow::complete, false, step_17, selection_request},
    {equals,    type_token,           nullptr, 0,                      Flow::complete, false, step_20, type_state},
    {equals,    main_size_token,      nullptr, 0,                      Flow::complete, false, step_23, main_size_state},
    {equals,    amount_token,         amount_on<command>, 0,           Flow::complete, false, step_26, amount_state},
    {equals,    end_profile_token,    amount_off<command>, 0,          Flow::complete, false, step_29, end_profile_state},
    {equals,    second_size_token,    nullptr, 0,                      Flow::complete, false, step_33, second_size_state},
    {equals,    second_profile_token, nullptr, 0,                      Flow::complete, false, step_36, second_profile_state},
    {equals,    closing_token,        run_build<command>, 0,           Flow::complete, false, step_39, initial},
    {is_value,  0,                    apply_forwarded<command>, 0,     Flow::complete, false, step_3,  initial},
    {is_marker, finish_value,         nullptr, 0,                      Flow::close,    false, 0,       closing},
    {otherwise, 0,                    nullptr, 0,                      Flow::go,       false, 0,       window_state},
};
constexpr Row window_rows[] = {
    {equals,    on_token,     window_on, 0,                   Flow::complete,  true,  step_5, initial},
    {equals,    off_token,    window_off, 0,                  Flow::complete,  true,  step_6, initial},
    {any_token, 0,            fill<command, window_param>, 0, Flow::complete,  true,  step_7, dispatch},
    {is_marker, repeat_value, nullptr, 0,                     Flow::go,        false, 0,      window_state},
    {is_marker, finish_value, nullptr, 0,                     Flow::close,     false, 0,      closing},
    {otherwise, 0,            nullptr, 0,                     Flow::ask_again, false, 0,      window_state},
};
constexpr Row object_request_rows[] = {
    {is_value,  0,            request_object<command>, 0, Flow::complete, false, unhandled_1, object_store},
    {is_value,  0,            close_pick<command>, 0,     Flow::complete, false, step_9,      initial},
    {is_marker, repeat_value, nullptr, 0,                 Flow::go,       false, 0,           object_request},
    {is_marker, finish_value, nullptr, 0,                 Flow::close,    false, 0,           closing},
    {otherwise, 0,            nullptr, 0,                 Flow::go,       false, 0,           object_store},
};
constexpr Row object_store_rows[] = {
    {any_token, 0,            fill<command, object_param>, 0, Flow::complete, false, step_10, dispatch},
    {equals,    stored,       fill<command, object_param>, 0, Flow::complete, false, step_9,  initial},
    {is_value,  0,            fill<command, object_param>, 0, Flow::complete, false, step_10, dispatch},
    {is_marker, finish_value, nullptr, 0,                     Flow::close,    false, 0,       closing},
    {otherwise, 0,            nullptr, 0,                     Flow::go,       false, 0,       position_state},
};
constexpr Row position_rows[] = {
    {has_position_type, 0,            accept_position_input, 0,                        Flow::complete,  true,  step_12, initial},
    {any_token,         0,            position_token_seen<command, position_param>, 0, Flow::complete,  true,  step_13, dispatch},
    {is_marker,         repeat_value, nullptr, 0,                                      Flow::go,        false, 0,       position_state},
    {is_marker,         finish_value, nullptr, 0,                                      Flow::close,     false, 0,       closing},
    {otherwise,         0,            nullptr, 0,                                      Flow::ask_again, false, 0,       position_state},
};
constexpr Row marked_request_rows[] = {
    {is_value,  0,            request_marked<command>, 0, Flow::complete, false, unhandled_2, marked_store},
    {is_value,  0,            close_pick<command>, 0,     Flow::complete, false, step_15,     initial},
    {is_marker, repeat_value, nullptr, 0,                 Flow::go,       false, 0,           marked_request},
    {is_marker, finish_value, nullptr, 0,                 Flow::close,    false, 0,           closing},
    {otherwise, 0,            nullptr, 0,                 Flow::go,       false, 0,           marked_store},
};
constexpr Row marked_store_rows[] = {
    {any_token, 0,            fill<command, marked_param>, 0, Flow::complete, false, step_16, dispatch},
    {equals,    stored,       fill<command, marked_param>, 0, Flow::complete, false, step_15, initial},
    {is_value,  0,            fill<command, marked_param>, 0, Flow::complete, false, step_16, dispatch},
    {is_marker, finish_value, nullptr, 0,                     Flow::close,    false, 0,       closing},
    {otherwise, 0,            nullptr, 0,                     Flow::go,       false, 0,       selection_request},
};
constexpr Row selection_request_rows[] = {
    {is_value,  0,            request_selection<command>, 0, Flow::complete, false, unhandled_3, selection_store},
    {is_value,  0,            close_pick<command>, 0,        Flow::complete, false, step_18,     initial},
    {is_marker, repeat_value, nullptr, 0,                    Flow::go,       false, 0,           selection_request},
    {is_marker, finish_value, nullptr, 0,                    Flow::close,    false, 0,           closing},
    {otherwise, 0,            nullptr, 0,                    Flow::go,       false, 0,           selection_store},
};
constexpr Row selection_store_rows[] = {
    {any_token, 0,            fill<command, selection_param>, 0, Flow::complete, false, step_19,     dispatch},
    {equals,    stored,       fill<command, selection_param>, 0, Flow::complete, false, step_18,     initial},
    {equals,    stored_alt,   nullptr, 0,                        Flow::complete, false, unhandled_4, selection_request},
    {is_value,  0,            fill<command, selection_param>, 0, Flow::complete, false, step_19,     dispatch},
    {is_marker, finish_value, nullptr, 0,                        Flow::close,    false, 0,           closing},
    {otherwise, 0,            nullptr, 0,                        Flow::go,       false, 0,           type_state},
};
constexpr Row type_rows[] = {
    {is_listed_choice, type_choices, store_type, 0,                        Flow::complete, true,  step_21, initial},
    {any_token,        0,            nullptr, 0,                           Flow::complete, true,  step_22, dispatch},
    {is_value,         0,            apply_listed_choice<type_choices>, 0, Flow::complete, true,  step_22, initial},
    {is_marker,        repeat_value, nullptr, 0,                           Flow::go,       false, 0,       type_state},
    {is_marker,        finish_value, nullptr, 0,                           Flow::close,    false, 0,       closing},
    {otherwise,        0,            nullptr, 0,                           Flow::go,       false, 0,       main_size_state},
};
constexpr Row main_size_rows[] = {
    {has_value_type, 0,            nullptr, 0,                        Flow::complete,  true,  unhandled_5, main_size_conversion},
    {any_token,      0,            fill<command, main_size_param>, 0, Flow::complete,  true,  step_25,     dispatch},
    {is_marker,      repeat_value, nullptr, 0,                        Flow::go,        false, 0,           main_size_state},
    {is_marker,      finish_value, nullptr, 0,                        Flow::close,     false, 0,           closing},
    {otherwise,      0,            nullptr, 0,                        Flow::ask_again, false, 0,           main_size_state},
};
constexpr Row main_size_conversion_rows[] = {
    {equals,    refused,      refused_entry<command, main_size_param>, 0, Flow::complete,  false, unhandled_6, main_size_state},
    {equals,    accepted,     accept_main_size, 0,                        Flow::complete,  false, step_24,     initial},
    {is_marker, finish_value, nullptr, 0,                                 Flow::close,     false, 0,           closing},
    {otherwise, 0,            nullptr, 0,                                 Flow::ask_again, false, 0,           main_size_conversion},
};
constexpr Row amount_rows[] = {
    {has_value_type, 0,            nullptr, 0,                     Flow::complete,  true,  unhandled_7, amount_conversion},
    {any_token,      0,            fill<command, amount_param>, 0, Flow::complete,  true,  step_28,     dispatch},
    {is_marker,      repeat_value, nullptr, 0,                     Flow::go,        false, 0,           amount_state},
    {is_marker,      finish_value, nullptr, 0,                     Flow::close,     false, 0,           closing},
    {otherwise,      0,            nullptr, 0,                     Flow::ask_again, false, 0,           amount_state},
};
constexpr Row amount_conversion_rows[] = {
    {equals,    refused,      refused_entry<command, amount_param>, 0, Flow::complete,  false, unhandled_8, amount_state},
    {equals,    accepted,     accept_amount<command>, 0,               Flow::complete,  false, step_27,     initial},
    {is_marker, finish_value, nullptr, 0,                              Flow::close,     false, 0,           closing},
    {otherwise, 0,            nullptr, 0,                              Flow::ask_again, false, 0,           amount_conversion},
};
constexpr Row end_profile_rows[] = {
    {is_value,  0,            set_end_profile<command>, 0, Flow::complete, false, step_30, initial},
    {is_marker, finish_value, nullptr, 0,                  Flow::close,    false, 0,       closing},
    {otherwise, 0,            nullptr, 0,                  Flow::go,       false, 0,       second_size_state},
};
constexpr Row second_size_rows[] = {
    {has_value_type, 0,            nullptr, 0,                          Flow::complete,  true,  unhandled_9, second_size_conversion},
    {any_token,      0,            fill<command, second_size_param>, 0, Flow::complete,  true,  step_35,     dispatch},
    {is_marker,      repeat_value, nullptr, 0,                          Flow::go,        false, 0,           second_size_state},
    {is_marker,      finish_value, nullptr, 0,                          Flow::close,     false, 0,           closing},
    {otherwise,      0,            nullptr, 0,                          Flow::ask_again, false, 0,           second_size_state},
};
constexpr Row second_size_conversion_rows[] = {
    {equals,    refused,      refused_entry<command, second_size_param>, 0, Flow::complete,  false, unhandled_10, second_size_state},
    {equals,    accepted,     accept_second_size, 0,                        Flow::complete,  false, step_34,      initial},
    {is_marker, finish_value, nullptr, 0,                                   Flow::close,     false, 0,            closing},
    {otherwise, 0,            nullptr, 0,                                   Flow::ask_again, false, 0,            second_size_conversion},
};
constexpr Row second_profile_rows[] = {
    {has_value_type, 0,            nullptr, 0,                             Flow::complete,  true,  unhandled_11, second_profile_conversion},
    {any_token,      0,            fill<command, second_profile_param>, 0, Flow::complete,  true,  step_38,      dispatch},
    {is_marker,      repeat_value, nullptr, 0,                             Flow::go,        false, 0,            second_profile_state},
    {is_marker,      finish_value, nullptr, 0,                             Flow::close,     false, 0,            closing},
    {otherwise,      0,            nullptr, 0,                             Flow::ask_again, false, 0,            second_profile_state},
};
constexpr Row second_profile_conversion_rows[] = {
    {equals,    refused,      refused_entry<command, second_profile_param>, 0, Flow::complete,  false, unhandled_12, second_profile_state},
    {equals,    accepted,     accept_second_profile, 0,                        Flow::complete,  false, step_37,      initial},
    {is_marker, finish_value, nullptr, 0,                                      Flow::close,     false, 0,            closing},
    {otherwise, 0,            nullptr, 0,                                      Flow::ask_again, false, 0,            second_profile_conversion},
};
constexpr Row finishing_rows[] = {
    {otherwise, 0, nullptr, 0, Flow::stop, false, 0, 0},
};
constexpr Row closing_rows[] = {
    {equals,    mk::action_done_result, restart<command>, 0, Flow::complete, false, show_all, initial},
    {otherwise, 0,                      nullptr, 0,          Flow::stop,     false, 0,        0},
};

using kit::StateEntry;
// label, entry, parameter of the prompt, third prompt argument, preparation, rows
constexpr kit::State states[] = {
    {fresh,                     StateEntry::enter,       0,                    false, nullptr,                                                   fresh_rows},
    {initial,                   StateEntry::ask_initial, 0,                    false, nullptr,                                                   initial_rows},
    {dispatch,                  StateEntry::enter,       0,                    false, filter_dispatch_input<command>,                            dispatch_rows},
    {window_state,              StateEntry::ask,         window_param,         true,  nullptr,                                                   window_rows},
    {object_request,            StateEntry::enter,       object_param,         false, open_pick<command, object_param>,                          object_request_rows},
    {object_store,              StateEntry::enter,       object_param,         false, store_pick<command, object_param, pick_object_cell>,       object_store_rows},
    {position_state,            StateEntry::ask,         position_param,       false, place_fresh_input,                                         position_rows},
    {marked_request,            StateEntry::enter,       marked_param,         false, open_pick<command, marked_param>,                          marked_request_rows},
    {marked_store,              StateEntry::enter,       marked_param,         false, store_pick<command, marked_param, pick_marked_cell>,       marked_store_rows},
    {selection_request,         StateEntry::enter,       selection_param,      false, open_pick<command, selection_param>,                       selection_request_rows},
    {selection_store,           StateEntry::enter,       selection_param,      false, store_pick<command, selection_param, pick_selection_cell>, selection_store_rows},
    {type_state,                StateEntry::ask,         type_param,           false, nullptr,                                                   type_rows},
    {main_size_state,           StateEntry::ask,         main_size_param,      false, nullptr,                                                   main_size_rows},
    {main_size_conversion,      StateEntry::enter,       main_size_param,      false, convert<main_size_param>,                                  main_size_conversion_rows},
    {amount_state,              StateEntry::ask,         amount_param,         false, nullptr,                                                   amount_rows},
    {amount_conversion,         StateEntry::enter,       amount_param,         false, convert<amount_param>,                                     amount_conversion_rows},
    {end_profile_state,         StateEntry::enter,       end_profile_param,    false, clear_input,                                               end_profile_rows},
    {second_size_state,         StateEntry::ask,         second_size_param,    false, nullptr,                                                   second_size_rows},
    {second_size_conversion,    StateEntry::enter,       second_size_param,    false, convert<second_size_param>,                                second_size_conversion_rows},
    {second_profile_state,      StateEntry::ask,         second_profile_param, false, nullptr,                                                   second_profile_rows},
    {second_profile_conversion, StateEntry::enter,       second_profile_param, false, convert<second_profile_param>,                             second_profile_conversion_rows},
    {finishing,                 StateEntry::enter,       0,                    false, finish_run<command>,                                       finishing_rows},
    {closing,                   StateEntry::enter,       0,                    false, close_run<command>,                                        closing_rows},
};
// clang-format on

const kit::MachineSpec machine{
    .roles = &machine_roles,
    .cell_count = cell_count,
    .current_value_cell = current_value,
    .step_result_cell = step_result,
    .parameter_table_cell = parameter_table,
    .select_tokens = select_tokens,
    .fresh_start = fresh_start,
    .fresh_start_label = fresh,
    .finishing_label = finishing,
    .closing_label = closing,
    .error_constant = bad_label_constant,
    .states = states,
    .guard_cell = may_change_cell,
    .raw_entries_cell = raw_entries,
    .conversion = &conversion_roles,
};

// ORDER Cell: the closures of cells 26 to 52.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell, round_feature_subpanel_init_values},
    {fill_fields_cell, round_feature_subpanel_fill_fields},
    {set_locked_cell, round_feature_subpanel_set_locked},
    {may_change_cell, round_feature_subpanel_may_change},
    {filter_input_cell, round_feature_subpanel_filter_input},
    {apply_forwarded_cell, round_feature_subpanel_apply_forwarded},
    {pick_object_cell, round_feature_subpanel_pick_object},
    {pick_marked_cell, round_feature_subpanel_pick_marked},
    {pick_selection_cell, round_feature_subpanel_pick_selection},
    {keep_window_cell, round_feature_subpanel_keep_window},
    {touch_object_cell, round_feature_subpanel_touch_object},
    {touch_position_cell, round_feature_subpanel_touch_position},
    {use_marked_cell, round_feature_subpanel_use_marked},
    {use_selection_cell, round_feature_subpanel_use_selection},
    {switch_type_cell, round_feature_subpanel_switch_type},
    {touch_main_size_cell, round_feature_subpanel_touch_main_size},
    {touch_amount_cell, round_feature_subpanel_touch_amount},
    {touch_end_profile_cell, round_feature_subpanel_touch_end_profile},
    {touch_second_size_cell, round_feature_subpanel_touch_second_size},
    {touch_second_profile_cell, round_feature_subpanel_touch_second_profile},
    {run_build_cell, round_feature_subpanel_run_build},
    {show_window_cell, round_feature_subpanel_show_window},
    {entry_property_cell, round_feature_subpanel_entry_property},
    {action_cell, round_feature_subpanel_action},
    {clear_selection_cell, round_feature_subpanel_clear_selection},
    {idle_cell, round_feature_subpanel_idle},
    {forward_value_cell, round_feature_subpanel_forward_value},
};

const kit::CommandShape shape{command_symbol, cell_count, closures, round_feature_subpanel_step_machine,
                              op::run_command_engine};

}  // namespace

void round_feature_subpanel_step_machine(LAOBJ** cells) { Machine(module, machine, cells).run(); }

}  // namespace round_feature_subpanel

void round_feature_subpanel_command() { kit::run_main_function(module, round_feature_subpanel::shape); }

}  // namespace trevix2
