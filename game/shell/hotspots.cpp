/*
 * Marks what a tap would reach while the reveal button or key is held. reveal_hotspots and
 * conceal_hotspots share g.hotspots_held; between them a tick rebuilds the marker layer through
 * place_marks, which takes its tap points from reachable_hotspots. g.hotspots_setting gates both
 * the button and the reveal, and the toggle writes it to the settings store. set_up_hotspots has
 * to run first, since it reads the setting and makes the button and the layer the others use.
 */
#include "game/shell/hotspots.hpp"

#include <string>

#include "engine/reach.hpp"
#include "game/shell/back_key.hpp"
#include "game/shell/game.hpp"
#include "game/shell/sound_setting.hpp"

namespace hrx::game {

namespace {

// The bag sits top right; the reveal button takes the opposite corner.
constexpr Point kRevealButtonAt{40, 600};
constexpr const char* kRefresh = "refresh_hotspots";

// Shell controls that are always at hand, and so never worth a marker.
bool always_at_hand(const Game& g, const DisplayObject& o) {
    for (const char* name : {"inv_icon_btn", "mute_btn"})
        if (DisplayObject* control = g.object(name); control && o.is_under(*control)) return true;
    return g.reveal_btn && o.is_under(*g.reveal_btn);
}

// Walks depth first, a clip before its children. An object that is hidden, untappable or always at
// hand ends the walk for all beneath it, so a tappable button inside an untappable clip is not
// collected. A clip with taps of its own is listed and its children are searched as well.
void collect_candidates(const Game& g, const DisplayObject& o, std::vector<const DisplayObject*>& out) {
    if (!o.visible() || !o.tappable() || always_at_hand(g, o)) return;
    if (!o.taps().empty()) out.push_back(&o);
    if (o.kind() != ObjectKind::Clip) return;
    for (auto& child : static_cast<const Clip&>(o).children()) collect_candidates(g, *child, out);
}

}  // namespace

void restore_hotspots_setting(Game& g) {
    auto stored = g.rt.open_store(kSettingsStore).get(kHotspotsKey);
    g.hotspots_setting = true;
    if (!stored || *stored == "on") return;
    if (*stored == "off") {
        g.hotspots_setting = false;
        return;
    }
    g.rt.report_fault(std::string("the store ") + kSettingsStore + " holds a value of " +
                      std::to_string(stored->size()) + " bytes under \"" + kHotspotsKey +
                      "\", neither \"on\" nor \"off\"; the markers stay on");
}

namespace {

void write_setting(Game& g) {
    KeyValueStore& store = g.rt.open_store(kSettingsStore);
    store.set(kHotspotsKey, g.hotspots_setting ? "on" : "off");
    if (!store.flush())
        g.rt.report_fault(std::string("the marker setting could not be written to the store ") + kSettingsStore);
}

void show_toggle_icon(Game& g) {
    if (Clip* icon = g.clip("hotspots_icon")) icon->goto_and_stop(g.hotspots_setting ? "on" : "off");
}

void place_marks(Game& g) {
    Clip& layer = *g.hotspot_layer;
    while (!layer.children().empty()) layer.remove_child(*layer.children().back());
    g.hotspot_marks.clear();
    for (const Mark& m : reachable_hotspots(g)) {
        auto marker = g.create_clip("HOTSPOT_MARK", "");
        marker->set_position(m.at.x, m.at.y);
        layer.add_child(marker);
        // Only a weak reference is kept, so a mark does not hold alive an object the scene drops
        // between two ticks. The const_cast is there because weak_from_this on a const object
        // gives a weak_ptr to const.
        g.hotspot_marks.push_back({const_cast<DisplayObject*>(m.object)->weak_from_this(), m.at});
    }
    // Above everything, the reveal button too: the marks sit on what they mark.
    g.rt.stage().add_child(g.hotspot_layer);
    g.rt.mark_dirty();
}

}  // namespace

void set_up_hotspots(Game& g) {
    restore_hotspots_setting(g);
    g.reveal_btn = g.create_clip("REVEAL_BTN", "reveal_btn");
    g.reveal_btn->set_position(kRevealButtonAt.x, kRevealButtonAt.y);
    g.reveal_btn->bind_press("reveal_hotspots", [&g](DisplayObject&, Point) { reveal_hotspots(g); });
    g.reveal_btn->bind_release("conceal_hotspots", [&g](DisplayObject&, Point) { conceal_hotspots(g); });
    g.hotspot_layer = g.create_clip("HOTSPOT_LAYER", "hotspot_marks");
    // collect_candidates stops at an untappable object, so markers on the stage are not taken for
    // hotspots themselves at the next tick.
    g.hotspot_layer->set_tappable(false);
    g.rt.on_key([&g](Key k) {
        if (k == Key::Reveal) reveal_hotspots(g);
    });
    g.rt.on_key_up([&g](Key k) {
        if (k == Key::Reveal) conceal_hotspots(g);
    });
}

void show_reveal_button(Game& g) {
    if (!g.reveal_btn || !g.hotspots_setting) return;
    g.rt.stage().add_child(g.reveal_btn);
}

void hide_reveal_button(Game& g) {
    // Ends a reveal still going on, so its markers and tick do not outlast the button.
    conceal_hotspots(g);
    if (g.reveal_btn && g.reveal_btn->parent()) g.reveal_btn->parent()->remove_child(*g.reveal_btn);
}

void bind_hotspots_toggle(Game& g) {
    if (DisplayObject* btn = g.object("hotspots_btn"))
        btn->bind_tap("toggle_hotspots", [&g](DisplayObject&) {
            g.play_select();
            g.hotspots_setting = !g.hotspots_setting;
            write_setting(g);
            show_toggle_icon(g);
        });
    if (DisplayObject* icon = g.object("hotspots_icon")) icon->set_tappable(false);
    show_toggle_icon(g);
}

void reveal_hotspots(Game& g) {
    if (!g.hotspots_setting || !g.hotspot_layer || !g.timeline) return;
    g.hotspots_held = true;
    place_marks(g);
    // What moves while the control is held keeps its marker on it.
    g.hotspot_layer->bind_tick(kRefresh, [&g](DisplayObject&) { place_marks(g); });
}

void conceal_hotspots(Game& g) {
    // Button and key share one flag: with both down, the first release ends the reveal and the
    // second returns here, before the layer is taken off the stage again.
    if (!g.hotspots_held) return;
    g.hotspots_held = false;
    g.hotspot_marks.clear();
    g.hotspot_layer->unbind_tick(kRefresh);
    g.rt.stage().remove_child(*g.hotspot_layer);
    while (!g.hotspot_layer->children().empty()) g.hotspot_layer->remove_child(*g.hotspot_layer->children().back());
    g.rt.mark_dirty();
}

std::vector<Mark> reachable_hotspots(Game& g) {
    std::vector<const DisplayObject*> candidates;
    const DisplayObject* scope = topmost_overlay(g);
    collect_candidates(g, scope ? *scope : static_cast<const DisplayObject&>(g.rt.stage()), candidates);
    std::vector<Mark> marks;
    // Being tappable is not enough: reach_by_tap has to yield a point, and a candidate without one
    // gets no mark.
    for (const DisplayObject* o : candidates)
        if (Reach reach = reach_by_tap(g.rt, *o); reach.point) marks.push_back({o, *reach.point});
    return marks;
}

std::vector<Mark> shown_hotspots(const Game& g) {
    std::vector<Mark> marks;
    // Marks whose object is gone are skipped. The lock lasts for one step of the loop, so the raw
    // pointers returned do not keep their objects alive.
    for (auto& [object, at] : g.hotspot_marks)
        if (auto o = object.lock()) marks.push_back({o.get(), at});
    return marks;
}

}  // namespace hrx::game
