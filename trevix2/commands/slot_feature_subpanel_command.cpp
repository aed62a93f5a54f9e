// slot_feature_subpanel_command: its member of the command family and its
// main function.  The member holds the command's tables: the closure kit's
// (start steps, build trigger, operation, slot type switch), the step
// machine's (which asks for the thirteen parameters through the panel: the
// auxiliary window flag, the object and the two centre points, the reference
// or the selection, the slot type, the width, the amount or the flag, the
// second width and the end amount; it converts the widths and the amounts
// with the host, asks whether a parameter is enabled before every store,
// filters the item choice's input through the host, builds at once on the
// closing token and at its closing label runs the command's action) and its
// closure cells, each naming the family body it runs.  The logic is the
// families' (command_family.h, feature_family.h).
#include "trevix2/commands/slot_feature_subpanel.h"

namespace trevix2::slot_feature_subpanel {
namespace {

using namespace family;
using namespace family::act;
using namespace feature;

// ------------------------------------------------------------ closure kit

// The auxiliary window flag that outlives the command.
constexpr int aux_flag_global = 1896;

// One more global the build trigger sets to 0 before its build, without
// passing it.
constexpr int unpassed_global = 163;

// The slot type every run starts with, and the slot type whose second
// outline needs its widths entered afresh.
constexpr int start_slot_type = 1;
constexpr int second_outline_type = 2;
// The value the second width and the end amount take unless the slot type is
// 2, when the host accepts it as an entered value.
constexpr int second_default = 888;

// start, in order; then load_fields for every parameter, the second width
// and the end amount enabled.
// clang-format off
constexpr StartStep start_steps[] = {
    // op                     a                   b
    {StartOp::from_global,    window_value,       aux_flag_global},
    {StartOp::queried_object},
    {StartOp::set_nil,        first_point_value},
    {StartOp::set_nil,        second_point_value},
    {StartOp::mark_nothing},
    {StartOp::marked_on},      // the reference in use
    {StartOp::selection_off},  // the selection out of use
    {StartOp::set_fixnum,     slot_type_value,    start_slot_type},
    {StartOp::set_nil,        width_value},
    {StartOp::amount_off},     // the amount out of use
    {StartOp::set_t,          end_profile_value},
    {StartOp::second_default, second_width_value, second_default},
    {StartOp::second_default, end_amount_value,   second_default},
    {StartOp::set_nil,        closing_value},
};

// The widths without which the build refuses to run: halving NIL would fail.
constexpr RequiredValue required_widths[] = {
    {width_value,        width.key},
    {second_width_value, second_width.key},
};

// The globals the build trigger sets before its build, in this order: half of
// an entered width, or fixnum 0.
constexpr SizeSetting width_settings[] = {
    {main_circle_size,   width_value},
    {second_circle_size, second_width_value},
    {triangle_height,    0},
    {extra_circle_size,  0},
    {unpassed_global,    0},
};

// The 14 arguments of slot_feature_build, by position: a cell's value, a
// global's value (read back after all widths are set), or NIL.
constexpr BuildArgument build_arguments[] = {
    {BuildArgument::cell,   slot_type_value},     //  1 slot type
    {BuildArgument::nil,    0},                   //  2 size selector
    {BuildArgument::cell,   amount_value},        //  3 profile amount
    {BuildArgument::cell,   end_profile_value},   //  4 no-apply flag
    {BuildArgument::cell,   object_value},        //  5 target object
    {BuildArgument::cell,   marked_value},        //  6 reference
    {BuildArgument::cell,   selection_value},     //  7 selection
    {BuildArgument::cell,   first_point_value},   //  8 first centre
    {BuildArgument::cell,   second_point_value},  //  9 second centre
    {BuildArgument::global, main_circle_size},    // 10 first outline size
    {BuildArgument::global, second_circle_size},  // 11 second outline size
    {BuildArgument::global, extra_circle_size},   // 12 alternative first outline size
    {BuildArgument::global, triangle_height},     // 13 closing value
    {BuildArgument::cell,   end_amount_value},    // 14 second profile amount
};

constexpr BuildTrigger build_trigger{
    .build_script = feature_op::slot_feature_build,
    .required = required_widths,
    .size_settings = width_settings,
    .arguments = build_arguments,
};

// The operation the action records: its name, the values its record lists,
// and its details.
constexpr int operation_values[] = {object_value, first_point_value,  second_point_value, slot_type_value,
                                    width_value,  second_width_value, end_amount_value};
constexpr Operation operation{
    .name = 2039,
    .values = operation_values,
    .details = {
        {{flag.key,      end_profile_value}, {amount.key,    amount_value}},
        {{reference.key, marked_value},      {selection.key, selection_value}},
    },
};

// set_slot_type: slot type 2 draws a second outline, whose widths must then
// be entered afresh.
constexpr TypeSwitch slot_type_switch{
    .type = slot_type_value,
    .second_type = second_outline_type,
    .second_default = second_default,
    .second = {{second_width.key, second_width_value}, {end_amount.key, end_amount_value}},
};

// ----------------------------------------------------------- step machine

// The slot type's choices of the fresh start, each (116 a 118 b 120 c
// choice_option_key d).
constexpr ChoiceRecord slot_type_choices[] = {{1899, 1900, 1901, 1902}, {1903, 1904, 1905, 1906}};
constexpr ChoiceList fresh_choice_lists[] = {{slot_type.key, slot_type_choices}};

// The labels.
enum Label : int {
  fresh = 2, initial = 4, item_choice = 6, aux_flag_state = 19, object_request = 20, object_store = 22,
  first_point_state = 23, second_point_state = 24, reference_request = 25, reference_store = 27,
  selection_request = 28, selection_store = 30, slot_type_state = 31, width_state = 32, width_conversion = 34,
  amount_state = 35, amount_conversion = 37, flag_state = 38, second_width_state = 39, second_width_conversion = 41,
  end_amount_state = 42, end_amount_conversion = 44, finishing = 45, closing_label = 46,
};

using namespace key;

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.  After its rows each state tests the endings its
// table names, then takes its fallback.
constexpr Row fresh_rows[] = {
    {is_value,          0,                           nullptr,             0,                Flow::complete, false, step_1,               initial},
};
constexpr Row initial_rows[] = {
    {is_value,          0,                           nullptr,             0,                Flow::complete, true,  step_2,               item_choice},
};
constexpr Row item_choice_rows[] = {
    {equals,            aux_flag.token,              nullptr,             0,                Flow::complete, false, step_4,               aux_flag_state},
    {equals,            object.token,                nullptr,             0,                Flow::complete, false, step_8,               object_request},
    {equals,            first_point.token,           nullptr,             0,                Flow::complete, false, step_11,              first_point_state},
    {equals,            second_point.token,          nullptr,             0,                Flow::complete, false, step_14,              second_point_state},
    {equals,            reference.token,             switch_to_marked,    0,                Flow::complete, false, step_17,              reference_request},
    {equals,            selection.token,             switch_to_selection, 0,                Flow::complete, false, step_20,              selection_request},
    {equals,            slot_type.token,             nullptr,             0,                Flow::complete, false, step_23,              slot_type_state},
    {equals,            width.token,                 nullptr,             0,                Flow::complete, false, step_26,              width_state},
    {equals,            amount.token,                amount_on,           0,                Flow::complete, false, step_29,              amount_state},
    {equals,            flag.token,                  amount_off,          0,                Flow::complete, false, step_32,              flag_state},
    {equals,            second_width.token,          nullptr,             0,                Flow::complete, false, step_36,              second_width_state},
    {equals,            end_amount.token,            nullptr,             0,                Flow::complete, false, step_39,              end_amount_state},
    {equals,            closing.token,               run_build,           0,                Flow::complete, false, step_42,              initial},
    {is_value,          0,                           apply_forwarded,     0,                Flow::complete, false, step_3,               initial},
};
constexpr Row aux_flag_rows[] = {
    {equals,            on_answer,                   flag_on,             aux_flag.key,     Flow::complete, true,  step_5,               initial},
    {equals,            off_answer,                  flag_off,            aux_flag.key,     Flow::complete, true,  step_6,               initial},
    {any_token,         0,                           fill,                aux_flag.key,     Flow::complete, true,  step_7,               item_choice},
};
constexpr Row object_request_rows[] = {
    {is_value,          0,                           request_object,      0,                Flow::complete, false, object_picked,        object_store},
    {is_value,          0,                           close_pick,          0,                Flow::complete, false, step_9,               initial},
};
constexpr Row object_store_rows[] = {
    {any_token,         0,                           fill,                object.key,       Flow::complete, false, step_10,              item_choice},
    {equals,            mk::value_stored_result,     fill,                object.key,       Flow::complete, false, step_9,               initial},
    {is_value,          0,                           fill,                object.key,       Flow::complete, false, step_10,              item_choice},
};
constexpr Row first_point_rows[] = {
    {has_position_type, 0,                           accept_position,     first_point.key,  Flow::complete, true,  step_12,              initial},
    {any_token,         0,                           position_token_seen, first_point.key,  Flow::complete, true,  step_13,              item_choice},
};
constexpr Row second_point_rows[] = {
    {has_position_type, 0,                           accept_position,     second_point.key, Flow::complete, true,  step_15,              initial},
    {any_token,         0,                           position_token_seen, second_point.key, Flow::complete, true,  step_16,              item_choice},
};
constexpr Row reference_request_rows[] = {
    {is_value,          0,                           request_marked,      0,                Flow::complete, false, reference_picked,     reference_store},
    {is_value,          0,                           close_pick,          0,                Flow::complete, false, step_18,              initial},
};
constexpr Row reference_store_rows[] = {
    {any_token,         0,                           fill,                reference.key,    Flow::complete, false, step_19,              item_choice},
    {equals,            mk::value_stored_result,     fill,                reference.key,    Flow::complete, false, step_18,              initial},
    {is_value,          0,                           fill,                reference.key,    Flow::complete, false, step_19,              item_choice},
};
constexpr Row selection_request_rows[] = {
    {is_value,          0,                           request_selection,   0,                Flow::complete, false, selection_picked,     selection_store},
    {is_value,          0,                           close_pick,          0,                Flow::complete, false, step_21,              initial},
};
constexpr Row selection_store_rows[] = {
    {any_token,         0,                           fill,                selection.key,    Flow::complete, false, step_22,              item_choice},
    {equals,            mk::value_stored_result,     fill,                selection.key,    Flow::complete, false, step_21,              initial},
    {equals,            mk::value_stored_alt_result, nullptr,             0,                Flow::complete, false, selection_alt_stored, selection_request},
    {is_value,          0,                           fill,                selection.key,    Flow::complete, false, step_22,              item_choice},
};
constexpr Row slot_type_rows[] = {
    {is_listed_choice,  slot_type.key,               choice_store,        slot_type.key,    Flow::complete, true,  step_24,              initial},
    {any_token,         0,                           nullptr,             0,                Flow::complete, true,  step_25,              item_choice},
    {is_value,          0,                           apply_listed_choice, slot_type.key,    Flow::complete, true,  step_25,              initial},
};
constexpr Row width_rows[] = {
    {has_value_type,    0,                           nullptr,             0,                Flow::complete, true,  width_typed,          width_conversion},
    {any_token,         0,                           fill,                width.key,        Flow::complete, true,  step_28,              item_choice},
};
constexpr Row width_conversion_rows[] = {
    {equals,            mk::conversion_refused,      refused_entry,       width.key,        Flow::complete, false, width_refused,        width_state},
    {equals,            mk::input_accepted,          accept_number,       width.key,        Flow::complete, false, step_27,              initial},
};
constexpr Row amount_rows[] = {
    {has_value_type,    0,                           nullptr,             0,                Flow::complete, true,  amount_typed,         amount_conversion},
    {any_token,         0,                           fill,                amount.key,       Flow::complete, true,  step_31,              item_choice},
};
constexpr Row amount_conversion_rows[] = {
    {equals,            mk::conversion_refused,      refused_entry,       amount.key,       Flow::complete, false, amount_refused,       amount_state},
    {equals,            mk::input_accepted,          accept_amount,       0,                Flow::complete, false, step_30,              initial},
};
constexpr Row flag_rows[] = {
    {is_value,          0,                           set_end_profile,     0,                Flow::complete, false, step_33,              initial},
};
constexpr Row second_width_rows[] = {
    {has_value_type,    0,                           nullptr,             0,                Flow::complete, true,  second_width_typed,   second_width_conversion},
    {any_token,         0,                           fill,                second_width.key, Flow::complete, true,  step_38,              item_choice},
};
constexpr Row second_width_conversion_rows[] = {
    {equals,            mk::conversion_refused,      refused_entry,       second_width.key, Flow::complete, false, second_width_refused, second_width_state},
    {equals,            mk::input_accepted,          accept_number,       second_width.key, Flow::complete, false, step_37,              initial},
};
constexpr Row end_amount_rows[] = {
    {has_value_type,    0,                           nullptr,             0,                Flow::complete, true,  end_amount_typed,     end_amount_conversion},
    {any_token,         0,                           fill,                end_amount.key,   Flow::complete, true,  step_41,              item_choice},
};
constexpr Row end_amount_conversion_rows[] = {
    {equals,            mk::conversion_refused,      refused_entry,       end_amount.key,   Flow::complete, false, end_amount_refused,   end_amount_state},
    {equals,            mk::input_accepted,          accept_number,       end_amount.key,   Flow::complete, false, step_40,              initial},
};
constexpr Row closing_rows[] = {
    {equals,            mk::action_done_result,      restart_and_mark,    0,                Flow::complete, false, show_all,             initial},
};

constexpr kit::State states[] = {
    // label                  entry                    parameter of the prompt  flag  preparation            rows                          endings fallback
    {fresh,                   StateEntry::enter,       0,                       false, nullptr,               fresh_rows,                   finish, go,        initial},
    {initial,                 StateEntry::ask_initial, 0,                       false, nullptr,               initial_rows,                 both,   go,        item_choice},
    {item_choice,             StateEntry::enter,       0,                       false, filter_dispatch_input, item_choice_rows,             finish, go,        aux_flag_state},
    {aux_flag_state,          StateEntry::ask,         aux_flag.key,            true,  nullptr,               aux_flag_rows,                both,   ask_again},
    {object_request,          StateEntry::enter,       object.key,              false, open_pick,             object_request_rows,          both,   go,        object_store},
    {object_store,            StateEntry::enter,       object.key,              false, store_pick,            object_store_rows,            finish, go,        first_point_state},
    {first_point_state,       StateEntry::ask,         first_point.key,         false, place_fresh_input,     first_point_rows,             both,   ask_again},
    {second_point_state,      StateEntry::ask,         second_point.key,        false, place_fresh_input,     second_point_rows,            both,   ask_again},
    {reference_request,       StateEntry::enter,       reference.key,           false, open_pick,             reference_request_rows,       both,   go,        reference_store},
    {reference_store,         StateEntry::enter,       reference.key,           false, store_pick,            reference_store_rows,         finish, go,        selection_request},
    {selection_request,       StateEntry::enter,       selection.key,           false, open_pick,             selection_request_rows,       both,   go,        selection_store},
    {selection_store,         StateEntry::enter,       selection.key,           false, store_pick,            selection_store_rows,         finish, go,        slot_type_state},
    {slot_type_state,         StateEntry::ask,         slot_type.key,           false, nullptr,               slot_type_rows,               both,   go,        width_state},
    {width_state,             StateEntry::ask,         width.key,               false, nullptr,               width_rows,                   both,   ask_again},
    {width_conversion,        StateEntry::enter,       width.key,               false, convert,               width_conversion_rows,        finish, ask_again},
    {amount_state,            StateEntry::ask,         amount.key,              false, nullptr,               amount_rows,                  both,   ask_again},
    {amount_conversion,       StateEntry::enter,       amount.key,              false, convert,               amount_conversion_rows,       finish, ask_again},
    {flag_state,              StateEntry::enter,       flag.key,                false, clear_input,           flag_rows,                    finish, go,        second_width_state},
    {second_width_state,      StateEntry::ask,         second_width.key,        false, nullptr,               second_width_rows,            both,   ask_again},
    {second_width_conversion, StateEntry::enter,       second_width.key,        false, convert,               second_width_conversion_rows, finish, ask_again},
    {end_amount_state,        StateEntry::ask,         end_amount.key,          false, nullptr,               end_amount_rows,              both,   ask_again},
    {end_amount_conversion,   StateEntry::enter,       end_amount.key,          false, convert,               end_amount_conversion_rows,   finish, ask_again},
    {finishing,               StateEntry::enter,       0,                       false, finish_run,            {},                           none,   stop},
    {closing_label,           StateEntry::enter,       0,                       false, close_run,             closing_rows,                 none,   stop},
};

// -------------------------------------------------------------- the member

extern const Member command;

// ORDER Cell: the closures of cells 27 to 54, each the family body it runs.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell,       body<init_values, command>},
    {fill_fields_cell,       body<fill_fields, command>},
    {set_locked_cell,        body<shared::set_locked, command>},
    {may_change_cell,        body<shared::may_change, command>},
    {filter_input_cell,      body<shared::filter_input, command>},
    {apply_forwarded_cell,   body<family::shared::apply_forwarded, command>},
    {pick_object_cell,       body<pick_object, command>},
    {pick_marked_cell,       body<pick_marked, command>},
    {pick_selection_cell,    body<pick_selection, command>},
    {store_aux_flag_cell,    body<keep_window, command>},
    {touch_object_cell,      body<touch, command>},
    {set_first_point_cell,   body<touch, command>},
    {set_second_point_cell,  body<touch, command>},
    {use_marked_cell,        body<use_marked, command>},
    {use_selection_cell,     body<use_selection, command>},
    {set_slot_type_cell,     body<slot_type_switch, switch_type, command>},
    {set_width_cell,         body<touch, command>},
    {touch_amount_cell,      body<touch, command>},
    {touch_end_profile_cell, body<touch, command>},
    {set_second_width_cell,  body<touch, command>},
    {set_end_amount_cell,    body<touch, command>},
    {run_build_cell,         body<build_trigger, feature::run_build, command>},
    {show_window_cell,       body<show_window, command>},
    {entry_property_cell,    body<shared::entry_property, command>},
    {action_cell,            body<operation, action, command>},
    {clear_selection_cell,   body<clear_selection, command>},
    {idle_cell,              body<shared::idle, command>},
    {forward_value_cell,     body<shared::forward_value, command>},
};

// The command as a member of the command family.
constexpr Member command = make_member<Cell>({
    .command_symbol         = command_symbol,
    .object_request_unit    = 1945,
    .marked_request_unit    = 1956,
    .selection_request_unit = 1961,
    .last_window            = aux_flag_global,
    .aux_window             = 2034,
    .departures             = {.bad_label_names_label = true},
    .parameters             = parameters,
    .start_steps            = start_steps,
    .states                 = states,
    .choice_lists           = fresh_choice_lists,
    .fresh_label            = fresh,
    .finishing_label        = finishing,
    .closing_label          = closing_label,
    .bad_label_constant     = 1994,
});
// clang-format on

}  // namespace

constinit const kit::CommandDefinition definition = family::definition<command, closures>(form_function, handlers);

}  // namespace trevix2::slot_feature_subpanel
