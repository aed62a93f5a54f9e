// slope_angle_command's 35 handlers, one call list each, in registration
// order.  The end size is shown with a form entry item followed by its
// linked option item; the window switch and the fixed end with field items.
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/slope_angle.h"

namespace trevix3::slope_angle {
namespace {

using kit::HandlerKind;
using kit::PanelCall;
using enum kit::PanelOp;

// Ties the handlers to the panel roles, the command symbol and the form function symbol;
// kit::registrations at the end of the file builds every handler's registration from this one
// value and handler_table.
constexpr kit::PanelCommand panel_command{.roles = &panel_roles,
                                          .command = command_symbol,
                                          .form_function = form_symbol,
                                          .form_tag = 1561,
                                          .panel_tag = 1608};

// add_linked_option_item (slope_angle_command, the end size's entry, its
// field, the option field, two texts, NIL, NIL, NIL).
constexpr PanelCall linked_item(int first_text, int second_text) {
  // The end size's option item, given the end size's form entry, its field and the option field,
  // with only the two texts changing from call to call; every list that shows an end-size entry
  // item puts one of these right after it, so the option item always follows its entry.
  return {linked, end.form_entry, end.field, end.state_field, first_text, second_text};
}

// The counterpart of open_calls: state and message are restored first, and detach, the reverse of
// open's attach, comes last.
constexpr PanelCall close_calls[] = {{restore_state}, {restore_message}, {detach}};
// Between attach and end_layout, each row is followed by a label with the same number, and some
// rows take a second label with the next number; the one separator sits between the 1569 and 1570
// groups.
constexpr PanelCall open_calls[] = {
    {attach},      {row, 1563},   {label, 1563}, {row, 1564},   {label, 1564}, {label, 1565}, {row, 1566},
    {label, 1566}, {label, 1567}, {row, 1568},   {label, 1568}, {label, 1569}, {separator},   {row, 1570},
    {label, 1570}, {label, 1571}, {row, 1572},   {label, 1572}, {label, 1573}, {row, 1574},   {label, 1574},
    {row, 1575},   {label, 1575}, {label, 1576}, {row, 1577},   {label, 1577}, {end_layout}};
// Each row takes two items with the same trailing numbers: field items for the window switch
// (1509) and the fixed end (1515), entry items for the rest. In the end size's row, each of the
// two entries carries its linked option item; the separator after the selection row matches the
// one in open_calls, and the final row 1606 takes no items.
constexpr PanelCall show_all_calls[] = {{row, 1578},
                                        {field, 1579, 1509},
                                        {field, 1580, 1509},
                                        {row, 1581},
                                        {entry, 1582, 1538, 1510},
                                        {entry, 1583, 1538, 1510},
                                        {row, 1584},
                                        {entry, 1585, 1542, 1511},
                                        {entry, 1586, 1542, 1511},
                                        {row, 1587},
                                        {entry, 1588, 1544, 1512},
                                        {entry, 1589, 1544, 1512},
                                        {separator},
                                        {row, 1590},
                                        {entry, 1591, 1548, 1513},
                                        {entry, 1592, 1548, 1513},
                                        {row, 1593},
                                        {entry, 1594, 1550, 1514},
                                        linked_item(1595, 1596),
                                        {entry, 1597, 1550, 1514},
                                        linked_item(1598, 1599),
                                        {row, 1600},
                                        {field, 1601, 1515},
                                        {field, 1602, 1515},
                                        {row, 1603},
                                        {entry, 1604, 1554, 1516},
                                        {entry, 1605, 1554, 1516},
                                        {row, 1606}};
// The two tag handlers run one call each and show nothing.
constexpr PanelCall tag_first_calls[] = {{tag_first}};
constexpr PanelCall tag_second_calls[] = {{tag_second}};
// The same items as show_all_calls in the same order and with the same trailing numbers, without
// rows and separator, and with a single item, not a pair, for the target, the position, the
// selection, the circle size and the end size.
constexpr PanelCall step_1_calls[] = {{field, 1610, 1509},       {field, 1611, 1509},       {entry, 1612, 1538, 1510},
                                      {entry, 1613, 1542, 1511}, {entry, 1614, 1544, 1512}, {entry, 1615, 1548, 1513},
                                      {entry, 1616, 1550, 1514}, linked_item(1617, 1618),   {field, 1619, 1515},
                                      {field, 1620, 1515},       {entry, 1621, 1554, 1516}};
// Steps 5 to 7 are the window switch's rows, all with field items on 1509; step 7 puts up a row
// and reuses text 1625 from step 6.
constexpr PanelCall step_5_calls[] = {{field, 1622, 1509}, {field, 1623, 1509}};
constexpr PanelCall step_6_calls[] = {{field, 1624, 1509}, {field, 1625, 1509}};
constexpr PanelCall step_7_calls[] = {{row, 1626}, {field, 1625, 1509}};
// Steps 8, 11, 14, 17 and 27 are the dispatch keys of the target, the position, the selection, the
// circle size and the amount, and each shows only a message.
constexpr PanelCall step_8_calls[] = {{message, 1627}};
// Steps 9 and 10 are the target's two rows, one entry item each on 1538 and 1510.
constexpr PanelCall step_9_calls[] = {{row, 1628}, {entry, 1629, 1538, 1510}};
constexpr PanelCall step_10_calls[] = {{row, 1630}, {entry, 1631, 1538, 1510}};
constexpr PanelCall step_11_calls[] = {{message, 1632}};
// Steps 12 and 13 are the position's rows.
constexpr PanelCall step_12_calls[] = {{row, 1633}, {entry, 1634, 1542, 1511}};
constexpr PanelCall step_13_calls[] = {{row, 1635}, {entry, 1636, 1542, 1511}};
constexpr PanelCall step_14_calls[] = {{message, 1637}};
// The selection's rows end with a separator, as the selection does in show_all_calls.
constexpr PanelCall step_15_calls[] = {{row, 1638}, {entry, 1639, 1544, 1512}, {separator}};
constexpr PanelCall step_16_calls[] = {{row, 1640}, {entry, 1641, 1544, 1512}, {separator}};
constexpr PanelCall step_17_calls[] = {{message, 1642}};
// Steps 18 and 19 are the circle size's rows, on 1548 and 1513.
constexpr PanelCall step_18_calls[] = {{row, 1643}, {entry, 1644, 1548, 1513}};
constexpr PanelCall step_19_calls[] = {{row, 1645}, {entry, 1646, 1548, 1513}};
// The end size's dispatch: its entry and linked option item come before the message and the row,
// unlike the message-only dispatches, which is why its handler kind is rows_message_handler.
constexpr PanelCall step_20_calls[] = {
    {entry, 1647, 1550, 1514}, linked_item(1648, 1649), {message, 1650}, {row, 1651}};
// Steps 21 and 22 are the end size's rows; each entry keeps its linked option item.
constexpr PanelCall step_21_calls[] = {{row, 1652}, {entry, 1653, 1550, 1514}, linked_item(1654, 1655)};
constexpr PanelCall step_22_calls[] = {{row, 1656}, {entry, 1657, 1550, 1514}, linked_item(1658, 1659)};
// The fixed end's dispatch: its field item, the message, a row, and then a linked option item for
// the end size, since the two entries are shown together.
constexpr PanelCall step_23_calls[] = {{field, 1660, 1515}, {message, 1661}, {row, 1662}, linked_item(1663, 1664)};
// Step 24 is the fixed end's only row; it updates the end size's field (1514) between two
// fixed-end field items, so both show the switch.
constexpr PanelCall step_24_calls[] = {{field, 1665, 1515}, {field, 1666, 1514}, {field, 1667, 1515}};
// Step 25 uses the same three fields as step 24, and step 26 reuses text 1671 from step 25 under
// its own row.
constexpr PanelCall step_25_calls[] = {{field, 1669, 1515}, {field, 1670, 1514}, {field, 1671, 1515}};
constexpr PanelCall step_26_calls[] = {{row, 1673}, {field, 1671, 1515}};
constexpr PanelCall step_27_calls[] = {{message, 1674}};
// Steps 28 and 29 are the amount's rows, on 1554 and 1516.
constexpr PanelCall step_28_calls[] = {{row, 1675}, {entry, 1676, 1554, 1516}};
constexpr PanelCall step_29_calls[] = {{row, 1677}, {entry, 1678, 1554, 1516}};
// The closing step shows the target entry and the end size entry with its option item again before
// the command closes.
constexpr PanelCall step_30_calls[] = {
    {row, 1679}, {entry, 1680, 1538, 1510}, {entry, 1681, 1550, 1514}, linked_item(1682, 1683)};

// clang-format off
constexpr kit::Handler handler_table[] = {
    {key::close, close_calls, HandlerKind::close_handler},  // 1 slope_angle_on_close
    {key::open, open_calls, HandlerKind::open_handler},  // 2 slope_angle_on_open
    {key::show_all, show_all_calls, HandlerKind::show_all_handler},  // 3 slope_angle_on_show_all
    {key::tag_first, tag_first_calls, HandlerKind::tag_first_handler},  // 4 slope_angle_on_tag_first
    {key::tag_second, tag_second_calls, HandlerKind::tag_second_handler},  // 5 slope_angle_on_tag_second
    {key::step_1, step_1_calls, HandlerKind::link_rows_handler},  // 6 slope_angle_on_step_1
    {key::step_2, kit::no_calls, HandlerKind::noop_handler},  // 7 slope_angle_on_step_2
    {key::step_3, kit::no_calls, HandlerKind::noop_handler},  // 8 slope_angle_on_step_3
    {key::step_4, kit::no_calls, HandlerKind::noop_handler},  // 9 slope_angle_on_step_4
    {key::step_5, step_5_calls, HandlerKind::field_rows_handler},  // 10 slope_angle_on_step_5
    {key::step_6, step_6_calls, HandlerKind::field_rows_handler},  // 11 slope_angle_on_step_6
    {key::step_7, step_7_calls, HandlerKind::field_rows_handler},  // 12 slope_angle_on_step_7
    {key::step_8, step_8_calls, HandlerKind::message_handler},  // 13 slope_angle_on_step_8
    {key::step_9, step_9_calls, HandlerKind::rows_handler},  // 14 slope_angle_on_step_9
    {key::step_10, step_10_calls, HandlerKind::rows_handler},  // 15 slope_angle_on_step_10
    {key::step_11, step_11_calls, HandlerKind::message_handler},  // 16 slope_angle_on_step_11
    {key::step_12, step_12_calls, HandlerKind::rows_handler},  // 17 slope_angle_on_step_12
    {key::step_13, step_13_calls, HandlerKind::rows_handler},  // 18 slope_angle_on_step_13
    {key::step_14, step_14_calls, HandlerKind::message_handler},  // 19 slope_angle_on_step_14
    {key::step_15, step_15_calls, HandlerKind::rows_handler},  // 20 slope_angle_on_step_15
    {key::step_16, step_16_calls, HandlerKind::rows_handler},  // 21 slope_angle_on_step_16
    {key::step_17, step_17_calls, HandlerKind::message_handler},  // 22 slope_angle_on_step_17
    {key::step_18, step_18_calls, HandlerKind::rows_handler},  // 23 slope_angle_on_step_18
    {key::step_19, step_19_calls, HandlerKind::rows_handler},  // 24 slope_angle_on_step_19
    {key::step_20, step_20_calls, HandlerKind::rows_message_handler},  // 25 slope_angle_on_step_20
    {key::step_21, step_21_calls, HandlerKind::link_rows_handler},  // 26 slope_angle_on_step_21
    {key::step_22, step_22_calls, HandlerKind::link_rows_handler},  // 27 slope_angle_on_step_22
    {key::step_23, step_23_calls, HandlerKind::rows_message_handler},  // 28 slope_angle_on_step_23
    {key::step_24, step_24_calls, HandlerKind::field_rows_handler},  // 29 slope_angle_on_step_24
    {key::step_25, step_25_calls, HandlerKind::field_rows_handler},  // 30 slope_angle_on_step_25
    {key::step_26, step_26_calls, HandlerKind::field_rows_handler},  // 31 slope_angle_on_step_26
    {key::step_27, step_27_calls, HandlerKind::message_handler},  // 32 slope_angle_on_step_27
    {key::step_28, step_28_calls, HandlerKind::rows_handler},  // 33 slope_angle_on_step_28
    {key::step_29, step_29_calls, HandlerKind::rows_handler},  // 34 slope_angle_on_step_29
    {key::step_30, step_30_calls, HandlerKind::link_rows_handler},  // 35 slope_angle_on_step_30
};
// clang-format on

}  // namespace

// Built at compile time, with one registration per row of handler_table, in the table's order; the
// array holds handler_count registrations, so adding or dropping a row means changing that count
// as well.
constinit const std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix3::slope_angle
