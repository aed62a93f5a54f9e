// three_list_selection_form: one section of ten entries (the three choices
// with their options, the amount, the ratio's flag entry, captions, a marker
// and the closing entry) and the closing element, without the trailer.
#include <array>

#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/three_list_selection.h"

namespace trevix3::three_list_selection {
namespace {

// Each option's choice: its value constant three times, in option order.
template <int First, int Count>
constexpr std::array<kit::Choice, Count> choices = [] {
  std::array<kit::Choice, Count> r{};
  for (int i = 0; i < Count; ++i) {
    const int v = option_value(First, i);
    r[i] = {v, v, v};
  }
  return r;
}();

// clang-format off
constexpr kit::Entry entries[] = {
    kit::caption_entry( 4972, 4973),
    kit::field_entry(   main_choice_param.form_entry,   main_choice_param.entry,   mk::option_list_field_type, 4978,
                        choices<main_options, main_option_count>),
    kit::caption_entry( 4974, 4975),
    kit::field_entry(   amount_param.form_entry,        amount_param.entry,        form::trailing_field_type,  4979),
    kit::field_entry(   second_choice_param.form_entry, second_choice_param.entry, mk::option_list_field_type, 4980,
                        choices<second_options, other_option_count>),
    kit::caption_entry( 4976, 4977),
    kit::flag_entry(    ratio_param.form_entry,         4982,                      4983,                       4984),
    kit::field_entry(   third_choice_param.form_entry,  third_choice_param.entry,  mk::option_list_field_type, 4981,
                        choices<third_options, other_option_count>),
    kit::marker_entry(  4985),
    kit::labelled_entry(closing_param.form_entry,       closing_param.entry,       form::labelled_style_closing, 4986, kit::NIL_K),
};
// clang-format on

constexpr kit::FormStep steps[] = {
    kit::describe_form_untrailed(4958, 4959, 4971, entries, 4987),
};

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::three_list_selection
