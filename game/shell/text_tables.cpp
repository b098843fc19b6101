#include "game/shell/text_tables.hpp"

#include <nlohmann/json.hpp>

#include "engine/file_read.hpp"
#include "game/shell/game.hpp"

namespace hrx::game {

using nlohmann::ordered_json;

void TextTable::add(const std::string& key, std::string text) {
    if (!texts_.count(key)) keys_.push_back(key);
    texts_[key] = std::move(text);
}

const std::string& TextTable::get(const std::string& key) const {
    static const std::string none;
    auto it = texts_.find(key);
    return it == texts_.end() ? none : it->second;
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

const std::vector<std::string>& dialogue_keys() {
    static const std::vector<std::string> keys = {
        "branch_not_used", "axe_not_used", "bucket_not_used", "water_not_used", "bucket_not_available",
        "axe_not_available", "key_not_used", "crate_high", "hammer_not_used", "not_ready_to_climb",
        "meat_not_used", "s3_not_ready_to_climb", "s3_cant_take_that_torch", "s3axe_not_used",
        "s3_need_to_light_that_torch", "door_is_closed", "need_to_clear_stuff", "s3_lever_is_stuck",
        "s3_switch_is_broken", "s3_switch1_no_use", "out_of_reach", "s4_stone_is_loose",
        "s4_danger_from_blades", "not_with_hands", "who_is_this_archer", "s5_guard_up_there",
        "s5_walls_not_thick", "s6_something_under_the_stone", "s6_bird_has_key", "s6_vines_useful",
        "s6_archer_useful", "s6_strange_design_on_door", "s7_huge_mirror", "s7_untie_thief",
        "s7_need_lockpick", "s8_maze_door_closed", "s9_stuff_too_high", "s9_all_stuff_not_taken",
        "s9_not_going_in_machine_room", "s9_machine_needs_power", "s9_machine_needs_parts",
        "s9_apprentice_not_helping", "s9_funny_door", "s10_telescope_point", "s11_blue_lamp",
        "s11_book_stand", "s11_book_is_blank", "s11_not_mixing_yet", "s11_not_interested_in_bones",
        "s11_try_potion", "s12_mirrors_incorrect", "s12_not_ready_for_wizard", "s12_power_gun",
        "s13_need_to_attack", "guard_on_duty", "nothing_more", "guard_will_see"};
    return keys;
}

const std::vector<std::string>& item_ids_and_empty() {
    static const std::vector<std::string> keys = {
        "empty", "axe", "empty_bucket", "filled_bucket", "charcoal", "branch", "key1", "key2",
        "hammer_and_nails", "meat", "s3key1", "s3key2", "s3unlittorch", "s3littorch", "s3axe", "s3lever",
        "s3oilcan", "s3squarekey", "s4key1", "s4rope", "s4hammerchisel", "s4spear", "s5bowarrow",
        "s5key2", "s5key1", "s5littorch", "s5stone", "s5ironbar", "s5keyring", "s5hammerchisel",
        "s5rope", "s6key", "s6worm", "s6crab", "s6vine", "s6dagger", "s7ironbar", "s7lockpick",
        "s7glass", "s9candle", "s9coal", "s9key", "s9wand", "s9gears", "s10key", "s10cheese",
        "s10discs", "s10rat", "s10key1", "s11redflask", "s11blueflask", "s11yellowflask",
        "s11whiteflask", "s11candle", "s11book", "s11bone", "s11greenpotion", "s11orangepotion",
        "s11purplepotion", "s11paper", "s12cutters", "s12greengem", "s12redgem", "s12spellcards",
        "s12key"};
    return keys;
}

const std::vector<std::string>& scene_ids() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out;
        for (int n = 1; n <= 13; ++n) out.push_back(scene_id(n));
        return out;
    }();
    return ids;
}

const std::vector<std::string>& instruction_keys() {
    static const std::vector<std::string> keys = {
        "hero_defeated", "s13_battle_how_to", "s2_wall_closet_puzzle", "s3_exit_puzzle", "s4_blade_puzzle",
        "s5_9lock_puzzle", "s6_polygon_lock_puzzle", "s7_clock_puzzle", "s7_exit_puzzle", "s9_hanoi_puzzle",
        "s9_crane_puzzle", "s10_discs_puzzle", "s10_telescope_control_puzzle", "s10_exit_puzzle",
        "s11_circuit_puzzle", "s12_painting1_puzzle", "s12_gg_puzzle", "s12_painting2_puzzle", "s12_rg_puzzle",
        "s12_exit_puzzle"};
    return keys;
}

