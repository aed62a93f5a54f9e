// The top-level forms of trevix3, one table per stretch of the initializer,
// in the order the initializer runs them.
#pragma once

#include <span>

#include "kit/toplevel.h"

namespace trevix3 {

// Units 1 to 5: the standalone commands, with the module's first two entry
// definitions and three_way_build.
extern const std::span<const kit::TopForm> standalone_forms;
// Units 6 to 11: the direct-entry commands, each after its build script.
extern const std::span<const kit::TopForm> direct_entry_forms;
// Units 12 to 17: the table-sized commands, with draw_regular_polygon,
// project_axial_offsets and the builds of units 12 to 16.
extern const std::span<const kit::TopForm> table_sized_forms;
// Units 18 to 24: the dialog, selection and part builder commands, with the
// builds of units 17, 20, 21 and 22; unit 24's close is the last form.
extern const std::span<const kit::TopForm> dialog_builder_forms;

// The mode helper or form function of a unit that has none.
inline constexpr kit::FunctionDefinition none{};

}  // namespace trevix3
