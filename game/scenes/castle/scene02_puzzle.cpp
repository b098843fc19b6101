/*
 * Builds the colour lock as data: frame 1 greys the buttons and gives each the same tap handler,
 * and a tap advances one button and then compares all eight with kCode. A match takes the handlers
 * off and solves the puzzle, after which the host's solved effects open the cabinet in the scene.
 */
#include "game/scenes/castle/scene02_puzzle.hpp"

#include <array>

#include "game/interaction/verbs.hpp"

namespace hrx::game {

namespace {

constexpr const char* kClass = "SCENE02_PUZZLE";
constexpr const char* kButtonClass = "SCENE02_PUZZLE_COLOR_BTN";

// Tap order from the grey start: s2p_11 needs one tap for yellow, s2p_12 two for red and s2p_23
// three for blue.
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

std::string button(const char* name) { return std::string("scene02_puzzle.") + name; }

Condition shows_code_s2p() {
    std::vector<std::pair<Ref, std::string>> code;
    for (auto& [name, colour] : kCode) code.push_back({button(name), colour});
    return all_at(code);
}

Effects unbind_buttons();

// The colour changes before the test; the other way round, the tap that completes the code would
// go unnoticed.
Handler change_color() {
    return handler("change_color", {cycle(self(), kCycle), first_of({{shows_code_s2p(), unbind_buttons()}})});
}

Effects unbind_buttons() {
    Effects e;
    for (auto& [name, colour] : kCode) e.push_back(unbind("change_color", button(name)));
    e.push_back(solve("scene02_puzzle"));
    return e;
}

// Runs as the script of the puzzle clip's own frame 1, hence own() here where the tap handlers use
// full paths. stop() keeps the clip from running on to frame 2.
Effects initialise_puzzle() {
    Effects e = {stop()};
    for (auto& [name, colour] : kCode) {
        e.push_back(to(own(name), "grey"));
        e.push_back(bind(change_color(), own(name)));
    }
    return e;
}

std::vector<Child> buttons() {
    std::vector<Child> out;
    for (auto& [name, colour] : kCode) out.push_back({kClass, name, kButtonClass});
    return out;
}

}  // namespace

PuzzleUnit scene02_puzzle_unit() {
    return {
        .host = {.field = "scene02_puzzle",
                 .cls = kClass,
                 .instruction_key = "s2_wall_closet_puzzle",
                 .solved = {unbind(open_puzzle, "wall_closet"), to("wall_closet", 2), show("key2")}},
        .children = buttons(),
        .frames = {{kClass, 1, initialise_puzzle()}, {kClass, 2, {stop()}}},
    };
}

}  // namespace hrx::game
