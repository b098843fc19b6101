#pragma once

// Dropping a piece onto one of several targets, tested at the pointer
// against each target's drawn shape (not its bounding box): the first
// target in the list that holds the pointer takes the piece, which is
// snapped onto the target's origin, and that target's `dropped` effects
// apply. A pointer over no target leaves the piece where it was dropped, or
// sends it home, as the row says. The piece need not be under the pointer:
// a release on a slot moves the piece whatever its own place.
//
//   drop_on(own("s10_p3"), {{own("s10_r11"), {...}}, {own("s10_r12"), {...}}}, stays()),

#include <vector>

#include "game/interaction/rules.hpp"

namespace hrx::game {

struct DropTarget {
    Ref target;
    Effects dropped;  // applied in the row's own act, after the snap
};

// What a drop over no target does to the piece.
struct Missed {
    bool goes_home = false;
    double x = 0, y = 0;  // home, in the coordinates of the piece's parent
};
Missed stays();
Missed home(double x, double y);

Effect drop_on(Ref piece, std::vector<DropTarget> targets, Missed missed = stays(), Effects otherwise = {});
// Whether the pointer lies inside the target's drawn shape.
Condition pointer_over(Ref target);

}  // namespace hrx::game
