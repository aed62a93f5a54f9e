// The session program's interpreter: one statement a line, see the README.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <utility>

#include "host/host.h"

namespace host {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// A line the session cannot run: the program stops with a message naming it.
struct ScriptError : SessionStop {
  using SessionStop::SessionStop;
};

// The constants of a loaded module, for a message about one of them
// (": M has constants 0..N"); nothing for a module not loaded.
std::string constant_range(std::string_view module) {
  ModuleConstants loaded = module_constants(std::string(module));
  if (loaded.vector == nullptr) return "";
  return ": " + std::string(module) + " has constants 0.." + std::to_string(loaded.count - 1);
}

LAOBJ* resolve_constant(std::string_view module, long index) {
  LAOBJ* x = module_constant(module, index);
  if (x != nullptr) return x;
  std::string name = std::string(module) + ":c" + std::to_string(index);
  std::string range = constant_range(module);
  if (range.empty()) throw ScriptError("unknown constant " + name + " (is the module loaded?)");
  throw ScriptError("constant " + name + " is out of range" + range);
}

// The first `sign` in `text` from `from` on that stands outside strings
// (`"..."`, where a backslash escapes the next character), or npos.
std::size_t outside_strings(std::string_view text, char sign, std::size_t from = 0) {
  bool in_string = false;
  for (std::size_t i = from; i < text.size(); ++i) {
    char c = text[i];
    if (in_string && c == '\\')
      ++i;
    else if (c == '"')
      in_string = !in_string;
    else if (c == sign && !in_string)
      return i;
  }
  return std::string_view::npos;
}

// Splits `text` at `|` signs that stand outside strings.
std::vector<std::string> split_groups(std::string_view text) {
  std::vector<std::string> groups;
  for (std::size_t from = 0;;) {
    std::size_t bar = outside_strings(text, '|', from);
    groups.emplace_back(text.substr(from, bar - from));
    if (bar == std::string_view::npos) return groups;
    from = bar + 1;
  }
}

// A line's statement: what stands before a `;` outside strings, which
// starts a comment on every statement as in the reader's syntax, without
// the reader's blanks around it.  Empty for a blank or comment line.
std::string_view statement_of(std::string_view line) {
  line = line.substr(0, outside_strings(line, ';'));
  std::size_t start = line.find_first_not_of(reader_blanks);
  if (start == std::string_view::npos) return {};
  return line.substr(start, line.find_last_not_of(reader_blanks) + 1 - start);
}

// The first word of `text` (which starts with no blank) and what follows
// it after the reader's blanks.
std::pair<std::string, std::string> first_word(std::string_view text) {
  std::size_t end = text.find_first_of(reader_blanks);
  if (end == std::string_view::npos) return {std::string(text), ""};
  std::size_t rest = text.find_first_not_of(reader_blanks, end);
  return {std::string(text.substr(0, end)), std::string(rest == std::string_view::npos ? "" : text.substr(rest))};
}

std::string values_line(const Values& values) { return trace_line("=>", values); }

class Session {
 public:
  Session(std::ostream& out, const SessionOptions& options) : out_(out), options_(options) {}

  void run_line(std::string_view line) {
    std::string_view statement = statement_of(line);
    if (statement.empty()) return;
    if (options_.echo) out_ << "; " << nul_shown(statement) << "\n";
    auto [word, rest] = first_word(statement);
    try {
      // The statement as a whole is checked as a call of module code is.
      std::string quoted = "`" + std::string(statement) + "`";
      checked_call(vs_base, Callee{"the statement", nullptr, quoted}, [&] { run_statement(word, rest); });
    } catch (const LispError& e) {
      out_ << "!! " << message_text(e.message()) << "\n";
      reset_stacks();
    } catch (const LispThrow&) {
      out_ << "!! a throw reached the host without a catcher\n";
      reset_stacks();
    }
  }

 private:
  // A statement's values.  A token of a known module's name followed by
  // `:c` is a constant reference, whose index must be decimal digits: one
  // with anything else there (`trevix2:c-1`, `trevix2:c`, `trevix2:c1x`) is
  // a typo, refused as an index out of range is.
  Values read_values(std::string_view text) {
    auto typo = [this](std::string_view module, std::string_view token) {
      std::string name(module);
      if (module_constants(name).vector == nullptr && !module_library_exists(options_.modules_dir, name)) return;
      throw ScriptError("constant " + std::string(token) + " has no index of decimal digits" + constant_range(module));
    };
    try {
      return read_all(text, resolve_constant, typo);
    } catch (const LispError& e) {
      throw ScriptError(std::string("unreadable value: ") + e.message());
    }
  }

