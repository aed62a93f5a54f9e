// The module loader: data files, the constants vector, and initializers.
//
// A module's data file is text: a header line `constants N` (N at least 1),
// then entries `INDEX VALUE`, INDEX an integer written as one (not as a
// ratio) and VALUE in reader syntax, starting on its index's line (a string
// in it ends on the line it opens on), then a closing line `end`; `;` starts
// a comment.  Every index below N that has no entry holds a placeholder
// symbol named `MODULE:cINDEX`, so that traces show which constant it is.
// The closing line tells a whole file from one cut short at a line
// boundary, whose missing constants would otherwise pass for placeholders.
#include <dlfcn.h>
#include <elf.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>

#include "host/host.h"

namespace host {
namespace {

// The constant indices a data block has given so far, to refuse one given
// twice: open addressing over a power-of-two number of slots, at most half
// used.  The count in the header may be far larger than the entries that
// follow, so the set grows with the entries, not with the count.
class IndexSet {
 public:
  // False when `k` (not negative) was there already.
  bool insert(long k) {
    if (2 * (used_ + 1) > slots_.size()) grow();
    std::size_t mask = slots_.size() - 1;
    std::size_t i = slot_of(k, mask);
    for (; slots_[i] != empty; i = (i + 1) & mask)
      if (slots_[i] == k) return false;
    slots_[i] = k;
    ++used_;
    return true;
  }

