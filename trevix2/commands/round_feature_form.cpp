// round_feature_form: the form function of round_feature_command.  It
// describes the command's panel form (one section of fifteen entries, the
// trailer and the closing list) and then sets the options of item 405.
#include "trevix2/commands/panel_roles.h"
#include "trevix2/commands/round_feature.h"

namespace trevix2::round_feature {
namespace {

using kit::NIL_K;
using namespace form;

// Choice lists: one choice per option the step machine keeps for the
// parameter, each the option's values under 118, 120 and choice_option_key.
// clang-format off
constexpr kit::Choice angle_choices[] = {{119, 121, 123}, {125, 126, 127}};
constexpr kit::Choice size_choices[]  = {{130, 131, 131}};
constexpr kit::Choice type_choices[]  = {{134, 135, 136}, {138, 139, 140}, {142, 143, 144}};

constexpr kit::Entry entries[] = {
    //                    name                      param                style or type            text  second or choices
    kit::labelled_entry(  window.form_entry,        window.entry,        labelled_style_plain,    357,  358),
    kit::caption_entry(   360,                      361),
    kit::field_entry(     object.form_entry,        object.entry,        object_field_type,       365),
    kit::field_entry(     position.form_entry,      position.entry,      plain_field_type,        368),
    kit::linked_entry(    marked.form_entry,        marked.entry,        linked_base_type,        373),
    kit::linked_entry(    selection.form_entry,     selection.entry,     linked_value_type,       376),
    kit::caption_entry(   377,                      378),
    kit::field_entry(     angle.form_entry,         angle.entry,         choice_field_type,       380,  angle_choices),
    kit::field_entry(     size.form_entry,          size.entry,          choice_field_type,       382,  size_choices),
    kit::field_entry(     type.form_entry,          type.entry,          choice_field_type,       384,  type_choices),
    kit::linked_entry(    amount.form_entry,        amount.entry,        value_field_type,        386),
    kit::labelled_entry(  end_profile.form_entry,   end_profile.entry,   labelled_style_linked,   388,  388),
    kit::labelled_entry(  extra_circle.form_entry,  extra_circle.entry,  labelled_style_plain,    390,  391),
    kit::marker_entry(    393),
    kit::labelled_entry(  closing.form_entry,       closing.entry,       labelled_style_closing,  396,  NIL_K),
};

// The host calls, in order.
constexpr kit::FormStep steps[] = {
    //                       name  form name  title  entries  tail value
    kit::describe_form(      350,  351,       353,   entries, 404),
    //                       item  key        value
    kit::item_options(       405,  406,       407),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix2::round_feature
