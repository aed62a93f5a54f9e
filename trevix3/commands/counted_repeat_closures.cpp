// counted_repeat_command's local functions of its own: the start, the stores
// of the selection, the offset and the two-element value, the mode switch,
// the counted action and the cancel.  The field writer, the stored input and
// the idle function are the family's.
#include "trevix3/commands/build_frame.h"
#include "trevix3/commands/counted_repeat.h"

namespace trevix3::counted_repeat::local {
namespace {

using namespace family;

// The initial mode and two-element value; the mode whose choice sets the
// two-element value of its own (and the step to 0), and that value; the
// modes of the first loop (the offset scaled) and of the second (the
// two-element value and the step).
constexpr int initial_mode = 632;
constexpr int initial_pair = 633;
constexpr int pair_mode = 640;
constexpr int pair_of_pair_mode = 641;
constexpr int offset_loop_mode = 644;
constexpr int pair_loop_mode = 650;

// Module globals: which value was stored last, and the operand of the pass.
constexpr int last_source = 642;
constexpr int pass_offset = 645;
constexpr int pass_amount = 651;
constexpr int offset_source = 0;
constexpr int pair_source = 1;

// The operation the action records, and the operands of apply_round_step in
// the two loops.
constexpr int operation_name = 643;
constexpr int apply_round_step = 6003;
constexpr int scale_vector = 6035;
constexpr int point_3d = 3079;

// A request's result (value stored-flag): its second element, when there is
// one, goes back as it is; otherwise its first element, when there is one,
// is stored into `variable` and `stored` runs.  A result that is no list is
// no answer.
void store_requested(kit::Closure& c, int variable, int stored) {
  LAOBJ* r = c.arg(1);
  if (LAOBJ* second = element(r, 1); second != NIL) return c.return_value(second);
  LAOBJ* first = element(r, 0);
  if (first == NIL) return c.return_value(NIL);
  var(c, variable) = first;
  c.funcall(stored, {});
  c.return_value(vv(mk::value_stored_result));
}

}  // namespace

void release_pair_object(kit::Closure& c) {
  c.call(op::release_parameter_object_b, {plist_get(c, var(c, parameter_objects), vv(pair.key))});
  plist_store(c, parameter_objects, NIL, pair.key);
}

void renew_pair_object(kit::Closure& c) {
  LAOBJ* kept = plist_get(c, var(c, parameter_objects), vv(pair.key));
  plist_store(c, parameter_objects, c.call(op::update_parameter_object_b, {var(c, pair_value), kept}), pair.key);
}

// counted_repeat_initial: nothing marked, the defaults (the step 1 when the
// host accepts it as an entered value), every field written.
void initial(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  c.call(op::mark_value, {NIL});
  var(c, object_value) = NIL;
  var(c, count_value) = NIL;
  var(c, mode_value) = vv(initial_mode);
  var(c, offset_value) = NIL;
  var(c, pair_value) = vv(initial_pair);
  bool accepted = c.call(op::convert_step_input_c, {kit::fixnum(1)}) == vv(mk::input_accepted_result);
  var(c, step_value) = accepted ? kit::fixnum(1) : NIL;
  for (const Parameter& p : parameters) fill(c, f, p.key);
  c.return_value(NIL);
}

// counted_repeat_store_selection (result): the picked list, whole, becomes
// the object, unmarking the one before unless the new one is marked already;
// value_stored_result when the host marks it; a refused one is not stored.
void store_selection(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 1);
  Unwrapped u = unwrap(c.arg(1));
  if (u.early != nullptr) return c.return_value(u.early);
  LAOBJ* picked = u.whole;
  if (picked == NIL) return c.return_value(NIL);
  bool marked = kit::store_marked(c, mark_roles, object_value, picked);
  c.return_value(marked ? vv(mk::value_stored_result) : NIL);
}

void store_offset(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 1);
  store_requested(c, offset_value, offset_stored_cell);
}

void store_pair(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 1);
  store_requested(c, pair_value, pair_stored_cell);
}

// counted_repeat_offset_stored (&optional ignored).
void offset_stored(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  set_global(last_source, kit::fixnum(offset_source));
  c.return_value(kit::fixnum(offset_source));
}

// counted_repeat_pair_stored (&optional flag): without the flag the
// two-element value's host object is made anew.
void pair_stored(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  if (c.arg(1) == NIL) renew_pair_object(c);
  set_global(last_source, kit::fixnum(pair_source));
  c.return_value(kit::fixnum(pair_source));
}

