// preset_choice_form: one section of eight entries (a caption over the two
// choices, each with its one option, a caption over the position and the
// selection, a marker and the closing entry), the trailer and the closing
// list.
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/preset_choice.h"

namespace trevix3::preset_choice {
namespace {

using kit::NIL_K;
using namespace form;

constexpr kit::Choice first_choices[] = {{first_choice_option, first_choice_option, first_choice_option}};
constexpr kit::Choice preset_choices[] = {{preset_option, preset_option, preset_option}};

// clang-format off
constexpr kit::Entry entries[] = {
    //                   name                  item             style or type               text  second
    kit::caption_entry(  5791,                 5792),
    kit::field_entry(    first.form_entry,     first.entry,     mk::option_list_field_type, 5794, first_choices),
    kit::field_entry(    preset.form_entry,    preset.entry,    mk::option_list_field_type, 5796, preset_choices),
    kit::caption_entry(  5797,                 5798),
    kit::field_entry(    typed.form_entry,     typed.entry,     plain_field_type,           5800),
    kit::field_entry(    selection.form_entry, selection.entry, linked_field_type,          5802),
    kit::marker_entry(   5803),
    kit::labelled_entry( closing.form_entry,   closing.entry,   labelled_style_closing,     5805, NIL_K),
};

constexpr kit::FormStep steps[] = {
    //                  name  form name  title  entries  tail value
    kit::describe_form( 5788, 5789,      5790,  entries, 5806),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::preset_choice
