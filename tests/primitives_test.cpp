// List, property-list, equality, string, format, keyword, hash-table and
// structure primitives.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/host.h"
#include "tests/support.h"

namespace {

using test::call;
using test::error_of;
using test::read;

// The single result of a primitive called with the objects of `arguments`.
LAOBJ* call1(LFUNCTION_ENTRY primitive, const host::Values& arguments) {
  // call returns every result the primitive left. EXPECT_EQ flags any count other than one, and
  // the empty check keeps results[0] from being read when there are none; nullptr is returned in
  // that case.
  host::Values results = call(primitive, arguments);
  EXPECT_EQ(results.size(), 1u);
  return results.empty() ? nullptr : results[0];
}

TEST(Lists, ElementAccess) {
  // Each row gives an accessor, a list and the printed result. Accessors that run past the end of
  // a short list, or start from NIL, give NIL rather than an error. The cdr of a dotted pair is
  // its atom b.
  LAOBJ* four = read("(1 2 3 4)");
  using Access = LAOBJ* (*)(LAOBJ*);
  struct Case {
    Access access;
    LAOBJ* list;
    const char* result;
  } cases[] = {
      {car, four, "1"},
      {cdr, four, "(2 3 4)"},
      {cadr, four, "2"},
      {caddr, four, "3"},
      {cadddr, four, "4"},
      {car, host::nil(), "NIL"},
      {cdr, host::nil(), "NIL"},
      {cadr, read("(1)"), "NIL"},
      {cadddr, read("(1 2)"), "NIL"},
      {cdr, read("(a . b)"), "b"},
  };
  // The printed list is streamed into the failure message so that a failing row can be told apart,
  // since the same accessor appears in several rows.
  for (const Case& c : cases) EXPECT_EQ(host::print(c.access(c.list)), c.result) << host::print(c.list);
}

// Each call is wrapped in a lambda so that error_of can run it and return the error text. cadr of
// (1 . 2) fails on the atom 2 reached by its cdr, and caddr of (1 2 . 3) fails on 3. rplaca and
// rplacd demand a cons, so they reject NIL even though car accepts it.
TEST(Lists, AccessToANonListIsAnError) {
  struct Case {
    std::function<void()> action;
    const char* message;
  } cases[] = {
      {[] { car(make_fixnum(5)); }, "car: 5 is not a list"},
      {[] { cdr(host::make_string("s")); }, "cdr: \"s\" is not a list"},
      {[] { car(nullptr); }, "car: #<null> is not a list"},
      {[] { cadr(read("(1 . 2)")); }, "cadr: 2 is not a list"},
      {[] { caddr(read("(1 2 . 3)")); }, "caddr: 3 is not a list"},
      {[] { cadddr(host::intern("OBJ")); }, "cadddr: OBJ is not a list"},
      {[] { rplaca(host::nil(), make_fixnum(1)); }, "rplaca: NIL is not a cons"},
      {[] { rplacd(make_fixnum(1), host::nil()); }, "rplacd: 1 is not a cons"},
  };
  for (const Case& c : cases) EXPECT_EQ(error_of(c.action), c.message);
}

// Both replacers return the cell they changed. Setting the second cell's cdr to the symbol w turns
// the proper list into the dotted list (z b . w).
TEST(Lists, ReplacingChangesTheCellInPlace) {
  LAOBJ* cell = read("(a b)");
  LAOBJ* rest = cdr(cell);
  EXPECT_EQ(rplaca(cell, host::intern("z")), cell);
  EXPECT_EQ(rplacd(rest, host::intern("w")), rest);
  EXPECT_EQ(host::print(cell), "(z b . w)");
}

TEST(Lists, ListBuildersMakeFreshLists) {
  LAOBJ* a = host::intern("a");
  LAOBJ* s = host::make_string("s");
  // list takes a count followed by that many objects; with a count of 0 it returns the nil object
  // itself, which is compared by identity.
  EXPECT_EQ(host::print(list(3, a, s, host::nil())), "(a \"s\" NIL)");
  EXPECT_EQ(list(0), host::nil());
  EXPECT_EQ(host::print(call1(Llist, {a, s, make_fixnum(3)})), "(a \"s\" 3)");
  EXPECT_EQ(call1(Llist, host::Values{}), host::nil());
}

// Fixnums are eql by value, but a fixnum and a float of equal value are not, and 0.0 differs from
// -0.0. The ratios 1/2 and 2/4 are expected to be eql. Two strings with the same text are not; a
// string is only eql to itself. Interning the same name twice gives eql symbols.
TEST(Equality, Eql) {
  LAOBJ* same = host::make_string("x");
  struct Case {
    LAOBJ* a;
    LAOBJ* b;
    bool eql;
  } cases[] = {
      {make_fixnum(5000), make_fixnum(5000), true},
      {make_fixnum(1), make_float(1.0), false},
      {make_float(2.5), make_float(2.5), true},
      {make_float(0.0), make_float(-0.0), false},
      {read("1/2"), read("2/4"), true},
      {read("1/2"), read("1/3"), false},
      {read("1/2"), make_float(0.5), false},
      {host::make_string("x"), host::make_string("x"), false},
      {same, same, true},
      {read("(a)"), read("(a)"), false},
      {host::intern("a"), host::intern("a"), true},
      {host::nil(), nullptr, false},
  };
  for (const Case& c : cases) EXPECT_EQ(eql(c.a, c.b), c.eql) << host::print(c.a) << " " << host::print(c.b);
}

// equal compares strings by text, lists element by element including their dotted tails, and
// structures by type name and every slot, so a structure with fewer slots differs. Numbers still
// differ across types: (1) is not equal to (1.0). NIL and () read as equal objects.
TEST(Equality, Equal) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {
      {"(1 (2 \"x\") #S(p 1 (2)))", "(1 (2 \"x\") #S(p 1 (2)))", true},
      {"(a . b)", "(a . b)", true},
      {"\"abc\"", "\"abc\"", true},
      {"\"abc\"", "\"abd\"", false},
      {"\"ab\"", "\"abc\"", false},
      {"(1 2)", "(1 2 3)", false},
      {"(1 2 3)", "(1 2)", false},
      {"(1 2)", "(1 . 2)", false},
      {"(1)", "(1.0)", false},
      {"5000", "5000", true},
      {"#S(p 1 2)", "#S(q 1 2)", false},
      {"#S(p 1 2)", "#S(p 1 3)", false},
      {"#S(p 1 2)", "#S(p 1)", false},
      {"(\"a\")", "(a)", false},
      {"NIL", "()", true},
  };
  for (const Case& c : cases) EXPECT_EQ(equal(read(c.a), read(c.b)), c.equal) << c.a << " " << c.b;
  // A null pointer is equal only to another null pointer, never to nil.
  EXPECT_FALSE(equal(nullptr, host::nil()));
  EXPECT_TRUE(equal(nullptr, nullptr));
}

