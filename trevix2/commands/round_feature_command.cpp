// round_feature_command: its member of the command family and its main
// function.  The member holds the command's tables: the closure kit's (start
// steps, build trigger, operation, angle switch), the step machine's (which
// asks for the twelve parameters through the panel, stores what comes back
// through the closure kit, and at its closing label runs the command's
// action) and its closure cells, each naming the family body it runs.  The
// logic is the families' (command_family.h, feature_family.h).
#include "trevix2/commands/round_feature.h"

namespace trevix2::round_feature {
namespace {

using namespace family;
using namespace family::act;
using namespace feature;

// ------------------------------------------------------------ closure kit

// Module globals: the remembered values of this command, and the sizes its
// build trigger reads.
constexpr int last_angle = 96;
// size_choices_b is the size-choice list that angle_switch stores for any angle other than
// numerically 0. That stored list is also written to last_size_choices, so the next start's
// store_choices_from_global step brings back the list that goes with the remembered angle.
constexpr int size_choices_b = 97;
// size_choices_a is the list for an angle numerically 0. With it, angle_switch remembers angle 0
// and size 0, where size_choices_b goes with angle 1 and size 10. The size it remembers is also
// the closure's result.
constexpr int size_choices_a = 99;
// last_size_choices has two writers and one reader. angle_switch writes it, and start_steps reads
// it back for size.key. That read comes after last_angle restores angle_value, so size's choices
// and angle match on a fresh run.
constexpr int last_size_choices = 101;
// last_size is written by keep_size_cell's remember body and also by angle_switch, which writes 0
// or 10. Whichever of the two runs last decides what start_steps reads into size_value.
constexpr int last_size = 103;
// last_extra_circle is written by keep_extra_circle_cell and read into extra_circle_value at
// start. So the extra-circle flag, which round_feature_build tests against nil for its extra
// circle step, carries over between runs.
constexpr int last_extra_circle = 104;
// last_type is kept by keep_type_cell and restored into type_value at start. required_type needs
// that value before the build runs, so a start that ends early can leave the build refused.
constexpr int last_type = 105;
// last_window is used twice: start_steps reads it into window_value, and the member gets it as its
// .last_window field. Both uses must name the same global.
constexpr int last_window = 106;

// init_values, in order; then fill_fields for every parameter.
// clang-format off
constexpr StartStep start_steps[] = {
    // op                                  a                    b
    {StartOp::store_choices,               angle.key,           281},
    {StartOp::store_choices,               size.key,            282},
    {StartOp::store_choices,               type.key,            283},
    {StartOp::from_global,                 window_value,        last_window},
    {StartOp::queried_object},
    {StartOp::set_nil,                     position_value},
    {StartOp::mark_nothing},
    {StartOp::marked_on},
    {StartOp::selection_off},
    {StartOp::from_global,                 angle_value,         last_angle},
    {StartOp::store_choices_from_global,   size.key,            last_size_choices},
    {StartOp::from_global,                 size_value,          last_size},
    {StartOp::from_global,                 type_value,          last_type},
    {StartOp::amount_off},
    {StartOp::set_t,                       end_profile_value},
    {StartOp::from_global,                 extra_circle_value,  last_extra_circle},
    {StartOp::set_nil,                     closing_value},
};

// The five table reads of the build trigger, in the order they run; each
// stores its first value into `global`.
constexpr TableRead table_reads[] = {
    // table  column  global
    {326,     329,    main_circle_size},
    {332,     333,    extra_circle_size},
    {335,     336,    second_circle_size},
    {338,     339,    triangle_height},
    {341,     342,    second_profile_amount},
};

// The 14 arguments of round_feature_build, by position: a cell's value or a
// global's value.  Positions 10 and 11 take the third and second table reads.
constexpr BuildArgument build_arguments[] = {
    {BuildArgument::cell,   type_value},             //  1 feature_type
    {BuildArgument::cell,   extra_circle_value},     //  2 extra_circle_flag
    {BuildArgument::cell,   amount_value},           //  3 profile_amount
    {BuildArgument::cell,   end_profile_value},      //  4 end_profile_flag
    {BuildArgument::cell,   object_value},           //  5 work_object
    {BuildArgument::cell,   marked_value},           //  6 plain_create_value
    {BuildArgument::cell,   selection_value},        //  7 create_value_list
    {BuildArgument::cell,   position_value},         //  8 build_position
    {BuildArgument::global, main_circle_size},       //  9 main_circle_size
    {BuildArgument::global, second_circle_size},     // 10 second_circle_size
    {BuildArgument::global, extra_circle_size},      // 11 extra_circle_size
    {BuildArgument::global, triangle_height},        // 12 triangle_height
    {BuildArgument::global, second_profile_amount},  // 13 second_profile_amount
    {BuildArgument::cell,   angle_value},            // 14 angle_choice
};

// The value without which the build refuses to run: round_feature_build
// compares the feature type as a number.  A start leaves it set unless an
// error stopped the start first.
constexpr RequiredValue required_type[] = {
    {type_value, type.key},
};

// The run_build closure gets this trigger, which holds the size cell, the five table reads into
// module globals, the required type and the 14 arguments. Positions 10 and 11 take
// second_circle_size before extra_circle_size. That follows the parameter order of
// round_feature_build, not the order of the reads, so reordering either list must keep the two in
// step.
constexpr BuildTrigger build_trigger{
    .build_script = op::round_feature_build,
    .size = size_value,
    .table_reads = table_reads,
    .required = required_type,
    .arguments = build_arguments,
};

// The operation the action records: its name, the values its record lists,
// and its details.
constexpr int operation_values[] = {object_value, position_value, angle_value, size_value, type_value};
// Each detail row pairs two parameters that the dispatch rows switch between. end_profile's row
// runs amount_off and amount's row runs amount_on; marked's and selection's rows run
// switch_to_marked and switch_to_selection. The recorded details therefore follow the same two
// pairs.
constexpr Operation operation{
    .name = 348,
    .values = operation_values,
    .details = {
        {{end_profile.key, end_profile_value}, {amount.key,    amount_value}},
        {{marked.key,      marked_value},      {selection.key, selection_value}},
    },
};

// switch_angle: an angle numerically 0 takes the first row, any other the
// second.  The row gives the size choices stored, and the remembered angle and
// size, the size being also the closure's result.
constexpr ChoiceSwitch angle_switch{
    .choice = angle_value,
    .dependent = size.key,
    .last_choices = last_size_choices,
    .last_choice = last_angle,
    .last_dependent = last_size,
    //       size choices    angle  size
    .zero  = {size_choices_a, 0,     0},
    .other = {size_choices_b, 1,     10},
};

// ----------------------------------------------------------- step machine

// The choice lists of the fresh start, each choice record (116 a 118 b 120 c
// choice_option_key d), and its choice sources.
constexpr ChoiceRecord angle_choices[] = {{117, 119, 121, 123}, {124, 125, 126, 127}};
// Only one size record is offered at the fresh start. Later the angle switch replaces the size
// choices with the list held in size_choices_a or size_choices_b.
constexpr ChoiceRecord size_choices[] = {{129, 130, 131, 131}};
// There are three type records. round_feature_build acts on a feature type numerically 2 (a second
// circle and profile) or 3 (the triangle outline); any other type adds neither.
constexpr ChoiceRecord type_choices[] = {{133, 134, 135, 136}, {137, 138, 139, 140}, {141, 142, 143, 144}};
// Each list is keyed by its parameter's key, matching the store_choices steps for angle, size and
// type that open start_steps. The member receives the lists as .choice_lists, with their sources
// under constant 145.
constexpr ChoiceList fresh_choice_lists[] = {
    {angle.key, angle_choices},
    {size.key,  size_choices},
    {type.key,  type_choices},
};

// The labels.
enum Label : int {
  // The labels name the states, and the rows' next column and the states table both refer to them.
  // The numbers are not contiguous. fresh, finishing and closing_label are also handed to the
  // member as its fresh, finishing and closing labels.
  fresh = 2, initial = 4, dispatch = 6, window_state = 18, object_request = 19, object_store = 21,
  position_state = 22, marked_request = 23, marked_store = 25, selection_request = 26, selection_store = 28,
  // amount_conversion is reached only from amount_rows' has_value_type row. Its preparation,
  // convert, runs before its rows test the conversion's result.
  angle_state = 29, size_state = 30, type_state = 31, amount_state = 32, amount_conversion = 34,
  // finishing and closing_label have no fallback label; their fallback is stop. Per the file's
  // opening note, the command's action runs at closing_label, and finishing has no rows at all.
  end_profile_state = 35, extra_circle_state = 36, finishing = 37, closing_label = 38,
};

using namespace key;

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.  After its rows each state tests the endings its
// table names, then takes its fallback.
constexpr Row fresh_rows[] = {
    {is_value,  0,                   nullptr,             0,             Flow::complete, false, step_1,  initial},
};
// initial is entered with ask_initial, and its single row is the only one besides the parameter
// states' rows to set prev. Any value goes on to dispatch under step_2, which is also the state's
// fallback.
constexpr Row initial_rows[] = {
    {is_value,  0,                   nullptr,             0,             Flow::complete, true,  step_2,  dispatch},
};
// take_input prepares the input, then each token sends control to its parameter's state under that
// step key, some running a mode action first. The closing token runs run_build and returns to
// initial. The last row takes any value that matched no token, runs end_prologue and goes back to
// initial under step_3.
constexpr Row dispatch_rows[] = {
    {equals,    window.token,        nullptr,             0,             Flow::complete, false, step_4,  window_state},
    {equals,    object.token,        nullptr,             0,             Flow::complete, false, step_8,  object_request},
    {equals,    position.token,      nullptr,             0,             Flow::complete, false, step_11, position_state},
    {equals,    marked.token,        switch_to_marked,    0,             Flow::complete, false, step_14, marked_request},
    {equals,    selection.token,     switch_to_selection, 0,             Flow::complete, false, step_17, selection_request},
    {equals,    angle.token,         nullptr,             0,             Flow::complete, false, step_20, angle_state},
    {equals,    size.token,          nullptr,             0,             Flow::complete, false, step_23, size_state},
    {equals,    type.token,          nullptr,             0,             Flow::complete, false, step_26, type_state},
    {equals,    amount.token,        amount_on,           0,             Flow::complete, false, step_29, amount_state},
    {equals,    end_profile.token,   amount_off,          0,             Flow::complete, false, step_32, end_profile_state},
    {equals,    extra_circle.token,  nullptr,             0,             Flow::complete, false, step_36, extra_circle_state},
    {equals,    closing.token,       run_build,           0,             Flow::complete, false, step_40, initial},
    {is_value,  0,                   end_prologue,        0,             Flow::complete, false, step_3,  initial},
};
// An on or off answer sets or clears window.key's flag and returns to initial. Any other token
// fills the field and goes to dispatch, so that token is then handled as a parameter choice.
// window_state has no fallback and asks again.
constexpr Row window_rows[] = {
    {equals,    on_answer,           flag_on,             window.key,    Flow::complete, true,  step_5,  initial},
    {equals,    off_answer,          flag_off,            window.key,    Flow::complete, true,  step_6,  initial},
    {any_token, 0,                   fill,                window.key,    Flow::complete, true,  step_7,  dispatch},
};
// The first row opens the object request and moves to object_store under unhandled_1, a key with
// no handler. The second row closes the pick and returns to initial under step_9, the same key
// object_store uses for a stored result.
constexpr Row object_request_rows[] = {
    {is_value,  0,                   request_object,      0,             Flow::complete, false, unhandled_1, object_store},
    {is_value,  0,                   close_pick,          0,             Flow::complete, false, step_9,      initial},
};
// Every row fills object.key. Only mk::value_stored_result returns to initial. A token, or any
// other value, goes back to dispatch under step_10, so the pick can be followed at once by another
// parameter.
constexpr Row object_store_rows[] = {
    {any_token, 0,                       fill,            object.key,    Flow::complete, false, step_10, dispatch},
    {equals,    mk::value_stored_result, fill,            object.key,    Flow::complete, false, step_9,  initial},
    {is_value,  0,                       fill,            object.key,    Flow::complete, false, step_10, dispatch},
};
// Input of the position type is accepted and returns to initial. A token is noted by
// position_token_seen and passed to dispatch. Anything else makes position_state ask again, since
// it has no fallback label.
constexpr Row position_rows[] = {
    {has_position_type, 0,           accept_position,     position.key,  Flow::complete, true,  step_12, initial},
    {any_token,         0,           position_token_seen, position.key,  Flow::complete, true,  step_13, dispatch},
};
// This follows the object request rows exactly, with marked.key, request_marked, unhandled_2 and
// step_15. dispatch has already run switch_to_marked before this state is entered.
constexpr Row marked_request_rows[] = {
    {is_value,  0,                   request_marked,      0,             Flow::complete, false, unhandled_2, marked_store},
    {is_value,  0,                   close_pick,          0,             Flow::complete, false, step_15,     initial},
};
// This mirrors object_store for marked.key. A stored result returns to initial; a token or any
// other value goes to dispatch under step_16.
constexpr Row marked_store_rows[] = {
    {any_token, 0,                       fill,            marked.key,    Flow::complete, false, step_16, dispatch},
    {equals,    mk::value_stored_result, fill,            marked.key,    Flow::complete, false, step_15, initial},
    {is_value,  0,                       fill,            marked.key,    Flow::complete, false, step_16, dispatch},
};
// This follows the object request rows for selection.key, after dispatch's switch_to_selection. It
// uses unhandled_3 and step_18.
constexpr Row selection_request_rows[] = {
    {is_value,  0,                   request_selection,   0,             Flow::complete, false, unhandled_3, selection_store},
    {is_value,  0,                   close_pick,          0,             Flow::complete, false, step_18,     initial},
};
// Unlike the object and marked stores, a fourth row catches mk::value_stored_alt_result. It runs
// no action and returns to selection_request under unhandled_4, which opens the selection pick
// again instead of filling the field.
constexpr Row selection_store_rows[] = {
    {any_token, 0,                           fill,        selection.key, Flow::complete, false, step_19,     dispatch},
    {equals,    mk::value_stored_result,     fill,        selection.key, Flow::complete, false, step_18,     initial},
    {equals,    mk::value_stored_alt_result, nullptr,     0,             Flow::complete, false, unhandled_4, selection_request},
    {is_value,  0,                           fill,        selection.key, Flow::complete, false, step_19,     dispatch},
};
// A choice entered for angle.key is stored and returns to initial. Because the member sets
// choice_store_rereads_input, the input is read again during that store. A token goes to dispatch
// with no action. Any other value applies the entry as angle's choice.
constexpr Row angle_rows[] = {
    {is_entry_choice, angle.key,     choice_store,        angle.key,     Flow::complete, true,  step_21, initial},
    {any_token,       0,             nullptr,             0,             Flow::complete, true,  step_22, dispatch},
    {is_value,        0,             apply_entry_choice,  angle.key,     Flow::complete, true,  step_22, initial},
};
// These rows are the same as angle's for size.key, under step_24 and step_25. Here the fallback
// after the endings goes on to type_state.
constexpr Row size_rows[] = {
    {is_entry_choice, size.key,      choice_store,        size.key,      Flow::complete, true,  step_24, initial},
    {any_token,       0,             nullptr,             0,             Flow::complete, true,  step_25, dispatch},
    {is_value,        0,             apply_entry_choice,  size.key,      Flow::complete, true,  step_25, initial},
};
// These rows are the same as angle's for type.key, under step_27 and step_28. The fallback after
// the endings goes on to amount_state.
constexpr Row type_rows[] = {
    {is_entry_choice, type.key,      choice_store,        type.key,      Flow::complete, true,  step_27, initial},
    {any_token,       0,             nullptr,             0,             Flow::complete, true,  step_28, dispatch},
    {is_value,        0,             apply_entry_choice,  type.key,      Flow::complete, true,  step_28, initial},
};
// A value-typed entry goes to amount_conversion without an action, under unhandled_5. A token
// fills amount.key and goes to dispatch. amount_state has no fallback, so any other input makes it
// ask again.
constexpr Row amount_rows[] = {
    {has_value_type, 0,              nullptr,             0,             Flow::complete, true,  unhandled_5, amount_conversion},
    {any_token,      0,              fill,                amount.key,    Flow::complete, true,  step_31,     dispatch},
};
// A refused conversion runs refused_entry and goes back to amount_state, which asks for the amount
// again. An accepted conversion stores the amount through accept_amount and returns to initial
// under step_30.
constexpr Row amount_conversion_rows[] = {
    {equals,    mk::conversion_refused, refused_entry,    amount.key,    Flow::complete, false, unhandled_6, amount_state},
    {equals,    mk::input_accepted,     accept_amount,    0,             Flow::complete, false, step_30,     initial},
};
// dispatch has run amount_off before control reaches here. The clear_input preparation runs first,
// then any value runs set_end_profile and returns to initial.
constexpr Row end_profile_rows[] = {
    {is_value,  0,                   set_end_profile,     0,             Flow::complete, false, step_33, initial},
};
// These rows are the same as window's, with the flag set or cleared on extra_circle.key.
// extra_circle_state is likewise prompted with the flag column true.
constexpr Row extra_circle_rows[] = {
    {equals,    on_answer,           flag_on,             extra_circle.key, Flow::complete, true, step_37, initial},
    {equals,    off_answer,          flag_off,            extra_circle.key, Flow::complete, true, step_38, initial},
    {any_token, 0,                   fill,                extra_circle.key, Flow::complete, true, step_39, dispatch},
};
// Only mk::action_done_result is handled. It runs restart_and_mark and returns to initial under
// show_all. The state's fallback is stop, so no other result continues the run.
constexpr Row closing_rows[] = {
    {equals,    mk::action_done_result, restart_and_mark, 0,             Flow::complete, false, show_all, initial},
};

// The states whose fallback is ask_again name no fallback label; those with go give the label as a
// last column. Each ask entry prompts for the parameter in the third column, and a preparation
// runs before the rows are tested.
constexpr kit::State states[] = {
    // label             entry              parameter of the prompt  flag  preparation          rows                    endings fallback
    {fresh,              StateEntry::enter,       0,                  false, nullptr,           fresh_rows,             finish, go,        initial},
    {initial,            StateEntry::ask_initial, 0,                  false, nullptr,           initial_rows,           both,   go,        dispatch},
    {dispatch,           StateEntry::enter,       0,                  false, take_input,        dispatch_rows,          finish, go,        window_state},
    {window_state,       StateEntry::ask,         window.key,         true,  nullptr,           window_rows,            both,   ask_again},
    {object_request,     StateEntry::enter,       object.key,         false, open_pick,         object_request_rows,    both,   go,        object_store},
    {object_store,       StateEntry::enter,       object.key,         false, store_pick,        object_store_rows,      finish, go,        position_state},
    {position_state,     StateEntry::ask,         position.key,       false, place_fresh_input, position_rows,          both,   ask_again},
    {marked_request,     StateEntry::enter,       marked.key,         false, open_pick,         marked_request_rows,    both,   go,        marked_store},
    {marked_store,       StateEntry::enter,       marked.key,         false, store_pick,        marked_store_rows,      finish, go,        selection_request},
    {selection_request,  StateEntry::enter,       selection.key,      false, open_pick,         selection_request_rows, both,   go,        selection_store},
    {selection_store,    StateEntry::enter,       selection.key,      false, store_pick,        selection_store_rows,   finish, go,        angle_state},
    {angle_state,        StateEntry::ask,         angle.key,          false, nullptr,           angle_rows,             both,   go,        size_state},
    {size_state,         StateEntry::ask,         size.key,           false, nullptr,           size_rows,              both,   go,        type_state},
    {type_state,         StateEntry::ask,         type.key,           false, nullptr,           type_rows,              both,   go,        amount_state},
    {amount_state,       StateEntry::ask,         amount.key,         false, nullptr,           amount_rows,            both,   ask_again},
    {amount_conversion,  StateEntry::enter,       amount.key,         false, convert,           amount_conversion_rows, finish, ask_again},
    {end_profile_state,  StateEntry::enter,       end_profile.key,    false, clear_input,       end_profile_rows,       finish, go,        extra_circle_state},
    {extra_circle_state, StateEntry::ask,         extra_circle.key,   true,  nullptr,           extra_circle_rows,      both,   ask_again},
    {finishing,          StateEntry::enter,       0,                  false, finish_run,        {},                     none,   stop},
    {closing_label,      StateEntry::enter,       0,                  false, close_run,         closing_rows,           none,   stop},
};

// -------------------------------------------------------------- the member

extern const Member command;

// ORDER Cell: the closures of cells 25 to 47, each the family body it runs.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell,       body<init_values, command>},
    {fill_fields_cell,       body<fill_fields, command>},
    {pick_object_cell,       body<pick_object, command>},
    {pick_marked_cell,       body<pick_marked, command>},
    {pick_selection_cell,    body<pick_selection, command>},
    {keep_window_cell,       body<keep_window, command>},
    {touch_object_cell,      body<touch, command>},
    {touch_position_cell,    body<touch, command>},
    {use_marked_cell,        body<use_marked, command>},
    {use_selection_cell,     body<use_selection, command>},
    {switch_angle_cell,      body<angle_switch, switch_choices, command>},
    {keep_size_cell,         body<remember, command, size_value, last_size>},
    {keep_type_cell,         body<remember, command, type_value, last_type>},
    {touch_amount_cell,      body<touch, command>},
    {touch_end_profile_cell, body<touch, command>},
    {keep_extra_circle_cell, body<remember, command, extra_circle_value, last_extra_circle>},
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
    .object_request_unit     = 220,
    .marked_request_unit     = 235,
    .selection_request_unit  = 242,
    .last_window             = last_window,
    .aux_window              = 343,
    .departures              = {.choice_store_rereads_input = true},
    .parameters              = parameters,
    .start_steps             = start_steps,
    .states                  = states,
    .choice_lists            = fresh_choice_lists,
    .choice_sources_constant = 145,
    .fresh_label             = fresh,
    .finishing_label         = finishing,
    .closing_label           = closing_label,
    .bad_label_constant      = 280,
});
// clang-format on

}  // namespace

// The definition joins the member and its closure cells with form_function and handlers, which are
// declared in round_feature.h and defined in other units. constinit requires constant
// initialization, so the definition is ready before any dynamic initializer that might read it.
constinit const kit::CommandDefinition definition = family::definition<command, closures>(form_function, handlers);

}  // namespace trevix2::round_feature
