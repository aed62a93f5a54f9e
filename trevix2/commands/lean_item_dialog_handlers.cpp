// The 38 step handlers of lean_item_dialog_command: the reference item
// dialog's (item_dialog_handlers.h) with this command's constants.  What
// shows the reference's choice (its rows, its items, its three handlers) has
// no counterpart and is left out, and so is the mode item: the command has
// no mode global, and its mode trigger runs its fixed mode helper.
#include "trevix2/commands/item_dialog_handlers.h"
#include "trevix2/commands/lean_item_dialog.h"

namespace trevix2::lean_item_dialog {
namespace {

using namespace item_dialog;
using enum kit::HandlerKind;

// clang-format off
constexpr kit::PanelCommand panel_command{
    .roles         = &panel_roles,
    .command       = command_symbol,
    .form_function = form_symbol,
    .form_tag      = 3540,
    .panel_tag     = 3624,
    .mode_helper   = mode_symbol,
};

// The reference dialog's constants and this command's: the counterpart of k
// is k plus the offset of its run.
constexpr Run correspondence[] = {
    //     first  last  offset
    moved(  3861, 3874, -469),
    dropped(3875),                  // the choice's entry field
    moved(  3876, 3890, -469),
    dropped(3891),                  // the choice's menu key
    moved(  3892, 3921, -469),
    dropped(3922, 3926),            // the choice's inputs and keys
    moved(  3927, 3959, -474),
    dropped(3960, 3961),            // the choice's shown field and record key
    moved(  3962, 4002, -476),
    dropped(4003, 4004),            // the choice's form entry
    moved(  4005, 4028, -478),
    dropped(4029, 4030),            // the choice's row on open
    moved(  4031, 4032, -480),
    moved(  4034, 4073, -481),
    dropped(4074, 4082),            // the choice's items on show-all
    moved(  4083, 4136, -490),
    dropped(4137, 4141),            // the choice's items at step 1
    moved(  4142, 4227, -495),
    dropped(4228, 4240),            // the choice's three handlers
    moved(  4241, 4307, -507),
};

constexpr Variant variant{.correspondence = correspondence, .mode_item = false};
using Derived = VariantHandlers<reference_item_dialog::handler_tables::handler_table, variant>;

// The handlers the command registers, in order, with their kinds.
using namespace key;
constexpr KeyKind registered[] = {
    {close, close_handler},       {open, open_handler},         {show_all, show_all_handler},
    {tag_first, tag_first_handler}, {tag_second, tag_second_handler},
    {step_1, value_rows_handler}, {step_2, noop_handler},       {step_3, noop_handler},
    {step_4, noop_handler},       {step_5, field_rows_handler}, {step_6, field_rows_handler},
    {step_7, field_rows_handler}, {step_8, message_handler},    {step_9, rows_handler},
    {step_10, rows_handler},      {step_11, message_handler},   {step_12, rows_handler},
    {step_13, rows_handler},      {step_14, rows_message_handler}, {step_15, link_rows_handler},
    {step_16, link_rows_handler}, {step_17, insert_handler},    {step_18, link_rows_handler},
    {step_19, link_rows_handler}, {step_20, mode_trigger_handler}, {step_21, rows_handler},
    {step_22, rows_handler},      {step_23, rows_message_handler}, {step_24, link_rows_handler},
    {step_25, link_rows_handler}, {step_26, rows_message_handler}, {step_27, field_rows_handler},
    {step_28, field_rows_handler}, {step_29, field_rows_handler}, {step_30, message_handler},
    {step_31, value_rows_handler}, {step_32, value_rows_handler}, {step_33, field_rows_handler},
};
// clang-format on
static_assert(registers(Derived::table, registered));

}  // namespace

constexpr std::array<kit::HandlerRegistration, handler_count> handlers =
    kit::registrations<panel_command, Derived::table>();

}  // namespace trevix2::lean_item_dialog
