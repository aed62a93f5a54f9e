// The build scripts of the direct-entry commands and draw_regular_polygon,
// which they and the table-sized builds run: what their files share.  The
// top level defines each script under its symbol; the commands' apply
// functions call them through link slots.
#pragma once

#include "kit/command.h"
#include "kit/guarded.h"
#include "trevix3/commands/build_frame.h"

namespace trevix3::script {

// The scripts, each the function defined under its symbol.
void basic_build();
void slope_angle_build();
void regular_polygon_build();
void draw_regular_polygon();
void half_disc_build();
void rectangle_build();
void offset_circle_build();

// Host operations and record types the scripts call (symbol constants of
// trevix3).
namespace op {
inline constexpr int create_named_element = 5992;
inline constexpr int transform_position = 5993;
inline constexpr int project_to_point_2d = 5994;
inline constexpr int add_points = 5995;
inline constexpr int add_circle = 5996;
inline constexpr int apply_profile_to_object_by_amount = 5997;
inline constexpr int finish_named_result = 5999;
inline constexpr int apply_angle_to_element = 6015;
inline constexpr int add_arc = 6022;
inline constexpr int add_line = 6023;
inline constexpr int apply_profile_to_object_by_key = 6024;
inline constexpr int add_rectangle = 6028;
inline constexpr int scale_vector = 6035;
inline constexpr int repeat_around_center = 6036;
inline constexpr int point_2d = 5705;
inline constexpr int draw_regular_polygon = 5950;
}  // namespace op

// Constants and globals several scripts share.
// The angle every script sets script_angle_value (or its own global) to: the
// half turn in the unit of the host's trigonometric functions.
inline constexpr int default_angle_value = 1923;
inline constexpr int script_angle_value = 2250;
// The position a script carries into the work context of its new element,
// then projects to a point_2d: the centre of what it draws.
inline constexpr int build_centre = 1245;
// The work context right after the element is made.
inline constexpr int fresh_work_context = 531;
// transform_position (position, from-key, frame, to-key, context).
inline constexpr int transform_from_key = 533;
inline constexpr int fixed_frame = 534;
inline constexpr int transform_to_key = 535;
// The field type every profile step applies to.
inline constexpr int object_field_type = 234;
// The line kind of add_line.
inline constexpr int line_kind = 1931;

// The saved states every direct-entry script gives back: the work context
// first, the host mode last.
inline constexpr unsigned context_and_mode = kit::save_work_context | kit::save_host_mode;

// set_host_mode (script_host_mode) as a guarded step: how every script opens
// its drawing.
void enter_script_mode(kit::BuildScript& s);

// The element's plane: `position_global` := the script's argument `position`
// carried by transform_position into the work context read right after the
// element was made (kept in fresh_work_context), then projected to a
// point_2d.  Unguarded.
void carry_position(kit::BuildScript& s, int position, int position_global);
// The same with the globals named apart: `context_global` := the work
// context read now, `local_global` := the position carried into it,
// `projected_global` := that carried position projected to a point_2d.
void carry_position(kit::BuildScript& s, int position, int context_global, int local_global, int projected_global);

// The element of basic_build, slope_angle_build and regular_polygon_build:
// their script mode, the element made with `element_name` as its name operand
// and the arguments `selection_value` and `position` among its operands, and
// the position carried into its plane (build_centre).
void open_element(kit::BuildScript& s, int element_name, int selection_value, int position);

// The profile drawn applied to the argument `target_object` by the argument
// `amount` (a guarded step).
void apply_to_target(kit::BuildScript& s, int target_object, int amount);

// One circle of the argument `size` about build_centre (a guarded step).
void add_centred_circle(kit::BuildScript& s, int size);

// The element of half_disc_build, rectangle_build and offset_circle_build:
// create_named_element (525, 526, element_name, 1925, 1926, position, 1927,
// last), `last` made inside the step: a constant, or the first element of an
// argument (car, as the host takes it).
void create_element(kit::BuildScript& s, int element_name, int position, kit::Operand last);
void create_element_with_first(kit::BuildScript& s, int element_name, int position, int list);

// The outline applied to the target object by key (a guarded step), with the
// amount twice the angle global `angle`, read inside the step.
void apply_to_target_by_key(kit::BuildScript& s, int target_object, int angle);

}  // namespace trevix3::script
