// The markers shown while the reveal control is held mark exactly what a
// finger can tap: a tap at each marker reaches the object it marks, every
// object a finger reaches anywhere on the screen has one, and under a panel,
// screen or close-up only that overlay's own controls do, and each marked
// thing is a finger wide. Played through the win path of every built scene in
// the whole game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene_units.hpp"
#include "game/shell/hotspots.hpp"
#include "game/shell/sound_setting.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/win_path_play.hpp"

namespace hrx::game::test {
namespace {

const fs::path kScenes = HRX_SOURCE_DIR "/tests/scenes";

using Strings = std::vector<std::string>;

// Stage pixels across the smallest thing a finger is asked to tap.
constexpr double kFinger = 56;

bool under(const std::string& path, const std::string& ancestor) {
    return path == ancestor || path.rfind(ancestor + ".", 0) == 0;
}

// Controls always at hand, never marked.
bool always_at_hand(const std::string& path) {
    for (const char* control : {"inv_icon_btn", "mute_btn", "reveal_btn", "stage"})
        if (under(path, control)) return true;
    return false;
}

std::string scene_id(int n) { return std::string("scene_") + (n < 10 ? "0" : "") + std::to_string(n); }
fs::path scene_dir(int n) { return kScenes / ("scene" + std::string(n < 10 ? "0" : "") + std::to_string(n)); }

// The whole game as hrx plays it: every part, every scene; from a save that
// names the scene (scene 1: a new game).
GameFixtureOptions whole_game(int scene, fs::path store_dir = {}) {
    GameFixtureOptions o;
    std::ifstream in(HRX_SOURCE_DIR "/assets/HRX_Android/library.json");
    const Strings shell = {"parts/hero.json", "parts/items.json", "parts/panels.json", "parts/shell.json"};
    const nlohmann::json library = nlohmann::json::parse(in);
    for (const std::string part : library["include"])
        if (std::find(shell.begin(), shell.end(), part) == shell.end()) o.parts.push_back(part);
    o.scenes = scene_units();
    if (scene > 1) o.save = {{"save_game_state", "saved"}, {"save_scene_name", scene_id(scene)}};
    o.store_dir = std::move(store_dir);
    return o;
}

// The object with tap handlers that a finger reaching `path` taps: the
// object itself or its nearest ancestor with any; "" when none has.
class Carriers {
  public:
    explicit Carriers(GameFixture& s) : s_(s) {}
    std::string of(std::string path) {
        while (!path.empty()) {
            auto [it, fresh] = known_.try_emplace(path, false);
            if (fresh) it->second = !s_.get(path)["taps"].empty();
            if (it->second) return path;
            auto dot = path.rfind('.');
            path = dot == std::string::npos ? "" : path.substr(0, dot);
        }
        return "";
    }

