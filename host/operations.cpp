// The host operations the modules call by symbol.  Most of them are pure
// recorders: the trace shows each call, and the result is what the session
// chose (NIL when it chose nothing).  The ones whose results the modules
// compute with behave as their names say.
#include <algorithm>
#include <cmath>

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
    // lookups a top level makes at load
    "find_named_object",
    "read_object_entry",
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
    // build scripts: slot feature (add below)
    "add_auxiliary_line",
    "add_line",
    "add_arc",
    // build scripts: item dialog (add below)
    "set_value_at_location",
    "find_in_current_object",
    "apply_to_found_item",
    // build scripts: profile (add below)
    "set_keyed_value_at_location",
    "adjust_reference_object",
    // profile commands (add below)
    "run_named_action",
    "find_named_object",
    "read_object_entry",
    "input_answers_prompt",
    // concentric circle commands (add below)
    "handle_prologue_token",
    // panels, step handlers and form descriptions (add below)
    "get_saved_panel_state",
    "restore_panel_state",
    "get_saved_panel_message",
    "show_panel_message",
    "attach_form_builder",
    "detach_form_builder",
    "begin_panel_row",
    "add_panel_row_label",
    "add_panel_separator",
    "add_insert_separator",
    "end_panel_layout",
    "notify_panel_tag_first",
    "notify_panel_tag_second",
    "add_field_item",
    "add_form_entry_item",
    "add_linked_option_item",
    "get_form_field",
    "add_choice_entry_item",
    "add_record_key_item",
    "place_panel_insert",
    "update_command_values",
    "add_mode_item",
    "set_mode_item_value",
    "trigger_mode_helper",
    "show_form_subsection",
    "hide_form_subsection",
    "make_form_description",
    "make_form_subsection",
    // step machines and input requests (add below)
    "end_interaction_prologue",
    "entry_choice_list",
    // short_item_dialog_command (add below)
    "convert_step_input_b",
    // refreshing_item_dialog_command (add below)
    // closure kits (add below)
    "store_parameter_value",
    "query_selection",
    "apply_selection_result",
    "mark_value",
    "set_form_field",
    "convert_value_for_field",
    "commit_form_fields",
    "value_is_marked",
    "unmark_value",
    "update_parameter_object",
    "lookup_table_value",
    "make_operation_record",
    "make_operation_details",
    "begin_operation",
    "release_parameter_object",
    "refresh_parameter_objects",
    "record_operation_option",
    "end_operation",
    // round_feature_subpanel_command (add below)
    "make_initial_prompt",
    "make_parameter_prompt",
    "end_parameter_step",
    "request_input_with_options",
    "fresh_input_value",
    "input_has_type",
    "accept_typed_input",
    "request_input_with_default",
    "coerce_input_to_type",
    "apply_choice_input",
    "convert_step_input_c",
    "set_option_state",
    "parameter_entry_value",
    "forward_callback_value",
    "apply_setting_pair",
    "list_contains",
    "error_report_text",
    "read_record_field",
    // trevix3's standalone commands (add below)
    "run_named_action",
    "input_answers_prompt",
    "convert_step_input_d",
    "lookup_named_value",
    "add_flag_entry_item",
    "request_input_with_default_b",
    "request_input_with_default_c",
    "release_parameter_object_b",
    "update_parameter_object_b",
    "find_list_position",
    "place_second_subsection_insert",
    "place_third_subsection_insert",
    "add_second_subsection_insert_separator",
    "add_third_subsection_insert_separator",
    "make_create_operand",
    "attach_named_item_to_object",
    "apply_round_step",
    "apply_value_to_object",
    "mark_object",
    "apply_keyed_values_to_object",
    "apply_second_value_to_object",
    "apply_settings_list_to_object",
    // trevix3's direct-entry commands (add below)
    "apply_angle_to_element",
    "repeat_around_center",
    "add_rectangle",
    "convert_step_input",
    // trevix3's table-sized commands (add below)
    "apply_profile_to_object",
    "apply_profile_to_object_variant",
    // trevix3's dialog and selection commands (add below)
    "perform_named_action",
    "convert_step_input_e",
};

Values make_point(const char* type, std::size_t slots, const Values& a) {
  if (a.size() != slots)
    error(std::string(type) + ": expected " + std::to_string(slots) + " coordinates, got " + std::to_string(a.size()));
  for (LAOBJ* x : a)
    if (!is_number(x)) error(std::string(type) + ": " + trace_print(x) + " is not a number");
  return {make_struct(intern(type), a)};
}

// remove_from_list (item, list): a fresh list of the elements of `list` that
// are not eql to `item`, in their order.
Values remove_from_list(const Values& a) {
  if (a.size() != 2) error("remove_from_list: expected 2 arguments, got " + std::to_string(a.size()));
  if (!is_list(a[1])) error("remove_from_list: " + trace_print(a[1]) + " is not a list");
  Values kept;
  for (LAOBJ* x : list_items(a[1], "remove_from_list"))
    if (!eql(x, a[0])) kept.push_back(x);
  return {make_list(kept)};
}

