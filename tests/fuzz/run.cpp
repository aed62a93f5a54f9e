// Runs a session script in its own quarnel-host process, bounded in time, and
// judges what it printed.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "tests/fuzz/fuzz.h"

// The caller's environment, copied by session_environment into each session's environment.
extern char** environ;

namespace fuzz {

// Gives each kind the text that signature and the reports print; a value outside the enum gets
// "?".
const char* kind_name(Outcome::Kind kind) {
  switch (kind) {
    case Outcome::passed:
      return "passed";
    case Outcome::hang:
      return "hang";
    case Outcome::crash:
      return "crash";
    case Outcome::sanitizer:
      return "sanitizer report";
    case Outcome::stopped:
      return "the session stopped on a statement it should run";
    case Outcome::balance:
      return "balance check";
    case Outcome::stray_output:
      return "unexpected output on standard error";
  }
  return "?";
}

namespace {

// Reads the whole file as bytes; a file that cannot be opened yields an empty string.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Returns the whole line holding the first match, without its newline, or "" when there is none.
// Example: in "a\nxx ERROR: y\nz" the match is at 5, the previous newline at 1, the next at 13,
// giving "xx ERROR: y". A needle that begins with '\n' finds that newline itself, so the line
// returned is the one after it.
std::string first_line_with(const std::string& text, const char* needle) {
  std::size_t at = text.find(needle);
  if (at == std::string::npos) return "";
  std::size_t start = text.rfind('\n', at);
  start = start == std::string::npos ? 0 : start + 1;
  std::size_t end = text.find('\n', at + 1);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The environment of the session: the caller's, with AddressSanitizer also
// looking for uses of stack frames that have returned (a throw into a frame
// that is gone) unless the caller chose otherwise.
std::vector<std::string> session_environment() {
  std::vector<std::string> env;
  bool asan_options = false;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string entry = *e;
    if (entry.rfind("ASAN_OPTIONS=", 0) == 0) {
      asan_options = true;
      // The option is added only when the caller has not named it, so a setting of the caller's
      // own is kept.
      if (entry.find("detect_stack_use_after_return") == std::string::npos) entry += ":detect_stack_use_after_return=1";
    }
    env.push_back(entry);
  }
  if (!asan_options) env.push_back("ASAN_OPTIONS=detect_stack_use_after_return=1");
  return env;
}

// status is the raw waitpid status, or -1 when the host could not be started; timed_out is set
// when the child was killed at the deadline.
struct Exit {
  bool timed_out = false;
  int status = 0;
};

Exit spawn_and_wait(const RunOptions& options, const std::string& script_path, const std::string& out_path,
                    const std::string& err_path) {
  // Built once per process, so the pointers in envp stay valid for every run.
  static const std::vector<std::string> env = session_environment();
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  std::vector<std::string> args = {options.host_program, "--modules", options.modules_dir, script_path};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard input comes from /dev/null, so the host never waits on the terminal; each run
  // truncates the output files.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  // posix_spawn, unlike posix_spawnp, takes host_program as a path and does no PATH search.
  int failed = posix_spawn(&pid, options.host_program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  Exit exit;
  if (failed != 0) {
    exit.status = -1;
    return exit;
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(options.timeout_seconds);
  auto pause = std::chrono::microseconds(500);
  // Polls without blocking, doubling the sleep from 0.5 ms while it is under 10 ms: 0.5, 1, 2, 4,
  // 8, then 16 ms from there on.
  for (;;) {
    pid_t done = waitpid(pid, &exit.status, WNOHANG);
    if (done == pid) return exit;
    if (std::chrono::steady_clock::now() > deadline) {
      // The blocking waitpid reaps the killed child; judge checks timed_out before the status this
      // leaves.
      kill(pid, SIGKILL);
      waitpid(pid, &exit.status, 0);
      exit.timed_out = true;
      return exit;
    }
    std::this_thread::sleep_for(pause);
    if (pause < std::chrono::milliseconds(10)) pause *= 2;
  }
}

// The first matching case decides the kind, in this order: start failure, timeout, sanitizer line,
// signal, stop line, nonzero exit, balance line, any stderr. A sanitizer report wins over the
// signal or exit status of the same run. When nothing matches, o keeps its default-constructed
// kind.
Outcome judge(const Exit& exit, const std::string& out, const std::string& err, const RunOptions& options) {
  Outcome o;
  o.output = out + err;
  std::string report = first_line_with(err, "ERROR: ");
  if (report.empty()) report = first_line_with(err, "runtime error:");
  std::string stop = first_line_with(err, "quarnel-host: line ");
  // The leading newline limits the match to a line start; the first line of out has none, so the
  // prefix test on the next line covers it.
  std::string balance = first_line_with(out, "\n!! balance check:");
  if (balance.empty() && out.rfind("!! balance check:", 0) == 0) balance = out.substr(0, out.find('\n'));
  if (exit.status == -1) {
    o.kind = Outcome::crash;
    o.detail = "cannot start " + options.host_program;
  } else if (exit.timed_out) {
    o.kind = Outcome::hang;
    std::ostringstream text;
    text << "still running after " << options.timeout_seconds << " seconds";
    o.detail = text.str();
  } else if (!report.empty()) {
    o.kind = Outcome::sanitizer;
    o.detail = report;
  } else if (WIFSIGNALED(exit.status)) {
    o.kind = Outcome::crash;
    o.detail = std::string("killed by signal ") + strsignal(WTERMSIG(exit.status));
  } else if (!stop.empty()) {
    o.kind = Outcome::stopped;
    o.detail = stop;
  } else if (WEXITSTATUS(exit.status) != 0) {
    o.kind = Outcome::crash;
    o.detail = "exit status " + std::to_string(WEXITSTATUS(exit.status));
  } else if (!balance.empty()) {
    o.kind = Outcome::balance;
    // Drops the "!! " that begins the balance line.
    o.detail = balance.substr(3);
  } else if (!err.empty()) {
    o.kind = Outcome::stray_output;
    o.detail = err.substr(0, err.find('\n'));
  }
  return o;
}

}  // namespace

// Prints at most once per 5 seconds unless now is set. Example: after a message at 3 s, a call at
// 7 s is skipped (4 < 5), and one at 8.2 s prints.
void Progress::say(const std::string& text, bool now) {
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  if (!now && seconds - last_ < 5) return;
  last_ = seconds;
  std::fprintf(stderr, "quarnel-fuzz: %s (%.0f s)\n", text.c_str(), seconds);
}

// Every hex literal or run of digits becomes '#', so failures that differ only in addresses or
// counts compare equal. Example: "exit status 139" gives "crash: exit status #".
std::string signature(const Outcome& o) {
  static const std::regex noise("0x[0-9a-fA-F]+|[0-9]+");
  return std::string(kind_name(o.kind)) + ": " + std::regex_replace(o.detail, noise, "#");
}

// The same stem is reused across runs, so each run overwrites the files of the one before.
Outcome run_script(const RunOptions& options, const std::vector<std::string>& script, const std::string& stem) {
  std::string script_path = stem + ".session";
  std::ofstream(script_path, std::ios::binary) << join_lines(script);
  std::string out_path = stem + ".out";
  std::string err_path = stem + ".err";
  Exit exit = spawn_and_wait(options, script_path, out_path, err_path);
  return judge(exit, read_file(out_path), read_file(err_path), options);
}

void remove_run_files(const std::string& stem) {
  for (const char* suffix : {".session", ".out", ".err"}) std::remove((stem + suffix).c_str());
}

std::vector<std::string> shrink(const RunOptions& options, std::vector<std::string> script, const Outcome& failure,
                                const std::string& stem) {
  if (failure.kind == Outcome::hang) return script;  // each try could take the whole time bound
  std::string wanted = signature(failure);
  int tries = 0;
  // What comes after the statement that fails does not matter: the shortest
  // beginning of the script that fails the same way, by halving, first.
  std::size_t failing = script.size(), passing = 1;
  while (failing - passing > 1) {
    std::size_t middle = passing + (failing - passing) / 2;
    ++tries;
    std::vector<std::string> beginning(script.begin(), script.begin() + static_cast<long>(middle));
    (signature(run_script(options, beginning, stem)) == wanted ? failing : passing) = middle;
  }
  script.resize(failing);
  // Drops chunks of statements, halving the chunk size whenever no chunk can
  // go; the first line always stays.
  for (std::size_t chunk = script.size() / 2; chunk >= 1 && tries < 400; chunk /= 2) {
    bool removed = true;
    while (removed && tries < 400) {
      removed = false;
      for (std::size_t at = 1; at + chunk <= script.size() && tries < 400;) {
        std::vector<std::string> shorter(script.begin(), script.begin() + static_cast<long>(at));
        shorter.insert(shorter.end(), script.begin() + static_cast<long>(at + chunk), script.end());
        ++tries;
        if (signature(run_script(options, shorter, stem)) == wanted) {
          script = std::move(shorter);
          removed = true;
        } else {
          at += chunk;
        }
      }
    }
  }
  return script;
}

}  // namespace fuzz