  private:
    GameFixture& s_;
    std::map<std::string, bool> known_;
};

// Holds the reveal key and checks the markers against hit-testing;
// `overlay` names the panel, screen or close-up up now ("" for none).
void expect_marks_are_the_reach(GameFixture& s, const std::string& overlay, const std::string& when) {
    SCOPED_TRACE(when);
    s.run("key reveal");
    std::set<std::string> marked;
    const nlohmann::json marks = s.run("marks")["marks"];
    for (const auto& m : marks) {
        std::string path = m["path"];
        marked.insert(path);
        std::ostringstream hit;
        hit << "hit " << m["x"].get<double>() << ' ' << m["y"].get<double>();
        nlohmann::json reached = s.run(hit.str())["path"];
        EXPECT_TRUE(reached.is_string() && under(reached.get<std::string>(), path))
            << path << " is marked where a tap reaches " << reached;
        EXPECT_FALSE(always_at_hand(path)) << path;
        const nlohmann::json box = s.get(path)["bounds"];
        EXPECT_TRUE(box[2].get<double>() >= kFinger && box[3].get<double>() >= kFinger)
            << path << " is " << box[2] << " by " << box[3] << ", smaller than a finger";
        if (!overlay.empty()) {
            EXPECT_TRUE(under(path, overlay)) << path << " is marked under " << overlay;
        }
    }
    Carriers carriers(s);
    for (int y = 4; y < 640; y += 12)
        for (int x = 4; x < 960; x += 12) {
            nlohmann::json reached = s.run("hit " + std::to_string(x) + " " + std::to_string(y))["path"];
            if (!reached.is_string() || always_at_hand(reached)) continue;
            std::string carrier = carriers.of(reached);
            if (carrier.empty() || always_at_hand(carrier) || (!overlay.empty() && !under(carrier, overlay))) continue;
            EXPECT_TRUE(marked.count(carrier)) << carrier << " is reached at " << x << ", " << y << " but not marked";
            marked.insert(carrier);  // told once
        }
    s.run("key_up reveal");
    EXPECT_TRUE(s.run("marks")["marks"].empty()) << "letting go takes the markers away";
}

// The close-up a command taps into ("scene02_puzzle" of "tap
// scene02_puzzle.s2p_11"), "" for any other.
std::string close_up_tapped(const std::string& command) {
    static const Strings panels = {"pick_up_panel", "inventory_panel", "dialogue_panel",
                                   "win_panel",     "lose_panel",      "hint_screen"};
    if (command.rfind("tap ", 0) != 0) return "";
    std::string path = command.substr(4);
    auto dot = path.find('.');
    if (dot == std::string::npos) return "";
    std::string first = path.substr(0, dot);
    return std::find(panels.begin(), panels.end(), first) == panels.end() ? first : "";
}

// The topmost of the shell's panels and screens a step left up over the
// scene ("instructions_screen" as the battle's rules drop down), "" for none:
// only its own controls are marked, though the scene beside a screen that
// covers part of the stage still takes taps.
std::string left_over_the_scene(GameFixture& s) {
    std::string top;
    int top_index = -1;
    for (const char* overlay :
         {"pick_up_panel", "inventory_panel", "dialogue_panel", "hint_screen", "lose_panel", "instructions_screen"}) {
        const nlohmann::json o = s.get(overlay);
        if (o["on_stage"] && o["index"].get<int>() > top_index) {
            top = overlay;
            top_index = o["index"];
        }
    }
    return top;
}

struct SceneCase {
    int scene;
};

class HotspotsInScene : public ::testing::TestWithParam<SceneCase> {};

// Along the win path: under the start screen, at the scene's start with the
// inventory and the hint screen opened over it, after every numbered step,
// and in each close-up the path opens. Puzzles the seeded source drew are
// solved as the game shows them (scene 13's spells come in the order of
// the whole game's draws). The last scene ends at the main menu, after its
// credits and ending, the others at their win panel.
TEST_P(HotspotsInScene, MarksAreWhatATapReaches) {
    const int n = GetParam().scene;
    const fs::path win_path = scene_dir(n) / "win_path.txt";
    GameFixture s(whole_game(n));
    if (n > 1) s.run_file(scene_dir(n) / "from_save.txt");
    const Strings commands = GameFixture::commands_of(win_path);
    const auto start = std::find(commands.begin(), commands.end(), "tap scene_connection_screen");
    ASSERT_NE(start, commands.end());
    for (auto it = commands.begin(); it != start; ++it) s.run(*it);
    expect_marks_are_the_reach(s, "scene_connection_screen", "the start screen");
    s.run(*start);

    expect_marks_are_the_reach(s, "", "the scene's start");
    s.run("tap inv_icon_btn");
    expect_marks_are_the_reach(s, "inventory_panel", "the inventory");
    s.run("key back");
    s.run("key back");
    ASSERT_TRUE(s.on_stage("hint_screen"));
    expect_marks_are_the_reach(s, "hint_screen", "the hint screen");
    s.run("key back");

    std::set<std::string> close_ups_seen;
    for (const auto& [step, script] : GameFixture::numbered_steps(win_path)) {
        play_step(s, n, step, script, [&](const std::string& command) {
            if (std::string cu = close_up_tapped(command); !cu.empty() && close_ups_seen.insert(cu).second)
                expect_marks_are_the_reach(s, cu, "the close-up " + cu);
            s.run(command);
        });
        if (s.label() == scene_id(n) && !s.on_stage("win_panel"))
            expect_marks_are_the_reach(s, left_over_the_scene(s), "after step " + std::to_string(step));
    }
    if (n == 13) {
        EXPECT_EQ(s.label(), "main_screen");
        return;
    }
    EXPECT_TRUE(s.on_stage("win_panel"));
    expect_marks_are_the_reach(s, "win_panel", "the win panel");
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltScene, HotspotsInScene,
                         ::testing::Values(SceneCase{1}, SceneCase{2}, SceneCase{3}, SceneCase{4}, SceneCase{5},
                                           SceneCase{6}, SceneCase{7}, SceneCase{8}, SceneCase{9}, SceneCase{10},
                                           SceneCase{11}, SceneCase{12}, SceneCase{13}),
                         [](const auto& scene_case) { return "Scene" + std::to_string(scene_case.param.scene); });

// The reveal control in its three forms, and the setting that turns it off.
TEST(Hotspots, TheButtonAndTheKeyShowTheMarksWhileHeldAndTheSettingTurnsThemOff) {
    const fs::path stores = fs::temp_directory_path() / ("hrx-hotspots-" + std::to_string(::getpid()));
    fs::remove_all(stores);
    auto into_scene_2 = [&](GameFixture& s) {
        s.run_file(scene_dir(2) / "from_save.txt");
        s.script("until scene_connection_screen on_stage within 1000\ntap scene_connection_screen\n");
    };
    {
        GameFixture s(whole_game(2, stores));
        into_scene_2(s);
        EXPECT_TRUE(s.get("reveal_btn")["on_stage"]);
        const auto at = s.run("press reveal_btn");
        EXPECT_LT(at["x"].get<double>(), 100) << "the corner opposite the bag";
        EXPECT_GT(at["y"].get<double>(), 540);
        EXPECT_FALSE(s.run("marks")["marks"].empty());
        s.run("advance 500");
        EXPECT_FALSE(s.run("marks")["marks"].empty()) << "held, they stay";
        s.run("release_at 300 300");
        EXPECT_TRUE(s.run("marks")["marks"].empty());
        EXPECT_EQ(s.field("scene_name"), "scene_02") << "releasing over the scene taps nothing";
        s.run("goto GameTimeline main_screen");
        EXPECT_FALSE(s.get("reveal_btn")["on_stage"]) << "the main menu has no reveal button";
        EXPECT_EQ(s.get("hotspots_icon")["label"], "on") << "on by default";
        s.run("tap hotspots_btn");
        EXPECT_EQ(s.get("hotspots_icon")["label"], "off");
        EXPECT_EQ(s.run(std::string("store ") + kSettingsStore + " " + kHotspotsKey)["value"], "off");
        EXPECT_EQ(s.stored(kHotspotsKey), "(none)") << "apart from the saved game";
    }
    {
        GameFixture s(whole_game(2, stores));
        into_scene_2(s);
        EXPECT_FALSE(s.get("reveal_btn")["on_stage"]) << "the setting outlives the run";
        s.run("key reveal");
        EXPECT_TRUE(s.run("marks")["marks"].empty());
        s.run("key_up reveal");
    }
    fs::remove_all(stores);
}

TEST(Hotspots, AnUnknownSettingIsToldAndTheMarkersStayOn) {
    const struct {
        std::string stored;
        bool on;
        bool told;
    } cases[] = {{"on", true, false}, {"off", false, false}, {"", true, true}, {std::string(3000, 'q'), true, true}};
    for (const auto& c : cases) {
        GameFixture s(whole_game(1));
        s.rt().take_faults();
        s.game().rt.open_store(kSettingsStore).set(kHotspotsKey, c.stored);
        restore_hotspots_setting(s.game());
        std::string told;
        for (const std::string& f : s.rt().take_faults()) told += f;
        EXPECT_EQ(s.game().hotspots_setting, c.on) << c.stored.substr(0, 10);
        EXPECT_EQ(told.find("under \"hotspots\"") != std::string::npos, c.told) << told;
        EXPECT_EQ(told.find("qqqq"), std::string::npos) << "told by its size";
    }
}

}  // namespace
}  // namespace hrx::game::test
