// three_way_build_command's 38 handlers, one call list each, in registration
// order.  The rows pair each parameter's first field with its form entry and
// its record key; the two ways of linked options name the command symbol.
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/three_way_build.h"

namespace trevix3::three_way_build {
namespace {

using kit::HandlerKind;
using kit::NIL_K;
using kit::PanelCall;
using enum kit::PanelOp;

// registrations<panel_command, handler_table> reads this record, which ties the handlers to the
// command symbol, the form function, the two tags and the fixed mode helper's symbol.
constexpr kit::PanelCommand panel_command{.roles = &panel_roles,
                                          .command = command_symbol,
                                          .form_function = form_symbol,
                                          .form_tag = 273,
                                          .panel_tag = 348,
                                          .mode_helper = fixed_mode_symbol};

// The form entry items of the parameters, and the linked options of the two
// ways, with their state fields.
constexpr PanelCall entry_item(const Parameter& p, int text) { return {entry, text, p.form_entry, p.field}; }
// Each wrapper fixes one parameter; object_entry(297) expands to {entry, 297,
// picked_object.form_entry, picked_object.field}.
constexpr PanelCall object_entry(int text) { return entry_item(picked_object, text); }
constexpr PanelCall position_entry(int text) { return entry_item(placement, text); }
constexpr PanelCall operand_entry(int text) { return entry_item(operand, text); }
constexpr PanelCall source_entry(int text) { return entry_item(source, text); }
constexpr PanelCall amount_entry(int text) { return entry_item(size, text); }
constexpr PanelCall value_way_entry(int text) { return entry_item(value_way, text); }
constexpr PanelCall selection_way_entry(int text) { return entry_item(selection_way, text); }
// The field order differs from entry_item: the form entry and both fields come first, and text and
// second sit last.
constexpr PanelCall linked_option(const Parameter& p, int text, int second) {
  return {linked, p.form_entry, p.field, p.state_field, text, second};
}
// Only value_way and selection_way get linked options; no other parameter goes through
// linked_option.
constexpr PanelCall value_way_option(int text, int second) { return linked_option(value_way, text, second); }
constexpr PanelCall selection_way_option(int text, int second) { return linked_option(selection_way, text, second); }
// A record key item with its three texts (or NIL) and its key.
constexpr PanelCall record(int a, int b, int c, int key) { return {record_key, a, b, c, key}; }

// clang-format off
constexpr PanelCall close_calls[] = {{restore_state}, {restore_message}, {detach}};
// attach opens the list and end_layout closes it, while close_calls undo it in reverse with detach
// last. Each row's number is also its first label's number, and separators split the groups.
constexpr PanelCall open_calls[] = {
    {attach},
    {row, 275}, {label, 275},
    {row, 276}, {label, 276}, {label, 277},
    {separator},
    {row, 278}, {label, 278}, {label, 279},
    {row, 280}, {label, 280}, {label, 281},
    {separator},
    {row, 282}, {label, 282}, {label, 283},
    {row, 284}, {label, 284}, {label, 285},
    {row, 286}, {label, 286}, {label, 287},
    {row, 288}, {label, 288}, {label, 289},
    {separator},
    {row, 290}, {label, 290},
    {row, 291}, {label, 291},
    {end_layout},
};
// Rows run in parameter order, each ending with one record, keyed 167, 170, 175, 178, 181, 184,
// 187, 190, 193 and 196. Each way row carries two entries with linked options and a three-number
// record; the window and flag way rows use plain fields with 165 and 191.
constexpr PanelCall show_all_calls[] = {
    {row, 292}, {field, 293, 165}, {field, 294, 165}, record(295, NIL_K, NIL_K, 167),
    {row, 296}, object_entry(297), object_entry(298), record(299, 300, NIL_K, 170),
    {separator},
    {row, 301}, position_entry(302), position_entry(303), record(304, 305, NIL_K, 175),
    {row, 306}, operand_entry(307), operand_entry(308), record(309, 310, NIL_K, 178),
    {separator},
    {row, 311}, source_entry(312), source_entry(313), record(314, 315, NIL_K, 181),
    {row, 316}, amount_entry(317), amount_entry(318), record(319, 320, NIL_K, 184),
    {row, 321}, value_way_entry(322), value_way_option(323, 324), value_way_entry(325), value_way_option(326, 327),
                record(328, 329, 330, 187),
    {row, 331}, selection_way_entry(332), selection_way_option(333, 334), selection_way_entry(335),
                selection_way_option(336, 337), record(338, 339, 340, 190),
    {separator},
    {row, 341}, {field, 342, 191}, {field, 343, 191}, record(344, NIL_K, NIL_K, 193),
    {row, 345}, record(346, NIL_K, NIL_K, 196),
};
// Single-call lists for the two tag handlers.
constexpr PanelCall tag_first_calls[] = {{tag_first}};
constexpr PanelCall tag_second_calls[] = {{tag_second}};
// Runs under fresh_rows' step_1 key and walks all ten record keys in show_all_calls' order.
constexpr PanelCall step_1_calls[] = {
    {field, 350, 165},          record(351, NIL_K, NIL_K, 167),
    {field, 352, 165},          record(353, 354, NIL_K, 170),
    object_entry(355),          record(356, 357, NIL_K, 175),
    position_entry(358),        record(359, 360, NIL_K, 178),
    operand_entry(361),         record(362, 363, NIL_K, 181),
    source_entry(364),          record(365, 366, NIL_K, 184),
    amount_entry(367),          record(368, 369, 370, 187),
    value_way_entry(371),       value_way_option(372, 373),     record(374, 375, 376, 190),
    selection_way_entry(377),   selection_way_option(378, 379),
    {field, 380, 191},          record(381, NIL_K, NIL_K, 193),
    {field, 382, 191},          record(383, NIL_K, NIL_K, 196),
};
// step_5 and step_6 answer the on and off tokens at the window prompt; both update field 165 twice
// and record 167.
constexpr PanelCall step_5_calls[] = {{field, 384, 165}, {field, 385, 165}, record(386, NIL_K, NIL_K, 167)};
constexpr PanelCall step_6_calls[] = {{field, 387, 165}, {field, 388, 165}, record(389, NIL_K, NIL_K, 167)};
// step_7 handles any other token at the window prompt, reusing 388 and 389 from step_6 behind its
// own row.
constexpr PanelCall step_7_calls[] = {{row, 390}, {field, 388, 165}, record(389, NIL_K, NIL_K, 167)};
// The select tokens for the object, placement, operand and source (step_8, 11, 14, 17) only post a
// message; their states do the rest.
constexpr PanelCall step_8_calls[] = {{message, 391}};
// step_9 covers close_pick and value_stored_result for the object, and step_10 covers a token or
// another value; both rewrite record 170 and end with a separator.
constexpr PanelCall step_9_calls[] = {{row, 392}, object_entry(393), record(394, 395, NIL_K, 170), {separator}};
constexpr PanelCall step_10_calls[] = {{row, 396}, object_entry(397), record(398, 399, NIL_K, 170), {separator}};
constexpr PanelCall step_11_calls[] = {{message, 400}};
// step_12 follows an accepted position and step_13 a token at its prompt; both touch record 175.
constexpr PanelCall step_12_calls[] = {{row, 401}, position_entry(402), record(403, 404, NIL_K, 175)};
constexpr PanelCall step_13_calls[] = {{row, 405}, position_entry(406), record(407, 408, NIL_K, 175)};
constexpr PanelCall step_14_calls[] = {{message, 409}};
// Same split for operand, on record 178.
constexpr PanelCall step_15_calls[] = {{row, 410}, operand_entry(411), record(412, 413, NIL_K, 178), {separator}};
constexpr PanelCall step_16_calls[] = {{row, 414}, operand_entry(415), record(416, 417, NIL_K, 178), {separator}};
constexpr PanelCall step_17_calls[] = {{message, 418}};
// Same split for source, on record 181.
constexpr PanelCall step_18_calls[] = {{row, 419}, source_entry(420), record(421, 422, NIL_K, 181)};
constexpr PanelCall step_19_calls[] = {{row, 423}, source_entry(424), record(425, 426, NIL_K, 181)};
// The only handler of kind mode_trigger_handler; mode_trigger comes before the message.
constexpr PanelCall step_20_calls[] = {{mode_trigger}, {message, 428}};
// step_21 follows an accepted amount and step_22 a token at its prompt, both on record 184.
constexpr PanelCall step_21_calls[] = {{row, 429}, amount_entry(430), record(431, 432, NIL_K, 184)};
constexpr PanelCall step_22_calls[] = {{row, 433}, amount_entry(434), record(435, 436, NIL_K, 184)};
// Switching to the value way lists its entry and option, then after the message also the selection
// way's option; step_26 mirrors this with the value way's option.
constexpr PanelCall step_23_calls[] = {
    value_way_entry(437), value_way_option(438, 439), {message, 440}, {row, 441}, {row, 442},
    selection_way_option(443, 444),
};
// step_24 (accepted) and step_25 (token) both add record key 453, which also ends step_30 to
// step_32 but is not among show_all's records.
constexpr PanelCall step_24_calls[] = {
    {row, 445}, value_way_entry(446), value_way_option(447, 448), record(449, 450, 451, 187),
    record(452, NIL_K, NIL_K, 453),
};
constexpr PanelCall step_25_calls[] = {
    {row, 454}, value_way_entry(455), value_way_option(456, 457), record(458, 459, 460, 187),
    record(461, NIL_K, NIL_K, 453),
};
constexpr PanelCall step_26_calls[] = {
    selection_way_entry(462), selection_way_option(463, 464), {message, 465}, {row, 466}, {row, 467},
    value_way_option(468, 469),
};
// step_27 and step_28 follow the selection way's pick outcomes, each with record 190 and a
// separator.
constexpr PanelCall step_27_calls[] = {
    {row, 470}, selection_way_entry(471), selection_way_option(472, 473), record(474, 475, 476, 190), {separator},
};
constexpr PanelCall step_28_calls[] = {
    {row, 477}, selection_way_entry(478), selection_way_option(479, 480), record(481, 482, 483, 190), {separator},
};
// The flag way's token from dispatch: field 191, a message, then both ways' options, each behind
// its own row.
constexpr PanelCall step_29_calls[] = {
    {field, 484, 191}, {message, 485}, {row, 486}, value_way_option(487, 488), {row, 489},
    selection_way_option(490, 491),
};
// step_30 follows take_flag_way; besides field 191 it updates fields 185 and 188, and records 193
// and 453.
constexpr PanelCall step_30_calls[] = {
    {field, 492, 191}, {field, 493, 185}, {field, 494, 188}, {field, 495, 191},
    record(496, NIL_K, NIL_K, 193), record(497, NIL_K, NIL_K, 453),
};
constexpr PanelCall step_31_calls[] = {
    {field, 499, 191}, {field, 500, 185}, {field, 501, 188}, {field, 502, 191},
    record(503, NIL_K, NIL_K, 193), record(504, NIL_K, NIL_K, 453),
};
// Reuses 502 to 504 from step_31 behind row 506.
constexpr PanelCall step_32_calls[] = {
    {row, 506}, {field, 502, 191}, record(503, NIL_K, NIL_K, 193), record(504, NIL_K, NIL_K, 453),
};
// After run_build, only record 196, the last key of show_all, is rewritten.
constexpr PanelCall step_33_calls[] = {{row, 507}, record(508, NIL_K, NIL_K, 196)};

// Short names for the kinds used more than once in handler_table; single-use kinds are spelled
// out.
constexpr auto noop = HandlerKind::noop_handler;
constexpr auto message_only = HandlerKind::message_handler;
constexpr auto rows = HandlerKind::rows_handler;
constexpr auto field_rows = HandlerKind::field_rows_handler;
constexpr auto link_rows = HandlerKind::link_rows_handler;
constexpr auto rows_message = HandlerKind::rows_message_handler;

// One entry per key in registration order, with the trailing number giving the position. step_2,
// step_3 and step_4 (initial prompt, forwarded value, window token) have no calls.
constexpr kit::Handler handler_table[] = {
    // key              calls             kind
    {key::close,        close_calls,      HandlerKind::close_handler},          //  1 three_way_build_on_close
    {key::open,         open_calls,       HandlerKind::open_handler},           //  2 three_way_build_on_open
    {key::show_all,     show_all_calls,   HandlerKind::show_all_handler},       //  3 three_way_build_on_show_all
    {key::tag_first,    tag_first_calls,  HandlerKind::tag_first_handler},      //  4 three_way_build_on_tag_first
    {key::tag_second,   tag_second_calls, HandlerKind::tag_second_handler},     //  5 three_way_build_on_tag_second
    {key::step_1,       step_1_calls,     link_rows},                           //  6 three_way_build_on_step_1
    {key::step_2,       kit::no_calls,    noop},                                //  7 three_way_build_on_step_2
    {key::step_3,       kit::no_calls,    noop},                                //  8 three_way_build_on_step_3
    {key::step_4,       kit::no_calls,    noop},                                //  9 three_way_build_on_step_4
    {key::step_5,       step_5_calls,     field_rows},                          // 10 three_way_build_on_step_5
    {key::step_6,       step_6_calls,     field_rows},                          // 11 three_way_build_on_step_6
    {key::step_7,       step_7_calls,     field_rows},                          // 12 three_way_build_on_step_7
    {key::step_8,       step_8_calls,     message_only},                        // 13 three_way_build_on_step_8
    {key::step_9,       step_9_calls,     rows},                                // 14 three_way_build_on_step_9
    {key::step_10,      step_10_calls,    rows},                                // 15 three_way_build_on_step_10
    {key::step_11,      step_11_calls,    message_only},                        // 16 three_way_build_on_step_11
    {key::step_12,      step_12_calls,    rows},                                // 17 three_way_build_on_step_12
    {key::step_13,      step_13_calls,    rows},                                // 18 three_way_build_on_step_13
    {key::step_14,      step_14_calls,    message_only},                        // 19 three_way_build_on_step_14
    {key::step_15,      step_15_calls,    rows},                                // 20 three_way_build_on_step_15
    {key::step_16,      step_16_calls,    rows},                                // 21 three_way_build_on_step_16
    {key::step_17,      step_17_calls,    message_only},                        // 22 three_way_build_on_step_17
    {key::step_18,      step_18_calls,    rows},                                // 23 three_way_build_on_step_18
    {key::step_19,      step_19_calls,    rows},                                // 24 three_way_build_on_step_19
    {key::step_20,      step_20_calls,    HandlerKind::mode_trigger_handler},   // 25 three_way_build_on_step_20
    {key::step_21,      step_21_calls,    rows},                                // 26 three_way_build_on_step_21
    {key::step_22,      step_22_calls,    rows},                                // 27 three_way_build_on_step_22
    {key::step_23,      step_23_calls,    rows_message},                        // 28 three_way_build_on_step_23
    {key::step_24,      step_24_calls,    link_rows},                           // 29 three_way_build_on_step_24
    {key::step_25,      step_25_calls,    link_rows},                           // 30 three_way_build_on_step_25
    {key::step_26,      step_26_calls,    rows_message},                        // 31 three_way_build_on_step_26
    {key::step_27,      step_27_calls,    link_rows},                           // 32 three_way_build_on_step_27
    {key::step_28,      step_28_calls,    link_rows},                           // 33 three_way_build_on_step_28
    {key::step_29,      step_29_calls,    rows_message},                        // 34 three_way_build_on_step_29
    {key::step_30,      step_30_calls,    field_rows},                          // 35 three_way_build_on_step_30
    {key::step_31,      step_31_calls,    field_rows},                          // 36 three_way_build_on_step_31
    {key::step_32,      step_32_calls,    field_rows},                          // 37 three_way_build_on_step_32
    {key::step_33,      step_33_calls,    field_rows},                          // 38 three_way_build_on_step_33
};
// clang-format on

}  // namespace

// Built at compile time from panel_command and handler_table and sized by handler_count. This
// array is the handlers argument the command file passes to family::definition.
constinit const std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix3::three_way_build
