// The host's balance checks: each fault of the test module `unbalanced` is
// caught at the call that committed it, named in a "balance check:" message,
// and the stacks are sound again for the next statement; correct unwinding by
// throws and errors passes without a report.
#include <gtest/gtest.h>

#include "tests/support.h"

namespace {

const std::string test_modules = std::string(QUARNEL_TEST_DIR) + "/modules";

// Runs `script` after loading the test module without a trace.
test::SessionRun run_unbalanced(const std::string& script, std::function<void()> prepare = {}) {
  return test::run("trace off\nload unbalanced\n" + script, "ops", "", test_modules, std::move(prepare));
}

struct Check : test::NamedCase {
  const char* fault;
  const char* scripted;  // what the script makes register_plain_entry do
  const char* left;      // what the message says was left behind
};

class BalanceCheck : public ::testing::TestWithParam<Check> {};

// Each fault is committed by a function that unbalanced_caller calls by
// symbol inside a binding and a frame of its own.  The same call without the
// fault then runs as usual, and the caller's binding is gone with it.
TEST_P(BalanceCheck, NamesTheFunctionAndWhatItLeftAndTheSessionGoesOn) {
  const Check& c = GetParam();
  test::SessionRun r = run_unbalanced(std::string("set unbalanced_fault ") + c.fault + "\n" + c.scripted + "\n" +
                                      "call unbalanced_caller unbalanced_function\n"
                                      "set unbalanced_fault NIL\n"
                                      "call unbalanced_caller unbalanced_function\n"
                                      "show unbalanced_special\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, std::string("!! balance check: unbalanced_function ") + c.left +
                       "\n"
                       "=> NIL\n"
                       "unbalanced_special = #<unbound>\n");
}

const Check checks[] = {
    {"LeftBinding", "binding", "", "left a binding of unbalanced_special"},
    {"UndoneBinding", "unbinding", "", "undid a binding of unbalanced_special it did not make"},
    // The depth is as it was: only the entry below the call's mark shows it.
    {"SwappedBinding", "swapped_binding", "",
     "replaced its caller's binding of unbalanced_special with one of unbalanced_other_special"},
    // The same symbol bound again, but over the value the call set: the
    // caller's binding would give back that value, not the one it saved.
    {"RebindingOverASetValue", "rebinding", "",
     "replaced its caller's binding of unbalanced_special with one of unbalanced_special"},
    // The caller's frame and binding are undone as for an error.
    {"LibraryException", "library_exception", "", "let a C++ exception escape: std::out_of_range: map::at"},
    // The slot below is where unbalanced_caller keeps the function it calls.
    {"WriteBelowTheBase", "below_base", "", "changed 1 slot below the vs_base it was given"},
    {"OpenFrame", "open_frame", "", "left an open frame for tag unbalanced_tag"},
    {"ClosedFrame", "closing_frame", "", "closed a protected frame it did not open"},
    {"ValuesOffTheBase", "base_moved", "", "left its values 1 slot above the vs_base it was given"},
    {"TopBelowBase", "top_below_base", "", "left vs_top 1 slot below vs_base"},
    // The throw meets the dead frame first: it is reported, not read.
    {"OpenFrameThenThrow", "frame_then_throw", "throw register_plain_entry unbalanced_tag 7",
     "left an open frame for tag unbalanced_tag"},
    {"OpenFrameThenError", "frame_then_error", "error register_plain_entry",
     "left an open frame for tag unbalanced_tag (on its way out with the error: register_plain_entry: error chosen "
     "by the script)"},
    {"ThrowOutOfItsOwnFrame", "uncaught_throw", "throw register_plain_entry unbalanced_tag 7",
     "left an open frame for tag unbalanced_tag (a throw to it went out of the call)"},
};

INSTANTIATE_TEST_SUITE_P(Unbalanced, BalanceCheck, ::testing::ValuesIn(checks), test::CaseName());

struct WayIn : test::NamedCase {
  const char* statements;  // choose the fault and make the call
  const char* callee;      // how the message names the call
};

class BalanceCheckedCall : public ::testing::TestWithParam<WayIn> {};

// Every call from the host into module code is checked: one fault, each way
// in.  The statement after it sees no leftover binding.
TEST_P(BalanceCheckedCall, IsCheckedWhenItReturns) {
  const WayIn& w = GetParam();
  test::SessionRun r =
      test::run(std::string("trace off\n") + w.statements + "\nshow unbalanced_special\n", "ops", "", test_modules);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, std::string("!! balance check: ") + w.callee +
                       " left a binding of unbalanced_special\n"
                       "unbalanced_special = #<unbound>\n");
}

