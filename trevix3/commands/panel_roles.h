// What the step handlers and form functions of every trevix3 command share:
// the host's panel and form operations, the fixed constants of the form
// template, and the field types and styles the form tables name.
#pragma once

#include "kit/forms.h"
#include "kit/handlers.h"
#include "trevix3/commands/machine_roles.h"
#include "trevix3/commands/module.h"

namespace trevix3 {

// Host operations of the panel and the forms (symbol constants of trevix3,
// each the only constant that names its operation).
namespace panel_op {
// make_form_description and make_form_subsection are bound only in form_roles below.
// hide_form_subsection and show_form_subsection are bound in both role tables, so panel handlers
// and form functions reach the same host operation for each.
inline constexpr int make_form_description = 5979;
inline constexpr int get_form_field = 6043;
inline constexpr int end_panel_layout = 6157;
inline constexpr int get_saved_panel_state = 6158;
inline constexpr int restore_panel_state = 6159;
inline constexpr int get_saved_panel_message = 6160;
inline constexpr int show_panel_message = 6161;
inline constexpr int begin_panel_row = 6162;
inline constexpr int add_choice_entry_item = 6164;
inline constexpr int add_form_entry_item = 6165;
inline constexpr int add_panel_separator = 6166;
// The second tag's symbol is one below the first's. Swapping these two values would swap the
// operations bound to notify_panel_tag_first and notify_panel_tag_second in panel_roles.
inline constexpr int notify_panel_tag_second = 6167;
inline constexpr int notify_panel_tag_first = 6168;
inline constexpr int attach_form_builder = 6169;
inline constexpr int add_panel_row_label = 6170;
inline constexpr int detach_form_builder = 6171;
inline constexpr int add_insert_separator = 6172;
inline constexpr int place_panel_insert = 6173;
inline constexpr int add_field_item = 6176;
inline constexpr int add_linked_option_item = 6177;
inline constexpr int add_mode_item = 6178;
inline constexpr int set_mode_item_value = 6179;
inline constexpr int trigger_mode_helper = 6180;
// The numbers from here on do not follow the block above, since 6150 to 6156 come before 6157. The
// role tables match each constant by its name, not by where it sits in this list.
inline constexpr int update_command_values = 6150;
inline constexpr int find_list_position = 6151;
inline constexpr int make_form_subsection = 6152;
inline constexpr int hide_form_subsection = 6153;
inline constexpr int show_form_subsection = 6154;
inline constexpr int place_second_subsection_insert = 6155;
inline constexpr int place_third_subsection_insert = 6156;
inline constexpr int add_flag_entry_item = 6163;
inline constexpr int add_second_subsection_insert_separator = 6174;
inline constexpr int add_third_subsection_insert_separator = 6175;
inline constexpr int add_record_key_item = 6182;
}  // namespace panel_op

// Styles of labelled entries and field types that form tables name.
namespace form {
// labelled_style_linked, labelled_style_closing and field_entry_marker also go into form_roles.
// Form tables name these values directly: preset_choice_form uses plain_field_type for the
// position, linked_field_type for the selection and labelled_style_closing for its closing entry.
inline constexpr int labelled_style_plain = 226;
inline constexpr int labelled_style_linked = 253;
inline constexpr int labelled_style_closing = 261;
inline constexpr int field_entry_marker = 235;
inline constexpr int plain_field_type = 238;
inline constexpr int linked_field_type = 241;
inline constexpr int trailing_field_type = 666;
inline constexpr int leading_field_type = 1337;
inline constexpr int linked_extra_type = 2145;
}  // namespace form

// Binds the host's panel operations by name for kit's panel handlers, and preset_choice_handlers
// points its panel_command at it. As C++ designated initializers, the members must stay in the
// declaration order of kit::PanelRoles or this constant does not compile. panel_insert_kind is a
// bare symbol with no named constant here.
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
    .field_key_keyword = mk::field_key_keyword,
    .panel_insert_kind = 767,
    .choice_option_key = mk::choice_option_key,
    .add_flag_entry_item = panel_op::add_flag_entry_item,
    .find_list_position = panel_op::find_list_position,
};

// Binds the form operations and the template's fixed tokens and entry kinds for kit::run_form,
// which preset_choice_form calls with it. Only the style and marker members come from namespace
// form; the entry kinds and trailer tokens are plain symbol numbers given only here.
inline constexpr kit::FormRoles form_roles{
    .module = &module,
    .make_form_description = panel_op::make_form_description,
    .make_form_subsection = panel_op::make_form_subsection,
    .hide_form_subsection = panel_op::hide_form_subsection,
    .show_form_subsection = panel_op::show_form_subsection,
    .set_item_options = 0,  // no form function of trevix3 sets item options
    .form_section_kind = 222,
    .form_trailer_head = 263,
    .form_trailer_tail = 264,
    .form_closing_token = 265,
    .form_option_key = 266,
    .form_option_value = 267,
    .form_second_option_key = 268,
    .form_tail_option_key = 269,
    .form_subsection_constant = 662,
    .labelled_entry_kind = 224,
    .caption_entry_kind = 229,
    .field_entry_kind = 232,
    .marker_entry_kind = 245,
    .linked_entry_kind = 251,
    .flag_entry_kind = 1212,
    .labelled_style_linked = form::labelled_style_linked,
    .labelled_style_closing = form::labelled_style_closing,
    .field_entry_marker = form::field_entry_marker,
};

}  // namespace trevix3
