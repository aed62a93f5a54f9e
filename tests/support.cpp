#include "tests/support.h"

#include <gtest/gtest.h>

#include <sstream>

namespace test {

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

std::string run_session(const std::string& script, const std::string& trace, const std::string& constants) {
  SessionRun r = run(script, trace, constants);
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

std::string lines_starting(const std::string& text, const std::string& prefix) {
  std::istringstream in(text);
  std::string line, result;
  while (std::getline(in, line))
    if (line.rfind(prefix, 0) == 0) result += line + "\n";
  return result;
}

}  // namespace test
