// List, property-list, equality, string, format, keyword, hash-table and
// structure primitives of the runtime interface.
#include <cstdarg>
#include <string>
#include <vector>

#include "host/host.h"

namespace {

// Every failure message starts with the operation's name and a colon, so the trace shows which
// primitive rejected its input.
[[noreturn]] void fail(const char* operation, const std::string& reason) {
  host::error(std::string(operation) + ": " + reason);
}

// Unlike first_of and rest_of, NIL is rejected here, because the caller writes into the cell it
// gets back.
LCONS* as_cons(LAOBJ* x, const char* operation) {
  if (!host::is_cons(x)) fail(operation, host::print(x) + " is not a cons");
  return static_cast<LCONS*>(x);
}

// car and cdr of a list (NIL for NIL), signalling for anything else.
LAOBJ* first_of(LAOBJ* list, const char* operation) {
  if (host::is_nil(list)) return list;
  if (!host::is_cons(list)) fail(operation, host::print(list) + " is not a list");
  return static_cast<LCONS*>(list)->first;
}

LAOBJ* rest_of(LAOBJ* list, const char* operation) {
  if (host::is_nil(list)) return list;
  if (!host::is_cons(list)) fail(operation, host::print(list) + " is not a list");
  return static_cast<LCONS*>(list)->rest;
}

// Takes n cdrs and then the car. A list that is too short gives NIL, not an error: cadr of (a)
// takes the cdr to NIL, and the car of NIL is NIL. A dotted tail such as (a . b) still signals,
// because b is not a list.
LAOBJ* nth_of(LAOBJ* list, int n, const char* operation) {
  for (int i = 0; i < n; ++i) list = rest_of(list, operation);
  return first_of(list, operation);
}

// Walks a proper list cell by cell, signalling when it ends in a non-NIL atom
// or comes back to an earlier cell.
class ListWalk {
 public:
  // Both the moving cell and the slow marker start at the head, so a head that is neither NIL nor
  // a cons is rejected at construction.
  ListWalk(LAOBJ* list, const char* operation) : list_(list), cell_(list), slow_(list), operation_(operation) {
    check();
  }
  bool done() const { return host::is_nil(cell_); }
  LCONS* cell() const { return static_cast<LCONS*>(cell_); }
  // The slow marker advances on every second step, at half the walker's speed. It trails the
  // walker over cells that were already checked, so the cast is sound. In an acyclic list the two
  // never meet. In a one-cell list whose rest is itself, the first step lands back on the marker
  // and the list is reported as circular.
  void next() {
    cell_ = cell()->rest;
    if (++steps_ % 2 == 0) slow_ = static_cast<LCONS*>(slow_)->rest;
    check();
    if (cell_ == slow_ && !done()) fail(operation_, host::print(list_) + " is a circular list");
  }

