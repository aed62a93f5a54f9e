// The closure kit of round_feature_command, one closure at a time.  Each test
// runs the command's main function with an engine that keeps the step machine
// without calling it, so the 47 cells are as the main function made them; it
// then gives the cells values, calls a closure held in its cell and reads the
// host calls it made, its values, the cells and the module globals.
// Constants print as trevix2:cN, so an expected line reads like its step.
#include <gtest/gtest.h>

#include "tests/support.h"
#include "trevix2/commands/round_feature.h"

namespace {

using namespace trevix2::round_feature;

// Globals of trevix2 the closures read and write.
constexpr int build_variant_flag = 44;
// Each value here is an index into the constant table of trevix2. symbol(k) fetches the symbol at
// that index, and the global is that symbol's value cell, so these numbers must match the module's
// constants.
constexpr int change_pending_flag = 315;
constexpr int action_context_value = 216;
constexpr int last_angle = 96;
constexpr int size_choices_b = 97;
constexpr int size_choices_a = 99;
constexpr int last_size_choices = 101;
constexpr int last_size = 103;
constexpr int last_extra_circle = 104;
constexpr int last_type = 105;
constexpr int last_window = 106;

// Resolver for the readers: text written as trevix2:cN becomes constant N of the named module. An
// index the module lacks raises a host error instead of giving null, so a wrong number in a test's
// text fails at once rather than reading as NIL.
LAOBJ* trevix2_constant(std::string_view module, long index) {
  LAOBJ* c = host::module_constant(module, index);
  if (c == nullptr) host::error("no constant " + std::to_string(index) + " of " + std::string(module));
  return c;
}

// Reads every form of the text into a list of values with the trevix2 resolver. This serves both
// closure arguments and scripted results; "A B" gives two values.
host::Values values(const std::string& text) { return host::read_all(text, trevix2_constant); }
// Reads the text as a single form, with constants resolved the same way.
LAOBJ* value(const std::string& text) { return test::read(text, trevix2_constant); }
// Prints as the trace prints. Once set_trace_constants("trevix2") is on, a value that is a module
// constant prints as trevix2:cN.
std::string show(LAOBJ* x) { return host::trace_print(x); }
// How the trace prints the integer n.  Small integers are shared objects, so
// one that is also a constant of trevix2 prints as that constant.
std::string num(long n) { return show(make_fixnum(n)); }

// Fixture that holds the step machine the main function built but never ran. Its cells are reached
// through the closure environment, so writing a cell changes what every closure sharing that
// environment sees.
class RoundFeatureClosures : public ::testing::Test {
 protected:
  // The order matters here. Tracing stays off while the module loads and the main function runs,
  // so that function's own host calls never reach trace_. Constants, sink and level are set only
  // afterwards.
  void SetUp() override {
    host::reset_world();
    host::set_trace_level(host::TraceLevel::off);
    host::load_module(QUARNEL_MODULE_DIR, "trevix2");
    // Replaces the engine with a stub. The stub keeps its second argument, the step machine, and
    // returns NIL without calling it, so the 47 cells keep the values the main function gave them.
    // a.at(1) throws if the engine gets fewer than two arguments.
    host::define_operation("run_command_engine", [this](const host::Values& a) {
      machine_ = a.at(1);
      return host::Values{host::nil()};
    });
    // Runs the main function with no arguments. Its only lasting effect the fixture needs is the
    // machine captured by the stub.
    host::call_function(host::intern("round_feature_command"), {});
    // If the main function never reached the engine, every later cell() call would dereference
    // null, so the fixture stops here.
    ASSERT_NE(machine_, nullptr);
    // Set before tracing starts. CTX later shows up as the last argument of
    // record_operation_option in the action tests.
    set_global(action_context_value, "CTX");
    // Constants and sink are installed before the level rises to ops, so the first traced line
    // already prints constants by name and lands in trace_.
    host::set_trace_constants("trevix2");
    host::set_trace_sink([this](const std::string& line) { trace_ += line + "\n"; });
    host::set_trace_level(host::TraceLevel::ops);
  }

  // Puts tracing back to off with no sink and no constant names, and empties the host stacks. The
  // next test's SetUp then starts with nothing traced.
  void TearDown() override {
    host::set_trace_sink({});
    host::set_trace_level(host::TraceLevel::off);
    host::set_trace_constants("");
    host::reset_stacks();
  }

  // The value of cell k, reached from the step machine's environment (cell 47).
  LAOBJ*& cell(int k) {
    // The environment is a chain of conses with cell_count's cell first. Reaching cell k takes
    // cell_count - k rest steps; with 47 cells, k = 45 takes two. The result is a reference into
    // that cons, so set() writes straight into the environment the closures read.
    LAOBJ* c = static_cast<LCLOSURE*>(machine_)->environment;
    // Counts down from the highest cell. k above cell_count takes no step and returns the first
    // cell.
    for (int i = cell_count; i > k; --i) c = static_cast<LCONS*>(c)->rest;
    return static_cast<LCONS*>(c)->first;
  }
  // Overwrites cell k in place with the read value. Closures called afterwards see the new value,
  // because they share this environment.
  void set(int k, const std::string& text) { cell(k) = value(text); }
  std::string shown(int k) { return show(cell(k)); }
  // Reads property `key` of the property list in cell k, with NIL as the default. An absent key
  // and a key holding NIL therefore look the same to the tests.
  std::string getf(int k, int key) {
    return show(host::plist_get(cell(k), host::module_constant("trevix2", key), host::nil()));
  }

  // The module symbol at index k. The globals above are such symbols.
  LAOBJ* symbol(int k) { return host::module_constant("trevix2", k); }
  // Assigns the read value as the global's value.
  void set_global(int k, const std::string& text) { setq(symbol(k), value(text)); }
  // Reads the value slot of the symbol directly, without a host call, so these reads never appear
  // in the trace.
  LAOBJ* global_value(int k) { return reinterpret_cast<LSYMBOL*>(symbol(k))->value; }
  std::string global(int k) { return show(global_value(k)); }
  // The integer a global holds (a host error when it holds none).
  long number(int k) { return host::fixnum_value(global_value(k), "test"); }

  // The next call of `op` returns `results`; several groups separated by |
  // serve successive calls.
  void results(const std::string& op, const std::string& groups) {
    // Splits the groups on '|' and queues one result set per group, for successive calls of op.
    // For "A_LIST | S_LIST": bar = 7, so "A_LIST " is queued and from becomes 8. The next find
    // gives npos, and substr(8, npos - 8) takes the rest, " S_LIST". The loop then stops.
    std::size_t from = 0;
    while (true) {
      std::size_t bar = groups.find('|', from);
      // The spaces around each group are harmless, because values() reads forms and skips them.
      host::queue_result(host::intern(op), values(groups.substr(from, bar - from)));
      if (bar == std::string::npos) break;
      from = bar + 1;
    }
  }

