/*
 * Starts the game without a display on a temporary asset directory made of the shell's parts,
 * parts of the game movie and library files of the test's own. The options are kept as a member
 * because the game holds pointers to the scene and puzzle units inside them. Assets and saved data
 * are written before the driver is made, and the driver's start callback then builds the runtime,
 * the game and its code in that order. After that everything passes through script(), which runs a
 * batch of commands and returns their parsed answers.
 */
#include "tests/interaction/hosted_game.hpp"

#include <fstream>
#include <random>

#include "game/shell/game_setup.hpp"

namespace hrx::game::test {

namespace {

const fs::path kAssets = HRX_ASSETS;
const char* const kShellParts[] = {"parts/items.json", "parts/panels.json", "parts/shell.json", "parts/hero.json"};

void make_assets(const fs::path& dir, const HostedGameOptions& o) {
    const fs::path movie = dir / "HRX_Android";
    fs::create_directories(movie / "parts");
    nlohmann::json lib;
    {
        std::ifstream in(kAssets / "HRX_Android" / "library.json");
        lib = nlohmann::json::parse(in);
    }
    lib["include"] = nlohmann::json::array();
    std::vector<std::string> parts(std::begin(kShellParts), std::end(kShellParts));
    parts.insert(parts.end(), o.parts.begin(), o.parts.end());
    for (const std::string& part : parts) {
        fs::copy_file(kAssets / "HRX_Android" / part, movie / part);
        lib["include"].push_back(part);
    }
    // Each test file lands in parts/ under its bare file name, so "data/host_test.json" is
    // included as "parts/host_test.json". copy_file() throws if that name is already taken by a
    // shell or game part.
    for (const fs::path& extra : o.test_parts) {
        fs::copy_file(extra, movie / "parts" / extra.filename());
        lib["include"].push_back("parts/" + extra.filename().string());
    }
    std::ofstream(movie / "library.json") << lib.dump(1);
    fs::create_directory_symlink(kAssets / "HRX_Android" / "graphics", movie / "graphics");
    fs::create_directory_symlink(kAssets / "HRX_Android" / "sounds", movie / "sounds");
    fs::create_directory_symlink(kAssets / "text", dir / "text");
    fs::copy_file(kAssets / "settings.json", dir / "settings.json");
}

fs::path fresh_dir() {
    std::random_device rd;
    fs::path dir = fs::temp_directory_path() / ("hrx-hosted-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir);
    return dir;
}

}  // namespace

HostedGame::HostedGame(HostedGameOptions o) : options_(std::move(o)), dir_(fresh_dir()) {
    make_assets(dir_, options_);
    platform_ = std::make_unique<HeadlessPlatform>(dir_ / "store");
    // The save must be in the store before the game starts, or the launch would not find it; an
    // empty map leaves the store untouched.
    if (!options_.save.empty()) platform_->stores().write("HRX", options_.save);
    host_ = std::make_unique<HeadlessHost>(*platform_);
    auto start = [this](std::uint64_t seed) {
        rt_ = std::make_unique<Runtime>(*platform_, dir_.string(), seed);
        game_ = std::make_unique<Game>(*rt_);
        game_->scene_units = &options_.scenes;
        game_->puzzle_units = &options_.puzzles;
        rt_->register_code(make_game_code(*game_));
        auto root = rt_->start_movie("HRX_Android");
        return DrivenGame{rt_.get(), root, game_.get()};
    };
    driver_ = std::make_unique<Driver>(*host_, start, 1, out_, err_);
    // Only asks for the time, with no wait for the main screen, so a test has to bring the game
    // there itself.
    script("time");
}

// The driver goes first because its start callback refers to this object, then the game before the
// runtime it was built on, and the files last.
HostedGame::~HostedGame() {
    driver_.reset();
    game_.reset();
    rt_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

std::vector<nlohmann::json> HostedGame::script(const std::string& lines) {
    out_.str("");
    err_.str("");
    std::istringstream in(lines);
    // Success is judged by the run's result for the whole batch, with the driver's error text
    // shown on failure; single answers are not checked here.
    EXPECT_EQ(driver_->run(in, "script" + std::to_string(++runs_)), 0) << err_.str();
    std::vector<nlohmann::json> answers;
    std::istringstream answered(out_.str());
    for (std::string line; std::getline(answered, line);) answers.push_back(nlohmann::json::parse(line));
    return answers;
}

std::vector<nlohmann::json> HostedGame::script_file(const fs::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    std::string lines;
    // Only a line that begins with "screenshot " is left out; an indented one would be passed on.
    // The rest runs as one batch, with comments left for the driver.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("screenshot ", 0) != 0) lines += line + "\n";
    return script(lines);
}

std::vector<std::string> HostedGame::sounds() {
    return run("sounds").at("sounds").get<std::vector<std::string>>();
}

}  // namespace hrx::game::test
