// The values on the command lines of quarnel-host, quarnel-bench and
// quarnel-fuzz: each reader says what is wrong with a value it refuses, for
// the program to give as a usage error (host::usage_error).
#pragma once

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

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

}  // namespace command_line
