#include "game/scenes/tower/scene09_crate_puzzle.hpp"

namespace hrx::game {

namespace {

constexpr const char* kField = "s9_crate_puzzle";
constexpr const char* kClass = "S9_CRATE_PUZZLE";
constexpr const char* kCrates = "s9_crate_array";  // platform p, place k at entry 4 * (p - 1) + k
constexpr const char* kSelect = "s9_crate_select";
constexpr const char* kDrop = "s9_crate_drop";
constexpr int kPlatforms = 3;
constexpr int kPlaces = 4;
constexpr int kEmpty = 5;  // a place's rank when it holds no crate

std::string crate_place(int platform, int place) { return "s9p" + std::to_string(platform) + std::to_string(place); }
std::string tap_zone(int platform) { return "s9p_ha" + std::to_string(platform); }

int entry_of(int platform, int place) { return kPlaces * (platform - 1) + place; }
Value rank_at(int platform, int place) { return entry(kCrates, entry_of(platform, place)); }
Value selected_entry() { return kPlaces * (number("pick_pile") - 1) + number("pick_crate"); }

Effects joined(Effects a, const Effects& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// s9_crate_display_refresh without its binding: every place on its rank's
// frame, at full opacity, and nothing selected.
Effects redraw_and_clear() {
    Effects e;
    for (int p = 1; p <= kPlatforms; ++p)
        for (int k = 1; k <= kPlaces; ++k) {
            e.push_back(to(part(crate_place(p, k)), rank_at(p, k)));
            e.push_back(alpha(part(crate_place(p, k)), 1));
        }
    e.push_back(set_number("pick_pile", 0));
    e.push_back(set_number("pick_crate", 0));
    e.push_back(set_number("pick_rank", 0));
    return e;
}

Effects unbind_from_zones(const char* handler_name) {
    Effects e;
    for (int p = 1; p <= kPlatforms; ++p) e.push_back(unbind(handler_name, part(tap_zone(p))));
    return e;
}

// Solved, the crates are drawn where they now stand, and no platform listens.
Effects check_success_s9p() {
    Condition on_the_right = rank_at(3, 1) == 1 && rank_at(3, 2) == 2 && rank_at(3, 3) == 3 && rank_at(3, 4) == 4;
    Effects solved = joined(redraw_and_clear(), unbind_from_zones(kSelect));
    solved.push_back(solve(kField));
    return {first_of({{on_the_right, solved}}, redraw_and_clear())};
}

// The tapped platform's first place that takes the selected crate.
Effects put_at(int platform, int place) {
    return {set_entry(kCrates, entry_of(platform, place), number("pick_rank")),
            set_entry(kCrates, selected_entry(), kEmpty)};
}

Handler s9_crate_drop(int platform) {
    auto empty = [platform](int place) { return rank_at(platform, place) == kEmpty; };
    auto below_it = [platform](int place) { return rank_at(platform, place) < number("pick_rank"); };
    // A selection tap on an empty platform held no crate: nothing moves.
    Condition holding = number("pick_rank") > 0;
    Effects e = unbind_from_zones(kDrop);
    e.push_back(first_of({{holding && empty(1), put_at(platform, 1)},
                          {holding && empty(2) && below_it(1), put_at(platform, 2)},
                          {holding && empty(3) && below_it(2), put_at(platform, 3)},
                          {holding && empty(4) && below_it(3), put_at(platform, 4)}}));
    return handler(kDrop, joined(e, check_success_s9p()));
}

Effects add_drop_listeners() {
    Effects e;
    for (int p = 1; p <= kPlatforms; ++p) e.push_back(bind(s9_crate_drop(p), part(tap_zone(p))));
    return e;
}

// The crate taken: its place, its rank, shown at half opacity.
Effects take_from(int platform, int place) {
    return {set_number("pick_crate", place), set_number("pick_rank", rank_at(platform, place)),
            alpha(part(crate_place(platform, place)), 0.5)};
}

// The selection stays bound while a crate is held and waits for the drop to
// clear it: bound again by the drop, each handler would hold the other.
Handler s9_crate_select(int platform) {
    auto taken = [platform](int place) { return rank_at(platform, place) != kEmpty; };
    Effects select = {set_number("pick_pile", platform), first_of({{taken(4), take_from(platform, 4)},
                                                                   {taken(3), take_from(platform, 3)},
                                                                   {taken(2), take_from(platform, 2)},
                                                                   {taken(1), take_from(platform, 1)}})};
    return handler(kSelect, {first_of({{number("pick_pile") == 0, joined(select, add_drop_listeners())}})});
}

// initialise_s9p: the four crates on the left platform, largest at the
// bottom, the zones invisible, the display shown and listening.
Effects initialise_s9p() {
    Effects e = {stop()};
    for (int p = 1; p <= kPlatforms; ++p) e.push_back(alpha(part(tap_zone(p)), 0));
    e = joined(e, redraw_and_clear());
    for (int p = 1; p <= kPlatforms; ++p) e.push_back(bind(s9_crate_select(p), part(tap_zone(p))));
    return e;
}

std::vector<Child> parts() {
    std::vector<Child> out;
    for (int p = 1; p <= kPlatforms; ++p) {
        out.push_back({kClass, tap_zone(p), "HP_ZONE"});
        for (int k = 1; k <= kPlaces; ++k) out.push_back({kClass, crate_place(p, k), "S9_PUZZLE_CRATE"});
    }
    return out;
}

}  // namespace

PuzzleUnit s9_crate_puzzle_unit(Effects solved) {
    return {
        .host = {.field = kField, .cls = kClass, .instruction_key = "s9_hanoi_puzzle", .solved = std::move(solved)},
        .children = parts(),
        .state = {{kCrates, NumberList{1, 2, 3, 4, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
                  {"pick_pile", 0},
                  {"pick_crate", 0},
                  {"pick_rank", 0}},
        .frames = {{kClass, 1, initialise_s9p()}, {kClass, 2, {stop()}}},
    };
}

}  // namespace hrx::game
