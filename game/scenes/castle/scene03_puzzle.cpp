/*
 * Builds the colour lock as data for lock(): the button and bolt parts, their start positions, the
 * effects of a press and the colour labels. A press cycles the pressed button, then compares all
 * nine buttons with the stored patterns and opens a bolt on a match. Bolts have an opening code
 * and buttons have none, so the colours are free to change again once a bolt is open.
 */
#include "game/scenes/castle/scene03_puzzle.hpp"

#include <array>

#include "game/interaction/lock.hpp"

namespace hrx::game {

namespace {

constexpr const char* kButtonClass = "S3_PUZZLE_PART";

// The order sets the cost of a colour: from grey, red takes one press and green two, so a pattern
// of three greens and six reds takes 3 x 2 + 6 x 1 = 12 presses.
const std::vector<std::string> kCycle = {"grey", "red", "green"};
const std::array<const char*, 9> kButtons = {"s3p11", "s3p21", "s3p31", "s3p12", "s3p22",
                                             "s3p32", "s3p13", "s3p23", "s3p33"};

struct Bolt {
    const char* name;
    std::array<const char*, 9> pattern;  // the colour of each button, in kButtons' order
};

const std::array<Bolt, 3> kBolts = {{
    {"s3p_lock1", {"green", "green", "red", "red", "red", "red", "red", "red", "green"}},
    {"s3p_lock2", {"red", "green", "red", "green", "red", "green", "red", "red", "red"}},
    {"s3p_lock3", {"green", "red", "red", "red", "green", "red", "red", "red", "green"}},
}};

constexpr int kShut = 1;
constexpr int kOpen = 2;

// Entry i of the pattern belongs to kButtons[i], so reordering one array without the other changes
// the solution.
Condition shows(const Bolt& bolt) {
    std::vector<std::pair<Ref, std::string>> colours;
    for (std::size_t i = 0; i < kButtons.size(); ++i) colours.push_back({part(kButtons[i]), bolt.pattern[i]});
    return all_at(colours);
}

// A press cycles its button, then opens the first shut bolt whose pattern
// the buttons show, if any.
Effects change_sp3_color() {
    std::vector<Branch> bolts;
    for (const Bolt& bolt : kBolts)
        bolts.push_back({at_frame(part(bolt.name), kShut) && shows(bolt), {to(part(bolt.name), kOpen)}});
    return {cycle(self(), kCycle), first_of(bolts)};
}

// The lock opens with its three bolts.
std::vector<LockPart> parts() {
    std::vector<LockPart> out;
    for (const char* name : kButtons)
        out.push_back({.name = name, .cls = kButtonClass, .start = "grey", .pressed = change_sp3_color()});
    for (const Bolt& bolt : kBolts)
        out.push_back({.name = bolt.name, .cls = "S3_PUZZLE_LOCK", .start = kShut, .code = kOpen});
    return out;
}

std::vector<Label> colours() {
    std::vector<Label> out;
    for (const std::string& colour : kCycle) out.push_back({kButtonClass, colour});
    return out;
}

}  // namespace

PuzzleUnit s3_puzzle_unit(Effects solved) {
    return lock({.host = {.field = "s3_puzzle",
                          .cls = "S3_PUZZLE",
                          .instruction_key = "s3_exit_puzzle",
                          .solved = std::move(solved)},
                 .handler = "changeSP3color",
                 .parts = parts(),
                 .labels = colours()});
}

}  // namespace hrx::game
