// refreshing_item_dialog_form: the form function of
// refreshing_item_dialog_command.  It describes the command's panel form:
// one section of fifteen entries, the trailer and the closing list.
#include "trevix2/commands/panel_roles.h"
#include "trevix2/commands/refreshing_item_dialog.h"

namespace trevix2::refreshing_item_dialog {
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
    //                    name                        param                   style or type            text  second or choices
    kit::caption_entry(   2898,                       2899),
    kit::labelled_entry(  aux_window.form_entry,      aux_window.entry,       labelled_style_plain,    2901, 2902),
    kit::field_entry(     object.form_entry,          object.entry,           object_field_type,       2904),
    kit::field_entry(     position.form_entry,        position.entry,         plain_field_type,        2906),
    kit::linked_entry(    marked.form_entry,          marked.entry,           linked_base_type,        2908),
    kit::linked_entry(    selection.form_entry,       selection.entry,        linked_value_type,       2910),
    kit::caption_entry(   2911,                       2912),
    kit::field_entry(     choice_param.form_entry,    choice_param.entry,     choice_field_type,       2914, choice_param_choices),
    kit::field_entry(     size.form_entry,            size.entry,             choice_field_type,       2916, size_choices),
    kit::linked_entry(    amount.form_entry,          amount.entry,           value_field_type,        2918),
    kit::labelled_entry(  amount_override.form_entry, amount_override.entry,  labelled_style_linked,   2920, 2920),
    kit::marker_entry(    2921),
    kit::field_entry(     form_closing.form_entry,    form_closing.entry,     choice_field_type,       2923, form_closing_choices),
    kit::marker_entry(    2924),
    kit::labelled_entry(  closing.form_entry,         closing.entry,          labelled_style_closing,  2926, NIL_K),
};

// The host calls, in order.
constexpr kit::FormStep steps[] = {
    //                       name  form name  title  entries  tail value
    kit::describe_form(      2895, 2896,      2897,  entries, 2927),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix2::refreshing_item_dialog
