/*
 * Builds the three-bolt lock as data. Frame 1 greys the nine buttons, shuts the bolts and binds
 * one shared handler; a tap then advances its button, opens a shut bolt whose pattern now shows,
 * and solves the puzzle if that was the last one. Bolts stay open while the buttons move on to the
 * next pattern, so the three patterns can be met in any order.
 */
#include "game/scenes/castle/scene03_puzzle.hpp"

#include <array>

namespace hrx::game {

namespace {

constexpr const char* kClass = "S3_PUZZLE";
constexpr const char* kButtonClass = "S3_PUZZLE_PART";
constexpr const char* kBoltClass = "S3_PUZZLE_LOCK";

const std::vector<std::string> kCycle = {"grey", "red", "green"};
// Runs down the first index before the second: s3p11, s3p21, s3p31, then s3p12. Patterns are
// matched by position, so a reordering here would change every bolt's solution.
const std::array<const char*, 9> kButtons = {"s3p11", "s3p21", "s3p31", "s3p12", "s3p22",
                                             "s3p32", "s3p13", "s3p23", "s3p33"};

struct Bolt {
    const char* name;
    std::array<const char*, 9> pattern;  // the colour of each button, in kButtons' order
};

// No pattern holds grey, so each button needs at least one tap before any bolt can open. The
// patterns differ from each other, so one tap opens at most one bolt. From s3p_lock1 to s3p_lock3
// only s3p21 turns red and s3p22 green.
const std::array<Bolt, 3> kBolts = {{
    {"s3p_lock1", {"green", "green", "red", "red", "red", "red", "red", "red", "green"}},
    {"s3p_lock2", {"red", "green", "red", "green", "red", "green", "red", "red", "red"}},
    {"s3p_lock3", {"green", "red", "red", "red", "green", "red", "red", "red", "green"}},
}};

constexpr int kShut = 1;
constexpr int kOpen = 2;

std::string part(const char* name) { return std::string("s3_puzzle.") + name; }

Condition shows(const Bolt& bolt) {
    std::vector<std::pair<Ref, std::string>> colours;
    for (std::size_t i = 0; i < kButtons.size(); ++i) colours.push_back({part(kButtons[i]), bolt.pattern[i]});
    return all_at(colours);
}

// Starts from always() and narrows it bolt by bolt, so the test covers however many bolts the
// table has.
Effects check_all_locks_open_s3p() {
    Condition all_open = always();
    for (const Bolt& bolt : kBolts) all_open = all_open && at_frame(part(bolt.name), kOpen);
    return {first_of({{all_open, {solve("s3_puzzle")}}})};
}

// Opens the first shut bolt whose pattern the buttons show, if any.
Effects check_success_s3p() {
    std::vector<Branch> bolts;
    for (const Bolt& bolt : kBolts) {
        // The bolt opens before the check for all three, so that the last bolt counts itself.
        Effects open = {to(part(bolt.name), kOpen)};
        for (Effect& e : check_all_locks_open_s3p()) open.push_back(std::move(e));
        bolts.push_back({at_frame(part(bolt.name), kShut) && shows(bolt), open});
    }
    return {first_of(bolts)};
}

// The new colour is set before the patterns are compared.
Handler change_sp3_color() {
    Effects e = {cycle(self(), kCycle)};
    for (Effect& c : check_success_s3p()) e.push_back(std::move(c));
    return handler("changeSP3color", e);
}

Effects initialise_s3p() {
    Effects e = {stop()};
    for (const char* name : kButtons) {
        e.push_back(to(own(name), "grey"));
        e.push_back(bind(change_sp3_color(), own(name)));
    }
    for (const Bolt& bolt : kBolts) e.push_back(to(own(bolt.name), kShut));
    return e;
}

std::vector<Child> parts() {
    std::vector<Child> out;
    for (const char* name : kButtons) out.push_back({kClass, name, kButtonClass});
    for (const Bolt& bolt : kBolts) out.push_back({kClass, bolt.name, kBoltClass});
    return out;
}

std::vector<Label> colours() {
    std::vector<Label> out;
    for (const std::string& colour : kCycle) out.push_back({kButtonClass, colour});
    return out;
}

}  // namespace

PuzzleUnit s3_puzzle_unit(Effects solved) {
    return {
        .host = {.field = "s3_puzzle", .cls = kClass, .instruction_key = "s3_exit_puzzle", .solved = std::move(solved)},
        .children = parts(),
        .labels = colours(),
        .frames = {{kClass, 1, initialise_s3p()}, {kClass, 2, {stop()}}},
    };
}

}  // namespace hrx::game
