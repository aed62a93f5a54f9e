// draw_slot_outline: the outline of one slot about two centres p and q in the
// current work plane: a side on either side of the segment pq, parallel to it
// and w / c1289 away, and a half-circle arc about each centre joining the
// ends of the sides; beside it the axis pq and one radius at each centre as
// auxiliary lines.  The offset vector o is worked out unguarded; the seven
// drawing calls, with the offset points they take, are one guarded step.
#include "trevix2/commands/build_frame.h"
#include "trevix2/commands/build_scripts.h"
#include "trevix2/commands/module.h"

namespace trevix2 {
namespace {

using kit::fixnum;

// The parameters, by position.
enum : int {
  first_center = 1,  // p
  second_center,     // q
  outline_width,     // w
  parameter_count = outline_width,
};

// Host operations of the outline (symbol constants).
constexpr int subtract_points = 6422;
constexpr int normalize_vector = 6423;
constexpr int scale_vector = 6424;
constexpr int add_auxiliary_line = 6426;
constexpr int add_line = 6427;
constexpr int add_arc = 6428;

constexpr int width_divisor = 1289;  // o has length w / c1289
constexpr int line_kind = 1290;      // first operand of every line
constexpr int arc_kind = 1291;       // first operand of both arcs: centre, start, end

// A point operand of a drawing call: a centre, or a centre moved by o to the
// left (+o) or the right (-o) of the direction from p to q.
enum class At : unsigned char { p, q, p_plus_o, p_minus_o, q_plus_o, q_minus_o };

struct OutlineCall {
  int operation;
  int kind;
  int point_count;
  At points[3];
};

// The drawing calls of the guarded step, in order.
// clang-format off
constexpr OutlineCall outline_calls[] = {
    // operation           kind       points  operands after the kind
    {add_auxiliary_line,   line_kind, 2,      {At::p, At::q}},                          // 1 the axis
    {add_auxiliary_line,   line_kind, 2,      {At::p, At::p_plus_o}},                   // 2 radius at p
    {add_auxiliary_line,   line_kind, 2,      {At::q, At::q_plus_o}},                   // 3 radius at q
    {add_line,             line_kind, 2,      {At::p_plus_o, At::q_plus_o}},            // 4 side on the +o side
    {add_line,             line_kind, 2,      {At::p_minus_o, At::q_minus_o}},          // 5 side on the -o side
    {add_arc,              arc_kind,  3,      {At::p, At::p_plus_o, At::p_minus_o}},    // 6 end arc about p
    {add_arc,              arc_kind,  3,      {At::q, At::q_minus_o, At::q_plus_o}},    // 7 end arc about q
};
// clang-format on

// The point an operand stands for; an offset point is computed afresh by the
// host for every operand that needs it.
LAOBJ* point_at(kit::BuildScript& s, At at, LAOBJ* o) {
  switch (at) {
    case At::p:
      return s.arg(first_center);
    case At::q:
      return s.arg(second_center);
    case At::p_plus_o:
      return s.call(op::add_points, {s.arg(first_center), o});
    case At::p_minus_o:
      return s.call(subtract_points, {s.arg(first_center), o});
    case At::q_plus_o:
      return s.call(op::add_points, {s.arg(second_center), o});
    case At::q_minus_o:
      return s.call(subtract_points, {s.arg(second_center), o});
  }
  return LSYMBOL::Snil;
}

// o: the direction from p to q turned a quarter turn counter-clockwise,
// normalised and scaled to w / c1289.
LAOBJ* offset_vector(kit::BuildScript& s) {
  kit::Frame& f = s.frame();
  LAOBJ* point_type = s.value(kit::C(op::point_2d));
  LAOBJ* d = s.call(subtract_points, {s.arg(second_center), s.arg(first_center)});
  LAOBJ* minus_dy = number_negate(f.call_primitive(siLstructure_ref, {d, point_type, fixnum(1)}));
  LAOBJ* dx = f.call_primitive(siLstructure_ref, {d, point_type, fixnum(0)});
  LAOBJ* n = s.call(op::point_2d, {minus_dy, dx});
  LAOBJ* u = s.call(normalize_vector, {n});
  LAOBJ* scale = f.call_primitive(Ldivide, {s.arg(outline_width), s.value(kit::C(width_divisor))});
  return s.call(scale_vector, {u, scale});
}

void draw_outline(kit::BuildScript& s, LAOBJ* o) {
  for (const OutlineCall& c : outline_calls) {
    LAOBJ* operands[4] = {s.value(kit::C(c.kind))};
    for (int i = 0; i < c.point_count; ++i) operands[i + 1] = point_at(s, c.points[i], o);
    s.frame().call_staged(c.operation, operands, operands + 1 + c.point_count);
  }
}

}  // namespace

void draw_slot_outline() {
  kit::BuildScript s(module, step_roles, parameter_count);
  LAOBJ* o = offset_vector(s);
  s.frame().return_value(s.step_of_calls([&] { draw_outline(s, o); }));
}

}  // namespace trevix2
