// The session language: statements, scripted results, the trace and the
// errors that stop a script.
#include <elf.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support.h"

namespace {

using namespace std::string_literals;

const std::string usage_line =
    "usage: quarnel-host [--modules DIR] [--trace ops|all] [--constants MODULE] [--echo] [SCRIPT]\n";

// An operation that a test or an earlier session made does not outlive its
// world: a new world knows only the host's own operations.
TEST(Session, ANewWorldForgetsOperationsMadeInTheLastOne) {
  host::reset_world();
  host::define_operation("operation_of_the_last_world");
  LAOBJ* made = host::intern("operation_of_the_last_world");
  ASSERT_TRUE(host::is_operation(made));
  host::reset_world();
  EXPECT_FALSE(host::is_operation(made));
  EXPECT_TRUE(host::is_operation(host::intern("point_2d")));
  EXPECT_TRUE(host::is_operation(host::intern("run_command_engine")));
}

TEST(Session, ScriptedResultsComeBackInOrderThenTheDefault) {
  std::string out = test::run_session(
      "result register_plain_entry 5\n"
      "results register_plain_entry (a b) | | \"x\" 2\n"
      "call register_plain_entry 1\n"
      "call register_plain_entry 2\n"
      "call register_plain_entry 3\n"
      "call register_plain_entry 4\n"
      "call register_plain_entry 5\n"
      "default register_plain_entry T\n"
      "call register_plain_entry 6\n");
  EXPECT_EQ(out,
            "register_plain_entry 1\n=> 5\n"
            "register_plain_entry 2\n=> (a b)\n"
            "register_plain_entry 3\n=>\n"
            "register_plain_entry 4\n=> \"x\" 2\n"
            "register_plain_entry 5\n=> NIL\n"
            "register_plain_entry 6\n=> T\n");
}

TEST(Session, AScriptedErrorEndsTheStatementAndTheSessionGoesOn) {
  std::string out = test::run_session(
      "error register_plain_entry the panel is gone\n"
      "call register_plain_entry 1\n"
      "error register_plain_entry\n"
      "call register_plain_entry 2\n"
      "call register_plain_entry 3\n");
  EXPECT_EQ(out,
            "register_plain_entry 1\n!! register_plain_entry: the panel is gone\n"
            "register_plain_entry 2\n!! register_plain_entry: error chosen by the script\n"
            "register_plain_entry 3\n=> NIL\n");
}

TEST(Session, AThrowWithoutACatcherIsAHostError) {
  std::string out = test::run_session("throw register_plain_entry some_tag 5\ncall register_plain_entry\n");
  EXPECT_EQ(out, "register_plain_entry\n!! throw: no catcher for tag some_tag\n");
}

TEST(Session, ValuesReadAsTheLispReaderReadsThem) {
  std::string out = test::run_session(
      "set x (1 5/2 2.5 \"s\" (a . b) #S(point_2d 3 4) NIL T)\n"
      "show x\n"
      "call point_2d 1 1/2\n");
  EXPECT_EQ(out,
            "x = (1 5/2 2.5 \"s\" (a . b) #S(point_2d 3 4) NIL T)\n"
            "point_2d 1 1/2\n=> #S(point_2d 1 1/2)\n");
}

TEST(Session, ConstantReferencesAndConstantNamesInTheTrace) {
  std::string out = test::run_session(
      "load trevix1\n"
      "trace all\n"
      "set y (trevix1:c193 trevix1:c0)\n"
      "show y\n"
      "call register_plain_entry trevix1:c150 (x trevix1:c152)\n",
      "off_by_default", "trevix1");
  std::string tail = out.substr(out.find("y = "));
  EXPECT_EQ(tail,
            "y = (trevix1:c193 trevix1:c0)\n"
            "register_plain_entry trevix1:c150 (x trevix1:c152)\n=> NIL\n");
}

TEST(Session, TraceLevelsChooseWhatIsRecorded) {
  std::string out = test::run_session(
      "load trevix1\n"
      "trace off\n"
      "call register_plain_entry 1\n"
      "trace all\n"
      "call register_plain_entry 2\n");
  // Loading at ops shows only the 43 registrations; afterwards only the second call.
  EXPECT_EQ(test::lines_starting(out, "setq"), "");
  EXPECT_EQ(out.substr(out.find("=>")), "=> NIL\nregister_plain_entry 2\n=> NIL\n");
}

TEST(Session, StopsAtALineItCannotRunAndNamesIt) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"; fine\nfrobnicate x\n", "line 2: unknown statement frobnicate"},
      {"set x (1 2\n", "line 1: unreadable value"},
      {"result no_such_operation 1\n", "line 1: unknown host operation no_such_operation"},
      {"load\n", "line 1: load needs a module name"},
      {"load no_such_module\n", "line 1: load no_such_module: no library"},
      {"set x trevix2:c5\n", "line 1: unknown constant trevix2:c5"},
      {"trace loud\n", "line 1: trace takes ops, all or off"},
      {"run no_such_command\n", "line 1: no_such_command names no function"},
      {"input 1 2\n", "line 1: input takes 1 value(s), got 2"},
      // A line feed right after a carriage return ends no line of its own.
      {"; fine\r\nset x 1\r\nfrobnicate x\r\n", "line 3: unknown statement frobnicate"},
      {"; fine\rset x 1\rfrobnicate x\r", "line 3: unknown statement frobnicate"},
      {"; fine\r\rfrobnicate x\r\n", "line 3: unknown statement frobnicate"},
  };
  for (const auto& k : cases) {
    test::SessionRun r = test::run(k.script);
    EXPECT_EQ(r.status, 1) << k.script;
    EXPECT_NE(r.err.find(k.message), std::string::npos) << k.script << " -> " << r.err;
  }
}

