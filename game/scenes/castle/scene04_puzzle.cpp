#include "game/scenes/castle/scene04_puzzle.hpp"

#include <algorithm>
#include <array>

#include "game/interaction/lock.hpp"
#include "game/interaction/message_lines.hpp"

namespace hrx::game {

namespace {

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

// The message line: a text field of the panel, in the player's language.
Effect message(Value line) { return set_text(part(kMessage), std::move(line)); }

// Every lever up, the count and the message line cleared.
Effects all_up() {
    Effects e;
    for (int n = 1; n <= kLevers; ++n) e.push_back(to(lever(n), 1));
    e.push_back(message(""));
    e.push_back(set_number(kCount, 0));
    return e;
}

Value blades_remain(int left) { return message_line(left == 1 ? "s4_blade_remains" : "s4_blades_remain", left); }

// A pull: right when the lever's place is the new count; else the panel is
// set up afresh and says so.
Effects s4levershift(int n) {
    const int place = place_of(n);
    Effects wrong = all_up();
    wrong.push_back(message(message_line("s4_wrong_order")));
    return {to(self(), 2), add_number(kCount, 1),
            first_of({{number_is(kCount, place), {message(blades_remain(kLevers - place))}}}, wrong)};
}

// The blades stop with every lever pulled.
std::vector<LockPart> levers() {
    std::vector<LockPart> out;
    for (int n = 1; n <= kLevers; ++n)
        out.push_back({.name = lever_name(n), .cls = "S4_LEVER", .code = 2, .pressed = s4levershift(n)});
    return out;
}

}  // namespace

PuzzleUnit s4_puzzle_unit(Effects solved) {
    return lock({.host = {.field = "s4_puzzle",
                          .cls = "S4_PUZZLE",
                          .instruction_key = "s4_blade_puzzle",
                          .solved = std::move(solved)},
                 .handler = "s4levershift",
                 .parts = levers(),
                 .set_up = all_up(),
                 .state = {{kCount, 0}}});
}

}  // namespace hrx::game
