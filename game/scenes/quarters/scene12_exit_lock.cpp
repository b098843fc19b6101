/*
 * Describes the exit's lock as data for the shared lock builder: it deals each disc a random start
 * angle, turns a pressed disc by one step and compares the three angles with the code. The
 * caller's effects are handed on as what the solved lock does.
 */
#include "game/scenes/quarters/scene12_exit_lock.hpp"

#include <array>
#include <string>

#include "game/interaction/lock.hpp"

namespace hrx::game {

namespace {

constexpr const char* kStarts = "disc_array";
constexpr const char* kAngles = "s12_edp_angles";  // the start angle of each draw k = 1 to 8
constexpr const char* kDrawn = "s12_edp_drawn";
constexpr int kStep = 45;

struct Disc {
    const char* name;
    int opens;  // its angle in the exit's code
};

const std::array<Disc, 3> kDiscs = {{{"s12_edp1", 135}, {"s12_edp2", 0}, {"s12_edp3", -45}}};

// s12_rotate_discs_randomly: each disc turned to the angle of its draw.
Effects s12_rotate_discs_randomly() {
    // kDrawn is reused for each disc, so its draw is copied into disc_array before the next pick
    // overwrites it. List places count from 1: draw 3 takes 135 from the angle table.
    Effects e;
    long long i = 1;
    for (const Disc& d : kDiscs) {
        e.push_back(pick(kDrawn, 8));
        e.push_back(set_entry(kStarts, i, entry(kAngles, number(kDrawn))));
        e.push_back(rotate_to(own(d.name), entry(kStarts, i)));
        ++i;
    }
    return e;
}

// Angles are compared exactly, so a code angle must be one the table can give: -45, not 315. Disc
// 1 at 90 needs one more tap to reach 135.
Condition the_right_symbols() {
    Condition code = always();
    for (const Disc& d : kDiscs) code = code && rotation_of(part(d.name)) == d.opens;
    return code;
}

}  // namespace

PuzzleUnit s12_exit_door_puzzle_unit(Effects solved) {
    std::vector<LockPart> discs;
    for (const Disc& d : kDiscs)
        discs.push_back({.name = d.name, .cls = "S12_EDP_DISC", .pressed = {rotate_by(self(), kStep)}});
    return lock(
        {.host = {.field = s12_exit_door_puzzle,
                  .cls = "S12_EXIT_DOOR_PUZZLE",
                  .instruction_key = "s12_exit_puzzle",
                  .solved = std::move(solved)},
         .handler = "rotate_s12edp",
         .parts = std::move(discs),
         .opens = the_right_symbols(),
         .set_up = s12_rotate_discs_randomly(),
         .state = {
             {kAngles, NumberList{45, 90, 135, 180, -135, -90, -45, 0}}, {kStarts, NumberList{0, 0, 0}}, {kDrawn, 0}}});
}

}  // namespace hrx::game
