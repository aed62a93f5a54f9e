// slot_item_dialog_form: the form function of slot_item_dialog_command.  It
// describes the command's panel form: one section of fifteen entries (the
// reference dialog's with an entry for the second plain parameter after the
// first's and none for the form closing choice), the trailer and the closing
// list.
#include "trevix2/commands/panel_roles.h"
#include "trevix2/commands/slot_item_dialog.h"

namespace trevix2::slot_item_dialog {
namespace {

using kit::NIL_K;
using namespace form;

// The choice list of the choice: one choice per record the step machine keeps
// for it, each the record's values under 118, 120 and choice_option_key.
// clang-format off
constexpr kit::Choice choices[] = {{4320, 4321, 4322}, {4324, 4325, 4326}};

constexpr kit::Entry entries[] = {
    //                    name                      param                style or type           text  second or choices
    kit::labelled_entry(  label_param.form_entry,   label_param.entry,   labelled_style_plain,   4444, 4445),
    kit::caption_entry(   4446,                     4447),
    kit::field_entry(     object.form_entry,        object.entry,        object_field_type,      4449),
    kit::field_entry(     plain.form_entry,         plain.entry,         plain_field_type,       4451),
    kit::field_entry(     second_plain.form_entry,  second_plain.entry,  plain_field_type,       4453),
    kit::linked_entry(    base_link.form_entry,     base_link.entry,     linked_base_type,       4455),
    kit::linked_entry(    selection.form_entry,     selection.entry,     linked_value_type,      4457),
    kit::marker_entry(    4458),
    kit::caption_entry(   4459,                     4460),
    kit::field_entry(     choice_param.form_entry,  choice_param.entry,  choice_field_type,      4462, choices),
    kit::field_entry(     value.form_entry,         value.entry,         value_field_type,       4464),
    kit::linked_entry(    value_link.form_entry,    value_link.entry,    value_field_type,       4466),
    kit::labelled_entry(  linked_label.form_entry,  linked_label.entry,  labelled_style_linked,  4468, 4468),
    kit::marker_entry(    4469),
    kit::labelled_entry(  closing.form_entry,       closing.entry,       labelled_style_closing, 4471, NIL_K),
};

// The host call.
constexpr kit::FormStep steps[] = {
    //                       name  form name  title  entries  tail value
    kit::describe_form(      4440, 4441,      4442,  entries, 4472),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix2::slot_item_dialog
