// The first stretch of trevix2's top level: the module's first two entry
// definitions, the units of the round and slot feature commands (commands 1
// to 4), and the build scripts defined among them.

#include "trevix2/commands/constants.h"
#include "trevix2/commands/round_feature.h"
#include "trevix2/commands/round_feature_subpanel.h"
#include "trevix2/commands/slot_feature.h"
#include "trevix2/top/entries.h"
#include "trevix2/top/forms.h"
#include "trevix2/top/functions.h"

namespace trevix2 {
namespace {

using kit::C;
using kit::F;
using kit::NIL_;
using namespace entry;

// ---------------------------------------------------------- entry definitions
// clang-format off
//                                                 name  common  second  third  fifth  choice  last
constexpr auto short_0  = short_six(                  0,      2,      4,     6,     8,     10,   12);
//                                                 name  first   second  common  last
constexpr auto long_13  = long_nine(                 13,     15,     17,     18,    29);
// clang-format on

// ------------------------------------------------------- functions outside units
// clang-format off
//                                                                  symbol  property  function
constexpr kit::FunctionDefinition round_feature_build_definition{    6361,     6411, round_feature_build};
constexpr kit::FunctionDefinition slot_feature_build_definition{     6367,     6421, slot_feature_build};
constexpr kit::FunctionDefinition draw_slot_outline_definition{      6368,     6429, draw_slot_outline};
// clang-format on

// -------------------------------------------------------------- step handlers
// ORDER: registration order: close, open, show_all, tag_first, tag_second,
// then the step handlers from step 1 on.
// clang-format off

// slot_feature_subpanel_command: 47 handlers.
constexpr kit::HandlerRegistration slot_feature_subpanel_handlers[] = {
    // key  body                                      stored under
    { 2087, slot_feature_subpanel_on_close},       // slot_feature_subpanel_key_close
    { 2089, slot_feature_subpanel_on_open},        // slot_feature_subpanel_key_open
    { 1993, slot_feature_subpanel_on_show_all},    // slot_feature_subpanel_key_show_all
    { 2193, slot_feature_subpanel_on_tag_first},   // slot_feature_subpanel_key_tag_first
    { 2195, slot_feature_subpanel_on_tag_second},  // slot_feature_subpanel_key_tag_second
    { 1921, slot_feature_subpanel_on_step_1},      // slot_feature_subpanel_key_step_1
    { 1922, slot_feature_subpanel_on_step_2},      // slot_feature_subpanel_key_step_2
    { 1940, slot_feature_subpanel_on_step_3},      // slot_feature_subpanel_key_step_3
    { 1924, slot_feature_subpanel_on_step_4},      // slot_feature_subpanel_key_step_4
    { 1941, slot_feature_subpanel_on_step_5},      // slot_feature_subpanel_key_step_5
    { 1942, slot_feature_subpanel_on_step_6},      // slot_feature_subpanel_key_step_6
    { 1944, slot_feature_subpanel_on_step_7},      // slot_feature_subpanel_key_step_7
    { 1925, slot_feature_subpanel_on_step_8},      // slot_feature_subpanel_key_step_8
    { 1947, slot_feature_subpanel_on_step_9},      // slot_feature_subpanel_key_step_9
    { 1949, slot_feature_subpanel_on_step_10},     // slot_feature_subpanel_key_step_10
    { 1926, slot_feature_subpanel_on_step_11},     // slot_feature_subpanel_key_step_11
    { 1950, slot_feature_subpanel_on_step_12},     // slot_feature_subpanel_key_step_12
    { 1952, slot_feature_subpanel_on_step_13},     // slot_feature_subpanel_key_step_13
    { 1927, slot_feature_subpanel_on_step_14},     // slot_feature_subpanel_key_step_14
    { 1953, slot_feature_subpanel_on_step_15},     // slot_feature_subpanel_key_step_15
    { 1955, slot_feature_subpanel_on_step_16},     // slot_feature_subpanel_key_step_16
    { 1930, slot_feature_subpanel_on_step_17},     // slot_feature_subpanel_key_step_17
    { 1958, slot_feature_subpanel_on_step_18},     // slot_feature_subpanel_key_step_18
    { 1960, slot_feature_subpanel_on_step_19},     // slot_feature_subpanel_key_step_19
    { 1931, slot_feature_subpanel_on_step_20},     // slot_feature_subpanel_key_step_20
    { 1963, slot_feature_subpanel_on_step_21},     // slot_feature_subpanel_key_step_21
    { 1965, slot_feature_subpanel_on_step_22},     // slot_feature_subpanel_key_step_22
    { 1932, slot_feature_subpanel_on_step_23},     // slot_feature_subpanel_key_step_23
    { 1969, slot_feature_subpanel_on_step_24},     // slot_feature_subpanel_key_step_24
    { 1971, slot_feature_subpanel_on_step_25},     // slot_feature_subpanel_key_step_25
    { 1933, slot_feature_subpanel_on_step_26},     // slot_feature_subpanel_key_step_26
    { 1976, slot_feature_subpanel_on_step_27},     // slot_feature_subpanel_key_step_27
    { 1974, slot_feature_subpanel_on_step_28},     // slot_feature_subpanel_key_step_28
    { 1935, slot_feature_subpanel_on_step_29},     // slot_feature_subpanel_key_step_29
    { 1981, slot_feature_subpanel_on_step_30},     // slot_feature_subpanel_key_step_30
    { 1979, slot_feature_subpanel_on_step_31},     // slot_feature_subpanel_key_step_31
    { 1936, slot_feature_subpanel_on_step_32},     // slot_feature_subpanel_key_step_32
    { 1982, slot_feature_subpanel_on_step_33},     // slot_feature_subpanel_key_step_33
    { 2378, slot_feature_subpanel_on_step_34},     // slot_feature_subpanel_key_step_34
    { 2383, slot_feature_subpanel_on_step_35},     // slot_feature_subpanel_key_step_35
    { 1937, slot_feature_subpanel_on_step_36},     // slot_feature_subpanel_key_step_36
    { 1987, slot_feature_subpanel_on_step_37},     // slot_feature_subpanel_key_step_37
    { 1985, slot_feature_subpanel_on_step_38},     // slot_feature_subpanel_key_step_38
    { 1938, slot_feature_subpanel_on_step_39},     // slot_feature_subpanel_key_step_39
    { 1992, slot_feature_subpanel_on_step_40},     // slot_feature_subpanel_key_step_40
    { 1990, slot_feature_subpanel_on_step_41},     // slot_feature_subpanel_key_step_41
    { 1939, slot_feature_subpanel_on_step_42},     // slot_feature_subpanel_key_step_42
};

// clang-format on

// ---------------------------------------------------------------------- units
// One record per command, in definition order.  The mode helper is defined
// right after the unit start; the main function under the command symbol.
// clang-format off
//                                              command  property  mode helper     main function                   property  form function                              form name  flag   handlers
constexpr kit::Unit round_feature_unit = kit::command_unit(107, 110, no_mode_helper, 6413, 6364, 6416, 351, false, round_feature::definition, round_feature::handler_count);
constexpr kit::Unit round_feature_subpanel_unit = kit::command_unit(791, 792, no_mode_helper, 6417, 6366, 6420, 934, false, round_feature_subpanel::definition, round_feature_subpanel::handler_count);
constexpr kit::Unit slot_feature_unit = kit::command_unit(1303, 1304, no_mode_helper, 6430, 6369, 6431, 1459, false, slot_feature::definition, slot_feature::handler_count);
constexpr kit::Unit slot_feature_subpanel_unit {1897,    1898,     no_mode_helper, slot_feature_subpanel_command,  6432,     {6370, 6433, slot_feature_subpanel_form},  2041,      false, slot_feature_subpanel_handlers};
// clang-format on

// ---------------------------------------------------------------------- forms
// clang-format off
constexpr kit::TopForm forms[] = {
    kit::call(k::define_entry_short, short_0),
    kit::call(k::define_entry_long, long_13),
    kit::define(round_feature_build_definition),

    // round_feature_command
    kit::set(  96, F(0)),                 // round_feature_last_angle
    kit::set(  97, C(98)),                // round_feature_size_choices_b
    kit::set(  99, C(100)),               // round_feature_size_choices_a
    kit::set( 101, C(102)),               // round_feature_last_size_choices
    kit::set( 103, F(4)),                 // round_feature_last_size
    kit::set( 104, NIL_),                 // round_feature_last_extra_circle
    kit::set( 105, F(1)),                 // round_feature_last_type
    kit::set( 106, NIL_),                 // round_feature_last_window
    kit::unit(round_feature_unit),

    // round_feature_subpanel_command
    kit::set( 790, NIL_),                 // round_feature_subpanel_last_window
    kit::unit(round_feature_subpanel_unit),

    kit::define(slot_feature_build_definition),
    kit::define(draw_slot_outline_definition),

    // slot_feature_command: the counterparts of round_feature_command's globals
    kit::set(1292, F(0)),
    kit::set(1293, C(1294)),
    kit::set(1295, C(1296)),
    kit::set(1297, C(1298)),
    kit::set(1299, F(4)),
    kit::set(1300, NIL_),
    kit::set(1301, F(1)),
    kit::set(1302, NIL_),
    kit::unit(slot_feature_unit),

    // slot_feature_subpanel_command
    kit::set(1896, NIL_),
    kit::unit(slot_feature_subpanel_unit),
};
// clang-format on

}  // namespace

constinit const std::span<const kit::TopForm> feature_forms{forms};

}  // namespace trevix2
