// The initializer protocol and the loader, on trevix1: the value-stack frame,
// the overflow boundary, the one export, and loads that must stop cleanly.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "tests/support.h"

namespace fs = std::filesystem;

namespace {

constexpr int trevix1_frame = 7;

using InitializerFrame = test::HostFixture;

TEST_F(InitializerFrame, LeavesTheValueStackAsItFoundItAndRestoresTheFrameAfterEveryCall) {
  LAOBJ** stack = host::value_stack_base();
  LAOBJ** B = stack + 10;
  vs_base = stack + 3;  // whatever vs_base holds at entry does not matter
  vs_top = B;
  // Every form begins with a read of a global; at that moment the frame must
  // be whole again: vs_top at B + F.
  std::vector<std::ptrdiff_t> tops;
  host::set_trace_sink([&](const std::string& line) {
    if (line.rfind("symbol_value", 0) == 0) tops.push_back(vs_top - B);
  });
  host::load_module(QUARNEL_MODULE_DIR, "trevix1");
  EXPECT_EQ(vs_top, B);
  EXPECT_EQ(vs_base, B);
  ASSERT_FALSE(tops.empty());
  for (std::ptrdiff_t t : tops) EXPECT_EQ(t, trevix1_frame);
}

TEST_F(InitializerFrame, OverflowsWhenTheFrameReachesTheLimit) {
  test::expect_initializer_overflow_boundary("trevix1", trevix1_frame);
}

TEST(ModuleLibrary, ExportsOnlyItsInitializerUnderItsDecoratedName) {
  struct Case {
    const char* module;
    const char* initializer;
  } cases[] = {{"trevix1", "_Z18trevix1_initializePciP5LAOBJ"},
               {"trevix2", "_Z18trevix2_initializePciP5LAOBJ"},
               {"trevix3", "_Z18trevix3_initializePciP5LAOBJ"}};
  for (const Case& k : cases) {
    // Every symbol the library defines for others to use, functions and data.
    std::string command = "nm -D --defined-only " + std::string(QUARNEL_MODULE_DIR) + "/" + k.module + ".so";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::vector<std::string> exported;
    char line[512];
    while (fgets(line, sizeof line, pipe.get())) {
      std::istringstream in(line);
      std::string address, type, name;
      in >> address >> type >> name;
      if (type != "A" && name != "_init" && name != "_fini") exported.push_back(name);
    }
    ASSERT_EQ(exported.size(), 1u) << k.module << ": " << exported.at(1);
    EXPECT_EQ(exported[0], k.initializer);
    EXPECT_EQ(host::initializer_symbol(k.module), exported[0]);
  }
}

// A folder of modules for one test: trevix1's library with a data file of the
// test's choosing, and the library without an initializer.
class BrokenModules : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(QUARNEL_TEST_DIR) /
           ("broken-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void with_library(const std::string& from, const std::string& name) {
    fs::copy_file(from, dir_ / (name + ".so"), fs::copy_options::overwrite_existing);
  }
  void with_data(const std::string& name, const std::string& text) { std::ofstream(dir_ / (name + ".data")) << text; }
  std::string trevix1_data() {
    std::ifstream in(std::string(QUARNEL_SOURCE_DIR) + "/trevix1/trevix1.data");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  test::SessionRun load(const std::string& name) { return test::run("load " + name + "\n", "all", "", dir_.string()); }

  fs::path dir_;
};

TEST_F(BrokenModules, StopsTheScriptForLoadsThatCannotStart) {
  with_library(std::string(QUARNEL_MODULE_DIR) + "/trevix1.so", "trevix1");
  std::string data = trevix1_data();
  std::size_t closing = data.rfind("\nend");
  ASSERT_NE(closing, std::string::npos);
  // The whole file with `lines` inserted before its closing line.
  auto with_entries = [&](const std::string& lines) {
    return data.substr(0, closing + 1) + lines + data.substr(closing + 1);
  };
  // The line of the first entry given to with_entries.
  std::string added_line =
      "trevix1.data, line " + std::to_string(std::count(data.begin(), data.begin() + closing + 1, '\n') + 1);
  struct Case {
    const char* what;
    std::string data;
    std::string message;
  } cases[] = {
      // named by the line where the list or string opens
      {"unclosed list", with_entries("192 (a b\n191 c\n"), added_line + ": read: unterminated list"},
      {"unclosed string", with_entries("192 \"abc\n191 c\n"), added_line + ": read: unterminated string"},
      {"index beyond the count", with_entries("197 extra\n"), "outside 0..196"},
      {"index given twice", with_entries("193 again\n"), "given twice"},
      // named by the index's line, not by the line a value over several ends on
      {"index given twice with a value over two lines", with_entries("193 (a\nb)\n"),
       added_line + ": constant 193 is given twice"},
      // the reader's blanks before the line end leave an index without a value
      {"index followed by a vertical tab", with_entries("192\v\n191 c\n"), added_line + ": constant 192 has no value"},
      {"index followed by a form feed", with_entries("192\f\n191 c\n"), added_line + ": constant 192 has no value"},
      // integers written as such: a whole ratio is refused as 5.0 is
      {"index written as a ratio", with_entries("300/2 x\n"), added_line + ": expected a constant index, found 300/2"},
      {"count written as a ratio", "constants 394/2\n0 a\nend\n",
       "trevix1.data, line 1: the data must begin with `constants N`"},
      // a NUL byte shows as other control bytes do
      {"NUL byte in an index", with_entries(std::string("ab\0cd x\n", 8)),
       added_line + ": expected a constant index, found ab\\x00cd"},
      {"no header", "0 a\nend\n", "constants N"},
      // cut at a line boundary: every line that is there reads
      {"cut short", data.substr(0, data.find("\n194 ") + 1),
       "trevix1.data: the data ends before its closing line `end`: the file is cut short"},
      {"cut to the header", "constants 197\n", "the file is cut short"},
      {"text after the closing line", data + "196 again\n", "text after the closing line `end`"},
  };
  for (const Case& k : cases) {
    with_data("trevix1", k.data);
    test::SessionRun r = load("trevix1");
    EXPECT_NE(r.status, 0) << k.what;
    EXPECT_NE(r.err.find("quarnel-host: line 1: "), std::string::npos) << k.what << ": " << r.err;
    EXPECT_NE(r.err.find(k.message), std::string::npos) << k.what << ": " << r.err;
    EXPECT_EQ(r.out, "") << k.what;  // nothing ran
  }
}

TEST_F(BrokenModules, ADataFileMayBeginWithAByteOrderMark) {
  with_library(std::string(QUARNEL_MODULE_DIR) + "/trevix1.so", "trevix1");
  with_data("trevix1", "\xEF\xBB\xBF" + trevix1_data());
  test::SessionRun r = test::run("load trevix1\n", "ops", "", dir_.string());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("register_plain_entry"), std::string::npos) << r.out;
}

