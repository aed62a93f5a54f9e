/*
 * Runs a step handler's table of PanelCall rows. HandlerRun sets up the handler's frame and
 * expands each row into host panel calls, using the command's fixed operands. The final call of
 * the last row is made as a tail call, so its values become the handler's values. A row that reads
 * a form field keeps the value in read_, and a later choice_again row reuses it. run_handler is
 * the one entry point, and it builds a fresh HandlerRun for each run.
 */
#include "kit/handlers.h"

#include <type_traits>

#include "kit/frame.h"

namespace kit {
namespace {

// The table is indexed from small_fixnum_offset, so a negative k such as panel_insert_first_offset
// (-210) reads below that offset.
LAOBJ* fixnum_of(int k) { return small_fixnum_table[small_fixnum_offset + k]; }

// One run of a handler: its frame, the command's fixed operands and the
// value of its latest get_form_field.
class HandlerRun {
 public:
  // Members are initialised in declaration order, so r_ reads c_ and m_ reads r_ after they are
  // set; reordering the fields would break this.
  explicit HandlerRun(const PanelCommand& c) : c_(c), r_(*c.roles), m_(*r_.module), f_(m_, 0) {}

  void run(std::span<const PanelCall> calls) {
    // With no rows, no host call is made and the handler's value is NIL.
    if (calls.empty()) {
      f_.return_value(LSYMBOL::Snil);
      return;
    }
    for (std::size_t i = 0; i < calls.size(); ++i) {
      // Only the last row may end in a tail call, and call() reads this flag to decide.
      last_row_ = i + 1 == calls.size();
      step(calls[i]);
    }
  }

 private:
  // Maps a constant column to its object; NIL_K in a column yields NIL rather than indexing VV.
  LAOBJ* K(int k) const { return k == NIL_K ? LSYMBOL::Snil : m_.VV[k]; }

  // A host call.  The final call of the last row is the handler's tail call;
  // every other call's first value comes back.
  LAOBJ* call(int operation, std::initializer_list<LAOBJ*> operands, bool final = true) {
    // A tail call passes the frame's values on to the operation, so nothing comes back here. Reads
    // and preparatory calls whose value is needed pass final = false.
    if (final && last_row_) {
      f_.tail_call(operation, operands);
      return nullptr;
    }
    return f_.call(operation, operands);
  }

  LAOBJ* form_function() const { return symbol_function(m_.VV[c_.form_function]); }

  // The read is never the tail call; only add_choice_entry_item may be, and only when final is
  // set.
  void choice_row(int text, int entry, int second_text, int field, bool final = true) {
    read_ = call(r_.get_form_field, {K(r_.field_key_keyword), K(field)}, false);
    call(r_.add_choice_entry_item, {K(text), K(entry), K(second_text), read_}, final);
  }

