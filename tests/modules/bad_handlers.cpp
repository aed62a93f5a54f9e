// A module with one definition unit whose handlers break a load-time check.
// Constant 0 of its data file picks the case: 1 a handler count other than
// the unit's, 2 a key twice, 3 a key past the module's constants; any other
// value a unit that holds.
#include "kit/toplevel.h"

namespace {

constexpr int constant_count = 12;
LAOBJ* VV[constant_count];
kit::Module module{"bad_handlers", VV, constant_count, {}, 4};

void main_function() {}
void form_function() {}
void handler(LAOBJ**) {}

constexpr kit::HandlerRegistration two_handlers[] = {{3, handler}, {4, handler}};
constexpr kit::HandlerRegistration repeated_key[] = {{3, handler}, {5, handler}, {3, handler}};
constexpr kit::HandlerRegistration key_out_of_range[] = {{3, handler}, {constant_count, handler}};

constexpr kit::CommandDefinition counted{main_function, form_function, two_handlers};
constexpr kit::CommandDefinition repeating{main_function, form_function, repeated_key};
constexpr kit::CommandDefinition out_of_range{main_function, form_function, key_out_of_range};

constexpr kit::UnitRoles roles{6, 7, 8, 9, 10, 11, 6, 7, 8};

// command, property, mode helper, main property, form symbol and property,
// form name, flag, definition, handler count
constexpr kit::Unit count_mismatch = kit::command_unit(1, 2, {}, 3, 4, 5, 6, false, counted, 3);
constexpr kit::Unit key_twice = kit::command_unit(1, 2, {}, 3, 4, 5, 6, false, repeating, 3);
constexpr kit::Unit key_past_constants = kit::command_unit(1, 2, {}, 3, 4, 5, 6, false, out_of_range, 2);

}  // namespace

__attribute__((visibility("default"))) void bad_handlers_initialize(char* data, int length, LAOBJ* module_object) {
  LAOBJ** B = kit::open_initializer(module, data, length, module_object);
  const kit::Unit* unit = nullptr;
  for (int k = 1; k <= 3; ++k)
    if (VV[0] == small_fixnum_table[small_fixnum_offset + k])
      unit = k == 1 ? &count_mismatch : k == 2 ? &key_twice : &key_past_constants;
  if (unit != nullptr) {
    const kit::TopForm forms[] = {kit::unit(*unit)};
    kit::run_top_level(module, forms, &roles);
  }
  kit::close_initializer(B);
}
