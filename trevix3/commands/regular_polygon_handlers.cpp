// regular_polygon_command's 34 handlers, one call list each, in
// registration order.  The corner is shown with choice items, each reading
// the corner's field first.
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/regular_polygon.h"

namespace trevix3::regular_polygon {
namespace {

using kit::HandlerKind;
using kit::PanelCall;
using enum kit::PanelOp;

// Every registration built at the end of the file carries this one descriptor. Unlike the
// single-action commands, which pass 0 for the form function and both tags, this command names its
// form symbol and gives nonzero form and panel tags.
constexpr kit::PanelCommand panel_command{.roles = &panel_roles,
                                          .command = command_symbol,
                                          .form_function = form_symbol,
                                          .form_tag = 1815,
                                          .panel_tag = 1863};

// Undoes open_calls: open begins with attach and close ends with detach, after the state and the
// message are restored. The single-action close list makes the same two restores but has no
// detach, since those commands have no form function.
constexpr PanelCall close_calls[] = {{restore_state}, {restore_message}, {detach}};
// Each group pairs a row with its labels. The separator after the 1822 group falls where
// show_all_calls and steps 15 and 16 put theirs, after the selection. In the 1826 group the row is
// followed by label 1827 before label 1826. Like the single-action open list, it ends with
// end_layout.
constexpr PanelCall open_calls[] = {
    {attach},      {row, 1817},   {label, 1817}, {row, 1818},   {label, 1818}, {label, 1819}, {row, 1820},
    {label, 1820}, {label, 1821}, {row, 1822},   {label, 1822}, {label, 1823}, {separator},   {row, 1824},
    {label, 1824}, {label, 1825}, {row, 1826},   {label, 1827}, {label, 1826}, {row, 1828},   {label, 1828},
    {label, 1829}, {row, 1830},   {label, 1830}, {label, 1831}, {row, 1832},   {label, 1832}, {end_layout}};
// The calls come in pairs that share their last operands, and those last operands run from 1764 up
// to 1771, one value per group. The step lists below reuse the same pairs, so changing a group's
// operands here means changing the matching steps as well. Rows 1854 and 1855 come one after the
// other with no call between them.
constexpr PanelCall show_all_calls[] = {{row, 1833},
                                        {field, 1834, 1764},
                                        {field, 1835, 1764},
                                        {row, 1836},
                                        {entry, 1837, 1792, 1765},
                                        {entry, 1838, 1792, 1765},
                                        {row, 1839},
                                        {entry, 1840, 1796, 1766},
                                        {entry, 1841, 1796, 1766},
                                        {row, 1842},
                                        {entry, 1843, 1798, 1767},
                                        {entry, 1844, 1798, 1767},
                                        {separator},
                                        {row, 1845},
                                        {entry, 1846, 1802, 1768},
                                        {entry, 1847, 1802, 1768},
                                        {row, 1848},
                                        {choice, 1849, 1804, 1850, 1769},
                                        {row, 1851},
                                        {choice, 1852, 1804, 1853, 1769},
                                        {row, 1854},
                                        {row, 1855},
                                        {entry, 1856, 1806, 1770},
                                        {entry, 1857, 1806, 1770},
                                        {row, 1858},
                                        {entry, 1859, 1808, 1771},
                                        {entry, 1860, 1808, 1771},
                                        {row, 1861}};
// Tags and the later steps share nothing; each kind of handler gets its own one-call list.
constexpr PanelCall tag_first_calls[] = {{tag_first}};
constexpr PanelCall tag_second_calls[] = {{tag_second}};
// A shorter form of show_all_calls that keeps one call from each group in the same order,
// including the corner choice with the row after it. The handler table runs it with
// value_rows_handler, the same kind used by steps 21 and 22.
constexpr PanelCall step_1_calls[] = {
    {field, 1865, 1764},       {field, 1866, 1764},       {entry, 1867, 1792, 1765},        {entry, 1868, 1796, 1766},
    {entry, 1869, 1798, 1767}, {entry, 1870, 1802, 1768}, {choice, 1871, 1804, 1872, 1769}, {row, 1873},
    {entry, 1874, 1806, 1770}, {entry, 1875, 1808, 1771}};
// Steps 5 to 7 touch only the first group (1764). Steps 6 and 7 both end on field 1879.
constexpr PanelCall step_5_calls[] = {{field, 1876, 1764}, {field, 1877, 1764}};
constexpr PanelCall step_6_calls[] = {{field, 1878, 1764}, {field, 1879, 1764}};
// Like step 6, but it puts a row before field 1879 where step 6 puts field 1878.
constexpr PanelCall step_7_calls[] = {{row, 1880}, {field, 1879, 1764}};
// Message steps 8, 11, 14, 17, 20, 23 and 26 each come just before a pair of row steps for the
// next group in turn: 1765, 1766, 1767, 1768, 1769, 1770 and then 1771.
constexpr PanelCall step_8_calls[] = {{message, 1881}};
constexpr PanelCall step_9_calls[] = {{row, 1882}, {entry, 1883, 1792, 1765}};
constexpr PanelCall step_10_calls[] = {{row, 1884}, {entry, 1885, 1792, 1765}};
constexpr PanelCall step_11_calls[] = {{message, 1886}};
constexpr PanelCall step_12_calls[] = {{row, 1887}, {entry, 1888, 1796, 1766}};
constexpr PanelCall step_13_calls[] = {{row, 1889}, {entry, 1890, 1796, 1766}};
constexpr PanelCall step_14_calls[] = {{message, 1891}};
// Steps 15 and 16 end with a separator, the same break that show_all_calls makes after the 1767
// group.
constexpr PanelCall step_15_calls[] = {{row, 1892}, {entry, 1893, 1798, 1767}, {separator}};
constexpr PanelCall step_16_calls[] = {{row, 1894}, {entry, 1895, 1798, 1767}, {separator}};
constexpr PanelCall step_17_calls[] = {{message, 1896}};
constexpr PanelCall step_18_calls[] = {{row, 1897}, {entry, 1898, 1802, 1768}};
constexpr PanelCall step_19_calls[] = {{row, 1899}, {entry, 1900, 1802, 1768}};
constexpr PanelCall step_20_calls[] = {{message, 1901}};
// Steps 21 and 22 show the corner through choice calls with a row after each, and are registered
// as value_rows_handler, not rows_handler.
constexpr PanelCall step_21_calls[] = {{row, 1902}, {choice, 1903, 1804, 1904, 1769}, {row, 1905}};
constexpr PanelCall step_22_calls[] = {{row, 1906}, {choice, 1907, 1804, 1908, 1769}, {row, 1909}};
constexpr PanelCall step_23_calls[] = {{message, 1910}};
constexpr PanelCall step_24_calls[] = {{row, 1911}, {entry, 1912, 1806, 1770}};
constexpr PanelCall step_25_calls[] = {{row, 1913}, {entry, 1914, 1806, 1770}};
constexpr PanelCall step_26_calls[] = {{message, 1915}};
constexpr PanelCall step_27_calls[] = {{row, 1916}, {entry, 1917, 1808, 1771}};
constexpr PanelCall step_28_calls[] = {{row, 1918}, {entry, 1919, 1808, 1771}};
// Step 29 goes back to the 1792/1765 pair used by steps 9 and 10, with its own row and entry
// operands.
constexpr PanelCall step_29_calls[] = {{row, 1920}, {entry, 1921, 1792, 1765}};

// clang-format off
constexpr kit::Handler handler_table[] = {
    {key::close, close_calls, HandlerKind::close_handler},  // 1 regular_polygon_on_close
    {key::open, open_calls, HandlerKind::open_handler},  // 2 regular_polygon_on_open
    {key::show_all, show_all_calls, HandlerKind::show_all_handler},  // 3 regular_polygon_on_show_all
    {key::tag_first, tag_first_calls, HandlerKind::tag_first_handler},  // 4 regular_polygon_on_tag_first
    {key::tag_second, tag_second_calls, HandlerKind::tag_second_handler},  // 5 regular_polygon_on_tag_second
    {key::step_1, step_1_calls, HandlerKind::value_rows_handler},  // 6 regular_polygon_on_step_1
    {key::step_2, kit::no_calls, HandlerKind::noop_handler},  // 7 regular_polygon_on_step_2
    {key::step_3, kit::no_calls, HandlerKind::noop_handler},  // 8 regular_polygon_on_step_3
    {key::step_4, kit::no_calls, HandlerKind::noop_handler},  // 9 regular_polygon_on_step_4
    {key::step_5, step_5_calls, HandlerKind::field_rows_handler},  // 10 regular_polygon_on_step_5
    {key::step_6, step_6_calls, HandlerKind::field_rows_handler},  // 11 regular_polygon_on_step_6
    {key::step_7, step_7_calls, HandlerKind::field_rows_handler},  // 12 regular_polygon_on_step_7
    {key::step_8, step_8_calls, HandlerKind::message_handler},  // 13 regular_polygon_on_step_8
    {key::step_9, step_9_calls, HandlerKind::rows_handler},  // 14 regular_polygon_on_step_9
    {key::step_10, step_10_calls, HandlerKind::rows_handler},  // 15 regular_polygon_on_step_10
    {key::step_11, step_11_calls, HandlerKind::message_handler},  // 16 regular_polygon_on_step_11
    {key::step_12, step_12_calls, HandlerKind::rows_handler},  // 17 regular_polygon_on_step_12
    {key::step_13, step_13_calls, HandlerKind::rows_handler},  // 18 regular_polygon_on_step_13
    {key::step_14, step_14_calls, HandlerKind::message_handler},  // 19 regular_polygon_on_step_14
    {key::step_15, step_15_calls, HandlerKind::rows_handler},  // 20 regular_polygon_on_step_15
    {key::step_16, step_16_calls, HandlerKind::rows_handler},  // 21 regular_polygon_on_step_16
    {key::step_17, step_17_calls, HandlerKind::message_handler},  // 22 regular_polygon_on_step_17
    {key::step_18, step_18_calls, HandlerKind::rows_handler},  // 23 regular_polygon_on_step_18
    {key::step_19, step_19_calls, HandlerKind::rows_handler},  // 24 regular_polygon_on_step_19
    {key::step_20, step_20_calls, HandlerKind::message_handler},  // 25 regular_polygon_on_step_20
    {key::step_21, step_21_calls, HandlerKind::value_rows_handler},  // 26 regular_polygon_on_step_21
    {key::step_22, step_22_calls, HandlerKind::value_rows_handler},  // 27 regular_polygon_on_step_22
    {key::step_23, step_23_calls, HandlerKind::message_handler},  // 28 regular_polygon_on_step_23
    {key::step_24, step_24_calls, HandlerKind::rows_handler},  // 29 regular_polygon_on_step_24
    {key::step_25, step_25_calls, HandlerKind::rows_handler},  // 30 regular_polygon_on_step_25
    {key::step_26, step_26_calls, HandlerKind::message_handler},  // 31 regular_polygon_on_step_26
    {key::step_27, step_27_calls, HandlerKind::rows_handler},  // 32 regular_polygon_on_step_27
    {key::step_28, step_28_calls, HandlerKind::rows_handler},  // 33 regular_polygon_on_step_28
    {key::step_29, step_29_calls, HandlerKind::rows_handler},  // 34 regular_polygon_on_step_29
};
// clang-format on

}  // namespace

// The registrations are built at compile time from panel_command and handler_table. The array's
// size is the handler_count constant, so the number of rows in handler_table (34 now) has to be
// kept in step with it.
constinit const std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix3::regular_polygon
