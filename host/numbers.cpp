// Numbers: fixnums, exact ratios and double floats, with the usual contagion
// (an operation with a float operand gives a float) and comparison across
// kinds.  Exact results that do not fit a fixnum's range, and float results
// beyond the range of a double, are errors.
#include <climits>
#include <cmath>
#include <string>

#include "host/host.h"

namespace {

using wide = __int128;

[[noreturn]] void fail(const char* operation, const std::string& reason) {
  host::error(std::string(operation) + ": " + reason);
}

void require_number(LAOBJ* x, const char* operation) {
  if (!host::is_number(x)) fail(operation, host::print(x) + " is not a number");
}

bool is_float(LAOBJ* x) { return x->type == LType::Float; }

// An exact number as numerator and positive denominator.
struct Exact {
  wide numerator;
  wide denominator;
};

Exact exact_of(LAOBJ* x) {
  if (x->type == LType::Ratio) return {static_cast<LRATIO*>(x)->numerator, static_cast<LRATIO*>(x)->denominator};
  return {static_cast<LFIXNUM*>(x)->value, 1};
}

wide magnitude(wide x) { return x < 0 ? -x : x; }

wide gcd(wide a, wide b) {
  a = magnitude(a);
  b = magnitude(b);
  while (b != 0) {
    wide r = a % b;
    a = b;
    b = r;
  }
  return a;
}

bool fits_long(wide x) { return x >= LONG_MIN && x <= LONG_MAX; }

// The exact number numerator/denominator in lowest terms: a fixnum when the
// denominator comes to 1, a ratio otherwise.
LAOBJ* make_exact(wide numerator, wide denominator, const char* operation) {
  if (denominator == 0) fail(operation, "division by zero");
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  wide divisor = gcd(numerator, denominator);
  if (divisor > 1) {
    numerator /= divisor;
    denominator /= divisor;
  }
  if (!fits_long(numerator) || !fits_long(denominator)) fail(operation, "integer overflow");
  if (denominator == 1) return make_fixnum(static_cast<long>(numerator));
  auto* r = new LRATIO{};
  r->type = LType::Ratio;
  r->numerator = static_cast<long>(numerator);
  r->denominator = static_cast<long>(denominator);
  return r;
}

enum class Arithmetic { add, subtract, multiply, divide };

// A float result beyond the largest double is an error, as an exact one
// beyond a fixnum is: an infinity has no read syntax and would only carry the
// fault on to a later operation.
LAOBJ* float_arithmetic(Arithmetic op, double x, double y, const char* operation) {
  double result = 0;
  switch (op) {
    case Arithmetic::add:
      result = x + y;
      break;
    case Arithmetic::subtract:
      result = x - y;
      break;
    case Arithmetic::multiply:
      result = x * y;
      break;
    case Arithmetic::divide:
      if (y == 0.0) fail(operation, "division by zero");
      result = x / y;
      break;
  }
  if (!std::isfinite(result)) fail(operation, "floating-point overflow");
  return make_float(result);
}

// Fixnum sums, differences and products, with overflow detected.
LAOBJ* fixnum_arithmetic(Arithmetic op, long x, long y, const char* operation) {
  long result = 0;
  bool overflow = false;
  switch (op) {
    case Arithmetic::add:
      overflow = __builtin_add_overflow(x, y, &result);
      break;
    case Arithmetic::subtract:
      overflow = __builtin_sub_overflow(x, y, &result);
      break;
    case Arithmetic::multiply:
      overflow = __builtin_mul_overflow(x, y, &result);
      break;
    case Arithmetic::divide:
      return make_exact(x, y, operation);
  }
  if (overflow) fail(operation, "integer overflow");
  return make_fixnum(result);
}

// Ratio arithmetic in 128 bits: numerators and denominators fit 64 bits, so
// each cross product fits 127 bits and so does their sum.  The result is
// reduced before it must fit a fixnum again.
LAOBJ* exact_arithmetic(Arithmetic op, Exact p, Exact q, const char* operation) {
  wide numerator = 0;
  wide denominator = 0;
  bool overflow = false;
  switch (op) {
    case Arithmetic::add:
    case Arithmetic::subtract: {
      wide left = 0;
      wide right = 0;
      overflow = __builtin_mul_overflow(p.numerator, q.denominator, &left) ||
                 __builtin_mul_overflow(q.numerator, p.denominator, &right) ||
                 (op == Arithmetic::add ? __builtin_add_overflow(left, right, &numerator)
                                        : __builtin_sub_overflow(left, right, &numerator)) ||
                 __builtin_mul_overflow(p.denominator, q.denominator, &denominator);
      break;
    }
    case Arithmetic::multiply:
      overflow = __builtin_mul_overflow(p.numerator, q.numerator, &numerator) ||
                 __builtin_mul_overflow(p.denominator, q.denominator, &denominator);
      break;
    case Arithmetic::divide:
      if (q.numerator == 0) fail(operation, "division by zero");
      overflow = __builtin_mul_overflow(p.numerator, q.denominator, &numerator) ||
                 __builtin_mul_overflow(p.denominator, q.numerator, &denominator);
      break;
  }
  if (overflow) fail(operation, "integer overflow");
  return make_exact(numerator, denominator, operation);
}

LAOBJ* arithmetic(Arithmetic op, LAOBJ* a, LAOBJ* b, const char* operation) {
  require_number(a, operation);
  require_number(b, operation);
  if (is_float(a) || is_float(b))
    return float_arithmetic(op, host::to_double(a, operation), host::to_double(b, operation), operation);
  if (a->type == LType::Fixnum && b->type == LType::Fixnum)
    return fixnum_arithmetic(op, static_cast<LFIXNUM*>(a)->value, static_cast<LFIXNUM*>(b)->value, operation);
  return exact_arithmetic(op, exact_of(a), exact_of(b), operation);
}

int sign_of(wide x) { return x < 0 ? -1 : x > 0 ? 1 : 0; }

int compare(LAOBJ* a, LAOBJ* b, const char* operation) {
  require_number(a, operation);
  require_number(b, operation);
  if (is_float(a) || is_float(b)) {
    double x = host::to_double(a, operation);
    double y = host::to_double(b, operation);
    return x < y ? -1 : x > y ? 1 : 0;
  }
  Exact p = exact_of(a);
  Exact q = exact_of(b);
  // Denominators are positive, so cross-multiplying keeps the order.
  return sign_of(p.numerator * q.denominator - q.numerator * p.denominator);
}

LAOBJ* negate(LAOBJ* a, const char* operation) {
  require_number(a, operation);
  if (is_float(a)) return make_float(-static_cast<LFLOAT*>(a)->value);
  Exact p = exact_of(a);
  return make_exact(-p.numerator, p.denominator, operation);
}

// The one argument of a trigonometric primitive, as a double.
double trig_argument(const char* operation) {
  host::primitive_arguments(operation, 1, 1);
  return host::to_double(vs_base[0], operation);
}

}  // namespace

