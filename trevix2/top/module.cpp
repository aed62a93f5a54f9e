#include "trevix2/top/module.h"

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
};
// clang-format on

}  // namespace

kit::Module module{"trevix2", VV, k::constant_count, link_slots, k::initializer_frame};

}  // namespace trevix2
