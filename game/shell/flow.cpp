/*
 * Ties the frames of the root timeline to code: declare_flow states what the art must hold and
 * hangs a script on each frame that needs one. Taps choose a label to go to, and the script of the
 * frame reached does the rest. Frame 1 has to run first, since it sets the timeline, settings and
 * texts the other scripts use and adds the scene frames' scripts. g.scene_name carries the chosen
 * scene from the menu through gui_stuff to the scene's own frame, and save_game stores it.
 */
#include "game/shell/flow.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/movie_code.hpp"
#include "game/shell/back_key.hpp"
#include "game/shell/ending.hpp"
#include "game/shell/game.hpp"
#include "game/shell/hero_signs.hpp"
#include "game/shell/hotspots.hpp"
#include "game/shell/language.hpp"
#include "game/shell/link_panel.hpp"
#include "game/shell/screens.hpp"
#include "game/shell/sound_setting.hpp"

namespace hrx::game {

namespace {

// The largest signed 32-bit value, so the loop in effect never runs out.
constexpr long long kMusicRepeats = 2147483647;

struct IntroPage {
    int frame;
    const char* label;
    const char* caption;  // class and instance name of the page's caption clip
    int reveal;           // the caption's frame that shows the next button
};

// The labels must run intro1 to intro8 without a gap, because next_intro builds the following
// label from the number. Each label is also the ui key of its page's text.
const IntroPage kIntroPages[] = {
    {5, "intro1", "intro1_caption3", 50},  {6, "intro2", "intro2_caption2", 30}, {7, "intro3", "intro3_caption1", 20},
    {8, "intro4", "intro4_caption1", 20},  {9, "intro5", "intro5_caption1", 20}, {10, "intro6", "intro6_caption1", 20},
    {11, "intro7", "intro7_caption1", 20}, {12, "intro8", "intro8_path", 165},
};

struct MenuButton {
    const char* name;
    const char* cls;
    const char* text;  // ui key of its label
};

const MenuButton kMenuButtons[] = {
    {"new_game_btn", "NEW_GAME_BTN", "new_game"},
    {"load_game_btn", "LOAD_GAME_BTN", "load_game"},
    {"htp_btn", "HTP_BTN", "how_to_play"},
    {"more_btn", "MORE_BTN", "more_games"},
};

// The menu's column of buttons, top to bottom.
const char* const kMenuColumn[] = {"new_game_btn", "load_game_btn", "htp_btn", "more_btn"};

// Where the clip's art places the named child on the clip's frame.
std::optional<double> placed_y(const Clip& clip, const std::string& name) {
    // A layer with no key on the current frame is passed over; if none places the name, the result
    // is empty.
    for (const Layer& layer : clip.clip_class().layers)
        if (const Keyframe* k = layer.key_at(clip.current_frame()); k && k->placement.name == name)
            return k->placement.transform.y;
    return std::nullopt;
}

// The shown buttons of the column close up at the art's spacing, centred on
// the middle the art gives the whole column, so that no gap shows where Load
// Game is hidden. Laid out from the art, so that it can run again.
void close_up_menu(Game& g) {
    std::vector<DisplayObject*> shown;
    std::vector<double> ys;
    for (const char* name : kMenuColumn) {
        DisplayObject* button = g.object(name);
        std::optional<double> y = placed_y(*g.timeline, name);
        // A button missing from the stage or the art drops out entirely, while a hidden one still
        // adds its place to ys, which keeps the pitch and middle those of the whole column.
        if (!button || !y) continue;
        ys.push_back(*y);
        if (button->visible()) shown.push_back(button);
    }
    // With a single place the pitch below would divide by zero.
    if (ys.size() < 2) return;
    auto [top, bottom] = std::minmax_element(ys.begin(), ys.end());
    // Places at 100, 140, 180 and 220 give a pitch of 40 and a middle of 160; with one button
    // hidden, the other three land on 120, 160 and 200.
    const double pitch = (*bottom - *top) / static_cast<double>(ys.size() - 1);
    const double middle = (*top + *bottom) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->set_y(middle + (static_cast<double>(i) - static_cast<double>(shown.size() - 1) / 2) * pitch);
    // The panel behind the column: its n-th frame is sized for n buttons.
    if (Clip* panel = g.clip("menu_panel")) {
        // The clamp keeps the frame in range when no button is shown or when there are more
        // buttons than frames.
        panel->goto_and_stop(std::clamp(static_cast<int>(shown.size()), 1, panel->total_frames()));
        panel->set_tappable(false);
    }
}

}  // namespace

std::vector<std::string> intro_caption_classes() {
    std::vector<std::string> classes;
    for (const IntroPage& page : kIntroPages) classes.push_back(page.caption);
    return classes;
}

namespace {

// One handler serves all these buttons, as navigate tells them apart by instance name. A null
// button is ignored.
void bind_navigate(Game& g, DisplayObject* button) {
    if (button) button->bind_tap("navigate", [&g](DisplayObject& o) { navigate(g, o); });
}

void enter_scene_frame(Game& g, const std::string& id);

// Each scene frame of the art enters its scene; the frames are known once
// the movie is loaded.
void script_scene_frames(MovieCode& code, Game& g, const Clip& root) {
    // An id whose label the art lacks gets no script. The lambda copies the id because it runs
    // long after this loop.
    for (const std::string& id : g.scene_frames())
        if (auto frame = root.clip_class().frame_of(id))
            code.frame_script(kRootClass, *frame, [&g, id](Clip&) { enter_scene_frame(g, id); });
}

// Frame 1: every shared object of the run, in this order.
void start_up(Game& g, Clip& root) {
    // Set before anything else, since later steps reach the stage through g.timeline.
    // shared_from_this joins the clip's existing ownership instead of starting a second one.
    g.timeline = std::static_pointer_cast<Clip>(root.shared_from_this());
    std::vector<std::string> faults;
    g.settings = read_game_settings(g.rt.assets_dir() + "/settings.json", faults, g.rt.platform().asset_files());
    // Faults in the settings are reported and the start goes on.
    for (auto& f : faults) g.rt.report_fault(f);
    // The tables, once per launch, in the player's language, before the
    // shared clips: a close-up made below shows its first line at once.
    choose_language(g);
    load_texts(g);

    g.item_loaded = "empty";
    g.inventory_items_array.clear();
    if (g.interaction_hooks.create_panels) g.interaction_hooks.create_panels(g);
    create_lose_and_win_panels(g);
    create_scene_screens(g);
    // Each close-up is built once and kept under its field name, the key by which the Back key
    // looks it up.
    for (const HostedEntry& p : g.hosted_clips) g.puzzles[p.field] = g.create_clip(p.cls, p.field);
    // The defaults come before the remembered setting is restored, or they would overwrite it.
    g.newvol = 100;
    g.gameloop_soundchannel = 0;
    restore_sound_setting(g);
    set_up_hotspots(g);
    set_up_hero_signs(g);
    create_link_panel(g);
    if (g.rt.architecture() == "ARM") {
        g.rt.on_activate([&g] { handleActivate(g); });
        g.rt.on_deactivate([&g] { handleDeactivate(g); });
    }
    bind_back_key(g);
}

void restart_music(Game& g) {
    // The menu restarts the music on each entry, so without this stop a second loop would play
    // over the first.
    g.rt.stop_sound(g.gameloop_soundchannel);
    g.gameloop_soundchannel = g.rt.play_sound(kMovie, "GAMELOOP", kMusicRepeats);
}

void show_mute_icon(Game& g) {
    if (Clip* icon = g.clip("mute_icon")) icon->goto_and_stop(g.newvol == 0 ? "off" : "on");
}

// The menu's words, again after the language button.
void label_main_menu(Game& g) {
    for (const MenuButton& b : kMenuButtons)
        if (Clip* button = g.clip(b.name)) g.set_text(*button, "label", g.ui(b.text));
    if (Clip* language = g.clip("language_btn")) g.set_text(*language, "label", g.ui("language_name"));
    g.set_text(*g.timeline, "game_title", g.ui("game_title"));
    // The empty text clears the notice when the store reads without a fault.
    g.set_text(*g.timeline, "save_note", g.rt.open_store("HRX").read_fault().empty() ? "" : g.ui("save_unreadable"));
}

void bind_language_button(Game& g) {
    if (DisplayObject* btn = g.object("language_btn"))
        btn->bind_tap("switch_language", [&g](DisplayObject&) {
            g.play_select();
            switch_language(g);
            label_main_menu(g);
        });
}

// Frame 4 ("main_screen"), on every entry.
void main_menu(Game& g) {
    g.timeline->stop();
    leave_scene(g);
    restart_music(g);
    label_main_menu(g);
    DisplayObject* load_btn = g.object("load_game_btn");
    KeyValueStore& so = g.rt.open_store("HRX");
    // The presence of save_game_state alone decides whether a saved game is offered; the scene
    // name is checked later, in load_game_variables_populate.
    if (!so.get("save_game_state")) {
        if (load_btn) load_btn->set_visible(false);
        new_game_variables_populate(g);
    } else {
        if (load_btn) load_btn->set_visible(true);
        bind_navigate(g, load_btn);
        load_game_variables_populate(g);
    }
    // Needs Load Game's visibility settled above, because the layout counts the visible buttons.
    close_up_menu(g);
    // Load Game is left out here: it was bound above, and only when there is a save.
    for (const char* name : {"new_game_btn", "htp_btn", "more_btn"}) bind_navigate(g, g.object(name));
    if (DisplayObject* mute = g.object("mute_btn"))
        mute->bind_tap("mutestatus", [&g](DisplayObject&) { mutestatus(g); });
    if (DisplayObject* icon = g.object("mute_icon")) icon->set_tappable(false);
    show_mute_icon(g);
    bind_hotspots_toggle(g);
    bind_language_button(g);
}

void intro_page(Game& g, const IntroPage& page) {
    g.timeline->stop();
    leave_scene(g);
    DisplayObject* next = g.object("intro_next_btn");
    if (!next) return;
    // Stays hidden until the caption reaches its reveal frame and reveal_next_button shows it.
    next->set_visible(false);
    // Bound on the first page only, so the later pages depend on the same button carrying the
    // handler along.
    if (page.frame == 5) next->bind_tap("next_intro", [&g](DisplayObject&) { next_intro(g); });
    // Only the last page runs at 24; gui_stuff sets the rate back to 12 on the way into the scene.
    if (page.frame == 12) g.rt.set_frame_rate(24);
}

// The caption of intro page N tells the page's text line by line.
void fill_caption(Game& g, Clip& caption, const IntroPage& page) {
    auto lines = split_lines(g.ui(page.label));
    // Field names count from 1 and the lines from 0. A field beyond the text is emptied, and lines
    // beyond the last field are dropped: a two-line text fills line1 and line2 and blanks line3.
    for (int i = 1; i <= kIntroCaptionLines; ++i) {
        std::size_t at = static_cast<std::size_t>(i - 1);
        g.set_text(caption, "line" + std::to_string(i), at < lines.size() ? lines[at] : "");
    }
}

void reveal_next_button(Clip& caption) {
    caption.stop();
    // The script runs on the caption, so the button is sought in its parent, the page.
    if (Clip* page = caption.parent())
        if (DisplayObject* next = page->find("intro_next_btn")) next->set_visible(true);
}

void how_to_play(Game& g) {
    g.timeline->stop();
    leave_scene(g);
    g.set_text(*g.timeline, "how_to_play_title", g.ui("how_to_play"));
    g.set_text(*g.timeline, "how_to_play_text", g.ui("how_to_play_text"));
    bind_navigate(g, g.object("htp_next_btn"));
}

// Frame 18 ("gui_stuff"): the passage into the current scene.
void gui_stuff(Game& g) {
    const InteractionHooks& hooks = g.interaction_hooks;
    // Either inventory hook may be unset; the icon is then not refreshed or the button not bound.
    if (hooks.show_inv_icon) hooks.show_inv_icon(g);
    if (DisplayObject* btn = g.object("inv_icon_btn"); btn && hooks.open_inventory)
        btn->bind_tap("open_inventory", [&g](DisplayObject&) { g.interaction_hooks.open_inventory(g); });
    g.rt.set_frame_rate(12);
    // With no scene chosen yet, the first one is entered.
    g.goto_label(g.scene_name.value_or(g.first_scene()));
}

void enter_scene_frame(Game& g, const std::string& id) {
    g.timeline->stop();
    leave_scene(g);
    // Recorded before the scene's steps run, so that a save made from here on names this scene.
    g.scene_name = id;
    // Scene art is drawn in layers above the icon's; the icon stays on top of it.
    if (auto icon = g.timeline->find_shared("inv_icon_btn")) g.timeline->add_child(icon);
    show_start_scene_screen(g);
    show_reveal_button(g);
    const SceneEntry* scene = g.scene_entry(id);
    // A frame without a scene entry still gets its start screen and reveal button, but no steps.
    if (!scene) return;
    // The order matters and any step may be empty. initialise_scene repeats only the middle one,
    // so work meant for a real entry alone belongs in on_enter or after_enter.
    for (auto* step : {&scene->on_enter, &scene->initialise, &scene->after_enter})
        if (*step) (*step)(g);
}

// The frame numbers given with labels must agree with those in declare_flow: scripts are hung by
// number while jumps go by label, and a mismatch would land a jump on a frame without its script.
void declare_art(MovieCode& code) {
    const std::string root = kRootClass;
    code.need_label(root, "main_screen", 4);
    for (const IntroPage& p : kIntroPages) {
        code.need_label(root, p.label, p.frame);
        code.need_child(root, p.caption, p.caption);
        for (int i = 1; i <= 3; ++i) code.need_text(p.caption, "line" + std::to_string(i));
    }
    code.need_label(root, "how_to_play", 13);
    code.need_label(root, "gui_stuff", 18);
    code.need_label(root, "credits", 32);
    for (const MenuButton& b : kMenuButtons) {
        code.need_child(root, b.name, b.cls);
        code.need_text(b.cls, "label");
    }
    code.need_text(root, "game_title");
    code.need_text(root, "save_note");
    code.need_child(root, "mute_btn", "PLAIN_BTN");
    code.need_child(root, "mute_icon", "MUTE_ICON");
    code.need_label("MUTE_ICON", "on");
    code.need_label("MUTE_ICON", "off");
    code.need_child(root, "hotspots_btn", "PLAIN_BTN");
    code.need_child(root, "hotspots_icon", "HOTSPOT_ICON");
    code.need_label("HOTSPOT_ICON", "on");
    code.need_label("HOTSPOT_ICON", "off");
    for (const char* cls : {"REVEAL_BTN", "HOTSPOT_MARK", "HOTSPOT_LAYER"}) code.need_class(cls);
    declare_hero_signs(code);
    declare_link_panel(code);
    code.need_child(root, "intro_next_btn", "ARROW_BTN");
    code.need_child(root, "intro2_davrel", "intro2_davrel");
    code.need_child(root, "htp_next_btn", "ARROW_BTN");
    code.need_text(root, "how_to_play_title");
    code.need_text(root, "how_to_play_text");
    code.need_child(root, "inv_icon_btn", "INV_ICON_BTN");
    code.need_child("INV_ICON_BTN", "inv_icon", "INV_ICON");
    for (const char* s : {"GAMELOOP", "SELECT", "TADA", "HIGHLIGHT", "LOSE_STING", "WIN_CHIME"}) code.need_sound(s);
}

}  // namespace

// The frame 1 script keeps references to both arguments and adds more scripts when it runs, so
// code and g must outlive this call.
void declare_flow(MovieCode& code, Game& g) {
    declare_art(code);
    const std::string root = kRootClass;
    code.frame_script(root, 1, [&g, &code](Clip& c) {
        start_up(g, c);
        script_scene_frames(code, g, c);
    });
    code.frame_script(root, 4, [&g](Clip&) { main_menu(g); });
    // Each page gets three scripts: one on the root to set up the page, one on the caption's first
    // frame to fill its lines, and one on its reveal frame.
    for (const IntroPage& page : kIntroPages) {
        code.frame_script(root, page.frame, [&g, page](Clip&) { intro_page(g, page); });
        code.frame_script(page.caption, 1, [&g, page](Clip& c) { fill_caption(g, c, page); });
        code.frame_script(page.caption, page.reveal, [](Clip& c) { reveal_next_button(c); });
    }
    // The select sound plays six times, on frames 35, 40, 45, 50, 55 and 60, before the clip stops
    // on 65.
    for (int f = 35; f <= 60; f += 5) code.frame_script("intro2_davrel", f, [&g](Clip&) { g.play_select(); });
    code.frame_script("intro2_davrel", 65, [](Clip& c) { c.stop(); });
    code.frame_script(root, 13, [&g](Clip&) { how_to_play(g); });
    code.frame_script(root, 18, [&g](Clip&) { gui_stuff(g); });
    code.frame_script(root, 32, [&g](Clip&) { start_ending(g); });
}

void navigate(Game& g, DisplayObject& tapped) {
    g.play_select();
    const std::string& name = tapped.name();
    if (name == "new_game_btn") {
        // Only the scene name changes; the stored game stays until save_game writes over it.
        new_game_variables_populate(g);
        g.goto_label("intro1");
    } else if (name == "load_game_btn") {
        load_game_variables_populate(g);
        // A loaded game skips the intro and goes straight to the passage into its scene.
        g.goto_label("gui_stuff");
    } else if (name == "htp_btn") {
        g.goto_label("how_to_play");
    } else if (name == "more_btn") {
        // Without a store page in the settings the tap only plays its sound.
        if (g.settings.store_page_url) open_link(g, *g.settings.store_page_url);
    } else if (name == "htp_next_btn") {
        g.goto_label("main_screen");
    }
}

void next_intro(Game& g) {
    std::string label = g.timeline->current_label();
    // "intro3" leads to "intro4", and so on up to "intro8", which is handled below because the
    // scene follows it. Any other label is ignored.
    for (int n = 1; n <= 7; ++n)
        if (label == "intro" + std::to_string(n)) return g.goto_label("intro" + std::to_string(n + 1));
    if (label == "intro8") g.goto_label("gui_stuff");
}

bool save_game(Game& g) {
    g.game_state = "saved";
    KeyValueStore& so = g.rt.open_store("HRX");
    so.set("save_game_state", *g.game_state);
    so.set("save_scene_name", g.scene_name.value_or(""));
    // The values count as written only once the flush succeeds. On failure the caller gets false,
    // though g.game_state already says "saved".
    if (so.flush()) return true;
    g.rt.report_fault("the saved game could not be written to the store HRX");
    return false;
}

void load_game_variables_populate(Game& g) {
    KeyValueStore& so = g.rt.open_store("HRX");
    auto saved_scene = so.get("save_scene_name");
    // The stored name is checked against the art's scene frames, since gui_stuff will jump to it
    // as a label.
    if (saved_scene && g.is_scene_frame(*saved_scene)) {
        g.scene_name = *saved_scene;
    } else {
        g.scene_name = g.first_scene();
        g.rt.report_fault("the store HRX names no scene under \"save_scene_name\"; the game starts at " +
                          *g.scene_name);
    }
    g.game_state = so.get("save_game_state");
}

void new_game_variables_populate(Game& g) { g.scene_name = g.first_scene(); }

void mutestatus(Game& g) {
    // The volume is a two-way switch between 0 and 100; another value would be left as it is.
    if (g.newvol == 100) {
        g.newvol = 0;
        setVol(g, 0);
    } else if (g.newvol == 0) {
        g.newvol = 100;
        setVol(g, 100);
    }
    remember_sound_setting(g);
    show_mute_icon(g);
}

// Levels run from 0 to 100 and the runtime takes 0 to 1. Dividing by 100.0 keeps the fraction: 50
// gives 0.5, where whole-number division would give 0.
void setVol(Game& g, int level) { g.rt.set_volume(level / 100.0); }

void handleActivate(Game& g) {
    // Taken from newvol, which handleDeactivate leaves untouched, so a muted game comes back
    // muted.
    setVol(g, g.newvol);
    g.rt.set_frame_rate(12);
}

void handleDeactivate(Game& g) {
    setVol(g, 0);
    // One frame in a hundred seconds, which all but halts the timeline until handleActivate
    // restores the rate.
    g.rt.set_frame_rate(0.01);
}

// Does nothing when there is no current scene or it has no initialise step.
void initialise_scene(Game& g) {
    if (const SceneEntry* scene = g.current_scene())
        if (scene->initialise) scene->initialise(g);
}

}  // namespace hrx::game
