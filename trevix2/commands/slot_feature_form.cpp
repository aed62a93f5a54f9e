// slot_feature_form: the form function of slot_feature_command.  It describes
// the command's panel form to the host: one section of sixteen entries, the
// trailer and the closing list, handed over as its one (tail) call.
#include "trevix2/commands/panel_roles.h"
#include "trevix2/top/functions.h"

namespace trevix2 {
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
    //                    name   param  style or type            text   second or choices
    kit::labelled_entry(  1461,  1331,  labelled_style_plain,    1462,  1463),               // aux flag, parameter 1330
    kit::caption_entry(   1464,  1465),
    kit::field_entry(     1466,  1332,  object_field_type,       1467),                      // object, parameter 148
    kit::field_entry(     1468,  1334,  plain_field_type,        1469),                      // first point, parameter 1333
    kit::field_entry(     1470,  1336,  plain_field_type,        1471),                      // second point, parameter 1335
    kit::linked_entry(    1472,  1337,  linked_base_type,        1473),                      // reference, parameter 152
    kit::linked_entry(    1474,  1338,  linked_value_type,       1475),                      // selection_param
    kit::caption_entry(   1476,  1477),
    kit::field_entry(     1478,  1339,  choice_field_type,       1479,  size_list_choices),  // choice_param
    kit::field_entry(     1480,  1340,  choice_field_type,       1481,  size_row_choices),   // size row, parameter 128
    kit::field_entry(     1482,  1341,  choice_field_type,       1483,  slot_type_choices),  // slot type, parameter 132
    kit::linked_entry(    1484,  1342,  value_field_type,        1485),                      // amount, parameter 159
    kit::labelled_entry(  1486,  1343,  labelled_style_linked,   1487,  1487),               // no-apply flag, parameter 161
    kit::labelled_entry(  1488,  1344,  labelled_style_plain,    1489,  1490),               // size selector, parameter 163
    kit::marker_entry(    1491),
    kit::labelled_entry(  1492,  1345,  labelled_style_closing,  1493,  NIL_K),                // closing_param
};

// The host calls, in order: the description alone, as the tail call.
constexpr kit::FormStep steps[] = {
    //                       name   form name  title  entries  tail value
    kit::describe_form(      1458,  1459,      1460,  entries, 1494),
};
// clang-format on

}  // namespace

void slot_feature_form() { kit::run_form(form_roles, steps); }

}  // namespace trevix2
