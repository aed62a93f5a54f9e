// The build scripts of the table-sized commands and project_axial_offsets,
// the middle section that three of them share: what their files share.  The
// top level defines each under its symbol; the commands' apply functions call
// them through link slots.  Each script saves the host states it gives back
// at its end, runs every modelling operation as a guarded step, and draws a
// regular hexagon about its centre with draw_regular_polygon.
#pragma once

#include "trevix3/commands/direct_entry_builds.h"

namespace trevix3::script {

// The functions, each defined under its symbol.
void project_axial_offsets();
void axial_hexagon_build();
void angled_hexagon_build();
void plain_hexagon_build();
void profiled_hexagon_build();
void arched_hexagon_build();
void four_variant_round_build();

// Host operations and shared functions these scripts call besides those of
// direct_entry_builds.h (symbol constants of trevix3).
namespace op {
inline constexpr int point_3d = 3079;
inline constexpr int project_axial_offsets = 5955;
inline constexpr int apply_amount_to_element = 6038;
inline constexpr int apply_fixed_settings = 6039;
inline constexpr int set_value_at_location = 6040;
inline constexpr int apply_profile_by_amount = 6041;
inline constexpr int add_polyline = 6047;
inline constexpr int apply_named_item_to_object = 6048;
inline constexpr int apply_profile_to_object = 6049;
inline constexpr int find_in_current_object = 6054;
inline constexpr int apply_to_found_item = 6055;
inline constexpr int apply_profile_to_object_variant = 6068;
}  // namespace op

// Globals and constants several of these scripts share.
inline constexpr int found_item = 3088;         // what the find step found
inline constexpr int kept_work_context = 2786;  // the work context after a script's first element
inline constexpr int build_variant_flag = 203;  // 0: the element on the selection, else on the item list
inline constexpr int outline_arc_kind = 3107;   // add_arc (kind, start, end, a point on the arc)
// The five points of the outlines of profiled_hexagon_build and
// arched_hexagon_build, from the first on.
inline constexpr int outline_point_1 = 3102;
// The second size's share of the circles and outlines (angled and profiled).
inline constexpr int outline_share = 2797;
// The smaller of the two offset factors of project_axial_offsets (of the
// size, of the depth); the second also sets widths of arched_hexagon_build.
inline constexpr int size_offset_factor = 2477;
inline constexpr int depth_offset_factor = 3087;

// Runs a build script of `argument_count` arguments that saves the host
// states `saved` at its entry (in the order current object, work context,
// host mode), runs `build`, and gives the states back at its end, also when
// an error leaves `build`.
void run_script(int argument_count, unsigned saved, void (*build)(kit::BuildScript&));

// The first element of the core hexagon builds: when the argument `variant`
// is numerically 0 (an unguarded test), create_named_element (525, 526,
// selection_name, 528, 529, the argument `selection`, 1244, the argument
// `position`); otherwise create_named_element (525, 526, item_list_name,
// 1925, 1926, the position, 1927, the first element of the argument
// `item_list`, taken inside the step), followed, where amount_name is not 0,
// by apply_amount_to_element (amount_name, 652, 653, 1932, 654, the value of
// script_angle_value).
struct FirstElement {
  int selection_name;
  int item_list_name;
  int amount_name;
};
void create_first_element(kit::BuildScript& s, const FirstElement& e, int variant, int selection, int position,
                          int item_list);

// The first element of arched_hexagon_build and four_variant_round_build:
// when build_variant_flag holds numerically 0 (an unguarded test),
// create_named_element (525, 526, reference_name, 528, 529, the argument
// `reference`); otherwise script_angle_value := default_angle_value, then
// create_named_element (525, 526, item_name, 1925, 1926, the argument
// `position`, 1927, the argument `item`), followed, where amount_name is not
// 0, by apply_amount_to_element (amount_name, 652, 653, 2249, 654, the value
// of script_angle_value).
struct ReferenceElement {
  int reference_name;
  int item_name;
  int amount_name;
};
void create_reference_element(kit::BuildScript& s, const ReferenceElement& e, int reference, int position, int item);

// The profile of the circle applied to the object by the depth:
// apply_profile_to_object_by_amount (540, object_field_type, object, 542,
// depth), a guarded step.
void profile_by_depth(kit::BuildScript& s, kit::Operand object, kit::Operand depth);
// The find step and the apply step: found_item := the value of
// find_in_current_object (3089, the value of global 3090, 2463, 3091, the
// current object read inside the step), then apply_to_found_item
// (found_item, 3092, `applied`); the apply step's value.
LAOBJ* find_and_apply(kit::BuildScript& s, int applied);
// apply_fixed_settings (2474, 2464, 2465), a guarded step.
void fixed_settings(kit::BuildScript& s);
// draw_regular_polygon (size / 2, the value of `centre`, 6, corner_flag),
// called unguarded, the halving too.
void hexagon_about(kit::BuildScript& s, LAOBJ* size, int centre, int corner_flag);
// apply_profile_by_amount (542, amount), a guarded step.
void profile_by_amount(kit::BuildScript& s, kit::Operand amount);
// finish_named_result (name), a guarded step.
void finish_result(kit::BuildScript& s, int name);
// The argument `position` carried from the fixed frame into the work context
// kept in kept_work_context and projected to a point_2d, kept in `projected`;
// that point carried back to the fixed frame, which is the value.  Unguarded.
LAOBJ* through_plane(kit::BuildScript& s, int position, int projected);
// x / 2 with the host's division (exact when x is an integer).
LAOBJ* halved(kit::BuildScript& s, LAOBJ* x);
// global := point_2d (x, y).
void make_point(kit::BuildScript& s, int global, LAOBJ* x, LAOBJ* y);

}  // namespace trevix3::script
