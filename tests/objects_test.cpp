// The object layer: the fixed objects, the arena, symbols, constructors,
// hash tables and the typed accessors.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/host.h"
#include "tests/support.h"

namespace {

using test::call;
using test::error_of;
using test::read;

// NIL is a symbol whose value and plist are NIL itself, and T's value is T. Interning their names
// returns these fixed objects rather than fresh symbols. host::boolean maps true and false onto
// them.
TEST(FixedObjects, NilAndTAreTheirOwnValuesAndInternToThemselves) {
  auto* nil = static_cast<LSYMBOL*>(LSYMBOL::Snil);
  auto* t = static_cast<LSYMBOL*>(LSYMBOL::St);
  EXPECT_EQ(nil->type, LType::Symbol);
  EXPECT_STREQ(nil->name, "NIL");
  EXPECT_EQ(nil->value, LSYMBOL::Snil);
  EXPECT_EQ(nil->plist, LSYMBOL::Snil);
  EXPECT_STREQ(t->name, "T");
  EXPECT_EQ(t->value, LSYMBOL::St);
  EXPECT_EQ(host::intern("NIL"), LSYMBOL::Snil);
  EXPECT_EQ(host::intern("T"), LSYMBOL::St);
  EXPECT_EQ(host::nil(), LSYMBOL::Snil);
  EXPECT_EQ(host::boolean(true), LSYMBOL::St);
  EXPECT_EQ(host::boolean(false), LSYMBOL::Snil);
  // Code that reads the rest of a list cell finds NIL in NIL's value word.
  EXPECT_EQ(reinterpret_cast<LCONS*>(LSYMBOL::Snil)->rest, LSYMBOL::Snil);
}

// Unbound is a distinct non-null marker that is_symbol rejects, so a symbol holding it as its
// value cannot be mistaken for one bound to NIL.
TEST(FixedObjects, UnboundIsAMarkerThatNoSymbolTestAccepts) {
  EXPECT_NE(LSYMBOL::Unbound, nullptr);
  EXPECT_NE(LSYMBOL::Unbound, LSYMBOL::Snil);
  EXPECT_FALSE(host::is_symbol(LSYMBOL::Unbound));
}

// For each sampled integer from -1024 to 1023, make_fixnum returns the very table entry, checked
// by pointer. Values just outside that range and at both extremes are checked only by type and
// value, not identity.
TEST(FixedObjects, SmallFixnumTableHoldsEachIntegerAtItsOffset) {
  for (long k : {-1024L, -1L, 0L, 1L, 1023L}) {
    LAOBJ* entry = small_fixnum_table[small_fixnum_offset + k];
    ASSERT_EQ(entry->type, LType::Fixnum) << k;
    EXPECT_EQ(static_cast<LFIXNUM*>(entry)->value, k);
    EXPECT_EQ(make_fixnum(k), entry) << k;
  }
  for (long k : {-1025L, 1024L, LONG_MAX, LONG_MIN}) {
    LAOBJ* x = make_fixnum(k);
    ASSERT_EQ(x->type, LType::Fixnum);
    EXPECT_EQ(static_cast<LFIXNUM*>(x)->value, k);
  }
}

TEST(Arena, AllocationsAreAlignedZeroedAndDisjoint) {
  // Filling each block after checking it would show through in a later block
  // that overlapped it.  The sizes cross chunk boundaries and include blocks
  // larger than a quarter chunk.
  std::vector<std::size_t> sizes;
  // Sizes cycle through 1 to 200 in steps of 37 modulo 200, so neighbouring blocks differ in size
  // and alignment padding is exercised.
  for (std::size_t i = 0; i < 20000; ++i) sizes.push_back(1 + (i * 37) % 200);
  // Two large blocks, 600 KiB and 2 MiB, are placed early and in the middle of the run, between
  // small ones.
  sizes.insert(sizes.begin() + 100, 600 * 1024);
  sizes.insert(sizes.begin() + 5000, 2 * 1024 * 1024);
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    // Odd indices use mobject and even ones LAOBJ::operator new, so both allocation routes are
    // held to 16-byte alignment and zero fill.
    auto* block = static_cast<unsigned char*>(i % 2 ? mobject(sizes[i]) : LAOBJ::operator new(sizes[i]));
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u) << i;
    // ASSERT stops at the first nonzero byte, so a block that overlaps an earlier 0xA5 fill is
    // reported once, with its index.
    for (std::size_t j = 0; j < sizes[i]; ++j) ASSERT_EQ(block[j], 0) << i;
    std::memset(block, 0xA5, sizes[i]);
  }
}