 private:
  static constexpr long empty = -1;
  static constexpr std::size_t initial_slots = 4096;  // a module's thousand or so entries without growing
  static std::size_t slot_of(long k, std::size_t mask) {
    return static_cast<std::size_t>((static_cast<unsigned long>(k) * 0x9e3779b97f4a7c15) >> 20) & mask;
  }
  void grow() {
    std::vector<long> old(slots_.empty() ? initial_slots : 2 * slots_.size(), empty);
    old.swap(slots_);
    used_ = 0;
    for (long k : old)
      if (k != empty) insert(k);
  }
  std::vector<long> slots_;
  std::size_t used_ = 0;
};

struct Entry {
  long index;
  LAOBJ* value;
  std::size_t at;  // a place on the entry's first line, for a message
};

struct ParsedData {
  long count = 0;
  std::vector<Entry> entries;  // in the order the data gives them
};

struct LoadedModule {
  std::string name;
  std::string data_path;
  LMODULE* object = nullptr;
  LAOBJ** vector = nullptr;
  int count = 0;
  std::map<LAOBJ*, int> index_of;  // lowest index of each constant object
  bool index_stale = true;
  // The data block handed to the initializer, read once before it runs:
  // set_VV_data takes these entries instead of reading the block again.
  std::string_view block;
  ParsedData parsed;
  std::string_view text;  // the text the entries were read from
};

std::map<std::string, LoadedModule>& modules() {
  static std::map<std::string, LoadedModule> table;
  return table;
}

LoadedModule* module_by_object(LAOBJ* object) {
  for (auto& [name, m] : modules())
    if (m.object == object) return &m;
  return nullptr;
}

// The line of `pos`: a line ends at a line feed or a carriage return, and
// CR LF ends one.
std::size_t line_of(std::string_view text, std::size_t pos) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < pos && i < text.size(); ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++line;
  return line;
}

// Whether only the reader's blanks and a comment stand between `pos` and the
// end of its line.
bool line_ends(std::string_view text, std::size_t pos) {
  while (pos < text.size() && !is_line_end(text[pos]) && is_reader_blank(text[pos])) ++pos;
  return pos == text.size() || is_line_end(text[pos]) || text[pos] == ';';
}

// Adds one to the decimal number that fills `text` from `start` on.
void count_up(std::string& text, std::size_t start) {
  std::size_t i = text.size();
  while (i > start && text[i - 1] == '9') text[--i] = '0';
  if (i == start)
    text.insert(text.begin() + static_cast<std::ptrdiff_t>(start), '1');
  else
    ++text[i - 1];
}

// Reads a data block; `where` names it in error messages.
ParsedData parse_data(std::string_view text, const std::string& where) {
  ParsedData parsed;
  IndexSet given;
  // A byte-order mark that an editor put before the text.
  std::size_t pos = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  auto fail = [&](const std::string& reason) {
    error(where + ", line " + std::to_string(line_of(text, pos)) + ": " + reason);
  };
  auto read_next = [&]() -> LAOBJ* {
    try {
      return read_object(text, pos, {}, StringLines::end_at_line);
    } catch (const LispError& e) {
      fail(e.message());
    }
    return nullptr;
  };
  // The text of the number that ends at `pos`, as the data writes it.
  auto written = [&] {
    auto in_number = [](char c) { return (c >= '0' && c <= '9') || c == '/' || c == '+' || c == '-'; };
    std::size_t start = pos;
    while (start > 0 && in_number(text[start - 1])) --start;
    return text.substr(start, pos - start);
  };
  // The count and the indices are integers written as such: a ratio that
  // comes out whole (`300/2`) is refused, as `5.0` is.
  auto is_integer = [&](LAOBJ* x) {
    return x != nullptr && x->type == LType::Fixnum && written().find('/') == std::string_view::npos;
  };
  LAOBJ* head = read_next();
  LAOBJ* count = head ? read_next() : nullptr;
  if (head != intern("constants") || !is_integer(count)) fail("the data must begin with `constants N`");
  parsed.count = static_cast<LFIXNUM*>(count)->value;
  if (parsed.count < 1) fail("`constants " + std::to_string(parsed.count) + "`: a module has at least one constant");
  bool closed = false;
  LAOBJ* const end = intern("end");
  while (LAOBJ* index = read_next()) {
    if (index == end) {
      closed = true;
      break;
    }
    if (!is_integer(index))
      fail("expected a constant index, found " +
           (index->type == LType::Fixnum ? std::string(written()) : print(index)));
    long k = static_cast<LFIXNUM*>(index)->value;
    if (k < 0 || k >= parsed.count)
      fail("constant index " + std::to_string(k) + " is outside 0.." + std::to_string(parsed.count - 1));
    // The value starts on the index's line: an index alone there has none,
    // whatever the next line holds (`end` or the next entry).  The faults of
    // an index are named at its line, before a value over several lines
    // moves on.
    if (line_ends(text, pos)) fail("constant " + std::to_string(k) + " has no value");
    if (!given.insert(k)) fail("constant " + std::to_string(k) + " is given twice");
    std::size_t at = pos;
    parsed.entries.push_back({k, read_next(), at});
  }
  if (!closed) error(where + ": the data ends before its closing line `end`: the file is cut short");
  if (read_next() != nullptr) fail("text after the closing line `end`");
  return parsed;
}

// The largest data file a module may have: far above any real one (a
// module's data is some tens of kilobytes), and small enough that reading
// one never exhausts the memory.
constexpr std::uintmax_t largest_data_file = std::uintmax_t{64} << 20;

// Reads a whole data file into a block of the arena: the data block handed to
// the initializer lives as long as the session, since closures hand it back
// to the host.  A regular file is read straight into a block of its size;
// anything else, or a file that grew meanwhile, goes through a string.  A
// file that cannot be read to its end, or one larger than a data file may
// be, stops the load through `fail` with the reason, before anything is
// allocated for it.
template <typename Fail>
std::span<char> read_into_arena(const std::string& path, Fail fail) {
  auto failed_read = [&](int failure) { fail(cannot_read(path, failure)); };
  auto too_large = [&] {
    fail(path + " is larger than a data file may be (" + std::to_string(largest_data_file >> 20) + " MiB, " +
         std::to_string(largest_data_file) + " bytes)");
  };
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) failed_read(errno);
  std::error_code failed;
  if (std::filesystem::is_regular_file(path, failed)) {
    std::uintmax_t size = std::filesystem::file_size(path, failed);
    if (!failed) {
      if (size > largest_data_file) too_large();
      char* block = static_cast<char*>(mobject(size + 1));
      errno = 0;
      in.read(block, static_cast<std::streamsize>(size));
      auto got = static_cast<std::size_t>(in.gcount());  // before peek, which clears it
      bool ended = in.peek() == std::ifstream::traits_type::eof();
      if (in.bad()) failed_read(errno);
      if (ended) return {block, got};
      in.clear();
      in.seekg(0);
    }
  }
  std::string text;
  char chunk[1 << 14];
  errno = 0;
  while (in.read(chunk, sizeof chunk), in.gcount() > 0) {
    if (text.size() + static_cast<std::size_t>(in.gcount()) > largest_data_file) too_large();
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) failed_read(errno);
  char* block = static_cast<char*>(mobject(text.size() + 1));
  std::memcpy(block, text.data(), text.size());
  return {block, text.size()};
}

