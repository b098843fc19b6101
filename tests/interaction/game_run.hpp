#pragma once

// The game running headless under the automation driver with the shell and
// the scenes a test names only (a copy of the game movie holding their art),
// so that verbs and scenes are tapped through real hit-testing and scenes
// being built elsewhere stay out of the test.

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "automation/driver.hpp"
#include "automation/headless_host.hpp"
#include "game/scenes/puzzle_list.hpp"
#include "game/scenes/scene_list.hpp"
#include "game/shell/game.hpp"
#include "platform/headless/headless_platform.hpp"

namespace hrx::game::test {

// What a run holds beside the shell's art: scene 1 unless a test says otherwise.
struct GameRunSetup {
    std::vector<std::string> scene_parts;  // library files, "parts/scene01.json"
    std::vector<SceneUnit> scenes;
    std::vector<PuzzleUnit> puzzles;
};
GameRunSetup scene_01_only();

class GameRun {
  public:
    explicit GameRun(GameRunSetup setup = scene_01_only());
    ~GameRun();

    // Runs driver commands, one a line; each answer must be ok.
    std::vector<nlohmann::json> script(const std::string& lines);
    // One command's answer.
    nlohmann::json run(const std::string& command) { return script(command + "\n").at(0); }
    // Runs a script file line by line, leaving out screenshots; every
    // command with its answer.
    std::vector<std::pair<std::string, nlohmann::json>> run_file(const std::filesystem::path& file);

    // The main menu's new game, as far as scene 1 with its start screen closed.
    void enter_scene_01();

    // Gives the player `item` and selects it in the inventory panel.
    void select(const std::string& item);

    Game& game() { return *game_; }
    Runtime& rt() { return *rt_; }
    std::vector<std::string> sounds();
    std::string label(const std::string& path) { return run("get " + path)["label"]; }

  private:
    std::filesystem::path dir_;
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<HeadlessHost> host_;
    std::unique_ptr<Runtime> rt_;
    std::unique_ptr<Game> game_;
    std::vector<SceneUnit> scenes_;
    std::vector<PuzzleUnit> puzzles_;
    std::ostringstream out_, err_;
    std::unique_ptr<Driver> driver_;
    int runs_ = 0;
};

// The answer to the first command that starts with `prefix`.
nlohmann::json answer_to(const std::vector<std::pair<std::string, nlohmann::json>>& answers,
                         const std::string& prefix);

}  // namespace hrx::game::test
