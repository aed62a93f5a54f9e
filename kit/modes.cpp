// The one mode-helper body (modes.h).
#include "kit/modes.h"

#include "kit/command.h"

namespace kit {
namespace {

// Whether a setting read from a form field selects a case that wants k.  A
// field that holds no number (NIL, a symbol, a string, a list) matches no
// case, so the helper sets nothing: only numbers are compared.
bool selects(LAOBJ* setting, int k) { return host_number(setting) && number_compare(setting, fixnum(k)) == 0; }

}  // namespace

void run_mode_helper(const ModeRoles& r, const ModeHelper& h) {
  Module& m = *r.module;
  // Any number of arguments, none of them read.
  Frame f(m, any_count());
  auto read = [&](int field) { return f.call(r.get_form_field, {m.VV[r.field_key_keyword], m.VV[field]}); };
  auto set = [&](const ModeCase& c) {
    if (h.action_global != 0) setq(m.VV[h.action_global], m.VV[c.action]);
    int second = c.global != 0 ? c.global : h.table_global;
    if (second != 0) setq(m.VV[second], m.VV[c.value]);
  };
  const ModeCase* selected = nullptr;
  LAOBJ* first = LSYMBOL::Snil;
  for (const ModeCase& c : h.cases) {
    first = read(h.first_field);
    if (!selects(first, c.first)) continue;
    if (h.second_field != 0 && !selects(read(h.second_field), c.second)) continue;
    set(c);
    selected = &c;
  }
  // The field already read decides `otherwise`: a number that no case took.
  if (selected == nullptr && h.otherwise != nullptr && host_number(first)) {
    set(*h.otherwise);
    selected = h.otherwise;
  }
  switch (h.run) {
    case ModeRun::action_global:
      return f.tail_call(r.run_named_action, {symbol_value(m.VV[h.action_global])});
    case ModeRun::constants: {
      LAOBJ* operands[call_staging_slots];
      LAOBJ** p = operands;
      for (int k : h.constants) *p++ = m.VV[k];
      return f.tail_call_staged(r.run_named_action, operands, p);
    }
    case ModeRun::case_action:
      if (selected == nullptr) return f.return_value(LSYMBOL::Snil);
      return f.tail_call(r.run_named_action, {m.VV[selected->action]});
  }
}

}  // namespace kit
