// Form descriptions as data.  A form function describes its command's panel
// form to the host: it builds a declaration of nested lists from constants,
// fresh at every call, and hands it to `make_form_description`; forms with
// subsections hand their entries over in `make_form_subsection` calls and may
// hide or show a subsection at once.  A form function is a table of
// `FormStep`s run by `run_form`; its entries are tables of `Entry` rows, each
// laid out by the one layout of its kind.
#pragma once

#include <span>

#include "kit/module.h"

namespace kit {

// In a constant column of a table: NIL in place of a constant.
inline constexpr int NIL_K = -1;

// The constants one module uses for the fixed roles of its forms.
struct FormRoles {
  Module* module;
  // host operations
  int make_form_description;
  int make_form_subsection;
  int hide_form_subsection;
  int show_form_subsection;
  int set_item_options;
  // the frame of a declaration
  int form_section_kind;
  int form_trailer_head;
  int form_trailer_tail;
  int form_closing_token;
  // option operands of make_form_description and make_form_subsection
  int form_option_key;
  int form_option_value;
  int form_second_option_key;
  int form_tail_option_key;
  int form_subsection_constant;  // 7th operand of every make_form_subsection
  // heads of the entry kinds
  int labelled_entry_kind;
  int caption_entry_kind;
  int field_entry_kind;
  int marker_entry_kind;
  int linked_entry_kind;
  int flag_entry_kind;
  // fixed elements inside entries
  int labelled_style_linked;   // 4th element of a linked entry
  int labelled_style_closing;  // also the 8th operand of make_form_subsection
  int field_entry_marker;      // 5th element of a field entry
};

// One choice of a choice list: a three-element list of constants.
struct Choice {
  int first;
  int second;
  int third;
};

// ORDER EntryKind: the layouts in forms.cpp follow this order.
enum class EntryKind : unsigned char { labelled, caption, field, marker, linked, flag, listed };

// One form entry.  Which columns an entry uses, and where each lands in the
// entry's list, is the layout of its kind:
//   labelled  (kind name parameter style text second)      second may be NIL
//   caption   (kind name parameter)                         its two per-entry constants
//   field     (kind name parameter style marker text NIL NIL choices-or-T)
//   marker    (kind name)                                   its one per-entry constant
//   linked    (kind name parameter style-linked style T text NIL text NIL NIL)
//   flag      (kind name parameter style NIL text T)
//   listed    (its constants, in order)                     an entry of no fixed kind
// `style` is the style of a labelled entry, the field type of a field or
// linked entry and the 4th element of a flag entry.  A field entry ends with
// its choice list when it has one, else with T.  Tables write entries with
// the makers below, one per kind.
struct Entry {
  EntryKind kind;
  int name;
  int parameter = 0;
  int style = 0;
  int text = 0;
  int second = 0;
  std::span<const Choice> choices = {};
  std::span<const int> constants = {};  // a listed entry's elements
};

constexpr Entry labelled_entry(int name, int parameter, int style, int text, int second) {
  return {EntryKind::labelled, name, parameter, style, text, second};
}
constexpr Entry caption_entry(int first, int second) { return {EntryKind::caption, first, second}; }
constexpr Entry field_entry(int name, int parameter, int type, int text, std::span<const Choice> choices = {}) {
  return {EntryKind::field, name, parameter, type, text, 0, choices};
}
constexpr Entry marker_entry(int constant) { return {EntryKind::marker, constant}; }
constexpr Entry linked_entry(int name, int parameter, int type, int text) {
  return {EntryKind::linked, name, parameter, type, text};
}
constexpr Entry flag_entry(int name, int constant, int fourth, int text) {
  return {EntryKind::flag, name, constant, fourth, text};
}
constexpr Entry listed_entry(std::span<const int> constants) {
  return {EntryKind::listed, 0, 0, 0, 0, 0, {}, constants};
}

// What one step of a form function does with its operands a to d.
enum class FormOp : unsigned char {
  describe,            // make_form_description (a, b, (section trailer closing), options, d)
                       //   where section = (form_section_kind c entries)
  describe_untrailed,  // the same with the declaration (section closing)
  describe_ready,      // make_form_description (a, b, constant c, options, d)
  subsection,          // make_form_subsection (a, b, NIL, form_section_kind, NIL, NIL,
                       //   form_subsection_constant, labelled_style_closing, entries,
                       //   form_option_key, form_option_value)
  hide,                // hide_form_subsection (a)
  show,                // show_form_subsection (a)
  item_options,        // set_item_options (a, b, c)
};

// One host call of a form function.  The options of make_form_description
// are form_option_key, form_option_value, form_second_option_key,
// form_option_value, form_tail_option_key, in that order.  Tables write
// steps with the makers below, in the order the calls are made.
struct FormStep {
  FormOp op;
  int a = 0;
  int b = 0;
  int c = 0;
  int d = 0;
  std::span<const Entry> entries = {};
};

// make_form_description with a declaration built from the section's title
// and entries, with or without the trailer.
constexpr FormStep describe_form(int name, int form_name, int title, std::span<const Entry> entries, int tail_value) {
  return {FormOp::describe, name, form_name, title, tail_value, entries};
}
constexpr FormStep describe_form_untrailed(int name, int form_name, int title, std::span<const Entry> entries,
                                           int tail_value) {
  return {FormOp::describe_untrailed, name, form_name, title, tail_value, entries};
}
// make_form_description with one ready constant in place of the declaration.
constexpr FormStep describe_form_ready(int name, int form_name, int ready, int tail_value) {
  return {FormOp::describe_ready, name, form_name, ready, tail_value};
}
constexpr FormStep form_subsection(int first_name, int second_name, std::span<const Entry> entries) {
  return {FormOp::subsection, first_name, second_name, 0, 0, entries};
}
constexpr FormStep hide_subsection(int designator) { return {FormOp::hide, designator}; }
constexpr FormStep show_subsection(int designator) { return {FormOp::show, designator}; }
constexpr FormStep item_options(int item, int key, int value) { return {FormOp::item_options, item, key, value}; }

// The body of a form function: checks that it got no arguments, then makes
// the steps' host calls in order, each list built afresh; the last call is a
// tail call whose values are the function's values.
void run_form(const FormRoles& roles, std::span<const FormStep> steps);

// A command's form function: its steps run with the module's roles.
template <const FormRoles& R, const auto& Steps>
void form_function() {
  run_form(R, Steps);
}

// A fresh list of `n` objects, in order.
LAOBJ* fresh_list(LAOBJ* const* items, int n);

}  // namespace kit
