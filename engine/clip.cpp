/*
 * Moves a clip along its timeline: a jump first drops children whose span has ended, then builds
 * the entering ones, sets their tweened transforms and last runs the frame's actions and script.
 * slots_ records for each layer the span being shown and its object, while children_ holds the
 * stacking order and also takes objects added by code. The order matters, since
 * construct_children() fills just the slots whose span differs from the key's, and scripts can
 * then find the new frame's children.
 */
#include "engine/clip.hpp"

#include <algorithm>

#include "engine/movie_code.hpp"
#include "engine/runtime.hpp"

namespace hrx {

// movie and cls are kept as pointers and must outlive the clip. One slot per layer lets one index
// serve both lists.
Clip::Clip(Runtime& rt, const MovieInstance& movie, const ClipClass& cls)
    : DisplayObject(rt, ObjectKind::Clip), movie_(&movie), cls_(&cls), slots_(cls.layers.size()) {}

Clip::~Clip() {
    // A child may live on through a shared_ptr held elsewhere, and its raw parent_ would then
    // dangle.
    for (auto& c : children_) c->parent_ = nullptr;
}

// Returns 0 for an unknown label; frames count from 1, so callers can test the result as a flag.
int Clip::resolve(const std::string& label) const {
    if (auto f = cls_->frame_of(label)) return *f;
    runtime().report_fault("clip " + (name().empty() ? class_name() : name()) + " (" + class_name() +
                           ") has no label \"" + label + "\"");
    return 0;
}

void Clip::goto_and_stop(int frame) { resolve_and_goto(frame, false); }
void Clip::goto_and_play(int frame) { resolve_and_goto(frame, true); }
void Clip::goto_and_stop(const std::string& label) {
    if (int f = resolve(label)) resolve_and_goto(f, false);
}
void Clip::goto_and_play(const std::string& label) {
    if (int f = resolve(label)) resolve_and_goto(f, true);
}
void Clip::stop() { playing_ = false; }
void Clip::play() { playing_ = true; }

void Clip::resolve_and_goto(int frame, bool play) {
    if (frame < 1 || frame > cls_->frames) {
        runtime().report_fault("clip " + (name().empty() ? class_name() : name()) + " (" + class_name() +
                               ") has no frame " + std::to_string(frame));
        return;
    }
    playing_ = play;
    if (frame == frame_) return;
    // A frame script may drop the last outside reference to this clip, and the remaining steps
    // must not run on a destroyed object.
    auto keep_alive = shared_from_this();
    enter_frame(frame);
    construct_children();
    update_tweens();
    run_frame_scripts();
}

void Clip::enter_frame(int frame) {
    frame_ = frame;
    mark_dirty();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Keyframe* key = cls_->layers[i].key_at(frame);
        // -1 stands for nothing on this layer and equals the span of a fresh Slot, so an empty
        // layer needs no special case.
        int span = key && key->placement.kind != Placement::Kind::Empty ? key->span : -1;
        Slot& slot = slots_[i];
        // Keyframes that share a span share one object: with keys at frames 1 and 10 both in span
        // 3, going from 5 to 12 keeps the child and its state.
        if (slot.span == span) continue;
        // Code may have moved the object into another clip, which then keeps it; the slot forgets
        // it either way.
        if (slot.obj && slot.obj->parent_ == this) remove_child(*slot.obj);
        slot = {};
    }
}

void Clip::construct_children() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Keyframe* key = cls_->layers[i].key_at(frame_);
        if (!key || key->placement.kind == Placement::Kind::Empty || slots_[i].span == key->span) continue;
        const Placement& p = key->placement;
        std::shared_ptr<DisplayObject> obj;
        std::shared_ptr<Clip> child_clip;
        Runtime& rt = runtime();
        switch (p.kind) {
            case Placement::Kind::Graphic: {
                auto it = movie_->movie().graphics.find(p.ref);
                if (it == movie_->movie().graphics.end()) continue;  // refused by the loader
                obj = std::make_shared<Graphic>(rt, it->second);
                break;
            }
            case Placement::Kind::Text: {
                auto text = std::make_shared<TextField>(rt, p.style);
                const MovieCode* code = movie_->code();
                const std::string* given = code ? code->art_text(cls_->name, p.name) : nullptr;
                text->set_text(given ? *given : p.text);
                obj = text;
                break;
            }
            case Placement::Kind::Instance: {
                const ClipClass* cls = movie_->movie().find_class(p.ref);
                if (!cls) continue;
                child_clip = std::make_shared<Clip>(rt, *movie_, *cls);
                obj = child_clip;
                break;
            }
            case Placement::Kind::Empty: continue;
        }
        obj->set_name(p.name);
        obj->t_ = p.transform;
        obj->layer_ = static_cast<int>(i);
        obj->span_ = key->span;
        // Filling the slot marks the span as built, which keeps later frames of it from making a
        // second object.
        slots_[i] = {key->span, obj};
        place(obj, static_cast<int>(i));
        if (child_clip) rt.finish_clip(*child_clip);
    }
}

