/*
 * Assembles the trevix2 module from a constants vector, a table of link slots and
 * k::initializer_frame, and exports it through module.h as module. Each link slot pairs a host
 * symbol constant with how calls to it pass their arguments. Nearly all slots use the value stack.
 * Only input_is_value and request_step_input take fixed arguments, and only signal_step_event
 * takes a variable number; these are three of the step-protocol symbols that machine_roles names.
 * Slots are grouped under comments by the code that calls them, and every slot's entry starts as
 * nullptr.
 */
#include "trevix2/commands/module.h"

#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/constants.h"
#include "trevix2/commands/machine_roles.h"

namespace trevix2 {
namespace {

// One pointer per module constant, k::constant_count in all. Because it is at namespace scope it
// has static storage, so every element is null until something stores into it. The same
// k::constant_count is passed beside it to module, so the vector's length and the count the module
// is given cannot drift apart when constants are added. The anonymous namespace hides the name
// from other files, so other code reaches the vector only through module.
LAOBJ* VV[k::constant_count];

// The symbols that module code calls as functions, with how each slot passes
// its arguments.  Command code adds the slots of its own calls here.
// clang-format off
kit::LinkSlot link_slots[] = {
    // symbol constant          kind                         entry
    {k::define_entry_short,     kit::LinkKind::value_stack,  nullptr},
    {k::define_entry_long,      kit::LinkKind::value_stack,  nullptr},
    {k::begin_unit_definition,  kit::LinkKind::value_stack,  nullptr},
    {k::end_unit_definition,    kit::LinkKind::value_stack,  nullptr},
    {k::input_is_value,         kit::LinkKind::fixed,        nullptr},
    {k::signal_step_event,      kit::LinkKind::variadic,     nullptr},
    {k::request_step_input,     kit::LinkKind::fixed,        nullptr},
    // build scripts: saved state, guarded steps and modelling
    {op::get_current_object,                kit::LinkKind::value_stack, nullptr},
    {op::get_work_context,                  kit::LinkKind::value_stack, nullptr},
    {op::get_host_mode,                     kit::LinkKind::value_stack, nullptr},
    {op::set_host_mode,                     kit::LinkKind::value_stack, nullptr},
    {op::outcome_from_throw,                kit::LinkKind::value_stack, nullptr},
    {op::skipped_step_outcome,              kit::LinkKind::value_stack, nullptr},
    {op::compose_failure_message,           kit::LinkKind::value_stack, nullptr},
    {op::report_message,                    kit::LinkKind::value_stack, nullptr},
    {op::set_current_object,                kit::LinkKind::value_stack, nullptr},
    {op::create_named_element,              kit::LinkKind::value_stack, nullptr},
    {op::apply_amount_to_element,           kit::LinkKind::value_stack, nullptr},
    {op::transform_position,                kit::LinkKind::value_stack, nullptr},
    {op::project_to_point_2d,               kit::LinkKind::value_stack, nullptr},
    {op::add_circle,                        kit::LinkKind::value_stack, nullptr},
    {op::end_profile,                       kit::LinkKind::value_stack, nullptr},
    {op::apply_profile_to_object_by_amount, kit::LinkKind::value_stack, nullptr},
    {op::apply_named_item_to_object,        kit::LinkKind::value_stack, nullptr},
    {op::apply_fixed_settings,              kit::LinkKind::value_stack, nullptr},
    {op::apply_profile_by_amount,           kit::LinkKind::value_stack, nullptr},
    {op::add_polyline,                      kit::LinkKind::value_stack, nullptr},
    {op::apply_profile_to_object_by_key,    kit::LinkKind::value_stack, nullptr},
    {op::finish_named_result,               kit::LinkKind::value_stack, nullptr},
    {op::set_work_context,                  kit::LinkKind::value_stack, nullptr},
    {op::point_2d,                          kit::LinkKind::value_stack, nullptr},
    // the auxiliary window
    {op::aux_window_exists,                 kit::LinkKind::value_stack, nullptr},
    {op::create_aux_window,                 kit::LinkKind::value_stack, nullptr},
    {op::show_aux_window,                   kit::LinkKind::value_stack, nullptr},
    {op::hide_aux_window,                   kit::LinkKind::value_stack, nullptr},
    {op::set_item_options,                  kit::LinkKind::value_stack, nullptr},
    // build scripts: slot feature (add below)
    {6368, kit::LinkKind::value_stack, nullptr},  // draw_slot_outline
    {6422, kit::LinkKind::value_stack, nullptr},  // subtract_points
    {6423, kit::LinkKind::value_stack, nullptr},  // normalize_vector
    {6424, kit::LinkKind::value_stack, nullptr},  // scale_vector
    {6425, kit::LinkKind::value_stack, nullptr},  // add_points
    {6426, kit::LinkKind::value_stack, nullptr},  // add_auxiliary_line
    {6427, kit::LinkKind::value_stack, nullptr},  // add_line
    {6428, kit::LinkKind::value_stack, nullptr},  // add_arc
    // build scripts: item dialog (add below)
    {6434, kit::LinkKind::value_stack, nullptr},  // point_3d
    {6435, kit::LinkKind::value_stack, nullptr},  // set_value_at_location
    {6436, kit::LinkKind::value_stack, nullptr},  // find_in_current_object
    {6437, kit::LinkKind::value_stack, nullptr},  // apply_to_found_item
    // build scripts: profile (add below)
    {6467, kit::LinkKind::value_stack, nullptr},  // set_keyed_value_at_location
    {6468, kit::LinkKind::value_stack, nullptr},  // adjust_reference_object
    // profile commands (add below)
    {6381, kit::LinkKind::value_stack, nullptr},  // two_arc_profile_build
    {6383, kit::LinkKind::value_stack, nullptr},  // four_arc_profile_build
    {6443, kit::LinkKind::value_stack, nullptr},  // run_named_action
    {6513, kit::LinkKind::value_stack, nullptr},  // find_named_object
    {6514, kit::LinkKind::value_stack, nullptr},  // read_object_entry
    {6530, kit::LinkKind::value_stack, nullptr},  // input_answers_prompt
    // concentric circle commands (add below)
    {6386, kit::LinkKind::value_stack, nullptr},  // concentric_circles_build
    {5998, kit::LinkKind::value_stack, nullptr},  // handle_prologue_token
    // multi_option_round_command (add below)
    {6379, kit::LinkKind::value_stack, nullptr},  // multi_option_round_build
    {6552, kit::LinkKind::value_stack, nullptr},  // find_list_position
    {6555, kit::LinkKind::value_stack, nullptr},  // add_flag_entry_item
    // step handlers and form functions (add below)
    {6548, kit::LinkKind::value_stack, nullptr},  // get_saved_panel_state
    {6549, kit::LinkKind::value_stack, nullptr},  // restore_panel_state
    {6550, kit::LinkKind::value_stack, nullptr},  // get_saved_panel_message
    {6537, kit::LinkKind::value_stack, nullptr},  // show_panel_message
    {6545, kit::LinkKind::value_stack, nullptr},  // attach_form_builder
    {6551, kit::LinkKind::value_stack, nullptr},  // detach_form_builder
    {6532, kit::LinkKind::value_stack, nullptr},  // begin_panel_row
    {6546, kit::LinkKind::value_stack, nullptr},  // add_panel_row_label
    {6541, kit::LinkKind::value_stack, nullptr},  // add_panel_separator
    {6539, kit::LinkKind::value_stack, nullptr},  // add_insert_separator
    {6547, kit::LinkKind::value_stack, nullptr},  // end_panel_layout
    {6544, kit::LinkKind::value_stack, nullptr},  // notify_panel_tag_first
    {6543, kit::LinkKind::value_stack, nullptr},  // notify_panel_tag_second
    {6542, kit::LinkKind::value_stack, nullptr},  // add_field_item
    {6533, kit::LinkKind::value_stack, nullptr},  // add_form_entry_item
    {6553, kit::LinkKind::value_stack, nullptr},  // add_linked_option_item
    {6452, kit::LinkKind::value_stack, nullptr},  // get_form_field
    {6538, kit::LinkKind::value_stack, nullptr},  // add_choice_entry_item
    {6556, kit::LinkKind::value_stack, nullptr},  // add_record_key_item
    {6540, kit::LinkKind::value_stack, nullptr},  // place_panel_insert
    {6531, kit::LinkKind::value_stack, nullptr},  // update_command_values
    {6534, kit::LinkKind::value_stack, nullptr},  // add_mode_item
    {6535, kit::LinkKind::value_stack, nullptr},  // set_mode_item_value
    {6536, kit::LinkKind::value_stack, nullptr},  // trigger_mode_helper
    {6461, kit::LinkKind::value_stack, nullptr},  // show_form_subsection
    {6419, kit::LinkKind::value_stack, nullptr},  // hide_form_subsection
    {6414, kit::LinkKind::value_stack, nullptr},  // make_form_description
    {6418, kit::LinkKind::value_stack, nullptr},  // make_form_subsection
    // step machines and the command engine (add below)
    {op::run_command_engine,                kit::LinkKind::value_stack, nullptr},
    {op::make_initial_prompt,               kit::LinkKind::value_stack, nullptr},
    {op::end_interaction_prologue,          kit::LinkKind::value_stack, nullptr},
    {op::entry_choice_list,                 kit::LinkKind::value_stack, nullptr},
    {op::make_parameter_prompt,             kit::LinkKind::value_stack, nullptr},
    {op::end_parameter_step,                kit::LinkKind::value_stack, nullptr},
    {op::request_input_with_options,        kit::LinkKind::value_stack, nullptr},
    {op::fresh_input_value,                 kit::LinkKind::value_stack, nullptr},
    {op::input_has_type,                    kit::LinkKind::value_stack, nullptr},
    {op::accept_typed_input,                kit::LinkKind::value_stack, nullptr},
    {op::request_input_with_default,        kit::LinkKind::value_stack, nullptr},
    {op::coerce_input_to_type,              kit::LinkKind::value_stack, nullptr},
    {op::apply_choice_input,                kit::LinkKind::value_stack, nullptr},
    {op::convert_step_input_c,              kit::LinkKind::value_stack, nullptr},
    {op::release_parameter_object,          kit::LinkKind::value_stack, nullptr},
    {op::update_parameter_object,           kit::LinkKind::value_stack, nullptr},
    {op::remove_from_list,                  kit::LinkKind::value_stack, nullptr},
    {op::set_form_field,                    kit::LinkKind::value_stack, nullptr},
    {op::set_option_state,                  kit::LinkKind::value_stack, nullptr},
    {op::parameter_entry_value,             kit::LinkKind::value_stack, nullptr},
    {op::refresh_parameter_objects,         kit::LinkKind::value_stack, nullptr},
    {op::mark_value,                        kit::LinkKind::value_stack, nullptr},
    // short_item_dialog_command (add below)
    {6523, kit::LinkKind::value_stack, nullptr},  // convert_step_input_b
    {6371, kit::LinkKind::value_stack, nullptr},  // item_dialog_build
    // slot_feature_subpanel_command (add below)
    {6367, kit::LinkKind::value_stack, nullptr},  // slot_feature_build
    // refreshing_item_dialog_command (add below)
    // closure kits (add below)
    {6516, kit::LinkKind::value_stack, nullptr},  // store_parameter_value
    {6512, kit::LinkKind::value_stack, nullptr},  // query_selection
    {6500, kit::LinkKind::value_stack, nullptr},  // apply_selection_result
    {6519, kit::LinkKind::value_stack, nullptr},  // mark_value
    {6509, kit::LinkKind::value_stack, nullptr},  // set_form_field
    {6506, kit::LinkKind::value_stack, nullptr},  // remove_from_list
    {6510, kit::LinkKind::value_stack, nullptr},  // convert_value_for_field
    {6511, kit::LinkKind::value_stack, nullptr},  // commit_form_fields
    {6521, kit::LinkKind::value_stack, nullptr},  // value_is_marked
    {6522, kit::LinkKind::value_stack, nullptr},  // unmark_value
    {6499, kit::LinkKind::value_stack, nullptr},  // update_parameter_object
    {6375, kit::LinkKind::value_stack, nullptr},  // set_aux_window_visible
    {6501, kit::LinkKind::value_stack, nullptr},  // lookup_table_value
    {6361, kit::LinkKind::value_stack, nullptr},  // round_feature_build
    {6502, kit::LinkKind::value_stack, nullptr},  // make_operation_record
    {6520, kit::LinkKind::value_stack, nullptr},  // make_operation_details
    {6503, kit::LinkKind::value_stack, nullptr},  // begin_operation
    {6498, kit::LinkKind::value_stack, nullptr},  // release_parameter_object
    {6518, kit::LinkKind::value_stack, nullptr},  // refresh_parameter_objects
    {6504, kit::LinkKind::value_stack, nullptr},  // record_operation_option
    {6505, kit::LinkKind::value_stack, nullptr},  // end_operation
    // round_feature_subpanel_command (add below)
    {6412, kit::LinkKind::value_stack, nullptr},  // run_command_engine
    {6485, kit::LinkKind::value_stack, nullptr},  // make_initial_prompt
    {6488, kit::LinkKind::value_stack, nullptr},  // make_parameter_prompt
    {6489, kit::LinkKind::value_stack, nullptr},  // end_parameter_step
    {6490, kit::LinkKind::value_stack, nullptr},  // request_input_with_options
    {6491, kit::LinkKind::value_stack, nullptr},  // fresh_input_value
    {6492, kit::LinkKind::value_stack, nullptr},  // input_has_type
    {6493, kit::LinkKind::value_stack, nullptr},  // accept_typed_input
    {6494, kit::LinkKind::value_stack, nullptr},  // request_input_with_default
    {6495, kit::LinkKind::value_stack, nullptr},  // coerce_input_to_type
    {6496, kit::LinkKind::value_stack, nullptr},  // apply_choice_input
    {6497, kit::LinkKind::value_stack, nullptr},  // convert_step_input_c
    {6515, kit::LinkKind::value_stack, nullptr},  // set_option_state
    {6517, kit::LinkKind::value_stack, nullptr},  // parameter_entry_value
    {6524, kit::LinkKind::value_stack, nullptr},  // forward_callback_value
    {6525, kit::LinkKind::value_stack, nullptr},  // apply_setting_pair
    {6527, kit::LinkKind::value_stack, nullptr},  // list_contains
    {6528, kit::LinkKind::value_stack, nullptr},  // error_report_text
    {6529, kit::LinkKind::value_stack, nullptr},  // read_record_field
};
// clang-format on

}  // namespace

// The constructor takes the module's name, the constants vector, that vector's length, the slot
// table and k::initializer_frame, in that order. module is declared without const in module.h.
// mode_roles in mode_helper.h stores its address, and choose_mode builds its kit::Frame over it. A
// host symbol that command code calls must have a slot in link_slots. For example,
// run_named_action (6443), which every mode helper ends by tail-calling, has its slot in the
// profile commands group.
kit::Module module{"trevix2", VV, k::constant_count, link_slots, k::initializer_frame};

}  // namespace trevix2
