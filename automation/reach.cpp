/*
 * Turns the engine's answer on whether a tap reaches an object into either the point to tap or a
 * ScriptError whose text joins the object's path and a phrase for the reason.
 */
#include "automation/reach.hpp"

#include <string>

#include "automation/script_words.hpp"

namespace hrx {

namespace {

std::string why_unreached(const NamePaths& paths, const Reach& reach) {
    // Without a culprit the object itself is at fault and the phrase ends there.
    auto whose = [&] { return reach.culprit ? " (its ancestor '" + paths.path_of(*reach.culprit) + "' is)" : ""; };
    switch (reach.why) {
        case Unreachable::NotOnDisplay: return "is not on the display";
        case Unreachable::Hidden: return "is hidden" + whose();
        case Unreachable::NotTappable: return "is not tappable" + whose();
        case Unreachable::NoShape: return "has no drawn shape to tap";
        case Unreachable::OutsideStage: return "is outside the display area";
        case Unreachable::NoShapeInside: return "has no drawn shape inside the display area";
        // Dereferences the culprit unchecked, so a Reach with this reason must carry one.
        case Unreachable::Covered: return "is covered by '" + paths.path_of(*reach.culprit) + "'";
        case Unreachable::NotReached: break;
    }
    return "cannot be reached by a tap";
}

}  // namespace

Point find_tap_point(Runtime& rt, const NamePaths& paths, DisplayObject& obj) {
    Reach reach = reach_by_tap(rt, obj);
    if (reach.point) return *reach.point;
    throw ScriptError("'" + paths.path_of(obj) + "' " + why_unreached(paths, reach));
}

}  // namespace hrx
