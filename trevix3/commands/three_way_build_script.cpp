// three_way_build: the build script of three_way_build_command.  It saves the
// current object and the host mode, makes its object the current one, saves
// the work context, creates one element, adds a circle at the given distance
// along the x axis from the projection of the given position, runs the
// profile steps of its variant, attaches a named item to the object, finishes
// the result and gives the saved states back.  Reading states, carrying the
// position and making points run unguarded; every other operation is a
// guarded step, whose operands are made inside it.
#include "trevix3/commands/build_frame.h"
#include "trevix3/commands/three_way_build.h"

namespace trevix3::three_way_build {
namespace {

using kit::A;
using kit::C;
using kit::G;

// The script's nine arguments, by role.
enum Argument : int {
  amount = 1,      // the circle's x offset and size
  amount_switch,   // when set, the first two variants take their fixed amount
  variant_amount,  // the amount of the first two variants
  object,          // the current object while the script runs
  create_operand,  // the sixth operand of the create step
  third_amount,    // the amount of the third variant
  position,        // carried into the new work context
  create_source,   // the first operand of make_create_operand
  variant,         // which profile steps run (string=)
  argument_count = variant,
};

// Host operations of the script (symbol constants of trevix3).
constexpr int make_create_operand = 5991;
constexpr int create_named_element = 5992;
constexpr int transform_position = 5993;
constexpr int project_to_point_2d = 5994;
constexpr int add_points = 5995;
constexpr int add_circle = 5996;
constexpr int apply_profile_to_object_by_amount = 5997;
constexpr int attach_named_item_to_object = 5998;
constexpr int finish_named_result = 5999;
constexpr int point_2d = 5705;

// Globals: the work context after the create step, the position carried into
// it and then projected, and the circle's centre.
constexpr int fresh_work_context = 531;
constexpr int carried_position = 532;
constexpr int circle_centre = 536;  // picked_position_param, a parameter of other commands

// The frame positions are given in, and the keys around it.
constexpr int transform_from_key = 533;
constexpr int fixed_frame = 534;
constexpr int transform_to_key = 535;

// The amount of the first two variants while the amount switch is set.
constexpr int fixed_variant_amount = 538;

// One variant's profile step: the variant it runs for, and the operands of
// apply_profile_to_object_by_amount before its amount.
struct VariantStep {
  int variant;
  int key;
  int second_key;
  bool third;  // the third variant's amount: argument 6, not the variant amount
};
// clang-format off
constexpr VariantStep variant_steps[] = {
    // variant key  second key third
    {539,      541, 542,       false},
    {543,      544, 542,       false},
    {545,      546, 547,       true},
};
// clang-format on
constexpr int profile_name = 540;

}  // namespace

void build_script() {
  kit::BuildScript s(module, step_roles, argument_count);
  kit::Frame& f = s.frame();
  s.run(kit::save_all_states, [&] {
    s.save_states(kit::save_current_object | kit::save_host_mode);
    s.step(step_roles.set_host_mode, {C(step_roles.script_host_mode)});
    s.step(step_roles.set_current_object, {A(object)});
    s.save_states(kit::save_work_context);
    s.step_of_calls([&] {
      LAOBJ* operand = s.call(make_create_operand, {s.arg(create_source), s.arg(position)});
      s.call(create_named_element,
             {f.k(525), f.k(526), f.k(527), f.k(528), f.k(529), s.arg(create_operand), f.k(530), operand});
    });
    s.call_into(fresh_work_context, step_roles.get_work_context, {});
    s.call_into(carried_position, transform_position,
                {s.arg(position), f.k(transform_from_key), f.k(fixed_frame), f.k(transform_to_key),
                 s.global(fresh_work_context)});
    s.call_into(carried_position, project_to_point_2d, {s.global(carried_position)});
    LAOBJ* along_x = s.call(point_2d, {s.arg(amount), kit::fixnum(0)});
    s.call_into(circle_centre, add_points, {s.global(carried_position), along_x});
    s.step(add_circle, {C(537), G(circle_centre), A(amount)});
    LAOBJ* amount_of_variant =
        s.arg(amount_switch) != LSYMBOL::Snil ? f.k(fixed_variant_amount) : s.arg(variant_amount);
    for (const VariantStep& v : variant_steps) {
      if (f.call_primitive(Lstring_eq, {s.arg(variant), f.k(v.variant)}) == LSYMBOL::Snil) continue;
      s.step_of_calls([&] {
        s.call(apply_profile_to_object_by_amount,
               {f.k(profile_name), f.k(mk::object_field_type), f.k(v.key), f.k(v.second_key),
                v.third ? s.arg(third_amount) : amount_of_variant});
      });
    }
    s.step(attach_named_item_to_object, {C(548), A(object), C(549), C(550), C(551), C(552)});
    s.step(finish_named_result, {C(553)});
  });
}

}  // namespace trevix3::three_way_build
