// The middle stretch of trevix2's top level: the units of the item dialogs
// (commands 5 to 9), the load-time read that item_dialog_build needs, and the
// two module-wide functions defined among them, item_dialog_build and
// set_aux_window_visible.

#include "trevix2/commands/build_scripts.h"
#include "trevix2/commands/constants.h"
#include "trevix2/commands/item_dialog.h"
#include "trevix2/commands/lean_item_dialog.h"
#include "trevix2/commands/refreshing_item_dialog.h"
#include "trevix2/commands/short_item_dialog.h"
#include "trevix2/commands/slot_item_dialog.h"
#include "trevix2/top/entries.h"
#include "trevix2/top/forms.h"

namespace trevix2 {
namespace {

using kit::C;
using kit::F;
using kit::NIL_;
using namespace entry;

// ---------------------------------------------------------- entry definitions
// clang-format off
//                                                 name  common  second  third  fifth  choice  last
constexpr auto short_2405 = short_six(             2405,   2406,   2407,  2408,  2409,   2410, 2411);
constexpr auto short_3372 = short_seven(           3372,   3373,   3374,  3375,  3377,   3378, 3379);
constexpr auto short_3813 = short_seven(           3813,   3814,   3815,  3816,  3817,   3818, 3819);
constexpr auto short_3820 = short_seven(           3820,   3821,   3822,  3823,  3824,   3825, 3826);
//                                                 name  first   second  common  sixth  last
constexpr auto long_2412  = long_eleven(           2412,   2413,   2414,   2415,  2417,  2419);
constexpr auto long_3380  = long_eleven(           3380,   3381,   3382,   3383,  3384,  3385);
constexpr auto long_3827  = long_ten_last(         3827,   3828,   3829,   3830,  3831,  3832);
constexpr auto long_3833  = long_ten_last(         3833,   3834,   3835,   3836,  3837,  3838);
// clang-format on

// The text read at load into the object that item_dialog_build hands to
// apply_to_found_item.
constexpr int found_item_text = 2443;

// ------------------------------------------------------- functions outside units
// clang-format off
//                                                                  symbol  property  function
constexpr kit::FunctionDefinition item_dialog_build_definition{      6371,     6438, item_dialog_build};
constexpr kit::FunctionDefinition set_aux_window_visible_definition{ 6375,     6451, set_aux_window_visible};
// clang-format on

// ---------------------------------------------------------------------- units
// One record per command, in definition order.  The mode helper is defined
// right after the unit start; the main function under the command symbol.
// Columns: command, property, mode helper, main function property, form function
// symbol and property, form name, flag, the command's definition and its number
// of handlers.
// clang-format off
constexpr kit::Unit short_item_dialog_unit = kit::command_unit(2450, 2451, no_mode_helper, 6439, 6372, 6440, 2560, false, short_item_dialog::definition, short_item_dialog::handler_count);
constexpr kit::Unit refreshing_item_dialog_unit = kit::command_unit(2761, 2762, no_mode_helper, 6441, 6373, 6442, 2896, false, refreshing_item_dialog::definition, refreshing_item_dialog::handler_count);
constexpr kit::Unit lean_item_dialog_unit = kit::command_unit(3387, 3391, {3733, 6444, lean_item_dialog::mode_helper}, 6445, 6374, 6446, 3509, false, lean_item_dialog::definition, lean_item_dialog::handler_count);
constexpr kit::Unit item_dialog_unit = kit::command_unit(3845, 3852, {4033, 6453, reference_item_dialog::mode_helper}, 6454, 6376, 6455, 3985, false, reference_item_dialog::definition, reference_item_dialog::handler_count);
constexpr kit::Unit slot_item_dialog_unit = kit::command_unit(4312, 4318, {4491, 6456, slot_item_dialog::mode_helper}, 6457, 6377, 6458, 4441, false, slot_item_dialog::definition, slot_item_dialog::handler_count);
// clang-format on

// ---------------------------------------------------------------------- forms
// clang-format off
constexpr kit::TopForm forms[] = {
    // short_item_dialog_command
    kit::call(k::define_entry_short, short_2405),
    kit::call(k::define_entry_long, long_2412),
    kit::load_read(found_item_text),
    kit::define(item_dialog_build_definition),
    kit::set(2446, C(2447)),
    kit::set(2448, F(31)),
    kit::set(2449, NIL_),
    kit::unit(short_item_dialog_unit),

    // refreshing_item_dialog_command
    kit::set(2750, C(2751)),
    kit::set(2752, C(2753)),
    kit::set(2754, C(2755)),
    kit::set_from_global(2756, 2750),     // starts as global 2750 has just been set
    kit::set(2757, F(0)),
    kit::set(2758, F(0)),
    kit::set(2759, F(0)),
    kit::set(2760, NIL_),
    kit::unit(refreshing_item_dialog_unit),

    // lean_item_dialog_command
    kit::call(k::define_entry_short, short_3372),
    kit::call(k::define_entry_long, long_3380),
    kit::set(3386, NIL_),
    kit::unit(lean_item_dialog_unit),

    kit::define(set_aux_window_visible_definition),

    // item_dialog_command
    kit::call(k::define_entry_short, short_3813),
    kit::call(k::define_entry_short, short_3820),
    kit::call(k::define_entry_long, long_3827),
    kit::call(k::define_entry_long, long_3833),
    kit::set(3839, F(0)),
    kit::set(3840, NIL_),
    kit::set(3841, C(3842)),              // item_dialog_mode_action
    kit::set(3843, C(3844)),              // item_dialog_mode_second
    kit::unit(item_dialog_unit),

    // slot_item_dialog_command: shares item_dialog_command's two mode globals
    kit::set(4308, F(0)),
    kit::set(4309, NIL_),
    kit::set(3841, C(4310)),              // item_dialog_mode_action
    kit::set(3843, C(4311)),              // item_dialog_mode_second
    kit::unit(slot_item_dialog_unit),
};
// clang-format on

}  // namespace

constinit const std::span<const kit::TopForm> item_dialog_forms{forms};

}  // namespace trevix2