// The ELF machine this host runs on: a library built for another cannot be
// mapped into it.
#if defined(__x86_64__)
constexpr int this_machine = EM_X86_64;
#elif defined(__aarch64__)
constexpr int this_machine = EM_AARCH64;
#elif defined(__i386__)
constexpr int this_machine = EM_386;
#else
constexpr int this_machine = EM_NONE;  // not known: the check is left to dlopen
#endif

// Why the library at `path` cannot be mapped: it is built for another
// machine, for which dlopen gives only "No such file or directory", or it
// ends before its ELF header, its program headers or the file contents of a
// segment they name, as a copy cut short does.  dlopen would map such a
// segment past the end of the file and fault when the loader touches it.
// Nothing for a whole file of this machine, and for one that is no 64-bit
// ELF file, which dlopen refuses with a message of its own.
std::string library_unmappable(const std::string& path) {
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  std::error_code failed;
  std::uintmax_t size = std::filesystem::file_size(path, failed);
  if (!in || failed) return cannot_read(path, errno);
  auto cut_short = [&](std::uintmax_t named) {
    return path + " is cut short (" + std::to_string(size) + " bytes of the " + std::to_string(named) +
           " its ELF headers name)";
  };
  Elf64_Ehdr header{};
  in.read(reinterpret_cast<char*>(&header), sizeof header);
  auto got = static_cast<std::size_t>(in.gcount());
  if (in.bad()) return cannot_read(path, errno);
  if (got < SELFMAG || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return "";
  if (got < sizeof header) return cut_short(sizeof header);
  // e_machine stands at the same place in the headers of both ELF classes.
  if (this_machine != EM_NONE && header.e_machine != this_machine)
    return path + " is built for another machine (its ELF header names machine " + std::to_string(header.e_machine) +
           ", this host runs on machine " + std::to_string(this_machine) + ")";
  if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr)) return "";
  // Every end is worked out without overflow: a field may hold anything.
  auto end_of = [](std::uint64_t offset, std::uint64_t length) {
    return offset > UINT64_MAX - length ? UINT64_MAX : offset + length;
  };
  std::uint64_t table_end = end_of(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(Elf64_Phdr));
  if (table_end > size) return cut_short(table_end);
  std::vector<Elf64_Phdr> segments(header.e_phnum);
  in.seekg(static_cast<std::streamoff>(header.e_phoff));
  in.read(reinterpret_cast<char*>(segments.data()), static_cast<std::streamsize>(segments.size() * sizeof(Elf64_Phdr)));
  if (!in) return cannot_read(path, errno);
  std::uint64_t named = 0;
  for (const Elf64_Phdr& segment : segments) named = std::max(named, end_of(segment.p_offset, segment.p_filesz));
  return named > size ? cut_short(named) : "";
}

// What `path` names when that is something other than a regular file ("a
// directory", "a named pipe", ...); nothing for a regular file or for no file
// at all.  It is asked before anything opens the file: opening a named pipe
// waits for a writer, and a device may never end.
std::string other_than_a_file(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code failed;
  switch (fs::status(path, failed).type()) {
    case fs::file_type::regular:
    case fs::file_type::not_found:
    case fs::file_type::none:
      return "";
    case fs::file_type::directory:
      return "a directory";
    case fs::file_type::fifo:
      return "a named pipe";
    case fs::file_type::socket:
      return "a socket";
    case fs::file_type::block:
    case fs::file_type::character:
      return "a device";
    default:
      return "an unknown kind of file";
  }
}

// Whether `path` is a regular file that opens for reading; nothing else is
// opened (see other_than_a_file).
bool file_exists(const std::string& path) {
  std::error_code failed;
  return std::filesystem::is_regular_file(path, failed) && std::ifstream(path).good();
}

// Why `path`, a module's `what` ("library", "data file") that is no folder,
// pipe or device (see other_than_a_file), cannot be opened for reading:
// "no WHAT PATH" when there is no such file, the system's reason when there
// is one that does not open (a loop of symbolic links, a file without read
// permission, a path that goes through a file); nothing when it opens.
std::string unopenable(const std::string& path, std::string_view what) {
  errno = 0;
  if (std::ifstream(path).good()) return "";
  int failure = errno;
  if (failure == ENOENT) return "no " + std::string(what) + " " + path;
  return cannot_read(path, failure);
}

