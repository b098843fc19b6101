#pragma once

// Ranges of an object's x or y (in its parent's coordinates) as conditions:
// the bands of a knob's track.
//
//   {y_in(own("knob_v"), above_up_to(310, 390)), {set_field("ypos", "3")}},

#include "game/interaction/rules.hpp"

namespace hrx::game {

struct Range {
    double low, high;
    bool low_included = true, high_included = true;
    bool contains(double v) const {
        return (low_included ? v >= low : v > low) && (high_included ? v <= high : v < high);
    }
};
Range closed(double low, double high);       // [low, high]
Range above_up_to(double low, double high);  // (low, high]
Range above(double low);                     // (low, infinity)
Range below(double high);                    // (-infinity, high)

Condition x_in(Ref obj, Range r);
Condition y_in(Ref obj, Range r);

}  // namespace hrx::game