// ------------------------------------------------------ runtime interface

int number_compare(LAOBJ* a, LAOBJ* b) { return compare(a, b, "number_compare"); }
LAOBJ* number_plus(LAOBJ* a, LAOBJ* b) { return arithmetic(Arithmetic::add, a, b, "number_plus"); }
LAOBJ* number_minus(LAOBJ* a, LAOBJ* b) { return arithmetic(Arithmetic::subtract, a, b, "number_minus"); }
LAOBJ* number_times(LAOBJ* a, LAOBJ* b) { return arithmetic(Arithmetic::multiply, a, b, "number_times"); }
LAOBJ* number_negate(LAOBJ* a) { return negate(a, "number_negate"); }

void Ltimes() {
  int count = host::primitive_arguments("Ltimes", 0, -1);
  LAOBJ* product = make_fixnum(1);
  for (int i = 0; i < count; ++i) product = arithmetic(Arithmetic::multiply, product, vs_base[i], "Ltimes");
  host::primitive_result(product);
}

void Ldivide() {
  host::primitive_arguments("Ldivide", 2, 2);
  host::primitive_result(arithmetic(Arithmetic::divide, vs_base[0], vs_base[1], "Ldivide"));
}

void Lsin() { host::primitive_result(make_float(std::sin(trig_argument("Lsin")))); }
void Lcos() { host::primitive_result(make_float(std::cos(trig_argument("Lcos")))); }
void Ltan() { host::primitive_result(make_float(std::tan(trig_argument("Ltan")))); }
void Latan() { host::primitive_result(make_float(std::atan(trig_argument("Latan")))); }

// ------------------------------------------------------------ host side

namespace host {

LAOBJ* make_ratio(long numerator, long denominator) { return make_exact(numerator, denominator, "make_ratio"); }

int compare_numbers(LAOBJ* a, LAOBJ* b, const char* operation) { return compare(a, b, operation); }
LAOBJ* add(LAOBJ* a, LAOBJ* b, const char* operation) { return arithmetic(Arithmetic::add, a, b, operation); }
LAOBJ* subtract(LAOBJ* a, LAOBJ* b, const char* operation) { return arithmetic(Arithmetic::subtract, a, b, operation); }
LAOBJ* multiply(LAOBJ* a, LAOBJ* b, const char* operation) { return arithmetic(Arithmetic::multiply, a, b, operation); }
LAOBJ* divide(LAOBJ* a, LAOBJ* b, const char* operation) { return arithmetic(Arithmetic::divide, a, b, operation); }

}  // namespace host
