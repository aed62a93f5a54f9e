// four_arc_profile_command: its constants, one descriptor over the profile
// commands' shared tables (profile_command.h), and its mode helper.  Its
// build trigger reads three table values, the third diameter, the second and
// the amount, and derives the first diameter from the second; its build
// draws five lines and four arcs (four_arc_profile_build).  Its form has no
// second marker entry, and its choice two choices.
#include "trevix2/commands/profile_command.h"

namespace trevix2::four_arc_profile {
namespace {

using family::BuildArgument;
using namespace profile;

// The build trigger's globals, set in this order.
constexpr int trigger_third_value = 5745;
constexpr int trigger_second_value = 5474;
constexpr int trigger_first_value = 5469;
constexpr int trigger_amount_value = 5472;

// clang-format off
constexpr TableStep table_steps[] = {
    // op               global                 column or factor  scaled global
    {TableStep::read,   trigger_third_value,   5471},
    {TableStep::read,   trigger_second_value,  5746},
    {TableStep::scale,  trigger_first_value,   5747,             trigger_second_value},
    {TableStep::read,   trigger_amount_value,  5473},
};

// The seven arguments of four_arc_profile_build, by position.
constexpr BuildArgument build_arguments[] = {
    {BuildArgument::global, trigger_first_value},   // 1 first_diameter
    {BuildArgument::global, trigger_second_value},  // 2 second_diameter
    {BuildArgument::global, trigger_third_value},   // 3 third_diameter
    {BuildArgument::cell,   pick_value},            // 4 position
    {BuildArgument::cell,   object_value},          // 5 target_object
    {BuildArgument::global, trigger_amount_value},  // 6 profile_amount
    {BuildArgument::cell,   selection_value},       // 7 create_value_list
};

// The choice records (116 a 118 b 120 c choice_option_key d); their last
// three values are the form's choice triples.
constexpr family::ChoiceRecord choice_records[] = {{5672, 5673, 5674, 5675}, {5676, 5677, 5678, 5679}};

constexpr Twin twin{
    .command_symbol = 5665,
    .form_symbol    = 6382,  // four_arc_profile_form
    .mode_helper    = 5797,  // four_arc_profile_mode
    .window_param   = 5680,
    .window_token   = 5690,
    //             entry  load   plain  form entry
    .window    = {5681, 5728, 5729, 5760},
    .target    = {5682, 5730, 5731, 5765},
    .pick      = {5683, 5732, 5733, 5770},
    .selection = {5684, 5734, 5735, 5772},
    .choice    = {5685, 5736, 5666, 5776},  // the plain field is the mode's choice field
    .aux       = {5686, 5737, 5738, 5778},
    .closing   = {5687, 5739, 5740, 5780},
    .kept_window = 5660,
    //        field  action global  table global  field 0       any other number
    .mode = {5666,  5661,          5663,         {5667, 5668}, {5669, 5670}},
    .choice_records    = choice_records,
    .choice_candidates = 5715,
    .keys = {
        .close = 5783, .open = 5785, .show_all = 5723, .tag_first = 5822, .tag_second = 5824,
        //          1     2     3     4     5     6     7     8     9     10    11    12
        .steps = {5688, 5689, 5698, 5691, 5699, 5700, 5702, 5692, 5703, 5705, 5693, 5706,
        //          13    14    15    16    17    18    19    20    21    22    23
                  5708, 5694, 5711, 5713, 5695, 5717, 5719, 5696, 5720, 5722, 5697},
    },
    .selection_delivered_key = 5710,
    .selection_alt_key       = 5714,
    .selection_unit          = 5709,
    .bad_label               = 5724,
    .reset_target            = 5725,
    .operation_name          = 5756,
    .aux_window              = 5751,
    .table_steps             = table_steps,
    .build_script            = 6383,  // four_arc_profile_build
    .build_arguments         = build_arguments,
    .trigger_target          = 5748,
    .form_tag                = 5784,
    .panel_tag               = 5823,
    .first_text              = 5786,
    .form = {
        .name = 5757, .form_name = 5758, .title = 5759, .tail = 5782,
        .window_text = 5761, .window_second_text = 5762,
        .first_caption = {5763, 5764}, .second_caption = {5768, 5769}, .third_caption = {5774, 5775},
        .target_text = 5766, .position_text = 5771, .selection_text = 5773, .choice_text = 5777,
        .aux_text = 5779, .closing_text = 5781,
        .first_marker = 5767, .second_marker = 0,
    },
};
// clang-format on

using command = Command<twin>;

}  // namespace

constinit const kit::CommandDefinition definition = command::definition;

void mode_helper() { profile::run_mode_helper(twin.mode); }

}  // namespace trevix2::four_arc_profile