  LAOBJ* operation_named(LAOBJ* x) {
    if (!is_symbol(x) || !is_operation(x)) throw ScriptError("unknown host operation " + print(x));
    return x;
  }

  LAOBJ* symbol_arg(const Values& v, std::size_t i, const char* what) {
    if (i >= v.size() || !is_symbol(v[i])) throw ScriptError(std::string("expected ") + what);
    return v[i];
  }

  void expect_count(const Values& v, std::size_t n, const std::string& statement) {
    if (v.size() != n)
      throw ScriptError(statement + " takes " + std::to_string(n) + " value(s), got " + std::to_string(v.size()));
  }

  void show_results(const Values& values) { out_ << values_line(values) << "\n"; }

  void run_statement(const std::string& word, const std::string& rest) {
    if (word == "load") {
      std::vector<std::string> names;
      for (std::string more = rest; !more.empty();) {
        auto [name, after] = first_word(more);
        names.push_back(name);
        more = after;
      }
      if (names.empty()) throw ScriptError("load needs a module name");
      for (std::size_t i = 0; i < names.size(); ++i) {
        try {
          load_module(options_.modules_dir, names[i]);
        } catch (const LoadError& e) {
          throw ScriptError(e.what());
        } catch (const LispError& e) {
          // Which module's initializer stopped, at which constant of its data
          // file when the error concerns one's value, and which of the
          // statement's modules were never loaded.
          std::string place = data_value_place(names[i], e);
          if (names.size() == 1 && place.empty()) throw;
          std::string text = std::string(e.message()) + " (the load stopped in " + names[i];
          if (!place.empty()) text += " at its " + place;
          for (std::size_t k = i + 1; k < names.size(); ++k) text += (k == i + 1 ? "; not loaded: " : " ") + names[k];
          text += ")";
          if (dynamic_cast<const BalanceError*>(&e) != nullptr) throw BalanceError(text.c_str());
          throw LispError(text.c_str());
        }
      }
    } else if (word == "set") {
      Values v = read_values(rest);
      expect_count(v, 2, "set");
      LAOBJ* symbol = symbol_arg(v, 0, "a symbol");
      if (symbol == nil() || symbol == t()) throw ScriptError("set: " + print(symbol) + " is a constant");
      reinterpret_cast<LSYMBOL*>(symbol)->value = v[1];
    } else if (word == "result" || word == "default") {
      Values v = read_values(rest);
      if (v.empty()) throw ScriptError(word + " needs an operation");
      LAOBJ* op = operation_named(v[0]);
      Values results(v.begin() + 1, v.end());
      if (word == "result")
        queue_result(op, results);
      else
        set_default_result(op, results);
    } else if (word == "results") {
      std::vector<std::string> groups = split_groups(rest);
      Values first = read_values(groups[0]);
      if (first.empty()) throw ScriptError("results needs an operation");
      LAOBJ* op = operation_named(first[0]);
      queue_result(op, Values(first.begin() + 1, first.end()));
      for (std::size_t i = 1; i < groups.size(); ++i) queue_result(op, read_values(groups[i]));
    } else if (word == "error") {
      auto [op_text, text] = first_word(rest);
      Values op = read_values(op_text);
      expect_count(op, 1, "error");
      queue_error(operation_named(op[0]), text);
    } else if (word == "status") {
      Values v = read_values(rest);
      expect_count(v, 2, "status");
      queue_status_change(operation_named(v[0]), v[1]);
    } else if (word == "throw") {
      Values v = read_values(rest);
      expect_count(v, 3, "throw");
      queue_throw(operation_named(v[0]), v[1], v[2]);
    } else if (word == "run" || word == "call") {
      Values v = read_values(rest);
      LAOBJ* symbol = symbol_arg(v, 0, word == "run" ? "a command symbol" : "a function symbol");
      LSYMBOL* s = reinterpret_cast<LSYMBOL*>(symbol);
      if (s->function == nullptr && !is_operation(symbol)) throw ScriptError(print(symbol) + " names no function");
      // `call` goes through the symbol, as a call through a link slot does,
      // and is traced alike; `run` starts the command as the host does.
      LAOBJ* function = word == "call" || s->function == nullptr ? symbol : s->function;
      show_results(call_function(function, Values(v.begin() + 1, v.end())));
    } else if (word == "input") {
      Values v = read_values(rest);
      expect_count(v, 1, "input");
      show_results(deliver_input(v[0]));
    } else if (word == "answer") {
      Values v = read_values(rest);
      expect_count(v, 1, "answer");
      queue_answer(v[0]);
    } else if (word == "state") {
      auto [slot, value_text] = first_word(rest);
      const StateSlot* chosen = nullptr;
      std::string names;
      for (const StateSlot& s : state_slots) {
        if (slot == s.session_name) chosen = &s;
        names += std::string(names.empty() ? "" : ", ") + s.session_name;
      }
      if (chosen == nullptr)
        throw ScriptError((slot.empty() ? "state needs a slot" : "unknown state slot " + slot) + " (one of " + names +
                          ")");
      Values v = read_values(value_text);
      expect_count(v, 1, "state " + slot);
      static_cast<LSTRUCT*>(command_state())->slots[chosen->index] = v[0];
    } else if (word == "finish") {
      if (!rest.empty()) throw ScriptError("finish takes no value, got " + rest);
      show_results(send_finish());
    } else if (word == "handler") {
      Values v = read_values(rest);
      expect_count(v, 1, "handler");
      show_results(run_handler(v[0], true));
    } else if (word == "show") {
      if (rest == "state") {
        auto* record = static_cast<LSTRUCT*>(command_state());
        for (const StateSlot& s : state_slots)
          out_ << s.session_name << " = " << trace_print(record->slots[s.index]) << "\n";
        return;
      }
      Values v = read_values(rest);
      expect_count(v, 1, "show");
      LAOBJ* symbol = symbol_arg(v, 0, "a symbol");
      LAOBJ* value = reinterpret_cast<LSYMBOL*>(symbol)->value;
      out_ << trace_print(symbol) << " = "
           << (value == LSYMBOL::Unbound ? std::string("#<unbound>") : trace_print(value)) << "\n";
    } else if (word == "trace") {
      if (rest == "ops")
        set_trace_level(TraceLevel::ops);
      else if (rest == "all")
        set_trace_level(TraceLevel::all);
      else if (rest == "off")
        set_trace_level(TraceLevel::off);
      else
        throw ScriptError("trace takes ops, all or off" + (rest.empty() ? "" : ", not " + rest));
    } else {
      throw ScriptError("unknown statement " + word);
    }
  }

