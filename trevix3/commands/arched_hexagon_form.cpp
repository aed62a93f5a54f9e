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
    //                   name                    item                style or type           text  second
    kit::labelled_entry( window.form_entry,       window.entry,       labelled_style_plain,   3758, 3759),
    kit::caption_entry(  3760,                    3761),
    kit::field_entry(    target.form_entry,       target.entry,       leading_field_type,     3763),
    kit::marker_entry(   3764),
    kit::caption_entry(  3765,                    3766),
    kit::field_entry(    placement.form_entry,    placement.entry,    plain_field_type,       3768),
    kit::linked_entry(   reference.form_entry,    reference.entry,    linked_field_type,      3770),
    kit::linked_entry(   items.form_entry,        items.entry,        linked_extra_type,      3772),
    kit::caption_entry(  3773,                    3774),
    kit::field_entry(    table_choice.form_entry, table_choice.entry, mk::choice_field_type,  3776, choices),
    kit::field_entry(    table_row.form_entry,    table_row.entry,    leading_field_type,     3778),
    kit::labelled_entry( closing.form_entry,      closing.entry,      labelled_style_closing, 3780, NIL_K),
};

constexpr kit::FormStep steps[] = {
    //                  name  form name  title  entries  tail value
    kit::describe_form( 3754, 3755,      3756,  entries, 3781),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::arched_hexagon
