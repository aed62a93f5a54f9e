// The core table-sized commands' shared tables.  axial_hexagon_command,
// angled_hexagon_command and plain_hexagon_command are twins: the same
// cells, parameters, step protocol, local functions, form and handlers, each
// over its own constants, which one `Twin` descriptor gives
// (axial_hexagon_command.cpp, angled_hexagon_command.cpp,
// plain_hexagon_command.cpp).  Their apply tables differ (which columns they
// read and what their builds take), and are the descriptor's too.
// `Core<W>` makes the command's tables from its descriptor and its
// definition from them.
//
// Each command asks for eight parameters: a flag that shows or hides the
// auxiliary window, the target object, a typed position, the selection or
// the item list (two alternatives), a choice that picks the mode's table, the
// table row (a number) and the closing parameter, which builds at once.
#pragma once

#include <array>

#include "trevix3/commands/core_hexagon_commands.h"
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/table_sized_family.h"

namespace trevix3::core_hexagon {

using namespace table_sized;

// The commands' cells, by number (cell 1 the oldest).  Cells 1 to 18 are
// their variables, 19 to 32 their local functions; those of the family's
// roles by the role's word.
enum Cell : int {
  current_value = 1,  // the step value
  step_result,        // the last step's result
  item_list_value,
  operation_begun,    // T once the action's operation was accepted, NIL when refused
  record_operation,   // T from every start: the action records its operation
  parameter_objects,  // the item list's host object under its parameter
  parameter_table,
  closing_value,
  active_alternatives,  // holds the alternative in use
  target_object_value,
  kept_alternative_values,  // each alternative's last stored value
  choice_lists,             // the choice table
  aux_value,                // the table row
  selection_value,
  typed_pick_value,
  window_value,  // the window flag (aux flag)
  pending_pick,  // the pending store's key: an alternative's parameter while its request is open
  choice_value,
  init_values_cell,  // the reset
  fill_fields_cell,  // the field writer (write fields)
  store_selection_cell,
  store_items_cell,
  aux_flag_changed_cell,
  use_selection_cell,
  use_items_cell,
  choice_changed_cell,
  mark_changed_cell,
  apply_cell,
  show_window_cell,  // the aux window
  action_cell,
  clear_selection_cell,  // release items: the finisher without action
  idle_cell,
  cell_count = idle_cell,
};

// The labels of their machines besides labels 2, 4 and 6.
enum Label : int {
  flag_label = 14,
  target_label = 15,
  typed_label = 16,
  selection_label = 17,  // its store: 19
  items_label = 20,      // its store: 22
  choice_label = 23,
  row_label = 24,
  finishing_label = 25,
  closing_label = 26,
};

// The constants every handler of axial_hexagon_command passes that its twins
// pass raised by their `offset`: the texts, the form entries, the form and
// panel tags, the mode helper's symbol and the keys of the close, open and
// tag handlers; the form's own constants likewise.
namespace axial {
inline constexpr int close_key = 2637;
inline constexpr int open_key = 2639;
inline constexpr int tag_first_key = 2689;
inline constexpr int tag_second_key = 2691;
inline constexpr int form_tag = 2638;
inline constexpr int panel_tag = 2690;
inline constexpr int mode_helper = 2653;
}  // namespace axial

// A command's constants.
struct Twin {
  int command;
  int form_symbol;
  int offset;  // of the handlers' and the form's constants against axial_hexagon_command's
  int window_param;
  int window_token;
  // The parameters' form entries (the parameter table's values), in
  // parameter order: the flag, target, typed position, selection, item list,
  // choice, table row and closing.
  std::array<int, 8> entries;
  std::span<const family::ChoiceRecord> choices;
  int first_field;  // of its fifteen fields, in the order of the parameters
  int mode_field;   // the choice's second field, which the mode helper reads
  int items_option_field;
  int selection_option_field;
  int selection_unit;
  int items_unit;
  int choice_values;
  int bad_label;
  // the step keys 1 to 26, the show-all key, and the three keys without a
  // handler: a selection came, an item list came, the alternative stored
  int steps[26];
  int show_all_key;
  int selection_made_key;
  int items_made_key;
  int items_retry_key;
  int saved_choice;
  int saved_aux_flag;
  direct_entry::TargetLookup reset_lookup;
  direct_entry::TargetLookup apply_lookup;
  int window[5];
  int record;
  ModeHelper mode;
  std::span<const TableRead> reads;
  std::span<const NumberCheck> numbers;
  int build_script;
  std::span<const Value> arguments;
};

template <const Twin& W>
struct Core {
  static constexpr int key(int step) { return W.steps[step - 1]; }
  // A constant of axial_hexagon_command's handlers or form, for this command.
  static constexpr int t(int axial_constant) { return axial_constant + W.offset; }

