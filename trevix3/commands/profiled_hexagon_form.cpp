// profiled_hexagon_form: one section of eleven entries (the window flag, two
// captions over the target, the position and the selection, the choice with
// its one triple, the table row, a marker and the closing entry), the
// trailer and the closing list.
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/profiled_hexagon.h"

namespace trevix3::profiled_hexagon {
namespace {

using kit::NIL_K;
using namespace form;

constexpr kit::Choice choices[] = {{3127, 3128, 3129}};

// clang-format off
constexpr kit::Entry entries[] = {
    //                   name                 item             style or type           text  second
    kit::labelled_entry( window.form_entry,    window.entry,    labelled_style_plain,   3210, 3211),
    kit::caption_entry(  3212,                 3213),
    kit::field_entry(    target.form_entry,    target.entry,    leading_field_type,     3215),
    kit::caption_entry(  3216,                 3217),
    kit::field_entry(    typed.form_entry,     typed.entry,     plain_field_type,       3219),
    kit::field_entry(    selection.form_entry, selection.entry, linked_field_type,      3221),
    kit::caption_entry(  3222,                 3223),
    kit::field_entry(    table_choice.form_entry,    table_choice.entry,    mk::choice_field_type,  3225, choices),
    kit::field_entry(    aux.form_entry,       aux.entry,       trailing_field_type,    3227),
    kit::marker_entry(   3228),
    kit::labelled_entry( closing.form_entry,   closing.entry,   labelled_style_closing, 3230, NIL_K),
};

constexpr kit::FormStep steps[] = {
    //                  name  form name  title  entries  tail value
    kit::describe_form( 3206, 3207,      3208,  entries, 3231),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::profiled_hexagon
