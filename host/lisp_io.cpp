// The Lisp reader and printer, and `format` with the directives the modules'
// control strings use.
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <string>

#include "host/host.h"

namespace host {
namespace {

// Nesting deeper than this is refused by the reader and abbreviated by the
// printer, so that hostile input cannot exhaust the machine stack.
constexpr int max_nesting = 1000;

[[noreturn]] void read_error(const std::string& reason) { error("read: " + reason); }

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!is_digit(c)) return false;
  return true;
}
bool is_number_start(char c) { return is_digit(c) || c == '+' || c == '-' || c == '.'; }
// The characters that end a token: a table, as the reader asks for every
// character of every token.
constexpr std::array<bool, 256> delimiters = [] {
  std::array<bool, 256> table{};
  for (char c : reader_blanks) table[static_cast<unsigned char>(c)] = true;
  for (char c : std::string_view("()\";")) table[static_cast<unsigned char>(c)] = true;
  return table;
}();
bool is_delimiter(char c) { return delimiters[static_cast<unsigned char>(c)]; }

// The digits after an optional sign.
std::string_view unsigned_part(std::string_view token) {
  if (!token.empty() && (token[0] == '+' || token[0] == '-')) token.remove_prefix(1);
  return token;
}

bool parse_long(std::string_view digits, long& out) {
  if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
  // Eighteen digits cannot overflow: summed here, without from_chars.
  if (!digits.empty() && digits.size() <= 18) {
    long value = 0;
    std::size_t i = 0;
    for (; i < digits.size() && is_digit(digits[i]); ++i) value = 10 * value + (digits[i] - '0');
    if (i == digits.size()) {
      out = value;
      return true;
    }
  }
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
  return ec == std::errc() && end == digits.data() + digits.size();
}

// [sign] digits* '.' digits+ [exponent]  or  [sign] digits+ ['.' digits*] exponent
bool is_float_syntax(std::string_view token) {
  std::string_view s = unsigned_part(token);
  std::size_t i = 0;
  std::size_t leading = 0;
  while (i < s.size() && is_digit(s[i])) ++i, ++leading;
  std::size_t fraction = 0;
  bool point = i < s.size() && s[i] == '.';
  if (point) {
    ++i;
    while (i < s.size() && is_digit(s[i])) ++i, ++fraction;
  }
  bool exponent = i < s.size() && (s[i] == 'e' || s[i] == 'E');
  if (exponent) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (!all_digits(s.substr(i))) return false;
    i = s.size();
  }
  if (i != s.size()) return false;
  return fraction > 0 || (exponent && leading + fraction > 0);
}

class Reader {
 public:
  Reader(std::string_view text, std::size_t& pos, const ConstantResolver& resolve, StringLines strings,
         const ConstantTypo& typo)
      : text_(text),
        pos_(pos),
        resolve_(resolve),
        typo_(typo),
        one_line_strings_(strings == StringLines::end_at_line) {}

  // Skips blanks and comments; false at the end of the text.
  bool skip_blank() {
    std::size_t p = pos_;
    for (; p < text_.size(); ++p) {
      char c = text_[p];
      if (c == ';') {
        std::size_t newline = text_.find('\n', p);
        // In a data file a lone carriage return ends the line too; the line
        // feed is looked for first, since most lines end at one.
        if (one_line_strings_) newline = std::min(newline, text_.substr(0, newline).find('\r', p));
        if (newline == std::string_view::npos) break;
        p = newline;
      } else if (!is_reader_blank(c)) {
        pos_ = p;
        return true;
      }
    }
    pos_ = text_.size();
    return false;
  }

  // Reads the object that starts at the current (non-blank) character.
  LAOBJ* datum() {
    switch (text_[pos_]) {
      case '(':
        ++pos_;
        return list_rest();
      case ')':
        read_error("unexpected ')'");
      case '"':
        return string();
      case '#':
        return sharp();
      default:
        break;
    }
    std::string_view token = next_token();
    if (token == ".") read_error("misplaced dot");
    return token_object(token);
  }

 private:
  bool at_lone_dot() const { return text_[pos_] == '.' && (pos_ + 1 == text_.size() || is_delimiter(text_[pos_ + 1])); }

  // An object that the text ends inside: the position goes back to where it
  // opened, so that a caller naming the line names that one.
  [[noreturn]] void unterminated(std::size_t open, const char* what) {
    pos_ = open;
    read_error(std::string("unterminated ") + what);
  }