// Plain new and placement new on an mobject block both give a Cons with first and rest set. Since
// the rest is a symbol, the placed cell prints as the dotted pair (b . a).
TEST(Arena, ConsConstructorMakesACell) {
  LAOBJ* a = host::intern("a");
  LAOBJ* b = host::intern("b");
  LCONS* made = new LCONS(a, b);
  LCONS* placed = new (mobject(sizeof(LCONS))) LCONS(b, a);
  EXPECT_EQ(made->type, LType::Cons);
  EXPECT_EQ(made->first, a);
  EXPECT_EQ(made->rest, b);
  EXPECT_EQ(placed->type, LType::Cons);
  EXPECT_EQ(host::print(placed), "(b . a)");
}

// Interning is case-sensitive, so the lower-case and upper-case names give two symbols. A name
// assembled by concatenation finds the earlier symbol, so lookup goes by text, not by string
// pointer. A fresh symbol is unbound, has no function, has NIL as its plist and is not special.
TEST(Symbols, InternGivesOneFreshSymbolPerExactName) {
  LAOBJ* lower = host::intern("objects_test_fresh");
  LAOBJ* upper = host::intern("OBJECTS_TEST_FRESH");
  EXPECT_EQ(host::intern(std::string("objects_test_") + "fresh"), lower);
  EXPECT_NE(lower, upper);
  auto* s = static_cast<LSYMBOL*>(lower);
  EXPECT_EQ(s->type, LType::Symbol);
  EXPECT_STREQ(s->name, "objects_test_fresh");
  EXPECT_EQ(s->value, LSYMBOL::Unbound);
  EXPECT_EQ(s->function, nullptr);
  EXPECT_EQ(s->plist, LSYMBOL::Snil);
  EXPECT_FALSE(s->special);
  EXPECT_EQ(host::symbol_name(upper), "OBJECTS_TEST_FRESH");
}

// The iteration covers the fixed NIL as well as symbols interned by the tests.
TEST(Symbols, ForEachSymbolVisitsInternedSymbols) {
  LAOBJ* mine = host::intern("objects_test_visited");
  bool seen = false;
  bool seen_nil = false;
  host::for_each_symbol([&](LSYMBOL* s) {
    seen = seen || s == mine;
    seen_nil = seen_nil || s == LSYMBOL::Snil;
  });
  EXPECT_TRUE(seen);
  EXPECT_TRUE(seen_nil);
}

