// The functions trevix2 defines outside its commands' units: the build
// scripts beside the families and the auxiliary window switch.  The top
// level defines each under its symbol; the build triggers call them through
// link slots.
#pragma once

#include "runtime/quarnel.h"

namespace trevix2 {

void round_feature_build();
void slot_feature_build();
void draw_slot_outline();
void item_dialog_build();
// Whether item_dialog_build lacks a number it computes with: the size, and the
// amount unless the override flag replaces it.  Both the script and the
// triggers that run it refuse the build then.
bool item_dialog_build_lacks_number(LAOBJ* size, LAOBJ* amount_override_flag, LAOBJ* amount);
void multi_option_round_build();
void two_arc_profile_build();
void four_arc_profile_build();
void concentric_circles_build();
void set_aux_window_visible();

}  // namespace trevix2
