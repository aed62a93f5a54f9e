// What every step machine of trevix2 shares: the constants of the machine
// protocol and of the requests, and the host operations the machines call.
#pragma once

#include "kit/bracket.h"
#include "kit/machine.h"
#include "kit/marks.h"

namespace trevix2 {

extern const kit::MachineRoles machine_roles;
// The host operations of the marked stores.
extern const kit::MarkRoles mark_roles;

// Results and markers the machines compare.
namespace mk {
inline constexpr int value_stored_result = 229;
inline constexpr int value_stored_alt_result = 247;
inline constexpr int conversion_refused = 268;
inline constexpr int input_accepted = 270;
inline constexpr int action_done_result = 277;
inline constexpr int status_abort = 169;
inline constexpr int status_finish = 171;
inline constexpr int finish_input_value = 172;
inline constexpr int repeat_input_value = 174;
// request keywords
inline constexpr int request_context_keyword = 215;
inline constexpr int request_prompt_keyword = 217;
inline constexpr int request_flag_keyword = 218;
inline constexpr int request_unit_keyword = 219;
inline constexpr int request_option_keyword = 221;
inline constexpr int request_extra_keyword = 222;
inline constexpr int request_callback_keyword = 223;
inline constexpr int request_last_keyword = 224;
inline constexpr int request_default_prompt_keyword = 241;
inline constexpr int long_entry_shared_value = 240;
inline constexpr int action_context_value = 216;
inline constexpr int selection_request_setting = 234;
// types, form fields and raw entries
inline constexpr int position_input_type = 230;
inline constexpr int choice_field_type = 250;
inline constexpr int value_field_type = 262;
inline constexpr int field_key_keyword = 182;
inline constexpr int field_value_keyword = 184;
inline constexpr int field_state_marked = 185;
inline constexpr int field_state_unmarked = 187;
inline constexpr int entry_raw_key = 266;
inline constexpr int entry_second_key = 267;
inline constexpr int choice_option_key = 122;
}  // namespace mk

// Host operations of the step machines (symbol constants of trevix2).
namespace op {
inline constexpr int run_command_engine = 6412;
inline constexpr int make_initial_prompt = 6485;
inline constexpr int end_interaction_prologue = 6486;
inline constexpr int entry_choice_list = 6487;
inline constexpr int make_parameter_prompt = 6488;
inline constexpr int end_parameter_step = 6489;
inline constexpr int request_input_with_options = 6490;
inline constexpr int fresh_input_value = 6491;
inline constexpr int input_has_type = 6492;
inline constexpr int accept_typed_input = 6493;
inline constexpr int request_input_with_default = 6494;
inline constexpr int coerce_input_to_type = 6495;
inline constexpr int apply_choice_input = 6496;
inline constexpr int convert_step_input_c = 6497;
inline constexpr int release_parameter_object = 6498;
inline constexpr int update_parameter_object = 6499;
inline constexpr int remove_from_list = 6506;
inline constexpr int set_form_field = 6509;
inline constexpr int set_option_state = 6515;
inline constexpr int parameter_entry_value = 6517;
inline constexpr int refresh_parameter_objects = 6518;
inline constexpr int mark_value = 6519;
}  // namespace op

// How the conversion states convert their input (kit::Machine::convert_input).
inline constexpr kit::ConversionRoles conversion_roles{op::convert_step_input_c, mk::entry_raw_key,
                                                       mk::entry_second_key, mk::conversion_refused};

// What the closure kits of the commands share besides the above.
namespace mk {
inline constexpr int option_state_keyword = 188;   // set_option_state: the option's state
inline constexpr int option_second_keyword = 189;  // set_option_state: its second setting
inline constexpr int field_type_keyword = 291;
inline constexpr int field_alt_type = 292;
inline constexpr int fields_done_tag = 312;
inline constexpr int load_values_keyword = 2894;
inline constexpr int idle_local_result = 349;
inline constexpr int pick_wrapper_head = 6507;     // (head value rest): a wrapped pick result
inline constexpr int pick_alt_value = 6508;        // the object pick's alternative result
inline constexpr int selection_query_first = 284;  // query_selection (284 NIL 285 NIL)
inline constexpr int selection_query_third = 285;
}  // namespace mk

namespace op {
inline constexpr int query_selection = 6512;
inline constexpr int apply_selection_result = 6500;
inline constexpr int convert_value_for_field = 6510;
inline constexpr int commit_form_fields = 6511;
inline constexpr int value_is_marked = 6521;
inline constexpr int unmark_value = 6522;
inline constexpr int make_operation_record = 6502;
inline constexpr int make_operation_details = 6520;
inline constexpr int begin_operation = 6503;
inline constexpr int record_operation_option = 6504;
inline constexpr int end_operation = 6505;
inline constexpr int round_feature_build = 6361;  // the build script, a function of this module
}  // namespace op

// The operation bracket of the actions (kit::run_bracketed).
inline constexpr kit::BracketRoles bracket_roles{op::begin_operation, op::end_operation, mk::action_done_result};

}  // namespace trevix2
