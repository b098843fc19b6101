#pragma once

// Values that flow between the words of a rule: read from the game's
// fields, lists, clips and text fields as the rule acts, combined by
// arithmetic and compared in conditions. Every word that takes a frame, a
// label, a number or a text (rules.hpp) takes one of these, so a table
// lookup is one row:
//
//   set_number("maze_room_number", entry("maze_array", 3 * number("maze_room_number") + 2))
//
// Every field and list a value names is checked at load against the unit's
// declarations, with its kind; at play, a field never set, an entry out of
// range or a text where a number is needed is a reported fault.

#include <initializer_list>
#include <string>
#include <vector>

#include "game/interaction/rules.hpp"

namespace hrx::game {

// A list of numbers as a unit's start value: {"maze_array", NumberList{0, 1, 0}}.
struct NumberList {
    std::vector<long long> values;
    NumberList(std::initializer_list<long long> v) : values(v) {}
    explicit NumberList(std::vector<long long> v) : values(std::move(v)) {}
};

// Readers -----------------------------------------------------------------------

Value number(std::string field);  // a number field
// A status field's text; a field never set reads as "", which is none of its values.
Value status(std::string field);
// Entry i, counted from 1, of a list of numbers or of texts.
Value entry(std::string list, Value i);
Value size_of(std::string list);
Value frame_of(Ref clip);
Value label_of(Ref clip);
Value text_of(Ref text_field);
Value name_of(Ref obj);  // name_of(self()): the object the tap reached
Value x_of(Ref obj);
Value y_of(Ref obj);
Value rotation_of(Ref obj);
// Texts joined in order, numbers written out: concat({"v", status("ypos"), status("xpos")}).
Value concat(std::vector<Value> parts);

// Arithmetic on numbers (a text written as a number counts as that number).
Value operator+(Value a, Value b);
Value operator-(Value a, Value b);
Value operator*(Value a, Value b);
Value operator/(Value a, Value b);

// Comparisons: == and != between numbers by their value, else by their text;
// the orderings between numbers only.
Condition operator==(Value a, Value b);
Condition operator!=(Value a, Value b);
Condition operator<(Value a, Value b);
Condition operator<=(Value a, Value b);
Condition operator>(Value a, Value b);
Condition operator>=(Value a, Value b);

// Lists -------------------------------------------------------------------------

// Entry i (from 1) of a list of numbers or of texts takes `v`.
Effect set_entry(std::string list, Value i, Value v);
// `to` becomes a copy of `from`, of its kind.
Effect copy_list(std::string to, std::string from);

// Selection: the tile or disc last tapped, kept by its path in a status field
// (the driver reads it); "" when nothing is selected. selected(field) in
// rules.hpp names it.
Effect select(std::string field, Ref obj = self());
Effect deselect(std::string field);
Condition nothing_selected(std::string field);
Condition is_selected(std::string field, Ref obj = self());

// Turning ----------------------------------------------------------------------

// Whole degrees above -180 up to 180: 270 is -90, -180 is 180.
double wrapped_degrees(double degrees);
Effect rotate_to(Ref obj, Value degrees);
// Adds the step and wraps: 180 + 90 gives -90, 180 + 60 gives -120, 180 + 45 gives -135.
Effect rotate_by(Ref obj, Value step);

}  // namespace hrx::game