// 40026 names are interned: 20000 short ones, 20000 long ones and 26 that differ only in one
// middle byte. After all the growth, each name must still give the same pointer, keep its text,
// and be visited exactly once by for_each_symbol. The visit check would catch a symbol duplicated
// or lost while entries were moved. A missing symbol reads as 0 from the map.
TEST(Symbols, InternKeepsOneSymbolPerNameWhileTheTableGrows) {
  // Enough names to make the table grow more than once; short names, names
  // of whole words and names that differ only in a middle byte.
  std::vector<std::string> names;
  for (int i = 0; i < 20000; ++i) {
    names.push_back("g" + std::to_string(i));
    names.push_back("objects_test_grow_" + std::to_string(i) + "_tail");
  }
  for (char c = 'a'; c <= 'z'; ++c) names.push_back(std::string("objects_test_mid") + c + "dle_of_a_long_name");
  std::vector<LAOBJ*> symbols;
  for (const std::string& name : names) symbols.push_back(host::intern(name));
  std::unordered_map<LSYMBOL*, int> visits;
  host::for_each_symbol([&](LSYMBOL* s) { ++visits[s]; });
  for (std::size_t i = 0; i < names.size(); ++i) {
    ASSERT_EQ(host::intern(names[i]), symbols[i]) << names[i];
    ASSERT_EQ(host::symbol_name(symbols[i]), names[i]);
    ASSERT_EQ(visits[static_cast<LSYMBOL*>(symbols[i])], 1) << names[i];
  }
}

// NIL gives an empty vector. make_list rebuilds a list that prints the same as the original.
TEST(ListItems, ListItemsTakesProperListsApart) {
  EXPECT_TRUE(host::list_items(host::nil()).empty());
  host::Values items = host::list_items(read("(a (b) \"c\")"));
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], host::intern("a"));
  EXPECT_EQ(host::print(items[1]), "(b)");
  EXPECT_EQ(host::print(host::make_list(items)), "(a (b) \"c\")");
}

// cdr(cdr(circular)) is the third cell, so pointing its rest at the head makes a three-cell cycle.
// self is a one-cell cycle. Both must be reported as circular rather than looping. rfind with
// start 0 checks that the message begins with "list_items: ".
TEST(ListItems, ListItemsRefusesImproperAndCircularLists) {
  LAOBJ* circular = read("(1 2 3)");
  rplacd(cdr(cdr(circular)), circular);
  LAOBJ* self = host::cons(host::nil(), host::nil());
  rplacd(self, self);
  struct Case {
    LAOBJ* list;
    const char* reason;
  } cases[] = {
      {read("(a b . c)"), "is not a proper list"},
      {make_fixnum(5), "is not a proper list"},
      {circular, "is a circular list"},
      {self, "is a circular list"},
  };
  for (const Case& c : cases) {
    std::string message = error_of([&] { host::list_items(c.list); });
    EXPECT_EQ(message.rfind("list_items: ", 0), 0u) << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
  }
}

// Keys match by eql. A fixnum of equal value matches even when it is a separate object, and 2/4
// reads as 1/2 and finds "half". A string matches only as the same object. A miss returns NIL and
// clears the optional found flag, as for float 1.0 against fixnum 1, a second "k" string, and
// 5001.
TEST(HashTableObjects, KeysAreComparedWithEql) {
  LAOBJ* table = host::make_hash_table();
  LAOBJ* string_key = host::make_string("k");
  host::hash_put(table, make_fixnum(5000), host::intern("big"));
  host::hash_put(table, make_fixnum(1), host::intern("one"));
  host::hash_put(table, read("1/2"), host::intern("half"));
  host::hash_put(table, string_key, host::intern("text"));
  bool found = false;
  EXPECT_EQ(host::hash_get(table, make_fixnum(5000), &found), host::intern("big"));
  EXPECT_TRUE(found);
  EXPECT_EQ(host::hash_get(table, read("2/4")), host::intern("half"));
  EXPECT_EQ(host::hash_get(table, string_key), host::intern("text"));
  // Same value of another kind, or a string of the same text, is another key.
  for (LAOBJ* other : {make_float(1.0), host::make_string("k"), read("5001")}) {
    EXPECT_EQ(host::hash_get(table, other, &found), host::nil()) << host::print(other);
    EXPECT_FALSE(found);
  }
}

