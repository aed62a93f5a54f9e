// preset_choice_command: its member of the direct-entry family, its step
// machine, its closures and its main function.  The machine is the
// direct-entry menu: a choice step that takes nothing passes on to the next
// parameter, the position is asked again, and a selection that stores
// nothing ends the call at the finishing label.  Its own closures are the
// reset and the preset build; the rest are the families' bodies.
#include "trevix3/commands/direct_entry_steps.h"
#include "trevix3/commands/preset_choice.h"

namespace trevix3::preset_choice {
namespace {

using family::NIL;
using family::var;
using family::vv;
using namespace direct_entry;
using namespace direct_entry::act;
using K = StepKind;

extern const Command command;

// Its labels; the selection's store is two labels on.
enum Label : int {
  first_label = 11,
  preset_label = 12,
  typed_label = 13,
  selection_request = 14,
  finishing = 17,
  closing_label = 18,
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
  c.funcall(store_choice_cell, {vv(first.key), vv(first_choice_store_value)});
  c.funcall(store_choice_cell, {vv(preset.key), vv(preset_first_store_value)});
  var(c, first_choice_value) = vv(first_choice_option);
  c.funcall(store_choice_cell, {vv(preset.key), family::global(preset_store_value)});
  var(c, preset_value) = family::global(preset_initial);
  var(c, picked_value) = NIL;
  c.call(trevix3::op::mark_value, {NIL});
  var(c, selection_value) = NIL;
  var(c, closing_value) = NIL;
  for (const kit::family::Parameter& row : d.fields->rows) family::fill(c, d.member, row.key);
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

// The steps, in parameter order: kind, parameter, select token, label, the
// key the dispatch signals on the token, and the keys of the step's rows
// (direct_entry_steps.h gives each kind's keys in order).
// clang-format off
constexpr Step step_list[] = {
    // kind        parameter      token            label              dispatch rows
    {K::choice,    first.key,     first.token,     first_label,       step_4,  {step_5, step_6}},
    {K::choice,    preset.key,    preset.token,    preset_label,      step_7,  {step_8, step_9}},
    {K::typed,     typed.key,     typed.token,     typed_label,       step_10, {step_11, step_12}},
    {K::selection, selection.key, selection.token, selection_request, step_13, {selection_made, step_14, step_15}},
};
constexpr Steps steps{
    .steps = step_list, .fresh_key = step_1, .prompt_key = step_2, .prologue_key = step_3, .closing_key = step_16,
    .show_all_key = show_all, .finishing = finishing, .finish = family::act::refresh_run,
    .closing = closing_label, .restart = restart_marked,
};
using machine_table = StepMachine<steps>;

// Each choice's option list: one option record.
constexpr family::ChoiceRecord first_choice_options[] = {
    {first_choice_option_text, first_choice_option, first_choice_option, first_choice_option}};
constexpr family::ChoiceRecord preset_options[] = {{preset_option_text, preset_option, preset_option, preset_option}};
constexpr family::ChoiceList option_lists[] = {{first.key, first_choice_options}, {preset.key, preset_options}};
constexpr int option_sources = 5772;

// ---------------------------------------------------------------- the member

// The field writer: each parameter's variable and field, from the
// parameters' rows (which also make the prompt table at every start); the
// choices are shown converted through their option lists.
constexpr kit::FieldWriter field_writer{.roles = &family::field_roles, .rows = parameters,
                                        .choice_type = mk::option_list_field_type, .choice_lists = choice_lists};

// The operation the action records: the two choices, the position and the
// selection, without the closing value.
constexpr int recorded[] = {first_choice_value, preset_value, picked_value, selection_value};
constexpr Action action_table{.record = 5740, .record_cells = recorded, .before = BeforeBuild::refresh};

// ORDER Cell: the closures of cells 14 to 21.
constexpr kit::ClosureCell closures[] = {
    {init_values_cell,     body<reset, command>},
    {fill_fields_cell,     body<keyword_entry, command>},
    {keep_selection_cell,  body<store_marked_selection, command>},
    {apply_preset_cell,    body<apply_preset, command>},
    {store_choice_cell,    family::body<family::shared::store_choice, command.member>},
    {action_cell,          body<action, command>},
    {clear_selection_cell, body<refresh, command>},
    {idle_cell,            body<idle, command>},
};

constexpr family::PendingStore pending_stores[] = {{selection.key, keep_selection_cell}};
// The choices keep what the states take with no closure of their own.
constexpr family::Setter setters[] = {{first.key, first_choice_value, 0}, {preset.key, preset_value, 0}};

constexpr Command command{
    .member = {
        .cell_count            = cell_count,
        .cells                 = kit::family::cells_by_role<Cell>(),
        .command_symbol        = command_symbol,
        .departures            = {.bad_label_names_label = true},
        .parameters            = parameters,
        .start = {
            .choice_lists      = option_lists,
            .constant_cell     = choice_sources,
            .constant          = option_sources,
        },
        .pending               = pending_stores,
        .setters               = setters,
        .choice_type           = mk::option_list_field_type,
        .states                = machine_table::states,
        .fresh_label           = fresh,
        .finishing_label       = finishing,
        .closing_label         = closing_label,
        .bad_label_constant    = 5766,
    },
    .fields          = &field_writer,
    .apply           = apply_preset_cell,
    .entry_input     = 0,
    .selection_value = selection_value,
    .selection_unit  = 5760,
    .action_table    = &action_table,
};
// clang-format on

}  // namespace

constinit const kit::CommandDefinition definition =
    family::definition<command.member, closures>(form_function, handlers);

}  // namespace trevix3::preset_choice
