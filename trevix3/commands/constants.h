// Constants of trevix3 that its code names: indexes into the module's
// constants vector (trevix3.data holds their contents).
#pragma once

namespace trevix3::k {

// The module's shape.
inline constexpr int constant_count = 6187;   // entries of VV
inline constexpr int initializer_frame = 23;  // the longest define_entry_long call

// Roles of every definition unit.
inline constexpr int command_symbol_list = 37;
inline constexpr int command_property_indicator = 41;
inline constexpr int begin_unit_argument = 43;
inline constexpr int step_handler_table = 272;
inline constexpr int end_unit_form_keyword = 509;
inline constexpr int end_unit_flag_keyword = 510;
inline constexpr int function_property_indicator = 5930;

// Host operations of the top level, called through link slots.
inline constexpr int define_entry_short = 5928;
inline constexpr int define_entry_long = 5929;
inline constexpr int begin_unit_definition = 5931;
inline constexpr int end_unit_definition = 5933;
inline constexpr int find_named_object = 5972;
inline constexpr int read_object_entry = 5973;

// Operands of the host lookup that one global setting makes at load.
inline constexpr int object_field_type = 234;
inline constexpr int named_object_class = 1307;

// Host operations of the step machines that take machine-stack arguments.
inline constexpr int input_is_value = 6094;
inline constexpr int signal_step_event = 6098;
inline constexpr int request_step_input = 6099;

// Keywords and fixed values of the entry definitions.
inline constexpr int entry_common_key = 1;
inline constexpr int short_entry_second_key = 3;
inline constexpr int short_entry_third_key = 5;
inline constexpr int short_entry_optional_key = 7;
inline constexpr int short_entry_fifth_key = 8;
inline constexpr int choice_keyword = 10;
inline constexpr int short_entry_last_key = 12;
inline constexpr int long_entry_first_key = 15;
inline constexpr int long_entry_second_key = 17;
inline constexpr int long_entry_zero_key = 20;
inline constexpr int long_entry_fixed_key = 21;
inline constexpr int long_entry_fixed_value = 22;
inline constexpr int long_entry_sixth_key = 23;
inline constexpr int long_entry_shared_key = 25;
inline constexpr int long_entry_shared_value = 26;
inline constexpr int long_entry_eighth_key = 27;
inline constexpr int long_entry_eighth_value = 28;
inline constexpr int long_entry_optional_key = 29;
inline constexpr int long_entry_optional_value = 30;
inline constexpr int long_entry_tenth_key = 31;
inline constexpr int long_entry_tenth_value = 32;
inline constexpr int long_entry_last_key = 33;

// Module-wide globals that commands read before any code sets them: the
// initializer gives each a value after its last form when it has none.
inline constexpr int change_pending_flag = 202;
inline constexpr int build_variant_flag = 203;
inline constexpr int computed_build_amount = 204;
inline constexpr int three_way_build_variant = 206;
inline constexpr int script_angle_value = 2250;
inline constexpr int find_step_source = 3090;
inline constexpr int four_variant_round_size_table = 3990;
inline constexpr int remembered_choice_value = 4309;
// the parameter globals preset_choice_command's build reads (also the keys
// of the direct-entry commands' parameters)
inline constexpr int target_object_param = 1253;
inline constexpr int first_amount_param = 1259;
inline constexpr int second_amount_param = 1261;

// Functions of trevix2 that trevix3 calls by symbol.
inline constexpr int set_aux_window_visible = 6135;
inline constexpr int item_dialog_build = 6181;

}  // namespace trevix3::k
