/*
 * Builds panel-form declarations as fresh nested lists from table rows and makes the host calls of
 * a form function. FormBuilder turns each Entry into a list by the Layout of its kind: each From
 * element names where one list element comes from. Listed entries are the exception and copy their
 * constants directly. run_form walks the FormSteps in order and builds declarations or entry lists
 * for the describe and subsection steps. The final step's call is made as a tail call.
 */
#include "kit/forms.h"

#include "kit/command.h"
#include "kit/frame.h"

namespace kit {
namespace {

// Where one element of an entry comes from.
enum class From : unsigned char {
  head,  // the kind's head constant
  name,  // the entry's columns
  parameter,
  style,
  text,
  second,        // a constant or NIL
  nil,           // NIL
  t,             // T
  marker,        // field_entry_marker
  style_linked,  // labelled_style_linked
  choices,       // the choice list, or T when the entry has none
};

// The longest layout, linked, has 11 elements; this sizes Layout and the items buffer in entry.
constexpr int longest_entry = 11;

struct Layout {
  int length;
  From elements[longest_entry];
};

using enum From;

// ORDER EntryKind
// clang-format off
constexpr Layout layouts[] = {
    // length  elements, in order
    { 6, {head, name, parameter, style, text, second}},                                      // labelled
    { 3, {head, name, parameter}},                                                           // caption
    { 9, {head, name, parameter, style, marker, text, nil, nil, choices}},                   // field
    { 2, {head, name}},                                                                      // marker
    {11, {head, name, parameter, style_linked, style, t, text, nil, text, nil, nil}},        // linked
    { 7, {head, name, parameter, style, nil, text, t}},                                      // flag
    { 0, {}},                                                                                // listed
};
// clang-format on

class FormBuilder {
 public:
  explicit FormBuilder(const FormRoles& roles) : r_(roles), m_(*roles.module) {}

  // NIL_K (-1) yields NIL; any other value must be a valid index into the module's VV.
  LAOBJ* constant(int k) const { return k == NIL_K ? LSYMBOL::Snil : m_.VV[k]; }

  // Conses from the last choice back, so the list keeps table order; an empty span gives NIL.
  LAOBJ* choice_list(std::span<const Choice> choices) const {
    LAOBJ* list = LSYMBOL::Snil;
    for (auto c = choices.rbegin(); c != choices.rend(); ++c) {
      LAOBJ* items[] = {constant(c->first), constant(c->second), constant(c->third)};
      // Each choice becomes its own fresh three-element list.
      list = cons(fresh_list(items, 3), list);
    }
    return list;
  }

  LAOBJ* entry(const Entry& e) const {
    // Listed entries skip the layouts and become their constants in order, NIL when there are
    // none.
    if (e.kind == EntryKind::listed) {
      LAOBJ* list = LSYMBOL::Snil;
      for (auto k = e.constants.rbegin(); k != e.constants.rend(); ++k) list = cons(constant(*k), list);
      return list;
    }
    // Indexed by the enum value, so the layouts table must stay in EntryKind order.
    const Layout& layout = layouts[static_cast<int>(e.kind)];
    LAOBJ* items[longest_entry];
    // For example, a caption entry gives (caption_entry_kind name parameter) from its
    // three-element layout.
    for (int i = 0; i < layout.length; ++i) items[i] = element(e, layout.elements[i]);
    return fresh_list(items, layout.length);
  }

  LAOBJ* entry_list(std::span<const Entry> entries) const {
    LAOBJ* list = LSYMBOL::Snil;
    // Entries are consed in reverse, so the entry list keeps table order.
    for (auto e = entries.rbegin(); e != entries.rend(); ++e) list = cons(entry(*e), list);
    return list;
  }

  // (section trailer closing), or (section closing) without the trailer.
  LAOBJ* declaration(int title, std::span<const Entry> entries, bool trailer) const {
    LAOBJ* section[] = {constant(r_.form_section_kind), constant(title), entry_list(entries)};
    LAOBJ* trailer_items[] = {constant(r_.form_trailer_head), constant(r_.form_trailer_tail)};
    LAOBJ* closing_items[] = {constant(r_.form_closing_token)};
    // The list is built from its end: first (closing), then the trailer in front of it, then the
    // section at the head. With the trailer this gives ((kind title entries) (head tail)
    // (closing)).
    LAOBJ* closing = fresh_list(closing_items, 1);
    LAOBJ* rest = cons(closing, LSYMBOL::Snil);
    if (trailer) rest = cons(fresh_list(trailer_items, 2), rest);
    return cons(fresh_list(section, 3), rest);
  }

