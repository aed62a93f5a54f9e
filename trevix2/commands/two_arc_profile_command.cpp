// two_arc_profile_command: its constants, one descriptor over the profile
// commands' shared tables (profile_command.h), and its mode helper.  Its
// build trigger reads two table values, the first diameter and the amount,
// and derives the second diameter and the circle's from the first; its build
// draws four lines and two arcs and a circle (two_arc_profile_build).
#include "trevix2/commands/profile_command.h"

namespace trevix2::two_arc_profile {
namespace {

using family::BuildArgument;
using namespace profile;

// The build trigger's globals, set in this order.
constexpr int trigger_first_value = 5469;
constexpr int trigger_amount_value = 5472;
constexpr int trigger_second_value = 5474;
constexpr int trigger_circle_value = 5476;

// clang-format off
constexpr TableStep table_steps[] = {
    // op               global                 column or factor  scaled global
    {TableStep::read,   trigger_first_value,   5471},
    {TableStep::read,   trigger_amount_value,  5473},
    {TableStep::scale,  trigger_second_value,  5475,             trigger_first_value},
    {TableStep::scale,  trigger_circle_value,  5477,             trigger_first_value},  // two_arc_size_factor
};

// The seven arguments of two_arc_profile_build, by position.
constexpr BuildArgument build_arguments[] = {
    {BuildArgument::global, trigger_first_value},   // 1 first_diameter
    {BuildArgument::global, trigger_second_value},  // 2 second_diameter
    {BuildArgument::cell,   pick_value},            // 3 position
    {BuildArgument::cell,   object_value},          // 4 target_object
    {BuildArgument::global, trigger_amount_value},  // 5 profile_amount
    {BuildArgument::global, trigger_circle_value},  // 6 circle_diameter
    {BuildArgument::cell,   selection_value},       // 7 create_value_list
};

// The choice record (116 a 118 b 120 c choice_option_key d); its last three
// values are the form's choice triple.
constexpr family::ChoiceRecord choice_records[] = {{5394, 5395, 5396, 5397}};

constexpr Twin twin{
    .command_symbol = 5387,
    .form_symbol    = 6380,  // two_arc_profile_form
    .mode_helper    = 5529,  // two_arc_profile_mode
    .window_param   = 5398,
    .window_token   = 5410,
    //             entry  load   plain  form entry
    .window    = {5399, 5450, 5451, 5491},
    .target    = {5400, 5452, 5453, 5496},
    .pick      = {5402, 5454, 5455, 5501},
    .selection = {5403, 5456, 5457, 5503},
    .choice    = {5404, 5458, 5388, 5507},  // the plain field is the mode's choice field
    .aux       = {5406, 5459, 5460, 5509},
    .closing   = {5407, 5461, 5462, 5512},
    .kept_window = 5382,
    //        field  action global  table global  field 0       any other number
    .mode = {5388,  5383,          5385,         {5389, 5390}, {5391, 5392}},
    .choice_records    = choice_records,
    .choice_candidates = 5437,
    .keys = {
        .close = 5515, .open = 5517, .show_all = 5445, .tag_first = 5554, .tag_second = 5556,
        //          1     2     3     4     5     6     7     8     9     10    11    12
        .steps = {5408, 5409, 5420, 5411, 5421, 5422, 5424, 5412, 5425, 5427, 5414, 5428,
        //          13    14    15    16    17    18    19    20    21    22    23
                  5430, 5415, 5433, 5435, 5416, 5439, 5441, 5418, 5442, 5444, 5419},
    },
    .selection_delivered_key = 5432,
    .selection_alt_key       = 5436,
    .selection_unit          = 5431,
    .bad_label               = 5446,
    .reset_target            = 5447,
    .operation_name          = 5487,
    .aux_window              = 5482,
    .table_steps             = table_steps,
    .build_script            = 6381,  // two_arc_profile_build
    .build_arguments         = build_arguments,
    .trigger_target          = 5478,
    .form_tag                = 5516,
    .panel_tag               = 5555,
    .first_text              = 5518,
    .form = {
        .name = 5488, .form_name = 5489, .title = 5490, .tail = 5514,
        .window_text = 5492, .window_second_text = 5493,
        .first_caption = {5494, 5495}, .second_caption = {5499, 5500}, .third_caption = {5505, 5506},
        .target_text = 5497, .position_text = 5502, .selection_text = 5504, .choice_text = 5508,
        .aux_text = 5510, .closing_text = 5513,
        .first_marker = 5498, .second_marker = 5511,
    },
};
// clang-format on

using command = Command<twin>;

}  // namespace

constinit const kit::CommandDefinition definition = command::definition;

void mode_helper() { profile::run_mode_helper(twin.mode); }

}  // namespace trevix2::two_arc_profile
