// The runtime interface of the Quarnel host as module code sees it.
//
// Every module includes this header and links against the host library that
// implements it.  Module code handles every value as an `LAOBJ*`; it passes
// arguments to most host functions on the value stack (`vs_base` .. `vs_top`)
// and finds their results there, and binds special variables on the binding
// stack.  Errors and throws are C++ exceptions of the host (`LispError`,
// `LispThrow`); module code catches only throws to its own protected frames.
#pragma once

#include <cstddef>
#include <cstdint>

#define QUARNEL_API __attribute__((visibility("default")))

// ---------------------------------------------------------------- objects

enum class LType : std::uint8_t {
  Cons,
  Symbol,
  Fixnum,
  Ratio,
  Float,
  String,
  HashTable,
  Structure,
  Closure,
  Function,
  Module,
};

// Every runtime object starts with this header.  Objects are allocated from the
// host's arena and never freed while a session runs.
struct QUARNEL_API LAOBJ {
  LType type;
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t, void* where) noexcept { return where; }
  static void operator delete(void*) noexcept {}
};

// A cons cell: the header, the rest, then the first element (in that order).
struct QUARNEL_API LCONS : LAOBJ {
  LAOBJ* rest;
  LAOBJ* first;
  LCONS(LAOBJ* first_element, LAOBJ* rest_list);
};

// A symbol: the global value follows the header.  An unbound symbol's value is
// `LSYMBOL::Unbound`.
struct QUARNEL_API LSYMBOL : LAOBJ {
  LAOBJ* value;
  LAOBJ* function;  // a Function or Closure object, or nullptr
  LAOBJ* plist;
  const char* name;
  bool special;

  static LAOBJ* Snil;     // NIL: the empty list and false
  static LAOBJ* St;       // T
  static LAOBJ* Unbound;  // marker held by a symbol without a global value
};

struct QUARNEL_API LFIXNUM : LAOBJ {
  long value;
};

// An exact ratio in lowest terms with a positive denominator other than 1.
struct QUARNEL_API LRATIO : LAOBJ {
  long numerator;
  long denominator;
};

struct QUARNEL_API LFLOAT : LAOBJ {
  double value;
};

struct QUARNEL_API LSTRING : LAOBJ {
  std::size_t length;
  const char* chars;
};

// A structure: its type symbol and its slots.
struct QUARNEL_API LSTRUCT : LAOBJ {
  LAOBJ* type_symbol;
  int slot_count;
  LAOBJ** slots;
};

struct LHASH_IMPL;
struct QUARNEL_API LHASH : LAOBJ {
  LHASH_IMPL* impl;
};

// A function defined with `MFnew`: it takes its arguments on the value stack.
using LFUNCTION_ENTRY = void (*)();
struct QUARNEL_API LFUNCTION : LAOBJ {
  LFUNCTION_ENTRY entry;
  LAOBJ* name;
  LAOBJ* module;
};

// A compiled closure.  Its body receives the vector of its environment cells,
// newest first: word 0 is the cell the closure was made over, word i the cell
// made i cells before it.
using LCLOSURE_BODY = void (*)(LAOBJ** cells);
struct QUARNEL_API LCLOSURE : LAOBJ {
  LCLOSURE_BODY body;
  LAOBJ* info;
  LAOBJ* environment;  // the newest cell, or NIL
  LAOBJ* module;
  char* data;
  int data_length;
};

// The module object the host hands to an initializer.  Its fifth word (the
// header being the first) points at the module's own constant table.
struct QUARNEL_API LMODULE : LAOBJ {
  LAOBJ* name;
  LAOBJ* path;
  long constant_count;
  LAOBJ** constants;
};

// Entry 1024 + k is the integer k, for -1024 <= k < 1024.
inline constexpr int small_fixnum_offset = 1024;
extern QUARNEL_API LAOBJ* small_fixnum_table[2 * small_fixnum_offset];

