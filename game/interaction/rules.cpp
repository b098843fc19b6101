/*
 * Turns scene rules written as data into behaviour. Conditions and effects each pair a closure
 * with the names it refers to, so the names can be gathered without running anything. The closures
 * run later against an Act, which carries the Game, the object acted on as self, and the name of
 * the running handler. Objects are written as Ref paths and looked up only at the moment of use.
 * declare_rules stores a scene's table, find_rule picks the row for a verb and an object, and
 * apply_rule runs the first branch that holds.
 */
#include "game/interaction/rules.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/clip.hpp"
#include "game/interaction/interaction_state.hpp"
#include "game/interaction/panels.hpp"
#include "game/interaction/puzzle_host.hpp"
#include "game/interaction/verbs.hpp"
#include "game/shell/game.hpp"
#include "game/shell/screens.hpp"

namespace hrx::game {

using Kind = Name::Kind;

// Objects ---------------------------------------------------------------------

Ref self() { return Ref(Ref::Base::self, ""); }
// own() starts its path at the object the handler is bound to, part() at the hosted clip around
// that object.
Ref own(std::string child_path) { return Ref(Ref::Base::self, std::move(child_path)); }
Ref part(std::string child_path) { return Ref(Ref::Base::puzzle, std::move(child_path)); }

namespace {

// "box.lid" gives "box" and "lid"; an empty path gives no parts, which makes resolve return the
// base object itself.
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
        case Ref::Base::timeline: return r.path;
    }
    return r.path;
}

// The hosted clip that holds `obj`, or is it.
DisplayObject* hosted_clip_holding(const Game& g, DisplayObject& obj) {
    // Climbs from the object outwards and stops at the nearest clip whose class belongs to a
    // hosted clip. The match is by class name, not by the clip held in the field.
    for (DisplayObject* at = &obj; at; at = at->parent()) {
        if (at->kind() != ObjectKind::Clip) continue;
        const std::string& cls = static_cast<Clip*>(at)->class_name();
        for (auto& [field, hosted] : interaction(g).hosted)
            if (hosted.cls == cls) return at;
    }
    return nullptr;
}

DisplayObject* base_of(const Act& a, const Ref& r) {
    switch (r.base) {
        case Ref::Base::self: return &a.self;
        case Ref::Base::puzzle: return hosted_clip_holding(a.g, a.self);
        case Ref::Base::timeline: return a.g.timeline.get();
    }
    return nullptr;
}

// Joins without a stray dot: "box" and "lid" give "box.lid", while an empty side leaves the other
// as it is.
std::string joined(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + "." + b;
}

}  // namespace

// Walks the path one child at a time from the base. For "scene02_puzzle.close_btn", if the
// timeline has no child of the first name but a field holds that clip, the walk starts in the held
// clip with i at 1 and looks for "close_btn". A child of the timeline wins over a field of the
// same name.
DisplayObject* resolve(const Act& a, const Ref& r) {
    std::vector<std::string> parts = split_path(r.path);
    DisplayObject* at = base_of(a, r);
    std::size_t i = 0;
    // A first name that is no child of GameTimeline may be a field holding a clip.
    if (r.base == Ref::Base::timeline && !parts.empty() && at && !static_cast<Clip*>(at)->find(parts[0]))
        if (Clip* held = a.g.field_clip(parts[0])) at = held, i = 1;
    for (; i < parts.size() && at; ++i) {
        // Only clips have children, so a path that goes on past another kind of object ends in
        // null.
        Clip* parent = at->kind() == ObjectKind::Clip ? static_cast<Clip*>(at) : nullptr;
        at = parent ? parent->find(parts[i]) : nullptr;
    }
    // The fault is reported here once; callers just test for null and leave their step out.
    if (!at) a.g.rt.report_fault("scene rule: no object \"" + describe(r) + "\" on the display");
    return at;
}

// Adds a kind check to resolve, so the cast is made only for an object that is a clip.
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
    // Names on self are relative to whatever a handler gets bound to. Bound to "box", a handler
    // that names self.lid really needs "box.lid", and that is what comes out; names with another
    // base stay unchanged.
    Names out = names;
    for (Name& n : out)
        if (n.ref.base == Ref::Base::self) n.ref = Ref(onto.base, joined(onto.path, n.ref.path));
    return out;
}

