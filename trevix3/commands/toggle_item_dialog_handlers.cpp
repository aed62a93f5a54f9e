// toggle_item_dialog_command's 44 handlers, one call list each, in
// registration order.  Each parameter's items name its form entry, its first
// panel field, its option field (the alternatives of the switching pairs)
// and its record key, with as many texts as the parameter's record key item
// takes.
#include "trevix3/commands/panel_roles.h"
#include "trevix3/commands/toggle_item_dialog.h"

namespace trevix3::toggle_item_dialog {
namespace {

using kit::HandlerKind;
using kit::NIL_K;
using kit::PanelCall;
using enum kit::PanelOp;

// Ties every handler below to the panel roles, this command's symbol, its form function, two tags
// and the mode helper; it is constexpr so that it can be passed as a template argument to
// kit::registrations at the end of the file.
constexpr kit::PanelCommand panel_command{.roles = &panel_roles,
                                          .command = command_symbol,
                                          .form_function = form_symbol,
                                          .form_tag = 4381,
                                          .panel_tag = 4382,
                                          .mode_helper = mode_symbol};

// The choice parameter (its plain name is the choice item's here).
constexpr const Parameter& choice_param = toggle_item_dialog::choice;

// The value the mode item is set to, in every handler that shows it.
constexpr int mode_item_value = 4383;

// The items of a parameter: a field item, a form entry item, a linked option
// item (two texts), a choice item (two texts; its field read just before),
// and a record key item with its texts, NIL past the parameter's count
// (window, derived depth and closing one, the element, the item list and the
// depth three, the others two).
constexpr PanelCall field_of(const Parameter& p, int text) { return {field, text, p.field}; }
// Passes the display text first, then the parameter's form entry and field; for example,
// entry_of(object, 4509) yields {entry, 4509, object.form_entry, object.field}.
constexpr PanelCall entry_of(const Parameter& p, int text) { return {entry, text, p.form_entry, p.field}; }
// Unlike the other helpers, this one puts the parameter's three items first and the two texts
// last; for example, linked_of(element, 4520, 4521) yields {linked, element.form_entry,
// element.field, element.state_field, 4520, 4521}.
constexpr PanelCall linked_of(const Parameter& p, int text, int second) {
  return {linked, p.form_entry, p.field, p.state_field, text, second};
}
// The second text sits between the form entry and the field, so choice_of(choice_param, 4539,
// 4540) yields {choice, 4539, choice_param.form_entry, 4540, choice_param.field}.
constexpr PanelCall choice_of(const Parameter& p, int text, int second) {
  return {choice, text, p.form_entry, second, p.field};
}
// The three text slots come first and the record key comes last; NIL_K fills any slot past the
// parameter's count, as in key_of(window, 4507, NIL_K, NIL_K).
constexpr PanelCall key_of(const Parameter& p, int a, int b, int c) { return {record_key, a, b, c, p.record_key}; }

// clang-format off
constexpr PanelCall close_calls[] = {{restore_state}, {restore_message}, {detach}};
// Each of the two tag handlers makes a single call with no operands.
constexpr PanelCall tag_first_calls[] = {{tag_first}};
constexpr PanelCall tag_second_calls[] = {{tag_second}};
// Builds the panel's fixed layout between attach and end_layout; most rows are followed by a label
// with the same text, and the mode item is set partway through.
constexpr PanelCall open_calls[] = {
    {attach}, {row, 4318}, {label, 4318}, {row, 4319}, {label, 4319}, {label, 4388}, {separator}, {row, 4483},
    {label, 4483}, {label, 4484}, {row, 4485}, {label, 4485}, {label, 4486}, {separator}, {row, 4488},
    {label, 4488}, {label, 4490}, {insert_separator}, {row, 4491}, {label, 4492}, {label, 4491}, {row, 4493},
    {label, 4493}, {label, 4494}, {mode_item, mode_item_value}, {row, 4495}, {label, 4495}, {label, 4496},
    {row, 4497}, {label, 4497}, {label, 4498}, {row, 4499}, {label, 4499}, {row, 4500}, {label, 4501},
    {label, 4500}, {row, 4502}, {label, 4502}, {end_layout},
};
// Walks the parameters in the same order that the steps below touch them. For each parameter it
// shows a row, the parameter's entries or fields, and finally its record key. Switching pairs
// (element, items, depth) alternate entry_of and linked_of twice. Each choice parameter puts a row
// around each of its two choice_of calls. The closing parameter gets only a row and a key.
constexpr PanelCall show_all_calls[] = {
    {row, 4504}, field_of(window, 4505), field_of(window, 4506), key_of(window, 4507, NIL_K, NIL_K), {row, 4508},
    entry_of(object, 4509), entry_of(object, 4510), key_of(object, 4511, 4512, NIL_K), {separator}, {row, 4513},
    entry_of(item, 4514), entry_of(item, 4515), key_of(item, 4516, 4517, NIL_K), {row, 4518},
    entry_of(element, 4519), linked_of(element, 4520, 4521), entry_of(element, 4522),
    linked_of(element, 4523, 4524), key_of(element, 4525, 4526, 4527), {separator},
    {row, 4528}, entry_of(items, 4529), linked_of(items, 4530, 4531), entry_of(items, 4532),
    linked_of(items, 4533, 4534), key_of(items, 4535, 4536, 4537), {insert_separator},
    {row, 4538}, choice_of(choice_param, 4539, 4540), {row, 4541}, choice_of(choice_param, 4542, 4543), {row, 4544},
    key_of(choice_param, 4545, 4546, NIL_K), {row, 4547}, entry_of(amount, 4548), entry_of(amount, 4549),
    key_of(amount, 4550, 4551, NIL_K), {mode_item, mode_item_value}, {row, 4552}, entry_of(deduct, 4553),
    entry_of(deduct, 4554), key_of(deduct, 4555, 4556, NIL_K), {row, 4557}, entry_of(depth, 4558),
    linked_of(depth, 4559, 4560), entry_of(depth, 4561),
    linked_of(depth, 4562, 4563), key_of(depth, 4564, 4565, 4566), {row, 4567},
    field_of(derived, 4568), field_of(derived, 4569), key_of(derived, 4570, NIL_K, NIL_K), {row, 4571},
    choice_of(form_closing, 4572, 4573), {row, 4574}, choice_of(form_closing, 4575, 4576), {row, 4577},
    key_of(form_closing, 4578, 4579, NIL_K), {row, 4580}, key_of(closing, 4581, NIL_K, NIL_K),
};
// Registered as a value_rows handler. Unlike show_all, it mostly gives a parameter's record key
// before its entry and shows only one linked_of per switching pair.
constexpr PanelCall step_1_calls[] = {
    field_of(window, 4582), key_of(window, 4583, NIL_K, NIL_K), field_of(window, 4584),
    key_of(object, 4585, 4586, NIL_K), entry_of(object, 4587), key_of(item, 4588, 4589, NIL_K),
    entry_of(item, 4590), key_of(element, 4592, 4594, 4595), entry_of(element, 4596),
    linked_of(element, 4597, 4598), key_of(items, 4599, 4600, 4601), entry_of(items, 4602),
    linked_of(items, 4603, 4604), key_of(choice_param, 4605, 4606, NIL_K),
    choice_of(choice_param, 4607, 4608), {row, 4609}, key_of(amount, 4610, 4611, NIL_K), entry_of(amount, 4612),
    key_of(deduct, 4613, 4614, NIL_K), entry_of(deduct, 4615), key_of(depth, 4616, 4617, 4618),
    entry_of(depth, 4619), linked_of(depth, 4620, 4621), field_of(derived, 4622),
    key_of(derived, 4623, NIL_K, NIL_K), field_of(derived, 4624), key_of(form_closing, 4625, 4626, NIL_K),
    choice_of(form_closing, 4627, 4628), {row, 4629}, key_of(closing, 4630, NIL_K, NIL_K),
};
// The window-only handlers 5 to 7 are all registered as field_rows. Each one ends with the
// window's one-text key.
constexpr PanelCall step_5_calls[] = {
    field_of(window, 4631), field_of(window, 4632), key_of(window, 4633, NIL_K, NIL_K),
};
// Shares the second field text (4634) and the key text (4635) with step 7.
constexpr PanelCall step_6_calls[] = {
    field_of(window, 4636), field_of(window, 4634), key_of(window, 4635, NIL_K, NIL_K),
};
// Repeats step 6's last two calls, but opens with a row where step 6 has an extra field call.
constexpr PanelCall step_7_calls[] = {
    {row, 4637}, field_of(window, 4634), key_of(window, 4635, NIL_K, NIL_K),
};
// A single message call, registered as message_only; steps 11, 20, 26 and 36 have the same shape.
constexpr PanelCall step_8_calls[] = {
    {message, 4638},
};
// Steps 9 and 10 differ only in their texts: an object row, its entry and its two-text key, closed
// by a separator.
constexpr PanelCall step_9_calls[] = {
    {row, 4639}, entry_of(object, 4640), key_of(object, 4641, 4642, NIL_K), {separator},
};
constexpr PanelCall step_10_calls[] = {
    {row, 4643}, entry_of(object, 4644), key_of(object, 4645, 4646, NIL_K), {separator},
};
// A single message, registered as message_only.
constexpr PanelCall step_11_calls[] = {
    {message, 4647},
};
// Item rows like the object steps, but with no closing separator.
constexpr PanelCall step_12_calls[] = {
    {row, 4648}, entry_of(item, 4649), key_of(item, 4650, 4651, NIL_K),
};
constexpr PanelCall step_13_calls[] = {
    {row, 4652}, entry_of(item, 4653), key_of(item, 4654, 4655, NIL_K),
};
// Touches two parameters: the element's entry and link, then a message, then a row holding the
// link of items. It is registered as rows_message.
constexpr PanelCall step_14_calls[] = {
    entry_of(element, 4656), linked_of(element, 4657, 4658), {message, 4659}, {row, 4660},
    linked_of(items, 4661, 4662),
};
// Steps 15 and 16 show the element's full three-text key and close with a plain separator; both
// are link_rows.
constexpr PanelCall step_15_calls[] = {
    {row, 4663}, entry_of(element, 4664), linked_of(element, 4665, 4666),
    key_of(element, 4667, 4668, 4669), {separator},
};
constexpr PanelCall step_16_calls[] = {
    {row, 4670}, entry_of(element, 4671), linked_of(element, 4672, 4673),
    key_of(element, 4674, 4675, 4676), {separator},
};
// Mirrors step 14 with items and element swapped, then adds an insert call; it is the only handler
// registered with insert_handler.
constexpr PanelCall step_17_calls[] = {
    entry_of(items, 4677), linked_of(items, 4678, 4679), {message, 4680}, {row, 4681},
    linked_of(element, 4682, 4683), {insert, 4684},
};
// The items counterpart of steps 15 and 16; it closes with insert_separator instead of separator.
constexpr PanelCall step_18_calls[] = {
    {row, 4685}, entry_of(items, 4686), linked_of(items, 4687, 4688),
    key_of(items, 4689, 4690, 4691), {insert_separator},
};
constexpr PanelCall step_19_calls[] = {
    {row, 4692}, entry_of(items, 4693), linked_of(items, 4694, 4695),
    key_of(items, 4696, 4697, 4698), {insert_separator},
};
// A single message, registered as message_only.
constexpr PanelCall step_20_calls[] = {
    {message, 4699},
};
// Steps 21 and 22 show one choice pair between two rows, then its two-text key; both are
// registered as value_rows.
constexpr PanelCall step_21_calls[] = {
    {row, 4700}, choice_of(choice_param, 4701, 4702), {row, 4703}, key_of(choice_param, 4704, 4705, NIL_K),
};
constexpr PanelCall step_22_calls[] = {
    {row, 4706}, choice_of(choice_param, 4707, 4708), {row, 4709}, key_of(choice_param, 4710, 4711, NIL_K),
};
// Fires the mode trigger before its message; it is the only handler of kind mode_trigger_handler.
constexpr PanelCall step_23_calls[] = {
    {mode_trigger}, {message, 4712},
};
// Steps 24 and 25 end by setting the mode item to mode_item_value after the amount's key; both are
// mode_rows.
constexpr PanelCall step_24_calls[] = {
    {row, 4713}, entry_of(amount, 4714), key_of(amount, 4715, 4716, NIL_K), {mode_item, mode_item_value},
};
constexpr PanelCall step_25_calls[] = {
    {row, 4717}, entry_of(amount, 4718), key_of(amount, 4719, 4720, NIL_K), {mode_item, mode_item_value},
};
// A single message, registered as message_only.
constexpr PanelCall step_26_calls[] = {
    {message, 4721},
};
// Steps 27 and 28 are plain rows for deduct: row, entry and two-text key.
constexpr PanelCall step_27_calls[] = {
    {row, 4722}, entry_of(deduct, 4723), key_of(deduct, 4724, 4725, NIL_K),
};
constexpr PanelCall step_28_calls[] = {
    {row, 4726}, entry_of(deduct, 4727), key_of(deduct, 4728, 4729, NIL_K),
};
// Like steps 14 and 17, it shows an entry, a link and a message, but it ends with a bare row and
// shows no second parameter.
constexpr PanelCall step_29_calls[] = {
    entry_of(depth, 4730), linked_of(depth, 4731, 4732), {message, 4733}, {row, 4734},
};
// Steps 30 and 31 show the depth's three-text key followed by the form_closing key, so a single
// handler updates both records.
constexpr PanelCall step_30_calls[] = {
    {row, 4735}, entry_of(depth, 4736), linked_of(depth, 4737, 4738),
    key_of(depth, 4739, 4740, 4741), key_of(form_closing, 4742, 4743, NIL_K),
};
constexpr PanelCall step_31_calls[] = {
    {row, 4744}, entry_of(depth, 4745), linked_of(depth, 4746, 4747),
    key_of(depth, 4748, 4749, 4750), key_of(form_closing, 4751, 4752, NIL_K),
};
// Shows a derived field and a message, then a row with the depth's link; registered as
// rows_message.
constexpr PanelCall step_32_calls[] = {
    field_of(derived, 4753), {message, 4754}, {row, 4755}, linked_of(depth, 4756, 4757),
};
// Reads derived, depth and derived again before giving the derived key and the form_closing key;
// registered as field_rows.
constexpr PanelCall step_33_calls[] = {
    field_of(derived, 4758), field_of(depth, 4759), field_of(derived, 4760), key_of(derived, 4761, NIL_K, NIL_K),
    key_of(form_closing, 4762, 4763, NIL_K),
};
// Its last three calls (texts 4765 to 4768) are the same as step 35's.
constexpr PanelCall step_34_calls[] = {
    field_of(derived, 4769), field_of(depth, 4770), field_of(derived, 4765), key_of(derived, 4766, NIL_K, NIL_K),
    key_of(form_closing, 4767, 4768, NIL_K),
};
// Step 34's trailing calls, preceded by a row instead of the two leading field reads.
constexpr PanelCall step_35_calls[] = {
    {row, 4764}, field_of(derived, 4765), key_of(derived, 4766, NIL_K, NIL_K),
    key_of(form_closing, 4767, 4768, NIL_K),
};
// A single message, registered as message_only.
constexpr PanelCall step_36_calls[] = {
    {message, 4771},
};
// Steps 37 and 38 are the form_closing counterparts of steps 21 and 22; both are value_rows.
constexpr PanelCall step_37_calls[] = {
    {row, 4772}, choice_of(form_closing, 4773, 4786), {row, 4787}, key_of(form_closing, 4788, 4789, NIL_K),
};
constexpr PanelCall step_38_calls[] = {
    {row, 4790}, choice_of(form_closing, 4791, 4792), {row, 4793}, key_of(form_closing, 4794, 4795, NIL_K),
};
// Pairs an amount entry with the closing parameter's one-text key under a single row.
constexpr PanelCall step_39_calls[] = {
    {row, 4796}, entry_of(amount, 4797), key_of(closing, 4798, NIL_K, NIL_K),
};

// Short aliases for the handler kinds used by more than one row, so the table stays aligned; kinds
// used once are spelled out in full.
constexpr auto noop = HandlerKind::noop_handler;
constexpr auto message_only = HandlerKind::message_handler;
constexpr auto rows = HandlerKind::rows_handler;
constexpr auto field_rows = HandlerKind::field_rows_handler;
constexpr auto link_rows = HandlerKind::link_rows_handler;
constexpr auto value_rows = HandlerKind::value_rows_handler;
constexpr auto mode_rows = HandlerKind::mode_rows_handler;
constexpr auto rows_message = HandlerKind::rows_message_handler;

// Rows are taken in order, and the trailing numbers give each row's position. Steps 2 to 4 use
// kit::no_calls with the noop kind, so signalling those keys shows nothing. The kind chooses how a
// row's call list is run.
constexpr kit::Handler handler_table[] = {
    // key              calls             kind
    {key::close,        close_calls,      HandlerKind::close_handler},          //  1 toggle_item_dialog_on_close
    {key::open,         open_calls,       HandlerKind::open_handler},           //  2 toggle_item_dialog_on_open
    {key::show_all,     show_all_calls,   HandlerKind::show_all_handler},       //  3 toggle_item_dialog_on_show_all
    {key::tag_first,    tag_first_calls,  HandlerKind::tag_first_handler},      //  4 toggle_item_dialog_on_tag_first
    {key::tag_second,   tag_second_calls, HandlerKind::tag_second_handler},     //  5 toggle_item_dialog_on_tag_second
    {key::step_1,       step_1_calls,     value_rows},                          //  6 toggle_item_dialog_on_step_1
    {key::step_2,       kit::no_calls,    noop},                                //  7 toggle_item_dialog_on_step_2
    {key::step_3,       kit::no_calls,    noop},                                //  8 toggle_item_dialog_on_step_3
    {key::step_4,       kit::no_calls,    noop},                                //  9 toggle_item_dialog_on_step_4
    {key::step_5,       step_5_calls,     field_rows},                          // 10 toggle_item_dialog_on_step_5
    {key::step_6,       step_6_calls,     field_rows},                          // 11 toggle_item_dialog_on_step_6
    {key::step_7,       step_7_calls,     field_rows},                          // 12 toggle_item_dialog_on_step_7
    {key::step_8,       step_8_calls,     message_only},                        // 13 toggle_item_dialog_on_step_8
    {key::step_9,       step_9_calls,     rows},                                // 14 toggle_item_dialog_on_step_9
    {key::step_10,      step_10_calls,    rows},                                // 15 toggle_item_dialog_on_step_10
    {key::step_11,      step_11_calls,    message_only},                        // 16 toggle_item_dialog_on_step_11
    {key::step_12,      step_12_calls,    rows},                                // 17 toggle_item_dialog_on_step_12
    {key::step_13,      step_13_calls,    rows},                                // 18 toggle_item_dialog_on_step_13
    {key::step_14,      step_14_calls,    rows_message},                        // 19 toggle_item_dialog_on_step_14
    {key::step_15,      step_15_calls,    link_rows},                           // 20 toggle_item_dialog_on_step_15
    {key::step_16,      step_16_calls,    link_rows},                           // 21 toggle_item_dialog_on_step_16
    {key::step_17,      step_17_calls,    HandlerKind::insert_handler},         // 22 toggle_item_dialog_on_step_17
    {key::step_18,      step_18_calls,    link_rows},                           // 23 toggle_item_dialog_on_step_18
    {key::step_19,      step_19_calls,    link_rows},                           // 24 toggle_item_dialog_on_step_19
    {key::step_20,      step_20_calls,    message_only},                        // 25 toggle_item_dialog_on_step_20
    {key::step_21,      step_21_calls,    value_rows},                          // 26 toggle_item_dialog_on_step_21
    {key::step_22,      step_22_calls,    value_rows},                          // 27 toggle_item_dialog_on_step_22
    {key::step_23,      step_23_calls,    HandlerKind::mode_trigger_handler},// 28 toggle_item_dialog_on_step_23
    {key::step_24,      step_24_calls,    mode_rows},                           // 29 toggle_item_dialog_on_step_24
    {key::step_25,      step_25_calls,    mode_rows},                           // 30 toggle_item_dialog_on_step_25
    {key::step_26,      step_26_calls,    message_only},                        // 31 toggle_item_dialog_on_step_26
    {key::step_27,      step_27_calls,    rows},                                // 32 toggle_item_dialog_on_step_27
    {key::step_28,      step_28_calls,    rows},                                // 33 toggle_item_dialog_on_step_28
    {key::step_29,      step_29_calls,    rows_message},                        // 34 toggle_item_dialog_on_step_29
    {key::step_30,      step_30_calls,    link_rows},                           // 35 toggle_item_dialog_on_step_30
    {key::step_31,      step_31_calls,    link_rows},                           // 36 toggle_item_dialog_on_step_31
    {key::step_32,      step_32_calls,    rows_message},                        // 37 toggle_item_dialog_on_step_32
    {key::step_33,      step_33_calls,    field_rows},                          // 38 toggle_item_dialog_on_step_33
    {key::step_34,      step_34_calls,    field_rows},                          // 39 toggle_item_dialog_on_step_34
    {key::step_35,      step_35_calls,    field_rows},                          // 40 toggle_item_dialog_on_step_35
    {key::step_36,      step_36_calls,    message_only},                        // 41 toggle_item_dialog_on_step_36
    {key::step_37,      step_37_calls,    value_rows},                          // 42 toggle_item_dialog_on_step_37
    {key::step_38,      step_38_calls,    value_rows},                          // 43 toggle_item_dialog_on_step_38
    {key::step_39,      step_39_calls,    rows},                                // 44 toggle_item_dialog_on_step_39
};
// clang-format on

}  // namespace

// constinit requires constant initialization, so registrations must be evaluable at compile time.
// The array then exists before any dynamic initializer runs, and no initialization-order
// dependency between units can see it empty.
constinit const std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, handler_table>();

}  // namespace trevix3::toggle_item_dialog
