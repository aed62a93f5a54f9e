// The step handlers of multi_option_round_command, run by key through
// session scripts.  Expected calls are written from the command's handler
// tables: a bare number in an expected line is constant N of trevix2 (it
// prints as trevix2:cN), so each line reads like its table row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support.h"

namespace {

// Every expected output below is built by this helper from a list of strings, one per trace line,
// and it ends with the "=> value" line, which shows what the handler returned.
constexpr auto lines = test::numbered_lines;
using test::run_handler;

// Key 5040 is the close handler. What it reads from the host goes straight into the next call: the
// saved panel state into the restore, and the saved message into show_panel_message.
TEST(MultiOptionRoundHandlers, CloseRestoresThePanelAndDetachesTheForm) {
  // Each "result NAME VALUE" line of the script makes the host operation NAME return VALUE. The
  // expected trace shows this, with SAVED reaching restore_panel_state and TEXT reaching
  // show_panel_message.
  std::string out = run_handler(5040,
                                "result get_saved_panel_state SAVED\nresult get_saved_panel_message TEXT\n"
                                "result detach_form_builder DETACHED\n");
  // The last call's result, DETACHED, becomes the handler's value. Key 5041 and the form function
  // are the same pair the open handler passes to attach_form_builder.
  EXPECT_EQ(out, lines({
                     "get_saved_panel_state",
                     "restore_panel_state SAVED",
                     "get_saved_panel_message",
                     "show_panel_message TEXT",
                     "detach_form_builder 5041 #<function multi_option_round_form>",
                     "=> DETACHED",
                 }));
}

// Key 5042 is the open handler. It attaches the form builder first, lays out the rows in table
// order, and ends by hiding one subsection and showing the other.
TEST(MultiOptionRoundHandlers, OpenLaysOutThePanelAndEndsWithTheSubsections) {
  // Setting multi_option_round_mode_value before the call shows that the mode item is filled from
  // that variable: MODE reappears in set_mode_item_value.
  std::string out = run_handler(5042, "set multi_option_round_mode_value MODE\nresult show_form_subsection SHOWN\n");
  // Each row starts with begin_panel_row. Its labels come in the table's order, which is sometimes
  // the row key first (5043, 5044) and sometimes the other label first (5046, 5045).
  EXPECT_EQ(out, lines({
                     "attach_form_builder 5041 #<function multi_option_round_form>",
                     "begin_panel_row 5043",
                     "add_panel_row_label 5043",
                     "add_panel_row_label 5044",
                     "begin_panel_row 5045",
                     "add_panel_row_label 5046",
                     "add_panel_row_label 5045",
                     "begin_panel_row 5047",
                     "add_panel_row_label 5047",
                     "add_panel_row_label 5048",
                     "begin_panel_row 5049",
                     "add_panel_row_label 5049",
                     "add_panel_row_label 5050",
                     "add_panel_separator",
                     "begin_panel_row 5051",
                     "add_panel_row_label 5051",
                     "add_panel_row_label 5052",
                     "add_insert_separator",
                     "begin_panel_row 5053",
                     "add_panel_row_label 5054",
                     "add_panel_row_label 5053",
                     "begin_panel_row 5055",
                     "add_panel_row_label 5056",
                     "add_panel_row_label 5055",
                     "begin_panel_row 5057",
                     "add_panel_row_label 5057",
                     "add_panel_row_label 5058",
                     "add_mode_item 5059",
                     "set_mode_item_value MODE",
                     "begin_panel_row 5060",
                     "add_panel_row_label 5060",
                     "add_panel_row_label 5061",
                     "begin_panel_row 5062",
                     "add_panel_row_label 5062",
                     "add_panel_row_label 5063",
                     "begin_panel_row 5064",
                     "add_panel_row_label 5064",
                     "end_panel_layout",
                     "hide_form_subsection 5065",
                     "show_form_subsection 5066",
                     "=> SHOWN",
                 }));
}

// The switch of step 7: the option chosen in the option field, found in the
// handler's option list at position P, shows element P of its subsection
// list after hiding the other; a position it does not find changes nothing.
TEST(MultiOptionRoundHandlers, TheSwitchShowsTheSubsectionOfTheChosenOption) {
  // One case per value that find_list_position is made to return.
  struct Case {
    const char* position;
    // These are the hide/show calls expected between the position lookup and the closing message.
    // The list is empty when no position is found.
    std::vector<std::string> switched;
  } cases[] = {
      {"0",
       {"hide_form_subsection multi_option_round_selection_subsection",
        "show_form_subsection multi_option_round_pick_subsection"}},
      {"1",
       {"hide_form_subsection multi_option_round_pick_subsection",
        "show_form_subsection multi_option_round_selection_subsection"}},
      {"NIL", {}},
  };
  // Each case runs its own session, so no state carries over from one case to the next.
  for (const Case& k : cases) {
    // The form field comes back as a list with the option after trevix2:c122. The handler passes
    // exactly that element, OPTION, to find_list_position, as the expected lines show.
    std::string out =
        run_handler(4857, "result get_form_field (trevix2:c118 OTHER trevix2:c122 OPTION)\nresult find_list_position " +
                              std::string(k.position) + "\nresult show_panel_message SHOWN\n");
    // These two lookups happen in every case. The position case only changes what follows them.
    std::vector<std::string> expected = {
        "get_form_field 182 4943",
        "find_list_position OPTION 5210 5167 #<function string_equal>",
    };
    // With position 0, the pick subsection is shown. With position 1, the selection subsection is
    // shown. With NIL, nothing between the lookup and the message changes.
    expected.insert(expected.end(), k.switched.begin(), k.switched.end());
    // The message is shown even when no option matched, so the switch never cuts the handler
    // short.
    expected.push_back("show_panel_message 5212");
    expected.push_back("=> SHOWN");
    // Streaming the position names the failing case in the report.
    EXPECT_EQ(out, lines(expected)) << k.position;
  }
}

// Key 4852 is step one. Each field item is built from the form field read just before it.
TEST(MultiOptionRoundHandlers, StepOneShowsEveryFieldWithTheSwitchInBetween) {
  // "results" gives successive calls to get_form_field successive values. The first call yields
  // SHOWN, the second yields the option list, and the next four yield V2 to V5. Each of V2 to V5
  // feeds a pair of choice items.
  std::string out = run_handler(4852,
                                "results get_form_field SHOWN | (trevix2:c122 CHOSEN) | V2 | V3 | V4 | V5\n"
                                "result find_list_position 0\n");
  // The second get_form_field call comes from inside the switch. That is why the option list, not
  // V2, is what reaches find_list_position.
  EXPECT_EQ(out, lines({
                     "add_form_entry_item 5161 4989 4941",
                     "get_form_field 182 4943",
                     "add_choice_entry_item 5162 4996 5163 SHOWN",
                     "begin_panel_row 5164",
                     // the switch reads the option field anew
                     "get_form_field 182 4943",
                     "find_list_position CHOSEN 5165 5167 #<function string_equal>",
                     "hide_form_subsection multi_option_round_selection_subsection",
                     "show_form_subsection multi_option_round_pick_subsection",
                     "add_form_entry_item 5168 4999 4945",
                     "add_form_entry_item 5169 5004 4947",
                     "add_linked_option_item 4809 5004 4947 4860 5170 5171 NIL 5084 NIL",
                     "add_form_entry_item 5172 5029 4949",
                     "add_linked_option_item 4809 5029 4949 4859 5173 5174 NIL 5092 NIL",
                     "get_form_field 182 4951",
                     "add_choice_entry_item 5175 5007 5176 V2",
                     "begin_panel_row 5177",
                     "add_choice_entry_item 5178 5007 5179 V2",
                     "begin_panel_row 5180",
                     "get_form_field 182 4951",
                     "add_choice_entry_item 5181 5007 5182 V3",
                     "begin_panel_row 5183",
                     "add_choice_entry_item 5184 5007 5185 V3",
                     "begin_panel_row 5186",
                     "get_form_field 182 4952",
                     "add_choice_entry_item 5187 5010 5188 V4",
                     "begin_panel_row 5189",
                     "add_choice_entry_item 5190 5010 5191 V4",
                     "begin_panel_row 5192",
                     "get_form_field 182 4952",
                     "add_choice_entry_item 5193 5010 5194 V5",
                     "begin_panel_row 5195",
                     "add_choice_entry_item 5196 5010 5197 V5",
                     "begin_panel_row 5198",
                     "add_form_entry_item 5199 5013 4953",
                     "add_form_entry_item 5200 5013 4953",
                     "add_flag_entry_item 5201 5018 4955",
                     "add_flag_entry_item 5202 5018 4955",
                     "add_form_entry_item 5203 5021 4957",
                     "add_form_entry_item 5204 5024 4959",
                     "=> NIL",
                 }));
}

// Key 4862 shows both linked options and returns the result of placing the insert.
TEST(MultiOptionRoundHandlers, SelectionTokenShowsBothOptionsAndPlacesTheInsert) {
  std::string out = run_handler(4862, "result place_panel_insert PLACED\n");
  // The insert's placement is passed as one literal list, exactly as the handler's table writes
  // it.
  EXPECT_EQ(out, lines({
                     "add_form_entry_item 5243 5029 4949",
                     "add_linked_option_item 4809 5029 4949 4859 5244 5245 NIL 5092 NIL",
                     "show_panel_message 5246",
                     "begin_panel_row 5247",
                     "add_linked_option_item 4809 5004 4947 4860 5248 5249 NIL 5084 NIL",
                     "place_panel_insert (5250 617 -210 -50)",
                     "=> PLACED",
                 }));
}

// Keys 4916 and 4918 run the same sequence of steps over different blocks of constants.
TEST(MultiOptionRoundHandlers, AcceptedRowShowsTheTotalAndTheModeItem) {
  for (int key : {4916, 4918}) {
    // t is the row's first constant, and its six items use t+1 to t+6. For key 4918, t is 5321, so
    // the row is 5321 and the items are 5322 to 5327. For key 4916, the items are 5315 to 5320.
    int t = key == 4916 ? 5314 : 5321;
    // The mode item again takes its value from multi_option_round_mode_value. The handler returns
    // what set_mode_item_value returns.
    std::string out = run_handler(key, "set multi_option_round_mode_value MODE\nresult set_mode_item_value SET\n");
    // Streaming the key tells which of the two handlers failed.
    EXPECT_EQ(out, lines({
                       "begin_panel_row " + std::to_string(t),
                       "add_form_entry_item " + std::to_string(t + 1) + " 5013 4953",
                       "add_form_entry_item " + std::to_string(t + 2) + " 5013 4953",
                       "add_flag_entry_item " + std::to_string(t + 3) + " 5018 4955",
                       "add_flag_entry_item " + std::to_string(t + 4) + " 5018 4955",
                       "add_form_entry_item " + std::to_string(t + 5) + " 5021 4957",
                       "add_form_entry_item " + std::to_string(t + 6) + " 5024 4959",
                       "add_mode_item 5059",
                       "set_mode_item_value MODE",
                       "=> SET",
                   }))
        << key;
  }
}

// The parts are shown in the order first, second after the first changed,
// and second, first after the second changed.
TEST(MultiOptionRoundHandlers, ThePartsFollowTheOneThatChanged) {
  // Key 4925 runs after the first part changes. It shows field 5021 before 5024, each item drawing
  // its label from the row 5329 block.
  EXPECT_EQ(run_handler(4925), lines({
                                   "begin_panel_row 5329",
                                   "add_form_entry_item 5330 5021 4957",
                                   "add_form_entry_item 5331 5024 4959",
                                   "=> NIL",
                               }));
  // Key 4932 runs after the second part changes. It gives the reverse order, with 5024 first, and
  // its labels come from the 5336 block.
  EXPECT_EQ(run_handler(4932), lines({
                                   "begin_panel_row 5336",
                                   "add_form_entry_item 5337 5024 4959",
                                   "add_form_entry_item 5338 5021 4957",
                                   "=> NIL",
                               }));
}

// Key 4867 hands the mode item's constant, 5059, to trigger_mode_helper. It then shows message
// 5313, whose result is the handler's value.
TEST(MultiOptionRoundHandlers, ModeTriggerRunsTheHelperByItsSymbol) {
  // The script makes only show_panel_message return a value, so SHOWN being returned shows the
  // message call is the handler's last.
  EXPECT_EQ(run_handler(4867, "result show_panel_message SHOWN\n"), lines({
                                                                        "trigger_mode_helper 5059",
                                                                        "show_panel_message 5313",
                                                                        "=> SHOWN",
                                                                    }));
  // Steps 2 and 3 make no call.
  EXPECT_EQ(run_handler(4853), "=> NIL\n");
  // Key 4873, like 4853, makes no host call at all and returns NIL.
  EXPECT_EQ(run_handler(4873), "=> NIL\n");
}

}  // namespace
