// The 44 step handlers of round_feature_subpanel_command.  They follow the
// handlers of round_feature_command without its refresh: their item groups
// end with a record key item, three of them show or hide a form subsection by
// the option chosen in the type field, and the open handler ends by hiding
// subsection 1003.  Each handler is its table of panel calls, run by
// kit::run_handler, and one row of the handler table at the end, which the
// module registers.  The rows show the command's parameters by name
// (round_feature_subpanel.h): their load fields, form entries, record keys
// and state fields.
#include "trevix2/commands/panel_roles.h"
#include "trevix2/commands/round_feature_subpanel.h"

namespace trevix2::round_feature_subpanel {
namespace {

using kit::NIL_K;
using kit::PanelCall;
using enum kit::PanelOp;
using enum kit::HandlerKind;

// The switch handlers show their subsection when the option chosen in the
// type field is string= to the value of the type's second choice.
constexpr int second_type_option = 800;

// clang-format off
constexpr kit::PanelCommand panel_command{
    .roles         = &panel_roles,
    .command       = command_symbol,
    .form_function = form_symbol,
    .form_tag      = 980,
    .panel_tag     = 1080,
    .linked_tail   = {kit::NIL_, kit::C(1022), kit::NIL_},
};

// ---------------------------------------------------------- fixed positions
// Columns: op, then its operands a to e (kit::PanelOp says what each means).

constexpr PanelCall on_open[] = {
    {attach},
    {row,                982},   // 1 window
    {label,              982},
    {row,                983},   // 2 object
    {label,              983},
    {label,              984},
    {separator},
    {row,                985},   // 3 position
    {label,              985},
    {label,              986},
    {row,                987},   // 4 marked
    {label,              987},
    {label,              988},
    {separator},
    {row,                989},   // 5 selection
    {label,              989},
    {label,              990},
    {insert_separator},
    {row,                991},   // 6 type
    {label,              992},
    {label,              991},
    {row,                993},   // 7 main size
    {label,              993},
    {label,              994},
    {row,                995},   // 8 amount
    {label,              995},
    {label,              996},
    {row,                997},   // 9 end profile
    {label,              997},
    {row,                998},   // 10 second size
    {label,              998},
    {label,              999},
    {row,               1000},   // 11 second amount
    {label,             1000},
    {label,             1001},
    {row,               1002},   // 12 closing
    {label,             1002},
    {end_layout},
    {hide_subsection,   1003},
};

// Builds the full panel in the same twelve groups and separator places as on_open, each group
// ending with a record_key call. Window and end profile use plain field calls with nil key
// operands b and c. The linked parameters (marked, selection, amount) get two entry-and-linked
// pairs and a record key whose operands a to c are all set. The type group has two choice calls,
// each followed by a row. Closing has only a row and a record key. This table is registered under
// show_all_handler.
constexpr PanelCall on_show_all[] = {
    // op                a     b     c     d     e
    {row,               1004},                          // 1 window
    {field,             1005, window.field},
    {field,             1006, window.field},
    {record_key,        1007, NIL_K, NIL_K, window.record_key},
    {row,               1008},                          // 2 object
    {entry,             1009, object.form_entry, object.field},
    {entry,             1010, object.form_entry, object.field},
    {record_key,        1011, 1012, NIL_K, object.record_key},
    {separator},
    {row,               1013},                          // 3 position
    {entry,             1014, position.form_entry, position.field},
    {entry,             1015, position.form_entry, position.field},
    {record_key,        1016, 1017, NIL_K, position.record_key},
    {row,               1018},                          // 4 marked
    {entry,             1019, marked.form_entry, marked.field},
    {linked,            marked.form_entry, marked.field, marked.state_field, 1020, 1021},
    {entry,             1023, marked.form_entry, marked.field},
    {linked,            marked.form_entry, marked.field, marked.state_field, 1024, 1025},
    {record_key,        1026, 1027, 1028, marked.record_key},
    {separator},
    {row,               1029},                          // 5 selection
    {entry,             1030, selection.form_entry, selection.field},
    {linked,            selection.form_entry, selection.field, selection.state_field, 1031, 1032},
    {entry,             1033, selection.form_entry, selection.field},
    {linked,            selection.form_entry, selection.field, selection.state_field, 1034, 1035},
    {record_key,        1036, 1037, 1038, selection.record_key},
    {insert_separator},
    {row,               1039},                          // 6 type
    {choice,            1040, type.form_entry, 1041, type.field},
    {row,               1042},
    {choice,            1043, type.form_entry, 1044, type.field},
    {row,               1045},
    {record_key,        1046, 1047, NIL_K, type.record_key},
    {row,               1048},                          // 7 main size
    {entry,             1049, main_size.form_entry, main_size.field},
    {entry,             1050, main_size.form_entry, main_size.field},
    {record_key,        1051, 1052, NIL_K, main_size.record_key},
    {row,               1053},                          // 8 amount
    {entry,             1054, amount.form_entry, amount.field},
    {linked,            amount.form_entry, amount.field, amount.state_field, 1055, 1056},
    {entry,             1057, amount.form_entry, amount.field},
    {linked,            amount.form_entry, amount.field, amount.state_field, 1058, 1059},
    {record_key,        1060, 1061, 1062, amount.record_key},
    {row,               1063},                          // 9 end profile
    {field,             1064, end_profile.field},
    {field,             1065, end_profile.field},
    {record_key,        1066, NIL_K, NIL_K, end_profile.record_key},
    {row,               1067},                          // 10 second size
    {entry,             1068, second_size.form_entry, second_size.field},
    {entry,             1069, second_size.form_entry, second_size.field},
    {record_key,        1070, 1071, NIL_K, second_size.record_key},
    {row,               1072},                          // 11 second amount
    {entry,             1073, second_profile.form_entry, second_profile.field},
    {entry,             1074, second_profile.form_entry, second_profile.field},
    {record_key,        1075, 1076, NIL_K, second_profile.record_key},
    {row,               1077},                          // 12 closing
    {record_key,        1078, NIL_K, NIL_K, closing.record_key},
};

// ------------------------------------------------------------ step handlers
// One table per handler, named by its step; steps 2, 3 and 4 make no call.
//   op                  a     b     c     d     e

constexpr PanelCall step_1[] = {
    {field,             1082, window.field}, // 1 window
    {record_key,        1083, NIL_K, NIL_K, window.record_key},
    {field,             1084, window.field},
    {record_key,        1085, 1086, NIL_K, object.record_key},
    {entry,             1087, object.form_entry, object.field}, // 2 object
    {record_key,        1088, 1089, NIL_K, position.record_key},
    {entry,             1090, position.form_entry, position.field}, // 3 position
    {record_key,        1091, 1092, 1093, marked.record_key},
    {entry,             1094, marked.form_entry, marked.field}, // 4 marked
    {linked,            marked.form_entry, marked.field, marked.state_field, 1095, 1096},
    {record_key,        1097, 1098, 1099, selection.record_key},
    {entry,             1100, selection.form_entry, selection.field}, // 5 selection
    {linked,            selection.form_entry, selection.field, selection.state_field, 1101, 1102},
    {record_key,        1103, 1104, NIL_K, type.record_key},
    {choice,            1105, type.form_entry, 1106, type.field}, // 6 type
    {row,               1107},
    {switch_subsection, 1108, type.field, second_type_option},
    {record_key,        1109, 1110, NIL_K, main_size.record_key},
    {entry,             1111, main_size.form_entry, main_size.field}, // 7 main size
    {record_key,        1112, 1113, 1114, amount.record_key},
    {entry,             1115, amount.form_entry, amount.field}, // 8 amount
    {linked,            amount.form_entry, amount.field, amount.state_field, 1116, 1117},
    {field,             1118, end_profile.field}, // 9 end profile
    {record_key,        1119, NIL_K, NIL_K, end_profile.record_key},
    {field,             1120, end_profile.field},
    {record_key,        1121, 1122, NIL_K, second_size.record_key},
    {entry,             1123, second_size.form_entry, second_size.field}, // 10 second size
    {record_key,        1124, 1125, NIL_K, second_profile.record_key},
    {entry,             1126, second_profile.form_entry, second_profile.field}, // 11 second amount
    {record_key,        1127, NIL_K, NIL_K, closing.record_key},
};
// Two field calls on window.field, then the window record key, with no row call first. Registered
// as field_rows_handler, the same kind as steps 6, 7, 30, 31, 32 and 39.
constexpr PanelCall step_5[] = {
    {field,             1128, window.field},
    {field,             1129, window.field},
    {record_key,        1130, NIL_K, NIL_K, window.record_key},
};
// Has the same shape as step_5 with other operands. Its second field call and its record key use
// 1132 and 1133, the same operands as the last two calls of step_7.
constexpr PanelCall step_6[] = {
    {field,             1131, window.field},
    {field,             1132, window.field},
    {record_key,        1133, NIL_K, NIL_K, window.record_key},
};
// Unlike step_5 and step_6, it opens with a row, then repeats step_6's field and record key calls
// operand for operand. An edit to those two calls in either table is not carried over to the
// other.
constexpr PanelCall step_7[] = {
    {row,               1134},
    {field,             1132, window.field},
    {record_key,        1133, NIL_K, NIL_K, window.record_key},
};
// Holds a single message call. The message-only steps 8, 11, 23, 33 and 36 each come just before a
// pair of rows_handler steps that redraw one parameter.
constexpr PanelCall step_8[] = {
    {message,           1135},
};
// Redraws the object group as row, entry, then record key, and ends with a separator. That matches
// on_open and on_show_all, which place a separator right after object.
constexpr PanelCall step_9[] = {
    {row,               1136},
    {entry,             1137, object.form_entry, object.field},
    {record_key,        1138, 1139, NIL_K, object.record_key},
    {separator},
};
// Same calls as step_9 with its own operands, also ending in the separator that follows the object
// group.
constexpr PanelCall step_10[] = {
    {row,               1140},
    {entry,             1141, object.form_entry, object.field},
    {record_key,        1142, 1143, NIL_K, object.record_key},
    {separator},
};
// Message only; it comes just before the position pair, steps 12 and 13.
constexpr PanelCall step_11[] = {
    {message,           1144},
};
// Redraws position as row, entry and record key. No separator follows, because on_open and
// on_show_all go straight from position to marked without one.
constexpr PanelCall step_12[] = {
    {row,               1145},
    {entry,             1146, position.form_entry, position.field},
    {record_key,        1147, 1148, NIL_K, position.record_key},
};
// Same shape as step_12 with its own operands.
constexpr PanelCall step_13[] = {
    {row,               1149},
    {entry,             1150, position.form_entry, position.field},
    {record_key,        1151, 1152, NIL_K, position.record_key},
};
// Touches two parameters. It runs marked's entry and linked calls, then a message and a row, then
// a linked call on selection's form entry, field and state field. Registered as
// rows_message_handler; step_17 has the same pattern with marked and selection swapped.
constexpr PanelCall step_14[] = {
    {entry,             1153, marked.form_entry, marked.field},
    {linked,            marked.form_entry, marked.field, marked.state_field, 1154, 1155},
    {message,           1156},
    {row,               1157},
    {linked,            selection.form_entry, selection.field, selection.state_field, 1158, 1159},
};
// Redraws the linked marked group. The record key carries three set operands, as for every linked
// parameter, and the table ends with the separator that follows marked in on_open.
constexpr PanelCall step_15[] = {
    {row,               1160},
    {entry,             1161, marked.form_entry, marked.field},
    {linked,            marked.form_entry, marked.field, marked.state_field, 1162, 1163},
    {record_key,        1164, 1165, 1166, marked.record_key},
    {separator},
};
// Same shape as step_15 with its own operands.
constexpr PanelCall step_16[] = {
    {row,               1167},
    {entry,             1168, marked.form_entry, marked.field},
    {linked,            marked.form_entry, marked.field, marked.state_field, 1169, 1170},
    {record_key,        1171, 1172, 1173, marked.record_key},
    {separator},
};
// Like step_14 with the roles reversed: selection's entry and linked calls, a message, a row, then
// a linked call on marked. It ends with an insert call and is the only table registered as
// insert_handler.
constexpr PanelCall step_17[] = {
    {entry,             1174, selection.form_entry, selection.field},
    {linked,            selection.form_entry, selection.field, selection.state_field, 1175, 1176},
    {message,           1177},
    {row,               1178},
    {linked,            marked.form_entry, marked.field, marked.state_field, 1179, 1180},
    {insert,            1181},
};
// Redraws selection and ends with insert_separator rather than separator, matching the
// insert_separator placed after selection in on_open and on_show_all.
constexpr PanelCall step_18[] = {
    {row,               1182},
    {entry,             1183, selection.form_entry, selection.field},
    {linked,            selection.form_entry, selection.field, selection.state_field, 1184, 1185},
    {record_key,        1186, 1187, 1188, selection.record_key},
    {insert_separator},
};
// Same shape as step_18 with its own operands.
constexpr PanelCall step_19[] = {
    {row,               1189},
    {entry,             1190, selection.form_entry, selection.field},
    {linked,            selection.form_entry, selection.field, selection.state_field, 1191, 1192},
    {record_key,        1193, 1194, 1195, selection.record_key},
    {insert_separator},
};
// The switch call shows its subsection only when the text in type.field is string= to
// second_type_option (800, the type's second choice); otherwise the subsection is hidden. The
// message call follows it.
constexpr PanelCall step_20[] = {
    {switch_subsection, 1196, type.field, second_type_option},
    {message,           1197},
};
// The switch call comes first, so the subsection is already shown or hidden before the rows below
// it are drawn. It then redraws the type choice with its rows, the second_size and second_profile
// entries (the parameters listed in the form's second_entries), and finally the type record key.
constexpr PanelCall step_21[] = {
    {switch_subsection, 1198, type.field, second_type_option},
    {row,               1199},
    {choice,            1200, type.form_entry, 1201, type.field},
    {row,               1202},
    {entry,             1203, second_size.form_entry, second_size.field},
    {entry,             1204, second_profile.form_entry, second_profile.field},
    {record_key,        1205, 1206, NIL_K, type.record_key},
};
// Runs the same sequence as step_21 without the switch call, so the subsection stays as it is.
// This is the only table registered as value_rows_handler.
constexpr PanelCall step_22[] = {
    {row,               1207},
    {choice,            1208, type.form_entry, 1209, type.field},
    {row,               1210},
    {entry,             1211, second_size.form_entry, second_size.field},
    {entry,             1212, second_profile.form_entry, second_profile.field},
    {record_key,        1213, 1214, NIL_K, type.record_key},
};
// Message only; it comes just before the main size pair, steps 24 and 25.
constexpr PanelCall step_23[] = {
    {message,           1215},
};
// Redraws main size as row, entry and record key, with two set key operands because main size is
// not a linked parameter.
constexpr PanelCall step_24[] = {
    {row,               1216},
    {entry,             1217, main_size.form_entry, main_size.field},
    {record_key,        1218, 1219, NIL_K, main_size.record_key},
};
// Same shape as step_24 with its own operands.
constexpr PanelCall step_25[] = {
    {row,               1220},
    {entry,             1221, main_size.form_entry, main_size.field},
    {record_key,        1222, 1223, NIL_K, main_size.record_key},
};
// Runs amount's entry and linked calls, then a message, and ends with a row. Unlike steps 14 and
// 17, it makes no linked call on a second parameter.
constexpr PanelCall step_26[] = {
    {entry,             1224, amount.form_entry, amount.field},
    {linked,            amount.form_entry, amount.field, amount.state_field, 1225, 1226},
    {message,           1227},
    {row,               1228},
};
// Redraws amount, which is linked, so its record key carries three set operands. No separator
// follows, because on_open has none after amount.
constexpr PanelCall step_27[] = {
    {row,               1229},
    {entry,             1230, amount.form_entry, amount.field},
    {linked,            amount.form_entry, amount.field, amount.state_field, 1231, 1232},
    {record_key,        1233, 1234, 1235, amount.record_key},
};
// Same shape as step_27 with its own operands.
constexpr PanelCall step_28[] = {
    {row,               1236},
    {entry,             1237, amount.form_entry, amount.field},
    {linked,            amount.form_entry, amount.field, amount.state_field, 1238, 1239},
    {record_key,        1240, 1241, 1242, amount.record_key},
};
// A field call on end_profile, a message and a row, then a linked call on amount's form entry,
// field and state field. It mixes the two neighbouring groups in the same way step_14 does for
// marked and selection.
constexpr PanelCall step_29[] = {
    {field,             1243, end_profile.field},
    {message,           1244},
    {row,               1245},
    {linked,            amount.form_entry, amount.field, amount.state_field, 1246, 1247},
};
// Three field calls, end_profile, then amount.field, then end_profile again, followed by the
// end_profile record key. The amount call is a plain field call here, not the entry call used for
// amount elsewhere.
constexpr PanelCall step_30[] = {
    {field,             1248, end_profile.field},
    {field,             1249, amount.field},
    {field,             1250, end_profile.field},
    {record_key,        1251, NIL_K, NIL_K, end_profile.record_key},
};
// Same shape as step_30. The handler table notes that no state of the machine signals this step.
// Its last field call and its record key share operands 1255 and 1256 with step_32.
constexpr PanelCall step_31[] = {
    {field,             1253, end_profile.field},
    {field,             1254, amount.field},
    {field,             1255, end_profile.field},
    {record_key,        1256, NIL_K, NIL_K, end_profile.record_key},
};
// A row, then step_31's final field and record key calls with the same operands. Per the handler
// table, this step is not signalled by any state either.
constexpr PanelCall step_32[] = {
    {row,               1258},
    {field,             1255, end_profile.field},
    {record_key,        1256, NIL_K, NIL_K, end_profile.record_key},
};
// Message only; it comes just before the second size pair, steps 34 and 35.
constexpr PanelCall step_33[] = {
    {message,           1259},
};
// Redraws second size as row, entry and record key. The second_size entry belongs to the form's
// second_entries subsection.
constexpr PanelCall step_34[] = {
    {row,               1260},
    {entry,             1261, second_size.form_entry, second_size.field},
    {record_key,        1262, 1263, NIL_K, second_size.record_key},
};
// Same shape as step_34 with its own operands.
constexpr PanelCall step_35[] = {
    {row,               1264},
    {entry,             1265, second_size.form_entry, second_size.field},
    {record_key,        1266, 1267, NIL_K, second_size.record_key},
};
// Message only; it comes just before the second profile pair, steps 37 and 38.
constexpr PanelCall step_36[] = {
    {message,           1268},
};
// Redraws second_profile, which the group comments label second amount, as row, entry and record
// key.
constexpr PanelCall step_37[] = {
    {row,               1269},
    {entry,             1270, second_profile.form_entry, second_profile.field},
    {record_key,        1271, 1272, NIL_K, second_profile.record_key},
};
// Same shape as step_37 with its own operands.
constexpr PanelCall step_38[] = {
    {row,               1273},
    {entry,             1274, second_profile.form_entry, second_profile.field},
    {record_key,        1275, 1276, NIL_K, second_profile.record_key},
};
// The closing group's only calls: a row and a record key with nil operands b and c, as in
// on_show_all. Registered under field_rows_handler, the same kind as steps 5 to 7 and 30 to 32.
constexpr PanelCall step_39[] = {
    {row,               1277},
    {record_key,        1278, NIL_K, NIL_K, closing.record_key},
};

// The handlers in the order the module registers them: the five of fixed
// position, then the step handlers from step 1 on.  Steps 31 and 32 are
// signalled by no state of the machine.
constexpr kit::Handler handler_table[] = {
    // key                 calls           kind
    {key::close,            on_close,       close_handler},
    {key::open,             on_open,        open_handler},
    {key::show_all,         on_show_all,    show_all_handler},
    {key::tag_first,        on_tag_first,   tag_first_handler},
    {key::tag_second,       on_tag_second,  tag_second_handler},
    {key::step_1,           step_1,         switch_subsection_handler},
    {key::step_2,           kit::no_calls,  noop_handler},
    {key::step_3,           kit::no_calls,  noop_handler},
    {key::step_4,           kit::no_calls,  noop_handler},
    {key::step_5,           step_5,         field_rows_handler},
    {key::step_6,           step_6,         field_rows_handler},
    {key::step_7,           step_7,         field_rows_handler},
    {key::step_8,           step_8,         message_handler},
    {key::step_9,           step_9,         rows_handler},
    {key::step_10,          step_10,        rows_handler},
    {key::step_11,          step_11,        message_handler},
    {key::step_12,          step_12,        rows_handler},
    {key::step_13,          step_13,        rows_handler},
    {key::step_14,          step_14,        rows_message_handler},
    {key::step_15,          step_15,        link_rows_handler},
    {key::step_16,          step_16,        link_rows_handler},
    {key::step_17,          step_17,        insert_handler},
    {key::step_18,          step_18,        link_rows_handler},
    {key::step_19,          step_19,        link_rows_handler},
    {key::step_20,          step_20,        switch_subsection_handler},
    {key::step_21,          step_21,        switch_subsection_handler},
    {key::step_22,          step_22,        value_rows_handler},
    {key::step_23,          step_23,        message_handler},
    {key::step_24,          step_24,        rows_handler},
    {key::step_25,          step_25,        rows_handler},
    {key::step_26,          step_26,        rows_message_handler},
    {key::step_27,          step_27,        link_rows_handler},
    {key::step_28,          step_28,        link_rows_handler},
    {key::step_29,          step_29,        rows_message_handler},
    {key::step_30,          step_30,        field_rows_handler},
    {key::step_31,          step_31,        field_rows_handler},
    {key::step_32,          step_32,        field_rows_handler},
    {key::step_33,          step_33,        message_handler},
    {key::step_34,          step_34,        rows_handler},
    {key::step_35,          step_35,        rows_handler},
    {key::step_36,          step_36,        message_handler},
    {key::step_37,          step_37,        rows_handler},
    {key::step_38,          step_38,        rows_handler},
    {key::step_39,          step_39,        field_rows_handler},
};
// clang-format on

}  // namespace

// Builds at compile time one registration per row of handler_table, paired with panel_command,
// which supplies the roles, symbols, form and panel tags, and linked tail. The table holds 44
// rows: five of fixed position, then steps 1 to 39 in order. Adding or removing a step means
// keeping the key::step_N rows and the array size handler_count in step.
constexpr std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix2::round_feature_subpanel