 private:
  void check() const {
    if (!done() && !host::is_cons(cell_)) fail(operation_, host::print(list_) + " is not a proper list");
  }
  LAOBJ* list_;
  LAOBJ* cell_;
  LAOBJ* slow_;
  const char* operation_;
  unsigned long steps_ = 0;
};

// The indicator cell of `indicator` in a property list, or nullptr.  The
// whole list is checked: it must be proper and of even length.
LCONS* plist_cell(LAOBJ* plist, LAOBJ* indicator, const char* operation) {
  // Keys are compared by identity. The walk continues after a match so that the whole list is
  // validated, and only the first match is kept. For example, in (a 1 b) the step past b reaches
  // the end and signals odd length.
  LCONS* found = nullptr;
  for (ListWalk walk(plist, operation); !walk.done(); walk.next()) {
    LCONS* key = walk.cell();
    walk.next();
    if (walk.done()) fail(operation, "property list " + host::print(plist) + " has an odd length");
    if (found == nullptr && key->first == indicator) found = key;
  }
  return found;
}

LAOBJ* plist_value(LAOBJ* plist, LAOBJ* indicator, LAOBJ* fallback, const char* operation) {
  LCONS* cell = plist_cell(plist, indicator, operation);
  return cell == nullptr ? fallback : static_cast<LCONS*>(cell->rest)->first;
}

// Note the argument order: value before indicator. An existing entry is overwritten in place and
// the same list is returned. Otherwise a new pair is consed on the front, as in storing 2 under x
// in (y 1), which gives (x 2 y 1). Callers must keep the returned list.
LAOBJ* plist_store(LAOBJ* plist, LAOBJ* value, LAOBJ* indicator, const char* operation) {
  if (LCONS* cell = plist_cell(plist, indicator, operation)) {
    static_cast<LCONS*>(cell->rest)->first = value;
    return plist;
  }
  return host::cons(indicator, host::cons(value, plist));
}

// This bounds the recursion on cars and structure slots, so deep or circular nesting raises an
// error instead of exhausting the C++ stack.
constexpr int max_equal_depth = 10000;

bool equal_at(LAOBJ* a, LAOBJ* b, int depth) {
  if (depth > max_equal_depth) host::error("equal: structures nested too deeply or circular");
  // Conses: elements recursively, the rest of the lists by iteration.  `slow`
  // follows `a` at half speed; meeting it means `a` is circular.
  LAOBJ* slow = a;
  for (unsigned long steps = 1; host::is_cons(a) && host::is_cons(b); ++steps) {
    // Identical tails are equal at once. This also ends the walk over a circular tail that both
    // lists share.
    if (a == b) return true;
    if (!equal_at(static_cast<LCONS*>(a)->first, static_cast<LCONS*>(b)->first, depth + 1)) return false;
    a = static_cast<LCONS*>(a)->rest;
    b = static_cast<LCONS*>(b)->rest;
    if (steps % 2 == 0) slow = static_cast<LCONS*>(slow)->rest;
    if (a == slow && host::is_cons(a)) host::error("equal: circular list");
  }
  // At least one side is now an atom. A cons compared with an atom fails on the type test below.
  if (eql(a, b)) return true;
  if (a == nullptr || b == nullptr || a->type != b->type) return false;
  if (a->type == LType::String) return host::string_text(a) == host::string_text(b);
  if (a->type == LType::Structure) {
    auto* s = static_cast<LSTRUCT*>(a);
    auto* u = static_cast<LSTRUCT*>(b);
    // Structures are equal when they have the same type symbol, the same slot count and pairwise
    // equal slots.
    if (s->type_symbol != u->type_symbol || s->slot_count != u->slot_count) return false;
    for (int i = 0; i < s->slot_count; ++i)
      if (!equal_at(s->slots[i], u->slots[i], depth + 1)) return false;
    return true;
  }
  return false;
}

// The text of a string designator: a string, or a symbol's name.
std::string designated_text(LAOBJ* x, const char* operation) {
  if (host::is_string(x)) return host::string_text(x);
  if (host::is_symbol(x)) return host::symbol_name(x);
  fail(operation, host::print(x) + " is not a string or symbol");
}

// A negative max means no upper bound. For example, (2, -1) gives "at least 2" and (2, 3) gives "2
// to 3".
std::string count_text(int min, int max) {
  if (min == max) return std::to_string(min);
  if (max < 0) return "at least " + std::to_string(min);
  return std::to_string(min) + " to " + std::to_string(max);
}

}  // namespace

// ----------------------------------------------------------------- lists

LAOBJ* car(LAOBJ* list) { return first_of(list, "car"); }
LAOBJ* cdr(LAOBJ* list) { return rest_of(list, "cdr"); }
// These take the same walk as nth_of, so a short list yields NIL.
LAOBJ* cadr(LAOBJ* list) { return nth_of(list, 1, "cadr"); }
LAOBJ* caddr(LAOBJ* list) { return nth_of(list, 2, "caddr"); }
LAOBJ* cadddr(LAOBJ* list) { return nth_of(list, 3, "cadddr"); }

// Destructive: the cell is changed for everyone who shares it, and the cons itself is returned.
LAOBJ* rplaca(LAOBJ* cons, LAOBJ* value) {
  as_cons(cons, "rplaca")->first = value;
  return cons;
}

LAOBJ* rplacd(LAOBJ* cons, LAOBJ* value) {
  as_cons(cons, "rplacd")->rest = value;
  return cons;
}

