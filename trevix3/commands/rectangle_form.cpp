// rectangle_form: one section of twelve entries (the window switch, the
// target, the position and the item list, the three amounts, a marker and
// the closing entry), the trailer and the closing list.
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/rectangle.h"

namespace trevix3::rectangle {
namespace {

using kit::NIL_K;
using namespace form;

// clang-format off
constexpr kit::Entry entries[] = {
    //                   name                 item             style or type           text  second
    kit::labelled_entry( window.form_entry,    window.entry,    labelled_style_plain,   2134, 2135),
    kit::caption_entry(  2136,                 2137),
    kit::field_entry(    target.form_entry,    target.entry,    leading_field_type,     2139),
    kit::caption_entry(  2140,                 2141),
    kit::field_entry(    position.form_entry,  position.entry,  plain_field_type,       2143),
    kit::field_entry(    item_list.form_entry, item_list.entry, linked_extra_type,      2146),
    kit::caption_entry(  2147,                 2148),
    kit::field_entry(    x_size.form_entry,    x_size.entry,    mk::value_field_type,   2150),
    kit::field_entry(    y_size.form_entry,    y_size.entry,    mk::value_field_type,   2152),
    kit::field_entry(    amount.form_entry,    amount.entry,    mk::value_field_type,   2154),
    kit::marker_entry(   2155),
    kit::labelled_entry( closing.form_entry,   closing.entry,   labelled_style_closing, 2157, NIL_K),
};

constexpr kit::FormStep steps[] = {
    //                  name  form name  title  entries  tail value
    kit::describe_form( 2130, 2131,      2132,  entries, 2158),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::rectangle