  std::ostream& out_;
  const SessionOptions& options_;
};

}  // namespace

namespace {

// The length of the printable UTF-8 character at the start of `text`, or 0
// for a byte that does not begin one (a control character, a byte of binary
// data, an overlong or broken sequence, an invisible byte-order mark).
std::size_t printable_character(std::string_view text) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char c = byte(0);
  if (c >= 0x20 && c < 0x7F) return 1;
  std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
  if (length == 0 || length > text.size()) return 0;
  unsigned long code = c & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(k) & 0x3F);
  }
  static const unsigned long least[] = {0, 0, 0x80, 0x800, 0x10000};
  bool printable =
      code >= least[length] && code >= 0xA0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) && code != 0xFEFF;
  return printable ? length : 0;
}

void append_escaped(std::string& out, std::string_view text) {
  static const char digits[] = "0123456789abcdef";
  for (std::size_t i = 0; i < text.size();) {
    if (std::size_t n = printable_character(text.substr(i))) {
      out.append(text.substr(i, n));
      i += n;
      continue;
    }
    auto c = static_cast<unsigned char>(text[i++]);
    if (c == '\n') {
      out += "\\n";
    } else {
      out += "\\x";
      out += digits[c >> 4];
      out += digits[c & 15];
    }
  }
}

}  // namespace

std::string message_text(std::string_view text) {
  // A very long word of a message is text that came from the user (a name,
  // a token): its middle is cut out, so that the words around it, which say
  // what went wrong, stay.  A message still long after that has every word
  // of some length cut alike, since a few names of middling length can
  // make it as long.  A message long even then keeps its start and its end,
  // where a message usually says what went wrong.
  constexpr std::size_t long_word = 200;
  constexpr std::size_t middling_word = 80;
  constexpr std::size_t word_head = 50;
  constexpr std::size_t word_tail = 25;
  constexpr std::size_t head = 160;
  constexpr std::size_t tail = 60;
  constexpr std::size_t long_message = head + tail + 40;
  auto cut = [](std::string_view kept_head, std::size_t cut_bytes, std::string_view kept_tail) {
    return std::string(kept_head) + " ...[" + std::to_string(cut_bytes) + " bytes cut]... " + std::string(kept_tail);
  };
  auto cut_words = [&](std::string_view text, std::size_t longer_than) {
    std::string words;
    for (std::size_t from = 0; from < text.size();) {
      std::size_t end = std::min(text.find(' ', from), text.size());
      std::string_view word = text.substr(from, end - from);
      if (word.size() > longer_than)
        words +=
            cut(word.substr(0, word_head), word.size() - word_head - word_tail, word.substr(word.size() - word_tail));
      else
        words += word;
      if (end < text.size()) words += ' ';
      from = end + 1;
    }
    return words;
  };
  std::string words = cut_words(text, long_word);
  if (words.size() > long_message) words = cut_words(words, middling_word);
  if (words.size() > long_message) {
    std::string_view all = words;
    words = cut(all.substr(0, head), all.size() - head - tail, all.substr(all.size() - tail));
  }
  std::string out;
  append_escaped(out, words);
  return out;
}

