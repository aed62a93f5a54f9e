// The reader and printer, constant references and names, and format.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "host/host.h"
#include "tests/support.h"

namespace {

using test::call;
using test::error_of;
using test::read;

// Each case reads one text and compares what print gives back, so normalisation is checked along
// with reading. "10/4" is reduced by the gcd 2 to "5/2", "-6/3" collapses to the fixnum "-2", and
// "1.5e" and "1+" stay symbols because they do not parse as numbers.
TEST(Reader, ReadsEachSyntaxAndPrintsItBack) {
  struct Case {
    const char* text;
    // The exact text print must return, which can differ from the source text.
    const char* printed;
  } cases[] = {
      {"NIL", "NIL"},
      {"nil", "NIL"},
      {"()", "NIL"},
      {"t", "T"},
      {"-42", "-42"},
      {"+7", "7"},
      {"-0", "0"},
      {"9223372036854775807", "9223372036854775807"},
      {"10/4", "5/2"},
      {"-6/3", "-2"},
      {"+1/3", "1/3"},
      {"2.5", "2.5"},
      {"-1.5e3", "-1500.0"},
      {"1.0", "1.0"},
      {".5", "0.5"},
      {"2E2", "200.0"},
      {"0.1", "0.1"},
      {"3.141592653589793", "3.141592653589793"},
      {"1e21", "1e+21"},
      {"\"say \\\"hi\\\" \\\\ \"", "\"say \\\"hi\\\" \\\\ \""},
      {"\"a\\b\"", "\"ab\""},
      {"\"two\nlines\"", "\"two\nlines\""},
      {"Foo_bar-2*x:y", "Foo_bar-2*x:y"},
      {"-", "-"},
      {"1+", "1+"},
      {"1.5e", "1.5e"},
      {"a#b", "a#b"},
      {"(a b . c)", "(a b . c)"},
      {"(1 . (2 3))", "(1 2 3)"},
      {"( a\t(b\n c) nil ;note\n )", "(a (b c) NIL)"},
      {"(a .b)", "(a .b)"},
      {"(\"x\"(y)\"z\")", "(\"x\" (y) \"z\")"},
      {"#S(point_2d 3 4)", "#S(point_2d 3 4)"},
      {"#s(point_3d 1/2 -1.5 (a))", "#S(point_3d 1/2 -1.5 (a))"},
      {"; leading comment\nx", "x"},
  };
  // The source text is streamed into the failure message, so a failing case names its input.
  for (const Case& c : cases) {
    LAOBJ* x = read(c.text);
    EXPECT_EQ(host::print(x), c.printed) << c.text;
  }
}

// A ratio that divides evenly comes back as a fixnum. Symbols keep their case: "Foo" and "FOO"
// intern to different symbols, while "nil" still maps to the one NIL symbol.
TEST(Reader, NumbersAndSymbolsHaveTheirKinds) {
  EXPECT_EQ(read("5/2")->type, LType::Ratio);
  EXPECT_EQ(read("4/2")->type, LType::Fixnum);
  EXPECT_EQ(read("2.0")->type, LType::Float);
  EXPECT_EQ(read("Foo"), host::intern("Foo"));
  EXPECT_NE(read("Foo"), read("FOO"));
  EXPECT_EQ(read("nil"), LSYMBOL::Snil);
  // ASSERT_EQ stops the test before type_symbol is read from an object that turned out not to be a
  // structure.
  auto* s = static_cast<LSTRUCT*>(read("#S(point_2d 3 4)"));
  ASSERT_EQ(s->type, LType::Structure);
  EXPECT_EQ(s->type_symbol, host::intern("point_2d"));
}

// read_object takes pos by reference and moves it past each object, skipping blanks and the
// trailing comment. Once only those remain it returns nullptr, and it keeps returning nullptr on
// later calls.
TEST(Reader, ReadObjectAdvancesAndStopsAtTheEnd) {
  std::string text = " a (b c)\"d\" ; trailing\n  ";
  std::size_t pos = 0;
  EXPECT_EQ(host::print(host::read_object(text, pos, {})), "a");
  EXPECT_EQ(host::print(host::read_object(text, pos, {})), "(b c)");
  EXPECT_EQ(host::print(host::read_object(text, pos, {})), "\"d\"");
  EXPECT_EQ(host::read_object(text, pos, {}), nullptr);
  EXPECT_EQ(host::read_object(text, pos, {}), nullptr);
}

// Each case makes read_all throw, and error_of returns the message. The last case, 100000 open
// parentheses, expects the reader to report a nesting limit.
TEST(Reader, MalformedTextIsAnError) {
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {"(a b", "read: unterminated list"},
      {"(a (b)", "read: unterminated list"},
      {"(a .", "read: unterminated list"},
      {"\"abc", "read: unterminated string"},
      {"\"abc\\", "read: unterminated string"},
      {")", "read: unexpected ')'"},
      {".", "read: misplaced dot"},
      {"(. a)", "read: misplaced dot"},
      {"(a . b c)", "read: misplaced dot"},
      {"(a . )", "read: misplaced dot"},
      {"(a . . b)", "read: misplaced dot"},
      {"#X", "read: bad # syntax #X"},
      {"#", "read: bad # syntax #"},
      {"#S", "read: bad # syntax #S"},
      {"#S()", "read: bad #S syntax: a structure needs a type symbol"},
      {"#S(5 1)", "read: bad #S syntax: a structure needs a type symbol"},
      {"#S(p 1 . 2)", "read: bad #S syntax: dotted slot list"},
      {"99999999999999999999", "read: integer 99999999999999999999 is out of range"},
      {"1/0", "read: ratio 1/0 has a zero denominator"},
      {"1e999", "read: float 1e999 is out of range"},
      {std::string(100000, '('), "read: lists nested too deeply"},
  };
  for (const Case& c : cases) EXPECT_EQ(error_of([&] { host::read_all(c.text, {}); }), c.message) << c.text;
}

