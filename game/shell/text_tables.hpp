#pragma once

// The game's texts: the six lookup tables that start-up fills and the screen
// texts of the menus and panels, read from one file so that the game can be
// translated.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/asset_files.hpp"
#include "game/scene_entry.hpp"

namespace hrx::game {

// Keys in the order they were filled; each key holds one text.
class TextTable {
  public:
    void add(const std::string& key, std::string text);
    bool has(const std::string& key) const { return texts_.count(key) != 0; }
    // The text under `key`, or "" when there is none.
    const std::string& get(const std::string& key) const;
    const std::vector<std::string>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

  private:
    std::vector<std::string> keys_;
    std::map<std::string, std::string> texts_;
};

struct GameTexts {
    TextTable dialogue_array;
    TextTable inventory_item_info;
    TextTable scene_title_array;
    TextTable scene_objectives_array;
    TextTable hints_array;
    TextTable instructions_array;
    TextTable lose_cause_array;
    TextTable message_array;  // lines puzzle panels show as they are played
    TextTable ui;
    // The words the art draws in its text fields ("S9_CRATE_PUZZLE.s9p_title"),
    // in a language other than the art's own English.
    TextTable art_texts;
};

// Every table of GameTexts by its name in the text files.
inline constexpr std::pair<const char*, TextTable GameTexts::*> kTextTables[] = {
    {"dialogue_array", &GameTexts::dialogue_array},
    {"inventory_item_info", &GameTexts::inventory_item_info},
    {"scene_title_array", &GameTexts::scene_title_array},
    {"scene_objectives_array", &GameTexts::scene_objectives_array},
    {"hints_array", &GameTexts::hints_array},
    {"instructions_array", &GameTexts::instructions_array},
    {"lose_cause_array", &GameTexts::lose_cause_array},
    {"message_array", &GameTexts::message_array},
    {"ui", &GameTexts::ui},
    {"art_texts", &GameTexts::art_texts},
};

// No shipped text comes near this; a longer one is refused at load, so that
// drawing a text never takes long.
inline constexpr std::size_t kMaxTextBytes = 4096;
// The lines an intro page's caption holds, one text field each.
inline constexpr int kIntroCaptionLines = 3;

// The keys of the screens around the scenes.
const std::vector<std::string>& ui_keys();

// What the game needs of the text file, gathered from its scenes.
struct TextNeeds {
    std::vector<TextKey> dialogue;      // one or two lines unless given
    std::vector<std::string> items;     // "empty" first
    std::vector<TextKey> instructions;  // two lines unless given
    std::vector<std::string> lose_causes;
    std::vector<std::string> messages;
    struct Scene {
        std::string id;
        int objective_lines;
        int hint_lines;
    };
    std::vector<Scene> scenes;
};
TextNeeds text_needs(const std::vector<SceneEntry>& scenes);

// Reads the text file: every entry of each table, in the file's order.
// Every needed key that is missing or has the wrong line count, and every
// malformed entry, is added to `faults`, one line each naming the file;
// what is sound is kept.
GameTexts read_game_texts(const std::string& file, const TextNeeds& needs, std::vector<std::string>& faults,
                          const AssetFiles& files = local_files());

std::vector<std::string> split_lines(const std::string& text);

}  // namespace hrx::game
