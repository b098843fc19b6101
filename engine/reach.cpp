/*
 * Finds a stage point where a tap lands on a given object, or the reason there is none.
 * reach_by_tap first rules out objects that are off the display, hidden or untappable, then boxes
 * the tappable shape in stage coordinates, clips that box to the stage and tries points in it
 * against the runtime's own hit test. tappable_bounds starts from the same box but neither clips
 * it nor asks whether the object can be tapped.
 */
#include "engine/reach.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace hrx {

namespace {

struct Box {
    // Starts inside out, so the first point added sets all four edges and a box with no points
    // counts as empty.
    double x0 = std::numeric_limits<double>::infinity();
    double y0 = std::numeric_limits<double>::infinity();
    double x1 = -std::numeric_limits<double>::infinity();
    double y1 = -std::numeric_limits<double>::infinity();

    bool empty() const { return !(x0 < x1 && y0 < y1); }
    void add(Point p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // A box wholly off the stage comes out inside out, hence empty: x 900 to 950 on a stage 800
    // wide gives x0 900 and x1 800.
    Box clipped(double w, double h) const {
        return {std::max(x0, 0.0), std::max(y0, 0.0), std::min(x1, w), std::min(y1, h)};
    }
};

void add_rect(Box& box, const DisplayObject& o, double left, double top, double right, double bottom) {
    // All four corners are needed, since under rotation any of them can be the outermost.
    for (Point corner : {Point{left, top}, Point{right, top}, Point{left, bottom}, Point{right, bottom}})
        box.add(o.local_to_global(corner));
}

// The stage box around what contains_stage_point can hit: the object's own
// shape and its visible descendants.
void add_shape_bounds(Box& box, const DisplayObject& o) {
    if (o.kind() == ObjectKind::Graphic) {
        auto& a = static_cast<const Graphic&>(o).asset();
        add_rect(box, o, -a.origin_x, -a.origin_y, a.width - a.origin_x, a.height - a.origin_y);
    } else if (o.kind() == ObjectKind::Text) {
        auto& s = static_cast<const TextField&>(o).style();
        add_rect(box, o, 0, 0, s.width, s.height);
    } else {
        // A hidden child drops its whole subtree, but the visibility of the object first passed in
        // is not checked.
        for (auto& child : static_cast<const Clip&>(o).children())
            if (child->visible()) add_shape_bounds(box, *child);
    }
}

const DisplayObject& tappable_region(const DisplayObject& obj) {
    auto area = obj.hit_area();
    return area ? *area : obj;
}

Box region_bounds(const DisplayObject& region) {
    Box box;
    add_shape_bounds(box, region);
    return box;
}

Reach unreachable(Unreachable why, const DisplayObject* culprit = nullptr) { return {std::nullopt, why, culprit}; }

// Hidden or untappable, the object or an ancestor: nothing when neither.
std::optional<Reach> shut_out(const DisplayObject& obj) {
    for (const DisplayObject* o = &obj; o; o = o->parent()) {
        const DisplayObject* whose = o == &obj ? nullptr : o;
        if (!o->visible()) return unreachable(Unreachable::Hidden, whose);
        if (!o->tappable()) return unreachable(Unreachable::NotTappable, whose);
    }
    return std::nullopt;
}

// The box's centre, then sample points over it nearest the centre first, so
// the same object is tapped at the same point every time.
std::vector<Point> sample_points(const Box& box) {
    const int max_side = 48;
    double w = box.x1 - box.x0, h = box.y1 - box.y0;
    // One sample per 2 pixels up to the cap: a width of 30 gives 15 columns, while 200 gives 48,
    // about 4.2 apart.
    int nx = std::clamp(static_cast<int>(std::ceil(w / 2)), 1, max_side);
    int ny = std::clamp(static_cast<int>(std::ceil(h / 2)), 1, max_side);
    Point c{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
    std::vector<Point> points{c};
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) points.push_back({box.x0 + (i + 0.5) * w / nx, box.y0 + (j + 0.5) * h / ny});
    auto dist = [c](Point p) { return (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y); };
    // Stable, so points equally far from the centre keep their row order and the choice is
    // repeatable.
    std::stable_sort(points.begin(), points.end(), [&](Point a, Point b) { return dist(a) < dist(b); });
    return points;
}

}  // namespace

Reach reach_by_tap(const Runtime& rt, const DisplayObject& obj) {
    if (!obj.on_stage()) return unreachable(Unreachable::NotOnDisplay);
    if (auto shut = shut_out(obj)) return *shut;
    const DisplayObject& region = tappable_region(obj);
    Box bounds = region_bounds(region);
    Box box = bounds.clipped(rt.stage_width(), rt.stage_height());
    // Tested before the clipped box, which is empty too when there is no shape and would give the
    // wrong reason.
    if (bounds.empty()) return unreachable(Unreachable::NoShape);
    if (box.empty()) return unreachable(Unreachable::OutsideStage);
    const DisplayObject* cover = nullptr;
    bool inside = false;
    for (Point p : sample_points(box)) {
        if (!region.contains_stage_point(p)) continue;
        inside = true;
        DisplayObject* hit = rt.hit_test(p);
        // Callers must go by the point: NotReached also stands beside a successful one.
        if (hit && hit->is_under(obj)) return {p, Unreachable::NotReached, nullptr};
        // Points run outwards, so this keeps the cover found nearest the centre.
        if (hit && !cover) cover = hit;
    }
    if (!inside) return unreachable(Unreachable::NoShapeInside);
    if (cover) return unreachable(Unreachable::Covered, cover);
    return unreachable(Unreachable::NotReached);
}

std::optional<StageBox> tappable_bounds(const DisplayObject& obj) {
    Box box = region_bounds(tappable_region(obj));
    if (box.empty()) return std::nullopt;
    return StageBox{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
}

}  // namespace hrx
