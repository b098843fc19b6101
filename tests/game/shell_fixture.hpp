#pragma once

// The game shell running headless under the automation driver, on a copy of
// the game movie that holds only the shell's art, with scene units of the
// test's own that log what the shell asks of them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "automation/driver.hpp"
#include "automation/headless_host.hpp"
#include "game/shell/game.hpp"
#include "platform/headless/headless_platform.hpp"

namespace hrx::game::test {

namespace fs = std::filesystem;

struct ShellOptions {
    std::string arch = "x86_64";
    bool with_ending = true;
    std::string settings;                      // "" : the shipped settings file
    std::map<std::string, std::string> save;  // the store "HRX" before launch
};

class ShellRun {
  public:
    explicit ShellRun(ShellOptions options = {});
    ~ShellRun();

    // Runs driver commands; each answer must be ok. Returns the answers.
    std::vector<nlohmann::json> script(const std::string& lines);
    // Runs one command that must fail; returns its error text.
    std::string failing(const std::string& command);

    Game& game() { return *game_; }
    Runtime& rt() { return *rt_; }
    HeadlessPlatform& platform() { return *platform_; }
    std::string label() { return game_->timeline->current_label(); }
    bool shown(const std::shared_ptr<Clip>& c) { return c && c->parent() == game_->timeline.get(); }
    std::string stored(const std::string& key);

    // What the scene units were asked to do, in order ("initialise scene_03").
    std::vector<std::string> calls;
    std::vector<SceneUnit> scenes;

  private:
    fs::path dir_;
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<HeadlessHost> host_;
    std::unique_ptr<Runtime> rt_;
    std::unique_ptr<Game> game_;
    std::ostringstream out_, err_;
    std::unique_ptr<Driver> driver_;
    std::vector<PuzzleUnit> no_puzzles_;
    int runs_ = 0;
};

}  // namespace hrx::game::test
