// The whole game played as a player would: a new game from the main menu
// with nothing saved, the intro paged through as each page's button shows,
// every scene the game is built with won along its win path from its start
// screen, its seeded puzzles solved from what they show, each win panel's
// next button taken to the next scene; after the last scene the ending's
// pages and the main menu; while the last scene is not built, its start
// screen. HRX_PLAYTHROUGH_SEED picks the seed (default: seeds 1, 2 and 3);
// HRX_PLAYTHROUGH_SCREENS names a folder for each scene's start screen and
// win panel; HRX_PLAYTHROUGH_SCRIPT a file for the commands played, which
// hrx plays again with the same seed, headless or in the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "app/scene_units.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/win_path_play.hpp"

namespace hrx::game::test {
namespace {

const fs::path kScenes = HRX_SOURCE_DIR "/tests/scenes";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The seed asked for; else a few, since a path that holds for one seed may
// still read a drawn puzzle wrong for another. The first one's run keeps the
// screenshots and the script.
std::vector<std::uint64_t> seeds_to_play() {
    std::string seed = environment("HRX_PLAYTHROUGH_SEED");
    if (!seed.empty()) return {std::stoull(seed)};
    return {1, 2, 3};
}

int scene_number(const std::string& id) { return std::stoi(id.substr(id.find('_') + 1)); }

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

fs::path scene_dir(int n) { return kScenes / ("scene" + two_digits(n)); }

// The game as hrx plays it, every command it is sent kept for the script.
struct Player {
    std::uint64_t seed;
    std::string saved_scene;  // "": a new game
    std::unique_ptr<GameFixture> s;
    std::string played;

    bool keeps_records;

    Player(std::uint64_t seed_, bool keeps_records_, std::string saved = "")
        : seed(seed_), saved_scene(std::move(saved)), keeps_records(keeps_records_) {
        GameFixtureOptions o{.seed = seed, .parts = whole_game_parts(), .scenes = scene_units()};
        if (!saved_scene.empty()) o.save = {{"save_game_state", "saved"}, {"save_scene_name", saved_scene}};
        if (!records("HRX_PLAYTHROUGH_SCREENS").empty()) o.screenshot = render_screenshot;
        s = std::make_unique<GameFixture>(std::move(o));
    }
    // What was played is written out however the run ended, to replay a fault too.
    ~Player() { write_script(); }

    nlohmann::json run(const std::string& command) {
        played += command + "\n";
        return s->run(command);
    }
    void script(const std::string& lines) {
        std::istringstream in(lines);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) run(line);
    }
    std::string label() { return s->label(); }
    std::string records(const char* where) { return keeps_records ? environment(where) : ""; }

    void screenshot(const std::string& name) {
        std::string dir = records("HRX_PLAYTHROUGH_SCREENS");
        if (!dir.empty()) run("screenshot " + (fs::path(dir) / ("playthrough-" + name + ".png")).string());
    }

    // Scene n won from its start screen, each step's puzzle solved as it
    // shows. The last scene's path is left at the credits, where the ending
    // is paged through by the test.
    void win_scene(int n, bool last) {
        auto play = [&](const std::string& command) {
            if (!last || label() != "credits") run(command);
        };
        for (const auto& [step, commands] : win_path_from_start_screen(scene_dir(n) / "win_path.txt"))
            play_step(*s, n, step, commands, play);
    }

