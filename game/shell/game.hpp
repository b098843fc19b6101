#pragma once

// GameTimeline's state: the fields every part of the game reads and writes,
// the shared panels, screens and puzzle clips made at frame 1, and small
// helpers to reach the objects on the timeline.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clip.hpp"
#include "engine/inspect.hpp"
#include "engine/runtime.hpp"
#include "game/scenes/puzzle_list.hpp"
#include "game/scenes/scene_list.hpp"
#include "game/shell/settings.hpp"
#include "game/shell/text_tables.hpp"

namespace hrx::game {

inline constexpr const char* kMovie = "HRX_Android";
inline constexpr const char* kRootClass = "GameTimeline";

class Game : public Inspector {
  public:
    explicit Game(Runtime& runtime) : rt(runtime) {}

    Runtime& rt;

    // The scene and puzzle units this game plays (the built ones, or a
    // test's own).
    const std::vector<SceneUnit>* scene_units = &all_scenes();
    const std::vector<PuzzleUnit>* puzzle_units = &all_puzzles();
    const SceneUnit* scene_unit(const std::string& id) const;
    const SceneUnit* current_scene_unit() const { return scene_name ? scene_unit(*scene_name) : nullptr; }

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

    // The six text tables and the screen texts.
    GameTexts texts;
    TextTable& dialogue_array = texts.dialogue_array;
    TextTable& inventory_item_info = texts.inventory_item_info;
    TextTable& scene_title_array = texts.scene_title_array;
    TextTable& scene_objectives_array = texts.scene_objectives_array;
    TextTable& hints_array = texts.hints_array;
    TextTable& instructions_array = texts.instructions_array;
    const std::string& ui(const std::string& key) const { return texts.ui.get(key); }

    // Shared objects, in the order frame 1 makes them.
    std::shared_ptr<Clip> inventory_panel, pick_up_panel, dialogue_panel;
    std::shared_ptr<Clip> lose_panel, win_panel;
    std::shared_ptr<Clip> maze_travel;  // only when the art has MAZE_TRAVEL
    std::shared_ptr<Clip> scene_connection_screen, hint_screen, last_message, instructions_screen;
    std::map<std::string, std::shared_ptr<Clip>> puzzles;  // by field name
    std::shared_ptr<Clip> inside_movie;                    // the ending, while shown

    // Scene state. A status field never set is absent.
    std::map<std::string, std::string> status;
    std::map<std::string, long long> numbers;
    std::map<std::string, std::vector<std::string>> text_lists;
    std::map<std::string, std::vector<int>> number_lists;
    std::map<std::string, TimerId> timers;  // s4_blade_timer, battle_start_timer, ...

    // Lose and win panels waiting for their delay.
    std::vector<TimerId> pending_panel_timers;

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
    void goto_label(const std::string& label);
    void show_on_top(const std::shared_ptr<Clip>& obj);
    void remove_from_display(const DisplayObject& obj);
    void play_sound(const char* sound);
    void play_select() { play_sound("SELECT"); }
    void play_tada() { play_sound("TADA"); }
    void play_dialogue() { play_sound("HIGHLIGHT"); }
    // Sets a text field of a clip, reporting a missing one.
    void set_text(Clip& owner, const std::string& field, const std::string& text) const;

    // Inspector.
    std::optional<nlohmann::json> field(const std::string& name) const override;
    nlohmann::json inventory() const override;
};

// Scene ids in order, and the label of the scene after `id` ("" after the last).
std::string scene_id(int number);
std::string scene_after(const std::string& id);
bool is_scene_id(const std::string& text);

}  // namespace hrx::game
