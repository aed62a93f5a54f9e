/*
 * Interprets a MachineSpec's state table for one call of a command's step closure. run chooses
 * between resume, finish and fresh start from the single argument. enter and ask set up each
 * state, handle tests its rows in order, and complete records the step result before it enters the
 * next state. These methods call one another, so a chain of states runs inside one call until a
 * request gives NIL or a state stops. The command's state lives in the host's state record, which
 * is read afresh on each access, and in the command's cells.
 */
#include "kit/machine.h"

#include "kit/link.h"

namespace kit {
namespace {

// The decline sentinel: an object no host call can return.
LCONS decline_cell(nullptr, nullptr);

}  // namespace

LAOBJ* const Machine::decline = &decline_cell;

Machine::Machine(Module& m, const MachineSpec& spec, LAOBJ** cells)
    : Closure(m, cells, spec.cell_count, exactly(1)), spec_(spec), roles_(*spec.roles) {
  argument_ = arg(1);
  // box_ is passed along with every request; ask clears its car before each request, and complete
  // reads the car to decide on the prev copy.
  box_ = new (mobject(sizeof(LCONS))) LCONS(LSYMBOL::Snil, LSYMBOL::Snil);
}

// --------------------------------------------------------- state record

LAOBJ* Machine::state(int slot) {
  LAOBJ* record = symbol_value(k(roles_.current_command_state));
  // A value that is not a structure, or a record too short for the slot, raises a Lisp error
  // instead of being read past its slots.
  if (record->type != LType::Structure || static_cast<LSTRUCT*>(record)->slot_count <= slot)
    throw LispError("current_command_state holds no command state record");
  return static_cast<LSTRUCT*>(record)->slots[slot];
}

void Machine::set_state(int slot, LAOBJ* value) {
  state(slot);  // the same checks
  static_cast<LSTRUCT*>(symbol_value(k(roles_.current_command_state)))->slots[slot] = value;
}

void Machine::set_input(LAOBJ* value) {
  cell(spec_.current_value_cell) = value;
  // Both places must agree, because handle reads its input from state_current_input.
  set_state(state_current_input, value);
}

// -------------------------------------------------------- host requests

LAOBJ* Machine::input_is_value(LAOBJ* x) { return call_fixed(module(), roles_.input_is_value, {x}); }

LAOBJ* Machine::signal_step_event(int key) { return call_variadic(module(), roles_.signal_step_event, {k(key)}); }

LAOBJ* Machine::request_step_input(LAOBJ* prompt) {
  return call_fixed(module(), roles_.request_step_input, {argument_, box_, prompt});
}

LAOBJ* Machine::parameter_prompt(int parameter, bool flag) {
  LAOBJ* table = cell(spec_.parameter_table_cell);
  LAOBJ* entry = call_primitive(Lgetf, {table, k(parameter)});
  return call(roles_.make_parameter_prompt, {entry, LSYMBOL::Snil, flag ? LSYMBOL::St : LSYMBOL::Snil});
}

bool Machine::may_store(int parameter) {
  if (spec_.guard_cell == 0) return true;
  return funcall(spec_.guard_cell, {k(parameter)}) != LSYMBOL::Snil;
}

void Machine::convert_input(int parameter, int converter) {
  LAOBJ* x = state(state_current_input);
  bool converting = may_store(parameter);
  // A converter of 0 means the machine's own converter. Its values stay on the value stack for
  // keep_conversion.
  if (converting) call_keeping_values(converter != 0 ? converter : spec_.conversion->converter, {x});
  keep_conversion(parameter, x, converting);
}

void Machine::convert_input_by_closure(int parameter, int converter_cell) {
  LAOBJ* x = state(state_current_input);
  bool converting = may_store(parameter);
  if (converting) {
    // The input is staged at the top end of the frame, so the closure's values land on the value
    // stack where keep_conversion reads them.
    LAOBJ** at = end() - call_staging_slots;
    at[0] = x;
    vs_base = at;
    vs_top = at + 1;
    ::funcall(cell(converter_cell));
  }
  keep_conversion(parameter, x, converting);
}

void Machine::keep_conversion(int parameter, LAOBJ* x, bool converted) {
  const ConversionRoles& c = *spec_.conversion;
  LAOBJ* values[3] = {k(c.conversion_refused), LSYMBOL::Snil, LSYMBOL::Snil};
  if (converted) {
    // Up to three values are read, and missing ones count as NIL. For example, a converter that
    // gives one value leaves the second value and the replacement NIL, so raw is x. vs_top is then
    // reset to the frame's end.
    for (int i = 0; i < 3; ++i) values[i] = vs_base + i < vs_top ? vs_base[i] : LSYMBOL::Snil;
    vs_top = end();
  }
  LAOBJ* raw = values[2] != LSYMBOL::Snil ? values[2] : x;
  LAOBJ* entry = list(4, k(c.entry_raw_key), raw, k(c.entry_second_key), values[1]);
  LAOBJ*& entries = cell(spec_.raw_entries_cell);
  // siLput_f sets the parameter's entry in the property list that the cell holds.
  entries = call_primitive(siLput_f, {entries, entry, k(parameter)});
  set_input(values[0]);
}

// ------------------------------------------------------------- running

const State* Machine::find(int label) const {
  for (const State& s : spec_.states)
    if (s.label == label) return &s;
  return nullptr;
}

void Machine::run() {
  // Whether the machine stopped or waits, the call's one value is NIL.
  if (argument_ == LSYMBOL::Snil) {
    // The stored label is compared by identity with fixnum of each state's label. A label that
    // matches no state raises the bad-label error.
    LAOBJ* label = state(state_resume_label);
    const State* target = nullptr;
    for (const State& s : spec_.states)
      if (label == fixnum(s.label)) target = &s;
    if (target == nullptr) {
      call_primitive(Lerror, {k(roles_.bad_resume_label_error), spec_.error_passes_label ? label : LSYMBOL::Snil,
                              k(spec_.error_constant)});
    } else {
      handle(target->label);
    }
  } else if (is(argument_, roles_.step_finish_signal)) {
    if (spec_.finishing_label != 0) enter(spec_.finishing_label);
  } else {
    // The rows of fresh_start_label are handled without entering that state, so this start is
    // neither counted nor asked.
    spec_.fresh_start(*this, 0);
    handle(spec_.fresh_start_label);
  }
  return_value(LSYMBOL::Snil);
}

bool Machine::repeated_too_often(const State& s) {
  // Labels are small integers; larger ones share the last counter.
  constexpr int counters = static_cast<int>(sizeof entries_ / sizeof entries_[0]);
  // For example, with 256 counters, label 300 counts in slot 255. The ninth entry of any label in
  // one call exceeds the bound of 8.
  int slot = s.label >= 0 && s.label < counters ? s.label : counters - 1;
  return ++entries_[slot] > state_repeat_bound;
}

bool Machine::ask(const State& s, bool wait_regardless) {
  set_state(state_resume_label, fixnum(s.label));
  // An enter state that reaches here because it repeated too often has its input cleared rather
  // than prepared again.
  if (s.entry != StateEntry::enter && s.prep != nullptr)
    s.prep(*this, s.parameter);
  else
    set_input(LSYMBOL::Snil);
  rplaca(box_, LSYMBOL::Snil);
  LAOBJ* prompt;
  if (s.prompt != 0)
    prompt = k(s.prompt);
  else if (s.entry == StateEntry::ask_initial || s.parameter == 0 || spec_.parameter_table_cell == 0)
    prompt = call(roles_.make_initial_prompt, {});
  else
    prompt = parameter_prompt(s.parameter, s.prompt_flag);
  LAOBJ* answer = request_step_input(prompt);
  // With wait_regardless the answer is ignored, so a state past its bound waits for the next call.
  // Otherwise a non-NIL answer runs the rows at once.
  if (answer == LSYMBOL::Snil || wait_regardless) return false;
  return handle(s.label);
}

bool Machine::enter(int label) {
  // handle() and complete() come back here for the next state; the repeat
  // bound keeps the chain of one call short.
  const State* s = find(label);
  if (s == nullptr) throw LispError("a step machine entered a label it does not have");
  if (repeated_too_often(*s)) {
    call(roles_.end_parameter_step, {});
    if (!spec_.makes_requests) {
      set_state(state_resume_label, fixnum(s->label));
      return false;
    }
    return ask(*s, true);
  }
  if (s->entry == StateEntry::enter) {
    set_state(state_resume_label, fixnum(s->label));
    if (s->prep != nullptr) s->prep(*this, s->parameter);
    return handle(s->label);
  }
  return ask(*s, false);
}

bool Machine::handle(int label) {
  const State* s = find(label);
  LAOBJ* input = state(state_current_input);
  for (const Row& row : s->rows) {
    if (!row.test(*this, input, row.operand)) continue;
    LAOBJ* r = row.action != nullptr ? row.action(*this, input, row.parameter) : LSYMBOL::Snil;
    // A declined row is skipped as if its test had failed, so the next row sees the same input.
    if (r == decline) continue;
    switch (row.flow) {
      case Flow::complete:
        return complete(row, r);
      case Flow::go:
        return enter(row.next);
      case Flow::ask_again:
        return ask_again(*s);
      case Flow::close:
        return enter(spec_.closing_label);
      case Flow::stop:
        return false;
    }
  }
  // What every state repeats after its own rows.
  if (s->endings == Endings::repeat_finish && is(input, roles_.repeat_input_value)) return enter(s->label);
  if (s->endings != Endings::none && is(input, roles_.finish_input_value)) return enter(spec_.closing_label);
  switch (s->fallback) {
    case Flow::go:
      return enter(s->fallback_next);
    case Flow::ask_again:
      return ask_again(*s);
    default:
      return false;
  }
}

bool Machine::ask_again(const State& s) {
  call(roles_.end_parameter_step, {});
  return enter(s.label);
}

bool Machine::complete(const Row& row, LAOBJ* r) {
  // An aborted status ends the call before the step result is stored or any event is signalled.
  if (state(state_status) == k(roles_.status_abort)) return false;
  cell(spec_.step_result_cell) = r;
  if (row.prev && car(box_) != LSYMBOL::Snil) set_state(state_previous_input, state(state_current_input));
  if (row.key != 0) signal_step_event(row.key);
  // The status is checked after the signal, so an event that sets finish sends the machine to the
  // closing label instead of row.next.
  if (state(state_status) == k(roles_.status_finish)) return enter(spec_.closing_label);
  return enter(row.next);
}

// ------------------------------------------------------------ row tests

bool is_value(Machine& m, LAOBJ* input, int) { return m.input_is_value(input) != LSYMBOL::Snil; }
bool is_marker(Machine& m, LAOBJ* input, int constant) { return m.is(input, constant); }
bool equals(Machine& m, LAOBJ* input, int constant) { return equal(input, m.k(constant)); }
bool any_token(Machine& m, LAOBJ* input, int) {
  for (int token : m.spec().select_tokens)
    if (equal(input, m.k(token))) return true;
  return false;
}
bool otherwise(Machine&, LAOBJ*, int) { return true; }

bool is_number(Machine&, LAOBJ* input, int) { return host_number(input); }

bool is_member(Machine& m, LAOBJ* input, int constant) {
  // The walk stops at the first cell that is not a cons, so an improper tail is never compared.
  for (LAOBJ* x = m.k(constant); x->type == LType::Cons; x = cdr(x))
    if (eql(car(x), input)) return true;
  return false;
}

}  // namespace kit
