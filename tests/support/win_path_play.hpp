#pragma once

// A scene's win path played from its start screen, with the steps whose
// puzzles the seeded source draws solved from what the game shows when the
// step comes, so that the path holds for any seed; every other step is
// played as its script writes it.

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "tests/support/game_fixture.hpp"

namespace hrx::game::test {

// The commands of a win path from its start screen on, by step: step 0 is
// what comes before "# 1." from the first row that names the start screen
// (a path that starts at the main menu leaves its way there out).
std::map<int, std::string> win_path_from_start_screen(const fs::path& file);

// Step `step` of scene `scene`'s win path played through `run`, one
// command at a time. Where the step solves a puzzle the seeded source drew,
// its recorded taps on the puzzle's pieces are left out and the taps that
// solve it as the game shows it then are played in their place.
void play_step(GameFixture& s, int scene, int step, const std::string& commands,
               const std::function<void(const std::string&)>& run);

// Scene 11's circuit: the quarter turns that bring tile n from its angle to
// lying right; each tile turned so.
int s11_taps_to_right(int n, double angle);
std::string s11_join_the_circuit(GameFixture& s);
// Scene 12: the mirrors of a level aimed; a painting's pieces swapped into
// place; a close-up's pieces turned to the angles that open it.
struct S12Mirror {
    const char* name;
    const char* level;  // where the hero stands to turn it
    int solution;       // its frame when the rays reach the cage
};
extern const S12Mirror kS12Mirrors[9];
std::string s12_aim_mirrors(GameFixture& s, const std::string& level);
std::string s12_mend_painting(GameFixture& s, const std::string& clip);
struct Turning {
    std::string clip;
    std::vector<std::pair<std::string, int>> pieces;  // each piece and the angle it opens at
    int step;                                         // degrees a tap turns
};
std::string turn_to_solution(GameFixture& s, const Turning& t);
extern const Turning kS12RedTiles, kS12GreenTiles, kS12Discs;

}  // namespace hrx::game::test