// The caller must pass exactly n further arguments, each an LAOBJ*, because va_arg reads them as
// that type.
LAOBJ* list(int n, ...) {
  host::Values items;
  va_list arguments;
  va_start(arguments, n);
  for (int i = 0; i < n; ++i) items.push_back(va_arg(arguments, LAOBJ*));
  va_end(arguments);
  return host::make_list(items);
}

// The arguments are every value from vs_base up to vs_top. The new list replaces them at vs_base.
void Llist() {
  host::primitive_arguments("Llist", 0, -1);
  host::primitive_result(host::make_list(host::Values(vs_base, vs_top)));
}

// -------------------------------------------------------------- equality

// Identity, or numbers of the same kind and value (a float's bits: 0.0 and
// -0.0 differ).
bool eql(LAOBJ* a, LAOBJ* b) {
  if (a == b) return true;
  if (a == nullptr || b == nullptr || a->type != b->type) return false;
  switch (a->type) {
    case LType::Fixnum:
      return static_cast<LFIXNUM*>(a)->value == static_cast<LFIXNUM*>(b)->value;
    case LType::Ratio:
      return static_cast<LRATIO*>(a)->numerator == static_cast<LRATIO*>(b)->numerator &&
             static_cast<LRATIO*>(a)->denominator == static_cast<LRATIO*>(b)->denominator;
    case LType::Float:
      // Comparing bits also makes two NaNs with identical bits eql.
      return __builtin_memcmp(&static_cast<LFLOAT*>(a)->value, &static_cast<LFLOAT*>(b)->value, sizeof(double)) == 0;
    default:
      // Strings, conses, structures and any other types are eql only when identical, which was
      // handled above.
      return false;
  }
}

bool equal(LAOBJ* a, LAOBJ* b) { return equal_at(a, b, 0); }

// -------------------------------------------------------- property lists

void Lgetf() {
  // Arguments are plist, indicator and an optional default. An absent indicator yields the
  // default, or NIL if none was given.
  int count = host::primitive_arguments("Lgetf", 2, 3);
  LAOBJ* fallback = count == 3 ? vs_base[2] : host::nil();
  host::primitive_result(plist_value(vs_base[0], vs_base[1], fallback, "Lgetf"));
}

// Arguments are plist, value, indicator. The result is the possibly new head of the list.
void siLput_f() {
  host::primitive_arguments("siLput_f", 3, 3);
  host::primitive_result(plist_store(vs_base[0], vs_base[1], vs_base[2], "siLput_f"));
}

namespace host {

LAOBJ* plist_get(LAOBJ* plist, LAOBJ* indicator, LAOBJ* fallback, const char* operation) {
  return plist_value(plist, indicator, fallback, operation);
}

LAOBJ* plist_put(LAOBJ* plist, LAOBJ* value, LAOBJ* indicator, const char* operation) {
  return plist_store(plist, value, indicator, operation);
}

}  // namespace host

// --------------------------------------------------------- other lists

void Ladjoin() {
  // Membership uses eql. A found item returns the list unchanged, and the walk stops there, so the
  // tail past the match is not checked. Otherwise the item is consed on the front.
  host::primitive_arguments("Ladjoin", 2, 2);
  LAOBJ* item = vs_base[0];
  LAOBJ* list = vs_base[1];
  host::trace_primitive("Ladjoin", {item, list});
  for (ListWalk walk(list, "Ladjoin"); !walk.done(); walk.next()) {
    if (eql(walk.cell()->first, item)) {
      host::primitive_result(list);
      return;
    }
  }
  host::primitive_result(host::cons(item, list));
}

// -------------------------------------------------------- strings, format

void Lstring_eq() {
  // Strings and symbols compare by exact text, so a symbol equals a string that matches its name.
  host::primitive_arguments("Lstring_eq", 2, 2);
  bool same = designated_text(vs_base[0], "Lstring_eq") == designated_text(vs_base[1], "Lstring_eq");
  host::primitive_result(host::boolean(same));
}