// Points for the point arithmetic: a point_2d record with two slots or a
// point_3d record with three, whose slots are numbers.
LSTRUCT* as_point(const char* operation, LAOBJ* x) {
  if (x != nullptr && x->type == LType::Structure) {
    auto* s = static_cast<LSTRUCT*>(x);
    int slots = s->type_symbol == intern("point_2d") ? 2 : s->type_symbol == intern("point_3d") ? 3 : -1;
    bool numeric = s->slot_count == slots;
    for (int i = 0; numeric && i < s->slot_count; ++i) numeric = is_number(s->slots[i]);
    if (numeric) return s;
  }
  error(std::string(operation) + ": " + trace_print(x) + " is not a point");
}

void expect_arguments(const char* operation, const Values& a, std::size_t n) {
  if (a.size() != n)
    error(std::string(operation) + ": expected " + std::to_string(n) + " arguments, got " + std::to_string(a.size()));
}

// add_points, subtract_points (a, b): a + b or a - b, coordinate by
// coordinate.  A point_2d taken with a point_3d counts as lying at z = 0, and
// the result is then a point_3d.
Values combine_points(const char* operation, const Values& a, LAOBJ* (*combine)(LAOBJ*, LAOBJ*, const char*)) {
  expect_arguments(operation, a, 2);
  LSTRUCT* p = as_point(operation, a[0]);
  LSTRUCT* q = as_point(operation, a[1]);
  LSTRUCT* wider = p->slot_count >= q->slot_count ? p : q;
  LAOBJ* zero = make_fixnum(0);
  Values sum;
  for (int i = 0; i < wider->slot_count; ++i)
    sum.push_back(combine(i < p->slot_count ? p->slots[i] : zero, i < q->slot_count ? q->slots[i] : zero, operation));
  return {make_struct(wider->type_symbol, sum)};
}

// normalize_vector (v): v divided by its length, a vector of length 1 with
// float coordinates.  The zero vector has no direction.  The coordinates are
// first divided by the largest magnitude among them, so that neither the
// squares of large coordinates overflow nor those of small ones underflow.
Values normalize_vector(const Values& a) {
  expect_arguments("normalize_vector", a, 1);
  LSTRUCT* v = as_point("normalize_vector", a[0]);
  double c[3];
  double largest = 0;
  for (int i = 0; i < v->slot_count; ++i) {
    c[i] = to_double(v->slots[i], "normalize_vector");
    largest = std::max(largest, std::fabs(c[i]));
  }
  if (largest == 0) error("normalize_vector: " + trace_print(a[0]) + " is the zero vector");
  double square_sum = 0;
  for (int i = 0; i < v->slot_count; ++i) {
    c[i] /= largest;
    square_sum += c[i] * c[i];
  }
  double length = std::sqrt(square_sum);
  Values unit;
  for (int i = 0; i < v->slot_count; ++i) unit.push_back(make_float(c[i] / length));
  return {make_struct(v->type_symbol, unit)};
}

// scale_vector (v, k): v with every coordinate multiplied by the number k.
Values scale_vector(const Values& a) {
  expect_arguments("scale_vector", a, 2);
  LSTRUCT* v = as_point("scale_vector", a[0]);
  if (!is_number(a[1])) error("scale_vector: " + trace_print(a[1]) + " is not a number");
  Values scaled;
  for (int i = 0; i < v->slot_count; ++i) scaled.push_back(multiply(v->slots[i], a[1], "scale_vector"));
  return {make_struct(v->type_symbol, scaled)};
}

// The guarded-step handler the modules bind to `step_error_hook`: the host
// never calls it directly; its presence in the hook is what routes errors.
void guarded_step_handler_entry() { error("guarded_step_handler: called outside a host error"); }

}  // namespace

void define_operations() {
  for (const char* name : recorded_operations) define_operation(name);
  define_operation("point_2d", [](const Values& a) { return make_point("point_2d", 2, a); });
  define_operation("point_3d", [](const Values& a) { return make_point("point_3d", 3, a); });
  define_operation("add_points", [](const Values& a) { return combine_points("add_points", a, add); });
  define_operation("subtract_points", [](const Values& a) { return combine_points("subtract_points", a, subtract); });
  define_operation("normalize_vector", normalize_vector);
  define_operation("scale_vector", scale_vector);
  define_operation("remove_from_list", remove_from_list);
  define_operation("string_to_object", read_constant_text);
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
  // Settings of the host that commands pass on to their requests and
  // actions and never set.
  setq(intern("action_context_value"), nil());
  setq(intern("selection_request_setting"), nil());
  // Guarded steps run, and report nothing, until a script says otherwise.
  setq(intern("steps_enabled"), t());
  setq(intern("step_status"), intern("step_status_clear"));
  LSYMBOL* handler = as_symbol(intern("guarded_step_handler"), "define_globals");
  handler->function = make_function(guarded_step_handler_entry, intern("guarded_step_handler"), nil());
  // The comparison that commands hand find_list_position by its symbol:
  // string= of its two arguments.
  LSYMBOL* string_equal = as_symbol(intern("string_equal"), "define_globals");
  string_equal->function = make_function(Lstring_eq, intern("string_equal"), nil());
}

void reset_world() {
  TraceLevel level = trace_level();
  set_trace_level(TraceLevel::off);
  reset_stacks();
  reset_engine();
  forget_modules();
  forget_operations();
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
