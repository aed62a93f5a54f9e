/*
 * Builds the trevix3 module from two arrays: one pointer slot for each module constant, and a
 * table of link slots. Each link slot names a symbol the module calls as a function and the way
 * that slot passes its arguments, and both arrays are handed to kit::Module at the end of the
 * file. The table covers the top-level definers, three step-machine operations, trevix2 functions,
 * this module's build scripts and helpers, and the host operations of the commands. Only the three
 * machine operations use fixed or variadic passing; every other row uses value_stack. Every row is
 * given a null entry.
 */
#include "trevix3/commands/module.h"

#include "trevix3/commands/constants.h"

namespace trevix3 {
namespace {

// Holds one LAOBJ pointer for each constant. Because it is a namespace-scope array, every pointer
// starts out null. kit::Module receives this array together with k::constant_count, so the array's
// length and the count must both come from that same constant.
LAOBJ* VV[k::constant_count];

// The symbols that module code calls as functions, with how each slot passes
// its arguments.  Command code adds the slots of its own calls here.
// clang-format off
kit::LinkSlot link_slots[] = {
    // symbol constant                   kind                       entry
    // the top level
    {k::define_entry_short,               kit::LinkKind::value_stack, nullptr},
    {k::define_entry_long,                kit::LinkKind::value_stack, nullptr},
    {k::begin_unit_definition,            kit::LinkKind::value_stack, nullptr},
    {k::end_unit_definition,              kit::LinkKind::value_stack, nullptr},
    {k::find_named_object,                kit::LinkKind::value_stack, nullptr},
    {k::read_object_entry,                kit::LinkKind::value_stack, nullptr},
    // step machines: the three operations with machine-stack arguments
    {k::input_is_value,                   kit::LinkKind::fixed,       nullptr},
    {k::signal_step_event,                kit::LinkKind::variadic,    nullptr},
    {k::request_step_input,               kit::LinkKind::fixed,       nullptr},
    // trevix2's functions, reached by symbol
    {k::set_aux_window_visible,           kit::LinkKind::value_stack, nullptr},
    {k::item_dialog_build,                kit::LinkKind::value_stack, nullptr},
    // build scripts and shared helpers of this module, reached by symbol
    {5934,                                kit::LinkKind::value_stack, nullptr},  // three_way_build
    {5938,                                kit::LinkKind::value_stack, nullptr},  // basic_build
    {5940,                                kit::LinkKind::value_stack, nullptr},  // slope_angle_build
    {5942,                                kit::LinkKind::value_stack, nullptr},  // regular_polygon_build
    {5944,                                kit::LinkKind::value_stack, nullptr},  // half_disc_build
    {5946,                                kit::LinkKind::value_stack, nullptr},  // rectangle_build
    {5948,                                kit::LinkKind::value_stack, nullptr},  // offset_circle_build
    {5950,                                kit::LinkKind::value_stack, nullptr},  // draw_regular_polygon
    {5951,                                kit::LinkKind::value_stack, nullptr},  // axial_hexagon_build
    {5953,                                kit::LinkKind::value_stack, nullptr},  // angled_hexagon_build
    {5955,                                kit::LinkKind::value_stack, nullptr},  // project_axial_offsets
    {5956,                                kit::LinkKind::value_stack, nullptr},  // profiled_hexagon_build
    {5958,                                kit::LinkKind::value_stack, nullptr},  // plain_hexagon_build
    {5961,                                kit::LinkKind::value_stack, nullptr},  // arched_hexagon_build
    {5963,                                kit::LinkKind::value_stack, nullptr},  // four_variant_round_build
    {5967,                                kit::LinkKind::value_stack, nullptr},  // fixed_hexagon_part_build
    {5969,                                kit::LinkKind::value_stack, nullptr},  // table_hexagon_part_build
    {5971,                                kit::LinkKind::value_stack, nullptr},  // fixed_outline_part_build
    // host operations of the commands
    {5975,                                kit::LinkKind::value_stack, nullptr},  // run_named_action
    {5977,                                kit::LinkKind::value_stack, nullptr},  // run_command_engine
    {5979,                                kit::LinkKind::value_stack, nullptr},  // make_form_description
    {5981,                                kit::LinkKind::value_stack, nullptr},  // get_current_object
    {5982,                                kit::LinkKind::value_stack, nullptr},  // get_host_mode
    {5984,                                kit::LinkKind::value_stack, nullptr},  // set_host_mode
    {5986,                                kit::LinkKind::value_stack, nullptr},  // skipped_step_outcome
    {5987,                                kit::LinkKind::value_stack, nullptr},  // compose_failure_message
    {5988,                                kit::LinkKind::value_stack, nullptr},  // report_message
    {5989,                                kit::LinkKind::value_stack, nullptr},  // set_current_object
    {5990,                                kit::LinkKind::value_stack, nullptr},  // get_work_context
    {5992,                                kit::LinkKind::value_stack, nullptr},  // create_named_element
    {5993,                                kit::LinkKind::value_stack, nullptr},  // transform_position
    {5994,                                kit::LinkKind::value_stack, nullptr},  // project_to_point_2d
    {5995,                                kit::LinkKind::value_stack, nullptr},  // add_points
    {5996,                                kit::LinkKind::value_stack, nullptr},  // add_circle
    {5997,                                kit::LinkKind::value_stack, nullptr},  // apply_profile_to_object_by_amount
    {5999,                                kit::LinkKind::value_stack, nullptr},  // finish_named_result
    {6000,                                kit::LinkKind::value_stack, nullptr},  // set_work_context
    {6015,                                kit::LinkKind::value_stack, nullptr},  // apply_angle_to_element
    {6022,                                kit::LinkKind::value_stack, nullptr},  // add_arc
    {6023,                                kit::LinkKind::value_stack, nullptr},  // add_line
    {6024,                                kit::LinkKind::value_stack, nullptr},  // apply_profile_to_object_by_key
    {6028,                                kit::LinkKind::value_stack, nullptr},  // add_rectangle
    {6036,                                kit::LinkKind::value_stack, nullptr},  // repeat_around_center
    {6038,                                kit::LinkKind::value_stack, nullptr},  // apply_amount_to_element
    {6039,                                kit::LinkKind::value_stack, nullptr},  // apply_fixed_settings
    {6040,                                kit::LinkKind::value_stack, nullptr},  // set_value_at_location
    {6041,                                kit::LinkKind::value_stack, nullptr},  // apply_profile_by_amount
    {6043,                                kit::LinkKind::value_stack, nullptr},  // get_form_field
    {6047,                                kit::LinkKind::value_stack, nullptr},  // add_polyline
    {6048,                                kit::LinkKind::value_stack, nullptr},  // apply_named_item_to_object
    {6049,                                kit::LinkKind::value_stack, nullptr},  // apply_profile_to_object
    {6068,                                kit::LinkKind::value_stack, nullptr},  // apply_profile_to_object_variant
    {6054,                                kit::LinkKind::value_stack, nullptr},  // find_in_current_object
    {6055,                                kit::LinkKind::value_stack, nullptr},  // apply_to_found_item
    {6095,                                kit::LinkKind::value_stack, nullptr},  // begin_operation
    {6097,                                kit::LinkKind::value_stack, nullptr},  // end_operation
    {6100,                                kit::LinkKind::value_stack, nullptr},  // make_initial_prompt
    {6101,                                kit::LinkKind::value_stack, nullptr},  // end_interaction_prologue
    {6102,                                kit::LinkKind::value_stack, nullptr},  // make_parameter_prompt
    {6103,                                kit::LinkKind::value_stack, nullptr},  // input_answers_prompt
    {6104,                                kit::LinkKind::value_stack, nullptr},  // coerce_input_to_type
    {6105,                                kit::LinkKind::value_stack, nullptr},  // fresh_input_value
    {6106,                                kit::LinkKind::value_stack, nullptr},  // input_has_type
    {6107,                                kit::LinkKind::value_stack, nullptr},  // accept_typed_input
    {6108,                                kit::LinkKind::value_stack, nullptr},  // end_parameter_step
    {6109,                                kit::LinkKind::value_stack, nullptr},  // request_input_with_options
    {6110,                                kit::LinkKind::value_stack, nullptr},  // refresh_parameter_objects
    {6111,                                kit::LinkKind::value_stack, nullptr},  // mark_value
    {6112,                                kit::LinkKind::value_stack, nullptr},  // make_operation_record
    {6115,                                kit::LinkKind::value_stack, nullptr},  // value_is_marked
    {6116,                                kit::LinkKind::value_stack, nullptr},  // unmark_value
    {6117,                                kit::LinkKind::value_stack, nullptr},  // convert_value_for_field
    {6118,                                kit::LinkKind::value_stack, nullptr},  // set_form_field
    {6119,                                kit::LinkKind::value_stack, nullptr},  // commit_form_fields
    {6120,                                kit::LinkKind::value_stack, nullptr},  // request_input_with_default
    {6121,                                kit::LinkKind::value_stack, nullptr},  // release_parameter_object
    {6122,                                kit::LinkKind::value_stack, nullptr},  // update_parameter_object
    {6123,                                kit::LinkKind::value_stack, nullptr},  // remove_from_list
    {6125,                                kit::LinkKind::value_stack, nullptr},  // apply_choice_input
    {6126,                                kit::LinkKind::value_stack, nullptr},  // lookup_table_value
    {6128,                                kit::LinkKind::value_stack, nullptr},  // parameter_entry_value
    {6129,                                kit::LinkKind::value_stack, nullptr},  // set_option_state
    {6133,                                kit::LinkKind::value_stack, nullptr},  // make_operation_details
    {6134,                                kit::LinkKind::value_stack, nullptr},  // entry_choice_list
    {6144,                                kit::LinkKind::value_stack, nullptr},  // convert_step_input
    {6145,                                kit::LinkKind::value_stack, nullptr},  // convert_step_input_d
    {6157,                                kit::LinkKind::value_stack, nullptr},  // end_panel_layout
    {6158,                                kit::LinkKind::value_stack, nullptr},  // get_saved_panel_state
    {6159,                                kit::LinkKind::value_stack, nullptr},  // restore_panel_state
    {6160,                                kit::LinkKind::value_stack, nullptr},  // get_saved_panel_message
    {6161,                                kit::LinkKind::value_stack, nullptr},  // show_panel_message
    {6162,                                kit::LinkKind::value_stack, nullptr},  // begin_panel_row
    {6164,                                kit::LinkKind::value_stack, nullptr},  // add_choice_entry_item
    {6165,                                kit::LinkKind::value_stack, nullptr},  // add_form_entry_item
    {6166,                                kit::LinkKind::value_stack, nullptr},  // add_panel_separator
    {6167,                                kit::LinkKind::value_stack, nullptr},  // notify_panel_tag_second
    {6168,                                kit::LinkKind::value_stack, nullptr},  // notify_panel_tag_first
    {6169,                                kit::LinkKind::value_stack, nullptr},  // attach_form_builder
    {6170,                                kit::LinkKind::value_stack, nullptr},  // add_panel_row_label
    {6171,                                kit::LinkKind::value_stack, nullptr},  // detach_form_builder
    {6172,                                kit::LinkKind::value_stack, nullptr},  // add_insert_separator
    {6173,                                kit::LinkKind::value_stack, nullptr},  // place_panel_insert
    {6176,                                kit::LinkKind::value_stack, nullptr},  // add_field_item
    {6177,                                kit::LinkKind::value_stack, nullptr},  // add_linked_option_item
    {6178,                                kit::LinkKind::value_stack, nullptr},  // add_mode_item
    {6179,                                kit::LinkKind::value_stack, nullptr},  // set_mode_item_value
    {6180,                                kit::LinkKind::value_stack, nullptr},  // trigger_mode_helper
    {5985,                                kit::LinkKind::value_stack, nullptr},  // outcome_from_throw
    {6035,                                kit::LinkKind::value_stack, nullptr},  // scale_vector
    {3079,                                kit::LinkKind::value_stack, nullptr},  // point_3d
    {5705,                                kit::LinkKind::value_stack, nullptr},  // point_2d
    {5991,                                kit::LinkKind::value_stack, nullptr},  // make_create_operand
    {5998,                                kit::LinkKind::value_stack, nullptr},  // attach_named_item_to_object
    {6003,                                kit::LinkKind::value_stack, nullptr},  // apply_round_step
    {6004,                                kit::LinkKind::value_stack, nullptr},  // apply_value_to_object
    {6005,                                kit::LinkKind::value_stack, nullptr},  // mark_object
    {6081,                                kit::LinkKind::value_stack, nullptr},  // apply_keyed_values_to_object
    {6082,                                kit::LinkKind::value_stack, nullptr},  // apply_second_value_to_object
    {6096,                                kit::LinkKind::value_stack, nullptr},  // query_selection
    {6113,                                kit::LinkKind::value_stack, nullptr},  // apply_selection_result
    {6124,                                kit::LinkKind::value_stack, nullptr},  // record_operation_option
    {6127,                                kit::LinkKind::value_stack, nullptr},  // store_parameter_value
    {6130,                                kit::LinkKind::value_stack, nullptr},  // list_contains
    {6131,                                kit::LinkKind::value_stack, nullptr},  // error_report_text
    {6132,                                kit::LinkKind::value_stack, nullptr},  // read_record_field
    {6136,                                kit::LinkKind::value_stack, nullptr},  // lookup_named_value
    {6138,                                kit::LinkKind::value_stack, nullptr},  // forward_callback_value
    {6140,                                kit::LinkKind::value_stack, nullptr},  // apply_setting_pair
    {6141,                                kit::LinkKind::value_stack, nullptr},  // convert_step_input_b
    {6142,                                kit::LinkKind::value_stack, nullptr},  // convert_step_input_c
    {6143,                                kit::LinkKind::value_stack, nullptr},  // request_input_with_default_b
    {6146,                                kit::LinkKind::value_stack, nullptr},  // request_input_with_default_c
    {6147,                                kit::LinkKind::value_stack, nullptr},  // release_parameter_object_b
    {6148,                                kit::LinkKind::value_stack, nullptr},  // update_parameter_object_b
    {6149,                                kit::LinkKind::value_stack, nullptr},  // apply_settings_list_to_object
    {6150,                                kit::LinkKind::value_stack, nullptr},  // update_command_values
    {6151,                                kit::LinkKind::value_stack, nullptr},  // find_list_position
    {6152,                                kit::LinkKind::value_stack, nullptr},  // make_form_subsection
    {6153,                                kit::LinkKind::value_stack, nullptr},  // hide_form_subsection
    {6154,                                kit::LinkKind::value_stack, nullptr},  // show_form_subsection
    {6155,                                kit::LinkKind::value_stack, nullptr},  // place_second_subsection_insert
    {6156,                                kit::LinkKind::value_stack, nullptr},  // place_third_subsection_insert
    {6163,                                kit::LinkKind::value_stack, nullptr},  // add_flag_entry_item
    {6174,                                kit::LinkKind::value_stack, nullptr},  // add_second_subsection_insert_separator
    {6175,                                kit::LinkKind::value_stack, nullptr},  // add_third_subsection_insert_separator
    {6182,                                kit::LinkKind::value_stack, nullptr},  // add_record_key_item
    {6183,                                kit::LinkKind::value_stack, nullptr},  // set_keyed_value_at_location
    {6184,                                kit::LinkKind::value_stack, nullptr},  // perform_named_action
    {6186,                                kit::LinkKind::value_stack, nullptr},  // convert_step_input_e
};
// clang-format on

}  // namespace

// module is the only way other files reach VV and link_slots, since both live in an unnamed
// namespace; mode_roles in mode_helper.h, for example, stores its address. link_slots is not
// const, so the constructor receives a mutable table. Rows give symbols as literals: every op::
// constant in machine_roles.h has a matching row here (op::begin_operation 6095, for example), so
// changing an op:: value means changing its row as well. The rows are not in numeric order (6068
// comes before 6054, and 5985 after 6180), so search the whole table before adding a symbol.
kit::Module module{"trevix3", VV, k::constant_count, link_slots, k::initializer_frame};

}  // namespace trevix3
