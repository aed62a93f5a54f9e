// What quarnel-bench and quarnel-fuzz share as command-line programs: the
// readers of the values on their command lines, each saying what is wrong
// with a value it refuses, for the program to give as a usage error
// (host::usage_error), as quarnel-host gives its own; and the check that
// their output was written.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>

#include "host/host.h"

namespace command_line {

// Reads `value`, given to `option` for `placeholder` (N, I), as a whole
// number of decimal digits from `least` to `most`: empty when it is one, and
// `out` holds it; otherwise what is wrong with it.
template <typename T>
std::string whole_number(const std::string& option, const std::string& value, const char* placeholder, T least, T& out,
                         T most = std::numeric_limits<T>::max()) {
  const std::string refused = option + " " + value + ": " + placeholder;
  if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos)
    return refused + " is a whole number of at least " + std::to_string(least);
  errno = 0;
  unsigned long long n = std::strtoull(value.c_str(), nullptr, 10);
  if (errno == ERANGE || n > static_cast<unsigned long long>(most))
    return refused + " is at most " + std::to_string(most);
  if (n < static_cast<unsigned long long>(least))
    return refused + " is a whole number of at least " + std::to_string(least);
  out = static_cast<T>(n);
  return "";
}

// Reads `value`, given to `option`, as a number of seconds: at least 0, or
// above 0 when `zero` is false.  Empty when it is one, and `out` holds it;
// otherwise what is wrong with it.
inline std::string seconds(const std::string& option, const std::string& value, bool zero, double& out) {
  char* end = nullptr;
  double n = std::strtod(value.c_str(), &end);
  if (value.empty() || *end != '\0' || !std::isfinite(n) || n < 0 || (n == 0 && !zero))
    return option + " " + value + ": SECONDS is a number " + (zero ? "of at least 0" : "above 0");
  out = n;
  return "";
}

// Reads `value`, given to `option` (none for an argument of its own) for
// `placeholder` (FILE, DIR, SCRIPT), as a path: empty when it names one, and
// `out` holds it; otherwise what is wrong with it.  An empty path names no
// file, where a program would take it for the default or fail on it later.
inline std::string path(const std::string& option, const std::string& value, const char* placeholder,
                        std::string& out) {
  if (value.empty()) return (option.empty() ? "" : option + " ") + "'': " + placeholder + " is an empty path";
  out = value;
  return "";
}

// What the system says of `failure`, an errno value, after a colon; nothing
// when no call set one.
inline std::string reason(int failure) { return failure == 0 ? "" : std::string(": ") + std::strerror(failure); }

// Flushes `out`, the output of `program`: false, after saying on standard
// error that it cannot write the output and why, when it cannot be written
// (a full disk, a closed output), as quarnel-host says it of its own.
inline bool output_written(std::string_view program, std::ostream& out) {
  std::ostringstream said;
  if (host::output_written(out, said)) return true;
  // host::output_written names quarnel-host: its message after the name.
  const std::string text = said.str();
  std::cerr << program << text.substr(std::min(text.find(':'), text.size()));
  return false;
}

}  // namespace command_line