// The large integers, 1000003*i + 5000, lie outside the small table. The small ones, i % 2000 -
// 1000, cover -1000 to 999. The floats are i + 0.25, never 0.0. The ratios (2i+1)/4 never reduce
// because the numerator is odd. The 2000 strings all read "k" but are distinct objects, hence
// distinct keys. With the two zeros, 0.0 and -0.0, which stay separate keys, the count is 6 * 2000
// + 2 = 12002.
TEST(HashTableObjects, KeysOfEveryKindStayFoundWhileTheTableGrows) {
  // Each key is found again through a fresh object that is eql to it (the
  // same object for strings and symbols), after thousands of others.
  struct Kind {
    const char* name;
    std::function<LAOBJ*(int)> key;
  } kinds[] = {
      {"large integer", [](int i) { return make_fixnum(1000003L * i + 5000); }},
      {"small integer", [](int i) { return make_fixnum(i % 2000 - 1000); }},
      {"float", [](int i) { return make_float(i + 0.25); }},
      {"ratio", [](int i) { return host::make_ratio(2 * i + 1, 4); }},
      {"symbol", [](int i) { return host::intern("objects_test_key_" + std::to_string(i)); }},
  };
  constexpr int per_kind = 2000;
  LAOBJ* table = host::make_hash_table();
  std::vector<LAOBJ*> strings;
  for (int i = 0; i < per_kind; ++i) {
    for (const Kind& k : kinds) host::hash_put(table, k.key(i), make_fixnum(i));
    strings.push_back(host::make_string("k"));
    host::hash_put(table, strings.back(), make_fixnum(i));
  }
  host::hash_put(table, make_float(0.0), host::intern("zero"));
  host::hash_put(table, make_float(-0.0), host::intern("minus_zero"));
  // The small integers repeat after 2000 keys: none does here.
  EXPECT_EQ(host::hash_count(table), std::size_t{(std::size(kinds) + 1) * per_kind + 2});
  for (int i = 0; i < per_kind; ++i) {
    for (const Kind& k : kinds)
      ASSERT_EQ(host::fixnum_value(host::hash_get(table, k.key(i)), "value"), i) << k.name << " " << i;
    ASSERT_EQ(host::fixnum_value(host::hash_get(table, strings[i]), "value"), i) << "string " << i;
  }
  EXPECT_EQ(host::hash_get(table, make_float(0.0)), host::intern("zero"));
  EXPECT_EQ(host::hash_get(table, make_float(-0.0)), host::intern("minus_zero"));
}

// Putting under k again replaces its value, so the count stays at 2. hash_get on a non-table fails
// with a message naming hash_get.
TEST(HashTableObjects, StoringUnderAnExistingKeyReplacesItsValue) {
  LAOBJ* table = host::make_hash_table();
  host::hash_put(table, host::intern("k"), make_fixnum(1));
  host::hash_put(table, host::intern("j"), make_fixnum(2));
  host::hash_put(table, host::intern("k"), make_fixnum(3));
  EXPECT_EQ(host::hash_get(table, host::intern("k")), make_fixnum(3));
  EXPECT_EQ(host::hash_count(table), 2u);
  EXPECT_EQ(error_of([] { host::hash_get(host::nil(), host::nil()); }), "hash_get: NIL is not a hash table");
}

// A fresh module has no constants. make_struct records the type symbol and one slot per value
// given. make_function keeps the entry pointer, name and module. make_string takes its length from
// the std::string, so the embedded NUL byte is kept and the length is 3.
TEST(Constructors, ModuleStructAndFunctionHoldTheirParts) {
  auto* m = static_cast<LMODULE*>(host::make_module("trevix2", "/x/trevix2.so"));
  EXPECT_EQ(m->type, LType::Module);
  EXPECT_EQ(host::string_text(m->name), "trevix2");
  EXPECT_EQ(host::string_text(m->path), "/x/trevix2.so");
  EXPECT_EQ(m->constant_count, 0);
  EXPECT_EQ(m->constants, nullptr);

  auto* s = static_cast<LSTRUCT*>(host::make_struct(host::intern("point_2d"), {make_fixnum(3), make_fixnum(4)}));
  EXPECT_EQ(s->type, LType::Structure);
  EXPECT_EQ(s->type_symbol, host::intern("point_2d"));
  ASSERT_EQ(s->slot_count, 2);
  EXPECT_EQ(s->slots[1], make_fixnum(4));

  auto* f = static_cast<LFUNCTION*>(host::make_function(Llist, host::intern("f"), m));
  EXPECT_EQ(f->type, LType::Function);
  EXPECT_EQ(f->entry, &Llist);
  EXPECT_EQ(f->name, host::intern("f"));
  EXPECT_EQ(f->module, m);

  auto* text = static_cast<LSTRING*>(host::make_string(std::string("a\0b", 3)));
  EXPECT_EQ(text->length, 3u);
  EXPECT_EQ(host::string_text(text), std::string("a\0b", 3));
}

