#pragma once

// The game running headless under the automation driver, on a copy of the
// game movie that holds the shell's parts and only the parts a test names,
// with the scene and puzzle units the test chooses, so that work elsewhere in
// the game does not enter the test. Objects are tapped through the same
// hit-testing a finger gets.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "automation/driver.hpp"
#include "automation/headless_host.hpp"
#include "game/interaction/scene_unit.hpp"
#include "game/shell/game.hpp"
#include "platform/headless/headless_platform.hpp"

namespace hrx::game::test {

namespace fs = std::filesystem;

struct GameFixtureOptions {
    // Every scene frame with a stand-in unit that only logs what the shell
    // asks of it into `calls`, in place of `scenes`: the fourth logs after
    // entering, the eighth before, the last when its instructions close.
    bool stand_in_scenes = false;
    std::string arch = "x86_64";
    std::uint64_t seed = 1;  // of the random source
    // Parts of the shipped game movie ("parts/scene02.json") beside the shell's.
    std::vector<std::string> parts;
    // Library files of the test's own, copied in beside them.
    std::vector<fs::path> test_parts;
    std::vector<SceneUnit> scenes;
    bool with_ending = true;
    std::string settings;                     // "" : the shipped settings file
    std::map<std::string, std::string> save;  // the store "HRX" before launch
    std::vector<double> random_draws;         // the random source's first draws, then its seeded sequence
    fs::path store_dir;                       // "" : a fresh folder; set, runs share their stores
    ScreenshotFn screenshot;                  // unset: the driver's screenshot command fails
    std::vector<std::string> languages;       // the device's preferred languages, best first
    bool browser = true;                      // false: no web browser takes an address
};

// Script lines: the inventory opened and its shown item taken for use.
inline const std::string kSelect = "tap inv_icon_btn\ntap inventory_panel.use_btn\n";
// Script lines: the instructions screen waited for, tapped away and gone.
inline const std::string kDropInstructions =
    "until instructions_screen frame 9 within 2000\ntap instructions_screen\n"
    "until instructions_screen off_stage within 2000\n";

// The scene frames of the shipped art, in order.
const std::vector<std::string>& art_scene_frames();
// The id of the n-th scene frame, counted from 1.
std::string scene(int n);
// `command` `n` times, a line each.
std::string times(const std::string& command, int n);

// What loading the game movie with these units and parts reports, without
// starting it: the art check, the name checks of the units, the text file.
std::vector<std::string> load_faults(const GameFixtureOptions& options);

// Scene 1 with its art and nothing else beside the shell.
GameFixtureOptions scene_01_only();
// Every part the shipped game movie includes beside the shell's: the movie
// as hrx plays it, once the test hands it every scene unit.
std::vector<std::string> whole_game_parts();

// Every command of a script file with its answer.
using FileAnswers = std::vector<std::pair<std::string, nlohmann::json>>;

class GameFixture {
  public:
    explicit GameFixture(GameFixtureOptions options = {});
    ~GameFixture();

    // Runs driver commands, one a line; each answer must be ok. Returns the answers.
    std::vector<nlohmann::json> script(const std::string& lines);
    // One command's answer.
    nlohmann::json run(const std::string& command) { return script(command + "\n").at(0); }
    // Runs a script file line by line, leaving out screenshots.
    FileAnswers run_file(const fs::path& file);
    // The commands of a script file, leaving out comments and screenshots.
    static std::vector<std::string> commands_of(const fs::path& file);
    // The commands of a script's numbered steps ("# 3. The crate..."), each
    // step's as one script; what comes before step 1 is left out.
    static std::map<int, std::string> numbered_steps(const fs::path& file);
    // The commands of the script's numbered steps `first` to `last`.
    static std::string steps_of(const fs::path& file, int first, int last);
    // Everything the rules read and bind of a unit's objects and their named
    // children, and the inventory: what a retry must bring back.
    nlohmann::json scene_state(const SceneUnit& unit);
    // Runs one command that must fail; returns its error text.
    std::string failing(const std::string& command);

    nlohmann::json get(const std::string& path) { return run("get " + path); }
    std::string label(const std::string& path = "GameTimeline") { return get(path)["label"]; }
    nlohmann::json field(const std::string& name) { return run("field " + name).at("value"); }
    bool on_stage(const std::string& field_name) { return field(field_name).at("on_stage"); }
    // The sounds played since the last call.
    std::vector<std::string> sounds();
    // The value under `key` in the store "HRX", "(none)" when there is none.
    std::string stored(const std::string& key);

    // The main menu's new game, as far as scene 1 with its start screen closed.
    void enter_scene_01();
    // A scene's from_save.txt in `scene_dir`, then its start screen closed
    // once `ready` holds (a driver `until` condition); the sounds so far are
    // taken.
    void enter_from_save(const fs::path& scene_dir,
                         const std::string& ready = "scene_connection_screen on_stage within 1000");
    // Gives the player `item` and selects it in the inventory panel.
    void select(const std::string& item);

    Game& game() { return *game_; }
    Runtime& rt() { return *rt_; }
    HeadlessPlatform& platform() { return *platform_; }
    bool shown(const std::shared_ptr<Clip>& c) { return c && c->parent() == game_->timeline.get(); }

    // The faults the game's code found in itself and its art when it loaded.
    std::vector<std::string> art_faults();

    // What the stand-in scenes were asked to do, in order ("initialise scene_03").
    std::vector<std::string> calls;

  private:
    void add_stand_in_scenes();

    GameFixtureOptions options_;
    fs::path dir_;
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<HeadlessHost> host_;
    std::unique_ptr<Runtime> rt_;
    std::unique_ptr<Game> game_;
    std::ostringstream out_, err_;
    std::unique_ptr<Driver> driver_;
    int runs_ = 0;
};

// The answer to the first command that starts with `prefix`.
nlohmann::json answer_to(const FileAnswers& answers, const std::string& prefix);

// What the tests of every scene check of its scripts --------------------------

// The end of a win path: its last rows "advance <ms - 1>", "field win_panel",
// "advance 1", "field win_panel" find the panel away and then shown, `ms`
// after the row before them (the frame or the tap that wins).
void expect_win_panel_after(const FileAnswers& win_path, int ms);
// The win panel's next button taken: the n-th scene's frame, saved as the
// scene to come back to, its start screen up.
void expect_next_scene(GameFixture& s, int n);
// Plays a lose script. Each of its paths ends with a tap on the lose panel's
// retry button, which must find the panel shown; where a path reads the
// panel ("field lose_panel") it finds it away and then shown; at the end it
// is gone. Returns the answers, for the scene's own checks.
FileAnswers play_lose_paths(GameFixture& s, const fs::path& file);
// The same, and path by path the lose panel says why with the text of
// `causes` (keys of lose_cause_array), each declared by the scene.
FileAnswers play_lose_paths(GameFixture& s, const fs::path& file, const std::vector<std::string>& causes);

}  // namespace hrx::game::test
