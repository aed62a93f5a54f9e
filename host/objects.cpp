// The object arena, the fixed objects (NIL, T, the unbound marker, the small
// integers), symbols and the constructors, predicates and accessors of every
// object kind.
//
// The fixed objects live in static storage and are constant-initialized, so
// they are in place before any dynamic initializer of any file runs.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/host.h"

// ---------------------------------------------------------------- arena
// Objects come from chunks that are never freed.  Each chunk starts with a
// link to the previous one, which keeps all of them reachable for leak
// checkers.

namespace {

constexpr std::size_t arena_alignment = 16;
constexpr std::size_t arena_chunk_size = 1 << 20;

struct ChunkHeader {
  alignas(arena_alignment) ChunkHeader* previous;
};

constinit ChunkHeader* newest_chunk = nullptr;
constinit char* chunk_free = nullptr;
constinit char* chunk_end = nullptr;

std::size_t round_up(std::size_t size) { return (size + arena_alignment - 1) & ~(arena_alignment - 1); }

// calloc hands out fresh pages without writing them, which matters for the
// megabyte chunks: clearing them by hand would cost more than filling them.
static_assert(alignof(std::max_align_t) >= arena_alignment, "malloc must align chunks like the arena");

char* new_chunk(std::size_t usable) {
  void* memory = std::calloc(1, sizeof(ChunkHeader) + usable);
  if (memory == nullptr) throw std::bad_alloc();
  auto* header = static_cast<ChunkHeader*>(memory);
  header->previous = newest_chunk;
  newest_chunk = header;
  return static_cast<char*>(memory) + sizeof(ChunkHeader);
}

// Where the current chunk has no room: a request larger than a quarter
// chunk gets a chunk of its own, so that the space left in the current one
// is not thrown away; anything else starts a new current chunk.
[[gnu::noinline]] void* arena_allocate_from_new_chunk(std::size_t needed) {
  if (needed > arena_chunk_size / 4) return new_chunk(needed);
  chunk_free = new_chunk(arena_chunk_size);
  chunk_end = chunk_free + arena_chunk_size;
  char* result = chunk_free;
  chunk_free += needed;
  return result;
}

// Small enough to be inlined where objects are made.
inline void* arena_allocate(std::size_t size) {
  std::size_t needed = round_up(size == 0 ? 1 : size);
  if (static_cast<std::size_t>(chunk_end - chunk_free) < needed) return arena_allocate_from_new_chunk(needed);
  char* result = chunk_free;
  chunk_free += needed;
  return result;
}

const char* arena_text(std::string_view text) {
  char* copy = static_cast<char*>(arena_allocate(text.size() + 1));
  std::memcpy(copy, text.data(), text.size());
  return copy;  // the arena's memory is zeroed: the terminator is already there
}

}  // namespace

void* LAOBJ::operator new(std::size_t size) { return arena_allocate(size); }
void* mobject(std::size_t size) { return arena_allocate(size); }

LCONS::LCONS(LAOBJ* first_element, LAOBJ* rest_list) : rest(rest_list), first(first_element) { type = LType::Cons; }

// -------------------------------------------------------- fixed objects

namespace {

constinit LSYMBOL nil_symbol{{LType::Symbol}, &nil_symbol, nullptr, &nil_symbol, "NIL", false};
constinit LSYMBOL t_symbol{{LType::Symbol}, &t_symbol, nullptr, &nil_symbol, "T", false};
// The marker is a symbol object so that code reading a symbol's value slot
// finds a well-formed object; it is in no symbol table and no predicate
// accepts it as a symbol.
constinit LSYMBOL unbound_marker{{LType::Symbol}, &unbound_marker, nullptr, &nil_symbol, "#<unbound>", false};

constexpr int small_fixnum_count = 2 * small_fixnum_offset;

consteval std::array<LFIXNUM, small_fixnum_count> small_fixnums() {
  std::array<LFIXNUM, small_fixnum_count> table{};
  for (int i = 0; i < small_fixnum_count; ++i) {
    table[i].type = LType::Fixnum;
    table[i].value = i - small_fixnum_offset;
  }
  return table;
}

constinit std::array<LFIXNUM, small_fixnum_count> small_fixnum_storage = small_fixnums();

}  // namespace

