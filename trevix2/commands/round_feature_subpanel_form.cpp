// round_feature_subpanel_form: the form function of
// round_feature_subpanel_command.  It hands make_form_description a ready
// constant in place of a declaration and gives its entries in three form
// subsections, hiding subsection 973 between the second and the third; the
// step handlers show and hide it later by the chosen type.
#include "trevix2/commands/panel_roles.h"
#include "trevix2/top/functions.h"

namespace trevix2 {
namespace {

using kit::NIL_K;
using namespace form;

// clang-format off
// The type's choices: the option values under 118, 120 and choice_option_key.
constexpr kit::Choice type_choices[] = {{794, 795, 796}, {798, 799, 800}};

constexpr kit::Entry first_entries[] = {
    //                    name  param  style or type            text  second or choices
    kit::labelled_entry(  940,  802,   labelled_style_plain,    941,  942),            // round_feature_subpanel_window_param
    kit::caption_entry(   943,  944),
    kit::field_entry(     945,  803,   object_field_type,       946),                  // round_feature_object_param
    kit::field_entry(     947,  804,   plain_field_type,        948),                  // round_feature_position_param
    kit::linked_entry(    949,  805,   linked_base_type,        950),                  // round_feature_marked_param
    kit::linked_entry(    951,  806,   linked_value_type,       952),                  // selection_param
    kit::caption_entry(   953,  954),
    kit::field_entry(     955,  807,   choice_field_type,       956,  type_choices),   // round_feature_type_param
    kit::caption_entry(   957,  958),
    kit::field_entry(     959,  809,   value_field_type,        960),                  // round_feature_subpanel_main_size_param
    kit::linked_entry(    961,  810,   value_field_type,        962),                  // round_feature_amount_param
    kit::labelled_entry(  963,  811,   labelled_style_linked,   964,  964),            // round_feature_end_profile_param
    kit::caption_entry(   965,  966),
};

constexpr kit::Entry second_entries[] = {
    kit::field_entry(     969,  813,   value_field_type,        970),                  // round_feature_subpanel_second_size_param
    kit::field_entry(     971,  814,   value_field_type,        972),                  // round_feature_second_profile_amount
};

constexpr kit::Entry third_entries[] = {
    kit::marker_entry(    976),
    kit::labelled_entry(  977,  815,   labelled_style_closing,  978,  NIL_K),            // closing_param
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

void round_feature_subpanel_form() { kit::run_form(form_roles, steps); }

}  // namespace trevix2
