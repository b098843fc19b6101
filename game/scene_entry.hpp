#pragma once

// What the shell knows of a scene and of a hosted clip: their ids, what the
// shell runs on entering a scene frame and on a retry, and the text keys
// they need of the text file. The scene units (game/interaction/scene_unit.hpp)
// are made into these; the shell knows no scene by name.
//
// Entering a scene frame from another frame: scene_name is set, the
// inventory icon is brought above the scene's art, the scene's timers of an
// earlier visit are stopped, the start screen is shown (which saves), then
// on_enter, initialise, after_enter run. A retry runs initialise alone.

#include <functional>
#include <string>
#include <vector>

namespace hrx::game {

class Game;

// A text key and how many lines its text has (0: as its table says).
struct TextKey {
    std::string key;
    int lines = 0;

    TextKey(const char* k) : key(k) {}
    TextKey(std::string k, int n = 0) : key(std::move(k)), lines(n) {}
};

// The texts a scene needs: its remarks, its puzzles' instructions, its
// items; its title, objectives and hint come under its id.
struct SceneTexts {
    std::vector<std::string> lose_causes;  // one line each, on the lose panel
    std::vector<std::string> messages;     // one line each, on a puzzle's panel
    std::vector<TextKey> dialogue;         // one or two lines unless given
    std::vector<TextKey> instructions;     // two lines unless given
    std::vector<std::string> items;
    int objective_lines = 0;  // 0: one to three
    int hint_lines = 0;
};

struct SceneEntry {
    std::string id;    // the label of its frame
    std::string hero;  // its hero clip, a child of GameTimeline ("" for none)
    std::function<void(Game&)> initialise;
    std::function<void(Game&)> on_enter;
    std::function<void(Game&)> after_enter;
    std::function<void(Game&)> instructions_closed;
    SceneTexts texts;
    std::vector<std::string> fields;  // its state and timers, which the driver reads by name
};

// A clip made once at frame 1 and kept in a field of GameTimeline.
struct HostedEntry {
    std::string field;
    std::string cls;
    // What Back taps while the clip is the topmost overlay: its close button,
    // or "" for the clip itself (an overlay without handlers swallows Back).
    std::string back_control = "close_btn";
};

}  // namespace hrx::game