// A token of the form module:c followed by digits goes to the resolver with the module name and
// the digits as a number, so "c0107" also asks for 107. A null answer, or no resolver at all, is
// an unknown-constant error.
TEST(Reader, ConstantReferencesGoThroughTheResolver) {
  LAOBJ* c107 = host::make_string("constant 107");
  std::string asked;
  // Keeps the last request as "module/index" so the test can check how the token was split.
  host::ConstantResolver resolve = [&](std::string_view module, long index) -> LAOBJ* {
    asked = std::string(module) + "/" + std::to_string(index);
    return module == "trevix2" && index == 107 ? c107 : nullptr;
  };
  EXPECT_EQ(read("trevix2:c107", resolve), c107);
  EXPECT_EQ(asked, "trevix2/107");
  LAOBJ* list = read("(x trevix2:c0107)", resolve);
  EXPECT_EQ(cadr(list), c107);
  // Tokens that only look similar are symbols.
  for (const char* name : {"trevix2:107", "trevix2:c", "trevix2:cx1", ":c5", "a:b"})
    EXPECT_EQ(read(name, resolve), host::intern(name)) << name;
  EXPECT_EQ(error_of([&] { host::read_all("trevix2:c108", resolve); }), "read: unknown constant trevix2:c108");
  // With an empty resolver, every constant reference fails, even one another resolver would
  // answer.
  EXPECT_EQ(error_of([] { host::read_all("(trevix2:c107)", {}); }), "read: unknown constant trevix2:c107");
}

TEST(Printer, FloatsPrintShortestAndReadBackExactly) {
  const double values[] = {0.1,  1.0 / 3, 1e-7, 123456789.125, 5e-324,  std::numeric_limits<double>::max(),
                           -0.0, 100.0,   1e22, 2.5,           -1e-300, 0.30000000000000004};
  for (double v : values) {
    std::string text = host::print(make_float(v));
    EXPECT_NE(text.find_first_of(".e"), std::string::npos) << text;
    LAOBJ* back = read(text);
    ASSERT_EQ(back->type, LType::Float) << text;
    double r = static_cast<LFLOAT*>(back)->value;
    EXPECT_EQ(std::memcmp(&r, &v, sizeof v), 0) << text;
  }
  EXPECT_EQ(host::print(make_float(-0.0)), "-0.0");
  // All 17 digits are needed here because 0.3 is a different double.
  EXPECT_EQ(host::print(make_float(0.30000000000000004)), "0.30000000000000004");
}

// Objects with no readable form print as #<...>, and infinity prints that way too. A structure
// with no slots prints as #S(empty).
TEST(Printer, ObjectsWithoutReadSyntax) {
  // Only the printed tag is checked, so a closure built from null and NIL parts is enough.
  LAOBJ* closure = make_cclosure(nullptr, host::nil(), host::nil(), host::nil(), nullptr, 0);
  struct Case {
    LAOBJ* x;
    const char* printed;
  } cases[] = {
      {closure, "#<closure>"},
      {host::make_function(Llist, host::intern("round_feature_command"), host::nil()),
       "#<function round_feature_command>"},
      {host::make_hash_table(), "#<hash-table>"},
      {host::make_module("trevix2", "/m/trevix2.so"), "#<module trevix2>"},
      {LSYMBOL::Unbound, "#<unbound>"},
      {nullptr, "#<null>"},
      {make_float(std::numeric_limits<double>::infinity()), "#<float inf>"},
      {host::make_struct(host::intern("empty"), {}), "#S(empty)"},
  };
  for (const Case& c : cases) EXPECT_EQ(host::print(c.x), c.printed);
}