  // ------------------------------------------------------------ parameters

  // The eight parameters, in the order of the parameter table; columns as
  // in kit::family::Parameter (field: the first of its two fields, written
  // only when values are loaded; plain: the second, the choice's the mode
  // field; state: an alternative's option field).
  static constexpr int f(int i) { return W.first_field + i; }
  // clang-format off
  //                                       key                                token                              variable             field  type                choice plain         record start            entry         setter                 state                     form     choices
  static constexpr Parameter window_row   {W.window_param,                    W.window_token,                    window_value,        f(0),  0,                  false, f(1),         0,     StartLock::none, W.entries[0], aux_flag_changed_cell, 0,                        t(2612)};
  static constexpr Parameter target_row   {direct_entry::target_object_param, direct_entry::target_object_token, target_object_value, f(2),  0,                  false, f(3),         0,     StartLock::none, W.entries[1], 0,                     0,                        t(2617)};
  static constexpr Parameter typed_row    {direct_entry::typed_pick_param,    direct_entry::typed_pick_token,    typed_pick_value,    f(4),  mk::field_alt_type, false, f(5),         0,     StartLock::none, W.entries[2], 0,                     0,                        t(2621)};
  static constexpr Parameter selection_row{direct_entry::selection_param,     direct_entry::selection_token,     selection_value,     f(6),  0,                  false, f(7),         0,     StartLock::none, W.entries[3], 0,                     W.selection_option_field, t(2623)};
  static constexpr Parameter items_row    {item_list_param,                   item_list_token,                   item_list_value,     f(8),  0,                  false, f(9),         0,     StartLock::none, W.entries[4], 0,                     W.items_option_field,     t(2625)};
  static constexpr Parameter choice_row   {choice_param,                      k::choice_keyword,                 choice_value,        f(10), 0,                  true,  W.mode_field, 0,     StartLock::none, W.entries[5], choice_changed_cell,   0,                        t(2629), W.choice_values};
  static constexpr Parameter aux_row      {aux_value_param,                   aux_value_token,                   aux_value,           f(11), 0,                  false, f(12),        0,     StartLock::none, W.entries[6], mark_changed_cell,     0,                        t(2631)};
  static constexpr Parameter closing_row  {mk::closing_param,                 mk::closing_token,                 closing_value,       f(13), 0,                  false, f(14),        0,     StartLock::none, W.entries[7], 0,                     0,                        t(2634)};
  static constexpr Parameter parameters[] = {window_row, target_row, typed_row, selection_row,
                                             items_row,  choice_row, aux_row,   closing_row};
  // clang-format on

  // --------------------------------------------------------------- machine

  // clang-format off
  static constexpr Protocol protocol{
      .fresh_key    = key(1),
      .prompt_key   = key(2),
      .prologue_key = key(3),
      .closing_key  = key(26),
      .show_all_key = W.show_all_key,
      //             parameter          token                label            select   value    token    second                retry               values
      .flag      = {window_row.key,    window_row.token,    flag_label,      key(4),  key(5),  key(7),  key(6)},
      .target    = {target_row.key,    target_row.token,    target_label,    key(8),  key(9),  key(10)},
      .typed     = {typed_row.key,     typed_row.token,     typed_label,     key(11), key(12), key(13)},
      .selection = {selection_row.key, selection_row.token, selection_label, key(14), key(15), key(16), W.selection_made_key},
      .items     = {items_row.key,     items_row.token,     items_label,     key(17), key(18), key(19), W.items_made_key,     W.items_retry_key},
      .choice    = {choice_row.key,    choice_row.token,    choice_label,    key(20), key(21), key(22), 0,                    0,                  choice_row.choices},
      .second_choice = {},
      .row       = {aux_row.key,       aux_row.token,       row_label,       key(23), key(24), key(25)},
      .row_test        = RowTest::number,
      .finishing_label = finishing_label,
      .closing_label   = closing_label,
      .error_constant  = W.bad_label,
  };
  // clang-format on

  // ---------------------------------------------------------------- member

