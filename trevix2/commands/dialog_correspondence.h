// The step handlers of a variant item dialog, made from those of the
// reference dialog (item_dialog_command) by a correspondence of constants.
// lean_item_dialog_command and slot_item_dialog_command are the reference
// dialog with other constants and other parameters, and their handlers are
// the reference's: each constant the reference passes becomes the variant's
// counterpart, a call that passes a constant without counterpart is left
// out (it shows a parameter the variant does not have), a handler stored
// under a key without counterpart is left out, and where the variant has
// something of its own (a parameter the reference lacks) its calls and
// handlers are inserted at their places.  The derived table is checked like
// any other (kit::handler_table_holds) and against the variant's own list of
// keys and kinds.
#pragma once

#include <array>
#include <span>

#include "kit/handlers.h"

namespace trevix2::item_dialog {

// A run of the reference's constants, first to last, and their counterparts:
// each constant plus `offset`, or none at all.
struct Run {
  int first;
  int last;
  int offset;
  bool none = false;
};
constexpr Run moved(int first, int last, int offset) { return {first, last, offset}; }
constexpr Run moved(int k, int offset) { return {k, k, offset}; }
constexpr Run dropped(int first, int last) { return {first, last, 0, true}; }
constexpr Run dropped(int k) { return {k, k, 0, true}; }

// What a constant without counterpart maps to (NIL is kit::NIL_K, an unused
// column 0; both map to themselves).
inline constexpr int no_counterpart = -2;

// The counterpart of constant k.  Every constant the reference passes lies in
// a run: a table that misses one does not compile.
constexpr int counterpart(std::span<const Run> runs, int k) {
  if (k == 0 || k == kit::NIL_K) return k;
  for (const Run& r : runs)
    if (r.first <= k && k <= r.last) return r.none ? no_counterpart : k + r.offset;
  throw "a constant of the reference dialog's handlers lies in no run of the correspondence";
}

// Calls the variant inserts into a handler it derives: after the reference
// handler's call number `after` (1-based, 0: before its first), in the
// handler at registration position `position` of the reference.
struct CallInsertion {
  int position;
  int after;
  std::span<const kit::PanelCall> calls;
};
// Handlers of the variant's own, registered after the reference handler at
// registration position `after`.
struct HandlerInsertion {
  int after;
  std::span<const kit::Handler> handlers;
};

// A variant: its correspondence, whether it shows the mode item (a dialog
// without a mode global has none), and what it inserts.
struct Variant {
  std::span<const Run> correspondence;
  bool mode_item;
  std::span<const CallInsertion> calls = {};
  std::span<const HandlerInsertion> handlers = {};
};

// A handler's key and kind, as the variant's own list gives them.
struct KeyKind {
  int key;
  kit::HandlerKind kind;
};

namespace derivation {

constexpr bool keeps(const Variant& v, const kit::PanelCall& c) {
  if (c.op == kit::PanelOp::mode_item) return v.mode_item;
  for (int k : {c.a, c.b, c.c, c.d, c.e})
    if (counterpart(v.correspondence, k) == no_counterpart) return false;
  return true;
}

constexpr kit::PanelCall mapped(const Variant& v, kit::PanelCall c) {
  for (int* k : {&c.a, &c.b, &c.c, &c.d, &c.e}) *k = counterpart(v.correspondence, *k);
  return c;
}

// The calls of the variant's handler derived from the reference handler at
// `position` (1-based), written to `out` when it is given; their count.
constexpr std::size_t handler_calls(const Variant& v, int position, std::span<const kit::PanelCall> calls,
                                    kit::PanelCall* out) {
  std::size_t n = 0;
  auto inserted = [&](int after) {
    for (const CallInsertion& in : v.calls) {
      if (in.position != position || in.after != after) continue;
      for (const kit::PanelCall& c : in.calls) {
        if (out != nullptr) out[n] = c;
        ++n;
      }
    }
  };
  inserted(0);
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (keeps(v, calls[i])) {
      if (out != nullptr) out[n] = mapped(v, calls[i]);
      ++n;
    }
    inserted(static_cast<int>(i) + 1);
  }
  return n;
}

constexpr bool has_counterpart(const Variant& v, const kit::Handler& h) {
  return counterpart(v.correspondence, h.key) != no_counterpart;
}

// Every insertion lands: its handler has a counterpart and it names one of
// that handler's places.
constexpr bool insertions_land(std::span<const kit::Handler> reference, const Variant& v) {
  for (const CallInsertion& in : v.calls) {
    if (in.position < 1 || in.position > static_cast<int>(reference.size())) return false;
    const kit::Handler& h = reference[in.position - 1];
    if (!has_counterpart(v, h) || in.after < 0 || in.after > static_cast<int>(h.calls.size())) return false;
  }
  for (const HandlerInsertion& in : v.handlers)
    if (in.after < 1 || in.after > static_cast<int>(reference.size())) return false;
  return true;
}

constexpr std::size_t call_count(std::span<const kit::Handler> reference, const Variant& v) {
  if (!insertions_land(reference, v)) throw "an insertion of a variant names no place of the reference's handlers";
  std::size_t n = 0;
  for (std::size_t i = 0; i < reference.size(); ++i)
    if (has_counterpart(v, reference[i])) n += handler_calls(v, static_cast<int>(i) + 1, reference[i].calls, nullptr);
  return n;
}

constexpr std::size_t handler_count(std::span<const kit::Handler> reference, const Variant& v) {
  std::size_t n = 0;
  for (const kit::Handler& h : reference) n += has_counterpart(v, h);
  for (const HandlerInsertion& in : v.handlers) n += in.handlers.size();
  return n;
}

template <std::size_t N>
constexpr std::array<kit::PanelCall, N> calls(std::span<const kit::Handler> reference, const Variant& v) {
  std::array<kit::PanelCall, N> out{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < reference.size(); ++i)
    if (has_counterpart(v, reference[i]))
      n += handler_calls(v, static_cast<int>(i) + 1, reference[i].calls, out.data() + n);
  return out;
}

// The variant's handler table over its derived calls, in registration order:
// the derived handlers in the reference's order, each followed by the
// handlers inserted after it.  The five fixed positions keep their kinds;
// every step handler takes the kind its calls give it.
template <std::size_t N, std::size_t C>
constexpr std::array<kit::Handler, N> table(std::span<const kit::Handler> reference, const Variant& v,
                                            const std::array<kit::PanelCall, C>& calls) {
  std::array<kit::Handler, N> out{};
  std::size_t h = 0;
  std::size_t offset = 0;
  for (std::size_t i = 0; i < reference.size(); ++i) {
    if (has_counterpart(v, reference[i])) {
      std::size_t n = handler_calls(v, static_cast<int>(i) + 1, reference[i].calls, nullptr);
      std::span<const kit::PanelCall> own(calls.data() + offset, n);
      kit::HandlerKind kind = h < std::size(kit::fixed_kinds) ? reference[i].kind : kit::step_kind(own);
      out[h++] = {counterpart(v.correspondence, reference[i].key), own, kind};
      offset += n;
    }
    for (const HandlerInsertion& in : v.handlers)
      if (in.after == static_cast<int>(i) + 1)
        for (const kit::Handler& x : in.handlers) out[h++] = x;
  }
  return out;
}

}  // namespace derivation

// The handlers of variant V of the reference table R: `calls` holds the
// derived handlers' calls, `table` the handler table the variant registers.
template <const auto& R, const Variant& V>
struct VariantHandlers {
  static constexpr std::size_t call_count = derivation::call_count(R, V);
  static constexpr auto calls = derivation::calls<call_count>(R, V);
  static constexpr auto table = derivation::table<derivation::handler_count(R, V)>(R, V, calls);
};

// True when the table registers exactly these keys, in order, each with its
// kind.
constexpr bool registers(std::span<const kit::Handler> table, std::span<const KeyKind> expected) {
  if (table.size() != expected.size()) return false;
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].key != expected[i].key || table[i].kind != expected[i].kind) return false;
  return true;
}

}  // namespace trevix2::item_dialog
