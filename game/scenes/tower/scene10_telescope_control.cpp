#include "game/scenes/tower/scene10_telescope_control.hpp"

#include <array>

namespace hrx::game {

namespace {

constexpr const char* kField = "s10_telescope_control_puzzle";
constexpr const char* kClass = "S10_TELESCOPE_CONTROL_PUZZLE";
constexpr const char* kChange = "s10_counter_display_change";

struct Counter {
    const char* cls;
    int code;  // the frame it shows in the combination
};

// s10_count1 to s10_count12, two of each colour.
const std::array<Counter, 12> kCounters = {{
    {"S10_PURPLE", 2},
    {"S10_PURPLE", 9},
    {"S10_ORANGE", 2},
    {"S10_ORANGE", 3},
    {"S10_BLUE", 3},
    {"S10_BLUE", 7},
    {"S10_YELLOW", 3},
    {"S10_YELLOW", 6},
    {"S10_PINK", 1},
    {"S10_PINK", 8},
    {"S10_GREEN", 1},
    {"S10_GREEN", 4},
}};

std::string counter(std::size_t i) { return "s10_count" + std::to_string(i + 1); }

Effects check_success_s10p() {
    Condition code = always();
    for (std::size_t i = 0; i < kCounters.size(); ++i) code = code && at_frame(part(counter(i)), kCounters[i].code);
    return {first_of({{code, {solve()}}})};
}

// The counters stay bound once solved: a tap on one still turns it.
Handler s10_counter_display_change() {
    Effects e = {next_frame(self())};
    for (const Effect& c : check_success_s10p()) e.push_back(c);
    return handler(kChange, e);
}

Effects initialise_s10p() {
    Effects e = {stop()};
    for (std::size_t i = 0; i < kCounters.size(); ++i) {
        e.push_back(to(own(counter(i)), 1));
        e.push_back(bind(s10_counter_display_change(), own(counter(i))));
    }
    return e;
}

std::vector<Child> counters() {
    std::vector<Child> out;
    for (std::size_t i = 0; i < kCounters.size(); ++i) out.push_back({kClass, counter(i), kCounters[i].cls});
    return out;
}

}  // namespace

PuzzleUnit s10_telescope_control_puzzle_unit(Effects solved) {
    return {
        .host = {.field = kField,
                 .cls = kClass,
                 .instruction_key = "s10_telescope_control_puzzle",
                 .solved = std::move(solved)},
        .children = counters(),
        .frames = {{kClass, 1, initialise_s10p()}, {kClass, 2, {stop()}}},
    };
}

}  // namespace hrx::game
