// What the scenes' rules do is heard: each bell rung, door or gate opened,
// and the lose and win panels, in order along each scene's scripts in the
// whole game. The select, found-item and message sounds come with taps and
// panels of every kind and are left out here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scene_units.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/win_path_play.hpp"

namespace hrx::game::test {
namespace {

using Strings = std::vector<std::string>;

const fs::path kScenes = HRX_SOURCE_DIR "/tests/scenes";

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The whole game from a save naming the scene (scene 1: a new game).
GameFixtureOptions whole_game_in(int scene) {
    GameFixtureOptions o{.parts = whole_game_parts(), .scenes = scene_units()};
    if (scene > 1) o.save = {{"save_game_state", "saved"}, {"save_scene_name", "scene_" + two_digits(scene)}};
    return o;
}

Strings acts_heard(GameFixture& s) {
    static const Strings every_tap = {"SELECT", "TADA", "HIGHLIGHT", "GAMELOOP"};
    Strings out;
    for (const std::string& sound : s.sounds())
        if (std::find(every_tap.begin(), every_tap.end(), sound) == every_tap.end()) out.push_back(sound);
    return out;
}

const std::string kBell = "BELL", kDoor = "WOOD_DOOR", kGate = "IRON_GATE", kChime = "S7_CHIME";
const std::string kWin = "WIN_CHIME", kLost = "LOSE_STING";

// `sound` n times, then what follows.
Strings times_then(const std::string& sound, int n, Strings after) {
    Strings out(n, sound);
    out.insert(out.end(), after.begin(), after.end());
    return out;
}

struct Heard {
    int scene;
    const char* script;
    Strings sounds;
};

class SoundsOfTheScripts : public ::testing::TestWithParam<Heard> {};

// A win path as written, but for the steps whose puzzles the seeded source
// drew: those are solved as the game shows them.
void play_win_path(GameFixture& s, int scene, const fs::path& file) {
    const std::map<int, std::string> steps = GameFixture::numbered_steps(file);
    std::size_t in_steps = 0;
    for (const auto& [step, commands] : steps) in_steps += std::count(commands.begin(), commands.end(), '\n');
    const Strings all = GameFixture::commands_of(file);
    for (std::size_t i = 0; i + in_steps < all.size(); ++i) s.run(all[i]);
    for (const auto& [step, commands] : steps)
        play_step(s, scene, step, commands, [&s](const std::string& command) { s.run(command); });
}

TEST_P(SoundsOfTheScripts, EachActIsHeardInTurn) {
    const Heard& c = GetParam();
    const fs::path dir = kScenes / ("scene" + two_digits(c.scene));
    GameFixture s(whole_game_in(c.scene));
    if (c.scene > 1) s.run_file(dir / "from_save.txt");
    if (std::string(c.script) == "win_path.txt") play_win_path(s, c.scene, dir / c.script);
    else s.run_file(dir / c.script);
    EXPECT_EQ(acts_heard(s), c.sounds);
}

const Heard kHeard[] = {
    // The bell rung with the branch, the drawbridge let down.
    {1, "win_path.txt", {kBell, kGate, kWin}},
    {1, "lose_and_retry.txt", {kBell, kLost}},
    // The cabinet's lock opened.
    {2, "win_path.txt", {kDoor, kWin}},
    {2, "lose_paths.txt", {kLost, kLost}},
    // The first gate shut, the gallery's door, the second gate up, the dark
    // room's door, the exit's lock.
    {3, "win_path.txt", {kGate, kDoor, kGate, kDoor, kDoor, kWin}},
    {3, "lose_paths.txt", {kLost, kLost, kDoor, kGate, kDoor, kLost}},
    // The gate opened and shut, the door unlocked, the bell rung by its rope.
    {4, "win_path.txt", {kGate, kGate, kDoor, kBell, kWin}},
    {4, "lose_paths.txt", {kLost, kLost, kGate, kBell, kLost, kGate, kDoor, kLost, kGate, kDoor, kBell, kLost}},
    // The gate shut, the cupboard unlocked, the cell door's nine locks.
    {5, "win_path.txt", {kGate, kDoor, kGate, kWin}},
    {5, "lose_paths.txt", {kLost, kLost, kDoor, kLost}},
    // The closet's lock, the bell, the door guard coming out.
    {6, "win_path.txt", {kDoor, kBell, kDoor, kWin}},
    {6, "lose_paths.txt", {kLost, kLost, kLost, kLost, kLost}},
    // The clock's chime, the gate shut, the door's lock.
    {7, "win_path.txt", {kChime, kGate, kDoor, kWin}},
    {7, "lose_paths.txt", {kLost, kLost, kChime, kLost, kChime}},
    // Eleven walks through the maze's doors, then out by its exit.
    {8, "win_path.txt", times_then(kDoor, 12, {kWin})},
    // The switch in the wall opens the door.
    {9, "win_path.txt", {kDoor, kWin}},
    // The discs' cabinet, the brick wall's door.
    {10, "win_path.txt", {kDoor, kDoor, kWin}},
    {10, "lose_paths.txt", {kLost, kLost, kLost, kLost}},
    // Through the back room's door three times, its cabinet, twice more.
    {11, "win_path.txt", times_then(kDoor, 6, {kWin})},
    {11, "lose_paths.txt", {kLost, kLost, kLost}},
    // Doors between the floors, the cage landing, more doors, the exit.
    {12, "win_path.txt", times_then(kDoor, 6, times_then(kGate, 1, times_then(kDoor, 9, {kWin})))},
    {12, "lose_paths.txt", {kLost, kDoor, kDoor, kLost}},
    // The battle won, and lost (the hero's eighth life).
    {13, "win_path.txt", {kWin}},
    {13, "lose_paths.txt", {kLost}},
};

INSTANTIATE_TEST_SUITE_P(EveryScene, SoundsOfTheScripts, ::testing::ValuesIn(kHeard), [](const auto& c) {
    std::string name = c.param.script;
    return "Scene" + std::to_string(c.param.scene) + (name.rfind("win", 0) == 0 ? "Win" : "Lose");
});

}  // namespace
}  // namespace hrx::game::test