LAOBJ* LSYMBOL::Snil = &nil_symbol;
LAOBJ* LSYMBOL::St = &t_symbol;
LAOBJ* LSYMBOL::Unbound = &unbound_marker;

// Entry i points at small_fixnum_storage[i]; spelled out so that the table is
// constant-initialized like the symbols above.
#define QUARNEL_FIX1(i) &small_fixnum_storage[i]
#define QUARNEL_FIX4(i) QUARNEL_FIX1(i), QUARNEL_FIX1(i + 1), QUARNEL_FIX1(i + 2), QUARNEL_FIX1(i + 3)
#define QUARNEL_FIX16(i) QUARNEL_FIX4(i), QUARNEL_FIX4(i + 4), QUARNEL_FIX4(i + 8), QUARNEL_FIX4(i + 12)
#define QUARNEL_FIX64(i) QUARNEL_FIX16(i), QUARNEL_FIX16(i + 16), QUARNEL_FIX16(i + 32), QUARNEL_FIX16(i + 48)
#define QUARNEL_FIX256(i) QUARNEL_FIX64(i), QUARNEL_FIX64(i + 64), QUARNEL_FIX64(i + 128), QUARNEL_FIX64(i + 192)
#define QUARNEL_FIX1024(i) QUARNEL_FIX256(i), QUARNEL_FIX256(i + 256), QUARNEL_FIX256(i + 512), QUARNEL_FIX256(i + 768)
constinit LAOBJ* small_fixnum_table[small_fixnum_count] = {QUARNEL_FIX1024(0), QUARNEL_FIX1024(1024)};
#undef QUARNEL_FIX1024
#undef QUARNEL_FIX256
#undef QUARNEL_FIX64
#undef QUARNEL_FIX16
#undef QUARNEL_FIX4
#undef QUARNEL_FIX1

// ------------------------------------------------------------ hash tables

// Entries in insertion order, found through an index with open addressing:
// a power-of-two number of slots, at most half used, each holding an
// entry's position plus one (0 for an empty slot).  Keys match by eql.
struct LHASH_IMPL {
  using Entry = std::pair<LAOBJ*, LAOBJ*>;

  Entry* find(LAOBJ* key) {
    if (slots.empty()) return nullptr;
    for (std::size_t i = first_slot(key);; i = (i + 1) & (slots.size() - 1)) {
      if (slots[i] == 0) return nullptr;
      if (eql(entries[slots[i] - 1].first, key)) return &entries[slots[i] - 1];
    }
  }

  void put(LAOBJ* key, LAOBJ* value) {
    if (Entry* entry = find(key)) {
      entry->second = value;
      return;
    }
    entries.emplace_back(key, value);
    if (2 * entries.size() > slots.size()) {
      slots.assign(slots.empty() ? 64 : 2 * slots.size(), 0);
      for (std::size_t k = 0; k < entries.size(); ++k) place(k);
    } else {
      place(entries.size() - 1);
    }
  }

  std::vector<Entry> entries;
  std::vector<std::size_t> slots;

 private:
  void place(std::size_t k) {
    std::size_t i = first_slot(entries[k].first);
    while (slots[i] != 0) i = (i + 1) & (slots.size() - 1);
    slots[i] = k + 1;
  }

  // Fibonacci hashing of the key's value: the top bits of the product pick
  // the slot, so that aligned addresses spread as well as small integers.
  std::size_t first_slot(LAOBJ* key) const {
    return static_cast<std::size_t>((key_bits(key) * 0x9e3779b97f4a7c15) >> 32) & (slots.size() - 1);
  }

  // What eql compares: the value of a number, the identity of anything else.
  static std::uint64_t key_bits(LAOBJ* key) {
    if (key != nullptr) {
      switch (key->type) {
        case LType::Fixnum:
          return static_cast<std::uint64_t>(static_cast<LFIXNUM*>(key)->value);
        case LType::Ratio:
          return static_cast<std::uint64_t>(static_cast<LRATIO*>(key)->numerator) * 31 +
                 static_cast<std::uint64_t>(static_cast<LRATIO*>(key)->denominator);
        case LType::Float: {
          std::uint64_t bits;
          std::memcpy(&bits, &static_cast<LFLOAT*>(key)->value, sizeof bits);
          return bits;
        }
        default:
          break;
      }
    }
    return reinterpret_cast<std::uintptr_t>(key);
  }
};

