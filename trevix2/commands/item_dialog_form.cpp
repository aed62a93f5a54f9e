// item_dialog_form: the form function of item_dialog_command.  It describes
// the command's panel form: one section of fifteen entries, the trailer and
// the closing list.
#include "trevix2/commands/item_dialog.h"
#include "trevix2/commands/panel_roles.h"

namespace trevix2::reference_item_dialog {
namespace {

using kit::NIL_K;
using namespace form;

// The choice lists: one choice per record the step machine keeps for the
// parameter, each the record's values under 118, 120 and choice_option_key.
// clang-format off
constexpr kit::Choice choices[]              = {{3854, 3855, 3856}, {3858, 3859, 3860}};
constexpr kit::Choice form_closing_choices[] = {{3862, 3863, 3864}, {3866, 3867, 3868}};

constexpr kit::Entry entries[] = {
    //                    name                      param                style or type           text  second or choices
    kit::labelled_entry(  label_param.form_entry,   label_param.entry,   labelled_style_plain,   3988, 3989),
    kit::caption_entry(   3990,                     3991),
    kit::field_entry(     object.form_entry,        object.entry,        object_field_type,      3993),
    kit::field_entry(     plain.form_entry,         plain.entry,         plain_field_type,       3995),
    kit::linked_entry(    base_link.form_entry,     base_link.entry,     linked_base_type,       3997),
    kit::linked_entry(    selection.form_entry,     selection.entry,     linked_value_type,      3999),
    kit::marker_entry(    4000),
    kit::caption_entry(   4001,                     4002),
    kit::field_entry(     choice_param.form_entry,  choice_param.entry,  choice_field_type,      4004, choices),
    kit::field_entry(     value.form_entry,         value.entry,         value_field_type,       4006),
    kit::linked_entry(    value_link.form_entry,    value_link.entry,    value_field_type,       4008),
    kit::labelled_entry(  linked_label.form_entry,  linked_label.entry,  labelled_style_linked,  4010, 4010),
    kit::field_entry(     form_closing.form_entry,  form_closing.entry,  choice_field_type,      4012, form_closing_choices),
    kit::marker_entry(    4013),
    kit::labelled_entry(  closing.form_entry,       closing.entry,       labelled_style_closing, 4015, NIL_K),
};

// The host call.
constexpr kit::FormStep steps[] = {
    //                       name  form name  title  entries  tail value
    kit::describe_form(      3984, 3985,      3986,  entries, 4016),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix2::reference_item_dialog
