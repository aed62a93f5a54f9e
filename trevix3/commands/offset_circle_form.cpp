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
    //                   name                       item                      style or type           text  second
    kit::labelled_entry( 2333,                      form_item::window,        labelled_style_plain,   2334, 2335),
    kit::caption_entry(  2336,                      2337),
    kit::field_entry(    form_entry::target_object, form_item::target_object, leading_field_type,     2339),
    kit::caption_entry(  2340,                      2341),
    kit::field_entry(    form_entry::position,      form_item::position,      plain_field_type,       2343),
    kit::field_entry(    form_entry::list,          form_item::list,          linked_extra_type,      2345),
    kit::caption_entry(  2346,                      2347),
    kit::field_entry(    form_entry::first_value,   form_item::first_value,   mk::value_field_type,   2349),
    kit::field_entry(    form_entry::second_value,  form_item::second_value,  mk::value_field_type,   2351),
    kit::marker_entry(   2352),
    kit::labelled_entry( 2353,                      form_item::closing,       labelled_style_closing, 2354, NIL_K),
};

constexpr kit::FormStep steps[] = {
    //                  name  form name  title  entries  tail value
    kit::describe_form( 2330, 2331,      2332,  entries, 2355),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::offset_circle
