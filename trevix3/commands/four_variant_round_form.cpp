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
    //                   name                      item                  style or type           text  second
    kit::labelled_entry( window.form_entry,         window.entry,         labelled_style_plain,   4116, 4117),
    kit::caption_entry(  4118,                      4119),
    kit::field_entry(    target.form_entry,         target.entry,         leading_field_type,     4121),
    kit::marker_entry(   4122),
    kit::caption_entry(  4123,                      4124),
    kit::field_entry(    placement.form_entry,      placement.entry,      plain_field_type,       4126),
    kit::linked_entry(   reference.form_entry,      reference.entry,      linked_field_type,      4128),
    kit::linked_entry(   items.form_entry,          items.entry,          linked_extra_type,      4130),
    kit::caption_entry(  4131,                      4132),
    kit::field_entry(    first_variant.form_entry,  first_variant.entry,  mk::choice_field_type,  4134, choices),
    kit::field_entry(    second_variant.form_entry, second_variant.entry, mk::choice_field_type,  4136, second_choices),
    kit::field_entry(    table_row.form_entry,      table_row.entry,      leading_field_type,     4138),
    kit::labelled_entry( closing.form_entry,        closing.entry,        labelled_style_closing, 4140, NIL_K),
};

constexpr kit::FormStep steps[] = {
    //                  name  form name  title  entries  tail value
    kit::describe_form( 4112, 4113,      4114,  entries, 4141),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::four_variant_round
