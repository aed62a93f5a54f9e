/*
 * Turns a request into a host call and the host's answer into an Answer. Both request overloads
 * stage keyword/value operands from staged[1] and hand them to ask. ask puts a fresh cursor in
 * staged[0], copies the cursor back, and then either returns the host's result or restores the
 * input and declines. element never hands a value that is no list to a list accessor; unwrap and
 * list_answer build on it.
 */
#include "kit/requests.h"

namespace kit {
namespace {

LAOBJ* const NIL = LSYMBOL::Snil;

bool is_cons(LAOBJ* x) { return x->type == LType::Cons; }
LAOBJ* boolean(bool b) { return b ? LSYMBOL::St : NIL; }

LAOBJ* prompt_of(Machine& m, const Prompt& p) {
  return p.constant != 0 ? m.k(p.constant) : m.parameter_prompt(p.parameter, false);
}

// The cursor copied back: only when the host counted arguments in it, and
// only into a machine argument that is a cons.  On a resume the machine's
// argument is NIL: there is nothing to copy into.
void copy_back(Machine& m, LAOBJ* cursor) {
  // A count of 0 or less in the cursor's rest means the host counted nothing: a cursor (x . 2) is
  // copied back, (x . 0) is not.
  if (number_compare(fixnum(0), cdr(cursor)) >= 0) return;
  LAOBJ* argument = m.argument();
  if (!is_cons(argument)) return;
  rplaca(argument, car(cursor));
  rplacd(argument, cdr(cursor));
}

// The host operation called with a fresh cursor followed by the operands
// staged in [first, last) from staged[1] on, then the cursor copied back.
LAOBJ* ask(Machine& m, int operation, LAOBJ** staged, LAOBJ** last, LAOBJ* input) {
  // copy_back reads both halves of this cons after the call, so whatever the call leaves in them
  // is what reaches the argument.
  LAOBJ* cursor = cons(car(m.argument()), fixnum(0));
  staged[0] = cursor;
  LAOBJ* result = m.call_staged(operation, staged, last);
  copy_back(m, cursor);
  if (m.state(state_status) != NIL || result != NIL) return result;
  m.set_state(state_current_input, input);
  return Machine::decline;
}

}  // namespace

LAOBJ* request(Machine& m, const RequestRoles& roles, const SelectionRequest& r, LAOBJ* input) {
  // With context_first the global is read before prompt_of and make_closure run, otherwise after
  // them; the two orders differ only when either of those changes the global's value.
  LAOBJ* context = r.context_first ? symbol_value(m.k(r.context)) : nullptr;
  LAOBJ* prompt = prompt_of(m, r.prompt);
  LAOBJ* callback = r.callback != nullptr ? m.make_closure(r.callback) : nullptr;
  if (!r.context_first) context = symbol_value(m.k(r.context));
  LAOBJ* staged[call_staging_slots];
  LAOBJ** p = staged + 1;
  for (LAOBJ* o : {m.k(roles.context_keyword), context, m.k(roles.prompt_keyword), prompt, m.k(roles.flag_keyword),
                   boolean(r.flag), m.k(roles.unit_keyword), m.k(r.unit), m.k(roles.option_keyword), boolean(r.option),
                   m.k(roles.extra_keyword), NIL})
    *p++ = o;
  if (callback != nullptr) {
    *p++ = m.k(roles.callback_keyword);
    *p++ = callback;
  }
  *p++ = m.k(roles.last_keyword);
  *p++ = NIL;
  return ask(m, roles.request_input_with_options, staged, p, input);
}

LAOBJ* request(Machine& m, const RequestRoles& roles, const OfferingRequest& r, LAOBJ* input) {
  LAOBJ* prompt = prompt_of(m, r.prompt);
  LAOBJ* staged[call_staging_slots];
  LAOBJ** p = staged + 1;
  for (LAOBJ* o : {m.k(roles.offered_value_key), m.cell(r.value), m.k(roles.offered_prompt_keyword), prompt,
                   m.k(roles.unit_keyword), m.k(r.unit)})
    *p++ = o;
  return ask(m, r.operation, staged, p, input);
}

// --------------------------------------------------------- the results

LAOBJ* as_list(LAOBJ* x) { return x == NIL || is_cons(x) ? x : NIL; }

LAOBJ* element(LAOBJ* x, int i, DottedTail tail) {
  x = as_list(x);
  // The walk moves on only while the rest is a cons, so an element past the end or past a dotted
  // tail is NIL: in (a b . c) element 1 is b and element 2 is NIL.
  if (tail == DottedTail::reads_nil) {
    for (; i > 0 && is_cons(x); --i) x = cdr(x);
    return is_cons(x) ? car(x) : NIL;
  }
  switch (i) {
    case 0:
      return car(x);
    case 1:
      return cadr(x);
    case 2:
      return caddr(x);
    default:
      return cadddr(x);
  }
}

Answer unwrap(const Module& module, const RequestRoles& roles, LAOBJ* x, DottedTail tail) {
  if (is_cons(x) && car(x) == module.constant(roles.result_marker)) {
    if (LAOBJ* early = element(x, 1, tail); early != NIL) return {early, NIL, NIL, NIL};
    x = element(x, 2, tail);
  }
  // whole keeps x as it was before as_list, so a picked value that is no list still reaches a
  // store that keeps it whole, while picked is NIL.
  LAOBJ* picked = as_list(x);
  return {nullptr, picked, element(picked, 0, tail), x};
}

Answer list_answer(Frame& c, const RequestRoles& roles, LAOBJ* x, DottedTail tail, bool nil_first_is_none) {
  x = as_list(x);
  if (c.call(roles.remove_from_list, {NIL, x}) == NIL) return {nullptr, NIL, NIL, x};
  if (LAOBJ* third = element(x, 2, tail); third != NIL) return {third, NIL, NIL, x};
  LAOBJ* first = element(x, 0, tail);
  if (first == NIL && nil_first_is_none) return {nullptr, NIL, NIL, x};
  if (is_cons(first)) return {nullptr, first, car(first), x};
  // The second element is taken before the fourth.
  LAOBJ* second = element(x, 1, tail);
  LAOBJ* fourth = element(x, 3, tail);
  // For (a b nil d) the picked value is the fresh list (a b d) and first is a.
  return {nullptr, cons(first, cons(second, cons(fourth, NIL))), first, x};
}

}  // namespace kit
