// The functions trevix2 defines outside its commands' units: the build
// scripts beside the families and the auxiliary window switch.  The top
// level defines each under its symbol; the build triggers call them through
// link slots.
#pragma once

namespace trevix2 {

void round_feature_build();
void slot_feature_build();
void draw_slot_outline();
void item_dialog_build();
void multi_option_round_build();
void two_arc_profile_build();
void four_arc_profile_build();
void concentric_circles_build();
void set_aux_window_visible();

}  // namespace trevix2
