// concentric_circles_a_command and concentric_circles_b_command: their
// constants and mode helpers.  The second command is the first with other
// constants: one descriptor, written with the first command's constants, is
// made for each command through a correspondence (the identity for the
// first, `second_command_constant` for the second), over the tables both
// share (concentric_circles_command.h).
#include "trevix2/commands/concentric_circles_commands.h"

#include "trevix2/commands/concentric_circles_command.h"

namespace trevix2::concentric {
namespace {

using Correspondence = int (*)(int);

constexpr int first_command_constant(int n) { return n; }

// The constant of concentric_circles_b_command that stands where
// concentric_circles_a_command has constant n: its unit, globals, command
// symbol, parameters, fields and step keys move up by 232, its window and
// operation constants by 233, its form constants, handler keys and texts
// and mode helper by 231; every other constant (the module-wide ones, those
// of the build trigger) stays.
constexpr int second_command_constant(int n) {
  if (n >= 5893 && n <= 5997) return n + 232;
  if (n >= 6003 && n <= 6008) return n + 233;
  if (n >= 6012 && n <= 6124) return n + 231;
  if (n == 6384) return 6385;  // the form function
  return n;
}

// The descriptor of the command whose constants `c` gives, written with
// concentric_circles_a_command's.
// clang-format off
constexpr Twin twin(Correspondence c) {
  return {
      .command_symbol = c(5923),
      .form_symbol    = c(6384),  // _form
      .mode_helper    = c(6052),  // _mode
      .window_param   = c(5938),
      .window_token   = c(5948),
      .fields = {{
          //  entry    load     plain    form entry
          {c(5939), c(5985), c(5986), c(6015)},  // window
          {c(5940), c(5987), c(5988), c(6020)},  // target
          {c(5941), c(5989), c(5990), c(6025)},  // pick
          {c(5942), c(5991), c(5992), c(6027)},  // selection
          {c(5943), c(5993), c(5924), c(6031)},  // choice: the plain field is the mode's choice field
          {c(5944), c(5994), c(5995), c(6033)},  // aux
          {c(5945), c(5996), c(5997), c(6035)},  // closing
      }},
      .kept_window = c(5918),
      .kept_choice = c(5917),
      //        field     action global  table global  field 0               any other number
      .mode = {c(5924),  c(5919),       c(5921),      {c(5925), c(5926)},  {c(5927), c(5928)}},
      // The choice records (116 a 118 b 120 c choice_option_key d).
      .choice_records = {{{c(5930), c(5931), c(5932), c(5933)}, {c(5934), c(5935), c(5936), c(5937)}}},
      .choice_candidates = c(5975),
      .keys = {
          .close = c(6038), .open = c(6040), .show_all = c(5983), .tag_first = c(6077), .tag_second = c(6079),
          //             1        2        3        4        5        6        7        8
          .steps = {c(5946), c(5947), c(5956), c(5949), c(5957), c(5958), c(5960), c(5950),
          //             9        10       11       12       13       14       15       16
                    c(5963), c(5965), c(5951), c(5966), c(5968), c(5952), c(5971), c(5973),
          //             17       18       19       20       21       22       23
                    c(5953), c(5977), c(5979), c(5954), c(5980), c(5982), c(5955)},
      },
      .target_delivered_key    = c(5962),
      .selection_delivered_key = c(5970),
      .selection_alt_key       = c(5974),
      .target_unit             = c(5961),
      .selection_unit          = c(5969),
      .bad_label               = c(5984),
      .operation_name          = c(6008),
      .aux_window              = c(6003),
      .form_tag                = c(6039),
      .panel_tag               = c(6078),
      .first_text              = c(6041),
      .form = {
          .name = c(6012), .form_name = c(6013), .title = c(6014), .tail = c(6037),
          .window_text = c(6016), .window_second_text = c(6017),
          .first_caption = {c(6018), c(6019)}, .second_caption = {c(6023), c(6024)},
          .third_caption = {c(6029), c(6030)},
          .target_text = c(6021), .position_text = c(6026), .selection_text = c(6028), .choice_text = c(6032),
          .aux_text = c(6034), .closing_text = c(6036),
          .first_marker = c(6022), .second_marker = 0,
          .target_type = form::object_field_type,
      },
  };
}
// clang-format on

constexpr Twin first_twin = twin(first_command_constant);
constexpr Twin second_twin = twin(second_command_constant);

using first_command = Command<first_twin>;
using second_command = Command<second_twin>;

}  // namespace
}  // namespace trevix2::concentric

namespace trevix2::concentric_circles_a {
constinit const kit::CommandDefinition definition = concentric::first_command::definition;
void mode_helper() { profile::run_mode_helper(concentric::first_twin.mode); }
}  // namespace trevix2::concentric_circles_a

namespace trevix2::concentric_circles_b {
constinit const kit::CommandDefinition definition = concentric::second_command::definition;
void mode_helper() { profile::run_mode_helper(concentric::second_twin.mode); }
}  // namespace trevix2::concentric_circles_b
