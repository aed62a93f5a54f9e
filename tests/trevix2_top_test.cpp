// trevix2 at load: the order and operands of its top-level forms, its
// definition units and step handlers, its globals, and the initializer
// protocol around them.  Expected sequences are written from the forms
// the module must make; constants print as trevix2:cN.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support.h"

namespace {

using test::index_of;
using test::joined;
using test::lines_of;
using test::starts_with;
using test::words;

// Number of value-stack slots the trevix2 initializer holds above the caller's top while it runs
// its forms; the frame test expects vs_top to sit exactly this far above B at every direct call,
// and the overflow test probes the limit with the same count.
constexpr int trevix2_frame = 23;

// Spells constant k the way the trace prints it, e.g. c(107) gives "trevix2:c107".
std::string c(int k) { return "trevix2:c" + std::to_string(k); }

// Returns the number after the "trevix2:c" prefix, or -1 for any word without it, e.g.
// "trevix2:c6386" gives 6386 and "NIL" gives -1.
int constant_index(const std::string& word) {
  const std::string prefix = "trevix2:c";
  return starts_with(word, prefix) ? std::stoi(word.substr(prefix.size())) : -1;
}

// The whole trace of loading trevix2 alone, at `all`.
const std::vector<std::string>& load_trace() {
  // A function-local static, so the load runs once, on the first call; every later test in the
  // process compares against that same trace.
  static const std::vector<std::string> lines = lines_of(test::run_session("load trevix2\n", "all", "trevix2"));
  return lines;
}

// The two lines of one handler registration under key constant k.
void add_registration(std::vector<std::string>& lines, int k) {
  // Each registration first reads the handler table's global (constant 409) and only then stores
  // the key; the stored value is printed as a one-element list of a closure.
  lines.push_back("symbol_value " + c(409));
  lines.push_back("siLhash_set " + c(k) + " #<hash-table> (#<closure>)");
}

// ------------------------------------------------------------ first forms

TEST(Trevix2Top, OpensWithTwoEntryDefinitionsThenRoundFeatureBuildAndTheFirstUnit) {
  // The exact opening of the load trace: module data, the two opening entry definitions, the first
  // function, the first eight globals, the first unit's prologue and open, its main and form
  // functions, then its 45 handler registrations and close.
  std::vector<std::string> expected = {
      "set_VV_data 6558 #<module trevix2>",
      // define_entry_short: name 0, then 1 2, 3 4, 5 6, 7 8, 9 10, 11 12.
      "define_entry_short " + c(0) + " " + c(1) + " " + c(2) + " " + c(3) + " " + c(4) + " " + c(5) + " " + c(6) + " " +
          c(7) + " " + c(8) + " " + c(9) + " " + c(10) + " " + c(11) + " " + c(12),
      // define_entry_long: name 13, then 14 15, 16 17, 1 18, 19 fixnum 0,
      // 20 21, 22 23, 24 25, 26 27, 28 29.
      "define_entry_long " + c(13) + " " + c(14) + " " + c(15) + " " + c(16) + " " + c(17) + " " + c(1) + " " + c(18) +
          " " + c(19) + " 0 " + c(20) + " " + c(21) + " " + c(22) + " " + c(23) + " " + c(24) + " " + c(25) + " " +
          c(26) + " " + c(27) + " " + c(28) + " " + c(29),
      "MFnew " + c(6361) + " #<module trevix2>",
      "putprop " + c(6361) + " " + c(6411) + " " + c(6362),
      "setq " + c(96) + " 0",
      "setq " + c(97) + " " + c(98),
      "setq " + c(99) + " " + c(100),
      "setq " + c(101) + " " + c(102),
      "setq " + c(103) + " 4",
      "setq " + c(104) + " NIL",
      "setq " + c(105) + " 1",
      "setq " + c(106) + " NIL",
      "symbol_value " + c(108),
      "Ladjoin " + c(107) + " NIL",
      "setq " + c(108) + " (" + c(107) + ")",
      "putprop " + c(107) + " " + c(110) + " " + c(109),
      "begin_unit_definition " + c(107) + " " + c(111),
      "MFnew " + c(107) + " #<module trevix2>",
      "putprop " + c(107) + " " + c(6413) + " " + c(6362),
      "MFnew " + c(6364) + " #<module trevix2>",
      "putprop " + c(6364) + " " + c(6416) + " " + c(6362),
  };
  // close, open, show_all, tag_first, tag_second, then steps 1 to 40.
  for (int k : {408, 411, 278, 490, 492, 170, 173, 208, 176, 210, 212, 214, 178, 226, 228,
                180, 231, 233, 190, 237, 239, 192, 244, 246, 194, 251, 253, 196, 255, 257,
                198, 259, 261, 201, 271, 265, 203, 272, 740, 750, 205, 273, 274, 276, 207})
    add_registration(expected, k);
  // Operands of a close: command, 788, the unit's form name, 789, then the flag, as in units[0].
  expected.push_back("end_unit_definition " + c(107) + " " + c(788) + " " + c(351) + " " + c(789) + " NIL");
  expected.push_back("setq " + c(790) + " NIL");  // the next unit's prologue

  // Only a prefix of the trace is compared here; the later forms are covered by the tests below.
  const std::vector<std::string>& trace = load_trace();
  // Guards the iterator arithmetic on the next line when the trace is shorter than expected.
  ASSERT_GE(trace.size(), expected.size());
  EXPECT_EQ(joined({trace.begin(), trace.begin() + static_cast<std::ptrdiff_t>(expected.size())}), joined(expected));
}

// ------------------------------------------------------ entry definitions

// The operand shapes of the entry definitions: a name, then keyword/value
// pairs; `v` holds the values that differ from call to call.
std::string short_entry(int name, const std::vector<int>& v, bool optional) {
  // Keys 1, 3, 5, 7, 9 and 11 are fixed and paired with v[0] to v[5], so v needs six values; e.g.
  // short_entry(0, {2, 4, 6, 8, 10, 12}, false) gives the opening definition.
  std::string s = "define_entry_short " + c(name) + " " + c(1) + " " + c(v[0]) + " " + c(3) + " " + c(v[1]) + " " +
                  c(5) + " " + c(v[2]);
  // The optional pair, key 3376 with NIL, sits between the third and the fourth pair.
  if (optional) s += " " + c(3376) + " NIL";
  return s + " " + c(7) + " " + c(v[3]) + " " + c(9) + " " + c(v[4]) + " " + c(11) + " " + c(v[5]);
}

// all_keys keeps both optional pairs; without_optional drops the 24 25 pair; without_last drops
// the final 28 pair, so v then needs only four values.
enum class LongShape { all_keys, without_optional, without_last };

// The fixed pairs 19 0, 20 21, 2418 240, 22 23 and 26 27 are the same in every long definition;
// v[0] to v[3] fill keys 14, 16, 1 and 2416.
std::string long_entry(int name, const std::vector<int>& v, LongShape shape) {
  std::string s = "define_entry_long " + c(name) + " " + c(14) + " " + c(v[0]) + " " + c(16) + " " + c(v[1]) + " " +
                  c(1) + " " + c(v[2]) + " " + c(19) + " 0 " + c(20) + " " + c(21) + " " + c(2416) + " " + c(v[3]) +
                  " " + c(2418) + " " + c(240) + " " + c(22) + " " + c(23);
  if (shape != LongShape::without_optional) s += " " + c(24) + " " + c(25);
  s += " " + c(26) + " " + c(27);
  if (shape != LongShape::without_last) s += " " + c(28) + " " + c(v[4]);
  return s;
}

// The count constants right after name, e.g. following(3813, 6) gives 3814 to 3819.
std::vector<int> following(int name, int count) {
  std::vector<int> v;
  for (int i = 1; i <= count; ++i) v.push_back(name + i);
  return v;
}

TEST(Trevix2Top, PassesEveryEntryDefinitionWithItsShapeInOrder) {
  using L = LongShape;
  // The two opening definitions: the long one has no 2416 and 2418 pairs, so it is spelled out
  // rather than built by long_entry.
  std::vector<std::string> expected = {
      short_entry(0, {2, 4, 6, 8, 10, 12}, false),
      "define_entry_long " + c(13) + " " + c(14) + " " + c(15) + " " + c(16) + " " + c(17) + " " + c(1) + " " + c(18) +
          " " + c(19) + " 0 " + c(20) + " " + c(21) + " " + c(22) + " " + c(23) + " " + c(24) + " " + c(25) + " " +
          c(26) + " " + c(27) + " " + c(28) + " " + c(29),
      // short_item_dialog_command
      short_entry(2405, {2406, 2407, 2408, 2409, 2410, 2411}, false),
      long_entry(2412, {2413, 2414, 2415, 2417, 2419}, L::all_keys),
      // lean_item_dialog_command
      short_entry(3372, {3373, 3374, 3375, 3377, 3378, 3379}, true),
      long_entry(3380, {3381, 3382, 3383, 3384, 3385}, L::all_keys),
      // item_dialog_command
      short_entry(3813, following(3813, 6), true),
      short_entry(3820, following(3820, 6), true),
      long_entry(3827, following(3827, 5), L::without_optional),
      long_entry(3833, following(3833, 5), L::without_optional),
      // multi_option_round_command
      short_entry(4751, following(4751, 6), true),
      short_entry(4758, following(4758, 6), true),
      long_entry(4765, following(4765, 5), L::without_optional),
      short_entry(4771, following(4771, 6), true),
      long_entry(4778, following(4778, 5), L::without_optional),
      short_entry(4784, following(4784, 6), true),
      long_entry(4791, following(4791, 5), L::without_optional),
      long_entry(4797, following(4797, 5), L::without_optional),
  };
  // The profile and circle commands: short, long, short, long each.
  for (int s1 : {5357, 5636, 5893, 6125}) {
    // A short definition takes its name plus six following constants and a long one its name plus
    // four, so s1 = 5357 gives l1 = 5364, s2 = 5369 and l2 = 5376, as in the order-of-forms test.
    int l1 = s1 + 7, s2 = l1 + 5, l2 = s2 + 7;
    expected.push_back(short_entry(s1, following(s1, 6), false));
    expected.push_back(long_entry(l1, following(l1, 4), L::without_last));
    expected.push_back(short_entry(s2, following(s2, 6), false));
    expected.push_back(long_entry(l2, following(l2, 4), L::without_last));
  }
  // 18 listed definitions plus four blocks of four.
  ASSERT_EQ(expected.size(), 34u);

  std::vector<std::string> got;
  // Definitions are gathered from the whole trace, inside units as well, in the order they were
  // made.
  for (const std::string& line : load_trace())
    if (starts_with(line, "define_entry_")) got.push_back(line);
  EXPECT_EQ(joined(got), joined(expected));
}

// ---------------------------------------------------------- order of forms

// The trace reduced to the top-level forms outside the units: S and L entry
// definitions by name, R the load-time read, D a function definition, G a
// global setting, U a unit by its command symbol, Z a default given after
// the last form.  Within a unit only the close is looked for.
std::vector<std::string> form_skeleton(const std::vector<std::string>& trace, bool& defaults_begun) {
  // Lines between a Ladjoin and the next end_unit_definition are skipped, so a unit's own MFnew,
  // setq and handler lines never enter the skeleton; defaults_begun is passed by reference and
  // flips once the last function's property is put.
  std::vector<std::string> skeleton;
  bool in_unit = false;
  for (const std::string& line : trace) {
    std::vector<std::string> w = words(line);
    // Blank lines would leave w empty, and w[0] below would then be out of range.
    if (w.empty()) continue;
    if (in_unit) {
      if (w[0] == "end_unit_definition") in_unit = false;
      continue;
    }
    if (w[0] == "define_entry_short") skeleton.push_back("S" + std::to_string(constant_index(w[1])));
    if (w[0] == "define_entry_long") skeleton.push_back("L" + std::to_string(constant_index(w[1])));
    if (w[0] == "string_to_object") skeleton.push_back("R");
    if (w[0] == "MFnew") skeleton.push_back("D" + std::to_string(constant_index(w[1])));
    // The flag is tested before this line's putprop check, and setq lines come only after the
    // putprop that flips it, so the last function's own lines are not marked Z.
    if (w[0] == "setq") skeleton.push_back((defaults_begun ? "Z" : "G") + std::to_string(constant_index(w[1])));
    if (w[0] == "Ladjoin") {
      skeleton.push_back("U" + std::to_string(constant_index(w[1])));
      in_unit = true;
    }
    // 6386 is the last function defined; its MFnew is already recorded as D6386 when its putprop
    // flips the flag.
    if (w[0] == "putprop" && constant_index(w[1]) == 6386) defaults_begun = true;
  }
  return skeleton;
}

TEST(Trevix2Top, RunsTheFormsOutsideTheUnitsInTheirOrder) {
  // Steps 1 to 22 of the order of all forms, then the three defaults.
  const char* expected =
      "S0 L13 D6361 G96 G97 G99 G101 G103 G104 G105 G106 U107 "
      "G790 U791 "
      "D6367 D6368 G1292 G1293 G1295 G1297 G1299 G1300 G1301 G1302 U1303 "
      "G1896 U1897 "
      "S2405 L2412 R D6371 G2446 G2448 G2449 U2450 "
      "G2750 G2752 G2754 G2756 G2757 G2758 G2759 G2760 U2761 "
      "S3372 L3380 G3386 U3387 "
      "D6375 "
      "S3813 S3820 L3827 L3833 G3839 G3840 G3841 G3843 U3845 "
      "G4308 G4309 G3841 G3843 U4312 "
      "S4751 S4758 L4765 S4771 L4778 S4784 L4791 L4797 G4803 G4804 G4805 G4807 U4809 "
      "D6379 "
      "S5357 L5364 S5369 L5376 G5381 G5382 G5383 G5385 U5387 "
      "D6381 "
      "S5636 L5643 S5648 L5655 G5381 G5660 G5661 G5663 U5665 "
      "D6383 "
      "S5893 L5900 S5905 L5912 G5917 G5918 G5919 G5921 U5923 "
      "S6125 L6132 S6137 L6144 G6149 G6150 G6151 G6153 U6155 "
      "D6386 "
      "Z315 Z44 Z2550";
  // Starts false; form_skeleton sets it when it passes the last function.
  bool defaults_begun = false;
  std::vector<std::string> skeleton = form_skeleton(load_trace(), defaults_begun);
  std::string got;
  // Joins the tokens with single spaces and no trailing space.
  for (const std::string& s : skeleton) got += (got.empty() ? "" : " ") + s;
  EXPECT_EQ(got, expected);
}

TEST(Trevix2Top, DefinesItsFortyFiveFunctionsInOrderWithTheirProperties) {
  // (symbol, property) in definition order; a main function is defined under
  // its command symbol.
  const std::vector<std::pair<int, int>> expected = {
      {6361, 6411}, {107, 6413},  {6364, 6416}, {791, 6417},  {6366, 6420}, {6367, 6421}, {6368, 6429}, {1303, 6430},
      {6369, 6431}, {1897, 6432}, {6370, 6433}, {6371, 6438}, {2450, 6439}, {6372, 6440}, {2761, 6441}, {6373, 6442},
      {3733, 6444}, {3387, 6445}, {6374, 6446}, {6375, 6451}, {4033, 6453}, {3845, 6454}, {6376, 6455}, {4491, 6456},
      {4312, 6457}, {6377, 6458}, {5059, 6459}, {4809, 6460}, {6378, 6462}, {6379, 6463}, {5529, 6464}, {5387, 6465},
      {6380, 6466}, {6381, 6469}, {5797, 6470}, {5665, 6471}, {6382, 6472}, {6383, 6473}, {6052, 6474}, {5923, 6475},
      {6384, 6476}, {6283, 6477}, {6155, 6478}, {6385, 6479}, {6386, 6480},
  };
  // Each function yields two lines: its MFnew and, right after, its property put under 6362.
  std::vector<std::string> want, got;
  for (auto [symbol, property] : expected) {
    want.push_back("MFnew " + c(symbol) + " #<module trevix2>");
    want.push_back("putprop " + c(symbol) + " " + c(property) + " " + c(6362));
  }
  const std::vector<std::string>& trace = load_trace();
  for (std::size_t i = 0; i < trace.size(); ++i)
    if (starts_with(trace[i], "MFnew ")) {
      got.push_back(trace[i]);
      // The bound check keeps trace[i + 1] in range when an MFnew is the last line.
      if (i + 1 < trace.size()) got.push_back(trace[i + 1]);  // its property follows at once
    }
  EXPECT_EQ(joined(got), joined(want));
}

// ------------------------------------------------------------------ units

struct UnitCase {
  // command is the symbol adjoined to the command list; property is the value put on it under 109
  // before the unit opens.
  int command;
  int property;
  // The mode helper, when present, is defined between the list update and the property.
  int mode, mode_property;  // 0: no mode helper
  // Property of the main function, defined under the command symbol itself.
  int main_property;
  int form, form_property;
  // Third operand of the unit's end_unit_definition.
  int form_name;
  // Number of handler registrations; the fourteen counts sum to 531.
  int handlers;
  // Last operand of the close: T for the four profile and circle units, NIL for the rest.
  const char* flag;
};

// The fourteen commands, in definition order.
const UnitCase units[] = {
    {107, 110, 0, 0, 6413, 6364, 6416, 351, 45, "NIL"},
    {791, 792, 0, 0, 6417, 6366, 6420, 934, 44, "NIL"},
    {1303, 1304, 0, 0, 6430, 6369, 6431, 1459, 48, "NIL"},
    {1897, 1898, 0, 0, 6432, 6370, 6433, 2041, 47, "NIL"},
    {2450, 2451, 0, 0, 6439, 6372, 6440, 2560, 35, "NIL"},
    {2761, 2762, 0, 0, 6441, 6373, 6442, 2896, 41, "NIL"},
    {3387, 3391, 3733, 6444, 6445, 6374, 6446, 3509, 38, "NIL"},
    {3845, 3852, 4033, 6453, 6454, 6376, 6455, 3985, 41, "NIL"},
    {4312, 4318, 4491, 6456, 6457, 6377, 6458, 4441, 41, "NIL"},
    {4809, 4820, 5059, 6459, 6460, 6378, 6462, 4982, 39, "NIL"},
    {5387, 5393, 5529, 6464, 6465, 6380, 6466, 5489, 28, "T"},
    {5665, 5671, 5797, 6470, 6471, 6382, 6472, 5758, 28, "T"},
    {5923, 5929, 6052, 6474, 6475, 6384, 6476, 6013, 28, "T"},
    {6155, 6161, 6283, 6477, 6478, 6385, 6479, 6244, 28, "T"},
};

TEST(Trevix2Top, EachUnitRunsItsDefinitionSequenceAndStoresItsHandlersOnce) {
  const std::vector<std::string>& trace = load_trace();
  std::set<int> keys;
  int registrations = 0;
  // Each unit is searched from the end of the one before, so units must appear in definition
  // order.
  std::size_t at = 0;
  for (const UnitCase& u : units) {
    SCOPED_TRACE("unit of " + c(u.command));
    std::size_t start = index_of(trace, "symbol_value " + c(108), at);
    ASSERT_LT(start + 1, trace.size());
    // The adjoined list itself is checked by the command symbol list test.
    ASSERT_TRUE(starts_with(trace[start + 1], "Ladjoin " + c(u.command) + " ")) << trace[start + 1];
    ASSERT_TRUE(starts_with(trace[start + 2], "setq " + c(108) + " ")) << trace[start + 2];
    // The Ladjoin and setq lines are taken from the trace itself, since their list operands depend
    // on what the list held before.
    std::vector<std::string> expected = {"symbol_value " + c(108), trace[start + 1], trace[start + 2]};
    if (u.mode != 0) {
      expected.push_back("MFnew " + c(u.mode) + " #<module trevix2>");
      expected.push_back("putprop " + c(u.mode) + " " + c(u.mode_property) + " " + c(6362));
    }
    expected.push_back("putprop " + c(u.command) + " " + c(u.property) + " " + c(109));
    expected.push_back("begin_unit_definition " + c(u.command) + " " + c(111));
    expected.push_back("MFnew " + c(u.command) + " #<module trevix2>");
    expected.push_back("putprop " + c(u.command) + " " + c(u.main_property) + " " + c(6362));
    expected.push_back("MFnew " + c(u.form) + " #<module trevix2>");
    expected.push_back("putprop " + c(u.form) + " " + c(u.form_property) + " " + c(6362));
    // Handlers are two lines each, a table read then a store; the key comes from the store, so any
    // key order is accepted here and only uniqueness over all units is checked.
    std::size_t first_handler = start + expected.size();
    for (int h = 0; h < u.handlers; ++h) {
      ASSERT_LT(first_handler + 2 * h + 1, trace.size());
      std::vector<std::string> w = words(trace[first_handler + 2 * h + 1]);
      // A store line has four words: the operation, the key, the table and the one-element handler
      // list.
      ASSERT_EQ(w.size(), 4u) << trace[first_handler + 2 * h + 1];
      int key = constant_index(w[1]);
      // insert returns false for a key already seen in this or any earlier unit.
      EXPECT_TRUE(keys.insert(key).second) << "key " << w[1] << " stored twice";
      add_registration(expected, key);
    }
    expected.push_back("end_unit_definition " + c(u.command) + " " + c(788) + " " + c(u.form_name) + " " + c(789) +
                       " " + u.flag);
    ASSERT_LE(start + expected.size(), trace.size());
    EXPECT_EQ(joined({trace.begin() + static_cast<std::ptrdiff_t>(start),
                      trace.begin() + static_cast<std::ptrdiff_t>(start + expected.size())}),
              joined(expected));
    registrations += u.handlers;
    // Moves past this unit's close so the next search cannot find it again.
    at = start + expected.size();
  }
  // 531 registrations with 531 distinct keys means no unit overwrote another's handler.
  EXPECT_EQ(registrations, 531);
  EXPECT_EQ(keys.size(), 531u);
  // Every form of the load: 34 entry definitions, 1 read, 58 settings, 9
  // functions outside the units, and each unit's start, mode helper,
  // property, open, main, form function, handlers and close.
  int forms = 34 + 1 + 58 + 9;
  // Six per unit: list update, property, open, main, form function and close, plus one for each of
  // the eight mode helpers.
  for (const UnitCase& u : units) forms += 6 + (u.mode != 0 ? 1 : 0) + u.handlers;
  // 102 outside the units, 84 for the fourteen units' six forms, 8 mode helpers and 531 handlers
  // give 725.
  EXPECT_EQ(forms, 725);
}

TEST(Trevix2Top, StoresEachUnitsHandlersInRegistrationOrderUnderTheirKeys) {
  // Printed by name, the keys of each unit must come as close, open,
  // show_all, tag_first, tag_second, then step 1 upwards.
  const std::pair<const char*, int> stems[] = {
      {"round_feature", 45},        {"round_feature_subpanel", 44},
      {"slot_feature", 48},         {"slot_feature_subpanel", 47},
      {"short_item_dialog", 35},    {"refreshing_item_dialog", 41},
      {"lean_item_dialog", 38},     {"item_dialog", 41},
      {"slot_item_dialog", 41},     {"multi_option_round", 39},
      {"two_arc_profile", 28},      {"four_arc_profile", 28},
      {"concentric_circles_a", 28}, {"concentric_circles_b", 28},
  };
  std::vector<std::string> want, got;
  for (auto [stem, count] : stems) {
    std::string key = std::string("siLhash_set ") + stem + "_key_";
    // Five named keys come first, then count - 5 steps, e.g. round_feature with 45 gives steps 1
    // to 40.
    for (const char* suffix : {"close", "open", "show_all", "tag_first", "tag_second"}) want.push_back(key + suffix);
    for (int k = 1; k <= count - 5; ++k) want.push_back(key + "step_" + std::to_string(k));
  }
  for (const std::string& line : lines_of(test::run_session("load trevix2\n", "all")))
    if (starts_with(line, "siLhash_set ")) got.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
  EXPECT_EQ(joined(got), joined(want));
}

TEST(Trevix2Top, EveryHandlerIsAOneElementListOfAClosureWithoutEnvironment) {
  std::vector<std::string> trace = lines_of(test::run_session("load trevix2\n", "all", "trevix2"));
  // The table is read straight from the global's value after the load.
  LAOBJ* table = reinterpret_cast<LSYMBOL*>(host::intern("step_handler_table"))->value;
  // Equal to the number of registrations, so no store replaced an earlier key.
  ASSERT_EQ(host::hash_count(table), 531u);
  LAOBJ* module_object = nullptr;
  for (const std::string& line : trace) {
    if (!starts_with(line, "siLhash_set ")) continue;
    // Each traced key is turned back into the module's constant object so the table can be looked
    // up with it.
    LAOBJ* key = host::module_constant("trevix2", constant_index(words(line)[1]));
    bool found = false;
    LAOBJ* entry = host::hash_get(table, key, &found);
    ASSERT_TRUE(found) << line;
    // The stored entry must be a list of exactly one closure.
    host::Values items = host::list_items(entry);
    ASSERT_EQ(items.size(), 1u) << line;
    ASSERT_EQ(items[0]->type, LType::Closure) << line;
    auto* closure = static_cast<LCLOSURE*>(items[0]);
    EXPECT_TRUE(host::is_nil(closure->environment)) << line;
    // The first closure fixes the module object; every other closure must carry the same one.
    if (module_object == nullptr) module_object = closure->module;
    EXPECT_EQ(closure->module, module_object) << line;
  }
  // The closures carry the module object the initializer received, whose
  // own constant table holds the object read at load at index 2443.
  ASSERT_NE(module_object, nullptr);
  ASSERT_EQ(module_object->type, LType::Module);
  LAOBJ* read = host::module_constant("trevix2", 2443);
  // The object read at load is held in the module's constants at 2443 and must print as the read
  // form.
  EXPECT_EQ(static_cast<LMODULE*>(module_object)->constants[2443], read);
  EXPECT_EQ(host::print(read), "(item_dialog_found_item 2443)");
}

TEST(Trevix2Top, EveryRegistrationReadsTheHandlerTableAfresh) {
  // The host replaces the table when the second unit opens: the first unit's
  // handlers stay in the old table, all later ones go into the new one.
  LAOBJ* old_table = nullptr;
  LAOBJ* new_table = nullptr;
  // Replaces the host's begin_unit_definition before the load so the table can be swapped
  // mid-load.
  auto prepare = [&] {
    host::define_operation("begin_unit_definition", [&](const host::Values& arguments) {
      // Only the second unit's open swaps the table; every other open just returns NIL.
      if (host::symbol_name(arguments.at(0)) == "round_feature_subpanel_command") {
        LAOBJ* symbol = host::intern("step_handler_table");
        old_table = symbol_value(symbol);
        new_table = host::make_hash_table();
        // Registrations after this point see the new table only because each one reads the global
        // again before storing.
        setq(symbol, new_table);
      }
      return host::Values{host::nil()};
    });
  };
  test::SessionRun r = test::run("load trevix2\n", "ops", "trevix2", QUARNEL_MODULE_DIR, prepare);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_NE(old_table, nullptr);
  // 45 is the first unit's handler count, so all of them stayed in the old table.
  EXPECT_EQ(host::hash_count(old_table), 45u);
  // The remaining 486 handlers went into the new table.
  EXPECT_EQ(host::hash_count(new_table), 531u - 45u);
  bool found = false;
  // 207 is the last key of the first unit; 979 below belongs to the second unit.
  host::hash_get(old_table, host::module_constant("trevix2", 207), &found);  // round_feature_key_step_40
  EXPECT_TRUE(found);
  host::hash_get(new_table, host::module_constant("trevix2", 979), &found);  // round_feature_subpanel_key_close
  EXPECT_TRUE(found);
}

TEST(Trevix2Top, CommandSymbolListGainsEachCommandOnceInFrontKeepingItsOrder) {
  struct Case {
    const char* before;
    // The list as shown after the load: each new command goes in front, so the last unit defined,
    // 6155, comes first.
    std::string after;
  } cases[] = {
      {"NIL", "(" + c(6155) + " " + c(5923) + " " + c(5665) + " " + c(5387) + " " + c(4809) + " " + c(4312) + " " +
                  c(3845) + " " + c(3387) + " " + c(2761) + " " + c(2450) + " " + c(1897) + " " + c(1303) + " " +
                  c(791) + " " + c(107) + ")"},
      // short_item_dialog_command (2450) is already in the list: it keeps its
      // place and is not added again.
      {"(other_command short_item_dialog_command last_command)",
       "(" + c(6155) + " " + c(5923) + " " + c(5665) + " " + c(5387) + " " + c(4809) + " " + c(4312) + " " + c(3845) +
           " " + c(3387) + " " + c(2761) + " " + c(1897) + " " + c(1303) + " " + c(791) + " " + c(107) +
           " other_command " + c(2450) + " last_command)"},
  };
  for (const Case& k : cases) {
    std::string out = test::run_session(
        std::string("set command_symbol_list ") + k.before + "\nload trevix2\nshow command_symbol_list\n", "ops",
        "trevix2");
    // The global prints under constant 108, the trace's name for command_symbol_list.
    EXPECT_NE(out.find(c(108) + " = " + k.after + "\n"), std::string::npos) << k.before << "\n" << out;
  }
}

// ---------------------------------------------------------------- globals

TEST(Trevix2Top, SetsItsFiftyEightGlobalsInOrder) {
  // (global, value) as the units' prologues give them.
  const std::vector<std::pair<int, std::string>> expected = {
      {96, "0"},
      {97, c(98)},
      {99, c(100)},
      {101, c(102)},
      {103, "4"},
      {104, "NIL"},
      {105, "1"},
      {106, "NIL"},
      {790, "NIL"},
      {1292, "0"},
      {1293, c(1294)},
      {1295, c(1296)},
      {1297, c(1298)},
      {1299, "4"},
      {1300, "NIL"},
      {1301, "1"},
      {1302, "NIL"},
      {1896, "NIL"},
      {2446, c(2447)},
      {2448, "31"},
      {2449, "NIL"},
      // 2756 gets the value of global 2750, which has just become constant 2751.
      {2750, c(2751)},
      {2752, c(2753)},
      {2754, c(2755)},
      {2756, c(2751)},
      {2757, "0"},
      {2758, "0"},
      {2759, "0"},
      {2760, "NIL"},
      {3386, "NIL"},
      {3839, "0"},
      {3840, "NIL"},
      {3841, c(3842)},
      {3843, c(3844)},
      {4308, "0"},
      {4309, "NIL"},
      {3841, c(4310)},
      {3843, c(4311)},
      {4803, "0"},
      {4804, "0"},
      {4805, c(4806)},
      {4807, c(4808)},
      {5381, "1"},
      {5382, "NIL"},
      {5383, c(5384)},
      {5385, c(5386)},
      {5381, "1"},
      {5660, "NIL"},
      {5661, c(5662)},
      {5663, c(5664)},
      {5917, "1"},
      {5918, "NIL"},
      {5919, c(5920)},
      {5921, c(5922)},
      {6149, "1"},
      {6150, "NIL"},
      {6151, c(6152)},
      {6153, c(6154)},
  };
  // Counts settings, not distinct globals: 3841, 3843 and 5381 are each set twice.
  ASSERT_EQ(expected.size(), 58u);
  std::vector<std::string> want, got;
  for (const auto& [global, value] : expected) want.push_back("setq " + c(global) + " " + value);
  const std::vector<std::string>& trace = load_trace();
  // Settings before the last function's property are the prologues' globals; those after it are
  // the defaults.
  std::size_t last_form = index_of(trace, "putprop " + c(6386) + " " + c(6480) + " " + c(6362));
  for (std::size_t i = 0; i < last_form && i < trace.size(); ++i)
    if (starts_with(trace[i], "setq ") && !starts_with(trace[i], "setq " + c(108) + " ")) got.push_back(trace[i]);
  EXPECT_EQ(joined(got), joined(want));
  // The one setting from another global reads it right after it was set.
  std::string from_global =
      "setq " + c(2754) + " " + c(2755) + "\nsymbol_value " + c(2750) + "\nsetq " + c(2756) + " " + c(2751) + "\n";
  // The value of 2756 comes from reading 2750 just after it was set, so it follows 2750's new
  // value.
  EXPECT_NE(joined(trace).find(from_global), std::string::npos);
}

TEST(Trevix2Top, SharedGlobalsHoldTheValuesOfTheLaterPrologueAfterLoad) {
  std::string out = test::run_session(
      "load trevix2\nshow item_dialog_mode_action\nshow item_dialog_mode_second\nshow profile_kept_choice\n"
      "show trevix2:c2756\n",
      "ops", "trevix2");
  // 3841 and 3843 are set by two prologues; the later one, with 4310 and 4311, wins.
  EXPECT_NE(out.find(c(3841) + " = " + c(4310) + "\n"), std::string::npos) << out;
  EXPECT_NE(out.find(c(3843) + " = " + c(4311) + "\n"), std::string::npos) << out;
  // 5381 is set to 1 twice, so it ends as 1.
  EXPECT_NE(out.find(c(5381) + " = 1\n"), std::string::npos) << out;
  EXPECT_NE(out.find(c(2756) + " = " + c(2751) + "\n"), std::string::npos) << out;
}

// Rule 4: the three globals that commands read before any code sets them get
// the integer 0 after the last top-level form when they have no value yet;
// a value already there is kept.
TEST(Trevix2Top, GivesTheThreeUnsetGlobalsZeroAfterTheLastFormAndKeepsAValueAlreadyThere) {
  struct Case {
    // Lines run before the load; they decide which globals already have a value.
    const char* before;           // settings before the load
    // Only globals still without a value get a default, in the order 315, 44, 2550.
    std::vector<int> given_zero;  // the globals the defaults set, in order
    const char* change_pending;   // the values after the load
    const char* build_variant;
    const char* build_amount;
  } cases[] = {
      {"", {315, 44, 2550}, "0", "0", "0"},
      {"set change_pending_flag 5\n", {44, 2550}, "5", "0", "0"},
      // NIL is a value too.
      {"set build_variant_flag 1\nset computed_build_amount NIL\n", {315}, "0", "1", "NIL"},
  };
  // Each case runs its own session, so values set in one case never reach the next.
  for (const Case& k : cases) {
    std::string out = test::run_session(std::string(k.before) +
                                            "load trevix2\nshow change_pending_flag\nshow build_variant_flag\n"
                                            "show computed_build_amount\n",
                                        "all", "trevix2");
    std::vector<std::string> lines = lines_of(out);
    // The defaults come after the last form, the definition of
    // concentric_circles_build.
    std::size_t last_form = index_of(lines, "putprop " + c(6386) + " " + c(6480) + " " + c(6362));
    ASSERT_LT(last_form, lines.size()) << k.before;
    std::vector<std::string> got, want;
    // Every setq after the last function's property is a default.
    for (std::size_t i = last_form + 1; i < lines.size(); ++i)
      if (starts_with(lines[i], "setq ")) got.push_back(lines[i]);
    for (int global : k.given_zero) want.push_back("setq " + c(global) + " 0");
    EXPECT_EQ(joined(got), joined(want)) << k.before;
    // A value set before the load, even NIL, must survive unchanged.
    EXPECT_NE(out.find(c(315) + " = " + k.change_pending + "\n"), std::string::npos) << k.before << out;
    EXPECT_NE(out.find(c(44) + " = " + k.build_variant + "\n"), std::string::npos) << k.before;
    EXPECT_NE(out.find(c(2550) + " = " + k.build_amount + "\n"), std::string::npos) << k.before;
  }
}

// ------------------------------------------------- the initializer protocol

using Trevix2Frame = test::HostFixture;

TEST_F(Trevix2Frame, KeepsItsFrameWholeBetweenFormsAndLeavesTheStackAsItFoundIt) {
  // Builds a caller frame: base two slots in and top at B, ten slots in.
  LAOBJ** stack = host::value_stack_base();
  LAOBJ** B = stack + 10;
  vs_base = stack + 2;
  vs_top = B;
  // Direct runtime calls stage nothing: whenever one is made, every earlier
  // value-stack call has put vs_top back at the end of the frame.
  std::vector<std::string> off_frame;
  int direct_calls = 0;
  // The sink runs for each traced line; each direct runtime call must find vs_top exactly
  // trevix2_frame slots above B.
  host::set_trace_sink([&](const std::string& line) {
    for (const char* direct : {"setq ", "symbol_value ", "putprop ", "MFnew ", "string_to_object "})
      if (starts_with(line, direct)) {
        ++direct_calls;
        if (vs_top - B != trevix2_frame) off_frame.push_back(line);
      }
  });
  host::load_module(QUARNEL_MODULE_DIR, "trevix2");
  // After the load, both top and base sit at the caller's old top.
  EXPECT_EQ(vs_top, B);
  EXPECT_EQ(vs_base, B);
  // Ensures the sink saw direct calls, so an empty off_frame list is meaningful.
  EXPECT_GT(direct_calls, 0);
  EXPECT_TRUE(off_frame.empty()) << off_frame.front();
}

TEST_F(Trevix2Frame, OverflowsWhenTheFrameOfTwentyThreeReachesTheLimit) {
  // Runs the shared boundary check with the same frame size the frame test uses.
  test::expect_initializer_overflow_boundary("trevix2", trevix2_frame);
}

}  // namespace
