// table_hexagon_part_form: one section of twelve entries (a caption over the
// target, a marker, a caption over the position and the two item lists, a
// caption over the variant with its one triple and the row with its one,
// a marker and the closing entry), the trailer and the closing list.
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/table_hexagon_part.h"

namespace trevix3::table_hexagon_part {
namespace {

using kit::NIL_K;
using namespace form;

constexpr kit::Choice variant_choices[] = {{variant_value, variant_alt_value, variant_option}};
constexpr kit::Choice row_choices[] = {{row_choice, row_choice, row_choice}};

// clang-format off
constexpr kit::Entry entries[] = {
    //                  name                           spec                      type                        text  choices
    kit::caption_entry( 5406,                          5407),
    kit::field_entry(   target_param.form_entry,       target_param.entry,       leading_field_type,         5400),
    kit::marker_entry(  5412),
    kit::caption_entry( 5408,                          5409),
    kit::field_entry(   position_param.form_entry,     position_param.entry,     plain_field_type,           5401),
    kit::field_entry(   items_param.form_entry,        items_param.entry,        linked_extra_type,          5402),
    kit::field_entry(   second_items_param.form_entry, second_items_param.entry, linked_extra_type,          5403),
    kit::caption_entry( 5410,                          5411),
    kit::field_entry(   variant_param.form_entry,      variant_param.entry,      mk::choice_field_type,      5404, variant_choices),
    kit::field_entry(   row_param.form_entry,          row_param.entry,          mk::option_list_field_type, 5405, row_choices),
    kit::marker_entry(  5413),
    kit::labelled_entry(closing_param.form_entry,      closing_param.entry,      labelled_style_closing,     5355, NIL_K),
};

constexpr kit::FormStep steps[] = {
    //                  name  form name  title  entries  tail value
    kit::describe_form( 5394, 5395,      5350,  entries, 5352),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::table_hexagon_part
