#include "game/scenes/quarters/scene12_mirrors.hpp"

#include <array>

namespace hrx::game {

namespace {

constexpr const char* kHero = "s12_hero_anim";
constexpr const char* kRotate = "rotate_s12m";
constexpr const char* kDrawn = "s12_mirror_drawn";  // the frame drawn for the mirror being set up
constexpr double kCageFallMs = 3000;

struct Mirror {
    const char* name;
    const char* level;  // the hero's resting label from which it turns
    int solution;       // its frame when the rays reach the cage
};

const std::array<Mirror, 9> kMirrors = {{
    {"s12m1", "floor_mez", 1},
    {"s12m2", "floor_0", 4},
    {"s12m3", "floor_0", 2},
    {"s12m4", "floor_0", 3},
    {"s12m5", "floor_1", 4},
    {"s12m6", "floor_1", 2},
    {"s12m7", "floor_2", 1},
    {"s12m8", "floor_2", 3},
    {"s12m9", "floor_2", 2},
}};

Effect check_success_s12m() {
    Condition aimed = always();
    for (const Mirror& m : kMirrors) aimed = aimed && at_frame(m.name, m.solution);
    return first_of({{aimed, {set_field(s12_mirror_position, "correct")}}},
                    {set_field(s12_mirror_position, "incorrect")});
}

// No tap sound: only the mirror turns, and only from its own level.
Handler rotate_s12m(const Mirror& m) {
    return handler(kRotate, {first_of({{at(kHero, m.level), {next_frame(self()), check_success_s12m()}}},
                                      {dialogue("out_of_reach")})});
}

}  // namespace

std::vector<Object> s12_mirror_objects() {
    std::vector<Object> out;
    for (const Mirror& m : kMirrors) out.push_back({m.name, "S12_MIRROR"});
    return out;
}

Effects s12_rotate_mirrors_randomly() {
    Effects e;
    for (long long i = 1; i <= static_cast<long long>(kMirrors.size()); ++i) {
        e.push_back(pick(kDrawn, 4));
        e.push_back(set_entry(s12_mirror_array, i, number(kDrawn)));
    }
    long long i = 1;
    for (const Mirror& m : kMirrors) e.push_back(to(m.name, entry(s12_mirror_array, i++)));
    for (const Mirror& m : kMirrors) e.push_back(bind(rotate_s12m(m), m.name));
    return e;
}

Effect s12_check_cage_fall() {
    return after(s12_cage_fall_timer, kCageFallMs,
                 {plays_from("s12_cage_anim", "action1"), hide("s12_red_ray"), hide("s12_green_ray")});
}

}  // namespace hrx::game
