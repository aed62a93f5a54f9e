// What the step handlers and form functions of every trevix2 command share:
// the host's panel and form operations, the fixed constants of the form
// template, and the field types and styles the form tables name.
#pragma once

#include "kit/forms.h"
#include "kit/handlers.h"
#include "trevix2/commands/module.h"

namespace trevix2 {

// Host operations of the panel and the forms (symbol constants of trevix2,
// each the only constant that names its operation).
namespace panel_op {
inline constexpr int begin_panel_row = 6532;
inline constexpr int add_form_entry_item = 6533;
inline constexpr int add_mode_item = 6534;
inline constexpr int set_mode_item_value = 6535;
inline constexpr int trigger_mode_helper = 6536;
inline constexpr int show_panel_message = 6537;
inline constexpr int add_choice_entry_item = 6538;
inline constexpr int add_insert_separator = 6539;
inline constexpr int place_panel_insert = 6540;
inline constexpr int add_panel_separator = 6541;
inline constexpr int add_field_item = 6542;
inline constexpr int notify_panel_tag_second = 6543;
inline constexpr int notify_panel_tag_first = 6544;
inline constexpr int attach_form_builder = 6545;
inline constexpr int add_panel_row_label = 6546;
inline constexpr int end_panel_layout = 6547;
inline constexpr int get_saved_panel_state = 6548;
inline constexpr int restore_panel_state = 6549;
inline constexpr int get_saved_panel_message = 6550;
inline constexpr int detach_form_builder = 6551;
inline constexpr int add_linked_option_item = 6553;
inline constexpr int add_record_key_item = 6556;
inline constexpr int update_command_values = 6531;
inline constexpr int get_form_field = 6452;
inline constexpr int make_form_description = 6414;
inline constexpr int set_item_options = 6415;
inline constexpr int make_form_subsection = 6418;
inline constexpr int hide_form_subsection = 6419;
inline constexpr int show_form_subsection = 6461;
inline constexpr int find_list_position = 6552;
inline constexpr int add_flag_entry_item = 6555;
}  // namespace panel_op

// Styles of labelled entries and field types that form tables name.
namespace form {
inline constexpr int labelled_style_plain = 356;
inline constexpr int labelled_style_linked = 371;
inline constexpr int labelled_style_closing = 395;
inline constexpr int object_field_type = 69;
inline constexpr int plain_field_type = 367;
inline constexpr int value_field_type = 262;
inline constexpr int choice_field_type = 250;
inline constexpr int linked_base_type = 372;
inline constexpr int linked_value_type = 375;
}  // namespace form

inline constexpr kit::PanelRoles panel_roles{
    .module = &module,
    .begin_panel_row = panel_op::begin_panel_row,
    .add_panel_row_label = panel_op::add_panel_row_label,
    .add_panel_separator = panel_op::add_panel_separator,
    .add_insert_separator = panel_op::add_insert_separator,
    .end_panel_layout = panel_op::end_panel_layout,
    .add_field_item = panel_op::add_field_item,
    .add_form_entry_item = panel_op::add_form_entry_item,
    .add_linked_option_item = panel_op::add_linked_option_item,
    .get_form_field = panel_op::get_form_field,
    .add_choice_entry_item = panel_op::add_choice_entry_item,
    .add_record_key_item = panel_op::add_record_key_item,
    .add_mode_item = panel_op::add_mode_item,
    .set_mode_item_value = panel_op::set_mode_item_value,
    .trigger_mode_helper = panel_op::trigger_mode_helper,
    .show_panel_message = panel_op::show_panel_message,
    .place_panel_insert = panel_op::place_panel_insert,
    .update_command_values = panel_op::update_command_values,
    .attach_form_builder = panel_op::attach_form_builder,
    .detach_form_builder = panel_op::detach_form_builder,
    .notify_panel_tag_first = panel_op::notify_panel_tag_first,
    .notify_panel_tag_second = panel_op::notify_panel_tag_second,
    .get_saved_panel_state = panel_op::get_saved_panel_state,
    .restore_panel_state = panel_op::restore_panel_state,
    .get_saved_panel_message = panel_op::get_saved_panel_message,
    .show_form_subsection = panel_op::show_form_subsection,
    .hide_form_subsection = panel_op::hide_form_subsection,
    .field_key_keyword = 182,
    .panel_insert_kind = 617,
    .choice_option_key = 122,
    .add_flag_entry_item = panel_op::add_flag_entry_item,
    .find_list_position = panel_op::find_list_position,
};

inline constexpr kit::FormRoles form_roles{
    .module = &module,
    .make_form_description = panel_op::make_form_description,
    .make_form_subsection = panel_op::make_form_subsection,
    .hide_form_subsection = panel_op::hide_form_subsection,
    .show_form_subsection = panel_op::show_form_subsection,
    .set_item_options = panel_op::set_item_options,
    .form_section_kind = 352,
    .form_trailer_head = 397,
    .form_trailer_tail = 398,
    .form_closing_token = 399,
    .form_option_key = 400,
    .form_option_value = 401,
    .form_second_option_key = 402,
    .form_tail_option_key = 403,
    .form_subsection_constant = 939,
    .labelled_entry_kind = 354,
    .caption_entry_kind = 359,
    .field_entry_kind = 362,
    .marker_entry_kind = 392,
    .linked_entry_kind = 369,
    .flag_entry_kind = 5017,
    .labelled_style_linked = form::labelled_style_linked,
    .labelled_style_closing = form::labelled_style_closing,
    .field_entry_marker = 364,
};

// The handlers of the close and the two tag positions, alike in every
// command: close restores the saved panel state and message and detaches
// the form builder; the tag handlers notify the panel.
inline constexpr kit::PanelCall on_close[] = {
    {kit::PanelOp::restore_state},
    {kit::PanelOp::restore_message},
    {kit::PanelOp::detach},
};
inline constexpr kit::PanelCall on_tag_first[] = {{kit::PanelOp::tag_first}};
inline constexpr kit::PanelCall on_tag_second[] = {{kit::PanelOp::tag_second}};

}  // namespace trevix2
