// three_way_build_form: one section of fourteen entries, with the trailer
// and the closing element.  Each parameter's entry names its form entry and
// the constant that follows the parameter in the parameter table.
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/three_way_build.h"

namespace trevix3::three_way_build {
namespace {

using namespace form;

// clang-format off
constexpr kit::Entry entries[] = {
    kit::labelled_entry(window.form_entry,             window.entry,             labelled_style_plain,   227, 228),
    kit::caption_entry(230, 231),
    kit::field_entry(   picked_object.form_entry,      picked_object.entry,      mk::object_field_type,  236),
    kit::field_entry(   placement.form_entry,          placement.entry,          plain_field_type,       239),
    kit::field_entry(   operand.form_entry,            operand.entry,            linked_field_type,      242),
    kit::field_entry(   source.form_entry,             source.entry,             plain_field_type,       244),
    kit::marker_entry(246),
    kit::caption_entry(247, 248),
    kit::field_entry(   size.form_entry,               size.entry,               mk::value_field_type,   250),
    kit::linked_entry(  value_way.form_entry,          value_way.entry,          mk::value_field_type,   254),
    kit::linked_entry(  selection_way.form_entry,      selection_way.entry,      linked_field_type,      256),
    kit::labelled_entry(flag_way.form_entry,           flag_way.entry,           labelled_style_linked,  258, 258),
    kit::marker_entry(259),
    kit::labelled_entry(closing_parameter.form_entry,  closing_parameter.entry,  labelled_style_closing, 262, kit::NIL_K),
};
// clang-format on

constexpr kit::FormStep steps[] = {
    kit::describe_form(220, 221, 223, entries, 270),
};

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::three_way_build
