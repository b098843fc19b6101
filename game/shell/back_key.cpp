#include "game/shell/back_key.hpp"

#include <memory>
#include <optional>
#include <vector>

#include "game/shell/game.hpp"
#include "game/shell/screens.hpp"

namespace hrx::game {

namespace {

// An overlay the shell puts over the timeline, and the control that closes it
// ("" : the overlay itself takes the closing tap).
struct Overlay {
    const std::shared_ptr<Clip>* clip;
    std::string control;
};

std::vector<Overlay> overlays(Game& g) {
    std::vector<Overlay> out = {
        {&g.inventory_panel, "inventory_close_btn"},
        {&g.pick_up_panel, "close_btn"},
        {&g.dialogue_panel, "close_btn"},
        {&g.lose_panel, "retry_btn"},
        {&g.win_panel, "next_scene_btn"},
        {&g.hint_screen, "ha_back_to_game"},
        {&g.scene_connection_screen, ""},
        {&g.instructions_screen, ""},
        {&g.link_panel, "close_btn"},
    };
    for (const HostedEntry& h : g.hosted_clips)
        if (auto it = g.puzzles.find(h.field); it != g.puzzles.end()) out.push_back({&it->second, h.back_control});
    return out;
}

const Overlay* topmost(Game& g, const std::vector<Overlay>& known) {
    auto& kids = g.timeline->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        for (const Overlay& o : known)
            if (*o.clip && *o.clip == *it && (*it)->visible()) return &o;
    return nullptr;
}

// The control of the topmost shell overlay on the display (nullptr when it
// has none); nothing when no overlay is shown.
std::optional<DisplayObject*> topmost_control(Game& g) {
    const auto known = overlays(g);
    const Overlay* o = topmost(g, known);
    if (!o) return std::nullopt;
    return o->control.empty() ? o->clip->get() : (*o->clip)->find(o->control);
}

// Runs the tap handlers a finger on `control` would reach, as they stand now.
void tap_handlers_of(Game& g, DisplayObject& control) {
    std::vector<std::pair<std::shared_ptr<DisplayObject>, TapHandler>> calls;
    for (DisplayObject* o = &control; o && o != g.timeline.get(); o = o->parent())
        for (auto& e : o->taps().entries()) calls.push_back({o->shared_from_this(), e.fn});
    for (auto& [obj, fn] : calls) fn(*obj);
}

void to_main_menu(Game& g) {
    g.play_select();
    g.rt.set_frame_rate(12);
    g.inside_movie = nullptr;
    g.goto_label("main_screen");
}

}  // namespace

Clip* topmost_overlay(Game& g) {
    if (!g.timeline) return nullptr;
    const auto known = overlays(g);
    const Overlay* o = topmost(g, known);
    return o ? o->clip->get() : nullptr;
}

void bind_back_key(Game& g) {
    g.rt.on_key([&g](Key k) {
        if (k == Key::Back) back_pressed(g);
    });
}

void back_pressed(Game& g) {
    // Under the launcher its own exit may have come first.
    if (g.rt.exit_requested() || !g.timeline) return;
    const std::string label = g.timeline->current_label();
    // An overlay whose control takes no tap right now (a screen still
    // dropping) keeps Back from reaching what lies below it.
    if (auto control = topmost_control(g)) {
        if (*control) tap_handlers_of(g, **control);
        return;
    }
    if (label == "main_screen") return g.rt.exit();
    if (g.is_scene_frame(label)) return open_hint_screen(g);
    if (label.rfind("intro", 0) == 0 || label == "how_to_play" || label == "credits") to_main_menu(g);
}

}  // namespace hrx::game
