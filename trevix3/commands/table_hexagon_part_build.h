// table_hexagon_part_build: the build script of table_hexagon_part_command,
// defined by the top level under its symbol; the command's apply runs it
// through its link slot with eight arguments, the last four read from host
// tables.
#pragma once

namespace trevix3::script {

void table_hexagon_part_build();

namespace table_hexagon_part {

// The arguments, by position.  The script computes with two of them outside
// any guarded step: the width it halves and the offset it makes the axis
// points of (an error there gives the saved states back and goes on to the
// caller); the command's apply refuses a value that is no number before it
// runs the script.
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

}  // namespace table_hexagon_part
}  // namespace trevix3::script
