/*
 * Launches the game's shell headless on a temporary copy of the movie and drives it with text
 * commands. The constructor lays out the folder, fills the store, builds the scene units and gives
 * the driver a callback that creates the runtime and the game, registers the code and starts the
 * movie, in that order. Commands then run through that one driver, whose output is read back as
 * JSON, while the scene units append to a log that tests can compare. A command meant to fail gets
 * a second driver over the same running game.
 */
#include "tests/game/shell_fixture.hpp"

#include <fstream>
#include <random>

#include "game/shell/game_setup.hpp"

namespace hrx::game::test {

namespace {

const fs::path kAssets = HRX_ASSETS;
const char* kShellParts[] = {"parts/items.json", "parts/panels.json", "parts/shell.json"};

// A movie folder with the shell's parts only, so that scenes being built
// elsewhere do not enter these tests.
void make_assets(const fs::path& dir, const ShellOptions& o) {
    const fs::path movie = dir / "HRX_Android";
    fs::create_directories(movie / "parts");
    nlohmann::json lib;
    {
        std::ifstream in(kAssets / "HRX_Android" / "library.json");
        lib = nlohmann::json::parse(in);
    }
    // Emptied and refilled with just the parts copied below, since a name left over would point at
    // a part this folder lacks.
    lib["include"] = nlohmann::json::array();
    for (const char* part : kShellParts) {
        fs::copy_file(kAssets / "HRX_Android" / part, movie / part);
        lib["include"].push_back(part);
    }
    std::ofstream(movie / "library.json") << lib.dump(1);
    fs::create_directory_symlink(kAssets / "HRX_Android" / "graphics", movie / "graphics");
    fs::create_directory_symlink(kAssets / "HRX_Android" / "sounds", movie / "sounds");
    fs::create_directory_symlink(kAssets / "text", dir / "text");
    if (o.with_ending) fs::create_directory_symlink(kAssets / "end_movie", dir / "end_movie");
    if (o.settings.empty()) fs::copy_file(kAssets / "settings.json", dir / "settings.json");
    else std::ofstream(dir / "settings.json") << o.settings;
}

fs::path fresh_dir() {
    std::random_device rd;
    fs::path dir = fs::temp_directory_path() / ("hrx-shell-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir);
    return dir;
}

}  // namespace

ShellRun::ShellRun(ShellOptions o) : dir_(fresh_dir()) {
    make_assets(dir_, o);
    platform_ = std::make_unique<HeadlessPlatform>(dir_ / "store", o.arch);
    if (!o.save.empty()) platform_->stores().write("HRX", o.save);
    host_ = std::make_unique<HeadlessHost>(*platform_);
    for (int n = 1; n <= 13; ++n) {
        SceneUnit unit;
        unit.id = scene_id(n);
        // The id is captured by value because unit is a local of this loop turn, while the
        // callback lives on in scenes.
        unit.initialise = [this, id = unit.id](Game&) { calls.push_back("initialise " + id); };
        if (n == 4) unit.after_initialise = [this](Game&) { calls.push_back("after scene_04"); };
        if (n == 8) unit.before_initialise = [this](Game&) { calls.push_back("before scene_08"); };
        if (n == 13) unit.instructions_closed = [this](Game&) { calls.push_back("battle starts"); };
        scenes.push_back(unit);
    }
    auto start = [this](std::uint64_t seed) {
        rt_ = std::make_unique<Runtime>(*platform_, dir_.string(), seed);
        game_ = std::make_unique<Game>(*rt_);
        game_->scene_units = &scenes;
        game_->puzzle_units = &no_puzzles_;
        rt_->register_code(make_game_code(*game_));
        auto root = rt_->start_movie("HRX_Android");
        return DrivenGame{rt_.get(), root, game_.get()};
    };
    driver_ = std::make_unique<Driver>(*host_, start, 1, out_, err_);
    script("time");
}

ShellRun::~ShellRun() {
    // Taken down from user to used: the driver works on the game, and the game was built on the
    // runtime. The folder goes last; remove_all deletes the links into the assets without
    // following them, and the error_code keeps a failed removal from throwing out of the
    // destructor.
    driver_.reset();
    game_.reset();
    rt_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

std::vector<nlohmann::json> ShellRun::script(const std::string& lines) {
    // The driver writes every run into the same out_, so it is emptied first to leave only this
    // run's answers.
    out_.str("");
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

std::string ShellRun::failing(const std::string& command) {
    // A failed command ends a driver's run, so it runs on a driver of its own
    // over the same game.
    std::ostringstream out, err;
    Driver probe(*host_, [this](std::uint64_t) { return DrivenGame{rt_.get(), game_->timeline, game_.get()}; }, 1,
                 out, err);
    std::istringstream in(command + "\n");
    int code = probe.run(in, "probe");
    EXPECT_NE(code, 0) << command << " should fail";
    // Parsed as a single value, so a command that gave two answers would throw here.
    auto answer = nlohmann::json::parse(out.str());
    return answer.value("error", "");
}

std::string ShellRun::stored(const std::string& key) {
    auto values = platform_->stores().read("HRX");
    auto it = values.find(key);
    return it == values.end() ? "(none)" : it->second;
}

}  // namespace hrx::game::test
