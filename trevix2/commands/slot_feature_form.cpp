// slot_feature_form: the form function of slot_feature_command.  It describes
// the command's panel form to the host: one section of sixteen entries, the
// trailer and the closing list, handed over as its one (tail) call.
#include "trevix2/commands/panel_roles.h"
#include "trevix2/commands/slot_feature.h"

namespace trevix2::slot_feature {
namespace {

using kit::NIL_K;
using namespace form;

// Choice lists: one choice per option record the step machine keeps for the
// parameter, each the record's values under 118, 120 and choice_option_key.
// clang-format off
constexpr kit::Choice size_list_choices[] = {{1307, 1308, 1309}, {1311, 1312, 1313}};
constexpr kit::Choice size_row_choices[]  = {{1315, 1316, 1316}};
constexpr kit::Choice slot_type_choices[] = {{1318, 1319, 1320}, {1322, 1323, 1324}, {1326, 1327, 1328}};

constexpr kit::Entry entries[] = {
    //                    name                       param                style or type            text   second or choices
    kit::labelled_entry(  aux_flag.form_entry,       aux_flag.entry,      labelled_style_plain,    1462,  1463),
    kit::caption_entry(   1464,                      1465),
    kit::field_entry(     object.form_entry,         object.entry,        object_field_type,       1467),
    kit::field_entry(     first_point.form_entry,    first_point.entry,   plain_field_type,        1469),
    kit::field_entry(     second_point.form_entry,   second_point.entry,  plain_field_type,        1471),
    kit::linked_entry(    reference.form_entry,      reference.entry,     linked_base_type,        1473),
    kit::linked_entry(    selection.form_entry,      selection.entry,     linked_value_type,       1475),
    kit::caption_entry(   1476,                      1477),
    kit::field_entry(     size_list.form_entry,      size_list.entry,     choice_field_type,       1479,  size_list_choices),
    kit::field_entry(     size_row.form_entry,       size_row.entry,      choice_field_type,       1481,  size_row_choices),
    kit::field_entry(     slot_type.form_entry,      slot_type.entry,     choice_field_type,       1483,  slot_type_choices),
    kit::linked_entry(    amount.form_entry,         amount.entry,        value_field_type,        1485),
    kit::labelled_entry(  no_apply.form_entry,       no_apply.entry,      labelled_style_linked,   1487,  1487),
    kit::labelled_entry(  size_selector.form_entry,  size_selector.entry, labelled_style_plain,    1489,  1490),
    kit::marker_entry(    1491),
    kit::labelled_entry(  closing.form_entry,        closing.entry,       labelled_style_closing,  1493,  NIL_K),
};

// The host calls, in order: the description alone, as the tail call.
constexpr kit::FormStep steps[] = {
    //                       name   form name  title  entries  tail value
    kit::describe_form(      1458,  1459,      1460,  entries, 1494),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix2::slot_feature