const WayIn ways_in[] = {
    {"Initializer", "set unbalanced_fault binding\nload unbalanced", "unbalanced_initialize"},
    {"FunctionCalledBySession", "load unbalanced\nset unbalanced_fault binding\ncall unbalanced_function",
     "unbalanced_function"},
    {"StepMachine", "load unbalanced\nset unbalanced_fault binding\nrun unbalanced_command",
     "the step machine of unbalanced_command"},
    {"StepHandler", "load unbalanced\nset unbalanced_fault binding\nhandler unbalanced_key",
     "the handler under unbalanced_key"},
};

INSTANTIATE_TEST_SUITE_P(Unbalanced, BalanceCheckedCall, ::testing::ValuesIn(ways_in), test::CaseName());

TEST(BalanceCheckedStatement, AStatementThatLeavesABindingIsReported) {
  // A host operation of the test's own that binds and does not undo it.
  auto leaky = [] {
    host::define_operation("leaky_operation", [](const host::Values&) {
      bds_bind(host::intern("leaked_special"), host::t());
      return host::Values{host::nil()};
    });
  };
  test::SessionRun r =
      test::run("trace off\ncall leaky_operation\nshow leaked_special\n", "ops", "", test_modules, leaky);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "=> NIL\n"
            "!! balance check: the statement `call leaky_operation` left a binding of leaked_special\n"
            "leaked_special = #<unbound>\n");
}

using BalanceCheckedBinding = test::HostFixture;

// A call that undid its caller's binding and left one of its own in its place
// is reported with both put back: the caller holds its binding and value
// again, and the symbol the call bound has the value it had before.
TEST_F(BalanceCheckedBinding, ASwappedBindingIsPutBackBeforeItIsReported) {
  LAOBJ* mine = host::intern("callers_special");
  LAOBJ* theirs = host::intern("callees_special");
  bds_bind(mine, make_fixnum(1));
  bds_bd* mark = bds_top;
  std::string message = "(no error)";
  try {
    host::checked_call(vs_base, host::Callee{nullptr, nullptr, "swapping_call"}, [&] {
      --bds_top;
      reinterpret_cast<LSYMBOL*>(mine)->value = bds_top->old_value;
      bds_bind(theirs, host::t());
    });
  } catch (const host::BalanceError& e) {
    message = e.message();
  }
  EXPECT_EQ(message,
            "balance check: swapping_call replaced its caller's binding of callers_special with one of "
            "callees_special");
  ASSERT_EQ(bds_top, mark);
  EXPECT_EQ(mark[-1].symbol, mine);
  EXPECT_EQ(mark[-1].old_value, LSYMBOL::Unbound);
  EXPECT_EQ(host::print(reinterpret_cast<LSYMBOL*>(mine)->value), "1");
  EXPECT_EQ(reinterpret_cast<LSYMBOL*>(theirs)->value, LSYMBOL::Unbound);
}

// A throw to a frame the caller opened unwinds the callee's binding and frame
// on its way; an error leaves the callee after it closed its frame, and the
// host undoes the bindings it passes.  Neither is a fault.
TEST(BalanceCheckedUnwinding, ThrowsAndErrorsThatUnwindCorrectlyPass) {
  struct Case {
    const char* fault;
    const char* scripted;
    const char* result;
  } cases[] = {
      {"throw_through", "throw register_plain_entry unbalanced_tag 7", "=> 7"},
      {"error_through", "error register_plain_entry", "!! register_plain_entry: error chosen by the script"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    test::SessionRun r = run_unbalanced(std::string("set unbalanced_fault ") + c.fault + "\n" + c.scripted +
                                        "\n"
                                        "call unbalanced_caller unbalanced_function\n"
                                        "show unbalanced_special\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string(c.result) + "\nunbalanced_special = #<unbound>\n");
  }
}

}  // namespace