  // Calls the closure of cell k; returns the host calls it made, then its
  // values after "=>" (or the host error after "!!").
  std::string run(int k, const std::string& arguments = "") {
    // Cleared first, so the result shows only the host calls this closure made.
    trace_.clear();
    std::string out;
    try {
      // Argument-count errors, scripted host errors and reader errors all arrive as LispError and
      // become a "!! message" line instead of failing the test.
      host::Values r = host::call_function(cell(k), values(arguments));
      out = "=>";
      // Each value is appended after a space. A call that gives no values yields a bare "=>".
      for (LAOBJ* x : r) out.append(" ").append(show(x));
    } catch (const LispError& e) {
      // Resets the stacks after an error that unwound out of the closure, so the next run() in the
      // same test starts with empty stacks.
      host::reset_stacks();
      out = std::string("!! ") + e.message();
    }
    return trace_ + out + "\n";
  }

  // The step machine closure kept by the stub engine. cell() reads its environment.
  LAOBJ* machine_ = nullptr;
  // Traced host calls, one per line, in the order they were made.
  std::string trace_;
};

// ------------------------------------------------------------ init_values

TEST_F(RoundFeatureClosures, InitValuesMakesItsHostCallsInOrder) {
  set(choice_sources, "(trevix2:c115 SRC_A trevix2:c128 SRC_S trevix2:c132 SRC_T)");
  set(selection_value, "SEL");
  set(amount_value, "AMT");
  set(unmarked_keys, "(trevix2:c154 trevix2:c159 OTHER)");
  set(kept_values, "(trevix2:c152 K1 trevix2:c154 K2 trevix2:c159 K3)");
  // The closure copies these remembered globals into fields. WIN, SIZES and XC can then be found
  // in the expected trace, and 0, 4 and 1 appear through num().
  set_global(last_window, "WIN");
  set_global(last_angle, "0");
  set_global(last_size_choices, "SIZES");
  set_global(last_size, "4");
  set_global(last_type, "1");
  set_global(last_extra_circle, "XC");
  // Four groups for four store calls: three for the choice sources in turn, and a fourth for the
  // later store of SIZES. The fourth result, S2_LIST, is what the size parameter's choice list
  // ends up holding.
  results("store_parameter_value", "A_LIST | S_LIST | T_LIST | S2_LIST");
  results("query_selection", "Q");
  results("apply_selection_result", "trevix2:c270");
  // Six conversions, two for each of the three choice parameters, as the expected trace shows. The
  // first result of each pair fills a field.
  results("convert_value_for_field", "CA1 | CA2 | CS1 | CS2 | CT1 | CT2");

  // Closure with no arguments. It gives NIL after writing every form field in the table's order.
  EXPECT_EQ(run(init_values_cell),
            "store_parameter_value trevix2:c107 NIL trevix2:c115 trevix2:c281 SRC_A\n"
            "store_parameter_value trevix2:c107 NIL trevix2:c128 trevix2:c282 SRC_S\n"
            "store_parameter_value trevix2:c107 NIL trevix2:c132 trevix2:c283 SRC_T\n"
            "query_selection trevix2:c284 NIL trevix2:c285 NIL\n"
            "apply_selection_result Q\n"
            "mark_value NIL\n"
            "set_form_field trevix2:c182 trevix2:c186 trevix2:c184 trevix2:c187\n"
            "remove_from_list trevix2:c154 (trevix2:c152 trevix2:c154 trevix2:c159 OTHER)\n"
            "set_form_field trevix2:c182 trevix2:c183 trevix2:c184 trevix2:c185\n"
            "store_parameter_value trevix2:c107 NIL trevix2:c128 SIZES SRC_S\n"
            "remove_from_list trevix2:c159 (trevix2:c152 trevix2:c159 OTHER)\n"
            "set_form_field trevix2:c182 trevix2:c200 trevix2:c184 trevix2:c185\n"
            // the fields of the twelve parameters, in the form field table's order
            "set_form_field trevix2:c182 trevix2:c286 trevix2:c184 WIN\n"
            "set_form_field trevix2:c182 trevix2:c287 trevix2:c184 WIN\n"
            "set_form_field trevix2:c182 trevix2:c288 trevix2:c184 Q\n"
            "set_form_field trevix2:c182 trevix2:c289 trevix2:c184 Q\n"
            "set_form_field trevix2:c182 trevix2:c290 trevix2:c184 NIL trevix2:c291 trevix2:c292\n"
            "set_form_field trevix2:c182 trevix2:c293 trevix2:c184 NIL\n"
            "set_form_field trevix2:c182 trevix2:c294 trevix2:c184 NIL\n"
            "set_form_field trevix2:c182 trevix2:c295 trevix2:c184 NIL\n"
            "set_form_field trevix2:c182 trevix2:c296 trevix2:c184 SEL\n"
            "set_form_field trevix2:c182 trevix2:c297 trevix2:c184 SEL\n"
            "convert_value_for_field trevix2:c250 A_LIST " +
                num(0) +
                "\n"
                "set_form_field trevix2:c182 trevix2:c298 trevix2:c184 CA1\n"
                "set_form_field trevix2:c182 trevix2:c299 trevix2:c184 " +
                num(0) +
                "\n"
                "convert_value_for_field trevix2:c250 A_LIST " +
                num(0) +
                "\n"
                "convert_value_for_field trevix2:c250 S2_LIST " +
                num(4) +
                "\n"
                "set_form_field trevix2:c182 trevix2:c300 trevix2:c184 CS1\n"
                "set_form_field trevix2:c182 trevix2:c301 trevix2:c184 " +
                num(4) +
                "\n"
                "convert_value_for_field trevix2:c250 S2_LIST " +
                num(4) +
                "\n"
                "convert_value_for_field trevix2:c250 T_LIST " +
                num(1) +
                "\n"
                "set_form_field trevix2:c182 trevix2:c302 trevix2:c184 CT1\n"
                "set_form_field trevix2:c182 trevix2:c303 trevix2:c184 " +
                num(1) +
                "\n"
                "convert_value_for_field trevix2:c250 T_LIST " +
                num(1) +
                "\n"
                "set_form_field trevix2:c182 trevix2:c304 trevix2:c184 AMT trevix2:c291 trevix2:c262\n"
                "set_form_field trevix2:c182 trevix2:c305 trevix2:c184 AMT\n"
                "set_form_field trevix2:c182 trevix2:c306 trevix2:c184 T\n"
                "set_form_field trevix2:c182 trevix2:c307 trevix2:c184 T\n"
                "set_form_field trevix2:c182 trevix2:c308 trevix2:c184 XC\n"
                "set_form_field trevix2:c182 trevix2:c309 trevix2:c184 XC\n"
                "set_form_field trevix2:c182 trevix2:c310 trevix2:c184 NIL\n"
                "set_form_field trevix2:c182 trevix2:c311 trevix2:c184 NIL\n"
                "=> NIL\n");

  // The marked parameter on, the selection and the amount off; their kept
  // values cleared, the selection and the amount themselves unchanged.
  EXPECT_EQ(shown(unmarked_keys), "(trevix2:c152 OTHER)");
  // Each of the three keys was set in kept_values, and each is read back as NIL afterwards.
  for (int key : {152, 154, 159}) EXPECT_EQ(getf(kept_values, key), "NIL") << key;
  // Only the kept values are cleared; the selection and amount cells keep what the test put there.
  EXPECT_EQ(shown(selection_value), "SEL");
  EXPECT_EQ(shown(amount_value), "AMT");
  // The end profile cell is switched on; the trace shows T in both of its fields.
  EXPECT_EQ(shown(end_profile_value), "T");
  // The choice list for parameter 128 is the fourth store's result, not the first one.
  EXPECT_EQ(getf(choice_lists, 128), "S2_LIST");
}

// The queried object is stored only when the host's answer is the very constant trevix2:c270. A
// NIL query skips the host's answer altogether.
TEST_F(RoundFeatureClosures, InitValuesTakesTheQueriedObjectOnlyWhenTheHostAcceptsIt) {
  struct Case {
    const char* query;
    const char* accepted;  // NULL: apply_selection_result must not be asked
    const char* object;
  } cases[] = {
      {"Q", "trevix2:c270", "Q"},
      {"Q", "(trevix2:c270)", "NIL"},  // by identity, not equal
      {"Q", "T", "NIL"},
      {"NIL", nullptr, "NIL"},
  };
  // Results are not cleared between cases. Each case queues only what it consumes, so the queues
  // stay in step.
  for (const Case& k : cases) {
    set(object_value, "BEFORE");
    results("query_selection", k.query);
    if (k.accepted) results("apply_selection_result", k.accepted);
    std::string out = run(init_values_cell);
    // For the NIL query, apply_selection_result must not appear in the trace at all.
    EXPECT_EQ(out.find("apply_selection_result") != std::string::npos, k.accepted != nullptr) << out;
    // The second case gives NIL. A fresh list holding the same constant is not accepted, so the
    // test compares by identity, not by equality.
    EXPECT_EQ(shown(object_value), k.object) << k.query << " " << (k.accepted ? k.accepted : "");
  }
}

// ------------------------------------------------------------ fill_fields

TEST_F(RoundFeatureClosures, FillFieldsWritesTheLoadFieldOnlyWhenLoading) {
  // Each case calls fill_fields with a parameter key. The optional trevix2:c2894 argument given as
  // NIL drops the load field; the position case passes YES.
  struct Case {
    const char* what;
    const char* arguments;
    const char* expected;
  } cases[] = {
      {"a choice parameter converts twice when loading", "trevix2:c115",
       "convert_value_for_field trevix2:c250 A_LIST 30.5\n"
       "set_form_field trevix2:c182 trevix2:c298 trevix2:c184 CONV1\n"
       "set_form_field trevix2:c182 trevix2:c299 trevix2:c184 30.5\n"
       "convert_value_for_field trevix2:c250 A_LIST 30.5\n"
       "=> CONV2\n"},
      {"a choice parameter without loading converts once, for its result", "trevix2:c115 trevix2:c2894 NIL",
       "set_form_field trevix2:c182 trevix2:c299 trevix2:c184 30.5\n"
       "convert_value_for_field trevix2:c250 A_LIST 30.5\n"
       "=> CONV1\n"},
      {"the position's load field is typed", "trevix2:c150 trevix2:c2894 YES",
       "set_form_field trevix2:c182 trevix2:c290 trevix2:c184 POS trevix2:c291 trevix2:c292\n"
       "set_form_field trevix2:c182 trevix2:c293 trevix2:c184 POS\n"
       "=> POS\n"},
      {"the amount's load field has the value type", "trevix2:c159",
       "set_form_field trevix2:c182 trevix2:c304 trevix2:c184 AMT trevix2:c291 trevix2:c262\n"
       "set_form_field trevix2:c182 trevix2:c305 trevix2:c184 AMT\n"
       "=> AMT\n"},
      {"without loading only the plain field", "trevix2:c148 trevix2:c2894 NIL",
       "set_form_field trevix2:c182 trevix2:c289 trevix2:c184 OBJ\n"
       "=> OBJ\n"},
      {"a key that is no parameter is committed", "OTHER_KEY",
       "commit_form_fields trevix2:c312 OTHER_KEY\n"
       "=> COMMITTED\n"},
  };
  set(choice_lists, "(trevix2:c115 A_LIST)");
  set(angle_value, "30.5");
  set(position_value, "POS");
  set(amount_value, "AMT");
  set(object_value, "OBJ");
  // Cleared each time, so a CONV2 left over by a case that converted only once cannot feed the
  // next case.
  for (const Case& k : cases) {
    host::clear_scripted_results();
    // Two conversions per run at most. The closure's result is the last conversion, CONV2 when
    // loading and CONV1 otherwise.
    results("convert_value_for_field", "CONV1 | CONV2");
    results("commit_form_fields", "COMMITTED");
    EXPECT_EQ(run(fill_fields_cell, k.arguments), k.expected) << k.what;
  }
}

// ------------------------------------------------ store_choice, entry_property

TEST_F(RoundFeatureClosures, StoreChoiceKeepsTheHostsChoiceUnderItsParameter) {
  set(choice_sources, "(trevix2:c132 SRC_T trevix2:c128 SRC_S)");
  set(choice_lists, "(trevix2:c128 OLD trevix2:c115 ANGLES)");
  // The host's answer replaces the old choice list under key 128. The closure itself returns its
  // second argument, X, not NEW.
  results("store_parameter_value", "NEW");
  // The source passed to the host comes from choice_sources under the same key, 128. The entry for
  // 132 is not used.
  EXPECT_EQ(run(store_choice_cell, "trevix2:c128 X"),
            "store_parameter_value trevix2:c107 NIL trevix2:c128 X SRC_S\n"
            "=> X\n");
  EXPECT_EQ(getf(choice_lists, 128), "NEW");
  EXPECT_EQ(getf(choice_lists, 115), "ANGLES");
}

// Looks up the key in raw_entries and reads the trevix2:c266 property of that entry. A key with no
// entry gives NIL.
TEST_F(RoundFeatureClosures, EntryPropertyReadsTheRawValueOfARawEntry) {
  set(raw_entries, "(trevix2:c159 (trevix2:c266 RAW trevix2:c267 SECOND))");
  // Property c266 of the entry is RAW. The SECOND under c267 is not returned.
  EXPECT_EQ(run(entry_property_cell, "trevix2:c159"), "=> RAW\n");
  // Key 161 has no entry in raw_entries.
  EXPECT_EQ(run(entry_property_cell, "trevix2:c161"), "=> NIL\n");
}

// ------------------------------------------------------------------ picks

TEST_F(RoundFeatureClosures, PickObjectUnwrapsStoresAndTouches) {
  // Each case gives the pick, the closure's result, what object_value then holds and the change
  // flag. The flag is 1 only where an object was stored as a plain pick.
  struct Case {
    const char* what;
    const char* pick;
    const char* result;
    const char* object;
    long flag;
  } cases[] = {
      {"a wrapped value returns at once", "(trevix2:c6507 V (OBJ))", "V", "OLD", 0},
      {"an empty wrapper gives its rest", "(trevix2:c6507 NIL (OBJ X))", "trevix2:c229", "OBJ", 1},
      {"the alternative value is stored without the flag", "(trevix2:c6508 X)", "trevix2:c247", "trevix2:c6508", 0},
      {"a plain list", "(OBJ)", "trevix2:c229", "OBJ", 1},
      {"a list headed by NIL stores NIL", "(NIL OBJ)", "NIL", "NIL", 0},
      {"NIL stores nothing", "NIL", "NIL", "OLD", 0},
      {"a result that is no list counts as NIL", "SYM", "NIL", "OLD", 0},
      {"a wrapper whose rest is no list counts as NIL", "(trevix2:c6507 NIL SYM)", "NIL", "OLD", 0},
  };
  // Object and flag are reset each time, so each case's effects are measured on their own.
  for (const Case& k : cases) {
    set(object_value, "OLD");
    set_global(change_pending_flag, "0");
    // A single pick value is passed as the argument. Every case returns exactly one value.
    EXPECT_EQ(run(pick_object_cell, k.pick), std::string("=> ") + k.result + "\n") << k.what;
    EXPECT_EQ(shown(object_value), k.object) << k.what;
    // The flag is read as an integer, so a case that left a non-integer there would end in a host
    // error.
    EXPECT_EQ(number(change_pending_flag), k.flag) << k.what;
  }
}

// value_is_marked is asked about the picked value with the old marked value in a list. Only a NIL
// answer leads to unmark_value on the old value.
TEST_F(RoundFeatureClosures, PickMarkedUnmarksTheOldValueOnlyWhenItIsNotMarked) {
  struct Case {
    const char* what;
    const char* pick;
    const char* is_marked;
    const char* marked;  // what mark_value gives
    const char* expected;
    const char* value_after;
    bool used;  // the value went on: use_marked, the key, the state field, the kept value
  } cases[] = {
      {"not marked: unmark the old value", "(V W)", "NIL", "MARKED",
       "value_is_marked V (OLD)\n"
       "unmark_value OLD NIL\n"
       "mark_value V\n"
       "set_form_field trevix2:c182 trevix2:c186 trevix2:c184 trevix2:c187\n"
       "=> trevix2:c229\n",
       "V", true},
      {"already marked: no unmark", "(V)", "T", "MARKED",
       "value_is_marked V (OLD)\n"
       "mark_value V\n"
       "set_form_field trevix2:c182 trevix2:c186 trevix2:c184 trevix2:c187\n"
       "=> trevix2:c229\n",
       "V", true},
      {"mark_value gives NIL: the old value kept, nothing used", "(V)", "T", "NIL",
       "value_is_marked V (OLD)\n"
       "mark_value V\n"
       "=> NIL\n",
       "OLD", false},
      {"a wrapped value returns at once", "(trevix2:c6507 W)", "T", "MARKED", "=> W\n", "OLD", false},
  };
  // Cleared each time, because the cases do not all consume what they queue; the wrapped case
  // calls neither operation.
  for (const Case& k : cases) {
    host::clear_scripted_results();
    set(marked_value, "OLD");
    set(unmarked_keys, "NIL");
    set(kept_values, "NIL");
    set_global(change_pending_flag, "0");
    // Starting at 7 makes use_marked's reset to 0 visible, while a case that stops early leaves
    // the 7.
    set_global(build_variant_flag, "7");
    results("value_is_marked", k.is_marked);
    results("mark_value", k.marked);
    EXPECT_EQ(run(pick_marked_cell, k.pick), k.expected) << k.what;
    EXPECT_EQ(shown(marked_value), k.value_after) << k.what;
    // When the value is used, the flag is raised, the build variant is reset, key 152 joins
    // unmarked_keys and its kept value is V; otherwise all four stay as they were.
    bool used = k.used;
    EXPECT_EQ(number(change_pending_flag), used ? 1 : 0) << k.what;
    EXPECT_EQ(number(build_variant_flag), used ? 0 : 7) << k.what;
    EXPECT_EQ(shown(unmarked_keys), used ? "(trevix2:c152)" : "NIL") << k.what;
    EXPECT_EQ(getf(kept_values, 152), used ? "V" : "NIL") << k.what;
  }
}

// With a cons as the first element, that element is the selection. Otherwise the first, second and
// fourth elements form a list, unless a non-NIL third element is returned at once with nothing
// stored.
TEST_F(RoundFeatureClosures, PickSelectionStoresTheFirstElementOrAThreeElementList) {
  struct Case {
    const char* what;
    const char* pick;
    const char* expected;
    const char* selection;  // NULL: nothing stored
  } cases[] = {
      {"first element a cons", "((A B) X NIL Y)",
       "remove_from_list NIL ((A B) X NIL Y)\n"
       "update_parameter_object (A B) KEPT_OBJ\n"
       "set_form_field trevix2:c182 trevix2:c183 trevix2:c184 trevix2:c187\n"
       "=> trevix2:c229\n",
       "(A B)"},
      {"first element not a cons: first, second and fourth", "(A B NIL D)",
       "remove_from_list NIL (A B NIL D)\n"
       "update_parameter_object (A B D) KEPT_OBJ\n"
       "set_form_field trevix2:c182 trevix2:c183 trevix2:c184 trevix2:c187\n"
       "=> trevix2:c229\n",
       "(A B D)"},
      {"a third element returns at once", "(A B C D)", "remove_from_list NIL (A B C D)\n=> C\n", nullptr},
      {"only NILs", "(NIL NIL)", "remove_from_list NIL (NIL NIL)\n=> NIL\n", nullptr},
      {"a result that is no list counts as NIL", "SYM", "remove_from_list NIL NIL\n=> NIL\n", nullptr},
  };
  // Cells and globals are reset each time. The prior object KEPT_OBJ under key 154 is what
  // update_parameter_object receives.
  for (const Case& k : cases) {
    set(selection_value, "OLD");
    set(parameter_objects, "(trevix2:c154 KEPT_OBJ)");
    set(unmarked_keys, "NIL");
    set(kept_values, "NIL");
    set_global(change_pending_flag, "0");
    set_global(build_variant_flag, "0");
    results("update_parameter_object", "UPDATED");
    // Every case starts with remove_from_list of NIL from the picked list. A pick that is not a
    // list goes in as NIL.
    EXPECT_EQ(run(pick_selection_cell, k.pick), k.expected) << k.what;
    // When something is stored, it goes to the selection cell and the kept values, key 154 is
    // updated and marked, and both globals become 1.
    bool stored = k.selection != nullptr;
    EXPECT_EQ(shown(selection_value), stored ? k.selection : "OLD") << k.what;
    EXPECT_EQ(getf(kept_values, 154), stored ? k.selection : "NIL") << k.what;
    EXPECT_EQ(getf(parameter_objects, 154), stored ? "UPDATED" : "KEPT_OBJ") << k.what;
    EXPECT_EQ(shown(unmarked_keys), stored ? "(trevix2:c154)" : "NIL") << k.what;
    EXPECT_EQ(number(build_variant_flag), stored ? 1 : 0) << k.what;
    EXPECT_EQ(number(change_pending_flag), stored ? 1 : 0) << k.what;
    host::clear_scripted_results();
  }
}

// ---------------------------------------------------------------- setters

TEST_F(RoundFeatureClosures, SettersRaiseTheChangeFlagAndRememberTheirValues) {
  // global 0 means the setter remembers nothing in a global. global_value is then the value
  // expected there.
  struct Case {
    const char* what;
    int closure;
    const char* argument;
    std::string expected;
    int global;  // 0: none
    std::string global_value;
  } cases[] = {
      {"keep_extra_circle", keep_extra_circle_cell, "", "=> XC\n", last_extra_circle, "XC"},
      {"keep_size", keep_size_cell, "", "=> SIZE\n", last_size, "SIZE"},
      {"keep_type", keep_type_cell, "IGNORED", "=> TYPE\n", last_type, "TYPE"},
      {"touch_object", touch_object_cell, "", "=> " + num(1) + "\n", 0, ""},
      {"touch_position", touch_position_cell, "IGNORED", "=> " + num(1) + "\n", 0, ""},
      {"touch_amount", touch_amount_cell, "", "=> " + num(1) + "\n", 0, ""},
      {"touch_end_profile", touch_end_profile_cell, "", "=> " + num(1) + "\n", 0, ""},
      {"use_marked", use_marked_cell, "", "=> " + num(1) + "\n", build_variant_flag, num(0)},
      {"use_selection with an argument", use_selection_cell, "T", "=> " + num(1) + "\n", build_variant_flag, num(1)},
      {"use_selection without one updates the selection's object", use_selection_cell, "",
       "update_parameter_object SEL KEPT_OBJ\n=> " + num(1) + "\n", build_variant_flag, num(1)},
  };
  // The same starting cells each time. build_variant_flag starts at 5, so both use_marked's 0 and
  // use_selection's 1 can be seen.
  for (const Case& k : cases) {
    set(extra_circle_value, "XC");
    set(size_value, "SIZE");
    set(type_value, "TYPE");
    set(selection_value, "SEL");
    set(parameter_objects, "(trevix2:c154 KEPT_OBJ)");
    set_global(change_pending_flag, "0");
    set_global(build_variant_flag, "5");
    results("update_parameter_object", "UPDATED");
    EXPECT_EQ(run(k.closure, k.argument), k.expected) << k.what;
    // Every setter in the table raises the change flag to 1, whatever it returns.
    EXPECT_EQ(number(change_pending_flag), 1) << k.what;
    if (k.global != 0) {
      EXPECT_EQ(global(k.global), k.global_value) << k.what;
    }
    // update_parameter_object is called only by the last case, so the result queued for earlier
    // cases is dropped here.
    host::clear_scripted_results();
  }
  // parameter_objects is reset in every case, so this reads what the last case, use_selection
  // without an argument, left. Reordering the cases would change it.
  EXPECT_EQ(getf(parameter_objects, 154), "UPDATED");
}

// The window cell decides between showing and hiding. The closure's values are those of its last
// host call, and the change flag is not touched.
TEST_F(RoundFeatureClosures, KeepWindowRemembersAndShowsTheWindowWithoutRaisingTheFlag) {
  struct Case {
    const char* window;
    const char* op;  // the operation whose results the closure returns
    const char* results;
    std::string expected;
  } cases[] = {
      {"T", "set_item_options", "DONE",
       "set_aux_window_visible T trevix2:c343 trevix2:c344 trevix2:c345 trevix2:c346 trevix2:c347\n"
       "aux_window_exists trevix2:c343\n"
       "create_aux_window trevix2:c343 trevix2:c344 trevix2:c3801 trevix2:c3802 trevix2:c3803 trevix2:c345 "
       "trevix2:c3804 " +
           num(100) + " trevix2:c3805 " + num(204) +
           " trevix2:c3806 trevix2:c3807 trevix2:c3808 trevix2:c346 "
           "trevix2:c3809 trevix2:c3810 trevix2:c3811 trevix2:c3812\n"
           "show_aux_window trevix2:c343 " +
           num(0) +
           "\n"
           "set_item_options trevix2:c347 trevix2:c3801 trevix2:c3802 trevix2:c3803 trevix2:c343\n"
           "=> DONE\n"},
      // Both tail calls pass every value on.
      {"NIL", "hide_aux_window", "H1 H2",
       "set_aux_window_visible NIL trevix2:c343 trevix2:c344 trevix2:c345 trevix2:c346 trevix2:c347\n"
       "set_item_options trevix2:c347 trevix2:c3801 trevix2:c3802 trevix2:c3803 trevix2:c345\n"
       "hide_aux_window trevix2:c343 " +
           num(0) +
           "\n"
           "=> H1 H2\n"},
  };
  // The results are queued on whichever operation ends the path, so the expected trace ends with
  // those values.
  for (const Case& k : cases) {
    set(window_value, k.window);
    set_global(change_pending_flag, "0");
    results(k.op, k.results);
    EXPECT_EQ(run(keep_window_cell), k.expected) << k.window;
    // last_window always takes the cell's value, whether it is T or NIL.
    EXPECT_EQ(global(last_window), k.window);
    EXPECT_EQ(number(change_pending_flag), 0);
  }
}

// A zero angle, compared as a number so 0.0 counts, picks choices A and size 0. Any other number,
// a negative fraction included, picks choices B, remembers angle 1 and size 10.
TEST_F(RoundFeatureClosures, SwitchAngleChoosesTheSizeChoicesByTheAngle) {
  struct Case {
    const char* angle;
    const char* choices;
    long remembered_angle;
    long size;  // the remembered size and the result
  } cases[] = {
      {"0", "CHOICES_A", 0, 0},
      {"0.0", "CHOICES_A", 0, 0},
      {"3", "CHOICES_B", 1, 10},
      {"-1/2", "CHOICES_B", 1, 10},
  };
  // Each case stores the chosen choices for parameter 128 through its source, SRC_S.
  for (const Case& k : cases) {
    set(angle_value, k.angle);
    set(size_value, "SIZE");
    set(choice_sources, "(trevix2:c128 SRC_S)");
    set_global(size_choices_a, "CHOICES_A");
    set_global(size_choices_b, "CHOICES_B");
    set_global(change_pending_flag, "0");
    EXPECT_EQ(run(switch_angle_cell), std::string("store_parameter_value trevix2:c107 NIL trevix2:c128 ") + k.choices +
                                          " SRC_S\n=> " + num(k.size) + "\n")
        << k.angle;
    // The chosen list is also kept in last_size_choices.
    EXPECT_EQ(global(last_size_choices), k.choices) << k.angle;
    EXPECT_EQ(number(last_angle), k.remembered_angle) << k.angle;
    EXPECT_EQ(number(last_size), k.size) << k.angle;
    EXPECT_EQ(number(change_pending_flag), 1) << k.angle;
    // Only the global last_size gets the new size; the size cell keeps SIZE.
    EXPECT_EQ(shown(size_value), "SIZE") << k.angle;
  }
}

// --------------------------------------------------------------- run_build

class RoundFeatureClosuresBuild : public RoundFeatureClosures {
 protected:
  // Cells hold plain tokens, so the build's argument list in reads_and_build can be matched field
  // by field. type 1.5 keeps the build in its shortest form.
  void SetUp() override {
    RoundFeatureClosures::SetUp();
    set(type_value, "1.5");  // neither 2 nor 3: the build's shortest form
    set(extra_circle_value, "NIL");
    set(amount_value, "AMT");
    set(end_profile_value, "T");
    set(object_value, "OBJ");
    set(marked_value, "MK");
    set(selection_value, "(S1)");
    set(position_value, "POS");
    set(angle_value, "ANGLE");
    set(size_value, "SIZE");
    // Set to 0 so the build takes the form the expected line describes.
    set_global(build_variant_flag, "0");
  }

