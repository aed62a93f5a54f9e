// The 39 step handlers of multi_option_round_command.  Three of them show
// the form subsection that matches the option chosen in the option field;
// the others lay out rows of the command's form entries, its two linked
// option items (the pick and the selection), choice items fed by the form
// fields, the mode item, or a message.  Each handler is its table of panel
// calls, run by kit::run_handler, and one row of the handler table at the
// end, which the module registers.  The rows show the command's parameters by
// name (multi_option_round.h): their load fields, form entries and state
// fields.
#include "trevix2/commands/multi_option_round.h"
#include "trevix2/commands/panel_roles.h"

namespace trevix2::multi_option_round {
namespace {

// The parameters whose names the panel operations row and choice take.
constexpr const Parameter& row_parameter = row;
constexpr const Parameter& choice_parameter = choice;

using kit::PanelCall;
using enum kit::PanelOp;
using enum kit::HandlerKind;

// The switch handlers: the keyword and the symbol of the comparison that
// find_list_position takes.
constexpr int position_keyword = 5167;
constexpr int position_test = 6554;
// The eighth operand of the linked option items of the pick and of the
// selection.
constexpr int pick_linked_option = 5084;
constexpr int selection_linked_option = 5092;

// clang-format off
constexpr kit::PanelCommand panel_command{
    .roles         = &panel_roles,
    .command       = command_symbol,
    .form_function = form_symbol,
    .form_tag      = 5041,
    .panel_tag     = 5159,
    .mode_helper   = mode_helper_symbol,
    .mode_global   = mode_value,
};

// Rows the handlers repeat.  Columns: op, then its operands a to f
// (kit::PanelOp says what each means).
constexpr PanelCall target_item(int text) { return {entry, text, target.form_entry, target.field}; }
constexpr PanelCall position_item(int text) { return {entry, text, position.form_entry, position.field}; }
constexpr PanelCall pick_item(int text) { return {entry, text, pick.form_entry, pick.field}; }
constexpr PanelCall selection_item(int text) { return {entry, text, selection.form_entry, selection.field}; }
constexpr PanelCall row_item(int text) { return {entry, text, row_parameter.form_entry, row_parameter.field}; }
constexpr PanelCall total_item(int text) { return {flag_entry, text, total.form_entry, total.field}; }
constexpr PanelCall first_part_item(int text) { return {entry, text, first_part.form_entry, first_part.field}; }
constexpr PanelCall second_part_item(int text) { return {entry, text, second_part.form_entry, second_part.field}; }
constexpr PanelCall pick_option(int text) {
  return {linked, pick.form_entry, pick.field, pick.state_field, text, text + 1, pick_linked_option};
}
constexpr PanelCall selection_option(int text) {
  return {linked, selection.form_entry, selection.field, selection.state_field, text, text + 1, selection_linked_option};
}
// A choice item of the option field, reading the field anew or showing the
// value read last.
constexpr PanelCall option_item(int text) { return {choice, text, option.form_entry, text + 1, option.field}; }
constexpr PanelCall choice_item(int text, int second) {
  return {choice, text, choice_parameter.form_entry, second, choice_parameter.field};
}
constexpr PanelCall choice_again_item(int text, int second) {
  return {choice_again, text, choice_parameter.form_entry, second};
}
constexpr PanelCall second_choice_item(int text, int second) {
  return {choice, text, second_choice.form_entry, second, second_choice.field};
}
constexpr PanelCall second_choice_again_item(int text, int second) {
  return {choice_again, text, second_choice.form_entry, second};
}
// The subsection shown for the option chosen in the option field: `options`
// lists the options, `subsections` the two subsections they select.
constexpr PanelCall switch_on_option(int options, int subsections) {
  return {switch_listed, options, subsections, option.field, position_keyword, position_test};
}

// ---------------------------------------------------------- fixed positions

constexpr PanelCall on_close[] = {
    {restore_state},
    {restore_message},
    {detach},
};

constexpr PanelCall on_open[] = {
    {attach},
    {row, 5043}, {label, 5043}, {label, 5044},
    {row, 5045}, {label, 5046}, {label, 5045},
    {row, 5047}, {label, 5047}, {label, 5048},
    {row, 5049}, {label, 5049}, {label, 5050},
    {separator},
    {row, 5051}, {label, 5051}, {label, 5052},
    {insert_separator},
    {row, 5053}, {label, 5054}, {label, 5053},
    {row, 5055}, {label, 5056}, {label, 5055},
    {row, 5057}, {label, 5057}, {label, 5058},
    {mode_item},
    {row, 5060}, {label, 5060}, {label, 5061},
    {row, 5062}, {label, 5062}, {label, 5063},
    {row, 5064}, {label, 5064},
    {end_layout},
    {hide_subsection, 5065},
    {show_subsection, 5066},
};

constexpr PanelCall on_show_all[] = {
    {row, 5067}, target_item(5068), target_item(5069),
    {row, 5070}, {choice, 5071, option.form_entry, 5072, option.field},
    {row, 5073}, {choice, 5074, option.form_entry, 5075, option.field},
    {row, 5076},
    {row, 5077}, position_item(5078), position_item(5079),
    {row, 5080}, pick_item(5081), pick_option(5082), pick_item(5085), pick_option(5086), {separator},
    {row, 5088}, selection_item(5089), selection_option(5090), selection_item(5093), selection_option(5094),
    {insert_separator},
    {row, 5096}, choice_item(5097, 5098), {row, 5099}, choice_again_item(5100, 5101),
    {row, 5102}, choice_item(5103, 5104), {row, 5105}, choice_again_item(5106, 5107),
    {row, 5108}, choice_item(5109, 5110), {row, 5111}, choice_again_item(5112, 5113),
    {row, 5114}, choice_item(5115, 5116), {row, 5117}, choice_again_item(5118, 5119),
    {row, 5120},
    {row, 5121}, second_choice_item(5122, 5123), {row, 5124}, second_choice_again_item(5125, 5126),
    {row, 5127}, second_choice_item(5128, 5129), {row, 5130}, second_choice_again_item(5131, 5132),
    {row, 5133}, second_choice_item(5134, 5135), {row, 5136}, second_choice_again_item(5137, 5138),
    {row, 5139}, second_choice_item(5140, 5141), {row, 5142}, second_choice_again_item(5143, 5144),
    {row, 5145},
    {row, 5146}, row_item(5147), row_item(5148), row_item(5149), row_item(5150), {mode_item},
    {row, 5151}, first_part_item(5152), first_part_item(5153),
    {row, 5154}, second_part_item(5155), second_part_item(5156),
    {row, 5157},
};

constexpr PanelCall on_tag_first[] = {{tag_first}};
constexpr PanelCall on_tag_second[] = {{tag_second}};

// ------------------------------------------------------------ step handlers

// Step 1: the start; every field of the form.
constexpr PanelCall step_1[] = {
    target_item(5161), option_item(5162), {row, 5164},
    switch_on_option(5165, 5166),
    position_item(5168),
    pick_item(5169), pick_option(5170),
    selection_item(5172), selection_option(5173),
    choice_item(5175, 5176), {row, 5177}, choice_again_item(5178, 5179), {row, 5180},
    choice_item(5181, 5182), {row, 5183}, choice_again_item(5184, 5185), {row, 5186},
    second_choice_item(5187, 5188), {row, 5189}, second_choice_again_item(5190, 5191), {row, 5192},
    second_choice_item(5193, 5194), {row, 5195}, second_choice_again_item(5196, 5197), {row, 5198},
    row_item(5199), row_item(5200), total_item(5201), total_item(5202),
    first_part_item(5203), second_part_item(5204),
};

constexpr PanelCall step_4[] = {{message, 5205}};
constexpr PanelCall step_5[] = {{row, 5206}, target_item(5207)};
constexpr PanelCall step_6[] = {{row, 5208}, target_item(5209)};
constexpr PanelCall step_7[] = {switch_on_option(5210, 5211), {message, 5212}};
constexpr PanelCall step_8[] = {switch_on_option(5213, 5214), {row, 5215}, option_item(5216), {row, 5218}};
constexpr PanelCall step_9[] = {{row, 5219}, option_item(5220), {row, 5222}};
constexpr PanelCall step_10[] = {{message, 5223}};
constexpr PanelCall step_11[] = {{row, 5224}, position_item(5225)};
constexpr PanelCall step_12[] = {{row, 5226}, position_item(5227)};
constexpr PanelCall step_13[] = {
    pick_item(5228), pick_option(5229), {message, 5231}, {row, 5232}, selection_option(5233),
};
constexpr PanelCall step_14[] = {{row, 5235}, pick_item(5236), pick_option(5237), {separator}};
constexpr PanelCall step_15[] = {{row, 5239}, pick_item(5240), pick_option(5241), {separator}};
constexpr PanelCall step_16[] = {
    selection_item(5243), selection_option(5244), {message, 5246}, {row, 5247}, pick_option(5248), {insert, 5250},
};
constexpr PanelCall step_17[] = {{row, 5251}, selection_item(5252), selection_option(5253), {insert_separator}};
constexpr PanelCall step_18[] = {{row, 5255}, selection_item(5256), selection_option(5257), {insert_separator}};
constexpr PanelCall step_19[] = {{message, 5259}};

// Four choice items of the choice field `shown` on rows of consecutive texts
// from `first` on: read, shown again, read anew, shown again.
constexpr std::array<PanelCall, 9> choice_rows(const Parameter& shown, int first) {
  return {{
      {row, first},
      {choice, first + 1, shown.form_entry, first + 2, shown.field},
      {row, first + 3},
      {choice_again, first + 4, shown.form_entry, first + 5},
      {row, first + 6},
      {choice, first + 7, shown.form_entry, first + 8, shown.field},
      {row, first + 9},
      {choice_again, first + 10, shown.form_entry, first + 11},
      {row, first + 12},
  }};
}
constexpr auto step_20 = choice_rows(choice_parameter, 5260);
constexpr auto step_21 = choice_rows(choice_parameter, 5273);
constexpr PanelCall step_22[] = {{message, 5286}};
constexpr auto step_23 = choice_rows(second_choice, 5287);
constexpr auto step_24 = choice_rows(second_choice, 5300);

constexpr PanelCall step_25[] = {{mode_trigger}, {message, 5313}};
constexpr PanelCall step_26[] = {
    {row, 5314}, row_item(5315), row_item(5316), total_item(5317), total_item(5318),
    first_part_item(5319), second_part_item(5320), {mode_item},
};
constexpr PanelCall step_27[] = {
    {row, 5321}, row_item(5322), row_item(5323), total_item(5324), total_item(5325),
    first_part_item(5326), second_part_item(5327), {mode_item},
};
constexpr PanelCall step_28[] = {{message, 5328}};
constexpr PanelCall step_29[] = {{row, 5329}, first_part_item(5330), second_part_item(5331)};
constexpr PanelCall step_30[] = {{row, 5332}, first_part_item(5333), second_part_item(5334)};
constexpr PanelCall step_31[] = {{message, 5335}};
constexpr PanelCall step_32[] = {{row, 5336}, second_part_item(5337), first_part_item(5338)};
constexpr PanelCall step_33[] = {{row, 5339}, second_part_item(5340), first_part_item(5341)};
constexpr PanelCall step_34[] = {{row, 5342}, target_item(5343), second_part_item(5344), first_part_item(5345)};

// The handlers in the order the module registers them: the five of fixed
// position, then the step handlers from step 1 on.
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
    {key::step_4,           step_4,         message_handler},
    {key::step_5,           step_5,         rows_handler},
    {key::step_6,           step_6,         rows_handler},
    {key::step_7,           step_7,         switch_subsection_handler},
    {key::step_8,           step_8,         switch_subsection_handler},
    {key::step_9,           step_9,         value_rows_handler},
    {key::step_10,          step_10,        message_handler},
    {key::step_11,          step_11,        rows_handler},
    {key::step_12,          step_12,        rows_handler},
    {key::step_13,          step_13,        rows_message_handler},
    {key::step_14,          step_14,        link_rows_handler},
    {key::step_15,          step_15,        link_rows_handler},
    {key::step_16,          step_16,        insert_handler},
    {key::step_17,          step_17,        link_rows_handler},
    {key::step_18,          step_18,        link_rows_handler},
    {key::step_19,          step_19,        message_handler},
    {key::step_20,          step_20,        value_rows_handler},
    {key::step_21,          step_21,        value_rows_handler},
    {key::step_22,          step_22,        message_handler},
    {key::step_23,          step_23,        value_rows_handler},
    {key::step_24,          step_24,        value_rows_handler},
    {key::step_25,          step_25,        mode_trigger_handler},
    {key::step_26,          step_26,        mode_rows_handler},
    {key::step_27,          step_27,        mode_rows_handler},
    {key::step_28,          step_28,        message_handler},
    {key::step_29,          step_29,        rows_handler},
    {key::step_30,          step_30,        rows_handler},
    {key::step_31,          step_31,        message_handler},
    {key::step_32,          step_32,        rows_handler},
    {key::step_33,          step_33,        rows_handler},
    {key::step_34,          step_34,        rows_handler},
};
// clang-format on

}  // namespace

constexpr std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix2::multi_option_round