std::string library_path(const std::string& dir, const std::string& name) { return dir + "/" + name + ".so"; }

void rebuild_index(LoadedModule& m) {
  m.index_of.clear();
  for (int i = m.count - 1; i >= 0; --i)
    if (m.vector[i] != nullptr) m.index_of[m.vector[i]] = i;
  m.index_stale = false;
}

}  // namespace

std::string default_module_dir() {
#ifdef QUARNEL_DEFAULT_MODULE_DIR
  return QUARNEL_DEFAULT_MODULE_DIR;
#else
  return "modules";
#endif
}

std::string initializer_symbol(const std::string& module_name) {
  std::string function = module_name + "_initialize";
  // void NAME(char*, int, LAOBJ*) in the Itanium C++ ABI.
  return "_Z" + std::to_string(function.size()) + function + "PciP5LAOBJ";
}

void load_module(const std::string& dir, const std::string& name) {
  std::string library = library_path(dir, name);
  std::string data_path = dir + "/" + name + ".data";
  auto fail = [&](const std::string& reason) { throw LoadError("load " + name + ": " + reason); };
  if (!is_module_name(name)) fail(not_a_module_name);
  if (std::string other = other_than_a_file(library); !other.empty())
    fail(library + " is " + other + ", not a module library");
  if (std::string refused = unopenable(library, "library"); !refused.empty()) fail(refused);
  if (std::string other = other_than_a_file(data_path); !other.empty())
    fail(data_path + " is " + other + ", not a data file");
  if (std::string refused = unopenable(data_path, "data file"); !refused.empty()) fail(refused);
  if (std::string refused = library_unmappable(library); !refused.empty()) fail(refused);
  // A library that is no module is named before its data is read.
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) fail(dlerror());
  std::string symbol = initializer_symbol(name);
  auto initializer = reinterpret_cast<void (*)(char*, int, LAOBJ*)>(dlsym(handle, symbol.c_str()));
  if (initializer == nullptr)
    fail(library + " has no initializer " + name + "_initialize(char*, int, LAOBJ*) (" + symbol + ")");
  std::span<char> block = read_into_arena(data_path, fail);
  std::string_view text(block.data(), block.size());
  ParsedData parsed;
  try {
    parsed = parse_data(text, data_path);  // a data file that does not read stops the load here
  } catch (const LispError& e) {
    fail(e.message());
  }

  LoadedModule& m = modules()[name];
  m = LoadedModule{};
  m.name = name;
  m.data_path = data_path;
  m.object = static_cast<LMODULE*>(make_module(name, library));
  m.block = text;
  m.text = text;
  m.parsed = std::move(parsed);
  // The initializer gets an empty frame at the value-stack top and leaves
  // vs_base and vs_top there.
  LAOBJ** base = vs_base = vs_top;
  std::string function = name + "_initialize";
  try {
    checked_call(base, Callee{nullptr, nullptr, function},
                 [&] { initializer(block.data(), static_cast<int>(block.size()), m.object); });
  } catch (const LoadError&) {
    modules().erase(name);  // a module whose data does not fit is not loaded
    throw;
  }
  vs_top = base;
}

void forget_modules() { modules().clear(); }

bool is_module_name(std::string_view name) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (name.empty() || !letter(name[0])) return false;
  return std::all_of(name.begin(), name.end(), [&](char c) { return letter(c) || digit(c); });
}

const char* const not_a_module_name =
    "not a module name: a module's name is letters, digits and underscores, not beginning with a digit";

bool module_library_exists(const std::string& dir, const std::string& name) {
  return is_module_name(name) && file_exists(library_path(dir, name));
}

std::string data_value_place(const std::string& module, const LispError& stopped) {
  auto* about = dynamic_cast<const OperandError*>(&stopped);
  auto it = modules().find(module);
  if (about == nullptr || it == modules().end()) return "";
  const LoadedModule& m = it->second;
  // A value that several entries give (a small integer, a symbol) does not
  // say which of them the initializer took.
  const Entry* held = nullptr;
  for (const Entry& entry : m.parsed.entries) {
    if (entry.value != about->operand) continue;
    if (held != nullptr) return "";
    held = &entry;
  }
  if (held == nullptr) return "";
  return "constant " + std::to_string(held->index) + ", " + m.data_path + ", line " +
         std::to_string(line_of(m.text, held->at));
}