// The namer is offered each object before the printer descends into it: list elements, struct
// slots, a dotted cdr and the top object. When it returns true, its text replaces the object, so
// named_list prints as M:c2 without its elements.
TEST(Printer, NamerIsAskedAtEveryDepth) {
  LAOBJ* named = host::make_string("k");
  LAOBJ* named_list = read("(p q)");
  host::ConstantNamer namer = [&](LAOBJ* x, std::string& out) {
    // The match is by identity: the second "k" is a different string object and prints as "k".
    if (x == named)
      out = "M:c1";
    else if (x == named_list)
      out = "M:c2";
    else
      return false;
    return true;
  };
  LAOBJ* x = host::make_list({host::intern("a"), host::make_list({host::intern("b"), named}),
                              host::make_struct(host::intern("point_2d"), {named, make_fixnum(1)}), named_list,
                              host::make_string("k")});
  EXPECT_EQ(host::print(x, namer), "(a (b M:c1) #S(point_2d M:c1 1) M:c2 \"k\")");
  EXPECT_EQ(host::print(named, namer), "M:c1");
  EXPECT_EQ(host::print(host::cons(host::intern("a"), named), namer), "(a . M:c1)");
  EXPECT_EQ(host::print(x), "(a (b \"k\") #S(point_2d \"k\" 1) (p q) \"k\")");
}

// A cycle through the cdr ends in "...". The three-element ring shows 1 2 3 1 2 first, and a cell
// whose cdr is itself shows only x. A list nested 100000 levels deep in the car also prints with
// an ellipsis.
TEST(Printer, CircularAndDeepStructuresDoNotRunAway) {
  LAOBJ* ring = read("(1 2 3)");
  // Points the last cell's cdr back at the first cell.
  rplacd(cdr(cdr(ring)), ring);
  EXPECT_EQ(host::print(ring), "(1 2 3 1 2 ...)");
  LAOBJ* self = read("(x)");
  rplacd(self, self);
  EXPECT_EQ(host::print(self), "(x ...)");

  LAOBJ* deep = host::nil();
  // Each step makes the previous list the car of a new one-element list, so the depth grows
  // through the car.
  for (int i = 0; i < 100000; ++i) deep = host::cons(deep, host::nil());
  std::string text = host::print(deep);
  // rfind from position 0 only tests whether the text begins with "((((".
  EXPECT_EQ(text.rfind("((((", 0), 0u);
  EXPECT_NE(text.find("..."), std::string::npos);
}

// ~A prints without escapes and ~S with them, also inside lists. ~D prints a non-number as ~A
// would, ~% is a newline and ~~ a tilde. Arguments left over are ignored, and directive letters
// work in either case.
TEST(Format, Directives) {
  struct Case {
    const char* control;
    // Directives take these in order, one each.
    host::Values arguments;
    const char* result;
  } cases[] = {
      {"plain", {}, "plain"},
      {"x=~A.", {host::make_string("s")}, "x=s."},
      {"x=~S.", {host::make_string("s")}, "x=\"s\"."},
      {"~a/~s", {host::make_string("a"), host::make_string("b")}, "a/\"b\""},
      {"~A", {read("(a \"b\" 1/2)")}, "(a b 1/2)"},
      {"~S", {read("(a \"b\" 1/2)")}, "(a \"b\" 1/2)"},
      {"entry ~D (~D)", {make_fixnum(2), make_fixnum(-42)}, "entry 2 (-42)"},
      {"~D", {host::make_string("n")}, "n"},
      {"a~%b~~", {}, "a\nb~"},
      {"~A", {host::make_string("x"), host::make_string("unused")}, "x"},
  };
  for (const Case& c : cases) EXPECT_EQ(host::format(c.control, c.arguments), c.result) << c.control;
}

// An unknown directive, too few arguments or a trailing lone ~ each raise an error. The message
// repeats the directive as written, so ~d stays lowercase.
TEST(Format, BadControlStringsAreErrors) {
  struct Case {
    const char* control;
    host::Values arguments;
    const char* message;
  } cases[] = {
      {"~Q", {}, "format: unknown directive ~Q"},
      {"~A and ~A", {make_fixnum(1)}, "format: missing argument for ~A"},
      {"~d", {}, "format: missing argument for ~d"},
      {"abc~", {}, "format: control string ends with ~"},
  };
  for (const Case& c : cases) EXPECT_EQ(error_of([&] { host::format(c.control, c.arguments); }), c.message);
}

}  // namespace
