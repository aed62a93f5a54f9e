// trevix3 at load: the order and operands of its top-level forms, its 24
// definition units with their 624 step handlers, its globals and load-time
// reads, the defaults it gives unset globals, the stand-ins of what is not
// built yet, and its calls into trevix2.  Expected sequences are written from
// the forms the module must make; constants print as trevix3:cN.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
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

// Depth of the value-stack frame that trevix3's initializer keeps above its entry top while its
// forms run. The frame test requires every direct host call to see exactly this depth, and the
// overflow test passes it to the shared boundary check.
constexpr int trevix3_frame = 23;

// Builds the trace spelling of module constant k, so c(272) gives "trevix3:c272". Every expected
// line in this file is assembled from these names.
std::string c(int k) { return "trevix3:c" + std::to_string(k); }

// Inverts c: returns the number after the "trevix3:c" prefix, or -1 for any word without it. For
// example, "trevix3:c5920" gives 5920 and "NIL" gives -1; form_skeleton relies on this to turn
// operands into numbers.
int constant_index(const std::string& word) {
  const std::string prefix = "trevix3:c";
  return starts_with(word, prefix) ? std::stoi(word.substr(prefix.size())) : -1;
}

// The whole trace of loading trevix3 alone, at `all`.
const std::vector<std::string>& load_trace() {
  // A function-local static, so the load runs once on first use and every test that calls
  // load_trace reads the same lines. Tests that need other settings or scripted results start
  // their own sessions instead.
  static const std::vector<std::string> lines = lines_of(test::run_session("load trevix3\n", "all", "trevix3"));
  return lines;
}

// The two trace lines of one handler registration: a read of global c272, then siLhash_set
// storing, under key k, a one-element list holding a closure. The key test later confirms that
// shape in the live table.
void add_registration(std::vector<std::string>& lines, int k) {
  lines.push_back("symbol_value " + c(272));
  lines.push_back("siLhash_set " + c(k) + " #<hash-table> (#<closure>)");
}

// Each function definition shows in the trace as this pair: MFnew for the symbol, then putprop of
// the given property with value c5930. The definitions test collects MFnew lines on the assumption
// that this putprop follows at once.
void add_definition(std::vector<std::string>& lines, int symbol, int property) {
  lines.push_back("MFnew " + c(symbol) + " #<module trevix3>");
  lines.push_back("putprop " + c(symbol) + " " + c(property) + " " + c(5930));
}

// ------------------------------------------------------------------ units

// The 24 units the module defines: the command, its unit
// property, mode helper (0: none), main function's property, form function
// (0: none), the form constant of the close, the flag, the constants read
// right before the main function, and the handler keys in registration order.
struct UnitCase {
  // Name prefix of the unit, used only by the key test to build the by-name keys such as
  // "three_way_build_key_close".
  const char* stem;
  // Symbol that Ladjoin adds to the command list and that opens and closes the unit's definition.
  int command;
  int property;
  // Both are zero when the unit has no mode helper; otherwise the helper is defined before the
  // unit property is put.
  int mode, mode_property;
  int main_property;
  // Both are zero for the two single_action units, which define no form function.
  int form, form_property;
  // Fourth operand of end_unit_definition, between c509 and c510.
  int form_name;
  // Printed verbatim as the last operand of the close, so it must be spelled exactly "T" or "NIL".
  const char* flag;
  // Constants read by string_to_object after begin_unit_definition and before the main function;
  // only counted_repeat has any (633 and 641).
  std::vector<int> main_reads;
  // Registration order matters: unit_sequence emits them in this order and the by-name test
  // numbers steps by position. Across all units they must total 624 and all differ.
  std::vector<int> keys;
};

