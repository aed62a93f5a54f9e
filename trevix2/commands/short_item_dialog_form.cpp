// short_item_dialog_form: the form function of short_item_dialog_command.  It
// describes the command's panel form: one section of twelve entries, the
// trailer and the closing list.
#include "trevix2/commands/panel_roles.h"
#include "trevix2/commands/short_item_dialog.h"

namespace trevix2::short_item_dialog {
namespace {

using kit::NIL_K;
using namespace form;

// The choice list of the size choice: one choice per choice record the step
// machine keeps for it, each the record's values under 118, 120 and
// choice_option_key.
// clang-format off
constexpr kit::Choice size_choices[] = {
    {2453, 2454, 2455}, {2457, 2458, 2459}, {2461, 2462, 2463},
    {2465, 2466, 2467}, {2469, 2470, 2471}, {2473, 2474, 2475},
};

constexpr kit::Entry entries[] = {
    //                    name                        param                   style or type            text  second or choices
    kit::labelled_entry(  aux_window.form_entry,      aux_window.entry,       labelled_style_plain,    2563, 2564),
    kit::caption_entry(   2565,                       2566),
    kit::field_entry(     object.form_entry,          object.entry,           object_field_type,       2568),
    kit::field_entry(     position.form_entry,        position.entry,         plain_field_type,        2570),
    kit::linked_entry(    marked.form_entry,          marked.entry,           linked_base_type,        2572),
    kit::linked_entry(    selection.form_entry,       selection.entry,        linked_value_type,       2574),
    kit::caption_entry(   2575,                       2576),
    kit::field_entry(     size.form_entry,            size.entry,             choice_field_type,       2578, size_choices),
    kit::linked_entry(    amount.form_entry,          amount.entry,           value_field_type,        2580),
    kit::labelled_entry(  amount_override.form_entry, amount_override.entry,  labelled_style_linked,   2582, 2582),
    kit::marker_entry(    2583),
    kit::labelled_entry(  closing.form_entry,         closing.entry,          labelled_style_closing,  2585, NIL_K),
};

// The host call.
constexpr kit::FormStep steps[] = {
    //                       name  form name  title  entries  tail value
    kit::describe_form(      2559, 2560,      2561,  entries, 2586),
};
// clang-format on

}  // namespace

void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix2::short_item_dialog