void add_names(Names& to, const Names& more) { to.insert(to.end(), more.begin(), more.end()); }

// Made of the closure's type and then, for each name, "|kind:path:value:frame", with "self."
// before a path on self. A value that only the closure holds, such as the dx of move_by, does not
// show in it.
std::string Effect::signature() const {
    std::string s = body_->run ? body_->run.target_type().name() : "";
    for (const Name& n : body_->names)
        s += "|" + std::to_string(static_cast<int>(n.kind)) + (n.ref.base == Ref::Base::self ? ":self." : ":") +
             n.ref.path + ":" + n.value + ":" + std::to_string(n.frame);
    return s;
}

std::string signature_of(const Effects& effects) {
    std::string s;
    // The semicolon closes each effect, so the text also reflects where one ends and the next
    // begins.
    for (const Effect& e : effects) s += e.signature() + ";";
    return s;
}

Names names_of(const Effects& effects) {
    Names out;
    for (const Effect& e : effects) add_names(out, e.names());
    return out;
}

namespace {

Name object_name(Ref r) { return {Kind::object, std::move(r)}; }
Name label_name(Ref r, std::string label) { return {Kind::label, std::move(r), std::move(label)}; }
Name frame_name(Ref r, int frame) { return {Kind::frame, std::move(r), "", frame}; }
// For names that are no display object, such as items or sounds; the object path stays empty.
Name value_name(Kind k, std::string value) { return {k, "", std::move(value)}; }

// Takes in the conditions and effects of all branches, not just one, because which branch runs is
// known only during play.
Names names_of(const std::vector<Branch>& branches, const Effects& otherwise) {
    Names out = names_of(otherwise);
    for (const Branch& b : branches) {
        add_names(out, b.when.names());
        add_names(out, names_of(b.then));
    }
    return out;
}

}  // namespace

// Conditions ------------------------------------------------------------------

namespace {

Names both(const Condition& a, const Condition& b) {
    Names out = a.names();
    add_names(out, b.names());
    return out;
}

}  // namespace

const Names& Condition::names() const {
    // A default-made Condition has no body; the static empty list gives the returned reference
    // something lasting to point at.
    static const Names none;
    return body_ ? body_->names : none;
}

// Stops at the first part that fails, so the second is not looked up and cannot report a missing
// object. The names of both are kept all the same.
Condition operator&&(Condition a, Condition b) {
    Names n = both(a, b);
    return Condition([a, b](const Act& act) { return a.holds(act) && b.holds(act); }, n);
}

Condition operator||(Condition a, Condition b) {
    Names n = both(a, b);
    return Condition([a, b](const Act& act) { return a.holds(act) || b.holds(act); }, n);
}

// Reverses the whole answer: at() is false for a missing clip, so !at() is true for it, whereas
// not_at() is false.
Condition operator!(Condition a) {
    Names n = a.names();
    return Condition([a](const Act& act) { return !a.holds(act); }, n);
}

Condition always() { return Condition(); }

// Tests the item in hand, not whether the inventory contains it.
Condition item(std::string id) {
    return Condition([id](const Act& a) { return a.g.item_loaded == id; }, {value_name(Kind::item, id)});
}

Condition at(Ref clip, std::string label) {
    return Condition(
        [clip, label](const Act& a) {
            Clip* c = resolve_clip(a, clip);
            return c && c->current_label() == label;
        },
        {label_name(clip, label)});
}

Condition not_at(Ref clip, std::string label) {
    return Condition(
        [clip, label](const Act& a) {
            Clip* c = resolve_clip(a, clip);
            // The clip has to be there: a missing one makes this false, just as it does for at().
            return c && c->current_label() != label;
        },
        {label_name(clip, label)});
}

Condition all_at(std::vector<std::pair<Ref, std::string>> clips_at) {
    // Starts from the empty Condition and chains one at() after another, so checking ends at the
    // first clip that stands elsewhere. An empty list leaves the empty Condition.
    Condition all;
    for (auto& [clip, label] : clips_at) all = all && at(clip, label);
    return all;
}

Condition at_frame(Ref clip, int frame) {
    return Condition(
        [clip, frame](const Act& a) {
            Clip* c = resolve_clip(a, clip);
            return c && c->current_frame() == frame;
        },
        {frame_name(clip, frame)});
}

