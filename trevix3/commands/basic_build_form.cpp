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
    //                   name                        item                     style or type          text  second
    kit::labelled_entry( 1331,                       form_item::window,       labelled_style_plain,  1332, 1333),
    kit::caption_entry(  1334,                       1335),
    kit::field_entry(    form_entry::target_object,  form_item::target_object, leading_field_type,   1338),
    kit::caption_entry(  1339,                       1340),
    kit::field_entry(    form_entry::typed_pick,     form_item::typed_pick,   plain_field_type,      1342),
    kit::field_entry(    form_entry::selection,      form_item::selection,    linked_field_type,     1344),
    kit::caption_entry(  1345,                       1346),
    kit::field_entry(    form_entry::first_amount,   form_item::first_amount, mk::value_field_type,  1348),
    kit::field_entry(    form_entry::second_amount,  form_item::second_amount, mk::value_field_type, 1350),
    kit::marker_entry(   1351),
    kit::labelled_entry( 1352,                       form_item::closing,      labelled_style_closing, 1353, NIL_K),
};

constexpr kit::FormStep steps[] = {
    //                  name  form name  title  entries  tail value
    kit::describe_form( 1328, 1329,      1330,  entries, 1354),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::basic_build
