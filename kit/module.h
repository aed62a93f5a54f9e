// A module's constants, globals and link slots, and the initializer protocol
// that all three modules share.
#pragma once

#include <cstddef>
#include <span>

#include "runtime/quarnel.h"

namespace kit {

// How a link slot passes its arguments (see link.h).
enum class LinkKind : unsigned char {
  value_stack,  // arguments and results on the value stack
  fixed,        // a fixed count of machine arguments, result returned
  variadic,     // a count, then that many machine arguments, result returned
};

struct LinkSlot {
  int constant;  // the symbol's constant index
  LinkKind kind;
  void* entry;  // what the slot calls; the stub until the host patches it
};

// Everything of one module that module code reaches: its constants vector, the
// three module globals the initializer saves, and its link slots.
struct Module {
  const char* name;
  LAOBJ** VV;
  int constant_count;
  std::span<LinkSlot> link_slots;
  int initializer_frame;  // F: the longest argument list the initializer stages

  LAOBJ* module_object = nullptr;
  int module_data_length = 0;
  char* module_data = nullptr;

  LAOBJ* constant(int k) const { return VV[k]; }
  LinkSlot& slot_for(int constant_index);  // the slot of that symbol constant
};

}  // namespace kit
