// slot_feature_subpanel_form: the form function of
// slot_feature_subpanel_command.  It hands make_form_description a ready
// constant in place of a declaration and gives its entries in three form
// subsections, hiding subsection 2081 (the one of the second width and the
// end amount) between the second and the third; the step handlers show and
// hide subsections later by the chosen slot type.
#include "trevix2/commands/panel_roles.h"
#include "trevix2/commands/slot_feature_subpanel.h"

namespace trevix2::slot_feature_subpanel {
namespace {

using kit::NIL_K;
using namespace form;

// clang-format off
// The slot type's choices: the option values under 118, 120 and choice_option_key.
constexpr kit::Choice slot_type_choices[] = {{1900, 1901, 1902}, {1904, 1905, 1906}};

constexpr kit::Entry first_entries[] = {
    //                    name                       param                  style or type            text  second or choices
    kit::labelled_entry(  aux_flag.form_entry,        aux_flag.entry,        labelled_style_plain,    2047, 2048),
    kit::caption_entry(   2049,                       2050),
    kit::field_entry(     object.form_entry,          object.entry,          object_field_type,       2052),
    kit::field_entry(     first_point.form_entry,     first_point.entry,     plain_field_type,        2054),
    kit::field_entry(     second_point.form_entry,    second_point.entry,    plain_field_type,        2056),
    kit::linked_entry(    reference.form_entry,       reference.entry,       linked_base_type,        2058),
    kit::linked_entry(    selection.form_entry,       selection.entry,       linked_value_type,       2060),
    kit::caption_entry(   2061,                       2062),
    kit::field_entry(     slot_type.form_entry,       slot_type.entry,       choice_field_type,       2064, slot_type_choices),
    kit::caption_entry(   2065,                       2066),
    kit::field_entry(     width.form_entry,           width.entry,           value_field_type,        2068),
    kit::linked_entry(    amount.form_entry,          amount.entry,          value_field_type,        2070),
    kit::labelled_entry(  flag.form_entry,            flag.entry,            labelled_style_linked,   2072, 2072),
    kit::caption_entry(   2073,                       2074),
};

constexpr kit::Entry second_entries[] = {
    kit::field_entry(     second_width.form_entry,    second_width.entry,    value_field_type,        2078),
    kit::field_entry(     end_amount.form_entry,      end_amount.entry,      value_field_type,        2080),
};

constexpr kit::Entry third_entries[] = {
    kit::marker_entry(    2084),
    kit::labelled_entry(  closing.form_entry,         closing.entry,         labelled_style_closing,  2086, NIL_K),
};

// The host calls, in order.
constexpr kit::FormStep steps[] = {
    //                         name  form name  ready  tail value
    kit::describe_form_ready(  2040, 2041,      2042,  2043),
    //                         names            entries
    kit::form_subsection(      2044, 2045,      first_entries),
    kit::form_subsection(      2075, 2076,      second_entries),
    kit::hide_subsection(      2081),
    kit::form_subsection(      2082, 2083,      third_entries),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix2::slot_feature_subpanel