Condition shown(Ref obj) {
    return Condition(
        [obj](const Act& a) {
            DisplayObject* o = resolve(a, obj);
            return o && o->visible();
        },
        {object_name(obj)});
}

// Not the same as !shown(): an object that is not on the display is neither shown nor hidden.
Condition hidden(Ref obj) {
    return Condition(
        [obj](const Act& a) {
            DisplayObject* o = resolve(a, obj);
            return o && !o->visible();
        },
        {object_name(obj)});
}

Condition x_is(Ref obj, double x) {
    return Condition(
        [obj, x](const Act& a) {
            DisplayObject* o = resolve(a, obj);
            // An exact comparison of doubles, so it suits positions that were set to the very same
            // value; 0.1 moved by 0.2 is not equal to 0.3.
            return o && o->x() == x;
        },
        {object_name(obj)});
}

Condition field_is(std::string field, std::string value) {
    return Condition(
        [field, value](const Act& a) {
            // Uses find so that asking does not create the field. A field never set matches no
            // value, not even an empty one.
            auto it = a.g.status.find(field);
            return it != a.g.status.end() && it->second == value;
        },
        {value_name(Kind::status, field)});
}

Condition hint_possible_is(std::string value) {
    return Condition([value](const Act& a) { return a.g.hint_possible == value; }, {});
}

Condition number_is(std::string field, long long value) {
    return Condition(
        [field, value](const Act& a) {
            // A number never set is not taken as 0, so number_is(field, 0) fails until something
            // has written the field.
            auto it = a.g.numbers.find(field);
            return it != a.g.numbers.end() && it->second == value;
        },
        {value_name(Kind::number, field)});
}

Condition list_is(std::string field, std::vector<std::string> values) {
    return Condition(
        [field, values](const Act& a) {
            auto it = a.g.text_lists.find(field);
            // Length and order count: {"a", "b"} does not match {"b", "a"}.
            return it != a.g.text_lists.end() && it->second == values;
        },
        {value_name(Kind::list, field)});
}

Condition timer_running(std::string timer) {
    return Condition([timer](const Act& a) { return a.g.scene_timer_running(timer); },
                     {value_name(Kind::timer, timer)});
}

// Effects ---------------------------------------------------------------------

namespace {

// An effect on one object of the display, done only when it is there.
template <class Fn>
Effect on_object(Ref r, Fn fn, Names names = {}) {
    // The object is added to the names for the caller, so effects built on this helper pass only
    // their extra labels, frames or handler names.
    names.push_back(object_name(r));
    return Effect(
        [r, fn](Act& a) {
            if (DisplayObject* o = resolve(a, r)) fn(a, *o);
        },
        names);
}

template <class Fn>
Effect on_clip(Ref r, Fn fn, Names names = {}) {
    // Like on_object, but an object that is not a clip is also reported and skipped.
    names.push_back(object_name(r));
    return Effect(
        [r, fn](Act& a) {
            if (Clip* c = resolve_clip(a, r)) fn(a, *c);
        },
        names);
}

}  // namespace

Effect remove_item(std::string id) {
    return Effect([id](Act& a) { remove_inventory_item(a.g, id); }, {value_name(Kind::item, id)});
}

Effect pick_up_panel(std::string id) {
    return Effect([id](Act& a) { show_pick_up_panel(a.g, id); }, {value_name(Kind::item, id)});
}

Effect dialogue(std::string key) {
    return Effect([key](Act& a) { show_dialogue_panel(a.g, key); }, {value_name(Kind::dialogue, key)});
}

Effect set_inventory(std::vector<std::string> items) {
    Names names;
    for (auto& i : items) names.push_back(value_name(Kind::item, i));
    // Replaces the whole list; the position shown in the inventory panel is left alone and is set
    // anew when the panel opens.
    return Effect([items](Act& a) { a.g.inventory_items_array = items; }, names);
}

Effect empty_inventory() { return set_inventory({}); }

Effect to(Ref clip, std::string label) {
    return on_clip(clip, [label](Act&, Clip& c) { c.goto_and_stop(label); }, {label_name(clip, label)});
}

Effect to(Ref clip, int frame) {
    return on_clip(clip, [frame](Act&, Clip& c) { c.goto_and_stop(frame); }, {frame_name(clip, frame)});
}

