// slope_angle_form: one section of thirteen entries (the window switch, the
// target, the position and the selection, the circle size, the end size as
// a linked entry, the fixed end, the amount, a marker and the closing
// entry), the trailer and the closing list.
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/slope_angle.h"

namespace trevix3::slope_angle {
namespace {

using kit::NIL_K;
using namespace form;

// clang-format off
constexpr kit::Entry entries[] = {
    //                   name                  item             style or type           text  second
    kit::labelled_entry( window.form_entry,    window.entry,    labelled_style_plain,   1534, 1535),
    kit::caption_entry(  1536,                 1537),
    kit::field_entry(    target.form_entry,    target.entry,    leading_field_type,     1539),
    kit::caption_entry(  1540,                 1541),
    kit::field_entry(    typed.form_entry,     typed.entry,     plain_field_type,       1543),
    kit::field_entry(    selection.form_entry, selection.entry, linked_field_type,      1545),
    kit::caption_entry(  1546,                 1547),
    kit::field_entry(    circle.form_entry,    circle.entry,    mk::value_field_type,   1549),
    kit::linked_entry(   end.form_entry,       end.entry,       mk::value_field_type,   1551),
    kit::labelled_entry( fixed.form_entry,     fixed.entry,     labelled_style_linked,  1553, 1553),
    kit::field_entry(    second.form_entry,    second.entry,    mk::value_field_type,   1555),
    kit::marker_entry(   1556),
    kit::labelled_entry( closing.form_entry,   closing.entry,   labelled_style_closing, 1558, NIL_K),
};

constexpr kit::FormStep steps[] = {
    //                  name  form name  title  entries  tail value
    kit::describe_form( 1530, 1531,      1532,  entries, 1559),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::slope_angle