// ------------------------------------------------------------- numbers

LAOBJ* make_fixnum(long value) {
  if (value >= -small_fixnum_offset && value < small_fixnum_offset)
    return small_fixnum_table[value + small_fixnum_offset];
  auto* f = new LFIXNUM{};
  f->type = LType::Fixnum;
  f->value = value;
  return f;
}

LAOBJ* make_float(double value) {
  auto* f = new LFLOAT{};
  f->type = LType::Float;
  f->value = value;
  return f;
}

namespace host {
namespace {

LHASH* as_hash_table(LAOBJ* x, const char* operation) {
  if (x == nullptr || x->type != LType::HashTable)
    error(std::string(operation) + ": " + print(x) + " is not a hash table");
  return static_cast<LHASH*>(x);
}

// The printed names of the symbols whose names hold a NUL byte (none but
// from hostile input), which their C strings would cut short.
std::unordered_map<const LSYMBOL*, std::string>& names_with_nul() {
  static auto* names = new std::unordered_map<const LSYMBOL*, std::string>;
  return *names;
}

// The symbol table: open addressing with linear probing over a power-of-two
// number of slots, at most half of them used.  A slot keeps the name's hash
// and length beside the symbol, so a probe reads the name only when both
// match; the name itself is the symbol's own, so interning copies nothing
// but a new symbol's name.  Loading a module interns thousands of names,
// which is why this is not a std::unordered_map<std::string, ...>.
class SymbolTable {
 public:
  // NIL and T, whose symbols are static, are in the table like any other.
  SymbolTable() {
    in_order_.reserve(initial_slots / 2);
    for (LSYMBOL* fixed : {&nil_symbol, &t_symbol}) add_existing(fixed);
  }

  LSYMBOL* find_or_add(std::string_view name) {
    std::uint32_t hash = name_hash(name);
    if (2 * (in_order_.size() + 1) > mask_ + 1) grow();
    for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
      Slot& slot = slots_[i];
      if (slot.symbol == nullptr) {
        slot = {make_symbol(name), hash, static_cast<std::uint32_t>(name.size())};
        in_order_.push_back(slot.symbol);
        return slot.symbol;
      }
      if (slot.hash == hash && slot.length == name.size() &&
          std::memcmp(slot.symbol->name, name.data(), name.size()) == 0)
        return slot.symbol;
    }
  }

  // In the order they were interned.
  template <typename Visit>
  void for_each(const Visit& visit) const {
    for (std::size_t i = 0; i < in_order_.size(); ++i) visit(in_order_[i]);
  }

 private:
  struct Slot {
    LSYMBOL* symbol;
    std::uint32_t hash;
    std::uint32_t length;
  };

  // Eight bytes at a time through a multiply and a shift; a name of eight
  // bytes or more ends with its last eight bytes, overlapping the words
  // before them, so that no byte needs a step of its own.
  static std::uint32_t name_hash(std::string_view name) {
    const char* p = name.data();
    std::size_t n = name.size();
    std::uint64_t h = 0xcbf29ce484222325 ^ n;
    auto mix = [&h](std::uint64_t word) {
      h = (h ^ word) * 0x9e3779b97f4a7c15;
      h ^= h >> 32;
    };
    auto word_at = [p](std::size_t i) {
      std::uint64_t word;
      std::memcpy(&word, p + i, sizeof word);
      return word;
    };
    if (n >= 8) {
      for (std::size_t i = 0; i + 8 <= n; i += 8) mix(word_at(i));
      if (n % 8 != 0) mix(word_at(n - 8));
    } else {
      std::uint64_t word = 0;
      for (std::size_t i = 0; i < n; ++i) word = word << 8 | static_cast<unsigned char>(p[i]);
      mix(word);
    }
    // MurmurHash3's finisher: every bit of the words reaches the low bits
    // that pick the slot.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccd;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h);
  }

