// four_variant_round_build: the build script of four_variant_round_command.
// It creates its element on the reference or on the first selected item (by
// build_variant_flag; the second way sets script_angle_value to its default
// and applies it to the element), carries the position into the element's
// plane (build_centre), draws two circles about it whose sizes are half the
// two diameters (halved inside their steps), applies the profile to the
// target by the amount and finishes its named result.  It gives back the
// current object, the work context and the host mode, also when an error
// leaves it.
#include "trevix3/commands/table_sized_builds.h"

namespace trevix3::script {
namespace {

using kit::A;
using kit::C;
using kit::fixnum;
using kit::G;

// The arguments, by position.
enum : int {
  first_circle_diameter = 1,
  second_circle_diameter,
  profile_amount,
  target_object,
  placement_position,
  placement_reference,
  selected_item_list,
  parameter_count = selected_item_list,
};

constexpr int circle_kind = 537;
constexpr ReferenceElement element{4298, 4299, 4300};

void circle_of_half(kit::BuildScript& s, int diameter) {
  s.step_of_calls([&] {
    LAOBJ* centre = s.global(build_centre);
    LAOBJ* size = halved(s, s.arg(diameter));
    s.call(op::add_circle, {s.value(C(circle_kind)), centre, size});
  });
}

void build(kit::BuildScript& s) {
  enter_script_mode(s);
  s.arg(selected_item_list) = car(s.arg(selected_item_list));
  create_reference_element(s, element, placement_reference, placement_position, selected_item_list);
  carry_position(s, placement_position, build_centre);
  circle_of_half(s, first_circle_diameter);
  circle_of_half(s, second_circle_diameter);
  apply_to_target(s, target_object, profile_amount);
  finish_result(s, 4301);
}

}  // namespace

void four_variant_round_build() { run_script(parameter_count, kit::save_all_states, build); }

}  // namespace trevix3::script
