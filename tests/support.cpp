/*
 * Test helpers that drive the host in three ways: as an in-process session fed a script string, as
 * the built host program run in a child shell with its output captured to files, and as direct
 * primitive calls with arguments placed on the value stack. Several helpers reset the stacks or
 * the world before and after they run, so stack pointers and trace sinks set by one test do not
 * reach the next. A group of text rewriters turns bare or @-marked numbers into module-qualified
 * constant names of the form module + ":c" + number. This lets expected traces be written
 * compactly and compared with session output. Line utilities split, join, search and filter that
 * output.
 */
#include "tests/support.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace test {

std::ostream& operator<<(std::ostream& out, const NamedCase& c) { return out << c.name; }

// Builds a CamelCase name: each run of non-alphanumerics starts a new word, apostrophes vanish
// without splitting a word, and other letters keep their case. For example, "finisher's last move"
// gives "FinishersLastMove", and text with no letters or digits gives "Unnamed".
std::string CaseName::test_name(const std::string& text) {
  std::string name;
  bool word_start = true;
  for (char c : text) {
    if (c == '\'') continue;  // "finisher's" is one word
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      word_start = true;
      continue;
    }
    name += word_start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    word_start = false;
  }
  return name.empty() ? "Unnamed" : name;
}

// Any trace value other than "all" selects ops-level tracing. The session reads the script from
// memory, and its stdout and stderr are captured as strings next to the status.
SessionRun run(const std::string& script, const std::string& trace, const std::string& constants,
               const std::string& modules_dir, std::function<void()> prepare) {
  host::SessionOptions options;
  options.modules_dir = modules_dir;
  options.trace = trace == "all" ? host::TraceLevel::all : host::TraceLevel::ops;
  options.constants_module = constants;
  options.prepare = std::move(prepare);
  std::istringstream in(script);
  std::ostringstream out, err;
  int status = host::run_session(in, out, err, options);
  return {status, out.str(), err.str()};
}

// A nonzero status is recorded with stderr as the message, but the output is still returned so the
// test can keep comparing.
std::string run_session(const std::string& script, const std::string& trace, const std::string& constants) {
  SessionRun r = run(script, trace, constants);
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

// rfind with position 0 only matches at the start of a line. Each kept line is re-terminated with
// "\n", even when the last input line had none.
std::string lines_starting(const std::string& text, const std::string& prefix) {
  std::istringstream in(text);
  std::string line, result;
  while (std::getline(in, line))
    if (line.rfind(prefix, 0) == 0) result += line + "\n";
  return result;
}

// The file stem joins the current test name, or "run" outside a test, with a process-wide counter,
// so each call writes its own .session, .out and .err files. The program runs under a 600-second
// timeout from the given directory, or from the test directory when none is given.
SessionRun run_program(const std::string& arguments, const std::string& script, const std::string& directory,
                       const std::string& streams) {
  static int runs = 0;
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string stem =
      std::string(QUARNEL_TEST_DIR) + "/program-" + (info ? info->name() : "run") + "-" + std::to_string(++runs);
  std::string command = "cd '" + (directory.empty() ? std::string(QUARNEL_TEST_DIR) : directory) +
                        "' && timeout 600 '" + QUARNEL_HOST_PROGRAM + "' " + arguments;
  // With an empty script no session file is written or passed, so the program sees only the
  // arguments.
  if (!script.empty()) {
    std::ofstream(stem + ".session", std::ios::binary) << script;
    command += " '" + stem + ".session'";
  }
  // Later redirections take the place of earlier ones.
  int status = std::system((command + " >'" + stem + ".out' 2>'" + stem + ".err' </dev/null " + streams).c_str());
  auto slurp = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  // A child that did not exit normally, for example one killed by a signal, is reported as status
  // -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(stem + ".out"), slurp(stem + ".err")};
}

// The trace echoes the first statement line without a leading "call " keyword. For example,
// statements "call f 1\n..." expect the output to begin "f 1\n", and the rest is returned. If the
// output does not begin that way, it is returned whole after the failure is recorded.
std::string after_call(const std::string& out, const std::string& statements) {
  std::string line = statements.substr(0, statements.find('\n')) + "\n";
  if (line.rfind("call ", 0) == 0) line.erase(0, 5);
  EXPECT_EQ(out.substr(0, line.size()), line) << "the call comes first in the trace";
  return out.rfind(line, 0) == 0 ? out.substr(line.size()) : out;
}

}  // namespace test

