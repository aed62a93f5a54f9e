// slot_feature_command: its main function and its step machine.  The machine
// asks for the command's thirteen parameters through the panel, stores what
// comes back through the local functions, and at its closing label runs the
// command's action or its alternative finisher.  Its states are built from
// the command family's pieces.
#include "trevix2/commands/slot_feature.h"
#include "trevix2/commands/constants.h"
#include "trevix2/top/functions.h"
#include "trevix2/commands/module.h"

namespace trevix2 {

namespace slot_feature {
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
// ORDER parameter_list: parameter, then its entry field.
constexpr int parameter_entries[] = {
    // parameter          entry field
    aux_flag_param,       1331,
    object_param,         1332,
    first_point_param,    1334,
    second_point_param,   1336,
    reference_param,      1337,
    selection_param,      1338,
    size_list_param,      1339,
    size_row_param,       1340,
    slot_type_param,      1341,
    amount_param,         1342,
    no_apply_param,       1343,
    size_selector_param,  1344,
    closing_param,        1345,
};

// The select tokens, in test order (those of the parameters in list order).
constexpr int aux_flag_token = 1348;
constexpr int object_token = 177;
constexpr int first_point_token = 1351;
constexpr int second_point_token = 1353;
constexpr int reference_token = 181;
constexpr int selection_token = 191;
constexpr int size_list_token = k::choice_keyword;
constexpr int size_row_token = 195;
constexpr int slot_type_token = 197;
constexpr int amount_token = 199;
constexpr int no_apply_token = 202;
constexpr int size_selector_token = 204;
constexpr int closing_token = 206;
constexpr int select_tokens[] = {
    aux_flag_token, object_token, first_point_token, second_point_token, reference_token, selection_token,
    size_list_token, size_row_token, slot_type_token, amount_token, no_apply_token, size_selector_token,
    closing_token,
};
// The replies of the two flag prompts.
constexpr int on_token = 209;
constexpr int off_token = 211;

// The choice lists of the fresh start, each option record (116 a 118 b 120 c
// choice_option_key d), and its choice sources.
constexpr ChoiceRecord size_list_options[] = {{1306, 1307, 1308, 1309}, {1310, 1311, 1312, 1313}};
constexpr ChoiceRecord size_row_options[] = {{1314, 1315, 1316, 1316}};
constexpr ChoiceRecord slot_type_options[] = {{1317, 1318, 1319, 1320}, {1321, 1322, 1323, 1324},
                                              {1325, 1326, 1327, 1328}};
constexpr ChoiceList fresh_choice_lists[] = {
    {size_list_param, size_list_options},
    {size_row_param,  size_row_options},
    {slot_type_param, slot_type_options},
};
constexpr int choice_sources_constant = 1329;

// clang-format on

// The third operand of the bad-label error.
constexpr int bad_label_constant = 1417;

// clang-format off
// Step keys (slot_feature_key_step_N and the keys without a handler).
enum Key : int {
  step_1 = 1346, step_2 = 1347, step_3 = 1367, step_4 = 1349, step_5 = 1368, step_6 = 1369, step_7 = 1371,
  step_8 = 1350, step_9 = 1374, step_10 = 1376, step_11 = 1352, step_12 = 1377, step_13 = 1379, step_14 = 1354,
  step_15 = 1380, step_16 = 1382, step_17 = 1357, step_18 = 1385, step_19 = 1387, step_20 = 1358,
  step_21 = 1390, step_22 = 1392, step_23 = 1359, step_24 = 1395, step_25 = 1397, step_26 = 1360,
  step_27 = 1399, step_28 = 1401, step_29 = 1361, step_30 = 1403, step_31 = 1405, step_32 = 1363,
  step_33 = 1410, step_34 = 1408, step_35 = 1364, step_36 = 1411, step_39 = 1365, step_40 = 1412,
  step_41 = 1413, step_42 = 1415, step_43 = 1366, show_all = 1416,
  unhandled_1 = 1373, unhandled_2 = 1384, unhandled_3 = 1389, unhandled_4 = 1393, unhandled_5 = 1406,
  unhandled_6 = 1409,
};

// The labels.
enum Label : int {
  fresh = 2, initial = 4, dispatch = 6, aux_flag_state = 19, object_request = 20, object_store = 22,
  first_point_state = 23, second_point_state = 24, reference_request = 25, reference_store = 27,
  selection_request = 28, selection_store = 30, size_list_state = 31, size_row_state = 32, slot_type_state = 33,
  amount_state = 34, amount_conversion = 36, no_apply_state = 37, size_selector_state = 38, finishing = 39,
  closing = 40,
};

// clang-format on

constexpr FreshStart fresh_start_tables{fresh_choice_lists, choice_sources_constant, parameter_entries, fresh};
void fresh_start(Machine& m, int) { family::fresh_start(m, command, fresh_start_tables); }

// ------------------------------------------------------------------ states

constexpr int finish_value = mk::finish_input_value;
constexpr int repeat_value = mk::repeat_input_value;

// The row actions of the on/off, position and choice parameters.
constexpr auto aux_flag_on = flag_on<command, aux_flag_param, aux_flag_value, store_aux_flag_cell>;
constexpr auto aux_flag_off = flag_off<command, aux_flag_param, aux_flag_value, store_aux_flag_cell>;
constexpr auto accept_first_point =
    accept_position<command, first_point_param, first_point_value, set_first_point_cell>;
constexpr auto accept_second_point =
    accept_position<command, second_point_param, second_point_value, set_second_point_cell>;
constexpr auto store_size_list = choice_store<command, size_list_param, size_list_value, set_size_list_cell>;
constexpr auto store_size_row = choice_store<command, size_row_param, size_row_value, set_size_row_cell>;
constexpr auto store_slot_type = choice_store<command, slot_type_param, slot_type_value, set_slot_type_cell>;
constexpr auto size_selector_on = flag_on<command, size_selector_param, size_selector_value, set_size_selector_cell>;
constexpr auto size_selector_off = flag_off<command, size_selector_param, size_selector_value, set_size_selector_cell>;

// clang-format off
// Each row: test, its operand, actions (r), what follows, prev (box), key, next.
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
    {equals,    aux_flag_token,      nullptr, 0,                      Flow::complete, false, step_4,  aux_flag_state},
    {equals,    object_token,        nullptr, 0,                      Flow::complete, false, step_8,  object_request},
    {equals,    first_point_token,   nullptr, 0,                      Flow::complete, false, step_11, first_point_state},
    {equals,    second_point_token,  nullptr, 0,                      Flow::complete, false, step_14, second_point_state},
    {equals,    reference_token,     switch_to_marked<command>, 0,    Flow::complete, false, step_17, reference_request},
    {equals,    selection_token,     switch_to_selection<command>, 0, Flow::complete, false, step_20, selection_request},
    {equals,    size_list_token,     nullptr, 0,                      Flow::complete, false, step_23, size_list_state},
    {equals,    size_row_token,      nullptr, 0,                      Flow::complete, false, step_26, size_row_state},
    {equals,    slot_type_token,     nullptr, 0,                      Flow::complete, false, step_29, slot_type_state},
    {equals,    amount_token,        amount_on<command>, 0,           Flow::complete, false, step_32, amount_state},
    {equals,    no_apply_token,      amount_off<command>, 0,          Flow::complete, false, step_35, no_apply_state},
    {equals,    size_selector_token, nullptr, 0,                      Flow::complete, false, step_39, size_selector_state},
    {equals,    closing_token,       run_build<command>, 0,           Flow::complete, false, step_43, initial},
    {is_value,  0,                   end_prologue, 0,                 Flow::complete, false, step_3,  initial},
    {is_marker, finish_value,        nullptr, 0,                      Flow::close,    false, 0,       closing},
    {otherwise, 0,                   nullptr, 0,                      Flow::go,       false, 0,       aux_flag_state},
};
constexpr Row aux_flag_rows[] = {
    {equals,    on_token,     aux_flag_on, 0,                   Flow::complete,  true,  step_5, initial},
    {equals,    off_token,    aux_flag_off, 0,                  Flow::complete,  true,  step_6, initial},
    {any_token, 0,            fill<command, aux_flag_param>, 0, Flow::complete,  true,  step_7, dispatch},
    {is_marker, repeat_value, nullptr, 0,                       Flow::go,        false, 0,      aux_flag_state},
    {is_marker, finish_value, nullptr, 0,                       Flow::close,     false, 0,      closing},
    {otherwise, 0,            nullptr, 0,                       Flow::ask_again, false, 0,      aux_flag_state},
};
constexpr Row object_request_rows[] = {
    {is_value,  0,            request_object<command>, 0, Flow::complete, false, unhandled_1, object_store},
    {is_value,  0,            close_pick<command>, 0,     Flow::complete, false, step_9,      initial},
    {is_marker, repeat_value, nullptr, 0,                 Flow::go,       false, 0,           object_request},
    {is_marker, finish_value, nullptr, 0,                 Flow::close,    false, 0,           closing},
    {otherwise, 0,            nullptr, 0,                 Flow::go,       false, 0,           object_store},
};
constexpr Row object_store_rows[] = {
    {any_token, 0,                       fill<command, object_param>, 0, Flow::complete, false, step_10, dispatch},
    {equals,    mk::value_stored_result, fill<command, object_param>, 0, Flow::complete, false, step_9,  initial},
    {is_value,  0,                       fill<command, object_param>, 0, Flow::complete, false, step_10, dispatch},
    {is_marker, finish_value,            nullptr, 0,                     Flow::close,    false, 0,       closing},
    {otherwise, 0,                       nullptr, 0,                     Flow::go,       false, 0,       first_point_state},
};
constexpr Row first_point_rows[] = {
    {has_position_type, 0,            accept_first_point, 0,                              Flow::complete,  true,  step_12, initial},
    {any_token,         0,            position_token_seen<command, first_point_param>, 0, Flow::complete,  true,  step_13, dispatch},
    {is_marker,         repeat_value, nullptr, 0,                                         Flow::go,        false, 0,       first_point_state},
    {is_marker,         finish_value, nullptr, 0,                                         Flow::close,     false, 0,       closing},
    {otherwise,         0,            nullptr, 0,                                         Flow::ask_again, false, 0,       first_point_state},
};
constexpr Row second_point_rows[] = {
    {has_position_type, 0,            accept_second_point, 0,                              Flow::complete,  true,  step_15, initial},
    {any_token,         0,            position_token_seen<command, second_point_param>, 0, Flow::complete,  true,  step_16, dispatch},
    {is_marker,         repeat_value, nullptr, 0,                                          Flow::go,        false, 0,       second_point_state},
    {is_marker,         finish_value, nullptr, 0,                                          Flow::close,     false, 0,       closing},
    {otherwise,         0,            nullptr, 0,                                          Flow::ask_again, false, 0,       second_point_state},
};
constexpr Row reference_request_rows[] = {
    {is_value,  0,            request_marked<command>, 0, Flow::complete, false, unhandled_2, reference_store},
    {is_value,  0,            close_pick<command>, 0,     Flow::complete, false, step_18,     initial},
    {is_marker, repeat_value, nullptr, 0,                 Flow::go,       false, 0,           reference_request},
    {is_marker, finish_value, nullptr, 0,                 Flow::close,    false, 0,           closing},
    {otherwise, 0,            nullptr, 0,                 Flow::go,       false, 0,           reference_store},
};
constexpr Row reference_store_rows[] = {
    {any_token, 0,                       fill<command, reference_param>, 0, Flow::complete, false, step_19, dispatch},
    {equals,    mk::value_stored_result, fill<command, reference_param>, 0, Flow::complete, false, step_18, initial},
    {is_value,  0,                       fill<command, reference_param>, 0, Flow::complete, false, step_19, dispatch},
    {is_marker, finish_value,            nullptr, 0,                        Flow::close,    false, 0,       closing},
    {otherwise, 0,                       nullptr, 0,                        Flow::go,       false, 0,       selection_request},
};
constexpr Row selection_request_rows[] = {
    {is_value,  0,            request_selection<command>, 0, Flow::complete, false, unhandled_3, selection_store},
    {is_value,  0,            close_pick<command>, 0,        Flow::complete, false, step_21,     initial},
    {is_marker, repeat_value, nullptr, 0,                    Flow::go,       false, 0,           selection_request},
    {is_marker, finish_value, nullptr, 0,                    Flow::close,    false, 0,           closing},
    {otherwise, 0,            nullptr, 0,                    Flow::go,       false, 0,           selection_store},
};
constexpr Row selection_store_rows[] = {
    {any_token, 0,                           fill<command, selection_param>, 0, Flow::complete, false, step_22,     dispatch},
    {equals,    mk::value_stored_result,     fill<command, selection_param>, 0, Flow::complete, false, step_21,     initial},
    {equals,    mk::value_stored_alt_result, nullptr, 0,                        Flow::complete, false, unhandled_4, selection_request},
    {is_value,  0,                           fill<command, selection_param>, 0, Flow::complete, false, step_22,     dispatch},
    {is_marker, finish_value,                nullptr, 0,                        Flow::close,    false, 0,           closing},
    {otherwise, 0,                           nullptr, 0,                        Flow::go,       false, 0,           size_list_state},
};
constexpr Row size_list_rows[] = {
    {is_entry_choice<command>, size_list_param, store_size_list, 0,                              Flow::complete, true,  step_24, initial},
    {any_token,                0,               nullptr, 0,                                      Flow::complete, true,  step_25, dispatch},
    {is_value,                 0,               apply_entry_choice<command, size_list_param>, 0, Flow::complete, true,  step_25, initial},
    {is_marker,                repeat_value,    nullptr, 0,                                      Flow::go,       false, 0,       size_list_state},
    {is_marker,                finish_value,    nullptr, 0,                                      Flow::close,    false, 0,       closing},
    {otherwise,                0,               nullptr, 0,                                      Flow::go,       false, 0,       size_row_state},
};
constexpr Row size_row_rows[] = {
    {is_entry_choice<command>, size_row_param, store_size_row, 0,                              Flow::complete, true,  step_27, initial},
    {any_token,                0,              nullptr, 0,                                     Flow::complete, true,  step_28, dispatch},
    {is_value,                 0,              apply_entry_choice<command, size_row_param>, 0, Flow::complete, true,  step_28, initial},
    {is_marker,                repeat_value,   nullptr, 0,                                     Flow::go,       false, 0,       size_row_state},
    {is_marker,                finish_value,   nullptr, 0,                                     Flow::close,    false, 0,       closing},
    {otherwise,                0,              nullptr, 0,                                     Flow::go,       false, 0,       slot_type_state},
};
constexpr Row slot_type_rows[] = {
    {is_entry_choice<command>, slot_type_param, store_slot_type, 0,                              Flow::complete, true,  step_30, initial},
    {any_token,                0,               nullptr, 0,                                      Flow::complete, true,  step_31, dispatch},
    {is_value,                 0,               apply_entry_choice<command, slot_type_param>, 0, Flow::complete, true,  step_31, initial},
    {is_marker,                repeat_value,    nullptr, 0,                                      Flow::go,       false, 0,       slot_type_state},
    {is_marker,                finish_value,    nullptr, 0,                                      Flow::close,    false, 0,       closing},
    {otherwise,                0,               nullptr, 0,                                      Flow::go,       false, 0,       amount_state},
};
constexpr Row amount_rows[] = {
    {has_value_type, 0,            nullptr, 0,                     Flow::complete,  true,  unhandled_5, amount_conversion},
    {any_token,      0,            fill<command, amount_param>, 0, Flow::complete,  true,  step_34,     dispatch},
    {is_marker,      repeat_value, nullptr, 0,                     Flow::go,        false, 0,           amount_state},
    {is_marker,      finish_value, nullptr, 0,                     Flow::close,     false, 0,           closing},
    {otherwise,      0,            nullptr, 0,                     Flow::ask_again, false, 0,           amount_state},
};
constexpr Row amount_conversion_rows[] = {
    {equals,    mk::conversion_refused, refused_entry<command, amount_param>, 0, Flow::complete,  false, unhandled_6, amount_state},
    {equals,    mk::input_accepted,     accept_amount<command>, 0,               Flow::complete,  false, step_33,     initial},
    {is_marker, finish_value,           nullptr, 0,                              Flow::close,     false, 0,           closing},
    {otherwise, 0,                      nullptr, 0,                              Flow::ask_again, false, 0,           amount_conversion},
};
constexpr Row no_apply_rows[] = {
    {is_value,  0,            set_end_profile<command>, 0, Flow::complete, false, step_36, initial},
    {is_marker, finish_value, nullptr, 0,                  Flow::close,    false, 0,       closing},
    {otherwise, 0,            nullptr, 0,                  Flow::go,       false, 0,       size_selector_state},
};
constexpr Row size_selector_rows[] = {
    {equals,    on_token,     size_selector_on, 0,                   Flow::complete,  true,  step_40, initial},
    {equals,    off_token,    size_selector_off, 0,                  Flow::complete,  true,  step_41, initial},
    {any_token, 0,            fill<command, size_selector_param>, 0, Flow::complete,  true,  step_42, dispatch},
    {is_marker, repeat_value, nullptr, 0,                            Flow::go,        false, 0,       size_selector_state},
    {is_marker, finish_value, nullptr, 0,                            Flow::close,     false, 0,       closing},
    {otherwise, 0,            nullptr, 0,                            Flow::ask_again, false, 0,       size_selector_state},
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
    {fresh,               StateEntry::enter,       0,                   false, nullptr,                                                     fresh_rows},
    {initial,             StateEntry::ask_initial, 0,                   false, nullptr,                                                     initial_rows},
    {dispatch,            StateEntry::enter,       0,                   false, take_input,                                                  dispatch_rows},
    {aux_flag_state,      StateEntry::ask,         aux_flag_param,      true,  nullptr,                                                     aux_flag_rows},
    {object_request,      StateEntry::enter,       object_param,        false, open_pick<command, object_param>,                            object_request_rows},
    {object_store,        StateEntry::enter,       object_param,        false, store_pick<command, object_param, select_object_cell>,       object_store_rows},
    {first_point_state,   StateEntry::ask,         first_point_param,   false, place_fresh_input,                                           first_point_rows},
    {second_point_state,  StateEntry::ask,         second_point_param,  false, place_fresh_input,                                           second_point_rows},
    {reference_request,   StateEntry::enter,       reference_param,     false, open_pick<command, reference_param>,                         reference_request_rows},
    {reference_store,     StateEntry::enter,       reference_param,     false, store_pick<command, reference_param, select_reference_cell>, reference_store_rows},
    {selection_request,   StateEntry::enter,       selection_param,     false, open_pick<command, selection_param>,                         selection_request_rows},
    {selection_store,     StateEntry::enter,       selection_param,     false, store_pick<command, selection_param, select_selection_cell>, selection_store_rows},
    {size_list_state,     StateEntry::ask,         size_list_param,     false, nullptr,                                                     size_list_rows},
    {size_row_state,      StateEntry::ask,         size_row_param,      false, nullptr,                                                     size_row_rows},
    {slot_type_state,     StateEntry::ask,         slot_type_param,     false, nullptr,                                                     slot_type_rows},
    {amount_state,        StateEntry::ask,         amount_param,        false, nullptr,                                                     amount_rows},
    {amount_conversion,   StateEntry::enter,       amount_param,        false, convert<amount_param>,                                       amount_conversion_rows},
    {no_apply_state,      StateEntry::enter,       no_apply_param,      false, clear_input,                                                 no_apply_rows},
    {size_selector_state, StateEntry::ask,         size_selector_param, true,  nullptr,                                                     size_selector_rows},
    {finishing,           StateEntry::enter,       0,                   false, finish_run<command>,                                         finishing_rows},
    {closing,             StateEntry::enter,       0,                   false, close_run<command>,                                          closing_rows},
};
// clang-format on

const kit::MachineSpec machine{
    .roles = &machine_roles,
    .cell_count = cell_count,
    .current_value_cell = current_value,
    .step_result_cell = step_result,
    .parameter_table_cell = parameter_list,
    .select_tokens = select_tokens,
    .fresh_start = fresh_start,
    .fresh_start_label = fresh,
    .finishing_label = finishing,
    .closing_label = closing,
    .error_constant = bad_label_constant,
    .states = states,
    .raw_entries_cell = entered_records,
    .conversion = &conversion_roles,
    .error_passes_label = true,
};

// ORDER Cell: the local functions of cells 26 to 49.
constexpr kit::ClosureCell closures[] = {
    {start_cell, slot_feature_start},
    {load_fields_cell, slot_feature_load_fields},
    {select_object_cell, slot_feature_select_object},
    {select_reference_cell, slot_feature_select_reference},
    {select_selection_cell, slot_feature_select_selection},
    {store_aux_flag_cell, slot_feature_store_aux_flag},
    {set_object_cell, slot_feature_set_object},
    {set_first_point_cell, slot_feature_set_first_point},
    {set_second_point_cell, slot_feature_set_second_point},
    {set_reference_cell, slot_feature_set_reference},
    {set_selection_cell, slot_feature_set_selection},
    {set_size_list_cell, slot_feature_set_size_list},
    {set_size_row_cell, slot_feature_set_size_row},
    {set_slot_type_cell, slot_feature_set_slot_type},
    {set_amount_cell, slot_feature_set_amount},
    {set_flag_cell, slot_feature_set_flag},
    {set_size_selector_cell, slot_feature_set_size_selector},
    {apply_cell, slot_feature_apply},
    {show_aux_window_cell, slot_feature_show_aux_window},
    {set_choices_cell, slot_feature_set_choices},
    {get_entry_value_cell, slot_feature_get_entry_value},
    {action_cell, slot_feature_action},
    {alt_finish_cell, slot_feature_alt_finish},
    {idle_cell, slot_feature_idle},
};

const kit::CommandShape shape{command_symbol, cell_count, closures, slot_feature_step_machine, op::run_command_engine};

}  // namespace

void slot_feature_step_machine(LAOBJ** cells) { Machine(module, machine, cells).run(); }

}  // namespace slot_feature

void slot_feature_command() { kit::run_main_function(module, slot_feature::shape); }

}  // namespace trevix2