// counted_repeat_apply_mode (&optional ignored): the mode of the
// two-element value gives it its own value and the step 0 and clears the
// offset; any other mode gives the offset the zero vector and clears the
// two-element value and the step.  Each change is shown.
void apply_mode(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter(f, cells, kit::optional(1));
  if (c.call_primitive(Lstring_eq, {var(c, mode_value), vv(pair_mode)}) != NIL) {
    var(c, step_value) = kit::fixnum(0);
    fill(c, f, step.key);
    var(c, pair_value) = vv(pair_of_pair_mode);
    renew_pair_object(c);
    fill(c, f, pair.key);
    var(c, offset_value) = NIL;
    fill(c, f, offset.key);
  } else {
    var(c, offset_value) = c.call(point_3d, {kit::fixnum(0), kit::fixnum(0), kit::fixnum(0)});
    fill(c, f, offset.key);
    var(c, pair_value) = NIL;
    renew_pair_object(c);
    fill(c, f, pair.key);
    var(c, step_value) = NIL;
    fill(c, f, step.key);
  }
  c.return_value(NIL);
}

// counted_repeat_action: a request still pending stored and shown, the
// operation recorded and begun (action_done_result when the host refuses
// it), the two-element value's object released, then the passes of the loop
// of the mode, each a guarded step, and end_operation (NIL).  A loop that
// would compute with a count, an offset or a step that is missing (or a
// count or step that is no number) refuses the action before it begins its
// operation: the missing parameter is reported and the action's value is
// NIL.  Should a pass's unguarded scaling fail, end_operation still closes
// the operation before the error goes on.
void action(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  finish_pending(c, f);
  LAOBJ* chosen = var(c, mode_value);
  bool offset_loop = c.call_primitive(Lstring_eq, {chosen, vv(offset_loop_mode)}) != NIL;
  bool pair_loop = c.call_primitive(Lstring_eq, {chosen, vv(pair_loop_mode)}) != NIL;
  LAOBJ* passes = var(c, count_value);
  int missing = 0;
  if ((offset_loop || pair_loop) && !kit::host_number(passes)) {
    missing = count.key;
  } else if (kit::host_number(passes) && number_compare(kit::fixnum(0), passes) < 0) {
    if (offset_loop && var(c, offset_value) == NIL) missing = offset.key;
    if (pair_loop && !kit::host_number(var(c, step_value))) missing = step.key;
  }
  if (missing != 0) {
    shared::report_parameter(c, f, missing);
    return c.return_value(NIL);
  }

  auto record = [&] {
    constexpr int recorded[] = {object_value, count_value, mode_value, offset_value, pair_value, step_value};
    return kit::family::operation_record(c, family_roles, operation_name, recorded, var(c, parameter_table));
  };
  kit::GuardedSteps steps(module, step_roles, c);
  run_bracketed(c, f, record, [&] {
    release_pair_object(c);
    c.call(op::refresh_parameter_objects, {});
    if (offset_loop)
      kit::counted_passes(passes, [&](LAOBJ* pass) {
        set_global(pass_offset, c.call(scale_vector, {var(c, offset_value), pass}));
        steps.step_of_calls([&] {
          c.call(apply_round_step,
                 {vv(646), var(c, object_value), vv(647), vv(initial_mode), global(pass_offset), vv(648), vv(649)});
        });
      });
    if (pair_loop)
      kit::counted_passes(passes, [&](LAOBJ* pass) {
        set_global(pass_amount, number_times(var(c, step_value), pass));
        steps.step_of_calls([&] {
          LAOBJ* pair = var(c, pair_value);
          c.call(apply_round_step, {vv(646), var(c, object_value), vv(647), vv(652), vv(653), element(pair, 0),
                                    element(pair, 1), vv(654), global(pass_amount), vv(655), vv(648), vv(649)});
        });
      });
    return NIL;
  });
}

// counted_repeat_cancel: the two-element value's object released, then
// refresh_parameter_objects.
void cancel(const Member& f, LAOBJ** cells) {
  kit::Closure c = enter_fixed(f, cells, 0);
  release_pair_object(c);
  c.tail_call(op::refresh_parameter_objects, {});
}

}  // namespace trevix3::counted_repeat::local