  // The elements of a list after its '(' up to and including its ')'.  The
  // cells are made as the elements are read, each new one hung on the last.
  LAOBJ* list_rest() {
    std::size_t open = pos_ - 1;
    if (++depth_ > max_nesting) read_error("lists nested too deeply");
    LAOBJ* head = nil();
    LCONS* last = nullptr;
    for (;;) {
      if (!skip_blank()) unterminated(open, "list");
      if (text_[pos_] == ')') break;
      if (at_lone_dot()) {
        ++pos_;
        if (last == nullptr) read_error("misplaced dot");
        if (!skip_blank()) unterminated(open, "list");
        if (text_[pos_] == ')') read_error("misplaced dot");
        last->rest = datum();
        if (!skip_blank()) unterminated(open, "list");
        if (text_[pos_] != ')') read_error("misplaced dot");
        break;
      }
      auto* cell = static_cast<LCONS*>(cons(datum(), nil()));
      (last == nullptr ? head : last->rest) = cell;
      last = cell;
    }
    ++pos_;  // the ')'
    --depth_;
    return head;
  }

  // A string that meets the end of its line where strings end there is
  // unterminated: named by its opening line, not by the quote that opens
  // the next one.
  LAOBJ* string() {
    // Most strings hold no escape: they are made straight from the text.
    std::size_t open = pos_;
    std::size_t end = ++pos_;
    while (end < text_.size() && text_[end] != '"' && text_[end] != '\\' &&
           !(one_line_strings_ && is_line_end(text_[end])))
      ++end;
    if (end < text_.size() && text_[end] == '"') {
      LAOBJ* plain = make_string(text_.substr(pos_, end - pos_));
      pos_ = end + 1;
      return plain;
    }
    std::string text(text_.substr(pos_, end - pos_));
    for (pos_ = end; pos_ < text_.size(); ++pos_) {
      char c = text_[pos_];
      if (c == '"') {
        ++pos_;
        return make_string(text);
      }
      if (c == '\\') {
        if (++pos_ == text_.size()) break;
        c = text_[pos_];
      }
      if (one_line_strings_ && is_line_end(c)) break;
      text += c;
    }
    unterminated(open, "string");
  }

  // #S(type slot...) is a structure; no other # syntax is read.
  LAOBJ* sharp() {
    std::size_t start = pos_;
    if (pos_ + 2 >= text_.size() || (text_[pos_ + 1] != 'S' && text_[pos_ + 1] != 's') || text_[pos_ + 2] != '(') {
      std::size_t end = start + 1;
      while (end < text_.size() && !is_delimiter(text_[end])) ++end;
      read_error("bad # syntax " + std::string(text_.substr(start, std::max<std::size_t>(end - start, 2))));
    }
    pos_ += 3;
    LAOBJ* form = list_rest();
    if (!is_cons(form) || !is_symbol(static_cast<LCONS*>(form)->first))
      read_error("bad #S syntax: a structure needs a type symbol");
    Values slots;
    LAOBJ* x = static_cast<LCONS*>(form)->rest;
    for (; is_cons(x); x = static_cast<LCONS*>(x)->rest) slots.push_back(static_cast<LCONS*>(x)->first);
    if (!is_nil(x)) read_error("bad #S syntax: dotted slot list");
    return make_struct(static_cast<LCONS*>(form)->first, slots);
  }

  std::string_view next_token() {
    std::size_t start = pos_;
    std::size_t end = start;
    while (end < text_.size() && !is_delimiter(text_[end])) ++end;
    pos_ = end;
    return text_.substr(start, end - start);
  }