Values read_constant_text(const Values& arguments) {
  if (arguments.size() != 1) error("string_to_object: expected one constant, got " + std::to_string(arguments.size()));
  LAOBJ* constant = arguments[0];
  if (!is_string(constant)) error("string_to_object: " + print(constant) + " is not a string", constant);
  std::string text = string_text(constant);
  std::size_t pos = 0;
  LAOBJ* object = nullptr;
  try {
    object = read_object(text, pos, {});
  } catch (const LispError& e) {
    error(std::string("string_to_object: ") + e.message(), constant);
  }
  if (object == nullptr) error("string_to_object: " + print(constant) + " holds no object", constant);
  return {object};
}

ModuleConstants module_constants(const std::string& name) {
  auto it = modules().find(name);
  if (it == modules().end()) return {nullptr, 0};
  return {it->second.vector, it->second.count};
}

LAOBJ* module_constant(std::string_view module_name, long index) {
  auto it = modules().find(std::string(module_name));
  if (it == modules().end() || it->second.vector == nullptr) return nullptr;
  if (index < 0 || index >= it->second.count) return nullptr;
  return it->second.vector[index];
}

bool name_constant(const std::string& module_name, LAOBJ* x, std::string& out) {
  // Small integers, NIL and T are the host's own, not constants of a module,
  // even where a data file holds one: they always print as themselves.
  if (x->type == LType::Fixnum || x == LSYMBOL::Snil || x == LSYMBOL::St) return false;
  auto it = modules().find(module_name);
  if (it == modules().end() || it->second.vector == nullptr) return false;
  LoadedModule& m = it->second;
  if (m.index_stale) rebuild_index(m);
  auto found = m.index_of.find(x);
  if (found == m.index_of.end() || m.vector[found->second] != x) return false;
  out = module_name + ":c" + std::to_string(found->second);
  return true;
}

}  // namespace host

void set_VV_data(LAOBJ** vector, int count, LAOBJ* module, char* data, int length) {
  using namespace host;
  trace_primitive("set_VV_data", {make_fixnum(count), module});
  LoadedModule* m = module_by_object(module);
  if (m == nullptr) error("set_VV_data: unknown module object");
  bool read_before =
      m->block.data() != nullptr && data == m->block.data() && static_cast<std::size_t>(length) == m->block.size();
  if (!read_before) {
    m->text = std::string_view(data, static_cast<std::size_t>(length));
    m->parsed = parse_data(m->text, m->name + " data");
  }
  const ParsedData& parsed = m->parsed;
  m->block = {};
  // Data written for another build of the module: the session stops, as for
  // a data file that does not read.
  if (parsed.count != count)
    throw LoadError("load " + m->name + ": " + m->data_path + " holds " + std::to_string(parsed.count) +
                    " constants, the module expects " + std::to_string(count));
  auto* table = static_cast<LAOBJ**>(mobject(sizeof(LAOBJ*) * static_cast<std::size_t>(count > 0 ? count : 1)));
  // The entries go into the table, which comes from the arena empty; every
  // index they leave empty gets its placeholder, whose name counts up with
  // the index.
  for (const Entry& entry : parsed.entries) table[entry.index] = entry.value;
  std::string placeholder = m->name + ":c0";
  const std::size_t digits = placeholder.size() - 1;
  for (int i = 0; i < count; ++i, count_up(placeholder, digits)) {
    if (table[i] == nullptr) table[i] = intern(placeholder);
    vector[i] = table[i];
  }
  auto* object = static_cast<LMODULE*>(module);
  object->constant_count = count;
  object->constants = table;
  m->vector = vector;
  m->count = count;
  m->index_stale = true;
}

// A script may choose what a read returns (`result string_to_object ...`,
// `error string_to_object`); without a choice it reads the constant's text.
LAOBJ* string_to_object(LAOBJ* const& constant) {
  using namespace host;
  trace_primitive("string_to_object", {constant});
  Values read = run_scripted_operation(intern("string_to_object"), {constant});
  for (auto& [name, m] : modules()) m.index_stale = true;
  return read.empty() ? nil() : read[0];
}
