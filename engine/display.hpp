#pragma once

// The display tree: clips, graphics and text fields, with the tap, press,
// release and per-frame handler bindings that the game attaches to them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/movie.hpp"

namespace hrx {

class Runtime;
class Clip;
class DisplayObject;

using TapHandler = std::function<void(DisplayObject& bound_to)>;
using PointerHandler = std::function<void(DisplayObject& bound_to, Point local)>;

// Handlers are bound under a name, so binding the same name twice counts once
// and the driver can tell which handlers an object carries.
template <class Fn>
class HandlerList {
  public:
    struct Entry {
        std::string name;
        Fn fn;
        std::string tag;  // what the binder tells this handler apart by
    };
    bool bind(const std::string& name, Fn fn, std::string tag = "") {
        for (auto& e : entries_)
            if (e.name == name) return false;
        entries_.push_back({name, std::move(fn), std::move(tag)});
        return true;
    }
    const std::string* tag_of(const std::string& name) const {
        for (auto& e : entries_)
            if (e.name == name) return &e.tag;
        return nullptr;
    }
    bool unbind(const std::string& name) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->name == name) {
                entries_.erase(it);
                return true;
            }
        return false;
    }
    bool has(const std::string& name) const {
        for (auto& e : entries_)
            if (e.name == name) return true;
        return false;
    }
    bool empty() const { return entries_.empty(); }
    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& e : entries_) out.push_back(e.name);
        return out;
    }

  private:
    std::vector<Entry> entries_;
};

enum class ObjectKind { Clip, Graphic, Text };

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
  public:
    DisplayObject(Runtime& rt, ObjectKind kind) : rt_(&rt), kind_(kind) {}
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    ObjectKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    Clip* parent() const { return parent_; }
    Runtime& runtime() const { return *rt_; }

    double x() const { return t_.x; }
    double y() const { return t_.y; }
    double scale_x() const { return t_.scale_x; }
    double scale_y() const { return t_.scale_y; }
    double rotation() const { return t_.rotation; }
    double alpha() const { return t_.alpha; }
    bool visible() const { return visible_; }
    bool tappable() const { return tappable_; }
    // A held object's time stands still: neither it nor what it holds
    // advances a frame or runs a per-frame handler, until it is let go.
    bool held() const { return held_; }
    void set_held(bool h) { held_ = h; }

    // Setters called by code take the object out of its timeline's control,
    // as a player would expect: a clip moved by a rule stays where it was put.
    void set_x(double v);
    void set_y(double v);
    void set_position(double x, double y);
    void set_scale(double sx, double sy);
    void set_scale_x(double v);
    void set_scale_y(double v);
    void set_rotation(double deg);
    void set_alpha(double a);
    void set_visible(bool v);
    void set_tappable(bool v);

    // Another object whose drawn shape is this object's tappable region.
    void set_hit_area(const std::shared_ptr<DisplayObject>& area);
    std::shared_ptr<DisplayObject> hit_area() const { return hit_area_.lock(); }

    const Transform& transform() const { return t_; }
    // Applied by the owning timeline; leaves code control untouched.
    void apply_timeline_transform(const Transform& t);
    bool code_controlled() const { return code_controlled_; }

    Matrix local_matrix() const;
    Matrix global_matrix() const;  // to stage coordinates
    Point global_to_local(Point stage) const { return global_matrix().inverse().apply(stage); }
    Point local_to_global(Point local) const { return global_matrix().apply(local); }

    // Whether this object is in the subtree of `ancestor` (or is it).
    bool is_under(const DisplayObject& ancestor) const;
    bool on_stage() const;

    // Whether the stage point lies inside the drawn shape of this object and
    // its visible descendants (this object's own visibility is not asked).
    bool contains_stage_point(Point stage) const;

    HandlerList<TapHandler>& taps() { return taps_; }
    HandlerList<PointerHandler>& presses() { return presses_; }
    HandlerList<PointerHandler>& releases() { return releases_; }
    HandlerList<TapHandler>& ticks() { return ticks_; }
    const HandlerList<TapHandler>& taps() const { return taps_; }
    const HandlerList<PointerHandler>& presses() const { return presses_; }
    const HandlerList<PointerHandler>& releases() const { return releases_; }
    const HandlerList<TapHandler>& ticks() const { return ticks_; }

    // Short forms used throughout the game code.
    void bind_tap(const std::string& name, TapHandler fn) { taps_.bind(name, std::move(fn)); }
    void unbind_tap(const std::string& name) { taps_.unbind(name); }
    void bind_tick(const std::string& name, TapHandler fn, std::string tag = "");
    void unbind_tick(const std::string& name) { ticks_.unbind(name); }
    void bind_press(const std::string& name, PointerHandler fn) { presses_.bind(name, std::move(fn)); }
    void unbind_press(const std::string& name) { presses_.unbind(name); }
    void bind_release(const std::string& name, PointerHandler fn) { releases_.bind(name, std::move(fn)); }
    void unbind_release(const std::string& name) { releases_.unbind(name); }

    // Timeline bookkeeping: the layer and span this object was placed by, or
    // -1 for objects added by code.
    int layer() const { return layer_; }
    int span() const { return span_; }

  protected:
    virtual bool own_shape_contains(Point local) const = 0;
    void mark_dirty() const;

  private:
    friend class Clip;
    Runtime* rt_;
    ObjectKind kind_;
    std::string name_;
    Clip* parent_ = nullptr;
    Transform t_;
    bool visible_ = true;
    bool tappable_ = true;
    bool held_ = false;
    bool code_controlled_ = false;
    std::weak_ptr<DisplayObject> hit_area_;
    HandlerList<TapHandler> taps_;
    HandlerList<PointerHandler> presses_;
    HandlerList<PointerHandler> releases_;
    HandlerList<TapHandler> ticks_;
    int layer_ = -1;
    int span_ = -1;
};

class Graphic : public DisplayObject {
  public:
    Graphic(Runtime& rt, const GraphicAsset& asset) : DisplayObject(rt, ObjectKind::Graphic), asset_(&asset) {}
    const GraphicAsset& asset() const { return *asset_; }

  protected:
    bool own_shape_contains(Point local) const override;

  private:
    const GraphicAsset* asset_;
};

class TextField : public DisplayObject {
  public:
    TextField(Runtime& rt, TextStyle style) : DisplayObject(rt, ObjectKind::Text), style_(style) {}
    const std::string& text() const { return text_; }
    void set_text(std::string t);
    const TextStyle& style() const { return style_; }

  protected:
    bool own_shape_contains(Point local) const override;

  private:
    TextStyle style_;
    std::string text_;
};

}  // namespace hrx
