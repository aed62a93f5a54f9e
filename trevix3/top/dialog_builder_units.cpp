// The last stretch of trevix3's top level: units 18 to 24, the dialog and
// selection commands and the part builders.  Each build script here is
// defined in the prologue of the unit after its command's, right after the
// load-time reads of the constants it uses.  Unit 24's close is the
// initializer's last form.

#include "trevix3/commands/constants.h"
#include "trevix3/commands/fixed_part_builds.h"
#include "trevix3/commands/fixed_part_commands.h"
#include "trevix3/commands/preset_choice.h"
#include "trevix3/commands/single_action_direct.h"
#include "trevix3/commands/table_hexagon_part.h"
#include "trevix3/commands/table_hexagon_part_build.h"
#include "trevix3/commands/table_sized_builds.h"
#include "trevix3/commands/three_list_selection.h"
#include "trevix3/commands/toggle_item_dialog.h"
#include "trevix3/top/entries.h"
#include "trevix3/top/forms.h"

namespace trevix3 {
namespace {

using kit::C;
using kit::F;
using kit::NIL_;
using kit::Operand;
using namespace entry;

// ---------------------------------------------------------- entry definitions
// clang-format off
//                                      name  common  second  third  fifth  choice  last
constexpr auto short_4799 = short_five( 4799,   4800,   4801,  4802,  4803,         4804);
constexpr auto short_5280 = short_six(  5280,   5281,   5282,  5283,  5284,   5285, 5286);
constexpr auto short_5287 = short_six(  5287,   5288,   5289,  5290,  5291,   5292, 5293);
// clang-format on

// ------------------------------------------------------- functions outside units
// clang-format off
//                                                                    symbol  property  function
constexpr kit::FunctionDefinition four_variant_round_build_definition{  5963,     6073, script::four_variant_round_build};
constexpr kit::FunctionDefinition fixed_hexagon_part_build_definition{  5967,     6083, script::fixed_hexagon_part_build};
constexpr kit::FunctionDefinition table_hexagon_part_build_definition{  5969,     6086, script::table_hexagon_part_build};
constexpr kit::FunctionDefinition fixed_outline_part_build_definition{  5971,     6089, script::fixed_outline_part_build};
// clang-format on

// The host lookup whose result one global of unit 23 keeps:
// read_object_entry(find_named_object(object_field_type, 1307, 5718), 5719, 5720).
constexpr Operand find_preset_operands[] = {C(k::object_field_type), C(k::named_object_class), C(5718)};
constexpr kit::ValueCall find_preset{k::find_named_object, nullptr, find_preset_operands};
constexpr Operand read_preset_operands[] = {C(5719), C(5720)};
constexpr kit::ValueCall read_preset{k::read_object_entry, &find_preset, read_preset_operands};

// ---------------------------------------------------------------------- units
// Each row: command, unit property, mode helper, main function's property,
// form function and its property (0 for none), form name, flag, then the
// command's definition and handler count.
// clang-format off
constexpr kit::Unit toggle_item_dialog_unit = kit::command_unit(
    4304, 4308, {4503, 6074, toggle_item_dialog::mode_helper}, 6075, 5964, 6076, 4453, false,
    toggle_item_dialog::definition, toggle_item_dialog::handler_count);
constexpr kit::Unit three_list_selection_unit = kit::command_unit(
    4805, 4806, none, 6077, 5965, 6078, 4959, true,
    three_list_selection::definition, three_list_selection::handler_count);
constexpr kit::Unit fixed_hexagon_part_unit = kit::command_unit(
    5145, 5146, none, 6079, 5966, 6080, 5187, false,
    fixed_hexagon_part::definition, fixed_hexagon_part::handler_count);
constexpr kit::Unit table_hexagon_part_unit = kit::command_unit(
    5302, 5303, none, 6084, 5968, 6085, 5395, false,
    table_hexagon_part::definition, table_hexagon_part::handler_count);
constexpr kit::Unit fixed_outline_part_unit = kit::command_unit(
    5584, 5585, none, 6087, 5970, 6088, 5626, false,
    fixed_outline_part::definition, fixed_outline_part::handler_count);
constexpr kit::Unit preset_choice_unit = kit::command_unit(
    5727, 5728, none, 6090, 5974, 6091, 5789, false,
    preset_choice::definition, preset_choice::handler_count);
constexpr kit::Unit single_action_direct_unit = kit::command_unit(
    5920, 5921, none, 6092, 0, 0, 5927, true,
    single_action_direct::definition, single_action_direct::handler_count);
// clang-format on

// ---------------------------------------------------------------------- forms
// clang-format off
constexpr kit::TopForm forms[] = {
    // unit 18: toggle_item_dialog_command
    kit::define(four_variant_round_build_definition),
    kit::set(4302, F(0)),
    kit::set(4303, NIL_),                    // toggle_item_dialog_window_state
    kit::unit(toggle_item_dialog_unit),

    // unit 19: three_list_selection_command
    kit::call(k::define_entry_short, short_4799),
    kit::unit(three_list_selection_unit),

    // unit 20: fixed_hexagon_part_command
    kit::unit(fixed_hexagon_part_unit),

    // unit 21: table_hexagon_part_command; the six reads are the objects
    // that fixed_hexagon_part_build uses
    kit::load_read(5259),
    kit::load_read(5262),
    kit::load_read(5266),
    kit::load_read(5268),
    kit::load_read(5270),
    kit::load_read(5277),
    kit::define(fixed_hexagon_part_build_definition),
    kit::call(k::define_entry_short, short_5280),
    kit::call(k::define_entry_short, short_5287),
    kit::set(           5294, C(5295)),      // table_hexagon_part_first_row_choices
    kit::set(           5296, C(5297)),      // table_hexagon_part_second_row_choices
    kit::set_from_global(5298, 5294),        // table_hexagon_part_row_choices: the first row choices
    kit::set(           5299, F(0)),         // table_hexagon_part_last_variant
    kit::set(           5300, C(5301)),      // table_hexagon_part_last_row
    kit::unit(table_hexagon_part_unit),

    // unit 22: fixed_outline_part_command
    kit::load_read(5577),                    // table_hexagon_part_mark_value
    kit::define(table_hexagon_part_build_definition),
    kit::unit(fixed_outline_part_unit),

    // unit 23: preset_choice_command
    kit::load_read(5707),                    // fixed_outline_part_mark_value
    kit::define(fixed_outline_part_build_definition),
    kit::set_from_call( 5717, read_preset),  // what the host finds under 5718
    kit::set(           5721, C(5722)),      // preset_choice_preset_store_source
    kit::set_from_global(5723, 5721),        // preset_choice_preset_store_value
    kit::set(           5724, C(5725)),      // preset_choice_preset_initial
    kit::set(           5726, NIL_),
    kit::unit(preset_choice_unit),

    // unit 24: single_action_direct_command
    kit::unit(single_action_direct_unit),
};
// clang-format on

}  // namespace

constinit const std::span<const kit::TopForm> dialog_builder_forms{forms};

}  // namespace trevix3
