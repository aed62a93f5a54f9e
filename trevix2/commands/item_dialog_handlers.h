// The step handlers of item_dialog_command, as tables: the close and open
// handlers that restore and lay out its panel, the show-all handler, the two
// tag handlers, and the step handlers that show each parameter's items as
// the step machine announces its steps.  The lean and slot item dialogs
// derive their handlers from this table (dialog_correspondence.h), so it
// lives in a header; item_dialog_handlers.cpp registers it.  The rows show
// the command's parameters by name (item_dialog.h): their shown fields, form
// entries, option fields and record keys; the closing parameter's shown
// field is never shown.
#pragma once

#include "trevix2/commands/item_dialog.h"
#include "trevix2/commands/panel_roles.h"

namespace trevix2::reference_item_dialog::handler_tables {

using kit::NIL_K;
using kit::PanelCall;
using enum kit::PanelOp;
using enum kit::HandlerKind;

// clang-format off

// ---------------------------------------------------------- fixed positions
// Columns: op, then its operands a to e (kit::PanelOp says what each means).
// The close and tag handlers are the item dialogs' (item_dialog_family.h).

inline constexpr PanelCall on_open[] = {
    {attach},
    {row,              4020},
    {label,            4020},
    {row,              4021},
    {label,            4021},
    {label,            4022},
    {separator},
    {row,              4023},
    {label,            4023},
    {label,            4024},
    {row,              4025},
    {label,            4025},
    {label,            4026},
    {separator},
    {row,              4027},
    {label,            4027},
    {label,            4028},
    {insert_separator},
    {row,              4029},
    {label,            4030},
    {label,            4029},
    {row,              4031},
    {label,            4031},
    {label,            4032},
    {mode_item},
    {row,              4034},
    {label,            4034},
    {label,            4035},
    {row,              4036},
    {label,            4036},
    {row,              4037},
    {label,            4038},
    {label,            4037},
    {row,              4039},
    {label,            4039},
    {end_layout},
};
// Registered under key::show_all, which the step machine also names as show_all_key. It walks
// every parameter in step_table order, each with a row, its shown items twice and its record key.
// Linked parameters pair each entry with a linked call on their state field. The mode item follows
// the value's rows, and closing gets only its record key.
inline constexpr PanelCall on_show_all[] = {
    {row,              4040},
    {field,            4041, label_param.field},
    {field,            4042, label_param.field},
    {record_key,       4043, NIL_K, NIL_K, label_param.record_key},
    {row,              4044},
    {entry,            4045, object.form_entry, object.field},
    {entry,            4046, object.form_entry, object.field},
    {record_key,       4047, 4048, NIL_K, object.record_key},
    {separator},
    {row,              4049},
    {entry,            4050, plain.form_entry, plain.field},
    {entry,            4051, plain.form_entry, plain.field},
    {record_key,       4052, 4053, NIL_K, plain.record_key},
    {row,              4054},
    {entry,            4055, base_link.form_entry, base_link.field},
    {linked,           base_link.form_entry, base_link.field, base_link.state_field, 4056, 4057},
    {entry,            4058, base_link.form_entry, base_link.field},
    {linked,           base_link.form_entry, base_link.field, base_link.state_field, 4059, 4060},
    {record_key,       4061, 4062, 4063, base_link.record_key},
    {separator},
    {row,              4064},
    {entry,            4065, selection.form_entry, selection.field},
    {linked,           selection.form_entry, selection.field, selection.state_field, 4066, 4067},
    {entry,            4068, selection.form_entry, selection.field},
    {linked,           selection.form_entry, selection.field, selection.state_field, 4069, 4070},
    {record_key,       4071, 4072, 4073, selection.record_key},
    {insert_separator},
    {row,              4074},
    {choice,           4075, choice_param.form_entry, 4076, choice_param.field},
    {row,              4077},
    {choice,           4078, choice_param.form_entry, 4079, choice_param.field},
    {row,              4080},
    {record_key,       4081, 4082, NIL_K, choice_param.record_key},
    {row,              4083},
    {entry,            4084, value.form_entry, value.field},
    {entry,            4085, value.form_entry, value.field},
    {record_key,       4086, 4087, NIL_K, value.record_key},
    {mode_item},
    {row,              4088},
    {entry,            4089, value_link.form_entry, value_link.field},
    {linked,           value_link.form_entry, value_link.field, value_link.state_field, 4090, 4091},
    {entry,            4092, value_link.form_entry, value_link.field},
    {linked,           value_link.form_entry, value_link.field, value_link.state_field, 4093, 4094},
    {record_key,       4095, 4096, 4097, value_link.record_key},
    {row,              4098},
    {field,            4099, linked_label.field},
    {field,            4100, linked_label.field},
    {record_key,       4101, NIL_K, NIL_K, linked_label.record_key},
    {row,              4102},
    {choice,           4103, form_closing.form_entry, 4104, form_closing.field},
    {row,              4105},
    {choice,           4106, form_closing.form_entry, 4107, form_closing.field},
    {row,              4108},
    {record_key,       4109, 4110, NIL_K, form_closing.record_key},
    {row,              4111},
    {record_key,       4112, NIL_K, NIL_K, closing.record_key},
};
// ------------------------------------------------------------ step handlers
// One table per handler, named by its step; steps 2, 3 and 4 make no call.
//   op                a     b     c     d     e

inline constexpr PanelCall step_1[] = {
    {field,            4116, label_param.field},
    {record_key,       4117, NIL_K, NIL_K, label_param.record_key},
    {field,            4118, label_param.field},
    {record_key,       4119, 4120, NIL_K, object.record_key},
    {entry,            4121, object.form_entry, object.field},
    {record_key,       4122, 4123, NIL_K, plain.record_key},
    {entry,            4124, plain.form_entry, plain.field},
    {record_key,       4125, 4126, 4127, base_link.record_key},
    {entry,            4128, base_link.form_entry, base_link.field},
    {linked,           base_link.form_entry, base_link.field, base_link.state_field, 4129, 4130},
    {record_key,       4131, 4132, 4133, selection.record_key},
    {entry,            4134, selection.form_entry, selection.field},
    {linked,           selection.form_entry, selection.field, selection.state_field, 4135, 4136},
    {record_key,       4137, 4138, NIL_K, choice_param.record_key},
    {choice,           4139, choice_param.form_entry, 4140, choice_param.field},
    {row,              4141},
    {record_key,       4142, 4143, NIL_K, value.record_key},
    {entry,            4144, value.form_entry, value.field},
    {record_key,       4145, 4146, 4147, value_link.record_key},
    {entry,            4148, value_link.form_entry, value_link.field},
    {linked,           value_link.form_entry, value_link.field, value_link.state_field, 4149, 4150},
    {field,            4151, linked_label.field},
    {record_key,       4152, NIL_K, NIL_K, linked_label.record_key},
    {field,            4153, linked_label.field},
    {record_key,       4154, 4155, NIL_K, form_closing.record_key},
    {choice,           4156, form_closing.form_entry, 4157, form_closing.field},
    {row,              4158},
    {record_key,       4159, NIL_K, NIL_K, closing.record_key},
};
// The label flag's first row key, from the flag row {step_5, step_6, step_7}. It redraws the label
// field twice and then its record key, with no row call.
inline constexpr PanelCall step_5[] = {
    {field,            4160, label_param.field},
    {field,            4161, label_param.field},
    {record_key,       4162, NIL_K, NIL_K, label_param.record_key},
};
// The flag's second row key. It has the same three calls as step_5 with its own operands.
inline constexpr PanelCall step_6[] = {
    {field,            4163, label_param.field},
    {field,            4164, label_param.field},
    {record_key,       4165, NIL_K, NIL_K, label_param.record_key},
};
// The flag's third row key. It opens with a row in place of step_6's first field, then reuses
// step_6's second field and record-key operands unchanged.
inline constexpr PanelCall step_7[] = {
    {row,              4166},
    {field,            4164, label_param.field},
    {record_key,       4165, NIL_K, NIL_K, label_param.record_key},
};
// The object step's menu key, whose handler kind is message_handler. Its only call is a message,
// and no field is redrawn.
inline constexpr PanelCall step_8[] = {
    {message,          4167},
};
// An object row key, following object_picked in the object row. It rewrites the object entry and
// its record key, then closes the block with a separator, as on_show_all does after the object.
inline constexpr PanelCall step_9[] = {
    {row,              4168},
    {entry,            4169, object.form_entry, object.field},
    {record_key,       4170, 4171, NIL_K, object.record_key},
    {separator},
};
// The object's other row key. It has the same row, entry, record key and separator as step_9, each
// with its own operands.
inline constexpr PanelCall step_10[] = {
    {row,              4172},
    {entry,            4173, object.form_entry, object.field},
    {record_key,       4174, 4175, NIL_K, object.record_key},
    {separator},
};
// The typed position's menu key. Like the other menu-key tables it is a single message call.
inline constexpr PanelCall step_11[] = {
    {message,          4176},
};
// A row key of the typed position. It shows a row, the position entry and its record key, with no
// separator, matching the position block in on_show_all.
inline constexpr PanelCall step_12[] = {
    {row,              4177},
    {entry,            4178, plain.form_entry, plain.field},
    {record_key,       4179, 4180, NIL_K, plain.record_key},
};
// The position's second row key. It has the same shape as step_12.
inline constexpr PanelCall step_13[] = {
    {row,              4181},
    {entry,            4182, plain.form_entry, plain.field},
    {record_key,       4183, 4184, NIL_K, plain.record_key},
};
// The marked step's menu key, registered as rows_message_handler. It redraws the marked entry and
// its linked state and shows the message. Then it opens a row for the selection's linked state, so
// that neighbour is refreshed in the same step.
inline constexpr PanelCall step_14[] = {
    {entry,            4185, base_link.form_entry, base_link.field},
    {linked,           base_link.form_entry, base_link.field, base_link.state_field, 4186, 4187},
    {message,          4188},
    {row,              4189},
    {linked,           selection.form_entry, selection.field, selection.state_field, 4190, 4191},
};
// A marked row key, following base_link_picked. Each entry call is paired with a linked call on
// the state field, as everywhere for linked parameters. It ends with a plain separator.
inline constexpr PanelCall step_15[] = {
    {row,              4192},
    {entry,            4193, base_link.form_entry, base_link.field},
    {linked,           base_link.form_entry, base_link.field, base_link.state_field, 4194, 4195},
    {record_key,       4196, 4197, 4198, base_link.record_key},
    {separator},
};
// The marked parameter's other row key. It has the same five calls as step_15.
inline constexpr PanelCall step_16[] = {
    {row,              4199},
    {entry,            4200, base_link.form_entry, base_link.field},
    {linked,           base_link.form_entry, base_link.field, base_link.state_field, 4201, 4202},
    {record_key,       4203, 4204, 4205, base_link.record_key},
    {separator},
};
// The selection's menu key, the only insert_handler in the table. It mirrors step_14 with the
// roles swapped: the selection's entry and linked state, a message, then the marked parameter's
// linked state. It ends with an insert call.
inline constexpr PanelCall step_17[] = {
    {entry,            4206, selection.form_entry, selection.field},
    {linked,           selection.form_entry, selection.field, selection.state_field, 4207, 4208},
    {message,          4209},
    {row,              4210},
    {linked,           base_link.form_entry, base_link.field, base_link.state_field, 4211, 4212},
    {insert,           4213},
};
// A selection row key, following selection_picked. It ends with insert_separator rather than
// separator, as the selection block does in on_show_all.
inline constexpr PanelCall step_18[] = {
    {row,              4214},
    {entry,            4215, selection.form_entry, selection.field},
    {linked,           selection.form_entry, selection.field, selection.state_field, 4216, 4217},
    {record_key,       4218, 4219, 4220, selection.record_key},
    {insert_separator},
};
// The selection's other row key. It has the same shape as step_18.
inline constexpr PanelCall step_19[] = {
    {row,              4221},
    {entry,            4222, selection.form_entry, selection.field},
    {linked,           selection.form_entry, selection.field, selection.state_field, 4223, 4224},
    {record_key,       4225, 4226, 4227, selection.record_key},
    {insert_separator},
};
// The choice step's menu key, which makes only a message call.
inline constexpr PanelCall step_20[] = {
    {message,          4228},
};
// A choice row key, registered as value_rows_handler. The choice call takes the form entry, a
// second operand and the shown field, and rows surround it before the record key is written.
inline constexpr PanelCall step_21[] = {
    {row,              4229},
    {choice,           4230, choice_param.form_entry, 4231, choice_param.field},
    {row,              4232},
    {record_key,       4233, 4234, NIL_K, choice_param.record_key},
};
// The choice's second row key. It has the same four calls as step_21.
inline constexpr PanelCall step_22[] = {
    {row,              4235},
    {choice,           4236, choice_param.form_entry, 4237, choice_param.field},
    {row,              4238},
    {record_key,       4239, 4240, NIL_K, choice_param.record_key},
};
// The value step's menu key, the only mode_trigger_handler. The mode trigger runs before the
// message, so the mode item that step_24 and step_25 later show has been set.
inline constexpr PanelCall step_23[] = {
    {mode_trigger},
    {message,          4241},
};
// The value's fourth row key, after value_typed, step_25 and value_refused in the number row. It
// redraws the value and its record key, then the mode item that follows the value everywhere it is
// laid out.
inline constexpr PanelCall step_24[] = {
    {row,              4242},
    {entry,            4243, value.form_entry, value.field},
    {record_key,       4244, 4245, NIL_K, value.record_key},
    {mode_item},
};
// The value's second row key. It has the same calls as step_24, also ending with the mode item.
inline constexpr PanelCall step_25[] = {
    {row,              4246},
    {entry,            4247, value.form_entry, value.field},
    {record_key,       4248, 4249, NIL_K, value.record_key},
    {mode_item},
};
// The amount's menu key. It shows the amount entry and its linked state, the message and a row,
// but no record key; those are written by its row keys.
inline constexpr PanelCall step_26[] = {
    {entry,            4250, value_link.form_entry, value_link.field},
    {linked,           value_link.form_entry, value_link.field, value_link.state_field, 4251, 4252},
    {message,          4253},
    {row,              4254},
};
// The amount's fourth row key. After the amount's rows it also writes the form closing choice's
// record key. That choice is enabled by an amount, so its shown state is redrawn whenever an
// amount is taken.
inline constexpr PanelCall step_27[] = {
    {row,              4255},
    {entry,            4256, value_link.form_entry, value_link.field},
    {linked,           value_link.form_entry, value_link.field, value_link.state_field, 4257, 4258},
    {record_key,       4259, 4260, 4261, value_link.record_key},
    {record_key,       4262, 4263, NIL_K, form_closing.record_key},
};
// The amount's second row key. Like step_27, it ends with the form closing choice's record key.
inline constexpr PanelCall step_28[] = {
    {row,              4264},
    {entry,            4265, value_link.form_entry, value_link.field},
    {linked,           value_link.form_entry, value_link.field, value_link.state_field, 4266, 4267},
    {record_key,       4268, 4269, 4270, value_link.record_key},
    {record_key,       4271, 4272, NIL_K, form_closing.record_key},
};
// The override flag's menu key. It shows the flag field and the message, then the amount's linked
// state, because the flag and the amount form an alternative pair.
inline constexpr PanelCall step_29[] = {
    {field,            4273, linked_label.field},
    {message,          4274},
    {row,              4275},
    {linked,           value_link.form_entry, value_link.field, value_link.state_field, 4276, 4277},
};
// The override's only row key. It redraws the flag field, the amount's field between two flag
// fields, the flag's record key and the form closing choice's record key.
inline constexpr PanelCall step_30[] = {
    {field,            4278, linked_label.field},
    {field,            4279, value_link.field},
    {field,            4280, linked_label.field},
    {record_key,       4281, NIL_K, NIL_K, linked_label.record_key},
    {record_key,       4282, 4283, NIL_K, form_closing.record_key},
};
// It has the same shape as step_30, but no row of step_table names it. The handler table registers
// it all the same, and no state of the machine signals it.
inline constexpr PanelCall step_31[] = {
    {field,            4285, linked_label.field},
    {field,            4286, value_link.field},
    {field,            4287, linked_label.field},
    {record_key,       4288, NIL_K, NIL_K, linked_label.record_key},
    {record_key,       4289, 4290, NIL_K, form_closing.record_key},
};
// It is also registered but never signalled. It opens with a row, then reuses step_31's last field
// and both of its record-key operand sets.
inline constexpr PanelCall step_32[] = {
    {row,              4292},
    {field,            4287, linked_label.field},
    {record_key,       4288, NIL_K, NIL_K, linked_label.record_key},
    {record_key,       4289, 4290, NIL_K, form_closing.record_key},
};
// The form closing choice's menu key, which makes only a message call.
inline constexpr PanelCall step_33[] = {
    {message,          4293},
};
// A form closing row key. It has the same row, choice, row and record-key shape as the choice
// parameter's step_21.
inline constexpr PanelCall step_34[] = {
    {row,              4294},
    {choice,           4295, form_closing.form_entry, 4296, form_closing.field},
    {row,              4297},
    {record_key,       4298, 4299, NIL_K, form_closing.record_key},
};
// The form closing choice's second row key. It has the same shape as step_34.
inline constexpr PanelCall step_35[] = {
    {row,              4300},
    {choice,           4301, form_closing.form_entry, 4302, form_closing.field},
    {row,              4303},
    {record_key,       4304, 4305, NIL_K, form_closing.record_key},
};
// The closing step's menu key. It shows only a row and the closing record key, with no field call,
// since the closing parameter's shown field is never shown.
inline constexpr PanelCall step_36[] = {
    {row,              4306},
    {record_key,       4307, NIL_K, NIL_K, closing.record_key},
};

// The handlers in the order the module registers them: the five of fixed
// position, then the step handlers from step 1 on.  Steps 31 and 32 are
// signalled by no state of the machine.
inline constexpr kit::Handler handler_table[] = {
    // key                   calls                       kind
    {key::close,             on_close,                   close_handler},
    {key::open,              on_open,                    open_handler},
    {key::show_all,          on_show_all,                show_all_handler},
    {key::tag_first,         on_tag_first,               tag_first_handler},
    {key::tag_second,        on_tag_second,              tag_second_handler},
    {key::step_1,           step_1,                     value_rows_handler},
    {key::step_2,           kit::no_calls,              noop_handler},
    {key::step_3,           kit::no_calls,              noop_handler},
    {key::step_4,           kit::no_calls,              noop_handler},
    {key::step_5,           step_5,                     field_rows_handler},
    {key::step_6,           step_6,                     field_rows_handler},
    {key::step_7,           step_7,                     field_rows_handler},
    {key::step_8,           step_8,                     message_handler},
    {key::step_9,           step_9,                     rows_handler},
    {key::step_10,          step_10,                    rows_handler},
    {key::step_11,          step_11,                    message_handler},
    {key::step_12,          step_12,                    rows_handler},
    {key::step_13,          step_13,                    rows_handler},
    {key::step_14,          step_14,                    rows_message_handler},
    {key::step_15,          step_15,                    link_rows_handler},
    {key::step_16,          step_16,                    link_rows_handler},
    {key::step_17,          step_17,                    insert_handler},
    {key::step_18,          step_18,                    link_rows_handler},
    {key::step_19,          step_19,                    link_rows_handler},
    {key::step_20,          step_20,                    message_handler},
    {key::step_21,          step_21,                    value_rows_handler},
    {key::step_22,          step_22,                    value_rows_handler},
    {key::step_23,          step_23,                    mode_trigger_handler},
    {key::step_24,          step_24,                    mode_rows_handler},
    {key::step_25,          step_25,                    mode_rows_handler},
    {key::step_26,          step_26,                    rows_message_handler},
    {key::step_27,          step_27,                    link_rows_handler},
    {key::step_28,          step_28,                    link_rows_handler},
    {key::step_29,          step_29,                    rows_message_handler},
    {key::step_30,          step_30,                    field_rows_handler},
    {key::step_31,          step_31,                    field_rows_handler},
    {key::step_32,          step_32,                    field_rows_handler},
    {key::step_33,          step_33,                    message_handler},
    {key::step_34,          step_34,                    value_rows_handler},
    {key::step_35,          step_35,                    value_rows_handler},
    {key::step_36,          step_36,                    field_rows_handler},
};
// clang-format on

}  // namespace trevix2::reference_item_dialog::handler_tables
