// The 47 step handlers of slot_feature_subpanel_command.  There is no
// refresh: each item group is closed by its parameter's record key item,
// three handlers show or hide a form subsection by the option chosen in the
// slot type's field, and the open handler ends by hiding subsection 2113.
// Each handler is its table of panel calls, run by kit::run_handler, and one
// row of the handler table at the end, which the module registers.  The rows
// show the command's parameters by name (slot_feature_subpanel.h): their
// panel fields, form entries, record keys and option fields.
#include "trevix2/commands/panel_roles.h"
#include "trevix2/commands/slot_feature_subpanel.h"

namespace trevix2::slot_feature_subpanel {
namespace {

using kit::NIL_K;
using kit::PanelCall;
using enum kit::PanelOp;
using enum kit::HandlerKind;

// The switch handlers show their subsection when the option chosen in the
// slot type's field is string= to the value of the slot type's second
// choice.
constexpr int second_slot_type_option = 1906;

// clang-format off
constexpr kit::PanelCommand panel_command{
    .roles         = &panel_roles,
    .command       = command_symbol,
    .form_function = form_symbol,
    .form_tag      = 2088,
    .panel_tag     = 2194,
    .linked_tail   = {kit::NIL_, kit::C(1022), kit::NIL_},
};

// ---------------------------------------------------------- fixed positions
// Columns: op, then its operands a to e (kit::PanelOp says what each means).

constexpr PanelCall on_open[] = {
    {attach},
    {row,               2090},   // 1 aux flag
    {label,             2090},
    {row,               2091},   // 2 object
    {label,             2091},
    {label,             2092},
    {separator},
    {row,               2093},   // 3 first point
    {label,             2093},
    {label,             2094},
    {row,               2095},   // 4 second point
    {label,             2095},
    {label,             2096},
    {row,               2097},   // 5 reference
    {label,             2097},
    {label,             2098},
    {separator},
    {row,               2099},   // 6 selection
    {label,             2099},
    {label,             2100},
    {insert_separator},
    {row,               2101},   // 7 slot type: its other label first
    {label,             2102},
    {label,             2101},
    {row,               2103},   // 8 width
    {label,             2103},
    {label,             2104},
    {row,               2105},   // 9 amount
    {label,             2105},
    {label,             2106},
    {row,               2107},   // 10 flag
    {label,             2107},
    {row,               2108},   // 11 second width
    {label,             2108},
    {label,             2109},
    {row,               2110},   // 12 end amount
    {label,             2110},
    {label,             2111},
    {row,               2112},   // 13 closing
    {label,             2112},
    {end_layout},
    {hide_subsection,   2113},
};

// Walks all thirteen items in on_open's order. Each group opens with a row call and closes with a
// record_key call whose operand e is that parameter's record key. Plain entry parameters take two
// entry calls. The three linked ones (reference, selection, amount) follow each entry with a
// linked call on their state field, and their record_key fills c. The two labelled flags use field
// calls, the slot type two choice calls each followed by a row, and closing only its record key.
// The separators sit where on_open puts them, but subsection 2113 is not hidden here.
constexpr PanelCall on_show_all[] = {
    // op                a     b     c     d     e
    {row,               2114},                          // 1 aux flag
    {field,             2115, aux_flag.field},
    {field,             2116, aux_flag.field},
    {record_key,        2117, NIL_K, NIL_K, aux_flag.record_key},
    {row,               2118},                          // 2 object
    {entry,             2119, object.form_entry, object.field},
    {entry,             2120, object.form_entry, object.field},
    {record_key,        2121, 2122, NIL_K, object.record_key},
    {separator},
    {row,               2123},                          // 3 first point
    {entry,             2124, first_point.form_entry, first_point.field},
    {entry,             2125, first_point.form_entry, first_point.field},
    {record_key,        2126, 2127, NIL_K, first_point.record_key},
    {row,               2128},                          // 4 second point
    {entry,             2129, second_point.form_entry, second_point.field},
    {entry,             2130, second_point.form_entry, second_point.field},
    {record_key,        2131, 2132, NIL_K, second_point.record_key},
    {row,               2133},                          // 5 reference
    {entry,             2134, reference.form_entry, reference.field},
    {linked,            reference.form_entry, reference.field, reference.state_field, 2135, 2136},
    {entry,             2137, reference.form_entry, reference.field},
    {linked,            reference.form_entry, reference.field, reference.state_field, 2138, 2139},
    {record_key,        2140, 2141, 2142, reference.record_key},
    {separator},
    {row,               2143},                          // 6 selection
    {entry,             2144, selection.form_entry, selection.field},
    {linked,            selection.form_entry, selection.field, selection.state_field, 2145, 2146},
    {entry,             2147, selection.form_entry, selection.field},
    {linked,            selection.form_entry, selection.field, selection.state_field, 2148, 2149},
    {record_key,        2150, 2151, 2152, selection.record_key},
    {insert_separator},
    {row,               2153},                          // 7 slot type
    {choice,            2154, slot_type.form_entry, 2155, slot_type.field},
    {row,               2156},
    {choice,            2157, slot_type.form_entry, 2158, slot_type.field},
    {row,               2159},
    {record_key,        2160, 2161, NIL_K, slot_type.record_key},
    {row,               2162},                          // 8 width
    {entry,             2163, width.form_entry, width.field},
    {entry,             2164, width.form_entry, width.field},
    {record_key,        2165, 2166, NIL_K, width.record_key},
    {row,               2167},                          // 9 amount
    {entry,             2168, amount.form_entry, amount.field},
    {linked,            amount.form_entry, amount.field, amount.state_field, 2169, 2170},
    {entry,             2171, amount.form_entry, amount.field},
    {linked,            amount.form_entry, amount.field, amount.state_field, 2172, 2173},
    {record_key,        2174, 2175, 2176, amount.record_key},
    {row,               2177},                          // 10 flag
    {field,             2178, flag.field},
    {field,             2179, flag.field},
    {record_key,        2180, NIL_K, NIL_K, flag.record_key},
    {row,               2181},                          // 11 second width
    {entry,             2182, second_width.form_entry, second_width.field},
    {entry,             2183, second_width.form_entry, second_width.field},
    {record_key,        2184, 2185, NIL_K, second_width.record_key},
    {row,               2186},                          // 12 end amount
    {entry,             2187, end_amount.form_entry, end_amount.field},
    {entry,             2188, end_amount.form_entry, end_amount.field},
    {record_key,        2189, 2190, NIL_K, end_amount.record_key},
    {row,               2191},                          // 13 closing
    {record_key,        2192, NIL_K, NIL_K, closing.record_key},
};

// ------------------------------------------------------------ step handlers
// One table per handler, named by its step; steps 2, 3 and 4 make no call.
//   op                  a     b     c     d     e

constexpr PanelCall step_1[] = {
    {field,             2196, aux_flag.field},
    {record_key,        2197, NIL_K, NIL_K, aux_flag.record_key},
    {field,             2198, aux_flag.field},
    {record_key,        2199, 2200, NIL_K, object.record_key},
    {entry,             2201, object.form_entry, object.field},
    {record_key,        2202, 2203, NIL_K, first_point.record_key},
    {entry,             2204, first_point.form_entry, first_point.field},
    {record_key,        2205, 2206, NIL_K, second_point.record_key},
    {entry,             2207, second_point.form_entry, second_point.field},
    {record_key,        2208, 2209, 2210, reference.record_key},
    {entry,             2211, reference.form_entry, reference.field},
    {linked,            reference.form_entry, reference.field, reference.state_field, 2212, 2213},
    {record_key,        2214, 2215, 2216, selection.record_key},
    {entry,             2217, selection.form_entry, selection.field},
    {linked,            selection.form_entry, selection.field, selection.state_field, 2218, 2219},
    {record_key,        2220, 2221, NIL_K, slot_type.record_key},
    {choice,            2222, slot_type.form_entry, 2223, slot_type.field},
    {row,               2224},
    {switch_subsection, 2225, slot_type.field, second_slot_type_option},
    {record_key,        2226, 2227, NIL_K, width.record_key},
    {entry,             2228, width.form_entry, width.field},
    {record_key,        2229, 2230, 2231, amount.record_key},
    {entry,             2232, amount.form_entry, amount.field},
    {linked,            amount.form_entry, amount.field, amount.state_field, 2233, 2234},
    {field,             2235, flag.field},
    {record_key,        2236, NIL_K, NIL_K, flag.record_key},
    {field,             2237, flag.field},
    {record_key,        2238, 2239, NIL_K, second_width.record_key},
    {entry,             2240, second_width.form_entry, second_width.field},
    {record_key,        2241, 2242, NIL_K, end_amount.record_key},
    {entry,             2243, end_amount.form_entry, end_amount.field},
    {record_key,        2244, NIL_K, NIL_K, closing.record_key},
};
// Redraws the aux flag group alone: two field calls on aux_flag.field, then its record key with b
// and c left NIL_K. This is the same shape the group has in on_show_all.
constexpr PanelCall step_5[] = {
    {field,             2245, aux_flag.field},
    {field,             2246, aux_flag.field},
    {record_key,        2247, NIL_K, NIL_K, aux_flag.record_key},
};
// Same three calls as step_5 with its own texts; step_7 reuses this table's last two operands,
// 2249 and 2250.
constexpr PanelCall step_6[] = {
    {field,             2248, aux_flag.field},
    {field,             2249, aux_flag.field},
    {record_key,        2250, NIL_K, NIL_K, aux_flag.record_key},
};
// Opens with row 2251 where step_6 has its first field call, then repeats step_6's second field
// call and record_key unchanged, so both steps end the aux flag group alike.
constexpr PanelCall step_7[] = {
    {row,               2251},
    {field,             2249, aux_flag.field},
    {record_key,        2250, NIL_K, NIL_K, aux_flag.record_key},
};
// Only a message call, 2252. The table registers it as a message_handler, as it does steps 11, 14,
// 26, 36 and 39, which each hold one message.
constexpr PanelCall step_8[] = {
    {message,           2252},
};
// Object group: row, one entry, record key, then the separator that follows the object item in
// on_open and on_show_all. Keeping that separator keeps the break before the first point when only
// this group is redrawn.
constexpr PanelCall step_9[] = {
    {row,               2253},
    {entry,             2254, object.form_entry, object.field},
    {record_key,        2255, 2256, NIL_K, object.record_key},
    {separator},
};
// Same layout as step_9 with texts 2257 to 2260.
constexpr PanelCall step_10[] = {
    {row,               2257},
    {entry,             2258, object.form_entry, object.field},
    {record_key,        2259, 2260, NIL_K, object.record_key},
    {separator},
};
// Message only; the first point's two row handlers follow it.
constexpr PanelCall step_11[] = {
    {message,           2261},
};
// First point group: row, entry, record key. Unlike steps 9 and 10 no separator follows, since
// none stands between the first and second point in on_open.
constexpr PanelCall step_12[] = {
    {row,               2262},
    {entry,             2263, first_point.form_entry, first_point.field},
    {record_key,        2264, 2265, NIL_K, first_point.record_key},
};
// Same calls as step_12 with texts 2266 to 2269.
constexpr PanelCall step_13[] = {
    {row,               2266},
    {entry,             2267, first_point.form_entry, first_point.field},
    {record_key,        2268, 2269, NIL_K, first_point.record_key},
};
// Message only, ahead of the second point's row handlers.
constexpr PanelCall step_14[] = {
    {message,           2270},
};
// Second point group, shaped as step_12: row, entry, record key, no separator.
constexpr PanelCall step_15[] = {
    {row,               2271},
    {entry,             2272, second_point.form_entry, second_point.field},
    {record_key,        2273, 2274, NIL_K, second_point.record_key},
};
// Same as step_15 with texts 2275 to 2278.
constexpr PanelCall step_16[] = {
    {row,               2275},
    {entry,             2276, second_point.form_entry, second_point.field},
    {record_key,        2277, 2278, NIL_K, second_point.record_key},
};
// Touches both linked parameters. The reference's entry and linked call come first, then a message
// and a row, then a linked call on the selection's form entry, field and state field, which gets
// no entry call here. Registered as rows_message_handler.
constexpr PanelCall step_17[] = {
    {entry,             2279, reference.form_entry, reference.field},
    {linked,            reference.form_entry, reference.field, reference.state_field, 2280, 2281},
    {message,           2282},
    {row,               2283},
    {linked,            selection.form_entry, selection.field, selection.state_field, 2284, 2285},
};
// Reference group as in on_show_all but with one entry. The linked call carries
// reference.state_field and texts 2288 and 2289, record_key fills c with 2292 as every linked
// parameter's does, and the separator after the reference is kept.
constexpr PanelCall step_18[] = {
    {row,               2286},
    {entry,             2287, reference.form_entry, reference.field},
    {linked,            reference.form_entry, reference.field, reference.state_field, 2288, 2289},
    {record_key,        2290, 2291, 2292, reference.record_key},
    {separator},
};
// Same calls as step_18 with texts 2293 to 2299.
constexpr PanelCall step_19[] = {
    {row,               2293},
    {entry,             2294, reference.form_entry, reference.field},
    {linked,            reference.form_entry, reference.field, reference.state_field, 2295, 2296},
    {record_key,        2297, 2298, 2299, reference.record_key},
    {separator},
};
// The selection counterpart of step_17, plus one more call. It runs the selection's entry and
// link, a message and a row, then a linked call back on the reference, then insert 2307. It is the
// only step with an insert call and the only one registered as insert_handler.
constexpr PanelCall step_20[] = {
    {entry,             2300, selection.form_entry, selection.field},
    {linked,            selection.form_entry, selection.field, selection.state_field, 2301, 2302},
    {message,           2303},
    {row,               2304},
    {linked,            reference.form_entry, reference.field, reference.state_field, 2305, 2306},
    {insert,            2307},
};
// Selection group ending in insert_separator, not separator, which matches the break on_open puts
// before the slot type.
constexpr PanelCall step_21[] = {
    {row,               2308},
    {entry,             2309, selection.form_entry, selection.field},
    {linked,            selection.form_entry, selection.field, selection.state_field, 2310, 2311},
    {record_key,        2312, 2313, 2314, selection.record_key},
    {insert_separator},
};
// Same as step_21 with texts 2315 to 2321.
constexpr PanelCall step_22[] = {
    {row,               2315},
    {entry,             2316, selection.form_entry, selection.field},
    {linked,            selection.form_entry, selection.field, selection.state_field, 2317, 2318},
    {record_key,        2319, 2320, 2321, selection.record_key},
    {insert_separator},
};
// The switch runs before the message, so subsection 2322 is already shown or hidden when the
// message appears. For example, with option 1906, the value of the slot type's second choice,
// chosen in the field, the subsection is shown.
constexpr PanelCall step_23[] = {
    {switch_subsection, 2322, slot_type.field, second_slot_type_option},
    {message,           2323},
};
// The switch runs first. Then come the slot type's row, choice and row, then entries for second
// width and end amount, the two fields the form puts in the subsection it hides at start. The slot
// type's record key comes last, after those two entries rather than straight after its own choice.
constexpr PanelCall step_24[] = {
    {switch_subsection, 2324, slot_type.field, second_slot_type_option},
    {row,               2325},
    {choice,            2326, slot_type.form_entry, 2327, slot_type.field},
    {row,               2328},
    {entry,             2329, second_width.form_entry, second_width.field},
    {entry,             2330, end_amount.form_entry, end_amount.field},
    {record_key,        2331, 2332, NIL_K, slot_type.record_key},
};
// Same calls as step_24 without the switch. It redraws the slot type, second width and end amount
// rows but leaves subsection visibility unchanged, and is registered as value_rows_handler rather
// than as a switch handler.
constexpr PanelCall step_25[] = {
    {row,               2333},
    {choice,            2334, slot_type.form_entry, 2335, slot_type.field},
    {row,               2336},
    {entry,             2337, second_width.form_entry, second_width.field},
    {entry,             2338, end_amount.form_entry, end_amount.field},
    {record_key,        2339, 2340, NIL_K, slot_type.record_key},
};
// Message only, before the width's row handlers.
constexpr PanelCall step_26[] = {
    {message,           2341},
};
// Width group: row, entry, record key. Width is not a linked parameter, so c stays NIL_K and no
// linked call is made.
constexpr PanelCall step_27[] = {
    {row,               2342},
    {entry,             2343, width.form_entry, width.field},
    {record_key,        2344, 2345, NIL_K, width.record_key},
};
// Same as step_27 with texts 2346 to 2349.
constexpr PanelCall step_28[] = {
    {row,               2346},
    {entry,             2347, width.form_entry, width.field},
    {record_key,        2348, 2349, NIL_K, width.record_key},
};
// Amount entry and its linked call, a message, then a row. It ends without the amount's record
// key, unlike steps 30 and 31, and is registered as rows_message_handler.
constexpr PanelCall step_29[] = {
    {entry,             2350, amount.form_entry, amount.field},
    {linked,            amount.form_entry, amount.field, amount.state_field, 2351, 2352},
    {message,           2353},
    {row,               2354},
};
// Amount group as a linked parameter: one entry, a linked call on amount.state_field, and a record
// key with c set to 2361.
constexpr PanelCall step_30[] = {
    {row,               2355},
    {entry,             2356, amount.form_entry, amount.field},
    {linked,            amount.form_entry, amount.field, amount.state_field, 2357, 2358},
    {record_key,        2359, 2360, 2361, amount.record_key},
};
// Same as step_30 with texts 2362 to 2368.
constexpr PanelCall step_31[] = {
    {row,               2362},
    {entry,             2363, amount.form_entry, amount.field},
    {linked,            amount.form_entry, amount.field, amount.state_field, 2364, 2365},
    {record_key,        2366, 2367, 2368, amount.record_key},
};
// One field call on the flag, a message and a row, then a linked call on the amount rather than on
// the flag. It is shaped like steps 17 and 29.
constexpr PanelCall step_32[] = {
    {field,             2369, flag.field},
    {message,           2370},
    {row,               2371},
    {linked,            amount.form_entry, amount.field, amount.state_field, 2372, 2373},
};
// Flag group with a field call on amount.field between the two flag field calls, so the amount's
// field is touched while the flag is redrawn. It ends with the flag's record key.
constexpr PanelCall step_33[] = {
    {field,             2374, flag.field},
    {field,             2375, amount.field},
    {field,             2376, flag.field},
    {record_key,        2377, NIL_K, NIL_K, flag.record_key},
};
// Same shape as step_33 with texts 2379 to 2382. Step_35 reuses this table's last two operands.
constexpr PanelCall step_34[] = {
    {field,             2379, flag.field},
    {field,             2380, amount.field},
    {field,             2381, flag.field},
    {record_key,        2382, NIL_K, NIL_K, flag.record_key},
};
// Row 2384, then step_34's last two calls again with 2381 and 2382. The flag field call and the
// amount field call before them are dropped.
constexpr PanelCall step_35[] = {
    {row,               2384},
    {field,             2381, flag.field},
    {record_key,        2382, NIL_K, NIL_K, flag.record_key},
};
// Message only, before the second width's row handlers.
constexpr PanelCall step_36[] = {
    {message,           2385},
};
// Second width group: row, entry, record key.
constexpr PanelCall step_37[] = {
    {row,               2386},
    {entry,             2387, second_width.form_entry, second_width.field},
    {record_key,        2388, 2389, NIL_K, second_width.record_key},
};
// Same as step_37 with texts 2390 to 2393.
constexpr PanelCall step_38[] = {
    {row,               2390},
    {entry,             2391, second_width.form_entry, second_width.field},
    {record_key,        2392, 2393, NIL_K, second_width.record_key},
};
// Message only, before the end amount's row handlers.
constexpr PanelCall step_39[] = {
    {message,           2394},
};
// End amount group, shaped as step_37: row, entry, record key.
constexpr PanelCall step_40[] = {
    {row,               2395},
    {entry,             2396, end_amount.form_entry, end_amount.field},
    {record_key,        2397, 2398, NIL_K, end_amount.record_key},
};
// Same as step_40 with texts 2399 to 2402.
constexpr PanelCall step_41[] = {
    {row,               2399},
    {entry,             2400, end_amount.form_entry, end_amount.field},
    {record_key,        2401, 2402, NIL_K, end_amount.record_key},
};
constexpr PanelCall step_42[] = {
    {row,               2403},
    {record_key,        2404, NIL_K, NIL_K, closing.record_key},
};

// The handlers in the order the module registers them: the five of fixed
// position, then the step handlers from step 1 on.  Steps 34 and 35 are
// signalled by no state of the machine.  Step 42 shows only a row and a
// record key: the kit's tests class it as field rows, where the table names
// it rows.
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
    {key::step_14,          step_14,        message_handler},
    {key::step_15,          step_15,        rows_handler},
    {key::step_16,          step_16,        rows_handler},
    {key::step_17,          step_17,        rows_message_handler},
    {key::step_18,          step_18,        link_rows_handler},
    {key::step_19,          step_19,        link_rows_handler},
    {key::step_20,          step_20,        insert_handler},
    {key::step_21,          step_21,        link_rows_handler},
    {key::step_22,          step_22,        link_rows_handler},
    {key::step_23,          step_23,        switch_subsection_handler},
    {key::step_24,          step_24,        switch_subsection_handler},
    {key::step_25,          step_25,        value_rows_handler},
    {key::step_26,          step_26,        message_handler},
    {key::step_27,          step_27,        rows_handler},
    {key::step_28,          step_28,        rows_handler},
    {key::step_29,          step_29,        rows_message_handler},
    {key::step_30,          step_30,        link_rows_handler},
    {key::step_31,          step_31,        link_rows_handler},
    {key::step_32,          step_32,        rows_message_handler},
    {key::step_33,          step_33,        field_rows_handler},
    {key::step_34,          step_34,        field_rows_handler},
    {key::step_35,          step_35,        field_rows_handler},
    {key::step_36,          step_36,        message_handler},
    {key::step_37,          step_37,        rows_handler},
    {key::step_38,          step_38,        rows_handler},
    {key::step_39,          step_39,        message_handler},
    {key::step_40,          step_40,        rows_handler},
    {key::step_41,          step_41,        rows_handler},
    {key::step_42,          step_42,        field_rows_handler},
};
// clang-format on

}  // namespace

// Built at compile time from panel_command and handler_table, whose 47 rows are the five
// fixed-position handlers followed by steps 1 to 42 in order. Steps 2 to 4 pass kit::no_calls, so
// each still takes a registration even though it makes no panel call.
constexpr std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix2::slot_feature_subpanel