TEST(Equality, CircularListsAreAnErrorNotAHang) {
  LAOBJ* a = read("(1 2)");
  // Pointing the second cell's cdr back at the head makes a two-cell ring. Comparing two distinct
  // rings must raise "equal: circular list" instead of looping, while a ring compared with itself
  // is still equal.
  rplacd(cdr(a), a);
  LAOBJ* b = read("(1 2)");
  rplacd(cdr(b), b);
  EXPECT_EQ(error_of([&] { equal(a, b); }), "equal: circular list");
  EXPECT_TRUE(equal(a, a));
}

// Lgetf matches indicators by identity: the stored string object is found, but a fresh string with
// the same text is not. The first match wins, so a gives 1, not 9. A present indicator whose value
// is NIL returns NIL even when a default is passed; only an absent one yields the default.
// plist_get takes its default as a required argument.
TEST(PropertyLists, GetfFindsIndicatorsByIdentity) {
  LAOBJ* key = host::make_string("k");
  LAOBJ* plist = host::make_list({host::intern("a"), make_fixnum(1), key, make_fixnum(2), host::intern("b"),
                                  host::nil(), host::intern("a"), make_fixnum(9)});
  struct Case {
    host::Values arguments;
    const char* result;
  } cases[] = {
      {{plist, host::intern("a")}, "1"},
      {{plist, key}, "2"},
      {{plist, host::make_string("k")}, "NIL"},
      {{plist, host::intern("b"), make_fixnum(7)}, "NIL"},
      {{plist, host::intern("c")}, "NIL"},
      {{plist, host::intern("c"), make_fixnum(7)}, "7"},
      {{host::nil(), host::intern("a"), make_fixnum(7)}, "7"},
  };
  for (const Case& c : cases) EXPECT_EQ(host::print(call1(Lgetf, c.arguments)), c.result);
  EXPECT_EQ(host::plist_get(plist, key, host::t()), make_fixnum(2));
  EXPECT_EQ(host::plist_get(plist, host::intern("z"), host::t()), host::t());
}

