/*
 * Builds the actions that scene rules carry out. Each builder returns an effect that does its work
 * later, when it is applied to an act giving the game, the object acted for and the name of the
 * running handler. Many effects also carry the names of what they rely on, gathered while the rule
 * is built. Effects that hold handlers or branches store them bare and keep the names on the
 * outside. Lists of effects run through apply, in order.
 */
#include "game/interaction/rules.hpp"

#include <algorithm>
#include <cmath>

#include "game/interaction/panels.hpp"
#include "game/interaction/puzzle_host.hpp"
#include "game/interaction/rule_parts.hpp"
#include "game/interaction/verbs.hpp"
#include "game/shell/game.hpp"
#include "game/shell/hero_signs.hpp"
#include "game/shell/screens.hpp"

namespace hrx::game {

using Kind = Name::Kind;

Effect remove_item(std::string id) {
    return Effect([id](Act& a) { remove_inventory_item(a.g, id); }, {value_name(Kind::item, id)});
}

Effect pick_up_panel(std::string id) {
    // The panel is given the clip that holds the acting object, looked up when the effect runs.
    return Effect([id](Act& a) { show_pick_up_panel(a.g, id, owner_of(a.g, a.self).first); },
                  {value_name(Kind::item, id)});
}

Effect dialogue(std::string key) {
    return Effect([key](Act& a) { show_dialogue_panel(a.g, key, owner_of(a.g, a.self).first); },
                  {value_name(Kind::dialogue, key)});
}

// Replaces the whole inventory instead of adding to it.
Effect set_inventory(std::vector<std::string> items) {
    Names names;
    for (auto& i : items) names.push_back(value_name(Kind::item, i));
    return Effect([items](Act& a) { a.g.inventory_items_array = items; }, names);
}

Effect empty_inventory() { return set_inventory({}); }

namespace {

// What sending a clip to `where` relies on: the frame or label of a constant,
// the start entries of a list it is an entry of, the names of any value.
Names names_of_place(const Ref& clip, const Value& where) {
    Names names = where.names();
    if (!where.from_list().empty()) names.push_back({Name::Kind::places_in_list, clip, where.from_list()});
    // Only a constant can be named ahead of time: the text "open" gives a label name, 3 gives a
    // frame name, and 2.5 gives neither.
    if (const std::optional<Datum>& d = where.constant()) {
        if (!d->is_number()) names.push_back(label_name(clip, d->text()));
        else if (std::floor(d->number()) == d->number())
            names.push_back(frame_name(clip, static_cast<int>(d->number())));
    }
    return names;
}

// Sends the clip to the frame or label `where` reads, playing on or not.
Effect goto_place(Ref clip, Value where, bool play) {
    Names names = names_of_place(clip, where);
    return on_clip(
        clip,
        [where, play](Act& a, Clip& c) {
            // The value is read anew on each run; when there is none, the clip stays as it is.
            std::optional<Datum> d = where.read(a);
            if (!d) return;
            if (!d->is_number()) {
                play ? c.goto_and_play(d->text()) : c.goto_and_stop(d->text());
            } else if (std::optional<long long> frame = where.whole(a, "a frame of " + c.name())) {
                play ? c.goto_and_play(static_cast<int>(*frame)) : c.goto_and_stop(static_cast<int>(*frame));
            }
            if (play) hero_may_be_busy(a.g);
        },
        names, where.what());
}

}  // namespace

Effect to(Ref clip, Value where) { return goto_place(std::move(clip), std::move(where), false); }

Effect plays_from(Ref clip, Value where) { return goto_place(std::move(clip), std::move(where), true); }

Effect stop(Ref clip) {
    return on_clip(clip, [](Act&, Clip& c) { c.stop(); });
}

// With labels a, b, c, a clip at a goes to b, one at c wraps to a, and one at an unlisted label
// starts at a. List each label once: the search stops at the first match, so a, b, a, c would keep
// going between a and b.
Effect cycle(Ref clip, std::vector<std::string> labels) {
    Names names;
    for (auto& l : labels) names.push_back(label_name(clip, l));
    return on_clip(
        clip,
        [labels](Act&, Clip& c) {
            if (labels.empty()) return;
            auto at = std::find(labels.begin(), labels.end(), c.current_label());
            c.goto_and_stop(at == labels.end() || at + 1 == labels.end() ? labels.front() : *(at + 1));
        },
        names);
}

// Steps one frame and stops there; on the last frame it wraps, so frame 5 of 5 goes to 1.
Effect next_frame(Ref clip) {
    return on_clip(clip, [](Act&, Clip& c) {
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

Effect alpha(Ref obj, Value value) {
    return on_object(
        obj,
        [value](Act& a, DisplayObject& o) {
            if (std::optional<double> v = value.number(a, "an opacity")) o.set_alpha(*v);
        },
        value.names(), value.what());
}

// Relative to the present x, so repeats add up: from 100, a move of 5 applied twice gives 110.
Effect move_by(Ref obj, Value dx) {
    return on_object(
        obj,
        [dx](Act& a, DisplayObject& o) {
            if (std::optional<double> d = dx.number(a, "a move")) o.set_x(o.x() + *d);
        },
        dx.names(), dx.what());
}

// Both values are read before anything moves; if either gives no number, the object keeps its
// place on both axes.
Effect move_to(Ref obj, Value x, Value y) {
    return on_object(
        obj,
        [x, y](Act& a, DisplayObject& o) {
            std::optional<double> to_x = x.number(a, "an x"), to_y = y.number(a, "a y");
            if (to_x && to_y) o.set_position(*to_x, *to_y);
        },
        names_of(std::vector<Value>{x, y}), x.what() + "," + y.what());
}

Effect set_text(Ref text_field, Value text) {
    return on_object(
        text_field,
        [text](Act& a, DisplayObject& o) {
            // The kind must be checked first, as the cast below is unchecked and would be
            // undefined behaviour on another kind of object.
            if (o.kind() != ObjectKind::Text)
                return a.g.rt.report_fault("scene rule: \"" + o.name() + "\" is not a text field");
            if (std::optional<std::string> t = text.text(a)) static_cast<TextField&>(o).set_text(*t);
        },
        text.names(), text.what());
}

Effect play_sound(std::string sound) {
    return Effect([sound](Act& a) { a.g.play_sound(sound.c_str()); }, {value_name(Kind::sound, sound)});
}

Effect bind(const Verb& v, Ref obj) { return bind(handler_of(v), std::move(obj)); }

// The handler is bound to obj, not to the object whose rule is running, so its names are rebased
// onto obj.
Effect bind(Handler h, Ref obj) {
    return on_object(
        obj, [h = bare(h)](Act& a, DisplayObject& o) { bind_tap(a.g, o, h); }, rebased(h.names, obj));
}

Effect unbind(const Verb& v, Ref obj) { return unbind(std::string(v.name), std::move(obj)); }

Effect unbind(std::string handler_name, Ref obj) {
    return on_object(obj, [handler_name](Act&, DisplayObject& o) { o.unbind_tap(handler_name); });
}

// Removes whatever is bound to the acting object under the running handler's name, both as a tap
// and as a tick, so a handler can end itself however it was started.
Effect unbind() {
    return [](Act& a) {
        a.self.unbind_tap(a.running);
        a.self.unbind_tick(a.running);
    };
}

Effect tick(Handler h, Ref obj) {
    return on_object(
        obj, [h = bare(h)](Act& a, DisplayObject& o) { bind_tick(a.g, o, h); }, rebased(h.names, obj));
}

Effect untick(std::string handler_name, Ref obj) {
    return on_object(obj, [handler_name](Act&, DisplayObject& o) { o.unbind_tick(handler_name); });
}

namespace {

// A label takes precedence over a frame in the names, and frame 0 counts as no frame given, so it
// adds no name.
Effect open_clip_at(std::string clip_field, ClipTarget where) {
    Names names = {value_name(Kind::puzzle, clip_field)};
    if (!where.label.empty()) names.push_back(label_name(clip_field, where.label));
    else if (where.frame != 0) names.push_back(frame_name(clip_field, where.frame));
    return Effect([clip_field, where](Act& a) { open_hosted_clip(a.g, clip_field, where); }, names);
}

}  // namespace

Effect open_clip(std::string clip_field) { return open_clip_at(std::move(clip_field), ClipTarget{}); }
Effect open_clip(std::string clip_field, std::string label) {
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

Effect lose_after(double ms, std::string cause) {
    return Effect([ms, cause](Act& a) { show_lose_screen(a.g, ms, cause); }, {value_name(Kind::lose_cause, cause)});
}

Effect win_after(double ms) {
    return [ms](Act& a) { show_win_screen(a.g, ms); };
}

// The names cover all branches and the otherwise effects, though one run may reach just some of
// them.
Effect first_of(std::vector<Branch> branches, Effects otherwise) {
    Names names = names_of(branches, otherwise);
    return Effect([branches = bare(branches),
                   otherwise = bare(otherwise)](Act& a) { apply_first_branch(branches, otherwise, a); },
                  names);
}

// Carries no names: what the function uses in the game does not show in the rule's names.
Effect call(std::function<void(Game&)> fn) {
    return [fn](Act& a) { fn(a.g); };
}

// The zone lends its shape to obj as hit area, then stops being tapped or drawn itself. Both are
// resolved before any change, so if one is not found the other is left alone. The hit area shares
// ownership of the zone.
Effect hit_zone(Ref zone, Ref obj) {
    return Effect(
        [zone, obj](Act& a) {
            DisplayObject* z = resolve(a, zone);
            DisplayObject* o = resolve(a, obj);
            if (!z || !o) return;
            o->set_hit_area(z->shared_from_this());
            z->set_tappable(false);
            z->set_visible(false);
        },
        {object_name(zone), object_name(obj)});
}

// Leaves the zone's tap handlers and opacity alone; being hidden and not tappable is what closes
// it.
Effect closed_exit(Ref zone) {
    return on_object(zone, [](Act&, DisplayObject& z) {
        z.set_tappable(false);
        z.set_visible(false);
    });
}

Effect open_exit(Ref zone, Handler h) {
    return on_object(
        zone,
        [h = bare(h)](Act& a, DisplayObject& z) {
            z.set_tappable(true);
            z.set_visible(true);
            // The zone has to be visible again after closed_exit, so zero opacity is what keeps
            // its shape from being seen.
            z.set_alpha(0);
            bind_tap(a.g, z, h);
        },
        rebased(h.names, zone));
}

// Effects share one act and run in list order, so a later one sees what earlier ones changed.
void apply(const Effects& effects, Act& a) {
    for (const Effect& e : effects) e(a);
}

// Starts a new act for self_obj. The running name matters to effects such as unbind(), which
// removes handlers by it.
void apply(Game& g, DisplayObject& self_obj, const Effects& effects, const std::string& running) {
    Act a{g, self_obj, running};
    apply(effects, a);
}

}  // namespace hrx::game
