// round_feature_subpanel_form: the form function of
// round_feature_subpanel_command.  It hands make_form_description a ready
// constant in place of a declaration and gives its entries in three form
// subsections, hiding subsection 973 between the second and the third; the
// step handlers show and hide it later by the chosen type.
#include "trevix2/commands/panel_roles.h"
#include "trevix2/commands/round_feature_subpanel.h"

namespace trevix2::round_feature_subpanel {
namespace {

using kit::NIL_K;
using namespace form;

// clang-format off
// The type's choices: the option values under 118, 120 and choice_option_key.
constexpr kit::Choice type_choices[] = {{794, 795, 796}, {798, 799, 800}};

constexpr kit::Entry first_entries[] = {
    //                    name                        param                  style or type            text  second or choices
    kit::labelled_entry(  window.form_entry,          window.entry,          labelled_style_plain,    941,  942),
    kit::caption_entry(   943,                        944),
    kit::field_entry(     object.form_entry,          object.entry,          object_field_type,       946),
    kit::field_entry(     position.form_entry,        position.entry,        plain_field_type,        948),
    kit::linked_entry(    marked.form_entry,          marked.entry,          linked_base_type,        950),
    kit::linked_entry(    selection.form_entry,       selection.entry,       linked_value_type,       952),
    kit::caption_entry(   953,                        954),
    kit::field_entry(     type.form_entry,            type.entry,            choice_field_type,       956,  type_choices),
    kit::caption_entry(   957,                        958),
    kit::field_entry(     main_size.form_entry,       main_size.entry,       value_field_type,        960),
    kit::linked_entry(    amount.form_entry,          amount.entry,          value_field_type,        962),
    kit::labelled_entry(  end_profile.form_entry,     end_profile.entry,     labelled_style_linked,   964,  964),
    kit::caption_entry(   965,                        966),
};

constexpr kit::Entry second_entries[] = {
    kit::field_entry(     second_size.form_entry,     second_size.entry,     value_field_type,        970),
    kit::field_entry(     second_profile.form_entry,  second_profile.entry,  value_field_type,        972),
};

constexpr kit::Entry third_entries[] = {
    kit::marker_entry(    976),
    kit::labelled_entry(  closing.form_entry,         closing.entry,         labelled_style_closing,  978,  NIL_K),
};

// The host calls, in order.
constexpr kit::FormStep steps[] = {
    //                         name  form name  ready  tail value
    kit::describe_form_ready(  933,  934,       935,   936),
    //                         names            entries
    kit::form_subsection(      937,  938,       first_entries),
    kit::form_subsection(      967,  968,       second_entries),
    kit::hide_subsection(      973),
    kit::form_subsection(      974,  975,       third_entries),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix2::round_feature_subpanel
