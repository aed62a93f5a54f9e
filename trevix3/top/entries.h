// The shapes of trevix3's entry definitions.  Every call passes a name
// constant, then keyword/value pairs in a fixed key order; some keys are
// left out in some shapes, and some values are the same in every call.  A
// call site supplies only the values that differ.
#pragma once

#include "kit/toplevel.h"
#include "trevix3/commands/constants.h"

namespace trevix3::entry {

using kit::C;
using kit::F;
using kit::NIL_;
using kit::Operand;

inline constexpr Operand common = C(k::entry_common_key);
inline constexpr Operand short_second = C(k::short_entry_second_key);
inline constexpr Operand short_third = C(k::short_entry_third_key);
inline constexpr Operand short_optional = C(k::short_entry_optional_key);
inline constexpr Operand short_fifth = C(k::short_entry_fifth_key);
inline constexpr Operand choice = C(k::choice_keyword);
inline constexpr Operand short_last = C(k::short_entry_last_key);
inline constexpr Operand long_first = C(k::long_entry_first_key);
inline constexpr Operand long_second = C(k::long_entry_second_key);
inline constexpr Operand long_zero = C(k::long_entry_zero_key);
inline constexpr Operand long_fixed = C(k::long_entry_fixed_key);
inline constexpr Operand fixed_value = C(k::long_entry_fixed_value);
inline constexpr Operand long_sixth = C(k::long_entry_sixth_key);
inline constexpr Operand long_shared = C(k::long_entry_shared_key);
inline constexpr Operand shared_value = C(k::long_entry_shared_value);
inline constexpr Operand long_eighth = C(k::long_entry_eighth_key);
inline constexpr Operand eighth_value = C(k::long_entry_eighth_value);
inline constexpr Operand long_optional = C(k::long_entry_optional_key);
inline constexpr Operand optional_value = C(k::long_entry_optional_value);
inline constexpr Operand long_tenth = C(k::long_entry_tenth_key);
inline constexpr Operand tenth_value = C(k::long_entry_tenth_value);
inline constexpr Operand long_last = C(k::long_entry_last_key);

// clang-format off

// define_entry_short with seven pairs (15 operands): the optional key, always
// with NIL, and the choice keyword.
constexpr auto short_seven(int name, int common_v, int second_v, int third_v, int fifth_v, int choice_v, int last_v) {
  return kit::keyword_operands(C(name), {
      {common,         C(common_v)},
      {short_second,   C(second_v)},
      {short_third,    C(third_v)},
      {short_optional, NIL_},
      {short_fifth,    C(fifth_v)},
      {choice,         C(choice_v)},
      {short_last,     C(last_v)},
  });
}

// define_entry_short with six pairs (13 operands): the choice keyword without
// the optional key.
constexpr auto short_six(int name, int common_v, int second_v, int third_v, int fifth_v, int choice_v, int last_v) {
  return kit::keyword_operands(C(name), {
      {common,         C(common_v)},
      {short_second,   C(second_v)},
      {short_third,    C(third_v)},
      {short_fifth,    C(fifth_v)},
      {choice,         C(choice_v)},
      {short_last,     C(last_v)},
  });
}

// define_entry_short with five pairs (11 operands): neither the optional key
// nor the choice keyword.
constexpr auto short_five(int name, int common_v, int second_v, int third_v, int fifth_v, int last_v) {
  return kit::keyword_operands(C(name), {
      {common,         C(common_v)},
      {short_second,   C(second_v)},
      {short_third,    C(third_v)},
      {short_fifth,    C(fifth_v)},
      {short_last,     C(last_v)},
  });
}

// define_entry_long with all eleven pairs (23 operands): the module's first
// long entry only.
constexpr auto long_eleven(int name, int first_v, int second_v, int common_v, int sixth_v, int last_v) {
  return kit::keyword_operands(C(name), {
      {long_first,     C(first_v)},
      {long_second,    C(second_v)},
      {common,         C(common_v)},
      {long_zero,      F(0)},
      {long_fixed,     fixed_value},
      {long_sixth,     C(sixth_v)},
      {long_shared,    shared_value},
      {long_eighth,    eighth_value},
      {long_optional,  optional_value},
      {long_tenth,     tenth_value},
      {long_last,      C(last_v)},
  });
}

// define_entry_long with ten pairs, the optional key but not the sixth
// (21 operands): the module's only long entry without the sixth key.
constexpr auto long_ten_optional(int name, int first_v, int second_v, int common_v, int last_v) {
  return kit::keyword_operands(C(name), {
      {long_first,     C(first_v)},
      {long_second,    C(second_v)},
      {common,         C(common_v)},
      {long_zero,      F(0)},
      {long_fixed,     fixed_value},
      {long_shared,    shared_value},
      {long_eighth,    eighth_value},
      {long_optional,  optional_value},
      {long_tenth,     tenth_value},
      {long_last,      C(last_v)},
  });
}

// define_entry_long with ten pairs, the sixth and the last key but not the
// optional one (21 operands).
constexpr auto long_ten(int name, int first_v, int second_v, int common_v, int sixth_v, int last_v) {
  return kit::keyword_operands(C(name), {
      {long_first,     C(first_v)},
      {long_second,    C(second_v)},
      {common,         C(common_v)},
      {long_zero,      F(0)},
      {long_fixed,     fixed_value},
      {long_sixth,     C(sixth_v)},
      {long_shared,    shared_value},
      {long_eighth,    eighth_value},
      {long_tenth,     tenth_value},
      {long_last,      C(last_v)},
  });
}

// define_entry_long with nine pairs (19 operands): neither the optional nor
// the last key.
constexpr auto long_nine(int name, int first_v, int second_v, int common_v, int sixth_v) {
  return kit::keyword_operands(C(name), {
      {long_first,     C(first_v)},
      {long_second,    C(second_v)},
      {common,         C(common_v)},
      {long_zero,      F(0)},
      {long_fixed,     fixed_value},
      {long_sixth,     C(sixth_v)},
      {long_shared,    shared_value},
      {long_eighth,    eighth_value},
      {long_tenth,     tenth_value},
  });
}

// clang-format on

}  // namespace trevix3::entry
