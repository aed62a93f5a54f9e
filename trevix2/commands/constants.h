// Constants of trevix2 that its code names: indexes into the module's
// constants vector (trevix2.data holds their contents).
#pragma once

namespace trevix2::k {

// The module's shape.
inline constexpr int constant_count = 6558;   // entries of VV
inline constexpr int initializer_frame = 23;  // the longest define_entry_long call

// Roles of every definition unit.
inline constexpr int command_symbol_list = 108;
inline constexpr int command_property_indicator = 109;
inline constexpr int begin_unit_argument = 111;
inline constexpr int step_handler_table = 409;
inline constexpr int end_unit_form_keyword = 788;
inline constexpr int end_unit_flag_keyword = 789;
inline constexpr int function_property_indicator = 6362;

// Host operations of the top level, called through link slots.
inline constexpr int define_entry_short = 6359;
inline constexpr int define_entry_long = 6360;
inline constexpr int begin_unit_definition = 6363;
inline constexpr int end_unit_definition = 6365;

// Host operations of the step machines that take machine-stack arguments.
inline constexpr int input_is_value = 6482;
inline constexpr int signal_step_event = 6483;
inline constexpr int request_step_input = 6484;

// The argument that sends a step machine to its closing step.
inline constexpr int step_finish_signal = 6481;

// Keywords and fixed values of the entry definitions.
inline constexpr int entry_common_key = 1;
inline constexpr int short_entry_second_key = 3;
inline constexpr int short_entry_third_key = 5;
inline constexpr int short_entry_optional_key = 3376;
inline constexpr int short_entry_fifth_key = 7;
inline constexpr int choice_keyword = 9;
inline constexpr int short_entry_last_key = 11;
inline constexpr int long_entry_first_key = 14;
inline constexpr int long_entry_second_key = 16;
inline constexpr int long_entry_zero_key = 19;
inline constexpr int long_entry_fixed_key = 20;
inline constexpr int long_entry_fixed_value = 21;
inline constexpr int long_entry_eighth_key = 22;
inline constexpr int long_entry_eighth_value = 23;
inline constexpr int long_entry_optional_key = 24;
inline constexpr int long_entry_optional_value = 25;
inline constexpr int long_entry_tenth_key = 26;
inline constexpr int long_entry_tenth_value = 27;
inline constexpr int long_entry_last_key = 28;
inline constexpr int long_entry_shared_value = 240;
inline constexpr int long_entry_sixth_key = 2416;
inline constexpr int long_entry_shared_key = 2418;

// Module-wide globals that commands read before any command sets them.
inline constexpr int build_variant_flag = 44;
inline constexpr int change_pending_flag = 315;
inline constexpr int computed_build_amount = 2550;

// The module-wide auxiliary window switch, also called from trevix3.
inline constexpr int set_aux_window_visible = 6375;

}  // namespace trevix2::k
