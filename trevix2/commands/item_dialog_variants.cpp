// The setters of the item dialog variants, written once for the three of
// them (item_dialog_variants.h).
#include "trevix2/commands/item_dialog_variants.h"

namespace trevix2::item_dialog {
namespace {

using family::global;
using family::NIL;
using family::set_global;
using family::T;
using family::vv;

constexpr int variant_marked = 0;

}  // namespace

void use_base_link(const family::Member& d, LAOBJ** cells) {
  kit::Closure c = family::enter(d, cells, kit::optional(1));
  family::raise_change_flag();
  set_global(k::build_variant_flag, kit::fixnum(variant_marked));
  c.return_value(kit::fixnum(variant_marked));
}

void enable_form_closing(const family::Member& d, LAOBJ** cells, int update_state, int enabled) {
  kit::Closure c = family::enter(d, cells, kit::optional(1));
  family::raise_change_flag();
  c.tail_funcall(update_state, {vv(form_closing_param), vv(family::record_source_keyword), enabled != 0 ? T : NIL});
}

}  // namespace trevix2::item_dialog
