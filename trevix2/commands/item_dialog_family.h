// The item dialog family: what the item dialog commands of trevix2 share
// beyond the command family (command_family.h) that they share with the
// feature commands.  Every item dialog keeps an item's values in its cells,
// lets the user set them through the panel, marks each change and rebuilds
// the item through item_dialog_build; the host converts its amount with
// convert_step_input_b.  A command's own files keep its tables, its
// remembered globals and its own parameters.
#pragma once

#include "trevix2/commands/command_family.h"

namespace trevix2::item_dialog {

// Host operations and functions that only the item dialogs call (symbol
// constants of trevix2).
namespace dialog_op {
inline constexpr int item_dialog_build = 6371;  // the build script, a function of this module
inline constexpr int convert_step_input_b = 6523;
}  // namespace dialog_op

// Parameters that the item dialogs share (symbol constants of trevix2), and
// the select tokens that lead to them.
inline constexpr int object_param = 148;
inline constexpr int position_param = 150;
inline constexpr int marked_param = 152;
inline constexpr int selection_param = 154;
inline constexpr int size_param = 128;  // the size choice; its value is a dialog's choice_value
inline constexpr int amount_param = 2483;
inline constexpr int override_param = 161;  // the amount override flag, the amount's alternative
inline constexpr int closing_param = 165;
inline constexpr int choice_param = 1305;
inline constexpr int form_closing_param = 2778;
inline constexpr int object_token = 177;
inline constexpr int position_token = 179;
inline constexpr int marked_token = 181;
inline constexpr int selection_token = 191;
inline constexpr int size_token = 195;
inline constexpr int amount_token = 2498;
inline constexpr int override_token = 202;
inline constexpr int closing_token = 206;
inline constexpr int choice_token = 9;  // choice_keyword
inline constexpr int form_closing_token = 399;

// The build trigger's arguments: ten for item_dialog_build, and the
// positions (from 0) of those that item_dialog_build computes with.
inline constexpr int build_argument_count = 10;

// The build trigger of a dialog: the global it sets to T before a build (0:
// none), the size table read at the choice in `choice_cell` into
// computed_build_amount, and the two arguments of item_dialog_build that
// differ between the dialogs: its location switch (argument 2) and the cell
// of its position (argument 8).  The others are the same in every dialog:
//    1 size                   computed_build_amount
//    3 amount override flag   the cell of the end-profile role
//    4 amount                 5 object   6 first-variant operand (marked)
//    7 list (selection)       9 find switch: fixnum 1, the find steps run
//   10 variant                build_variant_flag
struct BuildTrigger {
  int built_marker = 0;
  int size_table;
  int choice_cell;
  family::BuildArgument location;
  int position_cell;
};

// The build trigger: with change_pending_flag at 1, the table read, then
// item_dialog_build, then the flag lowered and 0 returned; NIL without a
// pending change.  A build without a size, or without an amount and the
// override, is refused before the script runs: reported, flag kept, NIL.
void apply(const family::Member& d, const BuildTrigger& trigger, LAOBJ** cells);

// update_state (parameter &key validity option_state): with option_state
// given, set_option_state (the parameter's value, option_state_keyword, it);
// then tail call of the field writer with load_values NIL and, when given,
// the validity, so that no field is written.  The parameter's value is read
// from a list of the member's parameters, each followed by its value.
void update_state(const family::Member& d, LAOBJ** cells);

// Where every item dialog departs from round_feature_command
// (family::Departures): the choice store rereads the input, the remembering
// setters read their global back, a pick reads past a dotted tail as NIL,
// the requests make their prompt before they read their context, the
// bad-label error names the label, and an amount converts with
// convert_step_input_b.
inline constexpr family::Departures departures{
    .choice_store_rereads_input = true,
    .remembered_value_read_back = true,
    .dotted_pick_reads_nil = true,
    .prompt_before_context = true,
    .bad_label_names_label = true,
    .converter = dialog_op::convert_step_input_b,  // how they convert an entered amount
};

}  // namespace trevix2::item_dialog