  // clang-format off
  static constexpr family::ChoiceList fresh_choice_lists[] = {{choice_row.key, W.choices}};
  static constexpr family::PendingStore pending[] = {
      {selection_row.key, store_selection_cell},
      {items_row.key,     store_items_cell},
  };
  static constexpr family::Setter setters[] = {setting(window_row), setting(choice_row), setting(aux_row)};
  // clang-format on
  static constexpr kit::FieldWriter field_writer{.roles = &family::field_roles,
                                                 .rows = parameters,
                                                 .choice_type = mk::choice_field_type,
                                                 .choice_lists = choice_lists};

  static void settle_fields(kit::Closure& c) { settle(command, c); }
  static constexpr int cleared_at_reset[] = {typed_pick_value};
  static constexpr direct_entry::Reset reset{
      .window_flag = window_value,
      .window_global = W.saved_aux_flag,
      .target = target_object_value,
      .lookup = W.reset_lookup,
      .cleared = cleared_at_reset,
      .marks = true,
      .settle = settle_fields,
  };

  static constexpr Choice choices[] = {{choice_row.key, W.saved_choice, true, aux_row.key}};
  static constexpr Apply apply{
      .table_global = W.mode.table_global,
      .row_key = 2588,
      .row_cell = aux_value,
      .gated = false,
      .reads = W.reads,
      .numbers = W.numbers,
      .build_script = W.build_script,
      .arguments = W.arguments,
      .lookup = W.apply_lookup,
  };
  static constexpr int recorded[] = {target_object_value, typed_pick_value, choice_value, aux_value};
  static constexpr Action action{W.record, recorded};

  static constexpr Parts parts{
      .command_symbol = W.command,
      .parameters = parameters,
      .choice_lists = fresh_choice_lists,
      .pending = pending,
      .setters = setters,
      .fields = &field_writer,
      .reset = &reset,
      .window_global = W.saved_aux_flag,
      .window = {W.window[0], W.window[1], W.window[2], W.window[3], W.window[4]},
      .selection_variable = selection_row.variable,
      .selection_unit = W.selection_unit,
      .items_unit = W.items_unit,
      .choices = choices,
      .apply = &apply,
      .action = &action,
  };
  static constexpr Command command = command_of<Cell, protocol>(parts);
  static constexpr auto closures = closures_of<Cell, command>();

  // ------------------------------------------------------------------ form

  static constexpr kit::Choice form_choices(const family::ChoiceRecord& r) { return {r.b, r.c, r.d}; }
  static constexpr std::array<kit::Choice, 2> choice_triples = [] {
    std::array<kit::Choice, 2> c{};
    for (std::size_t i = 0; i < W.choices.size() && i < c.size(); ++i) c[i] = form_choices(W.choices[i]);
    return c;
  }();
  static constexpr std::span<const kit::Choice> form_choice_list{choice_triples.data(), W.choices.size()};
  static constexpr kit::Entry entries[] = {
      kit::labelled_entry(window_row.form_entry, window_row.entry, form::labelled_style_plain, t(2613), t(2614)),
      kit::caption_entry(t(2615), t(2616)),
      kit::field_entry(target_row.form_entry, target_row.entry, form::leading_field_type, t(2618)),
      kit::caption_entry(t(2619), t(2620)),
      kit::field_entry(typed_row.form_entry, typed_row.entry, form::plain_field_type, t(2622)),
      kit::linked_entry(selection_row.form_entry, selection_row.entry, form::linked_field_type, t(2624)),
      kit::linked_entry(items_row.form_entry, items_row.entry, form::linked_extra_type, t(2626)),
      kit::caption_entry(t(2627), t(2628)),
      kit::field_entry(choice_row.form_entry, choice_row.entry, mk::choice_field_type, t(2630), form_choice_list),
      kit::field_entry(aux_row.form_entry, aux_row.entry, form::trailing_field_type, t(2632)),
      kit::marker_entry(t(2633)),
      kit::labelled_entry(closing_row.form_entry, closing_row.entry, form::labelled_style_closing, t(2635), kit::NIL_K),
  };
  static constexpr kit::FormStep form_steps[] = {kit::describe_form(t(2609), t(2610), t(2611), entries, t(2636))};
  static void form_function() { kit::run_form(form_roles, form_steps); }

  // -------------------------------------------------------------- handlers

  static constexpr kit::PanelCommand panel_command{
      .roles = &panel_roles,
      .command = W.command,
      .form_function = W.form_symbol,
      .form_tag = t(axial::form_tag),
      .panel_tag = t(axial::panel_tag),
      .mode_helper = t(axial::mode_helper),
      .mode_global = W.mode.action_global,
  };

