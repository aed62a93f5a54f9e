// toggle_item_dialog_form: one section of sixteen entries, with the trailer
// and the closing element.  Each parameter's entry field is the one that
// follows its key in the field map; the two choices carry the three values
// of each of their option records.
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/toggle_item_dialog.h"

namespace trevix3::toggle_item_dialog {
namespace {

using namespace form;

constexpr kit::Choice triple(const family::ChoiceRecord& r) { return {r.b, r.c, r.d}; }
constexpr kit::Choice choice_triples[] = {triple(choice_records[0]), triple(choice_records[1])};
constexpr kit::Choice form_closing_triples[] = {triple(form_closing_records[0]), triple(form_closing_records[1])};

// clang-format off
constexpr kit::Entry entries[] = {
    kit::labelled_entry(window.form_entry,  window.entry,  labelled_style_plain, 4464, 4465),
    kit::caption_entry(4466, 4467),
    kit::field_entry(object.form_entry,     object.entry,  mk::object_field_type, 4468),
    kit::field_entry(item.form_entry,       item.entry,    plain_field_type,      4469),
    kit::linked_entry(element.form_entry,   element.entry, linked_field_type,     4470),
    kit::linked_entry(items.form_entry,     items.entry,   linked_extra_type,     4471),
    kit::marker_entry(4472),
    kit::caption_entry(4473, 4474),
    kit::field_entry(choice.form_entry,     choice.entry,  mk::choice_field_type, 4475, choice_triples),
    kit::field_entry(amount.form_entry,     amount.entry,  mk::value_field_type,  4476),
    kit::field_entry(deduct.form_entry,     deduct.entry,  mk::value_field_type,  4477),
    kit::linked_entry(depth.form_entry,     depth.entry,   mk::value_field_type,  4478),
    kit::labelled_entry(derived.form_entry, derived.entry, labelled_style_linked, 4479, 4479),
    kit::field_entry(form_closing.form_entry, form_closing.entry, mk::choice_field_type, 4480, form_closing_triples),
    kit::marker_entry(4481),
    kit::labelled_entry(closing.form_entry, closing.entry, labelled_style_closing, 4482, kit::NIL_K),
};
// clang-format on

// make_form_description (toggle_item_dialog_description_name,
// toggle_item_dialog_form_name, ..., toggle_item_dialog_form_tail_value).
constexpr kit::FormStep steps[] = {
    kit::describe_form(4452, 4453, 4387, entries, 4385),
};

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::toggle_item_dialog