QUARNEL_API void* mobject(std::size_t size);

// ------------------------------------------------------------ value stack

extern QUARNEL_API LAOBJ** vs_base;
extern QUARNEL_API LAOBJ** vs_top;
extern QUARNEL_API LAOBJ** vs_limit;

struct QUARNEL_API VS {
  LAOBJ** top();
  // Signals a wrong-argument-count error unless exactly n arguments lie
  // between vs_base and vs_top.
  static void check(int n);
};
extern QUARNEL_API VS vs;

[[noreturn]] QUARNEL_API void vs_overflow();
[[noreturn]] QUARNEL_API void too_few_arguments();
[[noreturn]] QUARNEL_API void too_many_arguments();

// ---------------------------------------------------------- binding stack

// One record per special binding: the symbol and the value it had before.
// `bds_top` points one past the newest record; module code unbinds by
// stepping `bds_top` back and restoring the saved value.
struct bds_bd {
  LAOBJ* symbol;
  LAOBJ* old_value;
};
extern QUARNEL_API bds_bd* bds_top;
extern QUARNEL_API bds_bd* bds_limit;
QUARNEL_API void bds_bind(LAOBJ* const& symbol, LAOBJ* const& value);
[[noreturn]] QUARNEL_API void bds_overflow();

// ------------------------------------------------- errors, throws, frames

// A host error.  `message` names the operation and the reason.
struct QUARNEL_API LispError {
  explicit LispError(const char* text);
  virtual ~LispError();
  const char* message() const;
  char* text;
};

struct VRK_TRY_INFO;
// A throw to a tag, travelling to the protected frame that catches it.  By the
// time module code sees it, the binding stack is back at the frame's depth and
// the thrown value is first at vs_base.
struct QUARNEL_API LispThrow {
  explicit LispThrow(VRK_TRY_INFO* target);
  virtual ~LispThrow();
  VRK_TRY_INFO* frame;
};

// A protected frame.  Kind 1 catches throws to `tag`.  Constructing it links
// it into the host's frame chain; `popglobal` unlinks the innermost frame and
// must be called once on every path out of the frame.  A frame whose scope
// ends while it is still linked is noted by the host as left open: a later
// throw or popglobal reports it rather than read the dead frame.
struct QUARNEL_API VRK_TRY_INFO {
  VRK_TRY_INFO(int kind, LAOBJ* tag);
  ~VRK_TRY_INFO();
  VRK_TRY_INFO(const VRK_TRY_INFO&) = delete;
  VRK_TRY_INFO& operator=(const VRK_TRY_INFO&) = delete;
  static void popglobal();

  int kind;
  LAOBJ* tag;
  bds_bd* bds_depth;
  LAOBJ** vs_saved_top;
  VRK_TRY_INFO* previous;
};

// Signals a host error: arguments on the value stack are a control string (or
// a condition symbol) followed by its arguments.
QUARNEL_API void Lerror();

// --------------------------------------------------------------- symbols

QUARNEL_API void setq(LAOBJ* const& symbol, LAOBJ* const& value);
QUARNEL_API LAOBJ* symbol_value(LAOBJ* const& symbol);
QUARNEL_API LAOBJ* symbol_function(LAOBJ* const& symbol);
QUARNEL_API bool boundp(LAOBJ* symbol);
QUARNEL_API void putprop(LAOBJ* const& symbol, LAOBJ* const& value, LAOBJ* const& indicator);

// ----------------------------------------------- definitions and closures

QUARNEL_API void set_VV_data(LAOBJ** vector, int count, LAOBJ* module, char* data, int length);
QUARNEL_API LAOBJ* string_to_object(LAOBJ* const& constant);
QUARNEL_API void MFnew(LAOBJ* const& symbol, LFUNCTION_ENTRY function, LAOBJ* const& module);
QUARNEL_API LAOBJ* make_cclosure(LCLOSURE_BODY body, LAOBJ* info, LAOBJ* environment, LAOBJ* module, char* data,
                                 int data_length);