  LAOBJ* token_object(std::string_view token) {
    if (token == "NIL" || token == "nil") return nil();
    if (token == "T" || token == "t") return t();
    // Numbers start with a sign, a digit or a point; constant references
    // hold a colon.  Most tokens are neither: plain symbols.
    if (!is_number_start(token[0]) && token.find(':') == std::string_view::npos) return intern(token);
    std::string_view digits = unsigned_part(token);
    if (all_digits(digits)) {
      long value = 0;
      if (!parse_long(token, value)) read_error("integer " + std::string(token) + " is out of range");
      return make_fixnum(value);
    }
    std::size_t slash = digits.find('/');
    if (slash != std::string_view::npos && all_digits(digits.substr(0, slash)) &&
        all_digits(digits.substr(slash + 1))) {
      long numerator = 0;
      long denominator = 0;
      std::string_view signed_numerator = token.substr(0, token.size() - digits.size() + slash);
      if (!parse_long(signed_numerator, numerator) || !parse_long(digits.substr(slash + 1), denominator))
        read_error("ratio " + std::string(token) + " is out of range");
      if (denominator == 0) read_error("ratio " + std::string(token) + " has a zero denominator");
      return make_ratio(numerator, denominator);
    }
    if (is_float_syntax(token)) {
      std::string_view s = token[0] == '+' ? token.substr(1) : token;
      double value = 0;
      auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
      if (ec != std::errc() || end != s.data() + s.size())
        read_error("float " + std::string(token) + " is out of range");
      return make_float(value);
    }
    if (LAOBJ* constant = constant_reference(token)) return constant;
    return intern(token);
  }

  // NAME:cN names constant N of module NAME; it must resolve.  NAME:c
  // followed by anything else goes to the typo check.
  LAOBJ* constant_reference(std::string_view token) {
    std::size_t colon = token.rfind(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 >= token.size() || token[colon + 1] != 'c')
      return nullptr;
    if (!all_digits(token.substr(colon + 2))) {
      if (typo_) typo_(token.substr(0, colon), token);
      return nullptr;
    }
    long index = 0;
    LAOBJ* constant = nullptr;
    if (parse_long(token.substr(colon + 2), index) && resolve_) constant = resolve_(token.substr(0, colon), index);
    if (constant == nullptr) read_error("unknown constant " + std::string(token));
    return constant;
  }

  std::string_view text_;
  std::size_t& pos_;
  const ConstantResolver& resolve_;
  const ConstantTypo& typo_;
  bool one_line_strings_;
  int depth_ = 0;
};

// ---------------------------------------------------------------- printer

class Printer {
 public:
  // With `escape` strings print in quotes (prin1); without, as their text
  // (princ).
  Printer(const ConstantNamer& namer, bool escape) : namer_(namer), escape_(escape) {}

  void object(LAOBJ* x) {
    if (x == nullptr) {
      out += "#<null>";
      return;
    }
    if (namer_) {
      std::string name;
      if (namer_(x, name)) {
        out += name;
        return;
      }
    }
    if (x == LSYMBOL::Unbound) {
      out += "#<unbound>";
      return;
    }
    switch (x->type) {
      case LType::Symbol:
        out += printed_name(static_cast<LSYMBOL*>(x));
        return;
      case LType::Fixnum:
        out += std::to_string(static_cast<LFIXNUM*>(x)->value);
        return;
      case LType::Ratio:
        out += std::to_string(static_cast<LRATIO*>(x)->numerator) + "/" +
               std::to_string(static_cast<LRATIO*>(x)->denominator);
        return;
      case LType::Float:
        floating(static_cast<LFLOAT*>(x)->value);
        return;
      case LType::String:
        string(static_cast<LSTRING*>(x));
        return;
      case LType::Cons:
        nested([&] { list(x); });
        return;
      case LType::Structure:
        nested([&] { structure(static_cast<LSTRUCT*>(x)); });
        return;
      case LType::Closure:
        out += "#<closure>";
        return;
      case LType::Function:
        out += "#<function ";
        plain(static_cast<LFUNCTION*>(x)->name);
        out += ">";
        return;
      case LType::HashTable:
        out += "#<hash-table>";
        return;
      case LType::Module:
        out += "#<module ";
        plain(static_cast<LMODULE*>(x)->name);
        out += ">";
        return;
    }
    out += "#<object>";
  }

  std::string out;

 private:
  template <typename Print>
  void nested(Print print) {
    if (depth_ >= max_nesting) {
      out += "...";
      return;
    }
    ++depth_;
    print();
    --depth_;
  }

  // A name inside #<...>: a symbol's name or a string's text.
  void plain(LAOBJ* x) {
    if (is_string(x))
      out.append(static_cast<LSTRING*>(x)->chars, static_cast<LSTRING*>(x)->length);
    else if (is_symbol(x))
      out += printed_name(static_cast<LSYMBOL*>(x));
    else
      out += print(x);
  }

