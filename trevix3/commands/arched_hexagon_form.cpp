// arched_hexagon_form: one section of twelve entries (the window flag, a
// caption over the target, a marker, a caption over the placement and the
// two alternatives, the choice with its two triples, the table row and the
// closing entry), the trailer and the closing list.
#include "trevix3/commands/arched_hexagon.h"
#include "trevix3/commands/panel_roles.h"

namespace trevix3::arched_hexagon {
namespace {

using kit::NIL_K;
using namespace form;

constexpr kit::Choice choices[] = {{3658, 3659, 3660}, {3662, 3663, 3664}};

// clang-format off
constexpr kit::Entry entries[] = {
    //                   name                   item  style or type           text  second
    kit::labelled_entry( 3757,                  3666, labelled_style_plain,   3758, 3759),
    kit::caption_entry(  3760,                  3761),
    kit::field_entry(    form_entry::target,    3667, leading_field_type,     3763),
    kit::marker_entry(   3764),
    kit::caption_entry(  3765,                  3766),
    kit::field_entry(    form_entry::placement, 3668, plain_field_type,       3768),
    kit::linked_entry(   form_entry::reference, 3669, linked_field_type,      3770),
    kit::linked_entry(   form_entry::items,     3670, linked_extra_type,      3772),
    kit::caption_entry(  3773,                  3774),
    kit::field_entry(    form_entry::choice,    3671, mk::choice_field_type,  3776, choices),
    kit::field_entry(    form_entry::table_row, 3673, leading_field_type,     3778),
    kit::labelled_entry( 3779,                  3674, labelled_style_closing, 3780, NIL_K),
};

constexpr kit::FormStep steps[] = {
    //                  name  form name  title  entries  tail value
    kit::describe_form( 3754, 3755,      3756,  entries, 3781),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::arched_hexagon
