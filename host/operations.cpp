// The host operations the modules call by symbol.  Most of them are pure
// recorders: the trace shows each call, and the result is what the session
// chose (NIL when it chose nothing).  The ones whose results the modules
// compute with behave as their names say.
#include "host/host.h"

namespace host {
namespace {

// Operations that only record their calls.
constexpr const char* recorded_operations[] = {
    // entry registration
    "register_formatted_entry",
    "registration_setup_first",
    "registration_setup_second",
    "register_plain_entry",
    // entry and unit definition
    "define_entry_short",
    "define_entry_long",
    "begin_unit_definition",
    "end_unit_definition",
    // the build scripts' frame and guarded steps
    "get_current_object",
    "get_work_context",
    "get_host_mode",
    "set_host_mode",
    "set_current_object",
    "set_work_context",
    "outcome_from_throw",
    "skipped_step_outcome",
    "compose_failure_message",
    "report_message",
    // modelling
    "create_named_element",
    "apply_amount_to_element",
    "transform_position",
    "project_to_point_2d",
    "add_circle",
    "end_profile",
    "apply_profile_to_object_by_amount",
    "apply_named_item_to_object",
    "apply_fixed_settings",
    "apply_profile_by_amount",
    "add_polyline",
    "apply_profile_to_object_by_key",
    "finish_named_result",
    // the auxiliary window and linked items
    "aux_window_exists",
    "create_aux_window",
    "show_aux_window",
    "hide_aux_window",
    "set_item_options",
    // panels, step handlers and form descriptions (add below)
    // step machines and input requests (add below)
    // closure kits (add below)
};

Values make_point(const char* type, std::size_t slots, const Values& a) {
  if (a.size() != slots)
    error(std::string(type) + ": expected " + std::to_string(slots) + " coordinates, got " + std::to_string(a.size()));
  for (LAOBJ* x : a)
    if (!is_number(x)) error(std::string(type) + ": " + trace_print(x) + " is not a number");
  return {make_struct(intern(type), a)};
}

// The guarded-step handler the modules bind to `step_error_hook`: the host
// never calls it directly; its presence in the hook is what routes errors.
void guarded_step_handler_entry() { error("guarded_step_handler: called outside a host error"); }

}  // namespace

void define_operations() {
  for (const char* name : recorded_operations) define_operation(name);
  define_operation("point_2d", [](const Values& a) { return make_point("point_2d", 2, a); });
  define_operation("point_3d", [](const Values& a) { return make_point("point_3d", 3, a); });
  define_engine_operations();
}

// Host globals the modules read, with the values they hold when a session
// starts.
void define_globals() {
  setq(intern("command_symbol_list"), nil());
  setq(intern("step_handler_table"), make_hash_table());
  setq(intern("current_command_state"), nil());
  setq(intern("registration_variant_flag"), nil());
  setq(intern("registration_base_value"), make_fixnum(0));
  // Guarded steps run, and report nothing, until a script says otherwise.
  setq(intern("steps_enabled"), t());
  setq(intern("step_status"), intern("step_status_clear"));
  LSYMBOL* handler = as_symbol(intern("guarded_step_handler"), "define_globals");
  handler->function = make_function(guarded_step_handler_entry, intern("guarded_step_handler"), nil());
}

void reset_world() {
  TraceLevel level = trace_level();
  set_trace_level(TraceLevel::off);
  reset_stacks();
  reset_engine();
  clear_scripted_results();
  for_each_symbol([](LSYMBOL* s) {
    if (s == LSYMBOL::Snil || s == LSYMBOL::St) return;
    s->value = LSYMBOL::Unbound;
    s->function = nullptr;
    s->plist = LSYMBOL::Snil;
  });
  define_operations();
  define_globals();
  set_trace_level(level);
}

}  // namespace host
