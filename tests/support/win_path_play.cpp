/*
 * Replays a recorded win path step by step, swapping the recorded taps of puzzles that start
 * differently per seed for taps worked out from the running game. The path is first split into
 * steps; playing a step then looks up scene and step in a table of solvers, and a step without an
 * entry runs as written. A solver reads frames, rotations or a label through the fixture and
 * returns its taps as script lines without playing them. The caller's `run` plays those lines, so
 * a solver has to be asked only when its puzzle is on show.
 */
#include "tests/support/win_path_play.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace hrx::game::test {

namespace {

int frame(GameFixture& s, const std::string& path) { return s.get(path)["frame"]; }

// Gives 0 for a line that is no step heading, so steps count from 1. "# 3. The crate" gives 3, as
// the number ends at the first character that is not a digit.
int step_heading(const std::string& line) {
    if (line.rfind("# ", 0) != 0 || line.size() < 3 || !std::isdigit(static_cast<unsigned char>(line[2]))) return 0;
    return std::stoi(line.substr(2));
}

}  // namespace

std::map<int, std::string> win_path_from_start_screen(const fs::path& file) {
    std::map<int, std::string> steps = GameFixture::numbered_steps(file);
    std::ifstream in(file);
    bool at_start_screen = false;
    int step = 0;
    for (std::string line; std::getline(in, line);) {
        // A step whose puzzle the recorded start left solved has no rows, but is a step.
        if (int heading = step_heading(line)) steps.try_emplace(step = heading);
        // Rows below a numbered heading are already in the map from numbered_steps; only the rows
        // before step 1 are gathered here.
        if (step > 0 || line.empty() || line[0] == '#' || line.rfind("screenshot", 0) == 0) continue;
        // Once set, the flag stays set, so the row that names the start screen and those after it
        // are kept.
        at_start_screen = at_start_screen || line.find("scene_connection_screen") != std::string::npos;
        if (at_start_screen) steps[0] += line + "\n";
    }
    return steps;
}

int s11_taps_to_right(int n, double angle) {
    // The straight wires lie right either way round.
    const bool two_way = n == 1 || n == 2 || n == 3 || n == 5 || n == 12 || n == 14 || n == 15;
    if (two_way) return angle == 90 || angle == -90 ? 1 : 0;
    // A tap adds a quarter turn, and the rest of the circle is counted in taps: -90 gives 450 / 90
    // = 5, so 1 tap; 90 gives 3; 0 gives 4, which wraps to none.
    return static_cast<int>(std::lround((360 - angle) / 90)) % 4;
}

std::string s11_join_the_circuit(GameFixture& s) {
    std::string out;
    for (int n = 1; n <= 25; ++n) {
        std::string tile = "s11_circuit_puzzle.s11p" + std::to_string(n);
        out += times("tap " + tile, s11_taps_to_right(n, s.get(tile)["rotation"]));
    }
    return out;
}

const S12Mirror kS12Mirrors[9] = {{"s12m1", "floor_mez", 1}, {"s12m2", "floor_0", 4}, {"s12m3", "floor_0", 2},
                                  {"s12m4", "floor_0", 3},   {"s12m5", "floor_1", 4}, {"s12m6", "floor_1", 2},
                                  {"s12m7", "floor_2", 1},   {"s12m8", "floor_2", 3}, {"s12m9", "floor_2", 2}};

// Frames run 1 to 4 and wrap, and adding 4 keeps the count from going negative: a mirror at frame
// 3 with solution 1 takes (1 - 3 + 4) % 4 = 2 taps.
std::string s12_aim_mirrors(GameFixture& s, const std::string& level) {
    std::string out;
    for (const S12Mirror& m : kS12Mirrors)
        if (m.level == level) out += times(std::string("tap ") + m.name, (m.solution - frame(s, m.name) + 4) % 4);
    return out;
}

// Tapping two pieces swaps them, so each place in turn fetches its own piece from a later one.
// This needs the 25 pieces to show the frames 1 to 25 once each.
std::string s12_mend_painting(GameFixture& s, const std::string& clip) {
    auto piece = [&](int i) { return clip + ".s12pp" + std::to_string(i); };
    // Places count from 1 as the clips do; entry 0 is unused.
    std::vector<int> shows(26);
    for (int i = 1; i <= 25; ++i) shows[i] = frame(s, piece(i));
    std::string out;
    for (int i = 1; i <= 25; ++i) {
        if (shows[i] == i) continue;
        // Places before i are settled, so the search starts after it.
        int j = int(std::find(shows.begin() + i + 1, shows.end(), i) - shows.begin());
        out += "tap " + piece(i) + "\ntap " + piece(j) + "\n";
        // The taps are not played yet, so the swap is followed here for the later places to be
        // worked out right.
        std::swap(shows[i], shows[j]);
    }
    // A whole picture is solved by its first tap.
    return out.empty() ? "tap " + piece(1) + "\n" : out;
}

std::string turn_to_solution(GameFixture& s, const Turning& t) {
    std::string out;
    const int round = 360 / t.step;
    for (const auto& [piece, opens] : t.pieces) {
        int angle = static_cast<int>(s.get(t.clip + "." + piece)["rotation"].get<double>());
        // The difference in angle must be a whole number of steps. From 90 to -45 by 45 is -3
        // taps, and as taps turn one way only, that becomes 5 of the 8 in a round.
        int to_go = ((opens - angle) / t.step % round + round) % round;
        out += times("tap " + t.clip + "." + piece, to_go);
    }
    // A start that already opens turns its first piece round once.
    return out.empty() ? times("tap " + t.clip + "." + t.pieces.front().first, round) : out;
}

