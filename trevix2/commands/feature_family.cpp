// The feature family's own local functions, written once for the four
// feature commands (feature_family.h).
#include "trevix2/commands/feature_family.h"

#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/constants.h"

namespace trevix2::feature {
namespace {

using family::NIL;
using family::T;
using family::var;
using family::vv;

using family::global;
using family::set_global;

// The divisor of the sizes a build trigger halves.
constexpr int size_divisor = 2;

}  // namespace

void switch_choices(const family::Member& f, const ChoiceSwitch& s, LAOBJ** cells) {
  kit::Closure c = family::enter(f, cells, kit::optional(1));
  const ChoiceSwitchRow& row = numerically_equal(var(c, s.choice), 0) ? s.zero : s.other;
  family::raise_change_flag();
  LAOBJ* choices = global(row.dependent_choices);
  c.funcall(f.cells.store_choice, {vv(s.dependent), choices});
  set_global(s.last_choices, choices);
  set_global(s.last_choice, kit::fixnum(row.remembered_choice));
  set_global(s.last_dependent, kit::fixnum(row.remembered_dependent));
  c.return_value(kit::fixnum(row.remembered_dependent));
}

void switch_type(const family::Member& f, const TypeSwitch& s, LAOBJ** cells) {
  kit::Closure c = family::enter(f, cells, kit::optional(1));
  LAOBJ* value = numerically_equal(var(c, s.type), s.second_type) ? NIL : vv(s.second_default);
  for (const SecondValue& second : s.second) {
    var(c, second.variable) = value;
    family::fill(c, f, second.parameter);
  }
  c.return_value(family::raise_change_flag());
}

void run_build(const family::Member& f, const BuildTrigger& t, LAOBJ** cells) {
  kit::Closure c = family::enter_fixed(f, cells, 0);
  if (!family::change_pending()) return c.return_value(NIL);
  for (const family::TableRead& read : t.table_reads) family::read_table(c, read, t.size);
  // A value the build computes with is missing (or no number): the build is
  // refused before any of its calls, each missing value's parameter is
  // reported, and the change flag stays raised so that the change is built
  // once it is there.
  bool refused = false;
  for (const RequiredValue& r : t.required) {
    if (is_number(var(c, r.variable))) continue;
    family::shared::report_parameter(c, f, r.parameter);
    refused = true;
  }
  if (t.missing != nullptr) {
    if (int parameter = t.missing(c); parameter != 0) {
      family::shared::report_parameter(c, f, parameter);
      refused = true;
    }
  }
  if (refused) return c.return_value(NIL);

  for (const SizeSetting& s : t.size_settings) {
    LAOBJ* value =
        s.halved != 0 ? c.call_primitive(Ldivide, {var(c, s.halved), kit::fixnum(size_divisor)}) : kit::fixnum(0);
    set_global(s.global, value);
  }
  LAOBJ* arguments[kit::call_staging_slots];
  LAOBJ** a = arguments;
  for (const family::BuildArgument& b : t.arguments) *a++ = family::build_argument(c, b);
  c.call_staged(t.build_script, arguments, a);
  c.return_value(family::lower_change_flag());
}

}  // namespace trevix2::feature