// clang-format off
const UnitCase units[] = {
    {"three_way_build", 36, 42, 427, 5976, 5978, 5932, 5980, 221, "NIL", {},
     {271, 274, 160, 347, 349, 70, 73, 103, 76, 106, 108, 110, 78, 122, 124, 80, 127, 129, 82, 133, 135, 84, 136, 138, 86, 147, 142, 96, 152, 150, 98, 155, 157, 100, 158, 498, 505, 102}},
    {"counted_repeat", 554, 555, 0, 0, 6002, 5935, 6006, 657, "T", {633, 641},
     {684, 686, 630, 723, 725, 580, 581, 594, 583, 597, 599, 585, 604, 602, 587, 608, 610, 589, 614, 616, 591, 620, 622, 593, 629, 627}},
    {"option_table", 804, 805, 0, 0, 6007, 5936, 6008, 946, "NIL", {},
     {977, 979, 882, 1021, 1023, 837, 838, 853, 839, 856, 858, 841, 860, 862, 843, 863, 865, 845, 866, 867, 869, 847, 870, 871, 873, 849, 874, 875, 877, 851, 878, 879, 881, 852}},
    {"single_action", 1174, 1175, 0, 0, 6009, 0, 0, 1181, "NIL", {},
     {1178, 1179, 1180}},
    {"two_choice", 1182, 1183, 0, 0, 6010, 5937, 6011, 1207, "T", {},
     {1220, 1222, 1194, 1228, 1230, 1184, 1185, 1187, 1186, 1191, 1193}},
    {"basic_build", 1249, 1250, 0, 0, 6013, 5939, 6014, 1329, "NIL", {},
     {1355, 1357, 1305, 1389, 1391, 1264, 1265, 1279, 1267, 1280, 1281, 1283, 1269, 1284, 1286, 1271, 1287, 1289, 1273, 1292, 1294, 1275, 1299, 1297, 1277, 1304, 1302, 1278}},
    {"slope_angle", 1441, 1442, 0, 0, 6017, 5941, 6018, 1531, "NIL", {},
     {1560, 1562, 1504, 1607, 1609, 1456, 1457, 1472, 1459, 1473, 1474, 1476, 1460, 1477, 1479, 1461, 1480, 1482, 1462, 1485, 1487, 1464, 1492, 1490, 1467, 1497, 1495, 1469, 1498, 1668, 1672, 1470, 1503, 1501, 1471}},
    {"regular_polygon", 1687, 1688, 0, 0, 6020, 5943, 6021, 1785, "NIL", {},
     {1814, 1816, 1759, 1862, 1864, 1709, 1710, 1723, 1712, 1724, 1725, 1727, 1713, 1728, 1730, 1714, 1731, 1733, 1715, 1736, 1738, 1716, 1743, 1741, 1718, 1746, 1748, 1719, 1753, 1751, 1721, 1758, 1756, 1722}},
    {"half_disc", 1934, 1935, 0, 0, 6026, 5945, 6027, 1973, "NIL", {},
     {1991, 1993, 1959, 2011, 2013, 1940, 1941, 1947, 1942, 1948, 1950, 1944, 1951, 1953, 1945, 1958, 1956, 1946}},
    {"rectangle", 2042, 2043, 0, 0, 6030, 5947, 6031, 2131, "NIL", {},
     {2159, 2161, 2106, 2198, 2200, 2058, 2059, 2074, 2061, 2075, 2076, 2078, 2062, 2079, 2081, 2064, 2082, 2084, 2066, 2087, 2089, 2068, 2095, 2093, 2070, 2100, 2098, 2072, 2105, 2103, 2073}},
    {"offset_circle", 2254, 2255, 0, 0, 6033, 5949, 6034, 2331, "NIL", {},
     {2356, 2358, 2307, 2390, 2392, 2267, 2268, 2280, 2270, 2281, 2282, 2284, 2271, 2285, 2287, 2272, 2288, 2290, 2274, 2293, 2295, 2276, 2301, 2299, 2278, 2306, 2304, 2279}},
    {"axial_hexagon", 2490, 2496, 2653, 6044, 6045, 5952, 6046, 2610, "NIL", {},
     {2637, 2639, 2562, 2689, 2691, 2517, 2518, 2532, 2520, 2533, 2534, 2536, 2521, 2537, 2539, 2522, 2540, 2542, 2525, 2545, 2547, 2527, 2550, 2552, 2528, 2556, 2558, 2530, 2559, 2561, 2531}},
    {"angled_hexagon", 2807, 2813, 2946, 6051, 6052, 5954, 6053, 2903, "NIL", {},
     {2930, 2932, 2870, 2982, 2984, 2827, 2828, 2840, 2830, 2841, 2842, 2844, 2831, 2845, 2847, 2832, 2848, 2850, 2835, 2853, 2855, 2836, 2858, 2860, 2837, 2864, 2866, 2838, 2867, 2869, 2839}},
    {"profiled_hexagon", 3119, 3125, 3246, 6058, 6059, 5957, 6060, 3207, "NIL", {},
     {3232, 3234, 3172, 3271, 3273, 3138, 3139, 3148, 3141, 3149, 3150, 3152, 3142, 3153, 3155, 3143, 3156, 3158, 3144, 3161, 3163, 3145, 3166, 3168, 3146, 3169, 3171, 3147}},
    {"plain_hexagon", 3360, 3366, 3501, 6062, 6063, 5959, 6064, 3458, "NIL", {},
     {3485, 3487, 3427, 3537, 3539, 3384, 3385, 3397, 3387, 3398, 3399, 3401, 3388, 3402, 3404, 3389, 3405, 3407, 3392, 3410, 3412, 3393, 3415, 3417, 3394, 3421, 3423, 3395, 3424, 3426, 3396}},
    {"arched_hexagon", 3650, 3656, 3798, 6065, 6066, 5960, 6067, 3755, "T", {},
     {3782, 3784, 3719, 3834, 3836, 3675, 3676, 3689, 3678, 3690, 3691, 3693, 3679, 3694, 3696, 3680, 3697, 3699, 3683, 3702, 3704, 3684, 3707, 3709, 3685, 3713, 3715, 3687, 3716, 3718, 3688}},
    {"four_variant_round", 3986, 3998, 4160, 6070, 6071, 5962, 6072, 4113, "NIL", {},
     {4142, 4144, 4074, 4203, 4205, 4025, 4026, 4039, 4028, 4040, 4041, 4043, 4029, 4044, 4046, 4030, 4047, 4049, 4033, 4052, 4054, 4034, 4057, 4059, 4035, 4063, 4065, 4036, 4068, 4070, 4037, 4071, 4073, 4038}},
    {"toggle_item_dialog", 4304, 4308, 4503, 6074, 6075, 5964, 6076, 4453, "NIL", {},
     {4487, 4489, 4408, 4591, 4593, 4339, 4340, 4358, 4342, 4359, 4360, 4362, 4343, 4365, 4367, 4344, 4368, 4370, 4347, 4373, 4375, 4348, 4378, 4380, 4349, 4384, 4386, 4350, 4391, 4389, 4352, 4396, 4394, 4354, 4401, 4399, 4355, 4402, 4774, 4781, 4356, 4405, 4407, 4357}},
    {"three_list_selection", 4805, 4806, 0, 0, 6077, 5965, 6078, 4959, "T", {},
     {4988, 4990, 4893, 5025, 5027, 4861, 4862, 4873, 4864, 4875, 4877, 4866, 4884, 4882, 4868, 4886, 4888, 4870, 4890, 4892, 4872}},
    {"fixed_hexagon_part", 5145, 5146, 0, 0, 6079, 5966, 6080, 5187, "NIL", {},
     {5204, 5206, 5172, 5224, 5226, 5152, 5153, 5159, 5154, 5160, 5162, 5156, 5163, 5165, 5157, 5168, 5170, 5158}},
    {"table_hexagon_part", 5302, 5303, 0, 0, 6084, 5968, 6085, 5395, "NIL", {},
     {5420, 5422, 5357, 5463, 5465, 5320, 5321, 5331, 5322, 5332, 5334, 5323, 5335, 5337, 5324, 5340, 5342, 5326, 5346, 5348, 5327, 5351, 5353, 5329, 5354, 5356, 5330}},
    {"fixed_outline_part", 5584, 5585, 0, 0, 6087, 5970, 6088, 5626, "NIL", {},
     {5643, 5645, 5609, 5663, 5665, 5590, 5591, 5596, 5592, 5597, 5599, 5593, 5600, 5602, 5594, 5605, 5607, 5595}},
    {"preset_choice", 5727, 5728, 0, 0, 6090, 5974, 6091, 5789, "NIL", {},
     {5807, 5809, 5765, 5840, 5842, 5741, 5742, 5750, 5744, 5751, 5753, 5746, 5754, 5756, 5747, 5757, 5759, 5748, 5762, 5764, 5749}},
    {"single_action_direct", 5920, 5921, 0, 0, 6092, 0, 0, 5927, "T", {},
     {5924, 5925, 5926}},
};
// clang-format on

// The forms of a unit from its start to its close, given the adjoin line and
// the list it stored (checked elsewhere).
std::vector<std::string> unit_sequence(const UnitCase& u, const std::string& adjoin, const std::string& stored) {
  // The sequence starts at the read of global c37. The adjoin and setq lines are copied from the
  // trace because they carry the command list as it grew, so only the rest of the unit is checked
  // against the table.
  std::vector<std::string> lines = {"symbol_value " + c(37), adjoin, stored};
  // The mode helper comes before the unit property, matching the order written out for unit 1 in
  // the first test.
  if (u.mode != 0) add_definition(lines, u.mode, u.mode_property);
  lines.push_back("putprop " + c(u.command) + " " + c(u.property) + " " + c(41));
  lines.push_back("begin_unit_definition " + c(u.command) + " " + c(43));
  // Reads come after the unit is opened and before its main function, which is why a failing read
  // in unit 2 leaves its command listed but its function undefined.
  for (int k : u.main_reads) lines.push_back("string_to_object " + c(k));
  // The main function is defined under the command symbol itself.
  add_definition(lines, u.command, u.main_property);
  // Skipped when form is 0, so single_action and single_action_direct go straight from the main
  // function to their registrations.
  if (u.form != 0) add_definition(lines, u.form, u.form_property);
  for (int k : u.keys) add_registration(lines, k);
  // The close carries the command, c509, the unit's form constant, c510 and the flag. For unit 1
  // this is "end_unit_definition trevix3:c36 trevix3:c509 trevix3:c221 trevix3:c510 NIL".
  lines.push_back("end_unit_definition " + c(u.command) + " " + c(509) + " " + c(u.form_name) + " " + c(510) + " " +
                  u.flag);
  return lines;
}

