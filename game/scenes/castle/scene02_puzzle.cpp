/*
 * Builds the colour lock from kCode, one part per button, and hands the caller's solved effects to
 * the lock's host, so that nothing here depends on what the lock opens.
 */
#include "game/scenes/castle/scene02_puzzle.hpp"

#include <array>

#include "game/interaction/lock.hpp"

namespace hrx::game {

namespace {

// The order sets the number of presses: from grey, yellow takes one, red two and blue three, and a
// fourth returns to grey. Colours in kCode must come from this list, or their button could never
// match.
const std::vector<std::string> kCycle = {"grey", "yellow", "red", "blue"};

// Each button and the colour it must show for the lock to open.
const std::array<std::pair<const char*, const char*>, 8> kCode = {{
    {"s2p_11", "yellow"},
    {"s2p_12", "red"},
    {"s2p_13", "yellow"},
    {"s2p_21", "yellow"},
    {"s2p_22", "red"},
    {"s2p_23", "blue"},
    {"s2p_24", "red"},
    {"s2p_31", "blue"},
}};

std::vector<LockPart> buttons() {
    std::vector<LockPart> out;
    for (auto& [name, colour] : kCode)
        out.push_back({.name = name,
                       .cls = "SCENE02_PUZZLE_COLOR_BTN",
                       .start = "grey",
                       .code = colour,
                       .pressed = {cycle(self(), kCycle)}});
    return out;
}

}  // namespace

PuzzleUnit scene02_puzzle_unit(Effects solved) {
    return lock({.host = {.field = "scene02_puzzle",
                          .cls = "SCENE02_PUZZLE",
                          .instruction_key = "s2_wall_closet_puzzle",
                          .solved = std::move(solved)},
                 .handler = "change_color",
                 .parts = buttons()});
}

}  // namespace hrx::game
