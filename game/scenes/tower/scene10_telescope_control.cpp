/*
 * Builds the panel as a lock: the table gives each counter its class and its code, its position
 * gives the name, and lock() receives them with the solved effects.
 */
#include "game/scenes/tower/scene10_telescope_control.hpp"

#include <array>

#include "game/interaction/lock.hpp"

namespace hrx::game {

namespace {

struct Counter {
    const char* cls;
    int code;  // the frame it shows in the combination
};

// s10_count1 to s10_count12, two of each colour.
const std::array<Counter, 12> kCounters = {{
    {"S10_PURPLE", 2},
    {"S10_PURPLE", 9},
    {"S10_ORANGE", 2},
    {"S10_ORANGE", 3},
    {"S10_BLUE", 3},
    {"S10_BLUE", 7},
    {"S10_YELLOW", 3},
    {"S10_YELLOW", 6},
    {"S10_PINK", 1},
    {"S10_PINK", 8},
    {"S10_GREEN", 1},
    {"S10_GREEN", 4},
}};

// Index 0 gives s10_count1 and index 11 gives s10_count12, so moving a row of the table changes
// which counter needs which code.
std::string counter(std::size_t i) { return "s10_count" + std::to_string(i + 1); }

// Counters start on frame 1, already the code of s10_count9 and s10_count11, so the other ten have
// to be turned.
std::vector<LockPart> counters() {
    std::vector<LockPart> out;
    for (std::size_t i = 0; i < kCounters.size(); ++i)
        out.push_back({.name = counter(i),
                       .cls = kCounters[i].cls,
                       .start = 1,
                       .code = kCounters[i].code,
                       .pressed = {next_frame(self())}});
    return out;
}

}  // namespace

PuzzleUnit s10_telescope_control_puzzle_unit(Effects solved) {
    return lock({.host = {.field = "s10_telescope_control_puzzle",
                          .cls = "S10_TELESCOPE_CONTROL_PUZZLE",
                          .instruction_key = "s10_telescope_control_puzzle",
                          .solved = std::move(solved)},
                 .handler = "s10_counter_display_change",
                 .parts = counters(),
                 // A tap on a counter of the solved panel still turns it.
                 .parts_stay_bound = true});
}

}  // namespace hrx::game