// A script that stops being readable partway (a device that fails) ends the
// session with a message naming the line it could not read: it is not a
// script that ended there.  A line that the failed read cut short runs
// nothing of its statement, whose first part may mean something else (a
// number cut to its first digits); a last line that the end of the script
// ends runs whole.
TEST(Session, AScriptThatCannotBeReadToItsEndIsAFailure) {
  // Gives its text, then ends or fails as a read of a failing device does.
  struct Script : std::streambuf {
    std::string text;
    bool fails;
    Script(std::string given, bool fails_after) : text(std::move(given)), fails(fails_after) {
      setg(text.data(), text.data(), text.data() + text.size());
    }
    int_type underflow() override {
      if (!fails) return traits_type::eof();
      errno = EIO;
      throw std::ios_base::failure("read error");
    }
  };
  struct Case {
    const char* name;
    std::string given;
    bool fails;
    int status;
    const char* out;
    const char* err;
  } cases[] = {
      {"the device", "trace off\ncall point_2d 1 2\n", true, 1, "=> #S(point_2d 1 2)\n",
       "quarnel-host: line 3: cannot read the device: Input/output error\n"},
      // The read fails 30 bytes in, in the middle of the first line's number.
      {"cut.session", std::string("set registration_base_value 4217\nshow registration_base_value\n", 30), true, 1, "",
       "quarnel-host: line 1: cannot read cut.session: Input/output error\n"},
      {"standard input", "trace off\ncall point_2d 1 2\ncall point_2d 3 4\n", true, 1,
       "=> #S(point_2d 1 2)\n=> #S(point_2d 3 4)\n",
       "quarnel-host: line 4: cannot read standard input: Input/output error\n"},
      {"standard input", "trace off\ncall point_2d 1 2\ncall point_2d 3", true, 1, "=> #S(point_2d 1 2)\n",
       "quarnel-host: line 3: cannot read standard input: Input/output error\n"},
      {"standard input", "trace off\ncall point_2d 1 2\r\ncall point_2d 3 4", false, 0,
       "=> #S(point_2d 1 2)\n=> #S(point_2d 3 4)\n", ""},
  };
  for (const Case& k : cases) {
    Script given(k.given, k.fails);
    std::istream script(&given);
    host::SessionOptions options;
    options.modules_dir = QUARNEL_MODULE_DIR;
    options.script_name = k.name;
    std::ostringstream out, err;
    EXPECT_EQ(host::run_session(script, out, err, options), k.status) << k.given;
    EXPECT_EQ(out.str(), k.out) << k.given;
    EXPECT_EQ(err.str(), k.err) << k.given;
    // The host's own value, which the cut `set` would have made 42.
    EXPECT_EQ(host::print(reinterpret_cast<LSYMBOL*>(host::intern("registration_base_value"))->value), "0") << k.given;
  }
}

TEST(Session, EngineStatementsNeedARunningCommand) {
  std::string out = test::run_session("input 1\nfinish\nshow state\nstate status T\n");
  EXPECT_EQ(out,
            "!! no command is running\n!! no command is running\n!! no command is running\n"
            "!! no command is running\n");
}

// A trailing comment, the reader's blanks and the line ends of other systems
// change no statement: a `;` outside a string starts a comment on every
// statement, as in the reader's syntax, a vertical tab or form feed before
// the line end is a blank there as it is to the reader, and a carriage
// return ends a line, alone or before a line feed.  Every statement is here,
// with strings that hold `;` and `|`.
TEST(Session, CommentsAndLineEndsChangeNoStatement) {
  const std::vector<std::string> statements = {
      "set registration_base_value 7",
      "trace off",
      "load trevix1 trevix2",
      "trace ops",
      "show registration_entry_string_1",
      "result register_plain_entry 5",
      "results register_plain_entry \"a;b|c\" | 2",
      "default register_plain_entry T",
      "call register_plain_entry \"x;y\" 1",
      "call register_plain_entry",
      "call register_plain_entry",
      "call register_plain_entry",
      "error register_plain_entry the panel is gone",
      "call register_plain_entry",
      "throw register_plain_entry some_tag 5",
      "call register_plain_entry",
      "answer 5",
      "run round_feature_command",
      "status release_parameter_object step_status_error",
      "state detail T",
      "show state",
      "input 5",
      "handler no_such_key",
      "trace all",
      "finish",
  };
  struct Case {
    std::string what, after, line_end;
  } cases[] = {
      {"plain", "", "\n"},
      {"a comment after every statement", " ; a note", "\n"},
      {"a comment right after the statement, with a quote and a bar in it", ";it's \"a | b", "\n"},
      {"CRLF line ends", "", "\r\n"},
      {"a comment and CRLF", "\t; note ", "\r\n"},
      {"a vertical tab before the line end", "\v", "\n"},
      {"a form feed before the line end", "\f", "\n"},
      {"two carriage returns before the line feed", "", "\r\r\n"},
      {"lone carriage returns as line ends", "", "\r"},
      {"a comment and lone carriage returns", " ; a note", "\r"},
  };
  std::vector<test::SessionRun> runs;
  for (const Case& k : cases) {
    std::string script;
    for (const std::string& statement : statements) script += statement + k.after + k.line_end;
    runs.push_back(test::run_program("--echo", script));
  }
  const test::SessionRun& plain = runs[0];
  ASSERT_EQ(plain.status, 0) << plain.err;
  // What the statements do, that the others must do alike.
  for (const char* done :
       {"\nregistration_entry_string_1 = \"first entry (7)\"\n", "\nregister_plain_entry \"x;y\" 1\n=> 5\n",
        "\n=> \"a;b|c\"\n", "\n!! register_plain_entry: the panel is gone\n",
        "\n!! throw: no catcher for tag some_tag\n", "\nstatus = NIL\ndetail = T\n", "\n; finish\n",
        "\n!! handler: no handler is stored under no_such_key\n"})
    EXPECT_NE(plain.out.find(done), std::string::npos) << done << " in\n" << plain.out;
  for (std::size_t i = 1; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].status, plain.status) << cases[i].what;
    EXPECT_EQ(runs[i].out, plain.out) << cases[i].what;
    EXPECT_EQ(runs[i].err, plain.err) << cases[i].what;
  }
}