    // The commands played, for hrx to play again; a run that starts from a
    // save goes to a file of its own, beside the first.
    void write_script() {
        std::string file = records("HRX_PLAYTHROUGH_SCRIPT");
        if (file.empty()) return;
        if (!saved_scene.empty()) file += "." + saved_scene;
        std::ofstream out(file);
        out << "# The game as the playthrough test played it with seed " << seed;
        if (saved_scene.empty()) out << ", from a new game:\n#   hrx --seed " << seed << " --script " << file << "\n";
        else
            out << ", from a save naming " << saved_scene << ":\n#   mkdir -p /tmp/hrx-pt && echo "
                << "'{\"save_game_state\":\"saved\",\"save_scene_name\":\"" << saved_scene
                << "\"}' > /tmp/hrx-pt/HRX.store.json\n#   hrx --seed " << seed << " --store-dir /tmp/hrx-pt --script "
                << file << "\n";
        out << played;
    }
};

// The start screen of scene n: up in its frame, and the store naming the scene.
void expect_start_screen(Player& p, int n) {
    p.run("until scene_connection_screen on_stage within 1000");
    EXPECT_EQ(p.label(), scene(n));
    EXPECT_EQ(p.s->field("scene_name"), scene(n));
    EXPECT_EQ(p.s->stored("save_scene_name"), scene(n)) << "the store names the scene from its start screen on";
    p.screenshot(two_digits(n) + "-start");
}

void new_game_through_the_intro(Player& p) {
    p.run("until GameTimeline label main_screen within 2000");
    EXPECT_EQ(p.s->stored("save_game_state"), "(none)") << "a game with nothing saved";
    EXPECT_FALSE(p.s->get("load_game_btn")["visible"]);
    p.run("tap new_game_btn");
    for (int pages = 0; p.label().rfind("intro", 0) == 0; ++pages) {
        ASSERT_LT(pages, 8) << "the intro has eight pages";
        p.run("until intro_next_btn shown within 30000");
        p.run("tap intro_next_btn");
    }
    p.run("until GameTimeline label scene_01 within 1000");
}

// The ending's three pages, each turned by its button, and the main menu
// with its music started again and the last scene to load.
void through_the_ending(Player& p, int last) {
    p.run("until GameTimeline label credits within 60000");
    p.run("until last_message on_stage within 10000");
    p.screenshot(two_digits(last) + "-ending");
    for (const char* page : {"one", "two", "three"}) {
        EXPECT_EQ(p.s->label("last_message"), page);
        p.s->sounds();
        p.run("tap last_message.ending_next_btn");
    }
    p.run("until GameTimeline label main_screen within 1000");
    p.screenshot(two_digits(last) + "-main-menu");
    std::vector<std::string> sounds = p.s->sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "GAMELOOP"), sounds.end()) << "the menu's music starts again";
    EXPECT_TRUE(p.s->get("load_game_btn")["visible"]);
    EXPECT_EQ(p.s->stored("save_scene_name"), scene(last)) << "the load button offers the last scene";
}

void play_the_whole_game(std::uint64_t seed, bool keeps_records) {
    std::vector<int> scenes;
    for (const SceneUnit& unit : scene_units()) scenes.push_back(scene_number(unit.id));
    ASSERT_FALSE(scenes.empty());
    ASSERT_EQ(scenes.front(), 1) << "a new game starts in scene 1";
    const int final_scene = static_cast<int>(art_scene_frames().size());

    auto p = std::make_unique<Player>(seed, keeps_records);
    new_game_through_the_intro(*p);
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const int n = scenes[i];
        SCOPED_TRACE("scene " + std::to_string(n) + ", seed " + std::to_string(seed));
        expect_start_screen(*p, n);
        p->win_scene(n, n == final_scene);
        if (n == final_scene) {
            through_the_ending(*p, n);
            break;
        }
        ASSERT_TRUE(p->s->on_stage("win_panel")) << "the win path ends in the win panel";
        p->screenshot(two_digits(n) + "-won");
        p->run("tap win_panel.next_scene_btn");
        if (i + 1 < scenes.size() && scenes[i + 1] != n + 1) {
            // A scene not built yet: its start screen, then the game goes on
            // from a save naming the next one built.
            expect_start_screen(*p, n + 1);
            p = std::make_unique<Player>(seed, keeps_records, scene(scenes[i + 1]));
            p->script("until GameTimeline label main_screen within 2000\ntap load_game_btn\n");
        }
    }
    if (scenes.back() != final_scene) expect_start_screen(*p, scenes.back() + 1);
}

TEST(Playthrough, FromTheMainMenuThroughEverySceneOnItsWinPathToTheEnd) {
    const std::vector<std::uint64_t> seeds = seeds_to_play();
    for (std::uint64_t seed : seeds) play_the_whole_game(seed, seed == seeds.front());
}

}  // namespace
}  // namespace hrx::game::test
