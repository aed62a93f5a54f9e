// preset_choice_command: its member of the direct-entry family, its step
// machine, its closures and its main function.  The machine is the
// direct-entry menu: a choice step that takes nothing passes on to the next
// parameter, the position is asked again, and a selection that stores
// nothing ends the call at the finishing label.  Its own closures are the
// reset and the preset build; the rest are the families' bodies.
#include "trevix3/commands/preset_choice.h"

namespace trevix3::preset_choice {
namespace {

using family::NIL;
using family::var;
using family::vv;
using family::act::answers_prompt;
using family::act::choose;
using family::act::close_pick;
using family::act::end_prologue;
using family::act::fill;
using family::act::has_type;
using namespace kit::tables;
using namespace direct_entry;
using namespace direct_entry::act;

extern const Command command;

constexpr int first = first_choice_param;
constexpr int preset = preset_param;
constexpr int typed = typed_pick_param;
constexpr int selection = selection_param;
constexpr int closing_token = mk::closing_token;

enum Label : int {
  first_label = 11,
  preset_label = 12,
  typed_label = 13,
  selection_request = 14,
  selection_store = 16,
  finishing = 17,
  closing = 18,
};

// ------------------------------------------------------------ local functions

// What set_options is given at the reset.
constexpr int first_choice_store_value = 5773;
constexpr int preset_first_store_value = 5774;
// The globals the top level sets before the command is defined.
constexpr int preset_store_value = 5723;
constexpr int preset_initial = 5724;

// preset_choice_reset: both option lists stored (the preset's twice, the
// second time from its global), the choices and the other values at their
// start, every field written.
void reset(const Command& d, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(d.member, cells, 0);
  c.funcall(set_options_cell, {vv(first), vv(first_choice_store_value)});
  c.funcall(set_options_cell, {vv(preset), vv(preset_first_store_value)});
  var(c, first_choice_value) = vv(first_choice_option);
  c.funcall(set_options_cell, {vv(preset), family::global(preset_store_value)});
  var(c, preset_value) = family::global(preset_initial);
  var(c, picked_value) = NIL;
  c.call(trevix3::op::mark_value, {NIL});
  var(c, selection_value) = NIL;
  var(c, closing_value) = NIL;
  for (const kit::FieldRow& row : d.fields->rows) family::fill(c, d.member, row.key);
  c.return_value(NIL);
}

// The presets: the name the preset value is compared with (string=), the
// two amounts it sets and the lookup of its target object.
struct Preset {
  int name;
  int first_amount;   // a small integer
  int second_amount;  // a constant
  TargetLookup target;
};
// clang-format off
constexpr Preset presets[] = {
    // name  first  second  target (name first second)
    {5775,   19,    3087,   {5776, 5777, 5778}},
    {5779,   21,    5780,   {5781, 5782, 5783}},
    {5784,   24,    3920,   {5785, 5786, 5787}},
};
// clang-format on
constexpr int basic_build = 5938;

// preset_choice_apply_preset: every preset whose name the preset value
// matches sets the amount globals and the target global, in table order (so
// the last match stands; with no match the globals keep what they hold), then
// basic_build (second amount, first amount, position, selection, target) as
// the tail call.
void apply_preset(const Command& d, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(d.member, cells, 0);
  for (const Preset& p : presets) {
    if (c.call_primitive(Lstring_eq, {var(c, preset_value), vv(p.name)}) == NIL) continue;
    family::set_global(first_amount_param, kit::fixnum(p.first_amount));
    family::set_global(second_amount_param, vv(p.second_amount));
    family::set_global(target_object_param, lookup_target(c, p.target));
  }
  c.tail_call(basic_build, {family::global(second_amount_param), family::global(first_amount_param),
                            var(c, picked_value), var(c, selection_value), family::global(target_object_param)});
}

// -------------------------------------------------------------- step machine

using namespace key;

// Each row: test, its operand, the action, the parameter it acts on, what
// follows, prev, key, next.  After its rows each state tests the endings its
// table names, then takes its fallback.
// clang-format off
constexpr Row fresh_rows[] = {
    {is_value,       0,                        nullptr,        0,         Flow::complete, false, step_1,         command_prompt},
};
constexpr Row prompt_rows[] = {
    {is_value,       0,                        nullptr,        0,         Flow::complete, true,  step_2,         dispatch},
};
constexpr Row dispatch_rows[] = {
    {equals,         first_choice_token,       nullptr,        0,         Flow::complete, false, step_4,         first_label},
    {equals,         preset_token,             nullptr,        0,         Flow::complete, false, step_7,         preset_label},
    {equals,         typed_pick_token,         nullptr,        0,         Flow::complete, false, step_10,        typed_label},
    {equals,         selection_token,          nullptr,        0,         Flow::complete, false, step_13,        selection_request},
    {equals,         closing_token,            apply_now,      0,         Flow::complete, false, step_16,        command_prompt},
    {is_value,       0,                        end_prologue,   0,         Flow::complete, false, step_3,         command_prompt},
};
constexpr Row first_rows[] = {
    {answers_prompt, 0,                        choose,         first,     Flow::complete, true,  step_5,         command_prompt},
    {any_token,      0,                        nullptr,        0,         Flow::complete, true,  step_6,         dispatch},
    {is_value,       0,                        nullptr,        0,         Flow::complete, true,  step_6,         dispatch},
};
constexpr Row preset_rows[] = {
    {answers_prompt, 0,                        choose,         preset,    Flow::complete, true,  step_8,         command_prompt},
    {any_token,      0,                        nullptr,        0,         Flow::complete, true,  step_9,         dispatch},
    {is_value,       0,                        nullptr,        0,         Flow::complete, true,  step_9,         dispatch},
};
constexpr Row typed_rows[] = {
    {has_type,       mk::picked_value_type,    store_typed,    typed,     Flow::complete, true,  step_11,        command_prompt},
    {any_token,      0,                        fill_accept,    typed,     Flow::complete, true,  step_12,        dispatch},
};
constexpr Row selection_request_rows[] = {
    {is_value,       0,                        select,         selection, Flow::complete, false, selection_made, selection_store},
    {is_value,       0,                        close_pick,     0,         Flow::complete, false, step_14,        command_prompt},
};
constexpr Row selection_store_rows[] = {
    {any_token,      0,                        fill,           selection, Flow::complete, false, step_15,        dispatch},
    {equals,         mk::value_stored_result,  fill,           selection, Flow::complete, false, step_14,        command_prompt},
    {is_value,       0,                        fill,           selection, Flow::complete, false, step_15,        dispatch},
};
constexpr Row closing_rows[] = {
    {equals,         mk::action_done_result,   restart_marked, 0,         Flow::complete, false, show_all,       command_prompt},
};

using family::act::close_run;
using family::act::open_pick;
using family::act::place_fresh_input;
using family::act::refresh_run;
using family::act::store_pick;
using family::act::take_input;

constexpr kit::State states[] = {
    // label            entry                    parameter  flag   preparation        rows                    endings fallback
    {fresh,             StateEntry::enter,       0,         false, nullptr,           fresh_rows,             finish, go,        command_prompt},
    {command_prompt,    StateEntry::ask_initial, 0,         false, nullptr,           prompt_rows,            both,   go,        dispatch},
    {dispatch,          StateEntry::enter,       0,         false, take_input,        dispatch_rows,          finish, go,        first_label},
    {first_label,       StateEntry::ask,         first,     false, nullptr,           first_rows,             both,   go,        preset_label},
    {preset_label,      StateEntry::ask,         preset,    false, nullptr,           preset_rows,            both,   go,        typed_label},
    {typed_label,       StateEntry::ask,         typed,     false, place_fresh_input, typed_rows,             both,   ask_again},
    {selection_request, StateEntry::enter,       selection, false, open_pick,         selection_request_rows, both,   go,        selection_store},
    {selection_store,   StateEntry::enter,       selection, false, store_pick,        selection_store_rows,   finish, go,        finishing},
    {finishing,         StateEntry::enter,       0,         false, refresh_run,       {},                     none,   stop},
    {closing,           StateEntry::enter,       0,         false, close_run,         closing_rows,           none,   stop},
};

// ORDER: the prompt table and the select tokens, in parameter order.
constexpr int parameter_entries[] = {
    first, form_item::first_choice, preset, form_item::preset, typed, form_item::typed_pick,
    selection, form_item::selection, mk::closing_param, form_item::closing,
};
constexpr int select_tokens[] = {first_choice_token, preset_token, typed_pick_token, selection_token, closing_token};

// Each choice's option list: one option record.
constexpr family::ChoiceRecord first_choice_options[] = {
    {first_choice_option_text, first_choice_option, first_choice_option, first_choice_option}};
constexpr family::ChoiceRecord preset_options[] = {{preset_option_text, preset_option, preset_option, preset_option}};
constexpr family::ChoiceList option_lists[] = {{first, first_choice_options}, {preset, preset_options}};
constexpr int option_sources = 5772;

// ---------------------------------------------------------------- the member

// The field writer: each parameter's variable and field; the choices are
// shown converted through their option lists.
constexpr kit::FieldRow fields[] = {
    // key              variable            field               type               converted
    {first,             first_choice_value, field::first_choice, 0,                true},
    {preset,            preset_value,       field::preset,       0,                true},
    {typed,             picked_value,       field::typed_pick,   mk::field_alt_type},
    {selection,         selection_value,    field::selection},
    {mk::closing_param, closing_value,      field::closing},
};
constexpr kit::FieldWriter field_writer{.roles = &family::field_roles, .rows = fields,
                                        .choice_type = mk::option_list_field_type, .choice_lists = choice_lists};

// The operation the action records: the two choices, the position and the
// selection, without the closing value.
constexpr int recorded[] = {first_choice_value, preset_value, picked_value, selection_value};
constexpr Action action_table{.record = 5740, .record_cells = recorded, .before = BeforeBuild::refresh};

// ORDER Cell: the closures of cells 14 to 21.
constexpr kit::ClosureCell closures[] = {
    {reset_cell,          body<reset, command>},
    {load_values_cell,    body<keyword_entry, command>},
    {keep_selection_cell, body<store_marked_selection, command>},
    {apply_preset_cell,   body<apply_preset, command>},
    {set_options_cell,    family::body<family::store_choices, command.member>},
    {action_cell,         body<action, command>},
    {no_action_cell,      body<refresh, command>},
    {idle_cell,           body<idle, command>},
};

constexpr family::PendingStore pending_stores[] = {{selection, keep_selection_cell}};
// The choices keep what the states take with no closure of their own.
constexpr family::Setter setters[] = {{first, first_choice_value, 0}, {preset, preset_value, 0}};

constexpr Command command{
    .member = {
        .cell_count     = cell_count,
        .command_symbol = command_symbol,
        .cells = {
            .current_value      = current_value,
            .step_result        = step_result,
            .bracket_flag       = bracket_flag,
            .action_flag        = action_flag,
            .parameter_table    = parameter_table,
            .choice_lists       = choice_lists,
            .choice_sources     = choice_sources,
            .pending_pick       = pending_pick,
            .initial            = reset_cell,
            .action             = action_cell,
            .alternative_finish = no_action_cell,
            .field_writer       = load_values_cell,
        },
        .start = {
            .parameter_entries = parameter_entries,
            .choice_lists      = option_lists,
            .constant_cell     = choice_sources,
            .constant          = option_sources,
        },
        .pending               = pending_stores,
        .setters               = setters,
        .choice_type           = mk::option_list_field_type,
        .states                = states,
        .select_tokens         = select_tokens,
        .fresh_label           = fresh,
        .finishing_label       = finishing,
        .closing_label         = closing,
        .bad_label_constant    = 5766,
        .bad_label_names_label = true,
    },
    .fields          = &field_writer,
    .apply           = apply_preset_cell,
    .entry_input     = 0,
    .selection_value = selection_value,
    .selection_unit  = 5760,
    .action_table    = &action_table,
};
// clang-format on
static_assert(family::tables_hold(command.member, closures, reset_cell));

constexpr kit::MachineSpec machine = machine_spec(command);
constexpr kit::CommandShape shape{command_symbol, cell_count, closures, kit::machine_body<module, machine>,
                                  trevix3::op::run_command_engine};

}  // namespace

constinit const kit::CommandDefinition definition{kit::main_function<module, shape>, form_function, handlers};

}  // namespace trevix3::preset_choice
