// round_feature_command: its main function and its step machine.  The machine
// asks for the command's twelve parameters through the panel, stores what
// comes back through the closure kit, and at its closing label runs the
// command's action.  Its states are built from the command family's pieces.
#include "trevix2/commands/round_feature.h"
#include "trevix2/top/functions.h"
#include "trevix2/top/module.h"

namespace trevix2 {

namespace round_feature {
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
    window_param, 147, object_param, 149, position_param, 151, marked_param, 153,
    selection_param, 155, angle_param, 156, size_param, 157, type_param, 158,
    amount_param, 160, end_profile_param, 162, extra_circle_param, 164, closing_param, 166,
};

// The select tokens, in test order.
constexpr int window_token = 175;
constexpr int object_token = 177;
constexpr int position_token = 179;
constexpr int marked_token = 181;
constexpr int selection_token = 191;
constexpr int angle_token = 193;
constexpr int size_token = 195;
constexpr int type_token = 197;
constexpr int amount_token = 199;
constexpr int end_profile_token = 202;
constexpr int extra_circle_token = 204;
constexpr int closing_token = 206;
constexpr int select_tokens[] = {window_token, object_token,      position_token, marked_token,
                                 selection_token, angle_token,    size_token,     type_token,
                                 amount_token, end_profile_token, extra_circle_token, closing_token};
constexpr int on_token = 209;
constexpr int off_token = 211;

// The choice lists of the fresh start, each choice record (116 a 118 b 120 c
// choice_option_key d), and its choice sources.
constexpr ChoiceRecord angle_choices[] = {{117, 119, 121, 123}, {124, 125, 126, 127}};
constexpr ChoiceRecord size_choices[] = {{129, 130, 131, 131}};
constexpr ChoiceRecord type_choices[] = {{133, 134, 135, 136}, {137, 138, 139, 140}, {141, 142, 143, 144}};
constexpr ChoiceList fresh_choice_lists[] = {
    {angle_param, angle_choices},
    {size_param,  size_choices},
    {type_param,  type_choices},
};
constexpr int choice_sources_constant = 145;

// The error constant of a bad resume label.
constexpr int bad_label_constant = 280;

// Step keys (round_feature_key_step_N and the keys without a handler).
enum Key : int {
  step_1 = 170, step_2 = 173, step_3 = 208, step_4 = 176, step_5 = 210, step_6 = 212, step_7 = 214,
  step_8 = 178, step_9 = 226, step_10 = 228, step_11 = 180, step_12 = 231, step_13 = 233, step_14 = 190,
  step_15 = 237, step_16 = 239, step_17 = 192, step_18 = 244, step_19 = 246, step_20 = 194, step_21 = 251,
  step_22 = 253, step_23 = 196, step_24 = 255, step_25 = 257, step_26 = 198, step_27 = 259, step_28 = 261,
  step_29 = 201, step_30 = 271, step_31 = 265, step_32 = 203, step_33 = 272, step_36 = 205, step_37 = 273,
  step_38 = 274, step_39 = 276, step_40 = 207, show_all = 278,
  unhandled_1 = 225, unhandled_2 = 236, unhandled_3 = 243, unhandled_4 = 248, unhandled_5 = 263,
  unhandled_6 = 269,
};

// The labels.
enum Label : int {
  fresh = 2, initial = 4, dispatch = 6, window_state = 18, object_request = 19, object_store = 21,
  position_state = 22, marked_request = 23, marked_store = 25, selection_request = 26, selection_store = 28,
  angle_state = 29, size_state = 30, type_state = 31, amount_state = 32, amount_conversion = 34,
  end_profile_state = 35, extra_circle_state = 36, finishing = 37, closing = 38,
};

constexpr FreshStart fresh_start_tables{fresh_choice_lists, choice_sources_constant, parameter_entries, fresh};
void fresh_start(Machine& m) { family::fresh_start(m, command, fresh_start_tables); }

// ------------------------------------------------------------------ states

constexpr int finish_value = mk::finish_input_value;
constexpr int repeat_value = mk::repeat_input_value;

// The row actions of the on/off, position and choice parameters.
constexpr auto window_on = flag_on<command, window_param, window_value, keep_window_cell>;
constexpr auto window_off = flag_off<command, window_param, window_value, keep_window_cell>;
constexpr auto accept_position_input =
    accept_position<command, position_param, position_value, touch_position_cell>;
constexpr auto store_angle = choice_store<command, angle_param, angle_value, switch_angle_cell>;
constexpr auto store_size = choice_store<command, size_param, size_value, keep_size_cell>;
constexpr auto store_type = choice_store<command, type_param, type_value, keep_type_cell>;
constexpr auto extra_circle_on =
    flag_on<command, extra_circle_param, extra_circle_value, keep_extra_circle_cell>;
constexpr auto extra_circle_off =
    flag_off<command, extra_circle_param, extra_circle_value, keep_extra_circle_cell>;

// clang-format off
// Each row: test, its operand, actions (r), what follows, prev, key, next.
constexpr Row fresh_rows[] = {
    {is_value,  0,            nullptr, Flow::complete, false, step_1, initial},
    {is_marker, finish_value, nullptr, Flow::close,    false, 0,      closing},
    {otherwise, 0,            nullptr, Flow::go,       false, 0,      initial},
};
constexpr Row initial_rows[] = {
    {is_value,  0,            nullptr, Flow::complete, true,  step_2, dispatch},
    {is_marker, repeat_value, nullptr, Flow::go,       false, 0,      initial},
    {is_marker, finish_value, nullptr, Flow::close,    false, 0,      closing},
    {otherwise, 0,            nullptr, Flow::go,       false, 0,      dispatch},
};
constexpr Row dispatch_rows[] = {
    {equals,    window_token,       nullptr,                      Flow::complete, false, step_4,  window_state},
    {equals,    object_token,       nullptr,                      Flow::complete, false, step_8,  object_request},
    {equals,    position_token,     nullptr,                      Flow::complete, false, step_11, position_state},
    {equals,    marked_token,       switch_to_marked<command>,    Flow::complete, false, step_14, marked_request},
    {equals,    selection_token,    switch_to_selection<command>, Flow::complete, false, step_17, selection_request},
    {equals,    angle_token,        nullptr,                      Flow::complete, false, step_20, angle_state},
    {equals,    size_token,         nullptr,                      Flow::complete, false, step_23, size_state},
    {equals,    type_token,         nullptr,                      Flow::complete, false, step_26, type_state},
    {equals,    amount_token,       amount_on<command>,           Flow::complete, false, step_29, amount_state},
    {equals,    end_profile_token,  amount_off<command>,          Flow::complete, false, step_32, end_profile_state},
    {equals,    extra_circle_token, nullptr,                      Flow::complete, false, step_36, extra_circle_state},
    {equals,    closing_token,      run_build<command>,           Flow::complete, false, step_40, initial},
    {is_value,  0,                  end_prologue,                 Flow::complete, false, step_3,  initial},
    {is_marker, finish_value,       nullptr,                      Flow::close,    false, 0,       closing},
    {otherwise, 0,                  nullptr,                      Flow::go,       false, 0,       window_state},
};
constexpr Row window_rows[] = {
    {equals,    on_token,     window_on,                   Flow::complete,  true,  step_5, initial},
    {equals,    off_token,    window_off,                  Flow::complete,  true,  step_6, initial},
    {any_token, 0,            fill<command, window_param>, Flow::complete,  true,  step_7, dispatch},
    {is_marker, repeat_value, nullptr,                     Flow::go,        false, 0,      window_state},
    {is_marker, finish_value, nullptr,                     Flow::close,     false, 0,      closing},
    {otherwise, 0,            nullptr,                     Flow::ask_again, false, 0,      window_state},
};
constexpr Row object_request_rows[] = {
    {is_value,  0,            request_object<command>, Flow::complete, false, unhandled_1, object_store},
    {is_value,  0,            close_pick<command>,     Flow::complete, false, step_9,      initial},
    {is_marker, repeat_value, nullptr,                 Flow::go,       false, 0,           object_request},
    {is_marker, finish_value, nullptr,                 Flow::close,    false, 0,           closing},
    {otherwise, 0,            nullptr,                 Flow::go,       false, 0,           object_store},
};
constexpr Row object_store_rows[] = {
    {any_token, 0,                       fill<command, object_param>, Flow::complete, false, step_10, dispatch},
    {equals,    mk::value_stored_result, fill<command, object_param>, Flow::complete, false, step_9,  initial},
    {is_value,  0,                       fill<command, object_param>, Flow::complete, false, step_10, dispatch},
    {is_marker, finish_value,            nullptr,                     Flow::close,    false, 0,       closing},
    {otherwise, 0,                       nullptr,                     Flow::go,       false, 0,       position_state},
};
constexpr Row position_rows[] = {
    {has_position_type, 0,            accept_position_input,                        Flow::complete,  true,  step_12, initial},
    {any_token,         0,            position_token_seen<command, position_param>, Flow::complete,  true,  step_13, dispatch},
    {is_marker,         repeat_value, nullptr,                                      Flow::go,        false, 0,       position_state},
    {is_marker,         finish_value, nullptr,                                      Flow::close,     false, 0,       closing},
    {otherwise,         0,            nullptr,                                      Flow::ask_again, false, 0,       position_state},
};
constexpr Row marked_request_rows[] = {
    {is_value,  0,            request_marked<command>, Flow::complete, false, unhandled_2, marked_store},
    {is_value,  0,            close_pick<command>,     Flow::complete, false, step_15,     initial},
    {is_marker, repeat_value, nullptr,                 Flow::go,       false, 0,           marked_request},
    {is_marker, finish_value, nullptr,                 Flow::close,    false, 0,           closing},
    {otherwise, 0,            nullptr,                 Flow::go,       false, 0,           marked_store},
};
constexpr Row marked_store_rows[] = {
    {any_token, 0,                       fill<command, marked_param>, Flow::complete, false, step_16, dispatch},
    {equals,    mk::value_stored_result, fill<command, marked_param>, Flow::complete, false, step_15, initial},
    {is_value,  0,                       fill<command, marked_param>, Flow::complete, false, step_16, dispatch},
    {is_marker, finish_value,            nullptr,                     Flow::close,    false, 0,       closing},
    {otherwise, 0,                       nullptr,                     Flow::go,       false, 0,       selection_request},
};
constexpr Row selection_request_rows[] = {
    {is_value,  0,            request_selection<command>, Flow::complete, false, unhandled_3, selection_store},
    {is_value,  0,            close_pick<command>,        Flow::complete, false, step_18,     initial},
    {is_marker, repeat_value, nullptr,                    Flow::go,       false, 0,           selection_request},
    {is_marker, finish_value, nullptr,                    Flow::close,    false, 0,           closing},
    {otherwise, 0,            nullptr,                    Flow::go,       false, 0,           selection_store},
};
constexpr Row selection_store_rows[] = {
    {any_token, 0,                           fill<command, selection_param>, Flow::complete, false, step_19,     dispatch},
    {equals,    mk::value_stored_result,     fill<command, selection_param>, Flow::complete, false, step_18,     initial},
    {equals,    mk::value_stored_alt_result, nullptr,                        Flow::complete, false, unhandled_4, selection_request},
    {is_value,  0,                           fill<command, selection_param>, Flow::complete, false, step_19,     dispatch},
    {is_marker, finish_value,                nullptr,                        Flow::close,    false, 0,           closing},
    {otherwise, 0,                           nullptr,                        Flow::go,       false, 0,           angle_state},
};
constexpr Row angle_rows[] = {
    {is_entry_choice<command>, angle_param,  store_angle,                              Flow::complete, true,  step_21, initial},
    {any_token,                0,            nullptr,                                  Flow::complete, true,  step_22, dispatch},
    {is_value,                 0,            apply_entry_choice<command, angle_param>, Flow::complete, true,  step_22, initial},
    {is_marker,                repeat_value, nullptr,                                  Flow::go,       false, 0,       angle_state},
    {is_marker,                finish_value, nullptr,                                  Flow::close,    false, 0,       closing},
    {otherwise,                0,            nullptr,                                  Flow::go,       false, 0,       size_state},
};
constexpr Row size_rows[] = {
    {is_entry_choice<command>, size_param,   store_size,                              Flow::complete, true,  step_24, initial},
    {any_token,                0,            nullptr,                                 Flow::complete, true,  step_25, dispatch},
    {is_value,                 0,            apply_entry_choice<command, size_param>, Flow::complete, true,  step_25, initial},
    {is_marker,                repeat_value, nullptr,                                 Flow::go,       false, 0,       size_state},
    {is_marker,                finish_value, nullptr,                                 Flow::close,    false, 0,       closing},
    {otherwise,                0,            nullptr,                                 Flow::go,       false, 0,       type_state},
};
constexpr Row type_rows[] = {
    {is_entry_choice<command>, type_param,   store_type,                              Flow::complete, true,  step_27, initial},
    {any_token,                0,            nullptr,                                 Flow::complete, true,  step_28, dispatch},
    {is_value,                 0,            apply_entry_choice<command, type_param>, Flow::complete, true,  step_28, initial},
    {is_marker,                repeat_value, nullptr,                                 Flow::go,       false, 0,       type_state},
    {is_marker,                finish_value, nullptr,                                 Flow::close,    false, 0,       closing},
    {otherwise,                0,            nullptr,                                 Flow::go,       false, 0,       amount_state},
};
constexpr Row amount_rows[] = {
    {has_value_type, 0,            nullptr,                     Flow::complete,  true,  unhandled_5, amount_conversion},
    {any_token,      0,            fill<command, amount_param>, Flow::complete,  true,  step_31,     dispatch},
    {is_marker,      repeat_value, nullptr,                     Flow::go,        false, 0,           amount_state},
    {is_marker,      finish_value, nullptr,                     Flow::close,     false, 0,           closing},
    {otherwise,      0,            nullptr,                     Flow::ask_again, false, 0,           amount_state},
};
constexpr Row amount_conversion_rows[] = {
    {equals,    mk::conversion_refused, refused_entry<command, amount_param>, Flow::complete,  false, unhandled_6, amount_state},
    {equals,    mk::input_accepted,     accept_amount<command>,               Flow::complete,  false, step_30,     initial},
    {is_marker, finish_value,           nullptr,                              Flow::close,     false, 0,           closing},
    {otherwise, 0,                      nullptr,                              Flow::ask_again, false, 0,           amount_conversion},
};
constexpr Row end_profile_rows[] = {
    {is_value,  0,            set_end_profile<command>, Flow::complete, false, step_33, initial},
    {is_marker, finish_value, nullptr,                  Flow::close,    false, 0,       closing},
    {otherwise, 0,            nullptr,                  Flow::go,       false, 0,       extra_circle_state},
};
constexpr Row extra_circle_rows[] = {
    {equals,    on_token,     extra_circle_on,                   Flow::complete,  true,  step_37, initial},
    {equals,    off_token,    extra_circle_off,                  Flow::complete,  true,  step_38, initial},
    {any_token, 0,            fill<command, extra_circle_param>, Flow::complete,  true,  step_39, dispatch},
    {is_marker, repeat_value, nullptr,                           Flow::go,        false, 0,       extra_circle_state},
    {is_marker, finish_value, nullptr,                           Flow::close,     false, 0,       closing},
    {otherwise, 0,            nullptr,                           Flow::ask_again, false, 0,       extra_circle_state},
};
constexpr Row finishing_rows[] = {
    {otherwise, 0, nullptr, Flow::stop, false, 0, 0},
};
constexpr Row closing_rows[] = {
    {equals,    mk::action_done_result, restart<command>, Flow::complete, false, show_all, initial},
    {otherwise, 0,                      nullptr,          Flow::stop,     false, 0,        0},
};

using kit::Entry;
// label, entry, parameter of the prompt, third prompt argument, preparation, rows
constexpr kit::State states[] = {
    {fresh,              Entry::enter,       0,                  false, nullptr,                                                   fresh_rows},
    {initial,            Entry::ask_initial, 0,                  false, nullptr,                                                   initial_rows},
    {dispatch,           Entry::enter,       0,                  false, take_input,                                                dispatch_rows},
    {window_state,       Entry::ask,         window_param,       true,  nullptr,                                                   window_rows},
    {object_request,     Entry::enter,       object_param,       false, open_pick<command, object_param>,                          object_request_rows},
    {object_store,       Entry::enter,       object_param,       false, store_pick<command, object_param, pick_object_cell>,       object_store_rows},
    {position_state,     Entry::ask,         position_param,     false, place_fresh_input,                                         position_rows},
    {marked_request,     Entry::enter,       marked_param,       false, open_pick<command, marked_param>,                          marked_request_rows},
    {marked_store,       Entry::enter,       marked_param,       false, store_pick<command, marked_param, pick_marked_cell>,       marked_store_rows},
    {selection_request,  Entry::enter,       selection_param,    false, open_pick<command, selection_param>,                       selection_request_rows},
    {selection_store,    Entry::enter,       selection_param,    false, store_pick<command, selection_param, pick_selection_cell>, selection_store_rows},
    {angle_state,        Entry::ask,         angle_param,        false, nullptr,                                                   angle_rows},
    {size_state,         Entry::ask,         size_param,         false, nullptr,                                                   size_rows},
    {type_state,         Entry::ask,         type_param,         false, nullptr,                                                   type_rows},
    {amount_state,       Entry::ask,         amount_param,       false, nullptr,                                                   amount_rows},
    {amount_conversion,  Entry::enter,       amount_param,       false, convert<amount_param>,                                     amount_conversion_rows},
    {end_profile_state,  Entry::enter,       end_profile_param,  false, clear_input,                                               end_profile_rows},
    {extra_circle_state, Entry::ask,         extra_circle_param, true,  nullptr,                                                   extra_circle_rows},
    {finishing,          Entry::enter,       0,                  false, finish_run<command>,                                       finishing_rows},
    {closing,            Entry::enter,       0,                  false, close_run<command>,                                        closing_rows},
};
// clang-format on

const kit::MachineSpec machine{
    &machine_roles, cell_count,   current_value, step_result, parameter_table,
    select_tokens,  fresh_start,  fresh,         finishing,   closing,
    bad_label_constant, states,
    0,                  raw_entries,  &conversion_roles,
};

// ORDER Cell: the closures of cells 25 to 47.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell,       round_feature_init_values},
    {fill_fields_cell,       round_feature_fill_fields},
    {pick_object_cell,       round_feature_pick_object},
    {pick_marked_cell,       round_feature_pick_marked},
    {pick_selection_cell,    round_feature_pick_selection},
    {keep_window_cell,       round_feature_keep_window},
    {touch_object_cell,      round_feature_touch_object},
    {touch_position_cell,    round_feature_touch_position},
    {use_marked_cell,        round_feature_use_marked},
    {use_selection_cell,     round_feature_use_selection},
    {switch_angle_cell,      round_feature_switch_angle},
    {keep_size_cell,         round_feature_keep_size},
    {keep_type_cell,         round_feature_keep_type},
    {touch_amount_cell,      round_feature_touch_amount},
    {touch_end_profile_cell, round_feature_touch_end_profile},
    {keep_extra_circle_cell, round_feature_keep_extra_circle},
    {run_build_cell,         round_feature_run_build},
    {show_window_cell,       round_feature_show_window},
    {store_choice_cell,      round_feature_store_choice},
    {entry_property_cell,    round_feature_entry_property},
    {action_cell,            round_feature_action},
    {clear_selection_cell,   round_feature_clear_selection},
    {idle_cell,              round_feature_idle},
};

const kit::CommandShape shape{command_symbol, cell_count, closures, round_feature_step_machine,
                              op::run_command_engine};

}  // namespace

void round_feature_step_machine(LAOBJ** cells) { Machine(module, machine, cells).run(); }

}  // namespace round_feature

void round_feature_command() { kit::run_main_function(module, round_feature::shape); }

}  // namespace trevix2
