// half_disc_form: one section of three captioned fields (the target, the
// position and the size), a marker and the closing entry, and the closing
// list, without the trailer.
#include "trevix3/commands/half_disc.h"
#include "trevix3/commands/panel_roles.h"

namespace trevix3::half_disc {
namespace {

using kit::NIL_K;
using namespace form;

// clang-format off
constexpr kit::Entry entries[] = {
    //                   name                 item             style or type           text  second
    kit::caption_entry(  1975,                 1976),
    kit::field_entry(    target.form_entry,    target.entry,    leading_field_type,     1978),
    kit::caption_entry(  1979,                 1980),
    kit::field_entry(    position.form_entry,  position.entry,  plain_field_type,       1982),
    kit::caption_entry(  1983,                 1984),
    kit::field_entry(    size.form_entry,      size.entry,      mk::value_field_type,   1986),
    kit::marker_entry(   1987),
    kit::labelled_entry( closing.form_entry,   closing.entry,   labelled_style_closing, 1989, NIL_K),
};

constexpr kit::FormStep steps[] = {
    //                            name  form name  title  entries  tail value
    kit::describe_form_untrailed( 1972, 1973,      1974,  entries, 1990),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::half_disc
