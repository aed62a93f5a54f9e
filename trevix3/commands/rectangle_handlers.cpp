// rectangle_command's 31 handlers, one call list each, in registration
// order.  The item list's rows are followed by add_insert_separator, and the
// handler of its token places the panel insert before its message.
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/rectangle.h"

namespace trevix3::rectangle {
namespace {

using kit::HandlerKind;
using kit::PanelCall;
using enum kit::PanelOp;

// Binds the handlers to the panel roles, the command and its form function; both tags are fixed
// constants shared by every handler built from this object.
constexpr kit::PanelCommand panel_command{.roles = &panel_roles,
                                          .command = command_symbol,
                                          .form_function = form_symbol,
                                          .form_tag = 2160,
                                          .panel_tag = 2199};

// The close handler restores the saved state and message before it detaches, so the panel is left
// as it was before the open handler's attach.
constexpr PanelCall close_calls[] = {{restore_state}, {restore_message}, {detach}};
// The open handler attaches, then lays out one row per parameter group, each row labelled with its
// own constant and followed by one or two extra labels. The insert_separator after the item list's
// row keeps its rows apart from the three amount rows that follow, and end_layout closes the
// layout that attach began.
constexpr PanelCall open_calls[] = {{attach},      {row, 2162},   {label, 2162},      {row, 2163},   {label, 2163},
                                    {label, 2164}, {row, 2165},   {label, 2165},      {label, 2166}, {row, 2167},
                                    {label, 2167}, {label, 2168}, {insert_separator}, {row, 2169},   {label, 2169},
                                    {label, 2170}, {row, 2171},   {label, 2171},      {label, 2172}, {row, 2173},
                                    {label, 2173}, {label, 2174}, {row, 2175},        {label, 2175}, {end_layout}};
// Show-all writes each parameter twice under its own row, using the same pair of constants in both
// writes: two fields on 2111 for the window switch, then entries for the target (2138/2112),
// position (2142/2113), item list (2144/2114), x extent (2149/2115), y extent (2151/2116) and
// amount (2153/2117).
constexpr PanelCall show_all_calls[] = {{row, 2176},
                                        {field, 2177, 2111},
                                        {field, 2178, 2111},
                                        {row, 2179},
                                        {entry, 2180, 2138, 2112},
                                        {entry, 2181, 2138, 2112},
                                        {row, 2182},
                                        {entry, 2183, 2142, 2113},
                                        {entry, 2184, 2142, 2113},
                                        {row, 2185},
                                        {entry, 2186, 2144, 2114},
                                        {entry, 2187, 2144, 2114},
                                        {insert_separator},
                                        {row, 2188},
                                        {entry, 2189, 2149, 2115},
                                        {entry, 2190, 2149, 2115},
                                        {row, 2191},
                                        {entry, 2192, 2151, 2116},
                                        {entry, 2193, 2151, 2116},
                                        {row, 2194},
                                        {entry, 2195, 2153, 2117},
                                        {entry, 2196, 2153, 2117},
                                        {row, 2197}};
// Each tag handler is a single panel operation with no operands.
constexpr PanelCall tag_first_calls[] = {{tag_first}};
constexpr PanelCall tag_second_calls[] = {{tag_second}};
// The fresh step writes every parameter once, in parameter order, with the same field and entry
// pairs that show-all uses, but with no rows and no separator.
constexpr PanelCall step_1_calls[] = {{field, 2201, 2111},       {field, 2202, 2111},       {entry, 2203, 2138, 2112},
                                      {entry, 2204, 2142, 2113}, {entry, 2205, 2144, 2114}, {entry, 2206, 2149, 2115},
                                      {entry, 2207, 2151, 2116}, {entry, 2208, 2153, 2117}};
// The window switch's rows hold its two fields; step_7 begins a row and rewrites only 2212, which
// step_6 also writes.
constexpr PanelCall step_5_calls[] = {{field, 2209, 2111}, {field, 2210, 2111}};
constexpr PanelCall step_6_calls[] = {{field, 2211, 2111}, {field, 2212, 2111}};
constexpr PanelCall step_7_calls[] = {{row, 2213}, {field, 2212, 2111}};
// The dispatch keys of the target, position, x extent, y extent and amount each show a single
// message. The window's dispatch key (step_4), the prompt (step_2) and the prologue (step_3) are
// registered with no calls.
constexpr PanelCall step_8_calls[] = {{message, 2214}};
// Each answer or typed step's two rows start a row and rewrite that parameter's one entry.
constexpr PanelCall step_9_calls[] = {{row, 2215}, {entry, 2216, 2138, 2112}};
constexpr PanelCall step_10_calls[] = {{row, 2217}, {entry, 2218, 2138, 2112}};
constexpr PanelCall step_11_calls[] = {{message, 2219}};
constexpr PanelCall step_12_calls[] = {{row, 2220}, {entry, 2221, 2142, 2113}};
constexpr PanelCall step_13_calls[] = {{row, 2222}, {entry, 2223, 2142, 2113}};
// The item list's dispatch handler is the only insert_handler in the table.
constexpr PanelCall step_14_calls[] = {{insert, 2224}, {message, 2225}};
// Both of the item list's rows end with insert_separator, matching the separator that open and
// show-all place after this parameter.
constexpr PanelCall step_15_calls[] = {{row, 2226}, {entry, 2227, 2144, 2114}, {insert_separator}};
constexpr PanelCall step_16_calls[] = {{row, 2228}, {entry, 2229, 2144, 2114}, {insert_separator}};
constexpr PanelCall step_17_calls[] = {{message, 2230}};
// The amount steps' rows follow the key order of step_list, so step_18 is the x extent's last row
// and step_19 its second.
constexpr PanelCall step_18_calls[] = {{row, 2231}, {entry, 2232, 2149, 2115}};
constexpr PanelCall step_19_calls[] = {{row, 2233}, {entry, 2234, 2149, 2115}};
constexpr PanelCall step_20_calls[] = {{message, 2235}};
constexpr PanelCall step_21_calls[] = {{row, 2236}, {entry, 2237, 2151, 2116}};
constexpr PanelCall step_22_calls[] = {{row, 2238}, {entry, 2239, 2151, 2116}};
constexpr PanelCall step_23_calls[] = {{message, 2240}};
constexpr PanelCall step_24_calls[] = {{row, 2241}, {entry, 2242, 2153, 2117}};
constexpr PanelCall step_25_calls[] = {{row, 2243}, {entry, 2244, 2153, 2117}};
// The closing row rewrites the entry with the target's pair of constants (2138/2112).
constexpr PanelCall step_26_calls[] = {{row, 2245}, {entry, 2246, 2138, 2112}};

// clang-format off
constexpr kit::Handler handler_table[] = {
    {key::close, close_calls, HandlerKind::close_handler},  // 1 rectangle_on_close
    {key::open, open_calls, HandlerKind::open_handler},  // 2 rectangle_on_open
    {key::show_all, show_all_calls, HandlerKind::show_all_handler},  // 3 rectangle_on_show_all
    {key::tag_first, tag_first_calls, HandlerKind::tag_first_handler},  // 4 rectangle_on_tag_first
    {key::tag_second, tag_second_calls, HandlerKind::tag_second_handler},  // 5 rectangle_on_tag_second
    {key::step_1, step_1_calls, HandlerKind::rows_handler},  // 6 rectangle_on_step_1
    {key::step_2, kit::no_calls, HandlerKind::noop_handler},  // 7 rectangle_on_step_2
    {key::step_3, kit::no_calls, HandlerKind::noop_handler},  // 8 rectangle_on_step_3
    {key::step_4, kit::no_calls, HandlerKind::noop_handler},  // 9 rectangle_on_step_4
    {key::step_5, step_5_calls, HandlerKind::field_rows_handler},  // 10 rectangle_on_step_5
    {key::step_6, step_6_calls, HandlerKind::field_rows_handler},  // 11 rectangle_on_step_6
    {key::step_7, step_7_calls, HandlerKind::field_rows_handler},  // 12 rectangle_on_step_7
    {key::step_8, step_8_calls, HandlerKind::message_handler},  // 13 rectangle_on_step_8
    {key::step_9, step_9_calls, HandlerKind::rows_handler},  // 14 rectangle_on_step_9
    {key::step_10, step_10_calls, HandlerKind::rows_handler},  // 15 rectangle_on_step_10
    {key::step_11, step_11_calls, HandlerKind::message_handler},  // 16 rectangle_on_step_11
    {key::step_12, step_12_calls, HandlerKind::rows_handler},  // 17 rectangle_on_step_12
    {key::step_13, step_13_calls, HandlerKind::rows_handler},  // 18 rectangle_on_step_13
    {key::step_14, step_14_calls, HandlerKind::insert_handler},  // 19 rectangle_on_step_14
    {key::step_15, step_15_calls, HandlerKind::rows_handler},  // 20 rectangle_on_step_15
    {key::step_16, step_16_calls, HandlerKind::rows_handler},  // 21 rectangle_on_step_16
    {key::step_17, step_17_calls, HandlerKind::message_handler},  // 22 rectangle_on_step_17
    {key::step_18, step_18_calls, HandlerKind::rows_handler},  // 23 rectangle_on_step_18
    {key::step_19, step_19_calls, HandlerKind::rows_handler},  // 24 rectangle_on_step_19
    {key::step_20, step_20_calls, HandlerKind::message_handler},  // 25 rectangle_on_step_20
    {key::step_21, step_21_calls, HandlerKind::rows_handler},  // 26 rectangle_on_step_21
    {key::step_22, step_22_calls, HandlerKind::rows_handler},  // 27 rectangle_on_step_22
    {key::step_23, step_23_calls, HandlerKind::message_handler},  // 28 rectangle_on_step_23
    {key::step_24, step_24_calls, HandlerKind::rows_handler},  // 29 rectangle_on_step_24
    {key::step_25, step_25_calls, HandlerKind::rows_handler},  // 30 rectangle_on_step_25
    {key::step_26, step_26_calls, HandlerKind::rows_handler},  // 31 rectangle_on_step_26
};
// clang-format on

}  // namespace

// constinit makes the registration array initialised at compile time; rectangle_command.cpp passes
// it to family::definition, together with form_function.
constinit const std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix3::rectangle