Effect plays_from(Ref clip, std::string label) {
    return on_clip(clip, [label](Act&, Clip& c) { c.goto_and_play(label); }, {label_name(clip, label)});
}

Effect plays_from(Ref clip, int frame) {
    return on_clip(clip, [frame](Act&, Clip& c) { c.goto_and_play(frame); }, {frame_name(clip, frame)});
}

Effect stop(Ref clip) {
    return on_clip(clip, [](Act&, Clip& c) { c.stop(); });
}

// With labels a, b and c, a clip at b goes to c and one at c returns to a. A clip at a label
// outside the list goes to a as well.
Effect cycle(Ref clip, std::vector<std::string> labels) {
    Names names;
    for (auto& l : labels) names.push_back(label_name(clip, l));
    return on_clip(
        clip,
        [labels](Act&, Clip& c) {
            // labels.front() below needs at least one label.
            if (labels.empty()) return;
            auto at = std::find(labels.begin(), labels.end(), c.current_label());
            c.goto_and_stop(at == labels.end() || at + 1 == labels.end() ? labels.front() : *(at + 1));
        },
        names);
}

Effect next_frame(Ref clip) {
    return on_clip(clip, [](Act&, Clip& c) {
        // Wraps from the last frame to the first: of five frames, 2 leads to 3 and 5 leads to 1.
        c.goto_and_stop(c.current_frame() >= c.total_frames() ? 1 : c.current_frame() + 1);
    });
}

Effect show(Ref obj) {
    return on_object(obj, [](Act&, DisplayObject& o) { o.set_visible(true); });
}

Effect hide(Ref obj) {
    return on_object(obj, [](Act&, DisplayObject& o) { o.set_visible(false); });
}

Effect tappable(Ref obj) {
    return on_object(obj, [](Act&, DisplayObject& o) { o.set_tappable(true); });
}

Effect not_tappable(Ref obj) {
    return on_object(obj, [](Act&, DisplayObject& o) { o.set_tappable(false); });
}

Effect alpha(Ref obj, double value) {
    return on_object(obj, [value](Act&, DisplayObject& o) { o.set_alpha(value); });
}

Effect move_by(Ref obj, double dx) {
    // Relative to where the object stands at that moment, so running the effect twice moves it by
    // twice dx.
    return on_object(obj, [dx](Act&, DisplayObject& o) { o.set_x(o.x() + dx); });
}

Effect move_to(Ref obj, double x, double y) {
    return on_object(obj, [x, y](Act&, DisplayObject& o) { o.set_position(x, y); });
}

Effect set_text(Ref text_field, std::string text) {
    return set_text(std::move(text_field), [text](const Game&) { return text; });
}

// The text is worked out each time the effect runs, so it can depend on the game's state at that
// moment rather than at declaration.
Effect set_text(Ref text_field, std::function<std::string(const Game&)> text) {
    return on_object(text_field, [text](Act& a, DisplayObject& o) {
        if (o.kind() == ObjectKind::Text) static_cast<TextField&>(o).set_text(text(a.g));
        else a.g.rt.report_fault("scene rule: \"" + o.name() + "\" is not a text field");
    });
}

Effect set_field(std::string field, std::string value) {
    return Effect([field, value](Act& a) { a.g.status[field] = value; }, {value_name(Kind::status, field)});
}

Effect set_hint_possible(std::string value) {
    return Effect([value](Act& a) { a.g.hint_possible = value; });
}

Effect set_number(std::string field, long long value) {
    return Effect([field, value](Act& a) { a.g.numbers[field] = value; }, {value_name(Kind::number, field)});
}

Effect add_number(std::string field, long long delta) {
    // A number not yet set starts from 0, so adding 1 to it gives 1.
    return Effect([field, delta](Act& a) { a.g.numbers[field] += delta; }, {value_name(Kind::number, field)});
}

Effect set_list(std::string field, std::vector<std::string> values) {
    return Effect([field, values](Act& a) { a.g.text_lists[field] = values; }, {value_name(Kind::list, field)});
}

