// The 48 step handlers of slot_feature_command: the close and open handlers
// that restore and lay out its panel, the show-all handler, the two tag
// handlers, and the step handlers that refresh the panel as the step machine
// announces its steps.  Each handler is its table of panel calls, run by
// kit::run_handler, and one row of the handler table at the end, which the
// module registers.  The rows show the command's parameters by name
// (slot_feature.h): their load fields, form entries and option fields; the
// closing parameter is never shown.
#include "trevix2/commands/panel_roles.h"
#include "trevix2/commands/slot_feature.h"

namespace trevix2::slot_feature {
namespace {

using kit::PanelCall;
using enum kit::PanelOp;
using enum kit::HandlerKind;

// clang-format off
constexpr kit::PanelCommand panel_command{
    .roles         = &panel_roles,
    .command       = command_symbol,
    .form_function = form_symbol,
    .form_tag      = 1496,
    .panel_tag     = 1582,
    .refresh       = {{size_list.form_entry, size_list.field},
                      {size_row.form_entry,  size_row.field},
                      {slot_type.form_entry, slot_type.field}},
};

// ---------------------------------------------------------- fixed positions
// Columns: op, then its operands a to e (kit::PanelOp says what each means).

constexpr PanelCall on_open[] = {
    {attach},
    {row,                1498},   // aux_flag
    {label,              1498},
    {row,                1499},   // object
    {label,              1499},
    {label,              1500},
    {separator},
    {row,                1501},   // first_point
    {label,              1501},
    {label,              1502},
    {row,                1503},   // second_point
    {label,              1503},
    {label,              1504},
    {row,                1505},   // reference
    {label,              1505},
    {label,              1506},
    {separator},
    {row,                1507},   // selection
    {label,              1507},
    {label,              1508},
    {insert_separator},
    {row,                1509},   // size_list
    {label,              1510},
    {label,              1509},
    {row,                1511},   // size_row
    {label,              1512},
    {label,              1511},
    {row,                1513},   // slot_type
    {label,              1514},
    {label,              1513},
    {row,                1515},   // amount
    {label,              1515},
    {label,              1516},
    {row,                1517},   // no_apply
    {label,              1517},
    {row,                1518},   // size_selector
    {label,              1518},
    {row,                1519},   // closing
    {label,              1519},
    {end_layout},
};

// Lays the rows out in the same order as on_open, so the separator and insert_separator fall after
// the same parameters. Each parameter gets a row and then two calls that read its field.
// Reference, selection and amount pair each entry call with a linked call that also reads the
// option field (state_field). The three choice parameters follow each choice call with an extra
// row, and closing stops after its row.
constexpr PanelCall on_show_all[] = {
    // op                a     b     c     d     e
    {row,                1520},                         // aux_flag
    {field,              1521, aux_flag.field},
    {field,              1522, aux_flag.field},
    {row,                1523},                         // object
    {entry,              1524, object.form_entry, object.field},
    {entry,              1525, object.form_entry, object.field},
    {separator},
    {row,                1526},                         // first_point
    {entry,              1527, first_point.form_entry, first_point.field},
    {entry,              1528, first_point.form_entry, first_point.field},
    {row,                1529},                         // second_point
    {entry,              1530, second_point.form_entry, second_point.field},
    {entry,              1531, second_point.form_entry, second_point.field},
    {row,                1532},                         // reference
    {entry,              1533, reference.form_entry, reference.field},
    {linked,             reference.form_entry, reference.field, reference.state_field, 1534, 1535},
    {entry,              1536, reference.form_entry, reference.field},
    {linked,             reference.form_entry, reference.field, reference.state_field, 1537, 1538},
    {separator},
    {row,                1539},                         // selection
    {entry,              1540, selection.form_entry, selection.field},
    {linked,             selection.form_entry, selection.field, selection.state_field, 1541, 1542},
    {entry,              1543, selection.form_entry, selection.field},
    {linked,             selection.form_entry, selection.field, selection.state_field, 1544, 1545},
    {insert_separator},
    {row,                1546},                         // size_list
    {choice,             1547, size_list.form_entry, 1548, size_list.field},
    {row,                1549},
    {choice,             1550, size_list.form_entry, 1551, size_list.field},
    {row,                1552},
    {row,                1553},                         // size_row
    {choice,             1554, size_row.form_entry, 1555, size_row.field},
    {row,                1556},
    {choice,             1557, size_row.form_entry, 1558, size_row.field},
    {row,                1559},
    {row,                1560},                         // slot_type
    {choice,             1561, slot_type.form_entry, 1562, slot_type.field},
    {row,                1563},
    {choice,             1564, slot_type.form_entry, 1565, slot_type.field},
    {row,                1566},
    {row,                1567},                         // amount
    {entry,              1568, amount.form_entry, amount.field},
    {linked,             amount.form_entry, amount.field, amount.state_field, 1569, 1570},
    {entry,              1571, amount.form_entry, amount.field},
    {linked,             amount.form_entry, amount.field, amount.state_field, 1572, 1573},
    {row,                1574},                         // no_apply
    {field,              1575, no_apply.field},
    {field,              1576, no_apply.field},
    {row,                1577},                         // size_selector
    {field,              1578, size_selector.field},
    {field,              1579, size_selector.field},
    {row,                1580},                         // closing: a row without items
};

// ------------------------------------------------------------ step handlers
// One table per handler, named by its step; steps 2, 3, 4 and 39 make no call.
//   op                  a     b     c     d     e

constexpr PanelCall step_1[] = {
    {refresh,            1584},
    {field,              1590, aux_flag.field},
    {field,              1591, aux_flag.field},
    {entry,              1592, object.form_entry, object.field},
    {entry,              1593, first_point.form_entry, first_point.field},
    {entry,              1594, second_point.form_entry, second_point.field},
    {entry,              1595, reference.form_entry, reference.field},
    {linked,             reference.form_entry, reference.field, reference.state_field, 1596, 1597},
    {entry,              1598, selection.form_entry, selection.field},
    {linked,             selection.form_entry, selection.field, selection.state_field, 1599, 1600},
    {choice,             1601, size_list.form_entry, 1602, size_list.field},
    {row,                1603},
    {choice,             1604, size_row.form_entry, 1605, size_row.field},
    {row,                1606},
    {choice,             1607, slot_type.form_entry, 1608, slot_type.field},
    {row,                1609},
    {entry,              1610, amount.form_entry, amount.field},
    {linked,             amount.form_entry, amount.field, amount.state_field, 1611, 1612},
    {field,              1613, no_apply.field},
    {field,              1614, no_apply.field},
    {field,              1615, size_selector.field},
    {field,              1616, size_selector.field},
};
// Refresh call first, then two field calls on aux_flag.field. Every refresh_handler table here
// starts with refresh except step_43's.
constexpr PanelCall step_5[] = {
    {refresh,            1617},
    {field,              1623, aux_flag.field},
    {field,              1624, aux_flag.field},
};
// Same shape as step_5 with its own operands; its last call's 1632 is reused by step_7.
constexpr PanelCall step_6[] = {
    {refresh,            1625},
    {field,              1631, aux_flag.field},
    {field,              1632, aux_flag.field},
};
// A refresh, a row and then the same field call (1632) that ends step_6, so the two steps show
// aux_flag with one shared call.
constexpr PanelCall step_7[] = {
    {refresh,            1633},
    {row,                1639},
    {field,              1632, aux_flag.field},
};
// A message_handler holds exactly one message call; steps 11, 14, 23, 26 and 29 have the same
// shape.
constexpr PanelCall step_8[] = {
    {message,            1640},
};
// Ends with a separator because on_open places one right after the object row; dropping it would
// shift the panel's layout for this step.
constexpr PanelCall step_9[] = {
    {refresh,            1641},
    {row,                1647},
    {entry,              1648, object.form_entry, object.field},
    {separator},
};
// Same pattern as step_9 (refresh, row, object entry, separator) with its own operands.
constexpr PanelCall step_10[] = {
    {refresh,            1649},
    {row,                1655},
    {entry,              1656, object.form_entry, object.field},
    {separator},
};
// Single message call, registered as a message_handler.
constexpr PanelCall step_11[] = {
    {message,            1657},
};
// Shows first_point's entry after a row; no separator, since on_open puts none between first_point
// and second_point.
constexpr PanelCall step_12[] = {
    {refresh,            1658},
    {row,                1664},
    {entry,              1665, first_point.form_entry, first_point.field},
};
// Same shape as step_12 for first_point, with its own operands.
constexpr PanelCall step_13[] = {
    {refresh,            1666},
    {row,                1672},
    {entry,              1673, first_point.form_entry, first_point.field},
};
// Single message call, registered as a message_handler.
constexpr PanelCall step_14[] = {
    {message,            1674},
};
// second_point's refresh, row and entry; like first_point it carries no separator.
constexpr PanelCall step_15[] = {
    {refresh,            1675},
    {row,                1681},
    {entry,              1682, second_point.form_entry, second_point.field},
};
// Same shape as step_15 for second_point.
constexpr PanelCall step_16[] = {
    {refresh,            1683},
    {row,                1689},
    {entry,              1690, second_point.form_entry, second_point.field},
};
// A rows_message_handler, so it starts with no refresh. It shows reference's entry and linked
// state, posts a message and a row, then updates selection's linked state. The two parameters of
// this pair are redrawn together.
constexpr PanelCall step_17[] = {
    {entry,              1691, reference.form_entry, reference.field},
    {linked,             reference.form_entry, reference.field, reference.state_field, 1692, 1693},
    {message,            1694},
    {row,                1695},
    {linked,             selection.form_entry, selection.field, selection.state_field, 1696, 1697},
};
// Reference is shown with entry plus linked state and closed with a separator, matching the
// separator on_open puts after the reference row.
constexpr PanelCall step_18[] = {
    {refresh,            1698},
    {row,                1704},
    {entry,              1705, reference.form_entry, reference.field},
    {linked,             reference.form_entry, reference.field, reference.state_field, 1706, 1707},
    {separator},
};
// Same shape as step_18 for reference, with its own operands.
constexpr PanelCall step_19[] = {
    {refresh,            1708},
    {row,                1714},
    {entry,              1715, reference.form_entry, reference.field},
    {linked,             reference.form_entry, reference.field, reference.state_field, 1716, 1717},
    {separator},
};
// Mirror of step_17 with selection and reference swapped: selection's entry and linked state, a
// message, a row, then reference's linked state. The insert call it adds is why it is registered
// as an insert_handler.
constexpr PanelCall step_20[] = {
    {entry,              1718, selection.form_entry, selection.field},
    {linked,             selection.form_entry, selection.field, selection.state_field, 1719, 1720},
    {message,            1721},
    {row,                1722},
    {linked,             reference.form_entry, reference.field, reference.state_field, 1723, 1724},
    {insert,             1725},
};
// Ends with insert_separator, not separator, matching on_open, where insert_separator follows the
// selection row.
constexpr PanelCall step_21[] = {
    {refresh,            1726},
    {row,                1732},
    {entry,              1733, selection.form_entry, selection.field},
    {linked,             selection.form_entry, selection.field, selection.state_field, 1734, 1735},
    {insert_separator},
};
// Same shape as step_21 for selection.
constexpr PanelCall step_22[] = {
    {refresh,            1736},
    {row,                1742},
    {entry,              1743, selection.form_entry, selection.field},
    {linked,             selection.form_entry, selection.field, selection.state_field, 1744, 1745},
    {insert_separator},
};
// Single message call, registered as a message_handler.
constexpr PanelCall step_23[] = {
    {message,            1746},
};
// Like on_show_all, the choice call for size_list is followed by a row; the choice call takes the
// form entry, an operand and then the field.
constexpr PanelCall step_24[] = {
    {refresh,            1747},
    {row,                1753},
    {choice,             1754, size_list.form_entry, 1755, size_list.field},
    {row,                1756},
};
// Same shape as step_24 for size_list.
constexpr PanelCall step_25[] = {
    {refresh,            1757},
    {row,                1763},
    {choice,             1764, size_list.form_entry, 1765, size_list.field},
    {row,                1766},
};
// Single message call, registered as a message_handler.
constexpr PanelCall step_26[] = {
    {message,            1767},
};
// size_row's refresh, row, choice call and trailing row, as for size_list.
constexpr PanelCall step_27[] = {
    {refresh,            1768},
    {row,                1774},
    {choice,             1775, size_row.form_entry, 1776, size_row.field},
    {row,                1777},
};
// Same shape as step_27 for size_row.
constexpr PanelCall step_28[] = {
    {refresh,            1778},
    {row,                1784},
    {choice,             1785, size_row.form_entry, 1786, size_row.field},
    {row,                1787},
};
// Single message call, registered as a message_handler.
constexpr PanelCall step_29[] = {
    {message,            1788},
};
// slot_type's refresh, row, choice call and trailing row.
constexpr PanelCall step_30[] = {
    {refresh,            1789},
    {row,                1795},
    {choice,             1796, slot_type.form_entry, 1797, slot_type.field},
    {row,                1798},
};
// Same shape as step_30 for slot_type.
constexpr PanelCall step_31[] = {
    {refresh,            1799},
    {row,                1805},
    {choice,             1806, slot_type.form_entry, 1807, slot_type.field},
    {row,                1808},
};
// A rows_message_handler for amount: entry, linked state, message and row. Unlike step_17 and
// step_20, no other parameter's linked state follows the row.
constexpr PanelCall step_32[] = {
    {entry,              1809, amount.form_entry, amount.field},
    {linked,             amount.form_entry, amount.field, amount.state_field, 1810, 1811},
    {message,            1812},
    {row,                1813},
};
// Amount's refresh, row, entry and linked state, with no separator after it.
constexpr PanelCall step_33[] = {
    {refresh,            1814},
    {row,                1820},
    {entry,              1821, amount.form_entry, amount.field},
    {linked,             amount.form_entry, amount.field, amount.state_field, 1822, 1823},
};
// Same shape as step_33 for amount.
constexpr PanelCall step_34[] = {
    {refresh,            1824},
    {row,                1830},
    {entry,              1831, amount.form_entry, amount.field},
    {linked,             amount.form_entry, amount.field, amount.state_field, 1832, 1833},
};
// A rows_message_handler that shows no_apply's field, posts a message and a row, and then updates
// amount's linked state. no_apply and amount are redrawn together here.
constexpr PanelCall step_35[] = {
    {field,              1834, no_apply.field},
    {message,            1835},
    {row,                1836},
    {linked,             amount.form_entry, amount.field, amount.state_field, 1837, 1838},
};
// Reads no_apply.field, then amount.field, then no_apply.field again, so refreshing no_apply also
// touches amount's field.
constexpr PanelCall step_36[] = {
    {refresh,            1839},
    {field,              1845, no_apply.field},
    {field,              1846, amount.field},
    {field,              1847, no_apply.field},
};
// Same mix as step_36; its last call's 1857 is reused by step_38.
constexpr PanelCall step_37[] = {
    {refresh,            1849},
    {field,              1855, no_apply.field},
    {field,              1856, amount.field},
    {field,              1857, no_apply.field},
};
// A refresh, a row and the same no_apply field call (1857) that ends step_37, following the
// pattern of step_7 and step_42.
constexpr PanelCall step_38[] = {
    {refresh,            1859},
    {row,                1865},
    {field,              1857, no_apply.field},
};
// size_selector's refresh and two field calls.
constexpr PanelCall step_40[] = {
    {refresh,            1866},
    {field,              1872, size_selector.field},
    {field,              1873, size_selector.field},
};
// Same shape as step_40; its last call's 1881 is reused by step_42.
constexpr PanelCall step_41[] = {
    {refresh,            1874},
    {field,              1880, size_selector.field},
    {field,              1881, size_selector.field},
};
// A refresh, a row and the field call (1881) that ends step_41, so the two steps share that call.
constexpr PanelCall step_42[] = {
    {refresh,            1882},
    {row,                1888},
    {field,              1881, size_selector.field},
};
// The only step table where a call comes before refresh: the row is issued first and the refresh
// follows. It is still registered as a refresh_handler.
constexpr PanelCall step_43[] = {
    {row,                1889},
    {refresh,            1890},
};

// The handlers in the order the module registers them: the five of fixed
// position, then the step handlers from step 1 on.  Steps 37 and 38 are
// signalled by no state of the machine.
constexpr kit::Handler handler_table[] = {
    // key                 calls           kind
    {key::close,            on_close,       close_handler},
    {key::open,             on_open,        open_handler},
    {key::show_all,         on_show_all,    show_all_handler},
    {key::tag_first,        on_tag_first,   tag_first_handler},
    {key::tag_second,       on_tag_second,  tag_second_handler},
    {key::step_1,           step_1,         refresh_handler},
    {key::step_2,           kit::no_calls,  noop_handler},
    {key::step_3,           kit::no_calls,  noop_handler},
    {key::step_4,           kit::no_calls,  noop_handler},
    {key::step_5,           step_5,         refresh_handler},
    {key::step_6,           step_6,         refresh_handler},
    {key::step_7,           step_7,         refresh_handler},
    {key::step_8,           step_8,         message_handler},
    {key::step_9,           step_9,         refresh_handler},
    {key::step_10,          step_10,        refresh_handler},
    {key::step_11,          step_11,        message_handler},
    {key::step_12,          step_12,        refresh_handler},
    {key::step_13,          step_13,        refresh_handler},
    {key::step_14,          step_14,        message_handler},
    {key::step_15,          step_15,        refresh_handler},
    {key::step_16,          step_16,        refresh_handler},
    {key::step_17,          step_17,        rows_message_handler},
    {key::step_18,          step_18,        refresh_handler},
    {key::step_19,          step_19,        refresh_handler},
    {key::step_20,          step_20,        insert_handler},
    {key::step_21,          step_21,        refresh_handler},
    {key::step_22,          step_22,        refresh_handler},
    {key::step_23,          step_23,        message_handler},
    {key::step_24,          step_24,        refresh_handler},
    {key::step_25,          step_25,        refresh_handler},
    {key::step_26,          step_26,        message_handler},
    {key::step_27,          step_27,        refresh_handler},
    {key::step_28,          step_28,        refresh_handler},
    {key::step_29,          step_29,        message_handler},
    {key::step_30,          step_30,        refresh_handler},
    {key::step_31,          step_31,        refresh_handler},
    {key::step_32,          step_32,        rows_message_handler},
    {key::step_33,          step_33,        refresh_handler},
    {key::step_34,          step_34,        refresh_handler},
    {key::step_35,          step_35,        rows_message_handler},
    {key::step_36,          step_36,        refresh_handler},
    {key::step_37,          step_37,        refresh_handler},
    {key::step_38,          step_38,        refresh_handler},
    {key::step_39,          kit::no_calls,  noop_handler},
    {key::step_40,          step_40,        refresh_handler},
    {key::step_41,          step_41,        refresh_handler},
    {key::step_42,          step_42,        refresh_handler},
    {key::step_43,          step_43,        refresh_handler},
};
// clang-format on

}  // namespace

// Built at compile time from panel_command and handler_table. Its size is handler_count, so adding
// or removing a row of handler_table (five fixed rows plus forty-three step rows) means keeping
// that count in step.
constexpr std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix2::slot_feature
