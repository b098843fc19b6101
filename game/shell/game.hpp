#pragma once

// GameTimeline's state: the fields every part of the game reads and writes,
// the shared panels, screens and puzzle clips made at frame 1, and small
// helpers to reach the objects on the timeline.

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clip.hpp"
#include "engine/inspect.hpp"
#include "engine/runtime.hpp"
#include "game/scene_entry.hpp"
#include "game/shell/settings.hpp"
#include "game/shell/text_tables.hpp"

namespace hrx::game {

inline constexpr const char* kMovie = "HRX_Android";
inline constexpr const char* kRootClass = "GameTimeline";

struct InteractionState;

// What the interaction layer does for the shell, set with the game's code.
struct InteractionHooks {
    std::function<void(Game&)> create_panels;   // at frame 1
    std::function<void(Game&)> show_inv_icon;   // the icon at item_loaded
    std::function<void(Game&)> open_inventory;  // the icon's tap
};

class Game : public Inspector {
  public:
    explicit Game(Runtime& runtime) : rt(runtime) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() override;

    Runtime& rt;

    // The scenes and hosted clips this game plays, from the units it was given.
    std::vector<SceneEntry> scenes;
    std::vector<HostedEntry> hosted_clips;
    const SceneEntry* scene_entry(const std::string& id) const;
    const SceneEntry* current_scene() const { return scene_name ? scene_entry(*scene_name) : nullptr; }
    // The scene frames of GameTimeline, in order: its labels between
    // "gui_stuff" and "credits" (a frame without a unit shows its start screen).
    std::vector<std::string> scene_frames() const;
    bool is_scene_frame(const std::string& label) const;
    // The scene frame after `id`, "" after the last.
    std::string scene_after(const std::string& id) const;
    std::string first_scene() const;

    std::shared_ptr<InteractionState> interaction_state;
    InteractionHooks interaction_hooks;

    // The game timeline itself, known from its frame 1 on.
    std::shared_ptr<Clip> timeline;

    // Flow and saving.
    std::optional<std::string> scene_name;
    std::optional<std::string> game_state;
    int newvol = 100;
    SoundChannel gameloop_soundchannel = 0;
    GameSettings settings;

    // Inventory.
    std::string item_loaded = "empty";
    std::vector<std::string> inventory_items_array;
    std::optional<int> inventory_item_count;
    std::string hint_possible = "yes";

    // The six text tables and the screen texts, in the player's language
    // (game/shell/language.hpp).
    std::string language = "en";
    GameTexts texts;
    // The tables of each shipped language as the load's check read them,
    // taken by the first load of the texts instead of reading them again.
    std::map<std::string, GameTexts> texts_read_at_load;
    TextTable& dialogue_array = texts.dialogue_array;
    TextTable& inventory_item_info = texts.inventory_item_info;
    TextTable& scene_title_array = texts.scene_title_array;
    TextTable& scene_objectives_array = texts.scene_objectives_array;
    TextTable& hints_array = texts.hints_array;
    TextTable& instructions_array = texts.instructions_array;
    TextTable& lose_cause_array = texts.lose_cause_array;
    const std::string& ui(const std::string& key) const { return texts.ui.get(key); }

    // Shared objects, in the order frame 1 makes them.
    std::shared_ptr<Clip> inventory_panel, pick_up_panel, dialogue_panel;
    std::shared_ptr<Clip> lose_panel, win_panel;
    std::shared_ptr<Clip> link_panel;  // the address of a link no browser opened
    std::shared_ptr<Clip> scene_connection_screen, hint_screen, last_message, instructions_screen;
    std::map<std::string, std::shared_ptr<Clip>> puzzles;  // hosted clips and overlays, by field name
    std::shared_ptr<Clip> inside_movie;                    // the ending, while shown

    // The signs over the hero (game/shell/hero_signs.hpp).
    std::shared_ptr<Clip> hero_hm, hero_busy_mark;
    double hero_hm_until = 0;  // the game clock's ms at which the "?" goes

