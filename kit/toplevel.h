// Top-level forms as data: the initializer of each module runs a table of
// these rows, in order, through `run_top_level`.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "kit/module.h"

namespace kit {

// An operand of a form or a build step: a constant of the module, a small
// integer, NIL or T; in build steps also an argument of the script (1-based)
// or the value of a global read at that moment.
struct Operand {
  enum Kind : unsigned char { constant, fixnum, nil, t, argument, global };
  Kind kind;
  int value;
};
constexpr Operand C(int k) { return {Operand::constant, k}; }
constexpr Operand F(int k) { return {Operand::fixnum, k}; }
constexpr Operand A(int i) { return {Operand::argument, i}; }
constexpr Operand G(int k) { return {Operand::global, k}; }
inline constexpr Operand NIL_{Operand::nil, 0};
inline constexpr Operand T_{Operand::t, 0};

// The operands of a call that passes a name, then keyword/value pairs: the
// name first, then each pair's keyword and value, in order.
using KeywordPair = std::pair<Operand, Operand>;
template <std::size_t N>
constexpr std::array<Operand, 2 * N + 1> keyword_operands(Operand name, const KeywordPair (&pairs)[N]) {
  std::array<Operand, 2 * N + 1> operands{};
  operands[0] = name;
  for (std::size_t i = 0; i < N; ++i) {
    operands[2 * i + 1] = pairs[i].first;
    operands[2 * i + 2] = pairs[i].second;
  }
  return operands;
}

// A function defined with MFnew under a symbol constant, followed by its
// property under the module's function property indicator.
struct FunctionDefinition {
  int symbol;
  int property;
  LFUNCTION_ENTRY function;
};

// One step handler: stored in `step_handler_table` under `key`, as a list of
// one closure without environment over `body`.
struct HandlerRegistration {
  int key;
  LCLOSURE_BODY body;
};

// What a command exports to the top level's unit: its main function, its
// form function and its step handlers' registrations, in order.
struct CommandDefinition {
  LFUNCTION_ENTRY main;
  LFUNCTION_ENTRY form;
  std::span<const HandlerRegistration> handlers;
};

// The constants a module's definition units use for their fixed roles.
struct UnitRoles {
  int command_symbol_list;
  int command_property_indicator;
  int begin_unit_argument;
  int step_handler_table;
  int end_unit_form_keyword;
  int end_unit_flag_keyword;
  int function_property_indicator;
  int begin_unit_definition;  // link-slot symbols of the two unit operations
  int end_unit_definition;
};

// One command's definition unit.  `mode.symbol` is 0 when the unit has no
// mode helper, `form_symbol` 0 when it has no form function.  A unit names
// its command's definition, whose main and form functions and handlers it
// defines, and the number of handlers the module registers for it, which is
// checked when it loads.  `main_reads` are load-time reads that stand between
// the unit's open and its main function, for constants that the main
// function's closures use.
struct Unit {
  int command;
  int command_property;
  FunctionDefinition mode;
  int main_property;
  int form_symbol;
  int form_property;
  int form_name;
  bool flag;
  const CommandDefinition* definition;
  int handler_count;
  std::span<const int> main_reads{};
};

// A host operation whose first value a form uses: called through the link
// slot of symbol constant `operation` with, first, the first value of `inner`
// when there is one, then `operands`.
struct ValueCall {
  int operation;
  const ValueCall* inner;
  std::span<const Operand> operands;
};

// A unit over a command's definition.
constexpr Unit command_unit(int command, int command_property, FunctionDefinition mode, int main_property,
                            int form_symbol, int form_property, int form_name, bool flag,
                            const CommandDefinition& definition, int handler_count,
                            std::span<const int> main_reads = {}) {
  return {command, command_property, mode,          main_property, form_symbol, form_property, form_name,
          flag,    &definition,      handler_count, main_reads};
}

enum class TopKind : unsigned char {
  call,             // a host operation through its link slot: `a` its symbol constant, `operands`
  load_read,        // load-time read of constant `a`
  set,              // setq symbol constant `a` := `value`
  set_from_global,  // setq symbol constant `a` := the value of symbol constant `b`
  define,           // `definition`
  unit,             // `unit`
  set_if_unbound,   // setq symbol constant `a` := `value`, only when it has no value yet
  set_from_car,     // setq symbol constant `a` := the first element of the value of symbol constant `b`
  set_from_call,    // setq symbol constant `a` := the first value of `value_call`
};

struct TopForm {
  TopKind kind;
  int a = 0;
  int b = 0;
  Operand value{};
  std::span<const Operand> operands{};
  const FunctionDefinition* definition = nullptr;
  const Unit* unit = nullptr;
  const ValueCall* value_call = nullptr;
};

constexpr TopForm call(int operation, std::span<const Operand> operands) {
  return {TopKind::call, operation, 0, {}, operands};
}
constexpr TopForm load_read(int k) { return {TopKind::load_read, k}; }
constexpr TopForm set(int symbol, Operand value) { return {TopKind::set, symbol, 0, value}; }
constexpr TopForm set_from_global(int symbol, int source) { return {TopKind::set_from_global, symbol, source}; }
constexpr TopForm define(const FunctionDefinition& d) { return {TopKind::define, 0, 0, {}, {}, &d}; }
constexpr TopForm unit(const Unit& u) { return {TopKind::unit, 0, 0, {}, {}, nullptr, &u}; }
constexpr TopForm set_if_unbound(int symbol, Operand value) { return {TopKind::set_if_unbound, symbol, 0, value}; }
constexpr TopForm set_from_car(int symbol, int source) { return {TopKind::set_from_car, symbol, source}; }
constexpr TopForm set_from_call(int symbol, const ValueCall& c) {
  return {TopKind::set_from_call, symbol, 0, {}, {}, nullptr, nullptr, &c};
}

// The initializer protocol around the forms.  `open_initializer` reserves the
// frame of `m.initializer_frame` slots above vs_top (calling vs_overflow when it
// does not fit below vs_limit), stores the module globals and fills the
// constants vector; it returns B, the value of vs_top at entry.
// `close_initializer` leaves vs_base and vs_top at B.
LAOBJ** open_initializer(Module& m, char* data, int length, LAOBJ* module_object);
void close_initializer(LAOBJ** B);

// Load-time read of constant k: entry k of VV, and of the module object's own
// constant table, becomes the object read from it.
void load_time_read(Module& m, int k);

// Runs the forms in order.  `roles` may be null for a module without units.
void run_top_level(Module& m, std::span<const TopForm> forms, const UnitRoles* roles);

// A whole initializer over tables: opens the frame, runs the stretches of
// forms in order and closes the frame.
void initialize(Module& m, char* data, int length, LAOBJ* module_object,
                std::initializer_list<std::span<const TopForm>> stretches, const UnitRoles& roles);

// The value of an operand; an argument operand takes its value from `arguments`
// (1-based), and a global operand reads the symbol's value now.
LAOBJ* operand_value(const Module& m, Operand o, LAOBJ* const* arguments = nullptr);

}  // namespace kit
