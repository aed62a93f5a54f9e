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
    //                   name                       item                      style or type           text  second
    kit::labelled_entry( 1533,                      form_item::window,        labelled_style_plain,   1534, 1535),
    kit::caption_entry(  1536,                      1537),
    kit::field_entry(    form_entry::target_object, form_item::target_object, leading_field_type,     1539),
    kit::caption_entry(  1540,                      1541),
    kit::field_entry(    form_entry::typed_pick,    form_item::typed_pick,    plain_field_type,       1543),
    kit::field_entry(    form_entry::selection,     form_item::selection,     linked_field_type,      1545),
    kit::caption_entry(  1546,                      1547),
    kit::field_entry(    form_entry::circle_size,   form_item::circle_size,   mk::value_field_type,   1549),
    kit::linked_entry(   form_entry::end_size,      form_item::end_size,      mk::value_field_type,   1551),
    kit::labelled_entry( 1552,                      form_item::fixed_end,     labelled_style_linked,  1553, 1553),
    kit::field_entry(    form_entry::second_amount, form_item::second_amount, mk::value_field_type,   1555),
    kit::marker_entry(   1556),
    kit::labelled_entry( 1557,                      form_item::closing,       labelled_style_closing, 1558, NIL_K),
};

constexpr kit::FormStep steps[] = {
    //                  name  form name  title  entries  tail value
    kit::describe_form( 1530, 1531,      1532,  entries, 1559),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::slope_angle
