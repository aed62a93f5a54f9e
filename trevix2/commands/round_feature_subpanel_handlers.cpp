// The 44 step handlers of round_feature_subpanel_command.  They follow the
// handlers of round_feature_command without its refresh: their item groups
// end with a record key item, three of them show or hide a form subsection by
// the option chosen in the type field, and the open handler ends by hiding
// subsection 1003.  Each handler is its table of panel calls, run by
// kit::run_handler.
//
// The parameters the rows show (entry, load field, record key, state field):
//  1 window (940, 890, 891)         7 main size (959, 902, 903)
//  2 object (945, 892, 893)         8 amount (linked 961, 904, 905, 829)
//  3 position (947, 894, 895)       9 end profile (963, 906, 907)
//  4 marked (linked 949, 896, 897, 823)    10 second size (969, 908, 909)
//  5 selection (linked 951, 898, 899, 822) 11 second amount (971, 910, 911)
//  6 type (choice 955, 900, 901)   12 closing (977, 912, 913)
#include "trevix2/commands/panel_roles.h"
#include "trevix2/top/functions.h"

namespace trevix2 {
namespace {

using kit::NIL_K;
using kit::PanelCall;
using enum kit::PanelOp;
using enum kit::HandlerKind;

// The switch handlers read the type field (900) and show their subsection
// when its chosen option is string= to the value of the type's second choice.
constexpr int type_field = 900;
constexpr int second_type_option = 800;

// clang-format off
constexpr kit::PanelCommand round_feature_subpanel{
    .roles         = &panel_roles,
    .command       = 791,   // round_feature_subpanel_command
    .form_function = 6366,  // round_feature_subpanel_form
    .form_tag      = 980,
    .panel_tag     = 1080,
    .linked_tail   = {kit::NIL_, kit::C(1022), kit::NIL_},
};

// ---------------------------------------------------------- fixed positions
// Columns: op, then its operands a to e (kit::PanelOp says what each means).

constexpr PanelCall on_close[] = {
    {restore_state},
    {restore_message},
    {detach},
};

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

constexpr PanelCall on_show_all[] = {
    // op                a     b     c     d     e
    {row,               1004},                          // 1 window
    {field,             1005,  890},
    {field,             1006,  890},
    {record_key,        1007,  NIL_K,  NIL_K,  891},
    {row,               1008},                          // 2 object
    {entry,             1009,  945,  892},
    {entry,             1010,  945,  892},
    {record_key,        1011, 1012,  NIL_K,  893},
    {separator},
    {row,               1013},                          // 3 position
    {entry,             1014,  947,  894},
    {entry,             1015,  947,  894},
    {record_key,        1016, 1017,  NIL_K,  895},
    {row,               1018},                          // 4 marked
    {entry,             1019,  949,  896},
    {linked,             949,  896,  823, 1020, 1021},
    {entry,             1023,  949,  896},
    {linked,             949,  896,  823, 1024, 1025},
    {record_key,        1026, 1027, 1028,  897},
    {separator},
    {row,               1029},                          // 5 selection
    {entry,             1030,  951,  898},
    {linked,             951,  898,  822, 1031, 1032},
    {entry,             1033,  951,  898},
    {linked,             951,  898,  822, 1034, 1035},
    {record_key,        1036, 1037, 1038,  899},
    {insert_separator},
    {row,               1039},                          // 6 type
    {choice,            1040,  955, 1041,  900},
    {row,               1042},
    {choice,            1043,  955, 1044,  900},
    {row,               1045},
    {record_key,        1046, 1047,  NIL_K,  901},
    {row,               1048},                          // 7 main size
    {entry,             1049,  959,  902},
    {entry,             1050,  959,  902},
    {record_key,        1051, 1052,  NIL_K,  903},
    {row,               1053},                          // 8 amount
    {entry,             1054,  961,  904},
    {linked,             961,  904,  829, 1055, 1056},
    {entry,             1057,  961,  904},
    {linked,             961,  904,  829, 1058, 1059},
    {record_key,        1060, 1061, 1062,  905},
    {row,               1063},                          // 9 end profile
    {field,             1064,  906},
    {field,             1065,  906},
    {record_key,        1066,  NIL_K,  NIL_K,  907},
    {row,               1067},                          // 10 second size
    {entry,             1068,  969,  908},
    {entry,             1069,  969,  908},
    {record_key,        1070, 1071,  NIL_K,  909},
    {row,               1072},                          // 11 second amount
    {entry,             1073,  971,  910},
    {entry,             1074,  971,  910},
    {record_key,        1075, 1076,  NIL_K,  911},
    {row,               1077},                          // 12 closing
    {record_key,        1078,  NIL_K,  NIL_K,  913},
};

constexpr PanelCall on_tag_first[] = {{tag_first}};
constexpr PanelCall on_tag_second[] = {{tag_second}};

// ------------------------------------------------------------ step handlers
// One table per handler, named by its step; steps 2, 3 and 4 make no call.
//   op                  a     b     c     d     e

constexpr PanelCall step_1[] = {
    {field,             1082,  890},                    // 1 window
    {record_key,        1083,  NIL_K,  NIL_K,  891},
    {field,             1084,  890},
    {record_key,        1085, 1086,  NIL_K,  893},
    {entry,             1087,  945,  892},              // 2 object
    {record_key,        1088, 1089,  NIL_K,  895},
    {entry,             1090,  947,  894},              // 3 position
    {record_key,        1091, 1092, 1093,  897},
    {entry,             1094,  949,  896},              // 4 marked
    {linked,             949,  896,  823, 1095, 1096},
    {record_key,        1097, 1098, 1099,  899},
    {entry,             1100,  951,  898},              // 5 selection
    {linked,             951,  898,  822, 1101, 1102},
    {record_key,        1103, 1104,  NIL_K,  901},
    {choice,            1105,  955, 1106,  900},        // 6 type
    {row,               1107},
    {switch_subsection, 1108,  type_field, second_type_option},
    {record_key,        1109, 1110,  NIL_K,  903},
    {entry,             1111,  959,  902},              // 7 main size
    {record_key,        1112, 1113, 1114,  905},
    {entry,             1115,  961,  904},              // 8 amount
    {linked,             961,  904,  829, 1116, 1117},
    {field,             1118,  906},                    // 9 end profile
    {record_key,        1119,  NIL_K,  NIL_K,  907},
    {field,             1120,  906},
    {record_key,        1121, 1122,  NIL_K,  909},
    {entry,             1123,  969,  908},              // 10 second size
    {record_key,        1124, 1125,  NIL_K,  911},
    {entry,             1126,  971,  910},              // 11 second amount
    {record_key,        1127,  NIL_K,  NIL_K,  913},
};
constexpr PanelCall step_5[] = {
    {field,             1128,  890},
    {field,             1129,  890},
    {record_key,        1130,  NIL_K,  NIL_K,  891},
};
constexpr PanelCall step_6[] = {
    {field,             1131,  890},
    {field,             1132,  890},
    {record_key,        1133,  NIL_K,  NIL_K,  891},
};
constexpr PanelCall step_7[] = {
    {row,               1134},
    {field,             1132,  890},
    {record_key,        1133,  NIL_K,  NIL_K,  891},
};
constexpr PanelCall step_8[] = {
    {message,           1135},
};
constexpr PanelCall step_9[] = {
    {row,               1136},
    {entry,             1137,  945,  892},
    {record_key,        1138, 1139,  NIL_K,  893},
    {separator},
};
constexpr PanelCall step_10[] = {
    {row,               1140},
    {entry,             1141,  945,  892},
    {record_key,        1142, 1143,  NIL_K,  893},
    {separator},
};
constexpr PanelCall step_11[] = {
    {message,           1144},
};
constexpr PanelCall step_12[] = {
    {row,               1145},
    {entry,             1146,  947,  894},
    {record_key,        1147, 1148,  NIL_K,  895},
};
constexpr PanelCall step_13[] = {
    {row,               1149},
    {entry,             1150,  947,  894},
    {record_key,        1151, 1152,  NIL_K,  895},
};
constexpr PanelCall step_14[] = {
    {entry,             1153,  949,  896},
    {linked,             949,  896,  823, 1154, 1155},
    {message,           1156},
    {row,               1157},
    {linked,             951,  898,  822, 1158, 1159},
};
constexpr PanelCall step_15[] = {
    {row,               1160},
    {entry,             1161,  949,  896},
    {linked,             949,  896,  823, 1162, 1163},
    {record_key,        1164, 1165, 1166,  897},
    {separator},
};
constexpr PanelCall step_16[] = {
    {row,               1167},
    {entry,             1168,  949,  896},
    {linked,             949,  896,  823, 1169, 1170},
    {record_key,        1171, 1172, 1173,  897},
    {separator},
};
constexpr PanelCall step_17[] = {
    {entry,             1174,  951,  898},
    {linked,             951,  898,  822, 1175, 1176},
    {message,           1177},
    {row,               1178},
    {linked,             949,  896,  823, 1179, 1180},
    {insert,            1181},
};
constexpr PanelCall step_18[] = {
    {row,               1182},
    {entry,             1183,  951,  898},
    {linked,             951,  898,  822, 1184, 1185},
    {record_key,        1186, 1187, 1188,  899},
    {insert_separator},
};
constexpr PanelCall step_19[] = {
    {row,               1189},
    {entry,             1190,  951,  898},
    {linked,             951,  898,  822, 1191, 1192},
    {record_key,        1193, 1194, 1195,  899},
    {insert_separator},
};
constexpr PanelCall step_20[] = {
    {switch_subsection, 1196,  type_field, second_type_option},
    {message,           1197},
};
constexpr PanelCall step_21[] = {
    {switch_subsection, 1198,  type_field, second_type_option},
    {row,               1199},
    {choice,            1200,  955, 1201,  900},
    {row,               1202},
    {entry,             1203,  969,  908},
    {entry,             1204,  971,  910},
    {record_key,        1205, 1206,  NIL_K,  901},
};
constexpr PanelCall step_22[] = {
    {row,               1207},
    {choice,            1208,  955, 1209,  900},
    {row,               1210},
    {entry,             1211,  969,  908},
    {entry,             1212,  971,  910},
    {record_key,        1213, 1214,  NIL_K,  901},
};
constexpr PanelCall step_23[] = {
    {message,           1215},
};
constexpr PanelCall step_24[] = {
    {row,               1216},
    {entry,             1217,  959,  902},
    {record_key,        1218, 1219,  NIL_K,  903},
};
constexpr PanelCall step_25[] = {
    {row,               1220},
    {entry,             1221,  959,  902},
    {record_key,        1222, 1223,  NIL_K,  903},
};
constexpr PanelCall step_26[] = {
    {entry,             1224,  961,  904},
    {linked,             961,  904,  829, 1225, 1226},
    {message,           1227},
    {row,               1228},
};
constexpr PanelCall step_27[] = {
    {row,               1229},
    {entry,             1230,  961,  904},
    {linked,             961,  904,  829, 1231, 1232},
    {record_key,        1233, 1234, 1235,  905},
};
constexpr PanelCall step_28[] = {
    {row,               1236},
    {entry,             1237,  961,  904},
    {linked,             961,  904,  829, 1238, 1239},
    {record_key,        1240, 1241, 1242,  905},
};
constexpr PanelCall step_29[] = {
    {field,             1243,  906},
    {message,           1244},
    {row,               1245},
    {linked,             961,  904,  829, 1246, 1247},
};
constexpr PanelCall step_30[] = {
    {field,             1248,  906},
    {field,             1249,  904},
    {field,             1250,  906},
    {record_key,        1251,  NIL_K,  NIL_K,  907},
};
constexpr PanelCall step_31[] = {
    {field,             1253,  906},
    {field,             1254,  904},
    {field,             1255,  906},
    {record_key,        1256,  NIL_K,  NIL_K,  907},
};
constexpr PanelCall step_32[] = {
    {row,               1258},
    {field,             1255,  906},
    {record_key,        1256,  NIL_K,  NIL_K,  907},
};
constexpr PanelCall step_33[] = {
    {message,           1259},
};
constexpr PanelCall step_34[] = {
    {row,               1260},
    {entry,             1261,  969,  908},
    {record_key,        1262, 1263,  NIL_K,  909},
};
constexpr PanelCall step_35[] = {
    {row,               1264},
    {entry,             1265,  969,  908},
    {record_key,        1266, 1267,  NIL_K,  909},
};
constexpr PanelCall step_36[] = {
    {message,           1268},
};
constexpr PanelCall step_37[] = {
    {row,               1269},
    {entry,             1270,  971,  910},
    {record_key,        1271, 1272,  NIL_K,  911},
};
constexpr PanelCall step_38[] = {
    {row,               1273},
    {entry,             1274,  971,  910},
    {record_key,        1275, 1276,  NIL_K,  911},
};
constexpr PanelCall step_39[] = {
    {row,               1277},
    {record_key,        1278,  NIL_K,  NIL_K,  913},
};

// The kind of each step handler, as the command's handler table gives it.
constexpr kit::KindedCalls step_kinds[] = {
    // calls         kind
    {step_1,         switch_subsection_handler},
    {kit::no_calls,  noop_handler},            // step 2
    {kit::no_calls,  noop_handler},            // step 3
    {kit::no_calls,  noop_handler},            // step 4
    {step_5,         field_rows_handler},
    {step_6,         field_rows_handler},
    {step_7,         field_rows_handler},
    {step_8,         message_handler},
    {step_9,         rows_handler},
    {step_10,        rows_handler},
    {step_11,        message_handler},
    {step_12,        rows_handler},
    {step_13,        rows_handler},
    {step_14,        rows_message_handler},
    {step_15,        link_rows_handler},
    {step_16,        link_rows_handler},
    {step_17,        insert_handler},
    {step_18,        link_rows_handler},
    {step_19,        link_rows_handler},
    {step_20,        switch_subsection_handler},
    {step_21,        switch_subsection_handler},
    {step_22,        value_rows_handler},
    {step_23,        message_handler},
    {step_24,        rows_handler},
    {step_25,        rows_handler},
    {step_26,        rows_message_handler},
    {step_27,        link_rows_handler},
    {step_28,        link_rows_handler},
    {step_29,        rows_message_handler},
    {step_30,        field_rows_handler},
    {step_31,        field_rows_handler},
    {step_32,        field_rows_handler},
    {step_33,        message_handler},
    {step_34,        rows_handler},
    {step_35,        rows_handler},
    {step_36,        message_handler},
    {step_37,        rows_handler},
    {step_38,        rows_handler},
    {step_39,        field_rows_handler},
};
static_assert(kit::kinds_hold(step_kinds));
// clang-format on

void run(std::span<const PanelCall> calls) { kit::run_handler(round_feature_subpanel, calls); }

}  // namespace

void round_feature_subpanel_on_close(LAOBJ**) { run(on_close); }
void round_feature_subpanel_on_open(LAOBJ**) { run(on_open); }
void round_feature_subpanel_on_show_all(LAOBJ**) { run(on_show_all); }
void round_feature_subpanel_on_tag_first(LAOBJ**) { run(on_tag_first); }
void round_feature_subpanel_on_tag_second(LAOBJ**) { run(on_tag_second); }
void round_feature_subpanel_on_step_1(LAOBJ**) { run(step_1); }
void round_feature_subpanel_on_step_2(LAOBJ**) { run(kit::no_calls); }
void round_feature_subpanel_on_step_3(LAOBJ**) { run(kit::no_calls); }
void round_feature_subpanel_on_step_4(LAOBJ**) { run(kit::no_calls); }
void round_feature_subpanel_on_step_5(LAOBJ**) { run(step_5); }
void round_feature_subpanel_on_step_6(LAOBJ**) { run(step_6); }
void round_feature_subpanel_on_step_7(LAOBJ**) { run(step_7); }
void round_feature_subpanel_on_step_8(LAOBJ**) { run(step_8); }
void round_feature_subpanel_on_step_9(LAOBJ**) { run(step_9); }
void round_feature_subpanel_on_step_10(LAOBJ**) { run(step_10); }
void round_feature_subpanel_on_step_11(LAOBJ**) { run(step_11); }
void round_feature_subpanel_on_step_12(LAOBJ**) { run(step_12); }
void round_feature_subpanel_on_step_13(LAOBJ**) { run(step_13); }
void round_feature_subpanel_on_step_14(LAOBJ**) { run(step_14); }
void round_feature_subpanel_on_step_15(LAOBJ**) { run(step_15); }
void round_feature_subpanel_on_step_16(LAOBJ**) { run(step_16); }
void round_feature_subpanel_on_step_17(LAOBJ**) { run(step_17); }
void round_feature_subpanel_on_step_18(LAOBJ**) { run(step_18); }
void round_feature_subpanel_on_step_19(LAOBJ**) { run(step_19); }
void round_feature_subpanel_on_step_20(LAOBJ**) { run(step_20); }
void round_feature_subpanel_on_step_21(LAOBJ**) { run(step_21); }
void round_feature_subpanel_on_step_22(LAOBJ**) { run(step_22); }
void round_feature_subpanel_on_step_23(LAOBJ**) { run(step_23); }
void round_feature_subpanel_on_step_24(LAOBJ**) { run(step_24); }
void round_feature_subpanel_on_step_25(LAOBJ**) { run(step_25); }
void round_feature_subpanel_on_step_26(LAOBJ**) { run(step_26); }
void round_feature_subpanel_on_step_27(LAOBJ**) { run(step_27); }
void round_feature_subpanel_on_step_28(LAOBJ**) { run(step_28); }
void round_feature_subpanel_on_step_29(LAOBJ**) { run(step_29); }
void round_feature_subpanel_on_step_30(LAOBJ**) { run(step_30); }
void round_feature_subpanel_on_step_31(LAOBJ**) { run(step_31); }
void round_feature_subpanel_on_step_32(LAOBJ**) { run(step_32); }
void round_feature_subpanel_on_step_33(LAOBJ**) { run(step_33); }
void round_feature_subpanel_on_step_34(LAOBJ**) { run(step_34); }
void round_feature_subpanel_on_step_35(LAOBJ**) { run(step_35); }
void round_feature_subpanel_on_step_36(LAOBJ**) { run(step_36); }
void round_feature_subpanel_on_step_37(LAOBJ**) { run(step_37); }
void round_feature_subpanel_on_step_38(LAOBJ**) { run(step_38); }
void round_feature_subpanel_on_step_39(LAOBJ**) { run(step_39); }

}  // namespace trevix2
