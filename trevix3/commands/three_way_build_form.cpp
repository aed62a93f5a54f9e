// three_way_build_form: one section of fourteen entries, with the trailer
// and the closing element.  Each entry's field is the constant that follows
// its parameter in the parameter table.
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/three_way_build.h"

namespace trevix3::three_way_build {
namespace {

using namespace form;

// clang-format off
constexpr kit::Entry entries[] = {
    kit::labelled_entry(225, 48, labelled_style_plain, 227, 228),
    kit::caption_entry(230, 231),
    kit::field_entry(233, 50, mk::object_field_type, 236),
    kit::field_entry(237, 52, plain_field_type,      239),
    kit::field_entry(240, 54, linked_field_type,     242),
    kit::field_entry(243, 56, plain_field_type,      244),
    kit::marker_entry(246),
    kit::caption_entry(247, 248),
    kit::field_entry(249, 58, mk::value_field_type,  250),
    kit::linked_entry(252, 60, mk::value_field_type, 254),
    kit::linked_entry(255, 62, linked_field_type,    256),
    kit::labelled_entry(257, 64, labelled_style_linked, 258, 258),
    kit::marker_entry(259),
    kit::labelled_entry(260, 66, labelled_style_closing, 262, kit::NIL_K),
};
// clang-format on

constexpr kit::FormStep steps[] = {
    kit::describe_form(220, 221, 223, entries, 270),
};

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::three_way_build