// Writes unit 1 out line by line instead of using unit_sequence, so it checks that helper's order
// independently. It also pins down the fourteen lines that come before the first unit.
TEST(Trevix3Top, OpensWithTwoEntryDefinitionsAGlobalAndTheWholeFirstUnit) {
  // In the first define_entry_short, pair 7 carries NIL and pair 9 is absent. The long entry
  // passes the fixnum 0 as the value of c20.
  std::vector<std::string> expected = {
      "set_VV_data 6187 #<module trevix3>",
      // define_entry_short, seven pairs: name 0; 1 2, 3 4, 5 6, 7 NIL, 8 9, 10 11, 12 13.
      "define_entry_short " + c(0) + " " + c(1) + " " + c(2) + " " + c(3) + " " + c(4) + " " + c(5) + " " + c(6) + " " +
          c(7) + " NIL " + c(8) + " " + c(9) + " " + c(10) + " " + c(11) + " " + c(12) + " " + c(13),
      // define_entry_long, all eleven pairs: name 14; 15 16, 17 18, 1 19, 20 fixnum 0, 21 22, 23 24, 25 26,
      // 27 28, 29 30, 31 32, 33 34.
      "define_entry_long " + c(14) + " " + c(15) + " " + c(16) + " " + c(17) + " " + c(18) + " " + c(1) + " " + c(19) +
          " " + c(20) + " 0 " + c(21) + " " + c(22) + " " + c(23) + " " + c(24) + " " + c(25) + " " + c(26) + " " +
          c(27) + " " + c(28) + " " + c(29) + " " + c(30) + " " + c(31) + " " + c(32) + " " + c(33) + " " + c(34),
      "setq " + c(35) + " NIL",
      "symbol_value " + c(37),
      "Ladjoin " + c(36) + " NIL",
      "setq " + c(37) + " (" + c(36) + ")",
      // the mode helper stands between the unit start and the unit property
      "MFnew " + c(427) + " #<module trevix3>",
      "putprop " + c(427) + " " + c(5976) + " " + c(5930),
      "putprop " + c(36) + " " + c(42) + " " + c(41),
      "begin_unit_definition " + c(36) + " " + c(43),
      "MFnew " + c(36) + " #<module trevix3>",
      "putprop " + c(36) + " " + c(5978) + " " + c(5930),
      "MFnew " + c(5932) + " #<module trevix3>",
      "putprop " + c(5932) + " " + c(5980) + " " + c(5930),
  };
  // The same 38 keys as units[0].keys, listed again on purpose so that a slip in the table does
  // not go unnoticed here.
  for (int k : {271, 274, 160, 347, 349, 70, 73,  103, 76, 106, 108, 110, 78,  122, 124, 80,  127, 129, 82,
                133, 135, 84,  136, 138, 86, 147, 142, 96, 152, 150, 98,  155, 157, 100, 158, 498, 505, 102})
    add_registration(expected, k);
  // After the close comes the definition of 5934, which the skeleton shows as the first form
  // before unit 2.
  expected.push_back("end_unit_definition " + c(36) + " " + c(509) + " " + c(221) + " " + c(510) + " NIL");
  // three_way_build is the first form of the next unit.
  add_definition(expected, 5934, 6001);

  const std::vector<std::string>& trace = load_trace();
  // Guards the iterator arithmetic below: a trace shorter than the expectation would otherwise run
  // past its end.
  ASSERT_GE(trace.size(), expected.size());
  // Only the leading part of the trace is compared; everything after the expected lines is left to
  // the other tests.
  EXPECT_EQ(joined({trace.begin(), trace.begin() + static_cast<std::ptrdiff_t>(expected.size())}), joined(expected));
}

// Walks the units in table order. Each search starts where the previous unit ended, so units out
// of order, or one missing, make the search land on the wrong unit.
TEST(Trevix3Top, EachUnitRunsItsDefinitionSequenceAndStoresEveryHandlerOnce) {
  const std::vector<std::string>& trace = load_trace();
  std::set<int> keys;
  std::size_t registrations = 0, at = 0;
  for (const UnitCase& u : units) {
    SCOPED_TRACE(u.stem);
    // The next read of c37 after the previous unit marks where the next unit starts. The prologue
    // forms between units never read c37, so nothing else can match.
    std::size_t start = index_of(trace, "symbol_value " + c(37), at);
    // index_of returns a position at or past the end when nothing is found; this check also makes
    // sure the two following lines exist.
    ASSERT_LT(start + 2, trace.size());
    // Only the command operand of Ladjoin is fixed here; its list operand depends on the units
    // before it.
    ASSERT_TRUE(starts_with(trace[start + 1], "Ladjoin " + c(u.command) + " ")) << trace[start + 1];
    ASSERT_TRUE(starts_with(trace[start + 2], "setq " + c(37) + " ")) << trace[start + 2];
    std::vector<std::string> expected = unit_sequence(u, trace[start + 1], trace[start + 2]);
    // Keeps the slice below inside the trace when a unit is shorter in the trace than in its
    // expected sequence.
    ASSERT_LE(start + expected.size(), trace.size());
    EXPECT_EQ(joined({trace.begin() + static_cast<std::ptrdiff_t>(start),
                      trace.begin() + static_cast<std::ptrdiff_t>(start + expected.size())}),
              joined(expected));
    // set::insert reports false for a key it already holds, so a key reused in a later unit fails
    // here with that unit's stem in the scoped trace.
    for (int k : u.keys) EXPECT_TRUE(keys.insert(k).second) << "key " << k << " registered twice";
    registrations += u.keys.size();
    // The next unit is searched for only after this one's close, so a c37 read inside this unit
    // cannot be taken for the next start.
    at = start + expected.size();
  }
  // Counting both registrations and distinct keys catches a key that is duplicated and another
  // that is missing, which a single count would let pass.
  EXPECT_EQ(std::size(units), 24u);
  EXPECT_EQ(registrations, 624u);
  EXPECT_EQ(keys.size(), 624u);
  // Unit 24's close is the last form; only the defaults of unset globals follow.
  for (std::size_t i = at; i < trace.size(); ++i) EXPECT_TRUE(starts_with(trace[i], "setq ")) << trace[i];
}

// This session is run without the third argument, and the keys print by their names. The first
// five keys of each unit are close, open, show_all, tag_first and tag_second, followed by step_1,
// step_2 and so on; position 5 gives step_1.
TEST(Trevix3Top, StoresEachHandlerUnderItsNamedKeyAsAOneElementListOfItsOwnClosure) {
  std::vector<std::string> trace = lines_of(test::run_session("load trevix3\n", "all"));
  std::vector<std::string> want, got;
  for (const UnitCase& u : units) {
    std::string key = std::string("siLhash_set ") + u.stem + "_key_";
    // Positions 0 to 4 take these names in order, which ties the names to the registration order
    // in the units table.
    const char* fixed[] = {"close", "open", "show_all", "tag_first", "tag_second"};
    for (std::size_t p = 0; p < u.keys.size(); ++p)
      want.push_back(key + (p < 5 ? std::string(fixed[p]) : "step_" + std::to_string(p - 4)));
  }
  for (const std::string& line : trace)
    if (starts_with(line, "siLhash_set ")) got.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
  EXPECT_EQ(joined(got), joined(want));

  // Reads the table straight from the symbol's value cell and checks the stored contents, not the
  // trace.
  LAOBJ* table = reinterpret_cast<LSYMBOL*>(host::intern("step_handler_table"))->value;
  // 624 entries means no registration overwrote another, since each key is distinct.
  ASSERT_EQ(host::hash_count(table), 624u);
  std::set<LAOBJ*> closures;
  for (const UnitCase& u : units)
    for (int k : u.keys) {
      bool found = false;
      // Looks each key up by the same constant object the module used, so a found entry confirms
      // the key the module passed.
      LAOBJ* entry = host::hash_get(table, host::module_constant("trevix3", k), &found);
      ASSERT_TRUE(found) << k;
      host::Values items = host::list_items(entry);
      // Each entry is a list of exactly one element, matching the "(#<closure>)" in the trace.
      ASSERT_EQ(items.size(), 1u) << k;
      ASSERT_EQ(items[0]->type, LType::Closure) << k;
      // A nil environment means no closure captured variables, and the set check below means no
      // two keys share a closure object.
      EXPECT_TRUE(host::is_nil(static_cast<LCLOSURE*>(items[0])->environment)) << k;
      EXPECT_TRUE(closures.insert(items[0]).second) << k;
    }
}

