// option_table_form: one section of ten entries, with the trailer and the
// closing element.  The two flag entries each hold two flags, five elements
// a flag, after their head.
#include "trevix3/commands/option_table.h"
#include "trevix3/commands/panel_roles.h"

namespace trevix3::option_table {
namespace {

using form::labelled_style_plain;

// Each choice repeats one constant in all three slots, and these are, in order, the same constants
// as the last three fields of the seven choice records for the first option in the command file,
// so the two lists need to change together.
constexpr kit::Choice first_options[] = {{808, 808, 808}, {810, 810, 810}, {812, 812, 812}, {814, 814, 814},
                                         {816, 816, 816}, {818, 818, 818}, {820, 820, 820}};
// The second option has a single choice, which matches its one choice record in the command file.
constexpr kit::Choice second_options[] = {{823, 823, 823}};
// clang-format off
constexpr int first_flags[] = {960, first_flag.form_entry, first_flag.entry, labelled_style_plain, 962, 963,
                                    second_flag.form_entry, second_flag.entry, labelled_style_plain, 965, 966};
// This array has the same layout as first_flags: the shared head 960, then five elements for each
// flag (its form entry, its entry, the plain labelled style and two constants), here for the third
// and fourth flags.
constexpr int last_flags[] =  {960, third_flag.form_entry, third_flag.entry, labelled_style_plain, 968, 969,
                                    fourth_flag.form_entry, fourth_flag.entry, labelled_style_plain, 971, 972};

// The ten entries make up one section: captions head the target, the two options and the flags,
// the two listed entries carry two flags each, and the marker comes before the closing parameter's
// labelled entry, whose value is NIL_K. The option fields use the same field type that the
// command's field writer uses for its choices.
constexpr kit::Entry entries[] = {
    kit::caption_entry(948, 949),
    kit::field_entry(target.form_entry,        target.entry,        mk::object_field_type,      951),
    kit::caption_entry(952, 953),
    kit::field_entry(first_option.form_entry,  first_option.entry,  mk::option_list_field_type, 955, first_options),
    kit::field_entry(second_option.form_entry, second_option.entry, mk::option_list_field_type, 957, second_options),
    kit::caption_entry(958, 959),
    kit::listed_entry(first_flags),
    kit::listed_entry(last_flags),
    kit::marker_entry(973),
    kit::labelled_entry(closing_parameter.form_entry, closing_parameter.entry, form::labelled_style_closing, 975, kit::NIL_K),
};
// clang-format on

constexpr kit::FormStep steps[] = {
    kit::describe_form(945, 946, 947, entries, 976),
};

}  // namespace

// This runs the single step that describes the section with form_roles; the command's definition
// is built from this function.
void form_function() { kit::run_form(form_roles, steps); }

}  // namespace trevix3::option_table
