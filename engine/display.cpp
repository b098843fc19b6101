/*
 * Keeps each display object's transform and answers whether a stage point hits it. Code and
 * timeline both write the transform, but once code has set any part of it,
 * apply_timeline_transform leaves the object alone. Changes to the picture mark the runtime dirty.
 * Hit tests carry the stage point back through the inverse global matrix and ask the object's own
 * shape, then, for a clip, its children.
 */
#include "engine/display.hpp"

#include "engine/clip.hpp"
#include "engine/runtime.hpp"

namespace hrx {

void DisplayObject::mark_dirty() const { rt_->mark_dirty(); }

// The flag is set even when the value is unchanged, so setting x to its present value still ends
// timeline control, for rotation and alpha as well as x.
#define HRX_CODE_SET(field, value) \
    do {                           \
        code_controlled_ = true;   \
        if (field != (value)) {    \
            field = (value);       \
            mark_dirty();          \
        }                          \
    } while (0)

void DisplayObject::set_x(double v) { HRX_CODE_SET(t_.x, v); }
void DisplayObject::set_y(double v) { HRX_CODE_SET(t_.y, v); }
void DisplayObject::set_position(double x, double y) {
    set_x(x);
    set_y(y);
}
void DisplayObject::set_scale(double sx, double sy) {
    set_scale_x(sx);
    set_scale_y(sy);
}
void DisplayObject::set_scale_x(double v) { HRX_CODE_SET(t_.scale_x, v); }
void DisplayObject::set_scale_y(double v) { HRX_CODE_SET(t_.scale_y, v); }
void DisplayObject::set_rotation(double deg) { HRX_CODE_SET(t_.rotation, deg); }
void DisplayObject::set_alpha(double a) { HRX_CODE_SET(t_.alpha, a); }
#undef HRX_CODE_SET

void DisplayObject::set_visible(bool v) {
    if (visible_ != v) {
        visible_ = v;
        mark_dirty();
    }
}

void DisplayObject::set_tappable(bool v) { tappable_ = v; }

// Held weakly: the area is not kept alive by this object, and hit_area() gives null once it is
// gone.
void DisplayObject::set_hit_area(const std::shared_ptr<DisplayObject>& area) { hit_area_ = area; }

void DisplayObject::apply_timeline_transform(const Transform& t) {
    if (code_controlled_) return;
    if (t.x != t_.x || t.y != t_.y || t.scale_x != t_.scale_x || t.scale_y != t_.scale_y || t.rotation != t_.rotation ||
        t.alpha != t_.alpha) {
        t_ = t;
        mark_dirty();
    }
}

Matrix DisplayObject::local_matrix() const { return Matrix::compose(t_.x, t_.y, t_.scale_x, t_.scale_y, t_.rotation); }

Matrix DisplayObject::global_matrix() const {
    Matrix m = local_matrix();
    // Each parent's matrix goes on the left, so a point passes through the innermost transform
    // first and the root's last.
    for (const Clip* p = parent_; p; p = p->parent()) m = p->local_matrix() * m;
    return m;
}

bool DisplayObject::is_under(const DisplayObject& ancestor) const {
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

bool DisplayObject::on_stage() const { return is_under(rt_->stage()); }

bool DisplayObject::contains_stage_point(Point stage) const {
    Matrix m = global_matrix();
    // Scaled to nothing, it covers no point (its inverse would map every
    // point onto its origin).
    if (m.a * m.d - m.b * m.c == 0) return false;
    if (own_shape_contains(m.inverse().apply(stage))) return true;
    if (kind_ != ObjectKind::Clip) return false;
    // The children get the stage point, not the local one, because each works out its own global
    // matrix. A hidden child takes its whole subtree out of the test.
    for (auto& c : static_cast<const Clip*>(this)->children())
        if (c->visible() && c->contains_stage_point(stage)) return true;
    return false;
}

void DisplayObject::bind_tick(const std::string& name, TapHandler fn, std::string tag) {
    ticks_.bind(name, std::move(fn), std::move(tag));
}

bool Graphic::own_shape_contains(Point local) const {
    const auto& mask = runtime().mask_of(*asset_);
    double px = local.x + asset_->origin_x, py = local.y + asset_->origin_y;
    if (!mask) return px >= 0 && py >= 0 && px < asset_->width && py < asset_->height;
    // The mask may have another resolution than the asset, so the point is scaled to it: with an
    // asset 200 wide and a mask 50 wide, px 100 falls on mask column 25.
    return mask->covers(px * mask->width() / asset_->width, py * mask->height() / asset_->height);
}

void TextField::set_text(std::string t) {
    if (t != text_) {
        text_ = std::move(t);
        mark_dirty();
    }
}

// The right and bottom edges lie outside, so a field 100 wide covers x from 0 up to but not
// including 100.
bool TextField::own_shape_contains(Point local) const {
    return local.x >= 0 && local.y >= 0 && local.x < style_.width && local.y < style_.height;
}

}  // namespace hrx
