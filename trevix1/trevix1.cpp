// trevix1, the registration module: at load it formats 27 entry strings from
// the host's `registration_base_value`, registers 41 named entries and makes
// two setup calls.  It defines nothing that runs later.
#include <array>

#include "kit/link.h"
#include "kit/toplevel.h"

namespace trevix1 {
namespace {

// Constants with a role (all others are operands given by index below).
constexpr int registration_variant_flag = 0;
constexpr int first_entry_string = 1;
constexpr int first_control_when_flag_set = 2;
constexpr int registration_base_value = 3;
constexpr int first_control_when_flag_nil = 4;
constexpr int first_entry_name = 5;
constexpr int entry_string_keyword = 6;
constexpr int entry_value_keyword = 7;
constexpr int first_entry_value = 8;
constexpr int entry_last_keyword = 9;
constexpr int load_time_object = 10;
constexpr int plain_value_keyword = 150;
constexpr int plain_last_keyword = 152;
constexpr int register_formatted_entry = 193;
constexpr int registration_setup_first = 194;
constexpr int registration_setup_second = 195;
constexpr int register_plain_entry = 196;

constexpr int constant_count = 197;
constexpr int initializer_frame = 7;  // the seven arguments of register_formatted_entry

LAOBJ* VV[constant_count];

// In slot order.
kit::LinkSlot link_slots[] = {
    {register_plain_entry, kit::LinkKind::value_stack, nullptr},
    {registration_setup_second, kit::LinkKind::value_stack, nullptr},
    {registration_setup_first, kit::LinkKind::value_stack, nullptr},
    {register_formatted_entry, kit::LinkKind::value_stack, nullptr},
};

kit::Module module{"trevix1", VV, constant_count, link_slots, initializer_frame};

// A formatted entry after the first: global K holds its string, formatted
// from control string K + 1; it is registered under name K + 2 with the
// values K + 3 and K + 4.  K = 11 + 5i for i = 1 .. 26.
struct FormattedEntry {
  int string_global;
  int control;
  int name;
  int value;
  int last_value;
};
constexpr auto formatted_entries = [] {
  std::array<FormattedEntry, 26> rows{};
  for (int i = 1; i <= 26; ++i) {
    int K = 11 + 5 * i;
    rows[i - 1] = {K, K + 1, K + 2, K + 3, K + 4};
  }
  return rows;
}();

// A plain entry: name A with the values A + 1 and A + 2; A = 151 + 3j for
// j = 0 .. 13 (the first, A = 149, is registered before the loop).
struct PlainEntry {
  int name;
  int value;
  int last_value;
};
constexpr auto plain_entries = [] {
  std::array<PlainEntry, 14> rows{};
  rows[0] = {149, 151, 153};
  for (int j = 1; j <= 13; ++j) {
    int A = 151 + 3 * j;
    rows[j] = {A, A + 1, A + 2};
  }
  return rows;
}();

class Initializer {
 public:
  explicit Initializer(LAOBJ** B) : B_(B), end_(B + initializer_frame) {}

  // Formats `control` with the current base value and sets `global` to it.
  void format_into(int global, LAOBJ* control) {
    LAOBJ* base_value = symbol_value(VV[registration_base_value]);
    call_primitive(Lformat, {LSYMBOL::Snil, control, base_value});
    setq(VV[global], B_[0]);
  }

  // Registers an entry whose string is read back from its global.
  void register_formatted(int name, int global, int value, int last_value) {
    LAOBJ* entry_string = symbol_value(VV[global]);
    kit::call_link(module, register_formatted_entry, B_, end_,
                   {VV[name], VV[entry_string_keyword], entry_string, VV[entry_value_keyword], VV[value],
                    VV[entry_last_keyword], VV[last_value]});
  }

  void register_plain(const PlainEntry& e) {
    kit::call_link(module, register_plain_entry, B_, end_,
                   {VV[e.name], VV[plain_value_keyword], VV[e.value], VV[plain_last_keyword], VV[e.last_value]});
  }

  void run() {
    // The one branch of any initializer: the first string's control string.
    LAOBJ* flag = symbol_value(VV[registration_variant_flag]);
    format_into(first_entry_string,
                VV[flag != LSYMBOL::Snil ? first_control_when_flag_set : first_control_when_flag_nil]);
    kit::load_time_read(module, load_time_object);
    register_formatted(first_entry_name, first_entry_string, first_entry_value, load_time_object);
    kit::call_link(module, registration_setup_first, B_, end_, {VV[11], VV[12], VV[13], VV[14], VV[15]});
    for (const FormattedEntry& e : formatted_entries) {
      format_into(e.string_global, VV[e.control]);
      register_formatted(e.name, e.string_global, e.value, e.last_value);
    }
    kit::call_link(module, registration_setup_second, B_, end_, {VV[146], VV[147], VV[148]});
    for (const PlainEntry& e : plain_entries) register_plain(e);
  }

 private:
  void call_primitive(void (*primitive)(), std::initializer_list<LAOBJ*> args) {
    kit::call_primitive(primitive, B_, end_, args);
  }

  LAOBJ** B_;
  LAOBJ** end_;
};

}  // namespace
}  // namespace trevix1

__attribute__((visibility("default"))) void trevix1_initialize(char* data, int length, LAOBJ* module_object) {
  LAOBJ** B = kit::open_initializer(trevix1::module, data, length, module_object);
  trevix1::Initializer(B).run();
  kit::close_initializer(B);
}