// Draws entries at random from the old list into a new one until the old list is empty. With four
// entries and a draw of 0.6, floor(2.4) picks index 2, and three entries remain for the next draw.
Effect shuffle(std::string list_field) {
    return Effect(
        [list_field](Act& a) {
            std::vector<std::string>& list = a.g.text_lists[list_field];
            std::vector<std::string> out;
            while (!list.empty()) {
                auto at = static_cast<std::size_t>(std::floor(a.g.rt.random() * static_cast<double>(list.size())));
                // Keeps the index inside the list should the draw come out as 1: four entries
                // would give index 4, which becomes 3.
                at = std::min(at, list.size() - 1);
                out.push_back(list[at]);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
            }
            list = std::move(out);
        },
        {value_name(Kind::list, list_field)});
}

// Stores a whole number from 1 to n: with n = 3, a draw of 0.5 gives floor(1.5) + 1 = 2. The min
// holds a draw of 1 at 3 instead of 4. n should be at least 1.
Effect pick(std::string number_field, long long n) {
    return Effect(
        [number_field, n](Act& a) {
            auto k = static_cast<long long>(std::floor(a.g.rt.random() * static_cast<double>(n))) + 1;
            a.g.numbers[number_field] = std::min(k, n);
        },
        {value_name(Kind::number, number_field)});
}

Effect play_sound(std::string sound) {
    return Effect([sound](Act& a) { a.g.play_sound(sound.c_str()); }, {value_name(Kind::sound, sound)});
}

Effect bind(const Verb& v, Ref obj) { return bind(handler_of(v), std::move(obj)); }

// When the handler runs, its self is `obj`, so its names are rebased onto that object.
Effect bind(Handler h, Ref obj) {
    return on_object(
        obj, [h](Act& a, DisplayObject& o) { bind_tap(a.g, o, h); }, rebased(h.names, obj));
}

Effect unbind(const Verb& v, Ref obj) { return unbind(std::string(v.name), std::move(obj)); }

Effect unbind(std::string handler_name, Ref obj) {
    return on_object(obj, [handler_name](Act&, DisplayObject& o) { o.unbind_tap(handler_name); });
}

// Lets a handler take itself off by the running name in the Act. Both kinds are cleared because
// the Act does not say whether a tap or a tick started it.
Effect unbind() {
    return [](Act& a) {
        a.self.unbind_tap(a.running);
        a.self.unbind_tick(a.running);
    };
}

Effect tick(Handler h, Ref obj) {
    return on_object(
        obj, [h](Act& a, DisplayObject& o) { bind_tick(a.g, o, h); }, rebased(h.names, obj));
}

Effect untick(std::string handler_name, Ref obj) {
    return on_object(obj, [handler_name](Act&, DisplayObject& o) { o.unbind_tick(handler_name); });
}

namespace {

Effect start_scene_timer(std::string timer, double ms, Effects effects, bool once) {
    // The effects run with the timeline as self, so their self names are rebased onto the empty
    // path.
    Names names = rebased(names_of(effects), "");
    names.push_back(value_name(Kind::timer, timer));
    return Effect(
        [timer, ms, effects, once](Act& a) {
            Game& g = a.g;
            // The Act is gone by the time the timer fires, so the closure keeps a reference to the
            // Game and copies of the rest.
            g.start_scene_timer(timer, ms, [&g, timer, effects, once] {
                // Stopped before the effects run, so that an effect may start a timer of the same
                // name again without having it stopped right afterwards.
                if (once) g.stop_scene_timer(timer);
                // Self is the timeline here, not the object whose rule started the timer; paths on
                // self are looked up from there.
                apply(g, *g.timeline, effects, timer);
            });
        },
        names);
}

}  // namespace

Effect after(std::string timer, double ms, Effects then) {
    return start_scene_timer(std::move(timer), ms, std::move(then), true);
}

Effect every(std::string timer, double ms, Effects each) {
    return start_scene_timer(std::move(timer), ms, std::move(each), false);
}

Effect stop_timer(std::string timer) {
    return Effect([timer](Act& a) { a.g.stop_scene_timer(timer); }, {value_name(Kind::timer, timer)});
}

namespace {

Effect open_clip_at(std::string clip_field, ClipTarget where) {
    Names names = {value_name(Kind::puzzle, clip_field)};
    // Mirrors the order used at opening, where a label wins over a frame, so only the target that
    // counts is named.
    if (!where.label.empty()) names.push_back(label_name(clip_field, where.label));
    else names.push_back(frame_name(clip_field, where.frame));
    return Effect([clip_field, where](Act& a) { open_hosted_clip(a.g, clip_field, where); }, names);
}

}  // namespace

