// offset_circle_command's 28 handlers, one call list each, in registration
// order: rectangle_command's set less the three of its third amount.
#include "trevix3/commands/offset_circle.h"
#include "trevix3/commands/panel_roles.h"

namespace trevix3::offset_circle {
namespace {

using kit::HandlerKind;
using kit::PanelCall;
using enum kit::PanelOp;

// Binds every call list below to the command's symbol, its form function's symbol and two tags;
// kit::registrations reads it, together with handler_table, to build the exported handlers.
constexpr kit::PanelCommand panel_command{.roles = &panel_roles,
                                          .command = command_symbol,
                                          .form_function = form_symbol,
                                          .form_tag = 2357,
                                          .panel_tag = 2391};

// Undoes what open_calls does, in order: the saved state and message are restored before the final
// detach, as open_calls starts with attach.
constexpr PanelCall close_calls[] = {{restore_state}, {restore_message}, {detach}};
// Seven rows, each followed by labels carrying its own constant, with a separator after the fourth
// row; show_all_calls places its separator after its fourth row in the same way.
constexpr PanelCall open_calls[] = {{attach},      {row, 2359},   {label, 2359},      {row, 2360},   {label, 2360},
                                    {label, 2361}, {row, 2362},   {label, 2362},      {label, 2363}, {row, 2364},
                                    {label, 2364}, {label, 2365}, {insert_separator}, {row, 2366},   {label, 2366},
                                    {label, 2367}, {row, 2368},   {label, 2368},      {label, 2369}, {row, 2370},
                                    {label, 2370}, {end_layout}};
// The first six rows follow the parameter table's order, and each is followed by two calls
// carrying that parameter's numbers from offset_circle.h. The window uses field with its field
// number (2312); the others use entry with their form and field numbers, for example 2338 and 2313
// for the target. The seventh row (2389) has no entries.
constexpr PanelCall show_all_calls[] = {{row, 2371},
                                        {field, 2372, 2312},
                                        {field, 2373, 2312},
                                        {row, 2374},
                                        {entry, 2375, 2338, 2313},
                                        {entry, 2376, 2338, 2313},
                                        {row, 2377},
                                        {entry, 2378, 2342, 2314},
                                        {entry, 2379, 2342, 2314},
                                        {row, 2380},
                                        {entry, 2381, 2344, 2315},
                                        {entry, 2382, 2344, 2315},
                                        {insert_separator},
                                        {row, 2383},
                                        {entry, 2384, 2348, 2316},
                                        {entry, 2385, 2348, 2316},
                                        {row, 2386},
                                        {entry, 2387, 2350, 2317},
                                        {entry, 2388, 2350, 2317},
                                        {row, 2389}};
// Each tag handler is a single panel op of the same name.
constexpr PanelCall tag_first_calls[] = {{tag_first}};
constexpr PanelCall tag_second_calls[] = {{tag_second}};
// step_1 is the machine's fresh key. It issues one call per parameter except the closing one, two
// for the window, using the same number pairs as show_all_calls.
constexpr PanelCall step_1_calls[] = {{field, 2393, 2312},       {field, 2394, 2312},       {entry, 2395, 2338, 2313},
                                      {entry, 2396, 2342, 2314}, {entry, 2397, 2344, 2315}, {entry, 2398, 2348, 2316},
                                      {entry, 2399, 2350, 2317}};
// step_5, step_6 and step_7 are the rows of the window flag's step.
constexpr PanelCall step_5_calls[] = {{field, 2400, 2312}, {field, 2401, 2312}};
constexpr PanelCall step_6_calls[] = {{field, 2402, 2312}, {field, 2403, 2312}};
// Unlike step_6, it starts with a row, but it reuses step_6's second field constant 2403.
constexpr PanelCall step_7_calls[] = {{row, 2404}, {field, 2403, 2312}};
// step_8 is the target's dispatch key. It has a message and no rows, like the dispatch keys of the
// position, first value and second value.
constexpr PanelCall step_8_calls[] = {{message, 2405}};
// step_9 and step_10 are the target's answer rows.
constexpr PanelCall step_9_calls[] = {{row, 2406}, {entry, 2407, 2338, 2313}};
constexpr PanelCall step_10_calls[] = {{row, 2408}, {entry, 2409, 2338, 2313}};
// The position's dispatch key.
constexpr PanelCall step_11_calls[] = {{message, 2410}};
// step_12 and step_13 are the position's typed rows.
constexpr PanelCall step_12_calls[] = {{row, 2411}, {entry, 2412, 2342, 2314}};
constexpr PanelCall step_13_calls[] = {{row, 2413}, {entry, 2414, 2342, 2314}};
// The list's dispatch key is the only insert_handler: it inserts before its message.
constexpr PanelCall step_14_calls[] = {{insert, 2415}, {message, 2416}};
// The list's rows step_15 and step_16 each end with a separator. list_made and list_retry, the
// list's other two rows, have no handler.
constexpr PanelCall step_15_calls[] = {{row, 2417}, {entry, 2418, 2344, 2315}, {insert_separator}};
constexpr PanelCall step_16_calls[] = {{row, 2419}, {entry, 2420, 2344, 2315}, {insert_separator}};
// The first value's dispatch key. Its taken and retry keys have no handlers, and step_19 is listed
// before step_18 among its rows.
constexpr PanelCall step_17_calls[] = {{message, 2421}};
constexpr PanelCall step_18_calls[] = {{row, 2422}, {entry, 2423, 2348, 2316}};
constexpr PanelCall step_19_calls[] = {{row, 2424}, {entry, 2425, 2348, 2316}};
// The second value's dispatch key, laid out like the first's with its own form and field numbers
// (2350, 2317).
constexpr PanelCall step_20_calls[] = {{message, 2426}};
constexpr PanelCall step_21_calls[] = {{row, 2427}, {entry, 2428, 2350, 2317}};
constexpr PanelCall step_22_calls[] = {{row, 2429}, {entry, 2430, 2350, 2317}};
// step_23 is the machine's closing key.
constexpr PanelCall step_23_calls[] = {{row, 2431}, {entry, 2432, 2338, 2313}};

// clang-format off
constexpr kit::Handler handler_table[] = {
    {key::close, close_calls, HandlerKind::close_handler},  // 1 offset_circle_on_close
    {key::open, open_calls, HandlerKind::open_handler},  // 2 offset_circle_on_open
    {key::show_all, show_all_calls, HandlerKind::show_all_handler},  // 3 offset_circle_on_show_all
    {key::tag_first, tag_first_calls, HandlerKind::tag_first_handler},  // 4 offset_circle_on_tag_first
    {key::tag_second, tag_second_calls, HandlerKind::tag_second_handler},  // 5 offset_circle_on_tag_second
    {key::step_1, step_1_calls, HandlerKind::rows_handler},  // 6 offset_circle_on_step_1
    {key::step_2, kit::no_calls, HandlerKind::noop_handler},  // 7 offset_circle_on_step_2
    {key::step_3, kit::no_calls, HandlerKind::noop_handler},  // 8 offset_circle_on_step_3
    {key::step_4, kit::no_calls, HandlerKind::noop_handler},  // 9 offset_circle_on_step_4
    {key::step_5, step_5_calls, HandlerKind::field_rows_handler},  // 10 offset_circle_on_step_5
    {key::step_6, step_6_calls, HandlerKind::field_rows_handler},  // 11 offset_circle_on_step_6
    {key::step_7, step_7_calls, HandlerKind::field_rows_handler},  // 12 offset_circle_on_step_7
    {key::step_8, step_8_calls, HandlerKind::message_handler},  // 13 offset_circle_on_step_8
    {key::step_9, step_9_calls, HandlerKind::rows_handler},  // 14 offset_circle_on_step_9
    {key::step_10, step_10_calls, HandlerKind::rows_handler},  // 15 offset_circle_on_step_10
    {key::step_11, step_11_calls, HandlerKind::message_handler},  // 16 offset_circle_on_step_11
    {key::step_12, step_12_calls, HandlerKind::rows_handler},  // 17 offset_circle_on_step_12
    {key::step_13, step_13_calls, HandlerKind::rows_handler},  // 18 offset_circle_on_step_13
    {key::step_14, step_14_calls, HandlerKind::insert_handler},  // 19 offset_circle_on_step_14
    {key::step_15, step_15_calls, HandlerKind::rows_handler},  // 20 offset_circle_on_step_15
    {key::step_16, step_16_calls, HandlerKind::rows_handler},  // 21 offset_circle_on_step_16
    {key::step_17, step_17_calls, HandlerKind::message_handler},  // 22 offset_circle_on_step_17
    {key::step_18, step_18_calls, HandlerKind::rows_handler},  // 23 offset_circle_on_step_18
    {key::step_19, step_19_calls, HandlerKind::rows_handler},  // 24 offset_circle_on_step_19
    {key::step_20, step_20_calls, HandlerKind::message_handler},  // 25 offset_circle_on_step_20
    {key::step_21, step_21_calls, HandlerKind::rows_handler},  // 26 offset_circle_on_step_21
    {key::step_22, step_22_calls, HandlerKind::rows_handler},  // 27 offset_circle_on_step_22
    {key::step_23, step_23_calls, HandlerKind::rows_handler},  // 28 offset_circle_on_step_23
};
// clang-format on

}  // namespace

// Built at constant initialization from panel_command and handler_table. The table's 28 rows match
// handler_count, which the header declares as the array's size: 5 panel handlers plus the 23 step
// keys.
constinit const std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix3::offset_circle
