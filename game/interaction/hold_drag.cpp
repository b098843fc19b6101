/*
 * Lets a pressed piece follow the pointer: the press records the gap between piece and pointer,
 * and a tick handler applies that gap to the pointer's new place. The handler bound as kHoldFollow
 * is itself the record of the hold, so held() looks for it, let_go() unbinds it, and no separate
 * flag has to be kept in step.
 */
#include "game/interaction/hold_drag.hpp"

#include "engine/display.hpp"
#include "engine/runtime.hpp"
#include "game/interaction/rule_parts.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

namespace {

constexpr const char* kHoldPress = "hold_press";
constexpr const char* kHoldFollow = "hold_follow";

// A piece's x and y are in its parent's coordinates, so the pointer is converted to them; without
// a parent it is used as it comes.
Point pointer_in_parent(const DisplayObject& o) {
    Point p = o.runtime().pointer();
    return o.parent() ? o.parent()->global_to_local(p) : p;
}

bool within(const Drag& d, Point p) {
    double along = d.axis == Drag::Axis::x ? p.x : p.y;
    return d.axis == Drag::Axis::both || (along >= d.from && along <= d.to);
}

void follow(DisplayObject& o, const Drag& d, Point offset) {
    Point p = pointer_in_parent(o);
    // Outside the span the piece keeps its last place and is not clamped to the end: with
    // along_y(150, 470), a pointer jumping from 460 to 480 leaves it where 460 put it.
    if (!within(d, p)) return;
    if (d.axis != Drag::Axis::y) o.set_x(p.x + offset.x);
    if (d.axis != Drag::Axis::x) o.set_y(p.y + offset.y);
}

void take_up(Game& g, DisplayObject& o, const Drag& d, const Effects& pressed) {
    Point at = pointer_in_parent(o);
    // A piece at x 100 pressed at 130 gets offset -30, so a pointer at 150 puts it at 120.
    Point offset{o.x() - at.x, o.y() - at.y};
    o.unbind_tick(kHoldFollow);
    o.bind_tick(kHoldFollow, [d, offset](DisplayObject& held_obj) { follow(held_obj, d, offset); });
    // Applied after the follow is bound, so held() is already true for `pressed`, and a let_go
    // there ends the new hold.
    apply(g, o, pressed, kHoldPress);
}

}  // namespace

Drag along_x(double from, double to) { return {Drag::Axis::x, from, to}; }
Drag along_y(double from, double to) { return {Drag::Axis::y, from, to}; }

Effect hold_drag(Ref obj, Drag drag, Effects pressed) {
    return on_object(
        obj,
        [drag, pressed](Act& a, DisplayObject& o) {
            Game& g = a.g;
            o.unbind_press(kHoldPress);
            o.bind_press(kHoldPress, [&g, drag, pressed](DisplayObject& p, Point) { take_up(g, p, drag, pressed); });
        },
        rebased(names_of(pressed), obj));
}

Effect let_go(Ref obj) {
    return on_object(obj, [](Act&, DisplayObject& o) { o.unbind_tick(kHoldFollow); });
}

Effect not_holdable(Ref obj) {
    return on_object(obj, [](Act&, DisplayObject& o) {
        o.unbind_press(kHoldPress);
        o.unbind_tick(kHoldFollow);
    });
}

Condition held(Ref obj) {
    return Condition(
        [obj](const Act& a) {
            // An object that cannot be resolved counts as not held.
            DisplayObject* o = resolve(a, obj);
            return o && o->ticks().has(kHoldFollow);
        },
        {object_name(obj)});
}

}  // namespace hrx::game
