#include "game/scenes/castle/scene04_puzzle.hpp"

#include <algorithm>
#include <array>

namespace hrx::game {

namespace {

constexpr const char* kClass = "S4_PUZZLE";
constexpr const char* kField = "s4_puzzle";
constexpr const char* kPull = "s4levershift";
constexpr const char* kMessage = "s4_puzzle_order_message";
constexpr const char* kCount = "s4_lever_count";
constexpr int kLevers = 12;

// The levers in the order they must be pulled: the order the blades sweep in.
constexpr std::array<int, kLevers> kOrder = {8, 6, 2, 4, 1, 10, 5, 11, 7, 9, 3, 12};

int place_of(int lever) {
    return static_cast<int>(std::find(kOrder.begin(), kOrder.end(), lever) - kOrder.begin()) + 1;
}

std::string lever_name(int n) { return "s4_lever" + std::to_string(n); }

Ref lever(int n) { return part(lever_name(n)); }

// The message line: a text field of the panel.
Effect message(std::string text) { return set_text(part(kMessage), std::move(text)); }

// Every lever up, the count and the message line cleared.
Effects all_up() {
    Effects e;
    for (int n = 1; n <= kLevers; ++n) e.push_back(to(lever(n), 1));
    e.push_back(message(""));
    e.push_back(set_number(kCount, 0));
    return e;
}

Condition all_pulled() {
    Condition all = at_frame(lever(1), 2);
    for (int n = 2; n <= kLevers; ++n) all = all && at_frame(lever(n), 2);
    return all;
}

Effects remove_s4_lever_listeners() {
    Effects e;
    for (int n = 1; n <= kLevers; ++n) e.push_back(unbind(kPull, lever(n)));
    return e;
}

Effect check_success_s4p() {
    Effects solved = remove_s4_lever_listeners();
    solved.push_back(solve(kField));
    return first_of({{all_pulled(), solved}});
}

// A pull: right when the lever's place is the new count; else the panel is
// set up afresh and says so.
Handler s4levershift(int n) {
    const int place = place_of(n);
    Effects wrong = all_up();
    wrong.push_back(message("Wrong Order"));
    return handler(
        kPull,
        {to(self(), 2), add_number(kCount, 1),
         first_of({{number_is(kCount, place), {message(std::to_string(kLevers - place) + " blades remain")}}}, wrong),
         check_success_s4p()});
}

// initialise_s4p, on entering frame 1.
Effects initialise_s4p() {
    Effects e = {stop()};
    for (Effect& up : all_up()) e.push_back(std::move(up));
    for (int n = 1; n <= kLevers; ++n) e.push_back(bind(s4levershift(n), lever(n)));
    return e;
}

std::vector<Child> levers() {
    std::vector<Child> out;
    for (int n = 1; n <= kLevers; ++n) out.push_back({kClass, lever_name(n), "S4_LEVER"});
    return out;
}

}  // namespace

PuzzleUnit s4_puzzle_unit(Effects solved) {
    return {
        .host = {.field = kField, .cls = kClass, .instruction_key = "s4_blade_puzzle", .solved = std::move(solved)},
        .children = levers(),
        .state = {{kCount, 0}},
        .frames = {{kClass, 1, initialise_s4p()}, {kClass, 2, {stop()}}},
    };
}

}  // namespace hrx::game