TEST(PropertyLists, PutfChangesAPresentValueInPlaceAndPrependsAnAbsentOne) {
  LAOBJ* plist = read("(a 1 b 2)");
  // siLput_f takes the plist, then the value, then the indicator. A present indicator has its
  // value replaced in place and the same list is returned.
  LAOBJ* changed = call1(siLput_f, {plist, make_fixnum(5), host::intern("b")});
  EXPECT_EQ(changed, plist);
  EXPECT_EQ(host::print(plist), "(a 1 b 5)");

  LAOBJ* extended = call1(siLput_f, {plist, make_fixnum(6), host::intern("c")});
  EXPECT_EQ(host::print(extended), "(c 6 a 1 b 5)");
  // An absent indicator gets a new indicator/value pair prepended. Skipping those two cells
  // reaches the original plist, which is shared as the tail and not copied.
  EXPECT_EQ(cdr(cdr(extended)), plist);

  EXPECT_EQ(host::print(host::plist_put(host::nil(), make_fixnum(1), host::intern("k"))), "(k 1)");
  LAOBJ* p = read("(k 1)");
  EXPECT_EQ(host::plist_put(p, make_fixnum(2), host::intern("k")), p);
  EXPECT_EQ(host::print(p), "(k 2)");
}

TEST(PropertyLists, MalformedPropertyListsAreErrors) {
  // The ring is (a 1) with its last cdr pointing back at its head. It is captured by reference, so
  // its lambda uses [&].
  LAOBJ* ring = read("(a 1)");
  rplacd(cdr(ring), ring);
  struct Case {
    std::function<void()> action;
    const char* message;
  } cases[] = {
      {[] { call(Lgetf, host::read_all("(a 1 b) z", {})); }, "Lgetf: property list (a 1 b) has an odd length"},
      {[] { call(Lgetf, host::read_all("(a 1 b) a", {})); }, "Lgetf: property list (a 1 b) has an odd length"},
      {[] { call(Lgetf, host::read_all("(a 1 . b) a", {})); }, "Lgetf: (a 1 . b) is not a proper list"},
      {[] { call(Lgetf, host::read_all("5 a", {})); }, "Lgetf: 5 is not a proper list"},
      {[&] {
         call(Lgetf, host::Values{ring, host::intern("z")});
       },
       "Lgetf: (a 1 a ...) is a circular list"},
      {[] { call(siLput_f, host::read_all("(a) 1 b", {})); }, "siLput_f: property list (a) has an odd length"},
      {[] { host::plist_put(make_fixnum(3), host::nil(), host::nil()); }, "plist_put: 3 is not a proper list"},
      {[] { host::plist_get(read("(a)"), host::nil(), host::nil()); },
       "plist_get: property list (a) has an odd length"},
      {[] {
         LAOBJ* symbol = host::intern("symbol_with_an_odd_plist");
         // The symbol's plist field is set directly to an odd-length list, to show that putprop
         // checks the plist it finds before adding to it.
         static_cast<LSYMBOL*>(symbol)->plist = read("(a)");
         putprop(symbol, host::t(), host::intern("b"));
       },
       "putprop: property list (a) has an odd length"},
  };
  for (const Case& c : cases) EXPECT_EQ(error_of(c.action), c.message);
}

// Ladjoin tests membership with eql. The fixnum 5000 and the ratio 2/4, which is eql to the listed
// 1/2, are already present, so the same list comes back. A float 5000.0 or a string "a" is not eql
// to any member, so it is consed onto the front and the original list becomes the new cell's cdr.
TEST(Adjoin, AddsOnlyItemsThatAreNotEqlToAMember) {
  LAOBJ* list = host::make_list({host::intern("a"), make_fixnum(5000), read("1/2")});
  EXPECT_EQ(call1(Ladjoin, {make_fixnum(5000), list}), list);
  EXPECT_EQ(call1(Ladjoin, {read("2/4"), list}), list);
  EXPECT_EQ(call1(Ladjoin, {host::intern("a"), list}), list);
  for (LAOBJ* item : {host::intern("b"), make_float(5000.0), host::make_string("a")}) {
    LAOBJ* result = call1(Ladjoin, {item, list});
    ASSERT_TRUE(host::is_cons(result));
    EXPECT_EQ(car(result), item);
    EXPECT_EQ(cdr(result), list);
  }
  EXPECT_EQ(host::print(call1(Ladjoin, {host::intern("x"), host::nil()})), "(x)");
  EXPECT_EQ(error_of([] { call(Ladjoin, host::read_all("x (a . b)", {})); }), "Ladjoin: (a . b) is not a proper list");
}

