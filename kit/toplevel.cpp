/*
 * Runs a module's initializer from tables of TopForm rows. initialize opens a frame of
 * initializer_frame slots on the value stack, runs each stretch through run_top_level, then puts
 * vs_base and vs_top back at the frame's base. Every row stages its host-call arguments into that
 * one frame starting at B, so each call writes over what the previous row left there. A unit
 * checks its handler table first, then lists its command, defines the command's functions and
 * handlers, and brackets them with the begin and end link calls.
 */
#include "kit/toplevel.h"

#include <string>

#include "kit/link.h"

namespace kit {

LAOBJ* operand_value(const Module& m, Operand o, LAOBJ* const* arguments) {
  switch (o.kind) {
    case Operand::constant:
      // A constant operand reads VV as it stands; a fixnum operand indexes the host's
      // small-integer table, so its value must lie in [-1024, 1024): F(3) reads entry 1027.
      return m.VV[o.value];
    case Operand::fixnum:
      return small_fixnum_table[small_fixnum_offset + o.value];
    case Operand::nil:
      return LSYMBOL::Snil;
    case Operand::t:
      return LSYMBOL::St;
    case Operand::argument:
      // Argument operands are 1-based: A(1) reads arguments[0]. Every call in this file passes no
      // argument vector, so here an argument operand always throws.
      if (arguments == nullptr) throw LispError("an argument operand outside a function");
      return arguments[o.value - 1];
    case Operand::global:
      return symbol_value(m.VV[o.value]);
  }
  return LSYMBOL::Snil;
}

LAOBJ** open_initializer(Module& m, char* data, int length, LAOBJ* module_object) {
  // run_top_level finds B again as vs_top minus initializer_frame, so vs_top must still be at B +
  // initializer_frame when it starts.
  LAOBJ** B = vs_top;
  vs_top = B + m.initializer_frame;
  if (!(vs.top() < vs_limit)) vs_overflow();
  m.module_data = data;
  m.module_data_length = length;
  m.module_object = module_object;
  set_VV_data(m.VV, m.constant_count, module_object, data, length);
  return B;
}

void close_initializer(LAOBJ** B) {
  vs_base = B;
  vs_top = B;
}

void load_time_read(Module& m, int k) {
  LAOBJ* object = string_to_object(m.VV[k]);
  m.VV[k] = object;
  // The module object's own constant table mirrors VV.
  static_cast<LMODULE*>(m.module_object)->constants[k] = m.VV[k];
}

namespace {

// The frame of the running initializer: its F slots start at B.
struct InitFrame {
  Module& m;
  LAOBJ** B;
  LAOBJ** end() const { return B + m.initializer_frame; }
};

void define_function(InitFrame f, const FunctionDefinition& d, int indicator) {
  // In every call here the indicator is the unit roles' function_property_indicator.
  MFnew(f.m.VV[d.symbol], d.function, f.m.module_object);
  putprop(f.m.VV[d.symbol], f.m.VV[d.property], f.m.VV[indicator]);
}

// Stages `operands` from `p` (what lies before it in the frame is staged
// already) and calls the operation; returns its first value.
LAOBJ* host_call(InitFrame f, int operation, std::span<const Operand> operands, LAOBJ** p) {
  // Operands are evaluated as the row runs, so a global operand sees any setq made by an earlier
  // row.
  for (Operand o : operands) *p++ = operand_value(f.m, o);
  return call_link_staged(f.m, operation, f.B, p, f.end());
}

// The inner call runs first; its value opens the outer call's arguments.
LAOBJ* value_of(InitFrame f, const ValueCall& c) {
  // For a chain c → c1 → c2, c2 is called first with its operands at B; its value becomes c1's
  // first argument at B, and c1's value becomes c's first argument. The inner value is held in a
  // local before the outer call stages over the same slots.
  LAOBJ** p = f.B;
  if (c.inner != nullptr) {
    LAOBJ* inner = value_of(f, *c.inner);
    *p++ = inner;
  }
  return host_call(f, c.operation, c.operands, p);
}

void register_handler(InitFrame f, const UnitRoles& r, const HandlerRegistration& h) {
  LAOBJ* table = symbol_value(f.m.VV[r.step_handler_table]);
  LAOBJ* closure =
      make_cclosure(h.body, LSYMBOL::Snil, LSYMBOL::Snil, f.m.module_object, f.m.module_data, f.m.module_data_length);
  // The list cell comes from the host arena through mobject and placement new.
  LAOBJ* handler_list = new (mobject(sizeof(LCONS))) LCONS(closure, LSYMBOL::Snil);
  call_primitive(siLhash_set, f.B, f.end(), {f.m.VV[h.key], table, handler_list});
}

// The checks of a command's handlers as the module loads: as many as its
// unit says, each key a constant of the module, no key twice.
void check_handlers(const Module& m, const Unit& u, std::span<const HandlerRegistration> handlers) {
  auto fail = [&](const std::string& why) {
    std::string message =
        std::string(m.name) + ": the handlers of command constant " + std::to_string(u.command) + " " + why;
    throw LispError(message.c_str());
  };
  if (static_cast<int>(handlers.size()) != u.handler_count)
    fail("number " + std::to_string(handlers.size()) + ", not " + std::to_string(u.handler_count));
  for (std::size_t i = 0; i < handlers.size(); ++i) {
    int key = handlers[i].key;
    if (key < 0 || key >= m.constant_count || handlers[i].body == nullptr)
      fail("include key " + std::to_string(key) + ", which is no constant of the module");
    for (std::size_t j = 0; j < i; ++j)
      if (handlers[j].key == key) fail("repeat key " + std::to_string(key));
  }
}

void run_unit(InitFrame f, const UnitRoles& r, const Unit& u) {
  Module& m = f.m;
  const CommandDefinition& d = *u.definition;
  // The check runs before anything is listed or defined, so a bad handler table stops the load
  // with this command untouched.
  check_handlers(m, u, d.handlers);
  LAOBJ* list_symbol = m.VV[r.command_symbol_list];
  LAOBJ* old_list = symbol_value(list_symbol);
  // Ladjoin leaves its result at f.B[0], which setq reads; a command already in the list is not
  // added again.
  call_primitive(Ladjoin, f.B, f.end(), {m.VV[u.command], old_list});
  setq(list_symbol, f.B[0]);
  if (u.mode.symbol != 0) define_function(f, u.mode, r.function_property_indicator);
  putprop(m.VV[u.command], m.VV[u.command_property], m.VV[r.command_property_indicator]);
  call_link(m, r.begin_unit_definition, f.B, f.end(), {m.VV[u.command], m.VV[r.begin_unit_argument]});
  // These reads sit after the begin call and before the main function is defined, as Unit
  // requires.
  for (int k : u.main_reads) load_time_read(m, k);
  define_function(f, {u.command, u.main_property, d.main}, r.function_property_indicator);
  if (u.form_symbol != 0) define_function(f, {u.form_symbol, u.form_property, d.form}, r.function_property_indicator);
  for (const HandlerRegistration& h : d.handlers) register_handler(f, r, h);
  call_link(m, r.end_unit_definition, f.B, f.end(),
            {m.VV[u.command], m.VV[r.end_unit_form_keyword], m.VV[u.form_name], m.VV[r.end_unit_flag_keyword],
             u.flag ? LSYMBOL::St : LSYMBOL::Snil});
}

}  // namespace

void run_top_level(Module& m, std::span<const TopForm> forms, const UnitRoles* roles) {
  InitFrame f{m, vs_top - m.initializer_frame};
  for (const TopForm& form : forms) {
    switch (form.kind) {
      case TopKind::call:
        host_call(f, form.a, form.operands, f.B);
        break;
      case TopKind::load_read:
        load_time_read(m, form.a);
        break;
      case TopKind::set:
        setq(m.VV[form.a], operand_value(m, form.value));
        break;
      case TopKind::set_from_global: {
        LAOBJ* value = symbol_value(m.VV[form.b]);
        setq(m.VV[form.a], value);
        break;
      }
      case TopKind::define:
        // Define and unit rows dereference roles, so a table holding either needs non-null roles.
        define_function(f, *form.definition, roles->function_property_indicator);
        break;
      case TopKind::unit:
        run_unit(f, *roles, *form.unit);
        break;
      case TopKind::set_if_unbound:
        if (!boundp(m.VV[form.a])) setq(m.VV[form.a], operand_value(m, form.value));
        break;
      case TopKind::set_from_car: {
        // For a source value (x y) the symbol gets x.
        LAOBJ* value = car(symbol_value(m.VV[form.b]));
        setq(m.VV[form.a], value);
        break;
      }
      case TopKind::set_from_call: {
        LAOBJ* value = value_of(f, *form.value_call);
        setq(m.VV[form.a], value);
        break;
      }
    }
  }
}

void initialize(Module& m, char* data, int length, LAOBJ* module_object,
                std::initializer_list<std::span<const TopForm>> stretches, const UnitRoles& roles) {
  LAOBJ** B = open_initializer(m, data, length, module_object);
  for (std::span<const TopForm> stretch : stretches) run_top_level(m, stretch, &roles);
  close_initializer(B);
}

}  // namespace kit
