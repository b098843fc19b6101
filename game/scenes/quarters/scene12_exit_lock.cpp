#include "game/scenes/quarters/scene12_exit_lock.hpp"

#include <array>
#include <string>

namespace hrx::game {

namespace {

constexpr const char* kClass = "S12_EXIT_DOOR_PUZZLE";
constexpr const char* kTurn = "rotate_s12edp";
constexpr const char* kStarts = "disc_array";
constexpr const char* kAngles = "s12_edp_angles";  // the start angle of each draw k = 1 to 8
constexpr const char* kDrawn = "s12_edp_drawn";
constexpr int kStep = 45;

struct Disc {
    const char* name;
    int opens;  // its angle in the exit's code
};

const std::array<Disc, 3> kDiscs = {{{"s12_edp1", 135}, {"s12_edp2", 0}, {"s12_edp3", -45}}};

std::string in_lock(const char* child) { return std::string(s12_exit_door_puzzle) + "." + child; }

Effects s12_remove_disc_listeners() {
    Effects e;
    for (const Disc& d : kDiscs) e.push_back(unbind(kTurn, in_lock(d.name)));
    return e;
}

Effect check_success_s12edp() {
    Condition code = always();
    for (const Disc& d : kDiscs) code = code && rotation_of(in_lock(d.name)) == d.opens;
    Effects open = s12_remove_disc_listeners();
    open.push_back(solve(s12_exit_door_puzzle));
    return first_of({{code, open}});
}

Handler rotate_s12edp() { return handler(kTurn, {rotate_by(self(), kStep), check_success_s12edp()}); }

Effects s12_rotate_discs_randomly() {
    Effects e;
    long long i = 1;
    for (const Disc& d : kDiscs) {
        e.push_back(pick(kDrawn, 8));
        e.push_back(set_entry(kStarts, i, entry(kAngles, number(kDrawn))));
        e.push_back(rotate_to(own(d.name), entry(kStarts, i)));
        ++i;
    }
    for (const Disc& d : kDiscs) e.push_back(bind(rotate_s12edp(), own(d.name)));
    return e;
}

std::vector<Child> discs() {
    std::vector<Child> out;
    for (const Disc& d : kDiscs) out.push_back({kClass, d.name, "S12_EDP_DISC"});
    return out;
}

}  // namespace

PuzzleUnit s12_exit_door_puzzle_unit(Effects solved) {
    Effects frame1 = {stop()};
    for (const Effect& f : s12_rotate_discs_randomly()) frame1.push_back(f);
    return {
        .host = {.field = s12_exit_door_puzzle,
                 .cls = kClass,
                 .instruction_key = "s12_exit_puzzle",
                 .solved = std::move(solved)},
        .children = discs(),
        .state = {{kAngles, NumberList{45, 90, 135, 180, -135, -90, -45, 0}},
                  {kStarts, NumberList{0, 0, 0}},
                  {kDrawn, 0}},
        .frames = {{kClass, 1, frame1}, {kClass, 2, {stop()}}},
    };
}

}  // namespace hrx::game