TEST_F(BrokenModules, StopsAtAWrongConstantCountBeforeAnyForm) {
  with_library(std::string(QUARNEL_MODULE_DIR) + "/trevix1.so", "trevix1");
  std::string data = trevix1_data();
  for (const char* count : {"196", "198"}) {
    std::string changed = data;
    changed.replace(changed.find("constants 197"), 13, std::string("constants ") + count);
    changed.replace(changed.find("196 register_plain_entry"), 24, "");  // keep every index below the count
    with_data("trevix1", changed);
    test::SessionRun r = test::run("load trevix1\ncall register_plain_entry 1\n", "all", "", dir_.string());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quarnel-host: line 1: load trevix1: " + (dir_ / "trevix1.data").string() + " holds " + count +
                         " constants, the module expects 197\n");
    // set_VV_data is the only call: no form ran, and the session stopped.
    EXPECT_EQ(r.out, std::string("set_VV_data 197 #<module trevix1>\n"));
  }
}

TEST_F(BrokenModules, FindsAnIndexGivenTwiceAmongThousands) {
  // Every index of trevix2, from the highest down, then one of them again.
  with_library(std::string(QUARNEL_MODULE_DIR) + "/trevix2.so", "trevix2");
  constexpr int count = 6558;
  std::string data = "constants " + std::to_string(count) + "\n";
  for (int i = count - 1; i >= 0; --i) data += std::to_string(i) + " x\n";
  data += "4321 again\nend\n";
  with_data("trevix2", data);
  test::SessionRun r = load("trevix2");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("line " + std::to_string(count + 2) + ": constant 4321 is given twice"), std::string::npos)
      << r.err;
  EXPECT_EQ(r.out, "");
}

TEST_F(BrokenModules, NamesAMissingLibraryOrInitializer) {
  test::SessionRun missing = load("trevix1");
  EXPECT_NE(missing.status, 0);
  EXPECT_NE(missing.err.find("no library"), std::string::npos) << missing.err;

  with_library(std::string(QUARNEL_TEST_DIR) + "/modules/no_initializer.so", "no_initializer");
  with_data("no_initializer", "constants 0\nend\n");
  test::SessionRun no_init = load("no_initializer");
  EXPECT_NE(no_init.status, 0);
  EXPECT_NE(no_init.err.find("has no initializer no_initializer_initialize(char*, int, LAOBJ*)"), std::string::npos)
      << no_init.err;
  EXPECT_EQ(no_init.out, "");
}

}  // namespace
