// offset_circle_form: one section of eleven entries (the window switch, the
// target, the position and the item list, the two values, a marker and
// the closing entry), the trailer and the closing list.
#include "trevix3/commands/offset_circle.h"
#include "trevix3/commands/panel_roles.h"

namespace trevix3::offset_circle {
namespace {

using kit::NIL_K;
using namespace form;

// clang-format off
constexpr kit::Entry entries[] = {
    //                   name                item            style or type           text  second
    kit::labelled_entry( window.form_entry,   window.entry,   labelled_style_plain,   2334, 2335),
    kit::caption_entry(  2336,                2337),
    kit::field_entry(    target.form_entry,   target.entry,   leading_field_type,     2339),
    kit::caption_entry(  2340,                2341),
    kit::field_entry(    position.form_entry, position.entry, plain_field_type,       2343),
    kit::field_entry(    list.form_entry,     list.entry,     linked_extra_type,      2345),
    kit::caption_entry(  2346,                2347),
    kit::field_entry(    first.form_entry,    first.entry,    mk::value_field_type,   2349),
    kit::field_entry(    second.form_entry,   second.entry,   mk::value_field_type,   2351),
    kit::marker_entry(   2352),
    kit::labelled_entry( closing.form_entry,  closing.entry,  labelled_style_closing, 2354, NIL_K),
};

constexpr kit::FormStep steps[] = {
    //                  name  form name  title  entries  tail value
    kit::describe_form( 2330, 2331,      2332,  entries, 2355),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::offset_circle
