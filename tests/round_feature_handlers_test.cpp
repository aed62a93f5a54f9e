// The step handlers of round_feature_command and round_feature_subpanel_command,
// run by key through session scripts.  Expected calls are written from the
// commands' handler tables: a bare number in an expected line is constant N
// of trevix2 (it prints as trevix2:cN), so each line reads like its table row.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "tests/support.h"

namespace {

// Runs each handler of round_feature_command and round_feature_subpanel_command by its key with
// run_handler, and compares the traced operations line by line with the expected calls. The
// result, results and default lines of each setup script what the host operations return. Each
// expected trace ends with "=>" and the handler's values, or with "!!" and an error. expect_steps
// runs the step handlers from a table. Two tests call handlers through host:: directly, to watch
// the symbol lookup and the argument check.
constexpr auto K = test::numbered_constants;
// Expected traces are vectors with one entry per traced line, the last entry being the "=>" or
// "!!" line.
constexpr auto lines = test::numbered_lines;
using test::run_handler;

// ------------------------------------------------------------ show-all

TEST(RoundFeatureHandlers, ShowAllShowsEveryParameterReadingEachChoiceFieldAnew) {
  // The six get_form_field values are used in call order, so each add_choice_entry_item shows
  // which read fed it: V1 and V2 for angle, V3 and V4 for size, V5 and V6 for type. Every
  // begin_panel_row answers ROW, and the closing row is the last call, so ROW is the handler's
  // value.
  std::string out = run_handler(278,
                                "results get_form_field V1 | V2 | V3 | V4 | V5 | V6\n"
                                "default begin_panel_row ROW\n");
  // Each choice item has its own get_form_field call just before it, and each choice parameter
  // ends with an extra begin_panel_row that adds nothing; plain fields keep two items per row,
  // e.g. 433 and 434 both under 286.
  EXPECT_EQ(out, lines({
                     "begin_panel_row 432",  // round_feature_window_param
                     "add_field_item 433 286",
                     "add_field_item 434 286",
                     "begin_panel_row 435",  // round_feature_object_param
                     "add_form_entry_item 436 363 288",
                     "add_form_entry_item 437 363 288",
                     "add_panel_separator",
                     "begin_panel_row 438",  // round_feature_position_param
                     "add_form_entry_item 439 366 290",
                     "add_form_entry_item 440 366 290",
                     "begin_panel_row 441",  // round_feature_marked_param
                     "add_form_entry_item 442 370 294",
                     "add_linked_option_item 107 370 294 186 443 444 NIL NIL NIL",
                     "add_form_entry_item 445 370 294",
                     "add_linked_option_item 107 370 294 186 446 447 NIL NIL NIL",
                     "add_panel_separator",
                     "begin_panel_row 448",  // selection_param
                     "add_form_entry_item 449 374 296",
                     "add_linked_option_item 107 374 296 183 450 451 NIL NIL NIL",
                     "add_form_entry_item 452 374 296",
                     "add_linked_option_item 107 374 296 183 453 454 NIL NIL NIL",
                     "add_insert_separator",
                     "begin_panel_row 455",  // round_feature_angle_param
                     "get_form_field 182 298",
                     "add_choice_entry_item 456 379 457 V1",
                     "begin_panel_row 458",
                     "get_form_field 182 298",
                     "add_choice_entry_item 459 379 460 V2",
                     "begin_panel_row 461",
                     "begin_panel_row 462",  // round_feature_size_param
                     "get_form_field 182 300",
                     "add_choice_entry_item 463 381 464 V3",
                     "begin_panel_row 465",
                     "get_form_field 182 300",
                     "add_choice_entry_item 466 381 467 V4",
                     "begin_panel_row 468",
                     "begin_panel_row 469",  // round_feature_type_param
                     "get_form_field 182 302",
                     "add_choice_entry_item 470 383 471 V5",
                     "begin_panel_row 472",
                     "get_form_field 182 302",
                     "add_choice_entry_item 473 383 474 V6",
                     "begin_panel_row 475",
                     "begin_panel_row 476",  // round_feature_amount_param
                     "add_form_entry_item 477 385 304",
                     "add_linked_option_item 107 385 304 200 478 479 NIL NIL NIL",
                     "add_form_entry_item 480 385 304",
                     "add_linked_option_item 107 385 304 200 481 482 NIL NIL NIL",
                     "begin_panel_row 483",  // round_feature_end_profile_param
                     "add_field_item 484 306",
                     "add_field_item 485 306",
                     "begin_panel_row 486",  // round_feature_extra_circle_param
                     "add_field_item 487 308",
                     "add_field_item 488 308",
                     "begin_panel_row 489",  // closing_param, the tail call
                     "=> ROW",
                 }));
}

TEST(RoundFeatureHandlers, SubpanelShowAllEndsEachGroupWithItsRecordKey) {
  // The final call is add_record_key_item 1078, so the handler returns KEY, the default value,
  // once A and B have been handed out.
  std::string out = run_handler(886,
                                "results get_form_field V1 | V2\n"
                                "result add_record_key_item A | B\n"
                                "default add_record_key_item KEY\n");
  // The last operand of each record key goes up by two, from 891 for group 1 to 913 for group 12;
  // groups without a second or third label pass NIL in those places, e.g. 1007 NIL NIL for the
  // window.
  EXPECT_EQ(out, lines({
                     "begin_panel_row 1004",  // 1 window
                     "add_field_item 1005 890",
                     "add_field_item 1006 890",
                     "add_record_key_item 1007 NIL NIL 891",
                     "begin_panel_row 1008",  // 2 object
                     "add_form_entry_item 1009 945 892",
                     "add_form_entry_item 1010 945 892",
                     "add_record_key_item 1011 1012 NIL 893",
                     "add_panel_separator",
                     "begin_panel_row 1013",  // 3 position
                     "add_form_entry_item 1014 947 894",
                     "add_form_entry_item 1015 947 894",
                     "add_record_key_item 1016 1017 NIL 895",
                     "begin_panel_row 1018",  // 4 marked
                     "add_form_entry_item 1019 949 896",
                     "add_linked_option_item 791 949 896 823 1020 1021 NIL 1022 NIL",
                     "add_form_entry_item 1023 949 896",
                     "add_linked_option_item 791 949 896 823 1024 1025 NIL 1022 NIL",
                     "add_record_key_item 1026 1027 1028 897",
                     "add_panel_separator",
                     "begin_panel_row 1029",  // 5 selection
                     "add_form_entry_item 1030 951 898",
                     "add_linked_option_item 791 951 898 822 1031 1032 NIL 1022 NIL",
                     "add_form_entry_item 1033 951 898",
                     "add_linked_option_item 791 951 898 822 1034 1035 NIL 1022 NIL",
                     "add_record_key_item 1036 1037 1038 899",
                     "add_insert_separator",
                     "begin_panel_row 1039",  // 6 type
                     "get_form_field 182 900",
                     "add_choice_entry_item 1040 955 1041 V1",
                     "begin_panel_row 1042",
                     "get_form_field 182 900",
                     "add_choice_entry_item 1043 955 1044 V2",
                     "begin_panel_row 1045",
                     "add_record_key_item 1046 1047 NIL 901",
                     "begin_panel_row 1048",  // 7 main size
                     "add_form_entry_item 1049 959 902",
                     "add_form_entry_item 1050 959 902",
                     "add_record_key_item 1051 1052 NIL 903",
                     "begin_panel_row 1053",  // 8 amount
                     "add_form_entry_item 1054 961 904",
                     "add_linked_option_item 791 961 904 829 1055 1056 NIL 1022 NIL",
                     "add_form_entry_item 1057 961 904",
                     "add_linked_option_item 791 961 904 829 1058 1059 NIL 1022 NIL",
                     "add_record_key_item 1060 1061 1062 905",
                     "begin_panel_row 1063",  // 9 end profile
                     "add_field_item 1064 906",
                     "add_field_item 1065 906",
                     "add_record_key_item 1066 NIL NIL 907",
                     "begin_panel_row 1067",  // 10 second size
                     "add_form_entry_item 1068 969 908",
                     "add_form_entry_item 1069 969 908",
                     "add_record_key_item 1070 1071 NIL 909",
                     "begin_panel_row 1072",  // 11 second amount
                     "add_form_entry_item 1073 971 910",
                     "add_form_entry_item 1074 971 910",
                     "add_record_key_item 1075 1076 NIL 911",
                     "begin_panel_row 1077",  // 12 closing
                     "add_record_key_item 1078 NIL NIL 913",
                     "=> KEY",
                 }));
}

// ------------------------------------------------------------ open and close

TEST(RoundFeatureHandlers, OpenAttachesTheFormAndLaysOutOneRowPerParameter) {
  // The form builder is attached before any row. In the three choice rows (421, 423, 425) another
  // label comes first and the row's own label second. The handler returns the value of
  // end_panel_layout.
  EXPECT_EQ(run_handler(411, "result end_panel_layout LAID OUT\n"),
            lines({
                "attach_form_builder 410 #<function round_feature_form>",
                "begin_panel_row 412",
                "add_panel_row_label 412",
                "begin_panel_row 413",
                "add_panel_row_label 413",
                "add_panel_row_label 414",
                "add_panel_separator",
                "begin_panel_row 415",
                "add_panel_row_label 415",
                "add_panel_row_label 416",
                "begin_panel_row 417",
                "add_panel_row_label 417",
                "add_panel_row_label 418",
                "add_panel_separator",
                "begin_panel_row 419",
                "add_panel_row_label 419",
                "add_panel_row_label 420",
                "add_insert_separator",
                "begin_panel_row 421",
                "add_panel_row_label 422",
                "add_panel_row_label 421",
                "begin_panel_row 423",
                "add_panel_row_label 424",
                "add_panel_row_label 423",
                "begin_panel_row 425",
                "add_panel_row_label 426",
                "add_panel_row_label 425",
                "begin_panel_row 427",
                "add_panel_row_label 427",
                "add_panel_row_label 428",
                "begin_panel_row 429",
                "add_panel_row_label 429",
                "begin_panel_row 430",
                "add_panel_row_label 430",
                "begin_panel_row 431",
                "add_panel_row_label 431",
                "end_panel_layout",
                "=> LAID OUT",
            }));
}

TEST(RoundFeatureHandlers, SubpanelOpenLaysOutItsRowsThenHidesSubsection1003) {
  // The subpanel ends on hide_form_subsection after the layout, so it returns that call's value
  // HIDDEN, not LAID.
  EXPECT_EQ(run_handler(981, "result end_panel_layout LAID\nresult hide_form_subsection HIDDEN\n"),
            lines({
                "attach_form_builder 980 #<function round_feature_subpanel_form>",
                "begin_panel_row 982",
                "add_panel_row_label 982",
                "begin_panel_row 983",
                "add_panel_row_label 983",
                "add_panel_row_label 984",
                "add_panel_separator",
                "begin_panel_row 985",
                "add_panel_row_label 985",
                "add_panel_row_label 986",
                "begin_panel_row 987",
                "add_panel_row_label 987",
                "add_panel_row_label 988",
                "add_panel_separator",
                "begin_panel_row 989",
                "add_panel_row_label 989",
                "add_panel_row_label 990",
                "add_insert_separator",
                "begin_panel_row 991",
                "add_panel_row_label 992",
                "add_panel_row_label 991",
                "begin_panel_row 993",
                "add_panel_row_label 993",
                "add_panel_row_label 994",
                "begin_panel_row 995",
                "add_panel_row_label 995",
                "add_panel_row_label 996",
                "begin_panel_row 997",
                "add_panel_row_label 997",
                "begin_panel_row 998",
                "add_panel_row_label 998",
                "add_panel_row_label 999",
                "begin_panel_row 1000",
                "add_panel_row_label 1000",
                "add_panel_row_label 1001",
                "begin_panel_row 1002",
                "add_panel_row_label 1002",
                "end_panel_layout",
                "hide_form_subsection 1003",
                "=> HIDDEN",
            }));
}

TEST(RoundFeatureHandlers, CloseRestoresTheSavedStateAndMessageThenDetachesTheForm) {
  // Each close handler's key, paired with the detach line that names its own builder constant and
  // form function.
  struct Case {
    int key;
    const char* detach;
  } cases[] = {
      {408, "detach_form_builder 410 #<function round_feature_form>"},
      {979, "detach_form_builder 980 #<function round_feature_subpanel_form>"},
  };
  for (const Case& c : cases) {
    // The saved state and the saved message each pass straight into the matching restore or show
    // call. Both words after detach_form_builder come back as the handler's values, shown as "=>
    // DETACHED TOO".
    std::string out = run_handler(c.key,
                                  "result get_saved_panel_state STATE\n"
                                  "result get_saved_panel_message \"saved text\"\n"
                                  "result detach_form_builder DETACHED TOO\n");
    EXPECT_EQ(out, lines({
                       "get_saved_panel_state",
                       "restore_panel_state STATE",
                       "get_saved_panel_message",
                       "show_panel_message \"saved text\"",
                       c.detach,
                       "=> DETACHED TOO",
                   }))
        << c.key;
  }
}

TEST(RoundFeatureHandlers, OpenAndCloseFetchTheFormFunctionAnewInEachRun) {
  // The session only loads trevix2; the runs below go through host:: with their own trace sink, so
  // the symbol can be changed between two runs of the same handler.
  test::run_session("trace off\nload trevix2\n");
  std::vector<std::string> trace;
  host::set_trace_level(host::TraceLevel::ops);
  // Naming trevix2 here makes the traced constants print as trevix2:cN, matching what K produces
  // for the expected lines.
  host::set_trace_constants("trevix2");
  host::set_trace_sink([&](const std::string& line) { trace.push_back(line); });
  LAOBJ* open_key = host::module_constant("trevix2", 411);
  LAOBJ* close_key = host::module_constant("trevix2", 408);
  host::run_handler(open_key);
  // Another function now stands under the form function's symbol.
  LAOBJ* form_symbol = host::intern("round_feature_form");
  // Puts an empty function named replacement_form in the symbol's function cell; the second open
  // and the close then name it, which shows that both handlers read the symbol on each run rather
  // than keeping the function from the first run.
  host::as_symbol(form_symbol, "test")->function = host::make_function(
      +[] {}, host::intern("replacement_form"), host::nil());
  host::run_handler(open_key);
  host::run_handler(close_key);
  // Clearing the sink and the constants stops later traces from writing into this local vector.
  host::set_trace_sink({});
  host::set_trace_constants("");
  // Only attach and detach lines are compared; the row and label calls of open are ignored.
  std::vector<std::string> builders;
  for (const std::string& line : trace)
    if (line.find("form_builder") != std::string::npos) builders.push_back(line);
  EXPECT_EQ(builders, (std::vector<std::string>{
                          K("attach_form_builder 410 #<function round_feature_form>"),
                          K("attach_form_builder 410 #<function replacement_form>"),
                          K("detach_form_builder 410 #<function replacement_form>"),
                      }));
}

// ------------------------------------------------------------ tag handlers

TEST(RoundFeatureHandlers, TagHandlersHandTheSecondTagToTheHostAndReturnItsValues) {
  // Each tag handler's key and its one expected call: the first and second handler of a command
  // pass the same constant (491 or 1080) to different operations.
  struct Case {
    int key;
    const char* call;
  } cases[] = {
      {490, "notify_panel_tag_first 491"},
      {492, "notify_panel_tag_second 491"},
      {1079, "notify_panel_tag_first 1080"},
      {1081, "notify_panel_tag_second 1080"},
  };
  for (const Case& c : cases) {
    // The operation name is the call text up to its first space, e.g. "notify_panel_tag_second
    // 491" gives "notify_panel_tag_second".
    std::string op = std::string(c.call).substr(0, std::string(c.call).find(' '));
    // Both scripted values must reach the "=>" line, so the handler passes on every value of its
    // tail call.
    EXPECT_EQ(run_handler(c.key, "result " + op + " FIRST SECOND\n"), lines({c.call, "=> FIRST SECOND"})) << c.key;
  }
}

// ------------------------------------------------------------ step handlers

// One step handler: its key, the operation whose values it returns (its tail
// call; none for a handler without calls) and its calls.  Every choice field
// reads as F.
struct StepCase {
  // Label used only in failure messages.
  const char* handler;
  int key;
  const char* last;
  // Expected calls in order, without the result line that expect_steps adds.
  std::vector<std::string> calls;
};

// Builds the setup and the expected trace for each case: every choice field reads as F, the tail
// operation answers LAST, and the result line goes last. For key 178 the setup is "default
// get_form_field F" plus "default show_panel_message LAST", and the expected trace is
// {"show_panel_message 548", "=> LAST"}.
void expect_steps(const std::vector<StepCase>& cases) {
  for (const StepCase& c : cases) {
    std::string setup = "default get_form_field F\n";
    std::vector<std::string> expected = c.calls;
    // An empty last marks a handler with no tail call, whose value is then expected to be NIL.
    if (*c.last != '\0') {
      setup += std::string("default ") + c.last + " LAST\n";
      expected.push_back("=> LAST");
    } else {
      expected.push_back("=> NIL");
    }
    // c.handler names the failing case, since the keys alone say little.
    EXPECT_EQ(run_handler(c.key, setup), lines(expected)) << c.handler;
  }
}

// clang-format off
TEST(RoundFeatureHandlers, StepHandlersOfEachKindMakeTheirCallsInOrder) {
  // One handler of each kind. Refreshes start with update_command_values 107 and read each choice
  // field just before its item. Noop handlers make no calls. Step 33 puts field 304 between the
  // two 306 fields, and step 40 begins a row before its refresh.
  expect_steps({
      {"round_feature_on_step_1 (refresh)", 170, "add_field_item",
       {
           "update_command_values 107",
           "get_form_field 182 298",
           "add_choice_entry_item 493 379 494 F",
           "get_form_field 182 300",
           "add_choice_entry_item 495 381 496 F",
           "get_form_field 182 302",
           "add_choice_entry_item 497 383 498 F",
           "add_field_item 499 286",
           "add_field_item 500 286",
           "add_form_entry_item 501 363 288",
           "add_form_entry_item 502 366 290",
           "add_form_entry_item 503 370 294",
           "add_linked_option_item 107 370 294 186 504 505 NIL NIL NIL",
           "add_form_entry_item 506 374 296",
           "add_linked_option_item 107 374 296 183 507 508 NIL NIL NIL",
           "get_form_field 182 298",
           "add_choice_entry_item 509 379 510 F",
           "begin_panel_row 511",
           "get_form_field 182 300",
           "add_choice_entry_item 512 381 513 F",
           "begin_panel_row 514",
           "get_form_field 182 302",
           "add_choice_entry_item 515 383 516 F",
           "begin_panel_row 517",
           "add_form_entry_item 518 385 304",
           "add_linked_option_item 107 385 304 200 519 520 NIL NIL NIL",
           "add_field_item 521 306",
           "add_field_item 522 306",
           "add_field_item 523 308",
           "add_field_item 524 308",
       }},
      {"round_feature_on_step_2 (noop)", 173, "", {}},
      {"round_feature_on_step_36 (noop)", 205, "", {}},
      {"round_feature_on_step_8 (message)", 178, "show_panel_message", {"show_panel_message 548"}},
      {"round_feature_on_step_14 (rows and message)", 190, "add_linked_option_item",
       {
           "add_form_entry_item 582 370 294",
           "add_linked_option_item 107 370 294 186 583 584 NIL NIL NIL",
           "show_panel_message 585",
           "begin_panel_row 586",
           "add_linked_option_item 107 374 296 183 587 588 NIL NIL NIL",
       }},
      {"round_feature_on_step_17 (insert)", 192, "place_panel_insert",
       {
           "add_form_entry_item 609 374 296",
           "add_linked_option_item 107 374 296 183 610 611 NIL NIL NIL",
           "show_panel_message 612",
           "begin_panel_row 613",
           "add_linked_option_item 107 370 294 186 614 615 NIL NIL NIL",
           "place_panel_insert (616 617 -210 -50)",
       }},
      {"round_feature_on_step_33 (refresh, amount between end profiles)", 272, "add_field_item",
       {
           "update_command_values 107",
           "get_form_field 182 298",
           "add_choice_entry_item 731 379 732 F",
           "get_form_field 182 300",
           "add_choice_entry_item 733 381 734 F",
           "get_form_field 182 302",
           "add_choice_entry_item 735 383 736 F",
           "add_field_item 737 306",
           "add_field_item 738 304",
           "add_field_item 739 306",
       }},
      {"round_feature_on_step_40 (row before the refresh)", 207, "add_choice_entry_item",
       {
           "begin_panel_row 781",
           "update_command_values 107",
           "get_form_field 182 298",
           "add_choice_entry_item 782 379 783 F",
           "get_form_field 182 300",
           "add_choice_entry_item 784 381 785 F",
           "get_form_field 182 302",
           "add_choice_entry_item 786 383 787 F",
       }},
  });
}

TEST(RoundFeatureHandlers, SubpanelStepHandlersOfEachKindMakeTheirCallsInOrder) {
  // Most subpanel handlers end a group with add_record_key_item, with the same trailing operand as
  // in show-all, e.g. 891 after the window fields in step 5. Steps 14 and 17 match the main
  // command's, with 791 where it has 107 and 1022 where it passes NIL.
  expect_steps({
      {"round_feature_subpanel_on_step_3 (noop)", 836, "", {}},
      {"round_feature_subpanel_on_step_5 (field rows)", 837, "add_record_key_item",
       {
           "add_field_item 1128 890",
           "add_field_item 1129 890",
           "add_record_key_item 1130 NIL NIL 891",
       }},
      {"round_feature_subpanel_on_step_9 (rows)", 843, "add_panel_separator",
       {
           "begin_panel_row 1136",
           "add_form_entry_item 1137 945 892",
           "add_record_key_item 1138 1139 NIL 893",
           "add_panel_separator",
       }},
      {"round_feature_subpanel_on_step_14 (rows and message)", 824, "add_linked_option_item",
       {
           "add_form_entry_item 1153 949 896",
           "add_linked_option_item 791 949 896 823 1154 1155 NIL 1022 NIL",
           "show_panel_message 1156",
           "begin_panel_row 1157",
           "add_linked_option_item 791 951 898 822 1158 1159 NIL 1022 NIL",
       }},
      {"round_feature_subpanel_on_step_17 (insert)", 825, "place_panel_insert",
       {
           "add_form_entry_item 1174 951 898",
           "add_linked_option_item 791 951 898 822 1175 1176 NIL 1022 NIL",
           "show_panel_message 1177",
           "begin_panel_row 1178",
           "add_linked_option_item 791 949 896 823 1179 1180 NIL 1022 NIL",
           "place_panel_insert (1181 617 -210 -50)",
       }},
      {"round_feature_subpanel_on_step_18 (link rows)", 856, "add_insert_separator",
       {
           "begin_panel_row 1182",
           "add_form_entry_item 1183 951 898",
           "add_linked_option_item 791 951 898 822 1184 1185 NIL 1022 NIL",
           "add_record_key_item 1186 1187 1188 899",
           "add_insert_separator",
       }},
      {"round_feature_subpanel_on_step_22 (value rows)", 864, "add_record_key_item",
       {
           "begin_panel_row 1207",
           "get_form_field 182 900",
           "add_choice_entry_item 1208 955 1209 F",
           "begin_panel_row 1210",
           "add_form_entry_item 1211 969 908",
           "add_form_entry_item 1212 971 910",
           "add_record_key_item 1213 1214 NIL 901",
       }},
      {"round_feature_subpanel_on_step_31 (end profile around the amount)", 1252, "add_record_key_item",
       {
           "add_field_item 1253 906",
           "add_field_item 1254 904",
           "add_field_item 1255 906",
           "add_record_key_item 1256 NIL NIL 907",
       }},
      {"round_feature_subpanel_on_step_36 (message)", 834, "show_panel_message", {"show_panel_message 1268"}},
      {"round_feature_subpanel_on_step_39 (a row and the closing record key)", 835, "add_record_key_item",
       {
           "begin_panel_row 1277",
           "add_record_key_item 1278 NIL NIL 913",
       }},
  });
}
// clang-format on

// ------------------------------------------------------ subsection switch

// The option values of the type's choices, as the data file holds them.
const char* const second_type_text = "\"round_feature_subpanel_second_type\"";

// A choice field's value: an option's property list with `chosen` under
// choice_option_key (122).
std::string option_with(const std::string& chosen) {
  // Only the value under c122 changes; the other three keys hold fixed values, so
  // option_with("trevix2:c800") ends in "trevix2:c122 trevix2:c800)".
  return "(trevix2:c116 trevix2:c797 trevix2:c118 trevix2:c798 trevix2:c120 trevix2:c799 trevix2:c122 " + chosen + ")";
}

TEST(RoundFeatureHandlers, SwitchShowsTheSubsectionOnlyForTheSecondTypeOption) {
  // Each case gives a field value and the show or hide call on subsection 1196 that it must cause.
  struct Case {
    const char* what;
    std::string field_value;
    const char* subsection_call;
  } cases[] = {
      {"a text equal to the second option's", option_with(second_type_text), "show_form_subsection 1196"},
      {"the second option's own constant", option_with("trevix2:c800"), "show_form_subsection 1196"},
      {"the first option", option_with("trevix2:c796"), "hide_form_subsection 1196"},
      {"another text", option_with("\"round_feature_subpanel_second\""), "hide_form_subsection 1196"},
      {"the second text under another key",
       "(trevix2:c120 " + std::string(second_type_text) + " trevix2:c122 trevix2:c796)", "hide_form_subsection 1196"},
      {"an empty field", "NIL", "hide_form_subsection 1196"},
  };
  // Whatever the field holds, the handler reads field 900 once, makes one show or hide call on
  // 1196, and ends on show_panel_message 1197, whose value it returns. Only c800 or text equal to
  // second_type_text under c122 shows the subsection; the same text under c120, the first option
  // c796, another text and NIL all hide it.
  for (const Case& c : cases) {
    std::string out =
        run_handler(826, "result get_form_field " + c.field_value + "\nresult show_panel_message SHOWN\n");
    EXPECT_EQ(out, lines({
                       "get_form_field 182 900",
                       c.subsection_call,
                       "show_panel_message 1197",
                       "=> SHOWN",
                   }))
        << c.what;
  }
}

TEST(RoundFeatureHandlers, SwitchGoesOnWithTheSameCallsWhicheverWayItTurns) {
  struct Case {
    std::string chosen;
    const char* subsection_call;
  } cases[] = {
      {"trevix2:c800", "show_form_subsection 1198"},
      {"trevix2:c796", "hide_form_subsection 1198"},
  };
  for (const Case& c : cases) {
    // The first read feeds the switch and the second (V2) feeds the choice item, so the subsection
    // call is the only line that differs between the cases; all later calls and the NIL result
    // stay the same.
    std::string out = run_handler(862, "results get_form_field " + option_with(c.chosen) + " | V2\n");
    EXPECT_EQ(out, lines({
                       "get_form_field 182 900",
                       c.subsection_call,
                       "begin_panel_row 1199",
                       "get_form_field 182 900",
                       "add_choice_entry_item 1200 955 1201 V2",
                       "begin_panel_row 1202",
                       "add_form_entry_item 1203 969 908",
                       "add_form_entry_item 1204 971 910",
                       "add_record_key_item 1205 1206 NIL 901",
                       "=> NIL",
                   }))
        << c.chosen;
  }
}

TEST(RoundFeatureHandlers, SubpanelFirstStepFollowsGroupsWithTheNextRecordKeyAndSwitchesMidway) {
  // The field reads V first and then the c796 option; only the second read is followed by a
  // subsection call, which hides 1108. Each group is followed by the next group's record key, e.g.
  // the second 890 field is followed by key 893 before the 892 entry.
  std::string out = run_handler(
      816, "results get_form_field V | " + option_with("trevix2:c796") + "\nresult add_record_key_item R\n");
  EXPECT_EQ(out, lines({
                     "add_field_item 1082 890",
                     "add_record_key_item 1083 NIL NIL 891",
                     "add_field_item 1084 890",
                     "add_record_key_item 1085 1086 NIL 893",
                     "add_form_entry_item 1087 945 892",
                     "add_record_key_item 1088 1089 NIL 895",
                     "add_form_entry_item 1090 947 894",
                     "add_record_key_item 1091 1092 1093 897",
                     "add_form_entry_item 1094 949 896",
                     "add_linked_option_item 791 949 896 823 1095 1096 NIL 1022 NIL",
                     "add_record_key_item 1097 1098 1099 899",
                     "add_form_entry_item 1100 951 898",
                     "add_linked_option_item 791 951 898 822 1101 1102 NIL 1022 NIL",
                     "add_record_key_item 1103 1104 NIL 901",
                     "get_form_field 182 900",
                     "add_choice_entry_item 1105 955 1106 V",
                     "begin_panel_row 1107",
                     "get_form_field 182 900",
                     "hide_form_subsection 1108",
                     "add_record_key_item 1109 1110 NIL 903",
                     "add_form_entry_item 1111 959 902",
                     "add_record_key_item 1112 1113 1114 905",
                     "add_form_entry_item 1115 961 904",
                     "add_linked_option_item 791 961 904 829 1116 1117 NIL 1022 NIL",
                     "add_field_item 1118 906",
                     "add_record_key_item 1119 NIL NIL 907",
                     "add_field_item 1120 906",
                     "add_record_key_item 1121 1122 NIL 909",
                     "add_form_entry_item 1123 969 908",
                     "add_record_key_item 1124 1125 NIL 911",
                     "add_form_entry_item 1126 971 910",
                     "add_record_key_item 1127 NIL NIL 913",
                     "=> NIL",
                 }));
}

// ------------------------------------------------------------ failures

TEST(RoundFeatureHandlers, AHandlerCalledWithAnArgumentStopsBeforeAnyCall) {
  // The session loads trevix2 and fills step_handler_table; the handlers are then called directly,
  // so the argument check is seen apart from any script call.
  test::run_session("trace off\nload trevix2\n");
  // The table maps each key constant to a cons whose car is the handler function.
  LAOBJ* table = reinterpret_cast<LSYMBOL*>(host::intern("step_handler_table"))->value;
  std::vector<std::string> trace;
  host::set_trace_level(host::TraceLevel::ops);
  host::set_trace_sink([&](const std::string& line) { trace.push_back(line); });
  // A message handler, a noop handler and a switch handler of each command.
  for (int key : {178, 173, 816, 817}) {
    // Entries are looked up by the module's constant object for each key, not by the bare number.
    LAOBJ* entry = host::hash_get(table, host::module_constant("trevix2", key));
    ASSERT_TRUE(host::is_cons(entry)) << key;
    // Passing one argument (T) to a handler that takes none must fail with the arity error.
    EXPECT_EQ(test::error_of([&] { host::call_function(car(entry), {host::t()}); }),
              "too many arguments: 1 given, 0 expected")
        << key;
  }
  host::set_trace_sink({});
  // An empty trace shows that the arity check comes before any host operation; gtest streams the
  // message only on failure, so front() is read only from a non-empty trace.
  EXPECT_TRUE(trace.empty()) << trace.front();
}

TEST(RoundFeatureHandlers, AnErrorInAHostCallEndsTheHandlerThere) {
  // Key 824 is subpanel step 14 from the step table; the error from show_panel_message ends the
  // trace at that call, so the begin_panel_row and the second linked item that follow it in that
  // table never appear.
  std::string out = run_handler(824, "error show_panel_message no panel\n");
  EXPECT_EQ(out, lines({
                     "add_form_entry_item 1153 949 896",
                     "add_linked_option_item 791 949 896 823 1154 1155 NIL 1022 NIL",
                     "show_panel_message 1156",
                     "!! show_panel_message: no panel",
                 }));
}

}  // namespace
