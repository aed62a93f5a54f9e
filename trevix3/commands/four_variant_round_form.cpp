// four_variant_round_form: one section of thirteen entries (the window flag,
// a caption over the target, a marker, a caption over the placement and the
// two alternatives, the two choices with two triples each, the table row and
// the closing entry), the trailer and the closing list.
#include "trevix3/commands/four_variant_round.h"
#include "trevix3/commands/panel_roles.h"

namespace trevix3::four_variant_round {
namespace {

using kit::NIL_K;
using namespace form;

constexpr kit::Choice choices[] = {{4000, 4001, 4002}, {4004, 4005, 4006}};
constexpr kit::Choice second_choices[] = {{4008, 4009, 4010}, {4012, 4013, 4014}};

// clang-format off
constexpr kit::Entry entries[] = {
    //                   name                       item  style or type           text  second
    kit::labelled_entry( 4115,                      4016, labelled_style_plain,   4116, 4117),
    kit::caption_entry(  4118,                      4119),
    kit::field_entry(    form_entry::target,        4017, leading_field_type,     4121),
    kit::marker_entry(   4122),
    kit::caption_entry(  4123,                      4124),
    kit::field_entry(    form_entry::placement,     4018, plain_field_type,       4126),
    kit::linked_entry(   form_entry::reference,     4019, linked_field_type,      4128),
    kit::linked_entry(   form_entry::items,         4020, linked_extra_type,      4130),
    kit::caption_entry(  4131,                      4132),
    kit::field_entry(    form_entry::choice,        4021, mk::choice_field_type,  4134, choices),
    kit::field_entry(    form_entry::second_choice, 4022, mk::choice_field_type,  4136, second_choices),
    kit::field_entry(    form_entry::table_row,     4023, leading_field_type,     4138),
    kit::labelled_entry( 4139,                      4024, labelled_style_closing, 4140, NIL_K),
};

constexpr kit::FormStep steps[] = {
    //                  name  form name  title  entries  tail value
    kit::describe_form( 4112, 4113,      4114,  entries, 4141),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::four_variant_round