// NIL counts as both a list and a symbol but not a cons. T is only a symbol. A hash table, Unbound
// and a null pointer match none of the predicates. print is called on every row, including null,
// only to label failures.
TEST(Predicates, ClassifyEveryKindAndNull) {
  struct Case {
    LAOBJ* x;
    bool cons, list, symbol, number, string;
  } cases[] = {
      {host::nil(), false, true, true, false, false},
      {host::t(), false, false, true, false, false},
      {read("(a)"), true, true, false, false, false},
      {make_fixnum(3), false, false, false, true, false},
      {read("1/3"), false, false, false, true, false},
      {make_float(0.5), false, false, false, true, false},
      {host::make_string("s"), false, false, false, false, true},
      {host::make_hash_table(), false, false, false, false, false},
      {LSYMBOL::Unbound, false, false, false, false, false},
      {nullptr, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    std::string name = host::print(c.x);
    EXPECT_EQ(host::is_cons(c.x), c.cons) << name;
    EXPECT_EQ(host::is_list(c.x), c.list) << name;
    EXPECT_EQ(host::is_symbol(c.x), c.symbol) << name;
    EXPECT_EQ(host::is_number(c.x), c.number) << name;
    EXPECT_EQ(host::is_string(c.x), c.string) << name;
  }
}

// Each accessor prefixes its message with the operation name passed in. symbol_name and
// string_text use their own names. fixnum_value rejects the float 2.0 even though its value is
// integral.
TEST(Accessors, WrongKindsAreErrorsNamingTheOperation) {
  struct Case {
    std::function<void()> action;
    const char* message;
  } cases[] = {
      {[] { host::as_symbol(make_fixnum(5), "setq"); }, "setq: 5 is not a symbol"},
      {[] { host::as_symbol(nullptr, "setq"); }, "setq: #<null> is not a symbol"},
      {[] { host::as_string(host::intern("OBJ"), "label"); }, "label: OBJ is not a string"},
      {[] { host::symbol_name(host::make_string("s")); }, "symbol_name: \"s\" is not a symbol"},
      {[] { host::string_text(host::nil()); }, "string_text: NIL is not a string"},
      {[] { host::fixnum_value(make_float(2.0), "index"); }, "index: 2.0 is not an integer"},
      {[] { host::to_double(host::intern("OBJ"), "scale"); }, "scale: OBJ is not a number"},
  };
  for (const Case& c : cases) EXPECT_EQ(error_of(c.action), c.message);
}

// A ratio converts by division: 1/4 becomes 0.25, which is exact in binary, so comparing with
// EXPECT_EQ on doubles holds.
TEST(Accessors, NumbersConvertToDouble) {
  EXPECT_EQ(host::to_double(read("1/4"), "t"), 0.25);
  EXPECT_EQ(host::to_double(make_fixnum(-3), "t"), -3.0);
  EXPECT_EQ(host::to_double(make_float(2.5), "t"), 2.5);
  EXPECT_EQ(host::fixnum_value(make_fixnum(-7), "t"), -7);
}

}  // namespace
