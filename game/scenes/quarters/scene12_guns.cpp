/*
 * Builds both gun close-ups from one description, Gun, which holds all that differs between them.
 * Frame 1 shuffles the tiles and binds their taps; each tap turns a tile and checks the whole
 * pattern. The right pattern records the status and moves to frame 2, the only place where the
 * switch is bound. The switch fires the ray if the mirrors are aimed, and the second gun to fire
 * starts the cage's fall.
 */
#include "game/scenes/quarters/scene12_guns.hpp"

#include <string>
#include <vector>

#include "game/interaction/closes_itself.hpp"
#include "game/scenes/quarters/scene12_mirrors.hpp"

namespace hrx::game {

namespace {

constexpr const char* kTurn = "s12_rotate_tile";

struct Tile {
    std::string name;
    std::string cls;
    int solution;  // degrees
};

// What tells the two close-ups apart.
struct Gun {
    const char* field;
    const char* cls;
    std::vector<Tile> tiles;
    // The draw runs from 1 to this list's size, so its length alone sets the range. The angles
    // must be whole steps away from the solutions, or no number of taps would bring a tile home.
    std::vector<long long> start_angles;  // for the draws k = 1, 2, ...
    const char* angle_table;              // the list holding them
    const char* start_list;
    const char* drawn;  // the draw for the tile being set up
    int step;
    const char* status;
    const char* instructions;
    const char* gun_switch;
    const char* ray;
    const char* other_ray;
    Effects extra_when_solved;  // on the solved frame, beside the switch
};

// The full path is needed in the tap handler, where self() is the tapped tile; own() serves in the
// frame scripts, which run on the close-up itself.
std::string in(const Gun& g, const std::string& child) { return std::string(g.field) + "." + child; }

Effects s12_remove_tile_listeners(const Gun& g) {
    Effects e;
    for (const Tile& t : g.tiles) e.push_back(unbind(kTurn, in(g, t.name)));
    return e;
}

// The tiles lose their taps before the frame changes, so a finished pattern cannot be turned out
// of place. The status outlives the close-up and lets the scene reopen it straight on frame 2. A
// wrong pattern does nothing.
Effect check_success(const Gun& g) {
    Condition pattern = always();
    for (const Tile& t : g.tiles) pattern = pattern && rotation_of(in(g, t.name)) == t.solution;
    Effects solved = s12_remove_tile_listeners(g);
    solved.push_back(set_field(g.status, "solved"));
    solved.push_back(to(g.field, 2));
    return first_of({{pattern, solved}});
}

// The turn has to come before the check, which would otherwise judge the angles from before the
// tap.
Handler rotate_tile(const Gun& g) { return handler(kTurn, {rotate_by(self(), g.step), check_success(g)}); }

Effects s12_add_tile_listeners(const Gun& g) {
    Effects e;
    for (const Tile& t : g.tiles) e.push_back(bind(rotate_tile(g), own(t.name)));
    return e;
}

Effects s12_rotate_tiles_randomly(const Gun& g) {
    Effects e;
    long long i = 1;
    // One scratch field serves all the tiles, so each draw is stored in the start list before the
    // next replaces it. For the green gun, draw 3 gives -90, one tap short of 0.
    for (const Tile& t : g.tiles) {
        e.push_back(pick(g.drawn, static_cast<long long>(g.start_angles.size())));
        e.push_back(set_entry(g.start_list, i, entry(g.angle_table, number(g.drawn))));
        e.push_back(rotate_to(own(t.name), entry(g.start_list, i)));
        ++i;
    }
    for (const Effect& b : s12_add_tile_listeners(g)) e.push_back(b);
    return e;
}

// The switch: the ray fires only with the mirrors aimed; the second ray
// starts the cage's fall. The close-up then takes itself away, its close
// button unbound.
Handler start_gun(const Gun& g) {
    // The other ray being visible is the sign that the other gun has fired: the first shot finds
    // it hidden and only shows its own ray, the second finds it shown and starts the timer for the
    // cage.
    Effects fire = {to(self(), "open"), show(g.ray), plays_from(g.ray, 1),
                    first_of({{shown(g.other_ray), {s12_check_cage_fall()}}}), close_itself()};
    // With the mirrors not aimed the switch stays bound and nothing is lost: the player can leave,
    // aim them and reopen the gun on its solved frame.
    return handler("start_gun",
                   {first_of({{field_is(s12_mirror_position, "correct"), fire}}, {dialogue("s12_mirrors_incorrect")})});
}

Effects solved_frame(const Gun& g) {
    // The host has bound the close button on opening; it stays bound here.
    Effects e = {stop()};
    e.insert(e.end(), g.extra_when_solved.begin(), g.extra_when_solved.end());
    e.push_back(to(own(g.gun_switch), "closed"));
    e.push_back(bind(start_gun(g), own(g.gun_switch)));
    return e;
}

PuzzleUnit gun_cu_unit(const Gun& g) {
    std::vector<Child> children;
    for (const Tile& t : g.tiles) children.push_back({g.cls, t.name, t.cls});
    children.push_back({g.cls, g.gun_switch, "S3_SWITCH"});
    // The shuffle belongs to frame 1, so an unsolved close-up is dealt afresh whenever it is
    // opened there.
    Effects frame1 = {stop()};
    for (const Effect& f : s12_rotate_tiles_randomly(g)) frame1.push_back(f);
    return {
        // Fired, it takes itself away; the scene's rows choose its frame and
        // its instructions by the gun's status.
        .host = {.field = g.field, .cls = g.cls, .kind = PuzzleKind::closes_itself, .instruction_key = g.instructions},
        .children = children,
        .state = {{g.angle_table, NumberList(g.start_angles)},
                  {g.start_list, NumberList(std::vector<long long>(g.tiles.size(), 0))},
                  {g.drawn, 0}},
        .frames = {{g.cls, 1, frame1}, {g.cls, 2, solved_frame(g)}},
    };
}

}  // namespace

PuzzleUnit s12_gg_cu_unit() {
    std::vector<Tile> tiles;
    // Each green tile has a class of its own and is solved at 0, an angle missing from the start
    // list, so none begins in place.
    for (int n = 1; n <= 4; ++n) tiles.push_back({"s12ggp" + std::to_string(n), "S12_GGP" + std::to_string(n), 0});
    Effects glow;
    for (const Tile& t : tiles) glow.push_back(plays_from(own(t.name), "action1"));
    return gun_cu_unit({.field = s12_green_gun_cu,
                        .cls = "S12_GG_CU",
                        .tiles = tiles,
                        .start_angles = {90, 180, -90},
                        .angle_table = "s12_ggp_angles",
                        .start_list = "ggp_array",
                        .drawn = "ggp_drawn",
                        .step = 90,
                        .status = "green_gun_puzzle",
                        .instructions = "s12_gg_puzzle",
                        .gun_switch = "s12_gg_switch",
                        .ray = "s12_green_ray",
                        .other_ray = "s12_red_ray",
                        .extra_when_solved = glow});
}

PuzzleUnit s12_rg_cu_unit() {
    std::vector<Tile> tiles;
    // Solutions in tile order, in the same -120 to 180 form as the start angles. Tile 5 needs 180:
    // from -120 it takes five taps of 60.
    const int solution[] = {0, -60, -60, -60, 180, 0};
    for (int n = 1; n <= 6; ++n) tiles.push_back({"s12rgp" + std::to_string(n), "S12_RGP", solution[n - 1]});
    PuzzleUnit unit = gun_cu_unit({.field = s12_red_gun_cu,
                                   .cls = "S12_RG_CU",
                                   .tiles = tiles,
                                   .start_angles = {0, 60, 120, 180, -120, -60},
                                   .angle_table = "s12_rgp_angles",
                                   .start_list = "rgp_array",
                                   .drawn = "rgp_drawn",
                                   .step = 60,
                                   .status = "red_gun_puzzle",
                                   .instructions = "s12_rg_puzzle",
                                   .gun_switch = "s12_rg_switch",
                                   .ray = "s12_red_ray",
                                   .other_ray = "s12_green_ray",
                                   .extra_when_solved = {plays_from(own("s12_rgp_slider"), 2)}});
    // Only the red gun has this slider, so it is added after the shared builder has listed tiles
    // and switch; the extra effect of the solved frame plays it.
    unit.children.push_back({"S12_RG_CU", "s12_rgp_slider", "S12_PAINTING2_SLIDER"});
    return unit;
}

}  // namespace hrx::game
