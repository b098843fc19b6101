#include "game/scenes/tower/scene06_puzzle.hpp"

#include <array>

#include "game/interaction/lock.hpp"

namespace hrx::game {

namespace {

struct Pointer {
    const char* colour;
    const char* button_class;
    const char* pointer_class;
    int start;  // its mark when the lock is set up
    int opens;  // its mark in the lock's code
};

const std::array<Pointer, 3> kPointers = {{
    {"yellow", "S6_YELLOW_BTN", "YELLOW_POINTER", 6, 5},
    {"red", "S6_RED_BTN", "RED_POINTER", 1, 4},
    {"blue", "S6_BLUE_BTN", "BLUE_POINTER", 9, 3},
}};

std::string button(const Pointer& p) { return std::string("s6_") + p.colour + "_btn"; }
std::string pointer(const Pointer& p) { return std::string("s6_") + p.colour + "_pointer"; }

// Each button turns the pointer of its colour one mark on, 10 wrapping to 1.
std::vector<LockPart> parts() {
    std::vector<LockPart> out;
    for (const Pointer& p : kPointers) {
        out.push_back({.name = button(p), .cls = p.button_class, .pressed = {next_frame(part(pointer(p)))}});
        out.push_back({.name = pointer(p), .cls = p.pointer_class, .start = p.start, .code = p.opens});
    }
    return out;
}

}  // namespace

PuzzleUnit s6_puzzle_unit(Effects solved) {
    return lock({.host = {.field = "s6_puzzle",
                          .cls = "S6_PUZZLE",
                          .instruction_key = "s6_polygon_lock_puzzle",
                          .solved = std::move(solved)},
                 .handler = "s6pointer_select",
                 .parts = parts()});
}

}  // namespace hrx::game