  // Shortest text that reads back as the same double, always with a point or
  // an exponent so that it reads back as a float.
  void floating(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    if (text.find_first_of(".e") != std::string::npos) {
      out += text;
    } else if (text.find_first_of("in") != std::string::npos) {
      out += "#<float " + text + ">";  // infinities and NaN have no read syntax
    } else {
      out += text + ".0";
    }
  }

  void string(LSTRING* s) {
    if (!escape_) {
      out.append(s->chars, s->length);
      return;
    }
    // A NUL byte shows as `\x00`, as it does in a symbol's name.
    out += '"';
    for (std::size_t i = 0; i < s->length; ++i) {
      char c = s->chars[i];
      if (c == '\0') {
        out += "\\x00";
        continue;
      }
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
    out += '"';
  }

  // Elements go through the namer, the rest of the list does not.  A list
  // whose rest comes back to an earlier cell ends in "...".
  void list(LAOBJ* x) {
    out += '(';
    LAOBJ* slow = x;
    for (std::size_t n = 1;; ++n) {
      object(static_cast<LCONS*>(x)->first);
      x = static_cast<LCONS*>(x)->rest;
      if (n % 2 == 0) slow = static_cast<LCONS*>(slow)->rest;
      if (!is_cons(x)) break;
      if (x == slow) {
        out += " ...)";
        return;
      }
      out += ' ';
    }
    if (!is_nil(x)) {
      out += " . ";
      object(x);
    }
    out += ')';
  }

  // The type is part of the #S syntax and always prints by its name.
  void structure(LSTRUCT* s) {
    out += "#S(";
    if (is_symbol(s->type_symbol))
      out += printed_name(static_cast<LSYMBOL*>(s->type_symbol));
    else
      object(s->type_symbol);
    for (int i = 0; i < s->slot_count; ++i) {
      out += ' ';
      object(s->slots[i]);
    }
    out += ')';
  }

  const ConstantNamer& namer_;
  bool escape_;
  int depth_ = 0;
};

}  // namespace

namespace {

LAOBJ* read_one(std::string_view text, std::size_t& pos, const ConstantResolver& resolve, StringLines strings,
                const ConstantTypo& typo) {
  Reader reader(text, pos, resolve, strings, typo);
  if (!reader.skip_blank()) return nullptr;
  return reader.datum();
}

}  // namespace

LAOBJ* read_object(std::string_view text, std::size_t& pos, const ConstantResolver& resolve, StringLines strings) {
  return read_one(text, pos, resolve, strings, {});
}

Values read_all(std::string_view text, const ConstantResolver& resolve, const ConstantTypo& typo) {
  Values objects;
  std::size_t pos = 0;
  while (LAOBJ* x = read_one(text, pos, resolve, StringLines::may_span, typo)) objects.push_back(x);
  return objects;
}

std::string print(LAOBJ* x, const ConstantNamer& namer) {
  Printer printer(namer, true);
  printer.object(x);
  return printer.out;
}

std::string print_line(std::string_view head, std::span<LAOBJ* const> values, const ConstantNamer& namer) {
  Printer printer(namer, true);
  printer.out.reserve(256);  // most lines fit: no growing step by step
  printer.out = head;
  for (LAOBJ* x : values) {
    printer.out += ' ';
    printer.object(x);
  }
  return printer.out;
}

// ~A prints as princ (strings without quotes), ~S as prin1, ~D an integer in
// decimal (anything else as ~A), ~% a newline and ~~ a tilde.
std::string format(std::string_view control, const Values& arguments, const char* operation, LAOBJ* control_object) {
  static const ConstantNamer no_namer;
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < control.size(); ++i) {
    if (control[i] != '~') {
      out += control[i];
      continue;
    }
    if (++i == control.size()) error(std::string(operation) + ": control string ends with ~", control_object);
    char directive = static_cast<char>(std::toupper(static_cast<unsigned char>(control[i])));
    switch (directive) {
      case '%':
        out += '\n';
        continue;
      case '~':
        out += '~';
        continue;
      case 'A':
      case 'S':
      case 'D':
        break;
      default:
        error(std::string(operation) + ": unknown directive ~" + control[i], control_object);
    }
    if (next == arguments.size())
      error(std::string(operation) + ": missing argument for ~" + control[i], control_object);
    Printer printer(no_namer, directive == 'S');
    printer.object(arguments[next++]);
    out += printer.out;
  }
  return out;
}

}  // namespace host
