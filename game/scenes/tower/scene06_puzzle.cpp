#include "game/scenes/tower/scene06_puzzle.hpp"

#include <array>

#include "game/interaction/lock.hpp"

namespace hrx::game {

namespace {

// A button and the pointer of its colour.
struct Pointer {
    const char* button;
    const char* button_class;
    const char* pointer;
    const char* pointer_class;
    int start;  // its mark when the lock is set up
    int opens;  // its mark in the lock's code
};

const std::array<Pointer, 3> kPointers = {{
    {"s6_yellow_btn", "S6_YELLOW_BTN", "s6_yellow_pointer", "YELLOW_POINTER", 6, 5},
    {"s6_red_btn", "S6_RED_BTN", "s6_red_pointer", "RED_POINTER", 1, 4},
    {"s6_blue_btn", "S6_BLUE_BTN", "s6_blue_pointer", "BLUE_POINTER", 9, 3},
}};

// Each button turns the pointer of its colour one mark on, 10 wrapping to 1.
std::vector<LockPart> parts() {
    std::vector<LockPart> out;
    for (const Pointer& p : kPointers) {
        out.push_back({.name = p.button, .cls = p.button_class, .pressed = {next_frame(part(p.pointer))}});
        out.push_back({.name = p.pointer, .cls = p.pointer_class, .start = p.start, .code = p.opens});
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
