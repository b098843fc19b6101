/*
 * Builds conditions that hold while an object's x or y lies in a range, resolving the object anew
 * at each test.
 */
#include "game/interaction/ranges.hpp"

#include <limits>

#include "engine/display.hpp"
#include "game/interaction/rule_parts.hpp"

namespace hrx::game {

namespace {

// Stands for a missing bound, so any finite coordinate passes on that side.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

template <class Coordinate>
Condition coordinate_in(Ref obj, Range r, Coordinate coordinate) {
    return Condition(
        [obj, r, coordinate](const Act& a) {
            DisplayObject* o = resolve(a, obj);
            // An object that is not on the display fails the condition, whatever the range.
            return o && r.contains(coordinate(*o));
        },
        {object_name(obj)});
}

}  // namespace

Range closed(double low, double high) { return {low, high, true, true}; }
// Leaving out the low end lets bands meet without overlapping: with (310, 390], 310 fails and 390
// holds.
Range above_up_to(double low, double high) { return {low, high, false, true}; }
Range above(double low) { return {low, kInfinity, false, false}; }
Range below(double high) { return {-kInfinity, high, false, false}; }

Condition x_in(Ref obj, Range r) {
    return coordinate_in(std::move(obj), r, [](const DisplayObject& o) { return o.x(); });
}

Condition y_in(Ref obj, Range r) {
    return coordinate_in(std::move(obj), r, [](const DisplayObject& o) { return o.y(); });
}

}  // namespace hrx::game
