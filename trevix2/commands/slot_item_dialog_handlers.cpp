// The 41 step handlers of slot_item_dialog_command: the reference item
// dialog's (item_dialog_handlers.h) with this command's constants.  What
// shows the reference's form closing choice has no counterpart and is left
// out (its rows, its items, its three handlers); the second plain parameter
// has a row, items and three handlers of its own, built as the first's; and
// where the reference closes a row with the form closing choice's record key,
// this command closes it with a record key of its own.  Its mode item shows
// the mode global of the reference dialog.
#include "trevix2/commands/item_dialog_handlers.h"
#include "trevix2/commands/slot_item_dialog.h"

namespace trevix2::slot_item_dialog {
namespace {

using kit::NIL_K;
using kit::PanelCall;
using namespace item_dialog;
using enum kit::PanelOp;
using enum kit::HandlerKind;

// clang-format off
constexpr kit::PanelCommand panel_command{
    .roles         = &panel_roles,
    .command       = command_symbol,
    .form_function = form_symbol,
    .form_tag      = 4474,
    .panel_tag     = 4566,
    .mode_helper   = mode_symbol,
    .mode_global   = item_dialog::mode_action,
};

// The reference dialog's constants and this command's: the counterpart of k
// is k plus the offset of its run.
constexpr Run correspondence[] = {
    //     first  last  offset
    moved(  3881, 3886, 458),
    moved(  3887, 3895, 459),
    dropped(3896),                  // the form closing choice's menu key
    moved(  3897, 3910, 458),
    moved(  3913, 3937, 461),
    dropped(3940, 3942),            // the form closing choice's keys
    moved(  3943, 3953, 456),
    moved(  3954, 3970, 459),
    dropped(3971, 3973),            // the form closing choice's fields
    moved(  3976, 456),
    moved(  3992, 3994, 456),
    moved(  3996, 4007, 458),
    dropped(4011),                  // the form closing choice's form entry
    moved(  4017, 4024, 456),
    moved(  4025, 4036, 458),
    dropped(4037, 4038),            // its row on open
    moved(  4039, 4053, 456),
    moved(  4054, 4101, 461),
    dropped(4102, 4110),            // its items on show-all
    moved(  4111, 4124, 452),
    moved(  4125, 4153, 455),
    dropped(4154, 4158),            // its items at step 1
    moved(  4159, 4184, 450),
    moved(  4185, 4261, 459),
    dropped(4262, 4263),            // its record key, replaced below
    moved(  4264, 4270, 459),
    dropped(4271, 4272),
    moved(  4273, 4281, 458),
    dropped(4282, 4283),
    moved(  4284, 4288, 457),
    dropped(4289, 4290),
    moved(  4291, 4292, 456),
    dropped(4293, 4305),            // its three handlers
    moved(  4306, 4307, 443),
};

// The second plain parameter's rows and items, built as the first's, and the
// record key that closes a row where the reference shows the form closing
// choice's.
constexpr int extra_record_key = 4722;
constexpr PanelCall second_plain_row[] = {
    {row,              4481},
    {label,            4481},
    {label,            4482},
};
constexpr PanelCall second_plain_items[] = {
    {row,              4510},
    {entry,            4511, second_plain.form_entry, second_plain.field},
    {entry,            4512, second_plain.form_entry, second_plain.field},
    {record_key,       4513, 4514, NIL_K, second_plain.record_key},
};
constexpr PanelCall second_plain_step_1[] = {
    {record_key,       4577, 4578, NIL_K, second_plain.record_key},
    {entry,            4579, second_plain.form_entry, second_plain.field},
};
constexpr PanelCall extra_key_4721[] = {{record_key, 4721, NIL_K, NIL_K, extra_record_key}};
constexpr PanelCall extra_key_4730[] = {{record_key, 4730, NIL_K, NIL_K, extra_record_key}};
constexpr PanelCall extra_key_4740[] = {{record_key, 4740, NIL_K, NIL_K, extra_record_key}};
constexpr PanelCall extra_key_4746[] = {{record_key, 4746, NIL_K, NIL_K, extra_record_key}};

// Where they go: after a call of the reference handler at a registration
// position (open 2, show-all 3, step 1 at 6, steps 27, 28, 30, 31 and 32 at
// 32, 33, 35, 36 and 37).
constexpr CallInsertion call_insertions[] = {
    // position after  calls
    {2,        10,     second_plain_row},      // after the first plain parameter's row
    {3,        13,     second_plain_items},    // after the first plain parameter's items
    {6,        7,      second_plain_step_1},   // after the first plain parameter's entry item
    {32,       5,      extra_key_4721},
    {33,       5,      extra_key_4730},
    {35,       5,      extra_key_4740},
    {36,       5,      extra_key_4746},
    {37,       4,      extra_key_4746},
};

// The second plain parameter's three handlers, registered after the first's
// (the reference's step 13, at position 18).
constexpr PanelCall step_14[] = {
    {message,          4635},
};
constexpr PanelCall step_15[] = {
    {row,              4636},
    {entry,            4637, second_plain.form_entry, second_plain.field},
    {record_key,       4638, 4639, NIL_K, second_plain.record_key},
};
constexpr PanelCall step_16[] = {
    {row,              4640},
    {entry,            4641, second_plain.form_entry, second_plain.field},
    {record_key,       4642, 4643, NIL_K, second_plain.record_key},
};
constexpr kit::Handler second_plain_handlers[] = {
    {key::step_14, step_14, message_handler},
    {key::step_15, step_15, rows_handler},
    {key::step_16, step_16, rows_handler},
};
constexpr HandlerInsertion handler_insertions[] = {{18, second_plain_handlers}};

constexpr Variant variant{
    .correspondence = correspondence,
    .mode_item      = true,
    .calls          = call_insertions,
    .handlers       = handler_insertions,
};
using Derived = VariantHandlers<reference_item_dialog::handler_tables::handler_table, variant>;

// The handlers the command registers, in order, with their kinds.
constexpr KeyKind registered[] = {
    {key::close, close_handler},             {key::open, open_handler},
    {key::show_all, show_all_handler},       {key::tag_first, tag_first_handler},
    {key::tag_second, tag_second_handler},   {key::step_1, value_rows_handler},
    {key::step_2, noop_handler},             {key::step_3, noop_handler},
    {key::step_4, noop_handler},             {key::step_5, field_rows_handler},
    {key::step_6, field_rows_handler},       {key::step_7, field_rows_handler},
    {key::step_8, message_handler},          {key::step_9, rows_handler},
    {key::step_10, rows_handler},            {key::step_11, message_handler},
    {key::step_12, rows_handler},            {key::step_13, rows_handler},
    {key::step_14, message_handler},         {key::step_15, rows_handler},
    {key::step_16, rows_handler},            {key::step_17, rows_message_handler},
    {key::step_18, link_rows_handler},       {key::step_19, link_rows_handler},
    {key::step_20, insert_handler},          {key::step_21, link_rows_handler},
    {key::step_22, link_rows_handler},       {key::step_23, message_handler},
    {key::step_24, value_rows_handler},      {key::step_25, value_rows_handler},
    {key::step_26, mode_trigger_handler},    {key::step_27, mode_rows_handler},
    {key::step_28, mode_rows_handler},       {key::step_29, rows_message_handler},
    {key::step_30, link_rows_handler},       {key::step_31, link_rows_handler},
    {key::step_32, rows_message_handler},    {key::step_33, field_rows_handler},
    {key::step_34, field_rows_handler},      {key::step_35, field_rows_handler},
    {key::step_36, field_rows_handler},
};
// clang-format on
static_assert(registers(Derived::table, registered));

}  // namespace

constexpr std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, Derived::table>();

}  // namespace trevix2::slot_item_dialog
