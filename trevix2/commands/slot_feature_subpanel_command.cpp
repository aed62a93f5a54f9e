// slot_feature_subpanel_command: its main function and its step machine.
// The machine asks for the command's thirteen parameters through the panel:
// the auxiliary window flag, the object and the two centre points, the
// reference or the selection, the slot type, the width, the amount or the
// flag, the second width and the end amount.  The widths and the amounts are
// numbers it converts with the host.  Every store into a parameter first
// asks whether the parameter is enabled, and the item choice filters its
// input through the host.  The closing token builds at once; at its closing
// label the machine runs the command's action.  Its states are built from the
// command family's pieces.
#include <iterator>

#include "trevix2/commands/slot_feature_subpanel.h"
#include "trevix2/top/functions.h"
#include "trevix2/commands/module.h"

namespace trevix2 {

namespace slot_feature_subpanel {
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

// clang-format off
// ORDER parameter_table: parameter, then its entry field.
constexpr int parameter_entries[] = {
    aux_flag_param,     1908,  object_param,       1909,  first_point_param,  1910,  second_point_param, 1911,
    reference_param,    1912,  selection_param,    1913,  slot_type_param,    1914,  width_param,        1915,
    amount_param,       1916,  flag_param,         1917,  second_width_param, 1918,  end_amount_param,   1919,
    closing_param,      1920,
};

// The item tokens, in test order (the order of parameter_table).
constexpr int aux_flag_token = 1923;
constexpr int object_token = 177;
constexpr int first_point_token = 1351;
constexpr int second_point_token = 1353;
constexpr int reference_token = 181;
constexpr int selection_token = 191;
constexpr int slot_type_token = 197;
constexpr int width_token = 827;
constexpr int amount_token = 199;
constexpr int flag_token = 202;
constexpr int second_width_token = 832;
constexpr int end_amount_token = 342;
constexpr int closing_token = 206;
constexpr int select_tokens[] = {
    aux_flag_token,     object_token,     first_point_token,  second_point_token,  reference_token,
    selection_token,    slot_type_token,  width_token,        amount_token,        flag_token,
    second_width_token, end_amount_token, closing_token,
};
// clang-format on
constexpr int on_token = 209;
constexpr int off_token = 211;

// The slot type's choices of the fresh start, each (116 a 118 b 120 c
// choice_option_key d), and the list whose members the slot type state
// accepts.
constexpr ChoiceRecord slot_type_choice_records[] = {{1899, 1900, 1901, 1902}, {1903, 1904, 1905, 1906}};
constexpr ChoiceList fresh_choice_lists[] = {{slot_type_param, slot_type_choice_records}};
constexpr int slot_type_choices = 1967;

// The error constant of a bad resume label.
constexpr int bad_label_constant = 1994;

// clang-format off
// Step keys (slot_feature_subpanel_key_step_N and the keys without a handler).
enum Key : int {
  step_1 = 1921, step_2 = 1922, step_3 = 1940, step_4 = 1924, step_5 = 1941, step_6 = 1942, step_7 = 1944,
  step_8 = 1925, step_9 = 1947, step_10 = 1949, step_11 = 1926, step_12 = 1950, step_13 = 1952, step_14 = 1927,
  step_15 = 1953, step_16 = 1955, step_17 = 1930, step_18 = 1958, step_19 = 1960, step_20 = 1931, step_21 = 1963,
  step_22 = 1965, step_23 = 1932, step_24 = 1969, step_25 = 1971, step_26 = 1933, step_27 = 1976, step_28 = 1974,
  step_29 = 1935, step_30 = 1981, step_31 = 1979, step_32 = 1936, step_33 = 1982, step_36 = 1937, step_37 = 1987,
  step_38 = 1985, step_39 = 1938, step_40 = 1992, step_41 = 1990, step_42 = 1939, show_all = 1993,
  object_picked = 1946, reference_picked = 1957, selection_picked = 1962, selection_alt_stored = 1966,
  width_typed = 1972, width_refused = 1975, amount_typed = 1977, amount_refused = 1980,
  second_width_typed = 1983, second_width_refused = 1986, end_amount_typed = 1988, end_amount_refused = 1991,
};

// The labels.
enum Label : int {
  fresh = 2, initial = 4, item_choice = 6, aux_flag_state = 19, object_request = 20, object_store = 22,
  first_point_state = 23, second_point_state = 24, reference_request = 25, reference_store = 27,
  selection_request = 28, selection_store = 30, slot_type_state = 31, width_state = 32, width_conversion = 34,
  amount_state = 35, amount_conversion = 37, flag_state = 38, second_width_state = 39, second_width_conversion = 41,
  end_amount_state = 42, end_amount_conversion = 44, finishing = 45, closing = 46,
};
// clang-format on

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
constexpr auto aux_flag_on = flag_on<command, aux_flag_param, aux_flag_value, store_aux_flag_cell>;
constexpr auto aux_flag_off = flag_off<command, aux_flag_param, aux_flag_value, store_aux_flag_cell>;
constexpr auto accept_first_point =
    accept_position<command, first_point_param, first_point_value, set_first_point_cell>;
constexpr auto accept_second_point =
    accept_position<command, second_point_param, second_point_value, set_second_point_cell>;
constexpr auto store_slot_type = choice_store<command, slot_type_param, slot_type_value, set_slot_type_cell>;
constexpr auto accept_width = accept_number<command, width_param, width_value, set_width_cell>;
constexpr auto accept_second_width =
    accept_number<command, second_width_param, second_width_value, set_second_width_cell>;
constexpr auto accept_end_amount = accept_number<command, end_amount_param, end_amount_value, set_end_amount_cell>;

// clang-format off
// Each row: test, its operand, actions (r), what follows, prev, key, next.
constexpr Row fresh_rows[] = {
    {is_value,  0,            nullptr, 0, Flow::complete, false, step_1, initial},
    {is_marker, finish_value, nullptr, 0, Flow::close,    false, 0,      closing},
    {otherwise, 0,            nullptr, 0, Flow::go,       false, 0,      initial},
};
constexpr Row initial_rows[] = {
    {is_value,  0,            nullptr, 0, Flow::complete, true,  step_2, item_choice},
    {is_marker, repeat_value, nullptr, 0, Flow::go,       false, 0,      initial},
    {is_marker, finish_value, nullptr, 0, Flow::close,    false, 0,      closing},
    {otherwise, 0,            nullptr, 0, Flow::go,       false, 0,      item_choice},
};
constexpr Row item_choice_rows[] = {
    {equals,    aux_flag_token,     nullptr, 0,                      Flow::complete, false, step_4,  aux_flag_state},
    {equals,    object_token,       nullptr, 0,                      Flow::complete, false, step_8,  object_request},
    {equals,    first_point_token,  nullptr, 0,                      Flow::complete, false, step_11, first_point_state},
    {equals,    second_point_token, nullptr, 0,                      Flow::complete, false, step_14, second_point_state},
    {equals,    reference_token,    switch_to_marked<command>, 0,    Flow::complete, false, step_17, reference_request},
    {equals,    selection_token,    switch_to_selection<command>, 0, Flow::complete, false, step_20, selection_request},
    {equals,    slot_type_token,    nullptr, 0,                      Flow::complete, false, step_23, slot_type_state},
    {equals,    width_token,        nullptr, 0,                      Flow::complete, false, step_26, width_state},
    {equals,    amount_token,       amount_on<command>, 0,           Flow::complete, false, step_29, amount_state},
    {equals,    flag_token,         amount_off<command>, 0,          Flow::complete, false, step_32, flag_state},
    {equals,    second_width_token, nullptr, 0,                      Flow::complete, false, step_36, second_width_state},
    {equals,    end_amount_token,   nullptr, 0,                      Flow::complete, false, step_39, end_amount_state},
    {equals,    closing_token,      run_build<command>, 0,           Flow::complete, false, step_42, initial},
    {is_value,  0,                  apply_forwarded<command>, 0,     Flow::complete, false, step_3,  initial},
    {is_marker, finish_value,       nullptr, 0,                      Flow::close,    false, 0,       closing},
    {otherwise, 0,                  nullptr, 0,                      Flow::go,       false, 0,       aux_flag_state},
};
constexpr Row aux_flag_rows[] = {
    {equals,    on_token,     aux_flag_on, 0,                   Flow::complete,  true,  step_5, initial},
    {equals,    off_token,    aux_flag_off, 0,                  Flow::complete,  true,  step_6, initial},
    {any_token, 0,            fill<command, aux_flag_param>, 0, Flow::complete,  true,  step_7, item_choice},
    {is_marker, repeat_value, nullptr, 0,                       Flow::go,        false, 0,      aux_flag_state},
    {is_marker, finish_value, nullptr, 0,                       Flow::close,     false, 0,      closing},
    {otherwise, 0,            nullptr, 0,                       Flow::ask_again, false, 0,      aux_flag_state},
};
constexpr Row object_request_rows[] = {
    {is_value,  0,            request_object<command>, 0, Flow::complete, false, object_picked, object_store},
    {is_value,  0,            close_pick<command>, 0,     Flow::complete, false, step_9,        initial},
    {is_marker, repeat_value, nullptr, 0,                 Flow::go,       false, 0,             object_request},
    {is_marker, finish_value, nullptr, 0,                 Flow::close,    false, 0,             closing},
    {otherwise, 0,            nullptr, 0,                 Flow::go,       false, 0,             object_store},
};
constexpr Row object_store_rows[] = {
    {any_token, 0,            fill<command, object_param>, 0, Flow::complete, false, step_10, item_choice},
    {equals,    stored,       fill<command, object_param>, 0, Flow::complete, false, step_9,  initial},
    {is_value,  0,            fill<command, object_param>, 0, Flow::complete, false, step_10, item_choice},
    {is_marker, finish_value, nullptr, 0,                     Flow::close,    false, 0,       closing},
    {otherwise, 0,            nullptr, 0,                     Flow::go,       false, 0,       first_point_state},
};
constexpr Row first_point_rows[] = {
    {has_position_type, 0,            accept_first_point, 0,                              Flow::complete,  true,  step_12, initial},
    {any_token,         0,            position_token_seen<command, first_point_param>, 0, Flow::complete,  true,  step_13, item_choice},
    {is_marker,         repeat_value, nullptr, 0,                                         Flow::go,        false, 0,       first_point_state},
    {is_marker,         finish_value, nullptr, 0,                                         Flow::close,     false, 0,       closing},
    {otherwise,         0,            nullptr, 0,                                         Flow::ask_again, false, 0,       first_point_state},
};
constexpr Row second_point_rows[] = {
    {has_position_type, 0,            accept_second_point, 0,                              Flow::complete,  true,  step_15, initial},
    {any_token,         0,            position_token_seen<command, second_point_param>, 0, Flow::complete,  true,  step_16, item_choice},
    {is_marker,         repeat_value, nullptr, 0,                                          Flow::go,        false, 0,       second_point_state},
    {is_marker,         finish_value, nullptr, 0,                                          Flow::close,     false, 0,       closing},
    {otherwise,         0,            nullptr, 0,                                          Flow::ask_again, false, 0,       second_point_state},
};
constexpr Row reference_request_rows[] = {
    {is_value,  0,            request_marked<command>, 0, Flow::complete, false, reference_picked, reference_store},
    {is_value,  0,            close_pick<command>, 0,     Flow::complete, false, step_18,          initial},
    {is_marker, repeat_value, nullptr, 0,                 Flow::go,       false, 0,                reference_request},
    {is_marker, finish_value, nullptr, 0,                 Flow::close,    false, 0,                closing},
    {otherwise, 0,            nullptr, 0,                 Flow::go,       false, 0,                reference_store},
};
constexpr Row reference_store_rows[] = {
    {any_token, 0,            fill<command, reference_param>, 0, Flow::complete, false, step_19, item_choice},
    {equals,    stored,       fill<command, reference_param>, 0, Flow::complete, false, step_18, initial},
    {is_value,  0,            fill<command, reference_param>, 0, Flow::complete, false, step_19, item_choice},
    {is_marker, finish_value, nullptr, 0,                        Flow::close,    false, 0,       closing},
    {otherwise, 0,            nullptr, 0,                        Flow::go,       false, 0,       selection_request},
};
constexpr Row selection_request_rows[] = {
    {is_value,  0,            request_selection<command>, 0, Flow::complete, false, selection_picked, selection_store},
    {is_value,  0,            close_pick<command>, 0,        Flow::complete, false, step_21,          initial},
    {is_marker, repeat_value, nullptr, 0,                    Flow::go,       false, 0,                selection_request},
    {is_marker, finish_value, nullptr, 0,                    Flow::close,    false, 0,                closing},
    {otherwise, 0,            nullptr, 0,                    Flow::go,       false, 0,                selection_store},
};
constexpr Row selection_store_rows[] = {
    {any_token, 0,            fill<command, selection_param>, 0, Flow::complete, false, step_22,              item_choice},
    {equals,    stored,       fill<command, selection_param>, 0, Flow::complete, false, step_21,              initial},
    {equals,    stored_alt,   nullptr, 0,                        Flow::complete, false, selection_alt_stored, selection_request},
    {is_value,  0,            fill<command, selection_param>, 0, Flow::complete, false, step_22,              item_choice},
    {is_marker, finish_value, nullptr, 0,                        Flow::close,    false, 0,                    closing},
    {otherwise, 0,            nullptr, 0,                        Flow::go,       false, 0,                    slot_type_state},
};
constexpr Row slot_type_rows[] = {
    {is_listed_choice, slot_type_choices, store_slot_type, 0,                        Flow::complete, true,  step_24, initial},
    {any_token,        0,                 nullptr, 0,                                Flow::complete, true,  step_25, item_choice},
    {is_value,         0,                 apply_listed_choice<slot_type_choices>, 0, Flow::complete, true,  step_25, initial},
    {is_marker,        repeat_value,      nullptr, 0,                                Flow::go,       false, 0,       slot_type_state},
    {is_marker,        finish_value,      nullptr, 0,                                Flow::close,    false, 0,       closing},
    {otherwise,        0,                 nullptr, 0,                                Flow::go,       false, 0,       width_state},
};
constexpr Row width_rows[] = {
    {has_value_type, 0,            nullptr, 0,                    Flow::complete,  true,  width_typed, width_conversion},
    {any_token,      0,            fill<command, width_param>, 0, Flow::complete,  true,  step_28,     item_choice},
    {is_marker,      repeat_value, nullptr, 0,                    Flow::go,        false, 0,           width_state},
    {is_marker,      finish_value, nullptr, 0,                    Flow::close,     false, 0,           closing},
    {otherwise,      0,            nullptr, 0,                    Flow::ask_again, false, 0,           width_state},
};
constexpr Row width_conversion_rows[] = {
    {equals,    refused,      refused_entry<command, width_param>, 0, Flow::complete,  false, width_refused, width_state},
    {equals,    accepted,     accept_width, 0,                        Flow::complete,  false, step_27,       initial},
    {is_marker, finish_value, nullptr, 0,                             Flow::close,     false, 0,             closing},
    {otherwise, 0,            nullptr, 0,                             Flow::ask_again, false, 0,             width_conversion},
};
constexpr Row amount_rows[] = {
    {has_value_type, 0,            nullptr, 0,                     Flow::complete,  true,  amount_typed, amount_conversion},
    {any_token,      0,            fill<command, amount_param>, 0, Flow::complete,  true,  step_31,      item_choice},
    {is_marker,      repeat_value, nullptr, 0,                     Flow::go,        false, 0,            amount_state},
    {is_marker,      finish_value, nullptr, 0,                     Flow::close,     false, 0,            closing},
    {otherwise,      0,            nullptr, 0,                     Flow::ask_again, false, 0,            amount_state},
};
constexpr Row amount_conversion_rows[] = {
    {equals,    refused,      refused_entry<command, amount_param>, 0, Flow::complete,  false, amount_refused, amount_state},
    {equals,    accepted,     accept_amount<command>, 0,               Flow::complete,  false, step_30,        initial},
    {is_marker, finish_value, nullptr, 0,                              Flow::close,     false, 0,              closing},
    {otherwise, 0,            nullptr, 0,                              Flow::ask_again, false, 0,              amount_conversion},
};
constexpr Row flag_rows[] = {
    {is_value,  0,            set_end_profile<command>, 0, Flow::complete, false, step_33, initial},
    {is_marker, finish_value, nullptr, 0,                  Flow::close,    false, 0,       closing},
    {otherwise, 0,            nullptr, 0,                  Flow::go,       false, 0,       second_width_state},
};
constexpr Row second_width_rows[] = {
    {has_value_type, 0,            nullptr, 0,                           Flow::complete,  true,  second_width_typed, second_width_conversion},
    {any_token,      0,            fill<command, second_width_param>, 0, Flow::complete,  true,  step_38,            item_choice},
    {is_marker,      repeat_value, nullptr, 0,                           Flow::go,        false, 0,                  second_width_state},
    {is_marker,      finish_value, nullptr, 0,                           Flow::close,     false, 0,                  closing},
    {otherwise,      0,            nullptr, 0,                           Flow::ask_again, false, 0,                  second_width_state},
};
constexpr Row second_width_conversion_rows[] = {
    {equals,    refused,      refused_entry<command, second_width_param>, 0, Flow::complete,  false, second_width_refused, second_width_state},
    {equals,    accepted,     accept_second_width, 0,                        Flow::complete,  false, step_37,              initial},
    {is_marker, finish_value, nullptr, 0,                                    Flow::close,     false, 0,                    closing},
    {otherwise, 0,            nullptr, 0,                                    Flow::ask_again, false, 0,                    second_width_conversion},
};
constexpr Row end_amount_rows[] = {
    {has_value_type, 0,            nullptr, 0,                         Flow::complete,  true,  end_amount_typed, end_amount_conversion},
    {any_token,      0,            fill<command, end_amount_param>, 0, Flow::complete,  true,  step_41,          item_choice},
    {is_marker,      repeat_value, nullptr, 0,                         Flow::go,        false, 0,                end_amount_state},
    {is_marker,      finish_value, nullptr, 0,                         Flow::close,     false, 0,                closing},
    {otherwise,      0,            nullptr, 0,                         Flow::ask_again, false, 0,                end_amount_state},
};
constexpr Row end_amount_conversion_rows[] = {
    {equals,    refused,      refused_entry<command, end_amount_param>, 0, Flow::complete,  false, end_amount_refused, end_amount_state},
    {equals,    accepted,     accept_end_amount, 0,                        Flow::complete,  false, step_40,            initial},
    {is_marker, finish_value, nullptr, 0,                                  Flow::close,     false, 0,                  closing},
    {otherwise, 0,            nullptr, 0,                                  Flow::ask_again, false, 0,                  end_amount_conversion},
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
    {fresh,                   StateEntry::enter,       0,                  false, nullptr,                                                     fresh_rows},
    {initial,                 StateEntry::ask_initial, 0,                  false, nullptr,                                                     initial_rows},
    {item_choice,             StateEntry::enter,       0,                  false, filter_dispatch_input<command>,                              item_choice_rows},
    {aux_flag_state,          StateEntry::ask,         aux_flag_param,     true,  nullptr,                                                     aux_flag_rows},
    {object_request,          StateEntry::enter,       object_param,       false, open_pick<command, object_param>,                            object_request_rows},
    {object_store,            StateEntry::enter,       object_param,       false, store_pick<command, object_param, select_object_cell>,       object_store_rows},
    {first_point_state,       StateEntry::ask,         first_point_param,  false, place_fresh_input,                                           first_point_rows},
    {second_point_state,      StateEntry::ask,         second_point_param, false, place_fresh_input,                                           second_point_rows},
    {reference_request,       StateEntry::enter,       reference_param,    false, open_pick<command, reference_param>,                         reference_request_rows},
    {reference_store,         StateEntry::enter,       reference_param,    false, store_pick<command, reference_param, select_reference_cell>, reference_store_rows},
    {selection_request,       StateEntry::enter,       selection_param,    false, open_pick<command, selection_param>,                         selection_request_rows},
    {selection_store,         StateEntry::enter,       selection_param,    false, store_pick<command, selection_param, select_selection_cell>, selection_store_rows},
    {slot_type_state,         StateEntry::ask,         slot_type_param,    false, nullptr,                                                     slot_type_rows},
    {width_state,             StateEntry::ask,         width_param,        false, nullptr,                                                     width_rows},
    {width_conversion,        StateEntry::enter,       width_param,        false, convert<width_param>,                                        width_conversion_rows},
    {amount_state,            StateEntry::ask,         amount_param,       false, nullptr,                                                     amount_rows},
    {amount_conversion,       StateEntry::enter,       amount_param,       false, convert<amount_param>,                                       amount_conversion_rows},
    {flag_state,              StateEntry::enter,       flag_param,         false, clear_input,                                                 flag_rows},
    {second_width_state,      StateEntry::ask,         second_width_param, false, nullptr,                                                     second_width_rows},
    {second_width_conversion, StateEntry::enter,       second_width_param, false, convert<second_width_param>,                                 second_width_conversion_rows},
    {end_amount_state,        StateEntry::ask,         end_amount_param,   false, nullptr,                                                     end_amount_rows},
    {end_amount_conversion,   StateEntry::enter,       end_amount_param,   false, convert<end_amount_param>,                                   end_amount_conversion_rows},
    {finishing,               StateEntry::enter,       0,                  false, finish_run<command>,                                         finishing_rows},
    {closing,                 StateEntry::enter,       0,                  false, close_run<command>,                                          closing_rows},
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
    .guard_cell = check_enabled_cell,
    .raw_entries_cell = raw_entries,
    .conversion = &conversion_roles,
    .error_passes_label = true,
};

// ORDER Cell: the closures of cells 27 to 54.
constexpr kit::ClosureCell closures[] = {
    {start_cell, slot_feature_subpanel_start},
    {load_fields_cell, slot_feature_subpanel_load_fields},
    {set_enabled_cell, slot_feature_subpanel_set_enabled},
    {check_enabled_cell, slot_feature_subpanel_check_enabled},
    {filter_input_cell, slot_feature_subpanel_filter_input},
    {apply_forwarded_cell, slot_feature_subpanel_apply_forwarded},
    {select_object_cell, slot_feature_subpanel_select_object},
    {select_reference_cell, slot_feature_subpanel_select_reference},
    {select_selection_cell, slot_feature_subpanel_select_selection},
    {store_aux_flag_cell, slot_feature_subpanel_store_aux_flag},
    {set_object_cell, slot_feature_subpanel_set_object},
    {set_first_point_cell, slot_feature_subpanel_set_first_point},
    {set_second_point_cell, slot_feature_subpanel_set_second_point},
    {set_reference_cell, slot_feature_subpanel_set_reference},
    {set_selection_cell, slot_feature_subpanel_set_selection},
    {set_slot_type_cell, slot_feature_subpanel_set_slot_type},
    {set_width_cell, slot_feature_subpanel_set_width},
    {set_amount_cell, slot_feature_subpanel_set_amount},
    {set_flag_cell, slot_feature_subpanel_set_flag},
    {set_second_width_cell, slot_feature_subpanel_set_second_width},
    {set_end_amount_cell, slot_feature_subpanel_set_end_amount},
    {apply_cell, slot_feature_subpanel_apply},
    {show_aux_window_cell, slot_feature_subpanel_show_aux_window},
    {get_entry_value_cell, slot_feature_subpanel_get_entry_value},
    {action_cell, slot_feature_subpanel_action},
    {alt_finish_cell, slot_feature_subpanel_alt_finish},
    {idle_cell, slot_feature_subpanel_idle},
    {forward_value_cell, slot_feature_subpanel_forward_value},
};
static_assert(std::size(closures) == cell_count - start_cell + 1);

const kit::CommandShape shape{command_symbol, cell_count, closures, slot_feature_subpanel_step_machine,
                              op::run_command_engine};

}  // namespace

void slot_feature_subpanel_step_machine(LAOBJ** cells) { Machine(module, machine, cells).run(); }

}  // namespace slot_feature_subpanel

void slot_feature_subpanel_command() { kit::run_main_function(module, slot_feature_subpanel::shape); }

}  // namespace trevix2
