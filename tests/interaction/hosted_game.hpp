#pragma once

// The game running headless under the automation driver, on a copy of the
// game movie that holds the shell's parts and only the parts a test names,
// with the scene and puzzle units the test chooses, so that work elsewhere in
// the game does not enter the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "automation/driver.hpp"
#include "automation/headless_host.hpp"
#include "game/scenes/puzzle_list.hpp"
#include "game/scenes/scene_list.hpp"
#include "game/shell/game.hpp"
#include "platform/headless/headless_platform.hpp"

namespace hrx::game::test {

namespace fs = std::filesystem;

struct HostedGameOptions {
    // Parts of the shipped game movie ("parts/scene02.json") beside the shell's.
    std::vector<std::string> parts;
    // Library files of the test's own, copied in beside them.
    std::vector<fs::path> test_parts;
    std::vector<SceneUnit> scenes;
    std::vector<PuzzleUnit> puzzles;
    std::map<std::string, std::string> save;  // the store "HRX" before launch
};

class HostedGame {
  public:
    explicit HostedGame(HostedGameOptions options);
    ~HostedGame();

    // Runs driver commands, one a line; each answer must be ok.
    std::vector<nlohmann::json> script(const std::string& lines);
    // Runs a script file, leaving out its screenshots.
    std::vector<nlohmann::json> script_file(const fs::path& file);
    nlohmann::json run(const std::string& command) { return script(command + "\n").at(0); }

    nlohmann::json get(const std::string& path) { return run("get " + path); }
    nlohmann::json field(const std::string& name) { return run("field " + name).at("value"); }
    bool on_stage(const std::string& field_name) { return field(field_name).at("on_stage"); }
    std::vector<std::string> sounds();

    Game& game() { return *game_; }
    Runtime& rt() { return *rt_; }

  private:
    HostedGameOptions options_;
    fs::path dir_;
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<HeadlessHost> host_;
    std::unique_ptr<Runtime> rt_;
    std::unique_ptr<Game> game_;
    std::ostringstream out_, err_;
    std::unique_ptr<Driver> driver_;
    int runs_ = 0;
};

}  // namespace hrx::game::test