  // The items of one parameter, by its short name in the handler tables.
  using PanelCall = kit::PanelCall;
  static constexpr table_sized::Shown target_shown = shown(target_row);
  static constexpr table_sized::Shown typed_shown = shown(typed_row);
  static constexpr table_sized::Shown selection_shown = shown(selection_row);
  static constexpr table_sized::Shown items_shown = shown(items_row);
  static constexpr table_sized::Shown choice_shown = shown(choice_row);
  static constexpr table_sized::Shown aux_shown = shown(aux_row);
  static constexpr PanelCall flag(int text) { return table_sized::field_item(window_row.field, t(text)); }
  static constexpr PanelCall target(int text) { return table_sized::entry_item(target_shown, t(text)); }
  static constexpr PanelCall typed(int text) { return table_sized::entry_item(typed_shown, t(text)); }
  static constexpr PanelCall selection(int text) { return table_sized::entry_item(selection_shown, t(text)); }
  static constexpr PanelCall items(int text) { return table_sized::entry_item(items_shown, t(text)); }
  static constexpr PanelCall aux(int text) { return table_sized::entry_item(aux_shown, t(text)); }
  static constexpr PanelCall linked_selection(int text) { return table_sized::linked_item(selection_shown, t(text)); }
  static constexpr PanelCall linked_items(int text) { return table_sized::linked_item(items_shown, t(text)); }
  static constexpr PanelCall choice(int text) { return table_sized::choice_item(choice_shown, t(text)); }
  static constexpr PanelCall row(int text) { return {kit::PanelOp::row, t(text)}; }
  static constexpr PanelCall label(int text) { return {kit::PanelOp::label, t(text)}; }
  static constexpr PanelCall message(int text) { return {kit::PanelOp::message, t(text)}; }
  static constexpr PanelCall separator{kit::PanelOp::separator};
  static constexpr PanelCall insert_separator{kit::PanelOp::insert_separator};
  static constexpr PanelCall mode{kit::PanelOp::mode_item};

  // clang-format off
  static constexpr PanelCall on_close[] = {{kit::PanelOp::restore_state}, {kit::PanelOp::restore_message},
                                           {kit::PanelOp::detach}};
  static constexpr PanelCall on_open[] = {
      {kit::PanelOp::attach},
      row(2640), label(2640),
      row(2641), label(2641), label(2642),
      row(2643), label(2643), label(2644),
      row(2645), label(2645), label(2646),
      separator,
      row(2647), label(2647), label(2648),
      insert_separator,
      row(2649), label(2650), label(2649),  // the second label first
      row(2651), label(2651), label(2652),
      mode,
      row(2654), label(2654),
      {kit::PanelOp::end_layout},
  };
  static constexpr PanelCall on_show_all[] = {
      row(2655), flag(2656), flag(2657),
      row(2658), target(2659), target(2660),
      row(2661), typed(2662), typed(2663),
      row(2664), selection(2665), linked_selection(2666), selection(2668), linked_selection(2669),
      separator,
      row(2671), items(2672), linked_items(2673), items(2675), linked_items(2676),
      insert_separator,
      row(2678), choice(2679),
      row(2681), choice(2682),
      row(2684),
      row(2685), aux(2686), aux(2687),
      mode,
      row(2688),
  };
  static constexpr PanelCall on_tag_first[] = {{kit::PanelOp::tag_first}};
  static constexpr PanelCall on_tag_second[] = {{kit::PanelOp::tag_second}};
  static constexpr PanelCall step_1[] = {
      flag(2692), flag(2693), target(2694), typed(2695), selection(2696), linked_selection(2697), items(2699),
      linked_items(2700), choice(2702), row(2704), aux(2705),
  };
  static constexpr PanelCall step_5[] = {flag(2706), flag(2707)};
  static constexpr PanelCall step_6[] = {flag(2708), flag(2709)};
  static constexpr PanelCall step_7[] = {row(2710), flag(2709)};  // step 6's second text
  static constexpr PanelCall step_8[] = {message(2711)};
  static constexpr PanelCall step_9[] = {row(2712), target(2713)};
  static constexpr PanelCall step_10[] = {row(2714), target(2715)};
  static constexpr PanelCall step_11[] = {message(2716)};
  static constexpr PanelCall step_12[] = {row(2717), typed(2718)};
  static constexpr PanelCall step_13[] = {row(2719), typed(2720)};
  static constexpr PanelCall step_14[] = {selection(2721), linked_selection(2722), message(2724), row(2725),
                                          linked_items(2726)};
  static constexpr PanelCall step_15[] = {row(2728), selection(2729), linked_selection(2730), separator};
  static constexpr PanelCall step_16[] = {row(2732), selection(2733), linked_selection(2734), separator};
  static constexpr PanelCall step_17[] = {items(2736), linked_items(2737), message(2739), row(2740),
                                          linked_selection(2741), {kit::PanelOp::insert, t(2743)}};
  static constexpr PanelCall step_18[] = {row(2744), items(2745), linked_items(2746), insert_separator};
  static constexpr PanelCall step_19[] = {row(2748), items(2749), linked_items(2750), insert_separator};
  static constexpr PanelCall step_20[] = {message(2752)};
  static constexpr PanelCall step_21[] = {row(2753), choice(2754), row(2756), aux(2757)};
  static constexpr PanelCall step_22[] = {row(2758), choice(2759), row(2761), aux(2762)};
  static constexpr PanelCall step_23[] = {{kit::PanelOp::mode_trigger}, message(2763)};
  static constexpr PanelCall step_24[] = {row(2764), aux(2765), mode};
  static constexpr PanelCall step_25[] = {row(2766), aux(2767), mode};
  static constexpr PanelCall step_26[] = {row(2768), target(2769)};

