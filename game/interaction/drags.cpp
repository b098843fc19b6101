/*
 * Lets an object be dragged by the pointer. A press starts the drag, a tick handler moves the
 * object while it lasts, and a release ends it and applies the dropped effects. The three bindings
 * have fixed names, so each can be removed by name.
 */
#include "game/interaction/rules.hpp"

#include "engine/runtime.hpp"
#include "game/interaction/rule_parts.hpp"

namespace hrx::game {

namespace {

constexpr const char* kDragStart = "drag_start";
constexpr const char* kDragFollow = "drag_follow";
constexpr const char* kDragDrop = "drag_drop";

// The pointer in the coordinates of the object's parent.
Point pointer_in_parent(const DisplayObject& o) {
    Point p = o.runtime().pointer();
    return o.parent() ? o.parent()->global_to_local(p) : p;
}

void end_drag(Game& g, DisplayObject& o, const Effects& dropped) {
    o.unbind_tick(kDragFollow);
    apply(g, o, dropped, kDragDrop);
}

// The grip is kept as an offset: an object at x 100 pressed at 90 gives dx 10, and a pointer at
// 150 then puts it at 160.
void start_drag(Game& g, DisplayObject& o, const Effects& dropped) {
    Point at = pointer_in_parent(o);
    double dx = o.x() - at.x, dy = o.y() - at.y;
    o.bind_tick(kDragFollow, [dx, dy](DisplayObject& d) {
        Point p = pointer_in_parent(d);
        d.set_position(p.x + dx, p.y + dy);
    });
    o.bind_release(kDragDrop, [&g, dropped](DisplayObject& d, Point) {
        d.unbind_release(kDragDrop);
        end_drag(g, d, dropped);
    });
}

}  // namespace

Effect draggable(Ref obj, Effects dropped) {
    return on_object(
        obj,
        [dropped](Act& a, DisplayObject& o) {
            Game& g = a.g;
            o.bind_press(kDragStart, [&g, dropped](DisplayObject& d, Point) { start_drag(g, d, dropped); });
        },
        rebased(names_of(dropped), obj));
}

// Also stops a drag already under way, leaving the object where it is without applying its dropped
// effects.
Effect not_draggable(Ref obj) {
    return on_object(obj, [](Act&, DisplayObject& o) {
        o.unbind_press(kDragStart);
        o.unbind_release(kDragDrop);
        o.unbind_tick(kDragFollow);
    });
}

}  // namespace hrx::game
