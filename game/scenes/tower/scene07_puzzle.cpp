/*
 * Turns one table of dials into the parts of a lock, each dial being its own button, and hands
 * them to lock() with the caller's solved effects.
 */
#include "game/scenes/tower/scene07_puzzle.hpp"

#include <array>

#include "game/interaction/lock.hpp"

namespace hrx::game {

namespace {

struct Dial {
    const char* name;
    int start;
    int code;  // the frame it shows in the door's code
};

// Start and code set the number of taps: s7_dial2 goes 9, 10, 1 in two, s7_dial3 needs nine from 5
// round to 4, and s7_dial5 already stands right at 1.
const std::array<Dial, 6> kDials = {{
    {"s7_dial1", 6, 9},
    {"s7_dial2", 9, 1},
    {"s7_dial3", 5, 4},
    {"s7_dial4", 1, 7},
    {"s7_dial5", 1, 1},
    {"s7_dial6", 4, 2},
}};

// Each dial turns itself one number on, 10 wrapping to 1.
std::vector<LockPart> dials() {
    std::vector<LockPart> out;
    for (const Dial& d : kDials)
        out.push_back({.name = d.name,
                       .cls = "S7_PUZZLE_DIAL",
                       .start = d.start,
                       .code = d.code,
                       .pressed = {next_frame(self())}});
    return out;
}

}  // namespace

PuzzleUnit s7_puzzle_unit(Effects solved) {
    return lock({.host = {.field = "s7_puzzle",
                          .cls = "S7_PUZZLE",
                          .instruction_key = "s7_exit_puzzle",
                          .solved = std::move(solved)},
                 .handler = "s7_dial_select",
                 .parts = dials()});
}

}  // namespace hrx::game
