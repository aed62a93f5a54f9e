// What every step machine of trevix3 shares: the constants of the machine
// protocol, of the requests and of the form fields, and the host operations
// that the machines and the commands' local functions call.
#pragma once

#include "kit/bracket.h"
#include "kit/machine.h"
#include "kit/marks.h"
#include "trevix3/commands/constants.h"

namespace trevix3 {

extern const kit::MachineRoles machine_roles;
// The host operations of the marked stores.
extern const kit::MarkRoles mark_roles;

// Results, markers and values that the machines compare and pass on.
namespace mk {
inline constexpr int current_command_state = 45;
inline constexpr int status_abort = 69;
inline constexpr int status_finish = 71;
inline constexpr int finish_input_value = 72;
inline constexpr int repeat_input_value = 74;
inline constexpr int input_retry_result = 105;  // a conversion that refuses the input
inline constexpr int value_stored_result = 125;
inline constexpr int input_accepted_result = 146;  // a conversion (or selection) that accepts it
inline constexpr int action_done_result = 159;
inline constexpr int bad_resume_label_error = 161;
inline constexpr int value_stored_alt_result = 200;
inline constexpr int idle_local_result = 218;
inline constexpr int step_finish_signal = 6093;
// a selection result (selection_result_marker result items), and the picked
// item that stands apart from the others
inline constexpr int selection_result_marker = 6114;
inline constexpr int picked_alternative = 6137;
// parameters and tokens that several commands share
inline constexpr int picked_object_param = 49;
inline constexpr int size_param = 57;
inline constexpr int closing_param = 65;
inline constexpr int picked_object_token = 77;
inline constexpr int size_token = 85;
inline constexpr int closing_token = 101;
inline constexpr int toggle_on_token = 104;
inline constexpr int toggle_off_token = 107;
inline constexpr int form_closing_param = 68;
// the picked position of the three part builder commands
inline constexpr int part_position_param = 5304;
inline constexpr int part_position_token = 5305;
// converted entries (entry_input_key raw entry_extra_key second)
inline constexpr int entry_input_key = 143;
inline constexpr int entry_extra_key = 144;
// form fields
inline constexpr int field_key_keyword = 90;
inline constexpr int field_value_keyword = 92;
inline constexpr int field_state_marked = 93;
inline constexpr int field_state_unmarked = 95;
inline constexpr int field_type_keyword = 172;
inline constexpr int field_alt_type = 173;
inline constexpr int fields_done_tag = 197;
inline constexpr int load_values_keyword = 219;
// types of inputs and fields
inline constexpr int picked_value_type = 126;
inline constexpr int value_field_type = 139;
inline constexpr int object_field_type = 234;
inline constexpr int choice_field_type = 607;
inline constexpr int option_list_field_type = 894;
// the keys of a choice record (557 a 559 b 561 c choice_option_key d)
inline constexpr int choice_record_first_key = 557;
inline constexpr int choice_record_second_key = 559;
inline constexpr int choice_record_third_key = 561;
inline constexpr int choice_option_key = 563;
// the keywords of the selection requests (request_input_with_options) and
// of the requests with a default
inline constexpr int request_context_keyword = 111;
inline constexpr int request_prompt_keyword = 113;
inline constexpr int request_flag_keyword = 114;
inline constexpr int request_unit_keyword = 115;
inline constexpr int request_option_keyword = 117;
inline constexpr int request_extra_keyword = 118;
inline constexpr int request_callback_keyword = 119;
inline constexpr int request_last_keyword = 120;
inline constexpr int request_default_prompt_keyword = 611;
// host settings that commands pass on and never set
inline constexpr int action_context_value = 123;
inline constexpr int selection_request_setting = 130;
// query_selection (163 NIL 164 NIL): the host's current selection
inline constexpr int selection_query_first = 163;
inline constexpr int selection_query_third = 164;
}  // namespace mk

// Host operations of the commands (symbol constants of trevix3, each the only
// constant that names its operation).
namespace op {
inline constexpr int run_named_action = 5975;
inline constexpr int run_command_engine = 5977;
inline constexpr int begin_operation = 6095;
inline constexpr int end_operation = 6097;
inline constexpr int make_initial_prompt = 6100;
inline constexpr int end_interaction_prologue = 6101;
inline constexpr int make_parameter_prompt = 6102;
inline constexpr int input_answers_prompt = 6103;
inline constexpr int coerce_input_to_type = 6104;
inline constexpr int fresh_input_value = 6105;
inline constexpr int input_has_type = 6106;
inline constexpr int accept_typed_input = 6107;
inline constexpr int end_parameter_step = 6108;
inline constexpr int request_input_with_options = 6109;
inline constexpr int refresh_parameter_objects = 6110;
inline constexpr int mark_value = 6111;
inline constexpr int make_operation_record = 6112;
inline constexpr int value_is_marked = 6115;
inline constexpr int unmark_value = 6116;
inline constexpr int convert_value_for_field = 6117;
inline constexpr int set_form_field = 6118;
inline constexpr int commit_form_fields = 6119;
inline constexpr int remove_from_list = 6123;
inline constexpr int apply_choice_input = 6125;
inline constexpr int lookup_table_value = 6126;
inline constexpr int parameter_entry_value = 6128;
inline constexpr int set_option_state = 6129;
inline constexpr int make_operation_details = 6133;
inline constexpr int convert_step_input_d = 6145;
inline constexpr int report_message = 5988;
inline constexpr int query_selection = 6096;
inline constexpr int apply_selection_result = 6113;
inline constexpr int record_operation_option = 6124;
inline constexpr int store_parameter_value = 6127;
inline constexpr int list_contains = 6130;
inline constexpr int error_report_text = 6131;
inline constexpr int read_record_field = 6132;
inline constexpr int lookup_named_value = 6136;
inline constexpr int forward_callback_value = 6138;
inline constexpr int apply_setting_pair = 6140;
inline constexpr int convert_step_input_b = 6141;
inline constexpr int convert_step_input_c = 6142;
inline constexpr int request_input_with_default_b = 6143;
inline constexpr int request_input_with_default_c = 6146;
inline constexpr int release_parameter_object_b = 6147;
inline constexpr int update_parameter_object_b = 6148;
}  // namespace op

// How the conversion states convert their input (kit::Machine::convert_input);
// a state that converts with another operation names it (kit::convert_with).
inline constexpr kit::ConversionRoles conversion_roles{op::convert_step_input_b, mk::entry_input_key,
                                                       mk::entry_extra_key, mk::input_retry_result};

// The operation bracket of the actions (kit::run_bracketed).
inline constexpr kit::BracketRoles bracket_roles{op::begin_operation, op::end_operation, mk::action_done_result};

}  // namespace trevix3
