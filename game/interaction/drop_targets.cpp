/*
 * Decides what a released piece lands on. The targets are searched in order under the pointer; a
 * hit snaps the piece and applies that target's effects, while a miss may send the piece home and
 * applies the otherwise effects. Both sets run in the caller's act, so self stays the object whose
 * rule is running.
 */
#include "game/interaction/drop_targets.hpp"

#include "engine/clip.hpp"
#include "engine/runtime.hpp"
#include "game/interaction/rule_parts.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

namespace {

// A hidden target takes nothing, even with the pointer over its shape.
bool holds_pointer(const DisplayObject& target) {
    return target.visible() && target.contains_stage_point(target.runtime().pointer());
}

// The target's origin in the coordinates of the piece's parent.
Point origin_for(const DisplayObject& piece, const DisplayObject& target) {
    // Piece and target may have different parents, so the origin goes through stage coordinates.
    Point stage = target.local_to_global({0, 0});
    return piece.parent() ? piece.parent()->global_to_local(stage) : stage;
}

// Sets hit only when it returns a target; one that cannot be resolved is passed over.
const DropTarget* target_at_pointer(Act& a, const std::vector<DropTarget>& targets, DisplayObject*& hit) {
    for (const DropTarget& t : targets)
        if (DisplayObject* o = resolve(a, t.target); o && holds_pointer(*o)) {
            hit = o;
            return &t;
        }
    return nullptr;
}

void drop(Act& a, DisplayObject& piece, const std::vector<DropTarget>& targets, const Missed& missed,
          const Effects& otherwise) {
    DisplayObject* hit = nullptr;
    if (const DropTarget* t = target_at_pointer(a, targets, hit)) {
        Point at = origin_for(piece, *hit);
        piece.set_position(at.x, at.y);
        apply(t->dropped, a);
        return;
    }
    if (missed.goes_home) piece.set_position(missed.x, missed.y);
    apply(otherwise, a);
}

}  // namespace

Missed stays() { return {}; }
Missed home(double x, double y) { return {true, x, y}; }

// The names cover every target and outcome, whichever one a drop takes. If the piece itself is not
// found, nothing applies, not even otherwise.
Effect drop_on(Ref piece, std::vector<DropTarget> targets, Missed missed, Effects otherwise) {
    Names names = names_of(otherwise);
    names.push_back(object_name(piece));
    for (const DropTarget& t : targets) {
        names.push_back(object_name(t.target));
        add_names(names, names_of(t.dropped));
    }
    return Effect(
        [piece, targets, missed, otherwise](Act& a) {
            if (DisplayObject* p = resolve(a, piece)) drop(a, *p, targets, missed, otherwise);
        },
        names);
}

Condition pointer_over(Ref target) {
    return Condition(
        [target](const Act& a) {
            DisplayObject* o = resolve(a, target);
            return o && holds_pointer(*o);
        },
        {object_name(target)});
}

}  // namespace hrx::game
