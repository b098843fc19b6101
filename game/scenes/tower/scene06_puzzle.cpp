#include "game/scenes/tower/scene06_puzzle.hpp"

#include <array>

namespace hrx::game {

namespace {

constexpr const char* kClass = "S6_PUZZLE";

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
std::string in_lock(const std::string& name) { return "s6_puzzle." + name; }

Effects remove_s6_pointer_listeners() {
    Effects e;
    for (const Pointer& p : kPointers) e.push_back(unbind("s6pointer_select", in_lock(button(p))));
    return e;
}

Effects check_success_s6p() {
    Condition code = always();
    for (const Pointer& p : kPointers) code = code && at_frame(in_lock(pointer(p)), p.opens);
    Effects open = remove_s6_pointer_listeners();
    open.push_back(solve("s6_puzzle"));
    return {first_of({{code, open}})};
}

// Each button turns the pointer of its colour one mark on, 10 wrapping to 1.
Handler s6pointer_select(const Pointer& p) {
    Effects e = {next_frame(in_lock(pointer(p)))};
    for (Effect& c : check_success_s6p()) e.push_back(std::move(c));
    return handler("s6pointer_select", e);
}

Effects initialise_s6p() {
    Effects e = {stop()};
    for (const Pointer& p : kPointers) e.push_back(to(own(pointer(p)), p.start));
    for (const Pointer& p : kPointers) e.push_back(bind(s6pointer_select(p), own(button(p))));
    return e;
}

std::vector<Child> parts() {
    std::vector<Child> out;
    for (const Pointer& p : kPointers) {
        out.push_back({kClass, button(p), p.button_class});
        out.push_back({kClass, pointer(p), p.pointer_class});
    }
    return out;
}

}  // namespace

PuzzleUnit s6_puzzle_unit(Effects solved) {
    return {
        .host = {.field = "s6_puzzle",
                 .cls = kClass,
                 .instruction_key = "s6_polygon_lock_puzzle",
                 .solved = std::move(solved)},
        .children = parts(),
        .frames = {{kClass, 1, initialise_s6p()}, {kClass, 2, {stop()}}},
    };
}

}  // namespace hrx::game