const std::vector<std::string>& ui_keys() {
    static const std::vector<std::string> keys = {
        "game_title", "new_game", "load_game", "how_to_play", "more_games", "intro1", "intro2", "intro3",
        "intro4", "intro5", "intro6", "intro7", "intro8", "how_to_play_text", "tap_to_continue",
        "hint_main_menu", "hint_back_to_game", "lose_title", "retry", "win_title", "next_scene",
        "last_message_1", "last_message_2", "last_message_3", "ending_missing", "back_to_menu",
        "inventory_title", "inventory_empty_slot", "pickup_title", "close", "ok"};
    return keys;
}

namespace {

// How many lines an entry may have.
struct LineRule {
    int min;
    int max;
};

LineRule objectives_lines(const std::string& scene) {
    if (scene == "scene_03" || scene == "scene_05" || scene == "scene_07") return {3, 3};
    if (scene == "scene_13") return {1, 1};
    return {2, 2};
}

LineRule hints_lines(const std::string& scene) { return scene == "scene_01" ? LineRule{1, 1} : LineRule{2, 2}; }

LineRule instruction_lines(const std::string& key) {
    if (key == "s13_battle_how_to") return {1, 1};
    if (key == "hero_defeated") return {3, 3};
    return {2, 2};
}

struct TableReader {
    const std::string& file;
    const ordered_json& doc;
    std::vector<std::string>& faults;

    const ordered_json* table(const std::string& name) {
        if (!doc.contains(name) || !doc[name].is_object()) {
            faults.push_back(file + ": \"" + name + "\" is missing or is not an object of key: text");
            return nullptr;
        }
        return &doc[name];
    }

    // Adds `key` of `name` to `out` when present, a text, and of the right length.
    void entry(const ordered_json& t, const std::string& name, const std::string& key, LineRule rule,
               TextTable& out) {
        auto where = file + ": " + name + " \"" + key + "\"";
        if (!t.contains(key)) return faults.push_back(where + " is missing");
        if (!t[key].is_string()) return faults.push_back(where + " must be a text");
        std::string text = t[key].get<std::string>();
        int lines = static_cast<int>(split_lines(text).size());
        if (lines < rule.min || lines > rule.max) {
            std::string want = rule.min == rule.max ? std::to_string(rule.min) : std::to_string(rule.min) + " or " +
                                                                                     std::to_string(rule.max);
            faults.push_back(where + " has " + std::to_string(lines) + " lines, it must have " + want);
        }
        out.add(key, std::move(text));
    }

    void fill(const std::string& name, const std::vector<std::string>& keys, LineRule (*rule)(const std::string&),
              TextTable& out) {
        if (const ordered_json* t = table(name))
            for (auto& k : keys) entry(*t, name, k, rule(k), out);
    }
};

LineRule one_line(const std::string&) { return {1, 1}; }
LineRule one_or_two_lines(const std::string&) { return {1, 2}; }
LineRule any_lines(const std::string&) { return {1, 1000}; }

}  // namespace

GameTexts read_game_texts(const std::string& file, std::vector<std::string>& faults) {
    GameTexts out;
    std::string text, why;
    FileRead read = read_file(file, text, why);
    if (read != FileRead::Ok) {
        faults.push_back(file + ": cannot be read (" + (read == FileRead::Missing ? "no such file" : why) + ")");
        return out;
    }
    ordered_json doc;
    try {
        doc = ordered_json::parse(text);
    } catch (const ordered_json::exception& e) {
        faults.push_back(file + ": not valid JSON, " + describe_json_error(e));
        return out;
    }
    if (!doc.is_object()) {
        faults.push_back(file + ": must be a JSON object");
        return out;
    }
    TableReader r{file, doc, faults};
    r.fill("dialogue_array", dialogue_keys(), one_or_two_lines, out.dialogue_array);
    r.fill("inventory_item_info", item_ids_and_empty(), one_line, out.inventory_item_info);
    // Titles and objectives are filled scene by scene, then the hints.
    const ordered_json* titles = r.table("scene_title_array");
    const ordered_json* objectives = r.table("scene_objectives_array");
    for (auto& id : scene_ids()) {
        if (titles) r.entry(*titles, "scene_title_array", id, {1, 1}, out.scene_title_array);
        if (objectives) r.entry(*objectives, "scene_objectives_array", id, objectives_lines(id), out.scene_objectives_array);
    }
    r.fill("hints_array", scene_ids(), hints_lines, out.hints_array);
    r.fill("instructions_array", instruction_keys(), instruction_lines, out.instructions_array);
    r.fill("ui", ui_keys(), any_lines, out.ui);
    return out;
}

}  // namespace hrx::game
