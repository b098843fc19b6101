/*
 * Builds a close-up of six dials from one table, which gives each dial its instance name, start
 * frame and code frame. Frame 1 sets the dials and binds their taps. A tap turns the tapped dial
 * and then tests all six, and a full match removes the tap handlers and solves the puzzle.
 */
#include "game/scenes/tower/scene07_puzzle.hpp"

#include <array>

namespace hrx::game {

namespace {

constexpr const char* kField = "s7_puzzle";
constexpr const char* kClass = "S7_PUZZLE";
constexpr const char* kSelect = "s7_dial_select";

struct Dial {
    const char* name;
    int start;
    int code;  // the frame it shows in the door's code
};

const std::array<Dial, 6> kDials = {{
    {"s7_dial1", 6, 9},
    {"s7_dial2", 9, 1},
    {"s7_dial3", 5, 4},
    {"s7_dial4", 1, 7},
    {"s7_dial5", 1, 1},
    {"s7_dial6", 4, 2},
}};

std::string part(const char* name) { return std::string(kField) + "." + name; }

Effects remove_s7_dial_listeners() {
    Effects e;
    for (const Dial& d : kDials) e.push_back(unbind(kSelect, part(d.name)));
    return e;
}

// The condition starts out true and is narrowed dial by dial, so only 9, 1, 4, 7, 1, 2 in that
// order solves it.
Effects check_success_s7p() {
    Condition code = always();
    for (const Dial& d : kDials) code = code && at_frame(part(d.name), d.code);
    Effects solved = remove_s7_dial_listeners();
    solved.push_back(solve(kField));
    return {first_of({{code, solved}})};
}

Handler s7_dial_select() {
    // The turn precedes the check, which has to read the dial's new frame.
    Effects e = {next_frame(self())};
    for (const Effect& c : check_success_s7p()) e.push_back(c);
    return handler(kSelect, e);
}

Effects initialise_s7p() {
    Effects e = {stop()};
    for (const Dial& d : kDials) {
        e.push_back(to(own(d.name), d.start));
        e.push_back(bind(s7_dial_select(), own(d.name)));
    }
    return e;
}

std::vector<Child> dials() {
    std::vector<Child> out;
    for (const Dial& d : kDials) out.push_back({kClass, d.name, "S7_PUZZLE_DIAL"});
    return out;
}

}  // namespace

PuzzleUnit s7_puzzle_unit(Effects solved) {
    return {
        .host = {.field = kField, .cls = kClass, .instruction_key = "s7_exit_puzzle", .solved = std::move(solved)},
        .children = dials(),
        .frames = {{kClass, 1, initialise_s7p()}, {kClass, 2, {stop()}}},
    };
}

}  // namespace hrx::game
