/*
 * Builds a throwaway asset directory holding the shell and the chosen scenes, starts the game on
 * it without a display and plays it through text commands. The constructor writes the assets
 * first, then makes the platform, the host and the driver, whose start callback creates the
 * runtime and the game. Commands go in through script(), which parses one JSON answer from each
 * output line; run_file() and the helpers for entering a scene and selecting an item are built on
 * it. The output streams are shared by successive runs and cleared before each.
 */
#include "tests/interaction/game_run.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "game/scenes/castle/scene01.hpp"
#include "game/shell/game_setup.hpp"

namespace hrx::game::test {

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = HRX_ASSETS;
const char* const kShellParts[] = {"parts/hero.json", "parts/items.json", "parts/panels.json", "parts/shell.json"};

void make_assets(const fs::path& dir, const std::vector<std::string>& scene_parts) {
    const fs::path movie = dir / "HRX_Android";
    fs::create_directories(movie / "parts");
    nlohmann::json lib;
    {
        std::ifstream in(kAssets / "HRX_Android" / "library.json");
        lib = nlohmann::json::parse(in);
    }
    // The include list is rebuilt from nothing, so the library names just the parts copied below
    // and the other keys of library.json stay as they are.
    lib["include"] = nlohmann::json::array();
    std::vector<std::string> parts(std::begin(kShellParts), std::end(kShellParts));
    parts.insert(parts.end(), scene_parts.begin(), scene_parts.end());
    for (const std::string& part : parts) {
        fs::copy_file(kAssets / "HRX_Android" / part, movie / part);
        lib["include"].push_back(part);
    }
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // runtime reads it.
    std::ofstream(movie / "library.json") << lib.dump(1);
    // Graphics, sounds and texts are linked rather than copied; remove_all() later deletes the
    // links and not what they point to.
    fs::create_directory_symlink(kAssets / "HRX_Android" / "graphics", movie / "graphics");
    fs::create_directory_symlink(kAssets / "HRX_Android" / "sounds", movie / "sounds");
    fs::create_directory_symlink(kAssets / "text", dir / "text");
    fs::copy_file(kAssets / "settings.json", dir / "settings.json");
}

fs::path fresh_dir() {
    std::random_device rd;
    fs::path dir = fs::temp_directory_path() / ("hrx-scene-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir);
    return dir;
}

bool is_screenshot(const std::string& line) { return line.rfind("screenshot ", 0) == 0; }

// Cuts the line at the first '#', then strips spaces and tabs at both ends. "  tap bell  # ring"
// leaves "tap bell": first is 2, the last kept character is at 9, and 9 - 2 + 1 gives length 8. A
// blank or comment-only line gives "".
std::string trimmed_command(const std::string& line) {
    std::string text = line.substr(0, line.find('#'));
    auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

GameRunSetup scene_01_only() { return {{"parts/scene01.json"}, {scene_01_unit()}, {}}; }

GameRun::GameRun(GameRunSetup setup)
    : dir_(fresh_dir()), scenes_(std::move(setup.scenes)), puzzles_(std::move(setup.puzzles)) {
    make_assets(dir_, setup.scene_parts);
    platform_ = std::make_unique<HeadlessPlatform>(dir_ / "store");
    host_ = std::make_unique<HeadlessHost>(*platform_);
    auto start = [this](std::uint64_t seed) {
        rt_ = std::make_unique<Runtime>(*platform_, dir_.string(), seed);
        game_ = std::make_unique<Game>(*rt_);
        // The game gets pointers to these vectors, so they must outlive it.
        game_->scene_units = &scenes_;
        game_->puzzle_units = &puzzles_;
        rt_->register_code(make_game_code(*game_));
        auto root = rt_->start_movie("HRX_Android");
        return DrivenGame{rt_.get(), root, game_.get()};
    };
    driver_ = std::make_unique<Driver>(*host_, start, 1, out_, err_);
    script("until GameTimeline label main_screen within 2000\n");
}

// The resets are needed because scenes_ and puzzles_ are declared after game_ and would otherwise
// be destroyed before it. The directory goes last, and the error code keeps a failed removal from
// throwing out of the destructor.
GameRun::~GameRun() {
    driver_.reset();
    game_.reset();
    rt_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

// An answer without "ok" counts as failed. The failure is not fatal, so the answers are still
// returned in order.
std::vector<nlohmann::json> GameRun::script(const std::string& lines) {
    out_.str("");
    err_.str("");
    std::istringstream in(lines);
    driver_->run(in, "script" + std::to_string(++runs_));
    std::vector<nlohmann::json> answers;
    std::istringstream answered(out_.str());
    for (std::string line; std::getline(answered, line);) {
        answers.push_back(nlohmann::json::parse(line));
        EXPECT_TRUE(answers.back().value("ok", false)) << answers.back().dump();
    }
    return answers;
}

std::vector<std::pair<std::string, nlohmann::json>> GameRun::run_file(const fs::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << "cannot read " << file;
    std::vector<std::pair<std::string, nlohmann::json>> answers;
    for (std::string line; std::getline(in, line);) {
        std::string command = trimmed_command(line);
        if (command.empty() || is_screenshot(command)) continue;
        // One command per run ties each answer to its command and lets the file stop at the first
        // that fails; that command is not among the pairs returned.
        auto answer = script(command + "\n");
        if (answer.empty() || !answer[0].value("ok", false)) {
            ADD_FAILURE() << file.filename() << ": " << command << " ends the run";
            break;
        }
        answers.emplace_back(command, answer[0]);
    }
    return answers;
}

void GameRun::enter_scene_01() {
    script("tap new_game_btn\ngoto gui_stuff\ntap scene_connection_screen\n");
    // Drops the sounds made on the way in, so a test sees only its own.
    sounds();
}

void GameRun::select(const std::string& item) {
    // The item goes straight into the inventory without a pick-up; the check below confirms that
    // the panel loaded this one.
    game_->inventory_items_array.push_back(item);
    script("tap inv_icon_btn\ntap inventory_panel.use_btn\n");
    EXPECT_EQ(game_->item_loaded, item);
    sounds();
}

std::vector<std::string> GameRun::sounds() { return rt_->take_sound_log(); }

// Matches by prefix in the order run, so "get bell" would also find an earlier "get bell.x". With
// no match the test fails and null is returned.
nlohmann::json answer_to(const std::vector<std::pair<std::string, nlohmann::json>>& answers,
                         const std::string& prefix) {
    for (auto& [command, answer] : answers)
        if (command.rfind(prefix, 0) == 0) return answer;
    ADD_FAILURE() << "no command " << prefix;
    return nullptr;
}

}  // namespace hrx::game::test
