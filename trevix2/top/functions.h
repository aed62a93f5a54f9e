// The functions and step handlers of trevix2's top level that no command's
// definition (kit::CommandDefinition) exports yet, by the name the tables
// use.  A function not built yet stands in as a body that signals a host
// error naming it.  A command on the table-driven shape exports its main and
// form functions and its handlers through its definition, which its unit
// names; building one removes its lines here.
#pragma once

#include "kit/toplevel.h"
#include "trevix2/commands/build_scripts.h"

namespace trevix2 {

// concentric_circles_a_command: main function, mode helper, form function and its 28 step handlers.
inline constexpr LFUNCTION_ENTRY concentric_circles_a_command = kit::not_built<"concentric_circles_a_command">;
// The mode helper has the same type as the main and form functions, LFUNCTION_ENTRY, so it is made
// by kit::not_built like them; the handlers below have the other type, LCLOSURE_BODY, and are made
// by kit::not_built_handler, so the two kinds cannot be swapped.
inline constexpr LFUNCTION_ENTRY concentric_circles_a_mode = kit::not_built<"concentric_circles_a_mode">;
inline constexpr LFUNCTION_ENTRY concentric_circles_a_form = kit::not_built<"concentric_circles_a_form">;
// Each template string spells its constant's name exactly, so the host error names that constant;
// renaming a constant without its string leaves the error naming the old name.
inline constexpr LCLOSURE_BODY concentric_circles_a_on_close = kit::not_built_handler<"concentric_circles_a_on_close">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_open = kit::not_built_handler<"concentric_circles_a_on_open">;
// on_close, on_open, on_show_all, on_tag_first and on_tag_second are the five named handlers; with
// step_1 to step_23 they make the 28 that the heading counts (5 + 23 = 28).
inline constexpr LCLOSURE_BODY concentric_circles_a_on_show_all =
    kit::not_built_handler<"concentric_circles_a_on_show_all">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_tag_first =
    kit::not_built_handler<"concentric_circles_a_on_tag_first">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_tag_second =
    kit::not_built_handler<"concentric_circles_a_on_tag_second">;
// The step handlers run from step_1 to step_23 with no gaps, and adding or removing one changes
// the count of 28 in the heading.
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_1 =
    kit::not_built_handler<"concentric_circles_a_on_step_1">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_2 =
    kit::not_built_handler<"concentric_circles_a_on_step_2">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_3 =
    kit::not_built_handler<"concentric_circles_a_on_step_3">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_4 =
    kit::not_built_handler<"concentric_circles_a_on_step_4">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_5 =
    kit::not_built_handler<"concentric_circles_a_on_step_5">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_6 =
    kit::not_built_handler<"concentric_circles_a_on_step_6">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_7 =
    kit::not_built_handler<"concentric_circles_a_on_step_7">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_8 =
    kit::not_built_handler<"concentric_circles_a_on_step_8">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_9 =
    kit::not_built_handler<"concentric_circles_a_on_step_9">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_10 =
    kit::not_built_handler<"concentric_circles_a_on_step_10">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_11 =
    kit::not_built_handler<"concentric_circles_a_on_step_11">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_12 =
    kit::not_built_handler<"concentric_circles_a_on_step_12">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_13 =
    kit::not_built_handler<"concentric_circles_a_on_step_13">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_14 =
    kit::not_built_handler<"concentric_circles_a_on_step_14">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_15 =
    kit::not_built_handler<"concentric_circles_a_on_step_15">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_16 =
    kit::not_built_handler<"concentric_circles_a_on_step_16">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_17 =
    kit::not_built_handler<"concentric_circles_a_on_step_17">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_18 =
    kit::not_built_handler<"concentric_circles_a_on_step_18">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_19 =
    kit::not_built_handler<"concentric_circles_a_on_step_19">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_20 =
    kit::not_built_handler<"concentric_circles_a_on_step_20">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_21 =
    kit::not_built_handler<"concentric_circles_a_on_step_21">;
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_22 =
    kit::not_built_handler<"concentric_circles_a_on_step_22">;
// step_23 closes the a group; the b group that follows has the same 31 members in the same order.
inline constexpr LCLOSURE_BODY concentric_circles_a_on_step_23 =
    kit::not_built_handler<"concentric_circles_a_on_step_23">;

// concentric_circles_b_command: main function, mode helper, form function and its 28 step handlers.
inline constexpr LFUNCTION_ENTRY concentric_circles_b_command = kit::not_built<"concentric_circles_b_command">;
// Like the a group, the b group has three LFUNCTION_ENTRY members (command, mode, form), and each
// name differs from its a counterpart only in the letter.
inline constexpr LFUNCTION_ENTRY concentric_circles_b_mode = kit::not_built<"concentric_circles_b_mode">;
inline constexpr LFUNCTION_ENTRY concentric_circles_b_form = kit::not_built<"concentric_circles_b_form">;
// The b handlers use kit::not_built_handler and LCLOSURE_BODY in the same order as the a handlers,
// so each a handler lines up with its b counterpart.
inline constexpr LCLOSURE_BODY concentric_circles_b_on_close = kit::not_built_handler<"concentric_circles_b_on_close">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_open = kit::not_built_handler<"concentric_circles_b_on_open">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_show_all =
    kit::not_built_handler<"concentric_circles_b_on_show_all">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_tag_first =
    kit::not_built_handler<"concentric_circles_b_on_tag_first">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_tag_second =
    kit::not_built_handler<"concentric_circles_b_on_tag_second">;
// As in the a group, the b step handlers are numbered from 1 with no gaps up to 23.
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_1 =
    kit::not_built_handler<"concentric_circles_b_on_step_1">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_2 =
    kit::not_built_handler<"concentric_circles_b_on_step_2">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_3 =
    kit::not_built_handler<"concentric_circles_b_on_step_3">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_4 =
    kit::not_built_handler<"concentric_circles_b_on_step_4">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_5 =
    kit::not_built_handler<"concentric_circles_b_on_step_5">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_6 =
    kit::not_built_handler<"concentric_circles_b_on_step_6">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_7 =
    kit::not_built_handler<"concentric_circles_b_on_step_7">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_8 =
    kit::not_built_handler<"concentric_circles_b_on_step_8">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_9 =
    kit::not_built_handler<"concentric_circles_b_on_step_9">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_10 =
    kit::not_built_handler<"concentric_circles_b_on_step_10">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_11 =
    kit::not_built_handler<"concentric_circles_b_on_step_11">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_12 =
    kit::not_built_handler<"concentric_circles_b_on_step_12">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_13 =
    kit::not_built_handler<"concentric_circles_b_on_step_13">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_14 =
    kit::not_built_handler<"concentric_circles_b_on_step_14">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_15 =
    kit::not_built_handler<"concentric_circles_b_on_step_15">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_16 =
    kit::not_built_handler<"concentric_circles_b_on_step_16">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_17 =
    kit::not_built_handler<"concentric_circles_b_on_step_17">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_18 =
    kit::not_built_handler<"concentric_circles_b_on_step_18">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_19 =
    kit::not_built_handler<"concentric_circles_b_on_step_19">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_20 =
    kit::not_built_handler<"concentric_circles_b_on_step_20">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_21 =
    kit::not_built_handler<"concentric_circles_b_on_step_21">;
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_22 =
    kit::not_built_handler<"concentric_circles_b_on_step_22">;
// step_23 is the last of the b group's 28 handlers.
inline constexpr LCLOSURE_BODY concentric_circles_b_on_step_23 =
    kit::not_built_handler<"concentric_circles_b_on_step_23">;

}  // namespace trevix2
