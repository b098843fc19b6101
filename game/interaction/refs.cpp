/*
 * Turns a Ref into an object of the display and back into a path, and handles the names that rule
 * pieces carry. resolve() picks a starting object from the Ref's base, then descends one child
 * name at a time; path_from_timeline() climbs the other way. The remaining functions move names
 * from one object to another, strip them from pieces whose owner already holds them, and build the
 * signatures that tell handlers apart.
 */
#include "game/interaction/rules.hpp"

#include <sstream>

#include "engine/clip.hpp"
#include "game/interaction/interaction_state.hpp"
#include "game/interaction/rule_parts.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

// Objects ---------------------------------------------------------------------

Ref self() { return Ref(Ref::Base::self, ""); }
Ref own(std::string child_path) { return Ref(Ref::Base::self, std::move(child_path)); }
Ref part(std::string child_path) { return Ref(Ref::Base::puzzle, std::move(child_path)); }

namespace {

// An empty path gives no parts at all, which is why self() resolves to the base object itself.
std::vector<std::string> split_path(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '.');) parts.push_back(part);
    return parts;
}

std::string describe(const Ref& r) {
    switch (r.base) {
        case Ref::Base::self: return "self." + r.path;
        case Ref::Base::puzzle: return "puzzle." + r.path;
        case Ref::Base::selected: return "selected(" + r.field + ")" + (r.path.empty() ? "" : "." + r.path);
        case Ref::Base::timeline: return r.path;
    }
    return r.path;
}

// The hosted clip that holds `obj`, or is it.
DisplayObject* hosted_clip_holding(const Game& g, DisplayObject& obj) {
    // Matches by class name against the registered descriptions, climbing from obj, so the
    // innermost clip of a hosted class is taken.
    for (DisplayObject* at = &obj; at; at = at->parent()) {
        if (at->kind() != ObjectKind::Clip) continue;
        const std::string& cls = static_cast<Clip*>(at)->class_name();
        for (auto& [field, hosted] : interaction(g).hosted)
            if (hosted.cls == cls) return at;
    }
    return nullptr;
}

// resolve() replaces a selected Ref with a timeline one before it gets here. The puzzle base is
// null when self is in no hosted clip.
DisplayObject* base_of(const Act& a, const Ref& r) {
    switch (r.base) {
        case Ref::Base::self: return &a.self;
        case Ref::Base::puzzle: return hosted_clip_holding(a.g, a.self);
        case Ref::Base::timeline:
        case Ref::Base::selected: return a.g.timeline.get();
    }
    return nullptr;
}

// Adds the dot only between two non-empty halves, so an empty child path leaves no trailing dot.
std::string joined(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + "." + b;
}

// The object a selection field holds, named from GameTimeline.
std::optional<Ref> held_by(const Act& a, const Ref& r) {
    std::string held = a.g.status_of(r.field);
    if (held.empty()) {
        a.g.rt.report_fault("scene rule: nothing is selected in \"" + r.field + "\"");
        return std::nullopt;
    }
    // The field's text is read as a path from GameTimeline: a field holding "s3_puzzle.s3p_btn1"
    // with child path "lamp" gives "s3_puzzle.s3p_btn1.lamp".
    return Ref(joined(held, r.path));
}

}  // namespace

Ref selected(std::string field, std::string child_path) {
    Ref r(Ref::Base::selected, std::move(child_path));
    r.field = std::move(field);
    return r;
}

std::optional<std::string> path_from_timeline(const Game& g, const DisplayObject& obj) {
    std::string path;
    for (const DisplayObject* at = &obj; at; at = at->parent()) {
        if (at == g.timeline.get()) return path;
        // Checked before the object's own name, because a clip held in a field is named by that
        // field and the climb ends there.
        for (const auto& [field, clip] : g.puzzles)
            if (clip.get() == at) return joined(field, path);
        // An unnamed link cannot be written in a path, so there is no path rather than a wrong
        // one.
        if (at->name().empty()) return std::nullopt;
        path = joined(at->name(), path);
    }
    return std::nullopt;
}

