// The value-stack frame of a compiled function: its arguments from vs_base,
// then room to stage the arguments of the calls it makes.  Every call goes
// through here, so that vs_top is back at the end of the frame after each one.
#pragma once

#include <initializer_list>

#include "kit/module.h"

namespace kit {

// Room above the arguments for staging the longest call a function makes.
inline constexpr int call_staging_slots = 24;

class Frame {
 public:
  // Function entry with a fixed count: tests the frame against vs_limit, the
  // binding stack when the function binds specials, then checks the count
  // with VS::check.
  Frame(Module& m, int argument_count, bool binds_specials = false);

  Module& module() const { return m_; }
  LAOBJ*& arg(int i) { return base_[i - 1]; }  // 1-based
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
  // Leaves one value as this function's result.
  void return_value(LAOBJ* value);

 private:
  Module& m_;
  LAOBJ** base_;
  LAOBJ** scratch_;
  LAOBJ** end_;
};

}  // namespace kit