namespace test {

// Exactly one object is expected. No objects gives nullptr, and extra objects are reported but the
// first is still returned.
LAOBJ* read(const std::string& text, const host::ConstantResolver& resolve) {
  host::Values objects = host::read_all(text, resolve);
  EXPECT_EQ(objects.size(), 1u) << text;
  return objects.empty() ? nullptr : objects[0];
}

// Only LispError is caught. The stacks are reset before the message is returned, so later calls
// start from the stack base again.
std::string error_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const LispError& e) {
    host::reset_stacks();
    return e.message();
  }
  return "(no error)";
}

// The frame starts three slots above the value stack base, with the arguments in consecutive slots
// bracketed by vs_base and vs_top. The primitive takes no C arguments and must leave its results
// between vs_base and vs_top, starting at the same base.
host::Values call(LFUNCTION_ENTRY primitive, const host::Values& arguments) {
  host::reset_stacks();
  LAOBJ** base = host::value_stack_base() + 3;
  for (std::size_t i = 0; i < arguments.size(); ++i) base[i] = arguments[i];
  vs_base = base;
  vs_top = base + arguments.size();
  primitive();
  EXPECT_EQ(vs_base, base) << "the results must start at the frame's base";
  host::Values results(vs_base, vs_top);
  host::reset_stacks();
  return results;
}

host::Values call(LFUNCTION_ENTRY primitive, const std::string& arguments) {
  return call(primitive, host::read_all(arguments, {}));
}

// With F-1 or F slots of room above B, loading must throw "value stack overflow" before any traced
// call. With F+1 slots it must load and trace at least one call, so F+1 is the smallest room that
// succeeds.
void expect_initializer_overflow_boundary(const std::string& module, int F) {
  struct Case {
    std::ptrdiff_t room;  // slots between B and vs_limit
    bool overflows;
  } cases[] = {{F - 1, true}, {F, true}, {F + 1, false}};
  for (const Case& k : cases) {
    host::reset_world();
    LAOBJ** B = host::value_stack_base() + 20;
    vs_base = vs_top = B;
    host::set_value_stack_limit(B + k.room);
    std::vector<std::string> calls;
    host::set_trace_sink([&](const std::string& line) { calls.push_back(line); });
    if (k.overflows) {
      try {
        host::load_module(QUARNEL_MODULE_DIR, module);
        ADD_FAILURE() << module << ": room " << k.room << " did not overflow";
      } catch (const LispError& e) {
        EXPECT_STREQ(e.message(), "value stack overflow");
      }
      // gtest evaluates the streamed message only when the expectation fails, so front() is read
      // only when calls is non-empty.
      EXPECT_TRUE(calls.empty()) << calls.front();
    } else {
      EXPECT_NO_THROW(host::load_module(QUARNEL_MODULE_DIR, module)) << module << ": room " << k.room;
      EXPECT_FALSE(calls.empty());
    }
    // The sink lambda captures the local calls vector, so it is cleared before that vector goes
    // out of scope.
    host::set_trace_sink({});
    host::reset_stacks();
  }
}

void HostFixture::SetUp() {
  host::reset_world();
  host::set_trace_level(host::TraceLevel::all);
}

// The sink is cleared because a test may have installed one that refers to its own locals.
void HostFixture::TearDown() {
  host::set_trace_sink({});
  host::set_trace_level(host::TraceLevel::off);
  host::reset_stacks();
}

}  // namespace test

namespace test {

std::string numbered_constants(const std::string& text) { return numbered_constants_of(text, "trevix2"); }

// A digit run is replaced only when it is a whole token: preceded by the start, a space or '(',
// and followed by the end, a space, ')' or a newline. For example, with module "m", "(f 12 x3)"
// becomes "(f m:c12 x3)".
std::string numbered_constants_of(const std::string& text, const std::string& module) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool starts_token = i == 0 || text[i - 1] == ' ' || text[i - 1] == '(';
    std::size_t j = i;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
    bool ends_token = j == text.size() || text[j] == ' ' || text[j] == ')' || text[j] == '\n';
    if (j > i && starts_token && ends_token) {
      out += module + ":c" + text.substr(i, j - i);
      i = j;
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::string marked_constants(const std::string& text) { return marked_constants_of(text, "trevix2"); }

// Only the '@' is replaced, and the digits after it are copied unchanged, so "@7" becomes "m:c7".
// An '@' not followed by a digit is kept.
std::string marked_constants_of(const std::string& text, const std::string& module) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '@' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
      out += module + ":c";
      continue;
    }
    out += text[i];
  }
  return out;
}