  void step(const PanelCall& s) {
    using enum PanelOp;
    switch (s.op) {
      case restore_state: {
        LAOBJ* state = call(r_.get_saved_panel_state, {}, false);
        call(r_.restore_panel_state, {state});
        return;
      }
      case restore_message: {
        LAOBJ* text = call(r_.get_saved_panel_message, {}, false);
        call(r_.show_panel_message, {text});
        return;
      }
      case attach:
        call(r_.attach_form_builder, {K(c_.form_tag), form_function()});
        return;
      case detach:
        call(r_.detach_form_builder, {K(c_.form_tag), form_function()});
        return;
      case row:
        call(r_.begin_panel_row, {K(s.a)});
        return;
      case label:
        call(r_.add_panel_row_label, {K(s.a)});
        return;
      case separator:
        call(r_.add_panel_separator, {});
        return;
      case insert_separator:
        // A row may name its own operation in a; a value of 0 keeps add_insert_separator.
        call(s.a != 0 ? s.a : r_.add_insert_separator, {});
        return;
      case end_layout:
        call(r_.end_panel_layout, {});
        return;
      case tag_first:
        call(r_.notify_panel_tag_first, {K(c_.panel_tag)});
        return;
      case tag_second:
        call(r_.notify_panel_tag_second, {K(c_.panel_tag)});
        return;
      case field:
        call(r_.add_field_item, {K(s.a), K(s.b)});
        return;
      case flag_entry:
        call(r_.add_flag_entry_item, {K(s.a), K(s.b), K(s.c)});
        return;
      case entry:
        call(r_.add_form_entry_item, {K(s.a), K(s.b), K(s.c)});
        return;
      case linked:
        call(r_.add_linked_option_item,
             {K(c_.command), K(s.a), K(s.b), K(s.c), K(s.d), K(s.e), operand_value(m_, c_.linked_tail[0]),
              s.f != 0 ? K(s.f) : operand_value(m_, c_.linked_tail[1]), operand_value(m_, c_.linked_tail[2])});
        return;
      case choice:
        choice_row(s.a, s.b, s.c, s.d);
        return;
      case choice_again:
        call(r_.add_choice_entry_item, {K(s.a), K(s.b), K(s.c), read_});
        return;
      case record_key:
        call(r_.add_record_key_item, {K(s.a), K(s.b), K(s.c), K(s.d)});
        return;
      case message:
        call(r_.show_panel_message, {K(s.a)});
        return;
      case insert: {
        // Builds (a panel_insert_kind -210 -50) as a fresh list for each call.
        LAOBJ* items[] = {K(s.a), K(r_.panel_insert_kind), fixnum_of(panel_insert_first_offset),
                          fixnum_of(panel_insert_second_offset)};
        call(s.b != 0 ? s.b : r_.place_panel_insert, {fresh_list(items, 4)});
        return;
      }
      case refresh: {
        // The update is never the tail call; on the last handler row, the last choice row is.
        call(r_.update_command_values, {K(c_.command)}, false);
        int shown_count = 0;
        // Counts the refresh choices up to the array's three slots, stopping at the first slot
        // whose entry is 0.
        while (shown_count < static_cast<int>(std::extent_v<decltype(PanelCommand::refresh)>) &&
               c_.refresh[shown_count].entry != 0)
          ++shown_count;
        for (int i = 0; i < shown_count; ++i) {
          // Two consecutive texts per choice row, from a on.
          int text = s.a + 2 * i;
          // With a = 10 and two choices, the rows are (10, e1, 11, f1) and (12, e2, 13, f2), and
          // only the second may be the tail call.
          choice_row(text, c_.refresh[i].entry, text + 1, c_.refresh[i].field, i + 1 == shown_count);
        }
        return;
      }
      case show_subsection:
        call(r_.show_form_subsection, {K(s.a)});
        return;
      case hide_subsection:
        call(r_.hide_form_subsection, {K(s.a)});
        return;
      case switch_subsection: {
        read_ = call(r_.get_form_field, {K(r_.field_key_keyword), K(s.b)}, false);
        // The option is looked up with getf in the field's value, then compared with string=
        // against constant c. A non-NIL result shows subsection a; otherwise a is hidden.
        LAOBJ* option = f_.call_primitive(Lgetf, {read_, K(r_.choice_option_key)});
        bool chosen = f_.call_primitive(Lstring_eq, {option, K(s.c)}) != LSYMBOL::Snil;
        call(chosen ? r_.show_form_subsection : r_.hide_form_subsection, {K(s.a)});
        return;
      }
      case switch_listed:
        switch_listed_subsections(s);
        return;
      case mode_item: {
        // add_mode_item is never the tail call; on the last row, set_mode_item_value is.
        call(r_.add_mode_item, {K(c_.mode_helper)}, false);
        call(r_.set_mode_item_value, {s.a != 0 ? K(s.a) : symbol_value(m_.VV[c_.mode_global])});
        return;
      }
      case mode_trigger:
        call(r_.trigger_mode_helper, {K(c_.mode_helper)});
        return;
    }
  }

  // The subsection of a two-element designator list that matches the chosen
  // option: every other one hidden first, then the matching one shown.  None
  // of these calls is the handler's tail call; when the switch ends the
  // handler, its value is that of the last call it made.
  void switch_listed_subsections(const PanelCall& s) {
    // The designator list b is indexed 0 and 1.
    constexpr int designated = 2;
    read_ = call(r_.get_form_field, {K(r_.field_key_keyword), K(s.c)}, false);
    LAOBJ* option = f_.call_primitive(Lgetf, {read_, K(r_.choice_option_key)});
    LAOBJ* p = call(r_.find_list_position, {option, K(s.a), K(s.d), symbol_function(K(s.e))}, false);
    // When p is NIL, no subsection changes and last stays NIL, which then becomes the handler's
    // value on the last row.
    LAOBJ* last = p;
    if (p != LSYMBOL::Snil) {
      // For example, p = 1 hides element 0 of b and then shows element 1; every hide comes before
      // the show.
      for (int i = 0; number_compare(fixnum_of(i), fixnum_of(designated)) < 0; ++i)
        if (number_compare(fixnum_of(i), p) != 0) last = call(r_.hide_form_subsection, {element(K(s.b), i)}, false);
      for (int i = 0; number_compare(fixnum_of(i), fixnum_of(designated)) < 0; ++i)
        if (number_compare(fixnum_of(i), p) == 0) last = call(r_.show_form_subsection, {element(K(s.b), i)}, false);
    }
    // None of these calls was a tail call, so on the last row the handler's value is set here.
    if (last_row_) f_.return_value(last);
  }

  // Element i of a list (NIL past its end or a dotted tail).
  static LAOBJ* element(LAOBJ* list, int i) {
    // Stops at the first non-cons, so a short or dotted list gives NIL for any position past its
    // conses.
    for (; i > 0 && list->type == LType::Cons; --i) list = cdr(list);
    return list->type == LType::Cons ? car(list) : LSYMBOL::Snil;
  }

  const PanelCommand& c_;
  const PanelRoles& r_;
  Module& m_;
  Frame f_;
  bool last_row_ = false;
  // Starts as NIL, so a choice_again with no earlier read passes NIL; every later get_form_field
  // overwrites it.
  LAOBJ* read_ = LSYMBOL::Snil;
};

}  // namespace

// Each invocation gets its own HandlerRun, so read_ and last_row_ start afresh.
void run_handler(const PanelCommand& command, std::span<const PanelCall> calls) { HandlerRun(command).run(calls); }

}  // namespace kit
