// The 48 step handlers of slot_feature_command: the close and open handlers
// that restore and lay out its panel, the show-all handler, the two tag
// handlers, and the step handlers that refresh the panel as the step machine
// announces its steps.  Each handler is its table of panel calls, run by
// kit::run_handler.
//
// The parameters the rows show, in panel order: aux flag (panel field 1421),
// object (entry 1466, field 1422), first point (1468, 1423), second point
// (1470, 1424), reference (linked 1472, 1425, option field 1356), selection
// (linked 1474, 1426, option field 1355), size list (choice 1478, 1427), size
// row (choice 1480, 1428), slot type (choice 1482, 1429), amount (linked 1484,
// 1430, option field 1362), no-apply flag (1431), size selector (1432),
// closing (1433, never shown).
#include "trevix2/commands/panel_roles.h"
#include "trevix2/top/functions.h"

namespace trevix2 {
namespace {

using kit::PanelCall;
using enum kit::PanelOp;
using enum kit::HandlerKind;

// clang-format off
constexpr kit::PanelCommand slot_feature{
    .roles         = &panel_roles,
    .command       = 1303,  // slot_feature_command
    .form_function = 6369,  // slot_feature_form
    .form_tag      = 1496,
    .panel_tag     = 1582,
    .refresh       = {{1478, 1427},    // choice_param
                      {1480, 1428},    // the size row, parameter 128
                      {1482, 1429}},   // the slot type, parameter 132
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
    {row,                1498},   // aux flag, parameter 1330
    {label,              1498},
    {row,                1499},   // object, parameter 148
    {label,              1499},
    {label,              1500},
    {separator},
    {row,                1501},   // first point, parameter 1333
    {label,              1501},
    {label,              1502},
    {row,                1503},   // second point, parameter 1335
    {label,              1503},
    {label,              1504},
    {row,                1505},   // reference, parameter 152
    {label,              1505},
    {label,              1506},
    {separator},
    {row,                1507},   // selection_param
    {label,              1507},
    {label,              1508},
    {insert_separator},
    {row,                1509},   // choice_param
    {label,              1510},
    {label,              1509},
    {row,                1511},   // size row, parameter 128
    {label,              1512},
    {label,              1511},
    {row,                1513},   // slot type, parameter 132
    {label,              1514},
    {label,              1513},
    {row,                1515},   // amount, parameter 159
    {label,              1515},
    {label,              1516},
    {row,                1517},   // no-apply flag, parameter 161
    {label,              1517},
    {row,                1518},   // size selector, parameter 163
    {label,              1518},
    {row,                1519},   // closing_param
    {label,              1519},
    {end_layout},
};

constexpr PanelCall on_show_all[] = {
    // op                a     b     c     d     e
    {row,                1520},                         // aux flag, parameter 1330
    {field,              1521, 1421},
    {field,              1522, 1421},
    {row,                1523},                         // object, parameter 148
    {entry,              1524, 1466, 1422},
    {entry,              1525, 1466, 1422},
    {separator},
    {row,                1526},                         // first point, parameter 1333
    {entry,              1527, 1468, 1423},
    {entry,              1528, 1468, 1423},
    {row,                1529},                         // second point, parameter 1335
    {entry,              1530, 1470, 1424},
    {entry,              1531, 1470, 1424},
    {row,                1532},                         // reference, parameter 152
    {entry,              1533, 1472, 1425},
    {linked,             1472, 1425, 1356, 1534, 1535},
    {entry,              1536, 1472, 1425},
    {linked,             1472, 1425, 1356, 1537, 1538},
    {separator},
    {row,                1539},                         // selection_param
    {entry,              1540, 1474, 1426},
    {linked,             1474, 1426, 1355, 1541, 1542},
    {entry,              1543, 1474, 1426},
    {linked,             1474, 1426, 1355, 1544, 1545},
    {insert_separator},
    {row,                1546},                         // choice_param
    {choice,             1547, 1478, 1548, 1427},
    {row,                1549},
    {choice,             1550, 1478, 1551, 1427},
    {row,                1552},
    {row,                1553},                         // size row, parameter 128
    {choice,             1554, 1480, 1555, 1428},
    {row,                1556},
    {choice,             1557, 1480, 1558, 1428},
    {row,                1559},
    {row,                1560},                         // slot type, parameter 132
    {choice,             1561, 1482, 1562, 1429},
    {row,                1563},
    {choice,             1564, 1482, 1565, 1429},
    {row,                1566},
    {row,                1567},                         // amount, parameter 159
    {entry,              1568, 1484, 1430},
    {linked,             1484, 1430, 1362, 1569, 1570},
    {entry,              1571, 1484, 1430},
    {linked,             1484, 1430, 1362, 1572, 1573},
    {row,                1574},                         // no-apply flag, parameter 161
    {field,              1575, 1431},
    {field,              1576, 1431},
    {row,                1577},                         // size selector, parameter 163
    {field,              1578, 1432},
    {field,              1579, 1432},
    {row,                1580},                         // closing_param: a row without items
};

constexpr PanelCall on_tag_first[] = {{tag_first}};
constexpr PanelCall on_tag_second[] = {{tag_second}};

// ------------------------------------------------------------ step handlers
// One table per handler, named by its step; steps 2, 3, 4 and 39 make no call.
//   op                  a     b     c     d     e

constexpr PanelCall step_1[] = {
    {refresh,            1584},
    {field,              1590, 1421},
    {field,              1591, 1421},
    {entry,              1592, 1466, 1422},
    {entry,              1593, 1468, 1423},
    {entry,              1594, 1470, 1424},
    {entry,              1595, 1472, 1425},
    {linked,             1472, 1425, 1356, 1596, 1597},
    {entry,              1598, 1474, 1426},
    {linked,             1474, 1426, 1355, 1599, 1600},
    {choice,             1601, 1478, 1602, 1427},
    {row,                1603},
    {choice,             1604, 1480, 1605, 1428},
    {row,                1606},
    {choice,             1607, 1482, 1608, 1429},
    {row,                1609},
    {entry,              1610, 1484, 1430},
    {linked,             1484, 1430, 1362, 1611, 1612},
    {field,              1613, 1431},
    {field,              1614, 1431},
    {field,              1615, 1432},
    {field,              1616, 1432},
};
constexpr PanelCall step_5[] = {
    {refresh,            1617},
    {field,              1623, 1421},
    {field,              1624, 1421},
};
constexpr PanelCall step_6[] = {
    {refresh,            1625},
    {field,              1631, 1421},
    {field,              1632, 1421},
};
constexpr PanelCall step_7[] = {
    {refresh,            1633},
    {row,                1639},
    {field,              1632, 1421},
};
constexpr PanelCall step_8[] = {
    {message,            1640},
};
constexpr PanelCall step_9[] = {
    {refresh,            1641},
    {row,                1647},
    {entry,              1648, 1466, 1422},
    {separator},
};
constexpr PanelCall step_10[] = {
    {refresh,            1649},
    {row,                1655},
    {entry,              1656, 1466, 1422},
    {separator},
};
constexpr PanelCall step_11[] = {
    {message,            1657},
};
constexpr PanelCall step_12[] = {
    {refresh,            1658},
    {row,                1664},
    {entry,              1665, 1468, 1423},
};
constexpr PanelCall step_13[] = {
    {refresh,            1666},
    {row,                1672},
    {entry,              1673, 1468, 1423},
};
constexpr PanelCall step_14[] = {
    {message,            1674},
};
constexpr PanelCall step_15[] = {
    {refresh,            1675},
    {row,                1681},
    {entry,              1682, 1470, 1424},
};
constexpr PanelCall step_16[] = {
    {refresh,            1683},
    {row,                1689},
    {entry,              1690, 1470, 1424},
};
constexpr PanelCall step_17[] = {
    {entry,              1691, 1472, 1425},
    {linked,             1472, 1425, 1356, 1692, 1693},
    {message,            1694},
    {row,                1695},
    {linked,             1474, 1426, 1355, 1696, 1697},
};
constexpr PanelCall step_18[] = {
    {refresh,            1698},
    {row,                1704},
    {entry,              1705, 1472, 1425},
    {linked,             1472, 1425, 1356, 1706, 1707},
    {separator},
};
constexpr PanelCall step_19[] = {
    {refresh,            1708},
    {row,                1714},
    {entry,              1715, 1472, 1425},
    {linked,             1472, 1425, 1356, 1716, 1717},
    {separator},
};
constexpr PanelCall step_20[] = {
    {entry,              1718, 1474, 1426},
    {linked,             1474, 1426, 1355, 1719, 1720},
    {message,            1721},
    {row,                1722},
    {linked,             1472, 1425, 1356, 1723, 1724},
    {insert,             1725},
};
constexpr PanelCall step_21[] = {
    {refresh,            1726},
    {row,                1732},
    {entry,              1733, 1474, 1426},
    {linked,             1474, 1426, 1355, 1734, 1735},
    {insert_separator},
};
constexpr PanelCall step_22[] = {
    {refresh,            1736},
    {row,                1742},
    {entry,              1743, 1474, 1426},
    {linked,             1474, 1426, 1355, 1744, 1745},
    {insert_separator},
};
constexpr PanelCall step_23[] = {
    {message,            1746},
};
constexpr PanelCall step_24[] = {
    {refresh,            1747},
    {row,                1753},
    {choice,             1754, 1478, 1755, 1427},
    {row,                1756},
};
constexpr PanelCall step_25[] = {
    {refresh,            1757},
    {row,                1763},
    {choice,             1764, 1478, 1765, 1427},
    {row,                1766},
};
constexpr PanelCall step_26[] = {
    {message,            1767},
};
constexpr PanelCall step_27[] = {
    {refresh,            1768},
    {row,                1774},
    {choice,             1775, 1480, 1776, 1428},
    {row,                1777},
};
constexpr PanelCall step_28[] = {
    {refresh,            1778},
    {row,                1784},
    {choice,             1785, 1480, 1786, 1428},
    {row,                1787},
};
constexpr PanelCall step_29[] = {
    {message,            1788},
};
constexpr PanelCall step_30[] = {
    {refresh,            1789},
    {row,                1795},
    {choice,             1796, 1482, 1797, 1429},
    {row,                1798},
};
constexpr PanelCall step_31[] = {
    {refresh,            1799},
    {row,                1805},
    {choice,             1806, 1482, 1807, 1429},
    {row,                1808},
};
constexpr PanelCall step_32[] = {
    {entry,              1809, 1484, 1430},
    {linked,             1484, 1430, 1362, 1810, 1811},
    {message,            1812},
    {row,                1813},
};
constexpr PanelCall step_33[] = {
    {refresh,            1814},
    {row,                1820},
    {entry,              1821, 1484, 1430},
    {linked,             1484, 1430, 1362, 1822, 1823},
};
constexpr PanelCall step_34[] = {
    {refresh,            1824},
    {row,                1830},
    {entry,              1831, 1484, 1430},
    {linked,             1484, 1430, 1362, 1832, 1833},
};
constexpr PanelCall step_35[] = {
    {field,              1834, 1431},
    {message,            1835},
    {row,                1836},
    {linked,             1484, 1430, 1362, 1837, 1838},
};
constexpr PanelCall step_36[] = {
    {refresh,            1839},
    {field,              1845, 1431},
    {field,              1846, 1430},
    {field,              1847, 1431},
};
constexpr PanelCall step_37[] = {
    {refresh,            1849},
    {field,              1855, 1431},
    {field,              1856, 1430},
    {field,              1857, 1431},
};
constexpr PanelCall step_38[] = {
    {refresh,            1859},
    {row,                1865},
    {field,              1857, 1431},
};
constexpr PanelCall step_40[] = {
    {refresh,            1866},
    {field,              1872, 1432},
    {field,              1873, 1432},
};
constexpr PanelCall step_41[] = {
    {refresh,            1874},
    {field,              1880, 1432},
    {field,              1881, 1432},
};
constexpr PanelCall step_42[] = {
    {refresh,            1882},
    {row,                1888},
    {field,              1881, 1432},
};
constexpr PanelCall step_43[] = {
    {row,                1889},
    {refresh,            1890},
};

// The kind of each step handler, as the command's handler table gives it.
constexpr kit::KindedCalls step_kinds[] = {
    // calls       kind
    {step_1,         refresh_handler},
    {kit::no_calls,  noop_handler},  // step 2
    {kit::no_calls,  noop_handler},  // step 3
    {kit::no_calls,  noop_handler},  // step 4
    {step_5,         refresh_handler},
    {step_6,         refresh_handler},
    {step_7,         refresh_handler},
    {step_8,         message_handler},
    {step_9,         refresh_handler},
    {step_10,        refresh_handler},
    {step_11,        message_handler},
    {step_12,        refresh_handler},
    {step_13,        refresh_handler},
    {step_14,        message_handler},
    {step_15,        refresh_handler},
    {step_16,        refresh_handler},
    {step_17,        rows_message_handler},
    {step_18,        refresh_handler},
    {step_19,        refresh_handler},
    {step_20,        insert_handler},
    {step_21,        refresh_handler},
    {step_22,        refresh_handler},
    {step_23,        message_handler},
    {step_24,        refresh_handler},
    {step_25,        refresh_handler},
    {step_26,        message_handler},
    {step_27,        refresh_handler},
    {step_28,        refresh_handler},
    {step_29,        message_handler},
    {step_30,        refresh_handler},
    {step_31,        refresh_handler},
    {step_32,        rows_message_handler},
    {step_33,        refresh_handler},
    {step_34,        refresh_handler},
    {step_35,        rows_message_handler},
    {step_36,        refresh_handler},
    {step_37,        refresh_handler},
    {step_38,        refresh_handler},
    {kit::no_calls,  noop_handler},  // step 39
    {step_40,        refresh_handler},
    {step_41,        refresh_handler},
    {step_42,        refresh_handler},
    {step_43,        refresh_handler},
};
static_assert(kit::kinds_hold(step_kinds));
// clang-format on

void run(std::span<const PanelCall> calls) { kit::run_handler(slot_feature, calls); }

}  // namespace

void slot_feature_on_close(LAOBJ**) { run(on_close); }
void slot_feature_on_open(LAOBJ**) { run(on_open); }
void slot_feature_on_show_all(LAOBJ**) { run(on_show_all); }
void slot_feature_on_tag_first(LAOBJ**) { run(on_tag_first); }
void slot_feature_on_tag_second(LAOBJ**) { run(on_tag_second); }
void slot_feature_on_step_1(LAOBJ**) { run(step_1); }
void slot_feature_on_step_2(LAOBJ**) { run(kit::no_calls); }
void slot_feature_on_step_3(LAOBJ**) { run(kit::no_calls); }
void slot_feature_on_step_4(LAOBJ**) { run(kit::no_calls); }
void slot_feature_on_step_5(LAOBJ**) { run(step_5); }
void slot_feature_on_step_6(LAOBJ**) { run(step_6); }
void slot_feature_on_step_7(LAOBJ**) { run(step_7); }
void slot_feature_on_step_8(LAOBJ**) { run(step_8); }
void slot_feature_on_step_9(LAOBJ**) { run(step_9); }
void slot_feature_on_step_10(LAOBJ**) { run(step_10); }
void slot_feature_on_step_11(LAOBJ**) { run(step_11); }
void slot_feature_on_step_12(LAOBJ**) { run(step_12); }
void slot_feature_on_step_13(LAOBJ**) { run(step_13); }
void slot_feature_on_step_14(LAOBJ**) { run(step_14); }
void slot_feature_on_step_15(LAOBJ**) { run(step_15); }
void slot_feature_on_step_16(LAOBJ**) { run(step_16); }
void slot_feature_on_step_17(LAOBJ**) { run(step_17); }
void slot_feature_on_step_18(LAOBJ**) { run(step_18); }
void slot_feature_on_step_19(LAOBJ**) { run(step_19); }
void slot_feature_on_step_20(LAOBJ**) { run(step_20); }
void slot_feature_on_step_21(LAOBJ**) { run(step_21); }
void slot_feature_on_step_22(LAOBJ**) { run(step_22); }
void slot_feature_on_step_23(LAOBJ**) { run(step_23); }
void slot_feature_on_step_24(LAOBJ**) { run(step_24); }
void slot_feature_on_step_25(LAOBJ**) { run(step_25); }
void slot_feature_on_step_26(LAOBJ**) { run(step_26); }
void slot_feature_on_step_27(LAOBJ**) { run(step_27); }
void slot_feature_on_step_28(LAOBJ**) { run(step_28); }
void slot_feature_on_step_29(LAOBJ**) { run(step_29); }
void slot_feature_on_step_30(LAOBJ**) { run(step_30); }
void slot_feature_on_step_31(LAOBJ**) { run(step_31); }
void slot_feature_on_step_32(LAOBJ**) { run(step_32); }
void slot_feature_on_step_33(LAOBJ**) { run(step_33); }
void slot_feature_on_step_34(LAOBJ**) { run(step_34); }
void slot_feature_on_step_35(LAOBJ**) { run(step_35); }
void slot_feature_on_step_36(LAOBJ**) { run(step_36); }
void slot_feature_on_step_37(LAOBJ**) { run(step_37); }
void slot_feature_on_step_38(LAOBJ**) { run(step_38); }
void slot_feature_on_step_39(LAOBJ**) { run(kit::no_calls); }
void slot_feature_on_step_40(LAOBJ**) { run(step_40); }
void slot_feature_on_step_41(LAOBJ**) { run(step_41); }
void slot_feature_on_step_42(LAOBJ**) { run(step_42); }
void slot_feature_on_step_43(LAOBJ**) { run(step_43); }

}  // namespace trevix2