// ------------------------------------------------------ entry definitions

// The shapes of the entry definitions: `v` holds the values that differ from
// call to call, in key order.
std::string short_entry(int name, const std::vector<int>& v, bool optional, bool choice) {
  // Fixed keys c1, c3, c5, c8 and c12 carry v[0], v[1], v[2], v[3] and v.back(). The c7 NIL pair
  // is added when optional is set, and the c10 pair with v[4] when choice is set. For
  // short_entry(784, {785..789}, false, false) this gives c1 c785 c3 c786 c5 c787 c8 c788 c12
  // c789: eleven operands counting the name.
  std::string s = "define_entry_short " + c(name) + " " + c(1) + " " + c(v[0]) + " " + c(3) + " " + c(v[1]) + " " +
                  c(5) + " " + c(v[2]);
  if (optional) s += " " + c(7) + " NIL";
  // v[3] always follows c8, whichever optional pairs come before it.
  s += " " + c(8) + " " + c(v[3]);
  if (choice) s += " " + c(10) + " " + c(v[4]);
  // v.back() is always the value of c12. With five values and no choice, it is the same v[4] the
  // choice pair would have used.
  return s + " " + c(12) + " " + c(v.back());
}

// The first three values follow c15, c17 and c1. The fixed run "c20 0 c21 c22" follows, and later
// "c25 c26 c27 c28" and "c31 c32". `sixth` inserts c23 with the next value, `optional` inserts
// "c29 c30", and `last` appends c33 with the value at i.
std::string long_entry(int name, const std::vector<int>& v, bool sixth, bool optional, bool last) {
  std::size_t i = 0;
  std::string s = "define_entry_long " + c(name) + " " + c(15) + " " + c(v[i]) + " " + c(17) + " " + c(v[i + 1]) + " " +
                  c(1) + " " + c(v[i + 2]) + " " + c(20) + " 0 " + c(21) + " " + c(22);
  // i now points past the three leading values, and the sixth pair consumes one more. So `last`
  // uses v[3] without the sixth pair and v[4] with it; long_entry(1169, {1170..1173}, false, true,
  // true) ends "c33 c1173".
  i += 3;
  if (sixth) s += " " + c(23) + " " + c(v[i++]);
  s += " " + c(25) + " " + c(26) + " " + c(27) + " " + c(28);
  if (optional) s += " " + c(29) + " " + c(30);
  s += " " + c(31) + " " + c(32);
  if (last) s += " " + c(33) + " " + c(v[i]);
  return s;
}

// Returns name+1 through name+count; for example, following(2433, 6) gives 2434 to 2439. Most
// entry definitions take their values from the constants right after their name.
std::vector<int> following(int name, int count) {
  std::vector<int> v;
  for (int i = 1; i <= count; ++i) v.push_back(name + i);
  return v;
}

// Only the first two entry definitions use scattered constants; the other 29 take consecutive
// values from following(). The count check guards the hand-built list before it is compared.
TEST(Trevix3Top, PassesItsThirtyOneEntryDefinitionsWithTheirShapesInOrder) {
  std::vector<std::string> expected = {
      short_entry(0, {2, 4, 6, 9, 11, 13}, true, true),
      long_entry(14, {16, 18, 19, 24, 34}, true, true, true),
      short_entry(784, following(784, 5), false, false),
      long_entry(1169, following(1169, 4), false, true, true),
      short_entry(2433, following(2433, 6), false, true),
      short_entry(2440, following(2440, 6), false, true),
      long_entry(2447, following(2447, 4), true, false, false),
      long_entry(2452, following(2452, 4), true, false, false),
      long_entry(2770, following(2770, 4), true, false, false),
      long_entry(2775, following(2775, 4), true, false, false),
      short_entry(3063, following(3063, 6), false, true),
      long_entry(3070, following(3070, 4), true, false, false),
      short_entry(3319, following(3319, 6), false, true),
      short_entry(3326, following(3326, 6), false, true),
      long_entry(3333, following(3333, 4), true, false, false),
      long_entry(3338, following(3338, 4), true, false, false),
      short_entry(3618, following(3618, 6), true, true),
      short_entry(3625, following(3625, 6), true, true),
      long_entry(3632, following(3632, 5), true, false, true),
      long_entry(3638, following(3638, 5), true, false, true),
  };
  // four_variant_round_command: four pairs, short then long.
  for (int s : {3929, 3942, 3955, 3968}) {
    // Each pair shares a block of thirteen constants: short at s with s+1..s+6, then long at s+7
    // with s+8..s+12. For s = 3929 the long entry is L3936.
    expected.push_back(short_entry(s, following(s, 6), true, true));
    expected.push_back(long_entry(s + 7, following(s + 7, 5), true, false, true));
  }
  expected.push_back(short_entry(4799, following(4799, 5), false, false));
  expected.push_back(short_entry(5280, following(5280, 6), false, true));
  expected.push_back(short_entry(5287, following(5287, 6), false, true));
  ASSERT_EQ(expected.size(), 31u);

  std::vector<std::string> got;
  // Collects both kinds of entry definition in trace order, wherever they occur, including those
  // between units.
  for (const std::string& line : load_trace())
    if (starts_with(line, "define_entry_")) got.push_back(line);
  EXPECT_EQ(joined(got), joined(expected));
  // The shortest calls pass 11 and 19 arguments, the longest 15 and 23.
  std::set<std::size_t> short_counts, long_counts;
  for (const std::string& line : got)
    (starts_with(line, "define_entry_short") ? short_counts : long_counts).insert(words(line).size() - 1);
  EXPECT_EQ(short_counts, (std::set<std::size_t>{11, 13, 15}));
  EXPECT_EQ(long_counts, (std::set<std::size_t>{19, 21, 23}));
}

// ---------------------------------------------------------- order of forms

// The trace reduced to the top-level forms outside the units: S and L entry
// definitions by name, R a load-time read, D a function definition, G a
// global setting, F and E the two host lookups of a setting, U a unit by its
// command symbol, Z a default given after the last form.
std::string form_skeleton(const std::vector<std::string>& trace) {
  std::string skeleton;
  auto add = [&](const std::string& s) { skeleton += (skeleton.empty() ? "" : " ") + s; };
  // in_unit runs from a unit's Ladjoin to its close, and the lines between are skipped because
  // unit_sequence covers them. after_last turns true only at the close of unit 5920, so later setq
  // lines become Z instead of G.
  bool in_unit = false, after_last = false;
  for (const std::string& line : trace) {
    std::vector<std::string> w = words(line);
    if (w.empty()) continue;
    // The symbol_value read of c37 before Ladjoin falls into no case, and the setq of c37 comes
    // after Ladjoin, so neither shows up in the skeleton.
    if (in_unit) {
      if (w[0] == "end_unit_definition") {
        in_unit = false;
        // Reassigned at every close, but only true when the closing command is c5920, the last
        // unit.
        after_last = constant_index(w[1]) == 5920;
      }
      continue;
    }
    if (w[0] == "define_entry_short") add("S" + std::to_string(constant_index(w[1])));
    if (w[0] == "define_entry_long") add("L" + std::to_string(constant_index(w[1])));
    if (w[0] == "string_to_object") add("R" + std::to_string(constant_index(w[1])));
    if (w[0] == "MFnew") add("D" + std::to_string(constant_index(w[1])));
    // The two host lookups carry no operand in the skeleton; their operands are checked in the
    // lookup test.
    if (w[0] == "find_named_object") add("F");
    if (w[0] == "read_object_entry") add("E");
    if (w[0] == "setq") add((after_last ? "Z" : "G") + std::to_string(constant_index(w[1])));
    if (w[0] == "Ladjoin") {
      // Records the unit by the command operand of Ladjoin, then skips everything up to its close.
      add("U" + std::to_string(constant_index(w[1])));
      in_unit = true;
    }
  }
  return skeleton;
}

