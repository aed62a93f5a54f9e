// trevix3_initialize: the module's one export.  It hands the module data to
// the host, runs the top-level forms of the four stretches in order and then
// gives the module globals that commands read before any code sets them their
// first value.

#include "kit/toplevel.h"
#include "trevix3/commands/constants.h"
#include "trevix3/commands/module.h"
#include "trevix3/top/forms.h"

namespace trevix3 {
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

// Globals that commands read before any code of the module sets them: a flag
// and an amount that build triggers compare or compute with (0), and values
// that are only passed on or compared as they are (NIL).  A value that is
// already there (set by the host, a script or another module) is kept.
// clang-format off
constexpr kit::TopForm unset_global_defaults[] = {
    kit::set_if_unbound(k::change_pending_flag,           kit::F(0)),
    kit::set_if_unbound(k::build_variant_flag,            kit::F(0)),
    kit::set_if_unbound(k::computed_build_amount,         kit::F(0)),
    kit::set_if_unbound(k::three_way_build_variant,       kit::NIL_),
    kit::set_if_unbound(k::script_angle_value,            kit::F(0)),
    kit::set_if_unbound(k::find_step_source,              kit::NIL_),
    kit::set_if_unbound(k::four_variant_round_size_table, kit::NIL_),
    kit::set_if_unbound(k::remembered_choice_value,       kit::NIL_),
    kit::set_if_unbound(k::first_amount_param,            kit::NIL_),
    kit::set_if_unbound(k::second_amount_param,           kit::NIL_),
    kit::set_if_unbound(k::target_object_param,           kit::NIL_),
};
// clang-format on

}  // namespace
}  // namespace trevix3

__attribute__((visibility("default"))) void trevix3_initialize(char* data, int length, LAOBJ* module_object) {
  using namespace trevix3;
  kit::initialize(
      module, data, length, module_object,
      {standalone_forms, direct_entry_forms, table_sized_forms, dialog_builder_forms, unset_global_defaults},
      unit_roles);
}