std::string numbered_lines(const std::vector<std::string>& calls) {
  std::string text;
  for (const std::string& call : calls) text += numbered_constants(call) + "\n";
  return text;
}

std::string numbered_lines_of(const std::vector<std::string>& calls, const std::string& module) {
  std::string text;
  for (const std::string& call : calls) text += numbered_constants_of(call, module) + "\n";
  return text;
}

std::string integer_lines_of(const std::vector<std::string>& calls, const std::string& module) {
  std::string text = numbered_lines_of(calls, module);
  // numbered_constants_of leaves "@7" untouched because the '@' blocks the token start. Stripping
  // every '@' afterwards therefore makes bare numbers constants and @-marked numbers plain
  // integers: "7 @7" becomes "m:c7 7".
  for (std::size_t at; (at = text.find('@')) != std::string::npos;) text.erase(at, 1);
  return text;
}

std::string from_line(const std::string& out, const std::string& first, const std::string& module) {
  std::size_t at = out.find(numbered_constants_of(first, module));
  // When the line is missing, a "(no ...)" marker is prefixed to the full output, so any
  // comparison fails and shows everything.
  return at == std::string::npos ? "(no " + first + ")\n" + out : out.substr(at);
}

std::string loaded_session(const std::string& modules, const std::string& module, const std::string& script) {
  // Modules load with tracing off, so only the script's own trace follows.
  return run_session("trace off\nload " + modules + "\ntrace ops\n" + script, "ops", module);
}

std::string marked_lines(const std::vector<std::string>& calls) { return marked_lines_of(calls, "trevix2"); }

std::string marked_lines_of(const std::vector<std::string>& calls, const std::string& module) {
  std::string text;
  for (const std::string& call : calls) text += marked_constants_of(call, module) + "\n";
  return text;
}

// Each "trevix2:cN" becomes "trevix2:c" followed by partner(N), and all other text is copied.
std::string with_partner_constants(const std::string& text, int (*partner)(int)) {
  const std::string prefix = "trevix2:c";
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, prefix.size(), prefix) != 0) {
      out += text[i++];
      continue;
    }
    std::size_t j = i + prefix.size();
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
    out += prefix + std::to_string(partner(std::stoi(text.substr(i + prefix.size(), j - i - prefix.size()))));
    i = j;
  }
  return out;
}

void expect_tail(const std::string& out, const std::string& tail, const std::string& what) {
  // A tail ending in "!! " may appear anywhere in the output. Any other tail must be the exact
  // suffix, and ASSERT_GE returns early so substr never runs on shorter output.
  if (tail.ends_with("!! ")) {
    EXPECT_NE(out.find(tail), std::string::npos) << what << "\n" << out;
    return;
  }
  ASSERT_GE(out.size(), tail.size()) << what << "\n" << out;
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << what << "\n" << out;
}

// For example, key 5 issues "handler trevix2:c5", traced after setup runs untraced.
std::string run_handler(int key, const std::string& setup) {
  return run_session("trace off\nload trevix2\n" + setup + "trace ops\nhandler trevix2:c" + std::to_string(key) + "\n",
                     "ops", "trevix2");
}

}  // namespace test

namespace test {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

bool starts_with(const std::string& line, const std::string& prefix) { return line.rfind(prefix, 0) == 0; }

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> w;
  std::istringstream in(line);
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

std::size_t index_of(const std::vector<std::string>& lines, const std::string& line, std::size_t from) {
  for (std::size_t i = from; i < lines.size(); ++i)
    if (lines[i] == line) return i;
  // Not found is signalled by lines.size().
  return lines.size();
}

// Each "draw_regular_polygon " line is kept, but the lines after it are dropped. Skipping ends
// with the fourth "skipped_step_outcome" line, or with the line just after a
// "repeat_around_center" line, and that ending line is dropped as well.
std::string without_polygon_calls(const std::string& out) {
  std::vector<std::string> kept;
  bool inside = false, after_repeat = false;
  int skipped = 0;
  for (const std::string& line : lines_of(out)) {
    if (inside) {
      if (after_repeat || (starts_with(line, "skipped_step_outcome") && ++skipped == 4)) inside = false;
      after_repeat = starts_with(line, "repeat_around_center");
      continue;
    }
    kept.push_back(line);
    if (starts_with(line, "draw_regular_polygon ")) inside = true, skipped = 0, after_repeat = false;
  }
  return joined(kept);
}

}  // namespace test