// What a statement printed is out when it ends: a session killed while a
// statement still runs has printed every statement before it.  Its script
// is a named pipe kept open, whose next line the session waits for as long
// as a statement that never ends would run (a script read from standard
// input would flush at each read, standard output being tied to it).
TEST(Session, AKilledSessionHasPrintedTheStatementsThatRan) {
  const std::string fifo = std::string(QUARNEL_TEST_DIR) + "/killed-session-" + std::to_string(getpid()) + ".session";
  unlink(fifo.c_str());
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  int from_host[2];
  ASSERT_EQ(pipe(from_host), 0);
  pid_t host = fork();
  ASSERT_GE(host, 0);
  if (host == 0) {
    dup2(from_host[1], 1);
    close(from_host[0]);
    close(from_host[1]);
    execl(QUARNEL_HOST_PROGRAM, "quarnel-host", "--modules", QUARNEL_MODULE_DIR, fifo.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(from_host[1]);
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The pipe opens for writing once the session has opened it for reading.
  int script = -1;
  while (script < 0 && std::chrono::steady_clock::now() < give_up) {
    script = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (script < 0) usleep(10000);
  }
  ASSERT_GE(script, 0) << "the session never opened its script";
  const std::string statements =
      "trace off\nload trevix1\ntrace ops\nshow registration_entry_string_1\ncall point_2d 1 2\n";
  const std::string printed = "registration_entry_string_1 = \"first entry (0)\"\npoint_2d 1 2\n=> #S(point_2d 1 2)\n";
  ASSERT_EQ(write(script, statements.data(), statements.size()), static_cast<ssize_t>(statements.size()));
  // Read until the statements' output is there or the time is up; then kill
  // the session, which waits for its next line, and take what is left.
  std::string out;
  auto read_some = [&](int timeout_ms) {
    pollfd ready{from_host[0], POLLIN, 0};
    if (poll(&ready, 1, timeout_ms) <= 0) return false;
    char chunk[4096];
    ssize_t n = read(from_host[0], chunk, sizeof chunk);
    if (n > 0) out.append(chunk, static_cast<std::size_t>(n));
    return n > 0;
  };
  while (out.size() < printed.size() && std::chrono::steady_clock::now() < give_up) read_some(100);
  kill(host, SIGKILL);
  int status = 0;
  waitpid(host, &status, 0);
  while (read_some(1000)) {
  }
  close(script);
  close(from_host[0]);
  unlink(fifo.c_str());
  EXPECT_TRUE(WIFSIGNALED(status)) << "the session ended before it was killed";
  EXPECT_EQ(out, printed);
}

// A statement whose line ends in a lone carriage return runs when that is
// read: a program that drives the session over a pipe with carriage returns
// gets each answer before it sends the next line, which may never come.
TEST(Session, AStatementRunsAsSoonAsItsCarriageReturnIsRead) {
  int to_host[2], from_host[2];
  ASSERT_EQ(pipe(to_host), 0);
  ASSERT_EQ(pipe(from_host), 0);
  pid_t host = fork();
  ASSERT_GE(host, 0);
  if (host == 0) {
    dup2(to_host[0], 0);
    dup2(from_host[1], 1);
    for (int fd : {to_host[0], to_host[1], from_host[0], from_host[1]}) close(fd);
    execl(QUARNEL_HOST_PROGRAM, "quarnel-host", "--modules", QUARNEL_MODULE_DIR, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(to_host[0]);
  close(from_host[1]);
  // The answer to everything sent so far, with standard input still open.
  std::string out;
  auto answer = [&](const std::string& lines, std::size_t expected) {
    EXPECT_EQ(write(to_host[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (out.size() < expected && std::chrono::steady_clock::now() < give_up) {
      pollfd ready{from_host[0], POLLIN, 0};
      if (poll(&ready, 1, 100) <= 0) continue;
      char chunk[4096];
      ssize_t n = read(from_host[0], chunk, sizeof chunk);
      if (n <= 0) break;
      out.append(chunk, static_cast<std::size_t>(n));
    }
    return out;
  };
  EXPECT_EQ(answer("set x 1\rshow x\r", 6), "x = 1\n");
  // A line feed that arrives after the carriage return before it, as the
  // second half of a CR LF, holds nothing up.
  EXPECT_EQ(answer("\nshow x\r\n", 12), "x = 1\nx = 1\n");
  close(to_host[1]);
  int status = 0;
  waitpid(host, &status, 0);
  close(from_host[0]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A folder of its own for a case, holding the library of `module` from the
// build and `data` as its data file; returns its path.
std::string module_with_data(const std::string& folder, const std::string& module, const std::string& data) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(QUARNEL_TEST_DIR) / folder;
  fs::create_directories(dir);
  // An earlier run may have left a link there, which a copy would follow.
  fs::remove(dir / (module + ".so"));
  fs::copy_file(fs::path(QUARNEL_MODULE_DIR) / (module + ".so"), dir / (module + ".so"));
  // What an earlier run left there may be no file: opening a named pipe to
  // write it would wait for a reader.
  fs::remove_all(dir / (module + ".data"));
  std::ofstream(dir / (module + ".data"), std::ios::binary) << data;
  return dir.string();
}

// The text of a module's data file as the build has it.
std::string data_of(const std::string& module) {
  std::ifstream in(std::string(QUARNEL_MODULE_DIR) + "/" + module + ".data", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// What the program says when something goes wrong: each message names the
// function, operation, statement, argument or file concerned, and text from
// the user comes back cut and escaped.
TEST(Session, MessagesNameWhatTheyConcern) {
  const std::string slots = "(one of status, detail, resume_label, previous_input, current_input, apply_on_finish)";
  const std::string long_word = "frobnicate\x01" + std::string(1000, 'x') + "\xff";
  const std::string not_a_name =
      "not a module name: a module's name is letters, digits and underscores, not beginning with a digit";
  // trevix1 formats this entry, its constant 4, at load with one argument;
  // its data file with another value there.
  const std::string data = data_of("trevix1");
  std::size_t entry = data.find("\n4 \"first entry (~A)\"\n");
  ASSERT_NE(entry, std::string::npos);
  const std::string entry_line = std::to_string(std::count(data.begin(), data.begin() + entry + 1, '\n') + 1);
  auto with_constant_4 = [&](const std::string& value) {
    return data.substr(0, entry + 3) + value + data.substr(data.find('\n', entry + 1));
  };
  std::string short_of_arguments = with_constant_4("\"first entry (~A ~A)\"");
  // A folder whose trevix1.data is a folder.
  std::string folder_data = module_with_data("data-is-a-folder", "trevix1", "");
  std::filesystem::remove(folder_data + "/trevix1.data");
  std::filesystem::create_directory(folder_data + "/trevix1.data");
  // ... whose trevix1.data is a named pipe, which nothing ever writes.
  std::string pipe_data = module_with_data("data-is-a-pipe", "trevix1", "");
  std::filesystem::remove(pipe_data + "/trevix1.data");
  EXPECT_EQ(mkfifo((pipe_data + "/trevix1.data").c_str(), 0600), 0);
  // ... where the number that stops the load is the value of two entries,
  // constant 4 and constant 192.
  std::string twice = with_constant_4("42");
  twice.insert(twice.rfind("\nend") + 1, "192 42\n");
  // A name far too long for a message: the reason after it stays.
  const std::string long_name(10000, 'a');
  // Data files larger than a data file may be: far larger, and one byte
  // larger.  Both are sparse: they take no room on the disk.
  std::string huge_data = module_with_data("data-huge", "trevix1", "");
  std::filesystem::resize_file(huge_data + "/trevix1.data", std::uintmax_t{30} << 30);
  std::string over_data = module_with_data("data-over-the-bound", "trevix1", "");
  std::filesystem::resize_file(over_data + "/trevix1.data", (std::uintmax_t{64} << 20) + 1);
  const std::string too_large = "/trevix1.data is larger than a data file may be (64 MiB, 67108864 bytes)\n";
  // A data file whose read fails partway: the memory of the process that
  // reads it, whose first page is never mapped.
  std::string failing_data = module_with_data("data-read-fails", "trevix1", "");
  std::filesystem::remove(failing_data + "/trevix1.data");
  std::filesystem::create_symlink("/proc/self/mem", failing_data + "/trevix1.data");
  // A data file, and a library, that are each a link to itself: there is a
  // file, which cannot be opened.
  std::string looping_data = module_with_data("data-is-a-loop", "trevix1", "");
  std::filesystem::remove(looping_data + "/trevix1.data");
  std::filesystem::create_symlink("trevix1.data", looping_data + "/trevix1.data");
  std::string looping_library = module_with_data("library-is-a-loop", "trevix1", data_of("trevix1"));
  std::filesystem::remove(looping_library + "/trevix1.so");
  std::filesystem::create_symlink("trevix1.so", looping_library + "/trevix1.so");
  // A modules folder that is a file.
  const std::string file_as_folder = std::string(QUARNEL_TEST_DIR) + "/modules-folder-is-a-file";
  std::ofstream(file_as_folder) << "not a folder\n";
  // A library built for another machine: its ELF header names AArch64.
  std::string foreign_library = module_with_data("library-of-another-machine", "trevix1", data_of("trevix1"));
  {
    std::fstream library(foreign_library + "/trevix1.so", std::ios::in | std::ios::out | std::ios::binary);
    const std::uint16_t aarch64 = 183;
    library.seekp(offsetof(Elf64_Ehdr, e_machine));
    library.write(reinterpret_cast<const char*>(&aarch64), sizeof aarch64);
  }
  // A data file exactly as large as a data file may be: trevix1's own,
  // with a comment line that fills it up to the bound.
  std::string at_the_bound = data_of("trevix1");
  {
    std::size_t header_end = at_the_bound.find('\n') + 1;
    std::size_t filler = (std::size_t{64} << 20) - at_the_bound.size();
    at_the_bound.insert(header_end, ";" + std::string(filler - 2, ' ') + "\n");
  }
  ASSERT_EQ(at_the_bound.size(), std::size_t{64} << 20);
  std::string bound_data = module_with_data("data-at-the-bound", "trevix1", at_the_bound);
  // Scripts that cannot be opened: one that is not there, and a loop of
  // links.
  const std::string test_dir = QUARNEL_TEST_DIR;
  std::filesystem::remove(test_dir + "/no-such.session");
  for (const char* link : {"loop-a.session", "loop-b.session"}) std::filesystem::remove(test_dir + "/" + link);
  std::filesystem::create_symlink("loop-b.session", test_dir + "/loop-a.session");
  std::filesystem::create_symlink("loop-a.session", test_dir + "/loop-b.session");
  // The arguments that load trevix1 from a folder of its own with `data`, and
  // what loading it there says about `where` in the data.
  auto data_folder = [](const std::string& folder, const std::string& data) {
    return "--modules " + module_with_data(folder, "trevix1", data);
  };
  auto data_error = [](const std::string& folder, const std::string& where) {
    return "quarnel-host: line 1: load trevix1: " + std::string(QUARNEL_TEST_DIR) + "/" + folder + "/trevix1.data, " +
           where + "\n";
  };
  struct Case {
    std::string what;
    std::string arguments, script;
    int status;
    std::string out, err;
    std::string streams = {};  // where standard input comes from or output goes, when not the test's
  };
  std::vector<Case> cases = {
      {"a wrong argument count names the function; the call is traced as calls through a symbol are", "",
       "trace off\nload trevix2\ntrace ops\ncall round_feature_build\n", 0,
       "round_feature_build\n!! round_feature_build: too few arguments: 0 given, 14 expected\n", ""},
      {"a key without a handler", "", "trace off\nload trevix2\nhandler no_such_key\n", 0,
       "!! handler: no handler is stored under no_such_key\n", ""},
      {"a constant beyond the module's count", "", "trace off\nload trevix1\nshow trevix1:c197\n", 1, "",
       "quarnel-host: line 3: constant trevix1:c197 is out of range: trevix1 has constants 0..196\n"},
      {"an error inside an operation names the operation", "", "trace off\ncall remove_from_list a (b . c)\n", 0,
       "!! remove_from_list: (b . c) is not a proper list\n", ""},
      {"a read at load time names the primitive", "", "trace off\ncall string_to_object \"(a b\"\n", 0,
       "!! string_to_object: read: unterminated list\n", ""},
      {"an unknown state slot", "", "state bogus\n", 1, "",
       "quarnel-host: line 1: unknown state slot bogus " + slots + "\n"},
      {"a state slot without a value is named before the value is missed", "", "state\n", 1, "",
       "quarnel-host: line 1: state needs a slot " + slots + "\n"},
      {"a directory given as the script", QUARNEL_TEST_DIR, "", 1, "",
       std::string("quarnel-host: ") + QUARNEL_TEST_DIR + " is a directory, not a session script\n"},
      {"long and binary text is cut and escaped", "", long_word + "\n", 1, "",
       "quarnel-host: line 1: unknown statement frobnicate\\x01" + std::string(39, 'x') + " ...[937 bytes cut]... " +
           std::string(24, 'x') + "\\xff\n"},
      {"a very long word is cut, and the words after it stay", "--modules nowhere", "load " + long_name + "\n", 1, "",
       "quarnel-host: line 1: load " + std::string(50, 'a') + " ...[9926 bytes cut]... " + std::string(24, 'a') +
           ": cannot read nowhere/" + std::string(42, 'a') + " ...[9937 bytes cut]... " + std::string(21, 'a') +
           ".so: File name too long\n"},
      {"binary text in a host error", "",
       "error register_plain_entry bad\x02"
       "byte\ncall register_plain_entry\n",
       0, "register_plain_entry\n!! register_plain_entry: bad\\x02byte\n", ""},
      {"a leading byte-order mark", "", "\xEF\xBB\xBFtrace off\ncall point_2d 1 2\n", 0, "=> #S(point_2d 1 2)\n", ""},
      // A load of several modules that stops in an initializer says where, and
      // which modules of the statement were never loaded.
      {"a read that fails stops the load of the first of three modules", "",
       "trace off\nerror string_to_object\nload trevix1 trevix2 trevix3\nshow command_symbol_list\n", 0,
       "!! string_to_object: error chosen by the script (the load stopped in trevix1; not loaded: trevix2 trevix3)\n"
       "command_symbol_list = NIL\n",
       ""},
      {"an error in a top-level form stops the load of the last module", "",
       "trace off\nerror find_named_object no object of that name\nload trevix2 trevix3\n", 0,
       "!! find_named_object: no object of that name (the load stopped in trevix3)\n", ""},
      // The folder holds no trevix2: naming it is all the host does.
      // A data file's messages point at the line concerned.
      {"a string left open in the middle of a data file is named by the line it opens on",
       data_folder("data-open-string", "constants 197\n0 \"no closing quote\n1 \"text\"\nend\n"), "load trevix1\n", 1,
       "", data_error("data-open-string", "line 2: read: unterminated string")},
      {"an index without a value before the closing line", data_folder("data-no-value", "constants 197\n0 a\n1\nend\n"),
       "load trevix1\n", 1, "", data_error("data-no-value", "line 3: constant 1 has no value")},
      {"a count of no constants", data_folder("data-no-constants", "constants 0\n0 a\nend\n"), "load trevix1\n", 1, "",
       data_error("data-no-constants", "line 1: `constants 0`: a module has at least one constant")},
      // A stopped load whose error concerns a value of the data file names
      // the constant and where the data file gives it.
      {"a format string of a data file short of its arguments",
       "--modules " + module_with_data("format-short", "trevix1", short_of_arguments),
       "trace off\nload trevix1 trevix2\n", 0,
       "!! Lformat: missing argument for ~A (the load stopped in trevix1 at its constant 4, " +
           std::string(QUARNEL_TEST_DIR) + "/format-short/trevix1.data, line " + entry_line +
           "; not loaded: trevix2)\n",
       ""},
      {"a number where the data file should give a format string",
       "--modules " + module_with_data("format-number", "trevix1", with_constant_4("42")),
       "trace off\nload trevix1\nshow command_symbol_list\n", 0,
       "!! Lformat: 42 is not a string (the load stopped in trevix1 at its constant 4, " +
           std::string(QUARNEL_TEST_DIR) + "/format-number/trevix1.data, line " + entry_line +
           ")\ncommand_symbol_list = NIL\n",
       ""},
      {"a value that two entries of the data file give names no constant",
       "--modules " + module_with_data("format-number-twice", "trevix1", twice),
       "trace off\nload trevix1\nshow command_symbol_list\n", 0,
       "!! Lformat: 42 is not a string\ncommand_symbol_list = NIL\n", ""},
      {"a data file that is a folder", "--modules " + folder_data, "load trevix1\n", 1, "",
       "quarnel-host: line 1: load trevix1: " + folder_data + "/trevix1.data is a directory, not a data file\n"},
      {"a data file that is a named pipe is refused before it is opened", "--modules " + pipe_data, "load trevix1\n", 1,
       "", "quarnel-host: line 1: load trevix1: " + pipe_data + "/trevix1.data is a named pipe, not a data file\n"},
      // A module is named, never reached by a path.
      {"a path to load", "", "load ../modules/trevix1\n", 1, "",
       "quarnel-host: line 1: load ../modules/trevix1: " + not_a_name + "\n"},
      {"a path for --constants", "--constants ../modules/trevix1", "", 2, "",
       "quarnel-host: --constants ../modules/trevix1: " + not_a_name + "\n" + usage_line},
      {"a name with a slash", "", "load a/b\n", 1, "", "quarnel-host: line 1: load a/b: " + not_a_name + "\n"},
      {"a name that begins with a digit", "", "load 1abc\n", 1, "",
       "quarnel-host: line 1: load 1abc: " + not_a_name + "\n"},
      {"a name for --constants that begins with a digit", "--constants 9x", "", 2, "",
       "quarnel-host: --constants 9x: " + not_a_name + "\n" + usage_line},
      // A usage error names the argument it refuses; --help is no error.
      {"an unknown option", "--bogus", "", 2, "", "quarnel-host: unknown option --bogus\n" + usage_line},
      {"an option without its value", "--echo --modules", "", 2, "",
       "quarnel-host: --modules needs a value\n" + usage_line},
      {"a trace level", "--trace loud", "", 2, "",
       "quarnel-host: --trace loud: the level is ops or all\n" + usage_line},
      {"a second script", "one.session two.session", "", 2, "",
       "quarnel-host: two.session: a second SCRIPT (the first is one.session)\n" + usage_line},
      {"help", "--help", "", 0, usage_line, ""},
      // What cannot be read or written is a failure, never a session that ran.
      {"a folder as standard input", "", "", 1, "",
       "quarnel-host: line 1: cannot read standard input: Is a directory\n", "<" + std::string(QUARNEL_TEST_DIR)},
      {"output that cannot be written", "", "call point_2d 1 2\n", 1, "",
       "quarnel-host: line 1: cannot write the output: No space left on device\n", ">/dev/full"},
      {"help that cannot be written", "--help", "", 1, "",
       "quarnel-host: cannot write the output: No space left on device\n", ">/dev/full"},
      // A NUL byte shows as other control bytes do, never cutting the text.
      {"a NUL byte in a statement", "", "frob\0nicate x\n"s, 1, "",
       "quarnel-host: line 1: unknown statement frob\\x00nicate\n"},
      {"a NUL byte in a host error and in a traced name", "",
       "error register_plain_entry before\0after\ncall register_plain_entry a\0b a\0c\n"s, 0,
       "register_plain_entry a\\x00b a\\x00c\n!! register_plain_entry: before\\x00after\n", ""},
      {"a NUL byte that makes a statement wrong", "", "trace ops\0\n"s, 1, "",
       "quarnel-host: line 1: trace takes ops, all or off, not ops\\x00\n"},
      {"a NUL byte in an echoed statement and in a string the trace prints", "--echo", "set x \"a\0b\"\nshow x\n"s, 0,
       "; set x \"a\\x00b\"\n; show x\nx = \"a\\x00b\"\n", ""},
      {"a status queued while no command runs", "", "status mark_value step_status_error\ncall mark_value 1\n", 0,
       "mark_value 1\n!! mark_value: no command is running for the queued `status mark_value step_status_error`\n", ""},
      // run_command_engine starts a command, whose first step here is the
      // host's input_is_value: a status queued for it reaches the command it
      // starts, whether a command ran before or not.
      {"a status queued for run_command_engine reaches the command it starts", "",
       "trace off\nstatus run_command_engine started\ncall run_command_engine first input_is_value 1\nshow state\n"
       "status run_command_engine again\ncall run_command_engine second input_is_value 2\nshow state\n",
       0,
       "=> T\nstatus = started\ndetail = NIL\nresume_label = NIL\nprevious_input = NIL\ncurrent_input = NIL\n"
       "apply_on_finish = NIL\n"
       "=> T\nstatus = again\ndetail = NIL\nresume_label = NIL\nprevious_input = NIL\ncurrent_input = NIL\n"
       "apply_on_finish = NIL\n",
       ""},
      // A status that no command can take is said before a scripted error
      // of the same call, which stays for the next call, as for any
      // operation.
      {"a status queued for run_command_engine whose call fails with no command running", "",
       "trace off\nstatus run_command_engine started\nerror run_command_engine boom\n"
       "call run_command_engine round_feature_command NIL\ncall run_command_engine round_feature_command NIL\n",
       0,
       "!! run_command_engine: no command is running for the queued `status run_command_engine started`\n"
       "!! run_command_engine: boom\n",
       ""},
      // The same with a throw: a call the script ends in a throw starts
      // nothing either.
      {"a status queued for run_command_engine whose call throws with no command running", "",
       "trace off\nstatus run_command_engine started\nthrow run_command_engine some_tag 5\n"
       "call run_command_engine round_feature_command NIL\ncall run_command_engine round_feature_command NIL\n",
       0,
       "!! run_command_engine: no command is running for the queued `status run_command_engine started`\n"
       "!! throw: no catcher for tag some_tag\n",
       ""},
      // A status queued for run_command_engine reaches the command it
      // started when an error inside that command ends the call.
      {"a status queued for run_command_engine whose command fails at its first step", "",
       "trace off\nstatus run_command_engine started\nerror input_is_value boom\n"
       "call run_command_engine first input_is_value 1\nshow state\n",
       0,
       "!! input_is_value: boom\nstatus = started\ndetail = NIL\nresume_label = NIL\nprevious_input = NIL\n"
       "current_input = NIL\napply_on_finish = NIL\n",
       ""},
      // A usage error escapes what it quotes from the command line.
      {"a control byte in an unknown option", "'--frob\x01'", "", 2, "",
       "quarnel-host: unknown option --frob\\x01\n" + usage_line},
      // A file that is there but cannot be opened says why; only a file
      // that is not there is "no" file.
      {"a data file that is a loop of links", "--modules " + looping_data, "load trevix1\n", 1, "",
       "quarnel-host: line 1: load trevix1: cannot read " + looping_data +
           "/trevix1.data: Too many levels of symbolic links\n"},
      {"a library that is a loop of links", "--modules " + looping_library, "load trevix1\n", 1, "",
       "quarnel-host: line 1: load trevix1: cannot read " + looping_library +
           "/trevix1.so: Too many levels of symbolic links\n"},
      {"a modules folder that is a file", "--modules " + file_as_folder, "load trevix1\n", 1, "",
       "quarnel-host: line 1: load trevix1: cannot read " + file_as_folder + "/trevix1.so: Not a directory\n"},
      {"a library built for another machine", "--modules " + foreign_library, "load trevix1\n", 1, "",
       "quarnel-host: line 1: load trevix1: " + foreign_library +
           "/trevix1.so is built for another machine (its ELF header names machine 183, this host runs on machine " +
           std::to_string(EM_X86_64) + ")\n"},
      {"a data file exactly as large as a data file may be", "--modules " + bound_data,
       "trace off\nload trevix1\nshow registration_entry_string_1\n", 0,
       "registration_entry_string_1 = \"first entry (0)\"\n", ""},
      // What is too large, cut short or unreadable is named, with the reason.
      {"a data file far larger than a data file may be", "--modules " + huge_data, "load trevix1\n", 1, "",
       "quarnel-host: line 1: load trevix1: " + huge_data + too_large},
      {"a data file a byte larger than a data file may be", "--modules " + over_data, "load trevix1\n", 1, "",
       "quarnel-host: line 1: load trevix1: " + over_data + too_large},
      {"a data file whose read fails", "--modules " + failing_data, "load trevix1\n", 1, "",
       "quarnel-host: line 1: load trevix1: cannot read " + failing_data + "/trevix1.data: Input/output error\n"},
      {"a script that is not there", "no-such.session", "", 1, "",
       "quarnel-host: cannot read no-such.session: No such file or directory\n"},
      {"a script that is a loop of links", "loop-a.session", "", 1, "",
       "quarnel-host: cannot read loop-a.session: Too many levels of symbolic links\n"},
      {"an empty path as the script", "''", "", 2, "", "quarnel-host: '': SCRIPT is an empty path\n" + usage_line},
      {"an empty path before a script", "'' other.session", "", 2, "",
       "quarnel-host: '': SCRIPT is an empty path\n" + usage_line},
      {"an empty path as the modules folder", "--modules ''", "", 2, "",
       "quarnel-host: --modules '': DIR is an empty path\n" + usage_line},
      {"output that fills the stream's buffer and cannot be written", "", "load trevix1 trevix2\n", 1, "",
       "quarnel-host: line 1: cannot write the output: No space left on device\n", ">/dev/full"},
      // Typos refused: a module for --constants that the modules folder does
      // not hold (the folder given after it counts) ...
      {"a module for its constants that the modules folder does not hold",
       "--constants trevix1 --modules " + std::string(QUARNEL_TEST_DIR) + "/modules", "", 2, "",
       "quarnel-host: --constants trevix1: no module of that name in " + std::string(QUARNEL_TEST_DIR) +
           "/modules\nusage: quarnel-host [--modules DIR] [--trace ops|all] [--constants MODULE] [--echo] [SCRIPT]\n"},
      // ... a known module's name and `:c` without a decimal index, its module
      // loaded or not ...
      {"a constant reference without an index of a module not loaded", "", "set x trevix3:cx\n", 1, "",
       "quarnel-host: line 1: constant trevix3:cx has no index of decimal digits\n"},
      // ... while every other symbol stays a symbol.
      {"symbols that do not have a known module's name before :c", "",
       "trace off\nload trevix2\nset x (trevix2:x no_module:cx trevix2x:c1x trevix2: c:trevix2)\nshow x\n", 0,
       "x = (trevix2:x no_module:cx trevix2x:c1x trevix2: c:trevix2)\n", ""},
  };
  for (const char* typo : {"trevix2:c-1", "trevix2:c+5", "trevix2:c", "trevix2:cx", "trevix2:c1x"})
    cases.push_back({std::string("a constant reference without an index of decimal digits: ") + typo, "",
                     std::string("trace off\nload trevix2\nset x (a ") + typo + ")\n", 1, "",
                     std::string("quarnel-host: line 3: constant ") + typo +
                         " has no index of decimal digits: trevix2 has constants 0..6557\n"});
  // A data file's line ends: a line feed, CR LF or a lone carriage return.
  // A fault of the data is named at its line whatever the line ends are: an
  // index without a value, and a string left open, which ends at a carriage
  // return as at a line feed and is named at the line it opens on.
  struct DataFault {
    const char *what, *folder;
    std::vector<const char*> lines;
    const char* where;
  };
  struct LineEnd {
    const char *what, *suffix, *text;  // the suffix names the case's folder
  };
  for (const DataFault& fault : {DataFault{"an index without a value",
                                           "data-no-value",
                                           {"constants 197", "; five, six and seven", "5", "6", "7 extra", "end"},
                                           "line 3: constant 5 has no value"},
                                 DataFault{"a string left open",
                                           "data-open-string",
                                           {"constants 197", "0 \"no closing quote", "1 \"text\"", "end"},
                                           "line 2: read: unterminated string"}}) {
    for (const auto& [ends, suffix, line_end] : {LineEnd{"line feeds", "-lf", "\n"}, LineEnd{"CR LF", "-crlf", "\r\n"},
                                                 LineEnd{"carriage returns", "-cr", "\r"}}) {
      std::string data;
      for (const char* line : fault.lines) data += line + std::string(line_end);
      std::string folder = fault.folder + std::string(suffix);
      cases.push_back({std::string(fault.what) + " in a data file with " + ends + " as line ends",
                       data_folder(folder, data), "load trevix1\n", 1, "", data_error(folder, fault.where)});
    }
  }
  // What is there but cannot be opened by a user who is not root.
  if (geteuid() != 0) {
    std::string unreadable_data = module_with_data("data-unreadable", "trevix1", data_of("trevix1"));
    chmod((unreadable_data + "/trevix1.data").c_str(), 0);
    cases.push_back(
        {"a data file without read permission", "--modules " + unreadable_data, "load trevix1\n", 1, "",
         "quarnel-host: line 1: load trevix1: cannot read " + unreadable_data + "/trevix1.data: Permission denied\n"});
  }
  for (const Case& k : cases) {
    test::SessionRun r = test::run_program(k.arguments, k.script, "", k.streams);
    EXPECT_EQ(r.status, k.status) << k.what;
    EXPECT_EQ(r.out, k.out) << k.what;
    EXPECT_EQ(r.err, k.err) << k.what;
  }
}

// A name of any length in a message leaves the reason after it.
TEST(Session, AMessageKeepsItsReasonWhateverTheNamesLength) {
  for (std::size_t length : {100, 150, 175, 199, 200, 260, 2000}) {
    test::SessionRun r = test::run_program("--modules nowhere", "load " + std::string(length, 'm') + "\n");
    EXPECT_EQ(r.status, 1) << length;
    EXPECT_NE(r.err.find(": no library nowhere/m"), std::string::npos) << length << ": " << r.err;
  }
}

// A folder of its own holding every module of the build, each data file
// with its line feeds made `line_end`; returns its path.
std::string modules_with_line_ends(const std::string& folder, const std::string& line_end) {
  std::string dir;
  for (const std::string module : {"trevix1", "trevix2", "trevix3"}) {
    std::string data;
    for (char c : data_of(module)) data += c == '\n' ? line_end : std::string(1, c);
    dir = module_with_data(folder, module, data);
  }
  return dir;
}

// A data file reads the same whatever its line ends: CR LF, or a lone
// carriage return as older editors write them.  Every module loads exactly
// as from its data file with line feeds, every constant alike.
TEST(Session, DataFilesReadTheSameWithAnyLineEnds) {
  const std::string script =
      "trace all\nload trevix1 trevix2 trevix3\ntrace off\nset x (trevix1:c4 trevix1:c196 trevix2:c6557 "
      "trevix3:c1)\nshow x\n";
  test::SessionRun plain = test::run_program("--modules " + modules_with_line_ends("line-ends-lf", "\n"), script);
  ASSERT_EQ(plain.status, 0) << plain.err;
  ASSERT_NE(plain.out.find("\nx = (\"first entry (~A)\" "), std::string::npos) << plain.out.substr(0, 2000);
  for (const auto& [what, line_end] : {std::pair{"crlf", "\r\n"}, {"cr", "\r"}}) {
    test::SessionRun r =
        test::run_program("--modules " + modules_with_line_ends("line-ends-" + std::string(what), line_end), script);
    EXPECT_EQ(r.status, 0) << what << ": " << r.err;
    EXPECT_EQ(r.err, "") << what;
    EXPECT_TRUE(r.out == plain.out) << what << ": the load differs from the one with line feeds";
  }
}

// A library copy cut short is refused before it is mapped, which would
// fault on the first page past its end.  Cut at any point up to a byte short
// of the end of its farthest segment's contents, it is named as such; a
// whole copy, with bytes after its end or not, loads, as does one cut
// exactly where its segments' contents end.
TEST(Session, ALibraryCutShortIsRefused) {
  namespace fs = std::filesystem;
  const fs::path built = fs::path(QUARNEL_MODULE_DIR) / "trevix1.so";
  const std::uintmax_t size = fs::file_size(built);
  std::string library;
  {
    std::ifstream in(built, std::ios::binary);
    library.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_EQ(library.size(), size);
  // The end of the segment whose file contents end farthest, read from the
  // program headers, which need not come in the order of their contents.
  Elf64_Ehdr header;
  std::memcpy(&header, library.data(), sizeof header);
  std::size_t farthest = 0, last = 0;
  for (std::size_t i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment;
    std::memcpy(&segment, library.data() + header.e_phoff + i * sizeof segment, sizeof segment);
    last = segment.p_offset + segment.p_filesz;
    farthest = std::max(farthest, last);
  }
  ASSERT_LT(last, farthest) << "the last program header names the farthest contents: the fixture shows nothing";
  ASSERT_LT(farthest, library.size());
  // A folder `folder` holding `bytes` as trevix1's library beside its data.
  auto with_library = [](const std::string& folder, const std::string& bytes) {
    std::string dir = module_with_data(folder, "trevix1", data_of("trevix1"));
    std::ofstream(dir + "/trevix1.so", std::ios::binary | std::ios::trunc) << bytes;
    return dir;
  };
  // Where the copy ends inside the ELF header, the header alone names its
  // size, and the message ends with it.
  const std::string header_named = "64 its ELF headers name)\n";
  struct Case {
    std::string what;
    std::string bytes;
    std::string named = {};  // how the message ends, where the header alone says it
  } cases[] = {
      {"ten bytes of its header", library.substr(0, 10), header_named},
      {"all but the last byte of its header", library.substr(0, 63), header_named},
      {"its first page", library.substr(0, 4096)},
      {"its first 20,000 bytes", library.substr(0, 20000)},
      {"a quarter of its segments' contents", library.substr(0, farthest / 4)},
  };
  for (const Case& k : cases) {
    std::string dir = with_library("library-cut-short", k.bytes);
    test::SessionRun r = test::run_program("--modules " + dir, "load trevix1\n");
    EXPECT_EQ(r.status, 1) << k.what;
    EXPECT_EQ(r.out, "") << k.what;
    std::string said = "quarnel-host: line 1: load trevix1: " + dir + "/trevix1.so is cut short (" +
                       std::to_string(k.bytes.size()) + " bytes of the ";
    if (k.named.empty())
      EXPECT_EQ(r.err.substr(0, said.size()), said) << k.what;
    else
      EXPECT_EQ(r.err, said + k.named) << k.what;
  }
  {
    std::string dir = with_library("library-cut-short", library.substr(0, farthest - 1));
    test::SessionRun r = test::run_program("--modules " + dir, "load trevix1\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quarnel-host: line 1: load trevix1: " + dir + "/trevix1.so is cut short (" +
                         std::to_string(farthest - 1) + " bytes of the " + std::to_string(farthest) +
                         " its ELF headers name)\n");
  }
  // Whole: the file's contents past the segments (its section headers) are
  // not mapped.
  for (const std::string& whole : {library, library + std::string(100, '\0'), library.substr(0, farthest)}) {
    std::string dir = with_library("library-whole", whole);
    test::SessionRun r =
        test::run_program("--modules " + dir, "trace off\nload trevix1\nshow registration_entry_string_1\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "registration_entry_string_1 = \"first entry (0)\"\n");
  }
}

// The README's example blocks are what the sample session prints: the block
// after the line that names the command, its `...` lines standing for lines
// left out (at the start, in the middle or at the end).
TEST(Session, TheReadmeShowsWhatTheSamplePrints) {
  std::ifstream readme_file(std::string(QUARNEL_SOURCE_DIR) + "/README.md");
  std::stringstream readme;
  readme << readme_file.rdbuf();
  std::ifstream sample_file(std::string(QUARNEL_SOURCE_DIR) + "/samples/sample.session");
  std::stringstream sample;
  sample << sample_file.rdbuf();
  struct Case {
    const char* command;
    bool echo;
  } cases[] = {{"(`tools/sample`)", false}, {"(`tools/sample --echo`)", true}};
  for (const Case& k : cases) {
    // The indented block after the paragraph that names the command.
    std::string text = readme.str();
    std::size_t at = text.find(k.command);
    ASSERT_NE(at, std::string::npos) << k.command;
    at = text.find("\n\n    ", at);
    ASSERT_NE(at, std::string::npos) << k.command;
    std::istringstream block(text.substr(at + 2));
    std::vector<std::string> segments(1);
    for (std::string line; std::getline(block, line) && line.rfind("    ", 0) == 0;) {
      if (line == "    ...")
        segments.emplace_back();
      else
        segments.back() += line.substr(4) + "\n";
    }
    host::SessionOptions options;
    options.modules_dir = QUARNEL_MODULE_DIR;
    options.echo = k.echo;
    std::istringstream script(sample.str());
    std::ostringstream out, err;
    ASSERT_EQ(host::run_session(script, out, err, options), 0) << err.str();
    std::string printed = out.str();
    // Each segment follows the one before; the first starts the output and
    // the last ends it unless a `...` stands before or after them.
    std::size_t from = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
      if (segments[i].empty()) continue;
      std::size_t found = i + 1 == segments.size() ? printed.size() - std::min(printed.size(), segments[i].size())
                                                   : printed.find(segments[i], from);
      EXPECT_TRUE(found != std::string::npos && found >= from &&
                  printed.compare(found, segments[i].size(), segments[i]) == 0)
          << k.command << ": the README shows\n"
          << segments[i] << "which is not where it should be in\n"
          << printed;
      if (i == 0) {
        EXPECT_EQ(found, 0u) << k.command << ": the README's block does not start the output";
      }
      if (found != std::string::npos) from = found + segments[i].size();
    }
  }
}

}  // namespace