// Lstring_eq accepts strings or symbols and compares their text case-sensitively, returning the t
// or nil object. The symbol NIL matches the string "NIL", and a prefix is not equal. A fixnum is
// rejected.
TEST(Strings, StringEqualComparesDesignatorsByText) {
  struct Case {
    host::Values arguments;
    LAOBJ* result;
  } cases[] = {
      {{host::make_string("abc"), host::make_string("abc")}, host::t()},
      {{host::intern("abc"), host::make_string("abc")}, host::t()},
      {{host::make_string("NIL"), host::nil()}, host::t()},
      {{host::make_string("abc"), host::make_string("ABC")}, host::nil()},
      {{host::make_string("ab"), host::make_string("abc")}, host::nil()},
  };
  for (const Case& c : cases) EXPECT_EQ(call1(Lstring_eq, c.arguments), c.result) << host::print(c.arguments[0]);
  EXPECT_EQ(error_of([] { call(Lstring_eq, host::read_all("5 \"5\"", {})); }),
            "Lstring_eq: 5 is not a string or symbol");
}

TEST(Strings, FormatToNilMakesAString) {
  // Destination NIL makes Lformat return a new string. ~D prints the integer, ~A prints the string
  // without quotes, and ~% gives a newline. The error cases cover a T destination, a control
  // argument that is not a string, fewer than two arguments, and a directive with no argument
  // left.
  LAOBJ* result =
      call1(Lformat, {host::nil(), host::make_string("entry ~D (~A)~%"), make_fixnum(2), host::make_string("x")});
  EXPECT_EQ(host::string_text(result), "entry 2 (x)\n");
  struct Case {
    const char* arguments;
    const char* message;
  } cases[] = {
      {"T \"x\"", "Lformat: destination T is not supported: only NIL is"},
      {"NIL x", "Lformat: x is not a string"},
      {"NIL", "Lformat: 1 argument given, at least 2 expected"},
      {"NIL \"~A\"", "Lformat: missing argument for ~A"},
  };
  for (const Case& c : cases) EXPECT_EQ(error_of([&] { call(Lformat, host::read_all(c.arguments, {})); }), c.message);
}

TEST(Keywords, ParseKeyFillsValuesAndSuppliedFlags) {
  LAOBJ* keys[] = {host::intern(":a"), host::intern(":b"), host::intern(":c")};
  host::Values pairs = host::read_all(":b 2 :a 1 :b 9", {});
  LAOBJ* values[3] = {};
  LAOBJ* supplied[3] = {};
  // parse_key scans the pairs between the two pointers and matches each keyword against the first
  // 3 keys. For a match it stores the value and T at that key's index. For the duplicate :b the
  // first occurrence wins (2, not 9), and the unmatched :c is left NIL in both arrays.
  parse_key(pairs.data(), pairs.data() + pairs.size(), 3, keys, values, supplied);
  EXPECT_EQ(host::print(host::make_list({values[0], values[1], values[2]})), "(1 2 NIL)");
  EXPECT_EQ(host::print(host::make_list({supplied[0], supplied[1], supplied[2]})), "(T T NIL)");

  // An empty range clears both arrays to NIL: values[0], which was 1 after the first call, is
  // reset.
  parse_key(pairs.data(), pairs.data(), 3, keys, values, supplied);
  EXPECT_EQ(host::print(host::make_list({values[0], values[1], supplied[0], supplied[1]})), "(NIL NIL NIL NIL)");
}

