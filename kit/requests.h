// Requests that answer within one call of a step machine, and what a command
// makes of their results.  Every object, marked, selection and list request
// of both modules is made here, and every store that takes a request's or a
// pick's result reads it through the digestion here:
//
// - A request hands the host a fresh cursor (the first of the machine's
//   argument . 0) and copies it back into the machine's argument only when
//   the host counted arguments in it and that argument is a cons; on a
//   resume the argument is NIL and nothing is copied.
// - A result wrapped as (marker early picked) gives a non-NIL `early` back
//   at once; otherwise the picked value is its third element.  A picked
//   value that is neither NIL nor a list counts as no answer (NIL), and the
//   elements of a result are taken without ever reaching the host's list
//   accessors on a value that is no list.
#pragma once

#include "kit/machine.h"

namespace kit {

// The constants one module's requests use.
struct RequestRoles {
  // the host operation of a selection request, its keywords in the order
  // every selection request passes them (each followed by its value: the
  // context, the prompt, the flag, the unit, the option, NIL, the callback
  // where there is one, NIL)
  int request_input_with_options;
  int context_keyword;
  int prompt_keyword;
  int flag_keyword;
  int unit_keyword;
  int option_keyword;
  int extra_keyword;
  int callback_keyword;
  int last_keyword;
  // the operands of a request that offers a value (the constant before the
  // value, the keyword before the prompt; the unit goes under unit_keyword)
  int offered_value_key;
  int offered_prompt_keyword;
  // the head of a wrapped result (marker early picked), and the host's check
  // of a list answer (remove_from_list (NIL, list): NIL when it holds nothing)
  int result_marker;
  int remove_from_list;
};

// Where a request's prompt comes from: the constant `constant`, or where
// that is 0 the prompt of `parameter` (Machine::parameter_prompt, flag NIL).
struct Prompt {
  int parameter = 0;
  int constant = 0;
};

// A selection request (request_input_with_options): the global whose value
// goes under the context keyword, the flag, the unit (a constant) and the
// option; its prompt; the body of the callback it hands the host, made a
// closure over the command's cells (none: no callback operand); and whether
// the context is read before the prompt and the callback are made (some
// commands read it first, the others after).
struct SelectionRequest {
  int context;
  bool flag;
  int unit;
  bool option;
  Prompt prompt = {};
  LCLOSURE_BODY callback = nullptr;
  bool context_first = false;
};

// A request that offers the value a cell holds: its host operation, the
// cell, its prompt and its unit (a constant).
struct OfferingRequest {
  int operation;
  int value;
  Prompt prompt;
  int unit;
};

// The request made within the call: with a status the host set or a result
// it gave, that result is the step result; otherwise `input` goes back into
// state_current_input and the row declines (Machine::decline), so that the
// state's next row tests it.
LAOBJ* request(Machine& m, const RequestRoles& roles, const SelectionRequest& r, LAOBJ* input);
LAOBJ* request(Machine& m, const RequestRoles& roles, const OfferingRequest& r, LAOBJ* input);

// --------------------------------------------------------- the results

// How a command takes an element that lies past a dotted tail of a result (a
// list whose last rest is no list): as NIL, or through the host's list
// accessors (car, cadr, caddr, cadddr), which signal an error there.  Either
// way a result that is no list at all has no elements.
enum class DottedTail : unsigned char { reads_nil, host_accessors };

// A result as a list: NIL or a cons as it is, anything else NIL (no answer).
LAOBJ* as_list(LAOBJ* x);
// Element i (from 0, at most 3) of a result: NIL for a result that is no list.
LAOBJ* element(LAOBJ* x, int i, DottedTail tail = DottedTail::reads_nil);

// A result digested.  `early`: a value the store gives back at once, nothing
// stored (null: none).  `picked`: what was picked, as a list (NIL: no
// answer), and `first` its first element.  `whole`: the picked value as the
// host gave it, for a store that keeps it whole rather than taking its
// elements.
struct Answer {
  LAOBJ* early;
  LAOBJ* picked;
  LAOBJ* first;
  LAOBJ* whole;
};

// A pick's result: (marker early picked) with a non-NIL early gives it back;
// otherwise the picked value is the wrapper's third element, or the result
// itself.
Answer unwrap(const Module& module, const RequestRoles& roles, LAOBJ* x, DottedTail tail = DottedTail::reads_nil);

// A list request's result (a selection of items, or the items offered
// back): taken as a list; when the host finds it empty (remove_from_list)
// no answer; a non-NIL third element is given back at once; otherwise the
// picked items are the first element when it is itself a list, else a fresh
// list of the first, second and fourth elements.  With `nil_first_is_none`
// (a command's departure, kit::family::Departures::nil_selection_picks_nothing)
// a first element NIL is no answer.
Answer list_answer(Frame& c, const RequestRoles& roles, LAOBJ* x, DottedTail tail = DottedTail::reads_nil,
                   bool nil_first_is_none = false);

}  // namespace kit
