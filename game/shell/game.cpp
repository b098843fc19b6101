#include "game/shell/game.hpp"

#include <algorithm>
#include <cstdio>

namespace hrx::game {

using nlohmann::json;

std::shared_ptr<Clip> Game::create_clip(const std::string& cls, const std::string& name) {
    auto c = rt.create_clip(movie(), cls);
    c->set_name(name);
    return c;
}

DisplayObject* Game::object(const std::string& name) const { return timeline ? timeline->find(name) : nullptr; }

Clip* Game::clip(const std::string& name) const { return timeline ? timeline->clip(name) : nullptr; }

const SceneUnit* Game::scene_unit(const std::string& id) const {
    for (const SceneUnit& s : *scene_units)
        if (s.id == id) return &s;
    return nullptr;
}

std::string Game::status_of(const std::string& f) const {
    auto it = status.find(f);
    return it == status.end() ? "" : it->second;
}

Clip* Game::puzzle(const std::string& f) const {
    auto it = puzzles.find(f);
    return it == puzzles.end() ? nullptr : it->second.get();
}

void Game::goto_label(const std::string& label) { timeline->goto_and_stop(label); }

void Game::show_on_top(const std::shared_ptr<Clip>& obj) {
    if (obj) timeline->add_child(obj);
}

void Game::remove_from_display(const DisplayObject& obj) { timeline->remove_child(obj); }

void Game::play_sound(const char* sound) { rt.play_sound(kMovie, sound); }

void Game::set_text(Clip& owner, const std::string& name, const std::string& text) const {
    if (TextField* t = owner.text(name)) t->set_text(text);
    else rt.report_fault("clip " + owner.name() + " (" + owner.class_name() + ") has no text field \"" + name + "\"");
}

std::string scene_id(int number) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "scene_%02d", number);
    return buf;
}

std::string scene_after(const std::string& id) {
    for (int n = 1; n < 13; ++n)
        if (scene_id(n) == id) return scene_id(n + 1);
    return "";
}

bool is_scene_id(const std::string& text) {
    for (int n = 1; n <= 13; ++n)
        if (scene_id(n) == text) return true;
    return false;
}

namespace {

json table_json(const TextTable& t) {
    json out = json::object();
    for (auto& k : t.keys()) out[k] = t.get(k);
    return out;
}

json optional_text(const std::optional<std::string>& v) { return v ? json(*v) : json(nullptr); }

json clip_json(const std::shared_ptr<Clip>& c) {
    if (!c) return nullptr;
    return {{"class", c->class_name()}, {"label", c->current_label()}, {"on_stage", c->on_stage()}};
}

// The scene state fields the scenes use; unset ones read as null.
const std::vector<std::string>& scene_state_fields() {
    static const std::vector<std::string> names = {
        "torch_status",      "bell_status",        "s4_blade_timer",   "jaildoor_status",
        "belldoor_status",   "s7door_status",      "clock_time",       "s8_frames_array",
        "s8_switch_position_array", "maze_room_number", "back_room_number", "maze_array",
        "coal_status",       "machine_status",     "disc_puzzle_status", "book_status",
        "s11_container_array", "s12_mirror_array", "s12_mirror_position", "painting1_status",
        "painting2_status",  "red_gem_status",     "green_gem_status", "green_gun_puzzle",
        "red_gun_puzzle",    "hero_life_counter",  "wizard_life_counter", "random_spell",
        "battle_start_timer"};
    return names;
}

}  // namespace

std::optional<json> Game::field(const std::string& name) const {
    if (name == "scene_name") return optional_text(scene_name);
    if (name == "game_state") return optional_text(game_state);
    if (name == "newvol") return newvol;
    if (name == "gameloop_soundchannel") return gameloop_soundchannel;
    if (name == "item_loaded") return item_loaded;
    if (name == "inventory_items_array") return inventory_items_array;
    if (name == "inventory_item_count") return inventory_item_count ? json(*inventory_item_count) : json(nullptr);
    if (name == "hint_possible") return hint_possible;
    if (name == "gameloop") return "GAMELOOP";
    if (name == "select_sound") return "SELECT";
    if (name == "tada_sound") return "TADA";
    if (name == "dialogue_sound") return "HIGHLIGHT";
    if (name == "so") return "HRX";
    const std::map<std::string, const TextTable*> tables = {
        {"dialogue_array", &dialogue_array},         {"inventory_item_info", &inventory_item_info},
        {"scene_title_array", &scene_title_array},   {"scene_objectives_array", &scene_objectives_array},
        {"hints_array", &hints_array},               {"instructions_array", &instructions_array}};
    if (auto t = tables.find(name); t != tables.end()) return table_json(*t->second);
    const std::map<std::string, const std::shared_ptr<Clip>*> clips = {
        {"inventory_panel", &inventory_panel},
        {"pick_up_panel", &pick_up_panel},
        {"dialogue_panel", &dialogue_panel},
        {"lose_panel", &lose_panel},
        {"win_panel", &win_panel},
        {"maze_travel", &maze_travel},
        {"scene_connection_screen", &scene_connection_screen},
        {"hint_screen", &hint_screen},
        {"last_message", &last_message},
        {"instructions_screen", &instructions_screen},
        {"inside_movie", &inside_movie}};
    if (auto c = clips.find(name); c != clips.end()) return clip_json(*c->second);
    if (auto p = puzzles.find(name); p != puzzles.end()) return clip_json(p->second);
    if (auto s = status.find(name); s != status.end()) return s->second;
    if (auto n = numbers.find(name); n != numbers.end()) return n->second;
    if (auto l = text_lists.find(name); l != text_lists.end()) return l->second;
    if (auto l = number_lists.find(name); l != number_lists.end()) return l->second;
    if (auto t = timers.find(name); t != timers.end()) return json{{"timer", rt.timer_running(t->second)}};
    const auto& known = scene_state_fields();
    if (std::find(known.begin(), known.end(), name) != known.end()) return json(nullptr);
    return std::nullopt;
}

json Game::inventory() const { return {{"items", inventory_items_array}, {"selected", item_loaded}}; }

}  // namespace hrx::game
