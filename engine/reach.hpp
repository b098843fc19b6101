#pragma once

// Where a finger would tap an object: a stage point inside its tappable
// region (its hit area where one is set) at which hit-testing reaches the
// object or one of its descendants. The driver taps there, and the game
// marks there what can be tapped.

#include <optional>

#include "engine/runtime.hpp"

namespace hrx {

enum class Unreachable {
    NotOnDisplay,
    Hidden,         // the object or `culprit`, an ancestor
    NotTappable,    // the object or `culprit`, an ancestor
    NoShape,        // its region has nothing drawn
    OutsideStage,   // its region lies beyond the display area
    NoShapeInside,  // nothing of it is drawn inside the display area
    Covered,        // `culprit` lies on top where it shows
    NotReached,
};

struct Reach {
    std::optional<Point> point;  // set when a tap reaches the object
    Unreachable why = Unreachable::NotReached;
    const DisplayObject* culprit = nullptr;
};

// The same object gets the same point every time: the centre of its region's
// bounds first, then the sample points nearest it.
Reach reach_by_tap(const Runtime& rt, const DisplayObject& obj);

// The stage box, unclipped, around the object's tappable region: its hit
// area where one is set, else its drawn shape with its visible children.
// Nothing when that region has no drawn shape.
struct StageBox {
    double x, y, width, height;
};
std::optional<StageBox> tappable_bounds(const DisplayObject& obj);

}  // namespace hrx
