// The session language: statements, scripted results, the trace and the
// errors that stop a script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support.h"

namespace {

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
  };
  for (const auto& k : cases) {
    test::SessionRun r = test::run(k.script);
    EXPECT_EQ(r.status, 1) << k.script;
    EXPECT_NE(r.err.find(k.message), std::string::npos) << k.script << " -> " << r.err;
  }
}

TEST(Session, EngineStatementsNeedARunningCommand) {
  std::string out = test::run_session("input 1\nfinish\nshow state\nstate status T\n");
  EXPECT_EQ(out,
            "!! no command is running\n!! no command is running\n!! no command is running\n"
            "!! no command is running\n");
}

// A folder of its own for a case, holding the library of `module` from the
// build and `data` as its data file; returns its path.
std::string module_with_data(const std::string& folder, const std::string& module, const std::string& data) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(QUARNEL_TEST_DIR) / folder;
  fs::create_directories(dir);
  fs::copy_file(fs::path(QUARNEL_MODULE_DIR) / (module + ".so"), dir / (module + ".so"),
                fs::copy_options::overwrite_existing);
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
// function, operation, statement or file concerned, and text from the user
// comes back cut and escaped.
TEST(Session, MessagesNameWhatTheyConcern) {
  const std::string slots = "(one of status, detail, resume_label, previous_input, current_input, apply_on_finish)";
  const std::string long_word = "frobnicate\x01" + std::string(1000, 'x') + "\xff";
  // trevix1 formats this entry at load with one argument.
  std::string short_of_arguments = data_of("trevix1");
  std::size_t entry = short_of_arguments.find("\"first entry (~A)\"");
  ASSERT_NE(entry, std::string::npos);
  short_of_arguments.replace(entry, 18, "\"first entry (~A ~A)\"");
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
       "quarnel-host: line 1: unknown statement frobnicate\\x01" + std::string(131, 'x') + " ...[810 bytes cut]... " +
           std::string(59, 'x') + "\\xff\n"},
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
      {"a format string of a data file short of its arguments",
       "--modules " + module_with_data("format-short", "trevix1", short_of_arguments),
       "trace off\nload trevix1 trevix2\n", 0,
       "!! Lformat: missing argument for ~A (the load stopped in trevix1; not loaded: trevix2)\n", ""},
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
  for (const Case& k : cases) {
    test::SessionRun r = test::run_program(k.arguments, k.script);
    EXPECT_EQ(r.status, k.status) << k.what;
    EXPECT_EQ(r.out, k.out) << k.what;
    EXPECT_EQ(r.err, k.err) << k.what;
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