TEST(Keywords, OddCountsAndUnknownKeysAreErrors) {
  LAOBJ* keys[] = {host::intern(":a")};
  LAOBJ* values[1];
  LAOBJ* supplied[1];
  struct Case {
    const char* pairs;
    const char* message;
  } cases[] = {
      {":a", "parse_key: odd number of keyword arguments"},
      {":a 1 :b", "parse_key: odd number of keyword arguments"},
      {":a 1 :z 2", "parse_key: unknown keyword :z"},
  };
  for (const Case& c : cases) {
    host::Values pairs = host::read_all(c.pairs, {});
    EXPECT_EQ(error_of([&] { parse_key(pairs.data(), pairs.data() + pairs.size(), 1, keys, values, supplied); }),
              c.message);
  }
}

TEST(HashTables, HashSetStoresAndReturnsTheValue) {
  LAOBJ* table = host::make_hash_table();
  LAOBJ* handlers = read("(h)");
  // siLhash_set takes the key, then the table, then the value, and returns the value it stored.
  EXPECT_EQ(call1(siLhash_set, {host::intern("key_1"), table, handlers}), handlers);
  EXPECT_EQ(host::hash_get(table, host::intern("key_1")), handlers);
  EXPECT_EQ(error_of([] { call(siLhash_set, host::read_all("k NIL v", {})); }), "siLhash_set: NIL is not a hash table");
}

TEST(Structures, StructureRefReadsASlotOfTheRightType) {
  LAOBJ* point = read("#S(point_2d 3 4)");
  LAOBJ* type = host::intern("point_2d");
  // siLstructure_ref takes a structure, a type name and a zero-based slot index. The index must be
  // an integer within the slot count: for the two slots here, 0 and 1 are valid, while 2, -1 and
  // the float 1.0 are rejected.
  EXPECT_EQ(call1(siLstructure_ref, {point, type, make_fixnum(0)}), make_fixnum(3));
  EXPECT_EQ(call1(siLstructure_ref, {point, type, make_fixnum(1)}), make_fixnum(4));
  struct Case {
    host::Values arguments;
    const char* message;
  } cases[] = {
      {{point, host::intern("point_3d"), make_fixnum(0)},
       "siLstructure_ref: #S(point_2d 3 4) is not a structure of type point_3d"},
      {{read("(3 4)"), type, make_fixnum(0)}, "siLstructure_ref: (3 4) is not a structure of type point_2d"},
      {{nullptr, type, make_fixnum(0)}, "siLstructure_ref: #<null> is not a structure of type point_2d"},
      {{point, type, make_fixnum(2)}, "siLstructure_ref: index 2 is out of range for #S(point_2d 3 4)"},
      {{point, type, make_fixnum(-1)}, "siLstructure_ref: index -1 is out of range for #S(point_2d 3 4)"},
      {{point, type, make_float(1.0)}, "siLstructure_ref: 1.0 is not an integer"},
  };
  for (const Case& c : cases) EXPECT_EQ(error_of([&] { call(siLstructure_ref, c.arguments); }), c.message);
}

TEST(ValueStack, WrongArgumentCountsNameThePrimitive) {
  struct Case {
    LFUNCTION_ENTRY primitive;
    const char* arguments;
    const char* message;
  } cases[] = {
      {Lgetf, "(a 1)", "Lgetf: 1 argument given, 2 to 3 expected"},
      {Lgetf, "(a 1) a 1 2", "Lgetf: 4 arguments given, 2 to 3 expected"},
      {siLput_f, "(a 1) 1", "siLput_f: 2 arguments given, 3 expected"},
      {Ladjoin, "a", "Ladjoin: 1 argument given, 2 expected"},
      {Lstring_eq, "a b c", "Lstring_eq: 3 arguments given, 2 expected"},
      {siLhash_set, "", "siLhash_set: 0 arguments given, 3 expected"},
      {siLstructure_ref, "a b", "siLstructure_ref: 2 arguments given, 3 expected"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(error_of([&] { call(c.primitive, host::read_all(c.arguments, {})); }), c.message);
}

TEST(ValueStack, AResultNeedsRoomBelowTheLimit) {
  host::reset_stacks();
  LAOBJ** base = host::value_stack_base();
  // Setting the global vs_base and vs_top to the same slot gives Llist no arguments. The limit at
  // that slot leaves no room to push its nil result, so the call must fail with "value stack
  // overflow".
  vs_base = vs_top = base + 2;
  host::set_value_stack_limit(base + 2);
  EXPECT_EQ(error_of(Llist), "value stack overflow");
}

}  // namespace
