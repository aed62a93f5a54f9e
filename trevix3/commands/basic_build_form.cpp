// basic_build_form: one section of eleven entries (the window switch, three
// captions over the target, the position and selection, and the two
// amounts, a marker and the closing entry), the trailer and the closing list.
#include "trevix3/commands/basic_build.h"
#include "trevix3/commands/panel_roles.h"

namespace trevix3::basic_build {
namespace {

using kit::NIL_K;
using namespace form;

// clang-format off
constexpr kit::Entry entries[] = {
    //                   name                  item              style or type           text  second
    kit::labelled_entry( window.form_entry,     window.entry,     labelled_style_plain,   1332, 1333),
    kit::caption_entry(  1334,                  1335),
    kit::field_entry(    target.form_entry,     target.entry,     leading_field_type,     1338),
    kit::caption_entry(  1339,                  1340),
    kit::field_entry(    typed_pick.form_entry, typed_pick.entry, plain_field_type,       1342),
    kit::field_entry(    selection.form_entry,  selection.entry,  linked_field_type,      1344),
    kit::caption_entry(  1345,                  1346),
    kit::field_entry(    first.form_entry,      first.entry,      mk::value_field_type,   1348),
    kit::field_entry(    second.form_entry,     second.entry,     mk::value_field_type,   1350),
    kit::marker_entry(   1351),
    kit::labelled_entry( closing.form_entry,    closing.entry,    labelled_style_closing, 1353, NIL_K),
};

constexpr kit::FormStep steps[] = {
    //                  name  form name  title  entries  tail value
    kit::describe_form( 1328, 1329,      1330,  entries, 1354),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::basic_build
