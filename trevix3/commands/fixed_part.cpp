// The fixed part commands' build trigger (fixed_part.h).
#include "trevix3/commands/fixed_part.h"

namespace trevix3::fixed_part {

void build_trigger(const direct_entry::Command& d, const BuildTrigger& t, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(d.member, cells, 0);
  LAOBJ* flag = family::global(k::change_pending_flag);
  auto lower_flag = [] { family::set_global(k::change_pending_flag, kit::fixnum(0)); };
  // Only a pending change builds; a flag that holds no number is none.
  if (kit::host_number(flag) && number_compare(flag, kit::fixnum(1)) == 0)
    c.call(t.build_script, {family::var(c, position_value), family::var(c, target_value), family::var(c, items_value)});
  if (t.lowers_flag_at_once) lower_flag();
  LAOBJ*& target = family::var(c, target_value);
  target = direct_entry::lookup_target(c, t.lookup);
  family::fill(c, d.member, direct_entry::target_object_param);
  if (!t.lowers_flag_at_once) lower_flag();
  c.return_value(t.gives_target ? target : kit::fixnum(0));
}

}  // namespace trevix3::fixed_part