Effect open_clip(std::string clip_field) { return open_clip_at(std::move(clip_field), ClipTarget{}); }
Effect open_clip(std::string clip_field, std::string label) {
    // The 0 plays no part while there is a label, because the label is tested first.
    return open_clip_at(std::move(clip_field), ClipTarget{std::move(label), 0});
}
Effect open_clip(std::string clip_field, int frame) {
    return open_clip_at(std::move(clip_field), ClipTarget{"", frame});
}

Effect instructions(std::string key) {
    return Effect([key](Act& a) { show_instructions_screen(a.g, key); }, {value_name(Kind::instruction, key)});
}

Effect lose_after(double ms) {
    return [ms](Act& a) { show_lose_screen(a.g, ms); };
}

Effect win_after(double ms) {
    return [ms](Act& a) { show_win_screen(a.g, ms); };
}

namespace {

void apply_first_branch(const std::vector<Branch>& branches, const Effects& otherwise, Act& a) {
    // Order matters: the first branch that holds runs and the rest are not even tested, so its
    // effects cannot make a later branch run too. Specific conditions belong before general ones.
    for (const Branch& b : branches)
        if (b.when.holds(a)) {
            apply(b.then, a);
            return;
        }
    apply(otherwise, a);
}

}  // namespace

Effect first_of(std::vector<Branch> branches, Effects otherwise) {
    Names names = names_of(branches, otherwise);
    return Effect([branches, otherwise](Act& a) { apply_first_branch(branches, otherwise, a); }, names);
}

Effect call(std::function<void(Game&)> fn) {
    // Carries no names, so what the function touches does not appear when the names of a rule are
    // gathered.
    return [fn](Act& a) { fn(a.g); };
}

// Makes the zone the hit area of the object, then switches off the zone's own taps and hides it,
// so it serves as a shape only.
Effect hit_zone(Ref zone, Ref obj) {
    return Effect(
        [zone, obj](Act& a) {
            DisplayObject* z = resolve(a, zone);
            DisplayObject* o = resolve(a, obj);
            // Both objects are looked up before either is changed; if one is missing, the other
            // stays as it was.
            if (!z || !o) return;
            o->set_hit_area(z->shared_from_this());
            z->set_tappable(false);
            z->set_visible(false);
        },
        {object_name(zone), object_name(obj)});
}

Effect closed_exit(Ref zone) {
    return on_object(zone, [](Act&, DisplayObject& z) {
        z.set_tappable(false);
        z.set_visible(false);
    });
}

Effect open_exit(Ref zone, Handler h) {
    return on_object(
        zone,
        [h](Act& a, DisplayObject& z) {
            z.set_tappable(true);
            z.set_visible(true);
            // Visible but fully transparent: the exit takes taps without being seen. Together with
            // the two lines above, this undoes closed_exit.
            z.set_alpha(0);
            bind_tap(a.g, z, h);
        },
        rebased(h.names, zone));
}