  // The symbol and its name in one block, the name right after the symbol.
  static LSYMBOL* make_symbol(std::string_view name) {
    char* block = static_cast<char*>(arena_allocate(sizeof(LSYMBOL) + name.size() + 1));
    auto* s = new (block) LSYMBOL;  // every member is set below
    s->type = LType::Symbol;
    s->value = LSYMBOL::Unbound;
    s->function = nullptr;
    s->plist = LSYMBOL::Snil;
    std::memcpy(block + sizeof(LSYMBOL), name.data(), name.size());  // the arena's zero ends it
    s->name = block + sizeof(LSYMBOL);
    s->special = false;
    if (name.find('\0') != std::string_view::npos) names_with_nul()[s] = nul_shown(name);
    return s;
  }

  void add_existing(LSYMBOL* symbol) {
    std::string_view name = symbol->name;
    if (2 * (in_order_.size() + 1) > mask_ + 1) grow();
    place({symbol, name_hash(name), static_cast<std::uint32_t>(name.size())});
    in_order_.push_back(symbol);
  }

  // Puts a slot where a probe for its name starts looking, or after.
  void place(const Slot& slot) {
    std::size_t i = slot.hash & mask_;
    while (slots_[i].symbol != nullptr) i = (i + 1) & mask_;
    slots_[i] = slot;
  }

  // The slots come from calloc: they start empty without being written, so
  // a large table costs only the pages that probes touch.
  void grow() {
    Slot* old = slots_;
    std::size_t old_count = old == nullptr ? 0 : mask_ + 1;
    std::size_t count = old == nullptr ? initial_slots : 2 * old_count;
    slots_ = static_cast<Slot*>(std::calloc(count, sizeof(Slot)));
    if (slots_ == nullptr) throw std::bad_alloc();
    mask_ = count - 1;
    for (std::size_t i = 0; i < old_count; ++i)
      if (old[i].symbol != nullptr) place(old[i]);
    std::free(old);
  }

  // Room for the host's own symbols and three modules' constants.
  static constexpr std::size_t initial_slots = 1 << 15;

  Slot* slots_ = nullptr;
  std::size_t mask_ = 0;            // the number of slots less one
  std::vector<LSYMBOL*> in_order_;  // every symbol, in the order interned
};

// Never destroyed, so that symbols can be interned from any initializer and
// until the very end of the process.
[[gnu::always_inline]] inline SymbolTable& symbol_table() {
  static auto* table = new SymbolTable;
  return *table;
}

}  // namespace

// --------------------------------------------------------- constructors

LAOBJ* nil() { return LSYMBOL::Snil; }
LAOBJ* t() { return LSYMBOL::St; }
LAOBJ* boolean(bool b) { return b ? LSYMBOL::St : LSYMBOL::Snil; }

LAOBJ* intern(std::string_view name) { return symbol_table().find_or_add(name); }

void for_each_symbol(const std::function<void(LSYMBOL*)>& visit) { symbol_table().for_each(visit); }

LAOBJ* make_string(std::string_view text) {
  auto* s = new LSTRING{};
  s->type = LType::String;
  s->length = text.size();
  s->chars = arena_text(text);
  return s;
}

LAOBJ* cons(LAOBJ* first, LAOBJ* rest) { return new LCONS(first, rest); }

LAOBJ* make_list(const Values& items) {
  LAOBJ* result = LSYMBOL::Snil;
  for (auto it = items.rbegin(); it != items.rend(); ++it) result = cons(*it, result);
  return result;
}

Values list_items(LAOBJ* list, const char* operation) {
  Values items;
  // `slow` follows at half speed; meeting it again means the list is circular.
  LAOBJ* slow = list;
  LAOBJ* x = list;
  while (is_cons(x)) {
    items.push_back(static_cast<LCONS*>(x)->first);
    x = static_cast<LCONS*>(x)->rest;
    if (items.size() % 2 == 0) {
      slow = static_cast<LCONS*>(slow)->rest;
      if (slow == x && is_cons(x)) error(std::string(operation) + ": " + print(list) + " is a circular list");
    }
  }
  if (!is_nil(x)) error(std::string(operation) + ": " + print(list) + " is not a proper list");
  return items;
}