// Each row ends with a unit, and everything before it in the row is that unit's prologue: reads,
// entry definitions, function definitions and global settings. The Z defaults are not in numeric
// order; their order matches the defaults table.
TEST(Trevix3Top, RunsTheFormsOutsideTheUnitsInTheirOrderThenTheDefaults) {
  const char* expected =
      "S0 L14 G35 U36 "
      "D5934 U554 "
      "R789 S784 G790 G792 G794 G796 G798 G799 G800 G801 G802 G803 U804 "
      "L1169 U1174 "
      "U1182 "
      "D5938 G1248 U1249 "
      "D5940 G1440 U1441 "
      "D5942 G1686 U1687 "
      "D5944 U1934 "
      "D5946 G2041 U2042 "
      "D5948 G2253 U2254 "
      "S2433 S2440 L2447 L2452 D5950 D5951 G2484 G2486 G2488 G2489 U2490 "
      "L2770 L2775 D5953 G2801 G2802 G2803 G2805 U2807 "
      "S3063 L3070 R3093 D5955 D5956 G3114 G3115 G3117 U3119 "
      "S3319 S3326 L3333 L3338 R3352 D5958 G3354 G3355 G3356 G3358 U3360 "
      "S3618 S3625 L3632 L3638 G3644 G3645 G3646 G3648 U3650 "
      "R3926 D5961 S3929 L3936 S3942 L3949 S3955 L3962 S3968 L3975 G3981 G3982 G3983 G3985 U3986 "
      "D5963 G4302 G4303 U4304 "
      "S4799 U4805 "
      "U5145 "
      "R5259 R5262 R5266 R5268 R5270 R5277 D5967 S5280 S5287 G5294 G5296 G5298 G5299 G5300 U5302 "
      "R5577 D5969 U5584 "
      "R5707 D5971 F E G5717 G5721 G5723 G5724 G5726 U5727 "
      "U5920 "
      "Z202 Z203 Z204 Z206 Z2250 Z3090 Z3990 Z4309 Z1259 Z1261 Z1253";
  // Compares the whole skeleton as one string, so an extra, missing or moved form anywhere outside
  // the units fails here.
  EXPECT_EQ(form_skeleton(load_trace()), expected);
}

TEST(Trevix3Top, DefinesItsSeventyTwoFunctionsInOrderWithAscendingProperties) {
  // (symbol, property) in definition order; a main function is defined under
  // its command symbol.
  const std::vector<std::pair<int, int>> expected = {
      {427, 5976},  {36, 5978},   {5932, 5980}, {5934, 6001}, {554, 6002},  {5935, 6006}, {804, 6007},  {5936, 6008},
      {1174, 6009}, {1182, 6010}, {5937, 6011}, {5938, 6012}, {1249, 6013}, {5939, 6014}, {5940, 6016}, {1441, 6017},
      {5941, 6018}, {5942, 6019}, {1687, 6020}, {5943, 6021}, {5944, 6025}, {1934, 6026}, {5945, 6027}, {5946, 6029},
      {2042, 6030}, {5947, 6031}, {5948, 6032}, {2254, 6033}, {5949, 6034}, {5950, 6037}, {5951, 6042}, {2653, 6044},
      {2490, 6045}, {5952, 6046}, {5953, 6050}, {2946, 6051}, {2807, 6052}, {5954, 6053}, {5955, 6056}, {5956, 6057},
      {3246, 6058}, {3119, 6059}, {5957, 6060}, {5958, 6061}, {3501, 6062}, {3360, 6063}, {5959, 6064}, {3798, 6065},
      {3650, 6066}, {5960, 6067}, {5961, 6069}, {4160, 6070}, {3986, 6071}, {5962, 6072}, {5963, 6073}, {4503, 6074},
      {4304, 6075}, {5964, 6076}, {4805, 6077}, {5965, 6078}, {5145, 6079}, {5966, 6080}, {5967, 6083}, {5302, 6084},
      {5968, 6085}, {5969, 6086}, {5584, 6087}, {5970, 6088}, {5971, 6089}, {5727, 6090}, {5974, 6091}, {5920, 6092},
  };
  // Guards the hand-written list, whose properties rise from 5976 to 6092 in definition order.
  ASSERT_EQ(expected.size(), 72u);
  std::vector<std::string> want, got;
  for (auto [symbol, property] : expected) add_definition(want, symbol, property);
  const std::vector<std::string>& trace = load_trace();
  for (std::size_t i = 0; i < trace.size(); ++i)
    if (starts_with(trace[i], "MFnew ")) {
      got.push_back(trace[i]);
      // Takes the line after each MFnew as its property; if anything came between MFnew and its
      // putprop, the comparison would fail.
      if (i + 1 < trace.size()) got.push_back(trace[i + 1]);  // its property follows at once
    }
  EXPECT_EQ(joined(got), joined(want));
}

TEST(Trevix3Top, CommandSymbolListGainsTheCommandsOfAllThreeModulesKeepingOneAlreadyThere) {
  // basic_build_command is in the list before the load: it keeps its place.
  std::string out = test::run_session(
      "set command_symbol_list (other_command basic_build_command)\n"
      "trace off\nload trevix1 trevix2 trevix3\nshow command_symbol_list\n");
  // trevix3's commands appear in the reverse of unit order, from unit 24 down to unit 1. Each
  // Ladjoin puts a command in front, so the last command added comes first.
  const char* trevix3_commands =
      "single_action_direct_command preset_choice_command fixed_outline_part_command table_hexagon_part_command "
      "fixed_hexagon_part_command three_list_selection_command toggle_item_dialog_command "
      "four_variant_round_command arched_hexagon_command plain_hexagon_command profiled_hexagon_command "
      "angled_hexagon_command axial_hexagon_command offset_circle_command rectangle_command half_disc_command "
      "regular_polygon_command slope_angle_command two_choice_command single_action_command option_table_command "
      "counted_repeat_command three_way_build_command";
  const char* trevix2_commands =
      "concentric_circles_b_command concentric_circles_a_command four_arc_profile_command two_arc_profile_command "
      "multi_option_round_command slot_item_dialog_command item_dialog_command lean_item_dialog_command "
      "refreshing_item_dialog_command short_item_dialog_command slot_feature_subpanel_command slot_feature_command "
      "round_feature_subpanel_command round_feature_command";
  // basic_build_command stays after other_command and is not added a second time. The expected
  // list holds no command from trevix1.
  EXPECT_EQ(out, std::string("command_symbol_list = (") + trevix3_commands + " " + trevix2_commands +
                     " other_command basic_build_command)\n");
}

// ---------------------------------------------------------------- globals

