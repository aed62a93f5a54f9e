// The build scripts of the two fixed part commands, fixed_hexagon_part_build
// and fixed_outline_part_build: twins with one frame.  Each takes the
// position, the target object and the item list, saves the current object,
// the work context and the host mode, runs 28 guarded steps whose dimensions
// are all fixed in the script, and gives the three states back by its last
// three steps (work context, current object, host mode), also when an error
// in its unguarded work leaves it; the error then goes on to the caller.  The
// top level defines each under its symbol; the commands' apply functions
// call them through link slots.
#pragma once

#include "trevix3/commands/table_sized_builds.h"

namespace trevix3::script {

// The scripts, each the function defined under its symbol.
void fixed_hexagon_part_build();
void fixed_outline_part_build();

namespace part {

// The arguments of both scripts, by position.
enum : int { position = 1, target_object, item_list, parameter_count = item_list };

// Host operations these scripts call besides those of the other builds.
inline constexpr int mark_object = 6005;
inline constexpr int attach_named_item_to_object = 5998;
inline constexpr int set_keyed_value_at_location = 6183;

// The operand groups both scripts pass.
// The location: head, second, a selector key and its value, tail.
inline constexpr int location_head_token = 5236;
inline constexpr int location_second_token = 5237;
inline constexpr int location_select_key = 5238;
inline constexpr int location_select_value = 5239;
inline constexpr int location_point_key = 5240;
inline constexpr int location_tail_token = 5241;
// The mark key of a found item and of mark_object.
inline constexpr int object_mark_key = 5242;
// apply_angle_to_element (lead, the location, first option, common option,
// last option, angle).
inline constexpr int angle_lead_token = 5243;
inline constexpr int angle_first_option = 5244;
inline constexpr int angle_last_option = 5245;
inline constexpr int common_option_token = 1932;
// set_keyed_value_at_location's keyed triple.
inline constexpr int keyed_value_lead_token = 5246;
inline constexpr int keyed_value_second_token = 5247;
inline constexpr int keyed_value_key = 5248;
// apply_amount_to_element (context, lead, second, common option, amount).
inline constexpr int amount_lead_token = 5249;
inline constexpr int amount_second_token = 5250;
// The named items: (lead, object, key, name, option, tail), attached or
// applied.
inline constexpr int attach_lead_token = 548;
inline constexpr int named_item_key = 549;
inline constexpr int attach_item_option = 551;
inline constexpr int named_item_tail = 552;
inline constexpr int named_item_lead_token = 2794;
inline constexpr int named_item_option = 2796;
// The keyed profile and the second create's extra operands.
inline constexpr int profile_key_token = 653;
inline constexpr int profile_key_option = 2249;
inline constexpr int create_extra_key = 530;
// add_circle's kinds: about the plane's centre, about a point of the script.
inline constexpr int circle_kind = 1246;
inline constexpr int circle_alt_kind = 537;
inline constexpr int profile_amount_key = 542;

// Numbers both scripts use: the size of the hexagon's first circle, which is
// also the first rectangle's top edge, and the angle both divide.
inline constexpr int part_shared_size = 5252;
inline constexpr int alternate_angle_value = 5253;

// Globals both write before they read them: the point of the keyed value in
// the element's plane, and carried into the fixed frame.
inline constexpr int part_location_point = 5254;
inline constexpr int part_location_carried = 5255;

// Runs a script's body between the saves and the restores of the three host
// states.
void run(kit::BuildScript& s, void (*build)(kit::BuildScript&));

// apply_profile_to_object_by_amount (object_field_type, object,
// profile_amount_key, amount), a guarded step.
void profile_object(kit::BuildScript& s, kit::Operand object, kit::Operand amount);
// apply_to_found_item (the found-item tokens, the mark value `mark`), a
// guarded step.
void apply_to_marked_item(kit::BuildScript& s, int mark);
// apply_angle_to_element (angle_lead_token, the location of the selection,
// the options, script_angle_value / divisor), the angle computed inside the
// guarded step with the host's division.
void turn_element(kit::BuildScript& s, int divisor);
// The item `name` attached to the target object, or applied to it.
void attach_named_item(kit::BuildScript& s, int name);
void apply_named_item(kit::BuildScript& s, int name);
// part_location_point := point_3d (x, y, z); part_location_carried := that
// point carried from the work context in `context_global` into the fixed
// frame.  Unguarded.
void place_part_location(kit::BuildScript& s, LAOBJ* x, LAOBJ* y, LAOBJ* z, int context_global);

}  // namespace part
}  // namespace trevix3::script
