/*
 * Wires the wall from one table of bricks, which supplies the children, the tap bindings and the
 * solve test, so the three share their names. A tap runs a single handler that turns the tapped
 * brick and then tests the whole wall. On a match the wall closes itself, and the host carries the
 * solved effects for the scene.
 */
#include "game/scenes/tower/scene10_brick_wall.hpp"

#include <array>

#include "game/interaction/closes_itself.hpp"

namespace hrx::game {

namespace {

constexpr const char* kField = "s10_main_door_puzzle";
constexpr const char* kClass = "S10_MAIN_DOOR_PUZZLE";
constexpr const char* kSelect = "s10_mdp_brick_select";

struct Brick {
    const char* name;
    bool pushed_when_open;
};

// The flags are the solution. All seven must match, so a pushed brick 3 blocks the solve just as
// an unpushed brick 1 does.
const std::array<Brick, 7> kBricks = {{
    {"s10_mdp_brick1", true},
    {"s10_mdp_brick2", true},
    {"s10_mdp_brick3", false},
    {"s10_mdp_brick4", false},
    {"s10_mdp_brick5", true},
    {"s10_mdp_brick6", false},
    {"s10_mdp_brick7", false},
}};

Effects check_success_s10_mdp() {
    std::vector<std::pair<Ref, std::string>> pattern;
    for (const Brick& b : kBricks) pattern.push_back({part(b.name), b.pushed_when_open ? "pushed" : "not_pushed"});
    return {first_of({{all_at(pattern), {close_itself()}}})};
}

Handler s10_mdp_brick_select() {
    // The turn comes before the test, so the test sees the brick's new state.
    Effects e = {cycle(self(), {"not_pushed", "pushed"})};
    for (const Effect& c : check_success_s10_mdp()) e.push_back(c);
    return handler(kSelect, e);
}

Effects initialise_s10_mdp() {
    Effects e = {stop()};
    for (const Brick& b : kBricks) {
        e.push_back(to(own(b.name), "not_pushed"));
        e.push_back(bind(s10_mdp_brick_select(), own(b.name)));
    }
    return e;
}

std::vector<Child> bricks() {
    std::vector<Child> out;
    for (const Brick& b : kBricks) out.push_back({kClass, b.name, "S10_MDP_BRICK"});
    return out;
}

}  // namespace

PuzzleUnit s10_main_door_puzzle_unit(Effects solved) {
    return {
        .host = {.field = kField,
                 .cls = kClass,
                 .kind = PuzzleKind::closes_itself,
                 .instruction_key = "s10_exit_puzzle",
                 .solved = std::move(solved)},
        .children = bricks(),
        .labels = {{"S10_MDP_BRICK", "not_pushed", 1}, {"S10_MDP_BRICK", "pushed", 2}},
        .frames = {{kClass, 1, initialise_s10_mdp()}},
    };
}

}  // namespace hrx::game