TEST(Trevix3Top, SetsItsFiftyOneGlobalsInOrder) {
  // (global, value) as the units' prologues give them.
  const std::vector<std::pair<int, std::string>> expected = {
      {35, "NIL"},
      {790, c(791)},
      {792, c(793)},
      {794, c(795)},
      {796, c(797)},
      {798, c(793)},
      // the first element of constant 793, a list of names
      {799, "\"list a, first\""},
      {800, "T"},
      {801, "T"},
      {802, "T"},
      {803, "T"},
      {1248, "NIL"},
      {1440, "NIL"},
      {1686, "NIL"},
      {2041, "NIL"},
      {2253, "NIL"},
      {2484, c(2485)},
      {2486, c(2487)},
      {2488, "0"},
      {2489, "NIL"},
      {2801, "0"},
      {2802, "NIL"},
      {2803, c(2804)},
      {2805, c(2806)},
      {3114, "NIL"},
      {3115, c(3116)},
      {3117, c(3118)},
      {3354, "0"},
      {3355, "NIL"},
      {3356, c(3357)},
      {3358, c(3359)},
      {3644, "NIL"},
      {3645, "0"},
      {3646, c(3647)},
      {3648, c(3649)},
      {3981, "0"},
      {3982, "0"},
      {3983, c(3984)},
      {3985, "NIL"},
      {4302, "0"},
      {4303, "NIL"},
      {5294, c(5295)},
      {5296, c(5297)},
      {5298, c(5295)},
      {5299, "0"},
      {5300, c(5301)},
      // what read_object_entry returned: NIL unless a script chose otherwise
      {5717, "NIL"},
      {5721, c(5722)},
      {5723, c(5722)},
      {5724, c(5725)},
      {5726, "NIL"},
  };
  // Guards the list before comparing; it covers every setq before the last close except those of
  // c37, the command list.
  ASSERT_EQ(expected.size(), 51u);
  std::vector<std::string> want, got;
  for (const auto& [global, value] : expected) want.push_back("setq " + c(global) + " " + value);
  const std::vector<std::string>& trace = load_trace();
  std::size_t last_form =
      index_of(trace, "end_unit_definition " + c(5920) + " " + c(509) + " " + c(5927) + " " + c(510) + " T");
  ASSERT_LT(last_form, trace.size());
  // Stops at the last close, which leaves out the Z defaults given after it.
  for (std::size_t i = 0; i < last_form; ++i)
    if (starts_with(trace[i], "setq ") && !starts_with(trace[i], "setq " + c(37) + " ")) got.push_back(trace[i]);
  EXPECT_EQ(joined(got), joined(want));
  // A setting from another global reads that global right after it was set.
  const std::string from_globals[] = {
      "setq " + c(796) + " " + c(797) + "\nsymbol_value " + c(792) + "\nsetq " + c(798) + " " + c(793) +
          "\nsymbol_value " + c(792) + "\nsetq " + c(799) + " \"list a, first\"\n",
      "setq " + c(5296) + " " + c(5297) + "\nsymbol_value " + c(5294) + "\nsetq " + c(5298) + " " + c(5295) + "\n",
      "setq " + c(5721) + " " + c(5722) + "\nsymbol_value " + c(5721) + "\nsetq " + c(5723) + " " + c(5722) + "\n",
  };
  // Each run is a setting, the read of its source global, then the setting made from it. For
  // example, 798 takes c793 after 792 is read, and 799 takes the first element of that same list
  // after a second read.
  for (const std::string& run : from_globals) EXPECT_NE(joined(trace).find(run), std::string::npos) << run;
}

TEST(Trevix3Top, TheLookupOfUnitTwentyThreeHandsItsResultOnAndKeepsTheSecond) {
  // Scripts the results of both lookups so the test can see what each receives and where its
  // result goes.
  std::string out = test::run_session(
      "result find_named_object FOUND_OBJECT\nresult read_object_entry ENTRY\nload trevix3\nshow trevix3:c5717\n",
      "ops", "trevix3");
  // read_object_entry gets find_named_object's result as its first operand, followed by c5719 and
  // c5720.
  std::string expected = "read_object_entry FOUND_OBJECT " + c(5719) + " " + c(5720) + "\n";
  std::string lookups =
      test::lines_starting(out, "find_named_object ") + test::lines_starting(out, "read_object_entry ");
  // Each host lookup runs exactly once during the load, the first with c234, c1307 and c5718.
  EXPECT_EQ(lookups, "find_named_object " + c(234) + " " + c(1307) + " " + c(5718) + "\n" + expected);
  // Global 5717 takes read_object_entry's result, so a scripted entry reaches the global
  // unchanged.
  EXPECT_NE(out.find(c(5717) + " = ENTRY\n"), std::string::npos) << out;
}

TEST(Trevix3Top, ThePrologueSetsItsGlobalsAgainOnEveryLoadWhatEverTheyHeld) {
  // Values held before the load, and changed between two loads, give way to
  // the prologue's; the command list gains nothing the second time.
  std::string out = test::run_session(
      "set basic_build_window_flag WINDOW_WAS_ON\nset option_table_second_choice OLD_CHOICE\ntrace off\n"
      "load trevix3\n"
      "show trevix3:c1248\nset trevix3:c790 PICKED\nset trevix3:c3981 1\nload trevix3\n"
      "show trevix3:c1248\nshow trevix3:c790\nshow trevix3:c3981\nshow trevix3:c799\nshow command_symbol_list\n",
      "ops", "trevix3");
  // With the trace off, only the five shows and the command list print, so six lines are expected.
  std::vector<std::string> lines = lines_of(out);
  ASSERT_EQ(lines.size(), 6u) << out;
  EXPECT_EQ(lines[0], c(1248) + " = NIL");
  EXPECT_EQ(lines[1], c(1248) + " = NIL");
  // c790 was set to PICKED between the loads, yet the second load's prologue restores c791.
  EXPECT_EQ(lines[2], c(790) + " = " + c(791));
  EXPECT_EQ(lines[3], c(3981) + " = 0");
  // 799 is derived from another global during the prologue, and it is derived again on the second
  // load.
  EXPECT_EQ(lines[4], c(799) + " = \"list a, first\"");
  // The text "command_symbol_list = (...)" has two spaces before the list and one between each
  // pair of items. So 2 + 23 spaces means 24 commands, and nothing was doubled by the second load.
  EXPECT_EQ(std::count(lines[5].begin(), lines[5].end(), ' '), 2 + 23) << lines[5];  // 24 commands
}

// Rule 4: the globals that commands read before any code sets them, with the
// value each gets when it has none: (constant, name, value).
struct Default {
  // Constant index of the global, matching the Z entries of the skeleton.
  int global;
  // Name the global prints under in a by-name session; where it has no name, its constant spelling
  // is used.
  const char* name;
  // Value the module gives when the global has none; it is either the fixnum 0 or NIL.
  const char* value;
};
// The order matches the Z run in the skeleton, and the test below relies on it when it pairs each
// default with the i-th element of `after`.
const Default defaults[] = {
    {202, "change_pending_flag", "0"},
    {203, "build_variant_flag", "0"},
    {204, "computed_build_amount", "0"},
    {206, "three_way_build_variant", "NIL"},
    {2250, "script_angle_value", "0"},
    {3090, "trevix3:c3090", "NIL"},
    {3990, "four_variant_round_size_table", "NIL"},
    {4309, "remembered_choice_value", "NIL"},
    {1259, "trevix3:c1259", "NIL"},
    {1261, "trevix3:c1261", "NIL"},
    {1253, "trevix3:c1253", "NIL"},
};

