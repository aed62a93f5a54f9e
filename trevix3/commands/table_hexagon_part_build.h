// table_hexagon_part_build: the build script of table_hexagon_part_command,
// defined by the top level under its symbol; the command's apply runs it
// through its link slot with eight arguments, the last four read from host
// tables.
#pragma once

namespace trevix3::script {

void table_hexagon_part_build();

namespace table_hexagon_part {

// The arguments, by position.
enum Argument : int {
  part_position = 1,
  target_object,
  item_list,
  second_item_list,
  hexagon_width,
  first_profile_amount,
  second_profile_amount,
  axis_offset,
  argument_count = axis_offset,
};

// The arguments the script computes with, outside any guarded step: the
// width it halves and the offset it makes the axis points of.  An apply that
// would pass one that is no number refuses before it runs the script.
inline constexpr Argument computed_arguments[] = {hexagon_width, axis_offset};

}  // namespace table_hexagon_part
}  // namespace trevix3::script
