// short_item_dialog_form: the form function of short_item_dialog_command.  It
// describes the command's panel form: one section of twelve entries, the
// trailer and the closing list.
#include "trevix2/commands/panel_roles.h"
#include "trevix2/top/functions.h"

namespace trevix2 {
namespace {

using kit::NIL_K;
using namespace form;

// The choice list of parameter 128: one choice per choice record the step
// machine keeps for it, each the record's values under 118, 120 and
// choice_option_key.
// clang-format off
constexpr kit::Choice choices[] = {
    {2453, 2454, 2455}, {2457, 2458, 2459}, {2461, 2462, 2463},
    {2465, 2466, 2467}, {2469, 2470, 2471}, {2473, 2474, 2475},
};

constexpr kit::Entry entries[] = {
    //                    name  field  style or type            text  second or choices
    kit::labelled_entry(  2562, 2477,  labelled_style_plain,    2563, 2564),      // parameter 2476
    kit::caption_entry(   2565, 2566),
    kit::field_entry(     2567, 2478,  object_field_type,       2568),            // parameter 148
    kit::field_entry(     2569, 2479,  plain_field_type,        2570),            // parameter 150
    kit::linked_entry(    2571, 2480,  linked_base_type,        2572),            // parameter 152
    kit::linked_entry(    2573, 2481,  linked_value_type,       2574),            // selection_param
    kit::caption_entry(   2575, 2576),
    kit::field_entry(     2577, 2482,  choice_field_type,       2578, choices),   // parameter 128
    kit::linked_entry(    2579, 2484,  value_field_type,        2580),            // parameter 2483
    kit::labelled_entry(  2581, 2485,  labelled_style_linked,   2582, 2582),      // parameter 161
    kit::marker_entry(    2583),
    kit::labelled_entry(  2584, 2486,  labelled_style_closing,  2585, NIL_K),       // closing_param
};

// The host call.
constexpr kit::FormStep steps[] = {
    //                       name  form name  title  entries  tail value
    kit::describe_form(      2559, 2560,      2561,  entries, 2586),
};
// clang-format on

}  // namespace

void short_item_dialog_form() { kit::run_form(form_roles, steps); }

}  // namespace trevix2
