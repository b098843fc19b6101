/*
 * Searches a game for a broken rule and describes the first one found, or returns "" when there is
 * none. Doubled panels are looked for before stray timers, so one call reports one problem at
 * most.
 */
#include "game/reliability/invariants.hpp"

#include <algorithm>

#include "game/shell/game.hpp"

namespace hrx::game {

std::vector<std::string> played_scene_ids(const Game& g) {
    std::vector<std::string> ids;
    for (const SceneEntry& s : g.scenes) ids.push_back(s.id);
    return ids;
}

namespace {

std::string doubled_panel(const Game& g) {
    const std::shared_ptr<Clip>* shared[] = {&g.inventory_panel, &g.pick_up_panel, &g.dialogue_panel,
                                             &g.lose_panel,      &g.win_panel,     &g.scene_connection_screen,
                                             &g.hint_screen,     &g.last_message,  &g.instructions_screen};
    for (const auto* panel : shared) {
        if (!*panel) continue;
        const std::string& name = (*panel)->name();
        auto& kids = g.timeline->children();
        // Counted by name and not by pointer, so a second clip made under the same name is found
        // too.
        auto same = std::count_if(kids.begin(), kids.end(), [&](auto& k) { return k->name() == name; });
        if (same > 1) return name + " is on the display " + std::to_string(same) + " times";
    }
    return "";
}

std::string ownerless_timer(const Game& g) {
    for (TimerId id : g.rt.running_timers()) {
        bool owned = std::any_of(g.timers.begin(), g.timers.end(), [id](auto& t) { return t.second == id; }) ||
                     std::count(g.pending_panel_timers.begin(), g.pending_panel_timers.end(), id);
        if (!owned) return "timer " + std::to_string(id) + " runs, owned by no field of the game";
    }
    return "";
}

}  // namespace

std::string broken_invariant(const Game& g) {
    // Without a timeline there is no display to search, and doubled_panel would dereference null.
    // Timers go unchecked then as well.
    if (!g.timeline) return "";
    if (auto d = doubled_panel(g); !d.empty()) return d;
    return ownerless_timer(g);
}

}  // namespace hrx::game