// Calls a function object or a symbol's function with the arguments between
// vs_base and vs_top; its results are left from vs_base on.
QUARNEL_API void funcall(LAOBJ* function);

// ---------------------------------------------------------- link slots

using LINK_ENTRY = void (*)();
// Resolves `symbol` to its function (a function of a module or a host
// operation) and calls it with the arguments on the value stack.  The host may
// store a resolved entry into `*slot`.
QUARNEL_API void call_or_link(LAOBJ* symbol, void** slot);
// Calls the function of `symbol` with n machine-stack arguments and returns its
// first result.
QUARNEL_API LAOBJ* call_fproc(LAOBJ* symbol, void** slot, int n, ...);
// Like call_fproc with the n arguments in a vector.
QUARNEL_API LAOBJ* call_vproc(LAOBJ* symbol, void** slot, int n, LAOBJ** arguments);

// ------------------------------------------------------------ primitives
// Functions named L... or siL... take their arguments on the value stack and
// leave their results there; the others are called directly.

QUARNEL_API LAOBJ* car(LAOBJ* list);
QUARNEL_API LAOBJ* cdr(LAOBJ* list);
QUARNEL_API LAOBJ* cadr(LAOBJ* list);
QUARNEL_API LAOBJ* caddr(LAOBJ* list);
QUARNEL_API LAOBJ* cadddr(LAOBJ* list);
QUARNEL_API LAOBJ* rplaca(LAOBJ* cons, LAOBJ* value);
QUARNEL_API LAOBJ* rplacd(LAOBJ* cons, LAOBJ* value);
QUARNEL_API LAOBJ* list(int n, ...);
QUARNEL_API bool equal(LAOBJ* a, LAOBJ* b);
QUARNEL_API bool eql(LAOBJ* a, LAOBJ* b);

QUARNEL_API void Llist();       // (items...) -> fresh list
QUARNEL_API void Lgetf();       // (plist indicator [default]) -> value
QUARNEL_API void siLput_f();    // (plist value indicator) -> new plist
QUARNEL_API void Ladjoin();     // (item list) -> list with item
QUARNEL_API void Lstring_eq();  // (a b) -> T or NIL
QUARNEL_API void Lformat();     // (destination control arguments...) -> string

// Keyword arguments: looks for each of the n keys among the key/value pairs in
// `pairs` .. `end`; stores the value (NIL when absent) into values[i] and T or
// NIL into supplied[i].  Signals an error for an odd count or an unknown key.
QUARNEL_API void parse_key(LAOBJ** pairs, LAOBJ** end, int n, LAOBJ* const* keys, LAOBJ** values, LAOBJ** supplied);

// Numbers.  number_compare returns <0, 0 or >0.
QUARNEL_API int number_compare(LAOBJ* a, LAOBJ* b);
QUARNEL_API LAOBJ* number_plus(LAOBJ* a, LAOBJ* b);
QUARNEL_API LAOBJ* number_minus(LAOBJ* a, LAOBJ* b);
QUARNEL_API LAOBJ* number_times(LAOBJ* a, LAOBJ* b);
QUARNEL_API LAOBJ* number_negate(LAOBJ* a);
QUARNEL_API LAOBJ* make_fixnum(long value);
QUARNEL_API LAOBJ* make_float(double value);
QUARNEL_API void Ltimes();   // (numbers...) -> product
QUARNEL_API void Ldivide();  // (dividend divisor) -> exact on integers
QUARNEL_API void Lsin();
QUARNEL_API void Lcos();
QUARNEL_API void Ltan();
QUARNEL_API void Latan();

// Hash tables and structures.
QUARNEL_API void siLhash_set();       // (key table value) -> value
QUARNEL_API void siLstructure_ref();  // (structure type index) -> slot value