TEST(Trevix3Top, GivesTheUnsetGlobalsTheirFirstValueAfterTheLastFormAndKeepsValuesAlreadyThere) {
  // Each case scripts settings before the load and lists, in defaults order, the values the shows
  // must print afterwards.
  struct Case {
    const char* before;  // settings before the load
    // Only these globals may go without a default setq; every other global in the table must get
    // one.
    std::set<int> kept;  // the globals whose values those settings give
    std::vector<std::string> after;
  } cases[] = {
      {"", {}, {"0", "0", "0", "NIL", "0", "NIL", "NIL", "NIL", "NIL", "NIL", "NIL"}},
      // NIL is a value too; a table designator set by a mode helper stays.
      {"set change_pending_flag 1\nset script_angle_value 90\nset three_way_build_variant NIL\n"
       "set four_variant_round_size_table SIZE_TABLE\n",
       {202, 206, 2250, 3990},
       {"1", "0", "0", "NIL", "90", "NIL", "SIZE_TABLE", "NIL", "NIL", "NIL", "NIL"}},
  };
  // The second case sets four globals before the load, including three_way_build_variant to NIL.
  // Those four keep their values and get no setq, while the other seven take their defaults.
  for (const Case& k : cases) {
    std::string script = std::string(k.before) + "load trevix3\n";
    for (const Default& d : defaults) script += std::string("show ") + d.name + "\n";
    std::vector<std::string> lines = lines_of(test::run_session(script, "all"));
    // This session prints by name, so the last close is searched in its named form; the unnamed
    // form constant still prints as trevix3:c5927.
    std::size_t last_form = index_of(lines,
                                     "end_unit_definition single_action_direct_command end_unit_form_keyword "
                                     "trevix3:c5927 end_unit_flag_keyword T");
    ASSERT_LT(last_form, lines.size()) << k.before;
    std::vector<std::string> given, want_given, shown, want_shown;
    for (std::size_t i = last_form + 1; i < lines.size(); ++i)
      (starts_with(lines[i], "setq ") ? given : shown).push_back(lines[i]);
    for (std::size_t i = 0; i < std::size(defaults); ++i) {
      // A default is expected only for globals the case did not set, but every global is shown
      // with its final value.
      if (!k.kept.count(defaults[i].global))
        want_given.push_back(std::string("setq ") + defaults[i].name + " " + defaults[i].value);
      want_shown.push_back(std::string(defaults[i].name) + " = " + k.after[i]);
    }
    EXPECT_EQ(joined(given), joined(want_given)) << k.before;
    EXPECT_EQ(joined(shown), joined(want_shown)) << k.before;
  }
}

// ------------------------------------------------------- load-time reads

TEST(Trevix3Top, LoadTimeReadsTakeTheScriptsResultsAndReachTheFormsThatUseThem) {
  // The first three reads: constants 633 and 641 (unit 2), then 789, the
  // last value of unit 3's entry definition.
  std::string out =
      test::run_session("results string_to_object (FIRST PAIR) | (SECOND PAIR) | ENTRY_VALUE\nload trevix3\n");
  // The three scripted results go to successive reads. The third lands on read 789, which the
  // skeleton places just before S784, so it shows as the last value of that entry definition.
  EXPECT_NE(out.find("define_entry_short trevix3:c784 entry_common_key trevix3:c785 short_entry_second_key "
                     "trevix3:c786 short_entry_third_key trevix3:c787 short_entry_fifth_key trevix3:c788 "
                     "short_entry_last_key ENTRY_VALUE\n"),
            std::string::npos)
      << out;
  // The read objects replace the module constants, and printing them gives back the scripted
  // results.
  EXPECT_EQ(host::print(host::module_constant("trevix3", 633)), "(FIRST PAIR)");
  EXPECT_EQ(host::print(host::module_constant("trevix3", 641)), "(SECOND PAIR)");
  EXPECT_EQ(host::print(host::module_constant("trevix3", 789)), "ENTRY_VALUE");
  // Without a scripted result the text is read.
  EXPECT_EQ(host::print(host::module_constant("trevix3", 3093)), "(axial_offsets_found_item_value 3093)");
}

TEST(Trevix3Top, AReadThatFailsEndsTheLoadAtThatForm) {
  // The first string_to_object fails. Per the skeleton, that is 633, read inside unit 2 and not
  // before it.
  std::string out = test::run_session("error string_to_object unreadable\nload trevix3\nshow command_symbol_list\n");
  // The load reports exactly one error and runs no further reads.
  EXPECT_EQ(test::lines_starting(out, "!!"), "!! string_to_object: unreadable\n");
  // Unit 2 reads right after its open: unit 1 is defined, unit 2's command
  // was added to the list but its main function was not defined.
  EXPECT_NE(out.find("begin_unit_definition counted_repeat_command begin_unit_argument\n!! "), std::string::npos)
      << out;
  // Unit 2's command was already added when the read failed, so the list ends up holding both
  // commands, newest first.
  EXPECT_NE(out.find("command_symbol_list = (counted_repeat_command three_way_build_command)\n"), std::string::npos)
      << out;
}

using Trevix3Reads = test::HostFixture;

TEST_F(Trevix3Reads, EachReadObjectStandsAtItsIndexInBothVectorsOfConstants) {
  // Loads in a bare host fixture, with no session and no scripted results, so every read parses
  // its text.
  host::load_module(QUARNEL_MODULE_DIR, "trevix3");
  LAOBJ* table = reinterpret_cast<LSYMBOL*>(host::intern("step_handler_table"))->value;
  bool found = false;
  // 271 is the first key of unit 1. Its closure is the way used here to reach the module object.
  LAOBJ* entry = host::hash_get(table, host::module_constant("trevix3", 271), &found);
  ASSERT_TRUE(found);
  // The closure's module field points to the module object, and its constant vector is compared
  // below with the one module_constant serves.
  auto* module_object = static_cast<LMODULE*>(static_cast<LCLOSURE*>(host::list_items(entry)[0])->module);
  ASSERT_EQ(module_object->type, LType::Module);
  // All fourteen reads: 633 and 641 inside unit 2, and the twelve R entries of the skeleton.
  for (int k : {633, 641, 789, 3093, 3352, 3926, 5259, 5262, 5266, 5268, 5270, 5277, 5577, 5707}) {
    LAOBJ* read = host::module_constant("trevix3", k);
    // A read object that is not a String shows the text was replaced by what was read, in both
    // places.
    EXPECT_NE(read->type, LType::String) << k;
    EXPECT_EQ(module_object->constants[k], read) << k;
  }
}

// ------------------------------------------------------ failing forms

