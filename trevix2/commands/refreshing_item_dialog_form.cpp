// refreshing_item_dialog_form: the form function of
// refreshing_item_dialog_command.  It describes the command's panel form:
// one section of fifteen entries, the trailer and the closing list.
#include "trevix2/commands/panel_roles.h"
#include "trevix2/top/functions.h"

namespace trevix2 {
namespace {

using kit::NIL_K;
using namespace form;

// Choice lists: one choice per record the step machine keeps for the
// parameter, each the record's values under 118, 120 and choice_option_key.
// clang-format off
constexpr kit::Choice choice_param_choices[] = {{2764, 2765, 2766}, {2768, 2769, 2770}, {2772, 2773, 2774}};
constexpr kit::Choice size_choices[]         = {{2776, 2777, 2777}};
constexpr kit::Choice form_closing_choices[] = {{2780, 2781, 2782}, {2784, 2785, 2786}};

constexpr kit::Entry entries[] = {
    //                    name  field  style or type            text  second or choices
    kit::caption_entry(   2898, 2899),
    kit::labelled_entry(  2900, 2789,  labelled_style_plain,    2901, 2902),                  // parameter 2788
    kit::field_entry(     2903, 2790,  object_field_type,       2904),                        // parameter 148
    kit::field_entry(     2905, 2791,  plain_field_type,        2906),                        // parameter 150
    kit::linked_entry(    2907, 2792,  linked_base_type,        2908),                        // parameter 152
    kit::linked_entry(    2909, 2793,  linked_value_type,       2910),                        // selection_param
    kit::caption_entry(   2911, 2912),
    kit::field_entry(     2913, 2794,  choice_field_type,       2914, choice_param_choices),  // choice_param
    kit::field_entry(     2915, 2795,  choice_field_type,       2916, size_choices),          // parameter 128
    kit::linked_entry(    2917, 2796,  value_field_type,        2918),                        // parameter 2483
    kit::labelled_entry(  2919, 2797,  labelled_style_linked,   2920, 2920),                  // parameter 161
    kit::marker_entry(    2921),
    kit::field_entry(     2922, 2798,  choice_field_type,       2923, form_closing_choices),  // form_closing_param
    kit::marker_entry(    2924),
    kit::labelled_entry(  2925, 2799,  labelled_style_closing,  2926, NIL_K),                   // closing_param
};

// The host calls, in order.
constexpr kit::FormStep steps[] = {
    //                       name  form name  title  entries  tail value
    kit::describe_form(      2895, 2896,      2897,  entries, 2927),
};
// clang-format on

}  // namespace

void refreshing_item_dialog_form() { kit::run_form(form_roles, steps); }

}  // namespace trevix2
