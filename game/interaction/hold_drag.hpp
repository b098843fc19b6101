#pragma once

// Holding a piece where it was pressed: a press on it picks it up at the
// pressed point, and every tick it follows the pointer so that the point
// stays under it, on both axes or on one (a knob on its track), and on one
// axis only while the pointer lies within a span of that axis. Letting go is
// a word of its own, so that whatever hears the release (a release anywhere
// over a close-up, release_over.hpp) decides what the drop does:
//
//   hold_drag(own("knob_v"), along_y(150, 470)),
//   release_over(self(), handler("stop_knob_v_Drag", {let_go(own("knob_v")), ...})),

#include <limits>

#include "game/interaction/rules.hpp"

namespace hrx::game {

struct Drag {
    enum class Axis { both, x, y };
    Axis axis = Axis::both;
    // Where the pointer, on the axis and in the coordinates of the piece's
    // parent, must lie for the piece to follow it (ends included).
    double from = -std::numeric_limits<double>::infinity();
    double to = std::numeric_limits<double>::infinity();
};
Drag along_x(double from, double to);
Drag along_y(double from, double to);

// A press on obj holds it (and applies `pressed`, self = obj); a second
// press while held takes it up afresh at the new point.
Effect hold_drag(Ref obj, Drag drag = {}, Effects pressed = {});
// Drops the hold, if any; the piece stays where it is.
Effect let_go(Ref obj);
// No longer taken up by a press, and let go.
Effect not_holdable(Ref obj);
Condition held(Ref obj);

}  // namespace hrx::game
