// basic_build_command's 28 handlers, one call list each, in registration
// order.  Field items show the window switch; entry items show the other
// parameters with their form entry and field.
#include "trevix3/commands/basic_build.h"
#include "trevix3/commands/panel_roles.h"

namespace trevix3::basic_build {
namespace {

using kit::HandlerKind;
using kit::PanelCall;
using enum kit::PanelOp;

// Binds the handlers to this command: the panel roles, the command and form symbols, and the tags
// 1356 and 1390. At 153, kit::registrations combines this record with each row of handler_table.
constexpr kit::PanelCommand panel_command{.roles = &panel_roles,
                                          .command = command_symbol,
                                          .form_function = form_symbol,
                                          .form_tag = 1356,
                                          .panel_tag = 1390};

// An item of each parameter: the window switch's field item, the others'
// entry items with their form entry and field.
constexpr PanelCall window_item(int text) { return {field, text, window.field}; }
// An entry item has four values: the entry op, the text, the parameter's form entry and its field.
// window_item has three, because the window switch is shown only through its field.
constexpr PanelCall target_item(int text) { return {entry, text, target.form_entry, target.field}; }
constexpr PanelCall typed_item(int text) { return {entry, text, typed_pick.form_entry, typed_pick.field}; }
constexpr PanelCall selection_item(int text) { return {entry, text, selection.form_entry, selection.field}; }
constexpr PanelCall first_item(int text) { return {entry, text, first.form_entry, first.field}; }
constexpr PanelCall second_item(int text) { return {entry, text, second.form_entry, second.field}; }

// clang-format off
constexpr PanelCall close_calls[] = {{restore_state}, {restore_message}, {detach}};
// Opens with attach and ends with end_layout. In each row the first label repeats the row's own
// number (row 1359, then labels 1359 and 1360). Rows 1358 and 1369 each have one label. The
// separator splits four rows from three, the same split as in show_all_calls.
constexpr PanelCall open_calls[] = {
    {attach},
    {row, 1358}, {label, 1358},
    {row, 1359}, {label, 1359}, {label, 1360},
    {row, 1361}, {label, 1361}, {label, 1362},
    {row, 1363}, {label, 1363}, {label, 1364},
    {separator},
    {row, 1365}, {label, 1365}, {label, 1366},
    {row, 1367}, {label, 1367}, {label, 1368},
    {row, 1369}, {label, 1369},
    {end_layout},
};
// Has the same four-then-three row split as open_calls, but with no attach or end_layout. Each
// parameter's row takes two items of that parameter. Row 1388 has no items.
constexpr PanelCall show_all_calls[] = {
    {row, 1370}, window_item(1371), window_item(1372),
    {row, 1373}, target_item(1374), target_item(1375),
    {row, 1376}, typed_item(1377), typed_item(1378),
    {row, 1379}, selection_item(1380), selection_item(1381),
    {separator},
    {row, 1382}, first_item(1383), first_item(1384),
    {row, 1385}, second_item(1386), second_item(1387),
    {row, 1388},
};
// Each tag handler's list is one op with no text.
constexpr PanelCall tag_first_calls[] = {{tag_first}};
constexpr PanelCall tag_second_calls[] = {{tag_second}};
// Step 1 covers every parameter in one list of seven items, with no row. The window switch appears
// twice (1392 and 1393).
constexpr PanelCall step_1_calls[] = {window_item(1392), window_item(1393), target_item(1394), typed_item(1395),
                                      selection_item(1396), first_item(1397), second_item(1398)};
// Steps 5 to 7 are the only field_rows handlers, and they touch only the window switch.
constexpr PanelCall step_5_calls[] = {window_item(1399), window_item(1400)};
constexpr PanelCall step_6_calls[] = {window_item(1401), window_item(1402)};
// Reuses text 1402 from step_6, this time behind row 1403.
constexpr PanelCall step_7_calls[] = {{row, 1403}, window_item(1402)};
// A message handler's list is a single message call with its text.
constexpr PanelCall step_8_calls[] = {{message, 1404}};
// A rows handler puts out one row and one item of a single parameter. Steps 9 and 10 cover the
// target, 12–13 the typed pick, 15–16 the selection, 18–19 the first amount and 21–22 the second.
constexpr PanelCall step_9_calls[] = {{row, 1405}, target_item(1406)};
constexpr PanelCall step_10_calls[] = {{row, 1407}, target_item(1408)};
constexpr PanelCall step_11_calls[] = {{message, 1409}};
constexpr PanelCall step_12_calls[] = {{row, 1410}, typed_item(1411)};
constexpr PanelCall step_13_calls[] = {{row, 1412}, typed_item(1413)};
constexpr PanelCall step_14_calls[] = {{message, 1414}};
// Steps 15 and 16 are the only step lists that end with a separator.
constexpr PanelCall step_15_calls[] = {{row, 1415}, selection_item(1416), {separator}};
constexpr PanelCall step_16_calls[] = {{row, 1417}, selection_item(1418), {separator}};
constexpr PanelCall step_17_calls[] = {{message, 1419}};
constexpr PanelCall step_18_calls[] = {{row, 1420}, first_item(1421)};
constexpr PanelCall step_19_calls[] = {{row, 1422}, first_item(1423)};
constexpr PanelCall step_20_calls[] = {{message, 1424}};
constexpr PanelCall step_21_calls[] = {{row, 1425}, second_item(1426)};
constexpr PanelCall step_22_calls[] = {{row, 1427}, second_item(1428)};
// After the second amount, the last step returns to the target, with texts 1429 and 1430.
constexpr PanelCall step_23_calls[] = {{row, 1429}, target_item(1430)};

// The rows are in registration order, and the trailing comments give each row's position (1–28)
// and handler name. Steps 2–4 share kit::no_calls as noop handlers. Each kind here pairs with one
// shape of call list shown above.
constexpr kit::Handler handler_table[] = {
    // key             calls             kind
    {key::close,       close_calls,      HandlerKind::close_handler},       //  1 basic_build_on_close
    {key::open,        open_calls,       HandlerKind::open_handler},        //  2 basic_build_on_open
    {key::show_all,    show_all_calls,   HandlerKind::show_all_handler},    //  3 basic_build_on_show_all
    {key::tag_first,   tag_first_calls,  HandlerKind::tag_first_handler},   //  4 basic_build_on_tag_first
    {key::tag_second,  tag_second_calls, HandlerKind::tag_second_handler},  //  5 basic_build_on_tag_second
    {key::step_1,      step_1_calls,     HandlerKind::rows_handler},        //  6 basic_build_on_step_1
    {key::step_2,      kit::no_calls,    HandlerKind::noop_handler},        //  7 basic_build_on_step_2
    {key::step_3,      kit::no_calls,    HandlerKind::noop_handler},        //  8 basic_build_on_step_3
    {key::step_4,      kit::no_calls,    HandlerKind::noop_handler},        //  9 basic_build_on_step_4
    {key::step_5,      step_5_calls,     HandlerKind::field_rows_handler},  // 10 basic_build_on_step_5
    {key::step_6,      step_6_calls,     HandlerKind::field_rows_handler},  // 11 basic_build_on_step_6
    {key::step_7,      step_7_calls,     HandlerKind::field_rows_handler},  // 12 basic_build_on_step_7
    {key::step_8,      step_8_calls,     HandlerKind::message_handler},     // 13 basic_build_on_step_8
    {key::step_9,      step_9_calls,     HandlerKind::rows_handler},        // 14 basic_build_on_step_9
    {key::step_10,     step_10_calls,    HandlerKind::rows_handler},        // 15 basic_build_on_step_10
    {key::step_11,     step_11_calls,    HandlerKind::message_handler},     // 16 basic_build_on_step_11
    {key::step_12,     step_12_calls,    HandlerKind::rows_handler},        // 17 basic_build_on_step_12
    {key::step_13,     step_13_calls,    HandlerKind::rows_handler},        // 18 basic_build_on_step_13
    {key::step_14,     step_14_calls,    HandlerKind::message_handler},     // 19 basic_build_on_step_14
    {key::step_15,     step_15_calls,    HandlerKind::rows_handler},        // 20 basic_build_on_step_15
    {key::step_16,     step_16_calls,    HandlerKind::rows_handler},        // 21 basic_build_on_step_16
    {key::step_17,     step_17_calls,    HandlerKind::message_handler},     // 22 basic_build_on_step_17
    {key::step_18,     step_18_calls,    HandlerKind::rows_handler},        // 23 basic_build_on_step_18
    {key::step_19,     step_19_calls,    HandlerKind::rows_handler},        // 24 basic_build_on_step_19
    {key::step_20,     step_20_calls,    HandlerKind::message_handler},     // 25 basic_build_on_step_20
    {key::step_21,     step_21_calls,    HandlerKind::rows_handler},        // 26 basic_build_on_step_21
    {key::step_22,     step_22_calls,    HandlerKind::rows_handler},        // 27 basic_build_on_step_22
    {key::step_23,     step_23_calls,    HandlerKind::rows_handler},        // 28 basic_build_on_step_23
};
// clang-format on

}  // namespace

// constinit requires constant initialization. kit::registrations must therefore be evaluated at
// compile time, so the array already holds its value before any dynamic initializer in other
// translation units runs.
constinit const std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix3::basic_build
