// two_choice_form: one section of the object's field and the two values'
// flag entries, with the trailer and the closing element.
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/two_choice.h"

namespace trevix3::two_choice {
namespace {

// clang-format off
constexpr kit::Entry entries[] = {
    kit::field_entry(object.form_entry,       object.entry,       mk::object_field_type,    1211),
    kit::flag_entry( first_shown.form_entry,  first_shown.entry,  form::field_entry_marker, 1215),
    kit::flag_entry( second_shown.form_entry, second_shown.entry, form::field_entry_marker, 1218),
};
// clang-format on

constexpr kit::FormStep steps[] = {
    kit::describe_form(1206, 1207, 1208, entries, 1219),
};

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::two_choice
