// The form functions of the two round feature commands, called through
// session scripts.  Expected calls are written from the commands' form
// tables: a bare number in an expected line is constant N of trevix2 (it
// prints as trevix2:cN), so each entry reads like its row.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "tests/support.h"

namespace {

// Checks the two form functions of the round feature commands by running each one in a session
// whose host operations are scripted, then comparing the ops trace of that call with the expected
// calls. call_form builds the session script and returns the traced output of the one call.
// list_of, options_then and subsection rebuild the operands that the form functions pass to
// make_form_description and make_form_subsection. One test swaps those two operations for a
// collector to check that each call builds fresh list structure. Two others check that an extra
// argument or a failing host call stops the function.
constexpr auto K = test::numbered_constants;

// Joins the items with single spaces inside one pair of parentheses, e.g. {"(a)", "b"} gives "((a)
// b)" and an empty vector gives "()"; the size check is false only while text is still the bare
// "(", so no space goes before the first item.
std::string list_of(const std::vector<std::string>& items) {
  std::string text = "(";
  for (const std::string& item : items) text += (text.size() > 1 ? " " : "") + item;
  return text + ")";
}

// arguments is appended right after the function name, so callers pass it with its leading space,
// as in " X".
std::string call_form(const std::string& function, const std::string& setup = "", const std::string& arguments = "") {
  std::string call = "call " + function + arguments + "\n";
  // Tracing is turned on only after the load and the setup lines, so only the operations of the
  // one call reach the ops trace.
  return test::after_call(
      test::run_session("trace off\nload trevix2\n" + setup + "trace ops\n" + call, "ops", "trevix2"), call);
}

// The operands make_form_description takes after the declaration: the
// option pairs of the template, then the form's own tail value.
std::string options_then(const std::string& tail) { return " 400 401 402 401 403 " + tail; }

// make_form_subsection's operands around a subsection's entry list.
std::string subsection(const std::string& first, const std::string& second, const std::vector<std::string>& entries) {
  // Besides first and second, the entry list is the only operand that differs from one subsection
  // line to the next.
  return "make_form_subsection " + first + " " + second + " NIL 352 NIL NIL 939 395 " + list_of(entries) + " 400 401";
}

TEST(RoundFeatureForm, DescribesFifteenEntriesThenSetsTheItemOptions) {
  // The entries, as the form table gives them after their kind heads
  // (labelled 354, caption 359, field 362, marker 392, linked 369).
  std::vector<std::string> entries = {
      "(354 355 147 356 357 358)",
      "(359 360 361)",
      "(362 363 149 69 364 365 NIL NIL T)",
      "(362 366 151 367 364 368 NIL NIL T)",
      "(369 370 153 371 372 T 373 NIL 373 NIL NIL)",
      "(369 374 155 371 375 T 376 NIL 376 NIL NIL)",
      "(359 377 378)",
      "(362 379 156 250 364 380 NIL NIL ((119 121 123) (125 126 127)))",
      "(362 381 157 250 364 382 NIL NIL ((130 131 131)))",
      "(362 383 158 250 364 384 NIL NIL ((134 135 136) (138 139 140) (142 143 144)))",
      "(369 385 160 371 262 T 386 NIL 386 NIL NIL)",
      "(354 387 162 371 388 388)",
      "(354 389 164 356 390 391)",
      "(392 393)",
      "(354 394 166 395 396 NIL)",
  };
  // Nests the entry list under its 352 353 head and adds two more lists, giving "((352 353 (...))
  // (397 398) (399))".
  std::string declaration = list_of({"(352 353 " + list_of(entries) + ")", "(397 398)", "(399)"});
  // Both operations get a scripted value, but only set_item_options' value shows in the expected
  // result, so the description's value is dropped.
  std::string out = call_form("round_feature_form",
                              "result make_form_description DESCRIBED\n"
                              "result set_item_options OPTIONS SET\n");
  // The "=>" line is appended outside K, so the result text is compared as written.
  EXPECT_EQ(out, K("make_form_description 350 351 " + declaration + options_then("404") + "\n" +
                   "set_item_options 405 406 407\n") +
                     "=> OPTIONS SET\n");
}

TEST(RoundFeatureForm, SubpanelDescribesAReadyConstantAndHidesASubsectionBeforeTheThird) {
  std::vector<std::string> first = {
      "(354 940 802 356 941 942)",
      "(359 943 944)",
      "(362 945 803 69 364 946 NIL NIL T)",
      "(362 947 804 367 364 948 NIL NIL T)",
      "(369 949 805 371 372 T 950 NIL 950 NIL NIL)",
      "(369 951 806 371 375 T 952 NIL 952 NIL NIL)",
      "(359 953 954)",
      "(362 955 807 250 364 956 NIL NIL ((794 795 796) (798 799 800)))",
      "(359 957 958)",
      "(362 959 809 262 364 960 NIL NIL T)",
      "(369 961 810 371 262 T 962 NIL 962 NIL NIL)",
      "(354 963 811 371 964 964)",
      "(359 965 966)",
  };
  std::vector<std::string> second = {
      "(362 969 813 262 364 970 NIL NIL T)",
      "(362 971 814 262 364 972 NIL NIL T)",
  };
  std::vector<std::string> third = {
      "(392 976)",
      "(354 977 815 395 978 NIL)",
  };
  // Each make_form_subsection call takes the next scripted value; the function ends on the third
  // one, so it returns THREE, while the hide call between the second and third needs no scripted
  // value.
  std::string out = call_form("round_feature_subpanel_form", "results make_form_subsection ONE | TWO | THREE\n");
  EXPECT_EQ(out, K("make_form_description 933 934 935" + options_then("936") + "\n" +  //
                   subsection("937", "938", first) + "\n" +                            //
                   subsection("967", "968", second) + "\n" +                           //
                   "hide_form_subsection 973\n" +                                      //
                   subsection("974", "975", third) + "\n") +
                     "=> THREE\n");
}

// Every cons reachable from `x`.
void collect_conses(LAOBJ* x, std::set<LAOBJ*>& out) {
  // insert fails on a cell already seen, which ends the walk on shared or circular structure; cars
  // are walked by recursion and cdrs by the loop.
  while (host::is_cons(x) && out.insert(x).second) {
    collect_conses(car(x), out);
    x = cdr(x);
  }
}

TEST(RoundFeatureForm, EachCallBuildsEqualListsThatShareNothingWithTheLastCall) {
  // The list operands of both calls of each form function.
  std::vector<LAOBJ*> lists;
  // Stands in for the host operation: it records each cons operand in call order and answers NIL.
  auto keep_lists = [&](const host::Values& a) {
    for (LAOBJ* x : a)
      if (host::is_cons(x)) lists.push_back(x);
    return host::Values{host::nil()};
  };
  test::SessionRun r = test::run(
      "trace off\nload trevix2\n"
      "call round_feature_form\ncall round_feature_form\n"
      "call round_feature_subpanel_form\ncall round_feature_subpanel_form\n",
      "ops", "", QUARNEL_MODULE_DIR, [&] {
        host::define_operation("make_form_description", keep_lists);
        host::define_operation("make_form_subsection", keep_lists);
      });
  ASSERT_EQ(r.status, 0) << r.err;
  // One declaration per round_feature_form call, three entry lists per
  // round_feature_subpanel_form call.
  ASSERT_EQ(lists.size(), 2u + 2u * 3u);
  // lists[0] and lists[1] are the declarations of the two round_feature_form calls, and
  // lists[2..4] and lists[5..7] are the three entry lists of the first and second subpanel calls,
  // so each pair matches a list with its counterpart from the next call.
  std::vector<std::pair<LAOBJ*, LAOBJ*>> pairs = {
      {lists[0], lists[1]}, {lists[2], lists[5]}, {lists[3], lists[6]}, {lists[4], lists[7]}};
  for (auto [a, b] : pairs) {
    EXPECT_TRUE(equal(a, b)) << host::print(a);
    std::set<LAOBJ*> first, again;
    collect_conses(a, first);
    collect_conses(b, again);
    // Any cell of the second call's list found among the first call's cells means the two calls
    // share structure.
    for (LAOBJ* cell : again) EXPECT_EQ(first.count(cell), 0u) << host::print(a);
  }
}

TEST(RoundFeatureForm, AFormFunctionCalledWithAnArgumentMakesNoCall) {
  // The expected output is the arity error alone, so no traced operation runs before the argument
  // check.
  for (const char* function : {"round_feature_form", "round_feature_subpanel_form"})
    EXPECT_EQ(call_form(function, "", " X"),
              "!! " + std::string(function) + ": too many arguments: 1 given, 0 expected\n")
        << function;
}

TEST(RoundFeatureForm, AnErrorInTheDescriptionEndsTheFormFunction) {
  // The error ends the function at its first host call, so no make_form_subsection line follows
  // the description.
  std::string out = call_form("round_feature_subpanel_form", "error make_form_description no form\n");
  EXPECT_EQ(
      out, K("make_form_description 933 934 935" + options_then("936") + "\n") + "!! make_form_description: no form\n");
}

}  // namespace
