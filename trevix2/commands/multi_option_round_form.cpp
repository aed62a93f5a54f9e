// multi_option_round_form: the form function of multi_option_round_command.
// It hands make_form_description a ready constant in place of a declaration
// and gives its entries in four form subsections; between the third and the
// fourth it hides subsection 5032 and shows 5033.  The second and the third
// subsection open with the pick and the selection option and then list the
// same four entries, each built afresh for its subsection.
#include "trevix2/commands/multi_option_round.h"
#include "trevix2/commands/panel_roles.h"

namespace trevix2::multi_option_round {
namespace {

using kit::NIL_K;
using namespace form;

// A field type of this form alone.
constexpr int leading_field_type = 4991;
constexpr int count_field_type = 5015;
// The fourth element of the total's flag entry.
constexpr int field_entry_marker = 364;

// clang-format off
// The choices of three choice fields: the option values under 118, 120 and
// choice_option_key.
constexpr kit::Choice option_choices[] = {{4823, 4824, 4825}, {4827, 4828, 4829}};
constexpr kit::Choice choice_choices[] = {{4833, 4834, 4835}, {4838, 4839, 4840}};
constexpr kit::Choice second_choice_choices[] = {{4844, 4845, 4846}, {4849, 4850, 4851}};

//                                              name                      field                 style or type        text  choices
constexpr kit::Entry choice_entry        = kit::field_entry(choice.form_entry,        choice.entry,        choice_field_type,   5009, choice_choices);
constexpr kit::Entry second_choice_entry = kit::field_entry(second_choice.form_entry, second_choice.entry, choice_field_type,   5012, second_choice_choices);
constexpr kit::Entry row_entry           = kit::field_entry(row.form_entry,           row.entry,           count_field_type,    5016);
constexpr kit::Entry total_entry         = kit::flag_entry( total.form_entry,         total.entry,         field_entry_marker,  5020);

constexpr kit::Entry first_entries[] = {
    kit::caption_entry(4987, 4988),
    kit::field_entry(target.form_entry,   target.entry,   leading_field_type, 4992),
    kit::marker_entry(4993),
    kit::caption_entry(4994, 4995),
    kit::field_entry(option.form_entry,   option.entry,   choice_field_type,  4998, option_choices),
    kit::field_entry(position.form_entry, position.entry, plain_field_type,   5001),
};

constexpr kit::Entry second_entries[] = {
    kit::linked_entry(pick.form_entry, pick.entry, linked_base_type, 5006),
    choice_entry,
    second_choice_entry,
    row_entry,
    total_entry,
    kit::field_entry(first_part.form_entry,  first_part.entry,  value_field_type, 5023),
    kit::field_entry(second_part.form_entry, second_part.entry, value_field_type, 5026),
};

constexpr kit::Entry third_entries[] = {
    kit::linked_entry(selection.form_entry, selection.entry, linked_value_type, 5031),
    choice_entry,
    second_choice_entry,
    row_entry,
    total_entry,
};

constexpr kit::Entry fourth_entries[] = {
    kit::marker_entry(5036),
    kit::labelled_entry(closing.form_entry, closing.entry, labelled_style_closing, 5039, NIL_K),
};

// The host calls, in order.
constexpr kit::FormStep steps[] = {
    //                         name  form name  ready  tail value
    kit::describe_form_ready(  4981, 4982,      4983,  4984),
    //                         names            entries
    kit::form_subsection(      4985, 4986,      first_entries),
    kit::form_subsection(      5002, 5003,      second_entries),
    kit::form_subsection(      5027, 5028,      third_entries),
    kit::hide_subsection(      5032),
    kit::show_subsection(      5033),
    kit::form_subsection(      5034, 5035,      fourth_entries),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix2::multi_option_round