TEST(Trevix3Top, AnErrorInATopLevelFormEndsTheLoadAndKeepsWhatTheFormsBeforeItDid) {
  // The failure hits unit 23's first lookup. Everything after it is skipped: the rest of that
  // prologue, unit 23 itself, unit 24 and the defaults.
  std::string out = test::run_session(
      "error find_named_object no object of that name\nload trevix3\nshow command_symbol_list\n"
      "show trevix3:c5300\nshow trevix3:c5717\nshow change_pending_flag\ncall fixed_outline_part_build\n");
  std::vector<std::string> lines = lines_of(out);
  ASSERT_GE(lines.size(), 8u) << out;
  // Only the last eight lines matter: the failed lookup, its error and the six show or call
  // results.
  std::vector<std::string> tail(lines.end() - 8, lines.end());
  EXPECT_EQ(tail[0], "find_named_object object_field_type named_object_class trevix3:c5718");
  EXPECT_EQ(tail[1], "!! find_named_object: no object of that name");
  // Units 1 to 22 are defined, with the forms of unit 23 before the lookup.
  EXPECT_TRUE(starts_with(tail[2], "command_symbol_list = (fixed_outline_part_command table_hexagon_part_command "))
      << tail[2];
  // 22 commands, units 1 to 22, with fixed_outline_part_command at the front as the last one
  // added.
  EXPECT_EQ(std::count(tail[2].begin(), tail[2].end(), ' '), 2 + 21) << tail[2];  // 22 commands
  // Set in unit 21's prologue before the failure, so it keeps its value.
  EXPECT_EQ(tail[3], "table_hexagon_part_last_row = trevix3:c5301");
  // 5717 is unbound because its setq comes after read_object_entry, which never ran.
  EXPECT_EQ(tail[4], "trevix3:c5717 = #<unbound>");
  // The defaults after the last form did not run either.
  EXPECT_EQ(tail[5], "change_pending_flag = #<unbound>");
  EXPECT_EQ(tail[6], "fixed_outline_part_build");
  // The arity error, and not an undefined-function error, shows that unit 22's forms ran and
  // defined this function with three parameters.
  EXPECT_EQ(tail[7], "!! fixed_outline_part_build: too few arguments: 0 given, 3 expected");
  // The session ran on: preset_choice_command was never defined.
  test::SessionRun r = test::run("error find_named_object\nload trevix3\nrun preset_choice_command\n");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("preset_choice_command names no function"), std::string::npos) << r.err;
}

// ------------------------------------------------------ calls into trevix2

TEST(Trevix3Top, ReachesTrevix2sFunctionsBySymbolOnceTrevix2IsLoadedAfterIt) {
  // trevix3 names the two symbols first; trevix2's definitions come later.
  std::string out = test::run_session(
      "trace off\nload trevix3 trevix2\ntrace ops\ncall set_aux_window_visible NIL WINDOW CREATE HIDDEN SIZE ITEM\n",
      "ops", "trevix3");
  // The call goes by symbol into trevix2's definition, loaded after trevix3, and trevix2's own
  // operations follow in the trace.
  EXPECT_EQ(out,
            "set_aux_window_visible NIL WINDOW CREATE HIDDEN SIZE ITEM\n"
            "set_item_options ITEM trevix2:c3801 trevix2:c3802 trevix2:c3803 HIDDEN\n"
            "hide_aux_window WINDOW 0\n"
            "=> NIL\n");
}

using Trevix3Links = test::HostFixture;

TEST_F(Trevix3Links, TheSymbolsOfTrevix2sFunctionsResolveOnlyWhenTrevix2IsLoaded) {
  host::load_module(QUARNEL_MODULE_DIR, "trevix3");
  // Constants 6135 and 6181 must be the interned symbols themselves, which is why the definitions
  // loaded later become reachable through them.
  LAOBJ* aux = host::module_constant("trevix3", 6135);
  LAOBJ* build = host::module_constant("trevix3", 6181);
  EXPECT_EQ(aux, host::intern("set_aux_window_visible"));
  EXPECT_EQ(build, host::intern("item_dialog_build"));
  // A call through trevix3's link slot, as its commands make it.
  auto call_through_slot = [](LAOBJ* symbol, const host::Values& arguments) {
    // Places the arguments five slots above the stack base and brackets them with vs_base and
    // vs_top. call_or_link then reads them as the callee's arguments.
    LAOBJ** base = host::value_stack_base() + 5;
    for (std::size_t i = 0; i < arguments.size(); ++i) base[i] = arguments[i];
    vs_base = base;
    vs_top = base + arguments.size();
    // Each call starts with an empty link slot, so it looks up the symbol's function anew.
    void* slot = nullptr;
    call_or_link(symbol, &slot);
  };
  host::Values six(6, host::nil());
  host::Values ten(10, host::nil());
  // Both calls fail while trevix2 is not loaded, because neither symbol has a function yet.
  EXPECT_EQ(test::error_of([&] { call_through_slot(aux, six); }), "set_aux_window_visible: undefined function");
  EXPECT_EQ(test::error_of([&] { call_through_slot(build, ten); }), "item_dialog_build: undefined function");

  host::load_module(QUARNEL_MODULE_DIR, "trevix2");
  // After trevix2 is loaded, the same symbol objects reach its functions with no change to
  // trevix3.
  EXPECT_EQ(test::error_of([&] { call_through_slot(aux, six); }), "(no error)");
  // Restores the stack pointers that the calls above moved, before the next call.
  host::reset_stacks();
  // item_dialog_build takes exactly ten arguments: it is trevix2's that
  // refuses nine.
  host::Values nine(9, host::nil());
  // Nine arguments are refused, but not as undefined. That shows the symbol now names a function
  // that takes some other number of arguments.
  std::string refused = test::error_of([&] { call_through_slot(build, nine); });
  EXPECT_NE(refused, "(no error)");
  EXPECT_NE(refused, "item_dialog_build: undefined function");
}

TEST(Trevix3Top, TheSampleSessionLoadsAllThreeModulesAndRunsThrough) {
  // If the file cannot be opened, the script is empty and both checks below fail.
  std::ifstream in(std::string(QUARNEL_SOURCE_DIR) + "/samples/load_all.session");
  std::stringstream script;
  script << in.rdbuf();
  std::string out = test::run_session(script.str(), "ops", "trevix3");
  // Passes only if the sample session's lookup handed PRESET_OBJECT to read_object_entry, and 5717
  // ended up with PRESET_ENTRY.
  EXPECT_NE(out.find("read_object_entry PRESET_OBJECT " + c(5719) + " " + c(5720) + "\n"), std::string::npos) << out;
  EXPECT_NE(out.find(c(5717) + " = PRESET_ENTRY\n"), std::string::npos) << out;
}

// ------------------------------------------------- the initializer protocol

using Trevix3Frame = test::HostFixture;

TEST_F(Trevix3Frame, KeepsItsFrameWholeBetweenFormsAndLeavesTheStackAtItsEntryTop) {
  LAOBJ** stack = host::value_stack_base();
  // B is the entry top. vs_base starts below it, at stack+2, to show that the load leaves both
  // pointers at B.
  LAOBJ** B = stack + 10;
  vs_base = stack + 2;
  vs_top = B;
  std::vector<std::string> off_frame;
  int direct_calls = 0;
  // The sink runs on every trace line during the load. Only the five direct host calls are checked
  // against the frame depth.
  host::set_trace_sink([&](const std::string& line) {
    for (const char* direct : {"setq ", "symbol_value ", "putprop ", "MFnew ", "string_to_object "})
      if (starts_with(line, direct)) {
        ++direct_calls;
        // Any direct call made while the frame is not exactly 23 slots above B is recorded with
        // its line.
        if (vs_top - B != trevix3_frame) off_frame.push_back(line);
      }
  });
  host::load_module(QUARNEL_MODULE_DIR, "trevix3");
  // After the load the frame is gone: vs_top is back at B, and vs_base is at B as well, not at its
  // earlier stack+2.
  EXPECT_EQ(vs_top, B);
  EXPECT_EQ(vs_base, B);
  EXPECT_GT(direct_calls, 0);
  // front() is reached only when the expectation fails, which means off_frame has at least one
  // line.
  EXPECT_TRUE(off_frame.empty()) << off_frame.front();
}

TEST_F(Trevix3Frame, OverflowsWhenTheFrameOfTwentyThreeReachesTheLimit) {
  // The shared check uses the same frame depth the previous test requires.
  test::expect_initializer_overflow_boundary("trevix3", trevix3_frame);
}

}  // namespace