    // What can be tapped, shown on request (game/shell/hotspots.hpp).
    std::shared_ptr<Clip> reveal_btn, hotspot_layer;
    bool hotspots_setting = true;
    bool hotspots_held = false;
    std::vector<std::pair<std::weak_ptr<DisplayObject>, Point>> hotspot_marks;

    // Scene state. A status field never set is absent.
    std::map<std::string, std::string> status;
    std::map<std::string, long long> numbers;
    std::map<std::string, std::vector<std::string>> text_lists;
    std::map<std::string, std::vector<long long>> number_lists;
    std::map<std::string, TimerId> timers;  // s4_blade_timer, battle_start_timer, ...

    // Timers a scene owns: a tick after the scene's frame was left stops
    // the timer instead of running `on_tick`; leaving the frame stops them all.
    void start_scene_timer(const std::string& name, double ms, std::function<void()> on_tick);
    void stop_scene_timer(const std::string& name);
    bool scene_timer_running(const std::string& name) const;
    void stop_scene_timers();

    // Lose and win panels waiting for their delay.
    std::vector<TimerId> pending_panel_timers;
    // Why the pending loss came: the first lose declared holds until the
    // scene is left or retried.
    std::string lose_cause;

    // What waits while the hint screen is up: the scene frame's objects and
    // the scene's timers, pending panels included.
    std::vector<std::weak_ptr<DisplayObject>> held_objects;
    std::vector<TimerId> held_timers;

    // Helpers.
    const MovieInstance& movie() const { return *rt.movie(kMovie); }
    std::shared_ptr<Clip> create_clip(const std::string& cls, const std::string& name);
    // A named child of the game timeline (on the current frame or added by code).
    DisplayObject* object(const std::string& name) const;
    Clip* clip(const std::string& name) const;
    // The status field as a text, "" when never set.
    std::string status_of(const std::string& field) const;
    // A puzzle or close-up clip by its field name.
    Clip* puzzle(const std::string& field) const;
    // The clip a field of GameTimeline holds (a panel, a screen, a puzzle), or nullptr.
    Clip* field_clip(const std::string& field) const;
    // The class of the clip a shell field holds ("lose_panel": LOSE_PANEL), "" for none.
    std::string shell_field_class(const std::string& field) const;
    // A text of a table, with a fault reported for a key it lacks.
    const std::string& text(const TextTable& table, const char* table_name, const std::string& key) const;
    void goto_label(const std::string& label);
    void show_on_top(const std::shared_ptr<Clip>& obj);
    // Removing a panel or close-up shows the first message panel waiting for it.
    void remove_from_display(const DisplayObject& obj);

    // Two panels never stack: a message panel asked for while the inventory,
    // another message panel or a close-up is up waits until it closes. The
    // clips `besides` do not hold it back (its own panel, whose content it
    // replaces; the close-up whose tap asked for it). Waiting ones come in
    // the order they were asked for; leaving or retrying the scene drops them.
    bool panel_up(std::initializer_list<const Clip*> besides = {}) const;
    void show_when_free(std::initializer_list<const Clip*> besides, std::function<void()> show);
    std::vector<std::function<void()>> waiting_panels;
    void play_sound(const char* sound);
    void play_select() { play_sound("SELECT"); }
    void play_tada() { play_sound("TADA"); }
    void play_dialogue() { play_sound("HIGHLIGHT"); }
    void play_lose() { play_sound("LOSE_STING"); }
    void play_win() { play_sound("WIN_CHIME"); }
    // Sets a text field of a clip, reporting a missing one.
    void set_text(Clip& owner, const std::string& field, const std::string& text) const;

    // Inspector.
    std::optional<nlohmann::json> field(const std::string& name) const override;
    DisplayObject* field_object(const std::string& name) const override;
    nlohmann::json inventory() const override;
    std::vector<Mark> marks() const override;
};

}  // namespace hrx::game
