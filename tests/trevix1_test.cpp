// trevix1 at load: its entry strings, the order and operands of its 43
// registration calls, and the initializer protocol around them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support.h"

namespace {

using test::joined;

std::string c(int k) { return "trevix1:c" + std::to_string(k); }

// The 43 registration calls, written from the registration module's forms:
// the first formatted entry, the first setup call, the 26 entries
// K = 16, 21, ..., 141, the second setup call and the 14 plain entries.
std::vector<std::string> expected_registrations(const std::string& first_string, const std::string& base) {
  std::vector<std::string> lines;
  lines.push_back("register_formatted_entry " + c(5) + " " + c(6) + " \"" + first_string + "\" " + c(7) + " " + c(8) +
                  " " + c(9) + " " + c(10));
  lines.push_back("registration_setup_first " + c(11) + " " + c(12) + " " + c(13) + " " + c(14) + " " + c(15));
  for (int i = 1; i <= 26; ++i) {
    int K = 11 + 5 * i;
    std::string text = "entry " + std::to_string(i + 1) + " (" + base + ")";
    lines.push_back("register_formatted_entry " + c(K + 2) + " " + c(6) + " \"" + text + "\" " + c(7) + " " + c(K + 3) +
                    " " + c(9) + " " + c(K + 4));
  }
  lines.push_back("registration_setup_second " + c(146) + " " + c(147) + " " + c(148));
  lines.push_back("register_plain_entry " + c(149) + " " + c(150) + " " + c(151) + " " + c(152) + " " + c(153));
  for (int j = 1; j <= 13; ++j) {
    int A = 151 + 3 * j;
    lines.push_back("register_plain_entry " + c(A) + " " + c(150) + " " + c(A + 1) + " " + c(152) + " " + c(A + 2));
  }
  return lines;
}

TEST(Trevix1, RegistersItsEntriesInOrderWithTheirOperands) {
  std::string out = test::run_session("set registration_base_value 42\nload trevix1\n", "ops", "trevix1");
  EXPECT_EQ(out, joined(expected_registrations("first entry (42)", "42")));
}

TEST(Trevix1, VariantFlagChoosesTheFirstControlString) {
  struct Case {
    const char* flag;
    const char* first_string;
  } cases[] = {
      {"NIL", "first entry (7)"},
      {"T", "first entry, variant (7)"},
      {"0", "first entry, variant (7)"},
      {"\"off\"", "first entry, variant (7)"},
  };
  for (const Case& k : cases) {
    std::string out = test::run_session(std::string("set registration_variant_flag ") + k.flag +
                                            "\nset registration_base_value 7\nload trevix1\n"
                                            "show registration_entry_string_1\nshow registration_entry_string_2\n",
                                        "ops");
    EXPECT_NE(out.find(std::string("registration_entry_string_1 = \"") + k.first_string + "\""), std::string::npos)
        << k.flag << "\n"
        << out;
    // The other strings never depend on the flag.
    EXPECT_NE(out.find("registration_entry_string_2 = \"entry 2 (7)\""), std::string::npos) << k.flag;
  }
}

TEST(Trevix1, EveryFormatReadsTheBaseValueAfresh) {
  // A host operation between the first and the second format changes the
  // base value: every later string follows the new value.
  auto prepare = [] {
    host::define_operation("registration_setup_first", [](const host::Values&) {
      setq(host::intern("registration_base_value"), host::make_string("new"));
      return host::Values{host::nil()};
    });
  };
  test::SessionRun r =
      test::run("set registration_base_value 1\nload trevix1\n", "ops", "trevix1", QUARNEL_MODULE_DIR, prepare);
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> expected = expected_registrations("first entry (1)", "new");
  EXPECT_EQ(r.out, joined(expected));
}

TEST(Trevix1, ReadsConstantTenAtLoadTimeAndPassesTheObjectRead) {
  std::string out = test::run_session("load trevix1\n", "all");
  // The read comes right after the first string is set, and its object (not
  // the text) is the last operand of the first registration.
  std::string all = test::lines_starting(out, "");
  std::size_t setq_first = all.find("setq registration_entry_string_1 \"first entry (0)\"");
  std::size_t read = all.find("string_to_object \"(registration_load_time_object 10)\"");
  std::size_t first = all.find(
      "register_formatted_entry trevix1:c5 trevix1:c6 \"first entry (0)\" trevix1:c7 "
      "trevix1:c8 trevix1:c9 (registration_load_time_object 10)");
  ASSERT_NE(setq_first, std::string::npos) << out;
  ASSERT_NE(read, std::string::npos) << out;
  ASSERT_NE(first, std::string::npos) << out;
  EXPECT_LT(setq_first, read);
  EXPECT_LT(read, first);
  EXPECT_EQ(test::lines_starting(out, "string_to_object").size(),
            std::string("string_to_object \"(registration_load_time_object 10)\"\n").size());
}

TEST(Trevix1, EntryStringIsReadBackFromItsGlobalBeforeRegistering) {
  std::string out = test::run_session("load trevix1\n", "all");
  std::string expected =
      "symbol_value registration_base_value\n"
      "Lformat NIL \"entry 2 (~A)\" 0\n"
      "setq registration_entry_string_2 \"entry 2 (0)\"\n"
      "symbol_value registration_entry_string_2\n"
      "register_formatted_entry trevix1:c18 trevix1:c6 \"entry 2 (0)\" trevix1:c7 trevix1:c19 trevix1:c9 trevix1:c20\n";
  EXPECT_NE(out.find(expected), std::string::npos) << out;
}

}  // namespace
