// slot_feature_command: its member of the command family and its main
// function.  The member holds the command's tables: the closure kit's (start
// steps, build trigger, operation, size list switch), the step machine's
// (which asks for the thirteen parameters through the panel, stores what
// comes back through the closure kit, and at its closing label runs the
// command's action or its alternative finisher) and its closure cells, each
// naming the family body it runs.  The logic is the families'
// (command_family.h, feature_family.h); this file holds the command's tables
// and the test that refuses a build missing a value.
#include "trevix2/commands/constants.h"
#include "trevix2/commands/slot_feature.h"

namespace trevix2::slot_feature {
namespace {

using namespace family;
using namespace family::act;
using namespace feature;

// ------------------------------------------------------------ closure kit

// The command's own module globals: what one run remembers for the next.
constexpr int last_size_list = 1292;      // 0 or 1
constexpr int size_row_choices_b = 1293;  // the size row's choices after a size list other than 0
constexpr int size_row_choices_a = 1295;  // the size row's choices after size list 0
constexpr int last_size_row_choices = 1297;
constexpr int last_size_row = 1299;
constexpr int last_size_selector = 1300;
constexpr int last_slot_type = 1301;
constexpr int last_aux_flag = 1302;

// The five build values the build trigger reads from host tables.

// The slot type whose build draws a second outline from the second size.
constexpr int two_outline_slot_type = 2;

// start, in order; then load_fields for every parameter.
// clang-format off
constexpr StartStep start_steps[] = {
    // op                                a                    b
    {StartOp::store_choices,             size_list.key,       1418},
    {StartOp::store_choices,             size_row.key,        1419},
    {StartOp::store_choices,             slot_type.key,       1420},
    {StartOp::from_global,               window_value,        last_aux_flag},
    {StartOp::queried_object},
    {StartOp::set_nil,                   first_point_value},
    {StartOp::set_nil,                   second_point_value},
    {StartOp::mark_nothing},
    {StartOp::marked_on},      // the reference on
    {StartOp::selection_off},  // the selection off, keeping its value
    {StartOp::from_global,               size_list_value,     last_size_list},
    {StartOp::store_choices_from_global, size_row.key,        last_size_row_choices},
    {StartOp::from_global,               size_row_value,      last_size_row},
    {StartOp::from_global,               slot_type_value,     last_slot_type},
    {StartOp::amount_off},     // keeping its value
    {StartOp::set_t,                     end_profile_value},
    {StartOp::from_global,               size_selector_value, last_size_selector},
    {StartOp::set_nil,                   closing_value},
};

// The five table reads of the build trigger, in the order they run; each
// stores its first value into `global`.
constexpr TableRead table_reads[] = {
    // table  column  global
    {1446,    329,    main_circle_size},
    {1447,    333,    extra_circle_size},
    {1448,    336,    second_circle_size},
    {1449,    339,    triangle_height},
    {1450,    342,    second_profile_amount},
};

// The 14 arguments of slot_feature_build, by position: a cell's value or a
// global's value.  Positions 11 and 12 take the third and second table reads.
constexpr BuildArgument build_arguments[] = {
    {BuildArgument::cell,   slot_type_value},        //  1 slot type
    {BuildArgument::cell,   size_selector_value},    //  2 size selector
    {BuildArgument::cell,   amount_value},           //  3 amount
    {BuildArgument::cell,   end_profile_value},      //  4 no-apply flag
    {BuildArgument::cell,   object_value},           //  5 target object
    {BuildArgument::cell,   marked_value},           //  6 reference
    {BuildArgument::cell,   selection_value},        //  7 selection
    {BuildArgument::cell,   first_point_value},      //  8 first centre
    {BuildArgument::cell,   second_point_value},     //  9 second centre
    {BuildArgument::global, main_circle_size},       // 10 first outline size
    {BuildArgument::global, second_circle_size},     // 11 second outline size
    {BuildArgument::global, extra_circle_size},      // 12 first outline size with the size selector
    {BuildArgument::global, triangle_height},        // 13 closing value
    {BuildArgument::global, second_profile_amount},  // 14 second profile amount
};
// clang-format on

// The parameter whose missing value (or one that is no number) would stop
// slot_feature_build in its arithmetic, or 0 when every value it computes with
// is there: the slot type it compares with 2, the first outline size that the
// size selector picks (build argument 12 when the selector is set, else 10),
// and for slot type 2 the second outline size.  The sizes come from the size
// row's table reads.
int missing_build_value(kit::Closure& c) {
  LAOBJ* type = c.cell(slot_type_value);
  if (!kit::host_number(type)) return slot_type.key;
  int first_size = c.cell(size_selector_value) != NIL ? extra_circle_size : main_circle_size;
  if (!kit::host_number(global(first_size))) return size_row.key;
  bool second_outline = number_compare(type, kit::fixnum(two_outline_slot_type)) == 0;
  if (second_outline && !kit::host_number(global(second_circle_size))) return size_row.key;
  return 0;
}

// clang-format off
constexpr BuildTrigger build_trigger{
    .build_script = feature_op::slot_feature_build,
    .size = size_row_value,
    .table_reads = table_reads,
    .missing = missing_build_value,
    .arguments = build_arguments,
};

// The operation the action records: its name, the values its record lists,
// and its details.
constexpr int operation_values[] = {object_value,    first_point_value, second_point_value,
                                    size_list_value, size_row_value,    slot_type_value};
constexpr Operation operation{
    .name = 1457,
    .values = operation_values,
    .details = {
        {{no_apply.key,  end_profile_value}, {amount.key,    amount_value}},
        {{reference.key, marked_value},      {selection.key, selection_value}},
    },
};

// set_size_list: a size list numerically 0 takes the first row, any other the
// second.  The row gives the global whose choices the size row gets, and the
// size list and size row remembered, the size row being also the result.
constexpr ChoiceSwitch size_list_switch{
    .choice = size_list_value,
    .dependent = size_row.key,
    .last_choices = last_size_row_choices,
    .last_choice = last_size_list,
    .last_dependent = last_size_row,
    //       size row choices    size list  size row
    .zero  = {size_row_choices_a, 0,         0},
    .other = {size_row_choices_b, 1,         10},
};

// ----------------------------------------------------------- step machine

// The choice lists of the fresh start, each option record (116 a 118 b 120 c
// choice_option_key d), and its choice sources.
constexpr ChoiceRecord size_list_options[] = {{1306, 1307, 1308, 1309}, {1310, 1311, 1312, 1313}};
constexpr ChoiceRecord size_row_options[] = {{1314, 1315, 1316, 1316}};
constexpr ChoiceRecord slot_type_options[] = {{1317, 1318, 1319, 1320}, {1321, 1322, 1323, 1324},
                                              {1325, 1326, 1327, 1328}};
constexpr ChoiceList fresh_choice_lists[] = {
    {size_list.key, size_list_options},
    {size_row.key,  size_row_options},
    {slot_type.key, slot_type_options},
};

// The labels.
enum Label : int {
  fresh = 2, initial = 4, dispatch = 6, aux_flag_state = 19, object_request = 20, object_store = 22,
  first_point_state = 23, second_point_state = 24, reference_request = 25, reference_store = 27,
  selection_request = 28, selection_store = 30, size_list_state = 31, size_row_state = 32, slot_type_state = 33,
  amount_state = 34, amount_conversion = 36, no_apply_state = 37, size_selector_state = 38, finishing = 39,
  closing_label = 40,
};

using namespace key;

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.  After its rows each state tests the endings its
// table names, then takes its fallback.
constexpr Row fresh_rows[] = {
    {is_value,          0,                           nullptr,             0,                 Flow::complete, false, step_1,      initial},
};
constexpr Row initial_rows[] = {
    {is_value,          0,                           nullptr,             0,                 Flow::complete, true,  step_2,      dispatch},
};
constexpr Row dispatch_rows[] = {
    {equals,            aux_flag.token,              nullptr,             0,                 Flow::complete, false, step_4,      aux_flag_state},
    {equals,            object.token,                nullptr,             0,                 Flow::complete, false, step_8,      object_request},
    {equals,            first_point.token,           nullptr,             0,                 Flow::complete, false, step_11,     first_point_state},
    {equals,            second_point.token,          nullptr,             0,                 Flow::complete, false, step_14,     second_point_state},
    {equals,            reference.token,             switch_to_marked,    0,                 Flow::complete, false, step_17,     reference_request},
    {equals,            selection.token,             switch_to_selection, 0,                 Flow::complete, false, step_20,     selection_request},
    {equals,            size_list.token,             nullptr,             0,                 Flow::complete, false, step_23,     size_list_state},
    {equals,            size_row.token,              nullptr,             0,                 Flow::complete, false, step_26,     size_row_state},
    {equals,            slot_type.token,             nullptr,             0,                 Flow::complete, false, step_29,     slot_type_state},
    {equals,            amount.token,                amount_on,           0,                 Flow::complete, false, step_32,     amount_state},
    {equals,            no_apply.token,              amount_off,          0,                 Flow::complete, false, step_35,     no_apply_state},
    {equals,            size_selector.token,         nullptr,             0,                 Flow::complete, false, step_39,     size_selector_state},
    {equals,            closing.token,               run_build,           0,                 Flow::complete, false, step_43,     initial},
    {is_value,          0,                           end_prologue,        0,                 Flow::complete, false, step_3,      initial},
};
constexpr Row aux_flag_rows[] = {
    {equals,            on_answer,                   flag_on,             aux_flag.key,      Flow::complete, true,  step_5,      initial},
    {equals,            off_answer,                  flag_off,            aux_flag.key,      Flow::complete, true,  step_6,      initial},
    {any_token,         0,                           fill,                aux_flag.key,      Flow::complete, true,  step_7,      dispatch},
};
constexpr Row object_request_rows[] = {
    {is_value,          0,                           request_object,      0,                 Flow::complete, false, unhandled_1, object_store},
    {is_value,          0,                           close_pick,          0,                 Flow::complete, false, step_9,      initial},
};
constexpr Row object_store_rows[] = {
    {any_token,         0,                           fill,                object.key,        Flow::complete, false, step_10,     dispatch},
    {equals,            mk::value_stored_result,     fill,                object.key,        Flow::complete, false, step_9,      initial},
    {is_value,          0,                           fill,                object.key,        Flow::complete, false, step_10,     dispatch},
};
constexpr Row first_point_rows[] = {
    {has_position_type, 0,                           accept_position,     first_point.key,   Flow::complete, true,  step_12,     initial},
    {any_token,         0,                           position_token_seen, first_point.key,   Flow::complete, true,  step_13,     dispatch},
};
constexpr Row second_point_rows[] = {
    {has_position_type, 0,                           accept_position,     second_point.key,  Flow::complete, true,  step_15,     initial},
    {any_token,         0,                           position_token_seen, second_point.key,  Flow::complete, true,  step_16,     dispatch},
};
constexpr Row reference_request_rows[] = {
    {is_value,          0,                           request_marked,      0,                 Flow::complete, false, unhandled_2, reference_store},
    {is_value,          0,                           close_pick,          0,                 Flow::complete, false, step_18,     initial},
};
constexpr Row reference_store_rows[] = {
    {any_token,         0,                           fill,                reference.key,     Flow::complete, false, step_19,     dispatch},
    {equals,            mk::value_stored_result,     fill,                reference.key,     Flow::complete, false, step_18,     initial},
    {is_value,          0,                           fill,                reference.key,     Flow::complete, false, step_19,     dispatch},
};
constexpr Row selection_request_rows[] = {
    {is_value,          0,                           request_selection,   0,                 Flow::complete, false, unhandled_3, selection_store},
    {is_value,          0,                           close_pick,          0,                 Flow::complete, false, step_21,     initial},
};
constexpr Row selection_store_rows[] = {
    {any_token,         0,                           fill,                selection.key,     Flow::complete, false, step_22,     dispatch},
    {equals,            mk::value_stored_result,     fill,                selection.key,     Flow::complete, false, step_21,     initial},
    {equals,            mk::value_stored_alt_result, nullptr,             0,                 Flow::complete, false, unhandled_4, selection_request},
    {is_value,          0,                           fill,                selection.key,     Flow::complete, false, step_22,     dispatch},
};
constexpr Row size_list_rows[] = {
    {is_entry_choice,   size_list.key,               choice_store,        size_list.key,     Flow::complete, true,  step_24,     initial},
    {any_token,         0,                           nullptr,             0,                 Flow::complete, true,  step_25,     dispatch},
    {is_value,          0,                           apply_entry_choice,  size_list.key,     Flow::complete, true,  step_25,     initial},
};
constexpr Row size_row_rows[] = {
    {is_entry_choice,   size_row.key,                choice_store,        size_row.key,      Flow::complete, true,  step_27,     initial},
    {any_token,         0,                           nullptr,             0,                 Flow::complete, true,  step_28,     dispatch},
    {is_value,          0,                           apply_entry_choice,  size_row.key,      Flow::complete, true,  step_28,     initial},
};
constexpr Row slot_type_rows[] = {
    {is_entry_choice,   slot_type.key,               choice_store,        slot_type.key,     Flow::complete, true,  step_30,     initial},
    {any_token,         0,                           nullptr,             0,                 Flow::complete, true,  step_31,     dispatch},
    {is_value,          0,                           apply_entry_choice,  slot_type.key,     Flow::complete, true,  step_31,     initial},
};
constexpr Row amount_rows[] = {
    {has_value_type,    0,                           nullptr,             0,                 Flow::complete, true,  unhandled_5, amount_conversion},
    {any_token,         0,                           fill,                amount.key,        Flow::complete, true,  step_34,     dispatch},
};
constexpr Row amount_conversion_rows[] = {
    {equals,            mk::conversion_refused,      refused_entry,       amount.key,        Flow::complete, false, unhandled_6, amount_state},
    {equals,            mk::input_accepted,          accept_amount,       0,                 Flow::complete, false, step_33,     initial},
};
constexpr Row no_apply_rows[] = {
    {is_value,          0,                           set_end_profile,     0,                 Flow::complete, false, step_36,     initial},
};
constexpr Row size_selector_rows[] = {
    {equals,            on_answer,                   flag_on,             size_selector.key, Flow::complete, true,  step_40,     initial},
    {equals,            off_answer,                  flag_off,            size_selector.key, Flow::complete, true,  step_41,     initial},
    {any_token,         0,                           fill,                size_selector.key, Flow::complete, true,  step_42,     dispatch},
};
constexpr Row closing_rows[] = {
    {equals,            mk::action_done_result,      restart_and_mark,    0,                 Flow::complete, false, show_all,    initial},
};

constexpr kit::State states[] = {
    // label              entry                    parameter of the prompt  flag  preparation     rows                    endings fallback
    {fresh,               StateEntry::enter,       0,                  false, nullptr,           fresh_rows,             finish, go,        initial},
    {initial,             StateEntry::ask_initial, 0,                  false, nullptr,           initial_rows,           both,   go,        dispatch},
    {dispatch,            StateEntry::enter,       0,                  false, take_input,        dispatch_rows,          finish, go,        aux_flag_state},
    {aux_flag_state,      StateEntry::ask,         aux_flag.key,       true,  nullptr,           aux_flag_rows,          both,   ask_again},
    {object_request,      StateEntry::enter,       object.key,         false, open_pick,         object_request_rows,    both,   go,        object_store},
    {object_store,        StateEntry::enter,       object.key,         false, store_pick,        object_store_rows,      finish, go,        first_point_state},
    {first_point_state,   StateEntry::ask,         first_point.key,    false, place_fresh_input, first_point_rows,       both,   ask_again},
    {second_point_state,  StateEntry::ask,         second_point.key,   false, place_fresh_input, second_point_rows,      both,   ask_again},
    {reference_request,   StateEntry::enter,       reference.key,      false, open_pick,         reference_request_rows, both,   go,        reference_store},
    {reference_store,     StateEntry::enter,       reference.key,      false, store_pick,        reference_store_rows,   finish, go,        selection_request},
    {selection_request,   StateEntry::enter,       selection.key,      false, open_pick,         selection_request_rows, both,   go,        selection_store},
    {selection_store,     StateEntry::enter,       selection.key,      false, store_pick,        selection_store_rows,   finish, go,        size_list_state},
    {size_list_state,     StateEntry::ask,         size_list.key,      false, nullptr,           size_list_rows,         both,   go,        size_row_state},
    {size_row_state,      StateEntry::ask,         size_row.key,       false, nullptr,           size_row_rows,          both,   go,        slot_type_state},
    {slot_type_state,     StateEntry::ask,         slot_type.key,      false, nullptr,           slot_type_rows,         both,   go,        amount_state},
    {amount_state,        StateEntry::ask,         amount.key,         false, nullptr,           amount_rows,            both,   ask_again},
    {amount_conversion,   StateEntry::enter,       amount.key,         false, convert,           amount_conversion_rows, finish, ask_again},
    {no_apply_state,      StateEntry::enter,       no_apply.key,       false, clear_input,       no_apply_rows,          finish, go,        size_selector_state},
    {size_selector_state, StateEntry::ask,         size_selector.key,  true,  nullptr,           size_selector_rows,     both,   ask_again},
    {finishing,           StateEntry::enter,       0,                  false, finish_run,        {},                     none,   stop},
    {closing_label,       StateEntry::enter,       0,                  false, close_run,         closing_rows,           none,   stop},
};

// -------------------------------------------------------------- the member

extern const Member command;

// ORDER Cell: the closures of cells 26 to 49, each the family body it runs.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell,       body<init_values, command>},
    {fill_fields_cell,       body<fill_fields, command>},
    {pick_object_cell,       body<pick_object, command>},
    {pick_marked_cell,       body<pick_marked, command>},
    {pick_selection_cell,    body<pick_selection, command>},
    {store_aux_flag_cell,    body<keep_window, command>},
    {touch_object_cell,      body<touch, command>},
    {set_first_point_cell,   body<touch, command>},
    {set_second_point_cell,  body<touch, command>},
    {use_marked_cell,        body<use_marked, command>},
    {use_selection_cell,     body<use_selection, command>},
    {set_size_list_cell,     body<size_list_switch, switch_choices, command>},
    {set_size_row_cell,      body<remember, command, size_row_value, last_size_row>},
    {set_slot_type_cell,     body<remember, command, slot_type_value, last_slot_type>},
    {touch_amount_cell,      body<touch, command>},
    {touch_end_profile_cell, body<touch, command>},
    {set_size_selector_cell, body<remember, command, size_selector_value, last_size_selector>},
    {run_build_cell,         body<build_trigger, feature::run_build, command>},
    {show_window_cell,       body<show_window, command>},
    {store_choice_cell,      body<shared::store_choice, command>},
    {entry_property_cell,    body<shared::entry_property, command>},
    {action_cell,            body<operation, action, command>},
    {clear_selection_cell,   body<clear_selection, command>},
    {idle_cell,              body<shared::idle, command>},
};

// The command as a member of the command family.
constexpr Member command = make_member<Cell>({
    .command_symbol          = command_symbol,
    .object_request_unit     = 1372,
    .marked_request_unit     = 1383,
    .selection_request_unit  = 1388,
    .last_window             = last_aux_flag,
    .aux_window              = 1452,
    .departures              = {.object_pick_takes_nil = true, .nil_selection_picks_nothing = true, .remembered_value_read_back = true, .bad_label_names_label = true},
    .parameters              = parameters,
    .start_steps             = start_steps,
    .states                  = states,
    .choice_lists            = fresh_choice_lists,
    .choice_sources_constant = 1329,
    .fresh_label             = fresh,
    .finishing_label         = finishing,
    .closing_label           = closing_label,
    .bad_label_constant      = 1417,
});
// clang-format on

}  // namespace

constinit const kit::CommandDefinition definition = family::definition<command, closures>(form_function, handlers);

}  // namespace trevix2::slot_feature