namespace {

// The three stages of a drag. Binding and unbinding share these names, so an object has one set of
// drag handlers.
constexpr const char* kDragStart = "drag_start";
constexpr const char* kDragFollow = "drag_follow";
constexpr const char* kDragDrop = "drag_drop";

// The pointer in the coordinates of the object's parent.
Point pointer_in_parent(const DisplayObject& o) {
    // An object's x and y are relative to its parent, so the pointer is converted before the two
    // are compared. Without a parent the global point is used as it is.
    Point p = o.runtime().pointer();
    return o.parent() ? o.parent()->global_to_local(p) : p;
}

void end_drag(Game& g, DisplayObject& o, const Effects& dropped) {
    // Taken off before the effects, otherwise the next tick would pull the object back to the
    // pointer after a drop effect such as move_to had placed it.
    o.unbind_tick(kDragFollow);
    apply(g, o, dropped, kDragDrop);
}

void start_drag(Game& g, DisplayObject& o, const Effects& dropped) {
    Point at = pointer_in_parent(o);
    // Keeps the grabbed spot under the pointer: an object at x 100 pressed at 110 has dx -10, so
    // with the pointer at 150 it stands at 140.
    double dx = o.x() - at.x, dy = o.y() - at.y;
    o.bind_tick(kDragFollow, [dx, dy](DisplayObject& d) {
        Point p = pointer_in_parent(d);
        d.set_position(p.x + dx, p.y + dy);
    });
    o.bind_release(kDragDrop, [&g, dropped](DisplayObject& d, Point) {
        // The release handler lasts for one drag only; the next press binds a new one.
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
            // The press handler stays bound after a drop, so the object can be dragged again until
            // not_draggable takes it off.
            o.bind_press(kDragStart, [&g, dropped](DisplayObject& d, Point) { start_drag(g, d, dropped); });
        },
        rebased(names_of(dropped), obj));
}

// Clears all three stages, so a drag under way ends where the object stands and its dropped
// effects are not applied.
Effect not_draggable(Ref obj) {
    return on_object(obj, [](Act&, DisplayObject& o) {
        o.unbind_press(kDragStart);
        o.unbind_release(kDragDrop);
        o.unbind_tick(kDragFollow);
    });
}

void apply(const Effects& effects, Act& a) {
    // Runs in list order, and later effects see what earlier ones changed. An effect that finds no
    // object skips its own step without ending the list.
    for (const Effect& e : effects) e(a);
}

void apply(Game& g, DisplayObject& self_obj, const Effects& effects, const std::string& running) {
    // The Act lives only for this call and holds references. Closures kept for later, such as
    // timers and drags, must capture the Game instead of the Act.
    Act a{g, self_obj, running};
    apply(effects, a);
}

// Handlers --------------------------------------------------------------------

Handler handler(std::string name, Effects effects) {
    Names names = names_of(effects);
    // The handler's name goes along as the running name, which is what allows unbind() among its
    // effects to find the binding. The signature joins the name and the effects, so handlers with
    // one name but different names or kinds of effects can be told apart.
    return {name, [name, effects](Game& g, DisplayObject& bound_to) { apply(g, bound_to, effects, name); }, names,
            name + "=" + signature_of(effects)};
}

// Meant to be bound as a tick: it looks at the clip's label each time it is called and does
// nothing until the label is reached.
Handler wait_for_label(std::string name, std::string label, Effects then) {
    Names names = names_of(then);
    names.push_back(label_name(self(), label));
    return {name,
            [name, label, then](Game& g, DisplayObject& bound_to) {
                auto* clip = bound_to.kind() == ObjectKind::Clip ? static_cast<Clip*>(&bound_to) : nullptr;
                if (!clip || clip->current_label() != label) return;
                // Taken off before the effects run, so they are applied once per wait and may bind
                // the same handler again.
                bound_to.unbind_tick(name);
                apply(g, bound_to, then, name);
            },
            names, name + "@" + label + "=" + signature_of(then)};
}

Handler enemy(std::string name, Effects alarm) {
    // Added at the end, so the alarm's own effects are applied before the lose screen is asked
    // for.
    alarm.push_back(lose_after(enemy_lose_delay_ms));
    return handler(std::move(name), std::move(alarm));
}

// Rules -----------------------------------------------------------------------

Names Rule::names() const { return names_of(branches, otherwise); }

void declare_rules(Game& g, const std::string& scene, RuleTable rules) {
    // Compares each rule with those before it. The verb names are compared as text, not as
    // pointers. A repeated pair is reported but stays in the table, where find_rule meets the
    // earlier one first.
    for (std::size_t i = 0; i < rules.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (rules[i].object == rules[j].object && std::string(rules[i].verb.name) == rules[j].verb.name)
                g.rt.report_fault(scene + ": a second " + rules[i].verb.name + " rule for \"" + rules[i].object +
                                  "\"; the first one holds");
    // Declaring a scene again replaces its whole table; pointers that find_rule gave out for the
    // old one are then no longer valid.
    interaction(g).rule_book[scene] = std::move(rules);
}

// Returns a pointer into the stored table, or null when the scene is unknown or has no row for
// this verb and object.
const Rule* find_rule(const Game& g, const std::string& scene, const std::string& verb, const std::string& object) {
    const auto& book = interaction(g).rule_book;
    auto rules = book.find(scene);
    if (rules == book.end()) return nullptr;
    for (const Rule& r : rules->second)
        if (r.object == object && verb == r.verb.name) return &r;
    return nullptr;
}

void apply_rule(const Rule& rule, Act& a) { apply_first_branch(rule.branches, rule.otherwise, a); }

}  // namespace hrx::game
