#pragma once

// The game's texts: the six lookup tables that frame 2 fills and the screen
// texts of the menus and panels, read from one file so that the game can be
// translated.

#include <map>
#include <string>
#include <vector>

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
    TextTable ui;
};

// Every key the code passes to each table, in the order frame 2 fills them.
const std::vector<std::string>& dialogue_keys();
const std::vector<std::string>& item_ids_and_empty();
const std::vector<std::string>& scene_ids();
const std::vector<std::string>& instruction_keys();
const std::vector<std::string>& ui_keys();

// Reads the text file. Every missing key, wrong line count or malformed entry
// is added to `faults`, one line each naming the file; what is sound is kept.
GameTexts read_game_texts(const std::string& file, std::vector<std::string>& faults);

std::vector<std::string> split_lines(const std::string& text);

}  // namespace hrx::game
