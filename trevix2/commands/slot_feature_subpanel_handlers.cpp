// The 47 step handlers of slot_feature_subpanel_command.  There is no
// refresh: each item group is closed by its parameter's record key item,
// three handlers show or hide a form subsection by the option chosen in the
// slot type's field, and the open handler ends by hiding subsection 2113.
// Each handler is its table of panel calls, run by kit::run_handler.
//
// The parameters the rows show (entry, panel field, record key, option field):
//  1 aux flag (2046, 1995, 1996)            8 width (2067, 2009, 2010)
//  2 object (2051, 1997, 1998)              9 amount (linked 2069, 2011, 2012, 1934)
//  3 first point (2053, 1999, 2000)        10 flag (2071, 2013, 2014)
//  4 second point (2055, 2001, 2002)       11 second width (2077, 2015, 2016)
//  5 reference (linked 2057, 2003, 2004, 1929)   12 end amount (2079, 2017, 2018)
//  6 selection (linked 2059, 2005, 2006, 1928)   13 closing (2085, 2019, 2020)
//  7 slot type (choice 2063, 2007, 2008)
#include "trevix2/commands/panel_roles.h"
#include "trevix2/top/functions.h"

namespace trevix2 {
namespace {

using kit::NIL_K;
using kit::PanelCall;
using enum kit::PanelOp;
using enum kit::HandlerKind;

// The switch handlers read the slot type's field (2007) and show their
// subsection when its chosen option is string= to the value of the slot
// type's second choice.
constexpr int slot_type_field = 2007;
constexpr int second_slot_type_option = 1906;

// clang-format off
constexpr kit::PanelCommand slot_feature_subpanel{
    .roles         = &panel_roles,
    .command       = 1897,  // slot_feature_subpanel_command
    .form_function = 6370,  // slot_feature_subpanel_form
    .form_tag      = 2088,
    .panel_tag     = 2194,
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

constexpr PanelCall on_show_all[] = {
    // op                a     b     c     d     e
    {row,               2114},                          // 1 aux flag
    {field,             2115, 1995},
    {field,             2116, 1995},
    {record_key,        2117,  NIL_K,  NIL_K, 1996},
    {row,               2118},                          // 2 object
    {entry,             2119, 2051, 1997},
    {entry,             2120, 2051, 1997},
    {record_key,        2121, 2122,  NIL_K, 1998},
    {separator},
    {row,               2123},                          // 3 first point
    {entry,             2124, 2053, 1999},
    {entry,             2125, 2053, 1999},
    {record_key,        2126, 2127,  NIL_K, 2000},
    {row,               2128},                          // 4 second point
    {entry,             2129, 2055, 2001},
    {entry,             2130, 2055, 2001},
    {record_key,        2131, 2132,  NIL_K, 2002},
    {row,               2133},                          // 5 reference
    {entry,             2134, 2057, 2003},
    {linked,            2057, 2003, 1929, 2135, 2136},
    {entry,             2137, 2057, 2003},
    {linked,            2057, 2003, 1929, 2138, 2139},
    {record_key,        2140, 2141, 2142, 2004},
    {separator},
    {row,               2143},                          // 6 selection
    {entry,             2144, 2059, 2005},
    {linked,            2059, 2005, 1928, 2145, 2146},
    {entry,             2147, 2059, 2005},
    {linked,            2059, 2005, 1928, 2148, 2149},
    {record_key,        2150, 2151, 2152, 2006},
    {insert_separator},
    {row,               2153},                          // 7 slot type
    {choice,            2154, 2063, 2155, 2007},
    {row,               2156},
    {choice,            2157, 2063, 2158, 2007},
    {row,               2159},
    {record_key,        2160, 2161,  NIL_K, 2008},
    {row,               2162},                          // 8 width
    {entry,             2163, 2067, 2009},
    {entry,             2164, 2067, 2009},
    {record_key,        2165, 2166,  NIL_K, 2010},
    {row,               2167},                          // 9 amount
    {entry,             2168, 2069, 2011},
    {linked,            2069, 2011, 1934, 2169, 2170},
    {entry,             2171, 2069, 2011},
    {linked,            2069, 2011, 1934, 2172, 2173},
    {record_key,        2174, 2175, 2176, 2012},
    {row,               2177},                          // 10 flag
    {field,             2178, 2013},
    {field,             2179, 2013},
    {record_key,        2180,  NIL_K,  NIL_K, 2014},
    {row,               2181},                          // 11 second width
    {entry,             2182, 2077, 2015},
    {entry,             2183, 2077, 2015},
    {record_key,        2184, 2185,  NIL_K, 2016},
    {row,               2186},                          // 12 end amount
    {entry,             2187, 2079, 2017},
    {entry,             2188, 2079, 2017},
    {record_key,        2189, 2190,  NIL_K, 2018},
    {row,               2191},                          // 13 closing
    {record_key,        2192,  NIL_K,  NIL_K, 2020},
};

constexpr PanelCall on_tag_first[] = {{tag_first}};
constexpr PanelCall on_tag_second[] = {{tag_second}};

// ------------------------------------------------------------ step handlers
// One table per handler, named by its step; steps 2, 3 and 4 make no call.
//   op                  a     b     c     d     e

constexpr PanelCall step_1[] = {
    {field,             2196, 1995},
    {record_key,        2197,  NIL_K,  NIL_K, 1996},
    {field,             2198, 1995},
    {record_key,        2199, 2200,  NIL_K, 1998},
    {entry,             2201, 2051, 1997},
    {record_key,        2202, 2203,  NIL_K, 2000},
    {entry,             2204, 2053, 1999},
    {record_key,        2205, 2206,  NIL_K, 2002},
    {entry,             2207, 2055, 2001},
    {record_key,        2208, 2209, 2210, 2004},
    {entry,             2211, 2057, 2003},
    {linked,            2057, 2003, 1929, 2212, 2213},
    {record_key,        2214, 2215, 2216, 2006},
    {entry,             2217, 2059, 2005},
    {linked,            2059, 2005, 1928, 2218, 2219},
    {record_key,        2220, 2221,  NIL_K, 2008},
    {choice,            2222, 2063, 2223, 2007},
    {row,               2224},
    {switch_subsection, 2225, slot_type_field, second_slot_type_option},
    {record_key,        2226, 2227,  NIL_K, 2010},
    {entry,             2228, 2067, 2009},
    {record_key,        2229, 2230, 2231, 2012},
    {entry,             2232, 2069, 2011},
    {linked,            2069, 2011, 1934, 2233, 2234},
    {field,             2235, 2013},
    {record_key,        2236,  NIL_K,  NIL_K, 2014},
    {field,             2237, 2013},
    {record_key,        2238, 2239,  NIL_K, 2016},
    {entry,             2240, 2077, 2015},
    {record_key,        2241, 2242,  NIL_K, 2018},
    {entry,             2243, 2079, 2017},
    {record_key,        2244,  NIL_K,  NIL_K, 2020},
};
constexpr PanelCall step_5[] = {
    {field,             2245, 1995},
    {field,             2246, 1995},
    {record_key,        2247,  NIL_K,  NIL_K, 1996},
};
constexpr PanelCall step_6[] = {
    {field,             2248, 1995},
    {field,             2249, 1995},
    {record_key,        2250,  NIL_K,  NIL_K, 1996},
};
constexpr PanelCall step_7[] = {
    {row,               2251},
    {field,             2249, 1995},
    {record_key,        2250,  NIL_K,  NIL_K, 1996},
};
constexpr PanelCall step_8[] = {
    {message,           2252},
};
constexpr PanelCall step_9[] = {
    {row,               2253},
    {entry,             2254, 2051, 1997},
    {record_key,        2255, 2256,  NIL_K, 1998},
    {separator},
};
constexpr PanelCall step_10[] = {
    {row,               2257},
    {entry,             2258, 2051, 1997},
    {record_key,        2259, 2260,  NIL_K, 1998},
    {separator},
};
constexpr PanelCall step_11[] = {
    {message,           2261},
};
constexpr PanelCall step_12[] = {
    {row,               2262},
    {entry,             2263, 2053, 1999},
    {record_key,        2264, 2265,  NIL_K, 2000},
};
constexpr PanelCall step_13[] = {
    {row,               2266},
    {entry,             2267, 2053, 1999},
    {record_key,        2268, 2269,  NIL_K, 2000},
};
constexpr PanelCall step_14[] = {
    {message,           2270},
};
constexpr PanelCall step_15[] = {
    {row,               2271},
    {entry,             2272, 2055, 2001},
    {record_key,        2273, 2274,  NIL_K, 2002},
};
constexpr PanelCall step_16[] = {
    {row,               2275},
    {entry,             2276, 2055, 2001},
    {record_key,        2277, 2278,  NIL_K, 2002},
};
constexpr PanelCall step_17[] = {
    {entry,             2279, 2057, 2003},
    {linked,            2057, 2003, 1929, 2280, 2281},
    {message,           2282},
    {row,               2283},
    {linked,            2059, 2005, 1928, 2284, 2285},
};
constexpr PanelCall step_18[] = {
    {row,               2286},
    {entry,             2287, 2057, 2003},
    {linked,            2057, 2003, 1929, 2288, 2289},
    {record_key,        2290, 2291, 2292, 2004},
    {separator},
};
constexpr PanelCall step_19[] = {
    {row,               2293},
    {entry,             2294, 2057, 2003},
    {linked,            2057, 2003, 1929, 2295, 2296},
    {record_key,        2297, 2298, 2299, 2004},
    {separator},
};
constexpr PanelCall step_20[] = {
    {entry,             2300, 2059, 2005},
    {linked,            2059, 2005, 1928, 2301, 2302},
    {message,           2303},
    {row,               2304},
    {linked,            2057, 2003, 1929, 2305, 2306},
    {insert,            2307},
};
constexpr PanelCall step_21[] = {
    {row,               2308},
    {entry,             2309, 2059, 2005},
    {linked,            2059, 2005, 1928, 2310, 2311},
    {record_key,        2312, 2313, 2314, 2006},
    {insert_separator},
};
constexpr PanelCall step_22[] = {
    {row,               2315},
    {entry,             2316, 2059, 2005},
    {linked,            2059, 2005, 1928, 2317, 2318},
    {record_key,        2319, 2320, 2321, 2006},
    {insert_separator},
};
constexpr PanelCall step_23[] = {
    {switch_subsection, 2322, slot_type_field, second_slot_type_option},
    {message,           2323},
};
constexpr PanelCall step_24[] = {
    {switch_subsection, 2324, slot_type_field, second_slot_type_option},
    {row,               2325},
    {choice,            2326, 2063, 2327, 2007},
    {row,               2328},
    {entry,             2329, 2077, 2015},
    {entry,             2330, 2079, 2017},
    {record_key,        2331, 2332,  NIL_K, 2008},
};
constexpr PanelCall step_25[] = {
    {row,               2333},
    {choice,            2334, 2063, 2335, 2007},
    {row,               2336},
    {entry,             2337, 2077, 2015},
    {entry,             2338, 2079, 2017},
    {record_key,        2339, 2340,  NIL_K, 2008},
};
constexpr PanelCall step_26[] = {
    {message,           2341},
};
constexpr PanelCall step_27[] = {
    {row,               2342},
    {entry,             2343, 2067, 2009},
    {record_key,        2344, 2345,  NIL_K, 2010},
};
constexpr PanelCall step_28[] = {
    {row,               2346},
    {entry,             2347, 2067, 2009},
    {record_key,        2348, 2349,  NIL_K, 2010},
};
constexpr PanelCall step_29[] = {
    {entry,             2350, 2069, 2011},
    {linked,            2069, 2011, 1934, 2351, 2352},
    {message,           2353},
    {row,               2354},
};
constexpr PanelCall step_30[] = {
    {row,               2355},
    {entry,             2356, 2069, 2011},
    {linked,            2069, 2011, 1934, 2357, 2358},
    {record_key,        2359, 2360, 2361, 2012},
};
constexpr PanelCall step_31[] = {
    {row,               2362},
    {entry,             2363, 2069, 2011},
    {linked,            2069, 2011, 1934, 2364, 2365},
    {record_key,        2366, 2367, 2368, 2012},
};
constexpr PanelCall step_32[] = {
    {field,             2369, 2013},
    {message,           2370},
    {row,               2371},
    {linked,            2069, 2011, 1934, 2372, 2373},
};
constexpr PanelCall step_33[] = {
    {field,             2374, 2013},
    {field,             2375, 2011},
    {field,             2376, 2013},
    {record_key,        2377,  NIL_K,  NIL_K, 2014},
};
constexpr PanelCall step_34[] = {
    {field,             2379, 2013},
    {field,             2380, 2011},
    {field,             2381, 2013},
    {record_key,        2382,  NIL_K,  NIL_K, 2014},
};
constexpr PanelCall step_35[] = {
    {row,               2384},
    {field,             2381, 2013},
    {record_key,        2382,  NIL_K,  NIL_K, 2014},
};
constexpr PanelCall step_36[] = {
    {message,           2385},
};
constexpr PanelCall step_37[] = {
    {row,               2386},
    {entry,             2387, 2077, 2015},
    {record_key,        2388, 2389,  NIL_K, 2016},
};
constexpr PanelCall step_38[] = {
    {row,               2390},
    {entry,             2391, 2077, 2015},
    {record_key,        2392, 2393,  NIL_K, 2016},
};
constexpr PanelCall step_39[] = {
    {message,           2394},
};
constexpr PanelCall step_40[] = {
    {row,               2395},
    {entry,             2396, 2079, 2017},
    {record_key,        2397, 2398,  NIL_K, 2018},
};
constexpr PanelCall step_41[] = {
    {row,               2399},
    {entry,             2400, 2079, 2017},
    {record_key,        2401, 2402,  NIL_K, 2018},
};
constexpr PanelCall step_42[] = {
    {row,               2403},
    {record_key,        2404,  NIL_K,  NIL_K, 2020},
};

// The kind of each step handler, as the command's handler table gives it.
// Step 42 shows only a row and a record key: the kit's tests class it as
// field rows, where the table names it rows.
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
    {step_14,        message_handler},
    {step_15,        rows_handler},
    {step_16,        rows_handler},
    {step_17,        rows_message_handler},
    {step_18,        link_rows_handler},
    {step_19,        link_rows_handler},
    {step_20,        insert_handler},
    {step_21,        link_rows_handler},
    {step_22,        link_rows_handler},
    {step_23,        switch_subsection_handler},
    {step_24,        switch_subsection_handler},
    {step_25,        value_rows_handler},
    {step_26,        message_handler},
    {step_27,        rows_handler},
    {step_28,        rows_handler},
    {step_29,        rows_message_handler},
    {step_30,        link_rows_handler},
    {step_31,        link_rows_handler},
    {step_32,        rows_message_handler},
    {step_33,        field_rows_handler},
    {step_34,        field_rows_handler},
    {step_35,        field_rows_handler},
    {step_36,        message_handler},
    {step_37,        rows_handler},
    {step_38,        rows_handler},
    {step_39,        message_handler},
    {step_40,        rows_handler},
    {step_41,        rows_handler},
    {step_42,        field_rows_handler},
};
static_assert(kit::kinds_hold(step_kinds));
// clang-format on

void run(std::span<const PanelCall> calls) { kit::run_handler(slot_feature_subpanel, calls); }

}  // namespace

void slot_feature_subpanel_on_close(LAOBJ**) { run(on_close); }
void slot_feature_subpanel_on_open(LAOBJ**) { run(on_open); }
void slot_feature_subpanel_on_show_all(LAOBJ**) { run(on_show_all); }
void slot_feature_subpanel_on_tag_first(LAOBJ**) { run(on_tag_first); }
void slot_feature_subpanel_on_tag_second(LAOBJ**) { run(on_tag_second); }
void slot_feature_subpanel_on_step_1(LAOBJ**) { run(step_1); }
void slot_feature_subpanel_on_step_2(LAOBJ**) { run(kit::no_calls); }
void slot_feature_subpanel_on_step_3(LAOBJ**) { run(kit::no_calls); }
void slot_feature_subpanel_on_step_4(LAOBJ**) { run(kit::no_calls); }
void slot_feature_subpanel_on_step_5(LAOBJ**) { run(step_5); }
void slot_feature_subpanel_on_step_6(LAOBJ**) { run(step_6); }
void slot_feature_subpanel_on_step_7(LAOBJ**) { run(step_7); }
void slot_feature_subpanel_on_step_8(LAOBJ**) { run(step_8); }
void slot_feature_subpanel_on_step_9(LAOBJ**) { run(step_9); }
void slot_feature_subpanel_on_step_10(LAOBJ**) { run(step_10); }
void slot_feature_subpanel_on_step_11(LAOBJ**) { run(step_11); }
void slot_feature_subpanel_on_step_12(LAOBJ**) { run(step_12); }
void slot_feature_subpanel_on_step_13(LAOBJ**) { run(step_13); }
void slot_feature_subpanel_on_step_14(LAOBJ**) { run(step_14); }
void slot_feature_subpanel_on_step_15(LAOBJ**) { run(step_15); }
void slot_feature_subpanel_on_step_16(LAOBJ**) { run(step_16); }
void slot_feature_subpanel_on_step_17(LAOBJ**) { run(step_17); }
void slot_feature_subpanel_on_step_18(LAOBJ**) { run(step_18); }
void slot_feature_subpanel_on_step_19(LAOBJ**) { run(step_19); }
void slot_feature_subpanel_on_step_20(LAOBJ**) { run(step_20); }
void slot_feature_subpanel_on_step_21(LAOBJ**) { run(step_21); }
void slot_feature_subpanel_on_step_22(LAOBJ**) { run(step_22); }
void slot_feature_subpanel_on_step_23(LAOBJ**) { run(step_23); }
void slot_feature_subpanel_on_step_24(LAOBJ**) { run(step_24); }
void slot_feature_subpanel_on_step_25(LAOBJ**) { run(step_25); }
void slot_feature_subpanel_on_step_26(LAOBJ**) { run(step_26); }
void slot_feature_subpanel_on_step_27(LAOBJ**) { run(step_27); }
void slot_feature_subpanel_on_step_28(LAOBJ**) { run(step_28); }
void slot_feature_subpanel_on_step_29(LAOBJ**) { run(step_29); }
void slot_feature_subpanel_on_step_30(LAOBJ**) { run(step_30); }
void slot_feature_subpanel_on_step_31(LAOBJ**) { run(step_31); }
void slot_feature_subpanel_on_step_32(LAOBJ**) { run(step_32); }
void slot_feature_subpanel_on_step_33(LAOBJ**) { run(step_33); }
void slot_feature_subpanel_on_step_34(LAOBJ**) { run(step_34); }
void slot_feature_subpanel_on_step_35(LAOBJ**) { run(step_35); }
void slot_feature_subpanel_on_step_36(LAOBJ**) { run(step_36); }
void slot_feature_subpanel_on_step_37(LAOBJ**) { run(step_37); }
void slot_feature_subpanel_on_step_38(LAOBJ**) { run(step_38); }
void slot_feature_subpanel_on_step_39(LAOBJ**) { run(step_39); }
void slot_feature_subpanel_on_step_40(LAOBJ**) { run(step_40); }
void slot_feature_subpanel_on_step_41(LAOBJ**) { run(step_41); }
void slot_feature_subpanel_on_step_42(LAOBJ**) { run(step_42); }

}  // namespace trevix2