  // The five table reads in order, then the build with the second and third
  // read in swapped positions (10 and 11).
  static constexpr const char* reads_and_build =
      "lookup_table_value trevix2:c326 trevix2:c327 SIZE trevix2:c328 trevix2:c329 trevix2:c9 trevix2:c330\n"
      "lookup_table_value trevix2:c332 trevix2:c327 SIZE trevix2:c328 trevix2:c333 trevix2:c9 trevix2:c330\n"
      "lookup_table_value trevix2:c335 trevix2:c327 SIZE trevix2:c328 trevix2:c336 trevix2:c9 trevix2:c330\n"
      "lookup_table_value trevix2:c338 trevix2:c327 SIZE trevix2:c328 trevix2:c339 trevix2:c9 trevix2:c330\n"
      "lookup_table_value trevix2:c341 trevix2:c327 SIZE trevix2:c328 trevix2:c342 trevix2:c9 trevix2:c330\n"
      "round_feature_build 1.5 NIL AMT T OBJ MK (S1) POS L1 L3 L2 L4 L5 ANGLE\n";
};

// The first run builds because the flag is 1 and then lowers it to 0. The second run, with the
// flag at 0, makes no host call and gives NIL.
TEST_F(RoundFeatureClosuresBuild, RunBuildBuildsOncePerBatchOfChanges) {
  set_global(change_pending_flag, "1");
  // Five groups for five table reads. The first read gives two values, and only L1 is kept, which
  // shows that only the first value of a read is used.
  results("lookup_table_value", "L1 IGNORED | L2 | L3 | L4 | L5");
  std::string first = run(run_build_cell);
  // Compared only up to get_current_object, so the calls after the build are not pinned. If that
  // name is missing, find gives npos and the whole output is compared.
  EXPECT_EQ(first.substr(0, first.find("get_current_object")), reads_and_build);
  std::string result = "=> " + num(0) + "\n";
  // The run ends with the integer 0 as its result.
  EXPECT_EQ(first.substr(first.size() - result.size()), result);
  // Each read is kept in its own global: 325, 331, 334, 337 and 340 hold L1 to L5 in read order.
  EXPECT_EQ(global(325), "L1");
  EXPECT_EQ(global(331), "L2");
  EXPECT_EQ(global(334), "L3");
  EXPECT_EQ(global(337), "L4");
  EXPECT_EQ(global(340), "L5");
  EXPECT_EQ(number(change_pending_flag), 0);

  // No lookup and no build happen, because the flag is now 0.
  EXPECT_EQ(run(run_build_cell), "=> NIL\n");
}

// The flag is compared with 1 numerically, so 1.0 builds and 2 and 0 do not. When no build
// happens, the flag object itself is left in place, which is checked by identity.
TEST_F(RoundFeatureClosuresBuild, RunBuildComparesTheFlagNumerically) {
  for (const char* flag : {"1.0", "2", "0"}) {
    set_global(change_pending_flag, flag);
    LAOBJ* before = global_value(change_pending_flag);
    std::string out = run(run_build_cell);
    bool builds = std::string(flag) == "1.0";
    EXPECT_EQ(out.find("round_feature_build") != std::string::npos, builds) << flag << "\n" << out;
    if (builds) {
      EXPECT_EQ(number(change_pending_flag), 0);
    } else {
      // Checked by identity against the object read before the call, so even an equal replacement
      // would fail.
      EXPECT_EQ(global_value(change_pending_flag), before) << flag;
    }
  }
}

// ----------------------------------------------------------------- action

class RoundFeatureClosuresAction : public RoundFeatureClosuresBuild {
 protected:
  // Adds the cells the action reads. End_operation is scripted in advance for the tests that reach
  // it.
  void SetUp() override {
    RoundFeatureClosuresBuild::SetUp();
    set(parameter_table, "PTABLE");
    set(parameter_objects, "(trevix2:c154 SEL_OBJ)");
    set(record_operation, "T");
    set(operation_begun, "BEFORE");
    // The flag starts at 0, so the action builds only where a test raises it.
    set_global(change_pending_flag, "0");
    // ENDED becomes the action's value when an accepted operation ends.
    results("end_operation", "ENDED");
  }
};

// Without recording, no operation is begun, so none is ended: the action
// builds and gives the build's value.
TEST_F(RoundFeatureClosuresAction, WithoutRecordingItRunsAndEndsNoOperation) {
  set(record_operation, "NIL");
  // The selection's object is released, objects refreshed and the option recorded with OBJ and
  // CTX. The build then does nothing, because the flag is 0, and gives NIL.
  EXPECT_EQ(run(action_cell),
            "release_parameter_object SEL_OBJ\n"
            "refresh_parameter_objects\n"
            "record_operation_option trevix2:c11 OBJ CTX\n"
            "=> NIL\n");
  // operation_begun is set to T even though no operation was begun.
  EXPECT_EQ(shown(operation_begun), "T");
  // Releasing the selection's object also clears it under key 154.
  EXPECT_EQ(getf(parameter_objects, 154), "NIL");
}

// begin_operation has no scripted result here. The run stops right after it, returning
// trevix2:c277 without releasing, building or lowering the flag.
TEST_F(RoundFeatureClosuresAction, ARefusedOperationBuildsNothing) {
  set_global(change_pending_flag, "1");
  // The record and details lists are appended into one argument for begin_operation, (R1 R2 D1).
  results("make_operation_record", "(R1 R2)");
  results("make_operation_details", "(D1)");
  EXPECT_EQ(run(action_cell),
            "make_operation_record trevix2:c348 (OBJ POS ANGLE SIZE 1.5) PTABLE\n"
            "make_operation_details (((trevix2:c161 T) (trevix2:c159 AMT)) ((trevix2:c152 MK) (trevix2:c154 (S1)))) "
            "PTABLE\n"
            "begin_operation (R1 R2 D1)\n"
            "=> trevix2:c277\n");
  // The refusal leaves operation_begun NIL. The object and the flag are left as they were.
  EXPECT_EQ(shown(operation_begun), "NIL");
  EXPECT_EQ(getf(parameter_objects, 154), "SEL_OBJ");
  EXPECT_EQ(number(change_pending_flag), 1);
}

// With begin_operation answering T, the release, refresh, option and whole build happen between
// begin and end. end_operation gets the build's result.
TEST_F(RoundFeatureClosuresAction, AnAcceptedOperationBuildsBetweenBeginAndEnd) {
  set_global(change_pending_flag, "1");
  results("make_operation_record", "(R1)");
  results("make_operation_details", "NIL");
  results("begin_operation", "T");
  results("lookup_table_value", "L1 | L2 | L3 | L4 | L5");
  std::string out = run(action_cell);
  std::string head =
      "make_operation_record trevix2:c348 (OBJ POS ANGLE SIZE 1.5) PTABLE\n"
      "make_operation_details (((trevix2:c161 T) (trevix2:c159 AMT)) ((trevix2:c152 MK) (trevix2:c154 (S1)))) "
      "PTABLE\n"
      "begin_operation (R1)\n"
      "release_parameter_object SEL_OBJ\n"
      "refresh_parameter_objects\n"
      "record_operation_option trevix2:c11 OBJ CTX\n" +
      std::string(reads_and_build);
  // Compared up to get_current_object, as in the build test.
  EXPECT_EQ(out.substr(0, out.find("get_current_object")), head);
  // The build's 0 is passed to end_operation, and end_operation's ENDED is the action's value.
  std::string tail = "end_operation " + num(0) + "\n=> ENDED\n";
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
  EXPECT_EQ(shown(operation_begun), "T");
}

// An error that leaves the build of an accepted operation still ends that
// operation, then goes on to the caller.
TEST_F(RoundFeatureClosuresAction, AnErrorInTheBuildStillEndsTheAcceptedOperation) {
  set_global(change_pending_flag, "1");
  results("make_operation_record", "(R1)");
  results("make_operation_details", "NIL");
  results("begin_operation", "T");
  // The next lookup_table_value call raises this error instead of returning values.
  host::queue_error(host::intern("lookup_table_value"), "no such table");
  std::string out = run(action_cell);
  // The error does happen during the build, after at least one read was traced.
  EXPECT_NE(out.find("lookup_table_value"), std::string::npos) << out;
  // end_operation runs with NIL before the error message reaches run().
  std::string tail = "end_operation NIL\n!! lookup_table_value: no such table\n";
  // Stops before substr, which would throw if out were shorter than tail.
  ASSERT_GE(out.size(), tail.size()) << out;
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << out;
}

// pending_pick names the parameter whose pick had not finished, and step_result holds that pick's
// value. The action finishes it first by writing that parameter's fields, then clears
// pending_pick.
TEST_F(RoundFeatureClosuresAction, APendingPickIsFinishedFirst) {
  set(record_operation, "NIL");
  struct Case {
    const char* pending;
    const char* step;
    const char* head;
  } cases[] = {
      {"trevix2:c148", "(NEW_OBJ)",
       "set_form_field trevix2:c182 trevix2:c288 trevix2:c184 NEW_OBJ\n"
       "set_form_field trevix2:c182 trevix2:c289 trevix2:c184 NEW_OBJ\n"
       "release_parameter_object SEL_OBJ\n"
       "refresh_parameter_objects\n"
       "record_operation_option trevix2:c11 NEW_OBJ CTX\n"},
      {"trevix2:c152", "NIL",
       "set_form_field trevix2:c182 trevix2:c294 trevix2:c184 MK\n"
       "set_form_field trevix2:c182 trevix2:c295 trevix2:c184 MK\n"
       "release_parameter_object SEL_OBJ\n"},
      {"trevix2:c154", "NIL",
       "remove_from_list NIL NIL\n"
       "set_form_field trevix2:c182 trevix2:c296 trevix2:c184 (S1)\n"
       "set_form_field trevix2:c182 trevix2:c297 trevix2:c184 (S1)\n"
       "release_parameter_object SEL_OBJ\n"},
      {"trevix2:c146", "(NEW_OBJ)", "release_parameter_object SEL_OBJ\n"},
  };
  // Object and parameter_objects are reset, because the object case replaces the object and every
  // run releases SEL_OBJ.
  for (const Case& k : cases) {
    set(pending_pick, k.pending);
    set(step_result, k.step);
    set(object_value, "OBJ");
    set(parameter_objects, "(trevix2:c154 SEL_OBJ)");
    // The flag is 0 and recording is off, so the run ends with nothing built.
    std::string out = run(action_cell);
    // Only the start of the trace is compared. The c146 case writes no field before the release.
    EXPECT_EQ(out.substr(0, std::string(k.head).size()), k.head) << k.pending << "\n" << out;
    // Every case leaves pending_pick NIL, whichever parameter it named.
    EXPECT_EQ(shown(pending_pick), "NIL");
  }
}

// ---------------------------------------------------------- small closures

TEST_F(RoundFeatureClosures, SmallClosures) {
  set(parameter_objects, "(trevix2:c154 SEL_OBJ)");
  // Both values of the refresh are passed on as clear_selection's values.
  results("refresh_parameter_objects", "REFRESHED R2");
  EXPECT_EQ(run(clear_selection_cell),
            "release_parameter_object SEL_OBJ\n"
            "refresh_parameter_objects\n"
            "=> REFRESHED R2\n");
  // Clearing the selection removes the object under key 154.
  EXPECT_EQ(getf(parameter_objects, 154), "NIL");

  // Takes no arguments, makes no host call and returns a constant.
  EXPECT_EQ(run(idle_cell), "=> trevix2:c349\n");

  set(window_value, "NIL");
  // With the window cell NIL, only the first host call is checked; 22 is the length of
  // "set_aux_window_visible".
  EXPECT_EQ(run(show_window_cell).substr(0, 22), "set_aux_window_visible");
}

// The step machine makes a selection callback for each object request and
// hands it to the host with the request; the host calls it with one value.
TEST(RoundFeatureClosuresCallback, TheSelectionCallbackHandsItsValueToTheHost) {
  // Not built on the fixture. The real engine runs here, so the step machine reaches the object
  // request when the object token is delivered.
  host::reset_world();
  host::set_trace_level(host::TraceLevel::off);
  host::load_module(QUARNEL_MODULE_DIR, "trevix2");
  // The keyword after which request_input_with_options gets the callback.
  LAOBJ* callback_keyword = host::module_constant("trevix2", 223);
  LAOBJ* callback = nullptr;
  host::define_operation("request_input_with_options", [&](const host::Values& a) {
    // Stops one short of the end, so a[i + 1] stays in range. A later match of the keyword would
    // overwrite an earlier one.
    for (std::size_t i = 0; i + 1 < a.size(); ++i)
      if (a[i] == callback_keyword) callback = a[i + 1];
    return host::Values{host::nil()};
  });
  host::call_function(host::intern("round_feature_command"), {});
  // Delivering this token makes the machine issue the object request, and with it the callback.
  host::deliver_input(value("trevix2:c177"));  // the object token: the object request
  ASSERT_NE(callback, nullptr);

  std::string trace;
  host::set_trace_constants("trevix2");
  host::set_trace_sink([&](const std::string& line) { trace += line + "\n"; });
  host::set_trace_level(host::TraceLevel::ops);
  // Queued before the call, so the callback's one value is the host's answer to
  // apply_selection_result.
  host::queue_result(host::intern("apply_selection_result"), values("ACCEPTED"));
  // The callback passes its one argument to apply_selection_result unchanged and returns that
  // call's single value.
  host::Values r = host::call_function(callback, {value("PICKED")});
  EXPECT_EQ(trace, "apply_selection_result PICKED\n");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(show(r[0]), "ACCEPTED");
  // The callback requires exactly one argument; a call with none is refused.
  EXPECT_EQ(test::error_of([&] { host::call_function(callback, {}); }), "too few arguments: 0 given, 1 expected");

  // There is no TearDown for a plain TEST, so tracing and stacks are reset here by hand.
  host::set_trace_sink({});
  host::set_trace_level(host::TraceLevel::off);
  host::set_trace_constants("");
  host::reset_stacks();
}

// -------------------------------------------------------- argument counts

TEST_F(RoundFeatureClosures, WrongArgumentCountsAreRefusedBeforeAnyHostCall) {
  // Each closure checks its argument count before any host call, so the output holds only the
  // error. fill_fields, touch_object and keep_window give messages without counts.
  struct Case {
    int closure;
    const char* arguments;
    const char* expected;
  } cases[] = {
      {init_values_cell, "X", "!! too many arguments: 1 given, 0 expected\n"},
      {run_build_cell, "X", "!! too many arguments: 1 given, 0 expected\n"},
      {action_cell, "X Y", "!! too many arguments: 2 given, 0 expected\n"},
      {store_choice_cell, "trevix2:c128", "!! too few arguments: 1 given, 2 expected\n"},
      {pick_selection_cell, "", "!! too few arguments: 0 given, 1 expected\n"},
      {entry_property_cell, "A B", "!! too many arguments: 2 given, 1 expected\n"},
      {fill_fields_cell, "", "!! too few arguments\n"},
      {touch_object_cell, "A B", "!! too many arguments\n"},
      {keep_window_cell, "A B", "!! too many arguments\n"},
  };
  // k.closure is streamed on failure so the failing case can be told apart.
  for (const Case& k : cases) EXPECT_EQ(run(k.closure, k.arguments), k.expected) << k.closure;
  // A keyword fill_fields does not know is refused by the host's keyword parse.
  EXPECT_EQ(run(fill_fields_cell, "trevix2:c115 OTHER_KEY T").rfind("!! ", 0), 0u);
}

// ------------------------------------------------------- remove_from_list

TEST_F(RoundFeatureClosures, RemoveFromListRemovesEveryEqlElementIntoAFreshList) {
  // The list holds the fixnum 5 twice, the float 5.0 and a sublist holding 5.
  LAOBJ* list = value("(5 A 5.0 5 (5))");
  // Removes each element eql to 5. Only the two top-level fixnums go; 5.0, being of another type,
  // and the nested (5) stay.
  host::Values r = host::call_function(host::intern("remove_from_list"), {value("5"), list});
  ASSERT_EQ(r.size(), 1u);
  std::string five = num(5);
  EXPECT_EQ(show(r[0]), "(A 5.0 (" + five + "))");
  EXPECT_EQ(show(list), "(" + five + " A 5.0 " + five + " (" + five + "))");
  // A second argument that is not a list raises a host error naming the operation and the value.
  EXPECT_EQ(test::error_of([&] {
              host::call_function(host::intern("remove_from_list"), {value("A"), value("B")});
            }),
            "remove_from_list: B is not a list");
}

}  // namespace
