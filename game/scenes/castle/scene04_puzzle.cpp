#include "game/scenes/castle/scene04_puzzle.hpp"

#include <algorithm>
#include <array>

#include "engine/display.hpp"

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

int place_of(int lever) { return static_cast<int>(std::find(kOrder.begin(), kOrder.end(), lever) - kOrder.begin()) + 1; }

std::string lever_name(int n) { return "s4_lever" + std::to_string(n); }

// A lever from the clip's frame script (self is the clip, which may not yet
// be in its field), or from a lever's tap (self is the lever).
Ref in_frame_script(int n) { return own(lever_name(n)); }
Ref from_a_lever(int n) { return std::string(kField) + "." + lever_name(n); }

// The message line: a text field of the clip.
Effect message(Ref field, std::string text) {
    return [field, text](Act& a) {
        if (auto* line = dynamic_cast<TextField*>(resolve(a, field))) line->set_text(text);
    };
}

// Every lever up, the count and the message line cleared.
Effects all_up(Ref (*lever)(int), Ref message_line) {
    Effects e;
    for (int n = 1; n <= kLevers; ++n) e.push_back(to(lever(n), 1));
    e.push_back(message(message_line, ""));
    e.push_back(set_number(kCount, 0));
    return e;
}

Condition all_pulled() {
    Condition all = at_frame(from_a_lever(1), 2);
    for (int n = 2; n <= kLevers; ++n) all = all && at_frame(from_a_lever(n), 2);
    return all;
}

Effects remove_s4_lever_listeners() {
    Effects e;
    for (int n = 1; n <= kLevers; ++n) e.push_back(unbind(kPull, from_a_lever(n)));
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
    const Ref line = std::string(kField) + "." + kMessage;
    const int place = place_of(n);
    Effects wrong = all_up(from_a_lever, line);
    wrong.push_back(message(line, "Wrong Order"));
    return handler(kPull, {to(self(), 2), add_number(kCount, 1),
                           first_of({{number_is(kCount, place),
                                      {message(line, std::to_string(kLevers - place) + " blades remain")}}},
                                    wrong),
                           check_success_s4p()});
}

// initialise_s4p, on entering frame 1.
Effects initialise_s4p() {
    Effects e = {stop()};
    for (Effect& up : all_up(in_frame_script, own(kMessage))) e.push_back(std::move(up));
    for (int n = 1; n <= kLevers; ++n) e.push_back(bind(s4levershift(n), in_frame_script(n)));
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
