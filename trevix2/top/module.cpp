#include "trevix2/top/module.h"

#include "trevix2/commands/build_frame.h"
#include "trevix2/top/constants.h"

namespace trevix2 {
namespace {

LAOBJ* VV[k::constant_count];

// The symbols that module code calls as functions, with how each slot passes
// its arguments.  Command code adds the slots of its own calls here.
// clang-format off
kit::LinkSlot link_slots[] = {
    // symbol constant          kind                         entry
    {k::define_entry_short,     kit::LinkKind::value_stack,  nullptr},
    {k::define_entry_long,      kit::LinkKind::value_stack,  nullptr},
    {k::begin_unit_definition,  kit::LinkKind::value_stack,  nullptr},
    {k::end_unit_definition,    kit::LinkKind::value_stack,  nullptr},
    {k::input_is_value,         kit::LinkKind::fixed,        nullptr},
    {k::signal_step_event,      kit::LinkKind::variadic,     nullptr},
    {k::request_step_input,     kit::LinkKind::fixed,        nullptr},
    // build scripts: saved state, guarded steps and modelling
    {op::get_current_object,                kit::LinkKind::value_stack, nullptr},
    {op::get_work_context,                  kit::LinkKind::value_stack, nullptr},
    {op::get_host_mode,                     kit::LinkKind::value_stack, nullptr},
    {op::set_host_mode,                     kit::LinkKind::value_stack, nullptr},
    {op::outcome_from_throw,                kit::LinkKind::value_stack, nullptr},
    {op::skipped_step_outcome,              kit::LinkKind::value_stack, nullptr},
    {op::compose_failure_message,           kit::LinkKind::value_stack, nullptr},
    {op::report_message,                    kit::LinkKind::value_stack, nullptr},
    {op::set_current_object,                kit::LinkKind::value_stack, nullptr},
    {op::create_named_element,              kit::LinkKind::value_stack, nullptr},
    {op::apply_amount_to_element,           kit::LinkKind::value_stack, nullptr},
    {op::transform_position,                kit::LinkKind::value_stack, nullptr},
    {op::project_to_point_2d,               kit::LinkKind::value_stack, nullptr},
    {op::add_circle,                        kit::LinkKind::value_stack, nullptr},
    {op::end_profile,                       kit::LinkKind::value_stack, nullptr},
    {op::apply_profile_to_object_by_amount, kit::LinkKind::value_stack, nullptr},
    {op::apply_named_item_to_object,        kit::LinkKind::value_stack, nullptr},
    {op::apply_fixed_settings,              kit::LinkKind::value_stack, nullptr},
    {op::apply_profile_by_amount,           kit::LinkKind::value_stack, nullptr},
    {op::add_polyline,                      kit::LinkKind::value_stack, nullptr},
    {op::apply_profile_to_object_by_key,    kit::LinkKind::value_stack, nullptr},
    {op::finish_named_result,               kit::LinkKind::value_stack, nullptr},
    {op::set_work_context,                  kit::LinkKind::value_stack, nullptr},
    {op::point_2d,                          kit::LinkKind::value_stack, nullptr},
    // the auxiliary window
    {op::aux_window_exists,                 kit::LinkKind::value_stack, nullptr},
    {op::create_aux_window,                 kit::LinkKind::value_stack, nullptr},
    {op::show_aux_window,                   kit::LinkKind::value_stack, nullptr},
    {op::hide_aux_window,                   kit::LinkKind::value_stack, nullptr},
    {op::set_item_options,                  kit::LinkKind::value_stack, nullptr},
    // step handlers and form functions (add below)
    // step machines and the command engine (add below)
    // closure kits (add below)
};
// clang-format on

}  // namespace

kit::Module module{"trevix2", VV, k::constant_count, link_slots, k::initializer_frame};

}  // namespace trevix2
