// counted_repeat_form: the description made from a ready constant, then
// three subsections (the object, the count and the mode; the offset; the
// two-element value and the step), one hidden and one shown.
#include "trevix3/commands/counted_repeat.h"
#include "trevix3/commands/panel_roles.h"

namespace trevix3::counted_repeat {
namespace {

constexpr kit::Choice mode_choices[] = {{560, 562, 564}, {566, 567, 568}};

// clang-format off
constexpr kit::Entry first_entries[] = {
    kit::field_entry(object.form_entry, object.entry, form::linked_field_type,   664),
    kit::field_entry(count.form_entry,  count.entry,  form::trailing_field_type, 667),
    kit::marker_entry(668),
    kit::field_entry(mode.form_entry,   mode.entry,   mk::choice_field_type,     670, mode_choices),
};
constexpr kit::Entry offset_entries[] = {
    kit::field_entry(offset.form_entry, offset.entry, 674, 675),
};
constexpr kit::Entry pair_entries[] = {
    kit::field_entry(pair.form_entry,   pair.entry,   653,        679),
    kit::field_entry(step.form_entry,   step.entry,   step.type,  681),
};

constexpr kit::FormStep steps[] = {
    kit::describe_form_ready(656, 657, 658, 659),
    kit::form_subsection(660, 661, first_entries),
    kit::form_subsection(671, 672, offset_entries),
    kit::form_subsection(676, 677, pair_entries),
    kit::hide_subsection(682),
    kit::show_subsection(683),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::counted_repeat
