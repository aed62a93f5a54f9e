// regular_polygon_form: one section of thirteen entries (the window switch,
// the target, the position and the selection, the size, the corner choice
// with its two choices, the amount and the side count, a marker and the
// closing entry), the trailer and the closing list.
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/regular_polygon.h"

namespace trevix3::regular_polygon {
namespace {

using kit::NIL_K;
using namespace form;

// clang-format off
constexpr kit::Choice corner_choices[] = {{1691, 1692, 1693}, {1695, 1696, 1697}};

constexpr kit::Entry entries[] = {
    //                   name                  item             style or type           text  second or choices
    kit::labelled_entry( window.form_entry,    window.entry,    labelled_style_plain,   1788, 1789),
    kit::caption_entry(  1790,                 1791),
    kit::field_entry(    target.form_entry,    target.entry,    leading_field_type,     1793),
    kit::caption_entry(  1794,                 1795),
    kit::field_entry(    typed.form_entry,     typed.entry,     plain_field_type,       1797),
    kit::field_entry(    selection.form_entry, selection.entry, linked_field_type,      1799),
    kit::caption_entry(  1800,                 1801),
    kit::field_entry(    first.form_entry,     first.entry,     mk::value_field_type,   1803),
    kit::field_entry(    corner.form_entry,    corner.entry,    mk::choice_field_type,  1805, corner_choices),
    kit::field_entry(    second.form_entry,    second.entry,    mk::value_field_type,   1807),
    kit::field_entry(    sides.form_entry,     sides.entry,     trailing_field_type,    1809),
    kit::marker_entry(   1810),
    kit::labelled_entry( closing.form_entry,   closing.entry,   labelled_style_closing, 1812, NIL_K),
};

constexpr kit::FormStep steps[] = {
    //                  name  form name  title  entries  tail value
    kit::describe_form( 1784, 1785,      1786,  entries, 1813),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::regular_polygon
