// lean_item_dialog_form: the form function of lean_item_dialog_command.  It
// describes the command's panel form: one section of fourteen entries (the
// reference dialog's less its choice), the trailer and the closing list.
#include "trevix2/commands/lean_item_dialog.h"
#include "trevix2/commands/panel_roles.h"

namespace trevix2::lean_item_dialog {
namespace {

using kit::NIL_K;
using namespace form;

// The choice list of the form closing choice: one choice per record the step
// machine keeps for it, each the record's values under 118, 120 and
// choice_option_key.
// clang-format off
constexpr kit::Choice form_closing_choices[] = {{3393, 3394, 3395}, {3397, 3398, 3399}};

constexpr kit::Entry entries[] = {
    //                    name                      param                style or type           text  second or choices
    kit::labelled_entry(  label_param.form_entry,   label_param.entry,   labelled_style_plain,   3512, 3513),
    kit::caption_entry(   3514,                     3515),
    kit::field_entry(     object.form_entry,        object.entry,        object_field_type,      3517),
    kit::field_entry(     plain.form_entry,         plain.entry,         plain_field_type,       3519),
    kit::linked_entry(    base_link.form_entry,     base_link.entry,     linked_base_type,       3521),
    kit::linked_entry(    selection.form_entry,     selection.entry,     linked_value_type,      3523),
    kit::marker_entry(    3524),
    kit::caption_entry(   3525,                     3526),
    kit::field_entry(     value.form_entry,         value.entry,         value_field_type,       3528),
    kit::linked_entry(    value_link.form_entry,    value_link.entry,    value_field_type,       3530),
    kit::labelled_entry(  linked_label.form_entry,  linked_label.entry,  labelled_style_linked,  3532, 3532),
    kit::field_entry(     form_closing.form_entry,  form_closing.entry,  choice_field_type,      3534, form_closing_choices),
    kit::marker_entry(    3535),
    kit::labelled_entry(  closing.form_entry,       closing.entry,       labelled_style_closing, 3537, NIL_K),
};

// The host call.
constexpr kit::FormStep steps[] = {
    //                       name  form name  title  entries  tail value
    kit::describe_form(      3508, 3509,      3510,  entries, 3538),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix2::lean_item_dialog