void Clip::place(std::shared_ptr<DisplayObject> obj, int layer) {
    // Above every timeline child of a lower layer, below the rest.
    std::size_t at = 0;
    // Children added by code have layer -1 and are passed over: with layers 0, -1, 2 in the list,
    // a new child of layer 1 goes in at index 1, giving 0, 1, -1, 2.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->layer_ >= 0 && children_[i]->layer_ < layer) at = i + 1;
    obj->parent_ = this;
    children_.insert(children_.begin() + static_cast<long>(at), std::move(obj));
    mark_dirty();
}

void Clip::update_tweens() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].obj) continue;
        const Layer& layer = cls_->layers[i];
        const Keyframe* key = layer.key_at(frame_);
        if (!key) continue;
        Transform t = key->placement.transform;
        const Keyframe* next = key + 1;
        // The end test must come before next is read, as key may be the last one. With keys at
        // frames 1 and 11 and x going from 0 to 100, frame 4 gives f = 3 / 10 and x = 30.
        if (key->placement.tween && next != layer.keys.data() + layer.keys.size() && next->span == key->span) {
            double f = static_cast<double>(frame_ - key->frame) / (next->frame - key->frame);
            const Transform& b = next->placement.transform;
            auto mix = [f](double p, double q) { return p + (q - p) * f; };
            t = {mix(t.x, b.x),
                 mix(t.y, b.y),
                 mix(t.scale_x, b.scale_x),
                 mix(t.scale_y, b.scale_y),
                 mix(t.rotation, b.rotation),
                 mix(t.alpha, b.alpha)};
        }
        slots_[i].obj->apply_timeline_transform(t);
    }
}

void Clip::run_frame_scripts() {
    const int frame = frame_;
    auto keep_alive = shared_from_this();
    auto actions = cls_->actions.find(frame);
    if (actions != cls_->actions.end()) {
        for (const FrameAction& a : actions->second) {
            switch (a.kind) {
                case FrameAction::Kind::Stop: playing_ = false; break;
                case FrameAction::Kind::Play: playing_ = true; break;
                case FrameAction::Kind::GotoAndStop:
                case FrameAction::Kind::GotoAndPlay: {
                    bool play = a.kind == FrameAction::Kind::GotoAndPlay;
                    if (!a.label.empty()) {
                        if (int f = resolve(a.label)) resolve_and_goto(f, play);
                    } else {
                        resolve_and_goto(a.frame, play);
                    }
                    break;
                }
            }
            // A jump has already run the new frame's actions and script inside resolve_and_goto(),
            // so the rest of the old frame is dropped.
            if (frame_ != frame) return;
        }
    }
    if (const MovieCode* code = movie_->code()) {
        if (const FrameScript* script = code->script(class_name(), frame)) {
            runtime().emit_trace("script " + (name().empty() ? class_name() : name()) + " " + std::to_string(frame));
            (*script)(*this);
        }
    }
}

void Clip::add_child(const std::shared_ptr<DisplayObject>& child) {
    if (!child) return;
    // An ancestor below itself would make the tree a loop.
    if (is_under(*child)) {
        runtime().report_fault("clip " + (name().empty() ? class_name() : name()) + " cannot hold " +
                               (child->name().empty() ? std::string("an ancestor") : child->name()) +
                               ", which holds it");
        return;
    }
    if (child->parent_ == this) {
        auto it = std::find(children_.begin(), children_.end(), child);
        // Moves the child to the end and keeps the order of the others: a, b, c becomes b, c, a.
        std::rotate(it, it + 1, children_.end());
    } else {
        // This must come before parent_ is set below, because remove_child() resets it to null.
        if (child->parent_) child->parent_->remove_child(*child);
        child->parent_ = this;
        children_.push_back(child);
    }
    mark_dirty();
}

// Leaves slots_ alone, so a timeline child taken out by code is not rebuilt while its span lasts.
void Clip::remove_child(const DisplayObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
    if (it == children_.end()) return;
    auto keep = *it;
    keep->parent_ = nullptr;
    children_.erase(it);
    mark_dirty();
}

DisplayObject* Clip::find(const std::string& name) const { return find_shared(name).get(); }

std::shared_ptr<DisplayObject> Clip::find_shared(const std::string& name) const {
    for (auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

Clip* Clip::clip(const std::string& name) const {
    auto* o = find(name);
    return o && o->kind() == ObjectKind::Clip ? static_cast<Clip*>(o) : nullptr;
}

TextField* Clip::text(const std::string& name) const {
    auto* o = find(name);
    return o && o->kind() == ObjectKind::Text ? static_cast<TextField*>(o) : nullptr;
}

}  // namespace hrx
