// Saved games on a device that damages files or refuses writes: the player
// is told on the main menu that the save could not be read, and on the start
// screen that the game could not be saved; what could be read still loads.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {
namespace {

namespace fs = std::filesystem;

// Starts the game on a real directory whose store file is damaged, or on a path that cannot be a
// directory, and checks both the message shown and how far play goes on. StoreDir supplies an
// emptied temporary directory, named after the process id so that test processes running side by
// side do not share one, and removes it at the end. Each test declares it before the GameFixture,
// so the fixture is destroyed first, while the directory is still there.
class StoreDir {
  public:
    StoreDir() : dir_(fs::temp_directory_path() / ("hrx_save_faults_" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~StoreDir() { fs::remove_all(dir_); }
    const fs::path& dir() const { return dir_; }
    fs::path file() const { return dir_ / "HRX.store.json"; }

  private:
    fs::path dir_;
};

const char* kUnreadable = "The saved game could not be read.";

TEST(SaveFaults, TheMainMenuTellsOfASaveThatCouldNotBeReadAndLoadsWhatCould) {
    struct Case {
        const char* what;
        const char* file;
        const char* loads;  // the scene the load button enters; nullptr: no load button
        const char* note;
    };
    // The two middle rows have intact save keys next to one bad entry, so their scene still loads
    // although the note appears. The file cut short yields no scene at all, hence nullptr and no
    // load button.
    const Case cases[] = {
        {"a sound save", R"({"save_game_state": "saved", "save_scene_name": "scene_02"})", "scene_02", ""},
        {"a wrong-typed key the game does not use",
         R"({"save_game_state": "saved", "save_scene_name": "scene_03", "volume": 3})", "scene_03", kUnreadable},
        {"a lone surrogate escape", R"({"save_scene_name": "scene_04", "who": "\udc00", "save_game_state": "saved"})",
         "scene_04", kUnreadable},
        {"a file cut short", R"({"save_scene_name": )", nullptr, kUnreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreDir store;
        std::ofstream(store.file()) << c.file;
        GameFixture s{{.stand_in_scenes = true, .store_dir = store.dir()}};
        s.script("until GameTimeline label main_screen within 1000\n");
        EXPECT_EQ(s.get("save_note")["text"], c.note);
        EXPECT_EQ(s.get("load_game_btn")["visible"], c.loads != nullptr);
        // An empty note marks the sound file, for which no kept copy is expected. For the others
        // the copy must equal the damaged text in full.
        if (*c.note) {
            std::ifstream kept(store.file().string() + ".unreadable");
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.file) << "kept beside the store";
        }
        // Without a load button the way in is a new game, which ends up in scene_01.
        s.script(c.loads ? "tap load_game_btn\n" : "tap new_game_btn\ngoto gui_stuff\n");
        EXPECT_EQ(s.label(), c.loads ? c.loads : "scene_01");
        s.script("goto main_screen\n");
        EXPECT_EQ(s.get("save_note")["text"], "") << "the save on entering the scene wrote it anew";
        EXPECT_EQ(s.get("load_game_btn")["visible"], true);
    }
}

TEST(SaveFaults, TheStartScreenTellsOfASaveThatCouldNotBeWritten) {
    StoreDir store;
    // An ordinary file stands where the store directory should be, so creating anything beneath it
    // fails even for a user with full rights.
    std::ofstream(store.dir() / "not_a_folder") << "";
    GameFixture s{{.stand_in_scenes = true, .store_dir = store.dir() / "not_a_folder"}};
    s.script("until GameTimeline label main_screen within 1000\n");
    // The failed write is reported by the command, yet the scene has been entered, as the checks
    // below show.
    EXPECT_NE(s.failing("goto gui_stuff").find("the saved game could not be written"), std::string::npos);
    EXPECT_EQ(s.label(), "scene_01");
    EXPECT_EQ(s.get("scene_connection_screen.save_note")["text"], "The game could not be saved.");
    EXPECT_EQ(s.get("scene_connection_screen")["on_stage"], true) << "the game goes on";
}

}  // namespace
}  // namespace hrx::game::test