 private:
  LAOBJ* element(const Entry& e, From from) const {
    switch (from) {
      case head:
        return constant(head_of(e.kind));
      case name:
        return constant(e.name);
      case parameter:
        return constant(e.parameter);
      case style:
        return constant(e.style);
      case text:
        return constant(e.text);
      case second:
        return constant(e.second);
      case nil:
        return LSYMBOL::Snil;
      case t:
        return LSYMBOL::St;
      case marker:
        return constant(r_.field_entry_marker);
      case style_linked:
        return constant(r_.labelled_style_linked);
      case choices:
        // A field entry without choices ends in T rather than an empty list.
        return e.choices.empty() ? LSYMBOL::St : choice_list(e.choices);
    }
    // Reached only for a value outside From; it yields NIL.
    return LSYMBOL::Snil;
  }

  int head_of(EntryKind kind) const {
    switch (kind) {
      case EntryKind::labelled:
        return r_.labelled_entry_kind;
      case EntryKind::caption:
        return r_.caption_entry_kind;
      case EntryKind::field:
        return r_.field_entry_kind;
      case EntryKind::marker:
        return r_.marker_entry_kind;
      case EntryKind::linked:
        return r_.linked_entry_kind;
      case EntryKind::flag:
        return r_.flag_entry_kind;
      case EntryKind::listed:
        break;
    }
    // Listed entries are handled in entry before layouts are read, so this fallback gives the
    // labelled head.
    return r_.labelled_entry_kind;
  }

  const FormRoles& r_;
  const Module& m_;
};

}  // namespace

LAOBJ* fresh_list(LAOBJ* const* items, int n) {
  LAOBJ* list = LSYMBOL::Snil;
  // Counts down from n so consing keeps the items' order: items a, b, c give (a b c), and an n of
  // 0 gives NIL.
  for (int i = n; i > 0; --i) list = cons(items[i - 1], list);
  return list;
}

void run_form(const FormRoles& r, std::span<const FormStep> steps) {
  // Zero declared arguments: the frame checks through VS::check that the form function got none.
  Frame f(*r.module, 0);
  FormBuilder b(r);
  auto K = [&](int k) { return b.constant(k); };
  // Set before each step's call, so only the final step's call becomes a tail call.
  bool last = false;
  // The last step's call is the tail call: its values are the function's.
  auto call = [&](int operation, std::initializer_list<LAOBJ*> operands) {
    if (last)
      f.tail_call(operation, operands);
    else
      f.call(operation, operands);
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const FormStep& s = steps[i];
    last = i + 1 == steps.size();
    switch (s.op) {
      case FormOp::describe:
      case FormOp::describe_untrailed:
      case FormOp::describe_ready: {
        LAOBJ* declaration =
            s.op == FormOp::describe_ready ? K(s.c) : b.declaration(s.c, s.entries, s.op == FormOp::describe);
        // form_option_value is passed twice, once after each of the first two option keys.
        call(r.make_form_description,
             {K(s.a), K(s.b), declaration, K(r.form_option_key), K(r.form_option_value), K(r.form_second_option_key),
              K(r.form_option_value), K(r.form_tail_option_key), K(s.d)});
        break;
      }
      case FormOp::subsection:
        call(r.make_form_subsection, {K(s.a), K(s.b), LSYMBOL::Snil, K(r.form_section_kind), LSYMBOL::Snil,
                                      LSYMBOL::Snil, K(r.form_subsection_constant), K(r.labelled_style_closing),
                                      b.entry_list(s.entries), K(r.form_option_key), K(r.form_option_value)});
        break;
      case FormOp::hide:
        call(r.hide_form_subsection, {K(s.a)});
        break;
      case FormOp::show:
        call(r.show_form_subsection, {K(s.a)});
        break;
      case FormOp::item_options:
        call(r.set_item_options, {K(s.a), K(s.b), K(s.c)});
        break;
    }
  }
  // With no steps no tail call leaves a value, so NIL is returned.
  if (steps.empty()) f.return_value(LSYMBOL::Snil);
}

}  // namespace kit
