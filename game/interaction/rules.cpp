#include "game/interaction/rules.hpp"

#include <map>
#include <sstream>

#include "engine/clip.hpp"
#include "engine/movie_code.hpp"
#include "game/interaction/panels.hpp"
#include "game/interaction/verbs.hpp"
#include "game/shell/game.hpp"
#include "game/shell/screens.hpp"

namespace hrx::game {

// Objects ---------------------------------------------------------------------

Ref self() { return Ref(Ref::Base::self, ""); }
Ref own(std::string child_path) { return Ref(Ref::Base::self, std::move(child_path)); }

namespace {

std::vector<std::string> split_path(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '.');) parts.push_back(part);
    return parts;
}

std::string describe(const Ref& r) { return r.base == Ref::Base::self ? "self." + r.path : r.path; }

}  // namespace

DisplayObject* resolve(const Act& a, const Ref& r) {
    DisplayObject* at = r.base == Ref::Base::self ? &a.self : a.g.timeline.get();
    for (const std::string& name : split_path(r.path)) {
        Clip* parent = at && at->kind() == ObjectKind::Clip ? static_cast<Clip*>(at) : nullptr;
        at = parent ? parent->find(name) : nullptr;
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

// Conditions ------------------------------------------------------------------

Condition operator&&(Condition a, Condition b) {
    return Condition([a, b](const Act& act) { return a.holds(act) && b.holds(act); });
}

Condition operator||(Condition a, Condition b) {
    return Condition([a, b](const Act& act) { return a.holds(act) || b.holds(act); });
}

Condition operator!(Condition a) {
    return Condition([a](const Act& act) { return !a.holds(act); });
}

Condition always() { return Condition(); }

Condition item(std::string id) {
    return Condition([id](const Act& a) { return a.g.item_loaded == id; });
}

Condition at(Ref clip, std::string label) {
    return Condition([clip, label](const Act& a) {
        Clip* c = resolve_clip(a, clip);
        return c && c->current_label() == label;
    });
}

Condition not_at(Ref clip, std::string label) {
    return Condition([clip, label](const Act& a) {
        Clip* c = resolve_clip(a, clip);
        return c && c->current_label() != label;
    });
}

Condition at_frame(Ref clip, int frame) {
    return Condition([clip, frame](const Act& a) {
        Clip* c = resolve_clip(a, clip);
        return c && c->current_frame() == frame;
    });
}

Condition shown(Ref obj) {
    return Condition([obj](const Act& a) {
        DisplayObject* o = resolve(a, obj);
        return o && o->visible();
    });
}

Condition hidden(Ref obj) {
    return Condition([obj](const Act& a) {
        DisplayObject* o = resolve(a, obj);
        return o && !o->visible();
    });
}

Condition x_is(Ref obj, double x) {
    return Condition([obj, x](const Act& a) {
        DisplayObject* o = resolve(a, obj);
        return o && o->x() == x;
    });
}

Condition field_is(std::string field, std::string value) {
    return Condition([field, value](const Act& a) {
        auto it = a.g.status.find(field);
        return it != a.g.status.end() && it->second == value;
    });
}

Condition hint_possible_is(std::string value) {
    return Condition([value](const Act& a) { return a.g.hint_possible == value; });
}

// Effects ---------------------------------------------------------------------

namespace {

// An effect on one object of the display, done only when it is there.
template <class Fn>
Effect on_object(Ref r, Fn fn) {
    return [r, fn](Act& a) {
        if (DisplayObject* o = resolve(a, r)) fn(a, *o);
    };
}

template <class Fn>
Effect on_clip(Ref r, Fn fn) {
    return [r, fn](Act& a) {
        if (Clip* c = resolve_clip(a, r)) fn(a, *c);
    };
}

}  // namespace

Effect remove_item(std::string id) {
    return [id](Act& a) { remove_inventory_item(a.g, id); };
}

Effect pick_up_panel(std::string id) {
    return [id](Act& a) { show_pick_up_panel(a.g, id); };
}

Effect dialogue(std::string key) {
    return [key](Act& a) { show_dialogue_panel(a.g, key); };
}

Effect set_inventory(std::vector<std::string> items) {
    return [items](Act& a) { a.g.inventory_items_array = items; };
}

Effect empty_inventory() { return set_inventory({}); }

Effect to(Ref clip, std::string label) {
    return on_clip(clip, [label](Act&, Clip& c) { c.goto_and_stop(label); });
}

Effect to(Ref clip, int frame) {
    return on_clip(clip, [frame](Act&, Clip& c) { c.goto_and_stop(frame); });
}

Effect plays_from(Ref clip, std::string label) {
    return on_clip(clip, [label](Act&, Clip& c) { c.goto_and_play(label); });
}

Effect plays_from(Ref clip, int frame) {
    return on_clip(clip, [frame](Act&, Clip& c) { c.goto_and_play(frame); });
}

Effect stop(Ref clip) {
    return on_clip(clip, [](Act&, Clip& c) { c.stop(); });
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
    return on_object(obj, [dx](Act&, DisplayObject& o) { o.set_x(o.x() + dx); });
}

Effect set_field(std::string field, std::string value) {
    return [field, value](Act& a) { a.g.status[field] = value; };
}

Effect set_hint_possible(std::string value) {
    return [value](Act& a) { a.g.hint_possible = value; };
}

Effect bind(const Verb& v, Ref obj) { return bind(handler_of(v), std::move(obj)); }

Effect bind(Handler h, Ref obj) {
    return on_object(obj, [h](Act& a, DisplayObject& o) { bind_tap(a.g, o, h); });
}

Effect unbind(const Verb& v, Ref obj) { return unbind(std::string(v.name), std::move(obj)); }

Effect unbind(std::string handler_name, Ref obj) {
    return on_object(obj, [handler_name](Act&, DisplayObject& o) { o.unbind_tap(handler_name); });
}

Effect unbind() {
    return [](Act& a) {
        a.self.unbind_tap(a.running);
        a.self.unbind_tick(a.running);
    };
}

Effect tick(Handler h, Ref obj) {
    return on_object(obj, [h](Act& a, DisplayObject& o) { bind_tick(a.g, o, h); });
}

namespace {

OpenClipHook& open_clip_hook() {
    static OpenClipHook hook;
    return hook;
}

Effect open_clip_at(std::string clip_field, ClipTarget where) {
    return [clip_field, where](Act& a) {
        if (open_clip_hook()) open_clip_hook()(a, clip_field, where);
        else a.g.rt.report_fault("scene rule: no puzzle host to open \"" + clip_field + "\"");
    };
}

}  // namespace

void set_open_clip_hook(OpenClipHook hook) { open_clip_hook() = std::move(hook); }

Effect open_clip(std::string clip_field) { return open_clip_at(std::move(clip_field), ClipTarget{}); }
Effect open_clip(std::string clip_field, std::string label) {
    return open_clip_at(std::move(clip_field), ClipTarget{std::move(label), 0});
}
Effect open_clip(std::string clip_field, int frame) {
    return open_clip_at(std::move(clip_field), ClipTarget{"", frame});
}

Effect instructions(std::string key) {
    return [key](Act& a) { show_instructions_screen(a.g, key); };
}

Effect lose_after(double ms) {
    return [ms](Act& a) { show_lose_screen(a.g, ms); };
}

Effect win_after(double ms) {
    return [ms](Act& a) { show_win_screen(a.g, ms); };
}

namespace {

void apply_first_branch(const std::vector<Branch>& branches, const Effects& otherwise, Act& a) {
    for (const Branch& b : branches)
        if (b.when.holds(a)) {
            apply(b.then, a);
            return;
        }
    apply(otherwise, a);
}

}  // namespace

Effect first_of(std::vector<Branch> branches, Effects otherwise) {
    return [branches, otherwise](Act& a) { apply_first_branch(branches, otherwise, a); };
}

Effect call(std::function<void(Game&)> fn) {
    return [fn](Act& a) { fn(a.g); };
}

Effect hit_zone(Ref zone, Ref obj) {
    return [zone, obj](Act& a) {
        DisplayObject* z = resolve(a, zone);
        DisplayObject* o = resolve(a, obj);
        if (!z || !o) return;
        o->set_hit_area(z->shared_from_this());
        z->set_tappable(false);
        z->set_visible(false);
    };
}

Effect closed_exit(Ref zone) {
    return on_object(zone, [](Act&, DisplayObject& z) {
        z.set_tappable(false);
        z.set_visible(false);
    });
}

Effect open_exit(Ref zone, Handler h) {
    return on_object(zone, [h](Act& a, DisplayObject& z) {
        z.set_tappable(true);
        z.set_visible(true);
        z.set_alpha(0);
        bind_tap(a.g, z, h);
    });
}

void apply(const Effects& effects, Act& a) {
    for (const Effect& e : effects) e(a);
}

void apply(Game& g, DisplayObject& self_obj, const Effects& effects, const std::string& running) {
    Act a{g, self_obj, running};
    apply(effects, a);
}

// Handlers --------------------------------------------------------------------

Handler handler(std::string name, Effects effects) {
    return {name, [name, effects](Game& g, DisplayObject& bound_to) { apply(g, bound_to, effects, name); }};
}

Handler wait_for_label(std::string name, std::string label, Effects then) {
    return {name, [name, label, then](Game& g, DisplayObject& bound_to) {
                auto* clip = bound_to.kind() == ObjectKind::Clip ? static_cast<Clip*>(&bound_to) : nullptr;
                if (!clip || clip->current_label() != label) return;
                bound_to.unbind_tick(name);
                apply(g, bound_to, then, name);
            }};
}

Handler enemy(std::string name, Effects alarm) {
    alarm.push_back(lose_after(enemy_lose_delay_ms));
    return handler(std::move(name), std::move(alarm));
}

// Rules -----------------------------------------------------------------------

namespace {

std::map<std::string, RuleTable>& rule_book() {
    static std::map<std::string, RuleTable> book;
    return book;
}

}  // namespace

void declare_rules(Game& g, const std::string& scene, RuleTable rules) {
    for (std::size_t i = 0; i < rules.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (rules[i].object == rules[j].object && std::string(rules[i].verb.name) == rules[j].verb.name)
                g.rt.report_fault(scene + ": a second " + rules[i].verb.name + " rule for \"" + rules[i].object +
                                  "\"; the first one holds");
    rule_book()[scene] = std::move(rules);
}

const Rule* find_rule(const std::string& scene, const std::string& verb, const std::string& object) {
    auto book = rule_book().find(scene);
    if (book == rule_book().end()) return nullptr;
    for (const Rule& r : book->second)
        if (r.object == object && verb == r.verb.name) return &r;
    return nullptr;
}

void apply_rule(const Rule& rule, Act& a) { apply_first_branch(rule.branches, rule.otherwise, a); }

// Frame scripts ---------------------------------------------------------------

void declare_frame_scripts(MovieCode& code, Game& g, const std::vector<FrameRow>& rows) {
    for (const FrameRow& row : rows) {
        Effects effects = row.effects;
        code.frame_script(row.cls, row.frame, [&g, effects](Clip& c) { apply(g, c, effects); });
    }
}

}  // namespace hrx::game