// The order of pieces counts in these tables: the first one's name gives the prefix that
// recognises recorded taps, and it is the one turned a full round when nothing is left to turn.
const Turning kS12GreenTiles{"s12_gg_cu", {{"s12ggp1", 0}, {"s12ggp2", 0}, {"s12ggp3", 0}, {"s12ggp4", 0}}, 90};
const Turning kS12RedTiles{
    "s12_rg_cu",
    {{"s12rgp1", 0}, {"s12rgp2", -60}, {"s12rgp3", -60}, {"s12rgp4", -60}, {"s12rgp5", 180}, {"s12rgp6", 0}},
    60};
const Turning kS12Discs{"s12_exit_door_puzzle", {{"s12_edp1", 135}, {"s12_edp2", 0}, {"s12_edp3", -45}}, 45};

namespace {

// A puzzle's recorded taps (the rows of `recorded`) and what solves it.
struct Solution {
    std::function<bool(const std::string&)> recorded;
    std::function<std::string(GameFixture&)> solve;
};

// The prefix is captured by value because callers pass temporary strings.
std::function<bool(const std::string&)> starting(const std::string& prefix) {
    return [prefix](const std::string& row) { return row.rfind(prefix, 0) == 0; };
}

bool card_tap(const std::string& row) {
    return row.rfind("tap s13_", 0) == 0 && row.size() > 5 && row.compare(row.size() - 5, 5, "_card") == 0;
}

// Scene 13: the card that beats the spell the wizard shows now.
std::string s13_answer(GameFixture& s) {
    static const std::map<std::string, std::string> beaten_by = {
        {"fire", "s13_water_card"},   {"water", "s13_wood_card"},    {"wood", "s13_fire_card"},
        {"sword", "s13_shield_card"}, {"shield", "s13_hammer_card"}, {"hammer", "s13_sword_card"}};
    const std::string spell = s.label("s13_wizard.s13_wizard_spell");
    auto card = beaten_by.find(spell);
    EXPECT_NE(card, beaten_by.end()) << "a spell the wizard shows: '" << spell << "'";
    // The failed expectation does not stop the test, so an unknown spell yields no tap instead of
    // reading past the map's end.
    return card == beaten_by.end() ? "" : "tap " + card->second + "\n";
}

// Null means the step is played as recorded. The keys are scene and the step number in the
// script's headings, so renumbering a win path means changing them here too.
const Solution* solution_of(int scene, int step) {
    auto mirrors = [](const char* level) {
        return Solution{starting("tap s12m"), [level](GameFixture& s) { return s12_aim_mirrors(s, level); }};
    };
    auto painting = [](const std::string& clip) {
        return Solution{starting("tap " + clip + ".s12pp"),
                        [clip](GameFixture& s) { return s12_mend_painting(s, clip); }};
    };
    auto turning = [](const Turning& t) {
        const std::string& piece = t.pieces.front().first;
        // The trailing digits are cut so that one prefix fits all the pieces: "s12ggp1" becomes
        // "s12ggp". The solver keeps a reference to `t`, which must therefore outlive the static
        // table, as the constants above do.
        return Solution{starting("tap " + t.clip + "." + piece.substr(0, piece.find_last_not_of("0123456789") + 1)),
                        [&t](GameFixture& s) { return turn_to_solution(s, t); }};
    };
    static const std::map<std::pair<int, int>, Solution> solutions = {
        {{11, 6}, {starting("tap s11_circuit_puzzle.s11p"), s11_join_the_circuit}},
        {{12, 3}, painting("s12_painting1_puzzle")},
        {{12, 5}, mirrors("floor_2")},
        {{12, 7}, mirrors("floor_1")},
        {{12, 9}, mirrors("floor_mez")},
        {{12, 11}, mirrors("floor_0")},
        {{12, 13}, painting("s12_painting2_puzzle")},
        {{12, 16}, turning(kS12RedTiles)},
        {{12, 19}, turning(kS12GreenTiles)},
        {{12, 24}, turning(kS12Discs)},
        // The ten spells of the battle, each answered as it shows.
        {{13, 4}, {card_tap, s13_answer}},
        {{13, 5}, {card_tap, s13_answer}},
        {{13, 6}, {card_tap, s13_answer}},
        {{13, 7}, {card_tap, s13_answer}},
        {{13, 8}, {card_tap, s13_answer}},
        {{13, 9}, {card_tap, s13_answer}},
        {{13, 10}, {card_tap, s13_answer}},
        {{13, 11}, {card_tap, s13_answer}},
        {{13, 12}, {card_tap, s13_answer}},
        {{13, 13}, {card_tap, s13_answer}},
    };
    auto at = solutions.find({scene, step});
    return at == solutions.end() ? nullptr : &at->second;
}

void run_lines(const std::string& lines, const std::function<void(const std::string&)>& run) {
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) run(line);
}

}  // namespace

void play_step(GameFixture& s, int scene, int step, const std::string& commands,
               const std::function<void(const std::string&)>& run) {
    const Solution* solution = solution_of(scene, step);
    if (!solution) return run_lines(commands, run);
    bool solved = false;
    std::istringstream in(commands);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        if (!solution->recorded(line)) {
            run(line);
            continue;
        }
        // Solving waits for the first recorded tap, since the rows before it may bring the puzzle
        // up. The whole solution plays here; later recorded taps are dropped, while other rows
        // keep their order.
        if (!solved) run_lines(solution->solve(s), run);
        solved = true;
    }
    // No recorded taps: the recorded start was solved already.
    if (!solved) run_lines(solution->solve(s), run);
}

}  // namespace hrx::game::test