void Lformat() {
  // At least a destination and a control string are required. Format arguments start at the third
  // value, while the trace records all of them.
  int count = host::primitive_arguments("Lformat", 2, -1);
  host::Values arguments(vs_base + 2, vs_base + count);
  host::trace_primitive("Lformat", host::Values(vs_base, vs_top));
  if (!host::is_nil(vs_base[0]))
    fail("Lformat", "destination " + host::print(vs_base[0]) + " is not supported: only NIL is");
  // The control string is a constant of the module: an error names it.
  LAOBJ* control_object = vs_base[1];
  std::string control = host::string_text(host::as_string(control_object, "Lformat", host::from_constants));
  host::primitive_result(host::make_string(host::format(control, arguments, "Lformat", control_object)));
}

// -------------------------------------------------------------- keywords

void parse_key(LAOBJ** pairs, LAOBJ** end, int n, LAOBJ* const* keys, LAOBJ** values, LAOBJ** supplied) {
  // Every value and supplied flag is set to NIL first, so absent keys read as NIL and as not
  // supplied.
  if (pairs == nullptr || end < pairs) fail("parse_key", "bad argument range");
  for (int i = 0; i < n; ++i) {
    values[i] = host::nil();
    if (supplied != nullptr) supplied[i] = host::nil();
  }
  if ((end - pairs) % 2 != 0) fail("parse_key", "odd number of keyword arguments");
  // Leftmost occurrence of a key wins.
  std::vector<bool> seen(n > 0 ? n : 0, false);
  for (LAOBJ** p = pairs; p < end; p += 2) {
    int i = 0;
    while (i < n && keys[i] != p[0]) ++i;
    if (i == n) fail("parse_key", "unknown keyword " + host::print(p[0]));
    if (seen[i]) continue;
    seen[i] = true;
    values[i] = p[1];
    if (supplied != nullptr) supplied[i] = host::t();
  }
}

// -------------------------------------------------- hashes, structures

void siLhash_set() {
  // Arguments are key, table, value. The stored value is returned.
  host::primitive_arguments("siLhash_set", 3, 3);
  LAOBJ* key = vs_base[0];
  LAOBJ* table = vs_base[1];
  LAOBJ* value = vs_base[2];
  host::trace_primitive("siLhash_set", {key, table, value});
  if (table == nullptr || table->type != LType::HashTable)
    fail("siLhash_set", host::print(table) + " is not a hash table");
  host::hash_put(table, key, value);
  host::primitive_result(value);
}

void siLstructure_ref() {
  host::primitive_arguments("siLstructure_ref", 3, 3);
  LAOBJ* object = vs_base[0];
  LAOBJ* type = vs_base[1];
  // The type must be the identical symbol. A structure of any other type signals even when its
  // slot count is the same.
  if (object == nullptr || object->type != LType::Structure || static_cast<LSTRUCT*>(object)->type_symbol != type)
    fail("siLstructure_ref", host::print(object) + " is not a structure of type " + host::print(type));
  auto* s = static_cast<LSTRUCT*>(object);
  long index = host::fixnum_value(vs_base[2], "siLstructure_ref");
  // Indices are zero-based, so a structure with 3 slots accepts 0 to 2.
  if (index < 0 || index >= s->slot_count)
    fail("siLstructure_ref", "index " + std::to_string(index) + " is out of range for " + host::print(object));
  host::primitive_result(s->slots[index]);
}

// ---------------------------------------------- value-stack primitives

namespace host {

// The argument count is the distance from vs_base to vs_top. A negative max means any number above
// min is allowed. A bad count reads like "1 argument given, 2 to 3 expected".
int primitive_arguments(const char* operation, int min, int max) {
  if (vs_base == nullptr || vs_top < vs_base) fail(operation, "the value stack is not set up for a call");
  long count = vs_top - vs_base;
  if (count < min || (max >= 0 && count > max))
    fail(operation, std::to_string(count) + (count == 1 ? " argument" : " arguments") + " given, " +
                        count_text(min, max) + " expected");
  return static_cast<int>(count);
}

// The result overwrites the first argument slot and the top is set just above it, so the arguments
// are discarded. vs_base is checked against vs_limit before the write.
void primitive_result(LAOBJ* value) {
  if (vs_base >= vs_limit) vs_overflow();
  vs_base[0] = value;
  vs_top = vs_base + 1;
}

}  // namespace host
