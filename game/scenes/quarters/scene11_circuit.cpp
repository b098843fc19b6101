/*
 * Builds the puzzle's effects as data, with loops over the tile numbers. Frame 1 deals each tile a
 * random angle and binds the turning handler; each tap turns one tile and then tests all 25. When
 * the test holds, the handlers come off and the puzzle is marked solved.
 */
#include "game/scenes/quarters/scene11_circuit.hpp"

#include <set>
#include <string>

#include "game/interaction/values.hpp"

namespace hrx::game {

namespace {

constexpr const char* kField = "s11_circuit_puzzle";
constexpr const char* kClass = "S11_CIRCUIT_PUZZLE";
constexpr const char* kRotate = "rotate_s11p";
constexpr const char* kDraw = "s11_tile_draw";
constexpr const char* kStartAngles = "s11_start_angles";
constexpr int kTiles = 25;

// The straight wires, right either way round; every other tile only at 0.
const std::set<int> kTwoWay = {1, 2, 3, 5, 12, 14, 15};

std::string tile(int n) { return "s11p" + std::to_string(n); }
// tp_array1 holds tiles 1 to 5, tp_array2 tiles 6 to 10, and so on.
std::string list_of(int n) { return "tp_array" + std::to_string((n - 1) / 5 + 1); }
// Places count from 1: tile 7 is place 2 of tp_array2, and tile 25 is place 5 of tp_array5.
int place_in_list(int n) { return (n - 1) % 5 + 1; }

// Compares exact angles, so a full turn must read back as 0: a tile dealt 90 gets there after
// three taps.
Condition lies_right(int n) {
    Value angle = rotation_of(part(tile(n)));
    return kTwoWay.count(n) ? (angle == 0 || angle == 180) : angle == 0;
}

Effects s11_remove_tile_listeners() {
    Effects e;
    for (int n = 1; n <= kTiles; ++n) e.push_back(unbind(kRotate, part(tile(n))));
    return e;
}

// Unbinds the tiles before solving, so a finished circuit cannot be turned out of place.
Effects check_success_s11p() {
    Condition all_right = always();
    for (int n = 1; n <= kTiles; ++n) all_right = all_right && lies_right(n);
    Effects solved = s11_remove_tile_listeners();
    solved.push_back(solve(kField));
    return {first_of({{all_right, solved}})};
}

// The turn comes first so that the check sees the new angle. Unbinding goes by the name in
// kRotate.
Handler rotate_s11p() {
    Effects e = {rotate_by(self(), 90)};
    for (const Effect& c : check_success_s11p()) e.push_back(c);
    return handler(kRotate, e);
}

Effects s11_add_tile_listeners() {
    Effects e;
    for (int n = 1; n <= kTiles; ++n) e.push_back(bind(rotate_s11p(), part(tile(n))));
    return e;
}

// k = 1, 2 or 3 drawn for each tile gives 90, 180 or -90 degrees: never 0.
Effects s11_rotate_tiles_randomly() {
    // A two-way tile dealt 180 already lies right, but the other 18 always start wrong, so the
    // board is never dealt solved.
    Effects e;
    for (int n = 1; n <= kTiles; ++n) {
        e.push_back(pick(kDraw, 3));
        e.push_back(set_entry(list_of(n), place_in_list(n), entry(kStartAngles, number(kDraw))));
        e.push_back(rotate_to(part(tile(n)), entry(list_of(n), place_in_list(n))));
    }
    for (const Effect& l : s11_add_tile_listeners()) e.push_back(l);
    return e;
}

Effects initialise_s11p() {
    Effects e = {stop()};
    for (const Effect& t : s11_rotate_tiles_randomly()) e.push_back(t);
    return e;
}

std::vector<Child> tiles() {
    std::vector<Child> out;
    for (int n = 1; n <= kTiles; ++n) out.push_back({kClass, tile(n), "S11P" + std::to_string(n)});
    return out;
}

std::vector<StateField> lists() {
    std::vector<StateField> out = {{kDraw, 0}, {kStartAngles, NumberList{90, 180, -90}}};
    for (int l = 1; l <= 5; ++l) out.push_back({"tp_array" + std::to_string(l), NumberList{0, 0, 0, 0, 0}});
    return out;
}

}  // namespace

PuzzleUnit s11_circuit_puzzle_unit(Effects solved) {
    return {
        .host = {.field = kField, .cls = kClass, .instruction_key = "s11_circuit_puzzle", .solved = std::move(solved)},
        .children = tiles(),
        .state = lists(),
        .frames = {{kClass, 1, initialise_s11p()}, {kClass, 2, {stop()}}},
    };
}

}  // namespace hrx::game
