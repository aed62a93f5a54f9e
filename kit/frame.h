// The value-stack frame of a compiled function: its arguments from vs_base,
// then room to stage the arguments of the calls it makes.  Every call goes
// through here, so that vs_top is back at the end of the frame after each one.
#pragma once

#include <initializer_list>

#include "kit/module.h"

namespace kit {

// Room above the arguments for staging the longest call a function makes.
inline constexpr int call_staging_slots = 24;

// How many arguments a function takes: `required` ones, then up to
// `optional` ones (NIL when missing), then keyword pairs when `keys` is set.
struct Arity {
  int required = 0;
  int optional = 0;
  bool keys = false;
};
constexpr Arity exactly(int n) { return {n, 0, false}; }
constexpr Arity optional(int n) { return {0, n, false}; }
constexpr Arity with_keys(int required) { return {required, 0, true}; }
// Any number of arguments, none of them read (a function that ignores a rest
// list).
constexpr Arity any_count() { return {0, 0, true}; }

class Frame {
 public:
  // Function entry with a fixed count: tests the frame against vs_limit, the
  // binding stack when the function binds specials, then checks the count
  // with VS::check.
  Frame(Module& m, int argument_count, bool binds_specials = false);
  // Entry with optional or keyword arguments: a missing required argument
  // signals too_few_arguments, a surplus one too_many_arguments (only without
  // keywords), and missing optional ones are NIL.
  Frame(Module& m, Arity arity);

  // Parses the keyword arguments with parse_key: for each key constant, its
  // value (NIL when absent) into values[i] and T or NIL into supplied[i].
  // Only for an Arity with keys.
  void parse_keywords(std::initializer_list<int> keys, LAOBJ** values, LAOBJ** supplied);

  Module& module() const { return m_; }
  LAOBJ* k(int constant) const { return m_.VV[constant]; }  // a constant of the module
  LAOBJ*& arg(int i) { return base_[i - 1]; }               // 1-based
  LAOBJ* const* args() const { return base_; }
  LAOBJ** end() const { return end_; }

  // A call through a link slot; returns its first value (NIL for none).
  LAOBJ* call(int symbol, std::initializer_list<LAOBJ*> operands);
  // The same, leaving the call's values between vs_base and vs_top.
  void call_keeping_values(int symbol, std::initializer_list<LAOBJ*> operands);
  // A call with operands computed one by one into [first, last).
  LAOBJ* call_staged(int symbol, LAOBJ* const* first, LAOBJ* const* last);
  // A call of a value-stack primitive; returns its first value.
  LAOBJ* call_primitive(void (*primitive)(), std::initializer_list<LAOBJ*> operands);
  // A tail call: the callee's values become this function's values.
  void tail_call(int symbol, std::initializer_list<LAOBJ*> operands);
  // The same with operands computed one by one into [first, last).
  void tail_call_staged(int symbol, LAOBJ* const* first, LAOBJ* const* last);
  // Leaves one value as this function's result.
  void return_value(LAOBJ* value);

 private:
  Module& m_;
  LAOBJ** base_;
  LAOBJ** keys_ = nullptr;  // the keyword pairs, from here to keys_end_
  LAOBJ** keys_end_ = nullptr;
  LAOBJ** scratch_;
  LAOBJ** end_;
};

// Runs `body`; when an error or a throw leaves it, runs `on_exit` first and
// then lets the error or the throw go on, a throw with its value.
template <class Body, class OnExit>
void run_with_exit(Body&& body, OnExit&& on_exit) {
  try {
    body();
  } catch (const LispThrow& t) {
    // The thrown value travels on to its frame after `on_exit`.
    LAOBJ* thrown = vs_base[0];
    on_exit();
    vs_base = t.frame->vs_saved_top;
    vs_base[0] = thrown;
    vs_top = vs_base + 1;
    throw;
  } catch (...) {
    on_exit();
    throw;
  }
}

}  // namespace kit
