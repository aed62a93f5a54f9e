// round_feature_subpanel_command: its member of the command family and its
// main function.  The member holds the command's tables: the closure kit's
// (start steps, build trigger, operation, type switch), the step machine's
// (which asks for the twelve parameters through the panel, converts the main
// size, the amount, the second size and the second profile amount with the
// host, asks the command's guard before every store, filters the dispatch
// state's input through the host, and at its closing label runs the
// command's action) and its closure cells, each naming the family body it
// runs.  Besides the pieces it shares with round_feature_command it keeps a
// list of locked parameters.  The logic is the families' (command_family.h,
// feature_family.h).
#include "trevix2/commands/round_feature_subpanel.h"

namespace trevix2::round_feature_subpanel {
namespace {

using namespace family;
using namespace family::act;
using namespace feature;

// ------------------------------------------------------------ closure kit

// Module globals: the remembered window flag of this command, and the size
// globals both round feature commands set right before their build.
constexpr int last_window = 790;
constexpr int extra_circle_param = 163;  // its global value is set to 0 before a build

// The type every run starts with, and the type for which the build draws the
// second circle.
constexpr int start_type = 1;
constexpr int second_circle_type = 2;
// The value both second sizes take unless the type is 2, when the host
// accepts it (round_feature_subpanel_second_default).
constexpr int second_default = 888;

// init_values, in order; then fill_fields for every parameter, the two
// second values with their record source.
// clang-format off
constexpr StartStep start_steps[] = {
    // op                        a                     b
    {StartOp::from_global,       window_value,         last_window},
    {StartOp::queried_object},
    {StartOp::set_nil,           position_value},
    {StartOp::mark_nothing},
    {StartOp::marked_on},
    {StartOp::selection_off},
    {StartOp::set_fixnum,        type_value,           start_type},
    {StartOp::set_nil,           main_size_value},
    {StartOp::amount_off},
    {StartOp::set_t,             end_profile_value},
    {StartOp::second_default,    second_size_value,    second_default},
    {StartOp::second_default,    second_profile_value, second_default},
    {StartOp::set_nil,           closing_value},
};

// The sizes without which the build refuses to run: halving NIL would fail.
constexpr RequiredValue required_sizes[] = {
    {main_size_value,   main_size.key},
    {second_size_value, second_size.key},
};

// The sizes the build trigger sets before its build, in this order: half of
// an entered size, or fixnum 0.
constexpr SizeSetting size_settings[] = {
    {main_circle_size,   main_size_value},
    {second_circle_size, second_size_value},
    {triangle_height,    0},
    {extra_circle_size,  0},
    {extra_circle_param, 0},
};

// The 14 arguments of round_feature_build, by position: a cell's value, a
// global's value (read back after all sizes are set), or a fixed value.
constexpr BuildArgument build_arguments[] = {
    {BuildArgument::cell,   type_value},            //  1 feature_type
    {BuildArgument::nil,    0},                     //  2 extra_circle_flag
    {BuildArgument::cell,   amount_value},          //  3 profile_amount
    {BuildArgument::cell,   end_profile_value},     //  4 end_profile_flag
    {BuildArgument::cell,   object_value},          //  5 work_object
    {BuildArgument::cell,   marked_value},          //  6 plain_create_value
    {BuildArgument::cell,   selection_value},       //  7 create_value_list
    {BuildArgument::cell,   position_value},        //  8 build_position
    {BuildArgument::global, main_circle_size},      //  9 main_circle_size
    {BuildArgument::global, second_circle_size},    // 10 second_circle_size
    {BuildArgument::global, extra_circle_size},     // 11 extra_circle_size
    {BuildArgument::global, triangle_height},       // 12 triangle_height
    {BuildArgument::cell,   second_profile_value},  // 13 second_profile_amount
    {BuildArgument::fixnum, 1},                     // 14 angle_choice
};

constexpr BuildTrigger build_trigger{
    .build_script = op::round_feature_build,
    .required = required_sizes,
    .size_settings = size_settings,
    .arguments = build_arguments,
};

// The operation the action records: its name, the values its record lists,
// and its details.
constexpr int operation_values[] = {object_value,    position_value,    type_value,
                                    main_size_value, second_size_value, second_profile_value};
constexpr Operation operation{
    .name = 932,
    .values = operation_values,
    .details = {
        {{end_profile.key, end_profile_value}, {amount.key,    amount_value}},
        {{marked.key,      marked_value},      {selection.key, selection_value}},
    },
};

// switch_type: type 2 draws the second circle, whose sizes must then be
// entered afresh.
constexpr TypeSwitch type_switch{
    .type = type_value,
    .second_type = second_circle_type,
    .second_default = second_default,
    .second = {{second_size.key, second_size_value}, {second_profile.key, second_profile_value}},
};

// ----------------------------------------------------------- step machine

// The type choices of the fresh start, each (116 a 118 b 120 c
// choice_option_key d).
constexpr ChoiceRecord type_choices[] = {{793, 794, 795, 796}, {797, 798, 799, 800}};
constexpr ChoiceList fresh_choice_lists[] = {{type.key, type_choices}};

// The labels.
enum Label : int {
  fresh = 2, initial = 4, dispatch = 6, window_state = 18, object_request = 19, object_store = 21,
  position_state = 22, marked_request = 23, marked_store = 25, selection_request = 26, selection_store = 28,
  type_state = 29, main_size_state = 30, main_size_conversion = 32, amount_state = 33, amount_conversion = 35,
  end_profile_state = 36, second_size_state = 37, second_size_conversion = 39, second_profile_state = 40,
  second_profile_conversion = 42, finishing = 43, closing_label = 44,
};

using namespace key;

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.  After its rows each state tests the endings its
// table names, then takes its fallback.
constexpr Row fresh_rows[] = {
    {is_value,  0,                    nullptr,             0,             Flow::complete, false, step_1,  initial},
};
constexpr Row initial_rows[] = {
    {is_value,  0,                    nullptr,             0,             Flow::complete, true,  step_2,  dispatch},
};
constexpr Row dispatch_rows[] = {
    {equals,    window.token,         nullptr,             0,             Flow::complete, false, step_4,  window_state},
    {equals,    object.token,         nullptr,             0,             Flow::complete, false, step_8,  object_request},
    {equals,    position.token,       nullptr,             0,             Flow::complete, false, step_11, position_state},
    {equals,    marked.token,         switch_to_marked,    0,             Flow::complete, false, step_14, marked_request},
    {equals,    selection.token,      switch_to_selection, 0,             Flow::complete, false, step_17, selection_request},
    {equals,    type.token,           nullptr,             0,             Flow::complete, false, step_20, type_state},
    {equals,    main_size.token,      nullptr,             0,             Flow::complete, false, step_23, main_size_state},
    {equals,    amount.token,         amount_on,           0,             Flow::complete, false, step_26, amount_state},
    {equals,    end_profile.token,    amount_off,          0,             Flow::complete, false, step_29, end_profile_state},
    {equals,    second_size.token,    nullptr,             0,             Flow::complete, false, step_33, second_size_state},
    {equals,    second_profile.token, nullptr,             0,             Flow::complete, false, step_36, second_profile_state},
    {equals,    closing.token,        run_build,           0,             Flow::complete, false, step_39, initial},
    {is_value,  0,                    apply_forwarded,     0,             Flow::complete, false, step_3,  initial},
};
constexpr Row window_rows[] = {
    {equals,    on_answer,            flag_on,             window.key,    Flow::complete, true,  step_5,  initial},
    {equals,    off_answer,           flag_off,            window.key,    Flow::complete, true,  step_6,  initial},
    {any_token, 0,                    fill,                window.key,    Flow::complete, true,  step_7,  dispatch},
};
constexpr Row object_request_rows[] = {
    {is_value,  0,                    request_object,      0,             Flow::complete, false, unhandled_1, object_store},
    {is_value,  0,                    close_pick,          0,             Flow::complete, false, step_9,      initial},
};
constexpr Row object_store_rows[] = {
    {any_token, 0,                       fill,             object.key,    Flow::complete, false, step_10, dispatch},
    {equals,    mk::value_stored_result, fill,             object.key,    Flow::complete, false, step_9,  initial},
    {is_value,  0,                       fill,             object.key,    Flow::complete, false, step_10, dispatch},
};
constexpr Row position_rows[] = {
    {has_position_type, 0,            accept_position,     position.key,  Flow::complete, true,  step_12, initial},
    {any_token,         0,            position_token_seen, position.key,  Flow::complete, true,  step_13, dispatch},
};
constexpr Row marked_request_rows[] = {
    {is_value,  0,                    request_marked,      0,             Flow::complete, false, unhandled_2, marked_store},
    {is_value,  0,                    close_pick,          0,             Flow::complete, false, step_15,     initial},
};
constexpr Row marked_store_rows[] = {
    {any_token, 0,                       fill,             marked.key,    Flow::complete, false, step_16, dispatch},
    {equals,    mk::value_stored_result, fill,             marked.key,    Flow::complete, false, step_15, initial},
    {is_value,  0,                       fill,             marked.key,    Flow::complete, false, step_16, dispatch},
};
constexpr Row selection_request_rows[] = {
    {is_value,  0,                    request_selection,   0,             Flow::complete, false, unhandled_3, selection_store},
    {is_value,  0,                    close_pick,          0,             Flow::complete, false, step_18,     initial},
};
constexpr Row selection_store_rows[] = {
    {any_token, 0,                           fill,         selection.key, Flow::complete, false, step_19,     dispatch},
    {equals,    mk::value_stored_result,     fill,         selection.key, Flow::complete, false, step_18,     initial},
    {equals,    mk::value_stored_alt_result, nullptr,      0,             Flow::complete, false, unhandled_4, selection_request},
    {is_value,  0,                           fill,         selection.key, Flow::complete, false, step_19,     dispatch},
};
constexpr Row type_rows[] = {
    {is_listed_choice,      type.key, choice_store,        type.key,      Flow::complete, true,  step_21, initial},
    {any_token,             0,        nullptr,             0,             Flow::complete, true,  step_22, dispatch},
    {is_value,              0,        apply_listed_choice, type.key,      Flow::complete, true,  step_22, initial},
};
constexpr Row main_size_rows[] = {
    {has_value_type, 0,               nullptr,             0,             Flow::complete, true,  unhandled_5, main_size_conversion},
    {any_token,      0,               fill,                main_size.key, Flow::complete, true,  step_25,     dispatch},
};
constexpr Row main_size_conversion_rows[] = {
    {equals,    mk::conversion_refused, refused_entry,     main_size.key, Flow::complete, false, unhandled_6, main_size_state},
    {equals,    mk::input_accepted,     accept_number,     main_size.key, Flow::complete, false, step_24,     initial},
};
constexpr Row amount_rows[] = {
    {has_value_type, 0,               nullptr,             0,             Flow::complete, true,  unhandled_7, amount_conversion},
    {any_token,      0,               fill,                amount.key,    Flow::complete, true,  step_28,     dispatch},
};
constexpr Row amount_conversion_rows[] = {
    {equals,    mk::conversion_refused, refused_entry,     amount.key,    Flow::complete, false, unhandled_8, amount_state},
    {equals,    mk::input_accepted,     accept_amount,     0,             Flow::complete, false, step_27,     initial},
};
constexpr Row end_profile_rows[] = {
    {is_value,  0,                    set_end_profile,     0,             Flow::complete, false, step_30, initial},
};
constexpr Row second_size_rows[] = {
    {has_value_type, 0,               nullptr,             0,               Flow::complete, true, unhandled_9, second_size_conversion},
    {any_token,      0,               fill,                second_size.key, Flow::complete, true, step_35,     dispatch},
};
constexpr Row second_size_conversion_rows[] = {
    {equals,    mk::conversion_refused, refused_entry,     second_size.key, Flow::complete, false, unhandled_10, second_size_state},
    {equals,    mk::input_accepted,     accept_number,     second_size.key, Flow::complete, false, step_34,      initial},
};
constexpr Row second_profile_rows[] = {
    {has_value_type, 0,               nullptr,             0,                  Flow::complete, true, unhandled_11, second_profile_conversion},
    {any_token,      0,               fill,                second_profile.key, Flow::complete, true, step_38,      dispatch},
};
constexpr Row second_profile_conversion_rows[] = {
    {equals,    mk::conversion_refused, refused_entry,     second_profile.key, Flow::complete, false, unhandled_12, second_profile_state},
    {equals,    mk::input_accepted,     accept_number,     second_profile.key, Flow::complete, false, step_37,      initial},
};
constexpr Row closing_rows[] = {
    {equals,    mk::action_done_result, restart_and_mark,  0,             Flow::complete, false, show_all, initial},
};

constexpr kit::State states[] = {
    // label                    entry                    parameter of the prompt  flag  preparation            rows                            endings fallback
    {fresh,                     StateEntry::enter,       0,                       false, nullptr,               fresh_rows,                     finish, go,        initial},
    {initial,                   StateEntry::ask_initial, 0,                       false, nullptr,               initial_rows,                   both,   go,        dispatch},
    {dispatch,                  StateEntry::enter,       0,                       false, filter_dispatch_input, dispatch_rows,                  finish, go,        window_state},
    {window_state,              StateEntry::ask,         window.key,              true,  nullptr,               window_rows,                    both,   ask_again},
    {object_request,            StateEntry::enter,       object.key,              false, open_pick,             object_request_rows,            both,   go,        object_store},
    {object_store,              StateEntry::enter,       object.key,              false, store_pick,            object_store_rows,              finish, go,        position_state},
    {position_state,            StateEntry::ask,         position.key,            false, place_fresh_input,     position_rows,                  both,   ask_again},
    {marked_request,            StateEntry::enter,       marked.key,              false, open_pick,             marked_request_rows,            both,   go,        marked_store},
    {marked_store,              StateEntry::enter,       marked.key,              false, store_pick,            marked_store_rows,              finish, go,        selection_request},
    {selection_request,         StateEntry::enter,       selection.key,           false, open_pick,             selection_request_rows,         both,   go,        selection_store},
    {selection_store,           StateEntry::enter,       selection.key,           false, store_pick,            selection_store_rows,           finish, go,        type_state},
    {type_state,                StateEntry::ask,         type.key,                false, nullptr,               type_rows,                      both,   go,        main_size_state},
    {main_size_state,           StateEntry::ask,         main_size.key,           false, nullptr,               main_size_rows,                 both,   ask_again},
    {main_size_conversion,      StateEntry::enter,       main_size.key,           false, convert,               main_size_conversion_rows,      finish, ask_again},
    {amount_state,              StateEntry::ask,         amount.key,              false, nullptr,               amount_rows,                    both,   ask_again},
    {amount_conversion,         StateEntry::enter,       amount.key,              false, convert,               amount_conversion_rows,         finish, ask_again},
    {end_profile_state,         StateEntry::enter,       end_profile.key,         false, clear_input,           end_profile_rows,               finish, go,        second_size_state},
    {second_size_state,         StateEntry::ask,         second_size.key,         false, nullptr,               second_size_rows,               both,   ask_again},
    {second_size_conversion,    StateEntry::enter,       second_size.key,         false, convert,               second_size_conversion_rows,    finish, ask_again},
    {second_profile_state,      StateEntry::ask,         second_profile.key,      false, nullptr,               second_profile_rows,            both,   ask_again},
    {second_profile_conversion, StateEntry::enter,       second_profile.key,      false, convert,               second_profile_conversion_rows, finish, ask_again},
    {finishing,                 StateEntry::enter,       0,                       false, finish_run,            {},                             none,   stop},
    {closing_label,             StateEntry::enter,       0,                       false, close_run,             closing_rows,                   none,   stop},
};

// -------------------------------------------------------------- the member

extern const Member command;

// ORDER Cell: the closures of cells 26 to 52, each the family body it runs.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell,          body<init_values, command>},
    {fill_fields_cell,          body<fill_fields, command>},
    {set_locked_cell,           body<shared::set_locked, command>},
    {may_change_cell,           body<shared::may_change, command>},
    {filter_input_cell,         body<shared::filter_input, command>},
    {apply_forwarded_cell,      body<family::shared::apply_forwarded, command>},
    {pick_object_cell,          body<pick_object, command>},
    {pick_marked_cell,          body<pick_marked, command>},
    {pick_selection_cell,       body<pick_selection, command>},
    {keep_window_cell,          body<keep_window, command>},
    {touch_object_cell,         body<touch, command>},
    {touch_position_cell,       body<touch, command>},
    {use_marked_cell,           body<use_marked, command>},
    {use_selection_cell,        body<use_selection, command>},
    {switch_type_cell,          body<type_switch, switch_type, command>},
    {touch_main_size_cell,      body<touch, command>},
    {touch_amount_cell,         body<touch, command>},
    {touch_end_profile_cell,    body<touch, command>},
    {touch_second_size_cell,    body<touch, command>},
    {touch_second_profile_cell, body<touch, command>},
    {run_build_cell,            body<build_trigger, feature::run_build, command>},
    {show_window_cell,          body<show_window, command>},
    {entry_property_cell,       body<shared::entry_property, command>},
    {action_cell,               body<operation, action, command>},
    {clear_selection_cell,      body<clear_selection, command>},
    {idle_cell,                 body<shared::idle, command>},
    {forward_value_cell,        body<shared::forward_value, command>},
};

// The command as a member of the command family.
constexpr Member command = make_member<Cell>({
    .command_symbol         = command_symbol,
    .object_request_unit    = 841,
    .marked_request_unit    = 849,
    .selection_request_unit = 854,
    .last_window            = last_window,
    .aux_window             = 927,
    .departures             = {.choice_store_gives_nil = true},
    .parameters             = parameters,
    .start_steps            = start_steps,
    .states                 = states,
    .choice_lists           = fresh_choice_lists,
    .fresh_label            = fresh,
    .finishing_label        = finishing,
    .closing_label          = closing_label,
    .bad_label_constant     = 887,
});
// clang-format on

}  // namespace

constinit const kit::CommandDefinition definition = family::definition<command, closures>(form_function, handlers);

}  // namespace trevix2::round_feature_subpanel
