// round_feature_form: the form function of round_feature_command.  It
// describes the command's panel form (one section of fifteen entries, the
// trailer and the closing list) and then sets the options of item 405.
#include "trevix2/commands/panel_roles.h"
#include "trevix2/top/functions.h"

namespace trevix2 {
namespace {

using kit::NIL;
using namespace form;

// Choice lists: one choice per option the step machine keeps for the
// parameter, each the option's values under 118, 120 and choice_option_key.
// clang-format off
constexpr kit::Choice angle_choices[] = {{119, 121, 123}, {125, 126, 127}};
constexpr kit::Choice size_choices[]  = {{130, 131, 131}};
constexpr kit::Choice type_choices[]  = {{134, 135, 136}, {138, 139, 140}, {142, 143, 144}};

constexpr kit::Entry entries[] = {
    //                    name  param  style or type            text  second or choices
    kit::labelled_entry(  355,  147,   labelled_style_plain,    357,  358),            // round_feature_window_param
    kit::caption_entry(   360,  361),
    kit::field_entry(     363,  149,   object_field_type,       365),                  // round_feature_object_param
    kit::field_entry(     366,  151,   plain_field_type,        368),                  // round_feature_position_param
    kit::linked_entry(    370,  153,   linked_base_type,        373),                  // round_feature_marked_param
    kit::linked_entry(    374,  155,   linked_value_type,       376),                  // selection_param
    kit::caption_entry(   377,  378),
    kit::field_entry(     379,  156,   choice_field_type,       380,  angle_choices),  // round_feature_angle_param
    kit::field_entry(     381,  157,   choice_field_type,       382,  size_choices),   // round_feature_size_param
    kit::field_entry(     383,  158,   choice_field_type,       384,  type_choices),   // round_feature_type_param
    kit::linked_entry(    385,  160,   value_field_type,        386),                  // round_feature_amount_param
    kit::labelled_entry(  387,  162,   labelled_style_linked,   388,  388),            // round_feature_end_profile_param
    kit::labelled_entry(  389,  164,   labelled_style_plain,    390,  391),            // round_feature_extra_circle_param
    kit::marker_entry(    393),
    kit::labelled_entry(  394,  166,   labelled_style_closing,  396,  NIL),            // closing_param
};

// The host calls, in order.
constexpr kit::FormStep steps[] = {
    //                       name  form name  title  entries  tail value
    kit::describe_form(      350,  351,       353,   entries, 404),
    //                       item  key        value
    kit::item_options(       405,  406,       407),
};
// clang-format on

}  // namespace

void round_feature_form() { kit::run_form(form_roles, steps); }

}  // namespace trevix2
