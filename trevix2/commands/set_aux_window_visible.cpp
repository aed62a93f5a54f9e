// set_aux_window_visible: shows a command's auxiliary window (creating it the
// first time it is needed) or hides it, and keeps the linked item's option in
// step: the window itself while shown, the hidden value while hidden.  trevix3
// reaches it by symbol, so its six arguments are fixed.
#include "kit/frame.h"
#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/build_scripts.h"
#include "trevix2/commands/module.h"

namespace trevix2 {
namespace {

enum : int {
  visible = 1,
  window,
  creation_operand,
  hidden_value,
  creation_option_value,
  linked_item,
  parameter_count = linked_item,
};

// The item option pair (keyword 3801 with 3802) and the keyword under which
// the linked item holds the window's state; the other keywords of the window
// are operands of the create call only.
constexpr int option_keyword = 3801;
constexpr int option_value = 3802;
constexpr int state_keyword = 3803;

LAOBJ* fixnum(int k) { return small_fixnum_table[small_fixnum_offset + k]; }

}  // namespace

void set_aux_window_visible() {
  kit::Frame f(module, parameter_count);
  LAOBJ** VV = module.VV;
  if (f.arg(visible) == LSYMBOL::Snil) {
    f.call(op::set_item_options,
           {f.arg(linked_item), VV[option_keyword], VV[option_value], VV[state_keyword], f.arg(hidden_value)});
    f.tail_call(op::hide_aux_window, {f.arg(window), fixnum(0)});
    return;
  }
  if (f.call(op::aux_window_exists, {f.arg(window)}) == LSYMBOL::Snil) {
    // clang-format off
    f.call(op::create_aux_window,
           {f.arg(window), f.arg(creation_operand),
            VV[option_keyword], VV[option_value],        // pair 1
            VV[state_keyword],  f.arg(hidden_value),     // pair 2
            VV[3804],           fixnum(100),             // pair 3
            VV[3805],           fixnum(204),             // pair 4
            VV[3806],           VV[3807],                // pair 5
            VV[3808],           f.arg(creation_option_value),  // pair 6
            VV[3809],           VV[3810],                // pair 7
            VV[3811],           VV[3812]});              // pair 8
    // clang-format on
  }
  f.call(op::show_aux_window, {f.arg(window), fixnum(0)});
  f.tail_call(op::set_item_options,
              {f.arg(linked_item), VV[option_keyword], VV[option_value], VV[state_keyword], f.arg(window)});
}

}  // namespace trevix2