std::string open_script(const std::string& path, std::ifstream& file) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) return message_text(path) + " is a directory, not a session script";
  errno = 0;
  file.open(path);
  if (!file) return cannot_read(message_text(path), errno);
  return "";
}

int usage_error(std::string_view program, std::string_view usage, const std::string& refused) {
  std::cerr << program << ": " << message_text(refused) << "\n" << usage;
  return 2;
}

std::string failure_reason(int failure) { return failure == 0 ? "" : std::string(": ") + std::strerror(failure); }

std::string cannot_read(std::string_view what, int failure) {
  return "cannot read " + std::string(what) + failure_reason(failure);
}

bool output_written(std::ostream& out, std::ostream& err, long long line, std::string_view program) {
  // A stream that a write of the statement left failed has lost the reason
  // with it: the flush is tried again for the system to say it anew.  The
  // text the failed write held is still in the stream's buffer.
  bool failed_before = !out;
  out.clear();
  errno = 0;
  out.flush();
  if (out && !failed_before) return true;
  int failure = errno;
  err << program << ": " << (line > 0 ? "line " + std::to_string(line) + ": " : "") << "cannot write the output"
      << failure_reason(failure) << "\n";
  return false;
}

namespace {

// Reads the next line of `script` into `line`, without its line end: a line
// ends at a line feed or at a carriage return, and a line feed right after a
// carriage return (`after_return`) ends no second line.  The line is there
// as soon as its end is read: a program that drives the session over a pipe
// with carriage returns gets each statement run at once.  A last line that
// the end of the script ends is given too.  False at the end of the script
// with no line begun, and when the script cannot be read, with the
// system's reason in `failure`: a line that a failed read cut short is not
// given, since the part of a statement that was read may run differently
// from the whole (a number cut to its first digits).
bool read_line(std::istream& script, std::string& line, bool& after_return, int& failure) {
  line.clear();
  bool begun = false;
  errno = 0;
  for (char c; script.get(c);) {
    if (std::exchange(after_return, false) && c == '\n') continue;
    begun = true;
    if (c == '\n') return true;
    if (c == '\r') {
      after_return = true;
      return true;
    }
    line += c;
  }
  if (script.bad()) {
    failure = errno;
    return false;
  }
  return begun;
}

}  // namespace

int run_session(std::istream& script, std::ostream& out, std::ostream& err, const SessionOptions& options) {
  set_trace_level(TraceLevel::off);
  reset_world();
  if (options.prepare) options.prepare();
  set_trace_constants(options.constants_module);
  set_trace_sink([&out](const std::string& line) { out << line << "\n"; });
  set_trace_level(options.trace);
  Session session(out, options);
  std::string text;
  bool after_return = false;
  int failure = 0;
  // Counted wide: a script read from a pipe may run for ever.
  long long number = 0;
  bool stopped = false;
  while (!stopped && read_line(script, text, after_return, failure)) {
    // A byte-order mark that an editor put before the first line.
    std::string_view line = text;
    if (number == 0 && line.starts_with(byte_order_mark)) line.remove_prefix(byte_order_mark.size());
    ++number;
    try {
      session.run_line(line);
    } catch (const ScriptError& e) {
      err << "quarnel-host: line " << number << ": " << message_text(e.what()) << "\n";
      stopped = true;
    }
    // What a statement printed is out before the next one runs, which may
    // wait for input or never end.
    if (!output_written(out, err, number)) stopped = true;
  }
  // A script that stops being readable (a folder, a device that fails) is
  // not a script that ended: the line it was reading is named.
  if (!stopped && script.bad()) {
    err << "quarnel-host: line " << number + 1 << ": " << cannot_read(message_text(options.script_name), failure)
        << "\n";
    stopped = true;
  }
  set_trace_sink({});
  return stopped ? 1 : 0;
}

}  // namespace host
