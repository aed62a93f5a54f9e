// slot_feature_subpanel_form: the form function of
// slot_feature_subpanel_command.  It hands make_form_description a ready
// constant in place of a declaration and gives its entries in three form
// subsections, hiding subsection 2081 (the one of the second width and the
// end amount) between the second and the third; the step handlers show and
// hide subsections later by the chosen slot type.
#include "trevix2/commands/panel_roles.h"
#include "trevix2/top/functions.h"

namespace trevix2 {
namespace {

using kit::NIL_K;
using namespace form;

// clang-format off
// The slot type's choices: the option values under 118, 120 and choice_option_key.
constexpr kit::Choice slot_type_choices[] = {{1900, 1901, 1902}, {1904, 1905, 1906}};

constexpr kit::Entry first_entries[] = {
    //                    name  field  style or type            text  second or choices
    kit::labelled_entry(  2046, 1908,  labelled_style_plain,    2047, 2048),               // parameter 1907, aux flag
    kit::caption_entry(   2049, 2050),
    kit::field_entry(     2051, 1909,  object_field_type,       2052),                     // parameter 148, object
    kit::field_entry(     2053, 1910,  plain_field_type,        2054),                     // parameter 1333, first point
    kit::field_entry(     2055, 1911,  plain_field_type,        2056),                     // parameter 1335, second point
    kit::linked_entry(    2057, 1912,  linked_base_type,        2058),                     // parameter 152, reference
    kit::linked_entry(    2059, 1913,  linked_value_type,       2060),                     // selection_param
    kit::caption_entry(   2061, 2062),
    kit::field_entry(     2063, 1914,  choice_field_type,       2064, slot_type_choices),  // parameter 132, slot type
    kit::caption_entry(   2065, 2066),
    kit::field_entry(     2067, 1915,  value_field_type,        2068),                     // parameter 808, width
    kit::linked_entry(    2069, 1916,  value_field_type,        2070),                     // parameter 159, amount
    kit::labelled_entry(  2071, 1917,  labelled_style_linked,   2072, 2072),               // parameter 161, flag
    kit::caption_entry(   2073, 2074),
};

constexpr kit::Entry second_entries[] = {
    kit::field_entry(     2077, 1918,  value_field_type,        2078),                     // parameter 812, second width
    kit::field_entry(     2079, 1919,  value_field_type,        2080),                     // parameter 340, end amount
};

constexpr kit::Entry third_entries[] = {
    kit::marker_entry(    2084),
    kit::labelled_entry(  2085, 1920,  labelled_style_closing,  2086, NIL_K),                // closing_param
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

void slot_feature_subpanel_form() { kit::run_form(form_roles, steps); }

}  // namespace trevix2