  using enum kit::HandlerKind;
  static constexpr kit::Handler handler_table[] = {
      // key                      calls           kind
      {t(axial::close_key),      on_close,       close_handler},       //  1 on_close
      {t(axial::open_key),       on_open,        open_handler},        //  2 on_open
      {W.show_all_key,           on_show_all,    show_all_handler},    //  3 on_show_all
      {t(axial::tag_first_key),  on_tag_first,   tag_first_handler},   //  4 on_tag_first
      {t(axial::tag_second_key), on_tag_second,  tag_second_handler},  //  5 on_tag_second
      {key(1),                   step_1,         value_rows_handler},  //  6 on_step_1
      {key(2),                   kit::no_calls,  noop_handler},        //  7 on_step_2
      {key(3),                   kit::no_calls,  noop_handler},        //  8 on_step_3
      {key(4),                   kit::no_calls,  noop_handler},        //  9 on_step_4
      {key(5),                   step_5,         field_rows_handler},  // 10 on_step_5
      {key(6),                   step_6,         field_rows_handler},  // 11 on_step_6
      {key(7),                   step_7,         field_rows_handler},  // 12 on_step_7
      {key(8),                   step_8,         message_handler},     // 13 on_step_8
      {key(9),                   step_9,         rows_handler},        // 14 on_step_9
      {key(10),                  step_10,        rows_handler},        // 15 on_step_10
      {key(11),                  step_11,        message_handler},     // 16 on_step_11
      {key(12),                  step_12,        rows_handler},        // 17 on_step_12
      {key(13),                  step_13,        rows_handler},        // 18 on_step_13
      {key(14),                  step_14,        rows_message_handler},// 19 on_step_14
      {key(15),                  step_15,        link_rows_handler},   // 20 on_step_15
      {key(16),                  step_16,        link_rows_handler},   // 21 on_step_16
      {key(17),                  step_17,        insert_handler},      // 22 on_step_17
      {key(18),                  step_18,        link_rows_handler},   // 23 on_step_18
      {key(19),                  step_19,        link_rows_handler},   // 24 on_step_19
      {key(20),                  step_20,        message_handler},     // 25 on_step_20
      {key(21),                  step_21,        value_rows_handler},  // 26 on_step_21
      {key(22),                  step_22,        value_rows_handler},  // 27 on_step_22
      {key(23),                  step_23,        mode_trigger_handler},// 28 on_step_23
      {key(24),                  step_24,        mode_rows_handler},   // 29 on_step_24
      {key(25),                  step_25,        mode_rows_handler},   // 30 on_step_25
      {key(26),                  step_26,        rows_handler},        // 31 on_step_26
  };
  // clang-format on
  static constexpr auto handlers = kit::registrations<panel_command, handler_table>();

  static constexpr kit::CommandDefinition definition =
      family::definition<command.base.member, closures>(form_function, handlers);

  static void mode_helper() { run_mode_helper(W.mode); }
};

}  // namespace trevix3::core_hexagon
