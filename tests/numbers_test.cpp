// Numbers: exact and float arithmetic with contagion, overflow, comparison
// across kinds, and the value-stack arithmetic primitives.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "host/host.h"
#include "tests/support.h"

namespace {

using test::call;
using test::error_of;
using test::read;

// Calls the primitive through test::call with the argument text and returns the printed form of
// its single result. When the result count is not one, it returns a marker such as "(2 results)"
// instead, so the expected-string comparison fails readably rather than indexing into an empty or
// longer vector.
std::string call_printed(LFUNCTION_ENTRY primitive, const std::string& arguments) {
  host::Values results = call(primitive, arguments);
  if (results.size() != 1) return "(" + std::to_string(results.size()) + " results)";
  return host::print(results[0]);
}

using Binary = LAOBJ* (*)(LAOBJ*, LAOBJ*);

// Each row applies one operation to two freshly read operands and checks the printed result. Exact
// operands stay exact and reduce: 1/2 + 1/3 = 3/6 + 2/6 = 5/6, and 1/2 + 1/2 prints as the integer
// 1. Any float operand makes the result a float, so 1/4 + 0.5 gives 0.75. Division of integers is
// exact: 7 / 2 gives 7/2, and -6 / 4 reduces to -3/2.
TEST(Arithmetic, ExactAndFloatResultsWithContagion) {
  // The printed form tells the kinds apart: 2, 2/1 and 2.0.
  struct Case {
    // The number_* and host:: operations share the Binary signature, so both sets of rows fit in
    // one table.
    Binary op;
    const char* a;
    const char* b;
    const char* result;
  } cases[] = {
      {number_plus, "2", "3", "5"},
      {number_plus, "1/2", "1/3", "5/6"},
      {number_plus, "1/2", "1/2", "1"},
      {number_plus, "1", "0.5", "1.5"},
      {number_plus, "1/4", "0.5", "0.75"},
      {number_minus, "1/3", "1", "-2/3"},
      {number_minus, "-5", "-7", "2"},
      {number_minus, "2.5", "1/2", "2.0"},
      {number_times, "2/3", "3/2", "1"},
      {number_times, "-2/3", "3/4", "-1/2"},
      {number_times, "2", "2.5", "5.0"},
      {number_times, "1/2", "1.0", "0.5"},
      {host::add, "7/2", "-7/2", "0"},
      {host::subtract, "0.5", "2", "-1.5"},
      {host::multiply, "6", "1/3", "2"},
      {host::divide, "7", "2", "7/2"},
      {host::divide, "6", "3", "2"},
      {host::divide, "-6", "4", "-3/2"},
      {host::divide, "1", "-3", "-1/3"},
      {host::divide, "1/2", "1/4", "2"},
      {host::divide, "1", "4.0", "0.25"},
      // 128-bit intermediates that reduce back into range.
      {number_times, "9223372036854775807/2", "2/9223372036854775807", "1"},
      {number_plus, "1/9223372036854775807", "-1/9223372036854775807", "0"},
  };
  // The operand texts are streamed into the failure message, so a failing row can be told apart
  // from the others in the table.
  for (const Case& c : cases) EXPECT_EQ(host::print(c.op(read(c.a), read(c.b))), c.result) << c.a << " " << c.b;
}

// The sign of a ratio goes to its numerator, so negating -1/3 prints 1/3. Negating a float stays a
// float.
TEST(Arithmetic, NegateEveryKind) {
  EXPECT_EQ(host::print(number_negate(read("5"))), "-5");
  EXPECT_EQ(host::print(number_negate(read("-1/3"))), "1/3");
  EXPECT_EQ(host::print(number_negate(read("2.5"))), "-2.5");
}

// A quotient or sum that reduces to a small integer must be the shared table object, so the check
// compares pointers. 6 / 3 gives the entry at offset + 2. In the second case, 1/2 + -3/2 = -2/2 =
// -1 gives the entry at offset - 1.
TEST(Arithmetic, SmallExactResultsAreTheTableEntries) {
  EXPECT_EQ(host::divide(read("6"), read("3")), small_fixnum_table[small_fixnum_offset + 2]);
  EXPECT_EQ(number_plus(read("1/2"), read("-3/2")), small_fixnum_table[small_fixnum_offset - 1]);
}

// Each action must fail with a message naming the operation that was called. LONG_MIN / -1 would
// be 2^63, one past LONG_MAX. The ratio product has numerator (2^63-1)^2; that value is odd and
// not divisible by 3, so it shares no factor with the denominator 6 and stays too large. Float
// cases: 1e200 * 1e200 = 1e400, and -1.5e308 - 1e308 = -2.5e308, both beyond the double range.
// 1e300 divided by 1/1000000000 is 1e309. A float 1.0 / 0.0 is an error, not an infinity.
TEST(Arithmetic, OverflowAndDivisionByZeroAreErrors) {
  LAOBJ* max = make_fixnum(LONG_MAX);
  LAOBJ* min = make_fixnum(LONG_MIN);
  struct Case {
    std::function<void()> action;
    const char* message;
  } cases[] = {
      {[&] { number_plus(max, make_fixnum(1)); }, "number_plus: integer overflow"},
      {[&] { number_minus(min, make_fixnum(1)); }, "number_minus: integer overflow"},
      {[&] { number_times(max, make_fixnum(2)); }, "number_times: integer overflow"},
      {[&] { number_negate(min); }, "number_negate: integer overflow"},
      {[&] { host::divide(min, make_fixnum(-1)); }, "divide: integer overflow"},
      {[] { number_times(read("9223372036854775807/2"), read("9223372036854775807/3")); },
       "number_times: integer overflow"},
      {[] { host::divide(make_fixnum(1), make_fixnum(0)); }, "divide: division by zero"},
      {[] { host::divide(read("1/2"), make_fixnum(0)); }, "divide: division by zero"},
      {[] { host::divide(make_float(1.0), make_float(0.0)); }, "divide: division by zero"},
      {[] { host::make_ratio(3, 0); }, "make_ratio: division by zero"},
      {[] { number_times(make_float(1e200), make_float(1e200)); }, "number_times: floating-point overflow"},
      {[] { number_minus(make_float(-1.5e308), make_float(1e308)); }, "number_minus: floating-point overflow"},
      {[] { host::divide(make_float(1e300), read("1/1000000000")); }, "divide: floating-point overflow"},
  };
  // error_of runs the action and returns the captured message, which must match exactly.
  for (const Case& c : cases) EXPECT_EQ(error_of(c.action), c.message);
}

// A symbol prints bare, a string prints in quotes, NIL prints by name and a null pointer prints as
// #<null>. compare_numbers takes the operation name as its third argument and uses it as the
// message prefix.
TEST(Arithmetic, NonNumbersAreErrorsNamingTheOperation) {
  LAOBJ* obj = host::intern("OBJ");
  struct Case {
    std::function<void()> action;
    const char* message;
  } cases[] = {
      {[&] { number_times(obj, make_fixnum(2)); }, "number_times: OBJ is not a number"},
      {[&] { number_plus(make_fixnum(2), host::make_string("2")); }, "number_plus: \"2\" is not a number"},
      {[&] { number_minus(host::nil(), make_fixnum(2)); }, "number_minus: NIL is not a number"},
      {[&] { number_negate(nullptr); }, "number_negate: #<null> is not a number"},
      {[&] { number_compare(make_fixnum(1), obj); }, "number_compare: OBJ is not a number"},
      {[&] { host::compare_numbers(obj, obj, "feature_type"); }, "feature_type: OBJ is not a number"},
  };
  for (const Case& c : cases) EXPECT_EQ(error_of(c.action), c.message);
}

// make_ratio moves the sign into the numerator, reduces by the common divisor and yields an
// integer when the denominator divides the numerator. Worked cases: 3/-6 gives -1/2. LONG_MIN/2
// gives -2^62. LONG_MIN/LONG_MIN gives 1. LONG_MIN/-1 fails, because moving the sign up would need
// +2^63.
TEST(Ratios, MakeRatioNormalises) {
  struct Case {
    long numerator, denominator;
    const char* result;
  } cases[] = {
      {6, 3, "2"},
      {3, -6, "-1/2"},
      {-4, -8, "1/2"},
      {0, 5, "0"},
      {7, 2, "7/2"},
      {-7, 1, "-7"},
      {LONG_MIN, 2, "-4611686018427387904"},
      {LONG_MIN, LONG_MIN, "1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(host::print(host::make_ratio(c.numerator, c.denominator)), c.result)
        << c.numerator << "/" << c.denominator;
  // 10/4 reduces to 5/2, which keeps the Ratio type rather than becoming a float.
  EXPECT_EQ(host::make_ratio(10, 4)->type, LType::Ratio);
  EXPECT_EQ(error_of([] { host::make_ratio(LONG_MIN, -1); }), "make_ratio: integer overflow");
}

// 1/3 is above 0.3 because it is about 0.333. The two integers near LONG_MAX differ by 1, yet both
// round to the same double, 2^63. So these cases only pass if the comparison stays exact rather
// than converting to double. The same holds for the ratio row, where 9223372036854775806/2 reduces
// to 4611686018427387903.
TEST(Comparison, AcrossKinds) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {
      {"1", "1.0", 0},
      {"1/2", "0.5", 0},
      {"1/3", "0.3", 1},
      {"1/2", "1/3", 1},
      {"-1", "1/2", -1},
      {"2", "2", 0},
      {"-2.5", "-2", -1},
      {"9223372036854775807", "9223372036854775806", 1},
      {"-9223372036854775808", "9223372036854775807", -1},
      {"9223372036854775807/2", "9223372036854775806/2", 1},
  };
  // Only the sign of the result is checked. The reversed call through compare_numbers must give
  // the opposite sign, which checks that the two entry points agree and are antisymmetric.
  for (const Case& c : cases) {
    int r = number_compare(read(c.a), read(c.b));
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " " << c.b;
    int s = host::compare_numbers(read(c.b), read(c.a), "test");
    EXPECT_EQ((s > 0) - (s < 0), -c.sign) << c.b << " " << c.a;
  }
}

// Through the primitive, integer division stays exact: 90 / 180 reduces to 1/2, and 1/2 / 2 gives
// 1/4. A float operand gives the float 1.5.
TEST(ArithmeticPrimitives, DivideIsExactOnIntegers) {
  struct Case {
    const char* arguments;
    const char* result;
  } cases[] = {
      {"7 2", "7/2"}, {"6 3", "2"}, {"-1 2", "-1/2"}, {"90 180", "1/2"}, {"3.0 2", "1.5"}, {"1/2 2", "1/4"},
  };
  for (const Case& c : cases) EXPECT_EQ(call_printed(Ldivide, c.arguments), c.result) << c.arguments;
}

// With no arguments the product is 1. A float anywhere makes the result a float, so 2 * 0.5 prints
// 1.0. The exact chain 2 * 3/4 * 1/3 = 6/12 reduces to 1/2.
TEST(ArithmeticPrimitives, TimesMultipliesAnyNumberOfArguments) {
  struct Case {
    const char* arguments;
    const char* result;
  } cases[] = {
      {"", "1"}, {"7", "7"}, {"2 3 4", "24"}, {"1/2 4", "2"}, {"2 0.5", "1.0"}, {"2 3/4 1/3", "1/2"},
  };
  for (const Case& c : cases) EXPECT_EQ(call_printed(Ltimes, c.arguments), c.result) << c.arguments;
}

// The trigonometric primitives return floats even for exact arguments such as 0, 1 and -1/1. pi
// comes from acos(-1), and results are compared within 1e-12.
TEST(ArithmeticPrimitives, TrigonometryGivesFloats) {
  const double pi = std::acos(-1.0);
  struct Case {
    LFUNCTION_ENTRY primitive;
    const char* argument;
    double result;
  } cases[] = {
      {Lsin, "0", 0.0},
      {Lcos, "0", 1.0},
      {Lsin, "1.5707963267948966", 1.0},
      {Ltan, "0.7853981633974483", 1.0},
      {Latan, "1", pi / 4},
      {Latan, "-1/1", -pi / 4},
      {Lcos, "3.141592653589793", -1.0},
  };
  for (const Case& c : cases) {
    host::Values results = call(c.primitive, c.argument);
    // ASSERT leaves the test at the first wrong count or type, so the LFLOAT cast below is only
    // reached for a float.
    ASSERT_EQ(results.size(), 1u) << c.argument;
    ASSERT_EQ(results[0]->type, LType::Float) << c.argument;
    EXPECT_NEAR(static_cast<LFLOAT*>(results[0])->value, c.result, 1e-12) << c.argument;
  }
}

// Arity messages use the singular for one argument and the plural otherwise, including zero. In
// "1e300 2 1e10", 1e300 * 2 = 2e300 still fits, then multiplying by 1e10 gives 2e310, so the
// overflow is found at the second step and is still reported under Ltimes.
TEST(ArithmeticPrimitives, BadArgumentsAreErrorsNamingThePrimitive) {
  struct Case {
    LFUNCTION_ENTRY primitive;
    const char* arguments;
    const char* message;
  } cases[] = {
      {Ldivide, "1 0", "Ldivide: division by zero"},
      {Ldivide, "1.0 0.0", "Ldivide: division by zero"},
      {Ldivide, "1", "Ldivide: 1 argument given, 2 expected"},
      {Ldivide, "1 2 3", "Ldivide: 3 arguments given, 2 expected"},
      {Ldivide, "OBJ 2", "Ldivide: OBJ is not a number"},
      {Ltimes, "2 x", "Ltimes: x is not a number"},
      {Ltimes, "9223372036854775807 2", "Ltimes: integer overflow"},
      {Ltimes, "1e300 2 1e10", "Ltimes: floating-point overflow"},
      {Lsin, "", "Lsin: 0 arguments given, 1 expected"},
      {Lcos, "1 2", "Lcos: 2 arguments given, 1 expected"},
      {Ltan, "\"a\"", "Ltan: \"a\" is not a number"},
      {Latan, "NIL", "Latan: NIL is not a number"},
  };
  // The lambda captures the row by reference. error_of returns the message the primitive raised.
  for (const Case& c : cases) EXPECT_EQ(error_of([&] { call(c.primitive, c.arguments); }), c.message);
}

// The host's point operations that the build scripts rely on: results at
// every magnitude, records that are not points, and errors that name the
// operation the module called.
TEST(PointOperations, RightAtEveryMagnitudeAndNamedWhenWrong) {
  // Each row is one call command and its expected output. Worked rows: normalizing (3, -4) divides
  // by length 5 to give (0.6, -0.8). A 3d minus a 2d point keeps the third coordinate, so (7-3,
  // 4-6, 5) = (4, -2, 5). Scaling by 5/2 stays exact: (15/2, -10). The squares of 1e200 or 1e-200
  // would overflow or underflow a double, yet the expected result is 1/sqrt(2) on both axes.
  // -4611686018427387905 * 2 is below LONG_MIN.
  struct Case {
    const char* call;
    const char* result;
  } cases[] = {
      {"add_points #S(point_2d 3 4) #S(point_2d 0.5 -6)", "=> #S(point_2d 3.5 -2)"},
      {"subtract_points #S(point_2d 3 4) #S(point_2d 5/2 -6)", "=> #S(point_2d 1/2 10)"},
      {"subtract_points #S(point_3d 7 4 5) #S(point_2d 3 6)", "=> #S(point_3d 4 -2 5)"},
      {"normalize_vector #S(point_2d 3 -4)", "=> #S(point_2d 0.6 -0.8)"},
      {"scale_vector #S(point_2d 3 -4) 5/2", "=> #S(point_2d 15/2 -10)"},
      {"normalize_vector #S(point_2d 0 0.0)", "!! normalize_vector: #S(point_2d 0 0.0) is the zero vector"},
      {"add_points #S(point_2d 3 4) OBJ", "!! add_points: OBJ is not a point"},
      {"subtract_points (3 4) #S(point_2d 3 4)", "!! subtract_points: (3 4) is not a point"},
      {"scale_vector #S(point_2d 3 4) K", "!! scale_vector: K is not a number"},
      {"add_points #S(point_2d 3 4)", "!! add_points: expected 2 arguments, got 1"},
      // squares that would overflow or underflow a double
      {"normalize_vector #S(point_2d 1e200 1e200)", "=> #S(point_2d 0.7071067811865475 0.7071067811865475)"},
      {"normalize_vector #S(point_2d 1e-200 1e-200)", "=> #S(point_2d 0.7071067811865475 0.7071067811865475)"},
      {"normalize_vector #S(point_2d 3e-200 -4e-200)", "=> #S(point_2d 0.6 -0.8)"},
      {"normalize_vector #S(point_3d 1e300 -2e300 2e300)",
       "=> #S(point_3d 0.3333333333333333 -0.6666666666666666 0.6666666666666666)"},
      {"normalize_vector #S(point_2d 9223372036854775807 0)", "=> #S(point_2d 1.0 0.0)"},
      {"normalize_vector #S(point_2d 0.0 -0.0)", "!! normalize_vector: #S(point_2d 0.0 -0.0) is the zero vector"},
      // a record of a point type with another number of slots
      {"normalize_vector #S(point_2d 1 2 3)", "!! normalize_vector: #S(point_2d 1 2 3) is not a point"},
      {"add_points #S(point_3d 1 2) #S(point_2d 1 2)", "!! add_points: #S(point_3d 1 2) is not a point"},
      {"subtract_points #S(point_2d 1 2) #S(point_3d 1 2 3 4)",
       "!! subtract_points: #S(point_3d 1 2 3 4) is not a point"},
      {"scale_vector #S(point_2d 1) 2", "!! scale_vector: #S(point_2d 1) is not a point"},
      {"scale_vector #S(point_2d) 2", "!! scale_vector: #S(point_2d) is not a point"},
      // overflow is reported by the operation the module called
      {"add_points #S(point_2d 9223372036854775807 0) #S(point_2d 1 0)", "!! add_points: integer overflow"},
      {"subtract_points #S(point_2d 0 -1e308) #S(point_3d 0 1e308 0)", "!! subtract_points: floating-point overflow"},
      {"scale_vector #S(point_2d 1 1e200) 1e200", "!! scale_vector: floating-point overflow"},
      {"scale_vector #S(point_3d 1 2 -4611686018427387905) 2", "!! scale_vector: integer overflow"},
  };
  // Each session turns tracing off, runs one call and must print exactly one line. That line
  // starts with "=> " for a value and "!! " for an error.
  for (const Case& k : cases)
    EXPECT_EQ(test::run_session(std::string("trace off\ncall ") + k.call + "\n"), std::string(k.result) + "\n")
        << k.call;
}

}  // namespace
