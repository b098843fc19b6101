/*
 * Shows and closes the screens laid over a scene, and clears them when the scene is left. The
 * clips are made once and reused, so each showing sets its texts and taps again. Lose and win
 * panels come up through after_delay, whose timers wait in g.pending_panel_timers; the hint screen
 * holds the scene's objects and timers until it closes or the scene is left. declare_screens ties
 * the instructions clip's frames to the functions here, and the create functions have to run
 * before anything is shown.
 */
#include "game/shell/screens.hpp"

#include <algorithm>

#include "engine/movie_code.hpp"
#include "game/shell/ending.hpp"
#include "game/shell/flow.hpp"
#include "game/shell/game.hpp"
#include "game/shell/hotspots.hpp"

namespace hrx::game {

namespace {

const double kStageCentreX = 480, kStageCentreY = 320;

// A missing child is reported and comes back as null, so callers skip the button's label and tap
// while the rest of the panel still shows.
Clip* child_clip(Clip& owner, const char* name) {
    Clip* c = owner.clip(name);
    if (!c) owner.runtime().report_fault("clip " + owner.name() + " has no child \"" + name + "\"");
    return c;
}

void set_visible(Clip& owner, const char* name, bool shown) {
    if (DisplayObject* o = owner.find(name)) o->set_visible(shown);
}

// Runs from the script on frame 9, where the drop ends. The tap is bound and the text made visible
// only here, so a tap during the drop finds no close handler.
void instructions_down(Game& g, Clip& screen) {
    screen.stop();
    screen.bind_tap("close_instructions_screen", [&g](DisplayObject&) { close_instructions_screen(g); });
    set_visible(screen, "instructions", true);
}

// Runs from the script on frame 17, at the end of the roll-up. The parent is checked because the
// screen may have been taken off the timeline before then, as drop_scene_overlays can do.
void instructions_gone(Game& g, Clip& screen) {
    screen.unbind_tap("close_instructions_screen");
    if (screen.parent() == g.timeline.get()) g.remove_from_display(screen);
}

void hint_zones_invisible(Clip& screen) {
    for (const char* zone : {"ha_main_menu", "ha_back_to_game"})
        if (DisplayObject* z = screen.find(zone)) z->set_alpha(0);
}

// A delayed panel: a timer of its own, stopped at its first tick.
void after_delay(Game& g, double delay_ms, void (*show)(Game&)) {
    TimerId id = g.rt.start_timer(delay_ms, [&g, show](TimerId self) {
        g.rt.stop_timer(self);
        auto& pending = g.pending_panel_timers;
        // The timer strikes itself off the list before the panel shows, so hold_scene and
        // drop_scene_overlays deal only with timers that have yet to fire.
        pending.erase(std::remove(pending.begin(), pending.end(), self), pending.end());
        show(g);
    });
    g.pending_panel_timers.push_back(id);
}

// A second pending loss or win brings its panel to the top again; its
// sting or chime sounds for the first alone.
bool on_display(const Game& g, const Clip& panel) { return panel.parent() == g.timeline.get(); }

void show_lose_panel(Game& g) {
    g.play_dialogue();
    // Asked before show_on_top, which puts the panel on the display; asked after it, the panel
    // would count as already shown and the first loss would be silent.
    if (!on_display(g, *g.lose_panel)) g.play_lose();
    g.show_on_top(g.lose_panel);
    g.set_text(*g.lose_panel, "lose_title", g.ui("lose_title"));
    g.set_text(*g.lose_panel, "lose_cause",
               g.lose_cause.empty() ? "" : g.text(g.lose_cause_array, "lose_cause_array", g.lose_cause));
    if (Clip* retry = child_clip(*g.lose_panel, "retry_btn")) {
        g.set_text(*retry, "label", g.ui("retry"));
        retry->bind_tap("restart_scene", [&g](DisplayObject&) { restart_scene(g); });
    }
}

void show_win_panel(Game& g) {
    if (!on_display(g, *g.win_panel)) g.play_win();
    g.show_on_top(g.win_panel);
    g.set_text(*g.win_panel, "win_title", g.ui("win_title"));
    if (Clip* next = child_clip(*g.win_panel, "next_scene_btn")) {
        g.set_text(*next, "label", g.ui("next_scene"));
        next->bind_tap("next_scene", [&g](DisplayObject&) { next_scene(g); });
    }
}

// Puts a screen about the current scene on top, headed by the scene's title;
// returns the scene's id.
std::string show_scene_screen(Game& g, const std::shared_ptr<Clip>& screen, const char* title_field) {
    g.show_on_top(screen);
    g.play_dialogue();
    std::string id = g.scene_name.value_or("");
    g.set_text(*screen, title_field, g.text(g.scene_title_array, "scene_title_array", id));
    return id;
}

}  // namespace

void declare_screens(MovieCode& code, Game& g) {
    code.need_text("SCENE_CONNECTION_SCREEN", "start_scene_title");
    code.need_text("SCENE_CONNECTION_SCREEN", "start_scene_message");
    code.need_text("SCENE_CONNECTION_SCREEN", "tap_to_continue");
    code.need_text("HINT_SCREEN", "hint_title");
    code.need_text("HINT_SCREEN", "hint_message");
    code.need_text("HINT_SCREEN", "main_menu_label");
    code.need_text("HINT_SCREEN", "back_to_game_label");
    code.need_child("HINT_SCREEN", "ha_main_menu", "HP_ZONE");
    code.need_child("HINT_SCREEN", "ha_back_to_game", "HP_ZONE");
    code.need_text("INSTRUCTIONS_SCREEN", "instructions");
    code.need_text("INSTRUCTIONS_SCREEN", "tap_to_continue");
    code.need_label("INSTRUCTIONS_SCREEN", "down");
    code.need_label("INSTRUCTIONS_SCREEN", "up");
    code.need_child("LOSE_PANEL", "retry_btn", "TEXT_BTN");
    code.need_text("LOSE_PANEL", "lose_title");
    code.need_text("SCENE_CONNECTION_SCREEN", "save_note");
    code.need_child("WIN_PANEL", "next_scene_btn", "TEXT_BTN");
    code.need_text("WIN_PANEL", "win_title");
    code.need_text("TEXT_BTN", "label");
    code.frame_script("HINT_SCREEN", 1, [](Clip& c) { hint_zones_invisible(c); });
    code.frame_script("INSTRUCTIONS_SCREEN", 1, [](Clip& c) { c.stop(); });
    code.frame_script("INSTRUCTIONS_SCREEN", 9, [&g](Clip& c) { instructions_down(g, c); });
    code.frame_script("INSTRUCTIONS_SCREEN", 17, [&g](Clip& c) { instructions_gone(g, c); });
}

void create_lose_and_win_panels(Game& g) {
    g.lose_panel = g.create_clip("LOSE_PANEL", "lose_panel");
    g.lose_panel->set_position(kStageCentreX, kStageCentreY);
    g.win_panel = g.create_clip("WIN_PANEL", "win_panel");
    g.win_panel->set_position(kStageCentreX, kStageCentreY);
}

void create_scene_screens(Game& g) {
    g.scene_connection_screen = g.create_clip("SCENE_CONNECTION_SCREEN", "scene_connection_screen");
    g.hint_screen = g.create_clip("HINT_SCREEN", "hint_screen");
    g.hint_possible = "yes";
    create_last_message(g);
    g.instructions_screen = g.create_clip("INSTRUCTIONS_SCREEN", "instructions_screen");
}

void show_start_scene_screen(Game& g) {
    // Saved before the screen is filled, because the outcome decides its save_note.
    bool saved = save_game(g);
    Clip& screen = *g.scene_connection_screen;
    const std::string id = show_scene_screen(g, g.scene_connection_screen, "start_scene_title");
    g.set_text(screen, "start_scene_message", g.text(g.scene_objectives_array, "scene_objectives_array", id));
    // Set to empty on success too: the screen is reused and could still carry the note of an
    // earlier failed save.
    g.set_text(screen, "save_note", saved ? "" : g.ui("save_failed"));
    g.set_text(screen, "tap_to_continue", g.ui("tap_to_continue"));
    screen.bind_tap("close_start_scene_screen", [&g](DisplayObject&) { close_start_scene_screen(g); });
}

void close_start_scene_screen(Game& g) {
    g.play_select();
    g.remove_from_display(*g.scene_connection_screen);
}

namespace {

// The scene stands still behind the hint screen: no guard walks on and no
// timer loses the scene while the player reads.
void hold_scene(Game& g) {
    // Children with a negative layer are the ones put over the scene, the same test
    // drop_scene_overlays uses, and they keep running. One already held is left off the list, so
    // let_go_of_scene does not release a hold that was set elsewhere.
    for (auto& child : g.timeline->children()) {
        if (child->layer() < 0 || child->held()) continue;
        child->set_held(true);
        g.held_objects.push_back(child);
    }
    // Panels waiting for their delay are held along with the scene's named timers, so a loss
    // already pending does not cover the hint while it is read.
    std::vector<TimerId> timers = g.pending_panel_timers;
    for (auto& [name, id] : g.timers) timers.push_back(id);
    for (TimerId id : timers) {
        g.rt.hold_timer(id);
        g.held_timers.push_back(id);
    }
}

void let_go_of_scene(Game& g) {
    // The list holds weak references, so an object that went away while held is passed over. Both
    // lists end empty, which lets leave_scene call this again after close_hint_screen without
    // effect.
    for (auto& held : g.held_objects)
        if (auto obj = held.lock()) obj->set_held(false);
    for (TimerId id : g.held_timers) g.rt.let_go_timer(id);
    g.held_objects.clear();
    g.held_timers.clear();
}

}  // namespace

void show_hint_screen(Game& g) {
    if (g.hint_possible == "yes") open_hint_screen(g);
}

void open_hint_screen(Game& g) {
    hold_scene(g);
    Clip& screen = *g.hint_screen;
    const std::string id = show_scene_screen(g, g.hint_screen, "hint_title");
    g.set_text(screen, "hint_message", g.text(g.hints_array, "hints_array", id));
    g.set_text(screen, "main_menu_label", g.ui("hint_main_menu"));
    g.set_text(screen, "back_to_game_label", g.ui("hint_back_to_game"));
    for (const char* zone : {"ha_main_menu", "ha_back_to_game"})
        if (DisplayObject* z = screen.find(zone))
            z->bind_tap("close_hint_screen", [&g](DisplayObject& o) { close_hint_screen(g, o); });
}

void close_hint_screen(Game& g, DisplayObject& zone) {
    g.play_select();
    g.remove_from_display(*g.hint_screen);
    // Let go before any jump to the menu, so objects and timers are running again when the
    // timeline moves on.
    let_go_of_scene(g);
    if (zone.name() == "ha_main_menu") g.goto_label("main_screen");
}

void show_instructions_screen(Game& g, const std::string& key) {
    Clip& screen = *g.instructions_screen;
    g.show_on_top(g.instructions_screen);
    g.set_text(screen, "instructions", g.text(g.instructions_array, "instructions_array", key));
    g.set_text(screen, "tap_to_continue", g.ui("tap_to_continue"));
    // The text stays hidden while the screen drops; instructions_down shows it again. The tap goes
    // too, since a screen shown a second time while still down would otherwise keep its old one
    // through the new drop.
    set_visible(screen, "instructions", false);
    screen.unbind_tap("close_instructions_screen");
    screen.goto_and_play("down");
}

void close_instructions_screen(Game& g) {
    Clip& screen = *g.instructions_screen;
    // One roll-up per drop: taps while it rolls up find nothing bound.
    screen.unbind_tap("close_instructions_screen");
    screen.goto_and_play("up");
    set_visible(screen, "instructions", false);
    // The scene's callback runs as the roll-up starts, not when instructions_gone takes the screen
    // away.
    if (const SceneEntry* scene = g.current_scene())
        if (scene->instructions_closed) scene->instructions_closed(g);
}

void show_lose_screen(Game& g, double delay_ms, const std::string& cause) {
    // The first cause that is not empty wins, whichever panel timer fires first. A loss for \"a\"
    // after 2000 ms followed by one for \"b\" after 500 ms shows \"a\" at 500 ms, and at 2000 ms
    // the panel is only brought to the top again.
    if (g.lose_cause.empty()) g.lose_cause = cause;
    after_delay(g, delay_ms, show_lose_panel);
}

void restart_scene(Game& g) {
    g.play_select();
    if (Clip* retry = g.lose_panel->clip("retry_btn")) retry->unbind_tap("restart_scene");
    g.remove_from_display(*g.lose_panel);
    // Emptied so that the next loss can set its own cause; show_lose_screen keeps whatever is
    // still there.
    g.lose_cause.clear();
    g.goto_label(g.scene_name.value_or(g.first_scene()));
    initialise_scene(g);
}

void show_win_screen(Game& g, double delay_ms) { after_delay(g, delay_ms, show_win_panel); }

void next_scene(Game& g) {
    g.play_select();
    if (Clip* next = g.win_panel->clip("next_scene_btn")) next->unbind_tap("next_scene");
    g.remove_from_display(*g.win_panel);
    // An empty name means no scene follows: the panel is gone and the timeline stays where it is.
    std::string after = g.scene_after(g.scene_name.value_or(""));
    if (!after.empty()) g.goto_label(after);
}

// Order matters for the holds: the scene is let go while its timers still exist, then the named
// timers are stopped, and drop_scene_overlays stops the pending panel timers and removes what lies
// on top.
void leave_scene(Game& g) {
    hide_reveal_button(g);
    // A scene's look of the hero (scene 1's hood) stays in that scene.
    if (Clip* portrait = g.dialogue_panel ? g.dialogue_panel->clip("portrait") : nullptr)
        portrait->goto_and_stop("own");
    let_go_of_scene(g);
    g.stop_scene_timers();
    drop_scene_overlays(g);
}

void drop_scene_overlays(Game& g) {
    for (TimerId id : g.pending_panel_timers) g.rt.stop_timer(id);
    g.pending_panel_timers.clear();
    g.lose_cause.clear();
    g.waiting_panels.clear();
    // Gathered first and removed afterwards, because removing a child while looping over
    // children() would change the list being walked. The shared pointers keep the objects alive
    // meanwhile.
    std::vector<std::shared_ptr<DisplayObject>> added;
    for (auto& child : g.timeline->children())
        if (child->layer() < 0) added.push_back(child);
    for (auto& obj : added) g.remove_from_display(*obj);
}

}  // namespace hrx::game