DisplayObject* resolve(const Act& a, const Ref& r) {
    if (r.base == Ref::Base::selected) {
        std::optional<Ref> held = held_by(a, r);
        // Recurses once at most, since held_by() returns a Ref based on the timeline.
        return held ? resolve(a, *held) : nullptr;
    }
    std::vector<std::string> parts = split_path(r.path);
    DisplayObject* at = base_of(a, r);
    std::size_t i = 0;
    // A first name that is no child of GameTimeline may be a field holding a clip.
    if (r.base == Ref::Base::timeline && !parts.empty() && at && !static_cast<Clip*>(at)->find(parts[0]))
        if (Clip* held = a.g.field_clip(parts[0])) at = held, i = 1;
    for (; i < parts.size() && at; ++i) {
        // Only clips have children, so a path that goes on below another kind of object ends in
        // null and the fault.
        Clip* parent = at->kind() == ObjectKind::Clip ? static_cast<Clip*>(at) : nullptr;
        at = parent ? parent->find(parts[i]) : nullptr;
    }
    if (!at) a.g.rt.report_fault("scene rule: no object \"" + describe(r) + "\" on the display");
    return at;
}

Clip* resolve_clip(const Act& a, const Ref& r) {
    DisplayObject* obj = resolve(a, r);
    if (!obj) return nullptr;
    if (obj->kind() != ObjectKind::Clip) {
        a.g.rt.report_fault("scene rule: \"" + describe(r) + "\" is not a clip");
        return nullptr;
    }
    return static_cast<Clip*>(obj);
}

// Names -------------------------------------------------------------------------

Names rebased(const Names& names, const Ref& onto) {
    Names out = names;
    // Only names said of self move. Rebasing own("axe") onto own("hero") gives own("hero.axe");
    // names from the timeline, a puzzle or a selection stay as they are.
    for (Name& n : out)
        if (n.ref.base == Ref::Base::self) {
            std::string below = n.ref.path;
            n.ref = onto;
            n.ref.path = joined(onto.path, below);
        }
    return out;
}

void add_names(Names& to, const Names& more) { to.insert(to.end(), more.begin(), more.end()); }

// Effects made by the same word share one callable type, so the names and the detail have to tell
// them apart. Two that differ only in a captured value look equal unless the detail holds it.
std::string Effect::signature() const {
    std::string s = body_->run ? body_->run.target_type().name() : "";
    for (const Name& n : body_->names)
        s += "|" + std::to_string(static_cast<int>(n.kind)) + (n.ref.base == Ref::Base::self ? ":self." : ":") +
             n.ref.field + ":" + n.ref.path + ":" + n.value + ":" + std::to_string(n.frame);
    return s + "|" + body_->detail;
}

std::string signature_of(const Effects& effects) {
    std::string s;
    for (const Effect& e : effects) s += e.signature() + ";";
    return s;
}

// Keeps the detail but drops the names, which changes the signature; take signatures from the full
// effects first.
Effect Effect::bare() const {
    if (body_->names.empty()) return *this;
    return Effect(body_->run, {}, body_->detail);
}

Effects bare(const Effects& effects) {
    Effects out;
    out.reserve(effects.size());
    for (const Effect& e : effects) out.push_back(e.bare());
    return out;
}

std::vector<Branch> bare(const std::vector<Branch>& branches) {
    std::vector<Branch> out;
    out.reserve(branches.size());
    for (const Branch& b : branches) out.push_back({b.when.bare(), bare(b.then)});
    return out;
}

Handler bare(Handler h) {
    h.names = {};
    return h;
}

Names names_of(const Effects& effects) {
    Names out;
    for (const Effect& e : effects) add_names(out, e.names());
    return out;
}

}  // namespace hrx::game
