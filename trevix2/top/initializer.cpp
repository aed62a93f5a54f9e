// trevix2_initialize: the module's one export.  It hands the module data to
// the host, runs the 725 top-level forms of the three stretches in order and
// then gives the module-wide globals that commands read before setting them
// their first value.

#include "kit/toplevel.h"
#include "trevix2/commands/constants.h"
#include "trevix2/commands/module.h"
#include "trevix2/top/forms.h"

namespace trevix2 {
namespace {

constexpr kit::UnitRoles unit_roles{
    .command_symbol_list = k::command_symbol_list,
    .command_property_indicator = k::command_property_indicator,
    .begin_unit_argument = k::begin_unit_argument,
    .step_handler_table = k::step_handler_table,
    .end_unit_form_keyword = k::end_unit_form_keyword,
    .end_unit_flag_keyword = k::end_unit_flag_keyword,
    .function_property_indicator = k::function_property_indicator,
    .begin_unit_definition = k::begin_unit_definition,
    .end_unit_definition = k::end_unit_definition,
};

// Globals that the build triggers compare as numbers before any command has
// set them: without a value the first comparison would fail.  A value that is
// already there (set by the host or a previous load) is kept.
// clang-format off
constexpr kit::TopForm unset_global_defaults[] = {
    kit::set_if_unbound(k::change_pending_flag,   kit::F(0)),
    kit::set_if_unbound(k::build_variant_flag,    kit::F(0)),
    kit::set_if_unbound(k::computed_build_amount, kit::F(0)),
};
// clang-format on

}  // namespace
}  // namespace trevix2

__attribute__((visibility("default"))) void trevix2_initialize(char* data, int length, LAOBJ* module_object) {
  using namespace trevix2;
  kit::initialize(module, data, length, module_object,
                  {feature_forms, item_dialog_forms, option_forms, unset_global_defaults}, unit_roles);
}
