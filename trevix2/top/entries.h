// The shapes of trevix2's entry definitions.  Every call passes a name
// constant, then keyword/value pairs; the keywords and some values are fixed,
// the rest differ from call to call.  Each shape below lists its operands in
// the order the host receives them; a call site supplies only the values that
// differ.
#pragma once

#include <array>

#include "kit/toplevel.h"
#include "trevix2/commands/constants.h"

namespace trevix2::entry {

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

// define_entry_short, six pairs (13 operands).
constexpr std::array<Operand, 13> short_six(int name, int common_v, int second_v, int third_v, int fifth_v, int choice_v, int last_v) {
  return {
      C(name),
      common,         C(common_v),
      short_second,   C(second_v),
      short_third,    C(third_v),
      short_fifth,    C(fifth_v),
      choice,         C(choice_v),
      short_last,     C(last_v)
  };
}

// define_entry_short, seven pairs (15 operands): the optional key, always
// with NIL, stands between the third and the fifth key.
constexpr std::array<Operand, 15> short_seven(int name, int common_v, int second_v, int third_v, int fifth_v, int choice_v, int last_v) {
  return {
      C(name),
      common,         C(common_v),
      short_second,   C(second_v),
      short_third,    C(third_v),
      short_optional, NIL_,
      short_fifth,    C(fifth_v),
      choice,         C(choice_v),
      short_last,     C(last_v)
  };
}

// define_entry_long, nine pairs (19 operands): the module's first long
// entry, the only one without the sixth and the shared key.
constexpr std::array<Operand, 19> long_nine(int name, int first_v, int second_v, int common_v, int last_v) {
  return {
      C(name),
      long_first,     C(first_v),
      long_second,    C(second_v),
      common,         C(common_v),
      long_zero,      F(0),
      long_fixed,     fixed_value,
      long_eighth,    eighth_value,
      long_optional,  optional_value,
      long_tenth,     tenth_value,
      long_last,      C(last_v)
  };
}

// define_entry_long, eleven pairs (23 operands): every key.
constexpr std::array<Operand, 23> long_eleven(int name, int first_v, int second_v, int common_v, int sixth_v, int last_v) {
  return {
      C(name),
      long_first,     C(first_v),
      long_second,    C(second_v),
      common,         C(common_v),
      long_zero,      F(0),
      long_fixed,     fixed_value,
      long_sixth,     C(sixth_v),
      long_shared,    shared_value,
      long_eighth,    eighth_value,
      long_optional,  optional_value,
      long_tenth,     tenth_value,
      long_last,      C(last_v)
  };
}

// define_entry_long, ten pairs closing with the last key (21 operands):
// every key but the optional one.
constexpr std::array<Operand, 21> long_ten_last(int name, int first_v, int second_v, int common_v, int sixth_v, int last_v) {
  return {
      C(name),
      long_first,     C(first_v),
      long_second,    C(second_v),
      common,         C(common_v),
      long_zero,      F(0),
      long_fixed,     fixed_value,
      long_sixth,     C(sixth_v),
      long_shared,    shared_value,
      long_eighth,    eighth_value,
      long_tenth,     tenth_value,
      long_last,      C(last_v)
  };
}

// define_entry_long, ten pairs with the optional key (21 operands): every
// key but the last one.
constexpr std::array<Operand, 21> long_ten_optional(int name, int first_v, int second_v, int common_v, int sixth_v) {
  return {
      C(name),
      long_first,     C(first_v),
      long_second,    C(second_v),
      common,         C(common_v),
      long_zero,      F(0),
      long_fixed,     fixed_value,
      long_sixth,     C(sixth_v),
      long_shared,    shared_value,
      long_eighth,    eighth_value,
      long_optional,  optional_value,
      long_tenth,     tenth_value
  };
}

// clang-format on

}  // namespace trevix2::entry