LAOBJ* make_struct(LAOBJ* type_symbol, const Values& slots) {
  as_symbol(type_symbol, "make_struct");
  auto* s = new LSTRUCT{};
  s->type = LType::Structure;
  s->type_symbol = type_symbol;
  s->slot_count = static_cast<int>(slots.size());
  s->slots = static_cast<LAOBJ**>(mobject(sizeof(LAOBJ*) * slots.size()));
  for (std::size_t i = 0; i < slots.size(); ++i) s->slots[i] = slots[i];
  return s;
}

LAOBJ* make_hash_table() {
  auto* h = new LHASH{};
  h->type = LType::HashTable;
  h->impl = new LHASH_IMPL;  // lives as long as the arena: never freed
  return h;
}

LAOBJ* hash_get(LAOBJ* table, LAOBJ* key, bool* found) {
  LHASH_IMPL::Entry* entry = as_hash_table(table, "hash_get")->impl->find(key);
  if (found != nullptr) *found = entry != nullptr;
  return entry == nullptr ? LSYMBOL::Snil : entry->second;
}

void hash_put(LAOBJ* table, LAOBJ* key, LAOBJ* value) { as_hash_table(table, "hash_put")->impl->put(key, value); }

std::size_t hash_count(LAOBJ* table) { return as_hash_table(table, "hash_count")->impl->entries.size(); }

LAOBJ* make_function(LFUNCTION_ENTRY entry, LAOBJ* name, LAOBJ* module) {
  auto* f = new LFUNCTION{};
  f->type = LType::Function;
  f->entry = entry;
  f->name = name;
  f->module = module;
  return f;
}

LAOBJ* make_module(std::string_view name, std::string_view path) {
  auto* m = new LMODULE{};
  m->type = LType::Module;
  m->name = make_string(name);
  m->path = make_string(path);
  m->constant_count = 0;
  m->constants = nullptr;
  return m;
}

// ----------------------------------------------------------- predicates

bool is_cons(LAOBJ* x) { return x != nullptr && x->type == LType::Cons; }
bool is_list(LAOBJ* x) { return is_nil(x) || is_cons(x); }
bool is_symbol(LAOBJ* x) { return x != nullptr && x->type == LType::Symbol && x != LSYMBOL::Unbound; }
bool is_string(LAOBJ* x) { return x != nullptr && x->type == LType::String; }

bool is_number(LAOBJ* x) {
  return x != nullptr && (x->type == LType::Fixnum || x->type == LType::Ratio || x->type == LType::Float);
}

// ------------------------------------------------------------ accessors

LSYMBOL* as_symbol(LAOBJ* x, const char* operation, Origin origin) {
  if (!is_symbol(x))
    error(std::string(operation) + ": " + print(x) + " is not a symbol", origin == from_constants ? x : nullptr);
  return static_cast<LSYMBOL*>(x);
}

LSTRING* as_string(LAOBJ* x, const char* operation, Origin origin) {
  if (!is_string(x))
    error(std::string(operation) + ": " + print(x) + " is not a string", origin == from_constants ? x : nullptr);
  return static_cast<LSTRING*>(x);
}

std::string symbol_name(LAOBJ* symbol) { return std::string(printed_name(as_symbol(symbol, "symbol_name"))); }

std::string_view printed_name(const LSYMBOL* symbol) {
  const auto& whole = names_with_nul();
  if (!whole.empty())
    if (auto it = whole.find(symbol); it != whole.end()) return it->second;
  return symbol->name;
}

std::string string_text(LAOBJ* string) {
  LSTRING* s = as_string(string, "string_text");
  return std::string(s->chars, s->length);
}

long fixnum_value(LAOBJ* x, const char* operation) {
  if (x == nullptr || x->type != LType::Fixnum) error(std::string(operation) + ": " + print(x) + " is not an integer");
  return static_cast<LFIXNUM*>(x)->value;
}

double to_double(LAOBJ* x, const char* operation) {
  if (x != nullptr) {
    switch (x->type) {
      case LType::Fixnum:
        return static_cast<double>(static_cast<LFIXNUM*>(x)->value);
      case LType::Ratio:
        return static_cast<double>(static_cast<LRATIO*>(x)->numerator) /
               static_cast<double>(static_cast<LRATIO*>(x)->denominator);
      case LType::Float:
        return static_cast<LFLOAT*>(x)->value;
      default:
        break;
    }
  }
  error(std::string(operation) + ": " + print(x) + " is not a number");
}

}  // namespace host
