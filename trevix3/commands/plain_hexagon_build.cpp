// plain_hexagon_build: the build script of plain_hexagon_command.  It creates
// its element on the selection or on the item list (build variant 0 or not),
// carries the position into the element's plane (build_centre), draws a
// circle of the size about it and applies its profile by the depth, sets a
// value (3346 * size) at a fixed location, finds an item in the current
// object and applies a constant to it, and draws a hexagon of the hexagon
// size across flats about build_centre, applied by the profile amount.  It
// finishes its named result and gives back the work context and the host
// mode, also when an error leaves it after it saved them.
#include "trevix3/commands/table_sized_builds.h"

namespace trevix3::script {
namespace {

using kit::A;
using kit::C;
using kit::G;

// The arguments, by position.
enum : int {
  depth = 1,
  position,
  selection,
  item_list,
  object,
  size,
  hexagon_size,
  profile_amount,
  variant_flag,
  parameter_count = variant_flag,
};

constexpr int location_amount = 3345;  // the value set at the location
constexpr int location_factor = 3346;  // of the size

constexpr FirstElement first_element{3343, 3344, 0};
constexpr int applied_to_found = 3352;  // the object the top level reads at load
constexpr int result_name = 3353;

void build(kit::BuildScript& s) {
  enter_script_mode(s);
  create_first_element(s, first_element, variant_flag, selection, position, item_list);
  carry_position(s, position, build_centre);
  add_centred_circle(s, size);
  profile_by_depth(s, A(object), A(depth));
  s.set_global(location_amount, number_times(s.value(C(location_factor)), s.arg(size)));
  s.step(op::set_value_at_location, {C(3347), C(3348), C(3349), C(3350), C(3351), G(location_amount)});
  find_and_apply(s, applied_to_found);
  fixed_settings(s);
  hexagon_about(s, s.arg(hexagon_size), build_centre, 0);
  profile_by_amount(s, A(profile_amount));
  finish_result(s, result_name);
}

}  // namespace

void plain_hexagon_build() { run_script(parameter_count, context_and_mode, build); }

}  // namespace trevix3::script
